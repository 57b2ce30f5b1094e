// CZELSchedule: the abstract base window of the Schedule control's views
// (the vertical day view and the two horizontal views). It holds what
// every view shares: the shown date and time range, the interval grid, the
// display switches the control's properties set, the colours, fonts and
// appointment layouts and the entities shown; it declares the operations
// through which the control drives the current view, sends the views'
// notifications to the control and navigates the date through the
// control's date picker pane while an appointment is dragged.
//
// Construction, settings and texts: ZELSchedule.cpp; window messages:
// ZELScheduleMessages.cpp; notifications: ZELScheduleNotify.cpp; date
// navigation: ZELScheduleDateNav.cpp.
#pragma once

#include <functional>

#include "controls/schedule/layout/ZELScheduleLayoutManager.h"
#include "controls/schedule/views/ZELBorder.h"
#include "controls/schedule/views/ZELScheduleDatePickerControlEx.h"
#include "controls/schedule/views/ZELScheduleNotify.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELFont.h"
#include "core/values/ZELDataDate.h"
#include "core/values/ZELDataDateTime.h"
#include "core/values/ZELDataTime.h"
#include "mfc/core/Array.h"

class CZELData;
class CZELImage;
class CZELScheduleAppt;
class CZELScheduleEntity;
class CZELScheduleGroup;
class CZELScheduleNewTimeBlock;
class CZELScheduleTree;

class CZELSchedule : public CZELBorder<CWnd> {
  DECLARE_DYNAMIC(CZELSchedule)

 public:
  // The one-minute repaint timer of the current-time line.
  static constexpr UINT_PTR kMinuteTimer = 100;
  static constexpr UINT kMinuteTimerPeriod = 60000;

  CZELSchedule();
  // What a view built in place of src takes over: date, range, entities,
  // panes, switches, colours, fonts and layouts; not the selection, the
  // scroll positions or any other view state.
  CZELSchedule(const CZELSchedule& src);
  CZELSchedule& operator=(const CZELSchedule&) = delete;
  ~CZELSchedule() override;

  // --- The view contract, in slot order ---
  virtual int GetViewType() = 0;
  virtual void Draw(CDC* pDC, CRect rcClient, CRect rcPaint) = 0;
  virtual void Refresh() = 0;
  virtual CZELScheduleAppt* GetSelectedAppt() = 0;
  virtual void SelectAppt(CZELScheduleAppt* pAppt, BOOL bNotify) = 0;
  virtual void EnsureApptVisible(CZELScheduleAppt* pAppt) = 0;
  virtual void EnsureEntityVisible(CZELScheduleEntity* pEntity) = 0;
  virtual void InvalidateSelectedAppt() = 0;
  virtual void OnRangeChanged() = 0;
  virtual CZELScheduleAppt* ForgetAppt(CZELScheduleAppt* pAppt) = 0;
  virtual CZELScheduleNewTimeBlock* ForgetTimeBlock(CZELScheduleNewTimeBlock* pBlock) = 0;
  virtual void RecalcLayout() = 0;
  virtual void ReleaseCache() = 0;
  virtual void ScrollTimeLines(int nLines) = 0;
  virtual void OnDateChanged() {}
  virtual void ScrollToCurrentDay() {}
  virtual void UpdateDatePicker();
  virtual CRect* GetApptRect(CRect* pOut, CZELScheduleAppt* pAppt, const CRect* pColumn,
                             BOOL bInset) = 0;
  virtual void InvalidateEntity(CZELScheduleEntity* pEntity) = 0;
  virtual void InvalidateAppt(CZELScheduleAppt* pAppt) = 0;
  virtual void InvalidateTimeBlock(CZELScheduleNewTimeBlock* pBlock) = 0;
  virtual void InvalidateTimeBars() = 0;
  virtual double MapClientToTime(int nPos, BOOL bRoundToNearestInterval) = 0;
  virtual int MapTimeToClient(double dTime, BOOL bRoundToNearestInterval) = 0;

  // --- Entities ---
  void AddEntity(CZELScheduleEntity* pEntity);
  BOOL HasEntity(CZELScheduleEntity* pEntity) const;
  void SetEntitiesFromGroup(CZELScheduleGroup* pRoot);
  void AddGroupEntities(CZELScheduleGroup* pGroup);

