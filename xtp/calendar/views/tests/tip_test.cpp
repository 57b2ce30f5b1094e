// The calendar's tip window: the sizes its texts need, a tip that never
// takes the mouse, and its three styles probed at pixels.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarTip.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;
using zel::testing::DibTarget;

namespace {

// Paints into a target of the test's own.
class ProbedTip : public CXTPCalendarTip {
 public:
  using CXTPCalendarTip::Draw;
};

// The calendar fixture is declared first, so it is built before the tip and outlives it; TearDown
// destroys the tip window while both the font and the calendar still exist.
class TipTest : public ::testing::Test {
 protected:
  // A negative lfHeight asks for a character height of 16 pixels, not a cell height. The tip is
  // handed the address of m_font, the same font Line measures with, so expected and computed sizes
  // agree. A failed Create ends the set-up and the test body is not run.
  void SetUp() override {
    LOGFONT lf = {};
    lf.lfHeight = -16;
    wcscpy(lf.lfFaceName, L"Tahoma");
    m_font.CreateFontIndirect(&lf);
    ASSERT_TRUE(m_tip.Create(&f.calendar()));
    m_tip.SetFont(&m_font);
  }
  void TearDown() override { m_tip.DestroyWindow(); }

  // One line of the text in the tip's font.
  CSize Line(const wchar_t* pText) {
    // Measures on a screen device context. The old font is selected back before the release, since
    // the context is shared and m_font must not stay selected in it.
    HDC hDC = ::GetDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, m_font.GetSafeHandle());
    SIZE size = {};
    ::GetTextExtentPoint32W(hDC, pText, static_cast<int>(wcslen(pText)), &size);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(nullptr, hDC);
    return CSize(size.cx, size.cy);
  }

  CalendarFixture f;
  CFont m_font;
  ProbedTip m_tip;
};

