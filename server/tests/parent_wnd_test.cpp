// CZELParentWnd on the host form stand-in: attachment and the map, the
// identity answer, the close query, the non-client double-click filter,
// moving the form's children, the driver of the host's message loop, the
// saved command-bar state, the theme and the library's lock.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "FormImage.h"
#include "HostForm.h"
#include "server/formsite/ZELRibbonSiteBar.h"
#include "xtp/ribbon/XTPRibbonCreators.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "xtp/themes/XTPThemeCreators.h"
#include "server/formsite/ZELParentWnd.h"
#include "mfc/ole/Factory.h"
#include "xtp/common/XTPLibraryLoop.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/commandbars/XTPCommandBarEditCtrl.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/ScreenshotPath.h"
#include "zel/testing/TempDir.h"
#include "zel/testing/WindowClass.h"

namespace {

// GoogleTest runs SetUp of a global environment once, before the first test, so the creators exist
// by the time a test makes command bars or a ribbon. AddGlobalTestEnvironment takes ownership of
// the object, so nothing here deletes it; the namespace-scope pointer exists to make the
// registration happen during static initialisation.
class CreatorsRegistration : public ::testing::Environment {
 public:
  void SetUp() override {
    XTPRegisterThemeCreators();
    XTPRegisterRibbonCreators();
  }
};
::testing::Environment* const g_creators =
    ::testing::AddGlobalTestEnvironment(new CreatorsRegistration);

// Messages the form's own procedure received after the site subclassed it.
std::vector<MSG> g_formMessages;
// What RecordingFormProc hands messages on to. The fixture's SetUp fills it anew for each form, so
// it is valid for the form of the running test.
WNDPROC g_pfnHostFormProc = nullptr;
// SetUp installs this before a test calls Attach, so it sits beneath the site's procedure: what
// the site answers or drops itself never gets here. A count of 0 therefore shows that the site
// kept the message. The lParam is stored as a bare number, and a pointer in it may be stale by the
// time a test looks.
LRESULT CALLBACK RecordingFormProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  g_formMessages.push_back(MSG{h, m, w, l, 0, {}});
  return ::CallWindowProcW(g_pfnHostFormProc, h, m, w, l);
}
// Counts since g_formMessages was last cleared, so a test clears it right before the step it
// measures. The vector outlives the form, which lets the count be read after the form has closed.
int FormReceived(UINT message) {
  int n = 0;
  for (const MSG& m : g_formMessages) n += m.message == message;
  return n;
}

// A close-query window answering its own value and counting the questions
// (also in g_nQueries, which outlives the windows).
int g_nQueries = 0;
// Both values live in window properties. GetPropW gives null for a property that was not set, so a
// new window counts from 0 and answers 0, which means no objection; a test sets "answer" to 1 to
// object.
LRESULT CALLBACK CloseQueryProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == ZEL_WM_QUERYCLOSE) {
    ++g_nQueries;
    ::SetPropW(h, L"asked", reinterpret_cast<HANDLE>(reinterpret_cast<INT_PTR>(::GetPropW(h, L"asked")) + 1));
    return reinterpret_cast<LRESULT>(::GetPropW(h, L"answer"));
  }
  return ::DefWindowProcW(h, m, w, l);
}
// Reads the count from the window itself, so the window must still exist. For a close that
// destroys it, g_nQueries keeps the total.
int Asked(HWND h) { return static_cast<int>(reinterpret_cast<INT_PTR>(::GetPropW(h, L"asked"))); }

// GoogleTest builds a new fixture for each test, so each has its own form. The site map, the
// message log and the system call table are static or global instead, and have to be left as they
// were found.
class ParentWndTest : public ::testing::Test {
 protected:
  // The form is shown without activation before the recorder goes in, so messages of creating and
  // showing it are not logged. If Create fails, the assertion ends SetUp, the test body is skipped
  // and TearDown still runs.
  void SetUp() override {
    g_formMessages.clear();
    ASSERT_TRUE(form.Create(::GetModuleHandleW(nullptr)));
    ::ShowWindow(form.hwnd(), SW_SHOWNA);
    // The form's own procedure records what reaches it.
    g_pfnHostFormProc = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
        form.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingFormProc)));
  }
  // The form goes first, while its site is still attached, so the site sees the window's
  // destruction. A site object outlives its window, and DeleteAll is what frees it and empties the
  // static map for the next test.
  void TearDown() override {
    if (form.hwnd()) ::DestroyWindow(form.hwnd());
    CZELParentWnd::DeleteAll();
  }
  // Takes a position and a size, not two corners: Child(20, 40, 40, 40) covers {20, 40, 60, 80}. A
  // style of 0 leaves the presentation style of the new control untouched.
  HWND Child(int x, int y, int cx, int cy, WORD wStyle = 0) {
    HWND h = form.AddNativeControl(L"Static", L"", 0, 0, RECT{x, y, x + cx, y + cy});
    if (wStyle) form.SetPresentationStyle(h, wStyle);
    return h;
  }
  // The rectangle is mapped as two points from the screen (the null window) to the form's client
  // area. A child left of or above that area gives negative coordinates.
  RECT ClientRectOf(HWND h) const {
    RECT rc;
    ::GetWindowRect(h, &rc);
    ::MapWindowPoints(nullptr, form.hwnd(), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }
  // Empties the thread's queue as a host's loop would. The site's message hook runs inside
  // PeekMessageW, when a message is taken, so posting alone does not exercise it.
  static void Pump() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
  }

  zel::host::HostForm form;
};

// ---- the site and the map ----------------------------------------------------

TEST_F(ParentWndTest, ASecondAttachGivesTheSameSiteWithoutSubclassingAgain) {
  EXPECT_EQ(CZELParentWnd::Find(form.hwnd()), nullptr);
  // The map is static, so this count also relies on earlier tests having ended with DeleteAll.
  EXPECT_EQ(CZELParentWnd::s_mapForms.GetCount(), 0) << "Find makes no site";
  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  EXPECT_TRUE(pSite->IsKindOf(RUNTIME_CLASS(CZELParentWnd)));
  // Read after the first Attach and compared after the second: an unchanged value shows that the
  // second call put no further procedure on the form.
  const LONG_PTR proc = ::GetWindowLongPtrW(form.hwnd(), GWLP_WNDPROC);
  EXPECT_EQ(CZELParentWnd::Attach(form.hwnd()), pSite);
  EXPECT_EQ(::GetWindowLongPtrW(form.hwnd(), GWLP_WNDPROC), proc);
  EXPECT_EQ(CZELParentWnd::Find(form.hwnd()), pSite);
  EXPECT_EQ(CZELParentWnd::s_mapForms.GetCount(), 1);
  EXPECT_EQ(CZELParentWnd::Attach(nullptr), nullptr);
  // A handle value that is not null but names no window is refused in the same way as null.
  EXPECT_EQ(CZELParentWnd::Attach(reinterpret_cast<HWND>(0x7FFF0)), nullptr);
}

TEST_F(ParentWndTest, OnlyAFormWithASiteAnswersTheIdentityProbe) {
  EXPECT_EQ(::SendMessageW(form.hwnd(), ZEL_WM_PARENTWND_IDENTITY, 0, 0), 0);
  ASSERT_NE(CZELParentWnd::Attach(form.hwnd()), nullptr);
  EXPECT_EQ(::SendMessageW(form.hwnd(), ZEL_WM_PARENTWND_IDENTITY, 0, 0), ZEL_PARENTWND_IDENTITY);
  // Other parameters give the same answer, so the reply depends on the message number alone.
  EXPECT_EQ(::SendMessageW(form.hwnd(), ZEL_WM_PARENTWND_IDENTITY, 5, 7), ZEL_PARENTWND_IDENTITY);
  // Three probes were sent. The first came before Attach and went down to the form, which answered
  // 0; the site answered the other two without passing them on.
  EXPECT_EQ(FormReceived(ZEL_WM_PARENTWND_IDENTITY), 1) << "only the probe before the site";
}

