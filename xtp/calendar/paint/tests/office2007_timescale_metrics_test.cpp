// The Office 2007 day view time scale's metrics: its colours from the
// shared style's INI or their defaults, the current-time gradient, the
// height formula child and the row height of whole-hour scales.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/tests/TabColorTesting.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007TimeScale.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/views/XTPCalendarDayViewTimeScale.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;
using TimeScale = CXTPCalendarThemeOffice2007::CTODayViewTimeScale;

namespace {

// Owns a calendar, a theme and one time-scale part wired together by Part(). The part is not
// installed in the theme, so tests call it directly.
class Office2007TimeScale : public ::testing::Test {
 protected:
  // The order matters: the part goes before the theme it points to, and the theme lets go of the
  // calendar before its own release. This body runs before the members are destroyed, so the
  // calendar still exists. The shared set is emptied last for the next test.
  ~Office2007TimeScale() override {
    if (m_pPart) m_pPart->InternalRelease();
    if (m_pTheme) {
      m_pTheme->SetCalendarControl(nullptr);
      m_pTheme->InternalRelease();
    }
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
  }
  // A part on a theme of the shared style pcszIni (none: no INI).
  TimeScale* Part(LPCWSTR pcszIni) {
    // The INI has to be in place before the theme and the part are built, since RefreshMetrics at
    // the end takes its colours from the shared style. The fixture keeps ownership of the returned
    // part; release both objects before calling this again.
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr),
                                           pcszIni ? pcszIni : L"NO_SUCH_INI");
    m_pTheme = new CXTPCalendarThemeOffice2007();
    m_pTheme->SetCalendarControl(&f.calendar());
    m_pPart = new TimeScale();
    m_pPart->SetTheme(m_pTheme, m_pTheme);
    m_pPart->RefreshMetrics(TRUE);
    return m_pPart;
  }
  // Collects the five text colours so that a test can compare them in one step with a vector of
  // five equal values.
  static std::vector<COLORREF> TextColors(TimeScale* p) {
    return {p->m_fcsetCaption.GetColor(), p->m_fcsetAMPM.GetColor(), p->m_fcsetSmall.GetColor(),
            p->m_fcsetBigBase.GetColor(), p->m_fcsetBigHourFont.GetColor()};
  }

  // Declared before the calendar, so the locale is set when the calendar is built and is restored
  // after the calendar is gone.
  LocaleScope locale{1033};
  CalendarFixture f{CSize(600, 400)};
  CXTPCalendarThemeOffice2007* m_pTheme = nullptr;
  TimeScale* m_pPart = nullptr;
};

