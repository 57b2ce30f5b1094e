// CStreamPropExchange: the name-keyed property set on an IStream (layout in
// the header).
#include <algorithm>
#include <cstring>

#include "PropExchangeValue.h"
#include "mfc/core/Exceptions.h"
#include "mfc/ole/PropExchange.h"

namespace {

using zel::mfc::propex::CurrentExceptionResult;

// Bytes of a fixed-size value; 0 for VT_BSTR; -1 for a type not known here.
int FixedSize(VARTYPE vt) {
  switch (vt) {
    case VT_BOOL:
    case VT_I2:
    case VT_UI2:
      return 2;
    case VT_I4:
    case VT_UI4:
    case VT_R4:
      return 4;
    case VT_R8:
      return 8;
    case VT_BSTR:
      return 0;
    default:
      return -1;
  }
}

// Exactly cb bytes, or a failure: the stream's own error, else
// STG_E_READFAULT when it delivers less.
HRESULT ReadExact(IStream* pStm, void* pv, ULONG cb) {
  auto* p = static_cast<BYTE*>(pv);
  while (cb > 0) {
    ULONG cbRead = 0;
    HRESULT hr = pStm->Read(p, cb, &cbRead);
    if (FAILED(hr)) return hr;
    if (cbRead == 0 || cbRead > cb) return STG_E_READFAULT;
    p += cbRead;
    cb -= cbRead;
  }
  return S_OK;
}

template <class T>
HRESULT ReadScalar(IStream* pStm, T* pValue) {
  return ReadExact(pStm, pValue, sizeof(T));
}

// Reads cb bytes in chunks, so that a size larger than the stream costs no
// more memory than the stream holds. pOut may be null (the bytes are skipped).
HRESULT ReadBytes(IStream* pStm, DWORD cb, std::vector<BYTE>* pOut) {
  constexpr DWORD kChunk = 0x10000;
  BYTE buffer[4096];
  while (cb > 0) {
    DWORD n = std::min(cb, kChunk);
    if (pOut) {
      size_t at = pOut->size();
      pOut->resize(at + n);
      HRESULT hr = ReadExact(pStm, pOut->data() + at, n);
      if (FAILED(hr)) return hr;
    } else {
      n = std::min<DWORD>(n, sizeof(buffer));
      HRESULT hr = ReadExact(pStm, buffer, n);
      if (FAILED(hr)) return hr;
    }
    cb -= n;
  }
  return S_OK;
}

void Append(std::vector<BYTE>& out, const void* pv, size_t cb) {
  const auto* p = static_cast<const BYTE*>(pv);
  out.insert(out.end(), p, p + cb);
}

template <class T>
void AppendScalar(std::vector<BYTE>& out, T value) {
  Append(out, &value, sizeof(T));
}

}  // namespace

CStreamPropExchange::CStreamPropExchange(IStream* pStm, BOOL bLoading)
    : CPropExchange(bLoading), m_pStm(pStm) {
  if (!m_pStm) {
    NoteResult(E_POINTER);
    return;
  }
  m_pStm->AddRef();
  if (m_bLoading) {
    HRESULT hr;
    try {
      hr = ReadSet();
    } catch (...) {
      hr = CurrentExceptionResult();
    }
    if (FAILED(hr)) {
      m_loaded.clear();
      NoteResult(hr);
    }
  }
}

CStreamPropExchange::~CStreamPropExchange() {
  if (!m_bLoading) Commit();
  if (m_pStm) m_pStm->Release();
}

HRESULT CStreamPropExchange::ReadSet() {
  DWORD dwMagic = 0, dwFormat = 0;
  HRESULT hr = ReadScalar(m_pStm, &dwMagic);
  if (SUCCEEDED(hr)) hr = ReadScalar(m_pStm, &dwFormat);
  if (FAILED(hr)) return hr;
  if (dwMagic != kMagic || dwFormat != kFormatVersion) return STG_E_INVALIDHEADER;

  std::map<std::wstring, COleVariant> loaded;
  std::vector<BYTE> bytes;
  for (;;) {
    WORD cchName = 0;
    if (FAILED(hr = ReadScalar(m_pStm, &cchName))) return hr;
    if (cchName == 0) break;  // the end marker
    std::wstring name(cchName, L'\0');
    if (FAILED(hr = ReadExact(m_pStm, name.data(), cchName * sizeof(wchar_t)))) return hr;
    WORD vt = 0;
    DWORD cbValue = 0;
    if (FAILED(hr = ReadScalar(m_pStm, &vt))) return hr;
    if (FAILED(hr = ReadScalar(m_pStm, &cbValue))) return hr;
    if (cbValue > kMaxValueBytes) return STG_E_DOCFILECORRUPT;

    int cbFixed = FixedSize(vt);
    if (cbFixed < 0) {
      // A type of a later version: skipped, not an error.
      if (FAILED(hr = ReadBytes(m_pStm, cbValue, nullptr))) return hr;
      continue;
    }
    if (cbFixed > 0 ? cbValue != static_cast<DWORD>(cbFixed) : (cbValue % 2) != 0)
      return STG_E_DOCFILECORRUPT;
    bytes.clear();
    if (FAILED(hr = ReadBytes(m_pStm, cbValue, &bytes))) return hr;

    COleVariant value;
    if (vt == VT_BSTR) {
      BSTR bstr = ::SysAllocStringLen(reinterpret_cast<const OLECHAR*>(bytes.data()),
                                      cbValue / sizeof(OLECHAR));
      if (!bstr) return E_OUTOFMEMORY;
      V_BSTR(&value) = bstr;
    } else {
      std::memcpy(&V_UI1(&value), bytes.data(), cbValue);
    }
    V_VT(&value) = vt;
    loaded[name] = value;
  }
  m_loaded.swap(loaded);
  return S_OK;
}

