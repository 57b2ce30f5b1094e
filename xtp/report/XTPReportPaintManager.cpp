// Construction, colours, fonts, glyphs and the height questions of the
// report's paint manager.
#include "xtp/report/XTPReportPaintManager.h"

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/report/XTPReportBorder.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHyperlink.h"
#include "xtp/report/XTPReportMarkup.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportViewPrintOptions.h"

#include <algorithm>
#include <climits>

namespace {

// A text's string resource, empty when missing.
CString ReportPaintLoadText(UINT nID) {
  CString str;
  XTPResourceManager()->LoadString(&str, nID);
  return str;
}

}  // namespace

// The order matters: RefreshMetrics at the end uses the theme wrappers, the border and the caption
// font, so these must exist by then. SetTextFont and SetCaptionFont also set the default heights.
CXTPReportPaintManager::CXTPReportPaintManager() {
  m_strNoItems = ReportPaintLoadText(XTP_IDS_REPORT_NOITEMS);
  // Its blank comes with the text: a language module's is drawn as it stands.
  m_strSortBy = ReportPaintLoadText(XTP_IDS_REPORT_SORTBY);
  m_strIncreasing = ReportPaintLoadText(XTP_IDS_REPORT_INCREASING);
  m_strDecreasing = ReportPaintLoadText(XTP_IDS_REPORT_DECREASING);
  m_strNoGroupBy = ReportPaintLoadText(XTP_IDS_REPORT_NOGROUPBY);
  m_strNoFieldsAvailable = ReportPaintLoadText(XTP_IDS_REPORT_NOFIELDSAVAILABLE);
  m_strExpand = ReportPaintLoadText(XTP_IDS_REPORT_EXPANDBUTTON);
  m_strCollapse = ReportPaintLoadText(XTP_IDS_REPORT_COLLAPSEBUTTON);

  m_themeHeader = new CXTPWinThemeWrapper();
  m_themeButton = new CXTPWinThemeWrapper();
  m_themeCombo = new CXTPWinThemeWrapper();
  m_themeSpin = new CXTPWinThemeWrapper();
  m_pBorder = new CXTPReportBorder();
  // A non-zero style on the bottom edge is what GetGridStyle(FALSE) reports, so ordinary rows have
  // the extra pixel for the grid line from the start.
  m_pBorder->GetEdgeBottom()->SetLineStyle(4);
  m_pBorder->GetBorderThickness()->Set(0, 0, 0, 1);

  m_clrPreviewText.SetStandardValue(RGB(0, 0, 255));
  m_rcPreviewIndent.SetRect(10, 0, 10, 2);

  // Zeroed first, so that a failed system call still leaves a valid request for a default font.
  // The character set then comes from the resource manager, and the one structure serves the
  // preview, caption and text fonts.
  LOGFONT lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(LOGFONT), &lf, 0);
  lf.lfCharSet = static_cast<BYTE>(XTPResourceManager()->GetFontCharSet());
  m_fontPreview.CreateFontIndirect(&lf);
  SetCaptionFont(&lf);
  SetTextFont(&lf);

  m_bGlyphsPending = TRUE;  // this class's LoadGlyphs, on first use
  CXTPReportPaintManager::RefreshMetrics();
}

// Reference-counted objects are released, as others may still hold them; the theme wrappers belong
// to this object alone and are deleted.
CXTPReportPaintManager::~CXTPReportPaintManager() {
  if (m_pGlyphs) m_pGlyphs->InternalRelease();
  if (m_pHyperlinkStyle) m_pHyperlinkStyle->InternalRelease();
  if (m_pHyperlinkHoverStyle) m_pHyperlinkHoverStyle->InternalRelease();
  XTPReportMarkupRelease(m_pMarkupUIElement_NoGroupBy);
  delete m_themeHeader;
  delete m_themeButton;
  delete m_themeCombo;
  delete m_themeSpin;
  m_pBorder->InternalRelease();
}

