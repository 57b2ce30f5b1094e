// The table's members on the control made in process on a form window and
// driven through its IDispatch, 4 columns (Text, Number, Date, Text), at
// 10 000 and 100 000 rows: LIST put and get, SortOrder on the Number
// column, GroupOrder on the first, SelPos of every tenth row, FindString of
// the last row and INSERT of 1 000 rows in the middle. Baselines in the same
// run: splitting the text at the marks into framework strings with a
// std::sort of the same keys, joining the same strings, and the system list
// view filled with the same 10 000 rows.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "controls/reporttable/ZELReportTableCtrl.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::Now;

// Calls the control's members by name, looking the name up again on each call, so that the lookup
// is part of every timed figure. It keeps the pointer without a reference of its own and must not
// be used once the control is released.
class Driver {
 public:
  explicit Driver(IDispatch* p) : m_p(p) {}
  DISPID Id(const wchar_t* name) const {
    // An unknown name leaves DISPID_UNKNOWN, with which Invoke finds no member.
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR n = const_cast<LPOLESTR>(name);
    m_p->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, &id);
    return id;
  }
  // args in declaration order.
  VARIANT Invoke(const wchar_t* name, WORD flags, std::vector<VARIANT> args) const {
    // DISPPARAMS takes the arguments last first: {a, b} goes out as b, a.
    std::reverse(args.begin(), args.end());
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS dp = {args.data(), nullptr, static_cast<UINT>(args.size()), 0};
    // A property put must name its new value DISPID_PROPERTYPUT; put lives on the stack until the
    // call is done.
    if (flags == DISPATCH_PROPERTYPUT) {
      dp.rgdispidNamedArgs = &put;
      dp.cNamedArgs = 1;
    }
    // Starts as VT_EMPTY, so a member that returns nothing reads as an empty text, a length of 0
    // or -1 in the callers below.
    VARIANT result;
    ::VariantInit(&result);
    m_p->Invoke(Id(name), IID_NULL, LOCALE_USER_DEFAULT, flags, &dp, &result, nullptr, nullptr);
    return result;
  }
  void Put(const wchar_t* name, const std::wstring& text) const {
    VARIANT v;
    V_VT(&v) = VT_BSTR;
    // The caller of Invoke keeps its arguments, so the BSTR is freed here after the call and not
    // by the control.
    V_BSTR(&v) = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    VARIANT r = Invoke(name, DISPATCH_PROPERTYPUT, {v});
    ::VariantClear(&r);
    ::VariantClear(&v);
  }
  void PutLong(const wchar_t* name, long n) const {
    VARIANT v;
    V_VT(&v) = VT_I4;
    V_I4(&v) = n;
    VARIANT r = Invoke(name, DISPATCH_PROPERTYPUT, {v});
    ::VariantClear(&r);
  }
  std::wstring GetText(const wchar_t* name) const {
    VARIANT r = Invoke(name, DISPATCH_PROPERTYGET, {});
    std::wstring s;
    if (V_VT(&r) == VT_BSTR && V_BSTR(&r)) s.assign(V_BSTR(&r), ::SysStringLen(V_BSTR(&r)));
    ::VariantClear(&r);
    return s;
  }
  // Takes the length from the BSTR itself, without the copy GetText makes, so that timing a get
  // does not time a second copy of the whole list.
  size_t GetLength(const wchar_t* name) const {
    VARIANT r = Invoke(name, DISPATCH_PROPERTYGET, {});
    const size_t n = V_VT(&r) == VT_BSTR ? ::SysStringLen(V_BSTR(&r)) : 0;
    ::VariantClear(&r);
    return n;
  }
  long CallLong(const wchar_t* name, long n, const std::wstring& text, bool textFirst) const {
    VARIANT a, b;
    V_VT(&a) = VT_I4;
    V_I4(&a) = n;
    V_VT(&b) = VT_BSTR;
    V_BSTR(&b) = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // textFirst gives the order in which the member declares its two parameters; Invoke does the
    // reversing.
    VARIANT r = Invoke(name, DISPATCH_METHOD, textFirst ? std::vector<VARIANT>{b, a}
                                                        : std::vector<VARIANT>{a, b});
    ::VariantClear(&b);
    // -1 stands for any answer that is not a VT_I4.
    const long result = V_VT(&r) == VT_I4 ? V_I4(&r) : -1;
    ::VariantClear(&r);
    return result;
  }

 private:
  IDispatch* m_p;
};

// Row r: a name, a number, a date and a note. "%lc": a plain "%c" of the
// C99 formatter writes the low byte of the mark alone.
std::wstring Row(int r) {
  wchar_t text[96];
  // 100003 is prime, so the first 100 003 rows all have different names. The product fits an int
  // up to row 271 181.
  swprintf(text, 96, L"name %06d%lc%d.%02d%lc%d%lcnote %d", (r * 7919) % 100003, g_chVM, (r * 31) % 9973,
           r % 100, g_chVM, 20000 + r % 3000, g_chVM, r % 17);
  return text;
}

