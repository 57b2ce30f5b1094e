// The in-place walk over a list's items keeps the rules of CStringArgs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/calendar/lists/ZELCalendarSplit.h"
#include "core/helpers/StringArgs.h"

namespace {

// Cuts the same texts at the bar with ForEachItem, which hands out begin and end pointers, and
// with CStringArgs, which is read by index. Both results are copied into string vectors, so one
// comparison covers the count, the empty items and the blanks kept around items.
std::vector<std::wstring> Walked(const wchar_t* text) {
  std::vector<std::wstring> items;
  zel::calendar::ForEachItem(text, L'|', [&](LPCWSTR b, LPCWSTR e) { items.emplace_back(b, e); });
  return items;
}

std::vector<std::wstring> ByArgs(const wchar_t* text) {
  const CStringArgs args(text, L'|');
  std::vector<std::wstring> items;
  for (int i = 0; i < args.GetCount(); ++i) items.emplace_back(args.GetAt(i).GetString());
  return items;
}

TEST(CalendarSplit, ItemsAsCStringArgsGivesThem) {
  for (const wchar_t* text : {L"", L"a", L"a|b", L"|", L"||", L"a|", L"|a", L"a||b", L" a | b ", L"|||x||"})
    EXPECT_EQ(Walked(text), ByArgs(text)) << ::testing::PrintToString(std::wstring(text));
  // Null stands apart from the loop because a std::wstring cannot be made from it for the message.
  EXPECT_TRUE(Walked(nullptr).empty());
}

}  // namespace
