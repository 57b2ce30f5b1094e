// The system cache: metrics and fonts from the real system, the version flags
// from injected records, colours that follow the colour manager without
// losing its custom colours, and the cursor loading order.
// Without the area's resources: the program carries none of the kit's cursors.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPAuxData.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"

namespace {

// Copies the name of the first family into the buffer passed through the LPARAM and returns 0,
// which ends the enumeration. The buffer must hold LF_FACESIZE characters, the terminator
// included.
int CALLBACK FirstFace(const LOGFONTW* p, const TEXTMETRICW*, DWORD, LPARAM l) {
  lstrcpynW(reinterpret_cast<WCHAR*>(l), p->lfFaceName, LF_FACESIZE);
  return 0;
}

TEST(AuxData, MetricsFromTheSystem) {
  // The instance is shared by the tests of this program, so each test refreshes the part it reads
  // instead of relying on what ran before.
  CXTPAuxData& a = CXTPAuxData::Instance();
  a.UpdateSysMetrics();
  EXPECT_EQ(a.cxSmIcon, ::GetSystemMetrics(SM_CXSMICON));
  EXPECT_EQ(a.cySmIcon, ::GetSystemMetrics(SM_CYSMICON));
  EXPECT_EQ(a.cxHThumb, ::GetSystemMetrics(SM_CXHTHUMB));
  EXPECT_EQ(a.cyVThumb, ::GetSystemMetrics(SM_CYVTHUMB));
  EXPECT_EQ(a.cyMenuItem, ::GetSystemMetrics(SM_CYMENU));
  // Unlike the fields above, this one is held against a constant and not against a system metric.
  EXPECT_EQ(a.cxSize, 18);
  // GetSystemMetrics returns 0 on failure, and two zeros would pass the comparison above. This
  // rules that out.
  EXPECT_GT(a.cyMenuItem, 0);
}

TEST(AuxData, FontsFromTheNonClientMetrics) {
  CXTPAuxData& a = CXTPAuxData::Instance();
  ASSERT_TRUE(a.UpdateSysFonts());
  NONCLIENTMETRICSW ncm{};
  // SystemParametersInfo checks the size stored in the structure, so it must be set before the
  // call.
  ncm.cbSize = 504;
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 504, &ncm, 0));
  // Reads the description back from the created GDI font, so the checks see what the font really
  // holds and not what was asked for.
  auto lf = [](CFont& f) {
    LOGFONT l{};
    f.GetLogFont(&l);
    return l;
  };
  EXPECT_STREQ(lf(a.font).lfFaceName, ncm.lfMenuFont.lfFaceName);
  EXPECT_EQ(lf(a.font).lfHeight, ncm.lfMenuFont.lfHeight);
  // The character set comes from the resource manager, while face and height come from the menu
  // font of the system.
  EXPECT_EQ(lf(a.font).lfCharSet, XTPResourceManager()->GetFontCharSet());
  EXPECT_EQ(lf(a.fontBold).lfWeight, FW_BOLD);
  EXPECT_TRUE(lf(a.fontULine).lfUnderline);
  // LOGFONT angles are in tenths of a degree: the line of text is turned by 270 degrees and the
  // characters by 90.
  EXPECT_EQ(lf(a.fontVert).lfEscapement, 2700);
  EXPECT_EQ(lf(a.fontVert).lfOrientation, 900);
  EXPECT_EQ(lf(a.fontVertBold).lfWeight, FW_BOLD);
  EXPECT_STREQ(lf(a.fontVert).lfFaceName,
               CXTPAuxData::GetVerticalFontFace(ncm.lfMenuFont.lfFaceName).GetString());
  LOGFONT icon{};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(icon), &icon, 0);
  EXPECT_STREQ(lf(a.fontIcon).lfFaceName, icon.lfFaceName);
  EXPECT_EQ(lf(a.fontIconBold).lfWeight, FW_BOLD);
  EXPECT_STREQ(lf(a.fontStatus).lfFaceName, ncm.lfStatusFont.lfFaceName);
  EXPECT_EQ(lf(a.fontSmCaption).lfHeight, ncm.lfSmCaptionFont.lfHeight);
  EXPECT_STREQ(lf(a.fontMarlettIcon).lfFaceName, L"Marlett");
  // The symbol font takes its height from the icon title font, not from the menu font, so its
  // glyphs match icon text.
  EXPECT_EQ(lf(a.fontMarlettIcon).lfHeight, icon.lfHeight);
  // A second refresh replaces the fonts rather than failing on held handles.
  EXPECT_TRUE(a.UpdateSysFonts());
}

TEST(AuxData, VerticalFontFace) {
  // Tahoma is recognised in any mix of letter case and comes back spelled as it was given.
  EXPECT_STREQ(CXTPAuxData::GetVerticalFontFace(L"tAhOmA").GetString(), L"tAhOmA");
  const bool bArial = CXTPAuxData::FontExists(L"Arial");
  // Another face is replaced by Arial where that is installed; otherwise the given name comes back
  // unchanged.
  EXPECT_STREQ(CXTPAuxData::GetVerticalFontFace(L"MS Shell Dlg").GetString(),
               bArial ? L"Arial" : L"MS Shell Dlg");
}

