// A window container with a real child window of a host: placed where
// layout puts the element, through SetWindowPos or a deferred position,
// and hidden when its render is skipped.
#include <gtest/gtest.h>

#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupWindowContainer.h"
#include "xtp/markup/tests/MarkupPanelTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

class MarkupWindowContainer : public MarkupPanelTest {
 protected:
  void SetUp() override {
    MarkupPanelTest::SetUp();
    m_hHost = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    m_hChild = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 5, 5, m_hHost, nullptr, nullptr, nullptr);
    ASSERT_NE(m_hChild, nullptr);
    m_pContext->m_hContextWnd = m_hHost;
  }
  void TearDown() override {
    ::DestroyWindow(m_hHost);
    MarkupPanelTest::TearDown();
  }
  CRect ChildRect() const {
    CRect rc;
    ::GetWindowRect(m_hChild, &rc);
    ::MapWindowPoints(nullptr, m_hHost, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }

  HWND m_hHost = nullptr;
  HWND m_hChild = nullptr;
};

TEST_F(MarkupWindowContainer, PlacesAndHidesItsWindow) {
  CXTPMarkupUIElement* pRoot =
      Build(L"<StackPanel><Border Height='30'/><WindowContainer HorizontalAlignment='Left' Margin='7,0,0,0'/>"
            L"</StackPanel>");
  ASSERT_NE(pRoot, nullptr);
  CXTPMarkupWindowContainer* pContainer = MarkupDynamicCast<CXTPMarkupWindowContainer>(pRoot->GetVisualChild(1));
  ASSERT_NE(pContainer, nullptr);
  pContainer->SetChildWindow(m_hChild, CSize(40, 20));
  LayOut(pRoot, 200, 200);
  EXPECT_EQ(pContainer->GetDesiredSize(), CSize(47, 20));

  zel::testing::DibTarget target(200, 200);
  {
    CXTPMarkupDrawingContext dc(m_pContext, target.dc());
    pRoot->Render(&dc);
  }
  EXPECT_TRUE(::GetWindowLongW(m_hChild, GWL_STYLE) & WS_VISIBLE);
  EXPECT_EQ(ChildRect(), CRect(7, 30, 47, 50));

  // Through the deferred positions of a drawing context that has them.
  pContainer->SetChildWindow(m_hChild, CSize(30, 10));
  LayOut(pRoot, 200, 200);
  {
    CXTPMarkupDrawingContext dc(m_pContext, target.dc());
    dc.m_hDWP = ::BeginDeferWindowPos(1);
    pRoot->Render(&dc);
    ASSERT_NE(dc.m_hDWP, nullptr);
    EXPECT_EQ(ChildRect(), CRect(7, 30, 47, 50));
    ::EndDeferWindowPos(dc.m_hDWP);
  }
  EXPECT_EQ(ChildRect(), CRect(7, 30, 37, 40));

  // Outside the clip box the render is skipped and the window hidden.
  {
    CXTPMarkupDrawingContext dc(m_pContext, target.dc());
    ::IntersectClipRect(target.dc(), 0, 0, 200, 20);
    dc.UpdateClipBox();
    pRoot->Render(&dc);
    ::SelectClipRgn(target.dc(), nullptr);
  }
  EXPECT_FALSE(::GetWindowLongW(m_hChild, GWL_STYLE) & WS_VISIBLE);
  EXPECT_EQ(ChildRect(), CRect(7, 30, 37, 40));
  pRoot->Release();
}

}  // namespace
