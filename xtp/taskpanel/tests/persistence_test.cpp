/*
 * Checks that groups and items survive being stored and read back, through a binary archive, an
 * XML file and the clipboard block used for dragging. Fill builds the reference content, the save
 * and load helpers carry it to a second panel, and Get with ExpectUngatedKeys inspect what
 * arrived. One DoPropExchange serves both directions, and the exchange object decides whether it
 * reads or writes. The drag tests then feed CreateFromBlock damaged input, which must give either
 * no item or a proper one that the caller releases.
 */
#include <gtest/gtest.h>

#include <string>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "xtp/taskpanel/tests/TaskPanelTesting.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

using namespace taskpanel_testing;
using zel::testing::Bytes;

namespace {

// Two groups whose every key differs from its default.
void Fill(PanelFixture& f) {
  // The order matters: Get expects this group at index 0 and the collapsed one after it. The group
  // starts without items, so the link added below is the one found at GetAt(0).
  CXTPTaskPanelGroup* p1 = f.AddGroup(0, L"Tasks");
  p1->m_strTooltip = L"Things to do";
  p1->m_nID = 7;
  p1->SetIconIndex(3);
  p1->SetEnabled(FALSE);
  p1->m_nAllowDrag = 4;
  p1->m_bAllowDrop = FALSE;
  p1->m_rcIconPadding = CRect(1, 2, 3, 4);
  p1->m_dwData = 77;
  p1->ShowCaption(FALSE);
  p1->SetExpandable(FALSE);
  p1->SetSpecialGroup(TRUE);
  p1->SetItemLayout(xtpTaskItemLayoutImages);
  p1->m_rcMarginsInner = CRect(5, 6, 7, 8);
  p1->m_rcMarginsOuter = CRect(1, 1, 2, 2);
  p1->m_szItemIcon = CSize(24, 24);
  CXTPTaskPanelGroupItem* pItem = p1->AddLinkItem(0);
  pItem->SetIconIndex(5);
  pItem->SetCaption(L"Open");
  pItem->SetVisible(FALSE);
  pItem->m_rcMargins = CRect(2, 3, 4, 5);
  pItem->SetBold(TRUE);
  pItem->SetSize(CSize(40, 30));
  pItem->SetItemSelected(TRUE);
  pItem->SetAutoHeight(TRUE);
  pItem->SetDragText(L"Open it");
  pItem->SetTextColor(RGB(1, 2, 3));
  pItem->m_dwData = 99;
  CXTPTaskPanelGroup* p2 = f.AddGroup(1, L"Other");
  // The second group is collapsed while the first stays open, so both values of the expanded state
  // go through each round trip.
  f.m_panel.ExpandGroup(p2, FALSE);
}

// Borrowed pointers into a panel, valid only as long as the fixture they came from.
struct Loaded {
  CXTPTaskPanelGroup* p1;
  CXTPTaskPanelGroup* p2;
  CXTPTaskPanelGroupItem* pItem;
};

Loaded Get(PanelFixture& f) {
  EXPECT_EQ(f.m_panel.GetGroupCount(), 2);
  // A function that returns a value cannot use ASSERT_, so a wrong count is reported and answered
  // with null pointers. Callers test p1 before they go on.
  if (f.m_panel.GetGroupCount() != 2) return {nullptr, nullptr, nullptr};
  CXTPTaskPanelGroup* p1 = f.m_panel.GetAt(0);
  return {p1, f.m_panel.GetAt(1), p1->GetAt(0)};
}

// Covers the keys that every tested schema keeps. Visibility, icon padding, auto height, drag
// text, text colour and item data depend on the schema and are checked by the callers.
void ExpectUngatedKeys(const Loaded& l) {
  EXPECT_STREQ(l.p1->GetCaption(), L"Tasks");
  EXPECT_STREQ(l.p1->GetTooltip(), L"Things to do");
  EXPECT_EQ(l.p1->GetID(), 7u);
  EXPECT_EQ(l.p1->GetIconIndex(), 3);
  EXPECT_FALSE(l.p1->IsEnabled());
  EXPECT_EQ(l.p1->m_nAllowDrag, 4);
  EXPECT_FALSE(l.p1->m_bAllowDrop);
  EXPECT_FALSE(l.p1->IsCaptionVisible());
  EXPECT_FALSE(l.p1->m_bExpandable);
  EXPECT_TRUE(l.p1->IsSpecialGroup());
  EXPECT_EQ(l.p1->m_nItemLayout, xtpTaskItemLayoutImages);
  EXPECT_EQ(l.p1->m_rcMarginsInner, CRect(5, 6, 7, 8));
  EXPECT_EQ(l.p1->m_rcMarginsOuter, CRect(1, 1, 2, 2));
  EXPECT_EQ(l.p1->m_szItemIcon, CSize(24, 24));
  EXPECT_TRUE(l.p1->IsExpanded());
  EXPECT_FALSE(l.p2->IsExpanded());
  ASSERT_NE(l.pItem, nullptr);
  EXPECT_EQ(l.pItem->GetType(), xtpTaskItemTypeLink);
  EXPECT_EQ(l.pItem->GetIconIndex(), 5);
  EXPECT_STREQ(l.pItem->GetCaption(), L"Open");
  EXPECT_EQ(l.pItem->m_rcMargins, CRect(2, 3, 4, 5));
  EXPECT_TRUE(l.pItem->IsBold());
  EXPECT_EQ(l.pItem->GetSize(), CSize(40, 30));
  EXPECT_TRUE(l.pItem->IsItemSelected());
  // The links to the group and the panel are not stored values; loading has to set them up anew
  // for the receiving panel.
  EXPECT_EQ(l.pItem->GetItemGroup(), l.p1);
  EXPECT_EQ(l.pItem->GetTaskPanel(), l.p1->GetTaskPanel());
  EXPECT_EQ(l.p2->GetItems()->GetCount(), 1);
}

// Only the groups collection is stored, not the panel around it, so LoadGroups must hand the bytes
// to the same kind of collection.
Bytes SaveGroups(PanelFixture& f) {
  return zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    f.m_panel.GetGroups()->DoPropExchange(&px);
  });
}

