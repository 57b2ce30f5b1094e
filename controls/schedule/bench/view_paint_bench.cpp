// The day view's Refresh and full paint against plain GDI, run by hand
// (not a test): a view of 1000 x 800 with 20 entities and 1 000, 10 000
// and 100 000 appointments over a year, about 100 of them on the shown day.
// The baseline, measured in the same run: a binary search over the same
// sorted starts for the shown day, then FillRect and DrawText per visible
// appointment of the day and LineTo per interval line into the same DIB
// with the same font (and, for comparison, the same for the rectangles and
// columns inside the DIB alone). Prints each time, the paint's ratio to the
// baseline, and how much faster than the baseline's own the view's cost
// grows from 1 000 to 100 000 appointments (targets: paint at most 10 times
// the baseline, growth at most 1.2 times the baseline's for the paint, 1.3
// for Refresh). The three sizes are measured in turn, round after round,
// each keeping its best time, so that a change of the machine's load
// weighs on all of them alike. The horizontal views follow
// (horz_paint_bench.cpp).
#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "controls/schedule/bench/horz_paint_bench.h"
#include "controls/schedule/bench/paint_bench_setup.h"
#include "controls/schedule/views/ZELScheduleDay.h"
#include "core/graphics/ZELDraw.h"

namespace {

using namespace schedule_bench;

constexpr int kPerDayShown = 5;

// One size: the view over its appointments and the baseline over the same
// starts, each step timed with the best of all rounds kept.
class Scenario {
 public:
  Scenario(int nAppts, HWND hParent) : m_nAppts(nAppts) {
    m_view.SetDate(At(kShownDay, 0).GetDate(), FALSE);
    CreateView(m_view, hParent);
    m_bookings.Add(m_view, nAppts, kPerDayShown);
    m_starts.resize(kEntities);
    for (size_t i = 0; i < m_bookings.appts.size(); ++i)
      m_starts[i % kEntities].push_back(CZELScheduleTime::MsOf(m_bookings.appts[i]->m_dtStart));
    for (auto& s : m_starts) std::sort(s.begin(), s.end());
  }
  ~Scenario() { m_view.DestroyWindow(); }

  void Round() {
    Keep(m_refresh, [this] { m_view.Refresh(); });
    Keep(m_paint, [this] { m_view.Draw(&m_target.dc, kClient, kClient); });
    Keep(m_search, [this] { Find(false); });
    Keep(m_basePaint, [this] { BasePaint(false); });
    Find(true);
    Keep(m_inViewPaint, [this] { BasePaint(true); });
    m_nInView = m_rects.size();
  }
  // The Refresh alone, which is short: many more rounds of it.
  void RefreshRound() {
    Keep(m_refresh, [this] { m_view.Refresh(); });
    Keep(m_search, [this] { Find(false); });
  }

  void Print() {
    Find(false);
    size_t visible = 0;
    for (auto& e : m_bookings.entities) visible += e->m_arrVisibleAppts.GetSize();
    zel::testing::g_sink = visible + m_rects.size();
    printf(
        "%7d appointments, %zu visible (baseline %zu): Refresh %.3f ms (baseline search %.4f ms), "
        "paint %.3f ms (baseline %.3f ms), paint ratio %.2f; against the %zu in view alone "
        "(%.3f ms) %.2f\n",
        m_nAppts, visible, m_rects.size(), m_refresh * 1e3, m_search * 1e3, m_paint * 1e3,
        m_basePaint * 1e3, m_paint / m_basePaint, m_nInView, m_inViewPaint * 1e3,
        m_paint / m_inViewPaint);
  }

  double m_refresh = 1e9, m_paint = 1e9, m_search = 1e9, m_basePaint = 1e9, m_inViewPaint = 1e9;

 private:

