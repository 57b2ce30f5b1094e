// The XTP resource module and the resource manager: where the XTP classes
// load their strings, images, cursors and styles, and in which language.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

// The process-wide module the XTP classes load their resources from; the
// module start-up sets it to the library's own instance before any XTP use.
HMODULE XTPGetResourceModule();
void XTPSetResourceModule(HMODULE hModule);

struct XTP_RESOURCEMANAGER_LANGINFO {
  WORD wLanguage = 0;   // LANGID
  UINT nCodePage = 0;
  BYTE nFontCharSet = DEFAULT_CHARSET;
};

class CXTPResourceManager {
 public:
  CXTPResourceManager();
  virtual ~CXTPResourceManager();

  CXTPResourceManager(const CXTPResourceManager&) = delete;
  CXTPResourceManager& operator=(const CXTPResourceManager&) = delete;

  // Chooses the language of the XTP resources from the languages the resource
  // module holds; silent when there is none (the default language stays).
  void SelectResourceLanguage();

  // The group cursor nID from the resource module, else from the library's
  // own resources; null when neither has it.
  HCURSOR LoadCursor(UINT nID);

  // The character set in use: the language record's when a language module
  // is set, else the default.
  BYTE GetFontCharset() const;
  const XTP_RESOURCEMANAGER_LANGINFO* GetLanguageInfo() const { return m_pLanguageInfo; }
  HMODULE GetResourceHandle() const { return m_hResourceFile; }

  // The language module (null: none) and its record.
  void SetResourceHandle(HMODULE hModule, WORD wLanguage);

  XTP_RESOURCEMANAGER_LANGINFO* m_pLanguageInfo = nullptr;  // chosen language
  HMODULE m_hResourceFile = nullptr;                        // language module, or null
  BYTE m_nDefaultCharSet = DEFAULT_CHARSET;

 protected:
  XTP_RESOURCEMANAGER_LANGINFO m_langInfo;
};

// Created on first use; never null.
CXTPResourceManager* XTPResourceManager();
