// The DatePicker on a host form beside the system's month calendar. Not a
// test: run by hand (tools/wine-run --prefix P build/i686/bin/datepicker_hosted_bench.exe);
// it registers ZelControls.dll beside it.
//
// The control is created by ProgID in an "AtlAxWin" container on a shown
// host form, as a user's form makes it; the peer (MonthCalendarPeer.h) is a
// SysMonthCal32 window on the same form. Each is sized to the smallest
// rectangle that shows the grid of whole months measured. Measures, each the
// median of its rounds, with the form's pending paints done inside the time
// (RedrawWindow with RDW_UPDATENOW): two months created, laid out and
// painted; two months, then 4 x 3 months, resized by one pixel and painted.
// The control and its peers take turns round by round, so that a change of
// the machine's load between them moves both sides alike. Goals: creation within 1.5x of the peer, each resize within 1x. The
// program exits with 1 when a goal is missed.
//
// Under Wine a window costs most of a millisecond to make, and the control
// makes three where the peer makes one: so creation is measured once more
// against the peer made in bare windows like the control's own (the
// container's, the control's window around the calendar, the notifier's
// hidden one), the control's own work against the system's, goal 1.5x.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <stdio.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controls/datepicker/bench/MonthCalendarPeer.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/Bench.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/MessageRecorder.h"
#include "zel/testing/Regsvr32.h"

