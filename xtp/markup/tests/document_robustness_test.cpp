// Mutated markup documents through the whole engine: XTPMarkupParse gives
// a tree or null, every tenth tree is also measured and rendered, and
// releasing it leaves no markup object behind; nesting is bounded.
#include <gtest/gtest.h>

#include <string>

#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/XTPMarkupObject.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"

namespace {

std::wstring Repeat(const std::wstring& text, int n) {
  std::wstring result;
  for (int i = 0; i < n; ++i) result += text;
  return result;
}

std::vector<std::wstring> Documents() {
  std::vector<std::wstring> documents = {
      L"<TextBlock TextWrapping='Wrap' Padding='2,3' Foreground='#80FF0000'>Hello <Bold>bold</Bold> "
      L"<Italic>italic</Italic> <Underline>under</Underline><LineBreak/><Hyperlink ToolTip='t'>link"
      L"</Hyperlink>&#13;&#10;next &amp; last</TextBlock>",
      L"<TextBlock TextTrimming='WordEllipsis' TextAlignment='Right' FontSize='12pt' "
      L"FontFamily='Courier New' FontWeight='ExtraBold'>first second third fourth</TextBlock>",
      L"<TextBlock TextTrimming='CharacterEllipsis' TextAlignment='Center'><Run Background='Yellow' "
      L"BaselineAlignment='Superscript'>sup</Run><Run FontSize='30'>Big</Run><Span "
      L"TextDecorations='Strikethrough'>struck</Span></TextBlock>",
      L"<TextBlock TextWrapping='WrapWithOverflow' TextAlignment='Justify' Width='60' Margin='1'>"
      L"aa bb cc dd ee ff gg hh<InlineUIContainer><TextBlock Text='inner'/></InlineUIContainer>"
      L"</TextBlock>",
      L"<TextBlock><TextBlock.Resources><SolidColorBrush x:Key='b' Color='Blue'/><Style "
      L"TargetType='Run'><Setter Property='Foreground' Value='{StaticResource b}'/><Style.Triggers>"
      L"<Trigger Property='IsMouseOver' Value='True'><Setter Property='FontWeight' Value='Bold'/>"
      L"</Trigger></Style.Triggers></Style></TextBlock.Resources><Run Text='styled'/>"
      L"<Run Foreground='{x:Static SystemColors.HighlightBrush}'>system</Run></TextBlock>",
      L"<TextBlock><TextBlock.RenderTransform><RotateTransform Angle='90'/></TextBlock.RenderTransform>"
      L"turned</TextBlock>",
  };
  // Generated: deep, wide and attribute-heavy.
  documents.push_back(L"<TextBlock>" + Repeat(L"<Span>", 120) + L"deep" + Repeat(L"</Span>", 120) +
                      L"</TextBlock>");
  documents.push_back(L"<TextBlock TextWrapping='Wrap'>" + Repeat(L"<Run>w</Run> <Bold>x</Bold>", 150) +
                      L"</TextBlock>");
  documents.push_back(
      L"<TextBlock " +
      Repeat(L"FontSize='9' FontStyle='Italic' TextDecorations='Underline' Background='Red' ", 1) +
      L"Foreground='Green' FontQuality='ClearType' FontCharset='0' Tag='x' Cursor='Hand' "
      L"HorizontalAlignment='Center' VerticalAlignment='Bottom' MinWidth='5' MaxWidth='1in' "
      L"Height='Auto' ClipToBounds='True' Visibility='Visible'>attributes</TextBlock>");
  return documents;
}

zel::testing::FuzzOptions DocumentFuzzOptions(size_t nCount) {
  zel::testing::FuzzOptions options;
  options.count = nCount;
  options.grammar.brackets = L"<>\"\"''{}";
  options.grammar.delimiters = L"<>/=\"' &;#,.{}\r\n";
  options.grammar.words = {L"TextBlock", L"Run", L"Bold", L"Italic", L"Underline", L"Hyperlink",
                           L"Span", L"LineBreak", L"InlineUIContainer", L"TextWrapping", L"Wrap",
                           L"TextTrimming", L"WordEllipsis", L"CharacterEllipsis", L"Justify",
                           L"</", L"/>", L"&#10;", L"&#13;", L"{StaticResource ", L"{x:Static ",
                           L"FontSize", L"Padding", L"Text"};
  return zel::testing::FromEnvironment(options);
}

// 64-bit Wine draws text of a 65535-pixel font (a size the documents reach)
// for a minute and more, where 32-bit Wine gives up at once: there the
// documents are built and measured but not drawn.
bool DrawsHugeTextForMinutes() {
  return sizeof(void*) == 8 &&
         ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

class MarkupDocumentRobustness : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pContext = new CXTPMarkupContext();
    m_pContext->m_bEnableGdiPlus = FALSE;
  }
  void TearDown() override { m_pContext->Release(); }

