// The controls collection: creation by type, action linking on adding,
// removal, lookups, keyboard walking, copying, comparing and the snapshot.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlComboBoxPopupBar.h"
#include "xtp/commandbars/XTPControlCustom.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControlRecentFileList.h"
#include "xtp/commandbars/XTPControlWindowList.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/tests/XTPTestCommandBar.h"

namespace {

// Keeps the controls whose parameter is "keep".
class CProtectingControls : public CXTPControls {
 public:
  // Removal asks this for a control before dropping it; both Remove and RemoveAll respect the
  // answer.
  BOOL IsControlProtected(CXTPControl* pControl) const override {
    return pControl->GetParameter() == L"keep";
  }
};

class ControlsTest : public ::testing::Test {
 protected:
  // The bar has to know its command bars before controls are added, because popup bars and actions
  // come from there.
  void SetUp() override { m_bar.SetCommandBars(&m_commandBars); }
  CXTPControls* Controls() { return m_bar.GetControls(); }

  // Declared before the bar, so it is destroyed after the bar that points to it.
  CXTPCommandBars m_commandBars;
  CXTPTestCommandBar m_bar;
};

TEST_F(ControlsTest, AddCreatesByTypeAndId) {
  // The id matters as well as the type: 35003 gives a recent file list, but a plain button when
  // the control is temporary. The last three types, 0, 12 and -1, are refused.
  struct Case {
    int type;
    int id;
    BOOL temporary;
    CRuntimeClass* expected;  // null: none
    // Kept apart from the requested type because a custom control reports the type of a button.
    int typeRead;
  } cases[] = {
      {xtpControlButton, 100, FALSE, RUNTIME_CLASS(CXTPControlButton), xtpControlButton},
      {xtpControlButton, 35003, TRUE, RUNTIME_CLASS(CXTPControlButton), xtpControlButton},
      {xtpControlButton, 35003, FALSE, RUNTIME_CLASS(CXTPControlRecentFileList), xtpControlButton},
      {xtpControlButton, 35000, FALSE, RUNTIME_CLASS(CXTPControlWindowList), xtpControlButton},
      {xtpControlPopup, 100, FALSE, RUNTIME_CLASS(CXTPControlPopup), xtpControlPopup},
      {xtpControlButtonPopup, 0, FALSE, RUNTIME_CLASS(CXTPControlPopup), xtpControlButtonPopup},
      {xtpControlSplitButtonPopup, 101, TRUE, RUNTIME_CLASS(CXTPControlPopup),
       xtpControlSplitButtonPopup},
      // The custom control keeps the button's type.
      {xtpControlCustom, 100, FALSE, RUNTIME_CLASS(CXTPControlCustom), xtpControlButton},
      {0, 100, FALSE, nullptr, 0},
      {12, 100, FALSE, nullptr, 0},
      {-1, 100, FALSE, nullptr, 0},
  };
  for (const Case& c : cases) {
    // The cases add to the same bar, so a refused type is recognised by an unchanged count and not
    // by an empty collection.
    int nBefore = Controls()->GetCount();
    CXTPControl* pControl =
        Controls()->Add(static_cast<XTPControlType>(c.type), c.id, L"p", -1, c.temporary);
    if (!c.expected) {
      EXPECT_EQ(pControl, nullptr) << c.type << " " << c.id;
      EXPECT_EQ(Controls()->GetCount(), nBefore);
      continue;
    }
    ASSERT_NE(pControl, nullptr) << c.type << " " << c.id;
    // Comparing the class pointers asks for the exact class; a derived class would fail.
    EXPECT_EQ(pControl->GetRuntimeClass(), c.expected);
    EXPECT_EQ(pControl->GetType(), c.typeRead);
    EXPECT_EQ(pControl->GetID(), c.id);
    EXPECT_EQ(pControl->GetTemporary(), c.temporary);
    EXPECT_EQ(pControl->GetParameter(), CString(L"p"));
    EXPECT_EQ(pControl->GetParent(), &m_bar);
    EXPECT_EQ(pControl->GetControls(), Controls());
    // Position -1 appends, so the new control has the last index.
    EXPECT_EQ(pControl->GetIndex(), Controls()->GetCount() - 1);
    if (c.expected == RUNTIME_CLASS(CXTPControlPopup)) {
      // Every popup control comes with a popup bar of the manager.
      CXTPCommandBar* pPopupBar = pControl->GetCommandBar();
      ASSERT_NE(pPopupBar, nullptr);
      EXPECT_TRUE(pPopupBar->IsPopupBar());
      // The popup bar must belong to the same command bars as the parent bar, or its own items
      // would find no actions or site.
      EXPECT_EQ(pPopupBar->GetCommandBars(), &m_commandBars);
    }
  }
}

TEST_F(ControlsTest, AddGivesPopupBarsOnlyToThePopupTypes) {
  // A combo box keeps the list its constructor made, with its items.
  for (int nId : {0, 1000000}) {
    auto* pCombo = dynamic_cast<CXTPControlComboBox*>(Controls()->Add(xtpControlComboBox, nId));
    ASSERT_NE(pCombo, nullptr);
    // A plain popup bar put in place of the list would fail this cast, and the strings added next
    // would have nowhere to go.
    EXPECT_NE(dynamic_cast<CXTPControlComboBoxList*>(pCombo->GetCommandBar()), nullptr) << nId;
    // AddString returns the index of the new item, so 0 and then 1 also show that the list began
    // empty.
    EXPECT_EQ(pCombo->AddString(L"one"), 0);
    EXPECT_EQ(pCombo->AddString(L"two"), 1);
    EXPECT_EQ(pCombo->GetCount(), 2);
  }
  // A gallery is a popup control too, but gets no popup bar here.
  CXTPControl* pGallery = Controls()->Add(xtpControlGallery, 101);
  ASSERT_NE(pGallery, nullptr);
  EXPECT_EQ(pGallery->GetCommandBar(), nullptr);
}

TEST_F(ControlsTest, AddControlLinksActionsOutsideTheLibrarysOwnIds) {
  // With actions on, adding a control creates the action for its id if there is none yet.
  m_commandBars.EnableActions();
  // The ids on both sides of the reserved ranges: 9100 and 9150 get no action but 9300 does, 35001
  // gets none but 35004 does. The ids 0 and 0x0FFFFFFF get none either.
  struct Case {
    int id;
    BOOL action;
  } cases[] = {
      {500, TRUE},  {9150, FALSE}, {9100, FALSE}, {9300, TRUE},
      {35001, FALSE}, {35004, TRUE}, {0, FALSE}, {0x0FFFFFFF, FALSE},
  };
  for (const Case& c : cases) {
    CXTPControl* pControl = Controls()->AddControl(new CXTPControlButton, c.id);
    EXPECT_EQ(pControl->GetAction() != nullptr, c.action) << c.id;
    // An id that gets no action is still set on the control.
    EXPECT_EQ(pControl->GetID(), c.id);
  }
  // The excluded id must not leave an unused action behind in the collection.
  EXPECT_EQ(m_commandBars.GetActions()->FindAction(9150), nullptr);

  // An action made earlier is linked even with actions off.
  m_commandBars.EnableActions(FALSE);
  CXTPControl* pLinked = Controls()->AddControl(new CXTPControlButton, 500);
  EXPECT_EQ(pLinked->GetAction(), m_commandBars.GetActions()->FindAction(500));
  // No action exists for 501, and with actions off none is made, so the control stays without one.
  CXTPControl* pPlain = Controls()->AddControl(new CXTPControlButton, 501);
  EXPECT_EQ(pPlain->GetAction(), nullptr);
  EXPECT_EQ(Controls()->AddControl(nullptr, 5), nullptr);
}

// The position is the index to insert before. The list grows as a; b a; b a c; b d a c, where 99
// lies past the end and therefore appends.
TEST_F(ControlsTest, AddControlInsertsBeforeOrAppends) {
  CXTPControl* a = Controls()->Add(xtpControlButton, 1);
  CXTPControl* b = Controls()->Add(xtpControlButton, 2, nullptr, 0);
  CXTPControl* c = Controls()->Add(xtpControlButton, 3, nullptr, 99);
  CXTPControl* d = Controls()->Add(xtpControlButton, 4, nullptr, 1);
  const CXTPControl* expected[] = {b, d, a, c};
  ASSERT_EQ(Controls()->GetCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Controls()->GetAt(i), expected[i]);
    // Inserting in the middle shifts the controls behind it, and their stored indexes have to
    // follow.
    EXPECT_EQ(Controls()->GetAt(i)->GetIndex(), i);
  }
  // An index outside the list, on either side, gives null.
  EXPECT_EQ(Controls()->GetAt(4), nullptr);
  EXPECT_EQ(Controls()->GetAt(-1), nullptr);
  // Adding only marks the layout as due; positions are calculated later.
  EXPECT_TRUE(m_bar.IsLayoutPending());
}

