// Test support shared by the docking tests: toolbars of fixed sizes that
// may give up length down to a minimum (as hiding controls would), and a
// shown site whose WM_SIZE lays out the manager's four dock bars.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>

#include "mfc/win/BarLayout.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPDockContext.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"

// Along the row the bar wants nFull; with LM_HIDEWRAP it takes what it is
// given down to nMin. Across it is nThickness.
class CFixedToolBar : public CXTPToolBar {
 public:
  CFixedToolBar(int nFull, int nThickness, int nMin = 0) : m_nFull(nFull), m_nThickness(nThickness), m_nMin(nMin) {
    if (nMin == 0) m_dwFlags &= ~DWORD(xtpFlagHideWrap);
  }
  CSize CalcDockingLayout(int nLength, DWORD dwMode, int /*nWidth*/) override {
    int nAlong = m_nFull;
    if ((dwMode & LM_HIDEWRAP) && nLength < nAlong) nAlong = std::max(nLength, m_nMin);
    if (dwMode & LM_COMMIT) m_nCommitted = nAlong;
    return (dwMode & LM_HORZ) ? CSize(nAlong, m_nThickness) : CSize(m_nThickness, nAlong);
  }
  CSize CalcDynamicLayout(int /*nLength*/, DWORD /*dwMode*/) override {
    return CSize(m_nFull, m_nThickness);
  }
  BOOL IsRibbonBar() const override { return m_bRibbon; }

  int m_nFull, m_nThickness, m_nMin;
  int m_nCommitted = -1;  // the length of the last committed layout
  BOOL m_bRibbon = FALSE;
};

class CDockingTestBed {
 public:
  explicit CDockingTestBed(CRect rcSite = CRect(100, 100, 500, 400), BOOL bActivate = FALSE) {
    site.m_bLayoutBars = TRUE;
    site.CreateSite(rcSite, bActivate);
    pCommandBars = new CXTPCommandBars;
    pCommandBars->SetSite(&site);
    pCommandBars->CreateDockBars();
    pCommandBars->RecalcFrameLayout();
  }
  ~CDockingTestBed() {
    pCommandBars->InternalRelease();
    if (site.GetSafeHwnd()) site.DestroyWindow();
  }
  CDockingTestBed(const CDockingTestBed&) = delete;
  CDockingTestBed& operator=(const CDockingTestBed&) = delete;

  // A bar docked in a new last row of the side, or floating.
  CFixedToolBar* AddBar(int nFull, int nThickness, int nMin = 0, int nPosition = xtpBarTop) {
    auto* pBar = new CFixedToolBar(nFull, nThickness, nMin);
    return static_cast<CFixedToolBar*>(pCommandBars->Add(pBar, L"Bar", nPosition));
  }
  CXTPDockBar* Dock(int nPosition) const { return pCommandBars->GetDockBar(nPosition); }
  // Drops the bar with its rectangle at (x, y) of the dock bar's client area.
  void Drop(CXTPToolBar* pBar, int nPosition, int x, int y, CSize sz) {
    CRect rc(CPoint(x, y), sz);
    Dock(nPosition)->ClientToScreen(&rc);
    pCommandBars->DockCommandBar(pBar, rc, Dock(nPosition));
  }
  // The bar's window in its dock bar's client coordinates.
  CRect BarRect(CXTPToolBar* pBar) const {
    CRect rc;
    pBar->GetWindowRect(&rc);
    if (pBar->m_pDockBar) pBar->m_pDockBar->ScreenToClient(&rc);
    return rc;
  }
  CRect DockRect(int nPosition) const {
    CRect rc;
    Dock(nPosition)->GetWindowRect(&rc);
    site.ScreenToClient(&rc);
    return rc;
  }
  // The dock bar's entries: "|" for a null, a bar's title letter otherwise.
  std::wstring Rows(int nPosition) const {
    std::wstring s;
    CXTPDockBar* pDockBar = Dock(nPosition);
    for (int i = 0; i < pDockBar->GetCount(); ++i) {
      CXTPToolBar* pBar = pDockBar->GetAt(i);
      s += pBar ? std::wstring(pBar->GetTitle().GetString()).substr(0, 1) : L"|";
    }
    return s;
  }

  CCommandBarsTestSite site;
  CXTPCommandBars* pCommandBars = nullptr;  // one reference
};
