// The appointment's archive and binary-buffer forms, and their times-only
// forms. The binary form travels to and from the ZEL Sync Server inside the
// schedule record, so it is fixed byte for byte: the item's three texts, the
// two labels and the six colours' normalised texts as archive strings, then
// start, end and the four spans as a null-flag byte and 64 bits of
// milliseconds each. Lanes, lock, entity index, class, flags and custom
// fields stay local.
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleStrings.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"
#include "mfc/core/Archive.h"

void CZELScheduleAppt::Serialize(CArchive& ar) {
  CZELScheduleItem::Serialize(ar);
  if (ar.IsStoring())
    ar << m_strLeadText << m_strTrailText;
  else
    ar >> m_strLeadText >> m_strTrailText;
  for (CColorString* colour :
       {&m_clrBack, &m_clrText, &m_clrLeadBack, &m_clrLeadText, &m_clrTrailBack, &m_clrTrailText})
    colour->Serialize(ar);
  SerializeTimes(ar);
  m_spanConflictLead.Serialize(ar);
  m_spanConflictTrail.Serialize(ar);
}

void CZELScheduleAppt::Write(CZELBinaryBuffer& buffer) const {
  CZELScheduleItem::Write(buffer);
  zel::schedule::WriteArchiveString(buffer, m_strLeadText);
  zel::schedule::WriteArchiveString(buffer, m_strTrailText);
  for (const CColorString* colour :
       {&m_clrBack, &m_clrText, &m_clrLeadBack, &m_clrLeadText, &m_clrTrailBack, &m_clrTrailText})
    zel::schedule::WriteArchiveString(buffer, colour->GetText());
  WriteTimes(buffer);
  m_spanConflictLead.Write(buffer);
  m_spanConflictTrail.Write(buffer);
}

void CZELScheduleAppt::Read(CZELBinaryReader& reader) {
  CZELScheduleItem::Read(reader);
  m_strLeadText = reader.ReadArchiveString();
  m_strTrailText = reader.ReadArchiveString();
  for (CColorString* colour :
       {&m_clrBack, &m_clrText, &m_clrLeadBack, &m_clrLeadText, &m_clrTrailBack, &m_clrTrailText})
    colour->Parse(reader.ReadArchiveString());
  ReadTimes(reader);
  m_spanConflictLead.Read(reader);
  m_spanConflictTrail.Read(reader);
}

void CZELScheduleAppt::SerializeTimes(CArchive& ar) {
  m_dtStart.Serialize(ar);
  m_dtEnd.Serialize(ar);
  m_spanLead.Serialize(ar);
  m_spanTrail.Serialize(ar);
}

void CZELScheduleAppt::WriteTimes(CZELBinaryBuffer& buffer) const {
  m_dtStart.Write(buffer);
  m_dtEnd.Write(buffer);
  m_spanLead.Write(buffer);
  m_spanTrail.Write(buffer);
}

void CZELScheduleAppt::ReadTimes(CZELBinaryReader& reader) {
  m_dtStart.Read(reader);
  m_dtEnd.Read(reader);
  m_spanLead.Read(reader);
  m_spanTrail.Read(reader);
}
