// The manager: its bar list, actions on request, the customize state, the
// personalised-menu state of commands and controls, and the options kept
// in the application's profile.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "mfc/Core.h"
#include "mfc/win/App.h"
#include "mfc/win/DocTemplate.h"
#include "mfc/win/Document.h"
#include "mfc/win/Frame.h"
#include "mfc/win/View.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/tests/XTPTestCommandBar.h"
#include "xtp/common/XTPMenuSoundPlayer.h"
#include "zel/testing/TempDir.h"

namespace {

// A popup-type control whose popup bar the test supplies.
class CPopupLikeControl : public CXTPControlButton {
 public:
  // Returns whatever bar the test has set, including none, so one control can stand for a popup
  // with items, an empty popup and a popup without a bar.
  CXTPCommandBar* GetCommandBar() const override { return m_pPopupBar; }
  CXTPCommandBar* m_pPopupBar = nullptr;  // not owned
};

TEST(CommandBarsTest, BarListHoldsTheHandedOverReferences) {
  auto* pFirst = new CXTPTestCommandBar;
  auto* pSecond = new CXTPTestCommandBar;
  pFirst->m_nBarID = 5;
  pSecond->m_nBarID = 5;
  // The second bar now has two references: one for the list to take over and one for the test.
  pSecond->InternalAddRef();
  {
    CXTPCommandBarList list(nullptr);
    list.Add(pFirst);
    list.Add(pSecond);
    EXPECT_TRUE(list.Lookup(pSecond));
    // Both bars have the id 5, and the one added first is found.
    EXPECT_EQ(list.FindCommandBar(5), pFirst);
    EXPECT_EQ(list.FindCommandBar(6), nullptr);
    // The lookup compares the pointer and not the id, so a bar that was not added is not found.
    CXTPTestCommandBar outside;
    EXPECT_FALSE(list.Lookup(&outside));
  }
  // The list dropped one reference each: the second bar lives on.
  EXPECT_EQ(pSecond->InternalRelease(), 0u);
}

// Has the signature of the system's PlaySound function, so it can take its place, and reports
// success without making a sound.
BOOL WINAPI SilentPlay(LPCWSTR, HMODULE, DWORD) { return TRUE; }

TEST(CommandBarsTest, DestroyingTheCommandBarsStopsTheMenuSounds) {
  CXTPMenuSoundPlayer* pPlayer = XTPMenuSoundPlayer();
  // The player is shared by the whole process, so a thread that an earlier test may have started
  // is stopped before the play function is exchanged.
  pPlayer->StopThread();
  pPlayer->SetPlayFunction(&SilentPlay);
  {
    CXTPCommandBars commandBars;
    // Starts the sound thread, so there is something for the manager's destructor to stop at the
    // end of the scope.
    pPlayer->Play(CXTPMenuSoundPlayer::xtpSoundMenuPopup);
    EXPECT_TRUE(pPlayer->IsThreadRunning());
  }
  EXPECT_FALSE(pPlayer->IsThreadRunning());
  // Takes the silent function out again, since the shared player outlives this test.
  pPlayer->SetPlayFunction(nullptr);
}

TEST(CommandBarsTest, EnsureActionMakesOneActionPerId) {
  CXTPCommandBars commandBars;
  CXTPControlAction* pAction = commandBars.EnsureAction(1001);
  ASSERT_NE(pAction, nullptr);
  // A second request for the id returns the same object, and the count of 1 confirms that no
  // duplicate was added.
  EXPECT_EQ(commandBars.EnsureAction(1001), pAction);
  EXPECT_EQ(commandBars.GetActions()->GetCount(), 1);
  // The links back matter as well: the action knows its list, and the list and the options know
  // their manager.
  EXPECT_EQ(pAction->GetActions(), commandBars.GetActions());
  EXPECT_EQ(commandBars.GetActions()->GetCommandBars(), &commandBars);
  EXPECT_EQ(commandBars.GetOptions()->m_pCommandBars, &commandBars);
  EXPECT_NE(commandBars.GetToolTipContext(), nullptr);
}

TEST(CommandBarsTest, CustomizeModeMarksTheLayoutAndDropsTheDragControl) {
  CXTPCommandBars commandBars;
  auto* pControl = new CXTPControlButton;
  commandBars.SetDragControl(pControl);
  EXPECT_EQ(commandBars.GetDragControl(), pControl);
  // Cleared after the setup, so the dirty mark found below comes from the mode change.
  commandBars.GetOptions()->bDirtyState = FALSE;

  // The references run as follows: 1 from new, 2 with the manager's, 3 with this one. Entering the
  // mode takes the manager's away, so the first release leaves 1 and the second ends the control.
  pControl->InternalAddRef();
  commandBars.SetCustomizeMode(TRUE);
  EXPECT_TRUE(commandBars.IsCustomizeMode());
  EXPECT_TRUE(commandBars.GetOptions()->bDirtyState);
  EXPECT_EQ(commandBars.GetDragControl(), nullptr);
  EXPECT_EQ(pControl->InternalRelease(), 1u) << "the manager gave its reference back";
  pControl->InternalRelease();

  // With this flag set the cues follow the customize mode, so leaving the mode hides them.
  commandBars.m_bUseKeyboardCues = TRUE;
  commandBars.SetCustomizeMode(FALSE);
  EXPECT_FALSE(commandBars.IsKeyboardCuesVisible()) << "cues follow the mode when on keyboard use";
}

TEST(CommandBarsTest, CommandsStayHiddenUntilUsed) {
  CXTPCommandBars commandBars;
  CXTPCommandBarsOptions* pOptions = commandBars.GetOptions();
  pOptions->m_mapHiddenCommands.SetAt(10, TRUE);
  pOptions->bDirtyState = FALSE;

  // Id 11 is not in the hidden set, so it is neither recorded as used nor does it mark the options
  // as changed.
  commandBars.SetCommandUsed(11);
  EXPECT_FALSE(pOptions->bDirtyState) << "a command that is not hidden changes nothing";
  EXPECT_EQ(pOptions->m_mapUsedCommands.GetCount(), 0);

  EXPECT_TRUE(commandBars.IsCommandHidden(10));
  commandBars.SetCommandUsed(10);
  EXPECT_TRUE(pOptions->bDirtyState);
  // Being used outweighs being listed as hidden; the two sets are looked at together.
  EXPECT_FALSE(commandBars.IsCommandHidden(10));
}

TEST(CommandBarsTest, PopupsHideWhenEveryItemIsHidden) {
  CXTPCommandBars commandBars;
  CXTPCommandBarsOptions* pOptions = commandBars.GetOptions();
  // Both items of the popup bar below are hidden, so the result depends on the option, the
  // control's type and whether 21 has been used.
  pOptions->m_mapHiddenCommands.SetAt(20, TRUE);
  pOptions->m_mapHiddenCommands.SetAt(21, TRUE);

  CXTPTestCommandBar popupBar;
  popupBar.GetControls()->Add(xtpControlButton, 20);
  popupBar.GetControls()->Add(xtpControlButton, 21);
  CPopupLikeControl popup;
  popup.m_controlType = xtpControlPopup;
  popup.m_nId = 30;
  // Without a bar there are no items to judge by, so the popup stays visible.
  EXPECT_FALSE(commandBars.IsControlHidden(&popup)) << "no popup bar";
  popup.m_pPopupBar = &popupBar;

  // Hiding needs the option, a popup type and no visible item. The last row breaks the third
  // condition: 21 has been used, and one visible item keeps the whole popup.
  struct Case {
    BOOL autoHide;
    XTPControlType type;
    BOOL used21;
    BOOL expected;
  } cases[] = {
      {TRUE, xtpControlPopup, FALSE, TRUE},
      {FALSE, xtpControlPopup, FALSE, FALSE},
      {TRUE, xtpControlSplitButtonPopup, FALSE, TRUE},
      {TRUE, xtpControlButton, FALSE, FALSE},
      {TRUE, xtpControlPopup, TRUE, FALSE},
  };
  for (const Case& c : cases) {
    pOptions->bAutoHideUnusedPopups = c.autoHide;
    popup.m_controlType = c.type;
    // The options are shared by all cases, so a used command from one must not reach the next.
    pOptions->m_mapUsedCommands.RemoveAll();
    if (c.used21) pOptions->m_mapUsedCommands.SetAt(21, TRUE);
    EXPECT_EQ(commandBars.IsControlHidden(&popup), c.expected)
        << c.autoHide << " " << c.type << " " << c.used21;
  }

  CXTPTestCommandBar emptyBar;
  popup.m_controlType = xtpControlPopup;
  popup.m_pPopupBar = &emptyBar;
  pOptions->bAutoHideUnusedPopups = TRUE;
  // Every item of an empty bar is hidden in a purely logical sense, so this case needs its own
  // answer.
  EXPECT_FALSE(commandBars.IsControlHidden(&popup)) << "an empty popup is not hidden";
}

TEST(CommandBarsTest, KeyboardCueModesSetTheManagersFlags) {
  CXTPCommandBars commandBars;
  EXPECT_EQ(commandBars.GetOptions()->keyboardCuesShow, xtpKeyboardCuesShowWindowsDefault);
  BOOL bShown = FALSE, bOnKeyboardUse = FALSE;
  // The Windows default depends on the machine's setting, so the expected flags are asked for here
  // and not written down as fixed values.
  CXTPCommandBarsOptions::GetKeyboardCuesFlags(xtpKeyboardCuesShowWindowsDefault, &bShown,
                                               &bOnKeyboardUse);
  EXPECT_EQ(commandBars.IsKeyboardCuesVisible(), bShown);
  EXPECT_EQ(commandBars.m_bUseKeyboardCues, bOnKeyboardUse);

  // The fixed modes set both flags. Neither waits for keyboard use, so the second flag is FALSE
  // for both and just the visibility differs.
  commandBars.GetOptions()->ShowKeyboardCues(xtpKeyboardCuesShowNever);
  EXPECT_FALSE(commandBars.IsKeyboardCuesVisible());
  EXPECT_FALSE(commandBars.m_bUseKeyboardCues);
  commandBars.GetOptions()->ShowKeyboardCues(xtpKeyboardCuesShowAlways);
  EXPECT_TRUE(commandBars.IsKeyboardCuesVisible());
  EXPECT_FALSE(commandBars.m_bUseKeyboardCues);
}

class CTemplateTestView : public CView {
 public:
  // CView leaves this function pure virtual, so a view that can be created has to supply it, even
  // if it draws nothing.
  void OnDraw(CDC*) override {}
};

// An MDI child of the frame showing pDoc (none: no view) with a menu.
CMDIChildWnd* MakeTemplateChild(CMDIFrameWnd* pFrame, CDocument* pDoc, HMENU hMenu) {
  auto* pChild = new CMDIChildWnd;
  EXPECT_TRUE(pChild->Create(nullptr, L"child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                             CRect(0, 0, 150, 100), pFrame));
  if (pDoc) {
    auto* pView = new CTemplateTestView;
    EXPECT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10),
                              pChild, AFX_IDW_PANE_FIRST));
    pDoc->AddView(pView);
    // The child finds its document through its active view; without this step it would look like a
    // child that has none.
    pChild->SetActiveView(pView);
  }
  // Set by hand because the child is created without its template. The tests compare this handle
  // with the templates' own menus.
  pChild->m_hMenuShared = hMenu;
  return pChild;
}

