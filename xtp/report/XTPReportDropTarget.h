// The report's two sides of OLE drag and drop: the drop source that lets
// the owner choose the cursor while rows are dragged, and the drop target
// that hands a drag's events to the control. The control makes its target
// but nothing in the system registers it with a window.
#pragma once

#include "mfc/ole/DragDrop.h"

class CXTPReportControl;

class CXTPReportDropSource : public COleDropSource {
 public:
  explicit CXTPReportDropSource(CXTPReportControl* pControl) : m_pControl(pControl) {}
  // -93 with the effect: a non-zero answer means the owner set the cursor.
  SCODE GiveFeedback(DROPEFFECT dropEffect) override;

 private:
  CXTPReportControl* m_pControl;
};

class CXTPReportDropTarget : public COleDropTarget {
 public:
  explicit CXTPReportDropTarget(CXTPReportControl* pControl) : m_pControl(pControl) {}
  DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                         CPoint point) override;
  DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                        CPoint point) override;
  void OnDragLeave(CWnd* pWnd) override;
  BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
  // The control scrolls by its own timer, not the framework's.
  DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

 private:
  CXTPReportControl* m_pControl;
};
