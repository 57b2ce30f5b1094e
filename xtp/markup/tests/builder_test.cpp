// The builder over whole documents: content and whitespace, property
// elements, attributes and extensions, resources, the errors with their line
// and position, and mutated documents that must give a tree or null and
// never leak one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupColor.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupFrameworkElement.h"
#include "xtp/markup/XTPMarkupParser.h"
#include "xtp/markup/XTPMarkupResourceDictionary.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/tests/MarkupBuildTesting.h"
#include "zel/testing/Fuzz.h"

namespace {
// Boxes alive now: the constructor of CBuildBox counts up and its destructor down, which covers
// CBuildLine as well. Tests compare it with 0 after releasing their trees, so a box leaked by one
// test also fails the later ones that check.
int g_nLiveBoxes = 0;
}

// Keeps what it is given, in order; takes text and children.
class CBuildBox : public CXTPMarkupFrameworkElement {
  DECLARE_MARKUPCLASS(CBuildBox)

 public:
  CBuildBox() { ++g_nLiveBoxes; }
  ~CBuildBox() override {
    // Gives back the references that AddContent took over.
    for (CXTPMarkupObject* p : m_arrContent) p->Release();
    --g_nLiveBoxes;
  }
  // Keeps the reference it is handed without adding one; the destructor releases it. No object is
  // refused here, so errors about content in these tests come from the builder or from other
  // classes.
  void AddContent(CXTPMarkupBuilder*, CXTPMarkupObject* pContent) override {
    pContent->SetLogicalParent(this);
    m_arrContent.push_back(pContent);
  }
  BOOL HasContent() const override { return !m_arrContent.empty(); }
  int GetLogicalChildCount() const override { return static_cast<int>(m_arrContent.size()); }
  // Not range checked: n must be from 0 to GetLogicalChildCount() - 1.
  CXTPMarkupObject* GetLogicalChild(int n) const override { return m_arrContent[n]; }

  // Texts quoted, children by tag with their own content.
  std::wstring Describe() const {
    // Recursive, and without the tag of the box it is called on: a Lane holding the text "Hello "
    // and a Lane with "World" gives 'Hello ',Lane['World']. An object that is neither text nor box
    // appears by its class name.
    std::wstring s;
    for (CXTPMarkupObject* p : m_arrContent) {
      if (!s.empty()) s += L",";
      if (CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(p))
        s += L"'" + std::wstring(static_cast<LPCWSTR>(*pText)) + L"'";
      else if (CBuildBox* pBox = MarkupDynamicCast<CBuildBox>(p))
        s += std::wstring(pBox->GetTagName()) + L"[" + pBox->Describe() + L"]";
      else
        s += p->GetType()->GetClassName();
    }
    return s;
  }

  // Owns one reference to each entry. The same text object may be held by several boxes, as the
  // shared space is.
  std::vector<CXTPMarkupObject*> m_arrContent;
  // Null until RegisterMarkupClass fills them in.
  static CXTPMarkupDependencyProperty* m_pBackgroundProperty;
  static CXTPMarkupDependencyProperty* m_pTagProperty;
  static CXTPMarkupDependencyProperty* m_pRowProperty;
  static CXTPMarkupDependencyProperty* m_pStopsProperty;
};

// Takes a space between its children.
class CBuildLine : public CBuildBox {
  DECLARE_MARKUPCLASS(CBuildLine)

 public:
  // The builder keeps a space between two children when the element that holds them answers TRUE;
  // in a plain box the space is dropped.
  BOOL AcceptsWhitespaceContent() const override { return TRUE; }
};

// The first argument is the tag that documents use, so CBuildLine is written Lane.
IMPLEMENT_MARKUPCLASS(L"Box", CBuildBox, CXTPMarkupFrameworkElement)
IMPLEMENT_MARKUPCLASS(L"Lane", CBuildLine, CBuildBox)

CXTPMarkupDependencyProperty* CBuildBox::m_pBackgroundProperty = nullptr;
CXTPMarkupDependencyProperty* CBuildBox::m_pTagProperty = nullptr;
CXTPMarkupDependencyProperty* CBuildBox::m_pRowProperty = nullptr;
CXTPMarkupDependencyProperty* CBuildBox::m_pStopsProperty = nullptr;

