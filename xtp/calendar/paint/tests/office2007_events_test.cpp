// The Office 2007 event part in a calendar window with the theme
// installed: its standard values and their exchange, an event's colours
// from its category or label, its background, its least height, the busy
// brushes with the tentative hatch and the busy bar.
#include <gtest/gtest.h>

#include <windows.h>

#include "Office2007EventsTesting.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/common/XTPDrawHelpers.h"

using namespace office2007_testing;

namespace {

// Checks the event part at two levels: the one owned by the theme, which holds the general values,
// and the fixture's m_pPart, which draws the boxes. Colour tests put an event into the calendar,
// take its box and read the result through ColorsOf, while painting tests draw into a Picture and
// compare single pixels. An event's category or label overrides the background and the unselected
// border of the normal and selected sets. Adding an event rebuilds the boxes, so a box pointer has
// to be fetched again after a later event is added. Changes to the shared theme style or to the
// device caps hook are undone inside the test that makes them.
struct Colors {
  COLORREF clrBorder = 0, clrBorderNotSel = 0;
  CXTPPaintManagerColorGradient grclr;
  // Where the colours came from: 0 the part's own sets, 1 a category, 2 a label. It stays -1 when
  // GetEventColors does not report a source.
  int nSource = -1;
};

// The default nSelected of -1 lets the box's own selection state decide; 0 and 1 force the
// unselected and the selected colours whatever the box says. One pixel is enough for the picture,
// since nothing is painted.
Colors ColorsOf(EventPart* pPart, CXTPCalendarViewEvent* pViewEvent, int nSelected = -1) {
  Colors c;
  Picture pic(1, 1);
  pPart->GetEventColors(&pic.dc, pViewEvent, c.clrBorder, c.clrBorderNotSel, c.grclr, nSelected,
                        &c.nSource);
  return c;
}

TEST_F(Office2007Events, RefreshGivesBlackTextOnWhiteInTheThemeFonts) {
  EventPart* pPart = m_pTheme->GetEventPartX();
  ASSERT_NE(pPart, nullptr);
  LOGFONT lfSubject = {}, lfBold = {}, lfLocation = {}, lfBase = {};
  ASSERT_TRUE(pPart->m_fcsetSelected.fcsetSubject.GetFont()->GetLogFont(&lfSubject));
  ASSERT_TRUE(m_pTheme->m_fntBaseFontBold.GetValue()->GetLogFont(&lfBold));
  ASSERT_TRUE(pPart->m_fcsetNormal.fcsetLocation.GetFont()->GetLogFont(&lfLocation));
  ASSERT_TRUE(m_pTheme->m_fntBaseFont.GetValue()->GetLogFont(&lfBase));
  EXPECT_EQ(lfSubject.lfWeight, lfBold.lfWeight);
  EXPECT_EQ(CString(lfSubject.lfFaceName), CString(lfBold.lfFaceName));
  EXPECT_EQ(lfLocation.lfWeight, lfBase.lfWeight);
  EXPECT_EQ(pPart->m_fcsetNormal.fcsetBody.GetColor(), kBlack);
  EXPECT_EQ(pPart->m_fcsetNormal.fcsetStartEnd.GetColor(), COLORREF(-1)) << "not set here";

  // The selected background and the gripper border follow effective
  // values of the refresh before them.
  pPart->m_fcsetNormal.grclrBackground.clrDark_.SetCustomValue(RGB(1, 2, 3));
  pPart->m_fcsetSelected.clrBorder.SetCustomValue(RGB(4, 5, 6));
  // A refresh works out the standard values again and leaves custom ones in place. The selected
  // background takes its standard from the normal set's effective colours, so its dark end becomes
  // 1, 2, 3 while the light end, not customised, stays white. The gripper border follows the
  // selected border in the same way.
  pPart->RefreshMetrics(TRUE);
  EXPECT_EQ(pPart->m_fcsetSelected.grclrBackground.clrDark_.GetStandardColor(), RGB(1, 2, 3));
  EXPECT_EQ(pPart->m_fcsetSelected.grclrBackground.clrLight_.GetStandardColor(), kWhite);
  EXPECT_EQ(pPart->m_clrGripperBorder.GetStandardColor(), RGB(4, 5, 6));
  EXPECT_EQ(pPart->m_clrGripperBackground.GetColor(), kWhite);
  EXPECT_EQ(pPart->m_fcsetNormal.grclrBackground.clrDark_.GetColor(), RGB(1, 2, 3))
      << "custom values outlive a refresh";
}

TEST_F(Office2007Events, AViewPartTakesTheThemePartsEffectiveValuesAsItsStandard) {
  EventPart* pTheirs = m_pTheme->GetEventPartX();
  pTheirs->m_fcsetNormal.fcsetSubject.m_clrColor.SetCustomValue(RGB(200, 0, 0));
  pTheirs->m_fcsetSelected.clrBorder.SetCustomValue(RGB(0, 0, 200));
  // Set to something other than the 0.5 the view part holds, so that a copied factor would show in
  // the check below.
  pTheirs->m_fcsetNormal.grclrBackground.fGradientFactor_ = 0.25f;
  pTheirs->m_clrGripperBackground.SetCustomValue(RGB(9, 9, 9));
  m_pPart->m_fcsetNormal.fcsetLocation.m_clrColor.SetCustomValue(RGB(0, 100, 0));
  // The other part's effective colours, custom ones included, arrive here as standard values. A
  // custom value of the receiving part still wins over them, as the location colour shows.
  m_pPart->SetStandardFrom(pTheirs);
  EXPECT_EQ(m_pPart->m_fcsetNormal.fcsetSubject.m_clrColor.GetStandardColor(), RGB(200, 0, 0));
  EXPECT_EQ(m_pPart->m_fcsetSelected.clrBorder.GetStandardColor(), RGB(0, 0, 200));
  EXPECT_EQ(m_pPart->m_clrGripperBackground.GetStandardColor(), RGB(9, 9, 9));
  EXPECT_FLOAT_EQ(m_pPart->m_fcsetNormal.grclrBackground.fGradientFactor_, 0.5f)
      << "the factor is not copied";
  EXPECT_EQ(m_pPart->m_fcsetNormal.fcsetLocation.GetColor(), RGB(0, 100, 0)) << "its own custom";
}

TEST_F(Office2007Events, SettingsGoUnderEventAndComeBack) {
  EventPart* pPart = m_pTheme->GetEventPartX();
  pPart->m_fcsetSelected.clrBorder.SetCustomValue(RGB(10, 20, 30));
  pPart->m_fcsetNormal.grclrBackground.clrLight_.SetCustomValue(RGB(40, 50, 60));
  pPart->m_fcsetNormal.fcsetStartEnd.m_clrColor.SetCustomValue(RGB(70, 80, 90));
  pPart->m_clrGripperBorder.SetCustomValue(RGB(1, 1, 1));
  theme_testing::XmlSettings settings;
  // The theme, not the part, is the entry point for the exchange, so the test also covers the
  // part's place below the theme in the stored tree.
  settings.Store([&](CXTPPropExchange* pPX) { m_pTheme->DoPropExchange(pPX, TRUE); });
  const std::string text = settings.Text();
  // Keys without a closing bracket match whatever follows the name in the element.
  for (const char* key : {"<Event>", "<Normal>", "<Selected>", "<BorderColor", "<Background",
                          "<StartEnd", "<GripperBorderColor", "<GripperBackgroundColor"})
    EXPECT_NE(text.find(key), std::string::npos) << key;

  // A new theme has none of the custom colours, so those found after loading can only come from
  // the settings.
  auto* pOther = new TestTheme();
  ASSERT_TRUE(settings.Load([&](CXTPPropExchange* pPX) { pOther->DoPropExchange(pPX, TRUE); }));
  EventPart* pLoaded = pOther->GetEventPartX();
  EXPECT_EQ(pLoaded->m_fcsetSelected.clrBorder.GetColor(), RGB(10, 20, 30));
  EXPECT_EQ(pLoaded->m_fcsetNormal.grclrBackground.clrLight_.GetColor(), RGB(40, 50, 60));
  EXPECT_EQ(pLoaded->m_fcsetNormal.fcsetStartEnd.GetColor(), RGB(70, 80, 90));
  EXPECT_EQ(pLoaded->m_clrGripperBorder.GetColor(), RGB(1, 1, 1));
  EXPECT_EQ(pLoaded->m_fcsetNormal.clrBorder.GetColor(), kBlack) << "standard values stay";
  // The theme is reference counted: this gives up the reference that came with new.
  pOther->InternalRelease();
}

TEST_F(Office2007Events, ASnapshotRestoresTheSetsAndGripperColours) {
  EventPart* pPart = m_pTheme->GetEventPartX();
  pPart->SaveState();
  pPart->m_fcsetNormal.clrBorder.SetCustomValue(RGB(1, 2, 3));
  pPart->m_fcsetSelected.fcsetBody.m_clrColor.SetCustomValue(RGB(4, 5, 6));
  pPart->m_clrGripperBackground.SetCustomValue(RGB(7, 8, 9));
  // Restoring drops the custom values set since SaveState, so the effective colours fall back to
  // the black and white standards.
  pPart->RestoreState(TRUE);
  EXPECT_EQ(pPart->m_fcsetNormal.clrBorder.GetColor(), kBlack);
  EXPECT_EQ(pPart->m_fcsetSelected.fcsetBody.GetColor(), kBlack);
  EXPECT_EQ(pPart->m_clrGripperBackground.GetColor(), kWhite);
}

TEST_F(Office2007Events, ColoursComeFromTheFirstCategoryThenTheLabel) {
  const COLORREF kRed = RGB(255, 0, 0);
  CXTPCalendarEventCategory* pCategory = data()->GetCategories()->Find(2);
  ASSERT_NE(pCategory, nullptr);
  pCategory->SetBorderColor(RGB(1, 2, 3));
  // The arguments are the light colour, the dark colour and the gradient factor, in that order.
  // The odd factor of 0.25 lets the loop below tell that the category's gradient was copied whole.
  pCategory->GetBackgroundColor().SetStandardValue(RGB(10, 20, 30), RGB(40, 50, 60), 0.25f);
  const COLORREF kSelBorder = RGB(0, 0, 200);
  // A selected border unlike the category's, the label's and the standard black, so the selected
  // cases show clearly which border won.
  m_pPart->m_fcsetSelected.clrBorder.SetCustomValue(kSelBorder);

  // The label's gradient and border, the category's.
  const COLORREF kLabelLight = RGB(255, 120, 120), kLabelDark = RGB(235, 0, 0);
  const COLORREF kLabelBorder = RGB(167, 0, 0);
  const COLORREF kCatLight = RGB(10, 20, 30), kCatDark = RGB(40, 50, 60), kCatBorder = RGB(1, 2, 3);
  struct Case {
    const char* what;
    int nLabel;                  // 0: none
    UINT nCategory, nCategory2;  // ids, 0: none
    int nBusyStatus;
    // Passed straight to GetEventColors, so the box itself is never selected in this test.
    int nSelected;
    int nSource;
    // clrBorderNotSel is the border the event has when not selected, and selection does not change
    // it. For the selected label clrBorder is 0, 0, 200 while clrBorderNotSel stays 167, 0, 0.
    COLORREF clrBorder, clrBorderNotSel, clrLight, clrDark;
  } cases[] = {
      {"no label", 0, 0, 0, 2, 0, 0, kBlack, kBlack, kWhite, kWhite},
      {"label red", 1, 0, 0, 2, 0, 2, kLabelBorder, kLabelBorder, kLabelLight, kLabelDark},
      {"category", 0, 2, 0, 2, 0, 1, kCatBorder, kCatBorder, kCatLight, kCatDark},
      {"category before label", 1, 2, 3, 2, 0, 1, kCatBorder, kCatBorder, kCatLight, kCatDark},
      {"unknown category: no label either", 1, 99, 0, 2, 0, 0, kBlack, kBlack, kWhite, kWhite},
      {"selected label: the selected border", 1, 0, 0, 2, 1, 2, kSelBorder, kLabelBorder,
       kLabelLight, kLabelDark},
      {"selected category", 0, 2, 0, 2, 1, 1, kSelBorder, kCatBorder, kCatLight, kCatDark},
      {"out of office changes nothing", 0, 0, 0, 3, 0, 0, kBlack, kBlack, kWhite, kWhite},
      {"out of office with a label", 1, 0, 0, 3, 0, 2, kLabelBorder, kLabelBorder, kLabelLight,
       kLabelDark},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CXTPCalendarEventPtr ptrEvent = NewEvent(CString(L"e") + CString(std::to_wstring(++n).c_str()));
    // Label id 0 stands for no label.
    ptrEvent->SetLabelID(c.nLabel ? Label(kRed) : 0);
    // The order of adding matters: with 2 and then 3 the colours are those of 2. An id that the
    // calendar does not know, such as 99, still keeps the label from being used, so the event ends
    // up with the plain set's colours.
    for (UINT id : {c.nCategory, c.nCategory2})
      if (id) ptrEvent->GetCategories()->Add(id);
    ptrEvent->SetBusyStatus(c.nBusyStatus);
    CXTPCalendarViewEvent* pBox = Box(ptrEvent);
    ASSERT_NE(pBox, nullptr);
    const Colors got = ColorsOf(m_pPart, pBox, c.nSelected);
    EXPECT_EQ(got.nSource, c.nSource);
    EXPECT_EQ(got.clrBorder, c.clrBorder);
    EXPECT_EQ(got.clrBorderNotSel, c.clrBorderNotSel);
    EXPECT_EQ(got.grclr.clrLight_.GetColor(), c.clrLight);
    EXPECT_EQ(got.grclr.clrDark_.GetColor(), c.clrDark);
    if (c.nSource == 1) {
      EXPECT_FLOAT_EQ(got.grclr.fGradientFactor_, 0.25f);
    }
    // Each case starts without the events of the cases before it.
    data()->DeleteEvent(ptrEvent.GetInterfacePtr());
  }
}

int g_nDepth = 32;
// Answers for GetDeviceCaps and changes the colour depth only; every other index gets the device's
// real value. The calling convention has to match the Windows function it replaces.
int WINAPI DepthCaps(HDC hDC, int nIndex) {
  return nIndex == BITSPIXEL ? g_nDepth : ::GetDeviceCaps(hDC, nIndex);
}

// On a display of 256 colours or fewer a gradient dithers: a labelled or
// categorised event is filled flat, its borders unchanged.
TEST_F(Office2007Events, AnEightBitDisplayGivesFlatLabelAndCategoryColours) {
  CXTPCalendarEventCategory* pCategory = data()->GetCategories()->Find(2);
  ASSERT_NE(pCategory, nullptr);
  pCategory->SetBorderColor(RGB(1, 2, 3));
  pCategory->GetBackgroundColor().SetStandardValue(RGB(10, 20, 30), RGB(40, 50, 60), 0.25f);
  const COLORREF kRed = RGB(255, 0, 0), kLabelBorder = RGB(167, 0, 0);
  CXTPCalendarEventPtr ptrLabelled = NewEvent(L"labelled", 9, 10);
  ptrLabelled->SetLabelID(Label(kRed));
  CXTPCalendarEventPtr ptrCategorised = NewEvent(L"categorised", 11, 12);
  ptrCategorised->SetLabelID(Label(kRed));
  ptrCategorised->GetCategories()->Add(2);
  // The box returned here is dropped, because adding the second event makes it stale. Both boxes
  // are looked up by subject once the two events are in.
  Box(ptrLabelled);
  Box(ptrCategorised);
  // Each new event rebuilds the boxes.
  CXTPCalendarViewEvent* pLabelled = x.Box(L"labelled");
  CXTPCalendarViewEvent* pCategorised = x.Box(L"categorised");
  ASSERT_TRUE(pLabelled && pCategorised);
  // At 8 bits or fewer both ends of the gradient become one colour: the label's own pure red, or
  // the category's dark end of 40, 50, 60. At 16 bits the two ends differ again. The categorised
  // event carries the red label too, so its rows also show that the category still comes first.
  struct Case {
    int nDepth;
    CXTPCalendarViewEvent* pBox;
    int nSource;
    COLORREF clrBorder, clrLight, clrDark;
  } cases[] = {
      {8, pLabelled, 2, kLabelBorder, kRed, kRed},
      {4, pLabelled, 2, kLabelBorder, kRed, kRed},
      {16, pLabelled, 2, kLabelBorder, RGB(255, 120, 120), RGB(235, 0, 0)},
      {8, pCategorised, 1, RGB(1, 2, 3), RGB(40, 50, 60), RGB(40, 50, 60)},
      {16, pCategorised, 1, RGB(1, 2, 3), RGB(10, 20, 30), RGB(40, 50, 60)},
  };
  // The hook is static and would reach every later test, so it is taken out again below. No ASSERT
  // stands between the two calls, because a failing one would leave the test with the hook still
  // set.
  CXTPColorManager::SetGetDeviceCapsFunction(DepthCaps);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nDepth << " bits, source " << c.nSource);
    g_nDepth = c.nDepth;
    const Colors got = ColorsOf(m_pPart, c.pBox, 0);
    EXPECT_EQ(got.nSource, c.nSource);
    EXPECT_EQ(got.clrBorder, c.clrBorder);
    EXPECT_EQ(got.grclr.clrLight_.GetColor(), c.clrLight);
    EXPECT_EQ(got.grclr.clrDark_.GetColor(), c.clrDark);
  }
  // The painted box at 8 bits: one colour from top to bottom.
  g_nDepth = 8;
  const CRect rcEvent = pLabelled->GetEventRect();
  Picture pic(400, 300);
  // The depth had to be set back to 8 first, since the last case above left it at 16.
  m_pPart->FillEventBackground(&pic.dc, pLabelled, rcEvent);
  CXTPColorManager::SetGetDeviceCapsFunction(nullptr);
  EXPECT_EQ(pic.dib.Pixel(rcEvent.left + 2, rcEvent.top), kRed);
  EXPECT_EQ(pic.dib.Pixel(rcEvent.left + 2, rcEvent.bottom - 2), kRed);
}

