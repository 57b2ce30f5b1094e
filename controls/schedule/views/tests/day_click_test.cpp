// The day view's hit parts and clicks, driven by mouse messages: the
// location words of every part (column borders, time bars, appointment
// edges with and without the lead and trail display), the click counting
// per button and the new appointment a double click proposes.
#include <gtest/gtest.h>

#include "DayTesting.h"

using namespace zel::day_testing;
using zel::schedule_testing::At;
using zel::schedule_testing::Minutes;

namespace {

// One mouse position with the settings it is tried under. A null divider means the view must hold
// no divider column after the move, not that the check is skipped.
struct HitCase {
  const char* what;
  BOOL display;  // lead and trail display
  int autosize;
  int x, y;
  const wchar_t* location;
  const wchar_t* divider;  // id of the column whose border is hit, or null
};

}  // namespace

TEST(ScheduleDayClick, HitPartsAndTheirLocationWords) {
  // An hour is 32 pixels tall here, two rows of 16, so top + 2 falls in the first 8 pixels, top +
  // 16 in the body and top + 30 in the last 8.
  const int top = MouseDay::Y(10, 0);          // 10:00 - 11:00 in A, no lead
  // The 30 minute lead takes the first 16 pixel row inside the appointment: leadTop + 3 is its
  // edge and leadTop + 12 the rest of it.
  const int leadTop = MouseDay::Y(14, 0);      // 14:00 - 16:00 in B, lead 30
  const int trailBottom = MouseDay::Y(20, 0);  // 18:00 - 20:00 in B, trail 30
  // Column A begins at x = 50 and B at 250. Both 247 and 254 hit the border between them, which
  // counts as A's; 54 is just as close to A's left border, but no column lies before it, so it
  // stays header.
  const HitCase cases[] = {
      {"4 right of B's left border", TRUE, 1, 254, 20, L"EntityDiv", L"A"},
      {"4 right of A's left border", TRUE, 1, 54, 20, L"Header", nullptr},
      {"3 left of A's right border", TRUE, 1, 247, 20, L"EntityDiv", L"A"},
      {"Autosize 2 has no dividers", TRUE, 2, 254, 20, L"Header", nullptr},
      {"time bar header", TRUE, 1, 20, 20, L"TimeBarHeader", nullptr},
      {"time bar", TRUE, 1, 20, 300, L"TimeBar", nullptr},
      {"empty cell", TRUE, 1, 100, MouseDay::Y(8, 0), L"Entity", nullptr},
      {"top 8 pixels without lead", TRUE, 1, 100, top + 2, L"ApptTop", nullptr},
      {"top 8 pixels without lead, display off", FALSE, 1, 100, top + 2, L"Appt", nullptr},
      {"bottom 8 pixels", TRUE, 1, 100, top + 30, L"ApptBottom", nullptr},
      {"bottom 8 pixels, display off", FALSE, 1, 100, top + 30, L"Appt", nullptr},
      {"body", TRUE, 1, 100, top + 16, L"Appt", nullptr},
      {"lead edge", TRUE, 1, 300, leadTop + 3, L"ApptLeadDiv", nullptr},
      {"lead edge, display off", FALSE, 1, 300, leadTop + 3, L"ApptTop", nullptr},
      {"lead part", TRUE, 1, 300, leadTop + 12, L"ApptLead", nullptr},
      {"lead part, display off", FALSE, 1, 300, leadTop + 12, L"Appt", nullptr},
      {"trail edge", TRUE, 1, 300, trailBottom - 3, L"ApptTrailDiv", nullptr},
      {"trail edge, display off", FALSE, 1, 300, trailBottom - 3, L"ApptBottom", nullptr},
      {"starts before the range, with lead", TRUE, 1, 100, MouseDay::Y(0, 0) + 3, L"Appt", nullptr},
  };
  // Each case gets its own view, so no divider or notification is carried over from the one
  // before.
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.what);
    MouseDay day;
    day.AddAppt(day.a, At(10, 0), At(11, 0), L"X");
    day.AddAppt(day.b, At(14, 0), At(16, 0), L"L")->m_spanLead = Minutes(30);
    day.AddAppt(day.b, At(18, 0), At(20, 0), L"T")->m_spanTrail = Minutes(30);
    // It began at 23:00 the day before, so its top and its lead lie outside the range. Three
    // pixels into the first row is therefore plain body, neither edge nor lead.
    day.AddAppt(day.a, At(23, 0, -1), At(1, 0), L"P")->m_spanLead = Minutes(30);
    day.view.m_bLeadTrailDisplay = static_cast<BYTE>(c.display);
    day.view.m_nAutosize = c.autosize;
    day.view.m_bMouseMoveEvents = 1;
    day.Paint();
    day.Send(WM_MOUSEMOVE, c.x, c.y);
    // Fatal on purpose: back() on an empty list is undefined. A failure here also ends the
    // remaining cases.
    ASSERT_FALSE(day.parent.received.empty());
    EXPECT_EQ(day.parent.received.back().location, c.location);
    if (c.divider) {
      ASSERT_NE(day.view.m_pDividerEntity, nullptr);
      EXPECT_EQ(std::wstring(day.view.m_pDividerEntity->GetID()), c.divider);
    } else {
      EXPECT_EQ(day.view.m_pDividerEntity, nullptr);
    }
  }
}

