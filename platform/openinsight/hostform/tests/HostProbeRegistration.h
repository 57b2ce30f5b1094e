// What the host-form tests share: the probe control registered for a suite.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HostProbeIds.h"
#include "zel/testing/ProcessRunner.h"
#include "zel/testing/Registry.h"
#include "zel/testing/Regsvr32.h"

namespace zel::testing {

// The probe's DLL is registered with regsvr32 when the prefix does not name
// this DLL for its class yet, and left registered: test programs run side by
// side, and one that unregistered would pull the class from under the others.
inline bool EnsureProbeRegistered() {
  // One process at a time: another one must not find the class half
  // registered (its server key written, its ProgID not yet).
  HANDLE mutex = CreateMutexW(nullptr, FALSE, L"ZelHostProbeRegistration");
  if (mutex) WaitForSingleObject(mutex, 60000);
  struct Release {
    HANDLE h;
    ~Release() {
      if (h) {
        ReleaseMutex(h);
        CloseHandle(h);
      }
    }
  } release{mutex};
  wchar_t clsid[40];
  StringFromGUID2(hostprobe::kClsid, clsid, 40);
  const std::optional<std::wstring> server = zel::testing::RegistryString(
      HKEY_CLASSES_ROOT, L"CLSID\\" + std::wstring(clsid) + L"\\InprocServer32");
  if (server &&
      lstrcmpiW(server->c_str(), zel::testing::BesideTest(L"" ZEL_HOSTPROBE_DLL_NAME).c_str()) == 0)
    return true;
  return zel::testing::Regsvr32(L"" ZEL_HOSTPROBE_DLL_NAME) == 0;
}

// A suite whose tests use the probe control by its ProgID.
class ProbeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_registered = EnsureProbeRegistered(); }
  void SetUp() override { ASSERT_TRUE(s_registered) << "regsvr32 of the probe DLL failed"; }

  static inline bool s_registered = false;
};

}  // namespace zel::testing
