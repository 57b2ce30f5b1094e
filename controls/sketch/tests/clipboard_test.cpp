// The process-wide object clipboard: it lists the selection's objects in
// order without copying them or touching their selection flags, and an
// object leaves it when destroyed (its copies were never on it).
#include <gtest/gtest.h>

#include <memory>

#include "SketchTestObjects.h"
#include "controls/sketch/ZELSketchObjectClipboard.h"
#include "controls/sketch/ZELSketchPoint.h"

TEST(SketchObjectClipboard, ListsTheSelectionAndForgetsWhatIsDestroyed) {
  auto& clipboard = CZELSketchObjectClipboard::Get();
  clipboard.RemoveAll();
  auto a = std::make_unique<CZELSketchPoint>(1.0f, 2.0f);
  auto b = std::make_unique<CZELSketchPoint>(3.0f, 4.0f);
  auto c = std::make_unique<CZELSketchPoint>(5.0f, 6.0f);
  CZELSketchSelectedObjects selection;
  selection.Add(b.get());
  selection.Add(a.get());
  selection.Add(c.get());
  clipboard.SetObjects(selection);
  ASSERT_EQ(clipboard.GetCount(), 3);
  EXPECT_EQ(clipboard.GetAt(0), b.get());
  EXPECT_EQ(clipboard.GetAt(2), c.get());
  selection.RemoveAll(TRUE);
  EXPECT_FALSE(b->IsSelected());

  // A copy is not listed: destroying it leaves the original on the list.
  delete b->Clone();
  EXPECT_EQ(clipboard.GetCount(), 3);
  a.reset();
  ASSERT_EQ(clipboard.GetCount(), 2);
  EXPECT_EQ(clipboard.GetAt(0), b.get());
  EXPECT_EQ(clipboard.GetAt(1), c.get());
  EXPECT_FALSE(b->IsSelected()) << "leaving the list changes no flag";

  // A new list takes the old objects off: destroying them later is quiet.
  selection.Add(c.get());
  clipboard.SetObjects(selection);
  ASSERT_EQ(clipboard.GetCount(), 1);
  b.reset();
  EXPECT_EQ(clipboard.GetCount(), 1);
  clipboard.RemoveAll();
  c.reset();
  EXPECT_EQ(clipboard.GetCount(), 0);
  selection.RemoveAll(FALSE);
}
