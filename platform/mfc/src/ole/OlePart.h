// The IUnknown of one interface a CCmdTarget object embeds (its drag-and-drop
// and data-transfer parts): counted by the object's own reference count,
// answering IUnknown and the part's interface.
#pragma once

#include <windows.h>

#include "mfc/ole/InterfaceMap.h"

#define IMPLEMENT_PART_IUNKNOWN(theClass, localClass, iidPart)                                   \
  theClass* theClass::X##localClass::Outer() {                                                   \
    METHOD_PROLOGUE(theClass, localClass)                                                        \
    return pThis;                                                                                \
  }                                                                                              \
  STDMETHODIMP_(ULONG) theClass::X##localClass::AddRef() { return Outer()->InternalAddRef(); }   \
  STDMETHODIMP_(ULONG) theClass::X##localClass::Release() { return Outer()->InternalRelease(); } \
  STDMETHODIMP theClass::X##localClass::QueryInterface(REFIID iid, void** ppv) {                 \
    if (ppv == nullptr) return E_POINTER;                                                        \
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, iidPart)) {                           \
      *ppv = nullptr;                                                                            \
      return E_NOINTERFACE;                                                                      \
    }                                                                                            \
    *ppv = this;                                                                                 \
    AddRef();                                                                                    \
    return S_OK;                                                                                 \
  }
