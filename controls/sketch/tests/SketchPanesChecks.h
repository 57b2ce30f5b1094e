// The Panes, Labels, Icons and PredrawnObjects properties driven by name
// through IDispatch, shared by the tests of the control made in the test
// process and of the control hosted from the registered library.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/sketch/ZELSketchPredrawnObject.h"
#include "controls/sketch/ZELSketchShape.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/TempDir.h"
#include "zel/testing/SplitText.h"

namespace sketch_panes {

class PaneProps {
 public:
  explicit PaneProps(IDispatch* p) : d(p) {
    // An icon pane without a title reads back as "Icons" @VM: the library's
    // own delimiters, whichever the engine chose.
    EXPECT_TRUE(d.SetProperty(L"Panes", L"Icons").ok());
    const std::wstring s = Panes();
    EXPECT_EQ(s.size(), 6u);
    if (s.size() == 6) {
      vm = s.substr(5);
      fm = std::wstring(1, static_cast<wchar_t>(vm[0] + 1));
      svm = std::wstring(1, static_cast<wchar_t>(vm[0] - 1));
    }
  }
  std::wstring Panes() { return d.GetProperty(L"Panes").Text(); }
  bool SetPanes(const std::wstring& s) { return d.SetProperty(L"Panes", s).ok(); }
  zel::testing::DispResult Get(const wchar_t* name, const VARIANT& index) {
    DISPID id = 0;
    EXPECT_EQ(d.IdOfName(name, &id), S_OK) << name;
    return d.Invoke(id, DISPATCH_PROPERTYGET, {index});
  }
  zel::testing::DispResult Put(const wchar_t* name, const VARIANT& index, const std::wstring& s) {
    DISPID id = 0;
    EXPECT_EQ(d.IdOfName(name, &id), S_OK) << name;
    zel::testing::VariantArg v(s);
    return d.Invoke(id, DISPATCH_PROPERTYPUT, {index, v.get()});
  }
  std::wstring Get(const wchar_t* name, const std::wstring& index) {
    zel::testing::VariantArg i(index);
    return Get(name, i.get()).Text();
  }
  bool Put(const wchar_t* name, const std::wstring& index, const std::wstring& s) {
    zel::testing::VariantArg i(index);
    return Put(name, i.get(), s).ok();
  }

