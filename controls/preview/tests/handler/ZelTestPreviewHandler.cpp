// A stand-in shell preview handler for the Preview control's tests: an
// in-process COM server with two classes implementing IPreviewHandler, one
// initialised with a file name, one with a stream. Every call it receives is
// written to a log that the tests read through ZelTestPreviewLog (the DLL
// COM loads is the same module the test loads by path).
#include <windows.h>

#include <propsys.h>
#include <shobjidl.h>

#include <new>
#include <string>

namespace {

// {5A1D1C73-0F5E-4C0B-9E44-6A1F8E3C2B01}, {5A1D1C73-0F5E-4C0B-9E44-6A1F8E3C2B02}
const CLSID kFileHandler = {
    0x5a1d1c73, 0x0f5e, 0x4c0b, {0x9e, 0x44, 0x6a, 0x1f, 0x8e, 0x3c, 0x2b, 0x01}};
const CLSID kStreamHandler = {
    0x5a1d1c73, 0x0f5e, 0x4c0b, {0x9e, 0x44, 0x6a, 0x1f, 0x8e, 0x3c, 0x2b, 0x02}};

std::wstring g_log;
LONG g_objects = 0;

void Log(const std::wstring& line) { g_log += line + L"\n"; }

std::wstring RectText(const RECT* rc) {
  if (rc == nullptr) return L"null";
  return std::to_wstring(rc->left) + L"," + std::to_wstring(rc->top) + L"," +
         std::to_wstring(rc->right) + L"," + std::to_wstring(rc->bottom);
}

class Handler final : public IPreviewHandler,
                      public IInitializeWithFile,
                      public IInitializeWithStream {
 public:
  explicit Handler(bool bStream) : m_bStream(bStream) { ::InterlockedIncrement(&g_objects); }
  ~Handler() {
    Log(L"Destroyed");
    ::InterlockedDecrement(&g_objects);
  }

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    if (riid == IID_IUnknown || riid == IID_IPreviewHandler)
      *ppv = static_cast<IPreviewHandler*>(this);
    else if (riid == IID_IInitializeWithFile && !m_bStream)
      *ppv = static_cast<IInitializeWithFile*>(this);
    else if (riid == IID_IInitializeWithStream && m_bStream)
      *ppv = static_cast<IInitializeWithStream*>(this);
    if (*ppv == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ::InterlockedIncrement(&m_refs); }
  STDMETHODIMP_(ULONG) Release() override {
    const LONG n = ::InterlockedDecrement(&m_refs);
    if (n == 0) delete this;
    return n;
  }

  // IInitializeWithFile
  STDMETHODIMP Initialize(LPCWSTR pszFilePath, DWORD grfMode) override {
    Log(L"InitializeFile " + std::wstring(pszFilePath ? pszFilePath : L"(null)") + L" " +
        std::to_wstring(grfMode));
    return S_OK;
  }
  // IInitializeWithStream: the stream's bytes as hexadecimal digits.
  STDMETHODIMP Initialize(IStream* pstream, DWORD grfMode) override {
    std::wstring bytes;
    BYTE buffer[256];
    ULONG n = 0;
    while (pstream != nullptr && SUCCEEDED(pstream->Read(buffer, sizeof(buffer), &n)) && n > 0) {
      for (ULONG i = 0; i < n; ++i) {
        wchar_t hex[3];
        swprintf(hex, 3, L"%02x", buffer[i]);
        bytes += hex;
      }
    }
    Log(L"InitializeStream " + bytes + L" " + std::to_wstring(grfMode));
    return S_OK;
  }

  // IPreviewHandler
  STDMETHODIMP SetWindow(HWND hwnd, const RECT* prc) override {
    m_hParent = hwnd;
    Log(L"SetWindow " + std::to_wstring(reinterpret_cast<UINT_PTR>(hwnd)) + L" " + RectText(prc));
    return S_OK;
  }
  STDMETHODIMP SetRect(const RECT* prc) override {
    Log(L"SetRect " + RectText(prc));
    if (m_hChild != nullptr && prc != nullptr)
      ::MoveWindow(m_hChild, prc->left, prc->top, prc->right - prc->left, prc->bottom - prc->top,
                   TRUE);
    return S_OK;
  }
  // Shows its own child window over the control, as a real handler does.
  STDMETHODIMP DoPreview() override {
    Log(L"DoPreview");
    RECT rc = {};
    ::GetClientRect(m_hParent, &rc);
    m_hChild = ::CreateWindowExW(0, L"STATIC", L"zeltest preview", WS_CHILD | WS_VISIBLE, 0, 0,
                                 rc.right, rc.bottom, m_hParent, nullptr, nullptr, nullptr);
    return S_OK;
  }
  STDMETHODIMP Unload() override {
    Log(L"Unload");
    if (m_hChild != nullptr) ::DestroyWindow(m_hChild);
    m_hChild = nullptr;
    return S_OK;
  }
  STDMETHODIMP SetFocus() override { return S_OK; }
  STDMETHODIMP QueryFocus(HWND* phwnd) override {
    if (phwnd) *phwnd = nullptr;
    return S_FALSE;
  }
  STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }

 private:
  LONG m_refs = 1;
  bool m_bStream;
  HWND m_hParent = nullptr;
  HWND m_hChild = nullptr;
};

class Factory final : public IClassFactory {
 public:
  explicit Factory(bool bStream) : m_bStream(bStream) {}
  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IClassFactory) {
      *ppv = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP CreateInstance(IUnknown* pOuter, REFIID riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    if (pOuter != nullptr) return CLASS_E_NOAGGREGATION;
    auto* p = new (std::nothrow) Handler(m_bStream);
    if (p == nullptr) return E_OUTOFMEMORY;
    Log(m_bStream ? L"Created stream" : L"Created file");
    const HRESULT hr = p->QueryInterface(riid, ppv);
    p->Release();
    return hr;
  }
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }

 private:
  bool m_bStream;
};

Factory g_fileFactory(false);
Factory g_streamFactory(true);

}  // namespace

extern "C" {

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  if (rclsid == kFileHandler) return g_fileFactory.QueryInterface(riid, ppv);
  if (rclsid == kStreamHandler) return g_streamFactory.QueryInterface(riid, ppv);
  if (ppv) *ppv = nullptr;
  return CLASS_E_CLASSNOTAVAILABLE;
}

// Kept loaded: the tests read its log.
STDAPI DllCanUnloadNow() { return S_FALSE; }

// The calls received since the last read, one a line; the log is emptied.
__declspec(dllexport) int ZelTestPreviewLog(wchar_t* buffer, int chars) {
  const int needed = static_cast<int>(g_log.size());
  if (buffer != nullptr && chars > needed) {
    ::memcpy(buffer, g_log.c_str(), (g_log.size() + 1) * sizeof(wchar_t));
    g_log.clear();
  }
  return needed;
}

// Handlers alive now.
__declspec(dllexport) int ZelTestPreviewObjects() { return static_cast<int>(g_objects); }

}  // extern "C"
