// Message tables: inheritance, window-message signatures, command and
// notification routing, registered messages, CCmdUI and the reference count.
#include <gtest/gtest.h>

#include "WndTesting.h"
#include "mfc/win/Dc.h"
#include "mfc/win/GdiObjects.h"
#include "mfc/win/Menu.h"

using zel::testing::Log;

namespace {

// --- Reference count ---

struct CCounted : CCmdTarget {
  bool* m_pbDeleted;
  explicit CCounted(bool* pbDeleted) : m_pbDeleted(pbDeleted) {}
  ~CCounted() override { *m_pbDeleted = true; }
};

TEST(CmdTargetRefCount, StartsAtOneAndDeletesItselfAtZero) {
  bool bDeleted = false;
  auto* p = new CCounted(&bDeleted);
  EXPECT_EQ(p->m_dwRef, 1);
  EXPECT_EQ(p->InternalAddRef(), 2u);
  EXPECT_EQ(p->InternalRelease(), 1u);
  EXPECT_FALSE(bDeleted);
  EXPECT_EQ(p->InternalRelease(), 0u);
  EXPECT_TRUE(bDeleted);
}

struct CKept : CCmdTarget {
  int m_nFinal = 0;
  void OnFinalRelease() override { ++m_nFinal; }
};

TEST(CmdTargetRefCount, ReleaseOfZeroDoesNothing) {
  CKept kept;
  EXPECT_EQ(kept.InternalRelease(), 0u);
  EXPECT_EQ(kept.m_nFinal, 1);
  EXPECT_EQ(kept.InternalRelease(), 0u);
  EXPECT_EQ(kept.m_dwRef, 0);
  EXPECT_EQ(kept.m_nFinal, 1);
}

// --- Inheritance of tables ---

class CBaseWnd : public CWnd {
 public:
  Log log;

 protected:
  afx_msg void OnSize(UINT nType, int cx, int cy) {
    log.Add("base size " + std::to_string(nType) + " " + std::to_string(cx) + "x" +
            std::to_string(cy));
  }
  afx_msg LRESULT OnBaseOnly(WPARAM wParam, LPARAM) {
    log.Add("base only");
    return static_cast<LRESULT>(wParam) + 1;
  }
  afx_msg void OnMove(int x, int y) { log.Add("base move " + std::to_string(x) + "," + std::to_string(y)); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
  ON_WM_SIZE()
  ON_WM_MOVE()
  ON_MESSAGE(WM_USER + 1, OnBaseOnly)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
 protected:
  afx_msg void OnSize(UINT, int cx, int) { log.Add("derived size " + std::to_string(cx)); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
  ON_WM_SIZE()
END_MESSAGE_MAP()

// A class without a table of its own uses its base's.
class CPlainDerivedWnd : public CBaseWnd {};

TEST(MessageMapInheritance, DerivedEntryWinsAndBaseEntriesAreFound) {
  CDerivedWnd derived;
  zel::testing::MakeTopLevel(derived);
  derived.log.Clear();
  derived.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(120, 80));
  EXPECT_EQ(derived.SendMessage(WM_USER + 1, 41), 42);
  derived.SendMessage(WM_MOVE, 0, MAKELPARAM(-5, 7));
  EXPECT_EQ(derived.log.events,
            (std::vector<std::string>{"derived size 120", "base only", "base move -5,7"}));

  CPlainDerivedWnd plain;
  zel::testing::MakeTopLevel(plain);
  plain.log.Clear();
  plain.SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(300, 200));
  EXPECT_EQ(plain.log.events, (std::vector<std::string>{"base size 2 300x200"}));
}

// --- Window-message signatures ---

class CSignatureWnd : public CWnd {
 public:
  Log log;
  HDC m_hdcSeen = nullptr;

 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) {
    m_hdcSeen = pDC->GetSafeHdc();
    return TRUE;
  }
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point) {
    log.Add("down " + std::to_string(nFlags) + " " + std::to_string(point.x) + "," +
            std::to_string(point.y));
  }
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    log.Add("wheel " + std::to_string(nFlags) + " " + std::to_string(zDelta) + " " +
            std::to_string(pt.x));
    return TRUE;
  }
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    log.Add("key " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " +
            std::to_string(nFlags));
  }
  afx_msg LRESULT OnNcHitTest(CPoint) { return HTCAPTION; }
  afx_msg UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }
  afx_msg void OnTimer(UINT_PTR nIDEvent) { log.Add("timer " + std::to_string(nIDEvent)); }
  afx_msg void OnSetFocus(CWnd* pOldWnd) {
    log.Add(std::string("focus from ") + (pOldWnd ? "window" : "null"));
  }
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    log.Add("cursor " + std::to_string(pWnd == this) + " " + std::to_string(nHitTest) + " " +
            std::to_string(message));
    return TRUE;
  }
  afx_msg BOOL OnCopyData(CWnd*, COPYDATASTRUCT* pCopyData) {
    log.Add("copydata " + std::string(static_cast<const char*>(pCopyData->lpData),
                                       pCopyData->cbData));
    return TRUE;
  }
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI) { lpMMI->ptMinTrackSize = CPoint(33, 44); }
  afx_msg LRESULT OnThemeChangedMsg(WPARAM, LPARAM) {
    log.Add("theme");
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSignatureWnd, CWnd)
  ON_WM_ERASEBKGND()
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEWHEEL()
  ON_WM_KEYDOWN()
  ON_WM_NCHITTEST()
  ON_WM_GETDLGCODE()
  ON_WM_TIMER()
  ON_WM_SETFOCUS()
  ON_WM_SETCURSOR()
  ON_WM_COPYDATA()
  ON_WM_GETMINMAXINFO()
  ON_MESSAGE(WM_THEMECHANGED, OnThemeChangedMsg)
