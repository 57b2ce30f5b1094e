// The painters of one cell: header backgrounds, sort arrows, header and data
// cells, the content (check box, image, text) and its text rendering, and
// the flashing of Flashing cells.
#include "controls/edittable/CellPainter.h"

#include "server/combo/ComboPopup.h"
#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/graphics/ColorUtils.h"
#include "core/graphics/ZELDraw.h"
#include "core/graphics/ZELTheme.h"
#include "server/shared/ZELMessages.h"

namespace {

// Side of the check box in pixels, used both for drawing it and for the room that text and images
// leave it.
constexpr int kCheckSize = 13;
// Marks a background drawn as a button face, which DrawHeaderBackground keeps away from the themed
// header part.
constexpr DWORD kButtonFlags =
    CDS_DROPDOWN_NORMAL | CDS_DROPDOWN_PRESSED | CDS_BUTTON_NORMAL | CDS_BUTTON_PRESSED;

bool IsUsable(const CColorFill& fill) { return !fill.IsEmpty(); }

// LineTo leaves out the end point, so callers pass one pixel beyond the last one they want drawn.
void Line(CDC* pDC, int x1, int y1, int x2, int y2) {
  pDC->MoveTo(x1, y1);
  pDC->LineTo(x2, y2);
}

// The old pen goes back before the local one is destroyed, since a GDI object must not be deleted
// while selected.
void PenLine(CDC* pDC, COLORREF clr, int x1, int y1, int x2, int y2) {
  CPen pen(PS_SOLID, 1, clr);
  CPen* pOld = pDC->SelectObject(&pen);
  Line(pDC, x1, y1, x2, y2);
  pDC->SelectObject(pOld);
}

// The rectangle moved so that it lies inside `within` by the alignment.
void AlignInside(CRect& rc, const CRect& within, DWORD dwFlags) {
  // The shift is taken from the right and bottom edges alone, so rc must start at the top left of
  // `within`. With `within` 0 to 100 and rc 0 to 40, centring moves it by 30 and right alignment
  // by 60. An rc larger than `within` gets a negative shift and sticks out.
  int dx = 0, dy = 0;
  if (dwFlags & kAppHorzCenter)
    dx = (within.right - rc.right) / 2;
  else if (dwFlags & kAppHorzRight)
    dx = within.right - rc.right;
  if (dwFlags & kAppVertCenter)
    dy = (within.bottom - rc.bottom) / 2;
  else if (dwFlags & kAppVertBottom)
    dy = within.bottom - rc.bottom;
  rc.OffsetRect(dx, dy);
}

}  // namespace

// --- Header background and sort arrow ---

void CZELEditTableCtrl::DrawHeaderBackground(CDC* pDC, CRect rect, DWORD dwFlags,
                                             CAppearance* pApp) {
  COLORREF face = ::GetSysColor(COLOR_3DFACE), light = ::GetSysColor(COLOR_3DHILIGHT),
           shadow = ::GetSysColor(COLOR_3DSHADOW);
  CColorFill* pFill = nullptr;
  bool bFlat = false;
  const bool bSel = (dwFlags & (CDS_SEL_ROW | CDS_SEL_COL)) != 0;
  if (pApp && (!pApp->m_backFill.IsNone() || !pApp->m_headerFill.IsNone())) {
    // The header fill counts only for a selected row or column while the control has the focus;
    // otherwise the cell's back fill is tried. If neither applies, pFill stays null and the system
    // face colour is used.
    if (!pApp->m_headerFill.IsNone() && m_bHasFocus && bSel)
      pFill = &pApp->m_headerFill;
    else if (IsUsable(pApp->m_backFill))
      pFill = &pApp->m_backFill;
    if (pFill) face = pFill->GetFirstColor();
    bFlat = (pApp->m_dwFlags & kAppFlatHeader) != 0;
    if (bFlat) {
      // With both edge colours equal to the face, the bevel drawn later disappears.
      light = shadow = face;
    } else {
      BYTE h, s, l;
      RGBToHSL(face, h, s, l);
      // Lightness runs from 0 to 255 and is turned into percent: 204 gives 80, so the light edge
      // is asked for at 100 and the shadow at 60.
      const int nPercent = static_cast<int>(l * 100.0 / 255.0);
      light = SetColorLightness(face, nPercent + 20);
      shadow = SetColorLightness(face, nPercent - 20);
    }
  }
  if (pFill && IsUsable(*pFill))
    pFill->Draw(pDC, rect);
  else
    pDC->FillSolidRect(&rect, face);

  const bool bBorders =
      pFill && (!pFill->GetTopBorderColor().IsNone() || !pFill->GetRightBorderColor().IsNone() ||
                !pFill->GetLeftBorderColor().IsNone() || !pFill->GetBottomBorderColor().IsNone());
  const int nBorder = GetBorderType();
  // A styled header goes without the extra outer line and the one-pixel shrink further down. A
  // flat appearance rules out the themed reason for it, but not the one from the fill's own
  // borders.
  const bool bStyled =
      bBorders || ((nBorder == 8 || nBorder == 9) && CZELTheme::IsThemed() && !bFlat);
  // Bit 2 of m_selectionMode goes with a selected row and bit 1 with a selected column. Without
  // the focus the header stays raised.
  const bool bPressedRule = m_bHasFocus && (((dwFlags & CDS_SEL_ROW) && (m_selectionMode & 2)) ||
                                            ((dwFlags & CDS_SEL_COL) && (m_selectionMode & 1)));
  if (bStyled && m_bAllowXPTheme && !(dwFlags & kButtonFlags)) {
    CZELTheme theme(this, L"HEADER");
    // If the theme cannot be opened, control falls through to the hand-drawn edges below.
    if (theme.GetHandle()) {
      CRect rcPart = rect;
      // The part is drawn two pixels wider than the header while the original rectangle is passed
      // along with it; the line in the shadow colour then marks the right edge.
      if (dwFlags & (CDS_HEADER_COLUMN | CDS_LAST_COLUMN)) rcPart.right += 2;
      theme.DrawBackground(pDC, 1, bPressedRule ? 3 : 1, rcPart, &rect);
      if (dwFlags & (CDS_HEADER_COLUMN | CDS_LAST_COLUMN))
        PenLine(pDC, ::GetSysColor(COLOR_3DSHADOW), rect.right - 1, rect.top, rect.right - 1,
                rect.bottom);
      return;
    }
  }
  // Gradient or picture fills get no 3D edges drawn over them.
  const bool bSolid = !pFill || pFill->IsSolid();
  if ((dwFlags & (CDS_DROPDOWN_PRESSED | CDS_BUTTON_PRESSED)) || bPressedRule) {
    if (!bStyled) {
      // These lines use whatever pen the caller has selected. They run up the left side and along
      // the top; LineTo stops before the corner pixel, so SetPixel fills that one in the shadow
      // colour. The rectangle then gives up the row and column just used.
      pDC->MoveTo(rect.left, rect.bottom - 1);
      pDC->LineTo(rect.left, rect.top);
      pDC->LineTo(rect.right - 1, rect.top);
      pDC->SetPixel(rect.right - 1, rect.top, shadow);
      rect.left += 1;
      rect.top += 1;
    }
    if (bSolid) pDC->Draw3dRect(&rect, shadow, shadow);
  } else {
    if (!bStyled) {
      // The raised form gives up its right column and bottom row first, so that the closing line
      // lands just outside the bevel but still inside the original rectangle.
      rect.right -= 1;
      rect.bottom -= 1;
    }
    if (bSolid) pDC->Draw3dRect(&rect, light, shadow);
    if (!bStyled) {
      pDC->MoveTo(rect.left, rect.bottom);
      pDC->LineTo(rect.right, rect.bottom);
      pDC->LineTo(rect.right, rect.top - 1);
    }
  }
}

