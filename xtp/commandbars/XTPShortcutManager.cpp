// The shortcut table, key names, texts of shortcuts and their parsing.
#include "xtp/commandbars/XTPShortcutManager.h"

#include <cwchar>
#include <cwctype>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"

namespace {

struct ShortcutKeyName {
  WORD vk;
  LPCWSTR name;
};

constexpr ShortcutKeyName kShortcutKeyNames[] = {
    {0x01, L"Left Button"}, {0x02, L"Right Button"}, {0x03, L"Ctrl+Break"},
    {0x04, L"Middle Button"}, {0x08, L"Backspace"}, {0x09, L"Tab"}, {0x0C, L"Clear"},
    {0x0D, L"Enter"}, {0x10, L"Shift"}, {0x11, L"Ctrl"}, {0x12, L"Alt"}, {0x13, L"Pause"},
    {0x14, L"Caps Lock"}, {0x1B, L"Esc"}, {0x20, L"Space"}, {0x21, L"Page Up"},
    {0x22, L"Page Down"}, {0x23, L"End"}, {0x24, L"Home"}, {0x25, L"Left Arrow"},
    {0x26, L"Up Arrow"}, {0x27, L"Right Arrow"}, {0x28, L"Down Arrow"}, {0x29, L"Select"},
    {0x2A, L"Print"}, {0x2B, L"Execute"}, {0x2C, L"Snapshot"}, {0x2D, L"Ins"}, {0x2E, L"Del"},
    {0x2F, L"Help"}, {0x5B, L"Win"}, {0x5C, L"Win"}, {0x5D, L"Application"}, {0x6A, L"Num *"},
    {0x6B, L"Num +"}, {0x6C, L"Separator"}, {0x6D, L"Num -"}, {0x6E, L"Num ."},
    {0x6F, L"Num /"}, {0x90, L"Num Lock"}, {0x91, L"Scrl Lock"}, {0xF6, L"Attn"},
    {0xF7, L"Crsel"}, {0xF8, L"Exsel"}, {0xF9, L"Ereof"}, {0xFA, L"Play"}, {0xFB, L"Zoom"},
    {0xFC, L"No Name"}, {0xFD, L"Pa1"}, {0xFE, L"Oem Clear"},
};

// The first modifier found in the order Ctrl, Alt, Shift decides, and a key without them ranks
// highest. F5 gives 4, Ctrl+Shift+S gives 3 and Alt+Shift+S gives 2.
int ShortcutRank(BYTE fVirt) {
  if (fVirt & FCONTROL) return 3;
  if (fVirt & FALT) return 2;
  if (fVirt & FSHIFT) return 1;
  return 4;
}

XTP_SHORTCUTMANAGER_ACCEL ShortcutFromAccel(const ACCEL& accel) {
  XTP_SHORTCUTMANAGER_ACCEL result;
  result.cmd = accel.cmd;
  result.key[0].fVirt = accel.fVirt;
  result.key[0].key = accel.key;
  return result;
}

}  // namespace

// One shared instance, built on the first call.
XTPCommandBarsSystem& XTPCommandBarsSystemCalls() {
  static XTPCommandBarsSystem s_calls;
  return s_calls;
}

// --- The table -------------------------------------------------------------------------

void CXTPShortcutManagerAccelTable::RemoveAll() {
  // The table holds a reference to each entry and gives it up here, so a pointer obtained from
  // GetAt must not be used after the table is cleared or refilled.
  for (INT_PTR i = 0; i < m_arrAccels.GetSize(); ++i) m_arrAccels[i]->InternalRelease();
  m_arrAccels.RemoveAll();
}

void CXTPShortcutManagerAccelTable::Add(const XTP_SHORTCUTMANAGER_ACCEL& accel) {
  m_arrAccels.Add(new CXTPShortcutManagerAccel(m_pManager, accel));
}

// Replaces the whole table; a null array leaves it empty. The second keystroke keeps its zero
// default, which marks a one-keystroke shortcut.
void CXTPShortcutManagerAccelTable::SetFromAccel(const ACCEL* lpAccel, int nCount) {
  RemoveAll();
  for (int i = 0; lpAccel && i < nCount; ++i) Add(ShortcutFromAccel(lpAccel[i]));
}

XTP_SHORTCUTMANAGER_ACCEL* CXTPShortcutManagerAccelTable::CopyAccels() const {
  // An empty table still yields one default record, so the length has to come from GetCount(), not
  // from the array.
  auto* pAccels = new XTP_SHORTCUTMANAGER_ACCEL[std::max(GetCount(), 1)];
  for (int i = 0; i < GetCount(); ++i) pAccels[i] = m_arrAccels[i]->m_accel;
  return pAccels;
}

