// What the date picker's tests share: a fixed clock, a painter with fixed
// sizes that records what it is asked to draw, an owner window that records
// the WM_NOTIFY codes, and a picker window on it.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/tests/FixedClock.h"
#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/XTPDatePickerDaysCollection.h"
#include "xtp/datepicker/XTPDatePickerItemDay.h"
#include "xtp/datepicker/XTPDatePickerItemMonth.h"
#include "xtp/datepicker/XTPDatePickerPaintManager.h"
#include "zel/testing/NotificationRecorder.h"

namespace datepicker_testing {

inline COleDateTime Day(int y, int m, int d) { return COleDateTime(y, m, d, 0, 0, 0); }

inline std::string Text(const COleDateTime& dt) {
  if (dt.GetStatus() != COleDateTime::valid) return "invalid";
  char buf[32];
  sprintf(buf, "%04d-%02d-%02d", dt.GetYear(), dt.GetMonth(), dt.GetDay());
  return buf;
}

inline std::string Narrow(const CString& str) {
  std::string s;
  for (int i = 0; i < str.GetLength(); ++i) s += static_cast<char>(str[i]);
  return s;
}

// The pickers' "now": 6 May 2021, 10:30, installed for the clock's life.
class FixedClock : public zel::testing::FixedClock {
 public:
  FixedClock() : zel::testing::FixedClock(COleDateTime(2021, 5, 6, 10, 30, 0)) {}
};

// Measures with fixed sizes, so that layouts do not depend on the fonts
// of the prefix, and records the drawing calls in order.
class RecordingPainter : public CXTPDatePickerPaintManager {
 public:
  CSize CalcDayCellSize(CDC*) override { return CSize(20, 15); }
  CSize CalcMonthHeaderSize(CDC*) override { return CSize(4, 20); }
  CSize CalcDaysOfWeekSize(CDC*) override { return CSize(4, 18); }
  CSize CalcWeekNumbersSize(CDC*) override { return CSize(16, 10); }
  void DrawBackground(CDC* pDC, CRect rc) override {
    m_calls.push_back("background");
    pDC->FillSolidRect(&rc, m_clrBackground);
  }
  void DrawMonthHeader(CDC*, CXTPDatePickerItemMonth* p) override { Record("header", p); }
  void DrawDaysOfWeek(CDC*, CXTPDatePickerItemMonth* p) override { Record("names", p); }
  void DrawWeekNumbers(CDC*, CXTPDatePickerItemMonth* p) override { Record("weeks", p); }
  BOOL DrawDay(CDC* pDC, CXTPDatePickerItemDay* pDay) override {
    ++m_days;
    return CXTPDatePickerPaintManager::DrawDay(pDC, pDay);
  }
  void DrawButton(CDC*, CRect, const CString& strCaption, BOOL, BOOL) override {
    m_calls.push_back("button " + Narrow(strCaption));
  }
  void DrawBorder(CDC* pDC, const CXTPDatePickerControl* p, CRect& rc, BOOL bDraw) override {
    if (bDraw) m_calls.push_back("border");
    CXTPDatePickerPaintManager::DrawBorder(pDC, p, rc, bDraw);
  }
  void RefreshMetrics() override {
    ++m_refreshes;
    CXTPDatePickerPaintManager::RefreshMetrics();
  }
  void Record(const char* what, CXTPDatePickerItemMonth* pMonth) {
    m_calls.push_back(std::string(what) + " " + std::to_string(pMonth->GetMonth().GetMonth()));
  }
  std::vector<std::string> m_calls;
  int m_days = 0;
  int m_refreshes = 0;
  COLORREF m_clrBackground = RGB(250, 250, 250);
};

// Month size with the recording painter: 7 x 20 + 2 x 16 by 20 + 6 x 15 + 18.
constexpr int kMonthWidth = 172;
constexpr int kMonthHeight = 128;

// The picker's owner: a notification recorder's window, attached so that
// the picker can be created under it.
class RecordingOwner : public CWnd {
 public:
  RecordingOwner() : m_recorder(RECT{0, 0, 800, 600}) { Attach(m_recorder.hWnd()); }
  ~RecordingOwner() override { Detach(); }
  // The WM_NOTIFY codes and the ids they came from, in order.
  std::vector<int> Codes() const { return m_recorder.NotifyCodes(); }
  std::vector<int> Ids() const { return m_recorder.NotifyIds(); }
  void Clear() { m_recorder.Clear(); }

