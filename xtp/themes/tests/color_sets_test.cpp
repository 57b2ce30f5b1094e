// The three colour sets against their value table: every colour a set names
// becomes its custom value, every other stays unset in both values.
#include <gtest/gtest.h>

#include <memory>

#include "xtp/themes/XTPCommandBarsColorSet.h"

namespace {

using Set = CXTPCommandBarsColorSet;
using Edit = Set::EDITCOLORS;
// In the table this marks a colour the set must leave alone; it is compared like any other value.
constexpr COLORREF U = XTP_COLOR_UNSET;

// One colour and its expected value in each of the three derived sets. Either pColor is filled in,
// or pEdit and pEditColor together lead to a colour inside an edit group. Being member pointers,
// they let one row read the same colour from whichever set is under test.
struct Row {
  const char* name;
  CXTPPaintManagerColor Set::*pColor;              // a colour of the set, or
  Edit Set::*pEdit;                                // an edit group's
  CXTPPaintManagerColor Edit::*pEditColor;         // colour
  COLORREF clrLight, clrDark, clrWord;
};

// The member's name becomes the row's text, so a failure says which colour differs.
#define C(m, l, d, w) {#m, &Set::m, nullptr, nullptr, l, d, w}
// Joins group and member into one text, such as m_csEditHot.clrArrow. The last value is fixed at U
// because the Word set is expected to leave the edit groups unset.
#define E(g, m, l, d) {#g "." #m, nullptr, &Set::g, &Edit::m, l, d, U}

// A U is a check as much as a colour is: m_clrToolbar must stay unset in the light and dark sets
// and be white in the Word one. Similar rows are not interchangeable: the dark pressed fill is
// RGB(1, 120, 208), while the dark pressed border is RGB(0, 122, 204).
const Row kRows[] = {
    C(m_clrWorkspace, RGB(239, 239, 242), RGB(45, 45, 48), U),
    C(m_clrBarFace, RGB(239, 239, 242), RGB(45, 45, 48), U),
    C(m_clrGripper, RGB(153, 153, 153), RGB(70, 70, 74), U),
    C(m_clrToolbarText, RGB(30, 30, 30), RGB(241, 241, 241), U),
    C(m_clrMenuText, RGB(30, 30, 30), RGB(241, 241, 241), U),
    C(m_clrSelectedText, RGB(30, 30, 30), RGB(241, 241, 241), U),
    C(m_clrMenuBorder, RGB(204, 206, 219), RGB(51, 51, 55), RGB(198, 198, 198)),
    C(m_clrMenuBackground, RGB(231, 232, 236), RGB(27, 27, 28), RGB(255, 255, 255)),
    C(m_clrHotBorder, RGB(254, 254, 254), RGB(62, 62, 64), RGB(213, 225, 242)),
    C(m_clrPressedBorder, RGB(0, 122, 204), RGB(0, 122, 204), RGB(163, 189, 227)),
    C(m_clrCheckedBorder, RGB(50, 153, 255), RGB(50, 153, 255), RGB(194, 213, 242)),
    C(m_clrOptionsBorder, RGB(0, 122, 204), RGB(0, 122, 204), U),
    C(m_clrHotFill, RGB(254, 254, 254), RGB(62, 62, 64), RGB(213, 225, 242)),
    C(m_clrPressedFill, RGB(0, 122, 204), RGB(1, 120, 208), RGB(163, 189, 227)),
    C(m_clrCheckedFill, RGB(240, 239, 241), RGB(45, 45, 48), RGB(194, 213, 242)),
    C(m_clrOptionsFill, RGB(0, 122, 204), RGB(0, 122, 204), U),
    C(m_clrThemeColor1, U, RGB(255, 255, 255), U),
    C(m_clrThemeColor2, U, RGB(153, 153, 153), U),
    C(m_clrThemeColor3, U, RGB(255, 255, 255), U),
    C(m_clrToolbar, U, U, RGB(255, 255, 255)),
    C(m_clrEditBorder, U, U, RGB(171, 171, 171)),
    C(m_clrCheckFrameNormal, RGB(113, 113, 113), RGB(153, 153, 153), U),
    C(m_clrCheckFrameHot, RGB(30, 30, 30), RGB(241, 241, 241), U),
    C(m_clrCheckFrameHotPressed, RGB(30, 30, 30), RGB(241, 241, 241), U),
    C(m_clrCheckFrameDisabled, RGB(198, 198, 198), RGB(67, 67, 70), U),
    C(m_clrCheckFillNormal, RGB(239, 239, 242), RGB(45, 45, 48), U),
    C(m_clrCheckFillHot, RGB(254, 254, 254), RGB(62, 62, 64), U),
    C(m_clrCheckFillHotPressed, RGB(254, 254, 254), RGB(62, 62, 64), U),
    C(m_clrCheckFillDisabled, RGB(239, 239, 242), RGB(45, 45, 48), U),
    E(m_csEditDisabled, clrFrame, RGB(198, 198, 198), RGB(67, 67, 70)),
    E(m_csEditDisabled, clrBackground, RGB(239, 239, 242), RGB(45, 45, 48)),
    E(m_csEditDisabled, clrDivider, RGB(239, 239, 242), RGB(45, 45, 48)),
    E(m_csEditDisabled, clrButton, RGB(239, 239, 242), RGB(45, 45, 48)),
    E(m_csEditDisabled, clrArrow, RGB(198, 198, 198), RGB(67, 67, 70)),
    E(m_csEditNormal, clrFrame, RGB(219, 221, 230), RGB(67, 67, 70)),
    E(m_csEditNormal, clrBackground, RGB(252, 252, 252), RGB(51, 51, 55)),
    E(m_csEditNormal, clrDivider, RGB(252, 252, 252), RGB(51, 51, 51)),
    E(m_csEditNormal, clrButton, RGB(252, 252, 252), RGB(51, 51, 51)),
    E(m_csEditNormal, clrArrow, RGB(113, 113, 113), RGB(153, 153, 153)),
    E(m_csEditHot, clrFrame, RGB(219, 221, 230), RGB(67, 67, 70)),
    E(m_csEditHot, clrBackground, RGB(255, 255, 255), RGB(63, 63, 70)),
    E(m_csEditHot, clrDivider, RGB(0, 122, 204), RGB(0, 122, 204)),
    E(m_csEditHot, clrButton, RGB(222, 223, 232), RGB(31, 31, 32)),
    E(m_csEditHot, clrArrow, RGB(0, 122, 204), RGB(0, 122, 204)),
    E(m_csEditFocused, clrFrame, RGB(219, 221, 230), RGB(67, 67, 70)),
    E(m_csEditFocused, clrBackground, RGB(255, 255, 255), RGB(63, 63, 70)),
    E(m_csEditFocused, clrDivider, RGB(255, 255, 255), RGB(63, 63, 70)),
    E(m_csEditFocused, clrButton, RGB(0, 122, 204), RGB(0, 122, 204)),
    E(m_csEditFocused, clrArrow, RGB(255, 255, 255), RGB(255, 255, 255)),
    C(m_clrSeparator, RGB(205, 208, 214), RGB(35, 34, 36), RGB(226, 228, 231)),
    C(m_clrSeparatorHighlight, RGB(247, 246, 248), RGB(72, 71, 73), U),
    C(m_clrGlyphNormal, RGB(113, 113, 113), RGB(153, 153, 153), U),
    C(m_clrGlyphPressed, RGB(255, 255, 255), RGB(255, 255, 255), U),
    C(m_clrGlyphHot, RGB(0, 122, 204), RGB(0, 122, 204), U),
};
#undef C
#undef E

// A null pColor selects the edit group path. The operators bind from the left, so the group is
// taken from the set first and the colour from the group after it. The reference points into the
// set, which must outlive it.
const CXTPPaintManagerColor& ColorOf(const Set& set, const Row& row) {
  return row.pColor ? set.*row.pColor : set.*row.pEdit.*row.pEditColor;
}

// The first three match the value columns of Row; kBase is the plain base class, which has no
// column.
enum Which { kLight, kDark, kWord, kBase };

// Returns the set through the base type, so one test body can serve the derived sets and the base
// alike.
std::unique_ptr<Set> MakeSet(Which which) {
  switch (which) {
    case kLight: return std::make_unique<CXTPCommandBarsColorSetVisualStudio2012Light>();
    case kDark: return std::make_unique<CXTPCommandBarsColorSetVisualStudio2012Dark>();
    case kWord: return std::make_unique<CXTPCommandBarsColorSetOffice2013Word>();
    default: return std::make_unique<Set>();
  }
}

// The column of the row that belongs to the set. For kBase the answer is U on every row, as the
// base class is expected to name no colour.
COLORREF Expected(const Row& row, Which which) {
  switch (which) {
    case kLight: return row.clrLight;
    case kDark: return row.clrDark;
    case kWord: return row.clrWord;
    default: return U;
  }
}

class ColorSetTable : public ::testing::TestWithParam<Which> {};

// Checks the table twice on one fresh set. The first pass shows that construction leaves the
// custom values unset, so what the second pass finds was put there by RefreshColors.
TEST_P(ColorSetTable, CustomValuesFollowTheTableAndUnsetStaysUnset) {
  std::unique_ptr<Set> pSet = MakeSet(GetParam());
  for (const Row& row : kRows) {
    const CXTPPaintManagerColor& clr = ColorOf(*pSet, row);
    EXPECT_EQ(clr.GetCustomColor(), U) << row.name << " before RefreshColors";
  }
  pSet->RefreshColors(TRUE);
  for (const Row& row : kRows) {
    const CXTPPaintManagerColor& clr = ColorOf(*pSet, row);
    EXPECT_EQ(clr.GetCustomColor(), Expected(row, GetParam())) << row.name;
    // A set only ever sets custom values.
    EXPECT_EQ(clr.GetStandardColor(), U) << row.name;
    // With the standard value unset, the effective colour must be the custom one, or U where the
    // set gave none.
    EXPECT_EQ(clr.GetColor(), Expected(row, GetParam())) << row.name;
  }
}

// Each value runs the whole table once with its own set; kBase shows that a refresh of the plain
// base sets nothing.
INSTANTIATE_TEST_SUITE_P(Sets, ColorSetTable, ::testing::Values(kLight, kDark, kWord, kBase));

TEST(ColorSet, TheTableNamesEveryColourOfTheRecord) {
  // 54 colours, each a separate member; a second refresh changes nothing.
  EXPECT_EQ(sizeof(kRows) / sizeof(kRows[0]), 54u);
  // Takes one pointer off for the virtual table; the colours must fill the rest exactly: 34 direct
  // members and 4 edit groups of 5 make 54. A colour added to the record breaks this line until
  // both counts are raised, and the count above then asks for its row.
  EXPECT_EQ(sizeof(Set) - sizeof(void*), 54 * sizeof(CXTPPaintManagerColor));
  CXTPCommandBarsColorSetVisualStudio2012Dark set;
  set.RefreshColors(TRUE);
  set.RefreshColors(FALSE);
  // This colour differs slightly from the dark pressed border, so a mix-up of the two would show
  // here.
  EXPECT_EQ(set.m_clrPressedFill.GetColor(), RGB(1, 120, 208));
}

}  // namespace
