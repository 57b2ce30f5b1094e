// The registry readers against a key the test writes: values of each type,
// the keys below a key, and what a missing key or a value of another type
// answers.
#include "zel/testing/Registry.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

namespace {

const wchar_t kRoot[] = L"Software\\ZelTestingRegistry";

// Each test runs against a key built afresh under HKEY_CURRENT_USER and removed afterwards. SetUp
// deletes the tree first as well, so keys left by a run that stopped midway cannot show up among
// the subkeys.
class RegistryReaders : public ::testing::Test {
 protected:
  void SetUp() override {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kRoot);
    HKEY hKey = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kRoot, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                &hKey, nullptr),
              ERROR_SUCCESS);
    // The top bit is set: the same bits read as a signed int are -12, while the test expects the
    // unsigned 4294967284.
    const DWORD dw = 0xFFFFFFF4;
    ::RegSetValueExW(hKey, L"Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dw), sizeof(dw));
    // sizeof takes in the terminating null, so six characters are stored; the reader is expected
    // to answer the five of the word.
    const wchar_t text[] = L"seven";
    ::RegSetValueExW(hKey, L"Text", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof(text));
    const BYTE four[] = {1, 2, 3, 4};
    ::RegSetValueExW(hKey, L"Bytes", 0, REG_BINARY, four, sizeof(four));
    // Made out of alphabetical order; the test sorts what it gets, so it asks nothing about the
    // order of enumeration.
    for (const wchar_t* sub : {L"b", L"a", L"c"}) {
      HKEY hSub = nullptr;
      ::RegCreateKeyExW(hKey, sub, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hSub, nullptr);
      ::RegCloseKey(hSub);
    }
    ::RegCloseKey(hKey);
  }
  void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kRoot); }
};

TEST_F(RegistryReaders, NumbersOnlyFromDwordValues) {
  EXPECT_EQ(zel::testing::RegistryDword(HKEY_CURRENT_USER, kRoot, L"Number"), 0xFFFFFFF4u);
  // Four bytes of another type are not a number.
  EXPECT_EQ(zel::testing::RegistryDword(HKEY_CURRENT_USER, kRoot, L"Bytes"), std::nullopt);
  EXPECT_EQ(zel::testing::RegistryDword(HKEY_CURRENT_USER, kRoot, L"Text"), std::nullopt);
  EXPECT_EQ(zel::testing::RegistryDword(HKEY_CURRENT_USER, kRoot, L"Missing"), std::nullopt);
  EXPECT_EQ(zel::testing::RegistryDword(HKEY_CURRENT_USER, L"Software\\ZelNoSuchKey", L"Number"),
            std::nullopt);
  EXPECT_EQ(zel::testing::RegistryString(HKEY_CURRENT_USER, kRoot, L"Text"), L"seven");
}

TEST_F(RegistryReaders, SubkeysAreTheKeysRightBelow) {
  std::vector<std::wstring> subkeys = zel::testing::RegistrySubkeys(HKEY_CURRENT_USER, kRoot);
  std::sort(subkeys.begin(), subkeys.end());
  EXPECT_EQ(subkeys, (std::vector<std::wstring>{L"a", L"b", L"c"}));
  // This key exists but has nothing below it, and a missing key also answers an empty list, so the
  // result does not tell the two cases apart.
  EXPECT_TRUE(zel::testing::RegistrySubkeys(HKEY_CURRENT_USER, std::wstring(kRoot) + L"\\a").empty());
  EXPECT_TRUE(zel::testing::RegistrySubkeys(HKEY_CURRENT_USER, L"Software\\ZelNoSuchKey").empty());
}

}  // namespace