TEST_F(ParentWndTest, ADestroyedFormLeavesTheMapAndItsHandleGetsANewSite) {
  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  // Kept by value, because the map must be asked about the old handle after the window is gone.
  const HWND hOld = form.hwnd();
  ::DestroyWindow(hOld);
  EXPECT_EQ(CZELParentWnd::Find(hOld), nullptr);
  EXPECT_EQ(CZELParentWnd::s_mapForms.GetCount(), 0);
  // Reading pSite here is valid because the object is still allocated; it has merely lost its
  // window handle. After DeleteAll the pointer would dangle.
  EXPECT_EQ(pSite->GetSafeHwnd(), nullptr) << "the object stays until DeleteAll";
  EXPECT_FALSE(CZELParentWnd::HasMessageDriver()) << "no hook after the last site";

  zel::host::HostForm second;
  ASSERT_TRUE(second.Create(::GetModuleHandleW(nullptr)));
  CZELParentWnd* pNew = CZELParentWnd::Attach(second.hwnd());
  ASSERT_NE(pNew, nullptr);
  // The old site still occupies its memory, so a new object cannot have the same address. The
  // comparison holds even if Windows hands the old window handle out again.
  EXPECT_NE(pNew, pSite);
  EXPECT_TRUE(CZELParentWnd::HasMessageDriver());
}

TEST_F(ParentWndTest, DeleteAllGivesALiveFormItsProcedureBackAndTheLibraryMayUnload) {
  // This is RecordingFormProc, not the form's first procedure, since SetUp has already replaced
  // that one. DeleteAll must put back exactly what Attach found.
  const LONG_PTR before = ::GetWindowLongPtrW(form.hwnd(), GWLP_WNDPROC);
  // The starting point: with a lock left over from an earlier test, the S_FALSE below would prove
  // nothing.
  ASSERT_EQ(AfxDllCanUnloadNow(), S_OK);
  ASSERT_NE(CZELParentWnd::Attach(form.hwnd()), nullptr);
  EXPECT_EQ(AfxDllCanUnloadNow(), S_FALSE) << "a form runs the site's procedure";
  CZELParentWnd::DeleteAll();
  EXPECT_EQ(::GetWindowLongPtrW(form.hwnd(), GWLP_WNDPROC), before);
  EXPECT_TRUE(::IsWindow(form.hwnd()));
  EXPECT_EQ(AfxDllCanUnloadNow(), S_OK);
  EXPECT_FALSE(CZELParentWnd::HasMessageDriver());

  // Destroying the form ends the lock as well.
  ASSERT_NE(CZELParentWnd::Attach(form.hwnd()), nullptr);
  ::DestroyWindow(form.hwnd());
  EXPECT_EQ(AfxDllCanUnloadNow(), S_OK);
}

// A subclass on top of the site's: after DeleteAll the form still works.
WNDPROC g_pfnUnderOuter = nullptr;
// Goes on top of the site's procedure, giving the chain OuterProc, site, RecordingFormProc, form.
LRESULT CALLBACK OuterProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  return ::CallWindowProcW(g_pfnUnderOuter, h, m, w, l);
}

TEST_F(ParentWndTest, ALaterSubclassKeepsTheFormWorkingAfterTheSiteGoes) {
  ASSERT_NE(CZELParentWnd::Attach(form.hwnd()), nullptr);
  // Must come after Attach, so that the value saved here is the site's procedure and not the
  // recorder.
  g_pfnUnderOuter = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(form.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OuterProc)));
  // The site's procedure is no longer the outermost one. Restoring the window's procedure now
  // would cut OuterProc out of the chain, so the next line checks that it stays installed.
  CZELParentWnd::DeleteAll();
  EXPECT_EQ(::GetWindowLongPtrW(form.hwnd(), GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&OuterProc));
  g_formMessages.clear();
  // The message still travels through the pointer saved in g_pfnUnderOuter, so that procedure has
  // to remain callable without its site. It now passes the probe down instead of answering, hence
  // 0 and one recorded message.
  EXPECT_EQ(::SendMessageW(form.hwnd(), ZEL_WM_PARENTWND_IDENTITY, 0, 0), 0);
  EXPECT_EQ(FormReceived(ZEL_WM_PARENTWND_IDENTITY), 1) << "passed on to the form";
  ::DestroyWindow(form.hwnd());
  EXPECT_EQ(CWnd::FromHandlePermanent(form.hwnd()), nullptr);
}

// ---- closing -----------------------------------------------------------------

