// Self-registration of an in-process server (the factory probe DLL): the
// registry entries it writes, creation through COM, unloading, and removal.
#include <windows.h>

#include <ocidl.h>
#include <oleauto.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FactoryProbe.h"
#include "mfc/ole/Register.h"
#include "zel/testing/Registry.h"

namespace {

using DllFn = HRESULT(STDAPICALLTYPE*)();

// The folder of the running program, with its trailing separator so that a file name can be
// appended directly. Without a separator in the path, find_last_of gives npos, npos + 1 wraps to
// 0, and the result is empty.
std::wstring BinFolder() {
  wchar_t path[MAX_PATH];
  DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring s(path, n);
  return s.substr(0, s.find_last_of(L"\\/") + 1);
}

std::wstring Guid(REFGUID g) {
  wchar_t text[39];
  zel::mfc::GuidToRegistryText(g, text);
  return text;
}

bool KeyExists(const std::wstring& key) {
  return zel::testing::RegistryKeyExists(HKEY_CLASSES_ROOT, key);
}

// A REG_SZ value; "<none>" when the key or value is missing.
std::wstring Value(const std::wstring& key, const wchar_t* name) {
  return zel::testing::ClassesRootString(key, name);
}

// Loads the DLL anew for each test and calls its exports directly. The tests register by
// themselves, and TearDown unregisters whatever they leave, so a test that stops early does not
// leave entries for the next.
class SelfRegTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_path = BinFolder() + L"mfc_factory_probe_dll.dll";
    m_hDll = ::LoadLibraryW(m_path.c_str());
    ASSERT_NE(m_hDll, nullptr);
    // The path as the DLL itself reports it.
    wchar_t path[MAX_PATH];
    // The call fills the buffer and returns its length before assign reads it. This text is
    // compared character by character with the InprocServer32 values, so a different spelling of
    // the same path would fail.
    m_path.assign(path, ::GetModuleFileNameW(m_hDll, path, MAX_PATH));
    m_register = Fn("DllRegisterServer");
    m_unregister = Fn("DllUnregisterServer");
    m_canUnload = Fn("DllCanUnloadNow");
    ASSERT_TRUE(m_register && m_unregister && m_canUnload);
  }
  void TearDown() override {
    // TearDown also runs when SetUp failed, hence the null checks. Unregistering must come before
    // FreeLibrary, because the function lives in the DLL. It may run after a test has already
    // unregistered, since a repeated removal succeeds.
    if (m_unregister) m_unregister();
    if (m_hDll) ::FreeLibrary(m_hDll);
  }
  // A missing export stays null through both casts, which SetUp checks before any test uses the
  // pointers.
  DllFn Fn(const char* name) {
    return reinterpret_cast<DllFn>(reinterpret_cast<void*>(::GetProcAddress(m_hDll, name)));
  }

  std::wstring m_path;
  HMODULE m_hDll = nullptr;
  DllFn m_register = nullptr;
  DllFn m_unregister = nullptr;
  DllFn m_canUnload = nullptr;
};

// One value to look up after registration; the key is relative to HKEY_CLASSES_ROOT.
struct Entry {
  std::wstring key;
  const wchar_t* name;  // null: the default value
  std::wstring expected;
};

