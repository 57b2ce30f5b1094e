// The Office 2007 theme's child "PrevNextEventButtons": two narrow buttons
// at the left and right edge of a view whose shown days hold no event,
// jumping to the nearest earlier or later day with events. Which days have
// events is learned a little at a time by a timer into a per-day cache, so
// that painting never waits for a scan of the data.
//
// The day, week and month view parts call the pair with a null owner
// object: AdjustLayout after laying out their days, Draw after drawing
// them, HitTest and the mouse calls from the view's mouse paths.
#pragma once

#include "mfc/Core.h"
#include "mfc/core/Collections.h"
#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeCustomizableValues.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFontColorSetValue.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemePart.h"
#include "xtp/calendar/views/XTPCalendarHitTestInfo.h"

class CXTPCalendarEvent;
class CXTPCalendarResources;
class CXTPNotifySink;
class CTOPrevNextEventButtons;

class CTOPrevNextEventButton : public virtual CXTPCalendarThemePart {
 public:
  CTOPrevNextEventButton();
  ~CTOPrevNextEventButton() override;

  // rc is the day area the button stands in.
  virtual void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc);
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
  // The button's hit code at *pPoint (null: the cursor, in the calendar
  // window's client coordinates); 0 when missed, hidden or unattached.
  virtual int HitTest(const CPoint* pPoint = nullptr) const;
  // Shows the day found in the button's direction in the same view type;
  // the hit code, 0 when the point misses the button.
  virtual int OnLButtonDown(CCmdTarget* pObject, UINT nFlags, CPoint point,
                            CTOPrevNextEventButtons* pOwner);
  // The button while visible, else empty.
  virtual CRect GetRect() const;

  using CXTPCalendarThemePart::OnLButtonDown;
  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  // Redraws when the mouse enters or leaves the button.
  void OnMouseMove(CCmdTarget* pObject, UINT nFlags, CPoint point) override;
  // The button persists nothing.
  void Serialize(CArchive& ar) override;
  void DoPropExchange(CXTPPropExchange* pPX) override;

  BOOL IsPrev() const { return m_bIsPrev; }
  BOOL IsDisabled() const { return m_bIsDisabled; }
  BOOL IsVisible() const { return m_bIsVisible; }

  CXTPCalendarThemeIntValue m_nBackImageId;
  CXTPCalendarThemeRectValue m_rcBackMargins;
  CXTPCalendarTheme::CThemeFontColorSetValue m_fcText;
  CXTPPaintManagerColor m_clrTextDisabled;
  CXTPCalendarThemeStringValue m_strCaption;

  BOOL m_bIsPrev;
  CRect m_rcButton;
  int m_nHotHit;
  BOOL m_bIsDisabled;
  BOOL m_bIsVisible;
};

class CTOPrevNextEventButtons : public virtual CXTPCalendarThemePart {
 public:
  // One signed byte per day from m_nDay0 on: 0 unchecked, 1 the day has
  // events, -1 it has none. The window follows the viewed date instead of
  // growing without bound.
  class CDaysMap : public CByteArray {
   public:
    enum { kUnchecked = 0, kHasEvents = 1, kNoEvents = -1 };

    // Centred on today (the calendar's time provider): 1464 days.
    CDaysMap();

    // Grows the window around its centre when the day lies within 10
    // days of an end or outside, never to m_nDaysLimit days.
    void EnsureDay(int nDay);
    // Moves the window to centre on nDay when it lies far from the centre.
    void Recenter(int nDay);
    // Unchecks the days from nFirstDay to nLastDay inside the window;
    // nLastDay <= 0: up to the window's end.
    void ClearRange(int nFirstDay, int nLastDay);
    // Unchecks the days known to have events, where an event may have
    // left; the days known to be empty stay known.
    void ClearDaysWithEvents();
    // nDays (3 .. 36600) unchecked days around the centre; also the limit.
    void SetRange(int nDays);

