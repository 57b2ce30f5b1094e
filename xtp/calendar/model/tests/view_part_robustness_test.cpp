// Stored painter settings come from outside (a theme file a host keeps):
// any file text loads the font, colour and gradient exchanges without a
// crash, and what they read stays inside its records.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/calendar/model/XTPCalendarThemeFontValue.h"
#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::Bytes;

// Feeds altered theme files to the font, colour and gradient loaders and checks that face names
// stay terminated within their records. SavedSample writes a valid file through the same exchanges
// and returns its bytes as a seed for the fuzzer. Each input is written to disk, loaded as XML
// and, if that succeeds, read by the three exchanges. The callback returns an empty string for a
// pass and a description for a failure.
Bytes SavedSample(const zel::testing::TempDir& dir, const wchar_t* pFace) {
  CXTPPropExchangeXMLNode px(FALSE, nullptr, L"Theme");
  CXTPCalendarThemeFontValue font;
  LOGFONT lf = {};
  lf.lfHeight = -12;
  lf.lfWeight = FW_BOLD;
  wcscpy(lf.lfFaceName, pFace);
  font.SetStandardLogFont(&lf);
  font.SetCustomLogFont(&lf);
  CXTPCalendarViewPart::PX_Font(&px, L"Font", font);
  CXTPPaintManagerColorGradient grad(RGB(1, 2, 3), RGB(200, 100, 50));
  grad.clrLight_.SetCustomValue(RGB(255, 0, 0));
  CXTPCalendarViewPart::PX_GradientColor(&px, L"Fill", grad);
  px.SaveToFile((dir / L"sample.xml").c_str());
  const std::string text = dir.Read(L"sample.xml");
  return Bytes(text.begin(), text.end());
}

// A missing font counts as fitting. The search is bounded, so a name with no terminator in its
// LF_FACESIZE characters yields false rather than reading on.
bool FaceFits(CFont* pFont) {
  if (!pFont || !pFont->GetSafeHandle()) return true;
  LOGFONT lf = {};
  ::GetObjectW(pFont->GetSafeHandle(), sizeof(lf), &lf);
  return wcsnlen(lf.lfFaceName, LF_FACESIZE) < LF_FACESIZE;
}

TEST(ViewPartExchangeRobustness, AnyStoredTextLoadsInsideItsRecords) {
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"input.xml";
  zel::testing::FuzzOptions options;
  options.count = 1500;
  zel::testing::FuzzBytes(
      {SavedSample(dir, L"Tahoma"), SavedSample(dir, L"A face name of thirty-one chars")},
      [&](const Bytes& input) {
        // CREATE_ALWAYS truncates, so no tail of a longer earlier input remains. The handle shares
        // nothing and must be closed before the loader opens the file.
        HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD n = 0;
        WriteFile(f, input.data(), static_cast<DWORD>(input.size()), &n, nullptr);
        CloseHandle(f);
        CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Theme");
        // Text rejected as XML is a pass, since there is nothing to exchange.
        if (!px.LoadFromFile(path.c_str())) return std::string();
        CXTPCalendarThemeFontValue font;
        CXTPCalendarViewPart::PX_Font(&px, L"Font", font);
        if (!FaceFits(font.GetStandardValue()) || !FaceFits(font.GetValue()))
          return std::string("a face name past its record");
        LOGFONT lf;
        // Filled with non-zero characters, so a terminator found later must have been written by
        // the exchange.
        memset(&lf, 0x55, sizeof(lf));
        CXTPCalendarViewPart::PX_LogFont(&px, L"Font", lf);
        if (wcsnlen(lf.lfFaceName, LF_FACESIZE) == LF_FACESIZE)
          return std::string("an unterminated face name");
        // No value is checked here; the gradient only has to load without a crash.
        CXTPPaintManagerColorGradient grad;
        CXTPCalendarViewPart::PX_GradientColor(&px, L"Fill", grad);
        return std::string();
      },
      options);
}

}  // namespace