  // Empty when the document built or failed cleanly and left nothing behind.
  std::string Run(const std::wstring& text, bool bRender) {
    CXTPMarkupUIElement* pElement = XTPMarkupParse(m_pContext, m_buffer.PlaceText(text));
    if (!pElement) return std::string();
    ++m_nBuilt;
    if (bRender) {
      XTPMarkupMeasure(pElement, 300, 40);
      RECT rc = {0, 0, 300, 40};
      if (!m_bNoDrawing) XTPMarkupRender(pElement, m_target.dc(), &rc);
      XTPMarkupMeasure(pElement, 17, 40);
    }
    if (pElement->GetRefCount() != 1) {
      XTPMarkupRelease(pElement);
      return "a tree with more than the caller's reference";
    }
    XTPMarkupRelease(pElement);
    return std::string();
  }

  CXTPMarkupContext* m_pContext = nullptr;
  const bool m_bNoDrawing = DrawsHugeTextForMinutes();
  size_t m_nBuilt = 0;
  zel::testing::GuardedBuffer m_buffer;
  zel::testing::DibTarget m_target{300, 40};
};

TEST_F(MarkupDocumentRobustness, MutatedDocuments) {
  size_t nInput = 0;
  zel::testing::FuzzText(
      Documents(),
      [&](const std::wstring& text) {
        const bool bRender = nInput++ % 10 == 0;
        LONG nBefore = CXTPMarkupObject::GetLiveObjectCount();
        std::string reason = Run(text, bRender);
        if (!reason.empty()) return reason;
        // A shared value made for the first time stays: a second run of the
        // same document must leave the count as it found it.
        if (CXTPMarkupObject::GetLiveObjectCount() != nBefore) {
          nBefore = CXTPMarkupObject::GetLiveObjectCount();
          reason = Run(text, bRender);
          if (!reason.empty()) return reason;
          if (CXTPMarkupObject::GetLiveObjectCount() != nBefore) return std::string("markup objects left behind");
        }
        return std::string();
      },
      DocumentFuzzOptions(100000));
  // Mutations must leave enough valid documents to reach layout and drawing.
  EXPECT_GT(m_nBuilt, nInput / 20) << m_nBuilt << " of " << nInput << " built";
}

TEST_F(MarkupDocumentRobustness, NestingIsBoundedAt256OpenElements) {
  // The text block and 255 spans build and render; one more does not.
  for (int nSpans : {255, 256}) {
    std::wstring text = L"<TextBlock>" + Repeat(L"<Span>", nSpans) + L"x" + Repeat(L"</Span>", nSpans) +
                        L"</TextBlock>";
    LONG nBefore = CXTPMarkupObject::GetLiveObjectCount();
    CXTPMarkupUIElement* pElement = XTPMarkupParse(m_pContext, text.c_str());
    if (nSpans == 255) {
      ASSERT_NE(pElement, nullptr);
      m_target.Fill(0xFFFFFFFF);
      RECT rc = {0, 0, 300, 40};
      XTPMarkupRender(pElement, m_target.dc(), &rc);
      EXPECT_LT(m_target.CountColor(rc, RGB(255, 255, 255)), 300 * 40);
      XTPMarkupRelease(pElement);
    } else {
      EXPECT_EQ(pElement, nullptr);
    }
    EXPECT_EQ(CXTPMarkupObject::GetLiveObjectCount(), nBefore) << nSpans;
  }
}

}  // namespace
