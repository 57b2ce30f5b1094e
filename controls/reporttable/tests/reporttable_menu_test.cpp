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
#include "xtp/common/XTPToolTipContextToolTip.h"

namespace {

// The report window hands its mouse messages to its tooltip filter, which
// asks the header: a column with a tooltip shows it, one without none.
TEST_F(TableOnForm, HeaderTooltipsComeThroughTheReportsMessages) {
  Fill(2);
  pCols[1]->m_strTooltip = L"The amount";
  CXTPToolTipContext* pContext = Report().GetToolTipContext();
  ASSERT_NE(nullptr, pContext);
  pContext->SetStyle(CXTPToolTipContext::xtpToolTipFlat);  // the library's own tip window
  pContext->m_nDelayInitial = 50;
  auto tip = [&] { return dynamic_cast<CXTPToolTipContextToolTip*>(pContext->GetToolTip()); };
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
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return tip() && tip()->IsWindowVisible(); }, 3000))
      << "no tip came";
  ASSERT_NE(nullptr, tip()->GetCurrentTool());
  EXPECT_EQ(CString(L"The amount"), tip()->GetCurrentTool()->strText);
  hover(pCols[0]->m_rcColumn.CenterPoint());
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return !tip()->IsWindowVisible(); }, 3000))
      << "a column without a tooltip kept one";
}

}  // namespace
