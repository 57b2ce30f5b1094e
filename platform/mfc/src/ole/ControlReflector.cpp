// The reflector window of subclassed controls: a plain child at the
// control's place whose only child is the control's window. What that
// window tells its parent (WM_NOTIFY, WM_COMMAND) goes back to it as
// OCM_NOTIFY and OCM_COMMAND, as a reflecting container would send it.
#include <windows.h>

#include <olectl.h>

#include "mfc/ole/Control.h"

namespace {

constexpr wchar_t kReflectorClass[] = L"ZelOleReflector";

// The module that holds this code: a library may be unloaded and loaded
// again, and a class it left registered would call the old procedure.
HINSTANCE ThisModule() {
  HMODULE hModule = nullptr;
  ::GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&ThisModule), &hModule);
  return hModule;
}

bool RegisterReflectorClass(HINSTANCE hInstance, WNDPROC pfnProc) {
  WNDCLASSEXW existing = {};
  existing.cbSize = sizeof(existing);
  if (::GetClassInfoExW(hInstance, kReflectorClass, &existing)) {
    if (existing.lpfnWndProc == pfnProc) return true;
    ::UnregisterClassW(kReflectorClass, hInstance);
  }
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = pfnProc;
  wc.hInstance = hInstance;
  wc.lpszClassName = kReflectorClass;
  return ::RegisterClassExW(&wc) != 0;
}

}  // namespace

BOOL COleControl::IsSubclassedControl() { return FALSE; }

BOOL COleControl::AmbientMessageReflect() {
  if (m_pClientSite == nullptr) return FALSE;
  IDispatch* pAmbient = nullptr;
  if (FAILED(m_pClientSite->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pAmbient))) ||
      pAmbient == nullptr)
    return FALSE;
  DISPPARAMS params = {nullptr, nullptr, 0, 0};
  VARIANT result;
  ::VariantInit(&result);
  HRESULT hr = pAmbient->Invoke(DISPID_AMBIENT_MESSAGEREFLECT, IID_NULL, LOCALE_USER_DEFAULT,
                                DISPATCH_PROPERTYGET, &params, &result, nullptr, nullptr);
  pAmbient->Release();
  BOOL bReflect = FALSE;
  if (SUCCEEDED(hr) && SUCCEEDED(::VariantChangeType(&result, &result, 0, VT_BOOL)))
    bReflect = V_BOOL(&result) != VARIANT_FALSE;
  ::VariantClear(&result);
  return bReflect;
}

HWND COleControl::CreateReflector(HWND hWndParent, const CRect& rcPos) {
  DestroyReflector();
  HINSTANCE hInstance = ThisModule();
  if (!RegisterReflectorClass(hInstance, &ReflectorProc)) return nullptr;
  m_hWndReflector = ::CreateWindowExW(0, kReflectorClass, L"",
                                      WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                                      rcPos.left, rcPos.top, rcPos.Width(), rcPos.Height(),
                                      hWndParent, nullptr, hInstance, nullptr);
  if (m_hWndReflector != nullptr)
    ::SetWindowLongPtrW(m_hWndReflector, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  return m_hWndReflector;
}

void COleControl::DestroyReflector() {
  HWND hWnd = m_hWndReflector;
  m_hWndReflector = nullptr;
  if (hWnd == nullptr || !::IsWindow(hWnd)) return;
  ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
  ::DestroyWindow(hWnd);
}

LRESULT CALLBACK COleControl::ReflectorProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NOTIFY: {
      const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
      if (pHeader != nullptr && pHeader->hwndFrom != nullptr)
        return ::SendMessageW(pHeader->hwndFrom, OCM_NOTIFY, wParam, lParam);
      break;
    }
    case WM_COMMAND:
      // A control's notification; menus and accelerators carry no window.
      if (lParam != 0)
        return ::SendMessageW(reinterpret_cast<HWND>(lParam), OCM_COMMAND, wParam, lParam);
      break;
    case WM_SETFOCUS:
      // The reflector never keeps the focus: its control takes it.
      if (HWND hChild = ::GetWindow(hWnd, GW_CHILD)) {
        ::SetFocus(hChild);
        return 0;
      }
      break;
    case WM_NCDESTROY: {
      // Destroyed with its parent: the control forgets it.
      auto* pControl = reinterpret_cast<COleControl*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
      if (pControl != nullptr && pControl->m_hWndReflector == hWnd)
        pControl->m_hWndReflector = nullptr;
      break;
    }
    default:
      break;
  }
  return ::DefWindowProcW(hWnd, message, wParam, lParam);
}
