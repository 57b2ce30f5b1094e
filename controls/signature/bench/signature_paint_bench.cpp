// The Signature's repaint of one stroke of 1,000 and 10,000 points into an
// 800 x 600 control, next to one GDI+ polyline of the same points with the
// same pen.
// Not a test: run by hand (tools/wine-run --prefix P build/bin/signature_paint_bench.exe).
// "x" is our time over the baseline's (how many times slower).
#include <windows.h>

#include <gdiplus.h>
#include <ole2.h>
#include <stdio.h>

#include <vector>

#include "controls/signature/ZELSignatureCtrl.h"
#include "zel/testing/Bench.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/GdiplusSession.h"

// The bench fills the signature's strokes directly.
struct CZELSignatureCtrlTestAccess {
  static void SetStroke(CZELSignatureCtrl* p, const std::vector<Gdiplus::Point>& points) {
    p->Clear();
    auto* s = new CZELSignatureStroke;
    for (const auto& pt : points) s->m_points.Add(pt);
    p->m_strokes.Add(s);
  }
};

namespace {

constexpr int kW = 800, kH = 600;

}  // namespace

int main() {
  using zel::testing::BestSeconds;
  OleInitialize(nullptr);
  zel::testing::GdiplusSession gdiplus;
  HWND form = CreateWindowExW(0, L"STATIC", L"bench", WS_POPUP | WS_CLIPCHILDREN, 0, 0, kW + 50,
                              kH + 50, nullptr, nullptr, nullptr, nullptr);
  {
    zel::testing::DibTarget target(kW, kH);
    zel::testing::DibDC cdc(target);
    const CRect bounds(0, 0, kW, kH);

    auto* signature = new CZELSignatureCtrl;
    signature->CreateControlWindow(form, bounds);
    signature->SetBackground(L"None");
    signature->SetShowLine(0);
    signature->SetSignatureWidth(2.0f);
    const int runs = 5;
    for (int n : {1000, 10000}) {
      std::vector<Gdiplus::Point> points;
      for (int i = 0; i < n; ++i)
        points.emplace_back(20 + (i * 7) % (kW - 40), 20 + (i * 13 + i / 40) % (kH - 40));
      CZELSignatureCtrlTestAccess::SetStroke(signature, points);
      const double ours = BestSeconds(runs, [&] { signature->DrawControl(&cdc, bounds, bounds); });
      const double base = BestSeconds(runs, [&] {
        Gdiplus::Graphics g(target.dc());
        g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
        g.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
        Gdiplus::Pen pen(Gdiplus::Color(255, 0, 0, 0), 2.0f);
        pen.SetLineJoin(Gdiplus::LineJoinBevel);
        g.DrawLines(&pen, points.data(), static_cast<INT>(points.size()));
      });
      char name[64];
      snprintf(name, sizeof(name), "Signature %d points", n);
      zel::testing::PrintTimes(name, ours, base);
    }

    signature->DestroyWindow();
    signature->ExternalRelease();
  }
  DestroyWindow(form);
  OleUninitialize();
  return 0;
}