// The path must be the one the DLL reports, as it appears in both InprocServer32 keys and,
// followed by a resource number, in the toolbox bitmap entry. The counter has a versioned ProgID
// and an independent one that names it in CurVer. The other class has a single ProgID without a
// version, which also serves as its display name.
std::vector<Entry> ExpectedEntries(const std::wstring& path) {
  std::wstring clsid = Guid(probe::kClsidCounter);
  std::wstring k = L"CLSID\\" + clsid;
  std::wstring info = Guid(probe::kClsidInfo);
  return {
      {k, nullptr, L"Zel Factory Counter"},
      {k + L"\\InprocServer32", nullptr, path},
      {k + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
      {k + L"\\ProgID", nullptr, L"ZelTest.FactoryCounter.1"},
      {k + L"\\VersionIndependentProgID", nullptr, L"ZelTest.FactoryCounter"},
      {k + L"\\MiscStatus", nullptr, L"0"},
      {k + L"\\MiscStatus\\1", nullptr, L"131473"},
      {k + L"\\ToolboxBitmap32", nullptr, path + L", 7"},
      {k + L"\\TypeLib", nullptr, L"{5B0B8E6A-3C1D-4F57-9A2E-6D0C1E7F4A11}"},
      {k + L"\\Version", nullptr, L"1.0"},
      {L"ZelTest.FactoryCounter.1", nullptr, L"Zel Factory Counter"},
      {L"ZelTest.FactoryCounter.1\\CLSID", nullptr, clsid},
      {L"ZelTest.FactoryCounter", nullptr, L"Zel Factory Counter"},
      {L"ZelTest.FactoryCounter\\CLSID", nullptr, clsid},
      {L"ZelTest.FactoryCounter\\CurVer", nullptr, L"ZelTest.FactoryCounter.1"},
      // The plain factory's default registration.
      {L"CLSID\\" + info, nullptr, L"ZelTest.FactoryInfo"},
      {L"CLSID\\" + info + L"\\InprocServer32", nullptr, path},
      {L"CLSID\\" + info + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
      {L"CLSID\\" + info + L"\\ProgID", nullptr, L"ZelTest.FactoryInfo"},
      {L"ZelTest.FactoryInfo", nullptr, L"ZelTest.FactoryInfo"},
      {L"ZelTest.FactoryInfo\\CLSID", nullptr, info},
  };
}

// Keys without values that must exist after registration.
std::vector<std::wstring> ExpectedEmptyKeys() {
  std::wstring k = L"CLSID\\" + Guid(probe::kClsidCounter);
  return {k + L"\\Control", k + L"\\Insertable", L"ZelTest.FactoryCounter.1\\Insertable"};
}

// The topmost keys are enough to prove removal: a subkey cannot outlast its parent. The type
// library's key is included, though it is not in the list of expected entries.
std::vector<std::wstring> AllRootKeys() {
  return {L"CLSID\\" + Guid(probe::kClsidCounter), L"CLSID\\" + Guid(probe::kClsidInfo),
          L"ZelTest.FactoryCounter.1", L"ZelTest.FactoryCounter", L"ZelTest.FactoryInfo",
          L"TypeLib\\" + Guid(probe::kLibId)};
}

TEST_F(SelfRegTest, RegisterWritesEveryEntryAndUnregisterRemovesThem) {
  // Twice: the second run must leave the same single set.
  ASSERT_EQ(m_register(), S_OK);
  ASSERT_EQ(m_register(), S_OK);
  for (const Entry& e : ExpectedEntries(m_path))
    EXPECT_EQ(Value(e.key, e.name), e.expected) << e.key << " " << (e.name ? e.name : L"(default)");
  for (const std::wstring& key : ExpectedEmptyKeys()) EXPECT_TRUE(KeyExists(key)) << key;
  // Nothing the class did not ask for.
  std::wstring info = L"CLSID\\" + Guid(probe::kClsidInfo);
  EXPECT_FALSE(KeyExists(info + L"\\Control"));
  EXPECT_FALSE(KeyExists(info + L"\\Insertable"));
  // LocalServer32 names a server that runs as a program of its own, which a DLL is not.
  EXPECT_FALSE(KeyExists(L"CLSID\\" + Guid(probe::kClsidCounter) + L"\\LocalServer32"));

  ITypeLib* pLib = nullptr;
  // This finds the library through the registry by LIBID and version, so success shows that the
  // TypeLib entries lead to a loadable library.
  ASSERT_EQ(::LoadRegTypeLib(probe::kLibId, 1, 0, LOCALE_NEUTRAL, &pLib), S_OK);
  TLIBATTR* pAttr = nullptr;
  ASSERT_EQ(pLib->GetLibAttr(&pAttr), S_OK);
  EXPECT_EQ(pAttr->wMajorVerNum, 1);
  EXPECT_EQ(pAttr->wMinorVerNum, 0);
  // The attributes belong to the library and must be handed back to it before the library itself
  // is released.
  pLib->ReleaseTLibAttr(pAttr);
  ITypeInfo* pInfo = nullptr;
  // Only expected, not asserted, so that a failure still reaches the release of pLib below.
  EXPECT_EQ(pLib->GetTypeInfoOfGuid(probe::kClsidCounter, &pInfo), S_OK);
  if (pInfo) pInfo->Release();
  pLib->Release();

  // The module's library under another LIBID is refused.
  EXPECT_FALSE(AfxOleRegisterTypeLib(m_hDll, probe::kClsidCounter));

  ASSERT_EQ(m_unregister(), S_OK);
  for (const std::wstring& key : AllRootKeys()) EXPECT_FALSE(KeyExists(key)) << key;
  // The old pointer was released above. Clearing it makes the check after the load release only
  // what an unexpected success would return.
  pLib = nullptr;
  EXPECT_NE(::LoadRegTypeLib(probe::kLibId, 1, 0, LOCALE_NEUTRAL, &pLib), S_OK);
  if (pLib) pLib->Release();
  // A second removal finds nothing and still succeeds.
  EXPECT_EQ(m_unregister(), S_OK);
}

TEST_F(SelfRegTest, CreatesByProgIdAndUnloadsAfterTheLastRelease) {
  ASSERT_EQ(m_register(), S_OK);
  CLSID clsid{};
  ASSERT_EQ(::CLSIDFromProgID(probe::kCounterProgId, &clsid), S_OK);
  EXPECT_TRUE(::IsEqualCLSID(clsid, probe::kClsidCounter));
  // Registering alone creates no object, so the module may still be unloaded.
  EXPECT_EQ(m_canUnload(), S_OK);

  ITestCounter* pCounter = nullptr;
  // COM finds the DLL by its registered path, which is the module the fixture has loaded, so
  // m_canUnload reports on the very objects created here.
  ASSERT_EQ(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, probe::kIidCounter,
                               reinterpret_cast<void**>(&pCounter)),
            S_OK);
  long total = 0;
  EXPECT_EQ(pCounter->Add(2, &total), S_OK);
  EXPECT_EQ(pCounter->Add(3, &total), S_OK);
  // The counter keeps a running sum: 2, then 2 + 3 = 5.
  EXPECT_EQ(total, 5);
  EXPECT_EQ(m_canUnload(), S_FALSE);

  // A second interface pointer keeps the object after the first goes.
  IUnknown* pUnk = nullptr;
  ASSERT_EQ(pCounter->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&pUnk)), S_OK);
  IDispatch* pDisp = nullptr;
  // A refused interface must leave the pointer null as well as return the error, and must not add
  // a reference that would keep the object alive.
  EXPECT_EQ(pCounter->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pDisp)),
            E_NOINTERFACE);
  EXPECT_EQ(pDisp, nullptr);
  pCounter->Release();
  EXPECT_EQ(m_canUnload(), S_FALSE);
  ITestCounter* pAgain = nullptr;
  ASSERT_EQ(pUnk->QueryInterface(probe::kIidCounter, reinterpret_cast<void**>(&pAgain)), S_OK);
  // Continues from 5 to 6; a newly created counter would have returned 1.
  EXPECT_EQ(pAgain->Add(1, &total), S_OK);
  EXPECT_EQ(total, 6);  // the same object
  pAgain->Release();
  pUnk->Release();
  // All three pointers led to one object, and only the last release lets the module go.
  EXPECT_EQ(m_canUnload(), S_OK);

  // The plain factory's class answers IUnknown only.
  ASSERT_EQ(::CLSIDFromProgID(probe::kInfoProgId, &clsid), S_OK);
  ASSERT_EQ(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&pUnk)),
            S_OK);
  EXPECT_EQ(m_canUnload(), S_FALSE);
  pUnk->Release();
  EXPECT_EQ(m_canUnload(), S_OK);
}

