// The Tree made in the test process on an "RTI_PrCl" form (form, host
// child, control), with the visual styles bound off unless a test binds a
// recording theme: creation and destruction, the tree map, items by key,
// the event bracket, rows, scroll bars and hit tests, bringing items into
// view, hot tracking, painting at pixels, and the expansion, check and
// selection rules with their events.
#include <gtest/gtest.h>
#include <vssym32.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "controls/tree/tests/TreeCtrlTestAccess.h"
#include "controls/tree/tests/TreeOnForm.h"
#include "controls/tree/tests/TreeTesting.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingSink.h"
#include "zel/testing/RecordingTheme.h"
#include "zel/testing/TempDir.h"

namespace {

using Access = CZELTreeCtrlTestAccess;
using zel::tree_testing::NewItem;
using zel::tree_testing::Set;

// A visual style that records what is drawn: 1 "TREEVIEW", 2 "BUTTON".
using zel::testing::ThemeCall;
using zel::tree_testing::TreeOnForm;
std::unique_ptr<zel::testing::RecordingTheme>& g_theme = TreeOnForm::Theme();

// A font without smoothing, so that text pixels take the text colour.
CString SharpFont() {
  CString spec = L"Tahoma";
  const LPCWSTR fields[] = {L"-13", L"700", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"3"};
  for (LPCWSTR f : fields) {
    spec += g_chSVM;
    spec += f;
  }
  return spec;
}

// key under parent key ("" for the top level), text = key.
CZELTreeItem* Item(CZELTreeCtrl* p, LPCWSTR parent, LPCWSTR key) {
  CZELTreeItem* item = NewItem(key, key);
  if (p->AddItem(p->FindItem(parent), item) < 0) {
    delete item;
    return nullptr;
  }
  return item;
}

// --- Creation and destruction -------------------------------------------------------

TEST_F(TreeOnForm, CreationSetsUpTheWindowAndItsHelpers) {
  CZELTreeCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetControlId(), 14);
  EXPECT_TRUE(Access::Root(p).IsExpanded());
  EXPECT_EQ(Access::BorderType(p), kBorderXP);
  EXPECT_EQ(p->GetStyle() & WS_BORDER, 0u);
  EXPECT_NE(p->GetExStyle() & WS_EX_CLIENTEDGE, 0u);
  const LPCWSTR names[] = {L"ZEL_TREE_CONTROL", L"FileGroupDescriptorW", L"FileContents"};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Access::Format(p, i), ::RegisterClipboardFormatW(names[i])) << i;
  for (UINT id = 19001; id <= 19006; ++id) {
    HWND hEdit = ::GetDlgItem(p->GetSafeHwnd(), static_cast<int>(id));
    EXPECT_NE(hEdit, nullptr) << id;
    EXPECT_FALSE(::IsWindowVisible(hEdit)) << id;
  }
  EXPECT_NE(Access::Tooltip(p).GetSafeHwnd(), nullptr);
  CZELImage& cross = Access::Glyph(p, CZELTreeCtrl::kGlyphClose);
  ASSERT_FALSE(cross.IsEmpty());
  EXPECT_EQ(cross.GetFrameWidth(), 16);
  EXPECT_EQ(cross.GetHeight(), 16);
}

