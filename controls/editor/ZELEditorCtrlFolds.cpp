// The record view's structure: record headers as folds, field lines
// expanded into value (subvalue, text, subtext) lines and collapsed back,
// each change one undoable step of text and layout together.
#include <algorithm>
#include <string>

#include "controls/editor/ZELEditorCtrl.h"
#include "core/helpers/StringBase.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

constexpr int kFoldHeaderLevel = SC_FOLDLEVELBASE | SC_FOLDLEVELHEADERFLAG;
constexpr int kFoldPlainLevel = SC_FOLDLEVELBASE + 1;

}  // namespace

int CZELEditorCtrl::NextPosition(int nPos) {
  const int nNext = static_cast<int>(SendEditor(SCI_POSITIONAFTER, static_cast<uptr_t>(nPos)));
  return nNext > nPos ? nNext : nPos + 1;
}

BOOL CZELEditorCtrl::IsFoldHeader(int nLine) {
  return (SendEditor(SCI_GETFOLDLEVEL, static_cast<uptr_t>(nLine)) & SC_FOLDLEVELHEADERFLAG) != 0;
}

BOOL CZELEditorCtrl::IsCollapsedHeader(int nLine) {
  return IsFoldHeader(nLine) && SendEditor(SCI_GETFOLDEXPANDED, static_cast<uptr_t>(nLine)) == 0;
}

void CZELEditorCtrl::BeginRecordChange(RecordFrame* pFrame) {
  pFrame->nSelStart = static_cast<int>(SendEditor(SCI_GETSELECTIONSTART));
  pFrame->nSelEnd = static_cast<int>(SendEditor(SCI_GETSELECTIONEND));
  pFrame->bDirty = SendEditor(SCI_GETMODIFY) != 0;
  BeginUndoGroup();
  pFrame->nMask = SendEditor(SCI_GETMODEVENTMASK);
  SendEditor(SCI_SETMODEVENTMASK, 0);
}

void CZELEditorCtrl::EndRecordChange(const RecordFrame& frame) {
  SendEditor(SCI_SETMODEVENTMASK, static_cast<uptr_t>(frame.nMask));
  EndUndoGroup();
  if (!frame.bDirty) SendEditor(SCI_SETSAVEPOINT);
  SendEditor(SCI_SETSELECTIONSTART, static_cast<uptr_t>(std::max(frame.nSelStart, 0)));
  SendEditor(SCI_SETSELECTIONEND, static_cast<uptr_t>(std::max(frame.nSelEnd, 0)));
  if (GetSafeHwnd() != nullptr) {
    CRect rc;
    GetClientRect(&rc);
    int nWidth = 0;
    for (int m = 0; m < 3; ++m)
      nWidth += static_cast<int>(SendEditor(SCI_GETMARGINWIDTHN, static_cast<uptr_t>(m)));
    rc.right = rc.left + nWidth;
    InvalidateRect(&rc, TRUE);
  }
}

void CZELEditorCtrl::SetLineEntry(int nLine, const int counters[CRecLayout::kLevels]) {
  const CString strOld = m_layout.GetEntry(nLine);
  m_layout.SetPosition(nLine, counters);
  RecordLayoutStep(nLine, strOld, m_layout.GetEntry(nLine));
}

void CZELEditorCtrl::RecordLayoutStep(int nLine, const CString& strOld, const CString& strNew) {
  const CString strStep = L"s" + strOld + CString(g_chFM) + strNew;
  const std::string utf8 =
      zel::ToUtf8(strStep.GetString(), static_cast<size_t>(strStep.GetLength()));
  SendEditor(SCI_ADDLAYOUTUNDO, static_cast<uptr_t>(nLine), reinterpret_cast<sptr_t>(utf8.c_str()));
}

