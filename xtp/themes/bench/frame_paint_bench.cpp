// Painting the themed frame of an 800 x 600 window with the picture
// themes' frame (pictures cached) against the system's drawing of the same
// parts: FillRect of the four borders and the caption strip, DrawText of
// the title and DrawFrameControl of three caption buttons. Run by hand
// under Wine; exits 1 when the frame takes more than 4x as long.
//
// The pictures are those of the resource-image tests' synthetic theme,
// mapped to every frame picture name, so the bench does not depend on
// which frame pictures the kept theme output carries.
//
// Recorded (i686 under Wine 8, shared machine, three runs): 328 to 340 us
// a pass against 162 to 171 us, 1.9 to 2.0x. Before the caption strip was
// kept between paints its three stretched pictures cost about 1 ms a pass
// (6.7x).
#include <windows.h>

#include <cstdio>
#include <string>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"
#include "xtp/themes/XTPRibbonOffice2007FrameTheme.h"
#include "xtp/themes/XTPThemeCreators.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kPasses = 200;

class CBenchSite : public CWnd {
 public:
  BOOL Create() {
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                            static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    return CreateEx(0, lpszClass, L"Document1 - Frame bench", WS_OVERLAPPEDWINDOW,
                    CRect(0, 0, kWidth, kHeight), nullptr, 0);
  }
};

bool UseSyntheticTheme() {
  CXTPResourceImages* pImages = XTPResourceImages();
  if (!pImages->SetResourceModule(::GetModuleHandleW(nullptr), L"TESTTHEME.INI")) return false;
  std::string ini =
      "[Window]\r\nBorderActive0=59 90 130\r\nBorderActive1=190 210 240\r\n"
      "BorderActive2=170 200 235\r\nBorderActive3=150 180 220\r\nCaptionTextActive=20 40 80\r\n"
      "[Images]\r\n";
  for (const char* name :
       {"FRAMETOPLEFT", "FRAMETOPRIGHT", "FRAMETOPCENTER", "FRAMECAPTIONBUTTON",
        "FRAMECAPTIONCLOSE23", "FRAMECAPTIONMAXIMIZE23", "FRAMECAPTIONMINIMIZE23",
        "FRAMECAPTIONRESTORE23", "FRAMECAPTIONCLOSE17", "FRAMECAPTIONMAXIMIZE17",
        "FRAMECAPTIONMINIMIZE17", "FRAMECAPTIONRESTORE17"})
    ini += std::string(name) + "=TestTheme\\NINE3.bmp\r\n";
  pImages->ParseIniText(reinterpret_cast<const BYTE*>(ini.data()), static_cast<DWORD>(ini.size()));
  return true;
}

}  // namespace

int wmain() {
  XTPRegisterThemeCreators();
  if (!UseSyntheticTheme()) {
    std::printf("the synthetic theme is missing\n");
    return 1;
  }
  CBenchSite site;
  if (!site.Create()) return 1;
  ::ShowWindow(site.GetSafeHwnd(), SW_SHOWNA);
  // As the forms have: without one the frame asks the window for its drag
  // icon at every paint, which costs Wine's DefWindowProc some 3 ms.
  ::SendMessageW(site.GetSafeHwnd(), WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(::LoadIconW(nullptr, IDI_APPLICATION)));
  auto* commandBars = new CXTPCommandBars;
  commandBars->SetSite(&site);
  commandBars->m_pPaintManager = new CXTPTestPaintManager;
  commandBars->EnableFrameTheme(TRUE);
  CXTPCommandBarsFrameHook* hook = commandBars->GetFrameHook();
  CXTPFramePaintManager* frame = commandBars->GetPaintManager()->GetFramePaintManager();
  frame->RefreshMetrics();
  hook->UpdateFrameCaptionButtons();

  HDC hScreen = ::GetDC(nullptr);
  HDC hDC = ::CreateCompatibleDC(hScreen);
  BITMAPINFO bmi = {};
  bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB};
  void* pBits = nullptr;
  HBITMAP hbm = ::CreateDIBSection(hScreen, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  HGDIOBJ hOld = ::SelectObject(hDC, hbm);
  ::ReleaseDC(nullptr, hScreen);
  CDC* pDC = CDC::FromHandle(hDC);

  const int nCaption = hook->GetCaptionHeight();
  const int nBorder = 4;
  const double themed = BestSeconds(9, [&] {
    for (int i = 0; i < kPasses; ++i) frame->DrawFrame(pDC, hook);
  });

  HBRUSH hBorder = ::CreateSolidBrush(RGB(59, 90, 130));
  HBRUSH hCaption = ::CreateSolidBrush(RGB(190, 210, 240));
  const double plain = BestSeconds(9, [&] {
    for (int i = 0; i < kPasses; ++i) {
      RECT rcCaption = {0, 0, kWidth, nCaption};
      ::FillRect(hDC, &rcCaption, hCaption);
      RECT sides[] = {{0, nCaption, nBorder, kHeight},
                      {kWidth - nBorder, nCaption, kWidth, kHeight},
                      {nBorder, kHeight - nBorder, kWidth - nBorder, kHeight}};
      for (RECT& rc : sides) ::FillRect(hDC, &rc, hBorder);
      RECT rcText = {30, nBorder, kWidth - 100, nCaption};
      ::SetBkMode(hDC, TRANSPARENT);
      ::DrawTextW(hDC, L"Document1 - Frame bench", -1, &rcText,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
      const UINT buttons[] = {DFCS_CAPTIONCLOSE, DFCS_CAPTIONMAX, DFCS_CAPTIONMIN};
      for (int b = 0; b < 3; ++b) {
        RECT rc = {kWidth - nBorder - 20 * (b + 1), nBorder, kWidth - nBorder - 20 * b, nBorder + 18};
        ::DrawFrameControl(hDC, &rc, DFC_CAPTION, buttons[b]);
      }
    }
  });
  ::DeleteObject(hBorder);
  ::DeleteObject(hCaption);

  const double ratio = themed / plain;
  std::printf("frame %d x %d, %d passes: themed %.1f us, system parts %.1f us a pass: %.2fx (bound 4x)\n",
              kWidth, kHeight, kPasses, themed / kPasses * 1e6, plain / kPasses * 1e6, ratio);

  ::SelectObject(hDC, hOld);
  ::DeleteObject(hbm);
  ::DeleteDC(hDC);
  commandBars->InternalRelease();
  site.DestroyWindow();
  return ratio <= 4.0 ? 0 : 1;
}
