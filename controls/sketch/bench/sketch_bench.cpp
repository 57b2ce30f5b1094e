// The Sketch's benchmarks, run by hand under Wine (not tests):
//   tools/wine-run --prefix P build/x86_64/bin/sketch_bench.exe
//
// Undo depth: 10 000 and 100 000 one-action steps (a label added each),
// all undone, all redone, then the history cleared; making the labels is
// timed apart (each makes a GDI font). No operation may walk
// the whole history per step: the time per step at 100 000 should stay
// within 1.5 times that at 10 000, and clearing linear. The baseline of the
// same run pushes and pops as many pointers on a CArray.
//
// Redraw: a drawing of 10 000 objects (2 000 closed four-point shapes and
// their 8 000 points) painted whole by DrawControl into a 760 x 380 DIB,
// against the same 8 000 segments drawn with one GDI+ pen and DrawLine on
// a graphics of the same DIB: at most 3 times; 1 000 to 10 000 objects at
// most 11 times the time.
//
// Data: the same drawings written by a Data get and read by a put, against
// writing the stream's bytes as as many int32 values into a
// CZELBinaryBuffer with Base64 and reading them back through a
// CZELBinaryReader: at most 3 times; 10 000 to 100 000 objects at most 11
// times the time, or 1.1 times the growth of the baseline where that is
// more than tenfold (no layer may add in more than constant time); 1 000
// to 10 000 reported. A put makes each object of the drawing and frees those
// of the one it replaces, which the reader does not: making and freeing as
// many objects alone is measured apart and shown beside the ratio. So is
// the baselines' own growth: under Wine every megabyte of fresh memory
// costs about twice what a few hundred kilobytes do, which no layer adds.
//
// Hover: WM_NCHITTEST at 400 places over the paper of the 10 000-object
// drawing with the Select tool. Each message runs the whole hover tracker
// (the scroll positions read from the scroll bars, the page test, the
// redraw bookkeeping) and the window procedure around it, which cost the
// same without a single object: that part is measured apart, on the same
// paper of an empty drawing. What the objects add, the hit test itself,
// is held against scanning the bounds of the same 10 000 objects for each
// place: at most 5 times where few objects lie under the pointer (the
// free lower half of a full page). Among the squares, where every place
// lies within the hit pen of several, the path tests are reported as
// well.
//
// The scaling bounds (growth per step of the history, per tenfold of the
// drawing) make the program exit with 1 when missed; the ratios to the
// baselines are figures, as machines differ.
#include <windows.h>

#include <ole2.h>
#include <stdio.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "controls/sketch/ZELSketchCtrl.h"
#include "controls/sketch/ZELSketchSerialize.h"
#include "controls/sketch/ZELSketchShape.h"
#include "zel/testing/Bench.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/GdiplusSession.h"

struct CZELSketchCtrlTestAccess {
  static CZELSketchUndoHistory& Undo(CZELSketchCtrl* p) { return p->m_undo; }
  static CZELSketchLayers& Layers(CZELSketchCtrl* p) { return p->m_layers; }
  static CScrollBar& VertBar(CZELSketchCtrl* p) { return p->m_sbVert; }
  static void Hover(CZELSketchCtrl* p, POINT pt) { p->UpdateHover(pt); }
};

