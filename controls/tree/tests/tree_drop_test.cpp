// The Tree's drop target called directly, as the drag loop calls it, with
// data objects that offer "ZEL_TREE_CONTROL" as a tree does: the drag state
// of the process is set as a running drag of another tree sets it (or left
// empty, as for data from another process). Drop marks, the Insert places,
// refused sources, the automatic expansion and scrolling on the tree's
// clock, the copies and moves of a drop with OnDrop; the drag formats'
// texts, the drag image's pixels (item images with their transparency) and
// its fading.
#include <gtest/gtest.h>
#include <windows.h>

// After windows.h.
#include <FreeImage.h>
#include <gdiplus.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "controls/tree/tests/TreeInputOnForm.h"
#include "core/graphics/ZELDraw.h"
#include "core/graphics/ZELImage.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/TempDir.h"

namespace {

using Access = CZELTreeCtrlTestAccess;
using zel::tree_testing::FakeTime;

class TreeDropOnForm : public zel::tree_testing::TreeInputOnForm {
 protected:
  void TearDown() override {
    EndFakeDrag();
    TreeInputOnForm::TearDown();
  }
  CZELTreeCtrl* Named(LPCWSTR id, const std::vector<std::wstring>& records) {
    CZELTreeCtrl* p = Tree(records);
    if (p != nullptr) p->SetCtrlEntId(id);
    return p;
  }
  // The drag state of a running drag of these items of source.
  static void FakeDrag(CZELTreeCtrl* source, const std::vector<LPCWSTR>& keys) {
    auto& drag = IZELTreeAccessor::GetDragState();
    drag.pSource = source;
    drag.items.RemoveAll();
    for (LPCWSTR k : keys) {
      CZELTreeItem* item = source->FindItem(k);
      item->SetState(CZELTreeItem::kDragging, TRUE);
      drag.items.Add(item);
    }
  }
  static void EndFakeDrag() {
    auto& drag = IZELTreeAccessor::GetDragState();
    drag.pSource = nullptr;
    drag.pTarget = nullptr;
    drag.items.RemoveAll();
  }
  // Data as a tree's drag offers it (the content is never read).
  void OfferTreeData() {
    m_source = std::make_unique<COleDataSource>();
    const CLIPFORMAT cf = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"ZEL_TREE_CONTROL"));
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4);
    m_source->CacheGlobalData(cf, h);
    m_data.Attach(m_source->GetDataObject(TRUE));
  }
  // Shown items: the middle of the key's label; the lower or upper quarter.
  static CPoint Lower(CZELTreeCtrl* p, LPCWSTR key) {
    const CZELTreeLocale* row = p->FindItem(key)->GetLocale();
    return CPoint(At(p, key).x, row->m_nTop + row->m_nHeight * 3 / 4);
  }
  static CPoint Upper(CZELTreeCtrl* p, LPCWSTR key) {
    const CZELTreeLocale* row = p->FindItem(key)->GetLocale();
    return CPoint(At(p, key).x, row->m_nTop + row->m_nHeight / 4);
  }
  static std::wstring KeyOf(const CZELTreeItem* item) {
    return item != nullptr ? std::wstring(item->GetKey()) : L"-";
  }
  // "on before after" marks, "-" for none.
  static std::wstring Marks(CZELTreeCtrl* p) {
    return KeyOf(Access::DropOn(p)) + L" " + KeyOf(Access::DropBefore(p)) + L" " +
           KeyOf(Access::DropAfter(p));
  }
  static std::wstring ParentKey(CZELTreeCtrl* p, LPCWSTR key) {
    CZELTreeItem* item = p->FindItem(key);
    return item == nullptr ? L"(none)" : std::wstring(item->GetParentKey());
  }
  // Enter and move to pt, as the loop does.
  DROPEFFECT Over(CZELTreeCtrl* p, CPoint pt) {
    p->DragEnter(&m_data, 0, pt);
    return p->DragOver(&m_data, 0, pt);
  }
  std::vector<std::wstring> DropEvents() {
    std::vector<std::wstring> out;
    for (const std::wstring& e : TreeEvents())
      if (e.rfind(L"9:", 0) == 0) out.push_back(e);
    return out;
  }

  std::unique_ptr<COleDataSource> m_source;
  COleDataObject m_data;
};

