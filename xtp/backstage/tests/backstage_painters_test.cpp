// The backstage painters drawn into DIBs: the picture states the resource
// look chooses (from the generator's test pictures, one colour per region
// and state), its text colours, the notch of the active page, the Office
// 2013 fills, and command icons growing above 120 DPI while tab icons keep
// their size.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>

#include "xtp/backstage/XTPRibbonBackstageItems.h"
#include "xtp/backstage/XTPRibbonBackstageView.h"
#include "xtp/backstage/XTPRibbonBackstageViewThemeOffice2013.h"
#include "xtp/backstage/XTPRibbonBackstageViewThemeResource.h"
#include "xtp/backstage/tests/BackstageTesting.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/DibTarget.h"

namespace {

using backstage_testing::ScopedScreenDpi;
using zel::testing::DibTarget;

// Laid out as alpha, red, green, blue. The uniformity checks below name the same colour as
// RGB(0x12, 0x34, 0x56).
constexpr std::uint32_t kUntouched = 0xFF123456;
// Must match the 1 2 3 in UseTheme's INI text. It differs from black so that a test can tell the
// theme's colour from the one Draw sets beforehand.
constexpr COLORREF kIniText = RGB(1, 2, 3);

// The centre region of state n of the generator's nine-part pictures.
COLORREF PictureCentre(int nState) { return RGB(110, 110, nState < 3 ? 40 + 90 * nState : 255); }

// A view whose window is a plain child of a host window, with its state set
// directly: what the painters read.
class CPaintedView : public CXTPRibbonBackstageView {
 public:
  // Writes the three pointers the painters compare items with, without any input messages. Null
  // means that no item has that state.
  void SetState(CXTPControl* pActive, CXTPControl* pHot, CXTPControl* pFocused) {
    m_pActiveControl = pActive;
    m_pHighlightedControl = pHot;
    m_pFocusedControl = pFocused;
  }
  void SetMenuWidth(int nWidth) { m_nMenuWidth = nWidth; }
};

class BackstagePainters : public ::testing::Test {
 protected:
  void SetUp() override {
    // The host comes first because the view's window is its child. Both are 300 by 200, the size
    // of the DIBs the tests draw into.
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"Host", WS_POPUP, CRect(0, 0, 300, 200),
                              nullptr, 0));
    view = new CPaintedView;
    // Creating the window directly avoids Popup, so no ribbon or system button is needed.
    // FillBackground still needs a window for its client rectangle.
    ASSERT_TRUE(view->CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE,
                               CRect(0, 0, 300, 200), &host, 0));
    // Equal to the tab's width below, so the menu column covers x 0 to 131.
    view->SetMenuWidth(132);
    command = view->AddCommand(10);
    // Rectangles are set by hand, and the expected pixel positions in the tests are derived from
    // them.
    command->SetRect(CRect(6, 7, 126, 33));
    tab = view->AddTab(nullptr, 11);
    tab->SetRect(CRect(0, 40, 132, 77));
    UseTheme();
  }
  void TearDown() override {
    // The child window goes before its host, and the release gives up the reference that came with
    // new.
    view->DestroyWindow();
    view->InternalRelease();
    host.DestroyWindow();
    XTPResourceImages()->LoadIni(nullptr);
  }

  // The tests' theme with the backstage pictures mapped to its pictures.
  static void UseTheme(bool bWithPictures = true) {
    CXTPResourceImages* pImages = XTPResourceImages();
    ASSERT_TRUE(pImages->SetResourceModule(::GetModuleHandleW(nullptr), L"TESTTHEME.INI"));
    std::string ini = "[Ribbon]\r\nBackstageMenuTextColor=1 2 3\r\n";
    // The text colour is set in both variants. Without the Images section the painter finds none
    // of its pictures, which is what the text-only test needs.
    if (bWithPictures)
      ini +=
          "[Images]\r\nBackstageMenuCommand=TestTheme\\NINE3.bmp\r\nBackstageMenuPage="
          "TestTheme\\NINE4.bmp\r\n"
          "BackstageMenuPageGlyph=TestTheme\\NINE10.bmp\r\nBackstageTopBorder=TestTheme\\NINE10."
          "bmp\r\n"
          "BackstageMenuBackground=TestTheme\\NINE10.bmp\r\n";
    // The length is that of the text alone, without the string's terminating null.
    pImages->ParseIniText(reinterpret_cast<const BYTE*>(ini.data()),
                          static_cast<DWORD>(ini.size()));
  }

  // Draws one item as the view does: black text first.
  COLORREF Draw(CXTPRibbonBackstagePaintManager* pPainter, CXTPControl* pControl, DibTarget* pDib) {
    pDib->Fill(kUntouched);
    CDC* pDC = CDC::FromHandle(pDib->dc());
    pDC->SetTextColor(RGB(0, 0, 0));
    pPainter->DrawControl(pDC, view, pControl);
    // DrawControl restores the font but not the text colour, so reading it back shows which colour
    // the caption was given.
    return pDC->GetTextColor();
  }

  CWnd host;
  CPaintedView* view = nullptr;
  CXTPControl* command = nullptr;
  CXTPRibbonBackstageTab* tab = nullptr;
};

