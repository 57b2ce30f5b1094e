// The paint manager's cell buttons and section dividers.
#include "xtp/report/XTPReportPaintManager.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"

#include <algorithm>
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportInplaceButton.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecordItemControls.h"

namespace {

// The wrapper pointer is tested before it is used, so callers can pass a theme member that may be
// null. A FALSE result sends them to their unthemed path.
BOOL ReportThemeOpen(BOOL bUseThemes, CXTPWinThemeWrapper* pTheme) {
  return bUseThemes && pTheme && pTheme->IsThemeDataOpen();
}

}  // namespace

void CXTPReportPaintManager::FillReportTriangle(CDC* pDC, CPoint pt0, CPoint pt1, CPoint pt2,
                                                COLORREF clr) {
  CXTPDrawHelpers::FillTriangle(pDC, clr, pt0, pt1, pt2);
}

// The raised look is two nested one-pixel frames, the pressed look a single one, so the room left
// inside differs by a pixel on each side. The face is not painted here: callers fill it first,
// because a fill made afterwards would wipe out the frame.
void CXTPReportPaintManager::DrawClassicButtonFrame(CDC* pDC, CRect rc, BOOL bPressed) {
  if (bPressed) {
    pDC->Draw3dRect(rc, CXTPColorManager::GetColor(COLOR_3DDKSHADOW), CXTPColorManager::GetColor(COLOR_WINDOW));
    return;
  }
  pDC->Draw3dRect(rc, CXTPColorManager::GetColor(COLOR_BTNFACE), CXTPColorManager::GetColor(COLOR_3DDKSHADOW));
  rc.DeflateRect(1, 1);
  pDC->Draw3dRect(rc, CXTPColorManager::GetColor(COLOR_WINDOW), CXTPColorManager::GetColor(COLOR_BTNSHADOW));
}

// The result tells whether the button was painted. On a printer DC that happens only with
// m_bPrintButtons set. The rectangle is read but not changed.
BOOL CXTPReportPaintManager::DrawComboButton(CDC* pDC, CRect* pRect) {
  if (pDC == nullptr || pRect == nullptr || !m_bShowNonActiveInPlaceButton ||
      (pDC->IsPrinting() && !m_bPrintButtons))
    return FALSE;
  const CRect rc = *pRect;
  if (ReportThemeOpen(m_bUseThemes, m_themeCombo)) {
    m_themeCombo->DrawThemeBackground(pDC->GetSafeHdc(), 1, 1, &rc, nullptr);
    return TRUE;
  }
  pDC->FillSolidRect(rc, CXTPColorManager::GetColor(COLOR_BTNFACE));
  DrawClassicButtonFrame(pDC, rc, FALSE);
  const int cx = (rc.left + rc.right) / 2;
  const int cy = (rc.top + rc.bottom) / 2;
  // The flat edge is seven pixels across and lies above the tip, so the arrow points down. In a 16
  // x 16 button at the origin the centre is (8, 8), the edge runs from (5, 7) to (11, 7) and the
  // tip is (8, 10).
  FillReportTriangle(pDC, CPoint(cx - 3, cy - 1), CPoint(cx + 3, cy - 1), CPoint(cx, cy + 2),
                     CXTPColorManager::GetColor(COLOR_BTNTEXT));
  return TRUE;
}

BOOL CXTPReportPaintManager::DrawExpandButton(CDC* pDC, CRect* pRect) {
  if (pDC == nullptr || pRect == nullptr || !m_bShowNonActiveInPlaceButton ||
      (pDC->IsPrinting() && !m_bPrintButtons))
    return FALSE;
  const CRect rc = *pRect;
  pDC->FillSolidRect(rc, CXTPColorManager::GetColor(COLOR_BTNFACE));
  if (ReportThemeOpen(m_bUseThemes, m_themeButton))
    m_themeButton->DrawThemeBackground(pDC->GetSafeHdc(), 1, 1, &rc, nullptr);
  else
    DrawClassicButtonFrame(pDC, rc, FALSE);
  // The dots start 3, 7 and 11 pixels from the left edge. GDI leaves out the right and bottom
  // edges of a Rectangle, so each dot covers 2 x 2 pixels with a gap of two between them.
  for (int i = 0; i < 3; i++)
    pDC->Rectangle(rc.left + 3 + 4 * i, rc.bottom - 5, rc.left + 5 + 4 * i, rc.bottom - 3);
  return TRUE;
}