TEST_F(ParentWndTest, ACloseCommandWithOneObjectionKeepsTheFormOpenAfterAskingEveryone) {
  zel::testing::RegisterClassOnce(L"ZelCloseQuery", &CloseQueryProc);
  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  // The middle window will object. From whichever end the site starts asking, one window comes
  // after the objector, so a query that stopped at the first objection would leave a count of 0.
  HWND hQuery[3];
  for (int i = 0; i < 3; ++i) {
    hQuery[i] = ::CreateWindowExW(0, L"ZelCloseQuery", L"", WS_CHILD, 0, 0, 10, 10, form.hwnd(),
                                  nullptr, nullptr, nullptr);
    pSite->AddCloseQueryWindow(hQuery[i]);
  }
  ::SetPropW(hQuery[1], L"answer", reinterpret_cast<HANDLE>(1));
  // Stored handles that no longer name one of the form's windows are not asked.
  HWND hOutside = ::CreateWindowExW(0, L"ZelCloseQuery", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                    nullptr, nullptr, nullptr);
  ::SetPropW(hOutside, L"answer", reinterpret_cast<HANDLE>(1));
  // This window would object if it were asked, but it is a popup and not a child of the form. Its
  // count must stay 0.
  pSite->AddCloseQueryWindow(hOutside);
  // Added while alive and destroyed afterwards, so the site is left holding a stale handle. The
  // query has to pass over it.
  HWND hGone = ::CreateWindowExW(0, L"ZelCloseQuery", L"", WS_CHILD, 0, 0, 10, 10, form.hwnd(),
                                 nullptr, nullptr, nullptr);
  pSite->AddCloseQueryWindow(hGone);
  ::DestroyWindow(hGone);

  ::SendMessageW(form.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(::IsWindow(form.hwnd()));
  for (HWND h : hQuery) EXPECT_EQ(Asked(h), 1);
  EXPECT_EQ(Asked(hOutside), 0);
  EXPECT_EQ(FormReceived(WM_SYSCOMMAND), 0) << "the command was dropped";

  // Without the objection the command reaches the form, which closes.
  ::SetPropW(hQuery[1], L"answer", nullptr);
  ::SendMessageW(form.hwnd(), WM_SYSCOMMAND, SC_CLOSE | 2, 0);
  // The command above was SC_CLOSE | 2. Windows uses the low four bits of this wParam for itself,
  // and the extra bit does not stop the form from closing.
  EXPECT_FALSE(::IsWindow(form.hwnd()));
  ::DestroyWindow(hOutside);
}

// The same objecting window as in the command test, with a different message: an objection stops
// SC_CLOSE, but WM_CLOSE goes through regardless.
TEST_F(ParentWndTest, WmCloseClosesWhateverTheControlsAnswer) {
  zel::testing::RegisterClassOnce(L"ZelCloseQuery", &CloseQueryProc);
  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  HWND hQuery = ::CreateWindowExW(0, L"ZelCloseQuery", L"", WS_CHILD, 0, 0, 10, 10, form.hwnd(),
                                  nullptr, nullptr, nullptr);
  ::SetPropW(hQuery, L"answer", reinterpret_cast<HANDLE>(1));
  pSite->AddCloseQueryWindow(hQuery);
  ::SendMessageW(form.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(::IsWindow(form.hwnd()));
  EXPECT_EQ(Asked(hQuery), 0) << "only the MDI children's sites are asked";
}

// The virtual keys that FakeKeyState reports as held; each case of the Alt+F4 test replaces the
// list.
std::vector<int> g_keysDown;
// GetAsyncKeyState reports a held key in the top bit. The cast to SHORT makes the value negative,
// so a test for < 0 and a test with & 0x8000 both see it.
SHORT WINAPI FakeKeyState(int nKey) {
  for (int k : g_keysDown)
    if (k == nKey) return static_cast<SHORT>(0x8000);
  return 0;
}

TEST_F(ParentWndTest, AltF4AsACommandRunsTheCloseQuery) {
  zel::testing::RegisterClassOnce(L"ZelCloseQuery", &CloseQueryProc);
  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  HWND hQuery = ::CreateWindowExW(0, L"ZelCloseQuery", L"", WS_CHILD, 0, 0, 10, 10, form.hwnd(),
                                  nullptr, nullptr, nullptr);
  pSite->AddCloseQueryWindow(hQuery);
  // A reference to the one table the sites call through, while pfnOld is a copy of the entry. The
  // entry must be put back at the end, or later tests would run with the fake keys.
  auto& calls = CZELParentWnd::GetSystemCalls();
  const auto pfnOld = calls.pfnGetAsyncKeyState;
  calls.pfnGetAsyncKeyState = &FakeKeyState;

  struct Case {
    std::vector<int> keys;
    INT_PTR answer;
    // How often the query window is asked in this case: just when Alt and F4 are both held.
    int asked;
    bool open;
    int commands;  // reaching the form
  };
  // F4 or Alt alone lets the command through unasked. With both held the site keeps the command
  // whatever the answer: an objection (1) leaves the form open, and 0 closes it. The closing case
  // has to be last, since no form is left after it.
  const Case cases[] = {
      {{VK_F4}, 1, 0, true, 1},
      {{VK_MENU}, 1, 0, true, 1},
      {{VK_MENU, VK_F4}, 1, 1, true, 0},
      {{VK_MENU, VK_F4}, 0, 1, false, 0},
  };
  for (const Case& c : cases) {
    g_keysDown = c.keys;
    g_formMessages.clear();
    // The global count is used because the last case destroys hQuery, and its properties go with
    // it.
    g_nQueries = 0;
    ::SetPropW(hQuery, L"answer", reinterpret_cast<HANDLE>(c.answer));
    ::SendMessageW(form.hwnd(), WM_COMMAND, MAKEWPARAM(1234, 0), 0);
    EXPECT_EQ(g_nQueries, c.asked) << c.keys.size() << " answer " << c.answer;
    EXPECT_EQ(::IsWindow(form.hwnd()) != FALSE, c.open) << c.keys.size();
    EXPECT_EQ(FormReceived(WM_COMMAND), c.commands);
  }
  calls.pfnGetAsyncKeyState = pfnOld;
}

// ---- the non-client double-click filter ---------------------------------------

DWORD g_dwTicks = 0;
// Time stands still unless the test changes g_dwTicks, so an interval is exact to the millisecond
// and does not depend on the speed of the machine.
DWORD WINAPI FakeTicks() { return g_dwTicks; }

TEST_F(ParentWndTest, ANonClientDoubleClickPassesOnlyBetween100MsAndTheDoubleClickTime) {
  ASSERT_NE(CZELParentWnd::Attach(form.hwnd()), nullptr);
  auto& calls = CZELParentWnd::GetSystemCalls();
  const auto pfnOld = calls.pfnGetTickCount;
  calls.pfnGetTickCount = &FakeTicks;
  // Read from the system, so the upper limit in the cases follows the user's setting. The cases
  // assume that it is at least 100.
  const DWORD dwDouble = ::GetDoubleClickTime();
  // Both limits are inclusive: 99 is dropped and 100 passes, dwDouble passes and dwDouble + 1 is
  // dropped.
  const struct {
    DWORD dwElapsed;
    bool bPasses;
  } cases[] = {{0, false}, {50, false}, {99, false}, {100, true}, {dwDouble, true},
               {dwDouble + 1, false}, {dwDouble + 5000, false}};
  for (const auto& c : cases) {
    // Each case starts from the same tick. The button-down that follows makes it the time of the
    // last click, overwriting what the previous case left. HTNOWHERE keeps the default processing
    // from starting a move or pressing a caption button.
    g_dwTicks = 100000;
    ::SendMessageW(form.hwnd(), WM_NCLBUTTONDOWN, HTNOWHERE, 0);
    g_dwTicks += c.dwElapsed;
    // Cleared after the button-down, so the count covers the double-click alone.
    g_formMessages.clear();
    ::SendMessageW(form.hwnd(), WM_NCLBUTTONDBLCLK, HTNOWHERE, 0);
    EXPECT_EQ(FormReceived(WM_NCLBUTTONDBLCLK), c.bPasses ? 1 : 0) << c.dwElapsed;
  }
  // The double-click itself counts as the last click.
  g_dwTicks = 200000;
  ::SendMessageW(form.hwnd(), WM_NCLBUTTONDOWN, HTNOWHERE, 0);
  // The first double-click comes at 200150 and is 150 ms after the button-down. The second, at
  // 200170, is 20 ms after the first and is dropped; measured from the button-down it would be at
  // 170 ms instead.
  g_dwTicks += 150;
  ::SendMessageW(form.hwnd(), WM_NCLBUTTONDBLCLK, HTNOWHERE, 0);
  g_dwTicks += 20;
  g_formMessages.clear();
  ::SendMessageW(form.hwnd(), WM_NCLBUTTONDBLCLK, HTNOWHERE, 0);
  EXPECT_EQ(FormReceived(WM_NCLBUTTONDBLCLK), 0);
  calls.pfnGetTickCount = pfnOld;
}

// ---- moving the children -----------------------------------------------------

TEST_F(ParentWndTest, ShiftChildrenMovesTheEdgesTheStyleWordSelects) {
  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  // Needed for the dock bars, which are children of the form as well and must be left out of the
  // shift.
  ASSERT_TRUE(pSite->CreateCommandBars());
  // Deltas of different sizes, so every edge shows which one it took.
  const int dy = 10, dx = 1, dyA = 100, dxR = 1000, dyB = 3000;
  const RECT rc = {20, 40, 60, 80};
  // By default top and bottom take dy. Bit 12 moves the left edge by dx. Bit 13 gives top and
  // bottom dyA and the right edge dx. Bit 14 moves the right edge by dxR, and bit 15 moves the
  // bottom by dyB. With 0xA000 the top is 40 + 100 = 140, the right 60 + 1 = 61 and the bottom 80
  // + 3000 = 3080. The lower twelve bits change nothing.
  const struct {
    WORD wStyle;
    RECT expected;
  } cases[] = {
      {0x0000, {20, 50, 60, 90}},
      {0x1000, {21, 50, 60, 90}},
      {0x2000, {20, 140, 61, 180}},
      {0x4000, {20, 50, 1060, 90}},
      {0x8000, {20, 50, 60, 3080}},
      {0x6000, {20, 140, 1060, 180}},
      {0xA000, {20, 140, 61, 3080}},
      {0xF000, {21, 140, 1060, 3080}},
      {0x0FFF, {20, 50, 60, 90}},
  };
  // Kept in the order of the cases, because the checks pair children[i] with cases[i]. They all
  // start on the same rectangle.
  std::vector<HWND> children;
  for (const auto& c : cases) children.push_back(Child(rc.left, rc.top, 40, 40, c.wStyle));
  // Children off the client area, and the dock bars, stay.
  HWND hAboveLeft = Child(-50, -50, 40, 40);
  HWND hBelowRight = Child(700, 500, 40, 40);
  // Wholly left of the client area but level with it. It moves by dy, from 100 to 110, unlike the
  // child that is off both to the left and above.
  HWND hLeftOnly = Child(-50, 100, 40, 40);
  std::vector<std::pair<HWND, RECT>> docks;
  for (HWND h = ::GetWindow(form.hwnd(), GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    WCHAR sz[32] = {};
    ::GetClassNameW(h, sz, 32);
    // Dock bars are known by their window class. Their rectangles are taken before the shift, to
    // be compared after it.
    if (lstrcmpW(sz, L"XTPDockBar") == 0) docks.emplace_back(h, ClientRectOf(h));
  }
  ASSERT_EQ(docks.size(), 4u);

  pSite->ShiftChildren(dy, dx, dyA, dxR, dyB);
  for (size_t i = 0; i < children.size(); ++i) {
    const RECT got = ClientRectOf(children[i]);
    const RECT& want = cases[i].expected;
    EXPECT_TRUE(::EqualRect(&got, &want))
        << std::hex << cases[i].wStyle << std::dec << ": " << got.left << "," << got.top << ","
        << got.right << "," << got.bottom;
  }
  EXPECT_EQ(ClientRectOf(hAboveLeft).top, -50);
  EXPECT_EQ(ClientRectOf(hBelowRight).top, 500);
  EXPECT_EQ(ClientRectOf(hLeftOnly).top, 110) << "left of the client but not above it";
  for (const auto& dock : docks) {
    const RECT got = ClientRectOf(dock.first);
    EXPECT_TRUE(::EqualRect(&got, &dock.second));
  }

  // The opposite deltas bring every child back.
  pSite->ShiftChildren(-dy, -dx, -dyA, -dxR, -dyB);
  for (HWND h : children) {
    const RECT got = ClientRectOf(h);
    EXPECT_TRUE(::EqualRect(&got, &rc));
  }
}

// Needs no form, since the functions are static and work from their arguments and the system
// metrics.
TEST(ParentWndDeltas, TheFrameRestoreAndQuickAccessDeltasFollowTheFlatStyle) {
  const int fx = ::GetSystemMetrics(SM_CXFRAME);
  const int fy = ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION);
  // The first value starts at 2, loses 3 with the flat style and gains 5 with bBelow: 2 - 3 + 5 =
  // 4 for both. The other four are the frame sizes, 6 larger with the flat style, and bBelow does
  // not touch them.
  const struct {
    BOOL bFlat, bBelow;
    CZELParentWnd::ShiftDeltas expected;
  } cases[] = {
      {FALSE, FALSE, {2, fx, fy, fx, fy}},
      {TRUE, FALSE, {-1, fx + 6, fy + 6, fx + 6, fy + 6}},
      {FALSE, TRUE, {7, fx, fy, fx, fy}},
      {TRUE, TRUE, {4, fx + 6, fy + 6, fx + 6, fy + 6}},
  };
  for (const auto& c : cases) {
    const CZELParentWnd::ShiftDeltas d = CZELParentWnd::FrameThemeDeltas(c.bFlat, c.bBelow);
    EXPECT_EQ(d.dy, c.expected.dy) << c.bFlat << c.bBelow;
    EXPECT_EQ(d.dx, c.expected.dx);
    EXPECT_EQ(d.dyAnchored, c.expected.dyAnchored);
    EXPECT_EQ(d.dxRight, c.expected.dxRight);
    EXPECT_EQ(d.dyBottom, c.expected.dyBottom);
  }
  EXPECT_EQ(CZELParentWnd::RestoredDelta(TRUE), 26);
  EXPECT_EQ(CZELParentWnd::RestoredDelta(FALSE), 23);
  // The arguments are the flat style, then the frame theme. The flat style gives 26 either way;
  // without it the frame theme lowers 23 to 21.
  EXPECT_EQ(CZELParentWnd::QuickAccessDelta(TRUE, TRUE), 26);
  EXPECT_EQ(CZELParentWnd::QuickAccessDelta(TRUE, FALSE), 26);
  EXPECT_EQ(CZELParentWnd::QuickAccessDelta(FALSE, TRUE), 21);
  EXPECT_EQ(CZELParentWnd::QuickAccessDelta(FALSE, FALSE), 23);
}

// ---- the driver of the host's loop -------------------------------------------

// Command bars that record what is pre-translated for the site and consume F2.
class CRecordingCommandBars : public CXTPCommandBars {
  // Lets the site create this class from its RUNTIME_CLASS, which is how CreateCommandBars is told
  // what to make.
  DECLARE_DYNCREATE(CRecordingCommandBars)

 public:
  // Records the keyboard range alone, so other messages do not disturb the counts. TRUE means the
  // message is used up. The base is not called, so no accelerator of its own runs here.
  BOOL PreTranslateFrameMessage(MSG* pMsg) override {
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) s_keys.push_back(*pMsg);
    return pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F2;
  }
  // Static because the site creates the object itself. Tests share the list, so each clears it
  // before looking.
  static inline std::vector<MSG> s_keys;
};
IMPLEMENT_DYNCREATE(CRecordingCommandBars, CXTPCommandBars)

TEST_F(ParentWndTest, KeysOfTheFormsWindowsReachTheCommandBarsThroughTheHook) {
  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  ASSERT_TRUE(pSite->CreateCommandBars(RUNTIME_CLASS(CRecordingCommandBars)));
  HWND hChild = Child(10, 10, 50, 20);
  HWND hOther = ::CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
  CRecordingCommandBars::s_keys.clear();
  // bSeen says whether the key is offered to the command bars, bConsumed whether the host gets
  // WM_NULL in its place. F2 is the consumed one, as the recording class returns TRUE for it.
  const struct {
    HWND hWnd;
    UINT message;
    WPARAM key;
    bool bSeen;
    bool bConsumed;
  } cases[] = {
      {hChild, WM_SYSKEYDOWN, VK_MENU, true, false},  // Alt
      {hChild, WM_KEYDOWN, 'S', true, false},         // an accelerator's key
      {form.hwnd(), WM_SYSKEYUP, VK_MENU, true, false},
      {hChild, WM_KEYDOWN, VK_F2, true, true},
      {hOther, WM_KEYDOWN, 'S', false, false},  // not of the form's tree
  };
  for (const auto& c : cases) {
    CRecordingCommandBars::s_keys.clear();
    ::PostMessageW(c.hWnd, c.message, c.key, 0);
    MSG msg = {};
    // The filter takes out just the message posted above, and the hook runs within this call. When
    // it returns, s_keys is filled and msg already shows any replacement; nothing is dispatched.
    ASSERT_TRUE(::PeekMessageW(&msg, c.hWnd, c.message, c.message, PM_REMOVE));
    EXPECT_EQ(CRecordingCommandBars::s_keys.size(), c.bSeen ? 1u : 0u) << c.key;
    EXPECT_EQ(msg.message, c.bConsumed ? static_cast<UINT>(WM_NULL) : c.message) << c.key;
  }
  // While one of the library's loops runs the hook stands aside.
  {
    // Counts as a running library loop until the closing brace. F2 is the telling key: with the
    // hook at work it would come back as WM_NULL, and here it must come back unchanged.
    CXTPLibraryLoopScope loop;
    CRecordingCommandBars::s_keys.clear();
    ::PostMessageW(hChild, WM_KEYDOWN, VK_F2, 0);
    MSG msg = {};
    ASSERT_TRUE(::PeekMessageW(&msg, hChild, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_TRUE(CRecordingCommandBars::s_keys.empty());
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYDOWN));
  }
  Pump();
  ::DestroyWindow(hOther);
}

TEST_F(ParentWndTest, AnAcceleratorOfTheCommandBarsWorksInTheHostsLoop) {
  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  ASSERT_TRUE(pSite->CreateCommandBars());
  // Zeroed first, so the second key of the record stays empty and the shortcut is a single stroke,
  // Ctrl+K.
  XTP_SHORTCUTMANAGER_ACCEL accel = {};
  accel.cmd = 4321;
  accel.key[0].fVirt = FVIRTKEY | FCONTROL;
  accel.key[0].key = 'K';
  pSite->GetCommandBars()->GetShortcutManager()->SetAccelRecords(&accel, 1);
  HWND hChild = Child(10, 10, 50, 20);
  // A posted key-down does not change the keyboard state, so Ctrl has to be set separately. It
  // must be held until Pump has taken the message, and released afterwards so that later tests do
  // not see it.
  zel::testing::SetModifierKeys(false, true);
  g_formMessages.clear();
  ::PostMessageW(hChild, WM_KEYDOWN, 'K', 0);
  Pump();
  zel::testing::SetModifierKeys(false, false);
  int nCommands = 0;
  // Looks at the command id and not just the message, and expects exactly one, so a key translated
  // twice would fail as well.
  for (const MSG& m : g_formMessages) nCommands += m.message == WM_COMMAND && LOWORD(m.wParam) == 4321;
  EXPECT_EQ(nCommands, 1);
}

TEST_F(ParentWndTest, IdleUpdatesRunOncePerBurst) {
  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  ASSERT_TRUE(pSite->CreateCommandBars());
  HWND hChild = Child(10, 10, 50, 20);
  // Uses up the messages of the setup and any idle kick they cause, so the counting starts from a
  // quiet queue.
  Pump();
  g_formMessages.clear();
  for (int i = 0; i < 5; ++i) ::PostMessageW(hChild, WM_USER + 50, i, 0);
  Pump();
  // Five messages are waiting together, and the kick comes once the queue has run empty, not once
  // for each message.
  EXPECT_EQ(FormReceived(WM_KICKIDLE), 1);
  ::PostMessageW(hChild, WM_USER + 50, 0, 0);
  Pump();
  EXPECT_EQ(FormReceived(WM_KICKIDLE), 2);
  // Paint and the idle kick itself are not idle-worthy.
  ::InvalidateRect(hChild, nullptr, TRUE);
  Pump();
  EXPECT_EQ(FormReceived(WM_KICKIDLE), 2);
}

// ---- the site base -----------------------------------------------------------

class CNotCommandBars : public CCmdTarget {
  // Creatable at run time but unrelated to command bars. Creating it succeeds, so the refusal must
  // come from checking the type of the object made.
  DECLARE_DYNCREATE(CNotCommandBars)
};
IMPLEMENT_DYNCREATE(CNotCommandBars, CCmdTarget)

TEST_F(ParentWndTest, CreateCommandBarsNeedsAClassThatMakesCommandBars) {
  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  ASSERT_TRUE(pSite->CreateCommandBars());
  CXTPCommandBars* pFirst = pSite->GetCommandBars();
  ASSERT_NE(pFirst, nullptr);
  EXPECT_EQ(pFirst->GetSite(), pSite);
  for (int i = 0; i < 4; ++i) EXPECT_NE(pFirst->GetDockBar(i), nullptr) << i;
  EXPECT_FALSE(pSite->CreateCommandBars(RUNTIME_CLASS(CNotCommandBars)));
  // A refused class does not leave the earlier command bars in place: the site now has none, and
  // pFirst must not be used any more.
  EXPECT_EQ(pSite->GetCommandBars(), nullptr);
  EXPECT_FALSE(pSite->CreateCommandBars(RUNTIME_CLASS(CZELParentWnd))) << "not creatable";
  EXPECT_FALSE(pSite->CreateCommandBars(nullptr));
  EXPECT_EQ(pSite->GetCommandBars(), nullptr);
  // The site's operations without command bars do nothing.
  pSite->RecalcLayout();
  pSite->SetTheme(1);
  pSite->SaveCommandBarsState(L"None");
}

TEST_F(ParentWndTest, TheCommandBarsStateRoundTripsThroughTheProfile) {
  zel::testing::TempDir dir;
  const std::wstring strIni = dir / L"state.ini";
  // A local application object for the profile calls to work with. It holds only a pointer into
  // strIni, so the old name is put back before the two locals go away.
  CWinApp app(L"ParentWndState");
  LPCTSTR pszOld = app.m_pszProfileName;
  app.m_pszProfileName = strIni.c_str();
  const XTP_SHORTCUTMANAGER_ACCEL accel = {100, {{FVIRTKEY | FCONTROL, 0, 'K'}, {}}};

  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  ASSERT_TRUE(pSite->CreateCommandBars());
  pSite->GetCommandBars()->GetOptions()->bLargeIcons = TRUE;
  CXTPShortcutManager* pShortcuts = pSite->GetCommandBars()->GetShortcutManager();
  // The defaults are recorded before Ctrl+K is added, and again on the new bars before loading, so
  // the shortcut is a difference from them both times.
  pShortcuts->SaveDefaultAccelerators();
  pShortcuts->SetAccelRecords(&accel, 1);
  pSite->SaveCommandBarsState(L"Form");

  // New command bars replace the old ones. The check that bLargeIcons is off again shows that the
  // value read later comes from the file and is not left over.
  ASSERT_TRUE(pSite->CreateCommandBars());
  EXPECT_FALSE(pSite->GetCommandBars()->GetOptions()->bLargeIcons);
  // Fetched again, because the earlier pointer belonged to the command bars just replaced.
  pShortcuts = pSite->GetCommandBars()->GetShortcutManager();
  pShortcuts->SaveDefaultAccelerators();
  pSite->LoadCommandBarsState(L"Form", TRUE);
  EXPECT_TRUE(pSite->GetCommandBars()->GetOptions()->bLargeIcons);
  ASSERT_EQ(pShortcuts->GetAccelerators()->GetCount(), 1);
  EXPECT_EQ(pShortcuts->GetAccelerators()->GetAt(0)->m_accel.cmd, 100);
  app.m_pszProfileName = pszOld;
}

TEST_F(ParentWndTest, SetThemeWithoutIniNamesHandsOnlyTheModuleAndReportsTheNumber) {
  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  ASSERT_TRUE(pSite->CreateCommandBars());
  // Theme 0 comes last, so the paint manager, which is shared by the whole process, is not left on
  // 1.
  for (int nTheme : {1, 0}) {
    pSite->SetTheme(nTheme);
    EXPECT_EQ(XTPPaintManager()->m_nTheme, nTheme);
    HMODULE hExpected = AfxGetInstanceHandle() ? AfxGetInstanceHandle() : ::GetModuleHandleW(nullptr);
    EXPECT_EQ(XTPResourceImages()->GetResourceModule(), hExpected);
  }
}

TEST_F(ParentWndTest, AFocusedCommandBarEditBoxKeepsItsKeysButEnterTabAndEscape) {
  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  ASSERT_TRUE(pSite->CreateCommandBars(RUNTIME_CLASS(CRecordingCommandBars)));
  CXTPCommandBarEditCtrl edit;
  // Attaches the C++ object to a native edit control of the form. Both edits are released at the
  // end of the test, because the objects leave scope before TearDown destroys the windows.
  ASSERT_TRUE(edit.SubclassWindow(form.AddNativeControl(L"Edit", L"", 0, 0, RECT{10, 10, 90, 30})));
  CWnd plain;
  ASSERT_TRUE(plain.SubclassWindow(form.AddNativeControl(L"Edit", L"", 0, 0, RECT{10, 40, 90, 60})));
  // The two controls are both native edits; what differs is the class of the object that has the
  // focus. Letters, characters and arrows stay with the command bar's edit box, while the plain
  // edit's keys go to the bars.
  const struct {
    CWnd* pFocus;
    UINT message;
    WPARAM key;
    bool bToBars;
  } cases[] = {
      {&edit, WM_KEYDOWN, 'A', false},       {&edit, WM_CHAR, 'a', false},
      {&edit, WM_KEYDOWN, VK_LEFT, false},   {&edit, WM_KEYDOWN, VK_RETURN, true},
      {&edit, WM_KEYDOWN, VK_TAB, true},     {&edit, WM_KEYDOWN, VK_ESCAPE, true},
      {&plain, WM_KEYDOWN, 'A', true},       {&plain, WM_SYSKEYDOWN, VK_MENU, true},
  };
  for (const auto& c : cases) {
    ::SetFocus(c.pFocus->GetSafeHwnd());
    // The rule depends on which window has the focus, so a refused SetFocus would make the case
    // meaningless.
    ASSERT_EQ(::GetFocus(), c.pFocus->GetSafeHwnd());
    CRecordingCommandBars::s_keys.clear();
    MSG msg = {c.pFocus->GetSafeHwnd(), c.message, c.key, 0, 0, {}};
    // Called directly instead of posting a key, so the hook takes no part in this test.
    pSite->PreTranslateMessage(&msg);
    EXPECT_EQ(CRecordingCommandBars::s_keys.size(), c.bToBars ? 1u : 0u) << c.key;
  }
  edit.UnsubclassWindow();
  plain.UnsubclassWindow();
}

TEST_F(ParentWndTest, RecalcLayoutRepaintsTheFormsFrameOnlyWithCommandBars) {
  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  g_formMessages.clear();
  pSite->RecalcLayout();
  // There is no Pump in between, so the count shows what is sent during RecalcLayout itself. The
  // form must be visible to be painted, which SetUp took care of.
  EXPECT_EQ(FormReceived(WM_NCPAINT), 0);
  ASSERT_TRUE(pSite->CreateCommandBars());
  g_formMessages.clear();
  pSite->RecalcLayout();
  // At least one and not exactly one, because Windows may send further frame paints.
  EXPECT_GE(FormReceived(WM_NCPAINT), 1);
}

TEST(ParentWndMdi, ClosingTheFrameAsksTheSitesOfItsMdiChildrenButCloses) {
  zel::testing::RegisterClassOnce(L"ZelCloseQuery", &CloseQueryProc);
  zel::host::MdiFrame frame;
  ASSERT_TRUE(frame.Create(::GetModuleHandleW(nullptr)));
  zel::host::HostForm* pForms[2] = {frame.AddForm(), frame.AddForm()};
  ASSERT_NE(pForms[0], nullptr);
  ASSERT_NE(pForms[1], nullptr);
  CZELParentWnd* pFrameSite = CZELParentWnd::Attach(frame.hwnd());
  ASSERT_NE(pFrameSite, nullptr);
  EXPECT_FALSE(pFrameSite->QueryCloseMdiChildren()) << "no child has a site";
  for (zel::host::HostForm* pForm : pForms) {
    CZELParentWnd* pSite = CZELParentWnd::Attach(pForm->hwnd());
    ASSERT_NE(pSite, nullptr);
    HWND hQuery = ::CreateWindowExW(0, L"ZelCloseQuery", L"", WS_CHILD, 0, 0, 10, 10,
                                    pForm->hwnd(), nullptr, nullptr, nullptr);
    ::SetPropW(hQuery, L"answer", reinterpret_cast<HANDLE>(1));
    pSite->AddCloseQueryWindow(hQuery);
  }
  g_nQueries = 0;
  // TRUE reports an objection. Both children object, and the count of 2 shows that the first
  // answer does not end the round.
  EXPECT_TRUE(pFrameSite->QueryCloseMdiChildren());
  EXPECT_EQ(g_nQueries, 2) << "every child is asked";
  g_nQueries = 0;
  const HWND hFrame = frame.hwnd();
  ::SendMessageW(hFrame, WM_CLOSE, 0, 0);
  EXPECT_EQ(g_nQueries, 2);
  // The objections asked for above do not hold the frame back: WM_CLOSE destroys it all the same.
  EXPECT_FALSE(::IsWindow(hFrame));
  // This test does not use the fixture, so it has to clear the static site map itself.
  CZELParentWnd::DeleteAll();
}

// Sets the class that CreateRibbonBar makes for the length of a scope. Such a scope is needed
// because the setting is static and would carry over into other tests.
class RibbonBarClass {
 public:
  // The old class is read in the initialiser list, before the body replaces it.
  explicit RibbonBarClass(CRuntimeClass* pClass) : m_pOld(CZELParentWnd::GetRibbonBarClass()) {
    CZELParentWnd::SetRibbonBarClass(pClass);
  }
  ~RibbonBarClass() {
    CZELParentWnd::SetRibbonBarClass(m_pOld);
    // Making a ribbon bar turns this static flag off, so it is switched on again for the tests
    // that follow.
    CXTPCommandBarsFrameHook::m_bAllowDwm = TRUE;
  }

 private:
  CRuntimeClass* m_pOld;
};

TEST_F(ParentWndTest, TheRibbonBarTakesTheMenusRoomAndSetsTheCommandBarsUp) {
  RibbonBarClass ribbonClass(RUNTIME_CLASS(CZELRibbonSiteBar));
  HMENU hMenu = ::CreateMenu();
  ::AppendMenuW(hMenu, MF_STRING, 1, L"&File");
  ::SetMenu(form.hwnd(), hMenu);
  RECT rcBefore;
  ::GetClientRect(form.hwnd(), &rcBefore);
  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  // Has no window; the site merely has to remember its address.
  CWnd owner;
  EXPECT_EQ(pSite->CreateRibbonBar(&owner, FALSE), nullptr) << "no command bars";
  EXPECT_NE(::GetMenu(form.hwnd()), nullptr);
  ASSERT_TRUE(pSite->CreateCommandBars());

  CZELRibbonSiteBar* pBar = pSite->CreateRibbonBar(&owner, FALSE);
  ASSERT_NE(pBar, nullptr);
  EXPECT_EQ(pSite->m_pRibbonBar, pBar);
  EXPECT_EQ(pSite->m_pOwnerControl, &owner);
  // The menu is detached from the form, which therefore no longer destroys it. The test does that
  // at its end.
  EXPECT_EQ(::GetMenu(form.hwnd()), nullptr);
  RECT rcAfter;
  ::GetClientRect(form.hwnd(), &rcAfter);
  // Without its menu bar the same window would have a taller client area, so the form itself must
  // have shrunk by that height.
  EXPECT_EQ(rcAfter.bottom, rcBefore.bottom) << "the client area keeps its height";
  CXTPCommandBars* pCommandBars = pSite->GetCommandBars();
  ASSERT_EQ(pCommandBars->GetCount(), 1);
  EXPECT_EQ(pCommandBars->GetAt(0), pBar);
  EXPECT_EQ(pBar->GetTitle(), CString(L"The Ribbon"));
  EXPECT_EQ(pBar->GetPosition(), xtpBarTop);
  EXPECT_EQ(pBar->m_dwFlags, 0u) << "no frame theme: no bar flags";
  EXPECT_FALSE(pBar->IsFrameThemeEnabled());
  EXPECT_TRUE(pCommandBars->IsActionsEnabled());
  EXPECT_TRUE(pCommandBars->GetOptions()->bShowKeyboardTips);
  EXPECT_FALSE(CXTPCommandBarsFrameHook::m_bAllowDwm);
  EXPECT_EQ(pBar->GetControls()->FindControl(9603)->GetHideFlags() & xtpHideGeneric,
            static_cast<DWORD>(xtpHideGeneric));
  ::DestroyMenu(hMenu);
}

TEST_F(ParentWndTest, NoRibbonBarWithoutAToolBarClass) {
  CZELParentWnd* pSite = CZELParentWnd::Attach(form.hwnd());
  ASSERT_NE(pSite, nullptr);
  ASSERT_TRUE(pSite->CreateCommandBars());
  CWnd owner;
  // Four ways to be refused: no class, a creatable class that is no tool bar, a class that cannot
  // be created, and a plain tool bar that is not the ribbon site bar. None may leave a bar, an
  // owner or an entry in the command bars behind.
  for (CRuntimeClass* pClass : {static_cast<CRuntimeClass*>(nullptr), RUNTIME_CLASS(CNotCommandBars),
                                RUNTIME_CLASS(CZELParentWnd), RUNTIME_CLASS(CXTPToolBar)}) {
    // Lives for one pass of the loop, so the original class is back before the next one is set.
    RibbonBarClass ribbonClass(pClass);
    EXPECT_EQ(pSite->CreateRibbonBar(&owner, TRUE), nullptr);
    EXPECT_EQ(pSite->m_pRibbonBar, nullptr);
    EXPECT_EQ(pSite->m_pOwnerControl, nullptr);
    EXPECT_EQ(pSite->GetCommandBars()->GetCount(), 0);
  }
  // With the frame theme the bar keeps its flags.
  RibbonBarClass ribbonClass(RUNTIME_CLASS(CZELRibbonSiteBar));
  CXTPToolBar* pBar = pSite->CreateRibbonBar(&owner, TRUE);
  ASSERT_NE(pBar, nullptr);
  EXPECT_EQ(pBar->m_dwFlags, 0x440u);
}

// The Ribbon control's stand-in: counts the forwarded minimise notices.
int g_nOwnerNotices = 0;
LRESULT CALLBACK OwnerProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == XTPWM_RIBBONMINIMIZECHANGED) ++g_nOwnerNotices;
  return ::DefWindowProcW(h, m, w, l);
}

