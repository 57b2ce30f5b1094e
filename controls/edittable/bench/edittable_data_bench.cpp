// The whole-table texts of the EditTable at 10,000 and 100,000 records of
// 10 fields (6 to 12 characters each), set and read by name through the
// control's IDispatch on a control window, against a baseline measured in
// the same run: splitting the LIST text at @FM and @VM into its values held
// as framework strings, and joining them back into one BSTR.
// Targets: LIST and ARRAY put at most 5 x the split, get at most 3 x the
// join; replacing, shrinking to 1,000 and growing back within the same
// bounds; GetInitData at most 2 x LIST get and SetInitData (into a second
// control) at most 2 x LIST put; 100k over 10k at most 12 for every measure. INVALUE (one shell
// call per value, through the stand-in beside the program) is measured
// without a target. A measure with a target that grows more than 12 times
// from 10k to 100k records makes the program exit with 1; the ratios to
// the baselines are figures, as machines differ. Not a test: run by hand
// (tools/wine-run --prefix P build/bin/edittable_data_bench.exe).
#include <windows.h>

#include <ole2.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Bench.h"

namespace {

// The LIST text of n records: field f of record r is 6 to 12 characters.
std::wstring MakeList(int nRecords) {
  std::wstring s;
  s.reserve(static_cast<size_t>(nRecords) * 10 * 10);
  unsigned seed = 12345;
  for (int r = 0; r < nRecords; ++r) {
    if (r) s += g_chFM;
    for (int f = 0; f < 10; ++f) {
      if (f) s += g_chVM;
      seed = seed * 1103515245u + 12345u;
      const int n = 6 + static_cast<int>((seed >> 16) % 7);
      for (int i = 0; i < n; ++i) s += static_cast<wchar_t>(L'a' + (r + f + i) % 26);
    }
  }
  return s;
}

// The baseline: the values as framework strings, and the join of them.
double Split(const std::wstring& text, std::vector<CString>& values) {
  const double t0 = zel::testing::Now();
  values.clear();
  values.reserve(text.size() / 8);
  const wchar_t* p = text.c_str();
  const wchar_t* end = p + text.size();
  const wchar_t* start = p;
  for (; p <= end; ++p) {
    if (p == end || *p == g_chFM || *p == g_chVM) {
      values.emplace_back(start, static_cast<int>(p - start));
      start = p + 1;
    }
  }
  return zel::testing::Now() - t0;
}

double Join(const std::vector<CString>& values, int nFields) {
  const double t0 = zel::testing::Now();
  size_t n = 0;
  for (const CString& v : values) n += v.GetLength() + 1;
  BSTR b = ::SysAllocStringLen(nullptr, static_cast<UINT>(n ? n - 1 : 0));
  wchar_t* out = b;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) *out++ = (i % nFields) ? g_chVM : g_chFM;
    wmemcpy(out, values[i].GetString(), values[i].GetLength());
    out += values[i].GetLength();
  }
  zel::testing::g_sink = ::SysStringLen(b);
  ::SysFreeString(b);
  return zel::testing::Now() - t0;
}

class Driver {
 public:
  explicit Driver(IDispatch* p) : m_p(p) {}
  DISPID Id(const wchar_t* name) {
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR n = const_cast<LPOLESTR>(name);
    m_p->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, &id);
    return id;
  }
  double Put(const wchar_t* name, const std::wstring& value) {
    const DISPID id = Id(name);
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = ::SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params = {&v, &put, 1, 1};
    const double t0 = zel::testing::Now();
    m_p->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr,
                nullptr);
    const double t = zel::testing::Now() - t0;
    ::VariantClear(&v);
    return t;
  }
  double Get(const wchar_t* name, size_t* pLength = nullptr) {
    const DISPID id = Id(name);
    VARIANT result;
    ::VariantInit(&result);
    DISPPARAMS params = {nullptr, nullptr, 0, 0};
    const double t0 = zel::testing::Now();
    m_p->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &params, &result, nullptr,
                nullptr);
    const double t = zel::testing::Now() - t0;
    if (pLength) *pLength = result.vt == VT_BSTR ? ::SysStringLen(result.bstrVal) : 0;
    ::VariantClear(&result);
    return t;
  }

 private:
  IDispatch* m_p;
};

struct Times {
  double split = 0, join = 0;
  double listPut = 0, listGet = 0, arrayPut = 0, arrayGet = 0;
  double replace = 0, shrink = 0, grow = 0;
  double invaluePut = 0, invalueGet = 0;
  double initGet = 0, initSet = 0;
  bool roundTrip = false, initRoundTrip = false;
};

void Keep(double& best, double v) { best = (best == 0 || v < best) ? v : best; }

