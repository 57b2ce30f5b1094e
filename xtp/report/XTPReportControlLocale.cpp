/*
 * Turns a strftime-style picture into text through the locale's date and time pictures. The
 * picture is cut at its "%%" pairs, and each stretch is rewritten in place by successive
 * replacements: table specifiers first, then the combined %c, %x and %X forms, and last those left
 * to COleDateTime. A pass sees the text the earlier ones produced, so their order matters. Variant
 * conversion takes its locale from the same function as the formatting, which keeps both
 * consistent.
 */
#include "xtp/report/XTPReportControlLocale.h"

#include "mfc/core/Exceptions.h"
#include "xtp/common/XTPSystemDateFormat.h"

namespace {

// The "#" forms map to pictures without a leading zero: at 09:05, "%H:%M" gives "09:05" and
// "%#H:%#M" gives "9:5". Since "%d" is not a substring of "%#d", the two forms cannot disturb each
// other in a replacement.
const CXTPReportControlLocale::XTP_TIMESPEC kReportTimeSpecs[] = {
    {L"%a", L"ddd", FALSE},  {L"%A", L"dddd", FALSE}, {L"%b", L"MMM", FALSE},
    {L"%B", L"MMMM", FALSE}, {L"%d", L"dd", FALSE},   {L"%#d", L"d", FALSE},
    {L"%m", L"MM", FALSE},   {L"%#m", L"M", FALSE},   {L"%y", L"yy", FALSE},
    {L"%#y", L"y", FALSE},   {L"%Y", L"yyyy", FALSE}, {L"%H", L"HH", TRUE},
    {L"%#H", L"H", TRUE},    {L"%I", L"hh", TRUE},    {L"%#I", L"h", TRUE},
    {L"%M", L"mm", TRUE},    {L"%#M", L"m", TRUE},    {L"%S", L"ss", TRUE},
    {L"%#S", L"s", TRUE},    {L"%p", L"tt", TRUE},
};

// Formatted by the date-time's own strftime formatting.
const LPCWSTR kReportRuntimeSpecs[] = {L"%j", L"%#j", L"%w", L"%#w", L"%U",
                                       L"%#U", L"%W", L"%#W", L"%z", L"%Z"};

CString ReportLocaleDate(LCID lcid, DWORD dwFlags, const SYSTEMTIME& st, LPCWSTR pszPicture,
                         BOOL* pbOk) {
  WCHAR szBuffer[96] = {};
  const int n = XTPSystemDateFormat(lcid, dwFlags, &st, pszPicture, szBuffer, 96);
  if (pbOk) *pbOk = n > 0;
  return n > 0 ? CString(szBuffer) : CString();
}

CString ReportLocaleTime(LCID lcid, DWORD dwFlags, const SYSTEMTIME& st, LPCWSTR pszPicture,
                         BOOL* pbOk) {
  WCHAR szBuffer[96] = {};
  // Returns 0 when the text and its terminator need more than 96 characters, so a long result
  // counts as a failure and is not cut short.
  const int n = ::GetTimeFormatW(lcid, dwFlags, &st, pszPicture, szBuffer, 96);
  if (pbOk) *pbOk = n > 0;
  return n > 0 ? CString(szBuffer) : CString();
}

}  // namespace

LCID CXTPReportControlLocale::GetActiveLCID() { return LOCALE_USER_DEFAULT; }

BOOL CXTPReportControlLocale::VariantChangeTypeEx(VARIANT* pVar, VARTYPE vt, BOOL bThrowError) {
  // A null variant gives FALSE without an exception, even with bThrowError set.
  if (pVar == nullptr) return FALSE;
  if (V_VT(pVar) == vt) return TRUE;
  const HRESULT hr = ::VariantChangeTypeEx(pVar, pVar, GetActiveLCID(), 0, vt);
  if (FAILED(hr) && bThrowError) {
    if (hr == E_OUTOFMEMORY) AfxThrowMemoryException();
    AfxThrowOleException(hr);
  }
  return SUCCEEDED(hr);
}

