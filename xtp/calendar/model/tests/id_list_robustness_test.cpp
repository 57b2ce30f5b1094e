// The text form of an ID list comes from outside (a host, a stored file):
// any text gives a list, and the list's own text reads back as itself.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "zel/testing/Fuzz.h"

namespace {

TEST(IdListRobustness, AnyTextGivesAListThatRoundTrips) {
  zel::testing::FuzzOptions options;
  options.count = 20000;
  options.grammar.delimiters = L", \t-+";
  options.grammar.words = {L"4294967295", L"-2147483648", L"2147483648", L"99999999999", L"0x10"};
  zel::testing::FuzzText(
      {L"1,3,12", L"", L"-1,,2,", L" 7, +8,x9", L"2147483647,-2147483648"},
      [](const std::wstring& input) {
        // The list reads a C string: up to the first null character.
        const std::wstring text = input.substr(0, input.find(L'\0'));
        CXTPCalendarUIntArray arIDs;
        arIDs.LoadFromString(text.c_str());
        // One value per comma-separated token, a trailing comma adding none.
        int nTokens = text.empty() ? 0 : 1;
        for (wchar_t c : text) nTokens += c == L',';
        if (!text.empty() && text.back() == L',') --nTokens;
        if (arIDs.GetSize() != nTokens) return std::string("one value per token");
        const CString strSaved = arIDs.SaveToString();
        CXTPCalendarUIntArray arReread;
        arReread.LoadFromString(strSaved);
        if (arReread.GetSize() != arIDs.GetSize()) return std::string("saved text reads back");
        for (int i = 0; i < arIDs.GetSize(); ++i)
          if (arReread.GetAt(i) != arIDs.GetAt(i)) return std::string("same values");
        return std::string();
      },
      options);
}

}  // namespace