TEST_F(TreeDropOnForm, ARefusedSourceShowsNoMarksButKeepsTheEffectAndDropsNothing) {
  CZELTreeCtrl* a = Named(L"A", {L"1|X"});
  CZELTreeCtrl* b = Named(L"B", {L"1|T"});
  ASSERT_NE(b, nullptr);
  Disp(b).SetProperty(L"DropSources", L"NOSUCHTREE");
  Disp(b).SetProperty(L"AutoDrop", L"1");
  FakeDrag(a, {L"X"});
  OfferTreeData();
  EXPECT_EQ(b->DragEnter(&m_data, 0, At(b, L"T")), static_cast<DROPEFFECT>(DROPEFFECT_COPY));
  EXPECT_FALSE(b->IsDropAllowed());
  EXPECT_EQ(b->DragOver(&m_data, 0, At(b, L"T")), static_cast<DROPEFFECT>(DROPEFFECT_COPY));
  EXPECT_EQ(Marks(b), L"- - -");
  b->Drop(&m_data, DROPEFFECT_COPY, At(b, L"T"));
  EXPECT_EQ(b->FindItem(L"X"), nullptr);
  EXPECT_TRUE(DropEvents().empty());
  // Named, the source is taken.
  Disp(b).SetProperty(L"DropSources", L"a");
  FakeDrag(a, {L"X"});
  b->DragEnter(&m_data, 0, At(b, L"T"));
  EXPECT_TRUE(b->IsDropAllowed());
}

