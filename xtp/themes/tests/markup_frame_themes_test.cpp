// The markup frames on a real window: when the frame draws by theme number
// and compatibility, the border pieces, a piece without a part, the modern
// caption buttons' colours per state, and the metrics of each frame.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"
#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/XTPMarkupObject.h"
#include "xtp/markup/XTPMarkupPanel.h"
#include "xtp/markup/XTPMarkupShape.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "xtp/themes/XTPCommandBarsOffice2013Theme.h"
#include "xtp/themes/XTPFrameThemeOffice2007System.h"
#include "xtp/themes/XTPFrameThemeOffice2013.h"
#include "xtp/themes/XTPFrameThemeVisualStudio2012.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

// Puts markup frame painters on a real window and draws them into memory pictures filled with a
// marker colour, so that a pixel still in that colour was not painted. The fixture builds the
// window, the command bars and a test paint manager; a test selects an INI with UseIni where it
// needs one, then installs a painter with UseFrame, which turns the frame theme on and fetches the
// hook. The INI lives in the shared resource images and is dropped in TearDown. The tests then
// look at pixels, loaded parts, colours and metrics.
constexpr int kWidth = 300;
constexpr int kHeight = 200;
constexpr std::uint32_t kUnpainted = 0xFF0A0B0C;
// The same colour as kUnpainted in the other byte order: the fill takes 0xAARRGGBB, while a
// COLORREF keeps red in the lowest byte.
const COLORREF kUnpaintedRgb = RGB(0x0A, 0x0B, 0x0C);

class CFrameSite : public CWnd {
 public:
  // The window has the size of the pictures, kWidth by kHeight, so window coordinates can be used
  // as pixel positions.
  BOOL Create() {
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                            static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    return CreateEx(0, lpszClass, L"Frame", WS_OVERLAPPEDWINDOW, CRect(30, 30, 30 + kWidth, 30 + kHeight),
                    nullptr, 0);
  }
};

// A site with the themed frame of the given frame painter.
class MarkupFrames : public ::testing::Test {
 protected:
  // The frame theme stays off here, so hook is null until UseFrame has run.
  void SetUp() override {
    ASSERT_TRUE(site.Create());
    ::ShowWindow(site.GetSafeHwnd(), SW_SHOWNA);
    commandBars = new CXTPCommandBars;
    commandBars->SetSite(&site);
    paint = new CXTPTestPaintManager;
    commandBars->m_pPaintManager = paint;
  }
  void TearDown() override {
    // The command bars go while the window they are attached to still exists.
    commandBars->InternalRelease();
    site.DestroyWindow();
    XTPResourceImages()->LoadIni(nullptr);
  }
  // Installs a new frame painter and turns the frame theme on with it. An INI the frame is to read
  // must be selected before, because RefreshMetrics runs here. To use a second frame in one test,
  // turn the frame theme off first, as MetricsOfEachFrame does. Tests use the returned pointer
  // without releasing it.
  template <class TFrame>
  TFrame* UseFrame() {
    auto* pFrame = new TFrame(paint);
    paint->m_pFramePaintManager = pFrame;
    commandBars->EnableFrameTheme(TRUE);
    hook = commandBars->GetFrameHook();
    pFrame->RefreshMetrics();
    return pFrame;
  }
  // The theme INI of the library, then lines over it.
  void UseIni(LPCWSTR lpszIni, const std::string& extra = std::string()) {
    CXTPResourceImages* pImages = XTPResourceImages();
    // A failed ASSERT ends only this helper, and the test goes on with whatever data was loaded.
    ASSERT_TRUE(pImages->SetResourceModule(::GetModuleHandleW(nullptr), lpszIni));
    if (!extra.empty())
      pImages->ParseIniText(reinterpret_cast<const BYTE*>(extra.data()), DWORD(extra.size()));
  }
  CRect WindowRect() const {
    CRect rc;
    ::GetWindowRect(site.GetSafeHwnd(), &rc);
    // Moves the corner to (0, 0): a window from (30, 30) to (330, 230) becomes (0, 0, 300, 200).
    // The bottom uses rc.top, which OffsetRect receives by value.
    rc.OffsetRect(-rc.left, -rc.top);
    return rc;
  }
  CRect ClientInWindow() const {
    CRect rcWindow, rc;
    ::GetWindowRect(site.GetSafeHwnd(), &rcWindow);
    ::GetClientRect(site.GetSafeHwnd(), &rc);
    ::MapWindowPoints(site.GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&rc), 2);
    // Both corners of the client were mapped to the screen above, so taking off the window's
    // corner gives the coordinates that the drawing uses.
    rc.OffsetRect(-rcWindow.left, -rcWindow.top);
    return rc;
  }

  CFrameSite site;
  CXTPCommandBars* commandBars = nullptr;
  CXTPTestPaintManager* paint = nullptr;
  CXTPCommandBarsFrameHook* hook = nullptr;
};

}  // namespace

