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

}  // namespace zel