// Each colour falls back on its own. Text takes the style's text colour, then the style's line
// colour, then the default line colour. The last case shows it: CALSCALETEXT_INI sets line and
// text, yet the background stays at its default.
TEST_F(Office2007TimeScale, ColoursComeFromTheStyleWithTheirDefaults) {
  const COLORREF kNowDark = RGB(247, 202, 95), kNowLine = RGB(187, 85, 3);
  struct Case {
    const char* what;
    LPCWSTR pcszIni;
    COLORREF clrBack, clrLine, clrText;
  } cases[] = {
      {"no style: the defaults", nullptr, RGB(227, 239, 255), RGB(101, 147, 207),
       RGB(101, 147, 207)},
      {"no text colour: the style's line colour", L"CALSCALE_INI", RGB(200, 210, 220),
       RGB(10, 20, 30), RGB(10, 20, 30)},
      {"the style's text colour", L"CALSCALETEXT_INI", RGB(227, 239, 255), RGB(10, 20, 30),
       RGB(40, 50, 60)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TimeScale* p = Part(c.pcszIni);
    EXPECT_EQ(p->m_clrBackground.GetColor(), c.clrBack);
    EXPECT_EQ(p->m_clrLine.GetColor(), c.clrLine);
    EXPECT_EQ(TextColors(p), std::vector<COLORREF>(5, c.clrText)) << "all texts in one colour";
    // The gradient's light end is the scale's own background, so the marker blends into it, while
    // the dark end is the same colour in every case.
    EXPECT_EQ(p->m_grclrNowLineBk.clrLight_.GetColor(), c.clrBack);
    EXPECT_EQ(p->m_grclrNowLineBk.clrDark_.GetColor(), kNowDark);
    EXPECT_FLOAT_EQ(p->m_grclrNowLineBk.fGradientFactor_, 0.5f);
    EXPECT_EQ(p->m_clrNowLine.GetColor(), kNowLine);
    // Part() overwrites both pointers, so this round's objects are released here, part first, and
    // cleared to keep the destructor from releasing them again.
    m_pPart->InternalRelease();
    m_pPart = nullptr;
    m_pTheme->SetCalendarControl(nullptr);
    m_pTheme->InternalRelease();
    m_pTheme = nullptr;
  }
}

// The base scale's current-time colours follow the visual style the colour
// manager detected, whatever its switch for themed colours says.
TEST_F(Office2007TimeScale, TheBaseScalesNowColoursFollowTheDetectedVisualStyle) {
  // Read from the system at run time, because the expected colours without a visual style depend
  // on the user's colour scheme.
  const COLORREF kFace = ::GetSysColor(COLOR_3DFACE);
  struct Case {
    int nWindowsTheme;
    BOOL bDisableLuna;
    COLORREF clrDark, clrLine;
  } cases[] = {
      {0, FALSE, kFace, ::GetSysColor(COLOR_HIGHLIGHT)},
      {1, FALSE, RGB(250, 203, 91), RGB(187, 85, 3)},
      {5, FALSE, RGB(250, 203, 91), RGB(187, 85, 3)},
      {1, TRUE, RGB(250, 203, 91), RGB(187, 85, 3)},
  };
  CXTPColorManager* pManager = XTPColorManager();
  // The colour manager is shared by the process, so its switch is saved here and put back after
  // the loop.
  const BOOL bDisableLuna = pManager->m_bDisableLunaColors;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nWindowsTheme);
    CXTPTestWindowsTheme windows(c.nWindowsTheme);
    pManager->m_bDisableLunaColors = c.bDisableLuna;
    // Makes sure that the simulated visual style took effect; otherwise the colours below would be
    // checked against the wrong case.
    ASSERT_EQ(pManager->GetCurrentTheme(), c.nWindowsTheme);
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    m_pTheme = new CXTPCalendarThemeOffice2007();
    m_pTheme->SetCalendarControl(&f.calendar());
    // Uses the base class part, not the Office 2007 one. For style 0 both ends of its gradient are
    // the 3D face colour, so the marker has no visible shading; the other styles get a fixed
    // orange end. The part is local and is released before the theme.
    auto* pPart = new CXTPCalendarTheme::CTODayViewTimeScale();
    pPart->SetTheme(m_pTheme, m_pTheme);
    pPart->RefreshMetrics(TRUE);
    EXPECT_EQ(pPart->m_grclrNowLineBk.clrLight_.GetColor(), kFace);
    EXPECT_EQ(pPart->m_grclrNowLineBk.clrDark_.GetColor(), c.clrDark);
    EXPECT_FLOAT_EQ(pPart->m_grclrNowLineBk.fGradientFactor_, 0.5f);
    EXPECT_EQ(pPart->m_clrNowLine.GetColor(), c.clrLine);
    pPart->InternalRelease();
    m_pTheme->SetCalendarControl(nullptr);
    m_pTheme->InternalRelease();
    m_pTheme = nullptr;
  }
  pManager->m_bDisableLunaColors = bDisableLuna;
}

