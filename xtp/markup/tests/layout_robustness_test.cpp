// Mutated layout documents (panels, borders, grids and their definitions,
// controls and scroll viewers) through the whole engine: each builds or
// fails cleanly, every tenth tree is laid out at two sizes and rendered,
// and none leaves objects behind.
#include <gtest/gtest.h>

#include <string>

#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/XTPMarkupObject.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"

namespace {

std::vector<std::wstring> LayoutDocuments() {
  return {
      L"<Grid><Grid.ColumnDefinitions><ColumnDefinition Width='Auto'/><ColumnDefinition Width='2.5*' "
      L"MinWidth='10'/><ColumnDefinition Width='40' MaxWidth='30'/></Grid.ColumnDefinitions>"
      L"<Grid.RowDefinitions><RowDefinition Height='*'/><RowDefinition Height='Auto' MinHeight='3'/>"
      L"</Grid.RowDefinitions><Border Grid.Column='1' Grid.RowSpan='2' Width='20' Height='7'/>"
      L"<TextBlock Grid.Row='1' Grid.ColumnSpan='3'>spanning text</TextBlock>"
      L"<Border Grid.Column='-1' Grid.Row='9' Background='Red'/></Grid>",
      L"<Border BorderThickness='1,2,3,4' Padding='2' CornerRadius='4' BorderBrush='Blue' Background='Yellow'>"
      L"<DockPanel LastChildFill='False'><Border DockPanel.Dock='Top' Height='5'/><Border DockPanel.Dock='Right' "
      L"Width='6'/><WrapPanel ItemWidth='12' Orientation='Vertical'><Border Height='4'/><Border/></WrapPanel>"
      L"</DockPanel></Border>",
      L"<Page><StackPanel Orientation='Horizontal' Background='Green'><Canvas><Border Canvas.Right='3' "
      L"Canvas.Bottom='2' Width='8' Height='8'/><Border Canvas.Left='1' Canvas.Top='1'/></Canvas>"
      L"<UniformGrid Rows='2' Columns='3' FirstColumn='1'><Border/><Border Visibility='Collapsed'/>"
      L"<TextBlock Text='cell'/></UniformGrid></StackPanel></Page>",
      L"<ScrollViewer HorizontalScrollBarVisibility='Auto' VerticalScrollBarVisibility='Visible'><StackPanel>"
      L"<Button Padding='3' Background='Red'>push</Button><CheckBox IsThreeState='True' IsChecked=''>box"
      L"</CheckBox><RadioButton IsChecked='True'><Border Width='300' Height='90'/></RadioButton>"
      L"</StackPanel></ScrollViewer>",
  };
}

class MarkupLayoutRobustness : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pContext = new CXTPMarkupContext();
    m_pContext->m_bEnableGdiPlus = FALSE;
  }
  void TearDown() override { m_pContext->Release(); }

  CXTPMarkupContext* m_pContext = nullptr;
  zel::testing::GuardedBuffer m_buffer;
  zel::testing::DibTarget m_target{120, 60};
};

TEST_F(MarkupLayoutRobustness, MutatedDocuments) {
  zel::testing::FuzzOptions options;
  options.count = 30000;
  options.grammar.brackets = L"<>\"\"''";
  options.grammar.delimiters = L"<>/=\"' ,.*\r\n";
  options.grammar.words = {L"Grid", L"ColumnDefinition", L"RowDefinition", L"Grid.ColumnDefinitions",
                           L"Grid.RowDefinitions", L"Width", L"Height", L"Auto", L"*", L"2*", L"-1",
                           L"2147483647", L"1e308", L"Grid.Column", L"Grid.RowSpan", L"Border", L"StackPanel",
                           L"DockPanel", L"WrapPanel", L"UniformGrid", L"Canvas", L"Page", L"</", L"/>",
                           L"Columns", L"Rows", L"FirstColumn", L"MinWidth", L"MaxHeight", L"Button",
                           L"CheckBox", L"RadioButton", L"ScrollViewer", L"IsChecked", L"Content"};
  size_t nInput = 0, nBuilt = 0;
  zel::testing::FuzzText(
      LayoutDocuments(),
      [&](const std::wstring& text) {
        CXTPMarkupUIElement* pElement = XTPMarkupParse(m_pContext, m_buffer.PlaceText(text));
        if (nInput++ % 10 == 0 && pElement) {
          XTPMarkupMeasure(pElement, 120, 60);
          RECT rc = {0, 0, 120, 60};
          XTPMarkupRender(pElement, m_target.dc(), &rc);
          XTPMarkupMeasure(pElement, 0x7FFFFFFF, 0x7FFFFFFF);
        }
        if (!pElement) return std::string();
        ++nBuilt;
        bool bShared = pElement->GetRefCount() != 1;
        XTPMarkupRelease(pElement);
        return bShared ? std::string("a tree with more than the caller's reference") : std::string();
      },
      zel::testing::FromEnvironment(options));
  EXPECT_GT(nBuilt, nInput / 20) << nBuilt << " of " << nInput << " built";
}

}  // namespace
