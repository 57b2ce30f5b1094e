// The control's layout state through the binary archive and the XML store:
// columns, header flags and view options, schema gates, frozen columns and
// full-column scrolling.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>

#include "ReportTesting.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::Bytes;

// What the state holds, in one line a test compares.
std::string StateOf(CXTPReportControl& report) {
  // The text follows column position, so a changed order shows up as well as a changed flag. A
  // frozen column reads "Region-frozen", a hidden one "Amount-hidden" and a descending sort
  // "sort:Amount-".
  std::string s;
  CXTPReportColumns* pColumns = report.GetColumns();
  for (int i = 0; i < pColumns->GetCount(); i++) {
    CXTPReportColumn* pColumn = pColumns->GetAt(i);
    s += CStringA(pColumn->GetCaption()).GetString();
    s += pColumn->IsVisible() ? "" : "-hidden";
    s += pColumn->m_bFrozen ? "-frozen" : "";
    s += " ";
  }
  s += "group:";
  for (int i = 0; i < pColumns->GetGroupsOrder()->GetCount(); i++)
    s += CStringA(pColumns->GetGroupsOrder()->GetAt(i)->GetCaption()).GetString();
  s += " sort:";
  for (int i = 0; i < pColumns->GetSortOrder()->GetCount(); i++) {
    CXTPReportColumn* pColumn = pColumns->GetSortOrder()->GetAt(i);
    s += CStringA(pColumn->GetCaption()).GetString();
    s += pColumn->IsSortedIncreasing() ? "+" : "-";
  }
  CXTPReportHeader* pHeader = report.GetReportHeader();
  char flags[200];
  // The header digits are remove, resize, reorder, sort, auto sizing and items in groups; the view
  // digits follow the last five arguments. After Customise this part reads "header:011001 box:1
  // full:1 step:11 freeze:1 view:11101".
  wsprintfA(flags, " header:%d%d%d%d%d%d box:%d full:%d step:%d freeze:%d view:%d%d%d%d%d",
            pHeader->IsAllowColumnRemove(), pHeader->IsAllowColumnResize(),
            pHeader->IsAllowColumnReorder(), pHeader->IsAllowColumnSort(),
            pHeader->IsAutoColumnSizing(), pHeader->IsShowItemsInGroups(),
            report.IsGroupByVisible(), report.IsFullColumnScrolling(), report.m_nHScrollStep,
            report.GetFreezeColumnsCount(), report.m_bMovePivot, report.m_bForcePagination,
            report.m_bStrictBestFit, report.m_bSelectionExcludeGroupRows,
            report.m_bDesktopTrackerMode);
  return s + flags;
}

// Every part of the state away from its default.
void Customise(ReportFixture& f) {
  CXTPReportColumns* pColumns = f.report.GetColumns();
  pColumns->ChangeColumnOrder(0, 2);  // Region, Name, Amount
  f.pAmount->SetVisible(FALSE);
  // Freezing marks the columns that lead at the time of the call, so it comes after the move:
  // Region gets the flag, not Name.
  f.report.SetFreezeColumnsCount(1);
  pColumns->GetGroupsOrder()->Add(f.pName);
  pColumns->GetSortOrder()->Add(f.pAmount);
  f.pAmount->SetSortIncreasing(FALSE);
  CXTPReportHeader* pHeader = f.report.GetReportHeader();
  pHeader->AllowColumnRemove(FALSE);
  pHeader->AllowColumnSort(FALSE);
  // Auto sizing must be off, because IsFullColumnScrolling returns FALSE while it is on and the
  // scrolling set below would then read the same as the default.
  pHeader->m_bAutoColumnSizing = FALSE;
  pHeader->ShowItemsInGroups(TRUE);
  f.report.ShowGroupBy(TRUE);
  f.report.SetFullColumnScrolling(TRUE);
  f.report.m_nHScrollStep = 11;
  f.report.m_bMovePivot = TRUE;
  f.report.m_bForcePagination = TRUE;
  f.report.m_bStrictBestFit = TRUE;
  // Of the five view flags this one starts TRUE, so FALSE is the value that differs; a fresh
  // control reads "view:00010".
  f.report.m_bSelectionExcludeGroupRows = FALSE;
  f.report.m_bDesktopTrackerMode = TRUE;
}

// Calls DoPropExchange directly instead of SerializeState so that a test can choose the schema,
// which must be set before the exchange starts. The bytes still have to be readable by
// SerializeState, since LoadState uses it.
Bytes SaveState(CXTPReportControl& report, int nSchema = XTP_PROPEXCHANGE_SCHEMA) {
  return zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    px.m_nSchema = nSchema;
    report.DoPropExchange(&px);
  });
}

