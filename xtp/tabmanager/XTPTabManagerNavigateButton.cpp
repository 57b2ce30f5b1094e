/*
 * Places, tracks and draws the small buttons of a strip and of its tabs. AdjustWidth takes a
 * button's size off the available length, and Reposition cuts its rectangle from the end of one
 * that the buttons share. PerformClick holds the mouse in a modal loop, calling OnExecute(TRUE) on
 * repeat ticks and OnExecute(FALSE) once after a release over the button. Arrows act on the ticks,
 * the other buttons on the click. The hover state is a single pointer in the manager.
 */
#include "xtp/tabmanager/XTPTabManagerNavigateButton.h"

#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabManagerIds.h"
#include "xtp/tabmanager/XTPTabManagerLoop.h"
#include "xtp/tabmanager/XTPTabManagerNavigateButtonClasses.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

// How long the press loop waits for a message between repeat ticks.
const DWORD kNavigateButtonTickMs = 20;

}  // namespace

CXTPTabManagerNavigateButton::CXTPTabManagerNavigateButton(CXTPTabManager* pManager, UINT nID,
                                                           int dwFlags)
    : m_nID(nID), m_dwFlags(dwFlags), m_pManager(pManager) {}

CXTPTabManagerNavigateButton::~CXTPTabManagerNavigateButton() {
  // Keeps the manager from holding a pointer to a deleted button; the manager must therefore still
  // exist at this point.
  if (m_pManager && m_pManager->m_pHighlightedNavigateButton == this)
    m_pManager->m_pHighlightedNavigateButton = nullptr;
}

BOOL CXTPTabManagerNavigateButton::IsHighlighted() const {
  return m_pManager && m_pManager->m_pHighlightedNavigateButton == this;
}

void CXTPTabManagerNavigateButton::AdjustWidth(int& nWidth) {
  if (!m_pManager->IsNavigateButtonVisible(this)) return;
  CSize sz = GetSize();
  nWidth -= m_pManager->IsHorizontalPosition() ? sz.cx : sz.cy;
}

CSize CXTPTabManagerNavigateButton::GetSize() const {
  return m_pManager->GetPaintManager()->m_szNavigateButton;
}

void CXTPTabManagerNavigateButton::Reposition(CRect& rcNavigateButtons) {
  if (!m_pManager->IsNavigateButtonVisible(this)) {
    m_rcButton.SetRectEmpty();
    return;
  }
  CSize sz = GetSize();
  // A reference, so the caller's rectangle shrinks and the next button lands before this one: with
  // 14-pixel buttons and a right edge of 100, the first takes 86 to 100 and the next 72 to 86.
  CRect& hr = rcNavigateButtons;
  if (m_pManager->IsHorizontalPosition()) {
    int nMid = (hr.top + hr.bottom) / 2;
    // Subtracting the full height from the lower edge keeps odd sizes whole: height 15 around 10
    // gives 2 to 17.
    m_rcButton.SetRect(hr.right - sz.cx, nMid + sz.cy / 2 - sz.cy, hr.right, nMid + sz.cy / 2);
    hr.right -= sz.cx;
  } else {
    int nCentre = (hr.left + hr.right) / 2 - sz.cx / 2;
    m_rcButton.SetRect(nCentre, hr.bottom - sz.cy, nCentre + sz.cx, hr.bottom);
    hr.bottom -= sz.cy;
  }
}

void CXTPTabManagerNavigateButton::OnExecute(BOOL bTick) {
  if (!bTick) m_pManager->OnNavigateButtonClick(this);
}