Times Measure(HWND hForm, int nRecords, bool bInValue) {
  const std::wstring list = MakeList(nRecords);
  const std::wstring small = MakeList(1000);
  Times best;
  for (int run = 0; run < 3; ++run) {
    Times t;
    std::vector<CString> values;
    t.split = Split(list, values);
    t.join = Join(values, 10);

    auto* p = new CZELEditTableCtrl;
    p->CreateControlWindow(hForm, CRect(0, 0, 400, 300));
    Driver d(p->GetIDispatch(FALSE));
    CString dim;
    dim.Format(L"10%c1", g_chFM);
    p->SetDimension(dim);
    t.listPut = d.Put(L"LIST", list);
    size_t n = 0;
    t.listGet = d.Get(L"LIST", &n);
    t.roundTrip = n == list.size();
    t.arrayGet = d.Get(L"ARRAY", &n);
    std::wstring array(n, L'\0');
    {
      BSTR b = p->GetARRAY();
      array.assign(b, ::SysStringLen(b));
      ::SysFreeString(b);
    }
    {
      double t0 = zel::testing::Now();
      const long nData = p->GetInitData();
      const long nSize = p->GetInitDataSize();
      t.initGet = zel::testing::Now() - t0;
      auto* q = new CZELEditTableCtrl;
      q->CreateControlWindow(hForm, CRect(0, 0, 400, 300));
      t0 = zel::testing::Now();
      q->SetInitData(nData, nSize);
      t.initSet = zel::testing::Now() - t0;
      t.initRoundTrip = q->GetRowCount() == p->GetRowCount() && q->GetColCount() == p->GetColCount();
      q->DestroyWindow();
      q->ExternalRelease();
    }
    t.replace = d.Put(L"LIST", list);
    t.shrink = d.Put(L"LIST", small);
    t.grow = d.Put(L"LIST", list);
    t.arrayPut = d.Put(L"ARRAY", array);
    if (bInValue && run == 0) {
      CString conv;
      conv.Format(L"%cD", g_chFM);
      p->SetCellConv(L"All;All", conv);
      t.invaluePut = d.Put(L"INVALUE", array);
      t.invalueGet = d.Get(L"INVALUE");
    }
    p->DestroyWindow();
    p->ExternalRelease();

    Keep(best.split, t.split);
    Keep(best.join, t.join);
    Keep(best.listPut, t.listPut);
    Keep(best.listGet, t.listGet);
    Keep(best.arrayPut, t.arrayPut);
    Keep(best.arrayGet, t.arrayGet);
    Keep(best.replace, t.replace);
    Keep(best.shrink, t.shrink);
    Keep(best.grow, t.grow);
    Keep(best.initGet, t.initGet);
    Keep(best.initSet, t.initSet);
    if (run == 0) {
      best.invaluePut = t.invaluePut;
      best.invalueGet = t.invalueGet;
      best.roundTrip = t.roundTrip;
      best.initRoundTrip = t.initRoundTrip;
    }
  }
  return best;
}

constexpr double kGrowthLimit = 12.0;
bool g_bMissed = false;

// base 0: a baseline itself; bScaled: the growth is held to kGrowthLimit.
void Row(const char* what, double small, double large, double base, const char* target,
         bool bScaled = true) {
  const double growth = large / small;
  const bool bOver = bScaled && growth > kGrowthLimit;
  g_bMissed = g_bMissed || bOver;
  printf("%-30s %10.1f %10.1f %8.2f%s %8.2f  %s\n", what, small * 1000, large * 1000, growth,
         bOver ? "!" : " ", base > 0 ? large / base : 0.0, target);
}

}  // namespace

int main() {
  if (FAILED(::OleInitialize(nullptr))) return 1;
  WNDCLASSW wc = {};
  wc.lpfnWndProc = &::DefWindowProcW;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZelEditTableDataBenchForm";
  ::RegisterClassW(&wc);
  HWND hForm = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 600, 400, nullptr,
                                 nullptr, wc.hInstance, nullptr);
  const Times s = Measure(hForm, 10000, true);
  const Times l = Measure(hForm, 100000, true);
  printf("%-30s %10s %10s %9s %8s  %s\n", "10 fields, ms", "10k", "100k", "100k/10k", "x base",
         "target (x base at 100k)");
  printf("%-30s %10s %10s %8.0f  %8s\n", "limit", "", "", kGrowthLimit, "");
  Row("baseline: split", s.split, l.split, 0, "", false);
  Row("baseline: join", s.join, l.join, 0, "", false);
  Row("LIST put (new records)", s.listPut, l.listPut, l.split, "<= 5 x split");
  Row("LIST get", s.listGet, l.listGet, l.join, "<= 3 x join");
  Row("ARRAY put", s.arrayPut, l.arrayPut, l.split, "<= 5 x split");
  Row("ARRAY get", s.arrayGet, l.arrayGet, l.join, "<= 3 x join");
  Row("LIST put replacing all", s.replace, l.replace, l.split, "<= 5 x split");
  Row("LIST put shrinking to 1,000", s.shrink, l.shrink, l.split, "<= 5 x split");
  Row("LIST put growing back", s.grow, l.grow, l.split, "<= 5 x split");
  Row("GetInitData", s.initGet, l.initGet, l.listGet, "<= 2 x LIST get");
  Row("SetInitData (new control)", s.initSet, l.initSet, l.listPut, "<= 2 x LIST put");
  Row("INVALUE put (1 call a value)", s.invaluePut, l.invaluePut, l.split, "no target", false);
  Row("INVALUE get (4 calls a value)", s.invalueGet, l.invalueGet, l.join, "no target", false);
  printf("LIST read back whole: %s (10k), %s (100k)\n", s.roundTrip ? "yes" : "NO",
         l.roundTrip ? "yes" : "NO");
  printf("init data grid restored: %s (10k), %s (100k)\n", s.initRoundTrip ? "yes" : "NO",
         l.initRoundTrip ? "yes" : "NO");
  ::DestroyWindow(hForm);
  ::OleUninitialize();
  const bool ok = !g_bMissed && s.roundTrip && l.roundTrip && s.initRoundTrip && l.initRoundTrip;
  if (!ok)
    printf("a measure grew more than %.0f times (!) or a text did not come back\n", kGrowthLimit);
  return ok ? 0 : 1;
}
