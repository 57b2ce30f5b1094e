// The drop source's feedback and loop decisions and the drop target's
// forwarding, with the stand-in tree; the drag cursors as the library
// carries them.
#include <gtest/gtest.h>

#include <string>

#include "controls/tree/ZELTreeDragDrop.h"
#include "controls/tree/ZELTreeIds.h"
#include "controls/tree/tests/TreeStandIn.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ProcessRunner.h"

using namespace zel::tree_testing;

class CZELTreeDropSourceTestAccess {
 public:
  static CWnd& Window(CZELTreeDropSource& s) { return s.m_wndDrag; }
  static POINT Offset(const CZELTreeDropSource& s) { return {s.m_nOffsetX, s.m_nOffsetY}; }
};
using Access = CZELTreeDropSourceTestAccess;

namespace {

struct DragStateReset {
  // Declared before the trees wherever it is used, so it is destroyed after them and no pointer to
  // a dead tree is left in the shared state for the next test.
  ~DragStateReset() {
    IZELTreeAccessor::DragState& state = IZELTreeAccessor::GetDragState();
    state.pSource = state.pTarget = nullptr;
    state.items.RemoveAll();
  }
};

CRect ScreenRect(CWnd& wnd) {
  CRect rc;
  wnd.GetWindowRect(&rc);
  return rc;
}

}  // namespace

TEST(TreeDropSource, FeedbackMovesTheImageAndChoosesTheCursor) {
  DragStateReset reset;
  HostedStandIn w;
  CZELTreeDropSource source(&w.tree);
  // The cursor's place within the image. The source keeps it as its offset and puts the image's
  // corner at the cursor minus (12, 7).
  w.tree.dragAt = CPoint(12, 7);
  source.BeginDrag(300, 200);
  ASSERT_NE(CZELTreeDropSource::GetDropAllowedCursor(), nullptr);
  ASSERT_NE(CZELTreeDropSource::GetDropRefusedCursor(), nullptr);
  CWnd& image = Access::Window(source);
  ASSERT_TRUE(::IsWindow(image.GetSafeHwnd()));
  EXPECT_EQ(Access::Offset(source).x, 12);
  EXPECT_EQ(Access::Offset(source).y, 7);

  IZELTreeAccessor::GetDragState().pTarget = &w.tree;
  // The allowed cursor needs both a target and its consent, so either one missing gives the
  // refused cursor. With no effect the source hides the image and leaves the cursor to the system;
  // the last step checks that the image comes back after that.
  const struct {
    POINT cursor;
    DROPEFFECT effect;
    bool hasTarget, allowed;
    SCODE answer;
    bool shown;
    HCURSOR cursorShown;  // null: not checked
  } steps[] = {
      {{400, 300},
       DROPEFFECT_COPY,
       true,
       true,
       S_OK,
       true,
       CZELTreeDropSource::GetDropAllowedCursor()},
      {{420, 310}, DROPEFFECT_NONE, true, true, DRAGDROP_S_USEDEFAULTCURSORS, false, nullptr},
      {{430, 320},
       DROPEFFECT_MOVE,
       true,
       false,
       S_OK,
       true,
       CZELTreeDropSource::GetDropRefusedCursor()},
      {{440, 330},
       DROPEFFECT_COPY,
       false,
       true,
       S_OK,
       true,
       CZELTreeDropSource::GetDropRefusedCursor()},
      {{450, 340},
       DROPEFFECT_COPY,
       true,
       true,
       S_OK,
       true,
       CZELTreeDropSource::GetDropAllowedCursor()},
  };
  CRect last;
  for (const auto& s : steps) {
    SCOPED_TRACE(::testing::Message() << s.cursor.x << "," << s.cursor.y);
    ::SetCursorPos(s.cursor.x, s.cursor.y);
    // Read back because the system may have kept the cursor inside the screen; the image is
    // checked against the real position.
    POINT at = {};
    ::GetCursorPos(&at);
    IZELTreeAccessor::GetDragState().pTarget = s.hasTarget ? &w.tree : nullptr;
    w.tree.dropAllowed = s.allowed;
    EXPECT_EQ(source.GiveFeedback(s.effect), s.answer);
    EXPECT_EQ(image.IsWindowVisible() != FALSE, s.shown);
    if (s.shown) {
      // The cursor keeps its place in the image; the size stays.
      const CRect rc = ScreenRect(image);
      EXPECT_EQ(rc.TopLeft(), CPoint(at.x - 12, at.y - 7));
      EXPECT_EQ(rc.Size(), CSize(100, 20));
      last = rc;
    } else {
      EXPECT_EQ(ScreenRect(image), last);  // hidden where it was
    }
    if (s.cursorShown) {
      EXPECT_EQ(::GetCursor(), s.cursorShown);
    }
  }
  const HWND hImage = image.GetSafeHwnd();
  // A drag begun again makes a new image.
  source.BeginDrag(50, 60);
  EXPECT_FALSE(::IsWindow(hImage));
  const HWND hSecond = Access::Window(source).GetSafeHwnd();
  ASSERT_TRUE(::IsWindow(hSecond));
  // 50 - 12 = 38 and 60 - 7 = 53: the new image stands in its place from the start, before any
  // feedback.
  EXPECT_EQ(ScreenRect(Access::Window(source)).TopLeft(), CPoint(38, 53));
  {
    // A second source has its own window, and its end must leave the first one's image alone.
    CZELTreeDropSource other(&w.tree);
    other.BeginDrag(10, 10);
    EXPECT_TRUE(::IsWindow(Access::Window(other).GetSafeHwnd()));
  }
  EXPECT_TRUE(::IsWindow(hSecond));
}

