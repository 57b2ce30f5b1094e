// The Calendar control: a frame around the calendar window, its caption bar
// and a date picker, linked by a calendar controller. The host fills it
// with calendars, labels and appointments as delimited lists and hears
// view, date, selection and edit changes as events.
//
// Frame, children and layout: ZELCalendarCtrl.cpp; the frame's properties:
// ZELCalendarCtrlView.cpp; themes: ZELCalendarCtrlTheme.cpp; the lists and
// per-appointment properties: ZELCalendarCtrlLists.cpp; the notifications,
// events and SelAppts: ZELCalendarCtrlEvents.cpp; the stored selection:
// lists/ZELCalendarSelection.cpp. User-interface thread only.
#pragma once

#include <windows.h>

#include "controls/calendar/ZELCalendarIds.h"
#include "controls/calendar/ZELCalendarSink.h"
#include "controls/calendar/lists/ZELCalendarSelection.h"
#include "core/helpers/ZELMap.h"
#include "core/values/ZELDataDate.h"
#include "server/ZELControl.h"
#include "xtp/calendar/model/XTPCalendarPtrs.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarControl.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarController.h"
#include "xtp/datepicker/XTPDatePickerControl.h"

class CXTPCalendarData;
class CXTPCalendarEvent;
class CXTPCalendarPainter;
class CXTPCalendarSchedule;
class CXTPCalendarViewEvents;
class CXTPResourceImages;

class CZELCalendarCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELCalendarCtrl)
 protected:
