// Timing of the table-driven IDispatch (300 members) against the same calls
// through ITypeInfo on a dual interface with an implemented virtual table.
// Run by hand under Wine; prints nanoseconds per call and the ratios.
#include <windows.h>

#include <oleauto.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "DispatchBenchRepeat.h"
#include "mfc/ole/Dispatch.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/TypeInfo.h"
#include "zel/testing/Bench.h"

namespace {

// Must equal the interface's GUID in the embedded type library, because main uses it to find the
// type information.
const IID IID_IBenchDual = {
    0x3C5E2B10, 0x9A4D, 0x4E6F, {0x8B, 0x21, 0x7D, 0x0C, 0x6A, 0x5E, 0x4B, 0x02}};
const IID DIID_DBenchTable = {
    0x3C5E2B10, 0x9A4D, 0x4E6F, {0x8B, 0x21, 0x7D, 0x0C, 0x6A, 0x5E, 0x4B, 0x03}};

#define ZEL_BENCH_PURE(n) virtual HRESULT STDMETHODCALLTYPE Member##n(long a, long* r) = 0;
struct IBenchDual : IDispatch {
  // ITypeInfo::Invoke calls through the virtual table slot that the type library records, so the
  // methods must stand in the order of the IDL. Both are generated from ZEL_BENCH_EACH, which
  // keeps them in step.
  ZEL_BENCH_EACH(ZEL_BENCH_PURE)
};

#define ZEL_BENCH_IMPL(n)                                           \
  HRESULT STDMETHODCALLTYPE Member##n(long a, long* r) override {   \
    *r = a + n;                                                     \
    return S_OK;                                                    \
  }
class CDualObject : public IBenchDual {
 public:
  // Borrows pInfo without a reference of its own, so the caller must keep it alive as long as this
  // object is used.
  explicit CDualObject(ITypeInfo* pInfo) : m_pInfo(pInfo) {}
  STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IBenchDual) {
      *ppv = this;
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  // The counts are constants and nothing deletes the object: it lives on main's stack, and its
  // lifetime is that of the scope. QueryInterface therefore has no need to call AddRef.
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP GetTypeInfoCount(UINT* p) override {
    *p = 1;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** pp) override {
    // The caller receives a reference of its own to release.
    m_pInfo->AddRef();
    *pp = m_pInfo;
    return S_OK;
  }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT n, LCID, DISPID* ids) override {
    return m_pInfo->GetIDsOfNames(names, n, ids);
  }
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* p, VARIANT* r,
                      EXCEPINFO* e, UINT* a) override {
    // ITypeInfo::Invoke takes an untyped instance pointer, so it must be the very interface that
    // m_pInfo describes.
    return m_pInfo->Invoke(static_cast<IBenchDual*>(this), id, flags, p, r, e, a);
  }
  ZEL_BENCH_EACH(ZEL_BENCH_IMPL)

 private:
  ITypeInfo* m_pInfo;
};

}  // namespace

// The same sum as in ZEL_BENCH_IMPL, so that both objects do equal work and the timings differ
// only in the dispatch.
#define ZEL_BENCH_MEMBER(n) \
  long Member##n(long a) { return a + n; }
class CTableObject : public CCmdTarget, public zel::mfc::CComIdentity {
 public:
  // Automation has to be enabled before main asks for GetIDispatch.
  CTableObject() : CComIdentity(this) { EnableAutomation(); }
  BOOL GetDispatchIID(IID* p) override {
    *p = DIID_DBenchTable;
    return TRUE;
  }
  ZEL_BENCH_EACH(ZEL_BENCH_MEMBER)
  DECLARE_DISPATCH_MAP()
};

// ZEL_MEMBERS_OF names the class while the two headers supply the map's entries, and is undefined
// afterwards so that another map could set its own.
BEGIN_DISPATCH_MAP(CTableObject, CCmdTarget)
#define ZEL_MEMBERS_OF CTableObject
#include "mfc/ole/MembersTable.h"
#include "DispatchBenchMembers.h"
#undef ZEL_MEMBERS_OF
END_DISPATCH_MAP()

