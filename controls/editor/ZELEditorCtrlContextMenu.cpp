// The Editor's own context menu: the margin menu left of the text, one of
// the two edit menus over it. The control tracks the menu itself and carries
// the chosen command out at once (no WM_COMMAND is sent).
#include <string>

#include "controls/editor/ZELEditorCtrl.h"
#include "core/helpers/StringBase.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

constexpr int kNewRecordLevel = SC_FOLDLEVELBASE | SC_FOLDLEVELHEADERFLAG;
// Margin 1 once the document holds more than one record.
constexpr int kNewRecordMargin = 17;
// The conversion submenus' positions in the edit menu.
constexpr int kIConvPosition = 0;
constexpr int kOConvPosition = 1;
constexpr int kDelimiterCommands = 6;

}  // namespace

// --- Opening ---

void CZELEditorCtrl::OnContextMenu(CWnd*, CPoint point) {
  CMenu* pMenu = ChooseContextMenu(point);
  if (pMenu == nullptr) return;
  const UINT nCommand =
      static_cast<UINT>(pMenu->TrackPopupMenu(TPM_RETURNCMD, point.x, point.y, this));
  if (pMenu == &m_menuMargin)
    RunMarginCommand(nCommand);
  else
    RunEditCommand(nCommand);
}

CMenu* CZELEditorCtrl::ChooseContextMenu(CPoint ptScreen) {
  if (!HasComponent() || GetSafeHwnd() == nullptr) return nullptr;
  CRect rcClient;
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  // The keyboard's request (-1, -1) lies outside as well.
  if (!rcClient.PtInRect(ptScreen)) return nullptr;
  sptr_t nMargins = 0;
  for (int nMargin = 0; nMargin < 3; ++nMargin)
    nMargins += SendEditor(SCI_GETMARGINWIDTHN, static_cast<uptr_t>(nMargin));
  if (ptScreen.x < rcClient.left + nMargins)
    return m_menuMargin.GetSafeHmenu() != nullptr ? &m_menuMargin : nullptr;
  PrepareEditMenu();
  CMenu* pMenu = m_bGotoSource ? &m_menuEdit : &m_menuEditNoSource;
  return pMenu->GetSafeHmenu() != nullptr ? pMenu : nullptr;
}

// --- Commands ---

void CZELEditorCtrl::RunEditCommand(UINT nCommand) {
  if (!HasComponent()) return;
  if (nCommand >= ID_ZELEDITOR_RM && nCommand <= ID_ZELEDITOR_STM) {
    InsertSystemDelimiter(static_cast<int>(nCommand - ID_ZELEDITOR_RM));
    return;
  }
  if (nCommand >= ID_ZELEDITOR_ICONV_FIRST && nCommand <= ID_ZELEDITOR_ICONV_LAST) {
    InsertConversionEntry(kIConvPosition, nCommand);
    return;
  }
  if (nCommand >= ID_ZELEDITOR_OCONV_FIRST && nCommand <= ID_ZELEDITOR_OCONV_LAST) {
    InsertConversionEntry(kOConvPosition, nCommand);
    return;
  }
  switch (nCommand) {
    case ID_ZELEDITOR_PRECOMPILER:
      EnsurePrecompilerPragma();
      break;
    case ID_ZELEDITOR_FIND:
      // Not held back by the event suppression count.
      FireFindMenuClicked(GetFindText());
      break;
    case ID_ZELEDITOR_GOTOSOURCE:
      FireOnOpenSource();
      break;
    case ID_ZELEDITOR_UNDO:
      Undo();
      break;
    case ID_ZELEDITOR_REDO:
      Redo();
      break;
    case ID_ZELEDITOR_CUT:
      Cut();
      break;
    case ID_ZELEDITOR_COPY:
      Copy();
      break;
    case ID_ZELEDITOR_COPYBOARDS:
      CopyForMessageBoards();
      break;
    case ID_ZELEDITOR_COPYHTML:
      CopyForHTML();
      break;
    case ID_ZELEDITOR_COPYFORUMS:
      CopyForForums();
      break;
    case ID_ZELEDITOR_PASTE:
      Paste();
      break;
    case ID_ZELEDITOR_DELETE:
      Delete();
      break;
    case ID_ZELEDITOR_SELECTALL:
      SendEditor(SCI_SELECTALL);
      break;
    default:
      // IConv and OConv without a list, or no command at all.
      break;
  }
}

