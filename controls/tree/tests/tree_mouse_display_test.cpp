// The Tree's mouse under real input (SendInput on the display): a double
// click at the system's own timing on the system's clock, and the
// clipped-text tooltip shown over a cut-off item and gone when the pointer
// leaves it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "controls/tree/tests/TreeInputOnForm.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"

namespace {

using zel::testing::ClickPointer;
using zel::testing::MovePointer;
using zel::testing::PumpUntil;

class TreeMouseOnDisplay : public zel::tree_testing::TreeInputOnForm {
 protected:
  void SetUp() override {
    TreeInputOnForm::SetUp();
    CZELTreeCtrl::SetInputClock(nullptr);  // the messages' own times
    ::SetForegroundWindow(m_hForm);
  }
  // Moves the pointer to a client point of the tree and waits until it is there.
  static bool PointTo(CZELTreeCtrl* p, CPoint pt) {
    p->ClientToScreen(&pt);
    if (!MovePointer(pt)) return false;
    return PumpUntil(
        [&] {
          POINT at = {};
          return ::GetCursorPos(&at) && at.x == pt.x && at.y == pt.y;
        },
        2000);
  }
};

TEST_F(TreeMouseOnDisplay, ARealDoubleClickIsOneClickThenADoubleClick) {
  CZELTreeCtrl* p = Tree({L"1|A|Alpha item", L"1|B"});
  ASSERT_NE(p, nullptr);
  Disp(p).SetProperty(L"SelectBehavior", L"None");
  const CPoint at = At(p, L"A");
  ASSERT_TRUE(PointTo(p, at));
  zel::testing::PumpFor(50);
  TreeEvents();
  ASSERT_TRUE(ClickPointer(2));
  Strings events;
  ASSERT_TRUE(PumpUntil(
      [&] {
        for (const std::wstring& e : TreeEvents()) events.push_back(e);
        return std::any_of(events.begin(), events.end(),
                           [](const std::wstring& e) { return e.rfind(L"3:", 0) == 0; });
      },
      3000));
  const std::wstring where = L"|" + PointText(at) + L"|Left|0|0";
  EXPECT_EQ(events, (Strings{L"2:A" + where, L"3:A" + where}));
}

TEST_F(TreeMouseOnDisplay, TheTooltipShowsOverACutOffItemAndGoesWhenThePointerLeaves) {
  CZELTreeCtrl* p =
      Tree({L"1|A|A very long item text that the window cuts off", L"1|B|Short"}, 120, 100);
  ASSERT_NE(p, nullptr);
  const CZELTreeLocale* row = p->FindItem(L"A")->GetLocale();
  ASSERT_NE(row, nullptr);
  const HWND hTooltip = CZELTreeCtrlTestAccess::Tooltip(p).GetSafeHwnd();
  auto shown = [&] { return ::IsWindowVisible(hTooltip) != FALSE; };
  ASSERT_FALSE(shown());
  ASSERT_TRUE(PointTo(p, CPoint(row->m_rcText.left + 4, row->m_rcText.CenterPoint().y)));
  ASSERT_TRUE(PumpUntil([&] { return shown(); }, 3000));
  CRect rc, expected = row->m_rcTextWhole;
  ::GetWindowRect(hTooltip, &rc);
  p->ClientToScreen(&expected);
  EXPECT_EQ(rc, expected);
  // Away onto the form beside the tree.
  CRect tree;
  p->GetWindowRect(&tree);
  ASSERT_TRUE(MovePointer({tree.right + 40, tree.bottom + 40}));
  EXPECT_TRUE(PumpUntil([&] { return !shown(); }, 3000));
}

}  // namespace
