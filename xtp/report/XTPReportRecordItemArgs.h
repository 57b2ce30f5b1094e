// The small records that name one cell on its way through drawing, clicks
// and editing. None of their pointers is owned.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/report/XTPReportDefines.h"

struct XTP_REPORTRECORDITEM_ARGS {
  XTP_REPORTRECORDITEM_ARGS() = default;
  // The item of the row's record at the column's item index, if any.
  XTP_REPORTRECORDITEM_ARGS(CXTPReportControl* pControl, CXTPReportRow* pRow,
                            CXTPReportColumn* pColumn);
  virtual ~XTP_REPORTRECORDITEM_ARGS() = default;

  // One reference more on the row, the column and the item (not the
  // control); the caller releases them.
  void AddRef();

  CXTPReportControl* pControl = nullptr;
  CXTPReportRow* pRow = nullptr;
  CXTPReportColumn* pColumn = nullptr;  // null: about the item alone
  CXTPReportRecordItem* pItem = nullptr;
  CRect rcItem = CRect(0, 0, 0, 0);
};

struct XTP_REPORTRECORDITEM_DRAWARGS : XTP_REPORTRECORDITEM_ARGS {
  CDC* pDC = nullptr;  // null while only measuring
  int nTextAlign = 0;  // the cell alignment word
};

struct XTP_REPORTRECORDITEM_CLICKARGS : XTP_REPORTRECORDITEM_ARGS {
  CPoint ptClient = CPoint(0, 0);
};

// How one cell is to be drawn; the row, the record, the item and the owner
// fill it in turn.
struct XTP_REPORTRECORDITEM_METRICS : public CCmdTarget {
  XTP_REPORTRECORDITEM_METRICS() { Reset(); }

  // The constructor's values again, the text kept.
  void Reset() {
    pFont = nullptr;
    clrForeground = static_cast<COLORREF>(-1);
    clrBackground = static_cast<COLORREF>(-1);
    nGroupRowIcon = -1;
    nGroupRowIconAlignment = 0x208;
    nColumnAlignment = 0;
    nItemIcon = -1;
    nVirtRowLevel = 0;
    nVirtRowFlags = 0;
  }

  CFont* pFont;
  COLORREF clrForeground;
  COLORREF clrBackground;
  CString strText;
  int nGroupRowIcon;
  int nGroupRowIconAlignment;
  int nColumnAlignment;
  int nItemIcon;  // shown instead of the item's own icon when not -1
  int nVirtRowLevel;
  int nVirtRowFlags;
};
