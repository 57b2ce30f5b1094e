// A button laid beside a cell's editor (combo drop-down, expand, spin).
// Nothing in the report adds one; applications may, through the column's
// or the item's edit options.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/report/XTPReportInplaceControl.h"

enum {
  XTP_ID_REPORT_EXPANDBUTTON = 100,
  XTP_ID_REPORT_COMBOBUTTON = 101,
  XTP_ID_REPORT_SPINBUTTON = 102,
};

class CXTPReportInplaceButton : public CWnd, public CXTPReportInplaceControl {
 public:
  explicit CXTPReportInplaceButton(UINT nID) : m_nID(nID) {}

  UINT GetID() const { return m_nID; }
  int GetWidth() const { return m_nWidth; }
  // A child of the cell's control ending at x, as tall as the cell; x
  // moves to its left edge.
  void Create(XTP_REPORTRECORDITEM_ARGS* pArgs, int& x);

  UINT m_nID;
  int m_nSpinStep = 1;
  int m_nSpinMin = 0;
  int m_nSpinMax = 0;
  int m_nWidth = 17;
  int m_nIconIndex = -1;  // an icon of the control's image manager
  BOOL m_bPressed = FALSE;
  BOOL m_bOver = FALSE;      // the mouse is inside
  int m_nSpinPressed = 0;    // spin: 1 the upper part, 2 the lower one

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()
};
