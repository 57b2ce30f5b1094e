// The application object: program and DLL entries (through the probe program
// and DLL), names, message boxes, the exception barrier's route and resources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestResources.h"
#include "AppProbeRunner.h"
#include "mfc/Win.h"
#include "zel/testing/DibTarget.h"

using zel::testing::RunProbe;
using Lines = std::vector<std::wstring>;

namespace {

// --- The program entry ---

TEST(ExeEntry, InitInstanceFalseEndsWithExitInstanceCode) {
  struct Case {
    const wchar_t* exitInstanceAnswer;  // empty: the framework's own
    int nExpected;
  };
  for (const Case& c : {Case{L"", 0}, Case{L"7", 7}, Case{L"-3", -3}}) {
    SCOPED_TRACE(zel::testing::Narrow(c.exitInstanceAnswer));
    auto run = RunProbe(L"init-false", L"", {{L"ZEL_APP_PROBE_EXIT", c.exitInstanceAnswer}});
    // ProbeRun leaves nExitCode at 0 when the child did not start or ran out of time, so without
    // this stop the case that expects 0 could pass with no program having ended.
    ASSERT_TRUE(run.bFinished);
    // The exit code travels as a DWORD and RunProbe casts it back to int, so -3 comes back from
    // 0xFFFFFFFD as -3.
    EXPECT_EQ(run.nExitCode, c.nExpected);
    // The whole list is compared, so an idle or message line from a loop that should not have run
    // fails the test as well.
    EXPECT_EQ(run.lines, (Lines{L"InitInstance init-false", L"ExitInstance"}));
  }
}

TEST(ExeEntry, RunLoopEndsWithTheQuitCode) {
  // 1000 does not fit in eight bits. A quit code cut down to a byte would come back as 232, which
  // 42 alone would not show.
  for (int nQuit : {42, 1000}) {
    auto run = RunProbe(L"run-quit", L"", {{L"ZEL_APP_PROBE_QUIT", std::to_wstring(nQuit)}});
    ASSERT_TRUE(run.bFinished) << "the message loop did not end";
    EXPECT_EQ(run.nExitCode, nQuit);
    // Idle processing ran before the posted message; WM_QUIT ended the loop.
    EXPECT_EQ(run.lines,
              (Lines{L"InitInstance run-quit", L"OnIdle 0", L"WM_APP", L"ExitInstance"}));
  }
}

TEST(ExeEntry, RunWithoutMainWindowEndsAtOnce) {
  auto run = RunProbe(L"run-nomain", L"");
  ASSERT_TRUE(run.bFinished) << "the message loop did not end";
  EXPECT_EQ(run.nExitCode, 0);
  // No "OnIdle 0" line here, unlike the run-quit mode: without a main window the loop has to end
  // before any idle processing.
  EXPECT_EQ(run.lines, (Lines{L"InitInstance run-nomain", L"ExitInstance"}));
}

TEST(ExeEntry, ExceptionFromInitInstanceIsReportedAndEndsTheProgram) {
  auto run = RunProbe(L"throw", L"");
  ASSERT_TRUE(run.bFinished);
  EXPECT_EQ(run.nExitCode, -1);
  // Asserted, because the entries at 1 and 2 are indexed next. The box line comes after
  // ExitInstance, and only its start is compared: 16 is the value of MB_ICONERROR, and the message
  // text behind the bar is left open.
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(run.lines[1], L"ExitInstance");
  // The report is the application's message box, with the error icon.
  EXPECT_EQ(run.lines[2].rfind(L"box 16 mfc_app_probe|", 0), 0u) << zel::testing::Narrow(run.lines[2]);
}

TEST(ExeEntry, ApplicationObjectGetsTheProgramsNamesAndHandles) {
  // The quotes must reach the child untouched, and the program's own path must not be part of its
  // command line. SW_SHOWMINNOACTIVE differs from RunProbe's default, so a show command that was
  // not passed on would be noticed.
  auto run = RunProbe(L"names", L"first \"second arg\"", {}, SW_SHOWMINNOACTIVE);
  ASSERT_TRUE(run.bFinished);
  EXPECT_EQ(run.nExitCode, 0);
  Lines expected = {L"InitInstance names",
                    L"app=mfc_app_probe",
                    L"exe=mfc_app_probe",
                    L"profile=mfc_app_probe.INI",
                    L"appname=mfc_app_probe",
                    L"instance=program",
                    L"resource=program",
                    L"cmdline=first \"second arg\"",
                    L"cmdshow=" + std::to_wstring(SW_SHOWMINNOACTIVE),
                    L"app-object=this",
                    L"box 0 mfc_app_probe|hello",
                    L"ExitInstance"};
  EXPECT_EQ(run.lines, expected);
}

// --- The DLL entry ---

class DllEntry : public ::testing::Test {
 protected:
  // GetTempFileNameW has already created the file when the fixture was constructed. The DLL opens
  // it with OPEN_ALWAYS and appends, so each test starts from no file and reads just its own
  // events.
  void SetUp() override { ::DeleteFileW(m_log.c_str()); }
  void TearDown() override { ::DeleteFileW(m_log.c_str()); }
  std::wstring m_log = zel::testing::TempFile(L"dll");
  std::wstring m_dll = zel::testing::BinFolder() + L"mfc_app_probe_dll.dll";
};

TEST_F(DllEntry, LoadRunsInitInstanceAndUnloadExitInstanceBeforeStaticDestructors) {
  // The DLL runs in this process and looks the variable up again for every event. The object
  // therefore has to live until after FreeLibrary, or the events of the unload would not be
  // logged.
  zel::testing::ScopedEnv env({{L"ZEL_DLL_PROBE_LOG", m_log}});
  HMODULE hDll = ::LoadLibraryW(m_dll.c_str());
  ASSERT_NE(hDll, nullptr) << ::GetLastError();
  EXPECT_EQ(zel::testing::ReadLines(m_log), (Lines{L"InitInstance"}));
  using StateFn = const wchar_t* (*)();
  // Going through void* keeps compilers from warning about a cast between unrelated function
  // types.
  auto pfnState =
      reinterpret_cast<StateFn>(reinterpret_cast<void*>(::GetProcAddress(hDll, "ProbeDllState")));
  ASSERT_NE(pfnState, nullptr);
  // The pointer leads into a string the DLL owns, so it is read while the DLL is still loaded.
  // "instance=dll" means that the application object, AfxGetInstanceHandle and
  // AfxGetResourceHandle all named the DLL and not the test program.
  EXPECT_EQ(std::wstring(pfnState()), L"instance=dll dll=1 app=mfc_app_probe_dll cmdline=[]");

  // This gives back the only reference taken here, so the DLL detaches before the call returns and
  // the log is complete when it is read.
  ASSERT_TRUE(::FreeLibrary(hDll));
  EXPECT_EQ(zel::testing::ReadLines(m_log),
            (Lines{L"InitInstance", L"ExitInstance", L"~CProbeDllApp", L"static destructor"}));
}

TEST_F(DllEntry, FalseFromInitInstanceFailsTheLoadAfterOneExitInstance) {
  zel::testing::ScopedEnv env({{L"ZEL_DLL_PROBE_LOG", m_log}, {L"ZEL_DLL_PROBE_FAIL", L"1"}});
  HMODULE hDll = ::LoadLibraryW(m_dll.c_str());
  // Read at once, because any later API call may overwrite the thread's last error.
  DWORD dwError = ::GetLastError();
  EXPECT_EQ(hDll, nullptr);
  // If the load succeeds against expectation, the DLL is released so that it does not stay in the
  // process for the following tests.
  if (hDll) ::FreeLibrary(hDll);
  EXPECT_EQ(dwError, static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
  // The list is the same as for a normal unload. An ExitInstance run once for the failure and
  // again for the detach would show as an extra line.
  EXPECT_EQ(zel::testing::ReadLines(m_log),
            (Lines{L"InitInstance", L"ExitInstance", L"~CProbeDllApp", L"static destructor"}));
}

// --- The application object of this module ---

TEST(WinApp, IsTheModulesApplicationObjectWhileItLives) {
  // The test needs a program without a global application object; the other tests keep theirs as
  // locals, which are gone by now.
  ASSERT_EQ(AfxGetApp(), nullptr);
  {
    CWinApp app(L"Named App");
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxGetThread(), &app);
    EXPECT_STREQ(app.m_pszAppName, L"Named App");
    EXPECT_STREQ(AfxGetAppName(), L"Named App");
    // The other names come from the module, whatever the application is called.
    EXPECT_STREQ(app.m_pszExeName, L"mfc_app_tests");
    EXPECT_STREQ(app.m_pszProfileName, L"mfc_app_tests.INI");
    EXPECT_EQ(app.m_hInstance, ::GetModuleHandleW(nullptr));
    {
      // The first object stays the application: a second one neither replaces it nor clears it
      // when it is destroyed.
      CWinApp second(L"Second");
      EXPECT_EQ(AfxGetApp(), &app);
    }
    EXPECT_EQ(AfxGetApp(), &app);
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
  EXPECT_EQ(AfxGetThread(), nullptr);
  // With no application object left, the name falls back to that of the module.
  EXPECT_STREQ(AfxGetAppName(), L"mfc_app_tests");
}

TEST(WinApp, UnnamedApplicationIsCalledAfterTheModule) {
  CWinApp app;
  EXPECT_STREQ(app.m_pszAppName, L"mfc_app_tests");
  EXPECT_STREQ(AfxGetAppName(), L"mfc_app_tests");
}

TEST(WinApp, DefaultsOfTheVirtuals) {
  CWinApp app;
  EXPECT_TRUE(app.InitInstance());
  EXPECT_EQ(app.ExitInstance(), 0);
  // The plain thread class differs from the application class here: its InitInstance answers FALSE
  // by default.
  CWinThread thread;
  EXPECT_FALSE(thread.InitInstance());
}

// --- Message boxes ---

TEST(AppMessageBox, CaptionIsTheApplicationName) {
  // The capture records each request instead of showing a box and answers IDYES, so the test never
  // waits for a user.
  zel::mfc::MessageBoxCapture capture(IDYES);
  EXPECT_EQ(AfxMessageBox(L"without an application"), IDYES);
  {
    CWinApp app(L"Named App");
    EXPECT_EQ(AfxMessageBox(L"with one", MB_YESNO | MB_ICONQUESTION, 77), IDYES);
  }
  ASSERT_EQ(capture.Requests().size(), 2u);
  EXPECT_EQ(capture.Requests()[0].strCaption, L"mfc_app_tests");
  EXPECT_EQ(capture.Requests()[0].strText, L"without an application");
  EXPECT_EQ(capture.Requests()[0].nType, static_cast<UINT>(MB_OK));
  EXPECT_EQ(capture.Requests()[1].strCaption, L"Named App");
  EXPECT_EQ(capture.Requests()[1].strText, L"with one");
  // The type is passed on unchanged (no icon is added), with the help id.
  EXPECT_EQ(capture.Requests()[1].nType, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(capture.Requests()[1].nIDHelp, 77u);
}

TEST(AppMessageBox, PromptFromTheStringTable) {
  CWinApp app;
  zel::mfc::MessageBoxCapture capture;
  AfxMessageBox(IDS_APP_PROMPT, MB_OKCANCEL);
  // String tables are stored in blocks of 16, numbered id / 16 + 1. Id 300 is in block 19 and id
  // 1000 in block 63, so this takes a second block lookup.
  AfxMessageBox(IDS_APP_FAR, MB_OK, 55);
  ASSERT_EQ(capture.Requests().size(), 2u);
  EXPECT_EQ(capture.Requests()[0].strText, L"Prompt from the string table");
  EXPECT_EQ(capture.Requests()[0].nType, static_cast<UINT>(MB_OKCANCEL));
  // Without a help id of its own, the call uses the prompt's string id as the help id; the second
  // call's 55 takes precedence over its string id.
  EXPECT_EQ(capture.Requests()[0].nIDHelp, static_cast<UINT>(IDS_APP_PROMPT));
  EXPECT_EQ(capture.Requests()[1].strText, L"Far string");
  EXPECT_EQ(capture.Requests()[1].nIDHelp, 55u);
}

TEST(AppMessageBox, OwnerIsTheMainWindowWhenNoWindowIsActive) {
  // An active window would be a candidate for the owner, so the expectations below hold only
  // without one.
  ASSERT_EQ(::GetActiveWindow(), nullptr);
  CWinApp app;
  CWnd main;
  ASSERT_TRUE(
      main.CreateEx(0, nullptr, L"main", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr));
  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, L"child", WS_CHILD, CRect(0, 0, 10, 10), &main, 1));
  zel::mfc::MessageBoxCapture capture;
  AfxMessageBox(L"no main window");
  app.m_pMainWnd = &main;
  AfxMessageBox(L"main window");
  // A child as the main window (a control's application): its top-level window.
  app.m_pMainWnd = &child;
  AfxMessageBox(L"child as main window");
  // Locals are destroyed in reverse order, so both windows go before app, which must not be left
  // pointing at one of them.
  app.m_pMainWnd = nullptr;
  ASSERT_EQ(capture.Requests().size(), 3u);
  EXPECT_EQ(capture.Requests()[0].hWndOwner, nullptr);
  EXPECT_EQ(capture.Requests()[1].hWndOwner, main.m_hWnd);
  EXPECT_EQ(capture.Requests()[2].hWndOwner, main.m_hWnd);
}

class CBoxApp : public CWinApp {
 public:
  int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) override {
    // Copies the text, so the test can compare it after the call without relying on the pointer.
    m_seen = CString(lpszPrompt);
    // The base class is not called, so no request reaches the capture, and 5 has to come back
    // through AfxMessageBox.
    return 5;
  }
  CString m_seen;
};

