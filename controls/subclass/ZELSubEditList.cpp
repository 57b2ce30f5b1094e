/*
 * Gives the edit box a drop-down list and completes typed text from it or from a separate list
 * box. SetListDefinition creates the list window, SetListData replaces the rows in m_pListData,
 * and m_nSel, counted from zero with -1 for none, is shared with the list window through a
 * pointer. The key and focus handlers filter, open or hide the list and copy rows into the text.
 * Notifications run the host's code, which may remove the list or the box, so both are tested
 * again before further use.
 */
#include "controls/subclass/ZELSubEdit.h"

#include <windowsx.h>

#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"

// --- Rows and definitions ---

namespace zel::sub {

// Text is read row by row, and column-oriented data is then transposed: the rows a,b and c,d and
// e,f become the columns a,c,e and b,d,f.
void ParseListRows(CComboData& data, const CString& strRows, WCHAR chRow, WCHAR chCol) {
  data.SetData(strRows, chRow, chCol);
  if (!data.m_bColumnOriented) return;
  // The store keeps one array per column: turn the rows read round.
  CArray<CStringArray*, CStringArray*> rows;
  // Only the pointers move here. The row arrays belong to this local list until the last loop
  // deletes them, after their cells have been copied.
  rows.Append(data.m_arrays);
  data.m_arrays.RemoveAll();
  // The first row sets the number of columns: further cells of a longer row are not carried over,
  // and every row must have at least that many.
  const INT_PTR nCols = rows.GetSize() > 0 ? rows[0]->GetSize() : 0;
  for (INT_PTR c = 0; c < nCols; ++c) {
    auto* pColumn = new CStringArray;
    pColumn->SetSize(rows.GetSize());
    for (INT_PTR r = 0; r < rows.GetSize(); ++r) pColumn->SetAt(r, rows[r]->GetAt(c));
    data.m_arrays.Add(pColumn);
  }
  for (INT_PTR r = 0; r < rows.GetSize(); ++r) delete rows[r];
  data.ResetVisible();
}

CString FormatListRows(const CComboData& data, WCHAR chRow, WCHAR chCol) {
  CZELStringBuffer out;
  for (int r = 0; r < data.GetRowCount(); ++r) {
    if (r > 0) out.WriteWChar(chRow);
    out.WriteString(data.GetRowText(r, chCol), FALSE);
  }
  return out.GetString();
}

CString EditListDefinition(const CString& strDefinition, bool bWithRows) {
  // The flags the box reads are off unless given; the other settings are
  // the fresh list's, so that a new definition keeps nothing of the last.
  static const struct {
    int nField;
    const wchar_t* pszDefault;
  } kDefaults[] = {{3, L"1"},  {4, L"0"},  {5, L"0"},  {6, L"0"},  {7, L"0"},
                   {8, L"0"},  {9, L"0"},  {12, L"0"}, {13, L"0"}, {14, L"0"},
                   {15, L"0"}, {16, L"0"}, {17, L"0"}, {18, L"0"}, {19, L"0"},
                   {20, L"3"}, {22, L"0"}, {23, L"0"}, {24, L"14"}};
  CStringArray fields;
  SplitString(strDefinition, g_chVM, fields);
  // Short definitions are filled up to 25 fields so that the indexes in the table exist; longer
  // ones keep their extra fields.
  if (fields.GetSize() < 25) fields.SetSize(25);
  for (const auto& d : kDefaults) {
    CString strField = fields[d.nField];
    strField.Trim();
    // A field of blanks counts as not given, while a given value is stored untrimmed. Fields 0, 1,
    // 2, 10, 11 and 21 have no default and may stay empty.
    if (strField.IsEmpty()) fields[d.nField] = d.pszDefault;
  }
  // Field 2 carries the rows. Without them the settings can be applied again over other rows, as
  // SetListData does, and not bring the first rows back.
  if (!bWithRows) fields[2].Empty();
  CString strResult;
  for (INT_PTR i = 0; i < fields.GetSize(); ++i) {
    if (i > 0) strResult += g_chVM;
    strResult += fields[i];
  }
  return strResult;
}

}  // namespace zel::sub

