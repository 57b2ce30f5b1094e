// The Editor's state-change events, the handling of typed characters the
// component reports, and the keys and characters the control sees before
// the component does.
#include "controls/editor/ZELEditorCtrl.h"

namespace {

BOOL IsKeyDown(int nKey) { return (::GetKeyState(nKey) & 0x8000) != 0; }

}  // namespace

void CZELEditorCtrl::OnCharAdded(int ch) {
  switch (ch) {
    case '\n':
      RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
      BeginUndoGroup();
      TrimEndedLine();
      IndentBlockEnd(-1);
      AutoIndent();
      EndUndoGroup();
      break;
    case ' ':
      ConvertBlanksToTab();
      [[fallthrough]];
    case '\t':
      IndentBlockEnd(-1);
      // Closes the group the key's WM_KEYDOWN opened.
      EndUndoGroup();
      break;
    case ';':
      IndentBlockEnd(-1);
      break;
    default:
      break;
  }
  m_chLastAdded = static_cast<BYTE>(ch & 0xFF);
}

void CZELEditorCtrl::OnUpdateUI() {
  const BOOL bReport = m_nEventSuppress == 0;
  const int nLines = static_cast<int>(SendEditor(SCI_GETLINECOUNT));
  const int nLength = static_cast<int>(SendEditor(SCI_GETLENGTH));
  const int nPos = static_cast<int>(SendEditor(SCI_GETCURRENTPOS));
  const int nLine = LineOfPosition(nPos);
  const int nAnchor = static_cast<int>(SendEditor(SCI_GETANCHOR));
  int nLabelLine = m_nLastLabelLine;

  if (nLines != m_nLastLineCount || nLength != m_nLastLength) {
    if (bReport) FireLengthChanged(nLines, nLength);
    if (SendEditor(SCI_GETMARGINWIDTHN, 0) > 0 && !m_bRecordMode) {
      const int nWidth = GetLineNumberWidth();
      if (SendEditor(SCI_GETMARGINWIDTHN, 0) != nWidth) SendEditor(SCI_SETMARGINWIDTHN, 0, nWidth);
    }
  }
  if (nPos != m_nLastPos) {
    if (bReport)
      FirePosChanged(static_cast<long>(SendEditor(SCI_GETCOLUMN, static_cast<uptr_t>(nPos))) + 1,
                     nLine + 1);
    if (LineOfPosition(m_nLastPos) != nLine) {
      if (m_bColorize) IndentBlockEnd(m_nLastPos);
      m_nCallTipEscapeLine = -1;
      nLabelLine = m_labels.NearestLabelLine(nLine);
      if (nLabelLine != m_nLastLabelLine && bReport)
        FireLabelChanged(m_labels.GetLabel(nLabelLine));
    }
  }
  const int nSelStart = static_cast<int>(SendEditor(SCI_GETSELECTIONSTART));
  const int nSelEnd = static_cast<int>(SendEditor(SCI_GETSELECTIONEND));
  if (nSelStart != m_nLastSelStart || nSelEnd != m_nLastSelEnd) {
    if (bReport) {
      StoreText(m_strOConv, nullptr);
      StoreText(m_strIConv, nullptr);
      FireSelectionChanged(nSelStart + 1, nSelEnd + 1, L"");
    }
  }
  const BYTE bCanUndo = SendEditor(SCI_CANUNDO) != 0 ? 1 : 0;
  const BYTE bCanRedo = SendEditor(SCI_CANREDO) != 0 ? 1 : 0;
  if ((bCanUndo != m_bLastCanUndo || bCanRedo != m_bLastCanRedo) && bReport)
    FireUndoChanged(bCanUndo, bCanRedo);
  if (m_bColorize && (nAnchor != m_nLastAnchor || nPos != m_nLastPos)) {
    WCHAR chOpening = 0;
    const int nOpenParen = HighlightParentheses(&chOpening);
    UpdateCallTipOnMove(nPos, nAnchor, nOpenParen);
  }
  const BYTE bOverwrite = SendEditor(SCI_GETOVERTYPE) != 0 ? 1 : 0;
  if (bOverwrite != m_bOverwrite && bReport) FireOverwriteChanged(bOverwrite);

  // Stored whether reported or not: a suppressed change is never reported.
  m_nLastAnchor = nAnchor;
  m_nLastPos = nPos;
  m_nLastLineCount = nLines;
  m_nLastSelStart = nSelStart;
  m_nLastSelEnd = nSelEnd;
  m_bLastCanUndo = bCanUndo;
  m_bLastCanRedo = bCanRedo;
  m_nLastLabelLine = nLabelLine;
  m_bOverwrite = bOverwrite;
  m_nLastLength = nLength;
}

