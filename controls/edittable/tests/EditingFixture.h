// An EditTable on a shown form for the editing tests: three columns of four
// rows, its events recorded with handlers that set Cancel as a test asks,
// and its message boxes recorded instead of shown.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "controls/edittable/tests/EditTableFixture.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/RecordingSink.h"

namespace edittable_test {

struct RecordedBox {
  std::wstring text, caption;
  UINT type;
};
inline std::vector<RecordedBox> g_boxes;
inline int RecordBox(HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
  g_boxes.push_back({text, caption, type});
  return IDOK;
}

// The text of argument i of a recorded call.
inline std::wstring Arg(const zel::testing::RecordedInvoke& call, size_t i) {
  const VARIANT& v = call.args.at(i).get();
  return V_VT(&v) == VT_BSTR && V_BSTR(&v) ? std::wstring(V_BSTR(&v)) : std::wstring();
}

// Argument i of a recorded call as an integer.
inline long ArgLong(const zel::testing::RecordedInvoke& call, size_t i) {
  VARIANT v;
  ::VariantInit(&v);
  ::VariantChangeType(&v, const_cast<VARIANT*>(&call.args.at(i).get()), 0, VT_I4);
  return V_I4(&v);
}

// Every message waiting in the thread's queue, dispatched.
inline void Pump() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

class EditingTest : public EditTableTest {
 protected:
  void SetUp() override {
    EditTableTest::SetUp();
    if (HasFatalFailure()) return;
    ::SetWindowPos(m_hForm, nullptr, 60, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    ::ShowWindow(m_p->GetSafeHwnd(), SW_SHOWNA);
    Dimension(3, 4);
    m_sink = zel::testing::AdviseRecordingSink(m_p, DIID__DZELEditTableEvents);
    m_sink->onInvoke = [this](DISPID id, DISPPARAMS*) {
      auto it = m_cancelOn.find(id);
      if (it != m_cancelOn.end()) m_p->SetCancel(it->second);
      return S_OK;
    };
    g_boxes.clear();
    CZELEditTableCtrlTestAccess::SetMessageBox(&RecordBox);
  }
  void TearDown() override {
    CZELEditTableCtrlTestAccess::SetMessageBox(nullptr);
    EditTableTest::TearDown();
    if (m_sink) m_sink->Release();
  }

  CEditMgr& Mgr() { return Access(m_p).EditMgr(); }
  std::vector<zel::testing::RecordedInvoke> Events(DISPID id) {
    std::vector<zel::testing::RecordedInvoke> out;
    for (const auto& c : m_sink->calls)
      if (c.dispid == id) out.push_back(c);
    return out;
  }
  std::wstring CellText(const std::wstring& index) { return Get(L"CellText", index); }

  zel::testing::RecordingSink* m_sink = nullptr;
  std::map<DISPID, long> m_cancelOn;
};

}  // namespace edittable_test
