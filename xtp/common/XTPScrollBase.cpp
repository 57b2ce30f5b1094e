#include "xtp/common/XTPScrollBase.h"

#include "xtp/common/XTPScrollBarPaintManager.h"
#include "mfc/win/Wnd.h"

CXTPScrollBase::CXTPScrollBase()
    : m_pSBTrack(nullptr), m_nScrollBarStyle(0), m_nLastRepeatDelay(0), m_bAnimating(FALSE) {
  ZeroMemory(&m_spi, sizeof(m_spi));
}

CXTPScrollBase::~CXTPScrollBase() {}

void CXTPScrollBase::CalcScrollBarLayout(const RECT& rc, SCROLLBAR_GEOMETRY* pGeometry,
                                         const SCROLLINFO* pInfo) const {
  SCROLLBAR_GEOMETRY& g = *pGeometry;
  const CXTPScrollBarPaintManager* pm = GetScrollBarPaintManager();
  g.rcBar = rc;
  g.trackLimit = 0;
  int metric = 0;
  if (pm) metric = g.bVertical ? pm->m_cyVScroll : pm->m_cxHScroll;

  if (g.bVertical) {
    g.startPx = rc.top;
    g.endPx = rc.bottom;
    g.crossStartPx = rc.left;
    g.crossEndPx = rc.right;
  } else {
    g.startPx = rc.left;
    g.endPx = rc.right;
    g.crossStartPx = rc.top;
    g.crossEndPx = rc.bottom;
  }
  g.nMin = pInfo->nMin;
  g.nMax = pInfo->nMax;
  g.nPage = static_cast<int>(pInfo->nPage);
  g.nPos = pInfo->nPos < g.nMin ? g.nMin : (pInfo->nPos > g.nMax ? g.nMax : pInfo->nPos);

  const int range = g.nMax - g.nMin + 1;
  int arrow = (g.endPx - g.startPx) / 2;
  if (metric < arrow) arrow = metric;
  g.arrow1End = g.startPx + arrow;
  g.arrow2Start = g.endPx - arrow;

  g.thumbSize = metric;
  if (g.nPage != 0 && range != 0) {
    const int proportional = MulDiv(g.arrow2Start - g.arrow1End, g.nPage, range);
    g.thumbSize = proportional > metric / 2 ? proportional : metric / 2;
  }
  if (pm && pm->m_nThumbSize > 0) g.thumbSize = pm->m_nThumbSize;

  g.trackStart = g.startPx + arrow;
  g.trackSpan = g.endPx - g.thumbSize - g.trackStart - arrow;

  const int span = range - (g.nPage ? g.nPage : 1);
  // MulDiv answers -1 for a zero divisor; a bar with no room to move shows
  // its thumb one pixel before the track.
  if (span == 0)
    g.thumbStart = g.trackStart - 1;
  else
    g.thumbStart = g.trackStart + MulDiv(g.nPos - g.nMin, g.trackSpan, span);
  g.thumbEnd = g.thumbStart + g.thumbSize;
}

void CXTPScrollBase::UpdateScrollBarLayout() {
  RECT rc;
  GetScrollBarRect(&rc);
  SCROLLINFO si;
  ZeroMemory(&si, sizeof(si));
  si.cbSize = sizeof(si);
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  GetScrollInfo(&si);
  CalcScrollBarLayout(rc, &m_spi, &si);
}

int CXTPScrollBase::HitTestScrollBar(POINT pt) const {
  const SCROLLBAR_GEOMETRY& g = m_spi;
  if (g.bSizeBox || !PtInRect(&g.rcBar, pt)) return XTP_HTNONE;
  // A disabled bar has nothing to press.
  if (g.nMax - g.nPage - g.nMin + 1 <= 0 || !IsScrollBarEnabled()) return XTP_HTNONE;
  const int a = g.bVertical ? pt.y : pt.x;
  if (a < g.arrow1End) return XTP_HTSCROLLUP;
  if (g.trackLimit > 0 && a > g.trackLimit) return XTP_HTSCROLLPOPUP;
  if (a >= g.arrow2Start) return XTP_HTSCROLLDOWN;
  if (a < g.thumbStart) return XTP_HTSCROLLUPPAGE;
  if (a < g.thumbEnd) return XTP_HTSCROLLTHUMB;
  return XTP_HTSCROLLDOWNPAGE;
}

