/*
 * Recolours the Office 2003 theme to suit the current Windows colour scheme. RefreshMetrics lets
 * the base theme set everything first, then replaces gradients and single colours for the blue,
 * olive and silver schemes, and finally derives the gutter from the toolbar and rebuilds the glyph
 * image. Under other schemes most of the base values stay. Derived themes call this refresh and
 * put their own colours on top.
 */
#include "xtp/themes/XTPVisualStudio2005Theme.h"

#include "xtp/base/XTPColorManager.h"

IMPLEMENT_DYNAMIC(CXTPVisualStudio2005Theme, CXTPCommandBarsOffice2003Theme)

CXTPVisualStudio2005Theme::CXTPVisualStudio2005Theme() {
  // The Office 2003 refresh keeps its system-colour defaults.
  m_nWindowsScheme = xtpSystemThemeUnknown;
  m_bNoSeparatorHighlight = TRUE;
}

int CXTPVisualStudio2005Theme::GetMdiTabColorStyle() { return 4; }

void CXTPVisualStudio2005Theme::RefreshMetrics() {
  // Must run first: the assignments below replace values that it sets, and would be lost if it ran
  // after them.
  CXTPCommandBarsOffice2003Theme::RefreshMetrics();
  // This is the default for schemes without a branch below. At low resolution both ends are the
  // same colour, which gives a flat face instead of a gradient.
  if (CXTPColorManager::IsLowResolution())
    m_grcExpandButton.SetStandardValue(GetColor(COLOR_BTNFACE), GetColor(COLOR_BTNFACE));
  else
    m_grcExpandButton.SetStandardValue(
        CXTPColorManager::MixColors(GetColor(COLOR_WINDOW), GetColor(COLOR_BTNFACE), 550),
        GetColor(COLOR_BTNSHADOW));

  // Asks the colour manager for the real scheme. m_nWindowsScheme cannot serve here, as the
  // constructor sets it to unknown.
  const int nScheme = XTPColorManager()->GetCurrentTheme();
  // Blue and olive share the toolbar, bar, edge and gutter colours. They differ in the dark end of
  // the expand button and in the caption, and only olive replaces the highlight colours.
  if (nScheme == xtpSystemThemeBlue || nScheme == xtpSystemThemeOlive) {
    m_grcToolBar.SetStandardValue(RGB(250, 249, 245), RGB(192, 192, 168), 0.75f);
    if (nScheme == xtpSystemThemeBlue)
      m_grcExpandButton.SetStandardValue(RGB(238, 237, 234), RGB(152, 152, 126), 0.75f);
    else
      m_grcExpandButton.SetStandardValue(RGB(238, 237, 234), RGB(176, 172, 158), 0.75f);
    m_grcBar.SetStandardValue(RGB(229, 229, 215), RGB(244, 241, 231));
    m_clrToolBarEdge.SetStandardValue(RGB(163, 163, 124));
    m_grcExpandedGutter.SetStandardValue(RGB(204, 199, 186), RGB(204, 199, 186));
    // Copied after the toolbar gradient is set, so menus get the new colours.
    m_grcMenu = m_grcToolBar;
    if (nScheme == xtpSystemThemeBlue) {
      m_grcCaption.SetStandardValue(RGB(247, 245, 249), RGB(122, 121, 153));
    } else {
      m_grcCaption.SetStandardValue(RGB(236, 233, 216), RGB(172, 168, 153));
      // Olive uses the same green for selected and checked items; only the pushed state is darker,
      // with white text to stay readable.
      SetStandard(XPCOLOR_HIGHLIGHT, RGB(182, 198, 141));
      SetStandard(XPCOLOR_HIGHLIGHT_CHECKED, RGB(182, 198, 141));
      SetStandard(XPCOLOR_HIGHLIGHT_PUSHED, RGB(147, 160, 112));
      SetStandard(XPCOLOR_PUSHED_TEXT, RGB(255, 255, 255));
    }
  } else if (nScheme == xtpSystemThemeSilver) {
    m_grcToolBar.SetStandardValue(RGB(243, 244, 250), RGB(153, 151, 181), 0.75f);
    m_grcExpandButton.SetStandardValue(RGB(179, 178, 200), RGB(118, 116, 146), 0.75f);
    m_grcBar.SetStandardValue(RGB(215, 215, 229), RGB(243, 243, 247));
    m_clrToolBarEdge.SetStandardValue(RGB(124, 124, 148));
    m_grcExpandedGutter.SetStandardValue(RGB(215, 215, 226), RGB(133, 131, 162));
    m_grcMenu.SetStandardValue(RGB(232, 232, 241), RGB(176, 174, 197));
    m_grcCaption.SetStandardValue(RGB(247, 245, 249), RGB(122, 121, 153));
    SetStandard(XPCOLOR_HIGHLIGHT, RGB(255, 238, 194));
    SetStandard(XPCOLOR_HIGHLIGHT_CHECKED, RGB(255, 192, 111));
    SetStandard(XPCOLOR_HIGHLIGHT_PUSHED, RGB(254, 128, 62));
    SetStandard(XPCOLOR_PUSHED_TEXT, RGB(0, 0, 0));
    // All three states get the same border, so under silver they are told apart by their fill
    // alone.
    for (int n : {static_cast<int>(XPCOLOR_HIGHLIGHT_BORDER), static_cast<int>(XPCOLOR_HIGHLIGHT_CHECKED_BORDER),
                  static_cast<int>(XPCOLOR_HIGHLIGHT_PUSHED_BORDER)})
      SetStandard(n, RGB(75, 75, 111));
    SetStandard(60, RGB(141, 141, 141));
    SetStandard(XPCOLOR_GRAYTEXT, RGB(141, 141, 141));
    SetStandard(XPCOLOR_SEPARATOR, RGB(110, 109, 143));
    SetStandard(XPCOLOR_TOOLBAR_GRIPPER, RGB(84, 84, 117));
    SetStandard(XPCOLOR_TOOLBAR_FACE, RGB(219, 218, 228));
    m_clrTearOff.SetStandardValue(RGB(192, 192, 211));
    m_clrFloatingGripper.SetStandardValue(RGB(122, 121, 153));
    SetStandard(61, RGB(122, 121, 153));
  }
  // Has to follow the scheme branches so that the gutter takes whichever toolbar gradient won. The
  // silver values, for example, reach the gutter only through this line.
  m_grcGutter = m_grcToolBar;
  BuildGlyphImage();
}