TEST_F(TreeDropOnForm, InsertMarksFollowTheRowHalvesAndTheDropNamesItsPlace) {
  CZELTreeCtrl* a = Named(L"A", {L"1|X"});
  CZELTreeCtrl* b = Named(L"B", {L"1|T1", L"1|T2", L"1|T3"});
  ASSERT_NE(b, nullptr);
  Disp(b).SetProperty(L"DropBehavior", L"Insert");
  Disp(b).SetProperty(L"AutoDrop", L"1");
  OfferTreeData();
  const CPoint below(At(b, L"T3").x, b->FindItem(L"T3")->GetLocale()->m_nTop + 40);
  struct Case {
    CPoint pt;
    const wchar_t* marks;
    const wchar_t* event;
    const wchar_t* order;
  } cases[] = {
      {Upper(b, L"T1"), L"T1 T1 -", L"9:A|X|T1|Before|0|0", L"X T1 T2 T3"},
      {Lower(b, L"T1"), L"T1 T2 T1", L"9:A|X|T2|Before|0|0", L"T1 X T2 T3"},
      {Lower(b, L"T3"), L"T3 - T3", L"9:A|X|T3|After|0|0", L"T1 T2 T3 X"},
      {below, L"T3 - T3", L"9:A|X|T3|After|0|0", L"T1 T2 T3 X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marks);
    Disp(b).SetProperty(L"ItemList", List({L"1|T1", L"1|T2", L"1|T3"}));
    Paint(b);
    TreeEvents();
    FakeDrag(a, {L"X"});
    EXPECT_EQ(Over(b, c.pt), static_cast<DROPEFFECT>(DROPEFFECT_COPY));
    EXPECT_EQ(Marks(b), c.marks);
    EXPECT_TRUE(Access::DropOnItem(b));
    b->Drop(&m_data, DROPEFFECT_COPY, c.pt);
    EXPECT_EQ(DropEvents(), std::vector<std::wstring>{c.event});
    std::wstring order;
    CZELTreeItem* root = b->FindItem(L"");
    for (int i = 0; i < root->GetChildCount(); ++i)
      order += (i > 0 ? L" " : L"") + std::wstring(root->GetChild(i)->GetKey());
    EXPECT_EQ(order, c.order);
    // The drop ends the drag state and the marks.
    EXPECT_EQ(IZELTreeAccessor::GetDragState().items.GetSize(), 0);
    EXPECT_FALSE(a->FindItem(L"X")->HasState(CZELTreeItem::kDragging));
    EXPECT_EQ(IZELTreeAccessor::GetDragState().pTarget, nullptr);
    EXPECT_EQ(Marks(b), L"- - -");
  }
}

TEST_F(TreeDropOnForm, AnAddDropCopiesOnlyMissingItemsAndFiresOnDrop) {
  CZELTreeCtrl* a = Named(L"A", {L"1|P", L"2|C1", L"2|C2", L"3|G"});
  CZELTreeCtrl* b = Named(L"B", {L"1|T", L"2|P", L"3|C1"});
  ASSERT_NE(b, nullptr);
  Disp(b).SetProperty(L"AutoDrop", L"1");
  FakeDrag(a, {L"P"});
  OfferTreeData();
  EXPECT_EQ(Over(b, At(b, L"T")), static_cast<DROPEFFECT>(DROPEFFECT_COPY));
  EXPECT_EQ(Marks(b), L"T - -");
  EXPECT_TRUE(b->Drop(&m_data, DROPEFFECT_COPY, At(b, L"T")));
  // P and C1 were there: only C2 and G are new, under the existing P.
  EXPECT_EQ(ParentKey(b, L"P"), L"T");
  EXPECT_EQ(ParentKey(b, L"C1"), L"P");
  EXPECT_EQ(ParentKey(b, L"C2"), L"P");
  EXPECT_EQ(ParentKey(b, L"G"), L"C2");
  EXPECT_EQ(b->FindItem(L"P")->GetChildCount(), 2);
  EXPECT_EQ(DropEvents(), std::vector<std::wstring>{L"9:A|P|T|Add|0|0"});
  // The source keeps its items.
  EXPECT_EQ(ParentKey(a, L"G"), L"C2");
}

TEST_F(TreeDropOnForm, ADropWithinTheTreeMovesButNeverIntoTheItemsOwnDescendant) {
  CZELTreeCtrl* a = Named(L"A", {L"1|P", L"2|C", L"1|Q"});
  ASSERT_NE(a, nullptr);
  Disp(a).SetProperty(L"AutoDrop", L"1");
  Disp(a).SetProperty(L"DefExpanded", L"1");
  a->ExpandItem(a->FindItem(L"P"), TRUE);
  Paint(a);
  TreeEvents();
  OfferTreeData();
  FakeDrag(a, {L"P"});
  Over(a, At(a, L"C"));
  a->Drop(&m_data, DROPEFFECT_COPY, At(a, L"C"));
  EXPECT_EQ(ParentKey(a, L"P"), L"");
  EXPECT_EQ(ParentKey(a, L"C"), L"P");
  Paint(a);
  FakeDrag(a, {L"P"});
  Over(a, At(a, L"Q"));
  a->Drop(&m_data, DROPEFFECT_COPY, At(a, L"Q"));
  EXPECT_EQ(ParentKey(a, L"P"), L"Q");
}

TEST_F(TreeDropOnForm, TreeDataOfAnotherProcessMovesNothingAndNamesNoSource) {
  CZELTreeCtrl* b = Named(L"B", {L"1|T"});
  ASSERT_NE(b, nullptr);
  Disp(b).SetProperty(L"AutoDrop", L"1");
  OfferTreeData();
  EXPECT_EQ(Over(b, At(b, L"T")), static_cast<DROPEFFECT>(DROPEFFECT_COPY));
  b->Drop(&m_data, DROPEFFECT_COPY, At(b, L"T"));
  EXPECT_EQ(b->FindItem(L"T")->GetChildCount(), 0);
  EXPECT_EQ(DropEvents(), std::vector<std::wstring>{L"9:||T|Add|0|0"});
}

TEST_F(TreeDropOnForm, EnterAndLeaveFireWithTheSourceAndItsDraggedKeys) {
  CZELTreeCtrl* a = Named(L"A", {L"1|X", L"1|Y"});
  CZELTreeCtrl* b = Named(L"B", {L"1|T"});
  ASSERT_NE(b, nullptr);
  TreeEvents();
  FakeDrag(a, {L"Y", L"X"});
  OfferTreeData();
  SetModifiers(true, false);
  b->DragEnter(&m_data, 0, At(b, L"T"));
  EXPECT_EQ(IZELTreeAccessor::GetDragState().pTarget, static_cast<IZELTreeAccessor*>(b));
  b->DragLeave();
  EXPECT_EQ(TreeEvents(), (std::vector<std::wstring>{L"7:A|Y,X|1|0", L"8:A|Y,X|1|0"}));
  EXPECT_EQ(IZELTreeAccessor::GetDragState().pTarget, nullptr);
  // Without data, and with DropBehavior None, the tree takes nothing.
  EXPECT_EQ(b->DragEnter(nullptr, 0, At(b, L"T")), static_cast<DROPEFFECT>(DROPEFFECT_NONE));
  Disp(b).SetProperty(L"DropBehavior", L"None");
  EXPECT_EQ(b->DragEnter(&m_data, 0, At(b, L"T")), static_cast<DROPEFFECT>(DROPEFFECT_NONE));
  EXPECT_EQ(b->DragOver(&m_data, 0, At(b, L"T")), static_cast<DROPEFFECT>(DROPEFFECT_NONE));
}

TEST_F(TreeDropOnForm, Resting751MsOverACollapsedItemExpandsItOnce) {
  CZELTreeCtrl* a = Named(L"A", {L"1|X"});
  CZELTreeCtrl* b = Named(L"B", {L"1|P", L"2|C"});
  ASSERT_NE(b, nullptr);
  FakeDrag(a, {L"X"});
  OfferTreeData();
  Over(b, At(b, L"P"));
  FakeTime() += 750;
  b->DragOver(&m_data, 0, At(b, L"P"));
  EXPECT_FALSE(b->FindItem(L"P")->IsExpanded());
  FakeTime() += 1;
  b->DragOver(&m_data, 0, At(b, L"P"));
  EXPECT_TRUE(b->FindItem(L"P")->IsExpanded());
  EXPECT_EQ(TreeEvents().back(), L"4:P|1");
  // Not again until the pointer comes to another item.
  b->FindItem(L"P")->SetExpanded(FALSE);
  FakeTime() += 2000;
  b->DragOver(&m_data, 0, At(b, L"P"));
  EXPECT_FALSE(b->FindItem(L"P")->IsExpanded());
  // Switched off, resting expands nothing.
  Disp(b).SetProperty(L"AutoExpandDuringDrag", L"0");
  Over(b, At(b, L"P"));
  FakeTime() += 2000;
  b->DragOver(&m_data, 0, At(b, L"P"));
  EXPECT_FALSE(b->FindItem(L"P")->IsExpanded());
}

TEST_F(TreeDropOnForm, AnItemThatIsNotDroppableTakesNoMarks) {
  CZELTreeCtrl* a = Named(L"A", {L"1|X"});
  CZELTreeCtrl* b = Named(L"B", {L"1|T", L"1|U"});
  ASSERT_NE(b, nullptr);
  Access::SetItemDroppable(b, L"T", L"Never");
  FakeDrag(a, {L"X"});
  OfferTreeData();
  Over(b, At(b, L"T"));
  EXPECT_EQ(Marks(b), L"- - -");
  b->DragOver(&m_data, 0, At(b, L"U"));
  EXPECT_EQ(Marks(b), L"U - -");
}

TEST_F(TreeDropOnForm, DraggedTreeDataScrollsALineNearAnEdgeSoonerTheCloserItIs) {
  // y: from the client's top, or from its bottom when negative. A step
  // waits `after` ms on the tree's clock, then asks; the tree then shows
  // `top` first (-1: the start, nothing fired).
  struct Step {
    DWORD after;
    DROPEFFECT effect;
    int top;
  };
  const struct Case {
    const char* name;
    int from;  // the first shown item before the drag; 99: the last position
    int y;
    std::vector<Step> steps;
  } cases[] = {
      // The first ask scrolls at once: the enter set the last scroll long ago.
      {"top band, 4 px in",
       5,
       4,
       {{0, DROPEFFECT_SCROLL, 4}, {100, DROPEFFECT_SCROLL, -1}, {1, DROPEFFECT_SCROLL, 3}}},
      {"top edge",
       5,
       0,
       {{0, DROPEFFECT_SCROLL, 4},
        {0, DROPEFFECT_SCROLL, -1},
        {1, DROPEFFECT_SCROLL, 3},
        {1, DROPEFFECT_SCROLL, 2}}},
      {"top band, 15 px in",
       5,
       15,
       {{0, DROPEFFECT_SCROLL, 4}, {375, DROPEFFECT_SCROLL, -1}, {1, DROPEFFECT_SCROLL, 3}}},
      {"16 px in is outside", 5, 16, {{0, 0, -1}, {5000, 0, -1}}},
      {"middle", 5, 80, {{0, 0, -1}, {5000, 0, -1}}},
      {"top band at the first item", 0, 4, {{0, 0, -1}, {5000, 0, -1}}},
      {"bottom band, 4 px in",
       5,
       -4,
       {{0, DROPEFFECT_SCROLL, 6}, {100, DROPEFFECT_SCROLL, -1}, {1, DROPEFFECT_SCROLL, 7}}},
      {"bottom band, 15 px in",
       5,
       -15,
       {{0, DROPEFFECT_SCROLL, 6}, {375, DROPEFFECT_SCROLL, -1}, {1, DROPEFFECT_SCROLL, 7}}},
      {"16 px above the bottom is outside", 5, -16, {{0, 0, -1}, {5000, 0, -1}}},
      {"bottom band at the last position", 99, -4, {{0, 0, -1}, {5000, 0, -1}}},
  };
  std::vector<std::wstring> records;
  for (int i = 0; i < 30; ++i) records.push_back(L"1|K" + std::to_wstring(i));
  CZELTreeCtrl* a = Named(L"A", {L"1|X"});
  OfferTreeData();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CZELTreeCtrl* b = Named(L"B", records);
    ASSERT_NE(b, nullptr);
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE};
    ASSERT_TRUE(::GetScrollInfo(b->GetSafeHwnd(), SB_VERT, &si));
    const int limit = si.nMax - static_cast<int>(si.nPage) + 1;
    ASSERT_GT(limit, 7);
    const int from = std::min(c.from, limit);
    ::SendMessageW(b->GetSafeHwnd(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, from), 0);
    CRect client;
    b->GetClientRect(&client);
    const CPoint pt(20, c.y >= 0 ? client.top + c.y : client.bottom + c.y);
    FakeDrag(a, {L"X"});
    b->DragEnter(&m_data, 0, pt);
    TreeEvents();
    int top = from;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      SCOPED_TRACE(testing::Message() << "step " << i);
      FakeTime() += s.after;
      EXPECT_EQ(b->DragScroll(0, pt), s.effect);
      if (s.top >= 0) top = s.top;
      const std::wstring key = L"K" + std::to_wstring(top);
      EXPECT_EQ(Prop(b, L"TopItem"), key);
      EXPECT_EQ(TreeEvents(),
                s.top < 0 ? std::vector<std::wstring>{} : std::vector<std::wstring>{L"10:" + key});
    }
    b->DragLeave();
    EndFakeDrag();
  }
}

