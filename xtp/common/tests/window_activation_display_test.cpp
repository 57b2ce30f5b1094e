// Whether a window's top-level owner is the foreground window. Alone on
// the desktop: another program's window could take the foreground.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/common/XTPWindowActivation.h"

namespace {

TEST(XTPWindowActivation, TopOwnerOfAChildAndAPopup) {
  // A null window has no top owner, so the answer is false.
  EXPECT_FALSE(XTPIsTopOwnerForeground(nullptr));
  HWND hTop = ::CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                                100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(hTop);
  HWND hChild = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, hTop,
                                  nullptr, nullptr, nullptr);
  // A popup with hTop as its owner, not its parent, so both kinds of link up to the top window are
  // tried.
  HWND hOwned = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, hTop, nullptr,
                                  nullptr, nullptr);
  ::SetForegroundWindow(hTop);
  // Windows may refuse SetForegroundWindow. The test is then skipped, since the expectations below
  // would say nothing about the functions.
  if (::GetForegroundWindow() != hTop) {
    ::DestroyWindow(hTop);
    GTEST_SKIP() << "this desktop gives no window the foreground";
  }
  EXPECT_TRUE(XTPIsTopOwnerForeground(hTop));
  EXPECT_TRUE(XTPIsTopLevelActive(hChild));
  EXPECT_TRUE(IsTopParentActive(hOwned));
  HWND hOther = ::CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 0, 50,
                                  50, nullptr, nullptr, nullptr, nullptr);
  ::SetForegroundWindow(hOther);
  ASSERT_EQ(::GetForegroundWindow(), hOther);
  // The child's own top window has lost the foreground to hOther.
  EXPECT_FALSE(XTPIsTopOwnerForeground(hChild));
  EXPECT_TRUE(XTPIsTopOwnerForeground(hOther));
  ::DestroyWindow(hOther);
  ::DestroyWindow(hTop);
  // The child went with hTop, so this asks about a handle that is no longer a window.
  EXPECT_FALSE(XTPIsTopOwnerForeground(hChild));
}

}  // namespace
