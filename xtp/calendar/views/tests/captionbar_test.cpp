// The calendar's caption bar over a real calendar window: its sizes and
// layout, its colours in each paint theme, the clicks and the space bar,
// the buttons' state after the calendar's view, and the date label's text.
#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/tests/CaptionBarTesting.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;

namespace {

using Theme = CXTPCalendarCaptionBarTheme;
using Parts = std::initializer_list<CXTPCalendarCaptionBarThemePart*>;

// Sets the cancel flag of every before-click notification.
class ClickCanceller : public CXTPNotifySinkBase {
 public:
  // The sink subscribes to one code, so OnNotify may treat lParam as the address of a BOOL without
  // looking at the code. Subscribing to a second code here would make that cast wrong for
  // notifications that carry something else.
  explicit ClickCanceller(CXTPNotifyConnection* pConnection) {
    Advise(pConnection, XTP_NC_CALENDAR_CAPTIONBARPART_BEFORE_CLICK);
  }
  ~ClickCanceller() override { UnadviseAll(); }
  // Writes through lParam into the sender's own flag, so the sender sees the refusal as soon as
  // the notification returns. The lifetime of the object is the period of refusal, because the
  // destructor unsubscribes.
  void OnNotify(DWORD, WPARAM, LPARAM lParam, DWORD) override { *reinterpret_cast<BOOL*>(lParam) = TRUE; }
};

// Records the item-text requests and replaces their texts.
class ItemTextListener : public CXTPNotifySinkBase {
 public:
  explicit ItemTextListener(CXTPNotifyConnection* pConnection) { Advise(pConnection, XTP_NC_CALENDAR_GETITEMTEXT); }
  ~ItemTextListener() override { UnadviseAll(); }
  // Copies the item and week numbers before it replaces the text, so a test can check both what
  // was asked and that the answer was used. The request belongs to the sender, so nothing of it is
  // kept beyond the copied values.
  void OnNotify(DWORD, WPARAM wParam, LPARAM, DWORD) override {
    auto* pRequest = reinterpret_cast<XTP_CALENDAR_ITEMTEXT_REQUEST*>(wParam);
    m_items.push_back(pRequest->nItem);
    m_weeks.push_back(pRequest->nWeekNumber);
    *pRequest->pstrText = L"program's text";
  }
  std::vector<int> m_items;
  std::vector<int> m_weeks;
};

// SendMessage returns after the window has handled the message, so a test can check the state on
// the next line without pumping a queue. The point is in client coordinates of the bar, the same
// system as the parts' GetRect.
void Press(CWnd& wnd, CPoint pt) { ::SendMessageW(wnd.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y)); }
void Release(CWnd& wnd, CPoint pt) { ::SendMessageW(wnd.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y)); }
// Both halves go to the same point. Tests of a press and release on different parts call Press and
// Release themselves.
void Click(CWnd& wnd, CPoint pt) {
  Press(wnd, pt);
  Release(wnd, pt);
}
// The lParam values imitate the keyboard: 1 is a repeat count of one, and the two top bits of
// 0xC0000001 say that the key was down before and is now being released.
void Key(CWnd& wnd, UINT nKey) {
  ::SendMessageW(wnd.GetSafeHwnd(), WM_KEYDOWN, nKey, 1);
  ::SendMessageW(wnd.GetSafeHwnd(), WM_KEYUP, nKey, 0xC0000001);
}

// The answer is the return value, which is non-zero when an update region exists; the rectangle is
// only there because the call fills one. FALSE keeps the query from erasing the background, so
// asking does not alter the window.
BOOL HasUpdateRegion(CWnd& wnd) {
  RECT rc;
  return ::GetUpdateRect(wnd.GetSafeHwnd(), &rc, FALSE);
}

// --- Geometry ---

TEST(CaptionBar, LeastSizesFollowTheShownRows) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  // The heights add up from the rows. The switch bar takes 27 (26 and its line) and the date bar
  // 43 (32 and 11 below), so both give 70. Compact drops the 11 and gives 59. A date bar with the
  // expand button alone needs 41, hence 68 under a switch bar, and one row needs 27 in total.
  struct Case {
    BOOL bOneRow, bCompact, bSwitch, bScroll, bLabel, bExpand;
    int nHeight;
  } cases[] = {
      {FALSE, FALSE, TRUE, TRUE, TRUE, FALSE, 70},  {TRUE, FALSE, TRUE, TRUE, TRUE, FALSE, 27},
      {FALSE, TRUE, TRUE, TRUE, TRUE, FALSE, 59},   {FALSE, FALSE, FALSE, TRUE, TRUE, FALSE, 43},
      {FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, 41}, {FALSE, FALSE, TRUE, FALSE, TRUE, TRUE, 70},
      {FALSE, FALSE, TRUE, FALSE, FALSE, TRUE, 68},  {FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "one row " << c.bOneRow << " compact " << c.bCompact << " switch "
                                    << c.bSwitch << " scroll " << c.bScroll << " label " << c.bLabel
                                    << " expand " << c.bExpand);
    // One theme serves all the cases, so each case sets all five flags; a flag left out would
    // carry over from the case before.
    t.m_bOneRow = c.bOneRow;
    t.m_bShowSwitchBar = c.bSwitch;
    t.m_bShowScrollButtons = c.bScroll;
    t.m_bShowDateLabel = c.bLabel;
    t.m_bShowExpandButton = c.bExpand;
    // Starts with four odd values so that a side CalcMinRect fails to write shows up, above all in
    // the last case, where the whole rectangle must become zero.
    CRect rc(1, 2, 3, 4);
    t.CalcMinRect(&rc, 0, c.bCompact);
    EXPECT_EQ(rc, c.nHeight ? CRect(0, 0, 525, c.nHeight) : CRect(0, 0, 0, 0));
    // The window adds its one-pixel top frame to a bar that has a height.
    EXPECT_EQ(f.bar().CalcMinRect(c.bCompact),
              c.nHeight ? CRect(0, 0, 525, c.nHeight + 1) : CRect(0, 0, 0, 0));
  }
}