TEST_F(MarkupFrames, CompatibilityDecidesByThemeNumberAndExactCase) {
  CXTPFrameThemeOffice2007System* pFrame = UseFrame<CXTPFrameThemeOffice2007System>();
  ASSERT_NE(hook, nullptr);
  // The Office 2013 and Visual Studio 2012 numbers need their own Compatibility value in exact
  // case. The resource and ribbon looks get no frame in the cases here, while Office 2000 and
  // Office XP get it whatever the key says.
  const struct {
    int nTheme;
    const char* pszCompatibility;  // null: no such key
    bool bDrawn;
  } cases[] = {
      {xtpThemeOffice2013, "Office2013", true},
      {xtpThemeOffice2013, "office2013", false},
      {xtpThemeOffice2013, nullptr, false},
      {xtpThemeOffice2013, "VisualStudio2012", false},
      {xtpThemeVisualStudio2012Light, "VisualStudio2012", true},
      {xtpThemeVisualStudio2012Dark, "VisualStudio2012", true},
      {xtpThemeVisualStudio2012, "visualstudio2012", false},
      {xtpThemeVisualStudio2012, nullptr, false},
      {xtpThemeResource, "Office2013", false},
      {xtpThemeRibbon, nullptr, false},
      {xtpThemeOffice2000, nullptr, true},
      {xtpThemeOfficeXP, "Office2013", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "theme " << c.nTheme << " "
                                    << (c.pszCompatibility ? c.pszCompatibility : "(none)"));
    if (c.pszCompatibility)
      UseIni(L"OFFICE2013WHITE.INI", std::string("[Theme]\r\nCompatibility=") + c.pszCompatibility + "\r\n");
    else
      XTPResourceImages()->LoadIni(nullptr);
    // The theme number is read from the paint manager, so one frame object serves all the cases.
    paint->m_nTheme = c.nTheme;
    EXPECT_EQ(pFrame->IsFrameDrawn() != FALSE, c.bDrawn);
    zel::testing::DibTarget target(kWidth, kHeight);
    target.Fill(kUnpainted);
    pFrame->DrawFrame(CDC::FromHandle(target.dc()), hook);
    const CRect rcWindow = WindowRect();
    // Not drawn means that not one pixel of the window is touched; drawn means that at least one
    // is.
    EXPECT_EQ(target.IsUniform(rcWindow, kUnpaintedRgb), !c.bDrawn);
  }
}

