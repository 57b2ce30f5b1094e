/*
 * Turns the pictures and INI colours of the process-wide theme-image set into a command-bar look.
 * The constructor replaces the inherited gallery, slider, progress, scroll bar, status bar and
 * message bar painters; no theme need be loaded at that point. SetThemeResources then points the
 * shared set at a module and INI and calls RefreshMetrics, which copies the INI entries into
 * colour members and standard colours. FillMdiWorkspace depends on that order, since it paints
 * with a picture of the set and with the workspace colours RefreshMetrics stored.
 */
#include "xtp/themes/XTPResourceTheme.h"

#include <algorithm>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPScrollBarThemeResource.h"
#include "xtp/common/XTPShadowManager.h"
#include "xtp/themes/XTPControlGalleryResourceTheme.h"
#include "xtp/themes/XTPMessageBarThemes.h"
#include "xtp/themes/XTPProgressThemes.h"
#include "xtp/themes/XTPRibbonOffice2007FrameTheme.h"
#include "xtp/themes/XTPSliderThemes.h"
#include "xtp/themes/XTPStatusBarThemes.h"

IMPLEMENT_DYNAMIC(CXTPResourceTheme, CXTPCommandBarsOffice2003Theme)

namespace {

constexpr int kResourceShadowOptions = 3;
constexpr int kResourceMdiTabColorStyle = 5;
constexpr int kResourceProgressHeight = 12;

// Both ends at -1, the same value RefreshMetrics passes as the default for an INI colour, so "not
// read yet" and "not in the INI" look alike.
const CXTPPaintManagerColorGradient kUnsetGradient(COLORREF(-1), COLORREF(-1), 0.5f);

}  // namespace

// The painter pointers may already hold objects from the base constructors, so each is deleted
// before it is overwritten; deleting a null pointer does nothing.
CXTPResourceTheme::CXTPResourceTheme() : m_pImages(XTPResourceImages()) {
  m_grcStatusBarTop = kUnsetGradient;
  m_grcStatusBarBottom = kUnsetGradient;
  m_grcMessageBar = kUnsetGradient;
  if (m_pShadowManager) m_pShadowManager->SetShadowOptions(kResourceShadowOptions);
  m_nWindowsScheme = 0;
  m_bThemedStatusBar = TRUE;
  m_bIconCaptionSpacing = TRUE;
  delete m_pGalleryPaintManager;
  auto* pGallery = new CXTPControlGalleryResourceTheme(this);
  pGallery->m_cyPopupUp = 19;
  pGallery->m_cyPopupDown = 19;
  pGallery->m_cxPopup = 16;
  m_pGalleryPaintManager = pGallery;
  delete m_pSliderPaintManager;
  auto* pSlider = new CXTPSliderResourceTheme(this);
  pSlider->RefreshMetrics();
  m_pSliderPaintManager = pSlider;
  delete m_pProgressPaintManager;
  auto* pProgress = new CXTPProgressResourceTheme(this);
  pProgress->m_cyProgress = kResourceProgressHeight;
  m_pProgressPaintManager = pProgress;
  delete m_pScrollBarPaintManager;
  m_pScrollBarPaintManager = new CXTPScrollBarThemeResource();
  m_pScrollBarPaintManager->RefreshMetrics();
  ReplaceSubPainters(new CXTPStatusBarThemeResource(this), new CXTPMessageBarThemeResource(this));
}

// The set is shared by the whole process, so it is emptied here but not deleted.
CXTPResourceTheme::~CXTPResourceTheme() {
  // The next user of the shared set loads the pictures it needs again.
  if (m_pImages) m_pImages->RemoveAll();
}

// The module and INI have to be in place first, because RefreshMetrics reads its colours from
// them. If the set ends up without a loaded theme, the refresh stops after the Office 2003 values
// and the members read from the INI keep what they held.
void CXTPResourceTheme::SetThemeResources(HMODULE hModule, LPCWSTR lpszIniName) {
  m_pImages->SetResourceModule(hModule, lpszIniName);
  RefreshMetrics();
}

COLORREF CXTPResourceTheme::GetStateTextColor(BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                                              BOOL bChecked, BOOL bPopuped, int barType,
                                              int barPosition) {
  if (IsIdleMenuBarState(bSelected, bPressed, bEnabled, bChecked, bPopuped, barType))
    return m_clrMenuBarText;
  // Goes straight to the Office XP rule, passing over the direct base class. A menu title under
  // the mouse, with bSelected TRUE, gets its colour here and not from MenuBarText.
  return CXTPCommandBarsOfficeXPTheme::GetStateTextColor(bSelected, bPressed, bEnabled, bChecked,
                                                         bPopuped, barType, barPosition);
}

BOOL CXTPResourceTheme::IsIdleMenuBarState(BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                                           BOOL bChecked, BOOL bPopuped, int barType) {
  return barType == xtpBarTypeMenuBar && bEnabled && !bSelected && !bPressed && !bChecked &&
         !bPopuped;
}