LRESULT CZELEditorCtrl::PassKeyOn(UINT message, WPARAM wParam, LPARAM lParam) {
  return CZELOleBase::WindowProc(message, wParam, lParam);
}

BOOL CZELEditorCtrl::HasHiddenLinesInSelection() {
  const int nFirst = LineOfPosition(static_cast<int>(SendEditor(SCI_GETSELECTIONSTART)));
  const int nLast = LineOfPosition(static_cast<int>(SendEditor(SCI_GETSELECTIONEND)));
  for (int l = nFirst; l < nLast; ++l) {
    const sptr_t nLevel = SendEditor(SCI_GETFOLDLEVEL, static_cast<uptr_t>(l));
    if ((nLevel & SC_FOLDLEVELHEADERFLAG) != 0 &&
        SendEditor(SCI_GETFOLDEXPANDED, static_cast<uptr_t>(l)) == 0)
      return TRUE;
  }
  return FALSE;
}

LRESULT CZELEditorCtrl::OnKeyDownMessage(WPARAM wParam, LPARAM lParam) {
  const UINT nKey = static_cast<UINT>(wParam);
  const BOOL bShift = IsKeyDown(VK_SHIFT);
  const BOOL bCtrl = IsKeyDown(VK_CONTROL);
  m_bEscapeClosedList = nKey == VK_ESCAPE && SendEditor(SCI_AUTOCACTIVE) != 0;
  if (!HasComponent()) return PassKeyOn(WM_KEYDOWN, wParam, lParam);
  if ((nKey == VK_UP || nKey == VK_DOWN) && bCtrl && !bShift) {
    HideCallTip();
    return PassKeyOn(WM_KEYDOWN, wParam, lParam);
  }

  const int nTabWidth =
      m_pOptions != nullptr && m_pOptions->nTabWidth > 0 ? m_pOptions->nTabWidth : 4;
  const BOOL bBlankSteps =
      bShift && !m_bRecordMode && m_bColorize && m_pOptions != nullptr && !m_pOptions->bUseTabs;
  const int nCaret = static_cast<int>(SendEditor(SCI_GETCURRENTPOS));
  const BOOL bNoSelection =
      SendEditor(SCI_GETSELECTIONSTART) == nCaret && SendEditor(SCI_GETSELECTIONEND) == nCaret;
  const int nLine = LineOfPosition(nCaret);
  const int nLineStart = LineStart(nLine);
  const auto isBlank = [&](int nPos) { return SendEditor(SCI_GETCHARAT, nPos) == ' '; };

  // Shift+Backspace back to the previous tab stop over blanks.
  if (nKey == VK_BACK && bBlankSteps && bNoSelection && nCaret > nLineStart) {
    if (isBlank(nCaret - 1)) {
      int nStart = nCaret - 1;
      while ((nStart - nLineStart) % nTabWidth != 0 && nStart > nLineStart && isBlank(nStart - 1))
        --nStart;
      DeleteRange(nStart, nCaret);
      return 0;
    }
    return PassKeyOn(WM_KEYDOWN, wParam, lParam);
  }
  if (nKey == VK_DELETE) {
    const BOOL bAlign = m_pOptions != nullptr && m_pOptions->bAlignAssignments;
    const int nLineEnd =
        static_cast<int>(SendEditor(SCI_GETLINEENDPOSITION, static_cast<uptr_t>(nLine)));
    if (bBlankSteps && bNoSelection && nCaret < nLineEnd) {
      if (isBlank(nCaret)) {
        int nEnd = nCaret + 1;
        while ((nEnd - nLineStart) % nTabWidth != 0 && nEnd < nLineEnd && isBlank(nEnd)) ++nEnd;
        DeleteRange(nCaret, nEnd);
        AlignAssignments();
        return 0;
      }
      const LRESULT lResult = PassKeyOn(WM_KEYDOWN, wParam, lParam);
      if (bAlign) AlignAssignments();
      return lResult;
    }
    if (!m_bRecordMode && m_bColorize && bAlign) {
      const LRESULT lResult = PassKeyOn(WM_KEYDOWN, wParam, lParam);
      AlignAssignments();
      return lResult;
    }
    if (!m_bRecordMode && !m_bColorize) return PassKeyOn(WM_KEYDOWN, wParam, lParam);
    if (!bShift && !bCtrl && HasHiddenLinesInSelection() &&
        ::MessageBoxW(GetSafeHwnd(), L"Hidden lines will be deleted. Are you sure?",
                      L"Delete Hidden Lines?",
                      MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION) != IDYES)
      return 0;
    return PassKeyOn(WM_KEYDOWN, wParam, lParam);
  }
  if (bCtrl && !bShift) {
    switch (nKey) {
      case 'Z':
        Undo();
        return 0;
      case 'Y':
        Redo();
        return 0;
      case 'V':
        Paste();
        return 0;
      case 'C':
        Copy();
        return 0;
      default:
        break;
    }
  }
  if (nKey == VK_TAB || nKey == VK_SPACE) {
    // Closed by the tab or blank handling of the character.
    if (m_nUndoGroupDepth++ == 0) SendEditor(SCI_BEGINUNDOACTION);
    return PassKeyOn(WM_KEYDOWN, wParam, lParam);
  }
  if (nKey == VK_RETURN) {
    // One undo step takes the new line with its indentation.
    BeginUndoGroup();
    const LRESULT lResult = PassKeyOn(WM_KEYDOWN, wParam, lParam);
    EndUndoGroup();
    return lResult;
  }
  return PassKeyOn(WM_KEYDOWN, wParam, lParam);
}

