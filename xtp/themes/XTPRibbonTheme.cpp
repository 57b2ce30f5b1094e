// The ribbon command-bar look: construction, fonts, colours and the rows
// its pictures are drawn in.
#include "xtp/themes/XTPRibbonTheme.h"

#include <algorithm>
#include <cstdlib>

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPStatusBar.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPShadowManager.h"
#include "xtp/themes/XTPRibbonOffice2007FrameTheme.h"

// Sets up the ribbon look, refreshes its fonts and colours, and turns control states into row
// numbers within tall pictures that hold one state per row. RefreshMetrics lays the theme INI's
// "Ribbon" colours over those the base class has just set, and the text and edit colour methods
// read them back when painting. The row methods are pure functions of their arguments, and some
// answer -1 for "draw nothing", which the Draw helpers at the end accept and skip. The font lookup
// is one pointer shared by every instance.
IMPLEMENT_DYNAMIC(CXTPRibbonTheme, CXTPResourceTheme)

namespace {

constexpr int kRibbonShadowOptions = 1;
constexpr int kRibbonMdiTabColorStyle = 6;

BOOL RtSystemFontExists(LPCTSTR lpszFaceName) { return CXTPDrawHelpers::FontExists(lpszFaceName); }
CXTPRibbonTheme::PFNFONTEXISTS g_pfnRtFontExists = RtSystemFontExists;

// Selected and pressed values are numbers, not flags: 2 and 3 are treated apart from other
// non-zero values by the row methods below.
BOOL RtIsKeyboard(int nValue) { return nValue == 2 || nValue == 3; }

int RtRibbonFlags(CXTPControl* pControl) {
  // Without the painter table or its entry the flags are 0, so the control is coloured as a plain
  // ribbon control.
  const XTP_RIBBON_PAINTER_OPS* pOps = XTPRibbonPainterOps();
  return pOps && pOps->pfnGetControlRibbonFlags ? pOps->pfnGetControlRibbonFlags(pControl) : 0;
}

}  // namespace

void CXTPRibbonTheme::SetFontExistsSource(PFNFONTEXISTS pfn) {
  // The pointer is never left null, so RefreshFonts calls it unchecked. A new source shows only
  // after the next RefreshFonts, the one place that asks it.
  g_pfnRtFontExists = pfn ? pfn : RtSystemFontExists;
}

CXTPRibbonTheme::CXTPRibbonTheme() {
  // The base constructor's frame manager is replaced here, so it has to be freed first or it would
  // leak.
  delete m_pFramePaintManager;
  auto* pFrame = new CXTPRibbonOffice2007FrameTheme(this);
  pFrame->m_bFrameStatusBar = TRUE;
  m_pFramePaintManager = pFrame;
  m_bClearTypeTextQuality = TRUE;
  // A starting value; RefreshFonts works the width out again from the text height.
  m_nSplitButtonDropDownWidth = 12;
  m_nSplitButtonPopupWidth = 26;
  m_strOfficeFont = L"Segoe UI";
  m_bUseOfficeFont = TRUE;
  m_bPopupGutterForLabels = FALSE;
  if (m_pShadowManager) m_pShadowManager->SetShadowOptions(kRibbonShadowOptions);
}

// --- Fonts ---------------------------------------------------------------------