TEST_F(TreeDropOnForm, NoScrollWithoutTreeDataOrWithoutAScrollRange) {
  CZELTreeCtrl* a = Named(L"A", {L"1|X"});
  std::vector<std::wstring> records;
  for (int i = 0; i < 30; ++i) records.push_back(L"1|K" + std::to_wstring(i));
  CZELTreeCtrl* b = Named(L"B", records);
  ASSERT_NE(b, nullptr);
  CRect client;
  b->GetClientRect(&client);
  const CPoint nearBottom(20, client.bottom - 2);
  // Data that is not a tree's: no band scrolls.
  m_source = std::make_unique<COleDataSource>();
  m_source->CacheGlobalData(CF_TEXT, ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4));
  m_data.Attach(m_source->GetDataObject(TRUE));
  b->DragEnter(&m_data, 0, nearBottom);
  FakeTime() += 1000;
  EXPECT_EQ(b->DragScroll(0, nearBottom), 0u);
  EXPECT_EQ(Prop(b, L"TopItem"), L"K0");
  b->DragLeave();
  m_data.Release();
  // Tree data over a tree whose items all fit: nothing to scroll.
  CZELTreeCtrl* c = Named(L"C", {L"1|T1", L"1|T2"});
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(::GetWindowLongW(c->GetSafeHwnd(), GWL_STYLE) & WS_VSCROLL, 0);
  c->GetClientRect(&client);
  FakeDrag(a, {L"X"});
  OfferTreeData();
  for (const CPoint pt : {CPoint(20, client.top + 2), CPoint(20, client.bottom - 2)}) {
    c->DragEnter(&m_data, 0, pt);
    FakeTime() += 1000;
    EXPECT_EQ(c->DragScroll(0, pt), 0u) << pt.y;
    EXPECT_EQ(Prop(c, L"TopItem"), L"T1");
    c->DragLeave();
  }
}

