// The text forms of values that the INI and XML stores keep: numbers, the
// year-day-month date, escaped strings, rectangles, points and blocks as
// letters.
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include "xtp/common/XTPPropExchange.h"

namespace {

constexpr wchar_t kPlaceholder[] = L"\x01\x01";

}  // namespace

BOOL CXTPPropExchange::ExchangePropText(CString& strValue, VARTYPE vt, void* pvProp,
                                        const void* pvDefault) {
  if (pvProp == nullptr) return FALSE;
  if (size_t n = IntegerTypeSize(vt)) {
    int nValue = 0;
    if (m_bLoading) {
      nValue = _wtoi(strValue);
      memcpy(pvProp, &nValue, n);
    } else {
      memcpy(&nValue, pvProp, n);
      strValue.Format(L"%i", nValue);
    }
    return TRUE;
  }
  switch (vt) {
    case VT_R4:
    case VT_R8:
      if (m_bLoading) {
        double d = wcstod(strValue, nullptr);
        if (vt == VT_R4)
          *static_cast<float*>(pvProp) = static_cast<float>(d);
        else
          *static_cast<double*>(pvProp) = d;
      } else {
        double d = vt == VT_R4 ? *static_cast<float*>(pvProp) : *static_cast<double*>(pvProp);
        strValue.Format(L"%g", d);
      }
      return TRUE;

    case VT_DATE:
      return ExchangeDateText(strValue, *static_cast<COleDateTime*>(pvProp));

    case VT_VARIANT: {
      auto& var = *static_cast<COleVariant*>(pvProp);
      const bool bFixed = m_lcidDateTime == static_cast<LCID>(-1);
      if (m_bLoading) {
        COleDateTime dt;
        if (bFixed && ParseDateText(strValue, dt))
          var = dt;
        else
          var = strValue;
        return TRUE;
      }
      if (bFixed && V_VT(&var) == VT_DATE) {
        strValue = FormatDateText(COleDateTime(V_DATE(&var)));
        return TRUE;
      }
      VARIANT text;
      ::VariantInit(&text);
      if (FAILED(::VariantChangeTypeEx(&text, &var, bFixed ? 0 : m_lcidDateTime, 0, VT_BSTR)))
        return FALSE;
      strValue = V_BSTR(&text);
      ::VariantClear(&text);
      return TRUE;
    }

    case VT_LPSTR:
      if (m_bLoading) {
        CString strText = strValue;
        EscapeText(strText, TRUE);
        *static_cast<CString*>(pvProp) = strText;
      } else {
        strValue = *static_cast<CString*>(pvProp);
        EscapeText(strValue, FALSE);
      }
      return TRUE;

    case VT_PX_RECT: {
      auto* p = static_cast<int*>(pvProp);
      if (!m_bLoading) {
        strValue.Format(L"%i, %i, %i, %i", p[0], p[1], p[2], p[3]);
        return TRUE;
      }
      int v[4] = {};
      if (swscanf(strValue, L"%i, %i, %i, %i", &v[0], &v[1], &v[2], &v[3]) == 4)
        memcpy(p, v, sizeof(v));
      else
        ApplyDefault(vt, pvProp, pvDefault);
      return TRUE;
    }

    case VT_PX_POINT: {
      auto* p = static_cast<int*>(pvProp);
      if (!m_bLoading) {
        strValue.Format(L"%i, %i", p[0], p[1]);
        return TRUE;
      }
      int v[2] = {};
      if (swscanf(strValue, L"%i, %i", &v[0], &v[1]) == 2)
        memcpy(p, v, sizeof(v));
      else
        ApplyDefault(vt, pvProp, pvDefault);
      return TRUE;
    }

    default:
      // VT_CY and VT_BSTR among them: no text form.
      return FALSE;
  }
}

BOOL CXTPPropExchange::ExchangeDateText(CString& strValue, COleDateTime& dt) {
  if (m_lcidDateTime == static_cast<LCID>(-1)) {
    if (m_bLoading) return ParseDateText(strValue, dt);
    strValue = FormatDateText(dt);
    return TRUE;
  }
  // The system's conversions raise for dates they cannot take; stored text
  // must only ever fail the exchange.
  try {
    if (m_bLoading) return dt.ParseDateTime(strValue, 0, m_lcidDateTime) ? TRUE : FALSE;
    strValue = dt.Format(0, m_lcidDateTime);
    return TRUE;
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  }
}

CString CXTPPropExchange::FormatDateText(const COleDateTime& dt) {
  const double d = dt.m_dt;
  if (d > -1.0 && d < 1.0) return dt.Format(L"%H:%M:%S");  // no day part
  if (d == floor(d)) return dt.Format(L"%Y-%d-%m");
  return dt.Format(L"%Y-%d-%mT%H:%M:%S");
}

