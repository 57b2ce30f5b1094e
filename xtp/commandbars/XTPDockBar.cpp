/*
 * Keeps the toolbars docked on one side of a site in a flat array where null entries separate the
 * rows, and turns that array into window positions. Docking and removing edit the array and then
 * ask the command bars for a frame layout. That layout returns as WM_SIZEPARENT, where CalcLayout
 * walks the rows, WrapRow splits those that are too long and AdjustRow places the bars of one
 * screen row. The same path serves for measuring and for placing: windows move only when the
 * layout parameters carry a deferred-position handle. The array starts and ends with null, and the
 * editing code has to keep it so.
 */
#include "xtp/commandbars/XTPDockBar.h"

#include <algorithm>

#include "mfc/win/FrameworkMessages.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPDockContext.h"
#include "xtp/commandbars/XTPMenuBar.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPDrawHelpers.h"

namespace {

constexpr wchar_t kDockBarClass[] = L"XTPDockBar";

// The passes below work along x; a vertical dock bar's rectangles are
// exchanged into that form and back.
CRect DockTranspose(const CRect& rc) { return CRect(rc.top, rc.left, rc.bottom, rc.right); }

// IsWindowVisible also asks every ancestor, so a bar under a hidden frame counts as not visible
// here, whatever its own flag says.
BOOL DockBarVisible(const CXTPToolBar* pBar) {
  return pBar && pBar->IsVisible() && pBar->GetSafeHwnd() && ::IsWindowVisible(pBar->GetSafeHwnd());
}

}  // namespace

DWORD XTPDockingLayoutMode(const CXTPToolBar* pBar, BOOL bHorz) {
  DWORD dwMode = bHorz ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK;
  if (pBar->m_dwFlags & xtpFlagStretched) dwMode |= LM_STRETCH;
  if (pBar->m_dwFlags & xtpFlagHideWrap) dwMode |= LM_HIDEWRAP;
  return dwMode;
}

IMPLEMENT_DYNCREATE(CXTPDockBar, CWnd)

BEGIN_MESSAGE_MAP(CXTPDockBar, CWnd)
  ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
  ON_WM_SIZE()
  ON_WM_NCHITTEST()
  ON_WM_PAINT()
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CXTPDockBar::CXTPDockBar() {
  // In the module that creates the windows (the library's, inside a DLL):
  // a class of the program's module is not found from there.
  CXTPDrawHelpers::RegisterWndClass(nullptr, kDockBarClass, 0);
  // This leading null stays at index 0 for good. Loops over the entries can start at 1, and
  // looking at the entry before a bar needs no range check.
  m_arrBars.Add(nullptr);
}

CXTPDockBar::~CXTPDockBar() {
  if (GetSafeHwnd()) DestroyWindow();
}

BOOL CXTPDockBar::CreateDockBar(CXTPCommandBars* pCommandBars, CWnd* pParent, DWORD dwDockStyle,
                                UINT nID, LPCTSTR lpszTitle) {
  m_pCommandBars = pCommandBars;
  // Side and owner are stored before the window is created, because the message handlers read
  // both.
  m_dwStyle = dwDockStyle & CBRS_ALL;
  return CreateEx(0, kDockBarClass, lpszTitle, dwDockStyle | 0x56000000, CRect(0, 0, 0, 0),
                  pParent, nID);
}

BOOL CXTPDockBar::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= WS_CLIPSIBLINGS;
  return CWnd::PreCreateWindow(cs);
}

// The four dock styles share no bits, so one test for each of three sides is enough and whatever
// is left is the right side.
XTPBarPosition CXTPDockBar::GetPosition() const {
  if (m_dwStyle & 0x2800) return xtpBarTop;
  if (m_dwStyle & 0x8200) return xtpBarBottom;
  if (m_dwStyle & 0x1400) return xtpBarLeft;
  return xtpBarRight;
}

// A null result is a valid answer, namely a row end; only an index outside the array throws.
CXTPToolBar* CXTPDockBar::GetAt(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) AfxThrowInvalidArgException();
  return m_arrBars[nIndex];
}

int CXTPDockBar::FindBar(CXTPToolBar* pBar, int nExclude) const {
  for (int i = 0; i < GetCount(); ++i)
    if (i != nExclude && m_arrBars[i] == pBar) return i;
  return -1;
}

