// CToolTipCtrl: the tooltip control's messages.
#include "mfc/win/ToolTip.h"

#include "mfc/win/Module.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

CToolTipCtrl::~CToolTipCtrl() = default;

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
  return CreateEx(pParentWnd, dwStyle, 0);
}

BOOL CToolTipCtrl::CreateEx(CWnd* pParentWnd, DWORD dwStyle, DWORD dwStyleEx) {
  // ICC_BAR_CLASSES covers the tooltip class too, which must be registered before the window is
  // created.
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&icc);
  BOOL bResult = CWnd::CreateEx(dwStyleEx, TOOLTIPS_CLASSW, nullptr, WS_POPUP | dwStyle,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, nullptr);
  if (bResult) SetOwner(pParentWnd);
  return bResult;
}

// Builds the key by which the control finds a tool: the pair of hwnd and uId. Adding, deleting,
// querying and updating all come through here, so a tool is found again only with the same pWnd
// and nIDTool it was added with.
void CToolTipCtrl::FillInToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const {
  memset(&ti, 0, sizeof(ti));
  // This size ends before the structure's last field, lpReserved. Common controls older than
  // version 6 reject the full size.
  ti.cbSize = TTTOOLINFOW_V2_SIZE;
  HWND hWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
  // Id 0 means the whole window is the tool: TTF_IDISHWND tells the control that uId holds a
  // window handle, and hwnd is then its parent. Any other id names an area inside pWnd.
  if (nIDTool == 0) {
    ti.hwnd = hWnd ? ::GetParent(hWnd) : nullptr;
    ti.uFlags = TTF_IDISHWND;
    ti.uId = reinterpret_cast<UINT_PTR>(hWnd);
  } else {
    ti.hwnd = hWnd;
    ti.uId = nIDTool;
  }
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
  if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr) return FALSE;
  TOOLINFO ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  // An area tool without a rectangle gets the client area as it is now; it does not follow later
  // resizing, so SetToolRect is needed then. For a whole-window tool the control ignores the
  // rectangle.
  if (lpRectTool != nullptr)
    ti.rect = *lpRectTool;
  else if (nIDTool != 0)
    ::GetClientRect(pWnd->m_hWnd, &ti.rect);
  ti.lpszText = const_cast<LPTSTR>(lpszText);
  // lpszText has three forms: a string, the callback marker that makes the control ask for the
  // text by notification, or a string resource id packed into the pointer. Only the id needs a
  // module to load from.
  if (!IS_INTRESOURCE(lpszText) || lpszText == LPSTR_TEXTCALLBACKW) {
    ti.hinst = nullptr;
  } else {
    UINT nID = static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszText));
    ti.hinst = AfxFindStringResourceHandle(nID);
  }
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)));
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
  // Id 0 would turn into a null text pointer in MAKEINTRESOURCEW.
  if (nIDText == 0) return FALSE;
  return AddTool(pWnd, MAKEINTRESOURCEW(nIDText), lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
  TOOLINFO ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

int CToolTipCtrl::GetToolCount() const {
  return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT, 0, 0));
}

BOOL CToolTipCtrl::GetToolInfo(CToolInfo& ToolInfo, CWnd* pWnd, UINT_PTR nIDTool) const {
  FillInToolInfo(ToolInfo, pWnd, nIDTool);
  ToolInfo.szText[0] = 0;
  // The control copies the text to wherever lpszText points, here the buffer inside ToolInfo
  // itself. A plain copy of the structure would still point into the original's buffer.
  ToolInfo.lpszText = ToolInfo.szText;
  return static_cast<BOOL>(SendMessage(TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ToolInfo)));
}

// The structure goes to the control as it stands, so the caller must fill in cbSize, hwnd and uId
// to match the tool.
void CToolTipCtrl::SetToolInfo(LPTOOLINFO lpToolInfo) {
  SendMessage(TTM_SETTOOLINFOW, 0, reinterpret_cast<LPARAM>(lpToolInfo));
}

// lpRect is read without a test and must not be null. Its coordinates are relative to the client
// area of the tool's window.
void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect) {
  TOOLINFO ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  ti.rect = *lpRect;
  SendMessage(TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const {
  // Version 6 takes the buffer's size in wParam; older ones assume 80.
  constexpr int kMax = 1024;
  TOOLINFO ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  ti.lpszText = str.GetBuffer(kMax);
  // Ends the string in advance, so the result is empty when the control writes nothing, for
  // instance because no tool matches.
  ti.lpszText[0] = 0;
  SendMessage(TTM_GETTEXTW, kMax, reinterpret_cast<LPARAM>(&ti));
  str.ReleaseBuffer();
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
  TOOLINFO ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  ti.lpszText = const_cast<LPTSTR>(lpszText);
  // Same choice as in AddTool; for a string or the callback marker, hinst stays null from
  // FillInToolInfo.
  if (IS_INTRESOURCE(lpszText) && lpszText != LPSTR_TEXTCALLBACKW)
    ti.hinst = AfxFindStringResourceHandle(static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszText)));
  SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool) {
  UpdateTipText(MAKEINTRESOURCEW(nIDText), pWnd, nIDTool);
}

