// How the XML store finds its sections, list items and values in a loaded
// document: what the DOM's own queries find, on documents with comments,
// instructions, text, repeated names and namespaces between the elements;
// and what a save leaves in a document it did not write itself.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::TempDir;

// Each name the tests ask for has lookalikes around it. A comment, an instruction and text
// carrying the word Options come before the first Options element. Events stands with a prefix, in
// a default namespace and plain. Item also occurs nested in another Item and in a namespace of its
// own. The A attribute says which element a lookup reached.
const char kDocument[] =
    "<?xml version=\"1.0\"?>\n"
    "<Root CompactMode=\"1\">\n"
    "  <!--Options-->\n"
    "  <?Options x?>\n"
    "  text Options\n"
    "  <Options A=\"first\"/>\n"
    "  <Options A=\"second\"/>\n"
    "  <p:Events xmlns:p=\"urn:p\" A=\"prefixed\"/>\n"
    "  <Events xmlns=\"urn:d\" A=\"in a namespace\"/>\n"
    "  <Events A=\"plain\"/>\n"
    "  <Item A=\"1\"/><Other A=\"other\"/><Item A=\"2\"><Item A=\"nested\"/></Item>\n"
    "  <Item xmlns=\"urn:z\" A=\"z\"/><!--x--><Item A=\"3\"/>\n"
    "  <Values Padded=\"  two  spaces  \" Tab=\"a&#9;b\" Feed=\"a&#10;b\" Empty=\"\"\n"
    "          Marks=\"&lt;&amp;&quot;\" Wide=\"\xC3\xBC\xE2\x82\xAC\" Case=\"upper\"/>\n"
    "</Root>\n";

// Gives "-" for a null node, a missing attribute or a failed read. The tests pass the same "-" as
// the default to ExchangeProp, so both sides agree on what is absent. An attribute that is there
// but empty gives an empty string instead.
CString Attribute(IXMLDOMNode* pNode, LPCWSTR pcszName) {
  if (!pNode) return L"-";
  CXTPComPtr<IXMLDOMNamedNodeMap> attributes;
  CXTPComPtr<IXMLDOMNode> attribute;
  BSTR name = SysAllocString(pcszName);
  if (SUCCEEDED(pNode->get_attributes(&attributes)) && attributes)
    attributes->getNamedItem(name, &attribute);
  SysFreeString(name);
  BSTR text = nullptr;
  if (!attribute || FAILED(attribute->get_text(&text))) return L"-";
  // SysStringLen is 0 for a null BSTR, so that case also becomes an empty string.
  CString s(text, SysStringLen(text));
  SysFreeString(text);
  return s;
}

// Each test gets a folder of its own with kDocument as doc.xml. A test that needs other content
// writes over that file before it loads.
class XmlLookup : public ::testing::Test {
 protected:
  void SetUp() override { m_dir.Write(L"doc.xml", kDocument); }

  // A fresh load for every lookup: a missing section adds its element.
  void Load(CXTPPropExchangeXMLNode& px) {
    // ASSERT_TRUE returns from the function it stands in, which is why Load gives back nothing and
    // fills the caller's store. PrepareStore runs here because the tests go on to query
    // px.m_pSectionNode directly.
    ASSERT_TRUE(px.LoadFromFile((m_dir / L"doc.xml").c_str()));
    ASSERT_TRUE(px.PrepareStore());
  }

  static CXTPComPtr<IXMLDOMNode> Select(IXMLDOMNode* pNode, LPCWSTR pcszQuery) {
    CXTPComPtr<IXMLDOMNode> found;
    BSTR query = SysAllocString(pcszQuery);
    // With no match selectSingleNode returns S_FALSE, which SUCCEEDED would accept, so the test is
    // for S_OK itself. The caller then gets a null pointer, which Attribute turns into "-".
    if (pNode->selectSingleNode(query, &found) != S_OK) found.Release();
    SysFreeString(query);
    return found;
  }

  static std::vector<CString> SelectAll(IXMLDOMNode* pNode, LPCWSTR pcszQuery) {
    std::vector<CString> values;
    CXTPComPtr<IXMLDOMNodeList> list;
    BSTR query = SysAllocString(pcszQuery);
    const HRESULT hr = pNode->selectNodes(query, &list);
    SysFreeString(query);
    LONG n = 0;
    // After a failed query n stays 0, the loop is skipped and the result is empty.
    if (SUCCEEDED(hr) && list) list->get_length(&n);
    for (LONG i = 0; i < n; ++i) {
      CXTPComPtr<IXMLDOMNode> item;
      list->get_item(i, &item);
      // An element without an A still adds "-", so the size of the result is also the number of
      // elements found.
      values.push_back(Attribute(item, L"A"));
    }
    return values;
  }

