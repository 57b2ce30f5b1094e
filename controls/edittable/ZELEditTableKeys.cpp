// The grid's keyboard: the navigation keys with their enabling mask, the
// keys that insert, delete and copy, Escape, the function keys, Space and
// Enter presses, typing that starts an edit and leaving the control for the
// host form.
#include <windows.h>

#include "server/combo/ComboPopup.h"
#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// GetKeyState sets its high bit while the key is down. It answers for the moment of the message
// being handled, so a modifier released since then still counts.
bool IsKeyDown(int vk) { return (::GetKeyState(vk) & 0x8000) != 0; }

// Characters handed to the host: repeat count 1, scan code 15.
constexpr LPARAM kLeaveKeyData = 0x000F0001;
// Travels in the high word of WM_COMMAND's wParam, where a child control's notification code sits.
constexpr UINT kEditCancelNotice = 0x40C;

// Shown, no headers, not locked, merged cells tested on their owner.
constexpr DWORD kNavFilter =
    kWalkShownOnly | kWalkExcludeHeaders | kWalkExcludeLocked | kWalkTestMergeOrigin;
constexpr DWORD kReadingOrder = kNavFilter | kWalkContinue;

struct NavKeyName {
  const wchar_t* name;
  DWORD bit;
};
// NavBitOf gives the same bits for the keys themselves, so the two lists must agree. The mask
// built from them, m_navKeys, is also written to the init data, and a changed bit would alter what
// stored blocks enable.
const NavKeyName kNavKeyNames[] = {
    {L"TAB", 0x1},          {L"ENTER", 0x2},         {L"HOME", 0x4},         {L"END", 0x8},
    {L"PGUP", 0x10},        {L"PGDOWN", 0x20},       {L"LEFT", 0x40},        {L"RIGHT", 0x80},
    {L"UP", 0x100},         {L"DOWN", 0x200},        {L"SHIFT_TAB", 0x400},  {L"CTRL_HOME", 0x800},
    {L"CTRL_END", 0x1000},  {L"CTRL_PGUP", 0x2000},  {L"CTRL_PGDOWN", 0x4000},
    {L"CTRL_LEFT", 0x8000}, {L"CTRL_RIGHT", 0x10000}, {L"CTRL_UP", 0x20000},
    {L"CTRL_DOWN", 0x40000}, {L"CTRL_ENTER", 0x80000},
};

// Blanks around the name and its case do not matter. A null or unknown name gives 0, which callers
// take as no such key.
DWORD NavKeyBit(LPCTSTR lpszKey) {
  CString key(lpszKey ? lpszKey : L"");
  key.Trim();
  for (const NavKeyName& k : kNavKeyNames)
    if (key.CompareNoCase(k.name) == 0) return k.bit;
  return 0;
}

// The enabling bit of a key with its modifiers, 0 for no navigation key.
DWORD NavBitOf(UINT nChar, bool bShift, bool bCtrl) {
  switch (nChar) {
    case VK_TAB:
      // Ctrl Tab has no bit, so it is not treated as navigation. Shift has a bit of its own just
      // for Tab; Shift Down, for instance, is governed by the bit of DOWN, 0x200.
      if (bCtrl) return 0;
      return bShift ? 0x400 : 0x1;
    case VK_RETURN:
      return bCtrl ? 0x80000 : 0x2;
    case VK_HOME:
      return bCtrl ? 0x800 : 0x4;
    case VK_END:
      return bCtrl ? 0x1000 : 0x8;
    case VK_PRIOR:
      return bCtrl ? 0x2000 : 0x10;
    case VK_NEXT:
      return bCtrl ? 0x4000 : 0x20;
    case VK_LEFT:
      return bCtrl ? 0x8000 : 0x40;
    case VK_RIGHT:
      return bCtrl ? 0x10000 : 0x80;
    case VK_UP:
      return bCtrl ? 0x20000 : 0x100;
    case VK_DOWN:
      return bCtrl ? 0x40000 : 0x200;
    default:
      return 0;
  }
}

// The function key of a name: its first character dropped, the rest a
// number from 1 to 12; 0 for none.
int FunctionKeyNumber(LPCTSTR lpszKey) {
  const CString key(lpszKey ? lpszKey : L"");
  if (key.GetLength() < 2) return 0;
  const CString digits = key.Mid(1);
  for (int i = 0; i < digits.GetLength(); ++i)
    if (digits[i] < L'0' || digits[i] > L'9') return 0;
  // Two digits at most, so "F05" is 5 and "F005" is 0. "F13" passes this test and fails the range
  // test below.
  if (digits.GetLength() > 2) return 0;
  const int n = _wtoi(digits);
  return n >= 1 && n <= 12 ? n : 0;
}

// The index is the action code held in m_functionKeys, so the order is fixed by the codes PressKey
// and OnKeyUp test: 1 edits, 2 fires the option.
const wchar_t* const kFunctionActions[] = {L"None", L"Edit Cell", L"Fire Option"};

}  // namespace

// --- Properties ---