int CXTPScrollBase::PosFromThumbStart(const SCROLLBAR_GEOMETRY& g, int px) {
  if (px < g.trackStart) return g.nMin;
  if (px >= g.trackStart + g.trackSpan) return g.nPage ? g.nMax - (g.nPage - 1) : g.nMax;
  if (g.trackSpan == 0) return g.nMin - 1;
  return g.nMin + MulDiv(g.nMax - g.nMin - (g.nPage ? g.nPage - 1 : 0), px - g.trackStart,
                         g.trackSpan);
}

namespace {

// Builds a rectangle from along and across coordinates.
RECT ScrollPartRect(BOOL bVertical, int a0, int a1, int c0, int c1) {
  RECT rc;
  if (bVertical)
    SetRect(&rc, c0, a0, c1, a1);
  else
    SetRect(&rc, a0, c0, a1, c1);
  return rc;
}

}  // namespace

void CXTPScrollBase::CalcScrollBarParts(SCROLLBAR_PARTS* pParts) const {
  const SCROLLBAR_GEOMETRY& g = m_spi;
  const BOOL v = g.bVertical;
  pParts->bEnabled = (g.nMax - g.nPage - g.nMin + 1 > 0) && IsScrollBarEnabled();
  pParts->rcBar = g.rcBar;
  int thumbStart = g.thumbStart;
  int thumbEnd = g.thumbEnd;
  // No thumb and no first page: the page after spans the whole track.
  if (!pParts->bEnabled || g.thumbEnd > g.arrow2Start) thumbStart = thumbEnd = g.arrow1End;
  const int c0 = g.crossStartPx, c1 = g.crossEndPx;
  pParts->rcArrow1 = ScrollPartRect(v, g.startPx, g.arrow1End, c0, c1);
  pParts->rcArrow2 = ScrollPartRect(v, g.arrow2Start, g.endPx, c0, c1);
  pParts->rcTrack = ScrollPartRect(v, g.arrow1End, g.arrow2Start, c0, c1);
  pParts->rcPage1 = ScrollPartRect(v, g.arrow1End, thumbStart, c0, c1);
  pParts->rcThumb = ScrollPartRect(v, thumbStart, thumbEnd, c0, c1);
  pParts->rcPage2 = ScrollPartRect(v, thumbEnd, g.arrow2Start, c0, c1);
}

namespace {

const UINT_PTR kRepeatTimer = 23345;
const UINT_PTR kAnimationTimer = 23346;

int Along(const SCROLLBAR_GEOMETRY& g, POINT pt) { return g.bVertical ? pt.y : pt.x; }

// Sets the along extent of a rectangle.
void SetAlong(BOOL bVertical, RECT* rc, int a0, int a1) {
  if (bVertical) {
    rc->top = a0;
    rc->bottom = a1;
  } else {
    rc->left = a0;
    rc->right = a1;
  }
}

}  // namespace

void CXTPScrollBase::StartRepeat(UINT nDelay) {
  m_nLastRepeatDelay = static_cast<int>(nDelay);
  m_pSBTrack->nTimer = ::SetTimer(m_pSBTrack->hwndTrack, kRepeatTimer, nDelay, nullptr);
}

void CXTPScrollBase::CutPageToThumb() {
  SCROLLBAR_TRACKING* t = m_pSBTrack;
  const SCROLLBAR_GEOMETRY& g = *t->pGeometry;
  // The thumb moves towards the cursor; the press stops where it arrives.
  if (g.hotPart == XTP_HTSCROLLUPPAGE)
    SetAlong(g.bVertical, &t->rcTrack, g.arrow1End, g.thumbStart);
  else if (g.hotPart == XTP_HTSCROLLDOWNPAGE)
    SetAlong(g.bVertical, &t->rcTrack, g.thumbEnd, g.arrow2Start);
}

void CXTPScrollBase::EndTracking() {
  SCROLLBAR_TRACKING* t = m_pSBTrack;
  const int nCommand = t->nCommand;
  t->nCommand = 0;
  ::ReleaseCapture();
  if (nCommand == 0) return;
  if (t->bThumb) {
    DoScroll(SB_THUMBPOSITION, t->lastPos);
    RedrawScrollBar();
  } else if (t->nTimer) {
    ::KillTimer(t->hwndTrack, kRepeatTimer);
    t->nTimer = 0;
  }
  DoScroll(SB_ENDSCROLL, 0);
}