  // --- Date and range ---
  void SetDate(CZELDataDate date, BOOL bRefresh);
  CZELDataDate GetDate() const { return m_date; }
  CZELDataDateTime GetRangeStart() const { return m_dtRangeStart; }
  CZELDataDateTime GetRangeEnd() const { return m_dtRangeEnd; }
  // Hours clamped to 0..23 and 1..24, the end after the start; the group at
  // least 1.
  void SetTimeRange(int nStartHour, int nEndHour, int nIntervalGroup);
  // The interval group as the views use it: at least 1, also before the
  // time range was first set.
  int GetIntervalGroup() const { return m_nIntervalGroup > 0 ? m_nIntervalGroup : 1; }
  // The time rounded to the nearest interval boundary (an exact half
  // rounds down), within 00:00 .. 23:59.
  CZELDataTime RoundTimeToInterval(const CZELDataTime& time) const;

  // --- Settings in text form ---
  CString GetFrozenEntityId() const;
  void SetFrozenEntity(LPCWSTR lpszId);
  CString GetConflictColorText() const { return m_clrConflict.GetText(); }
  CString GetSelectBorderColorText() const { return m_clrSelectBorder.GetText(); }
  CString GetCurrentTimeColorText() const { return m_clrCurrentTime.GetText(); }
  CString GetDateHeaderFormat() const { return m_strDateHeaderFormat; }
  CString GetLayoutText() const { return m_layout.GetText(); }
  CString GetLeadLayoutText() const { return m_leadLayout.GetText(); }
  CString GetTrailLayoutText() const { return m_trailLayout.GetText(); }
  CString GetFontsText();
  void SetFontsText(LPCWSTR lpszText);
  CString GetApptMetricsText() const;
  void SetApptMetricsText(LPCWSTR lpszText);
  void ResetLayouts();

  // --- Notifications to the control ---
  static CString GetHitPartName(int nPart);
  void NotifyApptClick(CZELScheduleAppt* pAppt, LPCWSTR lpszButton);
  void NotifyApptDblClick(CZELScheduleAppt* pAppt, LPCWSTR lpszButton);
  void NotifyScheduleClick(CZELScheduleEntity* pEntity, LPCWSTR lpszButton, LPCWSTR lpszLocation);
  void NotifyScheduleDblClick(CZELScheduleEntity* pEntity, LPCWSTR lpszButton,
                              LPCWSTR lpszLocation);
  void NotifyMouseMove(CZELScheduleEntity* pEntity, CZELScheduleAppt* pAppt,
                       CZELScheduleNewTimeBlock* pBlock, LPCWSTR lpszLocation);
  BOOL QueryBeforeApptDrag(CZELScheduleAppt* pAppt);
  void NotifyCancelApptDrag(CZELScheduleAppt* pAppt);
  BOOL QueryBeforeApptDrop(CZELScheduleAppt* pAppt, LPCWSTR lpszEntityId, LPCWSTR lpszOldEntityId,
                           CZELDataDateTime dtOldStart, CZELDataDateTime dtOldEnd,
                           CZELDataDateTimeSpan spanOldLead, CZELDataDateTimeSpan spanOldTrail);
  void NotifyAfterApptDrop(CZELScheduleAppt* pAppt, LPCWSTR lpszOldEntityId,
                           CZELDataDateTime dtOldStart, CZELDataDateTime dtOldEnd,
                           CZELDataDateTimeSpan spanOldLead, CZELDataDateTimeSpan spanOldTrail);
  BOOL QueryBeforeNewApptDrag(LPCWSTR lpszEntityId, CZELDataDateTime dtStart);
  void NotifyCancelNewApptDrag(LPCWSTR lpszEntityId);
  BOOL QueryBeforeNewApptDrop(LPCWSTR lpszEntityId, LPCWSTR lpszCopyAppt, CZELDataDateTime dtStart,
                              CZELDataDateTime dtEnd);
  void NotifyAfterNewApptDrop(LPCWSTR lpszEntityId, LPCWSTR lpszCopyAppt, CZELDataDateTime dtStart,
                              CZELDataDateTime dtEnd);
  void NotifySelectionChanged(CZELScheduleAppt* pOldAppt, CZELScheduleAppt* pNewAppt);
  void NotifyDateChanged(CZELDataDate date);
  void NotifyApptHover(CZELScheduleAppt* pAppt);
  void NotifyTimeBlockClick(CZELScheduleNewTimeBlock* pBlock, LPCWSTR lpszButton);
  void NotifyTimeBlockDblClick(CZELScheduleNewTimeBlock* pBlock, LPCWSTR lpszButton);
  void NotifyTimeBlockHover(CZELScheduleNewTimeBlock* pBlock);

  // Marks conflicting time over the area as far as the DC's clipping
  // allows: the conflict colour blended with constant alpha through
  // m_bmpBlend, or a 45-degree hatch 5 pixels apart without that bitmap.
  void FillConflictArea(CDC* pDC, CRect rcArea);

