// What the host tells the Editor of service dispatchers: per function, the
// arguments that name a service (and a service module), the services with
// their parameters, and the value lists those parameters take; and the
// table of service modules with the functions that implement them. Shared
// by every Editor of the process, user-interface thread only.
#pragma once

#include <windows.h>

#include "controls/editor/ZELWordList.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELArray.h"
#include "core/helpers/ZELMap.h"

class CZELEditorMetaDataParameter {
 public:
  CString m_strName;
  BOOL m_bQuoted = FALSE;
  // A list of the record's value lists; null when the named list is absent.
  CZELWordList* m_pValues = nullptr;
};

class CZELEditorMetaDataService {
 public:
  // The parameter names as received, @SVM between them.
  CString m_strParameters;
  CZELPtrArray<CZELEditorMetaDataParameter*> m_parameters;
};

class CZELEditorMetaData {
 public:
  CZELEditorMetaData();
  virtual ~CZELEditorMetaData() = default;
  CZELEditorMetaData(const CZELEditorMetaData&) = delete;
  CZELEditorMetaData& operator=(const CZELEditorMetaData&) = delete;

  // Fills the record from the host's text: @FM fields 1 to 12 (leading
  // argument names, the service argument, the first parameter, quoting,
  // services, their parameters and value lists, the module argument).
  void Parse(const CString& strText);
  CZELEditorMetaDataService* GetService(LPCWSTR lpszName) const {
    return m_services.GetValue(lpszName != nullptr ? lpszName : L"");
  }

  BOOL m_bQuotedServices = TRUE;
  BOOL m_bQuotedModules = TRUE;
  // 0-based argument positions; -1 when the function has no such argument.
  int m_nServiceArgument = -1;
  int m_nModuleArgument = -1;
  int m_nFirstParameter = -1;
  CStringArgs m_leadingNames;
  CZELPtrMap<CZELWordList*> m_valueLists;
  CZELMap<bool> m_quotedLists;
  CZELPtrMap<CZELEditorMetaDataService*> m_services;
  CZELPtrArray<CZELEditorMetaDataParameter*> m_leadingValueLists;
  CZELWordList m_serviceNames;

 protected:
  CZELEditorMetaDataParameter* MakeParameter(const CString& strName, const CString& strList) const;
};

// Function name to its record (owning, case-insensitive).
extern CZELPtrMap<CZELEditorMetaData*> g_mapMetaData;
// Service module to implementing function, and back.
extern CZELStringMap g_mapModuleTargets;
extern CZELStringMap g_mapModuleSources;
// The module names offered for a module-name argument.
extern CZELWordList g_serviceModuleWords;

// MetaDataRequestedResponse: replaces the function's record; an empty text
// leaves the function without one.
void StoreMetaData(LPCWSTR lpszFunction, LPCWSTR lpszMetaData);
// ServiceModules put: module names and their functions added (@FM, @VM).
void AddServiceModules(LPCWSTR lpszText);
// ServiceModules get: upper-cased module names @VM, @FM, functions @VM.
CString GetServiceModules();
// The keys of a name-to-flag map joined by ",".
CString JoinMapKeys(const CZELMap<bool>& map);
