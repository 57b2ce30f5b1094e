// More of the Office XP look on real bars: split buttons in their states,
// separators on horizontal and vertical toolbars, the check-box and option
// glyphs, and the resize handles.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// The white that targets are filled with before drawing. Part's green byte, n * 2, is even, so no
// entry can come out as this colour: a white pixel means nothing was painted there.
constexpr COLORREF kPaper = RGB(255, 255, 255);

// Turns a colour table index into a colour of its own: Part(10) is RGB(220, 20, 90). RGB keeps the
// low byte of each part, and the red step of 3 repeats only after 256 indices.
COLORREF Part(int n) { return RGB(250 - n * 3, n * 2, 60 + n * 3); }

// Each test gets its own command bars and its own theme. Tests write control fields directly,
// paint through Draw or the theme, and read pixels back as table entries.
class OfficeXPParts : public ::testing::Test {
 protected:
  void SetUp() override {
    m_theme =
        static_cast<CXTPCommandBarsOfficeXPTheme*>(CXTPPaintManager::CreateTheme(xtpThemeOfficeXP));
    // The cast above is unchecked, so the runtime class is verified before the pointer is used. A
    // failure here also keeps the test body from running.
    ASSERT_TRUE(m_theme->IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOfficeXPTheme)));
    m_theme->RefreshMetrics();
    // Runs after RefreshMetrics, so the test colours are the last thing written to the table.
    // Entry 0 is left out.
    for (int n = 1; n <= XTP_COLOR_MAX_INDEX; ++n) m_theme->m_arrColor[n].SetCustomValue(Part(n));
    // The pointer is counted: the old theme's reference is given up before it is overwritten. No
    // InternalAddRef follows, so the reference from CreateTheme passes to the command bars and
    // m_theme must not be released here.
    if (bed.pCommandBars->m_pPaintManager) bed.pCommandBars->m_pPaintManager->InternalRelease();
    bed.pCommandBars->m_pPaintManager = m_theme;
  }

  // Refills the target first, so no pixel of an earlier state can satisfy a probe. The bar gets
  // the whole target as its rectangle.
  void Draw(DibTarget& target) {
    target.Fill(0xFFFFFFFF);
    bed.pBar->DrawCommandBar(CDC::FromHandle(target.dc()),
                             CRect(0, 0, target.width(), target.height()));
  }

  CXTPCommandBarsOfficeXPTheme* m_theme = nullptr;  // held by the command bars
  CCommandBarsTestBed bed;
};

// A point in the target and the table index whose Part colour is expected there.
struct Probe {
  int x, y, nEntry;
};

