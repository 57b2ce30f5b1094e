// Filling the entity tree with the shown appointments against a bare
// SysTreeView32 given the same items: 20 entity items, then the same
// appointment texts in the same order, each inserted with TVI_SORT under
// its entity by a plain TVM_INSERTITEM. 1 000 and then 10 000 appointments,
// all on the shown day.
//
// Prints, per size, milliseconds of both (best of the rounds, the two
// measured in turn) and their ratio, and the growth from 1 000 to 10 000 of
// both and the ratio of the two growths.
#include <stdio.h>

#include <memory>
#include <random>
#include <vector>

#include "controls/schedule/control/ZELScheduleTreeItems.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "zel/testing/Bench.h"

namespace {

constexpr int kEntities = 20;
constexpr int kRounds = 5;

// Every instant lies on one fixed date, so hour has to stay within 0 to 23; nothing here carries
// over into the next day.
CZELDataDateTime At(int hour, int minute) {
  CZELDataDateTime t;
  t.Set(2026, 3, 2, hour, minute, 0, 0);
  return t;
}

// One data set that both trees are filled from. The entities and items hold plain pointers, while
// appts and entities own the objects.
struct Schedule {
  std::vector<std::unique_ptr<CZELScheduleAppt>> appts;
  std::vector<std::unique_ptr<CZELScheduleEntity>> entities;
  CArray<CZELScheduleItem*, CZELScheduleItem*> items;

  explicit Schedule(int count) {
    // The fixed seed repeats the same texts and times on each run. Each appointment draws twice,
    // so the first 1 000 of the larger set equal the smaller set.
    std::mt19937 random(7654321);
    for (int e = 0; e < kEntities; ++e) {
      entities.push_back(std::make_unique<CZELScheduleEntity>());
      CString id;
      id.Format(L"Entity %02d", e);
      entities.back()->m_strId = id;
      entities.back()->m_strText = id;
      items.Add(entities.back().get());
    }
    for (int i = 0; i < count; ++i) {
      appts.push_back(std::make_unique<CZELScheduleAppt>());
      CZELScheduleAppt* p = appts.back().get();
      CString text;
      text.Format(L"Booking %08u", static_cast<unsigned>(random()));
      p->m_strId = text;
      p->m_strText = text;
      // Starts stop at 22:59 so that the end, an hour later, stays on the same day: 1379 gives
      // 22:59 to 23:59, where 1380 would ask for hour 24.
      const int minute = static_cast<int>(random() % (23 * 60));
      p->m_dtStart = At(minute / 60, minute % 60);
      p->m_dtEnd = At(minute / 60 + 1, minute % 60);
      // Dealt out in turn, so each entity gets 50 of 1 000 appointments or 500 of 10 000.
      entities[i % kEntities]->AddAppt(p);
    }
    // Peer reads m_arrVisibleAppts directly, so the lists have to be collected before the first
    // round.
    for (auto& e : entities) e->CollectVisibleAppts(At(0, 0), At(23, 59));
  }
  // Detaches the appointments while both sides still exist; the members are then destroyed in
  // reverse order, entities before appts.
  ~Schedule() {
    for (auto& a : appts) a->GetEntity()->RemoveAppt(a.get());
  }
};

// Same styles and size as the tree in Ours, so that the two differ only in how they are filled.
HWND MakeTree(HWND hParent) {
  return ::CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE | TVS_HASLINES, 0, 0, 200,
                           300, hParent, nullptr, nullptr, nullptr);
}