void CXTPRibbonTheme::RefreshFonts() {
  NONCLIENTMETRICSW ncm = {};
  ncm.cbSize = 504;
  ReadNonClientMetrics(&ncm);
  const BYTE nCharSet = XTPResourceManager()->GetFontCharSet();

  // LOGFONT heights may be negative (character height) or positive (cell height); only the size
  // matters here, so the sign is dropped.
  int h = std::abs(static_cast<int>(ncm.lfMenuFont.lfHeight));
  if (m_nFontHeight > 11) h = m_nFontHeight;
  // Heights up to 12 all become 11. A menu font of -12 gives h = 11, then a font height of 11 *
  // 120 / 96 = 13, a text height of 16 + 6 = 22 and an edit height of 22.
  if (h <= 12) h = 11;

  LOGFONT lf = {};
  lf.lfHeight = h * 120 / 96;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = nCharSet;
  lf.lfQuality = ncm.lfMenuFont.lfQuality;
  ApplyFontQuality(&lf);
  const BOOL bOfficeFace = m_bUseOfficeFont && g_pfnRtFontExists(m_strOfficeFont);
  lstrcpynW(lf.lfFaceName, bOfficeFace ? m_strOfficeFont.GetString() : ncm.lfMenuFont.lfFaceName,
            LF_FACESIZE);

  if (m_bUseStandardFont) {
    // The face is decided above; the shared font builder would put the
    // configured face back whenever the flag is set.
    const BOOL bUseOfficeFont = m_bUseOfficeFont;
    // Cleared just for the SetCommandBarsFont call and restored straight after, so the caller's
    // preference survives a missing face and is tried again on the next refresh.
    if (!bOfficeFace) m_bUseOfficeFont = FALSE;
    LOGFONT lfBars = lf;
    SetCommandBarsFont(&lfBars);
    m_bUseOfficeFont = bUseOfficeFont;
  }
  // Integer division rounds down and the minimums keep small fonts usable. With h = 18 the text
  // height is 27 + 6 = 33, the edit height 36 and the drop-down width 33 / 2 = 16.
  m_nTextHeight = std::max(h * 144 / 96 + 6, 22);
  m_nEditHeight = std::max(h * 195 / 96, 22);
  m_nSplitButtonDropDownWidth = std::max(m_nTextHeight / 2, 12);

  LOGFONT lfIcon = lf;
  // A font is replaced only while it is still a standard one or has no handle, so a font set by
  // the application outlives a refresh. The same test guards the three fonts below.
  if (m_fontIcon.IsStandardFont() || !m_fontIcon.GetSafeHandle()) m_fontIcon.SetStandardFont(&lfIcon);
  // Done after m_fontIcon has been given the normal weight, as both fonts are built from this one
  // LOGFONT.
  lfIcon.lfWeight = FW_BOLD;
  if (m_fontIconBold.IsStandardFont() || !m_fontIconBold.GetSafeHandle())
    m_fontIconBold.SetStandardFont(&lfIcon);
  LOGFONT lfSmCaption = ncm.lfSmCaptionFont;
  lfSmCaption.lfCharSet = nCharSet;
  if (m_fontSmCaption.IsStandardFont() || !m_fontSmCaption.GetSafeHandle())
    m_fontSmCaption.SetStandardFont(&lfSmCaption);
  LOGFONT lfStatus = ncm.lfStatusFont;
  lfStatus.lfCharSet = nCharSet;
  if (bOfficeFace) lstrcpynW(lfStatus.lfFaceName, m_strOfficeFont, LF_FACESIZE);
  if (m_fontStatus.IsStandardFont() || !m_fontStatus.GetSafeHandle())
    m_fontStatus.SetStandardFont(&lfStatus);
}

// --- Colours -------------------------------------------------------------------

