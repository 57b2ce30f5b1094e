#include "xtp/report/XTPReportRecordItemPreview.h"

#include "mfc/core/Archive.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportMarkup.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItemArgs.h"

IMPLEMENT_SERIAL(CXTPReportRecordItemPreview, CXTPReportRecordItem,
                 VERSIONABLE_SCHEMA | XTP_REPORT_SCHEMA)

CXTPReportRecordItemPreview::CXTPReportRecordItemPreview(LPCTSTR szPreviewText)
    : m_pPreviewMarkup(nullptr) {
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

void CXTPReportRecordItemPreview::SetCaption(LPCTSTR strCaption) { SetPreviewText(strCaption); }

BOOL CXTPReportRecordItemPreview::IsPreviewItem() const { return TRUE; }

void CXTPReportRecordItemPreview::OnBeginEdit(XTP_REPORTRECORDITEM_ARGS*) {}

void CXTPReportRecordItemPreview::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                                 XTP_REPORTRECORDITEM_METRICS* pItemMetrics) {
  if (pItemMetrics == nullptr) return;
  // The item's own colour wins over the paint manager's preview colour.
  CXTPReportControl* pControl = pDrawArgs ? pDrawArgs->pControl : nullptr;
  CXTPReportPaintManager* pPaint = pControl ? pControl->GetPaintManager() : nullptr;
  if (pPaint) {
    pItemMetrics->clrForeground = pPaint->m_clrPreviewText;
    pItemMetrics->pFont = pPaint->GetPreviewFont();
  }
  if (m_clrText != static_cast<COLORREF>(-1)) pItemMetrics->clrForeground = m_clrText;
}

void CXTPReportRecordItemPreview::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPReportRecordItem::DoPropExchange(pPX);
  pPX->ExchangeProp(L"PreviewText", VT_LPSTR, &m_strPreviewText);
  if (pPX->IsLoading()) RebuildPreviewMarkup();
}
