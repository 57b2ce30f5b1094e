// The Tree's methods that need more than one tree, the edit box or the
// balloon, through IDispatch by name on trees made in the test process:
// SendItems and TransferItems between named trees, AnimateItem's selection,
// EditItem with ApplyEdit, Cancel and AbortEdit, the edit box's clipboard
// methods and its answer to the Escape query, GetItemRectEx, the balloon
// and removing many keys at once.
#include <gtest/gtest.h>
#include <windows.h>

#include <gdiplus.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "controls/tree/tests/TreeOnForm.h"
#include "core/graphics/ZELDraw.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/shared/ZELMessages.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/SplitText.h"

namespace {

using zel::testing::DispatchDriver;
using zel::testing::Join;

class TreeMethodsOnForm : public zel::tree_testing::TreeOnForm {
 protected:
  // A tree named id whose items are the records "level|key|text" (text =
  // key when left out).
  CZELTreeCtrl* Tree(LPCWSTR id, const std::vector<std::wstring>& records) {
    CZELTreeCtrl* p = Add(200, 160);
    if (p == nullptr) return nullptr;
    p->SetCtrlEntId(id);
    Disp(p).SetProperty(L"ItemList", List(records));
    return p;
  }
  // "key:level" of every item, parents first, joined by blanks.
  static std::wstring Outline(CZELTreeCtrl* p) {
    const std::wstring list = Disp(p).GetProperty(L"ItemList").Text();
    std::wstring out;
    size_t start = 0;
    while (start < list.size()) {
      size_t end = list.find(g_chFM, start);
      if (end == std::wstring::npos) end = list.size();
      const std::wstring record = list.substr(start, end - start);
      const size_t a = record.find(g_chVM);
      const size_t b = record.find(g_chVM, a + 1);
      if (!out.empty()) out += L' ';
      out += record.substr(a + 1, b - a - 1) + L':' + record.substr(0, a);
      start = end + 1;
    }
    return out;
  }
  static std::wstring Prop(CZELTreeCtrl* p, LPCWSTR name) {
    return Disp(p).GetProperty(name).Text();
  }
  static void Call(CZELTreeCtrl* p, const wchar_t* name,
                   std::initializer_list<zel::testing::VariantArg> args) {
    ASSERT_TRUE(Disp(p).Call(name, args).ok()) << ::testing::PrintToString(name);
  }
  // The visible edit box of the tree, or null.
  static HWND EditBox(CZELTreeCtrl* p) {
    for (int id = 19001; id <= 19006; ++id) {
      HWND h = ::GetDlgItem(p->GetSafeHwnd(), id);
      if (h != nullptr && ::IsWindowVisible(h)) return h;
    }
    return nullptr;
  }
  static std::wstring WindowText(HWND h) {
    wchar_t buffer[256] = {};
    ::GetWindowTextW(h, buffer, 256);
    return buffer;
  }
  // The tree's own events of the i-th tree; the focus moving between the
  // box and the tree fires the common focus events besides.
  std::vector<std::wstring> TreeEvents(size_t i = 0) {
    std::vector<std::wstring> out;
    for (const std::wstring& e : Events(i))
      if (std::stol(e) < 10000) out.push_back(e);
    return out;
  }
};

// --- Between trees ------------------------------------------------------------

TEST_F(TreeMethodsOnForm, SendItemsTakesKeysAtValueMarksAndCopiesToTheDestination) {
  struct Case {
    const wchar_t* action;
    long children;
    const wchar_t* expected;
  } cases[] = {
      {L"Add", 1, L"D:1 X:2 X1:3 Y:2 E:1"},
      {L"Before", 1, L"X:1 X1:2 Y:1 D:1 E:1"},
      {L"After", 0, L"D:1 Y:1 X:1 E:1"},  // reverse order, without children
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    CZELTreeCtrl* src = Tree(L"Source", {L"1|X|Ex", L"2|X1", L"1|Y"});
    CZELTreeCtrl* dst = Tree(L"Dest", {L"1|D", L"1|E"});
    ASSERT_TRUE(src && dst);
    Events(m_sinks.size() - 1);
    // Two keys at @FM are one unknown key.
    Call(src, L"SendItems", {Join({L"x", L"y"}, g_chFM), L"dest", L"D", c.action, 0L, 1L});
    EXPECT_EQ(Outline(dst), L"D:1 E:1");
    Call(src, L"SendItems", {Join({L"x", L"y"}, g_chVM), L"dest", L"D", c.action, 0L, c.children});
    EXPECT_EQ(Outline(dst), c.expected);
    // The source keeps its items; the copy has the source's data.
    EXPECT_EQ(Outline(src), L"X:1 X1:2 Y:1");
    EXPECT_EQ(dst->FindItem(L"X")->GetText(), CString(L"Ex"));
    EXPECT_FALSE(dst->FindItem(L"X")->IsExpanded());
    // The last copy is the only selected item and the focus item, silently.
    EXPECT_EQ(Prop(dst, L"SelectedItems"), L"Y");
    EXPECT_EQ(Prop(dst, L"FocusItem"), L"Y");
    for (const std::wstring& e : Events(m_sinks.size() - 1)) EXPECT_NE(e.rfind(L"11:", 0), 0u) << e;
  }
}

TEST_F(TreeMethodsOnForm, SendItemsCopiesOnlyMissingItemsAndMovesWithinItsOwnTree) {
  CZELTreeCtrl* src = Tree(L"S", {L"1|P", L"2|P1", L"2|P2", L"1|Q"});
  CZELTreeCtrl* dst = Tree(L"T", {L"1|R", L"2|P", L"3|P2|mine"});
  ASSERT_TRUE(src && dst);
  Call(src, L"SendItems", {L"P", L"T", L"R", L"Add", 0L, 1L});
  // P exists in T: only its missing child is copied, under T's own P.
  EXPECT_EQ(Outline(dst), L"R:1 P:2 P2:3 P1:3");
  EXPECT_EQ(dst->FindItem(L"P2")->GetText(), CString(L"mine"));
  // To itself the items move; onto a descendant nothing moves.
  Call(src, L"SendItems", {L"Q", L"s", L"P1", L"After", 0L, 1L});
  EXPECT_EQ(Outline(src), L"P:1 P1:2 Q:2 P2:2");
  Call(src, L"SendItems", {L"P", L"S", L"Q", L"Add", 0L, 1L});
  EXPECT_EQ(Outline(src), L"P:1 P1:2 Q:2 P2:2");
  // No tree, an empty name or an unknown destination item: nothing.
  const std::wstring before = Outline(dst);
  Call(src, L"SendItems", {L"Q", L"NOBODY", L"R", L"Add", 0L, 1L});
  Call(src, L"SendItems", {L"Q", L"", L"R", L"Add", 0L, 1L});
  Call(src, L"SendItems", {L"Q", L"T", L"NONE", L"Add", 0L, 1L});
  Call(src, L"SendItems", {L"Q", L"T", L"", L"Before", 0L, 1L});  // beside the root
  EXPECT_EQ(Outline(dst), before);
}

TEST_F(TreeMethodsOnForm, TransferItemsCopiesMissingAncestorsFirstAndOnlyMissingChildren) {
  CZELTreeCtrl* src = Tree(L"Left", {L"1|A", L"2|B", L"3|C", L"4|C1", L"4|C2", L"1|Z"});
  CZELTreeCtrl* dst = Tree(L"Right", {L"1|A", L"2|Other", L"1|C2"});
  ASSERT_TRUE(src && dst);
  // C's parent B is missing: it comes first, without its other children.
  Call(src, L"TransferItems", {L"c", L"right", 0L, 1L});
  // C2 exists elsewhere in Right: it is not made again.
  EXPECT_EQ(Outline(dst), L"A:1 Other:2 B:2 C:3 C1:4 C2:1");
  EXPECT_EQ(Prop(dst, L"SelectedItems"), L"C");
  EXPECT_EQ(Prop(dst, L"FocusItem"), L"C");
  // The keys at @FM; a top-level item goes to the top; without children.
  Call(src, L"TransferItems", {Join({L"Z", L"NONE", L"B"}, g_chFM), L"Right", 0L, 0L});
  EXPECT_EQ(Outline(dst), L"A:1 Other:2 B:2 C:3 C1:4 C2:1 Z:1");
  EXPECT_EQ(Prop(dst, L"SelectedItems"), L"B");
  // Never to itself, nor to a missing tree.
  Call(src, L"TransferItems", {L"C", L"Left", 0L, 1L});
  Call(src, L"TransferItems", {L"C", L"Nobody", 0L, 1L});
  EXPECT_EQ(Outline(src), L"A:1 B:2 C:3 C1:4 C2:4 Z:1");
}

// The item animation's windows of this process (the worker's drag images).
std::vector<HWND> AnimationWindows() {
  std::vector<HWND> found;
  HWND h = nullptr;
  while ((h = ::FindWindowExW(nullptr, h, nullptr, L"ZEL Tree Drag Window")) != nullptr) {
    DWORD pid = 0;
    ::GetWindowThreadProcessId(h, &pid);
    if (pid == ::GetCurrentProcessId()) found.push_back(h);
  }
  return found;
}

TEST_F(TreeMethodsOnForm, AnimatedTransfersCopyAsOthersAndLeaveNoWindowBehind) {
  CZELTreeCtrl* src = Tree(L"Left", {L"1|A", L"2|B", L"1|C", L"1|S"});
  CZELTreeCtrl* dst = Tree(L"Right", {L"1|R"});
  ASSERT_TRUE(src && dst);
  const DWORD t0 = ::GetTickCount();
  Call(src, L"TransferItems", {L"B", L"Right", 1L, 1L});
  Call(src, L"TransferItems", {L"C", L"Right", 1L, 1L});
  Call(src, L"SendItems", {L"S", L"Right", L"R", L"Add", 1L, 0L});
  // The calls wait only for each worker's hand-over, not for the glides.
  EXPECT_LT(::GetTickCount() - t0, 2000u);
  // Each animation that shows an image has its own window while it glides.
  const std::vector<HWND> gliding = AnimationWindows();
  for (size_t i = 1; i < gliding.size(); ++i) EXPECT_NE(gliding[i], gliding[i - 1]);
  EXPECT_LE(gliding.size(), 3u);
  EXPECT_EQ(Outline(dst), L"R:1 S:2 A:1 B:2 C:1");
  EXPECT_EQ(Prop(dst, L"SelectedItems"), L"S");
  zel::testing::PumpFor(1000);
  EXPECT_TRUE(AnimationWindows().empty());
}

// A glide's worker must not outlive its tree: at the process's end the
// framework's state it runs on is freed. The source tree's destruction
// waits for it (the glide alone takes 250 ms; a window is gone with its
// thread). Destroyed by its window, or released by its last user.
TEST_F(TreeMethodsOnForm, ASourceTreeGoesOnlyAfterItsGlidesEnded) {
  // The library does both when it loads; without them no image is made.
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartupInput input;
  ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
  CZELDraw::Initialize();
  for (const bool byWindow : {true, false}) {
    SCOPED_TRACE(byWindow ? "window destroyed" : "object released");
    CZELTreeCtrl* src = Tree(byWindow ? L"GoneW" : L"GoneO", {L"1|A", L"1|B"});
    CZELTreeCtrl* dst = Tree(byWindow ? L"StaysW" : L"StaysO", {L"1|R"});
    ASSERT_TRUE(src && dst);
    Call(src, L"AnimateItem", {L"A", byWindow ? L"StaysW" : L"StaysO", L"R"});
    Call(src, L"AnimateItem", {L"B", byWindow ? L"StaysW" : L"StaysO", L"R"});
    const std::vector<HWND> gliding = AnimationWindows();
    ASSERT_FALSE(gliding.empty());
    if (byWindow) {
      src->DestroyWindow();
    } else {
      m_controls.erase(std::find(m_controls.begin(), m_controls.end(), src));
      src->ExternalRelease();
    }
    for (HWND h : gliding) EXPECT_FALSE(::IsWindow(h));
    EXPECT_TRUE(AnimationWindows().empty());
  }
}

TEST_F(TreeMethodsOnForm, AnimationJobsRunFromTheFirstRowOnScreenToTheCopysRow) {
  std::vector<std::wstring> records;
  for (int i = 0; i < 30; ++i) records.push_back(L"1|K" + std::to_wstring(i));
  CZELTreeCtrl* src = Tree(L"Left", records);
  CZELTreeCtrl* dst = Tree(L"Right", {L"1|R", L"1|K1"});
  ASSERT_TRUE(src && dst);
  CZELTreeItem* k0 = src->FindItem(L"K0");
  CZELTreeItem* k1 = src->FindItem(L"K1");
  CZELTreeItem* k3 = src->FindItem(L"K3");
  CZELTreeItem* below = src->FindItem(L"K29");  // below the tree's window
  ASSERT_TRUE(k0 && k1 && k3 && below);
  CZELTreeItemList items;
  for (CZELTreeItem* p : {below, k3, k1}) items.Add(p);
  EXPECT_EQ(CZELTreeCtrl::FirstItemOnScreen(items), k1);
  CZELTreeItemList offScreen;
  offScreen.Add(below);
  EXPECT_EQ(CZELTreeCtrl::FirstItemOnScreen(offScreen), nullptr);

  CPoint srcOrigin(0, 0), dstOrigin(0, 0);
  src->ClientToScreen(&srcOrigin);
  dst->ClientToScreen(&dstOrigin);
  auto top = src->MakeAnimationJob(items, k0, dst, dst->FindItem(L"R"));
  auto second = src->MakeAnimationJob(items, k1, dst, dst->FindItem(L"K1"));
  ASSERT_TRUE(top && second);
  EXPECT_EQ(top->pSourceTree, static_cast<IZELTreeAccessor*>(src));
  EXPECT_EQ(top->items.GetSize(), 3);
  EXPECT_EQ(top->ptStart, srcOrigin);
  EXPECT_EQ(top->ptEnd, dstOrigin);
  // One row further down on both sides.
  EXPECT_EQ(second->ptStart.x, srcOrigin.x);
  EXPECT_GT(second->ptStart.y, srcOrigin.y);
  EXPECT_EQ(second->ptEnd.y - dstOrigin.y, second->ptStart.y - srcOrigin.y);
  // Within one tree from a row to itself: the image stays in place.
  auto still = src->MakeAnimationJob(items, k1, src, k1);
  ASSERT_TRUE(still);
  EXPECT_EQ(still->ptStart, still->ptEnd);
  // No row at either end, or no destination: no job.
  EXPECT_EQ(src->MakeAnimationJob(items, below, dst, dst->FindItem(L"R")), nullptr);
  EXPECT_EQ(src->MakeAnimationJob(items, k1, dst, nullptr), nullptr);
  EXPECT_EQ(src->MakeAnimationJob(items, k1, nullptr, k1), nullptr);
  EXPECT_EQ(src->MakeAnimationJob(CZELTreeItemList(), k1, dst, dst->FindItem(L"R")), nullptr);
}

TEST_F(TreeMethodsOnForm, AnimateItemSelectsAndFocusesBothEnds) {
  CZELTreeCtrl* src = Tree(L"One", {L"1|A", L"2|A1", L"1|B"});
  CZELTreeCtrl* dst = Tree(L"Two", {L"1|D", L"2|D1"});
  ASSERT_TRUE(src && dst);
  // An unknown destination item: the source side happens, the destination is untouched.
  Call(src, L"AnimateItem", {L"A1", L"two", L"NONE"});
  EXPECT_EQ(Prop(src, L"SelectedItems"), L"A1");
  EXPECT_EQ(Prop(src, L"FocusItem"), L"A1");
  EXPECT_TRUE(src->FindItem(L"A")->IsExpanded());
  EXPECT_EQ(Prop(dst, L"SelectedItems"), L"");
  Call(src, L"AnimateItem", {L"B", L"Two", L"D1"});
  EXPECT_EQ(Prop(src, L"SelectedItems"), L"B");
  EXPECT_EQ(Prop(dst, L"SelectedItems"), L"D1");
  EXPECT_EQ(Prop(dst, L"FocusItem"), L"D1");
  EXPECT_TRUE(dst->FindItem(L"D")->IsExpanded());
  // A missing tree or an empty argument does nothing.
  Call(src, L"AnimateItem", {L"A", L"Three", L"D"});
  Call(src, L"AnimateItem", {L"A", L"Two", L""});
  EXPECT_EQ(Prop(src, L"SelectedItems"), L"B");
  EXPECT_EQ(Outline(dst), L"D:1 D1:2");
}

// --- Removing many keys ---------------------------------------------------------

TEST_F(TreeMethodsOnForm, RemovingManyKeysEndsAsRemovingThemOneByOne) {
  std::vector<std::wstring> records;
  for (int i = 0; i < 400; ++i) {
    records.push_back(L"1|K" + std::to_wstring(i));
    records.push_back(L"2|K" + std::to_wstring(i) + L"c");
  }
  CZELTreeCtrl* p = Tree(L"Many", records);
  ASSERT_NE(p, nullptr);
  Disp(p).SetProperty(L"SelectBehavior", L"Multi");
  Disp(p).SetProperty(L"SelectedItems", Join({L"K1", L"K2", L"K3"}, g_chFM));
  Disp(p).SetProperty(L"FocusItem", L"K2");
  // Every even item; a child listed before its parent; repeats and unknown keys.
  std::vector<std::wstring> keys{L"K0c", L"NONE", L"k0"};
  for (int i = 2; i < 400; i += 2) keys.push_back(L"K" + std::to_wstring(i));
  keys.push_back(L"K2");
  Call(p, L"RemoveItems", {Join(keys, g_chFM)});
  CZELTreeItem* root = p->FindItem(L"");
  ASSERT_EQ(root->GetChildCount(), 200);
  for (int i = 0; i < 200; ++i) {
    CZELTreeItem* child = root->GetChild(i);
    EXPECT_EQ(child->GetIndex(), i);
    EXPECT_EQ(child->GetKey(), CString(L"K") + std::to_wstring(2 * i + 1).c_str());
    EXPECT_EQ(p->FindItem(child->GetKey()), child);
  }
  EXPECT_EQ(p->FindItem(L"K4c"), nullptr);
  EXPECT_EQ(Prop(p, L"SelectedItems"), Join({L"K1", L"K3"}, g_chFM));
  EXPECT_EQ(Prop(p, L"FocusItem"), L"");
  // The keys are free again.
  Call(p, L"AddItems", {L"K1", List({L"1|K4c"})});
  EXPECT_EQ(p->FindItem(L"k4C")->GetParent(), p->FindItem(L"K1"));
}

// --- The edit box ---------------------------------------------------------------

TEST_F(TreeMethodsOnForm, EditItemOpensTheBoxOverTheItemWithAllTextSelected) {
  CZELTreeCtrl* p = Tree(L"E", {L"1|A|Alpha", L"1|B|Beta"});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(::SendMessageW(p->GetSafeHwnd(), ZEL_WM_QUERYESCAPE, 0, 0), 0);
  Call(p, L"EditItem", {L"b", 1L, 1L, 0L});
  HWND h = EditBox(p);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(::GetDlgCtrlID(h), 19001);  // left-aligned, single line
  EXPECT_EQ(WindowText(h), L"BETA");    // the platform's edit box converts its text too
  DWORD start = 9, end = 9;
  ::SendMessageW(h, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 4u);
  EXPECT_NE(::GetWindowLongW(h, GWL_STYLE) & ES_UPPERCASE, 0);
  // It lies over B's edit area, in the tree's client coordinates.
  RECT rc;
  ::GetWindowRect(h, &rc);
  ::MapWindowPoints(nullptr, p->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc), 2);
  EXPECT_EQ(CRect(rc), p->FindItem(L"B")->GetLocale()->m_rcTextRight);
  // The tree answers the Escape query while the box is open, and so does the box.
  EXPECT_EQ(::SendMessageW(p->GetSafeHwnd(), ZEL_WM_QUERYESCAPE, 0, 0), 1);
  EXPECT_EQ(::SendMessageW(h, ZEL_WM_QUERYESCAPE, 0, 0), 1);
  // An unchanged text closes without events.
  Call(p, L"ApplyEdit", {});
  EXPECT_EQ(EditBox(p), nullptr);
  EXPECT_EQ(::SendMessageW(p->GetSafeHwnd(), ZEL_WM_QUERYESCAPE, 0, 0), 0);
  EXPECT_TRUE(TreeEvents().empty());
  // Word wrap gives the multi-line box; the item's alignment picks the box.
  Disp(p).SetProperty(L"WordWrap", 1L);
  Call(p, L"AddItems", {L"", List({L"1|R|Right||||||Right"})});
  Call(p, L"EditItem", {L"R", 0L, 1L, 0L});
  h = EditBox(p);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(::GetDlgCtrlID(h), 19006);
  EXPECT_EQ(::GetWindowLongW(h, GWL_STYLE) & ES_UPPERCASE, 0);
  // An unknown key closes the open box and opens none.
  Call(p, L"EditItem", {L"NONE", 0L, 1L, 0L});
  EXPECT_EQ(EditBox(p), nullptr);
}