void CBuildBox::RegisterMarkupClass() {
  // Typed as a brush, so attribute text is converted and text that names no colour is an error.
  m_pBackgroundProperty = CXTPMarkupDependencyProperty::Register(
      L"Background", MARKUP_TYPE(CXTPMarkupBrush), MARKUP_TYPE(CBuildBox));
  // Typed as the base of all markup objects, so it can hold whatever an attribute or extension
  // yields: a string, a colour or a type.
  m_pTagProperty = CXTPMarkupDependencyProperty::Register(L"Tag", MARKUP_TYPE(CXTPMarkupObject),
                                                          MARKUP_TYPE(CBuildBox));
  // Attached, and set in the documents with its owner's name, as Box.Row.
  m_pRowProperty = CXTPMarkupDependencyProperty::RegisterAttached(
      L"Row", MARKUP_TYPE(CXTPMarkupInt), MARKUP_TYPE(CBuildBox));
  // A collection type: elements written inside Box.Stops are gathered into it instead of replacing
  // one another.
  m_pStopsProperty = CXTPMarkupDependencyProperty::Register(
      L"Stops", MARKUP_TYPE(CXTPMarkupGradientStops), MARKUP_TYPE(CBuildBox));
}
// Adds no property; a Lane uses those of CBuildBox.
void CBuildLine::RegisterMarkupClass() {}

