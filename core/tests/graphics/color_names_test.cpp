// The colour name tables: order (the lookups are binary searches), coverage
// of every row by name and code, and the lookup rules.
#include <gtest/gtest.h>

#include <string>

#include "core/graphics/ColorNames.h"
#include "core/graphics/ColorString.h"

using namespace zel::colors;

namespace {

// Flips the case of ASCII letters by their distance of 32 and leaves digits alone, so "3DFace"
// becomes "3dfACE". The result is never the table's own spelling as long as the name has a letter.
std::wstring Swapped(LPCWSTR name) {
  std::wstring out(name);
  for (auto& c : out) {
    if (c >= L'a' && c <= L'z')
      c = static_cast<wchar_t>(c - 32);
    else if (c >= L'A' && c <= L'Z')
      c = static_cast<wchar_t>(c + 32);
  }
  return out;
}

// Each row is compared with the one before it. Strictly less also rules out two names that differ
// in case alone, between which a binary search could not choose. Adding or removing a row means
// changing the sizes asserted here.
TEST(ColorNames, TablesHaveTheirSizesAndAreSortedWithoutCase) {
  ASSERT_EQ(kSystemColorCount, 59);
  ASSERT_EQ(kShortCodeCount, 59);
  ASSERT_EQ(kHtmlColorCount, 147);
  for (int i = 1; i < kSystemColorCount; ++i)
    EXPECT_LT(CompareNameNoCase(kSystemColors[i - 1].pszName, kSystemColors[i].pszName), 0) << i;
  for (int i = 1; i < kShortCodeCount; ++i)
    EXPECT_LT(CompareNameNoCase(kShortCodes[i - 1].pszCode, kShortCodes[i].pszCode), 0) << i;
  for (int i = 1; i < kHtmlColorCount; ++i)
    EXPECT_LT(CompareNameNoCase(kHtmlColors[i - 1].pszName, kHtmlColors[i].pszName), 0) << i;
}

TEST(ColorNames, EveryRowIsFoundByNameAndByCodeInAnyCase) {
  // Marks the rows that already have a code. With 59 codes, all in range and no row hit twice,
  // every one of the 59 rows has exactly one code, so no second loop is needed to find rows
  // without one.
  bool coded[59] = {};
  for (int i = 0; i < kShortCodeCount; ++i) {
    const int row = kShortCodes[i].nRow;
    ASSERT_GE(row, 0);
    // Must be an ASSERT: a row out of range would otherwise index past the end of the array below.
    ASSERT_LT(row, kSystemColorCount);
    EXPECT_FALSE(coded[row]) << "two codes for row " << row;
    coded[row] = true;
    EXPECT_EQ(CColorString::FindSystemColor(kShortCodes[i].pszCode), row);
    EXPECT_EQ(CColorString::FindSystemColor(Swapped(kShortCodes[i].pszCode).c_str()), row);
    // Codes and system names must not be HTML names, nor the other way round, so a text means the
    // same whichever table is searched first.
    EXPECT_EQ(CColorString::FindHtmlColor(kShortCodes[i].pszCode), -1);
  }
  for (int i = 0; i < kSystemColorCount; ++i) {
    EXPECT_EQ(CColorString::FindSystemColor(kSystemColors[i].pszName), i);
    EXPECT_EQ(CColorString::FindSystemColor(Swapped(kSystemColors[i].pszName).c_str()), i);
    EXPECT_EQ(CColorString::FindHtmlColor(kSystemColors[i].pszName), -1) << i;
  }
  for (int i = 0; i < kHtmlColorCount; ++i) {
    EXPECT_EQ(CColorString::FindHtmlColor(kHtmlColors[i].pszName), i);
    EXPECT_EQ(CColorString::FindHtmlColor(Swapped(kHtmlColors[i].pszName).c_str()), i);
    EXPECT_EQ(CColorString::FindSystemColor(kHtmlColors[i].pszName), -1) << i;
  }
}

// The last column is the colour index stored in the row, not the row number. Two names share index
// 45, so the spelled name is compared as well to tell which row was found. "3dd" and "Men" are
// beginnings of real entries and must miss, as a search that accepted prefixes would return them.
TEST(ColorNames, LookupsMatchExactlyWithAsciiFolding) {
  struct Case {
    LPCWSTR name;
    LPCWSTR system;  // spelled row name, or null
    int index;
  } const cases[] = {
      {L"menu", L"Menu", COLOR_MENU},
      {L"M", L"Menu", COLOR_MENU},
      {L"MENUTEXT", L"MenuText", COLOR_MENUTEXT},
      {L"mt", L"MenuText", COLOR_MENUTEXT},
      {L"3DDK", L"3DDkShadow", COLOR_3DDKSHADOW},
      {L"3dd", nullptr, 0},
      {L"3d", L"3DFace", COLOR_BTNFACE},
      {L"OfficeToolbar", L"OfficeToolbar", 30},
      {L"OfficeSelect", L"OfficeSelect", 31},
      {L"osepl", nullptr, 0},
      {L"ospl", L"OfficeSplitter", 55},
      {L"OfficeCheckedText", L"OfficeCheckedText", 45},
      {L"OST", L"OfficeSelectText", 45},
      {L"Menu ", nullptr, 0},
      {L" Menu", nullptr, 0},
      {L"", nullptr, 0},
      {L"Men", nullptr, 0},
      {L"M\u00c9NU", nullptr, 0},  // only A-Z fold
  };
  for (const auto& c : cases) {
    const int row = CColorString::FindSystemColor(c.name);
    // A null expected name marks a text that must not be found.
    if (!c.system) {
      EXPECT_EQ(row, -1) << testing::PrintToString(std::wstring(c.name));
      continue;
    }
    ASSERT_GE(row, 0) << testing::PrintToString(std::wstring(c.name));
    EXPECT_STREQ(kSystemColors[row].pszName, c.system);
    EXPECT_EQ(kSystemColors[row].nIndex, static_cast<DWORD>(c.index));
  }
}

// The spelling is checked along with the value because the parser takes its normalised text from
// the table, so "darkorange" reads back as "Darkorange" with a small o. "Red " misses here since
// the lookup does not trim; blanks around a colour are dealt with by the parser.
TEST(ColorNames, HtmlNamesKeepTheirSpellingAndValues) {
  struct Case {
    LPCWSTR name;
    LPCWSTR spelled;
    COLORREF clr;
  } const cases[] = {
      {L"red", L"Red", RGB(255, 0, 0)},
      {L"DarkGrey", L"DarkGrey", RGB(169, 169, 169)},
      {L"lightgrey", L"LightGrey", RGB(211, 211, 211)},
      {L"DARKGREEN", L"DarkGreen", RGB(0, 100, 0)},
      {L"LightGreen", L"LightGreen", RGB(144, 238, 144)},
      {L"darkorange", L"Darkorange", RGB(255, 140, 0)},
      {L"MediumPurple", L"MediumPurple", RGB(147, 112, 216)},
      {L"PaleVioletRed", L"PaleVioletRed", RGB(216, 112, 147)},
      {L"aliceblue", L"AliceBlue", RGB(240, 248, 255)},
      {L"YellowGreen", L"YellowGreen", RGB(154, 205, 50)},
      {L"RebeccaPurple", nullptr, 0},
      {L"Red ", nullptr, 0},
      {L"", nullptr, 0},
  };
  for (const auto& c : cases) {
    const int row = CColorString::FindHtmlColor(c.name);
    if (!c.spelled) {
      EXPECT_EQ(row, -1) << testing::PrintToString(std::wstring(c.name));
      continue;
    }
    ASSERT_GE(row, 0) << testing::PrintToString(std::wstring(c.name));
    EXPECT_STREQ(kHtmlColors[row].pszName, c.spelled);
    EXPECT_EQ(kHtmlColors[row].clr, c.clr) << testing::PrintToString(std::wstring(c.name));
  }
}

}  // namespace
