#include "zel/testing/DispatchDriver.h"

namespace zel::testing {

// --- VariantArg ---

VariantArg::VariantArg(int n) : VariantArg(static_cast<long>(n)) {}

VariantArg::VariantArg(long n) {
  ::VariantInit(&m_v);
  V_VT(&m_v) = VT_I4;
  V_I4(&m_v) = n;
}

VariantArg::VariantArg(double d) {
  ::VariantInit(&m_v);
  V_VT(&m_v) = VT_R8;
  V_R8(&m_v) = d;
}

VariantArg::VariantArg(bool b) {
  ::VariantInit(&m_v);
  V_VT(&m_v) = VT_BOOL;
  V_BOOL(&m_v) = b ? VARIANT_TRUE : VARIANT_FALSE;
}

VariantArg::VariantArg(const wchar_t* s) {
  ::VariantInit(&m_v);
  V_VT(&m_v) = VT_BSTR;
  V_BSTR(&m_v) = ::SysAllocString(s);
}

VariantArg::VariantArg(const std::wstring& s) {
  ::VariantInit(&m_v);
  V_VT(&m_v) = VT_BSTR;
  V_BSTR(&m_v) = ::SysAllocStringLen(s.data(), static_cast<UINT>(s.size()));
}

VariantArg::VariantArg(const VARIANT& v) {
  ::VariantInit(&m_v);
  ::VariantCopy(&m_v, const_cast<VARIANT*>(&v));
}

VariantArg::VariantArg(const VariantArg& other) : VariantArg(other.m_v) {}

VariantArg::~VariantArg() { ::VariantClear(&m_v); }

// --- DispResult ---

OwnedVariant DispResult::As(VARTYPE vt) const {
  VARIANT out;
  ::VariantInit(&out);
  if (FAILED(::VariantChangeType(&out, const_cast<VARIANT*>(&value.get()), 0, vt)))
    ::VariantInit(&out);
  OwnedVariant owned(out);
  ::VariantClear(&out);
  return owned;
}

std::wstring DispResult::Text() const {
  OwnedVariant v = As(VT_BSTR);
  return v.vt() == VT_BSTR && V_BSTR(&v.get()) ? std::wstring(V_BSTR(&v.get())) : std::wstring();
}

long DispResult::Long() const {
  OwnedVariant v = As(VT_I4);
  return v.vt() == VT_I4 ? V_I4(&v.get()) : 0;
}

// --- DispatchDriver ---

HRESULT DispatchDriver::IdOfName(const wchar_t* name, DISPID* dispid) const {
  *dispid = DISPID_UNKNOWN;
  if (!m_pDispatch) return E_NOINTERFACE;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  return m_pDispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, dispid);
}

DispResult DispatchDriver::Invoke(DISPID dispid, WORD flags,
                                  const std::vector<VARIANT>& args) const {
  DispResult r;
  if (!m_pDispatch) {
    r.hr = E_NOINTERFACE;
    return r;
  }
  std::vector<VARIANT> reversed(args.rbegin(), args.rend());
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS params = {reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
    params.rgdispidNamedArgs = &put;
    params.cNamedArgs = 1;
  }
  VARIANT result;
  ::VariantInit(&result);
  EXCEPINFO info = {};
  r.hr = m_pDispatch->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, &result, &info,
                             &r.argError);
  r.value = OwnedVariant(result);
  ::VariantClear(&result);
  if (r.hr == DISP_E_EXCEPTION) {
    if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
    r.scode = info.scode;
    r.code = info.wCode;
    if (info.bstrSource) r.source = info.bstrSource;
    if (info.bstrDescription) r.description = info.bstrDescription;
  }
  ::SysFreeString(info.bstrSource);
  ::SysFreeString(info.bstrDescription);
  ::SysFreeString(info.bstrHelpFile);
  return r;
}

DispResult DispatchDriver::GetProperty(const wchar_t* name) const {
  DISPID id;
  DispResult r;
  r.hr = IdOfName(name, &id);
  if (FAILED(r.hr)) return r;
  return Invoke(id, DISPATCH_PROPERTYGET, {});
}

DispResult DispatchDriver::SetProperty(const wchar_t* name, const VariantArg& value) const {
  DISPID id;
  DispResult r;
  r.hr = IdOfName(name, &id);
  if (FAILED(r.hr)) return r;
  return Invoke(id, DISPATCH_PROPERTYPUT, {value.get()});
}

DispResult DispatchDriver::GetIndexed(const wchar_t* name, const VariantArg& index) const {
  DISPID id;
  DispResult r;
  r.hr = IdOfName(name, &id);
  if (FAILED(r.hr)) return r;
  return Invoke(id, DISPATCH_PROPERTYGET, {index.get()});
}

DispResult DispatchDriver::SetIndexed(const wchar_t* name, const VariantArg& index,
                                      const VariantArg& value) const {
  DISPID id;
  DispResult r;
  r.hr = IdOfName(name, &id);
  if (FAILED(r.hr)) return r;
  return Invoke(id, DISPATCH_PROPERTYPUT, {index.get(), value.get()});
}

DispResult DispatchDriver::Call(const wchar_t* name, std::initializer_list<VariantArg> args) const {
  DISPID id;
  DispResult r;
  r.hr = IdOfName(name, &id);
  if (FAILED(r.hr)) return r;
  std::vector<VARIANT> values;
  for (const VariantArg& a : args) values.push_back(a.get());
  return Invoke(id, DISPATCH_METHOD, values);
}

}  // namespace zel::testing
