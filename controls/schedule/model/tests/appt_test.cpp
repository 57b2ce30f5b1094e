// The appointment: defaults, copies, time arithmetic and overlap tests as
// tables over null, touching, nested and identical intervals, lanes, the
// date-time comparisons and the archive and binary forms.
#include <gtest/gtest.h>

#include <vector>

#include "ScheduleTesting.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"
#include "zel/testing/ArchiveBytes.h"

using namespace zel::schedule_testing;
using zel::testing::ArchiveBytes;
using zel::testing::Bytes;
using zel::testing::LoadArchive;

namespace {

// The wire form, written out by hand: an archive string and a value.
void PutString(Bytes& out, const std::wstring& text) {
  // The three bytes mark a Unicode string in an archive and the fourth is its length in
  // characters. That short form holds for fewer than 255 characters, so the texts written here
  // must stay below that.
  out.insert(out.end(), {0xFF, 0xFE, 0xFF, static_cast<BYTE>(text.size())});
  // Each character takes two bytes, the low one first.
  for (wchar_t c : text) out.insert(out.end(), {static_cast<BYTE>(c & 0xFF), static_cast<BYTE>(c >> 8)});
}

void PutValue(Bytes& out, bool null, __int64 ms) {
  // A value takes nine bytes: a null flag, then the milliseconds as eight bytes with the lowest
  // first. The eight bytes are there for a null value too, so the size does not depend on the
  // contents.
  out.push_back(null ? 1 : 0);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<BYTE>(static_cast<unsigned __int64>(ms) >> (8 * i)));
}

}  // namespace

TEST(ScheduleAppt, NewAppointmentHasTheDefaults) {
  CZELScheduleAppt appt;
  EXPECT_TRUE(appt.m_dtStart.IsNull());
  EXPECT_TRUE(appt.m_dtEnd.IsNull());
  for (const CZELDataDateTimeSpan* span :
       {&appt.m_spanLead, &appt.m_spanTrail, &appt.m_spanConflictLead, &appt.m_spanConflictTrail})
    EXPECT_EQ(MinutesOf(*span), 0);
  EXPECT_EQ(appt.m_strLeadText, L"Lead Time");
  EXPECT_EQ(appt.m_strTrailText, L"Trail Time");
  EXPECT_EQ(appt.m_nLane, 0);
  EXPECT_EQ(appt.m_nLaneCount, 1);
  EXPECT_EQ(appt.m_nLaneSpan, 1);
  // An index of -1 means that the appointment is in no entity's list.
  EXPECT_EQ(appt.m_nEntityIndex, -1);
  EXPECT_FALSE(appt.m_bLocked);
  EXPECT_EQ(appt.m_dwFlags, 0u);
  EXPECT_TRUE(appt.m_mapFields.IsEmpty());
  EXPECT_EQ(appt.m_hTreeItem, nullptr);
  EXPECT_EQ(appt.m_pParent, nullptr);
  EXPECT_EQ(appt.GetEntity(), nullptr);
  // The entries pair by index with the getters below: back and text of the booking, then of the
  // lead, then of the trail. Lead and trail share the button colours.
  const int system[] = {COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_BTNFACE,
                        COLOR_BTNSHADOW, COLOR_BTNFACE,       COLOR_BTNSHADOW};
  const CColorString colours[] = {appt.GetBackColor(),      appt.GetTextColor(),
                                  appt.GetLeadBackColor(),  appt.GetLeadTextColor(),
                                  appt.GetTrailBackColor(), appt.GetTrailTextColor()};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(colours[i].GetText(), L"Auto") << i;
    // "Auto" is kept as the text and resolved to a system colour when asked for. The expected
    // value is read from the system as well, so the test holds under any colour scheme.
    EXPECT_EQ(colours[i].GetColor(), GetSysColor(system[i])) << i;
  }
  EXPECT_TRUE(appt.IsAppt());
  EXPECT_FALSE(appt.IsGroup());
  EXPECT_FALSE(appt.IsNewTimeBlock());
  EXPECT_FALSE(appt.IsEntity());
}

