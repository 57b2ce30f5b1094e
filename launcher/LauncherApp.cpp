// The launcher's run.
#include "launcher/LauncherApp.h"

#include <shellapi.h>

#include "launcher/LauncherForward.h"
#include "launcher/LauncherParameters.h"
#include "launcher/PreStartCommands.h"
#include "launcher/Registration.h"
#include "launcher/Renames.h"
#include "launcher/SingleInstance.h"
#include "core/graphics/ColorString.h"

using namespace zel::launcher;

CString GetDirectoryPart(const CString& strPath) {
  const int nSlash = strPath.ReverseFind(L'\\');
  return nSlash < 0 ? strPath : strPath.Left(nSlash);
}

void WaitSplashDelay(DWORD dwStart, DWORD dwDelay) {
  while (::GetTickCount() - dwStart < dwDelay) ::Sleep(50);
}

CZELLauncherApp::~CZELLauncherApp() {
  if (m_splashWnd.GetSafeHwnd() != nullptr) m_splashWnd.DestroyWindow();
  m_fileMap2.Close();
  m_fileMap.Close();
}

CString CZELLauncherApp::GetModulePath() const {
  WCHAR szPath[260] = {0};
  ::GetModuleFileNameW(nullptr, szPath, 260);
  szPath[259] = L'\0';
  return CString(szPath);
}

CString CZELLauncherApp::GetIniString(LPCWSTR lpszSection, LPCWSTR lpszKey,
                                      LPCWSTR lpszDefault) const {
  return ReadIniString(m_strIniPath, lpszSection, lpszKey, lpszDefault);
}

int CZELLauncherApp::GetIniInt(LPCWSTR lpszSection, LPCWSTR lpszKey, int nDefault) const {
  return ReadIniInt(m_strIniPath, lpszSection, lpszKey, nDefault);
}

bool CZELLauncherApp::GetIniBool(LPCWSTR lpszSection, LPCWSTR lpszKey, bool bDefault) const {
  return ReadIniBool(m_strIniPath, lpszSection, lpszKey, bDefault);
}

bool CZELLauncherApp::IsOpenInsightRunningForUser() const {
  return IsProcessRunningForUser(L"OINSIGHT.EXE", GetCurrentUserName());
}

bool CZELLauncherApp::ForwardToRunningControl(const CString& strText) {
  if (m_fileMap2.Open() == 2) {
    WriteForwardedText(m_fileMap2, strText);
    return true;
  }
  if (m_fileMap.Open() == 2) {
    if (HWND hWnd = GetPublishedWindow(m_fileMap)) {
      // A receiver that does not answer in time counts as reached: OpenInsight
      // runs there, and a second one must not be started beside it.
      SendForwardedText(hWnd, strText);
      return true;
    }
  }
  return false;
}

BOOL CZELLauncherApp::InitInstance() {
  // Relative names in the settings are the launcher's directory's.
  WCHAR szSavedDir[261] = {0};
  ::GetCurrentDirectoryW(261, szSavedDir);
  const CString strLauncherDir = GetDirectoryPart(GetModulePath());
  bool bChangedDir = false;
  if (_wcsicmp(szSavedDir, strLauncherDir) != 0)
    bChangedDir = ::SetCurrentDirectoryW(strLauncherDir) != FALSE;

  // Settings and arguments.
  m_strIniPath = FindIniPath(GetModulePath());
  const CLauncherSettings settings = ReadSettings(m_strIniPath);
  CMyCommandLineInfo cmdInfo;
  ParseCommandLine(cmdInfo);

  // A control that already runs takes the arguments.
  if (!ForwardToRunningControl(BuildForwardedText(cmdInfo.m_arrArgs)))
    PrepareAndStart(settings, strLauncherDir, cmdInfo.m_arrArgs);

  m_fileMap.Close();
  if (bChangedDir) ::SetCurrentDirectoryW(szSavedDir);
  if (m_splashWnd.GetSafeHwnd() != nullptr) m_splashWnd.DestroyWindow();
  return FALSE;
}

