// Writes the demonstration strip of the base look: the Explorer, List and
// Toolbox behaviours, a special group, the three item layouts, a hot link,
// a collapsed group and a group's scroll buttons.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FormImage.h"
#include "core/graphics/ZELImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/taskpanel/tests/TaskPanelTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

using namespace taskpanel_testing;
using zel::testing::DibTarget;

namespace {

constexpr int kPanelWidth = 190, kPanelHeight = 300;

// A strip of four 16 x 16 frames in different colours, as BMP bytes.
std::vector<BYTE> IconStripBmp() {
  const int cx = 64, cy = 16, stride = cx * 3;
  const COLORREF colours[] = {RGB(200, 60, 40), RGB(40, 150, 60), RGB(40, 80, 200), RGB(220, 170, 20)};
  std::vector<BYTE> bits(static_cast<size_t>(stride) * cy);
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) {
      const bool inside = x % 16 > 1 && x % 16 < 14 && y > 1 && y < 14;
      const COLORREF c = inside ? colours[x / 16] : RGB(255, 255, 255);
      BYTE* p = &bits[static_cast<size_t>(cy - 1 - y) * stride + x * 3];
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
    }
  BITMAPFILEHEADER bf = {};
  BITMAPINFOHEADER bi = {};
  bi.biSize = sizeof(bi);
  bi.biWidth = cx;
  bi.biHeight = cy;
  bi.biPlanes = 1;
  bi.biBitCount = 24;
  bf.bfType = 0x4D42;
  bf.bfOffBits = sizeof(bf) + sizeof(bi);
  bf.bfSize = bf.bfOffBits + static_cast<DWORD>(bits.size());
  std::vector<BYTE> out(reinterpret_cast<BYTE*>(&bf), reinterpret_cast<BYTE*>(&bf) + sizeof(bf));
  out.insert(out.end(), reinterpret_cast<BYTE*>(&bi), reinterpret_cast<BYTE*>(&bi) + sizeof(bi));
  out.insert(out.end(), bits.begin(), bits.end());
  return out;
}

class DemoPanel : public PanelFixture {
 public:
  DemoPanel(CZELImage* pStrip, int nBehaviour) : PanelFixture(kPanelWidth, kPanelHeight) {
    m_panel.SetCustomTheme(new CXTPTaskPanelPaintManager());
    m_panel.m_bAnimation = FALSE;
    m_panel.m_pItemIconStrip = pStrip;
    m_panel.m_nBehaviour = nBehaviour;
  }
  CXTPTaskPanelGroup* Group(LPCTSTR lpszCaption, int nItems, int nLayout = 0) {
    CXTPTaskPanelGroup* pGroup = m_panel.AddGroup(0);
    pGroup->SetCaption(lpszCaption);
    pGroup->SetItemLayout(nLayout);
    for (int i = 0; i < nItems; ++i) {
      CString str;
      str.Format(L"Link %d", i + 1);
      CXTPTaskPanelGroupItem* pItem = pGroup->AddLinkItem(0);
      pItem->SetCaption(str);
      pItem->SetIconIndex(i % 4);
    }
    return pGroup;
  }
  void DrawInto(CDC* pDC, int x) {
    m_panel.Reposition(FALSE);
    DibTarget t(kPanelWidth, kPanelHeight);
    m_panel.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(t.dc()), PRF_CLIENT);
    ::BitBlt(pDC->GetSafeHdc(), x, 0, kPanelWidth, kPanelHeight, t.dc(), 0, 0, SRCCOPY);
  }
};

}  // namespace

