#include "controls/tree/ZELTreeEdit.h"

#include "core/graphics/ZELScrollBarPrint.h"
#include "server/shared/ZELMessages.h"

namespace {

// Shift and Ctrl count as down on any bit of 0xFFF0.
bool IsDown(int vk) { return (::GetKeyState(vk) & 0xFFF0) != 0; }

constexpr DWORD kSingleLineStyle = WS_CHILD | ES_AUTOHSCROLL;
constexpr DWORD kMultiLineStyle = WS_CHILD | ES_WANTRETURN | ES_AUTOVSCROLL | ES_MULTILINE;
constexpr DWORD kAlignStyles[3] = {ES_LEFT, ES_CENTER, ES_RIGHT};

}  // namespace

// --- The editor ------------------------------------------------------------------

CZELTreeEdit::CZELTreeEdit() { m_brBack.CreateSolidBrush(::GetSysColor(COLOR_WINDOW)); }

CZELTreeEdit::~CZELTreeEdit() = default;

BEGIN_MESSAGE_MAP(CZELTreeEdit, CEdit)
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_KILLFOCUS()
ON_WM_NCPAINT()
ON_MESSAGE(WM_PRINT, OnPrint)
ON_WM_NCCALCSIZE()
ON_WM_GETMINMAXINFO()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

void CZELTreeEdit::PassKey(UINT vk, UINT nFlags) const {
  ::PostMessageW(TreeWindow(), WM_KEYDOWN, vk, nFlags);
}

void CZELTreeEdit::SetTrackingSize(int minWidth, int minHeight) {
  m_sizeMinTrack = {minWidth, minHeight};
  m_sizeMaxTrack = {100, 100};
}

void CZELTreeEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const bool shift = IsDown(VK_SHIFT);
  const bool ctrl = IsDown(VK_CONTROL);
  const bool single = !IsMultiLine();
  bool toTree = false;
  if (nChar >= VK_F1 && nChar <= VK_F12 && !shift && !ctrl)
    toTree = true;
  else if (!shift && single &&
           (nChar == VK_UP || nChar == VK_DOWN || nChar == VK_PRIOR || nChar == VK_NEXT))
    toTree = true;
  else if (ctrl && !shift && single && (nChar == VK_HOME || nChar == VK_END))
    toTree = true;
  else if (nChar == VK_ESCAPE || nChar == VK_RETURN)
    toTree = true;
  if (toTree) {
    PassKey(nChar, nFlags);
    return;
  }
  CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
  if (nChar == VK_DELETE) ::PostMessageW(TreeWindow(), WM_CHAR, 7, nFlags);
}

void CZELTreeEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_TAB && !IsDown(VK_CONTROL)) {
    PassKey(VK_TAB, nFlags);
    return;
  }
  if (nChar == VK_RETURN) {
    // The key-down passed Enter to the tree already; the character must not
    // reach it a second time (it would commit and then act on Enter again).
    if (!IsMultiLine() || !m_bRefuseBlankLines) return;
    CString text;
    GetWindowText(text);
    if (!text.IsEmpty() && text.Right(2) != L"\r\n") return;
    // Arrives before the tree handles the posted key-down, so the commit
    // sees the shortened text.
    const BOOL modified = GetModify();
    if (text.GetLength() >= 2) SetWindowText(text.Left(text.GetLength() - 2));
    if (GetModify() != modified) SetModify(modified);
    return;
  }
  CEdit::OnChar(nChar, nRepCnt, nFlags);
}

void CZELTreeEdit::OnKillFocus(CWnd* pNewWnd) {
  CEdit::OnKillFocus(pNewWnd);
  const HWND hTree = TreeWindow();
  const HWND hNew = pNewWnd ? pNewWnd->GetSafeHwnd() : nullptr;
  if (hNew == nullptr) {
    ::SendMessageW(hTree, WM_KILLFOCUS, 0, 0);
  } else if (hNew == m_hWndHost) {
    CEdit::SetFocus();
  } else if (hNew != hTree && !::IsChild(hTree, hNew)) {
    ::SendMessageW(hTree, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hNew), 0);
  }
}

void CZELTreeEdit::OnNcPaint() {
  HDC hdc = ::GetWindowDC(m_hWnd);
  if (hdc == nullptr) return;
  DrawFrame(hdc);
  ::ReleaseDC(m_hWnd, hdc);
}

