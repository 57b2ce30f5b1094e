// The Office 2007 theme's top-level parts: a setter replaces a child of
// the tree (the old part freed, the new one attached under the theme with
// its name and its own children), and the part that draws a day view's
// box is the one its group part gives for that kind of box, whose colours
// the in-place editor then takes.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <vector>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007CellDynBackground.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewGroup.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewHeader.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007PrevNextEventButtons.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007TimeScale.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewDay.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewEvent.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewGroup.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeMonthView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeMonthViewEvent.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeWeekView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeWeekViewEvent.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarViewEventSubjectEditor.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPResourceImages.h"

using namespace calendar_testing;

namespace {

using Theme = CXTPCalendarThemeOffice2007;

CXTPCalendarThemeOffice2007* MakeTheme() {
  CRuntimeClass* pClass = CRuntimeClass::FromName(L"CXTPCalendarThemeOffice2007");
  return pClass ? dynamic_cast<CXTPCalendarThemeOffice2007*>(pClass->CreateObject()) : nullptr;
}

// A part that notes when it is freed.
template <class T>
class Watched : public T {
 public:
  explicit Watched(bool* pbFreed) : m_pbFreed(pbFreed) {}
  ~Watched() override { *m_pbFreed = true; }
  bool* m_pbFreed;
};

struct ThemeScope {
  ThemeScope() {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    pTheme = MakeTheme();
  }
  ~ThemeScope() {
    if (pTheme) pTheme->InternalRelease();
  }
  Theme* pTheme;
};

TEST(Office2007ThemeParts, ASetterReplacesItsChildFreeingTheOldPart) {
  struct Row {
    const char* name;
    int nChild;
    LPCWSTR pcszName;
    std::function<CXTPCalendarThemePart*(bool*)> make;
    std::function<void(Theme*, CXTPCalendarThemePart*)> set;
    std::function<CXTPCalendarThemePart*(Theme*)> getX;
    std::function<CXTPCalendarThemePart*(Theme*)> get;  // the common class's getter
  };
  const Row rows[] = {
      {"colours set", 0, L"ColorsSet", [](bool* p) { return new Watched<Theme::CTOColorsSet>(p); },
       [](Theme* t, CXTPCalendarThemePart* p) {
         t->SetColorsSetPart(dynamic_cast<Theme::CTOColorsSet*>(p));
       },
       [](Theme* t) { return t->GetColorsSetPartX(); },
       [](Theme* t) { return t->GetColorsSetPart(); }},
      {"header", 1, L"Header", [](bool* p) { return new Watched<Theme::CTOHeader>(p); },
       [](Theme* t, CXTPCalendarThemePart* p) {
         t->SetHeaderPart(dynamic_cast<Theme::CTOHeader*>(p));
       },
       [](Theme* t) { return t->GetHeaderPartX(); }, [](Theme* t) { return t->GetHeaderPart(); }},
      {"event", 2, L"Event", [](bool* p) { return new Watched<Theme::CTOEvent>(p); },
       [](Theme* t, CXTPCalendarThemePart* p) {
         t->SetEventPart(dynamic_cast<Theme::CTOEvent*>(p));
       },
       [](Theme* t) { return t->GetEventPartX(); }, [](Theme* t) { return t->GetEventPart(); }},
      {"day view", 3, L"DayView", [](bool* p) { return new Watched<Theme::CTODayView>(p); },
       [](Theme* t, CXTPCalendarThemePart* p) {
         t->SetDayViewPart(dynamic_cast<Theme::CTODayView*>(p));
       },
       [](Theme* t) { return t->GetDayViewPartX(); }, [](Theme* t) { return t->GetDayViewPart(); }},
      {"month view", 4, L"MonthView", [](bool* p) { return new Watched<Theme::CTOMonthView>(p); },
       [](Theme* t, CXTPCalendarThemePart* p) {
         t->SetMonthViewPart(dynamic_cast<Theme::CTOMonthView*>(p));
       },
       [](Theme* t) { return t->GetMonthViewPartX(); },
       [](Theme* t) { return t->GetMonthViewPart(); }},
      {"week view", 5, L"WeekView", [](bool* p) { return new Watched<Theme::CTOWeekView>(p); },
       [](Theme* t, CXTPCalendarThemePart* p) {
         t->SetWeekViewPart(dynamic_cast<Theme::CTOWeekView*>(p));
       },
       [](Theme* t) { return t->GetWeekViewPartX(); },
       [](Theme* t) { return t->GetWeekViewPart(); }},
      {"dynamic cell background", 6, L"CellDynBackground",
       [](bool* p) { return new Watched<Theme::CTOCellDynBackground>(p); },
       [](Theme* t, CXTPCalendarThemePart* p) {
         t->SetCellDynBackgroundPart(dynamic_cast<Theme::CTOCellDynBackground*>(p));
       },
       [](Theme* t) { return t->GetCellDynBackgroundPartX(); },
       [](Theme* t) { return t->GetCellDynBackgroundPart(); }},
      {"previous and next event buttons", 7, L"PrevNextEventButtons",
       [](bool* p) { return new Watched<CTOPrevNextEventButtons>(p); },
       [](Theme* t, CXTPCalendarThemePart* p) {
         t->SetPrevNextEventButtonsPart(dynamic_cast<CTOPrevNextEventButtons*>(p));
       },
       [](Theme* t) { return t->GetPrevNextEventButtonsPartX(); },
       [](Theme* t) { return t->GetPrevNextEventButtonsPart(); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ThemeScope scope;
    Theme* pTheme = scope.pTheme;
    ASSERT_NE(pTheme, nullptr);
    bool bFirstFreed = false, bSecondFreed = false;
    CXTPCalendarThemePart* pFirst = r.make(&bFirstFreed);
    CXTPCalendarThemePart* pSecond = r.make(&bSecondFreed);
    r.set(pTheme, pFirst);
    ASSERT_EQ(pTheme->GetChildAt(r.nChild), pFirst);
    r.set(pTheme, pSecond);
    EXPECT_TRUE(bFirstFreed) << "the replaced part is freed";
    EXPECT_FALSE(bSecondFreed);
    EXPECT_EQ(pTheme->GetChildAt(r.nChild), pSecond);
    EXPECT_EQ(r.getX(pTheme), pSecond);
    EXPECT_EQ(r.get(pTheme), pSecond);
    EXPECT_EQ(pSecond->GetTheme(), pTheme) << "attached by the setter";
    EXPECT_EQ(pSecond->GetParentPart(), static_cast<CXTPCalendarThemePart*>(pTheme));
    EXPECT_EQ(pSecond->GetInstanceName(), CString(r.pcszName));
    for (int i = 0; i < 8; ++i) {
      if (i != r.nChild) {
        EXPECT_NE(pTheme->GetChildAt(i), pSecond) << "child " << i;
      }
    }

    r.set(pTheme, nullptr);
    EXPECT_TRUE(bSecondFreed);
    EXPECT_EQ(pTheme->GetChildAt(r.nChild), nullptr);
    EXPECT_EQ(r.getX(pTheme), nullptr);
    EXPECT_EQ(r.get(pTheme), nullptr);
  }
}

TEST(Office2007ThemeParts, ANewDayViewPartComesWithItsOwnChildren) {
  ThemeScope scope;
  ASSERT_NE(scope.pTheme, nullptr);
  auto* pDayView = new Theme::CTODayView();
  scope.pTheme->SetDayViewPart(pDayView);
  ASSERT_NE(pDayView->GetHeaderPartX(), nullptr);
  EXPECT_EQ(pDayView->GetHeaderPartX()->GetTheme(), scope.pTheme);
  EXPECT_EQ(pDayView->GetHeaderPartX()->GetParentPart(),
            static_cast<CXTPCalendarThemePart*>(pDayView));
  ASSERT_NE(pDayView->GetTimeScalePartX(), nullptr);
  EXPECT_EQ(pDayView->GetTimeScalePartX()->GetInstanceName(), CString(L"TimeScale"));
}

TEST(Office2007ThemeParts, NewMonthWeekAndButtonsPartsComeWithTheirOwnChildren) {
  struct Row {
    const char* name;
    std::function<CXTPCalendarThemePart*(Theme*)> setNew;  // the new part
    std::vector<CString> names;                            // its children 0, 1, ...
  } rows[] = {
      {"month view",
       [](Theme* t) {
         auto* p = new Theme::CTOMonthView();
         t->SetMonthViewPart(p);
         return static_cast<CXTPCalendarThemePart*>(p);
       },
       {L"Header", L"Event", L"WeekDayHeader", L"WeekHeader", L"Day"}},
      {"week view",
       [](Theme* t) {
         auto* p = new Theme::CTOWeekView();
         t->SetWeekViewPart(p);
         return static_cast<CXTPCalendarThemePart*>(p);
       },
       {L"Event", L"Day"}},
      {"buttons",
       [](Theme* t) {
         auto* p = new CTOPrevNextEventButtons();
         t->SetPrevNextEventButtonsPart(p);
         return static_cast<CXTPCalendarThemePart*>(p);
       },
       {L"PrevEventButton", L"NextEventButton"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ThemeScope scope;
    ASSERT_NE(scope.pTheme, nullptr);
    CXTPCalendarThemePart* pPart = r.setNew(scope.pTheme);
    ASSERT_GE(pPart->GetChildCount(), static_cast<int>(r.names.size()));
    for (size_t i = 0; i < r.names.size(); ++i) {
      CXTPCalendarThemePart* pChild = pPart->GetChildAt(static_cast<int>(i));
      ASSERT_NE(pChild, nullptr) << i;
      EXPECT_EQ(pChild->GetInstanceName(), r.names[i]);
      EXPECT_EQ(pChild->GetTheme(), scope.pTheme);
      EXPECT_EQ(pChild->GetParentPart(), pPart);
    }
  }
}

// Office 2007 event parts for the day view's bars and boxes.
class O7MultiDay : public virtual CXTPCalendarTheme::CTODayViewEvent_MultiDay,
                   public virtual Theme::CTOEvent {};
class O7SingleDay : public virtual CXTPCalendarTheme::CTODayViewEvent_SingleDay,
                    public virtual Theme::CTOEvent {};

template <class T>
T* ChildAs(const CXTPCalendarThemePart* pPart, int nIndex) {
  return nIndex < pPart->GetChildCount() ? dynamic_cast<T*>(pPart->GetChildAt(nIndex)) : nullptr;
}

// Children 0 bars, 1 boxes.
class TestGroup : public CXTPCalendarTheme::CTODayViewDayGroup {
 public:
  CXTPCalendarThemePart* CreateChild0() override { return new O7MultiDay(); }
  CXTPCalendarThemePart* CreateChild1() override { return new O7SingleDay(); }
  CXTPCalendarTheme::CTODayViewEvent_MultiDay* GetMultiDayEventPart() override {
    return ChildAs<O7MultiDay>(this, 0);
  }
  CXTPCalendarTheme::CTODayViewEvent_SingleDay* GetSingleDayEventPart() override {
    return ChildAs<O7SingleDay>(this, 1);
  }
  CRect GetExpandButtonRect(const XTP_CALENDAR_THEME_GROUPEX_LAYOUT& /*layout*/,
                            DWORD /*dwButton*/) override {
    return CRect();
  }
};

class TestDay : public CXTPCalendarTheme::CTODayViewDay {
 public:
  CXTPCalendarThemePart* CreateChild0() override { return new TestGroup(); }
  CXTPCalendarTheme::CTODayViewDayGroup* GetGroupPart() override {
    return ChildAs<TestGroup>(this, 0);
  }
};

// The Office 2007 day view part with a day part below it; its own
// children are those of the theme's.
class TestDayView : public Theme::CTODayView {
 public:
  CXTPCalendarThemePart* CreateChild3() override { return new TestDay(); }
  CXTPCalendarTheme::CTODayViewDay* GetDayPart() override { return ChildAs<TestDay>(this, 3); }
};

TEST(Office2007ThemeParts, TheDayViewsGroupPartDrawsItsBoxesAndBars) {
  ThemeScope scope;
  Theme* pTheme = scope.pTheme;
  ASSERT_NE(pTheme, nullptr);
  InteractionFixture x{2, CSize(600, 400)};
  const COleDateTime dtDay(2026, 3, 16, 0, 0, 0);
  StoreEvent(x.data(), dtDay + COleDateTimeSpan(0, 9, 0, 0), dtDay + COleDateTimeSpan(0, 10, 0, 0),
             L"box");
  StoreEvent(x.data(), dtDay, dtDay + COleDateTimeSpan(2, 0, 0, 0), L"bar", TRUE);
  x.Refresh();
  CXTPCalendarViewEvent* pBox = x.Box(L"box");
  CXTPCalendarViewEvent* pBar = x.Box(L"bar");
  ASSERT_NE(pBox, nullptr);
  ASSERT_NE(pBar, nullptr);

  CXTPCalendarTheme::CTODayViewDayGroup* pOwnGroup =
      pTheme->GetDayViewPartX()->GetDayPartX()->GetGroupPartX();
  EXPECT_EQ(pTheme->GetThemePartForEvent(pBox),
            static_cast<CXTPCalendarTheme::CTOEvent*>(pOwnGroup->GetSingleDayEventPart()))
      << "the theme's own day column's part";
  EXPECT_EQ(pTheme->GetThemePartForEvent(pBar),
            static_cast<CXTPCalendarTheme::CTOEvent*>(pOwnGroup->GetMultiDayEventPart()));
  EXPECT_EQ(pTheme->GetThemePartForEvent(nullptr), nullptr);

  auto* pDayView = new TestDayView();
  pTheme->SetDayViewPart(pDayView);
  CXTPCalendarTheme::CTODayViewDayGroup* pGroup = pDayView->GetDayPart()->GetGroupPart();
  ASSERT_NE(pGroup, nullptr);
  ASSERT_NE(pGroup->GetSingleDayEventPart(), nullptr);
  ASSERT_NE(pGroup->GetMultiDayEventPart(), nullptr);
  EXPECT_EQ(pTheme->GetThemePartForEvent(pBox),
            static_cast<CXTPCalendarTheme::CTOEvent*>(pGroup->GetSingleDayEventPart()));
  EXPECT_EQ(pTheme->GetThemePartForEvent(pBar),
            static_cast<CXTPCalendarTheme::CTOEvent*>(pGroup->GetMultiDayEventPart()));

  // The editor takes the colours of the part that draws the box.
  x.calendar().SetTheme(pTheme);
  pTheme->InternalAddRef();
  struct Case {
    CXTPCalendarViewEvent* pViewEvent;
    Theme::CTOEvent* pPart;
    COLORREF clrDark;
  } cases[] = {
      {pBox, dynamic_cast<O7SingleDay*>(pGroup->GetSingleDayEventPart()), RGB(10, 120, 30)},
      {pBar, dynamic_cast<O7MultiDay*>(pGroup->GetMultiDayEventPart()), RGB(150, 20, 90)},
  };
  pTheme->GetEventPartX()->m_fcsetNormal.grclrBackground.SetCustomValue(RGB(1, 1, 1), RGB(2, 2, 2));
  for (const Case& k : cases) {
    ASSERT_NE(k.pPart, nullptr);
    k.pPart->m_fcsetNormal.grclrBackground.SetCustomValue(RGB(250, 250, 250), k.clrDark);
    CWnd* pEditor = pTheme->StartEditSubject(k.pViewEvent);
    auto* pColored = dynamic_cast<CXTPCalendarViewEventSubjectEditorColored*>(pEditor);
    ASSERT_NE(pColored, nullptr);
    EXPECT_EQ(pColored->GetBackground().clrDark_.GetColor(), k.clrDark)
        << k.pViewEvent->GetEvent()->GetSubject().GetString();
    pEditor->DestroyWindow();
    delete pEditor;
  }
  x.calendar().SetTheme(nullptr);
}

// A view part whose day part (child 0) has bar (0) and box (1) parts.
template <class ViewPart, class DayPart, class Bar, class Box>
class TestViewPart : public ViewPart {
 public:
  class Day : public DayPart {
   public:
    CXTPCalendarThemePart* CreateChild0() override { return new Bar(); }
    CXTPCalendarThemePart* CreateChild1() override { return new Box(); }
    Bar* GetMultiDayEventPart() override { return ChildAs<Bar>(this, 0); }
    Box* GetSingleDayEventPart() override { return ChildAs<Box>(this, 1); }
  };
  CXTPCalendarThemePart* CreateChild0() override { return new Day(); }
  Day* GetDayPart() override { return ChildAs<Day>(this, 0); }
};
using TestWeekPart = TestViewPart<CXTPCalendarTheme::CTOWeekView, CXTPCalendarTheme::CTOWeekViewDay,
                                  CXTPCalendarTheme::CTOWeekViewEvent_MultiDay,
                                  CXTPCalendarTheme::CTOWeekViewEvent_SingleDay>;
using TestMonthPart =
    TestViewPart<CXTPCalendarTheme::CTOMonthView, CXTPCalendarTheme::CTOMonthViewDay,
                 CXTPCalendarTheme::CTOMonthViewEvent_MultiDay,
                 CXTPCalendarTheme::CTOMonthViewEvent_SingleDay>;

// The theme answering the common week and month getters with test parts,
// as it will once its own parts of those views exist.
class WeekMonthTheme : public Theme {
 public:
  WeekMonthTheme() {
    m_pWeek->SetTheme(this, this);
    m_pMonth->SetTheme(this, this);
  }
  ~WeekMonthTheme() override {
    m_pWeek->InternalRelease();
    m_pMonth->InternalRelease();
  }
  CXTPCalendarTheme::CTOWeekView* GetWeekViewPart() override { return m_pWeek; }
  CXTPCalendarTheme::CTOMonthView* GetMonthViewPart() override { return m_pMonth; }
  TestWeekPart* m_pWeek = new TestWeekPart();
  TestMonthPart* m_pMonth = new TestMonthPart();
};

// The first view event of that subject in the view's days.
CXTPCalendarViewEvent* FindBox(CXTPCalendarView* pView, LPCWSTR pcszSubject) {
  for (int d = 0; d < pView->GetViewDayCount(); ++d) {
    CXTPCalendarViewDay* pDay = pView->GetViewDay_(d);
    for (int i = 0; pDay && i < pDay->GetViewEventsCount(); ++i)
      if (pDay->GetViewEvent(i)->GetEvent()->GetSubject() == pcszSubject)
        return pDay->GetViewEvent(i);
  }
  return nullptr;
}

TEST(Office2007ThemeParts, WeekAndMonthBoxesAreDrawnByTheirViewsDayParts) {
  XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
  CalendarFixture f{CSize(600, 400)};
  const COleDateTime dtDay(2026, 3, 17, 0, 0, 0);
  StoreEvent(f.calendar().GetDataProvider(), dtDay + COleDateTimeSpan(0, 9, 0, 0),
             dtDay + COleDateTimeSpan(0, 10, 0, 0), L"box");
  StoreEvent(f.calendar().GetDataProvider(), dtDay, dtDay + COleDateTimeSpan(2, 0, 0, 0), L"bar",
             TRUE);

  Theme* pPlain = MakeTheme();
  ASSERT_NE(pPlain, nullptr);
  f.calendar().SetTheme(pPlain);
  // The theme's own week and month views: their day parts' two event parts.
  struct OwnCase {
    const char* name;
    CXTPCalendarView* pView;
    CXTPCalendarTheme::CTOEvent* pBar;
    CXTPCalendarTheme::CTOEvent* pBox;
  } ownCases[] = {
      {"week", f.calendar().GetWeekView(),
       pPlain->GetWeekViewPart()->GetDayPart()->GetMultiDayEventPart(),
       pPlain->GetWeekViewPart()->GetDayPart()->GetSingleDayEventPart()},
      {"month", f.calendar().GetMonthView(),
       pPlain->GetMonthViewPart()->GetDayPart()->GetMultiDayEventPart(),
       pPlain->GetMonthViewPart()->GetDayPart()->GetSingleDayEventPart()},
  };
  for (const OwnCase& c : ownCases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.pBox, nullptr);
    f.calendar().SetActiveView(c.pView);
    c.pView->ShowDay(dtDay);
    f.calendar().Populate();
    ASSERT_NE(FindBox(c.pView, L"box"), nullptr);
    EXPECT_EQ(pPlain->GetThemePartForEvent(FindBox(c.pView, L"box")), c.pBox);
    ASSERT_NE(FindBox(c.pView, L"bar"), nullptr);
    EXPECT_EQ(pPlain->GetThemePartForEvent(FindBox(c.pView, L"bar")), c.pBar);
  }

  auto* pTheme = new WeekMonthTheme();
  f.calendar().SetTheme(pTheme);
  struct Case {
    const char* name;
    CXTPCalendarView* pView;
    CXTPCalendarTheme::CTOEvent* pBar;
    CXTPCalendarTheme::CTOEvent* pBox;
  } cases[] = {
      {"week", f.calendar().GetWeekView(), pTheme->m_pWeek->GetDayPart()->GetMultiDayEventPart(),
       pTheme->m_pWeek->GetDayPart()->GetSingleDayEventPart()},
      {"month", f.calendar().GetMonthView(), pTheme->m_pMonth->GetDayPart()->GetMultiDayEventPart(),
       pTheme->m_pMonth->GetDayPart()->GetSingleDayEventPart()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_NE(k.pBar, nullptr);
    ASSERT_NE(k.pBox, nullptr);
    f.calendar().SetActiveView(k.pView);
    k.pView->ShowDay(dtDay);
    f.calendar().Populate();
    CXTPCalendarViewEvent* pBox = FindBox(k.pView, L"box");
    CXTPCalendarViewEvent* pBar = FindBox(k.pView, L"bar");
    ASSERT_NE(pBox, nullptr);
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pTheme->GetThemePartForEvent(pBox), k.pBox);
    EXPECT_EQ(pTheme->GetThemePartForEvent(pBar), k.pBar);
  }
  f.calendar().SetTheme(nullptr);
}

}  // namespace
