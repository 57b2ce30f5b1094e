// The launcher's splash window: where and how big it appears (and that it
// never appears before), the layered update of 32-bit images with their
// premultiplied bytes, the framed painting of other images, and destruction.
// Every image is made here with FreeImage and written to a temporary folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <FreeImage.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "launcher/SplashWnd.h"
#include "core/graphics/ZELDraw.h"
#include "zel/testing/DibTarget.h"

namespace {

// Drives CZELSplashWnd inside the test process and watches it from two places. A window hook notes
// the rectangle a window has when it first becomes visible, and a recorder in place of CZELDraw's
// UpdateLayeredWindow pointer copies the arguments and pixels before passing the call on. Both are
// plain callbacks, so their findings lie in globals that SetUp clears. A typical test creates the
// window, loads a picture written to this folder, shows the window and compares the findings; the
// drawing tests call Draw on a memory target instead.
std::wstring g_dir;

std::wstring PathOf(const std::wstring& name) { return g_dir + L"\\" + name; }

// Writes an image of the given pixels (top-down, as seen) and depth.
std::wstring WriteImage(const std::wstring& name, FREE_IMAGE_FORMAT fif, int bpp, int width,
                        int height, const std::vector<RGBQUAD>& pixels) {
  FIBITMAP* dib = FreeImage_Allocate(width, height, bpp);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // A copy, because FreeImage_SetPixelColor takes a pointer to non-const. The vector must hold
      // width * height entries, row by row from the top.
      RGBQUAD c = pixels[static_cast<size_t>(y) * width + x];
      // FreeImage counts rows from the bottom: with a height of 10, the top row y = 0 goes to row
      // 9.
      FreeImage_SetPixelColor(dib, x, height - 1 - y, &c);
    }
  const std::wstring path = PathOf(name);
  // An EXPECT and not an ASSERT, as the function returns a value; the bitmap is also released when
  // saving fails.
  EXPECT_TRUE(FreeImage_SaveU(fif, dib, path.c_str(), 0));
  FreeImage_Unload(dib);
  return path;
}

std::wstring WritePlain(const std::wstring& name, int width, int height, RGBQUAD colour) {
  return WriteImage(name, FIF_BMP, 24, width, height,
                    std::vector<RGBQUAD>(static_cast<size_t>(width) * height, colour));
}

// RGBQUAD lists blue, green, red and then the reserved byte, so {0, 0, 255, 255} below is red. The
// RGB macro used for COLORREF values starts with red.
constexpr RGBQUAD kMagenta = {255, 0, 255, 255};
constexpr RGBQUAD kRed = {0, 0, 255, 255};
constexpr RGBQUAD kBlue = {255, 0, 0, 255};
constexpr RGBQUAD kGrey = {128, 128, 128, 255};

// 30 x 10, 24 bits: strips of 10 columns in magenta (the top-left colour,
// so the automatic transparent colour), red and blue.
std::wstring WriteStrips() {
  std::vector<RGBQUAD> pixels;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 30; ++x) pixels.push_back(x < 10 ? kMagenta : x < 20 ? kRed : kBlue);
  return WriteImage(L"strips.bmp", FIF_BMP, 24, 30, 10, pixels);
}

// The rectangle each window had when it first became visible, found after
// every message it was sent.
std::map<HWND, RECT> g_firstVisible;
HHOOK g_hook = nullptr;

// This kind of hook runs after the window procedure has handled a message, so the visibility seen
// is the one the message left behind. An entry is made once per window; a later move does not
// replace it, which lets a test tell "placed, then shown" from "shown, then placed".
LRESULT CALLBACK RecordVisible(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto* msg = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    // Adding to the map can throw, and an exception must not travel through the system code that
    // called the hook.
    try {
      if (IsWindowVisible(msg->hwnd) && !g_firstVisible.count(msg->hwnd)) {
        RECT rc = {};
        GetWindowRect(msg->hwnd, &rc);
        g_firstVisible[msg->hwnd] = rc;
      }
    } catch (...) {
    }
  }
  return CallNextHookEx(g_hook, code, wParam, lParam);
}

