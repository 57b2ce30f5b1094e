// The Office 2003 theme in the colours of the Windows colour scheme:
// gradient header cells and footer.
#include "xtp/report/XTPReportThemes.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/report/XTPReportThemeParts.h"

namespace {

// Picks the theme's colours from the current Windows colour scheme and stores them in the paint
// manager's fields, which the shared gradient helpers read when header cells, footers and footer
// dividers are painted. RefreshMetrics therefore has to run before painting and again after a
// scheme change. The colours are COLORREF values, with blue in the high byte: 0xE0A47B is red 123,
// green 164, blue 224.
struct LunaSchemeColours {
  COLORREF clrShadeBorder, clrShadeBack, clrGroupText, clrIndent, clrGrid;
};

// The tables in RefreshMetrics fill this by position, so reordering the fields would silently swap
// colours.
struct LunaColumnColours {
  COLORREF clrLight, clrDark, clrShadow, clrSeparator;
};

}  // namespace

CXTPReportThemeOffice2003Luna::CXTPReportThemeOffice2003Luna() {
  m_nReportTheme = xtpReportThemeOffice2003Luna;
}

void CXTPReportThemeOffice2003Luna::RefreshMetrics() {
  // The base goes first, because everything below overwrites part of what it sets, and what isn't
  // overwritten keeps the base's value.
  CXTPReportPaintManager::RefreshMetrics();
  CXTPColorManager* pColors = XTPColorManager();
  // The scheme decides the column colours; the switch for scheme colours
  // keeps the base's group and grid colours only.
  const int nScheme = pColors->GetCurrentTheme();
  const BOOL bSchemeColours = !pColors->m_bDisableLunaColors;
  const LunaSchemeColours kBlue = {0xE0A47B, 0xFBDABE, 0xB96837, 0xC9EEFD, 0xE1E9EA};
  const LunaSchemeColours kOlive = {0x8FC4B5, 0x91BAAF, 0x548973, 0xC9EEFD, 0xE1E9EA};
  const LunaSchemeColours kSilver = {0xBDA4A5, 0xEBE5E5, 0x916F70, 0xC9EEFD, 0xEBE5E5};
  const LunaColumnColours kBlueColumns = {0xFEECDD, 0xE2A981, 0x9C613B, 0xCB8C6A};
  const LunaColumnColours kOliveColumns = {0xDEF7F4, 0x91C6B7, 0x588060, 0x588060};
  const LunaColumnColours kSilverColumns = {0xFAF4F3, 0xB59799, 0x947C7C, 0x8F6D6E};
  // Both pointers are set together or stay null, and null means an unrecognised scheme. They are
  // tested apart because the switch affects the first alone: with Olive and m_bDisableLunaColors
  // set, the group and grid colours stay the base's while the header still runs from 0xDEF7F4 to
  // 0x91C6B7.
  const LunaSchemeColours* pScheme = nullptr;
  const LunaColumnColours* pColumns = nullptr;
  switch (nScheme) {
    case xtpSystemThemeBlue:
    case xtpSystemThemeRoyale:
    case xtpSystemThemeAero:
      pScheme = &kBlue;
      pColumns = &kBlueColumns;
      break;
    case xtpSystemThemeOlive:
      pScheme = &kOlive;
      pColumns = &kOliveColumns;
      break;
    case xtpSystemThemeSilver:
      pScheme = &kSilver;
      pColumns = &kSilverColumns;
      break;
    default:
      break;
  }
  if (pScheme && bSchemeColours) {
    m_clrGroupShadeBorder.SetStandardValue(pScheme->clrShadeBorder);
    m_clrGroupShadeBack.SetStandardValue(pScheme->clrShadeBack);
    m_clrGroupRowText.SetStandardValue(pScheme->clrGroupText);
    m_clrIndentControl.SetStandardValue(pScheme->clrIndent);
    SetGridColor(pScheme->clrGrid);
  }
  // Defaults from the system colours, set for every scheme, so that an unrecognised one still has
  // a full set of column colours. Hot and pushed use the same colour at both ends, which gives a
  // flat fill.
  m_grcGradientColumn.SetStandardValue(
      CXTPColorManager::MixColors(CXTPColorManager::GetColor(COLOR_BTNFACE),
                                  CXTPColorManager::GetColor(COLOR_WINDOW), 205),
      CXTPColorManager::GetColor(COLOR_BTNFACE));
  m_grcGradientColumnHot.SetStandardValue(CXTPColorManager::GetColor(XPCOLOR_HIGHLIGHT),
                                          CXTPColorManager::GetColor(XPCOLOR_HIGHLIGHT));
  m_grcGradientColumnPushed.SetStandardValue(CXTPColorManager::GetColor(XPCOLOR_HIGHLIGHT_PUSHED),
                                             CXTPColorManager::GetColor(XPCOLOR_HIGHLIGHT_PUSHED));
  m_clrGradientColumnShadow.SetStandardValue(CXTPColorManager::GetColor(XPCOLOR_TOOLBAR_FACE));
  m_clrGradientColumnSeparator.SetStandardValue(CXTPColorManager::GetColor(XPCOLOR_SEPARATOR));
  // Must follow the defaults, or they would overwrite the scheme's colours. The pushed and hot
  // gradients are the same in all the recognised schemes.
  if (pColumns) {
    m_grcGradientColumn.SetStandardValue(pColumns->clrLight, pColumns->clrDark);
    m_clrGradientColumnShadow.SetStandardValue(pColumns->clrShadow);
    m_clrGradientColumnSeparator.SetStandardValue(pColumns->clrSeparator);
    m_grcGradientColumnPushed.SetStandardValue(0x4B8EFE, 0x8BCFFF);
    m_grcGradientColumnHot.SetStandardValue(0xC8F2FF, 0x97D4FF);
  }
}

void CXTPReportThemeOffice2003Luna::FillFooter(CDC* pDC, CRect rc) {
  // m_clrControlBack becomes the footer's topmost row, above the shadow line.
  XTPReportThemeFillGradientFooter(this, pDC, rc, m_clrControlBack);
}

void CXTPReportThemeOffice2003Luna::DrawColumnFooterDivider(CDC* pDC, CXTPReportColumn* pColumn,
                                                            CRect rc) {
  XTPReportThemeDrawFooterDivider(this, pDC, pColumn, rc);
}

void CXTPReportThemeOffice2003Luna::DrawColumnBackground(CDC* pDC, CXTPReportColumn* pColumn,
                                                         CRect rc, BOOL& bColumnPressed, BOOL&,
                                                         CXTPReportHeader* pHeader) {
  // The pressed flag is passed by value and picks the pushed gradient, so it may be cleared only
  // after this call. TRUE asks for the light left edge.
  XTPReportThemeDrawGradientColumn(this, pDC, pColumn, rc, bColumnPressed, pHeader, TRUE);
  // The pressed look is the gradient, not an inverted cell.
  bColumnPressed = FALSE;
}
