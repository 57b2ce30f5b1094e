// Drives an object through IDispatch by member name, the way automation hosts
// call: GetIDsOfNames, then Invoke with the arguments in reverse order and
// puts carrying the named argument DISPID_PROPERTYPUT.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "zel/testing/RecordingSink.h"

namespace zel::testing {

// An argument or property value: owns a VARIANT made from a C++ value.
class VariantArg {
 public:
  VariantArg(int n);
  VariantArg(long n);
  VariantArg(double d);
  VariantArg(bool b);
  VariantArg(const wchar_t* s);
  VariantArg(const std::wstring& s);
  // A copy of `v` (a by-reference VARIANT keeps its reference).
  VariantArg(const VARIANT& v);
  VariantArg(const VariantArg& other);
  VariantArg& operator=(const VariantArg&) = delete;
  ~VariantArg();

  const VARIANT& get() const { return m_v; }

 private:
  VARIANT m_v;
};

// The outcome of a call through IDispatch: Invoke's HRESULT, the result and,
// when the call raised an exception (DISP_E_EXCEPTION), the EXCEPINFO fields.
struct DispResult {
  HRESULT hr = E_FAIL;
  OwnedVariant value;
  SCODE scode = S_OK;  // EXCEPINFO's scode and wCode
  WORD code = 0;
  std::wstring source;
  std::wstring description;
  UINT argError = 0;  // Invoke's puArgErr

  bool ok() const { return SUCCEEDED(hr); }
  // The value in `vt` (VariantChangeType), or an empty VARIANT.
  OwnedVariant As(VARTYPE vt) const;
  std::wstring Text() const;
  long Long() const;
};

// Calls on an IDispatch the caller keeps alive (no reference is taken); a
// null one answers E_NOINTERFACE.
class DispatchDriver {
 public:
  explicit DispatchDriver(IDispatch* pDispatch) : m_pDispatch(pDispatch) {}

  DispResult GetProperty(const wchar_t* name) const;
  DispResult SetProperty(const wchar_t* name, const VariantArg& value) const;
  // A property taking one index argument.
  DispResult GetIndexed(const wchar_t* name, const VariantArg& index) const;
  DispResult SetIndexed(const wchar_t* name, const VariantArg& index,
                        const VariantArg& value) const;
  // A method call; args in declaration order.
  DispResult Call(const wchar_t* name, std::initializer_list<VariantArg> args = {}) const;
  DispResult Invoke(DISPID dispid, WORD flags, const std::vector<VARIANT>& args) const;
  // DISP_E_UNKNOWNNAME (or another failure) when there is no such member.
  HRESULT IdOfName(const wchar_t* name, DISPID* dispid) const;

 private:
  IDispatch* m_pDispatch;
};

// The in-process object of the ProgID through IDispatch, or null; the
// caller releases it.
inline IDispatch* CreateByProgId(const wchar_t* progId) {
  CLSID clsid;
  if (::CLSIDFromProgID(progId, &clsid) != S_OK) return nullptr;
  IDispatch* dispatch = nullptr;
  if (::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                         reinterpret_cast<void**>(&dispatch)) != S_OK)
    return nullptr;
  return dispatch;
}

// Starts a thread of its own apartment that makes an object of the ProgID
// and calls call with it (not called when none could be made); join it.
inline std::thread CallOnOwnThread(const wchar_t* progId, std::function<void(IDispatch*)> call) {
  return std::thread([id = std::wstring(progId), call = std::move(call)] {
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (IDispatch* dispatch = CreateByProgId(id.c_str())) {
      call(dispatch);
      dispatch->Release();
    }
    ::CoUninitialize();
  });
}

// A method called with a host and a port on an object of the ProgID made
// on a thread of its own (CallOnOwnThread), and timed: its answer as a
// long and its milliseconds, to be read once Join returned.
class TimedHostCall {
 public:
  TimedHostCall(const wchar_t* progId, const wchar_t* method, const wchar_t* host,
                unsigned short port)
      : m_thread(CallOnOwnThread(progId, [this, name = std::wstring(method),
                                          address = std::wstring(host), port](IDispatch* dispatch) {
          const ULONGLONG start = ::GetTickCount64();
          answer = DispatchDriver(dispatch)
                       .Call(name.c_str(), {address, static_cast<long>(port)})
                       .Long();
          ms = ::GetTickCount64() - start;
        })) {}
  TimedHostCall(const TimedHostCall&) = delete;
  TimedHostCall& operator=(const TimedHostCall&) = delete;
  ~TimedHostCall() { Join(); }
  void Join() {
    if (m_thread.joinable()) m_thread.join();
  }

  long answer = -1;  // -1 when no object could be made
  ULONGLONG ms = 0;

 private:
  std::thread m_thread;
};

}  // namespace zel::testing