TEST_F(Office2007Events, CustomSetColoursChangeTheUncolouredEventsOnly) {
  CXTPCalendarViewEvent* pPlain = Box(L"plain", 9, 10);
  CXTPCalendarEventPtr ptrLabelled = NewEvent(L"labelled", 11, 12);
  ptrLabelled->SetLabelID(Label(RGB(255, 0, 0)));
  CXTPCalendarViewEvent* pLabelled = Box(ptrLabelled);
  // The first pointer went stale when the labelled event was added.
  pPlain = x.Box(L"plain");
  ASSERT_TRUE(pPlain && pLabelled);
  m_pPart->m_fcsetNormal.grclrBackground.SetCustomValue(RGB(50, 60, 70), RGB(80, 90, 100));
  m_pPart->m_fcsetNormal.clrBorder.SetCustomValue(RGB(5, 5, 5));
  EXPECT_EQ(ColorsOf(m_pPart, pPlain, 0).grclr.clrDark_.GetColor(), RGB(80, 90, 100));
  EXPECT_EQ(ColorsOf(m_pPart, pPlain, 0).clrBorder, RGB(5, 5, 5));
  // The label supplies both the gradient and the border, so the custom values of the normal set do
  // not reach this event.
  EXPECT_EQ(ColorsOf(m_pPart, pLabelled, 0).grclr.clrDark_.GetColor(), RGB(235, 0, 0));
  EXPECT_EQ(ColorsOf(m_pPart, pLabelled, 0).clrBorder, RGB(167, 0, 0));

  // The view event's own state when none is given.
  pLabelled->SetSelected(TRUE);
  EXPECT_EQ(ColorsOf(m_pPart, pLabelled).clrBorder, kBlack) << "the selected set's border";
  // Without an event the colours are the normal set's, and nSource keeps the -1 it was initialised
  // with.
  Colors none = ColorsOf(m_pPart, nullptr);
  EXPECT_EQ(none.nSource, -1) << "no event: the source is not told";
  EXPECT_EQ(none.clrBorder, RGB(5, 5, 5));
}

