// The visual-styles look: its settings, the classes it opens and the
// colours it reads, and the states of buttons and menu rows.
#include "xtp/themes/XTPCommandBarsNativeXPTheme.h"

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"

IMPLEMENT_DYNAMIC(CXTPCommandBarsNativeXPTheme, CXTPCommandBarsOffice2000Theme)

namespace {

// Property ids of the visual styles.
constexpr int kNxTmtBorderSize = 2403;
constexpr int kNxTmtEdgeHighlightColor = 3805;
constexpr int kNxTmtEdgeShadowColor = 3806;
constexpr int kNxTmtTextColor = 3803;
constexpr int kNxTmtFlatMenus = 1001;

// Parts of the MENU and TOOLBAR classes.
constexpr int kNxMenuPopupBackground = 9;
constexpr int kNxMenuPopupCheckBackground = 12;
constexpr int kNxMenuPopupItem = 14;
constexpr int kNxToolBarButton = 1;

// The pressed value is more than a flag: 2 and 3 count as pressed even when the control is not
// selected, whereas 1 needs the selection too.
BOOL NativeXpKeyboardState(int nState) { return nState == 2 || nState == 3; }

}  // namespace

// Only creates the six wrappers. RefreshMetrics opens their classes and replaces the initial
// m_bFlatMenus with the system's setting.
CXTPCommandBarsNativeXPTheme::CXTPCommandBarsNativeXPTheme() {
  m_themeRebar = new CXTPWinThemeWrapper();
  m_themeToolBar = new CXTPWinThemeWrapper();
  m_themeComboBox = new CXTPWinThemeWrapper();
  m_themeWindow = new CXTPWinThemeWrapper();
  m_themeSpin = new CXTPWinThemeWrapper();
  m_themeMenu = new CXTPWinThemeWrapper();
  m_nMenuTextColor = COLOR_MENUTEXT;
  m_bEnableFadedIcons = TRUE;
  m_bEnableIconsShadow = FALSE;
  m_bFlatMenus = TRUE;
  m_bThickCheckMark = TRUE;
  m_bThemedStatusBar = TRUE;
  m_bThemedCheckBox = TRUE;
  m_bNativeMenuLook = TRUE;
}

// The theme owns its wrappers through these public pointers, so nobody else may delete them.
CXTPCommandBarsNativeXPTheme::~CXTPCommandBarsNativeXPTheme() {
  delete m_themeRebar;
  delete m_themeToolBar;
  delete m_themeComboBox;
  delete m_themeWindow;
  delete m_themeSpin;
  delete m_themeMenu;
}

int CXTPCommandBarsNativeXPTheme::GetMdiTabColorStyle() { return 3; }

BOOL CXTPCommandBarsNativeXPTheme::IsOpen(const CXTPWinThemeWrapper* pTheme) {
  return pTheme && pTheme->IsThemeDataOpen();
}

// The other four classes are tested separately, so a style that lacks one of them loses only the
// parts drawn with it.
BOOL CXTPCommandBarsNativeXPTheme::IsThemed() const {
  return IsOpen(m_themeRebar) && IsOpen(m_themeToolBar);
}

BOOL CXTPCommandBarsNativeXPTheme::IsMenuThemed() const { return IsOpen(m_themeMenu); }

// Callers use the FALSE to choose their own fallback, so a closed class, a null DC and a failed
// draw all look alike to them.
BOOL CXTPCommandBarsNativeXPTheme::DrawPart(CXTPWinThemeWrapper* pTheme, CDC* pDC, int nPart,
                                            int nState, const CRect& rc) {
  if (!IsOpen(pTheme) || !pDC) return FALSE;
  return SUCCEEDED(pTheme->DrawThemeBackground(pDC->GetSafeHdc(), nPart, nState, rc, nullptr));
}

