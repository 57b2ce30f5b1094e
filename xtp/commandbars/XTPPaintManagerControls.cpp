// The base layout and drawing of controls: toolbar buttons by style, popup
// and split buttons, check boxes and option buttons, and popup items with
// their icon column and shortcut texts. Layout measures with the code that
// paints.
#include <algorithm>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"

namespace {

// A control without a parent bar counts as one on a normal bar, so DrawControl lays it out as a
// toolbar control.
int ControlBarType(CXTPControl* pControl) {
  CXTPCommandBar* pBar = pControl->GetParent();
  return pBar ? pBar->GetType() : xtpBarTypeNormal;
}

// Without a parent the position is top, which GetControlOrientation turns into horizontal layout.
int ControlBarPosition(CXTPControl* pControl) {
  CXTPCommandBar* pBar = pControl->GetParent();
  return pBar ? pBar->GetPosition() : xtpBarTop;
}

// The control's icon at the width, when it has one.
CXTPImageManagerIcon* ControlIcon(CXTPControl* pControl, int nWidth) {
  // Null means no image, and the callers then lay out the text alone. An id of zero or below ends
  // the search before the image manager is asked.
  if (pControl->GetIconId() <= 0) return nullptr;
  CXTPImageManager* pImageManager = pControl->GetImageManager();
  return pImageManager ? pControl->GetImage(nWidth) : nullptr;
}

// Selecting the font the DC holds already would change nothing: a layout
// measures many controls in the bar's one font.
class ControlFontScope {
 public:
  // m_pOld stays null when the font was selected already, and the destructor then leaves the DC as
  // it is. Scopes can nest, as they end in reverse order and each puts back what it found.
  ControlFontScope(CDC* pDC, CFont* pFont)
      : m_pDC(pDC), m_pOld(XTPIsFontSelected(pDC, pFont) ? nullptr : pDC->SelectObject(pFont)) {}
  ~ControlFontScope() {
    if (m_pOld) m_pDC->SelectObject(m_pOld);
  }
  // A copy would select the old font back a second time, perhaps in the middle of another scope.
  ControlFontScope(const ControlFontScope&) = delete;
  ControlFontScope& operator=(const ControlFontScope&) = delete;

 private:
  CDC* m_pDC;
  CFont* m_pOld;
};

}  // namespace

// With bDraw FALSE the result is the size the control wants. With TRUE the control is painted into
// its own rectangle, and callers should not use the result: most paths return an empty size then.
CSize CXTPPaintManager::DrawControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw) {
  switch (pControl->GetType()) {
    case xtpControlEdit:
      // The cast does not prove the class. DrawEditControl turns the pointer back into a
      // CXTPControl and tests it with dynamic_cast before it touches edit fields.
      return DrawEditControl(pDC, reinterpret_cast<CXTPControlEdit*>(pControl), bDraw);
    case xtpControlComboBox:
      // Only a real combo box has the fields its drawing writes.
      if (auto* pComboBox = dynamic_cast<CXTPControlComboBox*>(pControl))
        return DrawComboBoxControl(pDC, pComboBox, bDraw);
      // A control that has the combo type but another class is laid out as a plain control.
      [[fallthrough]];
    default:
      if (ControlBarType(pControl) == xtpBarTypePopup)
        return DrawPopupBarControl(pDC, pControl, bDraw);
      return DrawToolBarControl(pDC, pControl, bDraw);
  }
}

// Fits the image to the width first and turns to the height only if that comes out too tall. In a
// 16x16 cell a 32x16 image becomes 16x8, and a 16x32 image becomes 8x16. Without a usable image
// the cell itself is returned, which also keeps the divisions from meeting a zero.
CSize CXTPPaintManager::FitImageSize(CXTPImageManagerIcon* pImage, int cx, int cy) {
  if (!pImage || pImage->GetWidth() == 0 || pImage->GetHeight() == 0) return CSize(cx, cy);
  int h = pImage->GetHeight() * cx / pImage->GetWidth();
  // One pixel of excess height is let through, so a 16x17 image in a 16x16 cell keeps its size and
  // is not resampled to 15x16.
  if (h <= cy + 1) return CSize(cx, h);
  return CSize(cy * pImage->GetWidth() / pImage->GetHeight(), cy);
}

BOOL CXTPPaintManager::IsControlPopuped(CXTPControl* pControl) {
  auto* pPopup = dynamic_cast<CXTPControlPopup*>(pControl);
  return pPopup && pPopup->IsPopupOpen();
}

