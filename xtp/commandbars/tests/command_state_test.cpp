// Command states: the idle update through the site's handlers, per-template
// hiding, controls from a Windows menu, what the site hears when the
// selection changes, help contexts and the notification of executed
// controls.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "mfc/Core.h"
#include "mfc/win/Frame.h"
#include "mfc/win/FrameworkMessages.h"
#include "mfc/win/Menu.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"

namespace {

// Drives a toolbar on a test site and checks how command states, selection, help contexts and
// executed commands pass between controls, bar and site. A test registers handlers or answers with
// the site under a command id, triggers the bar with calls such as OnIdleUpdateCmdUI, SetSelected
// or OnExecute, then reads the control's fields or the messages the site recorded. The recorded
// messages pile up, so a test that counts them again in a later step clears the site first.
// Handlers that capture locals, and pointers to locals stored in the bar, are taken back before
// the test body ends, because the fixture's bed outlives those locals. Two tests build their own
// site and command bars instead of using the bed.
class CommandStateTest : public ::testing::Test {
 protected:
  // The controls are 30 wide, so x values in steps of 30 set them edge to edge: Add(701, 0) covers
  // 0 to 30 and Add(702, 30) covers 30 to 60. The hit-test and repaint tests count on these
  // rectangles.
  CXTPControl* Add(int nId, int x) { return bed.Add(nId, CRect(x, 0, x + 30, 30)); }
  CXTPToolBar* bar() { return bed.pBar; }
  CCommandBarsTestBed bed;
};

TEST_F(CommandStateTest, TheIdleUpdateRoutesEveryControlToTheSite) {
  struct Case {
    const char* name;
    BOOL disableWithoutHandler;
    BOOL customize;
    BOOL commandHandler;
    BOOL action;
    // An int rather than a BOOL because the state has a third value: -1 on a control linked to an
    // action means that the action's own state applies.
    int startEnabled;
    int expectedEnabled;
  } cases[] = {
      {"no handler, option set", TRUE, FALSE, FALSE, FALSE, TRUE, FALSE},
      {"no handler, option clear", FALSE, FALSE, FALSE, FALSE, TRUE, TRUE},
      {"command handler", TRUE, FALSE, TRUE, FALSE, FALSE, TRUE},
      {"customize mode enables", TRUE, TRUE, FALSE, FALSE, FALSE, TRUE},
      {"customize mode, action", TRUE, TRUE, FALSE, TRUE, FALSE, -1},
      {"action without handler stores 0", TRUE, FALSE, FALSE, TRUE, -1, 0},
      {"action with handler stores -1", TRUE, FALSE, TRUE, TRUE, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bar()->GetControls()->RemoveAll();
    // Has to leave 201 without the handler that the "command handler" row registers, since the
    // later row "action without handler" expects 0.
    bed.site.m_commandCalls.clear();
    CXTPControl* pControl = Add(201, 0);
    if (c.action) pControl->SetAction(bed.pCommandBars->EnsureAction(201));
    // Linking an action stores -1 in m_bEnabled, so the start value is written after SetAction or
    // it would be lost.
    pControl->m_bEnabled = c.startEnabled;
    if (c.commandHandler) bed.site.AddCommandHandler(201);
    bed.pCommandBars->GetOptions()->bDisableCommandIfNoHandler = c.disableWithoutHandler;
    bed.pCommandBars->m_bCustomizeMode = c.customize;
    // Each start value differs from the expected one, except in the row "no handler, option
    // clear", where staying enabled is the point. With an action the pass stores -1 where a plain
    // control gets TRUE, handing the decision back to the action.
    bar()->OnIdleUpdateCmdUI(0, 0);
    EXPECT_EQ(pControl->m_bEnabled, c.expectedEnabled);
  }
  bed.pCommandBars->m_bCustomizeMode = FALSE;
}

TEST_F(CommandStateTest, UpdateHandlersSetStatesAndTexts) {
  CXTPControl* pUnchecked = Add(301, 0);
  CXTPControl* pKeptChecked = Add(302, 30);
  CXTPControl* pNamed = Add(303, 60);
  CXTPControl* pManual = Add(304, 90);
  // Starts checked, so that the 0 expected below can come only from the update.
  pUnchecked->SetChecked(TRUE);
  // The flag takes the control out of the idle pass: its handler must not be called even once.
  pManual->SetFlags(xtpFlagManualUpdate);
  bed.site.m_updateHandlers[301] = [](CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); };
  bed.site.m_updateHandlers[302] = [](CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(1);
    pCmdUI->Enable(FALSE);
  };
  // The tab splits the text: what precedes it becomes the caption, with the ampersand kept, and
  // what follows becomes the shortcut text.
  bed.site.m_updateHandlers[303] = [](CCmdUI* pCmdUI) { pCmdUI->SetText(L"&Print\tCtrl+P"); };
  int nManualCalls = 0;
  bed.site.m_updateHandlers[304] = [&](CCmdUI*) { ++nManualCalls; };
  bar()->OnIdleUpdateCmdUI(0, 0);

  EXPECT_EQ(pUnchecked->m_bEnabled, FALSE);
  EXPECT_EQ(pUnchecked->m_bChecked, 0);  // disabling unchecks
  EXPECT_EQ(pKeptChecked->m_bEnabled, FALSE);
  EXPECT_EQ(pKeptChecked->m_bChecked, 1);  // unless checked in the same pass
  EXPECT_EQ(pNamed->m_strCaption, CString(L"&Print"));
  EXPECT_EQ(pNamed->GetShortcutText(), CString(L"Ctrl+P"));
  EXPECT_EQ(nManualCalls, 0);

  // A bar tracked without notifications routes nothing.
  bar()->m_bNoNotify = TRUE;
  // The first pass left FALSE here. Set back to TRUE, the field would show it if the disabling
  // handler ran again.
  pUnchecked->m_bEnabled = TRUE;
  bar()->OnIdleUpdateCmdUI(0, 0);
  EXPECT_EQ(pUnchecked->m_bEnabled, TRUE);
}

TEST_F(CommandStateTest, AHiddenBarIsNotUpdated) {
  CXTPControl* pControl = Add(305, 0);
  bed.site.m_updateHandlers[305] = [](CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); };
  // The handler disables the control, so a state still TRUE after the update shows that the
  // handler was not reached.
  bar()->ShowWindow(SW_HIDE);
  bar()->OnIdleUpdateCmdUI(0, 0);
  EXPECT_EQ(pControl->m_bEnabled, TRUE);
  // Shows the bar without activating it. The second update then arrives as a window message
  // instead of a direct call, which covers the bar's message handling as well.
  bar()->ShowWindow(SW_SHOWNA);
  ::SendMessageW(bar()->GetSafeHwnd(), WM_IDLEUPDATECMDUI, 0, 0);
  EXPECT_EQ(pControl->m_bEnabled, FALSE);
}

