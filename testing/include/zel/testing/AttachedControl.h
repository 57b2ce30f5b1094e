// A control object the test made itself (CoCreateInstance, a class factory)
// that gets its site and its window only when the test attaches it to a
// container window with atl.dll's AtlAxAttachControl: client site, then
// in-place activation. So a test can load a control's properties or fill it
// before its window exists, as a host does that creates controls itself.
#pragma once

#include <windows.h>

#include <ole2.h>

namespace zel::testing {

class AttachedControl {
 public:
  AttachedControl() = default;
  ~AttachedControl() {
    Detach();
    if (m_hAtl) ::FreeLibrary(m_hAtl);
  }
  AttachedControl(const AttachedControl&) = delete;
  AttachedControl& operator=(const AttachedControl&) = delete;

  // A new child window of `parent` at `rc` becomes the container of
  // pControl (which keeps its own references); AtlAxAttachControl's answer.
  HRESULT Attach(IUnknown* pControl, HWND parent, const RECT& rc) {
    Detach();
    if (m_hAtl == nullptr) m_hAtl = ::LoadLibraryW(L"atl.dll");
    using AttachFn = HRESULT(WINAPI*)(IUnknown*, HWND, IUnknown**);
    auto attach = m_hAtl ? reinterpret_cast<AttachFn>(
                               reinterpret_cast<void*>(::GetProcAddress(m_hAtl, "AtlAxAttachControl")))
                         : nullptr;
    if (attach == nullptr) return HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);
    m_hContainer = ::CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, rc.left, rc.top,
                                     rc.right - rc.left, rc.bottom - rc.top, parent, nullptr,
                                     ::GetModuleHandleW(nullptr), nullptr);
    if (m_hContainer == nullptr) return HRESULT_FROM_WIN32(::GetLastError());
    m_pControl = pControl;
    return attach(pControl, m_hContainer, &m_pHost);
  }

  // Destroys the container window: the container deactivates the control,
  // whose window goes with it.
  void Detach() {
    if (m_hContainer) ::DestroyWindow(m_hContainer);
    m_hContainer = nullptr;
    if (m_pHost) m_pHost->Release();
    m_pHost = nullptr;
    m_pControl = nullptr;
  }

  HWND container() const { return m_hContainer; }
  // The control's own window (IOleWindow::GetWindow); null while detached.
  HWND window() const {
    HWND hWnd = nullptr;
    IOleWindow* p = nullptr;
    if (m_pControl && SUCCEEDED(m_pControl->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&p)))) {
      p->GetWindow(&hWnd);
      p->Release();
    }
    return hWnd;
  }

 private:
  HMODULE m_hAtl = nullptr;
  HWND m_hContainer = nullptr;
  IUnknown* m_pHost = nullptr;
  IUnknown* m_pControl = nullptr;
};

}  // namespace zel::testing
