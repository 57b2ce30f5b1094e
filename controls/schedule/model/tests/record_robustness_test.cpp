// Appointment records as the host may write them: mutated texts parse
// without a crash or a hang, every formatted record has all its positions
// and 32 flags, and what a record formats to reads back the same (from the
// second format on: a colour text settles to its normal form, and the
// conflict positions are read as date-times but written as spans). Seed and
// count: ZEL_FUZZ_SEED and ZEL_FUZZ_COUNT.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/schedule/model/ZELScheduleAppt.h"
#include "core/helpers/ZELStringBuffer.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/SplitText.h"

using zel::testing::FuzzOptions;
using zel::testing::FuzzText;

namespace {

constexpr WCHAR kFM = 0xF0FE;
constexpr WCHAR kVM = 0xF0FD;
constexpr WCHAR kSVM = 0xF0FC;

using zel::testing::Split;

// The record's positions, its fields list sorted: the list's order is the
// map's, which may differ between two maps of the same fields.
std::vector<std::wstring> Positions(const std::wstring& record, WCHAR delimiter) {
  std::vector<std::wstring> items = Split(record, delimiter);
  if (!items.back().empty()) {
    std::vector<std::wstring> fields = Split(items.back(), static_cast<WCHAR>(delimiter - 1));
    std::sort(fields.begin(), fields.end());
    items.pop_back();
    items.insert(items.end(), fields.begin(), fields.end());
  }
  return items;
}

std::string RecordReadsSafely(const std::wstring& text, WCHAR delimiter) {
  std::wstring written[3];
  for (int pass = 0; pass < 3; ++pass) {
    CZELScheduleAppt appt;
    appt.ParseRecord(pass ? written[pass - 1].c_str() : text.c_str(), delimiter, TRUE);
    CZELStringBuffer out;
    appt.FormatRecord(out, delimiter, TRUE);
    written[pass] = out.GetString().GetString();
    const std::vector<std::wstring> items = Split(written[pass], delimiter);
    if (items.size() != 20) return "a record of " + std::to_string(items.size()) + " positions";
    if (Split(items[18], static_cast<WCHAR>(delimiter - 1)).size() != 32) return "a flags list not of 32 items";
  }
  if (Positions(written[2], delimiter) != Positions(written[1], delimiter))
    return "a formatted record does not read back the same";
  return {};
}

}  // namespace

TEST(ScheduleRecordRobustness, DamagedRecords) {
  const std::wstring fm(1, kFM);
  const std::wstring vm(1, kVM);
  const std::wstring svm(1, kSVM);
  const std::wstring sample = L"A1" + fm + L"11689.5" + fm + L"11689.75" + fm + L"Red L+=20" + fm + L"Auto" + fm +
                              L"Check-up" + fm + L"Room 4" + fm + L"0.010417" + fm + L"3DFace" + fm + L"None" + fm +
                              L"Prep" + fm + L"" + fm + L"RGB{1, 2, 3}" + fm + L"" + fm + L"Clean" + fm +
                              L"2000-01-01 12:10:00.000" + fm + L"2000-01-01 17:50:00.000" + fm + L"Class" + fm +
                              L"1" + vm + L"0" + vm + vm + L"1" + fm + L"Ward" + vm + L"West" + svm + L"Bed" + vm;
  FuzzOptions options;
  options.count = 3000;
  options.grammar.delimiters = {kFM, kVM, kSVM, L'\xF0FB', L' ', L'.', L':', L'-'};
  options.grammar.brackets = L"(){}";
  options.grammar.words = {L"Auto", L"None", L"RGB", L"L+=", L"3DFace", L"2000-01-01 12:30:00.000", L"-1",
                           L"99999999999"};
  FuzzText({sample}, [&](const std::wstring& text) { return RecordReadsSafely(text, kFM); }, options);
}
