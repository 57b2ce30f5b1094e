// The Editor's typing aids on the component's document: trimming an ended
// line, indenting the new one and completing its block, blanks to tabs,
// block ends aligned with their openers and assignment alignment. The
// decisions are ZELTypingAids.h's; this file reads the document for them and
// applies what they decide.
#include <string>

#include "controls/editor/ZELEditorCtrl.h"
#include "controls/editor/ZELEditorParser.h"
#include "controls/editor/ZELTypingAids.h"
#include "core/helpers/StringBase.h"

namespace {

// Set by a check after a typed character, so that the check on the caret's
// leaving the line that follows does nothing. One for every Editor.
BOOL g_bSkipBlockEndCheck = FALSE;

// The document as the opener search reads it: bytes and their styles.
class ComponentText : public CZELStyledText {
 public:
  explicit ComponentText(CZELEditorCtrl& ctrl) : m_ctrl(ctrl) {
    m_nLength = static_cast<int>(ctrl.SendEditor(SCI_GETLENGTH));
  }
  WCHAR CharAt(int nPos) const override {
    return static_cast<WCHAR>(m_ctrl.SendEditor(SCI_GETCHARAT, static_cast<uptr_t>(nPos)) & 0xFF);
  }
  int StyleAt(int nPos) const override {
    return static_cast<int>(m_ctrl.SendEditor(SCI_GETSTYLEAT, static_cast<uptr_t>(nPos)));
  }
  int LineOf(int nPos) const override {
    return static_cast<int>(m_ctrl.SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nPos)));
  }
  int Length() const override { return m_nLength; }

 private:
  CZELEditorCtrl& m_ctrl;
  int m_nLength = 0;
};

}  // namespace

CString CZELEditorCtrl::GetIndentUnit() {
  const int nWidth = m_pOptions != nullptr ? m_pOptions->nTabWidth : 4;
  if (m_pOptions != nullptr && m_pOptions->bUseTabs) return CString(L"\t");
  // The cached run follows the current tab width.
  while (m_strIndentUnit.GetLength() < nWidth) m_strIndentUnit.AppendChar(L' ');
  if (m_strIndentUnit.GetLength() > nWidth) m_strIndentUnit = m_strIndentUnit.Left(nWidth);
  return m_strIndentUnit;
}

// The component's line end (CR LF unless the host chose another), so that
// written lines never mix line ends in one document.
LPCWSTR CZELEditorCtrl::GetEolText() {
  switch (SendEditor(SCI_GETEOLMODE)) {
    case SC_EOL_CR:
      return L"\r";
    case SC_EOL_LF:
      return L"\n";
    default:
      return L"\r\n";
  }
}

int CZELEditorCtrl::LineOfPosition(int nPos) {
  return static_cast<int>(SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nPos)));
}

int CZELEditorCtrl::LineStart(int nLine) {
  return static_cast<int>(SendEditor(SCI_POSITIONFROMLINE, static_cast<uptr_t>(nLine)));
}

void CZELEditorCtrl::ReplaceSelection(LPCWSTR lpszText) {
  const std::string utf8 = zel::ToUtf8(lpszText, std::char_traits<wchar_t>::length(lpszText));
  SendEditor(SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>(utf8.c_str()));
}

void CZELEditorCtrl::EnsureStyled(int nPos) {
  // The aids read the styles of what was just typed.
  const sptr_t nEndStyled = SendEditor(SCI_GETENDSTYLED);
  if (nEndStyled < nPos) SendEditor(SCI_COLOURISE, static_cast<uptr_t>(nEndStyled), nPos);
}