long CZELEditTableCtrl::GetNavKeyEnabled(LPCTSTR lpszKey) {
  const DWORD bit = NavKeyBit(lpszKey);
  return bit != 0 && (m_navKeys & bit) ? 1 : 0;
}

void CZELEditTableCtrl::SetNavKeyEnabled(LPCTSTR lpszKey, long nValue) {
  const DWORD bit = NavKeyBit(lpszKey);
  // An unknown name changes nothing and does not mark the control modified.
  if (bit == 0) return;
  if (nValue != 0)
    m_navKeys |= bit;
  else
    m_navKeys &= ~bit;
  SetModifiedFlag(TRUE);
}

BSTR CZELEditTableCtrl::GetFunctionKey(LPCTSTR lpszKey) {
  CString s;
  const int n = FunctionKeyNumber(lpszKey);
  if (n != 0) {
    const int nAction = m_functionKeys[n - 1];
    // ReadInitData copies the codes unchecked, so one outside 0..2 is reported as None and does
    // not index past the array.
    s = kFunctionActions[nAction >= 0 && nAction <= 2 ? nAction : 0];
  }
  return s.AllocSysString();
}

void CZELEditTableCtrl::SetFunctionKey(LPCTSTR lpszKey, LPCTSTR lpszValue) {
  const int n = FunctionKeyNumber(lpszKey);
  if (n != 0) {
    CString value(lpszValue ? lpszValue : L"");
    value.Trim();
    // Text that is none of the known names leaves 0, which switches the key's action off.
    int nAction = 0;
    if (value.CompareNoCase(L"Edit Cell") == 0 || value.CompareNoCase(L"Edit") == 0)
      nAction = 1;
    else if (value.CompareNoCase(L"Fire Option") == 0 || value.CompareNoCase(L"Option") == 0)
      nAction = 2;
    m_functionKeys[n - 1] = nAction;
  }
  SetModifiedFlag(TRUE);
}

long CZELEditTableCtrl::GetQuickTabOut() { return m_bQuickTabOut; }

void CZELEditTableCtrl::SetQuickTabOut(long nValue) {
  m_bQuickTabOut = nValue != 0;
  SetModifiedFlag(TRUE);
}

long CZELEditTableCtrl::GetPassEnterKey() { return m_bPassEnterKey; }

void CZELEditTableCtrl::SetPassEnterKey(long nValue) {
  m_bPassEnterKey = nValue != 0;
  Changed();
}

long CZELEditTableCtrl::GetSingleEscape() { return m_bSingleEscape; }

void CZELEditTableCtrl::SetSingleEscape(long nValue) {
  m_bSingleEscape = nValue != 0;
  SetModifiedFlag(TRUE);
}

// --- Shared steps ---

void CZELEditTableCtrl::LeaveControl(UINT nChar) {
  // Posted, not sent, so the control finishes with the current key before the host sees the
  // character. Without a host window nothing happens.
  if (m_hWndHost) ::PostMessageW(m_hWndHost, WM_CHAR, nChar, kLeaveKeyData);
}

// Asks for the edit to be cancelled through the message queue, so the editor is not taken down
// while its own key message is still being handled.
void CZELEditTableCtrl::PostEditCancel() {
  PostMessage(WM_COMMAND, MAKEWPARAM(m_editMgr.GetActiveId(), kEditCancelNotice),
              reinterpret_cast<LPARAM>(m_editMgr.GetActive().GetSafeHwnd()));
}

void CZELEditTableCtrl::EndKeyPress(bool bButton) {
  // State 4 is a pressed drop-down or option button, 7 a check box, 9 a push button. A held push
  // button is let go only if the caller passes bButton. No click or change event is fired from
  // here, so the press ends without effect.
  if (m_pressState == 4 || m_pressState == 7 || (bButton && m_pressState == 9)) {
    m_pressState = 0;
    m_bDropDownPressed = 0;
    m_bButtonPressed = 0;
    if (m_selPos.IsValid()) InvalidateCell(m_selPos.m_nCol, m_selPos.m_nRow, FALSE);
  }
}

// A type without a list gives FALSE. With the flag set, the cell's button acts as an option
// button: it is pressed and fires an event on release.
BOOL CZELEditTableCtrl::IsComboOptionList(const CCell* pCell) const {
  const CComboPopup* pList = GetTypeComboPopup(GetCellType(pCell));
  return pList && pList->m_bOwnerFlag7;
}

// --- Key down ---

void CZELEditTableCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // The count runs over repeated key-downs until OnKeyUp clears it, so a held key is told from a
  // single press.
  if (m_keyRepeatCount == 0) m_keyMoveCount = 0;
  ++m_keyRepeatCount;
  if (m_selPos.IsValid()) {
    const bool bShift = IsKeyDown(VK_SHIFT);
    const bool bCtrl = IsKeyDown(VK_CONTROL);
    // The order matters: each handler gets what the one before it refused. Enter on a push button
    // reaches PressKey this way, and so does a navigation key that has been switched off.
    if (!NavigateKey(nChar, bShift, bCtrl) && !RecordKey(nChar, bShift, bCtrl))
      PressKey(nChar, bShift, bCtrl);
  }
  CZELOleBase::OnKeyDown(nChar, nRepCnt, nFlags);
}