TEST_F(MarkupFrames, BordersLieAroundTheClientAndAMissingPartLeavesItsPiece) {
  CXTPFrameThemeOffice2007System* pFrame = UseFrame<CXTPFrameThemeOffice2007System>();
  const CRect W = WindowRect(), C = ClientInWindow();
  // The height of the upper side pieces. They start at the client's top, so with h = 23 the left
  // border changes from its caption part to its plain part 23 pixels below that.
  const int h = ::GetSystemMetrics(SM_CYCAPTION);
  ASSERT_GT(C.left, 0);
  ASSERT_LT(C.bottom, W.bottom);
  const CRect pieces[] = {
      CRect(W.left, C.top + h, C.left, C.bottom),    // left
      CRect(W.left, C.top, C.left, C.top + h),       // left beside the caption
      CRect(C.right, C.top + h, W.right, C.bottom),  // right
      CRect(C.right, C.top, W.right, C.top + h),     // right beside the caption
      CRect(W.left, C.bottom, W.right, W.bottom),    // bottom
  };
  for (BOOL bMissingLeft : {FALSE, TRUE}) {
    SCOPED_TRACE(bMissingLeft ? "without the left parts" : "every part");
    // Both states are cleared, so the result does not depend on whether the test window happens to
    // be active.
    if (bMissingLeft) {
      pFrame->m_parts[CXTPFrameThemeOffice2007System::kBorderLeftActive].Clear();
      pFrame->m_parts[CXTPFrameThemeOffice2007System::kBorderLeftInactive].Clear();
    }
    zel::testing::DibTarget target(kWidth, kHeight);
    target.Fill(kUnpainted);
    pFrame->DrawFrameBorders(CDC::FromHandle(target.dc()), hook);
    // A piece counts as missing when its whole area still has the fill colour. That may be so for
    // piece 0 in the second pass alone: the piece beside the caption has a part of its own and
    // must still be painted.
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(target.CountColor(pieces[i], kUnpaintedRgb) == pieces[i].Width() * pieces[i].Height(),
                bMissingLeft && i == 0)
          << i;
    // The client area is never touched.
    EXPECT_TRUE(target.IsUniform(C, kUnpaintedRgb));
  }
  EXPECT_EQ(pFrame->GetFramePart(xtpFrameBorderLeftCaption, TRUE),
            &pFrame->m_parts[CXTPFrameThemeOffice2007System::kBorderLeftCaptionActive]);
  EXPECT_EQ(pFrame->GetBorderPart(xtpFrameBorderBottom, FALSE),
            &pFrame->m_parts[CXTPFrameThemeOffice2007System::kBorderBottomInactive]);
  // The sides run from 0 to 5; a number past them gives null, not a part.
  EXPECT_EQ(pFrame->GetBorderPart(6, TRUE), nullptr);
}

TEST_F(MarkupFrames, SystemFrameGlyphsAre9UpTo20PixelsAnd11From21) {
  CXTPFrameThemeOffice2007System* pFrame = UseFrame<CXTPFrameThemeOffice2007System>();
  // The glyph is looked for in the system's button text colour.
  const COLORREF clrGlyph = ::GetSysColor(COLOR_BTNTEXT);
  const struct {
    int nWidth;
    int nGlyph;
  } cases[] = {{18, 9}, {20, 9}, {21, 11}, {25, 11}};
  // Widths 20 and 21 are the two sides of the step from the small glyph to the large one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nWidth);
    EXPECT_EQ(CXTPFrameThemeOffice2007System::GetCaptionGlyphSize(c.nWidth), c.nGlyph);
    zel::testing::DibTarget target(40, 40);
    target.Fill(0xFFFFFFFF);
    pFrame->DrawCaptionButton(CDC::FromHandle(target.dc()), CRect(5, 5, 5 + c.nWidth, 30), SC_MAXIMIZE,
                              FALSE, FALSE, TRUE);
    // The maximise glyph is a frame as wide as the glyph size.
    int nLeft = 40, nRight = -1;
    // Finds the leftmost and rightmost glyph pixel. Both count, so columns 10 to 18 are 9 wide.
    // With no glyph at all the start values give -1 - 40 + 1 = -40, which fails the check.
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        if (target.CountColor(CRect(x, y, x + 1, y + 1), clrGlyph, 40)) {
          nLeft = std::min(nLeft, x);
          nRight = std::max(nRight, x);
        }
    EXPECT_EQ(nRight - nLeft + 1, c.nGlyph);
  }
  // Hot and pressed buttons get their background part; a plain one none.
  zel::testing::DibTarget target(40, 40);
  // State 0 is plain, 1 hot and 2 pressed.
  for (int nState = 0; nState < 3; ++nState) {
    target.Fill(kUnpainted);
    pFrame->DrawCaptionButton(CDC::FromHandle(target.dc()), CRect(5, 5, 30, 30), SC_CLOSE, nState == 1,
                              nState == 2, TRUE);
    // (7, 7) lies just inside the button's corner, clear of the glyph, so it shows the background
    // or, for the plain button, the fill.
    EXPECT_EQ(target.Pixel(7, 7) == kUnpaintedRgb, nState == 0) << nState;
  }
}

