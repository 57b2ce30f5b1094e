// The binary readers take what a peer sends: damaged blocks read without a
// crash and without a read past the block (each input is placed against a
// no-access page), what is read writes out and reads back the same, and a
// block cut short gives each missing field the default of a read with
// nothing left. Seed and count: ZEL_FUZZ_SEED and ZEL_FUZZ_COUNT.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScheduleTesting.h"
#include "controls/schedule/model/ZELScheduleGroup.h"
#include "controls/schedule/model/ZELScheduleNewTimeBlock.h"
#include "controls/schedule/model/ZELScheduleTimeBlock.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"
#include "zel/testing/Fuzz.h"

using namespace zel::schedule_testing;
using zel::testing::Bytes;
using zel::testing::FuzzBytes;
using zel::testing::FuzzOptions;
using zel::testing::FuzzText;
using zel::testing::GuardedBuffer;

namespace {

template <class T>
Bytes Written(const T& object, void (T::*write)(CZELBinaryBuffer&) const = &T::Write) {
  CZELBinaryBuffer buffer(4096);
  (object.*write)(buffer);
  return BytesOf(buffer);
}

std::unique_ptr<CZELScheduleAppt> SampleAppt() {
  auto appt = Appt(At(9, 0), At(17, 30), L"APPT-1");
  appt->m_strText = L"Check-up";
  appt->m_strText2 = L"Room 4\r\nsecond line";
  appt->m_strLeadText = L"Prep";
  appt->m_clrBack.Parse(L"RGB{10, 20, 30} L+=10");
  appt->m_clrLeadText.Parse(L"None");
  appt->m_clrTrailBack.Parse(L"3DFace S-=20");
  appt->m_spanLead = Minutes(15);
  appt->m_spanTrail = NullSpan();
  appt->m_spanConflictLead = Minutes(5);
  return appt;
}

Bytes SampleBlock() {
  CZELScheduleNewTimeBlock block;
  block.SetDefinition(L"TB-9|21246.25||Vertical(Gradient(Red, Blue), Border(Black))|White|Busy|All day",
                      L'|');
  return Written(block);
}

// Reads every input into a new object of one kind in place; what it then
// writes out reads back and writes out the same. A colour or fill text is
// kept as its parse normalises it, and an unreadable one can take a second
// pass to settle, so the comparison starts from the second write.
template <class T>
std::string ReadsSafely(GuardedBuffer& guarded, const Bytes& input,
                        void (T::*read)(CZELBinaryReader&) = &T::Read,
                        void (T::*write)(CZELBinaryBuffer&) const = &T::Write) {
  const BYTE* placed = guarded.Place(input);
  CZELBinaryReader reader(placed, static_cast<UINT>(input.size()));
  T first;
  (first.*read)(reader);
  if (reader.GetBytesLeft() > input.size()) return "the reader lost its place";
  Bytes written[3] = {Written(first, write)};
  for (int pass = 1; pass < 3; ++pass) {
    CZELBinaryReader again(written[pass - 1].data(), static_cast<UINT>(written[pass - 1].size()));
    T next;
    (next.*read)(again);
    if (again.GetBytesLeft() != 0) return "a written block did not read to its end";
    written[pass] = Written(next, write);
  }
  if (written[2] != written[1]) {
    size_t at = 0;
    while (at < written[1].size() && at < written[2].size() && written[1][at] == written[2][at]) ++at;
    return "what was read does not read back the same from byte " + std::to_string(at);
  }
  return {};
}

FuzzOptions Options() {
  FuzzOptions options;
  options.count = 4000;
  return options;
}

}  // namespace

TEST(ScheduleRobustness, DamagedAppointmentBlocks) {
  GuardedBuffer guarded;
  CZELScheduleAppt plain;
  FuzzBytes({Written(*SampleAppt()), Written(plain)},
            [&](const Bytes& input) { return ReadsSafely<CZELScheduleAppt>(guarded, input); }, Options());
}

TEST(ScheduleRobustness, DamagedAppointmentTimes) {
  GuardedBuffer guarded;
  FuzzBytes({Written(*SampleAppt(), &CZELScheduleAppt::WriteTimes)},
            [&](const Bytes& input) {
              return ReadsSafely<CZELScheduleAppt>(guarded, input, &CZELScheduleAppt::ReadTimes,
                                                   &CZELScheduleAppt::WriteTimes);
            },
            Options());
}

TEST(ScheduleRobustness, DamagedNewTimeBlocks) {
  GuardedBuffer guarded;
  FuzzBytes({SampleBlock()},
            [&](const Bytes& input) { return ReadsSafely<CZELScheduleNewTimeBlock>(guarded, input); },
            Options());
}

TEST(ScheduleRobustness, DamagedItemTexts) {
  GuardedBuffer guarded;
  CZELScheduleGroup group;
  group.m_strText = L"Surgery\r\nWest wing";
  group.m_strId = L"G1";
  FuzzBytes({Written(group)},
            [&](const Bytes& input) { return ReadsSafely<CZELScheduleGroup>(guarded, input); }, Options());
}