void LoadGroups(PanelFixture& f, const Bytes& bytes) {
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    f.m_panel.GetGroups()->DoPropExchange(&px);
  });
}

void XmlRoundTrip(PanelFixture& from, PanelFixture& to, int nSchema) {
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"panel.xml";
  {
    auto* pPX = new CXTPPropExchangeXMLNode(FALSE, nullptr, L"TaskPanel");
    // The schema must be set before ExchangeSchema, which puts it into the document. The loading
    // side is not told nSchema and calls ExchangeSchema at the same point, before the groups are
    // read.
    pPX->m_nSchema = nSchema;
    pPX->ExchangeSchema();
    from.m_panel.GetGroups()->DoPropExchange(pPX);
    EXPECT_EQ(S_OK, pPX->SaveToFile(path.c_str()));
    // The exchange object is reference counted and created with new; this release gives up the
    // only reference held here. The writer is finished before the reader opens the same file.
    pPX->InternalRelease();
  }
  auto* pPX = new CXTPPropExchangeXMLNode(TRUE, nullptr, L"TaskPanel");
  EXPECT_TRUE(pPX->LoadFromFile(path.c_str()));
  pPX->ExchangeSchema();
  to.m_panel.GetGroups()->DoPropExchange(pPX);
  pPX->InternalRelease();
}

// A block under the panel's clipboard format, as a drag source caches it.
Bytes DragBlock(CXTPTaskPanelItem* pItem) {
  COleDataSource source;
  EXPECT_TRUE(pItem->CacheDragData(&source, FALSE));
  COleDataObject data;
  data.Attach(source.GetDataObject(TRUE));
  HGLOBAL h = data.GetGlobalData(CXTPTaskPanelItem::GetClipboardFormat());
  Bytes bytes;
  // GetGlobalData hands over a memory block that the caller must free. If the format is not
  // offered, the result stays empty.
  if (h) {
    const BYTE* p = static_cast<const BYTE*>(::GlobalLock(h));
    // GlobalSize may be larger than the size that was asked for, so the bytes can end in padding
    // that is not part of the stored item.
    bytes.assign(p, p + ::GlobalSize(h));
    ::GlobalUnlock(h);
    ::GlobalFree(h);
  }
  return bytes;
}

