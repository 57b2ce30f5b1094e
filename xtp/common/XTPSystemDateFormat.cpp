/*
 * Formats a date through GetDateFormatW, handing it a padded copy of the picture: a four-character
 * picture such as MMMM is followed by four added NULs.
 */
#include "xtp/common/XTPSystemDateFormat.h"

#include <string>

int XTPSystemDateFormat(LCID lcid, DWORD dwFlags, const SYSTEMTIME* pst, LPCWSTR pszPicture,
                        LPWSTR pszBuffer, int cchBuffer) {
  if (!pszPicture) return ::GetDateFormatW(lcid, dwFlags, pst, nullptr, pszBuffer, cchBuffer);
  const size_t nLength = wcslen(pszPicture);
  std::wstring strPicture;
  strPicture.reserve(2 * nLength + 1);
  strPicture.assign(pszPicture, nLength);
  strPicture.append(nLength, L'\0');
  return ::GetDateFormatW(lcid, dwFlags, pst, strPicture.c_str(), pszBuffer, cchBuffer);
}