class ParentWndRibbonTest : public ParentWndTest {
 protected:
  void SetUp() override {
    ParentWndTest::SetUp();
    pSite = CZELParentWnd::Attach(form.hwnd());
    ASSERT_NE(pSite, nullptr);
    ASSERT_TRUE(pSite->CreateCommandBars());
    zel::testing::RegisterClassOnce(L"ZelRibbonOwner", &OwnerProc);
    // Attach wraps the window without subclassing it, so OwnerProc keeps receiving the forwarded
    // notices.
    ASSERT_TRUE(owner.Attach(::CreateWindowExW(0, L"ZelRibbonOwner", L"", WS_CHILD, 0, 0, 0, 0,
                                               form.hwnd(), nullptr, nullptr, nullptr)));
    form.SetPresentationStyle(owner.GetSafeHwnd(), 0x2000);  // stays put
  }
  void TearDown() override {
    // The form destroys the owner's window as its child. Detaching first keeps the CWnd member
    // from still holding that handle when the fixture is destroyed.
    owner.Detach();
    ParentWndTest::TearDown();
  }
  // The flat style is set after the bar has been created, so it affects the moves a test makes
  // later and not the creation. Gives null if no bar could be made.
  CZELRibbonSiteBar* MakeRibbon(BOOL bFrameTheme = FALSE, BOOL bFlat = FALSE) {
    CZELRibbonSiteBar* pBar = pSite->CreateRibbonBar(&owner, bFrameTheme);
    if (pBar) pBar->m_bFlatStyle = bFlat;
    return pBar;
  }
  // Children of the three kinds at (20, 150, 120, 200).
  std::vector<HWND> Children() {
    // The order matters, as tests go by index: 0 moves with the top, 1 keeps its bottom edge, 2
    // has bit 13 set.
    return {Child(20, 150, 100, 50, 0x0000), Child(140, 150, 100, 50, 0x8000),
            Child(260, 150, 100, 50, 0x2000)};
  }
  std::vector<RECT> Rects(const std::vector<HWND>& children) const {
    std::vector<RECT> rects;
    for (HWND h : children) rects.push_back(ClientRectOf(h));
    return rects;
  }

