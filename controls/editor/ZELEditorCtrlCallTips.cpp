// The Editor's call tips: which call the caret is in, the signature shown for
// it (from the tables, or built from a service dispatcher's metadata), the
// parameter highlighted, and the host members that show, move and answer.
#include <algorithm>
#include <vector>

#include "controls/editor/ZELCallTipSignatures.h"
#include "controls/editor/ZELEditorCtrl.h"
#include "controls/editor/ZELEditorParser.h"

namespace {

// Call tips are found by scanning bytes backward from the caret on its own line.
// ShowCallTipAtCaret walks out to the enclosing "(" and hands it to ShowCallTipFor, which reads
// the name before it, looks up the signature and shows the window; UpdateCallTipParam then counts
// commas to choose the highlight. UpdateCallTipOnMove drives this when the caret or anchor moves.
// The methods share the position of the tip's "(", its function name and the side of the line it
// is on.
constexpr int kCallTipGap = 2;

}  // namespace

// The mask keeps bytes of 0x80 and above from coming back negative where char is signed.
int CZELEditorCtrl::ByteAt(int nPos) {
  return static_cast<int>(SendEditor(SCI_GETCHARAT, static_cast<uptr_t>(nPos)) & 0xFF);
}

CPoint CZELEditorCtrl::CallTipPoint(int nParenPos, BOOL bBelow) {
  const int x = static_cast<int>(SendEditor(SCI_POINTXFROMPOSITION, 0, nParenPos)) +
                GetTextWidth(kTokenSystemVariable, L"(");
  const int nLineHeight = static_cast<int>(SendEditor(SCI_TEXTHEIGHT, 0));
  // With a line top at 100 and a height of 16, the tip goes to 118 below or 82 above.
  const int y = static_cast<int>(SendEditor(SCI_POINTYFROMPOSITION, 0, nParenPos)) +
                (bBelow ? nLineHeight + kCallTipGap : -nLineHeight - kCallTipGap);
  return CPoint(x, y);
}

BOOL CZELEditorCtrl::ShowCallTipFor(int nParenPos, BOOL bKeep) {
  if (!HasComponent()) return FALSE;
  // Only a "(" styled as an operator opens a call, so one inside a string or comment fails here.
  if (nParenPos < 0 || StyleAt(nParenPos) != kTokenOperator) {
    if (!m_strCallTipFunction.IsEmpty() && m_wndCallTip.IsShown()) {
      m_wndCallTip.Hide();
      m_strCallTipFunction.Empty();
      m_bTipBelow = TRUE;
    }
    return FALSE;
  }
  int nNameEnd = nParenPos;
  while (nNameEnd > 0 && (ByteAt(nNameEnd - 1) == ' ' || ByteAt(nNameEnd - 1) == '\t')) --nNameEnd;
  const int nNameStart =
      static_cast<int>(SendEditor(SCI_WORDSTARTPOSITION, static_cast<uptr_t>(nNameEnd), 1));
  const CString strTyped = GetTextRange(nNameStart, nNameEnd);
  // A bracket that follows no name ("x = (a + b)") calls nothing.
  if (strTyped.IsEmpty()) return FALSE;
  CString strName = strTyped;
  strName.MakeUpper();
  CString strSignature;
  if (!LookUpSignature(strName, &strSignature)) {
    // The host is asked for the unknown signature. FALSE lets ShowCallTipAtCaret go on to the next
    // enclosing call.
    FireFunctionNeeded(strName);
    return FALSE;
  }
  const CPoint pt = CallTipPoint(nParenPos, m_bTipBelow);

  if (const CZELEditorMetaData* pRecord = g_mapMetaData.GetValue(strName)) {
    // The arguments whose comma has been typed, up to the line's end.
    const int nWanted = std::max(pRecord->m_nModuleArgument, pRecord->m_nServiceArgument) + 1;
    std::vector<CString> arguments;
    const int nLength = static_cast<int>(SendEditor(SCI_GETLENGTH));
    int nArgStart = nParenPos + 1;
    for (int p = nArgStart; p < nLength && static_cast<int>(arguments.size()) < nWanted; ++p) {
      const int ch = ByteAt(p);
      if (ch == '\n') break;
      // An argument counts once its comma is reached, so the one still being typed is left out;
      // commas inside strings do not separate.
      if (ch != ',' || StyleAt(p) == kTokenString) continue;
      CString strArgument = GetTextRange(nArgStart, p);
      strArgument.Trim();
      arguments.push_back(UnquoteArgument(strArgument));
      nArgStart = p + 1;
    }
    CString strBuilt;
    if (BuildServiceSignature(strTyped, *pRecord, arguments, &strBuilt)) strSignature = strBuilt;
  }

  m_strCallTipFunction = strName;
  m_nCallTipParen = nParenPos;
  m_wndCallTip.Show(strSignature, bKeep, pt.x, pt.y);
  m_nCallTipEscapeLine = -1;
  return TRUE;
}

