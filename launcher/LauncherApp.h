// CZELLauncherApp: one run of ZelLauncher. InitInstance either hands the
// command line to a Launcher control that already runs, or performs the
// pre-start steps and starts OpenInsight; it always answers FALSE, so the
// program ends as soon as the run is over. Boxes go through AfxMessageBox
// (caption: the program file's base name), which tests capture.
#pragma once

#include "core/helpers/ZELOLEFileMap.h"
#include "launcher/LauncherSettings.h"
#include "launcher/SplashWnd.h"
#include "mfc/Win.h"

// The part of a path before its last backslash; the whole text without one.
CString GetDirectoryPart(const CString& strPath);

// Returns once at least dwDelay milliseconds have passed since dwStart (tick
// counts; a wrap of the counter does no harm). Processes no messages.
void WaitSplashDelay(DWORD dwStart, DWORD dwDelay);

class CZELLauncherApp : public CWinApp {
 public:
  CZELLauncherApp() = default;
  ~CZELLauncherApp() override;

  BOOL InitInstance() override;

  // The running program's full path.
  CString GetModulePath() const;

  CString GetIniString(LPCWSTR lpszSection, LPCWSTR lpszKey, LPCWSTR lpszDefault) const;
  int GetIniInt(LPCWSTR lpszSection, LPCWSTR lpszKey, int nDefault) const;
  bool GetIniBool(LPCWSTR lpszSection, LPCWSTR lpszKey, bool bDefault) const;

  // An "OINSIGHT.EXE" process of the launcher's own account exists.
  bool IsOpenInsightRunningForUser() const;

 protected:
  // True when the text went to a running control (text block, else message).
  bool ForwardToRunningControl(const CString& strText);
  // From the pre-start commands to the start of OpenInsight.
  void PrepareAndStart(const zel::launcher::CLauncherSettings& settings,
                       const CString& strLauncherDir, const CStringArray& args);

  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA> m_fileMap;
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA2> m_fileMap2;
  CString m_strIniPath;
  CZELSplashWnd m_splashWnd;
};