TEST(CommandBarsTest, ActiveDocTemplateFollowsTheActiveChild) {
  // The templates are registered with the application object, so it has to exist before they are
  // added.
  CWinApp app;
  auto* pSheets = new CMultiDocTemplate(201, RUNTIME_CLASS(CDocument),
                                        RUNTIME_CLASS(CMDIChildWnd), nullptr);
  auto* pCharts = new CMultiDocTemplate(202, RUNTIME_CLASS(CDocument),
                                        RUNTIME_CLASS(CMDIChildWnd), nullptr);
  // Each template gets a menu of its own, because the menu handle is what tells the two templates
  // apart later.
  pSheets->m_hMenuShared = ::CreateMenu();
  pCharts->m_hMenuShared = ::CreateMenu();
  app.AddDocTemplate(pSheets);
  app.AddDocTemplate(pCharts);

  CXTPCommandBars commandBars;
  EXPECT_EQ(commandBars.GetActiveDocTemplate(), 0u) << "no site";
  CWnd plain;
  commandBars.SetSite(&plain);
  EXPECT_EQ(commandBars.GetActiveDocTemplate(), 0u) << "not an MDI frame";

  auto* pFrame = new CMDIFrameWnd;
  ASSERT_TRUE(pFrame->Create(nullptr, L"mdi", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
  commandBars.SetSite(pFrame);
  EXPECT_FALSE(commandBars.IsCustomizeAvail());
  // The result holds the low 16 bits: of 0x1012C that is 0x12C, or 300.
  commandBars.m_nDefaultMenuID = 0x1012C;  // a 16-bit value
  EXPECT_EQ(commandBars.GetActiveDocTemplate(), 0x12Cu) << "no child: the default menu";

  auto* pSheet = new CDocument;
  auto* pChart = new CDocument;
  pSheets->AddDocument(pSheet);
  pCharts->AddDocument(pChart);
  CMDIChildWnd* pSheetChild = MakeTemplateChild(pFrame, pSheet, pSheets->m_hMenuShared);
  EXPECT_EQ(commandBars.GetActiveDocTemplate(), 201u);
  // The document still belongs to the first template, yet the result is 202: the menu the child
  // shows decides.
  pSheetChild->m_hMenuShared = pCharts->m_hMenuShared;
  EXPECT_EQ(commandBars.GetActiveDocTemplate(), 202u) << "the template whose menu it shows";
  pSheetChild->m_hMenuShared = ::CreateMenu();
  EXPECT_EQ(commandBars.GetActiveDocTemplate(), 0u) << "no template shows its menu";
  ::DestroyMenu(pSheetChild->m_hMenuShared);
  // Puts the template's menu back, since the handle the child held has just been destroyed.
  pSheetChild->m_hMenuShared = pSheets->m_hMenuShared;

  CMDIChildWnd* pBare = MakeTemplateChild(pFrame, nullptr, nullptr);
  pBare->m_nIDHelp = 777;
  // The lookup goes by the active child, so the new one is activated explicitly before it is asked
  // for.
  pFrame->MDIActivate(pBare);
  EXPECT_EQ(commandBars.GetActiveDocTemplate(), 777u) << "no document: the child's help id";

  pBare->MDIDestroy();
  pSheetChild->MDIDestroy();
  // The manager lets go of the frame before its window is destroyed, as it lives on until the end
  // of the test.
  commandBars.SetSite(nullptr);
  pFrame->DestroyWindow();
}

class CommandBarsProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application object frees this string itself, so the old one is released with free and
    // the new one comes from the matching _wcsdup. A full path keeps the profile inside the test's
    // directory.
    free(const_cast<LPTSTR>(m_app.m_pszProfileName));
    m_app.m_pszProfileName = _wcsdup((m_dir / L"app.ini").c_str());
  }
  std::string File() const {
    std::string text;
    FILE* pFile = _wfopen((m_dir / L"app.ini").c_str(), L"rb");
    // A missing file reads as empty text, so a search in it reports "not found" without a separate
    // check.
    if (!pFile) return text;
    char buffer[4096];
    size_t nRead = 0;
    while ((nRead = fread(buffer, 1, sizeof(buffer), pFile)) > 0) text.append(buffer, nRead);
    fclose(pFile);
    return text;
  }

  // Declared before the application object and so destroyed after it; the directory is there as
  // long as the application may use its profile.
  zel::testing::TempDir m_dir;
  CWinApp m_app{L"CommandBarsProfileApp"};
};

