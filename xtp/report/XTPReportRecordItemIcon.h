// A cell that shows the base's icon, centred above its text.
#pragma once

#include "xtp/report/XTPReportRecordItem.h"

class CXTPReportRecordItemIcon : public CXTPReportRecordItem {
  DECLARE_SERIAL(CXTPReportRecordItemIcon)
 public:
  CXTPReportRecordItemIcon();

  // In icon view the cell is the row less a pixel, with the caption in a
  // box under the large icon; otherwise as any item.
  int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
  void DrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                   XTP_REPORTRECORDITEM_METRICS* pMetrics) override;
  void GetCaptionRect(XTP_REPORTRECORDITEM_ARGS* pArgs, CRect& rcItem) override;
  void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText) override;
};
