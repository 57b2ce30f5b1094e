// Records on the clipboard: the text form, the records stream and its
// loading as outside input, copy, cut and paste.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

#include "ReportTesting.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportRecordItemVariant.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRecordItemNumber.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Clipboard.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::Bytes;

// Makes a record with one text item per caption. A null caption adds a null item, which keeps the
// later items at their column's index. The caller hands the record on to a collection or a
// control.
CXTPReportRecord* TextRecord(std::initializer_list<const wchar_t*> captions) {
  auto* pRecord = new CXTPReportRecord();
  for (const wchar_t* caption : captions)
    pRecord->AddItem(caption ? static_cast<CXTPReportRecordItem*>(new CXTPReportRecordItemText(caption))
                             : nullptr);
  return pRecord;
}

// The records stream SaveRecords writes for the collection.
Bytes StreamOf(CXTPReportControl& report, CXTPReportRecords* pRecords) {
  // Saves through an archive exchange into memory, so tests can compare, patch or cut the bytes
  // and feed them to LoadRecordsFromBlock.
  return zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    report.SaveRecords(&px, pRecords);
  });
}

// The clipboard opened for the test, or a skip (listed in allowed-skips).
#define REQUIRE_CLIPBOARD()                                                   \
  do {                                                                        \
    if (!::OpenClipboard(nullptr)) GTEST_SKIP() << "the clipboard does not open"; \
    ::CloseClipboard();                                                       \
  } while (0)

// Puts blocks of the given formats on the clipboard.
bool PutClipboard(std::initializer_list<std::pair<UINT, Bytes>> blocks) {
  // All blocks go in during one opening of the clipboard. It is emptied once before the loop, so
  // the formats stand side by side as they do after a real copy.
  if (!::OpenClipboard(nullptr)) return false;
  ::EmptyClipboard();
  bool ok = true;
  for (const auto& [format, bytes] : blocks) {
    // A movable block of size 0 would have no memory to lock, so an empty block still asks for one
    // byte.
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size() ? bytes.size() : 1);
    memcpy(::GlobalLock(h), bytes.data(), bytes.size());
    ::GlobalUnlock(h);
    // Once SetClipboardData succeeds, the system owns the memory, so it is not freed here.
    ok = ok && ::SetClipboardData(format, h) != nullptr;
  }
  ::CloseClipboard();
  return ok;
}

// The clipboard's bytes of one format, "<none>"-empty when absent.
Bytes ClipboardBytes(UINT format, bool* pFound = nullptr) {
  // An empty result alone does not tell whether the format is absent, the block is empty or the
  // clipboard did not open. Callers who need to know that the format was there pass pFound.
  Bytes bytes;
  if (pFound) *pFound = false;
  if (!::OpenClipboard(nullptr)) return bytes;
  if (HANDLE h = ::GetClipboardData(format)) {
    const auto* p = static_cast<const BYTE*>(::GlobalLock(h));
    bytes.assign(p, p + ::GlobalSize(h));
    ::GlobalUnlock(h);
    if (pFound) *pFound = true;
  }
  ::CloseClipboard();
  return bytes;
}

Bytes TextBytes(const std::wstring& text) {
  const auto* p = reinterpret_cast<const BYTE*>(text.c_str());
  // The extra character is the terminating zero, which belongs to the clipboard's text format.
  return Bytes(p, p + (text.size() + 1) * sizeof(wchar_t));
}

// Three text columns a report shows: captions a .. f in two rows.
struct ClipboardFixture : InputFixture {
  // Passing false leaves out the rows a .. e of the default fixture, so the two records added here
  // are the only ones.
  ClipboardFixture() : InputFixture(false) {
    report.AddRecord(TextRecord({L"a", L"b", L"c"}));
    report.AddRecord(TextRecord({L"d", L"e", L"f"}));
    report.Populate();
    Layout();
  }
  void SelectAll() {
    // Populate selects a row by itself, so the selection is emptied before every row is added in
    // order.
    Selection()->Clear();
    for (int i = 0; i < Rows()->GetCount(); i++) Selection()->Add(Rows()->GetAt(i));
  }
  int RecordCount() const { return report.GetRecords()->GetCount(); }
};

