/*
 * Draws and runs the scroll bar of a scroll viewer. Values come in through SetScrollInfo,
 * arranging turns them into pixel edges in m_spi, and painting, hit testing and the mapping from
 * pixel to position read those edges, so they need an arrange first. A press enters StartTracking,
 * which runs a message loop of its own while the bar holds the capture and passes timer and mouse
 * messages to RepeatStep, ContinueTracking or MoveThumb. These report to the viewer, found as the
 * logical parent, through OnScroll and SetOffset.
 */
#include "xtp/markup/XTPMarkupScrollBar.h"

#include <algorithm>

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDeviceContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupEventArgs.h"
#include "xtp/markup/XTPMarkupScrollViewer.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupScrollBar, CXTPMarkupControl)
IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupScrollBarGripper, CXTPMarkupUIElement)

void CXTPMarkupScrollBar::RegisterMarkupClass() {}
void CXTPMarkupScrollBarGripper::RegisterMarkupClass() {}

// Exists from the press to the end of the loop in StartTracking; a non-null m_pTracking is what
// marks the bar as being tracked.
struct CXTPMarkupScrollBar::TRACKINGINFO {
  BOOL bInside = FALSE;
  CRect rcPart;  // the part's rectangle, or the drag rectangle of the thumb
  int nCommand = -1;
  UINT_PTR nTimer = 0;
  // Added to the pointer's place along the bar to get the thumb's start: with the thumb at 50 and
  // a press at 60 it is -10, so a pointer at 75 puts the thumb at 65.
  int nDragOffset = 0;
  int nLastPixel = 0;
  int nPosReached = 0;
  HWND hWnd = nullptr;
  BOOL bThumbTracking = FALSE;
  CPoint ptLast;  // the pointer as the loop last saw it, bar coordinates
};

CXTPMarkupScrollBar::CXTPMarkupScrollBar() = default;

CXTPMarkupScrollBar::~CXTPMarkupScrollBar() { delete m_pTracking; }

CXTPMarkupScrollViewer* CXTPMarkupScrollBar::GetViewer() const {
  return MarkupDynamicCast<CXTPMarkupScrollViewer>(GetLogicalParent());
}

CSize CXTPMarkupScrollBar::MeasureOverride(CXTPMarkupDrawingContext*, CSize) {
  return m_bVertical ? CSize(::GetSystemMetrics(SM_CXVSCROLL), 0) : CSize(0, ::GetSystemMetrics(SM_CYHSCROLL));
}

CSize CXTPMarkupScrollBar::ArrangeOverride(CSize szFinal) {
  CalcScrollBarInfo(CRect(0, 0, szFinal.cx, szFinal.cy));
  return szFinal;
}

void CXTPMarkupScrollBar::SetScrollInfo(const SCROLLINFO_VALUES& info) {
  if (info.nMax == m_si.nMax && info.nPage == m_si.nPage && info.nPos == m_si.nPos) return;
  m_si = info;
  // The edges are worked out in ArrangeOverride, so new values must mark the arrangement as stale
  // or the thumb would stay where it was.
  m_bArrangeDirty = TRUE;
}

