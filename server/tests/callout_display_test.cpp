// The balloon's close button, which only a tooltip that draws one has.
#include <gtest/gtest.h>

#include "server/tests/CallOutTesting.h"
#include "zel/testing/MessagePump.h"

using zel::testing::Balloon;
using zel::testing::Fields;
using zel::testing::PumpFor;

namespace {

using BalloonOnDisplay = Balloon;

// Paints waiting for the balloon are done, so that a new one is the press's.
void FlushPaint(HWND hWnd) {
  MSG msg;
  while (::PeekMessageW(&msg, hWnd, WM_PAINT, WM_PAINT, PM_REMOVE)) ::DispatchMessageW(&msg);
}

TEST_F(BalloonOnDisplay, CloseButtonTellsTheControlWhichButtonClosedIt) {
  const CString strConfig = Fields({L"A balloon with a close button", L"Title", L"1"});
  ShowText(strConfig);
  PumpFor(50);
  CRect rc;
  CallOut().GetClientRect(&rc);
  // The close button sits in the top-right corner: find the point whose press
  // repaints the balloon (the button's pressed look).
  POINT ptButton{-1, -1};
  for (int y = 0; y < 40 && ptButton.x < 0; y += 2) {
    for (int x = rc.right - 40; x < rc.right && ptButton.x < 0; x += 2) {
      ShowText(strConfig);
      PumpFor(5);
      FlushPaint(CallOut().m_hWnd);
      CallOut().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
      if (CallOut().m_bPressPending) ptButton = POINT{x, y};
      CallOut().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
  }
  if (ptButton.x < 0) {
    // Wine's tooltip draws no close button for TTS_CLOSE.
    GTEST_SKIP() << "the tooltip has no close button to press";
  }

  ShowText(strConfig);
  PumpFor(5);
  FlushPaint(CallOut().m_hWnd);
  m_site->m_closedMessages.clear();
  m_site->m_clicks.clear();
  CallOut().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(ptButton.x, ptButton.y));
  CallOut().SendMessage(WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(ptButton.x, ptButton.y));
  zel::testing::PumpUntil([&] { return !m_site->m_clicks.empty(); }, 1000);
  EXPECT_FALSE(CallOut().IsShown());
  ASSERT_EQ(m_site->m_clicks.size(), 1u);
  EXPECT_TRUE(m_site->m_clicks[0].bCloseButton);
  EXPECT_EQ(m_site->m_clicks[0].nButtonMsg, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_TRUE(m_site->m_clicks[0].bShift);
  EXPECT_EQ(HIWORD(m_site->m_closedMessages[0]), WM_LBUTTONDOWN);
  EXPECT_FALSE(m_site->IsListed());
}

}  // namespace
