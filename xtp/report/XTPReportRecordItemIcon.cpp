#include "xtp/report/XTPReportRecordItemIcon.h"

#include "mfc/core/Archive.h"

IMPLEMENT_SERIAL(CXTPReportRecordItemIcon, CXTPReportRecordItem,
                 VERSIONABLE_SCHEMA | XTP_REPORT_SCHEMA)

CXTPReportRecordItemIcon::CXTPReportRecordItemIcon() {
  m_nAlignment = static_cast<int>(xtpReportIconTop | xtpReportIconCenter |
                                  xtpReportTextWordBreak | xtpReportTextCenter);
}

void CXTPReportRecordItemIcon::OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs,
                                             LPCTSTR szText) {
  CXTPReportRecordItem::OnEditChanged(pItemArgs, szText);
}