TEST_F(CommandStateTest, ChildWindowsOfTheBarAreUpdatedAsDialogControls) {
  // For a child window the menu argument holds the control id, so 601 is the command the update
  // looks up. None of the three windows has a handler at first.
  HWND hButton = ::CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 200,
                                   2, 60, 20, bar()->GetSafeHwnd(), reinterpret_cast<HMENU>(601),
                                   nullptr, nullptr);
  HWND hCheck = ::CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 260,
                                  2, 20, 20, bar()->GetSafeHwnd(), reinterpret_cast<HMENU>(602),
                                  nullptr, nullptr);
  HWND hEdit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 280, 2, 60, 20,
                                 bar()->GetSafeHwnd(), reinterpret_cast<HMENU>(603), nullptr,
                                 nullptr);
  bar()->OnIdleUpdateCmdUI(0, 0);
  EXPECT_FALSE(::IsWindowEnabled(hButton));
  EXPECT_TRUE(::IsWindowEnabled(hCheck));  // auto buttons work alone
  EXPECT_TRUE(::IsWindowEnabled(hEdit));   // as every window that is not a button
  // Now that 601 has a handler, the next pass must enable the push button again; the disabling is
  // not final.
  bed.site.AddCommandHandler(601);
  bar()->OnIdleUpdateCmdUI(0, 0);
  EXPECT_TRUE(::IsWindowEnabled(hButton));
  ::DestroyWindow(hButton);
  ::DestroyWindow(hCheck);
  ::DestroyWindow(hEdit);
}

