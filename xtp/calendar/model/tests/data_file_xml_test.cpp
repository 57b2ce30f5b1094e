// The XML form of the memory provider's data file, read back with the DOM
// itself: the root, its sections and the elements of a series.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml.h>

#include <string>
#include <vector>

#include "CalendarFileDump.h"
#include "CalendarTestStore.h"
#include "ProviderTestSupport.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/common/XTPComPtr.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::Day;
using zel::testing::TempDir;

// The class ID says which object to create, the interface IDs which view of it to ask for. The
// four differ in the first number alone, ending in 90, 81, 80 and 86.
constexpr CLSID kCLSID_DOMDocument = {
    0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
constexpr IID kIID_IXMLDOMDocument = {
    0x2933BF81, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
constexpr IID kIID_IXMLDOMNode = {
    0x2933BF80, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
constexpr IID kIID_IXMLDOMElement = {
    0x2933BF86, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

std::wstring XmlConnection(const std::wstring& path) {
  return L"Provider=XML;Data Source='" + path + L"'";
}

// Gives an empty pointer for any failure, whether the object cannot be created or the file cannot
// be read or parsed, so callers test one thing. COM must already be initialised on the calling
// thread.
CXTPComPtr<IXMLDOMDocument> LoadDom(const std::wstring& path) {
  CXTPComPtr<IXMLDOMDocument> doc;
  if (FAILED(CoCreateInstance(kCLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER,
                              kIID_IXMLDOMDocument, reinterpret_cast<void**>(&doc))))
    return doc;
  // The document loads asynchronously by default. Turned off, load returns after parsing is done
  // and ok holds the final result.
  doc->put_async(VARIANT_FALSE);
  VARIANT v;
  VariantInit(&v);
  V_VT(&v) = VT_BSTR;
  V_BSTR(&v) = SysAllocString(path.c_str());
  VARIANT_BOOL ok = VARIANT_FALSE;
  doc->load(v, &ok);
  // Also frees the path string, which the variant owns since V_BSTR was set.
  VariantClear(&v);
  // After a failed load the document object still exists, just without content. Releasing it turns
  // the failure into the empty pointer callers look for.
  if (ok != VARIANT_TRUE) doc.Release();
  return doc;
}

// Takes over the string and frees it, so callers must not use it afterwards. Null is allowed: it
// reads as empty text, and SysFreeString ignores it.
std::string Text(BSTR b) {
  std::string s = b ? zel::testing::Narrow(CString(b)) : std::string();
  SysFreeString(b);
  return s;
}

std::string NodeName(IXMLDOMNode* p) {
  BSTR b = nullptr;
  p->get_nodeName(&b);
  return Text(b);
}

// The attribute's value, or "(none)".
std::string Attribute(IXMLDOMNode* p, LPCWSTR pcszName) {
  // Attributes are read through the element interface, so the node is asked for it first. Other
  // kinds of node end at "(no element)".
  CXTPComPtr<IXMLDOMElement> element =
      CXTPComPtr<IXMLDOMNode>(p).QueryInterface<IXMLDOMElement>(kIID_IXMLDOMElement);
  if (!element) return "(no element)";
  BSTR name = SysAllocString(pcszName);
  VARIANT v;
  VariantInit(&v);
  const HRESULT hr = element->getAttribute(name, &v);
  SysFreeString(name);
  // A missing attribute is reported as S_FALSE, which SUCCEEDED would accept, so the comparison is
  // with S_OK itself. This keeps a missing attribute apart from an empty one.
  if (hr != S_OK || V_VT(&v) != VT_BSTR) {
    VariantClear(&v);
    return "(none)";
  }
  // The text is copied out before VariantClear frees the string it comes from.
  std::string s = zel::testing::Narrow(CString(V_BSTR(&v)));
  VariantClear(&v);
  return s;
}

// The names of the element children, in order.
std::vector<std::string> Children(IXMLDOMNode* p) {
  std::vector<std::string> names;
  CXTPComPtr<IXMLDOMNode> child;
  p->get_firstChild(&child);
  while (child) {
    DOMNodeType type;
    child->get_nodeType(&type);
    // Text and comment nodes are passed over, so whitespace between the elements does not affect
    // the result.
    if (type == NODE_ELEMENT) names.push_back(NodeName(child));
    // Declared inside the loop so that it starts out empty on each pass. After the last sibling it
    // stays empty, and that ends the loop.
    CXTPComPtr<IXMLDOMNode> next;
    child->get_nextSibling(&next);
    child = next;
  }
  return names;
}

CXTPComPtr<IXMLDOMNode> Select(IXMLDOMNode* p, LPCWSTR pcszPath) {
  CXTPComPtr<IXMLDOMNode> node;
  BSTR path = SysAllocString(pcszPath);
  // No match is S_FALSE, not an error, and becomes an empty pointer here. The path is relative to
  // the given node.
  if (p->selectSingleNode(path, &node) != S_OK) node.Release();
  SysFreeString(path);
  return node;
}

long SelectCount(IXMLDOMNode* p, LPCWSTR pcszPath) {
  CXTPComPtr<IXMLDOMNodeList> list;
  BSTR path = SysAllocString(pcszPath);
  p->selectNodes(path, &list);
  SysFreeString(path);
  // A query that yields no list gives -1, so a rejected path cannot pass for a count of 0.
  long n = -1;
  if (list) list->get_length(&n);
  return n;
}

// Accepts a null document and then returns an empty pointer, so a failed LoadDom shows up in the
// caller's ASSERT_TRUE. The node keeps its tree alive, which lets callers pass a temporary
// document.
CXTPComPtr<IXMLDOMNode> Root(IXMLDOMDocument* pDoc) {
  CXTPComPtr<IXMLDOMElement> root;
  if (pDoc) pDoc->get_documentElement(&root);
  return root.QueryInterface<IXMLDOMNode>(kIID_IXMLDOMNode);
}

TEST(CalendarXmlFile, AnEmptyStoreHasTheRootAndItsSections) {
  for (bool bOptions : {false, true}) {
    TempDir dir;
    CXTPCalendarMemoryDataProvider dp;
    // The Options section depends on options being attached, and they have to be there before
    // Create writes the file.
    if (bOptions) {
      CXTPCalendarOptions* pOptions = new CXTPCalendarOptions();
      pOptions->SetDataProvider(&dp);
      pOptions->InternalRelease();
    }
    dp.SetConnectionString(XmlConnection(dir / L"empty.xml").c_str());
    ASSERT_TRUE(dp.Create());
    CXTPComPtr<IXMLDOMDocument> doc = LoadDom(dir / L"empty.xml");
    CXTPComPtr<IXMLDOMNode> rootNode = Root(doc);
    ASSERT_TRUE(rootNode);
    EXPECT_EQ(NodeName(rootNode), "Calendar");
    EXPECT_EQ(Attribute(rootNode, L"Version"), "1");
    EXPECT_EQ(Attribute(rootNode, L"CompactMode"), "1");
    // Here the forms differ: the binary one writes -1 for the locale, the XML one leaves the
    // attribute out.
    EXPECT_EQ(Attribute(rootNode, L"Locale"), "(none)");
    const std::vector<std::string> expected =
        bOptions ? std::vector<std::string>{"Options", "Events", "EventsSchedules"}
                 : std::vector<std::string>{"Events", "EventsSchedules"};
    EXPECT_EQ(Children(rootNode), expected) << bOptions;
    // The Events element is written even with nothing in it, unlike the lists of a single event,
    // which are dropped when empty.
    EXPECT_EQ(SelectCount(rootNode, L"Events/*"), 0);
  }
}

TEST(CalendarXmlFile, ASeriesIsAnEventHoldingItsPatternAndExceptions) {
  TempDir dir;
  zel::testing::FixedClock clock(Day(2025, 2, 1, 12, 30));
  CXTPCalendarMemoryDataProvider dp;
  dp.SetConnectionString(XmlConnection(dir / L"series.xml").c_str());
  ASSERT_TRUE(dp.Create());
  zel::testing::FillEveryRecord(dp);
  ASSERT_TRUE(dp.Save());

  CXTPComPtr<IXMLDOMNode> root = Root(LoadDom(dir / L"series.xml"));
  ASSERT_TRUE(root);
  // The path takes direct children of Events, so the exceptions inside the series are not counted
  // as events.
  EXPECT_EQ(SelectCount(root, L"Events/Event"), 2);
  CXTPComPtr<IXMLDOMNode> master = Select(root, L"Events/Event[@EventID='41']");
  ASSERT_TRUE(master);
  EXPECT_EQ(Attribute(master, L"RecurrenceState"), "1");
  // Its empty lists are left out.
  EXPECT_EQ(Children(master), std::vector<std::string>{"Pattern"});
  EXPECT_EQ(Children(Select(root, L"Events/Event[@EventID='40']")),
            (std::vector<std::string>{"CustomProperties", "CustomIcons", "EventCategories"}));
  CXTPComPtr<IXMLDOMNode> pattern = Select(master, L"Pattern");
  EXPECT_EQ(Attribute(pattern, L"PatternID"), "42");
  EXPECT_EQ(Attribute(pattern, L"PatternStartDate"), "2025-03-03");
  EXPECT_EQ(SelectCount(pattern, L"Exception"), 2);
  // Both exceptions carry state 3, while the master has 1. A deleted occurrence is thus still an
  // element of its own, told apart by its RExceptionDeleted attribute.
  EXPECT_EQ(SelectCount(pattern, L"Exception[@RecurrenceState='3']"), 2);
  EXPECT_EQ(SelectCount(pattern, L"Exception[@RExceptionDeleted='1']"), 1);
  EXPECT_EQ(Attribute(Select(pattern, L"Exception[@Subject='Weekly, moved']"), L"StartTime"),
            "2025-05-03T16:00:00");
  EXPECT_EQ(SelectCount(root, L"EventsSchedules/Schedule"), 2);
  EXPECT_EQ(Attribute(Select(root, L"Events/Event[@EventID='40']"), L"Location"), "Room 4");
}

TEST(CalendarXmlFile, TextWithLineBreaksAndMarkupCharactersRoundTrips) {
  // An XML parser turns a literal CR LF into LF, and line breaks and tabs in attribute values into
  // spaces, unless they are written as character references. The texts cover that, the characters
  // that need escaping, and spaces at the ends that might be trimmed.
  const LPCWSTR texts[] = {L"a\r\nb", L"<&\"'>", L"line\none\r\n\ttwo  ", L" lead and trail "};
  for (LPCWSTR pcszText : texts) {
    TempDir dir;
    const std::wstring connection = XmlConnection(dir / L"text.xml");
    {
      CXTPCalendarMemoryDataProvider dp;
      dp.SetConnectionString(connection.c_str());
      ASSERT_TRUE(dp.Create());
      CXTPCalendarEventPtr ptrEvent =
          zel::testing::MakeEvent(dp, 3, Day(2025, 4, 1, 9), Day(2025, 4, 1, 10), pcszText);
      // The same text goes into subject and body, so both fields are checked for each string.
      ptrEvent->SetBody(pcszText);
      ASSERT_TRUE(dp.AddEvent(ptrEvent));
      ASSERT_TRUE(dp.Save());
    }
    // A second provider does the reading, so the text compared can have come from nowhere but the
    // file.
    CXTPCalendarMemoryDataProvider dp;
    dp.SetConnectionString(connection.c_str());
    ASSERT_TRUE(dp.Open());
    CXTPCalendarEventPtr ptrRead = dp.GetEvent(3);
    ASSERT_TRUE(ptrRead);
    EXPECT_EQ(ptrRead->GetBody(), pcszText) << zel::testing::Narrow(pcszText);
    EXPECT_EQ(ptrRead->GetSubject(), pcszText) << zel::testing::Narrow(pcszText);
  }
}

TEST(CalendarXmlFile, TheEncodingOfTheConnectionStringIsDeclared) {
  TempDir dir;
  const std::wstring connection =
      L"Provider=XML;Encoding=UTF-16;Data Source='" + (dir / L"wide.xml") + L"'";
  CXTPCalendarMemoryDataProvider dp;
  dp.SetConnectionString(connection.c_str());
  ASSERT_TRUE(dp.Create());
  ASSERT_TRUE(dp.AddEvent(
      zel::testing::MakeEvent(dp, 8, Day(2025, 4, 2, 9), Day(2025, 4, 2, 10), L"wide")));
  ASSERT_TRUE(dp.Save());

  std::string bytes = dir.Read(L"wide.xml");
  // In UTF-16 each plain letter has a zero byte beside it. Dropping the zeros leaves "encoding"
  // readable as single bytes, and a file without them passes through unchanged.
  std::string narrow;  // UTF-16 or not, the declaration's letters
  for (char c : bytes)
    if (c) narrow += c;
  EXPECT_NE(narrow.find("encoding=\"UTF-16\""), std::string::npos) << narrow.substr(0, 80);

  CXTPCalendarMemoryDataProvider read;
  read.SetConnectionString(connection.c_str());
  ASSERT_TRUE(read.Open());
  // The declaration alone could be wrong about the bytes; reading the file back shows that the two
  // match.
  EXPECT_EQ(zel::testing::StoreDump(read), zel::testing::StoreDump(dp));
}

// A data source that names a URL is not a file: the document object would
// fetch it, from the network or wherever the scheme leads, so the provider
// neither reads nor writes it.
TEST(CalendarXmlFile, ADataSourceNamingAUrlIsNeitherReadNorWritten) {
  TempDir dir;
  const std::wstring path = dir / L"url.xml";
  {
    // The file is first written through its plain path, so it exists and is valid. The refusals
    // below then come from the URL and not from a missing file.
    CXTPCalendarMemoryDataProvider dp;
    dp.SetConnectionString(XmlConnection(path).c_str());
    ASSERT_TRUE(dp.Create());
    ASSERT_TRUE(dp.AddEvent(
        zel::testing::MakeEvent(dp, 8, Day(2025, 4, 2, 9), Day(2025, 4, 2, 10), L"far")));
    ASSERT_TRUE(dp.Save());
  }
  // Builds the file URL of that same file, which needs forward slashes in place of the path's
  // backslashes.
  std::wstring url = L"file:///" + path;
  for (wchar_t& ch : url)
    if (ch == L'\\') ch = L'/';
  ASSERT_TRUE(LoadDom(url)) << "the document object itself reads the file by its URL";

  CXTPCalendarMemoryDataProvider read;
  read.SetConnectionString(XmlConnection(url).c_str());
  EXPECT_FALSE(read.Open());
  EXPECT_FALSE(read.IsOpen());
  // Taken before the second provider touches the URL, so that any write, even of an empty
  // calendar, would show as a difference.
  const std::string before = dir.Read(L"url.xml");
  CXTPCalendarMemoryDataProvider write;
  write.SetConnectionString(XmlConnection(url).c_str());
  // Create normally writes the file at once, so this is the call that would replace the saved
  // event with an empty store.
  EXPECT_FALSE(write.Create());
  EXPECT_EQ(dir.Read(L"url.xml"), before) << "nothing written through the URL";
}

}  // namespace