TEST_F(TreeOnForm, DestructionRemovesItemsAndTemporaryFiles) {
  CZELTreeCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  Item(p, L"", L"A");
  Item(p, L"A", L"B");
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"msg1.tmp";
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  ::CloseHandle(h);
  Access::TempFiles(p).Add(path.c_str());
  p->DestroyWindow();
  EXPECT_EQ(Access::Root(p).GetChildCount(), 0);
  EXPECT_EQ(p->FindItem(L"A"), nullptr);
  EXPECT_EQ(::GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(TreeOnForm, TreeMapNeverHandsOutADestroyedTree) {
  CZELTreeCtrl* a = Add();
  CZELTreeCtrl* b = Add();
  ASSERT_TRUE(a && b);
  a->SetCtrlEntId(L"orders");
  EXPECT_EQ(CZELTreeCtrl::FindTree(L"ORDERS"), a);
  b->SetCtrlEntId(L"Orders");  // the later one wins
  EXPECT_EQ(CZELTreeCtrl::FindTree(L"orders"), b);
  a->DestroyWindow();  // a's entry is b's now: it stays
  EXPECT_EQ(CZELTreeCtrl::FindTree(L"orders"), b);
  b->SetCtrlEntId(L"Stock");  // the old id goes with the change
  EXPECT_EQ(CZELTreeCtrl::FindTree(L"orders"), nullptr);
  EXPECT_EQ(CZELTreeCtrl::FindTree(L"stock"), b);
  b->DestroyWindow();
  EXPECT_EQ(CZELTreeCtrl::FindTree(L"stock"), nullptr);
  // A tree deleted without its window is gone from the map too.
  auto* c = new CZELTreeCtrl;
  c->SetCtrlEntId(L"Loose");
  EXPECT_EQ(CZELTreeCtrl::FindTree(L"LOOSE"), c);
  c->ExternalRelease();
  EXPECT_EQ(CZELTreeCtrl::FindTree(L"LOOSE"), nullptr);
}

TEST_F(TreeOnForm, ItemsByKeyIgnoreCaseAndTheEmptyKeyNamesTheRoot) {
  // Before the window: the model works, nothing is laid out.
  auto* p = new CZELTreeCtrl;
  CZELTreeItem* item = NewItem(L"abc");
  EXPECT_EQ(p->AddItem(nullptr, item), 0);
  EXPECT_EQ(p->FindItem(L"ABC"), item);
  EXPECT_EQ(p->FindItem(L"aBc"), item);
  EXPECT_EQ(p->FindItem(L""), &Access::Root(p));
  EXPECT_EQ(p->FindItem(L"x"), nullptr);
  CZELTreeItem* twin = NewItem(L"ABC");
  EXPECT_EQ(p->AddItem(nullptr, twin), -1);  // the key is taken
  delete twin;
  p->EnsureVisible(item);
  p->ExpandItem(item, TRUE);
  p->SelectItem(item, FALSE);
  EXPECT_EQ(Access::Rows(p).GetSize(), 0);
  p->ExternalRelease();
}

TEST_F(TreeOnForm, EventBracketResetsCancelAtTheOutermostLevelOnly) {
  CZELTreeCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  Access::DefCancel(p) = 1;
  Access::Cancel(p) = 2;
  int outer = -1, inner = -1;
  p->FireTreeEvent([&] {
    outer = Access::Cancel(p);
    Access::Cancel(p) = 2;  // the host answers
    p->FireTreeEvent([&] { inner = Access::Cancel(p); });
  });
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(inner, 2);
  EXPECT_EQ(Access::Cancel(p), 2);  // read by the caller afterwards
}

// --- Rows, scroll bars, hit tests -------------------------------------------------------

TEST_F(TreeOnForm, RowsCoverTheWindowWithTheLastOnePartial) {
  CZELTreeCtrl* p = Add(200, 100);
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 10; ++i) Item(p, L"", (L"K" + std::to_wstring(i)).c_str());
  p->RebuildShownItems();
  EXPECT_EQ(Access::Shown(p).GetSize(), 10);
  CRect client;
  p->GetClientRect(&client);
  ASSERT_EQ(client.Height(), 100);
  // 16 pixels each: 6 whole rows and a seventh cut off.
  ASSERT_EQ(Access::Rows(p).GetSize(), 7);
  EXPECT_TRUE(Access::LastRowPartial(p));
  EXPECT_EQ(Access::Rows(p)[6]->m_nTop, 96);
  EXPECT_NE(p->GetStyle() & WS_VSCROLL, 0u);
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  p->GetScrollInfo(SB_VERT, &si);
  // 160 - 100: the first four rows go before the rest fits; page 10 - 4 + 1.
  EXPECT_EQ(si.nMax, 10);
  EXPECT_EQ(si.nPage, 7u);
  EXPECT_EQ(p->GetTopItemKey(), CString(L"K0"));

  struct Hit {
    int y;
    int row;
  };
  const Hit hits[] = {{0, 0}, {8, 0}, {24, 1}, {100, 6}, {112, 6}, {-1, -1}, {113, -1}};
  for (const Hit& h : hits) {
    CZELTreeLocale* row = p->HitTestRow(h.y);
    EXPECT_EQ(row ? row->m_nRow : -1, h.row) << h.y;
  }
  // A row boundary belongs to one of the two rows it joins.
  CZELTreeLocale* edge = p->HitTestRow(16);
  ASSERT_NE(edge, nullptr);
  EXPECT_TRUE(edge->m_nRow == 0 || edge->m_nRow == 1);

  // Everything fits: no scroll bar, all rows.
  p->RemoveAllItems();
  for (int i = 0; i < 3; ++i) Item(p, L"", (L"S" + std::to_wstring(i)).c_str());
  p->RebuildShownItems();
  EXPECT_EQ(p->GetStyle() & WS_VSCROLL, 0u);
  EXPECT_EQ(Access::Rows(p).GetSize(), 3);
  EXPECT_FALSE(Access::LastRowPartial(p));
}

TEST_F(TreeOnForm, CollapsedAndFilteredItemsAreNotShown) {
  CZELTreeCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  Item(p, L"", L"A");
  Item(p, L"A", L"A1");
  Item(p, L"", L"B");
  p->RebuildShownItems();
  EXPECT_EQ(Access::Shown(p).GetSize(), 2);
  p->ExpandItem(p->FindItem(L"A"), TRUE);
  ASSERT_EQ(Access::Shown(p).GetSize(), 3);
  EXPECT_EQ(Access::Shown(p)[1], p->FindItem(L"A1"));
  EXPECT_EQ(p->FindItem(L"A1")->GetRowNumber(), 1);
  // All filtered out: the empty prompt is painted.
  ASSERT_TRUE(CZELTreeItem::GetConditionEngine().Parse(L"Key = 'NONE'", Access::Filter(p)));
  p->RebuildShownItems();
  EXPECT_EQ(Access::Shown(p).GetSize(), 0);
  EXPECT_EQ(Access::Rows(p).GetSize(), 0);
  EXPECT_EQ(p->FindItem(L"A1")->GetRowNumber(), -1);
}

TEST_F(TreeOnForm, EnsureVisibleScrollsByWholeRowsAndExpandsAncestors) {
  CZELTreeCtrl* p = Add(200, 100);
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 10; ++i) Item(p, L"", (L"K" + std::to_wstring(i)).c_str());
  Item(p, L"K9", L"DEEP");
  p->RebuildShownItems();
  Events();

  // K6 is the partial row: not counted as visible, one step down.
  p->EnsureVisible(p->FindItem(L"K6"));
  EXPECT_EQ(p->GetTopItemKey(), CString(L"K1"));
  EXPECT_EQ(Events(), std::vector<std::wstring>({L"10:K1"}));
  // Already in view: nothing fires.
  p->EnsureVisible(p->FindItem(L"K3"));
  EXPECT_TRUE(Events().empty());
  // Above: it becomes the top.
  p->EnsureVisible(p->FindItem(L"K0"));
  EXPECT_EQ(p->GetTopItemKey(), CString(L"K0"));
  EXPECT_EQ(Events(), std::vector<std::wstring>({L"10:K0"}));
  // Below a collapsed parent: the parent opens, the child comes in.
  p->EnsureVisible(p->FindItem(L"DEEP"));
  EXPECT_TRUE(p->FindItem(L"K9")->IsExpanded());
  CZELTreeLocale* last = Access::Rows(p)[Access::Rows(p).GetSize() - 1];
  const int lastWhole = Access::LastRowPartial(p) ? last->m_nRow - 1 : last->m_nRow;
  ASSERT_NE(p->FindItem(L"DEEP")->GetLocale(), nullptr);
  EXPECT_LE(p->FindItem(L"DEEP")->GetLocale()->m_nRow, lastWhole);
  EXPECT_EQ(Events().size(), 1u);
}

