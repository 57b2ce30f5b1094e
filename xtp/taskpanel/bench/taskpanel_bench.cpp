// Cost of filling and laying out a task panel of 200 groups of 50 items.
// Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_taskpanel_taskpanel_bench.exe).
// The fill and the one Reposition run under one redraw lock, against the
// common tree view given the same captions as parents and children
// (insert, then TVM_GETITEMRECT of the last item) in the same run; the
// target is a ratio within 2, linear in the items. Painting one screen of
// the big panel is set against painting a panel of 5 groups: only the
// groups that meet the paint rectangle are drawn.
// The ShortcutBar's fill through its properties is held against this
// fill, on the bar's own panel, in controls/shortcutbar/bench/.
#include <windows.h>
#include <commctrl.h>

#include <stdio.h>

#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"
#include "zel/testing/Bench.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::BestSeconds;
using zel::testing::g_sink;

constexpr int kItemsPerGroup = 50;
constexpr int kRuns = 3;

void FillPanel(CXTPTaskPanel& panel, int nGroups) {
  panel.LockRedraw();
  wchar_t sz[64];
  for (int g = 0; g < nGroups; ++g) {
    swprintf(sz, 64, L"Group %d", g);
    CXTPTaskPanelGroup* pGroup = panel.AddGroup(0);
    pGroup->SetCaption(sz);
    for (int i = 0; i < kItemsPerGroup; ++i) {
      swprintf(sz, 64, L"Item %d of group %d", i, g);
      pGroup->AddLinkItem(0)->SetCaption(sz);
    }
  }
  panel.UnlockRedraw();
}

double PanelSeconds(CWnd& host, int nGroups) {
  return BestSeconds(kRuns, [&] {
    CXTPTaskPanel panel;
    panel.m_bAnimation = FALSE;
    panel.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 600), &host, 1);
    FillPanel(panel, nGroups);
    g_sink = static_cast<size_t>(panel.GetClientHeight());
    panel.GetGroups()->Clear(FALSE);
  });
}

double TreeSeconds(CWnd& host, int nGroups) {
  return BestSeconds(kRuns, [&] {
    HWND hTree = ::CreateWindowExW(0, WC_TREEVIEWW, nullptr, WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS,
                                   0, 0, 300, 600, host.GetSafeHwnd(), nullptr, nullptr, nullptr);
    wchar_t sz[64];
    HTREEITEM hLast = nullptr;
    for (int g = 0; g < nGroups; ++g) {
      swprintf(sz, 64, L"Group %d", g);
      TVINSERTSTRUCTW tvi = {};
      tvi.hParent = TVI_ROOT;
      tvi.hInsertAfter = TVI_LAST;
      tvi.item.mask = TVIF_TEXT | TVIF_STATE;
      tvi.item.state = tvi.item.stateMask = TVIS_EXPANDED;
      tvi.item.pszText = sz;
      HTREEITEM hParent = reinterpret_cast<HTREEITEM>(
          ::SendMessageW(hTree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&tvi)));
      for (int i = 0; i < kItemsPerGroup; ++i) {
        swprintf(sz, 64, L"Item %d of group %d", i, g);
        tvi.hParent = hParent;
        tvi.item.mask = TVIF_TEXT;
        hLast = reinterpret_cast<HTREEITEM>(
            ::SendMessageW(hTree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&tvi)));
      }
    }
    RECT rc = {};
    *reinterpret_cast<HTREEITEM*>(&rc) = hLast;
    ::SendMessageW(hTree, TVM_GETITEMRECT, FALSE, reinterpret_cast<LPARAM>(&rc));
    g_sink = static_cast<size_t>(rc.bottom);
    ::DestroyWindow(hTree);
  });
}

double PaintSeconds(CWnd& host, int nGroups) {
  CXTPTaskPanel panel;
  panel.m_bAnimation = FALSE;
  panel.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 600), &host, 1);
  FillPanel(panel, nGroups);
  zel::testing::DibTarget t(300, 600);
  const double s = BestSeconds(10, [&] {
    panel.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(t.dc()), PRF_CLIENT);
  });
  panel.GetGroups()->Clear(FALSE);
  return s;
}

}  // namespace

int wmain() {
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TREEVIEW_CLASSES};
  ::InitCommonControlsEx(&icc);
  CWnd host;
  host.CreateEx(0, AfxRegisterWndClass(0), L"bench", WS_POPUP, CRect(0, 0, 400, 700), nullptr, 0);

  printf("groups  items  panel ms  tree ms  ratio\n");
  for (int nGroups : {50, 100, 200}) {
    const double p = PanelSeconds(host, nGroups), t = TreeSeconds(host, nGroups);
    printf("%6d %6d %9.1f %8.1f %6.2f\n", nGroups, nGroups * kItemsPerGroup, p * 1000, t * 1000, p / t);
  }
  const double big = PaintSeconds(host, 200), small = PaintSeconds(host, 5);
  printf("paint one screen: 200 groups %.2f ms, 5 groups %.2f ms, ratio %.2f\n", big * 1000,
         small * 1000, big / small);
  host.DestroyWindow();
  return 0;
}
