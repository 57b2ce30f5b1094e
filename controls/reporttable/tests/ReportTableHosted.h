// The ReportTable made by ProgID from the registered ZelControls.dll on a
// run form, driven by name through IDispatch with its events recorded, and
// a small table of columns and rows to drive.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <olectl.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/SplitText.h"

namespace reporttable_hosted {

// The control's system delimiters (the host's engine decides them), as
// the fixture reads them.
inline std::wstring FM, VM, SVM;

using zel::testing::Join;

class HostedTable : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    m_control = AddControl(L"ZEL.ReportTable.1", RECT{10, 10, 330, 250});
    ASSERT_NE(m_control, nullptr);
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    // One record's colours: "None", the value mark, "None".
    Set(L"LIST", L"x");
    const std::wstring colors = Text(L"RecordColors");
    ASSERT_EQ(colors.size(), 9u);
    VM.assign(1, colors[4]);
    FM.assign(1, static_cast<wchar_t>(colors[4] + 1));
    SVM.assign(1, static_cast<wchar_t>(colors[4] - 1));
    Set(L"LIST", L"");
  }

  // Columns Name (Text, 80), Amount (Number, 80, SUM), When (Date, 80),
  // all of them fixed in width.
  void Columns() {
    Set(L"ColumnList", Join({Join({L"Name", L"Text", L"80", L"0", L"1", L"", L"1", L"1"}, VM),
                             Join({L"Amount", L"N", L"80", L"0", L"1", L"", L"1", L"1"}, VM),
                             Join({L"When", L"D", L"80", L"0", L"1", L"", L"1", L"1"}, VM)},
                            FM));
    Set(L"HorizontalScroll", 1L);
  }
  // Rows "name<i>", amount i, date 100 + i, in the order given.
  void Rows(std::initializer_list<int> numbers) {
    std::wstring list;
    for (int n : numbers) {
      if (!list.empty()) list += FM;
      list += Join({L"name" + std::to_wstring(n), std::to_wstring(n), std::to_wstring(100 + n)}, VM);
    }
    Set(L"LIST", list);
  }

  zel::testing::DispResult Put(const wchar_t* name, const zel::testing::VariantArg& index,
                               const zel::testing::VariantArg& value) {
    return m_control->SetIndexed(name, index, value);
  }
  std::wstring Get(const wchar_t* name, const zel::testing::VariantArg& index) {
    return m_control->GetIndexed(name, index).Text();
  }
  std::wstring Item(const wchar_t* name, const wchar_t* index) {
    return m_control->GetIndexed(name, index).Text();
  }
  long GetLong(const wchar_t* name, const zel::testing::VariantArg& index) {
    return m_control->GetIndexed(name, index).Long();
  }
  zel::testing::DispResult Call(const wchar_t* name,
                                std::initializer_list<zel::testing::VariantArg> args = {}) {
    return m_control->Call(name, args);
  }

  HWND Report() const { return ::GetDlgItem(m_control->window(), 11001); }
  void Mouse(UINT message, POINT pt, WPARAM keys = 0) const {
    ::SendMessageW(Report(), message, keys, MAKELPARAM(pt.x, pt.y));
  }
  void Key(UINT vk) const {
    ::SendMessageW(Report(), WM_KEYDOWN, vk, MAKELPARAM(1, 0x1C));
    ::SendMessageW(Report(), WM_KEYUP, vk, 0xC0000001);
  }

  // The events of the control as "id:arg|arg" (a Point argument as "*"),
  // then forgotten; the common events left out.
  std::vector<std::wstring> Events() {
    std::vector<std::wstring> out;
    for (const auto& call : m_control->events()) {
      if (call.dispid > 6) continue;
      std::wstring s = std::to_wstring(call.dispid) + L":";
      for (size_t i = 0; i < call.args.size(); ++i) {
        VARIANT v;
        ::VariantInit(&v);
        ::VariantChangeType(&v, const_cast<VARIANT*>(&call.args[i].get()), 0, VT_BSTR);
        std::wstring arg = V_BSTR(&v) ? V_BSTR(&v) : L"";
        ::VariantClear(&v);
        const bool bPoint = (call.dispid == 1 && i == 1) || ((call.dispid == 3 || call.dispid == 4) && i == 3);
        s += (i ? L"|" : L"") + (bPoint ? std::wstring(L"*") : arg);
      }
      out.push_back(s);
    }
    m_control->ClearEvents();
    return out;
  }
};

}  // namespace reporttable_hosted