void CZELTreeEdit::DrawFrame(HDC hdc) const {
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
  const int saved = ::SaveDC(hdc);
  ::ExcludeClipRect(hdc, m_rcMargins.left, m_rcMargins.top, rcWindow.right - m_rcMargins.right,
                    rcWindow.bottom - m_rcMargins.bottom);
  HBRUSH hBack = ::CreateSolidBrush(m_clrBack);
  ::FillRect(hdc, &rcWindow, hBack);
  ::DeleteObject(hBack);
  HBRUSH hBorder = ::CreateSolidBrush(m_clrBorder);
  ::FrameRect(hdc, &rcWindow, hBorder);
  ::DeleteObject(hBorder);
  ::RestoreDC(hdc, saved);
}

// A print shows the frame as the screen does, and the text inside it: the
// system's own print leaves the frame out and the client area at the
// window's corner on some systems.
LRESULT CZELTreeEdit::OnPrint(WPARAM wParam, LPARAM lParam) {
  const auto frame = [](void* pContext, HDC hdc, const RECT&) {
    static_cast<const CZELTreeEdit*>(pContext)->DrawFrame(hdc);
  };
  ZELPrintWindow(m_hWnd, reinterpret_cast<HDC>(wParam), lParam, frame, this);
  return 0;
}

void CZELTreeEdit::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp) {
  // rgrc[0] is also the plain rectangle of a call without valid rectangles.
  RECT& rc = lpncsp->rgrc[0];
  RECT margins = {1, 1, 1, 1};
  if (IsMultiLine()) {
    margins.right = 5;
  } else {
    HDC hdc = ::GetDC(m_hWnd);
    HGDIOBJ old = ::SelectObject(hdc, reinterpret_cast<HFONT>(SendMessageW(WM_GETFONT)));
    RECT line = {0, 0, 0, 0};
    ::DrawTextW(hdc, L"W", 1, &line, DT_CALCRECT | DT_SINGLELINE);
    ::SelectObject(hdc, old);
    ::ReleaseDC(m_hWnd, hdc);
    const int spare = (rc.bottom - rc.top) - (line.bottom - line.top);
    if (spare > 1) {
      margins.top += spare / 2 - spare % 2;
      margins.bottom += spare / 2;
    }
  }
  m_rcMargins = margins;
  rc.left += margins.left;
  rc.top += margins.top;
  rc.right -= margins.right;
  rc.bottom -= margins.bottom;
}

void CZELTreeEdit::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
  CEdit::OnGetMinMaxInfo(lpMMI);
  lpMMI->ptMinTrackSize = {m_sizeMinTrack.cx, m_sizeMinTrack.cy};
  lpMMI->ptMaxTrackSize = {m_sizeMaxTrack.cx, m_sizeMaxTrack.cy};
}

BOOL CZELTreeEdit::OnEraseBkgnd(CDC* pDC) {
  CRect rc;
  GetClientRect(&rc);
  pDC->FillSolidRect(&rc, m_clrBack);
  return TRUE;
}

HBRUSH CZELTreeEdit::CtlColor(CDC* pDC, UINT) {
  pDC->SetBkColor(m_clrBack);
  pDC->SetTextColor(m_clrText);
  return static_cast<HBRUSH>(m_brBack.GetSafeHandle());
}

LRESULT CZELTreeEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEWHEEL || message == ZEL_WM_QUERYESCAPE || message == ZEL_WM_QUERYKEEPFOCUS)
    return ::SendMessageW(TreeWindow(), message, wParam, lParam);
  return CEdit::DefWindowProc(message, wParam, lParam);
}

// --- The manager -----------------------------------------------------------------

CZELTreeEditManager::~CZELTreeEditManager() = default;

BOOL CZELTreeEditManager::Create(CWnd* pTreeWnd, HWND hWndHost) {
  BOOL ok = TRUE;
  for (int i = 0; i < kEditorCount; ++i) {
    const DWORD style = (i < 3 ? kSingleLineStyle : kMultiLineStyle) | kAlignStyles[i % 3];
    CZELTreeEdit& editor = m_editors[i];
    if (editor.GetSafeHwnd() != nullptr) editor.DestroyWindow();
    if (!editor.Create(style, CRect(0, 0, 0, 0), pTreeWnd, kFirstId + i)) ok = FALSE;
    editor.m_hWndHost = hWndHost;
  }
  return ok;
}

