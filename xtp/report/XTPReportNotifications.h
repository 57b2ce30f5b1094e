// The records the control sends its owner window with WM_NOTIFY; each
// begins with the standard header.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "mfc/Core.h"
#include "xtp/report/XTPReportDefines.h"

class COleDataSource;
class COleDataObject;
typedef DWORD DROPEFFECT;

// The item record: row, item, column, hyperlink and point.
struct XTP_NM_REPORTRECORDITEM {
  NMHDR hdr;
  CXTPReportRow* pRow;
  CXTPReportRecordItem* pItem;
  CXTPReportColumn* pColumn;
  int nHyperlink;
  POINT pt;
};

// A cell's metrics, which the owner may change before they are used (-61).
struct XTP_NM_REPORTITEMMETRICS {
  NMHDR hdr;
  XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs;
  XTP_REPORTRECORDITEM_METRICS* pItemMetrics;
};

// Why the selection is about to change.
enum XTPReportSelectionChangeType {
  xtpReportSelectionAdd = 0,
  xtpReportSelectionRemove = 1,
  xtpReportSelectionClear = 2,
};

// Before a row is added, removed or the selection cleared (-80); a
// non-zero answer keeps the selection as it is.
struct XTP_NM_SELECTION_CHANGING {
  NMHDR hdr;
  CXTPReportRow* pRow;
  int nType;
  int nReserved1;
  int nReserved2;
};

// A block of rows was selected (-88): its first and last index.
struct XTP_NM_REPORTSELECTIONBLOCK {
  NMHDR hdr;
  int nBlockBegin;
  int nBlockEnd;
};

// A column's width changed (-68).
struct XTP_NM_REPORTCOLUMNWIDTH {
  NMHDR hdr;
  CXTPReportColumn* pColumn;
  int nPrevWidth;
  int nNewWidth;
};

// The columns changed (-55), and their order (-82) when the reason has 0x2.
struct XTP_NM_REPORTCOLUMNSCHANGED {
  NMHDR hdr;
  CXTPReportColumn* pColumn;
  DWORD dwReason;
};

// A section scrolled (-90 horizontally, -91 vertically).
struct XTP_NM_REPORTSCROLL {
  NMHDR hdr;
  int nSection;  // the section's kind number
  int nPosition;
};

// The item record with the owner's answer: TRUE refuses (-62, -76).
struct XTP_NM_REPORTREQUESTEDIT {
  NMHDR hdr;
  CXTPReportRow* pRow;
  CXTPReportRecordItem* pItem;
  CXTPReportColumn* pColumn;
  int nHyperlink;
  POINT pt;
  BOOL bCancel;
};

// Every key press before the control handles it (-69): the owner may
// replace the key or refuse it.
struct XTP_NM_REPORTPREVIEWKEYDOWN {
  NMHDR hdr;
  UINT nChar;
  UINT nRepCnt;
  UINT nFlags;
  BOOL bCancel;
};

// An in-place editor chose a constraint (-73).
struct XTP_NM_REPORTCONSTRAINTSELECTING {
  NMHDR hdr;
  CXTPReportRow* pRow;
  CXTPReportRecordItem* pItem;
  CXTPReportColumn* pColumn;
  int nHyperlink;
  POINT pt;
  CXTPReportRecordItemConstraint* pConstraint;
};

// A row is about to use a cell's tooltip text, which the owner may change
// through the pointer (-74).
struct XTP_NM_REPORTTOOLTIPINFO {
  NMHDR hdr;
  CXTPReportRow* pRow;
  CXTPReportRecordItem* pItem;
  CXTPReportColumn* pColumn;
  int nHyperlink;
  POINT pt;
  CString* pstrText;
};

// An in-place button of a cell was pressed (-58); the owner answers 1 when
// it handled the press.
struct XTP_NM_REPORTINPLACEBUTTON {
  NMHDR hdr;
  CXTPReportInplaceButton* pButton;
  CXTPReportRecordItem* pItem;
};

// A record is turned into text, text into a record, or a record is about
// to be pasted (-63, -64, -65): the owner may change the strings, put its
// own record into the slot, or answer non-zero to cancel.
struct XTP_NM_REPORT_BEFORE_COPYPASTE {
  NMHDR hdr;
  CXTPReportRecord** ppRecord;
  CStringArray* parStrings;  // null for -65
};

// The record of the drag and drop notifications (-70, -71, -75, -77, -81,
// -85, -86), cleared before each use.
struct XTP_NM_REPORTDRAGDROP {
  NMHDR hdr;
  CXTPReportRecords* pRecords;
  CXTPReportRecord* pTargetRecord;
  int nTargetRow;
  BOOL bAbove;
  DROPEFFECT dropEffect;
  POINT pt;
  int nState;  // -81: 0 enter, 1 leave, 2 over
  DWORD dwKeyState;
  COleDataSource* pDataSource;
  COleDataObject* pDataObject;
  BOOL bReturnValue;
};

// This control's rows are being dragged (-93).
struct XTP_NM_REPORTGIVEFEEDBACK {
  NMHDR hdr;
  DROPEFFECT dwEffect;
  BOOL bDragStarted;
};