namespace {

using Access = CZELSketchCtrlTestAccess;

struct Times {
  double make = 0, record = 0, undo = 0, redo = 0, clear = 0, baseline = 0;
};

void KeepBest(double& best, double t) { best = (best == 0 || t < best) ? t : best; }

Times Measure(int nSteps) {
  Times best;
  for (int run = 0; run < 3; ++run) {
    auto* p = new CZELSketchCtrl;
    CZELSketchUndoHistory& undo = Access::Undo(p);
    CZELSketchLayers& layers = Access::Layers(p);
    Times t;
    // The labels are made apart: each makes a GDI font, which is not the
    // history's cost.
    double t0 = zel::testing::Now();
    std::vector<CZELSketchLabel*> labels(static_cast<size_t>(nSteps));
    for (auto*& pLabel : labels) pLabel = new CZELSketchLabel;
    t.make = zel::testing::Now() - t0;
    t0 = zel::testing::Now();
    for (CZELSketchLabel* pLabel : labels) {
      layers.labels.Add(pLabel);
      undo.AddAction(new CZELSketchActionAddObject(pLabel));
    }
    t.record = zel::testing::Now() - t0;
    t0 = zel::testing::Now();
    int n = 0;
    while (p->UndoStep()) ++n;
    t.undo = zel::testing::Now() - t0;
    t0 = zel::testing::Now();
    while (p->RedoStep()) --n;
    t.redo = zel::testing::Now() - t0;
    t0 = zel::testing::Now();
    undo.Clear();
    t.clear = zel::testing::Now() - t0;
    zel::testing::g_sink = static_cast<size_t>(n + layers.labels.GetCount());

    // The baseline: the same number of pointers pushed and popped.
    t0 = zel::testing::Now();
    CArray<void*, void*> stack;
    for (int i = 0; i < nSteps; ++i) stack.Add(&stack);
    while (stack.GetSize() > 0) stack.RemoveAt(stack.GetSize() - 1);
    t.baseline = zel::testing::Now() - t0;

    p->ExternalRelease();
    KeepBest(best.make, t.make);
    KeepBest(best.record, t.record);
    KeepBest(best.undo, t.undo);
    KeepBest(best.redo, t.redo);
    KeepBest(best.clear, t.clear);
    KeepBest(best.baseline, t.baseline);
  }
  return best;
}

// A missed scaling bound, said where it is printed.
bool g_bMissed = false;

const char* Check(double value, double limit) {
  if (value <= limit) return "";
  g_bMissed = true;
  return "  OVER";
}

// limit: the bound of the growth per step, 0 for none.
void Row(const char* what, double small, int nSmall, double large, int nLarge, double baseSmall,
         double baseLarge, double limit) {
  const double perSmall = small / nSmall * 1e9, perLarge = large / nLarge * 1e9;
  const double growth = perLarge / perSmall;
  printf("%-10s %10.1f %10.1f %8.2f %12.2f %12.2f", what, perSmall, perLarge, growth,
         small / baseSmall, large / baseLarge);
  if (limit > 0)
    printf("  (limit %.1f)%s\n", limit, Check(growth, limit));
  else
    printf("\n");
}

// nShapes closed squares of 8 page units in rows across the page, with
// (when asked) each segment in client pixels (zoom 1, divider 150).
void AddSquares(CZELSketchLayers& layers, int nShapes, std::vector<Gdiplus::PointF>* pSegments) {
  for (int i = 0; i < nShapes; ++i) {
    const float x = 20.0f + static_cast<float>(i % 50) * 11.0f;
    const float y = 20.0f + static_cast<float>(i / 50 % 40) * 8.0f;
    auto* pShape = new CZELSketchShape;
    layers.shapes.Add(pShape);
    const float corners[4][2] = {{x, y}, {x + 8, y}, {x + 8, y + 6}, {x, y + 6}};
    for (int k = 0; k < 4; ++k) {
      auto* pPoint = new CZELSketchPoint(corners[k][0], corners[k][1]);
      layers.points.Add(pPoint);
      pShape->AddPoint(pPoint);
      if (pSegments == nullptr) continue;
      pSegments->emplace_back(corners[k][0] + 155.0f, corners[k][1] + 29.0f);
      pSegments->emplace_back(corners[(k + 1) % 4][0] + 155.0f, corners[(k + 1) % 4][1] + 29.0f);
    }
    pShape->m_bClosed = true;
  }
}

struct Redraw {
  double paint = 0, baseline = 0;
};

// The squares of AddSquares painted whole.
Redraw MeasureRedraw(int nShapes) {
  Redraw best;
  auto* p = new CZELSketchCtrl;
  CZELSketchLayers& layers = Access::Layers(p);
  std::vector<Gdiplus::PointF> segments;
  AddSquares(layers, nShapes, &segments);
  zel::testing::DibTarget dib(760, 380);
  const CRect rc(0, 0, 760, 380);
  for (int run = 0; run < 3; ++run) {
    double t0 = zel::testing::Now();
    p->DrawControl(CDC::FromHandle(dib.dc()), rc, rc);
    KeepBest(best.paint, zel::testing::Now() - t0);
    t0 = zel::testing::Now();
    {
      Gdiplus::Graphics graphics(dib.dc());
      graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
      Gdiplus::Pen pen(Gdiplus::Color(255, 0, 0, 0), 2.0f);
      for (size_t k = 0; k + 1 < segments.size(); k += 2)
        graphics.DrawLine(&pen, segments[k], segments[k + 1]);
    }
    KeepBest(best.baseline, zel::testing::Now() - t0);
  }
  zel::testing::g_sink = dib.Pixel(200, 50);
  p->ExternalRelease();
  return best;
}

struct DataTimes {
  double get = 0, put = 0, baseGet = 0, basePut = 0, records = 0, objects = 0;
};

// The squares of AddSquares through Data.
DataTimes MeasureData(int nShapes) {
  DataTimes best;
  auto* p = new CZELSketchCtrl;
  CZELSketchLayers& layers = Access::Layers(p);
  AddSquares(layers, nShapes, nullptr);
  p->SetTool(TOOL_SELECT);
  auto* q = new CZELSketchCtrl;
  // The growth is a quotient of two bests: the smaller drawings, cheap to
  // repeat, get more runs so that one slow baseline does not move it.
  const int nRuns = nShapes > 5000 ? 3 : 9;
  for (int run = 0; run < nRuns; ++run) {
    double t0 = zel::testing::Now();
    BSTR text = p->GetData();
    KeepBest(best.get, zel::testing::Now() - t0);
    t0 = zel::testing::Now();
    q->SetData(text);
    KeepBest(best.put, zel::testing::Now() - t0);
    // The records alone, without the text a get hands over.
    t0 = zel::testing::Now();
    {
      CZELBinaryBuffer records(4096);
      SketchWriteLayers(records, layers);
      zel::testing::g_sink += records.m_nByteCount;
    }
    KeepBest(best.records, zel::testing::Now() - t0);
    const CStringA narrow(text);
    ::SysFreeString(text);
    const UINT nInts = CZELBinaryReader(narrow).GetBytesLeft() / 4;

    t0 = zel::testing::Now();
    {
      CZELBinaryBuffer buffer(4096);
      for (UINT i = 0; i < nInts; ++i) buffer.WriteInt(static_cast<int>(i));
      // The text as the host gets it: one BSTR of the same length.
      const CStringA a64 = buffer.GetBase64();
      BSTR b = ::SysAllocStringLen(nullptr, static_cast<UINT>(a64.GetLength()));
      for (int i = 0; i < a64.GetLength(); ++i) b[i] = static_cast<unsigned char>(a64[i]);
      zel::testing::g_sink += ::SysStringLen(b);
      ::SysFreeString(b);
    }
    KeepBest(best.baseGet, zel::testing::Now() - t0);
    t0 = zel::testing::Now();
    {
      CZELBinaryReader reader(narrow);
      int sum = 0;
      for (UINT i = 0; i < nInts; ++i) sum += reader.ReadInt(0);
      zel::testing::g_sink += static_cast<size_t>(sum);
    }
    KeepBest(best.basePut, zel::testing::Now() - t0);
    // The objects of the drawing made and freed, nothing read into them.
    t0 = zel::testing::Now();
    {
      CZELSketchLayers objects;
      AddSquares(objects, nShapes, nullptr);
      zel::testing::g_sink += static_cast<size_t>(objects.points.GetCount());
    }
    KeepBest(best.objects, zel::testing::Now() - t0);
  }
  zel::testing::g_sink += static_cast<size_t>(Access::Layers(q).points.GetCount());
  q->ExternalRelease();
  p->ExternalRelease();
  return best;
}

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  return ::DefWindowProcW(h, m, w, l);
}

