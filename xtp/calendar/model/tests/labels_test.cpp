// Event labels and categories: the default tables with their names from
// the resources, the lookups by ID, and the colours derived from a
// category's colour.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"

namespace {

// Compares the built-in label and category lists with tables of expected names and colours, then
// changes the lists to test lookup and recolouring. Label IDs start at 0 and equal the table
// index, while category IDs start at 1. A label list starts empty and is filled by
// InitDefaultValues; a category list is filled when it is constructed. Both lists hold counted
// references to their elements, which the tests check through m_dwRef.
struct LabelRow {
  const wchar_t* pszName;
  BYTE r, g, b;
};

// The row index is the expected label ID, so the order matters. The theme test also uses these
// rows as the colours that must remain when a theme is refused.
const LabelRow kDefaultLabels[] = {
    {L"None", 255, 255, 255},          {L"Important", 255, 148, 132},
    {L"Business", 132, 156, 231},      {L"Personal", 165, 222, 99},
    {L"Vacation", 231, 231, 214},      {L"Must Attend", 255, 181, 115},
    {L"Travel Required", 132, 239, 247}, {L"Needs Preparation", 214, 206, 132},
    {L"Birthday", 198, 165, 247},      {L"Anniversary", 165, 206, 198},
    {L"Phone Call", 255, 231, 115},
};

TEST(EventLabels, DefaultsHaveTheirIDsNamesAndColours) {
  CXTPCalendarEventLabels labels;
  EXPECT_EQ(labels.GetCount(), 0);
  // The defaults replace what the list held: with this label kept, the count would be 12 instead
  // of 11.
  labels.Add(new CXTPCalendarEventLabel(40, 0, L"replaced"));
  labels.InitDefaultValues();
  ASSERT_EQ(labels.GetCount(), 11);
  EXPECT_TRUE(labels.m_bDefaultValues);
  for (int i = 0; i < 11; ++i) {
    const CXTPCalendarEventLabel* pLabel = labels.GetAt(i);
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->m_nLabelID, i);
    EXPECT_STREQ(pLabel->m_strName, kDefaultLabels[i].pszName);
    EXPECT_EQ(pLabel->m_clrColor, RGB(kDefaultLabels[i].r, kDefaultLabels[i].g, kDefaultLabels[i].b))
        << i;
    EXPECT_EQ(pLabel->m_dwRef, 1) << "the list holds the only reference";
  }
  EXPECT_EQ(labels.FindIndex(7), 7);
  EXPECT_EQ(labels.FindIndex(11), -1);
  EXPECT_EQ(labels.FindIndex(-1), -1);
}

// The IDs by position are 2, null, 0, 7, 2. ID 0 is not at position 0, so the scan finds it at 2;
// ID 7 lies beyond the five positions and is found at 3. Looking for ID 1 meets the null entry at
// position 1, which must be passed over.
TEST(EventLabels, FindIndexTriesThePositionThenScans) {
  CXTPCalendarEventLabels labels;
  EXPECT_EQ(labels.FindIndex(0), -1);
  labels.Add(new CXTPCalendarEventLabel(2, 0, L"two"));
  labels.Add(nullptr);
  labels.Add(new CXTPCalendarEventLabel(0, 0, L"zero"));
  labels.Add(new CXTPCalendarEventLabel(7, 0, L"seven"));
  labels.Add(new CXTPCalendarEventLabel(2, 0, L"second two"));
  EXPECT_EQ(labels.FindIndex(0), 2);
  EXPECT_EQ(labels.FindIndex(7), 3);
  EXPECT_EQ(labels.FindIndex(2), 0) << "the first found by the scan";
  EXPECT_EQ(labels.FindIndex(1), -1);
  CXTPCalendarEventLabel nameless(1, 0, nullptr);
  EXPECT_STREQ(nameless.m_strName, L"");
}