void CZELEditTableCtrl::DrawSortArrow(CDC* pDC, bool bDown, bool bRightAligned, CRect rect) {
  // Six pixels are kept free and the offset is capped at 10. For a rectangle from 100 to 150 the
  // arrow's axis is at 110, or at 140 when right aligned.
  int w = rect.Width() - 6;
  if (w > 10) w = 10;
  const int x = bRightAligned ? rect.right - w : rect.left + w;
  const int y = (rect.top + rect.bottom) / 2;
  CPen light(PS_SOLID, 1, ::GetSysColor(COLOR_3DHILIGHT));
  CPen dark(PS_SOLID, 1, ::GetSysColor(COLOR_3DSHADOW));
  CPen* pOld = pDC->SelectObject(&light);
  // The light pen is already selected, so in both branches the light strokes come first and the
  // dark pen is chosen partway through. The order also decides which colour wins where strokes
  // cross.
  if (bDown) {
    Line(pDC, x, y + 2, x + 3, y - 4);
    Line(pDC, x, y + 3, x + 3, y - 3);
    pDC->SelectObject(&dark);
    Line(pDC, x - 4, y - 3, x - 1, y + 3);
    Line(pDC, x - 1, y + 3, x - 5, y - 4);
    Line(pDC, x - 4, y - 3, x + 4, y - 3);
  } else {
    Line(pDC, x, y - 3, x + 3, y + 3);
    Line(pDC, x, y - 2, x + 3, y + 4);
    Line(pDC, x - 3, y + 3, x + 3, y + 3);
    pDC->SelectObject(&dark);
    Line(pDC, x - 1, y - 3, x - 4, y + 3);
    Line(pDC, x - 2, y - 2, x - 5, y + 4);
  }
  pDC->SelectObject(pOld);
}

// --- Header and data cells ---

