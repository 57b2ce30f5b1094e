// CDC: text output on the output DC, text measurement on the attribute DC.
#include "mfc/win/Dc.h"

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) {
  return ::TextOutW(m_hDC, x, y, lpszString, nCount);
}

BOOL CDC::TextOut(int x, int y, const CString& str) {
  return TextOut(x, y, str.GetString(), str.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                     LPINT lpDxWidths) {
  return ::ExtTextOutW(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str,
                     LPINT lpDxWidths) {
  return ExtTextOut(x, y, nOptions, lpRect, str.GetString(), static_cast<UINT>(str.GetLength()),
                    lpDxWidths);
}

CSize CDC::TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                         LPINT lpnTabStopPositions, int nTabOrigin) {
  const LONG extent = ::TabbedTextOutW(m_hDC, x, y, lpszString, nCount, nTabPositions,
                                       lpnTabStopPositions, nTabOrigin);
  return CSize(LOWORD(extent), HIWORD(extent));
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
  return ::DrawTextW(m_hDC, lpszString, nCount, lpRect, nFormat);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
  return DrawText(str.GetString(), str.GetLength(), lpRect, nFormat);
}

int CDC::DrawTextEx(LPTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat,
                    LPDRAWTEXTPARAMS lpDTParams) {
  return ::DrawTextExW(m_hDC, lpszString, nCount, lpRect, nFormat, lpDTParams);
}

// DrawTextEx may write into the text (DT_MODIFYSTRING, up to four characters
// more), so it gets a private copy.
int CDC::DrawTextEx(const CString& str, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams) {
  CString copy(str);
  const int nLength = copy.GetLength();
  LPTSTR pBuffer = copy.GetBuffer(nLength + 4);
  const int nResult = DrawTextEx(pBuffer, nLength, lpRect, nFormat, lpDTParams);
  copy.ReleaseBuffer(nLength);
  return nResult;
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
  CSize size;
  if (!::GetTextExtentPoint32W(m_hAttribDC, lpszString, nCount, &size)) size.SetSize(0, 0);
  return size;
}

CSize CDC::GetTextExtent(const CString& str) const {
  return GetTextExtent(str.GetString(), str.GetLength());
}

CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const {
  CSize size;
  if (!::GetTextExtentPoint32W(m_hDC, lpszString, nCount, &size)) size.SetSize(0, 0);
  return size;
}

CSize CDC::GetOutputTextExtent(const CString& str) const {
  return GetOutputTextExtent(str.GetString(), str.GetLength());
}

CSize CDC::GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions,
                               LPINT lpnTabStopPositions) const {
  const DWORD extent =
      ::GetTabbedTextExtentW(m_hAttribDC, lpszString, nCount, nTabPositions, lpnTabStopPositions);
  return CSize(LOWORD(extent), HIWORD(extent));
}

CSize CDC::GetTabbedTextExtent(const CString& str, int nTabPositions,
                               LPINT lpnTabStopPositions) const {
  return GetTabbedTextExtent(str.GetString(), str.GetLength(), nTabPositions, lpnTabStopPositions);
}

BOOL CDC::GetTextExtentExPoint(LPCTSTR lpszString, int nCount, int nMaxExtent, LPINT lpnFit,
                               LPINT alpDx, LPSIZE lpSize) const {
  return ::GetTextExtentExPointW(m_hAttribDC, lpszString, nCount, nMaxExtent, lpnFit, alpDx,
                                 lpSize);
}

int CDC::GetTextFace(int nCount, LPTSTR lpszFacename) const {
  return ::GetTextFaceW(m_hAttribDC, nCount, lpszFacename);
}

int CDC::GetTextFace(CString& rString) const {
  const int nResult = GetTextFace(LF_FACESIZE, rString.GetBuffer(LF_FACESIZE));
  rString.ReleaseBuffer();
  return nResult;
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const {
  return ::GetTextMetricsW(m_hAttribDC, lpMetrics);
}

BOOL CDC::GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const {
  return ::GetTextMetricsW(m_hDC, lpMetrics);
}

BOOL CDC::GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const {
  return ::GetCharWidth32W(m_hAttribDC, nFirstChar, nLastChar, lpBuffer);
}
