// Functions of a DLL found by name at run time: entries an older system
// lacks, or a DLL that is loaded only while a feature is in use. Whoever
// loads the DLL frees it; the pointers found are null where it is missing.
#pragma once

#include <windows.h>

#include <type_traits>

namespace zel {

// The function pszName of hModule, null where the module or the function is
// missing. GetProcAddress answers a generic function pointer; the cast goes
// through void* to keep -Wcast-function-type quiet.
template <typename F>
F FindProc(HMODULE hModule, const char* pszName) {
  static_assert(std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>>,
                "a function pointer type");
  return hModule ? reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(hModule, pszName)))
                 : nullptr;
}

// pfn set to FindProc's answer; true when the function was found.
template <typename F>
bool BindProc(HMODULE hModule, F& pfn, const char* pszName) {
  pfn = FindProc<F>(hModule, pszName);
  return pfn != nullptr;
}

// A system DLL shared by the classes that bind functions of it: the first
// Acquire loads it, the last Release frees it, so one user letting go never
// pulls the functions from under another. A use is counted also where the
// DLL is missing, so every Acquire is balanced by one Release.
class CRuntimeModule {
 public:
  explicit CRuntimeModule(const wchar_t* pszName) : m_pszName(pszName) {}
  CRuntimeModule(const CRuntimeModule&) = delete;
  CRuntimeModule& operator=(const CRuntimeModule&) = delete;

  // The module, null where it is missing.
  HMODULE Acquire();
  void Release();
  HMODULE Get() const { return m_hModule; }
  int GetUseCount() const { return m_nUses; }

 private:
  const wchar_t* m_pszName;
  HMODULE m_hModule = nullptr;
  int m_nUses = 0;
  SRWLOCK m_lock = SRWLOCK_INIT;
};

// Msimg32.dll (AlphaBlend, TransparentBlt, GradientFill), shared by the
// drawing helpers and the animation buffers.
CRuntimeModule& Msimg32Module();

}  // namespace zel