LRESULT CZELEditorCtrl::OnCharMessage(WPARAM wParam, LPARAM lParam) {
  const WCHAR ch = static_cast<WCHAR>(wParam);
  const BOOL bCtrl = IsKeyDown(VK_CONTROL);
  if (ch == L'\b' && !m_bRecordMode && m_bColorize) {
    AlignAssignments();
    // The key-down deleted to the tab stop.
    if (IsKeyDown(VK_SHIFT) && m_pOptions != nullptr && !m_pOptions->bUseTabs) return 0;
  }
  LRESULT lResult = 0;
  if (bCtrl) {
    if (m_hWndForm != nullptr) ::SendMessageW(m_hWndForm, WM_CHAR, wParam, HIWORD(lParam));
  } else {
    lResult = PassKeyOn(WM_CHAR, wParam, lParam);
  }
  if (ch == L'\t') {
    ConvertBlanksToTab();
    EndUndoGroup();
    AlignAssignments();
  } else if (ch == 0x1B) {
    if (m_wndCallTip.IsShown()) {
      // Closed for this line until the caret has been on another.
      m_wndCallTip.Hide();
      m_nCallTipEscapeLine = LineOfPosition(static_cast<int>(SendEditor(SCI_GETANCHOR)));
    } else if (!m_bEscapeClosedList && m_nEventSuppress == 0) {
      FireOnEscape();
    }
  } else if (!bCtrl) {
    AlignAssignments();
  }
  return lResult;
}
