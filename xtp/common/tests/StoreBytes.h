// What a save writes in each of the four stores, as bytes that tests can
// keep and compare: the archive's stream, the INI file, the XML file, and
// for the registry a text of the saved key tree (each key's values in the
// order the registry gives them, then its sub-keys). A load reads such
// bytes back through the same store.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/win/App.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeIniFile.h"
#include "xtp/common/XTPPropExchangeRegistry.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/TempDir.h"

namespace xtp_testing {

enum class Store { Archive, Ini, Registry, Xml };
inline constexpr Store kStores[] = {Store::Archive, Store::Ini, Store::Registry, Store::Xml};

// The last part of a kept file's name: "ribbon_with_groups.ini".
inline const char* StoreSuffix(Store store) {
  switch (store) {
    case Store::Archive: return "bin";
    case Store::Ini: return "ini";
    case Store::Registry: return "registry.txt";
    default: return "xml";
  }
}

using Exchange = std::function<void(CXTPPropExchange*)>;

namespace detail {

inline std::string Utf8(const wchar_t* p, size_t n) {
  std::string s;
  if (n == 0) return s;
  s.resize(::WideCharToMultiByte(CP_UTF8, 0, p, static_cast<int>(n), nullptr, 0, nullptr, nullptr));
  ::WideCharToMultiByte(CP_UTF8, 0, p, static_cast<int>(n), s.data(), static_cast<int>(s.size()),
                        nullptr, nullptr);
  return s;
}

inline std::wstring Wide(const std::string& s) {
  std::wstring w;
  if (s.empty()) return w;
  w.resize(::MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0));
  ::MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(),
                        static_cast<int>(w.size()));
  return w;
}

// "[path]" lines, then "name=dword:n", "name=sz:text" or "name=hex:bytes".
inline void KeyText(HKEY hKey, const std::wstring& path, std::string& out) {
  out += "[" + Utf8(path.c_str(), path.size()) + "]\r\n";
  for (DWORD i = 0;; ++i) {
    wchar_t szName[256];
    DWORD cchName = 256, dwType = 0, cb = 0;
    if (::RegEnumValueW(hKey, i, szName, &cchName, nullptr, &dwType, nullptr, &cb) != ERROR_SUCCESS)
      break;
    std::vector<BYTE> data(cb + 2, 0);
    cchName = 256;
    ::RegEnumValueW(hKey, i, szName, &cchName, nullptr, &dwType, data.data(), &cb);
    std::string line = Utf8(szName, cchName) + "=";
    if (dwType == REG_DWORD && cb == 4) {
      DWORD dw;
      memcpy(&dw, data.data(), 4);
      line += "dword:" + std::to_string(dw);
    } else if (dwType == REG_SZ) {
      const auto* pch = reinterpret_cast<const wchar_t*>(data.data());
      size_t n = cb / sizeof(wchar_t);
      if (n && pch[n - 1] == 0) --n;
      line += "sz:" + Utf8(pch, n);
    } else {
      static const char kHex[] = "0123456789abcdef";
      line += "hex(" + std::to_string(dwType) + "):";
      for (DWORD b = 0; b < cb; ++b) {
        line += kHex[data[b] >> 4];
        line += kHex[data[b] & 15];
      }
    }
    out += line + "\r\n";
  }
  for (DWORD i = 0;; ++i) {
    wchar_t szName[256];
    DWORD cchName = 256;
    if (::RegEnumKeyExW(hKey, i, szName, &cchName, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      break;
    HKEY hSub = nullptr;
    if (::RegOpenKeyExW(hKey, szName, 0, KEY_READ, &hSub) != ERROR_SUCCESS) continue;
    KeyText(hSub, path + L"\\" + szName, out);
    ::RegCloseKey(hSub);
  }
}

// Writes the text KeyText made under hParent.
inline void WriteKeyText(HKEY hParent, const std::string& text) {
  HKEY hKey = nullptr;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 2;
    if (line.size() > 2 && line.front() == '[') {
      if (hKey) ::RegCloseKey(hKey);
      hKey = nullptr;
      ::RegCreateKeyExW(hParent, Wide(line.substr(1, line.size() - 2)).c_str(), 0, nullptr, 0,
                        KEY_ALL_ACCESS, nullptr, &hKey, nullptr);
      continue;
    }
    const size_t eq = line.find('='), colon = line.find(':', eq);
    if (!hKey || eq == std::string::npos || colon == std::string::npos) continue;
    const std::wstring name = Wide(line.substr(0, eq));
    const std::string kind = line.substr(eq + 1, colon - eq - 1), value = line.substr(colon + 1);
    if (kind == "dword") {
      const DWORD dw = static_cast<DWORD>(std::stoul(value));
      ::RegSetValueExW(hKey, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dw), 4);
    } else if (kind == "sz") {
      const std::wstring w = Wide(value);
      ::RegSetValueExW(hKey, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(w.c_str()),
                       static_cast<DWORD>((w.size() + 1) * sizeof(wchar_t)));
    } else {
      std::vector<BYTE> bytes;
      for (size_t i = 0; i + 1 < value.size(); i += 2)
        bytes.push_back(static_cast<BYTE>(std::stoul(value.substr(i, 2), nullptr, 16)));
      const DWORD dwType = static_cast<DWORD>(std::stoul(kind.substr(4)));
      ::RegSetValueExW(hKey, name.c_str(), 0, dwType, bytes.data(),
                       static_cast<DWORD>(bytes.size()));
    }
  }
  if (hKey) ::RegCloseKey(hKey);
}

