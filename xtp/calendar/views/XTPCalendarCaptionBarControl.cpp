// The caption bar window: its class, frame, painting and the input it
// hands to its theme.
#include "xtp/calendar/views/XTPCalendarCaptionBarControl.h"

#include <algorithm>

#include "core/graphics/ZELScrollBarPrint.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarTheme.h"
#include "xtp/common/XTPBufferDC.h"
#include "xtp/common/XTPDrawHelpers.h"

CXTPCalendarCaptionBarControl::ParentLayoutHandler CXTPCalendarCaptionBarControl::s_pfnParentLayout =
    nullptr;

IMPLEMENT_DYNAMIC(CXTPCalendarCaptionBarControl, CWnd)

BEGIN_MESSAGE_MAP(CXTPCalendarCaptionBarControl, CWnd)
  ON_WM_NCCALCSIZE()
  ON_WM_NCPAINT()
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_KEYDOWN()
  ON_WM_KEYUP()
  ON_WM_TIMER()
  ON_WM_KILLFOCUS()
  ON_WM_DESTROY()
  ON_WM_ENABLE()
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
  ON_MESSAGE(WM_PRINT, OnPrint)
END_MESSAGE_MAP()

const wchar_t CXTPCalendarCaptionBarControl::kClassName[] = L"XTPCalendarCaptionBar";

CXTPCalendarCaptionBarControl::CXTPCalendarCaptionBarControl()
    : m_pTheme(nullptr), m_rcBorders(0, 1, 0, 0) {
  CXTPDrawHelpers::RegisterWndClass(nullptr, kClassName, CS_HREDRAW | CS_VREDRAW);
  m_pTheme = new CXTPCalendarCaptionBarTheme();
  m_pTheme->SetOwnerWindow(this);
  m_pTheme->RefreshMetrics();
}

CXTPCalendarCaptionBarControl::~CXTPCalendarCaptionBarControl() {
  if (m_pTheme) m_pTheme->InternalRelease();
  m_pTheme = nullptr;
}

BOOL CXTPCalendarCaptionBarControl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  if (!CWnd::Create(kClassName, nullptr, dwStyle, rect, pParentWnd, nID, nullptr)) return FALSE;
  AdjustLayout(nullptr, nullptr);
  if (m_pTheme) {
    if (HDC hDC = ::GetDC(m_hWnd)) {
      m_pTheme->m_dScale = ::GetDeviceCaps(hDC, LOGPIXELSY) / 96.0;
      ::ReleaseDC(m_hWnd, hDC);
    }
  }
  return TRUE;
}

CRect CXTPCalendarCaptionBarControl::CalcMinRect(BOOL bCompact) {
  CRect rc(0, 0, 0, 0);
  if (!m_pTheme) return rc;
  m_pTheme->CalcMinRect(&rc, 0, bCompact);
  if (rc.Height() > 0) {
    rc.right += m_rcBorders.left + m_rcBorders.right;
    rc.bottom += m_rcBorders.top + m_rcBorders.bottom;
  }
  return rc;
}

void CXTPCalendarCaptionBarControl::AdjustLayout(CDC* pDC, const CRect* prc) {
  if (!m_pTheme) return;
  CRect rc(0, 0, 0, 0);
  if (prc)
    rc = *prc;
  else if (m_hWnd)
    GetClientRect(&rc);
  m_pTheme->AdjustLayout(pDC, &rc);
}

void CXTPCalendarCaptionBarControl::SetBorders(int nLeft, int nTop, int nRight, int nBottom) {
  m_rcBorders.SetRect(nLeft, nTop, nRight, nBottom);
  UpdateFrame();
}

