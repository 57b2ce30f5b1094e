// Frames: a delayed layout runs once at the next idle, the message line is
// the status bar, accelerators become commands; an MDI frame with children
// of two document templates answers its active child, view, document and
// the template's strings, and routes commands down to the document.
#include <gtest/gtest.h>

#include "mfc/Win.h"

namespace {

// A bar that counts the layouts that reach it and takes a 20-pixel strip.
class CCountingBar : public CWnd {
 public:
  int m_nLayouts = 0;

 protected:
  // The frame passes one AFX_SIZEPARENTPARAMS from child to child, and rect is the space still
  // free. The bar takes the top 20 pixels and moves rect.top down by the same amount, so
  // (0,0)-(300,200) gives the bar (0,0)-(300,20) and leaves (0,20)-(300,200). Without the move the
  // pane would be laid out under the bar.
  afx_msg LRESULT OnSizeParent(WPARAM, LPARAM lParam) {
    ++m_nLayouts;
    auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    CRect rc = pLayout->rect;
    rc.bottom = rc.top + 20;
    pLayout->rect.top += 20;
    // hDWP is null when a layout is only being measured: the strip is still taken from rect, but
    // no window moves.
    if (pLayout->hDWP != nullptr) AfxRepositionWindow(pLayout, m_hWnd, &rc);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingBar, CWnd)
ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

class CCommandFrame : public CFrameWnd {
 public:
  int m_nCommands = 0;

