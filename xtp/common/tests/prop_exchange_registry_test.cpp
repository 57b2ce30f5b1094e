// The registry store: the registry types of the values, keys created on
// load, defaults that remove values, clearing a section's subtree (never the
// parent's), blocks, and the application's key through the holder.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "mfc/win/App.h"
#include "xtp/common/XTPPropExchangeRegistry.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "zel/testing/Registry.h"

namespace {

using zel::testing::RegistryKeyExists;
using zel::testing::SnapshotRegistry;

// A key of this process's own under HKCU, removed afterwards.
class RegistryStore : public ::testing::Test {
 protected:
  // The process id in the name keeps two runs of the tests at the same time apart: process 1234
  // works under Software\ZelTests\XtpRegistry1234.
  RegistryStore() {
    wchar_t name[96];
    swprintf(name, 96, L"Software\\ZelTests\\XtpRegistry%lu", GetCurrentProcessId());
    m_path = name;
  }
  void SetUp() override {
    // Leftovers of a run that ended before its TearDown could sit under a reused process id. The
    // result is ignored because the key is normally absent.
    AfxDelRegTreeHelper(HKEY_CURRENT_USER, m_path.c_str());
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &m_hKey, nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    // The handle goes first: Windows only marks a key with open handles for deletion, and it
    // lingers until the last one closes.
    RegCloseKey(m_hKey);
    AfxDelRegTreeHelper(HKEY_CURRENT_USER, m_path.c_str());
  }
  // Makes a store that saves (FALSE) or loads (TRUE) in a section below m_hKey. The callers hand
  // the new object straight to a CXTPPropExchangeSection, so none of them releases it by hand.
  CXTPPropExchangeRegistry* Open(BOOL bLoading, LPCTSTR pszSection = L"Root") {
    return new CXTPPropExchangeRegistry(bLoading, m_hKey, pszSection);
  }
  // The path of Open's default section, counted from HKEY_CURRENT_USER as the checking helpers
  // expect.
  std::wstring Root() const { return m_path + L"\\Root"; }

