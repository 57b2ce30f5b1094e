// Keys typed on a display into an EditTable on the host form. Escape while
// a cell is edited, the form's Button being the cancel button: the Button's
// keyboard hook asks the focused edit window, which asks its EditTable, and
// leaves the key to the edit; without an open edit the same key clicks the
// Button. Delete, which the keyboard hook hands to the grid before the form
// sees it, deletes the current record once.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/Regsvr32.h"

namespace {

constexpr DISPID kButtonClick = 3;

bool Clicked(zel::host::HostedControl* button, unsigned ms) {
  return zel::testing::PumpUntil(
      [button] {
        for (const auto& e : button->events())
          if (e.dispid == kButtonClick) return true;
        return false;
      },
      ms);
}

// The registered library's EditTable of 3 fields and 3 records on the shown
// form; fm the field mark its Dimension reads with.
void ShowTable(zel::host::HostForm& form, zel::host::HostedControl*& table, std::wstring& fm) {
  ASSERT_EQ(zel::testing::Regsvr32(L"ZelControls.dll"), 0);
  ASSERT_TRUE(form.Create(::GetModuleHandleW(nullptr)));
  ::ShowWindow(form.hwnd(), SW_SHOW);
  ::SetForegroundWindow(form.hwnd());
  table = form.AddControl(L"ZEL.EditTable.1", RECT{10, 60, 310, 260});
  ASSERT_NE(table, nullptr);
  const std::wstring dim = table->GetProperty(L"Dimension").Text();
  ASSERT_EQ(dim.size(), 3u);
  fm = dim.substr(1, 1);
  ASSERT_TRUE(table->SetProperty(L"Dimension", L"3" + fm + L"3").ok());
}

TEST(EditTableEscapeOnDisplay, EscapeDuringAnEditReachesTheEditNotTheCancelButton) {
  zel::host::HostForm form;
  zel::host::HostedControl* table = nullptr;
  std::wstring fm;
  ShowTable(form, table, fm);
  if (HasFatalFailure()) return;
  zel::host::HostedControl* button = form.AddControl(L"ZEL.Button.1", RECT{10, 10, 110, 40});
  ASSERT_TRUE(button != nullptr);
  ASSERT_EQ(button->RecordEvents(), S_OK);
  ASSERT_TRUE(button->SetProperty(L"Cancel", 1L).ok());
  ASSERT_TRUE(table->Call(L"EditCell", {L"2" + fm + L"2"}).ok());
  zel::testing::PumpFor(100);
  const HWND hEdit = ::GetFocus();
  ASSERT_EQ(::GetParent(hEdit), table->window()) << "the edit window has the focus";
  ASSERT_TRUE(table->SetProperty(L"EditText", L"typed").ok());

  ASSERT_TRUE(zel::testing::TypeKey(VK_ESCAPE));
  EXPECT_FALSE(Clicked(button, 700)) << "the cancel Button took Escape from the edit";
  EXPECT_FALSE(::IsWindowVisible(hEdit)) << "Escape abandoned the edit";
  EXPECT_EQ(table->GetProperty(L"EditText").Text(), L"");

  // Without an open edit the table leaves Escape to the form.
  ::SetFocus(table->window());
  ASSERT_EQ(::GetFocus(), table->window());
  button->ClearEvents();
  ASSERT_TRUE(zel::testing::TypeKey(VK_ESCAPE));
  EXPECT_TRUE(Clicked(button, 3000)) << "Escape did not reach the cancel Button";
}

TEST(EditTableKeysOnDisplay, DeleteTypedOnTheGridDeletesTheCurrentRecord) {
  zel::host::HostForm form;
  zel::host::HostedControl* table = nullptr;
  std::wstring fm;
  ShowTable(form, table, fm);
  if (HasFatalFailure()) return;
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