namespace {

// The tree (a new reference) or null, with the error text.
CBuildBox* BuildText(CXTPMarkupBuilder& builder, const std::wstring& text, std::wstring* pError = nullptr) {
  // The cast is unchecked, so a document that builds must have a Box or a Lane as its root. Null
  // passes through.
  return static_cast<CBuildBox*>(MarkupBuildText(builder, text, pError));
}

// The meaning of lpszContent depends on the test: the expected Describe() text in one, the
// expected colour in the other.
struct BuildCase {
  LPCWSTR lpszDocument;
  LPCWSTR lpszContent;
};

TEST(MarkupBuilder, ContentAndWhitespace) {
  // A run of spaces and line breaks shrinks to one space and disappears at the edges of an
  // element, but stays next to a child: "Hello " keeps its space before the inner Lane. A comment
  // and a CDATA section add nothing and do not split the text around them, so the pieces join into
  // 'abc'. The last row sets a property, which is not content.
  const BuildCase kCases[] = {
      {L"<Lane>Hello <Lane>World</Lane></Lane>", L"'Hello ',Lane['World']"},
      {L"<Lane><Lane>a</Lane> <Lane>b</Lane></Lane>", L"Lane['a'],' ',Lane['b']"},
      // A box that takes no whitespace content drops the space.
      {L"<Box><Box>a</Box> <Box>b</Box></Box>", L"Box['a'],Box['b']"},
      {L"<Lane>a </Lane>", L"'a'"},
      {L"<Lane>  a \r\n b  </Lane>", L"'a b'"},
      {L"<Lane><Lane/> x</Lane>", L"Lane[],' x'"},
      {L"<Lane>a<!-- c -->b<![CDATA[<raw>]]>c</Lane>", L"'abc'"},
      {L"<Box Tag='{}{x}'/>", L""},
  };
  for (const BuildCase& c : kCases) {
    // A new builder for each row, so no row depends on the one before.
    CXTPMarkupBuilder builder;
    std::wstring error;
    CBuildBox* pRoot = BuildText(builder, c.lpszDocument, &error);
    ASSERT_NE(pRoot, nullptr) << c.lpszDocument << ": " << error;
    EXPECT_EQ(pRoot->Describe(), c.lpszContent) << c.lpszDocument;
    pRoot->Release();
  }
  EXPECT_EQ(g_nLiveBoxes, 0);
}

TEST(MarkupBuilder, BetweenInlineElementsTheSpaceIsShared) {
  CXTPMarkupBuilder builder;
  // Both trees stay alive until the comparison, so equal pointers mean one shared object and not a
  // reused address.
  CBuildBox* pFirst = BuildText(builder, L"<Lane><Lane/> <Lane/></Lane>");
  // The children here are plain boxes, yet the space is kept: the Lane around them decides.
  CBuildBox* pSecond = BuildText(builder, L"<Lane><Box/> <Box/></Lane>");
  ASSERT_TRUE(pFirst && pSecond);
  ASSERT_EQ(pFirst->m_arrContent.size(), 3u);
  ASSERT_EQ(pSecond->m_arrContent.size(), 3u);
  // One object serves both trees, so its reference count must cover both; releasing the first tree
  // must not destroy the space that the second still holds.
  EXPECT_EQ(pFirst->m_arrContent[1], pSecond->m_arrContent[1]);
  pFirst->Release();
  pSecond->Release();
}

TEST(MarkupBuilder, AttributesAndExtensions) {
  CXTPMarkupBuilder builder;
  std::wstring error;
  // A leading {} marks the rest as plain text, so '{}{x}' is the string {x} and not an extension.
  // The namespace addresses are arbitrary: the tags and the x: extensions resolve all the same.
  CBuildBox* pRoot = BuildText(
      builder,
      L"<Box xmlns='urn:a' xmlns:x='urn:b' Tag='{}{x}' Box.Row='3' Background='#FF0000'>"
      L"<Box Background='{x:Static SystemColors.HighlightBrush}' Tag='{x:Type Lane}'/>"
      L"<Box Background='{x:Static SystemColors.HighlightBrush}'"
      L" Tag='{x:Static SystemColors.WindowTextColor}'/></Box>",
      &error);
  ASSERT_NE(pRoot, nullptr) << error;
  // Values from GetValue are borrowed here: the test releases the root and nothing else.
  CXTPMarkupString* pTag = MarkupDynamicCast<CXTPMarkupString>(pRoot->GetValue(CBuildBox::m_pTagProperty));
  ASSERT_NE(pTag, nullptr);
  EXPECT_STREQ(*pTag, L"{x}");
  CXTPMarkupInt* pRow = MarkupDynamicCast<CXTPMarkupInt>(pRoot->GetValue(CBuildBox::m_pRowProperty));
  ASSERT_NE(pRow, nullptr);
  EXPECT_EQ(static_cast<int>(*pRow), 3);
  CXTPMarkupBrush* pBrush =
      MarkupDynamicCast<CXTPMarkupBrush>(pRoot->GetValue(CBuildBox::m_pBackgroundProperty));
  ASSERT_NE(pBrush, nullptr);
  EXPECT_EQ(pBrush->GetColor(), RGB(255, 0, 0));

  ASSERT_EQ(pRoot->m_arrContent.size(), 2u);
  CXTPMarkupObject* pFirst = pRoot->m_arrContent[0];
  CXTPMarkupObject* pSecond = pRoot->m_arrContent[1];
  CXTPMarkupBrush* pHighlight =
      MarkupDynamicCast<CXTPMarkupBrush>(pFirst->GetValue(CBuildBox::m_pBackgroundProperty));
  ASSERT_NE(pHighlight, nullptr);
  EXPECT_EQ(pHighlight->GetColor(), GetSysColor(COLOR_HIGHLIGHT));
  // Both elements must get the very same brush object, so the pointers are compared and not the
  // colours.
  EXPECT_EQ(pHighlight, pSecond->GetValue(CBuildBox::m_pBackgroundProperty));
  // The x:Type extension yields the type object itself, not its name.
  EXPECT_EQ(pFirst->GetValue(CBuildBox::m_pTagProperty), MARKUP_TYPE(CBuildLine));
  CXTPMarkupColor* pColor = MarkupDynamicCast<CXTPMarkupColor>(pSecond->GetValue(CBuildBox::m_pTagProperty));
  ASSERT_NE(pColor, nullptr);
  // As with gradient stops, the value is the alpha byte above a COLORREF, so the system colour
  // needs no swapping of bytes.
  EXPECT_EQ(pColor->GetARGB(), 0xFF000000 | GetSysColor(COLOR_WINDOWTEXT));
  pRoot->Release();
}

TEST(MarkupBuilder, PropertyElements) {
  CXTPMarkupBuilder builder;
  std::wstring error;
  // What a second child does depends on the type of the property: the blue brush replaces the red
  // one, while both stops are collected. Plain text inside Box.Tag becomes a string value.
  CBuildBox* pRoot = BuildText(
      builder,
      L"<Box><Box.Background><SolidColorBrush Color='Red'/><SolidColorBrush Color='Blue'/>"
      L"</Box.Background><Box.Stops><GradientStop Offset='0'/><GradientStop Offset='1'/>"
      L"</Box.Stops><Box.Tag>text</Box.Tag>kept</Box>",
      &error);
  ASSERT_NE(pRoot, nullptr) << error;
  CXTPMarkupBrush* pBrush =
      MarkupDynamicCast<CXTPMarkupBrush>(pRoot->GetValue(CBuildBox::m_pBackgroundProperty));
  ASSERT_NE(pBrush, nullptr);
  EXPECT_EQ(pBrush->GetColor(), RGB(0, 0, 255));
  CXTPMarkupGradientStops* pStops =
      MarkupDynamicCast<CXTPMarkupGradientStops>(pRoot->GetValue(CBuildBox::m_pStopsProperty));
  ASSERT_NE(pStops, nullptr);
  EXPECT_EQ(pStops->GetCount(), 2);
  CXTPMarkupString* pTag = MarkupDynamicCast<CXTPMarkupString>(pRoot->GetValue(CBuildBox::m_pTagProperty));
  ASSERT_NE(pTag, nullptr);
  EXPECT_STREQ(*pTag, L"text");
  // Property elements leave no trace in the content; the text after them is all that remains.
  EXPECT_EQ(pRoot->Describe(), L"'kept'");
  pRoot->Release();
}

TEST(MarkupBuilder, ResourcesFromEnclosingElements) {
  // The lookup climbs from the element outwards and the nearest dictionary wins, so the second row
  // gives blue, not the outer red. The extra space before k in the first row does no harm. In the
  // third the {} escape applies to the key and to the reference alike, and both mean {x}. The last
  // row finds no dictionary entry, so the system brush answers for its key.
  const BuildCase kCases[] = {
      {L"<Box><Box.Resources><SolidColorBrush x:Key='k' Color='Red'/></Box.Resources>"
       L"<Box Background='{StaticResource  k}'/></Box>",
       L"ff0000"},
      {L"<Box><Box.Resources><SolidColorBrush x:Key='k' Color='Red'/></Box.Resources>"
       L"<Box><Box.Resources><SolidColorBrush x:Key='k' Color='Blue'/></Box.Resources>"
       L"<Box Background='{DynamicResource k}'/></Box></Box>",
       L"0000ff"},
      {L"<Box><Box.Resources><SolidColorBrush x:Key='k' Color='Red'/>"
       L"<SolidColorBrush x:Key='{}{x}' Color='Lime'/></Box.Resources>"
       L"<Box Background='{StaticResource {}{x}}'/></Box>",
       L"00ff00"},
      {L"<Box><Box Background='{StaticResource {x:Static SystemColors.WindowBrushKey}}'/></Box>",
       L"window"},
  };
  for (const BuildCase& c : kCases) {
    CXTPMarkupBuilder builder;
    std::wstring error;
    CBuildBox* pRoot = BuildText(builder, c.lpszDocument, &error);
    ASSERT_NE(pRoot, nullptr) << c.lpszDocument << ": " << error;
    // Follows the last child down to the innermost box, the one that holds the reference. The cast
    // is valid because the content in these documents is boxes alone; resources are not content.
    CBuildBox* pInner = pRoot;
    while (!pInner->m_arrContent.empty()) pInner = static_cast<CBuildBox*>(pInner->m_arrContent.back());
    CXTPMarkupBrush* pBrush =
        MarkupDynamicCast<CXTPMarkupBrush>(pInner->GetValue(CBuildBox::m_pBackgroundProperty));
    ASSERT_NE(pBrush, nullptr) << c.lpszDocument;
    WCHAR szColor[16];
    COLORREF clr = pBrush->GetColor();
    // The macros pick the bytes out of the COLORREF, so the text reads red, green, blue: Lime
    // gives 00ff00.
    swprintf(szColor, 16, L"%02x%02x%02x", GetRValue(clr), GetGValue(clr), GetBValue(clr));
    // The window colour depends on the machine, so it is compared with the system's value and not
    // with a fixed text.
    if (wcscmp(c.lpszContent, L"window") == 0)
      EXPECT_EQ(clr, GetSysColor(COLOR_WINDOW));
    else
      EXPECT_STREQ(szColor, c.lpszContent) << c.lpszDocument;
    pRoot->Release();
  }
  EXPECT_EQ(g_nLiveBoxes, 0);
}

struct ErrorCase {
  LPCWSTR lpszDocument;
  LPCWSTR lpszError;
};

TEST(MarkupBuilder, ErrorsNameTheLineAndPosition) {
  // Line and position count from 1 and tell how far the reader has come, not where the faulty tag
  // starts: the 12 characters of <Box></Lane> give position 13. After a line break the position
  // starts again. Two errors, text at the start and a root of the wrong type, carry no position.
  // In the row with the box's own resources, the attribute is resolved before the content is read,
  // so a key defined inside the element itself is not found.
  const ErrorCase kCases[] = {
      {L"text", L"Data at the root level is invalid"},
      {L"<!-- only -->", L"Root element is missing. Line 1, position 14"},
      {L"<Box><Box>", L"Unexpected end of file has occurred. The following elements are not closed: 'Box'. Line 1, position 11"},
      {L"<Box/><Box/>", L"There are multiple root elements. Line 1, position 12"},
      {L"<Box/>x", L"Data at the root level is invalid. Line 1, position 8"},
      {L"<Box>\n  <Nothing/></Box>", L"The tag 'Nothing' does not exist in XML namespace. Line 2, position 12"},
      {L"<Box.Tag>a</Box.Tag>", L"The tag 'Box.Tag' does not exist in XML namespace. Line 1, position 10"},
      {L"<Box><Box.Nothing/></Box>", L"The tag 'Box.Nothing' does not exist in XML namespace. Line 1, position 19"},
      {L"<Box></Lane>", L"The 'Box' start tag does not match the end tag of 'Lane'. Line 1, position 13"},
      {L"<Box><Box.Tag></Box.Tag></Box>", L"'Tag' property does not have a value. Line 1, position 25"},
      {L"<Box x:Class='a'/>", L"The property 'x:Class' does not exist in XML namespace. Line 1, position 17"},
      {L"<Box Tag='{x:Type Line'/>", L"Markup extension expressions must end with '}'. Line 1, position 24"},
      {L"<Box Tag='{x:Type Nothing}'/>", L"Cannot find type 'Nothing'. Line 1, position 28"},
      {L"<Box Tag='{Binding a}'/>", L"The tag 'Binding a' does not exist in XML namespace. Line 1, position 23"},
      {L"<Box Tag='{StaticResource  k }'/>", L"Cannot find resource named ' k '. Resource names are case sensitive. Line 1, position 32"},
      {L"<Box Tag='{x:Static SystemColors.Nothing}'/>", L"Cannot find the static member  'SystemColors.Nothing'. Line 1, position 43"},
      {L"<Box Tag='{x:Static SystemColors.highlightBrush}'/>", L"Cannot find the static member  'SystemColors.highlightBrush'. Line 1, position 50"},
      {L"<Box Background='Nothing'/>", L"Cannot convert string in attribute 'Background' to object of type 'CXTPMarkupBrush'. Line 1, position 26"},
      {L"<Box><Box.Resources><Box/></Box.Resources></Box>",
       L"Objects added to Dictionary must have Key attribute or some other type of associated Key. Line 1, position 27"},
      {L"<Box><Box.Resources><Box x:Key='a'/><Box x:Key='a'/></Box.Resources></Box>",
       L"Dictionary key is already used. Key attributes must be unique.. Line 1, position 53"},
      {L"<Box Background='{StaticResource k}'><Box.Resources><SolidColorBrush x:Key='k'/>"
       L"</Box.Resources></Box>",
       L"Cannot find resource named 'k'. Resource names are case sensitive. Line 1, position 37"},
      {L"<SolidColorBrush Color='Red'/>", L"Root element have to be 'CXTPMarkupUIElement' type"},
      {L"<Box><Box", L"Unexpected end of file has occurred.. Line 1, position 10"},
  };
  for (const ErrorCase& c : kCases) {
    CXTPMarkupBuilder builder;
    std::wstring error;
    CBuildBox* pRoot = BuildText(builder, c.lpszDocument, &error);
    EXPECT_EQ(pRoot, nullptr) << c.lpszDocument;
    // If a tree comes back against expectation, it is still released, so that one failing row does
    // not upset the count at the end.
    if (pRoot) pRoot->Release();
    // The whole text is compared, so a changed word, full stop or position fails the row.
    EXPECT_EQ(error, c.lpszError) << c.lpszDocument;
  }
  // A failed build must release the part of the tree it had already made, as the caller gets no
  // pointer to it.
  EXPECT_EQ(g_nLiveBoxes, 0);
}

// Nested(2) gives <Box><Box></Box></Box>; 0 gives an empty string.
std::wstring Nested(int nDepth) {
  std::wstring s;
  for (int i = 0; i < nDepth; ++i) s += L"<Box>";
  for (int i = 0; i < nDepth; ++i) s += L"</Box>";
  return s;
}

TEST(MarkupBuilder, NestingIsBounded) {
  CXTPMarkupBuilder builder;
  std::wstring error;
  // Tests both sides of the limit: exactly kMaxNesting levels build, one more is an error and not
  // a deeper recursion.
  CBuildBox* pRoot = BuildText(builder, Nested(CXTPMarkupBuilder::kMaxNesting), &error);
  ASSERT_NE(pRoot, nullptr) << error;
  pRoot->Release();
  EXPECT_EQ(BuildText(builder, Nested(CXTPMarkupBuilder::kMaxNesting + 1), &error), nullptr);
  // A test for the beginning of the text: rfind from 0 can match at the start alone. The position
  // is left out because it moves with the limit.
  EXPECT_EQ(error.rfind(L"Elements are nested too deeply. Line 1", 0), 0u) << error;
  EXPECT_EQ(g_nLiveBoxes, 0);
}

TEST(MarkupBuilder, Utf8EncodingInstruction) {
  // The content is the two bytes C3 A9, which are one character (E9) in UTF-8 and two characters
  // in code page 1252.
  const char kText[] = "<?xml version='1.0' encoding='utf-8'?><Box>\xC3\xA9</Box>";
  for (bool bUtf8 : {true, false}) {
    // Offset 30 is the u of utf-8 in the instruction. Both names have five letters, but a change
    // to the text before them moves the offset.
    std::string text = bUtf8 ? kText : std::string(kText).replace(30, 5, "ascii");
    CXTPMarkupParser parser;
    // The code page to start from. The utf-8 instruction must override it; the name ascii must
    // leave it in force, which the two separate characters in the result show.
    parser.SetEncoding(1252);
    // The parser gets the start and the end of the bytes, not a terminated string; text is
    // declared before it and outlives the build.
    parser.SetBuffer(reinterpret_cast<const BYTE*>(text.data()),
                     reinterpret_cast<const BYTE*>(text.data() + text.size()));
    CXTPMarkupBuilder builder;
    CBuildBox* pRoot = static_cast<CBuildBox*>(builder.Build(&parser));
    ASSERT_NE(pRoot, nullptr) << builder.GetErrorText();
    EXPECT_EQ(pRoot->Describe(), bUtf8 ? L"'\xE9'" : L"'\xC3\xA9'");
    pRoot->Release();
  }
}

TEST(MarkupBuilderRobustness, MutatedDocumentsGiveATreeOrNull) {
  // Valid documents that between them reach content, attributes, resources, property elements, the
  // encoding instruction and deep nesting, so that mutations start close to each of these paths.
  const std::vector<std::wstring> kSamples = {
      L"<Lane>Hello <Lane>World</Lane> <Box Tag='{}{x}' Box.Row='2'/></Lane>",
      L"<Box><Box.Resources><SolidColorBrush x:Key='k' Color='Red'/></Box.Resources>"
      L"<Box Background='{StaticResource k}'/><Box.Stops><GradientStop Offset='1'/></Box.Stops></Box>",
      L"<?xml encoding='utf-8'?><Box Background='{x:Static SystemColors.HighlightBrush}'"
      L" Tag='{x:Type Lane}'><Box.Background><SolidColorBrush/></Box.Background></Box>",
      Nested(40),
  };
  zel::testing::FuzzOptions options;
  options.count = 20000;
  options.grammar.brackets = L"<>{}''";
  options.grammar.delimiters = L"<>/=' {}.:";
  // Several pieces are left open, such as "{StaticResource " without its brace, to lead into the
  // error paths of extensions and tags.
  options.grammar.words = {L"Box",  L"Lane", L"Box.Tag", L"Box.Resources", L"x:Key", L"{}",
                           L"{StaticResource ", L"{x:Static SystemColors.", L"{x:Type ", L"</", L"/>",
                           L"xmlns", L"Background", L"SolidColorBrush", L"GradientStop"};
  // The options set above go in as the starting values, so new settings belong before this call.
  options = zel::testing::FromEnvironment(options);
  // One builder for the whole run: anything a failed build leaves behind in it can show up in the
  // next document.
  CXTPMarkupBuilder builder;
  zel::testing::FuzzResult result = zel::testing::FuzzText(
      kSamples,
      [&](const std::wstring& text) -> std::string {
        // An empty string means the document passed; other text is the reason for the failure.
        CXTPMarkupParser parser;
        parser.SetText(text.c_str());
        CXTPMarkupUIElement* pRoot = builder.Build(&parser);
        // Null is a valid answer, but then the builder has to say why.
        if (!pRoot && !*builder.GetErrorText()) return "null without an error text";
        if (pRoot) pRoot->Release();
        // Counted after every document, so a leak is tied to the text that caused it. This relies
        // on no box being alive when the test starts.
        return g_nLiveBoxes == 0 ? std::string() : "boxes left alive";
      },
      options);
  // Prints the reason together with the text the fuzzer reports for it, so the failure can be
  // repeated as a single case.
  EXPECT_TRUE(result.ok()) << result.reason << " " << result.smallest;
}

}  // namespace