// --- The drag formats and the image's fading ---------------------------------------------

TEST_F(TreeDropOnForm, TheDragTextsFollowTheShownOrderAndTheRecordsTheListOrder) {
  CZELTreeCtrl* a = Named(L"A", {L"1|P|Parent", L"2|C|Child", L"3|G|Grand", L"1|Q|Other"});
  ASSERT_NE(a, nullptr);
  a->ExpandItem(a->FindItem(L"P"), TRUE);
  a->ExpandItem(a->FindItem(L"C"), TRUE);
  CZELTreeItemList items;
  for (LPCWSTR k : {L"Q", L"G", L"C"}) items.Add(a->FindItem(k));
  EXPECT_EQ(std::wstring(CZELTreeCtrl::FormatDragText(items)), L"\tChild\r\n\t\tGrand\r\nOther");
  // Each record is the item list's record without its level and key.
  const std::wstring list = Prop(a, L"ItemList");
  auto recordOf = [&](const std::wstring& key) {
    size_t start = list.find(std::wstring(1, g_chVM) + key + g_chVM);
    start += key.size() + 2;
    const size_t end = list.find(g_chFM, start);
    return list.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
  };
  const std::wstring records = std::wstring(CZELTreeCtrl::FormatDragRecords(items));
  EXPECT_EQ(records, recordOf(L"Q") + g_chFM + recordOf(L"G") + g_chFM + recordOf(L"C"));
  EXPECT_EQ(CZELTreeCtrl::FormatDragRecords(CZELTreeItemList()).GetLength(), 0);
}

TEST_F(TreeDropOnForm, TheDragOffersRecordsTextsAndTheirEightBitCopy) {
  CZELTreeCtrl* a = Named(L"A", {L"1|P|Par\u00e9nt", L"2|C|Child"});
  ASSERT_NE(a, nullptr);
  a->ExpandItem(a->FindItem(L"P"), TRUE);
  CZELTreeItemList items;
  items.Add(a->FindItem(L"C"));
  items.Add(a->FindItem(L"P"));
  const CLIPFORMAT cf = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"ZEL_TREE_CONTROL"));
  COleDataSource source;
  CZELTreeCtrl::CacheDragFormats(source, cf, items);
  COleDataObject data;
  data.Attach(source.GetDataObject(TRUE));
  auto bytes = [&](CLIPFORMAT format) {
    std::string out;
    HGLOBAL h = data.GetGlobalData(format);
    if (h == nullptr) return out;
    const char* p = static_cast<const char*>(::GlobalLock(h));
    out.assign(p, ::GlobalSize(h));
    ::GlobalUnlock(h);
    ::GlobalFree(h);
    return out;
  };
  auto wide = [&](CLIPFORMAT format) {
    const std::string b = bytes(format);
    return std::wstring(reinterpret_cast<const wchar_t*>(b.data()), b.size() / 2);
  };
  const std::wstring text = L"Par\u00e9nt\r\n\tChild";
  // Without terminators in the texts; the blocks are zero-filled beyond.
  EXPECT_EQ(std::wstring(wide(CF_UNICODETEXT).c_str()), text);
  const std::wstring records = std::wstring(CZELTreeCtrl::FormatDragRecords(items));
  EXPECT_EQ(std::wstring(wide(cf).c_str()), records);
  EXPECT_NE(records.find(g_chFM), std::wstring::npos);
  char ansi[64] = {};
  ::WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, ansi, sizeof(ansi), nullptr, nullptr);
  EXPECT_EQ(std::string(bytes(CF_TEXT).c_str()), std::string(ansi));
}

