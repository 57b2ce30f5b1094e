// The theme's time-scale part on a laid-out day view: the label texts, one
// label per row for whole hours or hour blocks with minute labels, the
// second zone's shifted blocks, the fitted hour font, the width, the
// current-time marker and the mirrored drawing of a right-to-left window.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewTimeScale.h"
#include "xtp/calendar/views/XTPCalendarDayViewTimeScale.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;
using zel::testing::DibTarget;
using TimeScalePart = CXTPCalendarTheme::CTODayViewTimeScale;

namespace {

// Records the labels the part draws, with tops relative to the cells.
class CRecordingTimeScale : public TimeScalePart {
 public:
  // One drawn label: its vertical span, the hour text and the smaller text beside it, which may be
  // minutes or am/pm. The equality operator lets tests compare a whole label at once.
  struct Label {
    int top, bottom;
    std::wstring hour, beside;
    bool operator==(const Label& o) const {
      return top == o.top && bottom == o.bottom && hour == o.hour && beside == o.beside;
    }
  };
  // Records the call and then forwards it, so the drawing and its notifications still happen as in
  // the real part. This path serves scales of whole hours, one row per label.
  void DrawOneLineCell(CDC* pDC, CXTPCalendarDayViewTimeScale* pTS, const CRect& rc,
                       const CString& strHour, const CString& strMin,
                       CXTPCalendarTheme::CThemeFontColorSetValue* pHourFont,
                       CXTPCalendarTheme::CThemeFontColorSetValue* pMinFont,
                       CXTPPropsStateContext* pContext,
                       XTP_TIME_SCALE_CELL_DRAW_INFO* pInfo) override {
    Record(pTS, rc, strHour, strMin);
    TimeScalePart::DrawOneLineCell(pDC, pTS, rc, strHour, strMin, pHourFont, pMinFont, pContext,
                                   pInfo);
  }
  // The same for scales finer than an hour, where rc spans the rows of one hour.
  void DrawHourBlock(CDC* pDC, CXTPCalendarDayViewTimeScale* pTS, const CRect& rc, int nRowsPerHour,
                     const CString& strHour, const CString& strMin,
                     CXTPCalendarTheme::CThemeFontColorSetValue* pHourFont,
                     CXTPCalendarTheme::CThemeFontColorSetValue* pMinFont,
                     CXTPPropsStateContext* pContext,
                     XTP_TIME_SCALE_CELL_DRAW_INFO* pInfo) override {
    Record(pTS, rc, strHour, strMin);
    TimeScalePart::DrawHourBlock(pDC, pTS, rc, nRowsPerHour, strHour, strMin, pHourFont, pMinFont,
                                 pContext, pInfo);
  }
  void Record(CXTPCalendarDayViewTimeScale* pTS, const CRect& rc, const CString& strHour,
              const CString& strMin) {
    // Subtracting the header's top makes the first row start at 0, so the expected values are
    // plain multiples of the row height.
    const int nTop = pTS->m_Layout.m_rcHeader.top;
    m_labels.push_back(
        {rc.top - nTop, rc.bottom - nTop, std::wstring(strHour), std::wstring(strMin)});
  }
  std::vector<Label> m_labels;
};

// Lets gtest print a label when a comparison fails. The wide strings are converted to narrow ones
// first, as the stream is narrow.
std::ostream& operator<<(std::ostream& os, const CRecordingTimeScale::Label& l) {
  return os << "{" << l.top << "," << l.bottom << "," << std::string(CStringA(l.hour.c_str()))
            << "," << std::string(CStringA(l.beside.c_str())) << "}";
}

// Answers as if the system's time zone could not be read, so the second scale does not depend on
// the zone of the machine.
DWORD WINAPI NoTimeZone(LPTIME_ZONE_INFORMATION) { return TIME_ZONE_ID_INVALID; }

class ThemeTimeScale : public ::testing::Test {
 protected:
  // Builds the part beside the theme instead of installing it there, so the tests lay it out and
  // draw it by hand. The day is fixed, which keeps the layout independent of today's date.
  void SetUp() override {
    c().SetPaintManager(new SmallFontPainter());
    view()->ShowDay(COleDateTime(2026, 3, 18, 0, 0, 0), FALSE);
    m_pTheme = new CXTPCalendarThemeOffice2007();
    m_pTheme->SetCalendarControl(&c());
    m_pPart = new CRecordingTimeScale();
    m_pPart->SetTheme(m_pTheme, m_pTheme);
    m_pPart->RefreshMetrics(TRUE);
  }
  void TearDown() override {
    // The part is released before the theme it points to, and the theme is detached from the
    // calendar while the calendar still exists.
    m_pPart->InternalRelease();
    m_pTheme->SetCalendarControl(nullptr);
    m_pTheme->InternalRelease();
  }
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarDayView* view() { return c().GetDayView(); }
  CXTPCalendarOptions* options() { return c().GetCalendarOptions(); }
  // Lays out the view first, because the row to scroll to and the scale rectangles come from it,
  // and then the part on each visible scale. Change options such as the second scale's visibility
  // before calling this; an invisible scale is skipped.
  void Layout(int nInterval, int cy, const COleDateTime& dtTop) {
    options()->nDayView_ScaleInterval = nInterval;
    CClientDC dc(&c());
    view()->AdjustLayout(&dc, CRect(0, 0, 600, cy));
    view()->SetTopRow(view()->GetRowOfTime(dtTop));
    for (int i = 1; i <= 2; ++i) {
      CXTPCalendarDayViewTimeScale* pTS = view()->GetTimeScale(i);
      if (pTS && pTS->IsVisible()) m_pPart->AdjustLayout(pTS, &dc, pTS->GetRect());
    }
  }
  // Draws one scale into a memory bitmap and returns a copy of the recorded labels, so the lists
  // of two layouts can be kept side by side.
  std::vector<CRecordingTimeScale::Label> Labels(int nScale) {
    m_pPart->m_labels.clear();
    DibTarget dib(600, 400);
    m_pPart->Draw(view()->GetTimeScale(nScale), CDC::FromHandle(dib.dc()));
    return m_pPart->m_labels;
  }

