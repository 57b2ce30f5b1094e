// The forms of an ID list come from outside (a host, a stored file): any
// text gives a list, and the list's own text reads back as itself; a stored
// list whose count is damaged loads the values it holds, in bounded time.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/helpers/StringBase.h"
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
// file does not parse (and then rbParsed false).
std::vector<UINT> LoadXml(const zel::testing::TempDir& dir, const std::string& text,
                          bool* pbParsed = nullptr) {
  dir.Write(L"ids.xml", text);
  std::vector<UINT> values;
  auto* pPX = new CXTPPropExchangeXMLNode(TRUE, nullptr, L"Calendar");
  const BOOL bParsed = pPX->LoadFromFile((dir / L"ids.xml").c_str());
  if (bParsed) {
    CXTPCalendarEventCategoryIDs ids;
    ids.DoPropExchange(pPX);
    for (int i = 0; i < ids.GetSize(); ++i) values.push_back(ids.GetAt(i));
  }
  pPX->InternalRelease();
  if (pbParsed) *pbParsed = bParsed != FALSE;
  return values;
}

// A list in the numbered form that a stored count selects: the count as
// given, then "CategoryID<number>" items in the order given, each value in
// the store's signed form.
std::string NumberedXml(const std::string& count,
                        const std::vector<std::pair<std::string, UINT>>& items) {
  std::string xml = "<Calendar CompactMode=\"1\"><EventCategories Count=\"" + count + "\">";
  for (const auto& item : items) {
    xml += "<CategoryID" + item.first + " Value=\"" +
           std::to_string(static_cast<int>(item.second)) + "\"/>";
  }
  return xml + "</EventCategories></Calendar>";
}

