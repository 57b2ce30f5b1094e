// The ribbon bar's commands from markup, shortcut texts and the accelerators
// of commands and tab keyboard tips.
#include <cwctype>

#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCommand.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "markup/Markup.h"

namespace {

// The search is case-sensitive and ignores the order of the two letters, so callers pass
// upper-case text. "CTRL" and "CONTROL" both hold C and R.
bool Has(const CString& s, wchar_t a, wchar_t b) { return s.Find(a) >= 0 && s.Find(b) >= 0; }
bool Has(const CString& s, LPCWSTR part) { return s.Find(part) >= 0; }

// A function-key token ("F1" to "F12"); nKey stays for any other.
void ReadFunctionKey(const CString& t, UINT& nKey) {
  // The caller has already checked that a second character exists and lies between 1 and 9. "F5"
  // gives VK_F2 + 3, which is VK_F5.
  const wchar_t c = t[1];
  if (c >= L'2' && c <= L'9') {
    nKey = VK_F2 + (c - L'2');
    return;
  }
  if (t.GetLength() == 2) {
    nKey = VK_F1;
    return;
  }
  switch (t[2]) {
    case L'0': nKey = VK_F10; break;
    case L'1': nKey = VK_F11; break;
    case L'2': nKey = VK_F12; break;
    default: break;
  }
}

// A named key; false when the token names none of them.
bool ReadNamedKey(const CString& t, UINT& nKey) {
  // The tests look for fragments, so their order matters: "PAGEDOWN" must be caught by PAG before
  // the later WN test would turn it into VK_DOWN.
  if (Has(t, L"BACK")) nKey = VK_BACK;
  else if (Has(t, L"ES")) nKey = VK_ESCAPE;
  else if (Has(t, L"SPA")) nKey = VK_SPACE;
  else if (Has(t, L"PAG")) {
    // A PAG token with neither direction leaves nKey alone but still counts as named, so the
    // caller does not fall back to its first letter.
    if (Has(t, L"UP")) nKey = VK_PRIOR;
    else if (Has(t, L"WN")) nKey = VK_NEXT;
  } else if (Has(t, L"END")) nKey = VK_END;
  else if (Has(t, L"HOM")) nKey = VK_HOME;
  else if (Has(t, L"LEF")) nKey = VK_LEFT;
  else if (Has(t, L"RI")) nKey = VK_RIGHT;
  else if (t == L"UP") nKey = VK_UP;
  else if (Has(t, L"WN")) nKey = VK_DOWN;
  else if (Has(t, L"INS")) nKey = VK_INSERT;
  else if (Has(t, L"DEL")) nKey = VK_DELETE;
  // The accelerator list compares virtual keys: the main keyboard's.
  else if (Has(t, L"PL")) nKey = VK_OEM_PLUS;
  else if (Has(t, L"MIN")) nKey = VK_OEM_MINUS;
  else if (Has(t, L"COM")) nKey = VK_OEM_COMMA;
  else return false;
  return true;
}

}  // namespace

// Splits the text into tokens and sorts them into modifiers and one key; a later key token
// replaces an earlier one. "Ctrl+Shift+F5" sets bCtrl, bShift and VK_F5, while "Ctrl+S" ends with
// the character S as the key.
ZELRibbonShortcut ParseRibbonShortcut(LPCWSTR lpszText) {
  ZELRibbonShortcut s;
  CString strText(lpszText ? lpszText : L"");
  // The fragment tests need upper case, and a letter's virtual key code equals its upper-case
  // character.
  strText.MakeUpper();
  int nStart = 0;
  const int nLength = strText.GetLength();
  while (nStart <= nLength) {
    int nEnd = nStart;
    while (nEnd < nLength && !wcschr(L" \t\r\n,+-", strText[nEnd])) ++nEnd;
    const CString t = strText.Mid(nStart, nEnd - nStart);
    nStart = nEnd + 1;
    if (t.IsEmpty()) continue;
    // Modifiers are tested before keys; otherwise "SHIFT" would end in the fallback and become the
    // key S.
    if (Has(t, L'C', L'R')) s.bCtrl = TRUE;
    else if (Has(t, L'S', L'H')) s.bShift = TRUE;
    else if (Has(t, L'A', L'L')) s.bAlt = TRUE;
    else if (t[0] == L'F' && t.GetLength() >= 2 && t[1] >= L'1' && t[1] <= L'9') ReadFunctionKey(t, s.nKey);
    else if (!ReadNamedKey(t, s.nKey)) s.nKey = t[0];
  }
  return s;
}

