// The forms of an ID list come from outside (a host, a stored file): any
// text gives a list, and the list's own text reads back as itself; a stored
// list whose count is damaged loads the values it holds, in bounded time.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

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

// The values an ID array loads from an XML file of the text; none when the
// file does not parse.
std::vector<UINT> LoadXml(const zel::testing::TempDir& dir, const std::wstring& text) {
  dir.Write(L"ids.xml", std::string(text.begin(), text.end()));
  std::vector<UINT> values;
  auto* pPX = new CXTPPropExchangeXMLNode(TRUE, nullptr, L"Calendar");
  if (pPX->LoadFromFile((dir / L"ids.xml").c_str())) {
    CXTPCalendarEventCategoryIDs ids;
    ids.DoPropExchange(pPX);
    for (int i = 0; i < ids.GetSize(); ++i) values.push_back(ids.GetAt(i));
  }
  pPX->InternalRelease();
  return values;
}

// Three values in the numbered form that a stored count selects, with the
// count as given.
std::wstring NumberedXml(const std::wstring& count, bool bGap = false) {
  return L"<Calendar CompactMode=\"1\"><EventCategories Count=\"" + count +
         L"\"><CategoryID0 Value=\"5\"/>" + (bGap ? L"" : L"<CategoryID1 Value=\"7\"/>") +
         L"<CategoryID2 Value=\"9\"/></EventCategories></Calendar>";
}

// The count names the sections "CategoryID<n>"; one too many past the last
// held (a text store leaves out values equal to their defaults, up to 4096)
// ends the list at the last one held.
TEST(IdListRobustness, ADamagedCountInXmlLoadsTheValuesHeld) {
  struct Row {
    const wchar_t* pcszCount;
    bool bGap;
    std::vector<UINT> first;
    size_t nDefaultsAfter;
  };
  const Row rows[] = {
      {L"3", false, {5, 7, 9}, 0},
      {L"2", false, {5, 7}, 0},
      {L"0", false, {}, 0},
      {L"5", false, {5, 7, 9}, 2},
      {L"3", true, {5, 0, 9}, 0},
      {L"-1", false, {5, 7, 9}, 0},
      {L"-2147483648", false, {5, 7, 9}, 0},
      {L"2147483647", false, {5, 7, 9}, 0},
      {L"4100", false, {5, 7, 9}, 0},
  };
  zel::testing::TempDir dir;
  for (const Row& row : rows) {
    std::vector<UINT> expected = row.first;
    expected.resize(expected.size() + row.nDefaultsAfter, 0);
    const DWORD dwStart = ::GetTickCount();
    EXPECT_EQ(LoadXml(dir, NumberedXml(row.pcszCount, row.bGap)), expected)
        << "count " << std::string(row.pcszCount, row.pcszCount + wcslen(row.pcszCount));
    EXPECT_LT(::GetTickCount() - dwStart, 5000u);
  }
}

// The binary form: "Version", the count in the archive's form, the values.
// A count the bytes do not back ends in the archive's error, after the
// values that are there.
TEST(IdListRobustness, ADamagedCountInTheArchiveEndsInItsError) {
  struct Row {
    const char* pcszName;
    zel::testing::Bytes count;
    std::vector<UINT> expected;
    int nCause;  // -1: none
  };
  const Row rows[] = {
      {"exact", {3, 0}, {5, 7, 9}, -1},
      {"fewer", {2, 0}, {5, 7}, -1},
      {"past the end", {4, 0}, {5, 7, 9}, CArchiveException::endOfFile},
      {"huge", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, {5, 7, 9}, CArchiveException::endOfFile},
      {"negative", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {5, 7, 9}, CArchiveException::endOfFile},
      {"near the wide form", {0xFE, 0xFF}, {5, 7, 9}, CArchiveException::endOfFile},
  };
  for (const Row& row : rows) {
    zel::testing::Bytes bytes = {1, 0, 0, 0};
    bytes.insert(bytes.end(), row.count.begin(), row.count.end());
    for (BYTE b : {5, 7, 9}) bytes.insert(bytes.end(), {b, 0, 0, 0});
    CXTPCalendarEventCategoryIDs ids;
    int nCause = -1;
    zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
      nCause = zel::testing::ArchiveCause([&] {
        CXTPPropExchangeArchive px(ar);
        ids.DoPropExchange(&px);
      });
    });
    std::vector<UINT> values;
    for (int i = 0; i < ids.GetSize(); ++i) values.push_back(ids.GetAt(i));
    EXPECT_EQ(values, row.expected) << row.pcszName;
    EXPECT_EQ(nCause, row.nCause) << row.pcszName;
  }
}

// The values an ID array loads from the binary form, and whether the
// archive's error ended the load.
std::vector<UINT> LoadArchive(const zel::testing::Bytes& bytes, bool& rbError) {
  CXTPCalendarIconIDs ids;
  rbError = false;
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
    rbError = zel::testing::ArchiveCause([&] {
      CXTPPropExchangeArchive px(ar);
      ids.DoPropExchange(&px);
    }) != -1;
  });
  std::vector<UINT> values;
  for (int i = 0; i < ids.GetSize(); ++i) values.push_back(ids.GetAt(i));
  return values;
}

zel::testing::Bytes SaveArchive(const std::vector<UINT>& values) {
  return zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPCalendarIconIDs ids;
    for (UINT u : values) ids.Add(u);
    CXTPPropExchangeArchive px(ar);
    ids.DoPropExchange(&px);
  });
}

// Mutated binary lists load in bounded time, and what loads without the
// archive's error saves to bytes that read back as the same values.
TEST(IdListRobustness, MutatedBinaryListsLoadInBoundedTime) {
  zel::testing::FuzzOptions options;
  options.count = 20000;
  zel::testing::FuzzBytes(
      {SaveArchive({5, 7, 9}), SaveArchive({}), SaveArchive({0xFFFFFFFF, 1})},
      [&](const zel::testing::Bytes& bytes) {
        bool bError = false;
        const std::vector<UINT> values = LoadArchive(bytes, bError);
        if (bError) return std::string();
        bool bErrorAgain = false;
        if (LoadArchive(SaveArchive(values), bErrorAgain) != values || bErrorAgain)
          return std::string("the loaded values save and read back");
        return std::string();
      },
      zel::testing::FromEnvironment(options));
}

}  // namespace