  // As a member it is set before SetUp runs and restored after TearDown, so the class holds for
  // the whole life of the sites.
  RibbonBarClass ribbonClass{RUNTIME_CLASS(CZELRibbonSiteBar)};
  CZELParentWnd* pSite = nullptr;
  CWnd owner;
};

TEST_F(ParentWndRibbonTest, MinimisingTheRibbonMovesTheTopAnchoredChildrenUpBy91AndBack) {
  CZELRibbonSiteBar* pBar = MakeRibbon();
  ASSERT_NE(pBar, nullptr);
  const std::vector<HWND> children = Children();
  const std::vector<RECT> before = Rects(children);
  g_nOwnerNotices = 0;
  pBar->SetRibbonMinimized(TRUE);
  std::vector<RECT> now = Rects(children);
  // From 150 to 59 at the top. Child 1 then covers 59 to 200, which makes it 141 high instead of
  // 50.
  EXPECT_EQ(now[0].top, before[0].top - 91);
  EXPECT_EQ(now[0].bottom, before[0].bottom - 91);
  EXPECT_EQ(now[1].top, before[1].top - 91) << "bit 15: the bottom stays, the child grows";
  EXPECT_EQ(now[1].bottom, before[1].bottom);
  EXPECT_TRUE(::EqualRect(&now[2], &before[2])) << "bit 13: no vertical move";
  EXPECT_EQ(g_nOwnerNotices, 1);
  pBar->SetRibbonMinimized(FALSE);
  now = Rects(children);
  for (size_t i = 0; i < children.size(); ++i) EXPECT_TRUE(::EqualRect(&now[i], &before[i])) << i;
  EXPECT_EQ(g_nOwnerNotices, 2);

  // Another bar's notice, or a made-up pointer, moves nothing.
  CZELRibbonSiteBar other;
  ::SendMessageW(form.hwnd(), XTPWM_RIBBONMINIMIZECHANGED, reinterpret_cast<WPARAM>(&other), 0);
  ::SendMessageW(form.hwnd(), XTPWM_RIBBONMINIMIZECHANGED, 0x1234, 0);
  // The second notice carried 0x1234 as its bar. The site has to compare that value with its own
  // bar and not read through it, or the test would crash.
  now = Rects(children);
  EXPECT_TRUE(::EqualRect(&now[0], &before[0]));
  EXPECT_EQ(g_nOwnerNotices, 2);
}

