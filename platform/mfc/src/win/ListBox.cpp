// CListBox: the list box's messages and owner-draw reflection.
#include "mfc/win/ListBox.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

CListBox::~CListBox() = default;

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(L"LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

namespace {
inline int LbInt(LRESULT l) { return static_cast<int>(l); }
inline LPARAM LbText(LPCTSTR psz) { return reinterpret_cast<LPARAM>(psz); }
}  // namespace

int CListBox::AddString(LPCTSTR lpszItem) { return LbInt(SendMessage(LB_ADDSTRING, 0, LbText(lpszItem))); }
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem) {
  return LbInt(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex), LbText(lpszItem)));
}
int CListBox::DeleteString(UINT nIndex) { return LbInt(SendMessage(LB_DELETESTRING, nIndex, 0)); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT, 0, 0); }
int CListBox::GetCount() const { return LbInt(SendMessage(LB_GETCOUNT, 0, 0)); }
int CListBox::GetTextLen(int nIndex) const {
  return LbInt(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex), 0));
}
int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const {
  return LbInt(SendMessage(LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}
void CListBox::GetText(int nIndex, CString& rString) const {
  const int nLength = GetTextLen(nIndex);
  if (nLength == LB_ERR) {
    rString.Empty();
    return;
  }
  const int nGot = GetText(nIndex, rString.GetBuffer(nLength + 1));
  rString.ReleaseBuffer(nGot == LB_ERR ? 0 : nGot);
}
DWORD_PTR CListBox::GetItemData(int nIndex) const {
  return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(nIndex), 0));
}
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  return LbInt(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
void* CListBox::GetItemDataPtr(int nIndex) const {
  return reinterpret_cast<void*>(GetItemData(nIndex));
}
int CListBox::SetItemDataPtr(int nIndex, void* pData) {
  return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}
int CListBox::GetItemHeight(int nIndex) const {
  return LbInt(SendMessage(LB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex), 0));
}
int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
  return LbInt(SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), MAKELPARAM(cyItemHeight, 0)));
}
int CListBox::GetTopIndex() const { return LbInt(SendMessage(LB_GETTOPINDEX, 0, 0)); }
int CListBox::SetTopIndex(int nIndex) {
  return LbInt(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(nIndex), 0));
}
UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const {
  const DWORD dw = static_cast<DWORD>(SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y)));
  bOutside = HIWORD(dw) != 0;
  return LOWORD(dw);
}
int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const {
  return LbInt(SendMessage(LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), LbText(lpszItem)));
}
int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
  return LbInt(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), LbText(lpszFind)));
}
int CListBox::GetCurSel() const { return LbInt(SendMessage(LB_GETCURSEL, 0, 0)); }
int CListBox::SetCurSel(int nSelect) {
  return LbInt(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect), 0));
}
int CListBox::SetSel(int nIndex, BOOL bSelect) {
  return LbInt(SendMessage(LB_SETSEL, static_cast<WPARAM>(bSelect), nIndex));
}
int CListBox::GetSel(int nIndex) const {
  return LbInt(SendMessage(LB_GETSEL, static_cast<WPARAM>(nIndex), 0));
}
int CListBox::SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem) {
  if (nFirstItem > nLastItem) {
    const int n = nFirstItem;
    nFirstItem = nLastItem;
    nLastItem = n;
  }
  // One item: the extended message below cannot deselect it.
  if (nFirstItem == nLastItem) return SetSel(nFirstItem, bSelect);
  // LB_SELITEMRANGE takes 16-bit indexes; the extended message does not. It
  // selects when the first index is the smaller one, else deselects.
  if (bSelect)
    return LbInt(SendMessage(LB_SELITEMRANGEEX, static_cast<WPARAM>(nFirstItem), nLastItem));
  return LbInt(SendMessage(LB_SELITEMRANGEEX, static_cast<WPARAM>(nLastItem), nFirstItem));
}
int CListBox::GetSelCount() const { return LbInt(SendMessage(LB_GETSELCOUNT, 0, 0)); }
int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const {
  return LbInt(SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(nMaxItems), reinterpret_cast<LPARAM>(rgIndex)));
}
int CListBox::GetCaretIndex() const { return LbInt(SendMessage(LB_GETCARETINDEX, 0, 0)); }
int CListBox::SetCaretIndex(int nIndex, BOOL bScroll) {
  return LbInt(SendMessage(LB_SETCARETINDEX, static_cast<WPARAM>(nIndex), MAKELPARAM(bScroll, 0)));
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  switch (message) {
    case WM_DRAWITEM:
      DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      break;
    case WM_MEASUREITEM:
      MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      break;
    case WM_COMPAREITEM:
      if (pResult) *pResult = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      return TRUE;
    case WM_DELETEITEM:
      DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      break;
    default:
      return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  }
  if (pResult) *pResult = TRUE;
  return TRUE;
}
