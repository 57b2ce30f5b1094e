// The StatusBar made in the test process on an "RTI_PrCl" form (form, host
// child, control), each bar with a recording sink on its events; the visual
// styles are bound off unless a test binds the recording theme.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/statusbar/ZELStatusBarCtrl.h"
#include "core/graphics/ZELTheme.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingSink.h"
#include "zel/testing/RecordingTheme.h"
#include "zel/testing/TempDir.h"
#include "zel/testing/WindowClass.h"

// The control's protected state, as the tests read it.
struct CZELStatusBarCtrlTestAccess {
  static CZELStatusBarPane* Pane(CZELStatusBarCtrl* p, int i) { return p->GetPane(i); }
  static const CRect& Gripper(CZELStatusBarCtrl* p) { return p->m_rcGripper; }
  static const CString& ButtonStatus(CZELStatusBarCtrl* p) { return p->m_strButtonStatus; }
  static CToolTipCtrl& ToolTip(CZELStatusBarCtrl* p) { return p->m_toolTip; }
};

namespace zel::statusbar_testing {

class StatusBarOnForm : public ::testing::Test {
 public:
  // A visual style that records what is drawn: the classes by handle
  // (1 "STATUS", 2 "PROGRESS"), the content rectangle 1 pixel inside, a
  // 12 x 12 gripper.
  static std::unique_ptr<zel::testing::RecordingTheme>& Theme() {
    static std::unique_ptr<zel::testing::RecordingTheme> theme;
    return theme;
  }

 protected:
  static void SetUpTestSuite() {
    zel::testing::RegisterClassOnce(L"RTI_PrCl");
    zel::testing::RegisterClassOnce(L"RTIOLECONTROL");
    zel::testing::RecordingTheme::Options options;
    options.classes = {L"STATUS", L"PROGRESS"};
    options.bRecordText = true;
    options.contentInset = 1;
    options.partSize = SIZE{12, 12};
    Theme() = std::make_unique<zel::testing::RecordingTheme>(std::move(options), false);
  }
  static void TearDownTestSuite() { Theme().reset(); }

  void SetUp() override {
    m_hForm = ::CreateWindowExW(0, L"RTI_PrCl", L"Form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50,
                                500, 300, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hForm, nullptr);
    ::SetForegroundWindow(m_hForm);
  }

  void TearDown() override {
    for (CZELOleBase* p : m_controls) {
      if (p->GetSafeHwnd() != nullptr) p->DestroyWindow();
      p->ExternalRelease();
    }
    for (auto* s : m_sinks) s->Release();
    for (HWND h : m_hosts)
      if (::IsWindow(h)) ::DestroyWindow(h);
    ::DestroyWindow(m_hForm);
    if (m_bThemed) Theme()->SetThemed(false);
    CZELTheme::OverrideVistaOrGreater(CZELTheme::IsWindowsVersionAtLeast(6, 0));
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_NUMLOCK] = 0;
    ::SetKeyboardState(keys);
  }

  HWND Host(const RECT& rc) {
    HWND h = ::CreateWindowExW(0, L"RTIOLECONTROL", L"", WS_CHILD | WS_VISIBLE, rc.left, rc.top,
                               rc.right - rc.left, rc.bottom - rc.top, m_hForm, nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
    m_hosts.push_back(h);
    return h;
  }

  // Any control of the library made inside the host window, filling it and
  // shown; the fixture destroys and releases it.
  template <class T>
  T* Make(HWND hHost, T* p) {
    RECT rc = {};
    ::GetClientRect(hHost, &rc);
    if (!p->CreateControlWindow(hHost, CRect(rc))) {
      p->ExternalRelease();
      return nullptr;
    }
    ::ShowWindow(p->GetSafeHwnd(), SW_SHOWNA);
    m_controls.push_back(p);
    return p;
  }

  // A StatusBar of rc (form client coordinates) without its gripper.
  template <class T = CZELStatusBarCtrl>
  T* Add(const RECT& rc = {10, 200, 310, 222}) {
    T* p = Make(Host(rc), new T);
    if (p == nullptr) return nullptr;
    p->SetResizable(0);
    m_sinks.push_back(zel::testing::AdviseRecordingSink(p, DIID__DZELStatusBarEvents));
    return p;
  }

  // n panes, each Fixed at the width given, 2 pixels apart.
  static void FixedPanes(CZELStatusBarCtrl* p, const std::vector<int>& widths) {
    p->SetPaneCount(static_cast<long>(widths.size()));
    for (size_t i = 0; i < widths.size(); ++i) {
      const std::wstring index = std::to_wstring(i + 1);
      p->SetPaneBehavior(index.c_str(), L"Fixed");
      p->SetPaneWidth(index.c_str(), widths[i]);
    }
  }

  static std::unique_ptr<zel::testing::DibTarget> Draw(CZELStatusBarCtrl* p) {
    CRect rc;
    p->GetClientRect(&rc);
    auto dib = std::make_unique<zel::testing::DibTarget>(rc.Width(), rc.Height());
    dib->Fill(0xFF000000);
    p->DrawControl(CDC::FromHandle(dib->dc()), rc, rc);
    return dib;
  }

  static void Tick(CZELStatusBarCtrl* p, int nIndex, int nKind) {
    ::SendMessageW(p->GetSafeHwnd(), WM_TIMER, zel::statusbar::PaneTimerId(nIndex, nKind), 0);
  }

  static void Mouse(CZELStatusBarCtrl* p, UINT msg, POINT pt, WPARAM keys = 0) {
    ::SendMessageW(p->GetSafeHwnd(), msg, keys, MAKELPARAM(pt.x, pt.y));
  }

  // Events of the i-th StatusBar as "id:index:point:button:shift:ctrl".
  std::vector<std::string> Events(size_t i) {
    std::vector<std::string> out;
    for (const auto& e : m_sinks[i]->calls) {
      std::string s = std::to_string(e.dispid);
      for (const auto& a : e.args) {
        s += ":";
        if (a.vt() == VT_BSTR) {
          const std::wstring w = V_BSTR(&a.get()) ? V_BSTR(&a.get()) : L"";
          s += std::string(w.begin(), w.end());
        } else {
          zel::testing::OwnedVariant v;
          ::VariantChangeType(const_cast<VARIANT*>(&v.get()), const_cast<VARIANT*>(&a.get()), 0,
                              VT_I4);
          s += std::to_string(V_I4(&v.get()));
        }
      }
      out.push_back(s);
    }
    return out;
  }

  static void SetNumLock(bool bOn) {
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_NUMLOCK] = bOn ? 1 : 0;
    ::SetKeyboardState(keys);
  }

  zel::testing::TempDir m_dir;
  bool m_bThemed = false;
  HWND m_hForm = nullptr;
  std::vector<HWND> m_hosts;
  std::vector<CZELOleBase*> m_controls;
  std::vector<zel::testing::RecordingSink*> m_sinks;
};

}  // namespace zel::statusbar_testing