// Each case gives a single item its flags, then checks the picture state under it and the caption
// colour left in the DC.
TEST_F(BackstagePainters, ResourceLookPicksThePictureStateOfEachItem) {
  struct Case {
    const char* name;
    bool bTab;
    bool bEnabled;
    bool bActive, bHot, bFocused;
    // States 0 to 3 are told apart by their blue part: 40, 130, 220 and 255, the last capped
    // because 40 + 90 * 3 would be 310.
    int nState;  // -1: nothing drawn under the item
    COLORREF clrText;
  };
  // Read at run time, because the grey is looked up and not a constant of the painter.
  const COLORREF kGrey = GetXtremeColor(XPCOLOR_GRAYTEXT);
  const Case cases[] = {
      {"idle command", false, true, false, false, false, -1, kIniText},
      {"hot command", false, true, false, true, false, 0, kIniText},
      {"focused-only command", false, true, false, false, true, 0, kIniText},
      {"disabled focused command", false, false, false, false, true, 2, kGrey},
      {"idle tab", true, true, false, false, false, -1, kIniText},
      {"hot tab", true, true, false, true, false, 0, kIniText},
      {"focused-only tab", true, true, false, false, true, 0, kIniText},
      {"active tab", true, true, true, false, false, 1, RGB(255, 255, 255)},
      {"hot active tab", true, true, true, true, false, 1, RGB(255, 255, 255)},
      {"disabled active tab", true, false, true, false, false, 3, kGrey},
  };
  CXTPRibbonBackstageViewThemeResource painter;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CXTPControl* pItem = c.bTab ? static_cast<CXTPControl*>(tab) : command;
    pItem->SetEnabled(c.bEnabled);
    view->SetState(c.bActive ? pItem : nullptr, c.bHot ? pItem : nullptr,
                   c.bFocused ? pItem : nullptr);
    DibTarget dib(300, 200);
    const COLORREF clrText = Draw(&painter, pItem, &dib);
    // The probe falls at x 86, y 20 for the command and at x 92, y 58 for the tab, ten pixels left
    // of where the notch begins.
    const CRect rc = pItem->GetRect();
    // Left of the notch and right of the (empty) caption.
    const CPoint probe(rc.right - 40, rc.CenterPoint().y);
    // An idle item must leave the fill alone, and this comparison covers alpha as well as colour.
    if (c.nState < 0)
      EXPECT_EQ(dib.Argb(probe.x, probe.y), kUntouched);
    else
      EXPECT_EQ(dib.Pixel(probe.x, probe.y), PictureCentre(c.nState));
    EXPECT_EQ(clrText, c.clrText);
    pItem->SetEnabled(TRUE);
  }
}