TEST_F(ControlsTest, RemoveSkipsForeignAndProtectedControls) {
  CXTPControl* pControl = Controls()->Add(xtpControlButton, 1);
  CXTPControls other;
  CXTPControl* pForeign = other.Add(xtpControlButton, 2);
  // The control belongs to another collection, so the call must leave both lists alone.
  Controls()->Remove(pForeign);
  EXPECT_EQ(other.GetCount(), 1);

  // The extra reference keeps the control alive after the collection lets go of it, so that its
  // cleared links can be read below.
  pControl->InternalAddRef();
  pControl->SetAction(m_commandBars.EnsureAction(1));
  Controls()->Remove(pControl);
  EXPECT_EQ(Controls()->GetCount(), 0);
  EXPECT_EQ(pControl->GetParent(), nullptr);
  EXPECT_EQ(pControl->GetControls(), nullptr);
  EXPECT_EQ(pControl->GetAction(), nullptr) << "removal unlinks the action";
  // Gives back the reference taken above; the control must not be used after this.
  pControl->InternalRelease();

  auto* pProtecting = new CProtectingControls;
  pProtecting->Add(xtpControlButton, 1, L"keep");
  pProtecting->Add(xtpControlButton, 2, L"drop");
  pProtecting->Add(xtpControlButton, 3, L"keep");
  // The first control is protected, so even a direct removal leaves the count at 3.
  pProtecting->Remove(pProtecting->GetAt(0));
  EXPECT_EQ(pProtecting->GetCount(), 3);
  // Only the middle control goes. The one with id 3 moves from index 2 to 1, and its stored index
  // must move with it.
  pProtecting->RemoveAll();
  ASSERT_EQ(pProtecting->GetCount(), 2);
  EXPECT_EQ(pProtecting->GetAt(1)->GetID(), 3);
  EXPECT_EQ(pProtecting->GetAt(1)->GetIndex(), 1);
  // Created with new, so the test's own reference is released here instead of a delete.
  pProtecting->InternalRelease();
}