namespace {

// A source with every member away from its default.
std::unique_ptr<CZELScheduleAppt> Filled() {
  // The values differ from the defaults so that a member that was copied can be told from one that
  // was left out. The tests that use this source repeat some of the values as literals and must
  // change along with it.
  auto appt = Appt(At(9, 0), At(10, 30), L"A1");
  appt->m_strText = L"Name";
  appt->m_strText2 = L"Description";
  appt->m_nLane = 2;
  appt->m_nLaneCount = 4;
  appt->m_nLaneSpan = 2;
  appt->Lock(L"bob");
  // The appointment is in no entity. The index is only a value whose copying can be seen.
  appt->m_nEntityIndex = 7;
  appt->m_strLeadText = L"Setup";
  appt->m_strTrailText = L"Clean";
  appt->m_strClass = L"Surgery";
  appt->m_clrBack.Parse(L"Red");
  appt->m_clrText.Parse(L"RGB{1, 2, 3}");
  appt->m_clrLeadBack.Parse(L"None");
  appt->m_clrLeadText.Parse(L"Blue L+=20");
  appt->m_clrTrailBack.Parse(L"Green");
  appt->m_clrTrailText.Parse(L"3DShadow");
  appt->m_spanLead = Minutes(15);
  appt->m_spanTrail = Minutes(10);
  appt->m_spanConflictLead = Minutes(5);
  // Null rather than zero, so that a copy which turns a null span into an empty one is noticed.
  appt->m_spanConflictTrail = NullSpan();
  appt->m_dwFlags = 0x80000005;
  // Stored as "room" and later read as "ROOM": field names are compared without regard to case.
  appt->m_mapFields.SetValue(L"room", L"12");
  appt->m_mapFields.SetValue(L"Doctor", L"Who");
  return appt;
}

// Works only for copies of what Filled() returns, because the spans are checked against its
// literal values. The start and end are compared with the source itself, so a test may change
// those first, even to null.
void ExpectSameLookAndTimes(const CZELScheduleAppt& copy, const CZELScheduleAppt& source) {
  EXPECT_EQ(copy.m_strLeadText, source.m_strLeadText);
  EXPECT_EQ(copy.m_strTrailText, source.m_strTrailText);
  EXPECT_TRUE(copy.m_clrBack == source.m_clrBack);
  EXPECT_TRUE(copy.m_clrText == source.m_clrText);
  EXPECT_TRUE(copy.m_clrLeadBack == source.m_clrLeadBack);
  // Checked apart from the equality above, so that the None state itself is known to have arrived.
  EXPECT_TRUE(copy.m_clrLeadBack.IsNone());
  EXPECT_TRUE(copy.m_clrLeadText == source.m_clrLeadText);
  EXPECT_TRUE(copy.m_clrTrailBack == source.m_clrTrailBack);
  EXPECT_TRUE(copy.m_clrTrailText == source.m_clrTrailText);
  EXPECT_EQ(copy.m_dtStart.Compare(&source.m_dtStart), 0);
  EXPECT_EQ(copy.m_dtEnd.Compare(&source.m_dtEnd), 0);
  EXPECT_EQ(MinutesOf(copy.m_spanLead), 15);
  EXPECT_EQ(MinutesOf(copy.m_spanTrail), 10);
  EXPECT_EQ(MinutesOf(copy.m_spanConflictLead), 5);
  EXPECT_TRUE(copy.m_spanConflictTrail.IsNull());
}

}  // namespace

