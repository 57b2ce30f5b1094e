// The paint-manager base: the theme factory and its creator registry, the
// process-wide installation, the colour table, the sub-painters it owns and
// the frame and ribbon painters made through the registry.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerImageHandle.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPScrollBarThemeWindowsUx.h"
#include "xtp/common/XTPShadowManager.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPControlGalleryPaintManager.h"
#include "xtp/commandbars/XTPFramePaintManager.h"
#include "xtp/commandbars/XTPMessageBarPaintManager.h"
#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/commandbars/XTPProgressPaintManager.h"
#include "xtp/commandbars/XTPSliderPaintManager.h"
#include "xtp/commandbars/XTPStatusBarPaintManager.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"

// The painters of the theme libraries stand in here: the frame painter's
// base is the command bars', the ribbon painter is only named by them.
class CTestFramePainter : public CXTPFramePaintManager {
 public:
  // The owner is also kept in a public member, so a test can check which theme the painter was
  // made for.
  explicit CTestFramePainter(CXTPPaintManager* pPaintManager)
      : CXTPFramePaintManager(pPaintManager), pOwner(pPaintManager) {}
  HRGN CalcFrameRegion(CXTPCommandBarsFrameHook*, int, int) override { return nullptr; }
  void DrawFrame(CDC*, CXTPCommandBarsFrameHook*) override {}
  void DrawCaptionButton(CDC*, CRect, int, BOOL, BOOL, BOOL) override {}
  // Counts the call and does not run the base version, so the number shows how often the theme
  // passed a refresh on.
  void RefreshMetrics() override { ++nRefreshes; }
  int nRefreshes = 0;
  CXTPPaintManager* pOwner = nullptr;
};
// Defined at global scope because the painter table and GetRibbonPaintManager use the type from
// there. Inside the unnamed namespace the same name would be a different type.
class CXTPRibbonPaintManager {
 public:
  int nRefreshes = 0;
  CXTPPaintManager* pOwner = nullptr;
};

namespace {

// A theme the "higher library" builds; it notes its number and its end.
class CountedTheme : public CXTPCommandBarsOffice2000Theme {
 public:
  explicit CountedTheme(int nStyle = 0) : nStyle(nStyle) {}
  // The count is static so that it can be read after the object is gone. It adds up over all
  // tests, so a test that checks it sets it to 0 first.
  ~CountedTheme() override { ++s_nDestroyed; }
  int nStyle;
  static int s_nDestroyed;
};
int CountedTheme::s_nDestroyed = 0;

// The creator receives the requested number, which lets one function build both variants: the dark
// number gives style 15, any other gives 14.
CXTPPaintManager* CreateVisualStudio2012(int nTheme) {
  return new CountedTheme(nTheme == xtpThemeVisualStudio2012Dark ? 15 : 14);
}
CXTPPaintManager* CreateNothing(int) { return nullptr; }
CXTPPaintManager* CreateResourceTheme(int) { return new CountedTheme(5); }

// Releases a factory result.
void Release(CXTPPaintManager* p) {
  if (p) p->InternalRelease();
}

class PaintManagerTest : public ::testing::Test {
 protected:
  // The creators, painter tables and installed theme belong to the process, not to the fixture.
  // Clearing them here keeps one test's registrations out of the next. Numbers 0 to 20 cover every
  // theme number registered in this file, so a test using a higher one must widen the loop.
  void TearDown() override {
    for (int n = 0; n <= 20; ++n) XTPRegisterThemeCreator(n, nullptr);
    XTPRegisterFramePainterOps(nullptr);
    XTPRegisterRibbonPainterOps(nullptr);
    CXTPPaintManager::SetGlobalTheme(nullptr);
  }
};

TEST_F(PaintManagerTest, NumbersWithoutACreatorGiveTheOffice2000Theme) {
  XTPRegisterThemeCreator(xtpThemeVisualStudio2012, CreateVisualStudio2012);
  // 10 and 0 are Office 2000 even with a creator registered under them.
  XTPRegisterThemeCreator(xtpThemeCustom, CreateVisualStudio2012);
  // Only 14 has a creator that is used. The other rows cover the two reserved numbers, numbers
  // outside the known range such as 99 and -1, and numbers with nothing registered.
  const struct {
    int nTheme;
    bool bOffice2000;
  } cases[] = {{0, true}, {10, true}, {99, true}, {-1, true}, {1, true},
               {12, true}, {13, true}, {14, false}};
  for (const auto& c : cases) {
    CXTPPaintManager* p = CXTPPaintManager::CreateTheme(c.nTheme);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOffice2000Theme))) << c.nTheme;
    // CountedTheme derives from the Office 2000 theme, so the check above passes for both. The
    // cast is what tells the creator's object from the fallback.
    EXPECT_EQ(dynamic_cast<CountedTheme*>(p) == nullptr, c.bOffice2000) << c.nTheme;
    // The requested number is stored even when the fallback is built: asking for 99 gives an
    // Office 2000 theme whose m_nTheme is 99.
    EXPECT_EQ(p->m_nTheme, c.nTheme);
    EXPECT_EQ(p->m_dwRef, 1) << "one reference, not installed";
    EXPECT_NE(CXTPPaintManager::s_pInstance, p);
    Release(p);
  }
}