TEST_F(Office2007Events, TheBackgroundIsTheEventsGradientClippedOrFlatWhenPrinting) {
  CXTPCalendarEventPtr ptrEvent = NewEvent(L"lunch", 9, 11);
  ptrEvent->SetLabelID(Label(RGB(255, 0, 0)));
  CXTPCalendarViewEvent* pBox = Box(ptrEvent);
  ASSERT_NE(pBox, nullptr);
  const CRect rcEvent = pBox->GetEventRect();
  ASSERT_GT(rcEvent.Height(), 20);
  Picture pic(400, 300);
  // Half the event's height, so the test can tell a gradient that is cut off from one squeezed
  // into the clip rectangle.
  const CRect rcClip(rcEvent.left, rcEvent.top, rcEvent.right, rcEvent.top + rcEvent.Height() / 2);
  m_pPart->FillEventBackground(&pic.dc, pBox, rcClip);
  EXPECT_EQ(pic.dib.Pixel(rcEvent.left + 2, rcEvent.top), RGB(255, 120, 120)) << "light at the top";
  EXPECT_EQ(pic.dib.Pixel(rcEvent.left + 2, rcEvent.bottom - 2), kWhite) << "clipped";
  // The colour halfway down is the gradient's there, not its end.
  const COLORREF clrMid = pic.dib.Pixel(rcEvent.left + 2, rcClip.bottom - 1);
  // Green runs from 120 at the top of the event to 0 at its bottom, so halfway down it lies near
  // 60. A gradient fitted to the clip rectangle would already be close to 0 here.
  EXPECT_GT(GetGValue(clrMid), 0);
  EXPECT_LT(GetGValue(clrMid), 120);

  Picture printed(400, 300);
  // The flag is set by hand so that the part sees a printing context without a printer.
  printed.dc.m_bPrinting = TRUE;
  const CRect rc(10, 10, 30, 30);
  m_pPart->FillEventBackground(&printed.dc, pBox, rc);
  // Printing fills the given rectangle with the even mix of both ends, about 245, 60, 60, and does
  // not look at the event's own rectangle for it.
  EXPECT_TRUE(printed.dib.IsUniform(
      rc, CXTPDrawHelpers::BlendColors(RGB(255, 120, 120), RGB(235, 0, 0), 0.5)));
  EXPECT_EQ(printed.dib.Pixel(31, 20), kWhite);
}

