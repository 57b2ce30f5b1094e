// The schedule record: its bytes for the vectors peers rely on, every
// kind written and read back, kinds without a body, short blocks and the
// encoding that no longer fits a data message.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScheduleTesting.h"
#include "controls/schedule/model/ZELScheduleMsg.h"
#include "core/net/ZELSyncServerMsg.h"
#include "zel/testing/Fuzz.h"

using namespace zel::schedule_testing;
using zel::testing::Bytes;

namespace {

// Encodes a record into a fresh message and returns its own copy of the bytes, since the message
// goes out of scope here. A failed write or a wrong type is reported through EXPECT, so the test
// goes on and the byte comparison that follows fails as well.
Bytes Encoded(const CZELScheduleMsg& record) {
  CZELSyncServerMsg msg;
  EXPECT_TRUE(record.WriteTo(msg));
  EXPECT_EQ(msg.m_nType, SYNC_DATA);
  return Bytes(msg.m_pData, msg.m_pData + msg.m_nDataLength);
}

// Result is what ReadFrom says of the block: true when it holds every field of its kind. The
// length goes through a WORD, so the input must stay below 65536 bytes.
BOOL Decode(const Bytes& bytes, CZELScheduleMsg& record) {
  CZELSyncServerMsg msg;
  msg.SetData(bytes.data(), static_cast<WORD>(bytes.size()));
  return record.ReadFrom(msg);
}

// Turns pairs of hex digits into bytes. Spaces may stand between pairs but not inside one, and a
// lone last digit is dropped.
Bytes Hex(const std::string& text) {
  Bytes bytes;
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    if (text[i] == ' ') {
      // The loop adds 2, so stepping back one moves past just the space: in "04 41" the space is
      // at 2, i becomes 1, then 3, where "41" starts.
      --i;
      continue;
    }
    bytes.push_back(static_cast<BYTE>(std::stoul(text.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// Mixes the states a value can have: set spans, a null trail, and a conflict trail that stays as
// constructed. The texts and colours not named here keep their defaults too, so a round trip
// covers both filled and untouched fields.
std::unique_ptr<CZELScheduleAppt> SampleAppt() {
  auto appt = Appt(At(9, 0), At(10, 30), L"A1");
  appt->m_strText = L"Check-up";
  appt->m_strText2 = L"Room 4";
  appt->m_strLeadText = L"Prep";
  appt->m_clrBack.Parse(L"Red");
  appt->m_spanLead = Minutes(15);
  appt->m_spanTrail = NullSpan();
  appt->m_spanConflictLead = Minutes(5);
  return appt;
}

// One record of every kind a builder fills, and the fields a receiver
// reads of it, as texts.
struct KindCase {
  const char* name;
  std::function<void(CZELScheduleMsg&)> build;
  // Run on the sent and on the received record; the two lists must be equal.
  std::function<std::vector<std::wstring>(const CZELScheduleMsg&)> fields;
};

// The prefix keeps a null value and a set one apart even where their ISO texts would be equal.
std::wstring Value(const CZELData& value) {
  return (value.IsNull() ? L"null " : L"set ") + std::wstring(value.GetISO());
}

// The lead and trail colours are not listed. A difference in whatever the encoding carries of them
// shows only when EveryKindReadsBack compares the bytes of the second encoding.
std::vector<std::wstring> ApptFields(const CZELScheduleAppt& a) {
  return {a.m_strText.GetString(),        a.m_strText2.GetString(),       a.m_strId.GetString(),
          a.m_strLeadText.GetString(),    a.m_strTrailText.GetString(),   a.m_clrBack.GetText().GetString(),
          a.m_clrText.GetText().GetString(), Value(a.m_dtStart),           Value(a.m_dtEnd),
          Value(a.m_spanLead),            Value(a.m_spanTrail),           Value(a.m_spanConflictLead),
          Value(a.m_spanConflictTrail)};
}

// The builders run after this function has returned, so they capture the samples as shared
// pointers by value. A unique_ptr would not do: std::function needs a callable that can be copied.
std::vector<KindCase> KindCases() {
  auto block = std::make_shared<CZELScheduleNewTimeBlock>();
  block->SetDefinition(L"TB-9|21246.25|21246.5|S L=80|White|Busy|All day", L'|');
  auto appt = std::shared_ptr<CZELScheduleAppt>(SampleAppt().release());
  return {
      {"3 moved",
       [appt](CZELScheduleMsg& r) {
         // One old time and one old span are set and the other of each pair is null, so swapping
         // the two of a pair would show in the fields.
         r.SetApptMoved(L"E2", *appt, L"E1", At(8, 0), Null(), Minutes(10), NullSpan());
       },
       [](const CZELScheduleMsg& r) {
         return std::vector<std::wstring>{r.GetEntityId().GetString(),  r.GetApptId().GetString(),
                                          r.GetOldEntityId().GetString(), Value(r.GetOldStart()),
                                          Value(r.GetOldEnd()),          Value(r.GetOldLead()),
                                          Value(r.GetOldTrail()),        Value(r.GetAppt().m_dtStart),
                                          Value(r.GetAppt().m_dtEnd),    Value(r.GetAppt().m_spanLead),
                                          Value(r.GetAppt().m_spanTrail)};
       }},
      {"4 lock", [](CZELScheduleMsg& r) { r.SetLockAppt(L"A1"); },
       [](const CZELScheduleMsg& r) { return std::vector<std::wstring>{r.GetApptId().GetString()}; }},
      {"5 unlock", [](CZELScheduleMsg& r) { r.SetUnlockAppt(L"A2"); },
       [](const CZELScheduleMsg& r) { return std::vector<std::wstring>{r.GetApptId().GetString()}; }},
      {"6 new", [appt](CZELScheduleMsg& r) { r.SetNewAppt(L"E1", *appt); },
       [](const CZELScheduleMsg& r) {
         auto fields = ApptFields(r.GetAppt());
         fields.push_back(r.GetEntityId().GetString());
         return fields;
       }},
      {"7 update", [appt](CZELScheduleMsg& r) { r.SetUpdateAppt(L"E3", *appt); },
       [](const CZELScheduleMsg& r) {
         auto fields = ApptFields(r.GetAppt());
         fields.push_back(r.GetEntityId().GetString());
         return fields;
       }},
      {"8 entity", [](CZELScheduleMsg& r) { r.SetUpdateEntity(L"E1", L"Blue", L"Dr. Who", L"Ward 9"); },
       [](const CZELScheduleMsg& r) {
         return std::vector<std::wstring>{r.GetEntityId().GetString(), r.GetEntityColor().GetString(),
                                          r.GetEntityText().GetString(), r.GetEntityText2().GetString()};
       }},
      {"9 remove", [](CZELScheduleMsg& r) { r.SetRemoveAppt(L"A9"); },
       [](const CZELScheduleMsg& r) { return std::vector<std::wstring>{r.GetApptId().GetString()}; }},
      {"10 flags", [](CZELScheduleMsg& r) { r.SetApptFlags(L"A1", 0x80000001); },
       [](const CZELScheduleMsg& r) {
         // The value sets the highest and the lowest bit of the 32-bit word, so losing either end
         // of it would change the text.
         return std::vector<std::wstring>{r.GetApptId().GetString(), std::to_wstring(r.GetFlags())};
       }},
      {"11 time block", [block](CZELScheduleMsg& r) { r.SetNewTimeBlock(L"E4", *block); },
       [](const CZELScheduleMsg& r) {
         const auto& b = r.GetTimeBlock();
         return std::vector<std::wstring>{r.GetEntityId().GetString(), b.m_strId.GetString(),
                                          b.m_strText.GetString(),     b.m_strText2.GetString(),
                                          b.m_fillBack.GetText().GetString(), b.m_clrText.GetText().GetString(),
                                          Value(b.m_dtStart),          Value(b.m_dtEnd)};
       }},
      {"12 time block, built in place",
       [block](CZELScheduleMsg& r) {
         r.SetNewTimeBlock(L"E5", *block);
         // Must follow the builder, which sets a kind of its own. The entity id and the block it
         // filled in are kept and go out under this kind.
         r.m_nKind = SCHEDMSG_TIMEBLOCK;
       },
       [](const CZELScheduleMsg& r) {
         return std::vector<std::wstring>{r.GetEntityId().GetString(), r.GetTimeBlock().m_strId.GetString(),
                                          Value(r.GetTimeBlock().m_dtEnd)};
       }},
      {"13 remove time block, built in place",
       [](CZELScheduleMsg& r) {
         // Built from the members directly: the kind and the block's id are all that this case
         // fills, and the id is all it compares.
         r.m_nKind = SCHEDMSG_REMOVETIMEBLOCK;
         r.m_timeBlock.m_strId = L"TB-3";
       },
       [](const CZELScheduleMsg& r) { return std::vector<std::wstring>{r.GetTimeBlock().m_strId.GetString()}; }},
      {"14 fields", [](CZELScheduleMsg& r) { r.SetApptFields(L"A1", L"WARD\xF0FDWest\xF0FE" L"BED\xF0FD"); },
       [](const CZELScheduleMsg& r) {
         // The literal above is split after \xF0FE because a hex escape takes every hex digit that
         // follows: joined, the B, E and D of BED would become part of the number. The W of West
         // is no hex digit, so the first escape needs no split.
         return std::vector<std::wstring>{r.GetApptId().GetString(), r.GetFields().GetString()};
       }},
  };
}

}  // namespace

// The layout the vectors fix: the kind as four bytes, low byte first, then the fields of that
// kind. A short text is ff fe ff, a one-byte character count and two bytes per character, so "A1"
// is fffeff02 41003100. A date or span is nine bytes, a null flag and eight bytes of value.
TEST(ScheduleMsg, BytesPeersRelyOn) {
  struct Case {
    const char* name;
    std::function<void(CZELScheduleMsg&)> build;
    std::string hex;
  };
  const Case cases[] = {
      {"lock A1", [](CZELScheduleMsg& r) { r.SetLockAppt(L"A1"); }, "04000000 fffeff02 41003100"},
      {"unlock, empty id", [](CZELScheduleMsg& r) { r.SetUnlockAppt(L""); }, "05000000 fffeff00"},
      {"flags 0x12345", [](CZELScheduleMsg& r) { r.SetApptFlags(L"", 0x12345); }, "0a000000 fffeff00 45230100"},
      {"entity E1 alone", [](CZELScheduleMsg& r) { r.SetUpdateEntity(L"E1", L"", L"", L""); },
       "08000000 fffeff02 45003100 fffeff00 fffeff00 fffeff00"},
      {"fields", [](CZELScheduleMsg& r) { r.SetApptFields(L"A", L"b"); }, "0e000000 fffeff01 4100 fffeff01 6200"},
      // Null values that were never set: a set null flag and zero milliseconds.
      {"moved, nothing set",
       [](CZELScheduleMsg& r) {
         // The values are, in order, the old start and end, the appointment's start, end, lead and
         // trail, then three empty ids, then the old lead and trail. A plain appointment has null
         // dates but zero spans that are not null, hence flags 01 01 and 00 00 in the second
         // group. The last two differ because the old lead is passed as null and the old trail as
         // zero minutes.
         CZELScheduleAppt plain;
         r.SetApptMoved(L"", plain, L"", Null(), Null(), NullSpan(), Minutes(0));
       },
       "03000000 010000000000000000 010000000000000000"
       " 010000000000000000 010000000000000000 000000000000000000 000000000000000000"
       " fffeff00 fffeff00 fffeff00 010000000000000000 000000000000000000"},
      {"no builder", [](CZELScheduleMsg&) {}, "00000000"},
      {"kind 2 has no body", [](CZELScheduleMsg& r) {
         // The id is filled in first to show that the kind alone decides what is written: after
         // the change to 2 the id stays in the record but not in the bytes.
         r.SetLockAppt(L"A1");
         r.m_nKind = 2;
       }, "02000000"},
      {"kind 15 has no body", [](CZELScheduleMsg& r) {
         r.SetApptFields(L"A1", L"x");
         r.m_nKind = 15;
       }, "0f000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // None of the expected bytes hold this user id, so writing it would fail every case.
    CZELScheduleMsg record(L"someone");
    c.build(record);
    EXPECT_EQ(Encoded(record), Hex(c.hex));
  }
}

// In the short form the count is one byte, and ff there announces a two-byte count instead. So 255
// is the first length that needs the longer prefix: 254 still fits as fe, while 255 is written as
// ff, then ff 00.
TEST(ScheduleMsg, LongTextsTakeTheLongerPrefix) {
  CZELScheduleMsg record;
  record.SetLockAppt(CString(L'x', 255));
  const Bytes bytes = Encoded(record);
  // Four bytes of kind, six of prefix and 255 characters of two bytes. This is an ASSERT because
  // the lines below index into the block.
  ASSERT_EQ(bytes.size(), 4u + 6u + 510u);
  EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 10), Hex("fffeffff ff00"));
  EXPECT_EQ(bytes[10], 'x');
  EXPECT_EQ(bytes[11], 0);
}

// Takes each kind through write, read and write again. Comparing fields shows that the receiver
// sees what was sent; comparing the second encoding with the first also covers what the field
// lists leave out.
TEST(ScheduleMsg, EveryKindReadsBack) {
  for (const KindCase& c : KindCases()) {
    SCOPED_TRACE(c.name);
    CZELScheduleMsg sent(L"U1");
    c.build(sent);
    const Bytes bytes = Encoded(sent);
    CZELScheduleMsg received;
    Decode(bytes, received);
    EXPECT_EQ(received.GetKind(), sent.GetKind());
    EXPECT_EQ(c.fields(received), c.fields(sent));
    // The user id stays with the sender.
    EXPECT_EQ(sent.GetUserId(), L"U1");
    // The receiver was made without a user id and reading does not give it one.
    EXPECT_EQ(received.GetUserId(), L"");
    EXPECT_EQ(Encoded(received), bytes);
  }
}

// Whole is every field of the kind inside the block: each cut of an
// encoding falls inside some field.
TEST(ScheduleMsg, ARecordIsWholeOnlyWithEveryFieldOfItsKind) {
  for (const KindCase& c : KindCases()) {
    SCOPED_TRACE(c.name);
    CZELScheduleMsg sent(L"U1");
    c.build(sent);
    const Bytes bytes = Encoded(sent);
    CZELScheduleMsg whole;
    EXPECT_TRUE(Decode(bytes, whole));
    // Tries every proper prefix, the empty one included. The lock of "A1" is 12 bytes long (4 of
    // kind, 4 of prefix, 4 of text), so it is cut at 0 to 11. A new record for each cut keeps one
    // read from filling in for the next.
    for (size_t n = 0; n < bytes.size(); ++n) {
      CZELScheduleMsg cut;
      EXPECT_FALSE(Decode(Bytes(bytes.begin(), bytes.begin() + n), cut)) << n << " bytes";
    }
  }
}

// What a peer may send that our writer never makes still reads whole:
// 8-bit texts, any non-zero null flag, bytes after the body, a kind the
// control ignores. Kind 0 is no record.
TEST(ScheduleMsg, PeerFormsReadWhole) {
  // An 8-bit text is a count byte and one byte per character, so 02 4131 is "A1" and 03 4131 is
  // one character short. The kind is checked for cut blocks as well, since it is read even when
  // the body is not whole.
  const struct {
    const char* name;
    std::string hex;
    bool whole;
    int kind;
    std::wstring id;
  } cases[] = {
      {"8-bit id", "04000000 02 4131", true, SCHEDMSG_LOCKAPPT, L"A1"},
      {"8-bit id, cut", "04000000 03 4131", false, SCHEDMSG_LOCKAPPT, L""},
      {"8-bit fields", "0e000000 01 41 02 6263", true, SCHEDMSG_APPTFIELDS, L"A"},
      {"bytes after the body", "09000000 fffeff01 4200 ffff", true, SCHEDMSG_REMOVEAPPT, L"B"},
      {"flag word cut", "0a000000 01 41 4523", false, SCHEDMSG_APPTFLAG, L"A"},
      {"a kind we ignore", "63000000", true, 99, L""},
      {"kind 0", "00000000 01 41", false, SCHEDMSG_NONE, L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CZELScheduleMsg record;
    EXPECT_EQ(Decode(Hex(c.hex), record) != FALSE, c.whole);
    EXPECT_EQ(record.GetKind(), c.kind);
    // The id is compared only for whole records; what a cut one leaves in it is not fixed here.
    if (c.whole) {
      EXPECT_EQ(std::wstring(record.GetApptId()), c.id);
    }
  }
  // A null flag of 2 is null, as 1 is.
  CZELScheduleMsg moved;
  CZELScheduleAppt plain;
  moved.SetApptMoved(L"E1", plain, L"E0", At(8, 0), Null(), NullSpan(), Minutes(0));
  Bytes bytes = Encoded(moved);
  // The kind takes bytes 0 to 3 and the old start 4 to 12, so the next value begins at 13 with its
  // flag.
  bytes[13] = 2;  // the old end's null flag
  CZELScheduleMsg received;
  EXPECT_TRUE(Decode(bytes, received));
  EXPECT_TRUE(received.GetOldEnd().IsNull());
  EXPECT_FALSE(received.GetOldStart().IsNull());
}

// Builders do not clear the record: each sets the kind and its own fields and leaves the rest. A
// record used twice therefore still holds values of its earlier kind, though only the fields of
// the current kind are written.
TEST(ScheduleMsg, ABuilderSetsOnlyItsFields) {
  CZELScheduleMsg record;
  record.SetUpdateEntity(L"E1", L"Red", L"T", L"T2");
  record.SetApptFlags(L"A1", 7);
  // Another builder keeps what the first one set.
  EXPECT_EQ(record.GetKind(), SCHEDMSG_APPTFLAG);
  EXPECT_EQ(record.GetEntityColor(), L"Red");
  EXPECT_EQ(record.GetEntityId(), L"E1");
  // A null user id is accepted and reads as empty. The checks below fix the defaults: an old date
  // starts as null, an old span as a value that is not null.
  CZELScheduleMsg nobody(nullptr);
  EXPECT_EQ(nobody.GetUserId(), L"");
  EXPECT_EQ(nobody.GetKind(), SCHEDMSG_NONE);
  EXPECT_TRUE(nobody.GetOldStart().IsNull());
  EXPECT_FALSE(nobody.GetOldLead().IsNull());
}

TEST(ScheduleMsg, ShortBlocksAreKindZero) {
  // Fewer than the four bytes of a kind cannot name one, even when the first byte alone looks like
  // a lock.
  for (const Bytes& bytes : {Bytes{}, Bytes{4}, Bytes{4, 0, 0}}) {
    SCOPED_TRACE(bytes.size());
    CZELScheduleMsg record;
    // Set beforehand so that the zero must come from the read and not from the constructor.
    record.m_nKind = 9;
    Decode(bytes, record);
    EXPECT_EQ(record.GetKind(), SCHEDMSG_NONE);
  }
}

TEST(ScheduleMsg, AnEncodingLongerThanADataMessageIsNotMade) {
  // Kind 14 with the id "A": 16 bytes and two per character of the fields.
  struct Case {
    int characters;
    bool fits;
  };
  // The 16 bytes are 4 of kind, 6 for "A" with its prefix and 6 of the longer prefix. So 32759
  // characters make 65534 bytes, which fits a 16-bit length, and 32760 make 65536, which does not.
  for (const Case& c : {Case{32759, true}, Case{32760, false}, Case{40000, false}}) {
    SCOPED_TRACE(c.characters);
    CZELScheduleMsg record;
    record.SetApptFields(L"A", CString(L'f', c.characters));
    CZELSyncServerMsg msg;
    // A type WriteTo would not set itself, so that a refused write can be seen to leave the
    // message alone.
    msg.m_nType = SYNC_CLOSE;
    EXPECT_EQ(record.WriteTo(msg) != FALSE, c.fits);
    if (c.fits) {
      EXPECT_EQ(msg.m_nType, SYNC_DATA);
      EXPECT_EQ(msg.m_nDataLength, 16 + 2 * c.characters);
      CZELScheduleMsg received;
      received.ReadFrom(msg);
      EXPECT_EQ(received.GetFields().GetLength(), c.characters);
    } else {
      // Left as it was: nothing for the caller to send.
      EXPECT_EQ(msg.m_nType, SYNC_CLOSE);
      // No partial block may be left behind: a refused write gives the message neither data nor a
      // length.
      EXPECT_EQ(msg.m_pData, nullptr);
      EXPECT_EQ(msg.m_nDataLength, 0);
    }
  }
}
