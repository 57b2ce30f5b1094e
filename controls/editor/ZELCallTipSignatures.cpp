#include "controls/editor/ZELCallTipSignatures.h"

#include <algorithm>

#include "controls/editor/ZELEditorVocabulary.h"

namespace {

CString ArgumentAt(const std::vector<CString>& arguments, int nIndex) {
  if (nIndex < 0 || static_cast<size_t>(nIndex) >= arguments.size()) return CString();
  return arguments[static_cast<size_t>(nIndex)];
}

}  // namespace

BOOL StoreSuppliedSignature(LPCWSTR lpszText) {
  CString strText(lpszText != nullptr ? lpszText : L"");
  strText.Trim();
  const int nParen = strText.Find(L'(');
  if (nParen < 0) return FALSE;
  // Blanks before the parenthesis are no part of the name the tips look up.
  CString strName = strText.Left(nParen);
  strName.TrimRight();
  if (strName.IsEmpty()) return FALSE;
  WCHAR chBefore = L'_';
  for (int i = 0; i < nParen; ++i) {
    const WCHAR ch = strText[i];
    if (ch >= L'A' && ch <= L'Z' && chBefore != L'_') strText.SetAt(i, static_cast<WCHAR>(ch + 32));
    chBefore = ch;
  }
  if (strText.GetLength() >= 3 && strText.Left(3).CompareNoCase(L"ZEL") == 0) {
    strText.SetAt(0, L'Z');
    strText.SetAt(1, L'E');
    strText.SetAt(2, L'L');
  }
  strName.MakeUpper();
  g_mapSuppliedSignatures.SetAt(strName, strText);
  return TRUE;
}

BOOL LookUpSignature(const CString& strName, CString* pSignature) {
  return g_mapFunctionSignatures.Lookup(strName, *pSignature) ||
         g_mapSuppliedSignatures.Lookup(strName, *pSignature);
}

CString UnquoteArgument(const CString& strText) {
  const int n = strText.GetLength();
  if (n > 1) {
    const WCHAR ch = strText[0];
    if ((ch == L'"' || ch == L'\'') && strText[n - 1] == ch) return strText.Mid(1, n - 2);
  }
  return strText;
}

BOOL BuildServiceSignature(const CString& strTyped, const CZELEditorMetaData& record,
                           const std::vector<CString>& arguments, CString* pSignature) {
  const CString strModule = ArgumentAt(arguments, record.m_nModuleArgument);
  const CString strService = ArgumentAt(arguments, record.m_nServiceArgument);
  // Nothing to name a service by until its argument is typed.
  if (strService.IsEmpty()) return FALSE;
  CString strText = strTyped + L"(";
  const CZELEditorMetaData* pRecord = &record;
  if (!strModule.IsEmpty()) {
    // Module names are always quoted.
    strText += L"\"" + strModule + L"\", ";
    pRecord = g_mapMetaData.GetValue(g_mapModuleTargets.GetValue(strModule));
  }
  if (pRecord == nullptr) return FALSE;
  const CZELEditorMetaDataService* pService = pRecord->GetService(strService);
  if (pService == nullptr) return FALSE;
  // Up to the first parameter, but no further than the names and the service
  // go (the host's position may be any number).
  const int nNamed =
      std::max(pRecord->m_leadingNames.GetCount(), pRecord->m_nServiceArgument + 1);
  const int nLeading =
      pRecord->m_nFirstParameter >= 0 ? std::min(pRecord->m_nFirstParameter, nNamed) : nNamed;
  CString strList;
  int nParts = 0;
  const auto append = [&](const CString& strPart) {
    if (nParts++ > 0) strList += L", ";
    strList += strPart;
  };
  for (int i = 0; i < nLeading; ++i) {
    if (i == pRecord->m_nServiceArgument)
      append(pRecord->m_bQuotedServices ? L"\"" + strService + L"\"" : strService);
    else
      append(pRecord->m_leadingNames.GetAt(i));
  }
  for (int i = 0; i < pService->m_parameters.GetSize(); ++i)
    append(pService->m_parameters[i]->m_strName);
  *pSignature = strText + strList + L")";
  return TRUE;
}