bool CZELEditTableCtrl::NavigateKey(UINT nChar, bool bShift, bool bCtrl) {
  const DWORD bit = NavBitOf(nChar, bShift, bCtrl);
  // False hands the key on to RecordKey and PressKey. Past the checks below the key counts as
  // handled even if no cell is found to move to.
  if (bit == 0 || !(m_navKeys & bit)) return false;
  const CCell* pCurrent = GetCell(m_selPos.m_nCol, m_selPos.m_nRow);
  if (nChar == VK_RETURN && !bCtrl && pCurrent) {
    const CCellType* pType = GetCellType(pCurrent);
    // A push button set to be pressed by Enter keeps the key from navigating; PressKey then
    // presses it.
    if (pType->m_nType == kCellPushButton && (pType->m_data & kButtonEnterPresses)) return false;
  }
  if (m_cellPopup.IsVisible()) m_cellPopup.Hide();
  // These four keys also let go of a push button held down; the others leave it pressed.
  const bool bButtonEnds = nChar == VK_RIGHT || nChar == VK_TAB || nChar == VK_RETURN ||
                           nChar == VK_LEFT;
  EndKeyPress(bButtonEnds);

  // The start cell: the cell asked for inside a merged block, else the
  // current cell; the block's owner is the current cell.
  const CCellPosition owner = m_selPos;
  // Keeps the column or row the user came in by. If a block is owned by (2, 3) and m_anchorPos is
  // (3, 4), Down goes on in column 3 and not in column 2.
  const bool bInBlock = m_anchorPos.IsValid() && GetCell(m_anchorPos.m_nCol, m_anchorPos.m_nRow);
  const CCellPosition start = bInBlock ? m_anchorPos : m_selPos;
  const int nRepeat = m_keyRepeatCount;
  const int nLastDataRow = FindLastRow(kWalkShownOnly | kWalkExcludeHeaders);
  CRect rcClient;
  GetClientRect(&rcClient);
  CCellPosition target(-1, -1);
  // Shared last step of the keys. It reads target when called, not when defined, and does nothing
  // if target is invalid or is already the current cell. The text names the key for
  // SetCurrentCell.
  const auto move = [&](LPCTSTR lpszPlain, LPCTSTR lpszShift, BOOL bVisible, BOOL bScrollEvents,
                        BOOL bRepaint) {
    if (target.IsValid() && target != m_selPos)
      SetCurrentCell(target, bVisible, bScrollEvents, TRUE, bRepaint,
                     bShift ? lpszShift : lpszPlain, nRepeat);
  };
  // A cell of the current column or row in no header line, tested on its
  // merge owner.
  const auto ownerIsData = [&](int c, int r, bool bEnterable) {
    // A covered cell has its state on the owner of its block, so headers and locks are tested
    // there. Locked cells are refused just when bEnterable is set.
    const CCellPosition o = GetMergeOrigin(c, r);
    if (o.m_nCol <= 0 || o.m_nRow <= 0 || IsHeaderCell(o.m_nCol, o.m_nRow)) return false;
    return !bEnterable || !IsCellLocked(GetCell(o.m_nCol, o.m_nRow));
  };
  const auto rowTarget = [&](int nLine) {
    const int r = m_horzGridLines[nLine].m_nIndex;
    return r > 0 && !IsHeaderRow(r) && ownerIsData(start.m_nCol, r, true);
  };
  // Page keys: the first or last visible row whose cell is no header cell.
  const auto pageRow = [&](bool bLast) {
    // Locked cells count here, unlike in rowTarget.
    const int n = static_cast<int>(m_horzGridLines.GetSize());
    for (int k = 0; k < n; ++k) {
      const int l = bLast ? n - 1 - k : k;
      const int r = m_horzGridLines[l].m_nIndex;
      if (r > 0 && !IsHeaderRow(r) && ownerIsData(start.m_nCol, r, false)) return r;
    }
    return -1;
  };
  const auto limitRow = [&](int r) { return r > nLastDataRow ? nLastDataRow : r; };

  switch (nChar) {
    case VK_UP: {
      if (bCtrl) {
        // Searches the lines on screen and not the whole grid, so Ctrl Up goes to the first
        // visible cell that can be entered and scrolls nothing.
        for (int l = 0; l < m_horzGridLines.GetSize() && !target.IsValid(); ++l)
          if (rowTarget(l)) target = CCellPosition(start.m_nCol, m_horzGridLines[l].m_nIndex);
        move(L"Ctrl Up", L"Ctrl Shift Up", FALSE, FALSE, FALSE);
        break;
      }
      // Starts above the owner's row and not above start, which leaves a merged block in one step.
      for (int r = owner.m_nRow - 1; r >= 1 && !target.IsValid(); --r)
        if (RowPasses(kWalkShownOnly | kWalkExcludeHeaders, r) &&
            CellPasses(kNavFilter, start.m_nCol, r))
          target = CCellPosition(start.m_nCol, r);
      if (target.IsValid())
        move(L"Up", L"Shift Up", TRUE, TRUE, TRUE);
      else if (m_bVScrollNeeded)
        ScrollCommand(true, SB_LINEUP);
      break;
    }
    case VK_DOWN: {
      if (bCtrl) {
        // Runs from the last line back and passes over lines placed below the window's bottom
        // edge.
        for (int l = static_cast<int>(m_horzGridLines.GetSize()) - 1; l >= 0 && !target.IsValid();
             --l)
          if (m_horzGridLines[l].m_nPosition <= rcClient.bottom && rowTarget(l))
            target = CCellPosition(start.m_nCol, limitRow(m_horzGridLines[l].m_nIndex));
        move(L"Ctrl Down", L"Ctrl Shift Down", FALSE, FALSE, FALSE);
        break;
      }
      const CCell* pOwner = GetCell(owner.m_nCol, owner.m_nRow);
      // m_nMergeRows counts the rows beyond the owner's: an owner in row 3 with 2 of them ends at
      // 5 and the search starts at 6. An unmerged cell adds 0 and starts at row 4.
      const int nBlockEnd = owner.m_nRow + (pOwner && pOwner->m_nMergeRows > 0 ? pOwner->m_nMergeRows : 0);
      for (int r = nBlockEnd + 1; r <= nLastDataRow && !target.IsValid(); ++r)
        if (RowPasses(kWalkShownOnly | kWalkExcludeHeaders, r) &&
            CellPasses(kNavFilter, start.m_nCol, r))
          target = CCellPosition(start.m_nCol, r);
      if (target.IsValid())
        move(L"Down", L"Shift Down", TRUE, TRUE, TRUE);
      else
        DownAtEnd();
      break;
    }
    case VK_RIGHT:
      if (bCtrl) {
        for (int l = static_cast<int>(m_vertGridLines.GetSize()) - 1; l >= 0 && !target.IsValid();
             --l) {
          const int c = m_vertGridLines[l].m_nIndex;
          if (c > 0 && !IsHeaderColumn(c) && m_vertGridLines[l].m_nPosition <= rcClient.right &&
              ownerIsData(c, start.m_nRow, false))
            target = CCellPosition(c, start.m_nRow);
        }
        move(L"Ctrl Right", L"Ctrl Shift Right", FALSE, FALSE, FALSE);
        break;
      }
      ForwardKey(nChar, bShift, bShift ? L"Shift Right" : L"Right");
      break;
    case VK_TAB:
      if (bShift) {
        // PrevCell takes target as its start and replaces it with the cell found, so it has to be
        // set first. An invalid result sends Shift Tab out of the control, while Left simply
        // stays.
        target = CCellPosition(owner.m_nCol, start.m_nRow);
        PrevCell(kReadingOrder | kWalkSkipMergeCovered, target);
        if (target.IsValid())
          move(L"Shift Tab", L"Shift Tab", TRUE, TRUE, TRUE);
        else
          LeaveControl(VK_TAB);
        break;
      }
      ForwardKey(nChar, false, L"Tab");
      break;
    case VK_RETURN:
      if (bCtrl) {
        // Ctrl Enter leaves from whichever cell is current, and the host receives it as a Tab.
        LeaveControl(VK_TAB);
        break;
      }
      ForwardKey(nChar, bShift, bShift ? L"Shift Enter" : L"Enter");
      break;
    case VK_LEFT:
      if (bCtrl) {
        for (int l = 0; l < m_vertGridLines.GetSize() && !target.IsValid(); ++l) {
          const int c = m_vertGridLines[l].m_nIndex;
          if (c > 0 && !IsHeaderColumn(c) && ownerIsData(c, start.m_nRow, true))
            target = CCellPosition(c, start.m_nRow);
        }
        move(L"Ctrl Left Arrow", L"Ctrl Shift Left Arrow", FALSE, FALSE, FALSE);
        break;
      }
      target = CCellPosition(owner.m_nCol, start.m_nRow);
      PrevCell(kReadingOrder | kWalkSkipMergeCovered, target);
      move(L"Left Arrow", L"Left Shift Arrow", TRUE, TRUE, TRUE);
      break;
    case VK_HOME:
      // Scrolls first, so the view goes to the edge even if no cell there can be entered.
      if (m_bHScrollNeeded) ScrollCommand(false, SB_TOP);
      if (bCtrl) {
        if (m_bVScrollNeeded) ScrollCommand(true, SB_TOP);
        target = FindFirstCell(kNavFilter | kWalkContinue, 0, 0);
        move(L"Ctrl Home", L"Ctrl Shift Home", TRUE, FALSE, FALSE);
      } else {
        const int c = FindFirstColumn(kNavFilter, start.m_nRow, 0);
        if (c >= 0) target = CCellPosition(c, start.m_nRow);
        move(L"Home", L"Shift Home", TRUE, FALSE, FALSE);
      }
      break;
    case VK_END:
      if (m_bHScrollNeeded) ScrollCommand(false, SB_BOTTOM);
      if (bCtrl) {
        if (m_bVScrollNeeded) ScrollCommand(true, SB_BOTTOM);
        // Walks up because the last row may hold nothing but locked cells; the first row with an
        // enterable cell ends the search.
        for (int r = nLastDataRow; r >= 1 && !target.IsValid(); --r) {
          if (!RowPasses(kWalkShownOnly | kWalkExcludeHeaders, r)) continue;
          const int c = FindLastColumn(kNavFilter, r, -1);
          if (c >= 0) target = CCellPosition(c, r);
        }
        move(L"Ctrl End", L"Ctrl Shift End", TRUE, FALSE, FALSE);
      } else {
        const int c = FindLastColumn(kNavFilter, start.m_nRow, -1);
        if (c >= 0) target = CCellPosition(c, start.m_nRow);
        move(L"End", L"Shift End", TRUE, FALSE, FALSE);
      }
      break;
    case VK_PRIOR:
      if (m_bVScrollNeeded) {
        ScrollCommand(true, bCtrl ? SB_TOP : SB_PAGEUP);
        // Paints at once, so that pageRow, which reads m_horzGridLines next, works on the rows
        // scrolled to.
        UpdateWindow();
      }
      if (const int r = pageRow(false); r >= 0) target = CCellPosition(start.m_nCol, r);
      if (bCtrl)
        move(L"Ctrl Pageup", L"Ctrl Shift Pageup", FALSE, FALSE, FALSE);
      else
        move(L"Pageup", L"Shift Pageup", FALSE, FALSE, FALSE);
      break;
    case VK_NEXT: {
      const int nBefore = m_scrollPos.m_nRow;
      if (m_bVScrollNeeded) {
        ScrollCommand(true, bCtrl ? SB_BOTTOM : SB_PAGEDOWN);
        UpdateWindow();
      }
      // After a real scroll the first visible row is taken. If the view was already at its end, or
      // Ctrl is down, the last one is, so the final rows can be reached: a scroll row going from
      // 10 to 20 picks the first, one staying at 20 the last.
      const bool bScrolled = !bCtrl && m_scrollPos.m_nRow != nBefore;
      if (const int r = pageRow(!bScrolled); r >= 0)
        target = CCellPosition(start.m_nCol, limitRow(r));
      if (bCtrl)
        move(L"Ctrl Pagedown", L"Ctrl Shift Pagedown", FALSE, FALSE, FALSE);
      else
        move(L"Pagedown", L"Shift Pagedown", FALSE, FALSE, FALSE);
      break;
    }
    default:
      return false;
  }
  return true;
}