TEST_F(SelfRegTest, LockServerKeepsTheModule) {
  ASSERT_EQ(m_register(), S_OK);
  IClassFactory* pFactory = nullptr;
  ASSERT_EQ(::CoGetClassObject(probe::kClsidCounter, CLSCTX_INPROC_SERVER, nullptr,
                               IID_IClassFactory, reinterpret_cast<void**>(&pFactory)),
            S_OK);
  // Holding a class factory does not by itself keep the module; only objects and locks count.
  EXPECT_EQ(m_canUnload(), S_OK);
  ASSERT_EQ(pFactory->LockServer(TRUE), S_OK);
  EXPECT_EQ(m_canUnload(), S_FALSE);
  // An object created and released under the lock leaves the lock.
  IUnknown* pUnk = nullptr;
  ASSERT_EQ(pFactory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&pUnk)),
            S_OK);
  pUnk->Release();
  // The object's release must take back just its own share of the count, not the one LockServer
  // added.
  EXPECT_EQ(m_canUnload(), S_FALSE);
  // Each LockServer(TRUE) needs one matching FALSE, or the module would never report that it can
  // be unloaded.
  ASSERT_EQ(pFactory->LockServer(FALSE), S_OK);
  EXPECT_EQ(m_canUnload(), S_OK);
  pFactory->Release();
}

TEST_F(SelfRegTest, ClassObjectsOfTheModuleOnly) {
  using GetFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, LPVOID*);
  // Calling the export directly goes round the registry, so this test does not register anything
  // first.
  auto get = reinterpret_cast<GetFn>(
      reinterpret_cast<void*>(::GetProcAddress(m_hDll, "DllGetClassObject")));
  ASSERT_NE(get, nullptr);
  // The cases tell two failures apart: an ID that is no class of the module, here the LIBID, and a
  // known class whose factory lacks the requested interface. The second class also offers
  // IClassFactory2.
  struct Case {
    const CLSID* clsid;
    const IID* iid;
    HRESULT expected;
  } cases[] = {
      {&probe::kClsidCounter, &IID_IClassFactory, S_OK},
      {&probe::kClsidInfo, &IID_IClassFactory2, S_OK},
      {&probe::kClsidCounter, &IID_IUnknown, S_OK},
      {&probe::kLibId, &IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE},
      {&probe::kClsidCounter, &IID_IDispatch, E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    // Starts as a non-null value, so the check below passes on failure only if the function itself
    // writes null.
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(get(*c.clsid, *c.iid, &p), c.expected) << Guid(*c.clsid);
    EXPECT_EQ(p != nullptr, c.expected == S_OK);
    // Every COM interface begins with the methods of IUnknown, so one cast serves for all the
    // interfaces requested.
    if (p) static_cast<IUnknown*>(p)->Release();
  }
}

}  // namespace
