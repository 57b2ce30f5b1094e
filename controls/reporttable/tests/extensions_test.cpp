// The report window's extensions: footer texts from footer values and
// formulas, formulas over grouped rows shown in the group captions, and
// the column-header tooltips.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "controls/reporttable/XTPReportColumnEx.h"
#include "controls/reporttable/XTPReportControlEx.h"
#include "controls/reporttable/ZELReportRecord.h"
#include "controls/reporttable/ZELReportTypes.h"
#include "core/values/ZELDataNumber.h"
#include "core/values/ZELDataText.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRows.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/WindowClass.h"

namespace {

// Runs the report control in real windows and compares what it computes and draws with worked
// results. Most tests take a TableFixture, set fields on its columns, call Populate and then read
// footers or group captions; the settings must come first, because the totals are worked out from
// them. Two tests look at the defaults of bare objects that have no window. The last one builds
// its own owners and controls, and there a window procedure, a message map handler and a hook
// report through the shared g_metrics.
constexpr WCHAR kVM = 0xF0FD;

std::wstring W(const CString& s) { return static_cast<LPCWSTR>(s); }

// The length check comes first, since the unsigned subtraction would wrap round for a text shorter
// than the ending.
bool EndsWith(const std::wstring& text, const std::wstring& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A report window under a popup parent: Region, City, Amount (Number),
// Count (Number).
struct TableFixture {
  // Each column gets its position as item index, so column 2 reads the third item of a record.
  // Tests rely on these numbers, for example in the " [2] " of a group caption.
  TableFixture() {
    parent = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 500, 300, nullptr, nullptr,
                               nullptr, nullptr);
    report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 300), CWnd::FromHandle(parent), 11001);
    const wchar_t* captions[] = {L"Region", L"City", L"Amount", L"Count"};
    for (int i = 0; i < 4; i++) {
      pCols[i] = new CXTPReportColumnEx(i, captions[i], 100);
      report.GetColumns()->Add(pCols[i]);
    }
  }
  // The report window goes before its parent, while the report object is still whole; the members
  // are destructed after this body.
  ~TableFixture() {
    report.DestroyWindow();
    ::DestroyWindow(parent);
  }
  void Add(LPCWSTR region, LPCWSTR city, LPCWSTR amount, LPCWSTR count) {
    auto* pRecord = new CZELReportRecord();
    // The types follow the column order: two texts, then two numbers. Formulas skip items that are
    // not numbers, so a wrong type here would change the totals.
    const int types[] = {ROW_ITEM_TYPE_TEXT, ROW_ITEM_TYPE_TEXT, ROW_ITEM_TYPE_NUMBER,
                         ROW_ITEM_TYPE_NUMBER};
    LPCWSTR fields[] = {region, city, amount, count};
    for (int i = 0; i < 4; i++)
      pRecord->AddItem(types[i], fields[i], kVM, 0, L"", FALSE, nullptr, FALSE);
    report.AddRecord(pRecord);
  }
  // The totals used below come from here. Amounts: Oslo 12.5 and Bergen 3.25 make North 15.75,
  // Rome 100 and Bari -1 make South 99, together 114.75. Counts add up to 17, with 7 as the
  // largest.
  void AddSample() {
    Add(L"North", L"Oslo", L"10.5", L"1");
    Add(L"North", L"Oslo", L"2", L"7");
    Add(L"North", L"Bergen", L"3.25", L"2");
    Add(L"South", L"Rome", L"100", L"4");
    Add(L"South", L"Bari", L"-1", L"3");
  }
  HWND parent;
  CXTPReportControlEx report;
  CXTPReportColumnEx* pCols[4];
};

