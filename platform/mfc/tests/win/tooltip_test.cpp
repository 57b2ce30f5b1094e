// CToolTipCtrl: creation with balloon styles, tools, texts and tracking.
#include <gtest/gtest.h>

#include <string>

#include "AppTestResources.h"
#include "mfc/Win.h"

namespace {

class ToolTip : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_owner.CreateEx(0, nullptr, L"owner", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                 nullptr));
    ASSERT_TRUE(m_child.Create(nullptr, L"child", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 40),
                               &m_owner, 7));
  }
  CWnd m_owner;
  CWnd m_child;
};

TEST_F(ToolTip, CreateMakesAPopupTooltipOwnedByTheWindow) {
  CToolTipCtrl tip;
  ASSERT_TRUE(tip.Create(&m_owner, TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_BALLOON | TTS_CLOSE));
  EXPECT_EQ(CWnd::FromHandlePermanent(tip.m_hWnd), &tip);
  wchar_t szClass[64];
  ::GetClassNameW(tip.m_hWnd, szClass, 64);
  EXPECT_STREQ(szClass, TOOLTIPS_CLASSW);
  DWORD dwStyle = tip.GetStyle();
  EXPECT_TRUE(dwStyle & WS_POPUP);
  EXPECT_EQ(dwStyle & (TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_BALLOON | TTS_CLOSE),
            static_cast<DWORD>(TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_BALLOON | TTS_CLOSE));
  EXPECT_EQ(::GetWindow(tip.m_hWnd, GW_OWNER), m_owner.m_hWnd);
  EXPECT_EQ(tip.GetOwner(), &m_owner);
  EXPECT_EQ(tip.GetToolCount(), 0);
}

TEST_F(ToolTip, ToolsAreAddedFoundUpdatedAndDeleted) {
  CToolTipCtrl tip;
  ASSERT_TRUE(tip.Create(&m_owner));
  // The whole child window, and a rectangle of the owner with an id.
  ASSERT_TRUE(tip.AddTool(&m_child, L"Child tip"));
  CRect area(100, 100, 150, 120);
  ASSERT_TRUE(tip.AddTool(&m_owner, IDS_APP_TIP, &area, 42));
  EXPECT_EQ(tip.GetToolCount(), 2);

  CString text;
  tip.GetText(text, &m_child);
  EXPECT_EQ(text, L"Child tip");
  tip.GetText(text, &m_owner, 42);
  EXPECT_EQ(text, L"Tip from the string table");

  CToolInfo info;
  ASSERT_TRUE(tip.GetToolInfo(info, &m_owner, 42));
  EXPECT_EQ(CRect(info.rect), area);
  EXPECT_FALSE(info.uFlags & TTF_IDISHWND);
  ASSERT_TRUE(tip.GetToolInfo(info, &m_child));
  EXPECT_TRUE(info.uFlags & TTF_IDISHWND);
  EXPECT_EQ(info.uId, reinterpret_cast<UINT_PTR>(m_child.m_hWnd));

  tip.UpdateTipText(L"New text", &m_child);
  tip.GetText(text, &m_child);
  EXPECT_EQ(text, L"New text");

  TOOLINFO hit = {};
  EXPECT_TRUE(tip.HitTest(&m_owner, CPoint(120, 110), &hit));
  EXPECT_EQ(hit.uId, 42u);
  EXPECT_FALSE(tip.HitTest(&m_owner, CPoint(5, 150), &hit));

  tip.DelTool(&m_child);
  EXPECT_EQ(tip.GetToolCount(), 1);
  EXPECT_FALSE(tip.GetToolInfo(info, &m_child));
  tip.DelTool(&m_owner, 42);
  EXPECT_EQ(tip.GetToolCount(), 0);
}

TEST_F(ToolTip, BalloonTitleWidthAndTracking) {
  CToolTipCtrl tip;
  ASSERT_TRUE(tip.Create(&m_owner, TTS_NOPREFIX | TTS_BALLOON));
  EXPECT_EQ(tip.SetMaxTipWidth(300), -1);
  EXPECT_EQ(tip.GetMaxTipWidth(), 300);
  EXPECT_EQ(tip.SetMaxTipWidth(200), 300);
  EXPECT_TRUE(tip.SetTitle(TTI_INFO, L"Info"));

  TOOLINFO ti = {};
  ti.cbSize = TTTOOLINFOW_V2_SIZE;
  ti.uFlags = TTF_TRACK;
  ti.hwnd = m_owner.m_hWnd;
  ti.uId = 1;
  ti.lpszText = const_cast<LPWSTR>(L"Tracked");
  ASSERT_TRUE(tip.SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)));
  tip.TrackPosition(50, 60);
  tip.TrackActivate(TRUE, &ti);
  EXPECT_TRUE(tip.IsWindowVisible());
  tip.TrackActivate(FALSE, &ti);
  EXPECT_FALSE(tip.IsWindowVisible());

  tip.Activate(FALSE);
  tip.Activate(TRUE);
  tip.Pop();
  tip.SetDelayTime(TTDT_AUTOPOP, 3000);
  EXPECT_EQ(tip.GetDelayTime(TTDT_AUTOPOP), 3000);
  tip.SetTipTextColor(RGB(1, 2, 3));
  EXPECT_EQ(tip.GetTipTextColor(), RGB(1, 2, 3));
}


// --- The framework's tool tips