// A key of this process's own below HKCU, gone with the object.
class TestKey {
 public:
  TestKey() {
    m_path = L"Software\\ZelTests\\StoreBytes" + std::to_wstring(::GetCurrentProcessId());
    AfxDelRegTreeHelper(HKEY_CURRENT_USER, m_path.c_str());
    ::RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &m_hKey, nullptr);
  }
  ~TestKey() {
    ::RegCloseKey(m_hKey);
    AfxDelRegTreeHelper(HKEY_CURRENT_USER, m_path.c_str());
  }
  TestKey(const TestKey&) = delete;
  TestKey& operator=(const TestKey&) = delete;
  HKEY m_hKey = nullptr;
  std::wstring m_path;
};

}  // namespace detail

// The bytes that saving through the exchange of a root section pszRoot
// writes (the save exchanges the schema itself where it wants one).
inline std::string SaveBytes(Store store, LPCTSTR pszRoot, const Exchange& save) {
  switch (store) {
    case Store::Archive: {
      const zel::testing::Bytes bytes = zel::testing::ArchiveBytes([&](CArchive& ar) {
        CXTPPropExchangeArchive px(ar);
        save(&px);
      });
      return std::string(bytes.begin(), bytes.end());
    }
    case Store::Ini: {
      zel::testing::TempDir dir;
      const std::wstring path = dir / L"store.ini";
      {
        auto* pIni = new CXTPPropExchangeIniFile(FALSE, nullptr, pszRoot);
        pIni->AssignFile(path.c_str());
        CXTPPropExchangeSection px(pIni);
        save(px);
      }
      return dir.Read(L"store.ini");
    }
    case Store::Registry: {
      detail::TestKey key;
      {
        CXTPPropExchangeSection px(new CXTPPropExchangeRegistry(FALSE, key.m_hKey, pszRoot));
        save(px);
      }
      std::string text;
      HKEY hRoot = nullptr;
      if (::RegOpenKeyExW(key.m_hKey, pszRoot, 0, KEY_READ, &hRoot) == ERROR_SUCCESS) {
        detail::KeyText(hRoot, pszRoot, text);
        ::RegCloseKey(hRoot);
      }
      return text;
    }
    default: {
      zel::testing::TempDir dir;
      const std::wstring path = dir / L"store.xml";
      auto* pPX = new CXTPPropExchangeXMLNode(FALSE, nullptr, pszRoot);
      save(pPX);
      EXPECT_EQ(S_OK, pPX->SaveToFile(path.c_str()));
      pPX->InternalRelease();
      return dir.Read(L"store.xml");
    }
  }
}

