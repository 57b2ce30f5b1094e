// The list items of the ribbon's system menu: plain and numbered items,
// items with a pin, captions over a list, and the application's recent
// files generated under such a caption.
#pragma once

#include "xtp/commandbars/XTPControl.h"

class CRecentFileList;
class CXTPImageManager;

class CXTPRibbonControlSystemPopupBarListItem : public CXTPControlButton {
  DECLARE_DYNCREATE(CXTPRibbonControlSystemPopupBarListItem)

 public:
  CXTPRibbonControlSystemPopupBarListItem();
  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  CXTPControl* Clone(BOOL bRecursive = FALSE) override;

  // The number column of a numbered caption "&1 name": its two characters
  // and the rest, or FALSE when the caption has no such form.
  static BOOL SplitNumberedCaption(const CString& strCaption, CString& strNumber, CString& strRest);

  BOOL m_bNumbered = FALSE;

 protected:
  // Background and colours: shared by the pinable item, which paints its
  // own background.
  void DrawItem(CDC* pDC, BOOL bPinable);
};

class CXTPRibbonControlSystemPopupBarPinableListItem : public CXTPRibbonControlSystemPopupBarListItem {
  DECLARE_DYNCREATE(CXTPRibbonControlSystemPopupBarPinableListItem)

 public:
  CXTPRibbonControlSystemPopupBarPinableListItem();
  ~CXTPRibbonControlSystemPopupBarPinableListItem() override;
  void Draw(CDC* pDC) override;
  // A release on the pin toggles it; elsewhere the item executes.
  void OnLButtonUp(CPoint point) override;
  // The hot state is 5 over the pin, 1 over the text.
  void OnMouseMove(CPoint point) override;
  BOOL OnSetSelected(int bSelected) override;
  CXTPControl* Clone(BOOL bRecursive = FALSE) override;

  // The rightmost 28 pixels.
  CRect GetPinRect() const;
  CXTPImageManager* GetPinImages() const { return m_pPinImages; }

  static constexpr int kPinnedIcon = 0;
  static constexpr int kUnpinnedIcon = 1;
  static constexpr int kHotOnPin = 5;

 private:
  CXTPImageManager* m_pPinImages;  // owned
};

class CXTPRibbonControlSystemPopupBarListCaption : public CXTPControl {
  DECLARE_DYNCREATE(CXTPRibbonControlSystemPopupBarListCaption)

 public:
  CXTPRibbonControlSystemPopupBarListCaption();
  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  CXTPControl* Clone(BOOL bRecursive = FALSE) override;
};

class CXTPRibbonControlSystemRecentFileList : public CXTPRibbonControlSystemPopupBarListCaption {
  DECLARE_DYNCREATE(CXTPRibbonControlSystemRecentFileList)

 public:
  class CControlFileItem : public CXTPRibbonControlSystemPopupBarListItem {
   public:
    CControlFileItem() { m_bNumbered = TRUE; }
  };
  class CControlPinableFileItem : public CXTPRibbonControlSystemPopupBarPinableListItem {
   public:
    CControlPinableFileItem(CRecentFileList* pList, int nIndex)
        : m_pRecentFileList(pList), m_nIndex(nIndex) {
      m_bNumbered = TRUE;
    }
    // Stored, redrawn when it changed, and written to the list's pin.
    void SetChecked(int bChecked) override;

    CRecentFileList* m_pRecentFileList;  // not owned
    int m_nIndex;
  };

  // The items are made again before each layout of the menu.
  void OnBeforeLayout(int nLayoutMode) override;
  CXTPControl* Clone(BOOL bRecursive = FALSE) override;
  virtual CRecentFileList* GetRecentFileList();
  virtual int GetFirstRecentFileId() { return 57616; }
  // "&n name" for n from 1 to 9 with every "&" of the name doubled, the
  // doubled name alone otherwise.
  static CString FormatItemCaption(LPCTSTR lpszName, int nIndex);
};
