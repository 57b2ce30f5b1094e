// The Office 2007 theme's pictures and time scales as pictures for a
// person to look at: a contact sheet of the own set (each picture, each
// state, stretched wider through its nine-grid margins) written as
// calendar-office2007-pictures.png, and the time scale in its four
// looks (whole hours, half hours with minute labels, a second zone half
// an hour ahead, right to left) as calendar-office2007-timescale.png.
// The sheet shows the same pictures of each of the eight shared sets too.
#include <gtest/gtest.h>

#include <windows.h>

#include "FormImage.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewTimeScale.h"
#include "xtp/calendar/views/XTPCalendarDayViewTimeScale.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImageList.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

using namespace calendar_testing;
using zel::testing::DibTarget;

namespace {

// One block of the sheet: a set's nine pictures, a row each, every state
// side by side; the headers stretched wider through their nine-grid
// margins.
struct SheetRow {
  // Key into the theme's own image list. The shared sets look the same picture up by pcszName
  // instead, so the two have to name one picture.
  int nBitmapID;
  LPCWSTR pcszName;
  // Goes to GetStateSourceRect together with the state's index, so it has to match the states the
  // picture holds. The two rows with four states leave their last two columns white.
  int nStates;
  bool bNineGrid;
};
constexpr SheetRow kSheetRows[] = {
    {-100, L"CalendarHeader", 6, true},         {-101, L"CalendarTodayHeader", 6, true},
    {-102, L"CalendarHeaderDVGroup", 6, true},  {-120, L"CalendarHeaderMVDay", 6, true},
    {-121, L"CalendarTodayHeaderMVDay", 6, true}, {-123, L"CalendarHeaderMVWeek", 6, true},
    {-130, L"CalendarHeaderWVDay", 6, true},    {-140, L"CalendarExpandDay", 4, false},
    {-150, L"CalendarPrevNextEventButton", 4, false}};
constexpr int kCell = 64, kRow = 48, kLabel = 16;
// Six columns, the largest state count in kSheetRows, make 6 * 64 + 8 = 392 pixels. A row with
// more states would run into the block on its right.
constexpr int kBlockWidth = 6 * kCell + 8;
// 16 + 9 * 48 + 8 = 456 pixels. The rows begin 4 pixels below the label and end at 20 + 432 = 452,
// so they stay clear of the next line of blocks.
constexpr int kBlockHeight = kLabel + static_cast<int>(std::size(kSheetRows)) * kRow + 8;

// The own set and the shared sets find a picture in different ways, so the caller passes the
// lookup as a plain function with a context pointer; lambdas without captures convert to that
// type. The sheet must be white beforehand, because the pixel check takes white for a place where
// nothing was drawn.
void DrawSheetBlock(DibTarget& sheet, CPoint ptOrigin, LPCWSTR pcszCaption,
                    CXTPResourceImage* (*pfnImage)(void*, const SheetRow&), void* pContext) {
  CDC* pDC = CDC::FromHandle(sheet.dc());
  ::SetBkMode(sheet.dc(), TRANSPARENT);
  ::TextOutW(sheet.dc(), ptOrigin.x + 4, ptOrigin.y + 1, pcszCaption, lstrlenW(pcszCaption));
  int y = ptOrigin.y + kLabel + 4;
  for (const SheetRow& row : kSheetRows) {
    CXTPResourceImage* pImage = pfnImage(pContext, row);
    // A fatal assertion returns from this helper alone: the rest of the block is left out and the
    // test goes on with the next set.
    ASSERT_NE(pImage, nullptr) << CStringA(pcszCaption).GetString() << " "
                               << CStringA(row.pcszName).GetString();
    for (int s = 0; s < row.nStates; ++s) {
      const CRect rcSrc = pImage->GetStateSourceRect(s, row.nStates);
      // A nine-grid picture is stretched to 56 pixels, which leaves 8 of its 64-pixel column as a
      // gap, and keeps its own height. The others are drawn at their source size.
      const CSize sz = row.bNineGrid ? CSize(kCell - 8, rcSrc.Height()) : rcSrc.Size();
      const CRect rcDest(CPoint(ptOrigin.x + 4 + s * kCell, y), sz);
      pImage->DrawImage(pDC, rcDest, rcSrc, row.bNineGrid ? CRect(2, 2, 2, 2) : CRect(0, 0, 0, 0));
      EXPECT_NE(sheet.Pixel(rcDest.CenterPoint().x, rcDest.CenterPoint().y), RGB(255, 255, 255))
          << CStringA(pcszCaption).GetString() << " " << row.nBitmapID << " state " << s;
    }
    y += kRow;
  }
}

// The own set's block, then one for each of the eight shared sets, three
// blocks to a line.
TEST(Office2007OnScreen, TheOwnAndTheSharedSetsPicturesInEachState) {
  XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
  auto* pTheme = new CXTPCalendarThemeOffice2007();
  const struct {
    LPCWSTR pcszCaption;
    LPCWSTR pcszIni;  // null: the theme's own set
  } blocks[] = {{L"Office 2007 (own set)", nullptr},  {L"Office 2007 Blue", L"OFFICE2007BLUE_INI"},
                {L"Office 2007 Black", L"OFFICE2007BLACK_INI"},
                {L"Office 2007 Silver", L"OFFICE2007SILVER_INI"},
                {L"Office 2007 Aqua", L"OFFICE2007AQUA_INI"},
                {L"Office 2010 Blue", L"OFFICE2010BLUE_INI"},
                {L"Office 2010 Silver", L"OFFICE2010SILVER_INI"},
                {L"Office 2010 Black", L"OFFICE2010BLACK_INI"},
                {L"Windows 7 Blue", L"WINDOWS7BLUE_INI"}};
  DibTarget sheet(3 * kBlockWidth, 3 * kBlockHeight);
  sheet.Fill(0xFFFFFFFF);
  for (size_t i = 0; i < std::size(blocks); ++i) {
    const CPoint ptOrigin(static_cast<int>(i % 3) * kBlockWidth,
                          static_cast<int>(i / 3) * kBlockHeight);
    if (!blocks[i].pcszIni) {
      DrawSheetBlock(
          sheet, ptOrigin, blocks[i].pcszCaption,
          [](void* p, const SheetRow& row) {
            return static_cast<CXTPCalendarThemeOffice2007*>(p)->GetResourceImageList()->GetBitmap(
                static_cast<UINT>(row.nBitmapID));
          },
          pTheme);
      continue;
    }
    // A separate object for each shared set, so that loading it does not disturb the global images
    // set up at the start. It lives for one pass of the loop, long enough for the lambda that
    // reads it through the context pointer.
    CXTPResourceImages images;
    ASSERT_TRUE(images.SetResourceModule(::GetModuleHandleW(nullptr), blocks[i].pcszIni))
        << CStringA(blocks[i].pcszIni).GetString();
    DrawSheetBlock(
        sheet, ptOrigin, blocks[i].pcszCaption,
        [](void* p, const SheetRow& row) {
          return static_cast<CXTPResourceImages*>(p)->GetImage(row.pcszName);
        },
        &images);
  }
  pTheme->InternalRelease();
  const std::wstring path = zel::testing::ScreenshotPath(L"calendar-office2007-pictures");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(sheet.bitmap(), path.c_str()));
}