TEST_F(ControlsTest, LookupsSeeVisibleControls) {
  CXTPControl* a = Controls()->Add(xtpControlButton, 10);
  CXTPControl* b = Controls()->Add(xtpControlButton, 20);
  CXTPControl* c = Controls()->Add(xtpControlButton, 20);
  a->SetRect(CRect(0, 0, 10, 10));
  // The second and third control share id and rectangle on purpose: the order in the list decides
  // first, then visibility.
  b->SetRect(CRect(10, 0, 20, 10));
  c->SetRect(CRect(10, 0, 20, 10));
  EXPECT_EQ(Controls()->FindControl(20), b);
  // The id -1 stands for no particular id and gives the first control.
  EXPECT_EQ(Controls()->FindControl(-1), a);
  EXPECT_EQ(Controls()->FindControl(30), nullptr);
  EXPECT_EQ(Controls()->HitTest(CPoint(15, 5)), b);
  b->SetVisible(FALSE);
  // A hidden control does not block the one lying under the same point.
  EXPECT_EQ(Controls()->HitTest(CPoint(15, 5)), c);
  EXPECT_EQ(Controls()->HitTest(CPoint(25, 5)), nullptr);

  a->SetHideFlags(xtpHideWrap);  // did not fit: still counted
  // The first and third control are counted. The second is out because it was made invisible,
  // whereas lack of room is no reason to leave a control out.
  EXPECT_EQ(Controls()->GetVisibleCount(), 2);
  EXPECT_EQ(Controls()->GetVisibleAt(0), a);
  EXPECT_EQ(Controls()->GetVisibleAt(1), c);
  EXPECT_EQ(Controls()->GetVisibleAt(2), nullptr);
}