// The tree of the control, filled from the model.
double Ours(CWnd& parent, Schedule& s) {
  CZELScheduleTree tree;
  tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, CRect(0, 0, 200, 300), &parent, 13103);
  for (auto& e : s.entities) {
    e->m_hTreeItem = tree.InsertItem(e->m_strText);
    tree.SetItemData(e->m_hTreeItem, reinterpret_cast<DWORD_PTR>(e.get()));
  }
  // The entity items are already in place, so the clock covers the appointments alone, as it does
  // in Peer.
  const double t0 = zel::testing::Now();
  ZELRefreshTreeAppts(tree, s.items, At(0, 0), At(23, 59));
  const double t = zel::testing::Now() - t0;
  // The handles die with this tree, but the appointments are reused in the next round, which must
  // not meet stale ones. The entities' handles are simply overwritten there.
  for (auto& a : s.appts) a->m_hTreeItem = nullptr;
  tree.DestroyWindow();
  return t;
}

// The same items given to a bare tree.
double Peer(HWND hParent, Schedule& s) {
  HWND hTree = MakeTree(hParent);
  // Runs parallel to s.entities: parents[e] is the item that entity e's appointments go under.
  std::vector<HTREEITEM> parents;
  for (auto& e : s.entities) {
    TVINSERTSTRUCTW tvis = {};
    tvis.hParent = TVI_ROOT;
    tvis.hInsertAfter = TVI_LAST;
    tvis.item.mask = TVIF_TEXT | TVIF_PARAM;
    tvis.item.pszText = const_cast<LPWSTR>(e->m_strText.GetString());
    tvis.item.lParam = reinterpret_cast<LPARAM>(e.get());
    parents.push_back(reinterpret_cast<HTREEITEM>(
        ::SendMessageW(hTree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&tvis))));
  }
  const double t0 = zel::testing::Now();
  for (size_t e = 0; e < s.entities.size(); ++e) {
    const auto& shown = s.entities[e]->m_arrVisibleAppts;
    for (INT_PTR k = 0; k < shown.GetSize(); ++k) {
      // Kept in a local because pszText points into it until the insert message returns; the tree
      // keeps its own copy.
      CString text = shown[k]->GetFirstLine();
      TVINSERTSTRUCTW tvis = {};
      tvis.hParent = parents[e];
      tvis.hInsertAfter = TVI_SORT;
      tvis.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
      tvis.item.pszText = const_cast<LPWSTR>(text.GetString());
      tvis.item.iImage = tvis.item.iSelectedImage = 2;
      tvis.item.lParam = reinterpret_cast<LPARAM>(shown[k]);
      ::SendMessageW(hTree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&tvis));
    }
  }
  ::RedrawWindow(hTree, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  const double t = zel::testing::Now() - t0;
  ::DestroyWindow(hTree);
  return t;
}

}  // namespace

int main() {
  // Registers the tree view class, which has to exist before either tree is created.
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_TREEVIEW_CLASSES};
  ::InitCommonControlsEx(&icc);
  CWnd parent;
  parent.CreateEx(0, nullptr, L"bench", WS_OVERLAPPEDWINDOW, 0, 0, 300, 400, nullptr, nullptr);
  double ours[2] = {}, peer[2] = {};
  const int sizes[2] = {1000, 10000};
  for (int i = 0; i < 2; ++i) {
    // Built once per size, outside the timed spans, and shared by all rounds of both trees.
    Schedule s(sizes[i]);
    ours[i] = peer[i] = 1e9;
    for (int round = 0; round < kRounds; ++round) {
      const double a = Ours(parent, s);
      const double b = Peer(parent.GetSafeHwnd(), s);
      if (a < ours[i]) ours[i] = a;
      if (b < peer[i]) peer[i] = b;
    }
    printf("%6d appointments: tree %8.2f ms, bare tree %8.2f ms, ratio %.2f\n", sizes[i],
           ours[i] * 1e3, peer[i] * 1e3, ours[i] / peer[i]);
  }
  // With ten times the items, a cost linear in their number would grow 10x. Growths of 15x and 10x
  // would print a ratio of 1.50.
  const double growOurs = ours[1] / ours[0], growPeer = peer[1] / peer[0];
  printf("growth 1 000 -> 10 000: tree %.2fx, bare tree %.2fx, ratio %.2f\n", growOurs, growPeer,
         growOurs / growPeer);
  parent.DestroyWindow();
  return 0;
}