TEST(ScheduleAppt, CopyConstructorLeavesIdentityLockUserAndClass) {
  const auto source = Filled();
  // The lock flag is copied but not the user's name, and the entity index but not the parent. A
  // copy is thus locked by nobody and carries index 7 without belonging to an entity.
  const CZELScheduleAppt copy(*source);
  EXPECT_EQ(copy.m_strText, L"");
  EXPECT_EQ(copy.m_strText2, L"");
  EXPECT_EQ(copy.GetID(), L"");
  EXPECT_EQ(copy.m_strLockUser, L"");
  EXPECT_EQ(copy.m_strClass, L"");
  EXPECT_EQ(copy.m_pParent, nullptr);
  // A new appointment has a null tree item, whereas a copy starts with TVI_ROOT.
  EXPECT_EQ(copy.m_hTreeItem, TVI_ROOT);
  EXPECT_EQ(copy.m_nLane, 2);
  EXPECT_EQ(copy.m_nLaneCount, 4);
  EXPECT_EQ(copy.m_nLaneSpan, 2);
  EXPECT_TRUE(copy.m_bLocked);
  EXPECT_EQ(copy.m_nEntityIndex, 7);
  EXPECT_EQ(copy.m_dwFlags, 0x80000005u);
  EXPECT_EQ(copy.m_mapFields.GetCount(), 2);
  EXPECT_EQ(copy.m_mapFields.GetValue(L"ROOM"), L"12");
  EXPECT_EQ(copy.m_mapFields.GetValue(L"doctor"), L"Who");
  ExpectSameLookAndTimes(copy, *source);
}

TEST(ScheduleAppt, AssignTakesIdentityLookAndTimesOnly) {
  const auto source = Filled();
  CZELScheduleAppt target;
  // What Assign must leave alone is given values that differ from the source's, such as lane 1
  // against 2 and index 4 against 7. Otherwise a member copied by mistake would go unseen.
  target.m_nLane = 1;
  target.m_nLaneCount = 3;
  target.m_nEntityIndex = 4;
  target.Lock(L"ann");
  // Lock sets the flag and the name together. Clearing the flag alone leaves "ann" in place, so
  // that both can be checked: the source has the flag set and another name.
  target.m_bLocked = FALSE;
  target.m_strClass = L"Mine";
  target.m_dwFlags = 0x10;
  target.m_mapFields.SetValue(L"keep", L"1");
  target.Assign(*source);
  EXPECT_EQ(target.m_strText, L"Name");
  EXPECT_EQ(target.m_strText2, L"Description");
  EXPECT_EQ(target.GetID(), L"A1");
  ExpectSameLookAndTimes(target, *source);
  EXPECT_EQ(target.m_nLane, 1);
  EXPECT_EQ(target.m_nLaneCount, 3);
  // The lane span was not set above, so 1 is the default. A copied one would be 2.
  EXPECT_EQ(target.m_nLaneSpan, 1);
  EXPECT_EQ(target.m_nEntityIndex, 4);
  EXPECT_FALSE(target.m_bLocked);
  EXPECT_EQ(target.m_strLockUser, L"ann");
  EXPECT_EQ(target.m_strClass, L"Mine");
  EXPECT_EQ(target.m_dwFlags, 0x10u);
  EXPECT_EQ(target.m_mapFields.GetCount(), 1);
  EXPECT_EQ(target.m_mapFields.GetValue(L"KEEP"), L"1");
}

TEST(ScheduleAppt, CopyTimesLeavesTheConflictSpans) {
  const auto source = Filled();
  auto target = Appt(At(13, 0), At(14, 0));
  // One and two minutes differ from the source's five minutes and null, so taking over either
  // conflict span would show.
  target->m_spanConflictLead = Minutes(1);
  target->m_spanConflictTrail = Minutes(2);
  target->CopyTimes(*source);
  EXPECT_EQ(Text(target->m_dtStart), L"09:00");
  EXPECT_EQ(Text(target->m_dtEnd), L"10:30");
  EXPECT_EQ(MinutesOf(target->m_spanLead), 15);
  EXPECT_EQ(MinutesOf(target->m_spanTrail), 10);
  EXPECT_EQ(MinutesOf(target->m_spanConflictLead), 1);
  EXPECT_EQ(MinutesOf(target->m_spanConflictTrail), 2);
  // The source says "Setup" here. The times are taken without the captions that go with them.
  EXPECT_EQ(target->m_strLeadText, L"Lead Time");
}

TEST(ScheduleAppt, NullTextsBecomeEmpty) {
  CZELScheduleAppt appt;
  appt.SetID(L"X");
  appt.SetID(nullptr);
  EXPECT_EQ(appt.GetID(), L"");
  appt.Lock(L"sue");
  // A null user still locks the appointment. Only the name becomes empty, and the "sue" of the
  // call before must not remain.
  appt.Lock(nullptr);
  EXPECT_TRUE(appt.m_bLocked);
  EXPECT_EQ(appt.m_strLockUser, L"");
}

