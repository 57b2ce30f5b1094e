// Mutated outside input: the tokenizer over markup documents in wide and
// UTF-8 form always ends in TokenEnd or TokenError within a token count the
// input length bounds, and stays inside its input; every converter over
// mutated attribute texts gives a value or null.
#include <gtest/gtest.h>

#include <string>

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupColor.h"
#include "xtp/markup/XTPMarkupConverters.h"
#include "xtp/markup/XTPMarkupDoubleCollection.h"
#include "xtp/markup/XTPMarkupParser.h"
#include "xtp/markup/XTPMarkupPoint.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/tests/MarkupTestTypes.h"
#include "zel/testing/Fuzz.h"

namespace {

using P = CXTPMarkupParser;

// Empty when the run over the parser's input ended as it must.
std::string Drain(P& parser, size_t nLength) {
  // Every token reads a character, but for the end of a section that follows its data.
  const size_t nBound = 2 * nLength + 8;
  // Read on whatever it answers: tokens must end either way.
  parser.SkipToFirstTag();
  // A parser that stops advancing runs out of this loop instead of hanging the test. For 10
  // characters the bound is 2 * 10 + 8 = 28 tokens.
  for (size_t n = 0; n < nBound; ++n) {
    P::TokenType token = parser.NextToken();
    // An error is as good an end as the real end, because mutated input need not be well formed.
    if (token == P::TokenEnd || token == P::TokenError) return std::string();
    // The range test relies on the order of the enumerators, with TokenError lowest and TokenPIEnd
    // highest among the valid ones. A new token outside that range would be reported here.
    if (token < P::TokenError || token > P::TokenPIEnd) return "an unknown token";
    if (wcslen(parser.GetTagName()) > 127 || wcslen(parser.GetAttributeName()) > 127)
      return "a name longer than 127 characters";
    // The second half compares the stored length with the terminated string, so a null inside the
    // value or a stale length is reported too.
    if (static_cast<size_t>(parser.GetValueLength()) > 2 * nLength + 2 ||
        static_cast<int>(wcslen(parser.GetValue())) != parser.GetValueLength())
      return "a value the input cannot hold";
    if (parser.GetLine() < 0 || parser.GetPosition() < 0) return "a negative counter";
  }
  // Reached only when nBound tokens were read with neither an end nor an error among them.
  return "more tokens than the input can give";
}

// Seeds for both document tests. Some are well formed, others break off inside a comment, a CDATA
// section or a processing instruction. The last one holds a lone surrogate, which has no UTF-8
// form of its own. A \x escape takes every hex digit after it, so the character that follows one
// must not be a hex digit.
const std::vector<std::wstring> kDocuments = {
    L"<Page xmlns='http://schemas.microsoft.com/winfx/2006/xaml/presentation'>"
    L"<TextBlock FontWeight=\"Bold\" Foreground='#80FF0000'>Hello <Bold>World</Bold> &amp; "
    L"&#x41;&#65;&foo;</TextBlock></Page>",
    L"<?xml version='1.0' encoding='utf-8'?><!-- comment --><Border Padding='1pt, 2pt, 3pt, 4pt'>"
    L"<Border.Background><LinearGradientBrush StartPoint='0,0.5'><GradientStop Color='Red' "
    L"Offset='0'/><GradientStop Color='transparent' Offset='1'/></LinearGradientBrush>"
    L"</Border.Background><![CDATA[<raw>]]></Border>",
    L"<StackPanel x:Name=\"a\"\r\n Orientation='Horizontal'><Run Text='line\nbreak'/>"
    L"<Run>&lt;&gt;&apos;&quot;&#x0000000000000000000041;&#0101;</Run></StackPanel>",
    L"<a><b><c><d><e><f/></e></d></c></b></a>",
    L"<TextBlock>unterminated <!-- comment",
    L"<TextBlock><![CDATA[unterminated",
    L"<?unterminated processing",
    L"<Grid Grid.Row='1' Width='auto'>\xE9\x20AC\xD800</Grid>",
};

// The words are whole markers such as "<![CDATA[" and "]]>", which changes of single characters
// would seldom produce. The count is left at its default here, while the other fuzz tests set
// 20000.
zel::testing::FuzzOptions DocumentOptions() {
  zel::testing::FuzzOptions options;
  options.grammar.brackets = L"<>\"\"''";
  options.grammar.delimiters = L"<>/=\"' &;#![]?-\r\n";
  options.grammar.words = {L"TextBlock", L"Border", L"Run", L"Bold", L"StackPanel", L"Page",
                           L"<!--", L"-->", L"<![CDATA[", L"]]>", L"<?", L"?>", L"&amp;", L"&#x",
                           L"&#", L"</", L"/>", L"x:Name", L"xmlns", L"encoding='utf-8'"};
  return options;
}

TEST(MarkupParserRobustness, MutatedDocumentsWideAndUtf8) {
  // Two buffers are needed because wideParser is still alive while the UTF-8 bytes are placed.
  // With a single buffer its text would be replaced under it.
  zel::testing::GuardedBuffer wide, bytes;
  zel::testing::FuzzText(
      kDocuments,
      [&](const std::wstring& text) {
        P wideParser;
        // SetText receives no length, so the text has to be terminated. A null that mutation puts
        // inside it only shortens the input, and the bound from text.size() still holds.
        wideParser.SetText(wide.PlaceText(text));
        std::string reason = Drain(wideParser, text.size());
        if (!reason.empty()) return "wide: " + reason;

        // The first call only measures. As the length is passed explicitly, no terminator is
        // counted, and an empty text gives 0 bytes and so an empty range below.
        int nBytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
        std::string utf8(static_cast<size_t>(nBytes), '\0');
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &utf8[0],
                            nBytes, nullptr, nullptr);
        // The bytes are placed without a terminator, so the parser has only the end pointer to
        // tell it where to stop.
        const BYTE* p = bytes.Place(utf8.data(), utf8.size());
        P byteParser;
        byteParser.SetEncoding(CP_UTF8);
        byteParser.SetBuffer(p, p + utf8.size());
        // The bound counts bytes here, not characters: the euro sign is one wide character but
        // three bytes.
        reason = Drain(byteParser, utf8.size());
        return reason.empty() ? reason : "utf-8: " + reason;
      },
      DocumentOptions());
}