TEST_F(PaintManagerTest, OneCreatorCanServeSeveralNumbers) {
  XTPRegisterThemeCreator(13, CreateVisualStudio2012);
  XTPRegisterThemeCreator(14, CreateVisualStudio2012);
  XTPRegisterThemeCreator(15, CreateVisualStudio2012);
  for (int n : {13, 14, 15}) {
    auto* p = dynamic_cast<CountedTheme*>(CXTPPaintManager::CreateTheme(n));
    ASSERT_NE(p, nullptr) << n;
    // Shows that the number reaches the creator: 13 and 14 both come back with style 14, and 15
    // with style 15.
    EXPECT_EQ(p->nStyle, n == 15 ? 15 : 14);
    EXPECT_EQ(p->m_nTheme, n);
    Release(p);
  }
}

// A creator returning null is treated like a missing one, so callers still get a theme, and it
// carries the number they asked for.
TEST_F(PaintManagerTest, ACreatorThatFailsGivesTheOffice2000Theme) {
  XTPRegisterThemeCreator(xtpThemeOffice2003, CreateNothing);
  CXTPPaintManager* p = CXTPPaintManager::CreateTheme(xtpThemeOffice2003);
  EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOffice2000Theme)));
  EXPECT_EQ(p->m_nTheme, xtpThemeOffice2003);
  Release(p);
}

// A theme INI of another look names its compatibility; the resource and
// ribbon themes put the library's own images back first, the others leave
// the shared set alone, and so do these numbers when their class is missing.
TEST_F(PaintManagerTest, ResourceThemesResetAForeignThemeIni) {
  const char kForeign[] = "[Theme]\r\nCompatibility=Office2013\r\n";
  const struct {
    int nTheme;
    bool bRegister;
    bool bReset;
  } cases[] = {{5, true, true}, {6, true, true}, {5, false, false}, {2, true, false}};
  for (const auto& c : cases) {
    // The size leaves out the literal's terminating zero, so the parser sees the text alone.
    XTPResourceImages()->ParseIniText(reinterpret_cast<const BYTE*>(kForeign), sizeof(kForeign) - 1);
    // Confirms that the foreign value was loaded. Otherwise an empty value below could not be
    // taken as a reset.
    ASSERT_EQ(XTPResourceImages()->GetIniValue(L"Theme", L"Compatibility"), L"Office2013");
    XTPRegisterThemeCreator(c.nTheme, c.bRegister ? CreateResourceTheme : nullptr);
    // The theme is released at once and never installed, so any reset seen afterwards comes from
    // creating it.
    Release(CXTPPaintManager::CreateTheme(c.nTheme));
    EXPECT_EQ(XTPResourceImages()->GetIniValue(L"Theme", L"Compatibility").IsEmpty(), c.bReset)
        << c.nTheme << (c.bRegister ? " registered" : " missing");
    XTPRegisterThemeCreator(c.nTheme, nullptr);
  }
}