void CZELEditTableCtrl::DrawHeaderCell(CDC* pDC, CCell* pCell, DWORD dwFlags,
                                       LPCTSTR lpszAutoNumber, COLORREF clrText, CRect rect) {
  CAppearance* pApp = GetAppearance(pCell);
  CCellType* pType = GetCellType(pCell);
  DrawHeaderBackground(pDC, rect, dwFlags, pApp);
  const bool bShown = IsSelectionShown() != FALSE;
  const BOOL bSelRow = (dwFlags & CDS_SEL_ROW) && bShown,
             bSelCol = (dwFlags & CDS_SEL_COL) && bShown;
  CString text = GetCellText(pCell, FALSE, TRUE, FALSE);
  if (text.IsEmpty() && lpszAutoNumber) text = lpszAutoNumber;
  // The cast is valid only after IsHeader; a plain cell simply has no sort flags.
  const BYTE nHeaderFlags = pCell->IsHeader() ? static_cast<CHeader*>(pCell)->m_nHeaderFlags : 0;
  const bool bArrow = (nHeaderFlags & (kHeaderSortUp | kHeaderSortDown)) != 0;
  const bool bDown = (nHeaderFlags & kHeaderSortDown) != 0;
  const bool bRight = (pApp->m_dwFlags & kAppHorzRight) != 0;
  CRect padded = rect;
  pApp->ApplyPadding(padded, bSelRow, bSelCol);
  // Nothing but a possible arrow is drawn here. Returning at this point needs no clean-up, as the
  // device context has not been changed yet.
  if (text.IsEmpty() && !pCell->m_pImage && pCell->m_nImageIndex == -1) {
    if (bArrow) DrawSortArrow(pDC, bDown, bRight, padded);
    return;
  }
  CFont* pOldFont = pApp->m_font.m_hObject ? pDC->SelectObject(&pApp->m_font) : nullptr;
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  // An own text colour wins. Without one, a cell with no back fill takes the system button text,
  // and one with a fill takes the caller's colour. The selected header colour, a hot link and
  // flashing may each replace this afterwards.
  COLORREF clr = !pApp->m_textColor.IsNone() ? pApp->m_textColor.GetColor()
                 : pApp->m_backFill.IsNone() ? ::GetSysColor(COLOR_BTNTEXT)
                                             : clrText;
  if (!pApp->m_headerText.IsNone() && m_bHasFocus && (dwFlags & (CDS_SEL_ROW | CDS_SEL_COL)))
    clr = pApp->m_headerText.GetColor();
  CFont* pLinkOld = nullptr;
  if ((dwFlags & CDS_LINK_HOT) && pType->GetHyperlink()) {
    CHyperlinkSettings* pLink = pType->GetHyperlink();
    if (pLink->m_font.m_hObject) pLinkOld = pDC->SelectObject(&pLink->m_font);
    if (!pLink->m_linkColor.IsNone()) clr = pLink->m_linkColor.GetColor();
  } else if ((dwFlags & CDS_FLASHING) && pType->GetFlashing()) {
    clr = GetFlashingColor(*pType->GetFlashing(), clr);
  }
  const COLORREF clrOld = pDC->SetTextColor(clr);
  // Receives the unpadded rectangle because DrawCellContent applies the padding itself; passing
  // `padded` would apply it twice.
  const CRect content = DrawCellContent(pDC, pCell, dwFlags, pApp, pType, text, rect);
  if (bArrow) {
    // The arrow takes the space the content leaves: left of right-aligned content, otherwise to
    // its right. It needs more than 6 pixels, the amount DrawSortArrow subtracts from the width.
    CRect r = padded;
    if (bRight)
      r.right = content.left - 1;
    else
      r.left = content.right + 1;
    if (r.right - r.left > 6) DrawSortArrow(pDC, bDown, bRight, r);
  }
  pDC->SetTextColor(clrOld);
  pDC->SetBkMode(nOldMode);
  // The link font was selected over the cell font, so it is undone first; the reverse order would
  // leave the cell font in the device context.
  if (pLinkOld) pDC->SelectObject(pLinkOld);
  if (pOldFont) pDC->SelectObject(pOldFont);
}