// Takes out the first entry for the bar other than the one at nExclude. DockCommandBar relies on
// this: for a moment the array holds the bar twice, and the new entry has to survive. Index 0 is
// the leading null, so 0 is refused along with -1.
BOOL CXTPDockBar::RemoveCommandBar(CXTPToolBar* pBar, int nExclude) {
  if (!pBar) return FALSE;
  int nIndex = FindBar(pBar, nExclude);
  if (nIndex <= 0) return FALSE;
  // With null, A, null, B, null, removing A leaves two nulls side by side at 0 and 1. The one at 1
  // is dropped too, which gives null, B, null.
  m_arrBars.RemoveAt(nIndex);
  // An emptied row goes with its bar.
  if (nIndex < GetCount() && !m_arrBars[nIndex - 1] && !m_arrBars[nIndex]) m_arrBars.RemoveAt(nIndex);
  pBar->m_pDockBar = nullptr;
  if (m_pCommandBars) m_pCommandBars->RecalcFrameLayout(TRUE);
  return TRUE;
}

// Walks the rows until the point lies before the far edge of one, and puts the bar first in that
// row, where a smaller index means newer. With rows ending at 26 and 52, a point at 30 joins the
// second row, while 26 lies exactly on the edge and gets a new row between the two. A point beyond
// all rows gets a new last row.
int CXTPDockBar::Insert(CXTPToolBar* pBar, CRect /*rc*/, CPoint pt) {
  const BOOL bHorz = (m_dwStyle & 0xA000) != 0;
  const int nPos = bHorz ? pt.y : pt.x;
  BOOL bFirstClosed = FALSE;
  if (m_pCommandBars && !pBar->IsRibbonBar()) {
    CXTPToolBar* pMenuBar = m_pCommandBars->GetMenuBar();
    // While a ribbon serves as menu bar in this dock bar, other bars may not join the first row or
    // go in front of it.
    bFirstClosed = pMenuBar && pMenuBar->IsRibbonBar() && pMenuBar->m_pDockBar == this;
  }
  int nPrevNull = 0, nPrevEnd = 0, nRowEnd = 0, nRow = 0;
  for (int i = 1; i < GetCount(); ++i) {
    CXTPToolBar* pEntry = m_arrBars[i];
    if (pEntry) {
      if (DockBarVisible(pEntry)) {
        CRect rcBar;
        pEntry->GetWindowRect(&rcBar);
        ScreenToClient(&rcBar);
        nRowEnd = std::max(nRowEnd, static_cast<int>(bHorz ? rcBar.bottom : rcBar.right));
      }
      continue;
    }
    const BOOL bClosed = bFirstClosed && nRow == 0;
    if (!bClosed && nPos < nRowEnd) {
      const int nInsert = nPrevNull + 1;
      m_arrBars.InsertAt(nInsert, pBar);
      // Before the first row or on a row's edge: a row of its own.
      if ((nRow == 0 && !bFirstClosed && nPos < 0) || nPos == nPrevEnd)
        m_arrBars.InsertAt(nInsert + 1, static_cast<CXTPToolBar*>(nullptr));
      return nInsert;
    }
    // The edge never moves backwards. A row without visible bars ends where the row before it
    // ended, so a point that has passed that edge passes this row as well.
    nPrevEnd = std::max(nPrevEnd, nRowEnd);
    nRowEnd = nPrevEnd;
    nPrevNull = i;
    ++nRow;
  }
  m_arrBars.Add(pBar);
  m_arrBars.Add(nullptr);
  return GetCount() - 2;
}

