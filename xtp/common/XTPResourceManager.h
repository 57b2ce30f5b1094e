// Where the XTP classes load their strings, menus, tool bars, bitmaps,
// cursors, dialogs, icons and HTML texts: the process-wide resource module
// first, then the framework's current resource module; and the language of
// those resources, with its code page and character set.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/core/ProcessLocal.h"

class CToolBar;

// The process-wide resource module; the module start-up sets it to the
// library's own instance before any XTP use.
HMODULE XTPGetResourceModule();
void XTPSetResourceModule(HMODULE hModule);

struct XTP_RESOURCEMANAGER_LANGINFO {
  WORD wLanguage;        // LANGID
  UINT nCodePage;        // 0: the system's ANSI code page
  LPCTSTR lpszEncoding;  // "windows-1251"
  LPCTSTR lpszCaption;   // "Russian"
  LPCTSTR lpszLang;      // "LANG_RUSSIAN"
  LPCTSTR lpszSubLang;   // "SUBLANG_DEFAULT"
  BYTE nFontCharSet;
};

// The languages the manager knows, in the order they are searched.
const XTP_RESOURCEMANAGER_LANGINFO* XTPResourceLanguages(int* pnCount);

// String nIndex (0-15) of a string-table block: 16 strings, each a 16-bit
// length and that many UTF-16 characters. Its length, 0 when the block ends
// before it or it is empty (out is then empty).
int XTPReadStringBlock(const void* pBlock, DWORD cbBlock, UINT nIndex, CString* pString);

class CXTPResourceManager : public CNoTrackObject {
 public:
  CXTPResourceManager();
  ~CXTPResourceManager() override;
  CXTPResourceManager(const CXTPResourceManager&) = delete;
  CXTPResourceManager& operator=(const CXTPResourceManager&) = delete;

  // *pbError is TRUE when the string could not be loaded.
  virtual CString LoadString(UINT nID, BOOL* pbError = nullptr);
  virtual BOOL LoadString(CString* pString, UINT nID);
  virtual BOOL LoadMenu(CMenu* pMenu, UINT nIDResource);
  virtual BOOL LoadToolBar(CToolBar* pToolBar, UINT nIDResource);
  virtual BOOL LoadBitmap(CBitmap* pBitmap, UINT nIDResource);
  virtual HCURSOR LoadCursor(UINT nIDResource);
  // Null for 0: the locked template.
  virtual LPCDLGTEMPLATE LoadDialogTemplate(UINT nIDResource);
  virtual HGLOBAL LoadDialogTemplate(LPCTSTR lpszResource);
  virtual BOOL LoadHtmlText(CString* pText, LPCTSTR lpszResource);
  virtual BOOL LoadHtmlText(CString* pText, UINT nIDResource);
  virtual HICON LoadIcon(UINT nIDResource, int cx, int cy);
  virtual HICON LoadIcon(LPCTSTR lpszResource, int cx, int cy);
  // The member of the group icon that best fits cx x cy.
  virtual HICON LoadIconOfSize(HMODULE hModule, LPCTSTR lpszResource, int cx, int cy);
  virtual void Close();
  virtual WORD GetLanguageId() const;
  // The first language other than 1033 among the resource module's
  // resources, else 1033.
  virtual void DetectLanguage();

  // English (United States) for a language the table lacks.
  void SelectLanguage(WORD wLanguage);
  // Right-to-left reading order for the Arabic and Hebrew code pages.
  int ShowMessageBox(UINT nIDPrompt, UINT nType = MB_OK);
  int ShowMessage(LPCTSTR lpszText, UINT nType = MB_OK);
  int GetMenuString(CMenu* pMenu, UINT nIDItem, CString& rString);
  int ReadStringTable(HMODULE hModule, UINT nID, CString* pString);

  // The character set of fonts: the language's when the manager uses
  // language character sets, else the icon-title font's.
  BYTE GetFontCharSet() const;
  const XTP_RESOURCEMANAGER_LANGINFO* GetLanguageInfo() const { return m_pLanguage; }

  void SelectResourceLanguage() { DetectLanguage(); }
  WORD GetResourcesLangID() const { return GetLanguageId(); }

  HMODULE m_hLanguageModule = nullptr;  // owned; nothing loads one today
  const XTP_RESOURCEMANAGER_LANGINFO* m_pLanguage = nullptr;
  BOOL m_bUseLanguageCharSet = FALSE;
  BYTE m_nSystemCharSet = DEFAULT_CHARSET;
};

// Made on first use; never null (throws the invalid-argument exception when
// it cannot be made).
CXTPResourceManager* XTPResourceManager();

inline CString XTPLoadResourceString(UINT nID) { return XTPResourceManager()->LoadString(nID); }

// The cursor from the framework's current resource module.
HCURSOR XTPLoadResourceCursor(UINT nID);

// A wide text in the selected language's code page, for the life of the object.
class CXTPWideToMultiByte {
 public:
  explicit CXTPWideToMultiByte(LPCWSTR lpszText);
  ~CXTPWideToMultiByte();
  CXTPWideToMultiByte(const CXTPWideToMultiByte&) = delete;
  CXTPWideToMultiByte& operator=(const CXTPWideToMultiByte&) = delete;

  operator LPCSTR() const { return m_lpszText; }
  int GetLength() const { return m_nLength; }  // bytes, without the terminator

 private:
  LPSTR m_lpszText = nullptr;
  int m_nLength = 0;
};

// Makes the process-wide resource module the framework's current one for a
// block (when it is set).
class CXTPResourceModuleScope {
 public:
  CXTPResourceModuleScope();
  ~CXTPResourceModuleScope();
  CXTPResourceModuleScope(const CXTPResourceModuleScope&) = delete;
  CXTPResourceModuleScope& operator=(const CXTPResourceModuleScope&) = delete;

 private:
  BOOL m_bSwitched = FALSE;
  HMODULE m_hPrevious = nullptr;
};
