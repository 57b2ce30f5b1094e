#include "controls/edittable/EditMgr.h"

#include <algorithm>

#include "server/combo/ComboPopup.h"

namespace {

constexpr DWORD kSingleLine = WS_CHILD | ES_AUTOHSCROLL;
constexpr DWORD kMultiLine = WS_CHILD | ES_WANTRETURN | ES_AUTOVSCROLL | ES_MULTILINE;
constexpr DWORD kAlign[3] = {ES_LEFT, ES_CENTER, ES_RIGHT};

}  // namespace

CEditMgr::~CEditMgr() = default;

BOOL CEditMgr::Create(CWnd* pParent, HWND, HWND hWndForm) {
  m_pParent = pParent;
  BOOL bOk = TRUE;
  for (int i = 0; i < kWindowCount; ++i) {
    CETEdit& edit = m_edits[i];
    if (edit.GetSafeHwnd()) edit.DestroyWindow();
    const DWORD style = (i < 3 ? kSingleLine : kMultiLine) | kAlign[i % 3];
    if (!edit.Create(style, CRect(0, 0, 0, 0), pParent, kFirstId + i)) bOk = FALSE;
    edit.m_hWndForm = hWndForm;
  }
  return bOk;
}

void CEditMgr::Show(const CRect& rect, int nCellWidth, int nCellHeight, const CString& strText,
                    int nIndex, COLORREF clrText, COLORREF clrBack, COLORREF clrFrame, HFONT hFont,
                    UINT nFlags, int nLeftMargin, int nRightMargin, CComboPopup* pList) {
  nIndex = std::clamp(nIndex, 0, kWindowCount - 1);
  m_nActive = nIndex;
  m_bMultiline = nIndex >= 3;
  CETEdit& edit = m_edits[nIndex];
  if (!edit.GetSafeHwnd() || !m_pParent) return;
  CRect rcClient;
  m_pParent->GetClientRect(&rcClient);

  edit.m_clrText = clrText;
  edit.m_clrBack = clrBack;
  edit.m_clrFrame = clrFrame;
  edit.m_brBack.DeleteObject();
  edit.m_brBack.CreateSolidBrush(clrBack);

  edit.m_bOptionCell = (nFlags & kOptionCell) ? 1 : 0;
  edit.SetReadOnly((nFlags & kReadOnly) != 0);
  edit.m_bEndOnEmptyLine = (nFlags & kEndOnEmptyLine) ? 1 : 0;
  if (nFlags & kLowerCase)
    edit.ModifyStyle(ES_UPPERCASE, ES_LOWERCASE);
  else if (nFlags & kUpperCase)
    edit.ModifyStyle(ES_LOWERCASE, ES_UPPERCASE);
  else
    edit.ModifyStyle(ES_UPPERCASE | ES_LOWERCASE, 0);
  edit.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);

  CRect rc = rect;
  rc.right = std::min(rc.right, rcClient.right);
  rc.bottom = std::min(rc.bottom, rcClient.bottom);
  edit.SetWindowPos(nullptr, rc.left, rc.top, std::max(0, rc.Width()), std::max(0, rc.Height()),
                    SWP_NOREDRAW | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);

  edit.SetWindowText(strText);
  edit.SetModify((nFlags & kModified) != 0);
  edit.m_nMinWidth = nCellWidth;
  edit.m_nMinHeight = nCellHeight;
  edit.SetMargins(static_cast<UINT>(std::max(0, nLeftMargin)),
                  static_cast<UINT>(std::max(0, nRightMargin)));

  edit.ShowWindow(SW_SHOW);
  edit.CEdit::SetFocus();
  edit.m_pComboPopup = pList;
  m_pComboPopup = pList;
  edit.m_strPrevText = strText;

  if ((nFlags & kCaretAtEnd) && pList && !strText.IsEmpty() && pList->m_bOwnerFlag9 &&
      !pList->m_bDropDownWhenEmptyOnly)
    edit.ApplyTypingRules(CString(), strText[0]);

  if (nFlags & kCaretAtEnd) {
    const int nLength = edit.GetWindowTextLength();
    edit.SendMessage(EM_SETSEL, nLength, nLength);
  } else {
    edit.SendMessage(EM_SETSEL, 0, -1);
    edit.SendMessage(EM_SCROLLCARET);
  }
  m_nCellWidth = nCellWidth;
  m_nCellHeight = nCellHeight;
}

void CEditMgr::MoveTo(const CRect& rect, int nCellWidth, int nCellHeight) {
  CETEdit& edit = m_edits[m_nActive];
  if (edit.GetSafeHwnd())
    edit.SetWindowPos(nullptr, rect.left, rect.top, std::max(0, rect.Width()),
                      std::max(0, rect.Height()), SWP_NOREDRAW | SWP_NOZORDER | SWP_NOACTIVATE);
  edit.m_nMinWidth = nCellWidth;
  edit.m_nMinHeight = nCellHeight;
  m_nCellWidth = nCellWidth;
  m_nCellHeight = nCellHeight;
}