TEST(EventLabels, DefaultColoursApplyOnlyToTheElevenDefaults) {
  COLORREF clrTheme[11];
  // The largest theme colour is RGB(10, 20, 30), far from the defaults, so an applied theme cannot
  // be mistaken for an unchanged label.
  for (int i = 0; i < 11; ++i) clrTheme[i] = RGB(i, 2 * i, 3 * i);
  struct Row {
    int nCount;
    BOOL bDefault;
    bool bApplied;
  };
  // The theme applies only with the flag set and exactly 11 labels. One label fewer, one more, or
  // a cleared flag leaves the colours as they were.
  for (const Row& row : {Row{11, TRUE, true}, Row{10, TRUE, false}, Row{12, TRUE, false},
                         Row{11, FALSE, false}}) {
    CXTPCalendarEventLabels labels;
    labels.InitDefaultValues();
    if (row.nCount < 11) labels.RemoveAt(10);
    if (row.nCount > 11) labels.Add(new CXTPCalendarEventLabel(11, 0, L"extra"));
    // Set last, because InitDefaultValues turns the flag on.
    labels.m_bDefaultValues = row.bDefault;
    labels.ApplyDefaultColors(clrTheme);
    // The second limit keeps the index inside the two tables of 11 when the list has an extra
    // label.
    for (int i = 0; i < row.nCount && i < 11; ++i) {
      const COLORREF clrExpected = row.bApplied ? clrTheme[i]
                                                : RGB(kDefaultLabels[i].r, kDefaultLabels[i].g,
                                                      kDefaultLabels[i].b);
      EXPECT_EQ(labels.GetAt(i)->m_clrColor, clrExpected) << row.nCount << " labels, label " << i;
    }
  }
}

struct CategoryRow {
  const wchar_t* pszName;
  COLORREF clrColor, clrBorder;
};

// Row i describes category ID i + 1, so ID 4 is the pink row at index 3.
const CategoryRow kDefaultCategories[] = {
    {L"Yellow Category", RGB(255, 251, 155), RGB(154, 149, 25)},
    {L"Green Category", RGB(96, 194, 82), RGB(55, 126, 45)},
    {L"Red Category", RGB(220, 56, 65), RGB(167, 29, 35)},
    {L"Pink Category", RGB(184, 164, 224), RGB(77, 49, 141)},
    {L"Orange Category", RGB(247, 187, 137), RGB(173, 77, 13)},
    {L"Blue Category", RGB(159, 183, 232), RGB(40, 81, 142)},
};

TEST(EventCategories, NewListHoldsTheSixDefaults) {
  CXTPCalendarEventCategories categories;
  ASSERT_EQ(categories.GetCount(), 6);
  for (int i = 0; i < 6; ++i) {
    const CXTPCalendarEventCategory* pCategory = categories.GetAt(i);
    EXPECT_EQ(pCategory->m_nID, static_cast<UINT>(i + 1));
    EXPECT_STREQ(pCategory->m_strName, kDefaultCategories[i].pszName);
    EXPECT_EQ(pCategory->GetColor(), kDefaultCategories[i].clrColor) << i;
    EXPECT_EQ(pCategory->GetColorValue(), kDefaultCategories[i].clrColor);
    EXPECT_EQ(pCategory->GetBorderColor(), kDefaultCategories[i].clrBorder) << i;
  }
  ASSERT_NE(categories.Find(4), nullptr);
  EXPECT_STREQ(categories.Find(4)->m_strName, L"Pink Category");
  EXPECT_EQ(categories.Find(0), nullptr);
  EXPECT_EQ(categories.Find(7), nullptr);
  EXPECT_EQ(categories.FindIndex(6), 5);

  // Out of order: found by the scan.
  categories.RemoveAt(0);
  categories.Add(new CXTPCalendarEventCategory(1, L"Moved", 0, 0));
  EXPECT_EQ(categories.FindIndex(1), 5);
  EXPECT_EQ(categories.FindIndex(2), 0);
  categories.InitDefaultValues();
  EXPECT_EQ(categories.FindIndex(1), 0);
  EXPECT_EQ(categories.GetAt(0)->m_dwRef, 1);
}

