// The hook manager: the order clients see messages in, their three
// answers, removal during dispatch, window destruction, a second module's
// manager on the same window, and the previous procedure called from a client.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "xtp/common/XTPHookManager.h"

namespace {

constexpr UINT kProbe = WM_USER + 7;
std::vector<std::string> g_log;

// The window's own procedure: answers 40 to the probe message.
LRESULT CALLBACK BaseProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == kProbe) {
    std::string entry = "window " + std::to_string(wParam);
    if (lParam != 0) entry += " " + std::to_string(lParam);
    g_log.push_back(entry);
    return 40;
  }
  if (nMsg == WM_DESTROY) g_log.push_back("window destroy");
  if (nMsg == WM_NCDESTROY) g_log.push_back("window ncdestroy");
  return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
}

class Client : public CXTPHookManagerHookAble {
 public:
  explicit Client(std::string name, int nAnswer = 0, bool bAutoDelete = false)
      : m_name(std::move(name)), m_nAnswer(nAnswer) {
    m_bAutoDestroy = bAutoDelete;
  }
  ~Client() override { g_log.push_back(m_name + " deleted"); }
  int OnHookMessage(HWND hWnd, UINT nMsg, WPARAM& wParam, LPARAM&, LRESULT& lResult) override {
    if (nMsg != kProbe && nMsg != WM_DESTROY && nMsg != WM_NCDESTROY) return 0;
    g_log.push_back(m_name + " " + std::to_string(nMsg == kProbe ? wParam : nMsg));
    if (m_action) m_action(hWnd, nMsg, wParam, lResult);
    if (nMsg != kProbe) return 0;
    lResult = 100 + m_nAnswer;
    return m_nAnswer;
  }
  std::string m_name;
  int m_nAnswer;
  std::function<void(HWND, UINT, WPARAM&, LRESULT&)> m_action;
};

class HookManager : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    WNDCLASSW wc{};
    wc.lpfnWndProc = BaseProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"XTPHookManagerTestWindow";
    ::RegisterClassW(&wc);
    m_hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               wc.hInstance, nullptr);
    ASSERT_TRUE(m_hWnd);
  }
  void TearDown() override {
    if (::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
  }
  LRESULT Probe(WPARAM wParam = 1) { return ::SendMessageW(m_hWnd, kProbe, wParam, 0); }
  WNDPROC CurrentProc() const {
    return reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC));
  }
  HWND m_hWnd = nullptr;
};

TEST_F(HookManager, LastAddedFirstAndTheThreeAnswers) {
  struct Case {
    int nLast;
    std::vector<std::string> log;
    LRESULT lResult;
  } cases[] = {
      {0, {"last 1", "first 1", "window 1"}, 40},
      {1, {"last 1"}, 101},
      {2, {"last 1", "window 1"}, 40},
      {7, {"last 1", "first 1", "window 1"}, 40},  // any other answer counts as 0
  };
  for (const Case& c : cases) {
    g_log.clear();
    Client first("first"), last("last", c.nLast);
    XTPHookManager()->SetHook(m_hWnd, &first);
    XTPHookManager()->SetHook(m_hWnd, &last);
    XTPHookManager()->SetHook(m_hWnd, &last);  // listed once
    EXPECT_EQ(XTPHookManager()->Lookup(m_hWnd)->m_arrHooks.GetSize(), 2);
    EXPECT_EQ(Probe(), c.lResult) << c.nLast;
    EXPECT_EQ(g_log, c.log) << c.nLast;
    XTPHookManager()->RemoveAll(&first);
    XTPHookManager()->RemoveHook(m_hWnd, &last);
  }
}

TEST_F(HookManager, ClientsMayChangeTheParameters) {
  Client first("first"), last("last");
  last.m_action = [](HWND, UINT nMsg, WPARAM& wParam, LRESULT&) {
    if (nMsg == kProbe) wParam = 5;
  };
  XTPHookManager()->SetHook(m_hWnd, &first);
  XTPHookManager()->SetHook(m_hWnd, &last);
  EXPECT_EQ(Probe(1), 40);
  EXPECT_EQ(g_log, (std::vector<std::string>{"last 1", "first 5", "window 5"}));
  XTPHookManager()->RemoveAll(&first);
  XTPHookManager()->RemoveAll(&last);
}