// What the splash handed to UpdateLayeredWindow, with a copy of the section.
struct LayeredCall {
  int count = 0;
  HWND hWnd = nullptr;
  bool destScreen = false;
  POINT ptDest = {};
  SIZE size = {};
  POINT ptSrc = {};
  // Starts at a value other than the expected 0, so that a 0 found later was really passed.
  COLORREF key = 1;
  BLENDFUNCTION blend = {};
  DWORD flags = 0;
  HBITMAP hSection = nullptr;
  DIBSECTION ds = {};
  // A copy is needed because the splash frees its section once the update is done.
  std::vector<BYTE> bits;
};
LayeredCall g_layered;
// When set, the recorder reports failure without making the real call, so a test can reach the
// fallback.
BOOL g_failUpdate = FALSE;

// The signature has to match the pointer it replaces. The call is recorded first and then either
// refused or passed on, so the window really gets its content and place in the normal case.
BOOL WINAPI RecordUpdate(HWND hWnd, HDC hdcDst, POINT* pptDst, SIZE* psize, HDC hdcSrc,
                         POINT* pptSrc, COLORREF crKey, BLENDFUNCTION* pblend, DWORD dwFlags) {
  LayeredCall& c = g_layered;
  ++c.count;
  c.hWnd = hWnd;
  // A DC for the whole screen belongs to the desktop window, which tells it from a DC of the
  // splash itself.
  c.destScreen = hdcDst && WindowFromDC(hdcDst) == GetDesktopWindow();
  // The pointers may be null under the API's rules; the field then keeps its cleared value.
  if (pptDst) c.ptDest = *pptDst;
  if (psize) c.size = *psize;
  if (pptSrc) c.ptSrc = *pptSrc;
  c.key = crKey;
  if (pblend) c.blend = *pblend;
  c.flags = dwFlags;
  // The bitmap selected into the source DC is the one the splash has prepared.
  c.hSection = static_cast<HBITMAP>(GetCurrentObject(hdcSrc, OBJ_BITMAP));
  // GetObject fills a whole DIBSECTION for a section and returns a smaller size for an ordinary
  // bitmap. In that case bits stays empty, and the size check in the test fails.
  if (GetObjectW(c.hSection, sizeof(c.ds), &c.ds) == sizeof(c.ds) && c.ds.dsBm.bmBits) {
    const BYTE* p = static_cast<const BYTE*>(c.ds.dsBm.bmBits);
    c.bits.assign(p, p + static_cast<size_t>(c.ds.dsBm.bmWidthBytes) * c.ds.dsBm.bmHeight);
  }
  if (g_failUpdate) return FALSE;
  return UpdateLayeredWindow(hWnd, hdcDst, pptDst, psize, hdcSrc, pptSrc, crKey, pblend, dwFlags);
}

// The division drops the half toward zero, also for negative differences: a width 3 above the area
// gives -3 / 2 = -1. The window must follow the same rule to match.
CRect ExpectedPlace(int width, int height) {
  return CRect(CPoint((GetSystemMetrics(SM_CXFULLSCREEN) - width) / 2,
                      (GetSystemMetrics(SM_CYFULLSCREEN) - height) / 2),
               CSize(width, height));
}

CRect WindowRect(HWND hWnd) {
  CRect rc;
  GetWindowRect(hWnd, &rc);
  return rc;
}

class SplashTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FreeImage_Initialise(FALSE);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps runs at the same time apart. GetTempPathW already ends its path with a
    // backslash, so none is added.
    g_dir = std::wstring(temp) + L"zel_splash_test_" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(g_dir.c_str(), nullptr);
  }
  static void TearDownTestSuite() { FreeImage_DeInitialise(); }

  void SetUp() override {
    // The system may give a new window the handle value of an old one, so an entry from an earlier
    // test could pass for this one's.
    g_firstVisible.clear();
    g_layered = LayeredCall();
    g_failUpdate = FALSE;
    // Set before a window is created, so that no message is missed. Watching a single thread of
    // the own process needs no module handle.
    g_hook = SetWindowsHookExW(WH_CALLWNDPROCRET, RecordVisible, nullptr, GetCurrentThreadId());
    ASSERT_NE(g_hook, nullptr);
  }
  void TearDown() override {
    // A test may have destroyed the window already. Destroying it also clears the function
    // pointers, so the recorder does not stay behind for the next test.
    if (splash.GetSafeHwnd()) splash.DestroyWindow();
    UnhookWindowsHookEx(g_hook);
    g_hook = nullptr;
  }

  // Creates the window and puts the recorder in front of UpdateLayeredWindow.
  void CreateSplash(COLORREF back, COLORREF border) {
    ASSERT_TRUE(splash.Create(back, border));
    ASSERT_NE(CZELDraw::m_pfnUpdateLayeredWindow, nullptr);
    // Create binds this pointer, so the swap has to come after it.
    CZELDraw::m_pfnUpdateLayeredWindow = RecordUpdate;
  }

  bool EverVisible() const { return g_firstVisible.count(splash.GetSafeHwnd()) != 0; }
  // Throws when the window was never visible, so tests assert EverVisible first.
  CRect FirstVisibleRect() const { return CRect(g_firstVisible.at(splash.GetSafeHwnd())); }
  DWORD ExStyle() const {
    return static_cast<DWORD>(GetWindowLongW(splash.GetSafeHwnd(), GWL_EXSTYLE));
  }

  CZELSplashWnd splash;
};

// --- Placement arithmetic -------------------------------------------------------

TEST(SplashPlaceTest, CentresOnTheAreaTruncatingTowardZero) {
  // width and height belong to the image, cx and cy to the area. For 300 x 200 on 1920 x 1040 the
  // left edge is (1920 - 300) / 2 = 810 and the top 420; adding the size gives 1110 and 620.
  struct Case {
    int width, height, cx, cy;
    RECT expected;
  };
  const Case cases[] = {
      {300, 200, 1920, 1040, {810, 420, 1110, 620}},
      {301, 201, 1920, 1040, {809, 419, 1110, 620}},  // odd differences drop the half
      {1920, 1040, 1920, 1040, {0, 0, 1920, 1040}},
      {1925, 1047, 1920, 1040, {-2, -3, 1923, 1044}},  // -5 / 2 is -2, not -3
      {2000, 10, 1920, 1040, {-40, 515, 1960, 525}},
      {0, 0, 1024, 768, {512, 384, 512, 384}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " on " << c.cx << "x" << c.cy);
    EXPECT_EQ(CZELSplashWnd::CenterRect(c.width, c.height, c.cx, c.cy), CRect(c.expected));
  }
}

// --- Creation --------------------------------------------------------------------

TEST_F(SplashTest, ColoursAreWhiteAndBlackUntilCreateSetsThem) {
  EXPECT_EQ(splash.GetBackColor(), RGB(255, 255, 255));
  EXPECT_EQ(splash.GetBorderColor(), RGB(0, 0, 0));
  CreateSplash(RGB(1, 2, 3), RGB(4, 5, 6));
  EXPECT_EQ(splash.GetBackColor(), RGB(1, 2, 3));
  EXPECT_EQ(splash.GetBorderColor(), RGB(4, 5, 6));
}