// pt is in client coordinates of pWnd.
BOOL CToolTipCtrl::HitTest(CWnd* pWnd, CPoint pt, LPTOOLINFO lpToolInfo) const {
  TTHITTESTINFOW hti = {};
  hti.hwnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
  hti.pt = pt;
  hti.ti.cbSize = TTTOOLINFOW_V2_SIZE;
  BOOL bHit = static_cast<BOOL>(SendMessage(TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hti)));
  // Copies only the bytes the control was told about, and only on a hit; otherwise the caller's
  // structure is unchanged.
  if (bHit && lpToolInfo != nullptr) memcpy(lpToolInfo, &hti.ti, TTTOOLINFOW_V2_SIZE);
  return bHit;
}

void CToolTipCtrl::Activate(BOOL bActivate) { SendMessage(TTM_ACTIVATE, bActivate, 0); }
// FillInToolInfo does not set TTF_SUBCLASS, so the control does not see the mouse by itself. Tools
// added by AddTool depend on their window's mouse messages being passed on here.
void CToolTipCtrl::RelayEvent(LPMSG lpMsg) {
  SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg));
}
void CToolTipCtrl::Pop() { SendMessage(TTM_POP, 0, 0); }
void CToolTipCtrl::Popup() { SendMessage(TTM_POPUP, 0, 0); }
void CToolTipCtrl::Update() { SendMessage(TTM_UPDATE, 0, 0); }
void CToolTipCtrl::TrackActivate(BOOL bActivate, LPTOOLINFO lpToolInfo) {
  SendMessage(TTM_TRACKACTIVATE, bActivate, reinterpret_cast<LPARAM>(lpToolInfo));
}
// Screen coordinates, each packed into 16 bits: -5 travels as 0xFFFB.
void CToolTipCtrl::TrackPosition(int xPos, int yPos) {
  SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(xPos, yPos));
}

BOOL CToolTipCtrl::SetTitle(UINT uIcon, LPCTSTR lpstrTitle) {
  return static_cast<BOOL>(SendMessage(TTM_SETTITLEW, uIcon, reinterpret_cast<LPARAM>(lpstrTitle)));
}
// Returns the previous width. Setting a width also lets long text wrap onto several lines; -1
// allows any width.
int CToolTipCtrl::SetMaxTipWidth(int iWidth) {
  return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, iWidth));
}
int CToolTipCtrl::GetMaxTipWidth() const {
  return static_cast<int>(SendMessage(TTM_GETMAXTIPWIDTH, 0, 0));
}
void CToolTipCtrl::SetDelayTime(UINT nDelay) {
  SendMessage(TTM_SETDELAYTIME, TTDT_INITIAL, nDelay);
}
// dwDuration selects which delay to set (one of the TTDT_ values) and iTime is its length in
// milliseconds. Only the low 16 bits of iTime are sent, so the largest value is 32767 when read as
// signed.
void CToolTipCtrl::SetDelayTime(DWORD dwDuration, int iTime) {
  SendMessage(TTM_SETDELAYTIME, dwDuration, MAKELPARAM(iTime, 0));
}
int CToolTipCtrl::GetDelayTime(DWORD dwDuration) const {
  return static_cast<int>(SendMessage(TTM_GETDELAYTIME, dwDuration, 0));
}
void CToolTipCtrl::SetTipBkColor(COLORREF clr) { SendMessage(TTM_SETTIPBKCOLOR, clr, 0); }
COLORREF CToolTipCtrl::GetTipBkColor() const {
  return static_cast<COLORREF>(SendMessage(TTM_GETTIPBKCOLOR, 0, 0));
}
void CToolTipCtrl::SetTipTextColor(COLORREF clr) { SendMessage(TTM_SETTIPTEXTCOLOR, clr, 0); }
COLORREF CToolTipCtrl::GetTipTextColor() const {
  return static_cast<COLORREF>(SendMessage(TTM_GETTIPTEXTCOLOR, 0, 0));
}
void CToolTipCtrl::SetMargin(LPRECT lprc) {
  SendMessage(TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(lprc));
}
void CToolTipCtrl::GetMargin(LPRECT lprc) const {
  SendMessage(TTM_GETMARGIN, 0, reinterpret_cast<LPARAM>(lprc));
}
// With bLarger TRUE a text rectangle grows to the window rectangle needed to show it; with FALSE a
// window rectangle shrinks to its text area. The result replaces the input in lprc.
BOOL CToolTipCtrl::AdjustRect(LPRECT lprc, BOOL bLarger) {
  return static_cast<BOOL>(SendMessage(TTM_ADJUSTRECT, bLarger, reinterpret_cast<LPARAM>(lprc)));
}