  // The shown day's bookings by binary search, as rectangles of the
  // columns' 175 pixels and the rows' 16 per half hour.
  void Find(bool bInViewOnly) {
    m_rects.clear();
    const __int64 dayStart = CZELScheduleTime::MsOf(At(kShownDay, 0)), dayEnd = dayStart + 86400000;
    for (int e = 0; e < kEntities; ++e) {
      const auto& s = m_starts[e];
      for (auto it = std::lower_bound(s.begin(), s.end(), dayStart); it != s.end() && *it < dayEnd;
           ++it) {
        const int minute = static_cast<int>((*it - dayStart) / 60000);
        const int left = 50 + e * 175, top = 49 + minute * 16 / 30;
        const CRect rc(left + 2, top, left + 173, top + 90 * 16 / 30);
        if (!bInViewOnly || (rc.left < kWidth && rc.top < kHeight)) m_rects.push_back(rc);
      }
    }
  }

  void BasePaint(bool bInViewOnly) {
    const HDC hdc = m_target.dib.dc();
    ::FillRect(hdc, &kClient, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    HGDIOBJ oldPen = ::SelectObject(hdc, m_target.pen);
    HGDIOBJ oldFont = ::SelectObject(hdc, m_view.m_fontEntityTitle.m_hObject);
    for (int e = 0; e < kEntities && (!bInViewOnly || 50 + e * 175 < kWidth); ++e)
      for (int k = 1; k <= 48; ++k) {
        ::MoveToEx(hdc, 50 + e * 175 + 3, 49 + k * 16, nullptr);
        ::LineTo(hdc, 50 + e * 175 + 172, 49 + k * 16);
      }
    for (CRect& rc : m_rects) {
      ::FillRect(hdc, &rc, m_target.brush);
      ::DrawTextW(hdc, L"Booking", -1, &rc, DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    ::SelectObject(hdc, oldFont);
    ::SelectObject(hdc, oldPen);
  }

  int m_nAppts;
  Bookings m_bookings;
  CZELScheduleDay m_view;
  std::vector<std::vector<__int64>> m_starts;
  PaintTarget m_target;
  std::vector<CRect> m_rects;
  size_t m_nInView = 0;
};

}  // namespace

int main() {
  CZELDraw::Initialize();
  HWND hParent = ::CreateWindowExW(0, L"STATIC", L"bench", WS_POPUP, 0, 0, kWidth, kHeight, nullptr,
                                   nullptr, nullptr, nullptr);
  {
    std::vector<std::unique_ptr<Scenario>> sizes;
    for (int n : {1000, 10000, 100000}) sizes.push_back(std::make_unique<Scenario>(n, hParent));
    // Every other round runs the sizes backwards: the one measured later in
    // a round paints a little slower, whatever its size.
    auto inTurn = [&sizes](int round, void (Scenario::*step)()) {
      for (size_t i = 0; i < sizes.size(); ++i)
        (sizes[round % 2 ? sizes.size() - 1 - i : i].get()->*step)();
    };
    for (int round = 0; round < 30; ++round) inTurn(round, &Scenario::Round);
    for (int round = 0; round < 200; ++round) inTurn(round, &Scenario::RefreshRound);
    for (auto& s : sizes) s->Print();
    const Scenario& small = *sizes.front();
    const Scenario& large = *sizes.back();
    // The baseline of a Refresh is its search followed by its paint: what a
    // view must do to bring the shown day up to date.
    const double baseGrowth =
        (large.m_search + large.m_basePaint) / (small.m_search + small.m_basePaint);
    const double paintGrowth =
        (large.m_paint / small.m_paint) / (large.m_basePaint / small.m_basePaint);
    const double refreshGrowth = (large.m_refresh / small.m_refresh) / baseGrowth;
    printf(
        "growth 1 000 -> 100 000 against the baseline's: paint %.2f (target <= 1.2), "
        "Refresh %.2f (target <= 1.3); paint ratio at 100 000: %.2f (target <= 10)\n",
        paintGrowth, refreshGrowth, large.m_paint / large.m_basePaint);
  }
  RunHorzPaintBench(hParent);
  ::DestroyWindow(hParent);
  return 0;
}
