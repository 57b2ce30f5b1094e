// Costs of the Tree control against plain baselines measured in the same
// run. Not a test: run by hand (tools/wine-run --arch x86_64 --prefix
// build/x86_64/wineprefix build/x86_64/bin/tree_bench.exe). Each line gives
// the tree's time, the baseline's time and their ratio, with the bound the
// ratio should keep; the scaling lines give the time at 100 000 items over
// the time at 10 000 (linear: about 10).
//
// 1 ItemList of 1 000 collapsed parents x 100 children, against splitting
//   the same text at @FM and @VM and inserting the keys into a CMap sized for
//   them; flat (every item shown and measured) against that plus a bare
//   DrawText(DT_CALCRECT) loop over the texts.
// 2 an item's text by key for random keys, against std::unordered_map.
// 3 expanding every item of the 1 000 x 100 tree (all shown and measured),
//   against the DrawText loop.
// 4 DrawControl of a 600-pixel-high tree: 100 000 items against 1 000, and
//   against filling and drawing the texts of the same visible rows.
// 5 RemoveItems of half the keys and RemoveAllItems, by scaling; and the
//   cost of a Filter.
#include <windows.h>

#include <ole2.h>
#include <stdio.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "core/graphics/ZELDraw.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Bench.h"

// The tree's state the bench reaches (the control names this friend).
struct CZELTreeCtrlTestAccess {
  static CZELCondition& Filter(CZELTreeCtrl* p) { return p->m_condFilter; }
  static CZELTreeItem& Root(CZELTreeCtrl* p) { return p->m_itemRoot; }
  static CZELTreeItemList& Shown(CZELTreeCtrl* p) { return p->m_shownItems; }
};

namespace {

using Access = CZELTreeCtrlTestAccess;
using zel::testing::g_sink;
using zel::testing::Now;

constexpr int kRuns = 3;

// Best time in seconds of runs calls of body, each after setup.
template <class S, class F>
double Best(int runs, S&& setup, F&& body) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    setup();
    const double t0 = Now();
    body();
    best = std::min(best, Now() - t0);
  }
  return best;
}

void Line(const char* what, double tree, double base, double bound) {
  const double ratio = tree / base;
  printf("%-58s %9.2f ms %9.2f ms %7.2f  (at most %.1f)%s\n", what, tree * 1e3, base * 1e3, ratio,
         bound, ratio <= bound ? "" : "  EXCEEDED");
}

void Scale(const char* what, double small, double large, double bound) {
  const double ratio = large / small;
  printf("%-58s %9.2f ms %9.2f ms %7.2f  (at most %.1f)%s\n", what, large * 1e3, small * 1e3, ratio,
         bound, ratio <= bound ? "" : "  EXCEEDED");
}

std::wstring Key(int parent, int child) {
  return child < 0 ? L"P" + std::to_wstring(parent)
                   : L"P" + std::to_wstring(parent) + L"C" + std::to_wstring(child);
}

// parents x children records (children 0: parents only, all at level 1).
std::wstring ItemList(int parents, int children, std::vector<std::wstring>* keys,
                      std::vector<std::wstring>* texts) {
  std::wstring out;
  auto add = [&](int level, const std::wstring& key) {
    if (!out.empty()) out += g_chFM;
    const std::wstring text = L"Item " + key;
    out += std::to_wstring(level) + g_chVM + key + g_chVM + text;
    if (keys) keys->push_back(key);
    if (texts) texts->push_back(text);
  };
  for (int p = 0; p < parents; ++p) {
    add(1, Key(p, -1));
    for (int c = 0; c < children; ++c) add(2, Key(p, c));
  }
  return out;
}

UINT PrimeAtLeast(UINT n) {
  for (;; ++n) {
    bool prime = n > 1;
    for (UINT d = 2; prime && d * d <= n; ++d) prime = n % d != 0;
    if (prime) return n;
  }
}

// Split at @FM, then at @VM, and the keys into a CMap sized for them.
double SplitBaseline(const std::wstring& text, size_t count) {
  return Best(
      kRuns, [] {},
      [&] {
        CMap<CString, LPCWSTR, int, int> map;
        map.InitHashTable(PrimeAtLeast(static_cast<UINT>(count + count / 5)));
        CStringArray records, fields;
        SplitString(CString(text.c_str()), g_chFM, records);
        for (INT_PTR i = 0; i < records.GetSize(); ++i) {
          SplitString(records[i], g_chVM, fields);
          CString key = fields.GetAt(1);
          key.MakeUpper();
          map.SetAt(key, static_cast<int>(i));
        }
        g_sink = static_cast<size_t>(map.GetCount());
      });
}

