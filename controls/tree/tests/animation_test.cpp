// The item animation's worker on the stand-in tree: the glide's arithmetic,
// the hand-over while the user-interface thread answers sent messages, one
// window and one thread per animation, and the job freed on every path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "controls/tree/ZELTreeAnimation.h"
#include "controls/tree/ZELTreeItem.h"
#include "controls/tree/tests/TreeStandIn.h"
#include "zel/testing/MessagePump.h"

using namespace zel::tree_testing;

namespace {

// Sets an event of the test's as the worker deletes it.
struct WatchedJob : TREE_ANIMATION_JOB {
  WatchedJob() : hDeleted(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~WatchedJob() override { ::SetEvent(hDeleted); }
  HANDLE hDeleted;
};

struct Handle {
  explicit Handle(HANDLE h) : h(h) {}
  ~Handle() {
    if (h != nullptr) ::CloseHandle(h);
  }
  HANDLE h;
};

// The stand-in's drag window, made or not as the test chooses; what the
// worker did is recorded while the user-interface thread waits.
class AnimatedStandIn : public StandInTree {
 public:
  enum Mode { kMake, kNoWindow, kThrow, kSendToTree };
  Mode mode = kMake;
  struct Made {
    HWND hwnd;
    DWORD thread;
    BOOL sent;
    bool earlierAlive;  // every window made before this one still there
  };
  std::vector<Made> made;

  void CreateDragWindow(CRect& rect, CWnd& window, CZELTreeItemList& items, int x, int y) override {
    BOOL sent = FALSE;
    if (mode == kThrow) throw 42;
    if (mode == kSendToTree) {
      // As a window made owned by the tree or a theme asking its window.
      DWORD_PTR result = 0;
      sent = ::SendMessageTimeoutW(GetSafeHwnd(), WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 3000,
                                   &result) != 0;
    }
    if (mode != kNoWindow) StandInTree::CreateDragWindow(rect, window, items, x, y);
    bool earlierAlive = true;
    for (const Made& m : made) earlierAlive = earlierAlive && ::IsWindow(m.hwnd);
    made.push_back({window.GetSafeHwnd(), ::GetCurrentThreadId(), sent, earlierAlive});
  }
};

struct Started {
  HANDLE hDeleted;   // the job's watch
  HANDLE hHandOver;  // a copy of the job's event
};

Started Start(IZELTreeAccessor* tree, CZELTreeItem* item, CPoint start, CPoint end) {
  auto* job = new WatchedJob;
  job->pSourceTree = tree;
  if (item != nullptr) job->items.Add(item);
  job->ptStart = start;
  job->ptEnd = end;
  job->ptCursor = CPoint(start.x + 10, start.y + 5);
  Started s{job->hDeleted, nullptr};
  ::DuplicateHandle(::GetCurrentProcess(), job->hEvent, ::GetCurrentProcess(), &s.hHandOver, 0,
                    FALSE, DUPLICATE_SAME_ACCESS);
  if (HANDLE hWorker = StartAnimation(job)) ::CloseHandle(hWorker);
  return s;
}

bool IsSet(HANDLE h, DWORD ms = 0) { return ::WaitForSingleObject(h, ms) == WAIT_OBJECT_0; }

CPoint Corner(HWND hwnd) {
  RECT rc = {};
  ::GetWindowRect(hwnd, &rc);
  return CPoint(rc.left, rc.top);
}

// The image's top-left corners seen while it is shown, until the job is gone.
std::vector<CPoint> WatchUntilDeleted(HWND image, HANDLE hDeleted) {
  std::vector<CPoint> seen;
  while (!IsSet(hDeleted)) {
    if (::IsWindowVisible(image)) {
      const CPoint at = Corner(image);
      if (::IsWindow(image)) seen.push_back(at);
    }
    ::Sleep(5);
  }
  return seen;
}

class TreeAnimationOnHost : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tree.Make(w.host.GetSafeHwnd(), CRect(10, 10, 200, 100))); }
  HostedStandIn w;
  AnimatedStandIn tree;
  CZELTreeItem item;
};

}  // namespace

TEST(TreeAnimation, GlidePointIsLinearTruncatedAndEndsAtTheEnd) {
  const struct {
    CPoint start, end;
    DWORD t;
    CPoint expected;
  } cases[] = {
      {{0, 0}, {250, 500}, 0, {0, 0}},
      {{0, 0}, {250, 500}, 125, {125, 250}},
      {{0, 0}, {250, 500}, 250, {250, 500}},
      {{0, 0}, {250, 500}, 4000, {250, 500}},  // late ticks stop at the end
      {{10, 10}, {13, 7}, 100, {11, 9}},       // 1.2 and -1.2 truncated toward zero
      {{-50, 300}, {-50, 300}, 200, {-50, 300}},
      {{0, 0}, {-1000, 1000}, 1, {-4, 4}},
  };
  for (const auto& c : cases) {
    const CPoint at = zel::tree::GlidePoint(c.start, c.end, c.t);
    EXPECT_EQ(at.x, c.expected.x) << c.t;
    EXPECT_EQ(at.y, c.expected.y) << c.t;
  }
}