// There is no classic look here: without an open spin theme it returns FALSE and leaves the DC
// untouched.
BOOL CXTPReportPaintManager::DrawSpinButton(CDC* pDC, CRect* pRect) {
  if (pDC == nullptr || pRect == nullptr || !m_bShowNonActiveInPlaceButton ||
      (pDC->IsPrinting() && !m_bPrintButtons))
    return FALSE;
  if (!ReportThemeOpen(m_bUseThemes, m_themeSpin)) return FALSE;
  const int half = pRect->Height() / 2;
  CRect rcUp = *pRect;
  rcUp.bottom -= half;
  CRect rcDown = *pRect;
  rcDown.OffsetRect(0, half);
  m_themeSpin->DrawThemeBackground(pDC->GetSafeHdc(), 1, 1, &rcUp, nullptr);
  m_themeSpin->DrawThemeBackground(pDC->GetSafeHdc(), 2, 1, &rcDown, nullptr);
  return TRUE;
}

// Styles 1, 2 and 8 paint inside rc, whereas style 4 paints a four-pixel shadow outside it, and
// just when there are rows to scroll to on that side. Other styles draw nothing.
void CXTPReportPaintManager::DrawSectionDivider(CDC* pDC, const CRect& rc, int nPosition,
                                                int nStyle,
                                                const CXTPPaintManagerColor& clrDivider) {
  if (pDC == nullptr) return;
  const COLORREF clr = clrDivider;
  switch (nStyle) {
    case 1:
    case 2:
      pDC->FillSolidRect(rc, clr);
      break;
    case 4: {
      HWND hWnd = m_pControl ? m_pControl->GetSafeHwnd() : nullptr;
      if (hWnd == nullptr) break;
      SCROLLINFO si = {sizeof(SCROLLINFO), SIF_ALL};
      // Zeroing the fields on failure makes both the position and the limit 0, so neither shadow
      // below is drawn.
      if (!::GetScrollInfo(hWnd, SB_VERT, &si)) si.nPos = si.nMax = si.nPage = si.nMin = 0;
      // This is the highest position the scroll bar can reach. With nMax 99 and nPage 20 it is 99
      // - 19 = 80; a page larger than the range would make it negative, so it is held at 0.
      const int nLimit = std::max(0, static_cast<int>(si.nMax - std::max(0, static_cast<int>(si.nPage) - 1)));
      // Position 1 puts its band below rc once the view has left the top; position 0 puts its band
      // above rc until the view reaches the limit.
      if (nPosition == 1 && si.nPos > 0) {
        const CRect rcBand(rc.left, rc.bottom, rc.right, rc.bottom + 4);
        XTPDrawHelpers()->GradientFill(pDC, rcBand, clr, RGB(255, 255, 255), FALSE);
      } else if (nPosition == 0 && si.nPos != nLimit) {
        const CRect rcBand(rc.left, rc.top - 4, rc.right, rc.top);
        XTPDrawHelpers()->GradientFill(pDC, rcBand, RGB(255, 255, 255), clr, FALSE);
      }
      break;
    }
    case 8:
      pDC->FillSolidRect(rc, m_clrHeaderControl);
      pDC->Draw3dRect(rc, m_clrControlLightLight, m_clrControlDark);
      break;
    default:
      break;
  }
}

