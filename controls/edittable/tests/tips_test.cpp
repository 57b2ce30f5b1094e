// Tips on an EditTable made in the test process on a shown form: the
// cell-text popup after its delay (the timer stepped by hand), dismissed by a
// click that reaches the grid; header tooltips; the balloon with its anchor,
// scrolling, click and time-out; mutated host texts for these members.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/edittable/tests/MouseFixture.h"
#include "server/ZELCallOut.h"
#include "server/shared/ZELMessages.h"
#include "zel/testing/Fuzz.h"

namespace {

using namespace edittable_test;

void Pump() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

class Tips : public MouseTest {
 protected:
  // The mouse rests over the cell (the real cursor too: the timer looks
  // for it inside the window).
  void RestOn(int nField, int nRecord) {
    CPoint screen = Centre(nField, nRecord);
    ::ClientToScreen(m_p->GetSafeHwnd(), &screen);
    ::SetCursorPos(screen.x, screen.y);
    Send(WM_MOUSEMOVE, Centre(nField, nRecord));
  }
  void Tick() { ::SendMessageW(m_p->GetSafeHwnd(), WM_TIMER, 1, 0); }
  bool PopupShown() { return Access(m_p).CellPopup().IsVisible() != FALSE; }
};

TEST_F(Tips, ShowToolTipsReadsBackItsThreeModes) {
  EXPECT_EQ(GetP(L"ShowToolTips"), L"1");
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"5", L"2"}, {L"-1", L"0"}, {L"2", L"2"}, {L"0", L"0"}, {L"1", L"1"}};
  for (const auto& [set, read] : cases) {
    SetModifiedFlagClear();
    ASSERT_TRUE(PutP(L"ShowToolTips", set).ok());
    EXPECT_EQ(GetP(L"ShowToolTips"), read) << set;
    EXPECT_TRUE(IsModified());
  }
  ASSERT_TRUE(PutP(L"ToolTipDelay", L"-40").ok());
  EXPECT_EQ(GetP(L"ToolTipDelay"), L"-40");
}

TEST_F(Tips, TruncatedTextShowsAfterTheDelayAndNotAgainOnTheDismissedCell) {
  ASSERT_TRUE(Put(L"CellText", L"1;1", L"a text far too long to fit into one narrow cell").ok());
  ASSERT_TRUE(Put(L"CellText", L"2;1", L"fits").ok());
  ASSERT_TRUE(Put(L"CellText", L"3;1", L"a link text far too long to fit into the cell").ok());
  ASSERT_TRUE(Put(L"CellType", L"3;1", L"Hyperlink").ok());
  ASSERT_TRUE(PutP(L"ToolTipDelay", L"150").ok());
  m_p->ActivateAndFocus();
  ASSERT_TRUE(Access(m_p).HasFocus());

  // Fitting text and hyperlinks show nothing however long the rest.
  for (int nField : {2, 3}) {
    RestOn(nField, 1);
    ::Sleep(200);
    Tick();
    EXPECT_FALSE(PopupShown()) << nField;
  }
  RestOn(1, 1);
  Tick();
  EXPECT_FALSE(PopupShown()) << "before the delay";
  ::Sleep(200);
  Tick();
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(Access(m_p).CellPopup().GetPosition(), Grid(1, 1));
  EXPECT_EQ(std::wstring(Access(m_p).CellPopup().GetText()),
            L"a text far too long to fit into one narrow cell");
  CRect popup;
  Access(m_p).CellPopup().GetWindowRect(&popup);
  CRect cell = CellRect(1, 1);
  ::MapWindowPoints(m_p->GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&cell), 2);
  EXPECT_EQ(popup.TopLeft(), cell.TopLeft());
  EXPECT_GT(popup.Width(), cell.Width());

  // A click on the popup hides it and reaches the grid.
  m_sink->calls.clear();
  ::SendMessageW(Access(m_p).CellPopup().GetSafeHwnd(), WM_RBUTTONDOWN, MK_RBUTTON,
                 MAKELPARAM(3, 3));
  EXPECT_FALSE(PopupShown());
  Pump();
  EXPECT_EQ(Access(m_p).DismissedPos(), Grid(1, 1));
  Send(WM_RBUTTONUP, CellRect(1, 1).TopLeft() + CPoint(3, 3));
  EXPECT_EQ(Take({kOnClick}).size(), 1u) << "the click reached the grid";
  // Not again on that cell, however long the mouse rests.
  ::Sleep(200);
  Send(WM_MOUSEMOVE, Centre(1, 1));
  Tick();
  EXPECT_FALSE(PopupShown());
  // Over another cell and back, it shows again.
  RestOn(2, 2);
  EXPECT_FALSE(Access(m_p).DismissedPos().IsValid());
  RestOn(1, 1);
  ::Sleep(200);
  Tick();
  EXPECT_TRUE(PopupShown());
  // A move over the grid hides it.
  Send(WM_MOUSEMOVE, Centre(1, 1));
  EXPECT_FALSE(PopupShown());
}

