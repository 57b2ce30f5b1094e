// Placement of a popup bar within the monitor's work area.
#include "xtp/commandbars/XTPPopupBar.h"

#include <algorithm>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlPopup.h"

namespace {

// Finds the screen rectangle for a popup from its anchor point, its size and the rectangle of the
// control that opens it. CalcPopupRect takes the monitor's areas from GetMonitorAreas, settles the
// vertical place, then the horizontal one, which depends on whether the popup had to move beside
// its control. A call is more than a query: it can change m_popupFlags, sets m_bScrolling and, for
// a popup that must scroll, moves the controls through UpdateScrollLayout.
constexpr int kWorkAreaBottomGap = 5;

BOOL PopupBarIsComboOnBar(CXTPControlPopup* pControl) {
  CXTPCommandBar* pParent = pControl->GetParent();
  return pControl->GetType() == xtpControlComboBox && pParent &&
         pParent->GetType() != xtpBarTypePopup;
}

}  // namespace

CXTPPopupBar::CXTPPopupBar() {
  m_barType = xtpBarTypePopup;
  m_barPosition = xtpBarPopup;
  // Only popups restored from old states carry the gripper bit.
  m_dwStyle = 0;
}

CXTPPopupBar* CXTPPopupBar::CreatePopupBar(CXTPCommandBars* pCommandBars) {
  auto* pBar = new CXTPPopupBar;
  pBar->SetCommandBars(pCommandBars);
  return pBar;
}

// Null means that no control opened the popup; AnimateShow then animates without asking a parent.
CXTPCommandBar* CXTPPopupBar::GetParentCommandBar() const {
  return m_pControlPopup ? m_pControlPopup->GetParent() : nullptr;
}

void CXTPPopupBar::GetMonitorAreas(CPoint pt, const CRect& rcExclude, CRect& rcWork,
                                   CRect& rcMonitor) const {
  HMONITOR hMonitor = rcExclude.IsRectEmpty()
                          ? ::MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST)
                          : ::MonitorFromRect(&rcExclude, MONITOR_DEFAULTTONEAREST);
  MONITORINFO mi = {sizeof(mi)};
  if (hMonitor && ::GetMonitorInfoW(hMonitor, &mi)) {
    rcWork = mi.rcWork;
    rcMonitor = mi.rcMonitor;
    return;
  }
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
  // With both areas equal, the tests in CalcPopupRect that widen the work area to the monitor
  // cannot succeed.
  rcMonitor = rcWork;
}