TEST_F(ParentWndRibbonTest, TheFrameThemeOnAndOffAgainRestoresEveryRectangle) {
  for (BOOL bFlat : {FALSE, TRUE}) {
    SCOPED_TRACE(bFlat ? "flat" : "not flat");
    CZELRibbonSiteBar* pBar = MakeRibbon(FALSE, bFlat);
    ASSERT_NE(pBar, nullptr);
    const std::vector<HWND> children = Children();
    const std::vector<RECT> before = Rects(children);
    pSite->EnableFrameTheme(TRUE);
    EXPECT_TRUE(pBar->IsFrameThemeEnabled());
    std::vector<RECT> now = Rects(children);
    // The top-anchored child moves by t: 2 down, or 1 up with the flat style.
    EXPECT_EQ(now[0].top - before[0].top, bFlat ? -1 : 2);
    EXPECT_EQ(now[0].left, before[0].left);
    EXPECT_EQ(now[0].right, before[0].right);
    // Child 2 has bit 13 set, so it takes dyAnchored, the frame and caption height, and not the 2
    // or -1 of child 0.
    const CZELParentWnd::ShiftDeltas d = CZELParentWnd::FrameThemeDeltas(bFlat, FALSE);
    EXPECT_EQ(now[2].top - before[2].top, d.dyAnchored);
    pSite->EnableFrameTheme(TRUE);  // no change: nothing moves
    EXPECT_EQ(ClientRectOf(children[0]).top, now[0].top);
    pSite->EnableFrameTheme(FALSE);
    EXPECT_FALSE(pBar->IsFrameThemeEnabled());
    now = Rects(children);
    for (size_t i = 0; i < children.size(); ++i)
      EXPECT_TRUE(::EqualRect(&now[i], &before[i])) << i;
    // The next pass makes its own three at the same places, so these are removed first.
    for (HWND h : children) ::DestroyWindow(h);
  }
}

