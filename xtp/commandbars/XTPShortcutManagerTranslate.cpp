// Turning key messages of the site into commands, with two-keystroke
// chords, and comparing typed keys with caption characters.
#include "mfc/win/CmdTarget.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "xtp/common/XTPLibraryLoop.h"

namespace {

constexpr UINT kChordPromptId = XTP_IDS_SHORTCUT_SECONDKEY;
constexpr wchar_t kChordPromptFallback[] = L"(%s) was pressed. Waiting for second key of chord...";

BOOL TranslateIsKeyDown(UINT message) { return message == WM_KEYDOWN || message == WM_SYSKEYDOWN; }

// Compares the complete flag byte, FNOINVERT included; the reserved byte doesn't count.
BOOL TranslateKeystrokeEquals(const XTP_SHORTCUTMANAGER_ACCEL::KEYSTROKE& a,
                              const XTP_SHORTCUTMANAGER_ACCEL::KEYSTROKE& b) {
  return a.fVirt == b.fVirt && a.key == b.key;
}

// Messages that show the user has turned to something else and give up the chord.
BOOL TranslateEndsChordWait(UINT message) {
  switch (message) {
    case WM_COMMAND:
    case WM_ACTIVATE:
    case WM_LBUTTONDOWN:
    case WM_NCACTIVATE:
    case WM_CLOSE:
    case WM_SYSCOMMAND: return TRUE;
    default: return FALSE;
  }
}

}  // namespace

BYTE CXTPShortcutManager::GetModifierState() {
  auto down = [](int vk) { return (::GetKeyState(vk) & 0x8000) != 0; };
  // Windows reports AltGr as left Ctrl plus right Alt. While both are down, just the right Ctrl
  // and the left Alt count, so typing a character with AltGr+Q does not match Ctrl+Alt+Q.
  BOOL bAltGr = down(VK_RMENU) && down(VK_LCONTROL);
  BOOL bCtrl = bAltGr ? down(VK_RCONTROL) : down(VK_CONTROL);
  BOOL bAlt = bAltGr ? down(VK_LMENU) : down(VK_MENU);
  BYTE state = 0;
  if (bCtrl) state |= FCONTROL;
  if (bAlt) state |= FALT;
  if (down(VK_SHIFT)) state |= FSHIFT;
  return state;
}

BOOL CXTPShortcutManager::MatchKeystroke(const XTP_SHORTCUTMANAGER_ACCEL::KEYSTROKE& ks,
                                         BYTE state, const MSG* pMsg) {
  if (ks.key != pMsg->wParam) return FALSE;
  BOOL bKeyDown = TranslateIsKeyDown(pMsg->message);
  // Key-down messages match entries with FVIRTKEY and character messages match those without, as
  // wParam is a key code in one and a character in the other.
  if (bKeyDown != ((ks.fVirt & FVIRTKEY) != 0)) return FALSE;
  if (((ks.fVirt & FALT) != 0) != ((state & FALT) != 0)) return FALSE;
  // Ctrl and Shift are compared for key codes only; a character already reflects them, as "A"
  // differs from "a".
  if (bKeyDown) {
    if (((ks.fVirt & FCONTROL) != 0) != ((state & FCONTROL) != 0)) return FALSE;
    if (((ks.fVirt & FSHIFT) != 0) != ((state & FSHIFT) != 0)) return FALSE;
  }
  return TRUE;
}

// The first matching entry decides. Once one matches the result is TRUE even when no command is
// sent, so a shortcut pressed while the site is disabled, minimized or captured is swallowed and
// not typed.
BOOL CXTPShortcutManager::TranslateAccelerator(LPMSG lpMsg) {
  if (!m_pCommandBars || !lpMsg || m_pCommandBars->IsCustomizeMode() || m_nDisableShortcuts > 0)
    return FALSE;
  if (m_pAccelTable->GetCount() == 0) return FALSE;
  UINT message = lpMsg->message;
  if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN && message != WM_CHAR &&
      message != WM_SYSCHAR)
    return FALSE;

  BYTE state = GetModifierState();
  const XTP_SHORTCUTMANAGER_ACCEL* pMatch = nullptr;
  for (int i = 0; i < m_pAccelTable->GetCount(); ++i) {
    const XTP_SHORTCUTMANAGER_ACCEL& accel = m_pAccelTable->GetAt(i)->m_accel;
    if (MatchKeystroke(accel.key[0], state, lpMsg)) {
      pMatch = &accel;
      break;
    }
  }
  if (!pMatch) return FALSE;
  // A copy, because waiting for a chord dispatches messages whose handlers may change the table
  // and release the matched entry.
  XTP_SHORTCUTMANAGER_ACCEL matched = *pMatch;

  CWnd* pSite = m_pCommandBars->GetSite();
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  if (!hSite || !::IsWindowEnabled(hSite)) return TRUE;
  if (m_bIgnoreWhileCaptured && ::GetCapture()) return TRUE;
  if (::IsIconic(hSite) || matched.cmd == 0) return TRUE;

  int nCmd = matched.cmd;
  // The wait may put another command into nCmd, since several chords can share their first
  // keystroke: "Ctrl+K, Ctrl+C" may have matched while the user goes on with Ctrl+U.
  if (matched.key[1].key != 0 && !WaitForChord(pSite, matched, nCmd)) return TRUE;
  ::SendMessageW(hSite, WM_COMMAND, static_cast<WPARAM>(nCmd), 0);
  return TRUE;
}

