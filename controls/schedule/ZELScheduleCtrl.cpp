/*
 * Creates and arranges the control's three child windows, the date picker, the tree and the
 * schedule view, and takes them down together with the model. Pane rectangles are computed from
 * the divider positions and flags in m_panes, so a change there shows once RecalcLayout has run. A
 * divider drag runs from hit test through button down and moves to button up, or ends early when
 * the capture is lost. The item, appointment and time block arrays hold raw pointers that the
 * Clear methods free, and the entities, tree, maps and view must drop those pointers first.
 */
#include "controls/schedule/ZELScheduleCtrl.h"

#include "controls/schedule/control/ZELScheduleTreeItems.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleGroup.h"
#include "controls/schedule/model/ZELScheduleMsg.h"
#include "controls/schedule/model/ZELScheduleNewTimeBlock.h"
#include "controls/schedule/views/ZELScheduleDay.h"
#include "core/net/ZELSocket.h"
#include "mfc/ole/Members.h"
#include "mfc/win/App.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

constexpr wchar_t kSectionPanes[] = L"OLE Schedule";
constexpr wchar_t kSectionWidths[] = L"Widths";
constexpr wchar_t kKeyDividerVert[] = L"DividerVert";
constexpr wchar_t kKeyDividerHorz[] = L"DividerHorz";
constexpr wchar_t kKeyAutosize[] = L"Autosize";
// Cells of the state images: group, entity, appointment.
constexpr int kStateImageWidth = 16;
constexpr int kStateImageHeight = 15;
const COLORREF kStateImageMask = RGB(255, 0, 255);

// RDW_UPDATENOW paints before the call returns, so each step of a divider drag is visible at once.
constexpr UINT kRedrawNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

// The library's profile, or the default without an application object.
int ReadProfileInt(LPCWSTR lpszSection, LPCWSTR lpszKey, int nDefault) {
  CWinApp* pApp = AfxGetApp();
  return pApp ? static_cast<int>(pApp->GetProfileInt(lpszSection, lpszKey, nDefault)) : nDefault;
}

}  // namespace

IMPLEMENT_ZEL_CONTROL(CZELScheduleCtrl, "ZEL.Schedule.1", CLSID_ZELSchedule, IDS_ZELSCHEDULE,
                      IDB_ZELSCHEDULE)

#define ZEL_CONTROL_CLASS CZELScheduleCtrl
#define ZEL_CONTROL_MEMBERS "controls/schedule/ZELScheduleMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELScheduleCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_TIMER()
ON_WM_SIZE()
ON_WM_NCHITTEST()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_CAPTURECHANGED()
ON_MESSAGE(WM_MOVEAPPTITEM, OnMoveApptItem)
ON_MESSAGE(WM_SCHEDULEMSG, OnScheduleMsg)
ON_MESSAGE(WM_SCHEDULE_LINE, OnScheduleLine)
END_MESSAGE_MAP()

CZELScheduleCtrl::CZELScheduleCtrl() : m_listener(CZELScheduleListener::Make()) {
  InitializeIIDs(&DIID__DZELSchedule, &DIID__DZELScheduleEvents);
}

// Nothing is left after the window's destruction; a control that never had
// a window may still hold items.
CZELScheduleCtrl::~CZELScheduleCtrl() { ClearAll(); }

// The control persists nothing: the host sets everything at run time.
void CZELScheduleCtrl::DoPropExchange(CPropExchange*) {}

// Gives an empty rectangle while there is no window. ClampProfileDividers relies on this to tell
// that no usable size exists yet.
CRect CZELScheduleCtrl::ClientRect() const {
  CRect rc(0, 0, 0, 0);
  if (GetSafeHwnd()) ::GetClientRect(GetSafeHwnd(), &rc);
  return rc;
}

CRect CZELScheduleCtrl::GetDatePickerRect() const {
  return m_panes.GetDatePickerRect(ClientRect());
}
CRect CZELScheduleCtrl::GetTreeRect() const { return m_panes.GetTreeRect(ClientRect()); }
CRect CZELScheduleCtrl::GetViewRect() const { return m_panes.GetViewRect(ClientRect()); }
CRect CZELScheduleCtrl::GetVertDividerRect() const {
  return m_panes.GetVertDividerRect(ClientRect());
}
CRect CZELScheduleCtrl::GetHorzDividerRect() const {
  return m_panes.GetHorzDividerRect(ClientRect());
}

