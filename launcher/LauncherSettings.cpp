// The launcher's INI file.
#include "launcher/LauncherSettings.h"

namespace zel::launcher {

namespace {

constexpr DWORD kIniStringRoom = 260;  // 259 characters and the terminator

bool FileExists(const CString& strPath) {
  WIN32_FIND_DATAW data;
  HANDLE hFind = ::FindFirstFileW(strPath, &data);
  if (hFind == INVALID_HANDLE_VALUE) return false;
  ::FindClose(hFind);
  return true;
}

}  // namespace

CString FindIniPath(const CString& strModulePath) {
  CString strPath = strModulePath.Left(strModulePath.GetLength() - 4) + L".ini";
  if (FileExists(strPath)) return strPath;
  const int nSlash = strModulePath.ReverseFind(L'\\');
  const CString strDir = nSlash < 0 ? strModulePath : strModulePath.Left(nSlash);
  return strDir + L"\\ZELLauncher.ini";
}

CString ReadIniString(LPCWSTR lpszPath, LPCWSTR lpszSection, LPCWSTR lpszKey, LPCWSTR lpszDefault) {
  WCHAR szValue[kIniStringRoom] = {0};
  ::GetPrivateProfileStringW(lpszSection, lpszKey, lpszDefault, szValue, kIniStringRoom, lpszPath);
  return CString(szValue);
}

int ReadIniInt(LPCWSTR lpszPath, LPCWSTR lpszSection, LPCWSTR lpszKey, int nDefault) {
  return static_cast<int>(::GetPrivateProfileIntW(lpszSection, lpszKey, nDefault, lpszPath));
}

bool ReadIniBool(LPCWSTR lpszPath, LPCWSTR lpszSection, LPCWSTR lpszKey, bool bDefault) {
  return ReadIniInt(lpszPath, lpszSection, lpszKey, bDefault ? 1 : 0) != 0;
}

CLauncherSettings ReadSettings(LPCWSTR lpszPath) {
  CLauncherSettings s;
  const LPCWSTR kL = L"Launcher";
  s.strSourceExtensions = ReadIniString(lpszPath, kL, L"SourceExtensions", L"");
  s.strDestinationExtensions = ReadIniString(lpszPath, kL, L"DestinationExtensions", L"");
  s.strRegisterFiles = ReadIniString(lpszPath, kL, L"RegisterFiles", L"");
  s.strSplashScreenImage = ReadIniString(lpszPath, kL, L"SplashScreenImage", L"");
  s.strSplashScreenBackColor = ReadIniString(lpszPath, kL, L"SplashScreenBackColor", L"Window");
  s.strSplashScreenBorderColor =
      ReadIniString(lpszPath, kL, L"SplashScreenBorderColor", L"WindowText");
  s.nSplashScreenDelay = ReadIniInt(lpszPath, kL, L"SplashScreenDelay", 4000);
  if (s.nSplashScreenDelay < 0) s.nSplashScreenDelay = 0;
  s.bSplashSynchOn = ReadIniBool(lpszPath, kL, L"SplashSynchOn", false);
  // The switch only matters, and is only read, when there is an image.
  s.bEnableSplashScreen =
      !s.strSplashScreenImage.IsEmpty() && ReadIniBool(lpszPath, kL, L"EnableSplashScreen", true);
  s.bPreventExecution = ReadIniBool(lpszPath, kL, L"PreventExecution", false);
  s.strPreventExecutionMessage = ReadIniString(lpszPath, kL, L"PreventExecutionMessage", L"");
  s.strTransparentColor = ReadIniString(lpszPath, kL, L"TransparentColor", L"Auto");
  s.bStrictSingleOIInstance = ReadIniBool(lpszPath, kL, L"StrictSingleOIInstance", false);

  const LPCWSTR kO = L"OINSIGHT";
  s.strOpenInsight = ReadIniString(lpszPath, kO, L"OpenInsight", L"oinsight.exe");
  s.strWorkingDir = ReadIniString(lpszPath, kO, L"WorkingDir", L"");
  s.strApplication = ReadIniString(lpszPath, kO, L"Application", L"");
  s.strUsername = ReadIniString(lpszPath, kO, L"Username", L"");
  s.strPassword = ReadIniString(lpszPath, kO, L"Password", L"");
  s.bDevelopmentMode = ReadIniBool(lpszPath, kO, L"DevelopmentMode", false);
  s.bHideOinsight = ReadIniBool(lpszPath, kO, L"HideOinsight", false);
  s.bHideEngine = ReadIniBool(lpszPath, kO, L"HideEngine", false);
  s.bHideBanner = ReadIniBool(lpszPath, kO, L"HideBanner", true);
  s.strCustomCaption = ReadIniString(lpszPath, kO, L"CustomCaption", L"");
  s.strAdditionalParameters = ReadIniString(lpszPath, kO, L"AdditionalParameters", L"");
  return s;
}

void ReadPreStartCommands(LPCWSTR lpszPath, CStringArray& commands) {
  commands.RemoveAll();
  for (int n = 1;; n++) {
    CString strKey;
    strKey.Format(L"Command%d", n);
    CString strCommand = ReadIniString(lpszPath, L"Commands", strKey, L"");
    if (strCommand.IsEmpty()) break;
    commands.Add(strCommand);
  }
}

}  // namespace zel::launcher
