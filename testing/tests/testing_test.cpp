/*
 * Exercises the test helpers against real Windows objects: a bitmap GDI draws into, a message-only
 * window, the program's own path and a file held open by a second handle. The window test counts
 * through a file-level total, which the window procedure adds to and the test resets first. One
 * test covers the OLE state of the thread the tests run on, which must be set up before that test
 * starts.
 */
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ScreenshotPath.h"
#include "zel/testing/SplitText.h"
#include "zel/testing/TempDir.h"

#include <gtest/gtest.h>

#include <ole2.h>
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

using zel::testing::DibTarget;

TEST(DibTarget, ProbesWhatGdiDrew) {
  DibTarget target(40, 30);
  target.Fill(0xFF000000);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  const RECT box = {10, 5, 20, 15};
  FillRect(target.dc(), &box, red);
  DeleteObject(red);

  // The box runs from 10 to 19 across and 5 to 14 down, so it holds 10 * 10 = 100 pixels; these
  // probes take its first and last corner and a neighbour outside each.
  EXPECT_EQ(target.Pixel(10, 5), RGB(255, 0, 0));
  EXPECT_EQ(target.Pixel(19, 14), RGB(255, 0, 0));
  EXPECT_EQ(target.Pixel(20, 14), RGB(0, 0, 0));  // right and bottom edges are exclusive
  EXPECT_EQ(target.Pixel(9, 5), RGB(0, 0, 0));
  EXPECT_EQ(target.CountColor({0, 0, 40, 30}, RGB(255, 0, 0)), 100);
  EXPECT_TRUE(target.IsUniform(box, RGB(255, 0, 0)));
  EXPECT_FALSE(target.IsUniform({9, 5, 20, 15}, RGB(255, 0, 0)));
}

TEST(DibTarget, RowZeroIsTheTopAndAreasClip) {
  DibTarget target(8, 8);
  target.Fill(0x00FFFFFF);
  SetPixel(target.dc(), 0, 0, RGB(1, 2, 3));
  // The top byte is masked off because GDI does not keep alpha. Argb has red in the higher byte,
  // 0x010203, where a COLORREF would hold 0x030201.
  EXPECT_EQ(target.Argb(0, 0) & 0x00FFFFFF, 0x00010203u);
  EXPECT_EQ(target.Argb(7, 7), 0x00FFFFFFu);
  // Tolerance counts near colours; an area past the edges is clipped.
  EXPECT_EQ(target.CountColor({-5, -5, 100, 100}, RGB(0, 0, 0), 3), 1);
  // The 8 by 8 target has 64 pixels, less the one SetPixel changed.
  EXPECT_EQ(target.CountColor({-5, -5, 100, 100}, RGB(255, 255, 255)), 63);
  EXPECT_THROW(target.Argb(8, 0), std::out_of_range);
  // This area lies wholly outside, and an area with no pixels is not uniform.
  EXPECT_FALSE(target.IsUniform({8, 8, 12, 12}, RGB(255, 255, 255)));
}

namespace {

int received = 0;

LRESULT CALLBACK CountingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_APP) received += static_cast<int>(w);
  return DefWindowProcW(h, m, w, l);
}

}  // namespace

TEST(MessagePump, DeliversPostedMessagesAndKeepsItsBound) {
  received = 0;
  WNDCLASSW wc = {};
  wc.lpfnWndProc = CountingProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZelPumpProbe";
  ASSERT_NE(RegisterClassW(&wc), 0);
  HWND wnd = CreateWindowW(L"ZelPumpProbe", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance,
                           nullptr);
  ASSERT_NE(wnd, nullptr);

  PostMessageW(wnd, WM_APP, 2, 0);
  PostMessageW(wnd, WM_APP, 3, 0);
  // 2 + 3 = 5 is reached when both messages have gone through CountingProc.
  EXPECT_TRUE(zel::testing::PumpUntil([] { return received == 5; }, 2000));

  const ULONGLONG start = GetTickCount64();
  EXPECT_FALSE(zel::testing::PumpUntil([] { return false; }, 100));
  const ULONGLONG spent = GetTickCount64() - start;
  // The lower bound sits under the 100 ms asked for because GetTickCount64 advances in steps of
  // about 10 to 16 ms.
  EXPECT_GE(spent, 90u);
  EXPECT_LT(spent, 2000u);

  // A class cannot be unregistered while a window of it exists, so the window goes first.
  DestroyWindow(wnd);
  UnregisterClassW(L"ZelPumpProbe", wc.hInstance);
}

