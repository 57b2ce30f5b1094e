// An MDI frame double as the screen shows it, drawn with the Office 2000
// theme: the Window menu open with its window list, the tabbed MDI client
// with two groups side by side, a tab toolbar and a dialog bar docked at
// the left holding a child window. Written as commandbars-mdi.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "mfc/win/Frame.h"
#include "mfc/win/Module.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControlWindowList.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDialogBar.h"
#include "xtp/commandbars/XTPMenuBar.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPTabClientWnd.h"
#include "xtp/commandbars/XTPTabToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/common/XTPResourceManager.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::DibTarget;

// The caller gets just the handle. The object is left to its window, since an MFC child frame
// deletes itself when the window is destroyed, so nothing here frees it.
HWND AddChild(CMDIFrameWnd* pFrame, LPCWSTR lpszTitle) {
  auto* pChild = new CMDIChildWnd;
  LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                          reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr);
  EXPECT_TRUE(pChild->Create(lpszClass, lpszTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                             CRect(0, 0, 200, 150), pFrame));
  return pChild->GetSafeHwnd();
}

TEST(CommandBarsMDIScreenshot, WindowListTabGroupsTabToolBarAndDialogBar) {
  // This setting outlives the test body, so it is made before the bars and their resources are
  // needed and put back to null in the last line.
  XTPSetResourceModule(::GetModuleHandleW(nullptr));
  auto* pFrame = new CMDIFrameWnd;  // deletes itself with its window
  ASSERT_TRUE(pFrame->Create(nullptr, L"MDI", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                             CRect(40, 40, 680, 520)));
  ::ShowWindow(pFrame->GetSafeHwnd(), SW_SHOW);
  auto* pCommandBars = new CXTPCommandBars;
  pCommandBars->SetSite(pFrame);
  // The site comes first, because the dock bars are child windows of the frame that SetSite names.
  pCommandBars->CreateDockBars();
  CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(xtpThemeOffice2000);
  ASSERT_NE(pTheme, nullptr);
  // The metrics are computed before the theme is handed to the command bars, so the layout further
  // down measures with Office 2000 values.
  pTheme->RefreshMetrics();
  pCommandBars->m_pPaintManager = pTheme;

  // The menu bar: File and a Window menu listing the children.
  auto* pMenu = static_cast<CXTPMenuBar*>(pCommandBars->Add(new CXTPMenuBar, L"Menu Bar", xtpBarTop));
  ASSERT_NE(pMenu, nullptr);
  // The downcast rests on the type argument: asking for xtpControlPopup is what makes the returned
  // control a CXTPControlPopup. Another type here would make the cast invalid.
  auto* pFile = static_cast<CXTPControlPopup*>(pMenu->GetControls()->Add(xtpControlPopup, 0));
  pFile->SetCaption(L"&File");
  pFile->GetCommandBar()->GetControls()->Add(xtpControlButton, 100)->SetCaption(L"&New");
  auto* pWindow = static_cast<CXTPControlPopup*>(pMenu->GetControls()->Add(xtpControlPopup, 0));
  pWindow->SetCaption(L"&Window");
  CXTPControls* pWindowItems = pWindow->GetCommandBar()->GetControls();
  pWindowItems->Add(xtpControlButton, 101)->SetCaption(L"&Cascade");
  pWindowItems->Add(xtpControlButton, 102)->SetCaption(L"&Tile");
  // Added last, so the list control gets index 2 and the windows it lists follow at 3, 4 and 5.
  // The checks on the open menu count on this.
  pWindowItems->AddControl(new CXTPControlWindowList, 35000);

  // The tab toolbar.
  auto* pTabs = new CXTPTabToolBar;
  ASSERT_EQ(pCommandBars->Add(pTabs, L"Tabs", xtpBarTop), pTabs);
  // Both categories exist before the buttons that name them are added.
  pTabs->InsertCategory(0, L"Edit");
  pTabs->InsertCategory(1, L"View");
  const struct {
    int id;
    LPCWSTR caption;
    LPCWSTR category;
  } buttons[] = {{200, L"Cut", L"Edit"}, {201, L"Copy", L"Edit"}, {202, L"Paste", L"Edit"},
                 {203, L"Zoom", L"View"}};
  for (const auto& b : buttons) {
    auto* pButton = new CXTPControlButton;
    // The category is set before AddControl, so the button already belongs to its tab when the bar
    // receives it. Three buttons go to Edit and one to View.
    pButton->SetCategory(b.category);
    pTabs->GetControls()->AddControl(pButton, b.id);
    pButton->SetCaption(b.caption);
    pButton->SetStyle(xtpButtonCaption);
  }

  // The dialog bar with a list in it.
  auto* pDialogBar = new CXTPDialogBar;
  ASSERT_EQ(pCommandBars->Add(pDialogBar, L"Explorer", xtpBarLeft), pDialogBar);
  // The width of 140 is what the later check for more than 100 pixels relies on, with room left
  // for borders.
  pDialogBar->m_szDockingClient = CSize(140, 200);
  // The list box starts at 10 by 10, so a wide list later proves that the bar resized it. The bar
  // must already have its window, which Add gave it, as the list is created as its child.
  HWND hList = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE,
                                 0, 0, 10, 10, pDialogBar->GetSafeHwnd(), nullptr, nullptr, nullptr);
  ASSERT_TRUE(hList);
  for (LPCWSTR lpszItem : {L"Sheets", L"Charts", L"Notes"})
    ::SendMessageW(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem));
  pDialogBar->SetChild(hList);

  // The tabbed client with two groups side by side.
  CXTPTabClientWnd client;
  // Groups are enabled before the command that opens the second one. The client is a local object,
  // so it has to be detached before the test ends.
  client.m_bEnableGroups = TRUE;
  client.m_pCommandBars = pCommandBars;
  ASSERT_TRUE(client.Attach(pFrame));
  AddChild(pFrame, L"Budget.zs");
  AddChild(pFrame, L"Sales & Costs.zs");
  // Notes is activated explicitly, so which child is active when the new group is opened does not
  // hang on the order of creation.
  HWND hNotes = AddChild(pFrame, L"Notes.zn");
  ::SendMessageW(pFrame->m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hNotes), 0);
  ASSERT_TRUE(client.OnWorkspaceCommand(XTP_ID_WORKSPACE_NEWVERTICAL));
  ASSERT_EQ(client.GetWorkspaceCount(), 2);
  EXPECT_FALSE(client.m_bHorizSplitting);

  // The layout runs once everything is docked, and the pumping lets posted work and painting
  // finish before sizes are read.
  pCommandBars->RecalcFrameLayout();
  PumpTestMessages(100);
  CRect rcList;
  ::GetWindowRect(hList, &rcList);
  EXPECT_GT(rcList.Width(), 100) << "the child fills the dialog bar";
  EXPECT_EQ(pDialogBar->GetPosition(), xtpBarLeft);

  // The Window menu open.
  pMenu->SetTrackingMode(TRUE, FALSE, FALSE);
  pWindow->OnClick(FALSE, pWindow->GetRect().CenterPoint());
  ASSERT_TRUE(pWindow->IsPopupOpen());
  PumpTestMessages(200);
  CXTPCommandBar* pWindowBar = pWindow->GetCommandBar();
  // The count is 2 commands + 1 list control + 3 windows = 6. Index 4 is therefore the second
  // window, Sales & Costs.
  ASSERT_EQ(pWindowBar->GetControlCount(), 6) << "two commands, the list and three windows";
  // The ampersand of the title is doubled so that it shows as a character, while the single one
  // before the 2 marks the mnemonic.
  EXPECT_EQ(pWindowBar->GetControl(4)->GetCaption(), L"&2 Sales && Costs.zs");

  CRect rcSite;
  pFrame->GetWindowRect(&rcSite);
  // The picture is as large as the frame's window, 640 by 480 from the rectangle given to Create.
  // It is copied from the screen and not from the frame's own DC, because the open menu is a
  // window of its own. The frame must therefore be uncovered at this moment.
  DibTarget target(rcSite.Width(), rcSite.Height());
  HDC hScreen = ::GetDC(nullptr);
  ::BitBlt(target.dc(), 0, 0, rcSite.Width(), rcSite.Height(), hScreen, rcSite.left, rcSite.top,
           SRCCOPY);
  ::ReleaseDC(nullptr, hScreen);
  const std::wstring path = zel::testing::ScreenshotPath(L"commandbars-mdi");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));

  // The order matters: tracking ends first, then the client lets go of the frame while its window
  // still exists, then the bars are released. DestroyWindow also deletes the frame object, so
  // pFrame must not be used after it.
  pMenu->SetTrackingMode(FALSE, TRUE, FALSE);
  client.Detach();
  pCommandBars->InternalRelease();
  pFrame->DestroyWindow();
  XTPSetResourceModule(nullptr);
}

}  // namespace
