// Cost of the property exchange against writing the same data directly.
// Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_common_prop_exchange_bench.exe).
//  - binary: 10^5 mixed values through CXTPPropExchangeArchive, saved and
//    loaded, against the same values through CArchive's operators;
//  - XML: enumerators of 10^3 and 10^4 sections saved and loaded through
//    CXTPPropExchangeXMLNode, against the DOM calls the store makes, written
//    out by hand;
//    the time per item should stay flat across the two sizes.
#include <windows.h>
#include <objbase.h>

#include <stdio.h>

#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;
using zel::testing::g_sink;

constexpr int kValues = 100000;  // in groups of five types

// --- binary ---

void ExchangeMixed(CXTPPropExchange& px) {
  for (int i = 0; i < kValues / 5; ++i) {
    LONG n = i;
    short s = static_cast<short>(i);
    double d = i * 0.5;
    CString str = L"value";
    RECT rc = {i, 1, 2, 3};
    px.ExchangeProp(L"N", VT_I4, &n);
    px.ExchangeProp(L"S", VT_I2, &s);
    px.ExchangeProp(L"D", VT_R8, &d);
    px.ExchangeProp(L"Str", VT_LPSTR, &str);
    px.ExchangeProp(L"Rc", VT_PX_RECT, &rc);
    g_sink = g_sink + n + s + str.GetLength() + rc.left;
  }
}

void DirectMixed(CArchive& ar) {
  for (int i = 0; i < kValues / 5; ++i) {
    LONG n = i;
    short s = static_cast<short>(i);
    double d = i * 0.5;
    CString str = L"value";
    RECT rc = {i, 1, 2, 3};
    if (ar.IsStoring()) {
      ar << n << s << d << str << rc.left << rc.top << rc.right << rc.bottom;
    } else {
      ar >> n >> s >> d >> str >> rc.left >> rc.top >> rc.right >> rc.bottom;
    }
    g_sink = g_sink + n + s + str.GetLength() + rc.left;
  }
}

template <class F>
double RoundTrip(F&& body) {
  return BestSeconds(7, [&] {
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      body(ar);
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    body(ar);
  });
}

void BenchBinary() {
  const double tPx = RoundTrip([](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    ExchangeMixed(px);
  });
  const double tDirect = RoundTrip(DirectMixed);
  printf("binary, %d values saved and loaded: exchange %.2f ms, CArchive %.2f ms, ratio %.2f "
         "(limit 1.5)\n",
         kValues, tPx * 1e3, tDirect * 1e3, tPx / tDirect);
}

// --- XML ---

CXTPComPtr<IXMLDOMDocument> NewDocument() {
  CXTPPropExchangeXMLNode maker(FALSE, nullptr, L"");
  maker.CreateDocument();  // the same creation and settings as the store's
  return maker.m_pDocument;
}

// Saves n items with two attributes, then loads them back, through the store.
void ExchangeList(int n) {
  CXTPPropExchangeXMLNode save(FALSE, nullptr, L"Root");
  {
    CXTPPropExchangeSection list(save.GetSection(L"List"));
    CXTPPropExchangeEnumeratorPtr e(list->CreateEnumerator(L"Item"));
    POSITION pos = e->Start(n);
    for (int i = 0; i < n; ++i) {
      CXTPPropExchangeSection item(e->Next(pos));
      LONG id = i;
      CString name = L"item";
      item->ExchangeProp(L"Id", VT_I4, &id);
      item->ExchangeProp(L"Name", VT_LPSTR, &name);
    }
  }
  CXTPPropExchangeXMLNode load(TRUE, save.m_pDocument, L"Root");  // the same document
  CXTPPropExchangeSection list(load.GetSection(L"List"));
  CXTPPropExchangeEnumeratorPtr e(list->CreateEnumerator(L"Item"));
  POSITION pos = e->Start(0);
  while (pos) {
    CXTPPropExchangeSection item(e->Next(pos));
    LONG id = 0;
    CString name;
    item->ExchangeProp(L"Id", VT_I4, &id);
    item->ExchangeProp(L"Name", VT_LPSTR, &name);
    g_sink = g_sink + id + name.GetLength();
  }
}

