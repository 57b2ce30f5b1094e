// CCommandLineInfo: what CWinApp::ParseCommandLine makes of the arguments.
#pragma once

#include <windows.h>

#include "mfc/core/Object.h"
#include "mfc/core/String.h"

class CCommandLineInfo : public CObject {
 public:
  CCommandLineInfo();
  ~CCommandLineInfo() override = default;

  // Called once per argument, in order. pszParam is the argument without its
  // leading '/' or '-' when bFlag is TRUE; bLast marks the last argument.
  // The default understands the shell's arguments:
  //   flags "p", "pt" (print, print to), "dde", "Embedding", "Automation",
  //   "Register"/"Regserver", "Unregister"/"Unregserver" (those words in any case);
  //   the first other argument is the file name, then (after "pt") the
  //   printer, driver and port names;
  //   after the last: FileNew with a file name becomes FileOpen, and the splash
  //   is shown unless embedded or automated.
  virtual void ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast);

  BOOL m_bShowSplash;    // TRUE
  BOOL m_bRunEmbedded;   // "/Embedding"
  BOOL m_bRunAutomated;  // "/Automation"

  enum {
    FileNew,
    FileOpen,
    FilePrint,
    FilePrintTo,
    FileDDE,
    AppRegister,
    AppUnregister,
    FileNothing = -1
  } m_nShellCommand;  // FileNew

  CString m_strFileName;
  CString m_strPrinterName;
  CString m_strDriverName;
  CString m_strPortName;

 protected:
  void ParseParamFlag(const TCHAR* pszParam);
  void ParseParamNotFlag(const TCHAR* pszParam);
  void ParseLast(BOOL bLast);
};
