// The CWnd engine: creation through the hook, subclassing, attach/detach,
// the end of a window's life, Default(), handle maps, the exception barrier
// and the framework's window classes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "WndTesting.h"

using zel::testing::Log;

namespace {

// --- Creation ---

class CCreateWnd : public CWnd {
 public:
  // The virtual overrides and the message handlers write to this one list, so a test can compare
  // their order across both kinds. For a normal creation index 0 is precreate, 1 is presubclass
  // and 2 is nccreate, which is why several tests look at events[2].
  Log log;
  // What OnCreate answers to WM_CREATE: 0 lets the creation go on, -1 makes the system destroy the
  // half-made window and the creation call fail.
  int m_nCreateResult = 0;
  BOOL m_bPreCreate = TRUE;
  int m_nPostNcDestroy = 0;
  // Taken inside the first handler to run, because a look at the map after creation could not tell
  // whether the object was entered early or late.
  bool m_bPermanentAtNcCreate = false;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    log.Add("precreate");
    // With m_bPreCreate FALSE the && stops here, the base is not called, and the creation is
    // refused before any window exists.
    return m_bPreCreate && CWnd::PreCreateWindow(cs);
  }
  void PreSubclassWindow() override {
    log.Add(std::string("presubclass ") + (m_hWnd ? "attached" : "unattached"));
  }
  void PostNcDestroy() override {
    ++m_nPostNcDestroy;
    // m_hWnd is read at the moment of the call, so the text records whether the handle had already
    // been cleared when this last notification ran.
    log.Add(std::string("postncdestroy ") + (m_hWnd ? "attached" : "detached"));
  }

 protected:
  afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpcs) {
    m_bPermanentAtNcCreate = CWnd::FromHandlePermanent(m_hWnd) == this;
    log.Add("nccreate");
    return CWnd::OnNcCreate(lpcs);
  }
  afx_msg int OnCreate(LPCREATESTRUCT) {
    log.Add("create");
    return m_nCreateResult;
  }
  afx_msg void OnDestroy() {
    log.Add("destroy");
    CWnd::OnDestroy();
  }
  afx_msg void OnNcDestroy() {
    log.Add("ncdestroy");
    CWnd::OnNcDestroy();
  }
  DECLARE_MESSAGE_MAP()
};

// Only the four window messages need entries here. PreCreateWindow, PreSubclassWindow and
// PostNcDestroy are plain virtuals and reach the class without the map.
BEGIN_MESSAGE_MAP(CCreateWnd, CWnd)
  ON_WM_NCCREATE()
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_NCDESTROY()
END_MESSAGE_MAP()

TEST(WndCreate, ObjectIsAttachedBeforeNcCreateAndSeesTheWholeLife) {
  // The count is a baseline, not an expected zero: other live objects may have entries, so the
  // tests compare against it.
  const size_t nPermanent = zel::mfc::GetWndHandleMapCounts().nPermanent;
  CCreateWnd wnd;
  HWND hWnd = zel::testing::MakeTopLevel(wnd);
  ASSERT_NE(hWnd, nullptr);
  EXPECT_TRUE(wnd.m_bPermanentAtNcCreate);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC)), AfxGetAfxWndProc());
  EXPECT_EQ(zel::mfc::GetWndHandleMapCounts().nPermanent, nPermanent + 1);
  EXPECT_TRUE(wnd.DestroyWindow());
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_FALSE(::IsWindow(hWnd));
  // The whole vector is compared, so an extra, missing or repeated step fails as well as a wrong
  // order. The object must be attached before WM_NCCREATE arrives and must have lost its handle
  // before PostNcDestroy runs.
  EXPECT_EQ(wnd.log.events,
            (std::vector<std::string>{"precreate", "presubclass attached", "nccreate", "create",
                                      "destroy", "ncdestroy", "postncdestroy detached"}));
  EXPECT_EQ(zel::mfc::GetWndHandleMapCounts().nPermanent, nPermanent);
}