TEST_F(ControlsTest, GetNextWalksAndWraps) {
  // 0 visible, 1 hidden, 2 skip-focus, 3 temporary, 4 hidden by 0x20, which
  // only a walk without the keyboard looks past.
  for (int i = 0; i < 5; ++i) Controls()->Add(xtpControlButton, i + 1, nullptr, -1, i == 3);
  // The next three lines give the controls a different reason each to be passed over, so a result
  // tells which rule applied.
  Controls()->GetAt(1)->SetHideFlags(xtpHideGeneric);
  Controls()->GetAt(2)->SetFlags(xtpFlagSkipFocus);
  Controls()->GetAt(4)->SetHideFlags(xtpHideExpand);

  // From index 0 forwards with all the options on, 1 is hidden, 2 takes no focus, 3 is temporary
  // and 4 is closed to the keyboard, so the walk returns to 0. Without the keyboard the same walk
  // stops at 4. The index -1 means starting outside the list: before the first control going
  // forwards, behind the last going backwards.
  struct Case {
    int index, direction;
    BOOL skipNoFocus, skipTemporary, keyboard;
    int expected;
  } cases[] = {
      {-1, +1, TRUE, FALSE, TRUE, 0},   {0, +1, TRUE, FALSE, TRUE, 3},
      {0, +1, TRUE, TRUE, TRUE, 0},     // full circle
      {0, +1, TRUE, TRUE, FALSE, 4},    {0, +1, FALSE, TRUE, FALSE, 2},
      {-1, -1, TRUE, TRUE, FALSE, 4},   {-1, -1, TRUE, TRUE, TRUE, 0},
      {0, -1, TRUE, FALSE, FALSE, 4},   {0, -1, TRUE, FALSE, TRUE, 3},
      {4, +1, TRUE, FALSE, TRUE, 0},    {3, +1, TRUE, TRUE, FALSE, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Controls()->GetNext(c.index, c.direction, c.skipNoFocus, c.skipTemporary,
                                  c.keyboard),
              c.expected)
        << c.index << " " << c.direction << " " << c.skipNoFocus << c.skipTemporary << c.keyboard;

  for (int i = 0; i < 5; ++i) Controls()->GetAt(i)->SetHideFlags(xtpHideGeneric);
  // From outside the list there is no start to come back to, so finding nothing gives -1.
  EXPECT_EQ(Controls()->GetNext(-1, +1), -1);
  EXPECT_EQ(Controls()->GetNext(-1, -1), -1);
  // The starting index is returned although that control is hidden too; a caller has to compare it
  // with the start to see that nothing was found.
  EXPECT_EQ(Controls()->GetNext(2, +1), 2) << "back at the start";
  CXTPControls empty;
  // With no controls there is nothing to wrap around, and the walk must end at once.
  EXPECT_EQ(empty.GetNext(-1, +1), -1);
}

TEST_F(ControlsTest, CopyAndCompareSkipTemporaries) {
  Controls()->Add(xtpControlButton, 1)->SetCaption(L"&One");
  Controls()->Add(xtpControlButton, 2, nullptr, -1, TRUE);
  Controls()->Add(xtpControlButton, 3);

  CXTPControls copy;
  // Copying replaces what the target had, so this control must be gone afterwards.
  copy.Add(xtpControlButton, 99);
  copy.Copy(Controls());
  // Of the three source controls the temporary one is left out.
  ASSERT_EQ(copy.GetCount(), 2);
  EXPECT_EQ(copy.GetAt(0)->GetCaption(), CString(L"&One"));
  EXPECT_EQ(copy.GetAt(1)->GetID(), 3);
  EXPECT_TRUE(copy.IsEqual(Controls()));
  // Checked in both directions because the temporary control sits on one side only.
  EXPECT_TRUE(Controls()->IsEqual(&copy));

  // One temporary goes to the front and one to the end, so equal controls no longer have equal
  // indexes. The comparison has to skip on both sides separately: 4, 1, 3, 5 against 1, 2, 3
  // leaves 1 and 3 on either side.
  copy.Add(xtpControlButton, 4, nullptr, 0, TRUE);
  copy.Add(xtpControlButton, 5, nullptr, -1, TRUE);
  EXPECT_TRUE(copy.IsEqual(Controls())) << "temporaries on either side are ignored";
  // A lasting control too many must be noticed whichever list is the longer one.
  copy.Add(xtpControlButton, 6);
  EXPECT_FALSE(copy.IsEqual(Controls()));
  EXPECT_FALSE(Controls()->IsEqual(&copy));
  copy.GetAt(copy.GetCount() - 1)->SetBeginGroup(TRUE);
  copy.Remove(copy.GetAt(copy.GetCount() - 1));
  // With the extra control removed the lists would match again. Index 1 is the control with id 1,
  // since a temporary stands before it, and its group start alone makes the difference.
  copy.GetAt(1)->SetBeginGroup(TRUE);
  EXPECT_FALSE(copy.IsEqual(Controls()));
}

TEST_F(ControlsTest, SnapshotIsKeptAndCopiedAlong) {
  Controls()->Add(xtpControlButton, 1);
  Controls()->Add(xtpControlButton, 2, nullptr, -1, TRUE);
  // The snapshot is a separate collection that records the lasting controls at this moment.
  Controls()->CreateSnapshot();
  CXTPOriginalControls* pSnapshot = Controls()->GetSnapshot();
  ASSERT_NE(pSnapshot, nullptr);
  EXPECT_TRUE(pSnapshot->IsOriginalControls());
  EXPECT_FALSE(Controls()->IsOriginalControls());
  // The temporary control is not recorded, and the comparison after this ignores it as well.
  EXPECT_EQ(pSnapshot->GetCount(), 1);
  EXPECT_TRUE(pSnapshot->IsEqual(Controls()));
  // The snapshot is not the bar's own collection, yet it must reach the same command bars.
  EXPECT_EQ(pSnapshot->GetCommandBars(), &m_commandBars);

  CXTPControls* pDuplicate = Controls()->Duplicate();
  ASSERT_NE(pDuplicate, nullptr);
  EXPECT_EQ(pDuplicate->GetCount(), 1);
  ASSERT_NE(pDuplicate->GetSnapshot(), nullptr);
  // The duplicate needs a snapshot of its own; sharing one would let a change through either
  // collection reach the other.
  EXPECT_NE(pDuplicate->GetSnapshot(), pSnapshot);
  EXPECT_TRUE(pDuplicate->GetSnapshot()->IsOriginalControls());

  CXTPControls copy;
  copy.Copy(Controls());
  ASSERT_NE(copy.GetSnapshot(), nullptr);
  EXPECT_EQ(copy.GetSnapshot()->GetCount(), 1);
  // Copying from a snapshot also has to drop the snapshot that the copy before left in the target.
  copy.Copy(pDuplicate->GetSnapshot());
  EXPECT_EQ(copy.GetSnapshot(), nullptr);
  // Duplicate hands its reference to the caller, who releases it.
  pDuplicate->InternalRelease();
}

TEST_F(ControlsTest, AddCloneCopiesIntoANewObject) {
  CXTPControl* pSource = Controls()->Add(xtpControlButton, 7);
  pSource->SetCaption(L"&Seven");
  // The clone goes in before the source, which moves from index 0 to 1.
  CXTPControl* pClone = Controls()->AddClone(pSource, 0);
  ASSERT_NE(pClone, nullptr);
  EXPECT_NE(pClone, pSource);
  EXPECT_EQ(Controls()->GetAt(0), pClone);
  EXPECT_EQ(pClone->GetIndex(), 0);
  EXPECT_EQ(pSource->GetIndex(), 1);
  // The two differ in position, so the index takes no part in the comparison.
  EXPECT_TRUE(pClone->IsEqual(pSource));
  EXPECT_EQ(pClone->GetParent(), &m_bar);
}

// A site window that makes the popup items' controls itself and notes
// what it was asked.
struct MenuSiteLog {
  // Requests are noted in the order they arrive, for buttons as well as popups, which lets a test
  // tell what was asked and when.
  std::vector<int> ids;
  std::vector<CString> captions;
  std::vector<CXTPControl*> created;
  // When this is FALSE the site writes to the request but returns 0, to show that such writes are
  // not used.
  BOOL bAnswer = TRUE;
  // What the site makes for a popup item, and the type it answers.
  CXTPControl* (*make)() = [] { return static_cast<CXTPControl*>(new CXTPControlButton); };
  XTPControlType answerType = xtpControlPopup;
};
// A window procedure receives no fixture pointer, so the log is reached through this global. Null
// makes the procedure pass the messages on to the default handling.
MenuSiteLog* g_pMenuSiteLog = nullptr;

// Plays the application's side of creating a control. A nonzero result means that the request was
// answered and its fields count; 0 leaves the creation to the library.
LRESULT CALLBACK MenuSiteProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == XTPWM_COMMANDBARS_CREATECONTROL && g_pMenuSiteLog) {
    auto* pCs = reinterpret_cast<XTP_COMMANDBARS_CREATECONTROL*>(lParam);
    g_pMenuSiteLog->ids.push_back(pCs->nID);
    g_pMenuSiteLog->captions.push_back(pCs->strCaption);
    // Buttons are noted but not answered, so they are built by the library even with a site
    // present.
    if (pCs->controlType != xtpControlPopup) return 0;
    // Written before the check of bAnswer, so the unanswered request carries a changed style too.
    pCs->buttonStyle = xtpButtonCaption;
    if (!g_pMenuSiteLog->bAnswer) {
      pCs->nID = 1;  // ignored: the request is not answered
      return 0;
    }
    // The new control goes into the request and from there into the collection, which owns it from
    // then on.
    pCs->pControl = g_pMenuSiteLog->make();
    pCs->controlType = g_pMenuSiteLog->answerType;
    return 1;
  }
  if (nMsg == XTPWM_COMMANDBARS_CONTROLCREATED && g_pMenuSiteLog) {
    // This message comes after the control has been made, whether by the site or by the library.
    // The pointers are kept only for comparing.
    g_pMenuSiteLog->created.push_back(
        reinterpret_cast<XTP_COMMANDBARS_CREATECONTROL*>(lParam)->pControl);
    return 0;
  }
  return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
}