TEST_F(Tips, FocusOnlyTipsNeedTheFocusAndAlwaysTipsDoNot) {
  ASSERT_TRUE(Put(L"CellText", L"1;2", L"a text far too long to fit into one narrow cell").ok());
  ASSERT_FALSE(Access(m_p).HasFocus());
  for (const wchar_t* mode : {L"1", L"2"}) {
    ASSERT_TRUE(PutP(L"ShowToolTips", mode).ok());
    RestOn(2, 2);
    RestOn(1, 2);
    EXPECT_EQ(PopupShown(), mode[0] == L'2') << mode;
    Access(m_p).CellPopup().Hide();
  }
}

TEST_F(Tips, HeaderToolTipsReplaceTheirTextAndReadByContainment) {
  ASSERT_TRUE(Put(L"HeaderToolTip", L"2;1", L"First").ok());
  EXPECT_EQ(Access(m_p).HeaderTip().GetToolCount(), 1);
  ASSERT_TRUE(Put(L"HeaderToolTip", L"2;1", L"Second").ok());
  EXPECT_EQ(Access(m_p).HeaderTip().GetToolCount(), 1) << "the same tool";
  EXPECT_EQ(Get(L"HeaderToolTip", L"2;1"), L"Second");
  // The layout gives the tool its header cell.
  CToolInfo info;
  ASSERT_TRUE(Access(m_p).HeaderTip().GetToolInfo(info, m_p, m_p->GetColumnHeader(1)->m_nToolNumber));
  EXPECT_EQ(CRect(info.rect), m_p->GetCellRectangle(1, 0));
  EXPECT_TRUE(info.uFlags & TTF_CENTERTIP);

  ASSERT_TRUE(Put(L"HeaderToolTip", L"3;1", L"AB").ok());
  ASSERT_TRUE(Put(L"HeaderToolTip", L"4;1", L"A").ok());
  EXPECT_EQ(Get(L"HeaderToolTip", L"3-4;1"), L"AB");
  ASSERT_TRUE(Put(L"HeaderToolTip", L"3;1", L"A").ok());
  ASSERT_TRUE(Put(L"HeaderToolTip", L"4;1", L"AB").ok());
  EXPECT_EQ(Get(L"HeaderToolTip", L"3-4;1"), L"A" + RM() + L"AB");
  EXPECT_EQ(Get(L"HeaderToolTip", L"9;1"), L"");
  EXPECT_EQ(Access(m_p).HeaderTip().GetToolCount(), 3);
}

