/*
 * Builds the arguments that name one cell from a control, a row and a column, and takes the
 * references that keep row, column and item alive beyond one call.
 */
#include "xtp/report/XTPReportRecordItemArgs.h"

#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRow.h"

XTP_REPORTRECORDITEM_ARGS::XTP_REPORTRECORDITEM_ARGS(CXTPReportControl* pControl,
                                                     CXTPReportRow* pRow,
                                                     CXTPReportColumn* pColumn)
    : pControl(pControl), pRow(pRow), pColumn(pColumn) {
  CXTPReportRecord* pRecord = pRow ? pRow->GetRecord() : nullptr;
  if (pRecord) pItem = pRecord->GetItem(pColumn);
  // pItem can only come from the row's record, so pRow is not null here.
  if (pItem) rcItem = pRow->GetItemRect(pItem);
}

void XTP_REPORTRECORDITEM_ARGS::AddRef() {
  if (pRow) pRow->InternalAddRef();
  if (pColumn) pColumn->InternalAddRef();
  if (pItem) pItem->InternalAddRef();
}
