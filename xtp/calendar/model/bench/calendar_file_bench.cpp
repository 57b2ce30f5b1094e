// Cost of saving and opening the memory provider's data file.
// Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_calendar_model_calendar_file_bench.exe).
// 10^4 and 10^5 events, a tenth of them weekly series with one changed
// occurrence each. Each figure is a ratio to a baseline measured in the
// same run on the same events:
//   - binary Save against a loop writing the same records with CArchive's
//     operators (target: at most 5), binary Open against a loop reading them
//     back into a vector of structs (target: at most 10; the provider
//     indexes every event); a memcpy of the file's bytes is the floor;
//   - XML Save against building the same DOM with direct calls and saving
//     it, XML Open against loading the provider's file and walking the
//     attributes of all its elements (targets: at most 3);
//   - the baselines write every record the file holds (patterns,
//     exceptions, empty lists, the schedules): the program checks that
//     their files hold the provider's bytes (the XML but for its
//     indentation) and fails when they do not;
//   - the growth of each of the four from 10^4 to 10^5 events against its
//     baseline's own growth (bound: 1.3; the program fails when one is
//     missed).
#include <windows.h>
#include <msxml.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/common/XTPComPtr.h"
#include "xtp/common/XTPPropExchange.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;
using zel::testing::g_sink;

constexpr int kRuns = 3;
// The binary figures take tens of milliseconds: the best of more runs
// keeps a busy machine's noise out of them (and out of their growth).
constexpr int kBinaryRuns = 9;
constexpr double kGrowthBound = 1.3;