void CZELEditTableCtrl::DrawDataCell(CDC* pDC, CCell* pCell, DWORD dwFlags, CColorFill* pFill,
                                     COLORREF clrText, COLORREF clrRowLine, COLORREF clrColLine,
                                     CFont* pFont, CRect rect) {
  CAppearance* pApp = GetAppearance(pCell);
  CCellType* pType = GetCellType(pCell);
  const bool bShown = IsSelectionShown() != FALSE;
  const bool bSelRow = (dwFlags & CDS_SEL_ROW) && bShown,
             bSelCol = (dwFlags & CDS_SEL_COL) && bShown;
  // The current cell is where the selected row and column cross, and it counts only while the
  // selection is shown.
  const bool bCurrent = bSelRow && bSelCol;
  const bool bButton = pType->m_nType == kCellPushButton;
  // Push buttons keep their enabled state in bit 8, check boxes in bit 4.
  const bool bEnabled = (pCell->m_nFlags & 8) != 0;
  // Grid lines at the control's border are judged against this. Without a window the cell itself
  // stands in, so with m_bHideBorderGrid set its right and bottom lines are left out.
  CRect client = rect;
  if (m_hWnd) GetClientRect(&client);

  if (bButton) {
    // The order sets the priority: disabled, then pressed, then hot or current, then normal, using
    // fills 3, 2, 1 and 0. A state whose fill is none falls back to system drawing, except the hot
    // one, which falls back to the normal look.
    if (!bEnabled) {
      if (!pType->m_fills[3].IsNone()) {
        pType->m_fills[3].Draw(pDC, rect);
      } else {
        pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_3DFACE));
        pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_3DFACE), ::GetSysColor(COLOR_3DDKSHADOW));
      }
      clrText = pType->m_typeColor.GetColor();
    } else if (dwFlags & CDS_BUTTON_PRESSED) {
      if (!pType->m_fills[2].IsNone())
        pType->m_fills[2].Draw(pDC, rect);
      else
        DrawHeaderBackground(pDC, rect, CDS_BUTTON_PRESSED, nullptr);
    } else if (((m_bButtonHot && (dwFlags & CDS_HOVER)) || bCurrent) &&
               !pType->m_fills[1].IsNone()) {
      pType->m_fills[1].Draw(pDC, rect);
    } else if (!pType->m_fills[0].IsNone()) {
      pType->m_fills[0].Draw(pDC, rect);
    } else {
      DrawHeaderBackground(pDC, rect, CDS_BUTTON_NORMAL, nullptr);
    }
  } else {
    if (pFill) pFill->Draw(pDC, rect);
    // The fill covers the whole cell, but its last column and row of pixels belong to the grid
    // lines. A cell from 0 to 20 draws its right line at 19, and everything after this works in
    // the smaller rectangle.
    rect.right -= 1;
    rect.bottom -= 1;
    if ((dwFlags & CDS_LEFT_EDGE) && !m_bHideBorderGrid)
      PenLine(pDC, clrRowLine, rect.left, rect.top - 1, rect.left, rect.bottom + 1);
    if ((dwFlags & CDS_TOP_EDGE) && !m_bHideBorderGrid)
      PenLine(pDC, clrColLine, rect.left - 1, rect.top, rect.right + 1, rect.top);
    // A frozen edge is black and is drawn even when the appearance has no line or border lines are
    // hidden. Otherwise, with hidden border lines and a client width of 200, a cell ending at 200
    // draws no right line, while one ending at 150 does.
    if (dwFlags & CDS_FROZEN_COL_EDGE)
      PenLine(pDC, RGB(0, 0, 0), rect.right, rect.top, rect.right, rect.bottom + 1);
    else if (!pApp->m_rightLine.IsNone() && (!m_bHideBorderGrid || rect.right < client.right - 1))
      PenLine(pDC, pApp->m_rightLine.GetColor(), rect.right, rect.top - 1, rect.right,
              rect.bottom + 1);
    if (dwFlags & CDS_FROZEN_ROW_EDGE)
      PenLine(pDC, RGB(0, 0, 0), rect.left, rect.bottom, rect.right + 1, rect.bottom);
    else if (!pApp->m_bottomLine.IsNone() &&
             (!m_bHideBorderGrid || rect.bottom < client.bottom - 1))
      PenLine(pDC, pApp->m_bottomLine.GetColor(), rect.left, rect.bottom,
              (dwFlags & CDS_FROZEN_COL_EDGE) ? rect.right : rect.right + 1, rect.bottom);
  }

  // The drop-down button of the current Option or Combo cell.
  if ((m_bHasFocus || m_eventDepth > 0) && bCurrent &&
      (pType->m_nType == kCellOption || pType->m_nType == kCellCombo)) {
    CRect button(rect.right - 15, rect.top, rect.right, rect.bottom);
    // An open edit keeps the frame off the button unless it may cover it.
    const bool bUncovered = m_editMgr.IsEditVisible() && !m_bFrameOverButton;
    if (!bUncovered && !m_frameColor.IsNone() && m_frameWidth >= 2) {
      button.right -= 1;
      button.top += 1;
      button.bottom -= 1;
    }
    const CComboPopup* pList = GetTypeComboPopup(pType);
    // An open list shows the pressed face too, although the glyph below moves only for
    // m_bDropDownPressed.
    if (!m_bDropDownPressed && !(pList && pList->IsPopupVisible())) {
      if (m_bDropDownHot && !pType->m_fills[1].IsNone())
        pType->m_fills[1].Draw(pDC, button);
      else if (!pType->m_fills[0].IsNone())
        pType->m_fills[0].Draw(pDC, button);
      else
        DrawHeaderBackground(pDC, button, CDS_DROPDOWN_NORMAL, nullptr);
    } else if (!pType->m_fills[2].IsNone()) {
      pType->m_fills[2].Draw(pDC, button);
    } else {
      DrawHeaderBackground(pDC, button, CDS_DROPDOWN_PRESSED, nullptr);
    }
    // For an Option cell m_data is a frame of the image list; a negative value selects the shared
    // arrow, which Combo cells use whatever m_data holds.
    const int nFrame = static_cast<int>(pType->m_data);
    CRect glyph;
    CZELImage* pImage = nullptr;
    int nImageFrame = 0;
    if (pType->m_nType == kCellOption && nFrame >= 0) {
      // The type's own frame; an empty image list leaves the face bare.
      if (!m_imageList.IsEmpty()) {
        const int gw = m_imageList.GetFrameWidth(), gh = m_imageList.GetHeight();
        glyph = CRect(button.left + (button.Width() - gw) / 2,
                      button.top + (button.Height() - gh) / 2, 0, 0);
        glyph.right = glyph.left + gw;
        glyph.bottom = glyph.top + gh;
        pImage = &m_imageList;
        nImageFrame = nFrame;
      }
    } else if (s_pArrowImage && !s_pArrowImage->IsEmpty()) {
      // The arrow takes the button's width and a height of 16, centred vertically: in a button 20
      // high it moves down by 2.
      glyph = CRect(button.left, button.top, button.right, button.top + 16);
      if (button.Height() != 16) glyph.OffsetRect(0, (button.Height() - 16) / 2);
      pImage = s_pArrowImage;
    }
    if (pImage) {
      if (m_bDropDownPressed) glyph.OffsetRect(1, 1);
      pImage->Draw(nImageFrame, pDC, &glyph);
    }
    // One pixel more than the button's width of 15, so prompt and content never touch it.
    rect.right -= 16;
  }

  // The prompt.
  if (!pApp->m_strPrompt.IsEmpty() &&
      (IsCellBlank(pCell) || !(pApp->m_dwFlags2 & kApp2PromptOnlyEmpty))) {
    // No bit shows the prompt everywhere, one bit asks for the selected row or column, and both
    // bits ask for the current cell.
    const DWORD vis = pApp->m_dwFlags2 & (kApp2PromptColumn | kApp2PromptRow);
    const bool bVisible = vis == 0 || (vis == kApp2PromptRow && bSelRow) ||
                          (vis == kApp2PromptColumn && bSelCol) ||
                          (vis == (kApp2PromptRow | kApp2PromptColumn) && bCurrent);
    if (bVisible) {
      CFont* pOld = pApp->m_promptFont.m_hObject ? pDC->SelectObject(&pApp->m_promptFont) : nullptr;
      const int nMode = pDC->SetBkMode(TRANSPARENT);
      const COLORREF clrOld = pDC->SetTextColor(pApp->m_promptColor.GetColor());
      // The mask keeps the prompt's control bits, such as kApp2PromptOnlyEmpty, out of the
      // DrawText format.
      const UINT nAlign = pApp->m_dwFlags2 & (DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM);
      CRect rc = rect;
      CZELDraw::DrawText(pDC, pApp->m_strPrompt, &rc,
                         nAlign | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
      pDC->SetTextColor(clrOld);
      pDC->SetBkMode(nMode);
      if (pOld) pDC->SelectObject(pOld);
    }
  }

  // The content.
  CFont* pUse = pFont ? pFont : (pApp->m_font.m_hObject ? &pApp->m_font : nullptr);
  CFont* pOldFont = pUse ? pDC->SelectObject(pUse) : nullptr;
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  COLORREF clr = clrText;
  CFont* pLinkOld = nullptr;
  if ((dwFlags & CDS_LINK_HOT) && pType->GetHyperlink()) {
    CHyperlinkSettings* pLink = pType->GetHyperlink();
    if (pLink->m_font.m_hObject) pLinkOld = pDC->SelectObject(&pLink->m_font);
    if (!pLink->m_linkColor.IsNone()) clr = pLink->m_linkColor.GetColor();
  } else if ((dwFlags & CDS_FLASHING) && pType->GetFlashing()) {
    const CFlashingSettings& f = *pType->GetFlashing();
    // Without fading the colour switches outright: the flash colour shows while the counter runs
    // down, the normal one while it runs up.
    if (f.m_bFade)
      clr = GetFlashingColor(f, clr);
    else if (f.m_nDirection <= 0)
      clr = f.m_flashColor.GetColor();
  }
  const COLORREF clrOld = pDC->SetTextColor(clr);
  // A null text makes DrawCellContent fetch the cell's stored text itself.
  DrawCellContent(pDC, pCell, dwFlags, pApp, pType, nullptr, rect);
  if (bButton && bCurrent && bEnabled) {
    CRect focus(rect.left + 2, rect.top + 2, rect.right - 3, rect.bottom - 3);
    if (dwFlags & CDS_BUTTON_PRESSED) focus.OffsetRect(1, 1);
    pDC->DrawFocusRect(&focus);
  }
  pDC->SetTextColor(clrOld);
  pDC->SetBkMode(nOldMode);
  if (pLinkOld) pDC->SelectObject(pLinkOld);
  if (pOldFont) pDC->SelectObject(pOldFont);
}