TEST(MarkupParserRobustness, MutatedBytesInTwoCodePages) {
  zel::testing::GuardedBuffer buffer;
  std::vector<zel::testing::Bytes> samples;
  for (const std::wstring& text : kDocuments) {
    // A UTF-16 unit takes at most three bytes in UTF-8, and a surrogate pair takes four for its
    // two units. The extra byte is for the terminator.
    std::string utf8(text.size() * 3 + 1, '\0');
    int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &utf8[0],
                                static_cast<int>(utf8.size()), nullptr, nullptr);
    // With -1 as the length the terminator is converted and counted, so n - 1 drops it from the
    // sample. A failed conversion returns 0 and leaves an empty sample.
    samples.emplace_back(utf8.begin(), utf8.begin() + (n > 0 ? n - 1 : 0));
  }
  zel::testing::FuzzOptions options;
  options.count = 20000;
  zel::testing::FuzzBytes(
      samples,
      [&](const zel::testing::Bytes& input) {
        // The same mutated bytes go through a fresh parser for each code page, so no state carries
        // over from one run to the next. Mutation works on bytes, so the input need not be valid
        // UTF-8.
        for (UINT nCodePage : {static_cast<UINT>(CP_UTF8), 0u}) {
          const BYTE* p = buffer.Place(input);
          P parser;
          parser.SetEncoding(nCodePage);
          parser.SetBuffer(p, p + input.size());
          std::string reason = Drain(parser, input.size());
          if (!reason.empty()) return reason;
        }
        return std::string();
      },
      options);
}

