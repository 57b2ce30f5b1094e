// Records dragged out of the control and dropped on it: the drag source
// after the drag has started, the drop marker and drag scroll while a drag
// is over the control, and the drop that copies or moves records. Dropped
// data is outside input and is read as the clipboard's records stream is.
#include <algorithm>

#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "mfc/core/File.h"
#include "mfc/ole/DataObject.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportDropTarget.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"
#include "xtp/report/XTPReportSelectedRows.h"

namespace {

// Other nState values fall through both state branches of OnDragOver, so a plain pointer move
// keeps the records read on entry and the saved selection.
constexpr int kStateEnter = 0;
constexpr int kStateLeave = 1;
// Drag flags: drops accepted, drags may copy, may move, offer no text.
constexpr int kDragAcceptDrops = 1;
// The flags are bits of m_nDragFlags and combine. A value of 7 accepts drops, offers both copy and
// move, and adds the selected rows as text, since the bit 8 is clear.
constexpr int kDragCopy = 2;
constexpr int kDragMove = 4;
constexpr int kDragNoText = 8;
// Drop behaviour flags: drop onto rows.
constexpr int kDropOntoRows = 2;
// The edge bands of the rows and how far the pointer must have moved.
constexpr int kScrollBand = 20;
constexpr int kScrollThreshold = 3;

// The records stream of a data object in a new collection that owns them;
// empty when the object holds none or the stream does not hold.
CXTPReportRecords* ReadDropRecords(CXTPReportControl* pControl, COleDataObject* pDataObject,
                                   CLIPFORMAT cf) {
  // The caller owns the returned collection and must give it back with InternalRelease, even when
  // it is empty. Callers can use the result without a null check.
  auto* pRecords = new CXTPReportRecords();
  if (pDataObject == nullptr || cf == 0 || !pDataObject->IsDataAvailable(cf)) return pRecords;
  if (HGLOBAL hData = pDataObject->GetGlobalData(cf)) {
    if (const auto* p = static_cast<const BYTE*>(::GlobalLock(hData))) {
      // The size comes from the memory block itself, not from anything written in the stream, so
      // the reader has a limit that the data cannot change. GetGlobalData hands over the handle,
      // which is why it is freed here after unlocking.
      pControl->LoadRecordsFromBlock(p, ::GlobalSize(hData), pRecords);
      ::GlobalUnlock(hData);
    }
    ::GlobalFree(hData);
  }
  return pRecords;
}

HGLOBAL TextBlock(const CString& strText) {
  // The count includes the closing zero: "abc" needs (3 + 1) * 2 = 8 bytes.
  const SIZE_T cb = (static_cast<SIZE_T>(strText.GetLength()) + 1) * sizeof(WCHAR);
  HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, cb);
  if (h == nullptr) return nullptr;
  if (void* p = ::GlobalLock(h)) {
    memcpy(p, strText.GetString(), cb);
    ::GlobalUnlock(h);
    // The unlocked block now belongs to the caller. RunRecordsDrag passes it on to the data
    // source, which then frees it.
    return h;
  }
  ::GlobalFree(h);
  return nullptr;
}

}  // namespace

// Keeps a copy of the selection as index blocks, row type and position, because OnDragOver uses
// the live selection to highlight the row under the pointer. A copy left from an earlier drag is
// deleted first.
void CXTPReportControl::SaveDragSelection() {
  delete m_pDragSavedSelection;
  m_pDragSavedSelection = new CXTPReportSelectedRows(this);
  m_pDragSavedSelection->m_arrSelectedBlocks.Copy(m_pSelectedRows->m_arrSelectedBlocks);
  m_pDragSavedSelection->m_nRowType = m_pSelectedRows->m_nRowType;
  m_pDragSavedSelection->m_nPosSelected = m_pSelectedRows->m_nPosSelected;
}

