// The grid through the builder: grid lengths, definitions in use, cell
// indexes and spans, Auto sizes, star sharing, spreading spanning cells'
// needs and giving way when the final size is too small.
#include <gtest/gtest.h>

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupDefinitionBase.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupGrid.h"
#include "xtp/markup/XTPMarkupGridLength.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/XTPMarkupUIElementCollection.h"
#include "xtp/markup/tests/MarkupPanelTesting.h"
#include "xtp/markup/tests/MarkupTestElements.h"

namespace {

// The cell text is pasted in as further attributes: GridBox(20, 40, L"Grid.Column='3'") gives a
// Border of 20 x 40 in column 3. The caller supplies the quotes, and nothing is escaped.
std::wstring GridBox(int cx, int cy, const std::wstring& cell = L"") {
  return L"<Border Width='" + std::to_wstring(cx) + L"' Height='" + std::to_wstring(cy) + L"' " + cell + L"/>";
}

// Each entry is the attribute text of one definition and not just a width, so limits can be given
// too. An empty entry makes a definition without a width, which shares space as one star.
std::wstring Columns(std::initializer_list<const wchar_t*> widths) {
  std::wstring text = L"<Grid.ColumnDefinitions>";
  for (const wchar_t* width : widths) text += std::wstring(L"<ColumnDefinition ") + width + L"/>";
  return text + L"</Grid.ColumnDefinitions>";
}

std::wstring Rows(std::initializer_list<const wchar_t*> heights) {
  std::wstring text = L"<Grid.RowDefinitions>";
  for (const wchar_t* height : heights) text += std::wstring(L"<RowDefinition ") + height + L"/>";
  return text + L"</Grid.RowDefinitions>";
}

// Reads what the last arrange left in the definitions and writes one offset+size pair for each, in
// order. Sizes are cut to whole numbers, so 13.7 would show as 13.
std::string Offsets(const CXTPMarkupCollection* pDefinitions) {
  std::string text;
  for (int i = 0; i < pDefinitions->GetCount(); ++i) {
    const CXTPMarkupDefinitionBase* p = static_cast<const CXTPMarkupDefinitionBase*>(pDefinitions->GetItem(i));
    text += std::to_string(p->m_nFinalOffset) + "+" + std::to_string(static_cast<int>(p->m_dSizeCache)) + " ";
  }
  return text;
}

class MarkupGridLayout : public MarkupPanelTest {};

// Auto is read in any letter case and carries the value 1, as does a star without a number. A
// negative number is accepted as pixels. A star may stand only once and only at the end, so 2**
// and *2 are refused.
TEST(MarkupGridLength, TextForms) {
  struct Case {
    const wchar_t* text;
    BOOL ok;
    // Unit and value are compared only when ok is set, so the zeros in the refused rows mean
    // nothing.
    int unit;
    double value;
  } const cases[] = {
      {L"Auto", TRUE, CXTPMarkupGridLength::unitTypeAuto, 1.0},
      {L"aUTO", TRUE, CXTPMarkupGridLength::unitTypeAuto, 1.0},
      {L"*", TRUE, CXTPMarkupGridLength::unitTypeStar, 1.0},
      {L"2.5*", TRUE, CXTPMarkupGridLength::unitTypeStar, 2.5},
      {L"120", TRUE, CXTPMarkupGridLength::unitTypePixel, 120},
      {L"-3", TRUE, CXTPMarkupGridLength::unitTypePixel, -3},
      {L"", FALSE, 0, 0},
      {L"px", FALSE, 0, 0},
      {L"2**", FALSE, 0, 0},
      {L"*2", FALSE, 0, 0},
      {L"1.2.3", FALSE, 0, 0},
  };
  CXTPMarkupContext* pContext = new CXTPMarkupContext();
  for (const Case& c : cases) {
    CXTPMarkupGridLength prototype;
    CXTPMarkupString* pText = CXTPMarkupString::CreateValue(c.text);
    // ConvertFrom serves as a factory: the prototype is only the object it is called on, and the
    // answer is a new value that the caller releases, or null for text it cannot read.
    CXTPMarkupObject* pValue = prototype.ConvertFrom(nullptr, pText);
    pText->Release();
    CXTPMarkupGridLength* pLength = MarkupDynamicCast<CXTPMarkupGridLength>(pValue);
    EXPECT_EQ(pLength != nullptr, c.ok != FALSE) << std::string(c.text, c.text + lstrlenW(c.text));
    if (pLength && c.ok) {
      EXPECT_EQ(pLength->GetUnitType(), c.unit);
      EXPECT_DOUBLE_EQ(pLength->GetValue(), c.value);
    }
    if (pValue) pValue->Release();
  }
  pContext->Release();
}

struct GridCase {
  const char* name;
  std::wstring document;
  int cx, cy;
  // One (left,top,right,bottom) for each child, in the order of the document and not of the cells.
  const char* slots;
  CSize desired;
};

// Cell indexes are brought into range, not refused. With three columns, column 5 becomes the last
// and -4 the first, a span of 0 or -2 counts as 1, and a span of 9 ends at the last column.
// Without definitions there is a single cell, so both children get the whole area and the desired
// size is the larger of each dimension, 30 x 40.
TEST_F(MarkupGridLayout, CellsAndSizes) {
  // With Auto at 100, the 300 left of 400 are shared 1 to 2 as 100 and 200. Three stars on 100 end
  // at 33, 66 and 100, the last taking the remainder. Two Auto columns of 10 under a span of 50
  // get 15 more each, so 25. In the star maximum case plain sharing gives 25, 25 and 50; the
  // second column is held at 10, and the other 90 are shared again as 30 and 60.
  const GridCase cases[] = {
      {"no definitions", L"<Grid>" + GridBox(30, 10) + GridBox(20, 40, L"Grid.Column='3'") + L"</Grid>", 100, 100,
       "(0,0,100,100)(0,0,100,100)", CSize(30, 40)},
      {"auto, star and two stars", L"<Grid>" + Columns({L"Width='Auto'", L"Width='*'", L"Width='2*'"}) +
           GridBox(100, 10) + GridBox(10, 10, L"Grid.Column='1'") + GridBox(10, 10, L"Grid.Column='2'") + L"</Grid>",
       400, 10, "(0,0,100,10)(100,0,200,10)(200,0,400,10)", CSize(120, 10)},
      {"three stars share 100", L"<Grid>" + Columns({L"", L"", L""}) + GridBox(1, 1) +
           GridBox(1, 1, L"Grid.Column='1'") + GridBox(1, 1, L"Grid.Column='2'") + L"</Grid>",
       100, 10, "(0,0,33,10)(33,0,66,10)(66,0,100,10)", CSize(3, 1)},
      {"a span over two auto columns", L"<Grid>" + Columns({L"Width='Auto'", L"Width='Auto'", L"Width='*'"}) +
           GridBox(10, 10) + GridBox(10, 10, L"Grid.Column='1'") +
           GridBox(50, 10, L"Grid.ColumnSpan='2'") + L"</Grid>",
       200, 10, "(0,0,25,10)(25,0,50,10)(0,0,50,10)", CSize(50, 10)},
      {"indexes out of range", L"<Grid>" + Columns({L"Width='10'", L"Width='20'", L"Width='30'"}) +
           GridBox(1, 1, L"Grid.Column='5'") + GridBox(1, 1, L"Grid.Column='1' Grid.ColumnSpan='0'") +
           GridBox(1, 1, L"Grid.Column='-4' Grid.ColumnSpan='-2'") +
           GridBox(1, 1, L"Grid.Column='1' Grid.ColumnSpan='9'") + L"</Grid>",
       60, 10, "(30,0,60,10)(10,0,30,10)(0,0,10,10)(10,0,60,10)", CSize(60, 1)},
      {"pixel limits", L"<Grid>" + Columns({L"Width='10' MinWidth='15'", L"Width='50' MaxWidth='20'", L""}) +
           GridBox(1, 1) + GridBox(1, 1, L"Grid.Column='1'") + GridBox(1, 1, L"Grid.Column='2'") + L"</Grid>",
       100, 10, "(0,0,15,10)(15,0,35,10)(35,0,100,10)", CSize(36, 1)},
      {"star maximum", L"<Grid>" + Columns({L"", L"MaxWidth='10'", L"Width='2*' MaxWidth='70'"}) + GridBox(1, 1) +
           GridBox(1, 1, L"Grid.Column='1'") + GridBox(1, 1, L"Grid.Column='2'") + L"</Grid>",
       100, 10, "(0,0,30,10)(30,0,40,10)(40,0,100,10)", CSize(3, 1)},
      {"auto rows and star rows", L"<Grid>" + Columns({L"Width='Auto'", L""}) +
           Rows({L"Height='Auto'", L"Height='*'"}) + GridBox(20, 15) +
           GridBox(10, 10, L"Grid.Column='1'") + GridBox(5, 5, L"Grid.Row='1'") +
           GridBox(5, 5, L"Grid.Row='1' Grid.Column='1'") + L"</Grid>",
       100, 100, "(0,0,20,15)(20,0,100,15)(0,15,20,100)(20,15,100,100)", CSize(30, 20)},
      {"a row span over star rows", L"<Grid>" + Rows({L"", L"Height='3*'"}) +
           GridBox(10, 40, L"Grid.RowSpan='2'") + L"</Grid>",
       100, 100, "(0,0,100,100)", CSize(10, 40)},
  };
  for (const GridCase& c : cases) {
    CXTPMarkupUIElement* pRoot = BuildAndLayOut(c.document, c.cx, c.cy);
    if (!pRoot) continue;
    EXPECT_EQ(SlotsText(ChildSlots(pRoot)), c.slots) << c.name;
    // The desired size counts what star cells need, not the share they get: 100 + 10 + 10 = 120 in
    // the second case, though 400 is offered.
    EXPECT_EQ(pRoot->GetDesiredSize(), c.desired) << c.name;
    pRoot->Release();
  }
}

// Star cells are measured with their share while the size is bounded, and
// unbounded, as Auto cells, above 32000.
TEST_F(MarkupGridLayout, StarsBehaveAsAutoWhenTheSizeIsUnbounded) {
  CXTPMarkupGrid* pGrid = MarkupDynamicCast<CXTPMarkupGrid>(
      Build(L"<Grid>" + Columns({L"Width='40'", L"Width='2*'"}) + Rows({L"", L"Height='Auto'"}) + L"</Grid>"));
  ASSERT_NE(pGrid, nullptr);
  CTestElement* pCell = MakeElement(L"cell");
  // The test element asks for this size and records what it was offered, which shows how the grid
  // measures its cells.
  pCell->m_szContent = CSize(5, 5);
  pCell->SetValue(CXTPMarkupGrid::m_pColumnProperty, new CXTPMarkupInt(1));
  pGrid->GetChildren()->Add(pCell);
  struct Case {
    CSize available;
    CSize measured;
  } const cases[] = {
      {CSize(32000, 32000), CSize(31960, 32000)},
      {CSize(32001, 32000), CSize(LayoutInfinity, 32000)},
      {CSize(1000, 32001), CSize(960, LayoutInfinity)},
  };
  CXTPMarkupDrawingContext dc(m_pContext);
  for (const Case& c : cases) {
    // Invalidated each time, so that no case can rest on the measure of the one before.
    pGrid->InvalidateMeasure();
    pGrid->Measure(&dc, c.available);
    // The fixed column takes its 40 first: 32000 leaves 31960 and 1000 leaves 960. 32000 still
    // counts as bounded. One more makes that direction unbounded and leaves the other as it was.
    EXPECT_EQ(pCell->m_szMeasureAvailable, c.measured) << c.available.cx << "x" << c.available.cy;
    // 40 for the fixed column plus the 5 the cell needs, whatever size was offered.
    EXPECT_EQ(pGrid->GetDesiredSize(), CSize(45, 5));
  }
  pGrid->Release();
}

TEST_F(MarkupGridLayout, OnlyStarsGiveWayAndNotBelowTheirMinimum) {
  CXTPMarkupGrid* pGrid = MarkupDynamicCast<CXTPMarkupGrid>(
      Build(L"<Grid>" + Columns({L"Width='30'", L"", L"MinWidth='90'", L"Width='Auto'"}) +
            GridBox(5, 5, L"Grid.Column='3'") + L"</Grid>"));
  ASSERT_NE(pGrid, nullptr);
  CXTPMarkupDrawingContext dc(m_pContext);
  // Measuring comes first because the Auto column's 5 is found here, and the arrange calls below
  // use it. The desired width is 30 + 0 + 90 + 5 = 125: an empty star column adds only its
  // minimum.
  pGrid->Measure(&dc, CSize(400, 10));
  EXPECT_EQ(pGrid->GetDesiredSize(), CSize(125, 5));
  // Called directly to hand the grid less width than it asked for. The columns then end at 133 + 5
  // = 138, beyond the 100 given.
  pGrid->ArrangeOverride(CSize(100, 10));
  // The pixel and Auto columns keep their sizes; the content overflows.
  EXPECT_EQ(Offsets(pGrid->GetColumnDefinitions()), "0+30 30+13 43+90 133+5 ");
  pGrid->ArrangeOverride(CSize(200, 10));
  EXPECT_EQ(Offsets(pGrid->GetColumnDefinitions()), "0+30 30+79 109+90 199+5 ");
  pGrid->Release();
}

TEST_F(MarkupGridLayout, DefinitionAndCellChangesRemeasureTheGrid) {
  CXTPMarkupUIElement* pRoot =
      BuildAndLayOut(L"<Grid>" + Columns({L"Width='10'", L"Width='20'"}) + GridBox(5, 5) + L"</Grid>", 100, 10);
  ASSERT_NE(pRoot, nullptr);
  CXTPMarkupGrid* pGrid = MarkupDynamicCast<CXTPMarkupGrid>(pRoot);
  EXPECT_EQ(pRoot->GetDesiredSize(), CSize(30, 5));
  CXTPMarkupObject* pSecond = pGrid->GetColumnDefinitions()->GetItem(1);
  // Nothing here invalidates the grid by hand. A change in a definition must reach the grid that
  // owns it, or the next layout would keep the old 30. With the new width it is 10 + 40 = 50.
  pSecond->SetValue(CXTPMarkupColumnDefinition::m_pWidthProperty, new CXTPMarkupGridLength(40));
  LayOut(pRoot, 100, 10);
  EXPECT_EQ(pRoot->GetDesiredSize(), CSize(50, 5));
  CXTPMarkupVisual* pChild = pRoot->GetVisualChild(0);
  // The column is set on the child but matters to its parent, so this change has to make the grid
  // lay out again as well. The child then moves to 10 to 50.
  pChild->SetValue(CXTPMarkupGrid::m_pColumnProperty, new CXTPMarkupInt(1));
  LayOut(pRoot, 100, 10);
  EXPECT_EQ(SlotsText(ChildSlots(pRoot)), "(10,0,50,10)");
  // pGrid is the same object as pRoot and came without a reference of its own, so one release is
  // enough.
  pRoot->Release();
}

TEST_F(MarkupGridLayout, DefinitionPropertyElementsMustHoldTheirCollection) {
  struct Case {
    const wchar_t* document;
    const wchar_t* error;
  } const cases[] = {
      {L"<Grid><Grid.ColumnDefinitions>text</Grid.ColumnDefinitions></Grid>",
       L"CXTPMarkupColumnDefinitionCollection class expected"},
      {L"<Grid><Grid.RowDefinitions>text</Grid.RowDefinitions></Grid>",
       L"CXTPMarkupRowDefinitionCollection class expected"},
      {L"<Grid><Grid.RowDefinitions><ColumnDefinition/></Grid.RowDefinitions></Grid>",
       L"'CXTPMarkupColumnDefinition' object cannot be added to 'CXTPMarkupRowDefinitionCollection'"},
  };
  for (const Case& c : cases) {
    // A failed build gives null and leaves its message in the fixture. The first two texts are
    // refused by the property, the third by the collection, which does not take the other kind of
    // definition.
    CXTPMarkupUIElement* pRoot = Build(c.document);
    EXPECT_EQ(pRoot, nullptr);
    EXPECT_NE(m_strError.find(c.error), std::wstring::npos) << std::string(m_strError.begin(), m_strError.end());
    // Only reached with an element when the build wrongly succeeded, so that a failing test does
    // not leak it.
    if (pRoot) pRoot->Release();
  }
}

// The builder holds the value it hands on and releases it when the setter
// raises: a setter that released it too would free it twice.
TEST_F(MarkupGridLayout, RefusedDefinitionValuesStayTheCallers) {
  CXTPMarkupGrid* pGrid = new CXTPMarkupGrid();
  CXTPMarkupBuilder builder;
  for (CXTPMarkupDependencyProperty* pProperty :
       {CXTPMarkupGrid::m_pColumnDefinitionsProperty, CXTPMarkupGrid::m_pRowDefinitionsProperty}) {
    CXTPMarkupString* pText = CXTPMarkupString::CreateValue(L"text");
    // A spare reference: should the setter release the value, the count falls to 1 but the object
    // is still there to be read by the checks.
    pText->AddRef();
    std::wstring error;
    try {
      pGrid->SetPropertyFromMarkup(&builder, pProperty, pText);
    } catch (CXTPMarkupBuilderException* e) {
      // The exception arrives as a pointer and is freed by Delete, so its message is copied first.
      // If nothing is thrown, error stays empty and the check below fails.
      error = e->GetMessage();
      e->Delete();
    }
    EXPECT_NE(error.find(L"class expected"), std::wstring::npos) << pProperty->GetName();
    EXPECT_EQ(pText->GetRefCount(), 2u) << pProperty->GetName() << ": the value stays the caller's";
    // With the count at 2, both references are the test's to drop. If the setter took one, only
    // the last release may run.
    if (pText->GetRefCount() == 2u) pText->Release();
    pText->Release();
  }
  pGrid->Release();
}

}  // namespace
