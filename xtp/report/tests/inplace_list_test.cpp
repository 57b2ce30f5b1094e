#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xtp/report/XTPReportInplaceList.h"
#include "zel/testing/MessageRecorder.h"

namespace {

// A form with an in-place list over one of its cells, and a separate owner
// window. The hook procedure is called as the system would call it.
class InplaceListHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_hForm = CreateWindowExW(0, L"STATIC", L"form", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300,
                              nullptr, nullptr, nullptr, nullptr);
    m_hOwner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 500, 0, 200, 200,
                               nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, m_hForm);
    ASSERT_NE(nullptr, m_hOwner);
    ASSERT_TRUE(m_list.CreateEx(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE, 50, 60, 100, 80,
                                m_hForm, nullptr));
    CXTPReportInplaceList::m_pOpenList = &m_list;
    CXTPReportInplaceList::m_hMouseHook = nullptr;
  }
  void TearDown() override {
    CXTPReportInplaceList::m_pOpenList = nullptr;
    m_list.DestroyWindow();
    DestroyWindow(m_hOwner);
    DestroyWindow(m_hForm);
    CWnd::DeleteTempMap();
  }

  LRESULT Call(int nCode, UINT nMsg, POINT pt) {
    ::SetFocus(m_list.m_hWnd);
    MOUSEHOOKSTRUCT mhs = {};
    mhs.pt = pt;
    mhs.hwnd = WindowFromPoint(pt);
    return CXTPReportInplaceList::MouseHookProc(nCode, nMsg, reinterpret_cast<LPARAM>(&mhs));
  }

  HWND m_hForm = nullptr;
  HWND m_hOwner = nullptr;
  CXTPReportInplaceList m_list;
};

const POINT kInside = {100, 100};   // the list covers (50, 60) to (150, 140)
const POINT kOutside = {300, 200};  // elsewhere on the form
const POINT kEdge = {150, 140};     // just past the list's bottom-right corner

}  // namespace

TEST_F(InplaceListHookTest, ButtonsGoingDownOutsideTheListMoveTheFocusAndAreSwallowed) {
  struct Case {
    UINT msg;
    POINT pt;
    bool swallowed;
  } cases[] = {
      {WM_LBUTTONDOWN, kInside, false},   {WM_LBUTTONDOWN, kOutside, true},
      {WM_RBUTTONDOWN, kOutside, true},   {WM_MBUTTONDOWN, kOutside, true},
      {WM_NCLBUTTONDOWN, kOutside, true}, {WM_NCRBUTTONDOWN, kOutside, true},
      {WM_NCMBUTTONDOWN, kOutside, true}, {WM_LBUTTONDOWN, kEdge, true},
      {WM_RBUTTONDOWN, kInside, false},   {WM_MOUSEMOVE, kOutside, false},
      {WM_LBUTTONUP, kOutside, false},    {WM_LBUTTONDBLCLK, kOutside, false},
      {WM_NCMOUSEMOVE, kOutside, false},  {WM_MOUSEWHEEL, kOutside, false},
  };
  zel::testing::MessageRecorder recorder;
  recorder.Watch(m_list.m_hWnd, "list");
  recorder.Watch(m_hForm, "form");
  recorder.Watch(m_hOwner, "owner");
  for (HWND hOwner : {static_cast<HWND>(nullptr), m_hOwner}) {
    m_list.m_hWndOwner = hOwner;
    const HWND hExpected = hOwner ? hOwner : m_hForm;
    // What the windows are told when the focus moves: the list loses it,
    // then the owner (or, without one, the form) gets it; nothing else.
    const std::vector<std::string> moved = {"list WM_KILLFOCUS",
                                            hOwner ? "owner WM_SETFOCUS" : "form WM_SETFOCUS"};
    for (const Case& c : cases) {
      ::SetFocus(m_list.m_hWnd);
      recorder.Clear();
      const LRESULT r = Call(HC_ACTION, c.msg, c.pt);
      EXPECT_EQ(c.swallowed ? 1 : 0, r) << std::hex << c.msg << " at " << c.pt.x;
      EXPECT_EQ(c.swallowed ? hExpected : m_list.m_hWnd, ::GetFocus())
          << std::hex << c.msg << " at " << c.pt.x << " owner " << hOwner;
      EXPECT_EQ(recorder.Table({WM_KILLFOCUS, WM_SETFOCUS}),
                c.swallowed ? moved : std::vector<std::string>())
          << std::hex << c.msg << " at " << c.pt.x << " owner " << hOwner;
    }
  }
}

TEST_F(InplaceListHookTest, OtherHookCodesAndAClosedListPassEverythingOn) {
  EXPECT_EQ(0, Call(HC_NOREMOVE, WM_LBUTTONDOWN, kOutside));
  EXPECT_EQ(m_list.m_hWnd, ::GetFocus());
  CXTPReportInplaceList::m_pOpenList = nullptr;
  EXPECT_EQ(0, Call(HC_ACTION, WM_LBUTTONDOWN, kOutside));
  EXPECT_EQ(m_list.m_hWnd, ::GetFocus());
  EXPECT_EQ(0, CXTPReportInplaceList::MouseHookProc(HC_ACTION, WM_LBUTTONDOWN, 0));
}

TEST_F(InplaceListHookTest, AListWithoutAWindowTreatsEveryClickAsOutside) {
  CXTPReportInplaceList bare;
  CXTPReportInplaceList::m_pOpenList = &bare;
  MOUSEHOOKSTRUCT mhs = {};
  mhs.pt = kInside;
  ::SetFocus(m_list.m_hWnd);
  EXPECT_EQ(1, CXTPReportInplaceList::MouseHookProc(HC_ACTION, WM_LBUTTONDOWN,
                                                    reinterpret_cast<LPARAM>(&mhs)));
  EXPECT_EQ(nullptr, ::GetFocus());  // neither owner nor parent: the focus just goes
  CXTPReportInplaceList::m_pOpenList = &m_list;
}

TEST_F(InplaceListHookTest, OpeningInstallsTheHookAndClosingOrDestroyingRemovesIt) {
  CXTPReportInplaceList::m_pOpenList = nullptr;
  ASSERT_TRUE(m_list.HookMouse());
  EXPECT_NE(nullptr, CXTPReportInplaceList::m_hMouseHook);
  EXPECT_EQ(&m_list, CXTPReportInplaceList::m_pOpenList);
  m_list.UnhookMouse();
  EXPECT_EQ(nullptr, CXTPReportInplaceList::m_hMouseHook);
  EXPECT_EQ(nullptr, CXTPReportInplaceList::m_pOpenList);

  {
    CXTPReportInplaceList other;
    ASSERT_TRUE(other.HookMouse());
  }
  EXPECT_EQ(nullptr, CXTPReportInplaceList::m_hMouseHook);
  EXPECT_EQ(nullptr, CXTPReportInplaceList::m_pOpenList);
}