TEST_F(MarkupFrames, ModernButtonsTakeTheColoursOfTheirState) {
  UseIni(L"OFFICE2013WHITE.INI");
  CXTPFrameThemeOffice2013* pFrame = UseFrame<CXTPFrameThemeOffice2013>();
  // Pressed wins over selected: both pressed rows have the same colours, though one is not
  // selected. The active state matters just for a plain button, whose glyph is 177 grey when
  // inactive and 119 when active.
  const struct {
    BOOL bSelected, bPressed, bActive;
    COLORREF clrBackground, clrFill;  // the INI's [Frame.CaptionButton.*]
  } cases[] = {
      {FALSE, FALSE, FALSE, RGB(255, 255, 255), RGB(177, 177, 177)},
      {FALSE, FALSE, TRUE, RGB(255, 255, 255), RGB(119, 119, 119)},
      {TRUE, FALSE, TRUE, RGB(213, 225, 242), RGB(68, 68, 68)},
      {TRUE, TRUE, TRUE, RGB(163, 189, 227), RGB(38, 38, 38)},
      {FALSE, TRUE, FALSE, RGB(163, 189, 227), RGB(38, 38, 38)},
      {TRUE, FALSE, FALSE, RGB(213, 225, 242), RGB(68, 68, 68)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bSelected << c.bPressed << c.bActive);
    zel::testing::DibTarget target(40, 40);
    target.Fill(kUnpainted);
    pFrame->DrawCaptionButton(CDC::FromHandle(target.dc()), CRect(0, 0, 29, 25), SC_CLOSE, c.bSelected,
                              c.bPressed, c.bActive);
    // (1, 1) is background, away from the glyph in the middle.
    EXPECT_EQ(target.Pixel(1, 1), c.clrBackground);
    // The glyph has thin lines, so a few pixels in its colour are enough.
    EXPECT_GT(target.CountColor(CRect(0, 0, 29, 25), c.clrFill, 2), 4);
    // Outside the 29 by 25 button nothing may be painted.
    EXPECT_EQ(target.Pixel(35, 35), kUnpaintedRgb);
  }
}

TEST_F(MarkupFrames, ModernPartsAreParsedInTheCommandBarThemesContext) {
  UseIni(L"OFFICE2013WHITE.INI");
  // The theme brings its own frame painter, so UseFrame and the fixture's paint manager are not
  // involved.
  auto* pTheme = new CXTPCommandBarsOffice2013Theme;
  auto* pFrame = dynamic_cast<CXTPFrameThemeOffice2013*>(pTheme->GetFramePaintManager());
  ASSERT_NE(pFrame, nullptr);
  pFrame->RefreshMetrics();
  for (int nSide = 0; nSide <= 5; ++nSide) {
    CXTPMarkupThemePart* pPart = pFrame->GetBorderPart(nSide, TRUE);
    ASSERT_NE(pPart, nullptr);
    ASSERT_NE(pPart->GetElement(), nullptr) << "side " << nSide;
    // Compares the context objects themselves: a part parsed in a context of its own would fail
    // here even if it looked the same.
    EXPECT_EQ(pPart->GetElement()->GetMarkupContext(), pTheme->GetMarkupContext()) << "side " << nSide;
  }
  // The parts keep the context alive until they go with the theme.
  pTheme->InternalRelease();
}

