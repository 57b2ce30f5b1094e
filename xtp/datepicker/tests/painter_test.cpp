/*
 * Draws date pickers into in-memory bitmaps and checks the result pixel by pixel. The fixture
 * fills its bitmap with a marker colour before drawing, so a pixel nobody painted can be told from
 * a painted one. Expected colours come from the painter's own getters, from fixed values for the
 * themed painters, or from a second bitmap in which the same thing is drawn another way. Positions
 * are read from the month and day items, whose rectangles are also bitmap coordinates. One test
 * loads theme data into the shared resource images and has to empty them again.
 */
#include <gtest/gtest.h>

#include "xtp/common/XTPResourceImages.h"
#include "xtp/datepicker/XTPDatePickerThemeOffice2007.h"
#include "xtp/datepicker/XTPDatePickerThemeOffice2013.h"
#include "xtp/datepicker/tests/DatePickerTesting.h"
#include "zel/testing/DibTarget.h"

using namespace datepicker_testing;
using zel::testing::DibTarget;

namespace {

// The same colour in two byte orders: a COLORREF keeps red in its lowest byte, the bitmap's fill
// value is 0xAARRGGBB. RGB(1, 200, 3) therefore becomes FF 01 C8 03, and the two constants must
// change together.
constexpr COLORREF kMarker = RGB(1, 200, 3);
constexpr std::uint32_t kMarkerArgb = 0xFF01C803;

// A picker with a real painter, drawn whole into a DIB.
class PaintFixture : public PickerFixture {
 public:
  // Picker and bitmap get the same size, so a client coordinate of the picker can be used as a
  // pixel position without conversion.
  explicit PaintFixture(CSize size = CSize(400, 300)) : PickerFixture(size, false), m_dib(size.cx, size.cy) {}
  CXTPDatePickerPaintManager* Painter() { return picker().GetPaintManager(); }
  // FromHandle gives a temporary MFC wrapper that does not own the DC, so it is fetched for each
  // use and not stored in the fixture.
  CDC* DC() { return CDC::FromHandle(m_dib.dc()); }
  // The refill makes repeated calls independent: what an earlier drawing left cannot satisfy a
  // check on a later one.
  void Draw() {
    m_dib.Fill(kMarkerArgb);
    picker().Draw(DC());
  }
  DibTarget m_dib;
};

CRect Inset(CRect rc, int n) {
  rc.DeflateRect(n, n);
  return rc;
}

// Each row of the table names a day and the colour expected just inside its corner, one pixel in
// from the edge. The number itself is checked separately through the text colour, so a day whose
// background the owner paints must still get its number.
TEST(DatePickerPainter, DaysWithSelectionTodayAndMetrics) {
  PaintFixture f;
  ClickRecordingPicker& p = f.picker();
  p.SetCurSel(Day(2021, 5, 12));
  struct Metrics {
    static void Fill(CXTPDatePickerControl*, const COleDateTime& dt, XTP_DAYITEM_METRICS* pMetrics, void*) {
      // The month is tested too, so that the 20th of another month shown in the grid keeps its
      // usual colour.
      if (dt.GetDay() == 20 && dt.GetMonth() == 5) pMetrics->clrBackground = RGB(10, 20, 30);
    }
    static BOOL Background(CDC*, CRect, const COleDateTime* pdt, void*) { return pdt->GetDay() == 21; }
  };
  p.SetDayMetricsCallback(&Metrics::Fill, nullptr);
  p.SetDayBackgroundCallback(&Metrics::Background, nullptr);
  f.Draw();
  CXTPDatePickerPaintManager* pm = f.Painter();
  const DibTarget& dib = f.m_dib;
  struct Case {
    COleDateTime day;
    COLORREF corner;
  } cases[] = {
      {Day(2021, 5, 10), pm->GetDayBackColor()},
      {Day(2021, 5, 12), pm->GetSelectedDayBackColor()},
      {Day(2021, 5, 20), RGB(10, 20, 30)},
      // The owner said it painted the background: nothing is filled.
      {Day(2021, 5, 21), pm->GetControlBackColor()},
  };
  for (const Case& c : cases) {
    const CRect rc = f.DayItem(c.day)->GetRect();
    EXPECT_EQ(dib.Pixel(rc.left + 1, rc.top + 1), c.corner) << Text(c.day);
    EXPECT_GT(dib.CountColor(rc, pm->GetDayTextColor(), 60), 0) << Text(c.day);
  }
  // Today has a one-pixel frame.
  const CRect today = f.DayItem(Day(2021, 5, 6))->GetRect();
  EXPECT_EQ(dib.Pixel(today.left, today.top), pm->GetHighlightTodayColor());
  // The right and bottom of a CRect lie just outside it, so the last pixel of the frame is one
  // less in both directions.
  EXPECT_EQ(dib.Pixel(today.right - 1, today.bottom - 1), pm->GetHighlightTodayColor());
  EXPECT_EQ(dib.Pixel(today.left + 1, today.top + 1), pm->GetDayBackColor());
  // A leading April day of the first month is shown in the other-month colours.
  CXTPDatePickerItemDay* april = f.Month(0)->GetDay(0);
  // 1 May 2021 is a Saturday and the rows start on Monday, so cell 0 of the May grid is five days
  // earlier, 26 April.
  ASSERT_EQ(Text(april->GetDate()), "2021-04-26");
  EXPECT_TRUE(april->IsVisible());
  EXPECT_GT(dib.CountColor(april->GetRect(), pm->GetNonMonthDayTextColor(), 60), 0);
}

TEST(DatePickerPainter, TheWholeDrawingIsItsPartsDrawnOneByOne) {
  // Four months, some days in fonts of their own made anew for each cell
  // (their handles taken again from cell to cell), the others in the
  // painter's: the window's drawing must put every number where a drawing
  // of that day alone puts it, and leave the DC's font as it found it.
  for (const bool bOffice2013 : {false, true}) {
    SCOPED_TRACE(bOffice2013 ? "Office 2013" : "base painter");
    PaintFixture f(CSize(2 * 200, 2 * 170));
    ClickRecordingPicker& p = f.picker();
    p.SetGridSize(2, 2);
    if (bOffice2013) p.SetPaintTheme(3);
    p.SetCurSel(Day(2021, 5, 12));
    struct Metrics {
      static void Fill(CXTPDatePickerControl*, const COleDateTime& dt, XTP_DAYITEM_METRICS* pMetrics, void*) {
        // Days divisible by 5 get a font of their own: 10, 20 and 30 a height of -19, and 5, 15
        // and 25 a height of -7. Large and small cells thus alternate with cells in the painter's
        // font.
        if (dt.GetDay() % 5 != 0) return;
        LOGFONT lf = {};
        ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
        lf.lfHeight = dt.GetDay() % 10 == 0 ? -19 : -7;
        // This CFont deletes its GDI font when the callback returns, so Windows may give the next
        // font the same handle value. A painter that told fonts apart by handle alone would then
        // mix up the two sizes.
        CFont font;
        font.CreateFontIndirect(&lf);
        pMetrics->SetFont(&font);
      }
    };
    p.SetDayMetricsCallback(&Metrics::Fill, nullptr);
    CXTPDatePickerPaintManager* pm = f.Painter();

    // A known stock font is selected first, so that the check after the drawing has something
    // definite to compare with.
    const HGDIOBJ hStock = ::GetStockObject(SYSTEM_FONT);
    ::SelectObject(f.m_dib.dc(), hStock);
    f.Draw();
    EXPECT_EQ(::GetCurrentObject(f.m_dib.dc(), OBJ_FONT), hStock);

    DibTarget parts(f.m_dib.width(), f.m_dib.height());
    parts.Fill(kMarkerArgb);
    CDC* pDC = CDC::FromHandle(parts.dc());
    CRect rcClient(0, 0, parts.width(), parts.height());
    // The background goes first because the other parts are painted over it.
    pm->DrawBackground(pDC, rcClient);
    for (int m = 0; m < p.GetMonthCount(); ++m) {
      CXTPDatePickerItemMonth* pMonth = f.Month(m);
      pm->DrawMonthHeader(pDC, pMonth);
      pm->DrawDaysOfWeek(pDC, pMonth);
      for (int i = 0; i < 42; ++i) pMonth->GetDay(i)->Draw(pDC);
      pm->DrawWeekNumbers(pDC, pMonth);
    }
    int nDifferent = 0;
    for (int m = 0; m < p.GetMonthCount(); ++m) {
      // Cell 0 and cell 41 are opposite corners of the six rows of seven days, so this rectangle
      // covers the whole day grid of a month. Headers and week numbers lie outside the comparison.
      const CRect rcDays(f.Month(m)->GetDay(0)->GetRect().TopLeft(),
                         f.Month(m)->GetDay(41)->GetRect().BottomRight());
      for (int y = rcDays.top; y < rcDays.bottom; ++y)
        for (int x = rcDays.left; x < rcDays.right; ++x) nDifferent += f.m_dib.Pixel(x, y) != parts.Pixel(x, y);
    }
    EXPECT_EQ(nDifferent, 0);
  }
}

// MonthIndex is year * 12 + month, so May 2021 gives 24257 and June 24258. One parts object is
// asked about changing dates throughout, because an answer kept from the previous date is the
// error to catch.
TEST(DatePickerPainter, APartedDateFollowsItsDate) {
  CXTPDatePickerDateParts parts;
  COleDateTime dt = Day(2021, 5, 31);
  EXPECT_EQ(parts.Day(dt), 31);
  EXPECT_EQ(parts.MonthIndex(dt), 2021 * 12 + 5);
  dt += COleDateTimeSpan(1.0);  // the same object, another date
  EXPECT_EQ(parts.Day(dt), 1);
  EXPECT_EQ(parts.MonthIndex(dt), 2021 * 12 + 6);
  // The same value in another status is another date: none to take apart.
  COleDateTime none = dt;
  none.SetStatus(COleDateTime::null);
  // COleDateTime reports -1 for the year and the month of a date that is not valid, hence -1 * 12
  // - 1 = -13.
  EXPECT_EQ(parts.MonthIndex(none), -13);
  EXPECT_EQ(parts.Day(none), none.GetDay());
  // Going back to the valid date must give its own day again, not what was found for the null one.
  EXPECT_EQ(parts.Day(dt), 1);
}

TEST(DatePickerPainter, HiddenDaysAreNotDrawn) {
  PaintFixture f(CSize(2 * 200, 200));
  ClickRecordingPicker& p = f.picker();
  p.SetGridSize(1, 2);
  CXTPDatePickerPaintManager* pm = f.Painter();
  // The first month hides its days of the next month, the second those before.
  CXTPDatePickerItemDay* after = f.Month(0)->GetDay(41);
  // The May grid starts on 26 April, so its cell 41 is 6 June. 1 June 2021 is a Tuesday, so the
  // June grid starts on Monday 31 May.
  CXTPDatePickerItemDay* before = f.Month(1)->GetDay(0);
  ASSERT_EQ(Text(after->GetDate()), "2021-06-06");
  ASSERT_EQ(Text(before->GetDate()), "2021-05-31");
  for (CXTPDatePickerItemDay* pDay : {after, before}) {
    f.m_dib.Fill(kMarkerArgb);
    EXPECT_FALSE(pm->DrawDay(f.DC(), pDay));
    EXPECT_TRUE(f.m_dib.IsUniform(pDay->GetRect(), kMarker));
  }
  // DrawDay refuses a missing DC or day with FALSE. Cell 10 of the first month, 6 May, shows that
  // an ordinary day returns TRUE.
  EXPECT_FALSE(pm->DrawDay(nullptr, after));
  EXPECT_FALSE(pm->DrawDay(f.DC(), nullptr));
  EXPECT_TRUE(pm->DrawDay(f.DC(), f.Month(0)->GetDay(10)));
}

TEST(DatePickerPainter, HeaderBandAndArrows) {
  PaintFixture f;
  ClickRecordingPicker& p = f.picker();
  CXTPDatePickerPaintManager* pm = f.Painter();
  f.Draw();
  CXTPDatePickerItemMonth* m = f.Month(0);
  const COLORREF button = pm->m_clrMonthHeaderButton;
  EXPECT_EQ(f.m_dib.Pixel(m->m_rcMonth.left + 1, m->m_rcHeader.top + 1), pm->GetMonthHeaderBackColor());
  EXPECT_GT(f.m_dib.CountColor(m->m_rcHeader, pm->GetMonthHeaderTextColor(), 60), 0);
  ASSERT_TRUE(m->GetShowLeftScroll());
  const CPoint left = m->m_rcLeftScroll.CenterPoint();
  // The single arrow covers the pixel 2 right of the centre but does not reach 6 to the left. That
  // second pixel is what tells the single arrow from the double one below.
  EXPECT_EQ(f.m_dib.Pixel(left.x + 2, left.y), button);
  EXPECT_NE(f.m_dib.Pixel(left.x - 6, left.y), button);
  // The double arrows add a triangle on each side.
  p.SetYearsTriangle(TRUE);
  // The point taken before the switch is used again, so the test relies on the arrow's rectangle
  // staying where it was.
  f.Draw();
  EXPECT_EQ(f.m_dib.Pixel(left.x - 6, left.y), button);
  EXPECT_EQ(f.m_dib.Pixel(left.x + 6, left.y), button);
}

TEST(DatePickerPainter, WeekNumbersByTheReferenceDay) {
  PaintFixture f;
  CXTPDatePickerPaintManager* pm = f.Painter();
  struct Case {
    // The reference month and day start the counting year, and days is how many days of that year
    // a row needs to count as its first week. The date passed in is the last day of the row. For
    // 10 January 2021 counted from 1 April, week 1 ends on 5 April 2020; 280 days, or 40 weeks,
    // later the row is number 41.
    int refMonth, refDay, days;
    COleDateTime last;
    int week;
  } cases[] = {
      {1, 1, 1, Day(2021, 1, 3), 1},    // the row holding 1 January
      {1, 1, 1, Day(2021, 1, 10), 2},
      {1, 1, 1, Day(2020, 12, 27), 52},  // the last row of the year before
      {1, 1, 1, Day(2021, 1, 2), 1},     // weeks from Sunday: 27 December to 2 January
      {4, 1, 1, Day(2021, 4, 4), 1},
      {4, 1, 1, Day(2021, 1, 10), 41},   // counted from 1 April 2020
      {4, 1, 1, Day(2021, 3, 28), 52},
      // Four days needed: the row of Friday 1 January 2021 is the 53rd of 2020.
      {1, 1, 4, Day(2021, 1, 3), 53},
      {1, 1, 4, Day(2021, 1, 10), 1},
  };
  for (const Case& c : cases) {
    // Only month and day of the reference matter: its year is 100, while the expected weeks belong
    // to 2020 and 2021.
    pm->SetFirstWeekOfYear(COleDateTime(100, c.refMonth, c.refDay, 0, 0, 0));
    EXPECT_EQ(pm->CalcWeekNumber(c.last, c.days), c.week) << Text(c.last) << " " << c.refMonth;
  }
}

TEST(DatePickerPainter, WeekRowsFiveAndSixNeedAShownFirstDay) {
  PaintFixture f(CSize(400, 200));
  ClickRecordingPicker& p = f.picker();
  p.SetGridSize(1, 2);
  p.SetShowWeekNumbers(TRUE);
  p.SetFirstMonth(Day(2021, 6, 1));
  p.Populate();
  CXTPDatePickerPaintManager* pm = f.Painter();
  f.Draw();
  // June 2021's grid ends with a row of July, which the first month hides.
  CXTPDatePickerItemMonth* june = f.Month(0);
  CXTPDatePickerItemMonth* july = f.Month(1);
  // Counts pixels of the number's colour beside one row, counted from 0. The height comes from the
  // row's first day, cell 7 * row, and the sides from the week number column.
  auto numberPixels = [&](CXTPDatePickerItemMonth* m, int row) {
    const CRect day = m->GetDay(7 * row)->GetRect();
    return f.m_dib.CountColor(CRect(m->m_rcWeekNumbers.left, day.top, m->m_rcWeekNumbers.right - 3, day.bottom),
                              pm->GetWeekNumberTextColor(), 60);
  };
  ASSERT_EQ(Text(june->GetDay(35)->GetDate()), "2021-07-05");
  // Row 4 of June starts on 28 June, a day the month shows, so it has a number. Row 5 starts on 5
  // July, which is hidden, and stays blank.
  EXPECT_GT(numberPixels(june, 4), 0);
  EXPECT_EQ(numberPixels(june, 5), 0);
  EXPECT_GT(numberPixels(july, 5), 0);  // the last month shows its next days
  // Hidden week numbers draw nothing there.
  p.SetShowWeekNumbers(FALSE);
  // Fetched again after the setting has changed, so the test does not depend on the old pointer
  // still being good.
  june = f.Month(0);
  f.m_dib.Fill(kMarkerArgb);
  pm->DrawWeekNumbers(f.DC(), june);
  EXPECT_TRUE(f.m_dib.IsUniform(CRect(0, 0, 400, 200), kMarker));
}

// Tests both sides of each limit on the column width. Full names need the widest of the seven
// names plus 4 pixels, and one pixel less leaves two letters. Two letters need the width of "XX"
// plus 4, and one pixel less leaves a single letter.
TEST(DatePickerPainter, DayNamesFitTheirColumns) {
  PaintFixture f;
  ClickRecordingPicker& p = f.picker();
  CXTPDatePickerPaintManager* pm = f.Painter();
  CXTPDatePickerItemMonth* m = f.Month(0);
  // The first day name of the row (Monday) as drawn in a column of a width.
  const CString name = p.GetDayOfWeekName(2);
  ASSERT_GE(name.GetLength(), 3);
  CDC* pDC = f.DC();
  // Text is measured in the font selected into the DC, so the painter's font for day names has to
  // be selected first, and the old one put back before the painter draws.
  CFont* pOld = pDC->SelectObject(&pm->m_fntDaysOfWeek);
  int widest = 0;
  for (int i = 1; i <= 7; ++i) widest = (std::max)(widest, int(pDC->GetTextExtent(p.GetDayOfWeekName(i)).cx));
  const int twoLetters = pDC->GetTextExtent(L"XX", 2).cx;
  pDC->SelectObject(pOld);
  struct Case {
    int width, letters;
  } cases[] = {{widest + 4, name.GetLength()}, {widest + 3, 2}, {twoLetters + 4, 2}, {twoLetters + 3, 1}};
  CRect saved[7];
  // The loop below overwrites the layout of the first row, so its rectangles are kept here and
  // restored at the end.
  for (int i = 0; i < 7; ++i) saved[i] = m->GetDay(i)->GetRect();
  for (const Case& c : cases) {
    // The row's columns all of the width, side by side.
    for (int i = 0; i < 7; ++i)
      m->GetDay(i)->SetRect(CRect(saved[0].left + i * c.width, saved[0].top,
                                  saved[0].left + (i + 1) * c.width, saved[0].bottom));
    CXTPDatePickerItemDay* pDay = m->GetDay(0);
    f.m_dib.Fill(0xFFFFFFFF);
    pm->DrawDaysOfWeek(pDC, m);
    const CRect rcName(pDay->GetRect().left, m->m_rcDaysOfWeek.top, pDay->GetRect().right,
                       m->m_rcDaysOfWeek.bottom - 2);
    // The same text drawn alone in the same place.
    DibTarget expected(f.m_dib.width(), f.m_dib.height());
    expected.Fill(0xFFFFFFFF);
    CDC* pExp = CDC::FromHandle(expected.dc());
    pExp->FillSolidRect(&m->m_rcDaysOfWeek, pm->GetDaysOfWeekBackColor());
    pExp->SetTextColor(pm->GetDaysOfWeekTextColor());
    pExp->SetBkColor(pm->GetDaysOfWeekBackColor());
    CFont* pOldExp = pExp->SelectObject(&pm->m_fntDaysOfWeek);
    // The text is centred both ways, so its place depends on the exact rectangle. It has to be the
    // column's full width and the same height the painter uses.
    CRect rc = rcName;
    pExp->DrawText(name.Left(c.letters), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pExp->SelectObject(pOldExp);
    int differences = 0;
    for (int y = rcName.top; y < rcName.bottom; ++y)
      for (int x = rcName.left; x < rcName.right; ++x) differences += f.m_dib.Pixel(x, y) != expected.Pixel(x, y);
    EXPECT_EQ(differences, 0) << c.width << " " << c.letters;
  }
  for (int i = 0; i < 7; ++i) m->GetDay(i)->SetRect(saved[i]);
}

TEST(DatePickerPainter, ClassicThemesKeepTheirColours) {
  PaintFixture f;
  ClickRecordingPicker& p = f.picker();
  for (int theme : {0, 1}) {
    p.SetPaintTheme(theme);
    // Fetched after each change of theme, because choosing a theme can put another painter object
    // in place, as theme 3 does.
    CXTPDatePickerPaintManager* pm = f.Painter();
    EXPECT_EQ(pm->GetPaintTheme(), theme);
    EXPECT_EQ(pm->GetSelectedDayBackColor(), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(pm->GetSelectedDayTextColor(), ::GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(pm->GetHighlightTodayColor(), RGB(130, 0, 0));
    pm->EnableTheme(FALSE);
    EXPECT_EQ(pm->GetHighlightTodayColor(), RGB(130, 0, 0));
  }
  // Theme 0 frames its month headers: a shadow line above the band.
  p.SetPaintTheme(0);
  f.Draw();
  CXTPDatePickerItemMonth* m = f.Month(0);
  EXPECT_EQ(f.m_dib.Pixel(m->m_rcHeader.CenterPoint().x, m->m_rcHeader.top - 1), ::GetSysColor(COLOR_BTNSHADOW));
}

TEST(DatePickerPainter, Office2007ColoursFromTheThemeOrTheirDefaults) {
  PaintFixture f;
  ClickRecordingPicker& p = f.picker();
  CXTPResourceImages* images = XTPResourceImages();
  // The resource images are shared by the whole process, so they are emptied first to get the
  // default colours, and again at the end so that later tests do not see this theme.
  images->RemoveAll();
  ASSERT_FALSE(images->IsLoaded());
  // The test never deletes the painters it makes with new: they pass to the picker in
  // SetPaintManager.
  auto* pm = new CXTPDatePickerThemeOffice2007();
  p.SetPaintManager(pm);
  EXPECT_EQ(pm->m_clrMonthBorder, RGB(154, 198, 255));
  EXPECT_EQ(pm->GetMonthHeaderBackColor(), RGB(191, 219, 255));
  EXPECT_EQ(pm->GetControlBackColor(), RGB(255, 255, 255));
  EXPECT_EQ(pm->GetDayBackColor(), RGB(255, 255, 255));
  EXPECT_EQ(pm->GetSelectedDayBackColor(), RGB(251, 200, 79));
  EXPECT_EQ(pm->GetNonMonthDayTextColor(), ::GetSysColor(COLOR_BTNSHADOW));

  const char ini[] =
      "[DatePicker]\r\nControlBack=10 20 30\r\nDayText=40 50 60\r\nMonthHeaderBack=1 2 3\r\n";
  // The size leaves out the terminating zero of the string literal, which is not part of the ini
  // text.
  images->ParseIniText(reinterpret_cast<const BYTE*>(ini), sizeof(ini) - 1);
  ASSERT_TRUE(images->IsLoaded());
  // A new painter is made once the theme data is loaded, so that its colours are taken with that
  // data present.
  p.SetPaintManager(pm = new CXTPDatePickerThemeOffice2007());
  EXPECT_EQ(pm->GetControlBackColor(), RGB(10, 20, 30));
  EXPECT_EQ(pm->GetDayBackColor(), RGB(10, 20, 30));  // derived from ControlBack
  EXPECT_EQ(pm->GetNonMonthDayBackColor(), RGB(10, 20, 30));
  EXPECT_EQ(pm->GetDayTextColor(), RGB(40, 50, 60));
  EXPECT_EQ(pm->GetSelectedDayTextColor(), RGB(40, 50, 60));
  EXPECT_EQ(pm->GetWeekNumberTextColor(), RGB(40, 50, 60));
  EXPECT_EQ(pm->GetMonthHeaderBackColor(), RGB(1, 2, 3));
  EXPECT_EQ(pm->GetSelectedDayBackColor(), RGB(251, 200, 79));  // missing key
  f.Draw();
  EXPECT_EQ(f.m_dib.Pixel(f.Month(0)->m_rcMonth.left + 1, f.Month(0)->m_rcHeader.top + 1), RGB(1, 2, 3));
  // Without its picture the button is drawn as the base painter draws it.
  const CRect button = p.GetButtons().Find(9000)->m_rcButton;
  // Both bitmaps have the same size and the same fill, so pixels that neither painter touches
  // compare as equal.
  DibTarget base(400, 300);
  CXTPDatePickerPaintManager basePainter;
  CDC* pBase = CDC::FromHandle(base.dc());
  f.m_dib.Fill(kMarkerArgb);
  base.Fill(kMarkerArgb);
  pm->DrawButton(f.DC(), button, L"", FALSE, FALSE);
  basePainter.DrawButton(pBase, button, L"", FALSE, FALSE);
  int differences = 0;
  for (int y = button.top; y < button.bottom; ++y)
    for (int x = button.left; x < button.right; ++x) differences += f.m_dib.Pixel(x, y) != base.Pixel(x, y);
  EXPECT_EQ(differences, 0);
  images->RemoveAll();
}

TEST(DatePickerPainter, Office2013IsFlatAndNeverPaintsMagenta) {
  PaintFixture f;
  ClickRecordingPicker& p = f.picker();
  p.SetShowWeekNumbers(TRUE);
  p.SetSelRange(Day(2021, 5, 10), Day(2021, 5, 14));
  p.SetPaintTheme(3);
  CXTPDatePickerPaintManager* pm = f.Painter();
  ASSERT_NE(dynamic_cast<CXTPDatePickerThemeOffice2013*>(pm), nullptr);
  // Magenta stands for a day without a fill here. It must never reach the bitmap, which is why the
  // whole drawing is searched for it below.
  EXPECT_EQ(pm->GetDayBackColor(), RGB(255, 0, 255));
  EXPECT_EQ(pm->GetSelectedDayBackColor(), RGB(205, 230, 247));
  // A null DC is enough because this theme draws no border, and the rectangle comes back unchanged
  // because no room is taken for one.
  CRect rc(0, 0, 100, 100);
  pm->DrawBorder(nullptr, &p, rc, FALSE);
  EXPECT_EQ(rc, CRect(0, 0, 100, 100));
  f.Draw();
  EXPECT_EQ(f.m_dib.CountColor(CRect(0, 0, 400, 300), RGB(255, 0, 255)), 0);
  // The gradient runs from white at the top; the week column shows only it.
  EXPECT_EQ(f.m_dib.Pixel(200, 0), RGB(255, 255, 255));
  CXTPDatePickerItemMonth* m = f.Month(0);
  const CRect weeks = m->m_rcWeekNumbers;
  // Without this check an empty column would pass the next one, since no pixels hold no text
  // colour.
  ASSERT_FALSE(weeks.IsRectEmpty());
  EXPECT_EQ(f.m_dib.CountColor(weeks, pm->GetWeekNumberTextColor(), 40), 0);
  // Selected days are filled, today too, other days not.
  EXPECT_EQ(f.m_dib.Pixel(f.DayItem(Day(2021, 5, 12))->GetRect().left + 1,
                          f.DayItem(Day(2021, 5, 12))->GetRect().top + 1),
            RGB(205, 230, 247));
  // 6 May lies outside the selected 10 to 14 May, so the fill found here is that of today and not
  // of the selection.
  const CRect today = f.DayItem(Day(2021, 5, 6))->GetRect();
  EXPECT_EQ(f.m_dib.Pixel(today.left, today.top), RGB(153, 200, 233));
  EXPECT_GT(f.m_dib.CountColor(today, RGB(255, 255, 255), 30), 0);  // white number
}

}  // namespace