// An MDI site whose active child belongs to template 129.
class CTemplateCommandBars : public CXTPCommandBars {
 public:
  // Changing m_nTemplate stands for activating another child; UpdateDocTemplateControls has to
  // pick up the new value on its next call.
  UINT GetActiveDocTemplate() override { return m_nTemplate; }
  UINT m_nTemplate = 129;
};

// The override must sit in the command bars object itself, so this test sets up site, command bars
// and bar by hand. The bar gets its command bars and joins m_arrBars before its window is created.
TEST(CommandStateTemplateTest, TemplateMapsHideAndShowControls) {
  CCommandBarsTestSite site;
  ASSERT_TRUE(site.CreateSite());
  auto* pCommandBars = new CTemplateCommandBars;
  pCommandBars->SetSite(&site);
  auto* pBar = new CXTPToolBar;
  pBar->SetCommandBars(pCommandBars);
  pCommandBars->m_arrBars.Add(pBar);
  ASSERT_TRUE(CreateTestBarWindow(pBar, &site, CRect(0, 0, 300, 30)));
  CXTPControl* pAssigned129 = pBar->GetControls()->Add(xtpControlButton, 1);
  CXTPControl* pAssigned130 = pBar->GetControls()->Add(xtpControlButton, 2);
  CXTPControl* pExcluded129 = pBar->GetControls()->Add(xtpControlButton, 3);
  CXTPControl* pFree = pBar->GetControls()->Add(xtpControlButton, 4);
  // A control with assigned templates shows only for those, one with excluded templates shows for
  // all but those, and one with neither shows for both templates tried here. For 129, controls 1
  // and 4 stay visible; for 130, controls 2, 3 and 4 do.
  pAssigned129->m_mapDocTemplatesAssigned.SetAt(129, TRUE);
  pAssigned130->m_mapDocTemplatesAssigned.SetAt(130, TRUE);
  pExcluded129->m_mapDocTemplatesExcluded.SetAt(129, TRUE);
  // Cleared so that the xtpIdleLayout bit checked below can come only from the change of
  // visibility.
  pBar->m_nIdleFlags = 0;

  pBar->UpdateDocTemplateControls();
  EXPECT_TRUE(pAssigned129->IsVisible());
  EXPECT_FALSE(pAssigned130->IsVisible());
  EXPECT_FALSE(pExcluded129->IsVisible());
  EXPECT_TRUE(pFree->IsVisible());
  EXPECT_TRUE(pBar->m_nIdleFlags & xtpIdleLayout);

  pCommandBars->m_nTemplate = 130;
  pBar->UpdateDocTemplateControls();
  EXPECT_FALSE(pAssigned129->IsVisible());
  EXPECT_TRUE(pAssigned130->IsVisible());
  EXPECT_TRUE(pExcluded129->IsVisible());

  // Without a template nothing changes.
  pCommandBars->m_nTemplate = 0;
  // With template 0 the controls keep what 130 gave them: control 1 stays hidden, and no layout is
  // requested.
  pBar->m_nIdleFlags = 0;
  pBar->UpdateDocTemplateControls();
  EXPECT_FALSE(pAssigned129->IsVisible());
  EXPECT_EQ(pBar->m_nIdleFlags, 0u);
  // Gives up the test's reference while the site, a local of this function, still exists.
  pCommandBars->InternalRelease();
}