void CZELLauncherApp::PrepareAndStart(const CLauncherSettings& settings,
                                      const CString& strLauncherDir, const CStringArray& args) {
  CColorString backColor(RGB(255, 255, 255), FALSE);
  CColorString borderColor(RGB(0, 0, 0), FALSE);
  backColor.Parse(settings.strSplashScreenBackColor);
  borderColor.Parse(settings.strSplashScreenBorderColor);

  // The commands are read before the checks below may end the run.
  CStringArray commands;
  ReadPreStartCommands(m_strIniPath, commands);

  // OpenInsight already runs for this account: end silently.
  if (settings.bStrictSingleOIInstance && IsOpenInsightRunningForUser()) return;

  // Execution ban.
  if (settings.bPreventExecution) {
    const CString strMessage =
        settings.strPreventExecutionMessage.IsEmpty()
            ? CString(L"Application launch prohibited. See network administrator for details.")
            : settings.strPreventExecutionMessage;
    AfxMessageBox(strMessage, MB_OK | MB_ICONERROR);
    return;
  }

  // Splash.
  const bool bSplash = settings.WantsSplash();
  DWORD dwSplashStart = 0;
  if (bSplash) {
    if (!m_splashWnd.Create(backColor.GetColor(), borderColor.GetColor())) {
      AfxMessageBox(L"Could not create splash screen", MB_OK | MB_ICONERROR);
      return;
    }
    if (!m_splashWnd.LoadImage(settings.strSplashScreenImage)) {
      CString strMessage;
      strMessage.Format(L"Image \"%s\" not found or specified.",
                        static_cast<LPCWSTR>(settings.strSplashScreenImage));
      AfxMessageBox(strMessage, MB_OK | MB_ICONERROR);
      return;
    }
    m_splashWnd.SetTransparentColor(settings.strTransparentColor);
    m_splashWnd.Show();
    dwSplashStart = ::GetTickCount();
  }

  // Renames.
  if (!settings.strSourceExtensions.IsEmpty() && !settings.strDestinationExtensions.IsEmpty() &&
      !RenameExtensions(settings.strSourceExtensions, settings.strDestinationExtensions)) {
    AfxMessageBox(
        L"Source extension list and destination extension list must have the same number of "
        L"elements",
        MB_OK | MB_ICONERROR);
    return;
  }

  // Registration.
  if (!settings.strRegisterFiles.IsEmpty())
    RegisterLibraries(settings.strRegisterFiles, strLauncherDir);

  // Pre-start commands, one after another.
  for (INT_PTR i = 0; i < commands.GetSize(); i++) RunPreStartCommand(commands[i], strLauncherDir);

  // The parameters may hold the password: they are never shown or logged.
  const CString strParameters = BuildOpenInsightParameters(settings, args);

  const DWORD dwDelay = static_cast<DWORD>(settings.nSplashScreenDelay);
  if (bSplash && settings.bSplashSynchOn) WaitSplashDelay(dwSplashStart, dwDelay);

  // Start; OpenInsight is not waited for.
  SHELLEXECUTEINFOW sei = {};
  sei.cbSize = sizeof(sei);
  sei.fMask = 0;
  sei.hwnd = nullptr;
  sei.lpVerb = L"open";
  sei.lpFile = settings.strOpenInsight;
  sei.lpParameters = strParameters;
  sei.lpDirectory =
      settings.strWorkingDir.IsEmpty() ? nullptr : static_cast<LPCWSTR>(settings.strWorkingDir);
  sei.nShow = SW_SHOWNORMAL;
  if (!::ShellExecuteExW(&sei)) {
    const DWORD dwError = ::GetLastError();
    WCHAR szText[256] = {0};
    if (::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                         dwError, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), szText, 256,
                         nullptr) == 0) {
      swprintf(szText, 256, L"OpenInsight could not be started (error %lu).",
               static_cast<unsigned long>(dwError));
    }
    AfxMessageBox(szText, MB_OK | MB_ICONWARNING);
    return;
  }
  if (bSplash && !settings.bSplashSynchOn) WaitSplashDelay(dwSplashStart, dwDelay);
}
