// The horizontal views' full paint against plain GDI, part of
// view_paint_bench (run by hand, not a test): a view of 1000 x 800 with 20
// rows of 36 pixels and 1 000, 10 000 and 100 000 appointments over a
// year, the single-day view on one day and the multi-day view over its 11.
// The baseline, measured in the same run into the same DIB with the same
// font: the appointments of the shown range found by binary search over
// the sorted starts, then FillRect and DrawText per rectangle inside the
// client and LineTo per interval line of each row. Prints the paint's
// ratio to the baseline (target <= 10), the growth from 1 000 to 100 000
// appointments against the baseline's own (target <= 1.2), the repaint of
// one row of 20 against a full paint in the multi-day view (target
// <= 0.2), and the single-day view's paint with its all-pairs conflict
// bands at 2 000 shown appointments against the same paint without them.
// The sizes are measured in turn, round after round, each keeping its best.
#include "controls/schedule/bench/horz_paint_bench.h"

#include <stdio.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "controls/schedule/bench/paint_bench_setup.h"
#include "controls/schedule/views/ZELScheduleDay.h"
#include "controls/schedule/views/ZELScheduleDayHorz.h"
#include "controls/schedule/views/ZELScheduleMultiHorz.h"

// Named: the program is built as one unit with view_paint_bench.cpp.
namespace horz_bench {

using namespace schedule_bench;

constexpr int kRowHeight = 36;

__int64 Ms(const CZELDataDateTime& value) { return CZELScheduleTime::MsOf(value); }

// One view over one size of appointments and the baseline over the same.
template <typename View>
class Scenario {
 public:
  // nPerShownDay appointments of each entity on the shown day, the rest
  // spread over the other days of the year.
  Scenario(int nAppts, int nPerShownDay, HWND hParent) : m_view(Source()), m_nAppts(nAppts) {
    CreateView(m_view, hParent);
    m_view.m_nAutosize = 0;
    m_bookings.Add(m_view, nAppts, nPerShownDay, kRowHeight);
    m_starts.resize(kEntities);
    for (size_t i = 0; i < m_bookings.appts.size(); ++i) {
      CZELScheduleAppt* appt = m_bookings.appts[i].get();
      m_starts[i % kEntities].emplace_back(Ms(appt->m_dtStart), appt);
    }
    for (auto& s : m_starts) std::sort(s.begin(), s.end());
    m_view.Refresh();
  }
  ~Scenario() { m_view.DestroyWindow(); }

  void Round() {
    Keep(m_paint, [this] { m_view.Draw(&m_target.dc, kClient, kClient); });
    Keep(m_basePaint, [this] { BasePaint(); });
    // One row of 20 invalidated: the paint clipped to it.
    const int nRowTop = m_bookings.entities[10]->m_nPosition;
    const CRect row(0, nRowTop, kWidth, nRowTop + kRowHeight);
    Keep(m_rowPaint, [&] {
      CDC& dc = m_target.dc;
      const int nSaved = dc.SaveDC();
      dc.IntersectClipRect(&row);
      m_view.Draw(&dc, kClient, row);
      dc.RestoreDC(nSaved);
    });
  }

  size_t Visible() const {
    size_t n = 0;
    for (auto& e : m_bookings.entities) n += e->m_arrVisibleAppts.GetSize();
    return n;
  }

  View m_view;
  int m_nAppts;
  double m_paint = 1e9, m_basePaint = 1e9, m_rowPaint = 1e9;
  size_t m_nRects = 0;

 private:
  static const CZELSchedule& Source() {
    static CZELScheduleDay source;
    source.SetDate(At(kShownDay, 0).GetDate(), FALSE);
    return source;
  }
  int XOf(const CZELDataDateTime& value) {
    if constexpr (std::is_same_v<View, CZELScheduleDayHorz>)
      return m_view.TimeToX(value.GetTime());
    else
      return m_view.DateTimeToX(value);
  }