// The glyph is drawn in the tab branch only, so a command stored as the active item must not get
// one either.
TEST_F(BackstagePainters, OnlyTheActiveTabGetsThePageNotch) {
  CXTPRibbonBackstageViewThemeResource painter;
  const CRect rc = tab->GetRect();
  // The 30-pixel notch sits flush right, centred on the item.
  const int nTop = (rc.top + rc.bottom - 30) / 2;
  struct Case {
    const char* name;
    CXTPControl* pItem;
    bool bActive, bHot;
    bool bNotch;
  };
  const Case cases[] = {
      {"active tab", tab, true, false, true},
      {"hot tab", tab, false, true, false},
      {"active command", command, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view->SetState(c.bActive ? c.pItem : nullptr, c.bHot ? c.pItem : nullptr, nullptr);
    DibTarget dib(300, 200);
    Draw(&painter, c.pItem, &dib);
    // Five pixels into the notch its left column shows; the page picture
    // has its middle there.
    const CRect rcItem = c.pItem->GetRect();
    // On the tab this reads x 107, y 58, inside a notch that covers x 102 to 131. Red 30 marks the
    // glyph's left column, where the page picture would show 110.
    const bool bNotch =
        dib.Pixel(rcItem.right - 25, (rcItem.top + rcItem.bottom) / 2) == RGB(30, 110, 40);
    EXPECT_EQ(bNotch, c.bNotch);
    if (c.bNotch) {
      // With the tab from 40 to 77, nTop is 87 / 2 = 43, so row 58 is the notch's middle and x 131
      // its last column.
      EXPECT_EQ(dib.Pixel(rc.right - 1, nTop + 15), RGB(190, 110, 40));  // its right column
      EXPECT_EQ(dib.Pixel(rc.right - 31, nTop + 15), PictureCentre(1));  // the page left of it
    }
  }
}

TEST_F(BackstagePainters, ResourceLookWithoutPicturesDrawsOnlyText) {
  UseTheme(false);
  CXTPRibbonBackstageViewThemeResource painter;
  // The tab is active, hot and focused at once, so every picture a tab can ask for is requested.
  // Its caption is empty, so not one pixel may change.
  view->SetState(tab, tab, tab);
  DibTarget dib(300, 200);
  Draw(&painter, tab, &dib);
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 300, 200), RGB(0x12, 0x34, 0x56)));
}

TEST_F(BackstagePainters, ResourceBackgroundIsWhiteWithTheMenuColumn) {
  CXTPRibbonBackstageViewThemeResource painter;
  DibTarget dib(300, 200);
  dib.Fill(kUntouched);
  CDC* pDC = CDC::FromHandle(dib.dc());
  painter.FillBackground(pDC, view);
  // The background pass leaves the menu text colour in the DC for the items drawn after it.
  EXPECT_EQ(pDC->GetTextColor(), kIniText);
  // x 150 lies beyond the menu column, so this also shows that the border runs on over the page.
  EXPECT_EQ(dib.Pixel(150, 0), RGB(110, 30, 40));     // the top border's top edge
  EXPECT_EQ(dib.Pixel(66, 100), PictureCentre(0));    // the menu column
  // x 131 is the column's last pixel and x 132 the first white one, which pins the width of 132
  // exactly.
  EXPECT_EQ(dib.Pixel(131, 100), RGB(190, 110, 40));  // its right edge
  EXPECT_EQ(dib.Pixel(132, 100), RGB(255, 255, 255));
  EXPECT_EQ(dib.Pixel(299, 199), RGB(255, 255, 255));
}

// Hot wins over active, while focus and the disabled state leave both the fill and the white text
// as they are.
TEST_F(BackstagePainters, Office2013FillsByHotThenActive) {
  using Theme = CXTPRibbonBackstageViewThemeOffice2013;
  struct Case {
    const char* name;
    CXTPControl* pItem;
    bool bActive, bHot, bFocused, bEnabled;
    COLORREF clrFill;
  };
  const Case cases[] = {
      {"idle tab", tab, false, false, false, true, Theme::kBackground},
      {"active tab", tab, true, false, false, true, Theme::kActive},
      {"hot active tab", tab, true, true, false, true, Theme::kHot},
      {"focused-only tab", tab, false, false, true, true, Theme::kBackground},
      {"disabled active tab", tab, true, false, false, false, Theme::kActive},
      {"hot command", command, false, true, false, true, Theme::kHot},
      // The ribbon's keyboard tips may store any item as the active one.
      {"active command", command, true, false, false, true, Theme::kActive},
  };
  Theme painter;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.pItem->SetEnabled(c.bEnabled);
    view->SetState(c.bActive ? c.pItem : nullptr, c.bHot ? c.pItem : nullptr,
                   c.bFocused ? c.pItem : nullptr);
    DibTarget dib(300, 200);
    const COLORREF clrText = Draw(&painter, c.pItem, &dib);
    // The empty caption lets the whole rectangle be compared, not just a probe point.
    EXPECT_TRUE(dib.IsUniform(c.pItem->GetRect(), c.clrFill));
    EXPECT_EQ(clrText, RGB(255, 255, 255));
    c.pItem->SetEnabled(TRUE);
  }
  DibTarget dib(300, 200);
  painter.FillBackground(CDC::FromHandle(dib.dc()), view);
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 300, 200), Theme::kBackground));
}