// --- Content ---

CRect CZELEditTableCtrl::DrawCellContent(CDC* pDC, CCell* pCell, DWORD dwFlags, CAppearance* pApp,
                                         CCellType* pType, LPCTSTR lpszText, CRect rect) {
  // Either may be null when the call comes from OnDrawCellContentMessage; the cell's own are used
  // then.
  if (!pApp) pApp = GetAppearance(pCell);
  if (!pType) pType = GetCellType(pCell);
  // Whatever is selected or set while drawing is undone by the RestoreDC at the end.
  const int nSaved = pDC->SaveDC();
  const DWORD af = pApp->m_dwFlags;
  // GDI honours vertical centring and bottom alignment for single lines only, which is why
  // multiline text is measured and moved by hand below.
  UINT format = (af & kAppMultiline) ? (DT_WORDBREAK | (m_bEditFieldText ? DT_EDITCONTROL : 0))
                                     : DT_SINGLELINE;
  format |= DT_END_ELLIPSIS | DT_NOPREFIX | DT_EXPANDTABS;
  if (af & kAppHorzCenter) format |= DT_CENTER;
  if (af & kAppHorzRight) format |= DT_RIGHT;
  if (af & kAppVertCenter) format |= DT_VCENTER;
  if (af & kAppVertBottom) format |= DT_BOTTOM;

  const bool bShown = IsSelectionShown() != FALSE;
  CRect rc = rect;
  pApp->ApplyPadding(rc, (dwFlags & CDS_SEL_ROW) && bShown, (dwFlags & CDS_SEL_COL) && bShown);
  if (dwFlags & CDS_BUTTON_PRESSED) {
    rc.left += 1;
    rc.top += 1;
  }
  const bool bCheck = pType->m_nType == kCellCheckBox;
  CRect check(rc.left, rc.top, rc.left + kCheckSize, rc.top + kCheckSize);
  CZELImage* pImage = nullptr;
  int nFrame = 0;
  // An own picture beats the image list, but an empty one, such as a picture that failed to
  // reload, lets the cell's list image show instead.
  if (pCell->m_pImage && !pCell->m_pImage->IsEmpty()) {
    pImage = pCell->m_pImage;
  } else if (pCell->m_nImageIndex >= 0 && !m_imageList.IsEmpty()) {
    pImage = &m_imageList;
    nFrame = pCell->m_nImageIndex;
  }
  // The stored text: an enabled check box's state is its value, not its
  // caption, and the box itself shows it.
  CString text = lpszText ? CString(lpszText) : GetCellText(pCell, FALSE, FALSE, FALSE);
  const int gap = pApp->m_nImageGap;
  CRect img;
  // Starts at the top left of rc, as AlignInside and the offsets below expect.
  if (pImage)
    img = CRect(rc.left, rc.top, rc.left + pImage->GetFrameWidth(), rc.top + pImage->GetHeight());
  CRect content = rc;
  const DWORD layout = af & kAppLayoutMask;
  const DWORD position = af & kAppImageMask;
  const bool bWatermark = position == kAppImageWatermark;
  bool bTextPlaced = false;
  CRect textRect = rc;

  if (pImage && !text.IsEmpty() && !bWatermark) {
    // A stretched image fills the padded cell and the text is laid over it, so the side-by-side
    // placement below is skipped.
    if (layout == kAppLayoutStretch)
      img = rc;
    else if (layout == kAppLayoutThumbnail)
      img = CZELDraw::FitRect(rc.left, rc.top, rc.right, rc.bottom, img.Width(), img.Height());
    if (layout != kAppLayoutStretch) {
      // Of image and text, the smaller one is moved to the middle of the larger across the
      // direction in which they are placed.
      const auto centreNarrower = [&] {
        if (img.Width() < textRect.Width())
          img.OffsetRect((textRect.Width() - img.Width()) / 2, 0);
        else
          textRect.OffsetRect((img.Width() - textRect.Width()) / 2, 0);
      };
      const auto centreShorter = [&] {
        if (img.Height() < textRect.Height())
          img.OffsetRect(0, (textRect.Height() - img.Height()) / 2);
        else
          textRect.OffsetRect(0, (img.Height() - textRect.Height()) / 2);
      };
      if (position == kAppImageRight) {
        textRect.right -= img.Width();
        text = MeasureCellText(pDC, text, textRect, format);
        img.OffsetRect(textRect.Width() + gap, 0);
        centreShorter();
      } else if (position == kAppImageTop) {
        textRect.top += img.Height() + gap;
        text = MeasureCellText(pDC, text, textRect, format);
        centreNarrower();
      } else if (position == kAppImageBottom) {
        textRect.bottom -= img.Height();
        text = MeasureCellText(pDC, text, textRect, format);
        img.OffsetRect(0, textRect.Height() + gap);
        centreNarrower();
      } else {
        // With rc from 0 to 100, an image 16 wide and a gap of 3, the text starts at 19.
        // MeasureCellText then shrinks textRect to the text, so 40 pixels of text end at 59.
        textRect.left += img.Width() + gap;
        text = MeasureCellText(pDC, text, textRect, format);
        centreShorter();
      }
    }
    if (bCheck) {
      textRect.left += kCheckSize + gap;
      text = MeasureCellText(pDC, text, textRect, format);
      img.OffsetRect(kCheckSize + gap, 0);
      const int bottom = img.bottom > textRect.bottom ? img.bottom : textRect.bottom;
      if (bottom > check.bottom)
        check.OffsetRect(0, (bottom - check.bottom) / 2);
      else
        textRect.OffsetRect(0, (check.bottom - bottom) / 2);
    }
    // Image, text and box are aligned as one block. The block is moved, and the same distance is
    // applied to each part, which keeps their spacing: 0 to 59 centred in 0 to 100 moves by 20.
    CRect u;
    u.UnionRect(&img, &textRect);
    if (bCheck) u.UnionRect(&u, &check);
    const CRect before = u;
    AlignInside(u, rc, af);
    const CPoint d(u.left - before.left, u.top - before.top);
    check.OffsetRect(d);
    img.OffsetRect(d);
    textRect.OffsetRect(d);
    content = u;
    bTextPlaced = true;
  } else if (pImage) {
    // The image alone (or a watermark); a check box keeps its own strip at
    // the padded left edge, the image after it and the gap.
    CRect area = rc;
    if (bCheck) area.left += kCheckSize + gap;
    if (layout == kAppLayoutStretch) {
      img = area;
      // Returning the whole padded cell leaves DrawHeaderCell no room beside it, so no sort arrow
      // is drawn next to such an image. The thumbnail case does the same.
      content = rc;
    } else if (layout == kAppLayoutThumbnail) {
      img = CZELDraw::FitRect(area.left, area.top, area.right, area.bottom, img.Width(),
                              img.Height());
      AlignInside(img, area, af);
      content = rc;
    } else {
      // The image is first brought to the start of the area, past a check box if there is one,
      // because AlignInside measures its shift from there.
      img.OffsetRect(area.left - img.left, 0);
      AlignInside(img, area, af);
      content = img;
      if (bCheck) content.UnionRect(&content, &check);
    }
  }
  if (pImage) {
    // Drawn before the text, so the text lies on top of a watermark.
    if (bWatermark)
      pImage->DrawWatermark(nFrame, pDC, &img);
    else
      pImage->Draw(nFrame, pDC, &img);
  }

  if (!text.IsEmpty()) {
    if (bTextPlaced) {
      pDC->DrawText(text, &textRect, format);
    } else if (bCheck) {
      // The box takes 13 pixels plus the gap, so with a gap of 3 the text starts 16 pixels in. The
      // lower of the two is centred against the taller, and both are then aligned together.
      textRect = rc;
      textRect.left += kCheckSize + gap;
      text = MeasureCellText(pDC, text, textRect, format);
      if (check.Height() < textRect.Height())
        check.OffsetRect(0, (textRect.Height() - check.Height()) / 2);
      else
        textRect.OffsetRect(0, (check.Height() - textRect.Height()) / 2);
      CRect u;
      u.UnionRect(&check, &textRect);
      const CRect before = u;
      AlignInside(u, rc, af);
      const CPoint d(u.left - before.left, u.top - before.top);
      check.OffsetRect(d);
      textRect.OffsetRect(d);
      content = u;
      pDC->DrawText(text, &textRect, format);
    } else {
      DrawCellText(pDC, text, rc, format);
    }
    // A box with text, with no image or only a watermark, already has its content set to the union
    // of both.
    if (!(bCheck && (!pImage || bWatermark))) {
      // A watermark lies under the text, so the text is measured where it is
      // drawn, from rc; measured from the image the sort arrow beside it
      // would be placed off the text.
      const CRect from = (pImage && !bWatermark) ? content : rc;
      CRect m(from.left, from.top, rc.right, rc.bottom);
      // Alignment bits are removed so that the measurement starts at the left edge; the result is
      // then shifted sideways to where the text was drawn. The vertical position is not corrected,
      // and DrawHeaderCell uses only the left and right edges.
      pDC->DrawText(text, &m,
                    (format & ~(DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM)) | DT_CALCRECT);
      if (af & kAppHorzCenter)
        m.OffsetRect((rc.right - m.right) / 2, 0);
      else if (af & kAppHorzRight)
        m.OffsetRect(rc.right - m.right, 0);
      content = m;
    }
  } else if (bCheck && !pImage) {
    // With neither text nor image the box is aligned alone: in a padded width of 40, centring
    // moves it by 13.
    if (af & kAppHorzCenter)
      check.OffsetRect((rc.Width() - kCheckSize) / 2, 0);
    else if (af & kAppHorzRight)
      check.OffsetRect(rc.Width() - kCheckSize, 0);
    if (af & kAppVertCenter)
      check.OffsetRect(0, (rc.Height() - kCheckSize) / 2);
    else if (af & kAppVertBottom)
      check.OffsetRect(0, rc.Height() - kCheckSize);
    content = check;
  }

  if (bCheck) {
    const bool bEnabled = (pCell->m_nFlags & 4) != 0;
    const bool bFlat = (pType->m_data & kCheckFlat) != 0;
    // The low two bits hold the state: 0 unchecked, 1 checked, 2 undetermined.
    const int nState = static_cast<int>(pCell->m_nFlags & 3);
    const bool bHeld = m_pressState == 6 || m_pressState == 7;
    bool bDrawn = false;
    if (CZELTheme::IsThemed() && !bFlat) {
      CZELTheme theme(this, L"BUTTON");
      if (theme.GetHandle()) {
        // The theme numbers its check box states in blocks of four: normal, hot, pressed,
        // disabled. A checked box that is hot and held gives 7, and a disabled undetermined one
        // 12.
        int s = nState == 1 ? 5 : nState == 2 ? 9 : 1;
        if (!bEnabled)
          s += 3;
        else if (dwFlags & CDS_CHECK_HOT)
          s += bHeld ? 2 : 1;
        theme.DrawBackground(pDC, 3, s, check, nullptr);
        bDrawn = true;
      }
    }
    // Reached for flat boxes, without themes, or when the theme could not be opened.
    if (!bDrawn) {
      UINT state = DFCS_BUTTONCHECK;
      if (bFlat) state |= DFCS_FLAT;
      if (nState == 1) state |= DFCS_CHECKED;
      if (nState == 2) state |= DFCS_CHECKED | DFCS_BUTTON3STATE;
      if (!bEnabled) state |= DFCS_INACTIVE;
      if (dwFlags & CDS_CHECK_HOT) state |= bHeld ? DFCS_PUSHED : DFCS_HOT;
      CRect box = check;
      pDC->DrawFrameControl(&box, DFC_BUTTON, state);
    }
    // Holds the box where it was just drawn, after all alignment, and is overwritten on each paint
    // of the cell.
    m_hotRects[pCell] = check;
  }
  pDC->RestoreDC(nSaved);
  return content;
}

