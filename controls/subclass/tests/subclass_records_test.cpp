// The subclass records in the test process, on real edit and combo boxes of
// a top-level form: the registry's rules, lookups, window types, the texts
// with their robustness, the frame, the wheel block, notifications (a
// release from inside one included), balloons, foreign windows, and the
// edit mask on the box: the caret on focus and the keys with modifiers.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/subclass/ZELSub.h"
#include "controls/subclass/ZELSubCombo.h"
#include "controls/subclass/ZELSubEdit.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Clipboard.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/SplitText.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"

namespace {

// A control window that hears the records' notifications.
class Owner : public CWnd {
 public:
  Owner() { CreateEx(0, nullptr, L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }
  ~Owner() override {
    if (m_hWnd) DestroyWindow();
  }
  // The fields are copied out, because the notification is reached only through wParam while its
  // message is being handled.
  struct Seen {
    int nCode;
    CString strId;
    int nMessage;
    BYTE bClose, bShift, bCtrl;
  };
  std::vector<Seen> m_seen;
  // Run inside the notification: the host's handler.
  std::function<void()> m_onNotify;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == ZEL_WM_SUB_NOTIFY) {
      auto* p = reinterpret_cast<CZELSubNotify*>(wParam);
      m_seen.push_back({p->m_nCode, p->GetCtrlId(), p->m_nMessage, p->m_bClose, p->m_bShift,
                        p->m_bCtrl});
      // The handler runs after the entry is stored and p is not read again, so a handler that
      // releases the sending record still leaves a complete entry behind.
      if (m_onNotify) m_onNotify();
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class Records : public ::testing::Test {
 protected:
  void SetUp() override {
    // A top-level window of a system class serves as the form, so no class has to be registered.
    // Without it the children have no parent to sit in.
    m_form = ::CreateWindowExW(0, L"STATIC", L"form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400,
                               300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(m_form, nullptr);
    // The current window's name is global and takes part in FindSubclass. A value left by an
    // earlier test could make an id match that should not.
    g_strCurrentWindow.Empty();
  }
  void TearDown() override {
    // The first pass runs while the windows still exist, so the records can give them their own
    // procedures back.
    ReleaseOwnerSubclasses(&m_owner);
    ReleaseOwnerSubclasses(&m_other);
    ::DestroyWindow(m_form);
    // Records whose windows died stay registered: end them as a control would.
    ReleaseOwnerSubclasses(&m_owner);
    ReleaseOwnerSubclasses(&m_other);
    // The registry is global: a record left here would still hold its name in the next test.
    EXPECT_EQ(g_mapSubsByName.GetCount(), 0);
  }
  // A null parent means the fixture's form. The form owns the child windows, so tests need not
  // destroy them.
  HWND Child(LPCWSTR lpszClass, int x = 10, int y = 10, DWORD dwStyle = 0, HWND hParent = nullptr) {
    return ::CreateWindowExW(0, lpszClass, L"", WS_CHILD | WS_VISIBLE | dwStyle, x, y, 120, 24,
                             hParent ? hParent : m_form, nullptr, nullptr, nullptr);
  }
  // The exact lookup, null when the name is not registered. FindSubclass is the one that also
  // tries other spellings of an id.
  static CZELSub* Named(LPCWSTR lpszName) {
    CZELSub* p = nullptr;
    return LookupSubclass(lpszName, p) ? p : nullptr;
  }

  HWND m_form = nullptr;
  Owner m_owner;
  Owner m_other;
};

TEST_F(Records, WindowTypesComeFromTheClassInAnyCase) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = ::DefWindowProcW;
  // Windows compares class names without regard to case but reports the spelling used at
  // registration, so the type has to be found in any case.
  wc.lpszClassName = L"rti_PRCL";
  ::RegisterClassW(&wc);
  // The types are single bits, which lets GetSubclasses take them as a mask. A class without a
  // type gives 0.
  const struct {
    LPCWSTR lpszClass;
    UINT nType;
  } cases[] = {{L"Edit", 1}, {L"BUTTON", 2}, {L"Static", 4}, {L"ComboBox", 8},
               {L"rti_PRCL", 256}, {L"ListBox", 0}, {L"SysListView32", 0}};
  for (const auto& c : cases) {
    HWND hWnd = Child(c.lpszClass);
    ASSERT_NE(hWnd, nullptr) << c.lpszClass;
    EXPECT_EQ(GetSubclassType(hWnd), c.nType) << c.lpszClass;
    ::DestroyWindow(hWnd);
  }
  EXPECT_EQ(GetSubclassType(nullptr), 0u);
  // Edits, combo boxes and MDI clients have records.
  const struct {
    UINT nType;
    UINT nRecord;
  } kinds[] = {{1, 1}, {8, 8}, {16, 16}, {2, 0}, {4, 0}, {256, 0}, {0, 0}};
  for (const auto& k : kinds) {
    // An unattached record belongs to the caller. Types without one give null, and deleting null
    // does nothing.
    CZELSub* p = CreateSubclass(k.nType);
    EXPECT_EQ(p ? p->GetType() : 0u, k.nRecord) << k.nType;
    delete p;
  }
}

TEST_F(Records, ANewRecordHasTheDefaults) {
  HWND hEdit = Child(L"Edit");
  AttachSubclass(&m_owner, hEdit, L"F.E");
  CZELSub* p = Named(L"F.E");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetHandle(), hEdit);
  EXPECT_EQ(p->GetOwnerHandle(), m_owner.GetSafeHwnd());
  EXPECT_EQ(p->GetName(), L"F.E");
  EXPECT_EQ(p->m_clrPrompt.GetColor(), ::GetSysColor(COLOR_GRAYTEXT));
  LOGFONT lf{};
  p->m_fontPrompt.GetLogFont(&lf);
  EXPECT_STREQ(lf.lfFaceName, L"Tahoma");
  // A negative height is the height of the characters without the internal leading, as usual for
  // LOGFONT.
  EXPECT_EQ(lf.lfHeight, -11);
  EXPECT_EQ(lf.lfItalic, TRUE);
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  // With no fill in its sets the record draws no custom frame; DrawFrame then returns false.
  for (auto& set : p->m_colorSets) {
    EXPECT_TRUE(set.m_fillBorder.IsNone());
    EXPECT_TRUE(set.m_fillInnerBorder.IsNone());
    EXPECT_TRUE(set.m_fillButton.IsNone());
    EXPECT_EQ(set.m_nButtonInset, 0);
  }
  // Records answer their messages on the window.
  EXPECT_EQ(::SendMessageW(hEdit, ZEL_WM_SUB_QUERY, 0, 0), 1);
  // The answer is the record's own address in an LRESULT. Any window can answer a message, so the
  // sender has to check the value before using it as a pointer.
  EXPECT_EQ(::SendMessageW(hEdit, ZEL_WM_SUB_GETOBJECT, 0, 0), reinterpret_cast<LRESULT>(p));
  EXPECT_TRUE(CZELSub::IsSubclassed(hEdit));
}

TEST_F(Records, BadArgumentsAttachNothing) {
  HWND hEdit = Child(L"Edit");
  HWND hButton = Child(L"Button");
  // Each call has one thing wrong: no owner, no window, an empty name, a null name, and last a
  // button, which has a type but no record class. The count is read at the end, so a single entry
  // made by any of them fails the test.
  AttachSubclass(nullptr, hEdit, L"a");
  AttachSubclass(&m_owner, nullptr, L"a");
  AttachSubclass(&m_owner, hEdit, L"");
  AttachSubclass(&m_owner, hEdit, nullptr);
  AttachSubclass(&m_owner, hButton, L"b");
  EXPECT_EQ(g_mapSubsByName.GetCount(), 0);
  EXPECT_FALSE(CZELSub::IsSubclassed(hEdit));
}

TEST_F(Records, FindSubclassTriesExactThenFullStopThenCurrentWindow) {
  AttachSubclass(&m_owner, Child(L"Edit"), L"FORM1.NAME");
  CZELSub* p = Named(L"FORM1.NAME");
  ASSERT_NE(p, nullptr);
  // The id is tried as it stands, then with its semicolon as a full stop, then behind the current
  // window's name. So "FORM1;NAME" finds FORM1.NAME at the second try, and "NAME" finds it only
  // while the current window is FORM1. Case counts in every step, and an empty id finds nothing
  // even with a current window.
  const struct {
    LPCWSTR lpszCurrent;
    LPCWSTR lpszId;
    bool bFound;
  } cases[] = {{L"", L"FORM1.NAME", true},   {L"", L"FORM1;NAME", true},
               {L"FORM1", L"NAME", true},    {L"", L"NAME", false},
               {L"FORM2", L"NAME", false},   {L"", L"form1.name", false},
               {L"FORM1", L"name", false},   {L"FORM1", L"", false}};
  for (const auto& c : cases) {
    g_strCurrentWindow = c.lpszCurrent;
    EXPECT_EQ(FindSubclass(c.lpszId), c.bFound ? p : nullptr) << c.lpszCurrent << " " << c.lpszId;
  }
  EXPECT_EQ(FindSubclass(nullptr), nullptr);
}

TEST_F(Records, ASecondNameRenamesTheRecordWhichKeepsItsFirstOwner) {
  HWND hEdit = Child(L"Edit");
  AttachSubclass(&m_owner, hEdit, L"one");
  CZELSub* p = Named(L"one");
  // The window already has a record, so this call changes its name and nothing else. The new
  // caller does not become the owner, so a release by m_other would not end it.
  AttachSubclass(&m_other, hEdit, L"two");
  EXPECT_EQ(Named(L"one"), nullptr);
  EXPECT_EQ(Named(L"two"), p);
  // The old name leaves the registry along with the renaming; otherwise the same record would be
  // listed twice.
  EXPECT_EQ(g_mapSubsByName.GetCount(), 1);
  EXPECT_EQ(p->GetOwnerHandle(), m_owner.GetSafeHwnd());
  EXPECT_EQ(p->GetName(), L"two");
}

TEST_F(Records, ANameWithALiveWindowStaysOnItAndADeadOneMoves) {
  HWND hFirst = Child(L"Edit");
  HWND hSecond = Child(L"Edit", 10, 50);
  AttachSubclass(&m_owner, hFirst, L"n");
  CZELSub* p = Named(L"n");
  // The name is in use by a living window, so the call is ignored: the record stays where it is
  // and the second box gets none.
  AttachSubclass(&m_owner, hSecond, L"n");
  EXPECT_EQ(p->GetHandle(), hFirst);
  EXPECT_FALSE(CZELSub::IsSubclassed(hSecond));

  ::DestroyWindow(hFirst);
  // A destroyed window leaves its record registered, with its owner and settings but a null
  // handle. Only a release by the owner ends it.
  EXPECT_EQ(Named(L"n"), p);
  EXPECT_EQ(p->GetHandle(), nullptr);
  EXPECT_EQ(p->GetOwnerHandle(), m_owner.GetSafeHwnd());
  // The same call that was refused before now moves the record, since its window is dead. It is
  // the same object, so whatever was set on it stays.
  AttachSubclass(&m_owner, hSecond, L"n");
  EXPECT_EQ(Named(L"n"), p);
  EXPECT_EQ(p->GetHandle(), hSecond);
  EXPECT_EQ(::SendMessageW(hSecond, ZEL_WM_SUB_QUERY, 0, 0), 1);
}

TEST_F(Records, NamesDifferingInCaseAreTwoAndAllIsAnyCase) {
  HWND hA = Child(L"Edit");
  HWND hB = Child(L"Edit", 10, 50);
  AttachSubclass(&m_owner, hA, L"name");
  AttachSubclass(&m_owner, hB, L"NAME");
  ASSERT_NE(Named(L"name"), nullptr);
  ASSERT_NE(Named(L"NAME"), nullptr);
  EXPECT_NE(Named(L"name"), Named(L"NAME"));
  for (LPCWSTR lpszAll : {L"All", L"ALL", L"all"}) {
    // The iterator is allocated for the caller, who deletes it; the records in its list belong to
    // the registry and stay. "All" is matched in any case although the names themselves are not.
    CZELSubIterator* it = GetSubclasses(&m_owner, lpszAll, kSubTypeEdit);
    EXPECT_EQ(it->m_list.GetCount(), 2) << lpszAll;
    delete it;
  }
  // The mask, the owner and the id choose.
  CZELSubIterator* it = GetSubclasses(&m_owner, L"All", kSubTypeCombo);
  EXPECT_EQ(it->m_list.GetCount(), 0);
  delete it;
  it = GetSubclasses(&m_other, L"All", kSubTypeEdit);
  EXPECT_EQ(it->m_list.GetCount(), 0);
  delete it;
  it = GetSubclasses(&m_owner, L"NAME", kSubTypeEdit);
  ASSERT_EQ(it->m_list.GetCount(), 1);
  EXPECT_EQ(it->m_list.GetHead(), Named(L"NAME"));
  delete it;
}

TEST_F(Records, ReleaseNeedsTheOwnerAndGivesTheProcedureBack) {
  HWND hEdit = Child(L"Edit");
  // Read before the attachment, this is the procedure the release has to put back.
  const LONG_PTR original = ::GetWindowLongPtrW(hEdit, GWLP_WNDPROC);
  AttachSubclass(&m_owner, hEdit, L"e");
  EXPECT_NE(::GetWindowLongPtrW(hEdit, GWLP_WNDPROC), original);
  // Neither a stranger's release nor, below, the owner's with the name in another case ends the
  // record; both pass without an effect.
  ReleaseSubclass(&m_other, L"e");
  EXPECT_NE(Named(L"e"), nullptr);
  ReleaseSubclass(&m_owner, L"E");
  EXPECT_NE(Named(L"e"), nullptr);
  ReleaseSubclass(&m_owner, L"e");
  EXPECT_EQ(Named(L"e"), nullptr);
  EXPECT_EQ(::GetWindowLongPtrW(hEdit, GWLP_WNDPROC), original);
  EXPECT_FALSE(CZELSub::IsSubclassed(hEdit));
  // The message now reaches the edit box's own procedure, which does not know it.
  EXPECT_NE(::SendMessageW(hEdit, ZEL_WM_SUB_QUERY, 0, 0), 1);
  EXPECT_EQ(::GetParent(hEdit), m_form);
}

TEST_F(Records, FormReleaseTakesEveryOwnersRecordsOnThatFormOnly) {
  HWND hOtherForm = ::CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                      nullptr, nullptr, nullptr, nullptr);
  // Two records on the test's form with different owners, and one of the first owner on another
  // form. This separates release by form from release by owner.
  AttachSubclass(&m_owner, Child(L"Edit"), L"a");
  AttachSubclass(&m_other, Child(L"ComboBox", 10, 50, CBS_DROPDOWNLIST), L"b");
  AttachSubclass(&m_owner, Child(L"Edit", 10, 10, 0, hOtherForm), L"c");
  ReleaseFormSubclasses(m_form);
  EXPECT_EQ(Named(L"a"), nullptr);
  EXPECT_EQ(Named(L"b"), nullptr);
  EXPECT_NE(Named(L"c"), nullptr);
  // The other owner's one record went with the form, so this releases nothing, and in particular
  // not the first owner's.
  ReleaseOwnerSubclasses(&m_other);
  EXPECT_NE(Named(L"c"), nullptr);
  ReleaseOwnerSubclasses(&m_owner);
  EXPECT_EQ(Named(L"c"), nullptr);
  ::DestroyWindow(hOtherForm);
}

TEST_F(Records, BalloonClickReachesTheOwnerAsANotification) {
  HWND hEdit = Child(L"Edit");
  AttachSubclass(&m_owner, hEdit, L"F.E");
  // wParam arrives as m_bClose. The low word of lParam carries the key flags and the high word the
  // mouse message, so MK_CONTROL and MK_SHIFT together, 8 + 4 = 12, must set both key fields.
  // Their values are compared as 0 or 1, not as the flags themselves.
  const struct {
    WPARAM wParam;
    UINT nMessage;
    UINT nKeys;
  } cases[] = {{1, WM_LBUTTONDOWN, 0}, {0, WM_RBUTTONDOWN, MK_SHIFT},
               {0, WM_MBUTTONDOWN, MK_CONTROL | MK_SHIFT}};
  for (const auto& c : cases) {
    m_owner.m_seen.clear();
    ::SendMessageW(hEdit, ZEL_WM_CALLOUT_CLICKED, c.wParam, MAKELPARAM(c.nKeys, c.nMessage));
    ASSERT_EQ(m_owner.m_seen.size(), 1u);
    const auto& s = m_owner.m_seen[0];
    EXPECT_EQ(s.nCode, 2);
    EXPECT_EQ(s.strId, L"F.E");
    EXPECT_EQ(s.nMessage, static_cast<int>(c.nMessage));
    EXPECT_EQ(s.bClose, c.wParam != 0);
    EXPECT_EQ(s.bShift, (c.nKeys & MK_SHIFT) != 0);
    EXPECT_EQ(s.bCtrl, (c.nKeys & MK_CONTROL) != 0);
  }
  // A released record has no owner and sends nothing.
  CZELSubNotify orphan(nullptr, 1);
  orphan.Send();
}

TEST_F(Records, AHandlerMayReleaseTheRecordItIsHearing) {
  HWND hEdit = Child(L"Edit");
  const LONG_PTR original = ::GetWindowLongPtrW(hEdit, GWLP_WNDPROC);
  AttachSubclass(&m_owner, hEdit, L"self");
  // The release happens with the record still on the call stack: the box's message enters the
  // record, the record notifies the owner, and the owner's handler ends the record. When the send
  // returns, the registry entry must be gone and the procedure restored, and nothing may have
  // touched the freed record on the way out.
  m_owner.m_onNotify = [this] { ReleaseSubclass(&m_owner, L"self"); };
  ::SendMessageW(hEdit, ZEL_WM_CALLOUT_CLICKED, 1, MAKELPARAM(0, WM_LBUTTONDOWN));
  EXPECT_EQ(m_owner.m_seen.size(), 1u);
  EXPECT_EQ(Named(L"self"), nullptr);
  EXPECT_EQ(::GetWindowLongPtrW(hEdit, GWLP_WNDPROC), original);
  // The window goes on working without its record.
  ::SetWindowTextW(hEdit, L"still here");
  WCHAR sz[32] = {};
  ::GetWindowTextW(hEdit, sz, 32);
  EXPECT_STREQ(sz, L"still here");
}

// Imitates a record: it answers the query with 1 and the object request with a number that is no
// record's address. Other messages go to the earlier procedure, kept as a window property since a
// plain function has no object to keep it in.
LRESULT CALLBACK ForeignProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == ZEL_WM_SUB_QUERY) return 1;
  if (message == ZEL_WM_SUB_GETOBJECT) return 0x12345678;
  auto* prev = reinterpret_cast<WNDPROC>(::GetPropW(hWnd, L"prev"));
  return ::CallWindowProcW(prev, hWnd, message, wParam, lParam);
}