CXTPReportControl* CXTPReportPaintManager::SetReportControl(CXTPReportControl* pControl) {
  // Only the pointer is stored. Themes opened while there was no control keep their null window
  // until RefreshMetrics runs again.
  m_pControl = pControl;
  return pControl;
}

CXTPImageManager* CXTPReportPaintManager::GetGlyphs() {
  // The images are loaded on first use. The qualified name runs this class's loader even when a
  // derived class overrides LoadGlyphs; a derived class that has already filled m_pGlyphs keeps
  // its own images.
  if (m_bGlyphsPending && m_pGlyphs == nullptr) CXTPReportPaintManager::LoadGlyphs();
  return m_pGlyphs;
}

void CXTPReportPaintManager::LoadGlyphs() {
  // Cleared before anything can fail, so a missing bitmap is not looked up again at each call. The
  // manager is created first too, so after a failure GetGlyphs gives an empty manager and not
  // null.
  m_bGlyphsPending = FALSE;
  if (m_pGlyphs) m_pGlyphs->InternalRelease();
  m_pGlyphs = new CXTPImageManager();
  CBitmap bmp;
  if (!XTPResourceManager()->LoadBitmap(&bmp, XTP_IDB_REPORT_GLYPHS)) return;
  BITMAP bm = {};
  // The bitmap holds 11 glyphs side by side; a narrower one would give a glyph width of 0.
  if (!bmp.GetBitmap(&bm) || bm.bmWidth < 11) return;
  const COLORREF clrOldMask = m_pGlyphs->m_clrTransparent;
  // Magenta marks the transparent pixels only while the strip is taken in; the manager's own mask
  // colour is put back afterwards.
  m_pGlyphs->m_clrTransparent = RGB(255, 0, 255);
  m_pGlyphs->SetIcons(bmp, nullptr, 11, CSize(bm.bmWidth / 11, bm.bmHeight));
  m_pGlyphs->m_clrTransparent = clrOldMask;
}

