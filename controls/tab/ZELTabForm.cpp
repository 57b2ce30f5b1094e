#include "controls/tab/ZELTabForm.h"

#include "controls/tab/ZELTabCtrl.h"
#include "controls/tab/ZELTabSibling.h"
#include "server/shared/ZELMessages.h"
#include "server/formsite/ZELParentWnd.h"

HWND g_hWndActiveTab = nullptr;
CMap<HWND, HWND, CZELTabCtrl*, CZELTabCtrl*> g_mapFormTopTab;
CMap<HWND, HWND, CZELTabList*, CZELTabList*> g_mapFormTabs;
HHOOK g_hTabCallWndHook = nullptr;
HHOOK g_hTabCallWndRetHook = nullptr;
LONG g_nTabHookRefs = 0;

namespace {
CZELTabCtrl* TopTabOf(HWND hWndForm) {
  CZELTabCtrl* p = nullptr;
  return hWndForm != nullptr && g_mapFormTopTab.Lookup(hWndForm, p) ? p : nullptr;
}

// Handles and object pointers in a message are only trusted from a sender
// of this thread.
struct ClipRecord {
  HDC hDC;
  POINT pt;
};

// A group box paints its frame and caption only: what lies inside it is the
// page under it.
bool IsGroupBox(HWND h) {
  wchar_t cls[8] = {};
  return ::GetClassNameW(h, cls, 8) == 6 && ::lstrcmpiW(cls, L"Button") == 0 &&
         (::GetWindowLongW(h, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

BOOL CALLBACK ExcludeChildProc(HWND h, LPARAM l) {
  auto* c = reinterpret_cast<ClipRecord*>(l);
  if (!::IsWindowVisible(h) || IsGroupBox(h)) return TRUE;
  RECT rc;
  ::GetWindowRect(h, &rc);
  ::ExcludeClipRect(c->hDC, rc.left - c->pt.x, rc.top - c->pt.y, rc.right - c->pt.x,
                    rc.bottom - c->pt.y);
  return TRUE;
}

BOOL CALLBACK CollectGroupBoxProc(HWND h, LPARAM l) {
  if (::IsWindowVisible(h) && IsGroupBox(h)) reinterpret_cast<CArray<HWND, HWND>*>(l)->Add(h);
  return TRUE;
}

// Set while the group boxes over a page repaint: their parent's background
// that they ask for then is the page just painted, not a new erase.
bool g_bRepaintingGroupBoxes = false;

bool SentByThisThread() { return (::InSendMessageEx(nullptr) & ISMEX_SEND) == 0; }

// The window object of 0x467: a control or form window of this process.
bool IsKnownWindowObject(CWnd* pWnd) {
  if (pWnd == nullptr) return false;
  for (CWnd* p : g_listTabControls)
    if (p == pWnd) return true;
  POSITION pos = g_mapWindowToControl.GetStartPosition();
  while (pos != nullptr) {
    HWND h = nullptr;
    CZELOleBase* p = nullptr;
    g_mapWindowToControl.GetNextAssoc(pos, h, p);
    if (static_cast<CWnd*>(p) == pWnd) return true;
  }
  pos = CZELParentWnd::s_mapForms.GetStartPosition();
  while (pos != nullptr) {
    HWND h = nullptr;
    CZELParentWnd* p = nullptr;
    CZELParentWnd::s_mapForms.GetNextAssoc(pos, h, p);
    if (static_cast<CWnd*>(p) == pWnd) return true;
  }
  return false;
}
}  // namespace

WCHAR TabMnemonicOf(LPCWSTR lpszCaption) {
  if (lpszCaption == nullptr) return 0;
  const wchar_t* pAmp = wcschr(lpszCaption, L'&');
  if (pAmp == nullptr || pAmp[1] == 0 || pAmp[1] == L'&') return 0;
  return static_cast<WCHAR>(reinterpret_cast<UINT_PTR>(
      ::CharUpperW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(pAmp[1])))));
}

BOOL CZELTabCtrl::IsTopMost() const {
  return GetSafeHwnd() != nullptr && g_hWndActiveTab == GetSafeHwnd();
}

void CZELTabCtrl::SetTopMost(long nValue) {
  HWND hWnd = GetSafeHwnd();
  if (nValue != 0) {
    // Before the window there is no form to register under.
    if (hWnd != nullptr && g_hWndActiveTab != hWnd) {
      g_hWndActiveTab = hWnd;
      if (m_hWndForm != nullptr) g_mapFormTopTab.SetAt(m_hWndForm, this);
    }
  } else if (hWnd != nullptr && g_hWndActiveTab == hWnd) {
    g_hWndActiveTab = nullptr;
    if (m_hWndForm != nullptr) g_mapFormTopTab.RemoveKey(m_hWndForm);
  }
  SetModifiedFlag(TRUE);
}

void CZELTabCtrl::JoinForm() {
  if (m_bJoinedForm) return;
  m_bJoinedForm = 1;
  if (g_nTabHookRefs++ == 0) {
    g_hTabCallWndHook = ::SetWindowsHookExW(WH_CALLWNDPROC, &CZELTabCtrl::CallWndProcHook, nullptr,
                                            ::GetCurrentThreadId());
    g_hTabCallWndRetHook = ::SetWindowsHookExW(WH_CALLWNDPROCRET, &CZELTabCtrl::CallWndRetProcHook,
                                               nullptr, ::GetCurrentThreadId());
  }
  if (m_hWndForm == nullptr) return;
  CZELTabList* pList = nullptr;
  if (!g_mapFormTabs.Lookup(m_hWndForm, pList)) {
    pList = new CZELTabList(10);
    g_mapFormTabs.SetAt(m_hWndForm, pList);
  }
  m_posInFormList = pList->AddTail(this);
  if (TopTabOf(m_hWndForm) == nullptr) {
    g_mapFormTopTab.SetAt(m_hWndForm, this);
    g_hWndActiveTab = GetSafeHwnd();
    RegisterAccelerators();
  }
}

void CZELTabCtrl::LeaveForm() {
  RemoveAccelerators();
  CZELTabList* pList = nullptr;
  if (m_posInFormList != nullptr && m_hWndForm != nullptr &&
      g_mapFormTabs.Lookup(m_hWndForm, pList)) {
    pList->RemoveAt(m_posInFormList);
    if (pList->IsEmpty()) {
      delete pList;
      g_mapFormTabs.RemoveKey(m_hWndForm);
    }
  }
  m_posInFormList = nullptr;
  // Every entry naming this control goes, whatever form it was made under.
  CArray<HWND, HWND> forms;
  POSITION pos = g_mapFormTopTab.GetStartPosition();
  while (pos != nullptr) {
    HWND hForm = nullptr;
    CZELTabCtrl* p = nullptr;
    g_mapFormTopTab.GetNextAssoc(pos, hForm, p);
    if (p == this) forms.Add(hForm);
  }
  for (INT_PTR i = 0; i < forms.GetSize(); ++i) g_mapFormTopTab.RemoveKey(forms[i]);
  if (GetSafeHwnd() != nullptr && g_hWndActiveTab == GetSafeHwnd()) g_hWndActiveTab = nullptr;
  // Only a control that joined gives its reference back.
  if (!m_bJoinedForm) return;
  m_bJoinedForm = 0;
  if (--g_nTabHookRefs == 0) {
    if (g_hTabCallWndHook != nullptr) ::UnhookWindowsHookEx(g_hTabCallWndHook);
    if (g_hTabCallWndRetHook != nullptr) ::UnhookWindowsHookEx(g_hTabCallWndRetHook);
    g_hTabCallWndHook = nullptr;
    g_hTabCallWndRetHook = nullptr;
  }
}

void CZELTabCtrl::RegisterAccelerators() {
  RemoveAccelerators();
  m_posAccelNext = AddAccelerator(VK_TAB, FALSE, TRUE, FALSE, 1, kCmdNextTab, this);
  m_posAccelPrev = AddAccelerator(VK_TAB, TRUE, TRUE, FALSE, 1, kCmdPrevTab, this);
  for (int i = 0; i < m_tabs.GetCount(); ++i) RegisterMnemonic(i);
}

void CZELTabCtrl::RegisterMnemonic(int nIndex) {
  CTab* pTab = m_tabs.GetTab(nIndex);
  if (pTab == nullptr) return;
  if (pTab->m_posAccel != nullptr) RemoveAccelerator(pTab->m_posAccel);
  const WCHAR ch = TabMnemonicOf(pTab->m_strCaption);
  if (ch != 0)
    pTab->m_posAccel = AddAccelerator(ch, FALSE, FALSE, TRUE, 0, kCmdFirstMnemonic + nIndex, this);
}

void CZELTabCtrl::RemoveAccelerators() {
  RemoveAccelerator(m_posAccelNext);
  RemoveAccelerator(m_posAccelPrev);
  for (int i = 0; i < m_tabs.GetCount(); ++i)
    if (CTab* pTab = m_tabs.GetTab(i); pTab->m_posAccel != nullptr)
      RemoveAccelerator(pTab->m_posAccel);
}

void CZELTabCtrl::OnControlGotFocus(CWnd* pOldWnd) {
  CZELOleBase::OnControlGotFocus(pOldWnd);
  InvalidateControl(nullptr, TRUE);
  HWND hWnd = GetSafeHwnd();
  if (g_hWndActiveTab == hWnd) return;
  if (g_hWndActiveTab != nullptr) {
    ::SendMessageW(g_hWndActiveTab, ZEL_WM_TABREMOVEACCELS, 0, 0);
    ::InvalidateRect(g_hWndActiveTab, nullptr, TRUE);
  }
  g_hWndActiveTab = hWnd;
  RegisterAccelerators();
}

void CZELTabCtrl::OnControlLostFocus(CWnd* pNewWnd) {
  CZELOleBase::OnControlLostFocus(pNewWnd);
  InvalidateControl(nullptr, TRUE);
  // The active one keeps its shortcuts until another Tab control takes them.
  if (g_hWndActiveTab == GetSafeHwnd()) return;
  RemoveAccelerators();
  if (CZELTabCtrl* pTop = TopTabOf(m_hWndForm); pTop != nullptr && pTop->GetSafeHwnd() != nullptr) {
    pTop->RegisterAccelerators();
    pTop->InvalidateControl(nullptr, TRUE);
    g_hWndActiveTab = pTop->GetSafeHwnd();
  }
}

LRESULT CALLBACK CZELTabCtrl::CallWndProcHook(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION) {
    try {
      const auto* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
      if (pMsg->message == WM_NCACTIVATE) {
        CZELTabCtrl* pTop = TopTabOf(pMsg->hwnd);
        if (pTop != nullptr && pTop->GetSafeHwnd() != nullptr) {
          if (pMsg->wParam != 0) {
            ::PostMessageW(pTop->GetSafeHwnd(), ZEL_WM_TABREGISTERACCELS, 0, 0);
            g_hWndActiveTab = pTop->GetSafeHwnd();
          } else if (::IsWindow(g_hWndActiveTab)) {
            ::PostMessageW(pTop->GetSafeHwnd(), ZEL_WM_TABREMOVEACCELS, 0, 0);
            g_hWndActiveTab = nullptr;
          }
        }
      } else if (pMsg->message == WM_DESTROY) {
        // A recycled handle names a new form, walked again.
        g_mapSiblingForms.RemoveKey(pMsg->hwnd);
      } else if (pMsg->message == WM_ERASEBKGND && pMsg->wParam != 0 &&
                 !g_bRepaintingGroupBoxes) {
        CZELTabList* pList = nullptr;
        if (g_mapFormTabs.Lookup(pMsg->hwnd, pList)) {
          for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
            if (HWND h = pList->GetNext(pos)->GetSafeHwnd())
              ::PostMessageW(h, ZEL_WM_TABPAINTPAGE, 0, 0);
        }
      }
    } catch (...) {
    }
  }
  return ::CallNextHookEx(g_hTabCallWndHook, nCode, wParam, lParam);
}