// The base call comes first because the theme's colours are written over the standard ones it sets
// up.
void CXTPCommandBarsNativeXPTheme::RefreshMetrics() {
  CXTPCommandBarsOffice2000Theme::RefreshMetrics();

  CWnd* pMainWnd = AfxGetMainWnd();
  // Without a main window the classes are opened with a null window handle.
  HWND hWnd = pMainWnd ? pMainWnd->GetSafeHwnd() : nullptr;
  const struct {
    CXTPWinThemeWrapper* pTheme;
    LPCWSTR pszClass;
  } kClasses[] = {{m_themeRebar, L"REBAR"},   {m_themeToolBar, L"TOOLBAR"},
                  {m_themeComboBox, L"COMBOBOX"}, {m_themeWindow, L"WINDOW"},
                  {m_themeSpin, L"SPIN"},     {m_themeMenu, L"MENU"}};
  for (const auto& c : kClasses) {
    c.pTheme->OpenThemeData(hWnd, c.pszClass);
    // Open but the application not themed counts as not open.
    if (c.pTheme->IsThemeDataOpen() && !c.pTheme->IsAppThemed()) c.pTheme->CloseThemeData();
  }
  // Styles without themed menus give no popup border size.
  int nBorder = 0;
  // The size itself is not kept; only the success of the query counts. Closing the class makes
  // IsMenuThemed FALSE, so menus take their fallbacks while the toolbars stay themed.
  if (IsOpen(m_themeMenu) &&
      FAILED(m_themeMenu->GetThemeInt(kNxMenuPopupBackground, 0, kNxTmtBorderSize, &nBorder)))
    m_themeMenu->CloseThemeData();

  BOOL bFlat = FALSE;
  // A failed query counts as menus that are not flat.
  m_bFlatMenus = ::SystemParametersInfoW(SPI_GETFLATMENU, 0, &bFlat, 0) ? bFlat : FALSE;

  // System colours first, so the edges have a value when the REBAR class is closed.
  m_clrEdgeShadow = GetColor(COLOR_BTNSHADOW);
  m_clrEdgeHighlight = GetColor(COLOR_BTNHIGHLIGHT);
  if (IsOpen(m_themeRebar)) {
    // Part 3 is the band, the same part FillBarBackground draws under these edges.
    m_themeRebar->GetThemeColor(3, 0, kNxTmtEdgeShadowColor, &m_clrEdgeShadow);
    m_themeRebar->GetThemeColor(3, 0, kNxTmtEdgeHighlightColor, &m_clrEdgeHighlight);
  }
  m_clrHotToolBarText = GetColor(COLOR_BTNTEXT);
  m_clrPressedToolBarText = GetColor(COLOR_BTNTEXT);
  if (IsOpen(m_themeToolBar)) {
    COLORREF clrText = 0;
    // Replaces the standard button text before the next line reads it back, so the hot and pressed
    // colours start from the theme's own text colour.
    if (SUCCEEDED(m_themeToolBar->GetThemeColor(0, 0, kNxTmtTextColor, &clrText)))
      m_arrColor[COLOR_BTNTEXT].SetStandardValue(clrText);
    m_clrHotToolBarText = m_clrPressedToolBarText = GetColor(COLOR_BTNTEXT);
    // States 2 and 3 are hot and pressed. A style may lack either, and the results are not
    // checked.
    m_themeToolBar->GetThemeColor(kNxToolBarButton, 2, kNxTmtTextColor, &m_clrHotToolBarText);
    m_themeToolBar->GetThemeColor(kNxToolBarButton, 3, kNxTmtTextColor, &m_clrPressedToolBarText);
  }
  // The theme can turn flat menus on when the system setting is off, but not the other way round.
  if (!m_bFlatMenus && IsOpen(m_themeRebar)) m_bFlatMenus = m_themeRebar->GetThemeSysBool(kNxTmtFlatMenus);
  // Without flat menus the menu highlight is the ordinary selection colour, which
  // DrawStateBackground then uses for its unthemed rows.
  if (!m_bFlatMenus) m_arrColor[COLOR_MENUHILIGHT].SetStandardValue(GetColor(COLOR_HIGHLIGHT));
}

// --- States -----------------------------------------------------------------------------