// Places the control at one end of the item and takes its width off rcItem, so the caller's next
// content starts beside it. Placement comes before the DC test: a call with a null DC still
// updates rcItem and m_rcControl.
void CXTPReportPaintManager::DrawItemControl(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                             CXTPReportRecordItemControl* pControl, CRect& rcItem) {
  if (pDrawArgs == nullptr || pControl == nullptr) return;
  CDC* pDC = pDrawArgs->pDC;
  CRect rc = rcItem;
  const int cx = pControl->m_sizeControl.cx;
  if (cx > 0) {
    // With rcItem from 10 to 110 and a width of 20, alignment 2 gives the control 90 to 110 and
    // leaves 10 to 90. Other alignments give it 10 to 30 and leave 30 to 110. A width of 0 yields
    // an empty rectangle and leaves rcItem alone.
    if (pControl->m_nAlignment == 2) {
      rc.left = rcItem.right - cx;
      rcItem.right -= cx;
    } else {
      rc.right = rcItem.left + cx;
      rcItem.left += cx;
    }
  } else if (pControl->m_nAlignment == 2) {
    rc.left = rc.right;
  } else {
    rc.right = rc.left;
  }
  const int cy = pControl->m_sizeControl.cy;
  // A control shorter than the item is centred: 12 in a height of 20 moves the top down by 4. A
  // height of 0, or one that does not fit, keeps the full item height.
  if (cy > 0 && cy < rc.Height()) {
    rc.top += (rc.Height() - cy) / 2;
    rc.bottom = rc.top + cy;
  }
  pControl->m_rcControl = rc;
  if (pDC == nullptr || pControl->GetType() != 1) return;
  CXTPFontDC fontDC(pDC, pControl->GetFont()->GetSafeHandle() ? pControl->GetFont() : GetTextFont());
  // A disabled control ignores its stored state. The result picks the theme state and the icon
  // alike.
  const int nState = pControl->GetEnable() ? pControl->GetState() : xtpReportItemControlStateDisabled;
  const BOOL bPressed = nState == xtpReportItemControlStatePressed;
  CRect rcContent = rc;
  if ((m_bUseThemes || pControl->m_bThemed) && m_themeButton && m_themeButton->IsThemeDataOpen()) {
    m_themeButton->DrawThemeBackground(pDC->GetSafeHdc(), 1, nState, &rc, nullptr);
  } else {
    pDC->FillSolidRect(rc, CXTPColorManager::GetColor(COLOR_BTNFACE));
    DrawClassicButtonFrame(pDC, rc, bPressed);
    // The raised classic frame is two pixels thick, so the content gives up one more pixel than in
    // the themed case.
    if (!bPressed) rcContent.DeflateRect(1, 1);
  }
  // The uneven margins move the centre of the content one pixel right and down, so icon and
  // caption seem to sink with the button.
  if (bPressed)
    rcContent.DeflateRect(3, 3, 1, 1);
  else
    rcContent.DeflateRect(1, 1);
  CXTPImageManager* pImages = pDrawArgs->pControl ? pDrawArgs->pControl->GetImageManager() : nullptr;
  const int nIcon = pControl->GetIconIndex(nState);
  CXTPImageManagerIcon* pIcon = pImages && nIcon != -1 ? pImages->GetImage(static_cast<UINT>(nIcon), 0) : nullptr;
  if (pIcon) {
    // The icon is limited to the content area, and the maximums below keep it from starting left
    // of or above that area.
    const CSize sz(std::min(pIcon->GetWidth(), rcContent.Width()), std::min(pIcon->GetHeight(), rcContent.Height()));
    const CPoint pt(std::max(rcContent.left, rcContent.CenterPoint().x - sz.cx / 2),
                    std::max(rcContent.top, rcContent.CenterPoint().y - sz.cy / 2));
    if (pDC->IsPrinting()) {
      // A printer may not take the icon's transparency: it is put on the
      // button face in a bitmap first.
      CDC dcMem;
      CBitmap bmp;
      if (sz.cx > 0 && sz.cy > 0 && dcMem.CreateCompatibleDC(pDC) && bmp.CreateCompatibleBitmap(pDC, sz.cx, sz.cy)) {
        CBitmap* pOld = dcMem.SelectObject(&bmp);
        dcMem.FillSolidRect(0, 0, sz.cx, sz.cy, CXTPColorManager::GetColor(COLOR_BTNFACE));
        pIcon->Draw(&dcMem, CPoint(0, 0), sz);
        pDC->BitBlt(pt.x, pt.y, sz.cx, sz.cy, &dcMem, 0, 0, SRCCOPY);
        // The old bitmap goes back before bmp and dcMem are destroyed, since GDI does not delete a
        // bitmap that is still selected.
        dcMem.SelectObject(pOld);
      }
    } else {
      pIcon->Draw(pDC, pt, sz);
    }
  }
  if (!pControl->m_strCaption.IsEmpty()) {
    const COLORREF clrOld = pDC->SetTextColor(pControl->GetEnable() ? pControl->m_clrCaption
                                                                    : CXTPColorManager::GetColor(35));
    const UINT nFormat = pControl->m_nAlignment == 1 ? 0x824 : pControl->m_nAlignment == 2 ? 0x826 : 0x825;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(pControl->m_strCaption, rcContent, nFormat);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
  }
}