void CXTPCalendarCaptionBarControl::UpdateFrame() {
  if (!m_hWnd) return;
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CXTPCalendarCaptionBarControl::SetOneRowLayout(BOOL bOneRow) {
  if (!m_pTheme) return;
  m_pTheme->m_bOneRow = bOneRow;
  m_pTheme->RefreshMetrics();
  // A print view above which the bar sits places it at its new height.
  CWnd* pParent = m_hWnd ? GetParent() : nullptr;
  if (pParent && s_pfnParentLayout) s_pfnParentLayout(pParent);
}

void CXTPCalendarCaptionBarControl::SetParentLayoutHandler(ParentLayoutHandler pfn) {
  s_pfnParentLayout = pfn;
}

void CXTPCalendarCaptionBarControl::OnNcCalcSize(BOOL /*bCalcValidRects*/, NCCALCSIZE_PARAMS* lpncsp) {
  if (!m_pTheme || !lpncsp) return;
  RECT& rc = lpncsp->rgrc[0];
  rc.left += m_rcBorders.left;
  rc.top += m_rcBorders.top;
  rc.right = std::max(rc.left, rc.right - m_rcBorders.right);
  rc.bottom = std::max(rc.top, rc.bottom - m_rcBorders.bottom);
}

void CXTPCalendarCaptionBarControl::OnNcPaint() {
  if (!m_pTheme) return;
  CWindowDC dc(this);
  CRect rc;
  GetWindowRect(&rc);
  rc.OffsetRect(-rc.left, -rc.top);
  m_pTheme->DrawBorders(&dc, rc, m_rcBorders);
}

void CXTPCalendarCaptionBarControl::OnPaint() {
  CRect rc;
  GetClientRect(&rc);
  if (rc.IsRectEmpty()) return;
  CPaintDC dc(this);
  CXTPBufferDC buffer(dc.GetSafeHdc(), rc);
  if (m_pTheme) m_pTheme->Draw(&buffer);
}

// A window printed into a picture (the host form's images, WM_PRINT with
// its children) shows what painting shows.
LRESULT CXTPCalendarCaptionBarControl::OnPrintClient(WPARAM wParam, LPARAM /*lParam*/) {
  CRect rc;
  GetClientRect(&rc);
  if (!wParam || rc.IsRectEmpty() || !m_pTheme) return 0;
  CXTPBufferDC buffer(reinterpret_cast<HDC>(wParam), rc);
  m_pTheme->Draw(&buffer);
  return 1;
}

// The frame as WM_NCPAINT draws it and the client area inside it.
LRESULT CXTPCalendarCaptionBarControl::OnPrint(WPARAM wParam, LPARAM lParam) {
  ZELPrintWindow(GetSafeHwnd(), reinterpret_cast<HDC>(wParam), lParam,
                 [](void* pThis, HDC hDC, const RECT& rc) {
                   auto* pBar = static_cast<CXTPCalendarCaptionBarControl*>(pThis);
                   if (pBar->m_pTheme)
                     pBar->m_pTheme->DrawBorders(CDC::FromHandle(hDC), CRect(rc), pBar->m_rcBorders);
                 },
                 this);
  return 0;
}

BOOL CXTPCalendarCaptionBarControl::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CXTPCalendarCaptionBarControl::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  if (m_hWnd && m_pTheme) {
    const CRect rc(0, 0, cx, cy);
    m_pTheme->AdjustLayout(nullptr, &rc);
  }
}

void CXTPCalendarCaptionBarControl::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_pTheme) m_pTheme->OnLButtonDown(nFlags, point);
  if (::GetCapture() != m_hWnd) ::SetCapture(m_hWnd);
}

void CXTPCalendarCaptionBarControl::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_pTheme) m_pTheme->OnLButtonUp(nFlags, point);
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
}

void CXTPCalendarCaptionBarControl::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_pTheme) m_pTheme->OnMouseMove(nFlags, point);
}

void CXTPCalendarCaptionBarControl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (m_pTheme) m_pTheme->OnKeyDown(nChar, nRepCnt, nFlags);
}

void CXTPCalendarCaptionBarControl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (m_pTheme) m_pTheme->OnKeyUp(nChar, nRepCnt, nFlags);
}

void CXTPCalendarCaptionBarControl::OnTimer(UINT_PTR nIDEvent) {
  if (m_pTheme) m_pTheme->OnTimer(nIDEvent);
}

void CXTPCalendarCaptionBarControl::OnKillFocus(CWnd* /*pNewWnd*/) {
  if (m_pTheme) m_pTheme->OnKillFocus();
}

void CXTPCalendarCaptionBarControl::OnDestroy() {
  if (m_pTheme) m_pTheme->OnBeforeDestroy();
}

void CXTPCalendarCaptionBarControl::OnEnable(BOOL bEnable) { CWnd::OnEnable(bEnable); }