 protected:
  afx_msg void OnTestCommand() { ++m_nCommands; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommandFrame, CFrameWnd)
ON_COMMAND(4321, OnTestCommand)
END_MESSAGE_MAP()

TEST(FrameWnd, ADelayedLayoutRunsOnceAtTheNextIdle) {
  // The frame lives on the heap because DestroyWindow deletes it. The bar can be a local: its
  // window goes with the frame's while the object still exists.
  auto* pFrame = new CFrameWnd;
  ASSERT_TRUE(pFrame->Create(nullptr, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  EXPECT_TRUE(pFrame->IsFrameWnd());
  EXPECT_EQ(pFrame->GetTitle(), CString(L"frame"));
  CCountingBar bar;
  ASSERT_TRUE(bar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), pFrame,
                         AFX_IDW_DOCKBAR_TOP));
  pFrame->ShowWindow(SW_SHOWNOACTIVATE);
  bar.m_nLayouts = 0;  // the first showing sizes the frame

  pFrame->DelayRecalcLayout();
  // DelayRecalcLayout just sets flags. Without an argument it asks for the notification too, so
  // both bits are set, and the bar's count stays 0 until an idle.
  EXPECT_EQ(pFrame->m_nIdleFlags, static_cast<UINT>(CFrameWnd::idleLayout | CFrameWnd::idleNotify));
  EXPECT_EQ(bar.m_nLayouts, 0) << "the layout ran at once";

  // A frame that is not the main window and one that is: each lays out once.
  CWinThread thread;
  // OnIdle reaches the main window and the other frames by separate routes. A frame that is both
  // must not be laid out twice, which would show here as a count of 2.
  for (CWnd* pMainWnd : {static_cast<CWnd*>(nullptr), static_cast<CWnd*>(pFrame)}) {
    SCOPED_TRACE(pMainWnd ? "main window" : "other frame");
    bar.m_nLayouts = 0;
    thread.m_pMainWnd = pMainWnd;
    pFrame->DelayRecalcLayout(FALSE);
    EXPECT_NE(pFrame->m_nIdleFlags & CFrameWnd::idleLayout, 0u);
    thread.OnIdle(0);
    EXPECT_EQ(bar.m_nLayouts, 1);
    EXPECT_EQ(pFrame->m_nIdleFlags, 0u);
    thread.OnIdle(0);
    EXPECT_EQ(bar.m_nLayouts, 1) << "a second idle laid out again";
  }
  // The local thread object outlives the frame, so its pointer is cleared before the frame is
  // deleted.
  thread.m_pMainWnd = nullptr;
  pFrame->DestroyWindow();  // deletes the frame
}

TEST(FrameWnd, MessageTextGoesToTheStatusBar) {
  auto* pFrame = new CFrameWnd;
  ASSERT_TRUE(pFrame->Create(nullptr, L"frame"));
  // Without a status bar the text goes nowhere.
  pFrame->SetMessageText(L"nowhere");
  CWnd status;
  ASSERT_TRUE(status.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), pFrame,
                            AFX_IDW_STATUS_BAR));
  // A non-null pszText picks the text overload, and nID is then the id the frame should remember,
  // 0 for plain text. Otherwise nID is the string to load.
  struct Case {
    const char* name;
    UINT nID;
    const wchar_t* pszText;
    const wchar_t* pszExpected;
  };
  const Case cases[] = {
      {"text", 0, L"Saving...", L"Saving..."},
      {"idle message", AFX_IDS_IDLEMESSAGE, nullptr, L"Ready"},
      {"prompt up to the newline", 203, nullptr, L"Runs the test command"},
      {"missing string", 9999, nullptr, L""},
  };
  // The rows run on one frame in order, so the missing string 9999 must replace the prompt left by
  // 203 with an empty text. The id is remembered even though no string was found.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.pszText)
      pFrame->SetMessageText(c.pszText);
    else
      pFrame->SetMessageText(c.nID);
    CString str;
    status.GetWindowText(str);
    EXPECT_EQ(str, CString(c.pszExpected));
    EXPECT_EQ(pFrame->m_nIDLastMessage, c.nID);
  }
  // Popping the message back to the idle text, unless told not to.
  pFrame->SendMessage(WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
  CString str;
  status.GetWindowText(str);
  EXPECT_EQ(str, CString(L"Ready"));
  pFrame->SetMessageText(L"kept");
  // With WF_NOPOPMSG set the handler leaves the text alone, so the same message that brought back
  // the idle text above now changes nothing.
  pFrame->m_nFlags |= WF_NOPOPMSG;
  pFrame->SendMessage(WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
  status.GetWindowText(str);
  EXPECT_EQ(str, CString(L"kept"));
  pFrame->DestroyWindow();
}

TEST(FrameWnd, TheLayersStringsDescribeTheSystemCommands) {
  for (UINT nSC : {SC_SIZE, SC_MOVE, SC_MINIMIZE, SC_MAXIMIZE, SC_NEXTWINDOW, SC_PREVWINDOW,
                   SC_CLOSE, SC_KEYMENU, SC_ARRANGE, SC_RESTORE, SC_TASKLIST}) {
    SCOPED_TRACE(nSC);
    CString str;
    // System command values step by 16 from 0xF000, so the division gives each its own string:
    // SC_SIZE 0xF000 is offset 0, SC_CLOSE 0xF060 is 6, SC_RESTORE 0xF120 is 18.
    EXPECT_TRUE(str.LoadString(AFX_IDS_SCFIRST + (nSC - 0xF000) / 16));
    EXPECT_FALSE(str.IsEmpty());
  }
}

TEST(FrameWnd, ItsAcceleratorsBecomeCommandsAndTheHelpModeStartsOff) {
  auto* pFrame = new CCommandFrame;
  ASSERT_TRUE(pFrame->Create(nullptr, L"frame"));
  EXPECT_EQ(pFrame->m_bHelpMode, HELP_INACTIVE);
  // FVIRTKEY alone means F7 without Shift, Ctrl or Alt. The command id 4321 is the one in
  // CCommandFrame's message map.
  ACCEL accel = {FVIRTKEY, VK_F7, 4321};
  pFrame->m_hAccelTable = ::CreateAcceleratorTableW(&accel, 1);
  // A hand-made key press: lParam holds repeat count 1 in its low word and scan code 0x41 in the
  // next byte. The accelerator's command is sent, not posted, so the count is up when
  // PreTranslateMessage returns.
  MSG msg = {pFrame->m_hWnd, WM_KEYDOWN, VK_F7, 0x00410001, 0, {0, 0}};
  EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));
  EXPECT_EQ(pFrame->m_nCommands, 1);
  MSG other = {pFrame->m_hWnd, WM_KEYDOWN, VK_F8, 0x00420001, 0, {0, 0}};
  EXPECT_FALSE(pFrame->PreTranslateMessage(&other));
  EXPECT_EQ(pFrame->m_nCommands, 1);
  ::DestroyAcceleratorTable(pFrame->m_hAccelTable);
  pFrame->m_hAccelTable = nullptr;
  pFrame->DestroyWindow();
}