TEST(TaskPanelDemo, WritesTheBaseLookStrip) {
  CZELImage strip;
  const std::vector<BYTE> bmp = IconStripBmp();
  ASSERT_TRUE(strip.LoadFromMemory(bmp.data(), static_cast<DWORD>(bmp.size())));
  strip.SetFrameCount(4);
  DibTarget target(5 * (kPanelWidth + 4), kPanelHeight);
  target.Fill(0xFF808080);
  CDC* pDC = CDC::FromHandle(target.dc());

  // Explorer: a special group, a collapsed group and a hot link.
  DemoPanel explorer(&strip, xtpTaskPanelBehaviourExplorer);
  CXTPTaskPanelGroup* pSpecial = explorer.Group(L"Special tasks", 2);
  pSpecial->SetSpecialGroup(TRUE);
  CXTPTaskPanelGroup* pOther = explorer.Group(L"Other places", 3);
  explorer.Group(L"Collapsed", 2)->SetExpanded(FALSE);
  explorer.m_panel.SetHotItem(pOther->GetAt(1));
  explorer.DrawInto(pDC, 0);

  // The three item layouts.
  DemoPanel layouts(&strip, xtpTaskPanelBehaviourExplorer);
  layouts.Group(L"Images", 7, xtpTaskItemLayoutImages);
  layouts.Group(L"Image and text", 2, xtpTaskItemLayoutImagesWithText);
  layouts.Group(L"Text below", 2, xtpTaskItemLayoutImagesWithTextBelow);
  layouts.DrawInto(pDC, kPanelWidth + 4);

  // List: one open group with scroll buttons, the other captions below.
  DemoPanel list(&strip, xtpTaskPanelBehaviourList);
  CXTPTaskPanelGroup* pOpen = list.Group(L"Open group", 12);
  list.Group(L"Second", 3);
  list.Group(L"Third", 3);
  list.m_panel.ExpandGroup(pOpen, TRUE);
  pOpen->SetFirstVisibleIndex(1);
  list.DrawInto(pDC, 2 * (kPanelWidth + 4));

  // Toolbox: whole items track the mouse; a selected item.
  DemoPanel toolbox(&strip, xtpTaskPanelBehaviourToolbox);
  CXTPTaskPanelGroup* pTools = toolbox.Group(L"Tools", 20);
  toolbox.Group(L"More tools", 3);
  toolbox.m_panel.ExpandGroup(pTools, TRUE);
  toolbox.m_panel.SetHotItem(pTools->GetAt(1));
  pTools->GetAt(2)->SetItemSelected(TRUE);
  toolbox.DrawInto(pDC, 3 * (kPanelWidth + 4));

  // The filled highlight style and the triangle button.
  DemoPanel filled(&strip, xtpTaskPanelBehaviourExplorer);
  filled.m_panel.GetPaintManager()->m_nHighlightStyle = 1;
  filled.m_panel.GetPaintManager()->m_eExpandButtonStyle = xtpTaskPanelExpandButtonTriangle;
  filled.m_panel.GetPaintManager()->RefreshMetrics();
  filled.m_panel.m_nHotTrackStyle = xtpTaskPanelHighlightItem;
  CXTPTaskPanelGroup* pFilled = filled.Group(L"Filled look", 3);
  filled.Group(L"Closed", 1)->SetExpanded(FALSE);
  filled.m_panel.SetHotItem(pFilled->GetAt(0));
  pFilled->GetAt(1)->SetItemSelected(TRUE);
  filled.DrawInto(pDC, 4 * (kPanelWidth + 4));

  // Something of each panel was drawn: no panel is all one colour.
  for (int i = 0; i < 5; ++i) {
    const RECT rc = {i * (kPanelWidth + 4), 0, i * (kPanelWidth + 4) + kPanelWidth, kPanelHeight};
    EXPECT_FALSE(target.IsUniform(rc, target.Pixel(rc.left, 0))) << i;
  }
  // The List panel shows its group's scroll buttons.
  EXPECT_TRUE(list.m_panel.GetScrollButton(TRUE)->IsVisible());
  EXPECT_TRUE(list.m_panel.GetScrollButton(TRUE)->bEnabled);

  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-taskpanel-demo-strip");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(path.c_str()));
}

// The contact sheet of the looks: one small panel per theme number, each
// with a special and a normal group, a hot link and a selected item; then
// the 2007 shortcut-bar look in two picture themes.
TEST(TaskPanelDemo, WritesTheThemesContactSheet) {
  constexpr int kCell = 150, kCellHeight = 210, kColumns = 7, kThemes = 18;
  const LPCWSTR pictureThemes[] = {L"OFFICE2007BLUE_INI", L"OFFICE2010SILVER_INI"};
  DibTarget target(kColumns * (kCell + 4), 3 * (kCellHeight + 4));
  target.Fill(0xFF808080);
  for (int nCell = 0; nCell < kThemes + 2; ++nCell) {
    SCOPED_TRACE(nCell);
    const int nTheme = nCell < kThemes ? nCell : 13;
    if (nCell >= kThemes) {
      ASSERT_TRUE(XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), pictureThemes[nCell - kThemes]));
    }
    PanelFixture f(kCell, kCellHeight);
    f.m_panel.m_bAnimation = FALSE;
    f.m_panel.SetTheme(nTheme);
    f.m_panel.m_nHotTrackStyle = xtpTaskPanelHighlightItem;
    CXTPTaskPanelGroup* pSpecial = f.AddGroup(2, L"Special");
    pSpecial->SetSpecialGroup(TRUE);
    CXTPTaskPanelGroup* pNormal = f.AddGroup(3, L"Normal");
    f.m_panel.Reposition(FALSE);
    f.m_panel.SetHotItem(pSpecial->GetAt(1));
    pNormal->GetAt(1)->SetItemSelected(TRUE);
    DibTarget cell(kCell, kCellHeight);
    f.Render(cell);
    const RECT rcAll = {0, 0, kCell, kCellHeight};
    EXPECT_FALSE(cell.IsUniform(rcAll, cell.Pixel(0, 0)));
    ::BitBlt(target.dc(), (nCell % kColumns) * (kCell + 4), (nCell / kColumns) * (kCellHeight + 4), kCell,
             kCellHeight, cell.dc(), 0, 0, SRCCOPY);
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-taskpanel-themes");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(path.c_str()));
}