TEST_F(MarkupFrames, RecolouringSetsOutlineStrokeAndFillPaths) {
  CXTPMarkupContext* pContext = new CXTPMarkupContext();
  CXTPMarkupThemePart part;
  // Three paths have names that the recolouring knows. The fourth, Other, shows that an unknown
  // name is left alone.
  CXTPMarkupUIElement* pElement = XTPMarkupParse(
      pContext,
      L"<Border xmlns='http://schemas.microsoft.com/winfx/2006/xaml/presentation' Name='Border'>"
      L"<Canvas Name='Canvas'><Path Name='Outline' Data='M0,0 L4,4'/><Path Name='Stroke' Data='M0,0 L4,4'/>"
      L"<Path Name='Fill' Data='M0,0 L4,4 L0,4 Z'/><Path Name='Other' Data='M0,0 L4,4'/></Canvas></Border>");
  ASSERT_NE(pElement, nullptr);
  CXTPFrameThemeModernUI::CAPTIONBUTTONCOLORS colors;
  // Three different colours tell which one reached a brush. Their channels are equal, so the order
  // of red and blue does not matter in the comparison.
  colors.clrBackground.SetCustomValue(RGB(1, 1, 1));
  colors.clrOutline.SetCustomValue(RGB(2, 2, 2));
  colors.clrFill.SetCustomValue(RGB(3, 3, 3));
  // Puts the parsed element straight into a part, without loading one.
  struct CPartWith : CXTPMarkupThemePart {
    explicit CPartWith(CXTPMarkupUIElement* p) { m_pElement = p; }
  } withElement(pElement);
  CXTPFrameThemeModernUI::RecolorPart(&withElement, FALSE, 0, &colors);
  // Gives CLR_NONE when the element is missing, the property is unset or the brush is not a solid
  // one. The mask takes off the alpha byte: 0xFF030303 becomes 0x030303.
  auto BrushOf = [&](LPCWSTR lpszName, CXTPMarkupDependencyProperty* pProperty) -> COLORREF {
    CXTPMarkupObject* pObject = pElement->FindName(lpszName);
    auto* pBrush = pObject ? MarkupDynamicCast<CXTPMarkupSolidColorBrush>(pObject->GetValue(pProperty)) : nullptr;
    return pBrush ? (pBrush->GetColor() & 0xFFFFFF) : CLR_NONE;
  };
  EXPECT_EQ(BrushOf(L"Border", CXTPMarkupPanel::m_pBackgroundProperty), RGB(1, 1, 1));
  EXPECT_EQ(BrushOf(L"Outline", CXTPMarkupShape::m_pStrokeProperty), RGB(2, 2, 2));
  // The glyph colour goes to the stroke of Stroke and to both stroke and fill of Fill, while
  // Outline gets its own colour as a stroke and no fill.
  EXPECT_EQ(BrushOf(L"Stroke", CXTPMarkupShape::m_pStrokeProperty), RGB(3, 3, 3));
  EXPECT_EQ(BrushOf(L"Fill", CXTPMarkupShape::m_pStrokeProperty), RGB(3, 3, 3));
  EXPECT_EQ(BrushOf(L"Fill", CXTPMarkupShape::m_pFillProperty), RGB(3, 3, 3));
  EXPECT_EQ(BrushOf(L"Outline", CXTPMarkupShape::m_pFillProperty), CLR_NONE);
  EXPECT_EQ(BrushOf(L"Other", CXTPMarkupShape::m_pStrokeProperty), CLR_NONE);
  // The part lets go of the element before the context is released. BrushOf reads that element, so
  // it must not be called after this.
  withElement.Clear();
  pContext->Release();
}

TEST_F(MarkupFrames, ModernCaptionTextColoursComeFromTheFrameSections) {
  // The extra lines have to be in place before UseFrame, whose RefreshMetrics takes the colours
  // over.
  UseIni(L"OFFICE2013WHITE.INI",
         "[Frame.Active]\r\nFontColor=1 2 3\r\n[Frame.Inactive]\r\nFontColor=4 5 6\r\n");
  CXTPFrameThemeOffice2013* pFrame = UseFrame<CXTPFrameThemeOffice2013>();
  EXPECT_EQ(pFrame->m_clrFrameCaptionTextActive, RGB(1, 2, 3));
  // The window title and the rest of the caption text share the one FontColor.
  EXPECT_EQ(pFrame->m_clrFrameCaptionTextActiveTitle, RGB(1, 2, 3));
  EXPECT_EQ(pFrame->m_clrFrameCaptionTextInactive, RGB(4, 5, 6));
}

