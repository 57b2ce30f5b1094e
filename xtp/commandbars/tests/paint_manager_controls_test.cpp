// The base paint manager's control layout: dispatch by type and bar,
// toolbar buttons by style, check boxes, custom sizes, popup items with
// their gutter and shortcut texts, and the split command part.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/commandbars/tests/XTPTestCommandBar.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

class PaintManagerControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_theme.RefreshMetrics();
    // The theme is a member, not a heap object. Without the extra reference the bar's release
    // would bring the count to zero and delete it.
    m_theme.InternalAddRef();  // the bar releases one
    m_bar.m_pPaintManager = &m_theme;
    // The expected sizes below build on these numbers: 23 by 22 is a button without a caption, and
    // 22 is the least height of one with a caption.
    m_bar.SetButtonSize(CSize(23, 22));
    m_bar.SetIconSize(CSize(16, 16));
    m_pControl = m_bar.GetControls()->Add(xtpControlButton, 100);
  }
  // Measures with the font the theme draws with, so expectations follow the fonts of the machine.
  // The old font is selected back, because the theme's font must not stay in the DC.
  CSize Text(LPCWSTR psz) {
    CFont* pOld = m_dc.SelectObject(m_theme.GetRegularFont());
    CSize sz = m_dc.GetTextExtent(psz);
    m_dc.SelectObject(pOld);
    return sz;
  }

  // A blank 16 by 16 icon for the command id, in an image manager of the bar's own.
  void GiveIcon(UINT nId) {
    CXTPImageManager* pImages = new CXTPImageManager;
    HIMAGELIST hList = ImageList_Create(16, 16, ILC_COLOR24, 1, 0);
    // The bits are left unset. The tests that use the icon check sizes and recorded calls, not its
    // pixels.
    HBITMAP hBitmap = ::CreateBitmap(16, 16, 1, 32, nullptr);
    // ImageList_Add copies the picture, so the bitmap can be deleted right away.
    ImageList_Add(hList, hBitmap, nullptr);
    ::DeleteObject(hBitmap);
    pImages->AddImageList(hList, nId, TRUE);
    m_bar.m_pImageManager = pImages;  // the bar releases it
  }

  // The theme stands before the bar so that it is destroyed after it: the bar still releases its
  // reference to the theme on the way out.
  CXTPCommandBarsOffice2000Theme m_theme;
  CXTPTestCommandBar m_bar;
  DibTarget m_target{60, 30};
  zel::testing::DibDC m_dc{m_target};
  CXTPControl* m_pControl = nullptr;
};

TEST_F(PaintManagerControlsTest, ToolbarButtonsByStyle) {
  // No caption: the button size.
  EXPECT_EQ(m_theme.DrawControl(&m_dc, m_pControl, FALSE), CSize(23, 22));
  // With the icon-only style the caption is ignored, so the size stays that of the bare button.
  m_pControl->SetStyle(xtpButtonIcon);
  m_pControl->SetCaption(L"Open");
  EXPECT_EQ(m_theme.DrawControl(&m_dc, m_pControl, FALSE), CSize(23, 22));
  // Caption only: text + 8 by at least the icon cell.
  m_pControl->SetStyle(xtpButtonCaption);
  // A text of 25 by 13 gives 33 by 22, because 13 + 6 = 19 is under the minimum. The L suffix
  // matches the LONG members of CSize, which std::max requires.
  CSize szText = Text(L"Open");
  EXPECT_EQ(m_theme.DrawControl(&m_dc, m_pControl, FALSE),
            CSize(szText.cx + 8, std::max(szText.cy + 6, 22L)));
  // A custom width replaces the width; on a vertical bar the height.
  m_pControl->SetStyle(xtpButtonAutomatic);
  m_pControl->SetCaption(L"");
  m_pControl->m_nWidth = 80;
  EXPECT_EQ(m_theme.DrawControl(&m_dc, m_pControl, FALSE), CSize(80, 22));
  // The last argument says the bar is vertical. The custom 80 then goes to the height, and the 23
  // passed in stays as the width.
  EXPECT_EQ(CXTPPaintManager::ApplyCustomControlSize(m_pControl, 23, 22, TRUE), CSize(23, 80));
}