CXTPShortcutManagerAccel* CXTPShortcutManagerAccelTable::GetAt(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_arrAccels[nIndex] : nullptr;
}

void CXTPShortcutManagerAccelTable::CopyAccelTable(const CXTPShortcutManagerAccelTable* pSource) {
  // Copying a table onto itself would clear the source before it is read.
  if (pSource == this) return;
  RemoveAll();
  for (int i = 0; pSource && i < pSource->GetCount(); ++i) Add(pSource->GetAt(i)->m_accel);
}

// --- The manager -------------------------------------------------------------------------

CXTPShortcutManager::CXTPShortcutManager(CXTPCommandBars* pCommandBars)
    : m_pCommandBars(pCommandBars) {
  m_pAccelTable = new CXTPShortcutManagerAccelTable(this);
  m_pKeyNameMap = new CMap<WORD, WORD, CString, LPCTSTR>;
  m_pKeyNameMap->InitHashTable(17);
  wchar_t szName[8];
  // The virtual key codes of digits and letters equal their characters, so 0x41 is named "A".
  for (WORD vk = 0x30; vk <= 0x39; ++vk) m_pKeyNameMap->SetAt(vk, CString(wchar_t(vk)));
  for (WORD vk = 0x41; vk <= 0x5A; ++vk) m_pKeyNameMap->SetAt(vk, CString(wchar_t(vk)));
  // 0x70 becomes "F1" and 0x7B "F12". Later function keys get no built-in name and are stored in
  // hex form instead.
  for (WORD vk = 0x70; vk <= 0x7B; ++vk) {
    swprintf(szName, 8, L"F%d", vk - 0x70 + 1);
    m_pKeyNameMap->SetAt(vk, szName);
  }
  for (WORD vk = 0x60; vk <= 0x69; ++vk) {
    swprintf(szName, 8, L"Num %d", vk - 0x60);
    m_pKeyNameMap->SetAt(vk, szName);
  }
  for (const ShortcutKeyName& k : kShortcutKeyNames) m_pKeyNameMap->SetAt(k.vk, k.name);
}

CXTPShortcutManager::~CXTPShortcutManager() {
  delete m_pAccelTable;
  delete m_pDefaultAccelTable;
  delete m_pKeyNameMap;
}

CString CXTPShortcutManager::GetBuiltInKeyName(UINT vk) const {
  CString strName;
  // The map is keyed by WORD. Without the check 0x10041 would be cut to 0x41 and be named "A".
  if (vk <= 0xFFFF) m_pKeyNameMap->Lookup(static_cast<WORD>(vk), strName);
  return strName;
}

// The flag chooses which source is asked first; the other one fills in when the first has no name.
// The result is empty when neither knows the key.
CString CXTPShortcutManager::GetKeyName(UINT vk) {
  CString strName = m_bUseSystemKeyNameText ? GetSystemKeyName(vk) : GetBuiltInKeyName(vk);
  if (strName.IsEmpty())
    strName = m_bUseSystemKeyNameText ? GetBuiltInKeyName(vk) : GetSystemKeyName(vk);
  return strName;
}

CString CXTPShortcutManager::GetSystemKeyName(UINT vk) {
  // The empty result sends GetKeyName to the built-in name "Ctrl+Break".
  if (vk == VK_CANCEL) return CString();
  UINT nScan = ::MapVirtualKeyExW(vk, MAPVK_VK_TO_VSC, ::GetKeyboardLayout(0));
  // GetKeyNameText expects the layout of a key message's lParam: repeat count 1 in the low word
  // and the scan code from bit 16.
  LONG lParam = static_cast<LONG>((nScan << 16) | 1);
  // Bit 24 is the extended-key flag. The navigation keys share their scan codes with the numeric
  // keypad, and without the flag Home would get the name of a keypad key.
  if (vk >= 0x21 && vk <= 0x2F) lParam |= 1L << 24;
  wchar_t szName[51] = {};
  if (::GetKeyNameTextW(lParam, szName, 50) <= 0) return CString();
  CString strName(szName);
  // Lower-cases everything, then raises the first letter that has an upper case: "PAGE UP" becomes
  // "Page up", and "F5" ends as "F5" again.
  strName.MakeLower();
  for (int i = 0; i < strName.GetLength(); ++i) {
    if (std::iswlower(strName[i])) {
      strName.SetAt(i, static_cast<wchar_t>(std::towupper(strName[i])));
      break;
    }
  }
  return strName;
}

TCHAR CXTPShortcutManager::ToUpper(TCHAR ch) { return static_cast<TCHAR>(std::towupper(ch)); }

