// The program of the runner's self-test (test_entry_test.sh): its middle test
// ends the program the ways a test program can die, fails one assertion or
// passes, as ZEL_RUNNER_CASE says. Built for the self-test only; no entry of
// its own.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Case() {
  const char* c = std::getenv("ZEL_RUNNER_CASE");
  return c ? c : "";
}

// Each frame keeps a page the compiler cannot leave out.
int Deeper(int n) {
  volatile char frame[4096];
  frame[n % sizeof(frame)] = static_cast<char>(n);
  return Deeper(n + 1) + frame[0];
}

TEST(RunnerSelfTest, First) { SUCCEED(); }

TEST(RunnerSelfTest, Middle) {
  const std::string c = Case();
  if (c == "stack-overflow") {
    std::printf("%d\n", Deeper(0));
  } else if (c == "access-violation") {
    volatile int* volatile p = nullptr;
    *p = 1;
  } else if (c == "exit-process") {
    ExitProcess(0);
  } else if (c == "abort") {
    std::abort();
  } else if (c == "double-free") {
    // Wine's heap checks (ZEL_HEAP_CHECK) report it; unchecked it passes.
    HANDLE hHeap = GetProcessHeap();
    void* volatile p = HeapAlloc(hHeap, 0, 24);
    HeapFree(hHeap, 0, p);
    HeapFree(hHeap, 0, p);
  } else if (c == "fail") {
    EXPECT_EQ(1, 2) << "the one failed assertion";
  } else {
    EXPECT_TRUE(c == "pass" || c == "double-free") << c;
  }
}

TEST(RunnerSelfTest, Last) { SUCCEED(); }

TEST(RunnerSelfTest, DISABLED_IsListedButNeverRuns) { FAIL() << "a disabled test ran"; }

}  // namespace
