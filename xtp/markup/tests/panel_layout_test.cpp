// Panels and decorators through the builder: where each layout puts its
// children, the sizes it asks for, the single-child rules and hit testing.
#include <gtest/gtest.h>

#include "xtp/markup/XTPMarkupBorder.h"
#include "xtp/markup/XTPMarkupDockPanel.h"
#include "xtp/markup/XTPMarkupPage.h"
#include "xtp/markup/XTPMarkupPanel.h"
#include "xtp/markup/XTPMarkupUIElementCollection.h"
#include "xtp/markup/XTPMarkupUniformGrid.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/tests/MarkupPanelTesting.h"

namespace {

// A fixed-size child.
std::wstring Box(int cx, int cy, const std::wstring& extra = L"") {
  // The extra text goes in raw before the closing slash, so it must be complete attributes with
  // single-quoted values, as in Canvas.Right='10'. The result is one childless element, which
  // callers join into a panel's content.
  return L"<Border Width='" + std::to_wstring(cx) + L"' Height='" + std::to_wstring(cy) + L"' " + extra + L"/>";
}

// One row of the layout table: a document, the room it is laid out in, and the two results that
// are compared.
struct LayoutCase {
  const char* name;
  std::wstring document;
  int cx, cy;
  // The child rectangles as left,top,right,bottom, joined without a separator in document order. A
  // child that is not placed still counts, as (0,0,0,0).
  const char* slots;
  // What the root asks for, which differs from what it is given: the padded border is laid out in
  // 100 by 100 but asks for 24 by 26. A child wider than the room is cut to it, so the 150 wide
  // box in the vertical stack asks for 100.
  CSize desired;
};

class MarkupPanelLayout : public MarkupPanelTest {};

// Some rows rest on arithmetic. Canvas.Right 10 puts a 30 wide box at 100-10-30=60. The bordered
// child starts at 1+5=6 and 2+5=7 and ends at 100-3-5=92 and 100-4-5=91. In the dock row the edges
// are taken in document order, so Top starts at x 10, after Left, and the last child gets what is
// left in the middle.
TEST_F(MarkupPanelLayout, PanelsPlaceTheirChildren) {
  // The grid rows with odd results: three columns in a width of 5 make cells 5/3=1 wide, and a row
  // breaks when x reaches the right edge, not after three cells, so five boxes share the first row
  // and the sixth starts the next. A collapsed child gets the current cell without moving on, so
  // the next child has the same rectangle, and it is left out of the count: two visible children
  // in one row make two columns of 10.
  const LayoutCase cases[] = {
      {"canvas right", L"<Canvas>" + Box(30, 10, L"Canvas.Right='10'") + L"</Canvas>", 100, 100,
       "(60,0,90,10)", CSize(30, 10)},
      {"canvas left wins, bottom", L"<Canvas>" + Box(30, 10, L"Canvas.Left='5' Canvas.Right='10' Canvas.Bottom='20'") +
           Box(20, 40, L"Canvas.Top='7' Canvas.Bottom='1'") + L"</Canvas>",
       100, 100, "(5,70,35,80)(0,7,20,47)", CSize(30, 40)},
      {"plain panel lays out nothing", L"<Panel>" + Box(30, 10) + L"</Panel>", 100, 100, "(0,0,0,0)", CSize(0, 0)},
      {"vertical stack", L"<StackPanel>" + Box(30, 10) + Box(150, 20) + L"</StackPanel>", 100, 100,
       "(0,0,100,10)(0,10,100,30)", CSize(100, 30)},
      {"horizontal stack", L"<StackPanel Orientation='horizontal'>" + Box(30, 10) + Box(20, 120) + L"</StackPanel>",
       100, 100, "(0,0,30,100)(30,0,50,100)", CSize(50, 100)},
      {"wrap", L"<WrapPanel>" + Box(60, 10) + Box(40, 12) + Box(40, 8) + Box(40, 10) + L"</WrapPanel>", 100, 100,
       "(0,0,60,12)(60,0,100,12)(0,12,40,22)(40,12,80,22)", CSize(100, 22)},
      {"wrap, first item too wide", L"<WrapPanel ItemWidth='150'>" + Box(10, 10) + Box(10, 10) + L"</WrapPanel>",
       100, 100, "(0,0,150,10)(0,10,150,20)", CSize(100, 20)},
      {"vertical wrap with item sizes", L"<WrapPanel Orientation='Vertical' ItemWidth='25' ItemHeight='40'>" +
           Box(10, 10) + Box(10, 10) + Box(10, 10) + L"</WrapPanel>",
       100, 100, "(0,0,25,40)(0,40,25,80)(25,0,50,40)", CSize(50, 80)},
      {"dock fills with the last", L"<DockPanel>" + Box(10, 10, L"DockPanel.Dock='Left'") +
           Box(10, 10, L"DockPanel.Dock='Top'") + Box(10, 10, L"DockPanel.Dock='Right'") +
           Box(10, 10, L"DockPanel.Dock='Bottom'") + Box(10, 10) + L"</DockPanel>",
       100, 50, "(0,0,10,50)(10,0,100,10)(90,10,100,50)(10,40,90,50)(10,10,90,40)", CSize(30, 30)},
      {"dock without last child fill", L"<DockPanel LastChildFill='False'>" + Box(10, 10) +
           Box(20, 10, L"DockPanel.Dock='Right'") + L"</DockPanel>",
       100, 50, "(0,0,10,50)(80,0,100,50)", CSize(30, 10)},
      {"uniform grid square", L"<UniformGrid>" + Box(10, 10) + Box(10, 10) + Box(10, 10) + Box(10, 10) +
           Box(12, 10) + L"</UniformGrid>",
       90, 60, "(0,0,30,20)(30,0,60,20)(60,0,90,20)(0,20,30,40)(30,20,60,40)", CSize(36, 30)},
      {"uniform grid first column", L"<UniformGrid Columns='2' FirstColumn='1'>" + Box(10, 10) + Box(10, 10) +
           Box(10, 10) + L"</UniformGrid>",
       40, 40, "(20,0,40,20)(0,20,20,40)(20,20,40,40)", CSize(20, 20)},
      {"uniform grid first column out of range", L"<UniformGrid Columns='2' FirstColumn='2'>" + Box(10, 10) +
           Box(10, 10) + L"</UniformGrid>",
       40, 40, "(0,0,20,40)(20,0,40,40)", CSize(20, 10)},
      {"uniform grid wraps on the right edge", L"<UniformGrid Columns='3' Rows='1'>" + Box(1, 1) + Box(1, 1) +
           Box(1, 1) + Box(1, 1) + Box(1, 1) + Box(1, 1) + L"</UniformGrid>",
       5, 10, "(0,0,1,10)(1,0,2,10)(2,0,3,10)(3,0,4,10)(4,0,5,10)(0,10,1,20)", CSize(3, 1)},
      {"uniform grid collapsed keeps the cell", L"<UniformGrid Rows='1'>" + Box(1, 1, L"Visibility='Collapsed'") +
           Box(1, 1) + Box(1, 1) + L"</UniformGrid>",
       20, 10, "(0,0,10,10)(0,0,10,10)(10,0,20,10)", CSize(2, 1)},
      {"uniform grid negative counts are automatic", L"<UniformGrid Columns='-3' Rows='-1'>" + Box(1, 1) +
           Box(1, 1) + L"</UniformGrid>",
       20, 20, "(0,0,10,10)(10,0,20,10)", CSize(2, 2)},
      {"border and padding", L"<Border BorderThickness='1,2,3,4' Padding='5'>" + Box(10, 10) + L"</Border>",
       100, 100, "(6,7,92,91)", CSize(24, 26)},
      {"page", L"<Page>" + Box(10, 20) + L"</Page>", 100, 100, "(0,0,100,100)", CSize(10, 20)},
  };
  for (const LayoutCase& c : cases) {
    CXTPMarkupUIElement* pRoot = BuildAndLayOut(c.document, c.cx, c.cy);
    // A null root has no slots or size to read; the rows after it still run.
    if (!pRoot) continue;
    // The rows share these two checks, so the case name in the message is what tells which row
    // failed.
    EXPECT_EQ(SlotsText(ChildSlots(pRoot)), c.slots) << c.name;
    EXPECT_EQ(pRoot->GetDesiredSize(), c.desired) << c.name;
    // The reference from the build belongs to this loop and is given back once per row, after the
    // last read of the tree.
    pRoot->Release();
  }
}

// Arranged into less than it asked, the panel keeps its desired breadth;
// each child gets all of it.
TEST_F(MarkupPanelLayout, StackPanelChildrenShareTheWidestBreadth) {
  // The two orientations swap the axes: the boxes advance along one and share the breadth along
  // the other.
  for (BOOL bHorizontal : {FALSE, TRUE}) {
    CXTPMarkupUIElement* pRoot =
        Build(std::wstring(L"<StackPanel Orientation='") + (bHorizontal ? L"Horizontal" : L"Vertical") + L"'>" +
              Box(30, 30) + Box(150, 150) + L"</StackPanel>");
    ASSERT_NE(pRoot, nullptr);
    CXTPMarkupDrawingContext dc(m_pContext);
    // Measure and Arrange are called by hand because they need different sizes. In 200 by 200 the
    // widest child fits and sets the breadth to 150; a measure in 100 would already have cut it.
    pRoot->Measure(&dc, CSize(200, 200));
    // The final 100 is less than the 150 asked for, yet the slots below are 150 across, and the
    // second runs from 30 to 180, past the arranged edge.
    pRoot->Arrange(CRect(0, 0, 100, 100));
    EXPECT_EQ(SlotsText(ChildSlots(pRoot)),
              bHorizontal ? "(0,0,30,150)(30,0,180,150)" : "(0,0,150,30)(0,30,150,180)");
    pRoot->Release();
  }
}

// With neither count given, the grid is the smallest square that holds the children: 5 need 3 by
// 3, 4 need 2 by 2, and none still make 1 by 1. With one count given the other is rounded up: 5
// children in 2 rows need 3 columns. Cells skipped by FirstColumn count as used, so 3 children
// after 1 skipped cell need 4/2=2 rows.
TEST_F(MarkupPanelLayout, UniformGridComputesItsCounts) {
  struct Case {
    const wchar_t* attributes;
    int children;
    // Expected results. The first column falls back to 0 when the attribute is not below the
    // column count, as with 5 in a grid of 2.
    int columns, rows, first;
  } const cases[] = {
      {L"", 5, 3, 3, 0},          {L"", 0, 1, 1, 0},           {L"", 4, 2, 2, 0},
      {L"Rows='2'", 5, 3, 2, 0},  {L"Columns='2' FirstColumn='1'", 3, 2, 2, 1},
      {L"Columns='4' Rows='7'", 1, 4, 7, 0},                   {L"Columns='2' FirstColumn='5'", 3, 2, 2, 0},
  };
  for (const Case& c : cases) {
    std::wstring document = std::wstring(L"<UniformGrid ") + c.attributes + L">";
    for (int i = 0; i < c.children; ++i) document += Box(1, 1);
    document += L"</UniformGrid>";
    CXTPMarkupUniformGrid* pGrid = MarkupDynamicCast<CXTPMarkupUniformGrid>(BuildAndLayOut(document, 100, 100));
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(pGrid->GetComputedColumns(), c.columns) << c.attributes << " " << c.children;
    EXPECT_EQ(pGrid->GetComputedRows(), c.rows) << c.attributes << " " << c.children;
    EXPECT_EQ(pGrid->GetComputedFirstColumn(), c.first) << c.attributes << " " << c.children;
    // The cast pointer stands for the root that was built, so this one release gives the whole
    // tree back.
    pGrid->Release();
  }
}

// Two widths of 2000000000 add up to 4000000000, more than a 32-bit int holds, and a plain sum
// would turn negative. The same happens when left and right thickness or padding are added, so
// each document drives a different element's sum over the limit.
TEST_F(MarkupPanelLayout, HugeSizesStopAtTheLargestInsteadOfWrappingAround) {
  const wchar_t* const documents[] = {
      L"<StackPanel Orientation='Horizontal'><Border Width='2000000000'/><Border Width='2000000000'/></StackPanel>",
      L"<DockPanel LastChildFill='False'><Border Width='2000000000'/><Border Width='2000000000'/></DockPanel>",
      L"<Border BorderThickness='2000000000' Padding='2000000000'/>",
      L"<Button Padding='2000000000'/>",
      L"<CheckBox Padding='2000000000'><Border/></CheckBox>",
  };
  for (const wchar_t* document : documents) {
    CXTPMarkupUIElement* pRoot = Build(document);
    ASSERT_NE(pRoot, nullptr);
    CXTPMarkupDrawingContext dc(m_pContext);
    // Unlimited room keeps the available size from cutting the result first; the limit seen here
    // comes from the additions themselves.
    pRoot->Measure(&dc, CSize(LayoutInfinity, LayoutInfinity));
    // The message narrows the document one character at a time, which suits these plain ASCII
    // texts.
    EXPECT_EQ(pRoot->GetDesiredSize().cx, LayoutInfinity) << std::string(document, document + lstrlenW(document));
    // Arranging follows the huge measure because offsets are added up here as well: the second
    // child starts where the first one ends.
    pRoot->Arrange(CRect(0, 0, 100, 100));
    // A sum that wrapped would put the right edge left of the left one. A root without children
    // passes here with nothing to compare.
    for (const CRect& rc : ChildSlots(pRoot)) EXPECT_GE(rc.right, rc.left);
    pRoot->Release();
  }
}

// A dock value that names no edge gives the child the whole remaining rectangle but takes nothing
// from it. The middle box gets (10,0,100,50) and the third starts at x 10 again. Its width is not
// counted either: 10+30=40 is asked for, without the 20.
TEST_F(MarkupPanelLayout, AnUnknownDockTakesTheRestWithoutUsingIt) {
  CXTPMarkupUIElement* pRoot = Build(L"<DockPanel LastChildFill='False'>" + Box(10, 10) + Box(20, 10) + Box(30, 10) +
                                     L"</DockPanel>");
  ASSERT_NE(pRoot, nullptr);
  CXTPMarkupVisual* pOdd = pRoot->GetVisualChild(1);
  // Set after the build and before the first layout, so the pass below already sees the odd value.
  pOdd->SetValue(CXTPMarkupDockPanel::m_pDockProperty, CXTPMarkupEnum::CreateValue(7));
  LayOut(pRoot, 100, 50);
  EXPECT_EQ(SlotsText(ChildSlots(pRoot)), "(0,0,10,50)(10,0,100,50)(10,0,40,50)");
  EXPECT_EQ(pRoot->GetDesiredSize(), CSize(40, 10));
  pRoot->Release();
}

TEST_F(MarkupPanelLayout, DockChangeRemeasuresTheDockPanelOnly) {
  CXTPMarkupUIElement* pRoot = Build(L"<DockPanel><StackPanel>" + Box(10, 10) + L"</StackPanel>" + Box(10, 10) +
                                     L"</DockPanel>");
  ASSERT_NE(pRoot, nullptr);
  // This first pass leaves the tree measured with the stack at its default left dock; without it
  // the change below would not have to cause a new measure.
  LayOut(pRoot, 100, 50);
  CXTPMarkupUIElement* pStack = MarkupDynamicCast<CXTPMarkupUIElement>(pRoot->GetVisualChild(0));
  CXTPMarkupVisual* pInner = pStack->GetVisualChild(0);
  // The dock value is stored on the child but read by the parent, so the change has to reach the
  // dock panel. Value 1 is the top edge: the stack goes from 10 wide and full height to full width
  // and 10 high.
  pStack->SetValue(CXTPMarkupDockPanel::m_pDockProperty, CXTPMarkupEnum::CreateValue(1));
  LayOut(pRoot, 100, 50);
  EXPECT_EQ(pStack->GetFinalRect(), CRect(0, 0, 100, 10));
  // A child of a stack panel is not docked: nothing to re-measure, no fault.
  pInner->SetValue(CXTPMarkupDockPanel::m_pDockProperty, CXTPMarkupEnum::CreateValue(2));
  pRoot->Release();
}

// Each document has to fail in the build with a null root and leave its message in m_strError. A
// stack panel's message names its element collection, not the panel, because the collection is
// what refuses the child.
TEST_F(MarkupPanelLayout, SingleChildElementsRefuseASecondOrForeignChild) {
  struct Case {
    std::wstring document;
    const wchar_t* error;
  } const cases[] = {
      {L"<Border>" + Box(1, 1) + Box(1, 1) + L"</Border>",
       L"'CXTPMarkupBorder' already has a child and cannot add 'CXTPMarkupBorder'. 'CXTPMarkupBorder' can accept "
       L"only one child."},
      {L"<Page><Canvas/><Canvas/></Page>",
       L"'CXTPMarkupPage' already has a child and cannot add 'CXTPMarkupCanvas'. 'CXTPMarkupPage' can accept only "
       L"one child."},
      {L"<Border><SolidColorBrush/></Border>",
       L"'CXTPMarkupSolidColorBrush' object cannot be added to 'CXTPMarkupBorder'. Object cannot be converted to "
       L"type 'CXTPMarkupUIElement'"},
      {L"<StackPanel><SolidColorBrush/></StackPanel>",
       L"'CXTPMarkupSolidColorBrush' object cannot be added to 'CXTPMarkupUIElementCollection'. Object cannot be "
       L"converted to type 'CXTPMarkupUIElement'"},
  };
  for (const Case& c : cases) {
    CXTPMarkupUIElement* pRoot = Build(c.document);
    EXPECT_EQ(pRoot, nullptr);
    // Searches for the message instead of comparing whole texts, so anything around it in
    // m_strError does not matter.
    EXPECT_NE(m_strError.find(c.error), std::wstring::npos)
        << std::string(m_strError.begin(), m_strError.end());
    if (pRoot) pRoot->Release();
  }
}

// The background radius is the border radius less half the left thickness, and not below 0. With a
// left border of 6 the radii 2,4,6,8 lose 3 and become 0,1,3,5; the other three thicknesses of 1
// play no part.
TEST_F(MarkupPanelLayout, TheBackgroundsCornersLieHalfTheLeftBorderInside) {
  struct Case {
    const wchar_t* attributes;
    // The expected return value, the same for both outlines. FALSE means square corners, and the
    // radii are still filled in, as zeros.
    BOOL bRound;
    double border[4];
    double background[4];
  } const cases[] = {
      {L"BorderThickness='1' CornerRadius='4'", TRUE, {4, 4, 4, 4}, {3.5, 3.5, 3.5, 3.5}},
      {L"BorderThickness='6,1,1,1' CornerRadius='2,4,6,8'", TRUE, {2, 4, 6, 8}, {0, 1, 3, 5}},
      {L"BorderThickness='1' CornerRadius='0,0,0,3'", TRUE, {0, 0, 0, 3}, {0, 0, 0, 2.5}},
      {L"BorderThickness='3'", FALSE, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    CXTPMarkupBorder* pBorder = MarkupDynamicCast<CXTPMarkupBorder>(Build(std::wstring(L"<Border ") + c.attributes + L"/>"));
    ASSERT_NE(pBorder, nullptr);
    double radii[8];
    for (int nBackground = 0; nBackground < 2; ++nBackground) {
      EXPECT_EQ(pBorder->GetCornerRadii(nBackground, radii), c.bRound);
      const double* pExpected = nBackground ? c.background : c.border;
      // Eight values come back, two per corner, so i / 2 picks the corner: 0 and 1 belong to the
      // first, 6 and 7 to the last.
      for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(radii[i], pExpected[i / 2]) << i << " " << nBackground;
    }
    pBorder->Release();
  }
}

TEST_F(MarkupPanelLayout, PanelsAndBordersAreHitOnlyWithABackground) {
  CXTPMarkupUIElement* pRoot = BuildAndLayOut(
      L"<Page><StackPanel><Border Height='10'/><Border Height='10' Background='Red'/>"
      L"<StackPanel Background='Blue' Height='10'/><Canvas Height='10'/></StackPanel></Page>",
      100, 100);
  ASSERT_NE(pRoot, nullptr);
  CXTPMarkupVisual* pStack = pRoot->GetVisualChild(0);
  // The four children are 10 high each, so y 5, 15, 25 and 35 fall into one after the other, and
  // 80 lies below them. Null at 5 shows that the point also misses the stack and the page behind
  // the border, since neither has a background.
  EXPECT_EQ(pRoot->InputHitTest(CPoint(5, 5)), nullptr);
  EXPECT_EQ(pRoot->InputHitTest(CPoint(5, 15)), pStack->GetVisualChild(1));
  EXPECT_EQ(pRoot->InputHitTest(CPoint(5, 25)), pStack->GetVisualChild(2));
  EXPECT_EQ(pRoot->InputHitTest(CPoint(5, 35)), nullptr);
  EXPECT_EQ(pRoot->InputHitTest(CPoint(5, 80)), nullptr);
  pRoot->Release();
}

TEST_F(MarkupPanelLayout, ChildrenHangBelowThePanelAndChangesRemeasureIt) {
  CXTPMarkupUIElement* pRoot = BuildAndLayOut(L"<StackPanel>" + Box(10, 10) + L"</StackPanel>", 100, 100);
  ASSERT_NE(pRoot, nullptr);
  CXTPMarkupPanel* pPanel = MarkupDynamicCast<CXTPMarkupPanel>(pRoot);
  ASSERT_NE(pPanel, nullptr);
  CXTPMarkupVisual* pChild = pPanel->GetVisualChild(0);
  // The two parents differ: the logical one is the collection that holds the child, the visual one
  // is the panel itself.
  EXPECT_EQ(pChild->GetLogicalParent(), pPanel->GetChildren());
  EXPECT_EQ(pChild->GetVisualParent(), pPanel);
  EXPECT_EQ(pRoot->GetDesiredSize(), CSize(10, 10));
  CXTPMarkupUIElement* pMore = Build(Box(20, 5));
  ASSERT_NE(pMore, nullptr);
  // The test does not release pMore itself; after this call it goes with the tree.
  pPanel->GetChildren()->Add(pMore);
  // The room is the same as before, so a new size can come only from the changed children: the
  // widest is 20 and the heights add up to 10+5=15.
  LayOut(pRoot, 100, 100);
  EXPECT_EQ(pRoot->GetDesiredSize(), CSize(20, 15));
  // Takes out the original box, leaving the added 20 by 5 one to set the size alone.
  pPanel->GetChildren()->Remove(0);
  LayOut(pRoot, 100, 100);
  EXPECT_EQ(pRoot->GetDesiredSize(), CSize(20, 5));
  pRoot->Release();
}

}  // namespace