void CEditMgr::FitToText() {
  CETEdit& edit = m_edits[m_nActive];
  if (!m_bMultiline || !edit.GetSafeHwnd() || !m_pParent) return;
  constexpr UINT kSizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  CString text;
  edit.GetWindowText(text);
  if (text.IsEmpty()) {
    edit.SetWindowPos(nullptr, 0, 0, m_nCellWidth, m_nCellHeight, kSizeOnly);
    return;
  }
  CRect rcWindow, rcClient;
  edit.GetWindowRect(&rcWindow);
  m_pParent->ScreenToClient(&rcWindow);
  m_pParent->GetClientRect(&rcClient);

  CRect rcText(rcWindow.left + 3, rcWindow.top + 1, rcWindow.right - 9, rcWindow.bottom - 3);
  if (rcText.right < rcText.left) rcText.right = rcText.left;
  CClientDC dc(&edit);
  CFont* pFont = edit.GetFont();
  CFont* pOld = pFont ? dc.SelectObject(pFont) : nullptr;
  dc.DrawText(text, &rcText, DT_CALCRECT | DT_WORDBREAK);
  if (pOld) dc.SelectObject(pOld);

  int cx = rcText.Width() + 3 + 9;
  int cy = rcText.Height() + 1 + 3;
  cx = std::min(cx, static_cast<int>(rcClient.right - rcWindow.left));
  cy = std::min(cy, static_cast<int>(rcClient.bottom - rcWindow.top));
  cx = std::max(cx, rcWindow.Width());
  cy = std::max(cy, rcWindow.Height());
  edit.SetWindowPos(nullptr, 0, 0, cx, cy, kSizeOnly);
}

void CEditMgr::Hide() {
  CETEdit& edit = m_edits[m_nActive];
  if (edit.GetSafeHwnd()) edit.ShowWindow(SW_HIDE);
}

BOOL CEditMgr::IsEditVisible() const {
  const HWND hWnd = m_edits[m_nActive].GetSafeHwnd();
  return hWnd && ::IsWindowVisible(hWnd);
}

LRESULT CEditMgr::SendActive(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageW(m_edits[m_nActive].GetSafeHwnd(), message, wParam, lParam);
}

void CEditMgr::SetFont(HFONT hFont) {
  if (IsEditVisible()) SendActive(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), TRUE);
}

CString CEditMgr::GetText() const {
  CString text;
  if (IsEditVisible()) m_edits[m_nActive].GetWindowText(text);
  return text;
}

void CEditMgr::SetText(const CString& strText) {
  if (IsEditVisible()) m_edits[m_nActive].SetWindowText(strText);
}

BOOL CEditMgr::IsEmpty() const {
  return IsEditVisible() && m_edits[m_nActive].GetWindowTextLength() == 0;
}

BOOL CEditMgr::GetModify() const {
  return IsEditVisible() ? static_cast<BOOL>(SendActive(EM_GETMODIFY)) : FALSE;
}

void CEditMgr::SetModify(BOOL bModified) {
  if (IsEditVisible()) SendActive(EM_SETMODIFY, bModified ? TRUE : FALSE);
}

void CEditMgr::SelectAll() { SetSel(0, -1); }

void CEditMgr::ClearSelection() { SetSel(-1, 0); }

void CEditMgr::SetSel(int nStart, int nEnd) {
  if (!IsEditVisible()) return;
  SendActive(EM_SETSEL, static_cast<WPARAM>(nStart), nEnd);
  SendActive(EM_SCROLLCARET);
}

int CEditMgr::GetSelStart() const {
  if (!IsEditVisible()) return -1;
  DWORD nStart = 0;
  SendActive(EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), 0);
  return static_cast<int>(nStart);
}

int CEditMgr::GetSelEnd() const {
  if (!IsEditVisible()) return -1;
  DWORD nEnd = 0;
  SendActive(EM_GETSEL, 0, reinterpret_cast<LPARAM>(&nEnd));
  return static_cast<int>(nEnd);
}

void CEditMgr::SetFocus() {
  if (IsEditVisible()) m_edits[m_nActive].CEdit::SetFocus();
}

UINT CEditMgr::GetActiveId() const {
  return IsEditVisible() ? static_cast<UINT>(::GetDlgCtrlID(m_edits[m_nActive].GetSafeHwnd())) : 0;
}

void CEditMgr::Copy() {
  if (IsEditVisible()) SendActive(WM_COPY);
}

void CEditMgr::Cut() {
  if (IsEditVisible()) SendActive(WM_CUT);
}

void CEditMgr::Paste() {
  if (IsEditVisible()) SendActive(WM_PASTE);
}

void CEditMgr::Undo() {
  if (IsEditVisible()) SendActive(WM_UNDO);
}
