// The header part drawn into a picture: the background bitmap state and
// fill per state flags, the places of the left, right and centre texts,
// the flat style's today header, heights, and the settings rules.
#include <gtest/gtest.h>

#include <windows.h>

#include <iterator>
#include <string>
#include <vector>

#include "FormImage.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImageList.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"
#include "zel/testing/TestImages.h"

using theme_testing::CTestTheme;
using Header = CXTPCalendarTheme::CTOHeader;

namespace {

// The six states of the normal (-100) and today (-101) pictures, and of
// the selected picture (-102) the tests give the selected background.
COLORREF NormalState(int n) { return RGB(40 * n, 200, 0); }
// Only one channel varies with the state, from 0 to 200 in steps of 40, and the other two differ
// between the three pictures. One pixel therefore tells both the picture and the state: RGB(0, 80,
// 200) is state 2 of today's.
COLORREF TodayState(int n) { return RGB(0, 40 * n, 200); }
COLORREF SelectedState(int n) { return RGB(200, 0, 40 * n); }
constexpr COLORREF kBase = RGB(250, 250, 240);
constexpr COLORREF kTodayBase = RGB(240, 250, 250);
// The same grey as the 0xFF808080 the target is filled with, so a pixel of this colour was not
// painted by the header.
constexpr COLORREF kPaper = RGB(128, 128, 128);

// A 20 x 60 picture of six solid 10-pixel states.
void BindStates(CXTPCalendarTheme& theme, int nID, COLORREF (*fnState)(int)) {
  // Row y belongs to state y / 10, so rows 30 to 39 hold state 3.
  zel::testing::Dib32 dib(20, 60);
  dib.Fill([&](int, int y) {
    const COLORREF clr = fnState(y / 10);
    return zel::testing::Bgra{GetBValue(clr), GetGValue(clr), GetRValue(clr), 0};
  });
  // The list keeps the image under its id, and the last call gives up only the reference held
  // here. Release takes the bitmap out of dib, whose destructor would otherwise free it. The
  // negative ids are cast to UINT, so they must be looked up with the same wrap-around.
  auto* pImage = new CXTPResourceImage(theme.GetResourceImageList());
  pImage->SetBitmap(dib.Release(), FALSE);
  theme.GetResourceImageList()->SetBitmap(pImage, static_cast<UINT>(nID));
  pImage->InternalRelease();
}

// The header belongs to m_theme and is only borrowed here. m_target has to stay declared before
// m_dc, which is built on it and must be destroyed first.
class HeaderDrawing : public ::testing::Test {
 protected:
  HeaderDrawing() : m_target(200, 60), m_dc(m_target) {
    BindStates(m_theme, -100, NormalState);
    BindStates(m_theme, -101, TodayState);
    BindStates(m_theme, -102, SelectedState);
    m_pHeader = m_theme.GetHeaderPart();
    // By default the selected background shares id -100 with the normal one, and the two could not
    // be told apart in a picture.
    m_pHeader->m_bkSelected.nBitmapID.SetCustomValue(-102);
    m_pHeader->m_clrBaseColor.SetCustomValue(kBase);
    m_pHeader->m_clrTodayBaseColor.SetCustomValue(kTodayBase);
    m_target.Fill(0xFF000000 | 0x808080);
  }
  COLORREF At(int x, int y) const { return m_target.Pixel(x, y); }