TEST_F(TreeMethodsOnForm, ApplyEditFiresBeforeAndAfterUpdateAndStoresTheText) {
  CZELTreeCtrl* p = Tree(L"E", {L"1|A|Alpha"});
  ASSERT_NE(p, nullptr);
  // Modified from the start: the events fire without a change.
  Call(p, L"EditItem", {L"A", 0L, 1L, 1L});
  Call(p, L"ApplyEdit", {});
  EXPECT_EQ(TreeEvents(), (std::vector<std::wstring>{L"14:A|Alpha|Alpha", L"15:A|Alpha|Alpha"}));
  Call(p, L"EditItem", {L"A", 0L, 1L, 0L});
  HWND h = EditBox(p);
  ASSERT_NE(h, nullptr);
  ::SetWindowTextW(h, L"Omega");
  ::SendMessageW(h, EM_SETMODIFY, TRUE, 0);
  Call(p, L"ApplyEdit", {});
  EXPECT_EQ(TreeEvents(), (std::vector<std::wstring>{L"14:A|Omega|Alpha", L"15:A|Omega|Alpha"}));
  EXPECT_EQ(EditBox(p), nullptr);
  EXPECT_EQ(p->FindItem(L"A")->GetText(), CString(L"Omega"));
  // Without an open box nothing happens.
  Call(p, L"ApplyEdit", {});
  Call(p, L"AbortEdit", {});
  EXPECT_TRUE(TreeEvents().empty());
}