BOOL CXTPPropExchange::ParseDateText(LPCTSTR pszText, COleDateTime& dt) {
  if (pszText == nullptr) return FALSE;
  WORD wYear = 0, wDay = 0, wMonth = 0, wHour = 0, wMinute = 0, wSecond = 0;
  int n = swscanf(pszText, L"%hu-%hu-%huT%hu:%hu:%hu", &wYear, &wDay, &wMonth, &wHour, &wMinute,
                  &wSecond);
  if (n == 3 || n == 5 || n == 6) {
    SYSTEMTIME st = {};
    st.wYear = wYear;
    st.wMonth = wMonth;
    st.wDay = wDay;
    st.wHour = wHour;
    st.wMinute = wMinute;
    st.wSecond = wSecond;
    double dValue = 0;
    if (!::SystemTimeToVariantTime(&st, &dValue)) return FALSE;
    // The system may roll an impossible day over into the next month: only
    // a date that converts back to the same fields counts.
    SYSTEMTIME back = {};
    if (!::VariantTimeToSystemTime(dValue, &back)) return FALSE;
    if (back.wYear != wYear || back.wMonth != wMonth || back.wDay != wDay ||
        back.wHour != wHour || back.wMinute != wMinute || back.wSecond != wSecond)
      return FALSE;
    dt.m_dt = dValue;
    dt.SetStatus(COleDateTime::valid);
    return TRUE;
  }
  wHour = wMinute = wSecond = 0;
  n = swscanf(pszText, L"%hu:%hu:%hu", &wHour, &wMinute, &wSecond);
  if (n == 2 || n == 3) {
    dt.m_dt = ((wHour * 60.0 + wMinute) * 60.0 + wSecond) / 86400.0;
    dt.SetStatus(COleDateTime::valid);
    return TRUE;
  }
  return FALSE;
}

void CXTPPropExchange::EscapeText(CString& strValue, BOOL bLoading) {
  if (!bLoading) {
    strValue.Replace(L"\\", L"\\\\");
    strValue.Replace(L"\n", L"\\n");
    strValue.Replace(L"\r", L"\\r");
    strValue.Replace(L"\t", L"\\t");
    return;
  }
  if (strValue.Find(L'\\') < 0) return;
  strValue.Replace(L"\\\\", kPlaceholder);
  strValue.Replace(L"\\n", L"\n");
  strValue.Replace(L"\\r", L"\r");
  strValue.Replace(L"\\t", L"\t");
  strValue.Replace(kPlaceholder, L"\\");
}

void CXTPPropExchange::UnescapeBuffer(LPWSTR pszBuffer) {
  if (pszBuffer == nullptr || wcschr(pszBuffer, L'\\') == nullptr) return;
  CString strText(pszBuffer);
  EscapeText(strText, TRUE);
  // Never longer than before.
  memcpy(pszBuffer, strText.GetString(), (strText.GetLength() + 1) * sizeof(wchar_t));
}

CString CXTPPropExchange::BlockToLetters(const BYTE* pData, DWORD nBytes) {
  CString strText;
  if (pData == nullptr || nBytes == 0) return strText;
  LPWSTR p = strText.GetBuffer(static_cast<int>(nBytes * 2));
  for (DWORD i = 0; i < nBytes; ++i) {
    p[2 * i] = static_cast<wchar_t>(L'A' + (pData[i] & 0x0F));
    p[2 * i + 1] = static_cast<wchar_t>(L'A' + (pData[i] >> 4));
  }
  strText.ReleaseBufferSetLength(static_cast<int>(nBytes * 2));
  return strText;
}

BOOL CXTPPropExchange::LettersToBlock(const CString& strText, BYTE*& pData, DWORD& nBytes) {
  const int nLength = strText.GetLength();
  if (nLength % 2 != 0) return FALSE;
  const DWORD n = static_cast<DWORD>(nLength / 2);
  LPCWSTR p = strText.GetString();
  // Other letters would make bytes no block ever held: damaged text fails.
  for (int i = 0; i < nLength; ++i)
    if (p[i] < L'A' || p[i] > L'P') return FALSE;
  if (pData == nullptr) {
    if (n == 0) {
      nBytes = 0;
      return TRUE;
    }
    pData = static_cast<BYTE*>(malloc(n));
    if (pData == nullptr) AfxThrowMemoryException();
  } else if (nBytes < n) {
    return FALSE;
  }
  for (DWORD i = 0; i < n; ++i)
    pData[i] = static_cast<BYTE>(((p[2 * i + 1] - L'A') << 4) | (p[2 * i] - L'A'));
  nBytes = n;
  return TRUE;
}
