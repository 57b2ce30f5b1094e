// The week view: the seven days of one week in two columns of three cells,
// the last two days of the week sharing the last cell; a vertical scroll
// bar moves it a week at a time.
#pragma once

#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarWeekViewDay.h"

class CXTPCalendarWeekView : public CXTPCalendarViewT<CXTPCalendarWeekViewDay> {
  DECLARE_DYNAMIC(CXTPCalendarWeekView)
 public:
  explicit CXTPCalendarWeekView(CXTPCalendarControl* pCalendarControl);
  ~CXTPCalendarWeekView() override;

  // Left and Right cross to the other column, Up and Down step a day,
  // pages a week; leaving the week scrolls it.
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void Populate() override;
  void AdjustLayout(CDC* pDC, const CRect& rcView, BOOL bCallPostAdjustLayout = TRUE) override;
  void AdjustLayout2(CDC* pDC, const CRect& rcView, BOOL bCallPostAdjustLayout = TRUE) override;
  void ShowDay(const COleDateTime& dt, BOOL bSelect = TRUE) override;
  // nTargetPos is the unclamped position: the week moves without limit
  // while the bar reports 0 .. 360.
  void ScrollV(int nPos, int nTargetPos) override;
  BOOL GetScrollBarInfoV(SCROLLINFO* pSI) override;
  void Draw(CDC* pDC) override;
  void Draw2(CDC* pDC) override;
  COleDateTime GetViewDayDate(int nIndex) const override;

  // The date moved back to the first day of its week, time and status
  // kept.
  COleDateTime ShiftDateToWeekBegin(COleDateTime dt) const;
  // Re-reads "FirstDayOfTheWeek"; the begin date follows to the week that
  // starts on the new day.
  virtual void UpdateFirstDayOfWeek();
  // The week of the date, without population or notification.
  void SetBeginDate(COleDateTime dt);
  COleDateTime GetBeginDate() const { return m_dtBeginDate; }
  int GetFirstDayOfWeek() const { return m_nFirstDayOfWeek; }
  // The theme when it has a week part; else the view lays out and draws
  // in its classic form.
  CXTPCalendarPainter* GetWeekTheme() const;
  int GetDayHeaderHeight() const { return m_nDayHeaderHeight; }
  int GetColumnWidth() const { return m_nWeekColumnWidth; }
  int GetCellHeight() const { return m_nDayCellHeight; }
  int GetColumnsCount() const { return m_nColumnsCount; }
  int GetScrollPos() const { return m_nCurrPos; }
  void SetRowHeight(int nHeight) { m_nRowHeight = nHeight; }
  // The widest time text in the event font, measured once a layout.
  int GetMaxTimeTextWidth() const { return m_nMaxTimeTextWidth; }
  // What a theme's week part lays out: the day header height, the column
  // width and the height of a column's cell.
  void SetDayHeaderHeight(int nHeight) { m_nDayHeaderHeight = nHeight; }
  void SetColumnWidth(int nWidth) { m_nWeekColumnWidth = nWidth; }
  void SetCellHeight(int nHeight) { m_nDayCellHeight = nHeight; }

 protected:
  int m_nColumnsCount;
  int m_nDayHeaderHeight;
  int m_nWeekColumnWidth;
  int m_nDayCellHeight;
  int m_nCurrPos;
  int m_nMaxTimeTextWidth = 0;
  COleDateTime m_dtBeginDate;
  int m_nFirstDayOfWeek;
};