// --- MDI ---

class CTestDoc : public CDocument {
 public:
  int m_nCommands = 0;

 protected:
  // No other message map here handles 4322, so a rise in this count shows that the command reached
  // this very document.
  afx_msg void OnTestCommand() { ++m_nCommands; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
ON_COMMAND(4322, OnTestCommand)
END_MESSAGE_MAP()

class CTestView : public CView {
 public:
  void OnDraw(CDC*) override {}
};

// Plain pointers that own nothing: frame and view delete themselves when their windows are
// destroyed, after which the pair must not be used.
struct Child {
  CMDIChildWnd* pFrame;
  CTestView* pView;
};

// Does by hand what a template does on opening a document. The order matters: the frame must exist
// before the view, as its parent, and the view is joined to the document before it becomes active,
// so that the frame can answer its document through the view.
Child MakeChild(CMDIFrameWnd* pMDIFrame, CMultiDocTemplate* pTemplate, CDocument* pDoc,
                LPCTSTR lpszTitle) {
  Child child = {new CMDIChildWnd, new CTestView};
  EXPECT_TRUE(child.pFrame->Create(nullptr, lpszTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                   CRect(0, 0, 150, 100), pMDIFrame));
  EXPECT_TRUE(child.pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10),
                                  child.pFrame, AFX_IDW_PANE_FIRST));
  pDoc->AddView(child.pView);
  child.pFrame->SetActiveView(child.pView);
  // The child carries the template's menu, which the MDI frame shows while the child is active.
  // The handle is shared, so the child does not own it.
  child.pFrame->m_hMenuShared = pTemplate->m_hMenuShared;
  return child;
}

