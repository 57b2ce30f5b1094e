// Reflection: a control's notifications reach its own object first; what it
// does not take reaches the parent's handler.
#include <gtest/gtest.h>

#include <functional>

#include "WndTesting.h"
#include "mfc/win/Dc.h"

using zel::testing::Log;

namespace {

// Sends notification messages to a parent window and checks which object handled them, in what
// order and with what result. The handlers of the child and the parent append a line to one shared
// log, and ReflectCase pairs a sending lambda with the result and the lines it must produce.
// Fixture builds the windows and then empties the log, so it has to exist before a case is sent.
// The last test lets a real button send its own notification, before and after an object is
// attached to it.
constexpr int kChildId = 100;
Log g_log;
// System colour indexes plus one, cast to brush handles: 16 for the child and 6 for the parent.
// They are no GDI objects to delete and differ, so the result tells whose brush came back.
HBRUSH g_hbrChild = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
HBRUSH g_hbrParent = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);

class CReflectingChild : public CWnd {
 public:
  // While this is TRUE the child answers with its brush; FALSE makes it answer null, which hands
  // the question on to the parent.
  BOOL m_bGiveBrush = TRUE;
  BOOL m_bTakeDblClk = FALSE;

 protected:
  // A plain reflected handler returns nothing and so takes the notification for good. Its result
  // of 11 differs from the parent's 22, which shows who answered.
  afx_msg void OnReflectClick(NMHDR*, LRESULT* pResult) {
    g_log.Add("child click");
    *pResult = 11;
  }
  // The return value decides: FALSE lets the notification go on to the parent. The result is not
  // written here, so a taken double click leaves it at 0.
  afx_msg BOOL OnReflectDblClk(NMHDR*, LRESULT*) {
    g_log.Add("child dblclk");
    return m_bTakeDblClk;
  }
  afx_msg void OnReflectClicked() { g_log.Add("child clicked"); }
  afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor) {
    g_log.Add("child ctlcolor " + std::to_string(nCtlColor) + (pDC ? " dc" : " nodc"));
    return m_bGiveBrush ? g_hbrChild : nullptr;
  }
  afx_msg void DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    g_log.Add("child draw " + std::to_string(lpDIS->itemID));
  }
  // The answer travels back in the structure and not in the message result, so the case that sends
  // this returns itemHeight.
  afx_msg void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
    g_log.Add("child measure");
    lpMIS->itemHeight = 23;
  }
  afx_msg void HScroll(UINT nSBCode, UINT nPos) {
    g_log.Add("child hscroll " + std::to_string(nSBCode) + " " + std::to_string(nPos));
  }
  // The low word of the message parameter is the event being reported, such as WM_CREATE.
  afx_msg void ParentNotify(UINT message, LPARAM) {
    g_log.Add("child parentnotify " + std::to_string(LOWORD(message)));
  }
  DECLARE_MESSAGE_MAP()
};

// NM_RCLICK and BN_SETFOCUS have no entry here although the parent handles both, which gives the
// cases without a reflected entry something to fall through to.
BEGIN_MESSAGE_MAP(CReflectingChild, CWnd)
  ON_NOTIFY_REFLECT(NM_CLICK, OnReflectClick)
  ON_NOTIFY_REFLECT_EX(NM_DBLCLK, OnReflectDblClk)
  ON_CONTROL_REFLECT(BN_CLICKED, OnReflectClicked)
  ON_WM_CTLCOLOR_REFLECT()
  ON_WM_DRAWITEM_REFLECT()
  ON_WM_MEASUREITEM_REFLECT()
  ON_WM_HSCROLL_REFLECT()
  ON_WM_PARENTNOTIFY_REFLECT()
END_MESSAGE_MAP()

