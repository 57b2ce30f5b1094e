// COleDataSource: the cache of global blocks, its IDataObject and the drag loop.
#include <shlobj.h>

#include <cstring>
#include <utility>

#include "OlePart.h"
#include "mfc/ole/ComEntry.h"
#include "mfc/ole/DragDrop.h"
#include "mfc/win/Wnd.h"

// Keeps global memory blocks by format and offers them as an IDataObject to the clipboard and to
// drags. CacheGlobalData takes blocks over, and Lookup finds them for GetData, GetDataHere and
// QueryGetData. Receivers get copies, so the cached blocks remain the source's own until they are
// replaced or Empty frees them. SetClipboard and DoDragDrop both hand out the embedded
// m_xDataObject, which works on the outer object's m_cache.
IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)

namespace {

// A copy of hGlobal in new movable memory, or null.
HGLOBAL CopyGlobal(HGLOBAL hGlobal) {
  // GlobalSize reports the allocation, which can be larger than the size once asked for, so a copy
  // may carry some bytes behind the real data.
  const SIZE_T nSize = ::GlobalSize(hGlobal);
  const void* pSource = ::GlobalLock(hGlobal);
  if (pSource == nullptr) return nullptr;
  // A movable block of zero bytes would come back discarded and could not be locked, hence at
  // least one byte.
  HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, nSize ? nSize : 1);
  void* pTarget = hCopy ? ::GlobalLock(hCopy) : nullptr;
  if (pTarget != nullptr) {
    std::memcpy(pTarget, pSource, nSize);
    ::GlobalUnlock(hCopy);
  } else if (hCopy != nullptr) {
    ::GlobalFree(hCopy);
    hCopy = nullptr;
  }
  ::GlobalUnlock(hGlobal);
  return hCopy;
}

// Every COM entry answers an HRESULT and lets nothing through.
template <class F>
HRESULT Guard(F&& f) noexcept {
  return zel::mfc::ComEntry(std::forward<F>(f), &zel::mfc::UnexpectedResult);
}

}  // namespace

COleDataSource::COleDataSource() = default;

COleDataSource::~COleDataSource() { Empty(); }

