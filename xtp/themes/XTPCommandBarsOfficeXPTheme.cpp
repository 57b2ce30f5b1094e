// The Office XP look: its settings, the state rectangle and text colour of
// a control, its icon by state and where its popup may not cover it.
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPShadowManager.h"
#include "xtp/themes/XTPStatusBarThemes.h"

IMPLEMENT_DYNAMIC(CXTPCommandBarsOfficeXPTheme, CXTPPaintManager)

namespace {

// Drop shadows even when the system's are off (1), and the opening
// control's rectangle cut out of the shadow (2).
constexpr int kXpShadowOptions = 3;
constexpr int kXpPopupTextGap = 8;
// Tested against the parent bar's m_dwFlags, not its m_dwStyle.
constexpr DWORD kXpRibbonPopupFlag = 0x200000;

// Selected and pressed states arrive in BOOL parameters but carry numbers. Callers must pass the
// raw value, because reducing it to TRUE or FALSE loses the states 2 and 3 tested here.
BOOL XpKeyboardState(int nState) { return nState == 2 || nState == 3; }

}  // namespace

// The icon flags set here steer DrawControlImage: idle icons are faded, hot ones get a shadow, and
// disabled images are made on demand.
CXTPCommandBarsOfficeXPTheme::CXTPCommandBarsOfficeXPTheme() {
  m_bFlatMenuBar = TRUE;
  m_bEnableFadedIcons = TRUE;
  m_bUseDisabledIcons = TRUE;
  m_bEnableIconsShadow = TRUE;
  m_bGenerateDisabledIcons = TRUE;
  m_bEmbossedDisabledText = FALSE;
  ReplaceSubPainters(new CXTPStatusBarThemeOfficeXP(this), nullptr);
  if (m_pShadowManager) m_pShadowManager->SetShadowOptions(kXpShadowOptions);
  m_nPopupBarTextPadding = kXpPopupTextGap;
}

int CXTPCommandBarsOfficeXPTheme::GetMdiTabColorStyle() { return 1; }

void CXTPCommandBarsOfficeXPTheme::FrameRect(CDC* pDC, const CRect& rc, int nBorder) {
  const COLORREF clr = GetColor(nBorder);
  pDC->Draw3dRect(rc, clr, clr);
}

// The frame must follow the fill, since it covers the outermost pixels of the same rectangle.
void CXTPCommandBarsOfficeXPTheme::FillAndFrame(CDC* pDC, const CRect& rc, int nFill, int nBorder) {
  pDC->FillSolidRect(rc, GetColor(nFill));
  FrameRect(pDC, rc, nBorder);
}

// The first matching state wins: disabled, open popup, checked, then pressed or hot. An enabled
// control in none of these states gets nothing, so the bar's own background shows through.
void CXTPCommandBarsOfficeXPTheme::DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected,
                                                       BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                                                       BOOL bPopuped, int, int barPosition) {
  if (!bEnabled) {
    if (XpKeyboardState(bSelected)) {
      const int nFill = barPosition == xtpBarPopup ? XPCOLOR_MENUBAR_FACE
                        : bChecked                 ? XPCOLOR_HIGHLIGHT_PUSHED
                                                   : XPCOLOR_HIGHLIGHT;
      FillAndFrame(pDC, rc, nFill, XPCOLOR_HIGHLIGHT_BORDER);
    } else if (bChecked) {
      // On a popup a disabled checked square is a frame without a fill.
      if (barPosition != xtpBarPopup) pDC->FillSolidRect(rc, GetColor(XPCOLOR_HIGHLIGHT_CHECKED));
      FrameRect(pDC, rc, 58);
    }
    return;
  }
  if (bPopuped) {
    FillAndFrame(pDC, rc, XPCOLOR_TOOLBAR_FACE, XPCOLOR_MENUBAR_BORDER);
    return;
  }
  // A checked control that is also pressed skips this block and is drawn by the pressed rules
  // below.
  if (bChecked && !bPressed) {
    if (bSelected)
      FillAndFrame(pDC, rc, XPCOLOR_HIGHLIGHT_PUSHED, XPCOLOR_HIGHLIGHT_PUSHED_BORDER);
    else
      FillAndFrame(pDC, rc, bChecked == 2 ? XPCOLOR_3DFACE : XPCOLOR_HIGHLIGHT_CHECKED,
                   XPCOLOR_HIGHLIGHT_CHECKED_BORDER);
    return;
  }
  // Pressed state 2 or 3 looks pushed by itself, while state 1 needs the selection as well. With
  // bPressed 1 and bSelected 0 the control gets just the hot look.
  if (XpKeyboardState(bPressed) || (bSelected && bPressed))
    FillAndFrame(pDC, rc, XPCOLOR_HIGHLIGHT_PUSHED, XPCOLOR_HIGHLIGHT_PUSHED_BORDER);
  else if (bSelected || bPressed)
    FillAndFrame(pDC, rc, XPCOLOR_HIGHLIGHT, XPCOLOR_HIGHLIGHT_BORDER);
}

