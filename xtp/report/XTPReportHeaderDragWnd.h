// The two small top-level windows of a column drag: the image of the
// dragged header cell under the pointer, which scrolls the report when
// pushed past its edges, and the pair of arrows that marks where the
// column would go. Each deletes its own object when its window goes.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/report/XTPReportDefines.h"

class CXTPReportHeaderDragWnd : public CWnd {
 public:
  CXTPReportHeaderDragWnd() = default;

  // rc in screen coordinates; with no height it takes the header height.
  virtual BOOL Create(CRect rc, CXTPReportHeader* pHeader, CXTPReportPaintManager* pPaintManager,
                      CXTPReportColumn* pColumn);
  virtual void OnDraw(CDC* pDC, CRect rcClient);

  // The edge scroll for a drag window nDistance pixels past the edge: the
  // pixels a tick scrolls and the next tick's period in milliseconds.
  static void GetScrollStep(int nDistance, BOOL bWholeColumns, int& nStep, int& nPeriod);

  CXTPReportHeader* m_pHeader = nullptr;
  CXTPReportPaintManager* m_pPaintManager = nullptr;
  CXTPReportColumn* m_pColumn = nullptr;

 protected:
  void PostNcDestroy() override;
  // One tick of the edge scroll.
  void OnEdgeScroll();

  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  DECLARE_MESSAGE_MAP()
};

class CXTPReportHeaderDropWnd : public CWnd {
 public:
  explicit CXTPReportHeaderDropWnd(COLORREF clr) : m_clr(clr) {}

  // 12 pixels wide, the header height plus 20 high.
  virtual BOOL Create(CWnd* pParent, int nHeaderHeight);
  int GetHeight() const { return m_nHeight; }

  COLORREF m_clr;
  CRgn m_rgn;
  int m_nHeight = 0;

 protected:
  void PostNcDestroy() override;

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()
};
