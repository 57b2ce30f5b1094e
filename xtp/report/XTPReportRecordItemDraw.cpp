// Drawing one cell: background, tree part, check box, padlock or icon,
// item controls and caption, left to right; the rectangles kept for hit
// tests; and the drawing of the item types that draw differently.
#include "xtp/report/XTPReportRecordItem.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportInplaceButton.h"
#include "xtp/report/XTPReportMarkup.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecordItemControls.h"
#include "xtp/report/XTPReportRecordItemEditOptions.h"
#include "xtp/report/XTPReportRecordItemIcon.h"
#include "xtp/report/XTPReportRecordItemNumber.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "xtp/report/XTPReportRow.h"

namespace {

// The widest line of a caption cut at line feeds, each line ending one
// character before its feed (where a carriage return stands).
int ReportItemWidestLine(CDC* pDC, const CString& strText) {
  const int nLength = strText.GetLength();
  // MFC keeps a separate attribute DC for measuring, which can differ from the output DC, as in
  // print preview.
  HDC hAttrib = pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->GetSafeHdc();
  int nWidest = 0;
  // The bound includes nLength so that a text ending in a feed gets one last empty line, which
  // ends the loop.
  for (int nStart = 0; nStart <= nLength;) {
    int nEnd = strText.Find(L'\n', nStart);
    const BOOL bFeed = nEnd >= 0;
    if (!bFeed) nEnd = nLength;
    // In "ab\r\ncd" the feed is at index 3, so the first line measures 2 characters. The lower
    // bound covers a feed that opens a line, where the sum would be -1.
    const int nLine = bFeed ? std::max(0, nEnd - nStart - 1) : nEnd - nStart;
    if (nLine > 0) {
      SIZE sz = {0, 0};
      ::GetTextExtentPoint32W(hAttrib, static_cast<LPCWSTR>(strText) + nStart, nLine, &sz);
      nWidest = std::max(nWidest, static_cast<int>(sz.cx));
    }
    if (!bFeed) break;
    nStart = nEnd + 1;
  }
  return nWidest;
}

HFONT ReportItemFontHandle(CFont* pFont) {
  return pFont ? static_cast<HFONT>(pFont->GetSafeHandle()) : nullptr;
}

// Measures and renders markup into rc in the metrics' font and colour.
void ReportItemRenderMarkup(CXTPMarkupUIElement* pMarkup, CDC* pDC, const CRect& rc,
                            XTP_REPORTRECORDITEM_METRICS* pMetrics) {
  // Font and colour go in before measuring, since the size depends on the font. Without a DC the
  // markup is measured but not rendered.
  XTPReportMarkupSetFont(pMarkup, ReportItemFontHandle(pMetrics->pFont), pMetrics->clrForeground);
  XTPReportMarkupMeasure(pMarkup, rc.Width(), INT_MAX);
  if (pDC) XTPReportMarkupRender(pMarkup, pDC->GetSafeHdc(), rc);
}

BOOL ReportItemControlFocused(CXTPReportControl* pControl) {
  return pControl && pControl->GetSafeHwnd() && ::GetFocus() == pControl->GetSafeHwnd();
}

}  // namespace