BOOL CXTPCommandBarsNativeXPTheme::IsFlatMenuBarPopup(CXTPControl* pControl) {
  // A null control gives a null bar, and the test of pBar then ends the condition before pControl
  // is used.
  CXTPCommandBar* pBar = pControl ? pControl->GetParent() : nullptr;
  return IsThemed() && pBar && pControl->GetType() == xtpControlPopup &&
         pBar->GetType() == xtpBarTypeMenuBar && pBar->GetPosition() != xtpBarPopup &&
         IsBarFlat(pBar);
}

void CXTPCommandBarsNativeXPTheme::DrawControlStateBackground(CDC* pDC, CXTPControl* pControl) {
  if (!IsFlatMenuBarPopup(pControl)) {
    CXTPCommandBarsOffice2000Theme::DrawControlStateBackground(pDC, pControl);
    return;
  }
  // An idle item paints nothing and leaves the bar's background showing.
  if (pControl->GetSelected() || IsControlPopuped(pControl) || pControl->GetPressed())
    pDC->FillSolidRect(pControl->GetRect(), GetColor(COLOR_HIGHLIGHT));
}

// Tests the same condition as DrawControlStateBackground, so highlight text appears only on the
// highlight. The two have to change together.
COLORREF CXTPCommandBarsNativeXPTheme::GetControlStateTextColor(CXTPControl* pControl) {
  if (IsFlatMenuBarPopup(pControl) &&
      (pControl->GetSelected() || IsControlPopuped(pControl) || pControl->GetPressed()))
    return GetColor(COLOR_HIGHLIGHTTEXT);
  return CXTPCommandBarsOffice2000Theme::GetControlStateTextColor(pControl);
}

COLORREF CXTPCommandBarsNativeXPTheme::GetStateTextColor(BOOL bSelected, BOOL bPressed,
                                                         BOOL bEnabled, BOOL bChecked,
                                                         BOOL bPopuped, int barType,
                                                         int barPosition) {
  // Rows of a themed popup keep their text colour when selected; only disabling changes it.
  if (barType == xtpBarTypePopup && barPosition == xtpBarPopup && IsMenuThemed())
    return GetColor(bEnabled ? m_nMenuTextColor : COLOR_GRAYTEXT);
  if (IsThemed() && barType != xtpBarTypePopup && barPosition != xtpBarPopup) {
    if (!bEnabled) return GetColor(COLOR_GRAYTEXT);
    // Pressed counts only together with selected, so a button held down with the pointer moved off
    // it has the normal text colour.
    if (bSelected) return bPressed ? m_clrPressedToolBarText : m_clrHotToolBarText;
    return GetColor(COLOR_BTNTEXT);
  }
  return CXTPCommandBarsOffice2000Theme::GetStateTextColor(bSelected, bPressed, bEnabled, bChecked,
                                                           bPopuped, barType, barPosition);
}

