#include "controls/edittable/CellPopup.h"

#include <windowsx.h>

#include "controls/edittable/Appearance.h"
#include "controls/edittable/CellPainter.h"
#include "core/graphics/ZELTheme.h"
#include "server/shared/ZELMessages.h"

CCellPopup::~CCellPopup() {
  if (GetSafeHwnd()) DestroyWindow();
}

BEGIN_MESSAGE_MAP(CCellPopup, CWnd)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_NCCALCSIZE()
END_MESSAGE_MAP()

BOOL CCellPopup::Create(CWnd* pOwner) {
  if (GetSafeHwnd()) DestroyWindow();
  // Drop shadows came with version 5.1.
  LPCTSTR lpszClass =
      AfxRegisterWndClass(CZELTheme::IsWindowsVersionAtLeast(5, 1) ? CS_DROPSHADOW : 0);
  const BOOL bOk = CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, lpszClass, L"",
                            WS_POPUP | WS_CLIPSIBLINGS, 0, 0, 0, 0, nullptr, nullptr);
  m_bTracking = FALSE;
  m_pOwner = pOwner;
  return bOk;
}

void CCellPopup::Show(LPCTSTR lpszText, const CRect& rect, const CCellPosition& pos, CCell* pCell,
                      CAppearance* pAppearance, CCellType* pType) {
  if (!lpszText || !GetSafeHwnd()) return;
  m_strText = lpszText;
  SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
               SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER);
  m_bTracking = FALSE;
  m_pos = pos;
  m_pCell = pCell;
  m_pAppearance = pAppearance;
  m_pType = pType;
}

void CCellPopup::Hide() {
  if (GetSafeHwnd()) ShowWindow(SW_HIDE);
}

void CCellPopup::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {
  // No frame: the client area is the whole window.
}

void CCellPopup::OnPaint() {
  CPaintDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  dc.FillSolidRect(&rc, ::GetSysColor(COLOR_INFOBK));
  CBrush frame(RGB(0, 0, 0));
  dc.FrameRect(&rc, &frame);
  rc.left += 1;
  rc.top += 1;
  CFont* pOldFont = (m_pAppearance && m_pAppearance->m_font.m_hObject)
                        ? dc.SelectObject(&m_pAppearance->m_font)
                        : nullptr;
  const int nOldMode = dc.SetBkMode(TRANSPARENT);
  ZEL_EDITTABLE_CELLPAINT paint = {m_pCell, m_pAppearance, m_pType, rc};
  if (Owner())
    ::SendMessageW(Owner(), ZEL_WM_EDITTABLEDRAWCELL, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                   reinterpret_cast<LPARAM>(&paint));
  dc.SetBkMode(nOldMode);
  if (pOldFont) dc.SelectObject(pOldFont);
}

void CCellPopup::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bTracking) {
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
    m_bTracking = ::TrackMouseEvent(&track);
  }
  CWnd::OnMouseMove(nFlags, point);
}

void CCellPopup::OnMouseLeave() {
  m_bTracking = FALSE;
  if (Owner()) ::PostMessageW(Owner(), WM_MOUSELEAVE, 0, 0);
  ShowWindow(SW_HIDE);
  CWnd::OnMouseLeave();
}

LRESULT CCellPopup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const bool bKey = message >= WM_KEYFIRST && message <= WM_KEYLAST;
  const bool bMouse =
      message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEMOVE;
  const HWND hOwner = Owner();
  if ((bKey || bMouse) && hOwner) {
    ShowWindow(SW_HIDE);
    ::PostMessageW(hOwner, ZEL_WM_EDITTABLECELLPOPUPHIDDEN, 0, reinterpret_cast<LPARAM>(&m_pos));
    if (message == WM_LBUTTONDOWN) {
      // The press goes again to whatever lies under the mouse now.
      INPUT input = {};
      input.type = INPUT_MOUSE;
      input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
      ::SendInput(1, &input, sizeof(input));
    } else {
      LPARAM lOn = lParam;
      if (bMouse && message != WM_MOUSEWHEEL && message != WM_MOUSEHWHEEL) {
        POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ::MapWindowPoints(m_hWnd, hOwner, &pt, 1);
        lOn = MAKELPARAM(pt.x, pt.y);
      }
      ::PostMessageW(hOwner, message, wParam, lOn);
    }
    MSG msg;
    if (::PeekMessageW(&msg, m_hWnd, WM_LBUTTONDBLCLK, WM_LBUTTONDBLCLK, PM_REMOVE)) {
      POINT pt = {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
      ::MapWindowPoints(m_hWnd, hOwner, &pt, 1);
      ::PostMessageW(hOwner, msg.message, msg.wParam, MAKELPARAM(pt.x, pt.y));
    }
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
