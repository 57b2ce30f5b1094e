// The colour controls: the standard table and its names, the grid's keys,
// hit test, checked and hot swatches, execution by keyboard and mouse, the
// colour buttons' copies, drawing and exchange.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControlColorSelector.h"
#include "xtp/commandbars/XTPControlPopupColor.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPToolTipContext.h"
#include "zel/testing/DibTarget.h"

namespace {

constexpr int kSelectorId = 620;
// Not zero, so a result that forgets the grid's offset in the bar differs from the expected one.
const CPoint kOrigin(10, 2);

// Records which cells got a highlight and how.
class CHighlightRecorder : public CXTPTestPaintManager {
 public:
  struct Highlight {
    CRect rc;
    BOOL bSelected, bChecked;
  };
  void DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                           BOOL bChecked, BOOL bPopuped, int barType, int barPosition) override {
    // Kept before forwarding, because the base class records the rectangle but not the flags.
    highlights.push_back({rc, bSelected, bChecked});
    // These two checks run for each highlight in any test using this recorder: the grid asks for
    // popup-style highlights of a normal bar.
    EXPECT_EQ(barType, xtpBarTypeNormal);
    EXPECT_EQ(barPosition, xtpBarPopup);
    CXTPTestPaintManager::DrawStateBackground(pDC, rc, bSelected, bPressed, bEnabled, bChecked,
                                              bPopuped, barType, barPosition);
  }
  std::vector<Highlight> highlights;
};

// Puts one colour grid on the toolbar of a live site. The tests call the grid's handlers directly
// and read back its hot swatch, its colour and the site's command count.
class ColorSelectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(bed.pBar->GetSafeHwnd(), nullptr);
    selector = new CXTPControlColorSelector;
    // The size fits 8 columns and 5 rows of 18-pixel cells with a 2-pixel border: 8 * 18 + 4 = 148
    // and 5 * 18 + 4 = 94.
    bed.Add(kSelectorId, CRect(kOrigin, CSize(148, 94)), selector);
    bed.site.AddCommandHandler(kSelectorId);
  }
  // In bar coordinates, as the mouse handlers expect: cell 0 spans (12, 4) to (30, 22), so its
  // centre is (21, 13).
  CPoint CellCentre(int nIndex) const { return selector->GetCellRect(nIndex).CenterPoint(); }

  CCommandBarsTestBed bed;
  CXTPControlColorSelector* selector = nullptr;  // held by the bar
};

TEST(ColorTableTest, FortyColoursNamedFromTheLibraryStrings) {
  CXTPControlColorSelector selector;  // loads the names
  // The pointer is used again after the names are freed and reloaded, so the table must stay in
  // place while its strings change.
  const XTP_COLOR_TABLE_ENTRY* pTable = XTPColorTable();
  const struct {
    int nIndex;
    COLORREF clr;
    const wchar_t* name;
  } cases[] = {{0, RGB(0, 0, 0), L"Black"},
               {7, RGB(51, 51, 51), L"Gray-80%"},
               {14, RGB(102, 102, 153), L"Blue-Gray"},
               {27, RGB(0, 255, 0), L"Bright Green"},
               {31, RGB(192, 192, 192), L"Gray-25%"},
               {39, RGB(255, 255, 255), L"White"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nIndex);
    EXPECT_EQ(pTable[c.nIndex].clrButton, c.clr);
    // Name ids run in step with the index, so entry 27 has id 9927; the tooltip test relies on the
    // same numbering.
    EXPECT_EQ(pTable[c.nIndex].nNameId, 9900u + c.nIndex);
    EXPECT_EQ(pTable[c.nIndex].strName, c.name);
  }
  for (int i = 0; i < XTP_COLOR_TABLE_COUNT; ++i) EXPECT_FALSE(pTable[i].strName.IsEmpty()) << i;
  // The accompanying commands' prompts; no colour control uses them.
  EXPECT_EQ(XTPResourceManager()->LoadString(XTP_IDS_CLR_NOFILL), L"No Fill\nNo Fill");
  EXPECT_EQ(XTPResourceManager()->LoadString(XTP_IDS_CLR_AUTOMATIC),
            L"Automatic Color\nAutomatic Color");
  EXPECT_EQ(XTPResourceManager()->LoadString(XTP_IDS_CLR_MORE), L"More Colors...");
  // Freed at unload, reloaded by the next selector.
  XTPFreeColorTableNames();
  // The first selector is still alive here: freeing clears the names regardless of existing
  // selectors.
  EXPECT_TRUE(pTable[0].strName.IsEmpty());
  CXTPControlColorSelector next;
  EXPECT_EQ(pTable[0].strName, L"Black");
}

