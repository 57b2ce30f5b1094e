/*
 * Connects OLE drag and drop to the report control. Entering, moving and leaving all go to the
 * control's one OnDragOver, told apart by a state code, while a drop goes to its OnDrop. Without a
 * control the target accepts nothing.
 */
#include "xtp/report/XTPReportDropTarget.h"

#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportNotifications.h"

namespace {
// The states OnDragOver tells apart.
constexpr int kEnter = 0;
constexpr int kLeave = 1;
constexpr int kOver = 2;
}  // namespace

SCODE CXTPReportDropSource::GiveFeedback(DROPEFFECT dropEffect) {
  if (m_pControl) {
    XTP_NM_REPORTGIVEFEEDBACK nm = {};
    nm.dwEffect = dropEffect;
    nm.bDragStarted = m_bDragStarted;
    // S_OK tells OLE that the cursor is already set. With a zero answer the base class decides on
    // the feedback.
    if (m_pControl->SendNotifyMessage(XTP_REPORT_NOTIFY_DRAG_FEEDBACK, &nm.hdr) != 0) return S_OK;
  }
  return COleDropSource::GiveFeedback(dropEffect);
}

DROPEFFECT CXTPReportDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState,
                                             CPoint point) {
  return m_pControl ? m_pControl->OnDragOver(pDataObject, dwKeyState, point, kEnter) : DROPEFFECT_NONE;
}

DROPEFFECT CXTPReportDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState,
                                            CPoint point) {
  return m_pControl ? m_pControl->OnDragOver(pDataObject, dwKeyState, point, kOver) : DROPEFFECT_NONE;
}

void CXTPReportDropTarget::OnDragLeave(CWnd*) {
  // A leave has no data object or position, so the control must look at the state before using
  // either.
  if (m_pControl) m_pControl->OnDragOver(nullptr, 0, CPoint(-1, -1), kLeave);
}

BOOL CXTPReportDropTarget::OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropEffect,
                                  CPoint point) {
  return m_pControl ? m_pControl->OnDrop(pDataObject, dropEffect, point) : FALSE;
}

DROPEFFECT CXTPReportDropTarget::OnDragScroll(CWnd*, DWORD, CPoint) { return DROPEFFECT_NONE; }