TEST(AuxData, FontExists) {
  NONCLIENTMETRICSW ncm{};
  ncm.cbSize = 504;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 504, &ncm, 0);
  // With DEFAULT_CHARSET and no face name, the enumeration runs over all installed families.
  LOGFONTW lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  // Some installed family, found in another letter case.
  HDC hDC = ::GetDC(nullptr);
  WCHAR szFace[LF_FACESIZE] = {};
  ::EnumFontFamiliesExW(
      hDC, &lf,
FirstFace, LPARAM(szFace), 0);
  ::ReleaseDC(nullptr, hDC);
  ASSERT_NE(szFace[0], 0);
  // Installed names are rarely all capitals, so finding this spelling shows that the lookup
  // ignores case.
  CharUpperW(szFace);
  EXPECT_TRUE(CXTPAuxData::FontExists(szFace));
  EXPECT_FALSE(CXTPAuxData::FontExists(L"No Such Font Family 4711"));
  EXPECT_FALSE(CXTPAuxData::FontExists(L""));
}

TEST(AuxData, VersionFlagsTable) {
  // The flags stand for exact versions, not for minimums. On platform 2, version 5.1 sets just
  // bXP, while 6.1 sets none of the five; 4.90 on platform 1 sets none either.
  struct Case {
    DWORD platform, major, minor;
    BOOL b95, b98, bNT, b2K, bXP;
  } cases[] = {
      {1, 4, 0, 1, 0, 0, 0, 0},  {1, 4, 10, 0, 1, 0, 0, 0}, {1, 4, 90, 0, 0, 0, 0, 0},
      {2, 4, 0, 0, 0, 1, 0, 0},  {2, 5, 0, 0, 0, 0, 1, 0},  {2, 5, 1, 0, 0, 0, 0, 1},
      {2, 6, 1, 0, 0, 0, 0, 0},
  };
  CXTPAuxData& a = CXTPAuxData::Instance();
  for (const Case& c : cases) {
    OSVERSIONINFOW v{};
    v.dwOSVersionInfoSize = sizeof(v);
    v.dwPlatformId = c.platform;
    v.dwMajorVersion = c.major;
    v.dwMinorVersion = c.minor;
    // The injected record replaces the real system's until it is reset, and the flags change only
    // when UpdateVersionFlags runs after it.
    XTPSetOsVersionRecordForTesting(&v);
    a.UpdateVersionFlags();
    EXPECT_EQ(a.bWin95, c.b95) << c.platform << " " << c.major << "." << c.minor;
    EXPECT_EQ(a.bWin98, c.b98) << c.platform << " " << c.major << "." << c.minor;
    EXPECT_EQ(a.bWinNT, c.bNT) << c.platform << " " << c.major << "." << c.minor;
    EXPECT_EQ(a.bWin2K, c.b2K) << c.platform << " " << c.major << "." << c.minor;
    EXPECT_EQ(a.bWinXP, c.bXP) << c.platform << " " << c.major << "." << c.minor;
  }
  // Removes the injected record and then recomputes the flags. Without both steps the shared
  // instance would go on describing the last row of the table.
  XTPSetOsVersionRecordForTesting(nullptr);
  a.UpdateVersionFlags();
}

TEST(AuxData, ColoursFollowTheManagerAndKeepCustomColours) {
  CXTPAuxData& a = CXTPAuxData::Instance();
  CXTPColorManager* m = CXTPColorManager::Instance();
  // Custom colours are set before the refresh, which must pick them up and leave them in the
  // manager.
  m->SetColor(31, RGB(1, 2, 3));
  m->SetColor(15, RGB(200, 100, 50));
  a.UpdateSysColors();
  EXPECT_EQ(CXTPColorManager::GetColor(31), RGB(1, 2, 3));
  EXPECT_EQ(a.clrXPHighlight, RGB(1, 2, 3));
  EXPECT_EQ(a.clr3DFace, RGB(200, 100, 50));
  // Derived from the custom face during the refresh: 22 is the face plus 15.
  EXPECT_EQ(a.clr3DLight, RGB(215, 115, 65));
  EXPECT_EQ(a.clrWindow, CXTPColorManager::GetColor(5));
  EXPECT_EQ(a.clrXPTabInactiveText, CXTPColorManager::GetColor(49));
  // This colour is compared with the system's value directly, while the two above go through the
  // manager.
  EXPECT_EQ(a.clrInactiveCaptText, ::GetSysColor(19));
  // Drops the custom colours, which the face colour below confirms by returning to the system's.
  // It also keeps them from leaking into other users of the shared manager.
  m->RefreshColors(TRUE);
  a.UpdateSysColors();
  EXPECT_EQ(a.clr3DFace, ::GetSysColor(COLOR_3DFACE));
}

TEST(AuxData, CursorsStopAtTheFirstMissingKitResource) {
  // This test program carries none of the kit's cursor resources.
  CXTPAuxData& a = CXTPAuxData::Instance();
  // Cleared first, because the shared instance may hold cursors from an earlier load. Only then
  // does a null afterwards prove that loading stopped before these two.
  a.hcurHand = a.hcurMove = nullptr;
  EXPECT_EQ(XTPResourceManager()->LoadCursor(XTP_IDC_DRAGNONE), nullptr);
  EXPECT_FALSE(a.LoadSysCursors());
  EXPECT_EQ(a.hcurDragNone, nullptr);
  EXPECT_EQ(a.hcurHand, nullptr);  // not reached
  EXPECT_EQ(a.hcurMove, nullptr);
  // The system does have a hand cursor, so the null hcurHand above comes from the early stop and
  // not from a missing system cursor.
  EXPECT_NE(::LoadCursorW(nullptr, IDC_HAND), nullptr);  // what the hand would take
}

}  // namespace
