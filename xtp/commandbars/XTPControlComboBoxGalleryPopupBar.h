// The drop-down of a combo box whose list is a gallery: the combo's
// selection operations answered through its first control, the gallery.
#pragma once

#include "xtp/commandbars/XTPControlComboBoxPopupBar.h"

class CXTPControlGallery;

class CXTPControlComboBoxGalleryPopupBar : public CXTPControlComboBoxPopupBar {
  DECLARE_SERIAL(CXTPControlComboBoxGalleryPopupBar)

 public:
  CXTPControlComboBoxGalleryPopupBar();

  // Every operation reads the first control; without a gallery there the
  // answers are -1 or nothing and nothing changes.
  int GetCurSel() const override;
  int FindString(int nStartAfter, LPCTSTR lpszItem) const override;
  int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const override;
  int SetTopIndex(int nIndex) override;
  void SetCurSel(int nIndex) override;
  void GetText(int nIndex, CString& strText) const override;
  int GetItemCount() const override;

  BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE) override;
  int OnHookKeyDown(UINT nChar, LPARAM lParam) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

  CXTPControlGallery* GetGallery() const;
};
