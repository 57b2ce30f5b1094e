// The Office 2007 all-day area of a group column in a calendar window with
// the theme installed: the dynamic colours of the group's long events,
// its border for today and in the flat style, its hatch, and the
// application's own colours kept across the day's drawing.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007AllDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewGroup.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;

namespace {

using AllDayPart = CXTPCalendarThemeOffice2007::CTODayViewDayGroupAllDayEvents;

// The same numbers go into SetBusyStatus and are expected back in m_nBusyStatus. A group without
// long events is expected to report -1 there, so free (0) and "no event" stay apart.
enum { kFree = 0, kTentative = 1, kBusy = 2, kOutOfOffice = 3 };
constexpr COLORREF kCategory = RGB(40, 120, 200);
// GetCustomColor is expected to give this value while a colour has no custom value, so the table
// of cases can state "not custom" as just another colour.
constexpr COLORREF kUnset = COLORREF(-1);
// 100 by 30 pixels with a margin on all four sides inside the 200 by 60 picture. The right and
// bottom edges are exclusive: the last row of the area is 39.
const CRect kArea(10, 10, 110, 40);

COleDateTime March(int nDay, int nHour = 0) { return COleDateTime(2026, 3, nDay, nHour, 0, 0); }

// A group part that draws only the all-day area, and a day part over it,
// as the day column parts hold them.
class AreaGroupPart : public CXTPCalendarThemeOffice2007::CTODayViewDayGroup {
 public:
  CRect GetExpandButtonRect(const XTP_CALENDAR_THEME_GROUPEX_LAYOUT&, DWORD) override {
    return CRect(0, 0, 0, 0);
  }
  CXTPCalendarTheme::CTODayViewDayGroupAllDayEvents* GetAllDayEventsPart() override {
    return m_pAllDay;
  }
  // Borrowed: the fixture makes this part and releases it, so releasing the group part must not be
  // paired with a second release of it.
  AllDayPart* m_pAllDay = nullptr;
};

class AreaDayPart : public CXTPCalendarTheme::CTODayViewDay {
 public:
  CXTPCalendarTheme::CTODayViewDayGroup* GetGroupPart() override { return m_pGroup; }
  AreaGroupPart* m_pGroup = nullptr;
};

struct Picture : zel::testing::DibPicture {
  Picture() : DibPicture(200, 60) {}
};

// The theme with its flat style switched by the test.
class FlatSwitchTheme : public CXTPCalendarThemeOffice2007 {
 public:
  // Writes the flag and nothing else. A test has to call SetDynColors and draw again before it
  // looks at pixels.
  void SetFlatStyle(BOOL bFlat) { m_bFlatStyle = bFlat; }
};

class Office2007AllDayArea : public ::testing::Test {
 protected:
  // The order matters: the resource module is set before the theme is made, and the part gets its
  // theme before RefreshMetrics works out its standard colours. The part is a separate one, not
  // the one in the theme's own tree. Category 3 is recoloured because Store adds that category to
  // its events.
  Office2007AllDayArea() {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    m_pTheme = new FlatSwitchTheme();
    x.calendar().SetTheme(m_pTheme);
    m_pPart = new AllDayPart();
    m_pPart->SetTheme(m_pTheme, m_pTheme);
    m_pPart->RefreshMetrics(TRUE);
    x.data()->GetCategories()->Find(3)->SetColor(kCategory);
  }
  // The part goes first, while the theme it points to is still installed. The theme has no release
  // of its own here, since it was handed to the calendar, which drops it in SetTheme(nullptr).
  ~Office2007AllDayArea() override {
    m_pPart->InternalRelease();
    x.calendar().SetTheme(nullptr);
  }
  CXTPCalendarTheme::CTOColorsSet* Colors() { return m_pTheme->GetColorsSetPartX(); }
  // Stores one all-day event from midnight to midnight. The status and the category are set on the
  // event after it is stored, so ChangeEvent has to hand them back to the data, and Refresh lets
  // the view's groups pick them up. The default day, the 16th, is the view's day 0.
  void Store(int nBusy, BOOL bCategory, int nDay = 16) {
    CXTPCalendarEventPtr ptrEvent =
        StoreEvent(x.data(), March(nDay), March(nDay + 1), L"long", TRUE);
    ptrEvent->SetBusyStatus(nBusy);
    if (bCategory) ptrEvent->GetCategories()->Add(3);
    x.data()->ChangeEvent(ptrEvent.GetInterfacePtr());
    x.Refresh();
  }
  // Puts kArea into the layout on every call, because a refresh of the view may lay the group out
  // anew. Code that needs another rectangle must set it after this call and then take the group
  // from the view directly.
  CXTPCalendarDayViewGroup* Group(int nDay) {
    CXTPCalendarDayViewGroup* pGroup = x.view->GetViewDay(nDay)->GetViewGroup(0);
    pGroup->m_LayoutX.m_rcAllDayEvents = kArea;
    return pGroup;
  }
  void DrawArea(int nDay) {
    // Black first, so pixels left by an earlier drawing cannot satisfy a check. The part's dynamic
    // colours are not set here: a caller whose check depends on them calls SetDynColors for the
    // group beforehand.
    pic.dib.Fill(0xFF000000);
    m_pPart->Draw(Group(nDay), &pic.dc);
  }
  // Samples the pixel at (60, 13), near the top and well away from the border at the bottom.
  COLORREF Back() const { return pic.dib.Pixel(kArea.CenterPoint().x, kArea.top + 3); }
  // Counts rows up from the exclusive bottom edge: 1 is row 39, the last one of the area, 2 is row
  // 38 and 3 is row 37.
  COLORREF BorderRow(int nUp) const {
    return pic.dib.Pixel(kArea.CenterPoint().x, kArea.bottom - nUp);
  }

