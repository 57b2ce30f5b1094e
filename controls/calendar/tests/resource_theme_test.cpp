// The Calendar's resource theme: colours and pictures from the set it was
// given (never the process's), by that set's INI and the theme's base
// colour.
#include <gtest/gtest.h>

#include <windows.h>

#include "controls/calendar/ZELCalendarResourceTheme.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"

namespace {

// All bits are set, while RGB() leaves the top byte zero, so no colour built with RGB() can equal
// this. It serves both as "no custom base" in the cases and as the default passed to index
// lookups.
constexpr COLORREF kNone = COLORREF(-1);
// These values must match what the CALSET_INI resource holds; changing one side alone breaks the
// expectations below.
constexpr COLORREF kIniBase = RGB(100, 120, 140);
constexpr COLORREF kIniWorkBk = RGB(1, 2, 3);
constexpr COLORREF kIniTodayBorder = RGB(9, 8, 7);
constexpr COLORREF kCustomBase = RGB(200, 0, 0);

// The 36 indexes of the colours set.
constexpr int kColorIds[] = {5001, 2,    3,    101,  102,  103,  104,  105,  106,
                             110,  111,  10,   5011, 12,   13,   20,   120,  5121,
                             122,  123,  501,  502,  503,  5510, 520,  5521, 522,
                             523,  1001, 1002, 1003, 6010, 1020, 6021, 1022, 1023};

enum class Set { Loaded, WithoutIni };

// Each test gets two fresh picture sets, one with an INI and one without, while the process-wide
// set is kept without one. A theme that read the process's set would therefore miss its INI
// colours and fail.
class ResourceTheme : public ::testing::Test {
 protected:
  void SetUp() override {
    // A null name gives the module of the running program, so the test executable itself has to
    // carry the INI and its pictures.
    const HMODULE h = ::GetModuleHandleW(nullptr);
    ASSERT_TRUE(m_loaded.SetResourceModule(h, L"CALSET_INI"));
    ASSERT_TRUE(m_loaded.IsLoaded());
    m_withoutIni.SetResourceModule(h, L"NO_SUCH_INI");
    ASSERT_FALSE(m_withoutIni.IsLoaded());
    // The process's set without INI: only the chosen set can answer.
    XTPResourceImages()->SetResourceModule(h, L"NO_SUCH_INI");
  }
  // The process-wide set outlives a test, and one test loads an INI into it. Taking it away here
  // keeps the tests independent of their order; gtest calls this even after a fatal failure in the
  // test body.
  void TearDown() override { XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI"); }

  // A theme over the set, refreshed as the calendar window refreshes the
  // theme it is given, with the custom base colour when there is one.
  CZELCalendarResourceTheme* Theme(Set set, COLORREF clrCustomBase = kNone) {
    // The caller owns the reference that new creates and gives it back with InternalRelease. The
    // theme is built on the address of a fixture member, so it must be released before the test
    // ends.
    auto* pTheme = new CZELCalendarResourceTheme(set == Set::Loaded ? &m_loaded : &m_withoutIni);
    // The custom value goes in before the refresh, so that the refresh already works with it.
    if (clrCustomBase != kNone) pTheme->m_clrBaseColor.SetCustomValue(clrCustomBase);
    pTheme->Refresh();
    return pTheme;
  }
  // A missing picture becomes (0, 0), which lets the tables list "none" as an expected size.
  static CSize Extent(CXTPResourceImage* pImage) { return pImage ? pImage->GetExtent() : CSize(0, 0); }

  CXTPResourceImages m_loaded, m_withoutIni;
};

// The darkened colours agree with c * (255 - 114) / 255, rounded. From the INI's base, 100, 120
// and 140 give 55, 66 and 77; from the custom base, 200 gives 110.6 and so 111; from the standard
// blue, 93, 140 and 201 give 51, 77 and 111.
TEST_F(ResourceTheme, IndexedColoursComeFromTheIniOnlyWhileTheBaseColourIsStandard) {
  const struct {
    const char* what;
    Set set;
    COLORREF clrCustomBase;
    int nColorID;
    COLORREF clrExpected;
  } cases[] = {
      {"key in the INI: the INI's colour", Set::Loaded, kNone, 101, kIniWorkBk},
      {"index without key: the colours set's, from the INI's base", Set::Loaded, kNone, 5001,
       RGB(55, 66, 77)},
      {"custom base equal to the standard counts as standard", Set::Loaded, kIniBase, 101,
       kIniWorkBk},
      {"custom base: lightened by 255 is white", Set::Loaded, kCustomBase, 101, RGB(255, 255, 255)},
      {"custom base: darkened by 114", Set::Loaded, kCustomBase, 5001, RGB(111, 0, 0)},
      {"no INI: from the standard blue", Set::WithoutIni, kNone, 5001, RGB(51, 77, 111)},
      {"no INI: the work cell is white", Set::WithoutIni, kNone, 101, RGB(255, 255, 255)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CZELCalendarResourceTheme* pTheme = Theme(c.set, c.clrCustomBase);
    // EXPECT rather than ASSERT: after a wrong colour the theme is still released and the
    // remaining cases still run.
    EXPECT_EQ(pTheme->GetColor(c.nColorID, kNone), c.clrExpected);
    pTheme->InternalRelease();
  }
}

// An index with an INI key must lose that key's colour too. Index 101 is such a case: the INI has
// RGB(1, 2, 3) for it, yet under a custom base the colours set answers.
TEST_F(ResourceTheme, ACustomBaseColourTakesEveryIndexFromTheColoursSet) {
  CZELCalendarResourceTheme* pTheme = Theme(Set::Loaded, kCustomBase);
  ASSERT_FALSE(pTheme->IsBaseColorStandard());
  for (int nColorID : kColorIds)
    EXPECT_EQ(pTheme->GetColor(nColorID, kNone),
              pTheme->GetColorsSetPart()->GetColor(nColorID, kNone))
        << nColorID;
  // Named colours still come from the INI.
  EXPECT_EQ(pTheme->GetColorByName(L"DayViewCellWorkBk", 7), kIniWorkBk);
  // The default 7 is RGB(7, 0, 0), different from both expected colours, so a lookup that falls
  // back cannot pass for one that found its key.
  EXPECT_EQ(pTheme->GetColorByName(L"TodayBorder", 7), kIniTodayBorder);
  pTheme->InternalRelease();
}

// Names follow another rule than indexes: the base colour has no effect on them, and a missing
// key, a missing INI or a null name gives the caller's default.
TEST_F(ResourceTheme, NamedColoursComeFromTheChosenSetWhateverTheBaseColour) {
  const struct {
    const char* what;
    Set set;
    COLORREF clrCustomBase;
    LPCWSTR pcszName;
    COLORREF clrExpected;
  } cases[] = {
      {"key in the INI", Set::Loaded, kNone, L"TodayBorder", kIniTodayBorder},
      {"key in the INI, custom base", Set::Loaded, kCustomBase, L"TodayBorder", kIniTodayBorder},
      {"key missing", Set::Loaded, kNone, L"NoSuchKey", RGB(7, 7, 7)},
      {"no INI", Set::WithoutIni, kNone, L"TodayBorder", RGB(7, 7, 7)},
      {"null name", Set::Loaded, kNone, nullptr, RGB(7, 7, 7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CZELCalendarResourceTheme* pTheme = Theme(c.set, c.clrCustomBase);
    EXPECT_EQ(pTheme->GetColorByName(c.pcszName, RGB(7, 7, 7)), c.clrExpected);
    pTheme->InternalRelease();
  }
}

TEST_F(ResourceTheme, TheRefreshReadsTheBaseColourAndThePartsKeysFromTheChosenSet) {
  CZELCalendarResourceTheme* pTheme = Theme(Set::Loaded);
  EXPECT_EQ(pTheme->GetBaseColor(), kIniBase);
  ASSERT_NE(pTheme->GetHeaderPartX(), nullptr);
  // The header part's standard colour comes from the TodayBorder key, which shows that the refresh
  // reaches the parts and not just the theme's own base.
  EXPECT_EQ(pTheme->GetHeaderPartX()->m_clrTodayBaseColor.GetStandardColor(), kIniTodayBorder);
  pTheme->InternalRelease();
}

// The base colour decides the order of search: a standard base asks the chosen set first and the
// built-in pictures second, a custom base the reverse. CalendarHeader is in both, 15 by 56 and 48
// by 16, so its size tells which source answered.
TEST_F(ResourceTheme, PicturesComeFromTheChosenSetBeforeTheBuiltInOnes) {
  const struct {
    const char* what;
    Set set;
    COLORREF clrCustomBase;
    LPCWSTR pcszName;
    CSize szExpected;  // (0, 0): none
  } cases[] = {
      {"in both: the chosen set's", Set::Loaded, kNone, L"CalendarHeader", CSize(15, 56)},
      {"built-in only", Set::Loaded, kNone, L"CalendarHeaderMVDay", CSize(20, 40)},
      {"chosen set only", Set::Loaded, kNone, L"CalendarTodayHeader", CSize(8, 24)},
      {"in neither", Set::Loaded, kNone, L"CalendarHeaderWVDay", CSize(0, 0)},
      {"null name", Set::Loaded, kNone, nullptr, CSize(0, 0)},
      {"custom base, in both: the built-in one", Set::Loaded, kCustomBase, L"CalendarHeader",
       CSize(48, 16)},
      {"custom base: the chosen set fills gaps", Set::Loaded, kCustomBase, L"CalendarTodayHeader",
       CSize(8, 24)},
      {"no INI: built-in", Set::WithoutIni, kNone, L"CalendarHeader", CSize(48, 16)},
      {"no INI: nothing else", Set::WithoutIni, kNone, L"CalendarTodayHeader", CSize(0, 0)},
      {"no INI, null name", Set::WithoutIni, kNone, nullptr, CSize(0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CZELCalendarResourceTheme* pTheme = Theme(c.set, c.clrCustomBase);
    EXPECT_EQ(Extent(pTheme->GetBitmap(c.pcszName)), c.szExpected);
    pTheme->InternalRelease();
  }
}

// A set without INI gives what the plain theme gives without the
// process's INI, for every index and both base colours.
TEST_F(ResourceTheme, ASetWithoutIniBehavesLikeThePlainTheme) {
  for (COLORREF clrCustomBase : {kNone, kCustomBase}) {
    SCOPED_TRACE(clrCustomBase == kNone ? "standard base" : "custom base");
    CZELCalendarResourceTheme* pTheme = Theme(Set::WithoutIni, clrCustomBase);
    // SetUp left the process's set without INI, so the plain theme and the tested one start from
    // equal conditions.
    auto* pPlain = new CXTPCalendarThemeOffice2007();
    if (clrCustomBase != kNone) pPlain->m_clrBaseColor.SetCustomValue(clrCustomBase);
    pPlain->Refresh();
    EXPECT_EQ(pTheme->GetBaseColor(), pPlain->GetBaseColor());
    for (int nColorID : kColorIds)
      EXPECT_EQ(pTheme->GetColor(nColorID, kNone), pPlain->GetColor(nColorID, kNone)) << nColorID;
    for (LPCWSTR pcszName : {L"CalendarHeader", L"CalendarHeaderMVDay", L"CalendarTodayHeader"})
      EXPECT_EQ(Extent(pTheme->GetBitmap(pcszName)), Extent(pPlain->GetBitmap(pcszName)))
          << CStringA(pcszName).GetString();
    pPlain->InternalRelease();
    pTheme->InternalRelease();
  }
}

// The process's set with an INI changes nothing for a theme over another
// set: colours and pictures are the chosen set's alone.
TEST_F(ResourceTheme, TheProcesssSetIsNotRead) {
  // This reverses SetUp: now the process's set could answer and the theme's own cannot, so an INI
  // colour below would betray the wrong source.
  XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"CALSET_INI");
  ASSERT_TRUE(XTPResourceImages()->IsLoaded());
  CZELCalendarResourceTheme* pTheme = Theme(Set::WithoutIni);
  EXPECT_EQ(pTheme->GetColor(101, kNone), RGB(255, 255, 255));
  EXPECT_EQ(pTheme->GetColorByName(L"TodayBorder", RGB(7, 7, 7)), RGB(7, 7, 7));
  EXPECT_EQ(pTheme->GetBaseColor(), RGB(93, 140, 201));
  EXPECT_EQ(Extent(pTheme->GetBitmap(L"CalendarHeader")), CSize(48, 16));
  EXPECT_EQ(pTheme->GetBitmap(L"CalendarTodayHeader"), nullptr);
  EXPECT_FALSE(pTheme->IsFlatStyle());
  pTheme->InternalRelease();
}

// The chosen set's "FlatStyle" makes the calendar flat; the process's
// set, without one, has no say.
TEST_F(ResourceTheme, TheFlatStyleIsTheChosenSets) {
  CZELCalendarResourceTheme* pTheme = Theme(Set::Loaded);
  EXPECT_TRUE(pTheme->IsFlatStyle());
  pTheme->InternalRelease();
  pTheme = Theme(Set::WithoutIni);
  EXPECT_FALSE(pTheme->IsFlatStyle());
  pTheme->InternalRelease();
}

}  // namespace
