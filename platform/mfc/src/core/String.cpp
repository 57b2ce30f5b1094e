// The wide string, and the buffer allocation both string widths share.
#include "StringT.h"
#include "mfc/core/Exceptions.h"

namespace zel::mfc::detail {

// Never freed and never written: its negative count makes every writer copy first.
const NilStringData g_nilString = {{-1, 0, 0}, {0, 0}};

void ThrowInvalidArg() { AfxThrowInvalidArgException(); }
void ThrowMemory() { AfxThrowMemoryException(); }

namespace {
// Bytes for a header and nLength characters plus the terminator, rounded up to
// the allocator's 16-byte granularity; the rounding becomes spare capacity.
size_t BlockSize(int nLength, int cb, int* pnCapacity) {
  if (nLength < 0 || nLength > (INT_MAX - 64) / cb - 1) ThrowMemory();
  size_t n = sizeof(CStringData) + static_cast<size_t>(nLength + 1) * cb;
  n = (n + 15) & ~static_cast<size_t>(15);
  *pnCapacity = static_cast<int>((n - sizeof(CStringData)) / cb) - 1;
  return n;
}
}  // namespace

CStringData* AllocData(int nLength, int cb) {
  int nCapacity;
  size_t n = BlockSize(nLength, cb, &nCapacity);
  auto* pData = static_cast<CStringData*>(malloc(n));
  if (pData == nullptr) ThrowMemory();
  pData->nRefs = 1;
  pData->nDataLength = 0;
  pData->nAllocLength = nCapacity;
  memset(pData + 1, 0, cb);
  return pData;
}

CStringData* ReallocData(CStringData* pData, int nLength, int cb) {
  int nCapacity;
  size_t n = BlockSize(nLength, cb, &nCapacity);
  auto* pNew = static_cast<CStringData*>(realloc(pData, n));
  if (pNew == nullptr) ThrowMemory();  // the old block is still valid and owned
  pNew->nAllocLength = nCapacity;
  return pNew;
}

void FreeData(CStringData* pData) { free(pData); }

}  // namespace zel::mfc::detail

template class CStringT<wchar_t>;
