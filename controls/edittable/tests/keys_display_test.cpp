// A key typed on a display into an EditTable on the host form: Delete,
// which the keyboard hook hands to the grid before the form sees it, deletes
// the current record once.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/Regsvr32.h"

namespace {

TEST(EditTableKeysOnDisplay, DeleteTypedOnTheGridDeletesTheCurrentRecord) {
  ASSERT_EQ(zel::testing::Regsvr32(L"ZelControls.dll"), 0);
  zel::host::HostForm form;
  ASSERT_TRUE(form.Create(::GetModuleHandleW(nullptr)));
  ::ShowWindow(form.hwnd(), SW_SHOW);
  ::SetForegroundWindow(form.hwnd());
  zel::host::HostedControl* table = form.AddControl(L"ZEL.EditTable.1", RECT{10, 60, 310, 260});
  ASSERT_NE(table, nullptr);
  const std::wstring dim = table->GetProperty(L"Dimension").Text();
  ASSERT_EQ(dim.size(), 3u);
  const std::wstring fm = dim.substr(1, 1);
  ASSERT_TRUE(table->SetProperty(L"Dimension", L"3" + fm + L"3").ok());
  ASSERT_TRUE(table->SetProperty(L"SelPos", L"1" + fm + L"2").ok());
  ::SetFocus(table->window());
  zel::testing::PumpFor(100);
  ASSERT_EQ(::GetFocus(), table->window());

  ASSERT_TRUE(zel::testing::TypeKey(VK_DELETE));
  EXPECT_TRUE(zel::testing::PumpUntil(
      [&] { return table->GetProperty(L"Dimension").Text() == L"3" + fm + L"2"; }, 3000))
      << table->GetProperty(L"Dimension").Text();
  zel::testing::PumpFor(100);
  EXPECT_EQ(table->GetProperty(L"Dimension").Text(), L"3" + fm + L"2") << "one record only";
}

}  // namespace
