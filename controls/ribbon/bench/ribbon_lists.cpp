// The Ribbon's Controls list on the control made in process on a host form:
// setting 2000 records over 200 groups and reading the list back, against
// splitting the same text into records and trimmed fields with CStringArgs
// alone; then with half the records, to show the growth per record. Run by
// hand under Wine; exits 1 when a bound is missed (10x the split, linear
// within 1.5x per record).
#include <windows.h>

#include <cstdio>
#include <string>

#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/formsite/ZELParentWnd.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "xtp/ribbon/XTPRibbonCreators.h"
#include "xtp/themes/XTPThemeCreators.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::Now;

constexpr int kGroups = 200;
constexpr int kCommands = 20;
constexpr int kRuns = 5;

LRESULT CALLBACK HostProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }

void RegisterHostClass() {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"RTIOLECONTROL";
  ::RegisterClassW(&wc);
}

std::wstring Join(int nCount, const std::wstring& (*make)(int, std::wstring&)) {
  std::wstring s, item;
  for (int i = 0; i < nCount; ++i) {
    if (i) s += g_chFM;
    s += make(i, item);
  }
  return s;
}

const std::wstring& CommandRecord(int i, std::wstring& s) {
  s = L"cmd" + std::to_wstring(i) + g_chVM + L"Command " + std::to_wstring(i);
  return s;
}
const std::wstring& TabGroupRecord(int i, std::wstring& s) {
  s = L"grp" + std::to_wstring(i) + g_chVM + L"Group " + std::to_wstring(i);
  return s;
}
// Control r: group r / (records per group), the types in turn, every fifth
// beginning a group, every seventh with a width.
const std::wstring& ControlRecord(int r, std::wstring& s) {
  static const wchar_t* kTypes[] = {L"Button", L"CheckBox", L"SplitButtonPopup", L"Label", L"Edit"};
  static int s_nPerGroup = 10;
  if (r < 0) {  // sets the records per group
    s_nPerGroup = -r;
    return s;
  }
  s = L" grp" + std::to_wstring(r / s_nPerGroup) + g_chVM + L"ctl" + std::to_wstring(r) + g_chVM +
      kTypes[r % 5] + g_chVM + L"cmd" + std::to_wstring(r % kCommands) + g_chVM +
      (r % 5 == 0 ? L"1" : L"0") + g_chVM + (r % 7 == 0 ? L"60 " : L"");
  return s;
}

struct Measures {
  double set, get, split;
  // The set's parts: the records under the layout lock, the one layout at
  // its release, the form's refresh.
  double records, layout;
  size_t read;
};

Measures Measure(CZELRibbonCtrl* p, int nRecords) {
  std::wstring unused;
  ControlRecord(-(nRecords / kGroups), unused);
  const std::wstring text = Join(nRecords, &ControlRecord);
  const std::wstring tabs = std::wstring(L"t") + g_chVM + L"Tab";
  const std::wstring groups = Join(kGroups, &TabGroupRecord);
  Measures m = {1e9, 1e9, 1e9, 1e9, 1e9, 0};
  for (int run = 0; run < kRuns; ++run) {
    // A fresh tab of empty groups for each run (not timed).
    p->SetTabs(tabs.c_str());
    p->SetTabGroups(L"t", groups.c_str());
    double t0 = Now();
    p->SetControls(text.c_str());
    const double tSet = Now() - t0;
    t0 = Now();
    BSTR b = p->GetControls();
    const double tGet = Now() - t0;
    m.read = ::SysStringLen(b);
    ::SysFreeString(b);
    if (tSet < m.set) m.set = tSet;
    if (tGet < m.get) m.get = tGet;
  }
  // The set once more, in its parts.
  for (int run = 0; run < kRuns; ++run) {
    p->SetTabs(tabs.c_str());
    p->SetTabGroups(L"t", groups.c_str());
    CZELRibbonBarEx* pBar = p->m_pRibbonBar;
    double t0 = Now();
    pBar->LockLayout();
    pBar->SetControlList(text.c_str(), g_chFM, g_chVM);
    const double tRecords = Now() - t0;
    t0 = Now();
    pBar->UnlockLayout();
    const double tLayout = Now() - t0;
    p->RefreshAndModify();
    if (tRecords < m.records) m.records = tRecords;
    if (tLayout < m.layout) m.layout = tLayout;
  }
  // The baseline: the same text split into records and trimmed fields.
  m.split = zel::testing::BestSeconds(kRuns, [&] {
    CStringArgs records(CString(text.c_str()), g_chFM);
    size_t n = 0;
    for (int i = 0; i < records.GetCount(); ++i) {
      CStringArgs fields(records.GetAt(i), g_chVM);
      fields.Trim();
      n += static_cast<size_t>(fields.GetCount());
    }
    zel::testing::g_sink = n;
  });
  return m;
}

}  // namespace

int wmain() {
  XTPRegisterThemeCreators();
  XTPRegisterRibbonCreators();
  CZELParentWnd::SetRibbonBarClass(CRuntimeClass::FromName("CZELRibbonBarEx"));
  RegisterHostClass();
  zel::host::HostForm form;
  if (!form.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{800, 480})) return 2;
  ::ShowWindow(form.hwnd(), SW_SHOWNA);
  HWND hHost = ::CreateWindowExW(0, L"RTIOLECONTROL", L"", WS_CHILD | WS_VISIBLE, 10, 300, 200, 40,
                                 form.hwnd(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
  form.SetPresentationStyle(hHost, 0x2000);
  auto* p = new CZELRibbonCtrl;
  if (!p->CreateControlWindow(hHost, CRect(0, 0, 200, 40))) return 2;
  p->SetCommands(Join(kCommands, &CommandRecord).c_str());

  const Measures half = Measure(p, 1000);
  const Measures full = Measure(p, 2000);
  const double ratio = (full.set + full.get) / full.split;
  const double growth = ((full.set + full.get) / 2000) / ((half.set + half.get) / 1000);
  std::printf("records  set ms (records, layout)  get ms  split ms  ratio  chars read\n");
  for (const auto* m : {&half, &full}) {
    const int n = m == &half ? 1000 : 2000;
    std::printf("%7d  %6.1f (%6.1f, %5.1f)  %6.2f  %8.2f  %5.1f  %zu\n", n, m->set * 1e3,
                m->records * 1e3, m->layout * 1e3, m->get * 1e3, m->split * 1e3,
                (m->set + m->get) / m->split, m->read);
  }
  std::printf("the records alone over the split at 2000 records: %.1fx\n", full.records / full.split);
  std::printf("set and get over the split at 2000 records: %.1fx (bound 10x)\n", ratio);
  std::printf("time per record, 2000 over 1000: %.2f (linear: about 1, bound 1.5)\n", growth);

  p->DestroyWindow();
  p->ExternalRelease();
  ::DestroyWindow(form.hwnd());
  CZELParentWnd::DeleteAll();
  return ratio <= 10.0 && growth <= 1.5 ? 0 : 1;
}
