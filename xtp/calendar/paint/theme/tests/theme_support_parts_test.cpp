// The supporting parts: the colours set's lighten and darken around its
// dark start, the height formula, the icon switches against an event's
// properties, the header's text sets by state, and the owning map.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEventIcons.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "zel/testing/ArchiveBytes.h"

using theme_testing::CTestTheme;

namespace {

using ColorsSet = CXTPCalendarTheme::CTOColorsSet;
using Formula = CXTPCalendarTheme::CTOFormula_MulDivC;
using Icons = CXTPCalendarTheme::CTOEventIconsToDraw;
using Header = CXTPCalendarTheme::CTOHeader;

// c + MulDiv(255 - c, v, 255) or MulDiv(c, 255 - v, 255), each rounded.
TEST(ThemeColorsSet, IdsBelowTheDarkStartLightenAndTheOthersDarken) {
  ColorsSet set;
  set.SetDarkColorIDStart(5000);
  set.m_clrBase = RGB(93, 140, 201);
  set.SetColor(4999, L"Light", 114);
  set.SetColor(5000, L"Dark", 114);
  set.SetColor(5001, L"Darker", 114);
  set.SetColor(101, L"White", 255);
  set.SetColor(102, L"Same", 0);
  const struct {
    int nID;
    COLORREF clrBase;
    COLORREF clrExpected;
  } rows[] = {
      // 93 + MulDiv(162, 114, 255) = 93 + 72.42 -> 165; 140 + 51.07 -> 191;
      // 201 + 24.14 -> 225.
      {4999, COLORREF(-1), RGB(165, 191, 225)},
      // MulDiv(93, 141, 255) = 51.42 -> 51; 77.41 -> 77; 111.14 -> 111.
      {5000, COLORREF(-1), RGB(51, 77, 111)},
      {5001, COLORREF(-1), RGB(51, 77, 111)},
      {101, COLORREF(-1), RGB(255, 255, 255)},
      {102, COLORREF(-1), RGB(93, 140, 201)},
      {777, COLORREF(-1), RGB(93, 140, 201)},    // no record: the base itself
      {9999, COLORREF(-1), RGB(93, 140, 201)},
      {4999, RGB(0, 0, 0), RGB(114, 114, 114)},  // a base of the caller's
      {5001, RGB(255, 255, 255), RGB(141, 141, 141)},
  };
  for (const auto& row : rows)
    EXPECT_EQ(set.GetColor(row.nID, row.clrBase), row.clrExpected) << row.nID;
  EXPECT_EQ(set.GetColorValue(5001), 114);
  EXPECT_EQ(set.GetColorValue(42), 0);
}

TEST(ThemeColorsSet, NamesByIdAndTheThemesBaseColour) {
  ColorsSet set;
  EXPECT_EQ(set.m_clrBase, RGB(128, 128, 128));
  set.SetColor(1001, L"DayViewCellWorkBk", 255);
  set.SetColor(1001, L"Replaced", 10);
  EXPECT_EQ(set.GetColorName(1001), L"Replaced");
  EXPECT_EQ(set.GetColorValue(1001), 10);
  EXPECT_TRUE(set.GetColorName(1002).IsEmpty());
  const CString strLong(L'x', 200);
  set.SetColor(7, strLong, 1);
  EXPECT_EQ(set.GetColorName(7).GetLength(), 127);

  // With the default dark start of 10000, 5001 still lightens.
  set.SetColor(5001, L"x", 255);
  EXPECT_EQ(set.GetColor(5001), RGB(255, 255, 255));

  CTestTheme theme;
  theme.m_clrBaseColor.SetCustomValue(RGB(10, 20, 30));
  set.SetTheme(&theme, &theme);
  set.RefreshMetrics(TRUE);
  EXPECT_EQ(set.m_clrBase, RGB(10, 20, 30));
}

TEST(ThemeFormula, CalculatesWithTruncationAndADivisorOfZeroCountingAsOne) {
  Formula formula;
  const struct {
    int nMul, nDiv, nConst, x, nExpected;
  } rows[] = {
      {14, 10, 1, 13, 19},  // the standard values: 182 / 10 + 1
      {14, 10, 1, 0, 1},
      {14, 10, 1, -13, -17},  // toward zero: -18.2 -> -18
      {3, 0, 2, 5, 17},       // 3x + 2
      {2, 1, -13, 20, 27},
  };
  EXPECT_EQ(formula.Calculate(13), 19) << "14, 10, 1 from construction";
  for (const auto& row : rows) {
    formula.SetStandardValue(row.nMul, row.nDiv, row.nConst);
    EXPECT_EQ(formula.Calculate(row.x), row.nExpected) << row.nMul << "x/" << row.nDiv << "+" << row.nConst;
  }
  formula.m_Divisor.SetCustomValue(0);
  formula.SetStandardValue(14, 10, 1);
  EXPECT_EQ(formula.Calculate(10), 141) << "the custom divisor 0 wins";

  Formula copy;
  copy.SetStandardFrom(&formula);
  EXPECT_EQ(copy.m_Divisor.GetStandardValue(), 0) << "the other's effective value";
  EXPECT_FALSE(copy.m_Divisor.IsCustomValue());
}

TEST(ThemeFormula, SnapshotsAndSettingsKeepTheThreeTerms) {
  Formula formula;
  formula.m_Constant.SetCustomValue(-4);
  const zel::testing::Bytes bytes = zel::testing::ArchiveBytes([&](CArchive& ar) { formula.Serialize(ar); });
  EXPECT_EQ(bytes.size(), 48u);
  Formula loaded;
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.Calculate(10), 14 - 4);

