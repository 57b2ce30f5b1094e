// The Editor's line analysis: labels, debug markers, calls of functions
// whose metadata the host has not given yet, and the window the source
// names; the label members and events; and the metadata members.
#include "controls/editor/ZELEditorCtrl.h"
#include "controls/editor/ZELEditorMetaData.h"
#include "controls/editor/ZELEditorParser.h"

#include <cwchar>

#include "core/helpers/ZELDelimiters.h"

namespace {

// A label token's label: up to a blank, tab or ":", without "(".
CString LabelOf(const CString& strToken) {
  const int nCut = strToken.FindOneOf(L" \t:");
  CString strLabel = nCut >= 0 ? strToken.Left(nCut) : strToken;
  strLabel.Remove(L'(');
  return strLabel;
}

}  // namespace

void CZELEditorCtrl::AnalyseLines(int nStartPos, int nEndPos) {
  if (!m_bColorize || m_bRecordMode || !HasComponent()) return;
  const int nLength = static_cast<int>(SendEditor(SCI_GETLENGTH));
  if (nEndPos < 0 || nEndPos < nStartPos) nEndPos = nLength - 1;
  const auto lineOf = [this](int nPos) {
    return static_cast<int>(
        SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nPos < 0 ? 0 : nPos)));
  };
  const int nFirstLine = lineOf(nStartPos);
  const int nLastLine = lineOf(nEndPos);
  const int nRangeStart =
      static_cast<int>(SendEditor(SCI_POSITIONFROMLINE, static_cast<uptr_t>(nFirstLine)));
  const int nRangeEnd =
      static_cast<int>(SendEditor(SCI_GETLINEENDPOSITION, static_cast<uptr_t>(nLastLine)));

  m_mapNeedingMetaData.RemoveAll();
  m_mapNeedingMetaData.InitHashTable(100);
  CString strFromLabel, strLastLabel;
  if (nRangeEnd < nRangeStart) {
    m_labels.RemoveLabels(nLastLine, -1);
  } else {
    const CString strText = GetTextRange(nRangeStart, nRangeEnd);
    if (nFirstLine == nLastLine) strFromLabel = m_labels.GetLabel(nFirstLine);
    m_labels.RemoveLabels(nFirstLine, nLastLine - nFirstLine);
    CZELEditorParser parser(strText, nFirstLine, kParseNormal, 0);
    CString strCandidate;
    while (parser.Next() > 0) {
      const int nClass = parser.GetClass();
      const int nLine = parser.GetLine();
      const CString strToken = parser.GetToken();
      if (nClass == kTokenLabel) {
        strLastLabel = LabelOf(strToken);
        m_labels.SetLabel(nLine, strLastLabel);
      }
      if (nClass == kTokenDebug) AddDebugMarker(nLine);
      // A call on any line but the first of a function the host has not described.
      if (nLine > 0 && nClass == kTokenOperator && strToken == L"(" && !strCandidate.IsEmpty() &&
          !g_mapMetaData.Exists(strCandidate) && !m_mapNeedingMetaData.Exists(strCandidate))
        m_mapNeedingMetaData.SetValue(strCandidate, true);
      if (parser.HasWindowNameMark()) m_strSourceWindow = strToken;
      if ((nClass == kTokenDefault || nClass == kTokenFunction) &&
          std::wcschr(L" \t\r\n", strToken[0]) == nullptr)
        strCandidate = strToken;
    }
  }
  // Labels of lines the text no longer has describe nothing.
  m_labels.RemoveLabels(static_cast<int>(SendEditor(SCI_GETLINECOUNT)), -1);

  if (m_labels.TakeDirty() && m_nEventSuppress == 0) {
    const int nCaretLine = lineOf(static_cast<int>(SendEditor(SCI_GETCURRENTPOS)));
    m_nNearestLabelLine = m_labels.NearestLabelLine(nCaretLine);
    const CString strNearest = m_labels.GetLabel(m_nNearestLabelLine);
    if (!strFromLabel.IsEmpty())
      FireLabelItemChanged(strFromLabel, strLastLabel, strNearest);
    else
      FireLabelListChanged(m_labels.GetLabelList(L','), strNearest);
  }
  if (!m_mapNeedingMetaData.IsEmpty()) FireMetaDataRequested(JoinMapKeys(m_mapNeedingMetaData));
  RequestWindowData();
}

void CZELEditorCtrl::OnTextModified(const SCNotification& notification) {
  const int nPos = static_cast<int>(notification.position);
  const uptr_t nLine =
      static_cast<uptr_t>(SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nPos)));
  // An edited line loses its compiler marks.
  const sptr_t nMarkers = SendEditor(SCI_MARKERGET, nLine);
  if (nMarkers & (1 << kMarkerError)) SendEditor(SCI_MARKERDELETE, nLine, kMarkerError);
  if (nMarkers & (1 << kMarkerUnassigned)) SendEditor(SCI_MARKERDELETE, nLine, kMarkerUnassigned);
  // Deleted text no longer takes room: its end is where it was.
  const BOOL bDeleted = (notification.modificationType & SC_MOD_DELETETEXT) != 0;
  if (notification.linesAdded != 0)
    AnalyseLines(nPos, -1);
  else
    AnalyseLines(nPos, bDeleted ? nPos : nPos + static_cast<int>(notification.length));
  m_chLastAdded = static_cast<BYTE>(GetCharAt(nPos) & 0xFF);
}

void CZELEditorCtrl::RequestWindowData() {
  if (m_windowWords.GetWindowName().CompareNoCase(m_strSourceWindow) == 0) return;
  // Blocked events would drop the request: ask again once they may be on.
  if (m_bBlockEvents)
    SetTimer(kWindowDataTimer, 500, nullptr);
  else
    FireWindowDataRequested(m_strSourceWindow);
}

void CZELEditorCtrl::OnTimer(UINT_PTR nIDEvent) {
  CZELOleBase::OnTimer(nIDEvent);
  if (nIDEvent != kWindowDataTimer) return;
  if (m_windowWords.GetWindowName().CompareNoCase(m_strSourceWindow) != 0)
    FireWindowDataRequested(m_strSourceWindow);
  KillTimer(kWindowDataTimer);
}

// --- Members ---

BSTR CZELEditorCtrl::GetLabelList() { return m_labels.GetLabelList(g_chFM).AllocSysString(); }

BSTR CZELEditorCtrl::GetNearestLabel() {
  return m_labels.GetLabel(m_nNearestLabelLine).AllocSysString();
}

void CZELEditorCtrl::MetaDataRequestedResponse(LPCTSTR lpszFunction, LPCTSTR lpszMetaData) {
  StoreMetaData(lpszFunction, lpszMetaData);
}

BSTR CZELEditorCtrl::GetFunctionsNeedingMetaData() {
  return JoinMapKeys(m_mapNeedingMetaData).AllocSysString();
}

BSTR CZELEditorCtrl::GetServiceModules() { return ::GetServiceModules().AllocSysString(); }

void CZELEditorCtrl::SetServiceModules(LPCTSTR lpszNewValue) { AddServiceModules(lpszNewValue); }

void CZELEditorCtrl::RemoveMetaData(LPCTSTR lpszFunction) {
  const CString strFunction = lpszFunction != nullptr ? lpszFunction : L"";
  g_mapMetaData.Delete(strFunction);
  m_mapNeedingMetaData.SetValue(strFunction, true);
}