TEST(EventCategories, DynamicCreationGivesAnEmptyCategory) {
  CObject* pObject = RUNTIME_CLASS(CXTPCalendarEventCategory)->CreateObject();
  auto* pCategory = static_cast<CXTPCalendarEventCategory*>(pObject);
  ASSERT_NE(pCategory, nullptr);
  EXPECT_EQ(pCategory->m_nID, 0u);
  EXPECT_STREQ(pCategory->m_strName, L"");
  EXPECT_EQ(pCategory->GetColor(), 0u);
  // The created object is counted, so it is given up with InternalRelease and not with delete.
  pCategory->InternalRelease();
  CObject* pList = RUNTIME_CLASS(CXTPCalendarEventCategories)->CreateObject();
  EXPECT_EQ(static_cast<CXTPCalendarEventCategories*>(pList)->GetCount(), 6);
  static_cast<CXTPCalendarEventCategories*>(pList)->InternalRelease();
}

TEST(EventCategories, TintsAndTheDerivedBackground) {
  // The constructor takes the border colour before the fill colour. The tints lighten the fill:
  // its blue of 155 is 100 steps from white and rises by 73, 45 and 18 steps, to 228, 200 and 173.
  CXTPCalendarEventCategory yellow(1, L"Yellow", RGB(154, 149, 25), RGB(255, 251, 155));
  EXPECT_EQ(yellow.GetPaleTint(), RGB(255, 254, 228));
  EXPECT_EQ(yellow.GetMediumTint(), RGB(255, 253, 200));
  EXPECT_EQ(yellow.GetSlightTint(), RGB(255, 252, 173));

  CXTPPaintManagerColorGradient& grc = yellow.GetBackgroundColor();
  // The light end raises the blue from 155 to 216 and the dark end to 177, so both ends differ
  // from the three tints.
  EXPECT_EQ(grc.clrLight_.GetStandardColor(), RGB(255, 253, 216));
  EXPECT_EQ(grc.clrDark_.GetStandardColor(), RGB(255, 252, 177));
  EXPECT_FLOAT_EQ(grc.fGradientFactor_, 0.5f);
  // Derived once: a later colour change leaves the background.
  yellow.SetColor(RGB(0, 0, 0));
  EXPECT_EQ(yellow.GetBackgroundColor().clrLight_.GetStandardColor(), RGB(255, 253, 216));

  // Any value set beforehand keeps the gradient as it was set.
  struct Preset {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*set)(CXTPPaintManagerColorGradient&);
  };
  const Preset kPresets[] = {
      {"light standard", [](CXTPPaintManagerColorGradient& g) { g.clrLight_.SetStandardValue(1); }},
      {"light custom", [](CXTPPaintManagerColorGradient& g) { g.clrLight_.SetCustomValue(2); }},
      {"dark standard", [](CXTPPaintManagerColorGradient& g) { g.clrDark_.SetStandardValue(3); }},
      {"dark custom", [](CXTPPaintManagerColorGradient& g) { g.clrDark_.SetCustomValue(4); }},
  };
  for (const Preset& preset : kPresets) {
    CXTPCalendarEventCategory category(2, L"c", 0, RGB(100, 100, 100));
    // This copy is taken before the background is first asked for and gets the same preset. Any of
    // the four stored values filled in by GetBackgroundColor would then differ from it.
    CXTPPaintManagerColorGradient before = category.m_grclrBackground;
    preset.set(category.m_grclrBackground);
    preset.set(before);
    const CXTPPaintManagerColorGradient& after = category.GetBackgroundColor();
    EXPECT_EQ(after.clrLight_.m_clrStandardValue, before.clrLight_.m_clrStandardValue) << preset.name;
    EXPECT_EQ(after.clrLight_.m_clrCustomValue, before.clrLight_.m_clrCustomValue) << preset.name;
    EXPECT_EQ(after.clrDark_.m_clrStandardValue, before.clrDark_.m_clrStandardValue) << preset.name;
    EXPECT_EQ(after.clrDark_.m_clrCustomValue, before.clrDark_.m_clrCustomValue) << preset.name;
  }
}

}  // namespace