// A width or height set on the control replaces the measured one; zero or less means not set. On a
// vertical bar the control's width runs along the bar, so the two change places: a width of 100 on
// a measured 23x60 gives 23x100.
CSize CXTPPaintManager::ApplyCustomControlSize(CXTPControl* pControl, int cx, int cy,
                                               BOOL bVertical) {
  int nWidth = pControl->GetWidth(), nHeight = pControl->GetHeight();
  if (bVertical)
    return CSize(nHeight > 0 ? nHeight : cx, nWidth > 0 ? nWidth : cy);
  return CSize(nWidth > 0 ? nWidth : cx, nHeight > 0 ? nHeight : cy);
}

// Buttons with the caption below take their icon size from the bar, except on a popup bar, where
// items keep the control's own size.
CSize CXTPPaintManager::GetControlImageSize(CXTPControl* pControl) {
  CXTPCommandBar* pBar = pControl->GetParent();
  if (pBar && pBar->GetType() != xtpBarTypePopup &&
      pControl->GetStyle() == xtpButtonIconAndCaptionBelow)
    return pBar->GetIconSize(TRUE);
  return pControl->GetIconSize();
}

// Climbs from the control's bar through the parent bars, since a bar may have no command bars of
// its own. The first one found decides; with none, icons are not scaled.
BOOL CXTPPaintManager::IsDpiIconScaling(CXTPControl* pControl) {
  for (CXTPCommandBar* pBar = pControl->GetParent(); pBar; pBar = pBar->GetParentCommandBar()) {
    if (CXTPCommandBars* pCommandBars = pBar->GetCommandBars())
      return pCommandBars->GetOptions()->bAutoScaleDpiToolbarIcons;
  }
  return FALSE;
}

// Gives 1 for vertical (bar at the left or right) and 2 for all other positions and for a null
// control. Callers compare with 1.
int CXTPPaintManager::GetControlOrientation(CXTPControl* pControl) {
  int nPosition = pControl ? ControlBarPosition(pControl) : xtpBarTop;
  return nPosition == xtpBarLeft || nPosition == xtpBarRight ? 1 : 2;
}

// The default item is set in bold. Measuring and painting both select this font, so a bold caption
// gets the room it needs.
CFont* CXTPPaintManager::GetControlFont(CXTPControl* pControl) {
  BOOL bBold = pControl && pControl->IsItemDefault();
  if (GetControlOrientation(pControl) == 1) return bBold ? &m_fontVertBold : &m_fontVert;
  return bBold ? &m_fontRegularBold : &m_fontRegular;
}

CFont* CXTPPaintManager::GetControlPlainFont(CXTPControl* pControl) {
  return GetControlOrientation(pControl) == 1 ? &m_fontVert : &m_fontRegular;
}

// TRUE means the background is done and the caller must not paint over it. That takes a control in
// a ribbon group, a ribbon painter on this paint manager and a registered callback that reports it
// drew; otherwise the caller goes on.
BOOL CXTPPaintManager::DrawRibbonGroupControlBackground(CDC* pDC, CXTPControl* pControl) {
  if (!pControl->m_pRibbonGroup || !m_pRibbonPaintManager) return FALSE;
  const XTP_RIBBON_PAINTER_OPS* pOps = XTPRibbonPainterOps();
  return pOps && pOps->pfnDrawGroupControlBackground &&
         pOps->pfnDrawGroupControlBackground(m_pRibbonPaintManager, pDC, pControl);
}

// Three painters are asked in order, ribbon group, theme and plain state, and the first that draws
// ends the search.
void CXTPPaintManager::DrawControlStateBackground(CDC* pDC, CXTPControl* pControl) {
  if (DrawRibbonGroupControlBackground(pDC, pControl)) return;
  if (DrawThemedControlBackground(pDC, pControl)) return;
  DrawStateBackground(pDC, pControl->GetRect(), pControl->GetSelected(), pControl->GetPressed(),
                      pControl->GetEnabled(), pControl->GetChecked(), IsControlPopuped(pControl),
                      ControlBarType(pControl), ControlBarPosition(pControl));
}