// Works through the cell by moving the edges of rc, which is the caller's rcItem by reference: the
// tree part, check box, icon and controls each take their share and the caption gets the rest.
// Returns 0 without a control, paint manager or row.
int CXTPReportRecordItem::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) {
  if (pDrawArgs == nullptr || pDrawArgs->pControl == nullptr) return 0;
  m_pControl = pDrawArgs->pControl;
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  CXTPReportRow* pRow = pDrawArgs->pRow;
  if (pPaint == nullptr || pRow == nullptr) return 0;
  CDC* pDC = pDrawArgs->pDC;
  CRect& rc = pDrawArgs->rcItem;
  const int x0 = rc.left;

  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  // The caption goes in before the row fills the metrics, so that the row can replace it; the
  // steps below use strText and do not ask for the caption again.
  pMetrics->strText = GetCaption(pDrawArgs->pColumn);
  pRow->GetItemMetrics(pDrawArgs, pMetrics);
  // Filled while rc is still the whole cell; the parts below narrow it.
  if (pDC && pMetrics->clrBackground != COLORREF(-1)) pDC->FillSolidRect(rc, pMetrics->clrBackground);

  CXTPReportColumns* pColumns = m_pControl->GetColumns();
  if (pDrawArgs->pColumn && pColumns && pColumns->GetTreeColumn() == pDrawArgs->pColumn) {
    // The depth counts from below the group levels. Tree depth 3 under one group level gives 2,
    // raised to 3, and so two indent steps; a row at 0 stays at 0 and gets none.
    int d = pRow->GetTreeDepth() - pRow->GetGroupLevel();
    if (d > 0) d++;
    BOOL bChildren;
    if (m_pControl->IsVirtualMode()) {
      // In virtual mode bit 0 of the metrics' flags, not the row's own children, says whether the
      // row can be expanded. A row without children loses any collapse rectangle it still had.
      bChildren = (pMetrics->nVirtRowFlags & 1) != 0;
      if (!bChildren) pRow->SetCollapseRect(CRect(0, 0, 0, 0));
      if (pColumns->GetAt(0) == pDrawArgs->pColumn) pDrawArgs->nTextAlign = 0;
    } else {
      bChildren = pRow->HasChildren();
    }
    const int nIndent = pPaint->m_nTreeIndent;
    rc.left += std::max(0, nIndent * (d - 1));
    if (pPaint->m_nGroupedTreeIndent != 0) {
      // The extra indent goes to a row with children directly below a group row, or to a nested
      // row under an ordinary parent while columns are grouped.
      CXTPReportRow* pParent = pRow->GetParentRow();
      if (pParent && pParent->IsGroupRow() && bChildren && d == 0)
        rc.left += pPaint->m_nGroupedTreeIndent;
      else if (pParent && !pParent->IsGroupRow() && d > 0 &&
               pColumns->GetGroupsOrder() && pColumns->GetGroupsOrder()->GetCount() > 0)
        rc.left += pPaint->m_nGroupedTreeIndent;
    }
    if (pPaint->m_bExtraTreeStep) rc.left += nIndent;
    CRect b = rc;
    CRect rcMeasure = rc;
    // A null DC only measures the expand sign. The call gets its own copy of the rectangle, so b
    // and rc keep their values.
    CSize s = pPaint->DrawCollapsedBitmap(nullptr, pRow, rcMeasure);
    pPaint->DrawTreeStructure(pDrawArgs, pMetrics, rc, s);
    // Each case stands for one alignment bit alone and cuts the box down to the sign plus 2 pixels
    // on that side. With a left edge of 20 and a sign 9 wide, the first case ends the box at 31.
    switch (pDrawArgs->nTextAlign & 0x0FF00000) {
      case 0x00100000: b.right = b.left + 2 + s.cx; break;
      case 0x00400000: b.left = b.right - s.cx - 2; break;
      case 0x01000000: b.bottom = b.top + 2 + s.cy; break;
      case 0x04000000: b.top = b.bottom - s.cy - 2; break;
      default: break;
    }
    int nGap;
    if (bChildren) {
      s = pPaint->DrawCollapsedBitmap(pDC, pRow, b);
      // The rectangle serves hits on the screen, so printing must not replace it with positions on
      // the page.
      if (pDC && !pDC->IsPrinting()) pRow->SetCollapseRect(b);
      nGap = pPaint->m_nTreeTextIndentRowParent;
    } else {
      nGap = pPaint->m_nTreeTextIndentGroupRow;
    }
    // A row without children still leaves room for the measured sign, so its text does not slide
    // under that of its neighbours: left 20, gap 4 and sign 9 start the text at 33.
    rc.left = b.left + nGap + s.cx;
  }

  CFont* pOldFont = nullptr;
  if (pDC) {
    pDC->SetTextColor(pMetrics->clrForeground);
    if (pMetrics->pFont) pOldFont = pDC->SelectObject(pMetrics->pFont);
    pDC->SetBkColor(pMetrics->clrBackground != COLORREF(-1) ? pMetrics->clrBackground
                                                             : pPaint->GetControlBackColor(m_pControl));
  }
  if (GetHasCheckbox()) DrawCheckBox(pDrawArgs, rc);
  // Just one of three follows the check box: the padlock comes before an icon, and the in-place
  // button is tried only when neither applies.
  if (!IsEditable() && pPaint->m_bDrawLockedItemIcon && !m_pControl->IsIconView()) {
    rc.left += 1;
    if (pPaint->m_bLockIconAsShellIcon)
      pPaint->DrawShellIcon(pDC, rc, 47);
    else
      pPaint->DrawGlyph(pDC, rc, xtpReportGlyphItemLocked);
    // With the pixel added above this makes 18, the amount GetCaptionRect takes off for the
    // padlock; change both together.
    rc.left += 17;
  } else if (pMetrics->nItemIcon != -1 || GetIconIndex() != -1) {
    pPaint->DrawItemBitmap(pDrawArgs, rc, pMetrics->nItemIcon != -1 ? pMetrics->nItemIcon : GetIconIndex());
  } else {
    DrawCellButton(pDrawArgs, pPaint);
  }
  // Taken before DrawControls, so the width of the item controls is not part of the result.
  const int nIndent = rc.left - x0;
  DrawControls(pDrawArgs, rc);
  if (rc.Width() > 2) DrawCaption(pDrawArgs, pMetrics);

  // An indent of 20 and a widest line of 50 give 77. Without a DC plain text cannot be measured
  // and adds nothing, while markup still counts.
  int nWidth = nIndent + 7;
  if (m_pMarkupUIElement) {
    nWidth += XTPReportMarkupMeasure(m_pMarkupUIElement, rc.Width() - 4, INT_MAX).cx;
  } else if (pDC && !pMetrics->strText.IsEmpty()) {
    nWidth += ReportItemWidestLine(pDC, pMetrics->strText);
  }
  // The measuring above needs the cell's font, so the old one returns only now. pOldFont is set
  // only when there is a DC, so pDC needs no test.
  if (pOldFont) pDC->SelectObject(pOldFont);
  pMetrics->InternalRelease();
  return nWidth;
}