TEST_F(PaintManagerTest, SetGlobalThemeTakesTheReferenceAndReleasesTheOldOne) {
  XTPRegisterThemeCreator(xtpThemeOffice2013, CreateResourceTheme);
  // Themes destroyed by earlier tests have already raised the static count.
  CountedTheme::s_nDestroyed = 0;
  CXTPPaintManager* pFirst = CXTPPaintManager::CreateTheme(xtpThemeOffice2013);
  CXTPPaintManager::SetGlobalTheme(pFirst);
  EXPECT_EQ(CXTPPaintManager::s_pInstance, pFirst);
  // Installing overwrites the number that CreateTheme stored, so a caller who needs it must write
  // it back afterwards.
  EXPECT_EQ(pFirst->m_nTheme, xtpThemeCustom) << "until the caller stores its number";
  // Text height is a measured space plus 6, so a value above 6 means the fonts have been built.
  EXPECT_GT(pFirst->GetTextHeight(), 6) << "installed themes are refreshed";
  // The count stays at 1: SetGlobalTheme takes over the caller's reference. A caller must not
  // release the theme after handing it over unless it has added a reference of its own.
  EXPECT_EQ(pFirst->m_dwRef, 1);

  // A bar that holds the old one keeps it alive past the switch.
  pFirst->InternalAddRef();
  // The first theme now has two references. The switch drops the installed one, which leaves the
  // count at 1 and the object alive until the extra reference is released.
  CXTPPaintManager* pSecond = CXTPPaintManager::CreateTheme(xtpThemeOffice2013);
  CXTPPaintManager::SetGlobalTheme(pSecond);
  EXPECT_EQ(CountedTheme::s_nDestroyed, 0);
  EXPECT_EQ(pFirst->m_dwRef, 1);
  pFirst->InternalRelease();
  EXPECT_EQ(CountedTheme::s_nDestroyed, 1);

  // The new theme is a plain Office 2000 one and does not add to the count, so the rise from 1 to
  // 2 can only be the second theme.
  CXTPPaintManager::SetGlobalTheme(CXTPPaintManager::CreateTheme(0));
  EXPECT_EQ(CountedTheme::s_nDestroyed, 2) << "the last reference of the second went";
}

TEST_F(PaintManagerTest, SetGlobalThemeResetsTheCustomColoursOfTheProcess) {
  CXTPColorManager* pColors = XTPColorManager();
  const COLORREF clrStandard = pColors->GetStandardColor(COLOR_WINDOW);
  // Flipping all 24 colour bits guarantees a value unlike the standard one, whatever the system
  // uses: white becomes black, for example.
  const COLORREF clrCustom = clrStandard ^ 0x00FFFFFF;
  pColors->SetColor(COLOR_WINDOW, clrCustom);
  pColors->SetColor(XPCOLOR_TOOLBAR_FACE, RGB(1, 2, 3));
  ASSERT_EQ(GetXtremeColor(COLOR_WINDOW), clrCustom);

  CXTPPaintManager* p = CXTPPaintManager::CreateTheme(0);
  CXTPPaintManager::SetGlobalTheme(p);
  EXPECT_EQ(GetXtremeColor(COLOR_WINDOW), clrStandard);
  EXPECT_NE(GetXtremeColor(XPCOLOR_TOOLBAR_FACE), RGB(1, 2, 3));
  // The theme keeps its own colour table. Had it been filled before the custom colours were reset,
  // it would still hold the flipped value.
  EXPECT_EQ(p->GetColor(COLOR_WINDOW), clrStandard) << "the table was refreshed after the reset";
}