TEST_F(ParentWndRibbonTest, TheQuickAccessRowMovesTheChildrenByItsHeight) {
  HWND hChild = Child(20, 150, 100, 50);
  // Without a ribbon bar the commands move nothing.
  ::SendMessageW(form.hwnd(), WM_COMMAND, 9608, 0);
  EXPECT_EQ(ClientRectOf(hChild).top, 150);
  CZELRibbonSiteBar* pBar = MakeRibbon();
  ASSERT_NE(pBar, nullptr);
  const struct {
    BOOL bFlat, bFrame;
    int q;
  } cases[] = {{FALSE, FALSE, 23}, {FALSE, TRUE, 21}, {TRUE, FALSE, 26}, {TRUE, TRUE, 26}};
  for (const auto& c : cases) {
    pBar->m_bFlatStyle = c.bFlat;
    pSite->EnableFrameTheme(c.bFrame);
    // Read after EnableFrameTheme, because switching the theme moves the child too.
    const int nTop = ClientRectOf(hChild).top;
    // Either command moves the child down by q, and 9610 brings it back, so each round ends where
    // it began and the next can start from the same place.
    for (UINT nId : {9608u, 9609u}) {
      ::SendMessageW(form.hwnd(), WM_COMMAND, nId, 0);
      EXPECT_EQ(ClientRectOf(hChild).top, nTop + c.q) << nId << " flat " << c.bFlat;
      ::SendMessageW(form.hwnd(), WM_COMMAND, 9610, 0);
      EXPECT_EQ(ClientRectOf(hChild).top, nTop) << "flat " << c.bFlat;
    }
  }
}

