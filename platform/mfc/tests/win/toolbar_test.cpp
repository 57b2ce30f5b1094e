// The least tool bar: reading a toolbar resource, and its buttons.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "mfc/Win.h"
#include "mfc/win/ToolBar.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::mfc::ParseToolBarResource;
using zel::mfc::ToolBarResource;

TEST(ToolBarResource, Parses) {
  struct Case {
    std::vector<WORD> words;
    DWORD cbCut;  // bytes cut off the end
    BOOL ok;
    int cx, cy;
    std::vector<UINT> ids;
  } cases[] = {
      {{1, 16, 15, 3, 100, 0, 101}, 0, TRUE, 16, 15, {100, 0, 101}},
      {{1, 24, 22, 0}, 0, TRUE, 24, 22, {}},
      {{1, 16, 15, 3, 100, 0, 101}, 1, FALSE, 0, 0, {}},  // one byte short
      {{1, 16, 15, 4, 100, 0, 101}, 0, FALSE, 0, 0, {}},  // count beyond the data
      {{2, 16, 15, 1, 100}, 0, FALSE, 0, 0, {}},          // another version
      {{1, 16, 15}, 0, FALSE, 0, 0, {}},
  };
  for (const Case& c : cases) {
    ToolBarResource out;
    out.cxImage = -1;
    const DWORD cb = DWORD(c.words.size() * sizeof(WORD)) - c.cbCut;
    EXPECT_EQ(ParseToolBarResource(c.words.data(), cb, out), c.ok);
    if (!c.ok) {
      EXPECT_EQ(out.cxImage, -1) << "untouched on failure";
      continue;
    }
    EXPECT_EQ(out.cxImage, c.cx);
    EXPECT_EQ(out.cyImage, c.cy);
    ASSERT_EQ(out.ids.GetSize(), INT_PTR(c.ids.size()));
    for (size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(out.ids[INT_PTR(i)], c.ids[i]);
  }
  ToolBarResource out;
  EXPECT_FALSE(ParseToolBarResource(nullptr, 100, out));
}

TEST(ToolBarResource, Robustness) {
  const WORD sample[] = {1, 16, 15, 4, 100, 0, 101, 102};
  zel::testing::Bytes bytes(reinterpret_cast<const BYTE*>(sample),
                            reinterpret_cast<const BYTE*>(sample) + sizeof(sample));
  zel::testing::FuzzOptions options;
  options.count = 20000;
  zel::testing::GuardedBuffer guarded;
  zel::testing::FuzzBytes({bytes}, [&](const zel::testing::Bytes& input) -> std::string {
    ToolBarResource out;
    if (!ParseToolBarResource(guarded.Place(input), DWORD(input.size()), out)) return {};
    if ((4 + size_t(out.ids.GetSize())) * 2 > input.size()) return "more ids than the data holds";
    return {};
  }, options);
}

TEST(ToolBar, ButtonsAndSizes) {
  CToolBar bar;
  EXPECT_EQ(bar.GetCount(), 0);
  const UINT ids[] = {7, 0, 9};
  EXPECT_TRUE(bar.SetButtons(ids, 3));
  EXPECT_EQ(bar.GetCount(), 3);
  EXPECT_EQ(bar.GetItemID(2), 9u);
  EXPECT_EQ(bar.GetItemID(3), 0u);
  EXPECT_EQ(bar.GetItemID(-1), 0u);
  EXPECT_EQ(bar.CommandToIndex(9), 2);
  EXPECT_EQ(bar.CommandToIndex(8), -1);
  EXPECT_FALSE(bar.SetButtons(nullptr, 2));
  bar.SetSizes(CSize(30, 28), CSize(23, 21));
  EXPECT_EQ(bar.GetButtonSize(), CSize(30, 28));
  EXPECT_EQ(bar.GetImageSize(), CSize(23, 21));
  EXPECT_TRUE(bar.IsKindOf(RUNTIME_CLASS(CWnd)));
  // Nothing of that name anywhere: the bar stays as it was.
  EXPECT_FALSE(bar.LoadToolBar(4711));
  EXPECT_EQ(bar.GetCount(), 3);
  EXPECT_EQ(bar.GetBitmap(), nullptr);
}

}  // namespace
