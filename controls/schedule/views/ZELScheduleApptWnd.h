// CZELScheduleApptWnd: the translucent copy of an appointment's shape that
// follows the mouse while the appointment is dragged. A borderless popup
// shaped by a region the view gives, painted by a procedure the view gives
// (a push-button face without one), half transparent where layered windows
// exist, with a drop shadow where the system offers one, never activated.
// User-interface thread only.
#pragma once

#include "mfc/Win.h"

using APPTDRAWPROC = void (*)(CDC* pDC, CRect rect);

class CZELScheduleApptWnd : public CWnd {
 public:
  // Creates and shows the window over the region's bounding box (screen
  // coordinates) and takes over the region's handle; with a null region
  // only the object is made, without a window or a draw procedure. pOwner
  // is recorded as the framework owner; the window has no parent and no
  // Windows owner.
  CZELScheduleApptWnd(CRgn* pRegion, APPTDRAWPROC pfnDraw, CWnd* pOwner);
  ~CZELScheduleApptWnd() override;

  // Takes over the region as the new shape; the window moves and repaints
  // at once only when the bounding box changed.
  void MoveToRegion(CRgn* pRegion);
  virtual void Draw(CDC* pDC, CRect rect);

  APPTDRAWPROC m_pfnDraw = nullptr;

 protected:
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()
};