TEST_F(HookManager, LastRemovalRestoresTheProcedureAndAddingHooksAgain) {
  const WNDPROC pBase = CurrentProc();
  Client a("a");
  XTPHookManager()->SetHook(m_hWnd, &a);
  EXPECT_EQ(CurrentProc(), &CXTPHookManager::HookWndProc);
  XTPHookManager()->RemoveHook(m_hWnd, &a);
  EXPECT_EQ(CurrentProc(), pBase);
  EXPECT_EQ(XTPHookManager()->Lookup(m_hWnd), nullptr);
  XTPHookManager()->RemoveHook(m_hWnd, &a);  // not hooked: nothing
  XTPHookManager()->SetHook(m_hWnd, &a);
  EXPECT_EQ(CurrentProc(), &CXTPHookManager::HookWndProc);
  Probe();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a 1", "window 1"}));
  XTPHookManager()->RemoveAll(&a);
  EXPECT_EQ(CurrentProc(), pBase);
}

TEST_F(HookManager, LastClientRemovingItselfInWmDestroy) {
  Client a("a"), b("b");
  auto removeSelf = [](Client* p) {
    return [p](HWND hWnd, UINT nMsg, WPARAM&, LRESULT&) {
      if (nMsg == WM_DESTROY) XTPHookManager()->RemoveHook(hWnd, p);
    };
  };
  a.m_action = removeSelf(&a);
  b.m_action = removeSelf(&b);
  XTPHookManager()->SetHook(m_hWnd, &a);
  XTPHookManager()->SetHook(m_hWnd, &b);
  ::DestroyWindow(m_hWnd);
  // b goes first, then a as the last client: the sink is gone during the
  // dispatch, and the window still gets WM_DESTROY.
  EXPECT_EQ(g_log, (std::vector<std::string>{"b 2", "a 2", "window destroy", "window ncdestroy"}));
  EXPECT_EQ(XTPHookManager()->Lookup(m_hWnd), nullptr);
}

TEST_F(HookManager, NcDestroyBypassesTheClientsAndDeletesTheAutoDeleteOnes) {
  Client kept("kept");
  auto* pOwned = new Client("owned", 0, true);
  XTPHookManager()->SetHook(m_hWnd, &kept);
  XTPHookManager()->SetHook(m_hWnd, pOwned);
  ::DestroyWindow(m_hWnd);
  EXPECT_EQ(g_log, (std::vector<std::string>{"owned 2", "kept 2", "window destroy",
                                             "owned deleted", "window ncdestroy"}));
  EXPECT_EQ(XTPHookManager()->Lookup(m_hWnd), nullptr);
  g_log.clear();
}

TEST_F(HookManager, CallPreviousWndProcInsideAClient) {
  Client a("a", 1);
  a.m_action = [](HWND, UINT nMsg, WPARAM&, LRESULT& lResult) {
    if (nMsg != kProbe) return;
    lResult = 0;
    g_log.push_back("previous " + std::to_string(XTPHookManager()->CallPreviousWndProc()));
    g_log.push_back("given " + std::to_string(XTPHookManager()->Default(9, 0)));
  };
  XTPHookManager()->SetHook(m_hWnd, &a);
  const MSG before = *AfxGetCurrentMessage();
  EXPECT_EQ(Probe(3), 101);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a 3", "window 3", "previous 40", "window 9",
                                             "given 40"}));
  EXPECT_EQ(AfxGetCurrentMessage()->hwnd, before.hwnd) << "the record is restored";
  EXPECT_EQ(AfxGetCurrentMessage()->message, before.message);
  XTPHookManager()->RemoveAll(&a);
  EXPECT_EQ(XTPHookManager()->CallPreviousWndProc(), 0) << "no sink for the current message";
}