// A doubled ampersand is skipped as a pair, so its second half is not taken for a mnemonic. In
// "A&&B&C" the result is 4.
int CXTPShortcutManager::FindMnemonicPos(const CString& strCaption) {
  for (int i = 0; i < strCaption.GetLength(); ++i) {
    if (strCaption[i] != L'&') continue;
    if (i + 1 < strCaption.GetLength() && strCaption[i + 1] == L'&') {
      ++i;
      continue;
    }
    return i;
  }
  return -1;
}

// --- Texts -------------------------------------------------------------------------------

CString CXTPShortcutManager::CKeyHelper::KeyName(WORD vk) const {
  // Stored text avoids GetKeyName, which depends on the system language setting and can be
  // overridden, and takes the built-in names that ParseKeystroke looks up. A key without a name is
  // written as hex, for example 0x7C as "0x7c".
  if (!m_bForStorage && m_pManager) return m_pManager->GetKeyName(vk);
  CString strName = m_pManager ? m_pManager->GetBuiltInKeyName(vk) : CString();
  if (strName.IsEmpty()) strName.Format(L"0x%x", vk);
  return strName;
}

CString CXTPShortcutManager::CKeyHelper::FormatKeystroke(
    const XTP_SHORTCUTMANAGER_ACCEL::KEYSTROKE& ks) const {
  CString str;
  BOOL bVirt = (ks.fVirt & FVIRTKEY) != 0;
  // The built-in name of this key already contains "Ctrl+", so the modifiers are left out.
  if (!(bVirt && ks.key == VK_CANCEL)) {
    if (ks.fVirt & FCONTROL) str += KeyName(VK_CONTROL) + L"+";
    if (ks.fVirt & FSHIFT) str += KeyName(VK_SHIFT) + L"+";
    if (ks.fVirt & FALT) str += KeyName(VK_MENU) + L"+";
    if (ks.fVirt & XTP_FWINKEY) str += KeyName(VK_LWIN) + L"+";
  }
  // With modifiers alone the trailing plus is dropped: "Ctrl+Shift+" becomes "Ctrl+Shift".
  if (ks.key == 0) {
    if (!str.IsEmpty() && str[str.GetLength() - 1] == L'+') str.Delete(str.GetLength() - 1);
    return str;
  }
  if (bVirt) return str + KeyName(ks.key);
  // Characters 1 to 26 are the control characters of the letters. Adding 0x40 gives the letter
  // back: 3 becomes 0x43, shown as "Ctrl+C".
  if (ks.key >= 1 && ks.key <= 26 && ks.fVirt == FNOINVERT)
    return str + KeyName(VK_CONTROL) + L"+" + CString(wchar_t(ks.key + 0x40));
  if (ks.key == VK_ESCAPE || ks.key == VK_TAB) return str;
  return str + CString(wchar_t(ks.key));
}

CString CXTPShortcutManager::CKeyHelper::Format() const {
  if (!m_lpAccel) return CString();
  CString str = FormatKeystroke(m_lpAccel->key[0]);
  // A chord reads like "Ctrl+K, Ctrl+C". ParseShortcutText splits at the same comma and space, so
  // the separator must stay equal in both.
  if (m_lpAccel->key[1].key != 0) str += L", " + FormatKeystroke(m_lpAccel->key[1]);
  return str;
}

CString CXTPShortcutManager::FormatAccel(const XTP_SHORTCUTMANAGER_ACCEL* lpAccel, int* pPriority) {
  // The first keystroke alone sets the rank, for chords too.
  if (pPriority) *pPriority = lpAccel ? ShortcutRank(lpAccel->key[0].fVirt) : 0;
  return CKeyHelper(lpAccel, this).Format();
}

// Refuses just the bare Esc key as first keystroke while m_bAllowEscapeShortcut is off; Shift+Esc
// passes.
BOOL CXTPShortcutManager::IsAccelAllowed(const XTP_SHORTCUTMANAGER_ACCEL* lpAccel) const {
  if (!lpAccel || m_bAllowEscapeShortcut) return TRUE;
  const auto& ks = lpAccel->key[0];
  return !((ks.fVirt & FVIRTKEY) && ks.key == VK_ESCAPE &&
           !(ks.fVirt & (FSHIFT | FCONTROL | FALT)));
}