CRect CXTPPopupBar::CalcPopupRect(CPoint pt, CSize sz) {
  CRect rcExclude = m_rcExclude;
  CRect rcWork, rcMonitor;
  GetMonitorAreas(pt, rcExclude, rcWork, rcMonitor);
  CRect rcMeet;
  if (rcExclude.IsRectEmpty()) {
    // A point on the monitor but outside its work area, as on the taskbar, gets the whole monitor
    // to open in.
    if (rcMonitor.PtInRect(pt) && !rcWork.PtInRect(pt)) rcWork = rcMonitor;
  } else if (!rcMeet.IntersectRect(rcExclude, rcWork) &&
             rcMeet.IntersectRect(rcExclude, rcMonitor)) {
    rcWork = rcMonitor;
  }
  rcWork.bottom -= kWorkAreaBottomGap;

  CXTPCommandBars* pCommandBars = GetCommandBars();
  BOOL bDynamic = (pCommandBars && pCommandBars->GetOptions()->bFlipPopupDirection) || m_bColumns;
  BOOL bScroll = FALSE;
  int cx = sz.cx, cy = sz.cy;
  if (m_nMaxHeight > 0 && cy > m_nMaxHeight) {
    cy = m_nMaxHeight;
    bScroll = TRUE;
  }
  // A reference, so the flags changed below stay in the member after the call.
  DWORD& flags = m_popupFlags;
  // The middle of the work area: sound on monitors that do not start at 0.
  const int nWorkMiddle = rcWork.top + rcWork.Height() / 2;

  int x = pt.x, y = pt.y;
  BOOL bBesideControl = FALSE;
  // An exclude rectangle with a height takes precedence: the upward flag then does not move the
  // popup.
  if (rcExclude.Height() == 0 && (flags & xtpPopupUp)) y -= cy;
  if (rcExclude.Height() == 0 && y > rcWork.bottom) {
    y -= cy;
  } else if (y + cy > rcWork.bottom) {
    if (rcExclude.Height() == 0) {
      // With a work area of 0 to 1035 the middle is 517: a popup 300 high at 900 opens upwards
      // from the point, at 600, while one 700 high at 400 is pushed up to end at the bottom, at
      // 335.
      if (y < nWorkMiddle) y = rcWork.bottom;
      y -= cy;
    } else if (!(flags & xtpPopupFlip)) {
      y = rcWork.bottom - cy;
    } else {
      y = rcExclude.top - cy;
      if (y < rcWork.top) {
        if (bDynamic) {
          // There is no room below or above the control, so the popup gives up flipping and stands
          // beside it, its bottom at the end of the work area.
          flags &= ~DWORD(xtpPopupFlip);
          if (m_pControlPopup && !PopupBarIsComboOnBar(m_pControlPopup) &&
              m_pControlPopup->GetParent()) {
            rcExclude = m_pControlPopup->GetRect();
            m_pControlPopup->AdjustExcludeRect(rcExclude, TRUE);
            m_pControlPopup->GetParent()->ClientToScreen(&rcExclude);
          }
          y = rcWork.bottom - cy;
          if (!(flags & xtpPopupLeft)) {
            x = rcExclude.right;
            bBesideControl = TRUE;
          }
        } else {
          // The popup scrolls on the roomier side. With a control from 600 to 620 and the middle
          // at 517, it gets y = 0 and a height of 600.
          bScroll = TRUE;
          if (rcExclude.CenterPoint().y > nWorkMiddle) {
            y = rcWork.top;
            cy = rcExclude.top - rcWork.top;
          } else {
            y = rcExclude.bottom;
            cy = rcWork.bottom - rcExclude.bottom;
          }
        }
      }
    }
    y = std::max(y, static_cast<int>(rcWork.top));
  }
  // The popup starts at the top and is still too tall, so moving it cannot help.
  if (y + cy > rcWork.bottom && y == rcWork.top) {
    if (!bDynamic) {
      cy = rcWork.bottom - y;
      bScroll = TRUE;
    } else if (m_barType == xtpBarTypePopup && !m_bColumns) {
      // The controls flow into columns as tall as the work area.
      CSize szColumns = CalcDynamicLayout(rcWork.Height(), 0);
      if (szColumns.cx > 0 && szColumns.cy > 0) {
        cx = szColumns.cx;
        cy = szColumns.cy;
      }
    }
  }

  if (!bBesideControl) x = pt.x;
  // An exact comparison: with the upward flag set as well, the next branch applies. Here the right
  // edges line up.
  if (flags == (xtpPopupLeft | xtpPopupFlip) && rcExclude.Width() > 0) {
    x = rcExclude.right - cx;
  } else if (flags & xtpPopupLeft) {
    if (rcExclude.Width() > 0)
      x = rcExclude.left - cx;
    else
      x -= cx;
  }
  if (x + cx > rcWork.right) {
    if (rcExclude.Width() == 0 && x > rcWork.right)
      x -= cx;
    else if (rcExclude.Width() == 0)
      x = rcWork.right - cx;
    else {
      // A flipping popup stays flush with the right edge, while another one changes to the left
      // side of its control, and the flag records that.
      x = ((flags & xtpPopupFlip) ? rcWork.right : rcExclude.left) - cx;
      flags |= xtpPopupLeft;
    }
    // A popup wider than the work area keeps its left edge visible.
    x = std::max(x, static_cast<int>(rcWork.left));
  } else if (x < rcWork.left) {
    if (rcExclude.Width() > 0) {
      x = (flags & xtpPopupFlip) ? rcWork.left : rcExclude.right;
      flags &= ~DWORD(xtpPopupLeft);
    } else if (flags & xtpPopupLeft) {
      x = rcWork.left;
      flags &= ~DWORD(xtpPopupLeft);
    }
  }

  m_bScrolling = FALSE;
  // A popup laid out as a toolbar has another bar type and does not scroll.
  if (bScroll && m_barType == xtpBarTypePopup && m_barPosition == xtpBarPopup) {
    m_bScrolling = TRUE;
    m_nScrollFirst = 0;
    UpdateScrollLayout(CSize(cx, cy));
  }
  return CRect(x, y, x + cx, y + cy);
}