BOOL CZELEditorCtrl::ExpandRecordLine(int nLine, BOOL bNewLevel) {
  if (!HasComponent() || !m_bRecordMode) return FALSE;
  if (IsCollapsedHeader(nLine)) {
    SendEditor(SCI_TOGGLEFOLD, static_cast<uptr_t>(nLine));
    RemoveCollapsedMarker(nLine);
    AddExpandedMarker(nLine);
    return TRUE;
  }
  RecordFrame frame;
  BeginRecordChange(&frame);
  BOOL bChanged = FALSE;
  const int d = m_layout.GetDepth(nLine);
  if (d != -1) {
    const int nStart =
        static_cast<int>(SendEditor(SCI_POSITIONFROMLINE, static_cast<uptr_t>(nLine)));
    int nEnd = static_cast<int>(SendEditor(SCI_GETLINEENDPOSITION, static_cast<uptr_t>(nLine)));
    int L = CRecLayout::kLevels;
    // Character by character: a continuation byte is no delimiter.
    for (int p = nStart; p < nEnd && L > d; p = NextPosition(p)) {
      const int nLevel = g_chFM - GetCharAt(p);
      if (nLevel >= 0 && nLevel < CRecLayout::kLevels) L = std::min(L, nLevel);
    }
    int c[CRecLayout::kLevels];
    m_layout.GetPosition(nLine, c);
    if (L == CRecLayout::kLevels) {
      // No delimiter: the line becomes the first item one level deeper.
      if (d < 4 && bNewLevel) {
        const int n = nLine + 1 < static_cast<int>(SendEditor(SCI_GETLINECOUNT))
                          ? std::max(m_layout.GetDepth(nLine + 1), 0)
                          : 0;
        c[d + 1] = 1;
        for (int k = d; k >= 1 && c[k] <= 1; --k)
          if (k > n) c[k] = 0;
        SetLineEntry(nLine, c);
        bChanged = TRUE;
      }
    } else if (L > d) {
      const WCHAR chDelimiter = static_cast<WCHAR>(g_chFM - L);
      const int nBytes = g_bHighDelimiters ? 3 : 2;
      c[L] = 1;
      SetLineEntry(nLine, c);
      int nLineNow = nLine;
      for (int p = nStart; p < nEnd;) {
        if (GetCharAt(p) != chDelimiter) {
          p = NextPosition(p);
          continue;
        }
        ReplaceRange(p, p + nBytes, 2, L"\r\n");
        const int nShift = nBytes - 2;
        nEnd -= nShift;
        if (frame.nSelStart > p) frame.nSelStart -= std::min(nShift, frame.nSelStart - p);
        if (frame.nSelEnd > p) frame.nSelEnd -= std::min(nShift, frame.nSelEnd - p);
        ++nLineNow;
        ++c[L];
        m_layout.InsertPosition(nLineNow, c);
        RecordLayoutStep(nLineNow, CString(), m_layout.GetEntry(nLineNow));
        SendEditor(SCI_SETFOLDLEVEL, static_cast<uptr_t>(nLineNow), kFoldPlainLevel);
        p += 2;
      }
      bChanged = TRUE;
    }
  }
  if (bChanged) SetRecordMarginWidth();
  EndRecordChange(frame);
  return bChanged;
}

void CZELEditorCtrl::CollapseRecordLine(int nLine) {
  if (!HasComponent() || !m_bRecordMode) return;
  const int d = m_layout.GetDepth(nLine);
  if (IsCollapsedHeader(nLine) || d < 1) return;
  RecordFrame frame;
  BeginRecordChange(&frame);
  int c[CRecLayout::kLevels];
  m_layout.GetPosition(nLine, c);
  int p = 0;
  for (int k = d - 1; k >= 0; --k)
    if (c[k] != 0) {
      p = k;
      break;
    }
  // The group: neighbours with the same counters down to level p. Level p
  // alone would join the same-numbered items of the next field or value.
  auto sameGroup = [&](int l) {
    for (int k = 0; k <= p; ++k)
      if (m_layout.GetCounter(l, k) != c[k]) return false;
    return true;
  };
  const int nLast = static_cast<int>(SendEditor(SCI_GETLINECOUNT)) - 1;
  int nFirst = nLine;
  BOOL bHeader = FALSE;
  for (int l = nLine; l >= 0; --l) {
    if (!sameGroup(l)) break;
    nFirst = l;
    if (IsFoldHeader(l)) {
      bHeader = TRUE;
      break;
    }
  }
  int nEndLine = nLine;
  for (int l = nLine + 1; l <= nLast; ++l) {
    if (!sameGroup(l) || IsFoldHeader(l)) break;
    nEndLine = l;
  }
  if (nFirst == nEndLine) {
    c[d] = 0;
    if (c[d - 1] == 0) c[d - 1] = 1;
    SetLineEntry(nLine, c);
  } else {
    int f[CRecLayout::kLevels];
    m_layout.GetPosition(nFirst, f);
    f[d] = 0;
    // The steps go first: undone after the text, they find their lines.
    for (int l = nEndLine; l > nFirst; --l) RecordLayoutStep(l, m_layout.GetEntry(l), CString());
    RecordLayoutStep(nFirst, m_layout.GetEntry(nFirst), CRecLayout::FormatPosition(f));
    const int nBytes = g_bHighDelimiters ? 3 : 2;
    for (int l = nEndLine; l > nFirst; --l) {
      const int nLevel = std::min(m_layout.GetDepth(l - 1), m_layout.GetDepth(l));
      const WCHAR chDelimiter = static_cast<WCHAR>(g_chFM - std::max(nLevel, 0));
      const int nAt = static_cast<int>(SendEditor(SCI_POSITIONFROMLINE, static_cast<uptr_t>(l)));
      ReplaceRange(nAt - 2, nAt, 1, &chDelimiter);
      const int nShift = nBytes - 2;
      if (frame.nSelStart >= nAt) frame.nSelStart += nShift;
      if (frame.nSelEnd >= nAt) frame.nSelEnd += nShift;
    }
    m_layout.BeginBatch();
    m_layout.RemoveLines(nFirst + 1, nEndLine - nFirst);
    m_layout.SetPosition(nFirst, f);
    m_layout.EndBatch();
    m_layout.RecalcLongest();
  }
  if (bHeader) SendEditor(SCI_SETFOLDLEVEL, static_cast<uptr_t>(nFirst), kFoldHeaderLevel);
  SetRecordMarginWidth();
  EndRecordChange(frame);
}

