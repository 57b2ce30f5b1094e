// The Office 2007 month view's week-day names row and week header column
// in the calendar window: the names by column with compressed weekends,
// the long or short names by the columns' room, the week range texts and
// the click on a week.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/paint/tests/Office2007MonthViewTesting.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/common/XTPNotifySink.h"

#include <utility>
#include <vector>

using namespace office2007_testing;

namespace {

using O7 = CXTPCalendarThemeOffice2007;

class MonthHeaders : public Office2007MonthViewWindow {
 protected:
  explicit MonthHeaders(CSize size = CSize(640, 480)) : Office2007MonthViewWindow(size) {}
  O7::CTOMonthViewWeekHeader* WeekHeader() { return ViewPart()->GetWeekHeaderPartX(); }
  O7::CTOMonthViewWeekDayHeader* WeekDayHeader() { return ViewPart()->GetWeekDayHeaderPartX(); }
  // The options come first because the grid works out its first day from them; then 2 March, a
  // Monday, is shown and the window laid out again. Saturday and Sunday now share a column, which
  // leaves six columns instead of seven.
  void Compress() {
    c().GetCalendarOptions()->nFirstDayOfTheWeek = 2;
    c().GetCalendarOptions()->bMonthView_CompressWeekendDays = TRUE;
    view()->GetGrid()->UpdateFirstDayOfWeek();
    view()->ShowDay(MarchDay(2), FALSE);
    Refresh();
  }
};

// Orders 0 and 2 put the month before the day and order 1 puts it after. A month shared by both
// ends is written once, beside the first day in orders 0 and 2 but beside the last in order 1:
// "3/1 - 7" against "1 - 7/3".
TEST_F(MonthHeaders, FormatRangeFollowsTheDateOrder) {
  struct Case {
    LPCWSTR m1, m2;
    int nOrder;
    LPCWSTR pcszText;
  } cases[] = {
      {L"3", L"3", 0, L"3/1 - 7"}, {L"3", L"4", 0, L"3/29 - 4/4"},
      {L"3", L"3", 1, L"1 - 7/3"}, {L"3", L"4", 1, L"29/3 - 4/4"},
      {L"3", L"3", 2, L"3/1 - 7"}, {L"Mar", L"Apr", 1, L"29/Mar - 4/Apr"},
  };
  for (const Case& k : cases) {
    // Wrapping one side in CString makes this compare the text; two bare LPCWSTR would compare
    // addresses.
    const BOOL bSame = CString(k.m1) == k.m2;
    const CString strText = WeekHeader()->FormatRange(bSame ? L"1" : L"29", k.m1,
                                                      bSame ? L"7" : L"4", k.m2, L"/", k.nOrder);
    EXPECT_EQ(strText, CString(k.pcszText)) << k.nOrder;
  }
}

// Each range runs from the given day to six days later, so 29 March ends on 4 April and needs both
// months. The expected texts assume a locale that writes the month first.
TEST_F(MonthHeaders, WeekRangeTextsInTheLocale) {
  struct Case {
    COleDateTime dtBegin;
    LPCWSTR pcszNumeric, pcszNames;
  } cases[] = {
      {MarchDay(1), L"3/1 - 7", L"Mar 1 - 7"},
      {MarchDay(29), L"3/29 - 4/4", L"Mar 29 - Apr 4"},
  };
  for (const Case& k : cases) {
    CString strNumeric, strNames;
    WeekHeader()->FormatWeekRangeTexts(k.dtBegin, &strNumeric, &strNames, 0);
    EXPECT_EQ(strNumeric, CString(k.pcszNumeric));
    EXPECT_EQ(strNames, CString(k.pcszNames));
    // The marker tells a string that was left alone from one that was cleared.
    CString strOnly = L"untouched", strOther = L"untouched";
    WeekHeader()->FormatWeekRangeTexts(k.dtBegin, &strOnly, &strOther, 1);
    EXPECT_EQ(strOnly, CString(k.pcszNumeric));
    EXPECT_EQ(strOther, CString(L"untouched")) << "mode 1 fills the numeric text only";
  }
}

TEST_F(MonthHeaders, TheWeekColumnStandsLeftOfTheDays) {
  const CRect rcColumn = WeekHeader()->GetColumnRect();
  CClientDC dc(&c());
  EXPECT_EQ(rcColumn.Width(), WeekHeader()->CalcWidth(&dc));
  EXPECT_GT(rcColumn.Width(), 0);
  EXPECT_EQ(DayRect(MarchDay(1)).left, rcColumn.right);
  EXPECT_EQ(DayRect(MarchDay(8)).left, rcColumn.right);
  // Weeks count from 0, so week 1 is the row that starts on 8 March. Its rectangle begins one
  // pixel above the bottom of that day's header, not at the top of the cell, and ends with the
  // cell.
  const CRect rcWeek = WeekHeader()->GetWeekRect(view(), 1);
  EXPECT_EQ(rcWeek.left, rcColumn.left + 3);
  EXPECT_EQ(rcWeek.bottom, DayRect(MarchDay(8)).bottom);
  EXPECT_EQ(rcWeek.top, Cell(MarchDay(8))->GetThemeLayout().m_rcDayHeader.bottom - 1);
}

TEST_F(MonthHeaders, AClickOnAWeekSelectsItsFirstDayAndShowsTheWeek) {
  struct Case {
    BOOL bWeekInDayView;
    BOOL bDayView;
  } cases[] = {{FALSE, FALSE}, {TRUE, TRUE}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.bWeekInDayView ? "week in the day view" : "week view");
    // The click in the case before switched to another view, so the month view is made active and
    // laid out again before its week rectangle is read.
    c().SetActiveView(view());
    Refresh();
    // This flag decides which view a clicked week opens in: the day view when set, the week view
    // when not.
    c().m_bMultiColumnWeek = k.bWeekInDayView;
    const CRect rcWeek = WeekHeader()->GetWeekRect(view(), 2);
    ASSERT_FALSE(rcWeek.IsRectEmpty());
    EXPECT_TRUE(WeekHeader()->OnLButtonDown(view(), 0, rcWeek.CenterPoint()));
    COleDateTime dtBegin, dtEnd;
    ASSERT_TRUE(view()->GetSelection(&dtBegin, &dtEnd));
    // Week 2 starts two rows below 1 March: 1 + 2 * 7 = 15.
    EXPECT_TRUE(CXTPCalendarUtils::IsEqual(dtBegin, MarchDay(15)));
    if (k.bDayView)
      EXPECT_EQ(c().GetActiveView(), static_cast<CXTPCalendarView*>(c().GetDayView()));
    else
      EXPECT_EQ(c().GetActiveView(), static_cast<CXTPCalendarView*>(c().GetWeekView()));
  }
}

