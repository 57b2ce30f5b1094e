// Writing the AppointmentList of a Schedule control with its window (20
// entities, the appointments' starts in random order over a hundred days)
// against splitting the same text at the field mark and parsing each
// record into one reused appointment. 10 000 and then 100 000 records.
//
// Prints, per size, milliseconds of both (best of the rounds, the two
// measured in turn) and their ratio, and the growth from 10 000 to 100 000
// of both and the ratio of the two growths.
#include <winsock2.h>
// After winsock2.h:
#include <windows.h>

#include <stdio.h>

#include <random>
#include <string>

#include "controls/schedule/ZELScheduleCtrl.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "core/helpers/StringArgs.h"
#include "mfc/win/App.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Bench.h"

namespace {

constexpr int kEntities = 20;
constexpr int kRounds = 5;
constexpr int kDays = 100;

std::wstring EntityList() {
  std::wstring s;
  for (int e = 0; e < kEntities; ++e) {
    const std::wstring id = (e < 10 ? L"E0" : L"E") + std::to_wstring(e);
    if (e) s += g_chFM;
    s += L"Entity" + std::wstring(1, g_chVM) + L"1" + g_chVM + id + g_chVM + L"Entity " + id;
  }
  return s;
}

// Records "entity@VMid@VMstart@VMend@VM@VM@VMname@VMdescription".
std::wstring AppointmentList(int count, double firstDay) {
  std::mt19937 random(1234567);
  std::wstring s;
  for (int i = 0; i < count; ++i) {
    const double start = firstDay + static_cast<double>(random() % kDays) +
                         static_cast<double>(random() % 96) / 96.0;
    const int e = static_cast<int>(random() % kEntities);
    const std::wstring vm(1, g_chVM);
    wchar_t times[64];
    swprintf(times, 64, L"%f|%f", start, start + 1.0 / 24);
    std::wstring when = times;
    when.replace(when.find(L'|'), 1, vm);
    if (i) s += g_chFM;
    s += (e < 10 ? L"E0" : L"E") + std::to_wstring(e) + vm + L"A" + std::to_wstring(i) + vm + when +
         vm + vm + vm + L"Appointment " + std::to_wstring(i) + vm + L"Description of " +
         std::to_wstring(i);
  }
  return s;
}

double Ours(CZELScheduleCtrl* p, const std::wstring& text) {
  p->SetAppointmentList(L"");
  const double t0 = zel::testing::Now();
  p->SetAppointmentList(text.c_str());
  return zel::testing::Now() - t0;
}

double Baseline(const std::wstring& text) {
  const double t0 = zel::testing::Now();
  CStringArgs items(text.c_str(), g_chFM);
  CZELScheduleAppt appt;
  size_t n = 0;
  for (int i = 0; i < items.GetCount(); ++i) {
    const CString item = items.GetAt(i);
    const int mark = item.Find(g_chVM);
    appt.ParseRecord(item.Mid(mark + 1), g_chVM, TRUE);
    n += appt.m_strId.GetLength();
  }
  zel::testing::g_sink = n;
  return zel::testing::Now() - t0;
}

}  // namespace

int main() {
  ::OleInitialize(nullptr);
  CWinApp app(L"appointment_list_bench");
  CWnd form;
  form.CreateEx(0, AfxRegisterWndClass(0), L"bench", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                nullptr);
  auto* p = new CZELScheduleCtrl;
  if (!p->CreateControlWindow(form.GetSafeHwnd(), CRect(0, 0, 760, 560))) {
    printf("no control window\n");
    return 1;
  }
  p->SetEntityList(EntityList().c_str());
  const double firstDay = p->GetDate() - kDays / 2;
  double ours[2] = {}, base[2] = {};
  const int sizes[2] = {10000, 100000};
  for (int i = 0; i < 2; ++i) {
    const std::wstring text = AppointmentList(sizes[i], firstDay);
    ours[i] = base[i] = 1e9;
    for (int round = 0; round < kRounds; ++round) {
      const double a = Ours(p, text);
      const double b = Baseline(text);
      if (a < ours[i]) ours[i] = a;
      if (b < base[i]) base[i] = b;
    }
    // Every record stored, each appointment under its entity.
    BSTR list = p->GetAppointmentList();
    size_t stored = list && *list ? 1 : 0;
    for (const wchar_t* c = list; c && *c; ++c) stored += *c == g_chFM;
    ::SysFreeString(list);
    if (stored != static_cast<size_t>(sizes[i])) {
      printf("%zu of %d records stored\n", stored, sizes[i]);
      return 1;
    }
    printf("%7d records: AppointmentList %9.2f ms, split and parse %9.2f ms, ratio %.2f\n",
           sizes[i], ours[i] * 1e3, base[i] * 1e3, ours[i] / base[i]);
  }
  const double growOurs = ours[1] / ours[0], growBase = base[1] / base[0];
  printf("growth 10 000 -> 100 000: AppointmentList %.2fx, split and parse %.2fx, ratio %.2f\n",
         growOurs, growBase, growOurs / growBase);
  p->DestroyWindow();
  p->ExternalRelease();
  form.DestroyWindow();
  return 0;
}
