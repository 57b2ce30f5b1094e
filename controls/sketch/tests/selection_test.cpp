// The Sketch selection list (flags, notifications, bounds) and the resize
// tracker (stored frame, handle hit tests, drawing).
#include <gtest/gtest.h>

#include <vector>

#include "controls/sketch/ZELSketchRectTracker.h"
#include "controls/sketch/ZELSketchSelectedObjects.h"
#include "controls/sketch/ZELSketchShape.h"
#include "zel/testing/DibTarget.h"

namespace {

class Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new list starts with notification off and the changed flag set, so both are put into a
    // known state before any test counts reports.
    list.m_bNotify = true;
    list.m_bChanged = false;
    // The callback takes a plain context pointer, so the lambda captures nothing and reaches the
    // counter through that pointer.
    list.SetChangedCallback([](void* p) { ++*static_cast<int*>(p); }, &calls);
  }
  // Reported changes since the last look; clears the flag as the owner does.
  int Reports() {
    const int n = calls;
    // Flag and callback must agree: the flag is set exactly when at least one call came in since
    // the last look.
    EXPECT_EQ(list.m_bChanged, n > 0);
    calls = 0;
    list.m_bChanged = false;
    return n;
  }
  CZELSketchSelectedObjects list;
  int calls = 0;
  // The points are members of the fixture and not heap objects, so the list may refer to them but
  // must not delete them when it is emptied.
  CZELSketchPoint a{0, 0}, b{10, 0}, c{5, 5};
};

// The return value of Add is the new object's index, or -1 when nothing was added. A duplicate or
// null is refused without a report, so the first three calls give one report.
TEST_F(Selection, AddFlagsAndReportsOncePerObject) {
  EXPECT_EQ(list.Add(&a), 0);
  EXPECT_TRUE(a.IsSelected());
  EXPECT_EQ(list.Add(&a), -1);
  EXPECT_EQ(list.Add(nullptr), -1);
  EXPECT_EQ(Reports(), 1);
  EXPECT_EQ(list.Add(&b), 1);
  EXPECT_EQ(list.Find(&b), 1);
  EXPECT_EQ(list.Find(&c), -1);
  EXPECT_EQ(Reports(), 1);
}

TEST_F(Selection, AddArrayAddsTheNewOnesInOrder) {
  list.Add(&b);
  Reports();
  CZELSketchSelectedObjects other;
  // Adding to the other list already sets the selected flag of these points. The tested list still
  // accepts a and c, so a duplicate is judged by membership and not by the flag.
  other.Add(&a);
  other.Add(&b);
  other.Add(&c);
  list.AddArray(other);
  // Just a and c are new, and each is reported separately; b keeps its place at the front.
  EXPECT_EQ(Reports(), 2);
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetAt(0), &b);
  EXPECT_EQ(list.GetAt(1), &a);
  EXPECT_EQ(list.GetAt(2), &c);
}

TEST_F(Selection, RemovingDeselects) {
  list.Add(&a);
  list.Add(&b);
  list.Add(&c);
  Reports();
  EXPECT_FALSE(list.Remove(nullptr));
  CZELSketchPoint stranger;
  EXPECT_FALSE(list.Remove(&stranger));
  EXPECT_EQ(Reports(), 0);
  EXPECT_TRUE(list.Remove(&b));
  EXPECT_FALSE(b.IsSelected());
  // An index outside the list gives null and no report, so the count below comes from removing b
  // alone.
  EXPECT_EQ(list.RemoveAt(5), nullptr);
  EXPECT_EQ(list.RemoveAt(-1), nullptr);
  EXPECT_EQ(Reports(), 1);
  // With b gone the list is a, c, so index 1 now means c.
  EXPECT_EQ(list.RemoveAt(1), &c);
  EXPECT_FALSE(c.IsSelected());
  EXPECT_EQ(Reports(), 1);
  // Without deselection the flags stay as they were.
  list.RemoveAll(FALSE);
  EXPECT_TRUE(a.IsSelected());
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(Reports(), 1);
  list.RemoveAll(FALSE);  // empty: still a change
  EXPECT_EQ(Reports(), 1);
  // Point a still carries its selected flag from before. It must be accepted again, or
  // RemoveAll(TRUE) would not reach it and the check on a would fail.
  list.Add(&a);
  list.Add(&b);
  list.RemoveAll(TRUE);
  EXPECT_FALSE(a.IsSelected());
  EXPECT_FALSE(b.IsSelected());
}

TEST_F(Selection, WithoutNotifyNothingIsReported) {
  // Switching notification off silences both the callback and the changed flag, while the objects'
  // own flags are still maintained.
  list.m_bNotify = false;
  EXPECT_EQ(list.Add(&a), 0);
  EXPECT_TRUE(a.IsSelected());
  list.Remove(&a);
  list.RemoveAll(TRUE);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(list.m_bChanged);
  CZELSketchSelectedObjects fresh;
  EXPECT_FALSE(fresh.m_bNotify);
  EXPECT_TRUE(fresh.m_bChanged);
}