TEST_F(MonthHeaders, AClickBelowTheLastWeekIsNotTaken) {
  // Five weeks are shown, so index 4 is the last. A rectangle's bottom lies just outside it, which
  // makes the first point the nearest one below the week; the second is level with the week but to
  // the right of the column.
  const CRect rcLast = WeekHeader()->GetWeekRect(view(), 4);
  EXPECT_FALSE(
      WeekHeader()->OnLButtonDown(view(), 0, CPoint(rcLast.CenterPoint().x, rcLast.bottom)));
  EXPECT_FALSE(WeekHeader()->OnLButtonDown(view(), 0, CPoint(rcLast.right + 10, rcLast.top + 5)));
  EXPECT_EQ(c().GetActiveView(), static_cast<CXTPCalendarView*>(view()));
}

TEST_F(MonthHeaders, ColumnsAreTitledByTheirDaysWithTheWeekendShared) {
  Compress();
  ASSERT_EQ(view()->GetGrid()->GetColsCount(), 6);
  CString arNames[7];
  int arDays[7];
  WeekDayHeader()->GetColumnNames(view(), arNames, arDays);
  const CStringArray& arLong = WeekDayHeader()->m_arLongDayNames;
  const CStringArray& arShort = WeekDayHeader()->m_arShortDayNames;
  // Entry 7 of both name arrays is the joined weekend title, placed after the seven single days.
  EXPECT_EQ(arLong[7], CString(L"Saturday/Sunday"));
  EXPECT_EQ(arShort[7], CString(L"Sat/Sun"));
  // Whether long names fit is decided separately for the weekdays and for the shared weekend
  // column. Following the two flags keeps the expectations right whichever way the fonts measure.
  const CStringArray& arDaysNames = WeekDayHeader()->m_bLongNamesFit ? arLong : arShort;
  const CStringArray& arWeekend = WeekDayHeader()->m_bLongWeekendNameFits ? arLong : arShort;
  EXPECT_EQ(arNames[0], arDaysNames[1]) << "Monday first";
  // Day numbers start at 1 for Sunday while the name arrays start at 0, so Monday is day 2 but
  // name 1, and Friday in column 4 is name 5. The shared column breaks the pattern: its day number
  // and its name index are both 7.
  EXPECT_EQ(arDays[0], 2);
  EXPECT_EQ(arNames[4], arDaysNames[5]);
  EXPECT_EQ(arNames[5], arWeekend[7]);
  EXPECT_EQ(arDays[5], 7) << "the shared column asks for day 7";
  EXPECT_TRUE(arNames[6].IsEmpty());
}