TEST(MDIFrameWnd, ActiveChildViewDocumentAndTemplateStrings) {
  CWinApp app;
  // The view class is null because the test makes its views in MakeChild. The ids 201 and 202 name
  // the resources with each template's string and menu.
  auto* pSheets = new CMultiDocTemplate(201, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd),
                                        nullptr);
  auto* pCharts = new CMultiDocTemplate(202, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd),
                                        nullptr);
  EXPECT_EQ(app.GetFirstDocTemplatePosition(), nullptr);
  app.AddDocTemplate(pSheets);
  app.AddDocTemplate(pCharts);
  POSITION pos = app.GetFirstDocTemplatePosition();
  EXPECT_EQ(app.GetNextDocTemplate(pos), pSheets);
  EXPECT_EQ(app.GetNextDocTemplate(pos), pCharts);
  EXPECT_EQ(pos, nullptr);
  EXPECT_NE(pSheets->m_hMenuShared, nullptr);
  EXPECT_NE(pCharts->m_hMenuShared, pSheets->m_hMenuShared);

  auto* pFrame = new CMDIFrameWnd;
  ASSERT_TRUE(pFrame->Create(nullptr, L"mdi", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
  ASSERT_NE(pFrame->m_hWndMDIClient, nullptr);
  EXPECT_EQ(pFrame->MDIGetActive(), nullptr);
  EXPECT_EQ(pFrame->GetActiveFrame(), pFrame);
  EXPECT_EQ(pFrame->GetActiveDocument(), nullptr);

  // The MDI client is the pane: it gets what the bar leaves.
  CCountingBar bar;
  ASSERT_TRUE(bar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), pFrame,
                         AFX_IDW_DOCKBAR_TOP));
  pFrame->RecalcLayout();
  CRect rcClient, rcMDI;
  pFrame->GetClientRect(&rcClient);
  ::GetWindowRect(pFrame->m_hWndMDIClient, &rcMDI);
  pFrame->ScreenToClient(&rcMDI);
  EXPECT_EQ(rcMDI, CRect(0, 20, rcClient.right, rcClient.bottom));

  auto* pSheet = new CTestDoc;
  auto* pChart = new CTestDoc;
  pSheets->AddDocument(pSheet);
  pCharts->AddDocument(pChart);
  const Child sheet = MakeChild(pFrame, pSheets, pSheet, L"Sheet1");
  const Child chart = MakeChild(pFrame, pCharts, pChart, L"Chart1");
  EXPECT_EQ(sheet.pView->GetParentFrame(), sheet.pFrame);
  // The child's window parent is the MDI client, not the frame; GetParentFrame steps past it.
  EXPECT_EQ(sheet.pFrame->GetParentFrame(), pFrame);
  EXPECT_EQ(sheet.pView->GetTopLevelFrame(), pFrame);
  EXPECT_EQ(sheet.pFrame->GetMDIFrame(), pFrame);

  struct Case {
    const char* name;
    const Child* pActive;
    CDocument* pDoc;
    CMultiDocTemplate* pTemplate;
    const wchar_t* pszDocName;
    const wchar_t* pszTypeName;
  };
  // The rows depend on their order: the chart was made last and is active without help, then the
  // second row activates the sheet.
  const Case cases[] = {
      {"chart, made last", &chart, pChart, pCharts, L"Chart", L""},
      {"sheet, activated", &sheet, pSheet, pSheets, L"Sheet", L"Zel Sheet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.pActive == &sheet) pFrame->MDIActivate(sheet.pFrame);
    // Starts as TRUE so that the FALSE below proves the call wrote it.
    BOOL bMaximized = TRUE;
    EXPECT_EQ(pFrame->MDIGetActive(&bMaximized), c.pActive->pFrame);
    EXPECT_FALSE(bMaximized);
    CFrameWnd* pActiveFrame = pFrame->GetActiveFrame();
    ASSERT_EQ(pActiveFrame, c.pActive->pFrame);
    ASSERT_EQ(pActiveFrame->GetActiveView(), c.pActive->pView);
    EXPECT_EQ(pActiveFrame->GetActiveView()->GetDocument(), c.pDoc);
    EXPECT_EQ(pActiveFrame->GetActiveDocument(), c.pDoc);
    ASSERT_EQ(c.pDoc->GetDocTemplate(), c.pTemplate);
    CString str;
    EXPECT_TRUE(c.pTemplate->GetDocString(str, CDocTemplate::docName));
    EXPECT_EQ(str, CString(c.pszDocName));
    c.pTemplate->GetDocString(str, CDocTemplate::regFileTypeName);
    EXPECT_EQ(str, CString(c.pszTypeName));
    // The frame shows the active child's shared menu.
    pFrame->OnUpdateFrameMenu(nullptr);
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), c.pTemplate->m_hMenuShared);
    // A command reaches the active document through child and view.
    const int nBefore = static_cast<CTestDoc*>(c.pDoc)->m_nCommands;
    // Null for the last two arguments asks for the command to be run, not merely looked up.
    EXPECT_TRUE(pFrame->OnCmdMsg(4322, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(static_cast<CTestDoc*>(c.pDoc)->m_nCommands, nBefore + 1);
  }

  // Every part of a template's string by index; missing parts are empty.
  struct Part {
    CDocTemplate::DocStringIndex index;
    const wchar_t* pszSheet;
    const wchar_t* pszChart;
  };
  const Part parts[] = {
      {CDocTemplate::windowTitle, L"", L"Charts"},
      {CDocTemplate::docName, L"Sheet", L"Chart"},
      {CDocTemplate::fileNewName, L"Sheet", L""},
      {CDocTemplate::filterName, L"Sheet Files (*.sht)", L""},
      {CDocTemplate::filterExt, L".sht", L".cht"},
      {CDocTemplate::regFileTypeId, L"Zel.Sheet", L""},
      {CDocTemplate::regFileTypeName, L"Zel Sheet", L""},
  };
  for (const Part& p : parts) {
    SCOPED_TRACE(static_cast<int>(p.index));
    CString strSheet, strChart;
    // The return value tells whether the part is there: for windowTitle the sheets answer FALSE
    // with an empty string, the charts TRUE with their title.
    EXPECT_EQ(pSheets->GetDocString(strSheet, p.index), *p.pszSheet != 0);
    EXPECT_EQ(pCharts->GetDocString(strChart, p.index), *p.pszChart != 0);
    EXPECT_EQ(strSheet, CString(p.pszSheet));
    EXPECT_EQ(strChart, CString(p.pszChart));
  }

  // A child that goes leaves the other active; its view leaves its document.
  sheet.pFrame->MDIDestroy();
  EXPECT_EQ(pFrame->MDIGetActive(), chart.pFrame);
  EXPECT_EQ(pSheet->GetFirstViewPosition(), nullptr);

  ::SetMenu(pFrame->m_hWnd, nullptr);
  // The menu was taken off first because DestroyWindow also destroys a menu the window still
  // holds, and this one belongs to a template.
  pFrame->DestroyWindow();
  delete pSheet;
  delete pChart;
  EXPECT_EQ(pSheets->GetFirstDocPosition(), nullptr);
}