CString CZELSubEdit::GetText() const {
  CString s;
  if (m_hWnd) const_cast<CZELSubEdit*>(this)->GetWindowText(s);
  return s;
}

CRect CZELSubEdit::ListAnchor() const {
  CRect rc(0, 0, 0, 0);
  if (m_hWnd) ::GetWindowRect(m_hWnd, &rc);
  return rc;
}

// Null takes only the first half of SetListDefinition: an existing list is destroyed and no new
// one is made.
void CZELSubEdit::PrepareRelease() { SetListDefinition(nullptr); }

void CZELSubEdit::SetListDefinition(LPCWSTR lpszValue) {
  if (HasListWindow()) {
    // The list window must lose its pointers before the store is deleted, since DestroyWindow
    // still sends it messages and they would find freed memory.
    m_wndList.m_pData = nullptr;
    m_wndList.m_pSel = nullptr;
    delete m_pListData;
    m_pListData = nullptr;
    m_wndList.DestroyWindow();
    if (m_btnOption.m_nState & kSubBtnShown) {
      m_btnOption.m_nState &= ~kSubBtnShown;
      FrameChange();
    }
    m_bHasList = FALSE;
  }
  if (!lpszValue || !m_hWnd) return;
  CStringArgs fields(lpszValue, g_chFM);
  // The value is a flag, then the definition, as GetListDefinition writes it. A zero flag ends
  // here, with the old list already gone.
  if (ArgToInt(fields.GetAt(0)) == 0) return;
  const DWORD dwMargins = static_cast<DWORD>(::SendMessageW(m_hWnd, EM_GETMARGINS, 0, 0));
  // The insets follow the box's margins so that the list's text lines up with the typed text:
  // margins of 3 and 5 give 4 and 6.
  m_wndList.m_nTextInsetLeft = LOWORD(dwMargins) + 1;
  m_wndList.m_nTextInsetRight = HIWORD(dwMargins) + 1;
  // A store left from before the list window existed goes with the new one.
  delete m_pListData;
  m_pListData = nullptr;
  m_strListSettings = zel::sub::EditListDefinition(fields.GetAt(1), false);
  if (!m_wndList.Create(m_hWnd, zel::sub::EditListDefinition(fields.GetAt(1), true),
                        &m_pListData)) {
    if (m_wndList.GetSafeHwnd()) m_wndList.DestroyWindow();
    // The store is deleted once, through the list's pointer, and both pointers are then cleared so
    // that a later call cannot delete it again.
    delete m_wndList.m_pData;
    m_wndList.m_pData = nullptr;
    m_pListData = nullptr;
    return;
  }
  // The last list's row is none of the new one's: kept, leaving the box
  // put the new row of that number into it.
  m_nSel = -1;
  if (!(m_btnOption.m_nState & kSubBtnShown)) {
    m_btnOption.m_nState |= kSubBtnShown;
    if (m_bOptionOnFocus && !HasFocus())
      FrameChange();
    else
      ApplyOptionButton();
  }
  m_bHasList = TRUE;
  m_wndList.m_pSel = &m_nSel;
}

CString CZELSubEdit::GetListDefinition() const {
  if (!HasListWindow()) return L"0";
  CString s;
  s.Format(L"1%c%s", g_chFM, static_cast<LPCWSTR>(m_wndList.GetDefinition()));
  return s;
}