TEST_F(MonthHeaders, LongNamesOnlyWhereTheColumnsHaveRoom) {
  // Columns of 200 pixels hold "Wednesday" and a quarter more with room;
  // columns of 50 do not.
  CClientDC dc(&c());
  // The weekend isn't compressed here, so seven columns share the width: 1400 / 7 = 200 and,
  // further down, 350 / 7 = 50.
  WeekDayHeader()->AdjustLayout(view(), &dc, CRect(0, 0, 1400, 400));
  EXPECT_TRUE(WeekDayHeader()->m_bLongNamesFit);
  EXPECT_TRUE(WeekDayHeader()->m_bLongWeekendNameFits);
  WeekDayHeader()->AdjustLayout(view(), &dc, CRect(0, 0, 350, 400));
  EXPECT_FALSE(WeekDayHeader()->m_bLongNamesFit);
  EXPECT_FALSE(WeekDayHeader()->m_bLongWeekendNameFits);
  CString arNames[7];
  int arDays[7];
  // The names follow the flags the last layout left, so this call has to come after the narrow
  // one.
  WeekDayHeader()->GetColumnNames(view(), arNames, arDays);
  EXPECT_EQ(arNames[0], CString(L"Sun"));
  EXPECT_EQ(arNames[3], CString(L"Wed"));
}

TEST_F(MonthHeaders, TheFirstWeekDecidesBetweenMonthNamesAndNumbers) {
  CClientDC dc(&c());
  // A reference into the live cell, not a copy: the week header reads the first day's rectangles
  // from there when it lays itself out.
  XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& rFirst = Cell(MarchDay(1))->m_LayoutTheme;
  const CRect rcColumn = WeekHeader()->GetColumnRect();
  struct Case {
    int nBodyHeight;
    BOOL bNumeric;
  } cases[] = {{300, FALSE}, {20, TRUE}, {0, TRUE}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "body " << k.nBodyHeight);
    // Only the room between the first day's header and its bottom edge changes. At 300 pixels the
    // month names are chosen; at 20, and with no body at all, the numbers are.
    rFirst.m_rcDay.bottom = rFirst.m_rcDayHeader.bottom + k.nBodyHeight;
    WeekHeader()->AdjustLayout(view(), &dc, rcColumn);
    EXPECT_EQ(WeekHeader()->IsNumericText(), k.bNumeric);
  }
}

