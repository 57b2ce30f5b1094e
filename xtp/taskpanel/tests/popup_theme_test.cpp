// The popup's looks drawn into a 32-bit DIB and read at pixels: each
// theme's frame and background, the grip dots, button looks and the
// resource theme's missing keys.
// Without the area's resources: the resource theme finds no keys of its own.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/taskpanel/XTPPopupControl.h"
#include "xtp/taskpanel/XTPPopupItem.h"
#include "xtp/taskpanel/XTPPopupThemeMSN.h"
#include "xtp/taskpanel/XTPPopupThemeOffice2000.h"
#include "xtp/taskpanel/XTPPopupThemeOffice2003.h"
#include "xtp/taskpanel/XTPPopupThemeOffice2013.h"
#include "xtp/taskpanel/XTPPopupThemeOfficeXP.h"
#include "xtp/taskpanel/XTPPopupThemeResource.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using zel::testing::DibDC;
using zel::testing::DibTarget;

namespace {

constexpr COLORREF kNavy = RGB(0, 0, 128);
// An undrawn pixel is recognised by this colour. Fill takes it as 0xFF010203, alpha first and then
// red 1, green 2, blue 3, so the fill value and this constant have to be changed together.
constexpr COLORREF kMarker = RGB(1, 2, 3);

// The resource look over a set of its own, as the Popup control gives it.
class SetResourceTheme : public CXTPPopupThemeResource {
 public:
  // The set is borrowed, not owned: it has to be alive whenever RefreshMetrics runs, because the
  // override reads it again each time.
  explicit SetResourceTheme(CXTPResourceImages* p) : m_p(p) {}
  void RefreshMetrics() override { RefreshMetricsFrom(m_p); }
  CXTPResourceImages* m_p;
};

// No popup is passed, so the picture depends on the manager's metrics and the rectangle alone;
// callers refresh the manager first. The DC ends with the function while the target lives on for
// the pixel reads. With the default 170 x 130 the last pixel is (169, 129), which the frame probes
// rely on.
std::unique_ptr<DibTarget> DrawBackground(CXTPPopupPaintManager& pm, int cx = 170, int cy = 130) {
  auto t = std::make_unique<DibTarget>(cx, cy);
  t->Fill(0xFF010203);
  DibDC dc(*t);
  pm.DrawBackground(&dc, nullptr, CRect(0, 0, cx, cy));
  return t;
}

// Each channel is compared by itself, so probes on a gradient may be off by a small step. With the
// default tolerance 200 matches 216 but not 217.
bool Near(COLORREF a, COLORREF b, int tol = 16) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tol && std::abs(GetGValue(a) - GetGValue(b)) <= tol &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tol;
}

// A COLORREF keeps red in its low byte, so the digits read blue, green, red: kNavy prints as
// 800000.
std::string Hex(COLORREF c) {
  char s[16];
  snprintf(s, sizeof(s), "%06lx", static_cast<unsigned long>(c));
  return s;
}

// The length leaves out the terminating zero, so the parser gets just the characters of the text.
void LoadIni(CXTPResourceImages& set, const char* text) {
  set.ParseIniText(reinterpret_cast<const BYTE*>(text), static_cast<DWORD>(strlen(text)));
}

// No two keys share a colour, so a pixel read back tells which key it was painted from.
// CaptionLight=200 0 0, for instance, is expected as RGB(200, 0, 0) in the first row inside the
// frame.
constexpr char kPopupIni[] =
    "[PopupControl]\r\nBackgroundLight=250 250 250\r\nBackgroundDark=100 100 100\r\n"
    "CaptionLight=200 0 0\r\nCaptionDark=100 0 0\r\nFrameBorder=0 128 0\r\nNormalText=1 1 1\r\n"
    "ButtonSelected=255 255 0\r\nButtonPressed=255 128 0\r\nButtonBorder=0 0 255\r\n";

}  // namespace