TEST_F(Records, AForeignWindowAnsweringTheMessagesIsNotTrusted) {
  HWND hEdit = Child(L"Edit");
  ::SetPropW(hEdit, L"prev",
             reinterpret_cast<HANDLE>(::SetWindowLongPtrW(
                 hEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ForeignProc))));
  // The answer 1 alone does not count. The address behind it has to belong to a known record, and
  // it must not be dereferenced to find out.
  EXPECT_FALSE(CZELSub::IsSubclassed(hEdit));
  AttachSubclass(&m_owner, hEdit, L"foreign");
  CZELSub* p = Named(L"foreign");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetHandle(), hEdit);
  EXPECT_EQ(CZELSub::FromWindow(hEdit), p);
  // The record answers first now.
  EXPECT_EQ(::SendMessageW(hEdit, ZEL_WM_SUB_GETOBJECT, 0, 0), reinterpret_cast<LRESULT>(p));
  // The release puts back the procedure found at the attachment, which is ForeignProc and not the
  // edit box's own. Its answers therefore return.
  ReleaseSubclass(&m_owner, L"foreign");
  EXPECT_EQ(::SendMessageW(hEdit, ZEL_WM_SUB_GETOBJECT, 0, 0), 0x12345678);
  ::SetWindowLongPtrW(hEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(::GetPropW(hEdit, L"prev")));
  ::RemovePropW(hEdit, L"prev");
}