TEST_F(TreeOnForm, TrackHotFindsThePartAndRepaintsWhatChanged) {
  CZELTreeCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  Item(p, L"", L"A");
  Item(p, L"A", L"A1");
  Set(*p->FindItem(L"A"), CZELTreeItem::propCheckBox, L"Right");
  p->RebuildShownItems();
  Draw(p);  // fills the row rectangles
  CZELTreeLocale* row = p->FindItem(L"A")->GetLocale();
  ASSERT_NE(row, nullptr);
  ASSERT_FALSE(row->m_rcExpander.IsRectEmpty());
  struct Case {
    CPoint pt;
    int part;
    BOOL over;
  };
  const Case cases[] = {
      {row->m_rcExpander.CenterPoint(), CZELTreeCtrl::kHitExpander, FALSE},
      {row->m_rcText.CenterPoint(), CZELTreeCtrl::kHitLabel, TRUE},
      {row->m_rcCheckBox.CenterPoint(), CZELTreeCtrl::kHitCheckBox, FALSE},
      {CPoint(150, 60), CZELTreeCtrl::kHitNone, FALSE},
  };
  for (const Case& c : cases) {
    p->ValidateRect(nullptr);
    p->TrackHot(c.pt.x, c.pt.y);
    EXPECT_EQ(Access::HitPart(p), c.part) << c.pt.x;
    EXPECT_EQ(Access::PointerOverItem(p), c.over) << c.pt.x;
  }
  EXPECT_FALSE(p->FindItem(L"A")->HasState(CZELTreeItem::kHot));

  // Expander to nothing on the same item: only the button is repainted.
  p->TrackHot(row->m_rcExpander.CenterPoint().x, row->m_rcExpander.CenterPoint().y);
  p->ValidateRect(nullptr);
  p->TrackHot(1, row->m_rcExpander.CenterPoint().y);
  CRect update;
  p->GetUpdateRect(&update);
  EXPECT_EQ(update, row->m_rcExpander);
  // Over the label: the whole row.
  p->ValidateRect(nullptr);
  p->TrackHot(row->m_rcText.CenterPoint().x, row->m_rcText.CenterPoint().y);
  p->GetUpdateRect(&update);
  EXPECT_EQ(update, p->GetItemRowRect(p->FindItem(L"A")));
  // Moving within the label: nothing.
  p->ValidateRect(nullptr);
  p->TrackHot(row->m_rcText.CenterPoint().x + 1, row->m_rcText.CenterPoint().y);
  update.SetRect(1, 1, 2, 2);
  p->GetUpdateRect(&update);
  EXPECT_TRUE(update.IsRectEmpty());
}

TEST_F(TreeOnForm, OnlyTheRowsOnScreenHaveRecordsAndDeepChainsLayOut) {
  CZELTreeCtrl* p = Add(200, 100);
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 3000; ++i) Item(p, L"", (L"K" + std::to_wstring(i)).c_str());
  // A chain 20 000 levels deep, all open, under the last one.
  std::wstring parent = L"K2999";
  for (int i = 0; i < 20000; ++i) {
    const std::wstring key = L"D" + std::to_wstring(i);
    ASSERT_NE(Item(p, parent.c_str(), key.c_str()), nullptr);
    p->FindItem(parent.c_str())->SetExpanded(TRUE);
    parent = key;
  }
  p->RebuildShownItems();
  EXPECT_EQ(Access::Shown(p).GetSize(), 23000);
  // Both scroll bars are on; the rows fill what is left.
  EXPECT_NE(p->GetStyle() & WS_HSCROLL, 0u);
  CRect client;
  p->GetClientRect(&client);
  EXPECT_EQ(Access::Rows(p).GetSize(), (client.Height() + 15) / 16);
  p->EnsureVisible(p->FindItem(L"D19999"));
  // The last item ends the rows: no records past it.
  EXPECT_LE(Access::Rows(p).GetSize(), (client.Height() + 15) / 16);
  EXPECT_EQ(Access::Rows(p)[Access::Rows(p).GetSize() - 1]->m_pItem, p->FindItem(L"D19999"));
  EXPECT_NE(p->FindItem(L"D19999")->GetLocale(), nullptr);
  Draw(p);
  p->ExpandItem(p->FindItem(L"K2999"), FALSE);
  EXPECT_EQ(Access::Shown(p).GetSize(), 3000);
  p->RemoveAllItems();
  EXPECT_EQ(Access::Rows(p).GetSize(), 0);
}

TEST_F(TreeOnForm, RedrawOffSuspendsLayoutUntilItIsOnAgain) {
  CZELTreeCtrl* p = Add(200, 100);
  ASSERT_NE(p, nullptr);
  Access::Redraw(p) = FALSE;
  for (int i = 0; i < 3; ++i) Item(p, L"", (L"K" + std::to_wstring(i)).c_str());
  p->RebuildShownItems();
  EXPECT_EQ(Access::Shown(p).GetSize(), 0);
  EXPECT_EQ(Access::Rows(p).GetSize(), 0);
  p->ValidateRect(nullptr);
  p->InvalidateItem(p->FindItem(L"K0"));
  CRect update(1, 1, 2, 2);
  p->GetUpdateRect(&update);
  EXPECT_TRUE(update.IsRectEmpty());
  Access::Redraw(p) = TRUE;
  p->RebuildShownItems();
  EXPECT_EQ(Access::Rows(p).GetSize(), 3);
}

TEST_F(TreeOnForm, DeletingItemsClearsTheTooltipAndTheDragState) {
  CZELTreeCtrl* p = Add(200, 100);
  ASSERT_NE(p, nullptr);
  CZELTreeItem* a = Item(p, L"", L"A");
  p->RebuildShownItems();
  Draw(p);
  Access::Tooltip(p).Show(a, 100, 100, 140, 116, FALSE);
  ASSERT_EQ(Access::Tooltip(p).GetItem(), a);
  IZELTreeAccessor::DragState& drag = IZELTreeAccessor::GetDragState();
  drag.pSource = p;
  drag.items.Add(a);
  p->RemoveAllItems();
  EXPECT_EQ(Access::Tooltip(p).GetItem(), nullptr);
  EXPECT_FALSE(::IsWindowVisible(Access::Tooltip(p).GetSafeHwnd()));
  EXPECT_EQ(drag.items.GetSize(), 0);
  drag.pSource = nullptr;
}