// Also moves a bar within this dock bar or over from another one. A bar that is already here stays
// untouched when no rectangle is given or when it equals the bar's present window rectangle.
void CXTPDockBar::DockCommandBar(CXTPToolBar* pBar, LPCRECT lpRect) {
  if (!pBar) return;
  if (pBar->m_pDockBar == this) {
    CRect rcWindow;
    if (pBar->GetSafeHwnd()) pBar->GetWindowRect(&rcWindow);
    if (!lpRect || CRect(lpRect) == rcWindow) return;
  }
  int nIndex;
  if (lpRect) {
    CRect rc(lpRect);
    ScreenToClient(&rc);
    // The new entry goes in before the old one is removed. Removal triggers a frame layout, and
    // after that the rows could have shifted away from under the drop point.
    nIndex = Insert(pBar, rc, rc.CenterPoint());
    pBar->m_pDockContext->m_rectMRUDockPos = rc;
  } else {
    m_arrBars.Add(pBar);
    m_arrBars.Add(nullptr);
    nIndex = GetCount() - 2;
    // An empty rectangle marks a bar docked without a place. ToggleDocking tests for it and then
    // asks for a separate row again.
    pBar->m_pDockContext->m_rectMRUDockPos.SetRectEmpty();
  }
  if (pBar->GetSafeHwnd() && ::GetParent(pBar->GetSafeHwnd()) != GetSafeHwnd())
    ::SetParent(pBar->GetSafeHwnd(), GetSafeHwnd());

  if (pBar->m_pDockBar && pBar->m_pDockBar != this)
    pBar->m_pDockBar->RemoveCommandBar(pBar, -1);
  else if (pBar->m_pDockBar == this)
    RemoveCommandBar(pBar, nIndex);
  // RemoveCommandBar clears this pointer, so it can only be set once the old entry is gone.
  pBar->m_pDockBar = this;

  // A stretched bar keeps a row of its own.
  for (int i = 1; i < GetCount() - 1; ++i) {
    CXTPToolBar* pEntry = m_arrBars[i];
    if (!pEntry || !(pEntry->m_dwFlags & xtpFlagStretched)) continue;
    // With null, A, S, B, null and S stretched, a null goes in before S and another after it,
    // giving null, A, null, S, null, B, null. The extra step of i keeps it on S after the first
    // insertion.
    if (m_arrBars[i - 1]) {
      m_arrBars.InsertAt(i, static_cast<CXTPToolBar*>(nullptr));
      ++i;
    }
    if (i + 1 < GetCount() - 1 && m_arrBars[i + 1])
      m_arrBars.InsertAt(i + 1, static_cast<CXTPToolBar*>(nullptr));
  }
  if (m_pCommandBars) m_pCommandBars->RecalcFrameLayout(TRUE);
}

// Stacks the rows across the bar and returns the sum of their thicknesses. Along the bar it
// reports either 0 or, when stretching, a length so large that OnSizeParent cuts it to the free
// space.
CSize CXTPDockBar::CalcLayout(int nLength, DWORD dwMode, AFX_SIZEPARENTPARAMS* pLayout) {
  const BOOL bHorz = (dwMode & LM_HORZ) != 0;
  const int nAlong = (dwMode & LM_STRETCH) ? 32767 : 0;
  const BOOL bCommit = pLayout && pLayout->hDWP;
  if (bCommit) m_hDWP = ::BeginDeferWindowPos(GetCount());

  int nOffset = 0, nAcross = 0;
  CToolBarArray arrRow;
  for (int i = 1; i < GetCount(); ++i) {
    CXTPToolBar* pEntry = m_arrBars[i];
    if (pEntry) {
      if (DockBarVisible(pEntry)) arrRow.Add(pEntry);
      continue;
    }
    // A row whose bars are all hidden takes no space but keeps its place in the array.
    if (arrRow.GetSize() == 0) continue;
    nOffset += WrapRow(arrRow, nLength, bHorz, bCommit ? pLayout : nullptr, bHorz ? 0 : nOffset,
                       bHorz ? nOffset : 0);
    nAcross = std::max(nAcross, nOffset);
    arrRow.RemoveAll();
  }

  if (bCommit) {
    // The handle is null if the batch could not be started or continued; AdjustRow then positions
    // bars directly.
    if (m_hDWP) ::EndDeferWindowPos(m_hDWP);
    m_hDWP = nullptr;
  }
  return bHorz ? CSize(nAlong, nAcross) : CSize(nAcross, nAlong);
}

// Lays out one stored row as one or more screen rows. Three fixed bars of 100 in a length of 250
// fail at first, the rightmost is set aside, the other two fit, and the third then forms the next
// screen row. Only the working copy changes, so the bars join up again when the length grows. The
// loop ends because AdjustRow never rejects a bar that is alone.
int CXTPDockBar::WrapRow(CToolBarArray& arrRow, int nLength, BOOL bHorz,
                         AFX_SIZEPARENTPARAMS* pLayout, int nX, int nY) {
  int nTotal = 0;
  CToolBarArray arrNext;
  for (;;) {
    int nBarIndex = -1;
    int nThickness = AdjustRow(arrRow, nLength, bHorz, pLayout, nBarIndex, nX, nY);
    if (nThickness >= 0) {
      nTotal += nThickness;
      (bHorz ? nY : nX) += nThickness;
      if (arrNext.GetSize() == 0) return nTotal;
      // What did not fit makes a row on screen only.
      arrRow.Copy(arrNext);
      arrNext.RemoveAll();
      continue;
    }
    if (nBarIndex < 0 || nBarIndex >= arrRow.GetSize()) return nTotal;
    arrNext.Add(arrRow[nBarIndex]);
    arrRow.RemoveAt(nBarIndex);
  }
}