TEST(TreeDropSource, TheImageGoesWithTheSource) {
  DragStateReset reset;
  HostedStandIn w;
  HWND hImage = nullptr;
  {
    CZELTreeDropSource source(&w.tree);
    source.BeginDrag(100, 100);
    // Kept outside the block, as the source that owns the window object is gone when the handle is
    // tested.
    hImage = Access::Window(source).GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(hImage));
  }
  EXPECT_FALSE(::IsWindow(hImage));
}

TEST(TreeDropSource, TheLoopsEndIsToldToTheTree) {
  DragStateReset reset;
  HostedStandIn w;
  CZELTreeDropSource source(&w.tree);
  source.BeginDrag(100, 100);
  // Escape goes before the button: with the button up as well it still cancels. Otherwise the drag
  // goes on while the left button is down and drops once it is up, and the Shift and Ctrl cases
  // show that these keys change nothing.
  const struct {
    BOOL escape;
    DWORD keys;
    SCODE answer;
    int told;  // -1 not told, else the cancelled flag
  } cases[] = {
      {FALSE, MK_LBUTTON, S_OK, -1},
      {FALSE, MK_LBUTTON | MK_SHIFT, S_OK, -1},
      {TRUE, MK_LBUTTON, DRAGDROP_S_CANCEL, 1},
      {FALSE, 0, DRAGDROP_S_DROP, 0},
      {FALSE, MK_CONTROL, DRAGDROP_S_DROP, 0},
      {TRUE, 0, DRAGDROP_S_CANCEL, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.escape << " " << c.keys);
    w.tree.endFeedback.clear();
    EXPECT_EQ(source.QueryContinueDrag(c.escape, c.keys), c.answer);
    if (c.told < 0) {
      EXPECT_TRUE(w.tree.endFeedback.empty());
    } else {
      ASSERT_EQ(w.tree.endFeedback.size(), 1u);
      EXPECT_EQ(w.tree.endFeedback[0], c.told);
    }
  }
}