TEST(CaptionBar, TheDefaultBarIs71PixelsAboveTheCalendar) {
  CaptionBarFixture f;
  CRect rcWindow;
  f.bar().GetWindowRect(&rcWindow);
  // 70 for the client area plus the frame line. The frame is part of the window but not of the
  // client area, so the theme's rectangle and the parts below count from under it.
  EXPECT_EQ(rcWindow.Height(), 71);
  EXPECT_EQ(f.Client(), CRect(0, 0, 525, 70)) << "one pixel of frame at the top";
  Theme& t = f.theme();
  EXPECT_EQ(t.GetRect(), CRect(0, 0, 525, 70));
  // The switch bar: 26 pixels and a line; the view buttons 83 wide.
  EXPECT_EQ(t.m_pDayButton->GetRect(), CRect(0, 0, 83, 26));
  // The view buttons touch: each starts where the one before ends, at 83 and 166, and right and
  // bottom are exclusive. The height of 26 leaves row 26 free for the line.
  EXPECT_EQ(t.m_pWeekButton->GetRect(), CRect(83, 0, 166, 26));
  EXPECT_EQ(t.m_pMonthButton->GetRect(), CRect(166, 0, 249, 26));
  // The second group starts 21 pixels after the Month button, and its members stand 11 apart. Only
  // the left edges are given as numbers here, since the test does not fix the widths of these
  // buttons.
  EXPECT_EQ(t.m_pTimeLineButton->GetRect().left, 249 + 21);
  EXPECT_EQ(t.m_pWorkWeekButton->GetRect().left, t.m_pTimeLineButton->GetRect().right + 11);
  // The date bar: 32 pixels from the line, then 11 below.
  EXPECT_EQ(t.m_pPrevDateButton->GetRect(), CRect(20, 39, 40, 59));
  // The scroll buttons are 20 wide with 9 between them: 20 to 40, then 49 to 69. Their top is 39,
  // which is 27 for the switch bar and 12 into the date bar.
  EXPECT_EQ(t.m_pNextDateButton->GetRect(), CRect(49, 39, 69, 59));
  // The label begins 11 pixels after the next button (69 + 11 = 80) and ends 2 before the right
  // edge (525 - 2 = 523), so it takes whatever width is left.
  EXPECT_EQ(t.m_pDateLabel->GetRect(), CRect(80, 39, 523, 61));
  EXPECT_FALSE(t.m_pExpandButton->IsVisible());
  EXPECT_EQ(t.m_pExpandButton->GetRect(), CRect(0, 0, 0, 0));
}

TEST(CaptionBar, WithoutTheSwitchBarTheDateBarStartsAtTheTop) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  // Writing the flag moves nothing by itself. The layout below reads it, and is given the 43
  // pixels that a bar without the switch row asks for.
  t.m_bShowSwitchBar = FALSE;
  const CRect rc(0, 0, 525, 43);
  // A null device context is accepted here; the layout then has to do without measuring on a DC
  // from the caller.
  t.AdjustLayout(nullptr, &rc);
  EXPECT_FALSE(t.m_pDayButton->IsVisible());
  EXPECT_EQ(t.m_pDayButton->GetRect(), CRect(0, 0, 0, 0));
  for (CXTPCalendarCaptionBarThemePart* pPart :
       Parts{t.m_pTimeLineButton, t.m_pWorkWeekButton, t.m_pFullWeekButton, t.m_pMultiColumnButton})
    EXPECT_FALSE(pPart->IsVisible()) << pPart->GetPartID();
  // The date bar moves up by the 27 pixels of the missing switch row: 39 - 27 = 12, and the left
  // edges stay as they were.
  EXPECT_EQ(t.m_pPrevDateButton->GetRect(), CRect(20, 12, 40, 32));
  EXPECT_EQ(t.m_pDateLabel->GetRect().top, 12);
  // An empty rectangle changes nothing.
  const CRect rcEmpty(0, 0, 0, 0);
  // Both the theme's own rectangle and the parts' must survive, so a window shrunk to nothing does
  // not lose its last good layout.
  t.AdjustLayout(nullptr, &rcEmpty);
  EXPECT_EQ(t.GetRect(), rc);
  EXPECT_EQ(t.m_pPrevDateButton->GetRect(), CRect(20, 12, 40, 32));
}

TEST(CaptionBar, TheFlatStyleOfTheThemeSetIndentsTheScrollButtonsBy4) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  // Selects the image look, paint theme 4, which is the one that reads the key from the set. The
  // first check fixes the starting indent of 20, so that the later 4 can be put down to the key.
  t.SetResourceImages(XTPResourceImages());
  t.AdjustLayout(nullptr, &t.GetRect());
  EXPECT_EQ(t.m_pPrevDateButton->GetRect().left, 20);
  const char szFlat[] = "[CalendarControl]\r\nFlatStyle=1\r\n";
  // The length leaves out the terminating zero of the array, since the parser is given text by its
  // size. The text goes into the shared set that the theme already uses.
  XTPResourceImages()->ParseIniText(reinterpret_cast<const BYTE*>(szFlat), sizeof(szFlat) - 1);
  // RefreshMetrics both reads the key again and lays the parts out: the button has moved from 20
  // to 4 without a call of AdjustLayout.
  t.RefreshMetrics();
  EXPECT_EQ(t.m_nScrollButtonIndent, 4);
  EXPECT_EQ(t.m_pPrevDateButton->GetRect().left, 4);
  // One row keeps its own spacing.
  f.bar().SetOneRowLayout(TRUE);
  // In one row the scroll buttons follow the last button of the switch group instead of the left
  // edge. The distance is the usual gap of 11 plus the ordinary 20, although m_nScrollButtonIndent
  // is still 4.
  EXPECT_EQ(t.m_pPrevDateButton->GetRect().left, t.m_pMultiColumnButton->GetRect().right + 11 + 20);
  // Below the image look the key is not read.
  f.bar().SetOneRowLayout(FALSE);
  // Leaving the image look restores the 20 at once, again without an explicit layout. The key is
  // still in the set, so the paint theme alone decides whether it counts.
  t.SetPaintTheme(0);
  EXPECT_EQ(t.m_pPrevDateButton->GetRect().left, 20);
}

