// Measuring over the rows.
#include <algorithm>

#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"

int CXTPReportControl::GetColumnBestFitWidth(CXTPReportColumn* pColumn) {
  if (pColumn == nullptr || m_pPaintManager == nullptr) return 0;
  // The widest caption of the column's cells in the body rows.
  CClientDC dc(GetSafeHwnd() ? this : nullptr);
  CXTPFontDC font(&dc, m_pPaintManager->GetTextFont());
  CXTPReportRows* pRows = m_pSectionBody->GetRows();
  int nWidth = 0;
  for (int i = 0; i < pRows->GetCount(); i++) {
    CXTPReportRow* pRow = pRows->GetAt(i);
    if (pRow == nullptr || pRow->IsGroupRow() || pRow->GetRecord() == nullptr) continue;
    CXTPReportRecordItem* pItem = pRow->GetRecord()->GetItem(pColumn->GetItemIndex());
    if (pItem == nullptr) continue;
    const CString strCaption = pItem->GetCaption(pColumn);
    if (!strCaption.IsEmpty()) nWidth = std::max(nWidth, static_cast<int>(dc.GetTextExtent(strCaption).cx) + 7);
  }
  return nWidth;
}
