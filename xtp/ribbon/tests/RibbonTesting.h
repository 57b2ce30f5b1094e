// The ribbon's tests: the creators registered once per program, and a
// ribbon bar in the command bars of a real top-level site window.
#pragma once

#include <gtest/gtest.h>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonCreators.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/ribbon/XTPRibbonPlainPaintManager.h"
#include "xtp/themes/XTPThemeCreators.h"

// The layout and model tests measure with the plain painter, whose metrics
// follow no look; the looks' own tests register the library's creators.
inline CXTPRibbonPaintManager* CreatePlainRibbonPainterForTests(CXTPPaintManager* pOwner) {
  return new CXTPRibbonPlainPaintManager(pOwner);
}
inline void RefreshRibbonPainterForTests(CXTPRibbonPaintManager* pRibbon) { pRibbon->RefreshMetrics(); }
inline void ReleaseRibbonPainterForTests(CXTPRibbonPaintManager* pRibbon) { pRibbon->InternalRelease(); }
inline BOOL DrawGroupControlBackgroundForTests(CXTPRibbonPaintManager* pRibbon, CDC* pDC,
                                               CXTPControl* pControl) {
  return pRibbon->DrawControlGroupEntry(pDC, pControl) != 0;
}
inline const XTP_RIBBON_PAINTER_OPS kPlainRibbonPainterOpsForTests = {
    CreatePlainRibbonPainterForTests, RefreshRibbonPainterForTests, ReleaseRibbonPainterForTests,
    DrawGroupControlBackgroundForTests, CXTPRibbonPaintManager::IsRectInDwmCaption};

class RibbonCreatorsRegistration : public ::testing::Environment {
 public:
  void SetUp() override {
    XTPRegisterThemeCreators();
    XTPRegisterRibbonCreators();
    XTPRegisterRibbonPainterOps(&kPlainRibbonPainterOpsForTests);
  }
};
inline ::testing::Environment* const g_ribbonCreatorsRegistration =
    ::testing::AddGlobalTestEnvironment(new RibbonCreatorsRegistration);

// Stands for the backstage view, whose library stands above the ribbon's:
// a popup bar whose run-time class bears the view's name, shown while it
// is tracked.
class CBackstageStandIn : public CXTPPopupBar {
 public:
  CRuntimeClass* GetRuntimeClass() const override {
    static CRuntimeClass record = {"CXTPRibbonBackstageView", sizeof(CBackstageStandIn), 0xFFFF,
                                   nullptr, RUNTIME_CLASS(CXTPPopupBar), nullptr};
    return &record;
  }
  BOOL SetTrackingMode(int bMode, BOOL, BOOL) override {
    if (!m_bTracking == !bMode) return FALSE;
    m_bTracking = bMode;
    return TRUE;
  }
  // Shown as the button's open popup; the button holds it.
  static CBackstageStandIn* OpenOn(CXTPControlPopup* pButton) {
    auto* pView = new CBackstageStandIn;
    pButton->SetCommandBar(pView);
    pView->InternalRelease();
    pView->m_bTracking = TRUE;
    pButton->m_bPopup = TRUE;
    return pView;
  }
};

// The command bars' test site, also counting the ribbon's minimise
// notification and answering the tab-change notifications by code.
class CRibbonTestSite : public CCommandBarsTestSite {
 public:
  int m_nMinimizeChanges = 0;
  // Codes of the 0x2862 notifications of the tab control, in order.
  std::vector<int> m_tabCodes;
  // The answer to TCN_SELCHANGING.
  LRESULT m_nChangingAnswer = 0;
  // What would move, size, close or show the system menu of the window
  // (the system menu, system commands, non-client presses and double
  // clicks to the default procedure), recorded instead of run.
  std::vector<Message> m_nonClient;
  // WM_SETCURSOR as received (the ribbon forwards the sizing cursors).
  std::vector<Message> m_setCursor;

  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NCLBUTTONDOWN || message == WM_NCLBUTTONDBLCLK) {
      m_nonClient.push_back({message, wParam, lParam, {}});
      return 0;
    }
    return CCommandBarsTestSite::DefWindowProc(message, wParam, lParam);
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SETCURSOR) m_setCursor.push_back({message, wParam, lParam, {}});
    if (message == 0x0313 || message == WM_SYSCOMMAND) {
      m_nonClient.push_back({message, wParam, lParam, {}});
      return 0;
    }
    if (message == XTPWM_RIBBONMINIMIZECHANGED) {
      ++m_nMinimizeChanges;
      return 0;
    }
    if (message == XTPWM_CONTROLNOTIFY && wParam == XTP_ID_RIBBONCONTROLTAB && lParam) {
      const int nCode = static_cast<int>(reinterpret_cast<NMHDR*>(lParam)->code);
      m_tabCodes.push_back(nCode);
      CCommandBarsTestSite::WindowProc(message, wParam, lParam);
      return nCode == XTP_TCN_SELCHANGING ? m_nChangingAnswer : 0;
    }
    return CCommandBarsTestSite::WindowProc(message, wParam, lParam);
  }
};

// A ribbon bar held by the command bars of a shown site, with its window.
class RibbonTestBed {
 public:
  RibbonTestBed() {
    site.CreateSite(CRect(100, 100, 700, 400));
    pCommandBars = new CXTPCommandBars;
    pCommandBars->SetSite(&site);
    pRibbon = new CXTPRibbonBar;
    pRibbon->SetCommandBars(pCommandBars);
    pCommandBars->m_arrBars.Add(pRibbon);
    CreateTestBarWindow(pRibbon, &site, CRect(0, 0, 600, 150));
  }
  ~RibbonTestBed() {
    pCommandBars->InternalRelease();
    if (site.GetSafeHwnd()) site.DestroyWindow();
  }
  RibbonTestBed(const RibbonTestBed&) = delete;
  RibbonTestBed& operator=(const RibbonTestBed&) = delete;

  CXTPRibbonTab* AddTab(LPCTSTR lpszCaption) { return pRibbon->AddTab(lpszCaption); }
  // A group on the tab with nControls buttons of ids nFirstId, nFirstId + 1 ...
  CXTPRibbonGroup* AddGroup(CXTPRibbonTab* pTab, LPCTSTR lpszCaption, int nFirstId,
                            int nControls) {
    CXTPRibbonGroup* pGroup = pTab->GetGroups()->Add(lpszCaption, -1);
    for (int i = 0; i < nControls; ++i) pGroup->Add(xtpControlButton, nFirstId + i);
    return pGroup;
  }

  CRibbonTestSite site;
  CXTPCommandBars* pCommandBars = nullptr;  // one reference
  CXTPRibbonBar* pRibbon = nullptr;         // held by the command bars
};
