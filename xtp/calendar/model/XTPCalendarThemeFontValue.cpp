/*
 * Turns fonts and LOGFONT records into font copies held as the standard and custom values, and
 * streams both as raw records. The setters that take a font read its description and pass it to
 * those that take a record, which create the copy. Null clears the value in the former and is
 * ignored in the latter.
 */
#include "xtp/calendar/model/XTPCalendarThemeFontValue.h"

#include <string.h>

namespace {

CFont* NewFont(const LOGFONT* pLogFont) {
  auto* pFont = new CFont();
  pFont->CreateFontIndirect(pLogFont);
  return pFont;
}

BOOL ReadLogFont(CFont* pFont, LOGFONT& lf) {
  ::ZeroMemory(&lf, sizeof(lf));
  // GetObjectW returns the number of bytes it wrote, so anything but a full record counts as a
  // failure.
  return pFont->m_hObject && ::GetObjectW(pFont->m_hObject, sizeof(lf), &lf) == sizeof(lf);
}

void CurrentLogFont(CFont* pFont, LOGFONT& lf) {
  ::ZeroMemory(&lf, sizeof(lf));
  if (pFont) ReadLogFont(pFont, lf);
}

BOOL IsSetLogFont(const LOGFONT& lf) {
  // A face name alone is enough: height 0 and width 0 with "Arial" is a set font.
  return lf.lfHeight != 0 || lf.lfWidth != 0 || lf.lfFaceName[0] != 0;
}

// A stored record cut short is the archive's end-of-file error.
void ReadRaw(CArchive& ar, LOGFONT& lf) {
  if (ar.Read(&lf, sizeof(lf)) != sizeof(lf))
    AfxThrowArchiveException(CArchiveException::endOfFile);
}

}  // namespace

void CXTPCalendarThemeFontValue::SetStandardFont(CFont* pFont) {
  if (!pFont) {
    SetStandardValue(nullptr, FALSE);
    return;
  }
  LOGFONT lf;
  if (ReadLogFont(pFont, lf)) SetStandardLogFont(&lf);
}

void CXTPCalendarThemeFontValue::SetStandardLogFont(const LOGFONT* pLogFont) {
  if (pLogFont) SetStandardValue(NewFont(pLogFont), TRUE);
}

void CXTPCalendarThemeFontValue::SetCustomFont(CFont* pFont) {
  if (!pFont) {
    SetCustomValue(nullptr, FALSE);
    return;
  }
  LOGFONT lf;
  if (ReadLogFont(pFont, lf)) SetCustomLogFont(&lf);
}

void CXTPCalendarThemeFontValue::SetCustomLogFont(const LOGFONT* pLogFont) {
  if (pLogFont) SetCustomValue(NewFont(pLogFont), TRUE);
}

void CXTPCalendarThemeFontValue::Serialize(CArchive& ar) {
  LOGFONT lfStandard, lfCustom;
  // Needed in both directions: storing writes these records, loading compares against them.
  CurrentLogFont(m_pValueStandard, lfStandard);
  CurrentLogFont(m_pValueCustom, lfCustom);
  if (ar.IsStoring()) {
    ar.Write(&lfStandard, sizeof(lfStandard));
    ar.Write(&lfCustom, sizeof(lfCustom));
    return;
  }
  LOGFONT lfRead;
  ReadRaw(ar, lfRead);
  // An equal record leaves the present font object in place instead of creating it anew.
  if (memcmp(&lfRead, &lfStandard, sizeof(lfRead)) != 0) {
    if (IsSetLogFont(lfRead))
      SetStandardLogFont(&lfRead);
    else
      SetStandardValue(nullptr, FALSE);
  }
  // The custom record follows directly, so the standard one has to be consumed first even when it
  // changes nothing.
  ReadRaw(ar, lfRead);
  if (memcmp(&lfRead, &lfCustom, sizeof(lfRead)) != 0) {
    if (IsSetLogFont(lfRead))
      SetCustomLogFont(&lfRead);
    else
      SetCustomValue(nullptr, FALSE);
  }
}