  TempDir m_dir;
};

TEST_F(XmlLookup, SectionsAreTheElementsTheDomQueryFinds) {
  // Missing, Opt-ions and _x.1 have no element in the document; the last two are still legal XML
  // names, with punctuation inside.
  const LPCWSTR names[] = {L"Options", L"Events", L"Item", L"Other", L"Missing", L"p:Events",
                           L"Opt-ions", L"_x.1"};
  for (LPCWSTR name : names) {
    CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Root");
    Load(px);
    // The query has to run before GetSection, which adds an element for a missing name; this way
    // it sees the document as it was loaded.
    const CString expected = Attribute(Select(px.m_pSectionNode, name), L"A");
    CXTPPropExchangeSection section(px.GetSection(name));
    CString value;
    section->ExchangeProp(L"A", VT_LPSTR, &value, L"-");
    EXPECT_EQ(value, expected) << CStringA(name).GetString();
  }
}

TEST_F(XmlLookup, ListItemsAreTheElementsTheDomQueryFinds) {
  struct Row {
    LPCWSTR pcszItem;
    LPCWSTR pcszQuery;
  };
  // An empty item name is paired with the query for all child elements, whatever they are called.
  const Row rows[] = {{L"Item", L"Item"}, {L"Options", L"Options"}, {L"", L"*"},
                      {L"Events", L"Events"}, {L"None", L"None"}};
  for (const Row& row : rows) {
    CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Root");
    Load(px);
    const std::vector<CString> expected = SelectAll(px.m_pSectionNode, row.pcszQuery);
    CXTPPropExchangeEnumeratorPtr e(px.CreateEnumerator(row.pcszItem));
    // The count passed is 0 although items are expected: ItemCount has to come from the document.
    POSITION pos = e->Start(0);
    EXPECT_EQ(e->ItemCount(), expected.size()) << CStringA(row.pcszQuery).GetString();
    std::vector<CString> values;
    // Stops one item past the expected number. With three expected, an enumerator that never ends
    // gives four values and fails the comparison instead of hanging the test.
    while (pos && values.size() <= expected.size()) {
      CXTPPropExchangeSection item(e->Next(pos));
      CString value;
      item->ExchangeProp(L"A", VT_LPSTR, &value, L"-");
      values.push_back(value);
    }
    EXPECT_EQ(values, expected) << CStringA(row.pcszQuery).GetString();
  }
}

// Items after a count are found in one walk over the list: each is the
// element the DOM's query of its name finds, the first of repeated names,
// never a comment, an instruction or an element of another name.
TEST_F(XmlLookup, NumberedItemsAreTheElementsTheDomQueryFinds) {
  // Item1 exists here just as a comment, an instruction and text, Item5 not at all, and Item6 has
  // no A of its own. Item04 must not pass for Item4, nor the Item4 nested in Item6. The plain
  // Item2 comes after Item4, so the elements are not in number order.
  m_dir.Write(L"doc.xml",
              "<Root CompactMode=\"1\"><List Count=\"7\">\n"
              "  <!--Item1--><?Item1 x?>Item1\n"
              "  <Item0 A=\"first zero\"/><Item0 A=\"second zero\"/>\n"
              "  <Item2 xmlns=\"urn:z\" A=\"in a namespace\"/>\n"
              "  <p:Item3 xmlns:p=\"urn:p\" A=\"prefixed\"/><Item3 A=\"three\"/>\n"
              "  <Item04 A=\"padded\"/><Item6><Item4 A=\"nested\"/></Item6>\n"
              "  <Item4 A=\"four\"/><Item4 A=\"four again\"/><Item2 A=\"two\"/>\n"
              "</List></Root>\n");
  CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Root");
  Load(px);
  CXTPPropExchangeSection list(px.GetSection(L"List"));
  CXTPComPtr<IXMLDOMNode> listNode = Select(px.m_pSectionNode, L"List");
  ASSERT_TRUE(listNode);
  std::vector<std::wstring> expected;
  for (int i = 0; i < 7; ++i)
    expected.push_back(Attribute(Select(listNode, (L"Item" + std::to_wstring(i)).c_str()), L"A").GetString());
  // Pins one expected value as a literal. Without it, queries that found nothing would make a list
  // of "-" that a store finding nothing would match.
  ASSERT_EQ(expected[0], L"first zero");
  CXTPPropExchangeEnumeratorPtr e(list->CreateEnumerator(L"Item"));
  POSITION pos = e->Start(0);
  EXPECT_EQ(e->ItemCount(), 7u);
  // Seven agrees with the Count attribute, not with the ten elements directly in List.
  EXPECT_EQ(e->CountPresent(), 7u);
  std::vector<std::wstring> values;
  while (pos && values.size() <= expected.size()) {
    CXTPPropExchangeSection item(e->Next(pos));
    CString value;
    item->ExchangeProp(L"A", VT_LPSTR, &value, L"-");
    values.push_back(value.GetString());
  }
  EXPECT_EQ(values, expected);
}

