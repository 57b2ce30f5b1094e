// A real drag between two framework windows of this process on a display:
// SendInput presses in the source, moves to the target and releases there
// (or types Escape), one step per tick of a thread timer that the drag loop
// dispatches. After the script a limit releases everything, so no drag can
// outlive the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/Win.h"
#include "mfc/ole/DragDrop.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/MessagePump.h"

namespace {

// The fixture opens a source and a target window, plays scripted input from one to the other and
// compares what both ends recorded. The press reaches the source's button handler, which stays
// inside DoDragDrop until the drag ends, while the target's callbacks log events, formats, text
// and drop point. Run returns once the handler has set m_bDone or the wait has expired, so a test
// sets the allowed effect and the target's answer before calling it and reads the records
// afterwards.
const CLIPFORMAT cfTree = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"ZEL_TREE_CONTROL"));

// Copies n bytes into a movable global block. The callers hand the block to CacheGlobalData and do
// not free it themselves.
HGLOBAL GlobalOf(const void* p, size_t n) {
  HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, n);
  memcpy(::GlobalLock(h), p, n);
  ::GlobalUnlock(h);
  return h;
}

class CSourceWnd : public CWnd {
 public:
  DROPEFFECT m_allowed = DROPEFFECT_COPY;
  DROPEFFECT m_result = DROPEFFECT_NONE;
  bool m_bDone = false;

 protected:
  afx_msg void OnLButtonDown(UINT, CPoint) {
    COleDataSource source;
    static const wchar_t text[] = L"drag text";
    // sizeof(text) includes the terminator, 10 characters of 2 bytes or 20 bytes in all; OnDrop
    // depends on it when it reads the block as a null-terminated string.
    source.CacheGlobalData(CF_UNICODETEXT, GlobalOf(text, sizeof(text)));
    source.CacheGlobalData(cfTree, GlobalOf("tree", 4));
    COleDropSource dropSource;
    m_result = source.DoDragDrop(m_allowed, nullptr, &dropSource);
    // Set after m_result is stored, because Run takes this flag as the sign that the result is
    // final.
    m_bDone = true;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSourceWnd, CWnd)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class CTarget : public COleDropTarget {
 public:
  DROPEFFECT m_answer = DROPEFFECT_COPY;
  std::vector<std::string> events;
  std::vector<CLIPFORMAT> formats;
  std::wstring m_strText;
  CPoint m_ptDrop;

  DROPEFFECT OnDragEnter(CWnd*, COleDataObject* pData, DWORD, CPoint) override {
    events.push_back("enter");
    formats.clear();
    pData->BeginEnumFormats();
    FORMATETC f;
    while (pData->GetNextFormat(&f)) formats.push_back(f.cfFormat);
    return m_answer;
  }
  DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) override {
    // Drag-over calls can repeat while the pointer rests, so a run of them is logged as one entry
    // and the log does not depend on timing.
    if (events.empty() || events.back() != "over") events.push_back("over");
    return m_answer;
  }
  void OnDragLeave(CWnd*) override { events.push_back("leave"); }
  BOOL OnDrop(CWnd*, COleDataObject* pData, DROPEFFECT dropEffect, CPoint point) override {
    events.push_back("drop " + std::to_string(dropEffect));
    m_ptDrop = point;
    if (HGLOBAL h = pData->GetGlobalData(CF_UNICODETEXT)) {
      // The text is copied into the string before the block is unlocked and freed, so nothing
      // points into it afterwards.
      m_strText = static_cast<const wchar_t*>(::GlobalLock(h));
      ::GlobalUnlock(h);
      ::GlobalFree(h);
    }
    return TRUE;
  }
};

using zel::testing::InputScript;
using zel::testing::InputStep;

POINT CenterOf(const CWnd& wnd) {
  CRect rc;
  ::GetWindowRect(wnd.m_hWnd, &rc);
  return {rc.left + rc.Width() / 2, rc.top + rc.Height() / 2};
}

class DragDropOnDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    // The windows span x 40 to 240 and x 320 to 520, so the pointer crosses a gap before it enters
    // the target.
    ASSERT_TRUE(m_source.CreateEx(0, nullptr, L"source", WS_POPUP | WS_VISIBLE, 40, 40, 200, 150,
                                  nullptr, nullptr));
    ASSERT_TRUE(m_targetWnd.CreateEx(0, nullptr, L"target", WS_POPUP | WS_VISIBLE, 320, 40, 200,
                                     150, nullptr, nullptr));
    ASSERT_TRUE(m_target.Register(&m_targetWnd));
    ::SetForegroundWindow(m_source.m_hWnd);
    m_source.SetFocus();
    zel::testing::PumpFor(100);
  }
  void TearDown() override {
    m_targetWnd.DestroyWindow();
    m_source.DestroyWindow();
  }

  // Press in the source, move in steps to the target, then the ending.
  void Run(std::vector<InputStep> ending) {
    const POINT from = CenterOf(m_source);
    const POINT to = CenterOf(m_targetWnd);
    std::vector<InputStep> steps = {{InputStep::MoveTo, from}, {InputStep::Press, {}}};
    for (const InputStep& step : InputScript::MovesTo(from, to, 10)) steps.push_back(step);
    // Ends off the centre by different amounts in x and y, so that swapped axes would show in the
    // drop point.
    m_ptEnd = {to.x + 3, to.y + 2};
    steps.push_back({InputStep::MoveTo, m_ptEnd});
    for (const InputStep& step : ending) steps.push_back(step);
    InputScript script(steps);
    script.Start();
    // The press is dispatched by this pump and the whole drag runs nested in that dispatch, so the
    // flag is seen only after DoDragDrop has returned.
    const bool bDone = zel::testing::PumpUntil([&] { return m_source.m_bDone; }, 15000);
    ASSERT_TRUE(bDone) << "the drag never ended";
  }

  CSourceWnd m_source;
  CWnd m_targetWnd;
  CTarget m_target;
  POINT m_ptEnd{};
};

TEST_F(DragDropOnDisplay, TheFormatsOfTheSourceArriveAtTheTarget) {
  Run({{InputStep::Release, {}}});
  EXPECT_EQ(m_source.m_result, static_cast<DROPEFFECT>(DROPEFFECT_COPY));
  ASSERT_FALSE(m_target.events.empty()) << "the drag never reached the target";
  EXPECT_EQ(m_target.events.front(), "enter");
  EXPECT_EQ(m_target.events.back(), "drop 1");
  EXPECT_EQ(m_target.formats, (std::vector<CLIPFORMAT>{CF_UNICODETEXT, cfTree}));
  EXPECT_EQ(m_target.m_strText, L"drag text");
  POINT ptClient = m_ptEnd;
  ::ScreenToClient(m_targetWnd.m_hWnd, &ptClient);
  // With the centre of the target at screen (420, 115), the drop lands at (423, 117); less the
  // window's origin (320, 40) that is (103, 77) in client coordinates.
  EXPECT_EQ(m_target.m_ptDrop, CPoint(ptClient)) << "not in the target's client coordinates";
}

TEST_F(DragDropOnDisplay, EscapeCancels) {
  Run({{InputStep::Escape, {}},
       {InputStep::MoveTo, {m_ptEnd.x, m_ptEnd.y}},
       {InputStep::Release, {}}});
  EXPECT_EQ(m_source.m_result, static_cast<DROPEFFECT>(DROPEFFECT_NONE));
  ASSERT_FALSE(m_target.events.empty()) << "the drag never reached the target";
  EXPECT_EQ(m_target.events.back(), "leave");
  // rfind with position 0 tests for a prefix, so this matches a drop entry whatever effect number
  // follows the word.
  for (const std::string& e : m_target.events) EXPECT_EQ(e.rfind("drop", 0), std::string::npos);
}

TEST_F(DragDropOnDisplay, AnEffectTheSourceDoesNotAllowGetsNoDrop) {
  m_source.m_allowed = DROPEFFECT_COPY;
  // Copy and move share no bit, so no permitted effect remains and the release ends in a leave
  // instead of a drop.
  m_target.m_answer = DROPEFFECT_MOVE;
  Run({{InputStep::Release, {}}});
  EXPECT_EQ(m_source.m_result, static_cast<DROPEFFECT>(DROPEFFECT_NONE));
  ASSERT_FALSE(m_target.events.empty()) << "the drag never reached the target";
  EXPECT_EQ(m_target.events.front(), "enter");
  EXPECT_EQ(m_target.events.back(), "leave");
  for (const std::string& e : m_target.events) EXPECT_EQ(e.rfind("drop", 0), std::string::npos);
}

}  // namespace
