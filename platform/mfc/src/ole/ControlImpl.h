// Shared by the COleControl sources: the barrier every COM method of a
// control runs behind.
#pragma once

#include <windows.h>

#include "mfc/core/Exceptions.h"
#include "mfc/ole/ComEntry.h"
#include "mfc/ole/Control.h"
#include "mfc/win/Wnd.h"

namespace zel::mfc::detail {

// The HRESULT a COM entry of a control answers for a framework exception.
HRESULT ControlExceptionResult(const CException* pException);

// Runs f (answering an HRESULT) as a framework call; no C++ exception leaves.
// The control is kept alive for the call: a site may release its last
// reference while we are inside one of its callbacks.
template <class F>
HRESULT ControlEntry(COleControl* pThis, F&& f) {
  FrameworkCallScope scope;
  pThis->ExternalAddRef();
  HRESULT hr = ComEntry(std::forward<F>(f), &ControlExceptionResult);
  pThis->ExternalRelease();
  return hr;
}

}  // namespace zel::mfc::detail

// Runs a COM method body of a control interface (m_pThis is the control).
#define ZEL_CONTROL_ENTRY(...) \
  ::zel::mfc::detail::ControlEntry(m_pThis, [&]() -> HRESULT __VA_ARGS__)