TEST_F(PaintManagerTest, GetColorPrefersTheCustomValueAndPassesColorrefsThrough) {
  CXTPTestPaintManager pm;
  pm.RefreshMetrics();
  const COLORREF clrStandard = pm.m_arrColor[COLOR_WINDOW].GetStandardColor();
  EXPECT_EQ(clrStandard, GetXtremeColor(COLOR_WINDOW));
  EXPECT_EQ(pm.GetColor(COLOR_WINDOW), clrStandard);
  pm.m_arrColor[COLOR_WINDOW].SetCustomValue(RGB(10, 20, 30));
  // A custom value wins over the standard one as soon as it is set, without a refresh.
  EXPECT_EQ(pm.GetColor(COLOR_WINDOW), RGB(10, 20, 30));
  pm.RefreshMetrics();
  EXPECT_EQ(pm.GetColor(COLOR_WINDOW), RGB(10, 20, 30)) << "custom values survive a refresh";
  // The refresh updates the standard value beside the custom one, so the original is still there
  // underneath.
  EXPECT_EQ(pm.m_arrColor[COLOR_WINDOW].GetStandardColor(), clrStandard);

  // GetColor takes either a table index or a colour in the same int. These values are not table
  // indexes and come back as they are; 63, the smallest, is the dark red RGB(63, 0, 0).
  for (COLORREF clr : {RGB(0, 0, 255), COLORREF(63), RGB(255, 255, 255)})
    EXPECT_EQ(pm.GetColor(static_cast<int>(clr)), clr);
  // XPCOLOR_LAST is itself a valid index, so the table is still used at this upper bound.
  EXPECT_EQ(pm.GetColor(XPCOLOR_LAST), pm.m_arrColor[XPCOLOR_LAST].GetColor());
}