// Moves the shown panes to the rectangles m_panes computes. A hidden pane keeps its old rectangle,
// so showing it again must end in a call here. Sizes can arrive while the control is still being
// created, hence the handle test for each child.
void CZELScheduleCtrl::RecalcLayout() {
  if (!GetSafeHwnd()) return;
  if (m_panes.m_bShowDatePicker && m_wndDatePicker.GetSafeHwnd()) {
    m_wndDatePicker.MoveWindow(GetDatePickerRect(), TRUE);
    CRect rc;
    m_wndDatePicker.GetClientRect(&rc);
    m_wndDatePicker.AdjustLayout(rc);
  }
  if (m_panes.m_bShowTree && m_wndTree.GetSafeHwnd()) {
    // Moved without a repaint, because the forced redraw that follows paints the tree anyway.
    m_wndTree.MoveWindow(GetTreeRect(), FALSE);
    m_wndTree.RedrawWindow(nullptr, nullptr, kRedrawNow);
  }
  if (m_pView && m_pView->GetSafeHwnd()) {
    m_pView->MoveWindow(GetViewRect(), FALSE);
    m_pView->Invalidate(FALSE);
  }
  RedrawWindow(nullptr, nullptr, kRedrawNow);
}

// Only the divider grips are drawn here; the panes are child windows and paint themselves.
void CZELScheduleCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  m_panes.DrawGrips(pDC, rcBounds);
}

// --- Creation and destruction ---

int CZELScheduleCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  // Paired with ReleaseWinsockUser in OnDestroy.
  CZELSocket::AddWinsockUser();
  m_listener->SetWindow(GetSafeHwnd());
  // The dividers are read before the panes are created, since each Create below takes its
  // rectangle from these positions.
  m_panes.m_nDividerVert =
      ReadProfileInt(kSectionPanes, kKeyDividerVert, CZELSchedulePanes::kDividerDefault);
  m_panes.m_nDividerHorz =
      ReadProfileInt(kSectionPanes, kKeyDividerHorz, CZELSchedulePanes::kDividerDefault);
  // The profile is outside input: every pane keeps its room in the client,
  // once the window has a size.
  m_bClampDividers = TRUE;
  ClampProfileDividers();
  // The first step that fails skips the rest, and the -1 makes the window's creation fail.
  if (!CreateDatePicker() || !CreateTree() || !CreateView()) return -1;
  m_hcurVert = ::LoadCursor(nullptr, IDC_SIZEWE);
  m_hcurHorz = ::LoadCursor(nullptr, IDC_SIZENS);
  m_pView->m_nAutosize = ReadProfileInt(kSectionWidths, kKeyAutosize, 1);
  m_pView->Refresh();
  m_mapItems.InitHashTable(kItemHashSize);
  // The large table keeps lookups by id short: 100,000 appointments would average about 0.1 per
  // bucket.
  m_mapAppts.InitHashTable(kApptHashSize);
  ModifyStyle(WS_BORDER, 0);
  ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
  m_nBorderType = 0;
  // Windows keeps using the old frame after a style change until SWP_FRAMECHANGED makes it
  // recalculate. The other flags leave position, size, order and activation alone.
  SetWindowPos(nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RegisterChildWindow(m_pView);
  RegisterChildWindow(&m_wndDatePicker);
  RegisterChildWindow(&m_wndTree);
  return 0;
}

BOOL CZELScheduleCtrl::CreateDatePicker() {
  CZELBorder<CZELScheduleDatePickerControlEx>& w = m_wndDatePicker;
  // The settings below each ask for a layout and a redraw: done once.
  CXTPDatePickerControl::CUpdateBatch batch(w);
  if (!w.Create(WS_CHILD | WS_VISIBLE, GetDatePickerRect(), this, ZEL_SCHEDULE_DATEPICKER_ID))
    return FALSE;
  w.SetMultiSelectionMode(FALSE);
  w.ClearSelectionIfNoncontiguous();
  w.SetBorderStyle(0);
  w.SetButtonsVisible(TRUE, FALSE);
  w.SetMaxSelCount(1);
  // Read once for both calls, so that today and the selected day cannot differ when midnight
  // passes between them.
  const COleDateTime dtNow = CXTPCalendarUtils::GetCurrentTime();
  w.SetToday(dtNow);
  w.SetCurSel(dtNow);
  if (w.GetFirstDayOfWeek() != 1) {
    w.SetFirstDayOfWeek(1);
    w.Populate();
  }
  w.InitThemedBorder();
  return TRUE;
}

