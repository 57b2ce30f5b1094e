// Where the controls of a bar go: toolbar rows with wrapping, groups,
// hiding, stretching, centring and right alignment; vertical columns; the
// fit-to-length searches; and menu columns.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <random>
#include <vector>

#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/commandbars/tests/XTPTestCommandBar.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// Drives the layout code of a controls collection with faked control sizes and compares the
// rectangles, wraps and hide flags it leaves on the controls. A test adds controls with a size
// registered at the paint manager, then runs a toolbar or menu layout; the layout asks the paint
// manager for sizes, so no font or theme affects the numbers. The bar, its controls and the paint
// manager share one state, and positions are readable only after a committing pass. One test
// replaces the fixed sizes with sizes that follow the button style, because there the layout
// itself changes the styles.
class CWideItemsBar : public CXTPTestCommandBar {
 public:
  // The menu layout asks this before it cuts wide items, so a test can flip m_bWide between two
  // passes over the same controls.
  BOOL IsAllowWideItems() const override { return m_bWide; }
  BOOL m_bWide = FALSE;
};

class ControlsLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The raw pointer stays usable for the whole test because the bar, which holds the object, is
    // a member of the same fixture.
    m_paint = new CXTPTestPaintManager;
    m_bar.m_pPaintManager = m_paint;  // the bar releases it
  }

  // A button of the size, with flags and begin group.
  CXTPControl* Add(CSize sz, DWORD dwFlags = 0, BOOL bGroup = FALSE) {
    // The id is taken from the count before adding, so controls added in sequence get 100, 101,
    // 102 and so on, and start at 100 again after RemoveAll.
    CXTPControl* pControl = m_bar.GetControls()->Add(xtpControlButton, 100 + Count());
    // The size is stored per control, so it has to be set after the control exists and before the
    // first layout measures it.
    m_paint->SetControlSize(pControl, sz);
    pControl->SetFlags(dwFlags);
    pControl->m_bBeginGroup = bGroup;
    return pControl;
  }
  int Count() { return m_bar.GetControls()->GetCount(); }
  CXTPControl* At(int i) { return m_bar.GetControls()->GetAt(i); }
  // What nLength limits depends on the mode: the row width for horizontal docking, the column
  // height under LM_VERTDOCK, and the total height under LM_LENGTHY.
  CSize Layout(int nLength, DWORD dwMode, CRect rcBorder = CRect(0, 0, 0, 0), int nMin = 0) {
    return m_bar.GetControls()->CalcToolbarLayout(&m_dc, nLength, dwMode, rcBorder, nMin);
  }

  CWideItemsBar m_bar;
  CXTPTestPaintManager* m_paint = nullptr;
  DibTarget m_target{8, 8};
  zel::testing::DibDC m_dc{m_target};
};

// Without LM_COMMIT a pass only returns the size; the tests that read rectangles need it.
constexpr DWORD kDock = LM_HORZDOCK | LM_COMMIT;

