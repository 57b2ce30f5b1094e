// The Office 2007 day view's part tree: the names and indexes of its
// parts, the setters that replace them, its settings' round trip, the
// previous and next buttons' area and the day view header that only
// carries settings.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayHeader.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewGroup.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewHeader.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007PrevNextEventButtons.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007TimeScale.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/DibTarget.h"

namespace {

using DayViewHeader = CXTPCalendarThemeOffice2007::CTODayViewHeader;
using DayView = CXTPCalendarThemeOffice2007::CTODayView;
using TimeScale = CXTPCalendarThemeOffice2007::CTODayViewTimeScale;

// The theme is made without a calendar and the fixture owns its one reference. A test that
// installs the theme in a calendar must add a reference first, because the calendar gives one up
// when the theme is taken off again.
class Office2007DayViewTree : public ::testing::Test {
 protected:
  Office2007DayViewTree() {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    m_pTheme = new CXTPCalendarThemeOffice2007();
  }
  ~Office2007DayViewTree() override { m_pTheme->InternalRelease(); }
  CXTPCalendarThemeOffice2007* m_pTheme;
};

TEST_F(Office2007DayViewTree, TheDayViewHeaderStartsFromTheThemesHeaderAndDrawsNothing) {
  auto* pHeader = new DayViewHeader();
  // The theme is passed both as the theme and as the parent part.
  pHeader->SetTheme(m_pTheme, m_pTheme);
  CXTPCalendarThemeOffice2007::CTOHeader* pThemeHeader = m_pTheme->GetHeaderPartX();
  // These custom values of the theme's header are what the day view header should take as its
  // standard values on a refresh.
  pThemeHeader->m_TextCenter.fcsetToday.m_clrColor.SetCustomValue(RGB(1, 2, 3));
  pThemeHeader->m_clrTodayBaseColor.SetCustomValue(RGB(4, 5, 6));
  pThemeHeader->GetHeightFormula()->m_Constant.SetCustomValue(7);
  // This one is set on the day view header itself and must outlast the refresh.
  pHeader->m_TextLeftRight.fcsetNormal.m_clrColor.SetCustomValue(RGB(8, 9, 10));
  pHeader->RefreshMetrics(TRUE);
  // The colour is custom in the theme's header but arrives here as a standard colour, so a custom
  // colour on the day view header can still override it.
  EXPECT_EQ(pHeader->m_TextCenter.fcsetToday.m_clrColor.GetStandardColor(), RGB(1, 2, 3));
  EXPECT_EQ(pHeader->m_clrTodayBaseColor.GetColor(), RGB(4, 5, 6));
  ASSERT_NE(pHeader->GetHeightFormula(), nullptr) << "the Office 2007 header's child";
  EXPECT_EQ(pHeader->GetHeightFormula()->m_Constant.GetValue(), 7);
  EXPECT_EQ(pHeader->m_TextLeftRight.fcsetNormal.GetColor(), RGB(8, 9, 10)) << "its own custom";

  zel::testing::DibTarget dib(80, 30);
  dib.Fill(0xFFFFFFFF);
  CDC* pDC = CDC::FromHandle(dib.dc());
  // All three texts are filled in, so a plain white result shows that the part draws nothing, not
  // that it had nothing to draw.
  pHeader->Draw(pDC, CRect(0, 0, 80, 30), 0, L"left", L"centre", L"right");
  EXPECT_TRUE(dib.IsUniform(RECT{0, 0, 80, 30}, RGB(255, 255, 255)));

  // Another theme: nothing is refreshed.
  auto* pLoose = new DayViewHeader();
  // This header was never given a theme, so it has no header to start from and its colour still
  // reads as COLORREF(-1).
  pLoose->RefreshMetrics(TRUE);
  EXPECT_EQ(pLoose->m_clrTodayBaseColor.GetColor(), COLORREF(-1));
  pLoose->InternalRelease();
  pHeader->InternalRelease();
}

// Gives null when the day part is missing, so that the caller can test for it; pDayView itself
// must not be null.
CXTPCalendarThemeOffice2007::CTODayViewDayGroup* GroupOf(DayView* pDayView) {
  return pDayView->GetDayPartX() ? pDayView->GetDayPartX()->GetGroupPartX() : nullptr;
}

// A missing parent and an empty slot both give "-", so a gap in the tree shows up as a name that
// can be compared.
CString NameAt(CXTPCalendarThemePart* pPart, int nIndex) {
  CXTPCalendarThemePart* pChild = pPart ? pPart->GetChildAt(nIndex) : nullptr;
  return pChild ? pChild->GetInstanceName() : CString(L"-");
}

TEST_F(Office2007DayViewTree, TheDayViewSubtreeHasItsNamesAndIndexes) {
  DayView* pDayView = m_pTheme->GetDayViewPartX();
  ASSERT_NE(pDayView, nullptr);
  // The index is part of what is tested. The casts bring both sides to one pointer type, so the
  // comparison is about the same object.
  EXPECT_EQ(m_pTheme->GetChildAt(3), static_cast<CXTPCalendarThemePart*>(pDayView));
  EXPECT_EQ(m_pTheme->GetDayViewPart(), static_cast<CXTPCalendarTheme::CTODayView*>(pDayView));
  // Each row lists ten names by child index. A missing parent becomes null in the table and fails
  // the assertion in the loop instead of crashing while the table is built.
  struct Case {
    CXTPCalendarThemePart* pParent;
    std::vector<CString> names;  // per index; "-" none
  } cases[] = {
      {m_pTheme,
       {L"ColorsSet", L"Header", L"Event", L"DayView", L"MonthView", L"WeekView", L"CellDynBackground",
        L"PrevNextEventButtons", L"-", L"-"}},
      {pDayView, {L"Header", L"Event", L"TimeScale", L"Day", L"-", L"-", L"-", L"-", L"-", L"-"}},
      {pDayView->GetEventPartX(),
       {L"EventIconsToDraw", L"HeightFormula", L"-", L"-", L"-", L"-", L"-", L"-", L"-", L"-"}},
      {GroupOf(pDayView) ? GroupOf(pDayView)->GetMultiDayEventPartX() : nullptr,
       {L"EventIconsToDraw", L"HeightFormula", L"-", L"-", L"-", L"-", L"-", L"-", L"-", L"-"}},
      {GroupOf(pDayView) ? GroupOf(pDayView)->GetSingleDayEventPartX() : nullptr,
       {L"EventIconsToDraw", L"HeightFormula", L"-", L"-", L"-", L"-", L"-", L"-", L"-", L"-"}},
      {pDayView->GetDayPartX(),
       {L"Header", L"Group", L"-", L"-", L"-", L"-", L"-", L"-", L"-", L"-"}},
      {pDayView->GetDayPartX() ? pDayView->GetDayPartX()->GetGroupPartX() : nullptr,
       {L"Header", L"AllDayEvents", L"Cell", L"MultiDayEvent", L"SingleDayEvent", L"-", L"-", L"-",
        L"-", L"-"}},
      {pDayView->GetDayPartX() ? pDayView->GetDayPartX()->GetHeaderPartX() : nullptr,
       {L"HeightFormula", L"-", L"-", L"-", L"-", L"-", L"-", L"-", L"-", L"-"}},
      {pDayView->GetTimeScalePartX(),
       {L"HeightFormula", L"-", L"-", L"-", L"-", L"-", L"-", L"-", L"-", L"-"}},
      {pDayView->GetHeaderPartX(),
       {L"HeightFormula", L"-", L"-", L"-", L"-", L"-", L"-", L"-", L"-", L"-"}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.pParent, nullptr);
    SCOPED_TRACE(CStringA(c.pParent->GetInstanceName()).GetString());
    // The count is ten for every part listed, even one with a single child. It counts slots and
    // not children, so code that walks the children must expect null from GetChildAt().
    ASSERT_EQ(c.pParent->GetChildCount(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(NameAt(c.pParent, i), c.names[i]) << i;
  }
  EXPECT_EQ(pDayView->GetInstanceName(), CString(L"DayView"));
  // The getters ending in X give the Office 2007 type and the others the base theme's type; both
  // must lead to the same object.
  EXPECT_EQ(pDayView->GetHeaderPart(),
            static_cast<CXTPCalendarTheme::CTOHeader*>(pDayView->GetHeaderPartX()));
  EXPECT_EQ(pDayView->GetTimeScalePart(),
            static_cast<CXTPCalendarTheme::CTODayViewTimeScale*>(pDayView->GetTimeScalePartX()));
  EXPECT_EQ(pDayView->GetEventPart(),
            static_cast<CXTPCalendarTheme::CTOEvent*>(pDayView->GetEventPartX()));
  // The day view has an event part of its own, whose parent is the day view and not the theme.
  EXPECT_EQ(pDayView->GetEventPartX()->GetParentPart(),
            static_cast<CXTPCalendarThemePart*>(pDayView));
  EXPECT_EQ(pDayView->GetDayPart(),
            static_cast<CXTPCalendarTheme::CTODayViewDay*>(pDayView->GetDayPartX()));
  EXPECT_TRUE(pDayView->IsTimeScaleSupported());
  EXPECT_EQ(pDayView->GetTimeScalePartX()->GetParentPart(),
            static_cast<CXTPCalendarThemePart*>(pDayView));
}

TEST_F(Office2007DayViewTree, SettersNameAttachAndReplaceTheirChild) {
  DayView* pDayView = m_pTheme->GetDayViewPartX();
  // Setting null empties the slot but does not shift the others: the count stays at ten and the
  // header, event and day parts keep their indexes.
  pDayView->SetTimeScalePart(nullptr);
  EXPECT_EQ(pDayView->GetChildCount(), 10);
  EXPECT_EQ(pDayView->GetChildAt(2), nullptr);
  EXPECT_EQ(pDayView->GetTimeScalePartX(), nullptr);
  EXPECT_EQ(pDayView->GetTimeScalePart(), nullptr);

  // A part without a theme is attached below the day view.
  auto* pScale = new TimeScale();
  // The setter does the whole attachment: it gives the new part its theme, its parent and the
  // slot's name. The test does not release the part, since the day view now owns that reference.
  pDayView->SetTimeScalePart(pScale);
  EXPECT_EQ(pDayView->GetChildAt(2), static_cast<CXTPCalendarThemePart*>(pScale));
  EXPECT_EQ(pScale->GetTheme(), m_pTheme);
  EXPECT_EQ(pScale->GetParentPart(), static_cast<CXTPCalendarThemePart*>(pDayView));
  EXPECT_EQ(pScale->GetInstanceName(), CString(L"TimeScale"));
  // The test never made this formula; it came into being when the part was attached.
  ASSERT_NE(pScale->GetHeightFormulaX(), nullptr) << "its own subtree built";

  // One that has a theme keeps it and its parent; only name and place change.
  auto* pHeader = new DayViewHeader();
  // Giving the header a theme beforehand is what makes the setter leave its theme and parent
  // alone.
  pHeader->SetTheme(m_pTheme, m_pTheme);
  pHeader->SetInstanceName(L"Elsewhere");
  pDayView->SetHeaderPart(pHeader);
  // The header sits in the day view's slot while its parent is still the theme, so going up from a
  // child does not always lead to the part that holds it.
  EXPECT_EQ(pHeader->GetParentPart(), static_cast<CXTPCalendarThemePart*>(m_pTheme));
  // The name is replaced in any case, because the settings sections are found by it.
  EXPECT_EQ(pHeader->GetInstanceName(), CString(L"Header"));
  EXPECT_EQ(pDayView->GetHeaderPartX(), pHeader);

  // The day view's event part the same way.
  auto* pEvent = new CXTPCalendarThemeOffice2007::CTODayViewEvent();
  pDayView->SetEventPart(pEvent);
  EXPECT_EQ(pDayView->GetChildAt(1), static_cast<CXTPCalendarThemePart*>(pEvent));
  EXPECT_EQ(pDayView->GetEventPart(), static_cast<CXTPCalendarTheme::CTOEvent*>(pEvent));
  EXPECT_EQ(pEvent->GetInstanceName(), CString(L"Event"));
  EXPECT_EQ(pEvent->GetParentPart(), static_cast<CXTPCalendarThemePart*>(pDayView));
  ASSERT_NE(pEvent->GetHeightFormulaX(), nullptr) << "its own subtree built";
  // The slot can be emptied again after a replacement, with the same result as for the time scale.
  pDayView->SetEventPart(nullptr);
  EXPECT_EQ(pDayView->GetChildAt(1), nullptr);
  EXPECT_EQ(pDayView->GetEventPart(), nullptr);
  EXPECT_EQ(pDayView->GetChildCount(), 10);

  // This takes the whole day view subtree off the theme, so pDayView is not used from here on.
  m_pTheme->SetDayViewPart(nullptr);
  EXPECT_EQ(m_pTheme->GetChildAt(3), nullptr);
  EXPECT_EQ(m_pTheme->GetDayViewPart(), nullptr);
  // This is the theme's own event part at index 2, not the day view's at index 1 that was removed
  // above.
  m_pTheme->SetEventPart(nullptr);
  EXPECT_EQ(m_pTheme->GetChildAt(2), nullptr);
  EXPECT_EQ(m_pTheme->GetEventPart(), nullptr);
}

TEST_F(Office2007DayViewTree, TheDayViewSubtreesSettingsComeBack) {
  DayView* pDayView = m_pTheme->GetDayViewPartX();
  // The values lie at different depths, in the time scale, in its formula and in the header, so
  // the round trip has to pass through the children as well.
  pDayView->GetTimeScalePartX()->m_clrBackground.SetCustomValue(RGB(1, 2, 3));
  pDayView->GetTimeScalePartX()->GetHeightFormulaX()->m_Constant.SetCustomValue(9);
  pDayView->GetHeaderPartX()->m_TextCenter.fcsetNormal.m_clrColor.SetCustomValue(RGB(4, 5, 6));
  theme_testing::XmlSettings settings;
  settings.Store([&](CXTPPropExchange* pPX) { m_pTheme->DoPropExchange(pPX, TRUE); });

  // A fresh theme has none of the custom values, so what is found in it was read from the
  // settings.
  auto* pOther = new CXTPCalendarThemeOffice2007();
  ASSERT_TRUE(settings.Load([&](CXTPPropExchange* pPX) { pOther->DoPropExchange(pPX, TRUE); }));
  DayView* pLoaded = pOther->GetDayViewPartX();
  EXPECT_EQ(pLoaded->GetTimeScalePartX()->m_clrBackground.GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(pLoaded->GetTimeScalePartX()->GetHeightFormulaX()->m_Constant.GetValue(), 9);
  EXPECT_EQ(pLoaded->GetHeaderPartX()->m_TextCenter.fcsetNormal.GetColor(), RGB(4, 5, 6));
  // The gradient is worked out from the background during a refresh, so it is read only after this
  // call.
  pOther->Refresh();
  EXPECT_EQ(pLoaded->GetTimeScalePartX()->m_grclrNowLineBk.clrLight_.GetColor(), RGB(1, 2, 3))
      << "the loaded custom background starts the current-time gradient";
  pOther->InternalRelease();

  // The sections on the way down are the instance names.
  ASSERT_TRUE(settings.Load([&](CXTPPropExchange* pPX) {
    // The time scale's section is opened by name and its colour read without a theme, which ties
    // the test to the layout of the file.
    CXTPPropExchange* pSection = theme_testing::OpenSection(
        pPX, {L"XTPCalendarTheme", L"DayView", L"TimeScale", L"DayViewTimeScale"});
    CXTPPaintManagerColor clr;
    CXTPCalendarViewPart::PX_Color(pSection, L"BackgroundColor", clr);
    EXPECT_EQ(clr.GetColor(), RGB(1, 2, 3));
    // The opened section is a counted reference that the caller has to release.
    pSection->InternalRelease();
  }));
}

TEST_F(Office2007DayViewTree, TheButtonsCoverTheDayColumnsOrTheWholeView) {
  calendar_testing::LocaleScope locale{1033};
  calendar_testing::InteractionFixture x{3, CSize(400, 300)};
  // The calendar will give up one reference and the fixture's destructor another, so there must be
  // two.
  m_pTheme->InternalAddRef();
  x.calendar().SetTheme(m_pTheme);
  DayView* pDayView = m_pTheme->GetDayViewPartX();
  const CRect rc(0, 0, 400, 300);
  // The days have no usable rectangles until the view has been laid out.
  x.Refresh();
  const int nLeft = x.view->GetViewDay(0)->GetDayRect().left;
  ASSERT_GT(nLeft, 0) << "the time scale before the days";
  // Only the left edge moves, to where the first day begins; the top, right and bottom are those
  // of the rectangle passed in.
  EXPECT_EQ(pDayView->GetPrevNextButtonsArea(rc), CRect(nLeft, 0, 400, 300));
  // Without an active view there are no day columns to measure, so the area falls back to the full
  // rectangle.
  x.calendar().SetActiveView(nullptr);
  EXPECT_EQ(pDayView->GetPrevNextButtonsArea(rc), rc) << "no active view";
  x.calendar().SetTheme(nullptr);
}

// The theme's previous and next event buttons (its child 7), recording.
class RecordingButtons : public CTOPrevNextEventButtons {
 public:
  // The call is counted and then passed on to the base class, so the buttons still get their
  // metrics.
  void RefreshMetrics(BOOL bRefreshChildren) override {
    ++m_nRefreshes;
    CTOPrevNextEventButtons::RefreshMetrics(bRefreshChildren);
  }
  // The base class is not called, so nothing is painted over the view and the pixel read here is
  // what the view itself had drawn by this moment.
  void Draw(CCmdTarget* pObject, CDC* pDC) override {
    m_bNullObject = pObject == nullptr;
    // The day view is finished below: its scale is drawn already.
    m_clrUnder = pDC ? pDC->GetPixel(m_ptProbe) : CLR_INVALID;
    ++m_nDraws;
  }
  int m_nRefreshes = 0, m_nDraws = 0;
  BOOL m_bNullObject = FALSE;
  // The test must set this before drawing, to a point that the view is known to paint.
  CPoint m_ptProbe;
  COLORREF m_clrUnder = CLR_INVALID;
};

TEST_F(Office2007DayViewTree, TheButtonsAreRefreshedWithTheDayViewAndDrawnOverTheView) {
  calendar_testing::LocaleScope locale{1033};
  calendar_testing::InteractionFixture x{2, CSize(400, 300)};
  m_pTheme->InternalAddRef();
  x.calendar().SetTheme(m_pTheme);
  auto* pButtons = new RecordingButtons();
  // The theme takes over the reference; the part stays usable through pButtons until the slot is
  // set to null.
  m_pTheme->SetPrevNextEventButtonsPart(pButtons);
  DayView* pDayView = m_pTheme->GetDayViewPartX();
  x.Refresh();
  // Installing the part and refreshing the view may already have been counted, so the counter
  // starts again at zero.
  pButtons->m_nRefreshes = 0;
  pDayView->RefreshMetrics(TRUE);
  EXPECT_EQ(pButtons->m_nRefreshes, 1) << "the day view refreshes them";
  pButtons->m_nRefreshes = 0;
  m_pTheme->RefreshMetrics(TRUE);
  // A refresh of the whole theme reaches the buttons twice, so their RefreshMetrics() must give
  // the same result when it is repeated.
  EXPECT_EQ(pButtons->m_nRefreshes, 2) << "by the day view and as the theme's child";

  // The probe goes to the centre of a time scale, and the check for an empty rectangle makes sure
  // that there is such a place.
  const CRect rcScale = x.view->GetTimeScale(1)->GetRect();
  ASSERT_FALSE(rcScale.IsRectEmpty());
  pButtons->m_ptProbe = rcScale.CenterPoint();
  zel::testing::DibTarget dib(400, 300);
  // The picture starts black, so any other colour at the probe proves that the scale was painted
  // before the buttons were asked to draw.
  dib.Fill(0xFF000000);
  pDayView->Draw(CDC::FromHandle(dib.dc()));
  EXPECT_EQ(pButtons->m_nDraws, 1);
  // The day view passes no object, so the buttons' Draw() has to manage with null.
  EXPECT_TRUE(pButtons->m_bNullObject);
  EXPECT_NE(pButtons->m_clrUnder, RGB(0, 0, 0)) << "drawn after the view";

  // Takes the recording part out of the theme; pButtons must not be used after this.
  m_pTheme->SetPrevNextEventButtonsPart(nullptr);
  x.calendar().SetTheme(nullptr);
}

}  // namespace