TEST_F(TreeMethodsOnForm, ApplyEditRefusedByCancelKeepsTheBoxOpen) {
  struct Case {
    long cancel;
    long defCancel;
    bool allSelected;
  } cases[] = {{2, 0, true}, {1, 0, false}, {0, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cancel * 10 + c.defCancel);
    CZELTreeCtrl* p = Tree(L"E", {L"1|A|Alpha"});
    ASSERT_NE(p, nullptr);
    Disp(p).SetProperty(L"DefCancel", c.defCancel);
    zel::testing::RecordingSink* sink = m_sinks.back();
    sink->onInvoke = [&](DISPID id, DISPPARAMS*) {
      if (id == 14 && c.cancel != 0) Disp(p).SetProperty(L"Cancel", c.cancel);
      return S_OK;
    };
    Call(p, L"EditItem", {L"A", 0L, 1L, 0L});
    HWND h = EditBox(p);
    ASSERT_NE(h, nullptr);
    ::SetWindowTextW(h, L"Omega");
    ::SendMessageW(h, EM_SETMODIFY, TRUE, 0);
    ::SendMessageW(h, EM_SETSEL, 2, 3);
    Call(p, L"ApplyEdit", {});
    EXPECT_EQ(TreeEvents(m_sinks.size() - 1), (std::vector<std::wstring>{L"14:A|Omega|Alpha"}));
    EXPECT_EQ(EditBox(p), h);
    EXPECT_EQ(p->FindItem(L"A")->GetText(), CString(L"Alpha"));
    DWORD start = 0, end = 0;
    ::SendMessageW(h, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, c.allSelected ? 0u : 2u);
    EXPECT_EQ(end, c.allSelected ? 5u : 3u);
    sink->onInvoke = nullptr;
    // The next try, with Cancel back at 0, goes through.
    Disp(p).SetProperty(L"DefCancel", 0L);
    Call(p, L"ApplyEdit", {});
    EXPECT_EQ(p->FindItem(L"A")->GetText(), CString(L"Omega"));
    EXPECT_EQ(EditBox(p), nullptr);
    TreeEvents(m_sinks.size() - 1);
  }
}