  zel::testing::DispatchDriver d;
  std::wstring fm, vm, svm;
};

// A definition of one shape through the points, its lines nWidth units
// wide.
inline std::unique_ptr<CZELSketchPredrawnObject> Definition(
    const wchar_t* name, std::initializer_list<std::pair<float, float>> points,
    float fWidth = 2.0f) {
  auto p = std::make_unique<CZELSketchPredrawnObject>();
  p->m_strName = name;
  CZELSketchLayer<CZELSketchPoint> layer;
  CZELSketchShape shape;
  for (auto [x, y] : points) {
    auto* pPoint = new CZELSketchPoint(x, y);
    pPoint->m_fLineWidth = fWidth;
    layer.Add(pPoint);
    shape.AddPoint(pPoint);
  }
  p->AddObject(&shape);
  return p;
}

// A definition's record as PredrawnObjects carries it.
inline std::wstring RecordText(CZELSketchPredrawnObject& definition) {
  CZELBinaryBuffer buffer(4096);
  EXPECT_TRUE(definition.WriteBinary(buffer));
  const CStringA s = buffer.GetBase64();
  return std::wstring(s.GetString(), s.GetString() + s.GetLength());
}

inline std::wstring RecordText(const wchar_t* name) {
  return RecordText(*Definition(name, {{0, 0}, {30, 10}}));
}

// The records of definitions with the names as a library holds them, in
// this order (a record starts with its place in the library).
inline std::wstring LibraryText(std::initializer_list<const wchar_t*> names,
                                const std::wstring& fm) {
  CZELSketchLayer<CZELSketchPredrawnObject> library;
  for (const wchar_t* name : names) library.Add(Definition(name, {{0, 0}, {30, 10}}).release());
  std::wstring text;
  for (int i = 0; i < library.GetCount(); ++i)
    text += (i > 0 ? fm : L"") + RecordText(*library.GetAt(i));
  return text;
}

using zel::testing::Split;

inline size_t Count(const std::wstring& s, const std::wstring& c) {
  return static_cast<size_t>(std::count(s.begin(), s.end(), c[0]));
}

inline void CheckPanesText(PaneProps& p) {
  const std::wstring& fm = p.fm;
  const std::wstring& vm = p.vm;
  ASSERT_FALSE(vm.empty());
  EXPECT_TRUE(p.SetPanes(L""));
  EXPECT_EQ(p.Panes(), L"");

  // Kinds in any case, LAB first; unknown kinds skipped; a trailing @FM
  // adds nothing; titles trimmed.
  struct Case {
    std::wstring set, get;
  } cases[] = {
      {L" Icons " + vm + L" Streets " + fm, L"Icons" + vm + L"Streets"},
      {L"icoPRElab" + vm + L"A" + fm + L"PREdrawn" + vm + L"B",
       L"Labels" + vm + L"A" + vm + L"0" + vm + L"*" + fm + L"PredrawnObjects" + vm + L"B"},
      {L"Pictures" + fm + L"xICOx" + vm + L"C" + fm + L"Other" + vm + L"D", L"Icons" + vm + L"C"},
      {L"Icons", L"Icons" + vm},
  };
  for (const Case& k : cases) {
    EXPECT_TRUE(p.SetPanes(k.set));
    std::wstring got = p.Panes();
    // The font field (after the link flag) is compared by its field count.
    const size_t star = k.get.find(L'*');
    if (star != std::wstring::npos) {
      ASSERT_GE(got.size(), star);
      const size_t end = got.find(fm[0], star);
      const std::wstring font = got.substr(star, end == std::wstring::npos ? end : end - star);
      EXPECT_EQ(Count(font, p.svm), 11u) << testing::PrintToString(font);
      got.replace(star, font.size(), L"*");
    }
    EXPECT_EQ(got, k.get) << testing::PrintToString(k.set);
  }

  // Twice: only the second text's panes remain.
  EXPECT_TRUE(p.SetPanes(L"Icons" + vm + L"One" + fm + L"Icons" + vm + L"Two"));
  EXPECT_TRUE(p.SetPanes(L"Icons" + vm + L"Three"));
  EXPECT_EQ(p.Panes(), L"Icons" + vm + L"Three");

  // The link flag reads as a number; the font applies over the default.
  struct Link {
    std::wstring flag, get;
  } links[] = {{L"2", L"1"}, {L"word", L"0"}, {L"", L"0"}, {L"0", L"0"}, {L"-1", L"1"}};
  for (const Link& k : links) {
    EXPECT_TRUE(p.SetPanes(L"Labels" + vm + L"L" + vm + k.flag));
    const std::wstring got = p.Panes();
    EXPECT_EQ(got.substr(0, 10), L"Labels" + vm + L"L" + vm + k.get)
        << testing::PrintToString(k.flag);
  }
  EXPECT_TRUE(p.SetPanes(L"Labels" + vm + L"L" + vm + L"1" + vm + L"Arial" + p.svm + L"12" + p.svm +
                         p.svm + L"1"));
  const std::wstring got = p.Panes();
  const std::vector<std::wstring> font = Split(got.substr(11), p.svm[0]);
  ASSERT_EQ(font.size(), 12u);
  EXPECT_EQ(font[0], L"Arial");
  EXPECT_EQ(font[1], L"-16");  // 12 points at 96 pixels per inch
  EXPECT_EQ(font[2], L"400");  // the default's weight kept
  EXPECT_EQ(font[3], L"1");
}

inline void CheckLabelsText(PaneProps& p) {
  const std::wstring& fm = p.fm;
  const std::wstring& vm = p.vm;
  ASSERT_FALSE(vm.empty());
  EXPECT_TRUE(p.SetPanes(L"Labels" + vm + L"streets" + fm + L"Icons" + vm + L"Streets" + fm +
                         L"Labels" + vm + L"Notes"));
  // The last match in any case is the icon pane: nothing to read or fill.
  EXPECT_TRUE(p.Put(L"Labels", L"STREETS", L"North"));
  EXPECT_EQ(p.Get(L"Labels", L"Streets"), L"");
  EXPECT_EQ(p.Get(L"Icons", L"streets"), L"");

  const std::wstring text = L"North" + vm + L"\x2191" + fm + L"South";
  EXPECT_TRUE(p.Put(L"Labels", L"notes", text));
  EXPECT_EQ(p.Get(L"Labels", L"Notes"), text);
  // Fields are trimmed, the parts inside them are not; further parts go.
  EXPECT_TRUE(p.Put(L"Labels", L"Notes", L" North " + fm + L"  a " + vm + L" b " + vm + L"c"));
  EXPECT_EQ(p.Get(L"Labels", L"Notes"), L"North" + fm + L"a " + vm + L" b ");
  EXPECT_TRUE(p.Put(L"Labels", L"Notes", L"North" + fm));
  EXPECT_EQ(p.Get(L"Labels", L"Notes"), L"North" + fm);
  EXPECT_TRUE(p.Put(L"Labels", L"Notes", L""));
  EXPECT_EQ(p.Get(L"Labels", L"Notes"), L"");
  // No pane of that title, and the tool pane (not a label pane).
  EXPECT_TRUE(p.Put(L"Labels", L"Nowhere", L"x"));
  EXPECT_EQ(p.Get(L"Labels", L"Nowhere"), L"");
  EXPECT_EQ(p.Get(L"Labels", L"edit / draw objects"), L"");
  EXPECT_EQ(p.Get(L"Labels", L""), L"");
}

inline void CheckIconsText(PaneProps& p) {
  const std::wstring& fm = p.fm;
  const std::wstring& vm = p.vm;
  ASSERT_FALSE(vm.empty());
  zel::testing::TempDir dir;
  EXPECT_TRUE(p.SetPanes(L"Icons" + vm + L"Things"));
  const std::wstring missing = dir / L"missing.png";
  EXPECT_TRUE(p.Put(L"Icons", L"Things", L" ghost" + vm + missing + vm + L"Ghost " + fm));
  EXPECT_EQ(p.Get(L"Icons", L"Things"), L"ghost" + vm + vm + fm + vm + vm);
  EXPECT_TRUE(p.Put(L"Icons", L"Things", L""));
  EXPECT_EQ(p.Get(L"Icons", L"Things"), L"");
}

// Records in name order; fields trimmed; fields that decode to nothing
// add nothing.
inline void CheckPredrawnObjectsText(PaneProps& p) {
  const std::wstring& fm = p.fm;
  ASSERT_FALSE(fm.empty());
  const std::wstring a = RecordText(L"A"), b = RecordText(L"B"), c = RecordText(L"C");
  EXPECT_NE(a, b);
  EXPECT_EQ(p.d.GetProperty(L"PredrawnObjects").Text(), L"");
  struct Case {
    std::wstring set, get;
  } cases[] = {
      {c + fm + a + fm + b, LibraryText({L"A", L"B", L"C"}, fm)},
      {L" " + b + L"\t" + fm + L"  " + a, LibraryText({L"A", L"B"}, fm)},
      {fm + fm, L""},
      {a + fm + L"*!" + fm + L"=" + fm, LibraryText({L"A"}, fm)},
      {L"", L""},
  };
  for (const Case& k : cases) {
    EXPECT_TRUE(p.d.SetProperty(L"PredrawnObjects", k.set).ok());
    EXPECT_EQ(p.d.GetProperty(L"PredrawnObjects").Text(), k.get) << testing::PrintToString(k.set);
  }
}

inline void CheckNullIndex(PaneProps& p) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = nullptr;
  for (const wchar_t* name : {L"Labels", L"Icons"}) {
    const auto get = p.Get(name, v);
    EXPECT_EQ(get.hr, DISP_E_EXCEPTION) << name;
    EXPECT_EQ(get.scode, E_FAIL) << name;
    const auto put = p.Put(name, v, L"x");
    EXPECT_EQ(put.hr, DISP_E_EXCEPTION) << name;
    EXPECT_EQ(put.scode, E_FAIL) << name;
  }
}

}  // namespace sketch_panes