BOOL CZELScheduleCtrl::CreateTree() {
  const DWORD dwStyle =
      WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
  if (!m_wndTree.Create(dwStyle, GetTreeRect(), this, ZEL_SCHEDULE_TREE_ID)) return FALSE;
  // A failure here costs only the pictures; the tree is still created. The tree does not own its
  // image list, so the list is a member that lasts as long as the tree, while the local bitmap may
  // go once Add has copied it.
  if (m_stateImages.Create(kStateImageWidth, kStateImageHeight, ILC_COLOR24 | ILC_MASK, 2, 1)) {
    CBitmap bmp;
    if (bmp.LoadBitmap(IDB_ZELSCHEDULETREE)) m_stateImages.Add(&bmp, kStateImageMask);
    m_wndTree.SetImageList(&m_stateImages, TVSIL_NORMAL);
  }
  // Without the picture the boxes are flat system boxes.
  m_wndTree.LoadCheckBoxImage(AfxGetResourceHandle(), IDB_ZELSCHEDULECHECKBOX);
  m_wndTree.SetOwner(this);
  m_wndTree.InitThemedBorder();
  return TRUE;
}

BOOL CZELScheduleCtrl::CreateView() {
  auto* pView = new CZELScheduleDay;
  // The view belongs to the control from here on, created or not.
  m_pView = pView;
  // Set before CreateEx, so that messages sent during creation already find them. They are
  // addresses of members of this control, not copies, so the view must not outlive the control.
  pView->m_pDatePicker = &m_wndDatePicker;
  pView->m_pTree = &m_wndTree;
  pView->m_pCancel = &m_bCancel;
  pView->m_pContextMenuOpen = &m_bMenuTracking;
  return pView->CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW)), L"Schedule",
                         WS_CHILD | WS_VISIBLE, GetViewRect(), this, ZEL_SCHEDULE_VIEW_ID);
}

// Must run while the view and the items still exist: Autosize comes from the view and the sizes
// from m_arrItems. An entity with id "A1" and size 24 is written as the value 24 under key A1 in
// the Widths section.
void CZELScheduleCtrl::WriteProfile() {
  CWinApp* pApp = AfxGetApp();
  if (!pApp) return;
  pApp->WriteProfileInt(kSectionPanes, kKeyDividerVert, m_panes.m_nDividerVert);
  pApp->WriteProfileInt(kSectionPanes, kKeyDividerHorz, m_panes.m_nDividerHorz);
  pApp->WriteProfileInt(kSectionWidths, kKeyAutosize, m_pView ? m_pView->m_nAutosize : 0);
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    CZELScheduleItem* pItem = m_arrItems[i];
    // Groups share this array and must not reach the cast to an entity below.
    if (!pItem->IsEntity()) continue;
    // An id that would end the key or the section is not written.
    if (!ZELScheduleIsProfileKey(pItem->m_strId)) continue;
    pApp->WriteProfileInt(kSectionWidths, pItem->m_strId,
                          static_cast<CZELScheduleEntity*>(pItem)->m_nSize);
  }
}