void CZELTreeEditManager::Show(LPCWSTR text, int index, COLORREF clrText, COLORREF clrBack,
                               COLORREF clrBorder, CFont* pFont, UINT options, int left, int top,
                               int right, int bottom, int minWidth, int minHeight) {
  m_nCurrent = index;
  CZELTreeEdit& editor = m_editors[index];
  editor.m_clrText = clrText;
  editor.m_clrBack = clrBack;
  editor.m_clrBorder = clrBorder;
  editor.m_brBack.DeleteObject();
  editor.m_brBack.CreateSolidBrush(clrBack);

  editor.SetReadOnly((options & kReadOnly) != 0);
  editor.m_bRefuseBlankLines = (options & kRefuseBlankLines) != 0;
  if (options & kLowerCase)
    editor.ModifyStyle(ES_UPPERCASE, ES_LOWERCASE);
  else if (options & kUpperCase)
    editor.ModifyStyle(ES_LOWERCASE, ES_UPPERCASE);
  else
    editor.ModifyStyle(ES_UPPERCASE | ES_LOWERCASE, 0);
  editor.SendMessageW(WM_SETFONT,
                      reinterpret_cast<WPARAM>(pFont ? pFont->GetSafeHandle() : nullptr), FALSE);

  editor.SetWindowPos(nullptr, left, top, right - left, bottom - top,
                      SWP_NOREDRAW | SWP_NOZORDER | SWP_NOACTIVATE);
  editor.SetWindowText(text ? text : L"");
  editor.SetModify((options & kModified) != 0);
  editor.SetMargins(3, 3);
  editor.SetTrackingSize(minWidth, minHeight);

  editor.SetWindowPos(
      &CWnd::wndTop, 0, 0, 0, 0,
      SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_NOOWNERZORDER);
  editor.CEdit::SetFocus();
  if (options & kCaretAtEnd) {
    const int length = editor.GetWindowTextLength();
    editor.SendMessageW(EM_SETSEL, length, length);
  } else {
    editor.SendMessageW(EM_SETSEL, 0, -1);
    editor.SendMessageW(EM_SCROLLCARET);
  }
}

BOOL CZELTreeEditManager::IsEditing() const {
  const HWND hWnd = m_editors[m_nCurrent].GetSafeHwnd();
  return hWnd != nullptr && ::IsWindowVisible(hWnd);
}

LRESULT CZELTreeEditManager::SendCurrent(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageW(m_editors[m_nCurrent].GetSafeHwnd(), message, wParam, lParam);
}

CString CZELTreeEditManager::GetText() const {
  CString text;
  if (IsEditing()) m_editors[m_nCurrent].GetWindowText(text);
  return text;
}

BOOL CZELTreeEditManager::GetModify() const {
  return IsEditing() ? static_cast<BOOL>(SendCurrent(EM_GETMODIFY)) : FALSE;
}

void CZELTreeEditManager::SelectAll() { SetSel(0, -1); }

void CZELTreeEditManager::ClearSelection() { SetSel(-1, 0); }

void CZELTreeEditManager::SetSel(int start, int end) {
  if (!IsEditing()) return;
  SendCurrent(EM_SETSEL, static_cast<WPARAM>(start), end);
  SendCurrent(EM_SCROLLCARET);
}

int CZELTreeEditManager::GetSelStart() const {
  if (!IsEditing()) return -1;
  DWORD start = 0;
  SendCurrent(EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  return static_cast<int>(start);
}

int CZELTreeEditManager::GetSelEnd() const {
  if (!IsEditing()) return -1;
  DWORD end = 0;
  SendCurrent(EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end);
}

void CZELTreeEditManager::SetFocus() {
  if (IsEditing()) m_editors[m_nCurrent].CEdit::SetFocus();
}

UINT CZELTreeEditManager::GetEditId() const {
  return IsEditing() ? static_cast<UINT>(::GetDlgCtrlID(m_editors[m_nCurrent].GetSafeHwnd())) : 0;
}

void CZELTreeEditManager::SetCancelled() {
  if (IsEditing()) m_editors[m_nCurrent].m_bAbandoned = TRUE;
}

void CZELTreeEditManager::Copy() {
  if (IsEditing()) SendCurrent(WM_COPY);
}

void CZELTreeEditManager::Cut() {
  if (IsEditing()) SendCurrent(WM_CUT);
}

void CZELTreeEditManager::Paste() {
  if (IsEditing()) SendCurrent(WM_PASTE);
}

void CZELTreeEditManager::Undo() {
  if (IsEditing()) SendCurrent(WM_UNDO);
}

void CZELTreeEditManager::Move(int left, int top, int right, int bottom, int minWidth,
                               int minHeight) {
  if (!IsEditing()) return;
  CZELTreeEdit& editor = m_editors[m_nCurrent];
  editor.SetWindowPos(nullptr, left, top, right - left, bottom - top,
                      SWP_NOREDRAW | SWP_NOZORDER | SWP_NOACTIVATE);
  editor.SetTrackingSize(minWidth, minHeight);
}
