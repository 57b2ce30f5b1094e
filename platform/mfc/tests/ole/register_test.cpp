// The registration helpers on their own: threading models, ProgIDs without a
// version, what unregistration leaves alone, and type libraries that do not fit.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "mfc/ole/Register.h"
#include "zel/testing/Registry.h"

namespace {

// {7A41D2E0-55B3-4C1F-8E26-3B9D0A6C5E01} ... E03
constexpr CLSID kClsid = {0x7A41D2E0, 0x55B3, 0x4C1F, {0x8E, 0x26, 0x3B, 0x9D, 0x0A, 0x6C, 0x5E, 0x01}};
// Stands for a foreign class: its key is written by hand and must survive the removal of another
// class.
constexpr CLSID kOtherClsid = {0x7A41D2E0, 0x55B3, 0x4C1F, {0x8E, 0x26, 0x3B, 0x9D, 0x0A, 0x6C, 0x5E, 0x02}};
// Passed with each control registration, and used by the type library test as a LIBID that is
// never registered.
constexpr GUID kLibId = {0x7A41D2E0, 0x55B3, 0x4C1F, {0x8E, 0x26, 0x3B, 0x9D, 0x0A, 0x6C, 0x5E, 0x03}};
// One class per test: the tests run in parallel processes.
constexpr CLSID kClsidNoVersion = {0x7A41D2E0, 0x55B3, 0x4C1F, {0x8E, 0x26, 0x3B, 0x9D, 0x0A, 0x6C, 0x5E, 0x04}};
constexpr CLSID kClsidShared = {0x7A41D2E0, 0x55B3, 0x4C1F, {0x8E, 0x26, 0x3B, 0x9D, 0x0A, 0x6C, 0x5E, 0x05}};
// Never registered with success, so its key must be absent at the end of the test that uses it.
constexpr CLSID kClsidRefused = {0x7A41D2E0, 0x55B3, 0x4C1F, {0x8E, 0x26, 0x3B, 0x9D, 0x0A, 0x6C, 0x5E, 0x06}};

std::wstring Guid(REFGUID g) {
  // Room for 38 characters, which are 32 digits, 4 hyphens and 2 braces, and the terminating null.
  wchar_t text[39];
  zel::mfc::GuidToRegistryText(g, text);
  return text;
}

bool KeyExists(const std::wstring& key) {
  return zel::testing::RegistryKeyExists(HKEY_CLASSES_ROOT, key);
}

std::wstring Value(const std::wstring& key, const wchar_t* name) {
  return zel::testing::ClassesRootString(key, name);
}

// Writes the default value and creates the key when it is missing. The size is in bytes and
// includes the terminator: "other" takes (5 + 1) * 2 = 12.
void SetValue(const std::wstring& key, const std::wstring& value) {
  ASSERT_EQ(::RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(),
                              static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
}

// Holds everything but class, ProgID and flags constant, so the tests can compare the status value
// and version 2.5 with fixed texts.
BOOL RegisterControl(REFCLSID clsid, LPCTSTR progID, int flags) {
  return AfxOleRegisterControlClass(::GetModuleHandleW(nullptr), clsid, progID, 1, 2, flags,
                                    0x220191, kLibId, 2, 5);
}

TEST(RegisterTest, GuidText) {
  EXPECT_EQ(Guid(kClsid), L"{7A41D2E0-55B3-4C1F-8E26-3B9D0A6C5E01}");
}

TEST(RegisterTest, ThreadingModelFromFlags) {
  // The two threading flags combine into a model of their own, "Both", and without either of them
  // no value is written at all. The insertable flag has no effect on the model.
  struct Case {
    int flags;
    const wchar_t* model;
  } cases[] = {
      {afxRegDefault, L"<none>"},
      {afxRegApartmentThreading, L"Apartment"},
      {afxRegFreeThreading, L"Free"},
      {afxRegApartmentThreading | afxRegFreeThreading, L"Both"},
      {afxRegInsertable, L"<none>"},
  };
  std::wstring key = L"CLSID\\" + Guid(kClsid);
  for (const Case& c : cases) {
    ASSERT_TRUE(RegisterControl(kClsid, L"ZelTest.Register.3", c.flags));
    EXPECT_EQ(Value(key + L"\\InprocServer32", L"ThreadingModel"), c.model) << c.flags;
    // Compared in both directions: the key must be there with the flag and must be absent without
    // it.
    EXPECT_EQ(KeyExists(key + L"\\Insertable"), (c.flags & afxRegInsertable) != 0) << c.flags;
    // The status bits are stored as decimal text: 0x220191 is 2228625.
    EXPECT_EQ(Value(key + L"\\MiscStatus\\1", nullptr), L"2228625");
    // The version is made from the last two arguments, 2 and 5. The 3 at the end of the ProgID
    // plays no part in it.
    EXPECT_EQ(Value(key + L"\\Version", nullptr), L"2.5");
    // Removing the class within each round keeps a threading model or an Insertable key of one
    // case from showing up in the next.
    ASSERT_TRUE(AfxOleUnregisterClass(kClsid, L"ZelTest.Register.3"));
    EXPECT_FALSE(KeyExists(key)) << c.flags;
  }
}

TEST(RegisterTest, ProgIdWithoutVersionHasNoIndependentKey) {
  std::wstring key = L"CLSID\\" + Guid(kClsidNoVersion);
  ASSERT_TRUE(RegisterControl(kClsidNoVersion, L"ZelTest.RegisterInfo", afxRegDefault));
  EXPECT_EQ(Value(key + L"\\ProgID", nullptr), L"ZelTest.RegisterInfo");
  EXPECT_FALSE(KeyExists(key + L"\\VersionIndependentProgID"));
  // "RegisterInfo" is not a version number, so it must not be cut off at the dot to make an
  // independent ProgID "ZelTest".
  EXPECT_FALSE(KeyExists(L"ZelTest"));
  EXPECT_EQ(Value(L"ZelTest.RegisterInfo\\CLSID", nullptr), Guid(kClsidNoVersion));
  // Without a ProgID argument the one under the class key is removed.
  ASSERT_TRUE(AfxOleUnregisterClass(kClsidNoVersion, nullptr));
  EXPECT_FALSE(KeyExists(L"ZelTest.RegisterInfo"));
  EXPECT_FALSE(KeyExists(key));
}

TEST(RegisterTest, UnregisterLeavesWhatOthersOwn) {
  // Another class, and version 2 as the current version of the independent key.
  std::wstring other = L"CLSID\\" + Guid(kOtherClsid);
  SetValue(other, L"other");
  ASSERT_TRUE(RegisterControl(kClsidShared, L"ZelTest.Shared.1", afxRegDefault));
  // Here the last part is a number, so "ZelTest.Shared.1" yields the independent ProgID
  // "ZelTest.Shared", whose CurVer points back to it.
  EXPECT_EQ(Value(L"ZelTest.Shared\\CurVer", nullptr), L"ZelTest.Shared.1");
  // Now CurVer names a different version from the one about to be removed, so the independent key
  // no longer belongs to this class.
  SetValue(L"ZelTest.Shared\\CurVer", L"ZelTest.Shared.2");

  ASSERT_TRUE(AfxOleUnregisterClass(kClsidShared, L"ZelTest.Shared.1"));
  EXPECT_FALSE(KeyExists(L"CLSID\\" + Guid(kClsidShared)));
  EXPECT_FALSE(KeyExists(L"ZelTest.Shared.1"));
  // Removing version 1 takes its class key and its own ProgID, but must keep the independent key,
  // through which version 2 is still found.
  EXPECT_EQ(Value(L"ZelTest.Shared\\CurVer", nullptr), L"ZelTest.Shared.2");
  EXPECT_EQ(Value(other, nullptr), L"other");
  // Removing what is not there succeeds.
  EXPECT_TRUE(AfxOleUnregisterClass(kClsidShared, L"ZelTest.Shared.1"));

  // Unregistration leaves these keys on purpose, so the test has to remove them itself or they
  // would stay in the registry after the run.
  ASSERT_EQ(::RegDeleteTreeW(HKEY_CLASSES_ROOT, L"ZelTest.Shared"), ERROR_SUCCESS);
  ::RegDeleteKeyW(HKEY_CLASSES_ROOT, L"ZelTest.Shared");
  ::RegDeleteKeyW(HKEY_CLASSES_ROOT, other.c_str());
}

TEST(RegisterTest, RefusesMissingProgId) {
  // A null and an empty ProgID are refused alike, and the check below shows that no class key is
  // left half written.
  EXPECT_FALSE(RegisterControl(kClsidRefused, nullptr, afxRegDefault));
  EXPECT_FALSE(RegisterControl(kClsidRefused, L"", afxRegDefault));
  EXPECT_FALSE(KeyExists(L"CLSID\\" + Guid(kClsidRefused)));
}

TEST(RegisterTest, TypeLibraryThatDoesNotFit) {
  // This program carries no type library; a missing file is no library either.
  EXPECT_FALSE(AfxOleRegisterTypeLib(::GetModuleHandleW(nullptr), kLibId));
  EXPECT_FALSE(AfxOleRegisterTypeLib(::GetModuleHandleW(nullptr), kLibId, L"missing.tlb"));
  // A failed registration must not leave a key for the library behind.
  EXPECT_FALSE(KeyExists(L"TypeLib\\" + Guid(kLibId)));
  // Not registered: nothing to remove, in one version or all.
  EXPECT_TRUE(AfxOleUnregisterTypeLib(kLibId, 1, 0));
  EXPECT_TRUE(AfxOleUnregisterTypeLib(kLibId));
}

}  // namespace