// Takes hGlobal over; the caller must not free it afterwards. An entry is known by format, aspect
// and index, and a second block for the same three replaces the first. Only aspect and index are
// read from lpFormatEtc: the medium stays TYMED_HGLOBAL whatever its tymed says.
void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal,
                                     LPFORMATETC lpFormatEtc) {
  FORMATETC fmt = {cfFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  if (lpFormatEtc != nullptr) {
    fmt.dwAspect = lpFormatEtc->dwAspect;
    fmt.lindex = lpFormatEtc->lindex;
  }
  for (CacheEntry& entry : m_cache) {
    if (entry.formatEtc.cfFormat == fmt.cfFormat && entry.formatEtc.dwAspect == fmt.dwAspect &&
        entry.formatEtc.lindex == fmt.lindex) {
      // Caching the same handle again must not free the block that is about to be kept.
      if (entry.hGlobal != hGlobal) ::GlobalFree(entry.hGlobal);
      entry.hGlobal = hGlobal;
      return;
    }
  }
  try {
    m_cache.push_back({fmt, hGlobal});
  } catch (...) {
    ::GlobalFree(hGlobal);  // taken over either way
    throw;
  }
}

void COleDataSource::Empty() {
  for (CacheEntry& entry : m_cache) ::GlobalFree(entry.hGlobal);
  m_cache.clear();
}

const COleDataSource::CacheEntry* COleDataSource::Lookup(const FORMATETC* lpFormatEtc,
                                                         HRESULT* phr) const {
  // The error tells how far the last entry of the same format got. If text is cached for
  // DVASPECT_CONTENT, asking for it as DVASPECT_ICON gives DV_E_DVASPECT, while a format that is
  // not cached at all leaves DV_E_FORMATETC.
  HRESULT hr = DV_E_FORMATETC;
  for (const CacheEntry& entry : m_cache) {
    if (entry.formatEtc.cfFormat != lpFormatEtc->cfFormat) continue;
    if (entry.formatEtc.dwAspect != lpFormatEtc->dwAspect) {
      hr = DV_E_DVASPECT;
      continue;
    }
    if (entry.formatEtc.lindex != lpFormatEtc->lindex) {
      hr = DV_E_LINDEX;
      continue;
    }
    // tymed is a set of bits: TYMED_HGLOBAL | TYMED_ISTREAM is served with a global block,
    // TYMED_ISTREAM alone is not.
    if (!(lpFormatEtc->tymed & TYMED_HGLOBAL)) {
      hr = DV_E_TYMED;
      continue;
    }
    *phr = S_OK;
    // This points into the vector, so it holds only until the next CacheGlobalData or Empty.
    return &entry;
  }
  *phr = hr;
  return nullptr;
}

// The part is a member of the source and lives no longer than it does; a caller that keeps the
// pointer needs the reference.
LPDATAOBJECT COleDataSource::GetDataObject(BOOL bAddRef) {
  if (bAddRef) InternalAddRef();
  return &m_xDataObject;
}

void COleDataSource::SetClipboard() {
  const HRESULT hr = ::OleSetClipboard(&m_xDataObject);
  // Throwing comes before the release below, so after a failure the caller still owns its
  // reference.
  if (hr != S_OK) AfxThrowOleException(hr);
  // The clipboard took a reference of its own: ours was the caller's.
  InternalRelease();
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT lpRectStartDrag,
                                      COleDropSource* pDropSource) {
  // Lives on the stack, which is enough because the drag loop has ended before this method
  // returns.
  COleDropSource defaultSource;
  if (pDropSource == nullptr) pDropSource = &defaultSource;

  POINT ptCursor;
  ::GetCursorPos(&ptCursor);
  // Without a rectangle the start area is the single pixel under the cursor: at 100,50 it runs
  // from 100,50 to 101,51, with the right and bottom edges outside.
  if (lpRectStartDrag != nullptr)
    pDropSource->m_rectStartDrag = *lpRectStartDrag;
  else
    pDropSource->m_rectStartDrag.SetRect(ptCursor.x, ptCursor.y, ptCursor.x + 1, ptCursor.y + 1);
  // The button that is down now ends the drag when it goes up.
  if (::GetKeyState(VK_LBUTTON) < 0)
    pDropSource->m_dwButtonDrop = MK_LBUTTON;
  else if (::GetKeyState(VK_RBUTTON) < 0)
    pDropSource->m_dwButtonDrop = MK_RBUTTON;
  else if (::GetKeyState(VK_MBUTTON) < 0)
    pDropSource->m_dwButtonDrop = MK_MBUTTON;
  else
    pDropSource->m_dwButtonDrop = MK_LBUTTON;

  // The window holding the mouse keeps it while the start is awaited.
  if (!pDropSource->OnBeginDrag(CWnd::GetCapture())) return DROPEFFECT_NONE;

  DWORD dwEffect = DROPEFFECT_NONE;
  HRESULT hr = ::DoDragDrop(&m_xDataObject, pDropSource->GetDropSource(), dwEffects, &dwEffect);
  // A cancelled drag answers with a success code as well, so SUCCEEDED would not do: only
  // DRAGDROP_S_DROP makes dwEffect count.
  return hr == DRAGDROP_S_DROP ? dwEffect : DROPEFFECT_NONE;
}

// --- IDataObject ---

IMPLEMENT_PART_IUNKNOWN(COleDataSource, DataObject, IID_IDataObject)

STDMETHODIMP COleDataSource::XDataObject::GetData(FORMATETC* pformatetcIn, STGMEDIUM* pmedium) {
  return Guard([&]() -> HRESULT {
    if (pformatetcIn == nullptr || pmedium == nullptr) return E_INVALIDARG;
    HRESULT hr;
    const CacheEntry* pEntry = Outer()->Lookup(pformatetcIn, &hr);
    if (pEntry == nullptr) return hr;
    HGLOBAL hCopy = CopyGlobal(pEntry->hGlobal);
    if (hCopy == nullptr) return E_OUTOFMEMORY;
    pmedium->tymed = TYMED_HGLOBAL;
    pmedium->hGlobal = hCopy;
    // Null makes the receiver's ReleaseStgMedium free the handle itself, which is why it must get
    // a copy and never the cached block.
    pmedium->pUnkForRelease = nullptr;
    return S_OK;
  });
}

STDMETHODIMP COleDataSource::XDataObject::GetDataHere(FORMATETC* pformatetc, STGMEDIUM* pmedium) {
  return Guard([&]() -> HRESULT {
    if (pformatetc == nullptr || pmedium == nullptr) return E_INVALIDARG;
    HRESULT hr;
    const CacheEntry* pEntry = Outer()->Lookup(pformatetc, &hr);
    if (pEntry == nullptr) return hr;
    if (pmedium->tymed != TYMED_HGLOBAL || pmedium->hGlobal == nullptr) return DV_E_TYMED;
    const SIZE_T nSize = ::GlobalSize(pEntry->hGlobal);
    // A larger target is accepted; its bytes behind the first nSize stay as they were.
    if (::GlobalSize(pmedium->hGlobal) < nSize) return STG_E_MEDIUMFULL;
    const void* pSource = ::GlobalLock(pEntry->hGlobal);
    void* pTarget = ::GlobalLock(pmedium->hGlobal);
    if (pSource != nullptr && pTarget != nullptr) std::memcpy(pTarget, pSource, nSize);
    // Either lock may have failed alone, so each one is undone by its own test.
    if (pSource != nullptr) ::GlobalUnlock(pEntry->hGlobal);
    if (pTarget != nullptr) ::GlobalUnlock(pmedium->hGlobal);
    return pSource != nullptr && pTarget != nullptr ? S_OK : E_OUTOFMEMORY;
  });
}

// Runs the same search as GetData and drops the entry, so a refusal carries the same code in both.
STDMETHODIMP COleDataSource::XDataObject::QueryGetData(FORMATETC* pformatetc) {
  return Guard([&]() -> HRESULT {
    if (pformatetc == nullptr) return E_INVALIDARG;
    HRESULT hr;
    Outer()->Lookup(pformatetc, &hr);
    return hr;
  });
}

STDMETHODIMP COleDataSource::XDataObject::GetCanonicalFormatEtc(FORMATETC* pformatectIn,
                                                                FORMATETC* pformatetcOut) {
  if (pformatectIn == nullptr || pformatetcOut == nullptr) return E_INVALIDARG;
  *pformatetcOut = *pformatectIn;
  // Lookup does not compare target devices, so the data are the same with or without one.
  pformatetcOut->ptd = nullptr;
  return DATA_S_SAMEFORMATETC;
}

STDMETHODIMP COleDataSource::XDataObject::SetData(FORMATETC*, STGMEDIUM*, BOOL) {
  return E_NOTIMPL;
}

STDMETHODIMP COleDataSource::XDataObject::EnumFormatEtc(DWORD dwDirection,
                                                        IEnumFORMATETC** ppenumFormatEtc) {
  return Guard([&]() -> HRESULT {
    if (ppenumFormatEtc == nullptr) return E_INVALIDARG;
    *ppenumFormatEtc = nullptr;
    if (dwDirection != DATADIR_GET) return E_NOTIMPL;
    std::vector<FORMATETC> formats;
    // The entries also hold handles, while the shell function wants a plain array of FORMATETC.
    // Its enumerator copies that array, so it outlives the local vector and does not follow later
    // changes of the cache.
    for (const CacheEntry& entry : Outer()->m_cache) formats.push_back(entry.formatEtc);
    return ::SHCreateStdEnumFmtEtc(static_cast<UINT>(formats.size()),
                                   formats.empty() ? nullptr : formats.data(), ppenumFormatEtc);
  });
}

STDMETHODIMP COleDataSource::XDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) {
  return OLE_E_ADVISENOTSUPPORTED;
}
STDMETHODIMP COleDataSource::XDataObject::DUnadvise(DWORD) { return OLE_E_ADVISENOTSUPPORTED; }
STDMETHODIMP COleDataSource::XDataObject::EnumDAdvise(IEnumSTATDATA**) {
  return OLE_E_ADVISENOTSUPPORTED;
}
