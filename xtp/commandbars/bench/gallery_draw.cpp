// Painting a gallery scrolled to the middle of its items against the
// floor of filling only the visible items' rectangles (and the background)
// with plain GDI: within 3x, and the cost does not grow with the items
// outside the view (10 000 against 100 items within 1.5x). The items
// fill their rectangles through the collection's drawing hook, as the
// floor does; the items' own least form (a caption each) is timed as
// well and printed. Run by hand under Wine; exits 1 when a bound is
// missed.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControlGallery.h"
#include "xtp/commandbars/XTPControlGalleryItems.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/tests/XTPTestCommandBar.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestOpsPerSecond;

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kPasses = 50;

// Fills each item's rectangle, as the floor does.
class CFillItems : public CXTPControlGalleryItems {
 public:
  BOOL DrawItem(CDC* pDC, CXTPControlGallery*, CXTPControlGalleryItem*, CRect rcItem, BOOL, BOOL,
                BOOL, BOOL) override {
    if (!m_bFill) return FALSE;
    ::FillRect(pDC->GetSafeHdc(), &rcItem, m_hBrush);
    return TRUE;
  }
  HBRUSH m_hBrush = nullptr;
  BOOL m_bFill = TRUE;
};

struct DrawTimes {
  double floor;     // seconds per paint
  double gallery;   // with the fill hook
  double captions;  // the items' own drawing
};

DrawTimes Measure(int nItems) {
  CXTPPaintManager* pPaint = CXTPPaintManager::CreateTheme(xtpThemeOffice2000);
  pPaint->RefreshMetrics();
  auto* pAction = new CXTPControlAction(nullptr);
  pAction->m_nId = 100;
  auto* pItems = new CFillItems;
  pItems->m_szItem = CSize(40, 40);
  pItems->m_hBrush = ::CreateSolidBrush(RGB(200, 120, 40));
  pItems->AttachTo(pAction);
  pItems->InternalRelease();
  // Added before a gallery is linked: each addition re-lays the galleries.
  for (int i = 0; i < nItems; ++i) pItems->AddItem(i + 1, L"Item");
  DrawTimes times = {};
  {
    CXTPTestCommandBar bar;
    bar.m_pPaintManager = pPaint;  // the bar releases it
    auto* pGallery = new CXTPControlGallery;
    bar.GetControls()->AddControl(pGallery, 100);
    pGallery->SetAction(pAction);
    pGallery->SetRect(CRect(0, 0, kWidth, kHeight));
    pGallery->SetScrollPos(pGallery->GetTotalHeight() / 2);

    HDC hScreen = ::GetDC(nullptr);
    HDC hDC = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, kWidth, kHeight);
    ::ReleaseDC(nullptr, hScreen);
    HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    CDC* pDC = CDC::FromHandle(hDC);

    // The visible rectangles, found before timing.
    std::vector<RECT> visible;
    const CRect rcItems = pGallery->GetItemsArea();
    for (int i = 0; i < pGallery->GetPositionCount(); ++i) {
      CRect rc = pGallery->GetPosition(i).rect;
      rc.OffsetRect(0, -pGallery->GetScrollPos());
      if (rc.bottom >= rcItems.top && rc.top <= rcItems.bottom) visible.push_back(rc);
    }
    HBRUSH hBack = ::CreateSolidBrush(RGB(255, 255, 255));
    const RECT rcAll = {0, 0, kWidth, kHeight};
    const double floorOps = BestOpsPerSecond(9, kPasses, [&] {
      for (int p = 0; p < kPasses; ++p) {
        ::FillRect(hDC, &rcAll, hBack);
        for (const RECT& rc : visible) ::FillRect(hDC, &rc, pItems->m_hBrush);
      }
    });
    const double galleryOps = BestOpsPerSecond(9, kPasses, [&] {
      for (int p = 0; p < kPasses; ++p) pGallery->Draw(pDC);
    });
    pItems->m_bFill = FALSE;
    const double captionOps = BestOpsPerSecond(5, kPasses, [&] {
      for (int p = 0; p < kPasses; ++p) pGallery->Draw(pDC);
    });
    times = {1.0 / floorOps, 1.0 / galleryOps, 1.0 / captionOps};
    std::printf(
        "%6d items: %zu visible, floor %.1f us, gallery %.1f us (%.2fx), captions %.1f us\n",
        nItems, visible.size(), times.floor * 1e6, times.gallery * 1e6, times.gallery / times.floor,
        times.captions * 1e6);
    ::DeleteObject(hBack);
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);
  }
  ::DeleteObject(pItems->m_hBrush);
  pAction->InternalRelease();
  return times;
}

}  // namespace

int wmain() {
  int nFailures = 0;
  const DrawTimes small = Measure(100);
  const DrawTimes large = Measure(10000);
  if (large.gallery > 3 * large.floor) {
    std::printf("FAIL: painting costs %.2fx the floor (bound 3x)\n", large.gallery / large.floor);
    nFailures++;
  }
  const double growth = large.gallery / small.gallery;
  const double captionGrowth = large.captions / small.captions;
  std::printf("10 000 against 100 items: %.2fx with fills, %.2fx with captions\n", growth,
              captionGrowth);
  if (growth > 1.5 || captionGrowth > 1.5) {
    std::printf("FAIL: painting grows with the items outside the view (bound 1.5x)\n");
    nFailures++;
  }
  return nFailures ? 1 : 0;
}
