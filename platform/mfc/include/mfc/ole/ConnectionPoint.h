// Connection points of a COM object: its IConnectionPointContainer, one
// IConnectionPoint per outgoing interface, and the helpers that call the
// connected sinks.
//
// The owner embeds a CConnectionPoints, adds its points in the constructor
// and answers IID_IConnectionPointContainer from GetInterface with
// GetContainer(); its final release calls DisconnectAll:
//   class CThing : public CCmdTarget, public zel::mfc::CComIdentity {
//     CThing() : CComIdentity(this), m_points(this) {
//       m_points.AddConnectionPoint(DIID_DThingEvents);
//     }
//     zel::mfc::CConnectionPoints m_points;
//   };
//
// AddRef/Release of the container and of every point count on the owner, so
// a held point keeps the owner alive. The container's QueryInterface is the
// owner's; a point's answers IUnknown and IConnectionPoint with itself.
// Enumerators are objects of their own: the points' enumerator holds a
// reference on the owner, the connections' one holds its own references on
// the sinks it lists.
//
// Advise asks the sink for the point's interface; on every point except
// IID_IPropertyNotifySink (whose sinks are called through their vtable) the
// interface is a dispinterface, so a sink that only answers IID_IDispatch is
// accepted too. Cookies count up from 1 over all points and are never reused
// while the object lives.
//
// Firing walks a snapshot of the connections taken when it starts, with a
// reference held on each sink: a connection made while firing is called from
// the next round on; a sink disconnected while firing (by itself or by
// another sink) is not called after its disconnection. A round holds a
// reference on the owner, so a sink that drops the owner's last outside
// reference while being called destroys it only once the round is over.
//
// Single-threaded apartment: no locking. No C++ exception leaves these
// functions or the COM methods.
#pragma once

#include <windows.h>

#include <ocidl.h>
#include <oleauto.h>

#include <cstdarg>
#include <memory>
#include <vector>

#include "mfc/ole/Factory.h"
#include "mfc/ole/Vts.h"

namespace zel::mfc {

class CConnectionPoints {
 public:
  explicit CConnectionPoints(CComIdentity* pOwner);
  CConnectionPoints(const CConnectionPoints&) = delete;
  CConnectionPoints& operator=(const CConnectionPoints&) = delete;
  // Releases the sinks still connected.
  ~CConnectionPoints();

  // Adds a point for iid (once; a second call for the same iid does nothing).
  // Points are enumerated in the order they were added.
  void AddConnectionPoint(REFIID iid);

  // The owner's IConnectionPointContainer (no reference added).
  IConnectionPointContainer* GetContainer();

  // Calls Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD) on
  // every sink of the point iidEvents, in connection order. pbParams is a
  // VTS_* string (null = no parameters); argList holds one argument per byte:
  //   VTS_I2/I1/UI1/UI2  short/char/BYTE/USHORT (promoted to int)
  //   VTS_I4/UI4/SCODE   long/ULONG/SCODE     VTS_I8/UI8  LONGLONG/ULONGLONG
  //   VTS_R4             float (promoted to double)  VTS_R8/DATE  double/DATE
  //   VTS_CY             CY                   VTS_BOOL    BOOL
  //   VTS_BSTR           LPCOLESTR (a BSTR copy is made for the call)
  //   VTS_DISPATCH/UNKNOWN  LPDISPATCH/LPUNKNOWN (no reference taken)
  //   VTS_VARIANT        const VARIANT* (passed as is; null = VT_EMPTY)
  //   VTS_P*             a pointer to the caller's value, of the VARIANT
  //                      field's type (VTS_PBOOL a VARIANT_BOOL*, VTS_PBSTR a
  //                      BSTR*, VTS_PVARIANT a VARIANT*), passed VT_BYREF.
  // Every sink gets the same arguments, so a by-reference value a sink
  // changes is what the next sink and the caller see.
  // S_OK when every sink succeeded (or none is connected); otherwise the
  // first failure of a sink, the others still called. E_INVALIDARG when
  // there is no such point, DISP_E_BADVARTYPE for a parameter type outside
  // the list (nobody called).
  HRESULT FireEvent(REFIID iidEvents, DISPID dispid, const BYTE* pbParams, va_list argList);

  // IPropertyNotifySink::OnChanged on every sink of that point.
  void FireOnChanged(DISPID dispid);
  // IPropertyNotifySink::OnRequestEdit on the sinks in order: FALSE as soon
  // as one answers anything but S_OK (S_FALSE refuses the edit), TRUE when
  // all agree or none is connected.
  BOOL FireOnRequestEdit(DISPID dispid);

  // The sinks connected to the point iid (0 for an iid without a point).
  int GetConnectionCount(REFIID iid) const;

  // Disconnects and releases every sink of every point.
  void DisconnectAll();

  class CPoint;  // one IConnectionPoint

 private:
  struct XContainer : IConnectionPointContainer {
    CConnectionPoints* m_pOuter = nullptr;
    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    STDMETHOD(EnumConnectionPoints)(IEnumConnectionPoints** ppEnum) override;
    STDMETHOD(FindConnectionPoint)(REFIID riid, IConnectionPoint** ppCP) override;
  };

  CPoint* FindPoint(REFIID iid) const;

  CComIdentity* m_pOwner;
  XContainer m_xContainer;
  std::vector<std::unique_ptr<CPoint>> m_points;
  DWORD m_dwNextCookie = 1;

  friend class CPoint;
};

}  // namespace zel::mfc