TEST_F(SplashTest, CreatesAHiddenBorderlessTopmostToolWindow) {
  CreateSplash(RGB(255, 255, 255), RGB(0, 0, 0));
  const HWND hWnd = splash.GetSafeHwnd();
  ASSERT_TRUE(IsWindow(hWnd));
  EXPECT_FALSE(IsWindowVisible(hWnd));
  // Stronger than the check before it: a window that was shown for a moment and hidden again would
  // be caught here.
  EXPECT_FALSE(EverVisible());

  const DWORD style = static_cast<DWORD>(GetWindowLongW(hWnd, GWL_STYLE));
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_EQ(style & (WS_CAPTION | WS_BORDER | WS_THICKFRAME | WS_DLGFRAME | WS_SYSMENU | WS_CHILD),
            0u);
  EXPECT_EQ(ExStyle() & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW),
            DWORD(WS_EX_TOPMOST | WS_EX_TOOLWINDOW));
  EXPECT_EQ(ExStyle() & (WS_EX_LAYERED | WS_EX_APPWINDOW | WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE),
            0u);
  EXPECT_EQ(GetParent(hWnd), nullptr);
  // For a child window this slot would hold a control id; for this top-level one it must be 0.
  EXPECT_EQ(GetWindowLongPtrW(hWnd, GWLP_ID), 0);

  wchar_t title[32] = {};
  GetWindowTextW(hWnd, title, 32);
  EXPECT_STREQ(title, L"Splash");

  EXPECT_EQ(GetClassLongPtrW(hWnd, GCL_STYLE), 0);
  // Without a class brush the default handling erases nothing, so no background appears before the
  // splash's own drawing.
  EXPECT_EQ(GetClassLongPtrW(hWnd, GCLP_HBRBACKGROUND), 0);
  EXPECT_EQ(GetClassLongPtrW(hWnd, GCLP_HICON), 0);
  // The system's cursors are shared, so loading the arrow again gives the same handle to compare
  // with.
  EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrW(hWnd, GCLP_HCURSOR)),
            LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(SplashTest, LoadImageReportsWhetherTheImageLoaded) {
  CreateSplash(RGB(255, 255, 255), RGB(0, 0, 0));
  EXPECT_FALSE(splash.LoadImage(PathOf(L"missing.bmp").c_str()));
  EXPECT_FALSE(splash.LoadImage(L""));
  EXPECT_TRUE(splash.LoadImage(WritePlain(L"plain.bmp", 7, 5, kGrey).c_str()));
  EXPECT_EQ(splash.GetImage().GetFrameWidth(), 7);
  EXPECT_EQ(splash.GetImage().GetHeight(), 5);
  // Loading must not show the window; that is left to Show.
  EXPECT_FALSE(IsWindowVisible(splash.GetSafeHwnd()));
}

// --- Showing an image without alpha -----------------------------------------------