void CXTPTabManagerNavigateButton::PerformClick(HWND hWnd, CPoint pt) {
  // A capture already held means another mouse action is running, so no second loop is started.
  if (::GetCapture() != nullptr || !m_bEnabled) return;
  ::SetCapture(hWnd);
  DWORD dwStart = ::GetTickCount();
  BOOL bClick = FALSE;
  for (;;) {
    // The unsigned difference stays right when the tick count wraps. m_bEnabled is read on every
    // pass, because a tick's scroll can disable an arrow, which ends the repeat while the loop
    // waits for the release.
    if (m_bEnabled && ::GetTickCount() - dwStart > kNavigateButtonTickMs) {
      dwStart = ::GetTickCount();
      OnExecute(TRUE);
    }
    BOOL bPressed = m_rcButton.PtInRect(pt);
    // Dragging off the button and back changes the pressed look, and only such a change causes a
    // redraw.
    if (bPressed != m_bPressed) {
      m_bPressed = bPressed;
      m_pManager->RedrawControl(m_rcButton, TRUE);
    }
    // Wait for input instead of spinning; the timeout keeps the repeat.
    MSG msg;
    // The message stays in the queue for TabLoopMessage to fetch. Without this look ahead, its
    // GetMessageW would block and hold up the ticks.
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kNavigateButtonTickMs, QS_ALLINPUT);
      continue;
    }
    // The release's own point is not taken: the hover after the loop keeps
    // the last move.
    CPoint ptStep = pt;
    BOOL bMoved = FALSE;
    const TabLoopStep step = TabLoopMessage(hWnd, ptStep, bMoved);
    if (step == TabLoopStep::kReleased) {
      // A click counts only if the pointer was over the button at the last move; the other ways
      // out leave bClick FALSE.
      bClick = m_bPressed;
      break;
    }
    if (step == TabLoopStep::kEnd) break;
    pt = ptStep;
  }
  // The capture may have passed to another window meanwhile, and that one must keep it.
  if (::GetCapture() == hWnd) ::ReleaseCapture();
  m_bPressed = FALSE;
  m_pManager->PerformMouseMove(hWnd, pt);
  m_pManager->RedrawControl(nullptr, FALSE);
  // Comes last and touches no member afterwards, because the click may close the tab that owns
  // this button.
  if (bClick) OnExecute(FALSE);
}

// The arrows.

void CXTPTabManager::CNavigateButtonArrow::AdjustWidth(int& nWidth) {
  // Only arrows that always show reserve room here. Whether an automatic arrow shows depends on
  // the tabs' length, which Reposition compares.
  if (m_dwFlags != xtpTabNavigateButtonAlways) return;
  CSize sz = GetSize();
  nWidth -= m_pManager->IsHorizontalPosition() ? sz.cx : sz.cy;
}

void CXTPTabManager::CNavigateButtonArrow::Reposition(CRect& rcNavigateButtons) {
  CXTPTabManager* pManager = m_pManager;
  CXTPTabPaintManager* pPaintManager = pManager->GetPaintManager();
  BOOL bHorizontal = pManager->IsHorizontalPosition();
  UINT nString = m_nID == xtpTabNavigateButtonLeft
                     ? (bHorizontal ? XTP_IDS_TABNAVIGATEBUTTON_LEFT : XTP_IDS_TABNAVIGATEBUTTON_UP)
                     : (bHorizontal ? XTP_IDS_TABNAVIGATEBUTTON_RIGHT
                                    : XTP_IDS_TABNAVIGATEBUTTON_DOWN);
  // Loaded on each layout because the strip's position can change, and with it the wording between
  // left and right or up and down.
  m_strToolTip = XTPResourceManager()->LoadString(nString);

  CRect rcMargin = pPaintManager->GetAppearanceSet()->GetHeaderMargin();
  int nHeaderLength = bHorizontal ? rcNavigateButtons.Width() : rcNavigateButtons.Height();
  int nItemsLength = pManager->GetItemsLength();
  int nOffset = pManager->GetScrollOffset();
  // Left works once something is scrolled away, right while tabs remain beyond the end. With tabs
  // 500 long, a header of 300 and margins of 2 and 2 the limit is 268: offset -220 leaves 280, so
  // right is on; -240 leaves 260, so it is off.
  if (m_nID == xtpTabNavigateButtonLeft)
    m_bEnabled = nOffset < 0;
  else
    m_bEnabled = nItemsLength + nOffset > nHeaderLength - rcMargin.left - rcMargin.right - 28;

  int nLayout = pPaintManager->GetLayout();
  // Several rows need no scrolling, so even arrows set to show always are hidden.
  if (nLayout == xtpTabLayoutMultiRow) {
    m_rcButton.SetRectEmpty();
  } else if (m_dwFlags == xtpTabNavigateButtonAutomatic) {
    // An automatic arrow shows when the tabs overflow, or when the offset is negative so that the
    // user can scroll back. With a header of 300 and a right margin of 2, unscrolled tabs overflow
    // from a length of 300.
    BOOL bShow = nLayout != xtpTabLayoutSizeToFit &&
                 (nItemsLength + nOffset - rcMargin.left - 1 >
                      nHeaderLength - rcMargin.right - rcMargin.left ||
                  nOffset < 0);
    if (bShow) {
      CXTPTabManagerNavigateButton::Reposition(rcNavigateButtons);
    } else {
      m_rcButton.SetRectEmpty();
    }
  } else {
    CXTPTabManagerNavigateButton::Reposition(rcNavigateButtons);
  }
}