// Returns the thickness of the row, or -1 with nBarIndex naming the bar to take out. The -1 comes
// before any window is moved, so the caller can simply try again with fewer bars.
int CXTPDockBar::AdjustRow(CToolBarArray& arrRow, int nLength, BOOL bHorz,
                           AFX_SIZEPARENTPARAMS* pLayout, int& nBarIndex, int nX, int nY) {
  const int nCount = static_cast<int>(arrRow.GetSize());
  std::vector<DOCK_INFO> arrInfo(nCount);
  for (int i = 0; i < nCount; ++i) {
    CXTPToolBar* pBar = arrRow[i];
    DOCK_INFO& info = arrInfo[i];
    info.pBar = pBar;
    CSize sz = pBar->CalcDockingLayout(nLength, XTPDockingLayoutMode(pBar, bHorz));
    const CRect& rcMRU = pBar->m_pDockContext->m_rectMRUDockPos;
    info.rcBar = bHorz ? CRect(CPoint(rcMRU.left, nY), sz) : CRect(CPoint(nX, rcMRU.top), sz);
    if (!bHorz) info.rcBar = DockTranspose(info.rcBar);
    info.rcMRUPos = info.rcBar;
    info.nIndex = i;
  }
  // Equal starts keep their order in the row.
  std::stable_sort(arrInfo.begin(), arrInfo.end(),
                   [](const DOCK_INFO& a, const DOCK_INFO& b) { return a.rcBar.left < b.rcBar.left; });

  // Newer bars push older ones aside, to the right and then back to the left.
  std::vector<char> arrMoved(nCount, 0);
  // A bar yields to the right only if its left neighbour is newer or was itself pushed. Take older
  // A at 0 to 100 and newer B dropped at 60 to 160: B stays for now, the second pass pushes A to
  // -40, and the third brings A back to 0 and moves B to 100.
  for (int i = 0; i < nCount; ++i) {
    CRect& rc = arrInfo[i].rcBar;
    int nPrevEnd = i == 0 ? 0 : arrInfo[i - 1].rcBar.right;
    if (rc.left < nPrevEnd && (i == 0 || arrInfo[i - 1].nIndex < arrInfo[i].nIndex || arrMoved[i - 1])) {
      rc.OffsetRect(nPrevEnd - rc.left, 0);
      arrMoved[i] = 1;
    }
  }
  std::fill(arrMoved.begin(), arrMoved.end(), 0);
  int nLimit = nLength;
  for (int i = nCount - 1; i >= 0; --i) {
    CRect& rc = arrInfo[i].rcBar;
    if (rc.right > nLimit &&
        (i == nCount - 1 || arrInfo[i + 1].nIndex < arrInfo[i].nIndex || arrMoved[i + 1])) {
      rc.OffsetRect(nLimit - rc.right, 0);
      arrMoved[i] = 1;
    }
    nLimit = rc.left;
  }
  // This pass ignores age and clears every remaining overlap, so afterwards only the far end of
  // the row can still be exceeded.
  for (int i = 0; i < nCount; ++i) {
    CRect& rc = arrInfo[i].rcBar;
    int nPrevEnd = i == 0 ? 0 : arrInfo[i - 1].rcBar.right;
    if (rc.left < nPrevEnd) rc.OffsetRect(nPrevEnd - rc.left, 0);
  }

  if (nCount > 0 && arrInfo[nCount - 1].rcBar.right > nLength) {
    int nTotal = 0;
    for (int i = 0; i < nCount; ++i) {
      DOCK_INFO& info = arrInfo[i];
      DWORD dwMode = XTPDockingLayoutMode(info.pBar, bHorz);
      // Asking for a length of 1 yields the least a hide-wrap bar can shrink to. Other bars cannot
      // shrink, so their full length is their minimum.
      if (dwMode & LM_HIDEWRAP) {
        CSize sz = info.pBar->CalcDockingLayout(1, dwMode);
        info.nMinWidth = bHorz ? sz.cx : sz.cy;
      } else {
        info.nMinWidth = info.rcBar.Width();
      }
      info.nTotal = nTotal;
      nTotal += info.nMinWidth;
    }
    nLimit = nLength;
    // Hands out space from the far end. Each bar tries for its dropped start, but gets no more
    // than its own length and leaves the bars before it their minimums. In a length of 250, two
    // bars of 200 with minimum 50, dropped at 0 and 100, end up at 0 to 100 and 100 to 250.
    for (int i = nCount - 1; i >= 0; --i) {
      DOCK_INFO& info = arrInfo[i];
      int nStart = std::min(info.rcMRUPos.left, info.rcBar.left);
      if (nStart < nLimit - info.rcBar.Width()) nStart = nLimit - info.rcBar.Width();
      if (nStart < info.nTotal) nStart = info.nTotal;
      if (nLimit - nStart < info.nMinWidth) nStart = nLimit - info.nMinWidth;
      // Even the minimum lengths do not fit. The last bar on screen has to go, and nIndex
      // translates its sorted place back into one in arrRow. A single bar stays and is cut to the
      // length instead.
      if (nStart < info.nTotal && nCount > 1) {
        nBarIndex = arrInfo[nCount - 1].nIndex;
        return -1;
      }
      info.rcBar.left = std::max(nStart, 0);
      info.rcBar.right = nLimit;
      nLimit = nStart;
    }
  }

  int nThickness = 0;
  for (DOCK_INFO& info : arrInfo) {
    // From here on the rectangles are in real coordinates again, which is why the code below uses
    // top and bottom for vertical rows.
    if (!bHorz) info.rcBar = DockTranspose(info.rcBar);
    int nBarLength = bHorz ? info.rcBar.Width() : info.rcBar.Height();
    CSize sz = info.pBar->CalcDockingLayout(nBarLength, XTPDockingLayoutMode(info.pBar, bHorz));
    nThickness = std::max(nThickness, static_cast<int>(bHorz ? sz.cy : sz.cx));
  }
  if (!pLayout || !pLayout->hDWP) return nThickness;

  const XTPBarPosition position = GetPosition();
  for (int i = 0; i < nCount; ++i) {
    DOCK_INFO& info = arrInfo[i];
    CXTPToolBar* pBar = info.pBar;
    DWORD dwMode = XTPDockingLayoutMode(pBar, bHorz);
    CRect rc = info.rcBar;
    // A shared stretched bar fills the gap between its neighbours. The one before already holds
    // its committed size, since rcBar is written back below, so the start matches where that bar
    // really ends.
    if (pBar->m_dwFlags & xtpFlagStretchedShared) {
      int nStart = i == 0 ? 0 : (bHorz ? arrInfo[i - 1].rcBar.right : arrInfo[i - 1].rcBar.bottom);
      int nEnd = i == nCount - 1 ? nLength : (bHorz ? arrInfo[i + 1].rcBar.left : arrInfo[i + 1].rcBar.top);
      if (bHorz) {
        rc.left = nStart;
        rc.right = nEnd;
      } else {
        rc.top = nStart;
        rc.bottom = nEnd;
      }
      dwMode |= LM_STRETCH;
    }
    CSize sz = pBar->CalcDockingLayout(bHorz ? rc.Width() : rc.Height(), dwMode | LM_COMMIT, nThickness);
    rc = CRect(rc.TopLeft(), sz);
    info.rcBar = rc;
    // Remembered so that ToggleDocking can return a floating bar to this side.
    pBar->m_pDockContext->m_uMRUDockPosition = position;
    CRect rcWindow;
    pBar->GetWindowRect(&rcWindow);
    ScreenToClient(&rcWindow);
    // Bars already in place are neither moved nor redrawn.
    if (rcWindow != rc) {
      const UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
      if (m_hDWP)
        m_hDWP = ::DeferWindowPos(m_hDWP, pBar->GetSafeHwnd(), nullptr, rc.left, rc.top, rc.Width(),
                                  rc.Height(), nFlags);
      else
        ::SetWindowPos(pBar->GetSafeHwnd(), nullptr, rc.left, rc.top, rc.Width(), rc.Height(), nFlags);
      pBar->Redraw(nullptr, FALSE);
    }
  }
  return nThickness;
}