LRESULT CALLBACK CZELTabCtrl::CallWndRetProcHook(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION) {
    try {
      const auto* pMsg = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
      CZELTabList* pList = nullptr;
      // A form that paints its background in WM_PAINT, or is repainted
      // without an erase (restored from its icon), covers the pages: they
      // are painted again over what it painted.
      const bool bPrint = pMsg->message == WM_PRINTCLIENT && pMsg->wParam != 0;
      if ((bPrint || pMsg->message == WM_PAINT) && g_mapFormTabs.Lookup(pMsg->hwnd, pList)) {
        const HDC hDC = bPrint ? reinterpret_cast<HDC>(pMsg->wParam) : nullptr;
        for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
          pList->GetNext(pos)->PaintPageOnForm(hDC);
      }
    } catch (...) {
    }
  }
  return ::CallNextHookEx(g_hTabCallWndRetHook, nCode, wParam, lParam);
}

void CZELTabCtrl::PaintPageOnForm(HDC hDC) {
  if (GetSafeHwnd() == nullptr || !IsWindowVisible() || m_hWndForm == nullptr || HasParentWnd())
    return;
  CRect rcPage;
  if (!GetPageRect(CWnd::FromHandle(m_hWndForm), &rcPage)) return;
  // A form that paints its background in WM_PAINT still has that paint to
  // come after an erase: it comes first (the hook paints the page after it).
  if (hDC == nullptr && ::GetUpdateRect(m_hWndForm, nullptr, FALSE)) {
    ::UpdateWindow(m_hWndForm);
    return;
  }
  // On the screen the page also goes under the group boxes, which a form
  // that clips its children would leave unpainted; they are drawn again
  // over it below.
  HDC hPaint = hDC != nullptr ? hDC : ::GetDCEx(m_hWndForm, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
  if (hPaint == nullptr) return;
  const int nSaved = ::SaveDC(hPaint);
  ::SelectClipRgn(hPaint, nullptr);
  POINT ptOrigin = {0, 0};
  ::ClientToScreen(m_hWndForm, &ptOrigin);
  // The form's controls, this one included, are not painted over.
  ClipRecord clip{hPaint, ptOrigin};
  ::EnumChildWindows(m_hWndForm, &ExcludeChildProc, reinterpret_cast<LPARAM>(&clip));
  DrawPageBackground(CDC::FromHandle(hPaint), rcPage);
  ::RestoreDC(hPaint, nSaved);
  if (hDC != nullptr) return;
  ::ReleaseDC(m_hWndForm, hPaint);
  if (g_bRepaintingGroupBoxes) return;
  CArray<HWND, HWND> groups;
  ::EnumChildWindows(m_hWndForm, &CollectGroupBoxProc, reinterpret_cast<LPARAM>(&groups));
  g_bRepaintingGroupBoxes = true;
  for (INT_PTR i = 0; i < groups.GetSize(); ++i) {
    RECT rc;
    ::GetWindowRect(groups[i], &rc);
    ::MapWindowPoints(nullptr, m_hWndForm, reinterpret_cast<POINT*>(&rc), 2);
    RECT over;
    if (::IntersectRect(&over, &rc, &rcPage))
      ::RedrawWindow(groups[i], nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  g_bRepaintingGroupBoxes = false;
}

void CZELTabCtrl::RepaintPages() {
  if (m_hWndForm == nullptr) {
    InvalidateControl(nullptr, TRUE);
    return;
  }
  ::RedrawWindow(m_hWndForm, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  if (CZELParentWnd* pParent = CZELParentWnd::Find(m_hWndForm)) {
    if (pParent->GetSafeHwnd() != nullptr)
      ::RedrawWindow(pParent->GetSafeHwnd(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return;
  }
  if (HasParentWnd()) return;
  for (CWnd* pWnd : g_listTabControls) {
    CZELOleBase* p = static_cast<CZELOleBase*>(pWnd);
    HWND h = p->GetSafeHwnd();
    if (h != nullptr && ::IsWindowVisible(h) && p->GetFormWindow() == m_hWndForm)
      ::SendMessageW(h, ZEL_WM_TABPAINTPAGE, 0, 0);
  }
}

LRESULT CZELTabCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message < ZEL_WM_TABPAINTPAGE || message > ZEL_WM_TABPAGEPAINT)
    return CZELOleBase::WindowProc(message, wParam, lParam);
  try {
    return OnTabMessage(message, wParam, lParam);
  } catch (...) {
    return 0;
  }
}

LRESULT CZELTabCtrl::OnTabMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case ZEL_WM_TABPAINTPAGE:
      // A device context from another thread is not ours to paint into.
      if (wParam == 0 || SentByThisThread()) PaintPageOnForm(reinterpret_cast<HDC>(wParam));
      return 0;
    case ZEL_WM_TABREMOVEACCELS:
      RemoveAccelerators();
      InvalidateControl(nullptr, TRUE);
      return 0;
    case ZEL_WM_TABREGISTERACCELS:
      RegisterAccelerators();
      InvalidateControl(nullptr, TRUE);
      return 0;
    case ZEL_WM_TABPAGERECT: {
      auto* pWnd = reinterpret_cast<CWnd*>(wParam);
      auto* pRect = reinterpret_cast<RECT*>(lParam);
      if (pRect == nullptr || !SentByThisThread() || !IsKnownWindowObject(pWnd)) return 0;
      CRect rc;
      if (GetPageRect(pWnd, &rc)) *pRect = rc;
      return 0;
    }
    case ZEL_WM_TABPAGEPAINT: {
      auto* pDC = reinterpret_cast<CDC*>(wParam);
      auto* pRect = reinterpret_cast<const RECT*>(lParam);
      if (pDC == nullptr || pRect == nullptr || !SentByThisThread()) return 0;
      DrawPageBackground(pDC, CRect(*pRect));
      return 0;
    }
    default:
      return CZELOleBase::WindowProc(message, wParam, lParam);
  }
}