END_MESSAGE_MAP()

TEST(MessageMapSignatures, HandlersReceiveTheUnpackedArguments) {
  CSignatureWnd wnd;
  zel::testing::MakeTopLevel(wnd);
  wnd.log.Clear();

  HDC hdc = ::GetDC(wnd.m_hWnd);
  EXPECT_EQ(wnd.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc)), TRUE);
  EXPECT_EQ(wnd.m_hdcSeen, hdc);
  ::ReleaseDC(wnd.m_hWnd, hdc);

  wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-3, 9));
  EXPECT_EQ(wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, -120), MAKELPARAM(15, 16)), TRUE);
  wnd.SendMessage(WM_KEYDOWN, 'A', MAKELPARAM(3, 0x1E));
  EXPECT_EQ(wnd.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(1, 1)), HTCAPTION);
  EXPECT_EQ(wnd.SendMessage(WM_GETDLGCODE), DLGC_WANTALLKEYS);
  wnd.SendMessage(WM_TIMER, 77);
  wnd.SendMessage(WM_SETFOCUS, 0);
  wnd.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(wnd.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  char data[] = "abc";
  COPYDATASTRUCT cds = {1, 3, data};
  EXPECT_EQ(wnd.SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds)), TRUE);
  MINMAXINFO mmi = {};
  wnd.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  EXPECT_EQ(mmi.ptMinTrackSize.x, 33);
  EXPECT_EQ(mmi.ptMinTrackSize.y, 44);
  wnd.SendMessage(WM_THEMECHANGED);

  EXPECT_EQ(wnd.log.events,
            (std::vector<std::string>{"down 5 -3,9", "wheel 8 -120 15", "key 65 3 30", "timer 77",
                                      "focus from null", "cursor 1 1 512", "copydata abc",
                                      "theme"}));
}

// --- Commands, notifications, registered messages ---

const UINT g_msgRegistered = ::RegisterWindowMessageW(L"ZelMessageMapTest");

class CCommandWnd : public CWnd {
 public:
  Log log;
  BOOL m_bEnableUpdate = TRUE;