// A column border belongs to the column shown to its left: a hidden
// entity between the two is passed over.
TEST(ScheduleDayClick, TheBorderOfAColumnAfterAHiddenEntityIsTheShownOnes) {
  MouseDay day;
  CZELScheduleEntity* hidden = day.AddEntity(L"H");
  CZELScheduleEntity* c = day.AddEntity(L"C");
  // The order is now A, B, H, C with H unchecked, so the border in front of C has to resolve to B
  // rather than to H, its direct neighbour in the list.
  hidden->m_bChecked = FALSE;
  day.view.m_nAutosize = 1;
  day.view.m_bMouseMoveEvents = 1;
  day.Paint();
  ASSERT_GT(c->m_nPosition, day.b->m_nPosition);
  day.Send(WM_MOUSEMOVE, c->m_nPosition + 3, 20);
  ASSERT_FALSE(day.parent.received.empty());
  EXPECT_EQ(day.parent.received.back().location, L"EntityDiv");
  ASSERT_NE(day.view.m_pDividerEntity, nullptr);
  EXPECT_EQ(std::wstring(day.view.m_pDividerEntity->GetID()), L"B");
  // Pressed there, the shown column is the one resized.
  day.Press(c->m_nPosition + 3, 20);
  EXPECT_EQ(day.view.m_pDividerEntity, day.b);
  // The press began a column resize; the release ends it.
  day.Release(c->m_nPosition + 3, 20);
}

TEST(ScheduleDayClick, ClicksAreCountedPerButtonTimeAndPlace) {
  // The view is sent plain button-down messages, never the system's double click ones, so the
  // counting under test is its own. A third quick press on an appointment starts again as a single
  // click, while on the header it stays a double click.
  struct Case {
    const char* what;
    bool onAppt;
    std::vector<UINT> presses;  // button-down messages, each quick after the last
    std::vector<UINT> codes;
  } cases[] = {
      {"left then right",
       false,
       {WM_LBUTTONDOWN, WM_RBUTTONDOWN},
       {SCHN_SCHEDULECLICK, SCHN_SCHEDULECLICK}},
      {"three on the header",
       false,
       {WM_LBUTTONDOWN, WM_LBUTTONDOWN, WM_LBUTTONDOWN},
       {SCHN_SCHEDULECLICK, SCHN_SCHEDULEDBLCLICK, SCHN_SCHEDULEDBLCLICK}},
      {"three on an appointment",
       true,
       {WM_LBUTTONDOWN, WM_LBUTTONDOWN, WM_LBUTTONDOWN},
       {SCHN_APPTCLICK, SCHN_APPTDBLCLICK, SCHN_APPTCLICK}},
      {"three right on an appointment",
       true,
       {WM_RBUTTONDOWN, WM_RBUTTONDOWN, WM_RBUTTONDOWN},
       {SCHN_APPTCLICK, SCHN_APPTDBLCLICK, SCHN_APPTCLICK}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MouseDay day;
    day.AddAppt(day.a, At(10, 0), At(11, 0), L"X");
    day.Paint();
    // The middle of the 32 pixel appointment, clear of its edges; y = 20 is in the column header.
    const int y = c.onAppt ? MouseDay::Y(10, 0) + 16 : 20;
    bool first = true;
    for (UINT msg : c.presses) {
      // The last argument makes the press follow quickly on the one before, which the first press
      // of a case has not got.
      day.Press(100, y, msg, !first);
      if (msg == WM_LBUTTONDOWN) day.Release(100, y);
      first = false;
    }
    EXPECT_EQ(day.Codes(), c.codes);
    // With exactly one notification per press, index i below pairs each press with its own
    // notification.
    ASSERT_EQ(day.parent.received.size(), c.presses.size());
    for (size_t i = 0; i < c.presses.size(); ++i)
      EXPECT_EQ(day.parent.received[i].button, c.presses[i] == WM_LBUTTONDOWN ? L"Left" : L"Right");
  }

  // Too slow or too far apart: single clicks.
  MouseDay day;
  day.Press(100, 20);
  day.view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, 20));
  day.Press(100, 20);  // 5 seconds later
  // This press is quick, so only the distance can separate it. The system's double click rectangle
  // is centred on the first click, so a shift by its full width is outside: with a width of 4 it
  // reaches 2 pixels to either side.
  day.Press(100 + ::GetSystemMetrics(SM_CXDOUBLECLK), 20, WM_LBUTTONDOWN, true);
  EXPECT_EQ(day.Codes(),
            (std::vector<UINT>{SCHN_SCHEDULECLICK, SCHN_SCHEDULECLICK, SCHN_SCHEDULECLICK}));
}

