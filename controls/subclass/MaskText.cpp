/*
 * Keeps typed, pasted and deleted text in step with a template by re-flowing the input characters
 * around its fixed literals. An editing step first pulls text and selection from the box with
 * SyncSelection, changes the working copies, and hands them back through CommitText, which also
 * keeps the undo text. Inserting and deleting both come down to InsertFrom, which rebuilds
 * everything behind a position. The helpers that change m_strText and the selection don't touch
 * the box themselves, so a caller that skips the sync works on stale text and one that skips the
 * commit shows nothing.
 */
#include "controls/subclass/MaskText.h"

#include <algorithm>
#include <cwctype>

namespace {
CString MaskCase(WCHAR ch, BOOL bUpper) {
  CString s(ch);
  if (bUpper)
    s.MakeUpper();
  else
    s.MakeLower();
  return s;
}
}  // namespace

// --- Character tests ---

BOOL CZELMaskText::IsLetterChar(WCHAR ch) {
  if (iswalpha(ch)) return TRUE;
  // A character that iswalpha refuses still counts as a letter when changing its case alters it.
  return MaskCase(ch, TRUE)[0] != ch || MaskCase(ch, FALSE)[0] != ch;
}

BOOL CZELMaskText::IsTypableChar(WCHAR ch) { return iswprint(ch) || IsLetterChar(ch); }

// The character is passed by reference because '<' and '>' rewrite it: 'a' at a '>' position
// becomes 'A'. A mask character not listed here accepts no input.
BOOL CZELMaskText::MatchMaskChar(WCHAR& ch, int nPos) {
  if (nPos < 0 || nPos >= m_strMask.GetLength()) return FALSE;
  const bool digit = iswdigit(ch) != 0;
  const bool space = iswspace(ch) != 0;
  const bool sign = ch == L'-' || ch == L'+';
  switch (m_strMask[nPos]) {
    case L'#': return digit || space || sign;
    case L'&': return IsTypableChar(ch);
    case L'0': return digit;
    case L'9': return digit || space;
    case L'<':
    case L'>':
      if (!IsLetterChar(ch)) return FALSE;
      ch = MaskCase(ch, m_strMask[nPos] == L'>')[0];
      return TRUE;
    case L'?': return IsLetterChar(ch) || space;
    case L'A': return iswalnum(ch) || IsLetterChar(ch);
    case L'H': return iswxdigit(ch) != 0;
    case L'L': return IsLetterChar(ch);
    case L'X': return iswxdigit(ch) || space;
    case L'a': return iswalnum(ch) || IsLetterChar(ch) || space;
    case L'd': return digit || space || sign || ch == L'.' || ch == L',';
    default: return FALSE;
  }
}

BOOL CZELMaskText::AcceptCharAt(WCHAR& ch, int nPos) {
  if (!IsMaskActive()) return FALSE;
  // Control characters are reported as accepted so that TypeChar can pass them to the box. A
  // caller that stores the character must test IsTypableChar itself.
  if (!IsTypableChar(ch)) return TRUE;
  if (nPos >= m_strMask.GetLength() || !IsPlaceholderPos(nPos)) return FALSE;
  return MatchMaskChar(ch, nPos);
}

// --- Positions and the text ---

// A mask and a template of different lengths are stored too: a position
// past the shorter of the two takes no input, as a literal would.
BOOL CZELMaskText::IsPlaceholderPos(int nPos) const {
  return IsInTemplate(nPos) && nPos < m_strMask.GetLength() && m_strTemplate[nPos] == m_chPlaceholder;
}

// Moves nPos to the nearest input position in the given direction. In "(__) __-" going forward
// from 3 gives 5, and going back from 4 gives 2. FALSE means none lies that way: forward from 7
// then falls back to 7, just behind the last input, and backward from 0 stops at 1, the first
// input.
BOOL CZELMaskText::MoveToInput(int& nPos, BOOL bForward) const {
  if (IsPlaceholderPos(nPos)) return TRUE;
  const int nLen = m_strTemplate.GetLength();
  if (bForward) {
    if (nPos < 0) nPos = 0;
    for (; nPos < nLen; ++nPos)
      if (IsPlaceholderPos(nPos)) return TRUE;
    nPos = nLen - 1;
    while (nPos >= 0 && !IsPlaceholderPos(nPos)) --nPos;
    nPos = nPos >= 0 ? nPos + 1 : -1;
    return FALSE;
  }
  if (nPos >= nLen) nPos = nLen - 1;
  for (; nPos >= 0; --nPos)
    if (IsPlaceholderPos(nPos)) return TRUE;
  nPos = 0;
  while (nPos < nLen && !IsPlaceholderPos(nPos)) ++nPos;
  return FALSE;
}