  LocaleScope locale{1033};
  CalendarFixture f{CSize(600, 400)};
  CXTPCalendarThemeOffice2007* m_pTheme = nullptr;
  CRecordingTimeScale* m_pPart = nullptr;
};

// On the 12-hour clock, hour 0 reads 12 and 13 reads 1. The half of the day is given at 12 on the
// full hour or when forced: 12:30 unforced has none, 13:30 forced has pm. The 24-hour clock gives
// none even when forced. The returned text joins hour and minutes with the format's separator and
// leaves the half out.
TEST_F(ThemeTimeScale, TimePartsFollowTheClockAndTheLeadingZero) {
  struct Case {
    BOOL b12H, bLeadingZero, bForce;
    int nHour, nMinute;
    const wchar_t *hour, *ampm, *result;
  } cases[] = {
      {FALSE, FALSE, FALSE, 9, 0, L"9", L"", L"9.00"},
      {FALSE, TRUE, TRUE, 9, 30, L"09", L"", L"09.30"},
      {TRUE, TRUE, FALSE, 0, 0, L"12", L"am", L"12.00"},
      {TRUE, TRUE, FALSE, 12, 30, L"12", L"", L"12.30"},
      {TRUE, FALSE, TRUE, 13, 30, L"1", L"pm", L"1.30"},
  };
  for (const Case& k : cases) {
    // Traces the time as one number, so 9:30 shows as 930.
    SCOPED_TRACE(k.nHour * 100 + k.nMinute);
    XTP_LC_TIMEFORMAT fmt;
    fmt.bLocked = TRUE;
    fmt.b12HFormat = k.b12H;
    fmt.bLeadingZeroTime = k.bLeadingZero;
    fmt.strSeparator = L".";
    fmt.strAM = L"AM";
    fmt.strPM = L"PM";
    CString strHour, strMin, strAmPm;
    const CString strResult = m_pPart->FormatTimeParts(
        fmt, COleDateTime(2026, 3, 18, k.nHour, k.nMinute, 0), k.bForce, strHour, strMin, strAmPm);
    EXPECT_EQ(strHour, CString(k.hour));
    EXPECT_EQ(strAmPm, CString(k.ampm)) << "lower case, at 12:00 and when forced";
    EXPECT_EQ(strResult, CString(k.result));
  }
}

TEST_F(ThemeTimeScale, LabelsPerRowForWholeHoursAndHourBlocksOtherwise) {
  using LabelList = std::vector<CRecordingTimeScale::Label>;
  const COleDateTime dt1000(2026, 3, 18, 10, 0, 0);
  Layout(60, 120, dt1000);
  const int h = view()->GetRowHeight();
  ASSERT_GT(h, 0);
  const int nRows = view()->GetVisibleRowCount();
  // The noon label is the third row from 10:00, so at least three rows have to be visible.
  ASSERT_GE(nRows, 3);
  const LabelList hourly = Labels(1);
  ASSERT_EQ(hourly.size(), static_cast<size_t>(nRows));
  EXPECT_EQ(hourly[0], (CRecordingTimeScale::Label{0, h, L"10", L":00"}));
  EXPECT_EQ(hourly[2], (CRecordingTimeScale::Label{2 * h, 3 * h, L"12", L" pm"}))
      << "noon names its half";

  // With 30-minute rows an hour takes 60 / 30 = 2 rows, so the blocks run from 0 to 2h and from 2h
  // to 4h. The first block shows its half of the day where the following ones show the minutes.
  Layout(30, 200, dt1000);
  const LabelList blocks = Labels(1);
  ASSERT_GE(blocks.size(), 2u);
  EXPECT_EQ(blocks[0], (CRecordingTimeScale::Label{0, 2 * h, L"10", L"am"}))
      << "the first block names its half";
  EXPECT_EQ(blocks[1], (CRecordingTimeScale::Label{2 * h, 4 * h, L"11", L"00"}));
}

TEST_F(ThemeTimeScale, MinuteLabelsOnlyWhileShown) {
  Layout(30, 200, COleDateTime(2026, 3, 18, 10, 0, 0));
  // The theme announces a drawing step only if its flag is set; without this the sink below would
  // hear of no labels.
  m_pTheme->SetBeforeDrawFlags(TimeScalePart::kDrawLabel);
  struct Sink : CXTPNotifySinkBase {
    explicit Sink(CXTPNotifyConnection* p) { Advise(p, XTP_NC_CALENDAR_BEFORE_DRAW_THEMEOBJECT); }
    ~Sink() override { UnadviseAll(); }
    // lParam points to the draw information of the label about to be drawn. The minutes are copied
    // out during the call, so the sink keeps no pointer to it.
    void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
      if (wParam == TimeScalePart::kDrawLabel)
        parts.push_back(reinterpret_cast<XTP_TIME_SCALE_CELL_DRAW_INFO*>(lParam)->nMinutes);
    }
    std::vector<int> parts;
  } sink(c().GetConnection());
  for (BOOL bShow : {TRUE, FALSE}) {
    SCOPED_TRACE(bShow);
    m_pPart->m_ShowMinutes.SetCustomValue(bShow);
    sink.parts.clear();
    // Called for the notifications that drawing sends; the labels it returns are not needed.
    Labels(1);
    ASSERT_GE(sink.parts.size(), 3u);
    EXPECT_EQ(sink.parts[0], -1) << "the hour";
    EXPECT_EQ(sink.parts[1], 0) << "the text beside it";
    // With minutes hidden no half-hour label is announced, so the third entry is already the hour
    // of the next block, which carries -1.
    EXPECT_EQ(sink.parts[2], bShow ? 30 : -1) << "the half-hour label, or the next block";
  }
}

