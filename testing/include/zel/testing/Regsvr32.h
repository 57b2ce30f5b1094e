// Registration of a server DLL that lies beside the test program, through the
// system's regsvr32 in a process of its own.
#pragma once

#include <string>

#include "zel/testing/ProcessRunner.h"

namespace zel::testing {

// "regsvr32 /s" (with /u: unregistration) of the DLL beside the test; its
// exit code, -1 when it could not be started or did not end within 30 s.
inline int Regsvr32(const std::wstring& dllName, bool bUnregister = false) {
  return RunProcess(L"\"" + SystemFile(L"regsvr32.exe") + L"\" /s " + (bUnregister ? L"/u " : L"") +
                    L"\"" + BesideTest(dllName) + L"\"")
      .ExitCode();
}

}  // namespace zel::testing