void CXTPReportRecordItem::DrawCellButton(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                          CXTPReportPaintManager* pPaint) {
  // Without a column only options of the item's own count; asking would
  // make them.
  if (pDrawArgs->pColumn == nullptr && m_pEditOptions == nullptr) return;
  CXTPReportRecordItemEditOptions* pOptions = GetEditOptions(pDrawArgs->pColumn);
  CXTPReportInplaceButtons* pButtons = pOptions ? pOptions->GetInplaceButtons() : nullptr;
  if (pButtons == nullptr || pButtons->GetSize() == 0 || !pButtons->GetAt(0)->m_bInsideCellButton) return;
  CXTPReportInplaceButton* pButton = pButtons->GetAt(0);
  CRect& rc = pDrawArgs->rcItem;
  CRect r = rc;
  if (pPaint->m_bEditorSizeLimit) r.bottom = std::min(r.bottom, r.top + 19);
  r.top += 1;
  r.bottom -= 2;
  // The button is laid out 18 pixels wide but the text gives up 17, so they share one column: a
  // right edge of 100 puts the button's left at 82 and ends the text at 83.
  r.left = r.right - 18;
  BOOL bDrawn = FALSE;
  switch (pButton->GetID()) {
    case XTP_ID_REPORT_COMBOBUTTON:
      r.right -= 1;
      bDrawn = pPaint->DrawComboButton(pDrawArgs->pDC, &r);
      break;
    case XTP_ID_REPORT_EXPANDBUTTON:
      bDrawn = pPaint->DrawExpandButton(pDrawArgs->pDC, &r);
      break;
    case XTP_ID_REPORT_SPINBUTTON:
      bDrawn = pPaint->DrawSpinButton(pDrawArgs->pDC, &r);
      break;
    default:
      break;
  }
  // A button that was not drawn, or has another ID, leaves the text its full width.
  if (bDrawn) rc.right -= 17;
}

