// The Tree made in the test process on an "RTI_PrCl" form (form, host child,
// control), each tree with a recording sink on its events; the visual styles
// are bound off unless a test binds the recording theme.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/RecordingSink.h"
#include "zel/testing/RecordingTheme.h"
#include "zel/testing/WindowClass.h"

namespace zel::tree_testing {

inline std::wstring VariantText(const zel::testing::OwnedVariant& v) {
  return v.vt() == VT_BSTR && V_BSTR(&v.get()) ? V_BSTR(&v.get()) : L"";
}

class TreeOnForm : public ::testing::Test {
 public:
  // A visual style that records what is drawn: 1 "TREEVIEW", 2 "BUTTON".
  static std::unique_ptr<zel::testing::RecordingTheme>& Theme() {
    static std::unique_ptr<zel::testing::RecordingTheme> theme;
    return theme;
  }

 protected:
  static void SetUpTestSuite() {
    zel::testing::RegisterClassOnce(L"RTI_PrCl");
    zel::testing::RegisterClassOnce(L"RTIOLECONTROL");
    zel::testing::RecordingTheme::Options options{{L"TREEVIEW", L"BUTTON"}};
    options.partSize = SIZE{7, 7};
    Theme() = std::make_unique<zel::testing::RecordingTheme>(std::move(options), false);
  }
  static void TearDownTestSuite() { Theme().reset(); }

  void SetUp() override {
    m_hForm = ::CreateWindowExW(0, L"RTI_PrCl", L"Form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50,
                                500, 400, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hForm, nullptr);
  }

  void TearDown() override {
    for (CZELTreeCtrl* p : m_controls) {
      if (p->GetSafeHwnd() != nullptr) p->DestroyWindow();
      p->ExternalRelease();
    }
    for (auto* s : m_sinks) s->Release();
    for (HWND h : m_hosts)
      if (::IsWindow(h)) ::DestroyWindow(h);
    ::DestroyWindow(m_hForm);
    Theme()->SetThemed(false);
  }

  // A tree whose client area is w x h (the XP border takes 2 on each side).
  CZELTreeCtrl* Add(int w = 200, int h = 100) {
    HWND hHost = ::CreateWindowExW(0, L"RTIOLECONTROL", L"", WS_CHILD | WS_VISIBLE, 10, 10, w + 4,
                                   h + 4, m_hForm, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    m_hosts.push_back(hHost);
    auto* p = new CZELTreeCtrl;
    if (!p->CreateControlWindow(hHost, CRect(0, 0, w + 4, h + 4))) {
      p->ExternalRelease();
      return nullptr;
    }
    ::ShowWindow(p->GetSafeHwnd(), SW_SHOWNA);
    m_controls.push_back(p);
    m_sinks.push_back(zel::testing::AdviseRecordingSink(p, DIID__DZELTreeEvents));
    return p;
  }

  // Events of the i-th tree as "id:arg,arg".
  std::vector<std::wstring> Events(size_t i = 0) {
    std::vector<std::wstring> out;
    for (const auto& c : m_sinks[i]->calls) {
      std::wstring s = std::to_wstring(c.dispid) + L":";
      for (size_t a = 0; a < c.args.size(); ++a) {
        if (a > 0) s += L"|";
        if (c.args[a].vt() == VT_BSTR)
          s += VariantText(c.args[a]);
        else if (c.args[a].vt() == VT_I4)
          s += std::to_wstring(V_I4(&c.args[a].get()));
      }
      out.push_back(s);
    }
    m_sinks[i]->calls.clear();
    return out;
  }

  static zel::testing::DispatchDriver Disp(CZELTreeCtrl* p) {
    return zel::testing::DispatchDriver(p->GetIDispatch(FALSE));
  }
  // An item list of the records "level|key|text" (text = key when left out).
  static std::wstring List(const std::vector<std::wstring>& records) {
    std::wstring out;
    for (const std::wstring& r : records) {
      if (!out.empty()) out += g_chFM;
      std::wstring rec = r;
      if (std::count(rec.begin(), rec.end(), L'|') == 1)
        rec += L'|' + rec.substr(rec.find(L'|') + 1);
      for (wchar_t& c : rec)
        if (c == L'|') c = g_chVM;
      out += rec;
    }
    return out;
  }

  static std::unique_ptr<zel::testing::DibTarget> Draw(CZELTreeCtrl* p) {
    CRect rc;
    p->GetClientRect(&rc);
    auto dib = std::make_unique<zel::testing::DibTarget>(rc.Width(), rc.Height());
    dib->Fill(0xFF000000);
    p->DrawControl(CDC::FromHandle(dib->dc()), rc, rc);
    return dib;
  }

  HWND m_hForm = nullptr;
  std::vector<HWND> m_hosts;
  std::vector<CZELTreeCtrl*> m_controls;
  std::vector<zel::testing::RecordingSink*> m_sinks;
};

}  // namespace zel::tree_testing
