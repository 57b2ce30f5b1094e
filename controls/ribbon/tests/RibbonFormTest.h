// A Ribbon control made in the test process in an "RTIOLECONTROL" host on
// the host form stand-in, its events recorded: the fixture of the tests that
// drive the control and its bar directly. A file that needs more derives
// from RibbonFormTest.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCommand.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "controls/ribbon/tests/RibbonEvents.h"
#include "server/formsite/ZELParentWnd.h"
#include "markup/Markup.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/ribbon/XTPRibbonCreators.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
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

// A string the control handed out, freed.
inline std::wstring Take(BSTR b) {
  std::wstring s = b ? b : L"";
  ::SysFreeString(b);
  return s;
}

// The accelerator entries a control owns.
inline std::vector<_ACCEL_INFO> AcceleratorsOf(CZELOleBase* p) {
  std::vector<_ACCEL_INFO> out;
  for (const _ACCEL_INFO* a : g_listAccelerators)
    if (a->pOwner == p) out.push_back(*a);
  return out;
}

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

  // The form and the control in its host at (10, 300) of it, events recorded.
  CZELRibbonCtrl* Make(zel::host::FormMode mode = zel::host::FormMode::Run) {
    if (!m_form.Create(::GetModuleHandleW(nullptr), mode, SIZE{640, 480})) return nullptr;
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

  // The bar's definitions by key.
  CXTPControl* Control(LPCWSTR lpszKey) const { return Bar()->m_mapControls.GetValue(lpszKey); }
  CXTPRibbonGroup* Group(LPCWSTR lpszKey) const { return Bar()->m_mapGroups.GetValue(lpszKey); }
  CZELRibbonCommand* Command(LPCWSTR lpszKey) const {
    return Bar()->m_mapCommands.GetValue(lpszKey);
  }

  // A control of a type in a group, shown for a command and named by a key;
  // nId is its id when there is no command.
  CXTPControl* AddGroupControl(CXTPRibbonGroup* pGroup, XTPControlType type, LPCWSTR lpszCommand,
                               LPCWSTR lpszControlKey, int nId = 0) {
    CZELRibbonCommand* pCommand = lpszCommand ? Command(lpszCommand) : nullptr;
    CXTPControl* pControl = pGroup->Add(type, pCommand ? pCommand->m_nId : nId);
    if (pCommand) pCommand->m_arrControls.Add(pControl);
    if (lpszControlKey) Bar()->m_mapControls.SetValue(lpszControlKey, pControl);
    return pControl;
  }

  // The Commands section and one other section of a document, built
  // straight into the bar as Init reads them, without the rest of Init;
  // false when the text has no root element.
  bool AddSections(const std::wstring& text, LPCWSTR lpszSection,
                   void (CZELRibbonBarEx::*pAdd)(CMarkup&)) {
    CMarkup xml(text.c_str());
    xml.SetIgnoreCase(true);
    if (!xml.FindElem()) return false;
    if (xml.FindChildElem(L"Commands")) {
      xml.IntoElem();
      Bar()->AddCommands(xml);
      xml.OutOfElem();
    }
    xml.ResetChildPos();
    if (xml.FindChildElem(lpszSection)) {
      xml.IntoElem();
      (Bar()->*pAdd)(xml);
      xml.OutOfElem();
    }
    return true;
  }

  // The 0x2862 record of a control's notification, sent to the bar.
  LRESULT Notify(CXTPControl* pControl, UINT nCode) {
    NMXTPCONTROL nm = {};
    nm.hdr.idFrom = static_cast<UINT_PTR>(pControl->GetID());
    nm.hdr.code = nCode;
    nm.pControl = pControl;
    return ::SendMessageW(Bar()->GetSafeHwnd(), XTPWM_CONTROLNOTIFY,
                          static_cast<WPARAM>(pControl->GetID()), reinterpret_cast<LPARAM>(&nm));
  }

  // The events of the last control made since the last call.
  std::vector<Fired> Events() {
    std::vector<Fired> out = FiredOf(m_sinks.back()->calls);
    m_sinks.back()->calls.clear();
    return out;
  }

  zel::host::HostForm m_form;
  CZELRibbonCtrl* m_p = nullptr;
  std::vector<zel::testing::RecordingSink*> m_sinks;
};

}  // namespace zel::ribbontest