void LoadState(CXTPReportControl& report, const Bytes& bytes) {
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) { report.SerializeState(ar); });
}

using StateTrip = std::function<void(CXTPReportControl& from, CXTPReportControl& to)>;

void ArchiveTrip(CXTPReportControl& from, CXTPReportControl& to) {
  const Bytes bytes = zel::testing::ArchiveBytes([&](CArchive& ar) { from.SerializeState(ar); });
  LoadState(to, bytes);
}

// Saving fills the node first and then writes the file; loading has to read the file first and
// then run the exchange. The temporary directory must outlive both halves.
void XmlTrip(CXTPReportControl& from, CXTPReportControl& to) {
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"state.xml";
  auto* pSave = new CXTPPropExchangeXMLNode(FALSE, nullptr, L"ReportControl");
  from.DoPropExchange(pSave);
  EXPECT_EQ(S_OK, pSave->SaveToFile(path.c_str()));
  // The nodes are reference counted, so the reference held since new is released rather than
  // deleted.
  pSave->InternalRelease();
  auto* pLoad = new CXTPPropExchangeXMLNode(TRUE, nullptr, L"ReportControl");
  EXPECT_TRUE(pLoad->LoadFromFile(path.c_str()));
  to.DoPropExchange(pLoad);
  pLoad->InternalRelease();
}

// Each test runs once per store, and the parameter is the whole trip from one control to the
// other.
class ReportStateTrip : public ::testing::TestWithParam<StateTrip> {};

TEST_P(ReportStateTrip, ACustomisedControlComesBackWhole) {
  ReportFixture from;
  Customise(from);
  const std::string saved = StateOf(from.report);
  ReportFixture to;
  // If a fresh control already matched the saved state, the comparison after the trip would pass
  // even when nothing was loaded.
  ASSERT_NE(saved, StateOf(to.report));
  GetParam()(from.report, to.report);
  EXPECT_EQ(saved, StateOf(to.report));
  // Loading populated the rows under the restored grouping.
  EXPECT_EQ(1, to.report.GetColumns()->GetGroupsOrder()->GetCount());
}

TEST_P(ReportStateTrip, DefaultsComeBackAsDefaults) {
  ReportFixture from;
  const std::string saved = StateOf(from.report);
  ReportFixture to;
  // The target starts customised, so a store that left out default values, or a load that skipped
  // them, would leave the old grouping, sort order or flags behind.
  Customise(to);
  GetParam()(from.report, to.report);
  EXPECT_EQ(saved, StateOf(to.report));
}

INSTANTIATE_TEST_SUITE_P(Stores, ReportStateTrip, ::testing::Values(&ArchiveTrip, &XmlTrip),
                         [](const ::testing::TestParamInfo<StateTrip>& info) {
                           // The names go by position, so they must keep the order of the trips in
                           // Values.
                           return info.index == 0 ? "Archive" : "Xml";
                         });

TEST(ReportState, Schema22RestoresOnlyColumnsGroupBoxAndHeader) {
  ReportFixture from;
  Customise(from);
  const Bytes bytes = SaveState(from.report, 22);
  ReportFixture to;
  const std::string before = StateOf(to.report);
  LoadState(to.report, bytes);
  const std::string after = StateOf(to.report);
  // The scrolling values, the frozen columns and the seven view flags stay.
  const std::string tail = " full:0 step:7 freeze:0 view:00010";
  // Checked before the load too, which proves that the tail is the fresh control's own and differs
  // from the customised "full:1 step:11 freeze:1 view:11101".
  EXPECT_NE(std::string::npos, before.find(tail));
  EXPECT_NE(std::string::npos, after.find(tail)) << after;
  EXPECT_NE(std::string::npos, after.find("box:1"));
  EXPECT_NE(std::string::npos, after.find("header:011001"));
}

TEST(ReportState, FullColumnScrollingIsStoredFalseUnderAutoSizing) {
  ReportFixture f;
  f.report.SetFullColumnScrolling(TRUE);
  ASSERT_EQ(1, f.report.m_scrollModeH);
  EXPECT_FALSE(f.report.IsFullColumnScrolling());  // auto sizing is on
  f.report.GetReportHeader()->m_bAutoColumnSizing = FALSE;
  EXPECT_TRUE(f.report.IsFullColumnScrolling());
  // Saved with auto sizing on, the getter's FALSE goes into the store although the mode field
  // still holds 1.
  f.report.GetReportHeader()->m_bAutoColumnSizing = TRUE;
  ReportFixture to;
  to.report.GetReportHeader()->m_bAutoColumnSizing = FALSE;
  ArchiveTrip(f.report, to.report);
  // The raw mode is compared because the load turns auto sizing back on, and IsFullColumnScrolling
  // would then return FALSE for mode 1 as well.
  EXPECT_EQ(2, to.report.m_scrollModeH);
}

