

/*
 * Paints bars, edit fields, separators and open-popup buttons as flat fills with one-pixel
 * borders, in colours looked up by index in the theme's table. The constructor swaps the inherited
 * sub-painters for this look's own. RefreshMetrics then copies the Word colour set over the table
 * through ApplyColorSet and sets a taller edit field on high-DPI screens. The drawing methods read
 * those results through GetColor, so a refresh has to come before painting for the Word colours to
 * show.
 */
#include "mfc/win/Module.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPDpiHelper.h"
#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPScrollBarThemeOffice2013.h"
#include "xtp/themes/XTPCommandBarsColorSet.h"
#include "xtp/themes/XTPCommandBarsOffice2013Theme.h"
#include "xtp/themes/XTPControlGalleryOffice2013Theme.h"
#include "xtp/themes/XTPFrameThemeOffice2013.h"
#include "xtp/themes/XTPMessageBarThemes.h"
#include "xtp/themes/XTPProgressThemes.h"
#include "xtp/themes/XTPSliderThemes.h"
#include "xtp/themes/XTPStatusBarThemes.h"
#include "xtp/themes/XTPStyleArchive.h"
#include <algorithm>

IMPLEMENT_DYNAMIC(CXTPCommandBarsOffice2013Theme, CXTPCommandBarsModernUITheme)

namespace {

// Once either value is set, both are passed on together, so an unset half also reaches the target.
void CopyColor(CXTPPaintManagerColor& to, const CXTPPaintManagerColor& from) {
  if (from.GetStandardColor() == XTP_COLOR_UNSET && from.GetCustomColor() == XTP_COLOR_UNSET)
    return;
  to.SetStandardValue(from.GetStandardColor());
  to.SetCustomValue(from.GetCustomColor());
}

}  // namespace

CXTPCommandBarsOffice2013Theme::CXTPCommandBarsOffice2013Theme() {
  // The theme holds its painters by raw pointer, so each old one is deleted before the pointer is
  // overwritten and would be lost.
  delete m_pFramePaintManager;
  auto* pFrame = new CXTPFrameThemeOffice2013(this);
  pFrame->m_rcIconMargin = CRect(10, 0, 10, 0);
  pFrame->m_clrFrameCaptionActive = pFrame->m_clrFrameCaptionInactive = RGB(255, 255, 255);
  pFrame->m_bCaptionCenterAligned = TRUE;
  pFrame->m_bFlatFrame = FALSE;
  m_pFramePaintManager = pFrame;

  auto* pStatusBar = new CXTPStatusBarThemeOffice2013(this);
  pStatusBar->m_clrSwitch = RGB(43, 87, 154);
  pStatusBar->m_clrSwitchChecked = RGB(25, 71, 138);
  pStatusBar->m_clrSwitchHot = RGB(62, 109, 181);
  pStatusBar->m_clrSwitchPressed = RGB(25, 71, 138);
  ReplaceSubPainters(pStatusBar, new CXTPMessageBarThemeOffice2013(this));

  // The ribbon library answers with its flat markup ribbon for this look.
  if (const XTP_RIBBON_PAINTER_OPS* pOps = XTPRibbonPainterOps(); pOps && pOps->pfnCreate) {
    // A ribbon painter goes back through the library's release function, not through delete.
    // Without a library the inherited one stays in place.
    if (m_pRibbonPaintManager && pOps->pfnRelease) pOps->pfnRelease(m_pRibbonPaintManager);
    m_pRibbonPaintManager = pOps->pfnCreate(this);
  }

  delete m_pProgressPaintManager;
  m_pProgressPaintManager = new CXTPProgressThemeWindowsUx(this);
  delete m_pSliderPaintManager;
  m_pSliderPaintManager = new CXTPSliderThemeOffice2013();

  delete m_pGalleryPaintManager;
  auto* pGallery = new CXTPControlGalleryOffice2013Theme(this);
  pGallery->m_cyPopupUp = 19;
  pGallery->m_cyPopupDown = 19;
  pGallery->m_cxPopup = 16;
  m_pGalleryPaintManager = pGallery;

  delete m_pScrollBarPaintManager;
  m_pScrollBarPaintManager = new CXTPScrollBarThemeOffice2013();
}

void CXTPCommandBarsOffice2013Theme::SetThemeResources(HMODULE hModule, LPCWSTR lpszIniName) {
  m_pImages->SetResourceModule(hModule, lpszIniName);
}