class ControlsMenuTest : public ControlsTest {
 protected:
  void SetUp() override {
    // The base connects the bar and its command bars. The site is left unset here, because the
    // first test works without one.
    ControlsTest::SetUp();
    WNDCLASSW wc = {};
    wc.lpfnWndProc = MenuSiteProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    // A window class stays registered after its window is destroyed, so later tests in the same
    // process use the one registered first.
    wc.lpszClassName = L"ZelControlsMenuSite";
    ::RegisterClassW(&wc);
    m_hSite = ::CreateWindowW(L"ZelControlsMenuSite", L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                              nullptr, wc.hInstance, nullptr);
    ASSERT_NE(m_hSite, nullptr);
    // Attach ties the CWnd to the existing window; command bars take their site as a CWnd.
    m_site.Attach(m_hSite);
    g_pMenuSiteLog = &m_log;

    m_menu.CreatePopupMenu();
    // Text behind the tab is the shortcut for a plain item. For the sub-menus below it is a number
    // that serves as the control's id, since a sub-menu has no command id.
    m_menu.AppendMenu(MF_STRING, 100, L"&Open\tCtrl+O");
    HMENU hTools = ::CreatePopupMenu();
    ::AppendMenuW(hTools, MF_STRING, 200, L"&Options");
    // A sub-menu appended with MF_POPUP belongs to its parent and is destroyed with it, so its
    // handle needs no cleanup.
    m_menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hTools), L"&Tools\t32801");
    HMENU hView = ::CreatePopupMenu();
    ::AppendMenuW(hView, MF_STRING, 300, L"&Zoom");
    m_menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hView), L"&View\t0");
    m_menu.AppendMenu(MF_STRING, 0xFF00, L"&1 Document");
    ::SetMenuDefaultItem(m_menu.m_hMenu, 0, TRUE);
    // The item data is set through the plain API so that the test can find it again as the
    // control's tag.
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    info.dwItemData = 0x55;
    ::SetMenuItemInfoW(m_menu.m_hMenu, 0, TRUE, &info);
  }
  // The order matters: the log goes first so that late messages do not reach it, then the command
  // bars let go of the site, and the window is destroyed last.
  void TearDown() override {
    g_pMenuSiteLog = nullptr;
    m_commandBars.SetSite(nullptr);
    // Without this the CWnd destructor would act on a window handle that is already gone.
    m_site.Detach();
    ::DestroyWindow(m_hSite);
  }

  HWND m_hSite = nullptr;
  CWnd m_site;
  CMenu m_menu;
  MenuSiteLog m_log;
};