TEST_F(ThemeTimeScale, TheScaleAndItsCaptionAreAnnouncedWithTheScaleNumber) {
  // The second scale and the time zone stub have to be set before Layout, which places the scales
  // that are visible at that moment.
  options()->bDayView_Scale2Visible = TRUE;
  CXTPCalendarDayView::SetTimeZoneReader(NoTimeZone);
  Layout(60, 200, COleDateTime(2026, 3, 18, 10, 0, 0));
  using Sent = std::vector<std::pair<WPARAM, LPARAM>>;
  struct Sink : CXTPNotifySinkBase {
    explicit Sink(CXTPNotifyConnection* p) { Advise(p, XTP_NC_CALENDAR_BEFORE_DRAW_THEMEOBJECT); }
    ~Sink() override { UnadviseAll(); }
    // For the scale and its caption lParam is the scale's number, not a pointer as it is for
    // labels. Other drawing steps use the same notification code, so they are filtered out by
    // wParam.
    void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
      if (wParam == TimeScalePart::kDrawScale || wParam == TimeScalePart::kDrawCaption)
        sent.emplace_back(wParam, lParam);
    }
    Sent sent;
  } sink(c().GetConnection());
  // The caption is drawn as a part of its scale: with the caption flag alone nothing is announced,
  // even though that flag is set.
  struct Case {
    DWORD dwFlags;
    bool bScale, bCaption;
  } cases[] = {
      {TimeScalePart::kDrawScale | TimeScalePart::kDrawCaption, true, true},
      {TimeScalePart::kDrawScale, true, false},
      {TimeScalePart::kDrawCaption, false, false},  // the caption only with its scale
  };
  for (const Case& k : cases) {
    for (LPARAM nScale : {1, 2}) {
      SCOPED_TRACE(testing::Message() << k.dwFlags << " scale " << nScale);
      m_pTheme->SetBeforeDrawFlags(k.dwFlags);
      sink.sent.clear();
      Labels(static_cast<int>(nScale));
      Sent expected;
      if (k.bScale) expected.emplace_back(TimeScalePart::kDrawScale, nScale);
      if (k.bCaption) expected.emplace_back(TimeScalePart::kDrawCaption, nScale);
      EXPECT_EQ(sink.sent, expected) << "the scale first, then its caption";
    }
  }
  // The reader is set for the whole class and would outlive this test, so the stub is taken out
  // again.
  CXTPCalendarDayView::SetTimeZoneReader(nullptr);
}

