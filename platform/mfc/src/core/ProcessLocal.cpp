#include "mfc/core/ProcessLocal.h"

#include "mfc/core/Exceptions.h"

void* CNoTrackObject::operator new(size_t nSize) {
  void* p = ::LocalAlloc(LPTR, nSize);
  if (!p) AfxThrowMemoryException();
  return p;
}

void CNoTrackObject::operator delete(void* p) noexcept {
  if (p) ::LocalFree(p);
}