// Separators become no controls of their own; they start a group at the next item. The two in a
// row count as one, and the trailing one has no item to mark, so seven menu entries give four
// controls.
TEST_F(CommandStateTest, LoadMenuMarksGroupsAndBreaks) {
  HMENU hMenu = ::CreatePopupMenu();
  ::AppendMenuW(hMenu, MF_STRING, 401, L"&New");
  ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(hMenu, MF_STRING | MF_CHECKED, 402, L"&Open");
  ::AppendMenuW(hMenu, MF_STRING | MF_MENUBARBREAK, 403, L"&Save");
  ::AppendMenuW(hMenu, MF_STRING | MF_MENUBREAK | MF_GRAYED, 404, L"Save &As");
  ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
  CMenu menu;
  menu.Attach(hMenu);
  // A null menu is refused and leaves no controls behind, as the count of 4 after the real load
  // confirms.
  EXPECT_FALSE(bar()->LoadMenu(nullptr, TRUE));
  ASSERT_TRUE(bar()->LoadMenu(&menu, TRUE));
  // Stops the test on a wrong count, because the loop below indexes four controls.
  ASSERT_EQ(bar()->GetControlCount(), 4);
  struct Expected {
    int id;
    BOOL group;
    BOOL wrap;
    int checked;
    int enabled;
  } expected[] = {{401, FALSE, FALSE, 0, TRUE},
                  {402, TRUE, FALSE, 1, TRUE},
                  {403, TRUE, TRUE, 0, TRUE},
                  {404, FALSE, TRUE, 0, FALSE}};
  for (int i = 0; i < 4; ++i) {
    CXTPControl* pControl = bar()->GetControl(i);
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(pControl->GetID(), expected[i].id);
    EXPECT_EQ(pControl->GetBeginGroup(), expected[i].group);
    // The masked flag is a bit and not necessarily 1, so both sides are reduced to true or false
    // before they are compared.
    EXPECT_EQ((pControl->GetFlags() & xtpFlagWrapRow) != 0, expected[i].wrap != 0);
    EXPECT_EQ(pControl->m_bChecked, expected[i].checked);
    EXPECT_EQ(pControl->m_bEnabled, expected[i].enabled);
  }
  menu.DestroyMenu();
}

TEST_F(CommandStateTest, SelectionTellsTheSiteAndShowsTheDescriptionOnce) {
  CXTPControl* pOpen = Add(501, 0);
  pOpen->SetDescription(L"Opens a file");
  // While the control is selected, this id must appear in m_nIDHelpTracking; deselecting sets that
  // back to 0.
  pOpen->m_nHelpId = 77;
  bar()->SetSelected(0, 0);
  ASSERT_EQ(bed.site.Count(0x2856), 1);
  // The message carries the selected control's pointer in wParam, and 0 once nothing is selected.
  EXPECT_EQ(bed.site.Messages(0x2856)[0].wParam, reinterpret_cast<WPARAM>(pOpen));
  auto texts = bed.site.Messages(WM_SETMESSAGESTRING);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"Opens a file");
  EXPECT_EQ(bed.pCommandBars->m_nIDHelpTracking, 77u);

  // Index -1 clears the selection. The description shown before must be taken back by exactly one
  // pop message.
  bar()->SetSelected(-1, 0);
  auto pops = bed.site.Messages(WM_POPMESSAGESTRING);
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_EQ(pops[0].wParam, 0xE001u);
  // The site still holds the message from the first selection, so the last one is the one to look
  // at.
  EXPECT_EQ(bed.site.Messages(0x2856).back().wParam, 0u);
  EXPECT_EQ(bed.pCommandBars->m_nIDHelpTracking, 0u);

  // The control just clicked shows no description until the mouse leaves.
  bed.site.Clear();
  // Holds a control index, here that of pOpen. The first selection and its end stay silent, and
  // leaving the control lifts the suppression, so the selection after that sends the text again.
  bar()->m_nClickedControl = 0;
  bar()->SetSelected(0, 0);
  bar()->SetSelected(-1, 0);
  EXPECT_EQ(bed.site.Count(WM_SETMESSAGESTRING) + bed.site.Count(WM_POPMESSAGESTRING), 0);
  bar()->SetSelected(0, 0);
  EXPECT_EQ(bed.site.Count(WM_SETMESSAGESTRING), 1);

  // Without the option no status text goes out.
  bar()->SetSelected(-1, 0);
  // Cleared after deselecting, so the pop message of that step does not count here.
  bed.site.Clear();
  bed.pCommandBars->GetOptions()->bShowStatusBarDescriptions = FALSE;
  bar()->SetSelected(0, 0);
  EXPECT_EQ(bed.site.Count(WM_SETMESSAGESTRING), 0);
  // The option silences only the status text; the site still hears of the selection.
  EXPECT_EQ(bed.site.Count(0x2856), 1);
}