TEST(AppMessageBox, DoMessageBoxOfTheApplicationShowsThem) {
  CBoxApp app;
  zel::mfc::MessageBoxCapture capture;
  EXPECT_EQ(AfxMessageBox(L"to the override"), 5);
  EXPECT_EQ(app.m_seen, L"to the override");
  EXPECT_TRUE(capture.Requests().empty());
}

TEST(AppMessageBox, ExceptionReportsAreTheApplicationsBoxes) {
  CWinApp app(L"Reporting App");
  zel::mfc::MessageBoxCapture capture;
  // The exception is on the stack; FALSE turns off its automatic deletion, which is meant for heap
  // objects.
  CMemoryException e(FALSE);
  e.ReportError(MB_ICONSTOP);
  ASSERT_EQ(capture.Requests().size(), 1u);
  EXPECT_EQ(capture.Requests()[0].strCaption, L"Reporting App");
  EXPECT_EQ(capture.Requests()[0].nType, static_cast<UINT>(MB_ICONSTOP));
  EXPECT_FALSE(capture.Requests()[0].strText.IsEmpty());
}

// --- The window procedure's exception barrier reports through the thread object ---

class CThrowingWnd : public CWnd {
 protected:
  // No return statement is needed, since the throw leaves the function.
  afx_msg LRESULT OnApp(WPARAM, LPARAM) { AfxThrowNotSupportedException(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
ON_MESSAGE(WM_APP, OnApp)
END_MESSAGE_MAP()

class CCatchingApp : public CWinApp {
 public:
  // Does not call the base class, so the default report is skipped and 123 becomes the answer to
  // the message.
  LRESULT ProcessWndProcException(CException* e, const MSG* pMsg) override {
    m_bNotSupported = e->IsKindOf(RUNTIME_CLASS(CNotSupportedException));
    m_nMessage = pMsg->message;
    return 123;
  }
  BOOL m_bNotSupported = FALSE;
  UINT m_nMessage = 0;
};

TEST(WinApp, WindowProcedureExceptionsReachProcessWndProcException) {
  CCatchingApp app;
  CThrowingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"t", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  // SendMessage runs the handler, its exception stops at the window procedure's barrier, and the
  // barrier passes it to the application's override, whose 123 is returned here.
  EXPECT_EQ(wnd.SendMessage(WM_APP), 123);
  EXPECT_TRUE(app.m_bNotSupported);
  EXPECT_EQ(app.m_nMessage, static_cast<UINT>(WM_APP));
}

// --- Resources ---

TEST(Resources, StringsComeFromTheResourceModule) {
  CString str;
  EXPECT_TRUE(str.LoadString(IDS_APP_PROMPT));
  EXPECT_EQ(str, L"Prompt from the string table");
  EXPECT_TRUE(str.LoadString(IDS_APP_FAR));
  EXPECT_EQ(str, L"Far string");
  // Id 999 falls in the same block as IDS_APP_FAR (992 to 1007), so the block is found but the
  // string is not. Finding the block must not count as success.
  EXPECT_FALSE(str.LoadString(999));
  EXPECT_EQ(AfxFindStringResourceHandle(IDS_APP_FAR), AfxGetInstanceHandle());
  EXPECT_EQ(AfxGetResourceHandle(), zel::mfc::GetResourceModule());
}

TEST(Resources, SetResourceHandleMovesWhereResourcesAreLoadedFrom) {
  // The probe DLL as data: a module without resources, whose code never runs.
  std::wstring dll = zel::testing::BinFolder() + L"mfc_app_probe_dll.dll";
  HMODULE hData = ::LoadLibraryExW(dll.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(hData, nullptr);
  HINSTANCE hPrevious = AfxGetResourceHandle();
  AfxSetResourceHandle(hData);
  EXPECT_EQ(zel::mfc::GetResourceModule(), hData);
  CString str;
  // LoadString looks in the resource module alone and fails, while the handle search below goes on
  // to the instance.
  EXPECT_FALSE(str.LoadString(IDS_APP_PROMPT));
  // The search falls back to the instance, which has them.
  EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(IDI_APP_TEST), RT_GROUP_ICON),
            AfxGetInstanceHandle());
  CWinApp app;
  EXPECT_NE(app.LoadIcon(IDI_APP_TEST), nullptr);
  // The handle is state shared by the whole module. It is put back before the library is freed, or
  // later loads would use a module that is gone.
  AfxSetResourceHandle(hPrevious);
  ::FreeLibrary(hData);
  EXPECT_TRUE(str.LoadString(IDS_APP_PROMPT));
}

SIZE BitmapSize(HBITMAP hBitmap) {
  // Zeroed, so a handle GetObjectW rejects gives a size of 0 by 0.
  BITMAP bm = {};
  ::GetObjectW(hBitmap, sizeof(bm), &bm);
  return {bm.bmWidth, bm.bmHeight};
}

TEST(Resources, IconAndCursorFromTheResourceScript) {
  CWinApp app;
  HICON hIcon = app.LoadIcon(IDI_APP_TEST);
  ASSERT_NE(hIcon, nullptr);
  // Our 16x16 picture (at whatever size the system loads icons): a red frame
  // around blue.
  zel::testing::DibTarget target(16, 16);
  // Opaque black matches neither colour of the icon, so a pixel it failed to paint is noticed.
  target.Fill(0xFF000000);
  ASSERT_TRUE(::DrawIconEx(target.dc(), 0, 0, hIcon, 16, 16, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(target.Pixel(8, 8), RGB(0, 0, 255));
  EXPECT_EQ(target.Pixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(target.Pixel(15, 8), RGB(255, 0, 0));
  ICONINFO ii = {};

  HCURSOR hCursor = app.LoadCursor(IDC_APP_CURSOR);
  ASSERT_NE(hCursor, nullptr);
  // GetIconInfo creates new bitmaps for the caller, which is why both are deleted below.
  ASSERT_TRUE(::GetIconInfo(hCursor, &ii));
  EXPECT_FALSE(ii.fIcon);
  EXPECT_EQ(ii.xHotspot, 5u);
  EXPECT_EQ(ii.yHotspot, 7u);
  ::DeleteObject(ii.hbmColor);
  ::DeleteObject(ii.hbmMask);

  EXPECT_EQ(app.LoadIcon(IDI_APP_TEST + 100), nullptr);
  // System cursors and icons are shared, so loading one twice gives the same handle and the
  // handles can be compared.
  EXPECT_EQ(app.LoadStandardCursor(IDC_ARROW), ::LoadCursorW(nullptr, IDC_ARROW));
  EXPECT_EQ(app.LoadStandardIcon(IDI_APPLICATION), ::LoadIconW(nullptr, IDI_APPLICATION));
  EXPECT_NE(app.LoadStandardIcon(IDI_APPLICATION), nullptr);
}

TEST(Resources, BitmapAndMenuFromTheResourceScript) {
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadBitmap(IDB_APP_TEST));
  HBITMAP hBitmap = static_cast<HBITMAP>(bitmap.GetSafeHandle());
  SIZE size = BitmapSize(hBitmap);
  EXPECT_EQ(size.cx, 5);
  EXPECT_EQ(size.cy, 3);
  HDC hdc = ::CreateCompatibleDC(nullptr);
  // The old bitmap is kept to be selected again later: a bitmap cannot be deleted while a DC holds
  // it, and CBitmap deletes this one at the end.
  HGDIOBJ hOld = ::SelectObject(hdc, hBitmap);
  EXPECT_EQ(::GetPixel(hdc, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(::GetPixel(hdc, 1, 0), RGB(0, 255, 0));
  EXPECT_EQ(::GetPixel(hdc, 2, 0), RGB(0, 0, 255));
  // The last column of the last row. Grey here and colours in row 0 also show that the picture is
  // not upside down.
  EXPECT_EQ(::GetPixel(hdc, 4, 2), RGB(128, 128, 128));
  ::SelectObject(hdc, hOld);
  ::DeleteDC(hdc);

  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(IDM_APP_TEST));
  // The loaded menu is a bar; its commands are in the popup that its first item opens.
  HMENU hPopup = ::GetSubMenu(menu.GetSafeHmenu(), 0);
  ASSERT_NE(hPopup, nullptr);
  EXPECT_EQ(::GetMenuItemCount(hPopup), 2);
  EXPECT_EQ(::GetMenuItemID(hPopup, 1), static_cast<UINT>(ID_APP_SECOND));
}

}  // namespace