TEST(WndCreate, DefaultClassAndControlClassNames) {
  CCreateWnd wnd;
  HWND hWnd = zel::testing::MakeTopLevel(wnd);
  wchar_t szClass[64];
  ::GetClassNameW(hWnd, szClass, 64);
  // rfind with position 0 can match only at the start, so a result of 0 means "begins with" and
  // leaves the rest of the class name free.
  EXPECT_EQ(std::wstring(szClass).rfind(L"AfxWnd", 0), 0u) << szClass;

  // The control windows' class runs the framework's procedure itself.
  LPCTSTR lpszControl = zel::mfc::RegisterOleControlClass();
  EXPECT_EQ(std::wstring(lpszControl).rfind(L"AfxOleControl", 0), 0u);
  // This compares addresses, not text: a second registration must hand back the very same string.
  EXPECT_EQ(zel::mfc::RegisterOleControlClass(), lpszControl);
  CCreateWnd control;
  ASSERT_TRUE(control.CreateEx(0, lpszControl, L"", WS_CHILD, 0, 0, 10, 10, hWnd, nullptr));
  EXPECT_EQ(control.log.events[2], "nccreate");
  EXPECT_EQ(control.SendMessage(WM_QUERYAFXWNDPROC), 1);
  // CCreateWnd has no handler for the text messages, so the text can be stored and read back only
  // if unhandled messages go on to default processing.
  control.SetWindowText(L"through the default");
  CString text;
  control.GetWindowText(text);
  EXPECT_EQ(text, L"through the default");
}

TEST(WndCreate, SystemClassChildIsSubclassedAndKeepsItsBehaviour) {
  CWnd parent;
  zel::testing::MakeTopLevel(parent);
  CCreateWnd button;
  ASSERT_TRUE(button.Create(L"BUTTON", L"b", BS_AUTOCHECKBOX, CRect(0, 0, 50, 20), &parent, 17));
  EXPECT_EQ(button.log.events[1], "presubclass attached");
  EXPECT_EQ(button.GetDlgCtrlID(), 17);
  EXPECT_TRUE(button.GetStyle() & WS_CHILD);
  button.SendMessage(BM_SETCHECK, BST_CHECKED);
  // The check state is kept by the BUTTON class's own procedure. Reading it back shows that
  // messages the object does not handle still reach that procedure after the subclassing.
  EXPECT_EQ(button.SendMessage(BM_GETCHECK), BST_CHECKED);
  EXPECT_EQ(parent.GetDlgItem(17), &button);
}