// A null set leaves the table as it is.
void CXTPCommandBarsOffice2013Theme::ApplyColorSet(CXTPCommandBarsColorSet* pColorSet) {
  if (!pColorSet) return;
  CXTPCommandBarsColorSet& cs = *pColorSet;
  CopyColor(m_arrColor[XPCOLOR_MENUBAR_BORDER], cs.m_clrMenuBorder);
  // The menu border colour is used twice, because the floating gripper keeps its colour in a
  // member outside the table.
  CopyColor(m_clrFloatingGripper, cs.m_clrMenuBorder);
  CopyColor(m_arrColor[XPCOLOR_MENUBAR_FACE], cs.m_clrMenuBackground);
  CopyColor(m_arrColor[XPCOLOR_SEPARATOR], cs.m_clrSeparator);
  CopyColor(m_arrColor[XPCOLOR_HIGHLIGHT_BORDER], cs.m_clrHotBorder);
  CopyColor(m_arrColor[XPCOLOR_HIGHLIGHT], cs.m_clrHotFill);
  CopyColor(m_arrColor[XPCOLOR_HIGHLIGHT_CHECKED_BORDER], cs.m_clrCheckedBorder);
  CopyColor(m_arrColor[XPCOLOR_HIGHLIGHT_CHECKED], cs.m_clrCheckedFill);
  CopyColor(m_arrColor[XPCOLOR_HIGHLIGHT_PUSHED_BORDER], cs.m_clrPressedBorder);
  CopyColor(m_arrColor[XPCOLOR_HIGHLIGHT_PUSHED], cs.m_clrPressedFill);
  CopyColor(m_arrColor[XPCOLOR_TOOLBAR_FACE], cs.m_clrToolbar);
  CopyColor(m_arrColor[XPCOLOR_EDITCTRLBORDER], cs.m_clrEditBorder);
}

// Looks in the MFC resource module, or in the executable when no such module is set. Nothing is
// read from the archive.
int CXTPCommandBarsOffice2013Theme::ProbeStyleArchive() {
  HMODULE hModule = AfxGetResourceHandle();
  if (!hModule) hModule = ::GetModuleHandleW(nullptr);
  CXTPStyleArchive archive;
  if (!archive.Open(hModule, L"XTP_IDR_OFFICE2013_STYLE")) return 0;
  return archive.Close();
}

void CXTPCommandBarsOffice2013Theme::RefreshMetrics() {
  // The base goes first, so the Word colours land on top of whatever it puts in the table.
  CXTPCommandBarsModernUITheme::RefreshMetrics();
  // The set can live on the stack because ApplyColorSet copies values and keeps no pointer to it.
  CXTPCommandBarsColorSetOffice2013Word colorSet;
  colorSet.RefreshColors(TRUE);
  ApplyColorSet(&colorSet);
  m_clrInfoText = RGB(68, 68, 68);

  // The process-wide DPI, read once; none read counts as 96.
  CXTPDpiHelper* pDpi = XTPDpiHelper();
  // Called only so that the helper has the DPI before m_nDpiX is read; the scaled result is
  // dropped.
  pDpi->ScaleX(0, 0);
  const int nDpiX = pDpi->m_nDpiX > 0 ? pDpi->m_nDpiX : 96;
  // At 96 DPI and below, the edit height set by the base stays.
  if (nDpiX >= 97) {
    int h = m_nFontHeight;
    // A font height under 12 is not used for scaling; the height of the system menu font is asked
    // for instead. It is usually negative, hence the abs, and a failed query gives 0.
    if (h < 12) {
      NONCLIENTMETRICSW ncm = {};
      ncm.cbSize = 504;  // the whole structure, padded border width included
      h = ReadNonClientMetrics(&ncm) ? std::abs(ncm.lfMenuFont.lfHeight) : 0;
    }
    // Heights up to 12, a failed query included, count as 11. That gives 11 * 195 / 96 = 22, the
    // minimum, while a height of 15 gives 30.
    if (h <= 12) h = 11;
    m_nEditHeight = std::max(22, h * 195 / 96);
  }
}

