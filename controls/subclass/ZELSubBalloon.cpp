// Balloons of the subclass records, the parent windows' lists of visible
// ones, and the thread hook that moves them along with their windows.
#include "controls/subclass/ZELSub.h"
#include "core/helpers/ZELDelimiters.h"

// Keyed by the parent window, since the hook sees messages sent to the parent and not to the box.
// Each list is allocated in ShowBalloon and deleted, with its key, by RemoveFromList once it is
// empty.
CMap<HWND, HWND, CZELSubList*, CZELSubList*> g_mapBalloonSubs;
int g_nSubclassHookRef = 0;
HHOOK g_hSubclassHook = nullptr;

namespace {

// The point arrives by value, so converting it leaves the caller's screen coordinates alone.
// PtInRect leaves out the right and bottom edges: in a client area 200 wide, x = 199 is inside and
// x = 200 is not.
BOOL IsInClient(HWND hWndParent, POINT ptScreen) {
  if (!hWndParent || !::IsWindow(hWndParent)) return FALSE;
  ::ScreenToClient(hWndParent, &ptScreen);
  RECT rc;
  ::GetClientRect(hWndParent, &rc);
  return ::PtInRect(&rc, ptScreen);
}

POINT ClientCentre(HWND hWnd) {
  RECT rc{};
  ::GetClientRect(hWnd, &rc);
  POINT pt{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  ::ClientToScreen(hWnd, &pt);
  return pt;
}

// May delete the list, so a caller must not keep a pointer to it across this call.
void RemoveFromList(HWND hWndParent, CZELSub* pSub) {
  CZELSubList* pList = nullptr;
  if (!g_mapBalloonSubs.Lookup(hWndParent, pList)) return;
  if (pList) {
    if (POSITION pos = pList->Find(pSub)) pList->RemoveAt(pos);
    if (!pList->IsEmpty()) return;
    delete pList;
  }
  g_mapBalloonSubs.RemoveKey(hWndParent);
}

}  // namespace

namespace zel::sub {
void RemoveFromBalloonLists(CZELSub* pSub) {
  // The parents are gathered first because RemoveFromList can remove keys, which must not happen
  // while the map is being walked.
  CArray<HWND, HWND> parents;
  for (POSITION pos = g_mapBalloonSubs.GetStartPosition(); pos;) {
    HWND hWnd = nullptr;
    CZELSubList* pList = nullptr;
    g_mapBalloonSubs.GetNextAssoc(pos, hWnd, pList);
    if (pList && pList->Find(pSub)) parents.Add(hWnd);
  }
  for (INT_PTR i = 0; i < parents.GetSize(); ++i) RemoveFromList(parents[i], pSub);
}
}  // namespace zel::sub

void CZELSub::LeaveBalloonList() {
  // The key is the window's parent at this moment, so this works only while the window exists;
  // RemoveFromBalloonLists searches every list and needs no window.
  if (m_hWnd && ::IsWindow(m_hWnd)) RemoveFromList(::GetParent(m_hWnd), this);
}

void CZELSub::ShowBalloon(LPCWSTR lpszConfig, int x, int y) {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  // The balloon window is created on first use and kept for later ones.
  if (!m_wndCallOut.GetSafeHwnd()) {
    m_wndCallOut.m_ti.hwnd = m_hWnd;
    m_wndCallOut.m_ti.uId = 0;
    m_wndCallOut.Create(this, TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_BALLOON | TTS_CLOSE);
  }
  const HWND hWndParent = ::GetParent(m_hWnd);
  if (!IsInClient(hWndParent, POINT{x, y}) || !m_wndCallOut.GetSafeHwnd() || !lpszConfig ||
      !*lpszConfig)
    return;

  const zel::ZEL_CALLOUT_CONFIG config = zel::ParseCallOutConfig(lpszConfig);
  // Read before Show, which changes the answer.
  const BOOL bWasVisible = m_wndCallOut.IsShown();
  m_wndCallOut.Show(config.strText, config.strTitle, config.nIcon, x, y);

  // The map's operator[] adds a null entry for a new parent, so the list is created right after.
  CZELSubList*& pList = g_mapBalloonSubs[hWndParent];
  if (!pList) pList = new CZELSubList(10);
  if (!bWasVisible && !pList->Find(this)) pList->AddTail(this);
  // Without a positive time-out no timer starts, and the balloon stays until something else hides
  // it.
  if (config.nTimeOut > 0) SetTimer(ZEL_SUB_BALLOON_TIMER, config.nTimeOut, nullptr);
}

void CZELSub::HideBalloon() {
  m_wndCallOut.HideByProgram();
  LeaveBalloonList();
}

// Anchors at the centre of the box, not at the point given to ShowBalloon: a 100 by 20 client area
// gives (50, 10). Once that centre is scrolled or moved out of the parent's client area, the
// balloon is hidden.
void CZELSub::UpdateBalloonPosition() {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  const POINT pt = ClientCentre(m_hWnd);
  if (IsInClient(::GetParent(m_hWnd), pt))
    m_wndCallOut.Move(pt.x, pt.y);
  else
    HideBalloon();
}

LRESULT CALLBACK CZELSub::CallWndProcHook(int nCode, WPARAM wParam, LPARAM lParam) {
  // No exception may leave a callback that Windows calls.
  try {
    const auto* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMsg) {
      CZELSubList* pList = nullptr;
      if ((pMsg->message == WM_WINDOWPOSCHANGED || pMsg->message == WM_VSCROLL) &&
          g_mapBalloonSubs.Lookup(pMsg->hwnd, pList) && pList) {
        // A balloon that hides leaves the list (which may go): walk a copy.
        CArray<CZELSub*, CZELSub*> subs;
        for (POSITION pos = pList->GetHeadPosition(); pos;) subs.Add(pList->GetNext(pos));
        for (INT_PTR i = 0; i < subs.GetSize(); ++i)
          if (subs[i]->IsValid()) subs[i]->UpdateBalloonPosition();
      } else if (pMsg->message == WM_MOVE || pMsg->message == WM_SIZE ||
                 pMsg->message == WM_ACTIVATE || pMsg->message == WM_MDIACTIVATE) {
        const HWND hWndFocus = ::GetFocus();
        // Only a window with a record hears it: others may give the message
        // a meaning of their own.
        if (hWndFocus && ::GetParent(hWndFocus) == pMsg->hwnd && IsSubclassed(hWndFocus))
          ::SendMessageW(hWndFocus, ZEL_WM_SUB_PARENTMOVED, 0, 0);
      }
    }
  } catch (...) {
  }
  return ::CallNextHookEx(g_hSubclassHook, nCode, wParam, lParam);
}