constexpr CLSID kCLSID_DOMDocument = {
    0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
constexpr IID kIID_IXMLDOMDocument = {
    0x2933BF81, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
constexpr IID kIID_IXMLDOMNode = {
    0x2933BF80, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

const double kFirstDay = COleDateTime(2024, 1, 1, 0, 0, 0);

// The fields of one event record as the baselines write them: all that
// the file holds for an event, so that a baseline does the same work.
struct Record {
  LONG nVersion = 4, nSchedule = 0;
  DWORD dwID = 0;
  COleDateTime dtStart, dtEnd, dtCreated, dtModified, dtStartOrig, dtEndOrig;
  CString strSubject, strLocation, strSchedules, strBody, strSound;
  LONG bAllDay = 0, nLabel = 0, nBusy = 0, nImportance = 1, bReminder = 0, nMinutes = 15;
  LONG bMeeting = 0, bPrivate = 0, nState = 0, nPattern = 0, bDeleted = 0;
};

// A series' pattern as the file holds it; its custom properties carry
// the count of occurrence reminders (none here).
struct PatternRecord {
  LONG nVersion = 1, nDuration = 0, nType = 0, nData1 = 0, nData2 = 0, nData3 = 0;
  DWORD dwID = 0, dwMaster = 0;
  COleDateTime dtStart, dtPatternStart, dtPatternEnd;
  LONG nUseEnd = 0, nEndAfter = 1;
};

// One item of the file's event list: an event, and for a master its
// pattern and exceptions.
struct Item {
  Record event;
  bool bMaster = false;
  PatternRecord pattern;
  std::vector<Record> exceptions;
};

const wchar_t kRemindersCount[] = L"*xtp*occrmd_count";
constexpr LONG kSchedulesVersion = 2;

void Fill(CXTPCalendarMemoryDataProvider& dp, int nEvents) {
  for (int i = 0; i < nEvents; ++i) {
    const double dStart = kFirstDay + (i % 1000) + 0.375;
    CXTPCalendarEventPtr ptrEvent = dp.NewEvent(static_cast<DWORD>(i + 1));
    CString strSubject;
    strSubject.Format(L"Event %d", i);
    ptrEvent->SetSubject(strSubject);
    ptrEvent->SetLocation(L"Room 4");
    if (i % 10 != 0) {
      ptrEvent->SetStartTime(COleDateTime(dStart));
      ptrEvent->SetEndTime(COleDateTime(dStart + 1.0 / 24));
      dp.AddEvent(ptrEvent);
      continue;
    }
    CXTPCalendarRecurrencePatternPtr ptrPattern =
        dp.NewRecurrencePattern(static_cast<DWORD>(nEvents + i + 1));
    ptrPattern->SetStartTime(COleDateTime(1899, 12, 30, 9, 0, 0));
    ptrPattern->SetDurationMinutes(60);
    XTP_CALENDAR_RECURRENCE_OPTIONS options;
    options.m_nRecurrenceType = xtpCalendarRecurrenceWeekly;
    options.m_nData1 = 1;
    options.m_nData2 = 2;
    ptrPattern->SetRecurrenceOptions(options);
    ptrPattern->SetPatternStartDate(COleDateTime(kFirstDay + (i % 1000)));
    ptrPattern->SetEndAfterOccurrences(10);
    ptrEvent->SetRecurrencePattern(ptrPattern);
    dp.AddEvent(ptrEvent);
    CXTPCalendarEventPtr ptrMaster = dp.GetEvent(static_cast<DWORD>(i + 1));
    CXTPCalendarEventsPtr ptrDay = dp.RetrieveDayEvents(ptrMaster->GetStartTime());
    for (int k = 0; ptrDay && k < ptrDay->GetCount(); ++k) {
      CXTPCalendarEvent* p = ptrDay->GetAt(k);
      if (p->GetRecurrenceState() != xtpCalendarRecurrenceOccurrence ||
          p->GetRecurrencePatternID() != ptrPattern->GetPatternID())
        continue;
      CXTPCalendarEventPtr ptrChanged = p->CloneEvent();
      ptrChanged->MakeAsRException();
      ptrChanged->SetSubject(L"moved");
      dp.ChangeEvent(ptrChanged);
      break;
    }
  }
}

Record RecordOf(CXTPCalendarEvent* p) {
  Record r;
  r.nSchedule = static_cast<LONG>(p->GetScheduleID());
  r.dwID = p->GetEventID();
  r.dtStart = p->GetStartTime();
  r.dtEnd = p->GetEndTime();
  r.dtCreated = p->GetCreationTime();
  r.dtModified = p->GetLastModificationTime();
  r.strSubject = p->GetSubject();
  r.strLocation = p->GetLocation();
  r.strSchedules = p->GetMultipleSchedules();
  if (r.strSchedules.IsEmpty()) r.strSchedules.Format(L"|%d|", static_cast<int>(r.nSchedule));
  r.strBody = p->GetBody();
  r.strSound = p->GetReminderSoundFile();
  r.bAllDay = p->IsAllDayEvent();
  r.nLabel = p->GetLabelID();
  r.nBusy = p->GetBusyStatus();
  r.nImportance = p->GetImportance();
  r.bReminder = p->IsReminder();
  r.nMinutes = p->GetReminderMinutesBeforeStart();
  r.bMeeting = p->IsMeeting();
  r.bPrivate = p->IsPrivate();
  r.nState = p->GetRecurrenceState();
  r.nPattern = static_cast<LONG>(p->GetRecurrencePatternID());
  r.bDeleted = p->IsRExceptionDeleted();
  r.dtStartOrig = p->GetRException_StartTimeOrig();
  r.dtEndOrig = p->GetRException_EndTimeOrig();
  return r;
}

// The provider whose events the baselines write, in its map's order.
class Source : public CXTPCalendarMemoryDataProvider {
 public:
  using CXTPCalendarMemoryDataProvider::m_EventsMap;
};

// The same items as the provider writes, in the provider's order.
std::vector<Item> Items(Source& dp) {
  std::vector<Item> items;
  POSITION pos = dp.m_EventsMap.GetStartPosition();
  while (pos) {
    DWORD dwID = 0;
    CXTPCalendarEvent* p = nullptr;
    dp.m_EventsMap.GetNextAssoc(pos, dwID, p);
    Item item;
    item.event = RecordOf(p);
    if (p->GetRecurrenceState() == xtpCalendarRecurrenceMaster) {
      CXTPCalendarRecurrencePatternPtr ptrPattern = p->GetRecurrencePattern();
      item.bMaster = true;
      PatternRecord& r = item.pattern;
      r.dwID = ptrPattern->GetPatternID();
      r.dtStart = ptrPattern->GetStartTime();
      r.nDuration = ptrPattern->GetDurationMinutes();
      r.nType = ptrPattern->GetRecurrenceOptions().m_nRecurrenceType;
      r.nData1 = ptrPattern->GetRecurrenceOptions().m_nData1;
      r.nData2 = ptrPattern->GetRecurrenceOptions().m_nData2;
      r.nData3 = ptrPattern->GetRecurrenceOptions().m_nData3;
      r.dtPatternStart = ptrPattern->GetPatternStartDate();
      r.nUseEnd = ptrPattern->GetUseEndMethod();
      r.dtPatternEnd = ptrPattern->GetPatternEndDate();
      r.nEndAfter = ptrPattern->GetEndAfterOccurrences();
      r.dwMaster = ptrPattern->GetMasterEventID();
      CXTPCalendarEventsPtr ptrExceptions = ptrPattern->GetExceptions();
      for (int k = 0; k < ptrExceptions->GetCount(); ++k)
        item.exceptions.push_back(RecordOf(ptrExceptions->GetAt(k)));
    }
    items.push_back(std::move(item));
  }
  return items;
}

// An empty list section: its version and a zero count.
void WriteEmptyList(CArchive& ar, LONG nVersion) {
  ar << nVersion;
  ar.WriteCount(0);
}

void WriteRecord(CArchive& ar, const Record& r) {
  ar << r.nVersion << r.nSchedule << r.dwID << r.dtStart << r.dtEnd;
  ar << r.strSubject << r.strLocation << r.strSchedules << r.strBody;
  ar << r.bAllDay << r.nLabel << r.nBusy << r.nImportance << r.bReminder << r.nMinutes;
  ar << r.strSound << r.dtCreated << r.dtModified << r.bMeeting << r.bPrivate;
  ar << r.nState << r.nPattern;
  if (r.nState == xtpCalendarRecurrenceException) ar << r.bDeleted << r.dtStartOrig << r.dtEndOrig;
  // Custom properties, icons and categories.
  for (int i = 0; i < 3; ++i) WriteEmptyList(ar, 1);
}

void WriteItems(const std::vector<Item>& items, LPCWSTR pcszPath) {
  CFile file(pcszPath, CFile::modeCreate | CFile::modeWrite);
  CArchive ar(&file, CArchive::store, 4096);
  ar << static_cast<LONG>(1) << static_cast<LONG>(-1);
  ar.WriteCount(items.size());
  for (const Item& item : items) {
    WriteRecord(ar, item.event);
    if (!item.bMaster) continue;
    const PatternRecord& r = item.pattern;
    ar << r.nVersion << r.dwID << r.dtStart << r.nDuration << r.nType << r.nData1 << r.nData2
       << r.nData3 << r.dtPatternStart << r.nUseEnd;
    if (r.nUseEnd == xtpCalendarPatternEndDate)
      ar << r.dtPatternEnd;
    else if (r.nUseEnd == xtpCalendarPatternEndAfterOccurrences)
      ar << r.nEndAfter;
    ar << r.dwMaster;
    ar << static_cast<LONG>(1);
    ar.WriteCount(1);
    ar << CString(kRemindersCount) << COleVariant(0L) << static_cast<LONG>(VT_I4);
    ar.WriteCount(item.exceptions.size());
    for (const Record& e : item.exceptions) WriteRecord(ar, e);
  }
  WriteEmptyList(ar, kSchedulesVersion);
  ar.Close();
  file.Close();
}

// Reads a list section's version and count; the lists here are empty.
void ReadEmptyList(CArchive& ar) {
  LONG nVersion = 0;
  ar >> nVersion;
  ar.ReadCount();
}

void ReadRecord(CArchive& ar, Record& r) {
  ar >> r.nVersion >> r.nSchedule >> r.dwID >> r.dtStart >> r.dtEnd;
  ar >> r.strSubject >> r.strLocation >> r.strSchedules >> r.strBody;
  ar >> r.bAllDay >> r.nLabel >> r.nBusy >> r.nImportance >> r.bReminder >> r.nMinutes;
  ar >> r.strSound >> r.dtCreated >> r.dtModified >> r.bMeeting >> r.bPrivate;
  ar >> r.nState >> r.nPattern;
  if (r.nState == xtpCalendarRecurrenceException) ar >> r.bDeleted >> r.dtStartOrig >> r.dtEndOrig;
  for (int i = 0; i < 3; ++i) ReadEmptyList(ar);
}

void ReadItems(std::vector<Item>& items, LPCWSTR pcszPath) {
  CFile file(pcszPath, CFile::modeRead);
  CArchive ar(&file, CArchive::load, 4096);
  LONG nVersion = 0, nLocale = 0;
  ar >> nVersion >> nLocale;
  const DWORD dwCount = static_cast<DWORD>(ar.ReadCount());
  items.clear();
  items.reserve(dwCount);
  for (DWORD i = 0; i < dwCount; ++i) {
    Item item;
    ReadRecord(ar, item.event);
    if (item.event.nState == xtpCalendarRecurrenceMaster) {
      item.bMaster = true;
      PatternRecord& r = item.pattern;
      ar >> r.nVersion >> r.dwID >> r.dtStart >> r.nDuration >> r.nType >> r.nData1 >>
          r.nData2 >> r.nData3 >> r.dtPatternStart >> r.nUseEnd;
      if (r.nUseEnd == xtpCalendarPatternEndDate)
        ar >> r.dtPatternEnd;
      else if (r.nUseEnd == xtpCalendarPatternEndAfterOccurrences)
        ar >> r.nEndAfter;
      ar >> r.dwMaster;
      LONG nPropsVersion = 0, nType = 0;
      ar >> nPropsVersion;
      for (DWORD k = static_cast<DWORD>(ar.ReadCount()); k > 0; --k) {
        CString strName;
        COleVariant value;
        ar >> strName >> value >> nType;
      }
      item.exceptions.resize(static_cast<size_t>(ar.ReadCount()));
      for (Record& e : item.exceptions) ReadRecord(ar, e);
    }
    items.push_back(std::move(item));
  }
  ReadEmptyList(ar);
}

std::vector<BYTE> FileBytes(LPCWSTR pcszPath) {
  CFile file(pcszPath, CFile::modeRead);
  std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
  if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

// The bytes but for line breaks and tabs: the provider's file is indented
// after the DOM wrote it.
std::vector<BYTE> Content(std::vector<BYTE> bytes) {
  bytes.erase(std::remove_if(bytes.begin(), bytes.end(),
                             [](BYTE b) { return b == '\r' || b == '\n' || b == '\t'; }),
              bytes.end());
  return bytes;
}

void SetAttribute(IXMLDOMElement* pElement, LPCWSTR pcszName, const CString& strValue) {
  BSTR name = SysAllocString(pcszName);
  VARIANT v;
  VariantInit(&v);
  V_VT(&v) = VT_BSTR;
  V_BSTR(&v) = SysAllocString(strValue);
  pElement->setAttribute(name, v);
  VariantClear(&v);
  SysFreeString(name);
}

// A value that differs from its default, as the file's text.
void SetNumber(IXMLDOMElement* pElement, LPCWSTR pcszName, LONG nValue, LONG nDefault) {
  if (nValue == nDefault) return;
  CString s;
  s.Format(L"%ld", nValue);
  SetAttribute(pElement, pcszName, s);
}

void SetText(IXMLDOMElement* pElement, LPCWSTR pcszName, const CString& strValue) {
  if (!strValue.IsEmpty()) SetAttribute(pElement, pcszName, strValue);
}

void SetDate(IXMLDOMElement* pElement, LPCWSTR pcszName, const COleDateTime& dt) {
  SetAttribute(pElement, pcszName, CXTPPropExchange::FormatDateText(dt));
}

CXTPComPtr<IXMLDOMElement> AppendElement(IXMLDOMDocument* pDoc, IXMLDOMNode* pParent,
                                         LPCWSTR pcszName) {
  CXTPComPtr<IXMLDOMElement> element;
  BSTR name = SysAllocString(pcszName);
  pDoc->createElement(name, &element);
  SysFreeString(name);
  CXTPComPtr<IXMLDOMNode> added;
  pParent->appendChild(element.QueryInterface<IXMLDOMNode>(kIID_IXMLDOMNode), &added);
  return element;
}

CXTPComPtr<IXMLDOMNode> AsNode(IXMLDOMElement* pElement) {
  CXTPComPtr<IXMLDOMNode> node;
  pElement->QueryInterface(kIID_IXMLDOMNode, reinterpret_cast<void**>(&node));
  return node;
}

CXTPComPtr<IXMLDOMDocument> NewDocument() {
  CXTPComPtr<IXMLDOMDocument> doc;
  CoCreateInstance(kCLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, kIID_IXMLDOMDocument,
                   reinterpret_cast<void**>(&doc));
  // As the provider's document: the file's white space is kept.
  doc->put_preserveWhiteSpace(VARIANT_TRUE);
  return doc;
}

void SetRecordAttributes(IXMLDOMElement* e, const Record& r) {
  SetNumber(e, L"Version", r.nVersion, 4);
  SetNumber(e, L"ScheduleID", r.nSchedule, 0);
  SetNumber(e, L"EventID", static_cast<LONG>(r.dwID), 0);
  SetDate(e, L"StartTime", r.dtStart);
  SetDate(e, L"EndTime", r.dtEnd);
  SetText(e, L"Subject", r.strSubject);
  SetText(e, L"Location", r.strLocation);
  SetText(e, L"MultipleSchedules", r.strSchedules);
  SetText(e, L"Body", r.strBody);
  SetNumber(e, L"AllDayEvent", r.bAllDay, 0);
  SetNumber(e, L"LabelID", r.nLabel, 0);
  SetNumber(e, L"BusyStatus", r.nBusy, 0);
  SetNumber(e, L"Importance", r.nImportance, 1);
  SetNumber(e, L"IsReminder", r.bReminder, 0);
  SetNumber(e, L"ReminderMinutesBeforeStart", r.nMinutes, 15);
  SetText(e, L"ReminderSoundFile", r.strSound);
  SetDate(e, L"CreationTime", r.dtCreated);
  SetDate(e, L"LastModificationTime", r.dtModified);
  SetNumber(e, L"IsMeeting", r.bMeeting, 0);
  SetNumber(e, L"IsPrivate", r.bPrivate, 0);
  SetNumber(e, L"RecurrenceState", r.nState, 0);
  SetNumber(e, L"RecurrencePatternID", r.nPattern, 0);
  if (r.nState != xtpCalendarRecurrenceException) return;
  SetNumber(e, L"RExceptionDeleted", r.bDeleted, 0);
  SetDate(e, L"RException_StartTimeOrig", r.dtStartOrig);
  SetDate(e, L"RException_EndTimeOrig", r.dtEndOrig);
}

void SaveDom(const std::vector<Item>& items, LPCWSTR pcszPath) {
  CXTPComPtr<IXMLDOMDocument> doc = NewDocument();
  CXTPComPtr<IXMLDOMNode> docNode = doc.QueryInterface<IXMLDOMNode>(kIID_IXMLDOMNode);
  {
    BSTR target = SysAllocString(L"xml");
    BSTR data = SysAllocString(L"version=\"1.0\" encoding=\"UTF-8\"");
    CXTPComPtr<IXMLDOMProcessingInstruction> declaration;
    doc->createProcessingInstruction(target, data, &declaration);
    SysFreeString(data);
    SysFreeString(target);
    CXTPComPtr<IXMLDOMNode> added;
    docNode->appendChild(declaration.QueryInterface<IXMLDOMNode>(kIID_IXMLDOMNode), &added);
  }
  CXTPComPtr<IXMLDOMElement> root = AppendElement(doc, docNode, L"Calendar");
  SetAttribute(root, L"CompactMode", L"1");
  SetAttribute(root, L"Version", L"1");
  CXTPComPtr<IXMLDOMNode> rootNode = AsNode(root);
  CXTPComPtr<IXMLDOMElement> events = AppendElement(doc, rootNode, L"Events");
  CXTPComPtr<IXMLDOMNode> eventsNode = AsNode(events);
  CString s;
  for (const Item& item : items) {
    CXTPComPtr<IXMLDOMElement> e = AppendElement(doc, eventsNode, L"Event");
    SetRecordAttributes(e, item.event);
    if (!item.bMaster) continue;
    const PatternRecord& r = item.pattern;
    CXTPComPtr<IXMLDOMElement> pattern = AppendElement(doc, AsNode(e), L"Pattern");
    SetNumber(pattern, L"Version", r.nVersion, 1);
    SetNumber(pattern, L"PatternID", static_cast<LONG>(r.dwID), 0);
    SetDate(pattern, L"StartTime", r.dtStart);
    SetNumber(pattern, L"DurationMinutes", r.nDuration, 0);
    SetNumber(pattern, L"RecurrenceType", r.nType, 0);
    SetNumber(pattern, L"RecurrenceOpt_Data1", r.nData1, 0);
    SetNumber(pattern, L"RecurrenceOpt_Data2", r.nData2, 0);
    SetNumber(pattern, L"RecurrenceOpt_Data3", r.nData3, 0);
    SetDate(pattern, L"PatternStartDate", r.dtPatternStart);
    SetNumber(pattern, L"UseEndMethod", r.nUseEnd, xtpCalendarPatternEndNoDate);
    if (r.nUseEnd == xtpCalendarPatternEndDate)
      SetDate(pattern, L"PatternEndDate", r.dtPatternEnd);
    else if (r.nUseEnd == xtpCalendarPatternEndAfterOccurrences)
      SetNumber(pattern, L"EndAfterOccurrences", r.nEndAfter, 1);
    SetNumber(pattern, L"MasterEventID", static_cast<LONG>(r.dwMaster), 0);
    CXTPComPtr<IXMLDOMNode> patternNode = AsNode(pattern);
    CXTPComPtr<IXMLDOMElement> props = AppendElement(doc, patternNode, L"CustomProperties");
    CXTPComPtr<IXMLDOMElement> prop = AppendElement(doc, AsNode(props), L"CustomProperty");
    SetAttribute(prop, L"Name", kRemindersCount);
    SetNumber(prop, L"VariantType", VT_I4, 0);
    for (const Record& x : item.exceptions)
      SetRecordAttributes(AppendElement(doc, patternNode, L"Exception"), x);
  }
  AppendElement(doc, rootNode, L"EventsSchedules");
  VARIANT v;
  VariantInit(&v);
  V_VT(&v) = VT_BSTR;
  V_BSTR(&v) = SysAllocString(pcszPath);
  doc->save(v);
  VariantClear(&v);
}

// Reads every attribute of the element and of all elements below it,
// walking the children one by one: a query over the whole document grows
// faster than the document in the DOM here, and would flatter the
// provider on large files.
void WalkElement(IXMLDOMNode* pNode, size_t& rnChars) {
  CXTPComPtr<IXMLDOMNamedNodeMap> attributes;
  long nAttributes = 0;
  if (SUCCEEDED(pNode->get_attributes(&attributes)) && attributes)
    attributes->get_length(&nAttributes);
  for (long k = 0; k < nAttributes; ++k) {
    CXTPComPtr<IXMLDOMNode> attribute;
    attributes->get_item(k, &attribute);
    VARIANT value;
    VariantInit(&value);
    attribute->get_nodeValue(&value);
    if (V_VT(&value) == VT_BSTR) rnChars += SysStringLen(V_BSTR(&value));
    VariantClear(&value);
  }
  CXTPComPtr<IXMLDOMNode> child;
  if (pNode->get_firstChild(&child) != S_OK) return;
  while (child) {
    DOMNodeType type = NODE_INVALID;
    if (SUCCEEDED(child->get_nodeType(&type)) && type == NODE_ELEMENT) WalkElement(child, rnChars);
    CXTPComPtr<IXMLDOMNode> next;
    if (child->get_nextSibling(&next) != S_OK) break;
    child = next;
  }
}

// Loads the provider's own file and reads every attribute of every element.
size_t WalkDom(LPCWSTR pcszPath) {
  CXTPComPtr<IXMLDOMDocument> doc = NewDocument();
  doc->put_async(VARIANT_FALSE);
  VARIANT v;
  VariantInit(&v);
  V_VT(&v) = VT_BSTR;
  V_BSTR(&v) = SysAllocString(pcszPath);
  VARIANT_BOOL ok = VARIANT_FALSE;
  doc->load(v, &ok);
  VariantClear(&v);
  size_t nChars = 0;
  CXTPComPtr<IXMLDOMElement> root;
  if (SUCCEEDED(doc->get_documentElement(&root)) && root) WalkElement(AsNode(root), nChars);
  return nChars;
}

struct Figures {
  double dBinarySave, dBinarySaveBase, dBinaryOpen, dBinaryOpenBase, dMemcpy;
  double dXmlSave, dXmlSaveBase, dXmlOpen, dXmlOpenBase;
  // The baselines wrote what the provider's files hold.
  bool bSameBinary, bSameXml;
};

Figures Measure(int nEvents, const std::wstring& dir) {
  Figures f{};
  Source source;
  source.Open();
  Fill(source, nEvents);
  const std::vector<Item> items = Items(source);
  const std::wstring binary = dir + L"\\bench.cal", xml = dir + L"\\bench.xml";
  const std::wstring plain = dir + L"\\plain.bin", dom = dir + L"\\dom.xml";

  source.SetConnectionString((L"Data Source='" + binary + L"'").c_str());
  f.dBinarySave = BestSeconds(kBinaryRuns, [&] { g_sink = source.Save(); });
  f.dBinarySaveBase = BestSeconds(kBinaryRuns, [&] { WriteItems(items, plain.c_str()); });
  f.dBinaryOpen = BestSeconds(kBinaryRuns, [&] {
    CXTPCalendarMemoryDataProvider dp;
    dp.SetConnectionString((L"Data Source='" + binary + L"'").c_str());
    g_sink = dp.Open();
  });
  std::vector<Item> read;
  f.dBinaryOpenBase = BestSeconds(kBinaryRuns, [&] {
    ReadItems(read, plain.c_str());
    g_sink = read.size();
  });
  const std::vector<BYTE> bytes = FileBytes(binary.c_str());
  f.bSameBinary = bytes == FileBytes(plain.c_str());
  std::vector<BYTE> copy(bytes.size());
  f.dMemcpy = BestSeconds(kBinaryRuns, [&] {
    memcpy(copy.data(), bytes.data(), bytes.size());
    g_sink = copy[bytes.size() / 2];
  });

  source.SetConnectionString((L"Provider=XML;Data Source='" + xml + L"'").c_str());
  f.dXmlSave = BestSeconds(kRuns, [&] { g_sink = source.Save(); });
  f.dXmlSaveBase = BestSeconds(kRuns, [&] { SaveDom(items, dom.c_str()); });
  f.dXmlOpen = BestSeconds(kRuns, [&] {
    CXTPCalendarMemoryDataProvider dp;
    dp.SetConnectionString((L"Provider=XML;Data Source='" + xml + L"'").c_str());
    g_sink = dp.Open();
  });
  f.bSameXml = Content(FileBytes(xml.c_str())) == Content(FileBytes(dom.c_str()));
  f.dXmlOpenBase = BestSeconds(kRuns, [&] { g_sink = WalkDom(xml.c_str()); });
  for (const std::wstring& path : {binary, xml, plain, dom}) DeleteFileW(path.c_str());
  return f;
}

}  // namespace

int main() {
  CoInitialize(nullptr);
  wchar_t szTemp[MAX_PATH];
  GetTempPathW(MAX_PATH, szTemp);
  // A folder of this run's own: two runs side by side do not share files.
  std::wstring dir = std::wstring(szTemp) + L"zel-calendar-file-bench-" +
                     std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(dir.c_str(), nullptr);

  const int sizes[2] = {10000, 100000};
  Figures f[2];
  for (int i = 0; i < 2; ++i) f[i] = Measure(sizes[i], dir);
  RemoveDirectoryW(dir.c_str());

  struct Row {
    const char* pcszName;
    double Figures::*pValue;
    double Figures::*pBase;
    double dTarget;
  };
  const Row rows[] = {
      {"binary Save", &Figures::dBinarySave, &Figures::dBinarySaveBase, 5},
      {"binary Open", &Figures::dBinaryOpen, &Figures::dBinaryOpenBase, 10},
      {"XML Save", &Figures::dXmlSave, &Figures::dXmlSaveBase, 3},
      {"XML Open", &Figures::dXmlOpen, &Figures::dXmlOpenBase, 3},
  };
  int nMissed = 0;
  for (int i = 0; i < 2; ++i) {
    printf("%d events (memcpy of the binary file: %.4f ms, binary Save %.1f x that)\n", sizes[i],
           f[i].dMemcpy * 1000, f[i].dBinarySave / f[i].dMemcpy);
    // A baseline that wrote less than the file would make its ratio mean
    // nothing.
    printf("  baselines wrote the same binary file: %s, the same XML but for line breaks: %s\n",
           f[i].bSameBinary ? "yes" : "NO", f[i].bSameXml ? "yes" : "NO");
    if (!f[i].bSameBinary || !f[i].bSameXml) ++nMissed;
    for (const Row& row : rows)
      printf("  %-12s %7.2f x its baseline (target at most %.0f; %.1f ms)\n", row.pcszName,
             f[i].*row.pValue / (f[i].*row.pBase), row.dTarget, f[i].*row.pValue * 1000);
  }
  printf("growth from %d to %d events against the baseline's growth (bound %.1f)\n", sizes[0],
         sizes[1], kGrowthBound);
  for (const Row& row : rows) {
    const double dGrowth = f[1].*row.pValue / (f[0].*row.pValue);
    const double dBaseGrowth = f[1].*row.pBase / (f[0].*row.pBase);
    const double dRatio = dGrowth / dBaseGrowth;
    const bool bMissed = dRatio > kGrowthBound;
    if (bMissed) ++nMissed;
    printf("  %-12s %7.2f (its own %.1f x, the baseline's %.1f x)%s\n", row.pcszName, dRatio,
           dGrowth, dBaseGrowth, bMissed ? "  MISSED" : "");
  }
  CoUninitialize();
  return nMissed ? 1 : 0;
}