// The sunken frame needs both flags, so a button held down with m_bOver clear is drawn raised.
void CXTPReportPaintManager::DrawInplaceButtonFrame(CDC* pDC, CXTPReportInplaceButton* pButton) {
  if (pDC == nullptr || pButton == nullptr || pButton->GetSafeHwnd() == nullptr) return;
  CRect rc;
  pButton->GetClientRect(&rc);
  pDC->FillSolidRect(rc, CXTPColorManager::GetColor(COLOR_BTNFACE));
  DrawClassicButtonFrame(pDC, rc, pButton->m_bPressed && pButton->m_bOver);
}

// FALSE means no icon was drawn, which DrawInplaceButton takes as the signal to draw its three
// dots instead. The window handle is not tested here; DrawInplaceButton does that before calling.
BOOL CXTPReportPaintManager::DrawInplaceButtonIcon(CDC* pDC, CXTPReportInplaceButton* pButton) {
  if (pDC == nullptr || pButton == nullptr || pButton->m_nIconIndex == -1 || m_pControl == nullptr ||
      m_pControl->GetImageManager() == nullptr)
    return FALSE;
  CXTPImageManagerIcon* pIcon =
      m_pControl->GetImageManager()->GetImage(static_cast<UINT>(pButton->m_nIconIndex), 0);
  if (pIcon == nullptr) return FALSE;
  CRect rc;
  pButton->GetClientRect(&rc);
  CSize sz(pIcon->GetWidth(), pIcon->GetHeight());
  sz.cx = std::min(sz.cx, static_cast<LONG>(rc.Width()));
  sz.cy = std::min(sz.cy, static_cast<LONG>(rc.Height()));
  const CPoint pt(std::max(rc.left, rc.CenterPoint().x - sz.cx / 2),
                  std::max(rc.top, rc.CenterPoint().y - sz.cy / 2));
  pIcon->Draw(pDC, pt, sz);
  return TRUE;
}