TEST(PopupThemes, EachBackgroundAndFrameAtPixels) {
  // The names come from the system colour indexes, 16 for the button shadow and 20 for the
  // highlight. Both are asked for at run time because they follow the user's settings.
  const COLORREF c16 = GetXtremeColor(COLOR_BTNSHADOW);
  const COLORREF c20 = GetXtremeColor(COLOR_BTNHIGHLIGHT);
  CXTPResourceImages set;
  LoadIni(set, kPopupIni);
  struct Probe {
    int x, y;
    COLORREF clr;
  };
  struct Case {
    const char* name;
    std::unique_ptr<CXTPPopupPaintManager> pm;
    std::vector<Probe> probes;
  };
  Case cases[7];
  cases[0] = {"base", std::make_unique<CXTPPopupPaintManager>(),
              {{0, 0, c16}, {169, 129, c16}, {80, 60, GetXtremeColor(COLOR_BTNFACE)}}};
  // A raised edge has the highlight at its top left and the shadow at its bottom right; a sunken
  // one swaps them. Probing both corners of each nested frame tells the two apart.
  cases[1] = {"Office2000", std::make_unique<CXTPPopupThemeOffice2000>(),
              {{0, 0, c20}, {169, 129, c16}, {1, 1, kNavy}, {167, 1, RGB(24, 180, 192)},
               // the body's sunken frame at (2, 24), its raised one inside
               {2, 24, c16}, {167, 127, c20}, {3, 25, c20}, {166, 126, c16},
               // the strip from the body's left, 30 wide
               {4, 60, kNavy}, {33, 60, kNavy}, {34, 60, GetXtremeColor(COLOR_BTNFACE)}}};
  // The probes go inward one pixel at a time, (0, 0), (1, 1), (2, 2), so a frame line that is
  // missing or drawn in the wrong order shows up as its neighbour's colour.
  cases[2] = {"MSN", std::make_unique<CXTPPopupThemeMSN>(),
              {{0, 0, RGB(166, 180, 207)}, {169, 129, RGB(69, 86, 144)}, {1, 1, RGB(255, 255, 255)},
               {168, 128, RGB(207, 222, 244)}, {2, 2, RGB(207, 215, 236)},
               {2, 24, RGB(114, 142, 184)}, {167, 127, RGB(185, 201, 239)}}};
  // The strip covers x = 2 to 31, which is 30 pixels, and the toolbar face has to begin at x = 32.
  cases[3] = {"OfficeXP", std::make_unique<CXTPPopupThemeOfficeXP>(),
              {{0, 0, c16}, {169, 129, c16}, {1, 1, kNavy}, {2, 60, kNavy}, {31, 60, kNavy},
               {32, 60, GetXtremeColor(XPCOLOR_TOOLBAR_FACE)}}};
  cases[4] = {"Office2003", std::make_unique<CXTPPopupThemeOffice2003>(),
              {{0, 0, GetXtremeColor(XPCOLOR_FRAME)}, {169, 129, GetXtremeColor(XPCOLOR_FRAME)},
               {1, 1, XTPColorManager()->GetGradient(2).clrLight_}}};
  // The background's light end is expected at y = 9, below the band, and its dark end at y = 128,
  // the last row inside the frame.
  cases[5] = {"Office2013", std::make_unique<CXTPPopupThemeOffice2013>(),
              {{0, 0, RGB(167, 171, 176)}, {169, 129, RGB(167, 171, 176)}, {1, 1, RGB(170, 169, 187)},
               {1, 9, RGB(232, 235, 241)}, {1, 128, RGB(179, 186, 196)}}};
  // Same layout as the Office 2013 case, with the colours taken from kPopupIni: the caption runs
  // from 200 to 100 red by y = 7, the background from 250 at y = 9 to 100 at y = 128.
  cases[6] = {"resource", std::make_unique<SetResourceTheme>(&set),
              {{0, 0, RGB(0, 128, 0)}, {169, 129, RGB(0, 128, 0)}, {1, 1, RGB(200, 0, 0)},
               {1, 7, RGB(100, 0, 0)}, {1, 128, RGB(100, 100, 100)}, {1, 9, RGB(250, 250, 250)}}};
  for (Case& c : cases) {
    c.pm->RefreshMetrics();
    auto t = DrawBackground(*c.pm);
    for (const Probe& p : c.probes)
      EXPECT_TRUE(Near(t->Pixel(p.x, p.y), p.clr))
          << c.name << " at " << p.x << "," << p.y << ": " << Hex(t->Pixel(p.x, p.y)) << " not " << Hex(p.clr);
    // The probes look at a few points only; this count goes over the whole picture and finds a gap
    // between two parts. It holds as long as no theme paints with the marker colour itself.
    EXPECT_EQ(0, t->CountColor({0, 0, 170, 130}, kMarker)) << c.name << " leaves pixels undrawn";
  }
}