TEST_F(SplashTest, PaintedSplashFirstAppearsAtItsCentredPlaceAndSize) {
  const int cx = GetSystemMetrics(SM_CXFULLSCREEN);
  const int cy = GetSystemMetrics(SM_CYFULLSCREEN);
  struct Case {
    int width, height;
  };
  // Small, odd-sized, and larger than the area (a negative place).
  const Case cases[] = {{40, 30}, {41, 27}, {cx + 3, 9}, {12, cy + 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    // The loop creates a new window for each size, and its handle may repeat an earlier one.
    g_firstVisible.clear();
    CreateSplash(RGB(255, 255, 255), RGB(0, 0, 0));
    ASSERT_TRUE(splash.LoadImage(WritePlain(L"sized.bmp", c.width, c.height, kGrey).c_str()));
    // With the automatic choice the top-left colour, and so the whole of this one-colour picture,
    // would count as transparent.
    splash.SetTransparentColor(L"None");
    EXPECT_FALSE(EverVisible());
    EXPECT_TRUE(splash.Show());

    const CRect expected = ExpectedPlace(c.width, c.height);
    EXPECT_TRUE(IsWindowVisible(splash.GetSafeHwnd()));
    ASSERT_TRUE(EverVisible());
    // Equal to the final place already at the first sight, so the window was moved and sized
    // before it was shown and does not jump.
    EXPECT_EQ(FirstVisibleRect(), expected);
    EXPECT_EQ(WindowRect(splash.GetSafeHwnd()), expected);
    EXPECT_TRUE(ExStyle() & WS_EX_TOPMOST);
    EXPECT_FALSE(ExStyle() & WS_EX_LAYERED);
    // A 24-bit picture must not touch the layered update at all.
    EXPECT_EQ(g_layered.count, 0);
    // Ends the round, so the same object can be created again for the next size.
    splash.DestroyWindow();
  }
}

// --- Showing an image with alpha ---------------------------------------------------

struct AlphaPixel {
  RGBQUAD in;   // blue, green, red, alpha
  BYTE out[3];  // blue, green, red after premultiplying (truncated / 255)
};

// 3 x 2, as seen; chosen so that "/ 255 truncated" differs from ">> 8" and
// from rounding.
const AlphaPixel kAlphaPixels[6] = {
    {{255, 255, 255, 128}, {128, 128, 128}},  // >> 8 gives 127
    {{254, 128, 1, 254}, {253, 127, 0}},      // 127.5 truncates
    {{200, 100, 50, 0}, {0, 0, 0}},          {{10, 20, 30, 255}, {10, 20, 30}},
    {{128, 64, 255, 129}, {64, 32, 129}},    // 64.75 and 32.4 truncate
    {{100, 200, 150, 200}, {78, 156, 117}},  // 156.9 and 117.6 truncate
};

// PNG with 32 bits keeps the alpha bytes, which decide that the layered path is taken.
std::wstring WriteAlphaImage() {
  std::vector<RGBQUAD> pixels;
  for (const AlphaPixel& p : kAlphaPixels) pixels.push_back(p.in);
  return WriteImage(L"alpha.png", FIF_PNG, 32, 3, 2, pixels);
}

TEST_F(SplashTest, AlphaImageGoesToTheLayeredWindowPremultiplied) {
  CreateSplash(RGB(0, 255, 0), RGB(255, 0, 0));
  ASSERT_TRUE(splash.LoadImage(WriteAlphaImage().c_str()));
  ASSERT_TRUE(splash.GetImage().Is32Bit());
  splash.SetTransparentColor(L"Auto");
  EXPECT_TRUE(splash.Show());

  const CRect expected = ExpectedPlace(3, 2);
  const LayeredCall& c = g_layered;
  // Asserted first, since the fields below mean nothing unless the recorder was called.
  ASSERT_EQ(c.count, 1);
  EXPECT_EQ(c.hWnd, splash.GetSafeHwnd());
  EXPECT_TRUE(c.destScreen);
  EXPECT_EQ(c.ptDest.x, expected.left);
  EXPECT_EQ(c.ptDest.y, expected.top);
  EXPECT_EQ(c.size.cx, 3);
  EXPECT_EQ(c.size.cy, 2);
  EXPECT_EQ(c.ptSrc.x, 0);
  EXPECT_EQ(c.ptSrc.y, 0);
  EXPECT_EQ(c.key, 0u);
  EXPECT_EQ(c.blend.BlendOp, AC_SRC_OVER);
  EXPECT_EQ(c.blend.BlendFlags, 0);
  // 255 leaves the transparency to the alpha of the pixels alone.
  EXPECT_EQ(c.blend.SourceConstantAlpha, 255);
  // This format expects colours already multiplied by their alpha, which is why the bytes are
  // compared with the premultiplied ones below.
  EXPECT_EQ(c.blend.AlphaFormat, AC_SRC_ALPHA);
  EXPECT_EQ(c.flags, DWORD(ULW_ALPHA));

  // A section of the image's size and depth with bottom-up rows.
  EXPECT_EQ(c.ds.dsBmih.biWidth, 3);
  EXPECT_EQ(c.ds.dsBmih.biHeight, 2);
  EXPECT_EQ(c.ds.dsBmih.biBitCount, 32);
  // Three pixels of four bytes in two rows, 24 bytes without padding. An empty copy means that the
  // source was not a section.
  ASSERT_EQ(c.bits.size(), size_t(3 * 2 * 4));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
      const AlphaPixel& p = kAlphaPixels[y * 3 + x];
      // The rows lie bottom-up, so the picture's top row is the second in memory: pixel 0,0 starts
      // at byte ((1 - 0) * 3 + 0) * 4 = 12.
      const BYTE* q = &c.bits[static_cast<size_t>((1 - y) * 3 + x) * 4];
      EXPECT_EQ(q[0], p.out[0]);
      EXPECT_EQ(q[1], p.out[1]);
      EXPECT_EQ(q[2], p.out[2]);
      // Alpha itself is not multiplied.
      EXPECT_EQ(q[3], p.in.rgbReserved);
    }
  // The section was freed once the window had its content.
  EXPECT_EQ(GetObjectType(c.hSection), 0u);

  EXPECT_TRUE(ExStyle() & WS_EX_LAYERED);
  EXPECT_TRUE(ExStyle() & WS_EX_TOPMOST);
  EXPECT_TRUE(IsWindowVisible(splash.GetSafeHwnd()));
  ASSERT_TRUE(EverVisible());
  EXPECT_EQ(FirstVisibleRect(), expected);
  EXPECT_EQ(WindowRect(splash.GetSafeHwnd()), expected);
}

