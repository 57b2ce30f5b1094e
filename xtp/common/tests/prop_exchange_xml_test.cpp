// The XML store over the system's DOM: compact and element files, missing
// sections, the declaration added once, the XML enumerator, clearing, the
// indentation rewriter on bytes, and damaged files.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::TempDir;

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class XmlStore : public ::testing::Test {
 protected:
  std::wstring Path() const { return m_dir / L"store.xml"; }
  std::string File() const { return m_dir.Read(L"store.xml"); }

  void SaveSample(BOOL bCompact, LPCWSTR pcszEncoding = L"UTF-8") {
    CXTPPropExchangeXMLNode px(FALSE, nullptr, L"Calendar");
    px.m_bCompactMode = bCompact;
    px.m_strEncoding = pcszEncoding;
    LONG n = 5;
    px.ExchangeProp(L"Version", VT_I4, &n);
    CXTPPropExchangeSection options(px.GetSection(L"Options"));
    CString text = L"two\nlines";
    options->ExchangeProp(L"Title", VT_LPSTR, &text);
    BSTR bstr = SysAllocString(L"tab\there");
    options->ExchangeProp(L"Wide", VT_BSTR, &bstr);
    SysFreeString(bstr);
    ASSERT_EQ(px.SaveToFile(Path().c_str()), S_OK);
  }

  void LoadSample(const char* what) {
    CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Calendar");
    ASSERT_TRUE(px.LoadFromFile(Path().c_str())) << what;
    LONG n = 0;
    px.ExchangeProp(L"Version", VT_I4, &n);
    EXPECT_EQ(n, 5) << what;
    CXTPPropExchangeSection options(px.GetSection(L"Options"));
    CString text;
    options->ExchangeProp(L"Title", VT_LPSTR, &text);
    EXPECT_EQ(text, L"two\nlines") << what;
    BSTR bstr = nullptr;
    options->ExchangeProp(L"Wide", VT_BSTR, &bstr);
    EXPECT_STREQ(bstr, L"tab\there") << what;
    SysFreeString(bstr);
  }

  TempDir m_dir;
};