// Turns range, page and position into edges along the bar, in the same way for both orientations.
// Example with a bar of 0 to 200, arrows of 17, range 0 to 99, page 20 and position 20: the arrows
// end at 17 and start at 183, the thumb is 166 * 20 / 100 = 33 long, has 133 pixels of travel and
// starts at 17 + 20 * 133 / 80 = 50.
void CXTPMarkupScrollBar::CalcScrollBarInfo(CRect rc) {
  POSITIONINFO& g = m_spi;
  g.bVertical = m_bVertical;
  g.rcBound = rc;
  g.nMin = m_si.nMin;
  g.nMax = m_si.nMax;
  g.nPage = m_si.nPage;
  g.nPos = m_si.nPos;
  g.nPopupPos = 0;
  g.bSizeBox = FALSE;
  if (m_bVertical) {
    g.nTrackStart = rc.top, g.nTrackEnd = rc.bottom, g.nCrossStart = rc.left, g.nCrossEnd = rc.right;
  } else {
    g.nTrackStart = rc.left, g.nTrackEnd = rc.right, g.nCrossStart = rc.top, g.nCrossEnd = rc.bottom;
  }
  int nArrowSize = ::GetSystemMetrics(m_bVertical ? SM_CYVSCROLL : SM_CXHSCROLL);
  int nArrow = std::min((g.nTrackEnd - g.nTrackStart) / 2, nArrowSize);
  g.nArrowEnd = g.nTrackStart + nArrow;
  g.nArrowStart = g.nTrackEnd - nArrow;
  int nRange = g.nMax - g.nMin + 1;
  g.nThumbLength = nArrowSize;
  // A page of 0 leaves the thumb as long as an arrow; otherwise it shrinks with the page, but not
  // below 16 pixels or half an arrow, whichever is more.
  if (g.nPage != 0 && nRange != 0)
    g.nThumbLength = std::max(std::max(nArrowSize / 2, 16), ::MulDiv(g.nArrowStart - g.nArrowEnd, g.nPage, nRange));
  g.nTrackOrigin = g.nTrackStart + nArrow;
  g.nTrackLength = g.nTrackEnd - g.nThumbLength - g.nTrackOrigin - nArrow;
  int nPage = g.nPage ? g.nPage : 1;
  // The page covers the whole range: the divisor below would be 0, for which MulDiv returns -1.
  if (nRange == nPage)
    g.nThumbStart = g.nTrackOrigin;
  else
    g.nThumbStart = ::MulDiv(g.nPos - g.nMin, g.nTrackLength, nRange - nPage) + g.nTrackOrigin;
  g.nThumbEnd = g.nThumbStart + g.nThumbLength;
}

// Goes from the first arrow onwards, so a comparison relies on the earlier ones having failed.
// Ends are exclusive: with the thumb at 50 to 83, 50 hits the thumb and 83 the page area after it.
int CXTPMarkupScrollBar::HitTest(CPoint point) const {
  const POSITIONINFO& g = m_spi;
  if (!CanScroll() || !g.rcBound.PtInRect(point)) return htNone;
  int c = Along(point);
  if (c < g.nArrowEnd) return htArrowFirst;
  if (g.nPopupPos > 0 && c > g.nPopupPos) return htPopup;
  if (c >= g.nArrowStart) return htArrowSecond;
  if (c < g.nThumbStart) return htPageFirst;
  if (c < g.nThumbEnd) return htThumb;
  return htPageSecond;
}

// The inverse of the thumb placement in CalcScrollBarInfo. With the numbers there, pixel 50 gives
// 80 * 33 / 133, rounded to 20, and pixels from 150 on give the last position, 99 - 20 + 1 = 80.
int CXTPMarkupScrollBar::PositionForPixel(int nPixel) const {
  const POSITIONINFO& g = m_spi;
  if (nPixel < g.nTrackOrigin) return g.nMin;
  if (nPixel >= g.nTrackOrigin + g.nTrackLength) return g.nPage ? g.nMax - g.nPage + 1 : g.nMax;
  if (g.nTrackLength == 0) return g.nMin - 1;
  return g.nMin + ::MulDiv(g.nMax - g.nMin - (g.nPage ? g.nPage - 1 : 0), nPixel - g.nTrackOrigin, g.nTrackLength);
}

CPoint CXTPMarkupScrollBar::FromHostClient(CPoint point) const {
  CXTPMarkupContext* pContext = GetMarkupContext();
  if (!pContext) return point;
  CRect rc = pContext->GetClientBoundingRect(const_cast<CXTPMarkupScrollBar*>(this));
  return point - rc.TopLeft();
}

void CXTPMarkupScrollBar::Repaint() { InvalidateVisual(); }

void CXTPMarkupScrollBar::SendCommand(int nCommand, int nTrackPos) {
  if (CXTPMarkupScrollViewer* pViewer = GetViewer()) pViewer->OnScroll(m_bVertical, nCommand, nTrackPos);
}

void CXTPMarkupScrollBar::OnMouseMove(CXTPMarkupMouseEventArgs* pArgs) {
  int nHot = HitTest(pArgs->GetPosition(this));
  if (nHot != m_spi.nHot) {
    m_spi.nHot = nHot;
    Repaint();
  }
  pArgs->SetHandled();
}

void CXTPMarkupScrollBar::OnMouseLeave(CXTPMarkupMouseEventArgs*) {
  if (m_spi.nHot != htNone) {
    m_spi.nHot = htNone;
    Repaint();
  }
  SetValue(m_pIsMouseOverProperty, nullptr);
}

