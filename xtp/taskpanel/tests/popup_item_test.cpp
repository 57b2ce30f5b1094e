/*
 * Checks how a popup item is drawn and which font and text colour it resolves to. The fixture
 * connects an item to a control and a recording paint manager; Draw renders the item onto a white
 * bitmap, and the tests count coloured pixels or measure where the ink lies. The hot state comes
 * from the control's m_pHotItem, while the remaining look comes from fields of the item with the
 * paint manager as fallback. Tests set those fields before calling Draw and read the bitmap or the
 * recorded steps afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "xtp/common/XTPRichRender.h"
#include "xtp/taskpanel/XTPPopupControl.h"
#include "xtp/taskpanel/XTPPopupItem.h"
#include "xtp/taskpanel/XTPPopupPaintManager.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using zel::testing::DibTarget;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);

using zel::testing::DibDC;

// Records the steps the item drawing asks of it.
class RecordingPaintManager : public CXTPPopupPaintManager {
 public:
  // Really fills the item's rectangle, so a caption drawn before the button would be wiped out and
  // the order shows in the pixels.
  void DrawButton(CDC* pDC, CXTPPopupItem* pItem) override {
    m_steps.push_back("button");
    pDC->FillSolidRect(&pItem->m_rcItem, m_clrButton);
  }
  // Only records the step. It must not touch the item's image, because IconItem returns a pointer
  // that is no real icon.
  void DrawImage(CDC*, CXTPPopupItem*) override { m_steps.push_back("image"); }
  std::vector<std::string> m_steps;
  COLORREF m_clrButton = RGB(200, 200, 200);
};

// An item whose icon the test decides.
class IconItem : public CXTPPopupItem {
 public:
  // The item's own address serves as a non-null marker. It must never be dereferenced as an icon,
  // which holds as long as DrawImage is overridden above.
  CXTPImageManagerIcon* GetImage() const override {
    return m_bIcon ? reinterpret_cast<CXTPImageManagerIcon*>(const_cast<IconItem*>(this))
                   : nullptr;
  }
  bool m_bIcon = false;
};

class PopupItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_control.SetTheme(&m_pm);  // the control owns it from here
    // A CFont that already holds a handle cannot take a new one, so any existing font is deleted
    // first.
    m_pm.m_fntText.DeleteObject();
    LOGFONT lf = {};
    lf.lfHeight = -16;
    lf.lfWeight = FW_NORMAL;
    // Without antialiasing the glyph pixels carry the plain text colour, which the pixel counts
    // rely on.
    lf.lfQuality = NONANTIALIASED_QUALITY;
    wcscpy(lf.lfFaceName, L"Arial");
    ASSERT_TRUE(m_pm.m_fntText.CreateFontIndirect(&lf));
    m_pm.m_clrText = kBlue;
    // The item is not added to the control but linked by hand; it reaches the paint manager and
    // the hot state through this pointer.
    m_item.m_pControl = &m_control;
    m_item.m_rcItem = CRect(10, 10, 190, 40);
    m_item.m_strCaption = L"Caption text";
  }
  void TearDown() override { zel::mfc::FreeTemporaryGdiObjects(); }

  // Draws the item on white; answers the target.
  std::unique_ptr<DibTarget> Draw() {
    auto target = std::make_unique<DibTarget>(200, 100);
    target->Fill(0xFFFFFFFF);
    DibDC dc(*target);
    m_pm.DrawItem(&dc, &m_item);
    return target;
  }

  // Rows that hold pixels of the colour, and the widest such row's count.
  static void Ink(const DibTarget& t, COLORREF clr, int& nTop, int& nBottom, int& nWidest,
                  int& nLeft, int& nRight) {
    // These values remain if no pixel matches: top, bottom and right -1, left 1000, widest 0.
    // Bottom and right are exclusive, so ink on row 5 alone gives a top of 5 and a bottom of 6.
    nTop = -1;
    nBottom = -1;
    nWidest = 0;
    nLeft = 1000;
    nRight = -1;
    for (int y = 0; y < t.height(); ++y) {
      const int n = t.CountColor({0, y, t.width(), y + 1}, clr, 40);
      if (!n) continue;
      if (nTop < 0) nTop = y;
      nBottom = y + 1;
      // Counts coloured pixels in the row, not the span between the outermost ones. Glyph rows
      // have gaps and stay well below the text width, while an underline nearly fills it.
      if (n > nWidest) nWidest = n;
      for (int x = 0; x < t.width(); ++x) {
        if (t.CountColor({x, y, x + 1, y + 1}, clr, 40)) {
          if (x < nLeft) nLeft = x;
          if (x + 1 > nRight) nRight = x + 1;
        }
      }
    }
  }

  // A reference to a heap object and not a plain member, because the control deletes the manager;
  // a member would be destroyed twice.
  RecordingPaintManager& m_pm = *new RecordingPaintManager;
  CXTPPopupControl m_control;
  IconItem m_item;
};

}  // namespace

TEST_F(PopupItemTest, TextColourFollowsHotStateAndFallsBackToTheDefault) {
  struct Case {
    bool hot;
    COLORREF text;
    COLORREF hotText;
    COLORREF expected;
  } cases[] = {
      {false, XTP_POPUP_COLOR_UNSET, XTP_POPUP_COLOR_UNSET, kBlue},
      {true, XTP_POPUP_COLOR_UNSET, XTP_POPUP_COLOR_UNSET, kBlue},  // hot, no hot colour
      {false, kGreen, kRed, kGreen},
      {true, kGreen, kRed, kRed},
      {true, kGreen, XTP_POPUP_COLOR_UNSET, kGreen},
      {true, XTP_POPUP_COLOR_UNSET, kRed, kRed},
  };
  for (const Case& c : cases) {
    m_item.m_clrText = c.text;
    m_item.m_clrHotText = c.hotText;
    m_control.m_pHotItem = c.hot ? &m_item : nullptr;
    auto t = Draw();
    EXPECT_GT(t->CountColor({10, 10, 190, 40}, c.expected, 40), 20)
        << c.hot << " " << c.text << " " << c.hotText;
    // The losing colours must be absent from the whole bitmap, so a text drawn twice in different
    // colours would be caught too.
    for (COLORREF other : {kBlue, kGreen, kRed}) {
      if (other != c.expected) {
        EXPECT_EQ(0, t->CountColor({0, 0, 200, 100}, other, 40));
      }
    }
    // GetTextColor: the hot colour only while hot and set.
    const COLORREF expectedRule = (c.hot && c.hotText != XTP_POPUP_COLOR_UNSET) ? c.hotText : c.text;
    // The fallback to the manager's m_clrText is not part of GetTextColor: with nothing set it
    // returns the unset value, although the drawn text is blue.
    EXPECT_EQ(expectedRule, m_item.GetTextColor());
  }
}

TEST_F(PopupItemTest, BackgroundAndBorderAreDrawnFirst) {
  m_item.m_clrBackground = kYellow;
  m_item.m_clrBorder = kRed;
  m_item.m_strCaption.Empty();
  auto t = Draw();
  EXPECT_TRUE(t->IsUniform({11, 11, 189, 39}, kYellow));
  // The item is 180 by 30. The top and bottom rows count 180 each and the side columns 28 each
  // without the corners, 416 in all.
  EXPECT_EQ(2 * 180 + 2 * 28, t->CountColor({10, 10, 190, 40}, kRed));  // one-pixel frame
  EXPECT_EQ(kWhite, t->Pixel(9, 9));
  EXPECT_EQ(kWhite, t->Pixel(190, 40));
  EXPECT_TRUE(m_pm.m_steps.empty());
}

TEST_F(PopupItemTest, AnItemWithAnImageDrawsOnlyTheImageStep) {
  // The image wins over everything but the background: the button flag and the caption are both
  // set and neither is drawn.
  m_item.m_bIcon = true;
  m_item.m_bButton = TRUE;
  m_item.m_clrBackground = kYellow;
  auto t = Draw();
  EXPECT_EQ(std::vector<std::string>{"image"}, m_pm.m_steps);
  EXPECT_TRUE(t->IsUniform({10, 10, 190, 40}, kYellow));  // background, but no caption
}

TEST_F(PopupItemTest, AButtonGetsItsFaceBeforeTheCaption) {
  m_item.m_bButton = TRUE;
  m_pm.m_clrButton = kYellow;
  auto t = Draw();
  EXPECT_EQ(std::vector<std::string>{"button"}, m_pm.m_steps);
  EXPECT_GT(t->CountColor({10, 10, 190, 40}, kBlue, 40), 20);  // caption over the face
  EXPECT_GT(t->CountColor({10, 10, 190, 40}, kYellow), 100);

  m_pm.m_steps.clear();
  // The face does not depend on there being a caption; the recorded step must appear for an empty
  // one as well.
  m_item.m_strCaption.Empty();
  Draw();
  EXPECT_EQ(std::vector<std::string>{"button"}, m_pm.m_steps);
}

TEST_F(PopupItemTest, HyperlinksAreUnderlinedOnlyWhileHotAndBoldAlways) {
  int nTop, nBottom, nWidest, nLeft, nRight;
  auto t = Draw();
  Ink(*t, kBlue, nTop, nBottom, nWidest, nLeft, nRight);
  // Makes sure the measure works: in plain text no row may come near the text width, or the
  // nine-tenths test below would report an underline that is not there.
  EXPECT_LT(nWidest, (nRight - nLeft) * 3 / 4);  // no row is a line

  struct Case {
    bool hot;
    BOOL hyperlink;
    BOOL underlineOnHover;
    BOOL bold;
    bool underlined;
  } cases[] = {
      {true, TRUE, TRUE, FALSE, true},   {false, TRUE, TRUE, FALSE, false},
      {true, FALSE, TRUE, FALSE, false}, {true, TRUE, FALSE, FALSE, false},
      {false, TRUE, TRUE, TRUE, false},  {true, TRUE, TRUE, TRUE, true},
  };
  for (const Case& c : cases) {
    m_control.m_pHotItem = c.hot ? &m_item : nullptr;
    m_item.m_bHyperLink = c.hyperlink;
    m_item.m_bUnderlineOnHover = c.underlineOnHover;
    // The same item in normal weight first, as the width to compare with.
    m_item.m_bBold = FALSE;
    // The normal and the bold drawing share the same hot and link state, so an underline adds to
    // both counts and the bold check compares mainly the strokes.
    t = Draw();
    Ink(*t, kBlue, nTop, nBottom, nWidest, nLeft, nRight);
    const int nNormalInk = t->CountColor({0, 0, 200, 100}, kBlue, 40);
    m_item.m_bBold = c.bold;
    t = Draw();
    Ink(*t, kBlue, nTop, nBottom, nWidest, nLeft, nRight);
    const int nWidth = nRight - nLeft;
    const int nInk = t->CountColor({0, 0, 200, 100}, kBlue, 40);
    EXPECT_EQ(c.underlined, nWidest >= nWidth * 9 / 10) << c.hot << c.hyperlink << c.bold;
    EXPECT_EQ(c.bold != FALSE, nInk > nNormalInk * 11 / 10) << c.hot << c.hyperlink << c.bold;
  }
  // The item's own font is untouched by the drawing.
  EXPECT_EQ(nullptr, m_item.m_fntItem.GetSafeHandle());
}

TEST_F(PopupItemTest, WrappedCentredCaptionsStartHalfTheFreeHeightDown) {
  m_item.m_rcItem = CRect(10, 0, 110, 100);
  m_item.m_strCaption = L"first line second line";
  m_item.m_nFormat = DT_WORDBREAK;
  int nTop, nBottom, nWidest, nLeft, nRight;
  auto t = Draw();
  Ink(*t, kBlue, nTop, nBottom, nWidest, nLeft, nRight);
  const int nTopPlain = nTop;

  // The caption's own height at the item's width.
  CRect rcCalc(0, 0, 100, 0);
  {
    DibTarget probe(4, 4);
    DibDC dc(probe);
    dc.SelectObject(&m_pm.m_fntText);
    // DT_CALCRECT draws nothing and only adjusts the rectangle. The width of 100 matches the
    // item's 110 - 10, so the text wraps at the same place.
    dc.DrawText(m_item.m_strCaption, &rcCalc, DT_WORDBREAK | DT_CALCRECT);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    ASSERT_EQ(2 * tm.tmHeight, rcCalc.Height());  // two lines
  }
  m_item.m_nFormat = DT_WORDBREAK | DT_VCENTER;
  t = Draw();
  Ink(*t, kBlue, nTop, nBottom, nWidest, nLeft, nRight);
  // DrawText applies DT_VCENTER only to single lines, so the drawing has to shift wrapped text
  // itself. Two lines of 18 would leave 100 - 36 = 64 free and start 32 lower.
  EXPECT_EQ(nTopPlain + (100 - rcCalc.Height()) / 2, nTop);

  // DT_VCENTER alone leaves a multi-line caption at the top.
  m_item.m_nFormat = DT_VCENTER;
  m_item.m_strCaption = L"x";
  t = Draw();
  Ink(*t, kBlue, nTop, nBottom, nWidest, nLeft, nRight);
  // Centred, a single short line would start around the middle of the 100 pixels; below 20 means
  // it stayed at the top.
  EXPECT_LT(nTop, 20);
}

TEST_F(PopupItemTest, GetFontPrefersTheItemsOwnFont) {
  EXPECT_EQ(&m_pm.m_fntText, m_item.GetFont());
  LOGFONT lf = {};
  lf.lfHeight = -30;
  wcscpy(lf.lfFaceName, L"Arial");
  ASSERT_TRUE(m_item.m_fntItem.CreateFontIndirect(&lf));
  EXPECT_EQ(&m_item.m_fntItem, m_item.GetFont());

  // Drawn in the item's font: taller ink.
  int nTop, nBottom, nWidest, nLeft, nRight;
  auto t = Draw();
  Ink(*t, kBlue, nTop, nBottom, nWidest, nLeft, nRight);
  EXPECT_GT(nBottom - nTop, 16);

  // An item without a control has no paint manager to fall back on, so GetFont returns its own
  // font object even though that holds no handle.
  CXTPPopupItem lone;
  EXPECT_EQ(&lone.m_fntItem, lone.GetFont());  // no control
  EXPECT_EQ(nullptr, lone.GetImage());
  EXPECT_EQ(XTP_POPUP_COLOR_UNSET, lone.GetTextColor());
  EXPECT_TRUE(lone.m_bHyperLink);
  EXPECT_TRUE(lone.m_bUnderlineOnHover);
  EXPECT_FALSE(lone.m_bButton);
  EXPECT_FALSE(lone.m_bBold);
  EXPECT_EQ(0u, lone.m_nFormat);
  EXPECT_EQ(XTP_POPUP_COLOR_UNSET, lone.m_clrBackground);
  EXPECT_EQ(XTP_POPUP_COLOR_UNSET, lone.m_clrBorder);
}

TEST_F(PopupItemTest, DrawingLeavesTheDcsFontSelected) {
  DibTarget target(200, 100);
  DibDC dc(target);
  const HGDIOBJ hBefore = GetCurrentObject(dc, OBJ_FONT);
  m_control.m_pHotItem = &m_item;  // a font is made for the underline
  m_item.m_bBold = TRUE;
  m_pm.DrawItem(&dc, &m_item);
  // A font made for one drawing has to be deselected before it can be deleted, so the device
  // context must come back with the font it had.
  EXPECT_EQ(hBefore, GetCurrentObject(dc, OBJ_FONT));
  m_pm.DrawItem(nullptr, &m_item);  // nothing, no crash
  m_pm.DrawItem(&dc, nullptr);
}

TEST_F(PopupItemTest, ARichTextRendererDrawsInsteadOfTheCaption) {
  CXTPRichRender render;
  render.SetTextService(nullptr);  // without text services it draws nothing
  m_item.m_pRichRender = &render;
  m_item.m_clrBackground = kYellow;
  auto t = Draw();
  EXPECT_TRUE(t->IsUniform({10, 10, 190, 40}, kYellow));
  // The renderer is local while the item belongs to the fixture, so the pointer must be cleared
  // before the test ends. It also brings the caption back, which shows that the renderer had
  // replaced it.
  m_item.m_pRichRender = nullptr;
  t = Draw();
  EXPECT_GT(t->CountColor({10, 10, 190, 40}, kBlue, 40), 20);
}