TEST_F(TreeMethodsOnForm, AbortEditClosesWithoutApplying) {
  CZELTreeCtrl* p = Tree(L"E", {L"1|A|Alpha"});
  ASSERT_NE(p, nullptr);
  Call(p, L"EditItem", {L"A", 0L, 1L, 0L});
  HWND h = EditBox(p);
  ASSERT_NE(h, nullptr);
  ::SetWindowTextW(h, L"Omega");
  ::SendMessageW(h, EM_SETMODIFY, TRUE, 0);
  Call(p, L"AbortEdit", {});
  EXPECT_EQ(TreeEvents(), (std::vector<std::wstring>{L"16:A|Alpha"}));
  zel::testing::DispatchPending();  // the box closes on the tree's own notification
  EXPECT_EQ(EditBox(p), nullptr);
  Call(p, L"ApplyEdit", {});
  EXPECT_TRUE(TreeEvents().empty());
  EXPECT_EQ(p->FindItem(L"A")->GetText(), CString(L"Alpha"));
}

TEST_F(TreeMethodsOnForm, EditSelectionIsOneBasedAndKeepsAnEmptyEnd) {
  CZELTreeCtrl* p = Tree(L"E", {L"1|A|Alphabet"});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Prop(p, L"EditSelection"), L"");
  Disp(p).SetProperty(L"EditSelection", L"2");  // no box: nothing
  Call(p, L"EditItem", {L"A", 0L, 1L, 0L});
  HWND h = EditBox(p);
  ASSERT_NE(h, nullptr);
  const std::wstring fm(1, g_chFM);
  EXPECT_EQ(Prop(p, L"EditSelection"), L"1" + fm + L"9");
  struct Case {
    std::wstring written, read;
  } cases[] = {{L"2" + fm + L"4", L"2" + fm + L"4"},
               {fm + L"6", L"2" + fm + L"6"},  // the start stays
               {L"3", L"3" + fm + L"6"},       // the end stays
               {L"0" + fm + L"1", L"1" + fm + L"1"}};
  for (const Case& c : cases) {
    Disp(p).SetProperty(L"EditSelection", c.written);
    EXPECT_EQ(Prop(p, L"EditSelection"), c.read) << c.written.size();
  }
  // Reading leaves the box unmodified.
  EXPECT_EQ(::SendMessageW(h, EM_GETMODIFY, 0, 0), 0);
}

