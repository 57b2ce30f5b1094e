/*
 * Runs a scrolling container that shows either windows taken over from other forms or named forms,
 * with m_bNamedForms choosing between the two. PlaceContent() is where both ways meet, called
 * after a size change, a load or a change to the held windows. Creation ties the Panel to its form
 * and to a hook shared by the Panels, and destruction undoes this while the held windows still
 * exist. Commands and private messages are also posted to the form, and the form's closing can be
 * cancelled from an event. Size, scroll position, border and background are persisted, with the
 * position held back until there is a window to scroll.
 */
#include "controls/panel/ZELPanelCtrl.h"

#include <algorithm>

#include "server/formsite/ZELParentWnd.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/PropExchange.h"

namespace {
// A name longer than 63 characters is cut; if the call fails, the zeroed buffer gives an empty
// string.
CString ClassNameOf(HWND hWnd) {
  WCHAR sz[64] = {};
  ::GetClassNameW(hWnd, sz, 64);
  return sz;
}
}  // namespace

IMPLEMENT_ZEL_CONTROL(CZELPanelCtrl, "ZEL.Panel.1", CLSID_ZELPanel, IDS_ZELPANEL, IDB_ZELPANEL)

#define ZEL_CONTROL_CLASS CZELPanelCtrl
#define ZEL_CONTROL_MEMBERS "controls/panel/ZELPanelMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELPanelCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_CTLCOLOR()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_MESSAGE(ZEL_WM_QUERYCLOSE, OnQueryClose)
END_MESSAGE_MAP()

CZELPanelCtrl::CZELPanelCtrl() { InitializeIIDs(&DIID__DZELPanel, &DIID__DZELPanelEvents); }

// OnDestroy() normally deletes the brush and clears the handle; this covers a brush still held
// when the object goes.
CZELPanelCtrl::~CZELPanelCtrl() {
  if (m_hBrush) ::DeleteObject(m_hBrush);
}

// --- Window life ---

int CZELPanelCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  m_pParentWnd = CZELParentWnd::Attach(GetFormWindow());
  if (!m_pParentWnd) return -1;
  m_pParentWnd->AddCloseQueryWindow(GetSafeHwnd());
  // Layout() does nothing until this is set.
  m_children.m_pPanel = this;
  // The first Panel sets the hook and later ones only raise the count. m_bHookCounted notes that
  // this Panel holds a count, so one whose creation failed above does not lower it in OnDestroy().
  if (g_nPanelHookRef++ == 0) {
    g_hPanelHook = ::SetWindowsHookExW(WH_CBT, &ZELPanelCbtHook, nullptr, ::GetCurrentThreadId());
  }
  m_bHookCounted = TRUE;
  return 0;
}

void CZELPanelCtrl::OnDestroy() {
  if (m_bHookCounted) {
    m_bHookCounted = FALSE;
    // With two Panels the count goes from 2 to 1 and the hook stays; the second one's end brings
    // it to 0 and removes it.
    if (--g_nPanelHookRef == 0 && g_hPanelHook) {
      ::UnhookWindowsHookEx(g_hPanelHook);
      g_hPanelHook = nullptr;
    }
  }
  // Must happen during WM_DESTROY: the windows held are still alive then, but Windows destroys
  // whatever is still a child of the Panel right after. Handing them back now lets them outlive
  // it.
  RemoveAllChildren();
  RemoveAllNamedForms(TRUE);
  ForgetAllWindows();
  if (m_hBrush) {
    ::DeleteObject(m_hBrush);
    m_hBrush = nullptr;
  }
  CZELOleBase::OnDestroy();
}

void CZELPanelCtrl::OnSize(UINT nType, int cx, int cy) {
  // The base's size handling stops the state animation.
  CZELOleBase::OnSize(nType, cx, cy);
  // The scroll bars are fitted to the new size before the pending positions are applied to them.
  UpdateScrollBars();
  // Positions a stream gave before the window existed.
  if (m_nPendingLeft >= 0) ScrollTo(SB_HORZ, m_nPendingLeft);
  if (m_nPendingTop >= 0) ScrollTo(SB_VERT, m_nPendingTop);
  // -1 means nothing is pending, as 0 is a real position. Without the reset, each later resize
  // would scroll back to the loaded position.
  m_nPendingLeft = m_nPendingTop = -1;
  PlaceContent();
}

void CZELPanelCtrl::PlaceContent() {
  if (m_bNamedForms)
    PositionActiveForm();
  else
    m_children.Layout();
}

// Works in two passes, collecting the handles first, so that the map is not changed while it is
// being walked.
void CZELPanelCtrl::ForgetAllWindows() {
  CZELPanelFocusCtrls& focus = ZELPanelFocusCtrls();
  CArray<HWND, HWND> gone;
  for (POSITION pos = focus.m_map.GetStartPosition(); pos;) {
    HWND hWnd = nullptr;
    CZELPanelCtrl* pPanel = nullptr;
    focus.m_map.GetNextAssoc(pos, hWnd, pPanel);
    if (pPanel == this) gone.Add(hWnd);
  }
  for (INT_PTR i = 0; i < gone.GetSize(); ++i) {
    focus.m_map.RemoveKey(gone[i]);
    UnregisterChildWindow(gone[i]);
  }
  // Otherwise the shared focus state would keep a pointer to a Panel that is gone.
  if (focus.m_pCurrent == this) focus.m_pCurrent = nullptr;
}