// strShortcut is both input and output. If its text already belongs to one of the command's
// shortcuts it is kept; otherwise it becomes the text of the highest rank, or empty with FALSE
// when the command has no shortcut. The early FALSE returns leave it unchanged.
BOOL CXTPShortcutManager::FindDefaultAccelerator(int nCmd, CString& strShortcut) {
  CXTPShortcutManagerAccelTable frameTable(this);
  CXTPShortcutManagerAccelTable* pTable = m_pAccelTable;
  // The frame's own accelerators stand in only while no default table was saved and the current
  // one is empty. They are read into a local table, so the manager's table stays empty.
  if (!m_pDefaultAccelTable && m_pAccelTable->GetCount() == 0) {
    CFrameWnd* pFrame = m_pCommandBars ? dynamic_cast<CFrameWnd*>(m_pCommandBars->GetSite())
                                       : nullptr;
    HACCEL hAccel = pFrame ? pFrame->m_hAccelTable : nullptr;
    if (!hAccel) return FALSE;
    // A null buffer asks for the number of entries; the second call copies them.
    int nCount = ::CopyAcceleratorTableW(hAccel, nullptr, 0);
    if (nCount <= 0) return FALSE;
    CArray<ACCEL, ACCEL> accels;
    accels.SetSize(nCount);
    ::CopyAcceleratorTableW(hAccel, accels.GetData(), nCount);
    frameTable.SetFromAccel(accels.GetData(), nCount);
    pTable = &frameTable;
  }
  CString strBest;
  int nBestRank = 0;
  for (int i = 0; i < pTable->GetCount(); ++i) {
    const XTP_SHORTCUTMANAGER_ACCEL& accel = pTable->GetAt(i)->m_accel;
    if (accel.cmd != nCmd) continue;
    int nRank = 0;
    CString strText = FormatAccel(&accel, &nRank);
    if (strText == strShortcut) return TRUE;
    // The strict comparison keeps the earliest shortcut among equals.
    if (nRank > nBestRank) {
      nBestRank = nRank;
      strBest = strText;
    }
  }
  strShortcut = strBest;
  return nBestRank > 0;
}

// --- Parsing -----------------------------------------------------------------------------

BOOL CXTPShortcutManager::ParseKeystroke(CString str,
                                         XTP_SHORTCUTMANAGER_ACCEL::KEYSTROKE* pKeystroke) const {
  *pKeystroke = {};
  pKeystroke->fVirt = FVIRTKEY;
  const struct {
    UINT vk;
    BYTE flag;
  } modifiers[] = {{VK_CONTROL, FCONTROL}, {VK_MENU, FALT}, {VK_SHIFT, FSHIFT}};
  // Each modifier is cut out by name wherever it stands, and what remains must be a key name.
  // "Ctrl+Shift+S" sets FCONTROL and FSHIFT and leaves "S", key 0x53. The modifiers are
  // case-sensitive, the key name is not.
  for (const auto& m : modifiers) {
    CString strModifier = GetBuiltInKeyName(m.vk) + L"+";
    int nPos = str.Find(strModifier);
    if (nPos < 0) continue;
    str.Delete(nPos, strModifier.GetLength());
    pKeystroke->fVirt |= m.flag;
  }
  POSITION pos = m_pKeyNameMap->GetStartPosition();
  while (pos) {
    WORD vk;
    CString strName;
    m_pKeyNameMap->GetNextAssoc(pos, vk, strName);
    if (strName.CompareNoCase(str) == 0) {
      pKeystroke->key = vk;
      break;
    }
  }
  // Reads back the hex form written for keys without a name: "0x7c" gives key 0x7C.
  if (pKeystroke->key == 0 && str.GetLength() > 3 && str.Left(2) == L"0x") {
    unsigned short key = 0;
    if (swscanf(str, L"0x%hx", &key) == 1) pKeystroke->key = key;
  }
  return pKeystroke->key != 0;
}

// Sets the keystrokes and leaves cmd to the caller. On FALSE the record may be partly overwritten,
// so it must not be used.
BOOL CXTPShortcutManager::ParseShortcutText(LPCTSTR lpszText,
                                            XTP_SHORTCUTMANAGER_ACCEL* pAccel) const {
  if (!lpszText || !pAccel) return FALSE;
  CString strText(lpszText);
  int nComma = strText.Find(L", ");
  CString strFirst = nComma >= 0 ? strText.Left(nComma) : strText;
  if (!ParseKeystroke(strFirst, &pAccel->key[0])) return FALSE;
  pAccel->key[1] = {};
  if (nComma >= 0 && !ParseKeystroke(strText.Mid(nComma + 2), &pAccel->key[1])) return FALSE;
  return TRUE;
}

// --- Tables ------------------------------------------------------------------------------

void CXTPShortcutManager::SaveDefaultAccelerators() {
  if (!m_pDefaultAccelTable) m_pDefaultAccelTable = new CXTPShortcutManagerAccelTable(this);
  m_pDefaultAccelTable->CopyAccelTable(m_pAccelTable);
}

void CXTPShortcutManager::Reset() {
  if (m_pDefaultAccelTable) m_pAccelTable->CopyAccelTable(m_pDefaultAccelTable);
}

void CXTPShortcutManager::SetAccelRecords(const XTP_SHORTCUTMANAGER_ACCEL* pAccels, int nCount) {
  m_pAccelTable->RemoveAll();
  for (int i = 0; pAccels && i < nCount; ++i) m_pAccelTable->Add(pAccels[i]);
}
