// COleDataObject: reading formats and data of any IDataObject.
#include <cstring>

#include "mfc/ole/DataObject.h"

namespace {

// Fetches formats and data from an IDataObject supplied by someone else. Requests are built by one
// helper, in which the cfFormat argument wins over the one in the caller's structure.
// GetGlobalData goes through GetData, so the check of the returned medium covers both. The format
// enumerator is dropped whenever its data object is let go, and failures come back as FALSE or
// null.
FORMATETC MakeFormatEtc(CLIPFORMAT cfFormat, const FORMATETC* lpFormatEtc, DWORD tymedDefault) {
  FORMATETC fmt = {cfFormat, nullptr, DVASPECT_CONTENT, -1, tymedDefault};
  if (lpFormatEtc != nullptr) {
    fmt = *lpFormatEtc;
    fmt.cfFormat = cfFormat;
  }
  return fmt;
}

// Streams handed over by a drop are read in pieces up to this size.
constexpr SIZE_T kMaxStreamBytes = 64u * 1024 * 1024;

// The whole rest of the stream in a new movable block, or null.
HGLOBAL ReadStream(IStream* pStream) {
  SIZE_T nSize = 0;
  HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, 4096);
  if (hGlobal == nullptr) return nullptr;
  for (;;) {
    SIZE_T nCapacity = ::GlobalSize(hGlobal);
    if (nSize == nCapacity) {
      // From 4096 bytes the block doubles until the limit: 14 doublings make 64 MB. A block that
      // is full there ends in null, not in a shortened copy.
      if (nCapacity >= kMaxStreamBytes) break;
      HGLOBAL hBigger = ::GlobalReAlloc(hGlobal, nCapacity * 2, GMEM_MOVEABLE);
      // A failed GlobalReAlloc leaves the old block valid, so hGlobal must keep its handle for the
      // free after the loop.
      if (hBigger == nullptr) break;
      hGlobal = hBigger;
      nCapacity = ::GlobalSize(hGlobal);
    }
    auto* p = static_cast<BYTE*>(::GlobalLock(hGlobal));
    if (p == nullptr) break;
    ULONG nRead = 0;
    const ULONG nWant = static_cast<ULONG>(nCapacity - nSize);
    HRESULT hr = pStream->Read(p + nSize, nWant, &nRead);
    ::GlobalUnlock(hGlobal);
    // A count above the request would push nSize past the block and spoil the next offset, so it
    // is treated as a failed read.
    if (FAILED(hr) || nRead > nWant) break;
    nSize += nRead;
    // A short read with S_OK is not yet the end; the loop goes on until a read brings nothing or
    // answers S_FALSE.
    if (nRead == 0 || hr == S_FALSE) {
      // The end: the block keeps its room, the data are the first nSize bytes.
      HGLOBAL hExact = ::GlobalReAlloc(hGlobal, nSize ? nSize : 1, GMEM_MOVEABLE);
      // Failing to trim loses no data: the larger block is returned, and its GlobalSize then
      // exceeds the bytes read.
      return hExact ? hExact : hGlobal;
    }
  }
  ::GlobalFree(hGlobal);
  return nullptr;
}

}  // namespace

COleDataObject::COleDataObject()
    : m_lpDataObject(nullptr), m_lpEnumerator(nullptr), m_bAutoRelease(TRUE) {}

COleDataObject::~COleDataObject() { Release(); }

// No reference is added. With bAutoRelease the caller's reference passes to this object; without
// it the caller keeps the reference and must hold it for as long as the pointer is attached.
void COleDataObject::Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease) {
  Release();
  m_lpDataObject = lpDataObject;
  m_bAutoRelease = bAutoRelease;
}

// Hands the pointer back unreleased, whatever m_bAutoRelease says; a reference taken over by
// Attach is the caller's again.
LPDATAOBJECT COleDataObject::Detach() {
  LPDATAOBJECT p = m_lpDataObject;
  if (m_lpEnumerator != nullptr) {
    m_lpEnumerator->Release();
    m_lpEnumerator = nullptr;
  }
  m_lpDataObject = nullptr;
  return p;
}

// Detach clears the members before the foreign Release runs, so a repeated call finds nothing left
// to release.
void COleDataObject::Release() {
  LPDATAOBJECT p = Detach();
  if (p != nullptr && m_bAutoRelease) p->Release();
}

LPDATAOBJECT COleDataObject::GetIDataObject(BOOL bAddRef) {
  if (bAddRef && m_lpDataObject != nullptr) m_lpDataObject->AddRef();
  return m_lpDataObject;
}

BOOL COleDataObject::AttachClipboard() {
  LPDATAOBJECT lpDataObject = nullptr;
  if (FAILED(::OleGetClipboard(&lpDataObject)) || lpDataObject == nullptr) return FALSE;
  Attach(lpDataObject, TRUE);
  return TRUE;
}

