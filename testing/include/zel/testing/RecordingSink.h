// Event sinks for tests: they record every call they get.
//
// RecordingSink is an IDispatch that keeps the DISPID, the call's fields and
// a copy of the arguments of every Invoke; RecordingPropertySink an
// IPropertyNotifySink that keeps the DISPIDs of OnChanged and OnRequestEdit.
// Both are heap objects with a COM reference count: Create() hands out the
// first reference, the last Release deletes them.
#pragma once

#include <windows.h>

#include <ocidl.h>
#include <oleauto.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zel::testing {

// A VARIANT that owns its value (VariantCopy on copy, VariantClear at the end).
class OwnedVariant {
 public:
  OwnedVariant() { ::VariantInit(&m_v); }
  explicit OwnedVariant(const VARIANT& v) {
    ::VariantInit(&m_v);
    Copy(v);
  }
  OwnedVariant(const OwnedVariant& o) : OwnedVariant(o.m_v) {}
  OwnedVariant& operator=(const OwnedVariant& o) {
    if (this != &o) {
      ::VariantClear(&m_v);
      Copy(o.m_v);
    }
    return *this;
  }
  ~OwnedVariant() { ::VariantClear(&m_v); }

  const VARIANT& get() const { return m_v; }
  const VARIANT* operator->() const { return &m_v; }
  VARTYPE vt() const { return V_VT(&m_v); }

 private:
  // A null BSTR stays null (Wine's VariantCopy makes an empty string of it).
  void Copy(const VARIANT& v) {
    if (V_VT(&v) == VT_BSTR && V_BSTR(&v) == nullptr) {
      m_v = v;
      return;
    }
    ::VariantCopy(&m_v, const_cast<VARIANT*>(&v));
  }

  VARIANT m_v;
};

struct RecordedInvoke {
  DISPID dispid = DISPID_UNKNOWN;
  IID iid = IID_NULL;
  LCID lcid = 0;
  WORD wFlags = 0;
  UINT cNamedArgs = 0;
  bool bResultGiven = false;  // pVarResult was not null
  // In parameter order: args[0] is the first parameter (rgvarg's last).
  // By-reference arguments keep their pointers, valid during the call only.
  std::vector<OwnedVariant> args;
};

// A recorded call's arguments as text, joined by "|" (an argument that does
// not convert reads as empty).
inline std::wstring JoinedArgs(const RecordedInvoke& call) {
  std::wstring text;
  for (const auto& a : call.args) {
    VARIANT v;
    ::VariantInit(&v);
    ::VariantChangeType(&v, const_cast<VARIANT*>(&a.get()), 0, VT_BSTR);
    if (!text.empty()) text += L"|";
    if (V_VT(&v) == VT_BSTR && V_BSTR(&v)) text += V_BSTR(&v);
    ::VariantClear(&v);
  }
  return text;
}

class RecordingSink final : public IDispatch {
 public:
  // A sink that answers IUnknown, IDispatch (when bAnswerDispatch) and
  // iidEvents (when not IID_NULL).
  static RecordingSink* Create(REFIID iidEvents = IID_NULL, bool bAnswerDispatch = true) {
    return new RecordingSink(iidEvents, bAnswerDispatch);
  }

  // Called after each call is recorded; its answer is Invoke's. The default
  // answers S_OK.
  std::function<HRESULT(DISPID dispid, DISPPARAMS* pParams)> onInvoke;

  std::vector<RecordedInvoke> calls;

  // The reference count, for tests of who holds the sink.
  ULONG RefCount() const { return static_cast<ULONG>(m_cRef); }

  STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    if (::IsEqualIID(iid, IID_IUnknown) ||
        (m_bAnswerDispatch && ::IsEqualIID(iid, IID_IDispatch)) ||
        (!::IsEqualIID(m_iidEvents, IID_NULL) && ::IsEqualIID(iid, m_iidEvents))) {
      *ppv = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  STDMETHOD_(ULONG, AddRef)() override { return ::InterlockedIncrement(&m_cRef); }
  STDMETHOD_(ULONG, Release)() override {
    LONG n = ::InterlockedDecrement(&m_cRef);
    if (n == 0) delete this;
    return static_cast<ULONG>(n);
  }

  STDMETHOD(GetTypeInfoCount)(UINT* pctinfo) override {
    if (pctinfo == nullptr) return E_POINTER;
    *pctinfo = 0;
    return S_OK;
  }
  STDMETHOD(GetTypeInfo)(UINT, LCID, ITypeInfo** ppTInfo) override {
    if (ppTInfo) *ppTInfo = nullptr;
    return DISP_E_BADINDEX;
  }
  STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return DISP_E_UNKNOWNNAME;
  }
  STDMETHOD(Invoke)
  (DISPID dispid, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pParams, VARIANT* pVarResult,
   EXCEPINFO*, UINT*) override {
    try {
      RecordedInvoke call;
      call.dispid = dispid;
      call.iid = riid;
      call.lcid = lcid;
      call.wFlags = wFlags;
      call.bResultGiven = pVarResult != nullptr;
      if (pParams) {
        call.cNamedArgs = pParams->cNamedArgs;
        for (UINT i = pParams->cArgs; i-- > 0;) call.args.emplace_back(pParams->rgvarg[i]);
      }
      calls.push_back(std::move(call));
      return onInvoke ? onInvoke(dispid, pParams) : S_OK;
    } catch (...) {
      return E_UNEXPECTED;
    }
  }

 private:
  RecordingSink(REFIID iidEvents, bool bAnswerDispatch)
      : m_iidEvents(iidEvents), m_bAnswerDispatch(bAnswerDispatch) {}
  ~RecordingSink() = default;

  LONG m_cRef = 1;
  IID m_iidEvents;
  bool m_bAnswerDispatch;
};

class RecordingPropertySink final : public IPropertyNotifySink {
 public:
  static RecordingPropertySink* Create() { return new RecordingPropertySink(); }

  std::vector<DISPID> changed;    // OnChanged calls, in order
  std::vector<DISPID> requested;  // OnRequestEdit calls, in order
  // OnRequestEdit's answer (after recording); S_OK when not set.
  std::function<HRESULT(DISPID dispid)> onRequestEdit;

  ULONG RefCount() const { return static_cast<ULONG>(m_cRef); }

  STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    if (::IsEqualIID(iid, IID_IUnknown) || ::IsEqualIID(iid, IID_IPropertyNotifySink)) {
      *ppv = static_cast<IPropertyNotifySink*>(this);
      AddRef();
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  STDMETHOD_(ULONG, AddRef)() override { return ::InterlockedIncrement(&m_cRef); }
  STDMETHOD_(ULONG, Release)() override {
    LONG n = ::InterlockedDecrement(&m_cRef);
    if (n == 0) delete this;
    return static_cast<ULONG>(n);
  }

  STDMETHOD(OnChanged)(DISPID dispid) override {
    try {
      changed.push_back(dispid);
      return S_OK;
    } catch (...) {
      return E_UNEXPECTED;
    }
  }
  STDMETHOD(OnRequestEdit)(DISPID dispid) override {
    try {
      requested.push_back(dispid);
      return onRequestEdit ? onRequestEdit(dispid) : S_OK;
    } catch (...) {
      return E_UNEXPECTED;
    }
  }

 private:
  RecordingPropertySink() = default;
  ~RecordingPropertySink() = default;

  LONG m_cRef = 1;
};

}  // namespace zel::testing