#include "mfc/ole/MembersFire.h"
#include "controls/calendar/ZELCalendarMembers.h"

 public:
  // Names the field that holds the control's notification sink.
  struct C_m_Sink_Informator {};
  using CSink = CXTPNotifySinkBaseImpl<CZELCalendarCtrl, C_m_Sink_Informator>;

  CZELCalendarCtrl();
  ~CZELCalendarCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_CALENDAR; }
  void DoPropExchange(CPropExchange* pPX) override;
  void OnControlGotFocus(CWnd* pOldWnd) override;

  // --- Dispatch members: the frame (ZELCalendarCtrlView.cpp, ZELCalendarCtrlTheme.cpp) ---
  long GetCancel();
  void SetCancel(long nValue);
  long GetCaptionVisible();
  void SetCaptionVisible(long nValue);
  long GetDatePickerVisible();
  void SetDatePickerVisible(long nValue);
  BSTR GetFirstDayOfWeek();
  void SetFirstDayOfWeek(LPCTSTR lpszValue);
  long GetFirstWeekOfYearDays();
  void SetFirstWeekOfYearDays(long nValue);
  BSTR GetTheme();
  void SetTheme(LPCTSTR lpszValue);
  BSTR GetView();
  void SetView(LPCTSTR lpszValue);

  // --- Dispatch members: lists and appointments (ZELCalendarCtrlLists.cpp) ---
  BSTR GetLabels();
  void SetLabels(LPCTSTR lpszValue);
  BSTR GetApptList();
  void SetApptList(LPCTSTR lpszValue);
  BSTR GetApptBody(LPCTSTR lpszApptID);
  void SetApptBody(LPCTSTR lpszApptID, LPCTSTR lpszValue);
  BSTR GetApptBusyStatus(LPCTSTR lpszApptID);
  void SetApptBusyStatus(LPCTSTR lpszApptID, LPCTSTR lpszValue);
  BSTR GetApptEnd(LPCTSTR lpszApptID);
  void SetApptEnd(LPCTSTR lpszApptID, LPCTSTR lpszValue);
  long GetApptHasReminder(LPCTSTR lpszApptID);
  void SetApptHasReminder(LPCTSTR lpszApptID, long nValue);
  BSTR GetApptImportance(LPCTSTR lpszApptID);
  void SetApptImportance(LPCTSTR lpszApptID, LPCTSTR lpszValue);
  long GetApptIsMeeting(LPCTSTR lpszApptID);
  void SetApptIsMeeting(LPCTSTR lpszApptID, long nValue);
  long GetApptIsPrivate(LPCTSTR lpszApptID);
  void SetApptIsPrivate(LPCTSTR lpszApptID, long nValue);
  BSTR GetApptLabel(LPCTSTR lpszApptID);
  void SetApptLabel(LPCTSTR lpszApptID, LPCTSTR lpszValue);
  BSTR GetApptLocation(LPCTSTR lpszApptID);
  void SetApptLocation(LPCTSTR lpszApptID, LPCTSTR lpszValue);
  BSTR GetApptParentCalendar(LPCTSTR lpszApptID);
  void SetApptParentCalendar(LPCTSTR lpszApptID, LPCTSTR lpszValue);
  long GetApptReminderMinutes(LPCTSTR lpszApptID);
  void SetApptReminderMinutes(LPCTSTR lpszApptID, long nValue);
  BSTR GetApptReminderSound(LPCTSTR lpszApptID);
  void SetApptReminderSound(LPCTSTR lpszApptID, LPCTSTR lpszValue);
  BSTR GetApptStart(LPCTSTR lpszApptID);
  void SetApptStart(LPCTSTR lpszApptID, LPCTSTR lpszValue);
  BSTR GetApptSubject(LPCTSTR lpszApptID);
  void SetApptSubject(LPCTSTR lpszApptID, LPCTSTR lpszValue);
  long GetApptIsAllDay(LPCTSTR lpszApptID);
  void SetApptIsAllDay(LPCTSTR lpszApptID, long nValue);
  BSTR GetCalendarList();
  void SetCalendarList(LPCTSTR lpszValue);
  BSTR GetCalendarName(LPCTSTR lpszCalendarID);
  void SetCalendarName(LPCTSTR lpszCalendarID, LPCTSTR lpszValue);
  void AddAppts(LPCTSTR lpszApptList);
  void AddLabels(LPCTSTR lpszLabelList);
  void AddCalendars(LPCTSTR lpszCalendarList);
  void EnsureVisible(LPCTSTR lpszApptID);
  void SelectAppt(LPCTSTR lpszApptID);

  // --- Dispatch members: the selection (ZELCalendarCtrlEvents.cpp) ---
  BSTR GetSelAppts();

  // --- Frame ---
  void RecalcLayout();
  // Anything else than the names and codes of the view table gives 0 (day);
  // a match also sets or clears the week display mode where the table says.
  int GetViewTypeFromName(LPCTSTR lpszName);
  // Empty for a type outside 0 to 5.
  static CString GetViewName(int nViewType);

  // --- Lists (ZELCalendarCtrlLists.cpp) ---
  void ClearAppts();
  void ClearCalendars();
  // The provider of the calendar window's first resource when it is open.
  CXTPCalendarData* FindDataProvider() const;
  // The provider gives a copy of the stored event: the caller holds it.
  CXTPCalendarEventPtr FindAppt(LPCTSTR lpszApptID) const;
  void UpdateAppt(CXTPCalendarEvent* pEvent);
  CXTPCalendarSchedule* FindCalendar(LPCTSTR lpszCalendarID) const;
  static int BusyStatusFromText(LPCTSTR lpszText);
  static CString BusyStatusToText(int nBusyStatus);
  static int ImportanceFromText(LPCTSTR lpszText);
  static CString ImportanceToText(int nImportance);

  // --- Notifications (ZELCalendarCtrlEvents.cpp) ---
  void OnBeforeEditOperation(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam);
  void OnSelectionChanged(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam);
  void OnViewChanged(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam);
  void OnCalendarLButtonUp(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam);
  void CheckVisibleDates();
  // The appointment id of an event (empty when it has none), and the ids
  // of the events of a collection or of the stored selection joined by ";".
  CString GetApptId(DWORD dwEventID) const;
  CString MakeIdList(CXTPCalendarViewEvents* pViewEvents) const;
  CString MakeSelectionIdList() const;

  CXTPCalendarControl& GetCalendar() { return m_wndCalendar; }
  CXTPCalendarCaptionBarControl& GetCaptionBar() { return m_wndCaptionBar; }
  CXTPDatePickerControl& GetDatePicker() { return m_wndDatePicker; }

  // One counter of event ids for every Calendar control of the process.
  static DWORD s_nNextEventId;

 protected:
  CSink m_sink{this};
  BYTE m_bCancel = 0;
  BYTE m_bDatePickerVisible = 1;
  BYTE m_bCaptionVisible = 1;
  CString m_strTheme;
  CXTPCalendarControl m_wndCalendar;
  CXTPCalendarController m_calendarController;
  CXTPCalendarCaptionBarControl m_wndCaptionBar;
  CXTPDatePickerControl m_wndDatePicker;
  CZELDblMap<DWORD> m_mapAppts;
  CZELDblMap<UINT> m_mapCalendars;
  CZELDblMap<int> m_mapLabels;
  CZELCalendarSelectedEvents m_selectedEvents;
  // The text of the last report: the ids it names may be cleared since.
  CString m_strSelAppts;
  CZELDataDate m_dateFirstVisible;
  CZELDataDate m_dateLastVisible;
  int m_nLastViewType = 0;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  // The theme rows that paint from an image set: the calendar window's
  // theme, the caption bar's and the date picker's, over the one set.
  void ApplyResourceTheme(CXTPResourceImages* pImages);
  // The classic painter's style for the calendar window, the caption bar
  // and the date picker.
  void ApplyPaintStyle(int nStyle);

  // Labels and AddLabels: a new label list of the records, after a copy of
  // the current labels when bKeep is set.
  void ReplaceLabels(LPCTSTR lpszList, BOOL bKeep);
  // The per-appointment properties: change the appointment of the id and
  // hand it back to the provider, or read one of its values; nothing, an
  // empty text or 0 without one.
  template <class Change>
  void ChangeAppt(LPCTSTR lpszApptID, Change change);
  template <class Read>
  BSTR ApptText(LPCTSTR lpszApptID, Read read) const;
  template <class Read>
  long ApptNumber(LPCTSTR lpszApptID, Read read) const;

  friend struct CZELCalendarCtrlTestAccess;  // defined by the tests
};
