// The barrier at every entry the system calls into: COM methods, exported
// DLL entries, window procedures and thread entries. No C++ exception may
// leave one: the i686 unwinder cannot pass the caller's Windows frames and
// the process dies.
#pragma once

#include <windows.h>

#include "mfc/core/Exceptions.h"

namespace zel::mfc {

// The HRESULT of any framework exception where the entry tells no kinds apart.
inline HRESULT UnexpectedResult(const CException*) { return E_UNEXPECTED; }

// Runs f (answering an HRESULT). A framework exception answers
// onFramework(e) and is deleted; any other exception answers E_UNEXPECTED.
template <class F, class Map = SCODE (*)(const CException*)>
HRESULT ComEntry(F&& f, Map onFramework = &COleException::Process) noexcept {
  try {
    return f();
  } catch (CException* e) {
    HRESULT hr = onFramework(e);
    e->Delete();
    return hr;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace zel::mfc