TEST_F(TreeDropOnForm, ADragLeavesNoStateBehindAndACancelledStartKeepsItsBits) {
  CZELTreeCtrl* a = Named(L"A", {L"1|X", L"1|Y", L"1|Z"});
  ASSERT_NE(a, nullptr);
  Disp(a).SetProperty(L"SelectBehavior", L"Multi");
  Disp(a).SetProperty(L"SelectedItems", std::wstring(L"Y") + g_chFM + L"X");
  Disp(a).SetProperty(L"DragEnabled", L"1");
  Access::SetItemDraggable(a, L"X", L"Never");
  TreeEvents();
  // No button is down and the pointer is off the tree (where an earlier test
  // of a display may have left the real one): the loop ends at once, as
  // after a drop elsewhere.
  ::SetCursorPos(0, 0);
  a->StartDrag();
  EXPECT_EQ(TreeEvents(), std::vector<std::wstring>{L"6:Y|0|0"});
  auto& drag = IZELTreeAccessor::GetDragState();
  EXPECT_EQ(drag.pSource, nullptr);
  EXPECT_EQ(drag.items.GetSize(), 0);
  EXPECT_FALSE(a->FindItem(L"Y")->HasState(CZELTreeItem::kDragging));
  // Without DragEnabled nothing starts.
  Disp(a).SetProperty(L"DragEnabled", L"0");
  a->StartDrag();
  EXPECT_TRUE(TreeEvents().empty());
  // Cancelled by the host: no loop; the bits stay until the list goes.
  Disp(a).SetProperty(L"DragEnabled", L"1");
  Disp(a).SetProperty(L"DefCancel", L"1");
  a->StartDrag();
  EXPECT_EQ(TreeEvents(), std::vector<std::wstring>{L"6:Y|0|0"});
  EXPECT_TRUE(a->FindItem(L"Y")->HasState(CZELTreeItem::kDragging));
  ASSERT_EQ(drag.items.GetSize(), 1);
  // Removing the item takes it out of the list, though no drag runs.
  Disp(a).Call(L"RemoveItems", {L"Y"});
  EXPECT_EQ(drag.items.GetSize(), 0);
}

TEST_F(TreeDropOnForm, TheDragImageCoversTheDraggedRowsInALayeredToolPopup) {
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartupInput input;
  ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
  CZELDraw::Initialize();  // the library does both when it loads
  CZELTreeCtrl* a = Named(L"A", {L"1|X|Item X", L"1|Y|Longer item Y", L"1|Z"});
  ASSERT_NE(a, nullptr);
  Disp(a).SetProperty(L"SelectBehavior", L"Multi");
  Disp(a).SetProperty(L"SelectedItems", std::wstring(L"X") + g_chFM + L"Y");
  Paint(a);
  CZELTreeItemList items;
  items.Add(a->FindItem(L"X"));
  items.Add(a->FindItem(L"Y"));
  CRect expected = a->FindItem(L"X")->GetLocale()->m_rcItem;
  expected.UnionRect(&expected, &a->FindItem(L"Y")->GetLocale()->m_rcItem);
  a->ClientToScreen(&expected);
  CWnd window;
  CRect rect;
  a->CreateDragWindow(rect, window, items, expected.left + 3, expected.top + 3);
  EXPECT_EQ(rect, expected);
  ASSERT_NE(window.GetSafeHwnd(), nullptr);
  wchar_t title[64] = {};
  ::GetWindowTextW(window.GetSafeHwnd(), title, 64);
  EXPECT_STREQ(title, L"ZEL Tree Drag Window");
  const LONG ex = ::GetWindowLongW(window.GetSafeHwnd(), GWL_EXSTYLE);
  EXPECT_EQ(ex & (WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW),
            WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW);
  // Owned by the tree, which the system records as the tree's form.
  EXPECT_EQ(::GetWindow(window.GetSafeHwnd(), GW_OWNER), ::GetAncestor(a->GetSafeHwnd(), GA_ROOT));
  // Made again, the old window goes; with full rows it spans the client.
  Disp(a).SetProperty(L"FullRowSelect", L"1");
  Paint(a);
  a->CreateDragWindow(rect, window, items, expected.left + 3, expected.top + 3);
  CRect client;
  a->GetClientRect(&client);
  a->ClientToScreen(&client);
  EXPECT_EQ(rect.left, client.left);
  EXPECT_EQ(rect.right, client.right);
  window.DestroyWindow();
  // No dragged row on screen: no image.
  CZELTreeItemList none;
  a->CreateDragWindow(rect, window, none, 0, 0);
  EXPECT_TRUE(rect.IsRectEmpty());
  EXPECT_EQ(window.GetSafeHwnd(), nullptr);
  Gdiplus::GdiplusShutdown(token);
}

