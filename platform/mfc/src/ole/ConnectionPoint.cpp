// Connection points, their enumerators and the calls to the connected sinks.
#include "mfc/ole/ConnectionPoint.h"

#include <olectl.h>

#include <cstring>
#include <new>

#include "mfc/core/Exceptions.h"
#include "mfc/ole/ComEntry.h"

namespace zel::mfc {

namespace {

// The connection points also answer a failed standard allocation as such.
template <class F>
HRESULT Guarded(F&& f) noexcept {
  return ComEntry([&]() -> HRESULT {
    try {
      return f();
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
  });
}

struct Connection {
  DWORD dwCookie;
  IUnknown* pSink;  // the interface Advise obtained, one reference
};

// The enumerators: a snapshot shared between clones, a position each.
template <class IEnum, class T, class Traits>
class CEnum final : public IEnum {
 public:
  struct Items {
    std::vector<T> items;
    IUnknown* pKeep = nullptr;  // keeps what the items point into alive
    Items() = default;
    Items(const Items&) = delete;
    Items& operator=(const Items&) = delete;
    ~Items() {
      for (T& t : items) Traits::Drop(t);
      if (pKeep) pKeep->Release();
    }
  };

  CEnum(std::shared_ptr<Items> items, ULONG pos) : m_items(std::move(items)), m_pos(pos) {}

  STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    if (::IsEqualIID(iid, IID_IUnknown) || ::IsEqualIID(iid, Traits::Iid())) {
      *ppv = static_cast<IEnum*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHOD_(ULONG, AddRef)() override { return ::InterlockedIncrement(&m_cRef); }
  STDMETHOD_(ULONG, Release)() override {
    LONG n = ::InterlockedDecrement(&m_cRef);
    if (n == 0) delete this;
    return n;
  }

  STDMETHOD(Next)(ULONG celt, T* rgelt, ULONG* pceltFetched) override {
    if (pceltFetched) *pceltFetched = 0;
    if (rgelt == nullptr && celt != 0) return E_POINTER;
    if (pceltFetched == nullptr && celt > 1) return E_INVALIDARG;
    const std::vector<T>& v = m_items->items;
    ULONG n = 0;
    for (; n < celt && m_pos < v.size(); ++n, ++m_pos) {
      rgelt[n] = v[m_pos];
      Traits::Hand(rgelt[n]);
    }
    if (pceltFetched) *pceltFetched = n;
    return n == celt ? S_OK : S_FALSE;
  }
  STDMETHOD(Skip)(ULONG celt) override {
    ULONG left = static_cast<ULONG>(m_items->items.size()) - m_pos;
    if (celt > left) {
      m_pos += left;
      return S_FALSE;
    }
    m_pos += celt;
    return S_OK;
  }
  STDMETHOD(Reset)() override {
    m_pos = 0;
    return S_OK;
  }
  STDMETHOD(Clone)(IEnum** ppEnum) override {
    if (ppEnum == nullptr) return E_POINTER;
    *ppEnum = nullptr;
    return Guarded([&] {
      *ppEnum = new CEnum(m_items, m_pos);
      return S_OK;
    });
  }

 private:
  ~CEnum() = default;

  LONG m_cRef = 1;
  std::shared_ptr<Items> m_items;
  ULONG m_pos;
};

struct PointTraits {
  static REFIID Iid() { return IID_IEnumConnectionPoints; }
  static void Hand(IConnectionPoint* p) { p->AddRef(); }
  static void Drop(IConnectionPoint*) {}  // Items::pKeep holds the owner
};
using CEnumPoints = CEnum<IEnumConnectionPoints, IConnectionPoint*, PointTraits>;

struct ConnectionTraits {
  static REFIID Iid() { return IID_IEnumConnections; }
  static void Hand(CONNECTDATA& c) { c.pUnk->AddRef(); }
  static void Drop(CONNECTDATA& c) { c.pUnk->Release(); }
};
using CEnumConnections = CEnum<IEnumConnections, CONNECTDATA, ConnectionTraits>;

// The arguments of one FireEvent round, in the order Invoke expects them
// (the last parameter first).
class CEventArgs {
 public:
  CEventArgs() = default;
  CEventArgs(const CEventArgs&) = delete;
  CEventArgs& operator=(const CEventArgs&) = delete;
  ~CEventArgs() {
    for (BSTR b : m_bstrs) ::SysFreeString(b);
  }

  HRESULT Build(const BYTE* pbParams, va_list argList) {
    size_t n = pbParams ? std::strlen(reinterpret_cast<const char*>(pbParams)) : 0;
    m_args.resize(n);
    for (size_t i = 0; i < n; ++i) {
      VARIANTARG& v = m_args[n - 1 - i];
      ::VariantInit(&v);
      VARTYPE vt = pbParams[i];
      if (vt & VT_MFCBYREF) {
        VARTYPE base = vt & ~VT_MFCBYREF;
        if (!IsKnown(base)) return DISP_E_BADVARTYPE;
        V_BYREF(&v) = va_arg(argList, void*);
        V_VT(&v) = VT_BYREF | base;
        continue;
      }
      switch (vt) {
        case VT_I2: V_I2(&v) = static_cast<SHORT>(va_arg(argList, int)); break;
        case VT_I1: V_I1(&v) = static_cast<CHAR>(va_arg(argList, int)); break;
        case VT_UI1: V_UI1(&v) = static_cast<BYTE>(va_arg(argList, int)); break;
        case VT_UI2: V_UI2(&v) = static_cast<USHORT>(va_arg(argList, int)); break;
        case VT_I4: V_I4(&v) = va_arg(argList, long); break;
        case VT_UI4: V_UI4(&v) = va_arg(argList, ULONG); break;
        case VT_ERROR: V_ERROR(&v) = va_arg(argList, SCODE); break;
        case VT_I8: V_I8(&v) = va_arg(argList, LONGLONG); break;
        case VT_UI8: V_UI8(&v) = va_arg(argList, ULONGLONG); break;
        case VT_R4: V_R4(&v) = static_cast<float>(va_arg(argList, double)); break;
        case VT_R8: V_R8(&v) = va_arg(argList, double); break;
        case VT_DATE: V_DATE(&v) = va_arg(argList, DATE); break;
        case VT_CY: V_CY(&v) = va_arg(argList, CY); break;
        case VT_BOOL: V_BOOL(&v) = va_arg(argList, BOOL) ? VARIANT_TRUE : VARIANT_FALSE; break;
        case VT_BSTR: {
          LPCOLESTR psz = va_arg(argList, LPCOLESTR);
          BSTR b = psz ? ::SysAllocString(psz) : nullptr;
          if (psz && !b) return E_OUTOFMEMORY;
          m_bstrs.push_back(b);
          V_BSTR(&v) = b;
          break;
        }
        case VT_DISPATCH: V_DISPATCH(&v) = va_arg(argList, LPDISPATCH); break;
        case VT_UNKNOWN: V_UNKNOWN(&v) = va_arg(argList, LPUNKNOWN); break;
        case VT_VARIANT: {
          const VARIANT* p = va_arg(argList, const VARIANT*);
          if (p) v = *p;  // the caller keeps ownership
          continue;
        }
        default: return DISP_E_BADVARTYPE;
      }
      V_VT(&v) = vt;
    }
    return S_OK;
  }

  DISPPARAMS* Params() {
    m_params.rgvarg = m_args.empty() ? nullptr : m_args.data();
    m_params.cArgs = static_cast<UINT>(m_args.size());
    m_params.rgdispidNamedArgs = nullptr;
    m_params.cNamedArgs = 0;
    return &m_params;
  }

 private:
  static bool IsKnown(VARTYPE vt) {
    switch (vt) {
      case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_CY: case VT_DATE: case VT_BSTR:
      case VT_DISPATCH: case VT_ERROR: case VT_BOOL: case VT_VARIANT: case VT_UNKNOWN:
      case VT_I1: case VT_UI1: case VT_UI2: case VT_UI4: case VT_I8: case VT_UI8:
        return true;
      default:
        return false;
    }
  }

  std::vector<VARIANTARG> m_args;
  std::vector<BSTR> m_bstrs;
  DISPPARAMS m_params{};
};

// Holds the owner for the length of a round: a sink may drop the last
// outside reference while it is being called. An owner whose count is
// already 0 (being destroyed) is left alone.
class COwnerHold {
 public:
  explicit COwnerHold(CComIdentity* pOwner)
      : m_pOwner(pOwner->GetCmdTarget()->m_dwRef > 0 ? pOwner : nullptr) {
    if (m_pOwner) m_pOwner->ExternalAddRef();
  }
  COwnerHold(const COwnerHold&) = delete;
  COwnerHold& operator=(const COwnerHold&) = delete;
  ~COwnerHold() {
    if (m_pOwner) m_pOwner->ExternalRelease();
  }

 private:
  CComIdentity* m_pOwner;
};

}  // namespace

class CConnectionPoints::CPoint final : public IConnectionPoint {
 public:
  CPoint(CConnectionPoints* pOuter, REFIID iid)
      : m_pOuter(pOuter),
        m_iid(iid),
        m_bDispatch(!::IsEqualIID(iid, IID_IPropertyNotifySink)) {}
  CPoint(const CPoint&) = delete;
  CPoint& operator=(const CPoint&) = delete;
  ~CPoint() { DisconnectAll(); }

  STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    if (::IsEqualIID(iid, IID_IUnknown) || ::IsEqualIID(iid, IID_IConnectionPoint)) {
      *ppv = static_cast<IConnectionPoint*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHOD_(ULONG, AddRef)() override { return m_pOuter->m_pOwner->ExternalAddRef(); }
  STDMETHOD_(ULONG, Release)() override { return m_pOuter->m_pOwner->ExternalRelease(); }

  STDMETHOD(GetConnectionInterface)(IID* pIID) override {
    if (pIID == nullptr) return E_POINTER;
    *pIID = m_iid;
    return S_OK;
  }
  STDMETHOD(GetConnectionPointContainer)(IConnectionPointContainer** ppCPC) override {
    if (ppCPC == nullptr) return E_POINTER;
    *ppCPC = &m_pOuter->m_xContainer;
    (*ppCPC)->AddRef();
    return S_OK;
  }

  STDMETHOD(Advise)(IUnknown* pUnkSink, DWORD* pdwCookie) override {
    if (pdwCookie == nullptr) return E_POINTER;
    *pdwCookie = 0;
    if (pUnkSink == nullptr) return E_POINTER;
    return Guarded([&]() -> HRESULT {
      IUnknown* pSink = nullptr;
      HRESULT hr = pUnkSink->QueryInterface(m_iid, reinterpret_cast<void**>(&pSink));
      if ((FAILED(hr) || pSink == nullptr) && m_bDispatch) {
        pSink = nullptr;
        hr = pUnkSink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pSink));
      }
      if (FAILED(hr) || pSink == nullptr) return CONNECT_E_CANNOTCONNECT;
      try {
        m_connections.push_back({m_pOuter->m_dwNextCookie, pSink});
      } catch (...) {
        pSink->Release();
        throw;
      }
      *pdwCookie = m_pOuter->m_dwNextCookie++;
      if (m_pOuter->m_dwNextCookie == 0) m_pOuter->m_dwNextCookie = 1;
      return S_OK;
    });
  }

  STDMETHOD(Unadvise)(DWORD dwCookie) override {
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
      if (it->dwCookie == dwCookie) {
        IUnknown* pSink = it->pSink;
        m_connections.erase(it);
        pSink->Release();  // last: the sink may call back in
        return S_OK;
      }
    }
    return CONNECT_E_NOCONNECTION;
  }