void CXTPReportPaintManager::RefreshMetrics() {
  // Both styles are replaced by new objects, so changes made to the old ones are lost, and a
  // pointer kept without a reference must be fetched again.
  if (m_pHyperlinkStyle) m_pHyperlinkStyle->InternalRelease();
  if (m_pHyperlinkHoverStyle) m_pHyperlinkHoverStyle->InternalRelease();
  m_pHyperlinkStyle = new CXTPReportHyperlinkStyle(RGB(0, 0, 255), 0);
  m_pHyperlinkHoverStyle = new CXTPReportHyperlinkStyle(RGB(0, 0, 255), 1);

  // Must come before the GetColor calls, which would otherwise hand out the colours from before a
  // system change. Only standard values are set here, so custom colours stay in force.
  CXTPColorManager::Instance()->RefreshColors();
  m_clrSelectedRow.SetStandardValue(CXTPColorManager::GetColor(COLOR_BTNFACE));
  m_clrSelectedRowText.SetStandardValue(CXTPColorManager::GetColor(COLOR_BTNTEXT));
  m_clrControlDark.SetStandardValue(CXTPColorManager::GetColor(COLOR_BTNSHADOW));
  m_clrHighlight.SetStandardValue(CXTPColorManager::GetColor(COLOR_HIGHLIGHT));
  m_clrHighlightText.SetStandardValue(CXTPColorManager::GetColor(COLOR_HIGHLIGHTTEXT));
  m_clrBoldText.SetStandardValue(CXTPColorManager::GetColor(COLOR_WINDOWTEXT));
  m_clrSecondHighlightText.SetStandardValue(CXTPColorManager::GetColor(COLOR_HIGHLIGHTTEXT));
  m_clrWindowText.SetStandardValue(CXTPColorManager::GetColor(COLOR_WINDOWTEXT));
  m_clrControlLightLight.SetStandardValue(CXTPColorManager::GetColor(COLOR_BTNHIGHLIGHT));
  m_clrControlBack.SetStandardValue(CXTPColorManager::GetColor(COLOR_WINDOW));

  // Copies take the value in force, custom before standard.
  m_clrGroupBoxItemBorder.SetStandardValue(m_clrWindowText);
  m_clrButtonFace.SetStandardValue(m_clrSelectedRow);
  m_clrIndentControl.SetStandardValue(m_clrSelectedRow);
  m_clrCaptionText.SetStandardValue(m_clrSelectedRowText);
  m_clrCaptionTextPressed.SetStandardValue(m_clrSelectedRowText);
  // The grid colour is set outright and not as a standard value: a colour given through
  // SetGridColor lasts until the next refresh.
  m_pBorder->SetBorderColor(m_clrControlDark);
  m_clrHeaderControl.SetStandardValue(m_clrSelectedRow);
  m_clrGroupShadeBorder.SetStandardValue(m_clrControlDark);
  m_clrGroupShadeBack.SetStandardValue(m_clrSelectedRow);
  m_clrGroupShadeText.SetStandardValue(m_clrSelectedRowText);
  m_clrGroupRowText.SetStandardValue(m_clrControlDark);
  m_clrGroupBoxBack.SetStandardValue(m_clrControlDark);
  m_clrIconViewSelectedRow.SetStandardValue(m_clrSelectedRow);
  m_clrIconViewSelectedRowText.SetStandardValue(m_clrSelectedRowText);
  m_clrItemShade.SetStandardValue(RGB(245, 245, 245));
  m_clrHotDivider.SetStandardValue(RGB(255, 0, 0));
  m_clrGroupBoxText.SetStandardValue(m_clrControlDark);
  m_clrGradientColumnSeparator.SetStandardValue(m_clrControlDark);

  // The constructor gets here before a control is known, and the themes are then opened with a
  // null window.
  HWND hWnd = m_pControl ? m_pControl->GetSafeHwnd() : nullptr;
  m_themeHeader->OpenThemeData(hWnd, L"HEADER");
  m_themeButton->OpenThemeData(hWnd, L"BUTTON");
  m_themeCombo->OpenThemeData(hWnd, L"COMBOBOX");
  m_themeSpin->OpenThemeData(hWnd, L"SPIN");

  m_nGroupUnderlineStyle = 4;
  // Brushes made earlier may hold colours that have just changed, so they are dropped.
  m_brushGrid[0].DeleteObject();
  m_brushGrid[1].DeleteObject();
  m_brushTreeStructure.DeleteObject();
  m_brushGroupUnderline.DeleteObject();

  m_clrFreezeColsDivider.SetStandardValue(RGB(0, 0, 0xDE));

  LOGFONT lf = {};
  // Setting the caption font to itself works out the header and footer heights afresh, which
  // replaces a height given through SetHeaderHeight. lf is a copy, so SetCaptionFont may delete
  // the font it was read from.
  if (m_fontCaption.GetSafeHandle() && m_fontCaption.GetLogFont(&lf)) SetCaptionFont(&lf);
}

// --- Fonts and heights

void CXTPReportPaintManager::SetTextFont(LOGFONT* pLogFont) {
  if (pLogFont == nullptr) return;
  // The old fonts go first, because an MFC object that still has a handle cannot take a new one.
  // The bold font differs from the text font in its weight alone.
  m_fontText.DeleteObject();
  m_fontBoldText.DeleteObject();
  m_fontText.CreateFontIndirect(pLogFont);
  LOGFONT lfBold = *pLogFont;
  lfBold.lfWeight = FW_BOLD;
  m_fontBoldText.CreateFontIndirect(&lfBold);
  // Four pixels are added to the line height: a font 13 high gives 17, unless m_nRowHeightMin is
  // larger.
  m_nRowHeightDefault = std::max(m_nRowHeightMin, CXTPDrawHelpers::GetBlankHeight(&m_fontText) + 4);
}