// Gives null for a block that is rejected; otherwise the caller owns the item and must call
// InternalRelease.
CXTPTaskPanelItem* FromBlock(const Bytes& bytes) {
  return CXTPTaskPanelItem::CreateFromBlock(bytes.data(), bytes.size());
}

}  // namespace

TEST(TaskPanelPersistence, ArchiveRoundTripKeepsEveryKey) {
  PanelFixture from, to;
  Fill(from);
  // The target starts with a group of its own. Get insists on exactly two groups, so this one must
  // be gone after loading and not be added to.
  to.AddGroup(3);
  LoadGroups(to, SaveGroups(from));
  const Loaded l = Get(to);
  if (!l.p1) return;
  ExpectUngatedKeys(l);
  EXPECT_FALSE(l.pItem->IsVisible());
  EXPECT_EQ(l.p1->m_rcIconPadding, CRect(1, 2, 3, 4));
  EXPECT_EQ(l.p1->GetItemData(), 77u);
  EXPECT_TRUE(l.pItem->IsAutoHeight());
  EXPECT_STREQ(l.pItem->GetDragText(), L"Open it");
  EXPECT_EQ(l.pItem->GetTextColor(), RGB(1, 2, 3));
  EXPECT_EQ(l.pItem->GetItemData(), 99u);
}

// Neighbouring rows bracket the gates. Visibility, icon padding and auto height appear between
// schema 8 and 9, drag text between 9 and 17, and text colour and item data between 17 and 39.
TEST(TaskPanelPersistence, XmlKeysFollowTheSchemaGates) {
  struct {
    int schema;
    bool visible, autoHeight, dragText, data;
  } cases[] = {{39, true, true, true, true},
               {17, true, true, true, false},
               {9, true, true, false, false},
               {8, false, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.schema);
    PanelFixture from, to;
    Fill(from);
    XmlRoundTrip(from, to, c.schema);
    const Loaded l = Get(to);
    // Moves on to the next schema, so one failed load does not hide the results of the others.
    if (!l.p1) continue;
    ExpectUngatedKeys(l);
    // Fill hides the item, so finding it hidden means the key was carried over. Finding it visible
    // means the key was left out and the default applied.
    EXPECT_EQ(!l.pItem->IsVisible(), c.visible);
    EXPECT_EQ(l.p1->m_rcIconPadding == CRect(1, 2, 3, 4), c.visible);
    EXPECT_EQ(l.pItem->IsAutoHeight() != FALSE, c.autoHeight);
    EXPECT_EQ(l.pItem->GetDragText() == L"Open it", c.dragText);
    EXPECT_EQ(l.pItem->GetTextColor() == RGB(1, 2, 3), c.data);
    EXPECT_EQ(l.p1->GetItemData() == 77u, c.data);
  }
}

TEST(TaskPanelPersistence, ASectionOfAForeignClassRaisesBadClass) {
  PanelFixture f;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(1);
  // A group item's collection stores groups: a class its elements cannot be.
  const Bytes bytes = zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    f.m_panel.GetGroups()->DoPropExchange(&px);
  });
  PanelFixture to;
  // The groups' bytes are read through an items collection, and the cause of the exception is
  // compared, so a failure of another kind does not pass for a class mismatch.
  const int cause = zel::testing::ArchiveCause([&] {
    zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
      CXTPPropExchangeArchive px(ar);
      pGroup->GetItems()->DoPropExchange(&px);
    });
  });
  EXPECT_EQ(cause, CArchiveException::badClass);
}