// A footer value wins over the formula, and the footer format wins over the others. For a value
// the formula format is passed over: with "0" there and "0.00" in the column, 1234.567 shows as
// 1234.57. For a formula it comes before the column's format: 114.75 with "0.0" shows as 114.8.
// With neither value nor formula the footer stays empty, whatever the format.
TEST(ReportColumnEx, FooterTextPrecedence) {
  const struct {
    const char* value;  // footer value, or null
    int formula;
    const wchar_t* footerFormat;
    const wchar_t* formulaFormat;
    const wchar_t* format;
    const wchar_t* expected;
  } cases[] = {
      {"1234.567", 0, L"none", L"", L"0.00", L"1234.567"},  // "none": ISO text
      {"1234.567", 0, L"NONE", L"", L"", L"1234.567"},
      {"1234.567", 0, L"0.0", L"", L"0.00", L"1234.6"},
      {"1234.567", 0, L"", L"0", L"0.00", L"1234.57"},
      {"1234.567", 0, L"", L"", L"", L"1234.567"},
      {"1234.567", 1, L"", L"", L"", L"1234.567"},  // a footer value hides the formula
      {nullptr, 1, L"", L"", L"", L"114.75"},
      {nullptr, 1, L"#,##0", L"0.0", L"0.00", L"115"},
      {nullptr, 1, L"", L"0.0", L"0.00", L"114.8"},
      {nullptr, 1, L"", L"", L"0.00", L"114.75"},
      {nullptr, 4, L"", L"", L"", L"100"},
      {nullptr, 0, L"0.0", L"", L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.value ? c.value : "-") << " " << c.formula << " "
                                    << std::string(c.expected, c.expected + wcslen(c.expected)));
    // A new report for each case, so no footer value or format carries over from the one before.
    TableFixture f;
    f.AddSample();
    CXTPReportColumnEx* pAmount = f.pCols[2];
    pAmount->m_nFormulaType = c.formula;
    pAmount->m_strFooterFormat = c.footerFormat;
    pAmount->m_strFormulaFormat = c.formulaFormat;
    pAmount->m_strFormat = c.format;
    if (c.value) {
      auto* pValue = new CZELDataNumber;
      pValue->SetISO(CString(c.value));
      // The column takes the value over, so the test does not delete it.
      pAmount->SetFooterValue(pValue);
    }
    f.report.Populate();
    EXPECT_EQ(c.expected, W(pAmount->GetFooterText()));
  }
}

TEST(ReportControlEx, FlatFormulasSkipNonNumbersAndThePreviewColumn) {
  TableFixture f;
  f.AddSample();
  // A text value in a formula column does not count.
  auto* pRecord = new CZELReportRecord();
  pRecord->AddItem(ROW_ITEM_TYPE_TEXT, L"x", kVM, 0, L"", FALSE, nullptr, FALSE);
  pRecord->AddItem(ROW_ITEM_TYPE_TEXT, L"y", kVM, 0, L"", FALSE, nullptr, FALSE);
  // Had this text been counted, the sum would be 1114.75 instead of 114.75.
  pRecord->AddItem(ROW_ITEM_TYPE_TEXT, L"1000", kVM, 0, L"", FALSE, nullptr, FALSE);
  // The empty number adds nothing to the sum but still counts as a value, so the divisor is 6;
  // leaving it out would give 17 / 5 = 3.4.
  pRecord->AddItem(ROW_ITEM_TYPE_NUMBER, L"", kVM, 0, L"", FALSE, nullptr, FALSE);  // empty: 0
  f.report.AddRecord(pRecord);
  f.pCols[2]->m_nFormulaType = 1;
  f.pCols[3]->m_nFormulaType = 2;
  f.report.Populate();
  EXPECT_EQ(L"114.75", W(f.pCols[2]->GetFooterText()));
  EXPECT_EQ(L"2.83333333333333333333333333333", W(f.pCols[3]->GetFooterText()));  // 17 / 6
  // Naming Amount as the preview column after Populate shows that CalculateFormulas alone brings
  // the footer up to date. The footer turns to "0", not to an empty text, because the formula is
  // still set.
  f.report.m_nPreviewIndex = 2;
  f.report.CalculateFormulas();
  // The preview column's formula sees no values.
  EXPECT_EQ(L"0", W(f.pCols[2]->GetFooterText()));
  EXPECT_EQ(L"2.83333333333333333333333333333", W(f.pCols[3]->GetFooterText()));
}

// The top-level group rows of the body rows.
std::vector<CXTPReportGroupRowEx*> TopGroups(CXTPReportControl& report) {
  // Nested groups have a parent row and are left out. The cast puts a null in the list for a group
  // row of another class, so callers check the pointers before use.
  std::vector<CXTPReportGroupRowEx*> groups;
  CXTPReportRows* pRows = report.GetRows();
  for (int i = 0; i < pRows->GetCount(); i++) {
    CXTPReportRow* pRow = pRows->GetAt(i);
    if (pRow->IsGroupRow() && pRow->GetParentRow() == nullptr)
      groups.push_back(dynamic_cast<CXTPReportGroupRowEx*>(pRow));
  }
  return groups;
}