TEST_F(PaintManagerControlsTest, CustomSizesFollowAVerticalBar) {
  // On a bar docked at the side the custom width is the control's height.
  m_bar.m_barPosition = xtpBarLeft;
  m_pControl->m_nWidth = 80;
  EXPECT_EQ(m_theme.DrawControl(&m_dc, m_pControl, FALSE), CSize(23, 80));
  CXTPControl* pSplit = m_bar.GetControls()->Add(xtpControlSplitButtonPopup, 102);
  // The swap works both ways: on this bar the custom height of 30 becomes the width, and the
  // height stays 22.
  pSplit->m_nHeight = 30;
  EXPECT_EQ(m_theme.DrawControl(&m_dc, pSplit, FALSE), CSize(30, 22));
}

TEST_F(PaintManagerControlsTest, IconAndCaptionWithAnIcon) {
  GiveIcon(100);
  m_pControl->SetStyle(xtpButtonIconAndCaption);
  m_pControl->SetCaption(L"Open");
  // A text 25 wide gives 25 + 23 + 3 = 51. The extra is 3 and not 4 because of the one-pixel
  // overlap, and the spacing switch below takes that overlap away, which makes 52.
  CSize szText = Text(L"Open");
  // The caption starts one pixel inside the icon cell.
  EXPECT_EQ(m_theme.DrawControl(&m_dc, m_pControl, FALSE),
            CSize(szText.cx + 23 + 3, std::max(szText.cy + 6, 22L)));
  m_theme.m_bIconCaptionSpacing = TRUE;
  EXPECT_EQ(m_theme.DrawControl(&m_dc, m_pControl, FALSE).cx, szText.cx + 23 + 4);
}

// Records whether each icon was marked as lying on glass while drawn.
class GlassRecordingTheme : public CXTPCommandBarsOffice2000Theme {
 public:
  void DrawControlImage(CDC*, CPoint, CSize, CXTPImageManagerIcon* pIcon, BOOL, BOOL, BOOL, BOOL,
                        BOOL, BOOL) override {
    // Read during the call because the mark holds only while the icon is drawn; afterwards it is
    // FALSE again.
    m_composited.push_back(pIcon->m_bComposited);
  }
  std::vector<BOOL> m_composited;
};

TEST_F(PaintManagerControlsTest, ToolbarIconsAreToldTheyLieOnGlass) {
  GiveIcon(100);
  m_pControl->SetRect(CRect(0, 0, 23, 22));
  GlassRecordingTheme theme;
  theme.RefreshMetrics();
  const XTP_RIBBON_PAINTER_OPS* pSaved = XTPRibbonPainterOps();
  // Copied by value, so the table can be put back later and the test's own table keeps the other
  // callbacks. Without a registered table it starts empty.
  const XTP_RIBBON_PAINTER_OPS saved = pSaved ? *pSaved : XTP_RIBBON_PAINTER_OPS{};
  for (BOOL bGlass : {TRUE, FALSE}) {
    XTP_RIBBON_PAINTER_OPS ops = saved;
    ops.pfnIsRectInDwmCaption = bGlass ? [](CXTPCommandBar*, LPCRECT) -> BOOL { return TRUE; }
                                       : [](CXTPCommandBar*, LPCRECT) -> BOOL { return FALSE; };
    XTPRegisterRibbonPainterOps(&ops);
    theme.m_composited.clear();
    theme.DrawControl(&m_dc, m_pControl, TRUE);
    // The earlier table returns right after the drawing and before the checks, so the stub does
    // not outlive this step. If none was registered, none is set again.
    XTPRegisterRibbonPainterOps(pSaved ? &saved : nullptr);
    EXPECT_EQ(theme.m_composited, std::vector<BOOL>{bGlass});
    EXPECT_FALSE(m_bar.GetImageManager()->GetImage(100, 16)->m_bComposited) << "only while drawn";
  }
}

// Records the popped-up state each submenu arrow was drawn with.
class ArrowRecordingTheme : public CXTPCommandBarsOffice2000Theme {
 public:
  void DrawSubmenuArrow(CDC*, CXTPControl*, int, int, BOOL, BOOL bPopuped, BOOL, BOOL) override {
    // Only notes the state and paints nothing, so the length of the list is the number of arrows
    // drawn.
    m_popuped.push_back(bPopuped);
  }
  std::vector<BOOL> m_popuped;
};