void CXTPScrollBase::TrackArrowPage(POINT pt, UINT message) {
  SCROLLBAR_TRACKING* t = m_pSBTrack;
  if (message < WM_MOUSEFIRST || message > 0x2FF) return;
  CutPageToThumb();
  const BOOL bInside = ::PtInRect(&t->rcTrack, pt);
  const BOOL bCameIn = bInside && !t->bInside;
  if (bInside != t->bInside) {
    t->bInside = bInside;
    RedrawScrollBar();
  }
  if (message == WM_LBUTTONUP) {
    EndTracking();
    return;
  }
  if (bCameIn && (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN)) {
    DoScroll(t->nCommand, 0);
    if (!m_pSBTrack || t->nCommand == 0) return;
    const UINT nClick = ::GetDoubleClickTime();
    StartRepeat(message == WM_MOUSEMOVE ? nClick / 10 : nClick * 4 / 5);
  }
}

void CXTPScrollBase::TrackRepeat() {
  SCROLLBAR_TRACKING* t = m_pSBTrack;
  POINT pt;
  ::GetCursorPos(&pt);
  ::ScreenToClient(t->hwndTrack, &pt);
  CutPageToThumb();
  const BOOL bInside = ::PtInRect(&t->rcTrack, pt);
  if (bInside != t->bInside) {
    t->bInside = bInside;
    RedrawScrollBar();
  }
  if (!bInside) {
    // Coming back inside restarts the repetition from the mouse move.
    if (t->nTimer) ::KillTimer(t->hwndTrack, kRepeatTimer);
    t->nTimer = 0;
    return;
  }
  DoScroll(t->nCommand, 0);
  if (m_pSBTrack && t->nCommand != 0) StartRepeat(::GetDoubleClickTime() / 10);
}

void CXTPScrollBase::MoveThumb(int px) {
  SCROLLBAR_TRACKING* t = m_pSBTrack;
  SCROLLBAR_GEOMETRY& g = *t->pGeometry;
  if (px == t->lastPx) return;
  t->newPos = PosFromThumbStart(g, px);
  if (t->newPos != t->lastPos) {
    DoScroll(SB_THUMBTRACK, t->newPos);
    t->lastPos = t->newPos;
  }
  g.thumbStart = px;
  g.thumbEnd = px + g.thumbSize;
  t->lastPx = px;
  RedrawScrollBar();
}

void CXTPScrollBase::TrackThumb(POINT pt, UINT message, WPARAM wParam, BOOL bFirst) {
  SCROLLBAR_TRACKING* t = m_pSBTrack;
  const SCROLLBAR_GEOMETRY& g = *t->pGeometry;
  if (!bFirst && (message < WM_MOUSEFIRST || message > 0x2FF)) return;
  const CXTPScrollBarPaintManager* pm = GetScrollBarPaintManager();
  int px = g.dragStartPx;
  // A fixed-size thumb never snaps back.
  if (::PtInRect(&t->rcTrack, pt) || (pm && pm->m_nThumbSize > 0)) {
    px = Along(g, pt) + t->thumbOffset;
    if (px < g.trackStart) px = g.trackStart;
    if (px > g.trackStart + g.trackSpan) px = g.trackStart + g.trackSpan;
  }
  MoveThumb(px);
  if (bFirst || !m_pSBTrack) return;
  // The key state of the message, not of the device: queued input counts.
  if (message == WM_LBUTTONUP || !(LOWORD(wParam) & MK_LBUTTON)) EndTracking();
}

