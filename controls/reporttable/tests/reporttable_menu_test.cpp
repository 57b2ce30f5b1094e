// The group rows' context menu of the ReportTable: a right click on a
// group row opens it and fires no click; its two commands collapse and
// expand every group. The header tooltips through the report window's
// messages. Menus and tips need a display.
#include "controls/reporttable/tests/ReportTableTesting.h"

#include "zel/testing/MenuDriver.h"

using namespace reporttable_testing;
using zel::testing::MenuDriver;

namespace {

TEST_F(TableOnForm, GroupRowMenuCollapsesAndExpandsAllGroups) {
  Fill(4, true);
  CXTPReportRow* pGroup = Row(0);
  ASSERT_TRUE(pGroup->IsGroupRow());
  ASSERT_TRUE(pGroup->IsExpanded());
  CPoint pt = pGroup->GetRect().CenterPoint();
  Report().ClientToScreen(&pt);
  {
    MenuDriver menu(MenuDriver::Choose, 11002);
    SendItem(NM_RCLICK, pGroup, nullptr, pt);
    ASSERT_TRUE(menu.Opened());
    EXPECT_TRUE(menu.Chosen());
    const MenuDriver::Item* pCollapse = menu.Find(11002);
    const MenuDriver::Item* pExpand = menu.Find(11003);
    ASSERT_TRUE(pCollapse && pExpand);
    EXPECT_EQ(L"Collapse &All Groups", pCollapse->text);
    EXPECT_EQ(L"E&xpand All Groups", pExpand->text);
    EXPECT_EQ(0u, pExpand->nState & (MF_GRAYED | MF_DISABLED));
  }
  EXPECT_EQ(Events(), std::vector<std::wstring>{});
  for (int i = 0; i < Report().GetRows()->GetCount(); i++) {
    if (Row(i)->IsGroupRow()) {
      EXPECT_FALSE(Row(i)->IsExpanded()) << i;
    }
  }
  EXPECT_EQ(2, Report().GetRows()->GetCount());  // the two groups alone

  pGroup = Row(0);
  {
    MenuDriver menu(MenuDriver::Choose, 11003);
    SendItem(NM_RCLICK, pGroup, nullptr, pt);
    EXPECT_TRUE(menu.Chosen());
  }
  EXPECT_EQ(6, Report().GetRows()->GetCount());
  // A menu closed unchosen changes nothing.
  {
    MenuDriver menu(MenuDriver::Look);
    SendItem(NM_RCLICK, Row(0), nullptr, pt);
    EXPECT_TRUE(menu.Opened());
  }
  EXPECT_EQ(6, Report().GetRows()->GetCount());
  EXPECT_EQ(Events(), std::vector<std::wstring>{});
}

}  // namespace

#include "xtp/common/XTPToolTipContext.h"

namespace {

struct CollectTips {
  HWND hForm;
  std::vector<HWND> tips;
};
BOOL CALLBACK CollectTipsProc(HWND h, LPARAM l) {
  auto* c = reinterpret_cast<CollectTips*>(l);
  if (h != c->hForm && ::IsWindowVisible(h)) c->tips.push_back(h);
  return TRUE;
}

// The visible top-level windows of this thread but hForm: the tips.
std::vector<HWND> VisibleTips(HWND hForm) {
  CollectTips collect = {hForm, {}};
  ::EnumThreadWindows(::GetCurrentThreadId(), CollectTipsProc, reinterpret_cast<LPARAM>(&collect));
  return collect.tips;
}

// The report window's messages reach the framework's tool-tip filter,
// which asks the header: a column with a tooltip shows it, once (the
// report's own tooltip context, which asks the same hit test, stands
// aside), and a column without one shows none.
TEST_F(TableOnForm, HeaderTooltipShowsOnceThroughTheReportsMessages) {
  Fill(2);
  pCols[1]->m_strTooltip = L"The amount";
  EXPECT_TRUE(Report().m_nFlags & WF_TOOLTIPS);
  // Were the context to show a tip too, it would be a window of its own.
  CXTPToolTipContext* pContext = Report().GetToolTipContext();
  ASSERT_NE(nullptr, pContext);
  pContext->SetStyle(CXTPToolTipContext::xtpToolTipFlat);
  pContext->m_nDelayInitial = 50;
  auto hover = [&](CPoint pt) {
    CPoint screen = pt;
    Report().ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    for (int i = 0; i < 3; i++) {
      ::PostMessageW(Report().GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y + i % 2));
      zel::testing::PumpFor(30);
    }
  };
  ::SetForegroundWindow(m_hForm);
  zel::testing::PumpFor(50);
  hover(pCols[1]->m_rcColumn.CenterPoint());
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return !VisibleTips(m_hForm).empty(); }, 3000))
      << "no tip came";
  zel::testing::PumpFor(300);  // time enough for a second one
  const std::vector<HWND> tips = VisibleTips(m_hForm);
  ASSERT_EQ(1u, tips.size());
  wchar_t szClass[64] = {};
  ::GetClassNameW(tips[0], szClass, 64);
  EXPECT_STREQ(TOOLTIPS_CLASSW, szClass);
  TOOLINFOW ti = {};
  ti.cbSize = TTTOOLINFOW_V2_SIZE;
  wchar_t szText[80] = {};
  ti.lpszText = szText;
  ASSERT_TRUE(::SendMessageW(tips[0], TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&ti)));
  EXPECT_STREQ(L"The amount", szText);
  EXPECT_EQ(static_cast<UINT_PTR>(pCols[1]->GetIndex()), ti.uId);

  hover(pCols[0]->m_rcColumn.CenterPoint());
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return VisibleTips(m_hForm).empty(); }, 3000))
      << "a column without a tooltip kept one";
}

}  // namespace