TEST(CaptionBar, OneRowSharesTheFullHeight) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  f.bar().SetOneRowLayout(TRUE);
  ::SetWindowPos(f.bar().GetSafeHwnd(), nullptr, 0, 0, 525, 28, SWP_NOMOVE | SWP_NOZORDER);
  // The window was made 28 high, which leaves 27 under the frame line. There is no separating line
  // in this layout, so the parts of the switch group use the full 27 and not 26.
  EXPECT_EQ(t.GetRect(), CRect(0, 0, 525, 27));
  EXPECT_EQ(t.m_pDayButton->GetRect(), CRect(0, 0, 83, 27));
  EXPECT_EQ(t.m_pTimeLineButton->GetRect().top, 0);
  EXPECT_EQ(t.m_pTimeLineButton->GetRect().bottom, 27);
  const CRect rcNext = t.m_pNextDateButton->GetRect();
  EXPECT_EQ(rcNext.left, t.m_pPrevDateButton->GetRect().right + 9);
  // The label starts 20 after the next button here, against 11 in two rows, and spans the full
  // height. Its right edge keeps the 2 pixels of margin.
  EXPECT_EQ(t.m_pDateLabel->GetRect(), CRect(rcNext.right + 20, 0, 523, 27));
  // The label's font is smaller in one row (Wine reports Windows 6.1).
  LOGFONT lf;
  t.m_pDateLabel->m_fntDate.GetValue()->GetLogFont(&lf);
  // A negative lfHeight gives the character height without the internal leading, so 14 here
  // against 20 in two rows. SetOneRowLayout has to switch the font both ways, which the second
  // reading checks.
  EXPECT_EQ(lf.lfHeight, -14);
  f.bar().SetOneRowLayout(FALSE);
  t.m_pDateLabel->m_fntDate.GetValue()->GetLogFont(&lf);
  EXPECT_EQ(lf.lfHeight, -20);
}

TEST(CaptionBar, AViewButtonGrowsToACaptionWiderThan75Pixels) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  CClientDC dc(&f.bar());
  // The short caption shows the minimum and the long one the growth. Both run on the same button,
  // so each layout must start from the new text and not from the width before.
  for (LPCWSTR pcszCaption : {L"Day", L"Wednesday and Thursday"}) {
    SCOPED_TRACE(testing::Message() << CString(pcszCaption).GetString());
    t.m_pDayButton->SetText(pcszCaption);
    // The layout needs a device context here to measure the caption. It keeps the current bar
    // rectangle, so the caption is the only thing that changes.
    t.AdjustLayout(&dc, &t.GetRect());
    int nText = 0;
    {
      // Measures with the theme's own font selected, since a width taken in another font would not
      // match the one the layout uses. The braces put the former font back before the checks.
      CXTPFontDC font(&dc, t.GetTextFont());
      SIZE sz = {0, 0};
      ::GetTextExtentPoint32W(dc.GetSafeHdc(), pcszCaption, lstrlenW(pcszCaption), &sz);
      nText = sz.cx;
    }
    // A button is its text plus 8, but at least 83. A text of 75 gives 75 + 8 = 83 and still fits
    // the minimum, while one of 76 gives 84 and pushes the Week button one pixel right.
    const int nWidth = nText + 8 > 83 ? nText + 8 : 83;
    EXPECT_EQ(t.m_pDayButton->GetRect(), CRect(0, 0, nWidth, 26));
    EXPECT_EQ(t.m_pWeekButton->GetRect().left, nWidth) << "the next button follows";
  }
  // Guards the test itself: with a font so narrow that both captions fit into 83, the loop would
  // pass without having seen a button grow.
  EXPECT_GT(t.m_pDayButton->GetRect().Width(), 83) << "the long caption is wider than 75 pixels";
}

TEST(CaptionBar, TheImageLookTakesSegoeUIWhereItIsInstalled) {
  for (BOOL bSegoe : {FALSE, TRUE}) {
    SCOPED_TRACE(bSegoe);
    // Each round builds a new fixture, because the second argument decides whether Segoe UI counts
    // as installed and a theme from the other round might still hold its font.
    CaptionBarFixture f(L"OFFICE2007BLUE_INI", bSegoe);
    Theme& t = f.theme();
    t.SetResourceImages(XTPResourceImages());
    LOGFONT lf;
    t.GetTextFont()->GetLogFont(&lf);
    LOGFONT icon;
    ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(icon), &icon, 0);
    // Without Segoe UI the expected font is read from the system instead of being written down, so
    // the test does not depend on the icon font of the machine it runs on.
    EXPECT_STREQ(lf.lfFaceName, bSegoe ? L"Segoe UI" : icon.lfFaceName);
    EXPECT_EQ(lf.lfHeight, bSegoe ? -11 : icon.lfHeight);
    // The quality is checked for Segoe UI alone; in the other round it comes with the icon font
    // and is not the theme's choice.
    if (bSegoe) {
      EXPECT_EQ(lf.lfQuality, CLEARTYPE_QUALITY);
    }
    // Below the image look the icon font in any case.
    t.SetPaintTheme(0);
    t.GetTextFont()->GetLogFont(&lf);
    EXPECT_STREQ(lf.lfFaceName, icon.lfFaceName);
  }
}

// --- Colours ---

struct BarColours {
  // Sampled from a drawn bar by Probe, and also used for the expected values, so both sides of the
  // comparison have the same fields.
  COLORREF clrSwitch, clrDate, clrBorder, clrText;
};

// The column 515 is near the right edge. Row 3 lies in the switch bar, row 26 is the line under
// the 26-pixel buttons, and row 66 is in the date bar below the label, which ends at 61, so no
// text can get into the sample.
BarColours Probe(zel::testing::DibTarget& dib, Theme& t) {
  const CRect rcLabel = t.m_pDateLabel->GetRect();
  BarColours c;
  c.clrSwitch = dib.Pixel(515, 3);
  c.clrBorder = dib.Pixel(515, 26);
  c.clrDate = dib.Pixel(515, 66);
  // Smoothed text has few pixels in its pure colour, so five are enough to say that it was drawn.
  // Otherwise the result is COLORREF(-1), which RGB cannot produce because its top byte is zero,
  // and the comparison fails.
  c.clrText = dib.CountColor(rcLabel, t.m_pDateLabel->m_clrText.GetColor()) >= 5
                  ? t.m_pDateLabel->m_clrText.GetColor()
                  : COLORREF(-1);
  return c;
}