// A short text is completed from the template's tail: "12" under "__/__" becomes "12/__".
void CZELMaskText::FitText() {
  const int nLen = m_strTemplate.GetLength();
  if (m_strText.GetLength() < nLen)
    m_strText += m_strTemplate.Mid(m_strText.GetLength());
  else if (m_strText.GetLength() > nLen)
    m_strText = m_strText.Left(nLen);
}

void CZELMaskText::SyncSelection(BOOL bSnap) {
  ReadBoxSel(m_nSelStart, m_nSelEnd);
  m_strText = ReadBoxText();
  FitText();
  if (!bSnap) return;
  // Both ends move forward off literals, so a caret before the slash in "12/34" goes from 2 to 3.
  MoveToInput(m_nSelStart, TRUE);
  MoveToInput(m_nSelEnd, TRUE);
  if (m_nSelEnd < m_nSelStart) m_nSelEnd = m_nSelStart;
}

void CZELMaskText::CommitText(BOOL bBlock) {
  // The shown text has to be read before the write below, as it is what an undo brings back.
  const CString strShown = ReadBoxText();
  FitText();
  if (strShown != m_strText) {
    WriteBoxText(m_strText);
    // The first character typed after a block commit saves the undo text and the following ones
    // leave it alone, so undo returns to the state before the whole run.
    if (bBlock || m_bLastCommitBlock) m_strUndo = strShown;
    m_bUndoDone = FALSE;
  }
  // This is set even when the text is unchanged, so a caret key, which commits as a block, also
  // ends a typed run.
  m_bLastCommitBlock = bBlock;
  WriteBoxSel(m_nSelStart, m_nSelEnd);
}

// A negative nTo means the end of the text. Unfilled positions are returned as placeholders, which
// keeps the later characters in their slots: "(1_) 23" gives "1_23".
CString CZELMaskText::GetInputChars(int nFrom, int nTo) const {
  const int nEnd = nTo < 0 ? m_strText.GetLength() : std::min(nTo, m_strText.GetLength());
  CString s;
  for (int p = std::max(nFrom, 0); p < nEnd; ++p)
    if (IsPlaceholderPos(p)) s += m_strText[p];
  return s;
}

void CZELMaskText::InsertFrom(LPCWSTR lpszText, int nPos) {
  const CString strText = lpszText ? lpszText : L"";
  if (nPos < 0) nPos = 0;
  // The kept head must reach nPos, or the rest would land one place off.
  FitText();
  if (nPos > m_strText.GetLength()) nPos = m_strText.GetLength();
  m_strText = m_strText.Left(nPos);
  int i = 0;
  // A character is used up only when an input position takes it; otherwise the template's
  // character is written and the same one is tried at the next position. With the mask "00/00",
  // "123" from 0 gives "12/3_". Characters left over at the template's end are dropped.
  while (IsInTemplate(nPos) && i < strText.GetLength()) {
    WCHAR ch = strText[i];
    if (IsPlaceholderPos(nPos) && (ch == m_chPlaceholder || MatchMaskChar(ch, nPos))) {
      m_strText += ch;
      ++i;
    } else {
      m_strText += m_strTemplate[nPos];
    }
    ++nPos;
  }
  FitText();
}

// The input from nPos on is re-flowed behind the new character, and what no longer fits falls off
// the end: 9 inserted at 1 in "12/3_" gives "19/23".
void CZELMaskText::InsertCharAt(int nPos, WCHAR ch) {
  if (!IsInTemplate(nPos)) return;
  InsertFrom(CString(ch) + GetInputChars(nPos, -1), nPos);
}

// The input behind the selection closes the gap while the literals stay put: deleting 1 to 2 in
// "12/34" gives "13/4_".
void CZELMaskText::DeleteSelection() {
  if (m_nSelStart == m_nSelEnd) return;
  InsertFrom(GetInputChars(m_nSelEnd, -1), m_nSelStart);
  m_nSelEnd = m_nSelStart;
}

void CZELMaskText::InsertChar(WCHAR ch) {
  const int nLen = m_strTemplate.GetLength();
  if (m_nSelStart >= nLen) {
    OnBadPosition();
    return;
  }
  // A selection is removed in overwrite mode too; only after that does the character replace a
  // single slot.
  if (m_nSelStart != m_nSelEnd) DeleteSelection();
  MoveToInput(m_nSelStart, TRUE);
  if (m_bOverwrite) {
    if (m_nSelStart >= 0 && m_nSelStart < m_strText.GetLength()) m_strText.SetAt(m_nSelStart, ch);
  } else {
    InsertCharAt(m_nSelStart, ch);
  }
  // The caret steps over the character and then past literals: after typing at 1 in "__/__" it
  // stands at 3.
  if (m_nSelStart < nLen) ++m_nSelStart;
  MoveToInput(m_nSelStart, TRUE);
  m_nSelEnd = m_nSelStart;
}