void CZELEditTableCtrl::DownAtEnd() {
  // New records need m_nNewRowCount above 0 and an edit that commits; a refused edit adds nothing.
  // The scroll below happens in either case.
  if (m_nNewRowCount > 0 && CommitCellEdit(m_selPos)) AppendNewRecords(0, L"Down");
  if (m_bVScrollNeeded) ScrollCommand(true, SB_LINEDOWN);
}

// The forward step shared by Right, Tab and Enter. They differ when it cannot go on: Right stays
// in the control, while Tab and Enter may add records or leave.
void CZELEditTableCtrl::ForwardKey(UINT nChar, bool bShift, LPCTSTR lpszButton) {
  const bool bRight = nChar == VK_RIGHT;
  const bool bEnter = nChar == VK_RETURN;
  const bool bInBlock = m_anchorPos.IsValid() && GetCell(m_anchorPos.m_nCol, m_anchorPos.m_nRow);
  CCellPosition target = bInBlock ? m_anchorPos : m_selPos;
  // Must be noted before NextCell, which overwrites target.
  const bool bStartExists = GetCell(target.m_nCol, target.m_nRow) != nullptr;
  // From inside a block the covered cells are not skipped.
  NextCell(bInBlock ? kReadingOrder : kReadingOrder | kWalkSkipMergeCovered, target);

  if (target.IsValid()) {
    // With such a list open the key picks an entry and the current cell does not move; the next
    // press does that.
    if (m_pComboPopup && m_pComboPopup->IsPopupVisible() && !m_pComboPopup->m_bOwnerFlag19) {
      // The highlighted entry is taken as a click on it would.
      const int nRow = m_pComboPopup->GetCurSel();
      m_pComboPopup->SetCurSel(nRow, TRUE);
      const CString strValue = m_pComboPopup->GetSelectedText(nRow);
      // Called directly, not posted: the pointer in lParam refers to strValue, which is gone once
      // this block ends.
      OnComboSelect(static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(strValue.GetString()));
      return;
    }
    const CCell* pCurrent = GetCell(m_selPos.m_nCol, m_selPos.m_nRow);
    // The case in which QuickTabOut takes the user to be done: the first enterable field is
    // current and blank, with no text in the editor either.
    const bool bBlankFirst = m_bQuickTabOut &&
                             IsFirstEnterableField(m_selPos.m_nCol, m_selPos.m_nRow) &&
                             IsCellEnabled(pCurrent) && IsCellBlank(pCurrent) &&
                             (!m_editMgr.IsEditVisible() || m_editMgr.IsEmpty());
    if (bBlankFirst || !bStartExists) {
      // The last row that may be entered: with QuickTabOut the last row of
      // the last record that is not blank.
      int nLastRow = FindLastRow(kWalkExcludeHeaders);
      if (m_bQuickTabOut) {
        const int R = GetRowsPerRecord();
        nLastRow = GetRowCount() - 1;
        // Drops blank records from the end. With 11 rows, one row per record and records 9 and 10
        // blank, nLastRow goes from 10 to 8, so a target in row 9 leaves the control.
        for (int rec = GetRecordCount(); rec >= 1 && IsRecordBlank(rec); --rec) nLastRow -= R;
      }
      if (target.m_nRow > nLastRow) {
        if (!bRight) LeaveControl(VK_TAB);
        return;
      }
    }
    const CCellPosition before = m_selPos;
    SetCurrentCell(target, TRUE, TRUE, TRUE, TRUE, lpszButton, m_keyRepeatCount);
    // The host gets its Enter just when the current cell really changed; SetCurrentCell may have
    // left it where it was.
    if (bEnter && m_bPassEnterKey && m_selPos != before) LeaveControl(VK_RETURN);
    return;
  }

  // No cell follows. The edit is committed first, and if that is refused the user stays in the
  // cell. Right commits too but goes no further.
  if (!CommitCellEdit(m_selPos) || bRight) return;
  // If no record is added the key leaves as a Tab. Otherwise Enter is passed to the host as well
  // where PassEnterKey asks for it.
  const int nAppended = m_nNewRowCount > 0 ? AppendNewRecords(0, lpszButton) : 0;
  if (nAppended == 0)
    LeaveControl(VK_TAB);
  else if (bEnter && m_bPassEnterKey)
    LeaveControl(VK_RETURN);
  (void)bShift;
}

