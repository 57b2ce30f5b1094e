// COleControlModule in a DLL: the module's start registers its factories
// (the class objects are handed out), its exit revokes them.
#include <windows.h>

#include <ocidl.h>

#include <gtest/gtest.h>

#include "../win/AppProbeRunner.h"

namespace {

// {2D0B4C61-7E2A-4B8F-9E41-5C3A7D6E8F01}, the probe DLL's control.
constexpr CLSID kClsidProbeControl = {0x2D0B4C61, 0x7E2A, 0x4B8F, {0x9E, 0x41, 0x5C, 0x3A, 0x7D, 0x6E, 0x8F, 0x01}};
constexpr CLSID kClsidOther = {0x2D0B4C61, 0x7E2A, 0x4B8F, {0x9E, 0x41, 0x5C, 0x3A, 0x7D, 0x6E, 0x8F, 0x02}};

using GetClassObjectFn = HRESULT(WINAPI*)(REFCLSID, REFIID, LPVOID*);
using CanUnloadFn = HRESULT(WINAPI*)();
using IsRegisteredFn = BOOL(WINAPI*)();

TEST(ControlModuleTest, StartRegistersTheFactoriesAndExitRevokesThem) {
  std::wstring log = zel::testing::TempFile(L"cmp");
  ::DeleteFileW(log.c_str());
  ::SetEnvironmentVariableW(L"ZEL_CONTROL_PROBE_LOG", log.c_str());

  HMODULE hDll = ::LoadLibraryW((zel::testing::BinFolder() + L"mfc_control_module_probe_dll.dll").c_str());
  ASSERT_NE(hDll, nullptr);
  auto pfnGet = reinterpret_cast<GetClassObjectFn>(reinterpret_cast<void*>(::GetProcAddress(hDll, "DllGetClassObject")));
  auto pfnCanUnload = reinterpret_cast<CanUnloadFn>(reinterpret_cast<void*>(::GetProcAddress(hDll, "DllCanUnloadNow")));
  auto pfnRegistered = reinterpret_cast<IsRegisteredFn>(reinterpret_cast<void*>(::GetProcAddress(hDll, "ProbeIsRegistered")));
  ASSERT_TRUE(pfnGet && pfnCanUnload && pfnRegistered);
  EXPECT_TRUE(pfnRegistered());

  IClassFactory* pFactory = nullptr;
  ASSERT_EQ(pfnGet(kClsidProbeControl, IID_IClassFactory, reinterpret_cast<void**>(&pFactory)),
            S_OK);
  IOleObject* pObject = nullptr;
  ASSERT_EQ(pFactory->CreateInstance(nullptr, IID_IOleObject, reinterpret_cast<void**>(&pObject)),
            S_OK);
  pFactory->Release();
  EXPECT_EQ(pfnCanUnload(), S_FALSE);  // a control lives
  CLSID clsid = CLSID_NULL;
  EXPECT_EQ(pObject->GetUserClassID(&clsid), S_OK);
  EXPECT_TRUE(::IsEqualCLSID(clsid, kClsidProbeControl));
  EXPECT_EQ(pObject->Release(), 0u);
  EXPECT_EQ(pfnCanUnload(), S_OK);

  void* pNone = nullptr;
  EXPECT_EQ(pfnGet(kClsidOther, IID_IClassFactory, &pNone), CLASS_E_CLASSNOTAVAILABLE);

  ASSERT_TRUE(::FreeLibrary(hDll));
  EXPECT_EQ(zel::testing::ReadLines(log), std::vector<std::wstring>{L"exit registered=0"});
  ::SetEnvironmentVariableW(L"ZEL_CONTROL_PROBE_LOG", nullptr);
  ::DeleteFileW(log.c_str());
}

}  // namespace