TEST(ScheduleDayClick, DoubleClickOnAnEmptyCellProposesOneInterval) {
  MouseDay day;
  const int y = MouseDay::Y(10, 10);  // rounds to 10:00
  day.Press(100, y);
  day.Release(100, y);
  day.Press(100, y, WM_LBUTTONDOWN, true);
  day.Release(100, y);
  EXPECT_EQ(day.Codes(),
            (std::vector<UINT>{SCHN_SCHEDULECLICK, SCHN_SCHEDULEDBLCLICK, SCHN_BEGINNEWAPPTDRAG,
                               SCHN_BEFORENEWAPPTDROP, SCHN_AFTERNEWAPPTDROP}));
  const auto& after = day.parent.received.back();
  EXPECT_EQ(after.id2, L"A");
  EXPECT_EQ(after.start, std::wstring(At(10, 0).GetInternal()));
  EXPECT_EQ(after.end, std::wstring(At(10, 30).GetInternal()));
  // Once the proposal is over the view must be idle and hold no mouse capture, or later mouse
  // messages would still be taken as part of the drag.
  EXPECT_EQ(day.view.m_nMouseMode, CZELScheduleDay::MouseIdle);
  EXPECT_EQ(::GetCapture(), nullptr);

  // A veto of the begin proposes nothing more.
  MouseDay vetoed;
  vetoed.parent.cancelOn = {SCHN_BEGINNEWAPPTDRAG};
  vetoed.Press(100, y);
  vetoed.Release(100, y);
  // No release follows: the begin is already announced, and refused, during the second press.
  vetoed.Press(100, y, WM_LBUTTONDOWN, true);
  EXPECT_EQ(vetoed.Codes(),
            (std::vector<UINT>{SCHN_SCHEDULECLICK, SCHN_SCHEDULEDBLCLICK, SCHN_BEGINNEWAPPTDRAG}));
}

TEST(ScheduleDayClick, CursorsFollowTheHitPart) {
  MouseDay day;
  CZELScheduleAppt* locked = day.AddAppt(day.b, At(10, 0), At(11, 0), L"K");
  // Locked before the paint, at the same hours as X in the other column, so the same height gives
  // a sizing cursor over X and none here.
  locked->m_bLocked = TRUE;
  day.AddAppt(day.a, At(10, 0), At(11, 0), L"X");
  day.Paint();
  struct Case {
    int x, y;
    HCURSOR expected;
  } cases[] = {
      {100, MouseDay::Y(10, 0) + 2, day.view.m_hcurSizeNS},
      {20, 300, day.view.m_hcurHandOpen},
      {254, 20, day.view.m_hcurSizeWE},
      {300, MouseDay::Y(10, 0) + 2, nullptr},  // a locked appointment has no edges
  };
  // While the control's context menu is open every part has the default.
  BYTE menuOpen = 0;
  // The view holds a pointer to the flag, so changing menuOpen in the loop is enough to switch its
  // state.
  day.view.m_pContextMenuOpen = &menuOpen;
  for (BYTE open : {0, 1}) {
    menuOpen = open;
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << (open ? ", menu open" : ""));
      // WM_SETCURSOR carries a hit-test code but no point, so the move has to come first to put
      // the mouse on the part.
      day.Send(WM_MOUSEMOVE, c.x, c.y);
      ::SetCursor(nullptr);
      // The cursor was just cleared, so one found afterwards was set by this message and is not
      // left from the previous case.
      const LRESULT lResult =
          day.view.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(day.view.GetSafeHwnd()),
                               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
      if (c.expected && !open) {
        EXPECT_EQ(::GetCursor(), c.expected);
        // A nonzero result tells Windows that the cursor is settled and stops further processing
        // of the message.
        EXPECT_TRUE(lResult);
      } else {
        // Which default appears is left open; it only must be none of the view's own three.
        for (HCURSOR own : {day.view.m_hcurSizeNS, day.view.m_hcurHandOpen, day.view.m_hcurSizeWE})
          EXPECT_NE(::GetCursor(), own);
      }
    }
  }
}