COLORREF CXTPPaintManager::GetControlStateTextColor(CXTPControl* pControl) {
  // The enabled state is a number, not just a yes or no. For a split button the text is also
  // greyed at 5, or at 4 when the caption is below; a 4 with another style still gives enabled
  // text.
  int nEnabled = pControl->GetEnabled();
  BOOL bEnabled = nEnabled != 0;
  if (pControl->GetType() == xtpControlSplitButtonPopup)
    bEnabled = nEnabled != 0 &&
               nEnabled != (pControl->GetStyle() == xtpButtonIconAndCaptionBelow ? 4 : 5);
  int nType = pControl->GetType();
  // On a toolbar these two get no state background, so their caption keeps the plain colour when
  // they are hovered, pressed or checked.
  if ((nType == xtpControlCheckBox || nType == xtpControlRadioButton) &&
      ControlBarType(pControl) != xtpBarTypePopup)
    return GetStateTextColor(FALSE, FALSE, bEnabled, FALSE, FALSE, ControlBarType(pControl),
                             ControlBarPosition(pControl));
  return GetStateTextColor(pControl->GetSelected(), pControl->GetPressed(), bEnabled,
                           pControl->GetChecked(), IsControlPopuped(pControl), ControlBarType(pControl),
                           ControlBarPosition(pControl));
}

// The control's rectangle without its drop-down part, which lies at the right, or for a caption
// below along the caption's edge.
CRect CXTPPaintManager::GetSplitCommandRect(CXTPControl* pControl) {
  CRect rc = pControl->GetRect();
  if (ControlBarType(pControl) == xtpBarTypePopup) {
    rc.right -= m_nSplitButtonPopupWidth;
  } else if (pControl->GetStyle() == xtpButtonIconAndCaptionBelow) {
    // This must give the same strip as d in DrawToolBarControl, or the split would not match the
    // caption. With a text height of 13 and no edit height, h is 22 and d is 27.
    int h = m_nEditHeight > 0 ? m_nTextHeight : std::max(m_nTextHeight + 3, 22);
    int d = 2 * h - 17;
    // On a vertical bar the caption strip stands at the left, so it is cut from there.
    if (GetControlOrientation(pControl) == 1)
      rc.left += d;
    else
      rc.bottom -= d;
  } else {
    rc.right -= m_nSplitButtonDropDownWidth + 1;
  }
  return rc;
}

// One cell of the icon column, whose height is also the least height of most popup items. With a
// text height of 13 and 16x16 icons it is 20x22: 16 + 4 beats 13 + 4, and 16 + 6 beats 13.
CSize CXTPPaintManager::GetPopupGutterCellSize(CXTPCommandBar* pBar) {
  CSize szIcon = pBar ? pBar->GetControlIconSize() : CSize(16, 16);
  return CSize(std::max(m_nTextHeight + 4, static_cast<int>(szIcon.cx) + 4),
               std::max(static_cast<int>(szIcon.cy) + 6, m_nTextHeight));
}

int CXTPPaintManager::GetPopupGutterWidth(CXTPCommandBar* pBar) {
  if (!pBar || pBar->GetType() != xtpBarTypePopup) return 0;
  // The extra pixel is added once, not per cell: cells of 20 give 21, or 41 with a double gutter.
  return GetPopupGutterCellSize(pBar).cx * (HasDoubleGutter(pBar) ? 2 : 1) + 1;
}

// Bars of other classes, and null, fail the cast and have a single gutter.
BOOL CXTPPaintManager::HasDoubleGutter(CXTPCommandBar* pBar) {
  auto* pPopup = dynamic_cast<CXTPPopupBar*>(pBar);
  return pPopup && pPopup->IsDoubleGripper();
}

