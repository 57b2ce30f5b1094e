// Interface maps: extra interfaces of a CComIdentity object, each a nested
// class ("interface part") embedded in the object.
//
//   class CThing : public CCmdTarget, public zel::mfc::CComIdentity {
//     DECLARE_INTERFACE_MAP()
//     BEGIN_INTERFACE_PART(Counter, ICounter)
//       STDMETHOD(Add)(long n) override;
//     END_INTERFACE_PART(Counter)            // class XCounter, m_xCounter
//   };
//   BEGIN_INTERFACE_MAP(CThing, CCmdTarget)
//     INTERFACE_PART(CThing, IID_ICounter, Counter)
//   END_INTERFACE_MAP()
//   IMPLEMENT_IUNKNOWN(CThing, Counter)      // AddRef/Release/QI to the outer
//   STDMETHODIMP CThing::XCounter::Add(long n) {
//     METHOD_PROLOGUE(CThing, Counter)       // pThis: the CThing
//     ...
//   }
// CComIdentity::GetInterface answers the map's entries (the class's first,
// then its base's) after IUnknown and IDispatch.
#pragma once

#include <windows.h>

#include <cstddef>
#include <type_traits>

#include "mfc/ole/ComIdentity.h"

struct AFX_INTERFACEMAP_ENTRY {
  const IID* piid;  // null ends the map
  LPUNKNOWN (*pfnGet)(zel::mfc::CComIdentity* pThis);
};

struct AFX_INTERFACEMAP {
  const AFX_INTERFACEMAP* (*pfnGetBaseMap)();
  const AFX_INTERFACEMAP_ENTRY* lpEntries;
};

namespace zel::mfc {
// The interface for iid in pMap's chain (no reference added), or null.
LPUNKNOWN FindInterface(CComIdentity* pThis, const AFX_INTERFACEMAP* pMap, REFIID iid);

template <class T, class = void>
struct BaseInterfaceMap {
  static const AFX_INTERFACEMAP* Get() { return nullptr; }
};
template <class T>
struct BaseInterfaceMap<T, std::void_t<decltype(&T::GetThisInterfaceMap)>> {
  static const AFX_INTERFACEMAP* Get() { return T::GetThisInterfaceMap(); }
};
}  // namespace zel::mfc

#define DECLARE_INTERFACE_MAP()                              \
 private:                                                    \
  static const AFX_INTERFACEMAP_ENTRY _interfaceEntries[];   \
                                                             \
 protected:                                                  \
  static const AFX_INTERFACEMAP interfaceMap;                \
                                                             \
 public:                                                     \
  static const AFX_INTERFACEMAP* GetThisInterfaceMap();      \
  const AFX_INTERFACEMAP* GetInterfaceMap() const override;  \
                                                             \
 private:

#define BEGIN_INTERFACE_MAP(theClass, baseClass)                                               \
  const AFX_INTERFACEMAP* theClass::GetThisInterfaceMap() { return &theClass::interfaceMap; }  \
  const AFX_INTERFACEMAP* theClass::GetInterfaceMap() const { return &theClass::interfaceMap; } \
  const AFX_INTERFACEMAP theClass::interfaceMap = {                                            \
      &zel::mfc::BaseInterfaceMap<baseClass>::Get, &theClass::_interfaceEntries[0]};           \
  const AFX_INTERFACEMAP_ENTRY theClass::_interfaceEntries[] = {

#define INTERFACE_PART(theClass, iid, localClass)                                   \
  {&iid, [](zel::mfc::CComIdentity* p) -> LPUNKNOWN {                               \
     return static_cast<LPUNKNOWN>(&static_cast<theClass*>(p)->m_x##localClass);    \
   }},

#define END_INTERFACE_MAP() \
  {nullptr, nullptr}};

// A nested class X<localClass> implementing baseInterface; its IUnknown
// methods are declared here (IMPLEMENT_IUNKNOWN defines them).
#define BEGIN_INTERFACE_PART(localClass, baseInterface)           \
 public:                                                          \
  class X##localClass : public baseInterface {                    \
   public:                                                        \
    STDMETHOD_(ULONG, AddRef)() override;                         \
    STDMETHOD_(ULONG, Release)() override;                        \
    STDMETHOD(QueryInterface)(REFIID iid, LPVOID* ppvObj) override;

#define END_INTERFACE_PART(localClass) \
  } m_x##localClass;                   \
  friend class X##localClass;

// pThis: the object embedding this part.
#define METHOD_PROLOGUE(theClass, localClass)                                       \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") \
  theClass* pThis = reinterpret_cast<theClass*>(                                    \
      reinterpret_cast<BYTE*>(this) - offsetof(theClass, m_x##localClass));         \
  _Pragma("GCC diagnostic pop") (void)pThis;

// The nested part's IUnknown, forwarded to the object's identity.
#define IMPLEMENT_IUNKNOWN(theClass, localClass)                                       \
  STDMETHODIMP_(ULONG) theClass::X##localClass::AddRef() {                             \
    METHOD_PROLOGUE(theClass, localClass)                                              \
    return pThis->ExternalAddRef();                                                    \
  }                                                                                    \
  STDMETHODIMP_(ULONG) theClass::X##localClass::Release() {                            \
    METHOD_PROLOGUE(theClass, localClass)                                              \
    return pThis->ExternalRelease();                                                   \
  }                                                                                    \
  STDMETHODIMP theClass::X##localClass::QueryInterface(REFIID iid, LPVOID* ppvObj) {   \
    METHOD_PROLOGUE(theClass, localClass)                                              \
    return pThis->ExternalQueryInterface(&iid, ppvObj);                                \
  }
