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
#include "zel/testing/MessagePump.h"

namespace {

const CLIPFORMAT cfTree = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"ZEL_TREE_CONTROL"));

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
    source.CacheGlobalData(CF_UNICODETEXT, GlobalOf(text, sizeof(text)));
    source.CacheGlobalData(cfTree, GlobalOf("tree", 4));
    COleDropSource dropSource;
    m_result = source.DoDragDrop(m_allowed, nullptr, &dropSource);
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
    if (events.empty() || events.back() != "over") events.push_back("over");
    return m_answer;
  }
  void OnDragLeave(CWnd*) override { events.push_back("leave"); }
  BOOL OnDrop(CWnd*, COleDataObject* pData, DROPEFFECT dropEffect, CPoint point) override {
    events.push_back("drop " + std::to_string(dropEffect));
    m_ptDrop = point;
    if (HGLOBAL h = pData->GetGlobalData(CF_UNICODETEXT)) {
      m_strText = static_cast<const wchar_t*>(::GlobalLock(h));
      ::GlobalUnlock(h);
      ::GlobalFree(h);
    }
    return TRUE;
  }
};

// --- The input script ---

enum class Step { MoveTo, Press, Release, Escape };
struct Action {
  Step step;
  POINT pt;
};

struct Script {
  std::vector<Action> actions;
  size_t nNext = 0;
  int nTicks = 0;
};
Script* g_pScript = nullptr;

void Move(POINT pt) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = MulDiv(pt.x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = MulDiv(pt.y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  ::SendInput(1, &in, sizeof(INPUT));
}

void Button(DWORD dwFlags) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = dwFlags;
  ::SendInput(1, &in, sizeof(INPUT));
}

void Key(WORD vk) {
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_KEYBOARD;
  in[0].ki.wVk = in[1].ki.wVk = vk;
  in[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ::SendInput(2, in, sizeof(INPUT));
}

void CALLBACK ScriptTimer(HWND, UINT, UINT_PTR, DWORD) {
  Script& s = *g_pScript;
  if (++s.nTicks > 250) {  // ten seconds: whatever is held goes up
    if (::GetAsyncKeyState(VK_LBUTTON) < 0) Button(MOUSEEVENTF_LEFTUP);
    Key(VK_ESCAPE);
    return;
  }
  if (s.nNext >= s.actions.size()) return;
  const Action& a = s.actions[s.nNext++];
  switch (a.step) {
    case Step::MoveTo:
      Move(a.pt);
      break;
    case Step::Press:
      Button(MOUSEEVENTF_LEFTDOWN);
      break;
    case Step::Release:
      Button(MOUSEEVENTF_LEFTUP);
      break;
    case Step::Escape:
      Key(VK_ESCAPE);
      break;
  }
}

POINT CenterOf(const CWnd& wnd) {
  CRect rc;
  ::GetWindowRect(wnd.m_hWnd, &rc);
  return {rc.left + rc.Width() / 2, rc.top + rc.Height() / 2};
}

class DragDropOnDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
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
    if (::GetAsyncKeyState(VK_LBUTTON) < 0) Button(MOUSEEVENTF_LEFTUP);
    m_targetWnd.DestroyWindow();
    m_source.DestroyWindow();
  }

  // Press in the source, move in steps to the target, then the ending.
  void Run(std::vector<Action> ending) {
    Script script;
    const POINT from = CenterOf(m_source);
    const POINT to = CenterOf(m_targetWnd);
    script.actions.push_back({Step::MoveTo, from});
    script.actions.push_back({Step::Press, {}});
    for (int i = 1; i <= 10; ++i)
      script.actions.push_back(
          {Step::MoveTo, {from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10}});
    script.actions.push_back({Step::MoveTo, {to.x + 3, to.y + 2}});
    m_ptEnd = {to.x + 3, to.y + 2};
    for (const Action& a : ending) script.actions.push_back(a);
    g_pScript = &script;
    UINT_PTR id = ::SetTimer(nullptr, 0, 40, &ScriptTimer);
    const bool bDone = zel::testing::PumpUntil([&] { return m_source.m_bDone; }, 15000);
    ::KillTimer(nullptr, id);
    g_pScript = nullptr;
    ASSERT_TRUE(bDone) << "the drag never ended";
  }

  CSourceWnd m_source;
  CWnd m_targetWnd;
  CTarget m_target;
  POINT m_ptEnd{};
};

TEST_F(DragDropOnDisplay, TheFormatsOfTheSourceArriveAtTheTarget) {
  Run({{Step::Release, {}}});
  EXPECT_EQ(m_source.m_result, static_cast<DROPEFFECT>(DROPEFFECT_COPY));
  ASSERT_FALSE(m_target.events.empty()) << "the drag never reached the target";
  EXPECT_EQ(m_target.events.front(), "enter");
  EXPECT_EQ(m_target.events.back(), "drop 1");
  EXPECT_EQ(m_target.formats, (std::vector<CLIPFORMAT>{CF_UNICODETEXT, cfTree}));
  EXPECT_EQ(m_target.m_strText, L"drag text");
  POINT ptClient = m_ptEnd;
  ::ScreenToClient(m_targetWnd.m_hWnd, &ptClient);
  EXPECT_EQ(m_target.m_ptDrop, CPoint(ptClient)) << "not in the target's client coordinates";
}

TEST_F(DragDropOnDisplay, EscapeCancels) {
  Run({{Step::Escape, {}}, {Step::MoveTo, {m_ptEnd.x, m_ptEnd.y}}, {Step::Release, {}}});
  EXPECT_EQ(m_source.m_result, static_cast<DROPEFFECT>(DROPEFFECT_NONE));
  ASSERT_FALSE(m_target.events.empty()) << "the drag never reached the target";
  EXPECT_EQ(m_target.events.back(), "leave");
  for (const std::string& e : m_target.events) EXPECT_EQ(e.rfind("drop", 0), std::string::npos);
}

TEST_F(DragDropOnDisplay, AnEffectTheSourceDoesNotAllowGetsNoDrop) {
  m_source.m_allowed = DROPEFFECT_COPY;
  m_target.m_answer = DROPEFFECT_MOVE;
  Run({{Step::Release, {}}});
  EXPECT_EQ(m_source.m_result, static_cast<DROPEFFECT>(DROPEFFECT_NONE));
  ASSERT_FALSE(m_target.events.empty()) << "the drag never reached the target";
  EXPECT_EQ(m_target.events.front(), "enter");
  EXPECT_EQ(m_target.events.back(), "leave");
  for (const std::string& e : m_target.events) EXPECT_EQ(e.rfind("drop", 0), std::string::npos);
}

}  // namespace
