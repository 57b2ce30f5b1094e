// The application object's profile: a private INI file, or the registry.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "AppTestResources.h"
#include "mfc/Win.h"
#include "zel/testing/Registry.h"

namespace {

// Runs CWinApp's profile calls against both stores they can use, an INI file and the registry, and
// checks what is really stored as well as what is read back. The IniProfile fixture points the
// application at a temp file of its own, while RegistryProfile keeps its keys under one test key
// that is deleted before and after each test. Values go in through the Write calls, come back
// through the Get calls, and are also read directly as file bytes or registry values.
// SetRegistryKey is the switch between the stores, so the registry tests call it before they write
// a profile value.
std::wstring TempIni() {
  wchar_t folder[MAX_PATH];
  wchar_t file[MAX_PATH];
  ::GetTempPathW(MAX_PATH, folder);
  ::GetTempFileNameW(folder, L"ini", 0, file);
  ::DeleteFileW(file);
  return std::wstring(file) + L".ini";
}

// Reads in blocks of 4096 bytes until ReadFile reports zero bytes, which is the end of the file. A
// file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadFileBytes(const std::wstring& path) {
  std::string bytes;
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                           nullptr);
  if (h == INVALID_HANDLE_VALUE) return bytes;
  char buf[4096];
  DWORD n = 0;
  while (::ReadFile(h, buf, sizeof(buf), &n, nullptr) && n > 0) bytes.append(buf, n);
  ::CloseHandle(h);
  return bytes;
}

// An application whose profile is an INI file of its own in the temp folder.
class IniProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old name is released with free and the new one made with _wcsdup, so the member keeps
    // pointing to a block of the C runtime heap.
    free(const_cast<LPTSTR>(m_app.m_pszProfileName));
    m_app.m_pszProfileName = _wcsdup(m_path.c_str());
  }
  void TearDown() override { ::DeleteFileW(m_path.c_str()); }

  // The fixture is built anew for each test, so each one gets its own path and cannot see entries
  // another test wrote.
  std::wstring m_path = TempIni();
  CWinApp m_app{L"ProfileApp"};
};

TEST_F(IniProfile, IntegersRoundTrip) {
  // The default of 99 is none of these values, so an entry that was not written would show up as
  // 99. GetProfileInt answers unsigned: -5 comes back as 4294967291 and only the cast makes it -5
  // again.
  for (int n : {0, 1, 42, -5, 2147483647}) {
    ASSERT_TRUE(m_app.WriteProfileInt(L"Numbers", L"Value", n));
    EXPECT_EQ(static_cast<int>(m_app.GetProfileInt(L"Numbers", L"Value", 99)), n);
  }
  EXPECT_EQ(m_app.GetProfileInt(L"Numbers", L"Missing", 99), 99u);
  EXPECT_EQ(m_app.GetProfileInt(L"No such section", L"Value", 7), 7u);
}

TEST_F(IniProfile, StringsAreWrittenToThatFile) {
  ASSERT_TRUE(m_app.WriteProfileString(L"Texts", L"Name", L"Some value"));
  ASSERT_TRUE(m_app.WriteProfileInt(L"Texts", L"Count", 3));
  EXPECT_EQ(m_app.GetProfileString(L"Texts", L"Name"), L"Some value");
  // Comparing the whole file fixes the layout too: one section header, entries in the order
  // written, CRLF line ends and no byte order mark.
  EXPECT_EQ(ReadFileBytes(m_path), "[Texts]\r\nName=Some value\r\nCount=3\r\n");
  // Missing entries answer the default (empty without one).
  EXPECT_EQ(m_app.GetProfileString(L"Texts", L"Missing", L"fallback"), L"fallback");
  EXPECT_EQ(m_app.GetProfileString(L"Texts", L"Missing"), L"");
}

TEST_F(IniProfile, NullValueRemovesTheEntryAndNullEntryTheSection) {
  ASSERT_TRUE(m_app.WriteProfileString(L"A", L"One", L"1"));
  ASSERT_TRUE(m_app.WriteProfileString(L"A", L"Two", L"2"));
  ASSERT_TRUE(m_app.WriteProfileString(L"B", L"Three", L"3"));
  // A null value deletes just this entry, so the next read falls back to its default while Two
  // stays.
  ASSERT_TRUE(m_app.WriteProfileString(L"A", L"One", nullptr));
  EXPECT_EQ(m_app.GetProfileString(L"A", L"One", L"gone"), L"gone");
  EXPECT_EQ(m_app.GetProfileString(L"A", L"Two"), L"2");
  // With a null entry name the whole section A goes, and B must be left alone.
  ASSERT_TRUE(m_app.WriteProfileString(L"A", nullptr, nullptr));
  EXPECT_EQ(m_app.GetProfileString(L"A", L"Two", L"gone"), L"gone");
  EXPECT_EQ(m_app.GetProfileString(L"B", L"Three"), L"3");
}

