#include "controls/editor/ZELLabelTracker.h"

#include <algorithm>
#include <vector>

#include "controls/editor/ZELWordList.h"
#include "core/helpers/StringBase.h"

CLabelTracker::~CLabelTracker() { delete[] m_pszCompletionList; }

void CLabelTracker::Changed() {
  m_bDirty = 1;
  delete[] m_pszCompletionList;
  m_pszCompletionList = nullptr;
}

CString CLabelTracker::SetLabel(int nLine, LPCWSTR lpszLabel) {
  CString strOld;
  if (m_mapLabels.Lookup(nLine, strOld)) return strOld;
  m_mapLabels.SetAt(nLine, lpszLabel != nullptr ? lpszLabel : L"");
  Changed();
  return CString();
}

void CLabelTracker::RemoveLabels(int nLine, int nCount) {
  std::vector<int> lines;
  for (auto* pPair = m_mapLabels.PGetFirstAssoc(); pPair != nullptr;
       pPair = m_mapLabels.PGetNextAssoc(pPair)) {
    const int n = pPair->key;
    if (nCount < 0 ? n >= nLine : (n >= nLine && n <= nLine + nCount)) lines.push_back(n);
  }
  for (int n : lines) m_mapLabels.RemoveKey(n);
  if (!lines.empty()) Changed();
}

CString CLabelTracker::GetLabel(int nLine) const {
  CString str;
  m_mapLabels.Lookup(nLine, str);
  return str;
}

int CLabelTracker::FindLabel(LPCWSTR lpszLabel) const {
  if (lpszLabel == nullptr) return -1;
  for (auto* pPair = m_mapLabels.PGetFirstAssoc(); pPair != nullptr;
       pPair = m_mapLabels.PGetNextAssoc(pPair))
    if (pPair->value.CompareNoCase(lpszLabel) == 0) return pPair->key;
  return -1;
}

int CLabelTracker::NearestLabelLine(int nLine) const {
  int nBest = -1;
  for (auto* pPair = m_mapLabels.PGetFirstAssoc(); pPair != nullptr;
       pPair = m_mapLabels.PGetNextAssoc(pPair))
    if (pPair->key <= nLine && pPair->key > nBest) nBest = pPair->key;
  return nBest;
}

CString CLabelTracker::GetLabelList(WCHAR chSeparator) const {
  CString str;
  bool bFirst = true;
  for (auto* pPair = m_mapLabels.PGetFirstAssoc(); pPair != nullptr;
       pPair = m_mapLabels.PGetNextAssoc(pPair)) {
    if (!bFirst) str += chSeparator;
    bFirst = false;
    str += pPair->value;
  }
  return str;
}

const char* CLabelTracker::GetCompletionList() {
  if (m_pszCompletionList != nullptr) return m_pszCompletionList;
  std::vector<CString> labels;
  for (auto* pPair = m_mapLabels.PGetFirstAssoc(); pPair != nullptr;
       pPair = m_mapLabels.PGetNextAssoc(pPair))
    labels.push_back(pPair->value);
  std::sort(labels.begin(), labels.end(),
            [](const CString& a, const CString& b) { return CompareWordsNoCase(&a, &b) < 0; });
  CString strList;
  for (size_t i = 0; i < labels.size(); ++i) {
    if (i > 0) strList += L'|';
    strList += labels[i];
  }
  const std::string utf8 =
      zel::ToUtf8(strList.GetString(), static_cast<size_t>(strList.GetLength()));
  m_pszCompletionList = new char[utf8.size() + 1];
  std::copy(utf8.begin(), utf8.end(), m_pszCompletionList);
  m_pszCompletionList[utf8.size()] = 0;
  return m_pszCompletionList;
}

BOOL CLabelTracker::TakeDirty() {
  const BOOL bDirty = m_bDirty != 0;
  m_bDirty = 0;
  return bDirty;
}