void CXTPTabManager::CNavigateButtonArrow::OnExecute(BOOL bTick) {
  // Scrolling happens on ticks alone, so the release adds no further step.
  if (bTick) m_pManager->OnScroll(m_nID == xtpTabNavigateButtonRight);
}

CXTPTabManager::CNavigateButtonArrowLeft::CNavigateButtonArrowLeft(CXTPTabManager* pManager,
                                                                   int dwFlags)
    : CNavigateButtonArrow(pManager, xtpTabNavigateButtonLeft, dwFlags) {}

void CXTPTabManager::CNavigateButtonArrowLeft::DrawEntry(CDC* pDC, CRect rc) {
  int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
  if (m_pManager->IsHorizontalPosition()) {
    // The tip is the middle point: around (10, 10) it is (8, 9), with the base from (12, 5) to
    // (12, 13). On side strips the triangle points up instead.
    POINT pts[] = {{x + 2, y - 5}, {x - 2, y - 1}, {x + 2, y + 3}};
    ::Polygon(pDC->GetSafeHdc(), pts, 3);
  } else {
    POINT pts[] = {{x - 5, y + 2}, {x - 1, y - 2}, {x + 3, y + 2}};
    ::Polygon(pDC->GetSafeHdc(), pts, 3);
  }
}

CXTPTabManager::CNavigateButtonArrowRight::CNavigateButtonArrowRight(CXTPTabManager* pManager,
                                                                     int dwFlags)
    : CNavigateButtonArrow(pManager, xtpTabNavigateButtonRight, dwFlags) {}

void CXTPTabManager::CNavigateButtonArrowRight::DrawEntry(CDC* pDC, CRect rc) {
  int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
  if (m_pManager->IsHorizontalPosition()) {
    // The left arrow's triangle mirrored, pointing right, or down on side strips.
    POINT pts[] = {{x - 2, y - 5}, {x + 2, y - 1}, {x - 2, y + 3}};
    ::Polygon(pDC->GetSafeHdc(), pts, 3);
  } else {
    POINT pts[] = {{x - 5, y - 2}, {x - 1, y + 2}, {x + 3, y - 2}};
    ::Polygon(pDC->GetSafeHdc(), pts, 3);
  }
}

// The close buttons.

CXTPTabManager::CNavigateButtonClose::CNavigateButtonClose(CXTPTabManager* pManager, int dwFlags)
    : CXTPTabManagerNavigateButton(pManager, xtpTabNavigateButtonClose, dwFlags) {
  m_strToolTip = XTPResourceManager()->LoadString(XTP_IDS_TABNAVIGATEBUTTON_CLOSE);
}

void CXTPTabManager::CNavigateButtonClose::DrawEntry(CDC* pDC, CRect rc) {
  HDC hDC = pDC->GetSafeHdc();
  int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
  // Two lines one pixel apart make each stroke of the cross thicker. LineTo leaves out its end
  // point, so the ends at y + 4 and y - 4 fill rows y - 3 to y + 3.
  const POINT lines[][2] = {{{x - 4, y - 3}, {x + 3, y + 4}},
                            {{x - 3, y - 3}, {x + 4, y + 4}},
                            {{x - 4, y + 3}, {x + 3, y - 4}},
                            {{x - 3, y + 3}, {x + 4, y - 4}}};
  for (const auto& line : lines) {
    ::MoveToEx(hDC, line[0].x, line[0].y, nullptr);
    ::LineTo(hDC, line[1].x, line[1].y);
  }
}

CXTPTabManager::CNavigateButtonTabClose::CNavigateButtonTabClose(CXTPTabManagerItem* pItem,
                                                                 int dwFlags)
    : CNavigateButtonClose(pItem->GetTabManager(), dwFlags) {
  // Both kinds of close button share one id; this pointer is what tells a tab's button from the
  // strip's in the visibility tests.
  m_pItem = pItem;
}