  // --- Date navigation through the date picker pane ---
  BOOL IsOverDatePicker(CPoint pt);
  void ShowDateInDatePicker(const CZELDataDate& date);
  BOOL DragOverDatePicker(UINT nFlags, const CZELData* pCurrentDate, CPoint pt);
  BOOL DropOnDatePicker(UINT nFlags, const CZELData* pCurrentDate, CPoint pt);

  // Where the senders and the date navigation read the current message's
  // position and time (GetMessagePos, GetMessageTime); tests replace them.
  static DWORD(WINAPI* s_pfnGetMessagePos)();
  static LONG(WINAPI* s_pfnGetMessageTime)();
  // Whether layered windows can be made (the drag window of every view);
  // tests replace it.
  static BOOL (*s_pfnHasLayeredWindows)();

  // --- Members, in the order the views know them ---
  BYTE m_bRedraw = 1;
  BYTE m_bPreventConflict = 1;
  BYTE m_bLeftTimeBar = 1;
  BYTE m_bRightTimeBar = 0;
  BYTE m_bAllowLeadTime = 1;
  BYTE m_bAllowTrailTime = 1;
  BYTE m_bMouseMoveEvents = 0;
  BYTE m_bConflictAll = 0;
  BYTE m_bConflictByClass = 0;
  BYTE m_bTrackingMouse = 0;
  BYTE m_bLeadTrailDisplay = 1;
  int m_nInterval = 30;
  int m_nIntervalSize = 16;
  int m_nStartMinute = 0;
  int m_nEndMinute = 1440;
  int m_nEntityMinSize = 175;
  int m_nFrozenEntity = -1;
  int m_nIntervalGroup = 0;
  int m_nCurrentTimeGlow = 24;
  int m_nApptCornerSize = 16;
  int m_nApptTextMargin = 8;
  int m_nDaysToScroll = 3;
  CZELDataDate m_date;
  CZELDataDateTime m_dtRangeStart;
  CZELDataDateTime m_dtRangeEnd;
  CString m_strDateHeaderFormat{L"MMMM DD, YYYY"};
  CColorString m_clrConflict{L"RGB{255, 0, 0}"};
  // "None" drops the selected appointment's frame.
  CColorString m_clrSelectBorder{COLOR_HIGHLIGHT, TRUE, TRUE};
  CColorString m_clrCurrentTime{L"S S=100 C"};
  CZELFont m_fontDateHeader;
  CZELFont m_fontTimeBarHour;
  CZELFont m_fontTimeBarMinute;
  CZELFont m_fontEntityTitle;
  CZELFont m_fontEntitySubtitle;
  CZELScheduleLayoutManager m_layout;
  CZELScheduleLayoutManager m_leadLayout;
  CZELScheduleLayoutManager m_trailLayout;
  BYTE m_nGuides = 0;
  int m_nAutosize = 1;
  int m_nHoverTime = HOVER_DEFAULT;
  CPoint m_ptDwell{0, 0};
  CZELBorder<CZELScheduleDatePickerControlEx>* m_pDatePicker = nullptr;
  CZELBorder<CZELScheduleTree>* m_pTree = nullptr;
  DWORD m_dwDwellTime = 0;
  CArray<CZELScheduleEntity*, CZELScheduleEntity*> m_entities;
  // The control's Cancel flag, which the before-queries clear and read
  // back; the control sets it with its panes. Not owned; may be null.
  BYTE* m_pCancel = nullptr;
  // The control's flag of its open context menu, under which the cursor
  // is left to the default. Not owned; may be null.
  const BYTE* m_pContextMenuOpen = nullptr;
  // The small scratch bitmap of constant-alpha blends (only its top-left
  // 4 x 4 pixels are used, filled with the colour each time); the views
  // load it. Without it, conflicts are hatched.
  CBitmap m_bmpBlend;

 protected:
  // --- The drop of a moved or resized appointment (ZELScheduleDrop.cpp) ---
  // What a press saved of the dragged appointment; a refused drop and a
  // cancel put it back.
  struct DragSaved {
    CZELScheduleEntity* pEntity;
    CZELDataDateTime start;
    CZELDataDateTime end;
    CZELDataDateTimeSpan lead;
    CZELDataDateTimeSpan trail;
  };
  // The release of a move (bMove) or a resize of pAppt at point, in the
  // view's drag mode nMode: a copy proposed with Ctrl, the move or resize
  // committed on the entity under the point or on a day of the date picker
  // pane, a refusal restored. The host may take the held items away in
  // every event; the drop then ends through AbandonDrop.
  void DropAppt(CZELScheduleAppt* pAppt, int nMode, BOOL bMove, CPoint point);

