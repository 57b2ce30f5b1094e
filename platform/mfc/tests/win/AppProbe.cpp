// A program on the framework's entry, started by the application and
// command-line tests. ZEL_APP_PROBE chooses what it does; it appends what it
// sees, one line each, to the file ZEL_APP_PROBE_OUT names (UTF-8).
//   init-false  InitInstance answers FALSE; ZEL_APP_PROBE_EXIT, when set, is
//               what ExitInstance answers (else the framework's answer)
//   run-quit    a hidden main window; the first idle call posts WM_APP to it,
//               whose handler posts WM_QUIT with ZEL_APP_PROBE_QUIT
//   run-nomain  InitInstance answers TRUE without a main window
//   throw       InitInstance throws a resource exception
//   cmdline     "P <flag><last> <text>" per ParseParam call, then
//               "A <text>" per argument of the run time's own split
//   names       the application object's names and handles
#include <stdlib.h>
#include <windows.h>

#include <string>

#include "mfc/Win.h"

namespace {

std::wstring Env(const wchar_t* name) {
  wchar_t buf[1024];
  DWORD n = ::GetEnvironmentVariableW(name, buf, 1024);
  return n > 0 && n < 1024 ? std::wstring(buf, n) : std::wstring();
}

void Out(const std::wstring& line) {
  std::wstring path = Env(L"ZEL_APP_PROBE_OUT");
  if (path.empty()) return;
  HANDLE h = ::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  std::wstring text = line + L"\n";
  int cb = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr,
                                 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(cb), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(), cb,
                        nullptr, nullptr);
  DWORD written = 0;
  ::WriteFile(h, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
  ::CloseHandle(h);
}

class CRecordingCommandLineInfo : public CCommandLineInfo {
 public:
  void ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast) override {
    Out(std::wstring(L"P ") + (bFlag ? L"1" : L"0") + (bLast ? L"1" : L"0") + L" " + pszParam);
  }
};

class CProbeWnd : public CWnd {
 protected:
  afx_msg LRESULT OnApp(WPARAM, LPARAM) {
    Out(L"WM_APP");
    ::PostQuitMessage(_wtoi(Env(L"ZEL_APP_PROBE_QUIT").c_str()));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProbeWnd, CWnd)
ON_MESSAGE(WM_APP, OnApp)
END_MESSAGE_MAP()

class CProbeApp : public CWinApp {
 public:
  BOOL InitInstance() override;
  int ExitInstance() override;
  BOOL OnIdle(LONG lCount) override;

 private:
  CProbeWnd m_wnd;
  bool m_bPosted = false;
};

// Boxes are written out, never shown.
zel::mfc::MessageBoxCapture* g_pCapture = nullptr;

void WriteBoxes() {
  for (const auto& box : g_pCapture->Requests())
    Out(L"box " + std::to_wstring(box.nType) + L" " + std::wstring(box.strCaption) + L"|" +
        std::wstring(box.strText));
}

BOOL CProbeApp::InitInstance() {
  static zel::mfc::MessageBoxCapture s_capture;
  g_pCapture = &s_capture;
  std::wstring mode = Env(L"ZEL_APP_PROBE");
  Out(L"InitInstance " + mode);
  if (mode == L"run-quit") {
    if (!m_wnd.CreateEx(0, nullptr, L"probe", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                        nullptr))
      return FALSE;
    m_pMainWnd = &m_wnd;
    return TRUE;
  }
  if (mode == L"run-nomain") return TRUE;
  if (mode == L"throw") AfxThrowResourceException();
  if (mode == L"cmdline") {
    CRecordingCommandLineInfo info;
    ParseCommandLine(info);
    for (int i = 1; i < __argc; i++) Out(std::wstring(L"A ") + __wargv[i]);
    return FALSE;
  }
  if (mode == L"names") {
    Out(std::wstring(L"app=") + m_pszAppName);
    Out(std::wstring(L"exe=") + m_pszExeName);
    Out(std::wstring(L"profile=") + m_pszProfileName);
    Out(std::wstring(L"appname=") + AfxGetAppName());
    HINSTANCE hProgram = ::GetModuleHandleW(nullptr);
    Out(std::wstring(L"instance=") +
        (m_hInstance == hProgram && AfxGetInstanceHandle() == hProgram ? L"program" : L"other"));
    Out(std::wstring(L"resource=") + (AfxGetResourceHandle() == hProgram ? L"program" : L"other"));
    Out(std::wstring(L"cmdline=") + m_lpCmdLine);
    Out(L"cmdshow=" + std::to_wstring(m_nCmdShow));
    Out(std::wstring(L"app-object=") +
        (AfxGetApp() == this && AfxGetThread() == this ? L"this" : L"other"));
    AfxMessageBox(L"hello");
    WriteBoxes();
    return FALSE;
  }
  return FALSE;
}

int CProbeApp::ExitInstance() {
  Out(L"ExitInstance");
  if (Env(L"ZEL_APP_PROBE") == L"throw") WriteBoxes();
  std::wstring code = Env(L"ZEL_APP_PROBE_EXIT");
  int nBase = CWinApp::ExitInstance();
  return code.empty() ? nBase : _wtoi(code.c_str());
}

BOOL CProbeApp::OnIdle(LONG lCount) {
  if (!m_bPosted && m_wnd.m_hWnd) {
    Out(L"OnIdle " + std::to_wstring(lCount));
    m_bPosted = true;
    m_wnd.PostMessage(WM_APP);
  }
  return CWinApp::OnIdle(lCount);
}

CProbeApp theApp;

}  // namespace
