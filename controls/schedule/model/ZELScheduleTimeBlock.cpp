/*
 * Turns a time-of-day block into a delimited line of six fields and back; both methods must keep
 * the same field order.
 */
#include "controls/schedule/model/ZELScheduleTimeBlock.h"

#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"

CZELScheduleTimeBlock::CZELScheduleTimeBlock() {
  m_date.SetInternal(nullptr);  // null: the block lies on every day
}

CZELScheduleTimeBlock::~CZELScheduleTimeBlock() = default;

void CZELScheduleTimeBlock::SetDefinition(LPCWSTR text, WCHAR delimiter) {
  CStringArgs fields(text ? text : L"", delimiter);
  CString field;
  if (!(field = fields.GetAt(0)).IsEmpty()) m_tmStart.SetInternal(field);
  if (!(field = fields.GetAt(1)).IsEmpty()) m_tmEnd.SetInternal(field);
  if (!(field = fields.GetAt(2)).IsEmpty()) m_fillBack.ParseText(field);
  if (!(field = fields.GetAt(3)).IsEmpty()) m_clrText.Parse(field);
  // An empty date field keeps the present date: a new block stays on every day, but a date once
  // set is not removed by a later definition without one.
  if (!(field = fields.GetAt(4)).IsEmpty()) m_date.SetInternal(field);
  if (!(field = fields.GetAt(5)).IsEmpty()) m_strText = field;
}

void CZELScheduleTimeBlock::GetDefinition(CZELStringBuffer& buffer, WCHAR delimiter) const {
  buffer.WriteString(m_tmStart.GetInternal());
  buffer.WriteWChar(delimiter);
  buffer.WriteString(m_tmEnd.GetInternal());
  buffer.WriteWChar(delimiter);
  buffer.WriteString(m_fillBack.GetText());
  buffer.WriteWChar(delimiter);
  buffer.WriteString(m_clrText.GetText());
  buffer.WriteWChar(delimiter);
  // A null date goes out as an empty field between its delimiters, so that the text stays in sixth
  // place.
  buffer.WriteString(m_date.GetInternal());
  buffer.WriteWChar(delimiter);
  buffer.WriteString(m_strText);
}
