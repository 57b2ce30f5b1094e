#include "zel/testing/Registry.h"

#include <vector>

namespace zel::testing {

namespace {

std::vector<std::wstring> SubkeysOf(HKEY hKey) {
  std::vector<std::wstring> subkeys;
  std::vector<wchar_t> name(256);  // the longest key name the registry allows
  for (DWORD i = 0;; ++i) {
    DWORD cchName = static_cast<DWORD>(name.size());
    const LONG rc =
        ::RegEnumKeyExW(hKey, i, name.data(), &cchName, nullptr, nullptr, nullptr, nullptr);
    if (rc == ERROR_NO_MORE_ITEMS) break;
    if (rc == ERROR_SUCCESS) subkeys.emplace_back(name.data(), cchName);
  }
  return subkeys;
}

void SnapshotKey(HKEY hKey, const std::wstring& path, RegistrySnapshot& out) {
  out[path + L"|"] = L"<key>";
  // Longest names and data the registry allows.
  std::vector<wchar_t> name(16384);
  std::vector<BYTE> data(1 << 16);
  for (DWORD i = 0;; ++i) {
    DWORD cchName = static_cast<DWORD>(name.size());
    DWORD cbData = static_cast<DWORD>(data.size());
    DWORD type = 0;
    const LONG rc =
        ::RegEnumValueW(hKey, i, name.data(), &cchName, nullptr, &type, data.data(), &cbData);
    if (rc == ERROR_NO_MORE_ITEMS) break;
    if (rc != ERROR_SUCCESS) continue;
    std::wstring text = std::to_wstring(type) + L":";
    if (type == REG_SZ || type == REG_EXPAND_SZ)
      text.append(reinterpret_cast<const wchar_t*>(data.data()), cbData / sizeof(wchar_t));
    else
      for (DWORD b = 0; b < cbData; ++b) text += std::to_wstring(data[b]) + L",";
    out[path + L"|" + std::wstring(name.data(), cchName)] = text;
  }
  for (const std::wstring& sub : SubkeysOf(hKey)) {
    HKEY hSub = nullptr;
    if (::RegOpenKeyExW(hKey, sub.c_str(), 0, KEY_READ, &hSub) != ERROR_SUCCESS) continue;
    SnapshotKey(hSub, path.empty() ? sub : path + L"\\" + sub, out);
    ::RegCloseKey(hSub);
  }
}

}  // namespace

bool RegistryKeyExists(HKEY hRoot, const std::wstring& path) {
  HKEY hKey = nullptr;
  if (::RegOpenKeyExW(hRoot, path.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS) return false;
  ::RegCloseKey(hKey);
  return true;
}

std::optional<std::wstring> RegistryString(HKEY hRoot, const std::wstring& path,
                                           const wchar_t* lpszName, DWORD* pType, DWORD* pcbData) {
  HKEY hKey = nullptr;
  if (::RegOpenKeyExW(hRoot, path.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
    return std::nullopt;
  DWORD type = 0;
  DWORD cb = 0;
  LONG rc = ::RegQueryValueExW(hKey, lpszName, nullptr, &type, nullptr, &cb);
  std::vector<BYTE> data(cb + sizeof(wchar_t));
  if (rc == ERROR_SUCCESS)
    rc = ::RegQueryValueExW(hKey, lpszName, nullptr, &type, data.data(), &cb);
  ::RegCloseKey(hKey);
  if (pType) *pType = type;
  if (pcbData) *pcbData = cb;
  if (rc != ERROR_SUCCESS) return std::nullopt;
  // The stored terminator, if any, is not part of the text.
  std::wstring text(reinterpret_cast<const wchar_t*>(data.data()), cb / sizeof(wchar_t));
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return text;
}

std::optional<DWORD> RegistryDword(HKEY hRoot, const std::wstring& path, const wchar_t* lpszName) {
  HKEY hKey = nullptr;
  if (::RegOpenKeyExW(hRoot, path.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
    return std::nullopt;
  DWORD type = 0;
  DWORD value = 0;
  DWORD cb = sizeof(value);
  const LONG rc =
      ::RegQueryValueExW(hKey, lpszName, nullptr, &type, reinterpret_cast<BYTE*>(&value), &cb);
  ::RegCloseKey(hKey);
  if (rc != ERROR_SUCCESS || type != REG_DWORD || cb != sizeof(value)) return std::nullopt;
  return value;
}

std::vector<std::wstring> RegistrySubkeys(HKEY hRoot, const std::wstring& path) {
  HKEY hKey = nullptr;
  if (::RegOpenKeyExW(hRoot, path.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS) return {};
  std::vector<std::wstring> subkeys = SubkeysOf(hKey);
  ::RegCloseKey(hKey);
  return subkeys;
}

std::wstring ClassesRootString(const std::wstring& key, const wchar_t* lpszName,
                               const std::wstring& missing) {
  DWORD type = 0;
  const std::optional<std::wstring> value = RegistryString(HKEY_CLASSES_ROOT, key, lpszName, &type);
  return value && type == REG_SZ ? *value : missing;
}

RegistrySnapshot SnapshotRegistry(HKEY hRoot, const std::wstring& path) {
  RegistrySnapshot out;
  if (path.empty()) {
    SnapshotKey(hRoot, path, out);
    return out;
  }
  HKEY hKey = nullptr;
  if (::RegOpenKeyExW(hRoot, path.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS) return out;
  SnapshotKey(hKey, path, out);
  ::RegCloseKey(hKey);
  return out;
}

}  // namespace zel::testing