TEST_F(IniProfile, LongStringsAreReadWhole) {
  CString value;
  // The letters cycle through the alphabet, so a piece lost or repeated in the middle changes the
  // text and not just its length.
  for (int i = 0; i < 700; i++) value.AppendChar(static_cast<wchar_t>(L'a' + i % 26));
  value += value;  // 1400 characters: more than the first read's buffer
  ASSERT_TRUE(m_app.WriteProfileString(L"Long", L"Text", value));
  EXPECT_EQ(m_app.GetProfileString(L"Long", L"Text"), value);
}

TEST_F(IniProfile, BinaryIsTwoLettersPerByteLowNibbleFirst) {
  BYTE data[] = {0x00, 0x1F, 0xA5, 0xFF};
  ASSERT_TRUE(m_app.WriteProfileBinary(L"Bin", L"Data", data, sizeof(data)));
  // Each nibble is added to 'A', the low one first. 0x1F gives F, which is 'P', then 1, which is
  // 'B'; 0xA5 gives "FK" in the same way.
  EXPECT_EQ(m_app.GetProfileString(L"Bin", L"Data"), L"AAPBFKPP");
  LPBYTE pRead = nullptr;
  UINT nBytes = 0;
  ASSERT_TRUE(m_app.GetProfileBinary(L"Bin", L"Data", &pRead, &nBytes));
  ASSERT_EQ(nBytes, sizeof(data));
  EXPECT_EQ(memcmp(pRead, data, sizeof(data)), 0);
  // The buffer comes from the call and belongs to the caller, who must release it with delete[].
  delete[] pRead;
  // Not such an encoding: no data.
  ASSERT_TRUE(m_app.WriteProfileString(L"Bin", L"Odd", L"ABC"));
  // Three letters cannot form whole pairs. pRead still holds the address freed above, so the null
  // check after this proves that the failing call resets the pointer itself.
  EXPECT_FALSE(m_app.GetProfileBinary(L"Bin", L"Odd", &pRead, &nBytes));
  EXPECT_EQ(pRead, nullptr);
  EXPECT_FALSE(m_app.GetProfileBinary(L"Bin", L"Missing", &pRead, &nBytes));
}

TEST(DefaultProfile, IsTheModuleNameDotIniInTheWindowsFolder) {
  // No name is passed and no fixture is used, so the application keeps the profile name it works
  // out for itself.
  CWinApp app;
  ASSERT_STREQ(app.m_pszProfileName, L"mfc_profile_tests.INI");
  wchar_t windows[MAX_PATH];
  ::GetWindowsDirectoryW(windows, MAX_PATH);
  // A bare file name without a folder is resolved to the Windows folder. The file is deleted
  // first, so finding it afterwards proves that this write made it.
  std::wstring path = std::wstring(windows) + L"\\mfc_profile_tests.INI";
  ::DeleteFileW(path.c_str());
  ASSERT_TRUE(app.WriteProfileString(L"Where", L"Key", L"here"));
  EXPECT_EQ(::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES, true);
  EXPECT_NE(ReadFileBytes(path).find("Key=here"), std::string::npos);
  ::DeleteFileW(path.c_str());
}

// --- The registry ---

class RegistryProfile : public ::testing::Test {
 protected:
  // Cleaning up before the test as well removes keys that an interrupted run may have left behind.
  void SetUp() override { Cleanup(); }
  void TearDown() override { Cleanup(); }
  void Cleanup() {
    HKEY hSoftware;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_ALL_ACCESS, &hSoftware) ==
        ERROR_SUCCESS) {
      // DelRegTree takes an open parent and the name of the key below it, hence the handle to
      // Software. Its result is ignored because the key is often not there yet.
      m_app.DelRegTree(hSoftware, L"ZelFrameworkTests");
      ::RegCloseKey(hSoftware);
    }
  }
  static bool KeyExists(const wchar_t* path) {
    return zel::testing::RegistryKeyExists(HKEY_CURRENT_USER, path);
  }

  CWinApp m_app{L"RegistryApp"};
};