// Places the caption after the icon cell and returns the size of both; the icon itself is drawn by
// the caller. szIcon is the room kept for it, not the fitted image size, so captions line up
// whatever the image's shape. Without bIcon it still sets the least size across the bar. The text
// is measured in both modes, so painting returns the same size as measuring.
CSize CXTPPaintManager::LayoutIconAndCaption(CDC* pDC, CXTPControl* pControl, BOOL bDraw,
                                             BOOL bTriangled, BOOL bIcon, CRect rc,
                                             CSize szIcon) {
  BOOL bVertical = GetControlOrientation(pControl) == 1;
  CSize szText = DrawControlText(pDC, pControl, FALSE, bVertical, FALSE, bTriangled, rc);
  if (!bVertical) {
    if (bIcon) {
      if (bDraw) {
        CRect rcText = rc;
        // The spacing option moves the text one pixel on, and the width below grows by the same
        // pixel. A 40x13 text beside a 23x22 cell takes 66x22 without the option and 67x22 with
        // it.
        rcText.left += szIcon.cx - (m_bIconCaptionSpacing ? 0 : 1);
        DrawControlText(pDC, pControl, TRUE, FALSE, FALSE, bTriangled, rcText);
      }
      return CSize(szText.cx + szIcon.cx + 3 + (m_bIconCaptionSpacing ? 1 : 0),
                   std::max(static_cast<int>(szText.cy) + 6, static_cast<int>(szIcon.cy)));
    }
    if (bDraw) DrawControlText(pDC, pControl, TRUE, FALSE, TRUE, bTriangled, rc);
    return CSize(szText.cx + 8, std::max(static_cast<int>(szText.cy) + 6, static_cast<int>(szIcon.cy)));
  }
  // Vertical: szText is (height, width) of the text.
  if (bIcon) {
    if (bDraw) {
      CRect rcText = rc;
      rcText.top += szIcon.cy;
      DrawControlText(pDC, pControl, TRUE, TRUE, FALSE, bTriangled, rcText);
    }
    // The same sum turned by a quarter: the icon cell and the text add up along the height, and
    // the larger counts across.
    return CSize(std::max(static_cast<int>(szText.cx) + 6, static_cast<int>(szIcon.cx)),
                 szText.cy + szIcon.cy + 3);
  }
  if (bDraw) DrawControlText(pDC, pControl, TRUE, TRUE, TRUE, bTriangled, rc);
  return CSize(std::max(static_cast<int>(szText.cx) + 6, static_cast<int>(szIcon.cx)), szText.cy + 8);
}