TEST_F(MarkupFrames, MetricsOfEachFrame) {
  UseIni(L"OFFICE2013WHITE.INI");
  {
    CXTPFrameThemeOffice2013* pFrame = UseFrame<CXTPFrameThemeOffice2013>();
    EXPECT_EQ(pFrame->GetCaptionHeight(), 26);
    EXPECT_EQ(pFrame->GetCaptionButtonSize(SC_CLOSE), CSize(29, 25));
    EXPECT_EQ(pFrame->GetCaptionButtonMargins(), CRect(0, 3, 0, 0));
    EXPECT_EQ(pFrame->m_rcIconMargin, CRect(10, 0, 10, 0));
    // One pixel restored, the system's border maximised.
    EXPECT_EQ(pFrame->CalcFrameBorder(hook), CRect(1, 1, 1, 1));
    ::SetWindowLongW(site.GetSafeHwnd(), GWL_STYLE, ::GetWindowLongW(site.GetSafeHwnd(), GWL_STYLE) | WS_MAXIMIZE);
    // Growing an empty rectangle by the window's style gives the system's border as negative
    // offsets: a left of -8 means 8 pixels. The frame uses this left value on all four sides.
    RECT rc = {0, 0, 0, 0};
    ::AdjustWindowRectEx(&rc, hook->GetSiteStyle(), FALSE, hook->GetSiteExStyle());
    EXPECT_EQ(pFrame->CalcFrameBorder(hook), CRect(-rc.left, -rc.left, -rc.left, -rc.left));
    // Makes sure that the maximised border differs from the restored one, or the check above would
    // prove little.
    EXPECT_GT(-rc.left, 1);
    ::SetWindowLongW(site.GetSafeHwnd(), GWL_STYLE, ::GetWindowLongW(site.GetSafeHwnd(), GWL_STYLE) & ~WS_MAXIMIZE);
    HRGN hRgn = pFrame->CalcFrameRegion(hook, 100, 50);
    RECT rcBox = {};
    // A simple region is a single rectangle, so the corners are square here, unlike those of the
    // system frame below.
    EXPECT_EQ(::GetRgnBox(hRgn, &rcBox), SIMPLEREGION);
    EXPECT_EQ(CRect(rcBox), CRect(0, 0, 100, 50));
    ::DeleteObject(hRgn);
    // The borders take the INI's border colour of the state.
    zel::testing::DibTarget target(kWidth, kHeight);
    target.Fill(kUnpainted);
    ::SendMessageW(site.GetSafeHwnd(), WM_NCACTIVATE, FALSE, 0);
    // The window is made inactive for this drawing and active again after it; the colour expected
    // below is the inactive one.
    ASSERT_FALSE(hook->IsFrameActive());
    pFrame->DrawFrameBorders(CDC::FromHandle(target.dc()), hook);
    ::SendMessageW(site.GetSafeHwnd(), WM_NCACTIVATE, TRUE, 0);
    const CRect C = ClientInWindow();
    // Column 0 five pixels above the client's bottom is on the left border, below the caption.
    EXPECT_EQ(target.Pixel(0, C.bottom - 5), RGB(171, 171, 171));
  }
  // The frame theme goes off before the next painter takes the place of this one; UseFrame turns
  // it on again.
  commandBars->EnableFrameTheme(FALSE);
  UseIni(L"VISUALSTUDIO2012DARK.INI");
  {
    CXTPFrameThemeVisualStudio2012Dark* pFrame = UseFrame<CXTPFrameThemeVisualStudio2012Dark>();
    EXPECT_EQ(pFrame->GetCaptionButtonSize(SC_MINIMIZE), CSize(34, 26));
    EXPECT_EQ(pFrame->GetCaptionHeight(), XTPResourceImages()->GetIniInt(L"Frame", L"CaptionHeight", -1));
    pFrame->LoadColors(XTPResourceImages());
    EXPECT_EQ(pFrame->m_clrFrameCaptionActive,
              XTPResourceImages()->GetIniColor(L"Frame.Active", L"CaptionColor", CLR_NONE));
    // Without this the comparison above would also hold if the key were missing, with CLR_NONE on
    // both sides.
    EXPECT_NE(pFrame->m_clrFrameCaptionActive, CLR_NONE);
  }
  commandBars->EnableFrameTheme(FALSE);
  {
    CXTPFrameThemeOffice2007System* pFrame = UseFrame<CXTPFrameThemeOffice2007System>();
    // The system's caption height includes one border line, which is taken off: 23 - 1 = 22.
    EXPECT_EQ(pFrame->GetCaptionHeight(), ::GetSystemMetrics(SM_CYCAPTION) - ::GetSystemMetrics(SM_CYBORDER));
    EXPECT_EQ(pFrame->CalcFrameBorder(hook), CRect(4, 4, 4, 4));
    // This frame takes its text colours from the system, although an INI is still loaded.
    EXPECT_EQ(pFrame->m_clrFrameCaptionTextActive, ::GetSysColor(COLOR_CAPTIONTEXT));
    EXPECT_EQ(pFrame->m_clrFrameCaptionTextInactive, ::GetSysColor(COLOR_INACTIVECAPTIONTEXT));
    HRGN hRgn = pFrame->CalcFrameRegion(hook, 100, 50);
    // The corner pixel is cut off, while the middle of the top edge belongs to the window.
    EXPECT_FALSE(::PtInRegion(hRgn, 0, 0));
    EXPECT_TRUE(::PtInRegion(hRgn, 50, 0));
    ::DeleteObject(hRgn);
  }
}
