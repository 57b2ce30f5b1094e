// Real hovering: the mouse over a tool of a host window brings its tip after
// the initial delay, below the cursor; leaving for another window hides it
// through the mouse hook, as the host sees no more mouse messages then.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/common/XTPToolTipContext.h"
#include "xtp/common/XTPToolTipContextToolTip.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/MessagePump.h"

namespace {

using zel::testing::InputScript;
using zel::testing::InputStep;

class HoverContext : public CXTPToolTipContext {
 public:
  // The rectangle is in client coordinates and leaves out its right and bottom edges, so x runs
  // from 10 to 109 and y from 10 to 39. A miss returns -1; a hit returns the same 1 that the tool
  // info carries as its id.
  INT_PTR OnToolHitTest(CWnd* pWnd, CPoint point, TOOLINFO* pToolInfo) override {
    const CRect rcTool(10, 10, 110, 40);
    if (!rcTool.PtInRect(point)) return -1;
    SetToolInfo(pToolInfo, pWnd->GetSafeHwnd(), rcTool, 1, L"Tool A");
    return 1;
  }
};

class HoverHost : public CWnd {
 public:
  CXTPToolTipContext* m_pContext = nullptr;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The context sees each message before the window handles it. With a null pointer nothing is
    // forwarded, which the test relies on while it destroys the windows.
    if (m_pContext) m_pContext->FilterToolTipMessage(this, message, wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(ToolTipHover, ATipComesAfterTheDelayAndTheHookHidesItElsewhere) {
  HoverContext context;
  context.SetStyle(CXTPToolTipContext::xtpToolTipFlat);
  context.m_nDelayInitial = 150;
  HoverHost host;
  host.m_pContext = &context;
  LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                          static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  ASSERT_TRUE(host.CreateEx(0, lpszClass, L"host", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200,
                            nullptr, nullptr));
  CWnd other;
  ASSERT_TRUE(other.CreateEx(0, lpszClass, L"other", WS_POPUP | WS_VISIBLE, 500, 100, 200, 200,
                             nullptr, nullptr));
  ::SetForegroundWindow(host.GetSafeHwnd());
  zel::testing::PumpFor(50);
  // Without the foreground the hover could not be judged, so the test is skipped, after destroying
  // both windows itself.
  if (::GetForegroundWindow() != host.GetSafeHwnd()) {
    other.DestroyWindow();
    host.DestroyWindow();
    GTEST_SKIP() << "this desktop gives no window the foreground";
  }

  // The popup has no border, so screen (150, 125) is client (50, 25), inside the tool. The path
  // starts at client (200, 150), outside it, so the mouse has to enter the tool.
  const POINT ptTool = {100 + 50, 100 + 25};
  InputScript hover(InputScript::MovesTo({100 + 200, 100 + 150}, ptTool, 4));
  hover.Start();
  // Asked anew at each use, because the context may have no tip yet while the pump runs; the wait
  // below tests for null first.
  auto tip = [&] { return dynamic_cast<CXTPToolTipContextToolTip*>(context.GetToolTip()); };
  ASSERT_TRUE(zel::testing::PumpUntil(
      [&] { return hover.Finished() && tip() && tip()->IsWindowVisible(); }, 3000))
      << "no tip came";
  EXPECT_EQ(tip()->GetCurrentTool()->uId, 1u);
  EXPECT_EQ(tip()->GetCurrentTool()->strText, CString(L"Tool A"));
  CRect rcTip;
  tip()->GetWindowRect(&rcTip);
  EXPECT_GT(rcTip.top, ptTool.y);
  EXPECT_EQ(rcTip.left, ptTool.x);
  EXPECT_EQ(CXTPToolTipContextToolTip::GetHookOwner(), tip());
  EXPECT_NE(CXTPToolTipContextToolTip::GetHook(), nullptr);

  // Onto another window: the host hears nothing, the hook does.
  InputScript leave({{InputStep::MoveTo, {600, 200}}, {InputStep::MoveTo, {610, 210}}});
  // Both points lie in the other window, which covers x 500 to 699 and y 100 to 299.
  leave.Start();
  EXPECT_TRUE(zel::testing::PumpUntil(
      [&] { return leave.Finished() && !tip()->IsWindowVisible(); }, 3000))
      << "the tip stayed";
  // An id of -1 stands for no current tool. Hiding must also give up the hook's owner, not just
  // the window's visibility.
  EXPECT_EQ(tip()->GetCurrentTool()->uId, static_cast<UINT_PTR>(-1));
  EXPECT_EQ(CXTPToolTipContextToolTip::GetHookOwner(), nullptr);

  // Cut the link first, so that the messages of destruction no longer reach the context.
  host.m_pContext = nullptr;
  other.DestroyWindow();
  host.DestroyWindow();
}

}  // namespace