// The base class runs first, so its values stand when no theme is loaded and are overwritten by
// the assignments below when one is. A key the INI lacks yields -1, and that -1 is stored; it does
// not bring the base value back.
void CXTPResourceTheme::RefreshMetrics() {
  CXTPCommandBarsOffice2003Theme::RefreshMetrics();
  if (!m_pImages->IsLoaded()) return;
  auto ini = [this](LPCWSTR lpszSection, LPCWSTR lpszKey) {
    return m_pImages->GetIniColor(lpszSection, lpszKey, COLORREF(-1));
  };
  auto gradient = [&](CXTPPaintManagerColorGradient& grc, LPCWSTR lpszSection, LPCWSTR lpszLight,
                      LPCWSTR lpszDark, float fFactor = 0.5f) {
    grc.SetStandardValue(ini(lpszSection, lpszLight), ini(lpszSection, lpszDark), fFactor);
  };

  m_clrStatusText = ini(L"StatusBar", L"StatusBarText");
  m_clrStatusGrayText = ini(L"StatusBar", L"StatusBarTextGray");
  m_clrStatusBarShadow = ini(L"StatusBar", L"StatusBarShadow");
  gradient(m_grcStatusBarTop, L"StatusBar", L"StatusBarFaceTopLight", L"StatusBarFaceTopDark");
  gradient(m_grcStatusBarBottom, L"StatusBar", L"StatusBarFaceBottomLight",
           L"StatusBarFaceBottomDark");

  m_clrMenuBarText = ini(L"Toolbar", L"MenuBarText");
  // One colour at both ends makes a gradient that looks flat.
  const COLORREF clrDockBar = ini(L"Toolbar", L"DockBarFace");
  m_grcBar.SetStandardValue(clrDockBar, clrDockBar, 0.5f);
  gradient(m_grcToolBar, L"Toolbar", L"ToolbarFaceLight", L"ToolbarFaceDark", 0.75f);
  const COLORREF clrToolBarShadow = ini(L"Toolbar", L"ToolbarFaceShadow");
  m_clrToolBarEdge.SetStandardValue(clrToolBarShadow);
  gradient(m_grcExpandButton, L"Toolbar", L"ControlToolbarExpandLight",
           L"ControlToolbarExpandDark", 0.75f);
  gradient(m_grcExpandedButton, L"Toolbar", L"ControlHighlightPopupedLight",
           L"ControlHighlightPopupedDark");
  // Copies the gradient read just above, so this has to stay after that read.
  m_grcMenu = m_grcExpandedButton;
  gradient(m_grcGutter, L"Toolbar", L"MenuPopupGripperLight", L"MenuPopupGripperDark");
  gradient(m_grcExpandedGutter, L"Toolbar", L"MenuPopupExpandedGripperLight",
           L"MenuPopupExpandedGripperDark");
  m_clrTearOff.SetStandardValue(ini(L"Toolbar", L"MenuPopupTearOffGripper"));
  if (m_pShadowManager) m_pShadowManager->SetShadowColor(0);

  SetStandard(XPCOLOR_MENUBAR_FACE, RGB(246, 246, 246));
  SetStandard(XPCOLOR_MENUBAR_BORDER, ini(L"Toolbar", L"MenuPopupBorder"));
  SetStandard(XPCOLOR_TOOLBAR_GRIPPER, ini(L"Toolbar", L"ToolbarGripper"));
  for (int n : {44, 45, 46, 47}) SetStandard(n, RGB(0, 0, 0));
  for (int n : {60, 58, 35}) SetStandard(n, RGB(141, 141, 141));
  SetStandard(54, ini(L"Window", L"WindowFrame"));
  SetStandard(COLOR_APPWORKSPACE, ini(L"Workspace", L"AppWorkspace"));
  SetStandard(51, ini(L"Window", L"ButtonFace"));
  SetStandard(52, clrToolBarShadow);
  SetStandard(XPCOLOR_TOOLBAR_FACE, ini(L"Toolbar", L"ToolbarFace"));
  SetStandard(XPCOLOR_SEPARATOR, ini(L"Toolbar", L"ToolbarSeparator"));
  SetStandard(40, ini(L"Toolbar", L"ControlDisabledIcon"));
  // Six colours come from the "Window" section, fills and borders in turn; the table pairs each
  // colour index with its INI key.
  const struct {
    int n;
    LPCWSTR lpszKey;
  } highlights[] = {{31, L"HighlightSelected"}, {32, L"HighlightSelectedBorder"},
                    {33, L"HighlightPressed"},  {50, L"HighlightPressedBorder"},
                    {36, L"HighlightChecked"},  {37, L"HighlightCheckedBorder"}};
  for (const auto& h : highlights) SetStandard(h.n, ini(L"Window", h.lpszKey));
  SetStandard(56, ini(L"Toolbar", L"ControlLabel"));
  SetStandard(53, ini(L"Toolbar", L"ControlEditBorder"));

  m_clrFloatingGripper.SetStandardValue(ini(L"Toolbar", L"FloatingBarGripper"));
  m_clrFloatingGripperText.SetStandardValue(ini(L"Toolbar", L"FloatingBarGripperText"));
  SetStandard(61, ini(L"Toolbar", L"FloatingBarBorder"));

  m_clrWorkspaceTop = ini(L"Workspace", L"WorkspaceClientTop");
  m_clrWorkspaceMiddle = ini(L"Workspace", L"WorkspaceClientMiddle");
  m_clrWorkspaceBottom = ini(L"Workspace", L"WorkspaceClientBottom");

  // Set after the base refresh, so the value given here is the one that stays.
  m_bLunaScheme = TRUE;
  gradient(m_grcHot, L"Window", L"HighlightSelectedLight", L"HighlightSelectedDark");
  gradient(m_grcChecked, L"Window", L"HighlightCheckedLight", L"HighlightCheckedDark");
  gradient(m_grcPushed, L"Window", L"HighlightPressedLight", L"HighlightPressedDark");
  gradient(m_grcCaption, L"Toolbar", L"ControlDisabledIconLight", L"ControlDisabledIconDark");

  gradient(m_grcMessageBar, L"MessageBar", L"MessageBarLight", L"MessageBarDark");
  m_clrMessageBarFrame = ini(L"MessageBar", L"MessageBarFrame");
  m_clrInfoText = ini(L"MessageBar", L"MessageBarText");
  m_clrMessageBar = ini(L"MessageBar", L"MessageBar");

  BuildGlyphImage();  // from the new menu gradient
  m_clrStatusLight = RGB(255, 255, 255);
  // Reads back the separator colour set earlier in this method, so it must follow that SetStandard
  // call.
  m_clrStatusDark = GetColor(XPCOLOR_SEPARATOR);
}