TEST_F(ColorSelectorTest, TheSixKeysMoveTheHotSwatchWithinTheGrid) {
  // A row holds 8 swatches, so Down adds 8: 31 goes to 39, but 35 would go to 43, past the last
  // index, and stays. The answer is 1 only when the swatch moved. Right to left swaps Left and
  // Right, so Left from 5 gives 6.
  const struct {
    int nFrom;
    UINT nKey;
    BOOL bRightToLeft;
    int nTo, nAnswer;
  } cases[] = {
      {35, VK_DOWN, FALSE, 35, 0},   {31, VK_DOWN, FALSE, 39, 1}, {7, VK_UP, FALSE, 7, 0},
      {8, VK_UP, FALSE, 0, 1},       {0, VK_LEFT, FALSE, 0, 0},   {39, VK_RIGHT, FALSE, 39, 0},
      {5, VK_LEFT, FALSE, 4, 1},     {5, VK_LEFT, TRUE, 6, 1},    {5, VK_RIGHT, TRUE, 4, 1},
      {17, VK_END, FALSE, 39, 1},    {17, VK_HOME, FALSE, 0, 1},  {17, 'A', FALSE, 17, 0},
      {17, VK_RETURN, FALSE, 17, 0},
  };
  // The grid must be selected first, or it would refuse every key in the table.
  ASSERT_TRUE(selector->OnSetSelected(2));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nFrom << " key " << c.nKey << " rtl " << c.bRightToLeft);
    // Each case sets or removes the style explicitly, so the direction of one case does not leak
    // into the next.
    bed.pBar->ModifyStyleEx(c.bRightToLeft ? 0 : WS_EX_LAYOUTRTL,
                            c.bRightToLeft ? WS_EX_LAYOUTRTL : 0);
    selector->SetHotIndex(c.nFrom);
    EXPECT_EQ(selector->OnHookKeyDown(c.nKey, 0), c.nAnswer);
    EXPECT_EQ(selector->GetHotIndex(), c.nTo);
  }
  // Not selected, the grid takes no keys.
  selector->OnSetSelected(0);
  // Home is a good probe because it has a target from any position; only the missing selection can
  // explain the 0.
  EXPECT_EQ(selector->OnHookKeyDown(VK_HOME, 0), 0);
}

TEST_F(ColorSelectorTest, KeyboardEntryFromAboveOrBelowAndLeavingClearTheHotSwatch) {
  EXPECT_EQ(selector->GetHotIndex(), -1);
  // Selection code 2 enters at the first swatch, 3 at the last, and 0 leaves the grid.
  selector->OnSetSelected(2);
  EXPECT_EQ(selector->GetHotIndex(), 0);
  selector->OnSetSelected(0);
  EXPECT_EQ(selector->GetHotIndex(), -1);
  selector->OnSetSelected(3);
  EXPECT_EQ(selector->GetHotIndex(), 39);
  // Moving on within the grid keeps the swatch.
  selector->SetHotIndex(12);
  // Changing from 3 to 2 without passing through 0 is not a fresh entry, so the hot swatch does
  // not jump back to 0.
  selector->OnSetSelected(2);
  EXPECT_EQ(selector->GetHotIndex(), 12);
}