  STDMETHOD(EnumConnections)(IEnumConnections** ppEnum) override {
    if (ppEnum == nullptr) return E_POINTER;
    *ppEnum = nullptr;
    return Guarded([&] {
      auto items = std::make_shared<CEnumConnections::Items>();
      items->items.reserve(m_connections.size());
      for (const Connection& c : m_connections) {
        c.pSink->AddRef();
        items->items.push_back({c.pSink, c.dwCookie});
      }
      *ppEnum = new CEnumConnections(std::move(items), 0);
      return S_OK;
    });
  }

  REFIID GetIID() const { return m_iid; }
  int GetCount() const { return static_cast<int>(m_connections.size()); }

  bool IsConnected(DWORD dwCookie) const {
    for (const Connection& c : m_connections) {
      if (c.dwCookie == dwCookie) return true;
    }
    return false;
  }

  // The connections as they are now, each sink with a reference of its own.
  std::vector<Connection> Snapshot() const {
    std::vector<Connection> v(m_connections);
    for (Connection& c : v) c.pSink->AddRef();
    return v;
  }

  void DisconnectAll() {
    std::vector<Connection> old;
    old.swap(m_connections);
    for (Connection& c : old) c.pSink->Release();
  }

 private:
  CConnectionPoints* m_pOuter;
  IID m_iid;
  bool m_bDispatch;  // the sinks are dispinterfaces: IDispatch will do
  std::vector<Connection> m_connections;
};

namespace {

// Calls f(sink) for each connection of pPoint present when the round starts
// and still connected when its turn comes; stops when f answers false.
template <class F>
void ForEachSink(CConnectionPoints::CPoint* pPoint, F&& f) {
  std::vector<Connection> snapshot = pPoint->Snapshot();
  size_t i = 0;
  for (; i < snapshot.size(); ++i) {
    if (!pPoint->IsConnected(snapshot[i].dwCookie)) continue;
    if (!f(snapshot[i].pSink)) break;
  }
  for (Connection& c : snapshot) c.pSink->Release();
}

}  // namespace

CConnectionPoints::CConnectionPoints(CComIdentity* pOwner) : m_pOwner(pOwner) {
  m_xContainer.m_pOuter = this;
}

CConnectionPoints::~CConnectionPoints() { DisconnectAll(); }

void CConnectionPoints::AddConnectionPoint(REFIID iid) {
  if (FindPoint(iid)) return;
  m_points.push_back(std::make_unique<CPoint>(this, iid));
}

IConnectionPointContainer* CConnectionPoints::GetContainer() { return &m_xContainer; }

CConnectionPoints::CPoint* CConnectionPoints::FindPoint(REFIID iid) const {
  for (const auto& p : m_points) {
    if (::IsEqualIID(p->GetIID(), iid)) return p.get();
  }
  return nullptr;
}

HRESULT CConnectionPoints::FireEvent(REFIID iidEvents, DISPID dispid, const BYTE* pbParams,
                                     va_list argList) {
  CPoint* pPoint = FindPoint(iidEvents);
  if (pPoint == nullptr) return E_INVALIDARG;
  if (pPoint->GetCount() == 0) return S_OK;
  return Guarded([&]() -> HRESULT {
    COwnerHold hold(m_pOwner);
    CEventArgs args;
    HRESULT hr = args.Build(pbParams, argList);
    if (FAILED(hr)) return hr;
    HRESULT hrFirst = S_OK;
    ForEachSink(pPoint, [&](IUnknown* pSink) {
      HRESULT hrSink = Guarded([&]() -> HRESULT {
        VARIANT result;
        ::VariantInit(&result);
        EXCEPINFO excep{};
        UINT uArgErr = 0;
        HRESULT hrCall = static_cast<IDispatch*>(pSink)->Invoke(
            dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, args.Params(), &result,
            &excep, &uArgErr);
        ::VariantClear(&result);
        ::SysFreeString(excep.bstrSource);
        ::SysFreeString(excep.bstrDescription);
        ::SysFreeString(excep.bstrHelpFile);
        return hrCall;
      });
      if (FAILED(hrSink) && SUCCEEDED(hrFirst)) hrFirst = hrSink;
      return true;
    });
    return hrFirst;
  });
}

void CConnectionPoints::FireOnChanged(DISPID dispid) {
  CPoint* pPoint = FindPoint(IID_IPropertyNotifySink);
  if (pPoint == nullptr || pPoint->GetCount() == 0) return;
  Guarded([&] {
    COwnerHold hold(m_pOwner);
    ForEachSink(pPoint, [&](IUnknown* pSink) {
      Guarded([&] { return static_cast<IPropertyNotifySink*>(pSink)->OnChanged(dispid); });
      return true;
    });
    return S_OK;
  });
}

BOOL CConnectionPoints::FireOnRequestEdit(DISPID dispid) {
  CPoint* pPoint = FindPoint(IID_IPropertyNotifySink);
  if (pPoint == nullptr || pPoint->GetCount() == 0) return TRUE;
  BOOL bAgreed = TRUE;
  HRESULT hr = Guarded([&] {
    COwnerHold hold(m_pOwner);
    ForEachSink(pPoint, [&](IUnknown* pSink) {
      HRESULT hrSink = Guarded(
          [&] { return static_cast<IPropertyNotifySink*>(pSink)->OnRequestEdit(dispid); });
      if (hrSink != S_OK) bAgreed = FALSE;
      return bAgreed == TRUE;
    });
    return S_OK;
  });
  return SUCCEEDED(hr) && bAgreed;
}

int CConnectionPoints::GetConnectionCount(REFIID iid) const {
  CPoint* pPoint = FindPoint(iid);
  return pPoint ? pPoint->GetCount() : 0;
}

void CConnectionPoints::DisconnectAll() {
  for (auto& p : m_points) p->DisconnectAll();
}

// The container: an interface of the owner.

HRESULT CConnectionPoints::XContainer::QueryInterface(REFIID iid, void** ppv) {
  return m_pOuter->m_pOwner->ExternalQueryInterface(&iid, ppv);
}

ULONG CConnectionPoints::XContainer::AddRef() { return m_pOuter->m_pOwner->ExternalAddRef(); }

ULONG CConnectionPoints::XContainer::Release() { return m_pOuter->m_pOwner->ExternalRelease(); }

HRESULT CConnectionPoints::XContainer::EnumConnectionPoints(IEnumConnectionPoints** ppEnum) {
  if (ppEnum == nullptr) return E_POINTER;
  *ppEnum = nullptr;
  return Guarded([&] {
    auto items = std::make_shared<CEnumPoints::Items>();
    items->items.reserve(m_pOuter->m_points.size());
    for (const auto& p : m_pOuter->m_points) items->items.push_back(p.get());
    items->pKeep = m_pOuter->m_pOwner->GetControllingUnknown();
    items->pKeep->AddRef();
    *ppEnum = new CEnumPoints(std::move(items), 0);
    return S_OK;
  });
}

HRESULT CConnectionPoints::XContainer::FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) {
  if (ppCP == nullptr) return E_POINTER;
  *ppCP = m_pOuter->FindPoint(riid);
  if (*ppCP == nullptr) return CONNECT_E_NOCONNECTION;
  (*ppCP)->AddRef();
  return S_OK;
}

}  // namespace zel::mfc