// Puts the saved selection back once and drops the copy. Without a copy it does nothing, so the
// leave, drop and end-of-drag paths can each call it without knowing whether another has already
// run.
void CXTPReportControl::RestoreDragSelection() {
  if (m_pDragSavedSelection == nullptr) return;
  m_pSelectedRows->m_arrSelectedBlocks.Copy(m_pDragSavedSelection->m_arrSelectedBlocks);
  m_pSelectedRows->m_nRowType = m_pDragSavedSelection->m_nRowType;
  m_pSelectedRows->m_nPosSelected = m_pDragSavedSelection->m_nPosSelected;
  m_pSelectedRows->SetChanged();
  delete m_pDragSavedSelection;
  m_pDragSavedSelection = nullptr;
}

void CXTPReportControl::ReleaseDropRecords() {
  if (m_pDropRecords) m_pDropRecords->InternalRelease();
  m_pDropRecords = nullptr;
}

DROPEFFECT CXTPReportControl::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState,
                                         CPoint point, int nState) {
  const BOOL bOntoRows = (m_bDragMode & kDropOntoRows) != 0;
  // The copy has to be taken before the hit test below, which selects or clears rows as drop
  // targets.
  if (nState == kStateEnter && bOntoRows) SaveDragSelection();
  DROPEFFECT effect = (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
  if (m_cfReport == 0 || (m_nDragFlags & kDragAcceptDrops) == 0) effect = DROPEFFECT_NONE;

  XTP_NM_REPORTDRAGDROP nm = {};
  nm.dropEffect = effect;
  nm.pt = point;
  nm.dwKeyState = dwKeyState;
  nm.pDataObject = pDataObject;
  // An answer of 1 lets the parent accept a data object that lacks the report format. It does not
  // override the control's own refusal, because the effect is tested first.
  const LRESULT lEnter = SendNotifyMessage(XTP_REPORT_NOTIFY_DRAG_ENTER, &nm.hdr);
  if (effect != DROPEFFECT_NONE &&
      (pDataObject == nullptr || (!pDataObject->IsDataAvailable(m_cfReport) && lEnter != 1)))
    effect = DROPEFFECT_NONE;

  const int nOldDropPos = m_nDropPos;
  // The position is worked out afresh on each call, and -1 means no marker. The old value is kept
  // to decide at the end whether a redraw is needed.
  m_nDropPos = -1;
  CXTPReportRecord* pTargetRecord = nullptr;
  int nTargetRow = -1;
  BOOL bAbove = FALSE;
  if (effect != DROPEFFECT_NONE) {
    StartDragScrollTimer();
    // A position between records means something only while the report is neither grouped nor
    // sorted. Otherwise m_nDropPos stays -1, no marker is drawn and OnDrop answers FALSE.
    m_bDropPositionValid = m_pColumns->GetGroupsOrder()->GetCount() == 0 &&
                           m_pColumns->GetSortOrder()->GetCount() == 0;
  }
  if (effect != DROPEFFECT_NONE && m_bDropPositionValid) {
    const CRect rcBody = m_pSectionBody->m_rcSection;
    const BOOL bNoRows = m_pRows->GetCount() == 0;
    CXTPReportRow* pRow = HitTestRow(point);
    if (pRow && pRow->GetRecord()) {
      const CRect rc = pRow->GetRect();
      // The middle line counts as the upper half. For a row from 40 to 60, y = 50 is above and
      // puts the marker at 39, while y = 51 is below and puts it at 59.
      bAbove = point.y <= (rc.top + rc.bottom) / 2;
      m_nDropPos = !bAbove ? rc.bottom - 1 : (rc.top == 0 ? 0 : rc.top - 1);
      pTargetRecord = pRow->GetRecord();
      nTargetRow = pRow->GetIndex();
      // On a row's top edge the pointer counts as between rows, so nothing is highlighted there.
      // Inside the row the parent decides, and an answer of 1 selects it as the drop target.
      if (bOntoRows && point.y > rc.top && point.y < rc.bottom) {
        XTP_NM_REPORTDRAGDROP nmRow = {};
        nmRow.pTargetRecord = pTargetRecord;
        nmRow.nTargetRow = nTargetRow;
        if (SendNotifyMessage(XTP_REPORT_NOTIFY_DROP_TARGET_ROW, &nmRow.hdr) == 1)
          m_pSelectedRows->Select(pRow);
        else
          m_pSelectedRows->Clear();
      } else if (bOntoRows) {
        m_pSelectedRows->Clear();
      }
    } else {
      // Below the last row the marker follows the pointer. In an empty report it starts at 0,
      // which is then turned into the top of the body.
      m_nDropPos = bNoRows ? 0 : point.y;
      if (bOntoRows) m_pSelectedRows->Clear();
    }
    if (m_nDropPos == 0 && bNoRows) m_nDropPos = rcBody.top;
    // The marker above the first row stands on the line above the body.
    if (m_nDropPos < rcBody.top - 1 || m_nDropPos > rcBody.bottom) effect = DROPEFFECT_NONE;
  }

  if (nState == kStateEnter) {
    ReleaseDropRecords();
    // The stream is read once on entry and kept in m_pDropRecords, so the notifications sent while
    // the pointer moves do not parse it again.
    m_pDropRecords = ReadDropRecords(this, pDataObject, m_cfReport);
    m_bDragEntered = TRUE;
  } else if (nState == kStateLeave) {
    ReleaseDropRecords();
    if (bOntoRows) RestoreDragSelection();
    m_bDragEntered = FALSE;
    StopDragScrollTimer();
  }

  COleDataSource* pSource = new COleDataSource();
  XTP_NM_REPORTDRAGDROP nmOver = {};
  nmOver.pRecords = m_pDropRecords;
  nmOver.pTargetRecord = pTargetRecord;
  nmOver.nTargetRow = nTargetRow;
  nmOver.bAbove = bAbove;
  nmOver.dropEffect = effect;
  nmOver.pt = point;
  nmOver.nState = nState;
  nmOver.dwKeyState = dwKeyState;
  nmOver.pDataSource = pSource;
  nmOver.pDataObject = pDataObject;
  SendNotifyMessage(XTP_REPORT_NOTIFY_DRAG_OVER, &nmOver.hdr);
  pSource->InternalRelease();
  // The parent may have changed the effect in the structure, so it is read back before it is used
  // and returned.
  effect = nmOver.dropEffect;
  if (nState != kStateLeave && effect == DROPEFFECT_NONE && bOntoRows) m_pSelectedRows->Clear();

  if (m_nDropPos != nOldDropPos) RedrawControl();
  return effect;
}

BOOL CXTPReportControl::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
  ReleaseDropRecords();
  StopDragScrollTimer();
  m_bDragEntered = FALSE;
  // The marker position of the last OnDragOver decides whether there is a place to drop. It must
  // be tested before it is reset below.
  if (m_nDropPos == -1) return FALSE;
  const BOOL bOntoRows = (m_bDragMode & kDropOntoRows) != 0;
  // The whole drop runs with updates locked, so the steps of inserting, populating and selecting
  // do not each paint. DropRecords has many exits, so the matching EndUpdate is kept here.
  BeginUpdate();
  m_nDropPos = -1;
  BOOL bResult = FALSE;
  if (dropEffect == DROPEFFECT_COPY || dropEffect == DROPEFFECT_MOVE) bResult = DropRecords(pDataObject, dropEffect, point, bOntoRows);
  EndUpdate();
  return bResult;
}