TEST_F(SplashTest, AlphaImageOverhangingTheAreaKeepsItsNegativePlace) {
  const int cx = GetSystemMetrics(SM_CXFULLSCREEN);
  CreateSplash(RGB(255, 255, 255), RGB(0, 0, 0));
  // Five pixels too wide puts the left edge at -5 / 2 = -2.
  const int width = cx + 5;
  ASSERT_TRUE(splash.LoadImage(
      WriteImage(L"wide.png", FIF_PNG, 32, width, 4,
                 std::vector<RGBQUAD>(static_cast<size_t>(width) * 4, RGBQUAD{1, 2, 3, 200}))
          .c_str()));
  splash.Show();
  const CRect expected = ExpectedPlace(width, 4);
  ASSERT_EQ(g_layered.count, 1);
  EXPECT_EQ(g_layered.ptDest.x, expected.left);
  // Guards the test itself: the expected place really is negative, so clamping it to 0 would be
  // noticed.
  EXPECT_LT(g_layered.ptDest.x, 0);
  ASSERT_TRUE(EverVisible());
  EXPECT_EQ(FirstVisibleRect(), expected);
}

// When the layered update fails the splash is still shown, framed and placed.
TEST_F(SplashTest, FailedLayeredUpdateFallsBackToThePaintedSplash) {
  CreateSplash(RGB(255, 255, 255), RGB(0, 0, 0));
  ASSERT_TRUE(splash.LoadImage(WriteAlphaImage().c_str()));
  // Set after the window exists and before Show, the call that attempts the update.
  g_failUpdate = TRUE;
  EXPECT_TRUE(splash.Show());
  // One attempt and no second one before the fallback.
  EXPECT_EQ(g_layered.count, 1);
  // The style has to be taken back: a window that is layered but has had no successful update does
  // not appear on the screen.
  EXPECT_FALSE(ExStyle() & WS_EX_LAYERED);
  EXPECT_TRUE(IsWindowVisible(splash.GetSafeHwnd()));
  ASSERT_TRUE(EverVisible());
  EXPECT_EQ(FirstVisibleRect(), ExpectedPlace(3, 2));
}

// --- Framed drawing ------------------------------------------------------------------

constexpr COLORREF kBack = RGB(0, 120, 250);
constexpr COLORREF kBorder = RGB(200, 0, 100);
constexpr COLORREF kOutside = RGB(1, 1, 1);

// The splash's drawing of the strips into a target with a margin around the
// rectangle, so that the image fills the inside at its own size.
struct DrawnStrips {
  // Larger than the rectangle below on all sides, so drawing that strays outside it hits pixels
  // that can be counted.
  zel::testing::DibTarget target{40, 20};
  CRect rect{3, 4, 35, 16};  // 32 x 12: the inside is 30 x 10
};

void DrawInto(CZELSplashWnd& splash, DrawnStrips& d) {
  // The same colour as kOutside, with the alpha byte set. Its three channels are equal, so their
  // order does not matter.
  d.target.Fill(0xFF010101);
  // FromHandle gives a temporary wrapper that does not own the DC; the target keeps it.
  CDC* pDC = CDC::FromHandle(d.target.dc());
  splash.Draw(pDC, &d.rect);
}

