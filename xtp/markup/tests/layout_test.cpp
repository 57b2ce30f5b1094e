// Element layout without a window: margins and limits, size texts, measure
// caching, oversize children, visibility, hit testing, the propagation of a
// re-measure to the root, and rendering with clips.
#include <gtest/gtest.h>

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/tests/MarkupTestElements.h"
#include "zel/testing/DibTarget.h"

namespace {

typedef CXTPMarkupFrameworkElement FE;

// Sets a property the way a markup attribute does: the text goes through the builder's conversion,
// so units such as '2in' are understood. A fresh builder per call keeps the calls independent of
// each other.
void SetFromText(CXTPMarkupObject* pObject, CXTPMarkupDependencyProperty* pProperty, LPCWSTR text) {
  CXTPMarkupBuilder builder;
  pObject->SetPropertyFromMarkup(&builder, pProperty, CXTPMarkupString::CreateValue(text));
}

// Remembers what the elements asked of their context.
class CRecordingContext : public CXTPMarkupContext {
 public:
  // The overrides note the element and do nothing else. The lists hold plain pointers without a
  // reference, so they are to be read while the elements are alive.
  void OnInvalidateVisual(CXTPMarkupUIElement* pElement) override {
    m_arrVisual.push_back(pElement);
  }
  void OnInvalidateArrange(CXTPMarkupUIElement* pElement) override { m_arrArrange.push_back(pElement); }
  std::vector<CXTPMarkupUIElement*> m_arrVisual;
  std::vector<CXTPMarkupUIElement*> m_arrArrange;
};

TEST(MarkupLayout, MarginReducesTheAvailableSizeAndTheDesiredSizeIsClipped) {
  CTestElement* p = MakeElement(L"e");
  p->SetValue(FE::m_pMarginProperty, new CXTPMarkupThickness(5));
  p->m_szContent = CSize(10, 10);
  CXTPMarkupDrawingContext dc(nullptr);
  // A margin of 5 on each side takes 10 from both axes. The width becomes 20 - 10 = 10; the height
  // would be 8 - 10 = -2 and is held at 0.
  p->Measure(&dc, CSize(20, 8));
  EXPECT_EQ(p->m_szMeasureAvailable, CSize(10, 0));
  // Content plus margin asks for 20 x 20, but the desired size is cut to the 8 that are available
  // in height.
  EXPECT_EQ(p->GetDesiredSize(), CSize(20, 8));
  p->Arrange(CRect(0, 0, 20, 8));
  CRect rcClip;
  ASSERT_TRUE(p->GetLayoutClip(rcClip));
  // The clip is in the element's own coordinates: it starts at 0, not at the margin's 5, and has
  // the size left inside the margin.
  EXPECT_EQ(rcClip, CRect(0, 0, 10, 0));
  // Unbounded stays unbounded.
  p->Measure(&dc, CSize(LayoutInfinity, 0x40000000));
  // The second axis is given as 0x40000000, which also counts as unbounded and is passed on as
  // LayoutInfinity. No margin is subtracted from it, and the desired size is then the full 10 + 10
  // on both axes.
  EXPECT_EQ(p->m_szMeasureAvailable, CSize(LayoutInfinity, LayoutInfinity));
  EXPECT_EQ(p->GetDesiredSize(), CSize(20, 20));
  p->Release();
}

TEST(MarkupLayout, SizeTextsAndLimits) {
  // A null text leaves the property unset. The rows show the order of the rules: an inch is 96
  // pixels, so '2in' gives 192; a minimum of 45 wins over a width of 30; and the available size
  // cuts last, so '2in' in a space of 100 gives 100.
  struct Case {
    LPCWSTR width;
    LPCWSTR minWidth;
    LPCWSTR maxWidth;
    int available;
    int desired;
  } const cases[] = {
      {nullptr, nullptr, nullptr, 300, 50},  {L"Auto", nullptr, nullptr, 300, 50},
      {L"2in", nullptr, nullptr, 300, 192},  {L"30", nullptr, nullptr, 300, 30},
      {nullptr, L"80", nullptr, 300, 80},    {nullptr, nullptr, L"40", 300, 40},
      {L"30", L"45", nullptr, 300, 45},      {L"2in", nullptr, nullptr, 100, 100},
  };
  // Each row gets a new element, so no width or limit carries over from the row before.
  for (const Case& c : cases) {
    CTestElement* p = MakeElement(L"e");
    p->m_szContent = CSize(50, 5);
    if (c.width) SetFromText(p, FE::m_pWidthProperty, c.width);
    if (c.minWidth) SetFromText(p, FE::m_pMinWidthProperty, c.minWidth);
    if (c.maxWidth) SetFromText(p, FE::m_pMaxWidthProperty, c.maxWidth);
    CXTPMarkupDrawingContext dc(nullptr);
    p->Measure(&dc, CSize(c.available, 100));
    EXPECT_EQ(p->GetDesiredSize().cx, c.desired) << (c.width ? c.width : L"-");
    p->Release();
  }
}

TEST(MarkupLayout, MeasureIsCachedUntilTheSizeChangesOrIsInvalidated) {
  CTestElement* p = MakeElement(L"e");
  CXTPMarkupDrawingContext dc(nullptr);
  p->Measure(&dc, CSize(40, 40));
  p->Measure(&dc, CSize(40, 40));
  EXPECT_EQ(p->m_nMeasureCalls, 1);
  // A difference of one pixel on one axis is enough to make the kept result useless.
  p->Measure(&dc, CSize(41, 40));
  EXPECT_EQ(p->m_nMeasureCalls, 2);
  p->Arrange(CRect(0, 0, 41, 40));
  p->InvalidateMeasure();
  // Nobody calls Measure here: the invalidation itself measures again before it returns.
  EXPECT_EQ(p->m_nMeasureCalls, 3);
  // A measure-affecting property re-measures on its own.
  p->SetValue(FE::m_pMarginProperty, new CXTPMarkupThickness(1));
  EXPECT_EQ(p->m_nMeasureCalls, 4);
  // The repeated measure uses the last available size, 41 x 40. The new margin of 1 on each side
  // leaves 39 x 38.
  EXPECT_EQ(p->m_szMeasureAvailable, CSize(39, 38));
  p->Release();
}

TEST(MarkupLayout, OversizeChildStretchedIsLeftAlignedAndCentredIsClippedSymmetrically) {
  // The child is 140 wide in a slot of 100, so 40 are too many. Stretched, it starts at the slot's
  // left edge and loses 40 on the right. Centred, it starts 20 earlier, at 10 - 20 = -10, and
  // shows its own columns 20 to 120. Right-aligned, it starts at 10 - 40 = -30 and shows 40 to
  // 140.
  struct Case {
    int alignment;  // -1 unset
    int offsetX;
    CRect clip;
  } const cases[] = {
      {-1, 10, CRect(0, 0, 100, 50)},
      {FE::alignStretch, 10, CRect(0, 0, 100, 50)},
      {FE::alignCenter, -10, CRect(20, 0, 120, 50)},
      {FE::alignRight, -30, CRect(40, 0, 140, 50)},
  };
  for (const Case& c : cases) {
    CTestElement* pRoot = MakeElement(L"root");
    CTestElement* pChild = pRoot->Add(MakeElement(L"child"));
    pChild->m_szContent = CSize(140, 20);
    pChild->m_clrFill = RGB(255, 0, 0);
    // The first row leaves the alignment unset to show that the default behaves like stretch.
    if (c.alignment >= 0)
      pChild->SetValue(FE::m_pHorizontalAlignmentProperty, CXTPMarkupEnum::CreateValue(c.alignment));
    LayOut(pRoot, CRect(10, 5, 110, 55));
    // offsetX is counted from the picture's left edge, while the visual offset is relative to the
    // parent. The root starts at 10, hence the subtraction.
    EXPECT_EQ(pChild->GetVisualOffset(), CPoint(c.offsetX - 10, 0)) << c.alignment;
    // The height grows from the content's 20 to the slot's 50, but the width stays at 140: an
    // oversize child is clipped, not shrunk.
    EXPECT_EQ(pChild->GetRenderSize(), CSize(140, 50));
    CRect rcClip;
    ASSERT_TRUE(pChild->GetLayoutClip(rcClip));
    EXPECT_EQ(rcClip, c.clip) << c.alignment;

    zel::testing::DibTarget target(160, 60);
    target.Fill(0xFFFFFFFF);
    {
      CXTPMarkupDrawingContext dc(nullptr, target.dc());
      pRoot->Render(&dc);
    }
    // Whatever the alignment, the child paints its slot and nothing else.
    EXPECT_TRUE(target.IsUniform(CRect(10, 5, 110, 55), RGB(255, 0, 0))) << c.alignment;
    // The slot is uniformly red and the whole picture has just 100 * 50 red pixels, so none can
    // lie outside the slot.
    EXPECT_EQ(target.CountColor(CRect(0, 0, 160, 60), RGB(255, 0, 0)), 100 * 50) << c.alignment;
    pRoot->Release();
  }
}

TEST(MarkupLayout, HiddenKeepsItsSpaceCollapsedTakesNoneNeitherIsDrawnOrHit) {
  // The numbers are the raw enum values: 0 is visible, 1 hidden and 2 collapsed.
  struct Case {
    int visibility;
    CSize desired;
  } const cases[] = {{0, CSize(30, 20)}, {1, CSize(30, 20)}, {2, CSize(0, 0)}};
  for (const Case& c : cases) {
    CTestElement* pRoot = MakeElement(L"root");
    CTestElement* pChild = pRoot->Add(MakeElement(L"child"));
    pChild->m_szContent = CSize(30, 20);
    pChild->m_clrFill = RGB(0, 0, 255);
    pChild->SetValue(CXTPMarkupUIElement::m_pVisibilityProperty,
                     CXTPMarkupEnum::CreateValue(c.visibility));
    LayOut(pRoot, CRect(0, 0, 40, 40));
    // The root has no content size of its own here, so its desired size shows how much room the
    // child claims.
    EXPECT_EQ(pRoot->GetDesiredSize(), c.desired) << c.visibility;
    zel::testing::DibTarget target(40, 40);
    target.Fill(0xFFFFFFFF);
    {
      CXTPMarkupDrawingContext dc(nullptr, target.dc());
      pRoot->Render(&dc);
    }
    BOOL bVisible = c.visibility == 0;
    EXPECT_EQ(target.Pixel(5, 5), bVisible ? RGB(0, 0, 255) : RGB(255, 255, 255)) << c.visibility;
    // The point lies inside the child's area in the visible case. When the child is hidden or
    // collapsed the hit goes to the root behind it, not to nothing.
    EXPECT_EQ(pRoot->InputHitTest(CPoint(5, 5)), bVisible ? static_cast<CXTPMarkupInputElement*>(pChild)
                                                          : pRoot)
        << c.visibility;
    pRoot->Release();
  }
}

TEST(MarkupLayout, HitTestPrefersTheLaterOverlappingSibling) {
  CTestElement* pRoot = MakeElement(L"root");
  CTestElement* pFirst = pRoot->Add(MakeElement(L"first"));
  CTestElement* pSecond = pRoot->Add(MakeElement(L"second"));
  // The slots place the children by hand. They overlap between 40 and 60 on both axes, so (50, 50)
  // belongs to both and has to go to the one added later.
  pFirst->m_rcSlot = CRect(0, 0, 60, 60);
  pSecond->m_rcSlot = CRect(40, 40, 100, 100);
  LayOut(pRoot, CRect(0, 0, 100, 100));
  EXPECT_EQ(pRoot->InputHitTest(CPoint(50, 50)), pSecond);
  EXPECT_EQ(pRoot->InputHitTest(CPoint(10, 10)), pFirst);
  EXPECT_EQ(pRoot->InputHitTest(CPoint(90, 10)), pRoot);
  // (90, 10) was in no child but still inside the root; 150 is beyond the root's width of 100, so
  // nothing is hit.
  EXPECT_EQ(pRoot->InputHitTest(CPoint(150, 10)), nullptr);
  pRoot->Release();
}

TEST(MarkupLayout, VisibilityChangeRemeasuresUpToTheRootAndTellsTheHost) {
  // All three elements share this context. The test keeps its own reference until the end because
  // it reads the recorded lists after each change.
  CRecordingContext* pContext = new CRecordingContext();
  CTestElement* pRoot = MakeElement(L"root", pContext);
  CTestElement* pMiddle = pRoot->Add(MakeElement(L"middle", pContext));
  CTestElement* pLeaf = pMiddle->Add(MakeElement(L"leaf", pContext));
  pLeaf->m_szContent = CSize(30, 10);
  LayOut(pRoot, CRect(0, 0, 100, 100), pContext);
  EXPECT_EQ(pRoot->GetDesiredSize(), CSize(30, 10));
  // The count so far is remembered, so the check below does not depend on how often the first
  // layout measured.
  int nRootMeasures = pRoot->m_nMeasureCalls;

  // Collapsing the leaf changes the desired size of each element above it. The re-measure
  // therefore climbs to the root within this call and measures the root exactly once more.
  pLeaf->SetValue(CXTPMarkupUIElement::m_pVisibilityProperty, CXTPMarkupEnum::CreateValue(2));
  EXPECT_EQ(pRoot->m_nMeasureCalls, nRootMeasures + 1);
  EXPECT_EQ(pRoot->GetDesiredSize(), CSize(0, 0));
  // This list was not cleared after the first layout, so a size of 1 also shows that the layout
  // itself reported nothing.
  ASSERT_EQ(pContext->m_arrArrange.size(), 1u);
  EXPECT_EQ(pContext->m_arrArrange[0], pRoot);

  // A change that keeps the desired size repaints the element only.
  pContext->m_arrVisual.clear();
  // A minimum of 0 triggers a re-measure of the middle element but gives the same size. The climb
  // stops there: the arrange list stays at one entry, and the middle element is the one reported
  // for repainting.
  pMiddle->SetValue(FE::m_pMinWidthProperty, new CXTPMarkupInt(0));
  EXPECT_EQ(pContext->m_arrArrange.size(), 1u);
  ASSERT_EQ(pContext->m_arrVisual.size(), 1u);
  EXPECT_EQ(pContext->m_arrVisual[0], pMiddle);

  pRoot->Release();
  pContext->Release();
}

TEST(MarkupLayout, RenderMovesTheOriginAndSkipsWhatLiesOutsideTheClipBox) {
  CTestElement* pRoot = MakeElement(L"root");
  CTestElement* pInside = pRoot->Add(MakeElement(L"inside"));
  CTestElement* pOutside = pRoot->Add(MakeElement(L"outside"));
  // Slots are relative to the root, which is arranged at (5, 5). This one lands at 15 to 25 in the
  // picture, while the other starts at 205, far beyond the 40 x 40 target.
  pInside->m_rcSlot = CRect(10, 10, 20, 20);
  pInside->m_clrFill = RGB(0, 255, 0);
  pOutside->m_rcSlot = CRect(200, 200, 210, 210);
  pOutside->m_clrFill = RGB(0, 0, 255);
  LayOut(pRoot, CRect(5, 5, 300, 300));
  zel::testing::DibTarget target(40, 40);
  target.Fill(0xFFFFFFFF);
  {
    CXTPMarkupDrawingContext dc(nullptr, target.dc());
    pRoot->Render(&dc);
    // Origin and clip box are back where they were.
    EXPECT_EQ(dc.GetClipBox(), CRect(0, 0, 40, 40));
  }
  EXPECT_TRUE(target.IsUniform(CRect(15, 15, 25, 25), RGB(0, 255, 0)));
  // The 10 x 10 child gives 100 green pixels; a higher count would mean painting outside its slot.
  EXPECT_EQ(target.CountColor(CRect(0, 0, 40, 40), RGB(0, 255, 0)), 100);
  // A bound rectangle starts at the element's own origin wherever the element lies. The skipped
  // child has one as well, since it was arranged, and the root's is 300 - 5 = 295 on each side.
  EXPECT_EQ(pOutside->GetBoundRect(), CRect(0, 0, 10, 10));
  EXPECT_EQ(pRoot->GetBoundRect(), CRect(0, 0, 295, 295));
  pRoot->Release();
}

}  // namespace
