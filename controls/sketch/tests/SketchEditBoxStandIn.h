// A stand-in for the Sketch control window, for the tests of its in-place
// text editor and mini buttons: a child of a plain top-level host window
// that gives a canvas, paints a known picture where the control would
// paint, and records the commit messages and commands that reach it.
#pragma once

#include <windows.h>

#include <gdiplus.h>

#include <string>
#include <vector>

#include "controls/sketch/ZELSketchEditBox.h"
#include "server/shared/ZELMessages.h"
#include "mfc/Win.h"

namespace sketch_test {

struct CommitRecord {
  WPARAM wParam;
  LPARAM lParam;
  std::wstring text;  // of the edit named, read as the message arrived
  bool bBoxVisible;   // the box as the message arrived
};

class StandInSketch : public CWnd, public IZELSketchEditBoxHost {
 public:
  // Its picture: red left of x = 200, blue from there on.
  static constexpr COLORREF kLeftColor = RGB(255, 0, 0);
  static constexpr COLORREF kRightColor = RGB(0, 0, 255);
  static constexpr int kColorSplit = 200;

  ~StandInSketch() override {
    if (GetSafeHwnd()) DestroyWindow();
  }

  // The canvas in client coordinates.
  RECT canvas = {20, 40, 580, 380};
  std::vector<CommitRecord> commits;
  std::vector<UINT> clicked;  // BN_CLICKED ids
  std::vector<CRect> drawn;   // DrawControl's invalid rectangles
  CZELSketchEditBox* pBox = nullptr;

  void GetCanvasRect(RECT& rc) override {
    rc = canvas;
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
  }
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override {
    drawn.push_back(rcInvalid);
    pDC->FillSolidRect(rcBounds.left, rcBounds.top, kColorSplit - rcBounds.left, rcBounds.Height(),
                       kLeftColor);
    pDC->FillSolidRect(kColorSplit, rcBounds.top, rcBounds.right - kColorSplit, rcBounds.Height(),
                       kRightColor);
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == ZEL_WM_SKETCHCOMMITTEXT) {
      CommitRecord r = {wParam, lParam, L"", false};
      if (pBox != nullptr) {
        r.bBoxVisible = pBox->IsWindowVisible() != FALSE;
        if (CZELSketchEdit* pEdit = pBox->FindEdit(lParam)) {
          CString text;
          pEdit->GetWindowText(text);
          r.text = static_cast<LPCWSTR>(text);
        }
      }
      commits.push_back(r);
      return 0;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) clicked.push_back(LOWORD(wParam));
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// Solid 8 x 8 pictures for the four buttons.
inline void MakeSolidImages(CGdiPlusBitmapResource (&images)[4], COLORREF clr) {
  for (CGdiPlusBitmapResource& image : images) {
    image.Empty();
    image.m_pBitmap = new Gdiplus::Bitmap(8, 8, PixelFormat32bppARGB);
    Gdiplus::Graphics g(image.m_pBitmap);
    g.Clear(Gdiplus::Color(255, GetRValue(clr), GetGValue(clr), GetBValue(clr)));
  }
}

// A plain top-level window, active and in the foreground, with the stand-in
// control filling it.
struct SketchStandInHost {
  SketchStandInHost() {
    host.CreateEx(0,
                  AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)),
                  L"host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 40, 40, 640, 420, nullptr,
                  nullptr);
    sketch.CreateEx(0, AfxRegisterWndClass(0), L"sketch", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                    CRect(0, 0, 640, 420), &host, 100);
    ::SetForegroundWindow(host.GetSafeHwnd());
    ::SetActiveWindow(host.GetSafeHwnd());
  }
  ~SketchStandInHost() {
    sketch.DestroyWindow();
    host.DestroyWindow();
  }
  CWnd host;
  StandInSketch sketch;
};

}  // namespace sketch_test