// Starts the enumeration over. With no object, or one that offers no enumerator, m_lpEnumerator
// stays null and GetNextFormat answers FALSE.
void COleDataObject::BeginEnumFormats() {
  if (m_lpEnumerator != nullptr) {
    m_lpEnumerator->Release();
    m_lpEnumerator = nullptr;
  }
  if (m_lpDataObject == nullptr) return;
  if (FAILED(m_lpDataObject->EnumFormatEtc(DATADIR_GET, &m_lpEnumerator))) m_lpEnumerator = nullptr;
}

BOOL COleDataObject::GetNextFormat(LPFORMATETC lpFormatEtc) {
  if (m_lpEnumerator == nullptr || lpFormatEtc == nullptr) return FALSE;
  ULONG nFetched = 0;
  FORMATETC fmt = {};
  // The caller's structure is written only after a full fetch. A target device allocated in ptd
  // passes to the caller with it.
  if (m_lpEnumerator->Next(1, &fmt, &nFetched) != S_OK || nFetched != 1) return FALSE;
  *lpFormatEtc = fmt;
  return TRUE;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
  if (m_lpDataObject == nullptr) return FALSE;
  FORMATETC fmt = MakeFormatEtc(cfFormat, lpFormatEtc,
                                TYMED_HGLOBAL | TYMED_ISTREAM | TYMED_ISTORAGE | TYMED_FILE |
                                    TYMED_GDI | TYMED_MFPICT | TYMED_ENHMF);
  return m_lpDataObject->QueryGetData(&fmt) == S_OK;
}

BOOL COleDataObject::GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium,
                             LPFORMATETC lpFormatEtc) {
  if (m_lpDataObject == nullptr || lpStgMedium == nullptr) return FALSE;
  FORMATETC fmt = MakeFormatEtc(cfFormat, lpFormatEtc,
                                TYMED_HGLOBAL | TYMED_ISTREAM | TYMED_ISTORAGE | TYMED_FILE |
                                    TYMED_GDI | TYMED_MFPICT | TYMED_ENHMF);
  STGMEDIUM medium = {};
  if (m_lpDataObject->GetData(&fmt, &medium) != S_OK) return FALSE;
  // One medium of a kind that was asked for, or the caller could not release it.
  const DWORD t = medium.tymed;
  // t & (t - 1) clears the lowest set bit, so only a single bit leaves zero: TYMED_ISTREAM gives 4
  // & 3 = 0 and passes, TYMED_HGLOBAL | TYMED_ISTREAM gives 5 & 4 = 4 and is refused.
  const bool bOneKind = t != TYMED_NULL && (t & (t - 1)) == 0 && t <= TYMED_ENHMF;
  if (!bOneKind || !(t & fmt.tymed)) {
    if (!bOneKind) medium = {};  // nothing of it can be released safely
    ::ReleaseStgMedium(&medium);
    return FALSE;
  }
  *lpStgMedium = medium;
  return TRUE;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
  FORMATETC fmt = MakeFormatEtc(cfFormat, lpFormatEtc, TYMED_HGLOBAL | TYMED_ISTREAM);
  // The caller's structure may name other kinds, but only these two can become a global block; a
  // request for TYMED_GDI alone is left with zero and yields null.
  fmt.tymed &= TYMED_HGLOBAL | TYMED_ISTREAM;
  if (fmt.tymed == 0) return nullptr;
  STGMEDIUM medium = {};
  if (!GetData(cfFormat, &medium, &fmt)) return nullptr;
  HGLOBAL hResult = nullptr;
  if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal != nullptr) {
    if (medium.pUnkForRelease == nullptr) {
      // Ours already: the medium's release would free it.
      return medium.hGlobal;
    }
    // With pUnkForRelease set, the block belongs to the provider and goes back to it in
    // ReleaseStgMedium below, so the caller gets a copy of its own to free.
    const SIZE_T nSize = ::GlobalSize(medium.hGlobal);
    const void* pSource = ::GlobalLock(medium.hGlobal);
    if (pSource != nullptr) {
      hResult = ::GlobalAlloc(GMEM_MOVEABLE, nSize ? nSize : 1);
      if (void* pTarget = hResult ? ::GlobalLock(hResult) : nullptr) {
        std::memcpy(pTarget, pSource, nSize);
        ::GlobalUnlock(hResult);
      } else if (hResult != nullptr) {
        ::GlobalFree(hResult);
        hResult = nullptr;
      }
      ::GlobalUnlock(medium.hGlobal);
    }
  } else if (medium.tymed == TYMED_ISTREAM && medium.pstm != nullptr) {
    hResult = ReadStream(medium.pstm);
  }
  ::ReleaseStgMedium(&medium);
  return hResult;
}