void CZELEditorCtrl::RunMarginCommand(UINT nCommand) {
  if (!HasComponent()) return;
  switch (nCommand) {
    case ID_ZELEDITOR_LINENUMBERS:
      SetLineNumbers(SendEditor(SCI_GETMARGINWIDTHN, 0) == 0);
      break;
    case ID_ZELEDITOR_EXPANDALL:
      ExpandAllRecordLines();
      break;
    case ID_ZELEDITOR_CONTRACTALL:
      CollapseAllRecordLines();
      break;
    case ID_ZELEDITOR_BOOKMARK:
      ToggleBookmark();
      break;
    default:
      break;
  }
}

int CZELEditorCtrl::CaretLineDepth() {
  const uptr_t nPos = static_cast<uptr_t>(SendEditor(SCI_GETCURRENTPOS));
  return m_layout.GetDepth(static_cast<int>(SendEditor(SCI_LINEFROMPOSITION, nPos)));
}

void CZELEditorCtrl::InsertSystemDelimiter(int nLevel) {
  // A read-only text takes no mark, and no record may start below it.
  if (SendEditor(SCI_GETREADONLY) != 0) return;
  const WCHAR szMark[2] = {SystemDelimiters[nLevel], 0};
  if (!m_bRecordMode) {
    ReplaceSelection(szMark);
    return;
  }
  const int nLine = static_cast<int>(
      SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(SendEditor(SCI_GETCURRENTPOS))));
  const int nDepth = m_layout.GetDepth(nLine);
  if (nDepth < 0) return;  // a continuation line
  // The line's own mark (@FM on a field line, @VM on a value line ...) starts
  // a new line at its level; a deeper mark is written as it is.
  const int nOwnLevel = nDepth + 1;
  if (nDepth == 0 && nLevel == 0) {
    StartRecordAfter(nLine);
  } else if (nLevel == nOwnLevel) {
    ReplaceSelection(L"\r\n");
  } else if (nLevel > nOwnLevel) {
    ReplaceSelection(szMark);
  }
}

void CZELEditorCtrl::StartRecordAfter(int nLine) {
  ReplaceSelection(L"\r\n");
  // The notification handling has given the new line its place by now.
  const int nHeader = nLine + 1;
  SendEditor(SCI_SETFOLDLEVEL, static_cast<uptr_t>(nHeader), kNewRecordLevel);
  AddExpandedMarker(nHeader);
  if ((SendEditor(SCI_GETFOLDLEVEL, 0) & SC_FOLDLEVELHEADERFLAG) == 0) {
    SendEditor(SCI_SETFOLDLEVEL, 0, kNewRecordLevel);
    AddExpandedMarker(0);
  }
  SendEditor(SCI_SETMARGINWIDTHN, 1, kNewRecordMargin);
  int amounts[CRecLayout::kLevels] = {};
  amounts[0] = m_layout.GetCounter(nHeader, 0) - 1;
  m_layout.RenumberAfterRemoval(nHeader, amounts);
  m_layout.RecalcLongest();
  SetRecordMarginWidth();
}

void CZELEditorCtrl::InsertConversionEntry(int nPosition, UINT nCommand) {
  const HMENU hSub = ::GetSubMenu(m_menuEdit.GetSafeHmenu(), nPosition);
  if (hSub == nullptr) return;
  CString strItem;
  if (CMenu::FromHandle(hSub)->GetMenuString(nCommand, strItem, MF_BYCOMMAND) <= 0) return;
  const int nTab = strItem.Find(L'\t');
  if (nTab < 0) return;
  const CString strCode = strItem.Mid(nTab + 1);
  const sptr_t nStart = SendEditor(SCI_GETSELECTIONSTART);
  ReplaceSelection(strCode);
  const size_t nBytes =
      zel::ToUtf8(strCode.GetString(), static_cast<size_t>(strCode.GetLength())).size();
  SendEditor(SCI_SETSEL, static_cast<uptr_t>(nStart), nStart + static_cast<sptr_t>(nBytes));
}

// --- Enabling ---

