/*
 * Keeps events and patterns in two hash maps keyed by ID, and gives tests an XML file and a memory
 * archive to save to and load from. Each map owns one reference to every object in it, a clone
 * made when it was stored; deleting an entry or clearing the store releases that reference. Single
 * reads hand out further clones, so a caller's edits reach the store only through a store call. An
 * exchange store is used in pairs of Open and Close, and a loading pair reads what the last
 * storing pair kept.
 */
#include "CalendarTestStore.h"

#include <gtest/gtest.h>

#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "zel/testing/ArchiveBytes.h"

namespace zel::testing {

void ResetCalendarTempIDs() { CXTPCalendarData::SetNextFreeTempID(0xFFFFFFFF); }

CTestCalendarStore::CTestCalendarStore() {
  // FALSE puts off allocating the table until the first insert. The size has to be set while the
  // map is still empty, so this comes before Open.
  m_mapEvents.InitHashTable(101, FALSE);
  m_mapPatterns.InitHashTable(101, FALSE);
  Open();
}

// The maps hold raw pointers and would not release them on their own.
CTestCalendarStore::~CTestCalendarStore() { StoreRemoveAll(); }

CXTPCalendarEventPtr CTestCalendarStore::StoreReadEvent(DWORD dwEventID) {
  CXTPCalendarEvent* pEvent = nullptr;
  if (!m_mapEvents.Lookup(dwEventID, pEvent) || !pEvent) return CXTPCalendarEventPtr();
  return pEvent->CloneEvent();
}

BOOL CTestCalendarStore::StoreCreateEvent(CXTPCalendarEvent* pEvent, DWORD& rdwNewEventID) {
  if (!pEvent) return FALSE;
  CXTPCalendarEvent* pOld = nullptr;
  // An ID already present is refused, unlike in StoreCreatePattern, which replaces the old entry.
  if (m_mapEvents.Lookup(pEvent->GetEventID(), pOld)) return FALSE;
  CXTPCalendarEventPtr ptrCopy = pEvent->CloneEvent();
  if (!ptrCopy) return FALSE;
  rdwNewEventID = pEvent->GetEventID();
  // Detach hands the clone's reference to the map; without it ptrCopy would release the clone on
  // return and leave a dead pointer behind. The ID is the event's own, not a new one.
  m_mapEvents.SetAt(rdwNewEventID, ptrCopy.Detach());
  return TRUE;
}

BOOL CTestCalendarStore::StoreUpdateEvent(CXTPCalendarEvent* pEvent) {
  // The old entry has to go first, since StoreCreateEvent refuses an ID in use. An event that was
  // never stored fails here and is not added.
  if (!pEvent || !StoreDeleteEvent(pEvent)) return FALSE;
  DWORD dwID = 0;
  return StoreCreateEvent(pEvent, dwID);
}

BOOL CTestCalendarStore::StoreDeleteEvent(CXTPCalendarEvent* pEvent) {
  CXTPCalendarEvent* pOld = nullptr;
  if (!pEvent || !m_mapEvents.Lookup(pEvent->GetEventID(), pOld)) return FALSE;
  m_mapEvents.RemoveKey(pEvent->GetEventID());
  if (pOld) pOld->InternalRelease();
  return TRUE;
}

void CTestCalendarStore::StoreRemoveAll() {
  // The walk only releases the objects; the entries stay until RemoveAll, so the position remains
  // valid.
  POSITION pos = m_mapEvents.GetStartPosition();
  while (pos) {
    DWORD dwID = 0;
    CXTPCalendarEvent* pEvent = nullptr;
    m_mapEvents.GetNextAssoc(pos, dwID, pEvent);
    if (pEvent) pEvent->InternalRelease();
  }
  m_mapEvents.RemoveAll();
  pos = m_mapPatterns.GetStartPosition();
  while (pos) {
    DWORD dwID = 0;
    CXTPCalendarRecurrencePattern* pPattern = nullptr;
    m_mapPatterns.GetNextAssoc(pos, dwID, pPattern);
    if (pPattern) pPattern->InternalRelease();
  }
  m_mapPatterns.RemoveAll();
}

CXTPCalendarRecurrencePatternPtr CTestCalendarStore::StoreReadPattern(DWORD dwPatternID) {
  CXTPCalendarRecurrencePattern* pPattern = nullptr;
  if (!m_mapPatterns.Lookup(dwPatternID, pPattern) || !pPattern)
    return CXTPCalendarRecurrencePatternPtr();
  return pPattern->ClonePattern();
}

BOOL CTestCalendarStore::StoreCreatePattern(CXTPCalendarRecurrencePattern* pPattern,
                                            DWORD& rdwNewPatternID) {
  if (!pPattern) return FALSE;
  // The result is ignored: finding no earlier pattern with this ID is the normal case.
  StoreDeletePattern(pPattern);
  CXTPCalendarRecurrencePatternPtr ptrCopy = pPattern->ClonePattern();
  if (!ptrCopy) return FALSE;
  rdwNewPatternID = pPattern->GetPatternID();
  m_mapPatterns.SetAt(rdwNewPatternID, ptrCopy.Detach());
  return TRUE;
}

BOOL CTestCalendarStore::StoreDeletePattern(CXTPCalendarRecurrencePattern* pPattern) {
  CXTPCalendarRecurrencePattern* pOld = nullptr;
  if (!pPattern || !m_mapPatterns.Lookup(pPattern->GetPatternID(), pOld)) return FALSE;
  m_mapPatterns.RemoveKey(pPattern->GetPatternID());
  if (pOld) pOld->InternalRelease();
  return TRUE;
}

CXTPCalendarEventsPtr CTestCalendarStore::StoreReadAllEvents() {
  CXTPCalendarEventsPtr ptrEvents(new CXTPCalendarEvents());
  POSITION pos = m_mapEvents.GetStartPosition();
  while (pos) {
    DWORD dwID = 0;
    CXTPCalendarEvent* pEvent = nullptr;
    m_mapEvents.GetNextAssoc(pos, dwID, pEvent);
    ptrEvents->Add(pEvent);
  }
  // The list is filled with the map's own pointers, so the cloning has to happen before it is
  // returned.
  ptrEvents->CloneEvents();
  return ptrEvents;
}

namespace {

class XmlStore : public ExchangeStore {
 public:
  CXTPPropExchange* Open(BOOL bLoading) override {
    auto* pPX = new CXTPPropExchangeXMLNode(bLoading, nullptr, L"Calendar");
    if (bLoading) pPX->LoadFromFile(Path().c_str());
    return pPX;
  }
  void Close(CXTPPropExchange* pPX) override {
    // The node holds the data in memory until this point, so the file is written before the
    // release. The cast relies on pPX coming from this class's Open.
    if (pPX->IsStoring()) {
      EXPECT_EQ(static_cast<CXTPPropExchangeXMLNode*>(pPX)->SaveToFile(Path().c_str()), S_OK);
    }
    pPX->InternalRelease();
  }
  const char* Name() const override { return "xml"; }

