// The layout elements in one picture: a round-cornered border holding a
// 3 x 3 grid of panel samples, buttons, check boxes, radio buttons and a
// scroll viewer with both bars, drawn in the classic look.
#include <gtest/gtest.h>

#include <string>

#include "FormImage.h"
#include "xtp/markup/XTPMarkupButton.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupGrid.h"
#include "xtp/markup/XTPMarkupScrollBar.h"
#include "xtp/markup/XTPMarkupScrollViewer.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/tests/MarkupPanelTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingTheme.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

// The same two numbers serve as layout size, bitmap size and upper limit for the desired size, so
// the picture is drawn into exactly the area it was laid out for.
const int kPictureWidth = 640, kPictureHeight = 420;

// Wraps one sample in a bordered white cell at the given column and row. The content is pasted in
// as raw markup and should be a single element, because the test reaches the sample as visual
// child 0 of the cell's border. Attribute values use single quotes, as the samples do.
std::wstring Cell(int nColumn, int nRow, const std::wstring& content) {
  return L"<Border Grid.Column='" + std::to_wstring(nColumn) + L"' Grid.Row='" + std::to_wstring(nRow) +
         L"' Margin='4' BorderBrush='Gray' BorderThickness='1' Background='White' Padding='3'>" + content +
         L"</Border>";
}

// The cells are appended row by row, and the test finds them by that order: the child index is row
// * 3 + column. The buttons at column 2, row 1 are therefore child 5 and the scroll viewer at
// column 2, row 2 is child 8. Moving or inserting a cell changes these indexes.
std::wstring LayoutPicture() {
  std::wstring text =
      L"<Border CornerRadius='12' BorderThickness='3' BorderBrush='#336699' Background='#E8EEF4' Padding='8'>"
      L"<Grid><Grid.ColumnDefinitions><ColumnDefinition/><ColumnDefinition Width='Auto'/><ColumnDefinition "
      L"Width='2*'/></Grid.ColumnDefinitions><Grid.RowDefinitions><RowDefinition Height='*'/><RowDefinition "
      L"Height='Auto'/><RowDefinition Height='*'/></Grid.RowDefinitions>";
  text += Cell(0, 0,
               L"<Canvas><Border Canvas.Left='5' Canvas.Top='5' Width='40' Height='30' Background='Red'/>"
               L"<Border Canvas.Right='5' Canvas.Bottom='5' Width='40' Height='30' Background='Blue'/>"
               L"<TextBlock Canvas.Left='50' Canvas.Top='10'>Canvas</TextBlock></Canvas>");
  text += Cell(1, 0,
               L"<StackPanel><TextBlock>StackPanel</TextBlock><Border Height='10' Background='Orange'/>"
               L"<Border Height='10' Width='60' Background='Green' HorizontalAlignment='Left'/>"
               L"<StackPanel Orientation='Horizontal'><Border Width='20' Height='20' Background='Purple'/>"
               L"<Border Width='30' Height='20' Background='Teal'/></StackPanel></StackPanel>");
  text += Cell(2, 0,
               L"<WrapPanel><TextBlock Margin='2'>WrapPanel</TextBlock><Border Width='50' Height='16' "
               L"Margin='2' Background='Red'/><Border Width='70' Height='16' Margin='2' Background='Gold'/>"
               L"<Border Width='40' Height='16' Margin='2' Background='Green'/><Border Width='90' Height='16' "
               L"Margin='2' Background='Blue'/><Border Width='30' Height='16' Margin='2' "
               L"Background='Purple'/></WrapPanel>");
  text += Cell(0, 1,
               L"<DockPanel Height='90'><Border DockPanel.Dock='Top' Height='16' Background='SkyBlue'>"
               L"<TextBlock>DockPanel</TextBlock></Border><Border DockPanel.Dock='Left' Width='20' "
               L"Background='Orange'/><Border DockPanel.Dock='Bottom' Height='12' Background='Gray'/>"
               L"<Border Background='LightGreen'/></DockPanel>");
  // FirstColumn='1' leaves the first place of the first row empty, so five children fill six
  // places, which makes two rows of three.
  text += Cell(1, 1,
               L"<UniformGrid Columns='3' FirstColumn='1'><Border Background='Red' Width='24' Height='24'/>"
               L"<Border Background='Green'/><Border Background='Blue'/><Border Background='Gold'/>"
               L"<Border Background='Purple'/></UniformGrid>");
  // The second button is pressed in its caption alone; the test sets the matching property after
  // the build. It has to stay the second child of this panel to be found.
  text += Cell(2, 1,
               L"<StackPanel Orientation='Horizontal'><Button Margin='4' Padding='4'>Normal</Button>"
               L"<Button Margin='4' Padding='4'>Pressed</Button><Button Margin='4' Padding='4' "
               L"Background='#C0D8F0'>Coloured</Button></StackPanel>");
  text += Cell(0, 2,
               L"<StackPanel><CheckBox>Unchecked</CheckBox><CheckBox IsChecked='True'>Checked</CheckBox>"
               L"<CheckBox IsThreeState='True' IsChecked=''>Indeterminate</CheckBox></StackPanel>");
  text += Cell(1, 2,
               L"<StackPanel><RadioButton IsChecked='True'>First</RadioButton><RadioButton>Second"
               L"</RadioButton><RadioButton>Third</RadioButton></StackPanel>");
  // The content is larger than the viewer: three borders of 30 plus a line of text do not fit into
  // a height of 90. That gives the vertical bar something to scroll, and the fixed width of 400
  // does the same for the horizontal one.
  text += Cell(2, 2,
               L"<ScrollViewer HorizontalScrollBarVisibility='Visible' Height='90'><StackPanel Width='400'>"
               L"<TextBlock>A scroll viewer with both bars</TextBlock><Border Height='30' Background='Gold'/>"
               L"<Border Height='30' Background='Teal'/><Border Height='30' Background='Red'/></StackPanel>"
               L"</ScrollViewer>");
  return text + L"</Grid></Border>";
}

