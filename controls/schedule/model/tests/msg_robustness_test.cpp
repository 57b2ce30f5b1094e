// Schedule records as any peer may send them: mutated blocks of every kind
// decode without a crash and without a read past the block (each placed
// against a no-access page), and what was decoded encodes into a block that
// decodes to the same; a kind alone, or a body cut short, gives the fields
// that are missing the defaults of a new record. Seed and count:
// ZEL_FUZZ_SEED and ZEL_FUZZ_COUNT.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScheduleTesting.h"
#include "controls/schedule/model/ZELScheduleMsg.h"
#include "core/helpers/ZELBinaryReader.h"
#include "core/net/ZELSyncServerMsg.h"
#include "zel/testing/Fuzz.h"

using namespace zel::schedule_testing;
using zel::testing::Bytes;
using zel::testing::FuzzBytes;
using zel::testing::FuzzOptions;
using zel::testing::GuardedBuffer;

namespace {

Bytes Encoded(const CZELScheduleMsg& record) {
  CZELSyncServerMsg msg;
  if (!record.WriteTo(msg)) return {};
  return Bytes(msg.m_pData, msg.m_pData + msg.m_nDataLength);
}

// Decodes the bytes where they lie: a message over a block it does not own.
void DecodeInPlace(const BYTE* data, size_t size, CZELScheduleMsg& record) {
  CZELSyncServerMsg msg;
  msg.m_nType = SYNC_DATA;
  msg.m_pData = const_cast<BYTE*>(data);
  msg.m_nDataLength = static_cast<WORD>(size);
  record.ReadFrom(msg);
  msg.m_pData = nullptr;
  msg.m_nDataLength = 0;
}

std::vector<Bytes> Samples() {
  auto appt = Appt(At(9, 0), At(17, 30), L"APPT-1");
  appt->m_strText = L"Check-up";
  appt->m_clrBack.Parse(L"RGB{10, 20, 30} L+=10");
  appt->m_spanTrail = NullSpan();
  CZELScheduleNewTimeBlock block;
  block.SetDefinition(L"TB-9|21246.25||Vertical(Gradient(Red, Blue), Border(Black))|White|Busy|All day", L'|');
  std::vector<Bytes> samples;
  auto add = [&](auto build) {
    CZELScheduleMsg record(L"U");
    build(record);
    samples.push_back(Encoded(record));
  };
  add([&](CZELScheduleMsg& r) { r.SetApptMoved(L"E2", *appt, L"E1", At(8, 0), Null(), Minutes(5), NullSpan()); });
  add([](CZELScheduleMsg& r) { r.SetLockAppt(L"A1"); });
  add([](CZELScheduleMsg& r) { r.SetUnlockAppt(CString(L'u', 300)); });
  add([&](CZELScheduleMsg& r) { r.SetNewAppt(L"E1", *appt); });
  add([&](CZELScheduleMsg& r) { r.SetUpdateAppt(L"E1", *appt); });
  add([](CZELScheduleMsg& r) { r.SetUpdateEntity(L"E1", L"Blue", L"Name", L"Second"); });
  add([](CZELScheduleMsg& r) { r.SetRemoveAppt(L"A2"); });
  add([](CZELScheduleMsg& r) { r.SetApptFlags(L"A3", 0x12345); });
  add([&](CZELScheduleMsg& r) { r.SetNewTimeBlock(L"E3", block); });
  add([&](CZELScheduleMsg& r) {
    r.SetNewTimeBlock(L"E3", block);
    r.m_nKind = SCHEDMSG_TIMEBLOCK;
  });
  add([](CZELScheduleMsg& r) {
    r.m_nKind = SCHEDMSG_REMOVETIMEBLOCK;
    r.m_timeBlock.m_strId = L"TB-1";
  });
  add([](CZELScheduleMsg& r) { r.SetApptFields(L"A4", L"K\xF0FDV"); });
  return samples;
}

// A colour or fill text is kept as its parse normalises it, and an
// unreadable one can take a second pass to settle: compared from the
// second encoding on.
std::string DecodesSafely(GuardedBuffer& guarded, const Bytes& input) {
  CZELScheduleMsg first;
  DecodeInPlace(guarded.Place(input), input.size(), first);
  if (!first.GetUserId().IsEmpty()) return "a decoded record has a user";
  Bytes encoded[3] = {Encoded(first)};
  if (encoded[0].size() < 4) return "what was decoded does not encode";
  for (int pass = 1; pass < 3; ++pass) {
    CZELScheduleMsg next;
    DecodeInPlace(guarded.Place(encoded[pass - 1]), encoded[pass - 1].size(), next);
    if (next.GetKind() != first.GetKind()) return "the kind changed";
    encoded[pass] = Encoded(next);
  }
  if (encoded[2] != encoded[1]) return "what was decoded does not decode back the same";
  return {};
}

}  // namespace

TEST(ScheduleMsgRobustness, DamagedRecords) {
  GuardedBuffer guarded;
  FuzzOptions options;
  options.count = 6000;
  FuzzBytes(Samples(), [&](const Bytes& input) { return DecodesSafely(guarded, input); }, options);
}

TEST(ScheduleMsgRobustness, MissingFieldsTakeTheReadersDefaults) {
  // What a read with nothing left gives: an empty text, 0 and a value that
  // is set to 0 milliseconds.
  CZELBinaryReader nothing(nullptr, 0);
  CZELDataDateTime zero;
  zero.Read(nothing);
  ASSERT_FALSE(zero.IsNull());
  GuardedBuffer guarded;
  for (const Bytes& sample : Samples()) {
    CZELScheduleMsg whole;
    DecodeInPlace(sample.data(), sample.size(), whole);
    SCOPED_TRACE(whole.GetKind());
    CZELScheduleMsg kindOnly;
    DecodeInPlace(guarded.Place(sample.data(), 4), 4, kindOnly);
    EXPECT_EQ(kindOnly.GetKind(), whole.GetKind());
    for (const CString* text : {&kindOnly.GetEntityId(), &kindOnly.GetOldEntityId(), &kindOnly.GetEntityColor(),
                                &kindOnly.GetEntityText(), &kindOnly.GetEntityText2(), &kindOnly.GetFields(),
                                &kindOnly.GetAppt().m_strId, &kindOnly.GetAppt().m_strText,
                                &kindOnly.GetTimeBlock().m_strId})
      EXPECT_TRUE(text->IsEmpty()) << ::testing::PrintToString(std::wstring(text->GetString()));
    EXPECT_EQ(kindOnly.GetFlags(), 0u);
    if (whole.GetKind() == SCHEDMSG_APPTMOVED) {
      for (const CZELData* value : {static_cast<const CZELData*>(&kindOnly.GetOldStart()),
                                    static_cast<const CZELData*>(&kindOnly.GetAppt().m_dtStart),
                                    static_cast<const CZELData*>(&kindOnly.GetAppt().m_dtEnd)})
        EXPECT_EQ(value->Compare(&zero), 0);
    }
    // Every cut: the kind stays, and what is missing decodes as above, so
    // the record encodes to a whole body again.
    for (size_t cut = 4; cut < sample.size(); ++cut) {
      CZELScheduleMsg part;
      DecodeInPlace(guarded.Place(sample.data(), cut), cut, part);
      EXPECT_EQ(part.GetKind(), whole.GetKind()) << "cut at " << cut;
      CZELScheduleMsg again;
      const Bytes encoded = Encoded(part);
      DecodeInPlace(encoded.data(), encoded.size(), again);
      EXPECT_EQ(Encoded(again), encoded) << "cut at " << cut;
    }
  }
}