// DrawText(DT_CALCRECT) of every text in the tree's default font.
double MeasureBaseline(CZELTreeCtrl* tree, const std::vector<std::wstring>& texts) {
  return Best(
      kRuns, [] {},
      [&] {
        CClientDC dc(tree);
        CFont* old =
            dc.SelectObject(const_cast<CZELFont*>(&CZELTreeItemStyle::GetDefault().m_font));
        long sum = 0;
        for (const std::wstring& t : texts) {
          CRect rc(0, 0, 0, 16);
          ::DrawTextW(dc.GetSafeHdc(), t.c_str(), static_cast<int>(t.size()), &rc,
                      DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
          sum += rc.Width();
        }
        dc.SelectObject(old);
        g_sink = static_cast<size_t>(sum);
      });
}

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  return ::DefWindowProcW(h, m, wp, lp);
}

class Bench {
 public:
  Bench() {
    for (LPCWSTR name : {L"RTI_PrCl", L"RTIOLECONTROL"}) {
      WNDCLASSW wc = {};
      wc.lpfnWndProc = &PlainProc;
      wc.hInstance = ::GetModuleHandleW(nullptr);
      wc.lpszClassName = name;
      ::RegisterClassW(&wc);
    }
    m_hForm = ::CreateWindowExW(0, L"RTI_PrCl", L"Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                500, 700, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  }
  ~Bench() {
    for (CZELTreeCtrl* p : m_trees) {
      if (p->GetSafeHwnd() != nullptr) p->DestroyWindow();
      p->ExternalRelease();
    }
    ::DestroyWindow(m_hForm);
  }
  // A tree whose client area is 300 x height.
  CZELTreeCtrl* NewTree(int height) {
    HWND hHost =
        ::CreateWindowExW(0, L"RTIOLECONTROL", L"", WS_CHILD | WS_VISIBLE, 0, 0, 304, height + 4,
                          m_hForm, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    auto* p = new CZELTreeCtrl;
    if (!p->CreateControlWindow(hHost, CRect(0, 0, 304, height + 4))) {
      p->ExternalRelease();
      return nullptr;
    }
    ::ShowWindow(p->GetSafeHwnd(), SW_SHOWNA);
    m_trees.push_back(p);
    return p;
  }

 private:
  HWND m_hForm = nullptr;
  std::vector<CZELTreeCtrl*> m_trees;
};

void ExpandAll(CZELTreeCtrl* p) {
  CZELTreeItem& root = Access::Root(p);
  for (int i = 0; i < root.GetChildCount(); ++i) root.GetChild(i)->SetExpanded(TRUE);
  p->RebuildShownItems();
}

}  // namespace

int main() {
  if (FAILED(::OleInitialize(nullptr))) return 1;
  {
    Bench bench;
    CZELTreeCtrl* tree = bench.NewTree(600);
    if (tree == nullptr) {
      fprintf(stderr, "no tree window\n");
      return 1;
    }
    printf("%-58s %12s %12s %7s\n", "case", "tree", "baseline", "ratio");

    // 1. ItemList.
    std::vector<std::wstring> keys, texts;
    const std::wstring nested = ItemList(1000, 100, &keys, &texts);

    const double split = SplitBaseline(nested, keys.size());
    const double load = Best(
        kRuns, [&] { tree->RemoveAllItems(); }, [&] { tree->SetItemList(nested.c_str()); });
    Line("1 ItemList 1000 x 100 collapsed / split + CMap", load, split, 10);
    std::vector<std::wstring> flatTexts;
    const std::wstring flat = ItemList(100000, 0, nullptr, &flatTexts);
    const double flatSplit = SplitBaseline(flat, flatTexts.size());
    const double measure = MeasureBaseline(tree, flatTexts);
    const double flatLoad = Best(
        kRuns, [&] { tree->RemoveAllItems(); }, [&] { tree->SetItemList(flat.c_str()); });
    Line("1 ItemList 100000 flat / split + CMap + DrawText", flatLoad, flatSplit + measure, 2);
    const std::wstring flatSmall = ItemList(10000, 0, nullptr, nullptr);
    const double flatSmallLoad = Best(
        kRuns, [&] { tree->RemoveAllItems(); }, [&] { tree->SetItemList(flatSmall.c_str()); });
    Scale("1 ItemList flat 100000 / 10000 items", flatSmallLoad, flatLoad, 11);

    // 2. Text by key, random keys, at two sizes.
    std::mt19937 rng(20261217u);
    for (int parents : {100, 1000}) {
      std::vector<std::wstring> k;
      tree->SetItemList(ItemList(parents, 100, &k, nullptr).c_str());
      std::unordered_map<std::wstring, CZELTreeItem*> baseline;
      for (const std::wstring& key : k) baseline[key] = tree->FindItem(key.c_str());
      std::vector<std::wstring> probe(200000);
      for (std::wstring& s : probe) s = k[rng() % k.size()];
      const double byKey = Best(
          kRuns, [] {},
          [&] {
            size_t sum = 0;
            for (const std::wstring& s : probe)
              if (CZELTreeItem* item = tree->FindItem(s.c_str()))
                sum += static_cast<size_t>(item->GetText().GetLength());
            g_sink = sum;
          });
      const double mapTime = Best(
          kRuns, [] {},
          [&] {
            size_t sum = 0;
            for (const std::wstring& s : probe) {
              auto it = baseline.find(s);
              if (it != baseline.end())
                sum += static_cast<size_t>(it->second->GetText().GetLength());
            }
            g_sink = sum;
          });
      char label[80];
      snprintf(label, sizeof label, "2 text by key, %d items / unordered_map", parents * 101);
      Line(label, byKey, mapTime, 3);
    }

    // 3. Expanding every item of the 1000 x 100 tree.
    const double measureNested = MeasureBaseline(tree, texts);
    const double expand = Best(
        kRuns, [&] { tree->SetItemList(nested.c_str()); }, [&] { ExpandAll(tree); });
    printf("   (%d items shown)\n", static_cast<int>(Access::Shown(tree).GetSize()));
    Line("3 expand all 1000 x 100 / DrawText loop", expand, measureNested, 2);
    tree->SetItemList(ItemList(100, 100, nullptr, nullptr).c_str());
    const double expandSmall = Best(
        kRuns, [&] { tree->SetItemList(ItemList(100, 100, nullptr, nullptr).c_str()); },
        [&] { ExpandAll(tree); });
    Scale("3 expand all 100000 / 10000 items", expandSmall, expand, 11);

    // 4. Painting a 600-pixel-high tree.
    CRect client;
    tree->GetClientRect(&client);
    HDC hScreen = ::GetDC(nullptr);
    HDC hdc = ::CreateCompatibleDC(hScreen);
    HBITMAP bmp = ::CreateCompatibleBitmap(hScreen, client.Width(), client.Height());
    ::ReleaseDC(nullptr, hScreen);
    HGDIOBJ oldBmp = ::SelectObject(hdc, bmp);
    CDC* pDC = CDC::FromHandle(hdc);
    auto paint = [&] {
      for (int i = 0; i < 20; ++i) tree->DrawControl(pDC, client, client);
    };
    tree->SetItemList(ItemList(1000, 0, nullptr, nullptr).c_str());
    const double paintSmall = Best(
        kRuns, [] {}, paint);
    tree->SetItemList(flat.c_str());
    const double paintLarge = Best(
        kRuns, [] {}, paint);
    Scale("4 DrawControl 100000 / 1000 items", paintSmall, paintLarge, 1.2);
    const int rows = client.Height() / 16 + 1;
    const double paintBase = Best(
        kRuns, [] {},
        [&] {
          CFont* old =
              pDC->SelectObject(const_cast<CZELFont*>(&CZELTreeItemStyle::GetDefault().m_font));
          for (int n = 0; n < 20; ++n) {
            pDC->FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));
            for (int r = 0; r < rows; ++r) {
              CRect rc(20, r * 16, client.right, r * 16 + 16);
              pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_WINDOW));
              const std::wstring& t = flatTexts[static_cast<size_t>(r)];
              ::DrawTextW(hdc, t.c_str(), static_cast<int>(t.size()), &rc,
                          DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
            }
          }
          pDC->SelectObject(old);
        });
    Line("4 DrawControl 100000 items / fill and draw the rows", paintLarge, paintBase, 4);
    ::SelectObject(hdc, oldBmp);
    ::DeleteObject(bmp);
    ::DeleteDC(hdc);