// With 10:00 at the top, the second zone stands at 10:30 or 9:30. Its current hour began one
// 30-minute row earlier, so that block starts at -h, and the next whole hour, 11 or 10, starts at
// h.
TEST_F(ThemeTimeScale, TheSecondZoneHalfAnHourOffShiftsTheBlocksByARow) {
  options()->bDayView_Scale2Visible = TRUE;
  CXTPCalendarDayView::SetTimeZoneReader(NoTimeZone);
  Layout(30, 200, COleDateTime(2026, 3, 18, 10, 0, 0));
  const int h = view()->GetRowHeight();
  for (int nShift : {30, -30}) {
    SCOPED_TRACE(nShift);
    view()->GetTimeScale(2)->SetTimeshift(nShift);
    const auto labels = Labels(2);
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[0].top, -h) << "the partly hidden block above";
    EXPECT_EQ(labels[1].top, h) << "one row below the first scale's whole hour";
    EXPECT_EQ(labels[1].hour, nShift > 0 ? L"11" : L"10");
  }
  CXTPCalendarDayView::SetTimeZoneReader(nullptr);
}

TEST_F(ThemeTimeScale, TheHourFontFitsTheFormulaAndTheWidthHasAFloor) {
  CClientDC dc(&c());
  // The base part fits the hour font to twice the row height less 13, so a 20-pixel row asks for
  // 27. One pixel of tolerance allows for the sizes the font mapper can deliver.
  m_pPart->FitHourFont(&dc, CRect(0, 0, 500, 20));
  CSize sz;
  {
    CXTPFontDC fnt(&dc, m_pPart->m_fcsetBigHourFont.GetFont());
    sz = dc.GetTextExtent(CString(L"88"));
  }
  EXPECT_NEAR(sz.cy, 27, 1) << "2 x 20 - 13";

  LOGFONT lf = {};
  // A font this small needs almost no room, so the width that comes back is the lower limit and
  // not the measured text.
  lf.lfHeight = -2;
  wcscpy(lf.lfFaceName, L"Tahoma");
  for (auto* pSet : {&m_pPart->m_fcsetSmall, &m_pPart->m_fcsetAMPM, &m_pPart->m_fcsetBigBase})
    pSet->m_fntFont.SetCustomLogFont(&lf);
  Layout(60, 200, COleDateTime(2026, 3, 18, 10, 0, 0));
  EXPECT_EQ(m_pPart->CalcWidth(&dc, view()->GetTimeScale(1), 2), 42);
}

class PrintingDC : public CDC {
 public:
  // A memory device context that passes for a printer: m_bPrinting is what CDC::IsPrinting
  // reports, so no printer is needed.
  PrintingDC() {
    CreateCompatibleDC(nullptr);
    m_bPrinting = TRUE;
  }
};

