// Group rows: the plain caption and its base, the SUMSUB formula over the
// records below, and its number format.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/report/tests/ReportTesting.h"

namespace {

// A group row over records whose items 0 .. 3 show the given numbers.
struct GroupFixture {
  // Builds a group with one child row per record. All rows are set up against the same body
  // section, and the group's own row gets a null record.
  GroupFixture(std::initializer_list<std::initializer_list<double>> records) {
    for (int i = 0; i < 4; i++) report.GetColumns()->Add(new CXTPReportColumn(i, L"c", 40));
    pGroup = report.CreateGroupRow();
    pGroup->InitRow(&report, report.GetSectionBody(), nullptr);
    for (const auto& values : records) {
      CXTPReportRecord* pRecord = report.AddRecord(new CXTPReportRecord());
      // A record may be shorter than the four columns: {3, 1, 5} has no item 3, so only the other
      // record counts there.
      for (double v : values) pRecord->AddItem(new CXTPReportRecordItemNumber(v));
      CXTPReportRow* pRow = report.CreateRow();
      pRow->InitRow(&report, report.GetSectionBody(), pRecord);
      pGroup->AddChild(pRow);
    }
  }
  // The group row is never added to another row here, so the fixture releases it. This body runs
  // before the report member is destroyed.
  ~GroupFixture() { pGroup->InternalRelease(); }
  std::wstring Caption() const { return static_cast<LPCWSTR>(pGroup->GetCaption()); }

  CXTPReportControl report;
  CXTPReportGroupRow* pGroup;
};

TEST(ReportGroupRow, PlainCaptionKeepsItsFirstBase) {
  GroupFixture f({});
  EXPECT_TRUE(f.pGroup->IsGroupRow());
  EXPECT_EQ(nullptr, f.pGroup->GetRecord());
  // The first caption also becomes the base in m_strGroupLabel; the second replaces only the shown
  // text.
  f.pGroup->SetCaption(L"Region: North");
  f.pGroup->SetCaption(L"Region: South");
  EXPECT_EQ(L"Region: South", f.Caption());
  EXPECT_EQ(L"Region: North", std::wstring(f.pGroup->m_strGroupLabel));
  f.pGroup->SetCaption(L"x");
  EXPECT_EQ(L"", f.Caption());
  EXPECT_EQ(f.pGroup->GetCaption(), f.pGroup->GetTooltip());
  f.pGroup->SetFormula(nullptr);
  EXPECT_EQ(L"", std::wstring(f.pGroup->GetFormula()));
}

TEST(ReportGroupRow, FormulaCaptions) {
  // With the records below, items 0 to 3 sum to 4, 3, 15 and 20. The upper bound is exclusive:
  // C1:C2 is item 1 alone, 3. A star means the first item on the left and past the last on the
  // right, so C1:C* is 3 + 15 + 20 = 38. The number in brackets is the lower bound.
  const struct {
    const wchar_t* formula;
    const wchar_t* format;
    const wchar_t* expected;
  } cases[] = {
      {L"SUMSUB(C2:C3)", L"%.2f", L"Region: North [2]15.00"},  // items 2: 10 and 5
      {L"SUMSUB(C1:C*)", L"%.0f", L"Region: North [1]38"},
      {L"SUMSUB(C*:C3)", L"%.1f", L"Region: North [0]22.0"},
      {L"SUMSUB( C1 : C2 )", L"%.0f", L"Region: North [1]3"},
      // The total is not reset for a range wider than one item.
      {L"SUMSUB(C1:C2)SUMSUB(C2:C4)", L"%.0f", L"Region: North [1]3 [2]38"},
      {L"SUMSUB(R1C0:R9C2)", L"%d", L"Region: North [0]7"},
      {L"SUMSUB(C0:C999999999999)", L"%.0f", L"Region: North [0]42"},  // clamped
      {L"SUMSUB(C2)", L"%.0f", L"Region: North"},                      // no range
      {L"SUM(C1:C2)", L"%.0f", L"Region: North"},                      // not a group term
      {L"SUMSUB(C0:C1)", L"", L"Region: North [0]4.000000"},
      {L"SUMSUB(C0:C1)", L"%s", L"Region: North [0]4.000000"},
      // Anything but literal text, %% and one floating conversion is "%f".
      {L"SUMSUB(C0:C1)", L"%n%s", L"Region: North [0]4.000000"},
      {L"SUMSUB(C0:C1)", L"= %.1f %%", L"Region: North [0]= 4.0 %"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.formula, c.formula + wcslen(c.formula)));
    // A fresh group for each case, because the base caption sticks once set.
    GroupFixture f({{1, 2, 10, 20}, {3, 1, 5}});
    f.pGroup->SetCaption(L"Region: North");
    f.pGroup->SetFormula(c.formula);
    f.pGroup->SetFormatString(c.format);
    // Formula and format must be in place before this call, whose result is checked; its own text
    // appears in no expected caption.
    f.pGroup->SetCaption(L"x");
    EXPECT_EQ(c.expected, f.Caption());
  }
}

TEST(ReportGroupRow, FormulaOverNestedGroupsAndNoChildren) {
  GroupFixture f({{1, 4}});
  CXTPReportGroupRow* pInner = f.report.CreateGroupRow();
  pInner->InitRow(&f.report, f.report.GetSectionBody(), nullptr);
  CXTPReportRecord* pRecord = f.report.AddRecord(new CXTPReportRecord());
  pRecord->AddItem(new CXTPReportRecordItemNumber(2));
  pRecord->AddItem(new CXTPReportRecordItemNumber(6));
  CXTPReportRow* pRow = f.report.CreateRow();
  pRow->InitRow(&f.report, f.report.GetSectionBody(), pRecord);
  pInner->AddChild(pRow);
  f.pGroup->AddChild(pInner);
  f.pGroup->SetCaption(L"All");
  f.pGroup->SetFormula(L"SUMSUB(C1:C2)");
  f.pGroup->SetFormatString(L"%d");
  f.pGroup->SetCaption(L"x");
  // Item 1 of the direct record and of the nested one: 4 + 6 = 10.
  EXPECT_EQ(L"All [1]10", f.Caption());
  // The sum starts from the caller's zero; items 0 and 1 give 1 + 4 + 2 + 6 = 13.
  double dTotal = 0;
  EXPECT_TRUE(f.pGroup->SumChildren(f.pGroup, 0, 2, &dTotal));
  EXPECT_EQ(13.0, dTotal);

  CXTPReportGroupRow* pEmpty = f.report.CreateGroupRow();
  pEmpty->InitRow(&f.report, f.report.GetSectionBody(), nullptr);
  pEmpty->SetCaption(L"Empty");
  pEmpty->SetFormula(L"SUMSUB(C1:C2)");
  pEmpty->SetCaption(L" text");
  // Without children the formula adds no term, and the given text follows the base.
  EXPECT_EQ(L"Empty text", std::wstring(pEmpty->GetCaption()));
  // Never attached to a parent, so it is released here, unlike pInner.
  pEmpty->InternalRelease();
}

}  // namespace