void CZELScheduleCtrl::OnDestroy() {
  // The cursor confinement is system-wide and would outlast the window if a drag were still open.
  EndDividerDrag();
  // An exception may cut these three steps short, but it must not skip the cleanup below. If
  // Disconnect throws, for example, the profile is not written, yet the view and the model are
  // still freed.
  try {
    StopListener();
    Disconnect(TRUE);
    WriteProfile();
  } catch (CException* e) {
    ReportException(L"ZELSchedule::OnDestroy", e);
    e->Delete();
  } catch (...) {
  }
  // A late worker posts nowhere from now on; what it posted is freed.
  m_listener->SetWindow(nullptr);
  // Drained only after the listener has lost the window: in the reverse order, a record posted
  // between the two calls could be left in the queue and leak.
  CZELScheduleListener::DrainPosted(GetSafeHwnd());
  if (m_pView) {
    if (m_pView->GetSafeHwnd()) m_pView->DestroyWindow();
    delete m_pView;
    // With the pointer null, ClearAll and the layout and refresh methods pass over the deleted
    // view.
    m_pView = nullptr;
  }
  // The tree window still exists here, because a parent gets WM_DESTROY before its children, so
  // its items can be removed along with the model.
  ClearAll();
  CZELSocket::ReleaseWinsockUser();
  CZELOleBase::OnDestroy();
}

// --- Model upkeep ---

void CZELScheduleCtrl::ClearAppts() {
  // The entities hold the same appointment pointers, so their lists are emptied before anything is
  // deleted.
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    if (m_arrItems[i]->IsEntity() && !m_arrItems[i]->IsNewTimeBlock()) {
      auto* pEntity = static_cast<CZELScheduleEntity*>(m_arrItems[i]);
      pEntity->m_arrAppts.RemoveAll();
      pEntity->m_arrVisibleAppts.RemoveAll();
    }
  }
  const bool bTree = m_wndTree.GetSafeHwnd() != nullptr;
  for (INT_PTR i = 0; i < m_arrAppts.GetSize(); ++i) {
    CZELScheduleAppt* pAppt = m_arrAppts[i];
    // TVI_ROOT is not a real item: passing it to DeleteItem would remove every item in the tree.
    if (bTree && pAppt->m_hTreeItem && pAppt->m_hTreeItem != TVI_ROOT) {
      // Deselected first, since the tree would otherwise choose a new selection itself, perhaps an
      // appointment that is about to go too.
      if (m_wndTree.GetSelectedItem() == pAppt->m_hTreeItem) m_wndTree.SelectItem(nullptr);
      m_wndTree.DeleteItem(pAppt->m_hTreeItem);
    }
    if (m_pView) m_pView->ForgetAppt(pAppt);
    delete pAppt;
  }
  m_arrAppts.RemoveAll();
  m_mapAppts.RemoveAll();
}

void CZELScheduleCtrl::ClearTimeBlocks() {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    if (m_arrItems[i]->IsEntity() && !m_arrItems[i]->IsNewTimeBlock())
      static_cast<CZELScheduleEntity*>(m_arrItems[i])->DeleteTimeBlocks();
  }
  // The entities' lists let go before the blocks go.
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    if (m_arrItems[i]->IsEntity() && !m_arrItems[i]->IsNewTimeBlock())
      static_cast<CZELScheduleEntity*>(m_arrItems[i])->RemoveAllNewTimeBlocks();
  }
  // The control owns the blocks in this array and deletes each one here, after the view has
  // forgotten it.
  for (INT_PTR i = 0; i < m_arrTimeBlocks.GetSize(); ++i) {
    if (m_pView) m_pView->ForgetTimeBlock(m_arrTimeBlocks[i]);
    delete m_arrTimeBlocks[i];
  }
  m_arrTimeBlocks.RemoveAll();
  m_mapTimeBlocks.RemoveAll();
}

// Appointments and time blocks go first because clearing them walks m_arrItems and writes to the
// entities, which must still be alive. The root group is deleted on its own, so it must never be
// filed in m_arrItems as well. A second call finds empty lists and a null root and does nothing
// more, which lets both OnDestroy and the destructor call it.
void CZELScheduleCtrl::ClearAll() {
  ClearAppts();
  ClearTimeBlocks();
  delete m_pRootGroup;
  m_pRootGroup = nullptr;
  if (m_wndTree.GetSafeHwnd()) m_wndTree.DeleteAllItems();
  // The map and the view's entity list let go of the items before the loop below frees them.
  m_mapItems.RemoveAll();
  if (m_pView) m_pView->m_entities.RemoveAll();
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) delete m_arrItems[i];
  m_arrItems.RemoveAll();
}

// The range passed on is the view's current one, so a change of the shown dates has to reach the
// view before this is called.
void CZELScheduleCtrl::RefreshTreeAppts() {
  if (!m_pView || !m_wndTree.GetSafeHwnd()) return;
  ZELRefreshTreeAppts(m_wndTree, m_arrItems, m_pView->GetRangeStart(), m_pView->GetRangeEnd());
}