namespace {

using zel::bench::MonthCalendarPeer;
using zel::host::HostedControl;
using zel::host::HostForm;
using zel::testing::Now;
using zel::host::Container;

constexpr wchar_t kProgId[] = L"ZEL.DatePicker.1";
constexpr int kRounds = 21;

void PaintNow(HWND hForm) {
  ::RedrawWindow(hForm, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// What one side of a comparison times in a round (its round number given),
// with untimed steps before and after.
struct Side {
  std::function<void()> before;
  std::function<void(int)> body;
  std::function<void()> after;
};

// The median seconds of each side, the sides taking turns round by round:
// a change of the machine's load between them moves every side alike.
std::vector<double> MedianSecondsInTurn(const std::vector<Side>& sides) {
  std::vector<std::vector<double>> times(sides.size());
  for (int i = 0; i < kRounds; ++i)
    for (size_t s = 0; s < sides.size(); ++s) {
      if (sides[s].before) sides[s].before();
      zel::testing::DispatchPending();
      const double t0 = Now();
      sides[s].body(i);
      times[s].push_back(Now() - t0);
      if (sides[s].after) sides[s].after();
    }
  std::vector<double> medians;
  for (const auto& t : times) medians.push_back(Median(t));
  return medians;
}

// The smallest size in [lo, hi] whose count reaches `target` (count grows
// with the size); hi when none does.
int SmallestFor(const std::function<int(int)>& count, int target, int lo, int hi) {
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (count(mid) >= target)
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

// The size that shows n months along one side, from the sizes that first
// show two and three (the first month's size holds the border and buttons).
int SizeFor(const std::function<int(int)>& count, int n) {
  const int s2 = SmallestFor(count, 2, 20, 1400), s3 = SmallestFor(count, 3, 20, 1400);
  return s2 + (n - 2) * (s3 - s2);
}

// Columns and rows of the control's grid.
SIZE Grid(const HostedControl& c) {
  const std::wstring s = c.GetProperty(L"GridSize").Text();
  const size_t at = s.find_first_not_of(L"0123456789");
  if (at == std::wstring::npos) return SIZE{0, 0};
  return SIZE{_wtoi(s.c_str()), _wtoi(s.c_str() + at + 1)};
}

void Resize(HWND hWnd, int cx, int cy) {
  ::SetWindowPos(hWnd, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE ControlSize(HostForm& form, int cols, int rows) {
  HostedControl* c = form.AddControl(kProgId, RECT{0, 0, 300, 300});
  if (!c) return SIZE{0, 0};
  const SIZE size = {SizeFor([&](int w) { Resize(c->host(), w, 1400); return int(Grid(*c).cx); }, cols),
                     SizeFor([&](int h) { Resize(c->host(), 1400, h); return int(Grid(*c).cy); }, rows)};
  form.RemoveControl(c);
  return size;
}

SIZE PeerSize(MonthCalendarPeer& peer, int cols, int rows) {
  peer.Create(RECT{0, 0, 10, 10});
  RECT rcOne = {};
  ::SendMessageW(peer.hwnd(), MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&rcOne));
  const SIZE size = {SizeFor([&](int w) { peer.Resize(w, rcOne.bottom); return peer.VisibleMonths(); }, cols),
                     SizeFor([&](int h) { peer.Resize(rcOne.right, h); return peer.VisibleMonths(); }, rows)};
  peer.Destroy();
  return size;
}

struct Figures {
  double ours, peer;
};

int Report(const char* what, Figures f, double goal, const char* peer = "SysMonthCal32") {
  const double ratio = f.ours / f.peer;
  printf("%-46s DatePicker %7.3f ms, %s %7.3f ms, ratio %5.2f (goal <= %.1f)\n", what,
         f.ours * 1e3, peer, f.peer * 1e3, ratio, goal);
  return ratio <= goal ? 0 : 1;
}

// The peer in bare windows like those the control makes around its month
// calendar: the container's window (hosting nothing), the control's window
// with its client edge, and the date notifier's hidden top-level window.
class PeerInControlWindows {
 public:
  explicit PeerInControlWindows(HWND hForm) : m_hForm(hForm) {
    WNDCLASSEXW wc = {sizeof(wc)};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClass;
    ::RegisterClassExW(&wc);
  }
  ~PeerInControlWindows() { Destroy(); }
  PeerInControlWindows(const PeerInControlWindows&) = delete;
  PeerInControlWindows& operator=(const PeerInControlWindows&) = delete;

  // The calendar's client size; false when a window could not be made.
  bool Create(SIZE calendar) {
    Destroy();
    const HINSTANCE hInstance = ::GetModuleHandleW(nullptr);
    const int cx = calendar.cx + 2 * ::GetSystemMetrics(SM_CXEDGE);
    const int cy = calendar.cy + 2 * ::GetSystemMetrics(SM_CYEDGE);
    m_hHost = ::CreateWindowExW(0, zel::host::ContainerClass(Container::AtlAxWin), L"",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, cx, cy, m_hForm, nullptr,
                                hInstance, nullptr);
    if (!m_hHost) return false;
    m_hControl = ::CreateWindowExW(WS_EX_CLIENTEDGE, kClass, L"",
                                   WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, cx, cy,
                                   m_hHost, nullptr, hInstance, nullptr);
    m_hNotifier = ::CreateWindowExW(0, kClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                    hInstance, nullptr);
    if (!m_hControl || !m_hNotifier) return false;
    const HWND hCalendar = ::CreateWindowExW(0, MONTHCAL_CLASSW, nullptr, WS_CHILD | WS_VISIBLE, 0, 0,
                                             calendar.cx, calendar.cy, m_hControl,
                                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(3001)), hInstance, nullptr);
    ::ShowWindow(m_hControl, SW_SHOWNOACTIVATE);
    return hCalendar != nullptr;
  }
  void Destroy() {
    if (m_hNotifier) ::DestroyWindow(m_hNotifier);
    if (m_hHost) ::DestroyWindow(m_hHost);
    m_hNotifier = m_hHost = m_hControl = nullptr;
  }

 private:
  static constexpr wchar_t kClass[] = L"ZelBenchBareWindow";
  HWND m_hForm;
  HWND m_hHost = nullptr, m_hControl = nullptr, m_hNotifier = nullptr;
};

// WM_PAINT messages of one more resize: the control's window, its date
// picker and the peer, counted apart from the timed rounds.
void CountPaints(HostedControl& c, MonthCalendarPeer& peer, HWND hForm, SIZE ours, SIZE theirs) {
  HWND hPicker = ::FindWindowExW(c.window(), nullptr, L"XTPDatePicker", nullptr);
  zel::testing::MessageRecorder recorder;
  recorder.Watch(c.window(), "control");
  recorder.Watch(hPicker, "picker");
  recorder.Watch(peer.hwnd(), "peer");
  Resize(c.host(), ours.cx + 1, ours.cy);
  peer.Resize(theirs.cx + 1, theirs.cy);
  PaintNow(hForm);
  int control = 0, picker = 0, other = 0;
  for (const auto& m : recorder.messages()) {
    if (m.message != WM_PAINT) continue;
    if (m.hWnd == c.window()) ++control;
    else if (m.hWnd == hPicker) ++picker;
    else ++other;
  }
  printf("  paints of one resize: control window %d, its date picker %d, peer %d\n", control,
         picker, other);
  Resize(c.host(), ours.cx, ours.cy);
  peer.Resize(theirs.cx, theirs.cy);
  PaintNow(hForm);
}

Figures Resizes(HostForm& form, MonthCalendarPeer& peer, SIZE ours, SIZE theirs) {
  HostedControl* c = form.AddControl(kProgId, RECT{0, 0, ours.cx, ours.cy});
  peer.Create(RECT{0, 0, theirs.cx, theirs.cy});
  PaintNow(form.hwnd());
  const SIZE grid = Grid(*c);
  printf("  DatePicker %ld x %ld months in %ld x %ld, SysMonthCal32 %d months in %ld x %ld\n",
         grid.cx, grid.cy, ours.cx, ours.cy, peer.VisibleMonths(), theirs.cx, theirs.cy);
  // Each side resized while the other is hidden.
  auto show = [&](HWND hShown, HWND hHidden) {
    ::ShowWindow(hHidden, SW_HIDE);
    ::ShowWindow(hShown, SW_SHOWNOACTIVATE);
    PaintNow(form.hwnd());
  };
  const std::vector<double> medians = MedianSecondsInTurn({
      {[&] { show(c->host(), peer.hwnd()); },
       [&](int i) {
         Resize(c->host(), ours.cx + (i & 1), ours.cy);
         PaintNow(form.hwnd());
       },
       nullptr},
      {[&] { show(peer.hwnd(), c->host()); },
       [&](int i) {
         peer.Resize(theirs.cx + (i & 1), theirs.cy);
         PaintNow(form.hwnd());
       },
       nullptr},
  });
  const Figures f = {medians[0], medians[1]};
  ::ShowWindow(c->host(), SW_SHOW);
  ::ShowWindow(peer.hwnd(), SW_SHOW);
  PaintNow(form.hwnd());
  CountPaints(*c, peer, form.hwnd(), ours, theirs);
  form.RemoveControl(c);
  peer.Destroy();
  return f;
}

}  // namespace

int wmain() {
  ::OleInitialize(nullptr);
  if (zel::testing::Regsvr32(L"ZelControls.dll") != 0) {
    printf("regsvr32 of ZelControls.dll failed\n");
    return 2;
  }
  HostForm form;
  if (!form.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{1400, 1400})) {
    printf("no host form\n");
    return 2;
  }
  ::ShowWindow(form.hwnd(), SW_SHOWNOACTIVATE);
  MonthCalendarPeer peer(form.hwnd());

  const SIZE ours2 = ControlSize(form, 2, 1), theirs2 = PeerSize(peer, 2, 1);
  const SIZE ours12 = ControlSize(form, 4, 3), theirs12 = PeerSize(peer, 4, 3);
  if (ours2.cx <= 0 || theirs2.cx <= 0) {
    printf("the control or the peer could not be made\n");
    return 2;
  }

  int missed = 0;
  {
    HostedControl* c = nullptr;
    std::vector<double> alone;
    PeerInControlWindows windowed(form.hwnd());
    bool bMade = true;
    const std::vector<double> medians = MedianSecondsInTurn({
        {nullptr,
         [&](int) {
           const double t0 = Now();
           c = form.AddControl(kProgId, RECT{0, 0, ours2.cx, ours2.cy});
           alone.push_back(Now() - t0);
           PaintNow(form.hwnd());
         },
         [&] {
           form.RemoveControl(c);
           PaintNow(form.hwnd());
         }},
        {nullptr,
         [&](int) {
           peer.Create(RECT{0, 0, theirs2.cx, theirs2.cy});
           PaintNow(form.hwnd());
         },
         [&] {
           peer.Destroy();
           PaintNow(form.hwnd());
         }},
        {nullptr,
         [&](int) {
           bMade = windowed.Create(theirs2) && bMade;
           PaintNow(form.hwnd());
         },
         [&] {
           windowed.Destroy();
           PaintNow(form.hwnd());
         }},
    });
    if (!bMade) {
      printf("the peer's windows could not be made\n");
      return 2;
    }
    missed += Report("two months: create, lay out, paint", Figures{medians[0], medians[1]}, 1.5);
    printf("  of which the control's creation alone %.3f ms\n", Median(alone) * 1e3);
    missed += Report("two months: create, lay out, paint, in windows", Figures{medians[0], medians[2]},
                     1.5, "SysMonthCal32 in the control's windows");
  }
  missed += Report("two months: resize by one pixel, paint", Resizes(form, peer, ours2, theirs2), 1.0);
  missed += Report("4 x 3 months: resize by one pixel, paint", Resizes(form, peer, ours12, theirs12), 1.0);
  printf("%s\n", missed ? "goals missed" : "goals met");
  ::DestroyWindow(form.hwnd());
  ::OleUninitialize();
  return missed ? 1 : 0;
}
