// A Ribbon control made in the test process in an "RTIOLECONTROL" host on
// the host form stand-in, its events recorded: the fixture of the tests of
// control definitions and date fields.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "xtp/commandbars/XTPControl.h"
#include "core/oledll/ZELParentWnd.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "xtp/ribbon/XTPRibbonCreators.h"
#include "xtp/themes/XTPThemeCreators.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/RecordingSink.h"
#include "zel/testing/WindowClass.h"

namespace zel::ribbontest {

class Registrations : public ::testing::Environment {
 public:
  void SetUp() override {
    XTPRegisterThemeCreators();
    XTPRegisterRibbonCreators();
    // As the module start-up does: the bar's class record by its name.
    CZELParentWnd::SetRibbonBarClass(CRuntimeClass::FromName("CZELRibbonBarEx"));
    zel::testing::RegisterClassOnce(L"RTIOLECONTROL");
  }
};
inline ::testing::Environment* const g_registrations =
    ::testing::AddGlobalTestEnvironment(new Registrations);

// One event as text: its DISPID and arguments joined by "|".
struct Fired {
  DISPID id;
  std::wstring args;
  bool operator==(const Fired& o) const { return id == o.id && args == o.args; }
};
inline void PrintTo(const Fired& f, std::ostream* os) {
  *os << f.id << "(" << ::testing::PrintToString(f.args) << ")";
}

constexpr DISPID kOnCommand = 1, kOnCheckBoxCheck = 2, kOnComboSelChange = 3,
                 kOnDateFieldChange = 4, kOnEditFieldLostFocus = 5;

class RibbonFormTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (auto* s : m_sinks) s->Release();
    m_sinks.clear();
    if (m_p) {
      if (m_p->GetSafeHwnd()) m_p->DestroyWindow();
      m_p->ExternalRelease();
      m_p = nullptr;
    }
    if (m_form.hwnd()) ::DestroyWindow(m_form.hwnd());
    CZELParentWnd::DeleteAll();
  }

  CZELRibbonCtrl* Make() {
    if (!m_form.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{640, 480}))
      return nullptr;
    ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
    HWND hHost =
        ::CreateWindowExW(0, L"RTIOLECONTROL", L"", WS_CHILD | WS_VISIBLE, 10, 300, 200, 40,
                          m_form.hwnd(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
    m_form.SetPresentationStyle(hHost, 0x2000);  // the host stays put
    m_p = new CZELRibbonCtrl;
    if (!m_p->CreateControlWindow(hHost, CRect(0, 0, 200, 40))) return nullptr;
    m_sinks.push_back(zel::testing::AdviseRecordingSink(m_p, DIID__DZELRibbonEvents));
    return m_p;
  }
  CZELRibbonBarEx* Bar() const { return m_p->m_pRibbonBar; }
  void Init(const std::wstring& xml) { m_p->Init(xml.c_str()); }
  CXTPControl* Control(LPCWSTR lpszKey) const { return Bar()->m_mapControls.GetValue(lpszKey); }

  // The 0x2862 record of a control's notification, sent to the bar.
  LRESULT Notify(CXTPControl* pControl, UINT nCode) {
    NMXTPCONTROL nm = {};
    nm.hdr.idFrom = static_cast<UINT_PTR>(pControl->GetID());
    nm.hdr.code = nCode;
    nm.pControl = pControl;
    return ::SendMessageW(Bar()->GetSafeHwnd(), XTPWM_CONTROLNOTIFY,
                          static_cast<WPARAM>(pControl->GetID()), reinterpret_cast<LPARAM>(&nm));
  }

  std::vector<Fired> Events() {
    std::vector<Fired> out;
    for (const auto& call : m_sinks.back()->calls) {
      std::wstring text;
      for (const auto& a : call.args) {
        VARIANT v;
        ::VariantInit(&v);
        ::VariantChangeType(&v, const_cast<VARIANT*>(&a.get()), 0, VT_BSTR);
        if (!text.empty()) text += L"|";
        text += V_BSTR(&v) ? V_BSTR(&v) : L"";
        ::VariantClear(&v);
      }
      out.push_back({call.dispid, text});
    }
    m_sinks.back()->calls.clear();
    return out;
  }

  zel::host::HostForm m_form;
  CZELRibbonCtrl* m_p = nullptr;
  std::vector<zel::testing::RecordingSink*> m_sinks;
};

}  // namespace zel::ribbontest