void CZELSubEdit::SetListData(LPCWSTR lpszRows) {
  // The orientation is a property of the list and not of the rows, so it is carried over from the
  // old store. Without one, columns are assumed.
  const bool bColumns = m_pListData ? m_pListData->m_bColumnOriented : true;
  // Until m_pData is set below, the list window still points at the deleted store, so nothing in
  // between may make it paint or read rows.
  delete m_pListData;
  m_pListData = new CComboData;
  m_pListData->m_bColumnOriented = bColumns;
  zel::sub::ParseListRows(*m_pListData, lpszRows ? lpszRows : L"", g_chTM, g_chSTM);
  m_nSel = -1;
  if (!HasListWindow()) return;
  // The definition again over the new rows: a column for each of theirs
  // and the display column among them.
  m_wndList.m_pData = m_pListData;
  m_wndList.SetDefinition(m_strListSettings);
  // Sizes the columns, scrolls to the top and clears the selection.
  m_wndList.SetData(m_pListData);
  if (m_wndList.IsPopupVisible()) m_wndList.ShowPopup(FALSE);
}

CString CZELSubEdit::GetListData() const {
  if (!HasListWindow() || !m_pListData) return CString();
  return zel::sub::FormatListRows(*m_pListData, g_chTM, g_chSTM);
}

void CZELSubEdit::SetListSelPos(int nPos) {
  if (nPos < 1 || !HasListWindow()) return;
  // Positions count from 1 outside and from 0 inside: position 3 is row 2. With only two rows,
  // position 3 clears the list's selection and empties the text.
  m_nSel = nPos - 1;
  const bool bRow = m_pListData && m_nSel < m_pListData->GetRowCount();
  // The list clamps a row beyond its last: such a position selects none.
  m_wndList.SetCurSel(bRow ? m_nSel : -1, FALSE);
  SetTextInternal(bRow ? m_wndList.GetSelectedText(m_nSel) : CString());
}

CString CZELSubEdit::GetListRowData() const {
  return HasListWindow() ? m_wndList.GetRowText(m_nSel) : CString();
}

BOOL CZELSubEdit::IsListVisible() const { return HasListWindow() && m_wndList.IsPopupVisible(); }

void CZELSubEdit::OpenList(BOOL bShow, LPCWSTR lpszText) {
  const CRect r = ListAnchor();
  // Forced: the box decides when the list opens (fields 9 and 14).
  m_wndList.ShowAt(r.left, r.bottom, r.Width(), r.Height(), &m_nSel, lpszText, bShow, m_pListData,
                   TRUE);
}

void CZELSubEdit::ShowList(BOOL bShow) {
  if (!HasListWindow()) return;
  const CRect r = ListAnchor();
  if (bShow) {
    // A list hidden while it was closed opens afresh: restoring it would
    // leave it closed for good.
    if (m_wndList.m_bHiddenByHide && m_wndList.m_bVisibleBeforeHide)
      m_wndList.MovePopup(r.Width(), r.left, r.bottom);
    else
      OpenList(TRUE, GetText());
  } else if (m_wndList.IsPopupVisible()) {
    m_wndList.HidePopup();
  } else if (!m_wndList.m_bHiddenByHide) {
    OpenList(FALSE, L"");
  }
  UpdateButtonState(m_btnOption, m_animOption);
}

// --- Auto-fill ---