TEST(TaskPanelDragData, ItemsAndGroupsTravelThroughADataObject) {
  PanelFixture f;
  Fill(f);
  CXTPTaskPanelGroupItem* pItem = f.m_panel.GetAt(0)->GetAt(0);
  COleDataSource source;
  // TRUE is passed here and for the item without drag text further down, so the missing CF_TEXT
  // there comes from the missing text and not from the argument.
  ASSERT_TRUE(pItem->CacheDragData(&source, TRUE));
  COleDataObject data;
  data.Attach(source.GetDataObject(TRUE));
  ASSERT_TRUE(data.IsDataAvailable(CF_TEXT));
  HGLOBAL hText = data.GetGlobalData(CF_TEXT);
  ASSERT_NE(hText, nullptr);
  // CF_TEXT holds ANSI characters, hence the narrow literal for a text that was set as a wide
  // string.
  EXPECT_STREQ(static_cast<const char*>(::GlobalLock(hText)), "Open it");
  ::GlobalUnlock(hText);
  ::GlobalFree(hText);

  CXTPTaskPanelItem* pCopy = CXTPTaskPanelItem::CreateFromOleData(&data);
  ASSERT_NE(pCopy, nullptr);
  ASSERT_TRUE(pCopy->IsKindOf(RUNTIME_CLASS(CXTPTaskPanelGroupItem)));
  EXPECT_STREQ(pCopy->GetCaption(), L"Open");
  EXPECT_EQ(static_cast<CXTPTaskPanelGroupItem*>(pCopy)->GetTextColor(), RGB(1, 2, 3));
  // A dropped copy belongs to no panel until it is inserted somewhere, so the test has to release
  // it itself.
  EXPECT_EQ(pCopy->GetTaskPanel(), nullptr);
  pCopy->InternalRelease();

  CXTPTaskPanelItem* pGroupCopy = FromBlock(DragBlock(f.m_panel.GetAt(1)));
  ASSERT_NE(pGroupCopy, nullptr);
  ASSERT_TRUE(pGroupCopy->IsGroup());
  EXPECT_STREQ(pGroupCopy->GetCaption(), L"Other");
  EXPECT_EQ(static_cast<CXTPTaskPanelGroup*>(pGroupCopy)->GetItems()->GetCount(), 1);
  pGroupCopy->InternalRelease();

  // Without drag text only the panel's own format is offered.
  COleDataSource plain;
  ASSERT_TRUE(f.m_panel.GetAt(1)->GetAt(0)->CacheDragData(&plain, TRUE));
  COleDataObject plainData;
  plainData.Attach(plain.GetDataObject(TRUE));
  EXPECT_FALSE(plainData.IsDataAvailable(CF_TEXT));
}

TEST(TaskPanelDragData, BogusBlocksGiveNoItem) {
  PanelFixture f;
  Fill(f);
  const Bytes valid = DragBlock(f.m_panel.GetAt(1));
  // The block must be long enough for the truncation loop to run at all; with an empty one every
  // check would be skipped and the test would still pass.
  ASSERT_GT(valid.size(), 8u);
  // Every truncation.
  for (size_t n = 1; n + 1 < valid.size(); ++n) {
    // The longest cut tried is size - 2 bytes; a block that lacks only its last byte is not
    // tested.
    Bytes cut(valid.begin(), valid.begin() + n);
    CXTPTaskPanelItem* p = FromBlock(cut);
    EXPECT_EQ(p, nullptr) << n;
    if (p) p->InternalRelease();
  }
  // Writes a valid class entry followed by chosen bytes, so the reader gets past the class lookup,
  // or fails on the kind of class, before it meets the tail.
  auto classOnly = [](CRuntimeClass* pClass, const Bytes& tail) {
    Bytes bytes = zel::testing::ArchiveBytes([&](CArchive& ar) { ar.WriteClass(pClass); });
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
  };
  // A group with an empty items section, its count then made huge.
  CXTPTaskPanelGroup* pEmpty = f.AddGroup(0, L"E");
  // The empty section's zero count ends the block, perhaps followed by padding. The trailing zeros
  // are stripped so that the bytes added below land where that count was.
  Bytes huge = DragBlock(pEmpty);
  while (!huge.empty() && huge.back() == 0) huge.pop_back();
  huge.insert(huge.end(), {0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF});
  struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"huge section count", huge},
      {"huge string length",
       classOnly(RUNTIME_CLASS(CXTPTaskPanelGroupItem),
                 {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F})},
      {"a class that is no item", classOnly(RUNTIME_CLASS(CXTPTaskPanelItems), Bytes(64, 0))},
      {"a frame class", classOnly(RUNTIME_CLASS(CMemFile), Bytes(64, 0))},
      {"an unknown class", {0xFF, 0xFF, 0x27, 0x00, 0x04, 0x00, 'C', 'X', 'Y', 'Z', 0, 0}},
      {"an object reference", {0x01, 0x00, 0, 0}},
      {"nothing", {0x00}},
  };
  for (const auto& c : cases) {
    CXTPTaskPanelItem* p = FromBlock(c.bytes);
    EXPECT_EQ(p, nullptr) << c.name;
    if (p) p->InternalRelease();
  }
  // A data object that offers no format and a null pointer must both be answered with null.
  COleDataSource empty;
  COleDataObject none;
  none.Attach(empty.GetDataObject(TRUE));
  EXPECT_EQ(CXTPTaskPanelItem::CreateFromOleData(&none), nullptr);
  EXPECT_EQ(CXTPTaskPanelItem::CreateFromOleData(nullptr), nullptr);
}