 protected:
  afx_msg void OnOpen() { log.Add("open"); }
  afx_msg void OnRange(UINT nID) { log.Add("range " + std::to_string(nID)); }
  afx_msg BOOL OnCommandEx(UINT nID) {
    log.Add("ex " + std::to_string(nID));
    return FALSE;
  }
  afx_msg void OnUpdateOpen(CCmdUI* pCmdUI) {
    log.Add("update " + std::to_string(pCmdUI->m_nID));
    pCmdUI->Enable(m_bEnableUpdate);
  }
  afx_msg void OnEditChange() { log.Add("edit change"); }
  afx_msg void OnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    log.Add("click from " + std::to_string(pNMHDR->idFrom));
    *pResult = 5;
  }
  afx_msg void OnNotifyRange(UINT nID, NMHDR* pNMHDR, LRESULT* pResult) {
    log.Add("notify range " + std::to_string(nID) + " code " + std::to_string(static_cast<int>(pNMHDR->code)));
    *pResult = 6;
  }
  afx_msg LRESULT OnRegistered(WPARAM wParam, LPARAM) {
    log.Add("registered");
    return static_cast<LRESULT>(wParam) * 2;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommandWnd, CWnd)
  ON_COMMAND(1001, OnOpen)
  ON_UPDATE_COMMAND_UI(1001, OnUpdateOpen)
  ON_COMMAND_EX(1002, OnCommandEx)
  ON_COMMAND_RANGE(1002, 1010, OnRange)
  ON_EN_CHANGE(2001, OnEditChange)
  ON_NOTIFY(NM_CLICK, 3001, OnClick)
  ON_NOTIFY_RANGE(10708, 3001, 3005, OnNotifyRange)
  ON_NOTIFY_RANGE(-51, 3001, 3005, OnNotifyRange)
  ON_REGISTERED_MESSAGE(g_msgRegistered, OnRegistered)
END_MESSAGE_MAP()