void CXTPRibbonTheme::RefreshMetrics() {
  // The base goes first because the values below overwrite its own. Without a loaded INI the
  // method stops there and the base colours stand.
  CXTPResourceTheme::RefreshMetrics();
  if (!m_pImages->IsLoaded()) return;
  auto ini = [this](LPCWSTR lpszKey, COLORREF clrDefault) {
    return m_pImages->GetIniColor(L"Ribbon", lpszKey, clrDefault);
  };
  const CString strSpacing = m_pImages->GetIniValue(L"Ribbon", L"GroupSpacing");
  // Groups are flat only when the key has a value that reads as 0. An absent or empty value leaves
  // them unflat, while text that is not a number also reads as 0 through _wtoi.
  m_bFlatGroups = !strSpacing.IsEmpty() && _wtoi(strSpacing) == 0;

  SetStandard(XPCOLOR_TOOLBAR_TEXT, ini(L"GroupClientText", COLORREF(-1)));
  // Slot 60 is the colour GetStateTextColor returns for disabled controls outside popups.
  SetStandard(60, RGB(141, 141, 141));
  SetStandard(XPCOLOR_MENUBAR_TEXT, ini(L"MenuPopupText", COLORREF(-1)));
  SetStandard(XPCOLOR_GRAYTEXT, RGB(167, 167, 167));
  SetStandard(XPCOLOR_HIGHLIGHT_TEXT, ini(L"ControlHighlightText", COLORREF(-1)));
  SetStandard(XPCOLOR_MENUBAR_BORDER, RGB(134, 134, 134));
  SetStandard(XPCOLOR_MENUBAR_FACE, RGB(250, 250, 250));

  m_clrEditNormal = ini(L"ControlEditNormal", COLORREF(-1));
  m_clrEditSelected = ini(L"ControlEditSelected", RGB(255, 255, 255));
  m_clrMenuSeparator = ini(L"MenuPopupSeparator", RGB(197, 197, 197));
  m_clrRibbonText = ini(L"RibbonText", COLORREF(-1));
  m_clrRibbonGrayText = ini(L"RibbonGrayText", RGB(141, 141, 141));
  m_clrMenuGripperShadow = ini(L"MenuPopupGripperShadow", RGB(197, 197, 197));

  const COLORREF clrGripper = ini(L"MenuPopupGripper", COLORREF(-1));
  m_grcGutter.SetStandardValue(clrGripper, clrGripper, 0.5f);
  m_grcExpandedGutter.SetStandardValue(ini(L"MenuPopupExpandedGripperLight", COLORREF(-1)),
                                       ini(L"MenuPopupExpandedGripperDark", COLORREF(-1)), 0.5f);
  m_grcMenu.SetStandardValue(RGB(233, 238, 238), RGB(233, 238, 238), 0.5f);
  if (m_pShadowManager) m_pShadowManager->SetShadowColor(0);

  if (auto* pFrame = dynamic_cast<CXTPRibbonOffice2007FrameTheme*>(m_pFramePaintManager)) {
    // The frame follows the flat flag, so this must come after m_bFlatGroups is read above; it
    // also overrides the TRUE set in the constructor.
    pFrame->m_bFrameStatusBar = !m_bFlatGroups;
    pFrame->m_bFlatFrame = m_bFlatGroups;
  }
  m_clrEditDisabledBorder =
      m_pImages->GetIniColor(L"Toolbar", L"ControlEditDisabledBorder", GetColor(XPCOLOR_EDITCTRLBORDER));
  BuildGlyphImage();
}

COLORREF CXTPRibbonTheme::GetStateTextColor(BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                                            BOOL bChecked, BOOL bPopuped, int barType,
                                            int barPosition) {
  // Tested first, so an idle menu bar item keeps the menu bar text colour whatever the rules below
  // would give.
  if (IsIdleMenuBarState(bSelected, bPressed, bEnabled, bChecked, bPopuped, barType))
    return m_clrMenuBarText;
  if (barType == xtpBarTypePopup)
    return GetColor(bEnabled ? XPCOLOR_MENUBAR_TEXT : XPCOLOR_GRAYTEXT);
  (void)barPosition;
  return GetColor(bEnabled ? XPCOLOR_TOOLBAR_TEXT : 60);
}