  theme_testing::XmlSettings file;
  file.Store([&](CXTPPropExchange* pPX) { formula.DoPropExchange(pPX); });
  EXPECT_NE(file.Text().find("Formula_MulDivC"), std::string::npos);
  Formula read;
  ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) { read.DoPropExchange(pPX); }));
  EXPECT_EQ(read.m_Constant.GetValue(), -4);
  EXPECT_TRUE(read.m_Constant.IsCustomValue());
}

// A switch that is FALSE hides its glyph; the glyphs that show keep the
// order reminder, occurrence, exception, meeting, private.
TEST(ThemeEventIcons, EachSwitchGatesItsGlyph) {
  CXTPCalendarEvent event(nullptr);
  event.SetReminder(TRUE);
  event.SetMeeting(TRUE);
  event.SetPrivate(TRUE);
  ASSERT_TRUE(event.SetRecurrenceState(2, 1));  // an occurrence

  const struct {
    const char* name;
    BOOL arSwitches[5];
    std::vector<UINT> ids, kinds;
  } rows[] = {
      {"all off (the week and month views)", {0, 0, 0, 0, 0}, {}, {}},
      {"all on", {1, 1, 1, 1, 1}, {UINT(-1), UINT(-2), UINT(-4), UINT(-5)}, {0, 1, 3, 4}},
      {"the day view's", {0, 1, 1, 0, 1}, {UINT(-2), UINT(-5)}, {1, 4}},
      {"reminder only", {1, 0, 0, 0, 0}, {UINT(-1)}, {0}},
      {"exception on, but an occurrence", {0, 0, 1, 0, 0}, {}, {}},
  };
  for (const auto& row : rows) {
    Icons icons;
    icons.SetStandardValue(row.arSwitches[0], row.arSwitches[1], row.arSwitches[2], row.arSwitches[3],
                           row.arSwitches[4]);
    CUIntArray ids, kinds;
    ids.Add(99);  // emptied first
    icons.FillIconIDs(ids, kinds, &event);
    EXPECT_EQ(std::vector<UINT>(ids.GetData(), ids.GetData() + ids.GetSize()), row.ids) << row.name;
    EXPECT_EQ(std::vector<UINT>(kinds.GetData(), kinds.GetData() + kinds.GetSize()), row.kinds) << row.name;
  }

  // A custom switch wins over the standard one; an exception shows -3.
  CXTPCalendarEvent exception(nullptr);
  ASSERT_TRUE(exception.SetRecurrenceState(3, 1));
  Icons icons;
  icons.SetStandardValue(1, 1, 1, 1, 1);
  icons.m_ShowException.SetCustomValue(FALSE);
  CUIntArray ids, kinds;
  icons.FillIconIDs(ids, kinds, &exception);
  EXPECT_EQ(ids.GetSize(), 0);
  icons.m_ShowException.ResetCustomValue();
  icons.FillIconIDs(ids, kinds, &exception);
  ASSERT_EQ(ids.GetSize(), 1);
  EXPECT_EQ(ids[0], UINT(-3));
  EXPECT_EQ(kinds[0], 2u);
  icons.FillIconIDs(ids, kinds, nullptr);
  EXPECT_EQ(ids.GetSize(), 0);
}

TEST(ThemeEventIcons, SettingsAndCopiesKeepTheSwitches) {
  Icons icons;
  icons.SetStandardValue(0, 1, 1, 0, 1);
  icons.m_ShowMeeting.SetCustomValue(TRUE);
  Icons copy;
  copy.SetStandardFrom(&icons);
  EXPECT_TRUE(copy.m_ShowMeeting.GetStandardValue());
  EXPECT_FALSE(copy.m_ShowReminder.GetValue());

  theme_testing::XmlSettings file;
  file.Store([&](CXTPPropExchange* pPX) { icons.DoPropExchange(pPX); });
  EXPECT_NE(file.Text().find("EventIconsToDraw"), std::string::npos);
  EXPECT_NE(file.Text().find("ShowPrivate"), std::string::npos);
  Icons read;
  ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) { read.DoPropExchange(pPX); }));
  EXPECT_TRUE(read.m_ShowMeeting.IsCustomValue());
  EXPECT_TRUE(read.m_ShowOccurrence.GetValue());
  EXPECT_FALSE(read.m_ShowReminder.GetValue());
}