void CXTPReportRecordItem::DrawCheckBox(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CRect& rcItem) {
  if (pDrawArgs == nullptr || pDrawArgs->pControl == nullptr) return;
  CXTPReportPaintManager* pPaint = pDrawArgs->pControl->GetPaintManager();
  if (pPaint == nullptr) return;
  const BOOL bEnabled = IsEditable() && (pDrawArgs->pColumn == nullptr || pDrawArgs->pColumn->m_bEditable);
  // Glyphs 3 and 2 are the checked and clear box when both item and column can be edited, 5 and 4
  // the same when not. The third state has one glyph for both cases.
  int nGlyph = bEnabled ? (IsChecked() ? 3 : 2) : (IsChecked() ? 5 : 4);
  if (m_bTristateCheckbox && GetCheckedState() == 2) nGlyph = 8;
  const CSize sz = pPaint->DrawGlyph(nullptr, rcItem, nGlyph);
  CRect rcBox = rcItem;
  switch (pDrawArgs->nTextAlign & 0x00F00000) {
    case 0x00200000:
      // A centred box takes nothing off the item's rectangle. In a cell from 0 to 100 a box 13
      // wide runs from 43 to 56.
      rcBox.left = (rcItem.left + rcItem.right) / 2 - sz.cx / 2 - 1;
      rcBox.right = rcBox.left + sz.cx;
      break;
    case 0x00400000:
      rcBox.left = rcItem.right - sz.cx - 2;
      rcBox.right = rcItem.right;
      rcItem.right = rcBox.left;
      break;
    default:
      // With the cell's left at 10 and a box 13 wide, the box runs from 12 to 24 and the text
      // starts at 25.
      rcBox.left = rcItem.left + 2;
      rcItem.left += sz.cx + 2;
      rcBox.right = rcItem.left - 1;
      break;
  }
  switch (pDrawArgs->nTextAlign & 0x0F000000) {
    case 0x01000000: rcBox.bottom = rcItem.top + sz.cy + 2; break;
    case 0x04000000: rcBox.top = rcItem.bottom - sz.cy - 2; break;
    default: break;
  }
  pPaint->DrawGlyph(pDrawArgs->pDC, rcBox, nGlyph);
  // Kept for GetCheckboxRect, also when there was no DC and nothing was drawn.
  m_rcGlyph = rcBox;
}

void CXTPReportRecordItem::DrawControls(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CRect& rcItem) {
  if (m_pItemControls == nullptr || pDrawArgs == nullptr || pDrawArgs->pControl == nullptr) return;
  CXTPReportPaintManager* pPaint = pDrawArgs->pControl->GetPaintManager();
  // The width is tested before each control, so once the cell is used up the remaining controls
  // are not drawn.
  for (int i = 0; i < m_pItemControls->GetCount() && rcItem.Width() > 0; i++)
    pPaint->DrawItemControl(pDrawArgs, m_pItemControls->GetAt(i), rcItem);
}

CXTPReportRecordItemControl* CXTPReportRecordItem::HitTestItemControl(CPoint ptClick) {
  if (m_pItemControls == nullptr) return nullptr;
  // Where rectangles overlap, the control with the lower index wins.
  for (int i = 0; i < m_pItemControls->GetCount(); i++)
    if (m_pItemControls->GetAt(i)->GetRect().PtInRect(ptClick)) return m_pItemControls->GetAt(i);
  return nullptr;
}

