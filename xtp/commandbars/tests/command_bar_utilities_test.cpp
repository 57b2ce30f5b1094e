// The small pieces the bars and themes share: DPI scaling, the position
// predicates, a bar's title, a message bar's close button and the floating
// popup bar.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/commandbars/XTPDpiHelper.h"
#include "xtp/commandbars/XTPFloatingPopupBar.h"
#include "xtp/commandbars/XTPMessageBarPaintManager.h"
#include "xtp/commandbars/XTPControls.h"

namespace {

int g_nDpiX = 96;
int g_nDpiY = 96;
int g_nReads = 0;

BOOL FakeDpi(int* pnDpiX, int* pnDpiY) {
  g_nReads++;
  *pnDpiX = g_nDpiX;
  *pnDpiY = g_nDpiY;
  return TRUE;
}

BOOL NoScreenDC(int*, int*) {
  g_nReads++;
  return FALSE;
}

class DpiHelperTest : public ::testing::Test {
 protected:
  void TearDown() override { CXTPDpiHelper::SetScreenDpiSource(nullptr); }
  CXTPDpiHelper helper;
};

TEST_F(DpiHelperTest, ScalesAboveTheThresholdOnly) {
  const struct {
    int nDpi, nThreshold, nExpected;
  } cases[] = {
      {144, 96, 24}, {144, 120, 24}, {120, 96, 20}, {120, 120, 16},
      {96, 96, 16},  {96, 120, 16},  {192, 96, 32}, {72, 96, 16},
  };
  CXTPDpiHelper::SetScreenDpiSource(FakeDpi);
  for (const auto& c : cases) {
    helper.Reset();
    g_nDpiX = c.nDpi;
    g_nDpiY = 96;
    EXPECT_EQ(helper.ScaleX(16, c.nThreshold), c.nExpected) << c.nDpi << " dpi, " << c.nThreshold;
    EXPECT_EQ(helper.ScaleY(16, c.nThreshold), 16) << "the vertical DPI is its own";
  }
}

TEST_F(DpiHelperTest, ReadsTheScreenOnceAndKeepsIt) {
  CXTPDpiHelper::SetScreenDpiSource(FakeDpi);
  g_nReads = 0;
  g_nDpiX = 96;
  g_nDpiY = 144;
  EXPECT_EQ(helper.ScaleY(10, 96), 15);
  g_nDpiY = 192;  // a later change is not seen
  EXPECT_EQ(helper.ScaleY(10, 96), 15);
  EXPECT_EQ(helper.ScaleX(10, 96), 10);
  EXPECT_EQ(g_nReads, 1);
}

TEST_F(DpiHelperTest, WithoutAScreenDCNothingIsScaledAndTheScreenIsNotAskedAgain) {
  CXTPDpiHelper::SetScreenDpiSource(NoScreenDC);
  g_nReads = 0;
  EXPECT_EQ(helper.ScaleX(16, 96), 16);
  EXPECT_EQ(helper.ScaleY(16, 96), 16);
  EXPECT_TRUE(helper.m_bInitialized);
  EXPECT_EQ(helper.m_nDpiX, 0);
  EXPECT_EQ(g_nReads, 1);
}

TEST_F(DpiHelperTest, TheProcessHelperReadsTheRealScreen) {
  HDC hDC = ::GetDC(nullptr);
  ASSERT_NE(hDC, nullptr);
  const int nDpi = ::GetDeviceCaps(hDC, LOGPIXELSX);
  ::ReleaseDC(nullptr, hDC);
  CXTPDpiHelper* pHelper = XTPDpiHelper();
  pHelper->Reset();
  EXPECT_EQ(pHelper->ScaleX(96, 0), nDpi);
  EXPECT_EQ(pHelper, XTPDpiHelper());
}

TEST(BarPositionTest, VerticalAndVerticalLayoutPositions) {
  const struct {
    int nPosition;
    BOOL bVertical, bVerticalLayout;
  } cases[] = {
      {xtpBarTop, FALSE, FALSE},      {xtpBarBottom, FALSE, FALSE}, {xtpBarLeft, TRUE, TRUE},
      {xtpBarRight, TRUE, TRUE},      {xtpBarFloating, FALSE, FALSE}, {xtpBarPopup, FALSE, TRUE},
      {xtpBarListBox, FALSE, FALSE},  {xtpBarNone, FALSE, FALSE},   {-1, FALSE, FALSE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(XTPIsVerticalBarPosition(c.nPosition), c.bVertical) << c.nPosition;
    EXPECT_EQ(XTPIsVerticalLayoutBarPosition(c.nPosition), c.bVerticalLayout) << c.nPosition;
  }
}

TEST(CommandBarTitleTest, ANullTitleIsEmpty) {
  auto* pBar = new CXTPToolBar;
  pBar->SetTitle(L"Standard");
  EXPECT_EQ(pBar->GetTitle(), CString(L"Standard"));
  pBar->SetTitle(nullptr);
  EXPECT_TRUE(pBar->GetTitle().IsEmpty());
  pBar->InternalRelease();
}

TEST(CommandBarTitleTest, ALockedBarIsMarkedForRedraw) {
  auto* pBar = new CXTPToolBar;
  pBar->m_nLockRedraw = 1;
  pBar->m_nIdleFlags = 0;
  pBar->SetTitle(L"Format");
  EXPECT_TRUE(pBar->m_nIdleFlags & xtpIdleRedraw);
  pBar->m_nLockRedraw = 0;
  pBar->InternalRelease();
}

TEST(MessageBarCloseButtonTest, TheFirstCloseButtonInOrder) {
  CXTPMessageBar bar;
  EXPECT_EQ(CXTPMessageBarPaintManager::FindCloseButton(&bar), nullptr);
  EXPECT_EQ(CXTPMessageBarPaintManager::FindCloseButton(nullptr), nullptr);
  bar.AddButton(100, CRect(0, 0, 10, 10));
  EXPECT_EQ(CXTPMessageBarPaintManager::FindCloseButton(&bar), nullptr);
  auto* pFirst = bar.AddButton(SC_CLOSE, CRect(10, 0, 20, 10));
  auto* pSecond = bar.AddButton(SC_CLOSE, CRect(20, 0, 30, 10));
  ASSERT_NE(pFirst, pSecond);
  EXPECT_EQ(CXTPMessageBarPaintManager::FindCloseButton(&bar), pFirst);
  EXPECT_EQ(bar.GetButtonCount(), 3);
}

TEST(FloatingPopupBarTest, CreatedByNameAsAPopupThatOnlyFloats) {
  CObject* pObject = CRuntimeClass::CreateObject(L"CXTPFloatingPopupBar");
  auto* pBar = dynamic_cast<CXTPFloatingPopupBar*>(pObject);
  ASSERT_NE(pBar, nullptr);
  EXPECT_TRUE(pBar->IsKindOf(RUNTIME_CLASS(CXTPToolBar)));
  EXPECT_EQ(pBar->GetType(), xtpBarTypePopup);
  EXPECT_EQ(pBar->m_dwFlags, static_cast<DWORD>(xtpFlagFloating));
  EXPECT_EQ(pBar->m_nMRUWidth, 0);
  EXPECT_TRUE(pBar->IsVisible());
  pBar->InternalRelease();
}

TEST(FloatingPopupBarTest, CloneCopiesOverTheCreationValues) {
  auto* pBar = new CXTPFloatingPopupBar;
  pBar->m_barType = xtpBarTypeNormal;
  pBar->m_dwFlags = 0x3F;
  pBar->m_nMRUWidth = 250;
  pBar->m_bBuiltIn = FALSE;
  pBar->SetTitle(L"Torn");
  pBar->GetControls()->Add(xtpControlButton, 100);
  CXTPCommandBar* pClone = pBar->Clone(TRUE);
  ASSERT_NE(pClone, nullptr);
  EXPECT_EQ(pClone->GetRuntimeClass(), RUNTIME_CLASS(CXTPFloatingPopupBar));
  EXPECT_EQ(pClone->GetType(), xtpBarTypeNormal);
  EXPECT_EQ(pClone->m_dwFlags, 0x3Fu);
  EXPECT_EQ(pClone->m_nMRUWidth, 250);
  EXPECT_FALSE(static_cast<CXTPToolBar*>(pClone)->m_bBuiltIn);
  EXPECT_EQ(pClone->GetTitle(), CString(L"Torn"));
  ASSERT_EQ(pClone->GetControlCount(), 1);
  EXPECT_EQ(pClone->GetControl(0)->GetID(), 100);
  pClone->InternalRelease();
  pBar->InternalRelease();
}

}  // namespace