void CXTPCommandBarsOffice2013Theme::FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) {
  CRect rc = BarClientRect(pBar);
  const int nPosition = pBar->GetPosition();
  if (nPosition == xtpBarFloating || nPosition == xtpBarPopup) {
    // The border comes from filling the whole area first and then covering all but its outer pixel
    // with the face colour, so the order of the two fills matters.
    pDC->FillSolidRect(rc, GetColor(XPCOLOR_MENUBAR_BORDER));
    rc.DeflateRect(1, 1);
    pDC->FillSolidRect(rc, GetColor(XPCOLOR_MENUBAR_FACE));
    return;
  }
  pDC->FillSolidRect(rc, GetColor(XPCOLOR_TOOLBAR_FACE));
  // The same colour for both edges turns the 3D rectangle into a plain one-pixel frame.
  if (!IsBarFlat(pBar)) pDC->Draw3dRect(rc, GetColor(COLOR_BTNFACE), GetColor(COLOR_BTNFACE));
}

void CXTPCommandBarsOffice2013Theme::FillDockBarBackground(CDC* pDC, CWnd* pDockBar) {
  CRect rc;
  pDockBar->GetClientRect(&rc);
  // Docked bars use the same entry for their face, so bar and dock area blend apart from the bar's
  // frame.
  pDC->FillSolidRect(rc, GetColor(XPCOLOR_TOOLBAR_FACE));
}

// The excluded rectangle is ignored, so the gradient covers all of rc.
void CXTPCommandBarsOffice2013Theme::FillMdiWorkspace(CDC* pDC, CRect rc, CRect) {
  GradientFill(pDC, rc, RGB(255, 255, 255), RGB(240, 240, 240), FALSE);
}

void CXTPCommandBarsOffice2013Theme::DrawSeparatorBetween(CDC* pDC, int, CXTPControl* pPrev,
                                                         CXTPControl* pNext, BOOL bDraw) {
  // Nothing is drawn in a measuring call or when a neighbour is missing on either side.
  if (!bDraw || !pPrev || !pNext) return;
  const CRect rcPrev = pPrev->GetRect(), rcNext = pNext->GetRect();
  // The line stands midway in the gap: a right edge of 40 and a left edge of 46 put it at 43. It
  // spans both controls even when their heights differ.
  const int x = (rcPrev.right + rcNext.left) / 2;
  const int nTop = std::min(rcPrev.top, rcNext.top);
  const int nBottom = std::max(rcPrev.bottom, rcNext.bottom);
  pDC->FillSolidRect(CRect(x, nTop, x + 1, nBottom), GetColor(XPCOLOR_HIGHLIGHT_BORDER));
}

void CXTPCommandBarsOffice2013Theme::DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected,
                                                        BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                                                        BOOL bPopuped, int barType,
                                                        int barPosition) {
  // An open popup wins over the selected, pressed and checked states, so the button keeps the
  // pushed colours while its popup shows.
  if (bEnabled && bPopuped) {
    pDC->FillSolidRect(rc, GetColor(XPCOLOR_HIGHLIGHT_PUSHED_BORDER));
    CRect rcInside = rc;
    rcInside.DeflateRect(1, 1);
    pDC->FillSolidRect(rcInside, GetColor(XPCOLOR_HIGHLIGHT_PUSHED));
    return;
  }
  // An enabled control that gets here has no open popup, so only a disabled one can still pass
  // that flag on.
  CXTPCommandBarsModernUITheme::DrawStateBackground(pDC, rc, bSelected, bPressed, bEnabled, bChecked,
                                                    bEnabled ? FALSE : bPopuped, barType,
                                                    barPosition);
}