TEST_F(PaintManagerControlsTest, AnIconPopupButtonsArrowTakesItsOpenState) {
  GiveIcon(101);
  auto* pPopup = static_cast<CXTPControlPopup*>(m_bar.GetControls()->Add(xtpControlPopup, 101));
  pPopup->SetStyle(xtpButtonIcon);
  pPopup->SetRect(CRect(0, 0, 30, 22));
  ArrowRecordingTheme theme;
  theme.RefreshMetrics();
  for (BOOL bOpen : {FALSE, TRUE}) {
    // Sets the flag directly, without opening a real popup. It is cleared after the loop so that
    // the control is not torn down as open.
    pPopup->m_bPopup = bOpen;
    theme.m_popuped.clear();
    theme.DrawControl(&m_dc, pPopup, TRUE);
    // Compares the whole list, so a second arrow would fail as well as a wrong state.
    EXPECT_EQ(theme.m_popuped, std::vector<BOOL>{bOpen});
  }
  pPopup->m_bPopup = FALSE;
}

TEST_F(PaintManagerControlsTest, ATextPopupButtonIsMeasuredWithItsArrow) {
  // The measure holds the arrow (10 more) on every bar; the menu bar alone
  // draws none.
  auto* pPopup = static_cast<CXTPControlPopup*>(m_bar.GetControls()->Add(xtpControlPopup, 101));
  pPopup->SetCaption(L"Tools");
  CSize szText = Text(L"Tools");
  ArrowRecordingTheme theme;
  theme.RefreshMetrics();
  struct Case {
    XTPBarType type;
    size_t nArrows;
  };
  for (Case c : {Case{xtpBarTypeNormal, 1}, Case{xtpBarTypeMenuBar, 0}}) {
    m_bar.m_barType = c.type;
    // A text 30 wide gives 30 + 10 + 6 = 46 on both bars. The height is just the text plus 6,
    // without the minimum of 22 that plain buttons have.
    EXPECT_EQ(theme.DrawControl(&m_dc, pPopup, FALSE), CSize(szText.cx + 10 + 6, szText.cy + 6))
        << "bar type " << c.type;
    pPopup->SetRect(CRect(0, 0, szText.cx + 16, 22));
    theme.m_popuped.clear();
    theme.DrawControl(&m_dc, pPopup, TRUE);
    EXPECT_EQ(theme.m_popuped.size(), c.nArrows) << "bar type " << c.type;
  }
}

TEST_F(PaintManagerControlsTest, ASplitButtonsCaptionGreysOnlyWithThePartThatHoldsIt) {
  // 4 enables only the command part, 5 only the drop-down part; the caption
  // lies on the command part, or on the drop-down part below a large icon.
  CXTPControl* pSplit = m_bar.GetControls()->Add(xtpControlSplitButtonPopup, 102);
  // Reference colours for a toolbar, differing only in the enabled argument. The assertion below
  // guards the test: with equal colours every row would pass.
  const COLORREF clrEnabled = m_theme.GetStateTextColor(FALSE, FALSE, TRUE, FALSE, FALSE, 1, 0);
  const COLORREF clrDisabled = m_theme.GetStateTextColor(FALSE, FALSE, FALSE, FALSE, FALSE, 1, 0);
  ASSERT_NE(clrEnabled, clrDisabled);
  struct Case {
    XTPButtonStyle style;
    int nEnabled;
    BOOL bCaptionEnabled;
  };
  const Case cases[] = {
      {xtpButtonAutomatic, 1, TRUE},           {xtpButtonAutomatic, 0, FALSE},
      {xtpButtonAutomatic, 4, TRUE},           {xtpButtonAutomatic, 5, FALSE},
      {xtpButtonIconAndCaptionBelow, 4, FALSE}, {xtpButtonIconAndCaptionBelow, 5, TRUE},
      {xtpButtonIconAndCaptionBelow, 0, FALSE},
  };
  for (const Case& c : cases) {
    pSplit->SetStyle(c.style);
    // The field is a BOOL but carries 0, 1, 4 and 5, so a plain test for non-zero would treat 4
    // and 5 as fully enabled.
    pSplit->m_bEnabled = c.nEnabled;
    EXPECT_EQ(m_theme.GetControlStateTextColor(pSplit), c.bCaptionEnabled ? clrEnabled : clrDisabled)
        << "style " << c.style << ", enabled " << c.nEnabled;
  }
}

