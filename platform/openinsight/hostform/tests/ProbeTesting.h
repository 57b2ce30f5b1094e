// What the host-form tests share: running programs of the build folder and
// registering the probe control's DLL into the prefix for a test suite.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "HostProbeIds.h"

namespace hostform_test {

inline std::wstring BesideTest(const std::wstring& name)
{
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring s(path, n);
    return s.substr(0, s.find_last_of(L"\\/") + 1) + name;
}

// Runs a command line; answers its exit code, or -1 when it did not start
// or end in time.
inline int RunProgram(std::wstring cmd, DWORD timeoutMs = 30000)
{
    STARTUPINFOW si = {sizeof(si)};
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return -1;
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(pi.hProcess, timeoutMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(pi.hProcess, &code);
    else
        TerminateProcess(pi.hProcess, 99);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<int>(code);
}

inline int Regsvr32()
{
    wchar_t dir[MAX_PATH];
    const UINT n = GetSystemDirectoryW(dir, MAX_PATH);
    return RunProgram(L"\"" + std::wstring(dir, n) + L"\\regsvr32.exe\" /s \"" +
                      BesideTest(L"" ZEL_HOSTPROBE_DLL_NAME) + L"\"");
}

// The probe's DLL is registered with regsvr32 when the prefix does not name
// this DLL for its class yet, and left registered: test programs run side by
// side, and one that unregistered would pull the class from under the others.
inline bool EnsureProbeRegistered()
{
    // One process at a time: another one must not find the class half
    // registered (its server key written, its ProgID not yet).
    HANDLE mutex = CreateMutexW(nullptr, FALSE, L"ZelHostProbeRegistration");
    if (mutex)
        WaitForSingleObject(mutex, 60000);
    struct Release {
        HANDLE h;
        ~Release()
        {
            if (h) {
                ReleaseMutex(h);
                CloseHandle(h);
            }
        }
    } release{mutex};
    wchar_t clsid[40];
    StringFromGUID2(hostprobe::kClsid, clsid, 40);
    wchar_t server[MAX_PATH] = {};
    DWORD size = sizeof(server);
    const std::wstring key = L"CLSID\\" + std::wstring(clsid) + L"\\InprocServer32";
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, server,
                     &size) == ERROR_SUCCESS &&
        lstrcmpiW(server, BesideTest(L"" ZEL_HOSTPROBE_DLL_NAME).c_str()) == 0)
        return true;
    return Regsvr32() == 0;
}

// A suite whose tests use the probe control by its ProgID.
class ProbeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_registered = EnsureProbeRegistered(); }
    void SetUp() override { ASSERT_TRUE(s_registered) << "regsvr32 of the probe DLL failed"; }

    static inline bool s_registered = false;
};

} // namespace hostform_test