TEST_F(SplashTest, DrawFramesTheRectangleAndFillsTheInside) {
  CreateSplash(kBack, kBorder);
  ASSERT_TRUE(splash.LoadImage(WriteStrips().c_str()));
  DrawnStrips d;
  DrawInto(splash, d);
  const CRect& r = d.rect;
  const auto& t = d.target;
  // The ring along the rectangle's edge.
  EXPECT_TRUE(t.IsUniform(CRect(r.left, r.top, r.right, r.top + 1), kBorder));
  // Right and bottom lie outside a RECT, so the last row of the frame is bottom - 1 and the last
  // column right - 1.
  EXPECT_TRUE(t.IsUniform(CRect(r.left, r.bottom - 1, r.right, r.bottom), kBorder));
  EXPECT_TRUE(t.IsUniform(CRect(r.left, r.top, r.left + 1, r.bottom), kBorder));
  EXPECT_TRUE(t.IsUniform(CRect(r.right - 1, r.top, r.right, r.bottom), kBorder));
  // Nothing outside it.
  EXPECT_EQ(t.CountColor(CRect(0, 0, 40, 20), kOutside), 40 * 20 - r.Width() * r.Height());
  // Inside: the automatic transparent colour shows the back colour; the other
  // strips are the image's own pixels.
  const int top = r.top + 1;
  // Inside the one-pixel frame the space is 30 x 10, the picture's own size. Nothing is scaled, so
  // the colours can be compared exactly.
  const int left = r.left + 1;
  EXPECT_TRUE(t.IsUniform(CRect(left, top, left + 10, top + 10), kBack));
  EXPECT_TRUE(t.IsUniform(CRect(left + 10, top, left + 20, top + 10), RGB(255, 0, 0)));
  EXPECT_TRUE(t.IsUniform(CRect(left + 20, top, left + 30, top + 10), RGB(0, 0, 255)));
}

TEST_F(SplashTest, TransparentColorDecidesWhichStripShowsTheBackColour) {
  struct Case {
    const wchar_t* text;
    COLORREF first, second;  // the magenta and the red strip as drawn
  };
  const Case cases[] = {
      {L"None", RGB(255, 0, 255), RGB(255, 0, 0)},
      {L"Auto", kBack, RGB(255, 0, 0)},
      {L"", kBack, RGB(255, 0, 0)},
      {L"255", RGB(255, 0, 255), kBack},  // red as a COLORREF number
  };
  // One window serves the whole table; picture and transparent colour are set anew in each round,
  // in this order.
  CreateSplash(kBack, kBorder);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "TransparentColor \"" << CStringA(c.text).GetString() << "\"");
    ASSERT_TRUE(splash.LoadImage(WriteStrips().c_str()));
    splash.SetTransparentColor(c.text);
    DrawnStrips d;
    DrawInto(splash, d);
    const int top = d.rect.top + 1;
    const int left = d.rect.left + 1;
    EXPECT_TRUE(d.target.IsUniform(CRect(left, top, left + 10, top + 10), c.first));
    EXPECT_TRUE(d.target.IsUniform(CRect(left + 10, top, left + 20, top + 10), c.second));
    EXPECT_TRUE(d.target.IsUniform(CRect(left + 20, top, left + 30, top + 10), RGB(0, 0, 255)));
  }
}

TEST_F(SplashTest, DrawOfARectangleTooSmallForAnInsideDrawsOnlyTheFrame) {
  CreateSplash(kBack, kBorder);
  ASSERT_TRUE(splash.LoadImage(WriteStrips().c_str()));
  DrawnStrips d;
  // Two by two: one pixel of frame on each side leaves an inside of 0 x 0, so all four pixels
  // belong to the frame. This is the 4 subtracted below.
  d.rect = CRect(5, 5, 7, 7);
  DrawInto(splash, d);
  EXPECT_TRUE(d.target.IsUniform(d.rect, kBorder));
  EXPECT_EQ(d.target.CountColor(CRect(0, 0, 40, 20), kOutside), 40 * 20 - 4);
}