// Handles check boxes and option buttons first, then paints the background, then takes one of
// three layouts: caption below, a bar with text below its icons, or a row chosen by control type.
// The background has to come before icon and text, which it would otherwise cover.
CSize CXTPPaintManager::DrawToolBarControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw) {
  ControlFontScope font(pDC, GetControlFont(pControl));
  // Measuring works from an empty rectangle, so a size cannot depend on where the control was
  // placed last.
  CRect rc = bDraw ? pControl->GetRect() : CRect(0, 0, 0, 0);
  int nType = pControl->GetType();
  XTPButtonStyle style = pControl->GetStyle();
  CSize szIcon = GetControlImageSize(pControl);
  CSize szButton = pControl->GetButtonSize();
  BOOL bVertical = GetControlOrientation(pControl) == 1;
  BOOL bCaption = pControl->IsCaptionVisible();

  // A popup with the automatic style shows text alone; it gets an icon only when its style asks
  // for one.
  BOOL bWantsIcon = style == xtpButtonIcon || style == xtpButtonIconAndCaption ||
                    style == xtpButtonIconAndCaptionBelow ||
                    (style == xtpButtonAutomatic && nType != xtpControlPopup);
  CXTPImageManagerIcon* pIcon = bWantsIcon ? ControlIcon(pControl, szIcon.cx) : nullptr;
  // Without an icon this is the plain cell size.
  CSize szImage = FitImageSize(pIcon, szIcon.cx, szIcon.cy);
  BOOL bEnabled = pControl->GetEnabled() != 0;
  if (nType == xtpControlSplitButtonPopup && pControl->GetEnabled() == 5) bEnabled = FALSE;

  if (nType == xtpControlCheckBox || nType == xtpControlRadioButton) {
    BOOL bRadio = nType == xtpControlRadioButton;
    // With drawing off the glyph functions just report their size, which both layout and painting
    // need.
    CSize szGlyph = bRadio ? DrawRadioButtonGlyph(pDC, rc, FALSE, FALSE, FALSE, 0, TRUE)
                           : DrawCheckBoxGlyph(pDC, rc, FALSE, FALSE, FALSE, 0, TRUE);
    CRect rcText = rc;
    if (bDraw) {
      pDC->SetTextColor(GetControlStateTextColor(pControl));
      CRect rcGlyph;
      if (!bVertical) {
        // The glyph stands 3 pixels in and is centred across; the text starts 5 pixels after it.
        // The vertical case does the same from the top.
        rcGlyph = CRect(CPoint(rc.left + 3, rc.top + (rc.Height() - szGlyph.cy) / 2), szGlyph);
        rcText.left = rcGlyph.right + 5;
      } else {
        rcGlyph = CRect(CPoint(rc.left + (rc.Width() - szGlyph.cx) / 2, rc.top + 3), szGlyph);
        rcText.top = rcGlyph.bottom + 5;
      }
      int nChecked = pControl->GetChecked();
      if (bRadio)
        DrawRadioButtonGlyph(pDC, rcGlyph, TRUE, pControl->GetSelected(), pControl->GetPressed(),
                             nChecked, bEnabled);
      else
        DrawCheckBoxGlyph(pDC, rcGlyph, TRUE, pControl->GetSelected(), pControl->GetPressed(),
                          nChecked, bEnabled);
    }
    // The glyph is passed as the least size across while bIcon is FALSE, because rcText already
    // begins past it. For a 40x13 text and a 13x13 glyph this returns 48x19, and the glyph and gap
    // then make it 66x19.
    CSize sz = LayoutIconAndCaption(pDC, pControl, bDraw, FALSE, FALSE, rcText, szGlyph);
    // The glyph and its gap count too: the caption alone left the text
    // running over the glyph and past the control's edge.
    if (!bVertical)
      sz.cx += szGlyph.cx + 5;
    else
      sz.cy += szGlyph.cy + 5;
    // Selection states 2 and 3 get a focus rectangle. Its dotted pattern depends on the DC's text
    // and background colours, so both are set for it and then put back.
    if (bDraw && (pControl->GetSelected() == 2 || pControl->GetSelected() == 3)) {
      COLORREF clrText = pDC->SetTextColor(GetColor(COLOR_BTNTEXT));
      COLORREF clrBack = pDC->SetBkColor(GetColor(COLOR_3DFACE));
      pDC->DrawFocusRect(rc);
      pDC->SetTextColor(clrText);
      pDC->SetBkColor(clrBack);
    }
    return ApplyCustomControlSize(pControl, sz.cx, sz.cy, bVertical);
  }

  if (bDraw) {
    // A split button paints its parts through its own background function, and does so even when
    // the control is transparent.
    if (nType == xtpControlSplitButtonPopup) {
      if (!DrawRibbonGroupControlBackground(pDC, pControl))
        DrawSplitButtonBackground(pDC, pControl, rc);
    }
    else if (!pControl->IsTransparent())
      DrawControlStateBackground(pDC, pControl);
    pDC->SetTextColor(GetControlStateTextColor(pControl));
  }

  // With DPI icon scaling the fitted size grows from 96 DPI to the screen's,
  // within the cell.
  auto scaleIcon = [&](CSize szCap) {
    // Changes the captured szImage, so it has to run before the icon's position is worked out from
    // that size. Measuring does not need it, as sizes there come from the cell.
    if (!pIcon || !IsDpiIconScaling(pControl)) return;
    HDC hScreen = ::GetDC(nullptr);
    int nDpi = ::GetDeviceCaps(hScreen, LOGPIXELSX);
    ::ReleaseDC(nullptr, hScreen);
    // Each side is capped by itself. At 120 DPI a 16 pixel side becomes 20, and in a 23 pixel
    // button with a cap of 19 it stops at 19.
    szImage.cx = std::min(static_cast<int>(::MulDiv(szImage.cx, nDpi, 96)), static_cast<int>(szCap.cx));
    szImage.cy = std::min(static_cast<int>(::MulDiv(szImage.cy, nDpi, 96)), static_cast<int>(szCap.cy));
  };
  auto drawIcon = [&](CPoint pt) {
    if (bDraw && pIcon)
      DrawControlImage(pDC, pt, szImage, pIcon, pControl->GetSelected(), pControl->GetPressed(),
                       bEnabled, pControl->GetChecked(), FALSE, TRUE);
  };

  if (style == xtpButtonIconAndCaptionBelow) {
    BOOL bTriangled = nType == xtpControlPopup || nType == xtpControlButtonPopup ||
                      nType == xtpControlSplitButtonPopup;
    // d is the caption strip, H the full height and W the least width. With a text height of 13,
    // no edit height and a 32 pixel icon, d is 27, H is 32 + 7 + 27 = 66 and W is 42. With an edit
    // height set, the button is as tall as three edit rows instead.
    int a = std::max(m_nTextHeight, 22);
    int d = m_nEditHeight > 0 ? 2 * m_nTextHeight - 17 : 2 * std::max(m_nTextHeight + 3, 22) - 17;
    int H = m_nEditHeight > 0 ? 3 * m_nEditHeight : szIcon.cy + 7 + d;
    int W = std::max(2 * a - 3, 42);
    // Swapped before the icon is scaled, so the cap fits the turned button.
    if (bVertical) std::swap(W, H);
    if (bDraw) {
      scaleIcon(CSize(W - 4, H - 4));
      if (!bVertical) {
        drawIcon(CPoint(rc.left + (rc.Width() - szImage.cx) / 2, rc.top + 3));
        DrawControlTextTwoLines(pDC, pControl, TRUE, FALSE, bTriangled,
                                CRect(rc.left, rc.bottom - d, rc.right, rc.bottom));
      } else {
        // On a vertical bar the caption strip takes the left d pixels, and the icon starts 4
        // pixels after it.
        drawIcon(CPoint(rc.left + 4 + d, rc.top + (rc.Height() - szImage.cy) / 2));
        DrawControlTextTwoLines(pDC, pControl, TRUE, TRUE, bTriangled,
                                CRect(rc.left, rc.top, rc.left + d, rc.bottom));
      }
      return CSize(0, 0);
    }
    // The caption can only enlarge the button: a 60 pixel text widens the least width of 42 to 65.
    CSize szText = DrawControlTextTwoLines(pDC, pControl, FALSE, bVertical, bTriangled, rc);
    if (!bVertical)
      W = std::max(W, static_cast<int>(szText.cx) + 5);
    else
      H = std::max(H, static_cast<int>(szText.cy) + 6);
    return ApplyCustomControlSize(pControl, W, H, bVertical);
  }

  CXTPCommandBar* pBar = pControl->GetParent();
  // Controls without an icon skip this mode and are laid out as a row further down.
  if (pBar && pBar->IsTextBelowIcons() && pIcon) {
    // Text below the icon runs horizontally on vertical bars too, so the upright fonts replace the
    // one GetControlFont chose.
    ControlFontScope bold(pDC, pControl->IsItemDefault() ? &m_fontRegularBold : &m_fontRegular);
    int nSplit = nType == xtpControlSplitButtonPopup ? m_nSplitButtonDropDownWidth : 0;
    BOOL bTriangled = nType == xtpControlPopup;
    if (bDraw) {
      drawIcon(CPoint(rc.left + (rc.Width() - nSplit - szImage.cx) / 2, rc.top + 4));
      CRect rcText(rc.left, rc.top + szButton.cy - 4, rc.right - nSplit, rc.bottom);
      DrawControlText(pDC, pControl, TRUE, FALSE, TRUE, bTriangled, rcText);
      return CSize(0, 0);
    }
    CSize szText = DrawControlText(pDC, pControl, FALSE, FALSE, TRUE, bTriangled, rc);
    int cy = szButton.cy + szText.cy;
    int cx = std::max(static_cast<int>(szButton.cx), static_cast<int>(szText.cx) + 10) + nSplit;
    // The button is made at least as wide as it is tall. With a 23x22 button cell, a 40x13 text
    // gives 50x35, while a 10 pixel text gives 35x35 rather than 23x35.
    return ApplyCustomControlSize(pControl, std::max(cx, cy), cy, bVertical);
  }

  BOOL bMenuBar = pBar && pBar->GetType() == xtpBarTypeMenuBar;
  // The icon 3 pixels from the start, centred across.
  if (bDraw && pIcon) {
    scaleIcon(CSize(szButton.cx - 4, szButton.cy - 4));
    // Buttons without a caption centre their image both ways; the rest keep it at the start, so
    // the caption can follow.
    CPoint pt;
    if (nType == xtpControlSplitButtonPopup)
      pt = CPoint(rc.left + 3, rc.top + (rc.Height() - szImage.cy) / 2);
    else if ((nType == xtpControlButton || nType == xtpControlButtonPopup) && !bCaption)
      pt = CPoint(rc.left + (rc.Width() - szImage.cx) / 2, rc.top + (rc.Height() - szImage.cy) / 2);
    else if (bVertical)
      pt = CPoint(rc.left + (rc.Width() - szImage.cx) / 2, rc.top + 3);
    else
      pt = CPoint(rc.left + 3, rc.top + (rc.Height() - szImage.cy) / 2);
    // On glass the image keeps its alpha.
    pIcon->m_bComposited = pControl->HasDwmCompositedRect();
    drawIcon(pt);
    // The icon object outlives this call, so the flag is cleared again; a later draw of the same
    // icon elsewhere would otherwise be treated as being on glass.
    pIcon->m_bComposited = FALSE;
  }

  CSize sz(0, 0);
  switch (nType) {
    case xtpControlPopup:
      if (!pIcon) {
        // The measure always holds the arrow; only the menu bar draws none.
        CSize szText = DrawControlText(pDC, pControl, bDraw, bVertical, TRUE, !bDraw || !bMenuBar, rc);
        sz = CSize(szText.cx + 6, szText.cy + 6);
      } else if (!bCaption) {
        if (bDraw)
          DrawSubmenuArrow(pDC, pControl, rc.right - 7, rc.CenterPoint().y,
                           pControl->GetSelected(), IsControlPopuped(pControl), bEnabled, FALSE);
        // The width comes from the button's height plus 7 pixels for the arrow, so a height of 22
        // gives 29x22.
        sz = CSize(szButton.cy + 7, szButton.cy);
      } else {
        sz = LayoutIconAndCaption(pDC, pControl, bDraw, !bMenuBar, TRUE, rc, szButton);
      }
      break;
    case xtpControlSplitButtonPopup:
      if (!bCaption) {
        sz = CSize(szButton.cx + 11, szButton.cy);
      } else {
        // The caption is kept out of the drop-down part at the right.
        CRect rcCommand = rc;
        rcCommand.right -= m_nSplitButtonDropDownWidth;
        sz = LayoutIconAndCaption(pDC, pControl, bDraw, FALSE, pIcon != nullptr, rcCommand,
                                  pIcon ? szButton : CSize(22, 22));
        sz.cx += 11;
      }
      // The arrow is the theme's, drawn with the split background.
      break;
    // These have no measured size here, so their extent comes solely from the width and height set
    // on the control.
    case xtpControlComboBox:
    case xtpControlEdit:
    case xtpControlCustom:
      sz = CSize(0, 0);
      break;
    // Plain buttons and the remaining types: the bare button cell, or the cell with its caption. A
    // caption without an icon keeps the button's height, so it lines up with its neighbours.
    default:
      if (!bCaption)
        sz = szButton;
      else
        sz = LayoutIconAndCaption(pDC, pControl, bDraw, FALSE, pIcon != nullptr, rc,
                                  pIcon ? szButton : CSize(22, szButton.cy));
      break;
  }
  if (bDraw) return CSize(0, 0);
  return ApplyCustomControlSize(pControl, sz.cx, sz.cy, bVertical);
}