TEST_F(Office2007Events, TheLeastHeightIsTheTallestFontThroughTheFormula) {
  EXPECT_EQ(m_pTheme->GetEventPartX()->CalcMinEventHeight(nullptr), 19) << "no formula";
  // A formula of the day view's events, 14 / 10 + 1, on a 13-pixel font.
  class FormulaPart : public EventPart {
   public:
    // Child 1 is the slot that GetHeightFormula reads below; the two must agree on the index.
    CXTPCalendarThemePart* CreateChild1() override {
      return new CXTPCalendarTheme::CTOFormula_MulDivC();
    }
    // Null as long as the part has no children, which the caller treats as having no formula.
    CXTPCalendarTheme::CTOFormula_MulDivC* GetHeightFormula() override {
      return GetChildCount() ? dynamic_cast<CXTPCalendarTheme::CTOFormula_MulDivC*>(GetChildAt(1))
                             : nullptr;
    }
  };
  auto* pPart = new FormulaPart();
  // The formula is one of the part's children and must exist before it can be given values, so the
  // theme is set first.
  pPart->SetTheme(m_pTheme, m_pTheme);
  pPart->GetHeightFormula()->SetStandardValue(14, 10, 1);
  LOGFONT lf = {};
  lstrcpyW(lf.lfFaceName, L"Tahoma");
  for (auto* pSet : {&pPart->m_fcsetNormal, &pPart->m_fcsetSelected})
    for (auto* pText :
         {&pSet->fcsetSubject, &pSet->fcsetLocation, &pSet->fcsetStartEnd, &pSet->fcsetBody}) {
      // All eight fonts start at 8 pixels, so only the two changed afterwards can decide the
      // result. With 8 pixels alone the formula would give 11 + 1 = 12.
      lf.lfHeight = -8;
      pText->m_fntFont.SetStandardLogFont(&lf);
    }
  lf.lfHeight = -13;
  pPart->m_fcsetSelected.fcsetStartEnd.m_fntFont.SetStandardLogFont(&lf);
  lf.lfHeight = -40;
  pPart->m_fcsetNormal.fcsetBody.m_fntFont.SetStandardLogFont(&lf);
  // 13 * 14 / 10 is 18 in whole numbers, and the constant makes it 19. Counting the 40-pixel body
  // font would give 56 + 1 = 57.
  EXPECT_EQ(pPart->CalcMinEventHeight(nullptr), 13 * 14 / 10 + 1)
      << "the selected start-and-end font counts, the body font does not";
  pPart->InternalRelease();
}