// Runs its own message loop with the mouse captured by the site. The wait ends at the next key
// that is not Shift, Ctrl or Alt, at a message that gives up the chord, on quit, or when the
// capture is lost.
BOOL CXTPShortcutManager::WaitForChord(CWnd* pSite, const XTP_SHORTCUTMANAGER_ACCEL& first,
                                       int& nCmd) {
  HWND hSite = pSite->GetSafeHwnd();
  CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(pSite);
  if (pFrame) {
    CString strFormat;
    if (!strFormat.LoadString(kChordPromptId)) strFormat = kChordPromptFallback;
    // Without the second keystroke, since Format would show the whole chord before it is typed.
    XTP_SHORTCUTMANAGER_ACCEL firstOnly = first;
    firstOnly.key[1] = {};
    CString strPrompt;
    strPrompt.Format(strFormat, static_cast<LPCTSTR>(CKeyHelper(&firstOnly, this).Format()));
    pFrame->SetMessageText(strPrompt);
  }
  // Keeps TranslateAccelerator from starting another shortcut while messages are dispatched below.
  // It is a counter, so each increment needs its decrement after the loop.
  ++m_nDisableShortcuts;
  ::SetCapture(hSite);

  BOOL bChosen = FALSE;
  CXTPLibraryLoopScope libraryLoop;
  while (::GetCapture() == hSite) {
    MSG msg;
    // The quit message is posted again so that the outer message loop ends as well.
    if (!::GetMessageW(&msg, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (TranslateIsKeyDown(msg.message)) {
      // Pressing a modifier is only the start of the second keystroke, so the wait goes on.
      if (msg.wParam == VK_SHIFT || msg.wParam == VK_CONTROL || msg.wParam == VK_MENU) continue;
      BYTE state = GetModifierState();
      for (int i = 0; i < m_pAccelTable->GetCount(); ++i) {
        const XTP_SHORTCUTMANAGER_ACCEL& accel = m_pAccelTable->GetAt(i)->m_accel;
        if (accel.key[1].key == 0 || !TranslateKeystrokeEquals(accel.key[0], first.key[0]))
          continue;
        if (MatchKeystroke(accel.key[1], state, &msg)) {
          nCmd = accel.cmd;
          bChosen = TRUE;
          break;
        }
      }
      // A key that completes no chord beeps and ends the wait. Matching or not, it is not
      // dispatched to a window.
      if (!bChosen) XTPCommandBarsSystemCalls().pfnMessageBeep(MB_ICONEXCLAMATION);
      break;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
    // Checked after the dispatch, so a click or command that ends the wait still takes effect.
    if (TranslateEndsChordWait(msg.message)) break;
  }
  // Another window may own the capture by now, and it must keep it.
  if (::GetCapture() == hSite) ::ReleaseCapture();
  --m_nDisableShortcuts;
  if (pFrame) pFrame->SetMessageText(L"");
  return bChosen;
}

BOOL CXTPShortcutManager::CompareAccelKey(TCHAR chAccel, UINT wParam) {
  if (wParam >= VK_NUMPAD0 && wParam <= VK_NUMPAD9)
    return chAccel == static_cast<TCHAR>(L'0' + (wParam - VK_NUMPAD0));
  // Keys without a character must stop here, because their codes can equal letters: F1 is 0x70,
  // which is also "p".
  if (::MapVirtualKeyW(wParam, MAPVK_VK_TO_CHAR) == 0) return FALSE;
  if (chAccel == wParam || ToUpper(chAccel) == wParam) return TRUE;

  // Tries the installed layouts, up to 32, first with the current keyboard state and then with
  // Shift down, so a caption letter can match although another layout is active.
  HKL layouts[32];
  int nLayouts = ::GetKeyboardLayoutList(32, layouts);
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  for (int nShift = 0; nShift < 2; ++nShift) {
    if (nShift) keys[VK_SHIFT] = 0x80;
    for (int i = 0; i < nLayouts; ++i) {
      wchar_t sz[4] = {};
      UINT nScan = ::MapVirtualKeyExW(wParam, MAPVK_VK_TO_VSC, layouts[i]);
      // Exactly one character counts as a result; a dead key or a key without translation in that
      // layout is passed over.
      if (::ToUnicodeEx(wParam, nScan, keys, sz, 4, 0, layouts[i]) == 1 &&
          (sz[0] == chAccel || ToUpper(sz[0]) == ToUpper(chAccel)))
        return TRUE;
    }
  }
  return FALSE;
}