TEST_F(ThemeTimeScale, TheCurrentTimeMarkerSizeAndPrinting) {
  // The option is a set of bits. Value 1 shows the marker on screen; the later 5 = 4 + 1 adds
  // printing.
  options()->nDayView_CurrentTimeMarkVisible = 1;
  CXTPCalendarDayViewTimeScale* pTS = view()->GetTimeScale(1);
  struct Case {
    int nInterval, nHeight;
  } cases[] = {{60, 5}, {30, 10}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nInterval);
    Layout(k.nInterval, 300, COleDateTime(2026, 3, 18, 10, 0, 0));
    CClientDC dc(&c());
    ASSERT_TRUE(m_pPart->IsNowLineVisible(&dc, pTS));
    const CRect rc = m_pPart->GetNowLineRect(&dc, pTS);
    // The rectangle covers the part above the line plus the line itself, so the two cases give 6
    // and 11 pixels.
    EXPECT_EQ(rc.Height(), k.nHeight + 1) << "above the line and the line";
    EXPECT_EQ(rc.left, pTS->GetRect().left + 5);
  }
  PrintingDC dcPrint;
  EXPECT_FALSE(m_pPart->IsNowLineVisible(&dcPrint, pTS)) << "printing needs bit 4";
  options()->nDayView_CurrentTimeMarkVisible = 5;
  EXPECT_TRUE(m_pPart->IsNowLineVisible(&dcPrint, pTS));

  // A view showing no rows has no span to place the marker in.
  pTS->GetView()->SetTopRow(0);
  // Ten pixels are meant to leave no room for a row below the header.
  Layout(60, 10, COleDateTime(2026, 3, 18, 0, 0, 0));
  // The empty rectangle can be checked only if the layout really shows no rows. Otherwise the test
  // fails outright, so that this case cannot be passed over unnoticed.
  if (view()->GetVisibleRowCount() == 0) {
    CClientDC dc(&c());
    EXPECT_TRUE(m_pPart->GetNowLineRect(&dc, pTS).IsRectEmpty());
  } else {
    ADD_FAILURE() << "the layout still shows rows";
  }
}

TEST_F(ThemeTimeScale, ARightToLeftWindowShowsTheScaleMirroredOnePixelLeft) {
  Layout(60, 200, COleDateTime(2026, 3, 18, 10, 0, 0));
  CXTPCalendarDayViewTimeScale* pTS = view()->GetTimeScale(1);
  const CRect rc = pTS->GetRect();
  const CRect rcCells = pTS->GetLabelsRect();
  ASSERT_GT(rc.Width(), 10);
  DibTarget ltr(600, 400), rtl(600, 400);
  // The same part draws the same layout twice, and just the window's style changes in between, so
  // any difference between the two bitmaps comes from the mirroring.
  m_pPart->Draw(pTS, CDC::FromHandle(ltr.dc()));
  c().ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  ASSERT_TRUE(c().IsLayoutRTL());
  m_pPart->Draw(pTS, CDC::FromHandle(rtl.dc()));
  // The style is put back before the pixels are compared, so the window is left as the fixture
  // made it.
  c().ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
  // Wine's mirroring StretchBlt from a compatible bitmap lands the
  // picture one column right of where Windows puts it (seen here: the
  // scale mirrored in place); the one-pixel-left placement is Windows'.
  const bool bWine =
      ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  // Added to the expected column, so the same comparison holds on both platforms.
  const int nPlatformShift = bWine ? 1 : 0;
  // The first label's row: text pixels differ from the background.
  const COLORREF clrBack = m_pPart->m_clrBackground.GetColor();
  // Leaves out the last pixel line of the row.
  const int y0 = rcCells.top, y1 = rcCells.top + view()->GetRowHeight() - 1;
  int nText = 0, nMismatch = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = rc.left + 1; x < rc.right; ++x) {
      // A plain mirror image would put x at left + right - 1 - x; the extra 1 is the shift to the
      // left. For a scale from 0 to 50, x = 1 lands on 47 on Windows and on 48 with the platform
      // shift. There x = 49 gives -1 on Windows, outside the bitmap, and is skipped.
      const int xMirrored = rc.left + rc.right - 2 - x + nPlatformShift;
      if (xMirrored < 0) continue;  // one pixel left of a scale at the edge
      if (ltr.Pixel(x, y) != clrBack) ++nText;
      if (rtl.Pixel(xMirrored, y) != ltr.Pixel(x, y)) ++nMismatch;
    }
  // Guards the comparison below: two blank areas would match as well, so some pixels must differ
  // from the background.
  EXPECT_GT(nText, 5) << "the label has pixels";
  EXPECT_EQ(nMismatch, 0) << "each pixel mirrored about the scale, one pixel to the left";
}

}  // namespace
