/*
 * Runs an exchange over a CArchive as a plain sequence of bytes: names and defaults are ignored
 * and values are written in the order of the calls. A load therefore has to make the same calls,
 * with the same types and in the same order, as the save. Sections are further exchange objects
 * over the same archive and add nothing to the stream themselves. The archive belongs to the
 * caller and must outlive the exchange and its sections.
 */
#include "xtp/common/XTPPropExchangeArchive.h"

#include <stdlib.h>
#include <string.h>

#include "xtp/common/XTPRecycledBlocks.h"

IMPLEMENT_DYNAMIC(CXTPPropExchangeArchive, CXTPPropExchange)

namespace {

// Blocks whose count the stream alone gives are read in pieces of at most
// this size, so that a count the data do not back allocates nothing big.
constexpr DWORD kBlockChunk = 65536;

CXTPRecycledBlocks g_sectionBlocks(64);

}  // namespace

void* CXTPPropExchangeArchive::operator new(size_t nSize) {
  return g_sectionBlocks.Allocate(nSize, sizeof(CXTPPropExchangeArchive));
}

void CXTPPropExchangeArchive::operator delete(void* p, size_t nSize) noexcept {
  g_sectionBlocks.Free(p, nSize, sizeof(CXTPPropExchangeArchive));
}

CXTPPropExchangeArchive::CXTPPropExchangeArchive(CArchive& ar) : m_pArchive(&ar) {
  m_bLoading = ar.IsLoading();
}

BOOL CXTPPropExchangeArchive::ExchangeProp(LPCTSTR, VARTYPE vt, void* pvProp, const void*) {
  CArchive& ar = *m_pArchive;
  if (pvProp == nullptr) return FALSE;
  switch (vt) {
    case VT_I2:
      if (m_bLoading) ar >> *static_cast<short*>(pvProp); else ar << *static_cast<short*>(pvProp);
      break;
    case VT_I4:
    case VT_BOOL:
      if (m_bLoading) ar >> *static_cast<LONG*>(pvProp); else ar << *static_cast<LONG*>(pvProp);
      break;
    case VT_R4:
      if (m_bLoading) ar >> *static_cast<float*>(pvProp); else ar << *static_cast<float*>(pvProp);
      break;
    case VT_R8:
      if (m_bLoading) ar >> *static_cast<double*>(pvProp); else ar << *static_cast<double*>(pvProp);
      break;
    case VT_CY: {
      auto* pcy = static_cast<CY*>(pvProp);
      if (m_bLoading) {
        DWORD lo = 0;
        LONG hi = 0;
        // Reads into locals, so an exception from the archive leaves *pcy as it was.
        ar >> lo >> hi;
        pcy->Lo = lo;
        pcy->Hi = hi;
      } else {
        ar << static_cast<DWORD>(pcy->Lo) << static_cast<LONG>(pcy->Hi);
      }
      break;
    }
    case VT_DATE:
      if (m_bLoading) ar >> *static_cast<COleDateTime*>(pvProp);
      else ar << *static_cast<COleDateTime*>(pvProp);
      break;
    case VT_VARIANT:
      if (m_bLoading) ar >> *static_cast<COleVariant*>(pvProp);
      else ar << *static_cast<COleVariant*>(pvProp);
      break;
    case VT_UI1:
      if (m_bLoading) ar >> *static_cast<BYTE*>(pvProp); else ar << *static_cast<BYTE*>(pvProp);
      break;
    case VT_LPSTR:
      if (m_bLoading) ar >> *static_cast<CString*>(pvProp);
      else ar << *static_cast<CString*>(pvProp);
      break;
    case VT_PX_RECT:
    case VT_PX_POINT: {
      auto* p = static_cast<LONG*>(pvProp);
      const int n = vt == VT_PX_RECT ? 4 : 2;
      for (int i = 0; i < n; ++i) {
        if (m_bLoading) ar >> p[i]; else ar << p[i];
      }
      break;
    }
    default:
      // VT_BSTR and the codes without a layout store nothing.
      break;
  }
  return TRUE;
}