TEST_F(CommandStateTest, TheHelpHitTestGivesTheControlsHelpContext) {
  CXTPControl* pOwn = Add(701, 0);
  // A help id of its own wins over the command id: at x = 10 the answer is 0x10000 + 9 and not
  // 0x10000 + 701.
  pOwn->m_nHelpId = 9;
  CXTPControl* pByAction = Add(702, 30);
  pByAction->SetAction(bed.pCommandBars->EnsureAction(702));
  Add(703, 60);
  struct Case {
    int x;
    LRESULT expected;
  } cases[] = {{10, 0x10000 + 9}, {40, 0x10000 + 702}, {70, 0x10000 + 703}, {250, 0x50000 + 0xE900}};
  for (const Case& c : cases)
    EXPECT_EQ(::SendMessageW(bar()->GetSafeHwnd(), WM_HELPHITTEST, 0, MAKELPARAM(c.x, 10)),
              c.expected)
        << c.x;
}

TEST_F(CommandStateTest, ExecutionNotifiesTheSiteBeforeTheCommand) {
  CXTPControl* pControl = Add(801, 0);
  struct Case {
    LRESULT siteAnswer;
    BOOL routedHandler;
    int commands;
  } cases[] = {{0, FALSE, 1}, {1, FALSE, 0}, {0, TRUE, 0}};
  for (const Case& c : cases) {
    bed.site.Clear();
    bed.site.answers[XTPWM_CONTROLNOTIFY] = c.siteAnswer;
    bed.site.m_notifyResults.clear();
    if (c.routedHandler) bed.site.m_notifyResults[801] = 5;
    pControl->OnExecute();
    auto notes = bed.site.Messages(XTPWM_CONTROLNOTIFY);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].wParam, 801u);
    EXPECT_EQ(bed.site.Count(WM_COMMAND), c.commands);
  }
  // The notification carries the control and code 100.
  bed.site.answers[XTPWM_CONTROLNOTIFY] = 0;
  // lParam is a pointer to the notification, so it is read while the message is being handled and
  // not later from the recorded list.
  bed.site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    if (m.message != XTPWM_CONTROLNOTIFY) return;
    auto* pNM = reinterpret_cast<NMXTPCONTROL*>(m.lParam);
    EXPECT_EQ(pNM->hdr.code, 100u);
    EXPECT_EQ(pNM->pControl, pControl);
  };
  pControl->OnExecute();
  // The callback refers to the local pControl, and the site lives on after the test body.
  bed.site.onMessage = nullptr;

  // A control without an id executes nothing.
  bed.site.Clear();
  // With id 0 even the notification is left out, not just the command.
  pControl->m_nId = 0;
  pControl->OnExecute();
  EXPECT_EQ(bed.site.Count(XTPWM_CONTROLNOTIFY) + bed.site.Count(WM_COMMAND), 0);
}