void CXTPScrollBase::TrackScrollBar(CWnd* pWnd, SCROLLBAR_GEOMETRY* pGeometry, BOOL bJump,
                                    POINT pt) {
  const HWND hwnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
  if (!hwnd || !pGeometry || m_pSBTrack) return;
  SCROLLBAR_GEOMETRY& g = *pGeometry;
  SCROLLBAR_TRACKING* t = new SCROLLBAR_TRACKING;
  ZeroMemory(t, sizeof(*t));
  t->nCommand = -1;
  t->hwndTrack = hwnd;
  t->pGeometry = pGeometry;
  m_pSBTrack = t;

  const int a = Along(g, pt);
  const int c0 = g.crossStartPx, c1 = g.crossEndPx;
  int a0 = 0, a1 = 0;
  if (a < g.arrow1End) {
    g.hotPart = XTP_HTSCROLLUP;
    t->nCommand = SB_LINEUP;
    a0 = g.startPx;
    a1 = g.arrow1End;
  } else if (a >= g.arrow2Start) {
    g.hotPart = XTP_HTSCROLLDOWN;
    t->nCommand = SB_LINEDOWN;
    a0 = g.arrow2Start;
    a1 = g.endPx;
  } else if (a < g.thumbStart) {
    g.hotPart = XTP_HTSCROLLUPPAGE;
    t->nCommand = SB_PAGEUP;
    a0 = g.arrow1End;
    a1 = g.thumbStart;
  } else if (a < g.thumbEnd) {
    g.hotPart = XTP_HTSCROLLTHUMB;
  } else {
    g.hotPart = XTP_HTSCROLLDOWNPAGE;
    t->nCommand = SB_PAGEDOWN;
    a0 = g.thumbEnd;
    a1 = g.arrow2Start;
  }
  if (bJump && (g.hotPart == XTP_HTSCROLLUPPAGE || g.hotPart == XTP_HTSCROLLDOWNPAGE))
    g.hotPart = XTP_HTSCROLLTHUMB;

  if (g.hotPart == XTP_HTSCROLLTHUMB) {
    if (g.arrow2Start - g.arrow1End <= g.thumbSize) {
      m_pSBTrack = nullptr;
      delete t;
      return;
    }
    t->nCommand = SB_THUMBPOSITION;
    const int grow = 2 * ::GetSystemMetrics(g.bVertical ? SM_CYVTHUMB : SM_CXHTHUMB);
    const int widen = 8 * (c1 - c0);
    t->rcTrack = g.rcBar;
    if (g.bVertical)
      ::InflateRect(&t->rcTrack, widen, grow);
    else
      ::InflateRect(&t->rcTrack, grow, widen);
    g.dragStartPx = t->lastPx = g.thumbStart;
    t->lastPos = t->newPos = g.nPos;
    t->thumbOffset = bJump ? -g.thumbSize / 2 : g.thumbStart - a;
    t->bThumb = TRUE;
    ::SetCapture(hwnd);
    DoScroll(SB_THUMBTRACK, t->newPos);
    if (m_pSBTrack) TrackThumb(pt, WM_MOUSEMOVE, MK_LBUTTON, TRUE);
  } else {
    ::SetCapture(hwnd);
    t->rcTrack = ScrollPartRect(g.bVertical, a0, a1, c0, c1);
    TrackArrowPage(pt, WM_LBUTTONDOWN);
  }

  MSG msg;
  while (::IsWindow(hwnd) && ::GetCapture() == hwnd && m_pSBTrack) {
    const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (got == -1) break;
    if (msg.message == WM_TIMER && msg.hwnd == hwnd && msg.wParam == kRepeatTimer) {
      if (!t->bThumb && t->nCommand > 0) TrackRepeat();
      continue;
    }
    if (msg.message == WM_TIMER && msg.hwnd == hwnd && msg.wParam == kAnimationTimer &&
        m_bAnimating) {
      OnAnimationTick();
      continue;
    }
    if (msg.message >= WM_MOUSEFIRST && msg.message <= 0x20E) {
      POINT cpt = msg.pt;
      ::ScreenToClient(hwnd, &cpt);
      if (t->nCommand == 0) continue;
      if (t->bThumb)
        TrackThumb(cpt, msg.message, msg.wParam, FALSE);
      else
        TrackArrowPage(cpt, msg.message);
      continue;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }

  if (t->nTimer && ::IsWindow(hwnd)) ::KillTimer(hwnd, kRepeatTimer);
  // A quit request leaves the loop with the mouse still captured.
  if (::GetCapture() == hwnd) ::ReleaseCapture();
  m_pSBTrack = nullptr;
  delete t;
  if (::IsWindow(hwnd)) {
    POINT cur;
    ::GetCursorPos(&cur);
    ::ScreenToClient(hwnd, &cur);
    m_spi.hotPart = HitTestScrollBar(cur);
    RedrawScrollBar();
  }
}