namespace {

struct Figures {
  double namesNs;
  double invokeNs;
};

// Looks up every member by a name in other case, then calls each once.
Figures Measure(IDispatch* p, const std::vector<std::wstring>& names) {
  // 200 rounds over 300 names make the 60000 calls that main's heading states as fixed text;
  // change them together.
  const int rounds = 200;
  const double ops = rounds * static_cast<double>(names.size());
  std::vector<DISPID> ids(names.size());
  double namesPerSecond = zel::testing::BestOpsPerSecond(5, ops, [&] {
    for (int r = 0; r < rounds; ++r) {
      for (size_t i = 0; i < names.size(); ++i) {
        LPOLESTR n = const_cast<LPOLESTR>(names[i].c_str());
        // Fills ids, which the Invoke timing below reads, so the name lookups have to run first.
        p->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, &ids[i]);
      }
    }
    zel::testing::g_sink = ids[names.size() / 2];
  });
  long total = 0;
  double invokePerSecond = zel::testing::BestOpsPerSecond(5, ops, [&] {
    VARIANT arg, result;
    arg.vt = VT_I4;
    // One positional argument and no named ones; params points at arg, so changing arg.lVal is
    // enough for the next call.
    DISPPARAMS params{&arg, nullptr, 1, 0};
    for (int r = 0; r < rounds; ++r) {
      for (size_t i = 0; i < ids.size(); ++i) {
        arg.lVal = r;
        ::VariantInit(&result);
        p->Invoke(ids[i], IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result,
                  nullptr, nullptr);
        // A run adds 20,940,000 (300 members times the rounds' sum of 19,900, plus 200 times the
        // members' sum of 74,850), so five runs fit easily in a 32-bit long.
        total += result.lVal;
      }
    }
    zel::testing::g_sink = static_cast<size_t>(total);
  });
  // Turns a rate into time per call: 20,000,000 calls per second are 50 ns.
  return {1e9 / namesPerSecond, 1e9 / invokePerSecond};
}

}  // namespace

int main() {
  ::CoInitialize(nullptr);
  wchar_t path[MAX_PATH];
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  ITypeLib* pLib = nullptr;
  ITypeInfo* pInfo = nullptr;
  // The library is read from this executable's own resources, and REGKIND_NONE leaves the registry
  // untouched.
  if (FAILED(::LoadTypeLibEx(path, REGKIND_NONE, &pLib)) ||
      FAILED(pLib->GetTypeInfoOfGuid(IID_IBenchDual, &pInfo))) {
    fwprintf(stderr, L"the embedded type library cannot be read\n");
    return 1;
  }
  std::vector<std::wstring> names;
  // Upper case, unlike the declared MemberN, so each lookup has to match without regard to case.
  for (int n = 100; n < 400; ++n) names.push_back(L"MEMBER" + std::to_wstring(n));

  CDualObject dual(pInfo);
  // On the heap because it is reference counted: ExternalRelease at the end gives it up, not
  // delete. GetIDispatch(FALSE) adds no reference, so its result is not released.
  auto* pTable = new CTableObject;
  // Both must answer the same before they are timed.
  for (IDispatch* p : {static_cast<IDispatch*>(&dual), pTable->GetIDispatch(FALSE)}) {
    LPOLESTR n = const_cast<LPOLESTR>(L"member250");
    DISPID id = 0;
    VARIANT arg, result;
    arg.vt = VT_I4;
    arg.lVal = 1;
    ::VariantInit(&result);
    DISPPARAMS params{&arg, nullptr, 1, 0};
    // Member250 called with 1 must give 1 + 250 = 251 as a VT_I4 from either object.
    if (FAILED(p->GetIDsOfNames(IID_NULL, &n, 1, 0, &id)) || id != 250 ||
        FAILED(p->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr)) ||
        result.vt != VT_I4 || result.lVal != 251) {
      fwprintf(stderr, L"the two objects do not answer alike\n");
      return 1;
    }
  }

  const Figures table = Measure(pTable->GetIDispatch(FALSE), names);
  const Figures typeInfo = Measure(&dual, names);
  wprintf(L"300 members, ns per call (best of 5 runs of 60000 calls)\n");
  wprintf(L"                  table   ITypeInfo   ITypeInfo/table\n");
  wprintf(L"GetIDsOfNames  %8.1f    %8.1f    %6.2f\n", table.namesNs, typeInfo.namesNs,
          typeInfo.namesNs / table.namesNs);
  wprintf(L"Invoke         %8.1f    %8.1f    %6.2f\n", table.invokeNs, typeInfo.invokeNs,
          typeInfo.invokeNs / table.invokeNs);
  pTable->ExternalRelease();
  // Only released here, after the last use of dual, which holds the pointer uncounted.
  pInfo->Release();
  pLib->Release();
  ::CoUninitialize();
  return 0;
}