void CXTPReportPaintManager::SetCaptionFont(LOGFONT* pLogFont) {
  if (pLogFont == nullptr) return;
  m_fontCaption.DeleteObject();
  m_fontCaption.CreateFontIndirect(pLogFont);
  // The header has at least 22 pixels: a font 13 high gives 21 and so 22, one 16 high gives 24.
  // The stored footer height follows.
  m_nHeaderHeight = std::max(CXTPDrawHelpers::GetBlankHeight(&m_fontCaption) + 8, 22);
  m_nFooterHeight = m_nHeaderHeight;
}

// A negative height counts as 0, and the footer height is left as it was.
void CXTPReportPaintManager::SetHeaderHeight(int nHeight) { m_nHeaderHeight = std::max(0, nHeight); }

int CXTPReportPaintManager::GetHeaderHeight() { return m_nHeaderHeight; }

BOOL CXTPReportPaintManager::IsPrintingDC(CDC* pDC) const { return pDC && pDC->IsPrinting(); }

int CXTPReportPaintManager::GetHeaderHeight(CXTPReportControl* pControl, CDC* pDC,
                                            int nTotalWidth) {
  // With fixed heights, or without a control or a device to measure on, the stored height is the
  // answer. Otherwise it is the lower bound, and visible columns can only raise it.
  if (m_bFixedRowHeight || pControl == nullptr || pDC == nullptr) return m_nHeaderHeight;
  int h = m_nHeaderHeight;
  CXTPReportColumns* pColumns = pControl->GetColumns();
  for (int i = 0; pColumns && i < pColumns->GetCount(); i++) {
    CXTPReportColumn* pColumn = pColumns->GetAt(i);
    if (!pColumn->IsVisible()) continue;
    // Only captions that wrap are measured, since the others fit the stored height; icons count
    // for each visible column, with 2 pixels added.
    if (pColumn->GetHeaderAlignment() & DT_WORDBREAK)
      h = std::max(h, CalcColumnHeight(pDC, pColumn, nTotalWidth));
    if (pColumn->GetIconID() != -1 && pControl->GetImageManager()) {
      CXTPImageManagerIcon* pIcon = pControl->GetImageManager()->GetImage(pColumn->GetIconID(), 0);
      if (pIcon) h = std::max(h, pIcon->GetHeight() + 2);
    }
  }
  return h;
}

int CXTPReportPaintManager::GetFooterHeight(CXTPReportControl* pControl, CDC* pDC,
                                            int nTotalWidth) {
  if (pControl == nullptr || pDC == nullptr) return m_nFooterHeight;
  // Starts from 22 and not from m_nFooterHeight, which is the answer only when nothing can be
  // measured.
  int h = 22;
  CXTPReportColumns* pColumns = pControl->GetColumns();
  for (int i = 0; pColumns && i < pColumns->GetCount(); i++) {
    CXTPReportColumn* pColumn = pColumns->GetAt(i);
    if (!pColumn->IsVisible()) continue;
    const CString strText = pColumn->GetFooterText();
    // On a printer the columns are fitted to the total width; on screen, or with virtual page
    // numbers, they keep their own width. GetRowHeight chooses in the same way, so both must
    // change together.
    const int w = (pDC->IsPrinting() && !m_bPrintVirtualPageNumber)
                      ? pColumn->GetAutoSizeWidth(nTotalWidth)
                      : pColumn->GetWidth();
    CRect rc(3, 0, w - 3, 22);
    const UINT nFlags = (!m_bFixedRowHeight && (pColumn->GetFooterAlignment() & DT_WORDBREAK))
                            ? 0x48c14u
                            : 0x8c24u;
    // A column without a footer font of its own uses the caption font. The text must be measured
    // in the font selected here, or the height would not match.
    CFont* pFont = pColumn->GetFooterFont()->GetSafeHandle() ? pColumn->GetFooterFont()
                                                             : &m_fontCaption;
    CXTPFontDC font(pDC, pFont);
    pDC->DrawText(strText, &rc, nFlags);
    h = std::max(h, rc.Height() + 8);
  }
  return h;
}