void CZELEditorCtrl::ShowCallTipAtCaret() {
  if (!HasComponent()) return;
  int nPos = static_cast<int>(SendEditor(SCI_GETCURRENTPOS));
  const int ch = ByteAt(nPos);
  int nDepth = 0;
  // A caret before "(" is still outside that call, so the scan starts one byte earlier. Before ")"
  // it is still inside: starting at -1 cancels that bracket, and in "F(a)" the "(" is met at depth
  // 0.
  if (ch == '(')
    --nPos;
  else if (ch == ')')
    nDepth = -1;
  const int nStart = nPos;
  for (int p = nPos; p >= 0; --p) {
    const int c = ByteAt(p);
    if (c == '\n') break;
    if (c == ')') {
      ++nDepth;
    } else if (c == '(') {
      if (nDepth > 0) {
        --nDepth;
      } else if (ShowCallTipFor(p, FALSE)) {
        UpdateCallTipParam(nStart);
        return;
      }
    }
  }
}

// The index is zero-based. With the caret at the end of "F(a, G(b, c), d", the comma inside G is
// skipped at depth 1 and two remain, so the third parameter is highlighted.
void CZELEditorCtrl::UpdateCallTipParam(int nPos) {
  if (!m_wndCallTip.IsShown() || !HasComponent()) return;
  int nDepth = 0;
  int nCommas = 0;
  for (int p = nPos - 1; p > 0; --p) {
    const int ch = ByteAt(p);
    if (ch == '\n') break;
    if (StyleAt(p) != kTokenOperator) continue;
    if (ch == '(' && nDepth < 1) {
      // An open call inside the tip's (one without a signature of its own):
      // its arguments are not the tip's.
      if (m_nCallTipParen < 0 || p <= m_nCallTipParen) break;
      nDepth = 0;
      nCommas = 0;
      continue;
    }
    if (ch == '(' || ch == '<' || ch == '[')
      --nDepth;
    else if (ch == ')' || ch == '>' || ch == ']')
      ++nDepth;
    else if (ch == ',' && nDepth < 1)
      ++nCommas;
  }
  m_wndCallTip.SetCurrentParam(nCommas);
}

void CZELEditorCtrl::UpdateCallTipOnMove(int nPos, int nAnchor, int nOpenParen) {
  const int nLine = LineOfPosition(nPos);
  const int nAnchorLine = LineOfPosition(nAnchor);
  // Off the selected lines.
  if (nAnchorLine != nLine) m_bTipBelow = nAnchorLine > nLine;
  // Leaves the tip closed on the line where Escape dismissed it.
  if (m_nCallTipEscapeLine == nAnchorLine) return;
  if (LineOfPosition(m_nLastAnchor) != nAnchorLine) {
    HideCallTip();
  } else if (m_chLastAdded == '(' ||
             (m_wndCallTip.IsShown() && SendEditor(SCI_AUTOCACTIVE) == 0)) {
    const int nStyle = StyleAt(nPos);
    if (nStyle != kTokenString && nStyle != kTokenCommentStar && nStyle != kTokenCommentBlock) {
      const BOOL bKeep = nAnchor == m_nLastAnchor && nPos != m_nLastPos;
      ShowCallTipFor(nOpenParen, bKeep);
    }
    // Cleared so that one typed "(" opens a tip only once.
    m_chLastAdded = 0;
  }
  // Searches again from the caret, because the move may have entered or left a nested call.
  if (m_wndCallTip.IsShown()) ShowCallTipAtCaret();
}

void CZELEditorCtrl::MoveCallTip(BOOL bBelow) {
  if (m_wndCallTip.m_bSliding || !HasComponent()) return;
  m_bTipBelow = bBelow;
  // The side is stored first, so the next tip uses it even when there is none to move. The length
  // check covers text that shrank after the position was saved.
  if (m_nCallTipParen < 0 || m_nCallTipParen > static_cast<int>(SendEditor(SCI_GETLENGTH))) return;
  const CPoint pt = CallTipPoint(m_nCallTipParen, bBelow);
  if (m_wndCallTip.GetSafeHwnd() != nullptr) m_wndCallTip.MoveTo(pt.x, pt.y);
}

// --- Dispatch members ---

void CZELEditorCtrl::ShowCallTip() {
  if (m_wndCallTip.IsShown())
    m_wndCallTip.Hide();
  else
    ShowCallTipAtCaret();
}

void CZELEditorCtrl::MoveCallTipUp() {
  if (m_bTipBelow) MoveCallTip(FALSE);
}

void CZELEditorCtrl::MoveCallTipDown() {
  if (!m_bTipBelow) MoveCallTip(TRUE);
}

void CZELEditorCtrl::FunctionNeededResponse(LPCTSTR lpszFunction) {
  // Answers the request ShowCallTipFor fires; nothing happens unless the signature was stored.
  if (StoreSuppliedSignature(lpszFunction)) ShowCallTip();
}
