/*
 * Keeps a text in one member and carries it through the archive, the buffer and the text forms,
 * with a case-sensitive and a case-folding order. Storing and loading both handle the base class
 * part first and the text second, so the two directions must change together. SetISO and both
 * loads call OnChanged once the new text is in place.
 */
#include "core/values/ZELDataText.h"

#include "core/helpers/ZELBuffer.h"
#include "core/helpers/ZELReader.h"
#include "mfc/core/Archive.h"
#include "core/values/ZELDataInternal.h"

IMPLEMENT_SERIAL(CZELDataText, CZELData, 1)
IMPLEMENT_SERIAL(CZELDataTextNoCase, CZELDataText, 1)

namespace {

// The C run time's wcsicmp in the default locale: A to Z folded to lower
// case, then code-unit order up to the terminator.
int CompareFolded(LPCWSTR a, LPCWSTR b) {
  // The terminator takes part in the comparison, so a shorter text sorts first: "ab" against "ABC"
  // ends at 0 against 'c' and gives -1.
  for (;; ++a, ++b) {
    wchar_t ca = *a;
    wchar_t cb = *b;
    if (ca >= L'A' && ca <= L'Z') ca += L'a' - L'A';
    if (cb >= L'A' && cb <= L'Z') cb += L'a' - L'A';
    if (ca != cb) return ca < cb ? -1 : 1;
    if (!ca) return 0;
  }
}

}  // namespace

CZELDataText::CZELDataText() : CZELData(true) {}

void CZELDataText::Serialize(CArchive& ar) {
  CZELData::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_strValue;
  } else {
    ar >> m_strValue;
    OnChanged();
  }
}

int CZELDataText::Compare(const CZELData* other) const {
  // The type is tested besides the cast because a TextNoCase derives from this class and would
  // pass the cast alone.
  if (!other || other->GetType() != typeText) return 0;
  const auto* text = dynamic_cast<const CZELDataText*>(other);
  return text ? m_strValue.Compare(text->m_strValue) : 0;
}

void CZELDataText::SetISO(LPCWSTR text) {
  m_strValue = text ? text : L"";
  OnChanged();
}

void CZELDataText::Write(CZELBuffer& buffer) const {
  CZELData::Write(buffer);
  zel::data::WriteArchiveString(buffer, m_strValue);
}

void CZELDataText::Read(CZELReader& reader) {
  CZELData::Read(reader);
  m_strValue = reader.ReadArchiveString();
  OnChanged();
}

int CZELDataTextNoCase::Compare(const CZELData* other) const {
  if (!other) return 0;
  const int type = other->GetType();
  const auto* text = dynamic_cast<const CZELDataText*>(other);
  if (!text) return 0;
  if (type == typeTextNoCase) return CompareFolded(m_strValue, text->GetISO());
  if (type == typeText) return m_strValue.Compare(text->GetISO());
  return 0;
}

CString CZELDataText::Format(LPCWSTR conversion) const {
  if (zel::data::IsEmptyText(conversion)) return m_strValue;
  CString result(conversion);
  result.Replace(L"%S%", m_strValue);
  return result;
}
