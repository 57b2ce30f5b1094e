// The caption bar for a person to look at: paint themes 0 to 4 (the image
// look in two of the library's picture themes), each in two rows and in
// one, frame included, written as xtp-calendar-caption-bar.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "xtp/calendar/views/tests/CaptionBarTesting.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

using namespace calendar_testing;
using zel::testing::DibTarget;

namespace {

constexpr int kWidth = 525;
constexpr int kGap = 6;

// The bar as its window shows it: the top frame line, then the client.
void DrawBar(CXTPCalendarCaptionBarTheme& t, DibTarget& sheet, int nTop, int nClientHeight) {
  {
    zel::testing::DibDC dcSheet(sheet);
    t.DrawBorders(&dcSheet, CRect(0, nTop, kWidth, nTop + nClientHeight + 1), CRect(0, 1, 0, 0));
  }
  DibTarget client(kWidth, nClientHeight);
  zel::testing::DibDC dc(client);
  t.Draw(&dc);
  ::BitBlt(sheet.dc(), 0, nTop + 1, kWidth, nClientHeight, client.dc(), 0, 0, SRCCOPY);
}

TEST(CaptionBarOnScreen, EveryPaintThemeInTwoRowsAndInOne) {
  CaptionBarFixture f;
  CXTPCalendarCaptionBarTheme& t = f.theme();
  t.m_bShowExpandButton = TRUE;
  struct Look {
    LPCWSTR pcszIni;
    int nPaintTheme;
  } looks[] = {{L"OFFICE2007BLUE_INI", 0}, {L"OFFICE2007BLUE_INI", 1}, {L"OFFICE2007BLUE_INI", 2},
               {L"OFFICE2007BLUE_INI", 3}, {L"OFFICE2007BLUE_INI", 4}, {L"OFFICE2010BLUE_INI", 4}};
  const int nLook = 71 + 28 + 2 * kGap;
  DibTarget sheet(kWidth, nLook * static_cast<int>(std::size(looks)));
  sheet.Fill(0xFFFFFFFF);
  CClientDC dcBar(&f.bar());
  int nTop = 0;
  for (const Look& l : looks) {
    SCOPED_TRACE(testing::Message() << CString(l.pcszIni).GetString() << " theme " << l.nPaintTheme);
    ThemeSetScope themes(l.pcszIni);
    if (l.nPaintTheme == 4)
      t.SetResourceImages(XTPResourceImages());
    else
      t.SetPaintTheme(l.nPaintTheme);
    // The Week button hot, the expand button expanded: the states show.
    t.m_pWeekButton->SetState(CBSTATE_HOT);
    t.m_pExpandButton->SetChecked(TRUE);
    for (BOOL bOneRow : {FALSE, TRUE}) {
      t.m_bOneRow = bOneRow;
      t.RefreshMetrics();
      const int nHeight = bOneRow ? 27 : 70;
      const CRect rc(0, 0, kWidth, nHeight);
      t.AdjustLayout(&dcBar, &rc);
      DrawBar(t, sheet, nTop, nHeight);
      EXPECT_EQ(sheet.Pixel(kWidth / 2, nTop), t.m_clrBorders.GetColor()) << "the frame line";
      const COLORREF clrBar = bOneRow ? t.m_clrSwitchBarBk.GetColor() : t.m_clrDateBarBk.GetColor();
      EXPECT_EQ(sheet.Pixel(kWidth - 30, nTop + nHeight - 1), clrBar);
      const CRect rcDay = t.m_pDayButton->GetRect() + CPoint(0, nTop + 1);
      EXPECT_FALSE(sheet.IsUniform(rcDay, RGB(155, 0, 0))) << "the pictures are there";
      nTop += nHeight + 1 + kGap;
    }
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-calendar-caption-bar");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(sheet.bitmap(), path.c_str()));
}

}  // namespace