void CXTPReportRecordItem::DrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                       XTP_REPORTRECORDITEM_METRICS* pMetrics) {
  if (pDrawArgs == nullptr || pMetrics == nullptr || pDrawArgs->pControl == nullptr) return;
  CXTPReportControl* pControl = pDrawArgs->pControl;
  CXTPReportPaintManager* pPaint = pControl->GetPaintManager();
  if (pPaint == nullptr) return;
  const CRect& rc = pDrawArgs->rcItem;
  // The 2 pixels on either side match the rc.Width() - 4 with which Draw measures the markup
  // afterwards.
  const CRect rcMarkup(rc.left + 2, rc.top + 1, rc.right - 2, rc.bottom);
  CXTPMarkupContext* pContext = pControl->GetMarkupContext();
  // Here the item keeps no parsed element, so the current text is parsed for each draw and the
  // result released again. Text that gives no element falls through to the plain caption.
  if (pContext && m_pMarkupUIElement == nullptr &&
      (pControl->IsVirtualMode() || pPaint->m_bForceDynamicMarkupForCell)) {
    if (CXTPMarkupUIElement* pMarkup = XTPReportMarkupParse(pContext, pMetrics->strText)) {
      ReportItemRenderMarkup(pMarkup, pDrawArgs->pDC, rcMarkup, pMetrics);
      XTPReportMarkupRelease(pMarkup);
      return;
    }
  }
  if (m_pMarkupUIElement) {
    ReportItemRenderMarkup(m_pMarkupUIElement, pDrawArgs->pDC, rcMarkup, pMetrics);
    return;
  }
  pPaint->DrawItemCaption(pDrawArgs, pMetrics);
}

// Repeats the narrowing that Draw does for icon, check box, controls and padlock, without drawing.
// A change to the space one of them takes in Draw belongs here too.
void CXTPReportRecordItem::GetCaptionRect(XTP_REPORTRECORDITEM_ARGS* pArgs, CRect& rcItem) {
  if (pArgs == nullptr || pArgs->pControl == nullptr) return;
  m_pControl = pArgs->pControl;
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  if (pPaint == nullptr) return;
  if (GetIconIndex() != -1) {
    const int w = pPaint->DrawBitmap(nullptr, m_pControl, rcItem, GetIconIndex());
    // The value -1 has all its bits set and would pass for right-aligned in the bit test, so it is
    // ruled out first.
    if (m_nAlignment == -1 || !(m_nAlignment & 0x00400000))
      rcItem.left += w;
    else
      rcItem.right -= w;
  }
  if (GetHasCheckbox()) rcItem.left += 15;
  for (int i = 0; m_pItemControls && i < m_pItemControls->GetCount() && rcItem.Width() > 0; i++) {
    CXTPReportRecordItemControl* pItemControl = m_pItemControls->GetAt(i);
    // A negative width takes all that is left, which also ends the loop.
    const int w = pItemControl->m_sizeControl.cx < 0 ? rcItem.Width() : pItemControl->m_sizeControl.cx;
    if (pItemControl->m_nAlignment == 2)
      rcItem.right -= w;
    else
      rcItem.left += w;
  }
  if (!IsEditable() && pPaint->m_bDrawLockedItemIcon && !m_pControl->IsIconView()) rcItem.left += 18;
}

// --- Item types