// Appends to arrBars without clearing it. A null entry stands for the row it ends, and index 0
// yields nothing.
void CXTPDockBar::GetVisibleRowBars(int nIndex, CToolBarArray& arrBars) const {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  int nFirst = nIndex;
  while (nFirst > 0 && m_arrBars[nFirst - 1]) --nFirst;
  CToolBarArray arrRow;
  for (int i = nFirst; i < GetCount() && m_arrBars[i]; ++i)
    if (DockBarVisible(m_arrBars[i])) arrRow.Add(m_arrBars[i]);
  std::vector<std::pair<int, CXTPToolBar*>> arrOrder;
  for (INT_PTR i = 0; i < arrRow.GetSize(); ++i) {
    CRect rc;
    arrRow[i]->GetWindowRect(&rc);
    arrOrder.emplace_back(IsHorizontal() ? rc.left : rc.top, arrRow[i]);
  }
  // The array order tells age, not place, so the bars have to be sorted by their window positions.
  std::stable_sort(arrOrder.begin(), arrOrder.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& entry : arrOrder) arrBars.Add(entry.second);
}

// Cuts this bar's strip out of the rectangle that the remaining children share. With 800 by 600
// free and two top rows of 26, the bar takes 52 and the rest starts 52 lower. A hidden dock bar
// takes nothing. Without a handle the space is still deducted, but no window moves.
LRESULT CXTPDockBar::OnSizeParent(WPARAM /*wParam*/, LPARAM lParam) {
  auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
  if (!pLayout || !(GetStyle() & WS_VISIBLE)) return 0;
  const BOOL bHorz = IsHorizontal();
  DWORD dwMode = pLayout->bStretch ? LM_STRETCH : 0;
  dwMode |= bHorz ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK;
  CRect rcFree(pLayout->rect);
  CSize size = CalcLayout(bHorz ? rcFree.Width() : rcFree.Height(), dwMode, pLayout);
  size.cx = std::min(size.cx, static_cast<LONG>(rcFree.Width()));
  size.cy = std::min(size.cy, static_cast<LONG>(rcFree.Height()));

  CRect rc = rcFree;
  const XTPBarPosition position = GetPosition();
  if (bHorz) {
    pLayout->sizeTotal.cy += size.cy;
    pLayout->sizeTotal.cx = std::max(pLayout->sizeTotal.cx, size.cx);
    if (position == xtpBarTop) {
      rc.bottom = rc.top + size.cy;
      pLayout->rect.top += size.cy;
    } else {
      rc.top = rc.bottom - size.cy;
      pLayout->rect.bottom -= size.cy;
    }
    rc.right = rc.left + size.cx;
  } else {
    pLayout->sizeTotal.cx += size.cx;
    pLayout->sizeTotal.cy = std::max(pLayout->sizeTotal.cy, size.cy);
    if (position == xtpBarLeft) {
      rc.right = rc.left + size.cx;
      pLayout->rect.left += size.cx;
    } else {
      rc.left = rc.right - size.cx;
      pLayout->rect.right -= size.cx;
    }
    rc.bottom = rc.top + size.cy;
  }
  if (pLayout->hDWP) AfxRepositionWindow(pLayout, m_hWnd, &rc);
  Invalidate(FALSE);
  return 0;
}