TEST(CaptionBar, EachPaintThemeHasItsColours) {
  const COLORREF clrFace = ::GetSysColor(COLOR_3DFACE);
  struct Case {
    LPCWSTR pcszIni;
    int nPaintTheme;
    BarColours expected;
  } cases[] = {
      // Theme 3 first: the themes after it keep nothing of it.
      {L"OFFICE2007BLUE_INI", 3, {RGB(255, 255, 255), RGB(255, 255, 255), RGB(213, 213, 213), RGB(38, 38, 38)}},
      {L"OFFICE2007BLUE_INI", 0, {clrFace, RGB(146, 146, 146), RGB(130, 130, 130), RGB(255, 255, 255)}},
      {L"OFFICE2007BLUE_INI", 1, {clrFace, RGB(130, 130, 130), RGB(130, 130, 130), RGB(255, 255, 255)}},
      {L"OFFICE2007BLUE_INI", 2, {clrFace, RGB(130, 130, 130), RGB(130, 130, 130), RGB(255, 255, 255)}},
      {L"OFFICE2007BLUE_INI", 4, {RGB(173, 209, 255), RGB(227, 239, 255), RGB(101, 147, 201), RGB(21, 66, 139)}},
      {L"OFFICE2010BLUE_INI", 4, {RGB(207, 221, 238), RGB(237, 243, 251), RGB(150, 175, 205), RGB(60, 85, 120)}},
  };
  // The fixture stands outside the loop on purpose: the same theme object passes through all the
  // cases, so a colour left over from the case before is found.
  CaptionBarFixture f;
  Theme& t = f.theme();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << CString(c.pcszIni).GetString() << " theme " << c.nPaintTheme);
    // Loads the set for this round and gives the former one back when the round ends. It must
    // exist before the theme is told to use the images.
    ThemeSetScope themes(c.pcszIni);
    if (c.nPaintTheme == 4)
      t.SetResourceImages(XTPResourceImages());
    else
      t.SetPaintTheme(c.nPaintTheme);
    // The stored colour is checked separately from the pixels. Probe counts pixels of whatever
    // colour the label holds, so it could not by itself tell a wrong colour from a right one.
    EXPECT_EQ(t.m_pDateLabel->m_clrText.GetColor(), c.expected.clrText);
    zel::testing::DibTarget dib(525, 70);
    zel::testing::DibDC dc(dib);
    t.Draw(&dc);
    const BarColours got = Probe(dib, t);
    EXPECT_EQ(got.clrSwitch, c.expected.clrSwitch);
    EXPECT_EQ(got.clrDate, c.expected.clrDate);
    EXPECT_EQ(got.clrBorder, c.expected.clrBorder);
    EXPECT_EQ(got.clrText, c.expected.clrText) << "the label's text is drawn in its colour";
    // RGB(155, 0, 0) is what a button is filled with when its picture is not found, so a uniform
    // area in that colour would mean that the drawing fell back.
    EXPECT_FALSE(dib.IsUniform(t.m_pDayButton->GetRect(), RGB(155, 0, 0))) << "the picture is there";
  }
}

TEST(CaptionBar, PrintingTheWindowShowsWhatTheThemeDraws) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  t.SetResourceImages(XTPResourceImages());
  const CRect rc = f.Client();
  zel::testing::DibTarget drawn(rc.Width(), rc.Height());
  {
    zel::testing::DibDC dc(drawn);
    // Draws straight through the theme to get the reference. The window's answer to the print
    // message is then compared with it at a few points.
    t.Draw(&dc);
  }
  zel::testing::DibTarget printed(rc.Width(), rc.Height());
  EXPECT_EQ(f.bar().SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(printed.dc()), PRF_CLIENT),
            1);
  // Rules out a bitmap that stayed black all over, so that the comparison below is not between two
  // empty pictures.
  EXPECT_FALSE(printed.IsUniform(rc, RGB(0, 0, 0)));
  // One point from each area: switch bar, line, date bar and the middle of a button.
  for (const CPoint& pt : {CPoint(515, 3), CPoint(515, 26), CPoint(515, 66),
                           t.m_pDayButton->GetRect().CenterPoint()})
    EXPECT_EQ(printed.Pixel(pt.x, pt.y), drawn.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
}

// WM_PRINT gives the whole window: the border line of the frame on top, in
// the theme's border colour, and the client area under it at its place.
TEST(CaptionBar, PrintingWithTheFrameDrawsTheBorderAndTheClientBelowIt) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  t.SetResourceImages(XTPResourceImages());
  CRect rcWindow;
  f.bar().GetWindowRect(&rcWindow);
  const CRect rc = f.Client();
  // The comparison at the end shifts rows by exactly one, so the test stops here if the frame has
  // another thickness.
  ASSERT_EQ(rcWindow.Height(), rc.Height() + 1) << "a one-pixel frame on top";
  zel::testing::DibTarget client(rc.Width(), rc.Height());
  f.bar().SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(client.dc()), PRF_CLIENT);
  zel::testing::DibTarget whole(rcWindow.Width(), rcWindow.Height());
  // Green stands for "not painted". If the window left out the frame line, that colour would
  // remain in row 0 and the check for the border colour would fail.
  whole.Fill(0xFF00FF00);
  // The first flag asks for the frame, the second for the client area and the third for its
  // background. The bitmap is as large as the window, one row more than the client bitmap.
  f.bar().SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(whole.dc()),
                      PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
  EXPECT_TRUE(whole.IsUniform(CRect(0, 0, rcWindow.Width(), 1), t.m_clrBorders));
  // A client row y must appear at y + 1. The third point is the last client row, 69, which has to
  // land in row 70, the last of the whole picture; a client area drawn too high or cut off at the
  // bottom is caught there.
  for (const CPoint& pt : {CPoint(515, 3), CPoint(515, 26), CPoint(515, rc.Height() - 1),
                           t.m_pDayButton->GetRect().CenterPoint()})
    EXPECT_EQ(whole.Pixel(pt.x, pt.y + 1), client.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
}

TEST(CaptionBar, AProgramsOwnColourOutlivesThemeChanges) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  // A custom value takes precedence over the standard one that a paint theme brings along. The
  // loop ends with the image look, where the standard values come from the set.
  t.m_clrDateBarBk.SetCustomValue(RGB(1, 2, 3));
  for (int nPaintTheme : {3, 0, 4}) {
    SCOPED_TRACE(nPaintTheme);
    t.SetPaintTheme(nPaintTheme);
    zel::testing::DibTarget dib(525, 70);
    zel::testing::DibDC dc(dib);
    t.Draw(&dc);
    EXPECT_EQ(dib.Pixel(515, 66), RGB(1, 2, 3));
  }
  // Dropping the custom value is followed by a change of theme, which fills in the standard values
  // again. The colour expected is then that of theme 0, as in the table of the colour test.
  t.m_clrDateBarBk.SetDefaultValue();
  t.SetPaintTheme(0);
  EXPECT_EQ(t.m_clrDateBarBk.GetColor(), RGB(146, 146, 146)) << "the standard value of theme 0 again";
}

TEST(CaptionBar, WithoutPicturesTheButtonsAreRedInEveryPaintTheme) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  // A set of the program's module without an INI names no picture.
  CXTPResourceImages* pEmpty = new CXTPResourceImages();
  // The set itself is valid but holds no pictures, so each button has to take the fallback. It
  // stays alive through the reference held by the test.
  pEmpty->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
  t.SetResourceImages(pEmpty);
  // Shows the expand button as well, so that it is among the parts checked. The loop then insists
  // on a rectangle for it that is not empty, because an empty area would prove nothing.
  t.m_bShowExpandButton = TRUE;
  for (int nPaintTheme = 0; nPaintTheme <= 4; ++nPaintTheme) {
    SCOPED_TRACE(nPaintTheme);
    t.SetPaintTheme(nPaintTheme);
    zel::testing::DibTarget dib(525, 70);
    zel::testing::DibDC dc(dib);
    t.Draw(&dc);
    for (CXTPCalendarCaptionBarThemePart* pPart : Parts{t.m_pDayButton, t.m_pWeekButton, t.m_pMonthButton,
                                                         t.m_pPrevDateButton, t.m_pNextDateButton,
                                                         t.m_pExpandButton}) {
      const CRect rc = pPart->GetRect();
      ASSERT_FALSE(rc.IsRectEmpty()) << pPart->GetPartID();
      // Uniform over the whole rectangle also means that no caption and no border was drawn over
      // the red; one pixel of another colour is enough to fail.
      EXPECT_TRUE(dib.IsUniform(rc, RGB(155, 0, 0)))
          << pPart->GetPartID() << ": red and no caption, centre " << std::hex
          << dib.Pixel(rc.CenterPoint().x, rc.CenterPoint().y);
    }
  }
  // The theme goes back to the shared set before the test gives up its reference, so that the
  // theme is not left using a set that may be destroyed.
  t.SetResourceImages(XTPResourceImages());
  pEmpty->InternalRelease();
}

// --- Clicks ---

TEST(CaptionBar, AClickNeedsThePressAndTheReleaseOnOnePart) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  // Records both notices, so the tests of a missed click can show that not even the question
  // before the click was sent.
  ConnectionRecorder log(f.calendar().GetConnection(), {XTP_NC_CALENDAR_CAPTIONBARPART_BEFORE_CLICK,
                                                        XTP_NC_CALENDAR_CAPTIONBARPART_CLICKED});
  const CPoint ptDay = t.m_pDayButton->GetRect().CenterPoint();
  const CPoint ptMonth = t.m_pMonthButton->GetRect().CenterPoint();
  Press(f.bar(), ptDay);
  EXPECT_EQ(::GetCapture(), f.bar().GetSafeHwnd());
  // The press alone sets both flags. Pressed goes away with the release wherever it happens, while
  // focused stays until another part is pressed.
  EXPECT_EQ(t.m_pDayButton->m_nState & (CBSTATE_PRESSED | CBSTATE_FOCUSED), CBSTATE_PRESSED | CBSTATE_FOCUSED);
  // The capture makes the bar receive the release even away from the part, and it has to be given
  // back here too; otherwise the bar would go on receiving the mouse.
  Release(f.bar(), ptMonth);
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_TRUE(log.Codes().empty()) << "down on Day, up on Month";
  EXPECT_EQ(t.m_pDayButton->m_nState & CBSTATE_PRESSED, 0);

  Click(f.bar(), ptMonth);
  EXPECT_EQ(log.Codes(), (std::vector<DWORD>{XTP_NC_CALENDAR_CAPTIONBARPART_BEFORE_CLICK,
                                             XTP_NC_CALENDAR_CAPTIONBARPART_CLICKED}));
  // The part's ID travels in wParam in both notices, so a listener can tell the parts apart before
  // it decides about cancelling.
  EXPECT_EQ(log.WParams(), (std::vector<WPARAM>{CBPART_MONTH, CBPART_MONTH}));
  EXPECT_EQ(t.m_pDayButton->m_nState & CBSTATE_FOCUSED, 0) << "the press on Month took Day's focus";

  // An invisible part neither turns hot nor clicks.
  log.Clear();
  // The hidden button still has a place in the layout, so its centre is a real point in the switch
  // bar. The test therefore checks visibility and not merely an empty rectangle.
  const CPoint ptWorkWeek = t.m_pWorkWeekButton->GetRect().CenterPoint();
  ASSERT_FALSE(t.m_pWorkWeekButton->IsVisible()) << "the day view shows no week kinds";
  ::SendMessageW(f.bar().GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(ptWorkWeek.x, ptWorkWeek.y));
  EXPECT_EQ(t.m_pWorkWeekButton->m_nState & CBSTATE_HOT, 0);
  Click(f.bar(), ptWorkWeek);
  EXPECT_TRUE(log.Codes().empty());
}

TEST(CaptionBar, ACancelledClickDoesNothingAndSendsNoAfterNotice) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  t.m_bShowExpandButton = TRUE;
  // The flag alone gives the expand button no rectangle; the layout does.
  t.AdjustLayout(nullptr, &t.GetRect());
  ConnectionRecorder log(f.calendar().GetConnection(), {XTP_NC_CALENDAR_CAPTIONBARPART_CLICKED});
  // Only a shown window collects an update region.
  ::ShowWindow(f.m_parent.GetSafeHwnd(), SW_SHOWNA);
  {
    // Cancels clicks until the closing brace. The recorder outside the braces lives on and counts
    // the clicks of the later steps.
    ClickCanceller cancel(f.calendar().GetConnection());
    ::ValidateRect(f.bar().GetSafeHwnd(), nullptr);
    // Calls the handler directly, without the mouse, so that no hot or pressed state causes a
    // redraw of its own and the update region speaks for the click alone.
    t.OnPartClick(CBPART_EXPAND);
    EXPECT_FALSE(t.m_pExpandButton->IsChecked());
    EXPECT_TRUE(log.Codes().empty());
    EXPECT_FALSE(HasUpdateRegion(f.bar())) << "no redraw";
  }
  ::ValidateRect(f.bar().GetSafeHwnd(), nullptr);
  t.OnPartClick(CBPART_EXPAND);
  EXPECT_TRUE(t.m_pExpandButton->IsChecked());
  EXPECT_EQ(log.WParams(), std::vector<WPARAM>{CBPART_EXPAND});
  EXPECT_TRUE(HasUpdateRegion(f.bar()));
  // Without a bound calendar nothing is sent, the expand button still flips.
  t.SetCalendarControl(nullptr);
  // The button was checked by the click before, so the flip takes it back to unchecked. The
  // recorder still listens to the calendar and its count stays at one.
  t.OnPartClick(CBPART_EXPAND);
  EXPECT_FALSE(t.m_pExpandButton->IsChecked());
  EXPECT_EQ(log.Codes().size(), 1u);
}