void CXTPReportRecordItemPercentNumber::DrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                                    XTP_REPORTRECORDITEM_METRICS* pMetrics) {
  if (pDrawArgs && pMetrics && !pMetrics->strText.IsEmpty() && pMetrics->strText.Find(L'%') >= 0) {
    CString strNumber = pMetrics->strText;
    strNumber.Remove(L'%');
    int nPercent = ::_wtoi(strNumber);
    if (m_bShowBar) {
      // The text "150%" becomes 150 and then 100, and is shown as "100": with a bar the percent
      // sign goes. Without a bar the text stays unchanged.
      nPercent = std::clamp(nPercent, 0, 100);
      pMetrics->strText.Format(L"%d", nPercent);
      if (pDrawArgs->pDC) {
        CRect rcBar = pDrawArgs->rcItem;
        rcBar.DeflateRect(2, 2);
        const int w = rcBar.Width();
        if (pMetrics->nColumnAlignment & DT_RIGHT) {
          // Multiplying before dividing keeps the whole-number result from dropping to 0: 35
          // percent of 200 pixels is 70.
          rcBar.left = rcBar.right - w * nPercent / 100;
        } else if (pMetrics->nColumnAlignment & DT_CENTER) {
          // Half of the unfilled part goes on either side: at 40 percent of 200 pixels the inset
          // is 60, leaving a bar of 80.
          const int nInset = (100 - nPercent) * w / 200;
          rcBar.DeflateRect(nInset, 0);
        } else {
          rcBar.right = rcBar.left + w * nPercent / 100;
        }
        if (!rcBar.IsRectEmpty()) pDrawArgs->pDC->FillSolidRect(rcBar, m_clrBar);
      }
    }
  }
  // The number is drawn last so that it lies on top of the bar.
  CXTPReportRecordItemNumber::DrawCaption(pDrawArgs, pMetrics);
}

int CXTPReportRecordItemIcon::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) {
  if (pDrawArgs && pDrawArgs->pControl && pDrawArgs->pControl->IsIconView() && pDrawArgs->pRow) {
    // In icon view the item covers its row's whole rectangle, not one column's cell, so the
    // caller's rectangle is replaced before the base class divides it up.
    pDrawArgs->rcItem = pDrawArgs->pRow->GetRect();
    pDrawArgs->rcItem.DeflateRect(1, 1);
  }
  return CXTPReportRecordItem::Draw(pDrawArgs);
}

void CXTPReportRecordItemIcon::DrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                           XTP_REPORTRECORDITEM_METRICS* pMetrics) {
  CXTPReportControl* pControl = pDrawArgs ? pDrawArgs->pControl : nullptr;
  if (pControl == nullptr || pMetrics == nullptr || !pControl->IsIconView() || pDrawArgs->pDC == nullptr ||
      pControl->GetPaintManager() == nullptr) {
    CXTPReportRecordItem::DrawCaption(pDrawArgs, pMetrics);
    return;
  }
  CXTPReportPaintManager* pPaint = pControl->GetPaintManager();
  CDC* pDC = pDrawArgs->pDC;
  CRect rcCell = pDrawArgs->rcItem;
  rcCell.DeflateRect(1, 1);
  // Leaves the height of a system icon free above the text.
  rcCell.top += ::GetSystemMetrics(SM_CYICON);
  const UINT nFlags = static_cast<UINT>(pDrawArgs->nTextAlign) | 0x4A811;
  CRect rcText = rcCell;
  // The bits above the lower 20 hold the cell's alignment and mean nothing to DrawText, so they
  // are masked off. This call only measures.
  pDC->DrawText(pMetrics->strText, &rcText, (nFlags & 0xFFFFF) | DT_CALCRECT);
  // A text 50 wide in a cell 100 wide gets a box of 54, from 23 to 77. A longer text is held to
  // the cell's width.
  const int nWidth = std::min(rcText.Width() + 4, rcCell.Width());
  CRect rcBox(rcCell.left + (rcCell.Width() - nWidth) / 2, rcCell.top,
              rcCell.left + (rcCell.Width() - nWidth) / 2 + nWidth, rcCell.top + rcText.Height());
  // Ending 2 pixels early keeps the focus frame, 1 pixel larger than the box, inside the cell.
  if (rcBox.bottom >= rcCell.bottom) rcBox.bottom = rcCell.bottom - 2;
  CXTPReportRow* pRow = pDrawArgs->pRow;
  const BOOL bFocused = ReportItemControlFocused(pControl);
  if (pRow && pRow->IsSelected() && !pDC->IsPrinting()) {
    const COLORREF clrText = bFocused ? COLORREF(pPaint->m_clrHighlightText) : COLORREF(pPaint->m_clrSelectedRowText);
    const COLORREF clrBack = bFocused ? COLORREF(pPaint->m_clrHighlight) : COLORREF(pPaint->m_clrSelectedRow);
    // Markup takes its colour from the metrics and plain DC text from the DC, so both are set.
    pMetrics->clrForeground = clrText;
    pDC->SetTextColor(clrText);
    pDC->FillSolidRect(rcBox, clrBack);
  }
  if (pRow && pRow->IsFocused() && bFocused && pControl->m_bShowFocusFrame) {
    CRect rcFocus = rcBox;
    rcFocus.InflateRect(1, 1);
    pPaint->DrawFocusedRow(pDC, rcFocus);
  }
  pDrawArgs->nTextAlign = static_cast<int>(nFlags);
  // Draw works on this same rectangle by reference, so its measuring of markup after this call
  // uses the text box, not the cell.
  pDrawArgs->rcItem = rcBox;
  CXTPReportRecordItem::DrawCaption(pDrawArgs, pMetrics);
}