TEST_F(PaintManagerTest, RefreshMetricsSetsTheDerivedColoursFromTheTable) {
  CXTPTestPaintManager pm;
  // Three distinct values mark which table entry each derived colour is read from. They are set
  // before the refresh because that is when the derived colours are worked out.
  pm.m_arrColor[COLOR_BTNTEXT].SetCustomValue(RGB(1, 1, 1));
  pm.m_arrColor[COLOR_3DSHADOW].SetCustomValue(RGB(2, 2, 2));
  pm.m_arrColor[XPCOLOR_3DSHADOW].SetCustomValue(RGB(3, 3, 3));
  pm.RefreshMetrics();
  EXPECT_EQ(pm.m_clrStatusText, RGB(1, 1, 1));
  EXPECT_EQ(pm.m_clrStatusDark, RGB(2, 2, 2));
  EXPECT_EQ(pm.m_clrStatusGrayText, pm.GetColor(COLOR_GRAYTEXT));
  EXPECT_EQ(pm.m_clrStatusLight, pm.GetColor(COLOR_3DHIGHLIGHT));
  EXPECT_EQ(pm.m_rcMargin, CRect(3, 3, 3, 3));
  EXPECT_EQ(pm.m_clrInfoText, pm.GetColor(COLOR_INFOTEXT));
  EXPECT_EQ(pm.m_grcCaption.clrDark_.GetColor(), RGB(2, 2, 2));
  EXPECT_EQ(pm.m_grcCaption.clrLight_.GetColor(), pm.GetColor(COLOR_3DFACE));
  // The Office 2000 theme takes the caption colours for floating bars.
  EXPECT_EQ(pm.m_clrFloatingGripper.GetColor(), pm.GetColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(pm.m_clrFloatingGripperText.GetColor(), pm.GetColor(COLOR_CAPTIONTEXT));
  EXPECT_EQ(pm.GetShadowManager()->GetShadowColor(), 0u);
  // The border is 3, from XPCOLOR_3DSHADOW, and not 2, from COLOR_3DSHADOW. The two indexes have
  // similar names but are separate entries.
  EXPECT_EQ(pm.GetGalleryPaintManager()->m_clrBorder, RGB(3, 3, 3)) << "the owner's table";
}

TEST_F(PaintManagerTest, TheSubPaintersAreOwnedAndPointBack) {
  CXTPTestPaintManager pm;
  pm.RefreshMetrics();
  CXTPControlGalleryPaintManager* pGallery = pm.GetGalleryPaintManager();
  ASSERT_NE(pGallery, nullptr);
  // The back pointer is how a sub-painter reaches its theme's colours, so it must name this very
  // object.
  EXPECT_EQ(pGallery->m_pPaintManager, &pm);
  EXPECT_EQ(pGallery->m_cyPopupUp, 19);
  EXPECT_EQ(pGallery->m_cyPopupDown, 19);
  EXPECT_EQ(pGallery->m_cxPopup, 16);
  EXPECT_EQ(pm.GetProgressPaintManager()->m_pPaintManager, &pm);
  EXPECT_EQ(pm.GetProgressPaintManager()->m_cyProgress, 16);
  CXTPSliderPaintManager* pSlider = pm.GetSliderPaintManager();
  // The getter returns the base type, so the cast is needed to see which slider look was built.
  EXPECT_NE(dynamic_cast<CXTPSliderThemeOffice2007System*>(pSlider), nullptr);
  EXPECT_EQ(pSlider->m_pPaintManager, &pm);
  EXPECT_EQ(pSlider->m_cxHScroll, 16);
  EXPECT_EQ(pSlider->m_cyHScroll, 16);
  EXPECT_EQ(pSlider->m_nThumbSize, 11);
  EXPECT_NE(dynamic_cast<CXTPScrollBarThemeWindowsUx*>(pm.GetScrollBarPaintManager()), nullptr);
  EXPECT_EQ(pm.GetScrollBarPaintManager()->m_cxVScroll, GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(pm.GetStatusBarPaintManager()->m_pPaintManager, &pm);
  EXPECT_EQ(pm.GetMessageBarPaintManager()->m_pPaintManager, &pm);
  EXPECT_NE(pm.m_pfnSetLayeredWindowAttributes, nullptr);
  EXPECT_EQ(pm.m_strOfficeFont, L"Tahoma");
}

// A theme change rebuilds derived icon images but keeps the icons that the
// controls of the process registered.
TEST_F(PaintManagerTest, ConstructionKeepsTheRegisteredIcons) {
  // A 16 by 16 mask at one bit per pixel takes 2 bytes a row, so 32 bytes each. An AND mask of
  // ones with an XOR mask of zeros draws nothing, which is enough as only the icon's presence is
  // tested. The temporary vectors live until the call has returned.
  HICON hIcon = ::CreateIcon(nullptr, 16, 16, 1, 1, std::vector<BYTE>(32, 0xFF).data(),
                             std::vector<BYTE>(32, 0x00).data());
  ASSERT_NE(hIcon, nullptr);
  const UINT kCommand = 4711;
  ASSERT_TRUE(XTPImageManager()->SetIcon(CXTPImageManagerImageHandle(hIcon, FALSE), kCommand));
  // Checked before the theme is made, so that a failure below points at the construction and not
  // at the registration.
  ASSERT_TRUE(XTPImageManager()->HasIcon(kCommand, 16));
  Release(CXTPPaintManager::CreateTheme(0));
  EXPECT_TRUE(XTPImageManager()->HasIcon(kCommand, 16));
  ::DestroyIcon(hIcon);
}

TEST_F(PaintManagerTest, CurrentSystemThemeFollowsTheColourManager) {
  CXTPTestPaintManager pm;
  CXTPColorManager* pColors = XTPColorManager();
  pColors->RefreshColors();
  // The colour manager is shared by the process, so the flag is saved here and put back at the
  // end. The checks in between are EXPECTs, which do not leave the test early and skip the
  // restore.
  const BOOL bSaved = pColors->m_bDisableLunaColors;
  // An explicit scheme number is returned as it stands, without asking the colour manager.
  for (int n : {0, 1, 3, 5}) {
    pm.m_nWindowsScheme = n;
    EXPECT_EQ(pm.GetCurrentSystemTheme(), n);
  }
  // Default and automatic differ: default gives the detected theme, while automatic gives the
  // manager's current theme and turns to unknown when Luna colours are disabled.
  pm.m_nWindowsScheme = xtpSystemThemeDefault;
  EXPECT_EQ(pm.GetCurrentSystemTheme(), pColors->GetDetectedTheme());
  pm.m_nWindowsScheme = xtpSystemThemeAuto;
  pColors->m_bDisableLunaColors = FALSE;
  EXPECT_EQ(pm.GetCurrentSystemTheme(), pColors->GetCurrentTheme());
  pColors->m_bDisableLunaColors = TRUE;
  EXPECT_EQ(pm.GetCurrentSystemTheme(), xtpSystemThemeUnknown);
  pColors->m_bDisableLunaColors = bSaved;
}

// --- Frame and ribbon painters through the registry --------------------------

struct PainterCounts {
  // Both kinds of painter add to the same creation count, while their ends are counted apart. One
  // frame and one ribbon painter thus give 2 created, 1 deleted and 1 released.
  int nCreated = 0;
  int nDeleted = 0;
  int nReleased = 0;
} g_painters;

CXTPFramePaintManager* NewFrame(CXTPPaintManager* pOwner) {
  ++g_painters.nCreated;
  return new CTestFramePainter(pOwner);
}
// Goes through the virtual method, so the count in CTestFramePainter rises.
void RefreshFrame(CXTPFramePaintManager* p) { p->RefreshMetrics(); }
void DeleteFrame(CXTPFramePaintManager* p) {
  ++g_painters.nDeleted;
  delete p;
}
CXTPRibbonPaintManager* NewRibbon(CXTPPaintManager* pOwner) {
  ++g_painters.nCreated;
  auto* p = new CXTPRibbonPaintManager;
  p->pOwner = pOwner;
  return p;
}
void RefreshRibbon(CXTPRibbonPaintManager* p) { ++p->nRefreshes; }
void ReleaseRibbon(CXTPRibbonPaintManager* p) {
  ++g_painters.nReleased;
  delete p;
}

TEST_F(PaintManagerTest, FrameAndRibbonPaintersAreNoneUntilRegistered) {
  CXTPTestPaintManager pm;
  EXPECT_EQ(pm.GetFramePaintManager(), nullptr);
  EXPECT_EQ(pm.GetRibbonPaintManager(), nullptr);
  // With no table registered, the refresh must pass over the missing painters instead of calling
  // through them.
  pm.RefreshMetrics();  // nothing to refresh
}

TEST_F(PaintManagerTest, FrameAndRibbonPaintersAreMadeOnceRefreshedAndFreed) {
  const XTP_FRAME_PAINTER_OPS frame = {NewFrame, RefreshFrame, DeleteFrame};
  const XTP_RIBBON_PAINTER_OPS ribbon = {NewRibbon, RefreshRibbon, ReleaseRibbon};
  XTPRegisterFramePainterOps(&frame);
  XTPRegisterRibbonPainterOps(&ribbon);
  // The counts are global, so they start from zero just before the theme under test exists.
  g_painters = {};
  {
    // The inner block destroys the theme before the last two checks, because its end is what frees
    // the painters. Both tables outlive it, so their functions can still be reached then.
    CXTPTestPaintManager pm;
    EXPECT_EQ(g_painters.nCreated, 0) << "made on first request only";
    // The static cast holds because NewFrame is the registered maker and builds this type.
    auto* pFrame = static_cast<CTestFramePainter*>(pm.GetFramePaintManager());
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->pOwner, &pm);
    // The painter is refreshed once as it is made, so the first caller gets one that is ready to
    // use.
    EXPECT_EQ(pFrame->nRefreshes, 1);
    EXPECT_EQ(pm.GetFramePaintManager(), pFrame);
    CXTPRibbonPaintManager* pRibbon = pm.GetRibbonPaintManager();
    ASSERT_NE(pRibbon, nullptr);
    EXPECT_EQ(g_painters.nCreated, 2);
    pm.RefreshMetrics();
    // Two refreshes: one when the painter was made and one passed on by the theme. The second
    // request for the frame painter added none, since it returned the stored object.
    EXPECT_EQ(pFrame->nRefreshes, 2);
    EXPECT_EQ(pRibbon->nRefreshes, 2);
  }
  EXPECT_EQ(g_painters.nDeleted, 1);
  EXPECT_EQ(g_painters.nReleased, 1);
}

}  // namespace