TEST_F(ParentWndRibbonTest, TheFirstSizeAfterMinimisingMovesTheChildrenWithTheFrameTheme) {
  CZELRibbonSiteBar* pBar = MakeRibbon(TRUE);
  ASSERT_NE(pBar, nullptr);
  // Done before the children are made, so that their starting rectangles do not include the move
  // of the theme itself.
  pSite->EnableFrameTheme(TRUE);
  ASSERT_TRUE(pBar->IsFrameThemeEnabled());
  const std::vector<HWND> children = Children();
  const std::vector<RECT> before = Rects(children);
  ::ShowWindow(form.hwnd(), SW_MINIMIZE);
  // Some desktops do not let a window be minimised. Without that there is no restoring to measure,
  // so the test is skipped and not failed.
  if (!::IsIconic(form.hwnd())) GTEST_SKIP() << "the window could not be minimised";
  ::ShowWindow(form.hwnd(), SW_RESTORE);
  std::vector<RECT> now = Rects(children);
  EXPECT_EQ(now[0].top, before[0].top) << "style 0 takes dy 0";
  // 23 is RestoredDelta without the flat style. Bit 15 applies it to the bottom edge of child 1,
  // and bit 13 to both edges of child 2.
  EXPECT_EQ(now[1].bottom - before[1].bottom, 23);
  EXPECT_EQ(now[2].top - before[2].top, 23);
  EXPECT_EQ(now[2].bottom - before[2].bottom, 23);
  // Only the first size after the minimising.
  ::SendMessageW(form.hwnd(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 480));
  EXPECT_EQ(ClientRectOf(children[2]).top, now[2].top);
}

TEST_F(ParentWndRibbonTest, SizingTheFormLaysTheBarsOutAndGivesThePaneTheRest) {
  HWND hPane = form.AddNativeControl(L"Static", L"", 0, 0, RECT{0, 0, 10, 10}, 0xE900);
  ASSERT_NE(hPane, nullptr);
  // Without a ribbon bar the form's own sizing only.
  ::SendMessageW(form.hwnd(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 480));
  // The pane keeps its width of 10: without a ribbon bar the site does not fit it to the form.
  EXPECT_EQ(ClientRectOf(hPane).right, 10);
  ASSERT_NE(MakeRibbon(), nullptr);
  ::SetWindowPos(form.hwnd(), nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT rcClient;
  ::GetClientRect(form.hwnd(), &rcClient);
  const RECT rcPane = ClientRectOf(hPane);
  EXPECT_EQ(rcPane.left, 0);
  EXPECT_EQ(rcPane.right, rcClient.right);
  EXPECT_EQ(rcPane.bottom, rcClient.bottom);
  // The top dock bar holds the ribbon and takes its room above the pane.
  HWND hTop = pSite->GetCommandBars()->GetDockBar(0)->GetSafeHwnd();
  const RECT rcTop = ClientRectOf(hTop);
  EXPECT_EQ(rcTop.right, rcClient.right);
  // The pane starts exactly where the dock bar ends, with neither a gap nor an overlap.
  EXPECT_EQ(rcPane.top, rcTop.bottom);
}

// The demonstration picture: the form with its site, its ribbon bar and
// three controls, the ribbon expanded (left) and minimised (right): the
// top-anchored control up 91 pixels, the bottom-anchored one grown by 91,
// the anchored one still.
TEST_F(ParentWndRibbonTest, WritesTheSitePicture) {
  CZELRibbonSiteBar* pBar = MakeRibbon();
  ASSERT_NE(pBar, nullptr);
  CXTPRibbonTab* pHome = pBar->AddTab(L"Home");
  ASSERT_NE(pHome, nullptr);
  CXTPRibbonGroup* pClipboard = pHome->GetGroups()->Add(L"Clipboard");
  ASSERT_NE(pClipboard, nullptr);
  pClipboard->Add(xtpControlButton, 100)->SetCaption(L"Paste");
  pClipboard->Add(xtpControlButton, 101)->SetCaption(L"Copy");
  pBar->AddTab(L"View");
  form.AddNativeControl(L"Button", L"Top-anchored (0x0000)", BS_PUSHBUTTON, 0,
                        RECT{16, 150, 216, 190});
  HWND hGrow = form.AddNativeControl(L"Edit", L"Bottom kept (0x8000)", ES_MULTILINE,
                                     WS_EX_CLIENTEDGE, RECT{232, 150, 432, 330});
  HWND hStill = form.AddNativeControl(L"Button", L"Anchored (0x2000)", BS_GROUPBOX, 0,
                                      RECT{448, 150, 624, 330});
  form.SetPresentationStyle(hGrow, 0x8000);
  form.SetPresentationStyle(hStill, 0x2000);
  RECT rc;
  ::GetClientRect(form.hwnd(), &rc);
  // Room for two client areas side by side with 8 pixels between them, which stay white from the
  // fill below.
  zel::testing::DibTarget strip(rc.right * 2 + 8, rc.bottom);
  ::PatBlt(strip.dc(), 0, 0, rc.right * 2 + 8, rc.bottom, WHITENESS);
  // Lets the waiting paint messages run before the capture; the same is done again after
  // minimising.
  Pump();
  auto before = form.Capture();
  ASSERT_NE(before, nullptr);
  pBar->SetRibbonMinimized(TRUE);
  Pump();
  auto after = form.Capture();
  ASSERT_NE(after, nullptr);
  ::BitBlt(strip.dc(), 0, 0, rc.right, rc.bottom, before->dc(), 0, 0, SRCCOPY);
  ::BitBlt(strip.dc(), rc.right + 8, 0, rc.right, rc.bottom, after->dc(), 0, 0, SRCCOPY);
  const std::wstring path = zel::testing::ScreenshotPath(L"hostform-site");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(strip.bitmap(), path.c_str()));
  // 150 - 91 = 59: the edit box has grown upwards, while the group box with bit 13 stays at 150.
  EXPECT_EQ(ClientRectOf(hGrow).top, 59);
  EXPECT_EQ(ClientRectOf(hStill).top, 150);
}

}  // namespace