TEST(ScheduleAppt, SpanLessLeadAndTrail) {
  struct Case {
    CZELDataDateTime start, end;
    double lead, trail;
    // Bit 0 takes off the lead and bit 1 the trail. For 09:00 to 11:00 with 30 and 15 minutes,
    // flags 1 give 120 - 30 = 90, flags 2 give 105 and flags 3 give 75. The result is not held at
    // zero: 60 - 45 - 30 = -15.
    DWORD flags;
    long minutes;
  } cases[] = {
      {At(9, 0), At(11, 0), 30, 15, 0, 120},
      {At(9, 0), At(11, 0), 30, 15, 1, 90},
      {At(9, 0), At(11, 0), 30, 15, 2, 105},
      {At(9, 0), At(11, 0), 30, 15, 3, 75},
      // Lead and trail longer than the booking.
      {At(9, 0), At(10, 0), 45, 30, 3, -15},
      // End before start: the length is the distance.
      {At(11, 0), At(9, 0), 0, 0, 0, 120},
      // A null end: no length, less the lead all the same.
      {At(9, 0), Null(), 30, 15, 0, 0},
      {At(9, 0), Null(), 30, 15, 1, -30},
  };
  for (const Case& c : cases) {
    auto appt = Appt(c.start, c.end);
    appt->m_spanLead = Minutes(c.lead);
    appt->m_spanTrail = Minutes(c.trail);
    const CZELDataDateTimeSpan span = appt->GetSpan(c.flags);
    // Even without an end the span is a number, not null, so callers can go on calculating with
    // it.
    EXPECT_FALSE(span.IsNull());
    EXPECT_EQ(MinutesOf(span), c.minutes) << Text(c.start) << "-" << Text(c.end) << " flags " << c.flags;
  }
  // A null lead takes nothing off.
  auto appt = Appt(At(9, 0), At(11, 0));
  // Flags 3 ask for both to be taken off, but only the trail counts: 120 - 15 = 105. The null does
  // not spread to the result.
  appt->m_spanLead = NullSpan();
  appt->m_spanTrail = Minutes(15);
  EXPECT_EQ(MinutesOf(appt->GetSpan(3)), 105);
}

TEST(ScheduleAppt, MoveStartKeepsTheLength) {
  struct Case {
    // The length is the distance between start and end, whichever comes first. A booking from
    // 10:30 to 09:00 moved to 13:00 therefore ends at 14:30 and is in order afterwards. With
    // either time null the length is zero and the end falls on the new start. Moving to null
    // empties both times but still returns the old 90 minutes.
    CZELDataDateTime start, end, to;
    std::wstring newStart, newEnd;
    long length;
  } cases[] = {
      {At(9, 0), At(10, 30), At(13, 0), L"13:00", L"14:30", 90},
      {At(9, 0), Null(), At(13, 0), L"13:00", L"13:00", 0},
      {Null(), At(10, 0), At(13, 0), L"13:00", L"13:00", 0},
      {At(9, 0), At(10, 30), Null(), L"null", L"null", 90},
      {At(10, 30), At(9, 0), At(13, 0), L"13:00", L"14:30", 90},
  };
  for (const Case& c : cases) {
    auto appt = Appt(c.start, c.end);
    const CZELDataDateTimeSpan length = appt->MoveStart(c.to);
    EXPECT_EQ(Text(appt->m_dtStart), c.newStart);
    EXPECT_EQ(Text(appt->m_dtEnd), c.newEnd);
    EXPECT_EQ(MinutesOf(length), c.length);
  }
}