TEST_F(TreeOnForm, SizeRebuildsRowsOnAHeightChangeOnly) {
  CZELTreeCtrl* p = Add(200, 100);
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 20; ++i) Item(p, L"", (L"K" + std::to_wstring(i)).c_str());
  p->RebuildShownItems();
  ASSERT_EQ(Access::Rows(p).GetSize(), 7);
  CZELTreeLocale* first = Access::Rows(p)[0];
  p->SetWindowPos(nullptr, 0, 0, 254, 104, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(Access::Rows(p)[0], first);  // wider: the same rows
  p->SetWindowPos(nullptr, 0, 0, 254, 204, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CRect client;
  p->GetClientRect(&client);
  EXPECT_EQ(Access::Rows(p).GetSize(), (client.Height() + 15) / 16);
}

TEST_F(TreeOnForm, EditBoxCommandsEndTheEditOrAreSwallowed) {
  CZELTreeCtrl* p = Add(200, 100);
  ASSERT_NE(p, nullptr);
  CZELTreeItem* a = Item(p, L"", L"A");
  p->RebuildShownItems();
  CZELTreeEditManager& editors = Access::Editors(p);
  editors.Show(L"A", 0, 0, RGB(255, 255, 255), 0, nullptr, 0, 20, 0, 200, 16, 0, 0);
  ASSERT_TRUE(editors.IsEditing());
  Access::EditItem(p) = a;
  Access::EditRow(p) = a->GetLocale();
  const HWND hEdit = editors.GetCurrent().GetSafeHwnd();
  EXPECT_TRUE(p->OnCommand(MAKEWPARAM(19001, EN_KILLFOCUS), reinterpret_cast<LPARAM>(hEdit)));
  EXPECT_TRUE(editors.IsEditing());
  EXPECT_FALSE(p->OnCommand(MAKEWPARAM(19001, EN_CHANGE), reinterpret_cast<LPARAM>(hEdit)));
  EXPECT_TRUE(
      p->OnCommand(MAKEWPARAM(19001, CZELTreeCtrl::kEditEnded), reinterpret_cast<LPARAM>(hEdit)));
  EXPECT_FALSE(editors.IsEditing());
  EXPECT_EQ(Access::EditItem(p), nullptr);
  EXPECT_EQ(Access::EditRow(p), nullptr);
}

TEST_F(TreeOnForm, HandCursorOverAHotHyperlink) {
  CZELTreeCtrl* p = Add(200, 100);
  ASSERT_NE(p, nullptr);
  CZELTreeItem* a = Item(p, L"", L"A");
  Set(*a, CZELTreeItem::propHyperlink, L"1");
  p->RebuildShownItems();
  Draw(p);
  p->TrackHot(a->GetLocale()->m_rcText.CenterPoint().x, 8);
  ASSERT_EQ(Access::Hot(p), a);
  const LPARAM lp = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
  EXPECT_TRUE(::SendMessageW(p->GetSafeHwnd(), WM_SETCURSOR, (WPARAM)p->GetSafeHwnd(), lp));
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
  Set(*a, CZELTreeItem::propSelectable, L"0");  // not selectable: no hand
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  ::SendMessageW(p->GetSafeHwnd(), WM_SETCURSOR, (WPARAM)p->GetSafeHwnd(), lp);
  EXPECT_NE(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
}

// --- Expansion, check and selection ----------------------------------------------------

// R: A (A1, A2 (A2a)), B, C (not selectable), D
struct Sample {
  CZELTreeCtrl* p;
  explicit Sample(CZELTreeCtrl* tree) : p(tree) {
    Item(p, L"", L"A");
    Item(p, L"A", L"A1");
    Item(p, L"A", L"A2");
    Item(p, L"A2", L"A2a");
    Item(p, L"", L"B");
    Item(p, L"", L"C");
    Item(p, L"", L"D");
    Set(*p->FindItem(L"C"), CZELTreeItem::propSelectable, L"0");
    p->FindItem(L"A")->SetExpanded(TRUE);
    p->FindItem(L"A2")->SetExpanded(TRUE);
    p->RebuildShownItems();
  }
  CZELTreeItem* operator()(LPCWSTR key) const { return p->FindItem(key); }
};

TEST_F(TreeOnForm, RangeSelectionRunsFromTheAnchorAndSkipsUnselectable) {
  CZELTreeCtrl* p = Add(200, 200);
  ASSERT_NE(p, nullptr);
  Sample s(p);
  Access::SelectBehavior(p) = CZELTreeCtrl::kSelectMulti;
  p->SetFocusItem(s(L"D"));
  p->SelectItem(s(L"D"), FALSE);
  EXPECT_EQ(Events(), std::vector<std::wstring>({L"11:D"}));
  p->SelectItem(s(L"A2"), TRUE);  // upward: from the anchor on
  EXPECT_EQ(Events(), std::vector<std::wstring>({L"11:D,B,A2a,A2"}));
  EXPECT_EQ(Access::Selection(p).GetAnchor(), s(L"D"));
  p->SelectItem(s(L"A2"), TRUE);  // the same range: no event
  EXPECT_TRUE(Events().empty());
  // Single mode never extends.
  Access::SelectBehavior(p) = CZELTreeCtrl::kSelectSingle;
  p->SelectItem(s(L"A1"), TRUE);
  EXPECT_EQ(Events(), std::vector<std::wstring>({L"11:A1"}));
  EXPECT_EQ(Access::Selection(p).GetAnchor(), s(L"A1"));
}

TEST_F(TreeOnForm, CollapsingMovesTheSelectionAndTheFocus) {
  struct Case {
    const char* name;
    int mode;
    LPCWSTR selected;
    LPCWSTR collapse;
    std::vector<std::wstring> events;
    LPCWSTR selectedAfter;
  };
  const Case cases[] = {
      {"single: the parent takes the selection",
       CZELTreeCtrl::kSelectSingle,
       L"A2a",
       L"A2",
       {L"11:A2", L"4:A2|0"},
       L"A2"},
      {"single: fires even when nothing changed",
       CZELTreeCtrl::kSelectSingle,
       L"B",
       L"A2",
       {L"11:B", L"4:A2|0"},
       L"B"},
      {"multi: the hidden item stays",
       CZELTreeCtrl::kSelectMulti,
       L"A2a",
       L"A2",
       {L"4:A2|0"},
       L"A2a"},
  };
  for (const Case& c : cases) {
    CZELTreeCtrl* p = Add(200, 200);
    ASSERT_NE(p, nullptr);
    Sample s(p);
    const size_t sink = m_sinks.size() - 1;
    Access::SelectBehavior(p) = c.mode;
    p->SelectItem(s(c.selected), FALSE);
    Events(sink);
    p->ExpandItem(s(c.collapse), FALSE);
    EXPECT_EQ(Events(sink), c.events) << c.name;
    EXPECT_EQ(p->GetSelectionKeys(), CString(c.selectedAfter)) << c.name;
  }

  // The focus climbs out of a collapsed grandparent.
  CZELTreeCtrl* p = Add(200, 200);
  Sample s(p);
  p->SetFocusItem(s(L"A2a"));
  p->ExpandItem(s(L"A"), FALSE);
  EXPECT_EQ(Access::Focus(p), s(L"A"));
  EXPECT_EQ(Access::Shown(p).GetSize(), 4);
}

TEST_F(TreeOnForm, ADisabledOrUnexpandableItemDoesNotExpand) {
  CZELTreeCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  Sample s(p);
  Events();
  Set(*s(L"A"), CZELTreeItem::propEnabled, L"0");
  p->ExpandItem(s(L"A"), FALSE);
  EXPECT_TRUE(s(L"A")->IsExpanded());
  Set(*s(L"B"), CZELTreeItem::propExpandable, L"0");
  p->ExpandItem(s(L"B"), TRUE);
  EXPECT_FALSE(s(L"B")->IsExpanded());
  EXPECT_TRUE(Events().empty());
  p->ExpandItem(&Access::Root(p), FALSE);  // the root stays open
  EXPECT_TRUE(Access::Root(p).IsExpanded());
}

TEST_F(TreeOnForm, CheckBehaviorSpreadsStates) {
  struct Case {
    const char* name;
    int behavior;
    LPCWSTR checked;
    // Check states of A, A1, A2, A2a after checking.
    int a, a1, a2, a2a;
  };
  const Case cases[] = {
      {"none", CZELTreeCtrl::kCheckNone, L"A2", 0, 0, 1, 0},
      {"children", CZELTreeCtrl::kCheckChildren, L"A2", 0, 0, 1, 1},
      {"parents: a leaf makes all ancestors partly checked", CZELTreeCtrl::kCheckParents, L"A2a", 2,
       0, 1, 1},
      {"parents from a branch", CZELTreeCtrl::kCheckParents, L"A2", 2, 0, 1, 0},
      {"both", CZELTreeCtrl::kCheckBoth, L"A2", 2, 0, 1, 1},
      {"both, all children checked: the parent is checked", CZELTreeCtrl::kCheckBoth, L"A", 1, 1, 1,
       1},
  };
  for (const Case& c : cases) {
    CZELTreeCtrl* p = Add();
    ASSERT_NE(p, nullptr);
    Sample s(p);
    Access::CheckBehavior(p) = c.behavior;
    s(c.checked)->SetCheckState(1);
    p->ApplyCheckBehavior(s(c.checked));
    EXPECT_EQ(s(L"A")->GetCheckState(), c.a) << c.name;
    EXPECT_EQ(s(L"A1")->GetCheckState(), c.a1) << c.name;
    EXPECT_EQ(s(L"A2")->GetCheckState(), c.a2) << c.name;
    EXPECT_EQ(s(L"A2a")->GetCheckState(), c.a2a) << c.name;
  }
}

TEST_F(TreeOnForm, CheckSelectionLinkFollowsTheChecks) {
  CZELTreeCtrl* p = Add(200, 200);
  ASSERT_NE(p, nullptr);
  Sample s(p);
  Access::CheckSelectionLink(p) = TRUE;
  Access::SelectBehavior(p) = CZELTreeCtrl::kSelectMulti;
  Events();
  for (LPCWSTR k : {L"B", L"C", L"A2a"}) {
    s(k)->SetCheckState(1);
    p->ApplyCheckBehavior(s(k));
  }
  // Depth-first order; C is not selectable.
  EXPECT_EQ(p->GetSelectionKeys(), CString(L"B,A2a"));
  s(L"B")->SetCheckState(0);
  p->ApplyCheckBehavior(s(L"B"));
  EXPECT_EQ(p->GetSelectionKeys(), CString(L"A2a"));
  EXPECT_EQ(Events(), std::vector<std::wstring>({L"11:B", L"11:B,A2a", L"11:A2a"}));
  // Single: the item alone, checked or not.
  Access::SelectBehavior(p) = CZELTreeCtrl::kSelectSingle;
  s(L"D")->SetCheckState(0);
  p->ApplyCheckBehavior(s(L"D"));
  EXPECT_EQ(p->GetSelectionKeys(), CString(L"D"));
  // None: the selection stays.
  Access::SelectBehavior(p) = CZELTreeCtrl::kSelectNone;
  s(L"B")->SetCheckState(1);
  p->ApplyCheckBehavior(s(L"B"));
  EXPECT_EQ(p->GetSelectionKeys(), CString(L"D"));
}

// --- Painting ------------------------------------------------------------------------

TEST_F(TreeOnForm, DefaultLookIsTheWindowColourAndTheEmptyPrompt) {
  CZELTreeCtrl* p = Add(200, 100);
  ASSERT_NE(p, nullptr);
  auto dib = Draw(p);
  EXPECT_TRUE(dib->IsUniform({0, 0, 200, 100}, ::GetSysColor(COLOR_WINDOW)));
  Access::Prompt(p) = L"Nothing here";
  dib = Draw(p);
  EXPECT_GT(dib->CountColor({0, 0, 200, 100}, ::GetSysColor(COLOR_GRAYTEXT), 40), 10);
  // Items hide the prompt.
  Item(p, L"", L"A");
  p->RebuildShownItems();
  Access::Prompt(p) = L"";
  EXPECT_EQ(Access::Rows(p).GetSize(), 1);
}

TEST_F(TreeOnForm, DrawnExpanderLinesAndCheckBox) {
  CZELTreeCtrl* p = Add(200, 100);
  ASSERT_NE(p, nullptr);
  Item(p, L"", L"A");
  Item(p, L"A", L"A1");
  Item(p, L"", L"B");
  Set(*p->FindItem(L"B"), CZELTreeItem::propCheckBox, L"Left");
  p->FindItem(L"B")->SetCheckState(1);
  p->RebuildShownItems();
  auto dib = Draw(p);
  // A's button cell is x 0..20 (root step), centre (10, 8): a 9 x 9 box.
  CZELTreeLocale* a = p->FindItem(L"A")->GetLocale();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->m_rcExpander, CRect(6, 4, 15, 13));
  const COLORREF gray = ::GetSysColor(COLOR_GRAYTEXT), text = ::GetSysColor(COLOR_WINDOWTEXT);
  EXPECT_EQ(dib->Pixel(6, 4), gray);
  EXPECT_EQ(dib->Pixel(14, 12), gray);
  EXPECT_EQ(dib->Pixel(7, 5), ::GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(dib->Pixel(8, 8), text);   // the bar, cx - 2 ..
  EXPECT_EQ(dib->Pixel(12, 8), text);  // .. cx + 2
  EXPECT_EQ(dib->Pixel(10, 6), text);  // collapsed: the vertical bar
  // B is the last top-level item: its line runs from the cell top to the
  // centre, dotted, then right.
  CZELTreeLocale* b = p->FindItem(L"B")->GetLocale();
  ASSERT_NE(b, nullptr);
  const int cy = b->m_nTop + 8;
  int dots = 0;
  for (int y = b->m_nTop; y <= cy; ++y) dots += dib->Pixel(10, y) == gray ? 1 : 0;
  EXPECT_GE(dots, 3);
  EXPECT_LE(dots, 6);
  EXPECT_NE(dib->Pixel(10, cy + 3), gray);
  // The drawn check box: 13 x 13 at start 22, one pixel in.
  EXPECT_EQ(b->m_rcCheckBox, CRect(23, b->m_nTop + 1, 36, b->m_nTop + 14));
  EXPECT_GT(dib->CountColor(b->m_rcCheckBox, ::GetSysColor(COLOR_WINDOWTEXT), 0) +
                dib->CountColor(b->m_rcCheckBox, ::GetSysColor(COLOR_BTNSHADOW), 0),
            0);
  // Expanded: no vertical bar.
  p->ExpandItem(p->FindItem(L"A"), TRUE);
  dib = Draw(p);
  EXPECT_EQ(dib->Pixel(10, 6), ::GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(dib->Pixel(8, 8), text);
}

TEST_F(TreeOnForm, ThemedExpanderAndCheckBoxStates) {
  g_theme->SetThemed(true);
  CZELTreeCtrl* p = Add(200, 100);
  ASSERT_NE(p, nullptr);
  Item(p, L"", L"A");
  Item(p, L"A", L"A1");
  Item(p, L"", L"B");
  Item(p, L"", L"C");
  Item(p, L"", L"D");
  Set(*p->FindItem(L"B"), CZELTreeItem::propCheckBox, L"Left");
  Set(*p->FindItem(L"C"), CZELTreeItem::propCheckBox, L"Left");
  Set(*p->FindItem(L"D"), CZELTreeItem::propCheckBox, L"Left");
  p->FindItem(L"B")->SetCheckState(1);
  p->FindItem(L"C")->SetCheckState(2);
  Set(*p->FindItem(L"C"), CZELTreeItem::propEnabled, L"0");
  p->RebuildShownItems();
  Draw(p);
  // Hot over D's box.
  CZELTreeLocale* d = p->FindItem(L"D")->GetLocale();
  p->TrackHot(d->m_rcCheckBox.CenterPoint().x, d->m_rcCheckBox.CenterPoint().y);
  g_theme->Clear();
  Draw(p);
  std::vector<std::pair<int, int>> calls;
  for (const ThemeCall& c : g_theme->Calls()) calls.push_back({c.theme, c.state});
  const std::vector<std::pair<int, int>> expected = {
      {1, GLPS_CLOSED},        // A's glyph
      {2, CBS_CHECKEDNORMAL},  // B
      {2, CBS_MIXEDDISABLED},  // C: mixed + 3
      {2, CBS_UNCHECKEDHOT},   // D: hot + 1
  };
  EXPECT_EQ(calls, expected);
  ASSERT_FALSE(g_theme->Calls().empty());
  EXPECT_EQ(g_theme->Calls()[0].part, TVP_GLYPH);
  EXPECT_EQ(CRect(g_theme->Calls()[0].rect), CRect(7, 5, 14, 12));  // 7 x 7 centred on (10, 8)
  EXPECT_EQ(g_theme->Calls()[1].part, BP_CHECKBOX);
}

TEST_F(TreeOnForm, TextColoursSwatchAndCloseButton) {
  CZELTreeCtrl* p = Add(200, 100);
  ASSERT_NE(p, nullptr);
  Item(p, L"", L"A");
  Item(p, L"", L"B");
  Item(p, L"", L"C");
  for (LPCWSTR k : {L"A", L"B", L"C"}) Set(*p->FindItem(k), CZELTreeItem::propFont, SharpFont());
  Set(*p->FindItem(L"B"), CZELTreeItem::propEnabled, L"0");
  Set(*p->FindItem(L"C"), CZELTreeItem::propSwatchColor, L"RGB{0, 128, 0}");
  Set(*p->FindItem(L"C"), CZELTreeItem::propSwatchPosition, L"Right");
  Set(*p->FindItem(L"C"), CZELTreeItem::propCloseButton, L"1");
  p->RebuildShownItems();
  Access::HasFocus(p) = TRUE;
  p->SelectItem(p->FindItem(L"B"), FALSE);  // disabled: not selectable
  EXPECT_EQ(p->GetSelectionKeys(), CString(L""));
  // Select it behind the selection's back, as a disabled item may stay.
  p->FindItem(L"B")->SetState(CZELTreeItem::kSelected, TRUE);
  auto dib = Draw(p);

  CZELTreeLocale* a = p->FindItem(L"A")->GetLocale();
  CZELTreeLocale* b = p->FindItem(L"B")->GetLocale();
  CZELTreeLocale* c = p->FindItem(L"C")->GetLocale();
  EXPECT_GT(dib->CountColor(a->m_rcText, ::GetSysColor(COLOR_MENUTEXT)), 5);
  // Grey text over the selection fill.
  const COLORREF select = ::GetSysColor(COLOR_HIGHLIGHT);
  EXPECT_GT(dib->CountColor(b->m_rcText, select), 10);
  EXPECT_GT(dib->CountColor(b->m_rcText, ::GetSysColor(COLOR_GRAYTEXT)), 5);
  EXPECT_EQ(dib->CountColor(b->m_rcText, ::GetSysColor(COLOR_HIGHLIGHTTEXT)), 0);
  // Swatch on the right, moved left of the close button.
  EXPECT_EQ(c->m_rcClose, CRect(184, c->m_nTop, 200, c->m_nTop + 16));
  EXPECT_EQ(c->m_rcSwatch.right, 200 - 16 - 20 + 13);
  EXPECT_TRUE(dib->IsUniform(c->m_rcSwatch, RGB(0, 128, 0)));
  // Normal close button: no fill, the cross in grey.
  EXPECT_GT(dib->CountColor(c->m_rcClose, RGB(128, 128, 128), 8), 10);
  // Hot: the red fill with a white cross.
  p->TrackHot(c->m_rcClose.CenterPoint().x, c->m_rcClose.CenterPoint().y);
  ASSERT_EQ(Access::HitPart(p), CZELTreeCtrl::kHitClose);
  dib = Draw(p);
  EXPECT_GT(dib->CountColor(c->m_rcClose, RGB(255, 0, 0)), 20);
  EXPECT_GT(dib->CountColor(c->m_rcClose, RGB(255, 255, 255), 8), 10);
}

TEST_F(TreeOnForm, FocusRectangleAndDropMarks) {
  CZELTreeCtrl* p = Add(200, 100);
  ASSERT_NE(p, nullptr);
  Item(p, L"", L"A");
  Item(p, L"", L"B");
  p->RebuildShownItems();
  Access::FullRowSelect(p) = TRUE;
  Access::HasFocus(p) = TRUE;
  p->SetFocusItem(p->FindItem(L"A"));
  Access::DropAfter(p) = p->FindItem(L"B");
  auto dib = Draw(p);
  // The focus rectangle over the whole row: dotted, inverted over white.
  int dots = 0;
  for (int x = 0; x < 200; ++x) dots += dib->Pixel(x, 0) != ::GetSysColor(COLOR_WINDOW) ? 1 : 0;
  EXPECT_GT(dots, 60);
  EXPECT_LT(dots, 140);
  // B's drop-after line at y = 31 with up-pointing triangles at both ends.
  const COLORREF mark = ::GetSysColor(COLOR_WINDOWTEXT);
  EXPECT_EQ(dib->Pixel(100, 31), mark);
  EXPECT_EQ(dib->Pixel(0, 26), mark);
  EXPECT_EQ(dib->Pixel(199, 26), mark);
  EXPECT_NE(dib->Pixel(100, 26), mark);
  Access::DropAfter(p) = nullptr;
  Access::DropBefore(p) = p->FindItem(L"B");
  dib = Draw(p);
  EXPECT_EQ(dib->Pixel(100, 16), mark);
  EXPECT_EQ(dib->Pixel(0, 21), mark);
}

// A tree whose rows differ in what they draw and in their fonts: levels with
// lines and buttons, a check box, a swatch, a close button, a selected row
// and a hot hyperlink (drawn in an underlined copy of its font).
void MixedRows(CZELTreeCtrl* p) {
  Item(p, L"", L"A");
  Item(p, L"A", L"A1");
  Item(p, L"A", L"A2");
  Item(p, L"A2", L"A21");
  Item(p, L"", L"Link");
  Item(p, L"", L"C");
  Item(p, L"", L"D");
  Set(*p->FindItem(L"A1"), CZELTreeItem::propFont, SharpFont());
  Set(*p->FindItem(L"A1"), CZELTreeItem::propCheckBox, L"Left");
  Set(*p->FindItem(L"A21"), CZELTreeItem::propSwatchColor, L"RGB{0, 128, 0}");
  Set(*p->FindItem(L"Link"), CZELTreeItem::propHyperlink, L"1");
  Set(*p->FindItem(L"C"), CZELTreeItem::propFont, SharpFont());
  Set(*p->FindItem(L"C"), CZELTreeItem::propCloseButton, L"1");
  p->FindItem(L"A")->SetExpanded(TRUE);
  p->FindItem(L"A2")->SetExpanded(TRUE);
  p->FindItem(L"D")->SetState(CZELTreeItem::kSelected, TRUE);
  p->RebuildShownItems();
}

// Each row of a paint starts from the DC as the paint found it, so that it
// draws what it draws alone (its font, its clip); after the paint the DC is
// as it was: font, clip, background mode and colours. (Windows fills the
// gaps of the dotted lines of an opaque DC in its background colour; Wine
// leaves them.)
TEST_F(TreeOnForm, RowsOfAPaintDrawAsEachAloneAndTheDCIsLeftAsItWas) {
  CZELTreeCtrl* p = Add(200, 120);
  ASSERT_NE(p, nullptr);
  MixedRows(p);
  Draw(p);  // lays the rows' parts out for the pointer
  CZELTreeLocale* link = p->FindItem(L"Link")->GetLocale();
  ASSERT_NE(link, nullptr);
  p->TrackHot(link->m_rcText.CenterPoint().x, link->m_rcText.CenterPoint().y);
  ASSERT_EQ(Access::Hot(p), p->FindItem(L"Link"));

  const struct {
    const char* name;
    int bkMode;
    RECT clip;  // empty: none
    int graphicsMode;  // advanced: the rows save and restore the DC each
  } cases[] = {
      {"opaque, no clip", OPAQUE, {0, 0, 0, 0}, GM_COMPATIBLE},
      {"opaque, clipped", OPAQUE, {5, 3, 150, 100}, GM_COMPATIBLE},
      {"transparent, no clip", TRANSPARENT, {0, 0, 0, 0}, GM_COMPATIBLE},
      {"advanced mode, clipped", OPAQUE, {5, 3, 150, 100}, GM_ADVANCED},
  };
  CRect client;
  p->GetClientRect(&client);
  const HFONT hFont = static_cast<HFONT>(::GetStockObject(ANSI_FIXED_FONT));
  auto prepare = [&](const zel::testing::DibTarget& dib, const RECT& clip, int bkMode, int mode) {
    ::SetGraphicsMode(dib.dc(), mode);
    ::SelectObject(dib.dc(), hFont);
    ::SetBkMode(dib.dc(), bkMode);
    ::SetBkColor(dib.dc(), RGB(255, 0, 0));
    ::SetTextColor(dib.dc(), RGB(0, 0, 255));
    if (!::IsRectEmpty(&clip)) ::IntersectClipRect(dib.dc(), clip.left, clip.top, clip.right, clip.bottom);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zel::testing::DibTarget whole(client.Width(), client.Height());
    whole.Fill(0xFF000000);
    prepare(whole, c.clip, c.bkMode, c.graphicsMode);
    p->DrawControl(CDC::FromHandle(whole.dc()), client, client);

    EXPECT_EQ(::GetCurrentObject(whole.dc(), OBJ_FONT), hFont);
    EXPECT_EQ(::GetBkMode(whole.dc()), c.bkMode);
    EXPECT_EQ(::GetBkColor(whole.dc()), RGB(255, 0, 0));
    EXPECT_EQ(::GetTextColor(whole.dc()), RGB(0, 0, 255));
    EXPECT_EQ(::GetGraphicsMode(whole.dc()), c.graphicsMode);
    RECT box = {};
    const int kind = ::GetClipBox(whole.dc(), &box);
    if (::IsRectEmpty(&c.clip)) {
      EXPECT_EQ(CRect(box), client);
    } else {
      EXPECT_EQ(kind, SIMPLEREGION);
      EXPECT_EQ(CRect(box), CRect(c.clip));
    }

    const CZELPtrArray<CZELTreeLocale*>& rows = Access::Rows(p);
    ASSERT_GE(rows.GetSize(), 7);
    for (int i = 0; i < rows.GetSize(); ++i) {
      CZELTreeLocale* row = rows[i];
      zel::testing::DibTarget alone(client.Width(), client.Height());
      alone.Fill(0xFF000000);
      prepare(alone, c.clip, c.bkMode, c.graphicsMode);
      Access::FillBackground(p).Draw(CDC::FromHandle(alone.dc()), client);  // as the paint does
      CRect rc(0, row->m_nTop, std::max<int>(client.right, Access::ContentWidth(p)),
               row->m_nTop + row->m_nHeight);
      p->PaintRow(CDC::FromHandle(alone.dc()), row->m_pItem, nullptr, TRUE, TRUE, FALSE, rc);
      int differing = 0;
      for (int y = row->m_nTop; y < std::min<int>(rc.bottom, client.bottom); ++y)
        for (int x = 0; x < client.right; ++x) differing += whole.Argb(x, y) != alone.Argb(x, y);
      EXPECT_EQ(differing, 0) << "row " << i;
    }
  }
}

// A row keeps its text's measure between paints: the measure follows a
// text or font changed behind the tree's back (the row stays), as a tree
// laid out again measures it.
TEST_F(TreeOnForm, AKeptTextMeasureFollowsTheTextAndTheFont) {
  const struct {
    const char* name;
    int prop;
    CString value;
  } cases[] = {
      {"longer text", CZELTreeItem::propText, L"A much longer text than before"},
      {"shorter text", CZELTreeItem::propText, L"ab"},
      {"wider font", CZELTreeItem::propFont, SharpFont()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CZELTreeCtrl* p = Add(300, 60);
    ASSERT_NE(p, nullptr);
    CZELTreeItem* item = Item(p, L"", L"Medium text");
    p->RebuildShownItems();
    Draw(p);
    CZELTreeLocale* row = item->GetLocale();
    ASSERT_NE(row, nullptr);
    const CRect before = row->m_rcText;
    Set(*item, c.prop, c.value);  // the item alone: the rows stay
    ASSERT_EQ(item->GetLocale(), row);
    Draw(p);
    const CRect kept = row->m_rcText;
    EXPECT_NE(kept, before);
    p->RebuildShownItems();
    Draw(p);
    ASSERT_NE(item->GetLocale(), nullptr);
    EXPECT_EQ(kept, item->GetLocale()->m_rcText);
  }
}

TEST_F(TreeOnForm, DropPromptOverForeignDataOrAControlDrop) {
  CZELTreeCtrl* p = Add(200, 100);
  ASSERT_NE(p, nullptr);
  const COLORREF window = ::GetSysColor(COLOR_WINDOW);
  Access::DragOver(p) = TRUE;
  auto dib = Draw(p);
  EXPECT_TRUE(dib->IsUniform({0, 0, 200, 100}, window));  // Add mode, nothing foreign
  Access::ForeignDragOver(p) = TRUE;
  dib = Draw(p);
  // The selection fill blended at 64 / 255 over the window colour.
  const COLORREF sel = ::GetSysColor(COLOR_HIGHLIGHT);
  auto mix = [](int s, int d) { return (s * 64 + d * (255 - 64)) / 255; };
  const COLORREF blended =
      RGB(mix(GetRValue(sel), GetRValue(window)), mix(GetGValue(sel), GetGValue(window)),
          mix(GetBValue(sel), GetBValue(window)));
  EXPECT_EQ(dib->CountColor({0, 0, 10, 10}, blended, 2), 100);
  EXPECT_GT(dib->CountColor({0, 0, 200, 100}, ::GetSysColor(COLOR_HIGHLIGHTTEXT), 40), 10);
  // A tree drag in Control mode from a tree that may drop here.
  Access::ForeignDragOver(p) = FALSE;
  Access::DropBehavior(p) = CZELTreeCtrl::kDropControl;
  CZELTreeCtrl* source = Add();
  IZELTreeAccessor::GetDragState().pSource = source;
  dib = Draw(p);
  EXPECT_EQ(dib->CountColor({0, 0, 10, 10}, blended, 2), 100);
  IZELTreeAccessor::GetDragState().pSource = nullptr;
}

}  // namespace
