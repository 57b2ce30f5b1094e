// Lists as a host may write them, damaged: delimiters doubled, dropped and
// swapped, long fields, numbers out of range. The control neither crashes
// nor hangs, and every list reads back in its own form afterwards. Seed
// and count: ZEL_FUZZ_SEED and ZEL_FUZZ_COUNT.
#include <string>
#include <vector>

#include "controls/calendar/tests/CalendarFrameTesting.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/SplitText.h"

namespace {

using calendar_testing::CalendarFrameTest;
using zel::testing::FuzzOptions;
using zel::testing::FuzzText;
using zel::testing::Split;

constexpr size_t kInputs = 3000;

// Every record of the list has `fields` fields, and there are at most
// `records` of them; what failed, else empty.
std::string Readable(const CString& list, size_t fields, size_t records) {
  if (list.IsEmpty()) return std::string();
  const std::vector<std::wstring> rows = Split(list.GetString(), g_chFM);
  if (rows.size() > records) return "more records than were given";
  for (const std::wstring& row : rows)
    if (Split(row, g_chVM).size() != fields) return "a record of another length";
  return std::string();
}

// Records the list holds (an empty text none). The control reads a text
// up to its first NUL, as a host's string reaches it.
size_t RecordCount(std::wstring text) {
  text = text.c_str();
  return text.empty() ? 0 : Split(text, g_chFM).size();
}

class CalendarListsRobustness : public CalendarFrameTest {
 protected:
  FuzzOptions Options() const {
    FuzzOptions options;
    options.count = kInputs;
    options.grammar.delimiters = {g_chFM, g_chVM, g_chSVM, L'.', L'-', L' '};
    options.grammar.words = {L"1e300", L"-1e300", L"nan", L"inf", L"-5", L"99999999999",
                             L"4294967296", L"Red", L"RGB(1,2,3)", L"Busy", L"Out of Office"};
    return options;
  }
  std::wstring Join(const std::vector<std::wstring>& fields, wchar_t d) const {
    return zel::testing::Join(fields, d);
  }
};

TEST_F(CalendarListsRobustness, DamagedAppointmentLists) {
  m_p->SetCalendarList(Join({L"c1", L"Mine"}, g_chVM).c_str());
  m_p->SetLabels(Join({L"Work", L"Red"}, g_chVM).c_str());
  const std::wstring sample = Join(
      {Join({L"c1", L"a1", L"18000.5", L"18000.75", L"Review", L"Notes", L"Room", L"work", L"busy",
             L"high", L"1", L"0", L"1"},
            g_chVM),
       Join({L"c2", L"b2", L"", L"18001", L"", L"", L"", L"Home", L"x", L"", L"7", L"", L""}, g_chVM)},
      g_chFM);
  FuzzText({sample},
           [&](const std::wstring& text) {
             m_p->SetApptList(text.c_str());
             m_p->AddAppts(text.c_str());
             const std::string why = Readable(Take(m_p->GetApptList()), 15, 2 * RecordCount(text));
             return why;
           },
           Options());
}

TEST_F(CalendarListsRobustness, DamagedLabelLists) {
  const std::wstring sample = Join({Join({L"Work", L"Red"}, g_chVM), Join({L"Home", L"255"}, g_chVM),
                                    Join({L"Away", L"RGB(1,2,3) L+=20"}, g_chVM)},
                                   g_chFM);
  FuzzText({sample},
           [&](const std::wstring& text) {
             m_p->SetLabels(text.c_str());
             const CString labels = Take(m_p->GetLabels());
             const std::string why = Readable(labels, 2, RecordCount(text));
             if (!why.empty()) return why;
             if (RecordCount(labels.GetString()) != RecordCount(text)) return std::string("a label lost");
             m_p->AddLabels(text.c_str());
             return Readable(Take(m_p->GetLabels()), 2, 2 * RecordCount(text));
           },
           Options());
}

TEST_F(CalendarListsRobustness, DamagedCalendarLists) {
  const std::wstring sample =
      Join({Join({L"c1", L"Mine"}, g_chVM), Join({L"c2", L"Ours"}, g_chVM)}, g_chFM);
  FuzzText({sample},
           [&](const std::wstring& text) {
             m_p->SetCalendarList(text.c_str());
             const CString list = Take(m_p->GetCalendarList());
             const std::string why = Readable(list, 2, RecordCount(text));
             if (!why.empty()) return why;
             if (RecordCount(list.GetString()) != RecordCount(text)) return std::string("a calendar lost");
             return std::string();
           },
           Options());
}

}  // namespace