TEST(ScheduleAppt, ShiftMovesWhatIsSet) {
  struct Case {
    // Each time is shifted on its own: a null one stays null while the other moves, and a null
    // span moves nothing. Nothing stops at midnight, so 23:30 plus 60 minutes is 00:30 of the next
    // day, written "+1 00:30".
    CZELDataDateTime start, end;
    CZELDataDateTimeSpan by;
    BOOL backward;
    std::wstring newStart, newEnd;
  } cases[] = {
      {At(9, 0), At(10, 0), Minutes(30), TRUE, L"08:30", L"09:30"},
      {At(9, 0), At(10, 0), Minutes(30), FALSE, L"09:30", L"10:30"},
      {At(23, 30), At(23, 45), Minutes(60), FALSE, L"+1 00:30", L"+1 00:45"},
      {At(9, 0), At(10, 0), NullSpan(), FALSE, L"09:00", L"10:00"},
      {Null(), At(10, 0), Minutes(30), FALSE, L"null", L"10:30"},
      {At(9, 0), Null(), Minutes(30), TRUE, L"08:30", L"null"},
  };
  for (const Case& c : cases) {
    auto appt = Appt(c.start, c.end);
    // The return value is the start after the shift, and is null when there was none.
    const CZELDataDateTime start = appt->Shift(c.by, c.backward);
    EXPECT_EQ(Text(start), c.newStart);
    EXPECT_EQ(Text(appt->m_dtStart), c.newStart);
    EXPECT_EQ(Text(appt->m_dtEnd), c.newEnd);
  }
}

TEST(ScheduleAppt, OccursOnTheDatesOfStartAndEnd) {
  // Only the dates count, and both ends are included. Ending at midnight, the booking also occurs
  // on the next day, although it takes up no time there.
  const auto appt = Appt(At(22, 0), At(0, 0, 1));
  EXPECT_FALSE(appt->OccursOn(At(12, 0, -1).GetDate()));
  EXPECT_TRUE(appt->OccursOn(At(12, 0, 0).GetDate()));
  EXPECT_TRUE(appt->OccursOn(At(12, 0, 1).GetDate()));
  EXPECT_FALSE(appt->OccursOn(At(12, 0, 2).GetDate()));
  // Without a start the range begins before every date.
  const auto open = Appt(Null(), At(9, 0, 1));
  // The end still limits the range: the day of the end is day 1, so day 2 is outside.
  EXPECT_TRUE(open->OccursOn(At(0, 0, -300).GetDate()));
  EXPECT_FALSE(open->OccursOn(At(0, 0, 2).GetDate()));
}

TEST(ScheduleAppt, OverlapsAsOpenAndClosedIntervals) {
  struct Case {
    CZELDataDateTime a, b, s, e;
    // As an open interval a touching end does not count, as a closed one it does: 09:00 to 10:00
    // against 10:00 to 11:00 gives false and true. Identical intervals overlap in both senses,
    // even without length or with null times. Elsewhere a null time sorts before all others, so a
    // booking without times does not meet 09:00 to 10:00.
    bool open, closed;
  } cases[] = {
      {At(9, 0), At(10, 0), At(10, 0), At(11, 0), false, true},    // touching after
      {At(9, 0), At(10, 0), At(8, 0), At(9, 0), false, true},      // touching before
      {At(9, 0), At(11, 0), At(9, 30), At(10, 30), true, true},    // range inside
      {At(9, 30), At(10, 30), At(9, 0), At(11, 0), true, true},    // booking inside
      {At(9, 0), At(10, 0), At(9, 0), At(10, 0), true, true},      // identical
      {At(9, 0), At(9, 0), At(9, 0), At(9, 0), true, true},        // identical, no length
      {At(9, 0), At(9, 0), At(8, 0), At(10, 0), true, true},       // no length, inside
      {At(9, 0), At(10, 0), At(9, 0), At(9, 30), true, true},      // same start
      {At(9, 0), At(10, 0), At(9, 30), At(10, 0), true, true},     // same end
      {At(9, 0), At(10, 0), At(11, 0), At(12, 0), false, false},   // apart
      {At(9, 0), At(10, 0), At(9, 0), At(9, 0), false, true},      // an empty range at the start
      {Null(), Null(), Null(), Null(), true, true},                // both null
      {Null(), Null(), At(9, 0), At(10, 0), false, false},         // a booking without times
      {At(9, 0), Null(), At(8, 0), At(10, 0), true, true},         // no end
      {Null(), At(10, 0), At(9, 0), At(11, 0), true, true},        // no start
      {At(9, 0), At(10, 0), Null(), At(9, 0), false, true},        // a range from null to the start
  };
  for (const Case& c : cases) {
    const auto appt = Appt(c.a, c.b);
    const auto other = Appt(c.s, c.e);
    const std::wstring name = Text(c.a) + L"-" + Text(c.b) + L" / " + Text(c.s) + L"-" + Text(c.e);
    EXPECT_EQ(appt->Overlaps(c.s, c.e), c.open) << std::string(name.begin(), name.end());
    // Asking with an appointment must give the same answer as asking with its two times.
    EXPECT_EQ(appt->OverlapsAppt(other.get()), c.open) << std::string(name.begin(), name.end());
    EXPECT_EQ(appt->OverlapsInclusive(c.s, c.e), c.closed) << std::string(name.begin(), name.end());
  }
  const auto appt = Appt(At(9, 0), At(10, 0));
  EXPECT_FALSE(appt->OverlapsAppt(nullptr));
}