 private:
  zel::testing::NotificationRecorder m_recorder;
};

// Records the button clicks and month-list openings; with m_passOn the
// window's own actions follow.
class ClickRecordingPicker : public CXTPDatePickerControl {
 public:
  void OnButtonClick(UINT nID) override {
    m_clicks.push_back(nID);
    if (m_passOn) CXTPDatePickerControl::OnButtonClick(nID);
  }
  void ShowMonthList(CRect rcHeader, COleDateTime dtMonth) override {
    m_listHeaders.push_back(rcHeader);
    m_listMonths.push_back(dtMonth);
    if (m_passOn) CXTPDatePickerControl::ShowMonthList(rcHeader, dtMonth);
  }
  bool m_passOn = false;
  // The double arrows have no setter of their own: an owner sets the flag.
  void SetYearsTriangle(BOOL b) { m_bYearsTriangle = b; }
  HBITMAP CachedPicture() const { return static_cast<HBITMAP>(m_bmpCache.GetSafeHandle()); }
  std::vector<UINT> m_clicks;
  std::vector<CRect> m_listHeaders;
  std::vector<COleDateTime> m_listMonths;
};

// A picker child of a recording owner, with the clock fixed at 6 May 2021.
class PickerFixture {
 public:
  explicit PickerFixture(CSize size = CSize(400, 300), bool recordingPainter = true) {
    m_picker = std::make_unique<ClickRecordingPicker>();
    if (recordingPainter) {
      m_painter = new RecordingPainter();
      m_picker->SetPaintManager(m_painter);
    }
    m_picker->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, size.cx, size.cy), &m_owner, 3001);
  }
  ~PickerFixture() {
    m_picker.reset();
  }
  ClickRecordingPicker& picker() { return *m_picker; }
  CXTPDatePickerItemMonth* Month(int i) { return m_picker->GetMonthItem(i); }
  // The day item of a date in the first month that shows it.
  CXTPDatePickerItemDay* DayItem(const COleDateTime& dt) {
    for (int m = 0; m < m_picker->GetMonthCount(); ++m)
      for (int i = 0; i < 42; ++i) {
        CXTPDatePickerItemDay* p = Month(m)->GetDay(i);
        if (p->GetDate().GetMonth() == Month(m)->GetMonth().GetMonth() &&
            CXTPDatePickerDaysCollection::DayNumber(p->GetDate()) ==
                CXTPDatePickerDaysCollection::DayNumber(dt))
          return p;
      }
    return nullptr;
  }
  CPoint Center(const COleDateTime& dt) {
    CXTPDatePickerItemDay* p = DayItem(dt);
    return p ? p->GetRect().CenterPoint() : CPoint(-1, -1);
  }
  std::string Blocks() {
    std::string s;
    CXTPDatePickerDaysCollection* pDays = m_picker->GetSelectedDays();
    for (int i = 0; i < pDays->GetSelectedBlocksCount(); ++i) {
      const auto& b = pDays->GetSelectedBlock(i);
      if (!s.empty()) s += " ";
      s += Text(COleDateTime(double(b.nDateBegin))) + ".." +
           Text(COleDateTime(double(b.nDateEnd - 1)));
    }
    return s;
  }

  FixedClock m_clock;
  RecordingOwner m_owner;
  RecordingPainter* m_painter = nullptr;  // owned by the picker
  std::unique_ptr<ClickRecordingPicker> m_picker;
};

}  // namespace datepicker_testing