  CTestTheme m_theme;
  Header* m_pHeader;
  zel::testing::DibTarget m_target;
  zel::testing::DibDC m_dc;
};

// Header rc (10, 10) - (110, 30); the picture reaches one pixel further
// left than rc.
TEST_F(HeaderDrawing, TheFlagsPickTheBackgroundAndItsState) {
  const CRect rc(10, 10, 110, 30);
  // Without state bits the state is 1, 0x10 gives 0 and 0x20 gives 2; 0x4 adds 3 to each, so 0x24
  // gives 5. 0x1 takes the selected picture and 0x2 today's. Both together use the today-selected
  // background, whose standard id is today's, and 0x8 changes nothing.
  const struct {
    DWORD dwFlags;
    COLORREF clrInside;
  } rows[] = {
      {0, NormalState(1)},        {0x10, NormalState(0)},    {0x20, NormalState(2)},
      {0x4, NormalState(4)},      {0x14, NormalState(3)},    {0x24, NormalState(5)},
      {0x1, SelectedState(1)},    {0x2, TodayState(1)},      {0x3, TodayState(1)},
      {0x6, TodayState(4)},       {0x8, NormalState(1)},
  };
  for (const auto& row : rows) {
    // Each pass starts from grey again, or the pixels beside the header could still show the pass
    // before. The texts are empty so that no letter covers the probed points.
    m_target.Fill(0xFF808080);
    m_pHeader->Draw(&m_dc, rc, row.dwFlags, L"", L"", L"");
    EXPECT_EQ(At(60, 20), row.clrInside) << row.dwFlags;
    EXPECT_EQ(At(9, 20), row.clrInside) << "one pixel left of rc, flags " << row.dwFlags;
    EXPECT_EQ(At(8, 20), kPaper) << row.dwFlags;
    EXPECT_EQ(At(110, 20), kPaper) << row.dwFlags;
  }
}

// The left part takes the state of 0x10 and the right part that of 0x20, that is 0 and 2, or 3 and
// 5 once 0x4 is added. Unlike a header in one state, the split one does not reach the pixel left
// of rc.
TEST_F(HeaderDrawing, BothStateBitsSplitTheHeaderIntoTwoStates) {
  m_pHeader->Draw(&m_dc, CRect(10, 10, 110, 30), 0x30, L"", L"", L"");
  EXPECT_EQ(At(20, 20), NormalState(0));
  EXPECT_EQ(At(100, 20), NormalState(2));
  EXPECT_EQ(At(9, 20), kPaper) << "the split keeps to rc";
  m_target.Fill(0xFF808080);
  m_pHeader->Draw(&m_dc, CRect(10, 10, 110, 30), 0x34, L"", L"", L"");
  EXPECT_EQ(At(20, 20), NormalState(3));
  EXPECT_EQ(At(100, 20), NormalState(5));
}

TEST_F(HeaderDrawing, WithoutAPictureTheStatesColourFillsTheHeader) {
  // No image is bound to -555, so the header falls back to its base colour. Flags 3 below read the
  // today-selected background, which is why that id is replaced as well.
  m_pHeader->m_bkNormal.nBitmapID.SetCustomValue(-555);
  m_pHeader->m_bkTodaySelected.nBitmapID.SetCustomValue(-555);
  m_pHeader->Draw(&m_dc, CRect(10, 10, 110, 30), 0, L"", L"", L"");
  EXPECT_EQ(At(60, 20), kBase);
  EXPECT_EQ(At(9, 20), kPaper);
  m_pHeader->Draw(&m_dc, CRect(10, 10, 110, 30), 3, L"", L"", L"");
  EXPECT_EQ(At(60, 20), kTodayBase);
  // Without this fill the today colour of the drawing before would still be there, and the check
  // that nothing was painted would fail.
  m_target.Fill(0xFF808080);
  m_pHeader->Draw(&m_dc, CRect(10, 10, 110, 30), 0, L"", L"", L"", TRUE);
  EXPECT_EQ(At(60, 20), kPaper) << "no background asked";
}

TEST_F(HeaderDrawing, TheFlatStylesTodayHeaderStartsAtItsOwnLeftEdge) {
  calendar_testing::CalendarFixture fixture;
  // The calendar takes over the theme made here, so the test does not release it. The fixture's
  // own m_theme plays no part; only its drawing target is used.
  auto* pTheme = new CTestTheme();
  pTheme->m_bFlat = TRUE;
  fixture.calendar().SetTheme(pTheme);
  ASSERT_EQ(fixture.calendar().GetPaintThemeVersion(), 4);
  BindStates(*pTheme, -100, NormalState);
  BindStates(*pTheme, -101, TodayState);
  Header* pHeader = pTheme->GetHeaderPart();
  const struct {
    DWORD dwFlags;
    COLORREF clrLeftOfRc;
  } rows[] = {{2, kTodayBase}, {3, kTodayBase}, {0, NormalState(1)}};
  for (const auto& row : rows) {
    m_target.Fill(0xFF808080);
    pHeader->m_clrTodayBaseColor.SetCustomValue(kTodayBase);
    pHeader->Draw(&m_dc, CRect(10, 10, 110, 30), row.dwFlags, L"", L"", L"");
    // Today's header begins at x 10 and leaves x 9 grey, with or without the selected flag. The
    // plain header still covers x 9, so the flat style moves the edge for today only.
    EXPECT_EQ(At(10, 20), row.dwFlags & 2 ? TodayState(1) : NormalState(1)) << row.dwFlags;
    EXPECT_EQ(At(9, 20), row.dwFlags & 2 ? kPaper : NormalState(1)) << row.dwFlags;
  }
}

// Records where the texts go.
class CPlacingHeader : public theme_testing::CTestHeader {
 public:
  // The text is copied into a string, so the record does not depend on the caller's pointer
  // staying valid.
  struct Text {
    std::wstring text;
    CRect rc;
    UINT uFormat;
  };
  // Both overrides record the call and then pass it on. The base call must stay: it reports the
  // drawn width through pnWidth, and Draw places the following texts by it.
  void DrawLeftRightText(CDC* pDC, const CRect& rc, DWORD dwFlags, LPCTSTR pcszText, UINT uFormat,
                         int* pnWidth) override {
    m_texts.push_back({pcszText, rc, uFormat});
    CTestHeader::DrawLeftRightText(pDC, rc, dwFlags, pcszText, uFormat, pnWidth);
  }
  // This call has no format argument, so 0 is recorded for a centre text.
  void DrawCenterText(CDC* pDC, const CRect& rc, DWORD dwFlags, LPCTSTR pcszText, int* pnWidth) override {
    m_texts.push_back({pcszText, rc, 0});
    CTestHeader::DrawCenterText(pDC, rc, dwFlags, pcszText, pnWidth);
  }
  std::vector<Text> m_texts;
};

TEST_F(HeaderDrawing, TheTextsShareTheAreaLeftRightThenCentre) {
  CPlacingHeader header;
  header.SetTheme(&m_theme, &m_theme);
  // The theme has to be set first: without one RefreshMetrics does nothing and the header would
  // have no fonts to draw with.
  header.RefreshMetrics(TRUE);
  const CRect rc(10, 10, 190, 40);
  // The text area is rc less 5 pixels on the left, 1 at the top and 3 on the right and at the
  // bottom.
  const CRect rcText(15, 11, 187, 37);
  // The widths must be measured in the font the header uses for the left and right texts, or the
  // expected rectangles would be off.
  CXTPFontDC font(&m_dc, header.m_TextLeftRight.fcsetNormal.GetFont());
  const int wLeft = m_dc.GetTextExtent(L"Monday").cx;
  const int wRight = m_dc.GetTextExtent(L"16").cx;

  header.Draw(&m_dc, rc, 0, L"Monday", L"Week 12", L"16");
  ASSERT_EQ(header.m_texts.size(), 3u);
  EXPECT_EQ(header.m_texts[0].rc, rcText);
  EXPECT_EQ(header.m_texts[0].uFormat, 0x824u);
  // The records are in drawing order, left, right, centre, not in the order of Draw's arguments.
  // If the left text were 40 wide and the right one 12, the right text would get 55 to 187 and the
  // centre text 56 to 174, one pixel clear of each.
  EXPECT_EQ(header.m_texts[1].rc, CRect(rcText.left + wLeft, 11, 187, 37));
  EXPECT_EQ(header.m_texts[1].uFormat, 0x826u);
  EXPECT_EQ(header.m_texts[2].rc, CRect(rcText.left + 1 + wLeft, 11, 187 - wRight - 1, 37));

  header.m_texts.clear();
  header.Draw(&m_dc, rc, 0, L"", L"", L"16");
  ASSERT_EQ(header.m_texts.size(), 1u) << "empty texts are not drawn";
  EXPECT_EQ(header.m_texts[0].text, L"16");
  EXPECT_EQ(header.m_texts[0].rc.left, rcText.left) << "an empty left text: the right one from the left edge";

  // A left text wider than the area leaves the others an empty area at
  // its right edge.
  header.m_texts.clear();
  // The text area runs from 15 to 37 here, 22 pixels. The start of the later texts is held at 37
  // instead of running past the edge.
  header.Draw(&m_dc, CRect(10, 10, 40, 40), 0, L"Wednesday, 18 March", L"c", L"r");
  ASSERT_EQ(header.m_texts.size(), 3u);
  EXPECT_EQ(header.m_texts[1].rc.left, 37);
  EXPECT_EQ(header.m_texts[2].rc.left, 37);
  EXPECT_EQ(header.m_texts[2].rc.right, 37);
}

TEST_F(HeaderDrawing, TextsTakeTheColourOfTheirSetAndState) {
  // With both pictures gone the texts stand on a plain fill, and the counted colours can only come
  // from letters.
  m_pHeader->m_bkNormal.nBitmapID.SetCustomValue(-555);
  m_pHeader->m_bkToday.nBitmapID.SetCustomValue(-555);
  m_pHeader->m_TextLeftRight.fcsetNormal.m_clrColor.SetCustomValue(RGB(255, 0, 0));
  m_pHeader->m_TextCenter.fcsetNormal.m_clrColor.SetCustomValue(RGB(0, 0, 255));
  m_pHeader->m_TextLeftRight.fcsetToday.m_clrColor.SetCustomValue(RGB(0, 160, 0));
  const CRect rc(0, 0, 200, 30);
  m_pHeader->Draw(&m_dc, rc, 0, L"WWW", L"MMM", L"WWW");
  EXPECT_GT(m_target.CountColor(CRect(0, 0, 60, 30), RGB(255, 0, 0)), 0) << "left text";
  EXPECT_GT(m_target.CountColor(CRect(140, 0, 200, 30), RGB(255, 0, 0)), 0) << "right text";
  EXPECT_GT(m_target.CountColor(CRect(70, 0, 130, 30), RGB(0, 0, 255)), 0) << "centre text";
  // No red in the middle shows that the centre text has its own colour set and that the side texts
  // stay out of its place.
  EXPECT_EQ(m_target.CountColor(CRect(70, 0, 130, 30), RGB(255, 0, 0)), 0);
  m_pHeader->Draw(&m_dc, rc, 2, L"WWW", L"", L"");
  EXPECT_GT(m_target.CountColor(CRect(0, 0, 60, 30), RGB(0, 160, 0)), 0) << "today's set";
}

TEST_F(HeaderDrawing, TheHeightComesFromTheTallestFontThroughTheFormula) {
  EXPECT_EQ(m_pHeader->GetHeightFormula()->m_Multiplier.GetStandardValue(), 13) << "set by the refresh";
  LOGFONT lf = {};
  m_theme.m_fntBaseFont.GetValue()->GetLogFont(&lf);
  lf.lfHeight = -40;
  // Only the centre text's today font is enlarged, while CalcHeight gets no state at all. The
  // height must therefore cover the fonts of every set, not just the one in use.
  m_pHeader->m_TextCenter.fcsetToday.m_fntFont.SetCustomLogFont(&lf);
  int nTallest = 0;
  {
    // The inner scope puts the old font back into the DC before CalcHeight uses it.
    CXTPFontDC font(&m_dc, m_pHeader->m_TextCenter.fcsetToday.GetFont());
    nTallest = m_dc.GetTextExtent(L"Aq").cy;
  }
  // Guards the check that follows: if the large font had not taken effect, another set's font
  // could be the tallest.
  ASSERT_GT(nTallest, 30);
  // The multiplier counts in tenths and the division drops the rest: a font 45 high gives 585 / 10
  // = 58, plus 1 is 59.
  EXPECT_EQ(m_pHeader->CalcHeight(&m_dc, 100), nTallest * 13 / 10 + 1);

  Header plain;  // no formula
  EXPECT_EQ(plain.CalcHeight(&m_dc, 100), 19);
}

TEST_F(HeaderDrawing, TheRefreshGivesTheStandardLook) {
  EXPECT_EQ(m_pHeader->m_bkNormal.nBitmapID.GetStandardValue(), -100);
  // The fixture's custom id -102 sits on top of the standard value and does not change it.
  EXPECT_EQ(m_pHeader->m_bkSelected.nBitmapID.GetStandardValue(), -100);
  EXPECT_EQ(m_pHeader->m_bkToday.nBitmapID.GetStandardValue(), -101);
  EXPECT_EQ(m_pHeader->m_bkTodaySelected.nBitmapID.GetStandardValue(), -101);
  EXPECT_EQ(m_pHeader->m_bkToday.rcBitmapBorder.GetValue(), CRect(2, 2, 2, 2));
  EXPECT_EQ(m_pHeader->m_clrBaseColor.GetStandardColor(), m_theme.m_clrBaseColor.GetColor());
  EXPECT_EQ(m_pHeader->m_TextCenter.fcsetSelected.GetColor(), RGB(0, 0, 0));
  LOGFONT lfBold = {}, lfPlain = {};
  m_pHeader->m_TextLeftRight.fcsetNormal.GetFont()->GetLogFont(&lfBold);
  m_pHeader->m_TextCenter.fcsetNormal.GetFont()->GetLogFont(&lfPlain);
  EXPECT_EQ(lfBold.lfWeight, FW_BOLD);
  EXPECT_NE(lfPlain.lfWeight, FW_BOLD);

  Header fresh;  // constructed: nothing set
  EXPECT_EQ(fresh.m_clrBaseColor.GetStandardColor(), COLORREF(-1));
  EXPECT_TRUE(fresh.m_bkNormal.nBitmapID.IsEmpty());
  EXPECT_TRUE(fresh.m_TextCenter.fcsetToday.m_fntFont.IsEmpty());
  fresh.RefreshMetrics(TRUE);
  EXPECT_TRUE(fresh.m_bkNormal.nBitmapID.IsEmpty()) << "no theme: no refresh";

  Header copy;
  copy.SetTheme(&m_theme, &m_theme);
  // The source's effective values become the copy's standard ones. So the custom -102 arrives
  // rather than the standard -100, and the copy itself counts as uncustomized.
  copy.SetStandardFrom(m_pHeader);
  EXPECT_EQ(copy.m_bkSelected.nBitmapID.GetStandardValue(), -102) << "the effective id";
  EXPECT_EQ(copy.m_clrBaseColor.GetStandardColor(), kBase);
  EXPECT_FALSE(copy.m_clrBaseColor.IsCustomValue());
}

// Header settings: the backgrounds only from schema 23, and a loaded
// standard colour kept only for an uncustomized colour.
TEST_F(HeaderDrawing, TheSettingsRulesForColoursAndOlderSchemas) {
  theme_testing::XmlSettings file;
  file.Store([&](CXTPPropExchange* pPX) {
    m_pHeader->m_bkToday.nBitmapID.SetCustomValue(-7);
    // The two colours are stored in different conditions: this one with a custom and a foreign
    // standard value, the today colour with a standard value only, since its custom value is
    // dropped first.
    m_pHeader->m_clrBaseColor.SetStandardValue(RGB(1, 1, 1));  // custom kBase too
    m_pHeader->m_clrTodayBaseColor.SetDefaultValue();
    m_pHeader->m_clrTodayBaseColor.SetStandardValue(RGB(2, 2, 2));
    m_pHeader->DoPropExchange(pPX);
  });
  // Makes sure the background is in the file, so that its absence after loading as schema 22 comes
  // from the loading rule.
  ASSERT_NE(file.Text().find("bkToday"), std::string::npos);

  for (int nSchema : {22, 23}) {
    CTestTheme theme;
    Header* pHeader = theme.GetHeaderPart();
    ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) {
      // The same file is read twice, and only the schema number set before the exchange differs.
      // At 22 the background is skipped and the refresh's -101 stays; at 23 the stored -7 is read.
      pPX->m_nSchema = nSchema;
      pHeader->DoPropExchange(pPX);
    }));
    EXPECT_EQ(pHeader->m_bkToday.nBitmapID.GetValue(), nSchema >= 23 ? -7 : -101) << nSchema;
    EXPECT_EQ(pHeader->m_clrBaseColor.GetColor(), kBase);
    EXPECT_EQ(pHeader->m_clrBaseColor.GetStandardColor(), theme.m_clrBaseColor.GetColor())
        << "customized: the header's own standard colour stays";
    EXPECT_EQ(pHeader->m_clrTodayBaseColor.GetStandardColor(), RGB(2, 2, 2)) << "loaded";
    EXPECT_FALSE(pHeader->m_clrTodayBaseColor.IsCustomValue());
  }
}