    // 5. Removing half the keys, and everything.
    double removeHalf[2] = {}, removeAll[2] = {};
    int at = 0;
    for (int parents : {100, 1000}) {
      std::vector<std::wstring> k;
      const std::wstring list = ItemList(parents, 100, &k, nullptr);
      std::wstring half;
      for (size_t i = 1; i < k.size(); i += 2) {
        if (!half.empty()) half += g_chFM;
        half += k[i];
      }
      removeHalf[at] = Best(
          kRuns, [&] { tree->SetItemList(list.c_str()); },
          [&] { tree->RemoveItems(half.c_str()); });
      removeAll[at] = Best(
          kRuns, [&] { tree->SetItemList(list.c_str()); }, [&] { tree->RemoveAllItems(); });
      ++at;
    }
    Scale("5 RemoveItems of half the keys 101000 / 10100 items", removeHalf[0], removeHalf[1], 11);
    Scale("5 RemoveAllItems 101000 / 10100 items", removeAll[0], removeAll[1], 11);

    // The cost of a Filter on the flat tree (each item searches its
    // descendants when it fails).
    tree->SetItemList(nested.c_str());
    ExpandAll(tree);
    const double unfiltered = Best(
        kRuns, [] {}, [&] { tree->RebuildShownItems(); });
    CZELTreeItem::GetConditionEngine().Parse(L"Level = 2", Access::Filter(tree));
    const double filtered = Best(
        kRuns, [] {}, [&] { tree->RebuildShownItems(); });
    printf("   Filter \"Level = 2\" on 1000 x 100 expanded: rebuild %.2f ms, without %.2f ms\n",
           filtered * 1e3, unfiltered * 1e3);
  }
  ::OleUninitialize();
  return 0;
}