COLORREF CXTPRibbonTheme::GetControlStateTextColor(CXTPControl* pControl) {
  CXTPCommandBar* pBar = pControl ? pControl->GetParent() : nullptr;
  // The ribbon rules cover just the controls that sit on the ribbon bar itself. Controls inside a
  // group, or on another kind of bar, take the base colours.
  if (!pBar || pBar->GetType() != xtpBarTypeRibbon || pControl->m_pRibbonGroup)
    return CXTPResourceTheme::GetControlStateTextColor(pControl);
  const int nFlags = RtRibbonFlags(pControl);
  const BOOL bEnabled = pControl->GetEnabled() != 0;
  auto glassRule = [&]() -> COLORREF {
    // Quick access controls in the composited caption need a colour that reads on glass: black
    // from Windows 7 on, and before it white over a maximized window and black otherwise.
    if ((nFlags & XTP_RIBBON_CONTROL_QUICKACCESS) && pControl->HasDwmCompositedRect()) {
      if (XTPOSVersion().IsWin7OrLater()) return RGB(0, 0, 0);
      CWnd* pSite = pBar->GetSite();
      const BOOL bMaximized = pSite && pSite->GetSafeHwnd() && (pSite->GetStyle() & WS_MAXIMIZE);
      return bMaximized ? RGB(255, 255, 255) : RGB(0, 0, 0);
    }
    return m_clrRibbonText;
  };
  const int nType = pControl->GetType();
  // Check boxes, radio buttons and group popups keep the plain ribbon text colour even when hot,
  // pressed or checked. Other controls do so only when idle and get the base colour once a state
  // applies.
  if (nType == xtpControlCheckBox || nType == xtpControlRadioButton ||
      (nFlags & XTP_RIBBON_CONTROL_GROUPPOPUP))
    return bEnabled ? glassRule() : m_clrRibbonGrayText;
  if (!bEnabled) return m_clrRibbonGrayText;
  if (!pControl->GetSelected() && !pControl->GetPressed() && !pControl->GetChecked() &&
      !IsControlPopuped(pControl))
    return glassRule();
  return CXTPResourceTheme::GetControlStateTextColor(pControl);
}

COLORREF CXTPRibbonTheme::GetEditBackColor(CXTPControl* pControl) {
  // The order decides: disabled beats selected, and selected beats the popup face, so a selected
  // edit in a menu still gets m_clrEditSelected.
  if (!pControl->GetEnabled()) return GetColor(COLOR_3DFACE);
  if (pControl->GetSelected()) return m_clrEditSelected;
  CXTPCommandBar* pBar = pControl->GetParent();
  if (pBar && pBar->GetType() == xtpBarTypePopup) return GetColor(XPCOLOR_MENUBAR_FACE);
  return m_clrEditNormal;
}

int CXTPRibbonTheme::GetMdiTabColorStyle() { return kRibbonMdiTabColorStyle; }

// --- Rows -------------------------------------------------------------------------

int CXTPRibbonTheme::GetToolbarButtonRow(int nSelected, int nPressed, BOOL bEnabled,
                                         int nChecked, BOOL bPopuped) {
  // A disabled button gets a background only when selected with value 2 or 3, so that selection
  // stays visible on it.
  if (!bEnabled) return RtIsKeyboard(nSelected) ? 0 : -1;
  if (bPopuped) return 2;
  if (nChecked && !nSelected && !nPressed) return 2;
  if (nChecked && nSelected && !nPressed) return 3;
  if (RtIsKeyboard(nPressed)) return 1;
  if (nSelected && nPressed) return 1;
  // Reached with just one of the two set. A checked button that is pressed but not selected
  // (checked 1, selected 0, pressed 1) also ends here, with row 0.
  if (nSelected || nPressed) return 0;
  return -1;
}

int CXTPRibbonTheme::GetSplitCommandRow(int S, int P, int E, int C, BOOL bPop, BOOL F) {
  // An enabled value of 5 affects the command part and 4 the drop part in GetSplitDropRow. Both
  // need some other state as well; idle and unchecked, the part draws nothing.
  if (E == 5 && (S || P || bPop)) return 4;
  if (E == 0) return RtIsKeyboard(S) ? 5 : -1;
  if (bPop) return F ? 1 : 5;
  if (C) {
    if (!S && !P) return 2;
    if (S && !P) return 3;
    if (RtIsKeyboard(P)) return 1;
    return S ? 1 : 2;
  }
  if (RtIsKeyboard(P)) return 1;
  if (P && !S) return 5;
  if (S && P) return 1;
  // Selected value 4 lights the command part and 5 the drop part. For 4 this gives row 0 while
  // GetSplitDropRow gives row 4; for 5 it gives row 5 and the drop part row 0.
  if (S) return S == 4 ? 0 : 5;
  return -1;
}

