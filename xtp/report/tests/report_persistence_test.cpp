// Records and every item type saved and loaded through the binary archive
// and the XML store; schema gates; bounded loading of outside data.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "mfc/core/File.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "xtp/report/XTPReportHyperlink.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemDateTime.h"
#include "xtp/report/XTPReportRecordItemIcon.h"
#include "xtp/report/XTPReportRecordItemNumber.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecordItemVariant.h"
#include "xtp/report/XTPReportRecords.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::Bytes;

// Saves a collection with the exchange of a store and loads it into a new
// one. nSchema is the schema the saver writes.
using RoundTrip = std::function<CXTPReportRecords*(CXTPReportRecords*, int nSchema)>;

// The caller owns the returned collection and gives it back with InternalRelease.
CXTPReportRecords* LoadRecordsFromBytes(const Bytes& bytes) {
  CXTPReportRecords* pLoaded = new CXTPReportRecords();
  try {
    zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
      CXTPPropExchangeArchive px(ar);
      pLoaded->DoPropExchange(&px);
    });
  } catch (...) {
    // A load that throws midway leaves a partly filled collection that the caller never sees, so
    // it is released here. The bare throw passes on the same exception object, whose cause the
    // bounds tests read.
    pLoaded->InternalRelease();
    throw;
  }
  return pLoaded;
}

Bytes SaveRecordsToBytes(CXTPReportRecords* pRecords, int nSchema) {
  return zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    // Must be set before DoPropExchange, since the records look at the schema while they are being
    // written.
    px.m_nSchema = nSchema;
    pRecords->DoPropExchange(&px);
  });
}

// nSchema goes to the saver alone; the loading side has to work from what the bytes say.
CXTPReportRecords* ArchiveRoundTrip(CXTPReportRecords* pRecords, int nSchema) {
  return LoadRecordsFromBytes(SaveRecordsToBytes(pRecords, nSchema));
}

CXTPReportRecords* XmlRoundTrip(CXTPReportRecords* pRecords, int nSchema) {
  // Declared first so that the directory outlives both the save and the load.
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"records.xml";
  {
    // The first argument chooses the direction: FALSE builds a node for saving, TRUE below one for
    // loading. Both nodes live on the heap and are given back through InternalRelease.
    auto* pPX = new CXTPPropExchangeXMLNode(FALSE, nullptr, L"Records");
    pPX->m_nSchema = nSchema;
    pRecords->DoPropExchange(pPX);
    // ASSERT_ macros return without a value and so do not compile in a function that returns a
    // pointer. A failed save is recorded and the function runs on.
    EXPECT_EQ(S_OK, pPX->SaveToFile(path.c_str()));
    pPX->InternalRelease();
  }
  CXTPReportRecords* pLoaded = new CXTPReportRecords();
  auto* pPX = new CXTPPropExchangeXMLNode(TRUE, nullptr, L"Records");
  EXPECT_TRUE(pPX->LoadFromFile(path.c_str()));
  pLoaded->DoPropExchange(pPX);
  pPX->InternalRelease();
  return pLoaded;
}

struct StoreCase {
  const char* name;
  RoundTrip roundTrip;
};

// Runs each test once per store and checks that it leaves no report object behind.
class ReportPersistenceTest : public ::testing::TestWithParam<StoreCase> {
 public:
  // A baseline instead of an expected zero, because objects from elsewhere in the process may be
  // alive already.
  void SetUp() override { m_nLive = CXTPReportDataAllocator::GetLiveCount(); }
  // A test that forgets to release either the saved or the loaded collection fails here, even if
  // its own checks passed.
  void TearDown() override { EXPECT_EQ(m_nLive, CXTPReportDataAllocator::GetLiveCount()); }