// --- Text ---

void CZELEditTableCtrl::DrawCellText(CDC* pDC, CString text, CRect rc, UINT format) {
  format |= DT_NOPREFIX;
  // For a single line GDI does the alignment and the ellipsis itself.
  if (format & DT_SINGLELINE) {
    pDC->DrawText(text, &rc, format);
    return;
  }
  const bool bTop = !(format & (DT_VCENTER | DT_BOTTOM));
  // Top-aligned text without ellipses needs no measuring; what does not fit is simply cut off.
  if (!m_bTextEllipses && bTop) {
    pDC->DrawText(text, &rc, format & ~DT_END_ELLIPSIS);
    return;
  }
  const int availH = rc.Height();
  // A wide letter gives the height of one line. The extra 100 pixels keep it from being affected
  // by a very narrow cell.
  CRect w(rc.left, rc.top, rc.right + 100, rc.bottom);
  pDC->DrawText(L"W", &w, (format & ~DT_EXPANDTABS) | DT_CALCRECT);
  const int lineH = w.Height() < availH ? w.Height() : availH;
  const UINT calc = (format & ~(DT_VCENTER | DT_BOTTOM | DT_CENTER | DT_RIGHT)) | DT_CALCRECT;
  CRect m = rc;
  pDC->DrawText(text, &m, calc);
  // Returns the whole measured rectangle, as the trimming below needs the width as well as the
  // height.
  const auto heightOf = [&](const CString& s, UINT f) {
    CRect r(rc.left, rc.top, rc.right, rc.top);
    pDC->DrawText(s, &r, f | DT_CALCRECT);
    return r;
  };
  if (m.Height() > availH && (format & DT_END_ELLIPSIS) && m_bTextEllipses) {
    format &= ~DT_END_ELLIPSIS;
    const UINT f = calc & ~DT_END_ELLIPSIS;
    CString kept;
    const int len = text.GetLength();
    // Both ways measure one candidate per character and differ only in where they start. With 30
    // pixels available, text 45 high is shortened from the end, while text 90 high is built up
    // from the start.
    if (m.Height() > 2 * availH) {
      // Far too long: grow from the front, so the work stays with what fits.
      kept = L"...";
      for (int i = 1; i <= len; ++i) {
        const CString cand = text.Left(i) + L"...";
        if (heightOf(cand, f).Height() > availH) break;
        kept = cand;
      }
    } else {
      for (int i = len - 1; i >= 1; --i) {
        kept = text.Left(i) + L"...";
        if (heightOf(kept, f).Height() <= availH) break;
      }
      if (kept.IsEmpty()) kept = L"...";
    }
    CRect k = heightOf(kept, f);
    // What is left fits one line, so word breaking is turned off and the width becomes the limit.
    if (k.Height() <= lineH) {
      format = (format & ~DT_WORDBREAK) | DT_SINGLELINE;
      const UINT sf = ((calc & ~DT_END_ELLIPSIS) & ~DT_WORDBREAK) | DT_SINGLELINE;
      // The part before the closing dots shrinks first, then the dots.
      while (!kept.IsEmpty() && heightOf(kept, sf).Width() > rc.Width()) {
        const int n = kept.GetLength();
        // One character before the dots goes at a time: "abc..." has length 6, and Left(2) plus
        // dots gives "ab...". Bare dots then shrink one by one until they fit or nothing is left,
        // which ends the loop.
        if (n > 3 && kept.Right(3) == L"...")
          kept = kept.Left(n - 4) + L"...";
        else
          kept = kept.Left(n - 1);
      }
      k = heightOf(kept, sf);
    }
    m = k;
    // Widened to the cell so that the alignment bits still in the format place the shortened text
    // across the full width.
    if (m.right < rc.right) m.right = rc.right;
    text = kept;
    if (text == L"\r...") {
      text = L"...";
      m.bottom = m.top + availH;
    }
  }
  // The block is moved by hand and the vertical bits are dropped. The horizontal bits stay in the
  // format, since they also align each line inside the block.
  if (format & DT_VCENTER) {
    m.OffsetRect(0, (rc.Height() - m.Height()) / 2);
    format &= ~DT_VCENTER;
  } else if (format & DT_BOTTOM) {
    m.OffsetRect(0, rc.Height() - m.Height());
    format &= ~DT_BOTTOM;
  }
  if (format & DT_CENTER)
    m.OffsetRect((rc.Width() - m.Width()) / 2, 0);
  else if (format & DT_RIGHT)
    m.OffsetRect(rc.Width() - m.Width(), 0);
  pDC->DrawText(text, &m, format);
}