TEST(ThemeHeaderText, TheStateFlagsPickTheTextSet) {
  Header::CHeaderText text;
  const struct {
    DWORD dwFlags;
    CXTPCalendarTheme::CThemeFontColorSetValue* pExpected;
  } rows[] = {
      {0, &text.fcsetNormal},          {1, &text.fcsetSelected},
      {2, &text.fcsetToday},           {3, &text.fcsetTodaySelected},
      {4, &text.fcsetNormal},          {5, &text.fcsetSelected},   // hot ignored
      {7, &text.fcsetTodaySelected},   {8, &text.fcsetNormal},     // bit 3: Normal
      {9, &text.fcsetNormal},          {0x31, &text.fcsetSelected},
  };
  for (const auto& row : rows) EXPECT_EQ(text.GetFontColorSet(row.dwFlags), row.pExpected) << row.dwFlags;
}

TEST(ThemeFontColorSet, TheCustomColourWinsAndCopiesTakeTheEffectiveValues) {
  CTestTheme theme;
  CXTPCalendarTheme::CThemeFontColorSetValue set;
  EXPECT_EQ(set.GetColor(), COLORREF(-1));
  EXPECT_EQ(set.GetFont(), nullptr);
  set.m_clrColor.SetStandardValue(RGB(1, 2, 3));
  set.m_clrColor.SetCustomValue(RGB(4, 5, 6));
  set.m_fntFont.SetStandardFont(theme.m_fntBaseFontBold.GetValue());
  EXPECT_EQ(set.GetColor(), RGB(4, 5, 6));
  CXTPCalendarTheme::CThemeFontColorSetValue copy;
  copy.SetStandardFrom(&set);
  EXPECT_EQ(copy.m_clrColor.GetStandardColor(), RGB(4, 5, 6));
  EXPECT_FALSE(copy.m_clrColor.IsCustomValue());
  ASSERT_NE(copy.GetFont(), nullptr);
  EXPECT_NE(copy.GetFont(), set.GetFont()) << "a copy of the font";

  theme_testing::XmlSettings file;
  file.Store([&](CXTPPropExchange* pPX) {
    set.DoPropExchange(pPX, L"Set", &theme);
    set.DoPropExchange(pPX, L"NoTheme", nullptr);
  });
  EXPECT_EQ(file.Text().find("NoTheme"), std::string::npos);
  CXTPCalendarTheme::CThemeFontColorSetValue read;
  ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) { read.DoPropExchange(pPX, L"Set", &theme); }));
  EXPECT_EQ(read.GetColor(), RGB(4, 5, 6));
  ASSERT_NE(read.GetFont(), nullptr);
}

int g_nDeleted = 0;
struct Counted : CObject {
  ~Counted() override { ++g_nDeleted; }
};

TEST(ThemeAutoDeleteMap, TheMapOwnsItsValues) {
  g_nDeleted = 0;
  auto* pKept = new Counted();
  {
    CXTPCalendarTypedPtrAutoDeleteMap<int, CObject*> map;
    map.SetAt(1, new Counted());  // a new key deletes nothing
    EXPECT_EQ(g_nDeleted, 0);
    map.SetAt(1, new Counted());
    EXPECT_EQ(g_nDeleted, 1) << "the old value of the key";
    CObject* pSame = map[1];
    map.SetAt(1, pSame);
    EXPECT_EQ(g_nDeleted, 1) << "the same object stays alive";
    map.SetAt(2, nullptr);
    map.SetAt(2, pKept, FALSE);
    EXPECT_EQ(map.RemoveKey(9), FALSE);
    map.RemoveKey(2, FALSE);
    EXPECT_EQ(g_nDeleted, 1);
    map.SetAt(3, nullptr);
    map.RemoveKey(3);  // a null value is not deleted
    auto* pFormer = new Counted();
    map.SetAt(4, pFormer);
    map.RemoveAll(FALSE);
    EXPECT_EQ(g_nDeleted, 1) << "RemoveAll(FALSE) leaves the values to the caller";
    EXPECT_TRUE(map.IsEmpty());
    delete pFormer;
    map.SetAt(5, pKept);
  }
  EXPECT_EQ(g_nDeleted, 3) << "the destructor deletes what the map holds";
}

}  // namespace