void CXTPMarkupScrollBar::OnMouseLeftButtonDown(CXTPMarkupMouseButtonEventArgs* pArgs) {
  // Marked as handled first, as StartTracking does not return until its loop is over.
  pArgs->SetHandled();
  if (!CanScroll()) return;
  StartTracking(pArgs->GetWindow(), pArgs->GetPosition(this), ::GetKeyState(VK_SHIFT) < 0);
}

// Once paging has brought the thumb to the pointer, the pointer falls outside the part and
// RepeatStep sends no more commands.
void CXTPMarkupScrollBar::UpdatePartRect() {
  const POSITIONINFO& g = m_spi;
  TRACKINGINFO& t = *m_pTracking;
  // A page area's far edge follows the thumb as it moves.
  if (t.nCommand == SB_PAGEUP) (m_bVertical ? t.rcPart.bottom : t.rcPart.right) = g.nThumbStart;
  if (t.nCommand == SB_PAGEDOWN) (m_bVertical ? t.rcPart.top : t.rcPart.left) = g.nThumbEnd;
}

void CXTPMarkupScrollBar::StartTracking(HWND hWnd, CPoint point, BOOL bDirect) {
  // Tracking does not nest: a call made from a message dispatched in the loop below leaves the
  // running one alone.
  if (m_pTracking) return;
  CXTPMarkupContext* pContext = GetMarkupContext();
  POSITIONINFO& g = m_spi;
  m_pTracking = new TRACKINGINFO();
  TRACKINGINFO& t = *m_pTracking;
  t.hWnd = hWnd ? hWnd : (pContext ? pContext->m_hContextWnd : nullptr);
  t.ptLast = point;
  int c = Along(point);
  // Rectangles along the bar: (start, end) mapped to the orientation.
  auto alongRect = [&](int nFrom, int nTo) {
    return m_bVertical ? CRect(g.nCrossStart, nFrom, g.nCrossEnd, nTo) : CRect(nFrom, g.nCrossStart, nTo, g.nCrossEnd);
  };
  int nPart = HitTest(point);
  switch (nPart) {
    case htArrowFirst:
      t.nCommand = SB_LINEUP;
      t.rcPart = alongRect(g.nTrackStart, g.nArrowEnd);
      break;
    case htArrowSecond:
      t.nCommand = SB_LINEDOWN;
      t.rcPart = alongRect(g.nArrowStart, g.nTrackEnd);
      break;
    case htPageFirst:
      t.nCommand = SB_PAGEUP;
      t.rcPart = alongRect(g.nArrowEnd, g.nThumbStart);
      break;
    case htPageSecond:
      t.nCommand = SB_PAGEDOWN;
      t.rcPart = alongRect(g.nThumbEnd, g.nArrowStart);
      break;
    case htThumb:
      break;
    default:
      delete m_pTracking;
      m_pTracking = nullptr;
      return;
  }
  g.nHot = nPart;
  BOOL bThumb = nPart == htThumb || (bDirect && (nPart == htPageFirst || nPart == htPageSecond));
  if (bThumb) {
    if (g.nArrowStart - g.nArrowEnd <= g.nThumbLength) {
      delete m_pTracking;
      m_pTracking = nullptr;
      return;
    }
    t.nCommand = SB_THUMBPOSITION;
    int nThickness = g.nCrossEnd - g.nCrossStart;
    int nThumbSize = ::GetSystemMetrics(m_bVertical ? SM_CYVTHUMB : SM_CXHTHUMB);
    t.rcPart = g.rcBound;
    if (m_bVertical)
      t.rcPart.InflateRect(8 * nThickness, 2 * nThumbSize);
    else
      t.rcPart.InflateRect(2 * nThumbSize, 8 * nThickness);
    g.nThumbStartTracking = g.nThumbStart;
    t.nLastPixel = g.nThumbStart;
    t.nPosReached = g.nPos;
    // A direct press centres the thumb on the pointer, with -16 for a length of 33; a press on the
    // thumb keeps the point where it was caught.
    t.nDragOffset = bDirect && nPart != htThumb ? -g.nThumbLength / 2 : g.nThumbStart - c;
    t.bThumbTracking = TRUE;
    SendCommand(SB_THUMBTRACK, g.nPos);
  }
  if (pContext) pContext->CaptureMouse(this);
  // Messages dispatched below may lay the viewer out again and release
  // this bar: it lives until the loop is over.
  AddRef();

  if (!bThumb) {
    t.bInside = t.rcPart.PtInRect(point);
    Repaint();
    if (t.bInside) {
      // The first repeat waits longer than the later ones: with a double-click time of 500 ms, 400
      // ms here and 50 ms from RepeatStep.
      t.nTimer = ::SetTimer(t.hWnd, kRepeatTimerId, ::GetDoubleClickTime() * 4 / 5, nullptr);
      SendCommand(t.nCommand, 0);
    }
  } else {
    MoveThumb(WM_MOUSEMOVE, MK_LBUTTON, point);
  }

  // The thread's messages go on while the bar holds the mouse.
  while (m_pTracking && pContext && pContext->GetCaptureElement() == this) {
    MSG msg;
    // WM_QUIT is meant for the outer loop too, so it is posted again before this one stops.
    if (!::GetMessageW(&msg, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (!::IsWindow(m_pTracking->hWnd)) break;
    if (msg.message == WM_TIMER && msg.hwnd == m_pTracking->hWnd && msg.wParam == kRepeatTimerId) {
      RepeatStep();
      continue;
    }
    // The wheel is left to normal dispatch; its coordinates are relative to the screen, not to the
    // window.
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST && msg.message != WM_MOUSEWHEEL) {
      // Sign-extended, because a captured pointer left of or above the window has negative
      // coordinates.
      CPoint pt = FromHostClient(CPoint(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))));
      m_pTracking->ptLast = pt;
      if (m_pTracking->bThumbTracking)
        MoveThumb(msg.message, msg.wParam, pt);
      else
        ContinueTracking(msg.message, pt);
      continue;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  // Stopped by a quit or a lost window: the capture record goes too.
  if (pContext && pContext->GetCaptureElement() == this) pContext->ClearCaptureElement();
  // EndTracking ends the loop but leaves the record to be freed here, as it and its callers hold
  // references into it.
  if (m_pTracking) {
    HWND hWndTracking = m_pTracking->hWnd;
    if (m_pTracking->nTimer) ::KillTimer(hWndTracking, kRepeatTimerId);
    CPoint ptLast = m_pTracking->ptLast;
    delete m_pTracking;
    m_pTracking = nullptr;
    if (::IsWindow(hWndTracking)) {
      // The loop kept mouse moves from OnMouseMove, so the hot part is worked out afresh from the
      // last point.
      m_spi.nHot = HitTest(ptLast);
      Repaint();
    }
  }
  // May destroy the bar, so no member can be touched after it.
  Release();
}

void CXTPMarkupScrollBar::RepeatStep() {
  TRACKINGINFO& t = *m_pTracking;
  UpdatePartRect();
  BOOL bInside = t.rcPart.PtInRect(t.ptLast);
  if (bInside != t.bInside) {
    t.bInside = bInside;
    Repaint();
  }
  if (!bInside) return;
  t.nTimer = ::SetTimer(t.hWnd, kRepeatTimerId, ::GetDoubleClickTime() / 10, nullptr);
  SendCommand(t.nCommand, 0);
}

void CXTPMarkupScrollBar::ContinueTracking(UINT message, CPoint point) {
  TRACKINGINFO& t = *m_pTracking;
  if (message == WM_LBUTTONUP) {
    EndTracking();
    return;
  }
  UpdatePartRect();
  BOOL bInside = t.rcPart.PtInRect(point);
  UINT nDelay = ::GetDoubleClickTime() / 10;
  // A new press during tracking starts over: bInside is cleared so that the test below sees an
  // entry, and the long first delay applies again.
  if (message == WM_LBUTTONDOWN) {
    if (t.nTimer) ::KillTimer(t.hWnd, kRepeatTimerId);
    t.nTimer = 0;
    t.bInside = FALSE;
    nDelay = ::GetDoubleClickTime() * 4 / 5;
  } else if (message != WM_MOUSEMOVE) {
    return;
  }
  if (bInside == t.bInside) return;
  t.bInside = bInside;
  Repaint();
  if (bInside) {
    t.nTimer = ::SetTimer(t.hWnd, kRepeatTimerId, nDelay, nullptr);
    SendCommand(t.nCommand, 0);
  } else if (t.nTimer) {
    ::KillTimer(t.hWnd, kRepeatTimerId);
    t.nTimer = 0;
  }
}

void CXTPMarkupScrollBar::MoveThumb(UINT message, WPARAM wParam, CPoint point) {
  TRACKINGINFO& t = *m_pTracking;
  POSITIONINFO& g = m_spi;
  // The button state rides on the message: posted input keeps it too.
  if (message == WM_LBUTTONUP || (message == WM_MOUSEMOVE && !(wParam & MK_LBUTTON))) {
    EndTracking();
    return;
  }
  // Clamped to the thumb's travel; outside the drag rectangle the thumb goes back to where the
  // drag began.
  int nPixel = t.rcPart.PtInRect(point)
                   ? std::min(std::max(Along(point) + t.nDragOffset, g.nTrackOrigin), g.nTrackOrigin + g.nTrackLength)
                   : g.nThumbStartTracking;
  if (nPixel == t.nLastPixel) return;
  t.nLastPixel = nPixel;
  int nPos = PositionForPixel(nPixel);
  if (nPos != t.nPosReached) {
    t.nPosReached = nPos;
    if (CXTPMarkupScrollViewer* pViewer = GetViewer()) pViewer->SetOffset(m_bVertical, nPos);
  }
  // Written after the viewer's call, so the thumb stays at the pointer's pixel instead of the one
  // the rounded position would give.
  g.nThumbStart = nPixel;
  g.nThumbEnd = nPixel + g.nThumbLength;
  Repaint();
}

void CXTPMarkupScrollBar::EndTracking() {
  TRACKINGINFO& t = *m_pTracking;
  t.nCommand = -1;
  // Clearing the capture element is what ends the loop in StartTracking; the record lives until
  // then, so its fields can still be read below.
  if (CXTPMarkupContext* pContext = GetMarkupContext()) pContext->ClearCaptureElement();
  ::ReleaseCapture();
  if (t.bThumbTracking) {
    SendCommand(SB_THUMBPOSITION, t.nPosReached);
    Repaint();
    SendCommand(SB_ENDSCROLL, 0);
  } else {
    if (t.nTimer) ::KillTimer(t.hWnd, kRepeatTimerId);
    t.nTimer = 0;
    SendCommand(SB_ENDSCROLL, 0);
  }
}

void CXTPMarkupScrollBar::OnRender(CXTPMarkupDrawingContext* pDC) {
  const POSITIONINFO& g = m_spi;
  if (g.nCrossEnd - g.nCrossStart <= 0) return;
  BOOL bEnabled = CanScroll();
  int nPressed = htNone, nHot = g.nHot;
  if (m_pTracking) {
    // A pressed arrow or page area looks released while the pointer is off it; a drag stays
    // pressed throughout.
    if (m_pTracking->bThumbTracking || m_pTracking->bInside) nPressed = g.nHot;
    nHot = htNone;
  }
  auto alongRect = [&](int nFrom, int nTo) {
    return m_bVertical ? CRect(g.nCrossStart, nFrom, g.nCrossEnd, nTo) : CRect(nFrom, g.nCrossStart, nTo, g.nCrossEnd);
  };
  CRect rcArrowFirst = alongRect(g.nTrackStart, g.nArrowEnd);
  CRect rcArrowSecond = alongRect(g.nArrowStart, g.nTrackEnd);
  CRect rcPageFirst = alongRect(g.nArrowEnd, g.nThumbStart);
  CRect rcThumb = alongRect(g.nThumbStart, g.nThumbEnd);
  CRect rcPageSecond = alongRect(g.nThumbEnd, g.nArrowStart);
  // With no thumb to show, the space between the arrows is painted as one page area.
  if (!bEnabled || g.nThumbEnd > g.nArrowStart) {
    rcThumb.SetRectEmpty();
    rcPageFirst.SetRectEmpty();
    rcPageSecond = alongRect(g.nArrowEnd, g.nArrowStart);
  }
  // 1 normal, 2 hot, 3 pressed, 4 disabled.
  auto state = [&](int nPart) { return !bEnabled ? 4 : nPressed == nPart ? 3 : nHot == nPart ? 2 : 1; };

  CXTPMarkupDeviceContext* pDevice = pDC->GetDeviceContext();
  HDC hDC = pDevice->GetHDC();
  CXTPWinThemeWrapper theme;
  theme.OpenThemeData(nullptr, L"SCROLLBAR");
  if (theme.IsAppThemed()) {
    // The four states of an arrow come in blocks by direction: a pressed second arrow of a
    // vertical bar is 4 + 3 = 7, a hot first one of a horizontal bar 8 + 2 = 10.
    int nFirstBase = m_bVertical ? 0 : 8, nSecondBase = m_bVertical ? 4 : 12;
    theme.DrawThemeBackground(hDC, 1, nFirstBase + state(htArrowFirst), &rcArrowFirst, nullptr);
    theme.DrawThemeBackground(hDC, 1, nSecondBase + state(htArrowSecond), &rcArrowSecond, nullptr);
    if (!rcPageFirst.IsRectEmpty())
      theme.DrawThemeBackground(hDC, m_bVertical ? 6 : 4, state(htPageFirst), &rcPageFirst, nullptr);
    if (!rcPageSecond.IsRectEmpty())
      theme.DrawThemeBackground(hDC, m_bVertical ? 7 : 5, state(htPageSecond), &rcPageSecond, nullptr);
    if (!rcThumb.IsRectEmpty()) {
      theme.DrawThemeBackground(hDC, m_bVertical ? 3 : 2, state(htThumb), &rcThumb, nullptr);
      if (g.nThumbLength > 13) theme.DrawThemeBackground(hDC, m_bVertical ? 9 : 8, state(htThumb), &rcThumb, nullptr);
    }
  } else {
    UINT nDisabled = bEnabled ? 0 : DFCS_INACTIVE;
    ::DrawFrameControl(hDC, &rcArrowFirst, DFC_SCROLL,
                       (m_bVertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | nDisabled |
                           (nPressed == htArrowFirst ? DFCS_PUSHED : 0));
    ::DrawFrameControl(hDC, &rcArrowSecond, DFC_SCROLL,
                       (m_bVertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | nDisabled |
                           (nPressed == htArrowSecond ? DFCS_PUSHED : 0));
    // The track brush as the desktop window gives it to scroll bars.
    ::SetBkColor(hDC, ::GetSysColor(COLOR_SCROLLBAR));
    ::SetTextColor(hDC, ::GetSysColor(COLOR_BTNFACE));
    HWND hDesktop = ::GetDesktopWindow();
    // Another process's window: a hung one must not stop the painting.
    DWORD_PTR nBrush = 0;
    if (!::SendMessageTimeoutW(hDesktop, WM_CTLCOLORSCROLLBAR, reinterpret_cast<WPARAM>(hDC),
                               reinterpret_cast<LPARAM>(hDesktop), SMTO_ABORTIFHUNG, 200, &nBrush))
      nBrush = 0;
    HBRUSH hTrack = nBrush ? reinterpret_cast<HBRUSH>(nBrush) : ::GetSysColorBrush(COLOR_SCROLLBAR);
    for (const CRect* pPage : {&rcPageFirst, &rcPageSecond}) {
      if (pPage->IsRectEmpty()) continue;
      ::FillRect(hDC, pPage, hTrack);
      if ((pPage == &rcPageFirst && nPressed == htPageFirst) || (pPage == &rcPageSecond && nPressed == htPageSecond))
        ::InvertRect(hDC, pPage);
    }
    if (!rcThumb.IsRectEmpty()) {
      // A copy, as BF_ADJUST makes DrawEdge shrink the rectangle it is given.
      CRect rc = rcThumb;
      ::SetBkColor(hDC, ::GetSysColor(COLOR_BTNFACE));
      ::ExtTextOutW(hDC, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
      ::DrawEdge(hDC, &rc, EDGE_RAISED, BF_RECT | BF_ADJUST);
    }
  }
  pDevice->ReleaseHDC(hDC);
}

void CXTPMarkupScrollBarGripper::OnRender(CXTPMarkupDrawingContext* pDC) {
  // The colour is asked for at each paint, so a changed system colour shows at the next one.
  pDC->FillSolidRect(m_rcFinalRect, ::GetSysColor(COLOR_BTNFACE));
}