TEST(ReportClipboardText, HiddenColumnsAndMissingItemsAreLeftOut) {
  struct Case {
    const char* name;
    bool hideMiddle;
    // A null stands for a missing item. Its tab goes with it: the row d, null, f gives d, one tab,
    // f, with no empty field in between.
    std::initializer_list<const wchar_t*> second;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {"hidden middle column", true, {L"d", L"e", L"f"}, L"a\tc\r\nd\tf\r\n"},
      {"all columns", false, {L"d", L"e", L"f"}, L"a\tb\tc\r\nd\te\tf\r\n"},
      {"missing middle item", false, {L"d", nullptr, L"f"}, L"a\tb\tc\r\nd\tf\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputFixture f(false);
    f.report.AddRecord(TextRecord({L"a", L"b", L"c"}));
    f.report.AddRecord(TextRecord(c.second));
    f.report.Populate();
    // Hidden after Populate, so the text has to follow the columns' visibility at the time of the
    // copy.
    if (c.hideMiddle) f.pAmount->SetVisible(FALSE);
    f.Selection()->Add(f.Rows()->GetAt(0));
    f.Selection()->Add(f.Rows()->GetAt(1));
    EXPECT_EQ(std::wstring(c.expected), static_cast<LPCWSTR>(f.report.GetSelectedRowsText()));
  }
}

TEST(ReportClipboardText, TheOwnerMayLeaveARowOut) {
  ClipboardFixture f;
  f.SelectAll();
  int nSeen = 0;
  f.parent.answer = [&](NMHDR* pHdr, LRESULT* pResult) {
    // Returning false leaves every other notification to the fixture's usual handling.
    if (static_cast<int>(pHdr->code) != XTP_REPORT_NOTIFY_BEFORE_COPY_TO_TEXT) return false;
    auto* pNm = reinterpret_cast<XTP_NM_REPORT_BEFORE_COPYPASTE*>(pHdr);
    // The array holds the strings the line is built from, so a change made here shows up in the
    // text as D in place of d.
    if (++nSeen == 2) pNm->parStrings->SetAt(0, L"D");
    *pResult = nSeen == 1;  // the first row is left out
    return true;
  };
  EXPECT_EQ(std::wstring(L"D\te\tf\r\n"), static_cast<LPCWSTR>(f.report.GetSelectedRowsText()));
}

TEST(ReportClipboardCopy, PutsTheTextWithItsTerminatorAndTheRecords) {
  // The macro may skip, which returns from the test, so it stands in the test body itself and
  // before anything is built.
  REQUIRE_CLIPBOARD();
  ClipboardFixture f;
  f.pAmount->SetVisible(FALSE);
  f.SelectAll();
  ASSERT_TRUE(f.report.CanCopy());
  f.report.Copy();
  EXPECT_EQ(TextBytes(L"a\tc\r\nd\tf\r\n"), ClipboardBytes(CF_UNICODETEXT));
  bool bFound = false;
  const Bytes records = ClipboardBytes(CXTPReportControl::GetRecordsClipboardFormat(), &bFound);
  ASSERT_TRUE(bFound);
  // Four bytes of version, four of locale and two for a small count make up the ten bytes that the
  // next checks rely on.
  ASSERT_GE(records.size(), 10u);
  EXPECT_EQ(1, *reinterpret_cast<const LONG*>(&records[0]));  // "Version"
  EXPECT_EQ(2, *reinterpret_cast<const WORD*>(&records[8]));  // the record count
}

TEST(ReportClipboardCopy, PasteAddsCopiesAndSelectsThem) {
  REQUIRE_CLIPBOARD();
  ClipboardFixture f;
  f.Selection()->Clear();
  f.Selection()->Add(f.Rows()->GetAt(1));
  f.report.Copy();
  ASSERT_TRUE(f.report.CanPaste());
  f.report.Paste();
  ASSERT_EQ(3, f.RecordCount());
  // The copy goes to the end, behind the records that were there.
  EXPECT_EQ(L"a|d|d", f.Shown());
  EXPECT_EQ(L"d", f.Label(f.Selection()->GetAt(0)));
  EXPECT_EQ(1, f.Selection()->GetCount());
  // The original and the copy are both labelled d. Index 2, not 1, shows that the new row is the
  // selected one.
  EXPECT_EQ(2, f.Selection()->GetAt(0)->GetIndex());
  EXPECT_EQ(1, f.parent.Count(XTP_REPORT_NOTIFY_BEFORE_PASTE));
}

TEST(ReportClipboardPaste, TheOwnerMayReplaceOrDropARecord) {
  REQUIRE_CLIPBOARD();
  ClipboardFixture f;
  f.SelectAll();
  f.report.Copy();
  // Taken after the copy and before the paste, so the difference at the end is what the paste
  // alone left alive.
  const LONG nLive = CXTPReportDataAllocator::GetLiveCount();
  int nSeen = 0;
  f.parent.answer = [&](NMHDR* pHdr, LRESULT* pResult) {
    if (static_cast<int>(pHdr->code) != XTP_REPORT_NOTIFY_BEFORE_PASTE) return false;
    auto* pNm = reinterpret_cast<XTP_NM_REPORT_BEFORE_COPYPASTE*>(pHdr);
    EXPECT_EQ(nullptr, pNm->parStrings);
    ++nSeen;
    // ppRecord points to the place that holds the record about to be added. Writing there puts the
    // replacement in, and the caller of the notification then takes care of both records.
    if (nSeen == 1) *pNm->ppRecord = TextRecord({L"z", L"z", L"z"});
    *pResult = nSeen == 2;  // the second is dropped
    return true;
  };
  f.report.Paste();
  EXPECT_EQ(2, nSeen);
  EXPECT_EQ(L"a|d|z", f.Shown());
  // Both records read were released; the replacement (a record and its
  // three items) lives in the body.
  EXPECT_EQ(nLive + 4, CXTPReportDataAllocator::GetLiveCount());
}

TEST(ReportClipboardPaste, TextMakesVariantRecordsForTheVisibleColumns) {
  REQUIRE_CLIPBOARD();
  ClipboardFixture f;
  f.pAmount->SetVisible(FALSE);
  // With the middle column hidden, x goes to item 0 and y to item 2, and "spare" finds no visible
  // column left. The blank line makes no record, so two records join the two that were there and
  // the count below is 4.
  ASSERT_TRUE(zel::testing::PutClipboardText(L"x\ty\tspare\r\n\r\nw\r\n"));
  f.report.Paste();
  ASSERT_EQ(4, f.RecordCount());
  CXTPReportRecord* pX = f.report.GetRecords()->GetAt(2);
  // The hidden column still gets an item, so that item indexes keep matching the columns.
  ASSERT_EQ(3, pX->GetItemCount());
  ASSERT_TRUE(pX->GetItem(0)->IsKindOf(RUNTIME_CLASS(CXTPReportRecordItemVariant)));
  EXPECT_STREQ(L"x", pX->GetItem(0)->GetCaption(nullptr));
  EXPECT_STREQ(L"", pX->GetItem(1)->GetCaption(nullptr));  // hidden: left empty
  EXPECT_STREQ(L"y", pX->GetItem(2)->GetCaption(nullptr));
  CXTPReportRecord* pW = f.report.GetRecords()->GetAt(3);
  EXPECT_STREQ(L"w", pW->GetItem(0)->GetCaption(nullptr));
  // The line w has a single field; the remaining visible column gets an empty item and not a
  // missing one.
  EXPECT_STREQ(L"", pW->GetItem(2)->GetCaption(nullptr));
  EXPECT_EQ(2, f.Selection()->GetCount());
}

TEST(ReportClipboardPaste, MutatedTextMakesOneRecordPerLine) {
  ClipboardFixture f;
  zel::testing::GuardedBuffer guard;
  CXTPReportRecords* pRead = new CXTPReportRecords();
  zel::testing::FuzzOptions options;
  options.count = 20000;
  options.grammar.delimiters = L"\t\r\n";
  zel::testing::FuzzText({L"a\tb\tc\r\nd\te\r\n", L"x\r\n\r\ny\tz"}, [&](const std::wstring& input) -> std::string {
    // The generated input may hold a zero character, where PasteFromText stops reading. The
    // expected count is worked out from the same part; without a zero, find gives npos and substr
    // keeps it all.
    const std::wstring text = input.substr(0, input.find(L'\0'));  // a C string ends there
    const LONG nLive = CXTPReportDataAllocator::GetLiveCount();
    if (!f.report.PasteFromText(guard.PlaceText(input), pRead)) return "the text was refused";
    for (int i = 0; i < pRead->GetCount(); i++)
      if (pRead->GetAt(i)->GetItemCount() != 3) return "a record without an item per column";
    size_t nLines = 0;
    // Counts the non-empty stretches between CR LF pairs; a lone CR or LF does not end a line
    // here. For "x", CR LF, CR LF, "y", tab, "z" the stretches are 0..1, 3..3 and 5..8, and the
    // middle one is empty, so 2 records are expected.
    for (size_t p = 0, q; p <= text.size(); p = q + 2) {
      q = text.find(L"\r\n", p);
      if (q == std::wstring::npos) q = text.size();
      nLines += q > p;
      if (q == text.size()) break;
    }
    if (static_cast<size_t>(pRead->GetCount()) != nLines) return "not one record per non-empty line";
    // The collection is shared by all runs. Emptying it gives the next input a fresh start and
    // lets the live count be compared with the one taken above.
    pRead->RemoveAll();
    if (CXTPReportDataAllocator::GetLiveCount() != nLive) return "objects left behind";
    return std::string();
  }, zel::testing::FromEnvironment(options));
  pRead->InternalRelease();
}

TEST(ReportClipboardPaste, AnotherVersionPastesNothingEvenWithText) {
  REQUIRE_CLIPBOARD();
  ClipboardFixture f;
  CXTPReportRecords* pOne = new CXTPReportRecords(TRUE);
  pOne->Add(f.report.GetRecords()->GetAt(0));
  Bytes stream = StreamOf(f.report, pOne);
  pOne->InternalRelease();
  // The version is stored low byte first, so changing this byte turns 1 into 2.
  stream[0] = 2;  // "Version"
  ASSERT_TRUE(PutClipboard({{CXTPReportControl::GetRecordsClipboardFormat(), stream},
                            {CF_UNICODETEXT, TextBytes(L"q\tq\tq\r\n")}}));
  f.report.Paste();
  // Still two records: the records format was taken first, and its refusal did not lead to the
  // text being pasted in its place.
  EXPECT_EQ(2, f.RecordCount());
}

TEST(ReportClipboardPaste, TheStreamsLocaleAppliesOnlyWhileItIsRead) {
  ClipboardFixture f;
  // The locale is one static value shared by every exchange, so it is put back at the end for the
  // other tests.
  const LCID saved = CXTPPropExchange::m_lcidDateTime;
  CXTPPropExchange::m_lcidDateTime = 1031;
  const Bytes stream = StreamOf(f.report, f.report.GetRecords());
  // Differs from the 1031 in the stream. If the load kept the stream's locale, the check below
  // would see 1031.
  CXTPPropExchange::m_lcidDateTime = 1033;
  CXTPReportRecords* pRead = new CXTPReportRecords();
  EXPECT_TRUE(f.report.LoadRecordsFromBlock(stream.data(), stream.size(), pRead));
  EXPECT_EQ(2, pRead->GetCount());
  EXPECT_EQ(1033u, CXTPPropExchange::m_lcidDateTime);
  pRead->InternalRelease();
  CXTPPropExchange::m_lcidDateTime = saved;
}

TEST(ReportClipboardCut, RemovesTheSelectionAndFocusesTheNextRow) {
  REQUIRE_CLIPBOARD();
  InputFixture f;  // rows a .. e
  // Focus on row 1, with rows 1 and 2, b and c, selected.
  f.Start(1, {1, 2});
  ASSERT_TRUE(f.report.CanCut());
  f.report.Cut();
  EXPECT_EQ(L"a|d|e", f.Shown());
  // Once b and c are gone, d has moved up to the place of the first removed row and takes both
  // focus and selection.
  EXPECT_EQ(L"d", f.Focused());
  EXPECT_EQ(L"d", f.Selected());
  EXPECT_EQ(std::wstring(L"b\t1\tx\r\nc\t1\tx\r\n"), zel::testing::ClipboardText());
}

TEST(ReportClipboardCut, VirtualModeCopiesButCannotCut) {
  InputFixture f(false);
  // One record serves all three rows, so there is a text to copy but no record of its own behind a
  // row that a cut could remove.
  f.report.GetRecords()->SetVirtualMode(new CXTPReportRecord(), 3);
  f.report.Populate();
  f.Selection()->Add(f.Rows()->GetAt(0));
  EXPECT_TRUE(f.report.CanCopy());
  EXPECT_FALSE(f.report.CanCut());
}

// --- The records stream

TEST(ReportRecordsStream, CountsFrom65535OnTakeSixBytes) {
  struct Case {
    int nCount;
    Bytes countBytes;
  };
  // 0xFFFF in the short form announces a 32-bit count, so the value 0xFFFF itself cannot be stored
  // short and also takes the long form. 0x10000 becomes FF FF and then 00 00 01 00, low byte
  // first.
  const Case cases[] = {
      {0, {0x00, 0x00}},
      {0xFFFE, {0xFE, 0xFF}},
      {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {0x10000, {0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nCount);
    const Bytes bytes = zel::testing::ArchiveBytes([&](CArchive& ar) {
      CXTPPropExchangeArchive px(ar);
      px.StoreCount(static_cast<DWORD>(c.nCount));
    });
    EXPECT_EQ(c.countBytes, bytes);
    // Reads the same bytes back, so that storing and loading are checked against each other as
    // well as against the table.
    zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
      CXTPPropExchangeArchive px(ar);
      EXPECT_EQ(static_cast<DWORD>(c.nCount), px.LoadCount());
    });
  }
}

TEST(ReportRecordsStream, StartsWithVersionLocaleAndCount) {
  ReportFixture f;
  CXTPReportRecords* pRecords = new CXTPReportRecords();
  // Virtual mode gives a count of 0xFFFF, the first that needs the long form, without 65535
  // records being made.
  pRecords->SetVirtualMode(new CXTPReportRecord(), 0xFFFF);
  const LCID saved = CXTPPropExchange::m_lcidDateTime;
  CXTPPropExchange::m_lcidDateTime = static_cast<LCID>(-1);
  const Bytes stream = StreamOf(f.report, pRecords);
  CXTPPropExchange::m_lcidDateTime = saved;
  pRecords->InternalRelease();
  // Four bytes of version, four of locale (-1, so all FF) and six for the long count make 14.
  const Bytes head(stream.begin(), stream.begin() + 14);
  EXPECT_EQ((Bytes{1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}), head);
}

// A stream with one record of the given class name.
Bytes OneRecordOfClass(const char* pszClass) {
  // The first ten bytes are version 1, locale -1 and a short count of 1. What follows opens an MFC
  // archive's record of a new class, which the name's length and characters complete.
  Bytes bytes = {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0xFF, 0xFF, 39, 0};
  const size_t n = strlen(pszClass);
  // The length is a 16-bit value, low byte first. One byte for the low half is enough for the
  // short names used here.
  bytes.push_back(static_cast<BYTE>(n));
  bytes.push_back(0);
  bytes.insert(bytes.end(), pszClass, pszClass + n);
  bytes.resize(bytes.size() + 64, 0);  // values enough for any record
  return bytes;
}

TEST(ReportRecordsStream, AnyStoreHoldsTheSameKeys) {
  ClipboardFixture f;
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"records.xml";
  // The first argument is FALSE for a store that saves and TRUE for one that loads.
  auto* pSave = new CXTPPropExchangeXMLNode(FALSE, nullptr, L"Records");
  ASSERT_TRUE(f.report.SaveRecords(pSave, f.report.GetRecords()));
  ASSERT_EQ(S_OK, pSave->SaveToFile(path.c_str()));
  pSave->InternalRelease();
  auto* pLoad = new CXTPPropExchangeXMLNode(TRUE, nullptr, L"Records");
  ASSERT_TRUE(pLoad->LoadFromFile(path.c_str()));
  CXTPReportRecords* pRead = new CXTPReportRecords();
  EXPECT_TRUE(f.report.LoadRecords(pLoad, pRead));
  pLoad->InternalRelease();
  ASSERT_EQ(2, pRead->GetCount());
  EXPECT_STREQ(L"f", pRead->GetAt(1)->GetItem(2)->GetCaption(nullptr));
  // A store opened for saving is refused.
  auto* pSaving = new CXTPPropExchangeXMLNode(FALSE, nullptr, L"Records");
  EXPECT_FALSE(f.report.LoadRecords(pSaving, pRead));
  // pRead held the two records of the earlier load, so a refused load empties the collection and
  // does not leave the old contents.
  EXPECT_EQ(0, pRead->GetCount());
  pSaving->InternalRelease();
  pRead->InternalRelease();
}

TEST(ReportRecordsStream, OnlyRecordClassesAreMade) {
  ReportFixture f;
  struct Case {
    const char* pszClass;
    BOOL bLoads;
  };
  // The middle two name real classes of the library that are not records, and the last names no
  // class at all. All three have to fail in the same way.
  const Case cases[] = {
      {"CXTPReportRecord", TRUE},
      {"CXTPReportRecordItemText", FALSE},
      {"CXTPReportRecords", FALSE},
      {"NoSuchClass", FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszClass);
    const LONG nLive = CXTPReportDataAllocator::GetLiveCount();
    const Bytes stream = OneRecordOfClass(c.pszClass);
    CXTPReportRecords* pRead = new CXTPReportRecords();
    EXPECT_EQ(c.bLoads, f.report.LoadRecordsFromBlock(stream.data(), stream.size(), pRead));
    EXPECT_EQ(c.bLoads ? 1 : 0, pRead->GetCount());
    pRead->InternalRelease();
    // Nothing made on the way to a refusal may stay alive. The count was taken before pRead was
    // created, so the collection is included.
    EXPECT_EQ(nLive, CXTPReportDataAllocator::GetLiveCount());
  }
}

TEST(ReportRecordsStream, ACountTheBytesCannotHoldIsRefused) {
  ReportFixture f;
  // 0xFFFF and a 32-bit count of 200 million, then a little data.
  Bytes stream = {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xC2, 0xEB, 0x0B};
  // A hundred bytes follow the count, far too few for 200 million records.
  stream.resize(stream.size() + 100, 0);
  CXTPReportRecords* pRead = new CXTPReportRecords();
  const DWORD dwStart = ::GetTickCount();
  EXPECT_FALSE(f.report.LoadRecordsFromBlock(stream.data(), stream.size(), pRead));
  // The limit tells a refusal up front from a load that works through the claimed count. The
  // unsigned difference also holds when the tick count wraps round.
  EXPECT_LT(::GetTickCount() - dwStart, 500u);
  EXPECT_EQ(0, pRead->GetCount());
  pRead->InternalRelease();
}

TEST(ReportRecordsStream, AStringLongerThanTheStreamEndsTheLoad) {
  ReportFixture f;
  CXTPReportRecords* pOne = new CXTPReportRecords();
  // Four equal letters give a caption whose bytes are easy to find again in the stream.
  pOne->Add(TextRecord({L"QQQQ"}));
  Bytes stream = StreamOf(f.report, pOne);
  pOne->InternalRelease();
  // The caption's wide string record ends its length with the byte 4:
  // make it claim 0x7FFFFFF0 characters.
  const Bytes caption = {0xFF, 0xFE, 0xFF, 4, 'Q', 0, 'Q', 0};
  auto it = std::search(stream.begin(), stream.end(), caption.begin(), caption.end());
  // Stops the test if the caption is stored in some other way; otherwise the patch below would hit
  // the wrong place.
  ASSERT_NE(stream.end(), it);
  // Skips the three marker bytes FF FE FF, so at is the position of the length byte 4.
  const size_t at = static_cast<size_t>(it - stream.begin()) + 3;
  stream.erase(stream.begin() + static_cast<long>(at));
  // FF says that a 16-bit length follows, FF FF that a 32-bit one follows, and F0 FF FF 7F is
  // 0x7FFFFFF0, low byte first.
  const Bytes huge = {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F};
  stream.insert(stream.begin() + static_cast<long>(at), huge.begin(), huge.end());
  CXTPReportRecords* pRead = new CXTPReportRecords();
  const DWORD dwStart = ::GetTickCount();
  EXPECT_FALSE(f.report.LoadRecordsFromBlock(stream.data(), stream.size(), pRead));
  EXPECT_LT(::GetTickCount() - dwStart, 500u);
  EXPECT_EQ(0, pRead->GetCount());
  pRead->InternalRelease();
}

TEST(ReportRecordsStream, MutatedStreamsLoadWholeOrNotAtAll) {
  ReportFixture f;
  CXTPReportRecords* pSample = new CXTPReportRecords();
  // The sample mixes text, number and variant items with a child record and a second top-level
  // record, so that mutations reach the reading code of each.
  CXTPReportRecord* pRecord = pSample->Add(TextRecord({L"a", L"b"}));
  pRecord->AddItem(new CXTPReportRecordItemNumber(2));
  pRecord->AddItem(new CXTPReportRecordItemVariant(COleVariant(L"v")));
  pRecord->GetChilds()->Add(TextRecord({L"c"}));
  pSample->Add(TextRecord({L"d"}));
  const Bytes sample = StreamOf(f.report, pSample);
  pSample->InternalRelease();
  // Mutated streams carry changed locale values, and the exchange's own one has to be the same
  // after every run, failed or not.
  const LCID lcid = CXTPPropExchange::m_lcidDateTime;
  CXTPReportRecords* pRead = new CXTPReportRecords();
  zel::testing::GuardedBuffer guard;
  zel::testing::FuzzBytes({sample}, [&](const Bytes& bytes) -> std::string {
    const LONG nLive = CXTPReportDataAllocator::GetLiveCount();
    const BYTE* p = guard.Place(bytes);
    const BOOL bLoaded = f.report.LoadRecordsFromBlock(p, bytes.size(), pRead);
    // A mutated stream may still load, with whatever records it then describes. What is ruled out
    // is a failure that leaves some of them behind.
    if (!bLoaded && pRead->GetCount() != 0) return "a failed load left records";
    pRead->RemoveAll();
    if (CXTPReportDataAllocator::GetLiveCount() != nLive) return "objects left behind";
    if (CXTPPropExchange::m_lcidDateTime != lcid) return "the exchange locale changed";
    // Loading goes into pRead alone; the control's own collection, empty in this fixture, must not
    // gain a record.
    if (f.report.GetRecords()->GetCount() != 0) return "the control changed";
    return std::string();
  }, zel::testing::FromEnvironment({}));
  pRead->InternalRelease();
}

}  // namespace
