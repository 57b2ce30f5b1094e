// A cell that shows the base's icon, centred above its text.
#pragma once

#include "xtp/report/XTPReportRecordItem.h"

class CXTPReportRecordItemIcon : public CXTPReportRecordItem {
  DECLARE_SERIAL(CXTPReportRecordItemIcon)
 public:
  CXTPReportRecordItemIcon();

  void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText) override;
};
