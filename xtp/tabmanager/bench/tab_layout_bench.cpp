// Layout and drawing costs of a strip against measuring its captions alone;
// run by hand under Wine. Prints per-tab times and the ratios.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/tests/XTPTestTabManager.h"
#include "zel/testing/Bench.h"

namespace {

void FillBenchStrip(CXTPTestTabManager& m, int nTabs) {
  for (int i = 0; i < nTabs; ++i) {
    CXTPTabManagerItem* pItem = new CXTPTabManagerItem();
    CString str;
    str.Format(L"Document %d", i);
    pItem->m_strCaption = str;
    pItem->m_pTabManager = &m;
    pItem->m_clrItem = m.GetPaintManager()->GetNextItemColor();
    m.m_arrItems.push_back(pItem);
  }
  m.OnItemsChanged();
}

double MeasureCaptions(CXTPTestTabManager& m, HDC hDC) {
  return zel::testing::BestSeconds(5, [&] {
    SIZE total = {0, 0};
    for (int i = 0; i < m.GetItemCount(); ++i) {
      const CString& str = m.GetItem(i)->m_strCaption;
      SIZE sz;
      ::GetTextExtentPoint32W(hDC, str, str.GetLength(), &sz);
      total.cx += sz.cx;
    }
    zel::testing::g_sink = total.cx;
  });
}

}  // namespace

int main() {
  HDC hScreen = ::GetDC(nullptr);
  CDC dc;
  dc.Attach(hScreen);
  struct LayoutCase {
    const char* pszName;
    int nLayout;
    BOOL bGreedy;
  };
  const LayoutCase layouts[] = {
      {"auto size", xtpTabLayoutAutoSize, TRUE},     {"size to fit", xtpTabLayoutSizeToFit, TRUE},
      {"fixed", xtpTabLayoutFixed, TRUE},            {"compressed", xtpTabLayoutCompressed, TRUE},
      {"multi-row greedy", xtpTabLayoutMultiRow, TRUE},
      {"multi-row balanced", xtpTabLayoutMultiRow, FALSE},
      {"rotated", xtpTabLayoutRotated, TRUE},
  };
  std::printf("%-20s %7s %14s %14s %8s\n", "layout", "tabs", "layout us/tab", "measure us/tab",
              "ratio");
  for (const LayoutCase& c : layouts) {
    for (int nTabs : {10, 100, 1000, 10000}) {
      CXTPTestTabManager m;
      m.GetPaintManager()->SetLayout(c.nLayout);
      m.GetPaintManager()->m_bMultiRowGreedy = c.bGreedy;
      FillBenchStrip(m, nTabs);
      m.m_pSelected = m.GetItem(nTabs / 2);
      {
        // The baseline measures in the font the layout measures with: the
        // rotated layout turns every caption.
        CXTPTabPaintManager* pPaintManager = m.GetPaintManager();
        BOOL bVertical = c.nLayout == xtpTabLayoutRotated || !m.IsHorizontalPosition();
        CXTPFontDC font(&dc, bVertical ? pPaintManager->GetVerticalFont() : pPaintManager->GetFont());
        double tMeasure = MeasureCaptions(m, hScreen);
        double tLayout = zel::testing::BestSeconds(3, [&] {
          m.GetPaintManager()->RepositionTabControl(&m, &dc, CRect(0, 0, 900, 600));
        });
        std::printf("%-20s %7d %14.3f %14.3f %8.2f\n", c.pszName, nTabs, tLayout * 1e6 / nTabs,
                    tMeasure * 1e6 / nTabs, tLayout / tMeasure);
      }
    }
  }

  // Drawing follows the visible tabs: 10 000 tabs against 100.
  double tDraw[2] = {0, 0};
  const int counts[2] = {100, 10000};
  for (int k = 0; k < 2; ++k) {
    CXTPTestTabManager m;
    FillBenchStrip(m, counts[k]);
    m.Layout(CRect(0, 0, 900, 200));
    HDC hMem = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 900, 200);
    HGDIOBJ hOld = ::SelectObject(hMem, hBitmap);
    CDC dcMem;
    dcMem.Attach(hMem);
    tDraw[k] = zel::testing::BestSeconds(5, [&] {
      m.GetPaintManager()->DrawTabControl(&m, &dcMem, CRect(0, 0, 900, 200));
    });
    dcMem.Detach();
    ::SelectObject(hMem, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMem);
  }
  std::printf("draw 100 tabs %.3f ms, 10000 tabs %.3f ms, ratio %.2f\n", tDraw[0] * 1e3,
              tDraw[1] * 1e3, tDraw[1] / tDraw[0]);
  dc.Detach();
  ::ReleaseDC(nullptr, hScreen);
  return 0;
}