void CZELEditorCtrl::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
  CZELOleBase::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
  // The common ShowContextMenu's menu keeps what the base gave it.
  if (pPopupMenu == nullptr || bSysMenu || !HasComponent() ||
      pPopupMenu->GetSafeHmenu() == m_menu.GetSafeHmenu())
    return;
  const HMENU hMenu = pPopupMenu->GetSafeHmenu();
  if (hMenu == m_menuEdit.GetSafeHmenu() || hMenu == m_menuEditNoSource.GetSafeHmenu())
    EnableEditItems(pPopupMenu);
  else if (hMenu == m_menuMargin.GetSafeHmenu())
    EnableMarginItems();
  else if (pPopupMenu->GetMenuItemID(0) == ID_ZELEDITOR_RM)
    EnableDelimiterItems(pPopupMenu);
  else
    for (int i = 0; i < pPopupMenu->GetMenuItemCount(); ++i)
      pPopupMenu->EnableMenuItem(static_cast<UINT>(i), MF_BYPOSITION | MF_ENABLED);
}

void CZELEditorCtrl::EnableEditItems(CMenu* pMenu) {
  const auto enable = [pMenu](UINT nCommand, bool bOn) {
    pMenu->EnableMenuItem(nCommand, MF_BYCOMMAND | (bOn ? MF_ENABLED : MF_GRAYED));
  };
  enable(ID_ZELEDITOR_UNDO, SendEditor(SCI_CANUNDO) != 0);
  enable(ID_ZELEDITOR_REDO, SendEditor(SCI_CANREDO) != 0);
  bool bText = false;
  if (SendEditor(SCI_CANPASTE) != 0 && ::OpenClipboard(GetSafeHwnd())) {
    bText = ::IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE;
    ::CloseClipboard();
  }
  enable(ID_ZELEDITOR_PASTE, bText);
  const sptr_t nSelected = SendEditor(SCI_GETSELECTIONEND) - SendEditor(SCI_GETSELECTIONSTART);
  for (UINT nCommand : {ID_ZELEDITOR_CUT, ID_ZELEDITOR_COPY, ID_ZELEDITOR_COPYBOARDS,
                        ID_ZELEDITOR_COPYHTML, ID_ZELEDITOR_COPYFORUMS, ID_ZELEDITOR_DELETE})
    enable(nCommand, nSelected > 0);
  enable(ID_ZELEDITOR_SELECTALL, nSelected < SendEditor(SCI_GETLENGTH));
  enable(ID_ZELEDITOR_GOTOSOURCE, m_bColorize && CaretNamesSource());
}

void CZELEditorCtrl::EnableMarginItems() {
  const UINT nRecord = m_bRecordMode ? MF_DISABLED : MF_ENABLED;
  m_menuMargin.EnableMenuItem(ID_ZELEDITOR_LINENUMBERS, MF_BYCOMMAND | nRecord);
  m_menuMargin.CheckMenuItem(
      ID_ZELEDITOR_LINENUMBERS,
      MF_BYCOMMAND | (SendEditor(SCI_GETMARGINWIDTHN, 0) > 0 ? MF_CHECKED : MF_UNCHECKED));
  m_menuMargin.EnableMenuItem(ID_ZELEDITOR_BOOKMARK, MF_BYCOMMAND | nRecord);
}

void CZELEditorCtrl::EnableDelimiterItems(CMenu* pMenu) {
  if (SendEditor(SCI_GETREADONLY) != 0) return;
  // Outside record mode every mark is written as it is.
  const int nDepth = m_bRecordMode ? CaretLineDepth() : 0;
  if (nDepth < 0 || nDepth > 4) return;
  // Marks above the line's level are greyed; a value line (depth 1) still
  // takes @VM and below.
  const int nFirstEnabled = nDepth == 0 ? 0 : nDepth + 1;
  for (int i = 0; i < kDelimiterCommands; ++i)
    pMenu->EnableMenuItem(ID_ZELEDITOR_RM + static_cast<UINT>(i),
                          MF_BYCOMMAND | (i < nFirstEnabled ? MF_GRAYED | MF_DISABLED : MF_ENABLED));
}

BOOL CZELEditorCtrl::CaretNamesSource() {
  // The search of GetNearestFunction: a name at the caret, else at the anchor.
  EnsureStyled(static_cast<int>(SendEditor(SCI_GETLENGTH)));
  CString strKind;
  for (sptr_t nAt : {SendEditor(SCI_GETCURRENTPOS), SendEditor(SCI_GETANCHOR)}) {
    CString strName = GetNameAt(static_cast<int>(nAt), &strKind);
    strName.Trim();
    if (!strName.IsEmpty()) return TRUE;
  }
  return FALSE;
}