  std::wstring m_path;
  // Opened in SetUp and closed in TearDown, after the stores local to a test body are gone.
  HKEY m_hKey = nullptr;
};

TEST_F(RegistryStore, ValuesTakeTheirRegistryTypes) {
  {
    CXTPPropExchangeSection px(Open(FALSE));
    short i2 = -1;
    float r4 = 1.5f;
    double r8 = 2.0;
    RECT rc = {1, -2, 3, 4};
    POINT pt = {5, 6};
    CString str = L"line\nbreak";
    EXPECT_TRUE(px->ExchangeProp(L"I2", VT_I2, &i2));
    EXPECT_TRUE(px->ExchangeProp(L"R4", VT_R4, &r4));
    EXPECT_TRUE(px->ExchangeProp(L"R8", VT_R8, &r8));
    EXPECT_TRUE(px->ExchangeProp(L"Rect", VT_PX_RECT, &rc));
    EXPECT_TRUE(px->ExchangeProp(L"Pt", VT_PX_POINT, &pt));
    EXPECT_TRUE(px->ExchangeProp(L"Str", VT_LPSTR, &str));
    // The zero comes first to show that the length passed, not a terminator, decides how much is
    // stored.
    BYTE block[] = {0, 0xFF};
    px->WriteBlock(L"Block", block, 2);
  }
  // The store of the save went out of scope above, so the snapshot sees the finished state. Its
  // entries are keyed "path|value name" and hold the registry type number, a colon and the data.
  const auto snap = SnapshotRegistry(HKEY_CURRENT_USER, Root());
  const std::wstring k = Root() + L"|";
  // A short of -1 is 0xFFFF. Copied into a zeroed 32-bit word it gives 255,255,0,0; sign extension
  // would have given 255 four times.
  EXPECT_EQ(snap.at(k + L"I2"), L"4:255,255,0,0,");  // REG_DWORD of the zeroed word
  // 1.5f is 0x3FC00000, stored with the lowest byte first: 0, 0, 0xC0 = 192, 0x3F = 63.
  EXPECT_EQ(snap.at(k + L"R4"), L"3:0,0,192,63,");   // REG_BINARY, the raw float
  EXPECT_EQ(snap.at(k + L"R8"), L"3:0,0,0,0,0,0,0,64,");
  // REG_SZ with its terminating zero; no escaping here.
  const std::wstring nul(1, L'\0');
  EXPECT_EQ(snap.at(k + L"Rect"), L"1:1, -2, 3, 4" + nul);
  EXPECT_EQ(snap.at(k + L"Pt"), L"1:5, 6" + nul);
  EXPECT_EQ(snap.at(k + L"Str"), L"1:line\nbreak" + nul);
  EXPECT_EQ(snap.at(k + L"Block"), L"3:0,255,");

  CXTPPropExchangeSection px(Open(TRUE));
  short i2 = 0;
  float r4 = 0;
  RECT rc = {};
  CString str;
  px->ExchangeProp(L"I2", VT_I2, &i2);
  px->ExchangeProp(L"R4", VT_R4, &r4);
  px->ExchangeProp(L"Rect", VT_PX_RECT, &rc);
  px->ExchangeProp(L"Str", VT_LPSTR, &str);
  EXPECT_EQ(i2, -1);
  EXPECT_EQ(r4, 1.5f);
  EXPECT_EQ(rc.top, -2);
  EXPECT_EQ(rc.bottom, 4);
  EXPECT_EQ(str, L"line\nbreak");
  BYTE* p = nullptr;
  DWORD n = 0;
  // With a null pointer the exchange allocates the block and sets n to its size; the caller
  // releases it with free.
  ASSERT_TRUE(px->ExchangeBlock(L"Block", p, n));
  EXPECT_EQ(n, 2u);
  free(p);
  BYTE small[1];
  // A pointer that is not null is the caller's own buffer, and n its capacity: one byte cannot
  // take the two stored, so the call fails.
  p = small;
  n = 1;
  EXPECT_FALSE(px->ExchangeBlock(L"Block", p, n));
  p = nullptr;
  EXPECT_FALSE(px->ExchangeBlock(L"Missing", p, n));
  EXPECT_TRUE(px->MaySkipDefaults());
  EXPECT_TRUE(px->StoresBinaryNatively());
}

TEST_F(RegistryStore, UnsupportedTypesFailAndValuesOfTheWrongSizeGiveTheDefault) {
  HKEY hRoot;
  ASSERT_EQ(RegCreateKeyExW(m_hKey, L"Root", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hRoot, nullptr),
            ERROR_SUCCESS);
  const BYTE two[] = {1, 2};
  // Two bytes cannot fill the eight of a double, so the default 9 is taken and the exchange still
  // returns TRUE.
  RegSetValueExW(hRoot, L"Real", 0, REG_BINARY, two, 2);
  const wchar_t text[] = L"1, 2";
  // The text holds two of the four integers a rectangle needs. Its size is five wide characters
  // with the terminator, ten bytes.
  RegSetValueExW(hRoot, L"Rect", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof(text));
  RegSetValueExW(hRoot, L"Long", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof(text));
  RegCloseKey(hRoot);

  CXTPPropExchangeSection px(Open(TRUE));
  double r8 = 0, r8Default = 9;
  EXPECT_TRUE(px->ExchangeProp(L"Real", VT_R8, &r8, &r8Default));
  EXPECT_EQ(r8, 9);
  RECT rc = {}, rcDefault = {7, 7, 7, 7};
  EXPECT_TRUE(px->ExchangeProp(L"Rect", VT_PX_RECT, &rc, &rcDefault));
  EXPECT_EQ(rc.left, 7);
  LONG n = 0, nDefault = 3;  // ten bytes do not fit the integer's word
  EXPECT_TRUE(px->ExchangeProp(L"Long", VT_I4, &n, &nDefault));
  EXPECT_EQ(n, 3);
  COleDateTime date(5.0);
  CY cy = {};
  COleVariant var(1L);
  // These types fail without touching the variable: the date keeps its 5.0, as checked last.
  EXPECT_FALSE(px->ExchangeProp(L"Date", VT_DATE, &date));
  EXPECT_FALSE(px->ExchangeProp(L"Cy", VT_CY, &cy));
  EXPECT_FALSE(px->ExchangeProp(L"Var", VT_VARIANT, &var));
  EXPECT_EQ(static_cast<DATE>(date), 5.0);
}

TEST_F(RegistryStore, LoadingCreatesTheKeyAndGivesTheDefaults) {
  CXTPPropExchangeSection px(Open(TRUE, L"Fresh"));
  CXTPPropExchangeSection child(px->GetSection(L"Child"));
  LONG n = 0, nDefault = 12;
  EXPECT_TRUE(child->ExchangeProp(L"N", VT_I4, &n, &nDefault));
  EXPECT_EQ(n, 12);
  // Reading was enough to leave the key behind, although no value was ever written to it.
  EXPECT_TRUE(RegistryKeyExists(HKEY_CURRENT_USER, m_path + L"\\Fresh"));
}

TEST_F(RegistryStore, ClearSectionDeletesTheSubtreeAndAnEmptyNameNothing) {
  {
    CXTPPropExchangeSection px(Open(FALSE));
    CXTPPropExchangeSection child(px->GetSection(L"Child"));
    CXTPPropExchangeSection deep(child->GetSection(L"Deep"));
    LONG n = 1;
    // One value in the deepest section is enough to make every key on the way to it.
    deep->ExchangeProp(L"N", VT_I4, &n);
  }
  ASSERT_TRUE(RegistryKeyExists(HKEY_CURRENT_USER, Root() + L"\\Child\\Deep"));
  {
    // A section without a name is its parent's key: clearing it must not
    // take the parent's other keys.
    CXTPPropExchangeSection unnamed(Open(FALSE, L""));
    unnamed->ClearSection();
    EXPECT_TRUE(RegistryKeyExists(HKEY_CURRENT_USER, Root() + L"\\Child\\Deep"));
  }
  {
    CXTPPropExchangeSection px(Open(FALSE));
    CXTPPropExchangeSection child(px->GetSection(L"Child"));
    // The section object outlives its key: the same child is used again below.
    child->ClearSection();
    EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, Root() + L"\\Child"));
    // The next access makes the key again, and a value equal to its default
    // now needs no removal.
    LONG n = 2;
    child->ExchangeProp(L"N", VT_I4, &n);
  }
  EXPECT_EQ(zel::testing::RegistryDword(HKEY_CURRENT_USER, Root() + L"\\Child", L"N"), 2u);
  // Only Child itself came back; what lay below it stays deleted.
  EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, Root() + L"\\Child\\Deep"));
}