TEST_F(ColorSelectorTest, HitTestFindsSwatchesButNotTheBorder) {
  // The size is fixed, so no device context is needed to measure it.
  EXPECT_EQ(selector->GetSize(nullptr), CSize(148, 94));
  // Index 9 is row 1, column 1 (9 = 1 * 8 + 1), hence one 18-pixel step past the border in both
  // directions.
  EXPECT_EQ(selector->GetCellRect(9),
            CRect(kOrigin.x + 2 + 18, kOrigin.y + 2 + 18, kOrigin.x + 38, kOrigin.y + 38));
  // Cells include their left and top edges but not the right and bottom ones. Offset 19 is the
  // last pixel of cell 0 and 20 starts the next column and row, which is cell 9. The grid ends
  // before offset 146 across (2 + 8 * 18) and 92 down (2 + 5 * 18), so 145, 91 is still swatch 39.
  const struct {
    CPoint pt;
    int nIndex;
  } cases[] = {
      {CPoint(kOrigin.x + 2, kOrigin.y + 2), 0},     {CPoint(kOrigin.x + 19, kOrigin.y + 19), 0},
      {CPoint(kOrigin.x + 20, kOrigin.y + 20), 9},   {CPoint(kOrigin.x + 145, kOrigin.y + 91), 39},
      {CPoint(kOrigin.x + 1, kOrigin.y + 40), -1},   {CPoint(kOrigin.x + 50, kOrigin.y + 1), -1},
      {CPoint(kOrigin.x + 146, kOrigin.y + 50), -1}, {CPoint(kOrigin.x + 50, kOrigin.y + 92), -1},
      {CPoint(kOrigin.x - 5, kOrigin.y + 5), -1}};
  for (const auto& c : cases)
    EXPECT_EQ(selector->HitTest(c.pt), c.nIndex) << c.pt.x << "," << c.pt.y;
  // Between swatches the hot one stays.
  selector->OnMouseMove(CellCentre(20));
  EXPECT_EQ(selector->GetHotIndex(), 20);
  // The point lies on the left border, where HitTest answers -1; the move must not pass that on as
  // the new hot index.
  selector->OnMouseMove(CPoint(kOrigin.x + 1, kOrigin.y + 40));
  EXPECT_EQ(selector->GetHotIndex(), 20);
}

TEST_F(ColorSelectorTest, TheCurrentColourIsCheckedWhileAnotherSwatchIsHot) {
  auto* pTheme = new CHighlightRecorder;
  bed.pCommandBars->m_pPaintManager = pTheme;
  // This green is table entry 27, so the checked swatch differs from the hot one, 5.
  selector->SetColor(RGB(0, 255, 0));
  selector->SetHotIndex(5);
  zel::testing::DibTarget target(200, 120);
  CDC dc;
  // The device context belongs to the target; it is only borrowed here and must be detached before
  // dc is destroyed, or dc would delete it.
  dc.Attach(target.dc());
  selector->Draw(&dc);
  // Only swatches with a state get a highlight, and they come in index order: 5 before 27.
  ASSERT_EQ(pTheme->highlights.size(), 2u);
  EXPECT_EQ(pTheme->highlights[0].rc, selector->GetCellRect(5));
  EXPECT_TRUE(pTheme->highlights[0].bSelected);
  EXPECT_FALSE(pTheme->highlights[0].bChecked);
  EXPECT_EQ(pTheme->highlights[1].rc, selector->GetCellRect(27));
  EXPECT_FALSE(pTheme->highlights[1].bSelected);
  EXPECT_TRUE(pTheme->highlights[1].bChecked);
  // Each swatch is its colour inside a button-shadow frame.
  CRect rcSwatch = selector->GetCellRect(13);
  // Deflating the 18-pixel cell by 3 leaves a 12-pixel swatch. For cell 13 (row 1, column 5) that
  // is (105, 25) to (117, 37); its corner pixel is frame and its centre is colour.
  rcSwatch.DeflateRect(3, 3);
  EXPECT_EQ(target.Pixel(rcSwatch.CenterPoint().x, rcSwatch.CenterPoint().y), RGB(0, 0, 255));
  EXPECT_EQ(target.Pixel(rcSwatch.left, rcSwatch.top), ::GetSysColor(COLOR_BTNSHADOW));
  // A colour matching no swatch highlights only the hot one; a disabled
  // grid draws frames without colours.
  pTheme->highlights.clear();
  selector->SetColor(RGB(1, 2, 3));
  // White makes an unpainted interior visible: swatch 13 would otherwise still show the blue of
  // the first drawing.
  target.Fill(0xFFFFFFFF);
  selector->SetEnabled(FALSE);
  selector->Draw(&dc);
  // Swatch 5 is still hot, and disabling the grid does not remove its highlight.
  EXPECT_EQ(pTheme->highlights.size(), 1u);
  EXPECT_EQ(target.Pixel(rcSwatch.CenterPoint().x, rcSwatch.CenterPoint().y), RGB(255, 255, 255));
  EXPECT_EQ(target.Pixel(rcSwatch.left, rcSwatch.top), ::GetSysColor(COLOR_BTNSHADOW));
  dc.Detach();
}

