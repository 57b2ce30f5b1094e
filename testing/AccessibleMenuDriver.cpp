#include "zel/testing/AccessibleMenuDriver.h"

#include <oleacc.h>

namespace zel::testing {

namespace {

thread_local AccessibleMenuDriver* t_pAccessibleMenuDriver = nullptr;

VARIANT AccChildId(long nChild) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = nChild;
  return v;
}

bool IsAccessibleMenuPopup(IAccessible* pAcc) {
  VARIANT role;
  ::VariantInit(&role);
  const bool bMenu = SUCCEEDED(pAcc->get_accRole(AccChildId(CHILDID_SELF), &role)) &&
                     role.vt == VT_I4 && role.lVal == ROLE_SYSTEM_MENUPOPUP;
  ::VariantClear(&role);
  return bMenu;
}

struct AccessibleMenuSearch {
  HWND found = nullptr;
};

BOOL CALLBACK FindAccessibleMenuPopup(HWND hWnd, LPARAM lParam) {
  wchar_t cls[16] = {};
  ::GetClassNameW(hWnd, cls, 16);
  if (!::IsWindowVisible(hWnd) || lstrcmpW(cls, L"#32768") == 0) return TRUE;
  IAccessible* pAcc = AccessibleOfWindow(hWnd);
  if (!pAcc) return TRUE;
  const bool bMenu = IsAccessibleMenuPopup(pAcc);
  pAcc->Release();
  if (!bMenu) return TRUE;
  reinterpret_cast<AccessibleMenuSearch*>(lParam)->found = hWnd;
  return FALSE;
}

}  // namespace

IAccessible* AccessibleOfWindow(HWND hWnd) {
  using FromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
  static const FromWindow pfnFromWindow = [] {
    const HMODULE hOleacc = ::LoadLibraryW(L"oleacc.dll");
    return hOleacc != nullptr
               ? reinterpret_cast<FromWindow>(::GetProcAddress(hOleacc, "AccessibleObjectFromWindow"))
               : nullptr;
  }();
  IAccessible* pAcc = nullptr;
  if (pfnFromWindow == nullptr ||
      FAILED(pfnFromWindow(hWnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                           reinterpret_cast<void**>(&pAcc))))
    return nullptr;
  return pAcc;
}

AccessibleMenuDriver::AccessibleMenuDriver(Mode mode, std::wstring name, HWND hSite,
                                           unsigned timeoutMs)
    : m_mode(mode), m_name(std::move(name)), m_hSite(hSite),
      m_deadline(::GetTickCount64() + timeoutMs) {
  t_pAccessibleMenuDriver = this;
  m_nTimer = ::SetTimer(nullptr, 0, 20, &TimerProc);
}

AccessibleMenuDriver::~AccessibleMenuDriver() {
  if (m_nTimer != 0) ::KillTimer(nullptr, m_nTimer);
  if (t_pAccessibleMenuDriver == this) t_pAccessibleMenuDriver = nullptr;
}

bool AccessibleMenuDriver::ReadItems(HWND hWnd, std::vector<Item>& items) {
  items.clear();
  IAccessible* pAcc = AccessibleOfWindow(hWnd);
  if (!pAcc) return false;
  bool bMenu = IsAccessibleMenuPopup(pAcc);
  long nCount = 0;
  if (bMenu && FAILED(pAcc->get_accChildCount(&nCount))) bMenu = false;
  for (long i = 1; bMenu && i <= nCount; ++i) {
    Item item;
    BSTR bstrName = nullptr;
    if (SUCCEEDED(pAcc->get_accName(AccChildId(i), &bstrName)) && bstrName) item.name = bstrName;
    ::SysFreeString(bstrName);
    VARIANT state;
    ::VariantInit(&state);
    if (SUCCEEDED(pAcc->get_accState(AccChildId(i), &state)) && state.vt == VT_I4)
      item.nState = state.lVal;
    ::VariantClear(&state);
    // The controls' own objects carry their states and places.
    IDispatch* pChild = nullptr;
    if (SUCCEEDED(pAcc->get_accChild(AccChildId(i), &pChild)) && pChild) {
      IAccessible* pItem = nullptr;
      if (SUCCEEDED(pChild->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&pItem)))) {
        ::VariantInit(&state);
        if (SUCCEEDED(pItem->get_accState(AccChildId(CHILDID_SELF), &state)) && state.vt == VT_I4)
          item.nState = state.lVal;
        ::VariantClear(&state);
        long x = 0, y = 0, cx = 0, cy = 0;
        if (SUCCEEDED(pItem->accLocation(&x, &y, &cx, &cy, AccChildId(CHILDID_SELF))))
          item.rc = RECT{x, y, x + cx, y + cy};
        pItem->Release();
      }
      pChild->Release();
    }
    items.push_back(item);
  }
  pAcc->Release();
  return bMenu;
}

void CALLBACK AccessibleMenuDriver::TimerProc(HWND, UINT, UINT_PTR, DWORD) {
  if (t_pAccessibleMenuDriver != nullptr) t_pAccessibleMenuDriver->Tick();
}

void AccessibleMenuDriver::Close() {
  m_bDone = true;
  if (m_hSite) ::SendMessageW(m_hSite, WM_CANCELMODE, 0, 0);
}

void AccessibleMenuDriver::Tick() {
  if (m_bDone) return;
  AccessibleMenuSearch search;
  ::EnumThreadWindows(::GetCurrentThreadId(), &FindAccessibleMenuPopup, reinterpret_cast<LPARAM>(&search));
  if (::GetTickCount64() > m_deadline) {
    m_bTimedOut = true;
    if (search.found) Close();
    m_bDone = true;
    return;
  }
  if (!search.found) return;
  m_hWnd = search.found;
  ::GetWindowRect(m_hWnd, &m_rcWindow);
  ReadItems(m_hWnd, m_items);
  m_bDone = true;
  if (m_pfnOpen) m_pfnOpen(m_pOpenContext);
  if (m_mode == Look) return Close();
  for (size_t i = 0; i < m_items.size(); ++i) {
    if (m_items[i].name != m_name) continue;
    if (m_items[i].nState & (STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE)) break;
    IAccessible* pAcc = AccessibleOfWindow(m_hWnd);
    if (!pAcc) break;
    IDispatch* pChild = nullptr;
    IAccessible* pItem = nullptr;
    if (SUCCEEDED(pAcc->get_accChild(AccChildId(static_cast<long>(i) + 1), &pChild)) && pChild &&
        SUCCEEDED(pChild->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&pItem)))) {
      // The item's own default action: a click.
      m_bChosen = SUCCEEDED(pItem->accDoDefaultAction(AccChildId(CHILDID_SELF)));
      pItem->Release();
    }
    if (pChild) pChild->Release();
    pAcc->Release();
    if (m_bChosen) return;
    break;
  }
  Close();
}

}  // namespace zel::testing