// The count names the sections "CategoryID<n>"; one too many past the last
// held (a text store leaves out values equal to their defaults, up to 4096)
// ends the list at the last one held. The numbers missing before a held
// one share that allowance, so a damaged number ends the list before its
// item, in bounded time; a name the list never asks for (a sign, a leading
// zero, 4294967295 or more) is no item; of a repeated number the first counts.
TEST(IdListRobustness, ADamagedCountInXmlLoadsTheValuesHeld) {
  using Items = std::vector<std::pair<std::string, UINT>>;
  const Items three = {{"0", 5}, {"1", 7}, {"2", 9}};
  struct Row {
    std::string count;
    Items items;
    size_t nLoaded;
    // The values loaded that are not 0, by index.
    std::vector<std::pair<size_t, UINT>> held;
  };
  const std::vector<std::pair<size_t, UINT>> loadedThree = {{0, 5}, {1, 7}, {2, 9}};
  const Row rows[] = {
      {"3", three, 3, loadedThree},
      {"2", three, 2, {{0, 5}, {1, 7}}},
      {"0", three, 0, {}},
      {"5", three, 5, loadedThree},
      {"3", {{"0", 5}, {"2", 9}}, 3, {{0, 5}, {2, 9}}},
      {"-1", three, 3, loadedThree},
      {"-2147483648", three, 3, loadedThree},
      {"2147483647", three, 3, loadedThree},
      {"4100", three, 3, loadedThree},
      // A gap of 65535 missing numbers.
      {"-1", {{"65535", 5}, {"2", 9}}, 3, {{2, 9}}},
      {"65536", {{"0", 5}, {"65536", 7}}, 1, {{0, 5}}},
      {"3", {{"0", 5}, {"65536", 7}, {"2", 9}}, 3, {{0, 5}, {2, 9}}},
      {"-1", {{"0", 5}, {"4294967295", 7}, {"1", 9}}, 2, {{0, 5}, {1, 9}}},
      {"-1", {{"0", 5}, {"4294967294", 7}}, 1, {{0, 5}}},
      {"-1", {{"0", 5}, {"01", 7}, {"002", 9}}, 1, {{0, 5}}},
      {"3", {{"0", 5}, {"01", 7}, {"002", 9}}, 3, {{0, 5}}},
      {"-1", {{"0", 5}, {"-1", 7}, {"1", 9}}, 2, {{0, 5}, {1, 9}}},
      {"-1", {{"0", 5}, {"1", 7}, {"1", 8}, {"2", 9}}, 3, loadedThree},
      {"-1", {{"2", 9}, {"0", 5}, {"0", 6}}, 3, {{0, 5}, {2, 9}}},
      // 2000, 2999, then 5998 numbers missing in all.
      {"-1", {{"2000", 1}, {"3000", 2}, {"6000", 3}}, 3001, {{2000, 1}, {3000, 2}}},
  };
  zel::testing::TempDir dir;
  for (const Row& row : rows) {
    std::vector<UINT> expected(row.nLoaded, 0);
    for (const auto& held : row.held) expected[held.first] = held.second;
    const std::string xml = NumberedXml(row.count, row.items);
    const DWORD dwStart = ::GetTickCount();
    EXPECT_EQ(LoadXml(dir, xml), expected) << xml;
    EXPECT_LT(::GetTickCount() - dwStart, 5000u) << xml;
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

// The numbered XML form of the values.
zel::testing::Bytes SaveNumberedXml(const std::vector<UINT>& values) {
  std::vector<std::pair<std::string, UINT>> items;
  for (size_t i = 0; i < values.size(); ++i) items.push_back({std::to_string(i), values[i]});
  const std::string xml = NumberedXml(std::to_string(values.size()), items);
  return zel::testing::Bytes(xml.begin(), xml.end());
}

// Mutated stored lists of both forms load in bounded time, and what loads
// without the archive's error (from a file that parses) saves to a list
// that reads back as the same values. The XML form is mutated as text, so
// that the numbers in its names and counts meet their limits.
TEST(IdListRobustness, MutatedStoredListsLoadInBoundedTime) {
  zel::testing::TempDir dir;
  struct Form {
    const char* pcszName;
    std::function<zel::testing::Bytes(const std::vector<UINT>&)> save;
    // The values loaded; rbFailed when the archive's error ended the load
    // or the file did not parse.
    std::function<std::vector<UINT>(const zel::testing::Bytes&, bool&)> load;
    bool bText;
    size_t nCount;
  };
  const Form forms[] = {
      {"binary", SaveArchive, LoadArchive, false, 20000},
      // Each input is a file the DOM parses.
      {"numbered XML", SaveNumberedXml,
       [&](const zel::testing::Bytes& bytes, bool& rbFailed) {
         bool bParsed = false;
         std::vector<UINT> values = LoadXml(dir, std::string(bytes.begin(), bytes.end()), &bParsed);
         rbFailed = !bParsed;
         return values;
       },
       true, 3000},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.pcszName);
    auto check = [&](const zel::testing::Bytes& bytes) {
      bool bFailed = false;
      const std::vector<UINT> values = form.load(bytes, bFailed);
      if (bFailed) return std::string();
      bool bFailedAgain = false;
      if (form.load(form.save(values), bFailedAgain) != values || bFailedAgain)
        return std::string("the loaded values save and read back");
      return std::string();
    };
    std::vector<zel::testing::Bytes> samples = {form.save({5, 7, 9}), form.save({}),
                                                form.save({0xFFFFFFFF, 1})};
    zel::testing::FuzzOptions options;
    options.count = form.nCount;
    options = zel::testing::FromEnvironment(options);
    if (!form.bText) {
      zel::testing::FuzzBytes(samples, check, options);
      continue;
    }
    std::vector<std::wstring> texts;
    for (const zel::testing::Bytes& sample : samples) texts.emplace_back(sample.begin(), sample.end());
    options.grammar.delimiters = L"<>/=\" ";
    options.grammar.brackets = L"<>";
    options.grammar.words = {L"CategoryID", L"Count=\"", L"-1", L"4294967294", L"65535"};
    zel::testing::FuzzText(
        texts,
        [&](const std::wstring& text) {
          const std::string utf8 = zel::ToUtf8(text.data(), text.size());
          return check(zel::testing::Bytes(utf8.begin(), utf8.end()));
        },
        options);
  }
}

}  // namespace
