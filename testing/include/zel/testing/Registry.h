// Reading the registry in tests: whether a key exists, a value as text or
// number, the keys below a key, and every value below a key, to compare
// before and after.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zel::testing {

bool RegistryKeyExists(HKEY hRoot, const std::wstring& path);

// A value read as text (REG_SZ and REG_EXPAND_SZ as written, nothing
// expanded); nullopt when the key or the value is missing. The value's type
// and size in bytes, as the registry answers them, into *pType and *pcbData.
std::optional<std::wstring> RegistryString(HKEY hRoot, const std::wstring& path,
                                           const wchar_t* lpszName = nullptr,
                                           DWORD* pType = nullptr, DWORD* pcbData = nullptr);

// A REG_DWORD value; nullopt when the key or the value is missing or of
// another type.
std::optional<DWORD> RegistryDword(HKEY hRoot, const std::wstring& path,
                                   const wchar_t* lpszName);

// The names of the keys right below `path`, in the registry's order; none
// when the key is missing.
std::vector<std::wstring> RegistrySubkeys(HKEY hRoot, const std::wstring& path);

// A REG_SZ value of HKEY_CLASSES_ROOT\key as text; `missing` when the key or
// the value is missing or of another type.
std::wstring ClassesRootString(const std::wstring& key, const wchar_t* lpszName,
                               const std::wstring& missing = L"<none>");

// Every key and value below `path` (the key itself included): "sub\key|" for
// a key, "sub\key|name" for a value, mapped to "type:data" (text for the
// string types, decimal bytes "1,2," for the others; "<key>" for a key).
// Keys are named relative to hRoot, with `path` as their first part.
using RegistrySnapshot = std::map<std::wstring, std::wstring>;
RegistrySnapshot SnapshotRegistry(HKEY hRoot, const std::wstring& path);

}  // namespace zel::testing