TEST(TreeDropSource, WithoutATreeItIsTheDefaultSource) {
  CZELTreeDropSource source(nullptr);
  source.BeginDrag(10, 10);
  // Without a tree BeginDrag makes no window, and the answers are those of the OLE default source.
  EXPECT_EQ(Access::Window(source).GetSafeHwnd(), nullptr);
  EXPECT_EQ(source.GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);
  EXPECT_EQ(source.QueryContinueDrag(TRUE, MK_LBUTTON), DRAGDROP_S_CANCEL);
  EXPECT_EQ(source.QueryContinueDrag(FALSE, 0), DRAGDROP_S_DROP);
}

TEST(TreeDropTarget, ForwardsEveryEventToItsTree) {
  DragStateReset reset;
  HostedStandIn w;
  CZELTreeDropTarget target;
  target.SetTree(&w.tree);
  COleDataObject data;
  w.tree.enterEffect = DROPEFFECT_COPY;
  EXPECT_EQ(target.OnDragEnter(&w.tree, &data, MK_LBUTTON | MK_SHIFT, CPoint(3, 4)),
            static_cast<DROPEFFECT>(DROPEFFECT_COPY));
  EXPECT_EQ(w.tree.lastData, &data);
  w.tree.enterEffect = DROPEFFECT_MOVE;
  EXPECT_EQ(target.OnDragOver(&w.tree, &data, MK_LBUTTON | MK_CONTROL, CPoint(5, 6)),
            static_cast<DROPEFFECT>(DROPEFFECT_MOVE));
  w.tree.scrollEffect = DROPEFFECT_SCROLL;
  EXPECT_EQ(target.OnDragScroll(&w.tree, MK_LBUTTON, CPoint(7, 1)),
            static_cast<DROPEFFECT>(DROPEFFECT_SCROLL));
  w.tree.scrollEffect = 0;
  EXPECT_EQ(target.OnDragScroll(&w.tree, MK_LBUTTON, CPoint(7, 50)), 0u);
  target.OnDragLeave(&w.tree);
  // Cleared so that the check after OnDrop can't pass on the pointer left by the earlier calls.
  w.tree.lastData = nullptr;
  EXPECT_TRUE(target.OnDrop(&w.tree, &data, DROPEFFECT_COPY, CPoint(8, 9)));
  EXPECT_EQ(w.tree.lastData, &data);
  // Keys are written as numbers: left button with Shift is 1 + 4 = 5, with Ctrl 1 + 8 = 9. The
  // comparison covers the order too, and shows that nothing was told twice.
  const std::vector<std::wstring> expected = {
      L"DragEnter " + std::to_wstring(MK_LBUTTON | MK_SHIFT) + L" 3 4",
      L"DragOver " + std::to_wstring(MK_LBUTTON | MK_CONTROL) + L" 5 6",
      L"DragScroll 1 7 1",
      L"DragScroll 1 7 50",
      L"DragLeave",
      L"Drop 1 8 9",
  };
  EXPECT_EQ(w.tree.calls, expected);
}

TEST(TreeDropTarget, WithoutATreeItIsTheDefaultTarget) {
  HostedStandIn w;
  CZELTreeDropTarget target;
  COleDataObject data;
  EXPECT_EQ(target.OnDragEnter(&w.tree, &data, MK_LBUTTON, CPoint(3, 4)), 0u);
  EXPECT_EQ(target.OnDragOver(&w.tree, &data, MK_LBUTTON, CPoint(3, 4)), 0u);
  EXPECT_EQ(target.OnDragScroll(&w.tree, MK_LBUTTON, CPoint(3, 4)), 0u);
  target.OnDragLeave(&w.tree);
  EXPECT_FALSE(target.OnDrop(&w.tree, &data, DROPEFFECT_COPY, CPoint(3, 4)));
  EXPECT_TRUE(w.tree.calls.empty());
}

