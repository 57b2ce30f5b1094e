// main() of every test program: OLE is initialised once per process, on the
// thread that runs the tests, as the controls' host does.
#include <gtest/gtest.h>

#include <ole2.h>
#include <windows.h>

#include <cstdio>

#include "zel/testing/KeyInput.h"

int main(int argc, char** argv) {
  // No error dialogs from the system or the run time: a test must fail, not wait.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  ::testing::InitGoogleTest(&argc, argv);
  zel::testing::ResetPointer();
  const HRESULT hr = OleInitialize(nullptr);
  if (FAILED(hr)) {
    std::fprintf(stderr, "OleInitialize failed: 0x%08lx\n", static_cast<unsigned long>(hr));
    return 1;
  }
  const int result = RUN_ALL_TESTS();
  OleUninitialize();
  return result;
}