// Two tools in the client area, each hit test allocating its text as the
// filter expects to free it.
class ToolHost : public CWnd {
 public:
  int m_nHitTests = 0;
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override {
    const_cast<ToolHost*>(this)->m_nHitTests++;
    static const struct {
      RECT rc;
      const wchar_t* text;
    } tools[] = {{{10, 10, 110, 40}, L"Tool A"}, {{150, 10, 250, 40}, L"Tool B"}};
    for (int i = 0; i < 2; i++) {
      if (!::PtInRect(&tools[i].rc, point)) continue;
      pTI->hwnd = m_hWnd;
      pTI->uId = static_cast<UINT_PTR>(i + 1);
      pTI->rect = tools[i].rc;
      const size_t n = wcslen(tools[i].text) + 1;
      pTI->lpszText = new wchar_t[n];
      wmemcpy(pTI->lpszText, tools[i].text, n);
      return i + 1;
    }
    return -1;
  }
};

struct FindTip {
  HWND hOwner, hTip;
};
BOOL CALLBACK FindTipProc(HWND h, LPARAM l) {
  auto* f = reinterpret_cast<FindTip*>(l);
  wchar_t szClass[64] = {};
  ::GetClassNameW(h, szClass, 64);
  if (wcscmp(szClass, TOOLTIPS_CLASSW) != 0 || ::GetWindow(h, GW_OWNER) != f->hOwner) return TRUE;
  f->hTip = h;
  return FALSE;
}

// The thread's tip window owned by hOwner, if any.
HWND FindThreadTip(HWND hOwner) {
  FindTip find = {hOwner, nullptr};
  ::EnumThreadWindows(::GetCurrentThreadId(), FindTipProc, reinterpret_cast<LPARAM>(&find));
  return find.hTip;
}

// The text of the tip's tools, "|"-joined.
std::wstring ToolTexts(HWND hTip) {
  std::wstring texts;
  const int n = hTip ? static_cast<int>(::SendMessageW(hTip, TTM_GETTOOLCOUNT, 0, 0)) : 0;
  for (int i = 0; i < n; i++) {
    TOOLINFOW ti = {};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    wchar_t szText[80] = {};
    ti.lpszText = szText;
    ::SendMessageW(hTip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&ti));
    ::SendMessageW(hTip, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&ti));
    if (!texts.empty()) texts += L"|";
    texts += szText;
  }
  return texts;
}

TEST(FrameworkToolTips, TheFilterKeepsTheToolUnderTheMouse) {
  ToolHost host;
  ASSERT_TRUE(host.CreateEx(0, nullptr, L"host", WS_POPUP | WS_VISIBLE, 100, 100, 300, 100, nullptr,
                            nullptr));
  auto send = [&](UINT message, POINT ptClient) {
    MSG msg = {host.m_hWnd, message, 0, MAKELPARAM(ptClient.x, ptClient.y), 0, ptClient};
    ::ClientToScreen(host.m_hWnd, &msg.pt);
    host.FilterToolTipMessage(&msg);
  };
  // Not enabled: the hit test is not even asked.
  send(WM_MOUSEMOVE, {50, 20});
  EXPECT_EQ(host.m_nHitTests, 0);
  EXPECT_EQ(FindThreadTip(host.m_hWnd), nullptr);
  EXPECT_FALSE(host.EnableToolTips(TRUE));
  EXPECT_TRUE(host.m_nFlags & WF_TOOLTIPS);

  const struct {
    UINT message;
    POINT pt;
    const wchar_t* tools;
  } steps[] = {
      {WM_MOUSEMOVE, {50, 20}, L"Tool A"},   {WM_MOUSEMOVE, {60, 30}, L"Tool A"},
      {WM_KEYDOWN, {60, 30}, L"Tool A"},     {WM_MOUSEMOVE, {200, 20}, L"Tool B"},
      {WM_LBUTTONDOWN, {200, 20}, L"Tool B"}, {WM_MOUSEMOVE, {130, 20}, L""},
      {WM_MOUSEMOVE, {20, 15}, L"Tool A"},
  };
  for (const auto& step : steps) {
    send(step.message, step.pt);
    EXPECT_EQ(ToolTexts(FindThreadTip(host.m_hWnd)), step.tools)
        << step.message << " at " << step.pt.x << "," << step.pt.y;
  }
  // Turned off: the shown tool goes and no other comes.
  EXPECT_TRUE(host.EnableToolTips(FALSE));
  EXPECT_EQ(ToolTexts(FindThreadTip(host.m_hWnd)), L"");
  const int nHits = host.m_nHitTests;
  send(WM_MOUSEMOVE, {50, 20});
  EXPECT_EQ(host.m_nHitTests, nHits);
  EXPECT_EQ(ToolTexts(FindThreadTip(host.m_hWnd)), L"");
  host.DestroyWindow();
}

// The tip belongs to the top-level window of the tool it shows: a tool of
// another window's child brings a tip owned by that window.
TEST(FrameworkToolTips, TheTipFollowsTheToolsTopLevelWindow) {
  CWnd first;
  ASSERT_TRUE(first.CreateEx(0, nullptr, L"first", WS_POPUP, 0, 0, 300, 100, nullptr, nullptr));
  CWnd second;
  ASSERT_TRUE(second.CreateEx(0, nullptr, L"second", WS_POPUP, 0, 200, 300, 100, nullptr, nullptr));
  ToolHost hosts[2];
  ASSERT_TRUE(hosts[0].Create(nullptr, L"a", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), &first, 1));
  ASSERT_TRUE(hosts[1].Create(nullptr, L"b", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), &second, 1));
  for (ToolHost& host : hosts) {
    host.EnableToolTips(TRUE);
    MSG msg = {host.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(200, 20), 0, {200, 20}};
    ::ClientToScreen(host.m_hWnd, &msg.pt);
    host.FilterToolTipMessage(&msg);
  }
  EXPECT_EQ(FindThreadTip(first.m_hWnd), nullptr);
  EXPECT_EQ(ToolTexts(FindThreadTip(second.m_hWnd)), L"Tool B");
  second.DestroyWindow();
  first.DestroyWindow();
}

}  // namespace
