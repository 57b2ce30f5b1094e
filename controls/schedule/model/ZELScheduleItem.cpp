/*
 * Gives the items the storing and loading of their three texts, in a framework archive or a binary
 * buffer, and the route by which a changed time reaches the entity. A start or end calls
 * OnTimeChanged on the item holding it, which looks up the owning entity and tells it; without an
 * item or an owner the notice ends there. The date-time comparisons used by the schedule are
 * defined here too.
 */
#include "controls/schedule/model/ZELScheduleItem.h"

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleStrings.h"
#include "controls/schedule/model/ZELScheduleTime.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"
#include "mfc/core/Archive.h"

using zel::schedule::WriteArchiveString;

void zel::schedule::WriteArchiveString(CZELBinaryBuffer& buffer, const CString& text) {
  const UINT length = static_cast<UINT>(text.GetLength());
  // The prefix counts characters, the append counts bytes: L"abc" gives length 3 and then 6 bytes.
  // An empty text is its prefix alone.
  buffer.WriteArchiveStringLength(length);
  if (length) buffer.Append(text.GetString(), length * sizeof(WCHAR));
}

CZELScheduleItem::CZELScheduleItem() = default;

CZELScheduleItem::~CZELScheduleItem() = default;

void CZELScheduleItem::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_strText << m_strText2 << m_strId;
  } else {
    ar >> m_strText >> m_strText2 >> m_strId;
  }
}

void CZELScheduleItem::Write(CZELBinaryBuffer& buffer) const {
  WriteArchiveString(buffer, m_strText);
  WriteArchiveString(buffer, m_strText2);
  WriteArchiveString(buffer, m_strId);
}

void CZELScheduleItem::Read(CZELBinaryReader& reader) {
  m_strText = reader.ReadArchiveString();
  m_strText2 = reader.ReadArchiveString();
  m_strId = reader.ReadArchiveString();
}

CString CZELScheduleItem::GetFirstLine() const {
  // CR LF is looked for in the whole text first, so "a\nb\r\nc" gives "a\nb" and not "a".
  int cut = m_strText.Find(L"\r\n");
  if (cut < 0) cut = m_strText.Find(L'\n');
  return cut < 0 ? m_strText : m_strText.Left(cut);
}

CZELScheduleEntity* CZELScheduleItem::GetOwningEntity() const {
  // A new time block answers like an entity to IsEntity; it owns nothing.
  if (!m_pParent || !m_pParent->IsEntity() || m_pParent->IsNewTimeBlock()) return nullptr;
  return static_cast<CZELScheduleEntity*>(m_pParent);
}

void CZELScheduleItem::OnTimeChanged() {
  // IsAppt tells the entity whether an appointment or a new time block changed.
  if (CZELScheduleEntity* entity = GetOwningEntity()) entity->OnHeldTimeChanged(IsAppt());
}

void CZELScheduleTime::OnChanged() {
  if (m_pItem) m_pItem->OnTimeChanged();
}

bool operator<(const CZELDataDateTime& left, CZELDataDateTime right) {
  return left.Compare(&right) < 0;
}

bool operator>(const CZELDataDateTime& left, CZELDataDateTime right) {
  return left.Compare(&right) > 0;
}

bool operator<=(const CZELDataDateTime& left, CZELDataDateTime right) {
  return left.Compare(&right) < 1;
}

bool operator>=(const CZELDataDateTime& left, CZELDataDateTime right) {
  return left.Compare(&right) >= 0;
}