// Days 16 to 18 March 2026 whose selection the test sets.
class CSelectingView : public calendar_testing::DaysView {
 public:
  // Adds two groups to each day by hand, so that group selection can be tested without setting up
  // resources. Each new group is handed over to its day.
  explicit CSelectingView(CXTPCalendarControl* pControl) : DaysView(pControl, 3) {
    for (int d = 0; d < GetViewDayCount(); ++d) {
      auto* pDay = static_cast<CXTPCalendarDayViewDay*>(GetViewDay_(d));
      pDay->AddViewGroup(new CXTPCalendarDayViewGroup(pDay));
      pDay->AddViewGroup(new CXTPCalendarDayViewGroup(pDay));
    }
  }
  // Any of the pointers may be null. The two unnamed arguments are never written, so a caller's
  // variables there keep their values.
  BOOL GetSelection(COleDateTime* pBegin, COleDateTime* pEnd, BOOL*, int* pnGroupIndex,
                    COleDateTimeSpan*) const override {
    if (!m_bSelection) return FALSE;
    if (pBegin) *pBegin = m_dtBegin;
    if (pEnd) *pEnd = m_dtEnd;
    if (pnGroupIndex) *pnGroupIndex = m_nGroup;
    return TRUE;
  }
  BOOL m_bSelection = TRUE;
  COleDateTime m_dtBegin, m_dtEnd;
  int m_nGroup = 0;
};