TEST_F(TreeMethodsOnForm, ClipboardMethodsActOnTheOpenBoxOnly) {
  CZELTreeCtrl* p = Tree(L"E", {L"1|A|Ab"});
  ASSERT_NE(p, nullptr);
  Call(p, L"Cut", {L""});  // no box: nothing
  Call(p, L"EditItem", {L"A", 0L, 1L, 0L});
  HWND h = EditBox(p);
  ASSERT_NE(h, nullptr);
  Call(p, L"Copy", {L"A"});
  ::SendMessageW(h, EM_SETSEL, 2, 2);
  Call(p, L"Paste", {L""});
  EXPECT_EQ(WindowText(h), L"AbAb");
  ::SendMessageW(h, EM_SETSEL, 0, 1);
  Call(p, L"Cut", {L""});
  EXPECT_EQ(WindowText(h), L"bAb");
  Call(p, L"Undo", {});
  EXPECT_EQ(WindowText(h), L"AbAb");
}

// --- Rectangles and the balloon ----------------------------------------------------

TEST_F(TreeMethodsOnForm, ItemRectExByTypeInAnyCase) {
  // P: expand button (a child), left check box, swatch.
  CZELTreeCtrl* p = Tree(L"R", {L"1|P|Parent||||||||Left|||||Red", L"2|C"});
  ASSERT_NE(p, nullptr);
  p->UpdateWindow();
  const CZELTreeLocale* row = p->FindItem(L"P")->GetLocale();
  ASSERT_NE(row, nullptr);
  auto text = [](const CRect& rc) {
    std::wstring s;
    for (int v : {static_cast<int>(rc.left), static_cast<int>(rc.top), rc.Width(), rc.Height()})
      s += (s.empty() ? L"" : std::wstring(1, g_chFM)) + std::to_wstring(v);
    return s;
  };
  struct Case {
    const wchar_t* type;
    CRect rect;
  } cases[] = {
      {L"Button", row->m_rcExpander},
      {L"checkbox", row->m_rcCheckBox},
      {L"CHE", row->m_rcCheckBox},
      {L"Content", row->m_rcItem},
      {L"edit", row->m_rcTextRight},
      {L"Image", CRect()},
      {L"sel", row->m_rcContent},
      {L"Swatch", row->m_rcSwatch},
      {L"TEXT", row->m_rcText},
      {L"xyz", CRect()},
      {L"", CRect()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const std::wstring got = Disp(p).Call(L"GetItemRectEx", {L"p", c.type}).Text();
    EXPECT_EQ(got, c.rect.IsRectEmpty() ? L"" : text(c.rect));
  }
  EXPECT_FALSE(row->m_rcCheckBox.IsRectEmpty());
  EXPECT_FALSE(row->m_rcSwatch.IsRectEmpty());
  EXPECT_FALSE(row->m_rcExpander.IsRectEmpty());
  EXPECT_EQ(row->m_rcTextRight.right, 200);
  EXPECT_EQ(Disp(p).Call(L"GetItemRectEx", {L"C", L"text"}).Text(), L"");  // collapsed: no row
  EXPECT_EQ(Disp(p).Call(L"GetItemRectEx", {L"", L"text"}).Text(), L"");
}

TEST_F(TreeMethodsOnForm, BalloonPointsAtTheItemTextAndReportsClicks) {
  std::vector<std::wstring> records;
  for (int i = 0; i < 30; ++i) records.push_back(L"1|K" + std::to_wstring(i));
  CZELTreeCtrl* p = Tree(L"B", records);
  ASSERT_NE(p, nullptr);
  const std::wstring config = std::wstring(L"Hello") + g_chFM + L"Title";
  // Brought into view first: K20 lies below the window.
  Call(p, L"ShowBalloonTooltip", {L"k20", config});
  const CZELTreeLocale* row = p->FindItem(L"K20")->GetLocale();
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(p->GetCallOutCtrl().IsShown());
  EXPECT_EQ(Events(), (std::vector<std::wstring>{L"10:K11"}));  // scrolled into view
  POINT pt;
  p->GetCallOutAnchor(pt);
  CPoint expected = row->m_rcText.CenterPoint();
  p->ClientToScreen(&expected);
  EXPECT_EQ(CPoint(pt), expected);
  // A click on the balloon reports the item.
  ::SendMessageW(p->GetSafeHwnd(), ZEL_WM_CALLOUT_CLICKED, 1, MAKELPARAM(MK_SHIFT, WM_LBUTTONDOWN));
  EXPECT_EQ(Events(), (std::vector<std::wstring>{L"1:K20|Close|1|0"}));
  p->OnCallOutClicked(FALSE, WM_RBUTTONDOWN, FALSE, TRUE);
  EXPECT_EQ(Events(), (std::vector<std::wstring>{L"1:K20|Right|0|1"}));
  Call(p, L"HideBalloonTooltip", {});
  EXPECT_FALSE(p->GetCallOutCtrl().IsShown());
  p->GetCallOutAnchor(pt);
  EXPECT_EQ(CPoint(pt), CPoint(-1, -1));
  p->OnCallOutClicked(FALSE, WM_LBUTTONDOWN, FALSE, FALSE);
  EXPECT_TRUE(Events().empty());
  // Unknown items and the root show nothing.
  Call(p, L"ShowBalloonTooltip", {L"NONE", config});
  Call(p, L"ShowBalloonTooltip", {L"", config});
  EXPECT_FALSE(p->GetCallOutCtrl().IsShown());
}

}  // namespace