// The selection must be synced and snapped beforehand, since p moves only after an accepted
// character. Refused characters are skipped, so "12/34" pasted into an empty "__/__" with the mask
// "00/00" loses its slash and still gives "12/34". A pasted placeholder leaves its slot empty.
void CZELMaskText::PasteText(LPCWSTR lpszText) {
  if (m_nSelStart != m_nSelEnd) DeleteSelection();
  int p = std::max(m_nSelStart, 0);
  const int nLen = m_strText.GetLength();
  if (p >= nLen) return;
  const CString strPaste = lpszText ? lpszText : L"";
  for (int i = 0; i < strPaste.GetLength(); ++i) {
    WCHAR c = strPaste[i];
    if (c != m_chPlaceholder) {
      // A line break or other control character is never accepted at any
      // position: re-flowing it would push every later input character
      // out of the field and lose it.
      if (!IsTypableChar(c) || !AcceptCharAt(c, p)) continue;
    }
    InsertCharAt(p, c);
    ++p;
    while (p < nLen && !IsPlaceholderPos(p)) ++p;
    if (p >= m_strText.GetLength()) break;
  }
  MoveToInput(p, TRUE);
  m_nSelStart = m_nSelEnd = p;
}

// --- Mask and placeholder ---

BOOL CZELMaskText::StoreEditMask(LPCWSTR lpszMask, LPCWSTR lpszTemplate) {
  m_strMask = lpszMask ? lpszMask : L"";
  m_strTemplate = lpszTemplate ? lpszTemplate : L"";
  if (m_strMask.GetLength() != m_strTemplate.GetLength()) return FALSE;
  m_strText = m_strTemplate;
  m_bUndoDone = FALSE;
  WriteBoxText(m_strText);
  // An undo before any input then shows the empty template and not a text from the earlier mask.
  m_strUndo = m_strText;
  return TRUE;
}

void CZELMaskText::SetPlaceholder(WCHAR ch) {
  if (ch == m_chPlaceholder) return;
  const WCHAR chOld = m_chPlaceholder;
  // Without a mask in force the box's text is the user's own: fitting it
  // to the template would cut or rewrite it, so only the template changes.
  const BOOL bActive = IsMaskActive();
  // This has to run before the template changes: fitting pads from the template, and snapping
  // compares it with the old placeholder.
  if (bActive) SyncSelection(TRUE);
  m_strTemplate.Replace(chOld, ch);
  if (bActive) {
    m_strText.Replace(chOld, ch);
    CommitText(TRUE);
  }
  m_chPlaceholder = ch;
}

// --- Input ---

CZELMaskText::CharResult CZELMaskText::TypeChar(WCHAR ch) {
  if (!IsMaskActive()) return CharResult::kDefault;
  // KeyDown has already dealt with both keys, so their characters are swallowed here to keep them
  // from acting twice.
  if (ch == VK_BACK || ch == L' ') return CharResult::kHandled;
  SyncSelection(TRUE);
  if (!IsPlaceholderPos(m_nSelStart)) {
    OnBadPosition();
    return CharResult::kHandled;
  }
  // Matching may change the case of this copy, while OnBadChar still gets the character as typed.
  WCHAR chTyped = ch;
  if (!AcceptCharAt(chTyped, m_nSelStart)) {
    // A mask shorter than its template is stored too.
    OnBadChar(ch, m_nSelStart < m_strMask.GetLength() ? m_strMask[m_nSelStart] : 0);
  } else if (IsTypableChar(chTyped)) {
    InsertChar(chTyped);
    CommitText(FALSE);
  } else if (ch != 127) {
    return CharResult::kDefault;
  }
  return CharResult::kHandled;
}