// Each channel may differ by up to 23, which leaves room for the blending that scaling brings: 250
// and 230 are near, 250 and 226 are not. The difference is taken as int, so it cannot wrap like a
// BYTE.
bool Near(COLORREF a, COLORREF b) {
  const auto off = [](int x, int y) { return x > y ? x - y : y - x; };
  return off(GetRValue(a), GetRValue(b)) < 24 && off(GetGValue(a), GetGValue(b)) < 24 &&
         off(GetBValue(a), GetBValue(b)) < 24;
}

// The window paints itself while it is shown: no message is pumped here, and
// the null driver keeps the window's pixels readable through its DC.
TEST_F(SplashTest, PaintedSplashShowsFrameInsideAndScaledImageOnceShown) {
  CreateSplash(kBack, kBorder);
  ASSERT_TRUE(splash.LoadImage(WriteStrips().c_str()));
  splash.Show();
  const HWND hWnd = splash.GetSafeHwnd();
  CRect client;
  GetClientRect(hWnd, &client);
  // The window has no border of its own, so its client area is the whole picture size and the
  // frame takes its pixel from the inside.
  ASSERT_EQ(client, CRect(0, 0, 30, 10));
  HDC hDC = GetDC(hWnd);
  int ring = 0;
  int ringBorder = 0;
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 10; ++y)
      if (x == 0 || y == 0 || x == 29 || y == 9) {
        ++ring;
        // The comparison adds 1 or 0. The ring has 2 * 30 + 2 * 8 = 76 pixels, and each must have
        // the border colour.
        ringBorder += GetPixel(hDC, x, y) == kBorder;
      }
  EXPECT_EQ(ringBorder, ring);
  // The image is scaled into the 28 x 8 inside: probe the strips' middles.
  EXPECT_TRUE(Near(GetPixel(hDC, 5, 5), kBack)) << std::hex << GetPixel(hDC, 5, 5);
  // The 28 inner columns show 30 of the picture, so the strips meet near x = 10.3 and x = 19.7.
  // Probes at 5, 15 and 24 stay clear of the blended edges.
  EXPECT_TRUE(Near(GetPixel(hDC, 15, 5), RGB(255, 0, 0))) << std::hex << GetPixel(hDC, 15, 5);
  EXPECT_TRUE(Near(GetPixel(hDC, 24, 5), RGB(0, 0, 255))) << std::hex << GetPixel(hDC, 24, 5);
  ReleaseDC(hWnd, hDC);
}

// --- Destruction ------------------------------------------------------------------------

TEST_F(SplashTest, DestroyClearsTheImageAndUnbindsTheDrawingFunctions) {
  CreateSplash(kBack, kBorder);
  ASSERT_TRUE(splash.LoadImage(WriteStrips().c_str()));
  splash.Show();
  // Makes the null check after the destruction meaningful: the pointer was bound before.
  ASSERT_NE(CZELDraw::m_pfnAlphaBlend, nullptr);
  EXPECT_TRUE(splash.DestroyWindow());
  EXPECT_EQ(splash.GetSafeHwnd(), nullptr);
  EXPECT_TRUE(splash.GetImage().IsEmpty());
  // These pointers are static members of CZELDraw, shared by its users in the process, so
  // destroying the window changes them for all of these.
  EXPECT_EQ(CZELDraw::m_pfnAlphaBlend, nullptr);
  EXPECT_EQ(CZELDraw::m_pfnUpdateLayeredWindow, nullptr);
  // Created again, it binds them again.
  CreateSplash(kBack, kBorder);
  // The same object can be used again after its destruction, as the loop over the sizes above
  // relies on.
  EXPECT_NE(CZELDraw::m_pfnAlphaBlend, nullptr);
}

}  // namespace