TEST(WndCreate, FailuresRunPostNcDestroyOnceAndLeaveNoMapEntry) {
  // Each case below has its own block, so its object is destroyed before the final count is
  // compared with this one.
  const size_t nPermanent = zel::mfc::GetWndHandleMapCounts().nPermanent;
  {
    CCreateWnd refused;
    refused.m_bPreCreate = FALSE;
    EXPECT_FALSE(refused.CreateEx(0, nullptr, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // No window was ever made here, yet PostNcDestroy runs. An override must therefore cope with a
    // null m_hWnd and without an earlier OnCreate or OnNcDestroy.
    EXPECT_EQ(refused.m_nPostNcDestroy, 1);
    EXPECT_EQ(refused.log.events, (std::vector<std::string>{"precreate", "postncdestroy detached"}));
  }
  {
    CCreateWnd failing;
    failing.m_nCreateResult = -1;
    EXPECT_FALSE(failing.CreateEx(0, nullptr, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(failing.m_hWnd, nullptr);
    // The system destroys the window after the -1, and then CreateEx itself fails. Both could lead
    // to PostNcDestroy, and a class that deletes itself there would be deleted twice if both did.
    EXPECT_EQ(failing.m_nPostNcDestroy, 1);
  }
  {
    CCreateWnd noClass;
    // An unknown class name fails before any message is sent, so here the PostNcDestroy call has
    // to come from the failing creation and not from WM_NCDESTROY.
    EXPECT_FALSE(noClass.CreateEx(0, L"NoSuchClassAnywhere", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                  nullptr));
    EXPECT_EQ(noClass.m_nPostNcDestroy, 1);
  }
  EXPECT_EQ(zel::mfc::GetWndHandleMapCounts().nPermanent, nPermanent);
}

// A child made while the parent handles WM_CREATE takes the hook in turn.
class CNestingWnd : public CWnd {
 public:
  // Being members of the derived class, the two children are destructed before the CWnd base is,
  // so their windows go while the parent's window still exists.
  CCreateWnd m_child;
  CCreateWnd m_sibling;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT) {
    // A failed child turns into -1 and cancels the parent too, so a parent handle in the test
    // already means that both children were created.
    if (!m_child.Create(nullptr, L"", 0, CRect(0, 0, 5, 5), this, 1)) return -1;
    // A window made without an object meanwhile is left alone.
    ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 5, 5, m_hWnd, nullptr, nullptr, nullptr);
    // Coming after the plain STATIC window, this creation shows that a window without an object in
    // between does not disturb the attaching of the next one.
    return m_sibling.Create(nullptr, L"", 0, CRect(0, 0, 5, 5), this, 2) ? 0 : -1;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNestingWnd, CWnd)
  ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(WndCreate, NestedCreationAttachesEachObject) {
  CNestingWnd wnd;
  ASSERT_NE(zel::testing::MakeTopLevel(wnd), nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
  EXPECT_EQ(wnd.GetDlgItem(1), &wnd.m_child);
  EXPECT_EQ(wnd.GetDlgItem(2), &wnd.m_sibling);
  EXPECT_TRUE(wnd.m_child.m_bPermanentAtNcCreate);
  EXPECT_TRUE(wnd.m_sibling.m_bPermanentAtNcCreate);
  // The test runs outside any framework call, so temporary wrappers left by its lookups would stay
  // until they are dropped here.
  CWnd::DeleteTempMap();
}

TEST(WndCreate, DestructorDestroysAWindowThatStillExists) {
  HWND hWnd;
  {
    CWnd wnd;
    hWnd = zel::testing::MakeTopLevel(wnd);
    ASSERT_TRUE(::IsWindow(hWnd));
  }
  EXPECT_FALSE(::IsWindow(hWnd));
  // The old handle value serves just as a lookup key here; the window it named is gone.
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

// Objects that delete themselves once the window is gone.
class CSelfDeleting : public CWnd {
 public:
  // The count is static because the objects can no longer be asked once they are deleted. The test
  // using it sets it to 0 first.
  static inline int s_nDeleted = 0;
  ~CSelfDeleting() override { ++s_nDeleted; }
  // This requires an object made with new and not owned by anyone else. Nothing may touch the
  // object after this call, including the framework code further up the stack.
  void PostNcDestroy() override { delete this; }
};

TEST(WndDestroy, SelfDeletionInPostNcDestroy) {
  CSelfDeleting::s_nDeleted = 0;
  const size_t nPermanent = zel::mfc::GetWndHandleMapCounts().nPermanent;
  // One object is destroyed through its member function and one through the system call. Each must
  // be deleted exactly once, giving 2 in the end.
  auto* pByMember = new CSelfDeleting;
  zel::testing::MakeTopLevel(*pByMember);
  auto* pByApi = new CSelfDeleting;
  HWND hWnd = zel::testing::MakeTopLevel(*pByApi);
  pByMember->DestroyWindow();  // the object is gone when this returns
  ::DestroyWindow(hWnd);
  EXPECT_EQ(CSelfDeleting::s_nDeleted, 2);
  EXPECT_EQ(zel::mfc::GetWndHandleMapCounts().nPermanent, nPermanent);
}

// A WindowProc override that swallows WM_NCDESTROY still leaves no entry.
class CSwallowNcDestroy : public CWnd {
 public:
  int m_nPost = 0;
  void PostNcDestroy() override { ++m_nPost; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Returning here skips CWnd::WindowProc, so the message map and CWnd::OnNcDestroy do not see
    // the message. The detaching and the PostNcDestroy call must then be done by whatever called
    // WindowProc.
    if (message == WM_NCDESTROY) return 0;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(WndDestroy, SwallowedNcDestroyStillDetaches) {
  CSwallowNcDestroy wnd;
  HWND hWnd = zel::testing::MakeTopLevel(wnd);
  ::DestroyWindow(hWnd);
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
  EXPECT_EQ(wnd.m_nPost, 1);
}

// --- Foreign windows: subclass, unsubclass, attach, detach ---

LRESULT CALLBACK ForeignProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The answers tell the tests who handled a message. For WM_USER + 6 this procedure says 1 and
  // CSubclasser says 7; for WM_USER + 5 it says 42, and CSubclasser makes 43 of that.
  if (msg == WM_USER + 5) return 42;
  if (msg == WM_USER + 6) return 1;
  return ::DefWindowProcW(hWnd, msg, wParam, lParam);
}

HWND MakeForeignWindow() {
  // The static initializer registers the class on the first call only, since registering the same
  // name again would fail.
  static const bool bRegistered = [] {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ForeignProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZelForeignWindow";
    return ::RegisterClassW(&wc) != 0;
  }();
  EXPECT_TRUE(bRegistered);
  return ::CreateWindowExW(0, L"ZelForeignWindow", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

class CSubclasser : public CWnd {
 public:
  Log log;
  HWND m_hWndAtNcDestroyEnd = nullptr;
  WNDPROC m_pfnAtPostNcDestroy = nullptr;
  HWND m_hWndOld = nullptr;

  void PreSubclassWindow() override { log.Add("presubclass"); }
  void PostNcDestroy() override {
    // WM_NCDESTROY is still being processed at this point, so the window's procedure can be read,
    // but m_hWnd is already null and the saved handle has to be used.
    m_pfnAtPostNcDestroy = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWndOld, GWLP_WNDPROC));
    log.Add(std::string("postncdestroy ") + (m_hWnd ? "attached" : "detached"));
  }

 protected:
  afx_msg LRESULT OnSix(WPARAM, LPARAM) {
    log.Add("six");
    return 7;
  }
  afx_msg LRESULT OnFive(WPARAM, LPARAM) {
    log.Add("five");
    return Default() + 1;  // the original procedure answers 42
  }
  afx_msg void OnNcDestroy() {
    // Saved before the base call, because PostNcDestroy runs with m_hWnd cleared and needs this
    // handle to read the procedure.
    m_hWndOld = m_hWnd;
    log.Add("ncdestroy");
    CWnd::OnNcDestroy();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSubclasser, CWnd)
  ON_MESSAGE(WM_USER + 6, OnSix)
  ON_MESSAGE(WM_USER + 5, OnFive)
  ON_WM_NCDESTROY()
END_MESSAGE_MAP()

TEST(WndSubclass, SubclassUnsubclassKeepsTheOriginalWorking) {
  HWND hWnd = MakeForeignWindow();
  ASSERT_NE(hWnd, nullptr);
  const size_t nPermanent = zel::mfc::GetWndHandleMapCounts().nPermanent;
  {
    CSubclasser wnd;
    ASSERT_TRUE(wnd.SubclassWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &wnd);
    EXPECT_EQ(::SendMessageW(hWnd, WM_USER + 6, 0, 0), 7);
    EXPECT_EQ(::SendMessageW(hWnd, WM_USER + 5, 0, 0), 43);  // Default() reached the original
    EXPECT_EQ(wnd.UnsubclassWindow(), hWnd);
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    // Unsubclassing ends the link without ending the window, so neither ncdestroy nor
    // postncdestroy appears in the list.
    EXPECT_EQ(wnd.log.events, (std::vector<std::string>{"presubclass", "six", "five"}));
  }  // the destructor must not destroy a window it no longer has
  ASSERT_TRUE(::IsWindow(hWnd));
  EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC)), &ForeignProc);
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
  EXPECT_EQ(::SendMessageW(hWnd, WM_USER + 6, 0, 0), 1);
  EXPECT_EQ(::SendMessageW(hWnd, WM_USER + 5, 0, 0), 42);
  EXPECT_EQ(zel::mfc::GetWndHandleMapCounts().nPermanent, nPermanent);
  ::DestroyWindow(hWnd);
}

TEST(WndSubclass, DestroyingASubclassedWindowRestoresItsProcedureFirst) {
  HWND hWnd = MakeForeignWindow();
  CSubclasser wnd;
  ASSERT_TRUE(wnd.SubclassWindow(hWnd));
  ::DestroyWindow(hWnd);
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  // The original procedure must be back before PostNcDestroy runs; restoring it later, or not at
  // all, would show up as a different pointer here.
  EXPECT_EQ(wnd.m_pfnAtPostNcDestroy, &ForeignProc);
  EXPECT_EQ(wnd.log.events,
            (std::vector<std::string>{"presubclass", "ncdestroy", "postncdestroy detached"}));
}

TEST(WndSubclass, AttachAndDetachLeaveTheWindowAlone) {
  HWND hWnd = MakeForeignWindow();
  {
    CSubclasser wnd;
    // Attach enters the object in the map but leaves the window procedure alone. That is why
    // WM_USER + 6 answers 1 below and not 7, and why the log stays empty.
    EXPECT_TRUE(wnd.Attach(hWnd));
    CSubclasser other;
    EXPECT_FALSE(other.Attach(hWnd));  // one object per window
    EXPECT_EQ(CWnd::FromHandle(hWnd), &wnd);
    EXPECT_EQ(::SendMessageW(hWnd, WM_USER + 6, 0, 0), 1);  // not routed to the object
    // Without this the object would still hold the handle at the end of the block, and its
    // destructor destroys a window it still holds.
    EXPECT_EQ(wnd.Detach(), hWnd);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    EXPECT_TRUE(wnd.log.events.empty());
  }
  EXPECT_TRUE(::IsWindow(hWnd));
  ::DestroyWindow(hWnd);
}

TEST(WndSubclass, AttachedWindowDestroyedThroughTheObjectLeavesNoEntry) {
  HWND hWnd = MakeForeignWindow();
  const size_t nPermanent = zel::mfc::GetWndHandleMapCounts().nPermanent;
  CWnd wnd;
  ASSERT_TRUE(wnd.Attach(hWnd));
  // The window still runs ForeignProc, so the object gets no WM_NCDESTROY. DestroyWindow itself
  // has to clear the handle and remove the map entry.
  EXPECT_TRUE(wnd.DestroyWindow());
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_EQ(zel::mfc::GetWndHandleMapCounts().nPermanent, nPermanent);
}

// --- Default() and the current message ---

class CDefaultWnd : public CWnd {
 public:
  Log log;

 protected:
  afx_msg LRESULT OnSetText(WPARAM, LPARAM) {
    const MSG* pMsg = GetCurrentMessage();
    log.Add(pMsg->message == WM_SETTEXT && pMsg->hwnd == m_hWnd ? "current is settext" : "wrong");
    // Another message on the way replaces the record and puts it back.
    SendMessage(WM_USER + 9);
    log.Add(GetCurrentMessage()->message == WM_SETTEXT ? "restored" : "lost");
    // Default() takes no arguments and works from the current record. Had the nested WM_USER + 9
    // not been undone, it would process that message and the text would not be stored.
    return Default();  // the system stores the text
  }
  afx_msg LRESULT OnNine(WPARAM, LPARAM) {
    log.Add(GetCurrentMessage()->message == WM_USER + 9 ? "nine current" : "nine wrong");
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDefaultWnd, CWnd)
  ON_MESSAGE(WM_SETTEXT, OnSetText)
  ON_MESSAGE(WM_USER + 9, OnNine)
END_MESSAGE_MAP()

TEST(WndDefault, DefaultProcessesTheCurrentMessage) {
  CDefaultWnd wnd;
  zel::testing::MakeTopLevel(wnd);
  // Drops whatever creation logged, so that the list below covers SetWindowText alone.
  wnd.log.Clear();
  wnd.SetWindowText(L"stored by the default");
  CString text;
  wnd.GetWindowText(text);
  EXPECT_EQ(text, L"stored by the default");
  EXPECT_EQ(wnd.log.events,
            (std::vector<std::string>{"current is settext", "nine current", "restored"}));
}

TEST(WndDefault, HookManagersMaySwapTheCurrentMessage) {
  CDefaultWnd wnd;
  zel::testing::MakeTopLevel(wnd);
  // The pointer leads to the live record that Default() reads, so writing through it changes the
  // message Default() will process. The copy taken next is a full value, used to put the record
  // back.
  MSG* pCurrent = AfxGetCurrentMessage();
  const MSG saved = *pCurrent;
  pCurrent->hwnd = wnd.m_hWnd;
  pCurrent->message = WM_SETTEXT;
  pCurrent->wParam = 0;
  pCurrent->lParam = reinterpret_cast<LPARAM>(L"replayed");
  wnd.Default();
  *pCurrent = saved;
  CString text;
  wnd.GetWindowText(text);
  EXPECT_EQ(text, L"replayed");
}

// --- Handle maps ---

class CTempUser : public CWnd {
 public:
  HWND m_hWndForeign = nullptr;
  size_t m_nTempInside = 0;
  CWnd* m_pSeen = nullptr;

 protected:
  afx_msg LRESULT OnLookUp(WPARAM, LPARAM) {
    // The pointer is kept for comparison only. When no wrapper existed before the message, this
    // one is freed as the outermost call returns, and the test must not look inside it afterwards.
    m_pSeen = CWnd::FromHandle(m_hWndForeign);
    EXPECT_EQ(CWnd::FromHandle(m_hWndForeign), m_pSeen);  // one wrapper per handle
    EXPECT_EQ(CWnd::FromHandlePermanent(m_hWndForeign), nullptr);
    m_nTempInside = zel::mfc::GetWndHandleMapCounts().nTemporary;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTempUser, CWnd)
  ON_MESSAGE(WM_USER + 3, OnLookUp)
END_MESSAGE_MAP()

TEST(HandleMaps, TemporaryWrappersGoWhenTheOutermostCallReturns) {
  CWnd::DeleteTempMap();
  HWND hWndForeign = MakeForeignWindow();
  CTempUser wnd;
  zel::testing::MakeTopLevel(wnd);
  wnd.m_hWndForeign = hWndForeign;
  const auto before = zel::mfc::GetWndHandleMapCounts();

  wnd.SendMessage(WM_USER + 3);
  ASSERT_NE(wnd.m_pSeen, nullptr);
  // With n wrappers before, the two FromHandle calls in the handler give n + 1, because the second
  // finds what the first made. Back outside, the count is n again.
  EXPECT_EQ(wnd.m_nTempInside, before.nTemporary + 1);
  EXPECT_EQ(zel::mfc::GetWndHandleMapCounts().nTemporary, before.nTemporary);
  EXPECT_TRUE(::IsWindow(hWndForeign));  // freeing a wrapper leaves the window

  // Outside any framework call a wrapper stays until DeleteTempMap.
  CWnd* pOutside = CWnd::FromHandle(hWndForeign);
  EXPECT_EQ(pOutside->m_hWnd, hWndForeign);
  // This time the handler finds the wrapper made outside and adds none. The end of the call must
  // leave that one in place, so the count stays at n + 1.
  wnd.SendMessage(WM_USER + 3);
  EXPECT_EQ(wnd.m_pSeen, pOutside);
  EXPECT_EQ(zel::mfc::GetWndHandleMapCounts().nTemporary, before.nTemporary + 1);
  CWnd::DeleteTempMap();
  // DeleteTempMap empties the whole map, so the expected value is 0 and not the earlier baseline.
  EXPECT_EQ(zel::mfc::GetWndHandleMapCounts().nTemporary, 0u);
  EXPECT_TRUE(::IsWindow(hWndForeign));

  EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
  // A window with an object of its own yields that object, and the count checked next shows that
  // no wrapper is made for it.
  EXPECT_EQ(CWnd::FromHandle(wnd.m_hWnd), &wnd);
  EXPECT_EQ(zel::mfc::GetWndHandleMapCounts().nTemporary, 0u);
  ::DestroyWindow(hWndForeign);
}

TEST(HandleMaps, NoEntriesLeftAfterManyWindowsComeAndGo) {
  CWnd::DeleteTempMap();
  const auto before = zel::mfc::GetWndHandleMapCounts();
  // Repeating the round makes a leak of a single entry per round show as a difference of 20.
  for (int i = 0; i < 20; ++i) {
    CCreateWnd parent;
    zel::testing::MakeTopLevel(parent);
    // The test does not delete this object: its window goes with the parent's, and PostNcDestroy
    // then deletes it.
    auto* pChild = new CSelfDeleting;
    ASSERT_TRUE(pChild->Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 5, 5), &parent, 5));
    HWND hWndForeign = MakeForeignWindow();
    CSubclasser sub;
    sub.SubclassWindow(hWndForeign);
    // Queries made inside messages (GetParent, GetDlgItem) make wrappers.
    parent.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"x"));
    EXPECT_EQ(pChild->GetParent(), &parent);
    ::DestroyWindow(hWndForeign);
  }  // parent destroyed by its destructor, which destroys (and deletes) the child
  const auto after = zel::mfc::GetWndHandleMapCounts();
  EXPECT_EQ(after.nPermanent, before.nPermanent);
  EXPECT_EQ(after.nTemporary, before.nTemporary);
}

TEST(HandleMaps, NullObjectHasNoHandle) {
  // The framework's style: ask a possibly null wrapper for its handle.
  CWnd wnd;
  zel::testing::MakeTopLevel(wnd);
  EXPECT_EQ(wnd.GetParent()->GetSafeHwnd(), nullptr);
  EXPECT_EQ(CWnd::FromHandle(nullptr)->GetSafeHwnd(), nullptr);
}

// Filled by the worker thread and checked by the test after waiting for it, which keeps the
// expectations on the test's own thread.
struct ThreadResult {
  bool bCreated = false;
  bool bSawNcCreate = false;
  size_t nTempOnThread = 0;
};

DWORD WINAPI WindowThread(void* p) {
  auto* r = static_cast<ThreadResult*>(p);
  CCreateWnd wnd;
  r->bCreated = zel::testing::MakeTopLevel(wnd) != nullptr;
  r->bSawNcCreate = wnd.m_bPermanentAtNcCreate;
  CWnd::FromHandle(::GetDesktopWindow());  // left for the thread's end to free
  // The desktop window has no object here, so its lookup makes one wrapper. No framework call is
  // running to free it, and the thread starts with none of the main thread's wrappers, hence
  // exactly 1.
  r->nTempOnThread = zel::mfc::GetWndHandleMapCounts().nTemporary;
  return 0;
}

// Each thread has its own creation hook and temporary wrappers.
TEST(HandleMaps, WindowsOfAnotherThread) {
  const size_t nPermanent = zel::mfc::GetWndHandleMapCounts().nPermanent;
  ThreadResult result;
  HANDLE hThread = ::CreateThread(nullptr, 0, &WindowThread, &result, 0, nullptr);
  ASSERT_NE(hThread, nullptr);
  EXPECT_EQ(::WaitForSingleObject(hThread, 10000), WAIT_OBJECT_0);
  ::CloseHandle(hThread);
  EXPECT_TRUE(result.bCreated);
  EXPECT_TRUE(result.bSawNcCreate);
  EXPECT_EQ(result.nTempOnThread, 1u);
  EXPECT_EQ(zel::mfc::GetWndHandleMapCounts().nPermanent, nPermanent);
}

// --- Exception barrier ---

class CThrowingWnd : public CWnd {
 public:
  enum Kind { framework, user, standard, other };
  Kind m_kind = framework;
  bool m_bThrowOnCreate = false;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT) {
    if (m_bThrowOnCreate) AfxThrowNotSupportedException();
    return 0;
  }
  afx_msg LRESULT OnThrow(WPARAM, LPARAM) {
    // No case needs a break, as each of them leaves by throwing.
    switch (m_kind) {
      case framework:
        // Framework exceptions are thrown as pointers to heap objects, so whoever catches one also
        // has to dispose of it.
        throw new CInvalidArgException();
      case user:
        AfxThrowUserException();
      case standard:
        throw std::runtime_error("broken handler");
      case other:
        // An int is neither a framework exception nor a std::exception, so only a catch-all can
        // stop it.
        throw 17;
    }
    // None of the four kinds gets here. The value differs from the 0 the test expects, so a normal
    // return could not be mistaken for the barrier's answer.
    return 99;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
  ON_WM_CREATE()
  ON_MESSAGE(WM_USER + 4, OnThrow)
END_MESSAGE_MAP()

struct BarrierCase {
  CThrowingWnd::Kind kind;
  const char* expectedClass;
  const char* expectedTextPart;
};

// googletest finds this function by argument-dependent lookup and uses it to show the parameter,
// so it must stay in the namespace of BarrierCase.
void PrintTo(const BarrierCase& c, std::ostream* os) { *os << c.expectedClass << " " << c.kind; }

class WndProcBarrier : public ::testing::TestWithParam<BarrierCase> {};

TEST_P(WndProcBarrier, CatchesReportsAndAnswersTheDefault) {
  zel::testing::BarrierRecorder recorder;
  CThrowingWnd wnd;
  zel::testing::MakeTopLevel(wnd);
  wnd.m_kind = GetParam().kind;
  EXPECT_EQ(wnd.SendMessage(WM_USER + 4), 0);
  // An ASSERT and not an EXPECT, because the lines below read element 0.
  ASSERT_EQ(zel::testing::BarrierRecorder::s_reports.size(), 1u);
  const std::string& report = zel::testing::BarrierRecorder::s_reports[0];
  EXPECT_EQ(report.rfind(GetParam().expectedClass, 0), 0u) << report;
  EXPECT_NE(report.find(GetParam().expectedTextPart), std::string::npos) << report;
  EXPECT_EQ(zel::testing::BarrierRecorder::s_messages[0], static_cast<UINT>(WM_USER + 4));
  // The default reports through ReportError, except the "already told" kind.
  EXPECT_EQ(zel::testing::BarrierRecorder::s_nBoxes, GetParam().kind == CThrowingWnd::user ? 0 : 1);
  EXPECT_TRUE(::IsWindow(wnd.m_hWnd));  // the window goes on working
  EXPECT_TRUE(wnd.SendMessage(WM_QUERYAFXWNDPROC));
}

INSTANTIATE_TEST_SUITE_P(Kinds, WndProcBarrier,
                         ::testing::Values(BarrierCase{CThrowingWnd::framework, "CInvalidArgException", ""},
                                           BarrierCase{CThrowingWnd::user, "CUserException", ""},
                                           BarrierCase{CThrowingWnd::standard, "CException", "broken handler"},
                                           BarrierCase{CThrowingWnd::other, "CException", "unexpected"}));

// The default report goes through the exception's ReportError (its text
// function is replaceable); a user exception is not reported.
int g_nReports = 0;
std::wstring g_strLastReport;
int CaptureReport(LPCTSTR lpszText, UINT) {
  ++g_nReports;
  // The text is copied, since the pointer need not stay valid after the call.
  g_strLastReport = lpszText;
  return IDOK;
}

TEST(WndProcBarrierDefault, ReportsThroughReportErrorAndFailsCreation) {
  // The previous function is put back at the end, after the inner block has destroyed its windows,
  // so that later tests do not report into these globals.
  zel::mfc::ReportErrorFn pfnOld = zel::mfc::SetReportErrorFn(&CaptureReport);
  g_nReports = 0;
  {
    CThrowingWnd wnd;
    zel::testing::MakeTopLevel(wnd);
    wnd.m_kind = CThrowingWnd::user;
    EXPECT_EQ(wnd.SendMessage(WM_USER + 4), 0);
    EXPECT_EQ(g_nReports, 0);
    wnd.m_kind = CThrowingWnd::standard;
    wnd.SendMessage(WM_USER + 4);
    EXPECT_EQ(g_nReports, 1);
    EXPECT_NE(g_strLastReport.find(L"broken handler"), std::wstring::npos);

    CThrowingWnd failing;
    failing.m_bThrowOnCreate = true;
    EXPECT_FALSE(failing.CreateEx(0, nullptr, L"", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr));
    EXPECT_EQ(failing.m_hWnd, nullptr);
    // The running count is 0 after the user exception, 1 after the standard one and 2 after the
    // throw in OnCreate, which is reported and also makes the creation fail.
    EXPECT_EQ(g_nReports, 2);
  }
  zel::mfc::SetReportErrorFn(pfnOld);
}

// --- Window classes ---

TEST(WndClasses, AfxNamesAreStablePerArguments) {
  HCURSOR hArrow = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  // A class brush may be given as a system colour index plus one, which keeps index 0 apart from a
  // null brush.
  HBRUSH hBrush = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  // This string is compared and used again after three more registrations, so a later call must
  // not overwrite a name returned earlier.
  LPCTSTR a = AfxRegisterWndClass(CS_DBLCLKS, hArrow, hBrush);
  LPCTSTR b = AfxRegisterWndClass(CS_DBLCLKS, hArrow, hBrush);
  LPCTSTR c = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW, hArrow, hBrush);
  LPCTSTR d = AfxRegisterWndClass(0);
  EXPECT_EQ(std::wstring(a).rfind(L"Afx:", 0), 0u) << a;
  EXPECT_EQ(std::wstring(d).rfind(L"Afx:", 0), 0u) << d;
  EXPECT_STREQ(a, b);
  EXPECT_STRNE(a, c);
  EXPECT_STRNE(a, d);

  WNDCLASSW wc;
  ASSERT_TRUE(::GetClassInfoW(::GetModuleHandleW(nullptr), c, &wc));
  EXPECT_EQ(wc.style, static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW));
  EXPECT_EQ(wc.hCursor, hArrow);

  CCreateWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, a, L"", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr));
  EXPECT_EQ(wnd.log.events[2], "nccreate");
}

TEST(WndClasses, AfxRegisterClassAnswersTrueForAnExistingClass) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZelRegisterTwice";
  EXPECT_TRUE(AfxRegisterClass(&wc));
  // The system's own RegisterClassW fails for a name already registered in the module, so the
  // second TRUE has to come from AfxRegisterClass recognizing the existing class.
  EXPECT_TRUE(AfxRegisterClass(&wc));
}

}  // namespace
