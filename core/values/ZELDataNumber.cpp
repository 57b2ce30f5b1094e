#include "core/values/ZELDataNumber.h"

#include "core/helpers/ZELBuffer.h"
#include "core/helpers/ZELReader.h"
#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "core/values/ZELDataInternal.h"

IMPLEMENT_SERIAL(CZELDataNumber, CZELData, 1)

namespace {

// The number's text with all digits. zel::Number refuses (with a memory
// exception) to write out a value of more than Number::kMaxDigits digits,
// such as one read from "1e999999"; false then.
bool FullText(const zel::Number& value, CString& text) {
  try {
    text = CString(value.ToString(-1).c_str());
    return true;
  } catch (CMemoryException* e) {
    e->Delete();
    return false;
  }
}

}  // namespace

CZELDataNumber::CZELDataNumber() : CZELData(false) {}

CZELDataNumber::CZELDataNumber(const zel::Number& value) : CZELData(false), m_value(value) {
  CString probe;
  if (!FullText(m_value, probe)) {
    m_value = zel::Number();
    SetNullFlag(true);
  }
}

CZELDataNumber::CZELDataNumber(const CZELDataNumber& other)
    : CZELData(other), m_value(other.m_value) {}

CZELDataNumber& CZELDataNumber::operator=(const CZELDataNumber& other) {
  CZELData::operator=(other);
  m_value = other.m_value;
  m_strText.Empty();
  OnChanged();
  return *this;
}

CZELDataNumber& CZELDataNumber::operator=(const zel::Number& value) {
  *this = CZELDataNumber(value);
  return *this;
}

CString CZELDataNumber::ValueText() const {
  CString text;
  // Every value held can be written out (see SetValueText).
  if (!FullText(m_value, text)) text = L"0";
  return text;
}

void CZELDataNumber::SetValueText(const CString& text) {
  m_value.SetText(zel::StringBase<char>(CStringA(text).GetString()));
  CString probe;
  if (!FullText(m_value, probe)) {
    // A value that cannot be written out is unreadable: null.
    m_value = zel::Number();
    SetNullFlag(true);
  }
}

void CZELDataNumber::Serialize(CArchive& ar) {
  CZELData::Serialize(ar);
  if (ar.IsStoring()) {
    ar << CStringA(ValueText());
  } else {
    CStringA text;
    ar >> text;
    m_strText.Empty();
    SetValueText(CString(text));
    OnChanged();
  }
}

int CZELDataNumber::Compare(const CZELData* other) const {
  return zel::data::CompareSameType(*this, other, [this](const CZELDataNumber& o) {
    return m_value.Compare(o.m_value);
  });
}

CString CZELDataNumber::GetISO() const {
  if (IsNull()) return CString();
  if (!m_strText.IsEmpty()) return m_strText;
  return ValueText();
}

void CZELDataNumber::SetISO(LPCWSTR text) {
  SetNullFlag(true);
  OnChanged();
  if (zel::data::IsEmptyText(text)) return;
  SetNullFlag(false);
  SetValueText(text);
  m_strText = IsNull() ? CString() : CString(text);
  OnChanged();
}

CString CZELDataNumber::Format(LPCWSTR conversion) const {
  if (IsNull() || !conversion) return CString();
  try {
    return CString(m_value.Format(CStringA(conversion).GetString()).c_str());
  } catch (CMemoryException* e) {
    // A mask asking for more digits than a number may write.
    e->Delete();
    return CString();
  }
}

void CZELDataNumber::Write(CZELBuffer& buffer) const {
  CZELData::Write(buffer);
  zel::data::WriteArchiveString(buffer, ValueText());
}

void CZELDataNumber::Read(CZELReader& reader) {
  CZELData::Read(reader);
  m_strText.Empty();
  SetValueText(reader.ReadArchiveString());
  OnChanged();
}