int CXTPRibbonTheme::GetSplitDropRow(int S, int P, int E, int C, BOOL bPop, BOOL F) {
  if (E == 4 && (S || P || bPop)) return 3;
  if (E == 0) return RtIsKeyboard(S) ? 4 : -1;
  if (bPop) return 2;
  // The row for a checked button whose other part is in use. With selected 4 and checked 1 the
  // command takes row 3 and the drop part row 4, or row 2 in flat groups.
  const int nOther = F ? 2 : 4;
  if (C) {
    if (!S && !P) return 2;
    if (RtIsKeyboard(P)) return 0;
    if (S && !P) return S == 5 ? 0 : nOther;
    return S ? 0 : nOther;
  }
  if (RtIsKeyboard(P) || (S && P)) return F ? 4 : 0;
  if (P) return 4;
  if (S) return S == 5 ? 0 : 4;
  return -1;
}

int CXTPRibbonTheme::GetCheckBoxRow(BOOL bSelected, BOOL bPressed, BOOL bEnabled, int nChecked,
                                    BOOL bRadio) {
  // Each check state owns four rows: normal, hot, pressed, disabled. A hot box with checked value
  // 2 is row 1 + 8 = 9, and a disabled checked one is 3 + 4 = 7. Radio buttons have two such
  // blocks, so any non-zero value adds 4.
  int nRow = !bEnabled ? 3 : bSelected && bPressed ? 2 : bSelected ? 1 : 0;
  if (bRadio)
    nRow += nChecked ? 4 : 0;
  else
    nRow += nChecked == 1 ? 4 : nChecked == 2 ? 8 : 0;
  return nRow;
}

int CXTPRibbonTheme::GetSpinRow(BOOL bUpper, int S, int P, BOOL bEnabled) {
  const int nHalf = bUpper ? xtpEditPartSpinUp : xtpEditPartSpinDown;
  const int nBase = bUpper ? 0 : 5;
  if (!bEnabled) return nBase + 4;
  // Five rows per half: normal, other part hot, hot, pressed, disabled. A pressed lower half is
  // row 5 + 3 = 8. A press counts only while something is selected.
  if (S && P == nHalf) return nBase + 3;
  if (S == nHalf) return nBase + 2;
  if (S) return nBase + 1;
  return nBase;
}

int CXTPRibbonTheme::GetSpinArrowRow(BOOL bUpper, int S, int P, BOOL bEnabled) {
  const int nHalf = bUpper ? xtpEditPartSpinUp : xtpEditPartSpinDown;
  const int nBase = bUpper ? 0 : 4;
  if (!bEnabled) return nBase + 3;
  // Arrows have four rows per half, since pressed and hot share one. That is why the lower half
  // starts at 4 here and at 5 in GetSpinRow.
  if ((S && P == nHalf) || S == nHalf) return nBase + 2;
  if (S) return nBase + 1;
  return nBase;
}

int CXTPRibbonTheme::GetSwitchColumn(int nIndex, int nCount, BOOL bRightToLeft) {
  // The single case is tested first because index 0 would otherwise match the first column. Left
  // to right, three switches take columns 0, 1 and 2.
  const int nColumn = nCount == 1 ? 3 : nIndex == 0 ? 0 : nIndex == nCount - 1 ? 2 : 1;
  return bRightToLeft ? 3 - nColumn : nColumn;
}