// --- Insert, Delete, Escape and the clipboard keys ---

bool CZELEditTableCtrl::RecordKey(UINT nChar, bool bShift, bool bCtrl) {
  // False lets PressKey try the key; true means it is used up, even if nothing was changed.
  switch (nChar) {
    case VK_INSERT: {
      if (bCtrl || !m_bAllowInserts) return false;
      const CRecPosition rec = GridToRecord(m_selPos.m_nCol, m_selPos.m_nRow);
      // A cell that belongs to no record swallows the key without events.
      if (rec.m_nRec < 1 || rec.m_nCol < 1) return true;
      FireBeforeInsertRecords(rec.m_nRec);
      // A handler of the Before event can veto through m_nCancel, so the test must stand between
      // the event and the insertion.
      if (m_nCancel != 0) return true;
      InsertRecords(rec.m_nRec, 1);
      SetCurrentCell(m_selPos, TRUE, FALSE, FALSE, FALSE, bShift ? L"Shift Insert" : L"Insert",
                     m_keyRepeatCount);
      FireAfterInsertRecords(rec.m_nRec);
      StopTipTimer();
      return true;
    }
    case VK_DELETE:
      if (bCtrl || !m_bAllowDeletions) return false;
      if (m_selPos.m_nRow >= 0) DeleteRecordKey(bShift);
      return true;
    case VK_ESCAPE:
      if (bCtrl || bShift) return false;
      // Escape undoes one thing at a time: an open editor first, then a held press, and with
      // neither it leaves the control.
      if (m_editMgr.IsEditVisible())
        PostEditCancel();
      else if (m_pressState == 4 || m_pressState == 7 || m_pressState == 9)
        EndKeyPress(true);
      else
        LeaveControl(VK_ESCAPE);
      return true;
    case 'C':
    case 'X':
    case 'V':
    case 'Z':
      // Plain letters must return false here, as they are ordinary typing that OnChar handles.
      if (!bCtrl || bShift) return false;
      if (nChar == 'C')
        CopyCell(m_selPos.m_nCol, m_selPos.m_nRow);
      else if (nChar == 'X')
        CutCell(m_selPos);
      else if (nChar == 'V')
        PasteCell(m_selPos);
      else
        UndoLastChange();
      return true;
    default:
      return false;
  }
}

