// The day view's Refresh and full paint against plain GDI, run by hand
// (not a test): a view of 1000 x 800 with 20 entities and 1 000, 10 000
// and 100 000 appointments over a year, about 100 of them on the shown day.
// The baseline, measured in the same run: a binary search over the same
// sorted starts for the shown day, then FillRect and DrawText per visible
// appointment of the day and LineTo per interval line into the same DIB
// with the same font (and, for comparison, the same for the rectangles and
// columns inside the DIB alone). Prints each time, the paint's ratio to the baseline, and how much
// faster than the baseline's own the view's cost grows from 1 000 to
// 100 000 appointments (targets: paint at most 10 times the baseline,
// growth at most 1.2 times the baseline's for the paint, 1.3 for Refresh).
#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleDay.h"
#include "core/graphics/ZELDraw.h"
#include "zel/testing/Bench.h"

namespace {

constexpr int kWidth = 1000, kHeight = 800, kEntities = 20, kPerDayShown = 5;

CZELDataDateTime At(int day, int minute) {
  CZELDataDateTime value;
  value.Set(2026, 1, 1, 0, 0, 0, 0);
  value += CZELDataDateTimeSpan::FromMinutes(day * 1440.0 + minute);
  return value;
}

// A 32-bit DIB section in a memory DC.
struct Dib {
  Dib() {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = kWidth;
    bi.bmiHeader.biHeight = -kHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    dc = ::CreateCompatibleDC(nullptr);
    bitmap = ::CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    old = ::SelectObject(dc, bitmap);
  }
  ~Dib() {
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
  }
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
};

struct Result {
  double refresh, paint, baseRefresh, basePaint;
};

Result Measure(int nAppts, HWND hParent) {
  // 20 entities; kPerDayShown bookings each on day 180, the rest spread over
  // the year's other days.
  std::vector<std::unique_ptr<CZELScheduleEntity>> entities;
  std::vector<std::unique_ptr<CZELScheduleAppt>> appts;
  CZELScheduleDay view;
  view.SetDate(At(180, 0).GetDate(), FALSE);
  view.CreateEx(0, AfxRegisterWndClass(0), L"Schedule", WS_CHILD, CRect(0, 0, kWidth, kHeight),
                CWnd::FromHandle(hParent), 13102);
  for (int e = 0; e < kEntities; ++e) {
    entities.push_back(std::make_unique<CZELScheduleEntity>());
    entities.back()->SetID(L"E");
    view.AddEntity(entities.back().get());
  }
  const int nShown = kEntities * kPerDayShown;
  std::vector<std::vector<__int64>> starts(kEntities);
  for (int i = 0; i < nAppts; ++i) {
    const int e = i % kEntities;
    int day, minute;
    if (i < nShown) {
      day = 180;
      minute = 7 * 60 + (i / kEntities) * 150 + (i % 3) * 20;  // some overlap
    } else {
      day = (i * 7919) % 365;
      if (day == 180) day = 181;
      minute = (i * 37) % (20 * 60);
    }
    auto appt = std::make_unique<CZELScheduleAppt>();
    appt->m_dtStart = At(day, minute);
    appt->m_dtEnd = At(day, minute + 90);
    appt->m_strText = L"Booking";
    appt->m_strText2 = L"A description of the booking";
    entities[e]->AddAppt(appt.get());
    starts[e].push_back(CZELScheduleTime::MsOf(appt->m_dtStart));
    appts.push_back(std::move(appt));
  }
  for (auto& s : starts) std::sort(s.begin(), s.end());

  Dib dib;
  CDC dc;
  dc.Attach(dib.dc);
  const CRect rcClient(0, 0, kWidth, kHeight);
  Result r;
  r.refresh = zel::testing::BestSeconds(200, [&] { view.Refresh(); });
  r.paint = zel::testing::BestSeconds(30, [&] { view.Draw(&dc, rcClient, rcClient); });

  // The baseline: the same day's bookings found by binary search, their
  // rectangles filled and labelled, the interval lines drawn.
  const __int64 dayStart = CZELScheduleTime::MsOf(At(180, 0)), dayEnd = dayStart + 86400000;
  std::vector<CRect> rects;
  bool inViewOnly = false;
  auto find = [&] {
    rects.clear();
    for (int e = 0; e < kEntities; ++e) {
      const auto& s = starts[e];
      for (auto it = std::lower_bound(s.begin(), s.end(), dayStart); it != s.end() && *it < dayEnd;
           ++it) {
        const int minute = static_cast<int>((*it - dayStart) / 60000);
        const int left = 50 + e * 175, top = 49 + minute * 16 / 30;
        const CRect rc(left + 2, top, left + 173, top + 90 * 16 / 30);
        if (!inViewOnly || (rc.left < kWidth && rc.top < kHeight)) rects.push_back(rc);
      }
    }
  };
  HBRUSH brush = ::CreateSolidBrush(RGB(51, 153, 255));
  HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(240, 240, 240));
  auto paint = [&] {
    ::FillRect(dib.dc, &rcClient, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    HGDIOBJ oldPen = ::SelectObject(dib.dc, pen);
    HGDIOBJ oldFont = ::SelectObject(dib.dc, view.m_fontEntityTitle.m_hObject);
    for (int e = 0; e < kEntities && (!inViewOnly || 50 + e * 175 < kWidth); ++e)
      for (int k = 1; k <= 48; ++k) {
        ::MoveToEx(dib.dc, 50 + e * 175 + 3, 49 + k * 16, nullptr);
        ::LineTo(dib.dc, 50 + e * 175 + 172, 49 + k * 16);
      }
    for (CRect& rc : rects) {
      ::FillRect(dib.dc, &rc, brush);
      ::DrawTextW(dib.dc, L"Booking", -1, &rc, DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    ::SelectObject(dib.dc, oldFont);
    ::SelectObject(dib.dc, oldPen);
  };
  r.baseRefresh = zel::testing::BestSeconds(200, find);
  r.basePaint = zel::testing::BestSeconds(30, paint);
  // For comparison only: the baseline of just the rectangles and columns
  // inside the DIB (the view paints only the columns in view).
  inViewOnly = true;
  find();
  const size_t nInView = rects.size();
  const double inViewPaint = zel::testing::BestSeconds(30, paint);
  inViewOnly = false;
  find();
  size_t visible = 0;
  for (auto& e : entities) visible += e->m_arrVisibleAppts.GetSize();
  zel::testing::g_sink = visible + rects.size();
  printf(
      "%7d appointments, %zu visible (baseline %zu): Refresh %.3f ms (baseline search %.4f ms), "
      "paint %.3f ms (baseline %.3f ms), paint ratio %.2f; against the %zu in view alone "
      "(%.3f ms) %.2f\n",
      nAppts, visible, rects.size(), r.refresh * 1e3, r.baseRefresh * 1e3, r.paint * 1e3,
      r.basePaint * 1e3, r.paint / r.basePaint, nInView, inViewPaint * 1e3, r.paint / inViewPaint);
  ::DeleteObject(brush);
  ::DeleteObject(pen);
  dc.Detach();
  view.DestroyWindow();
  return r;
}

}  // namespace

int main() {
  CZELDraw::Initialize();
  HWND hParent = ::CreateWindowExW(0, L"STATIC", L"bench", WS_POPUP, 0, 0, kWidth, kHeight, nullptr,
                                   nullptr, nullptr, nullptr);
  const Result small = Measure(1000, hParent);
  Measure(10000, hParent);
  const Result large = Measure(100000, hParent);
  // The baseline of a Refresh is its search followed by its paint: what a
  // view must do to bring the shown day up to date.
  const double baseGrowth =
      (large.baseRefresh + large.basePaint) / (small.baseRefresh + small.basePaint);
  const double paintGrowth = (large.paint / small.paint) / (large.basePaint / small.basePaint);
  const double refreshGrowth = (large.refresh / small.refresh) / baseGrowth;
  printf(
      "growth 1 000 -> 100 000 against the baseline's: paint %.2f (target <= 1.2), "
      "Refresh %.2f (target <= 1.3); paint ratio at 100 000: %.2f (target <= 10)\n",
      paintGrowth, refreshGrowth, large.paint / large.basePaint);
  ::DestroyWindow(hParent);
  return 0;
}