TEST(CaptionBar, TheSpaceBarClicksTheFocusedScrollButtonAgain) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  ConnectionRecorder log(f.calendar().GetConnection(), {XTP_NC_CALENDAR_CAPTIONBARPART_CLICKED});
  Click(f.bar(), t.m_pNextDateButton->GetRect().CenterPoint());
  ASSERT_EQ(log.WParams(), std::vector<WPARAM>{CBPART_NEXTDATE});
  EXPECT_TRUE(t.m_pNextDateButton->m_nState & CBSTATE_FOCUSED) << "the clicked button keeps the focus flag";
  // nClicks is the running total, not the clicks of the step. The mouse click gave 1, the first
  // space makes it 2, Return and A leave it there, and the second space makes it 3.
  struct Step {
    UINT nKey;
    size_t nClicks;
  } steps[] = {{VK_SPACE, 2}, {VK_RETURN, 2}, {'A', 2}, {VK_SPACE, 3}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.nKey);
    ::SendMessageW(f.bar().GetSafeHwnd(), WM_KEYDOWN, s.nKey, 1);
    // Between key down and key up the button looks pressed for the space bar, and for the other
    // two keys it does not. The key up clears the flag again, so each step starts from the same
    // state.
    EXPECT_EQ((t.m_pNextDateButton->m_nState & CBSTATE_PRESSED) != 0, s.nKey == VK_SPACE) << "pressed while down";
    ::SendMessageW(f.bar().GetSafeHwnd(), WM_KEYUP, s.nKey, 0xC0000001);
    EXPECT_EQ(log.Codes().size(), s.nClicks);
    EXPECT_EQ(t.m_pNextDateButton->m_nState & CBSTATE_PRESSED, 0);
  }
  EXPECT_EQ(log.WParams().back(), static_cast<WPARAM>(CBPART_NEXTDATE));
  // Another part clicked takes the focus flag: the space bar does nothing.
  Click(f.bar(), t.m_pDayButton->GetRect().CenterPoint());
  log.Clear();
  Key(f.bar(), VK_SPACE);
  EXPECT_TRUE(log.Codes().empty());
}

TEST(CaptionBar, TheMouseMarksTheHotPart) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  const CPoint ptWeek = t.m_pWeekButton->GetRect().CenterPoint();
  ::SendMessageW(f.bar().GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(ptWeek.x, ptWeek.y));
  // At most one of the two buttons is hot at a time: the move to Day has to clear Week as well as
  // mark Day.
  EXPECT_TRUE(t.m_pWeekButton->m_nState & CBSTATE_HOT);
  EXPECT_EQ(t.m_pDayButton->m_nState & CBSTATE_HOT, 0);
  const CPoint ptDay = t.m_pDayButton->GetRect().CenterPoint();
  ::SendMessageW(f.bar().GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(ptDay.x, ptDay.y));
  EXPECT_EQ(t.m_pWeekButton->m_nState & CBSTATE_HOT, 0);
  EXPECT_TRUE(t.m_pDayButton->m_nState & CBSTATE_HOT);
}

// --- Binding ---

TEST(CaptionBar, TheBarFollowsThePainterAndTheImageSetOfItsCalendar) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  CountingCalendar& c = f.calendar();
  EXPECT_EQ(t.GetPaintTheme(), c.GetPaintTheme()) << "taken over when bound";
  // Each value differs from the one before, so a bar that missed a change would keep the old
  // number and fail.
  for (int nPaintTheme : {3, 0, 1}) {
    SCOPED_TRACE(nPaintTheme);
    c.SetPaintTheme(nPaintTheme);
    EXPECT_EQ(t.GetPaintTheme(), nPaintTheme);
  }
  // The image look takes the set's colours again whenever it reloads.
  t.SetResourceImages(XTPResourceImages());
  EXPECT_EQ(t.m_clrDateBarBk.GetColor(), RGB(227, 239, 255));
  {
    // Loading another set and, at the closing brace, bringing back the first are both reloads. The
    // colour is right after each without a call to the theme, so the theme must hear of them
    // itself.
    ThemeSetScope themes(L"OFFICE2010BLUE_INI");
    EXPECT_EQ(t.m_clrDateBarBk.GetColor(), RGB(237, 243, 251));
  }
  EXPECT_EQ(t.m_clrDateBarBk.GetColor(), RGB(227, 239, 255));
  // Destroyed, the window lets the calendar go and hears it no more.
  f.bar().DestroyWindow();
  EXPECT_EQ(t.GetCalendarControl(), nullptr);
  // A change of the calendar's theme after the window is gone must not reach the bar. It stays at
  // 4, the image look chosen above, and does not become 3.
  c.SetPaintTheme(3);
  EXPECT_EQ(t.GetPaintTheme(), 4);
}

