// The Office 2007 time cells tinted by the long event that covers them
// (the theme's dynamic background) in a calendar window with the theme
// installed: colours, lines and hatch drawn per cell, which event decides,
// and the same winner when a group's long events are collected once.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Cell.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007CellDynBackground.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewGroup.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;

namespace {

using CellPart = CXTPCalendarThemeOffice2007::CTODayViewDayGroupCell;
using DynBackground = CXTPCalendarThemeOffice2007::CTOCellDynBackground;

// The values SetBusyStatus takes. GetDynColors returns the same numbers for the event it chose,
// and -1 when there is no group.
enum { kFree = 0, kTentative = 1, kBusy = 2, kOutOfOffice = 3 };
constexpr COLORREF kCategory = RGB(40, 120, 200);
constexpr COLORREF kNone = COLORREF(-1);

// Each channel c + (255 - c) * k / 255, to the nearest integer.
COLORREF Lighten(COLORREF clr, int k) {
  // Doubling the product and adding 255 before dividing by 510 rounds to the nearest integer
  // without floating point. With k = 185, kCategory's 40 becomes 40 + 156 = 196 and the whole
  // colour RGB(196, 218, 240). A k of 0 keeps the channel and 255 makes it white.
  auto channel = [k](int c) { return c + ((255 - c) * k * 2 + 255) / 510; };
  return RGB(channel(GetRValue(clr)), channel(GetGValue(clr)), channel(GetBValue(clr)));
}

COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

struct Picture : zel::testing::DibPicture {
  // The size of the rectangle DrawCell paints, so the cell covers the picture completely.
  Picture() : DibPicture(40, 24) {}
};

struct Stored {
  LPCWSTR pcszSubject;
  COleDateTime dtStart, dtEnd;
  BOOL bAllDay;
  int nBusy;
  BOOL bCategory;
  // Last in the struct, so an initialiser that leaves it out gives 0.
  DWORD dwID;
};

// A group part that draws its cells with the cell part under test.
class CellsGroupPart : public CXTPCalendarThemeOffice2007::CTODayViewDayGroup {
 public:
  // An empty rectangle keeps the expand buttons away from the cells whose pixels are read.
  CRect GetExpandButtonRect(const XTP_CALENDAR_THEME_GROUPEX_LAYOUT&, DWORD) override {
    return CRect(0, 0, 0, 0);
  }
  CXTPCalendarTheme::CTODayViewDayGroupCell* GetCellPart() override { return m_pCell; }
  // Borrowed from the fixture, which holds the reference and releases it in its destructor. It has
  // to be set before Draw.
  CellPart* m_pCell = nullptr;
};

class Office2007DynamicBackground : public ::testing::Test {
 protected:
  Office2007DynamicBackground() {
    // Done before the theme is created, so that images chosen by another test do not stay in force
    // for this one.
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    m_pTheme = new CXTPCalendarThemeOffice2007();
    // The calendar takes the theme over: the fixture never releases it and only uninstalls it at
    // the end.
    x.calendar().SetTheme(m_pTheme);
    m_pCell = new CellPart();
    m_pCell->SetTheme(m_pTheme, m_pTheme);
    m_pCell->RefreshMetrics(TRUE);
    // Store puts this category on events with bCategory set, so kCategory is the colour their
    // tints are derived from.
    x.data()->GetCategories()->Find(3)->SetColor(kCategory);
  }
  ~Office2007DynamicBackground() override {
    // The cell part refers to the theme, so it goes while the theme is still installed.
    m_pCell->InternalRelease();
    x.calendar().SetTheme(nullptr);
  }
  // There is one such part for the whole theme. The events collected by BeginGroupCells and the
  // last winner are kept in it, so every BeginGroupCells needs its EndGroupCells.
  DynBackground* Dyn() { return m_pTheme->GetCellDynBackgroundPartX(); }
  // The event is in the data provider before its status and category are set, so ChangeEvent has
  // to pass the later values on. Callers then refresh the view to bring its boxes up to date.
  void Store(const Stored& s) {
    CXTPCalendarEventPtr ptrEvent =
        StoreEvent(x.data(), s.dtStart, s.dtEnd, s.pcszSubject, s.bAllDay, s.dwID);
    ptrEvent->SetBusyStatus(s.nBusy);
    if (s.bCategory) ptrEvent->GetCategories()->Add(3);
    x.data()->ChangeEvent(ptrEvent.GetInterfacePtr());
  }
  // The view shows two days: day 0 is 16 March and day 1 is 17 March.
  CXTPCalendarDayViewGroup* Group(int nDay) { return x.view->GetViewDay(nDay)->GetViewGroup(0); }
  // The cell of a day at a time of day drawn alone; row 16 (8:00) is the
  // top row, which has no line of its own.
  void DrawCell(int nDay, int nHour, int nMinute, BOOL bWork, BOOL bSelected = FALSE) {
    CXTPCalendarDayViewGroup* pGroup = Group(nDay);
    XTP_DAY_CELL_DRAW_INFO info;
    // Two rows to the hour, counted from midnight: 10:30 is row 21.
    info.nIndex = nHour * 2 + nMinute / 30;
    info.dtBeginTime = pGroup->GetCellDateTime(info.nIndex).m_dt;
    info.bSelected = bSelected;
    info.bWorkCell = bWork;
    info.pViewGroup = pGroup;
    // Black first, so that a pixel the cell part leaves out cannot pass for one of the expected
    // colours.
    pic.dib.Fill(0xFF000000);
    m_pCell->DrawCell(&pic.dc, CRect(0, 0, 40, 24), info, nullptr);
  }
  COLORREF Fill() const { return pic.dib.Pixel(20, 12); }
  // A cell's line runs along its top edge, row 0 of the picture; Fill reads the middle, well away
  // from it.
  COLORREF Line() const { return pic.dib.Pixel(20, 0); }
  BOOL Hatched(COLORREF clrHatch, COLORREF clrBack) const {
    // Row 0 is left out because it holds the line. That leaves 40 * 23 = 920 pixels, and each must
    // be either hatch or background; a third colour, or too few of one of the two, fails.
    const RECT rc = {0, 1, 40, 24};
    const int nHatch = pic.dib.CountColor(rc, clrHatch);
    const int nBack = pic.dib.CountColor(rc, clrBack);
    return nHatch > 40 && nBack > 400 && nHatch + nBack == 40 * 23;
  }
  // The subject of the event that decides a cell of day 0.
  std::wstring Winner(int nHour) {
    const COleDateTime dt = March(16, nHour);
    COLORREF colors[4];
    // The colours are not looked at here. The call is made because it leaves the event it chose in
    // m_pDominantEvent, null when no event qualifies.
    Dyn()->GetDynColors(Group(0), dt, nHour * 2, colors);
    CXTPCalendarViewEvent* pWinner = Dyn()->m_pDominantEvent;
    return pWinner ? std::wstring(pWinner->GetEvent()->GetSubject()) : L"";
  }