  // One record with an item of each type, every base field away from its
  // default on the first item, a preview and a child.
  static CXTPReportRecords* MakeRecords() {
    // The tests release nothing but this collection, so the records, items, preview and child
    // added below have to go with it.
    CXTPReportRecords* pRecords = new CXTPReportRecords();
    CXTPReportRecord* pRecord = pRecords->Add(new CXTPReportRecord());
    pRecord->SetLocked(TRUE);
    pRecord->SetEditable(FALSE);
    // The link markup is taken out of the text when the item is built. What remains is "go there
    // now", with a hyperlink over "there".
    auto* pText = pRecord->AddItem(new CXTPReportRecordItemText(L"go [url=a]there[/url] now"));
    pText->SetTextColor(0x102030);
    pText->SetBackgroundColor(0x405060);
    pText->SetBold(TRUE);
    pText->SetFormatString(L"<%s>");
    pText->SetEditable(FALSE);
    pText->SetIconIndex(7);
    pText->SetSortPriority(3);
    pText->SetGroupPriority(4);
    pText->SetGroupCaption(L"Group");
    pText->SetFocusable(FALSE);
    pText->m_checkState = 2;  // stored state 2 without the tristate flag
    pText->HasCheckbox(TRUE, FALSE);
    // The top bit is set, so a store that passes the value through a signed 32-bit number or clips
    // it would show up.
    pText->SetItemData(0x89ABCDEF);
    // XML parsers turn a raw line break inside an attribute into a space, so a line break is a
    // good probe for the text store.
    pText->SetTooltip(L"tip\nwith line");
    // An explicit caption takes precedence over the formatted value. The schema test below relies
    // on that to see whether the caption was stored.
    pText->m_strCaption = L"Explicit caption";
    // Negative and with a fraction, yet exact in binary, so rounding cannot explain a difference.
    pRecord->AddItem(new CXTPReportRecordItemNumber(-12.75));
    pRecord->AddItem(new CXTPReportRecordItemPercentNumber(66.5));
    pRecord->AddItem(new CXTPReportRecordItemDateTime(COleDateTime(2024, 3, 5, 14, 7, 9)));
    pRecord->AddItem(new CXTPReportRecordItemIcon());
    pRecord->AddItem(new CXTPReportRecordItemVariant(COleVariant(L"variant text")));
    pRecord->SetPreviewItem(new CXTPReportRecordItemPreview(L"the preview"));
    CXTPReportRecord* pChild = pRecord->GetChilds()->Add(new CXTPReportRecord());
    pChild->AddItem(new CXTPReportRecordItemText(L"child"));
    return pRecords;
  }

  LONG m_nLive = 0;
};