TEST_F(CommandBarsProfileTest, OptionsRoundTripThroughTheProfile) {
  CXTPCommandBars saved;
  saved.GetOptions()->bLargeIcons = TRUE;
  saved.GetOptions()->bAlwaysShowFullMenus = FALSE;
  saved.GetOptions()->m_mapUsedCommands.SetAt(42, TRUE);
  ASSERT_TRUE(saved.SaveOptions(L"Main"));
  // The options go into a section named after the profile with "-Options" added, here
  // "Main-Options".
  EXPECT_NE(File().find("[Main-Options]"), std::string::npos);

  CXTPCommandBars loaded;
  ASSERT_TRUE(loaded.LoadOptions(L"Main"));
  EXPECT_TRUE(loaded.GetOptions()->bLargeIcons);
  EXPECT_FALSE(loaded.GetOptions()->bAlwaysShowFullMenus);
  BOOL bValue = FALSE;
  EXPECT_TRUE(loaded.GetOptions()->m_mapUsedCommands.Lookup(42, bValue));

  saved.GetOptions()->bLargeIcons = FALSE;
  ASSERT_TRUE(saved.SaveOptions(L"Main"));
  CXTPCommandBars reloaded;
  // Starts as TRUE, so the FALSE expected below has to come from the file, which also shows that
  // the second save replaced the first value.
  reloaded.GetOptions()->bLargeIcons = TRUE;
  ASSERT_TRUE(reloaded.LoadOptions(L"Main"));
  EXPECT_FALSE(reloaded.GetOptions()->bLargeIcons);
}