void CZELSubEdit::AutoFillFromList(LPCWSTR lpszOldText, WCHAR ch, BOOL bDeleteKey) {
  // Expects the key to have reached the edit already: GetText is the text after it and lpszOldText
  // the text before it.
  if (!HasListWindow()) return;
  const CRect r = ListAnchor();
  const CPoint ptList(r.left, r.bottom);
  // Taken before the filtering below can move the selection, so that a refused character can put
  // the old row back.
  const int nKeptSel = m_pListData ? m_nSel : -1;
  const BOOL bDeleting = ch == L'\b' || bDeleteKey;
  const CString strOld = lpszOldText ? lpszOldText : L"";
  CString t = GetText();
  if (t.IsEmpty() && !bDeleting) t = CString(ch);
  DWORD dwStart = 0;
  ::SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), 0);
  const int S = static_cast<int>(dwStart);
  CZELSubNotify notify(this, CZELSubNotify::kComboVirtual);
  notify.m_strText = t;
  notify.m_strOldText = strOld;
  notify.m_nSel = m_nSel;
  // The host may replace the rows or release the record in its handler.
  const auto alive = [this] { return m_hWnd && HasListWindow(); };
  // Typing over a selection can shorten the text too. If "green" with "reen" selected becomes
  // "go", this block runs and so does the next, and the host is notified twice, first with 1 and
  // then with 0.
  if (t.GetLength() < strOld.GetLength() || bDeleting) {
    notify.m_nValue = 1;
    notify.Send();
    if (!alive()) return;
    if (bDeleting) m_strLastAccepted = t;
    m_wndList.m_nMinWidth = r.Width();
    m_wndList.ShowPopup(FALSE, &ptList);
    if (t.IsEmpty() && m_wndList.m_bHideWhenEmpty && IsListVisible()) m_wndList.HidePopup();
    m_wndList.FilterByText(t, !m_wndList.m_bNoDropDownOnTyping);
  }
  if (!t.IsEmpty() && !bDeleting) {
    notify.m_nValue = 0;
    notify.Send();
    if (!alive()) return;
    m_wndList.m_nMinWidth = r.Width();
    m_wndList.ShowPopup(FALSE, &ptList);
    CString strCompletion;
    m_wndList.AutoComplete(strCompletion, t, !m_wndList.m_bNoDropDownOnTyping);
    if (!strCompletion.IsEmpty() && m_wndList.m_bAutoComplete) {
      // Only what was typed counts as accepted; the completed rest is selected so that the next
      // key replaces it. Typing "gr" with "green" in the list gives S = 2, accepts "gr" and
      // selects "een".
      m_strLastAccepted = strCompletion.Left(S);
      SetTextInternal(strCompletion);
      ::SendMessageW(m_hWnd, EM_SETMODIFY, TRUE, 0);
      ::SendMessageW(m_hWnd, EM_SETSEL, S, -1);
    } else if (m_wndList.m_bOwnerFlag22) {
      // Limited to the list: the text goes back to what was accepted.
      ::MessageBeep(MB_OK);
      // With "gr" accepted and no completion for "grx", the text returns to "gr", the rows are
      // filtered by it again and the earlier row is selected.
      SetTextInternal(m_strLastAccepted);
      ::SendMessageW(m_hWnd, EM_SETSEL, S, -1);
      m_wndList.FilterByText(m_strLastAccepted, !m_wndList.m_bNoDropDownOnTyping);
      m_wndList.SetCurSel(nKeptSel, TRUE);
    } else {
      ::SendMessageW(m_hWnd, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    }
  }
  // A row left in m_nSel would be written back into the box by ListOnKillFocus, undoing the
  // deletion as soon as the focus leaves.
  if (bDeleting && ((t.IsEmpty() && !m_wndList.m_bAutoFilter) || m_wndList.m_bOwnerFlag16)) {
    m_wndList.SetCurSel(-1, TRUE);
    m_nSel = -1;
  }
}

void CZELSubEdit::AutoFillFromListBox(LPCWSTR, WCHAR ch, BOOL bDeleteKey) {
  if (!::IsWindow(m_hWndFillList)) return;
  const BOOL bDeleting = ch == L'\b' || bDeleteKey;
  CString t = GetText();
  if (t.IsEmpty() && !bDeleting) t = CString(ch);
  DWORD dwStart = 0;
  ::SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), 0);
  if (!t.IsEmpty()) {
    // A start index of -1 searches the whole list from the top for an item that begins with the
    // text, ignoring case. "gr" can therefore find "Green", and the box then takes the item's
    // spelling.
    const LRESULT nItem = ::SendMessageW(m_hWndFillList, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(t.GetString()));
    if (nItem == LB_ERR) {
      ::SendMessageW(m_hWnd, EM_SETSEL, static_cast<WPARAM>(-1), -1);
      return;
    }
    ::SendMessageW(m_hWndFillList, LB_SETCURSEL, static_cast<WPARAM>(nItem), 0);
    // A deletion only moves the list box's selection: completing the text here would put back what
    // was just removed.
    if (bDeleting) return;
    const LRESULT nLength = ::SendMessageW(m_hWndFillList, LB_GETTEXTLEN, nItem, 0);
    if (nLength == LB_ERR) return;
    CString strItem;
    ::SendMessageW(m_hWndFillList, LB_GETTEXT, nItem,
                   reinterpret_cast<LPARAM>(strItem.GetBuffer(static_cast<int>(nLength) + 1)));
    strItem.ReleaseBuffer(static_cast<int>(nLength));
    SetTextInternal(strItem);
    ::SendMessageW(m_hWnd, EM_SETMODIFY, TRUE, 0);
    ::SendMessageW(m_hWnd, EM_SETSEL, dwStart, -1);
  } else if (bDeleting) {
    ::SendMessageW(m_hWndFillList, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    ::SendMessageW(m_hWndFillList, LB_SETTOPINDEX, 0, 0);
  }
}