// RefreshMetrics copies the colour of the big base text to the hour font and the background to the
// gradient's light end. A custom value on the source is therefore not seen in the copy until the
// next refresh.
TEST_F(Office2007TimeScale, CustomValuesReachTheHourFontAndTheNowGradient) {
  TimeScale* p = Part(nullptr);
  p->m_fcsetBigBase.m_clrColor.SetCustomValue(RGB(1, 2, 3));
  p->m_clrBackground.SetCustomValue(RGB(4, 5, 6));
  EXPECT_NE(p->m_fcsetBigHourFont.GetColor(), RGB(1, 2, 3)) << "not before the refresh";
  p->RefreshMetrics(TRUE);
  EXPECT_EQ(p->m_fcsetBigHourFont.GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(p->m_grclrNowLineBk.clrLight_.GetColor(), RGB(4, 5, 6));
  EXPECT_EQ(p->m_fcsetSmall.GetColor(), RGB(101, 147, 207)) << "the others keep the default";
}

TEST_F(Office2007TimeScale, TheHeightFormulaIsAChildAndTheHourNumbersFillTheRow) {
  TimeScale* p = Part(nullptr);
  CXTPCalendarTheme::CTOFormula_MulDivC* pFormula = p->GetHeightFormulaX();
  ASSERT_NE(pFormula, nullptr);
  EXPECT_EQ(p->GetChildAt(0), static_cast<CXTPCalendarThemePart*>(pFormula));
  EXPECT_EQ(p->GetHeightFormula(), pFormula);
  EXPECT_EQ(pFormula->GetInstanceName(), CString(L"HeightFormula"));
  // Integer arithmetic, multiplying first: 13 * 18 / 13 + 5 = 23.
  EXPECT_EQ(pFormula->Calculate(13), 13 * 18 / 13 + 5);
  EXPECT_EQ(p->m_hourFontFormula.Calculate(20), 19) << "one pixel less than the row";

  // The setter takes over the new formula, attaches it to the theme and gives it the name of the
  // one it replaces.
  auto* pOwn = new CXTPCalendarTheme::CTOFormula_MulDivC();
  p->SetHeightFormula(pOwn);
  EXPECT_EQ(p->GetChildAt(0), static_cast<CXTPCalendarThemePart*>(pOwn));
  EXPECT_EQ(pOwn->GetTheme(), m_pTheme) << "attached by the setter";
  EXPECT_EQ(pOwn->GetInstanceName(), CString(L"HeightFormula"));
  p->SetHeightFormula(nullptr);
  // Setting null empties slot 0 but keeps it, so the indices of the other children do not shift.
  EXPECT_EQ(p->GetChildCount(), 10);
  EXPECT_EQ(p->GetHeightFormulaX(), nullptr);
}

TEST_F(Office2007TimeScale, WholeHourRowsAreOnePixelLower) {
  TimeScale* p = Part(nullptr);
  LOGFONT lf = {};
  lstrcpyW(lf.lfFaceName, L"Tahoma");
  lf.lfHeight = -13;
  // All three text sets get the same font, so the row height follows from one known text height
  // whichever set the part measures.
  for (auto* pSet : {&p->m_fcsetSmall, &p->m_fcsetBigBase, &p->m_fcsetAMPM})
    pSet->m_fntFont.SetCustomLogFont(&lf);
  CClientDC dc(&f.calendar());
  int nText = 0;
  {
    // The inner block ends the font selection before CalcHeight is called with the same device
    // context.
    CXTPFontDC fnt(&dc, p->m_fcsetSmall.GetFont());
    nText = dc.GetTextExtent(CString(L"01")).cy;
  }
  // Repeats the height formula for the measured text. A text 13 pixels high gives 23, so a
  // whole-hour row is 22.
  const int nRow = nText * 18 / 13 + 5;
  CXTPCalendarDayViewTimeScale* pTS = f.calendar().GetDayView()->GetTimeScale(1);
  ASSERT_NE(pTS, nullptr);
  pTS->m_TimeFormat.bLocked = TRUE;
  pTS->m_TimeFormat.b12HFormat = FALSE;
  // The boundary is 60 minutes: scales of an hour or longer lose a pixel, finer ones keep the full
  // height.
  struct Case {
    int nInterval, nHeight;
  } cases[] = {{30, nRow}, {15, nRow}, {60, nRow - 1}, {120, nRow - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nInterval);
    f.calendar().GetCalendarOptions()->nDayView_ScaleInterval = c.nInterval;
    EXPECT_EQ(p->CalcHeight(&dc, pTS), c.nHeight);
  }
  // A scale with no view has no interval to look up. It is treated as finer than an hour and so
  // gets the full row height.
  CXTPCalendarDayViewTimeScale alone(nullptr);
  alone.m_TimeFormat.bLocked = TRUE;
  alone.m_TimeFormat.b12HFormat = FALSE;
  EXPECT_EQ(p->CalcHeight(&dc, &alone), nRow) << "no day view: a one-minute scale";
  // A missing device context or scale gives height 0 instead of a failure.
  EXPECT_EQ(p->CalcHeight(nullptr, pTS), 0);
  EXPECT_EQ(p->CalcHeight(&dc, nullptr), 0);
}

}  // namespace
