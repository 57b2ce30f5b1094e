// Layout tests' shared support: documents built in the text tests' context
// and the slots their elements were given.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xtp/markup/XTPMarkupVisual.h"
#include "xtp/markup/tests/MarkupTextTesting.h"

class MarkupPanelTest : public MarkupTextTest {
 protected:
  // Built, measured with (cx, cy) and arranged into (0, 0, cx, cy).
  CXTPMarkupUIElement* BuildAndLayOut(const std::wstring& text, int cx, int cy) {
    CXTPMarkupUIElement* pRoot = Build(text);
    EXPECT_NE(pRoot, nullptr) << "error: " << std::string(m_strError.begin(), m_strError.end());
    if (pRoot) LayOut(pRoot, cx, cy);
    return pRoot;
  }

  // The slots (final rectangles) of the element's visual children.
  static std::vector<CRect> ChildSlots(const CXTPMarkupVisual* pParent) {
    std::vector<CRect> slots;
    for (int i = 0; i < pParent->GetVisualChildrenCount(); ++i) {
      CXTPMarkupUIElement* pChild = MarkupDynamicCast<CXTPMarkupUIElement>(pParent->GetVisualChild(i));
      slots.push_back(pChild ? pChild->GetFinalRect() : CRect());
    }
    return slots;
  }
};

inline std::string SlotsText(const std::vector<CRect>& slots) {
  std::string text;
  for (const CRect& rc : slots) {
    char buffer[64];
    wsprintfA(buffer, "(%ld,%ld,%ld,%ld)", rc.left, rc.top, rc.right, rc.bottom);
    text += buffer;
  }
  return text;
}
