// A fresh folder under the temporary directory for one test, removed with
// everything in it afterwards.
#pragma once

#include <windows.h>

#include <string>

namespace zel::testing {

inline void RemoveTree(const std::wstring& dir) {
  WIN32_FIND_DATAW data;
  HANDLE h = FindFirstFileW((dir + L"\\*").c_str(), &data);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = data.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = dir + L"\\" + name;
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(path);
      else
        DeleteFileW(path.c_str());
    } while (FindNextFileW(h, &data));
    FindClose(h);
  }
  RemoveDirectoryW(dir.c_str());
}

class TempDir {
 public:
  TempDir() {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    static LONG s_counter = 0;
    wchar_t name[64];
    swprintf(name, 64, L"zel-launcher-%lu-%ld", GetCurrentProcessId(),
             InterlockedIncrement(&s_counter));
    m_path = std::wstring(base) + name;
    RemoveTree(m_path);
    CreateDirectoryW(m_path.c_str(), nullptr);
  }
  ~TempDir() { RemoveTree(m_path); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::wstring& Path() const { return m_path; }
  std::wstring operator/(const std::wstring& name) const { return m_path + L"\\" + name; }

  // Writes the bytes as they are (INI files here are plain 8-bit text).
  void Write(const std::wstring& name, const std::string& text) const {
    HANDLE f =
        CreateFileW((*this / name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(f);
  }
  bool Exists(const std::wstring& name) const {
    return GetFileAttributesW((*this / name).c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  std::string Read(const std::wstring& name) const {
    std::string out;
    // Shares everything: a writer renaming its finished file into place
    // holds it open for deleting a moment after the new name appears.
    HANDLE f = CreateFileW((*this / name).c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return out;
    char buf[4096];
    DWORD n = 0;
    while (ReadFile(f, buf, sizeof(buf), &n, nullptr) && n > 0) out.append(buf, n);
    CloseHandle(f);
    return out;
  }

 private:
  std::wstring m_path;
};

}  // namespace zel::testing