TEST_F(HookManager, DefaultFollowsTheMessageBeingDispatchedNow) {
  // A nested dispatch to a second hooked window does not change the
  // message Default works on once it has returned.
  HWND hOther = ::CreateWindowExW(0, L"XTPHookManagerTestWindow", L"", WS_POPUP, 0, 0, 10, 10,
                                  nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(hOther);
  Client other("other", 1), outer("outer", 1);
  other.m_action = [](HWND, UINT nMsg, WPARAM&, LRESULT&) {
    if (nMsg == kProbe) g_log.push_back("inner " + std::to_string(XTPHookManager()->Default()));
  };
  outer.m_action = [hOther](HWND, UINT nMsg, WPARAM&, LRESULT&) {
    if (nMsg != kProbe) return;
    ::SendMessageW(hOther, kProbe, 7, 0);
    g_log.push_back("own " + std::to_string(XTPHookManager()->Default()));
    g_log.push_back("given " + std::to_string(XTPHookManager()->Default(9, 5)));
  };
  XTPHookManager()->SetHook(hOther, &other);
  XTPHookManager()->SetHook(m_hWnd, &outer);
  EXPECT_EQ(Probe(3), 101);
  EXPECT_EQ(g_log, (std::vector<std::string>{"outer 3", "other 7", "window 7", "inner 40",
                                             "window 3", "own 40", "window 9 5", "given 40"}));
  XTPHookManager()->RemoveAll(&outer);
  XTPHookManager()->RemoveAll(&other);
  ::DestroyWindow(hOther);
}

TEST_F(HookManager, DefaultAnswersZeroOnceTheWindowIsNoLongerHooked) {
  // The only client leaves during the dispatch: Default calls nothing, and
  // the window still gets the message once from the dispatch itself.
  Client a("a");
  a.m_action = [&a](HWND hWnd, UINT nMsg, WPARAM&, LRESULT&) {
    if (nMsg != kProbe) return;
    XTPHookManager()->RemoveHook(hWnd, &a);
    g_log.push_back("default " + std::to_string(XTPHookManager()->Default()));
    g_log.push_back("given " + std::to_string(XTPHookManager()->Default(9, 5)));
  };
  XTPHookManager()->SetHook(m_hWnd, &a);
  EXPECT_EQ(Probe(3), 40);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a 3", "default 0", "given 0", "window 3"}));
  EXPECT_EQ(XTPHookManager()->Lookup(m_hWnd), nullptr);
}

TEST_F(HookManager, AMessageForAWindowWithoutSinkAnswersZero) {
  EXPECT_EQ(CXTPHookManager::HookWndProc(m_hWnd, kProbe, 1, 0), 0);
  EXPECT_TRUE(g_log.empty());
}

// ---- a second module's manager ----

struct HookProbe {
  HookProbe() {
    wchar_t path[MAX_PATH];
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring dir(path);
    dir.resize(dir.find_last_of(L'\\') + 1);
    hModule = ::LoadLibraryW((dir + L"xtp_hook_probe.dll").c_str());
    if (!hModule) return;
    setHook = reinterpret_cast<void (*)(HWND)>(::GetProcAddress(hModule, "ProbeSetHook"));
    removeHook = reinterpret_cast<void (*)(HWND)>(::GetProcAddress(hModule, "ProbeRemoveHook"));
    seen = reinterpret_cast<int (*)()>(::GetProcAddress(hModule, "ProbeSeen"));
    wndProc = reinterpret_cast<WNDPROC (*)()>(::GetProcAddress(hModule, "ProbeHookWndProc"));
  }
  HMODULE hModule = nullptr;
  void (*setHook)(HWND) = nullptr;
  void (*removeHook)(HWND) = nullptr;
  int (*seen)() = nullptr;
  WNDPROC (*wndProc)() = nullptr;
};

TEST_F(HookManager, TwoModulesRelinkWhenTheLowerOneLeaves) {
  static HookProbe probe;  // the module stays loaded: its manager may hold windows
  ASSERT_NE(probe.hModule, nullptr);
  ASSERT_NE(probe.wndProc(), &CXTPHookManager::HookWndProc);
  const WNDPROC pBase = CurrentProc();

  // Ours hooks first, the probe's above it; ours leaves first.
  Client ours("ours");
  XTPHookManager()->SetHook(m_hWnd, &ours);
  probe.setHook(m_hWnd);
  EXPECT_EQ(CurrentProc(), probe.wndProc());
  const int nSeen = probe.seen();
  XTPHookManager()->RemoveHook(m_hWnd, &ours);
  EXPECT_EQ(CurrentProc(), probe.wndProc()) << "the upper sink stays installed";
  g_log.clear();
  EXPECT_EQ(Probe(), 40);
  EXPECT_EQ(probe.seen(), nSeen + 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"window 1"})) << "ours is out of the chain";
  probe.removeHook(m_hWnd);
  EXPECT_EQ(CurrentProc(), pBase);

  // The other way round: the upper one leaves and ours is current again.
  probe.setHook(m_hWnd);
  XTPHookManager()->SetHook(m_hWnd, &ours);
  probe.removeHook(m_hWnd);
  EXPECT_EQ(CurrentProc(), &CXTPHookManager::HookWndProc);
  g_log.clear();
  Probe();
  EXPECT_EQ(g_log, (std::vector<std::string>{"ours 1", "window 1"}));
  XTPHookManager()->RemoveHook(m_hWnd, &ours);
  // ours was above the probe's place, which is now the base procedure.
  EXPECT_EQ(CurrentProc(), pBase);
  EXPECT_NE(XTPHookManagerSinkRemovedMessage(), 0u);
  EXPECT_EQ(XTPHookManagerSinkRemovedMessage(),
            ::RegisterWindowMessageW(L"WM_HOOKMANAGER_SINKREMOVED"));
}

}  // namespace