// Lives on the test's stack and is used by both threads, so the test waits for the thread to end
// before it returns.
struct ThreadCtx {
  HANDLE hReady;
  HWND* phWnd;
  HANDLE hDone;
};

// The window is made and destroyed in the same thread, because DestroyWindow works only for the
// thread that created it. While the thread waits it handles no messages, so a message sent to the
// box from the test's thread would get no answer during that time.
DWORD WINAPI ForeignThread(LPVOID p) {
  auto* c = static_cast<ThreadCtx*>(p);
  *c->phWnd = ::CreateWindowExW(0, L"Edit", L"", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr,
                                nullptr, nullptr);
  ::SetEvent(c->hReady);
  ::WaitForSingleObject(c->hDone, 5000);
  ::DestroyWindow(*c->phWnd);
  return 0;
}

TEST_F(Records, WindowsOfAnotherThreadAreIgnored) {
  // An edit box made by another thread: its messages would reach the
  // record on that thread, where the registry is not guarded.
  HANDLE hReady = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // Written by the other thread and read here only after hReady is set.
  HWND hForeign = nullptr;
  ThreadCtx ctx{hReady, &hForeign, ::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  HANDLE hThread = ::CreateThread(nullptr, 0, &ForeignThread, &ctx, 0, nullptr);
  ::WaitForSingleObject(hReady, 5000);
  ASSERT_NE(hForeign, nullptr);
  AttachSubclass(&m_owner, hForeign, L"thread");
  EXPECT_EQ(Named(L"thread"), nullptr);
  ::SetEvent(ctx.hDone);
  ::WaitForSingleObject(hThread, 5000);
  ::CloseHandle(hThread);
  ::CloseHandle(hReady);
  ::CloseHandle(ctx.hDone);
}

// Counts the wheel messages that reach the combo box's own procedure.
int g_nWheelsSeen = 0;
LRESULT CALLBACK CountingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEWHEEL) ++g_nWheelsSeen;
  auto* prev = reinterpret_cast<WNDPROC>(::GetPropW(hWnd, L"prev"));
  return ::CallWindowProcW(prev, hWnd, message, wParam, lParam);
}