void CZELEditTableCtrl::DeleteRecordKey(bool bShift) {
  const int n = GetRowsPerRecord();
  // The first row of the record the cell is in: with 3 rows per record, row 7 gives 6. A result
  // below 1 is the header band, which is not deleted.
  const int nBand = (m_selPos.m_nRow / n) * n;
  const int nRecord = RowToRecord(m_selPos.m_nRow);
  const int nFirstData = FindFirstRow(kWalkExcludeHeaders, 0);
  const int nLastData = FindLastRow(kWalkExcludeHeaders);
  if (nFirstData < 0 || nBand < 1) return;

  // True if more than one record is left. With n 3, data rows 3 to 8 give 5 > 2 and the record is
  // deleted; rows 3 to 5 give 2 > 2, which is false, and it is cleared instead.
  if (nLastData - nFirstData > n - 1) {
    FireBeforeDeleteRecords(nRecord, 1);
    if (m_nCancel != 0) return;
    EndKeyPress(true);
    CString strRecord;
    // Read before the rows go, since the undo step set below needs the text.
    GetRecordText(m_selPos.m_nRow / n, strRecord);
    // Deleting the last record would leave the current cell past the end, so it moves up one
    // record first: with n 3 and last row 8, row 7 becomes 4.
    if (m_selPos.m_nRow + n > nLastData) {
      m_selPos.m_nRow -= n;
      if (m_anchorPos.IsValid()) m_anchorPos.m_nRow -= n;
    }
    DeleteRows(nBand, n, m_nRowsToRecords == 0, FALSE);
    // The row operation forgets a step at its rows; this one is the new step.
    m_undoPos = CCellPosition(1, nBand);
    m_undoText = strRecord;
    m_undoKind = 1;
    if (m_selPos.IsValid() && GetCell(m_selPos.m_nCol, m_selPos.m_nRow))
      SetCurrentCell(m_selPos, TRUE, TRUE, TRUE, FALSE, bShift ? L"Shift Delete" : L"Delete",
                     m_keyRepeatCount);
    FireAfterDeleteRecords(nRecord, 1);
  } else {
    // The only record is cleared, when it holds a text.
    bool bText = false;
    ForBandCells(nBand, [&](CCell* pCell) {
      // The walk has to stop at the first text, which the false return asks for; a later empty
      // cell would otherwise reset bText.
      bText = !pCell->m_strText.IsEmpty();
      return !bText;
    });
    // A record that is already blank fires no events.
    if (!bText) return;
    EndKeyPress(true);
    FireBeforeDeleteRecords(nRecord, 1);
    if (m_nCancel != 0) return;
    ForBandCells(nBand, [&](CCell* pCell) {
      const CCellType* pType = GetCellType(pCell);
      // The text of a button or link that is not enabled is treated as its caption and survives
      // the clearing.
      const bool bCaption =
          (pType->m_nType == kCellPushButton && !(pType->m_data & kCellTypeEnabled)) ||
          (pType->GetHyperlink() && !pType->GetHyperlink()->m_bEnabled);
      if (!bCaption) pCell->m_strText.Empty();
      return true;
    });
    if (m_bRedraw && m_hWnd) InvalidateControl(nullptr, TRUE);
    FireAfterDeleteRecords(nRecord, 1);
  }
  StopTipTimer();
  UpdateScrollBars(TRUE, TRUE, TRUE);
}

