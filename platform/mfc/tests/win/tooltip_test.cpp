// CToolTipCtrl: creation with balloon styles, tools, texts and tracking.
#include <gtest/gtest.h>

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

}  // namespace