void CZELEditorCtrl::TrimEndedLine() {
  if (!HasComponent()) return;
  const int nCaret = static_cast<int>(SendEditor(SCI_GETCURRENTPOS));
  if (nCaret <= 0) return;
  const int nLine = LineOfPosition(nCaret - 1);
  const CString strLine = GetLineText(nLine);
  int nStart = 0, nEnd = 0;
  if (!FindTrailingBlanks(strLine, &nStart, &nEnd)) return;
  const int nLineStart = LineStart(nLine);
  DeleteRange(nLineStart + Utf8Units(strLine, nStart), nLineStart + Utf8Units(strLine, nEnd));
}

void CZELEditorCtrl::AutoIndent() {
  if (!HasComponent() || m_pOptions == nullptr || !m_pOptions->bAutoIndent) return;
  const int nLine = LineOfPosition(static_cast<int>(SendEditor(SCI_GETCURRENTPOS)));
  if (nLine == 0) return;
  const int nPrev = nLine - 1;
  const int nPrevBytes = static_cast<int>(SendEditor(SCI_LINELENGTH, static_cast<uptr_t>(nPrev)));
  const int nPrevIndent =
      static_cast<int>(SendEditor(SCI_GETLINEINDENTATION, static_cast<uptr_t>(nPrev)));
  const CString strPrev = GetLineText(nPrev);
  const CString strPrefix = LeadingBlanks(strPrev);
  ZELIndentDecision decision;
  if (m_bColorize && !m_bRecordMode) {
    EnsureStyled(LineStart(nPrev));
    const int p = LastNonBlankBefore(LineStart(nPrev));
    int nState = kParseNormal;
    WCHAR chQuote = 0;
    GetStartState(nPrev, p, &nState, &chQuote);
    decision = ClassifyIndentLine(strPrev, nPrev, nState, chQuote);
  }
  ReplaceSelection(NewIndentation(strPrefix, decision, nPrevBytes, GetIndentUnit()));
  if (decision.strBlockEnd.IsEmpty() || !m_pOptions->bBlockCompletion) return;

  const int nLines = static_cast<int>(SendEditor(SCI_GETLINECOUNT));
  const ZELScanReader read = [&](int nIndex, ZELScanLine* pLine) {
    const int l = nLine + 1 + nIndex;
    if (l >= nLines) return FALSE;
    pLine->strText = GetLineText(l);
    pLine->nIndent = static_cast<int>(SendEditor(SCI_GETLINEINDENTATION, static_cast<uptr_t>(l)));
    pLine->bLabel = !m_labels.GetLabel(l).IsEmpty();
    return TRUE;
  };
  if (!NeedsBlockEnd(read, nPrevIndent, decision.strBlockEnd, decision.bHeaderBlock)) return;
  // The written block end is an undo step of its own.
  SendEditor(SCI_ENDUNDOACTION);
  const sptr_t nBack = SendEditor(SCI_GETCURRENTPOS);
  const sptr_t nEnd = SendEditor(SCI_GETLINEENDPOSITION, static_cast<uptr_t>(nLine));
  SendEditor(SCI_SETSEL, static_cast<uptr_t>(nEnd), nEnd);
  CString strNext = nLine + 1 < nLines ? GetLineText(nLine + 1) : CString();
  strNext.Trim();
  ReplaceSelection(BlockEndInsertion(strPrefix, decision.strBlockEnd, GetEolText(),
                                     decision.bLineAfter, strNext.IsEmpty()));
  SendEditor(SCI_SETSEL, static_cast<uptr_t>(nBack), nBack);
  SendEditor(SCI_BEGINUNDOACTION);
}