TEST(ScheduleAppt, ConflictOverlapGivesTheCommonPart) {
  // The booking runs 08:30 to 10:15; its conflict interval 09:00 to 10:00.
  auto appt = Appt(At(8, 30), At(10, 15));
  // The conflict spans shrink the booking from both sides: 08:30 + 30 minutes = 09:00 and 10:15 -
  // 15 minutes = 10:00.
  appt->m_spanConflictLead = Minutes(30);
  appt->m_spanConflictTrail = Minutes(15);
  EXPECT_EQ(Text(appt->GetConflictStart()), L"09:00");
  EXPECT_EQ(Text(appt->GetConflictEnd()), L"10:00");
  struct Case {
    // The two ends are treated differently. A range that starts at the conflict end, 10:00,
    // overlaps with an empty common part, while one that ends at the conflict start, 09:00, does
    // not. In the other overlaps the common part runs from the later start to the earlier end.
    CZELDataDateTime s, e;
    bool overlap;
    std::wstring start, end;
  } cases[] = {
      {At(10, 0), At(11, 0), true, L"10:00", L"10:00"},  // starts at the conflict end
      {At(8, 0), At(9, 0), false, L"untouched", L"untouched"},
      {At(8, 30), At(9, 30), true, L"09:00", L"09:30"},
      {At(9, 15), At(9, 45), true, L"09:15", L"09:45"},
      {At(9, 0), At(10, 0), true, L"09:00", L"10:00"},
      {At(8, 0), At(11, 0), true, L"09:00", L"10:00"},
      {At(10, 1), At(11, 0), false, L"untouched", L"untouched"},
  };
  for (const Case& c : cases) {
    // Times on day 5 lie outside all the ranges, so finding them afterwards shows that without an
    // overlap neither output was written.
    CZELDataDateTime start = At(0, 1, 5), end = At(0, 2, 5);
    EXPECT_EQ(appt->GetConflictOverlap(&start, &end, c.s, c.e), c.overlap) << c.start.size() << " " << c.end.size();
    EXPECT_EQ(Text(start), c.overlap ? c.start : L"+5 00:01");
    EXPECT_EQ(Text(end), c.overlap ? c.end : L"+5 00:02");
    // Either result can be left out: with null pointers the call only answers whether there is an
    // overlap.
    EXPECT_EQ(appt->GetConflictOverlap(nullptr, nullptr, c.s, c.e), c.overlap);
  }
  // A null span makes a null conflict end.
  appt->m_spanConflictTrail = NullSpan();
  EXPECT_TRUE(appt->GetConflictEnd().IsNull());
}