TEST_F(Tips, BalloonIsAnchoredHiddenWhenScrolledOutAndReportsItsClick) {
  Dimension(3, 60);
  m_p->RecalcScrollMetrics(TRUE);
  const std::wstring config = L"Hello" + FM() + L"Title";
  m_p->ShowBalloonTooltip((L" 2 " + FM() + L"3").c_str(), config.c_str());
  EXPECT_EQ(Access(m_p).BalloonPos(), Grid(2, 3));
  EXPECT_TRUE(m_p->GetCallOutCtrl().IsShown());
  POINT anchor;
  m_p->GetCallOutAnchor(anchor);
  CPoint centre = Centre(2, 3);
  ::ClientToScreen(m_p->GetSafeHwnd(), &centre);
  EXPECT_EQ(CPoint(anchor), centre);

  // Scrolled away, the anchor is gone and the balloon hides.
  for (int i = 0; i < 3; ++i) ::SendMessageW(m_p->GetSafeHwnd(), WM_VSCROLL, SB_PAGEDOWN, 0);
  m_p->GetCallOutAnchor(anchor);
  EXPECT_EQ(CPoint(anchor), CPoint(-1, -1));
  EXPECT_FALSE(m_p->GetCallOutCtrl().IsShown());

  // Shown again (brought into view), then closed by the user.
  m_p->ShowBalloonTooltip((L"2" + FM() + L"3").c_str(), config.c_str());
  EXPECT_TRUE(m_p->GetCallOutCtrl().IsShown());
  m_sink->calls.clear();
  ::SendMessageW(m_p->GetSafeHwnd(), ZEL_WM_CALLOUT_CLICKED, 1, MAKELPARAM(MK_SHIFT, 0));
  EXPECT_EQ(Take({kOnBalloonClicked}), (std::vector<std::wstring>{L"26:2;3|Close|1|0"}));
  EXPECT_FALSE(Access(m_p).BalloonPos().IsValid());
  m_p->OnCallOutClicked(FALSE, WM_LBUTTONDOWN, FALSE, FALSE);
  EXPECT_TRUE(Take({kOnBalloonClicked}).empty()) << "no balloon cell, no event";

  // The time-out clears the cell; HideBalloonTooltip hides.
  m_p->ShowBalloonTooltip((L"1" + FM() + L"1").c_str(), config.c_str());
  ::SendMessageW(m_p->GetSafeHwnd(), WM_TIMER, ZEL_CALLOUT_TIMER_ID, 0);
  EXPECT_FALSE(Access(m_p).BalloonPos().IsValid());
  m_p->ShowBalloonTooltip((L"1" + FM() + L"1").c_str(), config.c_str());
  Call(L"HideBalloonTooltip");
  EXPECT_FALSE(m_p->GetCallOutCtrl().IsShown());
  EXPECT_FALSE(Access(m_p).BalloonPos().IsValid());

  // A field outside the grid shows nothing and leaves no cell.
  m_p->ShowBalloonTooltip((L"9" + FM() + L"1").c_str(), config.c_str());
  EXPECT_FALSE(Access(m_p).BalloonPos().IsValid());
  EXPECT_FALSE(m_p->GetCallOutCtrl().IsShown());
}

TEST_F(Tips, MutatedTooltipAndBalloonTextsAreAbsorbed) {
  const std::wstring fm = FM(), vm = VM();
  zel::testing::FuzzOptions options;
  options.count = 800;
  int n = 0;
  zel::testing::FuzzText(
      {L"2;1", L"1-3;1", L"All;1", L"1;All", L"2" + fm + L"3", L"Hello" + fm + L"Title" + fm +
       L"1" + fm + L"500", L" 1 " + fm + L" 99999999999 ", std::wstring(400, L'x')},
      [&](const std::wstring& text) -> std::string {
        Put(L"HeaderToolTip", text, text);
        Get(L"HeaderToolTip", text);
        m_p->ShowBalloonTooltip(text.c_str(), (n++ % 2) ? text.c_str() : L"Tip");
        const CCellPosition b = Access(m_p).BalloonPos();
        if (b.IsValid() && (b.m_nCol >= m_p->GetColCount() || b.m_nRow >= m_p->GetRowCount()))
          return "the balloon cell lies outside the grid";
        Call(L"HideBalloonTooltip");
        return std::string();
      },
      options);
  EXPECT_EQ(m_p->GetColCount(), 4);
}

}  // namespace