// --- Function keys, Space and Enter presses ---

bool CZELEditTableCtrl::PressKey(UINT nChar, bool bShift, bool bCtrl) {
  // Takes the key-down half of a press. The events for options, check boxes and push buttons come
  // from OnKeyUp, which looks at the state left here.
  if (bCtrl || bShift) return false;
  CCell* pCell = GetCell(m_selPos.m_nCol, m_selPos.m_nRow);
  if (!pCell) return false;
  const int nKind = GetCellType(pCell)->m_nType;
  if (nChar >= VK_F1 && nChar <= VK_F12) {
    const int nKey = static_cast<int>(nChar - VK_F1) + 1;
    const int nAction = m_functionKeys[nKey - 1];
    // A function key without an action is not used up.
    if (nAction == 0) return false;
    if (m_cellPopup.IsVisible()) m_cellPopup.Hide();
    CString strReason;
    strReason.Format(L"F%d", nKey);
    if (nAction == 1) {
      // An editor already open is left alone; the key still counts as handled.
      if (!m_editMgr.IsEditVisible()) BeginCellEdit(m_selPos, strReason, nullptr, FALSE, FALSE);
    } else if (m_pressState != 4 &&
               (nKind == kCellOption || (nKind == kCellCombo && IsComboOptionList(pCell)))) {
      // Held until the key goes up; OnKeyUp needs this state to fire the option click.
      m_pressState = 4;
      m_bDropDownPressed = 1;
      InvalidateCell(m_selPos.m_nCol, m_selPos.m_nRow, FALSE);
    } else if (nKind == kCellCombo) {
      BeginCellEdit(m_selPos, strReason, nullptr, TRUE, FALSE);
    }
    return true;
  }
  if (nChar == VK_SPACE) {
    // Space depends on a bit in the cell's own flags, so two cells of one type may behave
    // differently.
    if (nKind == kCellCheckBox && (pCell->m_nFlags & 0x4)) {
      m_pressState = 7;
    } else if (nKind == kCellPushButton && (pCell->m_nFlags & 0x8)) {
      m_pressState = 9;
      m_bButtonPressed = 1;
    } else {
      return false;
    }
    InvalidateCell(m_selPos.m_nCol, m_selPos.m_nRow, FALSE);
    return true;
  }
  // Reached if NavigateKey refused Enter, because the button takes it or because Enter is switched
  // off for navigation. No cell flag is asked for here, unlike with Space.
  if (nChar == VK_RETURN && nKind == kCellPushButton) {
    m_pressState = 9;
    m_bButtonPressed = 1;
    InvalidateCell(m_selPos.m_nCol, m_selPos.m_nRow, FALSE);
    return true;
  }
  return false;
}

// --- Key up ---