CSize CXTPCommandBarsOffice2013Theme::DrawEditControl(CDC* pDC, CXTPControlEdit* pEdit,
                                                     BOOL bDraw) {
  // Measuring goes to the direct base, but drawing below calls the root paint manager, which keeps
  // the direct base from painting its own field first.
  if (!bDraw) return CXTPCommandBarsModernUITheme::DrawEditControl(pDC, pEdit, FALSE);
  // The base draws the label.
  const CSize sz = CXTPPaintManager::DrawEditControl(pDC, pEdit, TRUE);
  pEdit = dynamic_cast<CXTPControlEdit*>(reinterpret_cast<CXTPControl*>(pEdit));
  // A control that is not an edit keeps what the root painter drew and the size it returned.
  if (!pEdit) return sz;
  const CRect rc = pEdit->GetRect();
  const BOOL bEnabled = pEdit->GetEnabled() != 0;
  const int nSelected = pEdit->GetSelected(), nPressed = pEdit->GetPressed();
  const BOOL bSpin = pEdit->IsSpinButtonsVisible();
  const COLORREF clrField = GetEditBackColor(pEdit);
  // The field starts where the label ends; everything below stays to the right of that.
  const CRect rcField(rc.left + pEdit->GetLabelWidth(), rc.top, rc.right, rc.bottom);
  if (bEnabled) {
    CRect rcInside = rcField;
    rcInside.DeflateRect(1, 1);
    // The spin buttons fill their own area later, so with a field ending at 200 this fill stops at
    // 183.
    if (bSpin) rcInside.right = rcField.right - 17;
    pDC->FillSolidRect(rcInside, clrField);
    FrameRect(pDC, rcField, nSelected ? XPCOLOR_HIGHLIGHT_PUSHED_BORDER : XPCOLOR_EDITCTRLBORDER);
  } else {
    CRect rcInside = rcField;
    // A disabled field starts one pixel further right and is filled to its edge; the frame then
    // covers the outer pixels.
    rcInside.left += 1;
    pDC->FillSolidRect(rcInside, clrField);
    FrameRect(pDC, rcInside,
              nSelected == 2 || nSelected == 3 ? XPCOLOR_HIGHLIGHT_BORDER : XPCOLOR_DISABLED);
  }
  // The icon has to follow the field fill, which would otherwise cover it.
  pEdit->DrawEditIcon(pDC, CRect(rcField.left + 3, rcField.top + 1, rcField.right - 3,
                                 rcField.bottom - 1));

  if (bSpin) {
    const CRect rcSpin = pEdit->GetSpinButtonsRect();
    // With an odd height the lower half gets the extra pixel: from 0 to 21 the split is at 10.
    const int nMiddle = (rcSpin.top + rcSpin.bottom) / 2;
    const CRect rcHalves[2] = {CRect(rcSpin.left, rcSpin.top, rcSpin.right, nMiddle),
                               CRect(rcSpin.left, nMiddle, rcSpin.right, rcSpin.bottom)};
    const int nParts[2] = {xtpEditPartSpinUp, xtpEditPartSpinDown};
    // Pressed is tested before selected, so a held button shows the pushed colour. On a disabled
    // field both halves keep the field colour.
    for (int i = 0; i < 2; ++i) {
      COLORREF clr = clrField;
      if (bEnabled && nPressed == nParts[i])
        clr = GetColor(XPCOLOR_HIGHLIGHT_PUSHED);
      else if (bEnabled && nSelected == nParts[i])
        clr = GetColor(XPCOLOR_HIGHLIGHT);
      pDC->FillSolidRect(rcHalves[i], clr);
    }
    if (bEnabled) {
      // The lines while the pointer is over the spin buttons.
      POINT pt = {0, 0};
      CXTPCommandBar* pBar = pEdit->GetParent();
      // The pointer is read at paint time in screen coordinates and must be converted to the bar's
      // client area, where the control rectangles lie.
      if (pBar && pBar->GetSafeHwnd() && ::GetCursorPos(&pt)) {
        ::ScreenToClient(pBar->GetSafeHwnd(), &pt);
        if (rcSpin.PtInRect(pt)) {
          const COLORREF clrLine = GetColor(XPCOLOR_HIGHLIGHT_PUSHED_BORDER);
          pDC->FillSolidRect(rcSpin.left, rcSpin.top, 1, rcSpin.Height(), clrLine);
          pDC->FillSolidRect(rcSpin.left, nMiddle, rcSpin.Width(), 1, clrLine);
        }
      }
    }
    // Arrows come after the fills and lines so that they stay on top. For a half centred at (100,
    // 10) the up arrow has its tip at (100, 9) and its base from (98, 11) to (102, 11).
    for (int i = 0; i < 2; ++i) {
      const COLORREF clrArrow =
          GetColor(bEnabled && nSelected == nParts[i] ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
      const CPoint c = rcHalves[i].CenterPoint();
      if (i == 0)
        FillTriangle(pDC, clrArrow, CPoint(c.x, c.y - 1), CPoint(c.x - 2, c.y + 1),
                     CPoint(c.x + 2, c.y + 1));
      else
        FillTriangle(pDC, clrArrow, CPoint(c.x, c.y + 1), CPoint(c.x - 2, c.y - 1),
                     CPoint(c.x + 2, c.y - 1));
    }
  }
  XTPDrawEditBuddyButton(this, pDC, pEdit);
  return CSize(0, 0);
}
