/*
 * Turns delimited text from the host into lookup records kept in process-wide maps. StoreMetaData
 * replaces one function's record and has Parse split the text, building the value lists before the
 * parameters, because MakeParameter resolves list names to pointers within the same record.
 * AddServiceModules fills the module words and a pair of maps leading from module to function and
 * back, and GetServiceModules writes the first map out in the form AddServiceModules reads.
 */
#include "controls/editor/ZELEditorMetaData.h"

#include "core/helpers/ZELDelimiters.h"

CZELPtrMap<CZELEditorMetaData*> g_mapMetaData;
CZELStringMap g_mapModuleTargets;
CZELStringMap g_mapModuleSources;
CZELWordList g_serviceModuleWords(g_chVM, L'|');

namespace {

// Missing items read as empty texts.
CString ItemAt(const CStringArray& items, INT_PTR i) {
  return i >= 0 && i < items.GetSize() ? items[i] : CString();
}

}  // namespace

CZELEditorMetaData::CZELEditorMetaData() : m_serviceNames(g_chVM, L'|') {}

// The parameter borrows its list from m_valueLists, which owns it, so it must not outlive the
// record. The lists have to be stored before this runs, as a name is looked up once and not again
// later.
CZELEditorMetaDataParameter* CZELEditorMetaData::MakeParameter(const CString& strName,
                                                               const CString& strList) const {
  auto* pParameter = new CZELEditorMetaDataParameter;
  pParameter->m_strName = strName;
  pParameter->m_pValues = m_valueLists.GetValue(strList);
  pParameter->m_bQuoted = m_quotedLists.GetValue(strList) ? TRUE : FALSE;
  return pParameter;
}

void CZELEditorMetaData::Parse(const CString& strText) {
  CStringArray fields;
  SplitString(strText, g_chFM, fields);
  // Counts from 0, so field(1) is the second @FM item.
  auto field = [&fields](int i) { return ItemAt(fields, i); };

  m_leadingNames.Parse(field(1), g_chSVM);
  // The host counts arguments from 1: 3 is stored as 2, and 0 as -1, the mark for no such
  // argument.
  m_nServiceArgument = ArgToInt(field(2)) - 1;
  m_nFirstParameter = ArgToInt(field(3)) - 1;
  m_bQuotedServices = ArgToInt(field(4)) != 0;
  m_nModuleArgument = ArgToInt(field(12)) - 1;

  CStringArray listNames, listValues, listQuoted;
  SplitString(field(9), g_chVM, listNames);
  SplitString(field(10), g_chVM, listValues);
  SplitString(field(11), g_chVM, listQuoted);
  // The names set the number of lists; a missing value or quoting item reads as empty. Replacing a
  // list here leaves no parameter with a stale pointer, since MakeParameter is first called
  // further down.
  for (INT_PTR i = 0; i < listNames.GetSize(); ++i) {
    auto* pList = new CZELWordList(g_chSVM, L'|');
    pList->AddWords(ItemAt(listValues, i), FALSE);
    // A later list of the same name takes the earlier one's place.
    m_valueLists.Delete(listNames[i]);
    m_valueLists.SetValue(listNames[i], pList);
    m_quotedLists.SetValue(listNames[i], ArgToInt(ItemAt(listQuoted, i)) != 0);
  }

  m_serviceNames.AddWords(field(6), FALSE);

  CStringArray leadingLists;
  SplitString(field(5), g_chVM, leadingLists);
  for (INT_PTR i = 0; i < leadingLists.GetSize(); ++i)
    m_leadingValueLists.Add(MakeParameter(CString(), leadingLists[i]));

  CStringArray serviceNames, serviceParameters, serviceLists, names, lists;
  SplitString(field(6), g_chVM, serviceNames);
  SplitString(field(7), g_chVM, serviceParameters);
  SplitString(field(8), g_chVM, serviceLists);
  // The parameter texts, not the names, set the number of records: with three names and two
  // parameter texts, the third name is among m_serviceNames but gets no entry in m_services.
  for (INT_PTR k = 0; k < serviceParameters.GetSize(); ++k) {
    auto* pService = new CZELEditorMetaDataService;
    pService->m_strParameters = serviceParameters[k];
    SplitString(serviceParameters[k], g_chSVM, names);
    SplitString(ItemAt(serviceLists, k), g_chSVM, lists);
    for (INT_PTR m = 0; m < names.GetSize(); ++m)
      pService->m_parameters.Add(MakeParameter(names[m], ItemAt(lists, m)));
    const CString strName = ItemAt(serviceNames, k);
    m_services.Delete(strName);
    m_services.SetValue(strName, pService);
  }
}

void StoreMetaData(LPCWSTR lpszFunction, LPCWSTR lpszMetaData) {
  const CString strFunction = lpszFunction != nullptr ? lpszFunction : L"";
  // Frees the former record with its lists and services, so pointers taken from it must not be
  // kept across this call.
  g_mapMetaData.Delete(strFunction);
  if (lpszMetaData == nullptr || *lpszMetaData == 0) return;
  auto* pRecord = new CZELEditorMetaData;
  pRecord->Parse(lpszMetaData);
  g_mapMetaData.SetValue(strFunction, pRecord);
}

void AddServiceModules(LPCWSTR lpszText) {
  CStringArray fields, modules, functions;
  SplitString(lpszText != nullptr ? CString(lpszText) : CString(), g_chFM, fields);
  // Made at load, before start-up may lower the delimiters.
  g_serviceModuleWords.SetWordSeparator(g_chVM);
  g_serviceModuleWords.AddWords(ItemAt(fields, 0), FALSE);
  SplitString(ItemAt(fields, 0), g_chVM, modules);
  SplitString(ItemAt(fields, 1), g_chVM, functions);
  // Adds to the entries already present and clears none. A module without a matching function is
  // entered with an empty one.
  for (INT_PTR i = 0; i < modules.GetSize(); ++i) {
    const CString strFunction = ItemAt(functions, i);
    g_mapModuleTargets.SetValue(modules[i], strFunction);
    g_mapModuleSources.SetValue(strFunction, modules[i]);
  }
}

CString GetServiceModules() {
  CString strModules, strFunctions;
  bool bFirst = true;
  for (auto* pPair = g_mapModuleTargets.PGetFirstAssoc(); pPair != nullptr;
       pPair = g_mapModuleTargets.PGetNextAssoc(pPair)) {
    // A flag decides on the separator, not a test for empty text: a function may be empty, and its
    // place must still count to keep both lists in step.
    if (!bFirst) {
      strModules += g_chVM;
      strFunctions += g_chVM;
    }
    bFirst = false;
    strModules += pPair->key;
    strFunctions += pPair->value;
  }
  return strModules + g_chFM + strFunctions;
}

// Lists each key whatever its flag, so a name stored with false appears too.
CString JoinMapKeys(const CZELMap<bool>& map) {
  CString str;
  bool bFirst = true;
  for (auto* pPair = map.PGetFirstAssoc(); pPair != nullptr; pPair = map.PGetNextAssoc(pPair)) {
    if (!bFirst) str += L',';
    bFirst = false;
    str += pPair->key;
  }
  return str;
}
