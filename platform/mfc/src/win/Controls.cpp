// CStatic, CButton and CEdit: the controls' messages.
#include "mfc/win/Controls.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace {

template <class H>
H Handle(LRESULT l) {
  return reinterpret_cast<H>(l);
}

}  // namespace

// --- CStatic ---

CStatic::~CStatic() = default;

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
  return CWnd::Create(L"STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}

HICON CStatic::SetIcon(HICON hIcon) {
  return Handle<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(hIcon), 0));
}
HICON CStatic::GetIcon() const { return Handle<HICON>(SendMessage(STM_GETICON, 0, 0)); }
HBITMAP CStatic::SetBitmap(HBITMAP hBitmap) {
  return Handle<HBITMAP>(
      SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}
HBITMAP CStatic::GetBitmap() const {
  return Handle<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP, 0));
}
HCURSOR CStatic::SetCursor(HCURSOR hCursor) {
  return Handle<HCURSOR>(
      SendMessage(STM_SETIMAGE, IMAGE_CURSOR, reinterpret_cast<LPARAM>(hCursor)));
}
HCURSOR CStatic::GetCursor() { return Handle<HCURSOR>(SendMessage(STM_GETIMAGE, IMAGE_CURSOR, 0)); }
HENHMETAFILE CStatic::SetEnhMetaFile(HENHMETAFILE hMetaFile) {
  return Handle<HENHMETAFILE>(
      SendMessage(STM_SETIMAGE, IMAGE_ENHMETAFILE, reinterpret_cast<LPARAM>(hMetaFile)));
}
HENHMETAFILE CStatic::GetEnhMetaFile() const {
  return Handle<HENHMETAFILE>(SendMessage(STM_GETIMAGE, IMAGE_ENHMETAFILE, 0));
}

void CStatic::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  if (pResult) *pResult = TRUE;
  return TRUE;
}

// --- CButton ---

CButton::~CButton() = default;

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
  return CWnd::Create(L"BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK, 0, 0)); }
void CButton::SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck), 0); }
UINT CButton::GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE, 0, 0)); }
void CButton::SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, bHighlight, 0); }
UINT CButton::GetButtonStyle() const {
  return static_cast<UINT>(::GetWindowLongW(m_hWnd, GWL_STYLE)) & 0xFFFF;
}
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
  SendMessage(BM_SETSTYLE, nStyle & 0xFFFF, bRedraw);
}
HICON CButton::SetIcon(HICON hIcon) {
  return Handle<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(hIcon)));
}
HICON CButton::GetIcon() const { return Handle<HICON>(SendMessage(BM_GETIMAGE, IMAGE_ICON, 0)); }
HBITMAP CButton::SetBitmap(HBITMAP hBitmap) {
  return Handle<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}
HBITMAP CButton::GetBitmap() const {
  return Handle<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP, 0));
}
HCURSOR CButton::SetCursor(HCURSOR hCursor) {
  return Handle<HCURSOR>(SendMessage(BM_SETIMAGE, IMAGE_CURSOR, reinterpret_cast<LPARAM>(hCursor)));
}
HCURSOR CButton::GetCursor() { return Handle<HCURSOR>(SendMessage(BM_GETIMAGE, IMAGE_CURSOR, 0)); }
void CButton::Click() { SendMessage(BM_CLICK, 0, 0); }

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  if (pResult) *pResult = TRUE;
  return TRUE;
}

// --- CEdit ---

