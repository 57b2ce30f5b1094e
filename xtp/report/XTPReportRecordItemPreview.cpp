/*
 * Holds a record's preview text together with an optional markup tree parsed from it, and works
 * out how high the preview band must be. Text arriving through the constructor, SetCaption,
 * SetPreviewText or loading ends in RebuildPreviewMarkup, which keeps the tree in step with the
 * text. Measuring uses the tree when there is one and otherwise counts wrapped lines of plain
 * text.
 */
#include "xtp/report/XTPReportRecordItemPreview.h"

#include <algorithm>
#include <climits>

#include "mfc/core/Archive.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportMarkup.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRow.h"

IMPLEMENT_SERIAL(CXTPReportRecordItemPreview, CXTPReportRecordItem,
                 VERSIONABLE_SCHEMA | XTP_REPORT_SCHEMA)

CXTPReportRecordItemPreview::CXTPReportRecordItemPreview(LPCTSTR szPreviewText)
    : m_pPreviewMarkup(nullptr) {
  // The markup pointer has to be null by now, because this call releases the old tree before
  // parsing.
  SetPreviewText(szPreviewText);
}

CXTPReportRecordItemPreview::~CXTPReportRecordItemPreview() {
  XTPReportMarkupRelease(m_pPreviewMarkup);
}

CString CXTPReportRecordItemPreview::GetCaption(CXTPReportColumn*) {
  if (!m_strCaption.IsEmpty()) return m_strCaption;
  return GetPreviewText();
}

CString CXTPReportRecordItemPreview::GetPreviewText() { return m_strPreviewText; }

void CXTPReportRecordItemPreview::SetPreviewText(LPCTSTR strPreviewText) {
  m_strPreviewText = strPreviewText ? strPreviewText : L"";
  RebuildPreviewMarkup();
}

void CXTPReportRecordItemPreview::RebuildPreviewMarkup() {
  XTPReportMarkupRelease(m_pPreviewMarkup);
  if (CXTPMarkupContext* pContext = FindMarkupContext())
    m_pPreviewMarkup = XTPReportMarkupParse(pContext, m_strPreviewText);
}

// Leaves m_strCaption alone, so the text has one home and its markup is rebuilt with it.
void CXTPReportRecordItemPreview::SetCaption(LPCTSTR strCaption) { SetPreviewText(strCaption); }

BOOL CXTPReportRecordItemPreview::IsPreviewItem() const { return TRUE; }

void CXTPReportRecordItemPreview::OnBeginEdit(XTP_REPORTRECORDITEM_ARGS*) {}

void CXTPReportRecordItemPreview::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                                 XTP_REPORTRECORDITEM_METRICS* pItemMetrics) {
  if (pItemMetrics == nullptr) return;
  // The item's own colour wins over the paint manager's preview colour.
  CXTPReportControl* pControl = pDrawArgs ? pDrawArgs->pControl : nullptr;
  // Without a control or paint manager the metrics keep the font and colour the caller put in.
  CXTPReportPaintManager* pPaint = pControl ? pControl->GetPaintManager() : nullptr;
  if (pPaint) {
    pItemMetrics->clrForeground = pPaint->m_clrPreviewText;
    pItemMetrics->pFont = pPaint->GetPreviewFont();
  }
  // A colour of -1 means the item has none of its own.
  if (m_clrText != static_cast<COLORREF>(-1)) pItemMetrics->clrForeground = m_clrText;
}

void CXTPReportRecordItemPreview::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPReportRecordItem::DoPropExchange(pPX);
  pPX->ExchangeProp(L"PreviewText", VT_LPSTR, &m_strPreviewText);
  // The tree itself is not stored; it is parsed again from the text just loaded.
  if (pPX->IsLoading()) RebuildPreviewMarkup();
}

int CXTPReportRecordItemPreview::GetPreviewHeight(CDC* pDC, CXTPReportRow* pRow, int nWidth) {
  if (pRow == nullptr || pRow->GetControl() == nullptr) return 0;
  CXTPReportControl* pControl = pRow->GetControl();
  CXTPReportPaintManager* pPaint = pControl->GetPaintManager();
  if (pPaint == nullptr) return 0;
  XTP_REPORTRECORDITEM_DRAWARGS args;
  args.pControl = pControl;
  args.pRow = pRow;
  args.pItem = this;
  // Reference counted, so it ends with InternalRelease and not delete; a return added before that
  // call would leak it.
  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  // Filled in before the row is asked, so what the row leaves in strText is what gets tested and
  // measured.
  pMetrics->strText = GetPreviewText();
  pRow->GetItemMetrics(&args, pMetrics);
  int nHeight = 0;
  if (!pMetrics->strText.IsEmpty()) {
    // Under groups the preview starts where the deepest group's rows do.
    const int nGroups = pControl->GetColumns()->GetGroupsOrder()->GetCount();
    // With a left indent of 10, a tree indent of 20 and two groups, the text starts at 10 + 20 =
    // 30. With no groups the product is -20, and max keeps the start at 10.
    const int nLeft = pPaint->m_rcPreviewIndent.left + std::max(0, pPaint->m_nTreeIndent * (nGroups - 1));
    const int nAvail = nWidth - pPaint->m_rcPreviewIndent.right - nLeft;
    if (m_pPreviewMarkup) {
      // Font and colour must be set before measuring, since the height depends on the font.
      XTPReportMarkupSetFont(m_pPreviewMarkup, pMetrics->pFont ? static_cast<HFONT>(pMetrics->pFont->GetSafeHandle()) : nullptr,
                             pMetrics->clrForeground);
      // The height is left unbounded, so the result is the full height of the text wrapped to
      // nAvail.
      nHeight = XTPReportMarkupMeasure(m_pPreviewMarkup, nAvail, INT_MAX).cy;
    } else if (pDC) {
      CXTPFontDC font(pDC, pMetrics->pFont);
      const int nLines = pPaint->GetPreviewLineCount(pDC, CRect(0, 0, nAvail, 0), pMetrics->strText);
      // Each line counts as high as a space in the preview font: 3 lines of 13 pixels give 39.
      nHeight = nLines * pDC->GetTextExtent(L" ", 1).cy;
    }
    // Added only for a non-empty text, so an empty preview takes up no band at all.
    nHeight += pPaint->m_rcPreviewIndent.top + pPaint->m_rcPreviewIndent.bottom;
  }
  pMetrics->InternalRelease();
  return nHeight;
}