// --- The list's steps in the handlers ---

void CZELSubEdit::SendListChosen(const CString& strText) {
  CZELSubNotify notify(this, CZELSubNotify::kComboItem);
  notify.m_strText = strText;
  notify.m_nSel = m_nSel;
  notify.Send();
}

// TRUE means that the key has been dealt with here; FALSE leaves it to the caller.
BOOL CZELSubEdit::ListOnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  switch (nChar) {
    case 27:
      if (!HasListWindow()) return FALSE;
      m_wndList.HidePopup();
      UpdateAllButtonStates();
      return TRUE;
    case 13:
      // With the list closed, Enter is an ordinary key for the edit. With it open, Enter chooses:
      // the list is hidden before the host is told, so its handler finds the list closed.
      if (!IsListVisible()) {
        MaskOnChar(nChar, nRepCnt, nFlags);
        CheckTextLength();
        return TRUE;
      }
      m_wndList.HidePopup();
      SendListChosen(GetText());
      // The host's handler may have destroyed the box, and the button's state must then be left
      // alone.
      if (!m_hWnd) return TRUE;
      UpdateButtonState(m_btnOption, m_animOption);
      if (HasListWindow() && m_wndList.m_bOwnerFlag19) Default();
      return TRUE;
    case 9:
      Default();
      return TRUE;
    default:
      break;
  }
  if (IsMaskActive()) return FALSE;
  // Has to be read before MaskOnChar puts the character in, because the auto-fill recognises a
  // deletion by comparing the two lengths.
  const CString strOld = GetText();
  MaskOnChar(nChar, nRepCnt, nFlags);
  const WCHAR ch = static_cast<WCHAR>(nChar);
  // A linked list box takes precedence: the box's own list is not consulted while one is set.
  if (m_hWndFillList)
    AutoFillFromListBox(strOld, ch, FALSE);
  else
    AutoFillFromList(strOld, ch, FALSE);
  if (!m_hWnd) return TRUE;
  if (HasListWindow() && m_pListData && ::GetWindowTextLengthW(m_hWnd) == 0 &&
      m_wndList.m_bHideWhenEmpty && IsListVisible()) {
    m_wndList.HidePopup();
    UpdateButtonState(m_btnOption, m_animOption);
  }
  CheckTextLength();
  return TRUE;
}

BOOL CZELSubEdit::ListOnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const bool bListKey = nChar == VK_UP || nChar == VK_DOWN || nChar == VK_PRIOR || nChar == VK_NEXT;
  if ((::GetKeyState(VK_SHIFT) & 0x8000) || !HasListWindow() || m_wndList.m_bOwnerFlag13 ||
      !bListKey)
    return FALSE;
  if (m_wndList.m_bOwnerFlag18) ShowList(TRUE);
  // MAKELPARAM rebuilds the message's lParam from its two halves, the repeat count in the low word
  // and the flags in the high word.
  m_wndList.SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
  m_wndList.CommitSelection(FALSE);
  // The text is fetched after CommitSelection because m_nSel is shared with the list through
  // m_pSel. Read earlier, it could still name the row from before the key.
  SetTextInternal(m_wndList.GetSelectedText(m_nSel));
  ::SendMessageW(m_hWnd, EM_SETSEL, 0, -1);
  ::SendMessageW(m_hWnd, EM_SETMODIFY, TRUE, 0);
  return TRUE;
}

