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
  // 0 unless pressed with the pointer inside; else 1 the upper part, 2 the
  // lower one (spin buttons only).
  int GetPressedSpinPart() const { return m_bPressed && m_bOver ? m_nSpinPressed : 0; }

  UINT m_nID;
  int m_nSpinStep = 1;
  int m_nSpinMin = 0;
  int m_nSpinMax = 0;
  int m_nWidth = 17;
  int m_nIconIndex = -1;  // an icon of the control's image manager
  // Shown in the cell also while it is not edited (read for the first
  // button of the options), and so left out of the room beside the cell.
  BOOL m_bInsideCellButton = FALSE;
  BOOL m_bPressed = FALSE;
  BOOL m_bOver = FALSE;      // the mouse is inside
  int m_nSpinPressed = 0;    // spin: 1 the upper part, 2 the lower one

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  // A press acts at once through the cell's item and holds the mouse until
  // the release, showing the button pressed while the pointer is inside.
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  DECLARE_MESSAGE_MAP()
};