TEST_F(PaintManagerControlsTest, ALargeButtonWithAPopupShowsAnArrowUnderItsCaption) {
  ArrowRecordingTheme theme;
  theme.RefreshMetrics();
  struct Case {
    XTPControlType type;
    size_t nArrows;
  };
  const Case cases[] = {{xtpControlButton, 0},
                        {xtpControlPopup, 1},
                        {xtpControlButtonPopup, 1},
                        {xtpControlSplitButtonPopup, 1}};
  for (const Case& c : cases) {
    // The type is added to the id so that each control on the shared bar has its own.
    CXTPControl* pControl = m_bar.GetControls()->Add(c.type, 110 + c.type);
    pControl->SetStyle(xtpButtonIconAndCaptionBelow);
    pControl->SetCaption(L"Paste");
    pControl->SetRect(CRect(0, 0, 44, 60));
    theme.m_popuped.clear();
    theme.DrawControl(&m_dc, pControl, TRUE);
    EXPECT_EQ(theme.m_popuped.size(), c.nArrows) << "type " << c.type;
  }
}

TEST_F(PaintManagerControlsTest, CheckBoxOnAToolbar) {
  CXTPControl* pCheck = m_bar.GetControls()->Add(xtpControlCheckBox, 101);
  pCheck->SetCaption(L"Wrap");
  CSize szText = Text(L"Wrap");
  // The caption's text + 8 grows by 13 and 5, and the least height is 13 here, not 22. A text of
  // 30 by 13 gives 56 by 19.
  EXPECT_EQ(m_theme.DrawControl(&m_dc, pCheck, FALSE),
            CSize(szText.cx + 8 + 13 + 5, std::max(szText.cy + 6, 13L)));
}

TEST_F(PaintManagerControlsTest, PopupItemsGutterCaptionAndShortcut) {
  m_bar.m_barType = xtpBarTypePopup;
  m_pControl->SetCaption(L"&Open\tCtrl+O");
  CSize szCell = m_theme.GetPopupGutterCellSize(&m_bar);
  // The default theme's square cell: the icon plus 4, at least the text height.
  EXPECT_EQ(szCell, CSize(std::max(m_theme.GetTextHeight(), 20),
                          std::max(m_theme.GetTextHeight(), 20)));
  int nGutter = m_theme.GetPopupGutterWidth(&m_bar);
  EXPECT_EQ(nGutter, szCell.cx + 1);
  // Without a bar there is no gutter, and the call must cope with the null pointer.
  EXPECT_EQ(m_theme.GetPopupGutterWidth(nullptr), 0);
  // The tab in the caption splits the two texts and adds no width itself. With a cell of 20 the
  // gutter is 21, so texts of 28 and 36 make 21 + 32 + 4 + 28 + 36 = 121.
  CSize szOpen = Text(L"Open"), szShortcut = Text(L"Ctrl+O");
  m_theme.m_bShowKeyboardCues = 0;  // "&" removed before measuring
  EXPECT_EQ(m_theme.DrawControl(&m_dc, m_pControl, FALSE),
            CSize(nGutter + 32 + 4 + szOpen.cx + szShortcut.cx, szCell.cy));
  // Other types draw no shortcut.
  m_pControl->m_controlType = xtpControlPopup;
  EXPECT_EQ(m_theme.DrawControl(&m_dc, m_pControl, FALSE).cx, nGutter + 32 + 4 + szOpen.cx);
  // Custom sizes replace each dimension.
  m_pControl->m_nHeight = 40;
  EXPECT_EQ(m_theme.DrawControl(&m_dc, m_pControl, FALSE).cy, 40);
}

TEST_F(PaintManagerControlsTest, APopupItemWithADescriptionGrowsByTwoLines) {
  m_bar.m_barType = xtpBarTypePopup;
  m_pControl->SetStyle(xtpButtonCaptionAndDescription);
  m_pControl->SetCaption(L"Open a file");
  const CSize szCell = m_theme.GetPopupGutterCellSize(&m_bar);
  const int nGutter = m_theme.GetPopupGutterWidth(&m_bar);
  // Without a description the row is a plain one.
  EXPECT_EQ(m_theme.DrawControl(&m_dc, m_pControl, FALSE).cy, szCell.cy);
  m_pControl->SetDescription(L"Doc");
  // This style draws its caption in bold, so the expected width must be measured with that font as
  // well.
  CFont* pOld = m_dc.SelectObject(m_theme.GetRegularBoldFont());
  const CSize szBold = m_dc.GetTextExtent(L"Open a file");
  m_dc.SelectObject(m_theme.GetRegularFont());
  // DT_CALCRECT draws nothing and only stretches the rectangle to the height of two lines. With 13
  // for the bold line and 26 for the two, the row is 13 + 19 + 26 = 58 high.
  CRect rcLines(0, 0, 100, 0);
  m_dc.DrawText(L"1\n2", -1, rcLines, DT_CALCRECT | DT_WORDBREAK);
  m_dc.SelectObject(pOld);
  // The bold caption, 19 pixels and two lines of the regular font; the
  // short description leaves the caption's width.
  EXPECT_EQ(m_theme.DrawControl(&m_dc, m_pControl, FALSE),
            CSize(nGutter + 32 + 4 + szBold.cx,
                  std::max(static_cast<int>(szCell.cy), static_cast<int>(szBold.cy + 19 + rcLines.Height()))));
}