// Measures and paints the texts of a popup item: caption, shortcut and description. The icon
// column is just kept free here; nothing in this method paints an icon or a selection background.
CSize CXTPPaintManager::DrawPopupBarControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw) {
  CXTPCommandBar* pBar = pControl->GetParent();
  ControlFontScope font(pDC, GetControlFont(pControl));
  CRect rc = pControl->GetRect();
  int nType = pControl->GetType();
  XTPButtonStyle style = pControl->GetStyle();
  CSize szCell = GetPopupGutterCellSize(pBar);
  int nGutter = GetPopupGutterWidth(pBar);
  BOOL bSelected = pControl->GetSelected() != 0;
  BOOL bEnabled = pControl->GetEnabled() != 0;
  if (nType == xtpControlSplitButtonPopup && pControl->GetEnabled() == 5) bEnabled = FALSE;
  BOOL bUseIcon = style != xtpButtonCaption;
  BOOL bTextOnly = FALSE;
  // A label without an icon gives up the icon column unless the theme keeps it for labels, and is
  // then only as tall as its text.
  if (nType == xtpControlLabel) {
    BOOL bNoIcon = !bUseIcon || !ControlIcon(pControl, pControl->GetIconSize().cx);
    if (bNoIcon && !m_bPopupGutterForLabels) nGutter = 0;
    bTextOnly = bNoIcon;
  }

  CString strCaption = pControl->GetCaption();
  // With the cues hidden the mnemonic marks are taken out and DT_NOPREFIX is set, so an ampersand
  // that is left appears as itself. Measuring uses the same string and format as painting.
  BOOL bCues = IsKeyboardCuesShown(pControl);
  if (!bCues) CXTPDrawHelpers::RemoveAmpersands(strCaption);
  CString strShortcut = nType == xtpControlButton ? pControl->GetShortcutText() : CString();
  UINT nFormat = DT_END_ELLIPSIS | (bCues ? 0 : DT_NOPREFIX);

  CRect rcText(rc.left + nGutter + m_nPopupBarTextPadding, rc.top, rc.right, rc.bottom);
  CRect rcShortcut(rc.left + nGutter + 8, rc.top, rc.right - 19, rc.bottom);
  CSize szShortcut(0, 0);
  if (!strShortcut.IsEmpty()) {
    CRect rcCalc(0, 0, 0, 0);
    // With drawing off this fills rcCalc with the size of the text.
    DrawEmbossedText(pDC, strShortcut, rcCalc, 0, FALSE, bEnabled, bSelected);
    szShortcut = rcCalc.Size();
    // The caption ends where the shortcut begins. In an item 200 wide with a 40 pixel shortcut,
    // the caption stops at 141 and the shortcut runs from 141 to 181; a longer caption gets an
    // ellipsis.
    rcText.right -= 19 + szShortcut.cx;
  }

  CString strDescription = pControl->GetDescription();
  if (style == xtpButtonCaptionAndDescription && !strDescription.IsEmpty()) {
    CSize szCaption;
    {
      ControlFontScope bold(pDC, &m_fontRegularBold);
      // An empty caption is measured as a space, so the item keeps the height of a line.
      szCaption = pDC->GetTextExtent(strCaption.IsEmpty() ? CString(L" ") : strCaption);
      if (bDraw) {
        CRect rcCaption = rcText;
        rcCaption.bottom = rcCaption.top + pDC->GetTextExtent(L" ").cy + 10;
        DrawEmbossedText(pDC, strCaption, rcCaption, nFormat, TRUE, bEnabled, bSelected);
        // The description starts just under the caption, so rcText has to be moved before its
        // rectangle is built.
        rcText.top = rcCaption.bottom - 2;
      }
    }
    ControlFontScope regular(pDC, &m_fontRegular);
    CSize szDescription = pDC->GetTextExtent(strDescription);
    if (bDraw) {
      CRect rcDescription(rcText.left, rcText.top, rc.right - 10, rc.bottom);
      pDC->DrawText(strDescription, rcDescription, DT_NOPREFIX | DT_WORDBREAK);
      if (!strShortcut.IsEmpty())
        DrawEmbossedText(pDC, strShortcut, rcShortcut, DT_RIGHT, TRUE, bEnabled, bSelected);
      return CSize(0, 0);
    }
    // Measures the height of exactly two lines, the room kept for a wrapped description.
    CRect rcLines(0, 0, 100, 0);
    pDC->DrawText(L"1\n2", -1, rcLines, DT_CALCRECT | DT_WORDBREAK);
    int nHeight = std::max(static_cast<int>(szCell.cy), static_cast<int>(szCaption.cy + 19 + rcLines.Height()));
    // The description counts with half its one-line width plus 10, as it is expected to wrap into
    // two lines: 300 pixels ask for 160. The caption with its shortcut may ask for more, and the
    // larger wins.
    int nWidth = std::max(nGutter + 32 + m_nPopupBarTextPadding + szCaption.cx + szShortcut.cx,
                          nGutter + 32 + m_nPopupBarTextPadding + (szDescription.cx / 2 + 10));
    return CSize(pControl->GetWidth() > 0 ? pControl->GetWidth() : nWidth,
                 pControl->GetHeight() > 0 ? pControl->GetHeight() : nHeight);
  }

  if (bDraw) {
    DrawEmbossedText(pDC, strCaption, rcText, nFormat, TRUE, bEnabled, bSelected);
    if (!strShortcut.IsEmpty())
      DrawEmbossedText(pDC, strShortcut, rcShortcut, DT_RIGHT, TRUE, bEnabled, bSelected);
    return CSize(0, 0);
  }
  CRect rcCalc(0, 0, 0, 0);
  CString strMeasure = strCaption.IsEmpty() ? CString(L" ") : strCaption;
  DrawEmbossedText(pDC, strMeasure, rcCalc, nFormat, FALSE, bEnabled, bSelected);
  // The fixed 32 pixels cover the 19 that painting takes off at the right when there is a
  // shortcut. With a gutter of 21, a caption of 80 and a shortcut of 40, the item is 173 wide plus
  // the text padding.
  int nWidth = nGutter + 32 + m_nPopupBarTextPadding + rcCalc.Width() + szShortcut.cx;
  int nHeight = bTextOnly ? m_nTextHeight : szCell.cy;
  // Popup items do not turn with the bar, so a set width and height are used directly, without the
  // swap of ApplyCustomControlSize.
  return CSize(pControl->GetWidth() > 0 ? pControl->GetWidth() : nWidth,
               pControl->GetHeight() > 0 ? pControl->GetHeight() : nHeight);
}