struct HoverTimes {
  double hover = 0, tracker = 0, baseline = 0, plain = 0;
};

// The squares of AddSquares under the pointer of the control's window.
HoverTimes MeasureHover(int nShapes, bool bAmongObjects) {
  HoverTimes best;
  WNDCLASSW wc = {};
  wc.lpfnWndProc = &PlainProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZelSketchBenchForm";
  ::RegisterClassW(&wc);
  HWND hForm = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 800, 420, nullptr,
                                 nullptr, wc.hInstance, nullptr);
  auto* p = new CZELSketchCtrl;
  if (hForm == nullptr || !p->CreateControlWindow(hForm, CRect(0, 0, 760, 380))) {
    printf("hover: no window\n");
    p->ExternalRelease();
    return best;
  }
  CZELSketchLayers& layers = Access::Layers(p);
  AddSquares(layers, nShapes, nullptr);
  p->SetTool(TOOL_SELECT);
  HWND hWnd = p->GetSafeHwnd();
  // The drawing fills page y 20 to 338; scrolled by 400, the window shows
  // the paper below it.
  const int nScroll = bAmongObjects ? 0 : 400;
  if (!bAmongObjects) {
    p->SetPageSize(1);
    Access::VertBar(p).SetScrollPos(nScroll, FALSE);
  }
  std::vector<POINT> places;
  for (int j = 0; j < 20; ++j)
    for (int i = 0; i < 20; ++i) {
      POINT pt = {175 + i * 27, 45 + j * 15};
      ::ClientToScreen(hWnd, &pt);
      places.push_back(pt);
    }
  for (int run = 0; run < 3; ++run) {
    double t0 = zel::testing::Now();
    for (const POINT& pt : places)
      zel::testing::g_sink += static_cast<size_t>(
          ::SendMessageW(hWnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)));
    KeepBest(best.hover, zel::testing::Now() - t0);
    // The tracker alone, and the message to a window without a handler.
    t0 = zel::testing::Now();
    for (const POINT& pt : places) Access::Hover(p, pt);
    KeepBest(best.tracker, zel::testing::Now() - t0);
    t0 = zel::testing::Now();
    for (const POINT& pt : places)
      zel::testing::g_sink += static_cast<size_t>(
          ::SendMessageW(hForm, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)));
    KeepBest(best.plain, zel::testing::Now() - t0);
    t0 = zel::testing::Now();
    for (const POINT& pt : places) {
      POINT c = pt;
      ::ScreenToClient(hWnd, &c);
      const float x = static_cast<float>(c.x - 155), y = static_cast<float>(c.y - 29 + nScroll);
      int nHits = 0;
      CZELSketchRect rc;
      for (int i = 0; i < layers.shapes.GetCount(); ++i)
        if (SketchRectContains(layers.shapes.GetAt(i)->GetBounds(rc), x, y)) ++nHits;
      for (int i = 0; i < layers.points.GetCount(); ++i)
        if (SketchRectContains(layers.points.GetAt(i)->GetBounds(rc), x, y)) ++nHits;
      zel::testing::g_sink += static_cast<size_t>(nHits);
    }
    KeepBest(best.baseline, zel::testing::Now() - t0);
  }
  p->DestroyWindow();
  p->ExternalRelease();
  ::DestroyWindow(hForm);
  return best;
}

}  // namespace