TEST_F(ColorSelectorTest, ExecutingTakesThePressedSwatchsColour) {
  // By keyboard: the hot swatch at once.
  selector->OnSetSelected(2);
  selector->SetHotIndex(13);
  selector->OnClick(TRUE);
  EXPECT_EQ(selector->GetColor(), RGB(0, 0, 255));
  EXPECT_EQ(bed.site.m_commandCalls[kSelectorId], 1);
  // A click on the border selects and executes nothing.
  selector->OnClick(FALSE, CPoint(kOrigin.x + 1, kOrigin.y + 1));
  EXPECT_EQ(selector->GetColor(), RGB(0, 0, 255));
  EXPECT_EQ(bed.site.m_commandCalls[kSelectorId], 1);
  // Disabled, no key executes.
  selector->SetEnabled(FALSE);
  // Swatch 0 is black, so a colour that is still blue proves the key had no effect.
  selector->SetHotIndex(0);
  selector->OnClick(TRUE);
  EXPECT_EQ(selector->GetColor(), RGB(0, 0, 255));
}

TEST_F(ColorSelectorTest, TheSwatchTipIsItsName) {
  TOOLINFOW ti = {};
  ti.cbSize = sizeof(ti);
  // The answer doubles as the tool id and equals the swatch's name id, 9900 + 27.
  EXPECT_EQ(selector->OnToolHitTest(CellCentre(27), &ti), 9927);
  EXPECT_EQ(ti.hwnd, bed.pBar->GetSafeHwnd());
  // The tip's rectangle is the single cell, not the whole grid, so each swatch is a tool of its
  // own.
  EXPECT_EQ(CRect(ti.rect), selector->GetCellRect(27));
  ASSERT_NE(ti.lpszText, nullptr);
  EXPECT_STREQ(ti.lpszText, L"Bright Green");
  // The text is allocated for the caller, who has to free it after each successful hit test.
  CXTPToolTipContext::FreeToolText(ti.lpszText);
  TOOLINFOW none = {};
  none.cbSize = sizeof(none);
  EXPECT_EQ(selector->OnToolHitTest(CPoint(kOrigin.x + 1, kOrigin.y + 1), &none), 0);
  // The bar asks the grid before it gives a control's own tip.
  TOOLINFOW fromBar = {};
  fromBar.cbSize = sizeof(fromBar);
  EXPECT_EQ(bed.pBar->OnToolHitTest(CellCentre(0), &fromBar), 9900);
  ASSERT_NE(fromBar.lpszText, nullptr);
  EXPECT_STREQ(fromBar.lpszText, L"Black");
  CXTPToolTipContext::FreeToolText(fromBar.lpszText);
}

TEST(ColorButtonsTest, PopupColorByNameIsASplitPopupWithoutColour) {
  // Creation by name works only while the class is registered with the runtime class list under
  // exactly this string.
  CObject* pObject = CRuntimeClass::CreateObject("CXTPControlPopupColor");
  ASSERT_NE(pObject, nullptr);
  EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CXTPControlPopup)));
  EXPECT_EQ(pObject->GetRuntimeClass()->m_wSchema, 0x80000027u);
  auto* pPopup = static_cast<CXTPControlPopupColor*>(pObject);
  EXPECT_EQ(pPopup->GetType(), xtpControlSplitButtonPopup);
  // A colour of -1 means that none is set.
  EXPECT_EQ(pPopup->GetColor(), static_cast<COLORREF>(-1));
  pPopup->SetColor(RGB(255, 0, 0));
  CXTPControl* pClone = pPopup->Clone();
  // Checks the dynamic class first, since the static_cast below would not notice a clone that came
  // back as a plain popup.
  ASSERT_NE(dynamic_cast<CXTPControlPopupColor*>(pClone), nullptr);
  EXPECT_EQ(static_cast<CXTPControlPopupColor*>(pClone)->GetColor(), RGB(255, 0, 0));
  EXPECT_EQ(pClone->GetType(), xtpControlSplitButtonPopup);
  // Clone and CreateObject each hand over a reference, which is given up by InternalRelease rather
  // than by delete.
  pClone->InternalRelease();
  pPopup->InternalRelease();
  for (const char* name : {"CXTPControlButtonColor", "CXTPControlColorSelector"}) {
    CObject* p = CRuntimeClass::CreateObject(name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CXTPControl))) << name;
    static_cast<CXTPControl*>(p)->InternalRelease();
  }
  CObject* pSelector = CRuntimeClass::CreateObject("CXTPControlColorSelector");
  // Compared for equality, so any additional default flag fails the test too.
  EXPECT_EQ(static_cast<CXTPControl*>(pSelector)->GetFlags(), static_cast<DWORD>(xtpFlagNoMovable));
  EXPECT_EQ(static_cast<CXTPControl*>(pSelector)->GetType(), xtpControlError);
  static_cast<CXTPControl*>(pSelector)->InternalRelease();
}

