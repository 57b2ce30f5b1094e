// The gallery without a window: the item layout, scrolling, the searches
// and keys, the exchange, the copy, accessibility and the combo gallery
// popup bar's answers.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "mfc/win/Dc.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPControlComboBoxGalleryPopupBar.h"
#include "xtp/commandbars/XTPControlGalleryPaintManager.h"
#include "xtp/commandbars/tests/ComboBoxTesting.h"
#include "xtp/commandbars/tests/GalleryTesting.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPScrollBarPaintManager.h"
#include "xtp/common/XTPToolTipContext.h"
#include "zel/testing/DibTarget.h"

namespace {

// One entry of a layout case. A cx of 0 asks for the full row width, and bLabel decides between
// AddLabel and AddItem.
struct ItemSpec {
  int cx, cy;
  BOOL bLabel;
};

// The rectangles come in entry order and hidden labels are included as empty ones, so an index
// here is also the item's index.
std::vector<CRect> Rects(const CXTPControlGallery* pGallery) {
  std::vector<CRect> rects;
  for (int i = 0; i < pGallery->GetPositionCount(); ++i)
    rects.push_back(pGallery->GetPosition(i).rect);
  return rects;
}

// Collects the entries flagged as first in their row; two rows of three and one item give {0, 3}.
std::vector<int> RowStarts(const CXTPControlGallery* pGallery) {
  std::vector<int> starts;
  for (int i = 0; i < pGallery->GetPositionCount(); ++i)
    if (pGallery->GetPosition(i).startsRow) starts.push_back(i);
  return starts;
}

TEST(GalleryTest, ConstructedAsTheControlOfTypeTen) {
  CXTPControlGallery gallery;
  EXPECT_EQ(gallery.GetType(), xtpControlGallery);
  EXPECT_EQ(gallery.GetFlags(), 0x40u);
  EXPECT_EQ(gallery.GetWidth(), 120);
  EXPECT_EQ(gallery.GetHeight(), 60);
  EXPECT_FALSE(gallery.m_bShowShadow);
  EXPECT_TRUE(gallery.m_spi.bVertical);
  EXPECT_EQ(gallery.m_nScrollBarStyle, 5);
  EXPECT_EQ(gallery.GetCheckedItem(), -1);
  EXPECT_EQ(gallery.GetSelectedItem(), -1);
  EXPECT_FALSE(gallery.m_bShowBorders);
  EXPECT_TRUE(gallery.m_bShowLabels);
  EXPECT_TRUE(gallery.m_bShowScrollBar);
  EXPECT_EQ(gallery.GetItems(), nullptr);
  CRuntimeClass* pClass = CRuntimeClass::FromName("CXTPControlGallery");
  ASSERT_NE(pClass, nullptr);
  // The high bit is MFC's VERSIONABLE_SCHEMA flag and the rest, 0x27, is schema 39, the number the
  // exchange test stores with.
  EXPECT_EQ(pClass->m_wSchema, 0x80000027u);
  // The controls collection makes a gallery for its type.
  CXTPTestCommandBar bar;
  CXTPControl* pAdded = bar.GetControls()->Add(xtpControlGallery, 9);
  EXPECT_NE(dynamic_cast<CXTPControlGallery*>(pAdded), nullptr);
  // With neither items nor a parent bar the searches and hit tests must still answer. The tool hit
  // test gives -1 here, while a gallery in a bar gives 0 for a point without an item.
  CXTPControlGallery empty;
  EXPECT_EQ(empty.FindNextItem(-1, 1), -1);
  EXPECT_EQ(empty.ItemFromPoint(CPoint(5, 5)), -1);
  EXPECT_EQ(empty.OnToolHitTest(CPoint(5, 5), nullptr), -1);
}

// An item goes to the right of the one before it unless it would end beyond 120. In the first case
// the third ends at 80 + 40 = 120 and fits; the fourth would end at 160 and starts a row at y 40.
// A row is as high as its tallest item, but each item keeps its own height. A visible label ends
// at 20 and the next row starts at 21; no gap is added before a label, so the second one starts at
// 61.
TEST(GalleryTest, LaysItemsOutInRowsAndLabelRows) {
  const struct Case {
    const char* name;
    BOOL bShowLabels;
    std::vector<ItemSpec> items;
    std::vector<CRect> rects;
    std::vector<int> rowStarts;
    int nTotal;
  } cases[] = {
      {"three per row, the third ends at the edge",
       TRUE,
       {{40, 40, 0}, {40, 40, 0}, {40, 40, 0}, {40, 40, 0}},
       {{0, 0, 40, 40}, {40, 0, 80, 40}, {80, 0, 120, 40}, {0, 40, 40, 80}},
       {0, 3},
       80},
      {"width 0 fills a row",
       TRUE,
       {{40, 40, 0}, {0, 20, 0}, {40, 30, 0}},
       {{0, 0, 40, 40}, {0, 40, 120, 60}, {0, 60, 40, 90}},
       {0, 1, 2},
       90},
      {"a taller item raises its row",
       TRUE,
       {{40, 20, 0}, {40, 50, 0}, {80, 10, 0}},
       {{0, 0, 40, 20}, {40, 0, 80, 50}, {0, 50, 80, 60}},
       {0, 2},
       60},
      {"labels take a row and a 1-pixel gap",
       TRUE,
       {{0, 20, 1}, {40, 40, 0}, {0, 20, 1}, {40, 40, 0}},
       {{0, 0, 120, 20}, {0, 21, 40, 61}, {0, 61, 120, 81}, {0, 82, 40, 122}},
       {0, 1, 2, 3},
       122},
      {"hidden labels are empty and start nothing",
       FALSE,
       {{0, 20, 1}, {40, 40, 0}, {0, 20, 1}, {40, 40, 0}},
       {{0, 0, 0, 0}, {0, 0, 40, 40}, {0, 0, 0, 0}, {40, 0, 80, 40}},
       {1},
       40},
  };
  for (const Case& c : cases) {
    CWindowlessGalleryBed t;
    // The scroll bar would take its width from the 120 pixels, and the third item of 40 would no
    // longer fit.
    t.gallery->ShowScrollBar(FALSE);
    t.gallery->ShowLabels(c.bShowLabels);
    for (const ItemSpec& spec : c.items) {
      CXTPControlGalleryItem* pItem =
          spec.bLabel ? t.items.pItems->AddLabel(L"Label") : t.items.pItems->AddItem(1, L"x");
      // Each entry gets its own size in place of the bed's common one, so a case can mix widths
      // and heights in a row.
      pItem->SetSize(CSize(spec.cx, spec.cy));
    }
    // The sizes were set after the entries were added, so the layout is run again before its
    // results are read.
    t.gallery->Reposition();
    EXPECT_EQ(Rects(t.gallery), c.rects) << c.name;
    EXPECT_EQ(RowStarts(t.gallery), c.rowStarts) << c.name;
    EXPECT_EQ(t.gallery->GetTotalHeight(), c.nTotal) << c.name;
  }
}

TEST(GalleryTest, HiddenLabelsAreNeverHitOrFound) {
  CWindowlessGalleryBed t;
  t.gallery->ShowScrollBar(FALSE);
  t.gallery->ShowLabels(FALSE);
  t.items.pItems->AddLabel(L"Label");
  t.items.pItems->AddItem(1, L"Label item");
  // The hidden label's empty rectangle also lies at (0, 0). The hit must pass over it to the item
  // that starts at the same corner.
  EXPECT_EQ(t.gallery->ItemFromPoint(CPoint(0, 0)), 1);
  // Both captions begin with "Label", so a search that looked at labels would answer 0.
  EXPECT_EQ(t.gallery->FindItem(-1, L"Label", FALSE), 1);
  EXPECT_EQ(t.gallery->FindNextItem(-1, +1), 1);
}

TEST(GalleryTest, RowsScrolledAboveTheViewAreNotHitInTheMargin) {
  CWindowlessGalleryBed t(CSize(40, 20));
  t.gallery->ShowScrollBar(FALSE);
  t.gallery->SetMargin(CRect(0, 10, 0, 0));
  t.items.AddNumbered(30);  // rows of three, 20 high, from y 10
  // Ten rows make 200 pixels and the margin leaves a view of 50, so 40 is well below the limit of
  // 150 and is not cut.
  t.gallery->SetScrollPos(40);
  ASSERT_EQ(t.gallery->GetScrollPos(), 40);
  // The second row now lies over the margin, outside the drawn items.
  EXPECT_EQ(t.gallery->ItemFromPoint(CPoint(5, 5)), -1);
  // A point maps to the content as y - margin + scroll: 15 - 10 + 40 = 45, the third row, whose
  // first item is 6. The point at y 5 would map to 35, inside the second row, but it lies above
  // the items area and so hits nothing.
  EXPECT_EQ(t.gallery->ItemFromPoint(CPoint(5, 15)), 6);
}

TEST(GalleryTest, BordersMarginsAndTheScrollBarInsetTheItems) {
  CWindowlessGalleryBed t;
  // The bar's width is read from the paint manager rather than written as a number, so the
  // expected rectangles follow its metrics.
  const int nScroll = t.pPaint->GetScrollBarPaintManager()->m_cxVScroll;
  EXPECT_EQ(t.gallery->GetItemsArea(), CRect(0, 0, 120 - nScroll, 60));
  t.gallery->ShowBorders(TRUE);
  t.gallery->SetMargin(CRect(2, 3, 4, 5));
  // Each side is the margin plus one pixel of frame, and the right side adds the scroll bar: 2 +
  // 1, 3 + 1, 4 + 1 + nScroll, 5 + 1.
  EXPECT_EQ(t.gallery->GetBorders(), CRect(3, 4, 5 + nScroll, 6));
  CRect rcBar;
  t.gallery->GetScrollBarRect(&rcBar);
  // The bar sits just inside the frame and ignores the margin: it spans y 1 to 59 although the
  // items begin at y 4.
  EXPECT_EQ(rcBar, CRect(120 - nScroll - 1, 1, 119, 59));
  t.gallery->ShowScrollBar(FALSE);
  t.gallery->GetScrollBarRect(&rcBar);
  EXPECT_TRUE(::IsRectEmpty(&rcBar));
}

// The position is held between 0 and the content height less the view height, and at 0 when the
// content is shorter than the view.
TEST(GalleryTest, ScrollPositionStaysWithinTheContent) {
  CWindowlessGalleryBed t(CSize(40, 20));
  t.gallery->ShowScrollBar(FALSE);
  t.items.AddNumbered(3);  // one row of 20 in a view of 60
  const struct { int nSet, nExpected; } shortCases[] = {{-10, 0}, {5, 0}, {100, 0}};
  for (const auto& c : shortCases) {
    t.gallery->SetScrollPos(c.nSet);
    EXPECT_EQ(t.gallery->GetScrollPos(), c.nExpected) << c.nSet;
  }
  // Thirty items in rows of three make 10 * 20 = 200 pixels, so the largest position is 200 - 60 =
  // 140.
  t.items.AddNumbered(27);  // ten rows: 200 high
  const struct { int nSet, nExpected; } tallCases[] = {{-10, 0}, {70, 70}, {1000, 140}};
  for (const auto& c : tallCases) {
    t.gallery->SetScrollPos(c.nSet);
    EXPECT_EQ(t.gallery->GetScrollPos(), c.nExpected) << c.nSet;
  }
  // The scroll information the bar is laid out from.
  SCROLLINFO si = {};
  t.gallery->GetScrollInfo(&si);
  EXPECT_EQ(si.nMin, 0);
  // nMax is inclusive, hence 200 - 1. With a page of 60 the last position a scroll bar can reach
  // is 199 - 60 + 1 = 140, the same limit that SetScrollPos applies.
  EXPECT_EQ(si.nMax, 199);
  EXPECT_EQ(si.nPage, 60u);
  EXPECT_EQ(si.nPos, 140);
  // The items changing start again at the top.
  t.items.pItems->Remove(0);
  EXPECT_EQ(t.gallery->GetScrollPos(), 0);
}

TEST(GalleryTest, WheelScrollsByThreeItemHeights) {
  CWindowlessGalleryBed t(CSize(40, 20));
  t.gallery->ShowScrollBar(FALSE);
  t.items.AddNumbered(60);
  // One wheel notch is 120 and a negative delta scrolls down: 3 * 20 = 60 pixels. The content is
  // 400 high, so neither step down is cut by the limit of 340.
  EXPECT_TRUE(t.gallery->OnHookMouseWheel(0, -120, CPoint(0, 0)));
  EXPECT_EQ(t.gallery->GetScrollPos(), 60);
  EXPECT_TRUE(t.gallery->OnHookMouseWheel(0, -120, CPoint(0, 0)));
  EXPECT_EQ(t.gallery->GetScrollPos(), 120);
  EXPECT_TRUE(t.gallery->OnHookMouseWheel(0, 120, CPoint(0, 0)));
  EXPECT_EQ(t.gallery->GetScrollPos(), 60);
  // Without a parent bar the gallery leaves the wheel message untaken.
  CXTPControlGallery alone;
  EXPECT_FALSE(alone.OnHookMouseWheel(0, -120, CPoint(0, 0)));
}

// The step is the distance divided by d and stays the same for the whole run: 30 / 3 gives 10, and
// 80 / 8 gives 10 as well. Integer division makes 2 / 3 zero, which would never arrive, so the
// step is raised to one pixel.
TEST(GalleryTest, AnimatedScrollStepsAtLeastOnePixelPerTick) {
  const struct Case {
    int nRepeatDelay;  // the scroll base's last auto-repeat interval
    int nTarget;
    std::vector<int> positions;  // after the first step, then per tick
  } cases[] = {
      {100, 2, {1, 2}},                             // (2 - 0) / 3 is raised to 1
      {100, 30, {10, 20, 30}},                      // d = 3
      {300, 80, {10, 20, 30, 40, 50, 60, 70, 80}},  // d = 8 above 200 ms
  };
  for (const Case& c : cases) {
    CWindowlessGalleryBed t(CSize(40, 20));
    t.gallery->ShowScrollBar(FALSE);
    t.items.AddNumbered(60);
    t.gallery->m_nLastRepeatDelay = c.nRepeatDelay;
    // The first step is taken inside this call, before any tick, so the position read next is
    // already the first expected value.
    t.gallery->AnimateScrollPos(c.nTarget);
    std::vector<int> seen = {t.gallery->GetScrollPos()};
    // The longest case needs seven ticks; the limit of 20 keeps an animation that never ends from
    // hanging the test.
    for (int i = 0; i < 20 && t.gallery->m_bAnimating; ++i) {
      t.gallery->OnAnimationTick();
      seen.push_back(t.gallery->GetScrollPos());
    }
    EXPECT_EQ(seen, c.positions) << c.nTarget;
    EXPECT_FALSE(t.gallery->m_bAnimating);
  }
  // Down from the target: the step is raised to -1 as well.
  CWindowlessGalleryBed t(CSize(40, 20));
  t.gallery->ShowScrollBar(FALSE);
  t.items.AddNumbered(60);
  t.gallery->SetScrollPos(2);
  // (0 - 2) / 3 is zero in integer division too, so the step becomes -1 and the position goes from
  // 2 to 1. The target is not reached yet, which leaves an animation for the next call to stop.
  t.gallery->AnimateScrollPos(0);
  EXPECT_EQ(t.gallery->GetScrollPos(), 1);
  // SetScrollPos stops a running animation.
  t.gallery->SetScrollPos(50);
  EXPECT_FALSE(t.gallery->m_bAnimating);
  EXPECT_EQ(t.gallery->GetScrollPos(), 50);
}

TEST(GalleryTest, ScrollCommandsMoveByItemsAndPages) {
  CWindowlessGalleryBed t(CSize(40, 20));
  t.gallery->ShowScrollBar(FALSE);
  t.items.AddNumbered(60);  // 400 high, view 60
  // The cases run in one chain, each from the position the last one left. A line is one item
  // height of 20 and a page the view of 60: 0, 20, 80, 60. Thumb tracking jumps to its position,
  // while the final thumb position is ignored, so 7 leaves 123. The page up gives 63 and the
  // bottom is 400 - 60 = 340.
  const struct {
    int nCommand, nPos, nExpected;
  } cases[] = {
      {SB_LINEDOWN, 0, 20},       {SB_PAGEDOWN, 0, 80},
      {SB_LINEUP, 0, 60},         {SB_THUMBTRACK, 123, 123},
      {SB_THUMBPOSITION, 7, 123}, {SB_PAGEUP, 0, 63},
      {SB_BOTTOM, 0, 340},        {SB_TOP, 0, 0},
  };
  for (const auto& c : cases) {
    t.gallery->DoScroll(c.nCommand, c.nPos);
    EXPECT_EQ(t.gallery->GetScrollPos(), c.nExpected) << c.nCommand;
  }
}

TEST(GalleryTest, ButtonColumnOfAGalleryWithAPopupBar) {
  CWindowlessGalleryBed t(CSize(40, 20));
  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(nullptr);
  // Having a popup bar is what turns the scroll bar into a column of buttons; it also holds the
  // popup after the release below.
  t.gallery->SetCommandBar(pPopup);
  pPopup->InternalRelease();
  t.items.AddNumbered(30);
  t.gallery->Reposition();
  CXTPControlGalleryPaintManager* pGalleryPaint = t.pPaint->GetGalleryPaintManager();
  EXPECT_EQ(pGalleryPaint->m_cxPopup, 16);
  // The column takes m_cxPopup from the right: 120 - 16 = 104, which still leaves room for two
  // items of 40 in a row.
  EXPECT_EQ(t.gallery->GetItemsArea(), CRect(0, 0, 104, 60));
  const SCROLLBAR_GEOMETRY& g = t.gallery->m_spi;
  EXPECT_EQ(CRect(g.rcBar), CRect(104, 0, 120, 60));
  // Up 19, down 19, "more" the rest.
  const struct {
    // The pairs test both sides of each boundary: 18 and 19 between up and down, 37 and 38 between
    // down and "more".
    int y, nPart;
  } hits[] = {{0, 60}, {18, 60}, {19, 61}, {37, 61}, {38, 65}, {59, 65}};
  for (const auto& h : hits) {
    t.gallery->OnMouseMove(CPoint(110, h.y));
    EXPECT_EQ(t.gallery->GetHotPart(), h.nPart) << h.y;
  }
  // At the top there is nothing above, so up is off. The "more" button does not depend on the
  // position, only on the gallery being enabled.
  EXPECT_FALSE(t.gallery->IsScrollButtonEnabled(60));
  EXPECT_TRUE(t.gallery->IsScrollButtonEnabled(61));
  EXPECT_TRUE(t.gallery->IsScrollButtonEnabled(65));
  // The position is cut to the last one, which swaps the two arrows: up is on and down is off.
  t.gallery->SetScrollPos(1000);
  EXPECT_TRUE(t.gallery->IsScrollButtonEnabled(60));
  EXPECT_FALSE(t.gallery->IsScrollButtonEnabled(61));
  t.gallery->SetEnabled(FALSE);
  EXPECT_FALSE(t.gallery->IsScrollButtonEnabled(65));
}

TEST(GalleryTest, SearchesFindCaptionsWithWrap) {
  CWindowlessGalleryBed t;
  t.items.pItems->AddItem(1, L"Abc");
  t.items.pItems->AddLabel(L"Abacus");
  t.items.pItems->AddItem(2, L"Xyz");
  t.items.pItems->AddItem(3, L"abd");
  // A search begins after nStart, wraps at the end and ignores case; without bExact the text need
  // only begin the caption. From 0, "ab" passes the label "Abacus" and "Xyz" and finds entry 3;
  // from 3 it wraps to 0. An empty or null text finds nothing, and a start past the end, such as
  // 99, searches from the beginning. Labels are not found even by their exact text.
  const struct {
    int nStart;
    const wchar_t* text;
    BOOL bExact;
    int nExpected;
  } cases[] = {
      {-1, L"ab", FALSE, 0},     {0, L"ab", FALSE, 3},     {3, L"ab", FALSE, 0},
      {-1, L"", FALSE, -1},      {-1, nullptr, FALSE, -1}, {-1, L"abcd", FALSE, -1},
      {-1, L"ABC", TRUE, 0},     {-1, L"ab", TRUE, -1},    {99, L"x", FALSE, 2},
      {-1, L"Abacus", TRUE, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(t.gallery->FindItem(c.nStart, c.text, c.bExact), c.nExpected)
        << c.nStart << " " << (c.text ? c.text : L"(null)");
  EXPECT_EQ(t.gallery->GetItemCaption(2), CString(L"Xyz"));
  // An index past the end gives an empty caption rather than failing.
  EXPECT_EQ(t.gallery->GetItemCaption(9), CString());
  // Next and previous skip labels and wrap unless started from -1.
  const struct {
    // From 0 forward, label 1 is skipped and 2 is found; from -1 the direction picks the end to
    // start at, 0 or 3.
    int nIndex, nDirection, nExpected;
  } nexts[] = {{-1, 1, 0}, {-1, -1, 3}, {0, 1, 2}, {2, -1, 0}, {3, 1, 0}, {0, -1, 3}};
  for (const auto& n : nexts)
    EXPECT_EQ(t.gallery->FindNextItem(n.nIndex, n.nDirection), n.nExpected)
        << n.nIndex << n.nDirection;
}

// Keys to a focused gallery: the selected index after each, and whether
// the gallery took the key.
TEST(GalleryTest, KeysMoveTheSelection) {
  CWindowlessGalleryBed t;
  t.gallery->ShowScrollBar(FALSE);
  // The label takes index 0, so Home must pass over it and answer 1.
  t.items.pItems->AddLabel(L"Label");
  t.items.AddNumbered(5);  // entries 1..5: rows (1 2 3) (4 5)
  // Keys are taken only while the control is selected in its bar; the last check clears this flag
  // and the same Home key is refused.
  t.gallery->m_bSelected = TRUE;
  // Each key starts from the selection the one before left. Down from 2 goes to 5, the item below
  // it in the second column. Left from 4, the first of its row, wraps inside the row to 5. Tab on
  // the last item is not taken and leaves the selection alone, while Tab on item 1 moves to 2.
  const struct {
    UINT nKey;
    int nExpected;
    BOOL bTaken;
  } keys[] = {
      {VK_HOME, 1, TRUE},
      {VK_RIGHT, 2, TRUE},
      {VK_DOWN, 5, TRUE},
      {VK_LEFT, 4, TRUE},
      {VK_LEFT, 5, TRUE},
      {VK_UP, 2, TRUE},
      {VK_END, 5, TRUE},
      {VK_TAB, 5, FALSE},
      // Up from the top row wraps to the last item: the gallery is alone.
      {VK_HOME, 1, TRUE},
      {VK_TAB, 2, TRUE},
      {VK_UP, 5, TRUE},
      {'A', 5, FALSE},
  };
  for (const auto& k : keys) {
    EXPECT_EQ(t.gallery->OnHookKeyDown(k.nKey, 0) != 0, k.bTaken) << k.nKey;
    EXPECT_EQ(t.gallery->GetSelectedItem(), k.nExpected) << k.nKey;
  }
  t.gallery->m_bSelected = FALSE;
  EXPECT_FALSE(t.gallery->OnHookKeyDown(VK_HOME, 0));
}

// When the bar holds another control, Down on the last row is refused and the selection stays, so
// the key is left for the bar. Alone, the gallery takes the key and goes back to the top item of
// the column.
TEST(GalleryTest, DownOnTheLastRowWrapsOnlyWhenAlone) {
  for (BOOL bAlone : {TRUE, FALSE}) {
    CWindowlessGalleryBed t;
    t.gallery->ShowScrollBar(FALSE);
    t.items.AddNumbered(4);  // (0 1 2) (3)
    // A plain button is enough to make the gallery one of two controls.
    if (!bAlone) t.bar.GetControls()->Add(xtpControlButton, 801);
    t.gallery->m_bSelected = TRUE;
    t.gallery->SetSelectedItem(3);
    EXPECT_EQ(t.gallery->OnHookKeyDown(VK_DOWN, 0) != 0, bAlone);
    EXPECT_EQ(t.gallery->GetSelectedItem(), bAlone ? 0 : 3);
  }
}

// Loads answer from a table and give the default for a missing key.
class CTableExchange : public CXTPPropExchange {
 public:
  CTableExchange(BOOL bLoading, int nSchema) {
    m_bLoading = bLoading;
    m_nSchema = nSchema;
  }
  // Integers and BOOLs share one path because a Windows BOOL is an int. Properties of other types
  // are reported as exchanged but their values are left untouched.
  BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vt, void* pvProp, const void* pvDefault) override {
    const std::wstring key = pszPropName;
    // The name is noted before the type is looked at, so a property whose value is not kept still
    // counts as exchanged.
    names.push_back(key);
    if (vt != VT_I4 && vt != VT_BOOL) return TRUE;
    int* pValue = static_cast<int*>(pvProp);
    if (!m_bLoading) {
      values[key] = *pValue;
      return TRUE;
    }
    // A missing key takes the default; when no default was passed either, the property keeps the
    // value it had.
    auto it = values.find(key);
    if (it != values.end())
      *pValue = it->second;
    else if (pvDefault)
      *pValue = *static_cast<const int*>(pvDefault);
    return TRUE;
  }
  CXTPPropExchange* GetSection(LPCTSTR) override {
    // A section is a new exchange with empty tables of its own: a load from it finds only
    // defaults, and what is stored in it does not show in the parent's tables.
    return new CTableExchange(m_bLoading, m_nSchema);
  }
  std::map<std::wstring, int> values;
  std::vector<std::wstring> names;
};

TEST(GalleryTest, ExchangeDefaultsAndTheResizableSchema) {
  // "Resizable" is read from schema 24 on. The gallery starts with 5 and the table holds 2, so 23
  // keeps 5 while 24 and 39 give 2.
  const struct {
    int nSchema;
    int nResizable;
  } cases[] = {{23, 5}, {24, 2}, {39, 2}};
  for (const auto& c : cases) {
    CXTPControlGallery gallery;
    gallery.SetResizable(5);
    CTableExchange load(TRUE, c.nSchema);
    // "ShowBorders" and "ShowScrollBar" are left out on purpose. A new gallery has its borders
    // off, so finding them on after the load shows that the exchange's default was applied.
    load.values = {{L"ShowLabels", FALSE}, {L"Resizable", 2}};
    gallery.DoPropExchange(&load);
    EXPECT_FALSE(gallery.m_bShowLabels) << c.nSchema;
    EXPECT_TRUE(gallery.m_bShowBorders) << c.nSchema;  // missing: TRUE
    EXPECT_TRUE(gallery.m_bShowScrollBar) << c.nSchema;
    EXPECT_EQ(gallery.m_nResizable, c.nResizable) << c.nSchema;
  }
  CXTPControlGallery gallery;
  gallery.SetResizable(3);
  CTableExchange store(FALSE, 39);
  gallery.DoPropExchange(&store);
  // Indexing a map gives 0 for a key that was never written, so this line alone does not show that
  // the borders were stored; the loop over the names below does.
  EXPECT_EQ(store.values[L"ShowBorders"], FALSE);
  EXPECT_EQ(store.values[L"Resizable"], 3);
  for (const wchar_t* key :
       {L"ShowLabels", L"ShowBorders", L"ShowScrollBar", L"GalleryMargin", L"Resizable"})
    EXPECT_NE(std::find(store.names.begin(), store.names.end(), key), store.names.end()) << key;
}

TEST(GalleryTest, CopyTakesTheShapeButNotTheState) {
  CWindowlessGalleryBed t;
  t.items.AddNumbered(3);
  // Each property is moved away from its constructed value, so a match in the copy can only come
  // from copying.
  t.gallery->ShowLabels(FALSE);
  t.gallery->ShowBorders(TRUE);
  t.gallery->ShowScrollBar(FALSE);
  t.gallery->SetMargin(CRect(1, 2, 3, 4));
  t.gallery->SetResizable(3);
  t.gallery->SetCheckedItem(2);
  t.gallery->SetSelectedItem(1);
  CXTPControl* pClone = t.gallery->Clone(FALSE);
  auto* pCopy = dynamic_cast<CXTPControlGallery*>(pClone);
  ASSERT_NE(pCopy, nullptr);
  EXPECT_FALSE(pCopy->m_bShowLabels);
  EXPECT_TRUE(pCopy->m_bShowBorders);
  EXPECT_FALSE(pCopy->m_bShowScrollBar);
  EXPECT_EQ(pCopy->m_rcMargin, CRect(1, 2, 3, 4));
  EXPECT_EQ(pCopy->m_nResizable, 3);
  // The source has a checked id and a selected index set above; the copy starts with neither.
  EXPECT_EQ(pCopy->GetCheckedItem(), -1);
  EXPECT_EQ(pCopy->GetSelectedItem(), -1);
  EXPECT_EQ(pCopy->GetItems(), t.items.pItems);  // the same action
  // Clone hands over a reference, which the test gives back here, before the bed and its items go.
  pClone->InternalRelease();
}

TEST(GalleryTest, ResizingMinimumsAndPermission) {
  CWindowlessGalleryBed t(CSize(40, 20));
  t.gallery->ShowScrollBar(FALSE);
  EXPECT_EQ(t.gallery->IsResizable(), 0);
  t.gallery->SetResizable(1);
  EXPECT_EQ(t.gallery->IsResizable(), 1);
  // Without borders the minimum width is one item, 40. The height is not simply one item: rows of
  // 20 still give 32.
  EXPECT_EQ(t.gallery->GetMinResizeWidth(), 40);
  EXPECT_EQ(t.gallery->GetMinResizeHeight(), 32);
  t.gallery->ShowBorders(TRUE);
  t.items.pItems->SetItemSize(CSize(8, 40));
  // An item of 8 and two border pixels would make 10, but the answer is 18, so very narrow items
  // do not set the minimum alone. The height is 40 + 2 = 42.
  EXPECT_EQ(t.gallery->GetMinResizeWidth(), 18);
  EXPECT_EQ(t.gallery->GetMinResizeHeight(), 42);
  t.gallery->SetWidth(10);
  // SetWidth accepts 10, and the measured size raises it to the minimum of 18; the height keeps
  // its 60.
  EXPECT_EQ(t.gallery->GetSize(nullptr), CSize(18, 60));
  CXTPControlGallery alone;
  alone.SetResizable(1);
  // Resizing needs a parent bar: without one the permission is refused and the minimum is 0.
  EXPECT_EQ(alone.IsResizable(), 0);
  EXPECT_EQ(alone.GetMinResizeWidth(), 0);
}

TEST(GalleryTest, ShownAsAButtonUnderTheLargeButtonStyle) {
  CWindowlessGalleryBed t;
  t.items.AddNumbered(3);
  // The gallery is made resizable and selected first, so the refusals below come from being shown
  // as a button and not from these settings.
  t.gallery->SetResizable(1);
  t.gallery->m_bSelected = TRUE;
  EXPECT_FALSE(t.gallery->IsDrawnAsButton());
  // As a button the gallery shows no items, so focus, keys, item hits and resizing are all turned
  // off together.
  t.gallery->SetGroupStyle(xtpButtonIconAndCaptionBelow);
  EXPECT_TRUE(t.gallery->IsDrawnAsButton());
  EXPECT_FALSE(t.gallery->IsFocused());
  EXPECT_FALSE(t.gallery->OnHookKeyDown(VK_HOME, 0));
  EXPECT_EQ(t.gallery->GetSelectedItem(), -1);
  EXPECT_EQ(t.gallery->ItemFromPoint(CPoint(5, 5)), -1);
  EXPECT_EQ(t.gallery->IsResizable(), 0);
  // Measured as the paint manager measures a popup control.
  EXPECT_EQ(t.gallery->GetSize(nullptr), t.pPaint->m_szDefaultControl);
  // With the group style cleared, the control's own style decides, and an icon style also makes a
  // button. The custom style then set overrides it and brings the gallery back.
  t.gallery->SetGroupStyle(0);
  t.gallery->SetStyle(xtpButtonIcon);
  EXPECT_TRUE(t.gallery->IsDrawnAsButton());
  t.gallery->SetCustomStyle(xtpButtonCaption);
  EXPECT_FALSE(t.gallery->IsDrawnAsButton());
}

TEST(GalleryTest, AccessibilityNamesRolesAndStates) {
  CWindowlessGalleryBed t;
  t.items.pItems->AddItem(5, L"&Red");
  CXTPControlGalleryItem* pBlue = t.items.pItems->AddItem(6, L"");
  pBlue->m_strToolTip = L"Blue tip";
  t.gallery->SetCheckedItem(6);
  long nCount = 0;
  EXPECT_EQ(t.gallery->GetAccessibleChildCount(&nCount), S_OK);
  EXPECT_EQ(nCount, 2);
  EXPECT_EQ(t.gallery->GetAccessibleChildCount(nullptr), E_INVALIDARG);
  // Child 0 is the gallery itself and child n is item n - 1, so with two items the valid ids are 0
  // to 2.
  VARIANT child;
  child.vt = VT_I4;
  const struct {
    long nChild;
    // 0x21 and 0x22 are the system roles for a list and a list item.
    long nRole;
  } roles[] = {{0, 0x21}, {1, 0x22}, {2, 0x22}};
  for (const auto& r : roles) {
    child.lVal = r.nChild;
    VARIANT role;
    EXPECT_EQ(t.gallery->GetAccessibleRole(child, &role), S_OK);
    EXPECT_EQ(role.vt, VT_I4);
    EXPECT_EQ(role.lVal, r.nRole) << r.nChild;
  }
  const struct {
    long nChild;
    // The ampersand of a mnemonic is removed from the name, and an item with an empty caption is
    // named by its tip.
    const wchar_t* name;
  } names[] = {{1, L"Red"}, {2, L"Blue tip"}};
  for (const auto& n : names) {
    child.lVal = n.nChild;
    BSTR name = nullptr;
    EXPECT_EQ(t.gallery->GetAccessibleName(child, &name), S_OK);
    EXPECT_STREQ(name, n.name);
    ::SysFreeString(name);
  }
  // Child 3 is one past the last item; the name, the state and the default action must each reject
  // it.
  child.lVal = 3;
  BSTR missing = nullptr;
  EXPECT_EQ(t.gallery->GetAccessibleName(child, &missing), E_INVALIDARG);
  VARIANT state;
  EXPECT_EQ(t.gallery->GetAccessibleState(child, &state), E_INVALIDARG);
  EXPECT_EQ(t.gallery->AccessibleDoDefaultAction(child), E_INVALIDARG);
  child.lVal = 1;
  // The flag 2 is SELFLAG_TAKESELECTION. It makes the item the gallery's selected one, so child 1
  // becomes index 0.
  EXPECT_EQ(t.gallery->AccessibleSelect(2, child), S_OK);
  EXPECT_EQ(t.gallery->GetSelectedItem(), 0);
  EXPECT_EQ(t.gallery->GetAccessibleState(child, &state), S_OK);
  // 0x300000 is selectable and focusable together, and both items have it. The gallery's selected
  // item adds 4, focused; the checked item adds 2, selected.
  EXPECT_EQ(state.lVal, 0x300000 | 4);
  child.lVal = 2;
  EXPECT_EQ(t.gallery->GetAccessibleState(child, &state), S_OK);
  EXPECT_EQ(state.lVal, 0x300000 | 2);
  BSTR action = nullptr;
  EXPECT_EQ(t.gallery->GetAccessibleDefaultAction(child, &action), S_OK);
  EXPECT_STREQ(action, L"Click");
  ::SysFreeString(action);
  // The pointer starts as something other than null so that the check shows it was cleared.
  // S_FALSE says that an item has no accessible object of its own.
  IDispatch* pChild = reinterpret_cast<IDispatch*>(1);
  EXPECT_EQ(t.gallery->GetAccessibleChild(child, &pChild), S_FALSE);
  EXPECT_EQ(pChild, nullptr);
  // All four start at 1, so the zeros must have been written by the call.
  long x = 1, y = 1, cx = 1, cy = 1;
  EXPECT_EQ(t.gallery->AccessibleLocation(&x, &y, &cx, &cy, child), S_OK);
  EXPECT_EQ(x + y + cx + cy, 0);  // the bar has no window
  VARIANT hit;
  EXPECT_EQ(t.gallery->AccessibleHitTest(0, 0, &hit), S_FALSE);
  EXPECT_EQ(hit.vt, VT_EMPTY);
}

TEST(GalleryTest, ComboGalleryPopupBarAnswersThroughItsGallery) {
  CXTPControlComboBoxGalleryPopupBar* pBar = new CXTPControlComboBoxGalleryPopupBar;
  // Without a gallery every answer is -1 or nothing.
  CString text = L"kept";
  pBar->GetText(0, text);
  EXPECT_EQ(text, CString(L"kept"));
  EXPECT_EQ(pBar->GetCurSel(), -1);
  EXPECT_EQ(pBar->FindString(-1, L"a"), -1);
  EXPECT_EQ(pBar->FindStringExact(-1, L"a"), -1);
  EXPECT_EQ(pBar->SetTopIndex(0), -1);
  EXPECT_EQ(pBar->GetItemCount(), 0);
  // With no gallery to select in, this call must simply do nothing.
  pBar->SetCurSel(0);

  // The items are local to the test and the bar is released on its last line, so the gallery goes
  // before the action it uses.
  CGalleryTestItems items(CSize(40, 20));
  items.pItems->AddItem(1, L"Apple");
  items.pItems->AddItem(2, L"Banana");
  items.AddNumbered(20);
  auto* pGallery = new CXTPControlGallery;
  CXTPTestPaintManager* pPaint = new CXTPTestPaintManager;
  pPaint->RefreshMetrics();
  pBar->m_pPaintManager = pPaint;
  pBar->GetControls()->AddControl(pGallery, CGalleryTestItems::kId);
  pGallery->SetAction(items.pAction);
  pGallery->ShowScrollBar(FALSE);
  // Items of 40 by 20 in 120 by 60 make rows of three and a view of three rows; the scroll
  // positions below depend on this.
  pGallery->SetRect(CRect(0, 0, 120, 60));
  EXPECT_EQ(pBar->GetItemCount(), 22);
  // FindString matches the beginning of a caption and FindStringExact the whole of it; both ignore
  // case.
  EXPECT_EQ(pBar->FindString(-1, L"ban"), 1);
  EXPECT_EQ(pBar->FindStringExact(-1, L"ban"), -1);
  EXPECT_EQ(pBar->FindStringExact(-1, L"banana"), 1);
  pBar->GetText(1, text);
  EXPECT_EQ(text, CString(L"Banana"));
  pBar->SetCurSel(1);
  EXPECT_EQ(pBar->GetCurSel(), 1);
  // The popup's layout keeps the selection.
  pGallery->OnBeforeLayout(0);
  EXPECT_EQ(pBar->GetCurSel(), 1);
  // Valid indexes run from 0 to 21 here; -1 and 22 are refused with -1, and success is 0, as for a
  // list box.
  EXPECT_EQ(pBar->SetTopIndex(-1), -1);
  EXPECT_EQ(pBar->SetTopIndex(22), -1);
  // Item 9 is the first of row 3, so the top is 3 * 20 = 60. Eight rows make 160, so the limit of
  // 100 does not cut it.
  EXPECT_EQ(pBar->SetTopIndex(9), 0);  // the fourth row: top 60
  EXPECT_EQ(pGallery->GetScrollPos(), 60);
  CRuntimeClass* pClass = CRuntimeClass::FromName("CXTPControlComboBoxGalleryPopupBar");
  ASSERT_NE(pClass, nullptr);
  EXPECT_EQ(pClass->m_wSchema, 0x80000027u);
  pBar->InternalRelease();
}

TEST(GalleryTest, ToolsAreTheItemsUnderThePoint) {
  CWindowlessGalleryBed t;
  t.gallery->ShowScrollBar(FALSE);
  t.items.pItems->AddItem(11, L"Red");
  t.items.pItems->AddItem(12, L"Green", 4);
  t.items.pItems->GetItem(1)->m_strToolTip = L"Green tip";
  // The tool id is the image index when the item has one, else the command id. The tip text is the
  // item's own tip, or its caption when there is none.
  const struct {
    CPoint pt;
    INT_PTR nHit;
    CRect rc;
  } cases[] = {
      {CPoint(5, 5), 11, CRect(0, 0, 40, 40)},   // the id without an image index
      {CPoint(45, 5), 4, CRect(40, 0, 80, 40)},  // the image index
      {CPoint(100, 5), 0, CRect(0, 0, 0, 0)},    // no item there
  };
  for (const auto& c : cases) {
    TOOLINFO ti = {};
    ti.cbSize = XTP_TOOLINFO_SIZE;
    EXPECT_EQ(t.gallery->OnToolHitTest(c.pt, &ti), c.nHit) << c.pt.x;
    if (c.nHit == 0) continue;
    EXPECT_EQ(CRect(ti.rect), c.rc);
    EXPECT_EQ(ti.uId, static_cast<UINT_PTR>(c.nHit));
    EXPECT_STREQ(ti.lpszText, c.nHit == 4 ? L"Green tip" : L"Red");
    // A hit hands over a text that the caller must free, so each successful test is paired with
    // this call.
    CXTPToolTipContext::FreeToolText(ti.lpszText);
  }
  // The bar asks the control first: the popup-tip flag lets it through.
  TOOLINFO ti = {};
  ti.cbSize = XTP_TOOLINFO_SIZE;
  // The same point asked through the bar must give the gallery's answer, the image index 4.
  EXPECT_EQ(t.bar.OnToolHitTest(CPoint(45, 5), &ti), 4);
  CXTPToolTipContext::FreeToolText(ti.lpszText);
}

TEST(GalleryTest, BorderlessGalleryInAPopupKeepsASeparatorGap) {
  // The gap needs all three conditions: a popup bar, no borders and a control after the gallery.
  // Each later row breaks just one of them.
  const struct {
    XTPBarType barType;
    BOOL bBorders;
    BOOL bFollowed;
    BOOL bSeparator;
  } cases[] = {
      {xtpBarTypePopup, FALSE, TRUE, TRUE},
      {xtpBarTypePopup, FALSE, FALSE, FALSE},
      {xtpBarTypePopup, TRUE, TRUE, FALSE},
      {xtpBarTypeNormal, FALSE, TRUE, FALSE},
  };
  for (const auto& c : cases) {
    CWindowlessGalleryBed t;
    t.bar.m_barType = c.barType;
    t.gallery->ShowScrollBar(FALSE);
    t.gallery->ShowBorders(c.bBorders);
    if (c.bFollowed) t.bar.GetControls()->Add(xtpControlButton, 801);
    EXPECT_EQ(t.gallery->HasBottomSeparator(), c.bSeparator)
        << c.barType << c.bBorders << c.bFollowed;
    // The separator takes 2 pixels at the bottom; otherwise only a frame counts, with 1.
    EXPECT_EQ(t.gallery->GetBorders().bottom, c.bSeparator ? 2 : (c.bBorders ? 1 : 0));
  }
}

TEST(GalleryTest, PaintManagerFillsFramesAndLabels) {
  CWindowlessGalleryBed t;
  t.gallery->ShowScrollBar(FALSE);
  t.gallery->ShowBorders(TRUE);
  t.items.pItems->AddLabel(L"");
  // Inside the frame the label covers rows 1 to 20, so its bottom line is drawn at y 20 and the
  // point at y 10 shows its fill.
  t.items.pItems->GetItem(0)->SetSize(CSize(0, 20));
  t.gallery->Reposition();
  // The bitmap is 10 pixels larger than the gallery each way, which leaves a strip where drawing
  // outside the rectangle would show.
  zel::testing::DibTarget dib(130, 70);
  dib.Fill(0xFF000000);
  t.gallery->Draw(CDC::FromHandle(dib.dc()));
  CXTPControlGalleryPaintManager* pGalleryPaint = t.pPaint->GetGalleryPaintManager();
  EXPECT_EQ(pGalleryPaint->m_clrBorder, t.pPaint->GetColor(XPCOLOR_3DSHADOW));
  EXPECT_EQ(dib.Pixel(0, 30), pGalleryPaint->m_clrBorder);                 // the frame
  EXPECT_EQ(dib.Pixel(60, 50), t.pPaint->GetColor(XPCOLOR_MENUBAR_FACE));  // the face
  EXPECT_EQ(dib.Pixel(60, 10), t.pPaint->GetColor(XPCOLOR_LABEL));         // the label row
  EXPECT_EQ(dib.Pixel(60, 20), pGalleryPaint->m_clrBorder);                // its bottom line
  EXPECT_EQ(dib.Pixel(125, 30), RGB(0, 0, 0));                             // nothing outside
  // Transparent: the face is left as it was.
  t.gallery->SetTransparent(TRUE);
  // The bitmap is blackened again, so a face pixel that is still black shows that the second
  // drawing skipped the fill.
  dib.Fill(0xFF000000);
  t.gallery->Draw(CDC::FromHandle(dib.dc()));
  EXPECT_EQ(dib.Pixel(60, 50), RGB(0, 0, 0));
}

// A combo box of a toolbar whose popup is a gallery of two items, Apple
// and Banana, with handlers for both ids.
struct CComboWithGallery {
  CComboWithGallery() : items(CSize(60, 20)), t(FALSE) {
    items.pItems->AddItem(1, L"Apple");
    items.pItems->AddItem(2, L"Banana");
    // As in the other beds, a command with a handler stays enabled through the command-state
    // update; the combo and its gallery each need one.
    t.bed->site.AddCommandHandler(CComboBoxTestBed::kId);
    t.bed->site.AddCommandHandler(CGalleryTestItems::kId);
    pPopup = new CXTPControlComboBoxGalleryPopupBar;
    pPopup->SetCommandBars(t.bed->pCommandBars);
    pGallery = new CXTPControlGallery;
    pPopup->GetControls()->AddControl(pGallery, CGalleryTestItems::kId);
    pGallery->SetAction(items.pAction);
    t.combo->SetCommandBar(pPopup);
    // The combo took its own reference, so the creator's is dropped and pPopup lives as long as
    // the combo holds it.
    pPopup->InternalRelease();
  }
  // The items are declared before the bed and so are destroyed after it, which keeps the action
  // alive while the gallery still points to it.
  CGalleryTestItems items;
  CComboBoxTestBed t;
  CXTPControlComboBoxGalleryPopupBar* pPopup = nullptr;  // held by the combo
  CXTPControlGallery* pGallery = nullptr;
};

// A combo box dropping a gallery down: opening selects the gallery and
// tells the site, Enter on the gallery executes the combo, closing tells
// the site again.
TEST(GalleryTest, ComboDropsItsGalleryPopupAndExecutesWithEnter) {
  CComboWithGallery g;
  CComboBoxTestBed& t = g.t;
  CXTPControlComboBoxGalleryPopupBar* pPopup = g.pPopup;
  CXTPControlGallery* pGallery = g.pGallery;
  ASSERT_TRUE(t.Bar()->SetOpenPopup(t.combo->GetIndex(), FALSE));
  PumpTestMessages(20);
  // The keyboard's selection of the first item previews it.
  EXPECT_EQ(t.Codes(), (std::vector<int>{XTP_GN_PREVIEWSTART, XTP_GN_SELCHANGE, CBN_DROPDOWN}));
  EXPECT_EQ(pPopup->GetSelected(), 0);  // the gallery, by the keyboard
  EXPECT_EQ(pGallery->GetSelectedItem(), 0);
  EXPECT_EQ(pPopup->GetItemCount(), 2);
  pPopup->SetCurSel(1);
  // The codes of opening and of the new selection are dropped, so what is found below was sent by
  // the keys.
  t.codes.clear();
  // Banana is the last item, and with it selected Tab is left untaken and the popup stays open for
  // the Enter that follows.
  EXPECT_EQ(pPopup->OnHookKeyDown(VK_TAB, 0), 0);
  EXPECT_EQ(pPopup->OnHookKeyDown(VK_RETURN, 0), 1);
  PumpTestMessages(20);
  const std::vector<int> codes = t.Codes(true);
  // Only the presence of the two notifications is checked, not their order or what else came with
  // them.
  EXPECT_NE(std::find(codes.begin(), codes.end(), CBN_CLOSEUP), codes.end());
  EXPECT_NE(std::find(codes.begin(), codes.end(), CBN_XTP_EXECUTE), codes.end());
  EXPECT_FALSE(pPopup->IsTrackingMode());
}

// A release over the dropped gallery executes the combo and closes the
// popup; a release elsewhere in the popup leaves both as they were.
TEST(GalleryTest, AReleaseOverTheDroppedGalleryExecutesTheCombo) {
  for (const bool bOverGallery : {false, true}) {
    SCOPED_TRACE(bOverGallery ? "over the gallery" : "beside it");
    CComboWithGallery g;
    CComboBoxTestBed& t = g.t;
    CXTPControlComboBoxGalleryPopupBar* pPopup = g.pPopup;
    CXTPControlGallery* pGallery = g.pGallery;
    ASSERT_TRUE(t.Bar()->SetOpenPopup(t.combo->GetIndex(), FALSE));
    PumpTestMessages(20);
    ASSERT_NE(pPopup->GetSafeHwnd(), nullptr);
    const CRect rcGallery = pGallery->GetRect();
    // The centre of an empty rectangle would not lie over any item, so the layout must have run
    // before the point is chosen.
    ASSERT_FALSE(rcGallery.IsRectEmpty());
    // The point beside is 50 pixels right of the gallery and above the client area; MAKELPARAM
    // keeps -5 as a signed 16-bit value.
    const CPoint pt = bOverGallery ? rcGallery.CenterPoint() : CPoint(rcGallery.right + 50, -5);
    t.codes.clear();
    ::SendMessageW(pPopup->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    PumpTestMessages(20);
    const std::vector<int> codes = t.Codes(true);
    const bool bExecuted = std::find(codes.begin(), codes.end(), CBN_XTP_EXECUTE) != codes.end();
    EXPECT_EQ(bExecuted, bOverGallery);
    // Closing goes together with executing: the popup is still tracking exactly when the release
    // missed the gallery.
    EXPECT_EQ(pPopup->IsTrackingMode() != 0, !bOverGallery);
    // The pass that missed leaves the popup open, so tracking is ended before its bed is
    // destroyed.
    t.Bar()->SetTrackingMode(FALSE, TRUE, FALSE);
  }
}

}  // namespace