// The rows test day 17. The times are cut off first: 16 March 9:00 to 17 March 23:00 counts as 16
// to 17, and the end day is left out. A selection within one day would then be empty, so a begin
// and end on the same date select that date.
TEST_F(HeaderDrawing, ADayIsSelectedFromTheSelectionsBeginToBeforeItsEnd) {
  calendar_testing::CalendarFixture fixture;
  auto* pTheme = new CTestTheme();
  fixture.calendar().SetTheme(pTheme);
  Header* pHeader = pTheme->GetHeaderPart();
  auto* pView = new CSelectingView(&fixture.calendar());
  CXTPCalendarViewDay* pDay17 = pView->GetViewDay_(1);  // 17 March
  const struct {
    const char* name;
    COleDateTime dtBegin, dtEnd;
    BOOL bSelected;
  } rows[] = {
      {"16 to 18", COleDateTime(2026, 3, 16, 0, 0, 0), COleDateTime(2026, 3, 18, 0, 0, 0), TRUE},
      {"17 to 18", COleDateTime(2026, 3, 17, 0, 0, 0), COleDateTime(2026, 3, 18, 0, 0, 0), TRUE},
      {"16 to 17: the end is not in", COleDateTime(2026, 3, 16, 0, 0, 0), COleDateTime(2026, 3, 17, 0, 0, 0),
       FALSE},
      {"times of 16 to 17 count by their dates", COleDateTime(2026, 3, 16, 9, 0, 0),
       COleDateTime(2026, 3, 17, 23, 0, 0), FALSE},
      {"one day: begin, day and end the same", COleDateTime(2026, 3, 17, 9, 0, 0),
       COleDateTime(2026, 3, 17, 10, 0, 0), TRUE},
      {"18 to 19", COleDateTime(2026, 3, 18, 0, 0, 0), COleDateTime(2026, 3, 19, 0, 0, 0), FALSE},
  };
  for (const auto& row : rows) {
    pView->m_dtBegin = row.dtBegin;
    pView->m_dtEnd = row.dtEnd;
    EXPECT_EQ(pHeader->IsSelected(pDay17), row.bSelected) << row.name;
  }
  // A group: only the selection's group of a selected day.
  pView->m_dtBegin = COleDateTime(2026, 3, 17, 0, 0, 0);
  pView->m_dtEnd = COleDateTime(2026, 3, 18, 0, 0, 0);
  // The group index alone is not enough: group 1 of 16 March stays unselected because its day lies
  // outside the selection.
  pView->m_nGroup = 1;
  EXPECT_FALSE(pHeader->IsSelected(pDay17->GetViewGroup_(0)));
  EXPECT_TRUE(pHeader->IsSelected(pDay17->GetViewGroup_(1)));
  EXPECT_FALSE(pHeader->IsSelected(pView->GetViewDay_(0)->GetViewGroup_(1)));
  pView->m_bSelection = FALSE;
  EXPECT_FALSE(pHeader->IsSelected(pDay17));
  // IsSelected is overloaded for days and groups, and a bare null would fit both, so the casts
  // choose the overload.
  EXPECT_FALSE(pHeader->IsSelected(static_cast<CXTPCalendarViewDay*>(nullptr)));
  EXPECT_FALSE(pHeader->IsSelected(static_cast<CXTPCalendarViewGroup*>(nullptr)));

  // Today is the fixed clock's 18 March.
  EXPECT_TRUE(pHeader->IsToday(pView->GetViewDay_(2)));
  EXPECT_FALSE(pHeader->IsToday(pDay17));
  EXPECT_FALSE(pHeader->IsToday(nullptr));
  Header loose;  // no theme, no window
  EXPECT_FALSE(loose.IsToday(pDay17));
  // The view was made with new and is not owned by the calendar, so it is released here, while the
  // fixture it was built on still exists.
  pView->InternalRelease();
}