TEST(ReportControlEx, GroupedFormulasTotalEachLevel) {
  TableFixture f;
  f.AddSample();
  f.pCols[2]->m_nFormulaType = 1;
  // The first column added is the outer level: Region gives the two top groups, and City splits
  // each of them.
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pCols[0]);
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pCols[1]);
  f.report.Populate();
  EXPECT_EQ(L"114.75", W(f.pCols[2]->GetFooterText()));
  std::vector<CXTPReportGroupRowEx*> groups = TopGroups(f.report);
  ASSERT_EQ(2u, groups.size());
  ASSERT_TRUE(groups[0] && groups[1]);
  EXPECT_EQ(L"x", W(groups[0]->GetFormula()));
  // Footer = the sum of the top-level results; each caption ends with them.
  zel::Number sum;
  for (CXTPReportGroupRowEx* pGroup : groups) {
    CZELReportFormula* pFormula = pGroup->m_formulas.GetFormula(f.pCols[2]);
    ASSERT_NE(nullptr, pFormula);
    // GetResult hands its caller an object to free, hence the unique_ptr.
    std::unique_ptr<CZELDataNumber> pResult(pFormula->GetResult());
    sum = sum + pResult->GetValue();
    // The tag holds the column's index, here 2 for Amount, followed by the result as ISO text.
    EXPECT_TRUE(EndsWith(W(pGroup->GetCaption()), L" [2] " + W(pResult->GetISO())))
        << W(pGroup->GetCaption());
  }
  // 15.75 + 99, the same as the footer taken over all the records.
  EXPECT_STREQ("114.75", sum.ToString(-1).c_str());
  EXPECT_TRUE(EndsWith(W(groups[0]->GetCaption()), L" [2] 15.75")) << W(groups[0]->GetCaption());
  // The second level totals its own rows.
  CXTPReportRows* pCities = groups[0]->GetChilds(FALSE);
  ASSERT_TRUE(pCities && pCities->GetCount() == 2);
  std::wstring cities;
  // The bar after each caption marks its end, so a search for " [2] 3.25|" proves that the caption
  // ends there and does not match a longer number. Searching the joined text also leaves the order
  // of the two cities open.
  for (int i = 0; i < 2; i++) cities += W(pCities->GetAt(i)->IsGroupRow()
                                              ? static_cast<CXTPReportGroupRow*>(pCities->GetAt(i))->GetCaption()
                                              : CString()) + L"|";
  EXPECT_NE(std::wstring::npos, cities.find(L" [2] 3.25|")) << cities;
  EXPECT_NE(std::wstring::npos, cities.find(L" [2] 12.5|")) << cities;

  // A second formula leaves the first one's group results.
  f.pCols[3]->m_nFormulaType = 4;
  f.report.CalculateFormulas();
  // The groups are fetched again after the recalculation instead of trusting the earlier pointers.
  groups = TopGroups(f.report);
  const std::wstring north = W(groups[0]->GetCaption());
  // Searched for anywhere in the caption, since a second result now stands beside it. For North
  // the tags read 15.75 for Amount and 7 for Count, the largest of 1, 7 and 2.
  EXPECT_NE(std::wstring::npos, north.find(L" [2] 15.75")) << north;
  EXPECT_NE(std::wstring::npos, north.find(L" [3] 7")) << north;
  EXPECT_NE(std::wstring::npos, W(groups[1]->GetCaption()).find(L" [2] 99"));
  EXPECT_EQ(L"7", W(f.pCols[3]->GetFooterText()));
  // No formula left: the captions lose their results.
  f.pCols[2]->m_nFormulaType = 0;
  f.pCols[3]->m_nFormulaType = 0;
  f.report.Populate();
  for (CXTPReportGroupRowEx* pGroup : TopGroups(f.report))
    EXPECT_EQ(std::wstring::npos, W(pGroup->GetCaption()).find(L" ["));
  EXPECT_EQ(L"", W(f.pCols[2]->GetFooterText()));
}

TEST(ReportControlEx, PopulateLeavesTheUpdateLockAndMakesGroupRowsOfItsClass) {
  TableFixture f;
  f.AddSample();
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pCols[0]);
  f.report.Populate();
  // Any update lock that Populate takes must be given back by the time it returns.
  EXPECT_EQ(0, f.report.GetLockUpdateCount());
  CXTPReportGroupRow* pGroup = f.report.CreateGroupRow();
  EXPECT_NE(nullptr, dynamic_cast<CXTPReportGroupRowEx_Batch*>(pGroup));
  EXPECT_EQ(0, static_cast<CXTPReportGroupRowEx*>(pGroup)->m_formulas.GetCount());
  // This row was made directly and never joined the report's rows, so the test has to release it
  // itself, through InternalRelease and not delete.
  pGroup->InternalRelease();
}