// A window tall enough for month names: the choice follows the days as
// the same layout places them, not as the one before placed them.
class TallMonthHeaders : public MonthHeaders {
 protected:
  TallMonthHeaders() : MonthHeaders(CSize(1000, 700)) {}
};

// The heights alternate so that a choice made from the previous layout shows at once: the first
// step, at 150, would still see the tall days of the new window and keep the month names.
TEST_F(TallMonthHeaders, EachLayoutChoosesFromTheDaysItPlaces) {
  EXPECT_FALSE(WeekHeader()->IsNumericText()) << "new window";
  CClientDC dc(&c());
  struct Case {
    int cy;
    BOOL bNumeric;
  } cases[] = {{150, TRUE}, {700, FALSE}, {150, TRUE}, {700, FALSE}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "height " << k.cy);
    c().AdjustLayout(&dc, CRect(0, 0, 1000, k.cy));
    EXPECT_EQ(WeekHeader()->IsNumericText(), k.bNumeric);
  }
}

// The before-draw notifications of the names row and the week column.
class HeaderObjects : public CXTPNotifySinkBase {
 public:
  explicit HeaderObjects(CXTPNotifyConnection* pConnection) {
    Advise(pConnection, XTP_NC_CALENDAR_BEFORE_DRAW_THEMEOBJECT);
  }
  ~HeaderObjects() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    m_objects.emplace_back(static_cast<DWORD>(wParam), static_cast<int>(lParam));
  }
  std::vector<std::pair<DWORD, int>> m_objects;
};

TEST_F(MonthHeaders, TheRowAndEachColumnAndWeekAreAnnouncedBeforeDrawing) {
  Compress();
  // Both kinds are asked for: 0x8000 announces the week column and 0x4000 the names row.
  m_pTheme->SetBeforeDrawFlags(0x4000 | 0x8000);
  HeaderObjects objects(c().GetConnection());
  dib.Fill(0xFF000000);
  {
    zel::testing::DibDC dc(dib);
    view()->OnDraw(&dc);
  }
  // Index -1 stands for the whole column or row and comes before its parts. Weeks are numbered by
  // row, 0 to 4, but names by day: with the weekend shared, the columns run from 2 for Monday to 7
  // for the joint one, not from 0 to 5.
  const std::vector<std::pair<DWORD, int>> expected = {
      {0x8000, -1}, {0x8000, 0}, {0x8000, 1}, {0x8000, 2}, {0x8000, 3}, {0x8000, 4}, {0x4000, -1},
      {0x4000, 2},  {0x4000, 3}, {0x4000, 4}, {0x4000, 5}, {0x4000, 6}, {0x4000, 7}};
  EXPECT_EQ(objects.m_objects, expected);
  // A count of zero means that every state saved around a notification has been taken back by the
  // end of the drawing.
  EXPECT_EQ(WeekHeader()->GetSavedStateCount(), 0);
  EXPECT_EQ(WeekDayHeader()->GetSavedStateCount(), 0);
}

// Records the height of the font in the DC as each week's text is drawn.
class FontRecordingWeekHeader : public O7::CTOMonthViewWeekHeader {
 public:
  void DrawCenterText(CDC* pDC, const CRect& rc, DWORD dwFlags, LPCTSTR pcszText,
                      int* pnWidth) override {
    LOGFONTW lf = {};
    const HGDIOBJ hFont = ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT);
    // A font that can't be read is recorded as 0, which matches none of the expected negative
    // heights. The base class then draws as usual, so the recording doesn't change the output.
    m_heights.push_back(::GetObjectW(hFont, sizeof(lf), &lf) ? lf.lfHeight : 0);
    O7::CTOMonthViewWeekHeader::DrawCenterText(pDC, rc, dwFlags, pcszText, pnWidth);
  }
  std::vector<LONG> m_heights;
};