TEST_F(OfficeXPParts, SplitButtonParts) {
  // Command part (40, 69), drop part (68, 80) sharing the column 68.
  auto* pSplit =
      static_cast<CXTPControlPopup*>(bed.pBar->GetControls()->Add(xtpControlSplitButtonPopup, 7));
  pSplit->SetRect(CRect(40, 4, 80, 26));
  const int kFace = XPCOLOR_TOOLBAR_FACE;
  // The probes are, in order, inside the command part, its top left corner, inside the drop part,
  // the button's last pixel (right and bottom are exclusive, so 79, 25) and the shared column. The
  // pressed row looks at column 67 instead, the last one before the shared column. Where the
  // button paints nothing, even the corners show the bar's face.
  const struct {
    const char* name;
    int nSelected, nPressed;
    BOOL bPopup, bEnabled;
    Probe probes[5];
  } cases[] = {
      {"normal",
       0,
       0,
       FALSE,
       TRUE,
       {{45, 15, kFace}, {40, 4, kFace}, {70, 6, kFace}, {79, 25, kFace}, {68, 15, kFace}}},
      {"hot",
       1,
       0,
       FALSE,
       TRUE,
       {{45, 15, XPCOLOR_HIGHLIGHT},
        {40, 4, XPCOLOR_HIGHLIGHT_BORDER},
        {70, 6, XPCOLOR_HIGHLIGHT},
        {79, 25, XPCOLOR_HIGHLIGHT_BORDER},
        {68, 15, XPCOLOR_HIGHLIGHT_BORDER}}},
      {"pressed: only the command part",
       1,
       1,
       FALSE,
       TRUE,
       {{45, 15, XPCOLOR_HIGHLIGHT_PUSHED},
        {40, 4, XPCOLOR_HIGHLIGHT_PUSHED_BORDER},
        {70, 6, XPCOLOR_HIGHLIGHT},
        {79, 25, XPCOLOR_HIGHLIGHT_BORDER},
        {67, 15, XPCOLOR_HIGHLIGHT_PUSHED}}},
      {"open: one box",
       1,
       0,
       TRUE,
       TRUE,
       {{45, 15, XPCOLOR_TOOLBAR_FACE},
        {40, 4, XPCOLOR_MENUBAR_BORDER},
        {70, 6, XPCOLOR_TOOLBAR_FACE},
        {79, 25, XPCOLOR_MENUBAR_BORDER},
        {68, 15, XPCOLOR_TOOLBAR_FACE}}},
      {"disabled",
       1,
       0,
       FALSE,
       FALSE,
       {{45, 15, kFace}, {40, 4, kFace}, {70, 6, kFace}, {79, 25, kFace}, {68, 15, kFace}}},
  };
  DibTarget target(300, 30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pSplit->m_bSelected = c.nSelected;
    pSplit->m_bPressed = c.nPressed;
    pSplit->m_bPopup = c.bPopup;
    pSplit->m_bEnabled = c.bEnabled;
    Draw(target);
    for (const Probe& p : c.probes)
      EXPECT_EQ(target.Pixel(p.x, p.y), Part(p.nEntry)) << p.x << "," << p.y;
  }
  // The flag was set by hand without opening a menu; the next layout has to start closed whichever
  // row ran last.
  pSplit->m_bPopup = FALSE;

  // Caption below the icon: the drop part is the bottom band, divided by a
  // line; pressed, only the command part above it looks pressed.
  pSplit->SetStyle(xtpButtonIconAndCaptionBelow);
  pSplit->SetRect(CRect(100, 2, 150, 72));
  pSplit->m_bEnabled = TRUE;
  const int nText = m_theme->GetTextHeight();
  // The expected height of the drop band. With a text height of 13 the minimum of 22 wins: 2 * 22
  // - 17 = 27, and the line lies at 72 - 27 - 1 = 44. From a text height of 20 on the text
  // decides: 2 * 23 - 17 = 29, line at 42.
  const int d = 2 * (nText + 3 > 22 ? nText + 3 : 22) - 17;
  const int yLine = 72 - d - 1;
  DibTarget tall(300, 80);
  pSplit->m_bSelected = 1;
  pSplit->m_bPressed = 0;
  Draw(tall);
  // Column 102 is two pixels in from the button's left edge, so the outer frame cannot be mistaken
  // for the dividing line.
  EXPECT_EQ(tall.Pixel(102, yLine), Part(XPCOLOR_HIGHLIGHT_BORDER));
  EXPECT_EQ(tall.Pixel(102, yLine - 2), Part(XPCOLOR_HIGHLIGHT));
  EXPECT_EQ(tall.Pixel(102, yLine + 2), Part(XPCOLOR_HIGHLIGHT));
  pSplit->m_bPressed = 1;
  Draw(tall);
  EXPECT_EQ(tall.Pixel(102, yLine - 2), Part(XPCOLOR_HIGHLIGHT_PUSHED));
  EXPECT_EQ(tall.Pixel(100, 2), Part(XPCOLOR_HIGHLIGHT_PUSHED_BORDER));
  // The dividing line now belongs to the pressed frame, while the band below and the button's last
  // pixel keep the hot colours.
  EXPECT_EQ(tall.Pixel(102, yLine), Part(XPCOLOR_HIGHLIGHT_PUSHED_BORDER));
  EXPECT_EQ(tall.Pixel(102, yLine + 2), Part(XPCOLOR_HIGHLIGHT));
  EXPECT_EQ(tall.Pixel(149, 71), Part(XPCOLOR_HIGHLIGHT_BORDER));
}