// Gives the value with which GetTimeZoneInformation reports failure and leaves the structure
// unwritten, so the picture does not take in the time zone of the machine that runs the test.
DWORD WINAPI NoTimeZone(LPTIME_ZONE_INFORMATION) { return TIME_ZONE_ID_INVALID; }

TEST(Office2007OnScreen, TheTimeScaleInItsFourLooks) {
  LocaleScope locale(1033);
  CalendarFixture f(CSize(600, 360));
  CountingCalendar& c = f.calendar();
  c.SetPaintManager(new SmallFontPainter(60));
  CXTPCalendarDayView* pView = c.GetDayView();
  pView->ShowDay(COleDateTime(2026, 3, 18, 0, 0, 0), FALSE);
  CXTPCalendarDayView::SetTimeZoneReader(NoTimeZone);
  auto* pTheme = new CXTPCalendarThemeOffice2007();
  pTheme->SetCalendarControl(&c);
  auto* pPart = new CXTPCalendarTheme::CTODayViewTimeScale();
  // The part is made by hand and not fetched from the theme, so it has to be given its theme
  // before its metrics are refreshed.
  pPart->SetTheme(pTheme, pTheme);
  pPart->RefreshMetrics(TRUE);
  c.GetCalendarOptions()->nDayView_CurrentTimeMarkVisible = 1;

  constexpr int kStrip = 120, kHeight = 360;
  DibTarget picture(4 * kStrip, kHeight);
  picture.Fill(0xFFFFFFFF);
  const struct {
    int nInterval;
    BOOL bShowMinutes, bSecondZone, bRTL;
  } looks[] = {{60, FALSE, FALSE, FALSE},
               {30, TRUE, FALSE, FALSE},
               {30, TRUE, TRUE, FALSE},
               {60, FALSE, FALSE, TRUE}};
  for (int i = 0; i < 4; ++i) {
    const auto& look = looks[i];
    // The options and the minutes switch are set before the view and the part are laid out, since
    // the layouts of this look have to work from them.
    c.GetCalendarOptions()->nDayView_ScaleInterval = look.nInterval;
    c.GetCalendarOptions()->bDayView_Scale2Visible = look.bSecondZone;
    pPart->m_ShowMinutes.SetCustomValue(look.bShowMinutes);
    CClientDC dc(&c);
    pView->AdjustLayout(&dc, CRect(0, 0, 600, kHeight));
    pView->SetTopRow(pView->GetRowOfTime(COleDateTime(2026, 3, 18, 10, 0, 0)));
    CXTPCalendarDayViewTimeScale* pTS = pView->GetTimeScale(look.bSecondZone ? 2 : 1);
    if (look.bSecondZone) pTS->SetTimeshift(30);
    pTS->SetCaption(look.bSecondZone ? L"+0:30" : L"Local");
    pPart->AdjustLayout(pTS, &dc, pTS->GetRect());
    // The scale is drawn at its place in the view, so the strip is as wide as the view; the part
    // of it that holds the scale is then copied into the picture.
    DibTarget strip(600, kHeight);
    strip.Fill(0xFFFFFFFF);
    // The mirrored style is on for the drawing alone. Layout ran without it, and it is taken off
    // again before the rectangle is read.
    if (look.bRTL) c.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    pPart->Draw(pTS, CDC::FromHandle(strip.dc()));
    if (look.bRTL) c.ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    // The copy starts one pixel left of the scale where there is room, and is at most kStrip wide
    // so that it cannot cover the next look.
    const CRect rc = pTS->GetRect();
    EXPECT_GT(strip.CountColor(rc, pPart->m_clrBackground.GetColor()), rc.Width() * rc.Height() / 2)
        << i;
    ::BitBlt(picture.dc(), i * kStrip, 0, std::min(kStrip, static_cast<int>(rc.right) + 1), kHeight,
             strip.dc(), std::max(0, static_cast<int>(rc.left) - 1), 0, SRCCOPY);
  }
  // The reader is set on the class and not on this view, so it would outlast the test if it were
  // not put back.
  CXTPCalendarDayView::SetTimeZoneReader(nullptr);
  // The part refers to the theme and is released first; the theme is then detached from the
  // calendar before its own reference goes.
  pPart->InternalRelease();
  pTheme->SetCalendarControl(nullptr);
  pTheme->InternalRelease();
  const std::wstring path = zel::testing::ScreenshotPath(L"calendar-office2007-timescale");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(picture.bitmap(), path.c_str()));
}

}  // namespace