int CXTPRibbonTheme::GetSwitchRow(const void* pSwitch, BOOL bEnabled) {
  // The cast is unchecked, so the caller must pass a CSwitch. Rows run from 0 to 5, and
  // DrawStatusBarSwitchPane divides the picture by the same 6.
  const auto* p = static_cast<const CXTPStatusBarPane::CSwitch*>(pSwitch);
  if (!bEnabled) return 5;
  if (p->bPressed) return 2;
  if (p->bChecked) return p->bHot ? 4 : 3;
  return p->bHot ? 1 : 0;
}

// --- Picture helpers ----------------------------------------------------------------

BOOL CXTPRibbonTheme::IsRibbonGlassRect(CXTPCommandBar* pBar, const CRect& rc) {
  if (!pBar) return FALSE;
  // A bar with composition enabled counts as glass throughout. Otherwise the ribbon painter
  // decides by the rectangle, and without a painter nothing is glass.
  if (pBar->IsDwmEnabled()) return TRUE;
  const XTP_RIBBON_PAINTER_OPS* pOps = XTPRibbonPainterOps();
  return pOps && pOps->pfnIsRectInDwmCaption && pOps->pfnIsRectInDwmCaption(pBar, &rc);
}

HRGN CXTPRibbonTheme::CreateCornerlessRegion(int w, int h) {
  // Right and bottom edges are exclusive. For 10 x 6 the body is rows 1 to 4 at full width, and
  // rows 0 and 5 are added from x = 1 to 8.
  HRGN hRgn = ::CreateRectRgn(0, 1, w, h - 1);
  HRGN hTop = ::CreateRectRgn(1, 0, w - 1, 1);
  HRGN hBottom = ::CreateRectRgn(1, h - 1, w - 1, h);
  ::CombineRgn(hRgn, hRgn, hTop, RGN_OR);
  ::CombineRgn(hRgn, hRgn, hBottom, RGN_OR);
  ::DeleteObject(hTop);
  ::DeleteObject(hBottom);
  // The caller owns the region until it hands it to SetWindowRgn, after which the system does.
  return hRgn;
}

CXTPResourceImage* CXTPRibbonTheme::GetThemeImage(LPCTSTR lpszName) const {
  return m_pImages->IsLoaded() ? m_pImages->GetImage(lpszName) : nullptr;
}

void CXTPRibbonTheme::DrawKeyed(CDC* pDC, CXTPResourceImage* pImage, CRect rc, int nRow,
                                int nRows, CRect rcMargins, BOOL bGlass) {
  // A row of -1 from the state methods ends here, so callers can pass their result on unchecked.
  if (!pImage || nRow < 0) return;
  pImage->DrawImageKeyed(pDC, rc, rcMargins, bGlass ? 1 : 0, pImage->GetSource(nRow, nRows));
}

void CXTPRibbonTheme::DrawTransparent(CDC* pDC, CXTPResourceImage* pImage, CRect rc, int nRow,
                                      int nRows, CRect rcMargins) {
  if (!pImage || nRow < 0) return;
  pImage->DrawImageTransparent(pDC, rc, rcMargins, RGB(255, 0, 255), pImage->GetSource(nRow, nRows));
}

void CXTPRibbonTheme::DrawCentred(CDC* pDC, CXTPResourceImage* pImage, CRect rc, int nRow,
                                  int nRows) {
  if (!pImage || nRow < 0) return;
  const CRect rcSrc = pImage->GetSource(nRow, nRows);
  // The target has the source's own size, so nothing is stretched. A picture 13 wide in 100 to 120
  // starts at (220 - 13) / 2 = 103; one larger than rc sticks out on both sides.
  const CPoint pt((rc.left + rc.right - rcSrc.Width()) / 2, (rc.top + rc.bottom - rcSrc.Height()) / 2);
  pImage->DrawImageTransparent(pDC, CRect(pt, rcSrc.Size()), CRect(0, 0, 0, 0), RGB(255, 0, 255),
                               rcSrc);
}