// Menu rows are settled first, then the check value 2, and what is left is mapped to a state of
// the toolbar button part.
void CXTPCommandBarsNativeXPTheme::DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected,
                                                       BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                                                       BOOL bPopuped, int barType,
                                                       int barPosition) {
  if (!IsThemed()) {
    CXTPCommandBarsOffice2000Theme::DrawStateBackground(pDC, rc, bSelected, bPressed, bEnabled,
                                                        bChecked, bPopuped, barType, barPosition);
    return;
  }
  if (barType == xtpBarTypePopup && !bChecked) {
    // An idle unchecked row has no background of its own.
    if (!bSelected && !bPressed) return;
    // State 2 is the hot row, used for enabled and disabled rows alike. If it cannot be drawn, a
    // filled and framed rectangle stands in.
    if (!DrawPart(m_themeMenu, pDC, kNxMenuPopupItem, 2, rc)) {
      pDC->FillSolidRect(rc, GetColor(COLOR_MENUHILIGHT));
      FrameRect(pDC, rc, COLOR_HIGHLIGHT);
    }
    return;
  }
  if (m_bNativeMenuLook && barPosition == xtpBarPopup && barType == xtpBarTypePopup && bChecked &&
      IsMenuThemed()) {
    // A checked row gets the square behind its check mark, state 2 when enabled and 1 when
    // disabled. Selection plays no part here.
    DrawPart(m_themeMenu, pDC, kNxMenuPopupCheckBackground, bEnabled ? 2 : 1, rc);
    return;
  }
  // Check value 2 has no button state of its own: disabled it looks pressed, enabled it goes on as
  // unchecked.
  if (bChecked == 2) {
    if (!bEnabled) {
      DrawPart(m_themeToolBar, pDC, kNxToolBarButton, 3, rc);
      return;
    }
    bChecked = FALSE;
  }
  // States 1 to 6 are normal, hot, pressed, disabled, checked and hot checked. Selected alone
  // gives 2 and selected with pressed 1 gives 3, but pressed 1 alone gives 1. An open popup gives
  // 3 if enabled.
  int nState;
  if (!bEnabled) {
    // A disabled checked button borrows the pressed state, so that the check stays visible.
    nState = bChecked ? 3 : 4;
  } else if (!bPopuped && bChecked && !bPressed) {
    nState = bSelected ? 6 : 5;
  } else if (!bPopuped && !(bSelected && bPressed) && !NativeXpKeyboardState(bPressed)) {
    nState = bSelected ? 2 : 1;
  } else {
    nState = 3;
  }
  DrawPart(m_themeToolBar, pDC, kNxToolBarButton, nState, rc);
}

void CXTPCommandBarsNativeXPTheme::FrameRect(CDC* pDC, const CRect& rc, int nColor) {
  const COLORREF clr = GetColor(nColor);
  pDC->Draw3dRect(rc, clr, clr);
}

void CXTPCommandBarsNativeXPTheme::DrawSplitButtonBackground(CDC* pDC, CXTPControl* pControl,
                                                             CRect rc) {
  if (!IsThemed()) {
    CXTPCommandBarsOffice2000Theme::DrawSplitButtonBackground(pDC, pControl, rc);
    return;
  }
  // Kept as a number because 4 has its own meaning here: the button half counts as enabled while
  // the arrow half is drawn disabled.
  const int nEnabled = pControl->GetEnabled();
  const BOOL bPopuped = IsControlPopuped(pControl);
  int nState;
  if (nEnabled == 0)
    nState = 4;
  else if (pControl->GetPressed() && pControl->GetSelected())
    nState = 3;
  else if (pControl->GetChecked())
    nState = 5;
  else if (bPopuped)
    nState = 2;
  else
    nState = pControl->GetSelected() ? 2 : 1;
  // While the popup is open the arrow half is pressed, and the button half is merely hot unless it
  // is pressed or checked itself.
  const int nDropState = nEnabled == 4 ? 4 : bPopuped ? 3 : nState;
  // Parts 3 and 4 are the split button and its arrow, which takes the last 12 pixels: a width of
  // 40 splits into 28 and 12.
  DrawPart(m_themeToolBar, pDC, 3, nState, CRect(rc.left, rc.top, rc.right - 12, rc.bottom));
  DrawPart(m_themeToolBar, pDC, 4, nDropState, CRect(rc.right - 12, rc.top, rc.right, rc.bottom));
}

void CXTPCommandBarsNativeXPTheme::AdjustExcludeRect(CRect& rc, CXTPControl* pControl,
                                                     BOOL bVertical) {
  if (!IsThemed()) {
    CXTPCommandBarsOffice2000Theme::AdjustExcludeRect(rc, pControl, bVertical);
    return;
  }
  CXTPCommandBar* pParent = pControl ? pControl->GetParent() : nullptr;
  // Combo boxes keep their rectangle unchanged, as do controls without a bar.
  if (!pParent || pControl->GetType() == xtpControlComboBox) return;
  if (pParent->GetType() == xtpBarTypePopup) {
    // For a popup row the rectangle becomes narrower and taller: (0, 20, 100, 42) turns into (3,
    // 17, 97, 45).
    rc.DeflateRect(3, 0);
    rc.InflateRect(0, 3);
  }
}
