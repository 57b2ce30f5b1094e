// The launcher's INI file: where it lies and what every key gives, with the
// defaults an administrator can rely on when a key is missing.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

namespace zel::launcher {

// The program path with its last four characters replaced by ".ini" when
// that file exists, else "ZELLauncher.ini" in the program's directory.
CString FindIniPath(const CString& strModulePath);

// The private-profile readers. A string is cut to 259 characters; a key
// present with nothing after "=" reads as the empty string, not the default.
CString ReadIniString(LPCWSTR lpszPath, LPCWSTR lpszSection, LPCWSTR lpszKey, LPCWSTR lpszDefault);
int ReadIniInt(LPCWSTR lpszPath, LPCWSTR lpszSection, LPCWSTR lpszKey, int nDefault);
// Any non-zero number is on; words such as "true" read as 0.
bool ReadIniBool(LPCWSTR lpszPath, LPCWSTR lpszSection, LPCWSTR lpszKey, bool bDefault);

struct CLauncherSettings {
  // [Launcher]
  CString strSourceExtensions;
  CString strDestinationExtensions;
  CString strRegisterFiles;
  CString strSplashScreenImage;
  CString strSplashScreenBackColor;
  CString strSplashScreenBorderColor;
  int nSplashScreenDelay = 4000;  // never negative
  bool bSplashSynchOn = false;
  bool bEnableSplashScreen = false;  // only on with an image
  bool bPreventExecution = false;
  CString strPreventExecutionMessage;
  CString strTransparentColor;
  bool bStrictSingleOIInstance = false;
  // [OINSIGHT]
  CString strOpenInsight;
  CString strWorkingDir;
  CString strApplication;
  CString strUsername;
  CString strPassword;
  bool bDevelopmentMode = false;
  bool bHideOinsight = false;
  bool bHideEngine = false;
  bool bHideBanner = true;
  CString strCustomCaption;
  CString strAdditionalParameters;

  // Whether the run shows a splash window.
  bool WantsSplash() const { return !strSplashScreenImage.IsEmpty() && bEnableSplashScreen; }
};

// Every key of [Launcher] and [OINSIGHT]; a missing file gives the defaults.
CLauncherSettings ReadSettings(LPCWSTR lpszPath);

// [Commands] Command1, Command2, ... up to the first that is missing or empty.
void ReadPreStartCommands(LPCWSTR lpszPath, CStringArray& commands);

}  // namespace zel::launcher
