/*
 * Takes the popup from creation to painting. SetHoverRect and SetTipRect place the window, and
 * Activate starts from that position, so they come before it; AdjustRect then fits the rectangle
 * to the text, the reading direction and the work area. OnPaint reads the text, font and line mode
 * afresh, so a change after Activate is drawn in a window measured for the old values.
 */
#include "xtp/report/XTPReportTip.h"

#include "xtp/common/XTPMonitorHelper.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/report/XTPReportControl.h"

namespace {

constexpr UINT kHideFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                            SWP_HIDEWINDOW | SWP_NOOWNERZORDER;  // 0x297
// A single-line tip is its text's width and this much more.
constexpr int kSingleLineMargin = 6;

}  // namespace

BEGIN_MESSAGE_MAP(CXTPReportTip, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CXTPReportTip::~CXTPReportTip() {
  if (GetSafeHwnd()) DestroyWindow();
}

BOOL CXTPReportTip::Create(CWnd* pParentWnd) {
  // A second call also keeps the first parent.
  if (GetSafeHwnd()) return TRUE;
  m_pParentWnd = pParentWnd;
  // The class has no background brush, so OnPaint has to fill the whole client area.
  LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW));
  return CreateEx(WS_EX_TOOLWINDOW, lpszClass, nullptr, WS_POPUP, 0, 0, 0, 0,
                  pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, nullptr);
}

void CXTPReportTip::SetHoverRect(CRect rc) {
  m_rcHover = rc;
  if (GetSafeHwnd()) MoveWindow(rc, TRUE);
}

void CXTPReportTip::SetTipRect(CRect rc) {
  m_rcTip = rc;
  if (GetSafeHwnd()) MoveWindow(rc, TRUE);
}

BOOL CXTPReportTip::IsParentRightToLeft() const {
  HWND hParent = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
  return hParent && (::GetWindowLongW(hParent, GWL_EXSTYLE) & (WS_EX_RTLREADING | WS_EX_LAYOUTRTL));
}

CRect CXTPReportTip::GetWorkArea() {
  POINT pt = {};
  ::GetCursorPos(&pt);
  CXTPMonitorHelper monitors;
  CRect rc = monitors.GetWorkArea(pt);
  if (rc.IsRectEmpty()) ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rc, 0);
  return rc;
}

void CXTPReportTip::AdjustRect(CRect& rc) {
  if (!m_bMultiLine && GetSafeHwnd()) {
    CClientDC dc(this);
    // OnPaint chooses the font in the same way, so the measured width fits the drawn text.
    CFont* pOldFont = m_fntToolTip.GetSafeHandle() ? dc.SelectObject(&m_fntToolTip) : nullptr;
    const CSize size = dc.GetTextExtent(m_strTooltipText);
    if (pOldFont) dc.SelectObject(pOldFont);
    rc.right = rc.left + size.cx + kSingleLineMargin;
  }
  // Right to left, the tip ends one pixel past the hover rectangle's right edge: with that at 300,
  // a tip at 100 to 206 moves to 195 to 301.
  if (IsParentRightToLeft()) rc.OffsetRect(m_rcHover.right + 1 - rc.right, 0);
  const CRect rcWork = GetWorkArea();
  // The left edge is checked last, so a tip wider than the work area shows its left end.
  if (rc.right > rcWork.right) rc.OffsetRect(rcWork.right - rc.right, 0);
  if (rc.left < rcWork.left) rc.OffsetRect(rcWork.left - rc.left, 0);
  if (m_bMultiLine && rc.bottom > rcWork.bottom) rc.OffsetRect(0, rcWork.bottom - rc.bottom);
}

void CXTPReportTip::Activate(BOOL bActive, BOOL bMultiLine) {
  m_bMultiLine = bMultiLine;
  if (GetSafeHwnd() == nullptr) return;
  if (bActive) {
    CRect rc;
    GetWindowRect(&rc);
    AdjustRect(rc);
    MoveWindow(rc, TRUE);
    // A move to the same rectangle repaints nothing, though the text may have changed.
    Invalidate(FALSE);
    SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  } else {
    SetWindowPos(nullptr, 0, 0, 0, 0, kHideFlags);
  }
}

void CXTPReportTip::Hide() {
  // Reset even without a window; Activate(FALSE) hides the tip but keeps both indexes.
  m_nItemIndex = -1;
  m_nRowIndex = -1;
  if (GetSafeHwnd()) SetWindowPos(nullptr, 0, 0, 0, 0, kHideFlags);
}

void CXTPReportTip::OnPaint() {
  CPaintDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  dc.SetBkMode(TRANSPARENT);
  CXTPToolTipContext* pContext = m_pReportControl ? m_pReportControl->GetToolTipContext() : nullptr;
  if (pContext) {
    pContext->FillBackground(&dc, rc);
  } else {
    dc.FillSolidRect(rc, ::GetSysColor(COLOR_INFOBK));
    dc.SetTextColor(::GetSysColor(COLOR_INFOTEXT));
  }
  if (IsParentRightToLeft()) dc.SetTextAlign(dc.GetTextAlign() | TA_RTLREADING);
  CFont* pOldFont = m_fntToolTip.GetSafeHandle() ? dc.SelectObject(&m_fntToolTip) : nullptr;
  CRect rcText = rc;
  UINT nFormat = DT_NOPREFIX | DT_VCENTER;
  if (m_bMultiLine) {
    nFormat |= DT_WORDBREAK;
    rcText.left += 2;
    rcText.right -= 1;
  } else {
    nFormat |= DT_SINGLELINE;
    rcText.left += 3;
    // The text is centred vertically, so a top 2 higher lifts it by 1 pixel.
    rcText.top -= 2;
  }
  dc.DrawText(m_strTooltipText, rcText, nFormat);
  if (pOldFont) dc.SelectObject(pOldFont);
}
