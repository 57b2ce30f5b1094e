// The Tree's mouse under real input (SendInput on the display): a double
// click at the system's own timing on the system's clock, the
// clipped-text tooltip shown over a cut-off item and gone when the pointer
// leaves it, and real drags from one tree to another (dropped, cancelled by
// Escape, refused), the input coming from a thread while the drag loop runs.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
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

// --- Real drags -----------------------------------------------------------------------

class TreeDragOnDisplay : public TreeMouseOnDisplay {
 protected:
  void SetUp() override {
    ::GetCursorPos(&m_ptStart);
    TreeMouseOnDisplay::SetUp();
  }
  // The pointer goes back: the next programs' windows must not open under it.
  void TearDown() override {
    TreeMouseOnDisplay::TearDown();
    MovePointer(m_ptStart);
    PumpUntil(
        [&] {
          POINT at = {};
          return ::GetCursorPos(&at) && at.x == m_ptStart.x && at.y == m_ptStart.y;
        },
        2000);
  }
  POINT m_ptStart = {0, 0};
  enum End { kRelease, kEscape };
  // A tree named id beside the last one.
  CZELTreeCtrl* Beside(LPCWSTR id, const std::vector<std::wstring>& records) {
    CZELTreeCtrl* p = Tree(records, 160, 120);
    if (p == nullptr) return nullptr;
    ::SetWindowPos(m_hosts.back(), nullptr, 10 + 200 * static_cast<int>(m_hosts.size() - 1), 10, 0,
                   0, SWP_NOSIZE | SWP_NOZORDER);
    p->SetCtrlEntId(id);
    Paint(p);
    return p;
  }
  static void Button(bool down) {
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &in, sizeof(INPUT));
  }
  // Presses at from, moves in steps to to and ends there, from a thread
  // (the drag loop holds this one); this thread pumps meanwhile. Whether
  // the tree under the pointer took the source (the drop source's cursor
  // follows it), -1 when no tree was under it.
  int Drag(POINT from, POINT to, End end) {
    std::atomic<bool> done{false};
    int over = -1;
    std::thread input([&] {
      MovePointer(from);
      ::Sleep(150);
      Button(true);
      ::Sleep(150);
      for (int i = 1; i <= 10; ++i) {
        MovePointer({from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
        ::Sleep(60);
      }
      ::Sleep(300);
      // Read on this thread while the loop holds the other.
      if (CZELTreeCtrl* target = dynamic_cast<CZELTreeCtrl*>(IZELTreeAccessor::GetDragState().pTarget))
        over = target->IsDropAllowed() ? 1 : 0;
      if (end == kEscape) {
        zel::testing::TypeKey(VK_ESCAPE);
        ::Sleep(200);
      }
      Button(false);
      ::Sleep(300);
      done = true;
    });
    PumpUntil([&] { return done.load(); }, 10000);
    input.join();
    zel::testing::PumpFor(100);
    return over;
  }
  // The tree's events of tree i (common events left out).
  Strings TreeEventsOf(size_t i) {
    Strings out;
    for (const std::wstring& e : Events(i))
      if (std::stol(e) < 10000) out.push_back(e);
    return out;
  }
  // A, whose selected X can be dragged, beside B with T, which takes drops.
  bool TwoTrees(CZELTreeCtrl*& a, CZELTreeCtrl*& b) {
    a = Beside(L"A", {L"1|X|Dragged item"});
    b = Beside(L"B", {L"1|T|Target item"});
    if (a == nullptr || b == nullptr) return false;
    Disp(a).SetProperty(L"DragEnabled", L"1");
    Disp(a).SetProperty(L"SelectedItems", L"X");
    Disp(b).SetProperty(L"AutoDrop", L"1");
    return true;
  }
  static POINT Screen(CZELTreeCtrl* p, CPoint pt) {
    p->ClientToScreen(&pt);
    return pt;
  }
};

TEST_F(TreeDragOnDisplay, AnItemDraggedToAnotherTreeArrivesAsACopy) {
  CZELTreeCtrl *a = nullptr, *b = nullptr;
  ASSERT_TRUE(TwoTrees(a, b));
  TreeEventsOf(0);
  TreeEventsOf(1);
  Drag(Screen(a, At(a, L"X")), Screen(b, At(b, L"T")), kRelease);
  EXPECT_NE(b->FindItem(L"X"), nullptr);
  EXPECT_EQ(std::wstring(b->FindItem(L"X") ? b->FindItem(L"X")->GetParentKey() : L""), L"T");
  EXPECT_NE(a->FindItem(L"X"), nullptr);  // copied, not moved
  const Strings source = TreeEventsOf(0);
  EXPECT_NE(std::find(source.begin(), source.end(), L"6:X|0|0"), source.end());
  const Strings target = TreeEventsOf(1);
  EXPECT_NE(std::find(target.begin(), target.end(), L"7:A|X|0|0"), target.end());
  EXPECT_NE(std::find(target.begin(), target.end(), L"9:A|X|T|Add|0|0"), target.end());
  EXPECT_EQ(IZELTreeAccessor::GetDragState().pSource, nullptr);
  EXPECT_EQ(IZELTreeAccessor::GetDragState().items.GetSize(), 0);
  EXPECT_FALSE(a->FindItem(L"X")->HasState(CZELTreeItem::kDragging));
}

// The cursor the drop source picks from the target's answer is checked by
// the drop source's own tests: under Wine another thread reads no cursor
// that this one set.
TEST_F(TreeDragOnDisplay, EscapeCancelsAndARefusedSourceIsRefused) {
  CZELTreeCtrl *a = nullptr, *b = nullptr;
  ASSERT_TRUE(TwoTrees(a, b));
  TreeEventsOf(1);
  EXPECT_EQ(Drag(Screen(a, At(a, L"X")), Screen(b, At(b, L"T")), kEscape), 1);
  EXPECT_EQ(b->FindItem(L"X"), nullptr);
  Strings target = TreeEventsOf(1);
  EXPECT_EQ(std::count_if(target.begin(), target.end(),
                          [](const std::wstring& e) { return e.rfind(L"9:", 0) == 0; }),
            0);
  EXPECT_EQ(IZELTreeAccessor::GetDragState().items.GetSize(), 0);

  Disp(b).SetProperty(L"DropSources", L"OTHER");
  EXPECT_EQ(Drag(Screen(a, At(a, L"X")), Screen(b, At(b, L"T")), kRelease), 0);
  EXPECT_EQ(b->FindItem(L"X"), nullptr);
  target = TreeEventsOf(1);
  EXPECT_NE(std::find(target.begin(), target.end(), L"7:A|X|0|0"), target.end());
  EXPECT_EQ(std::count_if(target.begin(), target.end(),
                          [](const std::wstring& e) { return e.rfind(L"9:", 0) == 0; }),
            0);
}

}  // namespace