TEST(ReportControlEx, HeaderTooltipOnlyWithText) {
  TableFixture f;
  f.pCols[1]->m_strTooltip = L"The city";
  // Drawing lays the header out.
  zel::testing::DibTarget dib{500, 300};
  f.report.AdjustLayout();
  f.report.Draw(CDC::FromHandle(dib.dc()));
  // The rectangles are read after Draw; before the layout they would not give usable points to
  // hit.
  const CRect rcCity = f.pCols[1]->m_rcColumn;
  const CRect rcRegion = f.pCols[0]->m_rcColumn;
  ASSERT_FALSE(rcCity.IsRectEmpty());
  TOOLINFO ti = {};
  ti.cbSize = sizeof(TOOLINFO);
  // The hit code is the column index plus one, 2 for City, while uId below carries the plain index
  // 1.
  EXPECT_EQ(f.pCols[1]->GetIndex() + 1, f.report.OnToolHitTest(rcCity.CenterPoint(), &ti));
  EXPECT_EQ(f.report.GetSafeHwnd(), ti.hwnd);
  EXPECT_EQ(static_cast<UINT_PTR>(f.pCols[1]->GetIndex()), ti.uId);
  EXPECT_EQ(rcCity, CRect(ti.rect));
  ASSERT_NE(nullptr, ti.lpszText);
  EXPECT_EQ(L"The city", std::wstring(ti.lpszText));
  // The text was allocated for the caller, who must free it with this function once it has been
  // compared.
  CXTPToolTipContext::FreeToolText(ti.lpszText);
  // Empty tooltip, no column, no tool info.
  TOOLINFO none = {};
  none.cbSize = sizeof(TOOLINFO);
  EXPECT_EQ(-1, f.report.OnToolHitTest(rcRegion.CenterPoint(), &none));
  EXPECT_EQ(nullptr, none.lpszText);
  // The same column seen from side to side, but a point near the bottom of the 300 high window,
  // far below the header.
  EXPECT_EQ(-1, f.report.OnToolHitTest(CPoint(rcCity.left + 2, 290), &none));
  // Without a structure to fill, even a column that has a tooltip must answer -1.
  EXPECT_EQ(-1, f.report.OnToolHitTest(rcCity.CenterPoint(), nullptr));
}

TEST(ReportColumnEx, DefaultsOfTheAddedFields) {
  // Made without a report, so the calls below also show that the footer text copes with a column
  // that has no control.
  CXTPReportColumnEx column(3, L"c", 50);
  EXPECT_TRUE(column.m_bCheckBox);
  EXPECT_FALSE(column.m_bHyperlink);
  EXPECT_EQ(0, column.m_nDataSource);
  EXPECT_EQ(0, column.m_nFormulaType);
  EXPECT_EQ(nullptr, column.GetFooterValue());
  EXPECT_EQ(L"", W(column.GetFooterText()));  // no control, no formula
  LOGFONT lfIcon = {};
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lfIcon), &lfIcon, 0));
  // The casts give both members one pointer type, which the braced list needs.
  for (CFont* pFont : {static_cast<CFont*>(&column.m_fontHeader), static_cast<CFont*>(&column.m_fontItem)}) {
    LOGFONT lf = {};
    ASSERT_TRUE(pFont->GetLogFont(&lf));
    // The height is fixed at -11 whatever the system's icon font uses; the face name alone is
    // taken from the system.
    EXPECT_EQ(-11, lf.lfHeight);
    EXPECT_STREQ(lfIcon.lfFaceName, lf.lfFaceName);
  }
  // A footer value replaces the one before it, which the column frees.
  column.SetFooterValue(new CZELDataText);
  column.SetFooterValue(new CZELDataNumber);
  EXPECT_EQ(CZELData::typeNumber, column.GetFooterValue()->GetType());
}

// The control is constructed but gets no window, so these values come from its constructor. The
// colour is compared with the system's current one, as it differs between machines.
TEST(ReportControlEx, BackColourDefaultsToAutoWindowColour) {
  CXTPReportControlEx report;
  EXPECT_EQ(L"Auto", W(report.m_clrBack.GetText()));
  EXPECT_EQ(::GetSysColor(COLOR_WINDOW), report.m_clrBack.GetColor());
  // Column indexes start at 0, so -1 names no column and no item is taken as a preview.
  EXPECT_EQ(-1, report.m_nPreviewIndex);
}