// The count goes first, then the bytes. With a buffer, nBytes is its size on entry and the number
// of bytes read on return; when the block is larger than the buffer, only the count has been taken
// from the stream.
BOOL CXTPPropExchangeArchive::ExchangeBlock(LPCTSTR, BYTE*& pData, DWORD& nBytes) {
  CArchive& ar = *m_pArchive;
  if (!m_bLoading) {
    ar.WriteCount(nBytes);
    if (nBytes) ar.Write(pData, nBytes);
    return TRUE;
  }
  const DWORD n = static_cast<DWORD>(ar.ReadCount());
  if (pData != nullptr) {
    if (nBytes < n) return FALSE;
    const UINT got = ar.Read(pData, n);
    nBytes = got;
    return got == n;
  }
  if (n == 0) {
    nBytes = 0;
    return TRUE;
  }
  BYTE* pBlock = nullptr;
  DWORD nHave = 0;
  // A count of 150000 is read as 65536, 65536 and 18928 bytes. A huge count with few bytes behind
  // it fails at the first short read, with pData and nBytes left alone.
  while (nHave < n) {
    const DWORD nWant = n - nHave < kBlockChunk ? n - nHave : kBlockChunk;
    auto* pGrown = static_cast<BYTE*>(realloc(pBlock, nHave + nWant));
    if (pGrown == nullptr) {
      free(pBlock);
      AfxThrowMemoryException();
    }
    pBlock = pGrown;
    const UINT got = ar.Read(pBlock + nHave, nWant);
    nHave += got;
    if (got != nWant) {
      free(pBlock);
      return FALSE;
    }
  }
  pData = pBlock;
  nBytes = n;
  return TRUE;
}

// ReadClass also gives the schema number stored with the class, which replaces m_nSchema of this
// section, so GetSchema may answer differently after a load.
BOOL CXTPPropExchangeArchive::ExchangeClass(LPCTSTR, CRuntimeClass*& pClass,
                                            CRuntimeClass* pDefaultClass) {
  if (!m_bLoading) {
    if (pClass == nullptr) return FALSE;
    m_pArchive->WriteClass(pClass);
    return TRUE;
  }
  UINT nSchema = 0;
  pClass = m_pArchive->ReadClass(pDefaultClass, &nSchema);
  m_nSchema = static_cast<int>(nSchema);
  return TRUE;
}

BOOL CXTPPropExchangeArchive::ExchangeObject(CObject*& pObject, CRuntimeClass* pObjectRuntime) {
  if (!CXTPPropExchange::ExchangeObject(pObject, pObjectRuntime)) return FALSE;
  // The object takes its number in the archive's map right after its class, in both directions, so
  // that later references by number match.
  m_pArchive->MapObject(pObject);
  return TRUE;
}

CArchive* CXTPPropExchangeArchive::OpenArchive(LPCTSTR) { return m_pArchive; }

// The stream goes on after the object, so the caller's archive is neither closed nor freed.
void CXTPPropExchangeArchive::CloseArchive(LPCTSTR, CArchive*) {}

void CXTPPropExchangeArchive::AbortArchive(CArchive*) {}

CXTPPropExchange* CXTPPropExchangeArchive::GetSection(LPCTSTR) {
  auto* pSection = new CXTPPropExchangeArchive(*m_pArchive);
  // The schema is copied here, so it has to be exchanged before the sections that depend on it are
  // made.
  pSection->InheritFrom(this);
  return pSection;
}

// This form differs from the 4-byte value that Start exchanges with bCompactMode FALSE, so saving
// and loading need the same mode.
void CXTPPropExchangeArchive::StoreCount(DWORD dwCount) { m_pArchive->WriteCount(dwCount); }

DWORD CXTPPropExchangeArchive::LoadCount() {
  return static_cast<DWORD>(m_pArchive->ReadCount());
}

// Unlike ExchangeBlock, writes no count, so the reader has to know the size.
void CXTPPropExchangeArchive::WriteBlock(LPCTSTR, const void* pData, DWORD nBytes) {
  if (nBytes) m_pArchive->Write(pData, nBytes);
}

DWORD CXTPPropExchangeArchive::ReadBlock(LPCTSTR, void* pData, DWORD nBytes) {
  if (pData == nullptr || nBytes == 0) return 0;
  return m_pArchive->Read(pData, nBytes);
}

// Nothing in the stream would mark a left-out item, and the load would take the next bytes for it.
BOOL CXTPPropExchangeArchive::MaySkipDefaults() { return FALSE; }

BOOL CXTPPropExchangeArchive::StoresBinaryNatively() { return TRUE; }

void CXTPPropExchangeArchive::ExchangeSchemaProp() {
  CArchive& ar = *m_pArchive;
  if (!m_bLoading) {
    ar << XTP_PROPEXCHANGE_SCHEMA_MARKER << static_cast<DWORD>(m_nSchema);
    return;
  }
  DWORD dwMarker = 0;
  // Peek leaves the bytes in place, so a stream without the marker still gives them to the next
  // read. Fewer than four bytes count as no marker.
  if (ar.Peek(&dwMarker, sizeof(dwMarker)) == sizeof(dwMarker) &&
      dwMarker == XTP_PROPEXCHANGE_SCHEMA_MARKER) {
    DWORD dwSchema = 0;
    ar >> dwMarker >> dwSchema;
    m_nSchema = static_cast<int>(dwSchema);
  } else {
    // Streams written before the schema was stored.
    m_nSchema = 17;
  }
}