// rc goes in as the available space and comes back as the space the text takes, which callers use
// to place image and box. The returned text may be shorter than the one passed in, so it must be
// the one drawn.
CString CZELEditTableCtrl::MeasureCellText(CDC* pDC, CString text, CRect& rc, UINT format) {
  const UINT calc = (format & ~(DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM)) | DT_CALCRECT;
  if (format & DT_SINGLELINE) {
    CRect m = rc;
    pDC->DrawText(text, &m, calc);
    // Only the rectangle is limited here; the text stays whole and DT_END_ELLIPSIS shortens it
    // when it is drawn.
    if (m.right > rc.right) m.right = rc.right;
    rc = m;
    return text;
  }
  CRect w(rc.left, rc.top, rc.right + 100, rc.bottom);
  pDC->DrawText(L"W", &w, calc);
  // At least one line counts as available, so a very low cell does not shorten its text to
  // nothing.
  const int availH = rc.Height() > w.Height() ? rc.Height() : w.Height();
  CRect m = rc;
  pDC->DrawText(text, &m, calc);
  if (m.Height() > availH && (format & DT_END_ELLIPSIS)) {
    const UINT f = calc & ~DT_END_ELLIPSIS;
    CString kept;
    // Takes characters off the end until the text fits. If nothing fits, the first character with
    // dots remains; text of one character is never shortened.
    for (int n = text.GetLength() - 1; n >= 1; --n) {
      kept = text.Left(n) + L"...";
      m = rc;
      pDC->DrawText(kept, &m, f);
      if (m.Height() <= availH) break;
    }
    if (!kept.IsEmpty()) text = kept;
    if (text == L"\r...") {
      text = L"...";
      m.bottom = m.top + availH;
    }
  }
  rc = m;
  return text;
}