// Returns -1 for a missing brush or a failed query and -2 for a brush that is not solid. RGB
// leaves the top byte at 0, so neither can be mistaken for a real colour.
COLORREF SolidColor(CBrush* pBrush) {
  LOGBRUSH lb = {};
  if (!pBrush || !::GetObjectW(pBrush->GetSafeHandle(), sizeof(lb), &lb)) return COLORREF(-1);
  return lb.lbStyle == BS_SOLID ? lb.lbColor : COLORREF(-2);
}

TEST_F(Office2007Events, BusyHasNoBrushAndTentativeTheHatch) {
  EXPECT_EQ(SolidColor(m_pPart->GetBusyStatusBrush(0)), kWhite);
  EXPECT_EQ(m_pPart->GetBusyStatusBrush(2), nullptr);
  EXPECT_EQ(SolidColor(m_pPart->GetBusyStatusBrush(3)), RGB(132, 0, 132));
  // The status brush must be the very object that GetTentativePatternBrush returns, not an equal
  // copy.
  CBrush* pHatch = m_pPart->GetBusyStatusBrush(1);
  ASSERT_EQ(pHatch, m_pPart->GetTentativePatternBrush());
  LOGBRUSH lb = {};
  ASSERT_TRUE(::GetObjectW(pHatch->GetSafeHandle(), sizeof(lb), &lb));
  EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_PATTERN));

  // A custom busy brush survives the refresh that drops the standard one.
  CBrush green;
  green.CreateSolidBrush(RGB(0, 255, 0));
  m_pPart->SetBusyStatusBrush(2, &green, FALSE);
  m_pPart->RefreshMetrics(TRUE);
  // RefreshMetrics(TRUE) empties the slot as a whole, so the green brush set just before is gone
  // and busy is back to having none.
  EXPECT_EQ(m_pPart->GetBusyStatusBrush(2), nullptr) << "the whole value goes";
}