TEST_F(ControlsLayoutTest, ToolbarRowsByTable) {
  struct Control {
    CSize sz;
    DWORD dwFlags;
    BOOL bGroup;
  };
  // For a control expected to be hidden, only bHidden is compared; its zero rectangle just fills
  // the row of the table.
  struct Expect {
    CRect rc;
    BOOL bWrap;
    BOOL bHidden;
  };
  // In the first case 30 + 30 fits in 70, but a third would end at 90, so it wraps to y = 22. With
  // a group on the second control the gap of 6 makes 66, the third would end at 96, and the break
  // moves back to the group start; the new row then begins at 22 + 6 = 28. A wrapped bar reports
  // the full length of 70 as its width, while a single row reports only what it uses, such as 30 +
  // 6 + 30 = 66.
  const struct Case {
    const char* name;
    std::vector<Control> controls;
    int nLength;
    DWORD dwMode;
    CSize szResult;
    std::vector<Expect> expected;
  } cases[] = {
      {"the third of three wraps",
       {{{30, 22}, 0, FALSE}, {{30, 22}, 0, FALSE}, {{30, 22}, 0, FALSE}},
       70,
       kDock,
       {70, 44},
       {{{0, 0, 30, 22}, FALSE, FALSE}, {{30, 0, 60, 22}, FALSE, FALSE}, {{0, 22, 30, 44}, TRUE, FALSE}}},
      {"a group on the second moves the break",
       {{{30, 22}, 0, FALSE}, {{30, 22}, 0, TRUE}, {{30, 22}, 0, FALSE}},
       70,
       kDock,
       {70, 50},
       {{{0, 0, 30, 22}, FALSE, FALSE}, {{0, 28, 30, 50}, TRUE, FALSE}, {{30, 28, 60, 50}, FALSE, FALSE}}},
      {"everything fits in one row",
       {{{30, 22}, 0, FALSE}, {{30, 22}, 0, TRUE}},
       100,
       kDock,
       {66, 22},
       {{{0, 0, 30, 22}, FALSE, FALSE}, {{36, 0, 66, 22}, FALSE, FALSE}}},
      {"mode 0x100 starts every group on a row",
       {{{30, 22}, 0, FALSE}, {{30, 22}, 0, TRUE}, {{30, 22}, 0, FALSE}},
       1000,
       kDock | 0x100,
       {1000, 50},  // wrapping stretches to the length
       {{{0, 0, 30, 22}, FALSE, FALSE}, {{0, 28, 30, 50}, TRUE, FALSE}, {{30, 28, 60, 50}, FALSE, FALSE}}},
      {"mode 0x80 hides the overflow until a flag-0x80 row",
       {{{30, 22}, 0, FALSE},
        {{30, 22}, 0, FALSE},
        {{30, 22}, 0, FALSE},
        {{30, 22}, 0, FALSE},
        {{30, 22}, xtpFlagWrapRow, FALSE}},
       70,
       kDock | 0x80,
       {70, 44},
       {{{0, 0, 30, 22}, FALSE, FALSE},
        {{30, 0, 60, 22}, FALSE, FALSE},
        {{0, 0, 0, 0}, FALSE, TRUE},
        {{0, 0, 0, 0}, FALSE, TRUE},
        {{0, 22, 30, 44}, TRUE, FALSE}}},
      {"two stretched controls share 11 pixels as 5 and 6",
       {{{30, 22}, xtpFlagControlStretched, FALSE}, {{30, 22}, xtpFlagControlStretched, FALSE}},
       71,
       kDock | LM_STRETCH,
       {71, 22},
       {{{0, 0, 35, 22}, FALSE, FALSE}, {{35, 0, 71, 22}, FALSE, FALSE}}},
      {"16 in a 22-pixel row is centred at 3",
       {{{30, 16}, 0, FALSE}, {{30, 22}, 0, FALSE}},
       100,
       kDock,
       {60, 22},
       {{{0, 3, 30, 19}, FALSE, FALSE}, {{30, 0, 60, 22}, FALSE, FALSE}}},
      {"a right-aligned control ends at the far edge",
       {{{30, 22}, 0, FALSE}, {{20, 22}, xtpFlagRightAlign, FALSE}},
       100,
       kDock | LM_STRETCH,
       {100, 22},
       {{{0, 0, 30, 22}, FALSE, FALSE}, {{80, 0, 100, 22}, FALSE, FALSE}}},
      {"right alignment leaves the stretched control the space before it",
       {{{30, 22}, xtpFlagControlStretched, FALSE}, {{20, 22}, xtpFlagRightAlign, FALSE}},
       100,
       kDock | LM_STRETCH,
       {100, 22},
       {{{0, 0, 80, 22}, FALSE, FALSE}, {{80, 0, 100, 22}, FALSE, FALSE}}},
      {"fit to length keeps the rows at the narrowest width",
       {{{30, 22}, 0, FALSE}, {{30, 22}, 0, FALSE}, {{30, 22}, 0, FALSE}},
       70,
       LM_COMMIT,
       {70, 44},
       {{{0, 0, 30, 22}, FALSE, FALSE}, {{30, 0, 60, 22}, FALSE, FALSE}, {{0, 22, 30, 44}, TRUE, FALSE}}},
      {"vertical bars put columns right to left",
       {{{22, 30}, 0, FALSE}, {{22, 30}, 0, FALSE}, {{22, 30}, 0, FALSE}},
       70,
       LM_VERTDOCK | LM_COMMIT,
       {44, 70},
       {{{22, 0, 44, 30}, FALSE, FALSE}, {{22, 30, 44, 60}, FALSE, FALSE}, {{0, 0, 22, 30}, TRUE, FALSE}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bar is shared by the cases, so the controls of the previous one have to go before the
    // counts and indexes can match the table.
    m_bar.GetControls()->RemoveAll();
    for (const Control& control : c.controls) Add(control.sz, control.dwFlags, control.bGroup);
    EXPECT_EQ(Layout(c.nLength, c.dwMode), c.szResult);
    ASSERT_EQ(Count(), static_cast<int>(c.expected.size()));
    for (int i = 0; i < Count(); i++) {
      SCOPED_TRACE(i);
      // The flag word is masked because only hiding for lack of room is in question here.
      EXPECT_EQ((At(i)->GetHideFlags() & xtpHideWrap) != 0, c.expected[i].bHidden != FALSE);
      if (c.expected[i].bHidden) continue;
      EXPECT_EQ(At(i)->GetRect(), c.expected[i].rc);
      EXPECT_EQ(At(i)->m_bWrap, c.expected[i].bWrap);
    }
  }
}

TEST_F(ControlsLayoutTest, BordersRowBandsAndAnEmptyBar) {
  // An empty bar still measures 23 by 22. The borders come on top: 2 + 4 across and 3 + 5 down.
  EXPECT_EQ(Layout(100, kDock, CRect(2, 3, 4, 5)), CSize(23 + 6, 22 + 8));
  // The minimum extent raises the height under LM_HORZDOCK, else the width.
  EXPECT_EQ(Layout(100, kDock, CRect(2, 3, 4, 5), 40), CSize(29, 40));
  EXPECT_EQ(Layout(100, LM_COMMIT, CRect(2, 3, 4, 5), 40), CSize(40, 30));

  CXTPControl* pFirst = Add({30, 22});
  CXTPControl* pSecond = Add({30, 16});
  Add({30, 22}, xtpFlagWrapRow);
  // The first row is the widest with 30 + 30 = 60, and two rows of 22 give 44. Nothing is
  // stretched to 200, unlike a row that wraps for lack of room.
  EXPECT_EQ(Layout(200, kDock, CRect(2, 3, 4, 5)), CSize(60 + 6, 44 + 8));
  EXPECT_EQ(pFirst->GetRect(), CRect(2, 3, 32, 25));
  // The 16-pixel control is centred in the 22-pixel row: the top border 3 plus (22 - 16) / 2 = 3
  // gives 6.
  EXPECT_EQ(pSecond->GetRect(), CRect(32, 6, 62, 22));
  EXPECT_EQ(pSecond->m_rcRow, CRect(2, 3, 62, 25));
  // The band spans the widest row, so it reaches 62 although the only control in this row ends at
  // 32.
  EXPECT_EQ(At(2)->m_rcRow, CRect(2, 25, 62, 47));

  // Hidden only for not fitting: the control takes part again.
  Layout(40, kDock | 0x80);
  // Two controls need 60 pixels and only 40 are there, so mode 0x80 hides the second instead of
  // wrapping it.
  EXPECT_TRUE(pSecond->GetHideFlags() & xtpHideWrap);
  Layout(200, kDock);
  EXPECT_FALSE(pSecond->GetHideFlags() & xtpHideWrap);
  // Hidden for another reason: left out, its flag kept.
  pSecond->SetHideFlags(xtpHideGeneric);
  Layout(200, kDock);
  // The whole flag word is compared, which also shows that the pass added no wrap flag to a
  // control it left out.
  EXPECT_EQ(pSecond->GetHideFlags(), static_cast<DWORD>(xtpHideGeneric));
  // The third control still starts its own row because of its flag, not because the hidden one
  // took up space.
  EXPECT_EQ(At(2)->GetRect(), CRect(0, 22, 30, 44));
}

TEST_F(ControlsLayoutTest, MeasuringCommitsNothing) {
  CXTPControl* pControl = Add({30, 22});
  // A rectangle that no layout would produce, so an unwanted write would show.
  pControl->SetRect(CRect(5, 5, 6, 6));
  EXPECT_EQ(Layout(100, LM_HORZDOCK), CSize(30, 22));
  EXPECT_EQ(pControl->GetRect(), CRect(5, 5, 6, 6));
}

TEST_F(ControlsLayoutTest, TheSearchesEndOnEveryLength) {
  // A fixed seed keeps the bar the same from run to run. Widths come out from 10 to 69 and heights
  // from 16 to 35.
  std::mt19937 rng(76);
  for (int i = 0; i < 12; i++) {
    Add(CSize(10 + static_cast<int>(rng() % 60), 16 + static_cast<int>(rng() % 20)),
        rng() % 7 == 0 ? xtpFlagWrapRow : 0, rng() % 3 == 0);
  }
  // No wrapping can make the bar narrower than its widest control, so this is the lower limit for
  // the width checked below.
  int nWidest = 0;
  for (int i = 0; i < Count(); i++) nWidest = std::max(nWidest, int(m_paint->GetControlSize(At(i)).cx));
  // Covers the lengths one by one, including 0 and those smaller than a control, where a search
  // has no real fit to find and must still stop. ASSERT ends the run at the first bad length.
  for (int nLength = 0; nLength <= 32767; nLength++) {
    CSize sz = Layout(nLength, 0);
    ASSERT_LE(sz.cx, std::max(nLength, nWidest)) << nLength;
    // Here the same number is a height, and the layout has to look for a width that keeps to it.
    CSize szHigh = Layout(nLength, LM_LENGTHY);
    ASSERT_GT(szHigh.cx, 0) << nLength;
  }
  // A height that fits everything in one row gives one row.
  CSize szRow = Layout(32767, LM_HORZDOCK);
  // The height measured with ample width is passed back as the limit, so the search must arrive at
  // exactly that height again.
  EXPECT_EQ(Layout(szRow.cy, LM_LENGTHY | LM_COMMIT).cy, szRow.cy);
}

// Sizes by style, as large, small and icon-only buttons measure.
class CStyleSizePaintManager : public CXTPTestPaintManager {
 public:
  // The layout measures again after changing a button's style, and this answer is what makes the
  // reduced button smaller. The two unnamed arguments play no part in the size.
  CSize DrawToolBarControl(CDC*, CXTPControl* pControl, BOOL) override {
    switch (pControl->GetStyle()) {
      case xtpButtonIconAndCaptionBelow: return CSize(40, 60);
      case xtpButtonIconAndCaption: return CSize(60, 20);
      default: return CSize(22, 20);
    }
  }
};

TEST(ControlsLargeButtonsTest, TheLastThreeLargeButtonsOfAGroupAreReducedFirst) {
  CXTPTestCommandBar bar;
  CStyleSizePaintManager* pPaint = new CStyleSizePaintManager;
  bar.m_pPaintManager = pPaint;
  bar.m_dwFlags |= 0x200000;
  bar.SetIconSize(CSize(16, 16));  // large icons 32 x 32
  CXTPImageManager* pImages = new CXTPImageManager;
  HIMAGELIST hList = ImageList_Create(16, 16, ILC_COLOR24, 5, 0);
  for (int i = 0; i < 5; i++) {
    // The bitmaps get no pixel data, since only the presence of the images matters to the layout.
    HBITMAP hBitmap = ::CreateBitmap(16, 16, 1, 32, nullptr);
    // The image list copies the bitmap, so the handle can be deleted right away.
    ImageList_Add(hList, hBitmap, nullptr);
    ::DeleteObject(hBitmap);
  }
  pImages->AddImageList(hList, 1, TRUE);
  bar.m_pImageManager = pImages;
  // No control begins a group, so the five buttons form a single one.
  for (int nId = 1; nId <= 5; nId++) bar.GetControls()->Add(xtpControlButton, nId);
  DibTarget target(8, 8);
  CDC dc;
  dc.Attach(target.dc());
  // Column height: 32 + 2 * max(20 + 3, 22) - 10 = 68.
  CSize sz = bar.GetControls()->CalcToolbarLayout(&dc, 150, LM_HORZDOCK | LM_COMMIT, CRect());
  // Five large buttons need 5 * 40 = 200 pixels. With three reduced it is 2 * 40 + 60 = 140, which
  // fits, and the bar then takes the full 150.
  EXPECT_EQ(sz, CSize(150, 68));
  // The reduced buttons share one column: three heights of 20 make 60, which fits into the column
  // height of 68.
  const struct {
    XTPButtonStyle style;
    CRect rc;
  } expected[] = {
      {xtpButtonIconAndCaptionBelow, {0, 0, 40, 60}}, {xtpButtonIconAndCaptionBelow, {40, 0, 80, 60}},
      {xtpButtonIconAndCaption, {80, 0, 140, 20}},    {xtpButtonIconAndCaption, {80, 20, 140, 40}},
      {xtpButtonIconAndCaption, {80, 40, 140, 60}},
  };
  for (int i = 0; i < 5; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bar.GetControls()->GetAt(i)->m_buttonStyle, expected[i].style);
    EXPECT_EQ(bar.GetControls()->GetAt(i)->GetRect(), expected[i].rc);
    // Wraps are cleared: one row, whose band is the whole bar.
    EXPECT_EQ(bar.GetControls()->GetAt(i)->m_rcRow, CRect(0, 0, 150, 68));
  }
  // Ample room: every button large, nothing stretched.
  EXPECT_EQ(bar.GetControls()->CalcToolbarLayout(&dc, 1000, LM_HORZDOCK | LM_COMMIT, CRect()),
            CSize(200, 68));
  // Too little even for icons: mode 0x80 hides what still lies beyond.
  bar.GetControls()->CalcToolbarLayout(&dc, 50, LM_HORZDOCK | LM_COMMIT | 0x80, CRect());
  EXPECT_FALSE(bar.GetControls()->GetAt(0)->GetHideFlags() & xtpHideWrap);
  EXPECT_TRUE(bar.GetControls()->GetAt(4)->GetHideFlags() & xtpHideWrap);
  // The device context belongs to the target, and the CDC destructor would delete one that is
  // still attached.
  dc.Detach();
}

TEST_F(ControlsLayoutTest, MenuColumnsUnderAMaximumHeight) {
  m_bar.m_barType = xtpBarTypePopup;
  Add({50, 20});
  Add({60, 20});
  Add({40, 20}, 0, TRUE);
  Add({50, 20});
  Add({30, 20}, 0, TRUE);
  // Column 1: 0-20, 20-40, 46-66; the fourth would end at 86.
  CSize sz = m_bar.GetControls()->CalcMenuLayout(&m_dc, 70, 0, CRect(0, 0, 0, 0));
  // The first column is as wide as its widest item, 60, and the second 50. The height is that of
  // the taller column: 20 + 20 + 6 + 20 = 66, against 46.
  EXPECT_EQ(sz, CSize(60 + 50, 66));
  EXPECT_TRUE(m_bar.m_bMultiLine);
  // Items are widened to their column, here from 50 to 60, so the rectangle covers the full width.
  EXPECT_EQ(At(0)->GetRect(), CRect(0, 0, 60, 20));
  EXPECT_EQ(At(2)->GetRect(), CRect(0, 46, 60, 66));
  EXPECT_TRUE(At(3)->m_bWrap);
  EXPECT_EQ(At(3)->GetRect(), CRect(60, 0, 110, 20));
  // A group start in a new column adds the separator width before it.
  EXPECT_EQ(At(4)->GetRect(), CRect(60, 26, 110, 46));
  // The band runs to the bottom of the menu at 66, past the last item of this column, which ends
  // at 46.
  EXPECT_EQ(At(4)->m_rcRow, CRect(60, 0, 110, 66));

  // Without a maximum height one column; the width sets it.
  sz = m_bar.GetControls()->CalcMenuLayout(&m_dc, 0, 100, CRect(2, 2, 2, 2));
  EXPECT_FALSE(m_bar.m_bMultiLine);
  // Five items of 20, two group gaps of 6, and the borders of 2 above and below make 116. The
  // given width of 100 includes the borders.
  EXPECT_EQ(sz, CSize(100, 20 * 5 + 12 + 4));
  EXPECT_EQ(At(4)->GetRect(), CRect(2, 94, 98, 114));
}

TEST_F(ControlsLayoutTest, MenuItemsWiderThanAThirdOfTheWorkAreaAreCut) {
  RECT rcWork;
  // The limit depends on the screen of the machine, so the expected width is calculated from the
  // real work area and not written as a number.
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0));
  m_bar.m_barType = xtpBarTypePopup;
  // The item must be wider than a third of the work area for the cut to show.
  CXTPControl* pWide = Add({5000, 20});
  m_bar.GetControls()->CalcMenuLayout(&m_dc, 0, 0, CRect(0, 0, 0, 0));
  EXPECT_EQ(pWide->GetRect().Width(), rcWork.right / 3);
  m_bar.m_bWide = TRUE;
  m_bar.GetControls()->CalcMenuLayout(&m_dc, 0, 0, CRect(0, 0, 0, 0));
  EXPECT_EQ(pWide->GetRect().Width(), 5000);
  // An empty menu is 24 by 22.
  m_bar.GetControls()->RemoveAll();
  // The borders are added to the empty size as well: 24 + 2 and 22 + 2.
  EXPECT_EQ(m_bar.GetControls()->CalcMenuLayout(&m_dc, 0, 0, CRect(1, 1, 1, 1)), CSize(26, 24));
}

}  // namespace