TEST(ScheduleAppt, SharesLaneOnACommonGrid) {
  CZELScheduleEntity entity, other;
  struct Case {
    int count1, lane1, span1, count2, lane2, span2;
    // Lanes are compared only within one entity. The last case has the lanes of the first, which
    // do not meet, and still answers true because the two appointments belong to different
    // entities.
    bool sameEntity;
    bool shares;
  } cases[] = {
      {2, 1, 1, 4, 3, 1, true, false},  // grid lanes 2 and 3
      {2, 1, 1, 4, 2, 1, true, true},   // both on grid lane 2
      {2, 0, 1, 4, 1, 1, true, false},  // grid lanes 0 and 1
      {3, 0, 1, 3, 1, 1, true, false},
      {3, 0, 2, 3, 1, 1, true, true},   // the first spans lanes 0 and 1
      {1, 0, 1, 4, 3, 1, true, true},   // a lane count of 1 is the whole column
      {2, 1, 1, 4, 3, 1, false, true},  // different entities
  };
  for (const Case& c : cases) {
    auto a = Appt(At(9, 0), At(10, 0));
    auto b = Appt(At(9, 0), At(10, 0));
    entity.AddAppt(a.get());
    (c.sameEntity ? entity : other).AddAppt(b.get());
    // The lanes are set by hand and no layout is run, so the test depends on SharesLane alone.
    a->m_nLaneCount = c.count1, a->m_nLane = c.lane1, a->m_nLaneSpan = c.span1;
    b->m_nLaneCount = c.count2, b->m_nLane = c.lane2, b->m_nLaneSpan = c.span2;
    EXPECT_EQ(a->SharesLane(b.get()), c.shares) << c.count1 << c.lane1 << c.count2 << c.lane2;
    // The answer must not depend on which of the two is asked, although their lane counts differ.
    EXPECT_EQ(b->SharesLane(a.get()), c.shares) << c.count1 << c.lane1 << c.count2 << c.lane2;
    // The entities outlive the appointments of each round and hold plain pointers to them. Without
    // the removal their lists would point to deleted appointments in the next round.
    entity.RemoveAppt(a.get());
    (c.sameEntity ? entity : other).RemoveAppt(b.get());
  }
  CZELScheduleAppt alone;
  EXPECT_FALSE(alone.SharesLane(nullptr));
}

TEST(ScheduleAppt, DateTimeComparisonsOrderNullFirst) {
  const CZELDataDateTime null, nine = At(9, 0), ten = At(10, 0);
  struct Case {
    // The cases hold references, so the three date-times above must outlive the table. Null sorts
    // before any time and equals itself, which is why null against null is true only for the two
    // comparisons that include equality.
    const CZELDataDateTime &a, &b;
    bool less, greater, lessOrEqual, greaterOrEqual;
  } cases[] = {
      {null, nine, true, false, true, false}, {nine, null, false, true, false, true},
      {null, null, false, false, true, true}, {nine, ten, true, false, true, false},
      {ten, nine, false, true, false, true},  {nine, nine, false, false, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a < c.b, c.less) << Text(c.a) << " " << Text(c.b);
    EXPECT_EQ(c.a > c.b, c.greater);
    EXPECT_EQ(c.a <= c.b, c.lessOrEqual);
    EXPECT_EQ(c.a >= c.b, c.greaterOrEqual);
  }
}

TEST(ScheduleAppt, BinaryFormIsTheServersByteForByte) {
  auto appt = Appt(Null(), At(10, 0), L"ID7");
  appt->m_strText = L"N";
  appt->m_clrBack.Parse(L"red");
  appt->m_spanLead = Minutes(1);
  appt->m_spanConflictTrail = NullSpan();
  CZELBinaryBuffer buffer(4096);
  appt->Write(buffer);

  Bytes expected;
  // The order is part of the form: text, second text, ID and the two captions, then six colours as
  // text, then start, end, lead, trail and the two conflict spans. Moving a member or adding one
  // breaks the exchange with the other side.
  for (const wchar_t* text : {L"N", L"", L"ID7", L"Lead Time", L"Trail Time"}) PutString(expected, text);
  // The colour was parsed from "red", and the form carries the text that the colour itself gives
  // back. It is therefore asked for here, not spelled out.
  PutString(expected, appt->m_clrBack.GetText().GetString());
  for (int i = 0; i < 5; ++i) PutString(expected, L"Auto");
  PutValue(expected, true, 0);
  PutValue(expected, false, CZELScheduleTime::MsOf(At(10, 0)));
  // Spans are written in milliseconds, so the lead of one minute is 60000.
  PutValue(expected, false, 60000);
  PutValue(expected, false, 0);
  PutValue(expected, false, 0);
  // The null conflict trail differs from the zero spans before it only in its flag byte.
  PutValue(expected, true, 0);
  EXPECT_EQ(BytesOf(buffer), expected);
}

