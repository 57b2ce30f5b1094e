// CComboBox: the system's combo box under the framework's names. Owner-drawn
// combo boxes get WM_DRAWITEM and WM_MEASUREITEM back from their parent
// (reflection) as DrawItem and MeasureItem, the WM_MEASUREITEM a fixed
// owner-drawn one sends while it is being created included.
#pragma once

#include <windows.h>

#include "mfc/win/Wnd.h"

class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)
 public:
  CComboBox() = default;
  ~CComboBox() override;

  // A "COMBOBOX" child window; the CBS_* type and options are in dwStyle.
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Without CBS_HASSTRINGS an owner-drawn combo keeps lpszString itself as
  // the item's data. Answers the index, CB_ERR or CB_ERRSPACE.
  int AddString(LPCTSTR lpszString);
  void ResetContent();
  int GetCount() const;
  // CB_ERR when nothing is selected.
  int GetCurSel() const;
  // -1 clears the selection; CB_ERR for an index out of range.
  int SetCurSel(int nSelect);
  // Case-insensitive whole-text search after nIndexStart (-1: from the top,
  // wrapping round); CB_ERR when none matches.
  int FindStringExact(int nIndexStart, LPCTSTR lpsz) const;
  // CB_ERR for an index out of range.
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);

  // Owner-drawn combo boxes: paints one item (the default paints nothing) and
  // tells an item's size (the default leaves it as the system set it).
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