COLORREF CXTPCommandBarsOfficeXPTheme::GetStateTextColor(BOOL bSelected, BOOL bPressed,
                                                         BOOL bEnabled, BOOL bChecked,
                                                         BOOL bPopuped, int barType,
                                                         int barPosition) {
  // On popup bars the pressed, checked and open states do not affect the text.
  if (barType == xtpBarTypePopup) {
    if (!bEnabled) return GetColor(XPCOLOR_GRAYTEXT);
    return GetColor(bSelected ? XPCOLOR_HIGHLIGHT_TEXT : XPCOLOR_MENUBAR_TEXT);
  }
  if (!bEnabled) return GetColor(60);
  if (bPopuped) return GetColor(XPCOLOR_TOOLBAR_TEXT);
  if (bChecked && !bSelected && !bPressed) return GetColor(XPCOLOR_HIGHLIGHT_TEXT);
  // A checked control under the selection takes the pushed text colour, matching the pushed fill
  // DrawStateBackground gives it.
  if (XpKeyboardState(bPressed) || (bSelected && (bPressed || bChecked)))
    return GetColor(XPCOLOR_PUSHED_TEXT);
  if (bSelected || bPressed) return GetColor(XPCOLOR_HIGHLIGHT_TEXT);
  return GetColor(barPosition == xtpBarPopup ? XPCOLOR_MENUBAR_TEXT : XPCOLOR_TOOLBAR_TEXT);
}

// Chooses one image by state, in the order disabled, open, checked, idle, pressed, hot. A null DC
// or icon draws nothing.
void CXTPCommandBarsOfficeXPTheme::DrawControlImage(CDC* pDC, CPoint pt, CSize sz,
                                                    CXTPImageManagerIcon* pIcon, BOOL bSelected,
                                                    BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                                                    BOOL bPopuped, BOOL) {
  if (!pDC || !pIcon) return;
  // Check state 2 uses the disabled image even on an enabled control, unless it is pressed.
  if (!bEnabled || (bChecked == 2 && !bPressed)) {
    CXTPImageManagerImageHandle& normal = pIcon->GetIcon();
    // Only icons (not bitmaps with their own alpha) draw as one colour.
    if (!m_bUseDisabledIcons && !normal.IsEmpty() && !normal.IsAlpha()) {
      pIcon->DrawMono(pDC, pt, normal, sz, GetColor(XPCOLOR_DISABLED));
      return;
    }
    // The disabled image is built on first need and kept by the icon, so the colours of the first
    // call stay in use.
    if (m_bGenerateDisabledIcons && !pIcon->HasDisabledIcon())
      pIcon->CreateDisabledIcon(m_grcCaption.clrLight_, m_grcCaption.clrDark_);
    pIcon->Draw(pDC, pt, pIcon->GetDisabledIcon(), sz);
    return;
  }
  if (bPopuped) {
    pIcon->Draw(pDC, pt, bChecked ? pIcon->GetCheckedIcon() : pIcon->GetIcon(), sz);
    return;
  }
  if (bChecked) {
    pIcon->Draw(pDC, pt, pIcon->GetCheckedIcon(), sz);
    return;
  }
  if (!bSelected && !bPressed) {
    pIcon->Draw(pDC, pt, m_bEnableFadedIcons ? pIcon->GetFadedIcon() : pIcon->GetIcon(), sz);
    return;
  }
  if ((bSelected && bPressed) || (!bSelected && XpKeyboardState(bPressed))) {
    pIcon->Draw(pDC, pt, pIcon->GetPressedIcon(), sz);
    return;
  }
  if (bSelected || bPressed == 1) {
    if (m_bEnableIconsShadow && !pIcon->GetShadowIcon().IsEmpty()) {
      // The shadow goes first so that the icon covers it. For pt (10, 10) the shadow lands at (11,
      // 11) and the icon at (9, 9), two pixels apart.
      pIcon->Draw(pDC, CPoint(pt.x + 1, pt.y + 1), pIcon->GetShadowIcon(), sz);
      pIcon->Draw(pDC, CPoint(pt.x - 1, pt.y - 1), pIcon->GetHotIcon(), sz);
    } else {
      pIcon->Draw(pDC, pt, pIcon->GetHotIcon(), sz);
    }
  }
}

// Changes rc in place. Without a control or a parent bar it stays as it is, and so it does for a
// combo box on a bar that is no popup.
void CXTPCommandBarsOfficeXPTheme::AdjustExcludeRect(CRect& rc, CXTPControl* pControl,
                                                     BOOL bVertical) {
  CXTPCommandBar* pParent = pControl ? pControl->GetParent() : nullptr;
  if (!pParent) return;
  if (pParent->GetType() == xtpBarTypePopup) {
    rc.InflateRect(1, 0);
    return;
  }
  if (pControl->GetType() == xtpControlComboBox) return;
  // The popup overlaps its control by one pixel, so that the two share the
  // border row the joint opens.
  if ((pParent->m_dwFlags & kXpRibbonPopupFlag) && pParent->GetPosition() == xtpBarPopup)
    rc.DeflateRect(0, 1);
  else if (bVertical)
    rc.DeflateRect(1, 0);
  else
    rc.DeflateRect(0, 1);
}
