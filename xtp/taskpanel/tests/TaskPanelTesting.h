// What the task panel's tests share: a painter with fixed metrics, an owner
// window that records the panel's notifications and answers chosen codes,
// and a panel on it.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"
#include "xtp/taskpanel/XTPTaskPanelPaintManager.h"
#include "zel/testing/DibTarget.h"

namespace taskpanel_testing {

// Captions 25 high and every measured item kItemHeight high, whatever the
// fonts of the prefix.
class FixedPaintManager : public CXTPTaskPanelPaintManager {
 public:
  static constexpr int kItemHeight = 20;
  void RefreshMetrics() override {
    CXTPTaskPanelPaintManager::RefreshMetrics();
    m_nCaptionHeight = 25;
  }
  CRect DrawGroupItem(CDC* pDC, CXTPTaskPanelGroupItem* pItem, CRect rc, BOOL bDraw) override {
    if (bDraw) return CXTPTaskPanelPaintManager::DrawGroupItem(pDC, pItem, rc, bDraw);
    if (pItem->GetItemGroup()->GetItemLayout() == xtpTaskItemLayoutImages)
      return CXTPTaskPanelPaintManager::DrawGroupItem(pDC, pItem, rc, bDraw);
    return CRect(rc.left, rc.top, rc.right, rc.top + kItemHeight);
  }
};

struct Notification {
  WPARAM code;
  LPARAM data;
};

class RecordingOwner : public CWnd {
 public:
  RecordingOwner() {
    CreateEx(0, AfxRegisterWndClass(0), L"owner", WS_POPUP | WS_VISIBLE, CRect(-2000, 0, -1200, 600),
             nullptr, 0);
  }
  ~RecordingOwner() override { DestroyWindow(); }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == XTPWM_TASKPANEL_NOTIFY) {
      m_notifications.push_back({wParam, lParam});
      auto it = m_answers.find(wParam);
      return it == m_answers.end() ? 0 : it->second;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  int Count(WPARAM code) const {
    int n = 0;
    for (const Notification& x : m_notifications) n += x.code == code;
    return n;
  }
  std::vector<Notification> m_notifications;
  std::map<WPARAM, LRESULT> m_answers;
};

// A panel of the given client size on a recording owner, drawing with the
// fixed painter.
class PanelFixture {
 public:
  explicit PanelFixture(int cx = 200, int cy = 300) {
    m_panel.SetCustomTheme(new FixedPaintManager());
    m_panel.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), &m_owner, 1);
  }
  CXTPTaskPanelGroup* AddGroup(int nItems, LPCTSTR lpszCaption = L"Group") {
    CXTPTaskPanelGroup* pGroup = m_panel.AddGroup(0);
    pGroup->SetCaption(lpszCaption);
    for (int i = 0; i < nItems; ++i) pGroup->AddLinkItem(0)->SetCaption(L"Item");
    return pGroup;
  }
  // The panel drawn as WM_PRINTCLIENT draws it, over green.
  void Render(zel::testing::DibTarget& t) {
    t.Fill(0xFF00FF00);
    m_panel.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(t.dc()), PRF_CLIENT);
  }
  // Drops the animation timers a step left queued, so they fire in no later test.
  void DrainTimers() {
    MSG msg;
    while (::PeekMessageW(&msg, m_panel.m_hWnd, WM_TIMER, WM_TIMER, PM_REMOVE)) {
    }
  }
  RecordingOwner m_owner;
  CXTPTaskPanel m_panel;
};

// A Luna colour scheme as the visual-styles library would report it.
inline const wchar_t* g_pszSchemeColor = L"NormalColor";
inline BOOL WINAPI SchemeActive() { return TRUE; }
inline HRESULT WINAPI SchemeName(LPWSTR f, int nf, LPWSTR c, int nc, LPWSTR s, int ns) {
  lstrcpynW(f, L"c:\\windows\\resources\\themes\\luna\\luna.msstyles", nf);
  lstrcpynW(c, g_pszSchemeColor, nc);
  lstrcpynW(s, L"NormalSize", ns);
  return S_OK;
}

class ForcedScheme {
 public:
  explicit ForcedScheme(const wchar_t* pszColor) {
    g_pszSchemeColor = pszColor;
    m_fake.pfnIsThemeActive = SchemeActive;
    m_fake.pfnGetCurrentThemeName = SchemeName;
    CXTPWinThemeWrapper::OverrideBinding(&m_fake);
  }
  ~ForcedScheme() {
    CXTPWinThemeWrapper::OverrideBinding(nullptr);
    XTPColorManager()->RefreshColors(TRUE);
  }
  ForcedScheme(const ForcedScheme&) = delete;
  ForcedScheme& operator=(const ForcedScheme&) = delete;

 private:
  XTP_UXTHEME_FUNCTIONS m_fake;
};

}  // namespace taskpanel_testing