TEST_F(TreeAnimationOnHost, EveryPathWithoutAWindowSetsTheEventAndFreesTheJob) {
  const struct {
    const char* name;
    bool withTree, withItem;
    AnimatedStandIn::Mode mode;
    size_t calls;
  } cases[] = {
      {"no source tree", false, true, AnimatedStandIn::kMake, 0},
      {"no items", true, false, AnimatedStandIn::kMake, 0},
      {"no window (no GDI+)", true, true, AnimatedStandIn::kNoWindow, 1},
      {"window making throws", true, true, AnimatedStandIn::kThrow, 0},
  };
  for (const auto& c : cases) {
    tree.made.clear();
    tree.mode = c.mode;
    Started s =
        Start(c.withTree ? &tree : nullptr, c.withItem ? &item : nullptr, {100, 100}, {300, 200});
    Handle deleted(s.hDeleted), handOver(s.hHandOver);
    EXPECT_TRUE(IsSet(handOver.h)) << c.name;
    EXPECT_TRUE(IsSet(deleted.h, 5000)) << c.name;
    EXPECT_EQ(tree.made.size(), c.calls) << c.name;
    for (const auto& m : tree.made) EXPECT_EQ(m.hwnd, nullptr) << c.name;
  }
}

TEST_F(TreeAnimationOnHost, EqualPointsShowTheImageInPlaceForAQuarterSecond) {
  const DWORD t0 = ::GetTickCount();
  Started s = Start(&tree, &item, {220, 180}, {220, 180});
  Handle deleted(s.hDeleted), handOver(s.hHandOver);
  ASSERT_EQ(tree.made.size(), 1u);
  const HWND image = tree.made[0].hwnd;
  ASSERT_NE(image, nullptr);
  EXPECT_NE(tree.made[0].thread, ::GetCurrentThreadId());
  const std::vector<CPoint> seen = WatchUntilDeleted(image, deleted.h);
  const DWORD took = ::GetTickCount() - t0;
  EXPECT_FALSE(seen.empty());
  for (const CPoint& at : seen) EXPECT_EQ(at, CPoint(220, 180));
  // A quarter second, loosely: the tick count is coarse and the machine shared.
  EXPECT_GE(took, 230u);
  EXPECT_LT(took, 3000u);
  zel::testing::PumpFor(50);
  EXPECT_FALSE(::IsWindow(image));
}

TEST_F(TreeAnimationOnHost, TheGlideMovesAlongTheLineTowardsTheEnd) {
  Started s = Start(&tree, &item, {100, 100}, {400, 250});
  Handle deleted(s.hDeleted), handOver(s.hHandOver);
  ASSERT_EQ(tree.made.size(), 1u);
  const HWND image = tree.made[0].hwnd;
  ASSERT_NE(image, nullptr);
  const std::vector<CPoint> seen = WatchUntilDeleted(image, deleted.h);
  ASSERT_GE(seen.size(), 2u);
  for (size_t i = 0; i < seen.size(); ++i) {
    const CPoint& at = seen[i];
    EXPECT_TRUE(at.x >= 100 && at.x <= 400 && at.y >= 100 && at.y <= 250) << at.x << "," << at.y;
    // On the line y - 100 = (x - 100) / 2, up to the truncation of both.
    EXPECT_LE(std::abs((at.y - 100) * 2 - (at.x - 100)), 2) << at.x << "," << at.y;
    if (i > 0) {
      EXPECT_GE(at.x, seen[i - 1].x);
    }
  }
  EXPECT_GT(seen.back().x, seen.front().x);
}

TEST_F(TreeAnimationOnHost, TwoQuickAnimationsHaveTheirOwnWindowsAndThreads) {
  Started a = Start(&tree, &item, {100, 100}, {300, 300});
  Started b = Start(&tree, &item, {120, 100}, {320, 300});
  Handle da(a.hDeleted), ha(a.hHandOver), db(b.hDeleted), hb(b.hHandOver);
  ASSERT_EQ(tree.made.size(), 2u);
  EXPECT_NE(tree.made[0].hwnd, tree.made[1].hwnd);
  EXPECT_NE(tree.made[0].thread, tree.made[1].thread);
  // Both glide at once: the first is still there when the second's window
  // is made (checked then: on a loaded machine the first may end soon after).
  EXPECT_TRUE(tree.made[1].earlierAlive);
  EXPECT_TRUE(tree.made[1].hwnd != nullptr);
  EXPECT_TRUE(IsSet(da.h, 5000));
  EXPECT_TRUE(IsSet(db.h, 5000));
  zel::testing::PumpFor(50);
  EXPECT_FALSE(::IsWindow(tree.made[0].hwnd));
  EXPECT_FALSE(::IsWindow(tree.made[1].hwnd));
}

TEST_F(TreeAnimationOnHost, TheHandOverWaitAnswersMessagesSentToTheTree) {
  HostedStandIn w;
  AnimatedStandIn tree;
  ASSERT_TRUE(tree.Make(w.host.GetSafeHwnd(), CRect(10, 10, 200, 100)));
  tree.mode = AnimatedStandIn::kSendToTree;
  CZELTreeItem item;
  const DWORD t0 = ::GetTickCount();
  Started s = Start(&tree, &item, {100, 100}, {100, 300});
  Handle deleted(s.hDeleted), handOver(s.hHandOver);
  ASSERT_EQ(tree.made.size(), 1u);
  EXPECT_TRUE(tree.made[0].sent);
  EXPECT_LT(::GetTickCount() - t0, 2000u);
  EXPECT_NE(tree.made[0].hwnd, nullptr);
  EXPECT_TRUE(IsSet(deleted.h, 5000));
}