TEST_F(TipTest, ALongTextIsASpaceAmongTheFirstElevenCharacters) {
  struct Case {
    const wchar_t* text;
    bool isLong;
  };
  // Two conditions must hold: more than eleven characters, and a space at index 0 to 10. "Hello
  // World" has its space at 5 but is only 11 long; one more character makes it long. In
  // "Abcdefghijk lmnop" the space sits at index 11, one too late, while in "Abcdefghij klmnop" it
  // sits at 10 and counts.
  const Case cases[] = {
      {L"Click to add appointment", true}, {L"Hello World", false},  // 11 characters
      {L"Hello World!", true},             {L"Abcdefghijk lmnop", false},
      {L"Abcdefghij klmnop", true},        {L"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CXTPCalendarTip::IsLongText(c.text) != FALSE, c.isLong) << std::wstring(c.text).c_str();
}

TEST_F(TipTest, SizesOfLongAndShortTexts) {
  const wchar_t* pLong = L"Click to add appointment";
  const wchar_t* pWord = L"Abcdefghijklmnopqrstuvwxyz1234";  // 30 characters, no space
  const wchar_t* pEleven = L"Hello World";
  const int nLine = Line(pLong).cy;
  // The expected sizes hold only if both texts are wider than the wrap width in this font, so that
  // is checked before anything else.
  ASSERT_GT(Line(pLong).cx, CXTPCalendarTip::kWrapWidth) << "the long text must need wrapping";
  ASSERT_GT(Line(pWord).cx, CXTPCalendarTip::kWrapWidth);

  m_tip.SetTooltipText(pLong);
  CSize size = m_tip.CalcTipSize(TRUE);
  // The height is the text's lines plus 6: with a line of 20 pixels, two lines give 46. The width
  // is only bounded, because it depends on where the wrap falls.
  EXPECT_EQ(size.cy, 2 * nLine + 6) << "wrapped to two lines";
  EXPECT_LE(size.cx, CXTPCalendarTip::kWrapWidth + 15);
  size = m_tip.CalcTipSize(FALSE);
  // With FALSE the width is a fixed 160 whatever the text, as the eleven-character text shows
  // again below; the height still follows the wrapped lines.
  EXPECT_EQ(size, CSize(160, 2 * nLine + 6));

  m_tip.SetTooltipText(pWord);
  size = m_tip.CalcTipSize(TRUE);
  // Without a space the word does not count as long, so it stays on one line and may exceed the
  // wrap width, with 15 added to the measured width.
  EXPECT_EQ(size, CSize(Line(pWord).cx + 15, nLine + 6)) << "one line, as wide as it needs";

  m_tip.SetTooltipText(pEleven);
  size = m_tip.CalcTipSize(TRUE);
  EXPECT_EQ(size, CSize(Line(pEleven).cx + 15, nLine + 6));
  size = m_tip.CalcTipSize(FALSE);
  EXPECT_EQ(size.cx, 160);
}

TEST_F(TipTest, TheTipNeverTakesTheMouse) {
  EXPECT_EQ(::SendMessageW(m_tip.GetSafeHwnd(), WM_NCHITTEST, 0, MAKELPARAM(5, 5)), HTTRANSPARENT);
  // WindowFromPoint does not find hidden windows, so the parent has to be shown; it is shown
  // without activation.
  f.m_parent.ShowWindow(SW_SHOWNOACTIVATE);
  CRect rcCalendar;
  f.calendar().GetWindowRect(&rcCalendar);
  m_tip.SetTooltipText(L"Over the calendar");
  // The rectangle is in screen coordinates. The point probed below, 50 right and 50 down from the
  // calendar's corner, lies 30 and 10 pixels inside it, so the tip really covers that point.
  m_tip.SetHoverRect(CRect(rcCalendar.left + 20, rcCalendar.top + 40, rcCalendar.left + 180,
                           rcCalendar.top + 70));
  m_tip.Activate(TRUE);
  ASSERT_TRUE(m_tip.IsWindowVisible());
  const POINT pt = {rcCalendar.left + 50, rcCalendar.top + 50};
  EXPECT_EQ(::WindowFromPoint(pt), f.calendar().GetSafeHwnd()) << "the window below is found";
  m_tip.Activate(FALSE);
}

TEST_F(TipTest, ShowingKeepsTheModeAndHidingKeepsItToo) {
  m_tip.SetHoverRect(CRect(10, 10, 170, 40));
  EXPECT_EQ(m_tip.GetHoverRect(), CRect(10, 10, 170, 40));
  CRect rc;
  m_tip.GetWindowRect(&rc);
  EXPECT_EQ(rc, CRect(10, 10, 170, 40)) << "setting the rectangle moves the window";
  m_tip.Activate(TRUE, TRUE);
  EXPECT_TRUE(m_tip.IsWindowVisible());
  EXPECT_TRUE(m_tip.IsAdvancedMode());
  EXPECT_NE(::GetActiveWindow(), m_tip.GetSafeHwnd()) << "shown without activation";
  // The second argument is stored only when showing: this call passes FALSE for the mode while
  // hiding, and the TRUE from the call before survives.
  m_tip.Activate(FALSE, FALSE);
  EXPECT_FALSE(m_tip.IsWindowVisible());
  EXPECT_TRUE(m_tip.IsAdvancedMode()) << "hiding keeps the stored mode";
}

TEST_F(TipTest, TheThreeStylesAtPixels) {
  constexpr int kW = 160, kH = 40;
  m_tip.SetTooltipText(L"Meeting");
  m_tip.SetHoverRect(CRect(0, 0, kW, kH));
  // The area searched for text leaves out a three-pixel margin, so the border cannot be counted as
  // text.
  const RECT inner = {3, 3, kW - 3, kH - 3};

  // Classic: no theme, a classic paint theme.
  {
    DibTarget dib(kW, kH);
    m_tip.Draw(CDC::FromHandle(dib.dc()));
    // The classic border is light at the top left and darker at the bottom right; the flat style
    // below has one grey at both corners.
    EXPECT_EQ(dib.Pixel(0, 0), RGB(241, 239, 226));
    EXPECT_EQ(dib.Pixel(kW - 1, kH - 1), RGB(113, 111, 100));
    EXPECT_EQ(dib.Pixel(kW - 3, kH / 2), ::GetSysColor(COLOR_INFOBK));
    EXPECT_GT(dib.CountColor(inner, ::GetSysColor(COLOR_INFOTEXT), 60), 0) << "the text";
  }
  // Flat: the window reports paint theme 3.
  f.calendar().SetPaintTheme(3);
  {
    DibTarget dib(kW, kH);
    m_tip.Draw(CDC::FromHandle(dib.dc()));
    EXPECT_EQ(dib.Pixel(0, 0), RGB(190, 190, 190));
    EXPECT_EQ(dib.Pixel(kW - 1, kH - 1), RGB(190, 190, 190));
    EXPECT_EQ(dib.Pixel(kW - 3, kH / 2), RGB(255, 255, 255));
    EXPECT_GT(dib.CountColor(inner, RGB(93, 93, 93), 40), 0) << "the text";
  }
  // Themed: the theme's colours 120 (border), 101 and 102 (gradient).
  f.calendar().SetPaintTheme(4);
  CXTPCalendarPainter* pTheme = f.calendar().GetTheme();
  ASSERT_NE(pTheme, nullptr);
  // The theme is fetched after the paint theme is set, and then given to the tip explicitly; the
  // two blocks above draw without one.
  m_tip.SetTheme(pTheme);
  {
    DibTarget dib(kW, kH);
    m_tip.Draw(CDC::FromHandle(dib.dc()));
    EXPECT_EQ(dib.Pixel(0, 0), pTheme->GetColor(120, COLORREF(-1)));
    // Both gradient probes are one pixel inside the border, in column 158: row 1 for the top
    // colour and row 38 for the bottom one.
    EXPECT_EQ(dib.Pixel(kW - 2, 1), pTheme->GetColor(101, COLORREF(-1))) << "light at the top";
    EXPECT_EQ(dib.Pixel(kW - 2, kH - 2), pTheme->GetColor(102, COLORREF(-1))) << "dark at the bottom";
    EXPECT_GT(dib.CountColor(inner, RGB(0, 0, 0), 60), 0) << "black text";
  }
}

TEST_F(TipTest, OnlyAThemedTipHasARoundedShape) {
  m_tip.SetTooltipText(L"Meeting");
  m_tip.SetHoverRect(CRect(0, 0, 120, 30));
  f.calendar().SetPaintTheme(4);
  m_tip.SetTheme(f.calendar().GetTheme());
  m_tip.Activate(TRUE);
  // GetWindowRgn copies into a region that must already exist, hence the empty one. It returns
  // ERROR when the window has no region, which is how the unthemed tip is recognised below.
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  EXPECT_NE(::GetWindowRgn(m_tip.GetSafeHwnd(), hRgn), ERROR);
  EXPECT_FALSE(::PtInRegion(hRgn, 0, 0)) << "the corner is cut";
  EXPECT_TRUE(::PtInRegion(hRgn, 60, 15));
  m_tip.SetTheme(nullptr);
  // The tip is activated again after the theme is taken away, and only then is the region expected
  // to be gone.
  m_tip.Activate(TRUE);
  EXPECT_EQ(::GetWindowRgn(m_tip.GetSafeHwnd(), hRgn), ERROR) << "back to no region";
  ::DeleteObject(hRgn);
  m_tip.Activate(FALSE);
}

}  // namespace
