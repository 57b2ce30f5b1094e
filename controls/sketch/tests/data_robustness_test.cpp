// Data texts and streams mutated from a valid drawing: a put must never
// crash or hang, never read past its bytes, never make more objects than
// the bytes could describe, never put a point in two chains, and what it
// made must write and read back stably.
#include <gtest/gtest.h>

#include <string>

#include "SketchCtrlTestAccess.h"
#include "SketchDataBytes.h"
#include "SketchTestObjects.h"
#include "zel/testing/Fuzz.h"

static ::testing::Environment* const g_gdiplus =
    ::testing::AddGlobalTestEnvironment(new sketch_test::GdiplusEnvironment);

namespace {

using Access = CZELSketchCtrlTestAccess;
using sketch_test::Bytes;
using sketch_test::Record;

std::wstring Get(CZELSketchCtrl& c) { return sketch_test::DataText(c); }

// Labels, an icon, points chained into two shapes, a text box with a font
// and one without, a predrawn object with a shape, a label and a text box.
std::wstring SampleText() {
  auto* p = new CZELSketchCtrl;
  CZELSketchLayers& layers = Access(p).m_layers;
  auto* pLabel = new CZELSketchLabel;
  pLabel->SetText(L"Hall");
  layers.labels.Add(pLabel);
  auto* pIcon = new CZELSketchIcon;
  pIcon->m_strIconName = L"door";
  layers.icons.Add(pIcon);
  CZELSketchShape* shapes[2] = {new CZELSketchShape, new CZELSketchShape};
  for (CZELSketchShape* pShape : shapes) layers.shapes.Add(pShape);
  for (int i = 0; i < 6; ++i) {
    auto* pPoint = new CZELSketchPoint(10.0f * i, 4.0f * i);
    pPoint->m_nLineType = i % 4;
    layers.points.Add(pPoint);
    shapes[i / 3]->AddPoint(pPoint);
  }
  shapes[1]->m_bClosed = true;
  auto* pBox = new CZELSketchTextBox;
  pBox->SetText(L"note");
  Gdiplus::FontFamily arial(L"Arial");
  pBox->m_pFont = new Gdiplus::Font(&arial, 7.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
  layers.textBoxes.Add(pBox);
  auto* pPlain = new CZELSketchTextBox;
  pPlain->SetText(L"x");
  layers.textBoxes.Add(pPlain);
  CZELSketchSelectedObjects selection;
  selection.Add(shapes[0]);
  selection.Add(pLabel);
  selection.Add(pPlain);
  const RECT inflate = {1, 1, 1, 1};
  layers.predrawn.Add(
      new CZELSketchPredrawnObject(selection, L"g", false, true, true, true, true, inflate, 0, 0));
  selection.RemoveAll(TRUE);
  const std::wstring text = Get(*p);
  p->ExternalRelease();
  return text;
}

int CountObjects(const CZELSketchLayers& l) {
  int n = l.points.GetCount() + l.labels.GetCount() + l.icons.GetCount() + l.shapes.GetCount() +
          l.textBoxes.GetCount() + l.predrawn.GetCount();
  for (int i = 0; i < l.predrawn.GetCount(); ++i)
    n += l.predrawn.GetAt(i)->GetObjectCount() + l.predrawn.GetAt(i)->m_points.GetCount();
  return n;
}

// Every chained point is a point of the layer the chain belongs to, owned
// by that one shape, and in no other chain.
std::string CheckChains(CZELSketchLayer<CZELSketchShape>& shapes,
                        CZELSketchLayer<CZELSketchPoint>& points) {
  for (int s = 0; s < shapes.GetCount(); ++s) {
    CZELSketchShape* pShape = shapes.GetAt(s);
    for (int i = 0; i < pShape->GetPointCount(); ++i) {
      CZELSketchPoint* pPoint = pShape->GetPointAt(i);
      if (!points.Holds(pPoint)) return "a chain names a point outside its layer";
      if (pPoint->m_pOwnerShape != pShape) return "a point is in two chains";
    }
  }
  return {};
}

std::string CheckDrawing(CZELSketchLayers& l, size_t nBytes) {
  if (static_cast<size_t>(CountObjects(l)) > nBytes + 1)
    return "more objects than the bytes describe";
  std::string failure = CheckChains(l.shapes, l.points);
  for (int i = 0; failure.empty() && i < l.predrawn.GetCount(); ++i) {
    CZELSketchPredrawnObject* pGroup = l.predrawn.GetAt(i);
    CZELSketchLayer<CZELSketchShape> inner;
    for (int k = 0; k < pGroup->GetObjectCount(); ++k) {
      CZELSketchObject* pChild = pGroup->GetObjectAt(k);
      if (pChild->GetKind() < SKETCH_KIND_SHAPE || pChild->GetKind() > SKETCH_KIND_TEXTBOX)
        failure = "a child of a kind a group cannot hold";
      if (pChild->GetKind() != SKETCH_KIND_SHAPE) continue;
      auto* pShape = static_cast<CZELSketchShape*>(pChild);
      for (int j = 0; failure.empty() && j < pShape->GetPointCount(); ++j) {
        if (!pGroup->m_points.Holds(pShape->GetPointAt(j)))
          failure = "a group's shape names a point it does not own";
        else if (pShape->GetPointAt(j)->m_pOwnerShape != pShape)
          failure = "a group's point is in two chains";
      }
    }
  }
  return failure;
}

TEST(SketchDataRobustness, MutatedStreams) {
  const Bytes sample = sketch_test::Unbase64(SampleText());
  ASSERT_GT(sample.size(), 400u);
  auto* p = new CZELSketchCtrl;
  Access a(p);
  zel::testing::GuardedBuffer guard;
  zel::testing::FuzzOptions options;
  options.count = 30000;  // each input makes fonts for its labels
  zel::testing::FuzzBytes(
      {sample},
      [&](const Bytes& bytes) -> std::string {
        // The layers read in place, right before a no-access page.
        {
          const BYTE* pPlaced = guard.Place(bytes);
          CZELBinaryReader reader(pPlaced, static_cast<UINT>(bytes.size()));
          reader.ReadWord(0);
          reader.ReadInt(0);
          CZELSketchLayers layers;
          SketchReadLayers(reader, layers);
          const std::string failure = CheckDrawing(layers, bytes.size());
          if (!failure.empty()) return failure;
        }
        // The same through the property, then written and read again: the
        // second reading must write what the first one did.
        p->SetData(sketch_test::Base64(bytes).c_str());
        const std::string failure = CheckDrawing(a.m_layers, bytes.size());
        if (!failure.empty()) return failure;
        const std::wstring first = Get(*p);
        p->SetData(first.c_str());
        if (Get(*p) != first) return "a drawing read back writes differently";
        return {};
      },
      options);
  p->ExternalRelease();
}

TEST(SketchDataRobustness, MutatedTexts) {
  const std::wstring sample = SampleText();
  auto* p = new CZELSketchCtrl;
  Access a(p);
  zel::testing::FuzzOptions options;
  options.count = 10000;
  options.grammar.delimiters = L"+/=";
  zel::testing::FuzzText(
      {sample, sample.substr(0, 120)},
      [&](const std::wstring& text) -> std::string {
        p->SetData(text.c_str());
        // A Base64 text of n characters holds at most 3n/4 bytes.
        return CheckDrawing(a.m_layers, text.size() * 3 / 4);
      },
      options);
  p->ExternalRelease();
}

}  // namespace