// All three states point at the hidden tab, so either painter would mark the DIB if it did not
// return early.
TEST_F(BackstagePainters, HiddenItemsAreNotDrawn) {
  CXTPRibbonBackstageViewThemeResource resource;
  CXTPRibbonBackstageViewThemeOffice2013 flat;
  tab->SetVisible(FALSE);
  view->SetState(tab, tab, tab);
  for (CXTPRibbonBackstagePaintManager* pPainter :
       {static_cast<CXTPRibbonBackstagePaintManager*>(&resource),
        static_cast<CXTPRibbonBackstagePaintManager*>(&flat)}) {
    DibTarget dib(300, 200);
    Draw(pPainter, tab, &dib);
    EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 300, 200), RGB(0x12, 0x34, 0x56)));
  }
}

// A solid 16 x 16 icon of one colour.
HICON SolidIcon(COLORREF clr) {
  // Returns an icon that the caller must destroy.
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
  bmi.bmiHeader.biWidth = 16;
  // A negative height makes the rows run from the top down.
  bmi.bmiHeader.biHeight = -16;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  void* pBits = nullptr;
  HBITMAP hColor = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  auto* px = static_cast<std::uint32_t*>(pBits);
  // A 32-bit DIB pixel holds red in its third byte and blue in its lowest, the reverse of a
  // COLORREF, so the parts are placed one by one. The top byte makes each of the 256 pixels
  // opaque.
  for (int i = 0; i < 256; ++i)
    px[i] = 0xFF000000u | (GetRValue(clr) << 16) | (GetGValue(clr) << 8) | GetBValue(clr);
  HBITMAP hMask = ::CreateBitmap(16, 16, 1, 1, nullptr);
  ICONINFO ii = {TRUE, 0, 0, hMask, hColor};
  // The icon gets its own copies of the two bitmaps, so both can be deleted straight away.
  HICON hIcon = ::CreateIconIndirect(&ii);
  ::DeleteObject(hColor);
  ::DeleteObject(hMask);
  return hIcon;
}

TEST_F(BackstagePainters, CommandIconsGrowAbove120DpiTabIconsDoNot) {
  auto* pImages = new CXTPImageManager;
  // The images are stored under 10 and 11, the ids of the command and the tab, so that each item
  // finds its own.
  view->m_pImageManager = pImages;
  HICON hIcon = SolidIcon(RGB(200, 0, 0));
  ASSERT_TRUE(pImages->SetIcon(CXTPImageManagerImageHandle(hIcon, TRUE), 10, xtpImageNormal,
                               CSize(16, 16)));
  ASSERT_TRUE(pImages->SetIcon(CXTPImageManagerImageHandle(hIcon, TRUE), 11, xtpImageNormal,
                               CSize(16, 16)));
  ::DestroyIcon(hIcon);
  // Both items are made 40 high, which leaves 36 inside the 2-pixel margins. The command's usual
  // 26 would leave 22, too little for a 24-pixel icon.
  command->SetRect(CRect(6, 7, 126, 47));
  tab->SetRect(CRect(0, 60, 132, 100));
  // With no states set, no item picture is drawn next to the icon that could disturb the count.
  view->SetState(nullptr, nullptr, nullptr);
  struct Case {
    int nDpi;
    int nCommandIcon, nTabIcon;
  };
  // The cases lie below, exactly at and above the 120 DPI threshold. At 144 the command's icon
  // becomes 16 * 144 / 96 = 24.
  for (const Case& c : {Case{96, 16, 16}, Case{120, 16, 16}, Case{144, 24, 16}}) {
    SCOPED_TRACE(c.nDpi);
    // Lives for one case only, so the DPI source is reset before the next one.
    ScopedScreenDpi dpi(c.nDpi);
    CXTPRibbonBackstageViewThemeResource painter;
    for (CXTPControl* pItem : {command, static_cast<CXTPControl*>(tab)}) {
      DibTarget dib(300, 200);
      Draw(&painter, pItem, &dib);
      const CRect rc = pItem->GetRect();
      // Both items start their icon at x 21: 6 + 15 for the command, and 0 + 15 plus the inset of
      // 6 for the tab.
      const int nLeft = rc.left + 15 + (pItem == tab ? 6 : 0);
      const int y = rc.CenterPoint().y;
      // Counts red pixels rightwards along the middle row; the fill behind the icon ends the run.
      int nWidth = 0;
      while (dib.Pixel(nLeft + nWidth, y) == RGB(200, 0, 0)) ++nWidth;
      EXPECT_EQ(nWidth, pItem == command ? c.nCommandIcon : c.nTabIcon);
    }
  }
}

}  // namespace