const CArray<CXTPReportControlLocale::XTP_TIMESPEC, const CXTPReportControlLocale::XTP_TIMESPEC&>&
CXTPReportControlLocale::GetTimeSpecs() {
  // The static is initialised once, on the first call. The array is not deleted, so the returned
  // reference stays valid.
  static const CArray<XTP_TIMESPEC, const XTP_TIMESPEC&>* s_pSpecs = [] {
    auto* pSpecs = new CArray<XTP_TIMESPEC, const XTP_TIMESPEC&>();
    for (const XTP_TIMESPEC& spec : kReportTimeSpecs) pSpecs->Add(spec);
    return pSpecs;
  }();
  return *s_pSpecs;
}

CString CXTPReportControlLocale::FormatDateTime(const COleDateTime& dt, LPCTSTR pcszFormat) {
  return FormatDateTimeLcid(dt, pcszFormat, GetActiveLCID());
}

CString CXTPReportControlLocale::FormatDateTimeLcid(const COleDateTime& dt, LPCTSTR pcszFormat,
                                                    LCID lcid) {
  SYSTEMTIME st = {};
  // A null date fails this test as well as an invalid one, as only the status valid passes.
  if (dt.GetStatus() != COleDateTime::valid || !dt.GetAsSystemTime(st)) return CString();
  // Each stretch between "%%" pairs is formatted alone; the pairs become "%".
  const CString strFormat(pcszFormat ? pcszFormat : L"");
  CString strResult;
  int nStart = 0;
  for (;;) {
    // For 5 March, "%d%%%m" has its pair at index 2: "%d" becomes "05", a "%" is added, and the
    // search resumes at index 4 with "%m", giving "05%03".
    const int nPair = strFormat.Find(L"%%", nStart);
    CString strStretch = strFormat.Mid(nStart, nPair < 0 ? strFormat.GetLength() - nStart
                                                         : nPair - nStart);
    FormatStretch(strStretch, dt, st, lcid);
    strResult += strStretch;
    if (nPair < 0) break;
    strResult += L'%';
    nStart = nPair + 2;
  }
  return strResult;
}

void CXTPReportControlLocale::FormatStretch(CString& strText, const COleDateTime& dt,
                                            const SYSTEMTIME& st, LCID lcid) {
  const auto& specs = GetTimeSpecs();
  for (int i = 0; i < specs.GetSize(); i++) {
    const XTP_TIMESPEC& spec = specs[i];
    if (strText.Find(spec.pcszSpec) < 0) continue;
    BOOL bOk = FALSE;
    const CString strValue = spec.bTime ? ReportLocaleTime(lcid, 0, st, spec.pcszFormat, &bOk)
                                        : ReportLocaleDate(lcid, 0, st, spec.pcszFormat, &bOk);
    // When the locale call fails, the specifier stays in the text as written.
    if (bOk) strText.Replace(spec.pcszSpec, strValue);
  }
  // Both forms of %c expand to other specifiers, so this must come before the %x and %X
  // replacements below.
  strText.Replace(L"%#c", L"%#x %X");
  strText.Replace(L"%c", L"%x %X");
  if (strText.Find(L"%#x") >= 0)
    strText.Replace(L"%#x", ReportLocaleDate(lcid, DATE_LONGDATE, st, nullptr, nullptr));
  if (strText.Find(L"%x") >= 0)
    strText.Replace(L"%x", ReportLocaleDate(lcid, DATE_SHORTDATE, st, nullptr, nullptr));
  if (strText.Find(L"%X") >= 0)
    strText.Replace(L"%X", ReportLocaleTime(lcid, 0, st, nullptr, nullptr));
  for (LPCWSTR pszSpec : kReportRuntimeSpecs) {
    if (strText.Find(pszSpec) < 0) continue;
    CString strValue;
    try {
      // No locale is passed here, so lcid has no influence on these specifiers. After an exception
      // strValue is still empty and the specifier vanishes from the text.
      strValue = dt.Format(pszSpec);
    } catch (CException* e) {
      e->Delete();
    }
    strText.Replace(pszSpec, strValue);
  }
}