  // Declared before the window fixture, so the locale is in place when the window is made and
  // outlives it.
  LocaleScope locale{1033};
  InteractionFixture x{3, CSize(400, 300)};
  Picture pic;
  CXTPCalendarThemeOffice2007* m_pTheme = nullptr;
  AllDayPart* m_pPart = nullptr;
};

TEST_F(Office2007AllDayArea, TheGroupsLongEventsColourTheArea) {
  const COLORREF kPurple = RGB(183, 141, 206);
  struct Case {
    const char* what;
    int nBusy;
    BOOL bCategory;
    int nStatus;
    COLORREF clrBack, clrSelected, clrHatch;  // kUnset: not custom
  } cases[] = {
      {"busy with a category: the colour itself", kBusy, TRUE, kBusy, kCategory,
       CXTPCalendarThemeOffice2007::DarkenColorByRoot(kCategory, -7.5, 0.25), kCategory},
      {"busy without one: the header border colour", kBusy, FALSE, kBusy, Colors()->GetColor(2),
       kUnset, Colors()->GetColor(2)},
      {"tentative with a category: only a hatch", kTentative, TRUE, kTentative, kUnset, kUnset,
       kCategory},
      {"tentative without one", kTentative, FALSE, kTentative, kUnset, kUnset,
       Colors()->GetColor(2)},
      {"out of office", kOutOfOffice, FALSE, kOutOfOffice, kPurple,
       CXTPCalendarThemeOffice2007::DarkenColorByRoot(kPurple, -7.5, 0.25), kPurple},
      {"free", kFree, TRUE, kFree, kUnset, kUnset, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Leaves one event in the day, so the status and colours found can only come from this case.
    x.data()->RemoveAllEvents();
    Store(c.nBusy, c.bCategory);
    // Marker values that no case expects. They show that SetDynColors also clears colours: in the
    // tentative cases the custom background must read kUnset afterwards and not RGB(1, 1, 1).
    m_pPart->m_clrBackground.SetCustomValue(RGB(1, 1, 1));
    m_pPart->m_clrBackgroundSelected.SetCustomValue(RGB(2, 2, 2));
    m_pPart->SetDynColors(Group(0));
    EXPECT_EQ(m_pPart->m_nBusyStatus, c.nStatus);
    EXPECT_EQ(m_pPart->m_clrBackground.GetCustomColor(), c.clrBack);
    EXPECT_EQ(m_pPart->m_clrBackgroundSelected.GetCustomColor(), c.clrSelected);
    EXPECT_EQ(m_pPart->m_clrHatch, c.clrHatch);
  }
  // The table computes its selected colours with this same helper, so an error in it would show on
  // both sides and pass. This pins it to a fixed result: white loses 29 in each channel.
  EXPECT_EQ(CXTPCalendarThemeOffice2007::DarkenColorByRoot(RGB(255, 255, 255), -7.5, 0.25),
            RGB(226, 226, 226));
  // Day 1 is the 17th, which the event ending at that midnight does not reach.
  m_pPart->SetDynColors(Group(1));
  EXPECT_EQ(m_pPart->m_nBusyStatus, -1) << "a day without long events";
  EXPECT_FALSE(m_pPart->m_clrBackground.IsCustomValue());
}

TEST_F(Office2007AllDayArea, TheAreaItsBorderAndItsHatch) {
  // No event is stored yet, so the background is the standard one and the border is the plain
  // two-pixel one on rows 39 and 38.
  m_pPart->SetDynColors(Group(0));
  DrawArea(0);
  EXPECT_EQ(Back(), m_pPart->m_clrBackground.GetStandardColor());
  EXPECT_EQ(BorderRow(1), m_pPart->m_clrBottomBorder.GetColor());
  EXPECT_EQ(BorderRow(2), m_pPart->m_clrBottomBorder.GetColor()) << "two pixels";
  EXPECT_EQ(BorderRow(3), Back());

  // 18 March is today: in the flat style its border is one pixel of the
  // area's own colour.
  static_cast<FlatSwitchTheme*>(m_pTheme)->SetFlatStyle(TRUE);
  // The flat style is seen by the drawing as paint theme version 4; without it the checks below
  // would look at the ordinary border.
  ASSERT_EQ(x.calendar().GetPaintThemeVersion(), 4);
  m_pPart->SetDynColors(Group(2));
  DrawArea(2);
  EXPECT_EQ(BorderRow(1), m_pPart->m_clrBottomBorder.GetColor()) << "flat: one pixel, not today's";
  EXPECT_EQ(BorderRow(2), Back());
  // Back to the two-pixel border, which the hatch check below relies on when it cuts two rows off
  // the area.
  static_cast<FlatSwitchTheme*>(m_pTheme)->SetFlatStyle(FALSE);

  Store(kTentative, TRUE);
  m_pPart->SetDynColors(Group(0));
  DrawArea(0);
  // The area without its border rows: 100 by 28, or 2800 pixels.
  CRect rcInner = kArea;
  rcInner.bottom -= 2;
  const int nHatch = pic.dib.CountColor(rcInner, kCategory);
  // Rules out a missing hatch. The sum below then shows that each inner pixel has either the hatch
  // colour or the background colour, with no blended or stray third one.
  EXPECT_GT(nHatch, 100);
  EXPECT_EQ(nHatch + pic.dib.CountColor(rcInner, m_pPart->m_clrBackground.GetColor()),
            rcInner.Width() * rcInner.Height());

  // An area of no height. Group sets kArea again on each call, so the drawing below fetches the
  // group from the view and does not go through Group or DrawArea.
  Group(1)->m_LayoutX.m_rcAllDayEvents = CRect(10, 10, 110, 10);
  pic.dib.Fill(0xFF000000);
  m_pPart->Draw(x.view->GetViewDay(1)->GetViewGroup(0), &pic.dc);
  EXPECT_TRUE(pic.dib.IsUniform(CRect(0, 0, 200, 60), RGB(0, 0, 0))) << "an empty area";
}

// Today's two-pixel border is the day column's effective today border,
// so an application's own colour there shows.
TEST_F(Office2007AllDayArea, TodaysBorderIsTheDayColumnsTodayBorder) {
  // Walks the theme's own tree to its day part. The border is expected to come from there,
  // although m_pPart, which does the drawing, is not part of that tree.
  CXTPCalendarTheme::CTODayView* pViewPart = m_pTheme->GetDayViewPart();
  auto* pDayPart = dynamic_cast<CXTPCalendarThemeOffice2007::CTODayViewDay*>(
      pViewPart ? pViewPart->GetDayPart() : nullptr);
  ASSERT_NE(pDayPart, nullptr);
  // The two-pixel border for today belongs to the ordinary style, so the flat one must be off.
  ASSERT_EQ(x.calendar().GetPaintThemeVersion(), 3);
  m_pPart->SetDynColors(Group(2));
  DrawArea(2);
  EXPECT_EQ(BorderRow(1), pDayPart->m_clrTodayBorderColor.GetStandardColor());
  EXPECT_EQ(BorderRow(2), pDayPart->m_clrTodayBorderColor.GetStandardColor());

  constexpr COLORREF kOwn = RGB(1, 200, 3);
  // Set after SetDynColors and with no refresh before the next drawing: Draw itself has to read
  // the day part's current colour.
  pDayPart->m_clrTodayBorderColor.SetCustomValue(kOwn);
  DrawArea(2);
  EXPECT_EQ(BorderRow(1), kOwn);
  EXPECT_EQ(BorderRow(2), kOwn);
  EXPECT_EQ(BorderRow(3), Back());
  DrawArea(0);
  EXPECT_EQ(BorderRow(1), m_pPart->m_clrBottomBorder.GetColor()) << "not today";
  pDayPart->m_clrTodayBorderColor.SetDefaultValue();
}

// A day whose whole day is selected shows the selected background.
TEST_F(Office2007AllDayArea, ASelectedWholeDayTakesTheSelectedBackground) {
  // If the two colours were equal, the checks below would pass whichever one was drawn.
  ASSERT_NE(m_pPart->m_clrBackgroundSelected.GetColor(), m_pPart->m_clrBackground.GetColor());
  // An all-day selection in group 0. Its end, midnight of the 17th, is exclusive, so day 1 stays
  // unselected.
  x.view->SetSelection(March(16), March(17), TRUE, 0);
  m_pPart->SetDynColors(Group(0));
  DrawArea(0);
  EXPECT_EQ(Back(), m_pPart->m_clrBackgroundSelected.GetColor());
  m_pPart->SetDynColors(Group(1));
  DrawArea(1);
  EXPECT_EQ(Back(), m_pPart->m_clrBackground.GetColor()) << "the next day is not selected";
}

TEST_F(Office2007AllDayArea, TheApplicationsColoursOutliveTheDaysDrawing) {
  // Builds the chain day part, group part, all-day part by hand, so that one Draw on the day runs
  // the whole sequence of setting the dynamic colours, drawing and putting the application's
  // values back.
  auto* pDayPart = new AreaDayPart();
  pDayPart->SetTheme(m_pTheme, m_pTheme);
  pDayPart->m_pGroup = new AreaGroupPart();
  pDayPart->m_pGroup->SetTheme(m_pTheme, pDayPart);
  pDayPart->m_pGroup->m_pAllDay = m_pPart;
  Store(kBusy, TRUE);

  m_pPart->m_clrBackground.SetCustomValue(RGB(10, 20, 30));
  m_pPart->m_clrBackgroundSelected.SetCustomValue(RGB(40, 50, 60));
  // The second pass shows that the values put back after the first drawing are sound: had the
  // event's colour been kept as the application's, it would surface here.
  for (int nPaint = 0; nPaint < 2; ++nPaint) {
    SCOPED_TRACE(nPaint);
    // Called for its effect alone: it puts kArea into the layout that the day's drawing reads.
    Group(0);
    pic.dib.Fill(0xFF000000);
    pDayPart->Draw(x.view->GetViewDay(0), &pic.dc);
    EXPECT_EQ(Back(), kCategory) << "the group's long event colours its area";
    EXPECT_EQ(m_pPart->m_clrBackground.GetCustomColor(), RGB(10, 20, 30));
    EXPECT_EQ(m_pPart->m_clrBackgroundSelected.GetCustomColor(), RGB(40, 50, 60));
  }
  // Both were made here with new and are released here. The all-day part stays alive for the
  // fixture's destructor.
  pDayPart->m_pGroup->InternalRelease();
  pDayPart->InternalRelease();
}

}  // namespace