TEST(MDIChildWnd, AMaximisedChildTakesTheFramesSystemCommandsAndKeepsItsLayout) {
  auto* pFrame = new CMDIFrameWnd;
  ASSERT_TRUE(pFrame->Create(nullptr, L"mdi", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
  auto* pChild = new CMDIChildWnd;
  ASSERT_TRUE(pChild->Create(nullptr, L"child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                             CRect(0, 0, 150, 100), pFrame));
  auto* pView = new CTestView;
  ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pChild,
                            AFX_IDW_PANE_FIRST));
  // Kept as a handle because SC_CLOSE deletes pChild, and IsWindow can still be asked about the
  // handle afterwards.
  HWND hChild = pChild->GetSafeHwnd();
  // SC_CLOSE has to come last, since it destroys the child the other steps use; its two flags are
  // not read.
  struct Step {
    UINT nCommand;
    bool bZoomed;
    bool bIconic;
  } steps[] = {{SC_RESTORE, false, false}, {SC_MINIMIZE, false, true}, {SC_CLOSE, false, false}};
  for (const Step& step : steps) {
    ::SendMessageW(pFrame->m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(hChild), 0);
    ASSERT_TRUE(::IsZoomed(hChild));
    CRect rcChild, rcView;
    pChild->GetClientRect(&rcChild);
    ::GetWindowRect(pView->GetSafeHwnd(), &rcView);
    pChild->ScreenToClient(&rcView);
    EXPECT_EQ(rcView, rcChild) << "the view still fills the child";
    // A maximised child's system commands come to the frame as commands.
    ::SendMessageW(pFrame->GetSafeHwnd(), WM_COMMAND, step.nCommand, 0);
    if (step.nCommand == SC_CLOSE) {
      EXPECT_FALSE(::IsWindow(hChild));
      break;
    }
    EXPECT_EQ(::IsZoomed(hChild) != 0, step.bZoomed) << step.nCommand;
    EXPECT_EQ(::IsIconic(hChild) != 0, step.bIconic) << step.nCommand;
  }
  pFrame->DestroyWindow();
}

TEST(FrameKinds, MiniFramesAndMDIFramesAreFrames) {
  CMiniFrameWnd mini;
  EXPECT_TRUE(mini.IsKindOf(RUNTIME_CLASS(CFrameWnd)));
  EXPECT_TRUE(mini.IsFrameWnd());
  EXPECT_TRUE(RUNTIME_CLASS(CMDIChildWnd)->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)));
  EXPECT_FALSE(RUNTIME_CLASS(CMDIChildWnd)->IsDerivedFrom(RUNTIME_CLASS(CMDIFrameWnd)));
  CWinApp* pApp = AfxGetApp();
  EXPECT_TRUE(pApp == nullptr || pApp->m_pRecentFileList == nullptr);
}

}  // namespace
