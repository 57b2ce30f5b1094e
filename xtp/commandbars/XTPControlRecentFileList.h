// The application's recently used files as numbered buttons after a
// placeholder.
#pragma once

#include "xtp/commandbars/XTPControl.h"

class CRecentFileList;

// What a pinnable recent-file list of the application (a CRecentFileList
// whose m_strOriginal is "PinableRecentFileList") tells per entry.
class IXTPPinableRecentFileItems {
 public:
  virtual ~IXTPPinableRecentFileItems() = default;
  // Shown instead of the entry's display name when not empty.
  virtual CString GetItemCaption(int nIndex) const = 0;
  virtual int GetItemIconId(int nIndex) const = 0;
  // The entry's pin, which the ribbon's system menu shows and toggles.
  virtual BOOL IsItemPinned(int /*nIndex*/) const { return FALSE; }
  virtual void SetItemPinned(int /*nIndex*/, BOOL /*bPinned*/) {}
};

class CXTPControlRecentFileList : public CXTPControlButton {
  DECLARE_SERIAL(CXTPControlRecentFileList)

 public:
  void OnBeforeLayout(int nLayoutMode) override;
  BOOL CanDropOnBar(CXTPCommandBar* pBar, CPoint pt, int& dropEffect) override;

  // The application's list, none when it keeps none.
  virtual CRecentFileList* GetRecentFileList();
  virtual int GetFirstRecentFileId();
};