namespace {

// The fields of the binary form as texts, in their order.
std::vector<std::wstring> Fields(const CZELScheduleAppt& appt) {
  auto value = [](const CZELData& v) { return (v.IsNull() ? L"null " : L"set ") + std::wstring(v.GetISO()); };
  return {appt.m_strText.GetString(),
          appt.m_strText2.GetString(),
          appt.m_strId.GetString(),
          appt.m_strLeadText.GetString(),
          appt.m_strTrailText.GetString(),
          appt.m_clrBack.GetText().GetString(),
          appt.m_clrText.GetText().GetString(),
          appt.m_clrLeadBack.GetText().GetString(),
          appt.m_clrLeadText.GetText().GetString(),
          appt.m_clrTrailBack.GetText().GetString(),
          appt.m_clrTrailText.GetText().GetString(),
          value(appt.m_dtStart),
          value(appt.m_dtEnd),
          value(appt.m_spanLead),
          value(appt.m_spanTrail),
          value(appt.m_spanConflictLead),
          value(appt.m_spanConflictTrail)};
}

// Where each field of a block of short strings and values ends.
std::vector<size_t> FieldEnds(const Bytes& bytes, size_t strings, size_t values) {
  std::vector<size_t> ends;
  size_t at = 0;
  for (size_t i = 0; i < strings; ++i) ends.push_back(at += 4 + 2 * bytes[at + 3]);
  for (size_t i = 0; i < values; ++i) ends.push_back(at += 9);
  return ends;
}

}  // namespace

TEST(ScheduleRobustness, ShortAppointmentBlocksTakeDefaultsForWhatIsMissing) {
  const Bytes full = Written(*SampleAppt());
  CZELScheduleAppt fromNothing;
  CZELBinaryReader empty(full.data(), 0);
  fromNothing.Read(empty);
  const auto defaults = Fields(fromNothing);
  CZELScheduleAppt fromAll;
  CZELBinaryReader all(full.data(), static_cast<UINT>(full.size()));
  fromAll.Read(all);
  const auto written = Fields(fromAll);

  const std::vector<size_t> ends = FieldEnds(full, 11, 6);
  ASSERT_EQ(ends.back(), full.size());
  GuardedBuffer guarded;
  for (size_t cut = 0; cut <= ends.size(); ++cut) {
    const size_t length = cut ? ends[cut - 1] : 0;
    CZELScheduleAppt appt;
    CZELBinaryReader reader(guarded.Place(full.data(), length), static_cast<UINT>(length));
    appt.Read(reader);
    const auto got = Fields(appt);
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(got[i], i < cut ? written[i] : defaults[i]) << "cut after " << cut << " fields, field " << i;
  }
}

namespace {

// A definition text of the host read into a new object: it writes back
// exactly `fields` fields, and what it writes reads back the same (from the
// second write on, as above).
template <class T>
std::string DefinitionReadsSafely(const std::wstring& text, WCHAR delimiter, int fields) {
  CString written[3];
  for (int pass = 0; pass < 3; ++pass) {
    T object;
    object.SetDefinition(pass ? written[pass - 1].GetString() : text.c_str(), delimiter);
    CZELStringBuffer buffer;
    object.GetDefinition(buffer, delimiter);
    written[pass] = buffer.GetString();
    int delimiters = 0;
    for (int i = 0; i < written[pass].GetLength(); ++i) delimiters += written[pass][i] == delimiter;
    if (delimiters != fields - 1) return "a definition written with " + std::to_string(delimiters) + " delimiters";
  }
  if (written[2] != written[1]) return "a written definition does not read back the same";
  return {};
}

FuzzOptions DefinitionOptions(WCHAR delimiter) {
  FuzzOptions options;
  options.count = 3000;
  options.grammar.delimiters = {delimiter, L',', L' ', L'.'};
  options.grammar.brackets = L"(){}";
  options.grammar.words = {L"Auto", L"None", L"Vertical", L"Gradient", L"Border", L"RGB", L"L+=", L"3DFace"};
  return options;
}

}  // namespace

TEST(ScheduleRobustness, DamagedDefinitions) {
  const WCHAR d = L'\xF0FC';
  const std::wstring sep(1, d);
  FuzzText({L"Room 1\r\n" + sep + L"West" + sep + L"Red L+=20" + sep + L"Vertical(Gradient(White, 3DFace))"},
           [&](const std::wstring& text) { return DefinitionReadsSafely<CZELScheduleEntity>(text, d, 4); },
           DefinitionOptions(d));
  FuzzText({L"28800" + sep + L"43200" + sep + L"Horizontal(Gradient(Red, Blue, 30%))" + sep + L"White" + sep +
            L"21246" + sep + L"Lunch"},
           [&](const std::wstring& text) { return DefinitionReadsSafely<CZELScheduleTimeBlock>(text, d, 6); },
           DefinitionOptions(d));
  FuzzText({L"TB1" + sep + L"21246.5" + sep + L"21246.75" + sep + L"S L=90" + sep + L"Auto" + sep + L"Busy" + sep +
            L"Room 2"},
           [&](const std::wstring& text) { return DefinitionReadsSafely<CZELScheduleNewTimeBlock>(text, d, 7); },
           DefinitionOptions(d));
}