struct CommandCase {
  const char* name;
  UINT message;
  WPARAM wParam;
  UINT nNotifyCode;  // WM_NOTIFY only
  UINT_PTR idFrom;
  LRESULT expectedResult;
  std::vector<std::string> expected;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class CommandRouting : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandRouting, ReachesTheEntryForIdAndCode) {
  const CommandCase& c = GetParam();
  CCommandWnd wnd;
  zel::testing::MakeTopLevel(wnd);
  // A control window supplies lParam (and the id WM_NOTIFY routes by).
  HWND hWndCtl = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, wnd.m_hWnd,
                                   reinterpret_cast<HMENU>(c.idFrom), nullptr, nullptr);
  ASSERT_NE(hWndCtl, nullptr);
  LRESULT lResult;
  if (c.message == WM_NOTIFY) {
    NMHDR nmhdr = {hWndCtl, c.idFrom, c.nNotifyCode};
    lResult = wnd.SendMessage(WM_NOTIFY, c.idFrom, reinterpret_cast<LPARAM>(&nmhdr));
  } else if (c.message == WM_COMMAND && HIWORD(c.wParam) > 1) {
    lResult = wnd.SendMessage(WM_COMMAND, c.wParam, reinterpret_cast<LPARAM>(hWndCtl));
  } else {
    lResult = wnd.SendMessage(c.message, c.wParam, 0);
  }
  EXPECT_EQ(lResult, c.expectedResult);
  EXPECT_EQ(wnd.log.events, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandRouting,
    ::testing::Values(
        CommandCase{"MenuCommand", WM_COMMAND, MAKEWPARAM(1001, 0), 0, 0, 1, {"open"}},
        CommandCase{"AcceleratorCommand", WM_COMMAND, MAKEWPARAM(1001, 1), 0, 0, 1, {"open"}},
        // FALSE hands the command to the next target: this one did not take it.
        CommandCase{"ExAnsweringFalse", WM_COMMAND, MAKEWPARAM(1002, 0), 0, 0, 0, {"ex 1002"}},
        CommandCase{"RangeStart", WM_COMMAND, MAKEWPARAM(1003, 0), 0, 0, 1, {"range 1003"}},
        CommandCase{"RangeEnd", WM_COMMAND, MAKEWPARAM(1010, 0), 0, 0, 1, {"range 1010"}},
        CommandCase{"OutsideEveryEntry", WM_COMMAND, MAKEWPARAM(1011, 0), 0, 0, 0, {}},
        CommandCase{"ControlCode", WM_COMMAND, MAKEWPARAM(2001, EN_CHANGE), 0, 2001, 1,
                    {"edit change"}},
        CommandCase{"ControlCodeOtherId", WM_COMMAND, MAKEWPARAM(2002, EN_CHANGE), 0, 2002, 0, {}},
        CommandCase{"Notify", WM_NOTIFY, 0, static_cast<UINT>(NM_CLICK), 3001, 5,
                    {"click from 3001"}},
        CommandCase{"NotifyRangePositiveCode", WM_NOTIFY, 0, 10708, 3004, 6,
                    {"notify range 3004 code 10708"}},
        CommandCase{"NotifyRangeNegativeCode", WM_NOTIFY, 0, static_cast<UINT>(-51), 3005, 6,
                    {"notify range 3005 code -51"}},
        CommandCase{"NotifyOtherCode", WM_NOTIFY, 0, static_cast<UINT>(NM_DBLCLK), 3001, 0, {}},
        CommandCase{"Registered", g_msgRegistered, 21, 0, 0, 42, {"registered"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandRoutingDirect, NotificationAsCommandAndHandlerQuery) {
  CCommandWnd wnd;
  NMHDR nmhdr = {nullptr, 3001, static_cast<UINT>(NM_CLICK)};
  LRESULT lResult = 0;
  AFX_NOTIFY notify = {&lResult, &nmhdr};
  EXPECT_TRUE(wnd.OnCmdMsg(3001, MAKELONG(NM_CLICK, WM_NOTIFY), &notify, nullptr));
  EXPECT_EQ(lResult, 5);

  // A query names the handler and calls nothing.
  AFX_CMDHANDLERINFO info = {nullptr, nullptr};
  EXPECT_TRUE(wnd.OnCmdMsg(1001, CN_COMMAND, nullptr, &info));
  EXPECT_EQ(info.pTarget, &wnd);
  ASSERT_NE(info.pEntry, nullptr);
  EXPECT_EQ(info.pEntry->nID, 1001u);
  EXPECT_FALSE(wnd.OnCmdMsg(35001, CN_COMMAND, nullptr, &info));
  EXPECT_EQ(wnd.log.events, (std::vector<std::string>{"click from 3001"}));
}

// --- CCmdUI ---

TEST(CmdUI, DoUpdateEnablesByHandlerOrByCommandPresence) {
  CCommandWnd target;
  CWnd parent;
  zel::testing::MakeTopLevel(parent);
  HWND hWndButton = ::CreateWindowExW(0, L"BUTTON", L"b", WS_CHILD | BS_AUTOCHECKBOX, 0, 0, 20,
                                      20, parent.m_hWnd, nullptr, nullptr, nullptr);
  CWnd* pButton = CWnd::FromHandle(hWndButton);

  CCmdUI ui;
  ui.m_pOther = pButton;
  ui.m_nID = 1001;  // update handler disables
  target.m_bEnableUpdate = FALSE;
  EXPECT_TRUE(ui.DoUpdate(&target, TRUE));
  EXPECT_FALSE(::IsWindowEnabled(hWndButton));

  ui.m_nID = 1005;  // no update handler, a command handler (the range)
  EXPECT_FALSE(ui.DoUpdate(&target, TRUE));
  EXPECT_TRUE(::IsWindowEnabled(hWndButton));

  ui.m_nID = 4000;  // neither
  ui.DoUpdate(&target, TRUE);
  EXPECT_FALSE(::IsWindowEnabled(hWndButton));
  ui.m_nID = 4001;  // neither, but not asked to disable
  pButton->EnableWindow(TRUE);
  ui.DoUpdate(&target, FALSE);
  EXPECT_TRUE(::IsWindowEnabled(hWndButton));

  ui.SetRadio(TRUE);
  EXPECT_EQ(::SendMessageW(hWndButton, BM_GETCHECK, 0, 0), BST_CHECKED);
  ui.SetCheck(0);
  EXPECT_EQ(::SendMessageW(hWndButton, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  ui.SetText(L"new text");
  CString text;
  pButton->GetWindowText(text);
  EXPECT_EQ(text, L"new text");
  CWnd::DeleteTempMap();
}

TEST(CmdUI, DialogControlsWithoutAHandlerAreDisabledOnlyWhenPlainButtons) {
  CCommandWnd target;
  CWnd parent;
  zel::testing::MakeTopLevel(parent);
  struct Case {
    LPCWSTR lpszClass;
    DWORD dwStyle;
    UINT nId;
    BOOL bEnabledAfter;
  } cases[] = {
      {L"BUTTON", BS_PUSHBUTTON, 4000, FALSE},   // no handler: disabled
      {L"BUTTON", BS_AUTOCHECKBOX, 4000, TRUE},  // checks itself
      {L"BUTTON", BS_AUTORADIOBUTTON, 4000, TRUE},
      {L"BUTTON", BS_GROUPBOX, 4000, TRUE},
      {L"EDIT", 0, 4000, TRUE},                  // not a button
      {L"LISTBOX", 0, 4000, TRUE},
      {L"EDIT", 0, 1001, FALSE},                 // its update handler disables
  };
  std::vector<HWND> children;
  for (const Case& c : cases)
    children.push_back(::CreateWindowExW(0, c.lpszClass, L"", WS_CHILD | c.dwStyle, 0, 0, 20, 20,
                                         parent.m_hWnd,
                                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(c.nId)),
                                         nullptr, nullptr));
  target.m_bEnableUpdate = FALSE;
  parent.UpdateDialogControls(&target, TRUE);
  for (size_t i = 0; i < children.size(); ++i)
    EXPECT_EQ(::IsWindowEnabled(children[i]), cases[i].bEnabledAfter)
        << CStringA(cases[i].lpszClass).GetString() << " " << cases[i].dwStyle << " "
        << cases[i].nId;
  CWnd::DeleteTempMap();
}

// --- Handle results convert to the wrappers of the GDI and menu layer ---

TEST(WndWrapperResults, DcFontAndMenuAsHandlesOrWrappers) {
  CWnd wnd;
  zel::testing::MakeTopLevel(wnd);

  CDC* pDC = wnd.GetDC();
  ASSERT_NE(pDC, nullptr);
  EXPECT_NE(pDC->GetSafeHdc(), nullptr);
  EXPECT_EQ(wnd.ReleaseDC(pDC), 1);
  HDC hdc = wnd.GetDC();
  EXPECT_EQ(wnd.ReleaseDC(hdc), 1);

  CFont font;
  ASSERT_TRUE(font.CreatePointFont(90, L"Tahoma"));
  wnd.SetFont(&font, FALSE);
  CWnd edit;
  ASSERT_TRUE(edit.Create(L"EDIT", L"", 0, CRect(0, 0, 50, 20), &wnd, 3));
  edit.SetFont(&font, FALSE);
  CFont* pFont = edit.GetFont();
  EXPECT_EQ(pFont, &font);  // the owning wrapper
  EXPECT_EQ(static_cast<HFONT>(edit.GetFont()), static_cast<HFONT>(font));

  CMenu menu;
  ASSERT_TRUE(menu.CreateMenu());
  EXPECT_TRUE(wnd.SetMenu(&menu));
  CMenu* pMenu = wnd.GetMenu();
  EXPECT_EQ(pMenu, &menu);
  wnd.SetMenu(nullptr);
  CWnd::DeleteTempMap();
}

}  // namespace