void CZELEditorCtrl::ExpandAllRecordLines() {
  if (!m_bRecordMode) return;
  ++m_nEventSuppress;
  for (int l = 0; l < static_cast<int>(SendEditor(SCI_GETLINECOUNT)); ++l)
    while (ExpandRecordLine(l, FALSE)) {
    }
  --m_nEventSuppress;
  AfterAllRecordLines();
}

void CZELEditorCtrl::CollapseAllRecordLines() {
  if (!m_bRecordMode) return;
  ++m_nEventSuppress;
  for (int l = 0; l < static_cast<int>(SendEditor(SCI_GETLINECOUNT)); ++l) CollapseRecordLine(l);
  --m_nEventSuppress;
  AfterAllRecordLines();
}

void CZELEditorCtrl::AfterAllRecordLines() {
  m_layout.RecalcLongest();
  SetRecordMarginWidth();
  FireLengthChanged(static_cast<long>(SendEditor(SCI_GETLINECOUNT)),
                    static_cast<long>(SendEditor(SCI_GETLENGTH)));
}

void CZELEditorCtrl::ExpandCurrLine() {
  if (!m_bRecordMode) return;
  ExpandRecordLine(static_cast<int>(SendEditor(SCI_LINEFROMPOSITION,
                                               static_cast<uptr_t>(SendEditor(SCI_GETCURRENTPOS)))),
                   TRUE);
}

void CZELEditorCtrl::CollapseCurrLine() {
  if (!m_bRecordMode) return;
  CollapseRecordLine(static_cast<int>(
      SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(SendEditor(SCI_GETCURRENTPOS)))));
}

void CZELEditorCtrl::ToggleRecordFold(int nLine) {
  SendEditor(SCI_TOGGLEFOLD, static_cast<uptr_t>(nLine));
  RemoveExpandedMarker(nLine);
  RemoveCollapsedMarker(nLine);
  if (SendEditor(SCI_GETFOLDEXPANDED, static_cast<uptr_t>(nLine)))
    AddExpandedMarker(nLine);
  else
    AddCollapsedMarker(nLine);
}

void CZELEditorCtrl::OnMarginClick(const SCNotification& notification) {
  const int nLine = static_cast<int>(
      SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(notification.position)));
  const int nMargin = notification.margin;
  if (!m_bRecordMode) {
    if (m_bColorize && nMargin == 1 && IsFoldHeader(nLine)) ToggleRecordFold(nLine);
    return;
  }
  const DWORD dwTime = static_cast<DWORD>(::GetMessageTime());
  int nRemembered = nMargin;
  if (nMargin == 0 && m_nLastMarginClick == 0 && m_nLastMarginClickLine == nLine &&
      dwTime - m_dwLastMarginClickTime < ::GetDoubleClickTime()) {
    if ((notification.modifiers & SCMOD_SHIFT) != 0 || ::GetKeyState(VK_SHIFT) < 0)
      CollapseRecordLine(nLine);
    else
      ExpandRecordLine(nLine, TRUE);
    nRemembered = -1;
  } else if (nMargin == 1 && IsFoldHeader(nLine)) {
    ToggleRecordFold(nLine);
  }
  m_dwLastMarginClickTime = dwTime;
  m_nLastMarginClick = nRemembered;
  m_nLastMarginClickLine = nLine;
}