TEST_F(Selection, MarkBoundsSnapAndTransforms) {
  // The values are there to be overwritten: an empty list must reset the rectangle and not leave
  // it as it was.
  CZELSketchRect r(1, 2, 3, 4);
  list.GetBounds(r);
  EXPECT_EQ(r.X, 0);
  EXPECT_EQ(r.Width, 0);
  list.Add(&a);
  list.Add(&b);
  list.GetBounds(r);
  // A point counts as a 5 by 5 box centred on it. The boxes around x = 0 and x = 10 span -2.5 to
  // 12.5, which makes the width 15 and the height 5.
  EXPECT_EQ(r.X, -2.5f);
  EXPECT_EQ(r.Y, -2.5f);
  EXPECT_EQ(r.Width, 15);
  EXPECT_EQ(r.Height, 5);
  // Clearing the flag directly on the point leaves it in the list. MarkAllSelected then restores
  // the flag without a report, because the membership has not changed.
  a.SetSelected(FALSE);
  Reports();
  list.MarkAllSelected();
  EXPECT_TRUE(a.IsSelected());
  EXPECT_EQ(Reports(), 0);
  EXPECT_TRUE(list.AnySnapsToGrid());
  list.OffsetAll(1, 2);
  EXPECT_EQ(b.m_fX, 11);
  EXPECT_EQ(a.m_fY, 2);
  // Factors 2 and 1 about the point (1, 0). After the offset b is at x = 11, so 1 + (11 - 1) * 2 =
  // 21, while a lies on the centre at x = 1 and stays.
  list.ScaleAll(2, 1, 1, 0);
  EXPECT_EQ(b.m_fX, 21);
  EXPECT_EQ(a.m_fX, 1);
}

// --- Tracker ---

struct TrackerCase {
  // Whether width and height may be resized. Corner handles need both flags, side handles the
  // width flag, and top and bottom handles the height flag.
  bool bWidth, bHeight;
  POINT pt;
  // Handles are numbered row by row, 1 to 3 on top, 4 and 5 at the sides, 6 to 8 at the bottom.
  // Inside the frame but off a handle is 0, outside is -1.
  int expected;
};

TEST(SketchRectTracker, HitTestAroundAFrame) {
  // Handles stick out of the frame and win over its inside. The left ones start at 94 and the
  // right ones end at 205, so 93 and 206 miss. A handle that is switched off is not hit: its point
  // counts as inside or outside like any other.
  const TrackerCase cases[] = {
      // Both flags: the eight handles around (97, 97, 203, 153).
      {true, true, {97, 97}, 1},
      {true, true, {150, 97}, 2},
      {true, true, {203, 97}, 3},
      {true, true, {97, 125}, 4},
      {true, true, {203, 125}, 5},
      {true, true, {97, 153}, 6},
      {true, true, {150, 153}, 7},
      {true, true, {203, 153}, 8},
      {true, true, {150, 125}, 0},
      {true, true, {206, 125}, -1},
      {true, true, {205, 125}, 5},
      {true, true, {94, 94}, 1},
      {true, true, {93, 97}, -1},
      {true, true, {153, 100}, 2},
      {true, true, {154, 100}, 0},
      // Width only: the middle handles of the sides.
      {true, false, {97, 97}, 0},
      {true, false, {97, 125}, 4},
      {true, false, {203, 125}, 5},
      {true, false, {150, 152}, 0},
      {true, false, {150, 155}, -1},
      // Height only: top and bottom middle.
      {false, true, {150, 97}, 2},
      {false, true, {150, 153}, 7},
      {false, true, {97, 125}, 0},
      {false, true, {97, 97}, 0},
      // No handles: inside or outside, right and bottom exclusive.
      {false, false, {97, 97}, 0},
      {false, false, {202, 152}, 0},
      {false, false, {203, 125}, -1},
      {false, false, {150, 153}, -1},
      {false, false, {96, 125}, -1},
  };
  zel::testing::DibTarget dib(260, 200);
  for (const TrackerCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bWidth << c.bHeight << " " << c.pt.x << "," << c.pt.y);
    CZELSketchRectTracker tracker;
    // HitTest takes no rectangle or flags and works from what Draw stored, so Draw must come
    // first. The new tracker per case keeps the previous case's state out.
    tracker.Draw(CDC::FromHandle(dib.dc()), RECT{100, 100, 200, 150}, c.bWidth, c.bHeight);
    // The stored frame is the object's rectangle grown by 3 on each side: 100 - 3 = 97, 200 + 3 =
    // 203 and 150 + 3 = 153.
    EXPECT_EQ(tracker.left, 97);
    EXPECT_EQ(tracker.top, 97);
    EXPECT_EQ(tracker.right, 203);
    EXPECT_EQ(tracker.bottom, 153);
    EXPECT_EQ(tracker.HitTest(c.pt), c.expected);
  }
}

TEST(SketchRectTracker, DrawsARedFrameAndWhiteHandles) {
  zel::testing::DibTarget dib(260, 200);
  // On black, the red frame, the white handles and untouched pixels can all be told apart.
  dib.Fill(0xFF000000);
  CZELSketchRectTracker tracker;
  tracker.Draw(CDC::FromHandle(dib.dc()), RECT{100, 100, 200, 150}, TRUE, FALSE);
  // Frame away from the handles, a side handle's inside, no corner handle.
  EXPECT_EQ(dib.Pixel(120, 97), RGB(255, 0, 0));
  EXPECT_EQ(dib.Pixel(97, 140), RGB(255, 0, 0));
  EXPECT_EQ(dib.Pixel(98, 125), RGB(255, 255, 255));
  EXPECT_EQ(dib.Pixel(205, 125), RGB(255, 255, 255));
  // This pixel would lie inside the top left handle, and the next one inside the top middle
  // handle, if the height flag were set. The last check shows that the inside of the frame is not
  // filled.
  EXPECT_EQ(dib.Pixel(99, 99), RGB(0, 0, 0));
  EXPECT_EQ(dib.Pixel(150, 99), RGB(0, 0, 0));
  EXPECT_EQ(dib.Pixel(150, 125), RGB(0, 0, 0));
}

}  // namespace