TEST(ScheduleAppt, WriteAndReadRestoreTheSharedFields) {
  const auto source = Filled();
  // A null start is sent so that the null flag of a date-time is tried in both directions.
  // Filled() already has a null span.
  source->m_dtStart = Null();
  CZELBinaryBuffer buffer(4096);
  source->Write(buffer);
  const Bytes bytes = BytesOf(buffer);

  CZELScheduleAppt copy;
  // These members are not in the form. They get values other than the defaults, so a Read that
  // reset them would be noticed as well as one that filled them.
  copy.m_nLane = 3;
  copy.m_dwFlags = 9;
  copy.m_strClass = L"Kept";
  CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
  copy.Read(reader);
  // Read must take exactly the bytes that Write produced. Bytes left over, or too few, would put
  // whatever follows in the same buffer out of step.
  EXPECT_EQ(reader.GetBytesLeft(), 0u);
  EXPECT_EQ(copy.m_strText, L"Name");
  EXPECT_EQ(copy.m_strText2, L"Description");
  EXPECT_EQ(copy.GetID(), L"A1");
  EXPECT_TRUE(copy.m_dtStart.IsNull());
  ExpectSameLookAndTimes(copy, *source);
  // Not part of the form.
  EXPECT_EQ(copy.m_nLane, 3);
  EXPECT_EQ(copy.m_dwFlags, 9u);
  EXPECT_EQ(copy.m_strClass, L"Kept");
  EXPECT_FALSE(copy.m_bLocked);
  EXPECT_TRUE(copy.m_mapFields.IsEmpty());
}

TEST(ScheduleAppt, TimesFormsCarryFourValues) {
  auto source = Appt(At(9, 0), Null());
  source->m_spanLead = Minutes(20);
  source->m_spanTrail = NullSpan();
  source->m_spanConflictLead = Minutes(3);
  CZELBinaryBuffer buffer(4096);
  source->WriteTimes(buffer);
  const Bytes bytes = BytesOf(buffer);
  // Four values of nine bytes each: start, end, lead and trail.
  ASSERT_EQ(bytes.size(), 36u);

  // The target starts with other times, so a null end has to replace an existing one and not
  // merely be skipped.
  auto target = Appt(At(1, 0), At(2, 0));
  CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
  target->ReadTimes(reader);
  EXPECT_EQ(Text(target->m_dtStart), L"09:00");
  EXPECT_TRUE(target->m_dtEnd.IsNull());
  EXPECT_EQ(MinutesOf(target->m_spanLead), 20);
  EXPECT_TRUE(target->m_spanTrail.IsNull());
  // The source has three minutes here. The conflict spans are not among the four values, so the
  // target keeps its default of zero.
  EXPECT_EQ(MinutesOf(target->m_spanConflictLead), 0);

  // SerializeTimes both stores and loads, depending on the direction of the archive it is given.
  const Bytes archived = ArchiveBytes([&](CArchive& ar) { source->SerializeTimes(ar); });
  LoadArchive(archived, [&](CArchive& ar) { target->SerializeTimes(ar); });
  EXPECT_EQ(Text(target->m_dtStart), L"09:00");
  EXPECT_TRUE(target->m_dtEnd.IsNull());
  EXPECT_TRUE(target->m_spanTrail.IsNull());
}

TEST(ScheduleAppt, ArchiveFormRoundTrips) {
  const auto source = Filled();
  const Bytes bytes = ArchiveBytes([&](CArchive& ar) { source->Serialize(ar); });
  CZELScheduleAppt copy;
  LoadArchive(bytes, [&](CArchive& ar) { copy.Serialize(ar); });
  EXPECT_EQ(copy.m_strText, L"Name");
  EXPECT_EQ(copy.GetID(), L"A1");
  ExpectSameLookAndTimes(copy, *source);
  // The flags and the class are not in the archive form, so the copy keeps the values of a new
  // appointment although the source had 0x80000005 and "Surgery".
  EXPECT_EQ(copy.m_dwFlags, 0u);
  EXPECT_EQ(copy.m_strClass, L"");
}