// Takes the proposed height as it stands; the device, the row and the width have no influence
// here.
int CXTPReportPaintManager::GetPreviewItemHeight(CDC*, CXTPReportRow*, int, int nHeight) {
  return nHeight;
}

int CXTPReportPaintManager::GetPreviewLineCount(CDC* pDC, const CRect& rc,
                                                const CString& strText) {
  if (rc.Width() <= 0 || pDC == nullptr) return 0;
  const int nWidth = pDC->GetTextExtent(strText).cx;
  // A quick way out for long text: the width on one line, divided by the room, already exceeds the
  // limit. With 100 pixels of room and a limit of 3, a text 450 wide gives 4, and 3 is returned
  // without wrapping it.
  if (nWidth / rc.Width() > m_nMaxPreviewLines) return m_nMaxPreviewLines;
  CRect rcText(0, 0, rc.Width(), 0);
  pDC->DrawText(strText, &rcText, 0xc10);
  const int nLine = pDC->GetTextExtent(L" ", 1).cy;
  if (nLine <= 0) return 0;
  // Otherwise the wrapped height is divided by the height of a line, so 45 over 15 gives 3 lines,
  // again held to the limit.
  return std::min(rcText.Height() / nLine, m_nMaxPreviewLines);
}

int CXTPReportPaintManager::GetTextHeight(CDC* pDC, const CString& strText, int nWidth,
                                          BOOL bWordBreak) {
  if (pDC == nullptr) return 0;
  // A blank is measured and not the text, which may be empty. The attribute context is preferred
  // because MFC keeps it apart from the output context when printing or previewing.
  SIZE sz = {0, 0};
  ::GetTextExtentPoint32W(pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->GetSafeHdc(), L" ", 1,
                          &sz);
  const int nLine = sz.cy;
  if (bWordBreak) {
    CRect rc(0, 0, nWidth, nLine);
    pDC->DrawText(strText, &rc, 0x40c10);
    // Empty text still takes up one line.
    return std::max(rc.Height(), nLine);
  }
  // Without wrapping only line feeds make new lines, so "a\nb" counts as two; the width is not
  // looked at.
  int nFeeds = 0;
  for (int i = 0; i < strText.GetLength(); i++)
    if (strText[i] == L'\n') nFeeds++;
  return nLine * (1 + nFeeds);
}

void CXTPReportPaintManager::CalcTextRect(CRect* pResult, CDC* pDC, const CString& strText,
                                          const CRect& rcText, BOOL bWordBreak, BOOL bClip,
                                          UINT nFormat) {
  // pResult must not point at rcText itself: DrawText changes the result, and the clipping below
  // still needs the original size.
  if (pResult == nullptr) return;
  *pResult = rcText;
  if (pDC == nullptr) return;
  pDC->DrawText(strText, pResult, nFormat | 0xC00 | (bWordBreak ? DT_WORDBREAK : 0));
  if (bClip) {
    // Clipping cuts the measured size and keeps the corner: in a space 100 wide, a text of 140 is
    // cut to 100 and one of 60 stays at 60.
    pResult->right = pResult->left + std::min(pResult->Width(), rcText.Width());
    pResult->bottom = pResult->top + std::min(pResult->Height(), rcText.Height());
  }
}

int CXTPReportPaintManager::GetDefaultRowHeight(CDC*, CXTPReportRow* pRow) {
  // Group rows get 6 extra pixels when shaded and 16 when not, and no grid pixel. With a default
  // of 17 that makes 23 or 33, against 18 for an ordinary row with a grid line.
  if (pRow && pRow->IsGroupRow()) return m_nRowHeightDefault + (m_bShadeGroupHeadings ? 6 : 16);
  return m_nRowHeightDefault + (GetGridStyle(FALSE) != 0 ? 1 : 0);
}