  void BasePaint() {
    const HDC hdc = m_target.dib.dc();
    ::FillRect(hdc, &kClient, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    HGDIOBJ oldPen = ::SelectObject(hdc, m_target.pen);
    HGDIOBJ oldFont = ::SelectObject(hdc, m_view.m_fontEntityTitle.m_hObject);
    for (int e = 0; e < kEntities; ++e) {
      const int top = 50 + e * kRowHeight;
      for (int x = 115; x < kWidth; x += 16) {
        ::MoveToEx(hdc, x, top + 3, nullptr);
        ::LineTo(hdc, x, top + kRowHeight - 3);
      }
    }
    // The shown range's appointments by binary search, their rectangles
    // inside the client.
    const __int64 from = Ms(m_view.GetRangeStart()) - 90 * 60000, to = Ms(m_view.GetRangeEnd());
    size_t n = 0;
    for (int e = 0; e < kEntities; ++e) {
      const auto& s = m_starts[e];
      const int top = 50 + e * kRowHeight + 3, bottom = 50 + (e + 1) * kRowHeight - 2;
      for (auto it =
               std::lower_bound(s.begin(), s.end(), std::make_pair(from, (CZELScheduleAppt*)0));
           it != s.end() && it->first <= to; ++it) {
        const CRect rc(XOf(it->second->m_dtStart), top, XOf(it->second->m_dtEnd), bottom);
        if (rc.right <= 100 || rc.left >= kWidth) continue;
        ::FillRect(hdc, &rc, m_target.brush);
        ::DrawTextW(hdc, L"Booking", -1, const_cast<CRect*>(&rc),
                    DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        ++n;
      }
    }
    m_nRects = n;
    ::SelectObject(hdc, oldFont);
    ::SelectObject(hdc, oldPen);
  }

  Bookings m_bookings;
  std::vector<std::vector<std::pair<__int64, CZELScheduleAppt*>>> m_starts;
  PaintTarget m_target;
};

template <typename View>
void RunView(const char* name, HWND hParent) {
  std::vector<std::unique_ptr<Scenario<View>>> sizes;
  for (int n : {1000, 10000, 100000})
    sizes.push_back(std::make_unique<Scenario<View>>(n, 5, hParent));
  for (int round = 0; round < 20; ++round)
    for (size_t i = 0; i < sizes.size(); ++i) sizes[round % 2 ? sizes.size() - 1 - i : i]->Round();
  for (auto& s : sizes)
    printf(
        "%s %7d appointments, %zu in the range, %zu in view: paint %.3f ms (baseline %.3f ms), "
        "ratio %.2f; one row of 20 %.3f ms, %.2f of a full paint\n",
        name, s->m_nAppts, s->Visible(), s->m_nRects, s->m_paint * 1e3, s->m_basePaint * 1e3,
        s->m_paint / s->m_basePaint, s->m_rowPaint * 1e3, s->m_rowPaint / s->m_paint);
  const auto& small = *sizes.front();
  const auto& large = *sizes.back();
  printf(
      "%s growth 1 000 -> 100 000 against the baseline's: %.2f (target <= 1.2); ratio at "
      "100 000: %.2f (target <= 10)\n",
      name, (large.m_paint / small.m_paint) / (large.m_basePaint / small.m_basePaint),
      large.m_paint / large.m_basePaint);
}

// The single-day view's bands across rows compare every pair of the shown
// appointments.
void RunConflictScan(HWND hParent) {
  Scenario<CZELScheduleDayHorz> s(2000, 100, hParent);
  double without = 1e9, with = 1e9;
  for (int round = 0; round < 5; ++round) {
    s.m_view.m_bConflictAll = 0;
    s.Round();
    without = std::min(without, s.m_paint);
    s.m_paint = 1e9;
    s.m_view.m_bConflictAll = 1;
    s.Round();
    with = std::min(with, s.m_paint);
    s.m_paint = 1e9;
  }
  printf("single day, %zu shown: paint %.3f ms, with the bands across rows %.3f ms (%.2f times)\n",
         s.Visible(), without * 1e3, with * 1e3, with / without);
}

}  // namespace horz_bench

void RunHorzPaintBench(HWND hParent) {
  horz_bench::RunView<CZELScheduleDayHorz>("single day", hParent);
  horz_bench::RunView<CZELScheduleMultiHorz>("11 days", hParent);
  horz_bench::RunConflictScan(hParent);
}
