// The modal dialog driver on the system's message box: steps run on the
// dialog with the caption, a click reaches it, and a drive that never ends
// the dialog is cancelled at the time limit.
#include <gtest/gtest.h>

#include "zel/testing/ModalDialogDriver.h"

namespace {

using zel::testing::ModalDialogDriver;

TEST(ModalDialogDriver, RunsItsStepsOnTheDialogWithTheCaption) {
  std::wstring shown;
  bool bYesEnabled = false;
  ModalDialogDriver drive(L"Driven box",
                          {[&](HWND h) {
                             shown = ModalDialogDriver::MessageBoxText(h);
                             bYesEnabled = ModalDialogDriver::IsEnabled(h, IDYES);
                           },
                           [](HWND h) { EXPECT_TRUE(ModalDialogDriver::Click(h, IDNO)); }});
  EXPECT_EQ(::MessageBoxW(nullptr, L"Proceed?", L"Driven box", MB_YESNO), IDNO);
  EXPECT_EQ(drive.StepsRun(), 2u);
  EXPECT_FALSE(drive.TimedOut());
  EXPECT_EQ(drive.DialogsSeen(), 1);
  EXPECT_EQ(shown, L"Proceed?");
  EXPECT_TRUE(bYesEnabled);
  EXPECT_FALSE(::IsWindow(drive.Dialog()));
}

TEST(ModalDialogDriver, AStalledDriveIsCancelledAtTheLimit) {
  // The steps wait for a caption that never shows.
  ModalDialogDriver drive(L"Another caption", {[](HWND h) { ModalDialogDriver::Click(h, IDOK); }},
                          300);
  const ULONGLONG t0 = ::GetTickCount64();
  EXPECT_EQ(::MessageBoxW(nullptr, L"Waiting", L"Stalled box", MB_OKCANCEL), IDCANCEL);
  EXPECT_LT(::GetTickCount64() - t0, 5000u);
  EXPECT_TRUE(drive.TimedOut());
  EXPECT_EQ(drive.StepsRun(), 0u);
  EXPECT_EQ(drive.DialogsSeen(), 1);
}

TEST(ModalDialogDriver, ADisabledButtonCannotBeClicked) {
  EXPECT_FALSE(ModalDialogDriver::Click(nullptr, IDOK));
  HWND hWnd = ::CreateWindowExW(0, L"BUTTON", L"x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                nullptr, nullptr);
  HWND hButton = ::CreateWindowExW(0, L"BUTTON", L"b", WS_CHILD | WS_DISABLED, 0, 0, 5, 5, hWnd,
                                   reinterpret_cast<HMENU>(7), nullptr, nullptr);
  ASSERT_NE(hButton, nullptr);
  EXPECT_FALSE(ModalDialogDriver::Click(hWnd, 7));
  ::EnableWindow(hButton, TRUE);
  EXPECT_TRUE(ModalDialogDriver::Click(hWnd, 7));
  ::DestroyWindow(hWnd);
}

}  // namespace