// A 12 x 12 picture with alpha: opaque red on the left third, a half
// transparent blue in the middle, a transparent yellow on the right.
constexpr DWORD kOpaque = 0xFFC82814, kHalf = 0x802850C8, kClear = 0x00FFFF00;
DWORD ThirdsPixel(int x) { return x < 4 ? kOpaque : x < 8 ? kHalf : kClear; }
std::wstring WriteThirdsPng(const zel::testing::TempDir& dir) {
  CZELImage keepsFreeImageReady;
  FIBITMAP* dib = FreeImage_Allocate(12, 12, 32);
  for (int y = 0; y < 12; ++y) {
    BYTE* row = FreeImage_GetScanLine(dib, y);
    for (int x = 0; x < 12; ++x) {
      const DWORD argb = ThirdsPixel(x);
      row[4 * x + FI_RGBA_RED] = static_cast<BYTE>(argb >> 16);
      row[4 * x + FI_RGBA_GREEN] = static_cast<BYTE>(argb >> 8);
      row[4 * x + FI_RGBA_BLUE] = static_cast<BYTE>(argb);
      row[4 * x + FI_RGBA_ALPHA] = static_cast<BYTE>(argb >> 24);
    }
  }
  const std::wstring path = dir / L"thirds.png";
  const BOOL saved = FreeImage_SaveU(FIF_PNG, dib, path.c_str(), 0);
  FreeImage_Unload(dib);
  return saved ? path : std::wstring();
}
// GDI+ and the layered-window entry, as the library has them once loaded.
struct GdiplusOn {
  GdiplusOn() {
    Gdiplus::GdiplusStartupInput input;
    ok = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    CZELDraw::Initialize();
  }
  ~GdiplusOn() {
    if (ok) Gdiplus::GdiplusShutdown(token);
  }
  ULONG_PTR token = 0;
  bool ok = false;
};
// The premultiplied pixel the window shows for a straight one.
DWORD Premultiplied(DWORD argb) {
  const DWORD a = argb >> 24;
  auto mul = [a](DWORD c) { return (c & 0xFF) * a / 255; };
  return (a << 24) | (mul(argb >> 16) << 16) | (mul(argb >> 8) << 8) | mul(argb);
}