    int GetDaysCount() const { return static_cast<int>(GetSize()); }
    int GetFirstDay() const { return m_nDay0; }
    int GetLastDay() const { return m_nDay0 + GetDaysCount() - 1; }
    BOOL IsInMap(int nDay) const { return nDay >= m_nDay0 && nDay <= GetLastDay(); }
    // kUnchecked outside the window.
    int GetDayState(int nDay) const;
    void SetDayState(int nDay, int nState);

    int m_nDay0;
    int m_nDaysLimit;

   protected:
    // nNewSize unchecked days from nNewDay0 on, keeping known days.
    void MoveWindow(int nNewDay0, int nNewSize);
  };

  CTOPrevNextEventButtons();
  ~CTOPrevNextEventButtons() override;

  virtual CXTPCalendarThemePart* GetPrevButtonPart() { return m_pPrev; }
  virtual CTOPrevNextEventButton* GetPrevButton() { return m_pPrev; }
  virtual void SetPrevButton(CTOPrevNextEventButton* pButton);
  virtual CXTPCalendarThemePart* GetNextButtonPart() { return m_pNext; }
  virtual CTOPrevNextEventButton* GetNextButton() { return m_pNext; }
  virtual void SetNextButton(CTOPrevNextEventButton* pButton);

  // rc is the day area of the view; pObject may be null.
  virtual void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc);
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
  // The previous button's hit code, else the next button's.
  virtual int HitTest(const CPoint* pPoint = nullptr) const;
  virtual BOOL IsButtonsVisible();
  virtual BOOL HasEventsInView();
  // Read the cache only; an unknown stretch starts the timer's search.
  virtual BOOL FindPrevEventDay(COleDateTime* pdtDay);
  virtual BOOL FindNextEventDay(COleDateTime* pdtDay);
  virtual void RedrawControl();
  // The day map's range and limit, kept to 3 .. 36600 days.
  virtual void SetScanRange(int nDays);
  virtual void OnEventChanged(DWORD nCode, WPARAM wParam, LPARAM lParam);

  // *pbQueried: whether the data had to be asked.
  virtual BOOL IsDayWithEvents(int nDay, BOOL* pbQueried);
  virtual CXTPCalendarResources* GetResources();

  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  void OnMouseMove(CCmdTarget* pObject, UINT nFlags, CPoint point) override;
  BOOL OnLButtonDown(CCmdTarget* pObject, UINT nFlags, CPoint point) override;
  BOOL OnTimer(UINT uTimerID) override;
  void OnDetachCalendar() override;
  CXTPCalendarThemePart* CreateChild0() override;
  CXTPCalendarThemePart* CreateChild1() override;

  CDaysMap& GetDaysCache() { return m_DaysCache; }
  UINT GetScanTimer() const { return m_nScanTimer; }

  CXTPCalendarThemeBOOLValue m_bHideAlways;
  // Used within 10 .. 1000 ms.
  CXTPCalendarThemeIntValue m_nScanTimerMs;
  CXTPCalendarThemeIntValue m_nScanQueriesPerTick;
  CXTPCalendarThemeBOOLValue m_bViewResources;

 protected:
  // One direction of the timer's pass; TRUE when it found a day.
  BOOL ScanDays(BOOL bPrev);
  BOOL FindEventDay(BOOL bPrev, COleDateTime* pdtDay);
  void StopScanTimer();

  CTOPrevNextEventButton* m_pPrev;
  CTOPrevNextEventButton* m_pNext;
  UINT m_nScanTimer;
  // The window the timer runs on: a timer dies with its window, and the
  // calendar window may be created again while a search runs.
  HWND m_hScanTimerWnd;
  int m_nPrevScanDay;
  int m_nNextScanDay;
  BOOL m_bPrevScanning;
  BOOL m_bNextScanning;
  CRect m_rcArea;
  CDaysMap m_DaysCache;
  CXTPNotifySink* m_pNotifySink;
};