TEST_F(RegistryProfile, SetRegistryKeyMovesTheProfileUnderTheApplicationsName) {
  // No registry key has been set yet, so there is no application key to open.
  EXPECT_EQ(m_app.GetAppRegistryKey(), nullptr);
  m_app.SetRegistryKey(IDS_APP_REGKEY);  // "ZelFrameworkTests" from the string table
  ASSERT_STREQ(m_app.m_pszRegistryKey, L"ZelFrameworkTests");
  // The profile name is now a key name between the registry key and the section, no longer a file
  // name.
  EXPECT_STREQ(m_app.m_pszProfileName, L"RegistryApp");

  ASSERT_TRUE(m_app.WriteProfileInt(L"Section", L"Number", -12));
  ASSERT_TRUE(m_app.WriteProfileString(L"Section", L"Text", L"in the registry"));
  // The zero inside the data would cut it short if it were handled as a string.
  BYTE data[] = {1, 2, 0, 255};
  ASSERT_TRUE(m_app.WriteProfileBinary(L"Section", L"Bytes", data, sizeof(data)));

  const std::wstring section = L"Software\\ZelFrameworkTests\\RegistryApp\\Section";
  // The number is stored as its 32-bit pattern, so -12 is 4294967284 in the registry and needs the
  // cast when read back.
  EXPECT_EQ(zel::testing::RegistryDword(HKEY_CURRENT_USER, section, L"Number"),
            static_cast<DWORD>(-12));
  DWORD dwType = 0;
  EXPECT_EQ(zel::testing::RegistryString(HKEY_CURRENT_USER, section, L"Text", &dwType),
            L"in the registry");
  EXPECT_EQ(dwType, static_cast<DWORD>(REG_SZ));

  EXPECT_EQ(static_cast<int>(m_app.GetProfileInt(L"Section", L"Number", 0)), -12);
  EXPECT_EQ(m_app.GetProfileString(L"Section", L"Text"), L"in the registry");
  EXPECT_EQ(m_app.GetProfileString(L"Section", L"Missing", L"dflt"), L"dflt");
  // The value exists but holds a string, and the default is answered instead of a converted text.
  EXPECT_EQ(m_app.GetProfileInt(L"Section", L"Text", 5), 5u);  // not a number
  LPBYTE pRead = nullptr;
  UINT nBytes = 0;
  ASSERT_TRUE(m_app.GetProfileBinary(L"Section", L"Bytes", &pRead, &nBytes));
  ASSERT_EQ(nBytes, sizeof(data));
  EXPECT_EQ(memcmp(pRead, data, sizeof(data)), 0);
  delete[] pRead;
}

TEST_F(RegistryProfile, NullValueRemovesTheValueAndNullEntryTheSectionKey) {
  m_app.SetRegistryKey(L"ZelFrameworkTests");
  ASSERT_TRUE(m_app.WriteProfileString(L"Gone", L"A", L"1"));
  ASSERT_TRUE(m_app.WriteProfileString(L"Gone", L"B", L"2"));
  ASSERT_TRUE(m_app.WriteProfileString(L"Gone", L"A", nullptr));
  EXPECT_EQ(m_app.GetProfileString(L"Gone", L"A", L"none"), L"none");
  EXPECT_EQ(m_app.GetProfileString(L"Gone", L"B"), L"2");
  ASSERT_TRUE(m_app.WriteProfileString(L"Gone", nullptr, nullptr));
  // Only the section's key may go; the application's key above it has to remain.
  EXPECT_FALSE(KeyExists(L"Software\\ZelFrameworkTests\\RegistryApp\\Gone"));
  EXPECT_TRUE(KeyExists(L"Software\\ZelFrameworkTests\\RegistryApp"));
}

TEST_F(RegistryProfile, DelRegTreeRemovesNestedKeys) {
  HKEY hKey;
  // Creating the deepest key also creates a and b on the way. With d added below, a has two
  // children and one of them has a child, so deletion has to handle both depth and siblings.
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\ZelFrameworkTests\\a\\b\\c", 0,
                              nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr),
            ERROR_SUCCESS);
  ::RegCloseKey(hKey);
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\ZelFrameworkTests\\a\\d", 0, nullptr,
                              0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr),
            ERROR_SUCCESS);
  ::RegCloseKey(hKey);
  HKEY hSoftware;
  ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_ALL_ACCESS, &hSoftware),
            ERROR_SUCCESS);
  EXPECT_EQ(m_app.DelRegTree(hSoftware, L"ZelFrameworkTests"), ERROR_SUCCESS);
  ::RegCloseKey(hSoftware);
  EXPECT_FALSE(KeyExists(L"Software\\ZelFrameworkTests"));
}

// An empty key name would name the parent itself: refused, nothing deleted.
TEST_F(RegistryProfile, DelRegTreeRefusesAnEmptyName) {
  HKEY hKey;
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\ZelFrameworkTests\\kept", 0, nullptr,
                              0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr),
            ERROR_SUCCESS);
  ::RegCloseKey(hKey);
  HKEY hTests;
  ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\ZelFrameworkTests", 0, KEY_ALL_ACCESS,
                            &hTests),
            ERROR_SUCCESS);
  // The free helper and the member function must both refuse, and the subkey created above has to
  // survive both calls.
  EXPECT_EQ(AfxDelRegTreeHelper(hTests, L""), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(m_app.DelRegTree(hTests, L""), ERROR_INVALID_PARAMETER);
  ::RegCloseKey(hTests);
  EXPECT_TRUE(KeyExists(L"Software\\ZelFrameworkTests\\kept"));
}

}  // namespace