TEST_F(PaintManagerControlsTest, PopupLabelWithoutIconDropsTheGutter) {
  m_bar.m_barType = xtpBarTypePopup;
  CXTPControl* pLabel = m_bar.GetControls()->Add(xtpControlLabel, 0);
  pLabel->SetCaption(L"Section");
  // The gutter goes only when this switch is off and the label has no icon. The row is then as
  // high as the text, not as the gutter cell.
  m_theme.m_bPopupGutterForLabels = FALSE;
  EXPECT_EQ(m_theme.DrawControl(&m_dc, pLabel, FALSE),
            CSize(32 + 4 + Text(L"Section").cx, m_theme.GetTextHeight()));
}

TEST_F(PaintManagerControlsTest, EditAndComboGoToTheirOwnOperationsAlsoInPopups) {
  // Allocated on the heap and given no extra reference, unlike the fixture's theme: the popup
  // bar's release is the one that frees it.
  CXTPTestPaintManager* pTest = new CXTPTestPaintManager;
  // The first three calls below only measure, and without this flag they would not be recorded.
  pTest->m_bRecordMeasuring = TRUE;
  CXTPTestCommandBar popup;
  popup.m_pPaintManager = pTest;
  popup.m_barType = xtpBarTypePopup;
  CXTPControl* pEdit = popup.GetControls()->Add(xtpControlButton, 1);
  // Only the type field makes this an edit; the object is a plain button. The dispatch therefore
  // has to go by the field.
  pEdit->m_controlType = xtpControlEdit;
  CXTPControl* pButton = popup.GetControls()->Add(xtpControlButton, 2);
  CXTPControl* pCombo = popup.GetControls()->AddControl(new CXTPControlComboBox, 3);
  pTest->DrawControl(&m_dc, pEdit, FALSE);
  pTest->DrawControl(&m_dc, pCombo, FALSE);
  pTest->DrawControl(&m_dc, pButton, FALSE);
  // The same button now lands in the toolbar operation, so for buttons the bar's type decides,
  // while edits and combo boxes go by their own type.
  popup.m_barType = xtpBarTypeNormal;
  pTest->DrawControl(&m_dc, pButton, TRUE);
  EXPECT_EQ(pTest->Operations(),
            (std::vector<std::wstring>{L"DrawEditControl", L"DrawComboBoxControl",
                                       L"DrawPopupBarControl", L"DrawToolBarControl"}));
}

TEST_F(PaintManagerControlsTest, SplitCommandPart) {
  m_pControl->SetRect(CRect(0, 0, 60, 40));
  // The drop-down part takes 12 pixels at the right: 60 - 12 = 48.
  EXPECT_EQ(m_theme.GetSplitCommandRect(m_pControl), CRect(0, 0, 48, 40));
  m_pControl->SetStyle(xtpButtonIconAndCaptionBelow);
  // With the caption below, the split runs across instead. A text height of 18 gives h = 22, so
  // the lower part takes 2 * 22 - 17 = 27 and the command part ends at 13.
  int h = std::max(m_theme.GetTextHeight() + 3, 22);
  EXPECT_EQ(m_theme.GetSplitCommandRect(m_pControl), CRect(0, 0, 60, 40 - (2 * h - 17)));
  m_bar.m_barType = xtpBarTypePopup;
  // In a popup the large style no longer matters: the split is upright again and leaves 60 - 20 =
  // 40 pixels.
  EXPECT_EQ(m_theme.GetSplitCommandRect(m_pControl), CRect(0, 0, 40, 40));
}

}  // namespace