void CZELSubEdit::ListOnSetFocus() {
  if (!HasListWindow()) return;
  ::SendMessageW(m_hWnd, EM_SETSEL, 0, -1);
  // All rows again, the columns fitted to them, sized in place.
  if (m_pListData) m_wndList.ResetFilter(FALSE);
  // Focus that comes from the option button does not open the list here, nor is a list already on
  // the screen opened a second time.
  if (m_bFocusFromOption || IsListVisible()) return;
  ShowList(m_wndList.m_bOwnerFlag9 &&
           (!m_wndList.m_bDropDownWhenEmptyOnly || ::GetWindowTextLengthW(m_hWnd) == 0));
}

void CZELSubEdit::ListOnKillFocus() {
  // Leaving the box puts the selected row's text into it, so m_nSel must be -1 whenever the text
  // is not meant to be a row's. That is why new rows and a new definition reset it.
  if (m_pListData && m_nSel >= 0 && HasListWindow())
    SetTextInternal(m_wndList.GetSelectedText(m_nSel));
  if (IsListVisible()) m_wndList.HidePopup();
}

LRESULT CZELSubEdit::OnSysKeyDownMessage(WPARAM wParam, LPARAM lParam) {
  // Bit 29 of lParam is set when Alt was down as the key was pressed. The message goes on to
  // Default whether or not the list was opened.
  const bool bAlt = (lParam & (1 << 29)) != 0 || (::GetKeyState(VK_MENU) & 0x8000);
  if (wParam == VK_DOWN && bAlt && HasListWindow() && !IsListVisible()) ShowList(TRUE);
  return Default();
}

LRESULT CZELSubEdit::OnListRowChosen(WPARAM wParam, LPARAM lParam) {
  // A release below the last row reports no row: nothing was chosen.
  if (static_cast<int>(wParam) < 0) return 0;
  // Copied before anything else, so that the list's pointer is not needed after the list is hidden
  // or the host's handler has run.
  const CString strText = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
  SetTextInternal(strText);
  ::SendMessageW(m_hWnd, EM_SETSEL, 0, -1);
  ::SendMessageW(m_hWnd, EM_SETMODIFY, TRUE, 0);
  if (HasListWindow()) m_wndList.HidePopup();
  SendListChosen(strText);
  if (m_hWnd) UpdateButtonState(m_btnOption, m_animOption);
  return 0;
}

LRESULT CZELSubEdit::OnParentChangedMessage(WPARAM, LPARAM) {
  // A top-level window does not move along with the box, so an existing list is placed again below
  // the box's present rectangle.
  if (HasListWindow()) {
    const CRect r = ListAnchor();
    m_wndList.RepositionPopup(r.Width(), r.left, r.bottom);
  }
  return 0;
}

// The list is a top-level window: it would stay on the screen after its box.
LRESULT CZELSubEdit::OnDestroyMessage(WPARAM, LPARAM) {
  if (IsListVisible()) m_wndList.ShowWindow(SW_HIDE);
  return Default();
}

LRESULT CZELSubEdit::OnMouseWheelMessage(WPARAM wParam, LPARAM lParam) {
  if (IsListVisible()) {
    CRect rcList;
    m_wndList.GetWindowRect(&rcList);
    // Both sides are in screen coordinates, so no conversion is needed. The macros keep the sign,
    // which matters on a monitor left of the primary one, where x may be -50. The wheel message
    // goes to the box with the focus, hence the hand-over to the list.
    if (rcList.PtInRect(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))) {
      m_wndList.SendMessage(WM_MOUSEWHEEL, wParam, lParam);
      return 0;
    }
  }
  return Default();
}