TEST_P(ReportPersistenceTest, EveryTypeComesBack) {
  CXTPReportRecords* pSaved = MakeRecords();
  CXTPReportRecords* pLoaded = GetParam().roundTrip(pSaved, 39);
  // ASSERT, because GetAt(0) and everything after it depend on this record being there.
  ASSERT_EQ(1, pLoaded->GetCount());
  CXTPReportRecord* pRecord = pLoaded->GetAt(0);
  EXPECT_EQ(0, pRecord->GetIndex());
  // Back pointers are not data in the stream; loading has to set them anew for the records, items
  // and preview.
  EXPECT_EQ(pLoaded, pRecord->GetRecords());
  EXPECT_TRUE(pRecord->IsLocked());
  EXPECT_FALSE(pRecord->IsEditable());
  // Six and not eight: the preview and the child record are kept apart from the items.
  ASSERT_EQ(6, pRecord->GetItemCount());
  const char* classes[] = {"CXTPReportRecordItemText", "CXTPReportRecordItemNumber",
                           "CXTPReportRecordItemPercentNumber", "CXTPReportRecordItemDateTime",
                           "CXTPReportRecordItemIcon", "CXTPReportRecordItemVariant"};
  for (int i = 0; i < 6; i++) {
    // Comparing the exact class name is stricter than IsKindOf, which would also accept a derived
    // class. The static_casts below depend on these types.
    EXPECT_STREQ(classes[i], pRecord->GetItem(i)->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(pRecord, pRecord->GetItem(i)->GetRecord());
  }

  auto* pText = static_cast<CXTPReportRecordItemText*>(pRecord->GetItem(0));
  EXPECT_EQ(L"go there now", pText->GetValue());
  EXPECT_EQ(0x102030u, pText->GetTextColor());
  EXPECT_EQ(0x405060u, pText->GetBackgroundColor());
  EXPECT_TRUE(pText->IsBold());
  EXPECT_EQ(L"<%s>", pText->GetFormatString());
  // Reads the item's own field, so the record's non-editable setting cannot influence the answer.
  EXPECT_FALSE(pText->m_bEditable);
  EXPECT_EQ(7, pText->GetIconIndex());
  EXPECT_EQ(3, pText->GetSortPriority());
  EXPECT_EQ(4, pText->GetGroupPriority());
  EXPECT_EQ(L"Group", pText->m_strGroupCaption);
  EXPECT_FALSE(pText->IsFocusable());
  // State 2 has to come back unchanged although the tristate flag is off, so loading may not
  // reduce it to checked or unchecked.
  EXPECT_EQ(2, pText->m_checkState);
  EXPECT_TRUE(pText->GetHasCheckbox());
  EXPECT_FALSE(pText->IsTristateCheckbox());
  EXPECT_EQ(0x89ABCDEFu, pText->GetItemData());
  EXPECT_EQ(L"tip\nwith line", pText->GetTooltip());
  EXPECT_EQ(L"Explicit caption", pText->GetCaption(nullptr));
  ASSERT_EQ(1, pText->GetHyperlinksCount());
  // Offsets count in the text without markup: "go " is 3 characters, so the link begins at 3, and
  // "there" gives the length 5.
  EXPECT_EQ(3, pText->GetHyperlinkAt(0)->m_nHyperTextBegin);
  EXPECT_EQ(5, pText->GetHyperlinkAt(0)->m_nHyperTextLen);

  EXPECT_DOUBLE_EQ(-12.75, static_cast<CXTPReportRecordItemNumber*>(pRecord->GetItem(1))->GetValue());
  auto* pPercent = static_cast<CXTPReportRecordItemPercentNumber*>(pRecord->GetItem(2));
  EXPECT_DOUBLE_EQ(66.5, pPercent->GetValue());
  // MakeRecords sets no format on this item, so the percent format is the item type's own and must
  // still be there after loading.
  EXPECT_EQ(L"%2.0f%%", pPercent->GetFormatString());
  // The comparison is exact, so the text store has to keep the date precisely enough to give the
  // same value back, not just the same day.
  EXPECT_EQ(COleDateTime(2024, 3, 5, 14, 7, 9),
            static_cast<CXTPReportRecordItemDateTime*>(pRecord->GetItem(3))->GetValue());
  EXPECT_EQ(0x01200011, pRecord->GetItem(4)->GetAlignment());
  const COleVariant& value = static_cast<CXTPReportRecordItemVariant*>(pRecord->GetItem(5))->GetValue();
  // Checked with ASSERT first, because V_BSTR reads a union member that is valid for this type
  // alone.
  ASSERT_EQ(VT_BSTR, V_VT(&value));
  EXPECT_STREQ(L"variant text", V_BSTR(&value));

  ASSERT_NE(nullptr, pRecord->GetItemPreview());
  EXPECT_EQ(L"the preview", pRecord->GetItemPreview()->GetPreviewText());
  EXPECT_EQ(pRecord, pRecord->GetItemPreview()->GetRecord());
  ASSERT_TRUE(pRecord->HasChildren());
  CXTPReportRecord* pChild = pRecord->GetChilds()->GetAt(0);
  // The child belongs to its parent's child collection, not to the top-level one.
  EXPECT_EQ(pRecord->GetChilds(), pChild->GetRecords());
  EXPECT_EQ(L"child", pChild->GetItem(0)->GetCaption(nullptr));
  pLoaded->InternalRelease();
  pSaved->InternalRelease();
}

TEST_P(ReportPersistenceTest, LoadingReplacesWhatWasThere) {
  // A bare record without items or preview: the load must give back one record and may not invent
  // contents for it.
  CXTPReportRecords* pEmpty = new CXTPReportRecords();
  pEmpty->Add(new CXTPReportRecord());
  CXTPReportRecords* pLoaded = GetParam().roundTrip(pEmpty, 39);
  ASSERT_EQ(1, pLoaded->GetCount());
  EXPECT_EQ(0, pLoaded->GetAt(0)->GetItemCount());
  EXPECT_EQ(nullptr, pLoaded->GetAt(0)->GetItemPreview());
  pLoaded->InternalRelease();
  pEmpty->InternalRelease();
}

INSTANTIATE_TEST_SUITE_P(Stores, ReportPersistenceTest,
                         ::testing::Values(StoreCase{"Archive", ArchiveRoundTrip},
                                           StoreCase{"Xml", XmlRoundTrip}),
                         [](const ::testing::TestParamInfo<StoreCase>& info) {
                           // The text becomes the last part of the test's name, where googletest
                           // allows letters, digits and underscores alone.
                           return std::string(info.param.name);
                         });

// The text stores gate by the stored "Schema"; the binary store gates by the
// schema in each object's class record, which is always the class's own.
TEST(ReportSchemaTest, SchemaGatesChildrenAndCaption) {
  // A plain TEST without the fixture, so the live count is taken and compared by hand.
  const LONG nLive = CXTPReportDataAllocator::GetLiveCount();
  CXTPReportRecords* pSaved = ReportPersistenceTest::MakeRecords();
  // At 21 the children are left out while the caption is still stored.
  CXTPReportRecords* pLoaded21 = XmlRoundTrip(pSaved, 21);
  EXPECT_FALSE(pLoaded21->GetAt(0)->HasChildren());
  EXPECT_EQ(L"Explicit caption", pLoaded21->GetAt(0)->GetItem(0)->GetCaption(nullptr));
  CXTPReportRecords* pLoaded16 = XmlRoundTrip(pSaved, 16);
  // Text items show their value once the caption is not stored.
  EXPECT_EQ(L"<go there now>", pLoaded16->GetAt(0)->GetItem(0)->GetCaption(nullptr));
  // The field itself is empty, so the text above was computed by GetCaption and not loaded.
  EXPECT_EQ(L"", pLoaded16->GetAt(0)->GetItem(0)->m_strCaption);
  pLoaded16->InternalRelease();
  pLoaded21->InternalRelease();
  pSaved->InternalRelease();
  EXPECT_EQ(nLive, CXTPReportDataAllocator::GetLiveCount());
}

// An item loaded from a "Hyperlinks" section without entries loses the
// hyperlinks it had.
TEST(ReportItemPersistenceTest, EmptyHyperlinkSectionRemovesHyperlinks) {
  CXTPReportRecordItem plain;
  const Bytes bytes = zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    plain.DoPropExchange(&px);
  });
  CXTPReportRecordItemText target(L"[url]a[/url] and [url]b[/url]");
  ASSERT_EQ(2, target.GetHyperlinksCount());
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    // The qualified call bypasses virtual dispatch. The bytes were written by a plain base item,
    // so the base part alone may read them; the text item's own exchange could expect data that is
    // not in the stream.
    target.CXTPReportRecordItem::DoPropExchange(&px);
  });
  EXPECT_EQ(0, target.GetHyperlinksCount());
}