TEST(CaptionBar, LeavingTheBarClearsTheHotPartAndStopsTheTimer) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  ::SetWindowPos(f.m_parent.GetSafeHwnd(), nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  CPoint ptWeek = t.m_pWeekButton->GetRect().CenterPoint();
  CPoint ptScreen = ptWeek;
  ::ClientToScreen(f.bar().GetSafeHwnd(), &ptScreen);
  // The timer goes by where the cursor really is, while the mouse move is only a message, so both
  // have to be set to the same point.
  ASSERT_TRUE(::SetCursorPos(ptScreen.x, ptScreen.y));
  ::SendMessageW(f.bar().GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(ptWeek.x, ptWeek.y));
  ASSERT_TRUE(t.m_pWeekButton->m_nState & CBSTATE_HOT);
  // The return value says whether the theme took the timer as its own. Timer 1 is the one that
  // watches the hot part.
  EXPECT_FALSE(t.OnTimer(2)) << "another timer";
  EXPECT_TRUE(t.OnTimer(1)) << "the cursor is still over the bar";
  EXPECT_TRUE(t.m_pWeekButton->m_nState & CBSTATE_HOT);

  // Moves the cursor 200 pixels down, well past a bar of 71, without sending the bar a message.
  // Only the timer can notice that the mouse has left.
  ASSERT_TRUE(::SetCursorPos(ptScreen.x, ptScreen.y + 200));
  // While the bar holds the mouse the timer does nothing.
  ::SetCapture(f.bar().GetSafeHwnd());
  EXPECT_FALSE(t.OnTimer(1));
  EXPECT_TRUE(t.m_pWeekButton->m_nState & CBSTATE_HOT);
  ::ReleaseCapture();
  // This tick finds the cursor outside, clears the hot flag and ends the timer. The next call with
  // the same number is therefore refused.
  EXPECT_TRUE(t.OnTimer(1));
  EXPECT_EQ(t.m_pWeekButton->m_nState & CBSTATE_HOT, 0);
  EXPECT_FALSE(t.OnTimer(1)) << "the timer stopped";
}

// --- State after the calendar's view ---

TEST(CaptionBar, TheButtonsShowTheCalendarsView) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  CountingCalendar& c = f.calendar();
  struct Case {
    CXTPCalendarView* pView;
    BOOL bMultiColumn;
    int nChecked;  // the view buttons checked
    BOOL bWeekKinds;
    BOOL bFullWeek;
  } cases[] = {
      {c.GetDayView(), FALSE, CBPART_DAY, FALSE, FALSE},
      {c.GetWeekView(), FALSE, CBPART_WEEK, TRUE, TRUE},
      {c.GetWeekView(), TRUE, CBPART_WEEK, TRUE, TRUE},
      {c.GetMonthView(), FALSE, CBPART_MONTH, FALSE, FALSE},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "view " << k.pView->GetViewType() << " multi-column " << k.bMultiColumn);
    // The flag is set first because setting it sends nothing by itself here; the bar reads it when
    // the change of view is announced.
    c.m_bMultiColumnWeek = k.bMultiColumn;
    c.SetActiveView(k.pView);  // announces the change the bar follows
    // Folds the three buttons into one number, to be compared with the single ID expected. No
    // button checked gives 0, which fails in every case of the table.
    const int nChecked = (t.m_pDayButton->IsChecked() ? CBPART_DAY : 0) |
                         (t.m_pWeekButton->IsChecked() ? CBPART_WEEK : 0) |
                         (t.m_pMonthButton->IsChecked() ? CBPART_MONTH : 0);
    EXPECT_EQ(nChecked, k.nChecked);
    EXPECT_EQ(t.m_pWorkWeekButton->IsVisible(), k.bWeekKinds);
    EXPECT_EQ(t.m_pFullWeekButton->IsVisible(), k.bWeekKinds);
    EXPECT_EQ(t.m_pMultiColumnButton->IsVisible(), k.bWeekKinds);
    // The checked states of the week buttons are compared only where these are visible; in the day
    // and month views they are not part of what the user sees.
    if (k.bWeekKinds) {
      EXPECT_EQ(t.m_pFullWeekButton->IsChecked(), k.bFullWeek);
      EXPECT_FALSE(t.m_pWorkWeekButton->IsChecked());
      EXPECT_EQ(t.m_pMultiColumnButton->IsChecked(), k.bMultiColumn);
    }
    EXPECT_TRUE(t.m_pTimeLineButton->IsVisible());
    EXPECT_FALSE(t.m_pTimeLineButton->IsChecked());
  }
  t.m_bShowTimeLineButton = FALSE;
  t.m_bShowMultiColumnButton = FALSE;
  // Applies the flags without a change of view, and the timeline button goes at once. The
  // multi-column button is hidden in the month view anyway, so its flag needs the week view below
  // to be proved.
  t.UpdateControlsState();
  EXPECT_FALSE(t.m_pTimeLineButton->IsVisible());
  c.SetActiveView(c.GetWeekView());
  EXPECT_FALSE(t.m_pMultiColumnButton->IsVisible());
  EXPECT_TRUE(t.m_pFullWeekButton->IsVisible());
}

TEST(CaptionBar, InTheTimelineTheButtonsFollowItsScale) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  CountingCalendar& c = f.calendar();
  CXTPCalendarTimeLineView* pTimeline = c.GetTimeLineView();
  ASSERT_NE(pTimeline, nullptr);
  // The scales 2 and 4 both count as a week and bring out the week kinds; 1 checks Day and 3
  // checks Month.
  struct Case {
    int nScale;
    int nChecked;
    BOOL bWeekKinds;
  } cases[] = {{1, CBPART_DAY, FALSE}, {2, CBPART_WEEK, TRUE}, {3, CBPART_MONTH, FALSE}, {4, CBPART_WEEK, TRUE}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nScale);
    // The scale comes before the activation, so that the bar finds it when it hears of the new
    // view.
    pTimeline->SetTimeScaleID(k.nScale);
    c.SetActiveView(pTimeline);
    ASSERT_TRUE(c.m_bTimelineMode);
    const int nChecked = (t.m_pDayButton->IsChecked() ? CBPART_DAY : 0) |
                         (t.m_pWeekButton->IsChecked() ? CBPART_WEEK : 0) |
                         (t.m_pMonthButton->IsChecked() ? CBPART_MONTH : 0);
    EXPECT_EQ(nChecked, k.nChecked);
    EXPECT_TRUE(t.m_pTimeLineButton->IsChecked());
    EXPECT_EQ(t.m_pWorkWeekButton->IsVisible(), k.bWeekKinds);
    // Going back to the day view makes the next activation of the timeline a real change, and
    // shows that the timeline button goes off again.
    c.SetActiveView(c.GetDayView());
    EXPECT_FALSE(t.m_pTimeLineButton->IsChecked());
  }
}