TEST(TreeDragCursors, LoadFromTheLibraryWithTheirHotSpots) {
  const std::wstring library = zel::testing::BesideTest(L"ZelControls.dll");
  // Opened as data: the cursors are read without running the library's code.
  HMODULE hLibrary = ::LoadLibraryExW(library.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(hLibrary, nullptr);
  const struct {
    int id;
    DWORD x, y;
  } cases[] = {{IDC_ZELDROPALLOWED, 4, 2}, {IDC_ZELTREEDROPREFUSED, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    HCURSOR cursor = static_cast<HCURSOR>(
        ::LoadImageW(hLibrary, MAKEINTRESOURCEW(c.id), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
    ASSERT_NE(cursor, nullptr);
    ICONINFO info = {};
    // GetIconInfo makes copies of the bitmaps that the caller has to delete, hence the two
    // deletions below.
    ASSERT_TRUE(::GetIconInfo(cursor, &info));
    EXPECT_EQ(info.xHotspot, c.x);
    EXPECT_EQ(info.yHotspot, c.y);
    EXPECT_EQ(info.hbmColor, nullptr);  // monochrome: the mask holds both halves
    BITMAP mask = {};
    ::GetObjectW(info.hbmMask, sizeof(mask), &mask);
    EXPECT_EQ(mask.bmWidth, 32);
    EXPECT_EQ(mask.bmHeight, 64);
    if (info.hbmMask) ::DeleteObject(info.hbmMask);
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
    ::DestroyCursor(cursor);
  }
  ::FreeLibrary(hLibrary);
}

namespace {

using zel::testing::InputScript;
using zel::testing::InputStep;

POINT CenterOf(CWnd& wnd) {
  const CRect rc = ScreenRect(wnd);
  return {rc.left + rc.Width() / 2, rc.top + rc.Height() / 2};
}

// A real drag loop from the stand-in tree to a second one that registered
// the Tree's drop target: the press in the first starts the drag as the
// tree does; the script moves to the second and ends there.
class TreeDragLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(target.Make(w.host.GetSafeHwnd(), CRect(280, 10, 380, 160)));
    dropTarget.SetTree(&target);
    ASSERT_TRUE(dropTarget.Register(&target));
    // DoDragDrop runs its own loop and returns when the drag is over, so source and data can live
    // in this handler for the whole drag. They are gone when the handler returns; what the tests
    // need is copied to the fixture.
    w.tree.onMouse = [this](UINT message) {
      if (message != WM_LBUTTONDOWN) return;
      IZELTreeAccessor::GetDragState().pSource = &w.tree;
      CZELTreeDropSource source(&w.tree);
      POINT at = {};
      ::GetCursorPos(&at);
      source.BeginDrag(at.x, at.y);
      image = Access::Window(source).GetSafeHwnd();
      COleDataSource data;
      static const wchar_t text[] = L"item";
      // Movable memory, as a handle for OLE data transfer must be; sizeof counts the ending zero,
      // so 5 characters of 2 bytes give 10. The data source owns the handle once it is cached, so
      // it is not freed here.
      HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, sizeof(text));
      memcpy(::GlobalLock(h), text, sizeof(text));
      ::GlobalUnlock(h);
      data.CacheGlobalData(CF_UNICODETEXT, h);
      result = data.DoDragDrop(DROPEFFECT_COPY, nullptr, &source);
      done = true;
    };
    target.onDragOver = [this] {
      POINT at = {};
      ::GetCursorPos(&at);
      CRect rc;
      ::GetWindowRect(image, &rc);
      seen.push_back({::IsWindowVisible(image) != FALSE, ::GetCursor(), at, rc.TopLeft()});
    };
    zel::testing::PumpFor(100);
  }

  void Run(std::vector<InputStep> ending) {
    const POINT from = CenterOf(w.tree);
    const POINT to = CenterOf(target);
    std::vector<InputStep> steps = {{InputStep::MoveTo, from}, {InputStep::Press, {}}};
    for (const InputStep& step : InputScript::MovesTo(from, to, 8)) steps.push_back(step);
    // A last small step past the centre gives the target another move to report before the ending.
    steps.push_back({InputStep::MoveTo, {to.x + 2, to.y + 3}});
    for (const InputStep& step : ending) steps.push_back(step);
    InputScript script(steps);
    script.Start();
    ASSERT_TRUE(zel::testing::PumpUntil([&] { return done; }, 15000)) << "the drag never ended";
  }

  struct Seen {
    bool shown;
    HCURSOR cursor;
    POINT at;
    CPoint image;
  };
  DragStateReset reset;
  HostedStandIn w;
  StandInTree target;
  // Declared after target, so it is destroyed before the window it is registered for.
  CZELTreeDropTarget dropTarget;
  HWND image = nullptr;
  bool done = false;
  DROPEFFECT result = DROPEFFECT_NONE;
  std::vector<Seen> seen;
};

}  // namespace

TEST_F(TreeDragLoop, ADropShowsTheImageWithTheAllowedCursorAndEndsUncancelled) {
  Run({{InputStep::Release, {}}});
  EXPECT_EQ(result, static_cast<DROPEFFECT>(DROPEFFECT_COPY));
  ASSERT_FALSE(target.calls.empty()) << "the drag never reached the target";
  // rfind with position 0 can match just at the start, so this tests the prefix; the keys and the
  // position after it vary.
  EXPECT_EQ(target.calls.front().rfind(L"DragEnter ", 0), 0u);
  EXPECT_EQ(target.calls.back().rfind(L"Drop 1 ", 0), 0u);
  EXPECT_EQ(w.tree.endFeedback, (std::vector<BOOL>{FALSE}));
  // Over the target the image follows with the cursor at its place in it.
  ASSERT_GE(seen.size(), 2u);
  const Seen& last = seen.back();
  EXPECT_TRUE(last.shown);
  EXPECT_EQ(last.cursor, CZELTreeDropSource::GetDropAllowedCursor());
  // The target hears of a move before the source's feedback moves the
  // image: the image stands at this position, or at the one before it when
  // no second report came after the last move.
  const Seen& before = seen[seen.size() - 2];
  const CPoint here(last.at.x - w.tree.dragAt.x, last.at.y - w.tree.dragAt.y);
  const CPoint previous(before.at.x - w.tree.dragAt.x, before.at.y - w.tree.dragAt.y);
  EXPECT_TRUE(last.image == here || last.image == previous)
      << last.image.x << "," << last.image.y << " for " << here.x << "," << here.y;
  EXPECT_FALSE(::IsWindow(image));  // gone with the source
  EXPECT_EQ(IZELTreeAccessor::GetDragState().pTarget, nullptr);
}

TEST_F(TreeDragLoop, ARefusingTreeShowsTheRefusedCursor) {
  target.dropAllowed = FALSE;
  Run({{InputStep::Release, {}}});
  // The first report over the target comes before any feedback for it, so its cursor says nothing
  // about the refusal; with two or more, the last one does.
  ASSERT_GE(seen.size(), 2u);
  EXPECT_TRUE(seen.back().shown);
  EXPECT_EQ(seen.back().cursor, CZELTreeDropSource::GetDropRefusedCursor());
}

TEST_F(TreeDragLoop, EscapeEndsTheDragCancelled) {
  // Escape ends the loop; the release after it lets the button up again so that it isn't left
  // pressed.
  Run({{InputStep::Escape, {}}, {InputStep::Release, {}}});
  EXPECT_EQ(result, static_cast<DROPEFFECT>(DROPEFFECT_NONE));
  EXPECT_EQ(w.tree.endFeedback, (std::vector<BOOL>{TRUE}));
  ASSERT_FALSE(target.calls.empty()) << "the drag never reached the target";
  EXPECT_EQ(target.calls.back(), L"DragLeave");
  for (const std::wstring& call : target.calls)
    EXPECT_EQ(call.rfind(L"Drop", 0), std::wstring::npos);
}