TEST(PopupThemes, Office2003GripDotsAreCentredButNeverLeftOfThree) {
  CXTPPopupThemeOffice2003 pm;
  pm.RefreshMetrics();
  // Band width (window - 2) - 36, halved, at least 2, plus one.
  for (int cx : {170, 60, 44, 43, 30}) {
    auto t = DrawBackground(pm, cx, 60);
    // For a width of 170 this gives 132 / 2 + 1 = 67, for 60 it gives 12 and for 44 it gives 4. At
    // 43 the half is 2 and at 30 it is negative, so both end at 3.
    const int x0 = std::max((cx - 2 - 36) / 2, 2) + 1;
    if (cx < 44) {
      // The literal checks the formula above as well, which would otherwise only be compared with
      // itself.
      EXPECT_EQ(3, x0);
    }
    for (int i = 0; i < 9; ++i) {
      const int x = x0 + 4 * i;
      // Nine dots at a pitch of 4 need 36 pixels. In a window 30 wide the dots at x = 3 to 27 are
      // read, and the next one, at 31, would lie beyond the frame's right column.
      if (x + 1 >= cx - 1) break;
      // The band starts inside the frame, at y = 1.
      EXPECT_EQ(RGB(97, 116, 152), t->Pixel(x, 3)) << cx << " dot " << i;
      EXPECT_EQ(RGB(249, 249, 251), t->Pixel(x + 1, 4)) << cx << " dot " << i;
      EXPECT_EQ(RGB(40, 50, 71), t->Pixel(x - 1, 2)) << cx << " dot " << i;
      EXPECT_EQ(RGB(40, 50, 71), t->Pixel(x - 1, 3)) << cx << " dot " << i;
      // This column is the gap: for a later dot it lies two pixels right of the previous dot's x,
      // so a dark part that is too wide fails here.
      EXPECT_NE(RGB(40, 50, 71), t->Pixel(x - 2, 3)) << cx << " dot " << i;
    }
  }
}

