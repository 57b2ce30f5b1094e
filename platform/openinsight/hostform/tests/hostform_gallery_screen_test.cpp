// tools/show-controls' gallery on a display: ZelHostForm --check-screen
// shows each page, running and in design, reads it from the screen and
// compares it, cell by cell, with its printed picture, as shown, after a move, after a cover and
// after minimising and restoring. Its output names every cell that differs.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "zel/testing/ProcessRunner.h"
#include "zel/testing/Regsvr32.h"

namespace {

// A Unix path as Wine maps it (the root is drive Z:).
std::wstring WinePath(const std::string& unix) {
  std::wstring out = L"Z:";
  for (char c : unix) out += c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c));
  return out;
}

std::wstring FromUtf8(const std::string& text) {
  if (text.empty()) return {};
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

// One argument quoted as CommandLineToArgvW reads it back.
std::wstring Quoted(const std::wstring& arg) {
  std::wstring out = L"\"";
  size_t slashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++slashes;
      continue;
    }
    out.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
    slashes = 0;
    out += c;
  }
  out.append(slashes * 2, L'\\');
  return out + L"\"";
}

std::vector<std::wstring> GalleryArguments() {
  std::ifstream in(WinePath(ZEL_GALLERY_ARGS).c_str());
  std::vector<std::wstring> args;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    args.push_back(FromUtf8(line));
  }
  return args;
}

// The gallery's pages checked on the screen, running or (design) open in
// the designer; the output names each cell that differs.
void CheckGallery(bool design) {
  ASSERT_EQ(zel::testing::Regsvr32(L"ZelControls.dll"), 0);
  const std::vector<std::wstring> args = GalleryArguments();
  ASSERT_GT(args.size(), 10u) << "no gallery arguments in " << ZEL_GALLERY_ARGS;
  std::wstring command = Quoted(zel::testing::BesideTest(L"ZelHostForm.exe"));
  if (design) command += L" --design";
  for (const std::wstring& arg : args) command += L" " + Quoted(arg);
  command += L" --check-screen";
  zel::testing::ProcessOptions options;
  options.captureOutput = true;
  options.timeoutMs = 300000;
  const zel::testing::ProcessResult run = zel::testing::RunProcess(command, options);
  ASSERT_TRUE(run.bFinished) << "ZelHostForm did not end: " << run.output;
  EXPECT_EQ(run.ExitCode(), 0) << zel::testing::WithoutCarriageReturns(run.output);
}

TEST(GalleryScreen, EveryPageShowsAsItPrintsAndRepaintsAfterAMoveACoverAndAMinimise) {
  CheckGallery(false);
}

TEST(GalleryScreen, EveryPageInDesignShowsAsItPrintsAndRepaintsAfterAMoveACoverAndAMinimise) {
  CheckGallery(true);
}

}  // namespace
