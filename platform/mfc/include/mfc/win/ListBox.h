// CListBox: the system's list box under the framework's names. Owner-drawn
// list boxes get WM_DRAWITEM, WM_MEASUREITEM, WM_COMPAREITEM and
// WM_DELETEITEM back from their parent (reflection) as DrawItem,
// MeasureItem, CompareItem and DeleteItem; LBN_* notifications and the
// control colour reach reflected entries of a derived class.
#pragma once

#include <windows.h>

#include "mfc/win/Wnd.h"

class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)
 public:
  CListBox() = default;
  ~CListBox() override;

  // A "LISTBOX" child window; the LBS_* options are in dwStyle.
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // --- Items (LB_ERR or LB_ERRSPACE on failure) ---
  // Sorted into place with LBS_SORT; the index it got.
  int AddString(LPCTSTR lpszItem);
  // At nIndex (-1: the end), never sorted.
  int InsertString(int nIndex, LPCTSTR lpszItem);
  // The number of items left.
  int DeleteString(UINT nIndex);
  void ResetContent();
  int GetCount() const;
  int GetTextLen(int nIndex) const;
  // lpszBuffer must hold GetTextLen + 1 characters.
  int GetText(int nIndex, LPTSTR lpszBuffer) const;
  void GetText(int nIndex, CString& rString) const;
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  void* GetItemDataPtr(int nIndex) const;
  int SetItemDataPtr(int nIndex, void* pData);
  // Owner-drawn variable lists have a height per item; others one for all.
  int GetItemHeight(int nIndex) const;
  int SetItemHeight(int nIndex, UINT cyItemHeight);
  int GetTopIndex() const;
  int SetTopIndex(int nIndex);
  // The item nearest the point (client coordinates); bOutside is TRUE when
  // the point lies outside every item.
  UINT ItemFromPoint(CPoint pt, BOOL& bOutside) const;
  // Prefix search after nStartAfter (-1: from the top), wrapping round,
  // case-insensitive; LB_ERR when none matches.
  int FindString(int nStartAfter, LPCTSTR lpszItem) const;
  // The same for the whole text.
  int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;

  // --- Single selection ---
  int GetCurSel() const;
  // -1 clears it.
  int SetCurSel(int nSelect);

  // --- Multiple selection (LBS_MULTIPLESEL, LBS_EXTENDEDSEL) ---
  // nIndex -1: every item.
  int SetSel(int nIndex, BOOL bSelect = TRUE);
  int GetSel(int nIndex) const;
  // Items nFirstItem to nLastItem, both included.
  int SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem);
  int GetSelCount() const;
  // The selected items' indexes, at most nMaxItems; their number.
  int GetSelItems(int nMaxItems, LPINT rgIndex) const;
  int GetCaretIndex() const;
  int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);

  // --- Owner draw: the defaults do nothing, CompareItem answers 0 ---
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
  virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