TEST(CaptionBar, ThePartsCarryTheirCaptions) {
  CaptionBarFixture f;
  Theme& t = f.theme();
  struct Case {
    CXTPCalendarCaptionBarThemePart* pPart;
    int nID;
    LPCWSTR pcszText;
  } cases[] = {
      {t.m_pDayButton, CBPART_DAY, L"Day"},
      {t.m_pWeekButton, CBPART_WEEK, L"Week"},
      {t.m_pMonthButton, CBPART_MONTH, L"Month"},
      {t.m_pWorkWeekButton, CBPART_WORKWEEK, L"Work week"},
      {t.m_pFullWeekButton, CBPART_FULLWEEK, L"Full week"},
      {t.m_pTimeLineButton, CBPART_TIMELINE, L"TimeLine mode"},
      {t.m_pMultiColumnButton, CBPART_MULTICOLUMN, L"MultiColumn mode"},
  };
  // The loop looks at the first seven of the eleven children, so a part created before these would
  // shift the indexes and fail here.
  ASSERT_EQ(t.GetChildHandlersCount(), 11);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(t.GetChildHandlerAt(i), cases[i].pPart) << "creation order";
    EXPECT_EQ(cases[i].pPart->GetPartID(), cases[i].nID);
    EXPECT_STREQ(cases[i].pPart->GetText().GetString(), cases[i].pcszText);
  }
  wchar_t cls[32] = {};
  ::GetClassNameW(f.bar().GetSafeHwnd(), cls, 32);
  EXPECT_STREQ(cls, L"XTPCalendarCaptionBar");
}

// --- The date label ---

TEST(CaptionBar, TheDateLabelNamesTheRangeInTheLongDatePicture) {
  CaptionBarFixture f;
  Theme::CDateLabelPart* pLabel = f.theme().m_pDateLabel;
  // What both ends share is written once. One day stands alone, a shared month is left out of the
  // second date, and a shared year appears at the end only. Across two years, both dates are
  // complete.
  struct Case {
    COleDateTime dtFirst, dtLast;
    BOOL bShowDays;
    LPCWSTR pcszText;
  } cases[] = {
      {COleDateTime(2026, 3, 18, 0, 0, 0), COleDateTime(2026, 3, 18, 0, 0, 0), TRUE, L"March 18, 2026"},
      {COleDateTime(2026, 3, 16, 0, 0, 0), COleDateTime(2026, 3, 22, 0, 0, 0), TRUE, L"March 16 - 22, 2026"},
      {COleDateTime(2026, 3, 30, 0, 0, 0), COleDateTime(2026, 4, 5, 0, 0, 0), TRUE, L"March 30 - April 5, 2026"},
      {COleDateTime(2026, 12, 28, 0, 0, 0), COleDateTime(2027, 1, 3, 0, 0, 0), TRUE,
       L"December 28, 2026 - January 3, 2027"},
      // Months compare without their years.
      {COleDateTime(2026, 1, 5, 0, 0, 0), COleDateTime(2027, 1, 7, 0, 0, 0), TRUE, L"January 5, 2026 - 7, 2027"},
      // The month view: months and years only, a month once.
      {COleDateTime(2026, 2, 23, 0, 0, 0), COleDateTime(2026, 4, 5, 0, 0, 0), FALSE, L"February - April, 2026"},
      {COleDateTime(2026, 3, 1, 0, 0, 0), COleDateTime(2026, 3, 31, 0, 0, 0), FALSE, L"March - 2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pcszText);
    EXPECT_STREQ(pLabel->FormatDateRange(c.dtFirst, c.dtLast, c.bShowDays).GetString(), c.pcszText);
  }
  // Drawn, the label takes the active view's days.
  zel::testing::DibTarget dib(525, 70);
  zel::testing::DibDC dc(dib);
  // Until now the range was passed in by hand. Drawing makes the label ask the active view itself,
  // which shows the single day 18 March 2026.
  f.theme().Draw(&dc);
  EXPECT_STREQ(pLabel->GetText().GetString(), L"March 18, 2026");
}

TEST(CaptionBar, TheProgramMayReplaceTheLabelPerViewKind) {
  CaptionBarFixture f;
  CountingCalendar& c = f.calendar();
  Theme::CDateLabelPart* pLabel = f.theme().m_pDateLabel;
  ItemTextListener listener(c.GetConnection());
  const COleDateTime dtFirst(2026, 3, 16, 0, 0, 0), dtLast(2026, 3, 22, 0, 0, 0);
  EXPECT_STREQ(pLabel->FormatDateRange(dtFirst, dtLast, TRUE).GetString(), L"March 16 - 22, 2026");
  EXPECT_TRUE(listener.m_items.empty()) << "no flags, no request";
  // 0x100 belongs to the day view's and the month view's masks.
  c.GetPaintManager()->m_dwAskItemTextFlags = 0x100;
  // The item in the request is the view's whole mask, not the bit that matched: 0x100 is contained
  // in 0x300 and in 0x500, so the day and month views ask with those values. The week view has no
  // part in 0x100 and does not ask.
  struct Case {
    CXTPCalendarView* pView;
    int nItem;
  } cases[] = {{c.GetDayView(), 0x300}, {c.GetWeekView(), 0}, {c.GetMonthView(), 0x500}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pView->GetViewType());
    c.SetActiveView(k.pView);
    // Cleared after the view is active, so that requests sent during the switch do not count.
    listener.m_items.clear();
    listener.m_weeks.clear();
    const CString strText = pLabel->FormatDateRange(dtFirst, dtLast, TRUE);
    if (k.nItem) {
      EXPECT_EQ(listener.m_items, std::vector<int>{k.nItem});
      // Week 12 is the week of the first day, Monday 16 March 2026.
      EXPECT_EQ(listener.m_weeks, std::vector<int>{12});
      EXPECT_STREQ(strText.GetString(), L"program's text");
    } else {
      EXPECT_TRUE(listener.m_items.empty());
      EXPECT_STREQ(strText.GetString(), L"March 16 - 22, 2026");
    }
  }
  // 0x400 is the bit the week view answers to. It is its own mask here, so the item equals the
  // flag.
  c.GetPaintManager()->m_dwAskItemTextFlags = 0x400;
  c.SetActiveView(c.GetWeekView());
  listener.m_items.clear();
  pLabel->FormatDateRange(dtFirst, dtLast, TRUE);
  EXPECT_EQ(listener.m_items, std::vector<int>{0x400});
}

}  // namespace