int CXTPReportPaintManager::GetRowHeight(CDC* pDC, CXTPReportRow* pRow, int nTotalWidth) {
  if (pRow == nullptr || pRow->GetControl() == nullptr) return 0;
  CXTPReportControl* pControl = pRow->GetControl();
  // Icon view: only the first row of each line of icons has a height.
  if (pControl->IsIconView()) {
    // With 4 icons per line, row 8 has the full spacing and rows 9 to 11 have 0, so the heights
    // still add up to the grid's. A count of 0 is tested first, as it cannot be a divisor.
    if (pControl->m_iIconPerRow != 0 && pRow->GetIndex() % pControl->m_iIconPerRow != 0) return 0;
    return pControl->m_iIconHeightSpacing;
  }
  // Rows of their own heights: the record's height, once it has one, is
  // the height of every row that shows it.
  if (pControl->m_bFreeHeightMode) {
    // 0 means not set yet. With a default of 20, the first row shown gives 20 to itself and its
    // record; if the record is later set to 35, its rows take 35 the next time they are asked.
    if (pRow->m_nFreeHeight == 0) pRow->m_nFreeHeight = pControl->m_nDefaultRowFreeHeight;
    if (CXTPReportRecord* pRecord = pRow->GetRecord()) {
      if (pRecord->m_nFreeHeight > 0)
        pRow->m_nFreeHeight = pRecord->m_nFreeHeight;
      else
        pRecord->m_nFreeHeight = pRow->m_nFreeHeight;
    }
    return pRow->m_nFreeHeight;
  }
  if (m_bFixedRowHeight || pRow->IsGroupRow() || !pRow->IsItemsVisible())
    return GetDefaultRowHeight(pDC, pRow);
  // The cells measured one by one, each as it would be drawn: the row's
  // metrics, the room the tree and the item's own parts leave the caption.
  CXTPReportRecord* pRecord = pRow->GetRecord();
  CXTPReportColumns* pColumns = pControl->GetColumns();
  const BOOL bVirtual = pControl->IsVirtualMode();
  int h = 0;
  // One reference-counted object serves all cells, with a Reset for each, and is released after
  // the loop. A return from inside the loop would leak it.
  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  // Without a record, columns or a device the loop does not run, and the row gets its default
  // height.
  for (int i = 0; pRecord && pColumns && pDC && i < pColumns->GetCount(); i++) {
    CXTPReportColumn* pColumn = pColumns->GetAt(i);
    if (!pColumn->IsVisible()) continue;
    CXTPReportRecordItem* pItem = pRecord->GetItem(pColumn);
    if (pItem == nullptr) continue;
    XTP_REPORTRECORDITEM_DRAWARGS args;
    args.pDC = pDC;
    args.pControl = pControl;
    args.pRow = pRow;
    args.pColumn = pColumn;
    args.pItem = pItem;
    args.nTextAlign = pColumn->GetAlignment();
    // As for drawing: the caption first, which the owner may replace.
    const CString strCaption = pItem->GetCaption(pColumn);
    pMetrics->Reset();
    pMetrics->strText = strCaption;
    pRow->GetItemMetrics(&args, pMetrics);
    CFont* pFont = pMetrics->pFont ? pMetrics->pFont : &m_fontText;
    CXTPFontDC font(pDC, pFont);
    int w = (pDC->IsPrinting() && !m_bPrintVirtualPageNumber)
                ? pColumn->GetAutoSizeWidth(nTotalWidth)
                : pColumn->GetWidth();
    // The caption's room shrinks in steps: 4 pixels first, then the tree indent, then what the
    // item's own parts take up.
    w -= 4;
    CRect rcCaption(0, 0, w, 0);
    pRow->ShiftTreeIndent(rcCaption, pColumn);
    pItem->GetCaptionRect(&args, rcCaption);
    int cxIcon = 0, cyIcon = 0;
    // An icon set on the item wins over the one in the metrics.
    const int nIcon = pItem->GetIconIndex() != -1 ? pItem->GetIconIndex() : pMetrics->nItemIcon;
    if (nIcon != -1 && pControl->GetImageManager()) {
      CXTPImageManagerIcon* pIcon = pControl->GetImageManager()->GetImage(nIcon, 0);
      if (pIcon) {
        cxIcon = pIcon->GetWidth();
        cyIcon = pIcon->GetHeight();
      }
    }
    if (CXTPMarkupUIElement* pMarkup = pItem->GetMarkupUIElement()) {
      // The font goes to the markup's context and has to be set before measuring, since another
      // cell may have left its own there.
      XTPReportMarkupSetFont(pMarkup, static_cast<HFONT>(pFont->GetSafeHandle()), pMetrics->clrForeground);
      h = std::max(h, static_cast<int>(XTPReportMarkupMeasure(pMarkup, rcCaption.Width(), INT_MAX).cy));
    } else {
      // A virtual report is measured by the text GetItemMetrics left in the metrics, other reports
      // by the item's caption. strText is a copy, so replacing the hyperlink blanks does not touch
      // the item.
      CString strText = bVirtual ? pMetrics->strText : strCaption;
      ReplaceHyperlinkSpaces(pItem, strText, 1);
      h = std::max(h, GetTextHeight(pDC, strText, rcCaption.Width() - cxIcon - 3,
                                    (pColumn->GetAlignment() & DT_WORDBREAK) != 0));
    }
    // A row is at least as high as its tallest icon, even when the text is a single line.
    h = std::max(h, cyIcon);
  }
  pMetrics->InternalRelease();
  // Three wrapped lines of 13 give 39 + 5 = 44, and 45 with a grid line. The default height is the
  // lower bound, so a row does not shrink below its neighbours.
  return std::max(h + 5, m_nRowHeightDefault) + (GetGridStyle(FALSE) != 0 ? 1 : 0);
}