 private:
  std::wstring Path() const { return m_dir / L"calendar.xml"; }
  TempDir m_dir;
};

class ArchiveStore : public ExchangeStore {
 public:
  CXTPPropExchange* Open(BOOL bLoading) override {
    if (bLoading) {
      m_copy = m_bytes;
      // The extra byte gives data() a real buffer even when nothing was saved. The length passed
      // on leaves it out: 5 saved bytes make a copy of 6, and the file sees 5.
      m_copy.push_back(0);
      m_file = std::make_unique<CMemFile>(m_copy.data(), static_cast<UINT>(m_bytes.size()));
    } else {
      m_file = std::make_unique<CMemFile>();
    }
    m_ar = std::make_unique<CArchive>(m_file.get(), bLoading ? CArchive::load : CArchive::store);
    return new CXTPPropExchangeArchive(*m_ar);
  }
  void Close(CXTPPropExchange* pPX) override {
    // Read before the release, which may destroy the exchange.
    const BOOL bLoading = pPX->IsLoading();
    pPX->InternalRelease();
    // Closing flushes the archive's buffer into the file; bytes taken earlier could lack the end
    // of the data.
    m_ar->Close();
    if (!bLoading) m_bytes = FileBytes(*m_file);
    m_ar.reset();
    m_file.reset();
  }
  const char* Name() const override { return "archive"; }

 private:
  // Members are destroyed in reverse order: the archive goes before the file it uses, and the file
  // before the copy it reads from.
  Bytes m_bytes, m_copy;
  std::unique_ptr<CMemFile> m_file;
  std::unique_ptr<CArchive> m_ar;
};

}  // namespace

std::unique_ptr<ExchangeStore> MakeXmlStore() { return std::make_unique<XmlStore>(); }
std::unique_ptr<ExchangeStore> MakeArchiveStore() { return std::make_unique<ArchiveStore>(); }

}  // namespace zel::testing