TEST_F(TreeDropOnForm, TheDragImageKeepsTheItemImagesTransparency) {
  GdiplusOn gdiplus;
  ASSERT_TRUE(gdiplus.ok);
  zel::testing::TempDir dir;
  const std::wstring png = WriteThirdsPng(dir);
  ASSERT_FALSE(png.empty());
  // Cases: the dragged item's image drawn apart keeping its alpha, also
  // where a long label makes the image wide enough to fade, and for a
  // dragged item that is not selected (its row is not painted); with full
  // rows the painted row alone brings the image (opaque, as GDI paints), so
  // an unselected dragged item shows nothing.
  const struct {
    const char* name;
    bool fullRow;
    const wchar_t* text;
    const wchar_t* selected;
    bool fades;  // wider than 199 pixels
  } cases[] = {
      {"labels only", false, L"Item X", L"X", false},
      {"labels only, fading", false, L"An item whose label is long enough to make it fade", L"X",
       true},
      {"labels only, not selected", false, L"Item X", L"Y", false},
      {"full rows", true, L"Item X", L"X", true},
      {"full rows, not selected", true, L"Item X", L"Y", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CZELTreeCtrl* a = Tree({std::wstring(L"1|X|") + c.text, L"1|Y|Item Y"}, 400);
    ASSERT_NE(a, nullptr);
    a->SetItemImageText(L"X", png.c_str());
    Disp(a).SetProperty(L"SelectedItems", c.selected);
    Disp(a).SetProperty(L"FullRowSelect", c.fullRow ? L"1" : L"0");
    Paint(a);
    const CZELTreeLocale* row = a->FindItem(L"X")->GetLocale();
    ASSERT_NE(row, nullptr);
    const CRect image = row->m_rcImage;
    ASSERT_EQ(image.Size(), CSize(12, 12));
    CZELTreeItemList items;
    items.Add(a->FindItem(L"X"));
    CWnd window;
    CRect rect;
    CPoint cursor = image.TopLeft();
    a->ClientToScreen(&cursor);
    a->CreateDragWindow(rect, window, items, cursor.x, cursor.y);
    EXPECT_NE(window.GetSafeHwnd(), nullptr);
    window.DestroyWindow();
    // What the window was given, over the same rectangle.
    CRect local = rect;
    a->ScreenToClient(&local);
    ASSERT_TRUE(local.PtInRect(image.TopLeft()));
    std::vector<DWORD> pixels;
    ASSERT_TRUE(Access::PaintDragImage(a, local, image.TopLeft(), items, pixels));
    ASSERT_EQ(pixels.size(), static_cast<size_t>(local.Width()) * local.Height());
    auto at = [&](int x, int y) {
      return pixels[static_cast<size_t>(image.top - local.top + y) * local.Width() +
                    (image.left - local.left + x)];
    };
    EXPECT_EQ(local.Width() > 199, c.fades);
    for (int y : {0, 5, 11}) {
      for (int x = 0; x < 12; ++x) {
        SCOPED_TRACE(testing::Message() << x << "," << y << " 0x" << std::hex << at(x, y));
        // The cursor is at the image's corner.
        auto faded = [&](DWORD argb) {
          const BYTE alpha = CZELTreeCtrl::FadeAlpha(static_cast<BYTE>(argb >> 24), local.Width(),
                                                     local.Height(), x, y);
          return Premultiplied((static_cast<DWORD>(alpha) << 24) | (argb & 0xFFFFFF));
        };
        if (!c.fullRow) {
          EXPECT_EQ(at(x, y), faded(ThirdsPixel(x)));
        } else if (c.selected[0] != L'X') {
          EXPECT_EQ(at(x, y), 0u);
        } else if (x < 4) {
          EXPECT_EQ(at(x, y), faded(kOpaque));
        } else if (x < 8) {
          EXPECT_EQ(at(x, y) >> 24, faded(0xFF000000) >> 24);
        }
      }
    }
  }
}

TEST_F(TreeDropOnForm, TheDragImageShowsAMetafileImageWithoutFullRows) {
  GdiplusOn gdiplus;
  ASSERT_TRUE(gdiplus.ok);
  zel::testing::TempDir dir;
  const std::wstring emf = dir / L"red.emf";
  {
    HDC screen = ::GetDC(nullptr);
    HDC mf = ::CreateEnhMetaFileW(screen, emf.c_str(), nullptr, nullptr);
    ::ReleaseDC(nullptr, screen);
    ASSERT_NE(mf, nullptr);
    HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
    RECT all = {0, 0, 12, 12};
    ::FillRect(mf, &all, red);
    ::DeleteObject(red);
    ::DeleteEnhMetaFile(::CloseEnhMetaFile(mf));
  }
  CZELTreeCtrl* a = Tree({L"1|X|Item X"});
  ASSERT_NE(a, nullptr);
  a->SetItemImageText(L"X", emf.c_str());
  ASSERT_NE(a->FindItem(L"X")->GetImage(), nullptr);
  Disp(a).SetProperty(L"SelectedItems", L"X");
  Paint(a);
  const CRect image = a->FindItem(L"X")->GetLocale()->m_rcImage;
  ASSERT_FALSE(image.IsRectEmpty());
  CZELTreeItemList items;
  items.Add(a->FindItem(L"X"));
  const CRect local = a->FindItem(L"X")->GetLocale()->m_rcItem;
  std::vector<DWORD> pixels;
  ASSERT_TRUE(Access::PaintDragImage(a, local, image.TopLeft(), items, pixels));
  const CPoint mid = image.CenterPoint();
  const DWORD got =
      pixels[static_cast<size_t>(mid.y - local.top) * local.Width() + (mid.x - local.left)];
  EXPECT_EQ(got, 0xFFFF0000u) << image.Width() << "x" << image.Height() << " 0x" << std::hex << got;
}

TEST(TreeDragImage, FadesHorizontallyWhenWideAndRadiallyWhenLarge) {
  struct Case {
    int width, height, dx, dy;
    BYTE expected;
  } cases[] = {
      {199, 199, 150, 150, 255},  // small: no fading
      {200, 150, 0, 100, 255},    // wide: only the horizontal distance
      {200, 150, 50, 0, 155},     // 255 - 100
      {200, 150, -200, 0, 0},
      {150, 200, 90, 50, 155},    // high: only the vertical distance
      {250, 250, 30, 40, 155},    // radial: distance 50
      {250, 250, 0, 0, 255},
      {201, 200, 30, 40, 195},    // 200 high is not above 200: horizontal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.dx << "," << c.dy);
    EXPECT_EQ(CZELTreeCtrl::FadeAlpha(255, c.width, c.height, c.dx, c.dy), c.expected);
  }
  EXPECT_EQ(CZELTreeCtrl::FadeAlpha(128, 250, 250, 30, 40), 77);  // 128 * 155 / 255
}

}  // namespace