// Loads through the store from bytes such as SaveBytes gives.
inline void LoadBytes(Store store, LPCTSTR pszRoot, const std::string& bytes,
                      const Exchange& load) {
  switch (store) {
    case Store::Archive:
      zel::testing::LoadArchive(zel::testing::Bytes(bytes.begin(), bytes.end()),
                                [&](CArchive& ar) {
                                  CXTPPropExchangeArchive px(ar);
                                  load(&px);
                                });
      return;
    case Store::Ini: {
      zel::testing::TempDir dir;
      dir.Write(L"store.ini", bytes);
      auto* pIni = new CXTPPropExchangeIniFile(TRUE, nullptr, pszRoot);
      pIni->AssignFile((dir / L"store.ini").c_str());
      CXTPPropExchangeSection px(pIni);
      load(px);
      return;
    }
    case Store::Registry: {
      detail::TestKey key;
      detail::WriteKeyText(key.m_hKey, bytes);
      CXTPPropExchangeSection px(new CXTPPropExchangeRegistry(TRUE, key.m_hKey, pszRoot));
      load(px);
      return;
    }
    default: {
      zel::testing::TempDir dir;
      dir.Write(L"store.xml", bytes);
      CXTPPropExchangeSection px(new CXTPPropExchangeXMLNode(TRUE, nullptr, pszRoot));
      ASSERT_TRUE(static_cast<CXTPPropExchangeXMLNode*>(&*px)->LoadFromFile(
          (dir / L"store.xml").c_str()));
      load(px);
      return;
    }
  }
}

// Bytes a text store saved, with the first stored count nFrom (its "Count"
// value) made nTo: a damaged count. Unchanged when there is none.
inline std::string WithCount(Store store, std::string bytes, DWORD nFrom, DWORD nTo) {
  std::string from, to;
  switch (store) {
    case Store::Ini:
      from = "Count=" + std::to_string(nFrom) + "\r\n";
      to = "Count=" + std::to_string(nTo) + "\r\n";
      break;
    case Store::Registry:
      from = "Count=dword:" + std::to_string(nFrom) + "\r\n";
      to = "Count=dword:" + std::to_string(nTo) + "\r\n";
      break;
    case Store::Xml:
      from = "Count=\"" + std::to_string(nFrom) + "\"";
      to = "Count=\"" + std::to_string(nTo) + "\"";
      break;
    default:
      return bytes;
  }
  const size_t at = bytes.find(from);
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

// One past the largest number written anywhere in a stored text: no
// numbered value or section a store reads from it lies beyond.
inline DWORD NumberLimit(const std::wstring& text) {
  ULONGLONG nMax = 0, n = 0;
  bool bDigits = false;
  for (size_t i = 0; i <= text.size(); ++i) {
    const wchar_t ch = i < text.size() ? text[i] : L' ';
    if (ch >= L'0' && ch <= L'9') {
      n = std::min<ULONGLONG>(n * 10 + static_cast<ULONGLONG>(ch - L'0'), 0xFFFFFFFFull);
      bDigits = true;
    } else if (bDigits) {
      nMax = std::max(nMax, n + 1);
      n = 0;
      bDigits = false;
    }
  }
  return static_cast<DWORD>(std::min<ULONGLONG>(nMax, 0xFFFFFFFFull));
}

// The name of the file that keeps what a save in the store writes:
// "report_with_records.ini".
inline std::string KeptName(const char* pszWhat, Store store) {
  return std::string(pszWhat) + "." + StoreSuffix(store);
}

// A kept file, from the test program's resources: RCDATA named by the file
// name in capitals, each '.' a '_' ("REPORT_WITH_RECORDS_INI").
inline std::string KeptFile(const std::string& name) {
  std::string id;
  for (char ch : name) id += ch == '.' ? '_' : static_cast<char>(toupper(static_cast<unsigned char>(ch)));
  HMODULE hModule = ::GetModuleHandleW(nullptr);
  HRSRC hRes = ::FindResourceA(hModule, id.c_str(), MAKEINTRESOURCEA(10));
  if (!hRes) {
    ADD_FAILURE() << "no kept file " << name;
    return std::string();
  }
  HGLOBAL hData = ::LoadResource(hModule, hRes);
  return std::string(static_cast<const char*>(::LockResource(hData)),
                     ::SizeofResource(hModule, hRes));
}

}  // namespace xtp_testing
