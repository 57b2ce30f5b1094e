// The Schedule control: a date picker and the entity tree in a pane column
// beside the current schedule view, two dividers between them, the model
// of groups, entities, appointments and time blocks, and one listening
// connection to the ZEL Sync Server over which it hears other clients and
// reports its own changes.
//
// Window, panes and dividers: ZELScheduleCtrl.cpp; the panes' and the
// tree's notifications and the control's events: ZELScheduleCtrlNotify.cpp;
// the listening connection and the Server property:
// ZELScheduleCtrlServer.cpp; the properties held by the current view and
// the choice of view: ZELScheduleCtrlView.cpp; the store's methods:
// ZELScheduleCtrlStore.cpp; the list and item properties:
// ZELScheduleCtrlLists.cpp; the records of other clients:
// ZELScheduleCtrlApply.cpp. User-interface thread only; the listener's
// worker reaches the window through posted messages alone.
#pragma once

#include <winsock2.h>
// After winsock2.h:
#include <windows.h>

#include <memory>

#include "controls/schedule/ZELScheduleIds.h"
#include "controls/schedule/control/ZELScheduleListener.h"
#include "controls/schedule/control/ZELSchedulePanes.h"
#include "controls/schedule/control/ZELScheduleTree.h"
#include "controls/schedule/views/ZELBorder.h"
#include "controls/schedule/views/ZELScheduleDatePickerControlEx.h"
#include "controls/schedule/views/ZELScheduleNotify.h"
#include "mfc/core/Array.h"
#include "mfc/core/Map.h"
#include "mfc/win/ImageList.h"
#include "server/ZELControl.h"

class CZELSchedule;
class CZELScheduleAppt;
class CZELScheduleGroup;
class CZELScheduleItem;
class CZELScheduleMsg;
class CZELScheduleNewTimeBlock;

class CZELScheduleCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELScheduleCtrl)
 protected:
#include "controls/schedule/ZELScheduleMembers.h"
#include "mfc/ole/MembersFire.h"

 public:
  // Hash sizes of the item and appointment maps.
  static constexpr UINT kItemHashSize = 1009;
  static constexpr UINT kApptHashSize = 1000117;
  static constexpr int kEntitySizeDefault = 16;

  CZELScheduleCtrl();
  ~CZELScheduleCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_SCHEDULE; }
  void DoPropExchange(CPropExchange* pPX) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;

  // --- Dispatch members: the control's own values ---
  long GetCancel();
  void SetCancel(long nValue);
  long GetScheduleOnLeft();
  void SetScheduleOnLeft(long nValue);
  BSTR GetServer();
  void SetServer(LPCTSTR lpszValue);
  long GetServerValid();
  long GetShowCalendar();
  void SetShowCalendar(long nValue);
  long GetShowTree();
  void SetShowTree(long nValue);
  long GetDate();
  void SetDate(long nValue);
  long GetFirstDayOfWeek();
  void SetFirstDayOfWeek(long nValue);

  // --- Dispatch members: values of the current view (ZELScheduleCtrlView.cpp) ---
  long GetAllowLeadTime();
  void SetAllowLeadTime(long nValue);
  long GetAllowTrailTime();
  void SetAllowTrailTime(long nValue);
  long GetAutosize();
  void SetAutosize(long nValue);
  long GetEnableLeadTrailDisplay();
  void SetEnableLeadTrailDisplay(long nValue);
  long GetEnableMouseMoveEvent();
  void SetEnableMouseMoveEvent(long nValue);
  long GetEntityMinSize();
  void SetEntityMinSize(long nValue);
  BSTR GetFreezeEntity();
  void SetFreezeEntity(LPCTSTR lpszValue);
  long GetHoverTime();
  void SetHoverTime(long nValue);
  BSTR GetConflictBehavior();
  void SetConflictBehavior(LPCTSTR lpszValue);
  long GetInterval();
  void SetInterval(long nValue);
  long GetIntervalSize();
  void SetIntervalSize(long nValue);
  long GetLeftTimeBar();
  void SetLeftTimeBar(long nValue);
  long GetPreventConflict();
  void SetPreventConflict(long nValue);
  long GetRedraw();
  void SetRedraw(long nValue);
  long GetRightTimeBar();
  void SetRightTimeBar(long nValue);
  BSTR GetTimeRange();
  void SetTimeRange(LPCTSTR lpszValue);
  BSTR GetView();
  void SetView(LPCTSTR lpszValue);
  long GetDaysToScroll();
  void SetDaysToScroll(long nValue);

  // --- Dispatch members: appearance (ZELScheduleCtrlView.cpp) ---
  BSTR GetAppointmentMetrics();
  void SetAppointmentMetrics(LPCTSTR lpszValue);
  BSTR GetConflictColor();
  void SetConflictColor(LPCTSTR lpszValue);
  BSTR GetCurrentTimeColor();
  void SetCurrentTimeColor(LPCTSTR lpszValue);
  BSTR GetDateHeaderFormat();
  void SetDateHeaderFormat(LPCTSTR lpszValue);
  BSTR GetGuides();
  void SetGuides(LPCTSTR lpszValue);
  BSTR GetLayout();
  void SetLayout(LPCTSTR lpszValue);
  BSTR GetLeadLayout();
  void SetLeadLayout(LPCTSTR lpszValue);
  BSTR GetTrailLayout();
  void SetTrailLayout(LPCTSTR lpszValue);
  BSTR GetScheduleFonts();
  void SetScheduleFonts(LPCTSTR lpszValue);
  BSTR GetSelectBorderColor();
  void SetSelectBorderColor(LPCTSTR lpszValue);

  // --- Dispatch members: the item store (ZELScheduleCtrlStore.cpp) ---
  void AddAppts(LPCTSTR lpszNewValue);
  void EnsureVisible(LPCTSTR lpszIndex);
  double MapClientToTime(long nValue, long bRoundToNearestInterval);
  long MapTimeToClient(double dValue, long bRoundToNearestInterval);
  void RemoveAppts(LPCTSTR lpszNewValue);
  void AddTimeBlocks(LPCTSTR lpszNewValue);
  void RemoveTimeBlocks(LPCTSTR lpszNewValue);
  void RepositionItem(LPCTSTR lpszEntity, LPCTSTR lpszNewGroup, LPCTSTR lpszBeforeItem);

  // --- Dispatch members: lists and items (ZELScheduleCtrlLists.cpp) ---
  BSTR GetAppointmentList();
  void SetAppointmentList(LPCTSTR lpszValue);
  BSTR GetEntityList();
  void SetEntityList(LPCTSTR lpszValue);
  BSTR GetTimeBlockList();
  void SetTimeBlockList(LPCTSTR lpszValue);
  BSTR GetSelAppt();
  void SetSelAppt(LPCTSTR lpszValue);
  BSTR GetAppt(LPCTSTR lpszIndex);
  void SetAppt(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetApptLocked(LPCTSTR lpszIndex);
  void SetApptLocked(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetApptFlag(LPCTSTR lpszIndex);
  void SetApptFlag(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetApptFlags(LPCTSTR lpszIndex);
  void SetApptFlags(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetApptRect(LPCTSTR lpszIndex);
  void SetApptRect(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetApptField(LPCTSTR lpszIndex);
  void SetApptField(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetApptFields(LPCTSTR lpszIndex);
  void SetApptFields(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetEntity(LPCTSTR lpszIndex);
  void SetEntity(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  long GetEntityChecked(LPCTSTR lpszIndex);
  void SetEntityChecked(LPCTSTR lpszIndex, long nValue);
  long GetEntitySize(LPCTSTR lpszIndex);
  void SetEntitySize(LPCTSTR lpszIndex, long nValue);
  BSTR GetEntityTimeBlocks(LPCTSTR lpszIndex);
  void SetEntityTimeBlocks(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  long GetEntityUnassigned(LPCTSTR lpszIndex);
  void SetEntityUnassigned(LPCTSTR lpszIndex, long nValue);
  long GetItemExpanded(LPCTSTR lpszIndex);
  void SetItemExpanded(LPCTSTR lpszIndex, long nValue);

  // How long a ServerValid read waits for the listener's answer.
  static constexpr DWORD kServerValidWaitMs = 5000;

  // --- Panes ---
  CRect GetDatePickerRect() const;
  CRect GetTreeRect() const;
  CRect GetViewRect() const;
  CRect GetVertDividerRect() const;
  CRect GetHorzDividerRect() const;
  void RecalcLayout();

  // --- Model upkeep ---
  void ClearAppts();
  void ClearTimeBlocks();
  void ClearAll();
  void RefreshTreeAppts();
  void RefreshTreeEntities();

  // Sends the record to the sync server over the listening connection:
  // nothing while a list is loading or without a line.
  void Broadcast(const CZELScheduleMsg& record);
  // Whether Broadcast would send now: not loading, a line up.
  bool CanBroadcast() const;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  afx_msg LRESULT OnMoveApptItem(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnScheduleMsg(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnScheduleLine(WPARAM wParam, LPARAM lParam);
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

  // --- Members ---
  BYTE m_bCancel = 0;
  // Set while a list property replaces a whole list: nothing is broadcast.
  BYTE m_bLoading = 0;
  // Dividers, shown panes and the side of the view.
  CZELSchedulePanes m_panes;
  int m_nDragOffset = 0;
  UINT m_nServerPort = 0;
  CImageList m_stateImages;
  CString m_strUserId;
  CString m_strServerHost;
  HCURSOR m_hcurVert = nullptr;
  HCURSOR m_hcurHorz = nullptr;
  int m_nHitZone = zelZoneView;
  int m_nDragMode = zelDragNone;
  // Dividers read from the profile wait for a client to be clamped to.
  BOOL m_bClampDividers = FALSE;
  std::shared_ptr<CZELScheduleListener> m_listener;
  CZELSchedule* m_pView = nullptr;
  CZELBorder<CZELScheduleTree> m_wndTree;
  CZELBorder<CZELScheduleDatePickerControlEx> m_wndDatePicker;
  CZELScheduleGroup* m_pRootGroup = nullptr;
  CMap<CString, LPCWSTR, CZELScheduleItem*, CZELScheduleItem*> m_mapItems{10};
  CMap<CString, LPCWSTR, CZELScheduleAppt*, CZELScheduleAppt*> m_mapAppts;
  CArray<CZELScheduleItem*, CZELScheduleItem*> m_arrItems;
  CArray<CZELScheduleAppt*, CZELScheduleAppt*> m_arrAppts;
  CMap<CString, LPCWSTR, CZELScheduleNewTimeBlock*, CZELScheduleNewTimeBlock*> m_mapTimeBlocks;
  CArray<CZELScheduleNewTimeBlock*, CZELScheduleNewTimeBlock*> m_arrTimeBlocks;

 private:
  friend struct CZELScheduleCtrlTestAccess;
  // The wait in force: kServerValidWaitMs; tests of a silent server shorten it.
  static DWORD s_dwServerValidWaitMs;

  // Creation steps of the panes and the view; FALSE stops the creation.
  BOOL CreateDatePicker();
  BOOL CreateTree();
  BOOL CreateView();
  void WriteProfile();
  void ClampProfileDividers();
  void EndDividerDrag();
  CRect ClientRect() const;

  // --- Notifications (ZELScheduleCtrlNotify.cpp) ---
  // Clears Cancel, fires through fire, answers 1 unless the host set it.
  template <class Fire>
  LRESULT Query(Fire fire);
  LRESULT OnViewNotify(NMHDR* pHdr);
  LRESULT OnTreeNotify(NMHDR* pHdr);
  void OnAfterApptDrop(const NMSCHEDULEDRAG& drag);
  void OnTreeSelChanged(const NMTREEVIEWW& tv);
  void OnTreeApptClick(LPCWSTR lpszButton, bool bDouble);
  void OnDatePickerSelChanged();
  CZELScheduleAppt* FindAppt(const CString& strId) const;
  // The group or entity of the id (exact), else null.
  CZELScheduleItem* FindItem(const CString& strId) const;
  CZELScheduleEntity* FindEntity(const CString& strId) const;
  // A new view of the kind built from the current one; null for kinds
  // without a view.
  CZELSchedule* MakeView(int nKind) const;
  // Moves pAppt to the entity of strEntityId when there is one, else back
  // to the entity it came from; the view's selection goes when the
  // appointment left the shown day.
  void PlaceAppt(CZELScheduleAppt* pAppt, CZELScheduleEntity* pOld, const CString& strEntityId);
  void ClearSelectionOffDay(CZELScheduleAppt* pAppt);
  // Files a new appointment in the list and the map, not yet in the tree;
  // null (and pAppt freed) when its id is already filed.
  CZELScheduleAppt* StoreNewAppt(std::unique_ptr<CZELScheduleAppt> pAppt);
  // Deletes the appointment after every reference to it went: view, tree,
  // entity, list and map.
  void DeleteAppt(CZELScheduleAppt* pAppt);
  void SendApptFlags(CZELScheduleAppt* pAppt);
  void SendApptFields(CZELScheduleAppt* pAppt);
  void InvalidateView();
  void InvalidateViewAppt(CZELScheduleAppt* pAppt);

  // --- Records of other clients (ZELScheduleCtrlApply.cpp) ---
  void ApplyRecord(const CZELScheduleMsg& record);
  void OnServerLockAppt(const CZELScheduleMsg& record, BOOL bLock);
  void OnServerNewAppt(const CZELScheduleMsg& record);
  void OnServerUpdateAppt(const CZELScheduleMsg& record, BOOL bTimesOnly);
  void OnServerUpdateEntity(const CZELScheduleMsg& record);
  void OnServerRemoveAppt(const CZELScheduleMsg& record);
  void OnServerApptFlag(const CZELScheduleMsg& record);
  void OnServerApptFields(const CZELScheduleMsg& record);

  // --- Listening connection (ZELScheduleCtrlServer.cpp) ---
  void StopListener();
  void Disconnect(BOOL bNotifyServer);

  DECLARE_MESSAGE_MAP()
};