// --- Flashing ---

COLORREF CZELEditTableCtrl::GetFlashingColor(const CFlashingSettings& settings, COLORREF clrText) {
  // An interval of 0 or less would divide by zero and counts as the start of the cycle. With an
  // interval of 600 and 150 elapsed, t is 0.25 and the weight passed on is 0.75.
  const float t = settings.m_nInterval <= 0
                      ? 0.0f
                      : static_cast<float>(settings.m_nElapsed) / settings.m_nInterval;
  return BlendColors(clrText, settings.m_flashColor.GetColor(), 1.0f - t);
}

void CZELEditTableCtrl::StepFlashing(int nMilliseconds) {
  // Flashing stands still during this time: the counters do not advance, so it resumes where it
  // stopped.
  if (m_eventDepth > 0 || (m_hWnd && ::GetCapture() == m_hWnd)) return;
  bool bRepaint = false;
  for (POSITION pos = m_flashingTypes.GetHeadPosition(); pos;) {
    CFlashingSettings* f = m_flashingTypes.GetNext(pos)->GetFlashing();
    // GetNext has already moved the position on, so skipping an entry cannot stall the loop.
    if (!f) continue;
    // The counter swings between 0 and the interval. With 500 and steps of 30 it goes from 480 to
    // 510, is cut back to 500 and turns round; below 0 it is set to 0 and climbs again.
    f->m_nElapsed += f->m_nDirection * nMilliseconds;
    if (f->m_nElapsed > f->m_nInterval) {
      f->m_nElapsed = f->m_nInterval;
      f->m_nDirection = -1;
      bRepaint = true;
    } else if (f->m_nElapsed < 0) {
      f->m_nElapsed = 0;
      f->m_nDirection = 1;
      bRepaint = true;
    }
    // A fading colour changes at each step, a switching one only at the turning points above.
    if (f->m_bFade) bRepaint = true;
  }
  if (bRepaint) InvalidateIfCreated();
}

void CZELEditTableCtrl::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kFlashTimer) {
    // Each tick counts as 30 milliseconds whatever time has really passed, so this value must
    // agree with the period the timer is started with.
    StepFlashing(30);
    return;
  }
  // A timer that OnTipTimer reports as handled does not reach the base class.
  if (OnTipTimer(nIDEvent)) return;
  CZELOleBase::OnTimer(nIDEvent);
}

LRESULT CZELEditTableCtrl::OnDrawCellContentMessage(WPARAM wParam, LPARAM lParam) {
  auto* pPaint = reinterpret_cast<ZEL_EDITTABLE_CELLPAINT*>(lParam);
  if (!wParam || !pPaint || !pPaint->pCell) return 0;
  // The flags are 0, so the cell is drawn without selection, hot or pressed state. FromHandle
  // gives a temporary object that must not be kept beyond this message.
  DrawCellContent(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), pPaint->pCell, 0,
                  pPaint->pAppearance, pPaint->pType, nullptr, pPaint->rect);
  return 0;
}

LRESULT CZELEditTableCtrl::OnDrawHeaderBackgroundMessage(WPARAM wParam, LPARAM lParam) {
  const RECT* pRect = reinterpret_cast<const RECT*>(lParam);
  if (!wParam || !pRect) return 0;
  // Without flags or appearance this draws the plain raised header in system colours.
  DrawHeaderBackground(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), *pRect, 0, nullptr);
  return 0;
}
