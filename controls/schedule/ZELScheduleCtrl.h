// The Schedule control: a date picker and the entity tree in a pane column
// beside the current schedule view, two dividers between them, the model
// of groups, entities, appointments and time blocks, and one listening
// connection to the ZEL Sync Server over which it hears other clients and
// reports its own changes.
//
// Window, panes and dividers: ZELScheduleCtrl.cpp; the panes' and the
// tree's notifications and the control's events: ZELScheduleCtrlNotify.cpp;
// the listening connection and the Server property:
// ZELScheduleCtrlServer.cpp. User-interface thread only; the listener's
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
#include "mfc/ole/MembersFire.h"
#include "controls/schedule/ZELScheduleMembers.h"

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

  // --- Dispatch members ---
  long GetCancel();
  void SetCancel(long nValue);
  long GetScheduleOnLeft();
  void SetScheduleOnLeft(long nValue);
  BSTR GetServer();
  void SetServer(LPCTSTR lpszValue);
  long GetShowCalendar();
  void SetShowCalendar(long nValue);
  long GetShowTree();
  void SetShowTree(long nValue);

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

  // --- Listening connection (ZELScheduleCtrlServer.cpp) ---
  void StopListener();
  void Disconnect(BOOL bNotifyServer);

  DECLARE_MESSAGE_MAP()
};
