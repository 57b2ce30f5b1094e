// Every getter of the Office 2007 part tree answers the child it stands
// for, by name and place, and null once that child is gone or before it
// was ever made; the font-and-colour set's font accessor answers the
// effective font.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007AllDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Cell.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007CellDynBackground.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayHeader.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewGroup.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewHeader.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007GroupHeader.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewEvents.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewHeaders.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007PrevNextEventButtons.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007TimeScale.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekViewEvents.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEventIcons.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/common/XTPResourceImages.h"

namespace {

using O7 = CXTPCalendarThemeOffice2007;
using Part = CXTPCalendarThemePart;

// One getter, called on the part that holds the member.
struct Accessor {
  // Label for failure messages. ACCESSOR spells it from its arguments, as in
  // "O7::CTOHeader::GetHeightFormula"; EventChildren passes bare getter names, because #P would
  // print the template parameter E and not the class.
  std::string name;
  // Takes and returns the base class, so that getters of unrelated part classes fit into one
  // vector; the cast down to the getter's class happens inside the call.
  std::function<Part*(Part*)> get;
};

// The getter fn of class P as a call on a part of the tree; a part of
// another class is a failure of its own.
template <class P, class R>
Accessor MakeAccessor(const char* pcszName, R* (P::*fn)()) {
  // The lambda keeps the pointer pcszName and not a copy of the text, so the name has to outlive
  // the accessor. String literals, as passed throughout this file, do.
  return {pcszName, [fn, pcszName](Part* pParent) -> Part* {
            P* p = dynamic_cast<P*>(pParent);
            // A null parent ends here too, since dynamic_cast of null gives null. The failure has
            // to be recorded here: the null returned next would otherwise satisfy the checks that
            // expect null after a clear or before a theme is set.
            if (!p) {
              ADD_FAILURE() << pcszName << ": the part is of another class";
              return nullptr;
            }
            // R* converts to Part* on return, which needs the full definition of R. That is why
            // the headers of the child classes are included and not just those of their parents.
            R* pResult = (p->*fn)();
            return pResult;
          }};
}
// P in the template is deduced from the type of &P::fn and not from the macro argument. For a
// getter inherited from a base class it is the base, and the cast then accepts any part derived
// from that base.
#define ACCESSOR(P, fn) MakeAccessor(#P "::" #fn, &P::fn)

// The setter fn of class P given null.
template <class P, class A>
std::function<void(Part*)> MakeClear(void (P::*fn)(A*)) {
  // A is deduced from the setter's parameter, so a row needs to name just the setter; nullptr then
  // converts to whatever child pointer the setter takes.
  return [fn](Part* pParent) {
    // A part of another class is passed over without a failure here. The test notices it through
    // the slot, which still holds its child after the clear.
    if (P* p = dynamic_cast<P*>(pParent)) (p->*fn)(nullptr);
  };
}

// A child of the tree: reached from the theme by child indexes, then its
// index and name, the getters that answer it and its setter.
struct Member {
  // Child indexes from the theme down to the parent of this child. Empty means the theme itself is
  // the parent; {3, 3, 1} goes through DayView and its Day to the Group.
  std::vector<int> path;
  // Index within the parent found at path. It is not part of path: the day view's TimeScale has
  // path {3} and index 2.
  int nChild;
  // The instance name the child is expected to carry, compared by text with GetInstanceName.
  LPCWSTR pcszName;
  // Getters that must all return the very same child pointer, and null after clear.
  std::vector<Accessor> accessors;
  // Empties the slot by calling the setter with null; it is handed the parent, not the child.
  std::function<void(Part*)> clear;
};

// The header of each view and its height formula, child 0.
Member Formula(std::vector<int> path) {
  // The path given is that of the header itself, which is the parent in this row: Formula({3, 0})
  // checks child 0 below the day view's Header, found at DayView (3), Header (0).
  return {std::move(path),
          0,
          L"HeightFormula",
          {ACCESSOR(O7::CTOHeader, GetHeightFormula), ACCESSOR(O7::CTOHeader, GetHeightFormulaX)},
          MakeClear(&O7::CTOHeader::SetHeightFormula)};
}

// An Office 2007 event part's two children.
template <class E>
std::vector<Member> EventChildren(const std::vector<int>& path) {
  // Both rows have the same parent, so path is copied into each. MakeAccessor is called directly
  // to keep E out of the printed names. E is the event class of one view, and the parts at all
  // paths passed for it must cast to the class that declares these getters.
  return {{path,
           0,
           L"EventIconsToDraw",
           {MakeAccessor("GetEventIconsToDraw", &E::GetEventIconsToDraw),
            MakeAccessor("GetEventIconsToDrawX", &E::GetEventIconsToDrawX)},
           MakeClear(&E::SetEventIconsToDraw)},
          {path,
           1,
           L"HeightFormula",
           {MakeAccessor("GetHeightFormula", &E::GetHeightFormula),
            MakeAccessor("GetHeightFormulaX", &E::GetHeightFormulaX)},
           MakeClear(&E::SetHeightFormula)}};
}

// The expected tree as a flat table, built anew on each call. The order of the rows does not
// matter, as each carries its full path, but the indexes do: inserting a child ahead of others
// shifts its siblings, and the paths through them have to change as well. A part added to the
// theme needs a row here, or EveryChildOfTheTreeHasItsGetters fails.
std::vector<Member> TheTree() {
  using Buttons = CTOPrevNextEventButtons;
  // A row with an empty path describes a child of the theme; its nChild is then the first index in
  // the paths of everything below it. MonthView is child 4, so its Day is {4} with index 4, and
  // that day's Header is {4, 4} with index 0.
  std::vector<Member> members = {
      // The theme's eight parts.
      {{},
       0,
       L"ColorsSet",
       {ACCESSOR(O7, GetColorsSetPart), ACCESSOR(O7, GetColorsSetPartX)},
       MakeClear(&O7::SetColorsSetPart)},
      {{},
       1,
       L"Header",
       {ACCESSOR(O7, GetHeaderPart), ACCESSOR(O7, GetHeaderPartX)},
       MakeClear(&O7::SetHeaderPart)},
      {{},
       2,
       L"Event",
       {ACCESSOR(O7, GetEventPart), ACCESSOR(O7, GetEventPartX)},
       MakeClear(&O7::SetEventPart)},
      {{},
       3,
       L"DayView",
       {ACCESSOR(O7, GetDayViewPart), ACCESSOR(O7, GetDayViewPartX)},
       MakeClear(&O7::SetDayViewPart)},
      {{},
       4,
       L"MonthView",
       {ACCESSOR(O7, GetMonthViewPart), ACCESSOR(O7, GetMonthViewPartX)},
       MakeClear(&O7::SetMonthViewPart)},
      {{},
       5,
       L"WeekView",
       {ACCESSOR(O7, GetWeekViewPart), ACCESSOR(O7, GetWeekViewPartX)},
       MakeClear(&O7::SetWeekViewPart)},
      {{},
       6,
       L"CellDynBackground",
       {ACCESSOR(O7, GetCellDynBackgroundPart), ACCESSOR(O7, GetCellDynBackgroundPartX)},
       MakeClear(&O7::SetCellDynBackgroundPart)},
      {{},
       7,
       L"PrevNextEventButtons",
       {ACCESSOR(O7, GetPrevNextEventButtonsPart), ACCESSOR(O7, GetPrevNextEventButtonsPartX)},
       MakeClear(&O7::SetPrevNextEventButtonsPart)},
      Formula({1}),

      // The day view.
      {{3},
       0,
       L"Header",
       {ACCESSOR(O7::CTODayView, GetHeaderPart), ACCESSOR(O7::CTODayView, GetHeaderPartX)},
       MakeClear(&O7::CTODayView::SetHeaderPart)},
      {{3},
       1,
       L"Event",
       {ACCESSOR(O7::CTODayView, GetEventPart), ACCESSOR(O7::CTODayView, GetEventPartX)},
       MakeClear(&O7::CTODayView::SetEventPart)},
      {{3},
       2,
       L"TimeScale",
       {ACCESSOR(O7::CTODayView, GetTimeScalePart), ACCESSOR(O7::CTODayView, GetTimeScalePartX)},
       MakeClear(&O7::CTODayView::SetTimeScalePart)},
      {{3},
       3,
       L"Day",
       {ACCESSOR(O7::CTODayView, GetDayPart), ACCESSOR(O7::CTODayView, GetDayPartX)},
       MakeClear(&O7::CTODayView::SetDayPart)},
      Formula({3, 0}),
      {{3, 2},
       0,
       L"HeightFormula",
       {ACCESSOR(O7::CTODayViewTimeScale, GetHeightFormula),
        ACCESSOR(O7::CTODayViewTimeScale, GetHeightFormulaX)},
       MakeClear(&O7::CTODayViewTimeScale::SetHeightFormula)},
      {{3, 3},
       0,
       L"Header",
       {ACCESSOR(O7::CTODayViewDay, GetHeaderPart), ACCESSOR(O7::CTODayViewDay, GetHeaderPartX)},
       MakeClear(&O7::CTODayViewDay::SetHeaderPart)},
      {{3, 3},
       1,
       L"Group",
       {ACCESSOR(O7::CTODayViewDay, GetGroupPart), ACCESSOR(O7::CTODayViewDay, GetGroupPartX)},
       MakeClear(&O7::CTODayViewDay::SetGroupPart)},
      Formula({3, 3, 0}),
      {{3, 3, 1},
       0,
       L"Header",
       {ACCESSOR(O7::CTODayViewDayGroup, GetHeaderPart),
        ACCESSOR(O7::CTODayViewDayGroup, GetHeaderPartX)},
       MakeClear(&O7::CTODayViewDayGroup::SetHeaderPart)},
      {{3, 3, 1},
       1,
       L"AllDayEvents",
       {ACCESSOR(O7::CTODayViewDayGroup, GetAllDayEventsPart),
        ACCESSOR(O7::CTODayViewDayGroup, GetAllDayEventsPartX)},
       MakeClear(&O7::CTODayViewDayGroup::SetAllDayEventsPart)},
      {{3, 3, 1},
       2,
       L"Cell",
       {ACCESSOR(O7::CTODayViewDayGroup, GetCellPart),
        ACCESSOR(O7::CTODayViewDayGroup, GetCellPartX)},
       MakeClear(&O7::CTODayViewDayGroup::SetCellPart)},
      {{3, 3, 1},
       3,
       L"MultiDayEvent",
       {ACCESSOR(O7::CTODayViewDayGroup, GetMultiDayEventPart),
        ACCESSOR(O7::CTODayViewDayGroup, GetMultiDayEventPartX)},
       MakeClear(&O7::CTODayViewDayGroup::SetMultiDayEventPart)},
      {{3, 3, 1},
       4,
       L"SingleDayEvent",
       {ACCESSOR(O7::CTODayViewDayGroup, GetSingleDayEventPart),
        ACCESSOR(O7::CTODayViewDayGroup, GetSingleDayEventPartX)},
       MakeClear(&O7::CTODayViewDayGroup::SetSingleDayEventPart)},
      Formula({3, 3, 1, 0}),

      // The month view.
      {{4},
       0,
       L"Header",
       {ACCESSOR(O7::CTOMonthView, GetHeaderPart), ACCESSOR(O7::CTOMonthView, GetHeaderPartX)},
       MakeClear(&O7::CTOMonthView::SetHeaderPart)},
      {{4},
       1,
       L"Event",
       {ACCESSOR(O7::CTOMonthView, GetEventPart), ACCESSOR(O7::CTOMonthView, GetEventPartX)},
       MakeClear(&O7::CTOMonthView::SetEventPart)},
      {{4},
       2,
       L"WeekDayHeader",
       {ACCESSOR(O7::CTOMonthView, GetWeekDayHeaderPart),
        ACCESSOR(O7::CTOMonthView, GetWeekDayHeaderPartX)},
       MakeClear(&O7::CTOMonthView::SetWeekDayHeaderPart)},
      {{4},
       3,
       L"WeekHeader",
       {ACCESSOR(O7::CTOMonthView, GetWeekHeaderPart),
        ACCESSOR(O7::CTOMonthView, GetWeekHeaderPartX)},
       MakeClear(&O7::CTOMonthView::SetWeekHeaderPart)},
      {{4},
       4,
       L"Day",
       {ACCESSOR(O7::CTOMonthView, GetDayPart), ACCESSOR(O7::CTOMonthView, GetDayPartX)},
       MakeClear(&O7::CTOMonthView::SetDayPart)},
      Formula({4, 0}),
      Formula({4, 2}),
      Formula({4, 3}),
      {{4, 4},
       0,
       L"Header",
       {ACCESSOR(O7::CTOMonthViewDay, GetHeaderPart),
        ACCESSOR(O7::CTOMonthViewDay, GetHeaderPartX)},
       MakeClear(&O7::CTOMonthViewDay::SetHeaderPart)},
      {{4, 4},
       1,
       L"MultiDayEvent",
       {ACCESSOR(O7::CTOMonthViewDay, GetMultiDayEventPart),
        ACCESSOR(O7::CTOMonthViewDay, GetMultiDayEventPartX)},
       MakeClear(&O7::CTOMonthViewDay::SetMultiDayEventPart)},
      {{4, 4},
       2,
       L"SingleDayEvent",
       {ACCESSOR(O7::CTOMonthViewDay, GetSingleDayEventPart),
        ACCESSOR(O7::CTOMonthViewDay, GetSingleDayEventPartX)},
       MakeClear(&O7::CTOMonthViewDay::SetSingleDayEventPart)},
      Formula({4, 4, 0}),

      // The week view.
      {{5},
       0,
       L"Event",
       {ACCESSOR(O7::CTOWeekView, GetEventPart), ACCESSOR(O7::CTOWeekView, GetEventPartX)},
       MakeClear(&O7::CTOWeekView::SetEventPart)},
      {{5},
       1,
       L"Day",
       {ACCESSOR(O7::CTOWeekView, GetDayPart), ACCESSOR(O7::CTOWeekView, GetDayPartX)},
       MakeClear(&O7::CTOWeekView::SetDayPart)},
      {{5, 1},
       0,
       L"Header",
       {ACCESSOR(O7::CTOWeekViewDay, GetHeaderPart), ACCESSOR(O7::CTOWeekViewDay, GetHeaderPartX)},
       MakeClear(&O7::CTOWeekViewDay::SetHeaderPart)},
      {{5, 1},
       1,
       L"MultiDayEvent",
       {ACCESSOR(O7::CTOWeekViewDay, GetMultiDayEventPart),
        ACCESSOR(O7::CTOWeekViewDay, GetMultiDayEventPartX)},
       MakeClear(&O7::CTOWeekViewDay::SetMultiDayEventPart)},
      {{5, 1},
       2,
       L"SingleDayEvent",
       {ACCESSOR(O7::CTOWeekViewDay, GetSingleDayEventPart),
        ACCESSOR(O7::CTOWeekViewDay, GetSingleDayEventPartX)},
       MakeClear(&O7::CTOWeekViewDay::SetSingleDayEventPart)},
      Formula({5, 1, 0}),

      // The previous and next event buttons.
      {{7},
       0,
       L"PrevEventButton",
       {ACCESSOR(Buttons, GetPrevButtonPart), ACCESSOR(Buttons, GetPrevButton)},
       MakeClear(&Buttons::SetPrevButton)},
      {{7},
       1,
       L"NextEventButton",
       {ACCESSOR(Buttons, GetNextButtonPart), ACCESSOR(Buttons, GetNextButton)},
       MakeClear(&Buttons::SetNextButton)},
  };
  // Every event part of the views: the day view's own and its group's
  // two, the month and week views' own and their days' two.
  for (const std::vector<int>& path :
       {std::vector<int>{3, 1}, std::vector<int>{3, 3, 1, 3}, std::vector<int>{3, 3, 1, 4}})
    for (Member& m : EventChildren<O7::CTODayViewEvent>(path)) members.push_back(std::move(m));
  // The month view's Event is {4, 1}; {4, 4, 1} and {4, 4, 2} are its day's MultiDayEvent and
  // SingleDayEvent. Three paths with two children each add six rows, as do the loops for the other
  // two views.
  for (const std::vector<int>& path :
       {std::vector<int>{4, 1}, std::vector<int>{4, 4, 1}, std::vector<int>{4, 4, 2}})
    for (Member& m : EventChildren<O7::CTOMonthViewEvent>(path)) members.push_back(std::move(m));
  // The table gives the week view no Header of its own, so its Event is child 0 and its Day child
  // 1, one lower than a reader of the month view's paths would expect. Moving out of m is fine,
  // because the range-for keeps the returned vector alive until the loop ends.
  for (const std::vector<int>& path :
       {std::vector<int>{5, 0}, std::vector<int>{5, 1, 1}, std::vector<int>{5, 1, 2}})
    for (Member& m : EventChildren<O7::CTOWeekViewEvent>(path)) members.push_back(std::move(m));
  return members;
}

// The part at the path below the theme, its instance names on the way
// written into *pstrWhere; null where the path breaks.
Part* Walk(O7* pTheme, const std::vector<int>& path, std::string* pstrWhere) {
  // The theme is a part itself, so an empty path returns it with "theme" as the text. A non-empty
  // path needs a theme that is not null; the callers assert that first.
  Part* pPart = pTheme;
  *pstrWhere = "theme";
  for (int nIndex : path) {
    // The index is compared with the count before the child is asked for, so a path that is too
    // long for the tree ends the same way as one that meets an empty slot.
    pPart = nIndex < pPart->GetChildCount() ? pPart->GetChildAt(nIndex) : nullptr;
    // *pstrWhere keeps the names reached so far. If {3, 3, 1} breaks at its last step it reads
    // "theme/DayView/Day", which tells where the tree differs from the table; a full walk gives
    // "theme/DayView/Day/Group".
    if (!pPart) return nullptr;
    *pstrWhere += "/" + std::string(CStringA(pPart->GetInstanceName()).GetString());
  }
  return pPart;
}

class Office2007PartAccessors : public ::testing::Test {
 protected:
  // Runs ahead of each test body, so the resource module (the test executable itself) and the INI
  // name are set before MakeTheme creates a theme.
  Office2007PartAccessors() {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
  }
  // A theme made by its class name, with its whole tree.
  static O7* MakeTheme() {
    // FromName searches the runtime classes registered in the program and gives null when the name
    // is not among them, for instance because the class was not linked in.
    CRuntimeClass* pClass = CRuntimeClass::FromName(L"CXTPCalendarThemeOffice2007");
    // The result is null when the class is not found, not created or not of type O7, so callers
    // assert before use. The caller owns the theme and ends with InternalRelease.
    return pClass ? dynamic_cast<O7*>(pClass->CreateObject()) : nullptr;
  }
};

// Goes from the table to the tree: each row's child must exist at its place, be linked back to its
// parent and theme, and be what the row's getters return. The row then removes the child and asks
// again. EveryChildOfTheTreeHasItsGetters covers the opposite direction.
TEST_F(Office2007PartAccessors, EveryGetterAnswersItsChildAndNullOnceItIsGone) {
  const std::vector<Member> members = TheTree();
  for (const Member& m : members) {
    // A tree of its own: the row takes a child away.
    O7* pTheme = MakeTheme();
    ASSERT_NE(pTheme, nullptr);
    std::string strWhere;
    // Has to come before the trace, because it fills strWhere.
    Part* pParent = Walk(pTheme, m.path, &strWhere);
    const std::string strChild = CStringA(m.pcszName).GetString();
    SCOPED_TRACE(strWhere + " > " + strChild);
    // Fatal, unlike the comparisons further down, because pParent is dereferenced from here on.
    // The same holds for the index and the child itself.
    ASSERT_NE(pParent, nullptr) << "no part at " << strWhere;
    ASSERT_LT(m.nChild, pParent->GetChildCount());
    Part* pChild = pParent->GetChildAt(m.nChild);
    ASSERT_NE(pChild, nullptr);
    // Wrapped in a CString so that the text is compared and not the address of the literal.
    EXPECT_EQ(pChild->GetInstanceName(), CString(m.pcszName));
    // The links upwards are checked as well as those downwards: a child could sit in the right
    // slot and still point to another parent or theme.
    EXPECT_EQ(pChild->GetParentPart(), pParent);
    EXPECT_EQ(pChild->GetTheme(), pTheme);
    // Pointers are compared, so a getter that returns an equal but different part fails.
    for (const Accessor& a : m.accessors) EXPECT_EQ(a.get(pParent), pChild) << a.name;

    // pChild is not followed after this, since the tree may have held the last reference to it.
    m.clear(pParent);
    // The same index is asked again, so the slot must stay and be empty. If the next sibling moved
    // down into it, this would fail, and the fixed child indexes of the table would no longer
    // hold.
    EXPECT_EQ(pParent->GetChildAt(m.nChild), nullptr) << "the setter empties the slot";
    for (const Accessor& a : m.accessors) EXPECT_EQ(a.get(pParent), nullptr) << a.name;
    pTheme->InternalRelease();
  }
}

// Goes from the tree to the table and lists the parts that have no row. Nothing is cleared here,
// so one theme serves for all rows, and the child addresses can be compared directly.
TEST_F(Office2007PartAccessors, EveryChildOfTheTreeHasItsGetters) {
  // The table above reaches every part that the theme builds.
  const std::vector<Member> members = TheTree();
  O7* pTheme = MakeTheme();
  ASSERT_NE(pTheme, nullptr);
  std::vector<Part*> covered;
  for (const Member& m : members) {
    std::string strWhere;
    // A row whose path breaks is left out, and one whose index is too high adds a null. Neither
    // hides anything: visit looks up existing children only, and the other test fails on such a
    // row.
    if (Part* pParent = Walk(pTheme, m.path, &strWhere))
      covered.push_back(m.nChild < pParent->GetChildCount() ? pParent->GetChildAt(m.nChild)
                                                            : nullptr);
  }
  // A std::function and not auto, because the lambda calls itself and captures the variable by
  // reference.
  std::function<void(Part*, const std::string&)> visit = [&](Part* pPart,
                                                             const std::string& where) {
    for (int i = 0; i < pPart->GetChildCount(); ++i) {
      Part* pChild = pPart->GetChildAt(i);
      // An empty slot has no part that could need a row.
      if (!pChild) continue;
      const std::string strChild = where + "/" + CStringA(pChild->GetInstanceName()).GetString();
      // Not fatal, so one run names all the parts that are missing from the table.
      EXPECT_NE(std::find(covered.begin(), covered.end(), pChild), covered.end())
          << strChild << " has no row";
      // Goes on below a part even when it has no row, so a new subtree is reported with its
      // descendants and not just at its top.
      visit(pChild, strChild);
    }
  };
  // The theme is the root and needs no row; the search starts with its children.
  visit(pTheme, "theme");
  pTheme->InternalRelease();
}

// The parts are created on their own, outside a theme, and their getters must cope with children
// that do not exist yet. Here null comes from a slot that was not filled, where the first test
// gets it from a slot that was emptied.
TEST_F(Office2007PartAccessors, APartNotYetAttachedAnswersNull) {
  // Before a theme is set nothing below a part is made.
  struct Row {
    const char* name;
    // A factory and not a ready part, so that each part is created in the loop right before its
    // checks and released right after them.
    std::function<Part*()> make;
    std::vector<Accessor> accessors;
  } rows[] = {
      {"day view day",
       [] { return static_cast<Part*>(new O7::CTODayViewDay()); },
       {ACCESSOR(O7::CTODayViewDay, GetHeaderPart), ACCESSOR(O7::CTODayViewDay, GetGroupPart)}},
      {"week view day",
       [] { return static_cast<Part*>(new O7::CTOWeekViewDay()); },
       {ACCESSOR(O7::CTOWeekViewDay, GetHeaderPart),
        ACCESSOR(O7::CTOWeekViewDay, GetMultiDayEventPart),
        ACCESSOR(O7::CTOWeekViewDay, GetSingleDayEventPart)}},
      {"month view day",
       [] { return static_cast<Part*>(new O7::CTOMonthViewDay()); },
       {ACCESSOR(O7::CTOMonthViewDay, GetHeaderPart),
        ACCESSOR(O7::CTOMonthViewDay, GetMultiDayEventPart),
        ACCESSOR(O7::CTOMonthViewDay, GetSingleDayEventPart)}},
      {"month view",
       [] { return static_cast<Part*>(new O7::CTOMonthView()); },
       {ACCESSOR(O7::CTOMonthView, GetWeekHeaderPart),
        ACCESSOR(O7::CTOMonthView, GetWeekHeaderPartX)}},
      {"header",
       [] { return static_cast<Part*>(new O7::CTOHeader()); },
       {ACCESSOR(O7::CTOHeader, GetHeightFormula)}},
      {"time scale",
       [] { return static_cast<Part*>(new O7::CTODayViewTimeScale()); },
       {ACCESSOR(O7::CTODayViewTimeScale, GetHeightFormula)}},
      {"week view event",
       [] { return static_cast<Part*>(new O7::CTOWeekViewEvent_SingleDay()); },
       {ACCESSOR(O7::CTOWeekViewEvent, GetHeightFormula),
        ACCESSOR(O7::CTOWeekViewEvent, GetEventIconsToDraw)}},
  };
  for (const Row& r : rows) {
    Part* pPart = r.make();
    // The week view event is created as CTOWeekViewEvent_SingleDay while its getters are named
    // through CTOWeekViewEvent; the cast inside the accessor accepts a derived class.
    for (const Accessor& a : r.accessors)
      EXPECT_EQ(a.get(pPart), nullptr) << r.name << ": " << a.name;
    // Gives up the reference that came with new.
    pPart->InternalRelease();
  }
}

// Takes one font-and-colour set through three states: standard font alone, custom font over it,
// and custom font removed.
TEST_F(Office2007PartAccessors, TheFontAccessorAnswersTheEffectiveFont) {
  O7* pTheme = MakeTheme();
  ASSERT_NE(pTheme, nullptr);
  // A reference into the theme's header part, not a copy, so it is valid only until the theme is
  // released at the end.
  CXTPCalendarTheme::CThemeFontColorSetValue& set =
      pTheme->GetHeaderPartX()->m_TextCenter.fcsetNormal;
  LOGFONT lf{};
  // A negative height asks GDI for the character height without internal leading; the sign has to
  // come back unchanged in the comparisons below.
  lf.lfHeight = -11;
  wcscpy_s(lf.lfFaceName, L"Tahoma");
  // Turns a font into text such as "Tahoma/-11" so that a mismatch prints readably. With no font
  // the LOGFONT stays zeroed and the text is "/0", which fails the comparison without a crash.
  auto faceAndHeight = [](CFont* pFont) {
    LOGFONT l{};
    if (pFont) pFont->GetLogFont(&l);
    return std::wstring(l.lfFaceName) + L"/" + std::to_wstring(l.lfHeight);
  };
  set.m_fntFont.SetStandardLogFont(&lf);
  EXPECT_EQ(faceAndHeight(set.GetFont()), L"Tahoma/-11");
  // With no custom font set, the accessor must hand out the standard font object itself and not
  // another font that looks like it.
  EXPECT_EQ(set.GetFont(), set.m_fntFont.GetStandardValue());
  lf.lfHeight = -15;
  wcscpy_s(lf.lfFaceName, L"Arial");
  // lf is reused after it was passed as the standard font. The last comparison, which expects
  // Tahoma at -11 again, therefore also shows that the standard font kept its own values and did
  // not follow lf or the custom font.
  set.m_fntFont.SetCustomLogFont(&lf);
  EXPECT_EQ(faceAndHeight(set.GetFont()), L"Arial/-15") << "the custom font wins";
  set.m_fntFont.ResetCustomValue();
  EXPECT_EQ(faceAndHeight(set.GetFont()), L"Tahoma/-11");
  pTheme->InternalRelease();
}

}  // namespace