class CNotifiedParent : public CWnd {
 protected:
  afx_msg void OnClick(NMHDR*, LRESULT* pResult) {
    g_log.Add("parent click");
    *pResult = 22;
  }
  afx_msg void OnDblClk(NMHDR*, LRESULT* pResult) {
    g_log.Add("parent dblclk");
    *pResult = 33;
  }
  afx_msg void OnRClick(NMHDR*, LRESULT*) { g_log.Add("parent rclick"); }
  afx_msg void OnClicked() { g_log.Add("parent clicked"); }
  afx_msg void OnSetFocusChild() { g_log.Add("parent setfocus"); }
  // The log line records whether the window passed in has the child's id, so a colour request for
  // the plain control reads "from other".
  afx_msg HBRUSH OnCtlColor(CDC*, CWnd* pWnd, UINT nCtlColor) {
    g_log.Add("parent ctlcolor " + std::to_string(nCtlColor) +
              (pWnd && pWnd->GetDlgCtrlID() == kChildId ? " from child" : " from other"));
    return g_hbrParent;
  }
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT) {
    g_log.Add("parent draw " + std::to_string(nIDCtl));
  }
  // The scroll bar pointer is null when the message comes from the window's own bar, logged as
  // "own".
  afx_msg void OnHScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
    g_log.Add("parent hscroll " + std::to_string(nSBCode) + (pScrollBar ? " bar" : " own"));
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotifiedParent, CWnd)
  ON_NOTIFY(NM_CLICK, kChildId, OnClick)
  ON_NOTIFY(NM_DBLCLK, kChildId, OnDblClk)
  ON_NOTIFY(NM_RCLICK, kChildId, OnRClick)
  ON_BN_CLICKED(kChildId, OnClicked)
  ON_BN_SETFOCUS(kChildId, OnSetFocusChild)
  ON_WM_CTLCOLOR()
  ON_WM_DRAWITEM()
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

struct Fixture {
  // Declared before the child, so the child object is destroyed first, while its parent object
  // still exists.
  CNotifiedParent parent;
  CReflectingChild child;
  HWND hWndPlain = nullptr;  // a child without an object
  Fixture() {
    zel::testing::MakeTopLevel(parent);
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(child.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 20, 20), &parent, kChildId));
    // For a child window the menu argument carries the control id, here 101. No CWnd is attached,
    // so there is no object a message could be reflected to.
    hWndPlain = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 5, 5, parent.m_hWnd,
                                  reinterpret_cast<HMENU>(kChildId + 1), nullptr, nullptr);
    // Creating a child can itself notify the parent, and those lines must not count towards a
    // case.
    g_log.Clear();
  }
  // The id is taken from the sending window itself. The structure can live on the stack because
  // SendMessage returns only after it has been handled.
  LRESULT Notify(HWND hWndFrom, int nCode) {
    NMHDR nmhdr = {hWndFrom, static_cast<UINT_PTR>(::GetDlgCtrlID(hWndFrom)),
                   static_cast<UINT>(nCode)};
    return parent.SendMessage(WM_NOTIFY, nmhdr.idFrom, reinterpret_cast<LPARAM>(&nmhdr));
  }
};

struct ReflectCase {
  const char* name;
  std::function<LRESULT(Fixture&)> send;
  LRESULT expectedResult;
  std::vector<std::string> expected;
};

// Found by Google Test through the argument's namespace, so a failure prints the case name instead
// of the raw bytes of the structure.
void PrintTo(const ReflectCase& c, std::ostream* os) { *os << c.name; }

class Reflection : public ::testing::TestWithParam<ReflectCase> {};

TEST_P(Reflection, ChildFirstThenParent) {
  Fixture f;
  // The message must be sent before the log is compared, so these two checks cannot change places.
  EXPECT_EQ(GetParam().send(f), GetParam().expectedResult);
  EXPECT_EQ(g_log.events, GetParam().expected);
}