TEST_F(OfficeXPParts, SeparatorsAndGrippersFollowTheBarsDirection) {
  CXTPControl* pFirst = bed.Add(1, CRect(10, 4, 34, 26));
  CXTPControl* pSecond = bed.Add(2, CRect(40, 4, 64, 26));
  pSecond->SetBeginGroup(TRUE);
  // The row rectangle gives the separator its length: 4 to 25 here, 2 to 27 across the vertical
  // bar below. It is set by hand on both controls.
  pFirst->m_rcRow = pSecond->m_rcRow = CRect(2, 4, 298, 26);
  bed.pBar->m_barPosition = xtpBarTop;
  DibTarget target(300, 80);
  Draw(target);
  // The line stands at 36, four pixels before the second control at 40. The face at 35, 37 and
  // below row 25 shows that it is one pixel wide and ends with the row.
  EXPECT_EQ(target.Pixel(36, 4), Part(XPCOLOR_SEPARATOR));
  EXPECT_EQ(target.Pixel(36, 25), Part(XPCOLOR_SEPARATOR));
  EXPECT_EQ(target.Pixel(36, 26), Part(XPCOLOR_TOOLBAR_FACE));
  EXPECT_EQ(target.Pixel(35, 15), Part(XPCOLOR_TOOLBAR_FACE));
  EXPECT_EQ(target.Pixel(37, 15), Part(XPCOLOR_TOOLBAR_FACE));
  // Horizontal gripper lines, every other row from 5.
  EXPECT_EQ(target.Pixel(4, 7), Part(XPCOLOR_TOOLBAR_GRIPPER));
  EXPECT_EQ(target.Pixel(4, 8), Part(XPCOLOR_TOOLBAR_FACE));

  // A vertical bar: the separator runs across the row above the control,
  // the gripper lines stand upright.
  bed.pBar->m_barPosition = xtpBarLeft;
  pFirst->SetRect(CRect(4, 10, 26, 34));
  pSecond->SetRect(CRect(4, 40, 26, 64));
  pFirst->m_rcRow = pSecond->m_rcRow = CRect(2, 2, 28, 78);
  Draw(target);
  // Again four pixels before the control, now 40 - 4 = 36 downwards. The rows on both sides are
  // expected to keep the white fill.
  EXPECT_EQ(target.Pixel(2, 36), Part(XPCOLOR_SEPARATOR));
  EXPECT_EQ(target.Pixel(27, 36), Part(XPCOLOR_SEPARATOR));
  EXPECT_EQ(target.Pixel(15, 35), kPaper);
  EXPECT_EQ(target.Pixel(15, 37), kPaper);
  EXPECT_EQ(target.Pixel(7, 3), Part(XPCOLOR_TOOLBAR_GRIPPER));
  EXPECT_EQ(target.Pixel(7, 5), Part(XPCOLOR_TOOLBAR_GRIPPER));
  EXPECT_EQ(target.Pixel(7, 6), Part(XPCOLOR_TOOLBAR_FACE));
  EXPECT_EQ(target.Pixel(8, 4), Part(XPCOLOR_TOOLBAR_FACE));
  // With a null DC nothing can be painted, so this asks for the size alone: 8 high for the left
  // bar, 6 wide for the top one.
  EXPECT_EQ(m_theme->DrawFloatingCaption(nullptr, bed.pBar, FALSE), CSize(0, 8));
  bed.pBar->m_barPosition = xtpBarTop;
  EXPECT_EQ(m_theme->DrawFloatingCaption(nullptr, bed.pBar, FALSE), CSize(6, 0));
}