// Returns the last command defined, or null when there was none; GetElementCommand uses that
// result for a command nested in a control's element.
CZELRibbonCommand* CZELRibbonBarEx::AddCommands(CMarkup& xml) {
  CZELRibbonCommand* pLast = nullptr;
  while (xml.FindChildElem(L"Command")) {
    const CString strKey = xml.GetChildAttrib(L"Key");
    if (strKey.IsEmpty()) continue;
    // A key defined again gives up its entries in both maps first, because GetCommandById goes
    // from id to key in one and from key to command in the other.
    m_mapCommands.Delete(strKey);
    m_mapCommandIds.Remove(strKey);
    auto* pCommand = new CZELRibbonCommand(strKey);
    xml.IntoElem();
    pCommand->LoadFromMarkup(xml, GetIconManager());
    m_mapCommands.SetValue(strKey, pCommand);
    m_mapCommandIds.SetValue(strKey, pCommand->m_nId);
    AddShortcut(pCommand->m_nId, xml.GetAttrib(L"Shortcut"));
    pCommand->m_strKeyboardTip = xml.GetAttrib(L"KeyboardTip");
    pCommand->m_strTooltip = xml.GetAttrib(L"Tooltip");
    xml.OutOfElem();
    pLast = pCommand;
  }
  return pLast;
}

// A known key in the Command attribute wins. Otherwise the nested Command elements are defined and
// the last one is taken, so the result can be null.
CZELRibbonCommand* CZELRibbonBarEx::GetElementCommand(CMarkup& xml) {
  const CString strKey = xml.GetAttrib(L"Command");
  if (!strKey.IsEmpty())
    if (CZELRibbonCommand* pCommand = m_mapCommands.GetValue(strKey)) return pCommand;
  // The element's own children are read again by its builder.
  xml.ResetChildPos();
  CZELRibbonCommand* pCommand = AddCommands(xml);
  xml.ResetChildPos();
  return pCommand;
}

void CZELRibbonBarEx::AddShortcut(int nId, LPCWSTR lpszShortcut) {
  if (!lpszShortcut || !*lpszShortcut || !m_pRibbonCtrl) return;
  const ZELRibbonShortcut s = ParseRibbonShortcut(lpszShortcut);
  POSITION pos = CZELOleBase::AddAccelerator(s.nKey, s.bShift, s.bCtrl, s.bAlt, FALSE,
                                             static_cast<UINT>(nId), m_pRibbonCtrl);
  // The position is kept with the control, in the same array that holds the accelerators of the
  // tab tips.
  m_pRibbonCtrl->m_arrShortcutAccels.Add(pos);
}

void CZELRibbonBarEx::AddTabKeyboardTip(int nIndex, const CString& strTip) {
  if (strTip.IsEmpty() || !m_pRibbonCtrl) return;
  // Only the first character counts: a tip "HX" on tab 2 registers Alt+H with the id
  // kRibbonTabTipParam + 2.
  POSITION pos = CZELOleBase::AddAccelerator(static_cast<UINT>(strTip[0]), FALSE, FALSE, TRUE,
                                             FALSE, static_cast<UINT>(kRibbonTabTipParam + nIndex),
                                             m_pRibbonCtrl);
  m_pRibbonCtrl->m_arrShortcutAccels.Add(pos);
}

CZELRibbonCommand* CZELRibbonBarEx::GetCommandById(int nId) const {
  const CString strKey = m_mapCommandIds.GetKey(nId);
  return strKey.IsEmpty() ? nullptr : m_mapCommands.GetValue(strKey);
}
