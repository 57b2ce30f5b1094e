// The module whose resources the framework loads, and its string table.
#include <atomic>

#include "StringT.h"

// The image this code is linked into: the program, or the DLL.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace zel::mfc {

namespace {
std::atomic<HINSTANCE> g_hResourceModule{nullptr};
}

void SetResourceModule(HINSTANCE hInstance) { g_hResourceModule.store(hInstance); }

HINSTANCE GetResourceModule() {
  HINSTANCE h = g_hResourceModule.load();
  return h ? h : reinterpret_cast<HINSTANCE>(&__ImageBase);
}

namespace detail {

// String tables hold blocks of 16 counted UTF-16 strings; block n + 1 holds
// ids 16n to 16n + 15. An empty entry means there is no such string.
bool FindStringResource(HINSTANCE hInstance, UINT nID, const wchar_t** ppch, int* pnLength) {
  HRSRC hRes = ::FindResourceW(hInstance, MAKEINTRESOURCEW((nID >> 4) + 1), MAKEINTRESOURCEW(6));
  if (hRes == nullptr) return false;
  HGLOBAL hGlobal = ::LoadResource(hInstance, hRes);
  const auto* p = static_cast<const WCHAR*>(::LockResource(hGlobal));
  DWORD cbSize = ::SizeofResource(hInstance, hRes);
  if (p == nullptr) return false;
  const WCHAR* pEnd = p + cbSize / sizeof(WCHAR);
  for (UINT i = nID & 15; i > 0 && p < pEnd; --i) p += 1 + *p;
  if (p >= pEnd || *p == 0 || p + 1 + *p > pEnd) return false;
  *ppch = p + 1;
  *pnLength = *p;
  return true;
}

}  // namespace detail
}  // namespace zel::mfc