TEST_F(RegistryStore, AValueEqualToItsDefaultIsRemoved) {
  {
    CXTPPropExchangeSection px(Open(FALSE));
    LONG n = 5;
    // No default is passed, so the 5 is written in any case.
    px->ExchangeProp(L"N", VT_I4, &n);
  }
  CXTPPropExchangeSection px(Open(FALSE));
  LONG n = 0, nDefault = 0;
  // Skipping the write would not do: the 5 of the earlier save would remain, and a later load
  // would read it instead of the default 0.
  EXPECT_TRUE(px->ExchangeProp(L"N", VT_I4, &n, &nDefault));
  EXPECT_FALSE(zel::testing::RegistryDword(HKEY_CURRENT_USER, Root(), L"N").has_value());
}

// The holder over the application's registry key; without a registry key
// the store cannot be reached from a registry object.
TEST_F(RegistryStore, TheApplicationsKeyThroughTheHolder) {
  CWinApp app(L"RegistryExchangeApp");
  // MFC puts an application's settings under HKEY_CURRENT_USER\Software, then the registry key,
  // then the application's name. The prefix is therefore cut off here, and everything lands below
  // m_path, where TearDown removes it.
  const std::wstring key = m_path.substr(wcslen(L"Software\\"));
  app.SetRegistryKey(key.c_str());
  {
    CXTPPropExchangeSection px(FALSE, L"Layout");
    LONG n = 4;
    EXPECT_TRUE(px->ExchangeProp(L"N", VT_I4, &n));
    BYTE data[] = {9, 8, 7};
    // The pointer is passed by reference, so the array needs a pointer variable of its own.
    BYTE* p = data;
    DWORD nb = 3;
    EXPECT_TRUE(px->ExchangeBlock(L"Bin", p, nb));
  }
  const std::wstring section = m_path + L"\\RegistryExchangeApp\\Layout";
  EXPECT_EQ(zel::testing::RegistryDword(HKEY_CURRENT_USER, section, L"N"), 4u);
  CXTPPropExchangeSection px(TRUE, L"Layout");
  BYTE* p = nullptr;
  DWORD nb = 0;
  ASSERT_TRUE(px->ExchangeBlock(L"Bin", p, nb));
  EXPECT_EQ(nb, 3u);
  EXPECT_EQ(p[2], 7);
  free(p);
  // Cleared after the free, because a pointer that is not null would be taken for a caller's
  // buffer.
  p = nullptr;
  EXPECT_FALSE(px->ExchangeBlock(L"Missing", p, nb));
}

TEST(RegistryWithoutAKey, SavesFailAndLoadsGiveDefaults) {
  CXTPPropExchangeRegistry save(FALSE, nullptr, L"Nowhere");  // no application
  LONG n = 1, nDefault = 6;
  // There is nowhere to write, so the save reports FALSE; the load below treats the same situation
  // as a missing value and succeeds with its default.
  EXPECT_FALSE(save.ExchangeProp(L"N", VT_I4, &n));
  CXTPPropExchangeRegistry load(TRUE, nullptr, L"Nowhere");
  EXPECT_TRUE(load.ExchangeProp(L"N", VT_I4, &n, &nDefault));
  EXPECT_EQ(n, 6);
}

}  // namespace