// A chain of child records as deep as nDepth.
CXTPReportRecords* MakeChain(int nDepth) {
  CXTPReportRecords* pTop = new CXTPReportRecords();
  CXTPReportRecord* pRecord = pTop->Add(new CXTPReportRecord());
  // Starts at 1 because the top record is already the first level: MakeChain(1) is a single
  // record, MakeChain(40) adds 39 below it.
  for (int i = 1; i < nDepth; i++) pRecord = pRecord->GetChilds()->Add(new CXTPReportRecord());
  return pTop;
}

TEST(ReportLoadBoundsTest, DeepNestingIsRefusedWithoutLeaks) {
  const LONG nLive = CXTPReportDataAllocator::GetLiveCount();
  // 40 levels must load and 200 must be refused. The limit lies somewhere between, and the test
  // does not pin the exact number.
  CXTPReportRecords* pShallow = MakeChain(40);
  CXTPReportRecords* pLoaded = ArchiveRoundTrip(pShallow, 39);
  EXPECT_TRUE(pLoaded->GetAt(0)->HasChildren());
  pLoaded->InternalRelease();
  pShallow->InternalRelease();

  CXTPReportRecords* pDeep = MakeChain(200);
  const Bytes bytes = SaveRecordsToBytes(pDeep, 39);
  // Released before the load, so a difference in the live count at the end can come from the
  // refused load alone.
  pDeep->InternalRelease();
  // Should the load succeed after all, the result is released at once and the failure shows as a
  // wrong cause, not as a leak as well.
  const int cause = zel::testing::ArchiveCause([&] { LoadRecordsFromBytes(bytes)->InternalRelease(); });
  EXPECT_EQ(CArchiveException::genericException, cause);
  EXPECT_EQ(nLive, CXTPReportDataAllocator::GetLiveCount());
}