TEST_F(ControlsMenuTest, ItemsBecomeButtonsWithoutASite) {
  // The second argument is a position in the menu, not a command id.
  CXTPControl* pOpen = Controls()->AddMenuItem(&m_menu, 0);
  ASSERT_NE(pOpen, nullptr);
  EXPECT_EQ(pOpen->GetID(), 100);
  EXPECT_EQ(pOpen->GetType(), xtpControlButton);
  EXPECT_EQ(pOpen->GetCaption(), CString(L"&Open"));
  // The caption is split at the tab, and both parts are stored without it.
  EXPECT_EQ(pOpen->GetShortcutText(), CString(L"Ctrl+O"));
  EXPECT_TRUE(pOpen->IsItemDefault());
  EXPECT_EQ(pOpen->m_nTag, DWORD_PTR(0x55));
  // A sub-menu becomes a popup control whose bar holds its items.
  CXTPControl* pTools = Controls()->AddMenuItem(&m_menu, 1);
  ASSERT_NE(pTools, nullptr);
  EXPECT_EQ(pTools->GetRuntimeClass(), RUNTIME_CLASS(CXTPControlPopup));
  // The number is taken from the caption text behind the tab.
  EXPECT_EQ(pTools->GetID(), 32801);
  CXTPCommandBar* pToolsBar = pTools->GetCommandBar();
  ASSERT_NE(pToolsBar, nullptr);
  ASSERT_EQ(pToolsBar->GetControlCount(), 1);
  // The items of the sub-menu are added by the same call, so the popup is filled at once and not
  // on opening.
  EXPECT_EQ(pToolsBar->GetControl(0)->GetID(), 200);
  // The first MDI child entry never becomes a control.
  EXPECT_EQ(Controls()->AddMenuItem(&m_menu, 3), nullptr);
  EXPECT_EQ(Controls()->AddMenuItem(nullptr, 0), nullptr);
  // The two refused calls added nothing; only the first two items are in the bar.
  EXPECT_EQ(Controls()->GetCount(), 2);
}

