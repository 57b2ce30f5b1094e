// Whether a range of the process's address space may be read or written:
// for addresses a host hands over as numbers. Every page must be committed
// and allow the access (no guard or no-access pages).
#pragma once

#include <windows.h>

namespace zel {

BOOL IsReadableRange(const void* p, SIZE_T nSize);
BOOL IsWritableRange(void* p, SIZE_T nSize);

}  // namespace zel
