// The appointment's delimited record, the host's text form of one
// appointment (the Appt and AppointmentList properties, the requests to the
// ZEL Sync Server). Position n of a record with the ID is position n - 1 of
// one without; the table below is in the order of the positions after the
// ID. Parsing never rejects input: an empty or missing field keeps its
// member, and a text a parser cannot read gives that parser's result.
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"

namespace {

// Positions after the ID.
enum Position {
  kStart = 1,
  kEnd,
  kBackColor,
  kTextColor,
  kName,
  kDescription,
  kLeadTime,
  kLeadBackColor,
  kLeadTextColor,
  kLeadText,
  kTrailTime,
  kTrailBackColor,
  kTrailTextColor,
  kTrailText,
  kConflictLead,
  kConflictTrail,
  kClass,
  kFlags,
  kFields,
};

constexpr int kFlagCount = 32;

}  // namespace

void CZELScheduleAppt::ParseRecord(CString text, WCHAR delimiter, BOOL bWithID) {
  const CStringArgs items(text, delimiter);
  const int offset = bWithID ? 0 : -1;
  auto item = [&](int position) { return items.GetAt(position + offset); };
  CString field;
  if (bWithID && !(field = item(0)).IsEmpty()) m_strId = field;
  if (!(field = item(kStart)).IsEmpty()) m_dtStart.SetInternal(field);
  if (!(field = item(kEnd)).IsEmpty()) m_dtEnd.SetInternal(field);
  if (!(field = item(kBackColor)).IsEmpty()) m_clrBack.Parse(field);
  if (!(field = item(kTextColor)).IsEmpty()) m_clrText.Parse(field);
  if (!(field = item(kName)).IsEmpty()) m_strText = field;
  if (!(field = item(kDescription)).IsEmpty()) m_strText2 = field;
  if (!(field = item(kLeadTime)).IsEmpty()) m_spanLead.SetInternal(field);
  if (!(field = item(kLeadBackColor)).IsEmpty()) m_clrLeadBack.Parse(field);
  if (!(field = item(kLeadTextColor)).IsEmpty()) m_clrLeadText.Parse(field);
  if (!(field = item(kLeadText)).IsEmpty()) m_strLeadText = field;
  if (!(field = item(kTrailTime)).IsEmpty()) m_spanTrail.SetInternal(field);
  if (!(field = item(kTrailBackColor)).IsEmpty()) m_clrTrailBack.Parse(field);
  if (!(field = item(kTrailTextColor)).IsEmpty()) m_clrTrailText.Parse(field);
  if (!(field = item(kTrailText)).IsEmpty()) m_strTrailText = field;
  // The host sends the conflict's start and end as ISO date-times; they are
  // kept as offsets from the Start and End read above.
  if (!(field = item(kConflictLead)).IsEmpty()) {
    CZELDataDateTime conflictStart;
    conflictStart.SetISO(field);
    if (conflictStart > m_dtStart) m_spanConflictLead = conflictStart - m_dtStart;
  }
  if (!(field = item(kConflictTrail)).IsEmpty()) {
    CZELDataDateTime conflictEnd;
    conflictEnd.SetISO(field);
    if (m_dtEnd > conflictEnd) m_spanConflictTrail = m_dtEnd - conflictEnd;
  }
  if (!(field = item(kClass)).IsEmpty()) m_strClass = field;
  if (!(field = item(kFlags)).IsEmpty()) SetFlags(field, static_cast<WCHAR>(delimiter - 1));
  if (!(field = item(kFields)).IsEmpty())
    SetFields(field, static_cast<WCHAR>(delimiter - 1), static_cast<WCHAR>(delimiter - 2));
}

void CZELScheduleAppt::FormatRecord(CZELStringBuffer& out, WCHAR delimiter, BOOL bWithID) const {
  if (bWithID) {
    out.WriteString(m_strId);
    out.WriteWChar(delimiter);
  }
  // The conflict positions carry the offsets themselves, not the ISO
  // date-times that a host sends there.
  const CString texts[] = {
      m_dtStart.GetInternal(),     m_dtEnd.GetInternal(),          m_clrBack.GetText(),
      m_clrText.GetText(),         m_strText,                      m_strText2,
      m_spanLead.GetInternal(),    m_clrLeadBack.GetText(),        m_clrLeadText.GetText(),
      m_strLeadText,               m_spanTrail.GetInternal(),      m_clrTrailBack.GetText(),
      m_clrTrailText.GetText(),    m_strTrailText,                 m_spanConflictLead.GetInternal(),
      m_spanConflictTrail.GetInternal(), m_strClass};
  for (const CString& text : texts) {
    out.WriteString(text);
    out.WriteWChar(delimiter);
  }
  WriteFlags(out, static_cast<WCHAR>(delimiter - 1));
  out.WriteWChar(delimiter);
  WriteFields(out, static_cast<WCHAR>(delimiter - 1), static_cast<WCHAR>(delimiter - 2));
}

void CZELScheduleAppt::SetFlags(CString text, WCHAR delimiter) {
  CStringArgs items(text, delimiter);
  items.Trim();
  for (int n = 0; n < kFlagCount; ++n) {
    const CString item = items.GetAt(n);
    if (item.IsEmpty()) continue;
    const DWORD bit = 1u << n;
    if (ArgToInt(item) != 0)
      m_dwFlags |= bit;
    else
      m_dwFlags &= ~bit;
  }
}

void CZELScheduleAppt::WriteFlags(CZELStringBuffer& out, WCHAR delimiter) const {
  for (int n = 0; n < kFlagCount; ++n) {
    if (n) out.WriteWChar(delimiter);
    out.WriteWChar((m_dwFlags >> n) & 1 ? L'1' : L'0');
  }
}

void CZELScheduleAppt::SetFields(CString text, WCHAR itemDelimiter, WCHAR pairDelimiter) {
  m_mapFields.RemoveAll();
  const CStringArgs items(text, itemDelimiter);
  for (int i = 0; i < items.GetCount(); ++i) {
    const CStringArgs pair(items.GetAt(i), pairDelimiter);
    CString name = pair.GetAt(0);
    name.Trim();
    m_mapFields.SetValue(name, pair.GetAt(1));
  }
}

void CZELScheduleAppt::WriteFields(CZELStringBuffer& out, WCHAR itemDelimiter, WCHAR pairDelimiter) const {
  bool first = true;
  POSITION pos = m_mapFields.GetStartPosition();
  while (pos) {
    CString name, value;
    m_mapFields.GetNextAssoc(pos, name, value);
    if (!first) out.WriteWChar(itemDelimiter);
    first = false;
    out.WriteString(name);
    out.WriteWChar(pairDelimiter);
    out.WriteString(value);
  }
}

void CZELScheduleAppt::WriteField(LPCWSTR name, CZELStringBuffer& out) const {
  if (m_mapFields.Exists(name ? name : L"")) out.WriteString(m_mapFields.GetValue(name ? name : L""));
}
