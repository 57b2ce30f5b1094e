#pragma once

// A property bag and an error log that record their calls, for tests of
// property persistence (the including test links the framework).

#include <windows.h>

#include <ocidl.h>

#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "mfc/core/OleVariant.h"

namespace zel::testing {

// A property bag over a map that records its calls. Read answers the stored
// VARIANT as it is (unless m_bConvert), E_INVALIDARG for a name it lacks. It
// counts references but lives where the test puts it (never deletes itself).
class RecordingPropertyBag : public IPropertyBag {
 public:
  struct ReadCall {
    std::wstring name;
    VARTYPE vtRequested;
    IErrorLog* pLog;
  };
  struct WriteCall {
    std::wstring name;
    VARTYPE vt;
  };

  // Names as written, or without regard to case (as containers keep them).
  struct NameLess {
    bool bIgnoreCase = false;
    bool operator()(const std::wstring& a, const std::wstring& b) const {
      return bIgnoreCase ? ::_wcsicmp(a.c_str(), b.c_str()) < 0 : a < b;
    }
  };

  explicit RecordingPropertyBag(bool bIgnoreCase = false) : m_values(NameLess{bIgnoreCase}) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    if (iid == IID_IUnknown || iid == IID_IPropertyBag) {
      *ppv = static_cast<IPropertyBag*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++m_cRef; }
  ULONG STDMETHODCALLTYPE Release() override { return --m_cRef; }

  HRESULT STDMETHODCALLTYPE Read(LPCOLESTR pszPropName, VARIANT* pVar,
                                 IErrorLog* pErrorLog) override {
    const VARTYPE vtRequested = V_VT(pVar);
    m_reads.push_back({pszPropName, vtRequested, pErrorLog});
    auto it = m_values.find(pszPropName);
    if (it == m_values.end()) return E_INVALIDARG;
    ::VariantInit(pVar);
    if (m_bConvert && vtRequested != VT_EMPTY)
      return ::VariantChangeType(pVar, &it->second, 0, vtRequested);
    return ::VariantCopy(pVar, &it->second);
  }
  HRESULT STDMETHODCALLTYPE Write(LPCOLESTR pszPropName, VARIANT* pVar) override {
    m_writes.push_back({pszPropName, V_VT(pVar)});
    if (FAILED(m_hrWrite)) return m_hrWrite;
    if (m_writeNamedFails == pszPropName) return STG_E_MEDIUMFULL;
    m_values[pszPropName] = *pVar;
    return S_OK;
  }

  ULONG m_cRef = 1;
  std::map<std::wstring, COleVariant, NameLess> m_values;
  std::vector<ReadCall> m_reads;
  std::vector<WriteCall> m_writes;
  std::wstring m_writeNamedFails;  // Write of this name answers STG_E_MEDIUMFULL
  HRESULT m_hrWrite = S_OK;        // when a failure, every Write answers it
  // Read answers the value changed to the type asked for (as containers do),
  // unless VT_EMPTY was asked for.
  bool m_bConvert = false;
};

class RecordingErrorLog : public IErrorLog {
 public:
  struct Error {
    std::wstring name;
    std::wstring source;
    SCODE scode;
  };

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    if (iid == IID_IUnknown || iid == IID_IErrorLog) {
      *ppv = static_cast<IErrorLog*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++m_cRef; }
  ULONG STDMETHODCALLTYPE Release() override { return --m_cRef; }
  HRESULT STDMETHODCALLTYPE AddError(LPCOLESTR pszPropName, EXCEPINFO* pExcepInfo) override {
    m_errors.push_back(
        {pszPropName, pExcepInfo->bstrSource ? pExcepInfo->bstrSource : L"", pExcepInfo->scode});
    return S_OK;
  }

  ULONG m_cRef = 1;
  std::vector<Error> m_errors;
};

// An object's IPersistPropertyBag Save (clear dirty, all properties) into
// the bag, or Load from it; the QueryInterface failure when it has none.
inline HRESULT SaveToPropertyBag(IUnknown* pObject, IPropertyBag* pBag) {
  IPersistPropertyBag* p = nullptr;
  HRESULT hr = pObject->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&p));
  if (FAILED(hr)) return hr;
  hr = p->Save(pBag, TRUE, TRUE);
  p->Release();
  return hr;
}
inline HRESULT LoadFromPropertyBag(IUnknown* pObject, IPropertyBag* pBag) {
  IPersistPropertyBag* p = nullptr;
  HRESULT hr = pObject->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&p));
  if (FAILED(hr)) return hr;
  hr = p->Load(pBag, nullptr);
  p->Release();
  return hr;
}

}  // namespace zel::testing