void CZELScheduleCtrl::RefreshTreeEntities() {
  if (!m_pView || !m_wndTree.GetSafeHwnd()) return;
  ZELRefreshTreeEntities(m_wndTree, m_arrItems);
}

LRESULT CZELScheduleCtrl::OnMoveApptItem(WPARAM wParam, LPARAM lParam) {
  auto hDrag = reinterpret_cast<HTREEITEM>(wParam);
  auto hTarget = reinterpret_cast<HTREEITEM>(lParam);
  if (!hDrag || !hTarget || !m_wndTree.GetSafeHwnd()) return 0;
  // The host may have removed either item inside BeforeApptDrop: both must
  // still be the tree items of a live appointment and entity.
  bool bDrag = false, bTarget = false;
  // The handles are only compared as values here; neither goes to the tree until both have been
  // found.
  for (INT_PTR i = 0; i < m_arrAppts.GetSize() && !bDrag; ++i)
    bDrag = m_arrAppts[i]->m_hTreeItem == hDrag;
  for (INT_PTR i = 0; i < m_arrItems.GetSize() && !bTarget; ++i)
    bTarget = m_arrItems[i]->IsEntity() && m_arrItems[i]->m_hTreeItem == hTarget;
  if (!bDrag || !bTarget) return 0;
  if (ZELMoveApptItem(m_wndTree, hDrag, hTarget) && m_pView) m_pView->Refresh();
  return 0;
}

// --- Size, dividers and cursor ---

void CZELScheduleCtrl::ClampProfileDividers() {
  // Acts once per creation. A window created at 0 by 0 leaves the flag set, and the first OnSize
  // with a real area clamps; later sizes leave the dividers as they are.
  const CRect rc = ClientRect();
  if (!m_bClampDividers || rc.IsRectEmpty()) return;
  m_panes.ClampDividers(rc);
  m_bClampDividers = FALSE;
}

void CZELScheduleCtrl::OnSize(UINT nType, int cx, int cy) {
  CZELOleBase::OnSize(nType, cx, cy);
  // Comes before the layout, which would otherwise place the panes by unclamped dividers.
  ClampProfileDividers();
  RecalcLayout();
}

LRESULT CZELScheduleCtrl::OnNcHitTest(CPoint point) {
  CPoint pt(point);
  ScreenToClient(&pt);
  // Kept for OnSetCursor, which gets no point of its own. The hit test arrives in screen
  // coordinates, so a copy is converted and the base still receives the original.
  m_nHitZone = m_panes.HitTest(pt);
  return CZELOleBase::OnNcHitTest(point);
}

BOOL CZELScheduleCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  // A child's cursor message is offered to its parent first; FALSE lets the child set its own
  // cursor.
  if (pWnd != this) return FALSE;
  if (m_nHitZone == zelZoneDividerVert && m_hcurVert) {
    ::SetCursor(m_hcurVert);
    return TRUE;
  }
  if (m_nHitZone == zelZoneDividerHorz && m_hcurHorz) {
    ::SetCursor(m_hcurHorz);
    return TRUE;
  }
  return CZELOleBase::OnSetCursor(pWnd, nHitTest, message);
}

void CZELScheduleCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  // The zone of this very point: a message sent without a hit test first
  // still finds the divider under it.
  m_nHitZone = m_panes.HitTest(point);
  int nMode = zelDragNone;
  if (m_nHitZone == zelZoneDividerVert) {
    // With the divider at 200 and a press at 203 the offset is 3, so a move to 250 puts the
    // divider at 247 and it does not jump at the first move.
    m_nDragOffset = point.x - m_panes.m_nDividerVert;
    nMode = zelDragVert;
  } else if (m_nHitZone == zelZoneDividerHorz) {
    m_nDragOffset = point.y - m_panes.m_nDividerHorz;
    nMode = zelDragHorz;
  }
  if (nMode != zelDragNone) {
    m_nDragMode = nMode;
    CRect rcWindow;
    // ClipCursor works in screen coordinates, so the confinement is derived from the window
    // rectangle and not from the client.
    GetWindowRect(&rcWindow);
    const CRect rcClip = m_panes.GetDragClipRect(rcWindow, nMode);
    ::ClipCursor(&rcClip);
    // The panes lie inside the confinement: without the capture their
    // windows would take the moves and the button-up of the drag.
    SetCapture();
  }
  CZELOleBase::OnLButtonDown(nFlags, point);
}