// The test theme's header in each state, for the eye.
TEST_F(HeaderDrawing, WritesThePictureOfEveryState) {
  const DWORD arFlags[] = {0, 1, 2, 3, 4, 0x10, 0x20, 0x30};
  const int nRow = 24;
  zel::testing::DibTarget sheet(240, nRow * static_cast<int>(std::size(arFlags)));
  zel::testing::DibDC dc(sheet);
  sheet.Fill(0xFFFFFFFF);
  for (size_t i = 0; i < std::size(arFlags); ++i) {
    // Each header gets a row of 24 pixels with 2 left free above and below: the second one covers
    // 26 to 46.
    const CRect rc(4, static_cast<int>(i) * nRow + 2, 236, static_cast<int>(i + 1) * nRow - 2);
    wchar_t szFlags[16];
    swprintf(szFlags, 16, L"0x%02X", static_cast<unsigned>(arFlags[i]));
    // The flags go in as the centre text, so every row of the picture names its own state.
    m_pHeader->Draw(&dc, rc, arFlags[i], L"Wednesday", szFlags, L"18");
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"calendar-theme-headers");
  // Only the saving is checked; the look of the headers is left to whoever opens the picture.
  EXPECT_TRUE(zel::host::SaveDibPng(sheet.bitmap(), path.c_str()));
}

}  // namespace