TEST(TestMain, OleIsInitialisedOnTheTestThread) {
  // A second initialisation of the same apartment answers S_FALSE.
  const HRESULT hr = OleInitialize(nullptr);
  EXPECT_EQ(hr, S_FALSE);
  // S_FALSE counts as success too, and each successful call needs its own OleUninitialize.
  if (SUCCEEDED(hr)) OleUninitialize();
}

TEST(ScreenshotPath, LiesInTheBuildFolderBesideBin) {
  wchar_t program[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, program, MAX_PATH), 0u);
  std::wstring bin(program);
  // Two cuts: C:\out\bin\t.exe becomes C:\out\bin, then C:\out.
  bin.resize(bin.find_last_of(L"\\/"));
  std::wstring build = bin.substr(0, bin.find_last_of(L"\\/"));

  std::wstring path = zel::testing::ScreenshotPath(L"demo");
  EXPECT_EQ(build + L"\\screenshots\\demo.png", path);
  // The folder is made, so a picture can be written there at once.
  DWORD attributes = GetFileAttributesW((build + L"\\screenshots").c_str());
  ASSERT_NE(INVALID_FILE_ATTRIBUTES, attributes);
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(SplitText, JoinPutsTheSplitPartsBack) {
  using zel::testing::Join;
  using zel::testing::Split;
  for (const std::wstring text : {L"a,,b", L"", L",", L"abc", L",a,"})
    EXPECT_EQ(Join(Split(text, L','), L','), text) << std::string(text.begin(), text.end());
  EXPECT_EQ(Join({}, L','), L"");
  // Two empty parts still have one delimiter between them.
  EXPECT_EQ(Join({L"", L""}, L';'), L";");
  EXPECT_EQ(Join({L"x", L"y", L"z"}, L'|'), L"x|y|z");
}

TEST(SplitText, JoinTakesATextDelimiter) {
  using zel::testing::Join;
  struct Case {
    std::vector<std::wstring> parts;
    std::wstring delimiter, text;
  } cases[] = {
      {{}, L"--", L""},
      {{L"a"}, L"--", L"a"},
      {{L"", L""}, L"--", L"--"},
      {{L"a", L"", L"b"}, L"<>", L"a<><>b"},
      {{L"", L"x", L""}, L";", L";x;"},
      {{L"a", L"b"}, L"", L"ab"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Join(c.parts, c.delimiter), c.text) << std::string(c.text.begin(), c.text.end());
  // A braced list with a literal delimiter, and a list held as such.
  EXPECT_EQ(Join({L"p", std::wstring(L"q")}, L"::"), L"p::q");
  const std::initializer_list<std::wstring> held = {L"1", L"2", L"3"};
  EXPECT_EQ(Join(held, L'.'), L"1.2.3");
  EXPECT_EQ(Join(held, std::wstring(1, L'.')), Join(held, L'.'));
}

// A writer that renames its finished file into place still holds it open
// for the rename a moment after the new name appears.
TEST(TempDir, ReadsAFileAnotherHandleHoldsForRenamingOrDeleting) {
  zel::testing::TempDir dir;
  dir.Write(L"record", "cwd=C:\\\n");
  // Holding DELETE access makes Windows refuse a later open that does not itself share deletion,
  // so the read below depends on TempDir opening with FILE_SHARE_DELETE.
  const HANDLE hRenaming =
      CreateFileW((dir / L"record").c_str(), DELETE | SYNCHRONIZE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  0, nullptr);
  ASSERT_NE(hRenaming, INVALID_HANDLE_VALUE);
  EXPECT_EQ(dir.Read(L"record"), "cwd=C:\\\n");
  CloseHandle(hRenaming);
}