TEST_F(CommandBarsProfileTest, OverlongProfileNamesAreRefused) {
  CXTPCommandBars commandBars;
  // 247 characters and "-Options" make 255: the longest section allowed.
  std::wstring longest(247, L'a');
  // One character more gives 248 + 8 = 256, just past the limit, and both saving and loading
  // refuse it.
  std::wstring tooLong(248, L'b');
  EXPECT_TRUE(commandBars.SaveOptions(longest.c_str()));
  EXPECT_FALSE(commandBars.SaveOptions(tooLong.c_str()));
  EXPECT_FALSE(commandBars.LoadOptions(tooLong.c_str()));
  // Far longer than the limit, so the length has to be checked before the name is put together in
  // any buffer of fixed size.
  std::wstring huge(5000, L'c');
  EXPECT_FALSE(commandBars.SaveOptions(huge.c_str()));
  EXPECT_FALSE(commandBars.SaveOptions(nullptr));
  // A refused name leaves no trace in the file, so it was not cut to fit either. The longest
  // allowed name does appear, complete with its suffix.
  EXPECT_EQ(File().find("bbb"), std::string::npos);
  EXPECT_EQ(File().find("ccc"), std::string::npos);
  EXPECT_NE(File().find(std::string(247, 'a') + "-Options"), std::string::npos);
}

}  // namespace