TEST(PopupThemes, ButtonLooksByStateOutsetAndMissingKeys) {
  CXTPPopupControl popup;
  auto* item = new CXTPPopupItem;
  item->m_rcItem = CRect(20, 40, 80, 60);
  item->m_bButton = TRUE;
  popup.AddItem(item);

  CXTPResourceImages full, lacking;
  LoadIni(full, kPopupIni);
  // Only the border has a colour in this set, so the cases using it show that a missing fill is
  // left out while the border is still drawn.
  LoadIni(lacking, "[PopupControl]\r\nButtonBorder=0 0 255\r\n");
  // The pressed look needs the item to be both hot and pressed: the MSN row with pressed alone
  // expects the colours of the hot row.
  struct Case {
    const char* name;
    CXTPPopupPaintManager* pm;  // handed to the popup
    bool hot, pressed;
    int outset;
    COLORREF border, fill;  // fill kMarker: none
  } cases[] = {
      {"MSN hot", new CXTPPopupThemeMSN, true, false, 0, RGB(114, 142, 184), RGB(194, 238, 255)},
      {"MSN pressed", new CXTPPopupThemeMSN, true, true, 0, RGB(114, 142, 184), RGB(134, 162, 224)},
      {"MSN pressed, off", new CXTPPopupThemeMSN, false, true, 0, RGB(114, 142, 184), RGB(194, 238, 255)},
      {"Office2013 hot", new CXTPPopupThemeOffice2013, true, false, 2, RGB(146, 192, 224), RGB(205, 230, 247)},
      {"Office2013 pressed", new CXTPPopupThemeOffice2013, true, true, 2, RGB(42, 141, 212), RGB(146, 192, 224)},
      {"resource hot", new SetResourceTheme(&full), true, false, 0, RGB(0, 0, 255), RGB(255, 255, 0)},
      {"resource without ButtonSelected", new SetResourceTheme(&lacking), true, false, 0, RGB(0, 0, 255), kMarker},
      {"resource without ButtonPressed", new SetResourceTheme(&lacking), true, true, 0, RGB(0, 0, 255), kMarker},
  };
  for (const Case& c : cases) {
    // A manager is used only while it is the popup's current one, since the popup takes it over
    // here. The test makes no RefreshMetrics call of its own, so the expected colours have to be
    // there without one.
    popup.SetTheme(c.pm);
    popup.m_pHotItem = c.hot ? item : nullptr;
    popup.m_pPressedItem = c.pressed ? item : nullptr;
    DibTarget t(100, 100);
    t.Fill(0xFF010203);
    DibDC dc(t);
    c.pm->DrawButton(&dc, item);
    const int o = c.outset;
    // The rectangle's right and bottom are exclusive, so without an outset the border's corners
    // are (20, 40) and (79, 59). An outset of 2 moves them to (18, 38) and (81, 61), and the
    // pixels one step further out must stay untouched.
    EXPECT_EQ(c.border, t.Pixel(20 - o, 40 - o)) << c.name;
    EXPECT_EQ(c.border, t.Pixel(79 + o, 59 + o)) << c.name;
    EXPECT_EQ(kMarker, t.Pixel(19 - o, 39 - o)) << c.name;
    EXPECT_EQ(kMarker, t.Pixel(80 + o, 60 + o)) << c.name;
    EXPECT_EQ(c.fill, t.Pixel(21 - o, 41 - o)) << c.name;
    EXPECT_EQ(c.fill, t.Pixel(50, 50)) << c.name;
  }
  // Neither hot nor pressed: nothing.
  popup.m_pHotItem = popup.m_pPressedItem = nullptr;
  DibTarget t(100, 100);
  t.Fill(0xFF010203);
  DibDC dc(t);
  // The popup still has the last case's theme, which does have a border colour, so an untouched
  // picture shows that the border too depends on the item's state.
  popup.GetPaintManager()->DrawButton(&dc, item);
  EXPECT_TRUE(t.IsUniform({0, 0, 100, 100}, kMarker));
}

TEST(PopupThemes, ColoursOfTheThemesAfterTheirRefresh) {
  CXTPPopupThemeOffice2013 pm2013;
  pm2013.m_clrBackground.SetCustomValue(RGB(9, 9, 9), RGB(9, 9, 9));
  pm2013.RefreshMetrics();
  EXPECT_EQ(RGB(232, 235, 241), pm2013.m_clrBackground.clrLight_.GetColor());  // custom cleared
  EXPECT_EQ(RGB(68, 68, 68), pm2013.m_clrText);
  EXPECT_EQ(2, pm2013.m_nButtonOutset);

  // A scheme other than the Luna and Aero ones keeps the Office XP buttons.
  CXTPPopupThemeOffice2003 pm2003;
  pm2003.RefreshMetrics();
  const int scheme = XTPColorManager()->GetCurrentTheme();
  // The expected colours depend on the scheme of the machine running the test, so either branch
  // may be the one taken.
  if (scheme < 1 || scheme > 5) {
    EXPECT_EQ(GetXtremeColor(XPCOLOR_HIGHLIGHT), pm2003.m_clrButtonSelected);
    EXPECT_EQ(GetXtremeColor(XPCOLOR_HIGHLIGHT_PUSHED), pm2003.m_clrButtonPressed);
    EXPECT_EQ(GetXtremeColor(XPCOLOR_HIGHLIGHT_BORDER), pm2003.m_clrButtonSelectedBorder.clrDark_.GetColor());
  } else {
    EXPECT_EQ(RGB(255, 238, 194), pm2003.m_clrButtonSelected);
    EXPECT_EQ(RGB(254, 128, 62), pm2003.m_clrButtonPressed);
  }
  // Office 2003's background runs from the dock gradient's dark end to its light one.
  EXPECT_EQ(XTPColorManager()->GetGradient(1).clrDark_.GetColor(), pm2003.m_clrBackground.clrLight_.GetColor());

  // A resource set lacking keys leaves those colours unset.
  CXTPResourceImages empty;
  SetResourceTheme res(&empty);
  res.RefreshMetrics();
  EXPECT_EQ(XTP_COLOR_UNSET, res.m_clrButtonSelected);
  EXPECT_EQ(XTP_COLOR_UNSET, res.m_clrFrame.clrLight_.GetColor());
  EXPECT_NE(nullptr, res.m_fntText.GetSafeHandle());  // items without a font still draw
}