BOOL CXTPReportControl::DropRecords(COleDataObject* pDataObject, DROPEFFECT dropEffect,
                                    CPoint point, BOOL bOntoRows) {
  XTP_NM_REPORTDRAGDROP nm = {};
  // OnDragOver left the target row as the single selected row. Its index has to be read now,
  // because RestoreDragSelection replaces that selection.
  if (bOntoRows && m_pSelectedRows->GetCount() == 1) nm.nTargetRow = m_pSelectedRows->GetAt(0)->GetIndex();
  else nm.nTargetRow = -1;
  nm.dropEffect = dropEffect;
  nm.pt = point;
  nm.pDataObject = pDataObject;
  const int nSelectedRow = nm.nTargetRow;
  const LRESULT lEnter = SendNotifyMessage(XTP_REPORT_NOTIFY_DRAG_ENTER, &nm.hdr);
  // The parent refuses the drop by setting the effect to none in the structure. With an answer of
  // -1 this change is not looked at.
  if (lEnter != -1 && nm.dropEffect == DROPEFFECT_NONE) {
    RestoreDragSelection();
    return FALSE;
  }
  if (bOntoRows) RestoreDragSelection();
  if (pDataObject == nullptr || (!pDataObject->IsDataAvailable(m_cfReport) && lEnter != 1) ||
      (m_nDragFlags & kDragAcceptDrops) == 0)
    return FALSE;

  CXTPReportRecords* pBody = m_pSectionBody->GetRecords();
  int nInsert = pBody->GetCount();
  BOOL bAbove = TRUE;
  CXTPReportRecord* pTarget = nullptr;
  CXTPReportRow* pRow = HitTestRow(point);
  if (pRow && pRow->GetRecord()) {
    const CRect rc = pRow->GetRect();
    bAbove = point.y <= (rc.top + rc.bottom) / 2;
    pTarget = pRow->GetRecord();
    // Climbs from a child record to its outermost ancestor, because an index within a nested
    // collection means nothing in the body's own. A drop on a child therefore lands beside its
    // whole tree. For an ancestor at index 4 the insert position is 4 above and 5 below.
    while (pTarget->GetRecords() && pTarget->GetRecords()->GetOwnerRecord())
      pTarget = pTarget->GetRecords()->GetOwnerRecord();
    nInsert = pTarget->GetIndex() + (bAbove ? 0 : 1);
  }

  XTP_NM_REPORTDRAGDROP nmDrop = {};
  nmDrop.pTargetRecord = pTarget;
  nmDrop.nTargetRow = nSelectedRow;
  nmDrop.bAbove = bAbove;
  nmDrop.dropEffect = dropEffect;
  nmDrop.pt = point;
  nmDrop.pDataObject = pDataObject;

  // Data from elsewhere is inserted as new records even when the effect is a move. Removing the
  // originals is then left to the source of the drag.
  if (dropEffect == DROPEFFECT_COPY || !m_bInternalDrag) {
    CXTPReportRecords* pRecords = ReadDropRecords(this, pDataObject, m_cfReport);
    nmDrop.pRecords = pRecords;
    nmDrop.bReturnValue = TRUE;
    if (SendNotifyMessage(XTP_REPORT_NOTIFY_DROP, &nmDrop.hdr) == -1) {
      pRecords->InternalRelease();
      return FALSE;
    }
    if (!IsVirtualMode() && pRecords->GetCount() > 0) {
      for (int i = 0; i < pRecords->GetCount(); i++) {
        CXTPReportRecord* pRecord = pRecords->GetAt(i);
        // Both collections hold the record after the insert, so it needs a second reference to
        // outlive the release of pRecords below.
        pRecord->InternalAddRef();
        // The position advances with each record to keep their order: three records dropped at 3
        // go to 3, 4 and 5. The limit holds the index inside the body if a handler has shortened
        // it.
        pBody->InsertAt(std::min(nInsert++, pBody->GetCount()), pRecord);
      }
      Populate();
      SelectRecords(pRecords);
      RedrawControl();
    }
    SendNotifyMessage(XTP_REPORT_NOTIFY_DROP_COMPLETED, &nmDrop.hdr);
    pRecords->InternalRelease();
    return nmDrop.bReturnValue;
  }

  // A move of this control's own rows.
  if (lEnter != 0) return FALSE;
  CXTPReportRecords* pMoved = new CXTPReportRecords(TRUE);
  const BOOL bAny = GetSelectedRecords(pMoved) && pMoved->GetCount() > 0;
  // With no selection there is nothing to move, and with as many records as the body holds there
  // is nothing to move them past.
  if (!bAny || pMoved->GetCount() == pBody->GetCount()) {
    pMoved->InternalRelease();
    return FALSE;
  }
  nmDrop.pRecords = pMoved;
  // A move inside the control starts from FALSE, where the insert path starts from TRUE. The
  // records have been placed here already, and RunRecordsDrag calls Cut when the drag ends as a
  // move.
  nmDrop.bReturnValue = FALSE;
  if (SendNotifyMessage(XTP_REPORT_NOTIFY_DROP, &nmDrop.hdr) != -1) {
    if (!IsVirtualMode()) {
      // The index is worked out again because the handler has run since nInsert was computed and
      // may have changed the body.
      pBody->Move(pTarget ? pTarget->GetIndex() + (bAbove ? 0 : 1) : pBody->GetCount(), pMoved);
      Populate();
      SelectRecords(pMoved);
      RedrawControl();
    }
    SendNotifyMessage(XTP_REPORT_NOTIFY_DROP_COMPLETED, &nmDrop.hdr);
  }
  pMoved->InternalRelease();
  return nmDrop.bReturnValue;
}

