/*
 * Holds one nullable truth value and moves it between archives, byte buffers and text. The base
 * class keeps the null flag, so the archive and buffer methods run the base step first and then
 * handle the byte, which fixes the stored order. Methods that change an existing value end by
 * calling OnChanged.
 */
#include "core/values/ZELDataBool.h"

#include "core/helpers/ZELBuffer.h"
#include "core/helpers/ZELReader.h"
#include "mfc/core/Archive.h"
#include "core/values/ZELDataInternal.h"

IMPLEMENT_SERIAL(CZELDataBool, CZELData, 1)

CZELDataBool::CZELDataBool() : CZELData(false), m_bValue(0) {}

CZELDataBool::CZELDataBool(const CZELDataBool& other) : CZELData(other), m_bValue(other.m_bValue) {}

CZELDataBool& CZELDataBool::operator=(const CZELDataBool& other) {
  CZELData::operator=(other);
  m_bValue = other.m_bValue;
  OnChanged();
  return *this;
}

void CZELDataBool::Serialize(CArchive& ar) {
  CZELData::Serialize(ar);
  // Any non-zero byte loads as 1.
  if (zel::data::SerializeValue<BYTE>(ar, m_bValue, [](BYTE value) { return BYTE(value ? 1 : 0); }))
    OnChanged();
}

int CZELDataBool::Compare(const CZELData* other) const {
  return zel::data::CompareByMember(*this, other, &CZELDataBool::m_bValue);
}

CString CZELDataBool::GetISO() const {
  if (IsNull()) return CString();
  return CString(m_bValue ? L"1" : L"0");
}

// Empty text leaves the value null with its old byte still in m_bValue, so test the null flag
// before using the byte.
void CZELDataBool::SetISO(LPCWSTR text) {
  SetNullFlag(true);
  OnChanged();
  if (zel::data::IsEmptyText(text)) return;
  m_bValue = zel::data::LeadingInt(text) != 0 ? 1 : 0;
  SetNullFlag(false);
  OnChanged();
}

void CZELDataBool::Write(CZELBuffer& buffer) const {
  CZELData::Write(buffer);
  buffer.WriteByte(m_bValue);
}

void CZELDataBool::Read(CZELReader& reader) {
  CZELData::Read(reader);
  m_bValue = reader.ReadByte(0) ? 1 : 0;
  OnChanged();
}
