// What the in-place windows of a report cell share: the cell they serve.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/report/XTPReportRecordItemArgs.h"

class CXTPReportInplaceControl : public XTP_REPORTRECORDITEM_ARGS {
 public:
  CXTPReportInplaceControl() = default;
  ~CXTPReportInplaceControl() override { SetItemArgs(nullptr); }
  CXTPReportInplaceControl(const CXTPReportInplaceControl&) = delete;
  CXTPReportInplaceControl& operator=(const CXTPReportInplaceControl&) = delete;

  // Holds a reference on the row, the column and the item of pArgs (taken
  // before the old ones are released); null releases and clears all.
  virtual void SetItemArgs(const XTP_REPORTRECORDITEM_ARGS* pArgs);
};