// What the cell metrics notifications carried, and how many reached any
// window of the thread (seen by a hook, which leaves the owner as it is).
struct MetricsSeen {
  int nReceived = 0;
  int nSent = 0;
  // Starts true and is narrowed by each notification, so one bad record keeps it false. It says
  // nothing when none arrived, which is why the count is checked as well.
  bool bFields = true;
  HWND hwndFrom = nullptr;
  UINT_PTR idFrom = 0;
  CXTPReportControl* pControl = nullptr;
};
// Global because the window procedure and the hook are plain callbacks with no pointer to the
// test. It must be reset before each drawing that is counted.
MetricsSeen g_metrics;
const COLORREF kOwnerBack = RGB(255, 0, 0);

// The owner's side: checks the fields of the record and paints every cell
// red through the metrics, as an owner may.
void TakeMetrics(const NMHDR* pHdr) {
  // The cast holds because the notification structure begins with its NMHDR.
  const auto* pNm = reinterpret_cast<const XTP_NM_REPORTITEMMETRICS*>(pHdr);
  ++g_metrics.nReceived;
  g_metrics.hwndFrom = pHdr->hwndFrom;
  g_metrics.idFrom = pHdr->idFrom;
  const XTP_REPORTRECORDITEM_DRAWARGS* pArgs = pNm->pDrawArgs;
  // The tests run from left to right, so each pointer is found to be set before a later one reads
  // through it. The last compares the item named in the arguments with the one the record holds
  // for that column.
  const bool bOk = pArgs != nullptr && pNm->pItemMetrics != nullptr && pArgs->pDC != nullptr &&
                   pArgs->pRow != nullptr && pArgs->pItem != nullptr && pArgs->pColumn != nullptr &&
                   pArgs->pRow->GetRecord() != nullptr &&
                   pArgs->pRow->GetRecord()->GetItem(pArgs->pColumn) == pArgs->pItem;
  g_metrics.bFields = g_metrics.bFields && bOk;
  if (pArgs) g_metrics.pControl = pArgs->pControl;
  // Written while the control waits in its send, so the new colour is in place when it goes on to
  // draw the cell.
  if (pNm->pItemMetrics) pNm->pItemMetrics->clrBackground = kOwnerBack;
}

LRESULT CALLBACK MetricsParentProc(HWND hWnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NOTIFY && reinterpret_cast<NMHDR*>(lp)->code ==
                              static_cast<UINT>(XTP_REPORT_NOTIFY_ITEM_METRICS))
    TakeMetrics(reinterpret_cast<NMHDR*>(lp));
  // The notification goes on to the default procedure too; taking it leaves its result unchanged.
  return ::DefWindowProcW(hWnd, msg, wp, lp);
}

// Sees a sent message before its target does, whichever window of the thread that is. It can
// therefore show that nothing was sent, which an owner that ignores the message could not. The
// lParam is read as an NMHDR after the message has proved to be WM_NOTIFY.
LRESULT CALLBACK CountSentMetrics(int nCode, WPARAM wp, LPARAM lp) {
  const auto* pMsg = reinterpret_cast<const CWPSTRUCT*>(lp);
  if (nCode == HC_ACTION && pMsg->message == WM_NOTIFY &&
      reinterpret_cast<const NMHDR*>(pMsg->lParam)->code ==
          static_cast<UINT>(XTP_REPORT_NOTIFY_ITEM_METRICS))
    ++g_metrics.nSent;
  return ::CallNextHookEx(nullptr, nCode, wp, lp);
}

class CMetricsOwner : public CWnd {
 protected:
  afx_msg void OnItemMetrics(NMHDR* pHdr, LRESULT*) { TakeMetrics(pHdr); }
  DECLARE_MESSAGE_MAP()
};
// The entry matches on code and control ID together, so 11001 must be the ID the report is created
// with.
BEGIN_MESSAGE_MAP(CMetricsOwner, CWnd)
  ON_NOTIFY(XTP_REPORT_NOTIFY_ITEM_METRICS, 11001, OnItemMetrics)
END_MESSAGE_MAP()

class CDeafOwner : public CWnd {};

