/*
 * Copies, parses, prints and stores a dated block that an entity can hold. It has three outside
 * forms: a delimited definition line, the framework archive, and the binary form that schedule
 * messages embed. The definition line orders its fields differently from the two stored forms, and
 * each reader must match its own writer. A changed start or end is reported to the owning entity,
 * if there is one.
 */
#include "controls/schedule/model/ZELScheduleNewTimeBlock.h"

#include "controls/schedule/model/ZELScheduleStrings.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"
#include "core/helpers/ZELStringBuffer.h"
#include "mfc/core/Archive.h"

CZELScheduleNewTimeBlock::CZELScheduleNewTimeBlock() {
  // A new time block has no node in the entity tree.
  m_hTreeItem = nullptr;
}

CZELScheduleNewTimeBlock::~CZELScheduleNewTimeBlock() = default;

CZELScheduleNewTimeBlock& CZELScheduleNewTimeBlock::operator=(const CZELScheduleNewTimeBlock& other) {
  if (this == &other) return *this;
  m_strId = other.m_strId;
  m_strText = other.m_strText;
  m_strText2 = other.m_strText2;
  m_fillBack = other.m_fillBack;
  m_clrText = other.m_clrText;
  // The times take over values only and keep reporting to this block, so its own entity, not the
  // other block's, learns of the change.
  m_dtStart = other.m_dtStart;
  m_dtEnd = other.m_dtEnd;
  return *this;
}

void CZELScheduleNewTimeBlock::SetDefinition(LPCWSTR text, WCHAR delimiter) {
  CStringArgs fields(text ? text : L"", delimiter);
  CString field;
  // Empty fields are skipped: with ';' as delimiter, "b1;;;;;Lunch" sets the id and the text and
  // leaves the rest, so no field can be cleared this way.
  if (!(field = fields.GetAt(0)).IsEmpty()) m_strId = field;
  if (!(field = fields.GetAt(1)).IsEmpty()) m_dtStart.SetInternal(field);
  if (!(field = fields.GetAt(2)).IsEmpty()) m_dtEnd.SetInternal(field);
  if (!(field = fields.GetAt(3)).IsEmpty()) m_fillBack.ParseText(field);
  if (!(field = fields.GetAt(4)).IsEmpty()) m_clrText.Parse(field);
  if (!(field = fields.GetAt(5)).IsEmpty()) m_strText = field;
  if (!(field = fields.GetAt(6)).IsEmpty()) m_strText2 = field;
}

void CZELScheduleNewTimeBlock::GetDefinition(CZELStringBuffer& buffer, WCHAR delimiter) const {
  const CString fields[] = {m_strId,           m_dtStart.GetInternal(), m_dtEnd.GetInternal(),
                            m_fillBack.GetText(), m_clrText.GetText(),  m_strText,
                            m_strText2};
  for (size_t i = 0; i < sizeof(fields) / sizeof(fields[0]); ++i) {
    if (i) buffer.WriteWChar(delimiter);
    buffer.WriteString(fields[i]);
  }
}

bool CZELScheduleNewTimeBlock::IsInRange(CZELDataDateTime from, CZELDataDateTime to) const {
  const CZELDataDateTime& s = m_dtStart;
  const CZELDataDateTime& e = m_dtEnd;
  // The last two tests catch a range lying inside the block: block 9:00 to 17:00 with range 10:00
  // to 11:00 passes only by them. Null orders before every value, so a null start acts as an open
  // beginning, but a null end is no open end.
  return (s >= from && s <= to) || (e >= from && e <= to) || (from >= s && from <= e) ||
         (to >= s && to <= e);
}

void CZELScheduleNewTimeBlock::Serialize(CArchive& ar) {
  CZELScheduleItem::Serialize(ar);
  m_fillBack.Serialize(ar);
  m_clrText.Serialize(ar);
  m_dtStart.Serialize(ar);
  m_dtEnd.Serialize(ar);
}

void CZELScheduleNewTimeBlock::Write(CZELBinaryBuffer& buffer) const {
  CZELScheduleItem::Write(buffer);
  // Fill and colour travel as their texts, which Read parses back in this order.
  zel::schedule::WriteArchiveString(buffer, m_fillBack.GetText());
  zel::schedule::WriteArchiveString(buffer, m_clrText.GetText());
  m_dtStart.Write(buffer);
  m_dtEnd.Write(buffer);
}

void CZELScheduleNewTimeBlock::Read(CZELBinaryReader& reader) {
  CZELScheduleItem::Read(reader);
  m_fillBack.ParseText(reader.ReadArchiveString());
  m_clrText.Parse(reader.ReadArchiveString());
  m_dtStart.Read(reader);
  m_dtEnd.Read(reader);
}