TEST_F(CommandStateTest, ABarTrackedForAReturnedCommandStoresItInsteadOfSendingIt) {
  CXTPControl* pControl = Add(901, 0);
  int nResult = 0;
  // A non-null pointer redirects the command: OnExecute writes the id there and sends the site
  // neither notification nor command.
  bar()->m_pReturnCmd = &nResult;
  bar()->SetTrackingMode(1, FALSE, FALSE);
  pControl->OnExecute();
  EXPECT_EQ(nResult, 901);
  EXPECT_EQ(bar()->GetTrackingMode(), 0);  // the popups closed
  EXPECT_EQ(bed.site.Count(WM_COMMAND) + bed.site.Count(XTPWM_CONTROLNOTIFY), 0);
  // nResult is about to go out of scope, so the bar must not keep its address.
  bar()->m_pReturnCmd = nullptr;
}

TEST_F(CommandStateTest, TheRedrawLockOnlyMarksTheRedrawPending) {
  Add(950, 0);
  // Handles the paints left over from creating the bar and adding the control; otherwise
  // GetUpdateRect would report an area that Redraw did not cause.
  PumpTestMessages();
  bar()->m_nLockRedraw = 1;
  bar()->m_nIdleFlags = 0;
  CRect rc(0, 0, 30, 30);
  bar()->Redraw(&rc, TRUE);
  EXPECT_TRUE(bar()->m_nIdleFlags & xtpIdleRedraw);
  RECT rcUpdate;
  // GetUpdateRect returns zero when nothing needs painting, so the locked Redraw has invalidated
  // nothing and only set the idle flag.
  EXPECT_FALSE(::GetUpdateRect(bar()->GetSafeHwnd(), &rcUpdate, FALSE));
  bar()->m_nLockRedraw = 0;
  // With the lock gone, the idle pass carries out the postponed redraw: it clears the flag and
  // invalidates the window.
  bar()->OnIdleUpdateCmdUI(0, 0);
  EXPECT_FALSE(bar()->m_nIdleFlags & xtpIdleRedraw);
  EXPECT_TRUE(::GetUpdateRect(bar()->GetSafeHwnd(), &rcUpdate, FALSE));
}

TEST_F(CommandStateTest, CodeMinusTwoRepaintsTheControl) {
  CXTPControl* pControl = Add(960, 30);
  // Empties the update region first, so that the rectangle found below is the control's alone.
  PumpTestMessages();
  // CN_EVENT is unsigned in MFC, hence the cast to the int code, -2. With this code, id 1 is
  // handled and invalidates just the control's rectangle, while id 2 is not handled.
  EXPECT_TRUE(pControl->OnCmdMsg(1, static_cast<int>(CN_EVENT), nullptr, nullptr));
  RECT rcUpdate;
  ASSERT_TRUE(::GetUpdateRect(bar()->GetSafeHwnd(), &rcUpdate, FALSE));
  EXPECT_EQ(CRect(rcUpdate), CRect(30, 0, 60, 30));
  EXPECT_FALSE(pControl->OnCmdMsg(2, static_cast<int>(CN_EVENT), nullptr, nullptr));
}

TEST_F(CommandStateTest, CommandsGoToTheOwnerTheFrameworkRecords) {
  CXTPControl* pControl = Add(970, 0);
  CCommandBarsTestSite owner;
  ASSERT_TRUE(owner.CreateSite(CRect(600, 100, 700, 200)));
  // SetOwner records the owner in the framework's CWnd. From then on the command goes there
  // instead of to the bed's site.
  bar()->SetOwner(&owner);
  pControl->OnExecute();
  EXPECT_EQ(owner.Count(WM_COMMAND), 1);
  EXPECT_EQ(bed.site.Count(WM_COMMAND), 0);
  // The explicit owner wins over the framework's.
  bar()->m_pOwner = &bed.site;
  pControl->OnExecute();
  EXPECT_EQ(bed.site.Count(WM_COMMAND), 1);
  // The second site is a local destroyed before the bed, so both owner settings are undone while
  // it still exists.
  bar()->m_pOwner = nullptr;
  bar()->SetOwner(nullptr);
}

