// Fixtures of the property exchange tests: the shared recording property bag
// and error log, and a stream over bytes that can hand them out in small
// chunks or refuse to write.
#pragma once

#include <windows.h>

#include <ocidl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "zel/testing/RecordingPropertyBag.h"

namespace zel::testing {

// A sequential stream over m_bytes. Read hands out at most m_cbChunk bytes per
// call; Write fails with m_hrWrite when that is set.
class ChunkStream : public IStream {
 public:
  explicit ChunkStream(std::vector<BYTE> bytes = {}, ULONG cbChunk = 0xFFFFFFFF)
      : m_bytes(std::move(bytes)), m_cbChunk(cbChunk) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    if (iid == IID_IUnknown || iid == IID_IStream || iid == IID_ISequentialStream) {
      *ppv = static_cast<IStream*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++m_cRef; }
  ULONG STDMETHODCALLTYPE Release() override { return --m_cRef; }

  HRESULT STDMETHODCALLTYPE Read(void* pv, ULONG cb, ULONG* pcbRead) override {
    m_cbFurthest = std::max<ULONGLONG>(m_cbFurthest, m_pos + cb);
    ULONG n = std::min<ULONG>({cb, m_cbChunk, static_cast<ULONG>(m_bytes.size() - m_pos)});
    std::memcpy(pv, m_bytes.data() + m_pos, n);
    m_pos += n;
    if (pcbRead) *pcbRead = n;
    return n < cb ? S_FALSE : S_OK;
  }
  HRESULT STDMETHODCALLTYPE Write(const void* pv, ULONG cb, ULONG* pcbWritten) override {
    if (FAILED(m_hrWrite)) return m_hrWrite;
    const auto* p = static_cast<const BYTE*>(pv);
    m_bytes.insert(m_bytes.end(), p, p + cb);
    if (pcbWritten) *pcbWritten = cb;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*,
                                   ULARGE_INTEGER*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Revert() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Clone(IStream**) override { return E_NOTIMPL; }

  ULONG m_cRef = 1;
  std::vector<BYTE> m_bytes;
  size_t m_pos = 0;
  ULONG m_cbChunk;
  ULONGLONG m_cbFurthest = 0;  // the furthest offset a Read asked to reach
  HRESULT m_hrWrite = S_OK;
};

}  // namespace zel::testing