  // What the drop asks of the view, which keeps the drag under its own names.
  virtual CZELScheduleEntity* EntityFromPoint(int x, int y) = 0;
  virtual DragSaved SavedAtPress() const = 0;
  // The drag window gives way (the appointment painting skips pAppt while
  // the drop runs) and pAppt is held across the host's events.
  virtual void HoldDrop(CZELScheduleAppt* pAppt) = 0;
  virtual void LetGoOfDrop() = 0;
  // The end of a drop that went through.
  virtual void EndDrop() { LetGoOfDrop(); }
  // Whether an event took away the held appointment, its entity at the
  // press or pAlso.
  virtual BOOL DropLost(CZELScheduleEntity* pAlso) = 0;
  // Ends a drop whose items went away, without touching what is gone.
  virtual void AbandonDrop(CZELScheduleAppt* pAppt, int nMode) = 0;
  virtual void RestoreDragged(CZELScheduleAppt* pAppt) = 0;
  virtual void CancelDrag(CZELScheduleAppt* pAppt, int nMode) = 0;
  // Whether a resize released with no entity to land on tries a day of
  // the date picker pane, as a move does: the horizontal views' release
  // does, the day view's only for a move.
  virtual bool ResizeMayLandOnPane() const { return false; }

  // The entity, or null when it is no longer one of the view's.
  CZELScheduleEntity* Shown(CZELScheduleEntity* pEntity) const {
    return pEntity && HasEntity(pEntity) ? pEntity : nullptr;
  }

  // --- The appointment picture of every view (ZELScheduleApptPaint.cpp) ---
  // The paint flags whose bits both views' painters share.
  static constexpr UINT kApptLocked = 0x010;
  static constexpr UINT kApptSelected = 0x020;
  static constexpr UINT kApptHot = 0x040;
  static constexpr UINT kApptCopy = 0x100;
  // What sets one view's appointment picture apart from the other's.
  struct ApptPicture {
    // Time runs down the day view's columns and to the right along the
    // horizontal views' rows: the lead part splits off the time start,
    // the trail part off its end.
    bool bTimeRunsDown;
    // The view's own flag bits: an edge beyond the shown range at the
    // start and at the end, the inverted drag outline, and the header's
    // edge drawn again over the appointment.
    UINT nCutStart;
    UINT nCutEnd;
    UINT nInvert;
    UINT nRepairHeader;
    // Where the header ends on the time axis (the header height or the
    // entity column width).
    int nHeaderEnd;
    // Whether a cut edge also takes away the band along the body's top
    // (start) and bottom (end); the multi-day view keeps both bands.
    bool bCutsRemoveBands;
    CZELImage* pLock;
    CZELImage* pCopy;
    // The view's outline and, when asked, inner outline of a rectangle.
    std::function<void(CRgn* pOuter, CRgn* pInner, UINT nFlags, const CRect& rc)> shape;
  };
  // One appointment (or its inverted outline) into rc, lead and trail
  // included: the lead and trail parts split off along the time axis, the
  // badges, the parts' fill and texts, the body with its bands, texts and
  // badges, and the header's edge. Only the time-axis sides of pTextBounds
  // bound the body's texts. The DC is left as found.
  void PaintApptPicture(CDC* pDC, const RECT* pTextBounds, CZELScheduleAppt* pAppt, UINT nFlags,
                        CRect rc, const ApptPicture& picture);
  // The rounded rectangle every appointment shape starts from, held by
  // pOuter, and, when given, pInner: the same less the body's frame (2
  // pixels when selected with a select border colour, else 1). Whatever
  // the two held before is released.
  void RoundApptOutline(CRgn* pOuter, CRgn* pInner, UINT nFlags, const CRect& rc) const;

  // m_dtRangeStart and m_dtRangeEnd for m_date and the time range.
  void ComputeRange();
  // The five fonts in their order as text: hour, minute, title, subtitle,
  // date header.
  CZELFont* FontAt(int i);

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseHover(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

 private:
  void InitMembers();
  // Sends the record to the parent; the parent's answer is not used.
  void Send(NMHDR& hdr, UINT nCode);
  // An appointment's or time block's click notice (with the point or not).
  void SendItemClick(UINT nCode, const CString& strId, LPCWSTR lpszButton, BOOL bPoint);
  // The schedule's own click notice, with the point.
  void SendScheduleHit(UINT nCode, CZELScheduleEntity* pEntity, LPCWSTR lpszButton,
                       LPCWSTR lpszLocation);
  // Clears the Cancel flag, sends, and answers whether it stayed clear.
  BOOL Query(NMHDR& hdr, UINT nCode);
  // The message position in the control's client coordinates, as "x,y".
  CString ClientPointText() const;
  // Makes the date the shown one from the pane: selects it there, repaints
  // both windows and tells the control.
  void SwitchToDate(const CZELDataDate& date);
};
