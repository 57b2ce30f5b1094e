#pragma once

// Where tests put the demonstration pictures they write (with
// zel::host::SaveDibPng): build/<target>/screenshots/<name>.png, beside the
// build's bin folder that holds the test program.

#include <windows.h>

#include <string>

namespace zel::testing {

inline std::wstring ScreenshotPath(const std::wstring& name) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return L"";
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  // Up from the program to bin/, then to the build folder.
  for (int up = 0; up < 2; ++up) {
    size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return L"";
    path.resize(slash);
  }
  path += L"\\screenshots";
  CreateDirectoryW(path.c_str(), nullptr);
  return path + L"\\" + name + L".png";
}

}  // namespace zel::testing