COLORREF CXTPReportPaintManager::GetControlBackColor(CXTPReportControl*) { return m_clrControlBack; }

int CXTPReportPaintManager::GetGridStyle(BOOL bVertical) const {
  // The grid has no style of its own: vertical lines are the border's right edge and horizontal
  // lines its bottom edge.
  return bVertical ? m_pBorder->GetEdgeRight()->GetLineStyle()
                   : m_pBorder->GetEdgeBottom()->GetLineStyle();
}

void CXTPReportPaintManager::SetGridStyle(BOOL bVertical, int nStyle) {
  // Switching the horizontal style between 0 and another value changes row heights by a pixel, so
  // heights worked out before are out of date.
  if (bVertical)
    m_pBorder->GetEdgeRight()->SetLineStyle(nStyle);
  else
    m_pBorder->GetEdgeBottom()->SetLineStyle(nStyle);
}

COLORREF CXTPReportPaintManager::GetGridColor() const { return m_pBorder->GetBorderColor(); }

void CXTPReportPaintManager::SetGridColor(COLORREF clr) { m_pBorder->SetBorderColor(clr); }

int CXTPReportPaintManager::GetTextWidth(CDC* pDC, const CString& strText) const {
  return GetTextWidth(pDC, strText, strText.GetLength());
}