void CZELEditTableCtrl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // A single press does not count: the key must have repeated and at least one move been made. The
  // test precedes the reset, which would lose the count.
  if (m_keyRepeatCount >= 2 && m_keyMoveCount >= 1) FireOnKeyNavigationDone(m_keyRepeatCount);
  m_keyRepeatCount = 0;
  CCell* pCell = GetCell(m_selPos.m_nCol, m_selPos.m_nRow);
  if (m_selPos.IsValid() && pCell && !IsKeyDown(VK_CONTROL) && !IsKeyDown(VK_SHIFT)) {
    const int nKind = GetCellType(pCell)->m_nType;
    const CString strCell = FormatCellReference(m_selPos);
    // Clears the press before the event is fired, so a handler finds the control at rest.
    const auto release = [&] {
      m_pressState = 0;
      m_bDropDownPressed = 0;
      m_bButtonPressed = 0;
      InvalidateCell(m_selPos.m_nCol, m_selPos.m_nRow, FALSE);
    };
    if (nChar >= VK_F1 && nChar <= VK_F12 && m_functionKeys[nChar - VK_F1] != 0) {
      if (m_cellPopup.IsVisible()) m_cellPopup.Hide();
      // A Combo cell whose button works as an option button completes too.
      const bool bOption =
          nKind == kCellOption || (nKind == kCellCombo && IsComboOptionList(pCell));
      // Without state 4 the key went down elsewhere or the press was cancelled, and no click is
      // reported.
      if (m_functionKeys[nChar - VK_F1] == 2 && bOption && m_pressState == 4) {
        release();
        FireOnOptionClick(strCell, L"0,0", L"Function Key", 0, 0);
      }
    } else if (nChar == VK_SPACE && nKind == kCellCheckBox && m_pressState == 7) {
      release();
      // The low two bits hold the check value and the rest must survive: flags 0x5 hold value 1,
      // and if the toggle gives 0 they become 0x4. The new value is stored before the event, so a
      // handler reads it.
      const DWORD dwOld = pCell->m_nFlags & 3;
      const DWORD dwNew = ToggledCheckValue(dwOld);
      pCell->m_nFlags = (pCell->m_nFlags & ~3u) | dwNew;
      FireOnCheckChanged(strCell, static_cast<long>(dwOld), static_cast<long>(dwNew));
    } else if ((nChar == VK_SPACE || nChar == VK_RETURN) && nKind == kCellPushButton &&
               m_pressState == 9) {
      release();
      // The fourth way out is silent: if EndKeyPress has cleared state 9 meanwhile, no click is
      // fired.
      FireOnButtonClick(strCell, L"0,0", nChar == VK_SPACE ? L"Spacebar" : L"Enter", 0, 0);
    }
  }
  CZELOleBase::OnKeyUp(nChar, nRepCnt, nFlags);
}

// --- Characters ---

void CZELEditTableCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CCell* pCell = GetCell(m_selPos.m_nCol, m_selPos.m_nRow);
  if (!m_selPos.IsValid() || !pCell) {
    CZELOleBase::OnChar(nChar, nRepCnt, nFlags);
    return;
  }
  const CString strChar(static_cast<wchar_t>(nChar));
  if (!m_editMgr.IsEditVisible()) {
    // A read-only cell swallows the character: no edit starts and no event is fired.
    if ((GetAppearance(pCell)->m_dwFlags & kAppProtectMask) == kAppProtectReadOnly) return;
    // Has to be tested before the limit of 32, as Backspace is character 8. It starts the edit
    // with empty text, while a typed A starts it with "A" in place of the old text.
    if (nChar == VK_BACK)
      BeginCellEdit(m_selPos, L"BACKSPACE", L"", FALSE, FALSE);
    else if (nChar < 32)
      return;
    else
      BeginCellEdit(m_selPos, strChar, strChar, FALSE, FALSE);
  }
  // Read after the edit may have been started above, so the event carries the editor's text. Tab,
  // Enter and Escape are not reported.
  if (nChar != VK_TAB && nChar != VK_RETURN && nChar != VK_ESCAPE)
    FireOnChar(FormatCellReference(m_selPos), strChar, m_editMgr.GetText());
}

// --- The keyboard hook ---

BOOL CZELEditTableCtrl::OnHookKeyDown(UINT nKey, BOOL bShift, BOOL bCtrl, BOOL bAlt, BOOL,
                                      LPARAM lParam) {
  // TRUE eats the key, FALSE lets it go on. Escape is taken just while there is something to
  // cancel, so at other times the host can act on it.
  if (nKey == VK_ESCAPE && !bShift && !bCtrl && !bAlt) {
    if (m_editMgr.IsEditVisible()) {
      PostEditCancel();
      return TRUE;
    }
    if (m_pressState == 4 || m_pressState == 7 || m_pressState == 9) {
      // Sent round again as a key-down so that RecordKey lets go of the held press.
      PostMessage(WM_KEYDOWN, VK_ESCAPE, lParam);
      return TRUE;
    }
    return FALSE;
  }
  // With an editor open Delete is left to it, to remove characters; otherwise it goes to
  // RecordKey, which deletes the record.
  if (nKey == VK_DELETE && !bShift && !bCtrl && !m_editMgr.IsEditVisible()) {
    PostMessage(WM_KEYDOWN, VK_DELETE, lParam);
    return TRUE;
  }
  return FALSE;
}