BOOL CZELMaskText::KeyDown(UINT nKey, BOOL bShift, BOOL bCtrl) {
  if (!IsMaskActive()) return FALSE;
  const int nLen = m_strTemplate.GetLength();
  switch (nKey) {
    case VK_BACK: {
      // The caret is taken unsnapped: behind a leading literal, snapping would turn 0 into 1 and
      // the start-of-text test below would miss it.
      SyncSelection(FALSE);
      if (m_nSelStart < 0 || (m_nSelStart == 0 && m_nSelEnd == 0) || m_nSelStart > nLen) {
        OnBadPosition();
        return TRUE;
      }
      if (m_nSelStart == m_nSelEnd) {
        // Only the start moves back, so the range up to the old caret is deleted. With the caret
        // at 3 in "12/__" it goes to 1, past the slash, and the 2 is removed.
        --m_nSelStart;
        MoveToInput(m_nSelStart, FALSE);
        if (m_bOverwrite && IsInTemplate(m_nSelStart) && m_nSelStart < m_strText.GetLength()) {
          // Overwrite mode empties the slot in place; with the selection collapsed,
          // DeleteSelection below does nothing and later characters don't shift.
          m_strText.SetAt(m_nSelStart, m_strTemplate[m_nSelStart]);
          m_nSelEnd = m_nSelStart;
        }
      }
      DeleteSelection();
      CommitText(TRUE);
      return TRUE;
    }
    case VK_SPACE: {
      SyncSelection(TRUE);
      if (!IsPlaceholderPos(m_nSelStart)) {
        OnBadPosition();
        return TRUE;
      }
      WCHAR ch = L' ';
      // Where the mask refuses a space, as '0' does, a placeholder goes in and the slot stays
      // empty.
      InsertChar(MatchMaskChar(ch, m_nSelStart) ? ch : m_chPlaceholder);
      CommitText(TRUE);
      return TRUE;
    }
    case VK_END:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
      // The box moves the caret first.
      return FALSE;
    case VK_INSERT:
      if (bCtrl)
        DoCopy();
      else if (bShift)
        DoPaste();
      else
        m_bOverwrite = !m_bOverwrite;
      return TRUE;
    case VK_DELETE:
      SyncSelection(TRUE);
      if (m_nSelStart == m_nSelEnd) {
        // Without a selection the character at the snapped caret goes: Delete at 2 in "12/34"
        // removes the 3 and gives "12/4_".
        ++m_nSelEnd;
      } else if (bShift) {
        // The box is still unchanged at this point, so a copy that syncs again finds the same
        // selection.
        DoCopy();
      }
      DeleteSelection();
      CommitText(TRUE);
      return TRUE;
    default:
      return FALSE;
  }
}

void CZELMaskText::AfterCaretKey(UINT nKey, BOOL bShift) {
  if (!IsMaskActive()) return;
  SyncSelection(FALSE);
  if (nKey == VK_END || nKey == VK_RIGHT || nKey == VK_DOWN) {
    int nCopy = m_nSelEnd;
    MoveToInput(nCopy, TRUE);
    // The forward search lands before the caret only when no input lies ahead, so End in "__ kg"
    // is pulled back from 5 to 2. With Shift the other end of the selection stays.
    if (m_nSelEnd > nCopy) {
      m_nSelEnd = nCopy;
      if (!bShift) m_nSelStart = nCopy;
    }
  } else {
    int nCopy = m_nSelStart;
    MoveToInput(nCopy, FALSE);
    // Home in "(__)" likewise moves from 0 to 1.
    if (m_nSelStart < nCopy) {
      m_nSelStart = nCopy;
      if (!bShift) m_nSelEnd = nCopy;
    }
  }
  CommitText(TRUE);
}

CString CZELMaskText::CopySelection() {
  SyncSelection(TRUE);
  return GetInputChars(m_nSelStart, m_nSelEnd);
}

void CZELMaskText::ClearSelection() {
  SyncSelection(TRUE);
  DeleteSelection();
  CommitText(TRUE);
}

void CZELMaskText::PasteFromClipboardText(LPCWSTR lpszText) {
  PasteText(lpszText);
  CommitText(TRUE);
}

void CZELMaskText::Undo() {
  int nStart = 0, nEnd = 0;
  ReadBoxSel(nStart, nEnd);
  // Undo works as a toggle: the first call keeps the shown text for redo and the second brings it
  // back. It writes the box directly, because CommitText would clear the toggle.
  if (!m_bUndoDone) m_strRedo = ReadBoxText();
  // A text kept from before a mask change may have another length: it
  // comes back at the template's length, as every other change does.
  m_strText = m_bUndoDone ? m_strRedo : m_strUndo;
  // With an empty template, fitting would cut the text to nothing.
  if (!m_strTemplate.IsEmpty()) FitText();
  WriteBoxText(m_strText);
  nStart = std::max(0, std::min(nStart, m_strText.GetLength()));
  WriteBoxSel(nStart, nStart);
  m_bUndoDone = !m_bUndoDone;
}

int CZELMaskText::FirstInputPos() const {
  int p = 0;
  MoveToInput(p, TRUE);
  return p;
}

void CZELMaskText::PlaceCaretOnFocus() {
  int nStart = 0, nEnd = 0;
  ReadBoxSel(nStart, nEnd);
  // When no input lies ahead, the caret goes just behind the last input position.
  MoveToInput(nStart, TRUE);
  WriteBoxSel(nStart, nStart);
}