CEdit::~CEdit() = default;

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(L"EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}

DWORD CEdit::GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL, 0, 0)); }
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  DWORD dwStart = 0;
  DWORD dwEnd = 0;
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
  nStartChar = static_cast<int>(dwStart);
  nEndChar = static_cast<int>(dwEnd);
}
void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
  SetSel(static_cast<int>(static_cast<short>(LOWORD(dwSelection))),
         static_cast<int>(static_cast<short>(HIWORD(dwSelection))), bNoScroll);
}
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll) {
  SendMessage(EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
  if (!bNoScroll) SendMessage(EM_SCROLLCARET, 0, 0);
}
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) {
  SendMessage(EM_REPLACESEL, bCanUndo, reinterpret_cast<LPARAM>(lpszNewText));
}
void CEdit::Clear() { SendMessage(WM_CLEAR, 0, 0); }
void CEdit::Copy() { SendMessage(WM_COPY, 0, 0); }
void CEdit::Cut() { SendMessage(WM_CUT, 0, 0); }
void CEdit::Paste() { SendMessage(WM_PASTE, 0, 0); }
BOOL CEdit::Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO, 0, 0)); }
BOOL CEdit::CanUndo() const { return static_cast<BOOL>(SendMessage(EM_CANUNDO, 0, 0)); }
void CEdit::EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER, 0, 0); }

void CEdit::LimitText(int nChars) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0); }
void CEdit::SetLimitText(UINT nMax) { SendMessage(EM_SETLIMITTEXT, nMax, 0); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT, 0, 0)); }
BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
  return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly, 0));
}
BOOL CEdit::GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY, 0, 0)); }
void CEdit::SetModify(BOOL bModified) { SendMessage(EM_SETMODIFY, bModified, 0); }
void CEdit::SetPasswordChar(TCHAR ch) { SendMessage(EM_SETPASSWORDCHAR, ch, 0); }
TCHAR CEdit::GetPasswordChar() const {
  return static_cast<TCHAR>(SendMessage(EM_GETPASSWORDCHAR, 0, 0));
}
void CEdit::SetMargins(UINT nLeft, UINT nRight) {
  SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(nLeft, nRight));
}
DWORD CEdit::GetMargins() const { return static_cast<DWORD>(SendMessage(EM_GETMARGINS, 0, 0)); }
void CEdit::GetRect(LPRECT lpRect) const {
  SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(lpRect));
}
void CEdit::SetRect(LPCRECT lpRect) {
  SendMessage(EM_SETRECT, 0, reinterpret_cast<LPARAM>(lpRect));
}

int CEdit::GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT, 0, 0)); }
int CEdit::GetFirstVisibleLine() const {
  return static_cast<int>(SendMessage(EM_GETFIRSTVISIBLELINE, 0, 0));
}
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const {
  if (nMaxLength <= 0) return 0;
  // The first word of the buffer tells the control its size.
  *reinterpret_cast<WORD*>(lpszBuffer) = static_cast<WORD>(nMaxLength);
  return static_cast<int>(
      SendMessage(EM_GETLINE, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}
int CEdit::LineIndex(int nLine) const {
  return static_cast<int>(SendMessage(EM_LINEINDEX, static_cast<WPARAM>(nLine), 0));
}
int CEdit::LineFromChar(int nIndex) const {
  return static_cast<int>(SendMessage(EM_LINEFROMCHAR, static_cast<WPARAM>(nIndex), 0));
}
int CEdit::LineLength(int nLine) const {
  return static_cast<int>(SendMessage(EM_LINELENGTH, static_cast<WPARAM>(nLine), 0));
}
void CEdit::LineScroll(int nLines, int nChars) {
  SendMessage(EM_LINESCROLL, static_cast<WPARAM>(nChars), nLines);
}
int CEdit::CharFromPos(CPoint pt) const {
  return static_cast<int>(SendMessage(EM_CHARFROMPOS, 0, MAKELPARAM(pt.x, pt.y)));
}
CPoint CEdit::PosFromChar(UINT nChar) const {
  DWORD dw = static_cast<DWORD>(SendMessage(EM_POSFROMCHAR, nChar, 0));
  return CPoint(static_cast<short>(LOWORD(dw)), static_cast<short>(HIWORD(dw)));
}

// --- CScrollBar ---

CScrollBar::~CScrollBar() = default;

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(L"SCROLLBAR", nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  ::SetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo, bRedraw);
  return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask) {
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  lpScrollInfo->fMask = nMask;
  return ::GetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo);
}
