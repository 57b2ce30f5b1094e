// A Sketch control without a window and the drawings its editing tests make
// on it: shapes of points named a, b, c, ... by their order of making.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SketchCtrlTestAccess.h"
#include "SketchTestObjects.h"

class SketchDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    m_p = new CZELSketchCtrl;
    m_a = std::make_unique<CZELSketchCtrlTestAccess>(m_p);
  }
  void TearDown() override {
    m_a->m_selection.RemoveAll(FALSE);
    m_a.reset();
    if (m_p != nullptr) m_p->ExternalRelease();
  }
  CZELSketchLayers& L() { return m_a->m_layers; }
  CZELSketchUndoHistory& H() { return m_a->m_undo; }
  CZELSketchSelectedObjects& S() { return m_a->m_selection; }

  // A shape in the layers whose points are named on from the last one made.
  CZELSketchShape* Shape(std::initializer_list<std::pair<float, float>> points,
                         bool bClosed = false) {
    auto* s = new CZELSketchShape;
    L().shapes.Add(s);
    for (const auto& [x, y] : points) {
      auto* p = new CZELSketchPoint(x, y);
      L().points.Add(p);
      s->AddPoint(p);
      m_names.push_back(p);
    }
    s->m_bClosed = bClosed;
    return s;
  }
  CZELSketchPoint* Named(char c) { return m_names[static_cast<size_t>(c - 'a')]; }
  // The point names of a chain, "*" after a closed one.
  std::string Chain(const CZELSketchShape* s) const {
    std::string out;
    for (int i = 0; i < s->GetPointCount(); ++i)
      for (size_t n = 0; n < m_names.size(); ++n)
        if (s->GetPointAt(i) == m_names[n]) out += static_cast<char>('a' + n);
    return s->m_bClosed ? out + "*" : out;
  }
  static std::string LineTypes(const CZELSketchShape* s) {
    std::string out;
    for (int i = 0; i < s->GetPointCount(); ++i)
      out += static_cast<char>('0' + s->GetPointAt(i)->m_nLineType);
    return out;
  }
  std::vector<std::string> Chains() {
    std::vector<std::string> out;
    for (int i = 0; i < L().shapes.GetCount(); ++i) out.push_back(Chain(L().shapes.GetAt(i)));
    return out;
  }
  std::vector<std::string> Types() {
    std::vector<std::string> out;
    for (int i = 0; i < L().shapes.GetCount(); ++i) out.push_back(LineTypes(L().shapes.GetAt(i)));
    return out;
  }
  // The number of undo steps the history holds.
  int Steps() const {
    int n = 0;
    const CZELSketchUndoHistory& h = m_a->m_undo;
    for (int i = 1; i < h.GetCount(); ++i)
      if (h.GetAt(i)->GetType() >= SKETCH_ACTION_AUTO &&
          h.GetAt(i - 1)->GetType() < SKETCH_ACTION_AUTO)
        ++n;
    return n;
  }

  CZELSketchCtrl* m_p = nullptr;
  std::unique_ptr<CZELSketchCtrlTestAccess> m_a;
  std::vector<CZELSketchPoint*> m_names;
};