TEST_F(Records, ComboWheelIsSwallowedOnlyWhileBlocked) {
  HWND hCombo = Child(L"ComboBox", 10, 10, CBS_DROPDOWNLIST);
  for (LPCWSTR item : {L"a", L"b", L"c"})
    ::SendMessageW(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  ::SendMessageW(hCombo, CB_SETCURSEL, 1, 0);
  ::SetPropW(hCombo, L"prev",
             reinterpret_cast<HANDLE>(::SetWindowLongPtrW(
                 hCombo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingProc))));
  // The record is attached after CountingProc, so it gets each message first and CountingProc
  // counts what it passes on.
  AttachSubclass(&m_owner, hCombo, L"combo");
  auto* p = static_cast<CZELSubCombo*>(Named(L"combo"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_bNoWheel, 0);

  g_nWheelsSeen = 0;
  p->m_bNoWheel = 1;
  // The record answers 1 itself, so the combo box never sees the wheel. Otherwise one notch down
  // would move the selection from item 1 to item 2.
  EXPECT_EQ(::SendMessageW(hCombo, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0), 1);
  EXPECT_EQ(g_nWheelsSeen, 0);
  EXPECT_EQ(::SendMessageW(hCombo, CB_GETCURSEL, 0, 0), 1);

  p->m_bNoWheel = 0;
  ::SendMessageW(hCombo, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  EXPECT_EQ(g_nWheelsSeen, 1);
  // Undone in the reverse order. The release puts CountingProc back, and then the saved procedure
  // replaces it; the other way round, the release would reinstall CountingProc after its property
  // had been removed.
  ReleaseSubclass(&m_owner, L"combo");
  ::SetWindowLongPtrW(hCombo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(::GetPropW(hCombo, L"prev")));
  ::RemovePropW(hCombo, L"prev");
}

// --- Texts ---

std::wstring Fields(std::initializer_list<std::wstring> fields, WCHAR chDelim) {
  return zel::testing::Join(fields, chDelim);
}

TEST_F(Records, PromptTextsRoundTrip) {
  HWND hEdit = Child(L"Edit");
  AttachSubclass(&m_owner, hEdit, L"p");
  CZELSub* p = Named(L"p");
  // Read from the record, so the expected texts need not spell out the default font.
  const std::wstring defaultFont = p->GetFontSpec(p->m_fontPrompt).GetString();
  // As the tests use them, g_chFM separates the fields of a text, g_chVM the values within a field
  // and g_chSVM the parts of a font.
  const WCHAR fm = g_chFM;
  // The rows build on each other. The colour is Auto until the second row sets Red; the empty
  // colours after it keep Red. An alignment that is not understood falls back to Left or Top, and
  // short forms such as "C" read back in full.
  const struct {
    std::wstring spec;
    std::wstring expected;
  } cases[] = {
      {L"Type here", Fields({L"Type here", L"Auto", L"Left", L"Top", defaultFont}, fm)},
      {Fields({L"x", L"Red", L"C", L"C"}, fm), Fields({L"x", L"Red", L"Center", L"Center", defaultFont}, fm)},
      {Fields({L"x", L"", L"Center", L"Bottom"}, fm),
       Fields({L"x", L"Red", L"Center", L"Bottom", defaultFont}, fm)},
      {Fields({L"y", L"", L"R", L"B"}, fm), Fields({L"y", L"Red", L"Right", L"Bottom", defaultFont}, fm)},
      {Fields({L"z", L"", L"nonsense", L"?"}, fm),
       Fields({L"z", L"Red", L"Left", L"Top", defaultFont}, fm)},
      // Only the text: everything else stays.
      {L"", Fields({L"", L"Red", L"Left", L"Top", defaultFont}, fm)},
  };
  for (const auto& c : cases) {
    p->SetPrompt(c.spec.c_str(), fm);
    EXPECT_EQ(std::wstring(p->GetPrompt(fm).GetString()), c.expected);
  }
  // Left and top alignment are both 0 among the DrawText flags, so the last row leaves nothing
  // set.
  EXPECT_EQ(p->m_nPromptFormat, 0u);
}

TEST_F(Records, FontSpecsReadBackIntoTheSameFont) {
  HWND hEdit = Child(L"Edit");
  AttachSubclass(&m_owner, hEdit, L"f");
  CZELSub* p = Named(L"f");
  HDC hDC = ::GetDC(hEdit);
  // The size is given in points, so the expected height depends on the resolution of the window's
  // device.
  const int nDpi = ::GetDeviceCaps(hDC, LOGPIXELSY);
  ::ReleaseDC(hEdit, hDC);
  const WCHAR svm = g_chSVM;
  CFont font;
  p->SetFontSpec(font, Fields({L"Courier New", L"10"}, svm).c_str());
  LOGFONT lf{};
  font.GetLogFont(&lf);
  EXPECT_STREQ(lf.lfFaceName, L"Courier New");
  // A positive size is converted from points: 10 at 96 dots per inch is 13 pixels, stored as -13.
  EXPECT_EQ(lf.lfHeight, -::MulDiv(10, nDpi, 72));
  // Every field, then back through the getter.
  p->SetFontSpec(font, Fields({L"Arial", L"-20", L"700", L"1", L"1", L"7", L"0", L"34", L"1", L"3",
                               L"2", L"5"},
                              svm)
                           .c_str());
  // A negative size is taken as the height itself, so -20 returns as -20 with no conversion from
  // points.
  const CString spec = p->GetFontSpec(font);
  EXPECT_EQ(std::wstring(spec.GetString()),
            Fields({L"Arial", L"-20", L"700", L"1", L"1", L"7", L"0", L"34", L"1", L"3", L"2", L"5"},
                   svm));
  CFont again;
  p->SetFontSpec(again, spec);
  // The text made by the getter is itself a valid input, and a second round changes nothing.
  EXPECT_EQ(p->GetFontSpec(again), spec);
  // A face too long for the record is cut, still terminated.
  p->SetFontSpec(font, std::wstring(40, L'F').c_str());
  font.GetLogFont(&lf);
  // The face name holds 32 characters with its terminator, which leaves 31 of the 40 given.
  EXPECT_EQ(wcslen(lf.lfFaceName), 31u);
}

TEST_F(Records, CustomColoursChooseTheFrame) {
  HWND hEdit = Child(L"Edit");
  AttachSubclass(&m_owner, hEdit, L"c");
  CZELSub* p = Named(L"c");
  const WCHAR fm = g_chFM, vm = g_chVM;
  HDC hScreen = ::GetDC(nullptr);
  CDC dc;
  dc.Attach(::CreateCompatibleDC(hScreen));
  // Made from the screen's DC, because a new memory DC holds a monochrome bitmap and one
  // compatible with it would have no colours to test.
  HBITMAP hBmp = ::CreateCompatibleBitmap(hScreen, 20, 20);
  ::ReleaseDC(nullptr, hScreen);
  // The old bitmap is kept to be selected again at the end, since GDI does not delete a bitmap
  // that is still selected into a DC.
  HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBmp);
  const CRect rc(0, 0, 20, 20);

  // An empty first set: no custom frame, whatever the other sets say.
  p->SetCustomColors(Fields({L"", L"Blue"}, fm).c_str(), fm);
  // The first set decides whether there is a custom frame at all. The blue in the second set does
  // not count without it.
  EXPECT_FALSE(p->DrawFrame(&dc, 3, nullptr, rc));

  // The first set is complete: red border, green inner border, fills and an inset of 2. The second
  // names just a border, the third is empty and the fourth has only an inset of 3.
  p->SetCustomColors(Fields({Fields({L"Red", L"RGB{0, 255, 0}", L"Window", L"Black", L"2"}, vm), L"Blue",
                             L"", Fields({L"", L"", L"", L"", L"3"}, vm)},
                            fm)
                         .c_str(),
                     fm);
  CBrush brush(RGB(0, 0, 255));
  // State 3 takes its border from the second set. States 2 and 4 have no border colour of their
  // own and fall back to the first set's red.
  const struct {
    int nState;
    COLORREF clrBorder;
  } cases[] = {{1, RGB(255, 0, 0)}, {3, RGB(0, 0, 255)}, {4, RGB(255, 0, 0)}, {2, RGB(255, 0, 0)}};
  for (const auto& c : cases) {
    ASSERT_TRUE(p->DrawFrame(&dc, c.nState, &brush, rc));
    // Column 0 is the outer border, column 1 the inner one, and the middle of the rectangle shows
    // the brush that was passed in.
    EXPECT_EQ(::GetPixel(dc.GetSafeHdc(), 0, 5), c.clrBorder) << c.nState;
    EXPECT_EQ(::GetPixel(dc.GetSafeHdc(), 10, 10), RGB(0, 0, 255)) << c.nState;
  }
  // Looks at the last drawing, state 2, whose inner border also comes from the first set.
  EXPECT_EQ(::GetPixel(dc.GetSafeHdc(), 1, 5), RGB(0, 255, 0));
  EXPECT_EQ(p->m_colorSets[0].m_nButtonInset, 2);
  EXPECT_EQ(p->m_colorSets[3].m_nButtonInset, 3);
  // The text reads back into the same sets.
  const CString spec = p->GetCustomColors(fm);
  CZELSubColorSet copy[4];
  CStringArgs args(spec, fm);
  // The getter writes all four sets, empty ones included; the loop below relies on the count.
  ASSERT_EQ(args.GetCount(), 4);
  for (int i = 0; i < 4; ++i) {
    copy[i].Parse(args.GetAt(i), vm);
    // The sets are compared as text: each parsed copy has to format to the same string as its
    // original.
    CZELStringBuffer a, b;
    copy[i].Format(a, vm);
    p->m_colorSets[i].Format(b, vm);
    EXPECT_EQ(a.GetString(), b.GetString()) << i;
  }
  ::SelectObject(dc.GetSafeHdc(), hOld);
  ::DeleteObject(hBmp);
}

TEST_F(Records, TextParsersSurviveMutatedInput) {
  HWND hEdit = Child(L"Edit");
  AttachSubclass(&m_owner, hEdit, L"Form.fuzz");
  // The name has a full stop so that the seed "Form;fuzz" can find the record, and its mutations
  // come close to finding it.
  CZELSub* p = Named(L"Form.fuzz");
  const WCHAR fm = g_chFM, vm = g_chVM, svm = g_chSVM;
  zel::testing::FuzzOptions options;
  options.count = 2000;
  options.grammar.words = {L"Center", L"C", L"Right", L"Bottom", L"RGB{", L"Vertical(", L"Gradient(",
                           L"Border(", L"Auto", L"None", L"All", L"Form", L"."};
  const auto result = zel::testing::FuzzText(
      {Fields({L"text", L"Red", L"C", L"B", Fields({L"Arial", L"10", L"700"}, svm)}, fm),
       Fields({Fields({L"Red", L"Blue", L"Vertical(Gradient(Red, Blue))", L"Black", L"2"}, vm), L"Blue"}, fm),
       L"Form;fuzz"},
      [&](const std::wstring& text) {
        p->SetPrompt(text.c_str(), fm);
        // The getters run for their effect alone: they have to cope with whatever the setter made
        // of the text.
        p->GetPrompt(fm);
        p->SetCustomColors(text.c_str(), fm);
        p->GetCustomColors(fm);
        // A new font for each text, so its GDI object is freed at the end of every round and does
        // not pile up over 2000 texts.
        CFont font;
        p->SetFontSpec(font, text.c_str());
        // The mutated text is also the current window's name, so the third step of the lookup gets
        // odd input too.
        g_strCurrentWindow = text.c_str();
        CZELSub* pFound = FindSubclass(text.c_str());
        // One record is registered, so a lookup may find it or nothing. Any other pointer is an
        // error.
        if (pFound && pFound != p) return std::string("a lookup found a stranger");
        return std::string();
      },
      options);
  EXPECT_TRUE(result.ok());
}

// --- Balloons ---

TEST_F(Records, BalloonShowsInsideTheParentAndHidesOutside) {
  HWND hEdit = Child(L"Edit");
  AttachSubclass(&m_owner, hEdit, L"b");
  CZELSub* p = Named(L"b");
  RECT rc;
  ::GetWindowRect(hEdit, &rc);
  const WCHAR fm = g_chFM;
  // The first two fields are the text and the title, and the last is the time-out in milliseconds.
  const std::wstring config = Fields({L"Hello", L"Title", L"1", L"0"}, fm);

  // Outside the parent's client area: nothing.
  p->ShowBalloon(config.c_str(), rc.left - 1000, rc.top);
  EXPECT_FALSE(p->IsBalloonShown());
  // The map goes from a parent window to the list of its records with a balloon up. A parent
  // without one has no entry, not an empty list.
  EXPECT_FALSE(g_mapBalloonSubs.PLookup(m_form));
  // An empty text: nothing.
  p->ShowBalloon(L"", rc.left + 5, rc.top + 5);
  EXPECT_FALSE(p->IsBalloonShown());

  p->ShowBalloon(config.c_str(), rc.left + 5, rc.top + 5);
  EXPECT_TRUE(p->IsBalloonShown());
  CZELSubList* pList = nullptr;
  ASSERT_TRUE(g_mapBalloonSubs.Lookup(m_form, pList));
  // pList belongs to the map and goes away with the last balloon on this form, so it is not used
  // after the box has moved.
  EXPECT_EQ(pList->GetCount(), 1);
  // Shown again while visible: listed once.
  p->ShowBalloon(config.c_str(), rc.left + 6, rc.top + 6);
  EXPECT_EQ(pList->GetCount(), 1);
  // A time-out of 0 keeps it.
  zel::testing::PumpFor(50);
  EXPECT_TRUE(p->IsBalloonShown());

  // The window leaves the parent's client area: the balloon hides and the
  // list goes with its last record.
  ::MoveWindow(hEdit, 2000, 10, 120, 24, TRUE);
  EXPECT_FALSE(p->IsBalloonShown());
  EXPECT_FALSE(g_mapBalloonSubs.PLookup(m_form));
}

TEST_F(Records, BalloonTimesOutAndHidesByProgram) {
  HWND hEdit = Child(L"Edit");
  AttachSubclass(&m_owner, hEdit, L"t");
  CZELSub* p = Named(L"t");
  RECT rc;
  ::GetWindowRect(hEdit, &rc);
  // A time-out of 30 milliseconds, at a point in screen coordinates inside the box.
  p->ShowBalloon(Fields({L"Soon gone", L"", L"0", L"30"}, g_chFM).c_str(), rc.left + 5, rc.top + 5);
  EXPECT_TRUE(p->IsBalloonShown());
  // The time-out works only while messages are pumped, so the loop pumps in short steps and gives
  // up after two seconds. The unsigned difference stays right even if the tick count wraps.
  const DWORD start = ::GetTickCount();
  while (p->IsBalloonShown() && ::GetTickCount() - start < 2000) zel::testing::PumpFor(10);
  EXPECT_FALSE(p->IsBalloonShown());
  EXPECT_FALSE(g_mapBalloonSubs.PLookup(m_form));
  // A balloon that times out sends the owner no notification, unlike a click.
  EXPECT_TRUE(m_owner.m_seen.empty());

  // The fields after the text may be left out.
  p->ShowBalloon(Fields({L"again"}, g_chFM).c_str(), rc.left + 5, rc.top + 5);
  p->HideBalloon();
  EXPECT_FALSE(p->IsBalloonShown());
  EXPECT_FALSE(g_mapBalloonSubs.PLookup(m_form));
  // Released with a balloon up: the list forgets the record.
  p->ShowBalloon(Fields({L"again"}, g_chFM).c_str(), rc.left + 5, rc.top + 5);
  ReleaseSubclass(&m_owner, L"t");
  EXPECT_FALSE(g_mapBalloonSubs.PLookup(m_form));
}

// --- The edit mask on the box ---

std::wstring BoxText(HWND hWnd) {
  WCHAR sz[64] = {};
  ::GetWindowTextW(hWnd, sz, 64);
  return sz;
}

// The end is the position after the last selected character, so a collapsed selection has equal
// values.
std::pair<DWORD, DWORD> BoxSel(HWND hWnd) {
  DWORD s = 0, e = 0;
  ::SendMessageW(hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  return {s, e};
}

// The keys GetKeyState reports down for the thread, for one step.
class HeldKeys {
 public:
  explicit HeldKeys(const std::vector<int>& keys) {
    ::GetKeyboardState(m_saved);
    BYTE state[256];
    memcpy(state, m_saved, sizeof(state));
    // The keys these tests depend on are cleared first, so a key really held on the keyboard does
    // not leak into a step. The high bit, 0x80, marks a key as down.
    for (int k : {VK_SHIFT, VK_CONTROL, VK_SUBTRACT, VK_ADD}) state[k] = 0;
    for (int k : keys) state[k] = 0x80;
    ::SetKeyboardState(state);
  }
  ~HeldKeys() { ::SetKeyboardState(m_saved); }

 private:
  BYTE m_saved[256];
};

TEST_F(Records, AMaskedBoxTakesTheFocusOnAnInputPositionWithTheSelectionCollapsed) {
  HWND hEdit = Child(L"Edit", 10, 10, ES_AUTOHSCROLL);
  HWND hOther = Child(L"Edit", 10, 50, ES_AUTOHSCROLL);
  AttachSubclass(&m_owner, hEdit, L"focus");
  auto* p = static_cast<CZELSubEdit*>(Named(L"focus"));
  ASSERT_NE(p, nullptr);
  const WCHAR fm = g_chFM;
  // Positions 0, 4 and 5 are literals, the inputs are 1 to 3 and 6 to 8, and the text is 9 long. A
  // focus at 4 therefore moves on to 6, and one at 0 to 1.
  p->SetEditMaskSpec(Fields({L"(000) 000", L"(___) ___"}, fm).c_str(), fm);
  ASSERT_EQ(BoxText(hEdit), L"(___) ___");
  ::SetActiveWindow(m_form);
  const struct {
    int nStart, nEnd;
    BOOL bReadOnly;
    DWORD nStartAfter, nEndAfter;
  } cases[] = {
      {0, -1, FALSE, 1, 1},  // the selection from a literal: onto the first input
      {4, 9, FALSE, 6, 6},   // from the literals between the groups: onto the next
      {2, 7, FALSE, 2, 2},   // already on one: the selection collapses there
      {0, -1, TRUE, 0, 9},   // read-only: no mask, the box's own focus
  };
  // The focus goes to the other box first, so that setting it on the masked box is a real change
  // and sends WM_SETFOCUS.
  for (const auto& c : cases) {
    ::SendMessageW(hEdit, EM_SETREADONLY, c.bReadOnly, 0);
    ::SetFocus(hOther);
    ::SendMessageW(hEdit, EM_SETSEL, c.nStart, c.nEnd);
    ::SetFocus(hEdit);
    // Without the focus the box would keep the selection just set, and the comparison below would
    // say nothing about the record.
    ASSERT_EQ(::GetFocus(), hEdit);
    EXPECT_EQ(BoxSel(hEdit), std::make_pair(c.nStartAfter, c.nEndAfter))
        << c.nStart << ".." << c.nEnd << (c.bReadOnly ? " read-only" : "");
  }
  ::SetFocus(nullptr);
}

TEST_F(Records, KeysWithModifiersCopyPasteUndoAndTypeTheKeypadSigns) {
  HWND hEdit = Child(L"Edit", 10, 10, ES_AUTOHSCROLL);
  AttachSubclass(&m_owner, hEdit, L"keys");
  auto* p = static_cast<CZELSubEdit*>(Named(L"keys"));
  ASSERT_NE(p, nullptr);
  const WCHAR fm = g_chFM;
  // The first position takes a sign as well as a digit, the other three take digits only; the
  // keypad steps rely on this.
  p->SetEditMaskSpec(Fields({L"#000", L"____"}, fm).c_str(), fm);
  for (WPARAM ch : {WPARAM('1'), WPARAM('2')}) ::SendMessageW(hEdit, WM_CHAR, ch, 0);
  ASSERT_EQ(BoxText(hEdit), L"12__");
  // Emptied first, so that text left by another program cannot pass for the first copy.
  ASSERT_TRUE(zel::testing::PutClipboardText(L"", m_form));

  // Each step: the selection, the keys held, the key pressed (through the
  // box, or through pre-translation), then the box and the clipboard.
  enum Route { kKeyDown, kPreTranslate };
  // The steps share one box, so their order matters. Pasting 12 behind 12 gives 1212; the minus at
  // 0 pushes the digits on and the last one drops out, leaving -121. The undo then returns to
  // 1212, which also shows that the refused plus left no step of its own. Cutting the first two
  // closes the rest up to 12__.
  const struct {
    const char* name;
    int nStart, nEnd;
    std::vector<int> held;
    Route route;
    WPARAM vk;
    const wchar_t* text;
    const wchar_t* clipboard;
    BOOL bOverwrite;
  } steps[] = {
      {"Ctrl+Insert copies the input characters", 0, 2, {VK_CONTROL}, kKeyDown, VK_INSERT, L"12__", L"12", FALSE},
      {"Shift+Insert pastes", 2, 2, {VK_SHIFT}, kKeyDown, VK_INSERT, L"1212", L"12", FALSE},
      {"Insert alone switches to overwrite", 0, 0, {}, kKeyDown, VK_INSERT, L"1212", L"12", TRUE},
      {"and back", 0, 0, {}, kKeyDown, VK_INSERT, L"1212", L"12", FALSE},
      {"the keypad's minus types '-' where the mask takes it", 0, 0, {VK_SUBTRACT}, kPreTranslate, VK_SUBTRACT,
       L"-121", L"12", FALSE},
      {"the keypad's plus is refused by a digit", 1, 1, {VK_ADD}, kPreTranslate, VK_ADD, L"-121", L"12", FALSE},
      {"Ctrl+Z undoes the typed sign", 0, 0, {VK_CONTROL}, kPreTranslate, 'Z', L"1212", L"12", FALSE},
      {"Ctrl+X cuts", 0, 2, {VK_CONTROL}, kPreTranslate, 'X', L"12__", L"12", FALSE},
      {"Ctrl+V pastes", 0, 0, {VK_CONTROL}, kPreTranslate, 'V', L"1212", L"12", FALSE},
      {"Ctrl+C copies", 1, 3, {VK_CONTROL}, kPreTranslate, 'C', L"1212", L"21", FALSE},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    ::SendMessageW(hEdit, EM_SETSEL, s.nStart, s.nEnd);
    {
      // The block ends the held keys before the checks, so reading the box and the clipboard runs
      // with the keyboard as it was.
      HeldKeys held(s.held);
      if (s.route == kKeyDown) {
        ::SendMessageW(hEdit, WM_KEYDOWN, s.vk, 0);
      } else {
        MSG msg{hEdit, WM_KEYDOWN, s.vk, 0, 0, {0, 0}};
        // True even for the refused plus: the record has dealt with the key, and it must not go on
        // to the box as an ordinary character.
        EXPECT_TRUE(p->PreTranslateMessage(&msg));
      }
    }
    EXPECT_EQ(BoxText(hEdit), s.text);
    EXPECT_EQ(zel::testing::ClipboardText(m_form), s.clipboard);
    EXPECT_EQ(p->m_bOverwrite, s.bOverwrite);
  }
  // Without a mask in force pre-translation leaves every key alone.
  ::SendMessageW(hEdit, EM_SETREADONLY, TRUE, 0);
  // A read-only box has no mask in force. Even Ctrl+V is then not handled here and goes the
  // ordinary way, so the text stays as the last step left it.
  HeldKeys held(std::vector<int>{VK_SUBTRACT, VK_CONTROL});
  MSG msg{hEdit, WM_KEYDOWN, 'V', 0, 0, {0, 0}};
  EXPECT_FALSE(p->PreTranslateMessage(&msg));
  EXPECT_EQ(BoxText(hEdit), L"1212");
}

}  // namespace
