// Couples one calendar window with one date picker so that the two act as
// one navigator: the picker selects the days the calendar shows, a picker
// selection switches the calendar to the view that fits it, the picker
// follows the calendar's first day of the week and paint theme, and days
// with events are drawn bold, answered from a day cache that a thread
// timer fills a few days at a time.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/core/OleDateTime.h"

class CXTPCalendarControl;
class CXTPCalendarResourcesNf;
class CXTPDatePickerControl;
class CXTPNotifySink;

// What the cache knows of one day.
struct XTPDayInfo {
  BOOL bHasEvents = FALSE;
  DATE dtLastAccess = 0;  // when the entry was last read or written
};

class CXTPCalendarController : public CCmdTarget {
  DECLARE_DYNCREATE(CXTPCalendarController)
 public:
  // The thread timer and the tick count the day cache runs by: the
  // system's by default; a test installs its own to run the queue
  // without waiting.
  class CTickSource {
   public:
    virtual ~CTickSource() = default;
    // A timer without a window calling pfnTimerProc every uElapse ms;
    // 0 when none could be started.
    virtual UINT_PTR SetTimer(UINT uElapse, TIMERPROC pfnTimerProc);
    virtual void KillTimer(UINT_PTR uTimerID);
    virtual DWORD GetTickCount();
  };
  // For every controller of the process; NULL gives the system's back.
  // Answers the source installed before.
  static CTickSource* SetTickSource(CTickSource* pSource);
  static CTickSource* GetTickSource();

  // The bold state of days by day number, and the days still to be read,
  // each with the serial of the request that queued it: the newest
  // requests are read first.
  class CXTPDayInfoCache {
   public:
    CXTPDayInfoCache();
    // Kills a running timer.
    virtual ~CXTPDayInfoCache();
    CXTPDayInfoCache(const CXTPDayInfoCache&) = delete;
    CXTPDayInfoCache& operator=(const CXTPDayInfoCache&) = delete;

    // The known answer; an unknown day is queued and answers FALSE.
    BOOL HasEvents(const COleDateTime& dtDay);
    void RequestDays(const COleDateTime& dtFirst, const COleDateTime& dtLast, UINT uSerial);
    // Under a new serial, so that these days are read before older ones.
    void QueueVisibleRange(const COleDateTime& dtFirst, const COleDateTime& dtLast);
    void RemoveDays(const COleDateTime& dtFirst, const COleDateTime& dtLast);
    void ProcessRequests(int nCount);
    // At most every 5 minutes: drops the entries not read for an hour.
    void PurgeOldEntries();
    // Both maps emptied, serial 1.
    void Reset();

    static void CALLBACK OnTimerCallback(HWND hWnd, UINT uMsg, UINT_PTR uTimerID, DWORD dwTime);

    CMap<long, long, XTPDayInfo, const XTPDayInfo&> m_mapDaysInfo;
    CMap<UINT, UINT, UINT, UINT> m_mapDaysToRefresh;
    CXTPCalendarController* m_pOwner;
    UINT_PTR m_uTimerID;
    DWORD m_dwLastRedrawTime;
    DWORD m_dwLastSelfClearTime;
    DWORD m_dwWaitingDataTime;
    UINT m_uActivePriority;

   protected:
    void StopTimer();
  };

  CXTPCalendarController();
  // Releases both windows and the resources, drops and deletes the sink.
  ~CXTPCalendarController() override;

  virtual void SetCalendarControl(CXTPCalendarControl* pCalendarCtrl);
  // A new picker first gets a maximum selection of 448 days.
  virtual void SetDatePicker(CXTPDatePickerControl* pDatePickerCtrl);
  virtual CXTPCalendarControl* GetCalendarControl() const { return m_pCalendarCtrl; }
  virtual CXTPDatePickerControl* GetDatePicker() const { return m_pDatePickerCtrl; }
  virtual BOOL IsBoldDays() const { return m_bBoldDaysWithEvents; }
  virtual void SetBoldDays(BOOL bBold);
  virtual BOOL IsDayCacheUsed() const { return m_bUseDayCache; }
  virtual void SetDayCacheUsed(BOOL bUse);
  virtual int GetRequestsPerTick() const { return m_nRequestsPerTick; }
  virtual int GetTimerInterval() const { return m_nTimerInterval_ms; }
  virtual void SetRequestsPerTick(int nCount) { m_nRequestsPerTick = nCount; }
  virtual void SetTimerInterval(int nInterval_ms) { m_nTimerInterval_ms = nInterval_ms; }
  virtual void AdviseNotifications();
  virtual void SyncFirstDayOfWeek();
  virtual void OnCalendarViewChanged(DWORD dwCode, WPARAM wParam, LPARAM lParam);
  virtual void OnCalendarOptionsChanged(DWORD dwCode, WPARAM wParam, LPARAM lParam);
  virtual void OnCalendarDataChanged(DWORD dwCode, WPARAM wParam, LPARAM lParam);
  virtual void OnCalendarThemeChanged(DWORD dwCode, WPARAM wParam, LPARAM lParam);
  virtual void OnDatePickerNotification(DWORD dwCode, WPARAM wParam, LPARAM lParam);
  // WPARAM the day number, LPARAM its XTP_DAYITEM_METRICS.
  virtual void OnDatePickerDayMetrics(DWORD dwCode, WPARAM wParam, LPARAM lParam);
  // LPARAM the event added, deleted or changed.
  virtual void OnDataEventChanged(DWORD dwCode, WPARAM wParam, LPARAM lParam);

  void AdviseEventNotifications();
  void UnadviseEventNotifications();
  // Whether any resource has an event on the day.
  BOOL DayHasEvents(const COleDateTime& dtDay);
  CXTPCalendarResourcesNf* GetResources() const { return m_pResourcesNf; }

 protected:
  // The LPARAM of the view-changed call that follows the controller's own
  // switch: the picker keeps its months, since the user just picked there.
  static constexpr LPARAM kDoNotScrollDatePicker = 1234567890;

  // The calendar follows the picker's selection.
  void FollowDatePickerSelection();
  void ReleaseResources();

  CXTPNotifySink* m_pSink;
  CXTPCalendarControl* m_pCalendarCtrl;
  CXTPDatePickerControl* m_pDatePickerCtrl;
  BOOL m_bBoldDaysWithEvents;
  BOOL m_bUseDayCache;
  int m_nRequestsPerTick;
  int m_nTimerInterval_ms;
  BOOL m_bAdjustingView;
  CXTPCalendarResourcesNf* m_pResourcesNf;
  int m_eLastActiveView;
  DWORD m_dwAdviseEventAdded;
  DWORD m_dwAdviseEventChanged;
  DWORD m_dwAdviseEventDeleted;
  CXTPDayInfoCache m_DayInfoCache;
};
