// The classic look of controls: menu rows with their icon cells and check
// marks, split buttons, command-list rows and the combo-box parts.
#include <algorithm>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"

namespace {

constexpr int kOffice2000PopupArrowInset = 11;
constexpr int kOffice2000PopupSplitWidth = 20;

// A rarely used row of an expanded popup: shown only after expanding.
BOOL IsOffice2000ExpandedOnlyRow(CXTPControl* pControl) {
  auto* pPopupBar = dynamic_cast<CXTPPopupBar*>(pControl->GetParent());
  if (!pPopupBar || !pPopupBar->IsExpanded()) return FALSE;
  CXTPCommandBars* pCommandBars = pPopupBar->GetCommandBars();
  return pCommandBars && pCommandBars->IsControlHidden(pControl);
}

// The control's image at the width when it shows one.
CXTPImageManagerIcon* Office2000ControlIcon(CXTPControl* pControl, int nWidth) {
  if (pControl->GetIconId() <= 0 || !pControl->GetImageManager()) return nullptr;
  return pControl->GetImage(nWidth);
}

BOOL IsOffice2000CommandBarsRTL(CXTPCommandBars* pCommandBars) {
  if (!pCommandBars) return FALSE;
  CWnd* pSite = pCommandBars->GetSite();
  if (pSite && pSite->GetSafeHwnd() &&
      (::GetWindowLongW(pSite->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL))
    return TRUE;
  return pCommandBars->IsLayoutRTL();
}

}  // namespace

CSize CXTPCommandBarsOffice2000Theme::DrawPopupBarControl(CDC* pDC, CXTPControl* pControl,
                                                          BOOL bDraw) {
  CXTPFontDC font(pDC, GetControlFont(pControl));
  if (!bDraw) return CXTPPaintManager::DrawPopupBarControl(pDC, pControl, FALSE);

  CXTPCommandBar* pBar = pControl->GetParent();
  const CRect rc = pControl->GetRect();
  const int nType = pControl->GetType();
  const BOOL bSelected = pControl->GetSelected() != 0;
  BOOL bEnabled = pControl->GetEnabled() != 0;
  if (nType == xtpControlSplitButtonPopup && pControl->GetEnabled() == 5) bEnabled = FALSE;
  const int nChecked = pControl->GetChecked();
  const BOOL bPopuped = IsControlPopuped(pControl);
  const BOOL bNative = m_bNativeMenuLook;

  const CSize szIcon = GetControlImageSize(pControl);
  const int nCell = std::max(m_nTextHeight, static_cast<int>(szIcon.cx) + 4);
  const BOOL bDoubleGutter = HasDoubleGutter(pBar);
  CRect rcCell(rc.left, rc.top, rc.left + nCell, rc.bottom);
  const CPoint ptCentre(rc.left + nCell / 2, rc.top + rc.Height() / 2);
  const CRect rcCheck(ptCentre.x - 10, ptCentre.y - 10, ptCentre.x + 10, ptCentre.y + 10);
  CRect rcText = rc;
  auto highlightText = [&]() {
    DrawStateBackground(pDC, rcText, bSelected, FALSE, TRUE, FALSE, FALSE, xtpBarTypePopup,
                        xtpBarPopup);
  };

  if (IsOffice2000ExpandedOnlyRow(pControl)) {
    pDC->FillSolidRect(rc, GetColor(COLOR_3DLIGHT));
    const int nGutter = GetPopupGutterWidth(pBar);
    if (rc.left < nGutter) FillPopupGutter(pDC, rc.left - 1, rc.top, nGutter + 1, rc.Height(), TRUE);
  }
  const COLORREF clrText =
      GetStateTextColor(bSelected, FALSE, bEnabled, FALSE, FALSE, xtpBarTypePopup, xtpBarPopup);
  pDC->SetTextColor(clrText);
  if (bNative && bSelected)
    DrawStateBackground(pDC, rc, bSelected, FALSE, TRUE, FALSE, FALSE, xtpBarTypePopup,
                        xtpBarPopup);
  if (nChecked) {
    DrawStateBackground(pDC, rcCell, bSelected, FALSE, bEnabled, nChecked, FALSE, xtpBarTypePopup,
                        xtpBarPopup);
    rcText.left = rcCell.right + 1;
  }
  // The check keeps the first column; the icon takes the second.
  if (bDoubleGutter) rcCell.OffsetRect(nCell + 1, 0);

  BOOL bIconDrawn = FALSE;
  CXTPImageManagerIcon* pIcon =
      pControl->GetStyle() != xtpButtonCaption ? Office2000ControlIcon(pControl, szIcon.cx) : nullptr;
  if (pIcon) {
    const CSize szImage = FitImageSize(pIcon, szIcon.cx, szIcon.cy);
    // A hot icon stands in a raised box, a checked one in a sunken box.
    if (!bNative)
      DrawStateBackground(pDC, rcCell, bSelected, FALSE, bEnabled, bDoubleGutter ? 0 : nChecked,
                          FALSE, xtpBarTypeNormal, xtpBarPopup);
    const CPoint pt(rcCell.left + (rcCell.Width() - szImage.cx) / 2,
                    rcCell.top + (rcCell.Height() - szImage.cy) / 2);
    DrawControlImage(pDC, pt, szImage, pIcon, bSelected, FALSE, bEnabled, nChecked, FALSE, FALSE);
    rcText.left = rcCell.right + 1;
    bIconDrawn = TRUE;
  }
  if (nChecked && (!bIconDrawn || bDoubleGutter)) {
    const COLORREF clrMark = GetColor(bEnabled ? m_nMenuTextColor : COLOR_GRAYTEXT);
    if (nType == xtpControlRadioButton)
      DrawRadioDotGlyph(pDC, rcCheck, bEnabled, clrMark);
    else
      DrawCheckGlyph(pDC, rcCheck, bEnabled, clrMark);
  }
  pDC->SetBkMode(TRANSPARENT);

  if (!XTPIsPopupControlType(nType)) {
    if (bSelected && !bNative) highlightText();
  } else {
    const int x = rc.right - kOffice2000PopupArrowInset;
    const int y = rc.top + rc.Height() / 2;
    if (nType != xtpControlSplitButtonPopup) {
      if (bSelected && !bNative) highlightText();
    } else if (bPopuped && bSelected && bEnabled) {
      rcText.right = rc.right - kOffice2000PopupSplitWidth;
      DrawSunken(pDC, CRect(rc.right - kOffice2000PopupSplitWidth, rc.top, rc.right, rc.bottom));
      if (!bNative) highlightText();
    } else {
      if (bSelected && !bNative) highlightText();
      const COLORREF clrLine = !bEnabled  ? clrText
                               : bSelected ? GetColor(COLOR_BTNSHADOW)
                                           : GetColor(m_nMenuTextColor);
      pDC->FillSolidRect(rc.right - kOffice2000PopupSplitWidth, rc.top + 1, 1, rc.Height() - 2,
                         clrLine);
    }
    const COLORREF clrArrow =
        bPopuped && bSelected && !bNative ? GetColor(m_nMenuTextColor) : clrText;
    DrawTriangleGlyph(pDC, CPoint(x, y - 3), CPoint(x + 3, y), CPoint(x, y + 3), clrArrow);
  }
  // The highlight fills changed nothing of the DC's text colour.
  pDC->SetTextColor(clrText);
  return CXTPPaintManager::DrawPopupBarControl(pDC, pControl, TRUE);
}

void CXTPCommandBarsOffice2000Theme::DrawSplitButtonBackground(CDC* pDC, CXTPControl* pControl,
                                                               CRect rc) {
  CXTPCommandBar* pBar = pControl->GetParent();
  const int nPosition = pBar ? pBar->GetPosition() : xtpBarTop;
  const int nEnabled = pControl->GetEnabled();
  const BOOL bSelected = pControl->GetSelected() != 0;
  const int nPressed = pControl->GetPressed();
  const BOOL bPopuped = IsControlPopuped(pControl);
  const BOOL bCaptionBelow = pControl->GetStyle() == xtpButtonIconAndCaptionBelow;

  CRect rcCommand = rc, rcDrop = rc;
  if (bCaptionBelow) {
    const int s = m_nEditHeight > 0 ? 2 * m_nTextHeight - 17
                                    : 2 * std::max(22, m_nTextHeight + 3) - 17;
    if (GetControlOrientation(pControl) == 1) {
      rcDrop.right = rc.left + s;
      rcCommand.left = rcDrop.right;
    } else {
      rcDrop.top = rc.bottom - s;
      rcCommand.bottom = rcDrop.top;
    }
  } else {
    rcDrop.left = rc.right - 12;
    rcCommand.right = rcDrop.left;
  }

  DrawStateBackground(pDC, rcCommand, bSelected || bPopuped, nPressed, nEnabled,
                      pControl->GetChecked(), FALSE, xtpBarTypeNormal, nPosition);
  if (nEnabled && (nPressed || bSelected || bPopuped))
    DrawStateBackground(pDC, rcDrop, TRUE, FALSE, nEnabled, FALSE, bPopuped, xtpBarTypeNormal,
                        nPosition);
  if (!bCaptionBelow)
    DrawSubmenuArrow(pDC, pControl, rc.right - 7, rc.CenterPoint().y, pControl->GetSelected(),
                     bPopuped, nEnabled != 0 && nEnabled != 4, FALSE);
}

CSize CXTPCommandBarsOffice2000Theme::DrawCommandListItem(CDC* pDC, CXTPControl* pControl, CRect rc,
                                                          BOOL bSelected, BOOL bDraw,
                                                          CXTPCommandBars* pCommandBars) {
  CSize szIcon(16, 16);
  const CSize szConfigured =
      pCommandBars && pCommandBars->GetOptions() ? pCommandBars->GetOptions()->szIcons : CSize(0, 0);
  if (szConfigured.cx || szConfigured.cy) {
    szIcon = szConfigured;
  } else if (m_bAutoResizeIcons) {
    const int s = 8 * std::max(2, (std::max(22, m_nTextHeight) - 4) / 8);
    szIcon = CSize(s, s);
  }
  const int nCell = std::max(m_nTextHeight, static_cast<int>(szIcon.cx) + 4);
  const CSize szRow(nCell, std::max(m_nTextHeight, static_cast<int>(szIcon.cy) + 4));
  if (!bDraw || !pDC) return szRow;
  pDC->FillSolidRect(rc, GetColor(COLOR_BTNFACE));
  if (!pControl) return CSize(0, 0);

  const int nType = pControl->GetType();
  const XTPButtonStyle style = pControl->GetStyle();
  CRect rcHighlight(rc.left + 1, rc.top, rc.right - 1, rc.bottom);
  const BOOL bWantsIcon = style == xtpButtonIcon || style == xtpButtonIconAndCaption ||
                          (style == xtpButtonAutomatic && nType != xtpControlPopup);
  if (CXTPImageManagerIcon* pIcon = bWantsIcon ? Office2000ControlIcon(pControl, szIcon.cx) : nullptr) {
    const CRect rcCell(rc.left, rc.top, rc.left + nCell, rc.bottom);
    DrawStateBackground(pDC, rcCell, bSelected, FALSE, TRUE, FALSE, FALSE, xtpBarTypeNormal,
                        xtpBarPopup);
    const CSize szImage = FitImageSize(pIcon, szIcon.cx, szIcon.cy);
    const CPoint pt(rcCell.left + (rcCell.Width() - szImage.cx) / 2,
                    rcCell.top + (rcCell.Height() - szImage.cy) / 2);
    DrawControlImage(pDC, pt, szImage, pIcon, bSelected, FALSE, TRUE, FALSE, FALSE, FALSE);
    rcHighlight.left = rc.left + nCell + 1;
  }
  if (bSelected) pDC->FillSolidRect(rcHighlight, GetColor(COLOR_HIGHLIGHT));

  const COLORREF clrText = GetColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
  pDC->SetTextColor(clrText);
  pDC->SetBkMode(TRANSPARENT);
  CString strCaption = pControl->GetCaption();
  CXTPDrawHelpers::RemoveAmpersands(strCaption);
  if (IsOffice2000CommandBarsRTL(pCommandBars)) AdjustPopupCaption(strCaption);
  CXTPFontDC font(pDC, &m_fontRegular);
  CRect rcText(rc.left + nCell + 4, rc.top, rc.right, rc.bottom);
  pDC->DrawText(strCaption, rcText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);

  const int y = rc.top + rc.Height() / 2;
  if (XTPIsPopupControlType(nType)) {
    DrawTriangleGlyph(pDC, CPoint(rc.right - 7, y), CPoint(rc.right - 12, y - 5),
                      CPoint(rc.right - 12, y + 5), clrText);
    if (nType == xtpControlSplitButtonPopup)
      pDC->FillSolidRect(rc.right - 20, rc.top + 1, 1, rc.Height() - 2, clrText);
  }
  if (nType == xtpControlComboBox || nType == xtpControlEdit) {
    const int nCaption = pDC->GetTextExtent(strCaption).cx;
    CRect rcField(rc.left + nCell + 9 + nCaption, rc.top, rc.right, rc.bottom);
    pDC->FillSolidRect(rcField, GetColor(COLOR_WINDOW));
    const COLORREF clrFrame = GetColor(bSelected ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
    pDC->Draw3dRect(rcField, clrFrame, clrFrame);
    if (nType == xtpControlComboBox) {
      CRect rcButton(rc.right - (pDC->GetTextExtent(L" ").cy + 2), rc.top, rc.right, rc.bottom);
      if (bSelected) {
        pDC->FillSolidRect(rcButton, GetColor(COLOR_BTNFACE));
        pDC->Draw3dRect(rcButton, GetColor(COLOR_HIGHLIGHT), GetColor(COLOR_HIGHLIGHT));
      } else {
        CRect rcInside = rcButton;
        rcInside.DeflateRect(2, 2);
        pDC->FillSolidRect(rcInside, GetColor(COLOR_BTNFACE));
      }
      rcButton.DeflateRect(1, 1);
      DrawDropDownGlyph(pDC, rcButton, GetColor(COLOR_BTNTEXT));
    }
  }
  return szRow;
}

void CXTPCommandBarsOffice2000Theme::DrawComboBoxFrame(CDC* pDC, CRect rc, BOOL bEnabled,
                                                       int nSelected) {
  CRect rcInside = rc;
  rcInside.DeflateRect(1, 1);
  if (bEnabled) {
    if (nSelected) DrawSunken(pDC, rc);
    pDC->Draw3dRect(rcInside, GetColor(COLOR_BTNFACE), GetColor(COLOR_BTNFACE));
    return;
  }
  // A disabled box reached by keyboard keeps a darker inner frame.
  const COLORREF clr = GetColor(nSelected == 2 || nSelected == 3 ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
  pDC->Draw3dRect(rcInside, clr, clr);
}

void CXTPCommandBarsOffice2000Theme::DrawComboBoxDropButton(CDC* pDC, CRect rc, BOOL bEnabled,
                                                            int nSelected, BOOL bDropped) {
  rc = CRect(rc.left + 1, rc.top + 2, rc.right - 2, rc.bottom - 2);
  CRect rcGlyph = rc;
  if (bEnabled) {
    pDC->FillSolidRect(rc, GetColor(COLOR_BTNFACE));
    if (bDropped || nSelected) {
      pDC->FillSolidRect(rc.left - 1, rc.top, 1, rc.Height(), GetColor(COLOR_BTNFACE));
      if (bDropped) {
        DrawSunken(pDC, rc);
        rcGlyph.OffsetRect(1, 1);
      } else {
        DrawRaised(pDC, rc);
      }
    } else {
      pDC->Draw3dRect(rc, GetColor(COLOR_BTNHIGHLIGHT), GetColor(COLOR_BTNHIGHLIGHT));
    }
  }
  DrawDropDownGlyph(pDC, rcGlyph, GetColor(COLOR_BTNTEXT));
}
