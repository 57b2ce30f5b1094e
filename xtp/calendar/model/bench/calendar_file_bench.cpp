// Cost of saving and opening the memory provider's data file.
// Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_calendar_model_calendar_file_bench.exe).
// 10^4 and 10^5 events, a tenth of them weekly series with one changed
// occurrence each. Each figure is a ratio to a baseline measured in the
// same run on the same events:
//   - binary Save against a loop writing the same fields with CArchive's
//     operators (target: at most 5), binary Open against a loop reading them
//     back into a vector of structs (target: at most 10; the provider
//     indexes every event); a memcpy of the file's bytes is the floor;
//   - XML Save against building the same DOM with direct calls and saving
//     it, XML Open against loading that document and walking its
//     attributes (targets: at most 3);
//   - the growth of each of the four from 10^4 to 10^5 events against its
//     baseline's own growth (bound: 1.3; the program fails when one is
//     missed).
#include <windows.h>
#include <msxml.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/common/XTPComPtr.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;
using zel::testing::g_sink;

constexpr int kRuns = 3;
constexpr double kGrowthBound = 1.3;

constexpr CLSID kCLSID_DOMDocument = {
    0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
constexpr IID kIID_IXMLDOMDocument = {
    0x2933BF81, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
constexpr IID kIID_IXMLDOMNode = {
    0x2933BF80, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

const double kFirstDay = COleDateTime(2024, 1, 1, 0, 0, 0);

// The fields of one event record as the baselines write them.
struct Record {
  LONG nVersion = 4, nSchedule = 0;
  DWORD dwID = 0;
  double dStart = 0, dEnd = 0, dCreated = 0, dModified = 0;
  CString strSubject, strLocation, strSchedules, strBody, strSound;
  LONG bAllDay = 0, nLabel = 0, nBusy = 0, nImportance = 1, bReminder = 0, nMinutes = 15;
  LONG bMeeting = 0, bPrivate = 0, nState = 0, nPattern = 0;
};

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

// The same records as the provider writes, one per event and exception.
std::vector<Record> Records(CXTPCalendarMemoryDataProvider& dp) {
  std::vector<Record> records;
  CXTPCalendarEventsPtr ptrEvents = dp.GetStoredEvents();
  auto add = [&records](CXTPCalendarEvent* p) {
    Record r;
    r.dwID = p->GetEventID();
    r.dStart = p->GetStartTime();
    r.dEnd = p->GetEndTime();
    r.dCreated = p->GetCreationTime();
    r.dModified = p->GetLastModificationTime();
    r.strSubject = p->GetSubject();
    r.strLocation = p->GetLocation();
    r.strSchedules = L"|0|";
    r.nState = p->GetRecurrenceState();
    r.nPattern = static_cast<LONG>(p->GetRecurrencePatternID());
    records.push_back(r);
  };
  for (int i = 0; i < ptrEvents->GetCount(); ++i) {
    CXTPCalendarEvent* p = ptrEvents->GetAt(i);
    add(p);
    if (p->GetRecurrenceState() != xtpCalendarRecurrenceMaster) continue;
    CXTPCalendarEventsPtr ptrExceptions = p->GetRecurrencePattern()->GetExceptions();
    for (int k = 0; k < ptrExceptions->GetCount(); ++k) add(ptrExceptions->GetAt(k));
  }
  return records;
}

void WriteRecords(const std::vector<Record>& records, LPCWSTR pcszPath) {
  CFile file(pcszPath, CFile::modeCreate | CFile::modeWrite);
  CArchive ar(&file, CArchive::store, 4096);
  ar << static_cast<LONG>(1) << static_cast<LONG>(-1) << static_cast<DWORD>(records.size());
  for (const Record& r : records) {
    ar << r.nVersion << r.nSchedule << r.dwID << 0L << r.dStart << 0L << r.dEnd;
    ar << r.strSubject << r.strLocation << r.strSchedules << r.strBody;
    ar << r.bAllDay << r.nLabel << r.nBusy << r.nImportance << r.bReminder << r.nMinutes;
    ar << r.strSound << 0L << r.dCreated << 0L << r.dModified << r.bMeeting << r.bPrivate;
    ar << r.nState << r.nPattern;
  }
  ar.Close();
  file.Close();
}

void ReadRecords(std::vector<Record>& records, LPCWSTR pcszPath) {
  CFile file(pcszPath, CFile::modeRead);
  CArchive ar(&file, CArchive::load, 4096);
  LONG nVersion = 0, nLocale = 0, nStatus = 0;
  DWORD dwCount = 0;
  ar >> nVersion >> nLocale >> dwCount;
  records.clear();
  records.reserve(dwCount);
  for (DWORD i = 0; i < dwCount; ++i) {
    Record r;
    ar >> r.nVersion >> r.nSchedule >> r.dwID >> nStatus >> r.dStart >> nStatus >> r.dEnd;
    ar >> r.strSubject >> r.strLocation >> r.strSchedules >> r.strBody;
    ar >> r.bAllDay >> r.nLabel >> r.nBusy >> r.nImportance >> r.bReminder >> r.nMinutes;
    ar >> r.strSound >> nStatus >> r.dCreated >> nStatus >> r.dModified >> r.bMeeting >>
        r.bPrivate;
    ar >> r.nState >> r.nPattern;
    records.push_back(r);
  }
}

std::vector<BYTE> FileBytes(LPCWSTR pcszPath) {
  CFile file(pcszPath, CFile::modeRead);
  std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
  if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

CString Text(double d) {
  CString s;
  s.Format(L"%g", d);
  return s;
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

CXTPComPtr<IXMLDOMDocument> NewDocument() {
  CXTPComPtr<IXMLDOMDocument> doc;
  CoCreateInstance(kCLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, kIID_IXMLDOMDocument,
                   reinterpret_cast<void**>(&doc));
  return doc;
}

void SaveDom(const std::vector<Record>& records, LPCWSTR pcszPath) {
  CXTPComPtr<IXMLDOMDocument> doc = NewDocument();
  CXTPComPtr<IXMLDOMNode> docNode = doc.QueryInterface<IXMLDOMNode>(kIID_IXMLDOMNode);
  CXTPComPtr<IXMLDOMElement> root = AppendElement(doc, docNode, L"Calendar");
  SetAttribute(root, L"CompactMode", L"1");
  SetAttribute(root, L"Version", L"1");
  CXTPComPtr<IXMLDOMElement> events =
      AppendElement(doc, root.QueryInterface<IXMLDOMNode>(kIID_IXMLDOMNode), L"Events");
  CXTPComPtr<IXMLDOMNode> eventsNode = events.QueryInterface<IXMLDOMNode>(kIID_IXMLDOMNode);
  CString s;
  for (const Record& r : records) {
    CXTPComPtr<IXMLDOMElement> e = AppendElement(doc, eventsNode, L"Event");
    s.Format(L"%u", r.dwID);
    SetAttribute(e, L"EventID", s);
    SetAttribute(e, L"StartTime", Text(r.dStart));
    SetAttribute(e, L"EndTime", Text(r.dEnd));
    SetAttribute(e, L"Subject", r.strSubject);
    SetAttribute(e, L"Location", r.strLocation);
    SetAttribute(e, L"MultipleSchedules", r.strSchedules);
    SetAttribute(e, L"CreationTime", Text(r.dCreated));
    SetAttribute(e, L"LastModificationTime", Text(r.dModified));
    if (r.nState) {
      s.Format(L"%d", r.nState);
      SetAttribute(e, L"RecurrenceState", s);
      s.Format(L"%d", r.nPattern);
      SetAttribute(e, L"RecurrencePatternID", s);
    }
  }
  VARIANT v;
  VariantInit(&v);
  V_VT(&v) = VT_BSTR;
  V_BSTR(&v) = SysAllocString(pcszPath);
  doc->save(v);
  VariantClear(&v);
}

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
  CXTPComPtr<IXMLDOMNodeList> list;
  BSTR query = SysAllocString(L"//Event|//Exception");
  doc->selectNodes(query, &list);
  SysFreeString(query);
  size_t nChars = 0;
  long nItems = 0;
  if (list) list->get_length(&nItems);
  for (long i = 0; i < nItems; ++i) {
    CXTPComPtr<IXMLDOMNode> node;
    list->get_item(i, &node);
    CXTPComPtr<IXMLDOMNamedNodeMap> attributes;
    node->get_attributes(&attributes);
    long nAttributes = 0;
    attributes->get_length(&nAttributes);
    for (long k = 0; k < nAttributes; ++k) {
      CXTPComPtr<IXMLDOMNode> attribute;
      attributes->get_item(k, &attribute);
      VARIANT value;
      VariantInit(&value);
      attribute->get_nodeValue(&value);
      if (V_VT(&value) == VT_BSTR) nChars += SysStringLen(V_BSTR(&value));
      VariantClear(&value);
    }
  }
  return nChars;
}

struct Figures {
  double dBinarySave, dBinarySaveBase, dBinaryOpen, dBinaryOpenBase, dMemcpy;
  double dXmlSave, dXmlSaveBase, dXmlOpen, dXmlOpenBase;
};

Figures Measure(int nEvents, const std::wstring& dir) {
  Figures f{};
  CXTPCalendarMemoryDataProvider source;
  source.Open();
  Fill(source, nEvents);
  const std::vector<Record> records = Records(source);
  const std::wstring binary = dir + L"\\bench.cal", xml = dir + L"\\bench.xml";
  const std::wstring plain = dir + L"\\plain.bin", dom = dir + L"\\dom.xml";

  source.SetConnectionString((L"Data Source='" + binary + L"'").c_str());
  f.dBinarySave = BestSeconds(kRuns, [&] { g_sink = source.Save(); });
  f.dBinarySaveBase = BestSeconds(kRuns, [&] { WriteRecords(records, plain.c_str()); });
  f.dBinaryOpen = BestSeconds(kRuns, [&] {
    CXTPCalendarMemoryDataProvider dp;
    dp.SetConnectionString((L"Data Source='" + binary + L"'").c_str());
    g_sink = dp.Open();
  });
  std::vector<Record> read;
  f.dBinaryOpenBase = BestSeconds(kRuns, [&] {
    ReadRecords(read, plain.c_str());
    g_sink = read.size();
  });
  const std::vector<BYTE> bytes = FileBytes(binary.c_str());
  std::vector<BYTE> copy(bytes.size());
  f.dMemcpy = BestSeconds(kRuns, [&] {
    memcpy(copy.data(), bytes.data(), bytes.size());
    g_sink = copy[bytes.size() / 2];
  });

  source.SetConnectionString((L"Provider=XML;Data Source='" + xml + L"'").c_str());
  f.dXmlSave = BestSeconds(kRuns, [&] { g_sink = source.Save(); });
  f.dXmlSaveBase = BestSeconds(kRuns, [&] { SaveDom(records, dom.c_str()); });
  f.dXmlOpen = BestSeconds(kRuns, [&] {
    CXTPCalendarMemoryDataProvider dp;
    dp.SetConnectionString((L"Provider=XML;Data Source='" + xml + L"'").c_str());
    g_sink = dp.Open();
  });
  f.dXmlOpenBase = BestSeconds(kRuns, [&] { g_sink = WalkDom(dom.c_str()); });
  for (const std::wstring& path : {binary, xml, plain, dom}) DeleteFileW(path.c_str());
  return f;
}

}  // namespace

int main() {
  CoInitialize(nullptr);
  wchar_t szTemp[MAX_PATH];
  GetTempPathW(MAX_PATH, szTemp);
  std::wstring dir = std::wstring(szTemp) + L"zel-calendar-file-bench";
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