// Paints from top to bottom: the picture band, then two gradients that meet in the middle colour.
// Without a loaded theme or the picture it returns before touching the DC.
void CXTPResourceTheme::FillMdiWorkspace(CDC* pDC, CRect rc, CRect rcExclude) {
  if (!m_pImages->IsLoaded()) return;
  CXTPResourceImage* pImage = m_pImages->GetImage(L"WORKSPACETOPLEFT");
  if (!pImage) return;
  CRgn rgn, rgnExclude;
  rgn.CreateRectRgnIndirect(rc);
  rgnExclude.CreateRectRgnIndirect(rcExclude);
  // The clip becomes rc minus rcExclude, so the fills below can cover full rectangles and still
  // leave the excluded part alone. SelectClipRgn works with a copy, so the local regions may go
  // out of scope.
  rgn.CombineRgn(&rgn, &rgnExclude, RGN_DIFF);
  pDC->SelectClipRgn(&rgn);
  // At least as wide as the picture, so a narrow area does not squeeze it: a 400-pixel picture
  // over a 300-pixel area is drawn at 400 and the clip cuts off the last 100.
  const CRect rcImage(rc.left, rc.top, rc.left + std::max(rc.Width(), pImage->GetWidth()),
                      rc.top + pImage->GetHeight());
  // The left margin takes in all but the last column, so that column alone stretches. With a
  // 300-pixel picture over 1000 pixels, 299 columns keep their size and the last one fills the
  // other 701.
  pImage->DrawImage(pDC, rcImage, pImage->GetSource(0, 1),
                    CRect(pImage->GetWidth() - 1, 0, 0, 0));
  const int nTop = rc.top + pImage->GetHeight();
  const int nRest = rc.bottom - nTop;
  // Two thirds go to the first gradient. With rc from 0 to 700 and a picture 100 high, nRest is
  // 600 and nFirst 400, giving bands 100-500 and 500-700. The second band ends at rc.bottom, so it
  // also takes the row or two lost to integer division.
  const int nFirst = 2 * nRest / 3;
  GradientFill(pDC, CRect(rc.left, nTop, rc.right, nTop + nFirst), m_clrWorkspaceTop,
               m_clrWorkspaceMiddle, FALSE);
  GradientFill(pDC, CRect(rc.left, nTop + nFirst, rc.right, rc.bottom), m_clrWorkspaceMiddle,
               m_clrWorkspaceBottom, FALSE);
  // Removes the clip entirely; a clip the caller had selected before the call is not put back.
  pDC->SelectClipRgn(nullptr);
}

int CXTPResourceTheme::GetMdiTabColorStyle() { return kResourceMdiTabColorStyle; }

int CXTPResourceTheme::GetMdiTabAppearance() { return 1; }

// Created on the first request. The frame theme's constructor only marks its border colours as
// unset, so RefreshMetrics has to run before the object is handed out for drawing.
CXTPFramePaintManager* CXTPResourceTheme::GetFramePaintManager() {
  if (!m_pFramePaintManager) {
    m_pFramePaintManager = new CXTPRibbonOffice2007FrameTheme(this);
    m_pFramePaintManager->RefreshMetrics();
  }
  return m_pFramePaintManager;
}