// The same document built and read with the DOM calls the store makes,
// written out by hand: what the store costs beyond the DOM.
void SetAttribute(IXMLDOMDocument* doc, IXMLDOMNode* node, BSTR name, const wchar_t* value) {
  CXTPComPtr<IXMLDOMNamedNodeMap> attributes;
  node->get_attributes(&attributes);
  CXTPComPtr<IXMLDOMNode> attribute;
  if (attributes->getNamedItem(name, &attribute) != S_OK) {
    CXTPComPtr<IXMLDOMAttribute> created;
    doc->createAttribute(name, &created);
    CXTPComPtr<IXMLDOMNode> added;
    attributes->setNamedItem(created, &added);
    attribute = added;
  }
  BSTR text = SysAllocString(value);
  attribute->put_text(text);
  SysFreeString(text);
}

void DirectList(int n) {
  CXTPComPtr<IXMLDOMDocument> doc = NewDocument();
  BSTR bRoot = SysAllocString(L"Root"), bList = SysAllocString(L"List"),
       bItem = SysAllocString(L"Item"), bId = SysAllocString(L"Id"),
       bName = SysAllocString(L"Name");
  CXTPComPtr<IXMLDOMElement> root, list;
  CXTPComPtr<IXMLDOMNode> rootNode, listNode;
  doc->createElement(bRoot, &root);
  doc->appendChild(root, &rootNode);
  doc->createElement(bList, &list);
  rootNode->appendChild(list, &listNode);
  for (int i = 0; i < n; ++i) {
    CXTPComPtr<IXMLDOMElement> item;
    doc->createElement(bItem, &item);
    CXTPComPtr<IXMLDOMNode> itemNode;
    listNode->appendChild(item, &itemNode);
    wchar_t text[16];
    wsprintfW(text, L"%i", i);
    SetAttribute(doc, itemNode, bId, text);
    SetAttribute(doc, itemNode, bName, L"item");
  }
  CXTPComPtr<IXMLDOMNodeList> items;
  listNode->selectNodes(bItem, &items);
  for (LONG i = 0;; ++i) {
    CXTPComPtr<IXMLDOMNode> node;
    if (items->get_item(i, &node) != S_OK) break;
    for (BSTR name : {bId, bName}) {
      CXTPComPtr<IXMLDOMNamedNodeMap> attributes;
      node->get_attributes(&attributes);
      CXTPComPtr<IXMLDOMNode> attribute;
      attributes->getNamedItem(name, &attribute);
      BSTR text = nullptr;
      attribute->get_text(&text);
      g_sink = g_sink + SysStringLen(text);
      SysFreeString(text);
    }
  }
  for (BSTR b : {bRoot, bList, bItem, bId, bName}) SysFreeString(b);
}

void BenchXml() {
  double perItem[2] = {};
  int k = 0;
  for (int n : {1000, 10000}) {
    const double tPx = BestSeconds(7, [&] { ExchangeList(n); });
    const double tDirect = BestSeconds(7, [&] { DirectList(n); });
    perItem[k++] = tPx / n;
    printf("XML, %5d sections saved and loaded: exchange %.1f ms (%.2f us/item), DOM %.1f ms, "
           "ratio %.2f (limit 1.5)\n",
           n, tPx * 1e3, tPx / n * 1e6, tDirect * 1e3, tPx / tDirect);
  }
  printf("XML per-item time, 10^4 over 10^3: %.2f (limit 2)\n", perItem[1] / perItem[0]);
}

}  // namespace

int main() {
  CoInitialize(nullptr);
  BenchBinary();
  BenchXml();
  CoUninitialize();
  return 0;
}
