// The XML reader over mutated documents: SetDoc reads a document or leaves
// the reader empty, and a walk over everything read stays inside it.
#include <gtest/gtest.h>

#include <string>

#include "markup/Markup.h"
#include "zel/testing/Fuzz.h"

namespace {

// Every element in document order, without recursion; false when the walk
// found something no document of that length can hold.
bool Walk(CMarkup& xml, size_t length) {
  size_t visited = 0;
  int depth = 0;
  xml.ResetPos();
  for (;;) {
    if (xml.FindElem()) {
      if (++visited > length) return false;
      CString name, value;
      for (int n = 0; xml.GetNthAttrib(n, name, value); ++n)
        if (name.GetLength() > static_cast<int>(length) || n > static_cast<int>(length))
          return false;
      if (xml.GetTagName().GetLength() > static_cast<int>(length)) return false;
      xml.GetData();
      xml.GetAttrib(L"Type");
      xml.IntoElem();
      ++depth;
      continue;
    }
    if (depth == 0) return true;
    xml.OutOfElem();
    --depth;
  }
}

}  // namespace

TEST(MarkupRobustness, Documents) {
  zel::testing::GuardedBuffer buffer;
  zel::testing::FuzzOptions options;
  options.grammar.brackets = L"<>\"\"''";
  options.grammar.delimiters = L"<>/=\"' &;#![]?-";
  options.grammar.words = {
      L"<Control>",   L"</Control>", L"<![CDATA[", L"]]>", L"&amp;",
      L"&#x10FFFF;",  L"&#65;",      L"<!--",      L"-->", L"<?xml version=\"1.0\"?>",
      L"<!DOCTYPE x>"};
  zel::testing::FuzzText(
      {L"<Control><Border Type=\"Flat\"><NormalColors Outer=\"Red\" Inner='3DFace'/>"
       L"<HotColors>text &amp; more<![CDATA[<raw>]]></HotColors></Border></Control>",
       L"<?xml version=\"1.0\"?><!-- note --><a x=\"&#65;&#x42;\"><b/><c>1</c><d><e/></d></a>"},
      [&](const std::wstring& text) {
        CMarkup xml;
        const bool ok = xml.SetDoc(buffer.PlaceText(text));
        if (ok != xml.IsWellFormed()) return std::string("the answer and the state disagree");
        if (!ok) return std::string(xml.FindElem() ? "a refused document has elements" : "");
        if (!Walk(xml, text.size())) return std::string("the walk left the document");
        // The reads the controls' Init makes.
        xml.ResetPos();
        if (xml.FindElem(L"Control") && xml.FindChildElem(L"Border")) {
          xml.GetChildAttrib(L"Type");
          xml.IntoElem();
          if (xml.FindChildElem(L"HotColors")) xml.GetChildData();
          xml.OutOfElem();
        }
        return std::string();
      },
      options);
}