HDC ScreenDC() {
  // Fetched on the first call and then shared, so the colour cases pass a real device context that
  // the handlers can receive as a CDC.
  static HDC hdc = ::GetDC(nullptr);
  return hdc;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reflection,
    ::testing::Values(
        ReflectCase{"NotifyTakenByChild",
                    [](Fixture& f) { return f.Notify(f.child.m_hWnd, NM_CLICK); }, 11,
                    {"child click"}},
        ReflectCase{"NotifyExDeclinedReachesParent",
                    [](Fixture& f) { return f.Notify(f.child.m_hWnd, NM_DBLCLK); }, 33,
                    {"child dblclk", "parent dblclk"}},
        ReflectCase{"NotifyExTaken",
                    [](Fixture& f) {
                      // The windows are made anew for each case, so this change does not reach the
                      // next one.
                      f.child.m_bTakeDblClk = TRUE;
                      return f.Notify(f.child.m_hWnd, NM_DBLCLK);
                    },
                    0, {"child dblclk"}},
        ReflectCase{"NotifyWithoutReflectedEntry",
                    [](Fixture& f) { return f.Notify(f.child.m_hWnd, NM_RCLICK); }, 0,
                    {"parent rclick"}},
        ReflectCase{"CommandTakenByChild",
                    [](Fixture& f) {
                      // A command that a handler took answers 1, whether the child or the parent
                      // took it; only the log tells them apart.
                      return f.parent.SendMessage(WM_COMMAND, MAKEWPARAM(kChildId, BN_CLICKED),
                                                  reinterpret_cast<LPARAM>(f.child.m_hWnd));
                    },
                    1, {"child clicked"}},
        ReflectCase{"CommandWithoutReflectedEntry",
                    [](Fixture& f) {
                      return f.parent.SendMessage(WM_COMMAND, MAKEWPARAM(kChildId, BN_SETFOCUS),
                                                  reinterpret_cast<LPARAM>(f.child.m_hWnd));
                    },
                    1, {"parent setfocus"}},
        ReflectCase{"CtlColorTakenByChild",
                    [](Fixture& f) {
                      // The colour type is the message's distance from WM_CTLCOLORMSGBOX: 0x0138 -
                      // 0x0132 is 6 for a static control, 1 for an edit control and 3 for a
                      // button.
                      return f.parent.SendMessage(WM_CTLCOLORSTATIC,
                                                  reinterpret_cast<WPARAM>(ScreenDC()),
                                                  reinterpret_cast<LPARAM>(f.child.m_hWnd));
                    },
                    reinterpret_cast<LRESULT>(g_hbrChild), {"child ctlcolor 6 dc"}},
        ReflectCase{"CtlColorNullBrushReachesParent",
                    [](Fixture& f) {
                      // The null brush counts as no answer, so both handlers are logged and the
                      // parent's brush is the result.
                      f.child.m_bGiveBrush = FALSE;
                      return f.parent.SendMessage(WM_CTLCOLOREDIT,
                                                  reinterpret_cast<WPARAM>(ScreenDC()),
                                                  reinterpret_cast<LPARAM>(f.child.m_hWnd));
                    },
                    reinterpret_cast<LRESULT>(g_hbrParent),
                    {"child ctlcolor 1 dc", "parent ctlcolor 1 from child"}},
        ReflectCase{"CtlColorOfAPlainChild",
                    [](Fixture& f) {
                      return f.parent.SendMessage(WM_CTLCOLORBTN,
                                                  reinterpret_cast<WPARAM>(ScreenDC()),
                                                  reinterpret_cast<LPARAM>(f.hWndPlain));
                    },
                    reinterpret_cast<LRESULT>(g_hbrParent), {"parent ctlcolor 3 from other"}},
        ReflectCase{"DrawItemTakenByChild",
                    [](Fixture& f) {
                      DRAWITEMSTRUCT dis = {};
                      dis.CtlType = ODT_BUTTON;
                      dis.CtlID = kChildId;
                      dis.itemID = 4;
                      dis.hwndItem = f.child.m_hWnd;
                      return f.parent.SendMessage(WM_DRAWITEM, kChildId,
                                                  reinterpret_cast<LPARAM>(&dis));
                    },
                    TRUE, {"child draw 4"}},
        ReflectCase{"DrawItemOfAMenuStaysWithTheParent",
                    [](Fixture& f) {
                      DRAWITEMSTRUCT dis = {};
                      // The item type decides before the window handle does: a menu item is not
                      // reflected even though hwndItem here names the child.
                      dis.CtlType = ODT_MENU;
                      dis.hwndItem = f.child.m_hWnd;  // a menu handle in real life
                      return f.parent.SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
                    },
                    TRUE, {"parent draw 0"}},
        ReflectCase{"MeasureItemFoundByControlId",
                    [](Fixture& f) {
                      // This structure has no window handle, so the child can be found only
                      // through its control id.
                      MEASUREITEMSTRUCT mis = {};
                      mis.CtlType = ODT_LISTBOX;
                      mis.CtlID = kChildId;
                      f.parent.SendMessage(WM_MEASUREITEM, kChildId, reinterpret_cast<LPARAM>(&mis));
                      return static_cast<LRESULT>(mis.itemHeight);
                    },
                    23, {"child measure"}},
        ReflectCase{"ScrollFromTheControl",
                    [](Fixture& f) {
                      // SB_THUMBTRACK is 5 and the position 9 sits in the high word, hence "5 9"
                      // in the log.
                      return f.parent.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 9),
                                                  reinterpret_cast<LPARAM>(f.child.m_hWnd));
                    },
                    0, {"child hscroll 5 9"}},
        ReflectCase{"ScrollOfTheParentsOwnBar",
                    [](Fixture& f) {
                      // A zero lParam means the window's own scroll bar, so there is no control to
                      // reflect to.
                      return f.parent.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
                    },
                    0, {"parent hscroll 1 own"}},
        ReflectCase{"ParentNotifyOfCreation",
                    [](Fixture& f) {
                      // WM_CREATE is 1, the number the child logs.
                      return f.parent.SendMessage(WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, kChildId),
                                                  reinterpret_cast<LPARAM>(f.child.m_hWnd));
                    },
                    0, {"child parentnotify 1"}},
        ReflectCase{"NotifyFromAChildWithoutObject",
                    [](Fixture& f) {
                      // Both wParam and idFrom claim 100, for which the parent has a click entry.
                      // The empty log proves that routing relies on neither of them.
                      NMHDR nmhdr = {f.hWndPlain, kChildId, static_cast<UINT>(NM_CLICK)};
                      // Routed by the sender's own id (kChildId + 1): no entry.
                      return f.parent.SendMessage(WM_NOTIFY, kChildId,
                                                  reinterpret_cast<LPARAM>(&nmhdr));
                    },
                    0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A real control sends the notification itself.
TEST(ReflectionLive, ClickedButtonReachesItsObjectFirst) {
  CNotifiedParent parent;
  zel::testing::MakeTopLevel(parent);
  HWND hWndButton = ::CreateWindowExW(0, L"BUTTON", L"go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                      0, 0, 40, 20, parent.m_hWnd,
                                      reinterpret_cast<HMENU>(kChildId), nullptr, nullptr);
  g_log.Clear();
  ::SendMessageW(hWndButton, BM_CLICK, 0, 0);
  // The button has no object yet, so the click goes straight to the parent's handler.
  EXPECT_EQ(g_log.events, (std::vector<std::string>{"parent clicked"}));

  CReflectingChild button;
  // Attaching the object to the same window is the only change between the two clicks, and the
  // parent's line must now be gone.
  ASSERT_TRUE(button.SubclassWindow(hWndButton));
  g_log.Clear();
  ::SendMessageW(hWndButton, BM_CLICK, 0, 0);
  EXPECT_EQ(g_log.events, (std::vector<std::string>{"child clicked"}));
  // Detaches the object while the window still exists, so the control is back on its own window
  // procedure before the object goes out of scope.
  button.UnsubclassWindow();
}

}  // namespace