namespace {

// Keys are found in any case, short ones (upper-cased on the stack) and
// long ones alike.
TEST_F(TreeMethodsOnForm, KeysOfAnyLengthAreFoundInAnyCase) {
  const std::wstring k63(63, L'k'), k64(64, L'k'), k200 = std::wstring(199, L'x') + L"y";
  CZELTreeCtrl* p = Tree(L"Keys", {L"1|" + k63, L"1|" + k64, L"1|" + k200});
  ASSERT_NE(p, nullptr);
  for (const std::wstring& key : {k63, k64, k200}) {
    std::wstring upper = key;
    ::CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    CZELTreeItem* item = p->FindItem(key.c_str());
    ASSERT_NE(item, nullptr) << key.size();
    EXPECT_EQ(p->FindItem(upper.c_str()), item) << key.size();
  }
  EXPECT_EQ(p->FindItem(std::wstring(65, L'k').c_str()), nullptr);
}

}  // namespace

namespace {

// A script's trees, without windows: the items are copied and moved as
// with windows; what needs a window (the edit box, rectangles, the
// balloon) does nothing.
TEST(TreeMethodsWithoutWindow, ItemsTravelAndWindowMembersDoNothing) {
  auto* a = new CZELTreeCtrl;
  auto* b = new CZELTreeCtrl;
  a->SetCtrlEntId(L"ScriptA");
  b->SetCtrlEntId(L"ScriptB");
  DispatchDriver da(a->GetIDispatch(FALSE)), db(b->GetIDispatch(FALSE));
  const std::wstring list = std::wstring(L"1") + g_chVM + L"P" + g_chFM + L"2" + g_chVM + L"C";
  ASSERT_TRUE(da.SetProperty(L"ItemList", list).ok());
  EXPECT_TRUE(da.Call(L"TransferItems", {L"C", L"scriptb", 0L, 1L}).ok());
  EXPECT_NE(b->FindItem(L"C"), nullptr);
  EXPECT_EQ(b->FindItem(L"C")->GetParent(), b->FindItem(L"P"));
  EXPECT_EQ(db.GetProperty(L"SelectedItems").Text(), L"C");
  EXPECT_TRUE(db.Call(L"SendItems", {L"C", L"ScriptB", L"", L"Add", 0L, 1L}).ok());
  EXPECT_EQ(b->FindItem(L"C")->GetParent(), b->FindItem(L""));
  for (const wchar_t* name : {L"ApplyEdit", L"AbortEdit", L"Undo", L"HideBalloonTooltip"})
    EXPECT_TRUE(da.Call(name, {}).ok()) << name;
  EXPECT_TRUE(da.Call(L"EditItem", {L"P", 0L, 1L, 1L}).ok());
  EXPECT_TRUE(da.Call(L"Copy", {L"P"}).ok());
  EXPECT_TRUE(da.Call(L"ShowBalloonTooltip", {L"P", L"Hello"}).ok());
  EXPECT_TRUE(da.Call(L"AnimateItem", {L"P", L"ScriptB", L"P"}).ok());
  EXPECT_EQ(da.GetProperty(L"SelectedItems").Text(), L"P");
  EXPECT_EQ(da.Call(L"GetItemRectEx", {L"P", L"Text"}).Text(), L"");
  a->ExternalRelease();
  b->ExternalRelease();
}

}  // namespace