TEST_F(XmlStore, CompactFilesKeepValuesAsAttributes) {
  SaveSample(TRUE);
  const std::string file = File();
  EXPECT_EQ(file.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n", 0), 0u) << file;
  EXPECT_NE(file.find("\r\n<Calendar CompactMode=\"1\" Version=\"5\">\r\n"), std::string::npos)
      << file;
  EXPECT_NE(file.find("\r\n\t<Options Title=\"two\\nlines\" Wide=\"tab\\there\"/>\r\n"),
            std::string::npos)
      << file;
  // How the file ends is the DOM's (Wine's ends its text with LF alone, and
  // the rewriter keeps it): the byte cases below pin the rewriter itself.
  EXPECT_NE(file.find("\r\n</Calendar>"), std::string::npos) << ::testing::PrintToString(file);
  EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
  LoadSample("compact");
}

// The DOM writes such a document in 16-bit units: the byte rewriter must
// leave it as it is, or the file no longer parses.
TEST_F(XmlStore, AUtf16FileReadsBack) {
  SaveSample(TRUE, L"UTF-16");
  const std::string file = File();
  ASSERT_GE(file.size(), 2u);
  EXPECT_EQ(file.substr(0, 2), "\xFF\xFE");
  LoadSample("UTF-16");
}

TEST_F(XmlStore, ElementFilesKeepValuesAsChildText) {
  SaveSample(FALSE);
  const std::string file = File();
  EXPECT_EQ(file.find("CompactMode"), std::string::npos) << file;
  EXPECT_NE(file.find("\t<Version>5</Version>\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("\t\t<Title>two\\nlines</Title>\r\n"), std::string::npos) << file;
  LoadSample("elements");
  // A file written by hand in that form loads the same way.
  m_dir.Write(L"store.xml",
              "<Calendar><Version>5</Version><Options><Title>two\\nlines</Title>"
              "<Wide>tab\\there</Wide></Options></Calendar>");
  LoadSample("hand-written");
}

TEST_F(XmlStore, AMissingSectionGivesDefaultsAndAnEmptyElement) {
  SaveSample(TRUE);
  CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Calendar");
  ASSERT_TRUE(px.LoadFromFile(Path().c_str()));
  {
    CXTPPropExchangeSection missing(px.GetSection(L"Missing"));
    LONG n = 0, nDefault = 77;
    EXPECT_TRUE(missing->ExchangeProp(L"N", VT_I4, &n, &nDefault));
    EXPECT_EQ(n, 77);
  }
  CXTPComPtr<IXMLDOMNode> added;
  BSTR path = SysAllocString(L"/Calendar/Missing");
  const HRESULT hr = px.m_pDocument->selectSingleNode(path, &added);
  SysFreeString(path);
  ASSERT_EQ(hr, S_OK);
  CXTPComPtr<IXMLDOMNode> child;
  EXPECT_NE(added->get_firstChild(&child), S_OK);
  // A missing root as well: the whole document is then defaults.
  CXTPPropExchangeXMLNode other(TRUE, nullptr, L"Other");
  ASSERT_TRUE(other.LoadFromFile(Path().c_str()));
  LONG n = 0, nDefault = 3;
  other.ExchangeProp(L"Version", VT_I4, &n, &nDefault);
  EXPECT_EQ(n, 3);
}

TEST_F(XmlStore, TheDeclarationIsAddedOnce) {
  CXTPPropExchangeXMLNode px(FALSE, nullptr, L"Root");
  LONG n = 1;
  px.ExchangeProp(L"N", VT_I4, &n);
  ASSERT_EQ(px.SaveToFile(Path().c_str()), S_OK);
  ASSERT_EQ(px.SaveToFile(Path().c_str()), S_OK);
  EXPECT_EQ(Count(File(), "<?xml"), 1u);
  CXTPPropExchangeXMLNode again(FALSE, nullptr, L"Root");
  ASSERT_TRUE(again.LoadFromFile(Path().c_str()));
  again.ExchangeProp(L"N", VT_I4, &n);
  ASSERT_EQ(again.SaveToFile(Path().c_str()), S_OK);
  const std::string file = File();
  EXPECT_EQ(Count(file, "<?xml"), 1u) << file;
  // Saving what was read keeps one element per line, indented once.
  EXPECT_EQ(Count(file, "\r\n\r\n"), 0u) << file;
}

// Items are sibling elements of the enumerator's name; loading finds as
// many as there are, whatever count the loader passes.
TEST_F(XmlStore, TheEnumeratorWritesSiblingsAndReadsWhatIsThere) {
  {
    CXTPPropExchangeXMLNode px(FALSE, nullptr, L"Root");
    CXTPPropExchangeSection list(px.GetSection(L"Events"));
    CXTPPropExchangeEnumeratorPtr e(list->CreateEnumerator(L"Event"));
    POSITION pos = e->Start(3);
    for (LONG i = 0; i < 3; ++i) {
      CXTPPropExchangeSection item(e->Next(pos));
      LONG id = 10 + i;
      item->ExchangeProp(L"Id", VT_I4, &id);
    }
    ASSERT_EQ(px.SaveToFile(Path().c_str()), S_OK);
  }
  const std::string file = File();
  EXPECT_EQ(Count(file, "\t\t<Event Id="), 3u) << file;
  EXPECT_EQ(file.find("Count"), std::string::npos) << file;
  CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Root");
  ASSERT_TRUE(px.LoadFromFile(Path().c_str()));
  CXTPPropExchangeSection list(px.GetSection(L"Events"));
  CXTPPropExchangeEnumeratorPtr e(list->CreateEnumerator(L"Event"));
  POSITION pos = e->Start(100);
  EXPECT_EQ(e->ItemCount(), 3u);
  LONG ids[4] = {};
  int n = 0;
  while (pos && n < 4) {
    CXTPPropExchangeSection item(e->Next(pos));
    item->ExchangeProp(L"Id", VT_I4, &ids[n++]);
  }
  EXPECT_EQ(n, 3);
  EXPECT_EQ(ids[0], 10);
  EXPECT_EQ(ids[2], 12);
}

// A file written by the numbered enumerator (it has a "Count") is read by
// the numbered enumerator.
TEST_F(XmlStore, CountedListsAreReadByNumber) {
  m_dir.Write(L"store.xml",
              "<Root CompactMode=\"1\"><List Count=\"2\"><Item0 N=\"4\"/><Item1 N=\"5\"/>"
              "<Item9 N=\"6\"/></List></Root>");
  CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Root");
  ASSERT_TRUE(px.LoadFromFile(Path().c_str()));
  CXTPPropExchangeSection list(px.GetSection(L"List"));
  CXTPPropExchangeEnumeratorPtr e(list->CreateEnumerator(L"Item"));
  POSITION pos = e->Start(0, FALSE);
  LONG sum = 0;
  while (pos) {
    CXTPPropExchangeSection item(e->Next(pos));
    LONG n = 0;
    item->ExchangeProp(L"N", VT_I4, &n);
    sum += n;
  }
  EXPECT_EQ(sum, 9);
}

TEST_F(XmlStore, ClearSectionRemovesTheElement) {
  m_dir.Write(L"store.xml", "<Root CompactMode=\"1\"><Bars><Bar A=\"1\"/><Bar A=\"2\"/></Bars></Root>");
  CXTPPropExchangeXMLNode px(FALSE, nullptr, L"Root");
  ASSERT_TRUE(px.LoadFromFile(Path().c_str()));
  {
    CXTPPropExchangeSection bars(px.GetSection(L"Bars"));
    bars->ClearSection();
    LONG n = 1;
    bars->ExchangeProp(L"Fresh", VT_I4, &n);
  }
  ASSERT_EQ(px.SaveToFile(Path().c_str()), S_OK);
  const std::string file = File();
  EXPECT_EQ(file.find("<Bar "), std::string::npos) << file;
  EXPECT_NE(file.find("<Bars Fresh=\"1\"/>"), std::string::npos) << file;
}

TEST_F(XmlStore, LoadFromFileRefusesMissingFilesFoldersAndBadXml) {
  CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Root");
  EXPECT_FALSE(px.LoadFromFile((m_dir / L"none.xml").c_str()));
  EXPECT_FALSE(px.LoadFromFile(m_dir.Path().c_str()));
  m_dir.Write(L"bad.xml", "<Root><unclosed></Root>");
  EXPECT_FALSE(px.LoadFromFile((m_dir / L"bad.xml").c_str()));
  LONG n = 0, nDefault = 8;
  EXPECT_TRUE(px.ExchangeProp(L"N", VT_I4, &n, &nDefault));
  EXPECT_EQ(n, 8);
}

// The rewriter on bytes: whatever the DOM wrote, each element gets a line
// of its own with one tab per depth below the root; text stays in line.
TEST(XmlIndentFile, PutsEachElementOnItsOwnLine) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"<?xml version=\"1.0\"?>\r\n<R A=\"1\"><S B=\"2\"/><T><U/></T></R>\r\n",
       "<?xml version=\"1.0\"?>\r\n<R A=\"1\">\r\n\t<S B=\"2\"/>\r\n\t<T>\r\n\t\t<U/>\r\n\t</T>\r\n"
       "</R>\r\n"},
      // Already indented: the same again.
      {"<?xml version=\"1.0\"?>\r\n<R>\r\n\t<S/>\r\n</R>\r\n",
       "<?xml version=\"1.0\"?>\r\n<R>\r\n\t<S/>\r\n</R>\r\n"},
      // Text content stays on its element's line.
      {"<?xml version=\"1.0\"?><R><N>5</N><M>a b</M></R>",
       "<?xml version=\"1.0\"?>\r\n<R>\r\n\t<N>5</N>\r\n\t<M>a b</M>\r\n</R>\r\n"},
      // Only a final CR LF is dropped before the new one; a lone LF stays.
      {"<?xml?>\n<R/>\n", "<?xml?>\r\n<R/>\n\r\n"},
      // Fewer than three bytes: left alone.
      {"<a", "<a"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    dir.Write(L"i.xml", c.in);
    CXTPPropExchangeXMLNode::IndentFile((dir / L"i.xml").c_str());
    EXPECT_EQ(dir.Read(L"i.xml"), c.out) << c.in;
  }
}

// Damaged files: loading and reading every kind of value ends in values or
// defaults, never in an exception or a crash.
TEST(XmlRobustness, DamagedFilesReadSafely) {
  TempDir dir;
  const std::wstring path = dir / L"fuzz.xml";
  const std::string sample =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Root CompactMode=\"1\" Schema=\"39\" "
      "D=\"2020-25-12T14:30:00\" S=\"a\\nb\" R=\"1, 2, 3, 4\" B=\"AAPP\">\r\n\t<List>\r\n"
      "\t\t<Item N=\"1\"/>\r\n\t\t<Item N=\"2\"/>\r\n\t</List>\r\n\t<Obj Class=\"CObject\"/>\r\n"
      "</Root>\r\n";
  zel::testing::FuzzOptions options;
  options.count = 300;  // each input is a file the DOM parses
  zel::testing::FuzzBytes(
      {zel::testing::Bytes(sample.begin(), sample.end())},
      [&](const zel::testing::Bytes& bytes) {
        HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD n = 0;
        WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
        CloseHandle(f);
        try {
          CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Root");
          px.LoadFromFile(path.c_str());
          px.ExchangeSchemaProp();
          COleDateTime d;
          CString s;
          RECT r;
          BSTR b = nullptr;
          px.ExchangeProp(L"D", VT_DATE, &d);
          px.ExchangeProp(L"S", VT_LPSTR, &s);
          px.ExchangeProp(L"S", VT_BSTR, &b);
          SysFreeString(b);
          px.ExchangeProp(L"R", VT_PX_RECT, &r);
          BYTE* p = nullptr;
          DWORD nb = 0;
          if (px.ExchangeBlock(L"B", p, nb)) free(p);
          {
            CXTPPropExchangeSection list(px.GetSection(L"List"));
            CXTPPropExchangeEnumeratorPtr e(list->CreateEnumerator(L"Item"));
            POSITION pos = e->Start(0);
            for (int i = 0; pos && i < 50; ++i) {
              CXTPPropExchangeSection item(e->Next(pos));
              LONG x;
              item->ExchangeProp(L"N", VT_I4, &x);
            }
          }
          CXTPPropExchangeSection obj(px.GetSection(L"Obj"));
          CObject* pObject = nullptr;
          if (obj->ExchangeObject(pObject, RUNTIME_CLASS(CXTPPropExchange))) delete pObject;
        } catch (...) {
          return std::string("an exception escaped");
        }
        return std::string();
      },
      zel::testing::FromEnvironment(options));
}

}  // namespace