// The hatch's rows from the top, highest bit leftmost: 1 paints the DC's
// background colour, 0 its text colour.
constexpr BYTE kHatchRows[8] = {0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E, 0x7C};

// The pattern repeats every 8 pixels from the picture's origin, not from the event's corner. At x
// = 19, y = 17 it reads row 1 and shifts by 7 - 3 = 4, which takes the fourth bit from the left.
bool HatchBackground(int x, int y) { return (kHatchRows[y % 8] >> (7 - x % 8)) & 1; }

TEST_F(Office2007Events, TheBusyBarShowsEachStatusBeforeTheEventsOwnBackground) {
  const COLORREF kPurple = RGB(132, 0, 132), kBorder = RGB(167, 0, 0);
  struct Case {
    int nBusyStatus;
    BOOL bDrawn;
    COLORREF clrBar;  // -1: the hatch
  } cases[] = {{0, TRUE, kWhite}, {1, TRUE, COLORREF(-1)}, {2, FALSE, 0}, {3, TRUE, kPurple}};
  // Left and top are multiples of 8, so the hatch begins with its first row and column at the
  // corner of the event.
  const CRect rcEvent(16, 16, 80, 56);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nBusyStatus);
    CXTPCalendarEventPtr ptrEvent = NewEvent(L"status");
    ptrEvent->SetLabelID(Label(RGB(255, 0, 0)));
    ptrEvent->SetBusyStatus(c.nBusyStatus);
    CXTPCalendarViewEvent* pBox = Box(ptrEvent);
    ASSERT_NE(pBox, nullptr);
    Picture pic(100, 80);
    // Starts at -1 so that the 0 expected for a busy event has to be written by the call.
    int nWidth = -1;
    EXPECT_EQ(m_pPart->DrawBusyStatusBar(&pic.dc, pBox, m_pTheme, rcEvent, &nWidth), c.bDrawn);
    EXPECT_EQ(nWidth, c.bDrawn ? 6 : 0);
    data()->DeleteEvent(ptrEvent.GetInterfacePtr());
    if (!c.bDrawn) {
      EXPECT_TRUE(pic.dib.IsUniform(RECT{0, 0, 100, 80}, kWhite)) << "nothing drawn";
      continue;
    }
    // The brush from the border's inside to 5 pixels in, then a line in
    // the border colour and the event's own background.
    for (int y = rcEvent.top + 4; y < rcEvent.bottom - 4; ++y) {
      // With the event's left edge at 16, the brush covers columns 17 to 20 and the dividing line
      // is column 21.
      for (int x = rcEvent.left + 1; x < rcEvent.left + 5; ++x) {
        const COLORREF clrWanted = c.clrBar != COLORREF(-1) ? c.clrBar
                                   : HatchBackground(x, y)  ? kWhite
                                                            : kBorder;
        ASSERT_EQ(pic.dib.Pixel(x, y), clrWanted) << x << "," << y;
      }
      ASSERT_EQ(pic.dib.Pixel(rcEvent.left + 5, y), kBorder) << y;
      ASSERT_NE(pic.dib.Pixel(rcEvent.left + 7, y), c.clrBar) << y;
    }
    // Column 29 lies beyond the 12 pixels the bar may paint, so the picture is still white there
    // although the event reaches to 80.
    EXPECT_EQ(pic.dib.Pixel(rcEvent.left + 13, rcEvent.top + 20), kWhite) << "12 pixels at most";
    EXPECT_EQ(pic.dib.Pixel(rcEvent.left + 7, rcEvent.top), kBorder) << "the top border";
  }
}