// nFirst counts from 0. Marks stand between rows and not after the last, as the comparison of LIST
// with the text put needs.
std::wstring Rows(int nFirst, int nCount) {
  std::wstring s;
  // A row has at most 33 characters here, so 40 with its mark leaves room and the string does not
  // grow on the way.
  s.reserve(static_cast<size_t>(nCount) * 40);
  for (int r = nFirst; r < nFirst + nCount; r++) {
    if (r > nFirst) s += g_chFM;
    s += Row(r);
  }
  return s;
}

// Times are in seconds; the printing turns them into milliseconds.
struct Measures {
  double listPut, listGet, sort, group, selPos, find, insert, split, join, listView;
  // The columns typed as defined and LIST giving back the text put: the
  // figures are of the table described above.
  bool bTyped;
};

LRESULT CALLBACK FormProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }

// The class is registered once per process, each call makes a new window. It has no WS_VISIBLE and
// is not shown.
HWND MakeForm() {
  static bool s_registered = false;
  if (!s_registered) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = FormProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"RTI_PrCl";
    ::RegisterClassW(&wc);
    s_registered = true;
  }
  return ::CreateWindowExW(0, L"RTI_PrCl", L"Form", WS_OVERLAPPEDWINDOW, 0, 0, 500, 400, nullptr,
                           nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

// The steps share one table and their order matters: the sort is still on while grouping and
// SelPos are timed, and INSERT comes last because each of its runs leaves the table larger.
Measures Measure(int nRows) {
  Measures m = {};
  const std::wstring text = Rows(0, nRows);
  HWND hForm = MakeForm();
  auto* p = new CZELReportTableCtrl;
  p->CreateControlWindow(hForm, CRect(0, 0, 480, 360));
  // FALSE asks for the pointer without an added reference, so there is none to release at the end.
  Driver d(p->GetIDispatch(FALSE));
  std::wstring columns;
  for (const wchar_t* def : {L"Name%lcText%lc120", L"Amount%lcNumber%lc80", L"When%lcDate%lc80",
                             L"Note%lcText%lc80"}) {
    wchar_t entry[64];
    swprintf(entry, 64, def, g_chVM, g_chVM);
    if (!columns.empty()) columns += g_chFM;
    columns += entry;
  }
  d.Put(L"ColumnList", columns);
  d.PutLong(L"MultiSelect", 1);

  m.listPut = zel::testing::BestSeconds(3, [&] { d.Put(L"LIST", text); });
  // Checked outside the clock; a table that took the columns or rows otherwise would give figures
  // for different work.
  m.bTyped = d.GetText(L"LIST") == text &&
             d.GetText(L"ColumnList").find(L"Number") != std::wstring::npos;
  m.listGet = zel::testing::BestSeconds(3, [&] { zel::testing::g_sink = d.GetLength(L"LIST"); });
  const std::wstring sortBy = std::wstring(L"2") + g_chVM + L"A";
  m.sort = 0;
  for (int i = 0; i < 3; i++) {
    // Emptied before the clock starts, so that each timed put has the rows to sort and does not
    // repeat an order already set.
    d.Put(L"SortOrder", L"");
    const double t0 = Now();
    d.Put(L"SortOrder", sortBy);
    const double t = Now() - t0;
    // The first run sets the figure, since a minimum against the initial 0 would stay 0.
    m.sort = i == 0 ? t : std::min(m.sort, t);
  }
  for (int i = 0; i < 2; i++) {
    d.Put(L"GroupOrder", L"");
    const double t0 = Now();
    d.Put(L"GroupOrder", L"1");
    const double t = Now() - t0;
    m.group = i == 0 ? t : std::min(m.group, t);
  }
  d.Put(L"GroupOrder", L"");
  std::wstring every10;
  // Positions count from 1: 10 000 rows give 1, 11, 21 up to 9991, a thousand in all.
  for (int r = 1; r <= nRows; r += 10) {
    if (!every10.empty()) every10 += g_chFM;
    every10 += std::to_wstring(r);
  }
  m.selPos = zel::testing::BestSeconds(3, [&] { d.Put(L"SelPos", every10); });
  d.Put(L"SortOrder", L"");
  // The first 11 characters are the name field, "name " and six digits: row 9999 gives "name
  // 079708". No other row has that name, so the search cannot end early on a double.
  const std::wstring last = Row(nRows - 1).substr(0, 11);
  m.find = zel::testing::BestSeconds(3, [&] { zel::testing::g_sink = d.CallLong(L"FindString", 1, last, true); });
  // The batch goes on with the numbering after the last row.
  const std::wstring batch = Rows(nRows, 1000);
  m.insert = zel::testing::BestSeconds(3, [&] {
    zel::testing::g_sink = d.CallLong(L"INSERT", nRows / 2, batch, false);
  });

  // Baselines: the same text split into framework strings and its keys
  // sorted; the same strings joined.
  CStringArray parts;
  m.split = zel::testing::BestSeconds(3, [&] {
    SplitString(CString(text.c_str()), g_chFM, parts);
    std::vector<CString> keys;
    keys.reserve(parts.GetSize());
    CStringArray fields;
    for (INT_PTR i = 0; i < parts.GetSize(); i++) {
      SplitString(parts[i], g_chVM, fields);
      keys.push_back(fields.GetSize() > 1 ? fields[1] : CString());
    }
    // The keys stay text and are converted at every comparison. That cost is part of the baseline,
    // and taking it out would tighten the LIST put bound.
    std::sort(keys.begin(), keys.end(), [](const CString& a, const CString& b) {
      return _wtof(a) < _wtof(b);
    });
    zel::testing::g_sink = keys.size();
  });
  m.join = zel::testing::BestSeconds(3, [&] {
    CString joined;
    // Room for the whole text at once, so that the join times copying and not regrowth.
    joined.Preallocate(static_cast<int>(text.size()) + 16);
    for (INT_PTR i = 0; i < parts.GetSize(); i++) {
      if (i) joined += g_chFM;
      joined += parts[i];
    }
    zel::testing::g_sink = static_cast<size_t>(joined.GetLength());
  });
  p->DestroyWindow();
  // Drops the reference the control was created with; neither p nor d may be used after this.
  p->ExternalRelease();
  ::DestroyWindow(hForm);
  return m;
}

// The system list view filled with the rows' four fields.
double ListViewFill(int nRows) {
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_LISTVIEW_CLASSES};
  ::InitCommonControlsEx(&icc);
  HWND hForm = MakeForm();
  // The list is made and destroyed within each run, so both count in the time.
  return zel::testing::BestSeconds(3, [&] {
    HWND hList = ::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT, 0, 0, 480, 360, hForm,
                                   nullptr, ::GetModuleHandleW(nullptr), nullptr);
    for (int c = 0; c < 4; c++) {
      LVCOLUMNW col = {LVCF_WIDTH, 0, 80};
      ::SendMessageW(hList, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&col));
    }
    for (int r = 0; r < nRows; r++) {
      // Owns the texts that item and sub point to, so it must live until the messages are sent;
      // the list view keeps its own copies.
      CStringArgs fields(Row(r).c_str(), g_chVM);
      LVITEMW item = {LVIF_TEXT, r, 0};
      item.pszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(fields.GetAt(0)));
      // The index the list view answers with is the one the other three fields are set on.
      const int at = static_cast<int>(::SendMessageW(hList, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
      for (int c = 1; c < 4; c++) {
        LVITEMW sub = {LVIF_TEXT, at, c};
        sub.pszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(fields.GetAt(c)));
        ::SendMessageW(hList, LVM_SETITEMTEXTW, at, reinterpret_cast<LPARAM>(&sub));
      }
    }
    ::DestroyWindow(hList);
  });
}

}  // namespace