TEST_F(ControlsMenuTest, TheSiteMakesPopupsFromTheirNumberedCaptions) {
  m_commandBars.SetSite(&m_site);
  CXTPControl* pTools = Controls()->AddMenuItem(&m_menu, 1);
  ASSERT_NE(pTools, nullptr);
  // One request only: once the site has answered for the popup, the item inside the sub-menu is
  // not asked about.
  ASSERT_EQ(m_log.ids.size(), 1u);
  EXPECT_EQ(m_log.ids[0], 32801);
  // The number is cut off before the site sees the caption; the id in the request already holds
  // it.
  EXPECT_EQ(m_log.captions[0], CString(L"&Tools"));
  EXPECT_EQ(pTools->GetID(), 32801);
  EXPECT_EQ(pTools->GetCaption(), CString(L"&Tools"));
  EXPECT_EQ(pTools->GetType(), xtpControlPopup);
  // The style comes from the answered request.
  EXPECT_EQ(pTools->GetStyle(), xtpButtonCaption);
  ASSERT_EQ(m_log.created.size(), 1u);
  EXPECT_EQ(m_log.created[0], pTools);

  CXTPControl* pView = Controls()->AddMenuItem(&m_menu, 2);
  ASSERT_NE(pView, nullptr);
  // Zero is not accepted as an id, so the text behind the tab is not taken for a number to cut
  // off.
  EXPECT_EQ(m_log.captions[1], CString(L"&View\t0")) << "a zero keeps the caption whole";

  // A button item the site does not answer for is built here.
  CXTPControl* pOpen = Controls()->AddMenuItem(&m_menu, 0);
  ASSERT_NE(pOpen, nullptr);
  EXPECT_EQ(pOpen->GetID(), 100);
  // Two popups made by the site and one button built by the library: the message about a created
  // control is sent for both kinds.
  EXPECT_EQ(m_log.created.size(), 3u);
}