void CXTPDockBar::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  // A caption on glass reaches into the top dock bar: its new height must
  // be extended into again.
  if (GetPosition() != xtpBarTop || !m_pCommandBars) return;
  CXTPCommandBarsFrameHook* pHook = m_pCommandBars->GetFrameHook();
  if (pHook && pHook->IsDwmEnabled() && pHook->IsCaptionComposited())
    pHook->UpdateDwmClientArea();
}

LRESULT CXTPDockBar::OnNcHitTest(CPoint point) {
  if (m_pCommandBars && GetPosition() == xtpBarTop) {
    CXTPToolBar* pMenuBar = m_pCommandBars->GetMenuBar();
    // HTTRANSPARENT passes the hit on to the window beneath, so the parent can treat the area
    // behind the ribbon as its own.
    if (pMenuBar && pMenuBar->IsRibbonBar() && pMenuBar->m_pDockBar == this) return HTTRANSPARENT;
  }
  return CWnd::OnNcHitTest(point);
}

void CXTPDockBar::OnPaint() {
  CPaintDC dc(this);
  CXTPPaintManager* pPaintManager = m_pCommandBars ? m_pCommandBars->GetPaintManager() : XTPPaintManager();
  pPaintManager->FillDockBarBackground(&dc, this);
}

LRESULT CXTPDockBar::OnPrintClient(WPARAM wParam, LPARAM /*lParam*/) {
  CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  CXTPPaintManager* pPaintManager = m_pCommandBars ? m_pCommandBars->GetPaintManager() : XTPPaintManager();
  if (pDC) pPaintManager->FillDockBarBackground(pDC, this);
  return 1;
}

// OnPaint fills the whole background, so erasing first would only add flicker.
BOOL CXTPDockBar::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }
