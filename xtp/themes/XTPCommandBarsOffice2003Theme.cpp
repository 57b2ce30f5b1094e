// The Office 2003 look: its settings, the colours of each Windows XP scheme
// and the fallbacks without one, and the glyph of the popup expand button.
#include "xtp/themes/XTPCommandBarsOffice2003Theme.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/common/XTPShadowManager.h"
#include "xtp/themes/XTPMessageBarThemes.h"
#include "xtp/themes/XTPStatusBarThemes.h"

// Fills the palette and gradients that the theme paints with, and rebuilds one small image from
// them. RefreshMetrics drives the work: it writes fallback colours first, then lets
// SetSchemeColors overwrite many of them when a known Windows scheme is active. What depends on
// the final colours, the gutter gradient and the glyph, comes last. m_bLunaScheme carries the
// outcome of the scheme step back to RefreshMetrics, and m_hGlyphs holds the image list until the
// next refresh or the destructor.
IMPLEMENT_DYNAMIC(CXTPCommandBarsOffice2003Theme, CXTPCommandBarsOfficeXPTheme)

namespace {

// Reserved as the transparent colour: ImageList_AddMasked masks out each pixel that has exactly
// this value, so a blended glyph shade must not come out as pure green.
constexpr COLORREF k2003GlyphMask = RGB(0, 255, 0);

// Shades of the expand glyph by row (y) and column (x): 0 is the dark
// colour of menu gradient A, 255 a transparent pixel.
constexpr BYTE k2003GlyphShades[16][16] = {
    {255, 255, 255, 255, 234, 234, 234, 198, 198, 198, 198, 252, 255, 255, 255, 255},
    {255, 255, 255, 234, 252, 252, 234, 234, 198, 180, 144, 144, 198, 255, 255, 255},
    {255, 255, 234, 252, 252, 252, 234, 234, 198, 180, 144, 126, 108, 180, 255, 255},
    {255, 234, 252, 252, 252, 252, 234, 234, 198, 180, 144, 126, 108, 108, 198, 255},
    {252, 234, 252, 252, 252, 252, 234, 198, 198, 180, 144, 126, 108, 90, 90, 252},
    {234, 234, 234, 234, 234, 234, 234, 198, 180, 180, 144, 126, 108, 90, 72, 180},
    {198, 234, 234, 234, 234, 234, 198, 198, 180, 144, 126, 108, 90, 90, 72, 108},
    {180, 198, 198, 198, 198, 198, 180, 180, 144, 126, 126, 108, 90, 72, 72, 72},
    {180, 180, 180, 180, 180, 180, 144, 144, 126, 126, 108, 90, 90, 72, 54, 54},
    {180, 144, 144, 144, 144, 144, 144, 126, 126, 108, 108, 90, 72, 54, 36, 90},
    {198, 126, 126, 126, 126, 126, 126, 126, 108, 90, 72, 54, 54, 36, 36, 126},
    {252, 126, 108, 108, 108, 108, 108, 72, 72, 54, 54, 36, 36, 18, 18, 234},
    {255, 198, 90, 90, 90, 72, 72, 54, 54, 36, 36, 18, 18, 0, 108, 255},
    {255, 255, 144, 54, 54, 54, 36, 36, 18, 18, 18, 0, 0, 54, 255, 255},
    {255, 255, 255, 126, 36, 36, 18, 18, 18, 0, 0, 0, 72, 255, 255, 255},
    {255, 255, 255, 255, 234, 90, 36, 18, 0, 0, 54, 180, 255, 255, 255, 255},
};

}  // namespace

// The checked, pushed and hot gradients are set here because they are the same in every scheme;
// neither RefreshMetrics nor SetSchemeColors in this class assigns them.
CXTPCommandBarsOffice2003Theme::CXTPCommandBarsOffice2003Theme() {
  m_grcChecked.SetStandardValue(RGB(255, 213, 140), RGB(255, 173, 85));
  m_grcPushed.SetStandardValue(RGB(254, 142, 75), RGB(255, 207, 139));
  m_grcHot.SetStandardValue(RGB(255, 242, 200), RGB(255, 212, 151));
  m_bEnableFadedIcons = FALSE;
  m_bEnableIconsShadow = FALSE;
  m_bThemedStatusBar = TRUE;
  ReplaceSubPainters(new CXTPStatusBarThemeOffice2003(this),
                     new CXTPMessageBarThemeOffice2003(this));
}

// The image list belongs to this object. The handle is null if BuildGlyphImage has not run or
// could not create the list.
CXTPCommandBarsOffice2003Theme::~CXTPCommandBarsOffice2003Theme() {
  if (m_hGlyphs) ::ImageList_Destroy(m_hGlyphs);
}

int CXTPCommandBarsOffice2003Theme::GetMdiTabColorStyle() { return 2; }

// The steps depend on their order. The base class runs first so that the values set here have the
// last word, fallbacks come before the scheme that may replace them, and the copies and the glyph
// follow once the colours are final.
void CXTPCommandBarsOffice2003Theme::RefreshMetrics() {
  CXTPCommandBarsOfficeXPTheme::RefreshMetrics();
  // Takes palette indexes, not colours. GetColor resolves them at the time of the call, so a mix
  // uses whatever the palette holds at that point, before any scheme entries from this refresh are
  // written.
  auto Mix = [this](int a, int b, UINT nWeight) {
    return CXTPColorManager::MixColors(GetColor(a), GetColor(b), nWeight);
  };

  // Without a scheme: colours mixed from the system colours.
  m_grcExpandedGutter.SetStandardValue(Mix(COLOR_WINDOW, XPCOLOR_MENUBAR_EXPANDED, 550),
                                       GetColor(XPCOLOR_MENUBAR_EXPANDED));
  m_grcToolBar.SetStandardValue(Mix(COLOR_BTNFACE, COLOR_WINDOW, 205), GetColor(COLOR_BTNFACE));
  // Uses the same two colours as m_grcToolBar but in reverse order, so the two gradients run in
  // opposite directions.
  m_grcBar.SetStandardValue(GetColor(COLOR_BTNFACE), Mix(COLOR_BTNFACE, COLOR_WINDOW, 205));
  m_clrTearOff.SetStandardValue(GetColor(XPCOLOR_TOOLBAR_FACE));
  m_clrToolBarEdge.SetStandardValue(GetColor(XPCOLOR_TOOLBAR_FACE));
  m_clrFloatingGripper.SetStandardValue(GetColor(COLOR_BTNSHADOW));
  m_grcExpandedButton.SetStandardValue(GetColor(XPCOLOR_MENUBAR_FACE),
                                       Mix(COLOR_WINDOW, COLOR_BTNFACE, 550));
  // Also feeds the glyph: BuildGlyphImage blends between the two ends of this gradient, with or
  // without a scheme.
  m_grcMenu.SetStandardValue(GetColor(XPCOLOR_MENUBAR_FACE), Mix(COLOR_WINDOW, COLOR_BTNFACE, 550));
  m_grcExpandButton.SetStandardValue(Mix(XPCOLOR_3DFACE, COLOR_BTNSHADOW, 51),
                                     GetColor(COLOR_BTNSHADOW));
  m_clrLightGray.SetStandardValue(Mix(COLOR_BTNFACE, COLOR_WINDOW, 70));
  // SetSchemeColors has no entry for this index, so the dock bar's dark colour stays in force
  // under a scheme too.
  SetStandard(XPCOLOR_SPLITTER_FACE, XTPColorManager()->grcDockBar.clrDark_.GetStandardColor());
  // Cleared on every refresh, so that a change from a known scheme to none does not leave the flag
  // set from last time.
  m_bLunaScheme = FALSE;

  // Equal ends turn these four gradients into a flat face colour. The menu and expanded gutter
  // gradients keep their two colours. A scheme chosen below assigns all four again and so replaces
  // the flat values.
  if (CXTPColorManager::IsLowResolution()) {
    const COLORREF clrFace = GetColor(COLOR_BTNFACE);
    for (CXTPPaintManagerColorGradient* pGradient :
         {&m_grcToolBar, &m_grcBar, &m_grcExpandedButton, &m_grcExpandButton})
      pGradient->SetStandardValue(clrFace, clrFace);
  }

  // Royale and Aero have no colours of their own and borrow the blue set. Any other value falls
  // through to default, which keeps the fallbacks and leaves m_bLunaScheme FALSE.
  switch (GetCurrentSystemTheme()) {
    case xtpSystemThemeBlue:
    case xtpSystemThemeRoyale:
    case xtpSystemThemeAero:
      SetSchemeColors(xtpSystemThemeBlue);
      break;
    case xtpSystemThemeOlive:
    case xtpSystemThemeSilver:
      SetSchemeColors(GetCurrentSystemTheme());
      break;
    default:
      break;
  }

  // Has to follow the switch, since both the flag and m_clrFloatingGripper get their scheme values
  // there. With the blue scheme, entry 61 becomes RGB(42, 102, 201).
  if (m_bLunaScheme) {
    // The cast gives all elements of the braced list the type int, which the range-based for needs
    // to deduce the list type.
    for (int n : {58, 60, static_cast<int>(XPCOLOR_GRAYTEXT)}) SetStandard(n, RGB(141, 141, 141));
    SetStandard(61, m_clrFloatingGripper.GetStandardColor());
  }
  // This is a copy, not a link: a later change to m_grcToolBar does not reach the gutter until the
  // next refresh. Copying earlier would pick up the fallback instead of the scheme's gradient.
  m_grcGutter = m_grcToolBar;
  // Comes after the switch because the glyph is drawn from the final m_grcMenu.
  BuildGlyphImage();
}

// Copies one column of the tables below into the gradients, single colours and palette. Only olive
// and silver are tested, so every other value selects the blue column; the caller decides whether
// a scheme applies at all. A new scheme needs a further column in every table and a matching case
// for i.
void CXTPCommandBarsOffice2003Theme::SetSchemeColors(int nScheme) {
  // One column per scheme: blue, olive, silver.
  const int i = nScheme == xtpSystemThemeOlive ? 1 : nScheme == xtpSystemThemeSilver ? 2 : 0;
  struct Gradient {
    COLORREF clrLight, clrDark;
    float fFactor;
  };
  // Here the member names mislead: the first colour is the darker one in all three rows, for
  // example RGB(158, 190, 245) against RGB(196, 218, 250) for blue. Swapping them to fit the names
  // would reverse the bar's gradient.
  static const Gradient kBar[3] = {{RGB(158, 190, 245), RGB(196, 218, 250), 0.5f},
                                   {RGB(217, 217, 167), RGB(242, 241, 228), 0.5f},
                                   {RGB(215, 215, 229), RGB(243, 243, 247), 0.5f}};
  // Olive uses a factor of 0.3 where blue and silver use 0.75, so the factor has to be stored per
  // scheme along with the colours.
  static const Gradient kToolBar[3] = {{RGB(221, 236, 254), RGB(129, 169, 226), 0.75f},
                                       {RGB(244, 247, 222), RGB(183, 198, 145), 0.3f},
                                       {RGB(249, 249, 255), RGB(156, 155, 183), 0.75f}};
  static const Gradient kExpandButton[3] = {{RGB(117, 166, 241), RGB(0, 53, 145), 0.75f},
                                            {RGB(176, 194, 140), RGB(96, 119, 107), 0.3f},
                                            {RGB(179, 178, 200), RGB(118, 116, 146), 0.75f}};
  static const Gradient kMenu[3] = {{RGB(227, 239, 254), RGB(129, 169, 226), 0.5f},
                                    {RGB(236, 240, 213), RGB(184, 198, 147), 0.5f},
                                    {RGB(232, 232, 241), RGB(176, 174, 197), 0.5f}};
  static const Gradient kExpandedGutter[3] = {{RGB(203, 221, 246), RGB(121, 161, 220), 0.5f},
                                              {RGB(230, 230, 209), RGB(164, 180, 120), 0.3f},
                                              {RGB(215, 215, 226), RGB(133, 131, 162), 0.5f}};
  static const Gradient kExpandedButton[3] = {{RGB(227, 239, 255), RGB(147, 181, 231), 0.5f},
                                              {RGB(236, 240, 213), RGB(194, 206, 159), 0.5f},
                                              {RGB(233, 231, 241), RGB(186, 185, 205), 0.5f}};
  static const Gradient kCaption[3] = {{RGB(233, 236, 242), RGB(97, 122, 172), 0.5f},
                                       {RGB(243, 244, 240), RGB(131, 144, 113), 0.5f},
                                       {RGB(247, 245, 249), RGB(122, 121, 153), 0.5f}};
  auto set = [](CXTPPaintManagerColorGradient& grc, const Gradient& g) {
    grc.SetStandardValue(g.clrLight, g.clrDark, g.fFactor);
  };
  set(m_grcBar, kBar[i]);
  set(m_grcToolBar, kToolBar[i]);
  set(m_grcExpandButton, kExpandButton[i]);
  set(m_grcMenu, kMenu[i]);
  set(m_grcExpandedGutter, kExpandedGutter[i]);
  set(m_grcExpandedButton, kExpandedButton[i]);
  set(m_grcCaption, kCaption[i]);

  static const COLORREF kToolBarEdge[3] = {RGB(59, 97, 156), RGB(96, 128, 88), RGB(124, 124, 148)};
  static const COLORREF kLightGray[3] = {RGB(211, 211, 211), RGB(211, 211, 211),
                                         RGB(236, 234, 218)};
  static const COLORREF kTearOff[3] = {RGB(169, 199, 240), RGB(197, 212, 159), RGB(192, 192, 211)};
  static const COLORREF kFloating[3] = {RGB(42, 102, 201), RGB(116, 134, 94), RGB(122, 121, 153)};
  static const COLORREF kShadow[3] = {RGB(22, 30, 54), RGB(31, 34, 25), RGB(36, 32, 41)};
  m_clrToolBarEdge.SetStandardValue(kToolBarEdge[i]);
  m_clrLightGray.SetStandardValue(kLightGray[i]);
  m_clrTearOff.SetStandardValue(kTearOff[i]);
  m_clrFloatingGripper.SetStandardValue(kFloating[i]);
  // Without a shadow manager the shadow colour is skipped and the rest of the scheme still
  // applies.
  if (m_pShadowManager) m_pShadowManager->SetShadowColor(kShadow[i]);

  // Palette entries, one row per index with the colours in the same blue, olive, silver order.
  // Rows with three equal colours, such as XPCOLOR_HIGHLIGHT, do not vary by scheme but are still
  // written only when one is active.
  static const struct {
    int nIndex;
    COLORREF clr[3];
  } kEntries[] = {
      {XPCOLOR_EDITCTRLBORDER, {RGB(203, 225, 252), RGB(216, 227, 182), RGB(214, 211, 231)}},
      {XPCOLOR_3DFACE, {RGB(216, 231, 252), RGB(226, 231, 191), RGB(223, 223, 234)}},
      {XPCOLOR_3DSHADOW, {RGB(158, 190, 245), RGB(171, 192, 138), RGB(177, 176, 195)}},
      {COLOR_APPWORKSPACE, {RGB(144, 153, 174), RGB(151, 160, 123), RGB(155, 154, 179)}},
      {XPCOLOR_LABEL, {RGB(189, 211, 247), RGB(222, 227, 189), RGB(214, 215, 231)}},
      {XPCOLOR_TOOLBAR_GRIPPER, {RGB(39, 65, 118), RGB(81, 94, 51), RGB(84, 84, 117)}},
      {XPCOLOR_SEPARATOR, {RGB(106, 140, 203), RGB(96, 128, 88), RGB(110, 109, 143)}},
      {XPCOLOR_DISABLED, {RGB(109, 150, 208), RGB(159, 174, 122), RGB(168, 167, 190)}},
      {XPCOLOR_MENUBAR_FACE, {RGB(246, 246, 246), RGB(244, 244, 238), RGB(253, 250, 255)}},
      {XPCOLOR_MENUBAR_BORDER, {RGB(0, 45, 150), RGB(117, 141, 94), RGB(124, 124, 148)}},
      {XPCOLOR_HIGHLIGHT, {RGB(255, 238, 194), RGB(255, 238, 194), RGB(255, 238, 194)}},
      {XPCOLOR_HIGHLIGHT_BORDER, {RGB(0, 0, 128), RGB(63, 93, 56), RGB(75, 75, 111)}},
      {XPCOLOR_HIGHLIGHT_CHECKED_BORDER, {RGB(0, 0, 128), RGB(63, 93, 56), RGB(75, 75, 111)}},
      {XPCOLOR_HIGHLIGHT_PUSHED_BORDER, {RGB(0, 0, 128), RGB(63, 93, 56), RGB(75, 75, 111)}},
      {XPCOLOR_HIGHLIGHT_PUSHED, {RGB(254, 128, 62), RGB(254, 128, 62), RGB(254, 128, 62)}},
      {XPCOLOR_HIGHLIGHT_CHECKED, {RGB(255, 192, 111), RGB(255, 192, 111), RGB(255, 192, 111)}},
      {XPCOLOR_TOOLBAR_FACE, {RGB(196, 219, 249), RGB(209, 222, 173), RGB(219, 218, 228)}},
      {XPCOLOR_PUSHED_TEXT, {RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0)}},
  };
  for (const auto& e : kEntries) SetStandard(e.nIndex, e.clr[i]);
  // Tells RefreshMetrics that scheme colours are in place, which triggers its extra grey and
  // gripper entries.
  m_bLunaScheme = TRUE;
}

// Draws the 16 by 16 glyph pixel by pixel in a memory DC and turns it into a masked image list. If
// a GDI object cannot be created, m_hGlyphs stays null, so users of the handle must allow for
// that.
void CXTPCommandBarsOffice2003Theme::BuildGlyphImage() {
  if (m_hGlyphs) ::ImageList_Destroy(m_hGlyphs);
  // Reset at once, so that a failure further down cannot leave the handle of the destroyed list
  // behind for the destructor to free again.
  m_hGlyphs = nullptr;

  HDC hScreen = ::GetDC(nullptr);
  // Made compatible with the screen DC rather than the memory DC, because a new memory DC holds a
  // monochrome bitmap and would yield a monochrome result.
  HBITMAP hBitmap = hScreen ? ::CreateCompatibleBitmap(hScreen, 16, 16) : nullptr;
  HDC hDC = hScreen ? ::CreateCompatibleDC(hScreen) : nullptr;
  if (hBitmap && hDC) {
    HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    const COLORREF clrDark = m_grcMenu.clrDark_.GetColor();
    const COLORREF clrLight = m_grcMenu.clrLight_.GetColor();
    // Blends one channel in integers: v = 0 gives d, and larger values move towards l. With the
    // blue menu gradient, red runs from 129 to 227, so v = 90 gives 129 - (-98 * 90 / 255) = 129 +
    // 34 = 163.
    auto shade = [](int d, int l, int v) { return d - (d - l) * v / 255; };
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const int v = k2003GlyphShades[y][x];
        // 255 marks a transparent pixel and is never blended. The highest blended shade in the
        // table is 252, so the glyph comes close to the light colour without quite reaching it.
        const COLORREF clr =
            v == 255 ? k2003GlyphMask
                     : RGB(shade(GetRValue(clrDark), GetRValue(clrLight), v),
                           shade(GetGValue(clrDark), GetGValue(clrLight), v),
                           shade(GetBValue(clrDark), GetBValue(clrLight), v));
        ::SetPixel(hDC, x, y, clr);
      }
    }
    ::SelectObject(hDC, hOld);
    // The bitmap has been selected out of the DC by now, which ImageList_AddMasked needs in order
    // to read it. The list keeps its own copy of the pixels, so the bitmap can be deleted below.
    m_hGlyphs = ::ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 0);
    if (m_hGlyphs) ::ImageList_AddMasked(m_hGlyphs, hBitmap, k2003GlyphMask);
  }
  // Runs on success and failure alike, freeing only what was obtained. The screen DC came from
  // GetDC and is therefore released, while the memory DC was created and is deleted.
  if (hDC) ::DeleteDC(hDC);
  if (hBitmap) ::DeleteObject(hBitmap);
  if (hScreen) ::ReleaseDC(nullptr, hScreen);
}

// A null or flat bar gets FALSE. Otherwise any of the low four flag bits is enough: flags of 0x12
// give TRUE, 0x10 gives FALSE.
BOOL CXTPCommandBarsOffice2003Theme::HasThemedFloatingFrame(CXTPCommandBar* pBar) {
  if (!pBar || IsBarFlat(pBar)) return FALSE;
  return (pBar->m_dwFlags & 0xF) != 0;
}