TEST_F(ControlsMenuTest, ASiteMadeControlIsUsedAsItIs) {
  m_commandBars.SetSite(&m_site);
  // A popup control the site makes gets no popup bar of the item's here.
  m_log.make = [] { return static_cast<CXTPControl*>(new CXTPControlPopup); };
  CXTPControl* pTools = Controls()->AddMenuItem(&m_menu, 1);
  ASSERT_NE(pTools, nullptr);
  // Here the site is responsible for the bar; without an answer the library would have created and
  // filled one.
  EXPECT_EQ(pTools->GetCommandBar(), nullptr);
  EXPECT_EQ(pTools->GetType(), xtpControlPopup);
  // A custom control the site makes takes the answered type 7.
  m_log.make = [] { return static_cast<CXTPControl*>(new CXTPControlCustom); };
  // The answered type is what the control must report in the end, so it is changed together with
  // the class.
  m_log.answerType = xtpControlCustom;
  CXTPControl* pView = Controls()->AddMenuItem(&m_menu, 2);
  ASSERT_NE(pView, nullptr);
  // The answer overrides the control's own type. Added through Add, a custom control reports a
  // button.
  EXPECT_EQ(pView->GetType(), xtpControlCustom);
  EXPECT_EQ(pView->GetStyle(), xtpButtonCaption);
}

TEST_F(ControlsMenuTest, AnUnansweredRequestChangesNothing) {
  m_commandBars.SetSite(&m_site);
  m_log.bAnswer = FALSE;
  CXTPControl* pTools = Controls()->AddMenuItem(&m_menu, 1);
  ASSERT_NE(pTools, nullptr);
  // With no answer the library builds the popup as it would without a site.
  EXPECT_EQ(pTools->GetRuntimeClass(), RUNTIME_CLASS(CXTPControlPopup));
  // The site wrote 1 into the request, but the id still comes from the caption.
  EXPECT_EQ(pTools->GetID(), 32801);
  // The style written by the site is discarded as well.
  EXPECT_EQ(pTools->GetStyle(), xtpButtonAutomatic);
  // The popup's own item was asked about after the popup.
  ASSERT_EQ(m_log.ids.size(), 2u);
  EXPECT_EQ(m_log.ids[0], 32801);
  EXPECT_EQ(m_log.ids[1], 200);
}

TEST_F(ControlsMenuTest, MenuItemsLinkActionsAndNameThem) {
  m_commandBars.EnableActions();
  CXTPControl* pOpen = Controls()->AddMenuItem(&m_menu, 0);
  ASSERT_NE(pOpen, nullptr);
  ASSERT_NE(pOpen->GetAction(), nullptr);
  // An action made for this item has no caption yet, so it takes the one from the menu.
  EXPECT_EQ(pOpen->GetAction()->GetCaption(), CString(L"&Open"));
  EXPECT_EQ(pOpen->GetCaption(), CString(L"&Open"));
  // The action exists by now, so this renames it and creates nothing.
  m_commandBars.EnsureAction(100)->SetCaption(L"&Open File");
  CXTPControl* pAgain = Controls()->AddMenuItem(&m_menu, 0);
  // The second control shows the action's caption, not the menu's, so adding an item again does
  // not undo a renaming.
  EXPECT_EQ(pAgain->GetCaption(), CString(L"&Open File")) << "a named action keeps its caption";
}

}  // namespace