// The class in the block decides whether a group or an item is made, and the stored type is
// adjusted to fit. An item stored with the group type or the unknown value 57 comes back as text,
// a control keeps its type, and a group stored as a link is a group again.
TEST(TaskPanelDragData, ATypeFieldCannotTurnAnItemIntoAGroup) {
  PanelFixture f;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(1);
  struct {
    CXTPTaskPanelItem* pItem;
    int nStored, nLoaded;
  } cases[] = {{pGroup->GetAt(0), xtpTaskItemTypeGroup, xtpTaskItemTypeText},
               {pGroup->GetAt(0), 57, xtpTaskItemTypeText},
               {pGroup->GetAt(0), xtpTaskItemTypeControl, xtpTaskItemTypeControl},
               {pGroup, xtpTaskItemTypeLink, xtpTaskItemTypeGroup}};
  for (const auto& c : cases) {
    c.pItem->SetType(c.nStored);
    CXTPTaskPanelItem* pCopy = FromBlock(DragBlock(c.pItem));
    ASSERT_NE(pCopy, nullptr) << c.nStored;
    EXPECT_EQ(pCopy->GetType(), c.nLoaded) << c.nStored;
    EXPECT_EQ(pCopy->IsGroup(), c.pItem == pGroup);
    pCopy->InternalRelease();
  }
}

TEST(TaskPanelDragData, MutatedBlocksNeitherCrashNorHang) {
  PanelFixture f;
  Fill(f);
  // Three different starting points for the mutations: a group with nearly every key set, a plain
  // collapsed group, and a single item.
  const std::vector<Bytes> samples = {DragBlock(f.m_panel.GetAt(0)), DragBlock(f.m_panel.GetAt(1)),
                                      DragBlock(f.m_panel.GetAt(0)->GetAt(0))};
  zel::testing::GuardedBuffer buffer;
  zel::testing::FuzzOptions options;
  options.count = 50000;
  zel::testing::FuzzBytes(
      samples,
      [&](const Bytes& bytes) -> std::string {
        // The block is parsed at the address Place returns, not in the vector's own storage.
        const BYTE* p = buffer.Place(bytes);
        CXTPTaskPanelItem* pItem = CXTPTaskPanelItem::CreateFromBlock(p, bytes.size());
        // Rejecting a mutated block is a good outcome, so an empty reason is returned. If an
        // object does come back, it must really be an item, and it is released in either case.
        if (pItem == nullptr) return std::string();
        std::string reason;
        if (!pItem->IsKindOf(RUNTIME_CLASS(CXTPTaskPanelItem))) reason = "not an item";
        pItem->InternalRelease();
        return reason;
      },
      zel::testing::FromEnvironment(options));
}
