// What the paint benches set up alike (view_paint_bench.cpp and
// horz_paint_bench.cpp, one program): the view's size, the instants of the
// bench year, a year of bookings for 20 entities with some on the shown day,
// the DIB both the view and the plain-GDI baseline paint into, and the best
// time of a step.
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELSchedule.h"
#include "zel/testing/Bench.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace schedule_bench {

constexpr int kWidth = 1000, kHeight = 800, kEntities = 20, kShownDay = 180;
inline const CRect kClient(0, 0, kWidth, kHeight);

// The instant day days and minute minutes after the bench year's start.
inline CZELDataDateTime At(int day, int minute) {
  CZELDataDateTime value;
  value.Set(2026, 1, 1, 0, 0, 0, 0);
  value += CZELDataDateTimeSpan::FromMinutes(day * 1440.0 + minute);
  return value;
}

// The best time of all the calls of a step, kept in best.
inline void Keep(double& best, const std::function<void()>& body) {
  const double t0 = zel::testing::Now();
  body();
  best = std::min(best, zel::testing::Now() - t0);
}

// The view as a child window of the bench's parent, the client's size.
inline void CreateView(CWnd& view, HWND hParent) {
  view.CreateEx(0, AfxRegisterWndClass(0), L"Schedule", WS_CHILD, kClient,
                CWnd::FromHandle(hParent), 13102);
}

// The entities and bookings of one size of a bench.
struct Bookings {
  // kEntities entities added to the view (rows of nRowHeight pixels where
  // it is given) and nAppts bookings of 90 minutes over the year:
  // nPerShownDay of each entity on kShownDay from 07:00 (some overlapping),
  // the rest spread over the other days. Booking i is entity i % kEntities'.
  void Add(CZELSchedule& view, int nAppts, int nPerShownDay, int nRowHeight = 0) {
    for (int e = 0; e < kEntities; ++e) {
      entities.push_back(std::make_unique<CZELScheduleEntity>());
      entities.back()->SetID(L"E");
      if (nRowHeight > 0) entities.back()->m_nSize = nRowHeight;
      view.AddEntity(entities.back().get());
    }
    const int nShown = kEntities * nPerShownDay;
    for (int i = 0; i < nAppts; ++i) {
      int day, minute;
      if (i < nShown) {
        day = kShownDay;
        minute = 7 * 60 + ((i / kEntities) * 150 + (i % 3) * 20) % (15 * 60);
      } else {
        day = (i * 7919) % 365;
        if (day == kShownDay) day = kShownDay + 1;
        minute = (i * 37) % (20 * 60);
      }
      auto appt = std::make_unique<CZELScheduleAppt>();
      appt->m_dtStart = At(day, minute);
      appt->m_dtEnd = At(day, minute + 90);
      appt->m_strText = L"Booking";
      appt->m_strText2 = L"A description of the booking";
      entities[i % kEntities]->AddAppt(appt.get());
      appts.push_back(std::move(appt));
    }
  }

  std::vector<std::unique_ptr<CZELScheduleEntity>> entities;
  std::vector<std::unique_ptr<CZELScheduleAppt>> appts;
};

// The DIB of a paint: the view draws through dc, the baseline through
// dib.dc() with the booking brush and the grid pen.
struct PaintTarget {
  PaintTarget()
      : brush(::CreateSolidBrush(RGB(51, 153, 255))),
        pen(::CreatePen(PS_SOLID, 1, RGB(240, 240, 240))) {}
  ~PaintTarget() {
    ::DeleteObject(brush);
    ::DeleteObject(pen);
  }
  PaintTarget(const PaintTarget&) = delete;
  PaintTarget& operator=(const PaintTarget&) = delete;

  zel::testing::DibTarget dib{kWidth, kHeight};
  zel::testing::DibDC dc{dib};
  HBRUSH brush;
  HPEN pen;
};

}  // namespace schedule_bench
