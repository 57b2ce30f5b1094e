// The ReportTable as the host platform hosts it: ZelControls.dll registered
// with regsvr32, the control created by ProgID on a run form: its identity,
// its row of the control table, its report window and its member list
// against the library's type library.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "controls/reporttable/ZELReportTableCtrl.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

constexpr wchar_t kProgId[] = L"ZEL.ReportTable.1";

// Gives each test a fresh control on the run form. A fatal failure in SetUp keeps gtest from
// running the test body, so the tests use m_control and its window without checking for null.
class ReportTableHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    // An ASSERT in the base SetUp returns from that function only, so without this check
    // AddControl would still run after a failed setup.
    if (HasFatalFailure()) return;
    m_control = AddControl(kProgId, RECT{10, 10, 310, 210});
    ASSERT_NE(m_control, nullptr);
    ASSERT_NE(m_control->window(), nullptr);
  }
};

TEST_F(ReportTableHosted, IsCreatedByProgIdWithItsReportWindowInAnXPBorder) {
  zel::testing::ExpectControlIdentity(m_control->unknown(), CLSID_ZELReportTable,
                                      L"ZEL ReportTable Control");
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  EXPECT_EQ(Text(L"Border"), L"XP");
  const HWND hWnd = m_control->window();
  // The XP border shows as the extended client edge alone; WS_BORDER must stay off.
  EXPECT_NE(::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(::GetWindowLongW(hWnd, GWL_STYLE) & WS_BORDER, 0);
  const HWND hReport = ::GetDlgItem(hWnd, 11001);
  ASSERT_NE(hReport, nullptr);
  wchar_t cls[32] = {};
  ::GetClassNameW(hReport, cls, 32);
  EXPECT_STREQ(cls, L"XTPReport");
  EXPECT_NE(::GetWindowLongW(hReport, GWL_STYLE) & WS_CLIPCHILDREN, 0);
  // The report fills the client area.
  zel::testing::PumpFor(20);
  RECT rcClient = {}, rcReport = {};
  ::GetClientRect(hWnd, &rcClient);
  ::GetClientRect(hReport, &rcReport);
  // Client rectangles start at 0,0, so right and bottom are width and height. The last check rules
  // out two empty windows that merely agree.
  EXPECT_EQ(rcClient.right, rcReport.right);
  EXPECT_EQ(rcClient.bottom, rcReport.bottom);
  EXPECT_GT(rcReport.bottom, 0);
}

TEST_F(ReportTableHosted, SavesItsVersionAndTheStockPropertiesOnly) {
  zel::testing::RecordingPropertyBag bag;
  ASSERT_EQ(zel::testing::SaveToPropertyBag(m_control->unknown(), &bag), S_OK);
  // Fatal, because the next lines index the first two writes.
  ASSERT_GE(bag.m_writes.size(), 2u);
  EXPECT_EQ(bag.m_writes[0].name, L"VerMajor");
  EXPECT_EQ(bag.m_writes[1].name, L"VerMinor");
  COleVariant major = bag.m_values[L"VerMajor"], minor = bag.m_values[L"VerMinor"];
  // V_I4 reads the union without looking at the type, so both values are converted first.
  major.ChangeType(VT_I4);
  minor.ChangeType(VT_I4);
  EXPECT_EQ(V_I4(&major), 1);
  EXPECT_EQ(V_I4(&minor), 0);
  std::wstring names;
  // Starts after the two version writes. A space follows each name, hence the one at the end of
  // the expected text; an extra, missing or reordered property fails.
  for (size_t i = 2; i < bag.m_writes.size(); ++i) names += bag.m_writes[i].name + L" ";
  EXPECT_EQ(names, L"_Version _ExtentX _ExtentY ");  // the framework's stock set
  // A bag of another version loads without harm.
  bag.m_values[L"VerMajor"] = COleVariant(7L);
  // Only the success of the load is checked, with major version 7 against the saved 1.
  EXPECT_EQ(zel::testing::LoadFromPropertyBag(m_control->unknown(), &bag), S_OK);
}

// Needs no form or control instance. Each event row holds the dispatch ID, name and parameter
// count: OnItemClick is 3 with four.
TEST(ReportTableTypeLib, MemberListMatchesTheLibrarysTypeLibrary) {
  zel::testing::ExpectClassMatchesTypeLibrary(
      CZELReportTableCtrl::GetThisDispatchMap(), DIID__DZELReportTable, DIID__DZELReportTableEvents,
      {{1, L"OnHeaderRightClick", 2},
       {2, L"OnItemCheck", 3},
       {3, L"OnItemClick", 4},
       {4, L"OnItemDblClick", 4},
       {5, L"OnItemHyperlink", 3},
       {6, L"OnSelChange", 0}},
      CZELReportTableCtrl::guid, L"ZELReportTable", L"ZEL ReportTable Control");
}

}  // namespace