TEST_F(OfficeXPParts, CheckBoxAndOptionGlyphs) {
  constexpr int kNone = -1;
  // The colours are table indices, and Windows' own COLOR_ values index the same table:
  // COLOR_WINDOW is 5, so Part gives RGB(235, 10, 75). As a face, kNone means the white paper
  // shows through; as a mark, that no mark is drawn. nFrame is compared for boxes.
  const struct {
    const char* name;
    BOOL bRadio, bSelected, bPressed, bEnabled;
    int nChecked;
    int nFrame, nFace, nMark;
  } cases[] = {
      {"box", FALSE, FALSE, FALSE, TRUE, 0, XPCOLOR_3DSHADOW, COLOR_WINDOW, kNone},
      {"hot box", FALSE, TRUE, FALSE, TRUE, 1, XPCOLOR_HIGHLIGHT_BORDER, XPCOLOR_HIGHLIGHT,
       COLOR_BTNTEXT},
      {"pressed box", FALSE, TRUE, TRUE, TRUE, 0, XPCOLOR_HIGHLIGHT_BORDER,
       XPCOLOR_HIGHLIGHT_PUSHED, kNone},
      {"indeterminate box", FALSE, FALSE, FALSE, TRUE, 2, XPCOLOR_3DSHADOW, COLOR_WINDOW,
       XPCOLOR_GRAYTEXT},
      {"disabled box", FALSE, FALSE, FALSE, FALSE, 1, XPCOLOR_GRAYTEXT, kNone, XPCOLOR_GRAYTEXT},
      {"option", TRUE, FALSE, FALSE, TRUE, 0, XPCOLOR_3DSHADOW, COLOR_WINDOW, kNone},
      {"chosen option", TRUE, FALSE, FALSE, TRUE, 1, XPCOLOR_3DSHADOW, COLOR_WINDOW, COLOR_BTNTEXT},
      {"disabled option", TRUE, FALSE, FALSE, FALSE, 0, XPCOLOR_GRAYTEXT, XPCOLOR_3DFACE, kNone},
  };
  DibTarget target(13, 13);
  CDC* pDC = CDC::FromHandle(target.dc());
  const CRect rc(0, 0, 13, 13);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    target.Fill(0xFFFFFFFF);
    const CSize sz = c.bRadio ? m_theme->DrawRadioButtonGlyph(pDC, rc, TRUE, c.bSelected,
                                                              c.bPressed, c.nChecked, c.bEnabled)
                              : m_theme->DrawCheckBoxGlyph(pDC, rc, TRUE, c.bSelected, c.bPressed,
                                                           c.nChecked, c.bEnabled);
    EXPECT_EQ(sz, CSize(13, 13));
    const COLORREF clrFace = c.nFace == kNone ? kPaper : Part(c.nFace);
    if (c.bRadio) {
      // A disc: its edge halfway down the left side, the face inside.
      EXPECT_EQ(target.Pixel(0, 0), kPaper);
      EXPECT_EQ(target.Pixel(2, 6), clrFace);
      // The centre carries the mark of a chosen option; without one it has to match the face
      // probed nearer the edge.
      EXPECT_EQ(target.Pixel(6, 6), c.nMark == kNone ? clrFace : Part(c.nMark));
    } else {
      EXPECT_EQ(target.Pixel(0, 0), Part(c.nFrame));
      EXPECT_EQ(target.Pixel(12, 12), Part(c.nFrame));
      EXPECT_EQ(target.Pixel(1, 1), clrFace);
      // The 11 by 11 pixels within the frame. An unmarked box must be one flat colour there; a
      // marked one needs at least 12 pixels of the mark, whatever its exact shape.
      const RECT rcInside = {1, 1, 12, 12};
      if (c.nMark == kNone)
        EXPECT_TRUE(target.IsUniform(rcInside, clrFace));
      else
        EXPECT_GE(target.CountColor(rcInside, Part(c.nMark)), 12);
    }
  }
}