class MarkupLayoutPicture : public MarkupPanelTest {};

TEST_F(MarkupLayoutPicture, PanelsControlsAndAScrollViewer) {
  // The classic look: the same picture on every prefix.
  zel::testing::RecordingTheme::Options options;
  options.bXtpWrapper = true;
  // The theme is a local of the whole test, so it is in place while the tree is built, laid out
  // and drawn.
  zel::testing::RecordingTheme theme(options, false);
  CXTPMarkupUIElement* pRoot = Build(LayoutPicture());
  // The builder's message is wide text; it is narrowed character by character so that it can be
  // streamed into the failure output.
  ASSERT_NE(pRoot, nullptr) << std::string(m_strError.begin(), m_strError.end());
  CXTPMarkupGrid* pGrid = MarkupDynamicCast<CXTPMarkupGrid>(pRoot->GetVisualChild(0));
  ASSERT_NE(pGrid, nullptr);
  // Goes down two levels: from the grid to the cell's border, then to the sample inside it. The
  // index must be one of the nine cells, 0 to 8.
  auto cellContent = [&](int nIndex) { return pGrid->GetVisualChild(nIndex)->GetVisualChild(0); };
  CXTPMarkupButton* pPressed = MarkupDynamicCast<CXTPMarkupButton>(cellContent(5)->GetVisualChild(1));
  ASSERT_NE(pPressed, nullptr);
  // The pressed look comes from the property, without any mouse input, and is set before the first
  // layout and drawing.
  pPressed->SetValue(CXTPMarkupButtonBase::m_pIsPressedProperty, CXTPMarkupBool::CreateValue(TRUE));
  CXTPMarkupScrollViewer* pViewer = MarkupDynamicCast<CXTPMarkupScrollViewer>(cellContent(8));
  ASSERT_NE(pViewer, nullptr);
  LayOut(pRoot, kPictureWidth, kPictureHeight);
  // The scroll sits between two layouts: the first gives the viewer its sizes, the second places
  // the content at the new offset. FALSE selects the horizontal direction, and one line moves the
  // offset from 0 to the 16 checked below.
  pViewer->OnScroll(FALSE, SB_LINEDOWN, 0);
  LayOut(pRoot, kPictureWidth, kPictureHeight);
  EXPECT_LE(pRoot->GetDesiredSize().cx, kPictureWidth);
  EXPECT_LE(pRoot->GetDesiredSize().cy, kPictureHeight);
  ASSERT_NE(pViewer->GetGripper(), nullptr);
  EXPECT_EQ(pViewer->GetOffset(FALSE), 16);

  zel::testing::DibTarget target(kPictureWidth, kPictureHeight);
  // White marks what nobody painted. The checks below rely on it, both at the outer corner and
  // when counting pixels.
  target.Fill(0xFFFFFFFF);
  {
    // The inner block ends the drawing context before any pixel of the target is read.
    CXTPMarkupDrawingContext dc(m_pContext, target.dc());
    pRoot->Render(&dc);
  }
  // Every cell drew something of its own on its white background.
  for (int i = 0; i < 9; ++i) {
    CRect rc;
    // A sample may reach past the picture, so its rectangle is cut to the bitmap before pixels are
    // counted.
    rc.IntersectRect(m_pContext->GetClientBoundingRect(cellContent(i)), CRect(0, 0, kPictureWidth, kPictureHeight));
    // A cell that stayed white has as many white pixels as its area and fails the strict
    // comparison. A sample with an empty rectangle fails too, since no count is below 0.
    EXPECT_LT(target.CountColor(rc, RGB(255, 255, 255)), rc.Width() * rc.Height()) << i;
  }
  // The scroll viewer's corner, below its vertical bar, is in the button face colour.
  CRect rcBar = m_pContext->GetClientBoundingRect(pViewer->GetScrollBar(TRUE));
  // Two pixels in from the bar's right edge and two below its end is a point in the square between
  // the two bars.
  EXPECT_EQ(target.Pixel(rcBar.right - 2, rcBar.bottom + 2), ::GetSysColor(COLOR_BTNFACE));
  // The rounded outer border leaves its corner pixel unpainted.
  EXPECT_EQ(target.Pixel(0, 0), RGB(255, 255, 255));
  // The middle of the second pixel row lies within the border's thickness of 3. It proves that the
  // border was painted at all, without which the corner check would pass on an empty picture.
  EXPECT_NE(target.Pixel(kPictureWidth / 2, 1), RGB(255, 255, 255));
  // The tree owns the grid, button and viewer used above, so it is released after their last use.
  // The bitmap keeps the drawing for the file written below.
  pRoot->Release();

  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-markup-layout");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
}

}  // namespace