void CZELEditorCtrl::ConvertBlanksToTab() {
  if (!HasComponent() || m_pOptions == nullptr || !m_pOptions->bUseTabs ||
      !m_pOptions->bBlanksToTabs || m_bRecordMode)
    return;
  const int nCaret = static_cast<int>(SendEditor(SCI_GETCURRENTPOS));
  if (nCaret < 1) return;
  EnsureStyled(nCaret);
  if (nCaret >= 2) {
    const int b = nCaret - 2;
    const int nStyleBefore = b >= 1 ? StyleAt(b - 1) : -1;
    if (IsTypedInString(GetCharAt(b), StyleAt(b), nStyleBefore)) return;
  }
  const int nLineStart = LineStart(LineOfPosition(nCaret));
  const CString strBefore = GetTextRange(nLineStart, nCaret);
  const int nColumn = static_cast<int>(SendEditor(SCI_GETCOLUMN, static_cast<uptr_t>(nCaret)));
  ZELTabConversion conv;
  if (!ConvertTypedBlanks(strBefore, nColumn, m_pOptions->nTabWidth, &conv)) return;
  // Blanks and tabs are one byte each.
  const int nEnd = nCaret - conv.nBack;
  const int nStart = nEnd - conv.nLength;
  ReplaceRange(nStart, nEnd, -1, conv.strText);
  const int nNewCaret = nStart + conv.strText.GetLength() + conv.nBack;
  SendEditor(SCI_SETSEL, static_cast<uptr_t>(nNewCaret), nNewCaret);
}

void CZELEditorCtrl::IndentBlockEnd(int nPos) {
  if (!HasComponent() || !m_bColorize || m_pOptions == nullptr || !m_pOptions->bBlockCompletion)
    return;
  int nStart = 0;
  int nLine = 0;
  if (nPos < 0) {
    g_bSkipBlockEndCheck = TRUE;
    nStart = static_cast<int>(SendEditor(SCI_GETCURRENTPOS));
    nLine = LineOfPosition(nStart > 0 ? nStart - 1 : 0);
  } else {
    if (g_bSkipBlockEndCheck) {
      g_bSkipBlockEndCheck = FALSE;
      return;
    }
    nLine = LineOfPosition(nPos);
    nStart = static_cast<int>(SendEditor(SCI_GETLINEENDPOSITION, static_cast<uptr_t>(nLine)));
  }
  EnsureStyled(nStart);
  const ComponentText text(*this);
  const int nOpener = FindOpenerLine(text, nStart, nLine);
  if (nOpener < 0) return;
  const CString strLine = GetLineText(nLine);
  CString strIndent;
  if (!AlignWithOpener(GetLineText(nOpener), strLine, m_pOptions->nTabWidth, &strIndent)) return;
  const int nLineStart = LineStart(nLine);
  ReplaceRange(nLineStart, nLineStart + LeadingBlanks(strLine).GetLength(), -1, strIndent);
}

void CZELEditorCtrl::AlignAssignments() {
  if (!HasComponent() || !m_bColorize || m_bRecordMode || m_pOptions == nullptr ||
      !m_pOptions->bAlignAssignments)
    return;
  const int nCaret = static_cast<int>(SendEditor(SCI_GETCURRENTPOS));
  const int nCaretLine = LineOfPosition(nCaret);
  const int nLineStart = LineStart(nCaretLine);
  const CString strCaretLine = GetLineText(nCaretLine);
  const int nCaretIndex = GetTextRange(nLineStart, nCaret).GetLength();
  if (!HasAssignmentNearCaret(strCaretLine, nCaretIndex)) return;
  const int nLines = static_cast<int>(SendEditor(SCI_GETLINECOUNT));
  const ZELLineReader read = [&](int nLine, CString* pText) {
    if (nLine < 0 || nLine >= nLines) return FALSE;
    *pText = GetLineText(nLine);
    return TRUE;
  };
  const std::vector<ZELAlignEdit> edits = ComputeAlignment(read, nCaretLine, m_pOptions->nTabWidth);
  if (edits.empty()) return;
  BeginUndoGroup();
  for (const ZELAlignEdit& e : edits) {
    const CString strLine = GetLineText(e.nLine);
    const int nStart = LineStart(e.nLine);
    ReplaceRange(nStart + Utf8Units(strLine, e.nStart), nStart + Utf8Units(strLine, e.nEnd), -1,
                 CString(L' ', e.nBlanks));
  }
  EndUndoGroup();
}