TEST_F(OfficeXPParts, CommandListRows) {
  const int nText = m_theme->GetTextHeight();
  // The expected icon cell: a text height of 13 gives 20 by 22, one of 30 gives 34 by 30. A call
  // without a DC or a control returns this size.
  const int W = std::max(20, nText + 4), H = std::max(22, nText);
  EXPECT_EQ(m_theme->DrawCommandListItem(nullptr, nullptr, CRect(), FALSE, FALSE, nullptr),
            CSize(W, H));

  DibTarget target(200, 30);
  CDC* pDC = CDC::FromHandle(target.dc());
  const CRect rc(0, 2, 200, 2 + H);
  target.Fill(0xFFFFFFFF);
  // Without a control only the row's background is painted and the size is empty. The icon column
  // includes x = W; the menu face starts at W + 1.
  EXPECT_EQ(m_theme->DrawCommandListItem(pDC, nullptr, rc, FALSE, TRUE, nullptr), CSize(0, 0));
  EXPECT_EQ(target.Pixel(W, 10), Part(XPCOLOR_TOOLBAR_FACE));
  EXPECT_EQ(target.Pixel(W + 1, 10), Part(XPCOLOR_MENUBAR_FACE));
  EXPECT_EQ(target.Pixel(10, 0), kPaper);

  const struct {
    XTPControlType type;
    BOOL bSelected;
    int nRight, nRightEdge;  // inside the row's right end, and its last column
  } cases[] = {
      {xtpControlButton, FALSE, XPCOLOR_MENUBAR_FACE, XPCOLOR_MENUBAR_FACE},
      {xtpControlButton, TRUE, XPCOLOR_HIGHLIGHT, XPCOLOR_HIGHLIGHT_BORDER},
      {xtpControlComboBox, FALSE, COLOR_3DFACE, COLOR_3DFACE},
      {xtpControlEdit, TRUE, COLOR_WINDOW, XPCOLOR_HIGHLIGHT_BORDER},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    CXTPControl* pControl = bed.Add(9, CRect());
    // Only the type field changes, not the object's class, so the rows differ by what the theme
    // reads from that field.
    pControl->m_controlType = c.type;
    pControl->SetCaption(L"Go");
    target.Fill(0xFFFFFFFF);
    EXPECT_EQ(m_theme->DrawCommandListItem(pDC, pControl, rc, c.bSelected, TRUE, nullptr),
              CSize(W, H));
    EXPECT_EQ(target.Pixel(197, rc.top + 3), Part(c.nRight));
    EXPECT_EQ(target.Pixel(199, rc.top + 3), Part(c.nRightEdge));
    bed.pBar->GetControls()->Remove(pControl);
  }

  // A submenu points right in the text colour.
  CXTPControl* pPopup = bed.pBar->GetControls()->Add(xtpControlPopup, 10);
  target.Fill(0xFFFFFFFF);
  m_theme->DrawCommandListItem(pDC, pPopup, rc, FALSE, TRUE, nullptr);
  EXPECT_EQ(target.Pixel(200 - 9, rc.CenterPoint().y), Part(XPCOLOR_MENUBAR_TEXT));
  EXPECT_EQ(target.Pixel(200 - 6, rc.CenterPoint().y), Part(XPCOLOR_MENUBAR_FACE));
}

TEST_F(OfficeXPParts, ResizeHandleDots) {
  DibTarget target(20, 20);
  CDC* pDC = CDC::FromHandle(target.dc());
  const CRect rc(0, 0, 20, 20);
  target.Fill(0xFFFFFFFF);
  // Three dots four pixels apart in the lower right corner. For (17, 17) the dark pixel is probed
  // at (16, 16) and the light one at (18, 18).
  m_theme->DrawResizeHandle(pDC, rc, 0);
  // Each light dot shows below and right of its dark one.
  for (POINT pt : {POINT{17, 17}, POINT{13, 17}, POINT{17, 13}}) {
    EXPECT_EQ(target.Pixel(pt.x + 1, pt.y + 1), Part(COLOR_WINDOW));
    EXPECT_EQ(target.Pixel(pt.x - 1, pt.y - 1), Part(XPCOLOR_TOOLBAR_GRIPPER));
  }
  EXPECT_EQ(target.Pixel(5, 5), Part(XPCOLOR_TOOLBAR_FACE));

  target.Fill(0xFFFFFFFF);
  // The last argument selects the layout: 2 puts four dots in a row near the top edge, with
  // nothing but the face at (10, 15).
  m_theme->DrawResizeHandle(pDC, rc, 2);
  for (int x : {2, 6, 10, 14}) {
    EXPECT_EQ(target.Pixel(x, 3), Part(XPCOLOR_TOOLBAR_GRIPPER)) << x;
    EXPECT_EQ(target.Pixel(x + 2, 5), Part(COLOR_WINDOW)) << x;
  }
  EXPECT_EQ(target.Pixel(10, 15), Part(XPCOLOR_TOOLBAR_FACE));
}

}  // namespace
