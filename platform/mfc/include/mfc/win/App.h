// CWinApp: the one application object of a module (program or DLL).
//
// Start-up and shut-down are the entries' (mfc/win/Module.h): a program links
// the zelmfc_exe_main object (wWinMain), a DLL the zelmfc_dll_main object
// (DllMain).
//   Program: InitInstance; TRUE runs the message loop (Run), whose WM_QUIT
//   ends it with ExitInstance's code; FALSE destroys a main window that exists
//   and ends the program with ExitInstance's code (0 by default).
//   DLL: InitInstance at process attach (FALSE: ExitInstance, and the load
//   fails), ExitInstance at process detach, before the static destructors.
//   An exception escaping InitInstance or Run is reported (a CException
//   through ReportError) and ends the program with -1 (fails a DLL load).
//
// Names: m_pszAppName is the constructor's name, else the module's file name
// without folder and extension; m_pszExeName that base name; m_pszProfileName
// the base name + ".INI", which the profile functions resolve (the Windows
// folder) unless it holds a path. All three are malloc'ed: an application may
// free one and put a _wcsdup of its own in its place.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include "mfc/core/Array.h"
#include "mfc/core/String.h"
#include "mfc/win/CommandLine.h"
#include "mfc/win/Module.h"
#include "mfc/win/Thread.h"
#include "mfc/win/Wnd.h"

class CDocManager;
class CDocTemplate;
class CRecentFileList;

class CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)
 public:
  // Becomes the module's application object (AfxGetApp) unless one exists.
  explicit CWinApp(LPCTSTR lpszAppName = nullptr);
  ~CWinApp() override;

  HINSTANCE m_hInstance;
  LPTSTR m_lpCmdLine;  // the arguments after the program name ("" in a DLL)
  int m_nCmdShow;
  LPCTSTR m_pszAppName;
  LPCTSTR m_pszExeName;
  LPCTSTR m_pszProfileName;
  LPCTSTR m_pszRegistryKey;  // null: the profile is the INI file

  // Default TRUE.
  BOOL InitInstance() override;
  // Default: CWinThread's (the WM_QUIT code, else 0).
  int ExitInstance() override;
  // Without a main window the loop is told to quit (WM_QUIT 0) first.
  int Run() override;

  // Shows AfxMessageBox's boxes: caption AfxGetAppName(), owner the thread's
  // active window or the main window. Override to change them.
  virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

  // ParseParam once per argument of the C run time's split (argument 1 on);
  // a leading '/' or '-' is removed and makes the argument a flag.
  void ParseCommandLine(CCommandLineInfo& rCmdInfo);

  // --- Resources (from AfxFindResourceHandle) and system ones ---
  HICON LoadIcon(LPCTSTR lpszResourceName) const;
  HICON LoadIcon(UINT nIDResource) const;
  HICON LoadStandardIcon(LPCTSTR lpszIconName) const;  // IDI_*
  HICON LoadOEMIcon(UINT nIDIcon) const;               // OIC_*
  HCURSOR LoadCursor(LPCTSTR lpszResourceName) const;
  HCURSOR LoadCursor(UINT nIDResource) const;
  HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;  // IDC_*
  HCURSOR LoadOEMCursor(UINT nIDCursor) const;               // OCR_*

  // --- Profile: the INI file m_pszProfileName, or after SetRegistryKey the
  // registry key HKEY_CURRENT_USER\Software\<key>\<profile name>\<section> ---
  UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
  BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
  CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
  // A null entry removes the section, a null value the entry.
  BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
  // *ppData is new BYTE[*pBytes] (the caller delete[]s it), null on failure.
  // An INI file keeps each byte as two letters 'A' + nibble, low nibble first.
  BOOL GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
  BOOL WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes);

  // Moves the profile to the registry; the profile name becomes the
  // application name.
  void SetRegistryKey(LPCTSTR lpszRegistryKey);
  void SetRegistryKey(UINT nIDRegistryKey);
  // HKEY_CURRENT_USER\Software\<key>\<profile name>, created when missing;
  // null without a registry key. The caller closes it.
  HKEY GetAppRegistryKey();
  // The section's key below it, created when missing. The caller closes it.
  HKEY GetSectionKey(LPCTSTR lpszSection);
  // Deletes a key with everything below it (AfxDelRegTreeHelper).
  LONG DelRegTree(HKEY hParentKey, const CString& strKeyName);

  // --- Document templates (mfc/win/DocTemplate.h), kept in the order they
  // were added and deleted with the application ---
  void AddDocTemplate(CDocTemplate* pTemplate);
  // Null without templates.
  POSITION GetFirstDocTemplatePosition() const;
  CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
  CDocManager* m_pDocManager;  // made by the first AddDocTemplate

  // The recent-file list (mfc/win/RecentFileList.h); null unless the
  // application makes one. Deleted with the application.
  CRecentFileList* m_pRecentFileList;

  // --- The printer of the application's printing and page setup ---
  // The selected printer's device names and mode (the system's default
  // printer on first use) into pPrintDlg; FALSE when there is no printer.
  // The handles stay the application's.
  BOOL GetPrinterDeviceDefaults(PRINTDLGW* pPrintDlg);
  // Takes both handles (moveable global memory). With bFreeOld the handles
  // they replace are freed, never one that is taken again.
  void SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld = TRUE);
  HANDLE GetPrinterDevNames() const { return m_hDevNames; }
  HANDLE GetPrinterDevMode() const { return m_hDevMode; }
  // Pages the print preview shows at a time.
  UINT m_nNumPreviewPages = 1;

  friend BOOL AfxWinInit(HINSTANCE, HINSTANCE, LPTSTR, int);

 protected:
  HANDLE m_hDevMode = nullptr;   // owned
  HANDLE m_hDevNames = nullptr;  // owned

 private:
  // Fills the names that are still null (from the instance's file name).
  void SetDefaultNames();

  zel::mfc::ReportErrorFn m_pfnPreviousReportError;
  zel::mfc::WndProcExceptionFn m_pfnPreviousWndProcException;
};

// Deletes the key strKeyName below hParentKey with everything below it; for
// callers without an application object. An empty name is refused
// (ERROR_INVALID_PARAMETER): it would name hParentKey itself.
LONG AfxDelRegTreeHelper(HKEY hParentKey, const CString& strKeyName);