TEST_F(Office2007Events, TheBusyBarIsSquareInTheFlatStyleAndNeverWiderThanTheEvent) {
  CXTPCalendarEventPtr ptrEvent = NewEvent(L"oof");
  ptrEvent->SetBusyStatus(3);
  CXTPCalendarViewEvent* pBox = Box(ptrEvent);
  ASSERT_NE(pBox, nullptr);
  const CRect rcEvent(10, 10, 60, 40);
  for (BOOL bFlat : {FALSE, TRUE}) {
    SCOPED_TRACE(bFlat);
    m_pTheme->SetFlatStyle(bFlat);
    Picture pic(80, 50);
    int nWidth = 0;
    ASSERT_TRUE(m_pPart->DrawBusyStatusBar(&pic.dc, pBox, m_pTheme, rcEvent, &nWidth));
    // The event has no label, so its border is the standard black. It covers the corner pixel only
    // when the shape is square; rounded corners leave the white ground.
    EXPECT_EQ(pic.dib.Pixel(10, 10), bFlat ? kBlack : kWhite) << "the corner";
    EXPECT_EQ(pic.dib.Pixel(12, 25), RGB(132, 0, 132));
  }
  // The theme is shared with what follows, so the rounded style comes back before the narrow event
  // is drawn.
  m_pTheme->SetFlatStyle(FALSE);
  Picture narrow(80, 50);
  int nWidth = 0;
  // This event is only 8 pixels wide, less than the 12 the bar's drawing may take. The reported
  // width is still 6, but nothing may be painted from column 19 on.
  ASSERT_TRUE(
      m_pPart->DrawBusyStatusBar(&narrow.dc, pBox, m_pTheme, CRect(10, 10, 18, 40), &nWidth));
  EXPECT_EQ(nWidth, 6);
  EXPECT_TRUE(narrow.dib.IsUniform(RECT{19, 0, 80, 50}, kWhite)) << "the bar ends with the event";
}

}  // namespace