int CXTPReportPaintManager::GetTextWidth(CDC* pDC, LPCWSTR pszText, int nLength) const {
  if (pDC == nullptr || pszText == nullptr || nLength <= 0) return 0;
  // Works on a copy, because the text need not end at nLength and the \x1 characters, which stand
  // for blanks, are measured as blanks.
  CString str(pszText, nLength);
  str.Replace(L'\x1', L' ');
  SIZE sz = {0, 0};
  HDC hAttrib = pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->GetSafeHdc();
  ::GetTextExtentPoint32W(hAttrib, str, str.GetLength(), &sz);
  int cx = sz.cx;
  if (pDC->IsPrinting() && pDC->GetSafeHdc() && pDC->GetSafeHdc() != hAttrib) {
    SIZE szOut = {0, 0};
    ::GetTextExtentPoint32W(pDC->GetSafeHdc(), str, str.GetLength(), &szOut);
    // When printing with separate contexts the two can measure differently; the larger width is
    // taken, so 100 and 104 give 104 and the text fits on both.
    cx = std::max(cx, static_cast<int>(szOut.cx));
  }
  return cx;
}

int CXTPReportPaintManager::GetPrintPageWidth() {
  // The width is kept once it is known. 0 means not known, so after a failure, for example without
  // a default printer, the next call tries again.
  if (m_nPrintPageWidth != 0) return m_nPrintPageWidth;
  DWORD cch = 0;
  ::GetDefaultPrinterW(nullptr, &cch);
  // The first call has no buffer and only reports the length needed, which includes the closing
  // null.
  if (cch == 0) return 0;
  CString strPrinter;
  LPWSTR psz = strPrinter.GetBuffer(static_cast<int>(cch));
  const BOOL bOk = ::GetDefaultPrinterW(psz, &cch);
  strPrinter.ReleaseBuffer();
  if (!bOk) return 0;
  HDC hPrinter = ::CreateDCW(L"WINSPOOL", strPrinter, nullptr, nullptr);
  if (hPrinter == nullptr) return 0;
  const int cxPage = ::GetDeviceCaps(hPrinter, HORZRES);
  const int cyPage = ::GetDeviceCaps(hPrinter, VERTRES);
  const int nDpiX = ::GetDeviceCaps(hPrinter, LOGPIXELSX);
  const int nDpiY = ::GetDeviceCaps(hPrinter, LOGPIXELSY);
  ::DeleteDC(hPrinter);
  // Both resolutions are divisors below.
  if (nDpiX <= 0 || nDpiY <= 0) return 0;
  // Printer pixels become units of 96 to the inch: 4800 pixels at 600 per inch give 768.
  CRect rcPage(0, 0, ::MulDiv(cxPage, 96, nDpiX), ::MulDiv(cyPage, 96, nDpiY));
  CXTPReportViewPrintOptions* pOptions = new CXTPReportViewPrintOptions();
  HWND hWnd = m_pControl ? m_pControl->GetSafeHwnd() : nullptr;
  HDC hWndDC = ::GetDC(hWnd);
  CDC dc;
  CRect rcMargins;
  if (hWndDC && dc.Attach(hWndDC)) {
    rcMargins = pOptions->GetMarginsLogical(&dc);
    // The context belongs to the window and is only borrowed. Without Detach the CDC would delete
    // it in its destructor, although it must go back through ReleaseDC.
    dc.Detach();
  }
  if (hWndDC) ::ReleaseDC(hWnd, hWndDC);
  pOptions->InternalRelease();
  rcPage.DeflateRect(rcMargins.left, rcMargins.top, rcMargins.right, rcMargins.bottom);
  // Margins wider than the page give 0 and not a negative width. A width of 768 with margins of 96
  // on both sides leaves 576.
  m_nPrintPageWidth = std::max(0, static_cast<int>(rcPage.Width()));
  return m_nPrintPageWidth;
}

void CXTPReportPaintManager::DrawWindowFrame(CDC*, CRect) {
  // Default passes the message being handled on to the window's standard procedure, so this must
  // be called from within a message handler of the control; the system then draws the frame.
  if (m_pControl && ::IsWindow(m_pControl->GetSafeHwnd())) m_pControl->Default();
}