// A toolbar button is pressed while its command runs; afterwards it is
// released and the bar brings its command states up to date.
TEST_F(CommandStateTest, AToolbarButtonIsPressedWhileItsCommandRunsThenTheBarUpdates) {
  CXTPControl* pControl = Add(980, 0);
  std::vector<std::string> events;
  // -1 would show that the command never reached the callback, which 0 could not tell from a
  // released button.
  int nPressedAtCommand = -1;
  bed.site.m_updateHandlers[980] = [&](CCmdUI*) { events.push_back("update"); };
  bed.site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    // Other messages, such as the notification sent before the command, arrive here too and would
    // spoil the recorded order.
    if (m.message != WM_COMMAND) return;
    events.push_back("command");
    nPressedAtCommand = pControl->GetPressed();
  };
  pControl->OnExecute();
  bed.site.onMessage = nullptr;
  // The handler refers to the local events vector, so it must go before the vector does.
  bed.site.m_updateHandlers.erase(980);
  EXPECT_EQ(nPressedAtCommand, 2);
  EXPECT_EQ(pControl->GetPressed(), 0);
  // Two entries mean one command and one update. Nobody calls the idle update here; it follows
  // from the execution itself.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], "command");
  EXPECT_EQ(events[1], "update");
}

// A frame site in help mode.
TEST(CommandBarHelpModeTest, InHelpModeThePopupControlsAnswerAsMenus) {
  // Created with new and not deleted here, because a CFrameWnd deletes itself when its window is
  // destroyed.
  CFrameWnd* pFrame = new CFrameWnd;
  ASSERT_TRUE(pFrame->Create(nullptr, L"Frame", WS_POPUP | WS_VISIBLE, CRect(100, 100, 500, 300)));
  auto* pCommandBars = new CXTPCommandBars;
  pCommandBars->SetSite(pFrame);
  auto* pBar = new CXTPToolBar;
  pBar->SetCommandBars(pCommandBars);
  pCommandBars->m_arrBars.Add(pBar);
  ASSERT_TRUE(CreateTestBarWindow(pBar, pFrame, CRect(0, 0, 300, 30)));
  CXTPControl* pPopup = pBar->GetControls()->Add(xtpControlButton, 0);
  // Added as a button and then retyped: the hit test below has to go by m_controlType.
  pPopup->m_controlType = xtpControlPopup;
  pPopup->SetRect(CRect(0, 0, 30, 30));
  CXTPControl* pButton = pBar->GetControls()->Add(xtpControlButton, 12);
  pButton->SetRect(CRect(30, 0, 60, 30));

  auto hitAt = [&](int x) {
    // WM_NCHITTEST takes screen coordinates, so the client point is converted first.
    POINT pt = {x, 10};
    ::ClientToScreen(pBar->GetSafeHwnd(), &pt);
    return ::SendMessageW(pBar->GetSafeHwnd(), WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
  };
  EXPECT_EQ(hitAt(10), HTCLIENT);  // outside help mode the system answers
  pFrame->m_bHelpMode = HELP_ACTIVE;
  // Only the popup at 0 to 30 answers as a menu. The plain button at 30 to 60 and the empty part
  // at 200 remain client area.
  EXPECT_EQ(hitAt(10), HTMENU);
  EXPECT_EQ(hitAt(40), HTCLIENT);
  EXPECT_EQ(hitAt(200), HTCLIENT);
  pFrame->m_bHelpMode = HELP_INACTIVE;
  // The command bars are released while the frame they use as site still exists.
  pCommandBars->InternalRelease();
  pFrame->DestroyWindow();
}

}  // namespace