// The figures and their bounds; the number of bounds missed.
int RunTableMembersBench() {
  const Measures small = Measure(10000);
  const Measures large = Measure(100000);
  const double listView = ListViewFill(10000);
  int failures = 0;
  // A wrong table counts as a failure, but its figures are still printed.
  for (const Measures* m : {&small, &large})
    if (!m->bTyped) {
      std::printf("  the table does not hold the typed rows put\n");
      failures++;
    }
  auto bound = [&](const char* what, double value, double limit) {
    std::printf("  %-44s %8.3f (<= %g)%s\n", what, value, limit, value <= limit ? "" : "  MISSED");
    failures += value <= limit ? 0 : 1;
  };
  std::printf("table members (ms at 10 000 / 100 000 rows):\n");
  // One list serves both the printed figures and the growth bounds below, so a new measure is
  // added here once.
  const struct {
    const char* name;
    double Measures::*field;
  } rows[] = {{"LIST put", &Measures::listPut},   {"LIST get", &Measures::listGet},
              {"SortOrder", &Measures::sort},     {"GroupOrder", &Measures::group},
              {"SelPos every tenth", &Measures::selPos}, {"FindString last", &Measures::find},
              {"INSERT 1000 in the middle", &Measures::insert},
              {"split + sort (baseline)", &Measures::split}, {"join (baseline)", &Measures::join}};
  for (const auto& r : rows)
    std::printf("  %-28s %10.2f %10.2f\n", r.name, small.*r.field * 1e3, large.*r.field * 1e3);
  std::printf("  list view fill, 10 000 rows %10.2f\n", listView * 1e3);
  bound("LIST put / (split + sort), 100 000", large.listPut / large.split, 6);
  bound("LIST get / join, 100 000", large.listGet / large.join, 3);
  // The put may take a twentieth of the fill: 50 ms where the list view needs 1000 ms.
  bound("LIST put / list view fill, 10 000", small.listPut / listView, 0.05);
  // Ten times the rows may take up to 13 times as long: 20 ms at 10 000 allows 260 ms at 100 000,
  // while quadratic work would come near 100 times. The baselines are left out, being no work of
  // the table.
  for (const auto& r : rows) {
    if (r.field == &Measures::split || r.field == &Measures::join) continue;
    const std::string what = std::string(r.name) + " 100 000 / 10 000";
    bound(what.c_str(), large.*r.field / small.*r.field, 13);
  }
  return failures;
}