// --- Messages ---

LRESULT CZELPanelCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Commands and private notifications of the windows it holds belong to
  // the form; the library's own messages carry pointers that mean nothing
  // once posted.
  if ((message == WM_COMMAND || message >= WM_USER) && !ZelIsLibraryMessage(message) && m_hWndForm &&
      ::IsWindow(m_hWndForm))
    ::PostMessageW(m_hWndForm, message, wParam, lParam);
  // The form gets a posted copy in addition to the normal handling, so the sender receives the
  // base's result and never an answer from the form.
  return CZELOleBase::WindowProc(message, wParam, lParam);
}

// Gives buttons and static texts the first colour of the Panel's background, or black when it has
// no bands. Other kinds of control keep the base's brush.
HBRUSH CZELPanelCtrl::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hBrush = CZELOleBase::OnCtlColor(pDC, pWnd, nCtlColor);
  if (nCtlColor != CTLCOLOR_BTN && nCtlColor != CTLCOLOR_STATIC) return hBrush;
  const COLORREF clr = m_fillBackground.GetBandCount() > 0 ? m_fillBackground.GetFirstColor() : RGB(0, 0, 0);
  // Windows uses the brush after this handler returns, so it is kept in a member and rebuilt only
  // when the colour changes.
  if (!m_hBrush || clr != m_clrBrush) {
    if (m_hBrush) ::DeleteObject(m_hBrush);
    m_hBrush = ::CreateSolidBrush(clr);
    m_clrBrush = clr;
  }
  HWND hChild = pWnd ? pWnd->GetSafeHwnd() : nullptr;
  if (hChild && ClassNameOf(hChild) == L"Button") {
    // With a null pen, Rectangle leaves out one more pixel at the right and bottom. For an 80 by
    // 20 button the inflated rectangle runs from -1 to 81 and fills columns -1 to 79; without
    // inflating, column 79 would stay unpainted.
    RECT rc;
    ::GetClientRect(hChild, &rc);
    ::InflateRect(&rc, 1, 1);
    HGDIOBJ hOldBrush = ::SelectObject(pDC->GetSafeHdc(), m_hBrush);
    HGDIOBJ hOldPen = ::SelectObject(pDC->GetSafeHdc(), ::GetStockObject(NULL_PEN));
    ::Rectangle(pDC->GetSafeHdc(), rc.left, rc.top, rc.right, rc.bottom);
    ::SelectObject(pDC->GetSafeHdc(), hOldPen);
    ::SelectObject(pDC->GetSafeHdc(), hOldBrush);
  }
  pDC->SetBkMode(TRANSPARENT);
  // Only windows taken in with a colour of their own get one; for the others the text colour stays
  // as the base left it.
  if (CZELPanelChild* pChild = m_children.Find(hChild))
    if (!pChild->m_clrText.IsNone()) pDC->SetTextColor(pChild->m_clrText.GetColor());
  return m_hBrush;
}

// These three do not call the base, so mouse input on the Panel's own surface ends here.
void CZELPanelCtrl::OnLButtonDown(UINT, CPoint) {}
void CZELPanelCtrl::OnLButtonUp(UINT, CPoint) {}
void CZELPanelCtrl::OnMouseMove(UINT, CPoint) {}

LRESULT CZELPanelCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  // The form paints what lies under the Panel at the Panel's place (the
  // base's background step), then the Panel draws over it. Handing the DC
  // to the form as it is would print the form's own top-left corner.
  return COleControl::OnPrintClient(wParam, lParam);
}

LRESULT CZELPanelCtrl::OnQueryClose(WPARAM, LPARAM) {
  // Cleared first so that a Cancel value set earlier does not count. The event's handler may set
  // Cancel; a nonzero result then reports the refusal, and the named forms are kept.
  m_bCancel = FALSE;
  FireOnParentClosing();
  if (!m_bCancel) RemoveAllNamedForms(TRUE);
  return m_bCancel;
}

void CZELPanelCtrl::OnControlGotFocus(CWnd* pOldWnd) {
  CZELOleBase::OnControlGotFocus(pOldWnd);
  if (!m_bNamedForms) return;
  CZELPanelForm form;
  // The name is normalized as the map's keys are, and the window is checked because the form may
  // have been destroyed already.
  if (m_forms.Lookup(m_forms.NormalizeKey(m_strActiveForm), form) && ::IsWindow(form.m_hWnd))
    ::SetFocus(form.m_hWnd);
}

// --- Drawing ---

void CZELPanelCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  if (m_fillBackground.IsNone() || m_fillBackground.GetBandCount() < 1) return;
  // The background scrolls with the content.
  const int x = GetScrollPos(SB_HORZ);
  const int y = GetScrollPos(SB_VERT);
  // Covers the whole virtual area, or the bounds if they reach further. With bounds of 200, a
  // virtual width of 500 and a scroll of 120, it runs from -120 to max(200, 380) = 380, the full
  // 500, so a gradient moves with the content.
  RECT rc = {-x, -y, std::max(static_cast<int>(rcBounds.right), GetVirtualWidth() - x),
             std::max(static_cast<int>(rcBounds.bottom), GetVirtualHeight() - y)};
  m_fillBackground.Draw(pDC, rc);
}

// --- Properties ---

BSTR CZELPanelCtrl::GetBackground() { return CString(m_fillBackground.GetText()).AllocSysString(); }

void CZELPanelCtrl::SetBackground(LPCTSTR lpszValue) {
  m_fillBackground.ParseText(lpszValue ? lpszValue : L"");
  InvalidateControl();
  SetModifiedFlag();
}

long CZELPanelCtrl::GetCancel() { return m_bCancel; }
// Any nonzero value becomes TRUE. It has effect when set during OnParentClosing, as OnQueryClose()
// clears it beforehand.
void CZELPanelCtrl::SetCancel(long nValue) { m_bCancel = nValue != 0; }

long CZELPanelCtrl::GetHeight() { return GetVirtualHeight(); }

void CZELPanelCtrl::SetHeight(long nValue) {
  if (nValue < 0) return;
  // With named forms the stored height is left as it is; SetWidth() and loading follow the same
  // rule.
  if (!m_bNamedForms && nValue != m_nHeight) m_nHeight = nValue;
  // As the control has it: the height invalidates, the width marks modified.
  InvalidateControl();
  UpdateScrollBars();
}

long CZELPanelCtrl::GetWidth() { return GetVirtualWidth(); }

void CZELPanelCtrl::SetWidth(long nValue) {
  if (nValue < 0) return;
  if (!m_bNamedForms && nValue != m_nWidth) m_nWidth = nValue;
  UpdateScrollBars();
  SetModifiedFlag();
}

// Without a window there is no scroll bar to ask, so the position reads as 0.
long CZELPanelCtrl::GetLeft() { return GetSafeHwnd() ? GetScrollPos(SB_HORZ) : 0; }
void CZELPanelCtrl::SetLeft(long nValue) { ScrollTo(SB_HORZ, nValue); }
long CZELPanelCtrl::GetTop() { return GetSafeHwnd() ? GetScrollPos(SB_VERT) : 0; }
void CZELPanelCtrl::SetTop(long nValue) { ScrollTo(SB_VERT, nValue); }

BSTR CZELPanelCtrl::GetActiveForm() { return CString(m_strActiveForm).AllocSysString(); }

// --- Persistence ---

void CZELPanelCtrl::DoPropExchange(CPropExchange* pPX) {
  long nVerMajor = 1;
  long nVerMinor = 0;
  PX_Long(pPX, L"VerMajor", nVerMajor, 0);
  PX_Long(pPX, L"VerMinor", nVerMinor, 0);
  // Saving writes version 1. On loading, data without a version reads as the default 0 and ends
  // here, leaving the Panel's settings untouched.
  if (nVerMajor <= 0) return;
  const BOOL bLoading = pPX->IsLoading();
  // The locals carry the current values out when saving and receive the stored values or the
  // defaults when loading; nothing is applied to the Panel until all have been read.
  CString strBorder = bLoading ? CString() : GetBorderName();
  CString strBackground = m_fillBackground.GetText();
  long nLeft = GetLeft();
  long nTop = GetTop();
  long nWidth = GetVirtualWidth();
  long nHeight = GetVirtualHeight();
  PX_String(pPX, L"Border", strBorder, CString(L"XP"));
  PX_String(pPX, L"Background", strBackground, CString(L"3DFace"));
  PX_Long(pPX, L"Left", nLeft, 0);
  PX_Long(pPX, L"Top", nTop, 0);
  PX_Long(pPX, L"Width", nWidth, 0);
  PX_Long(pPX, L"Height", nHeight, 0);
  if (!bLoading) return;
  ApplyBorder(strBorder);
  m_fillBackground.ParseText(strBackground);
  if (!m_bNamedForms) {
    // A negative stored size is ignored and the current one stays.
    if (nWidth >= 0 && nWidth != m_nWidth) m_nWidth = nWidth;
    if (nHeight >= 0 && nHeight != m_nHeight) m_nHeight = nHeight;
  }
  if (GetSafeHwnd()) {
    // The order matters: the bars take the new size, then the position is set, and PlaceContent()
    // reads that position to place the windows.
    UpdateScrollBars();
    ScrollTo(SB_HORZ, nLeft);
    ScrollTo(SB_VERT, nTop);
    PlaceContent();
    InvalidateControl();
  } else {
    // Kept for the first OnSize(). A stored 0 is applied there too, while a negative value is
    // dropped.
    m_nPendingLeft = nLeft;
    m_nPendingTop = nTop;
  }
}