void CXTPReportRecordItemIcon::GetCaptionRect(XTP_REPORTRECORDITEM_ARGS* pArgs, CRect& rcItem) {
  if (pArgs == nullptr || pArgs->pControl == nullptr || !pArgs->pControl->IsIconView() ||
      pArgs->pRow == nullptr) {
    CXTPReportRecordItem::GetCaptionRect(pArgs, rcItem);
    return;
  }
  CRect rc = pArgs->pRow->GetRect();
  rc.DeflateRect(1, 1);
  rc.top += ::GetSystemMetrics(SM_CYICON) + 1;
  // Replaces the deflated left edge. A row from 0 to 100 gives a text from 7 to 97, starting below
  // the icon.
  rc.left = pArgs->pRow->GetRect().left + 7;
  rc.right -= 2;
  rcItem = rc;
}

void CXTPReportRecordItemPreview::DrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                              XTP_REPORTRECORDITEM_METRICS* pMetrics) {
  if (pDrawArgs == nullptr || pMetrics == nullptr || pDrawArgs->pControl == nullptr) return;
  CXTPReportPaintManager* pPaint = pDrawArgs->pControl->GetPaintManager();
  if (pPaint == nullptr || !pPaint->CanDrawPreview(pDrawArgs) || pMetrics->strText.IsEmpty()) return;
  CRect rc = pDrawArgs->rcItem;
  const CRect& rcIndent = pPaint->m_rcPreviewIndent;
  rc.left += rcIndent.left;
  rc.top += rcIndent.top;
  rc.right -= rcIndent.right;
  rc.bottom -= rcIndent.bottom;
  // Markup is handled before the DC test because it can also be measured without one; plain text
  // has nothing to do then.
  if (m_pPreviewMarkup) {
    ReportItemRenderMarkup(m_pPreviewMarkup, pDrawArgs->pDC, rc, pMetrics);
    return;
  }
  if (pDrawArgs->pDC == nullptr) return;
  CXTPFontDC font(pDrawArgs->pDC, pMetrics->pFont, pMetrics->clrForeground);
  // Long text wraps at words, and DT_NOPREFIX shows an ampersand as it is instead of underlining
  // the next letter.
  pDrawArgs->pDC->DrawText(pMetrics->strText, &rc, DT_WORDBREAK | DT_NOPREFIX);
}

void CXTPReportRecordItemPreview::GetCaptionRect(XTP_REPORTRECORDITEM_ARGS* pArgs, CRect& rcItem) {
  if (pArgs == nullptr || pArgs->pControl == nullptr || pArgs->pControl->GetPaintManager() == nullptr)
    return;
  const CRect& rcIndent = pArgs->pControl->GetPaintManager()->m_rcPreviewIndent;
  // The given rectangle is changed in place; a left indent of 20 moves its left edge by 18.
  rcItem.left += rcIndent.left - 2;
  rcItem.top -= 1;
  rcItem.right -= rcIndent.right;
  rcItem.bottom += rcIndent.bottom;
}