TEST(ReportState, FrozenColumnsCountOnlyVisibleLeadingOnes) {
  ReportFixture f;
  f.report.SetFreezeColumnsCount(2);
  EXPECT_TRUE(f.pName->m_bFrozen);
  EXPECT_TRUE(f.pAmount->m_bFrozen);
  EXPECT_FALSE(f.pRegion->m_bFrozen);
  EXPECT_EQ(2, f.report.GetFreezeColumnsCount());
  EXPECT_EQ(1, f.report.GetFreezeColumnsIndex());
  f.pName->SetVisible(FALSE);  // a hidden frozen column does not count
  EXPECT_EQ(1, f.report.GetFreezeColumnsCount());
  // The index is the position of the last frozen column and counts hidden ones: Amount stays at 1
  // while the count drops from 2 to 1. With nothing frozen it is -1.
  EXPECT_EQ(1, f.report.GetFreezeColumnsIndex());
  f.report.SetFreezeColumnsCount(0);
  EXPECT_EQ(-1, f.report.GetFreezeColumnsIndex());
}

TEST(ReportState, FreezeColumnsAbsIsWrittenFalseAndNeverRead) {
  ReportFixture f;
  f.report.SetFreezeColumnsCount(1);
  // These two flags make the run of four values distinct enough to search for, and show after the
  // load whether the reader is still in step.
  f.report.m_bMovePivot = TRUE;
  f.report.m_bForcePagination = TRUE;
  Bytes bytes = SaveState(f.report);
  // "FreezeColumnsCount" 1, "FreezeColumnsAbs" 0, "MovePivot" and
  // "ForcePagination" 1: the stored abs value set to 1 changes nothing.
  const Bytes pattern = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  // Each value is four bytes, low byte first, so offset 4 from the match is the low byte of the
  // second value.
  auto it = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
  ASSERT_NE(bytes.end(), it);
  *(it + 4) = 1;
  ReportFixture to;
  LoadState(to.report, bytes);
  EXPECT_EQ(1, to.report.GetFreezeColumnsCount());
  // Both flags lie behind the altered value, so they come back right only if its four bytes are
  // consumed even though the value is ignored.
  EXPECT_TRUE(to.report.m_bMovePivot);
  EXPECT_TRUE(to.report.m_bForcePagination);
}

TEST(ReportState, IconViewWithoutAnIconColumnStaysOff) {
  ReportFixture f;
  Bytes bytes = SaveState(f.report);
  // Keeps the unsigned subtraction below from wrapping on a short store.
  ASSERT_GE(bytes.size(), 4u);
  bytes[bytes.size() - 4] = 1;  // "ShowIconView" is the last value
  ReportFixture to;
  LoadState(to.report, bytes);
  EXPECT_FALSE(to.report.IsIconView());
}

TEST(ReportState, ATruncatedStoreKeepsWhatCameBeforeTheEnd) {
  ReportFixture from;
  Customise(from);
  const Bytes bytes = SaveState(from.report);
  // The cuts are an empty store, one that ends after eight bytes, one that stops halfway and one
  // that lacks just the last four-byte value.
  for (size_t n : {size_t(0), size_t(8), bytes.size() / 2, bytes.size() - 4}) {
    SCOPED_TRACE(n);
    ReportFixture to;
    LoadState(to.report, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(n)));
    // However early the bytes run out, the load has to give back any update lock it took.
    EXPECT_EQ(0, to.report.GetLockUpdateCount());
  }
}

TEST(ReportStateRobustness, MutatedStoresLeaveAWorkingControl) {
  ReportFixture from;
  Customise(from);
  const Bytes sample = SaveState(from.report);
  // One control takes all the mutated stores in turn, so a lock or columns left over from one load
  // would still be there to be noticed after the next.
  ReportFixture to;
  zel::testing::FuzzOptions options;
  options.count = 5000;
  zel::testing::FuzzBytes({sample}, [&](const Bytes& bytes) -> std::string {
    LoadState(to.report, bytes);
    if (to.report.GetLockUpdateCount() != 0) return "the update lock stayed";
    if (to.report.GetColumns()->GetCount() > 4096) return "columns without bound";
    // An empty string means the input passed; other text is the failure to report.
    return std::string();
  }, zel::testing::FromEnvironment(options));
}

}  // namespace