TEST(PopupThemes, IconsComeFromThePopupsImageManagerAndDrawAtTheirOffset) {
  CXTPPopupControl popup;
  popup.SetTheme(new CXTPPopupThemeMSN);
  auto* item = new CXTPPopupItem;
  item->m_rcItem = CRect(20, 20, 60, 50);
  item->m_ptIconOffset = CPoint(5, 4);
  // It takes index 0, so the item under test gets index 1 and its lookup cannot succeed by way of
  // a default of zero.
  popup.AddItem(new CXTPPopupItem);  // index 0, no icon
  popup.AddItem(item);               // index 1
  EXPECT_EQ(nullptr, item->GetImage());

  // A 16 x 16 green icon stored for command 1, the item's index.
  CBitmap bmp;
  {
    DibTarget src(16, 16);
    src.Fill(0xFF00C000);
    CDC* pScreen = CDC::FromHandle(src.dc());
    // The bitmap is made compatible with the DIB's DC. A new memory DC holds a monochrome bitmap,
    // and one made to match that would lose the green.
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(pScreen, 16, 16));
    CDC dc;
    dc.CreateCompatibleDC(pScreen);
    CBitmap* pOld = dc.SelectObject(&bmp);
    ::BitBlt(dc.GetSafeHdc(), 0, 0, 16, 16, src.dc(), 0, 0, SRCCOPY);
    // The bitmap has to be out of the DC before it is used elsewhere and before the DC goes.
    dc.SelectObject(pOld);
  }
  const UINT ids[] = {1};
  // A mask colour the icon does not use: by default the corner's colour
  // would make the whole one-colour icon transparent.
  popup.GetImageManager()->m_clrTransparent = RGB(255, 0, 255);
  ASSERT_TRUE(popup.GetImageManager()->SetIcons(bmp, ids, 1, CSize(16, 16)));
  ASSERT_NE(nullptr, item->GetImage());
  EXPECT_EQ(nullptr, popup.GetItem(0)->GetImage());
  // An icon id of its own wins over the index.
  item->m_nIconIndex = 7;
  EXPECT_EQ(nullptr, item->GetImage());
  // Back to the lookup by index, which the drawing cases below need to find the icon.
  item->m_nIconIndex = -1;

  struct Case {
    bool hot;
    BOOL button;
    COLORREF underIcon;  // beside the icon, inside the item
  } cases[] = {
      {false, TRUE, kMarker},
      {true, FALSE, kMarker},
      {true, TRUE, RGB(194, 238, 255)},  // the button looks first
  };
  for (const Case& c : cases) {
    popup.m_pHotItem = c.hot ? item : nullptr;
    item->m_bButton = c.button;
    DibTarget t(80, 80);
    t.Fill(0xFF010203);
    DibDC dc(t);
    item->Draw(&dc);
    // The item starts at (20, 20) and the offset is (5, 4), so the 16 x 16 icon covers (25, 24) to
    // (40, 39).
    EXPECT_EQ(RGB(0, 192, 0), t.Pixel(25, 24)) << c.hot << c.button;   // the icon's corner
    EXPECT_EQ(RGB(0, 192, 0), t.Pixel(40, 39)) << c.hot << c.button;   // and its far one
    EXPECT_NE(RGB(0, 192, 0), t.Pixel(41, 40)) << c.hot << c.button;
    EXPECT_EQ(c.underIcon, t.Pixel(50, 45)) << c.hot << c.button;
  }
}