TEST_F(XmlLookup, ValuesAreTheAttributesTextAsTheDomGivesIt) {
  // Tab and Feed are written as character references, because a parser turns a literal tab or line
  // break in an attribute into a space. XML names are case-sensitive, so "case" must not find
  // Case.
  const LPCWSTR names[] = {L"Padded", L"Tab", L"Feed", L"Empty", L"Marks",
                           L"Wide",   L"Case", L"case", L"Missing"};
  CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Root");
  Load(px);
  CXTPPropExchangeSection section(px.GetSection(L"Values"));
  CXTPComPtr<IXMLDOMNode> values = Select(px.m_pSectionNode, L"Values");
  for (LPCWSTR name : names) {
    // Read as the store's text form: without its escapes undone.
    BSTR bstr = nullptr;
    const LPCWSTR pcszDefault = L"-";
    section->ExchangeProp(name, VT_BSTR, &bstr, pcszDefault);
    // EXPECT_STREQ tells a null pointer from an empty string, so for Empty the store has to hand
    // back a real, empty BSTR.
    EXPECT_STREQ(bstr, Attribute(values, name).GetString()) << CStringA(name).GetString();
    SysFreeString(bstr);
  }
}

// Saving into a loaded document: a value already there keeps its place,
// a new one comes last; a cleared section goes, also where none was, and
// the next access adds one at the end.
TEST_F(XmlLookup, SavingIntoALoadedDocumentKeepsItsOrder) {
  // Written without line breaks, so the line breaks and tabs expected below come from the save.
  m_dir.Write(L"doc.xml",
              "<Root CompactMode=\"1\"><S A=\"1\" B=\"2\"/><T X=\"1\"/><T X=\"2\"/><U/></Root>");
  CXTPPropExchangeXMLNode px(FALSE, nullptr, L"Root");
  ASSERT_TRUE(px.LoadFromFile((m_dir / L"doc.xml").c_str()));
  {
    CXTPPropExchangeSection s(px.GetSection(L"S"));
    LONG a = 7, c = 9;
    // C is written before A, yet the file has A, B, C: A changes to 7 where it stands, B is not
    // touched and C is appended.
    s->ExchangeProp(L"C", VT_I4, &c);
    s->ExchangeProp(L"A", VT_I4, &a);
    CXTPPropExchangeSection t(px.GetSection(L"T"));
    // This removes the first T alone. The write of Y then lands in the T that is left, which gives
    // X="2" Y="3".
    t->EmptySection();
    LONG x = 3;
    t->ExchangeProp(L"Y", VT_I4, &x);
    CXTPPropExchangeSection v(px.GetSection(L"V"));
    // V was not in the document and nothing is written after the clearing, so no V may appear in
    // the file.
    v->EmptySection();
    CXTPPropExchangeSection w(px.GetSection(L"W"));
    w->EmptySection();
    // The write after the clearing creates W anew, behind U.
    w->ExchangeProp(L"Z", VT_I4, &x);
    // The text already holds an escaped ampersand. It has to be escaped again, to &amp;amp;, or it
    // would read back as a bare &.
    CString marks = L"a<&\"'>b &amp; \xFC";
    w->ExchangeProp(L"M", VT_LPSTR, &marks);
  }
  ASSERT_EQ(px.SaveToFile((m_dir / L"doc.xml").c_str()), S_OK);
  const std::string file = m_dir.Read(L"doc.xml");
  EXPECT_NE(file.find("<Root CompactMode=\"1\">\r\n\t<S A=\"7\" B=\"2\" C=\"9\"/>\r\n"
                      "\t<T X=\"2\" Y=\"3\"/>\r\n\t<U/>\r\n\t<W Z=\"3\" M=\"a&lt;&amp;&quot;'&gt;b &amp;amp; \xC3\xBC\"/>\r\n</Root>"),
            std::string::npos)
      << file;
}

}  // namespace