// The control sends cell metrics where the parent may take them: to a window with a procedure of
// its own, or to a framework window whose message map has an entry for the code. A framework
// window without the entry must get no message at all, not merely leave it unhandled.
TEST(ReportControlEx, CellMetricsReachAnOwnerThatTakesThemOnly) {
  zel::testing::RegisterClassOnce(L"ZelMetricsParent", MetricsParentProc);
  enum class Owner { kOtherProcedure, kTableEntry, kNoEntry };
  const struct {
    const char* name;
    Owner owner;
    bool bSent;
  } cases[] = {
      {"a window of another procedure", Owner::kOtherProcedure, true},
      {"a framework window with a table entry", Owner::kTableEntry, true},
      {"a framework window without one", Owner::kNoEntry, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both owners exist in each pass, but at most one gets a window. DestroyWindow at the end does
    // nothing for an owner without one.
    CMetricsOwner tableOwner;
    CDeafOwner deafOwner;
    HWND hParent = nullptr;
    if (c.owner == Owner::kOtherProcedure) {
      hParent = ::CreateWindowExW(0, L"ZelMetricsParent", L"", WS_POPUP, 0, 0, 500, 300, nullptr,
                                  nullptr, nullptr, nullptr);
    } else {
      // The cast on one side gives the two classes a common type, which the conditional operator
      // needs.
      CWnd& owner = c.owner == Owner::kTableEntry ? static_cast<CWnd&>(tableOwner) : deafOwner;
      ASSERT_TRUE(owner.CreateEx(0, nullptr, L"", WS_POPUP, 0, 0, 500, 300, nullptr, nullptr));
      hParent = owner.GetSafeHwnd();
    }
    ASSERT_NE(nullptr, hParent);
    CXTPReportControlEx report;
    ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200),
                              CWnd::FromHandle(hParent), 11001));
    auto* pColumn = new CXTPReportColumnEx(0, L"Name", 100);
    report.GetColumns()->Add(pColumn);
    for (LPCWSTR name : {L"one", L"two", L"three"}) {
      auto* pRecord = new CZELReportRecord();
      pRecord->AddItem(ROW_ITEM_TYPE_TEXT, name, kVM, 0, L"", FALSE, nullptr, FALSE);
      report.AddRecord(pRecord);
    }
    report.Populate();
    report.AdjustLayout();
    // Reset after Populate and AdjustLayout, so that the counts belong to the one Draw below.
    g_metrics = MetricsSeen();
    zel::testing::DibTarget dib(400, 200);
    // Filled white, so a red pixel found later can come from the drawing alone.
    dib.Fill(0xFFFFFFFF);
    // Tied to this thread and removed straight after Draw, which keeps other messages out of the
    // count. The module handle is null because the procedure lies in this process.
    HHOOK hHook = ::SetWindowsHookExW(WH_CALLWNDPROC, CountSentMetrics, nullptr,
                                      ::GetCurrentThreadId());
    report.Draw(CDC::FromHandle(dib.dc()));
    ::UnhookWindowsHookEx(hHook);

    CXTPReportRow* pLast = report.GetRows()->GetAt(2);
    const CRect rcCell = pLast->GetItemRect(pLast->GetRecord()->GetItem(pColumn));
    if (c.bSent) {
      // Three records in one column make three cells, so each cell sends exactly once.
      EXPECT_EQ(3, g_metrics.nReceived) << "one a cell";
      EXPECT_EQ(3, g_metrics.nSent);
      EXPECT_TRUE(g_metrics.bFields) << "the draw arguments name the row, item, column and DC";
      EXPECT_EQ(report.GetSafeHwnd(), g_metrics.hwndFrom);
      EXPECT_EQ(11001u, g_metrics.idFrom);
      EXPECT_EQ(&report, g_metrics.pControl);
      // More than half is enough, because text and lines may cover part of the background: a cell
      // of 100 by 18 would need over 900 red pixels.
      EXPECT_GT(dib.CountColor(rcCell, kOwnerBack), rcCell.Width() * rcCell.Height() / 2)
          << "the cell is drawn with the metrics as the owner left them";
    } else {
      // The hook's count decides here, as this owner would not record a message even if it got
      // one.
      EXPECT_EQ(0, g_metrics.nSent) << "no message when no window takes the code";
      EXPECT_EQ(0, dib.CountColor(rcCell, kOwnerBack));
    }
    report.DestroyWindow();
    // The plain window has no object to close it, while the two framework owners close theirs
    // below. The report goes first in either case, before its parent.
    if (c.owner == Owner::kOtherProcedure) ::DestroyWindow(hParent);
    tableOwner.DestroyWindow();
    deafOwner.DestroyWindow();
  }
}

}  // namespace