void CZELScheduleCtrl::EndDividerDrag() {
  // Does nothing unless a drag is open, so every way out of a drag may call it. The mode is
  // cleared first; the capture is left to the caller.
  if (m_nDragMode == zelDragNone) return;
  m_nDragMode = zelDragNone;
  ::ClipCursor(nullptr);
}

// A drag whose capture went elsewhere ends, and frees the cursor.
void CZELScheduleCtrl::OnCaptureChanged(CWnd* pWnd) {
  // pWnd is the window that gains the capture.
  if (pWnd != this) EndDividerDrag();
  CZELOleBase::OnCaptureChanged(pWnd);
}

void CZELScheduleCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  CZELOleBase::OnMouseMove(nFlags, point);
  // The grabbed point keeps its distance from the divider's centre.
  if (m_nDragMode == zelDragVert) {
    // No limit is applied here; the cursor confinement set at button down bounds the drag.
    m_panes.m_nDividerVert = point.x - m_nDragOffset;
    RecalcLayout();
  } else if (m_nDragMode == zelDragHorz) {
    m_panes.m_nDividerHorz = point.y - m_nDragOffset;
    RecalcLayout();
  }
}

void CZELScheduleCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_nDragMode != zelDragNone) {
    // Ended before the release, because ReleaseCapture sends WM_CAPTURECHANGED at once and
    // OnCaptureChanged then finds no drag left to end.
    EndDividerDrag();
    if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
  }
  CZELOleBase::OnLButtonUp(nFlags, point);
}

// --- Properties of the panes and the veto ---

long CZELScheduleCtrl::GetCancel() { return m_bCancel ? 1 : 0; }
void CZELScheduleCtrl::SetCancel(long nValue) { m_bCancel = nValue != 0 ? 1 : 0; }

long CZELScheduleCtrl::GetScheduleOnLeft() { return m_panes.m_bScheduleOnLeft ? 1 : 0; }
void CZELScheduleCtrl::SetScheduleOnLeft(long nValue) {
  const BOOL bLeft = nValue != 0;
  // Without this return, setting the same side again could mirror the divider although the view
  // had not moved.
  if (bLeft == m_panes.m_bScheduleOnLeft) return;
  m_panes.m_bScheduleOnLeft = bLeft;
  // A divider on the far half keeps its distance from the other edge.
  const int nHalf = ClientRect().Width() / 2;
  const int nDivider = m_panes.m_nDividerVert;
  // In a client 1000 wide, moving the schedule to the left turns a divider at 200 into 800, and
  // moving it back turns 800 into 200. A divider at 600 stays put when the schedule moves left.
  if ((!bLeft && nDivider > nHalf) || (bLeft && nDivider < nHalf))
    m_panes.m_nDividerVert = ClientRect().Width() - nDivider;
  RecalcLayout();
}

long CZELScheduleCtrl::GetShowCalendar() { return m_panes.m_bShowDatePicker ? 1 : 0; }
void CZELScheduleCtrl::SetShowCalendar(long nValue) {
  // The flag changes before RecalcLayout, which reads it both to compute the rectangles and to
  // decide whether the picker is moved.
  m_panes.m_bShowDatePicker = nValue != 0;
  if (m_wndDatePicker.GetSafeHwnd())
    m_wndDatePicker.ShowWindow(m_panes.m_bShowDatePicker ? SW_SHOW : SW_HIDE);
  RecalcLayout();
}

long CZELScheduleCtrl::GetShowTree() { return m_panes.m_bShowTree ? 1 : 0; }
void CZELScheduleCtrl::SetShowTree(long nValue) {
  m_panes.m_bShowTree = nValue != 0;
  if (m_wndTree.GetSafeHwnd()) m_wndTree.ShowWindow(m_panes.m_bShowTree ? SW_SHOW : SW_HIDE);
  RecalcLayout();
}