// The control ID picks the kind of button. Each themed branch paints the whole button and returns;
// with its theme closed, the same kind falls through to the classic part, which draws the frame
// first and the arrow or dots over it.
void CXTPReportPaintManager::DrawInplaceButton(CDC* pDC, CXTPReportInplaceButton* pButton) {
  if (pDC == nullptr || pButton == nullptr || pButton->GetSafeHwnd() == nullptr) return;
  CRect rc;
  pButton->GetClientRect(&rc);
  const BOOL bPressed = pButton->m_bPressed && pButton->m_bOver;
  const UINT nKind = pButton->GetID();
  const int half = rc.Height() / 2;
  CRect rcUp = rc, rcDown = rc;
  rcUp.bottom -= half;
  rcDown.OffsetRect(0, half);
  if (nKind == XTP_ID_REPORT_COMBOBUTTON && ReportThemeOpen(m_bUseThemes, m_themeCombo)) {
    m_themeCombo->DrawThemeBackground(pDC->GetSafeHdc(), 1, bPressed ? 3 : 1, &rc, nullptr);
    return;
  }
  if (nKind == XTP_ID_REPORT_EXPANDBUTTON && ReportThemeOpen(m_bUseThemes, m_themeButton)) {
    pDC->FillSolidRect(rc, CXTPColorManager::GetColor(COLOR_BTNFACE));
    // Pressed outranks focused: state 5 is used just for a button that has the focus and is not
    // held down.
    const int nState = bPressed ? 3 : ::GetFocus() == pButton->GetSafeHwnd() ? 5 : 1;
    m_themeButton->DrawThemeBackground(pDC->GetSafeHdc(), 1, nState, &rc, nullptr);
    if (!DrawInplaceButtonIcon(pDC, pButton))
      for (int i = 0; i < 3; i++)
        pDC->Rectangle(rc.left + 3 + 4 * i, rc.bottom - 5, rc.left + 5 + 4 * i, rc.bottom - 3);
    return;
  }
  if (nKind == XTP_ID_REPORT_SPINBUTTON && ReportThemeOpen(m_bUseThemes, m_themeSpin)) {
    m_themeSpin->DrawThemeBackground(pDC->GetSafeHdc(), 1, pButton->GetPressedSpinPart() == 1 ? 3 : 1, &rcUp,
                                     nullptr);
    m_themeSpin->DrawThemeBackground(pDC->GetSafeHdc(), 2, pButton->GetPressedSpinPart() == 2 ? 3 : 1,
                                     &rcDown, nullptr);
    return;
  }
  BOOL bIcon = FALSE;
  if (nKind == XTP_ID_REPORT_COMBOBUTTON) {
    DrawInplaceButtonFrame(pDC, pButton);
  } else if (nKind == XTP_ID_REPORT_EXPANDBUTTON) {
    DrawInplaceButtonFrame(pDC, pButton);
    bIcon = DrawInplaceButtonIcon(pDC, pButton);
  } else if (nKind == XTP_ID_REPORT_SPINBUTTON) {
    // The parts are numbered 1 for up and 2 for down, matching GetPressedSpinPart, so just the
    // half being pressed gets the sunken frame.
    for (int nPart = 1; nPart <= 2; nPart++) {
      const CRect& rcPart = nPart == 1 ? rcUp : rcDown;
      pDC->FillSolidRect(rcPart, CXTPColorManager::GetColor(COLOR_BTNFACE));
      DrawClassicButtonFrame(pDC, rcPart, pButton->GetPressedSpinPart() == nPart);
    }
  }
  const COLORREF clrText = CXTPColorManager::GetColor(COLOR_BTNTEXT);
  const int cx = (rc.left + rc.right) / 2;
  const int cy = (rc.top + rc.bottom) / 2;
  if (nKind == XTP_ID_REPORT_COMBOBUTTON) {
    FillReportTriangle(pDC, CPoint(cx - 3, cy - 1), CPoint(cx + 3, cy - 1), CPoint(cx, cy + 2), clrText);
  } else if (nKind == XTP_ID_REPORT_EXPANDBUTTON && !bIcon) {
    CPen pen(PS_SOLID, 1, clrText);
    CBrush brush(clrText);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    for (int i = 0; i < 3; i++)
      pDC->Rectangle(rc.left + 3 + 4 * i, rc.bottom - 5, rc.left + 5 + 4 * i, rc.bottom - 3);
    // The old brush and pen must be selected back before the local ones go out of scope, as the DC
    // would otherwise still hold them.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
  } else if (nKind == XTP_ID_REPORT_SPINBUTTON) {
    // The arrows sit a quarter and three quarters of the way down. With a height of 16, cy is 8
    // and q is 4, so y1 is 4 and y2 is 12; the upper tip lies at 3 and the lower one at 13.
    const int q = rc.Height() / 4;
    const int y1 = cy - q;
    const int y2 = y1 + rc.Height() / 2;
    FillReportTriangle(pDC, CPoint(cx - 2, y1 + 1), CPoint(cx + 2, y1 + 1), CPoint(cx, y1 - 1), clrText);
    FillReportTriangle(pDC, CPoint(cx - 2, y2 - 1), CPoint(cx + 2, y2 - 1), CPoint(cx, y2 + 1), clrText);
  }
}