// Stores the button through the archive exchange with one schema and loads
// it into a new button with another.
COLORREF ColorThroughArchive(CXTPControlButtonColor* pFrom, int nStoreSchema, int nLoadSchema) {
  CMemFile file;
  {
    // The inner scope ends the storing archive, which flushes its buffer into the file; rewinding
    // and loading before that could read incomplete data.
    CArchive ar(&file, CArchive::store);
    CXTPPropExchangeArchive px(ar);
    // Set by hand on both sides, because the button decides from the exchange's schema whether its
    // colour is part of the data.
    px.m_nSchema = nStoreSchema;
    pFrom->DoPropExchange(&px);
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  CXTPPropExchangeArchive px(ar);
  px.m_nSchema = nLoadSchema;
  // Starts without a colour, so a result of -1 means that nothing was read.
  CXTPControlButtonColor loaded;
  loaded.DoPropExchange(&px);
  return loaded.GetColor();
}

TEST(ColorButtonsTest, ButtonColorStoresItsColourFromSchema22) {
  CXTPControlButtonColor button;
  EXPECT_EQ(button.GetStyle(), xtpButtonCaption);
  button.SetColor(RGB(10, 20, 30));
  EXPECT_EQ(ColorThroughArchive(&button, 22, 22), RGB(10, 20, 30));
  EXPECT_EQ(ColorThroughArchive(&button, 39, 39), RGB(10, 20, 30));
  // Below schema 22 the colour is neither written nor read, so the loaded button keeps its initial
  // -1.
  EXPECT_EQ(ColorThroughArchive(&button, 20, 20), static_cast<COLORREF>(-1));
  CXTPControlButtonColor copy;
  copy.Copy(&button);
  EXPECT_EQ(copy.GetColor(), RGB(10, 20, 30));
}

TEST(ColorButtonsTest, ButtonColorDrawsItsSwatchBesideTheCaption) {
  CCommandBarsTestBed bed;
  auto* pButton = new CXTPControlButtonColor;
  pButton->SetCaption(L"Text colour");
  bed.Add(630, CRect(0, 0, 148, 24), pButton);
  CClientDC measure(bed.pBar);
  const CSize sz = pButton->GetSize(&measure);
  EXPECT_EQ(sz.cx, 148);
  // The height is at least 23 and grows with the theme's text height.
  EXPECT_EQ(sz.cy, std::max(23, bed.pBar->GetPaintManager()->GetTextHeight()));
  // A 12-pixel square, centred in the 24-pixel height: (24 - 12) / 2 = 6.
  EXPECT_EQ(pButton->GetSwatchRect(), CRect(5, 6, 17, 18));
  zel::testing::DibTarget target(160, 30);
  CDC dc;
  dc.Attach(target.dc());
  // Without a colour neither frame nor fill is drawn; disabled, the frame stays but the fill is
  // left out. An expected RGB(1, 2, 3) is the background showing through.
  const struct {
    COLORREF clr;
    BOOL bEnabled;
    COLORREF clrCentre;
  } cases[] = {{RGB(200, 0, 0), TRUE, RGB(200, 0, 0)},
               {static_cast<COLORREF>(-1), TRUE, RGB(1, 2, 3)},
               {RGB(200, 0, 0), FALSE, RGB(1, 2, 3)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clr << " " << c.bEnabled);
    // Refilled for each case, so pixels of the previous swatch cannot pass for new ones.
    target.Fill(0xFF010203);
    pButton->SetColor(c.clr);
    pButton->SetEnabled(c.bEnabled);
    pButton->Draw(&dc);
    // (11, 12) is the centre of the swatch rectangle (5, 6, 17, 18); the corner (5, 6) checked
    // below belongs to its frame.
    EXPECT_EQ(target.Pixel(11, 12), c.clrCentre);
    const COLORREF clrFrame =
        c.clr == static_cast<COLORREF>(-1) ? RGB(1, 2, 3) : ::GetSysColor(COLOR_BTNSHADOW);
    EXPECT_EQ(target.Pixel(5, 6), clrFrame);
  }
  // Gives the borrowed device context back before dc goes out of scope.
  dc.Detach();
}

}  // namespace