TEST(ReportLoadBoundsTest, HugeCountsAreRefusedAtOnce) {
  // An empty collection's stream ends with its record count: replace it by
  // 0xFFFF followed by a 32-bit count far above any real report.
  CXTPReportRecords empty;
  Bytes bytes = SaveRecordsToBytes(&empty, 39);
  ASSERT_GE(bytes.size(), 2u);
  // CArchive writes a count below 0xFFFF as one 16-bit word, so the zero count takes exactly the
  // last two bytes.
  bytes.resize(bytes.size() - 2);
  // Lowest byte first, the 32-bit count reads 0x70000000, about 1.9 billion records, with no data
  // behind it.
  for (BYTE b : {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x70}) bytes.push_back(b);
  const DWORD dwStart = GetTickCount();
  EXPECT_EQ(CArchiveException::genericException,
            zel::testing::ArchiveCause([&] { LoadRecordsFromBytes(bytes)->InternalRelease(); }));
  // The unsigned difference stays right even if the tick counter wraps during the load. A loader
  // that believed the count and began making records would exceed the two seconds.
  EXPECT_LT(GetTickCount() - dwStart, 2000u);
}

// Any stream: the load ends normally or with a framework exception, and
// nothing it made is left behind.
std::string LoadsSafely(const Bytes& bytes) {
  // Returns an empty string for a good outcome and a description otherwise. Loading successfully
  // and being refused count as equally good.
  const LONG nLive = CXTPReportDataAllocator::GetLiveCount();
  try {
    LoadRecordsFromBytes(bytes)->InternalRelease();
  } catch (CException* e) {
    // MFC exceptions are thrown as pointers and have to be freed with Delete. Anything that is not
    // a CException is not caught here and leaves the function.
    e->Delete();
  }
  if (CXTPReportDataAllocator::GetLiveCount() != nLive) return "objects left behind";
  return std::string();
}

TEST(ReportLoadRobustness, MutatedRecordStreams) {
  CXTPReportRecords* pRecords = new CXTPReportRecords();
  CXTPReportRecord* pRecord = pRecords->Add(new CXTPReportRecord());
  pRecord->AddItem(new CXTPReportRecordItemText(L"[url]a[/url]"));
  pRecord->AddItem(new CXTPReportRecordItemNumber(2));
  pRecord->AddItem(new CXTPReportRecordItemDateTime(COleDateTime(2024, 1, 2, 3, 4, 5)));
  // A long gives a numeric variant, where the round-trip tests use a string.
  pRecord->AddItem(new CXTPReportRecordItemVariant(COleVariant(7L)));
  pRecord->SetPreviewItem(new CXTPReportRecordItemPreview(L"p"));
  pRecord->GetChilds()->Add(new CXTPReportRecord());
  // The mutations start from a valid stream with links, several item types, a preview and a child,
  // so changed bytes can reach the loaders of each.
  const Bytes sample = SaveRecordsToBytes(pRecords, 39);
  pRecords->InternalRelease();
  zel::testing::FuzzOptions options;
  options.count = 20000;
  zel::testing::FuzzBytes({sample}, LoadsSafely, zel::testing::FromEnvironment(options));
}

}  // namespace