int main() {
  if (FAILED(::OleInitialize(nullptr))) return 1;
  zel::testing::GdiplusSession gdiplus;
  const int nSmall = 10000, nLarge = 100000;
  const Times s = Measure(nSmall);
  const Times l = Measure(nLarge);
  printf("Sketch undo depth: ns per step at %d and %d steps, best of 3\n", nSmall, nLarge);
  printf("%-10s %10s %10s %8s %12s %12s\n", "", "10k", "100k", "100k/10k", "10k/baseline",
         "100k/base");
  Row("labels", s.make, nSmall, l.make, nLarge, s.baseline, l.baseline, 0);
  Row("record", s.record, nSmall, l.record, nLarge, s.baseline, l.baseline, 1.5);
  Row("undo", s.undo, nSmall, l.undo, nLarge, s.baseline, l.baseline, 1.5);
  Row("redo", s.redo, nSmall, l.redo, nLarge, s.baseline, l.baseline, 1.5);
  Row("clear", s.clear, nSmall, l.clear, nLarge, s.baseline, l.baseline, 1.5);
  Row("baseline", s.baseline, nSmall, l.baseline, nLarge, s.baseline, l.baseline, 0);

  const Redraw r1 = MeasureRedraw(200), r10 = MeasureRedraw(2000);
  printf("\nSketch redraw: ms, best of 3 (objects = shapes + their points)\n");
  printf("%-14s %10s %10s %8s  (limit 3)\n", "", "paint", "DrawLine", "ratio");
  printf("%-14s %10.2f %10.2f %8.2f\n", "1 000 objects", r1.paint * 1e3, r1.baseline * 1e3,
         r1.paint / r1.baseline);
  printf("%-14s %10.2f %10.2f %8.2f\n", "10 000 objects", r10.paint * 1e3, r10.baseline * 1e3,
         r10.paint / r10.baseline);
  printf("10 000 / 1 000 objects: %.2f times the time (limit 11)%s\n", r10.paint / r1.paint,
         Check(r10.paint / r1.paint, 11.0));

  const DataTimes d1 = MeasureData(200), d10 = MeasureData(2000), d100 = MeasureData(20000);
  printf("\nSketch Data: ms, best of 9 (100 000: of 3; objects = shapes + their points)\n");
  printf("%-15s %8s %8s %8s %8s %8s %8s %10s\n", "", "get", "buffer", "put", "reader", "ratio",
         "objects", "ratio w/o");
  printf("%-15s %8s %8s %8s %8s %8s %8s %10s\n", "limit", "", "", "", "", "3", "", "");
  for (const auto& [name, d] : {std::pair{"1 000 objects", d1}, std::pair{"10 000 objects", d10},
                                std::pair{"100 000 objects", d100}})
    printf("%-15s %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %10.2f\n", name, d.get * 1e3,
           d.baseGet * 1e3, d.put * 1e3, d.basePut * 1e3,
           (d.get + d.put) / (d.baseGet + d.basePut), d.objects * 1e3,
           (d.get + d.put - d.objects) / (d.baseGet + d.basePut));
  printf("10 000 / 1 000 objects: get %.2f, put %.2f times the time (buffer %.2f, reader %.2f)\n",
         d10.get / d1.get, d10.put / d1.put, d10.baseGet / d1.baseGet, d10.basePut / d1.basePut);
  // Where the bare baseline of the same bytes grows faster than tenfold,
  // the machine's part is not held against the layers: the limit grows
  // with it.
  const double baseGetGrowth = d100.baseGet / d10.baseGet;
  const double basePutGrowth = d100.basePut / d10.basePut;
  const double getLimit = 11.0 * std::max(1.0, baseGetGrowth / 10.0);
  const double putLimit = 11.0 * std::max(1.0, basePutGrowth / 10.0);
  printf(
      "100 000 / 10 000 objects: get %.2f (limit %.2f)%s, put %.2f (limit %.2f)%s times the time "
      "(limit 11, or 1.1 times the baseline's growth: buffer %.2f, reader %.2f; objects %.2f)\n",
      d100.get / d10.get, getLimit, Check(d100.get / d10.get, getLimit), d100.put / d10.put,
      putLimit, Check(d100.put / d10.put, putLimit), baseGetGrowth, basePutGrowth,
      d100.objects / d10.objects);
  printf("writing the records alone: %.3f, %.3f and %.3f ms\n", d1.records * 1e3,
         d10.records * 1e3, d100.records * 1e3);

  printf("\nSketch hover: 400 WM_NCHITTEST over 10 000 objects, ms, best of 3\n");
  const HoverTimes h0 = MeasureHover(0, false);
  printf("without objects: hover %.2f (tracker alone %.2f, a plain window %.2f)\n",
         h0.hover * 1e3, h0.tracker * 1e3, h0.plain * 1e3);
  printf("%-22s %10s %12s %12s %8s %10s\n", "", "hover", "hit test", "bounds scan", "ratio",
         "hover/scan");
  for (bool bAmong : {false, true}) {
    const HoverTimes h = MeasureHover(2000, bAmong);
    // What the objects add to the message, the tracker's own part aside.
    const double hit = h.hover - h0.hover;
    printf("%-22s %10.2f %12.2f %12.2f %8.2f %10.2f\n",
           bAmong ? "among the squares" : "free paper (limit 5)", h.hover * 1e3, hit * 1e3,
           h.baseline * 1e3, h.baseline > 0 ? hit / h.baseline : 0.0,
           h.baseline > 0 ? h.hover / h.baseline : 0.0);
  }
  ::OleUninitialize();
  if (g_bMissed) printf("\na scaling bound was missed\n");
  return g_bMissed ? 1 : 0;
}
