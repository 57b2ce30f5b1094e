// COleDateTime text: the OLE conversions with a locale, and strftime pictures.
#include <time.h>
#include <wchar.h>

#include <vector>

#include "mfc/core/Exceptions.h"
#include "mfc/core/OleDateTime.h"

namespace {

const wchar_t kInvalidDateTime[] = L"Invalid DateTime";

[[noreturn]] void ThrowHresult(HRESULT hr) {
  if (hr == E_OUTOFMEMORY) AfxThrowMemoryException();
  AfxThrowOleException(hr);
}

}  // namespace

bool COleDateTime::ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags, LCID lcid) {
  DATE parsed = 0;
  const HRESULT hr =
      lpszDate ? ::VarDateFromStr(const_cast<LPOLESTR>(lpszDate), lcid, dwFlags, &parsed)
               : DISP_E_TYPEMISMATCH;
  if (hr == E_OUTOFMEMORY) AfxThrowMemoryException();
  if (FAILED(hr)) {
    m_dt = 0;
    m_status = invalid;
    return false;
  }
  m_dt = parsed;
  m_status = valid;
  return true;
}

CString COleDateTime::Format(DWORD dwFlags, LCID lcid) const {
  if (m_status == null) return CString();
  if (m_status != valid) return CString(kInvalidDateTime);
  BSTR text = nullptr;
  const HRESULT hr = ::VarBstrFromDate(m_dt, lcid, dwFlags, &text);
  if (FAILED(hr)) ThrowHresult(hr);
  CString result = zel::mfc::FromBSTR(text);
  ::SysFreeString(text);
  return result;
}

CString COleDateTime::Format(LPCTSTR pFormat) const {
  if (m_status == null) return CString();
  UDATE ud;
  if (m_status != valid || !GetAsUDATE(ud)) return CString(kInvalidDateTime);
  if (!pFormat || !*pFormat) return CString();

  struct tm t = {};
  t.tm_year = ud.st.wYear - 1900;
  t.tm_mon = ud.st.wMonth - 1;
  t.tm_mday = ud.st.wDay;
  t.tm_hour = ud.st.wHour;
  t.tm_min = ud.st.wMinute;
  t.tm_sec = ud.st.wSecond;
  t.tm_wday = ud.st.wDayOfWeek;
  t.tm_yday = ud.wDayOfYear - 1;
  t.tm_isdst = 0;

  // wcsftime answers 0 both for a buffer too small and for an empty result,
  // and Wine's may answer a cut text filling the whole buffer: trust only a
  // result with room to spare; grow a few times, then take it as empty.
  std::vector<wchar_t> buffer(256);
  while (buffer.size() <= 65536) {
    const size_t n = wcsftime(buffer.data(), buffer.size(), pFormat, &t);
    if (n > 0 && n + 1 < buffer.size()) return CString(buffer.data(), static_cast<int>(n));
    buffer.resize(buffer.size() * 4);
  }
  return CString();
}

CString COleDateTime::Format(UINT nFormatID) const {
  CString picture;
  picture.LoadString(nFormatID);
  return Format(static_cast<LPCTSTR>(picture));
}