HRESULT CStreamPropExchange::WriteSet() {
  std::vector<BYTE> out;
  AppendScalar(out, kMagic);
  AppendScalar(out, kFormatVersion);
  for (const Entry& entry : m_entries) {
    AppendScalar(out, static_cast<WORD>(entry.name.size()));
    Append(out, entry.name.data(), entry.name.size() * sizeof(wchar_t));
    VARTYPE vt = V_VT(&entry.value);
    AppendScalar(out, static_cast<WORD>(vt));
    if (vt == VT_BSTR) {
      BSTR bstr = V_BSTR(&entry.value);
      DWORD cb = ::SysStringByteLen(bstr);
      AppendScalar(out, cb);
      Append(out, bstr, cb);
    } else {
      DWORD cb = static_cast<DWORD>(FixedSize(vt));
      AppendScalar(out, cb);
      Append(out, &V_UI1(&entry.value), cb);
    }
  }
  AppendScalar(out, WORD{0});

  const BYTE* p = out.data();
  size_t cbLeft = out.size();
  while (cbLeft > 0) {
    ULONG cbWritten = 0;
    HRESULT hr = m_pStm->Write(p, static_cast<ULONG>(cbLeft), &cbWritten);
    if (FAILED(hr)) return hr;
    if (cbWritten == 0 || cbWritten > cbLeft) return STG_E_WRITEFAULT;
    p += cbWritten;
    cbLeft -= cbWritten;
  }
  return S_OK;
}

HRESULT CStreamPropExchange::Commit() {
  if (m_bLoading || m_bCommitted || !m_pStm || FAILED(m_hrResult)) {
    m_bCommitted = true;
    return m_hrResult;
  }
  m_bCommitted = true;
  HRESULT hr;
  try {
    hr = WriteSet();
  } catch (...) {
    hr = CurrentExceptionResult();
  }
  NoteResult(hr);
  m_entries.clear();
  m_index.clear();
  return m_hrResult;
}

BOOL CStreamPropExchange::ExchangeProp(LPCTSTR pszPropName, VARTYPE vtProp, void* pvProp,
                                       const void* pvDefault) {
  using namespace zel::mfc::propex;
  if (!pszPropName || !*pszPropName || !IsExchangeType(vtProp) || !pvProp) {
    NoteResult(E_INVALIDARG);
    return FALSE;
  }
  try {
    std::wstring name(pszPropName);
    if (m_bLoading) {
      auto it = FAILED(m_hrResult) ? m_loaded.end() : m_loaded.find(name);
      if (it != m_loaded.end() && SUCCEEDED(VariantToProp(vtProp, it->second, pvProp)))
        return TRUE;
      if (pvDefault) CopyDefault(vtProp, pvProp, pvDefault);
      // A missing entry with a default is a normal load.
      return it == m_loaded.end() && pvDefault && SUCCEEDED(m_hrResult);
    }

    if (!m_pStm) return FALSE;
    if (m_bCommitted) {
      NoteResult(E_UNEXPECTED);
      return FALSE;
    }
    if (name.size() > 0xFFFF) {
      NoteResult(E_INVALIDARG);
      return FALSE;
    }
    if (vtProp == VT_BSTR) {
      const CString& str = *static_cast<const CString*>(pvProp);
      if (static_cast<size_t>(str.GetLength()) * sizeof(wchar_t) > kMaxValueBytes) {
        NoteResult(E_INVALIDARG);
        return FALSE;
      }
    }
    COleVariant value;
    HRESULT hr = PropToVariant(vtProp, pvProp, &value);
    if (FAILED(hr)) {
      NoteResult(hr);
      return FALSE;
    }
    auto found = m_index.find(name);
    if (found != m_index.end()) {
      m_entries[found->second].value = value;
    } else {
      m_entries.push_back(Entry{name, value});
      m_index.emplace(std::move(name), m_entries.size() - 1);
    }
    return TRUE;
  } catch (...) {
    NoteResult(CurrentExceptionResult());
    return FALSE;
  }
}