  // Comes before the calendar fixture, so the locale is set before the calendar is built and
  // restored after it is gone.
  LocaleScope locale{1033};
  InteractionFixture x{2, CSize(400, 300)};
  Picture pic;
  CXTPCalendarThemeOffice2007* m_pTheme = nullptr;
  CellPart* m_pCell = nullptr;
};

// An event with a category lightens its colour by 185 for a work cell, 115 for a non-work cell and
// 45 for the hour line; the line within the hour is the hour line lightened by another 30. Out of
// office brings its own purple shades, and free time changes nothing. The end is inclusive: an
// event until 15:00 still tints the 15:00 cell, but not the 15:30 one.
TEST_F(Office2007DynamicBackground, CellsTakeTheLongEventsColours) {
  const COLORREF kPurple = RGB(183, 141, 206);
  struct Case {
    const char* what;
    Stored event;
    int nDay, nHour, nMinute;
    BOOL bWork;
    COLORREF clrFill, clrLine;  // kNone: the cell part's own colour
  } cases[] = {
      {"busy all day, work cell",
       {L"a", March(16), March(17), TRUE, kBusy, TRUE},
       0,
       10,
       0,
       TRUE,
       Lighten(kCategory, 185),
       Lighten(kCategory, 45)},
      {"busy all day, in-hour line",
       {L"a", March(16), March(17), TRUE, kBusy, TRUE},
       0,
       10,
       30,
       TRUE,
       Lighten(kCategory, 185),
       Lighten(Lighten(kCategory, 45), 30)},
      {"busy all day, non-work cell",
       {L"a", March(16), March(17), TRUE, kBusy, TRUE},
       0,
       6,
       0,
       FALSE,
       Lighten(kCategory, 115),
       Lighten(kCategory, 45)},
      {"out of office, work cell",
       {L"a", March(16), March(17), TRUE, kOutOfOffice, FALSE},
       0,
       10,
       30,
       TRUE,
       RGB(229, 214, 237),
       Lighten(kPurple, 110)},
      {"out of office, non-work cell",
       {L"a", March(16), March(17), TRUE, kOutOfOffice, FALSE},
       0,
       6,
       30,
       FALSE,
       RGB(214, 190, 227),
       Lighten(kPurple, 54)},
      {"out of office, hour line",
       {L"a", March(16), March(17), TRUE, kOutOfOffice, FALSE},
       0,
       6,
       0,
       FALSE,
       RGB(214, 190, 227),
       kPurple},
      {"busy two hours: no tint",
       {L"a", March(16, 9), March(16, 11), FALSE, kBusy, TRUE},
       0,
       10,
       0,
       TRUE,
       kNone,
       kNone},
      {"busy 30 hours: before its start",
       {L"a", March(16, 9), March(17, 15), FALSE, kBusy, TRUE},
       0,
       8,
       30,
       TRUE,
       kNone,
       kNone},
      {"busy 30 hours: its start",
       {L"a", March(16, 9), March(17, 15), FALSE, kBusy, TRUE},
       0,
       9,
       0,
       TRUE,
       Lighten(kCategory, 185),
       Lighten(kCategory, 45)},
      {"busy 30 hours: the cell at its end",
       {L"a", March(16, 9), March(17, 15), FALSE, kBusy, TRUE},
       1,
       15,
       0,
       TRUE,
       Lighten(kCategory, 185),
       Lighten(kCategory, 45)},
      {"busy 30 hours: after its end",
       {L"a", March(16, 9), March(17, 15), FALSE, kBusy, TRUE},
       1,
       15,
       30,
       TRUE,
       kNone,
       kNone},
      {"free all day: unchanged",
       {L"a", March(16), March(17), TRUE, kFree, TRUE},
       0,
       10,
       0,
       TRUE,
       kNone,
       kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An event left over from the previous case would compete with this one for the same cells.
    x.data()->RemoveAllEvents();
    Store(c.event);
    x.Refresh();
    DrawCell(c.nDay, c.nHour, c.nMinute, c.bWork);
    // A reference, read after the drawing. If the tint stayed behind as a custom value, GetColor
    // would return it as the cell's own colour and the kNone cases would prove nothing; the check
    // at the end of the loop rules that out.
    const CellPart::XTP_GROUP_CELL_COLOR_SET& set =
        c.bWork ? m_pCell->m_clrsetWorkCell : m_pCell->m_clrsetNonWorkCell;
    // A cell on the full hour has the hour colour on its line, a cell at half past the in-hour
    // colour.
    const COLORREF clrOwnLine =
        c.nMinute == 0 ? set.clrBorderBottomHour.GetColor() : set.clrBorderBottomInHour.GetColor();
    EXPECT_EQ(Fill(), c.clrFill == kNone ? set.clrBackground.GetColor() : c.clrFill);
    EXPECT_EQ(Line(), c.clrLine == kNone ? clrOwnLine : c.clrLine);
    EXPECT_FALSE(set.clrBackground.IsCustomValue()) << "the cell's colours are put back";
  }
}

// Tentative time leaves the background as it is, normal or selected, and lays a hatch over it. The
// cell part keeps the hatch colour in m_clrHatch after the drawing, where the test reads it.
TEST_F(Office2007DynamicBackground, TentativeTimeIsHatchedOverTheNormalBackground) {
  CXTPCalendarTheme::CTOColorsSet* pColors = m_pTheme->GetColorsSetPartX();
  struct Case {
    const char* what;
    BOOL bCategory;
    BOOL bSelected;
    COLORREF clrHatch;
  } cases[] = {
      {"a category: its colour", TRUE, FALSE, kCategory},
      {"no category: the header border colour", FALSE, FALSE, pColors->GetColor(2)},
      {"selected: over the selected colour", TRUE, TRUE, kCategory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x.data()->RemoveAllEvents();
    Store({L"t", March(16), March(17), TRUE, kTentative, c.bCategory});
    x.Refresh();
    DrawCell(0, 10, 0, TRUE, c.bSelected);
    const CellPart::XTP_GROUP_CELL_COLOR_SET& set = m_pCell->m_clrsetWorkCell;
    const COLORREF clrBack =
        c.bSelected ? set.clrSelected.GetColor() : set.clrBackground.GetColor();
    EXPECT_TRUE(Hatched(c.clrHatch, clrBack));
    EXPECT_EQ(m_pCell->m_clrHatch, c.clrHatch);
  }
  // The last case left a hatch colour in the cell part. Drawing with no event has to reset it, or
  // the hatch would show on cells that no tentative event covers.
  x.data()->RemoveAllEvents();
  x.Refresh();
  DrawCell(0, 10, 0, TRUE);
  EXPECT_EQ(m_pCell->m_clrHatch, kNone);
  EXPECT_TRUE(
      pic.dib.IsUniform({0, 1, 40, 24}, m_pCell->m_clrsetWorkCell.clrBackground.GetColor()));
}

TEST_F(Office2007DynamicBackground, BusyWithoutCategoryTintsFromTheBaseColour) {
  Store({L"b", March(16), March(17), TRUE, kBusy, FALSE});
  x.Refresh();
  DrawCell(0, 6, 0, FALSE);
  // Without a category there is one tint for both kinds of cell, the theme's base colour lightened
  // by 155, so this non-work cell at 6:00 has to show it too.
  const COLORREF clrWork = Lighten(m_pTheme->m_clrBaseColor.GetColor(), 155);
  EXPECT_EQ(Fill(), clrWork) << "the non-work cell takes the work tint";
  EXPECT_EQ(Line(), m_pTheme->GetColorsSetPartX()->GetColor(2));
}

// Status is compared first, then length, then start, then id; each step counts only when the ones
// before it are equal. So a busy day of 24 hours beats 72 hours out of office, 31 busy hours beat
// 25, and of two events of 25 hours the one that starts at 2:00 beats the one from 1:00.
TEST_F(Office2007DynamicBackground, TheLongestBusiestLatestHighestEventDecides) {
  struct Case {
    const char* what;
    Stored a, b;
    const wchar_t* pcszWinner;
  } cases[] = {
      {"busy over out of office",
       {L"busy", March(16), March(17), TRUE, kBusy, TRUE, 0},
       {L"away", March(15), March(18), TRUE, kOutOfOffice, FALSE, 0},
       L"busy"},
      {"out of office over tentative",
       {L"maybe", March(15), March(18), TRUE, kTentative, TRUE, 0},
       {L"away", March(16), March(17), TRUE, kOutOfOffice, FALSE, 0},
       L"away"},
      {"the longer of two busy",
       {L"short", March(16, 1), March(17, 2), FALSE, kBusy, TRUE, 0},
       {L"long", March(15, 20), March(17, 3), FALSE, kBusy, TRUE, 0},
       L"long"},
      {"the later start of two as long",
       {L"later", March(16, 2), March(17, 3), FALSE, kBusy, TRUE, 0},
       {L"earlier", March(16, 1), March(17, 2), FALSE, kBusy, TRUE, 0},
       L"later"},
      {"the higher id of two alike",
       {L"high", March(16, 1), March(17, 2), FALSE, kBusy, TRUE, 900},
       {L"low", March(16, 1), March(17, 2), FALSE, kBusy, TRUE, 800},
       L"high"},
  };
  for (const Case& c : cases) {
    // Both orders of storing are tried, so that a winner cannot come from its place in the list.
    for (bool bSwapped : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (bSwapped ? ", stored the other way" : ""));
      x.data()->RemoveAllEvents();
      Store(bSwapped ? c.b : c.a);
      Store(bSwapped ? c.a : c.b);
      x.Refresh();
      EXPECT_EQ(Winner(10), c.pcszWinner);
      // From here to EndGroupCells the answer comes from events collected once for the group and
      // not from a new walk for each cell. Both ways have to agree, or a cell drawn alone would
      // differ from the same cell drawn with its group.
      Dyn()->BeginGroupCells(Group(0));
      EXPECT_EQ(Winner(10), c.pcszWinner) << "from the group's collected events";
      Dyn()->EndGroupCells();
    }
  }
}

TEST_F(Office2007DynamicBackground, TheCollectedEventsServeOnlyTheirGroup) {
  Store({L"first", March(16), March(17), TRUE, kBusy, TRUE});
  Store({L"second", March(17), March(18), TRUE, kOutOfOffice, FALSE});
  x.Refresh();
  COLORREF colors[4];
  Dyn()->BeginGroupCells(Group(0));
  // The collection made for group 0 is still open here. Using it for group 1 would miss the
  // out-of-office event of 17 March.
  EXPECT_EQ(Dyn()->GetDynColors(Group(1), March(17, 10), 20, colors), kOutOfOffice)
      << "another group walks its own events";
  EXPECT_EQ(Dyn()->GetDynColors(Group(0), March(16, 10), 20, colors), kBusy);
  EXPECT_EQ(colors[0], kCategory);
  Dyn()->EndGroupCells();
  // Without a group there is nothing to look through: the result is -1 and the colours are set to
  // zero, not left as the previous call filled them.
  EXPECT_EQ(Dyn()->GetDynColors(nullptr, March(16, 10), 20, colors), -1);
  EXPECT_EQ(colors[0], 0u);
}

// A day crowded with busy boxes of nearly a day each: none of them may
// decide, however many, whether the boxes are laid out or only populated.
TEST_F(Office2007DynamicBackground, ACrowdOfShortBusyEventsNeverDecides) {
  struct Case {
    const char* what;
    Stored long_;  // subject "long", or none when the subject is null
  } cases[] = {
      {"an all-day tentative event, its middle day",
       {L"long", March(15), March(18), TRUE, kTentative, TRUE, 0}},
      {"a timed tentative event of 24 hours",
       {L"long", March(16, 9), March(17, 9), FALSE, kTentative, TRUE, 0}},
      {"no long event", {nullptr, March(16), March(16), FALSE, kFree, FALSE, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x.data()->RemoveAllEvents();
    // Only the boxes of 22.5 hours, from 0:30 to 23:00, cover the 10:00 cell; those of 5 hours are
    // over by 5:30. Although busy ranks highest, 22.5 hours is too short to decide, while the
    // tentative event of exactly 24 hours is long enough.
    for (int i = 0; i < 300; ++i) {
      // Alternately in sight and before 6:00, 22.5 and 5 hours long.
      const BOOL bEarly = i % 2;
      // Distinct ids keep the 300 events apart, as they are otherwise alike in two groups of 150.
      Store({L"short", March(16, 0, 30), bEarly ? March(16, 5, 30) : March(16, 23), FALSE,
             kBusy, TRUE, static_cast<DWORD>(5000 + i)});
    }
    if (c.long_.pcszSubject) Store(c.long_);
    const std::wstring strWinner = c.long_.pcszSubject ? c.long_.pcszSubject : L"";
    x.Refresh();
    EXPECT_EQ(Winner(10), strWinner) << "laid out";
    Dyn()->BeginGroupCells(Group(0));
    EXPECT_EQ(Winner(10), strWinner) << "from the group's collected events";
    Dyn()->EndGroupCells();
    // Populating again without a layout gives view events that have no place on the screen yet.
    // The choice must not depend on one.
    x.f.calendar().Populate();
    EXPECT_EQ(Winner(10), strWinner) << "populated, not laid out";
  }
}

TEST_F(Office2007DynamicBackground, RanksAndComparisonsOfEvents) {
  CXTPCalendarEventPtr ptrA = x.data()->NewEvent(5);
  CXTPCalendarEventPtr ptrB = x.data()->NewEvent(6);
  // Busy, status 2, has the highest rank, above out of office, status 3. Statuses outside the
  // range rank like the nearest valid one: -4 like free, 9 like out of office. A null event gives
  // -1, below every real rank.
  const int ranks[] = {1, 2, 4, 3, 1, 3};
  const int statuses[] = {0, 1, 2, 3, -4, 9};
  for (int i = 0; i < 6; ++i) {
    ptrA->SetBusyStatus(statuses[i]);
    EXPECT_EQ(Dyn()->GetBusyStatusRank(ptrA.GetInterfacePtr()), ranks[i]) << statuses[i];
  }
  EXPECT_EQ(Dyn()->GetBusyStatusRank(nullptr), -1);

  // Both events get the same status, start and end, so that at first only their ids, 5 and 6, can
  // decide. The steps below then change one property after another.
  for (CXTPCalendarEventPtr* p : {&ptrA, &ptrB}) {
    (*p)->SetBusyStatus(kBusy);
    (*p)->SetStartTime(March(16, 9));
    (*p)->SetEndTime(March(17, 9));
  }
  EXPECT_LT(Dyn()->CompareEvents(ptrA.GetInterfacePtr(), ptrB.GetInterfacePtr()), 0) << "id 5 < 6";
  // Start and end both move by one second, which keeps the length at 24 hours and leaves the start
  // to decide.
  ptrA->SetStartTime(COleDateTime(2026, 3, 16, 9, 0, 1));
  ptrA->SetEndTime(COleDateTime(2026, 3, 17, 9, 0, 1));
  EXPECT_GT(Dyn()->CompareEvents(ptrA.GetInterfacePtr(), ptrB.GetInterfacePtr()), 0)
      << "as long, a second later";
  // Now 23 hours against 24: length is compared before the start, so the later start no longer
  // helps.
  ptrA->SetEndTime(COleDateTime(2026, 3, 17, 8, 0, 1));
  EXPECT_LT(Dyn()->CompareEvents(ptrA.GetInterfacePtr(), ptrB.GetInterfacePtr()), 0)
      << "later but shorter";
  ptrA->SetBusyStatus(kOutOfOffice);
  ptrA->SetEndTime(COleDateTime(2026, 3, 19, 9, 0, 1));
  EXPECT_LT(Dyn()->CompareEvents(ptrA.GetInterfacePtr(), ptrB.GetInterfacePtr()), 0)
      << "longer, but out of office";
  EXPECT_EQ(Dyn()->CompareEvents(ptrA.GetInterfacePtr(), ptrA.GetInterfacePtr()), 0);
  // A null event ranks below a real one on either side, so a search can begin with no winner and
  // take the first event it meets.
  EXPECT_GT(Dyn()->CompareEvents(ptrA.GetInterfacePtr(), nullptr), 0);
  EXPECT_LT(Dyn()->CompareEvents(nullptr, ptrA.GetInterfacePtr()), 0);
}

TEST_F(Office2007DynamicBackground, TheCellPartsColoursAndHeight) {
  EXPECT_EQ(m_pCell->CalcHeight(nullptr), 23);
  struct Case {
    const CXTPPaintManagerColor* pColor;
    int nColorID;
  } cases[] = {
      {&m_pCell->m_clrsetWorkCell.clrBackground, 101},
      {&m_pCell->m_clrsetNonWorkCell.clrBackground, 102},
      {&m_pCell->m_clrsetWorkCell.clrBorderBottomInHour, 103},
      {&m_pCell->m_clrsetWorkCell.clrBorderBottomHour, 104},
      {&m_pCell->m_clrsetNonWorkCell.clrBorderBottomInHour, 105},
      {&m_pCell->m_clrsetNonWorkCell.clrBorderBottomHour, 106},
      {&m_pCell->m_clrsetNonWorkCell.clrSelected, 5001},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.pColor->GetStandardColor(), m_pTheme->GetColor(c.nColorID, kNone)) << c.nColorID;
  // Two different values also show that the colours compared above are not simply kNone for both
  // ids.
  EXPECT_NE(m_pTheme->GetColor(101, kNone), m_pTheme->GetColor(102, kNone));
}

TEST_F(Office2007DynamicBackground, AGroupsDrawingTintsItsCellsFromItsOwnEvents) {
  auto* pGroupPart = new CellsGroupPart();
  pGroupPart->SetTheme(m_pTheme, m_pTheme);
  pGroupPart->m_pCell = m_pCell;
  zel::testing::DibTarget dib(400, 300);
  CDC dc;
  // The device context still belongs to the target. It has to be detached before dc goes out of
  // scope, because the destructor of CDC deletes a handle that is still attached.
  dc.Attach(dib.dc());
  Store({L"long", March(16, 9), March(17, 10), FALSE, kBusy, TRUE});
  x.Refresh();
  // The event lasts 25 hours and reaches into the second day, so each group has to find it among
  // its own view events.
  for (int nDay : {0, 1}) pGroupPart->Draw(Group(nDay), &dc);
  const COLORREF clrTint = Lighten(kCategory, 185);
  auto fill = [&](int nDay, int nRow) {
    const CRect rc = Group(nDay)->GetCellRect(nRow);
    // The middle of the cell, clear of the line along its top edge.
    return dib.Pixel(rc.CenterPoint().x, rc.CenterPoint().y);
  };
  EXPECT_NE(fill(0, 17), clrTint) << "8:30, before the start";
  EXPECT_EQ(fill(0, 18), clrTint) << "9:00";
  EXPECT_EQ(fill(1, 20), clrTint) << "10:00 of the next day";
  EXPECT_NE(fill(1, 21), clrTint) << "10:30";

  // Nothing collected outlives the drawing: the group's events are read
  // afresh.
  x.data()->RemoveAllEvents();
  x.Refresh();
  // Events kept from the drawing would still be found here, although the data provider no longer
  // has them.
  EXPECT_EQ(Dyn()->FindDominantEvent(Group(0), March(16, 10), 20), nullptr);
  dc.Detach();
  pGroupPart->InternalRelease();
}

// Before a time cell is drawn, colours the work background of one row.
class OneCellPainter : public CXTPNotifySinkBase {
 public:
  OneCellPainter(CXTPNotifyConnection* pConnection, CellPart* pCell, int nRow)
      : m_pCell(pCell), m_nRow(nRow) {
    // Registers for the notice sent before a theme object is drawn. The destructor withdraws it,
    // so the sink is not called once it is gone.
    Advise(pConnection, XTP_NC_CALENDAR_BEFORE_DRAW_THEMEOBJECT);
  }
  ~OneCellPainter() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    // Other theme objects can send the same notice; lParam is taken for cell data only when wParam
    // names the cell drawing.
    if (wParam != CellPart::kDrawCell) return;
    const auto* pInfo = reinterpret_cast<const XTP_DAY_CELL_DRAW_INFO*>(lParam);
    ++m_nCells;
    // The colour is set on the one cell part that draws all the rows, so it would spread to the
    // rows after this one if the part did not put its colours back after each cell.
    if (pInfo->nIndex == m_nRow) m_pCell->m_clrsetWorkCell.clrBackground.SetCustomValue(kOwn);
  }
  static constexpr COLORREF kOwn = RGB(1, 200, 3);
  CellPart* m_pCell;
  int m_nRow;
  int m_nCells = 0;
};

TEST_F(Office2007DynamicBackground, AHandlersColoursServeOneTintedCell) {
  auto* pGroupPart = new CellsGroupPart();
  pGroupPart->SetTheme(m_pTheme, m_pTheme);
  pGroupPart->m_pCell = m_pCell;
  zel::testing::DibTarget dib(400, 300);
  CDC dc;
  dc.Attach(dib.dc());
  Store({L"long", March(16), March(17), TRUE, kBusy, TRUE});
  x.Refresh();
  // The flag asks the theme to send the notice for cells; the painter relies on it being set
  // before the drawing.
  m_pTheme->SetBeforeDrawFlags(CellPart::kDrawCell);
  // Row 19 is 9:30. The rows on both sides of it are read as well, to show the tint before and
  // after the handler's cell.
  OneCellPainter painter(x.calendar().GetConnection(), m_pCell, 19);
  pGroupPart->Draw(Group(0), &dc);
  auto fill = [&](int nRow) {
    const CRect rc = Group(0)->GetCellRect(nRow);
    return dib.Pixel(rc.CenterPoint().x, rc.CenterPoint().y);
  };
  // The handler has to have been called for more cells than the one it colours; otherwise the
  // neighbours would say nothing about putting the colour back.
  EXPECT_GT(painter.m_nCells, 3);
  // The handler changes the work background alone, and 185 is the tint of work cells, so the
  // checks below hold only if these three rows are work time.
  for (int nRow : {18, 19, 20})
    ASSERT_TRUE(Group(0)->IsWorkDateTime(Group(0)->GetCellDateTime(nRow))) << "work hours";
  // The handler runs after the tint has been set for the cell, which is why its colour wins.
  EXPECT_EQ(fill(19), OneCellPainter::kOwn) << "the handler's colour over the tint";
  EXPECT_EQ(fill(18), Lighten(kCategory, 185));
  EXPECT_EQ(fill(20), Lighten(kCategory, 185)) << "the next cell has the tint again";
  EXPECT_FALSE(m_pCell->m_clrsetWorkCell.clrBackground.IsCustomValue());
  dc.Detach();
  pGroupPart->InternalRelease();
}

}  // namespace