TEST(MarkupParserRobustness, DeepNestingLongNamesLongEntities) {
  std::wstring deep;
  // None of these elements is closed, so the nesting reaches 20000 levels. Each tag has 13
  // characters, which makes 260000 before the long tail is added.
  for (int i = 0; i < 20000; ++i) deep += L"<a x='&amp;'>";
  // The whole text has 410001 characters, so Drain allows 820010 tokens. The ampersands at the end
  // never meet a semicolon.
  std::wstring text = deep + std::wstring(100000, L'n') + L" " + std::wstring(50000, L'&');
  P parser;
  parser.SetText(text.c_str());
  EXPECT_EQ(Drain(parser, text.size()), "");
}

// Every converter and every value class's ConvertFrom gives a value or null.
TEST(MarkupConverterRobustness, MutatedAttributeTexts) {
  using C = CXTPMarkupConverters;
  // These converters are called without an object, whereas the types below need an instance for
  // ConvertFrom.
  const PropertyConverter converters[] = {
      C::ConvertSize,          C::ConvertFontWeight,        C::ConvertFontStyle,
      C::ConvertTextDecorations, C::ConvertFontQuality,     C::ConvertHorizontalAlignment,
      C::ConvertVerticalAlignment, C::ConvertTextWrapping,  C::ConvertTextTrimming,
      C::ConvertTextAlignment, C::ConvertOrientation,       C::ConvertBaselineAlignment,
      C::ConvertVisibility,    C::ConvertScrollBarVisibility, C::ConvertStretch,
      C::ConvertCursor,        C::ConvertContent};
  CXTPMarkupType* const types[] = {
      MARKUP_TYPE(CXTPMarkupInt),       MARKUP_TYPE(CXTPMarkupDouble),
      MARKUP_TYPE(CXTPMarkupBool),      MARKUP_TYPE(CXTPMarkupColor),
      MARKUP_TYPE(CXTPMarkupThickness), MARKUP_TYPE(CXTPMarkupDoubleCollection),
      MARKUP_TYPE(CXTPMarkupPoint),     MARKUP_TYPE(CXTPMarkupBrush),
      MARKUP_TYPE(CXTPMarkupType)};
  // One instance of each type serves all the inputs, so a ConvertFrom that changed its own object
  // would affect later rounds. They are released after the last round.
  std::vector<CXTPMarkupObject*> temporaries;
  for (CXTPMarkupType* pType : types) temporaries.push_back(pType->CreateObject());

  zel::testing::FuzzOptions options;
  options.count = 20000;
  options.grammar.delimiters = L", #.-+ ";
  // The units and "Auto" lead into the length formats. 2147483647 is the greatest int, so one more
  // digit beside it takes the number out of range.
  options.grammar.words = {L"pt", L"in", L"cm", L"mm", L"Auto", L"Bold", L"#80FF0000",
                           L"Transparent", L"0x", L"LightGoldenRodYellow", L"2147483647"};
  zel::testing::GuardedBuffer buffer;
  zel::testing::FuzzText(
      {L"1pt, 2pt, 3pt, 4pt", L"#80FF0000", L"0,0.5", L"1, 2 3,4", L"Auto", L"ExtraBold",
       L"-0.5", L"0x10, 010, 1, 2", L"AliceBlue", L"Hand", L"True"},
      [&](const std::wstring& text) {
        // The string holds its own copy; the guarded copy checks the creation.
        CXTPMarkupString* pText = CXTPMarkupString::CreateValue(buffer.PlaceText(text));
        std::string reason;
        // A null result only means that the text does not fit the converter. Any other result
        // carries a reference that has to be released here.
        for (PropertyConverter pConverter : converters) {
          CXTPMarkupObject* pResult = pConverter(nullptr, pText);
          if (pResult) pResult->Release();
        }
        for (CXTPMarkupObject* pTemporary : temporaries) {
          CXTPMarkupObject* pResult = pTemporary->ConvertFrom(nullptr, pText);
          // The caller releases what ConvertFrom returns, so a result must arrive with at least
          // one reference of its own.
          if (pResult && pResult->GetRefCount() == 0) reason = "a value without a reference";
          if (pResult) pResult->Release();
        }
        // Released last, because every conversion in the round reads the same string object.
        pText->Release();
        return reason;
      },
      options);
  for (CXTPMarkupObject* p : temporaries) p->Release();
}

}  // namespace