void CXTPReportControl::DoDragScroll(CPoint ptStart, CPoint pt) {
  if (m_pRows->GetScreenRows()->GetSize() == 0) {
    StopDragScrollTimer();
    return;
  }
  const CRect rcBody = m_pSectionBody->m_rcSection;
  const BOOL bInside = rcBody.PtInRect(pt);
  // For a body from 100 to 400 the upper band is 100 to 119 and the lower one 380 to 399. In a
  // body too low for both, the upper band wins.
  const BOOL bUp = bInside && pt.y < rcBody.top + kScrollBand;
  const BOOL bDown = bInside && !bUp && pt.y >= rcBody.bottom - kScrollBand;
  if (!bUp && !bDown) {
    StopDragScrollTimer();
    return;
  }
  // During a drag the pointer must have gone at least three pixels towards the edge, so entering
  // through a band does not scroll at once.
  if (m_bDragEntered && (bUp ? ptStart.y - pt.y : pt.y - ptStart.y) < kScrollThreshold) {
    StopDragScrollTimer();
    return;
  }
  SCROLLINFO si = {};
  si.cbSize = sizeof(si);
  GetScrollInfo(SB_VERT, &si, SIF_ALL);
  // At nPos 90 with nPage 10 and nMax 99 the last line is 90 + 10 - 1 = 99, so the end is reached
  // and scrolling stops.
  const BOOL bCanScroll = bUp ? si.nPos > 0 : si.nPos + static_cast<int>(si.nPage) - 1 < si.nMax;
  if (!bCanScroll) {
    StopDragScrollTimer();
    return;
  }
  const int nStep = m_nVScrollStep;
  // The step is doubled for this one call and put back straight after, so ordinary scrolling keeps
  // its own step.
  m_nVScrollStep = nStep * 2;
  OnVScroll(bUp ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
  m_nVScrollStep = nStep;
  StopDragScrollTimer();
  StartDragScrollTimer();
}

void CXTPReportControl::RunRecordsDrag() {
  if (m_pSelectedRows->GetSectionType() != xtpReportSectionBody) return;
  // Selected group rows bring their rows.
  for (int i = m_pSelectedRows->GetCount() - 1; i >= 0; i--) {
    // Counting down from the last index fixes the number of passes before Add makes the selection
    // longer.
    CXTPReportRow* pRow = m_pSelectedRows->GetAt(i);
    if (pRow == nullptr || !pRow->IsGroupRow()) continue;
    pRow->SetExpanded(TRUE);
    if (CXTPReportRows* pChildren = pRow->HasChildren() ? pRow->GetChilds() : nullptr)
      for (int c = 0; c < pChildren->GetCount(); c++) m_pSelectedRows->Add(pChildren->GetAt(c));
  }
  if (m_pSelectedRows->GetCount() == 0) return;

  // Reserves 1500 bytes a row in steps of 4096: ten rows give 15000 / 4096 = 3, plus 1, so 16384.
  // The product is taken in 64 bits so that a large selection does not overflow.
  const UINT nGrow =
      static_cast<UINT>((static_cast<ULONGLONG>(m_pSelectedRows->GetCount()) * 1500 / 4096 + 1) * 4096);
  CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, nGrow);
  CXTPReportRecords* pRecords = new CXTPReportRecords(TRUE);
  try {
    GetSelectedRecords(pRecords);
    CArchive ar(&file, CArchive::store, 4096);
    CXTPPropExchangeArchive px(ar);
    SaveRecords(&px, pRecords);
    // Closing the archive flushes its buffer, without which the length read below would miss the
    // end of the stream.
    ar.Close();
  } catch (CException* e) {
    e->Delete();
    pRecords->InternalRelease();
    return;
  }

  // DropRecords reads this flag to tell a move of the control's own rows from data of another
  // source. It must be cleared on each way out from here on.
  m_bInternalDrag = TRUE;
  const DROPEFFECT allowed = ((m_nDragFlags & kDragCopy) ? DROPEFFECT_COPY : 0) |
                             ((m_nDragFlags & kDragMove) ? DROPEFFECT_MOVE : 0);
  COleDataSource* pSource = new COleDataSource();
  XTP_NM_REPORTDRAGDROP nm = {};
  nm.pRecords = pRecords;
  nm.dropEffect = allowed;
  nm.pDataSource = pSource;
  if (SendNotifyMessage(XTP_REPORT_NOTIFY_BEGIN_DRAG_DATA, &nm.hdr) == -1) {
    pRecords->InternalRelease();
    delete m_pDragSavedSelection;
    m_pDragSavedSelection = nullptr;
    pSource->InternalRelease();
    m_bInternalDrag = FALSE;
    return;
  }
  // The length is taken while the file still owns the block. It is needed to trim the unused part
  // of the last growth step.
  const SIZE_T nLength = static_cast<SIZE_T>(file.GetLength());
  if (HGLOBAL hRecords = file.Detach()) {
    // If the trim fails the old handle is still valid, and the larger block is offered instead.
    if (HGLOBAL hFit = ::GlobalReAlloc(hRecords, nLength, GMEM_MOVEABLE)) hRecords = hFit;
    pSource->CacheGlobalData(m_cfReport, hRecords);
  }
  if ((m_nDragFlags & kDragNoText) == 0)
    if (HGLOBAL hText = TextBlock(GetSelectedRowsText())) pSource->CacheGlobalData(CF_UNICODETEXT, hText);

  CXTPReportDropSource dropSource(this);
  // The call returns when the drag has ended. If the pointer comes back over this control,
  // OnDragOver and OnDrop run inside it.
  const DROPEFFECT result = pSource->DoDragDrop(allowed, nullptr, &dropSource);
  m_bInternalDrag = FALSE;
  if ((m_bDragMode & kDropOntoRows) && m_pDragSavedSelection) {
    m_pSelectedRows->Clear();
    RestoreDragSelection();
  }
  nm.dropEffect = result;
  SendNotifyMessage(XTP_REPORT_NOTIFY_DRAG_COMPLETED, &nm.hdr);
  // Cut comes after the selection has been put back, so it does not meet a row that was
  // highlighted as a drop target.
  if (result == DROPEFFECT_MOVE && (allowed & DROPEFFECT_MOVE)) Cut();
  pRecords->InternalRelease();
  StopDragScrollTimer();
  pSource->InternalRelease();
}