// Before each week (kind 0x8000, the week's index) gives the week header
// a font of its own: -(20 + week) pixels high.
class WeekFonts : public CXTPNotifySinkBase {
 public:
  WeekFonts(CXTPNotifyConnection* pConnection, O7::CTOMonthViewWeekHeader* pHeader)
      : m_pHeader(pHeader) {
    Advise(pConnection, XTP_NC_CALENDAR_BEFORE_DRAW_THEMEOBJECT);
  }
  ~WeekFonts() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    // Index -1 announces the whole column; a font set then would not belong to a single week, so
    // it is passed over along with other kinds.
    if (wParam != 0x8000 || static_cast<int>(lParam) < 0) return;
    LOGFONTW lf = {};
    // A negative height asks GDI for a character height rather than a cell height. Week 0 gets -20
    // and week 4 gets -24, so each recorded value names its week.
    lf.lfHeight = -(20 + static_cast<LONG>(lParam));
    lstrcpyW(lf.lfFaceName, L"Tahoma");
    m_pHeader->m_TextCenter.fcsetNormal.m_fntFont.SetCustomLogFont(&lf);
  }
  O7::CTOMonthViewWeekHeader* m_pHeader;
};

TEST_F(MonthHeaders, EachWeekIsDrawnInTheFontItsHandlerGave) {
  auto* pRecorder = new FontRecordingWeekHeader();
  ViewPart()->SetWeekHeaderPart(pRecorder);
  // The new part has not been through a metrics refresh yet, so it gets one before the window is
  // laid out with it.
  m_pTheme->RefreshMetrics(TRUE);
  Refresh();
  m_pTheme->SetBeforeDrawFlags(0x8000);
  WeekFonts fonts(c().GetConnection(), pRecorder);
  // Counted after the setup, so the comparison at the end covers the drawing alone: five fonts
  // made for five weeks must all be gone again.
  const DWORD nGdiBefore = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
  Draw();
  EXPECT_EQ(pRecorder->m_heights, (std::vector<LONG>{-20, -21, -22, -23, -24}));
  EXPECT_FALSE(pRecorder->m_TextCenter.fcsetNormal.m_fntFont.IsCustomValue())
      << "the handler's fonts served their week only";
  // Wine counts no GDI objects (0 both times); Windows does.
  EXPECT_EQ(::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS), nGdiBefore);
}

// The names row takes its dividers from the day part's border colour, so that part is customised
// along with the row's own base colour. The two colours are far apart, which leaves no doubt about
// which one a pixel has.
TEST_F(MonthHeaders, DayNameColumnsArePartedByTheDayBorderExceptAfterTheLast) {
  const COLORREF clrBorder = RGB(1, 200, 3), clrBase = RGB(250, 240, 10);
  ViewPart()->GetDayPartX()->m_clrBorderColor.SetCustomValue(clrBorder);
  WeekDayHeader()->m_clrBaseColor.SetCustomValue(clrBase);
  Draw();
  CXTPCalendarMonthView::CMonthViewGrid* pGrid = view()->GetGrid();
  const CUIntArray& arX = pGrid->GetColsCoordinates();
  const int nCols = pGrid->GetColsCount();
  ASSERT_EQ(nCols, 7);
  // Seven columns need eight coordinates, because the loop reads the right edge of column col from
  // entry col + 1.
  ASSERT_GT(arX.GetSize(), nCols);
  // Half a row below the top of the view, which is inside the names row and clear of its upper and
  // lower edges.
  const int y = view()->GetViewRect().top + pGrid->GetRowHeight() / 2;
  for (int col = 0; col < nCols; ++col) {
    SCOPED_TRACE(col);
    // The divider is the last pixel inside the column, one left of where the next begins. Columns
    // 0 to 5 show the border there and column 6 the base colour; the pixel before it must be base
    // in all seven.
    const int xRight = static_cast<int>(arX[col + 1]) - 1;
    EXPECT_EQ(Pixel(CPoint(xRight, y)), col < nCols - 1 ? clrBorder : clrBase);
    EXPECT_EQ(Pixel(CPoint(xRight - 1, y)), clrBase) << "one pixel wide";
  }
}

}  // namespace
