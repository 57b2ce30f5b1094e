// The Sketch's context menus on its window in the test process, opened by
// WM_CONTEXTMENU where the hover test put the pointer and driven from the
// keyboard: the items by open pane, tool and selection, the chosen commands
// carried out, the click that dismissed a menu dropped, and the owner-drawn
// items painted through WM_DRAWITEM into a DIB.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SketchOnForm.h"
#include "SketchPanesChecks.h"
#include "SketchTestObjects.h"
#include "controls/sketch/ZELSketchIcon.h"
#include "controls/sketch/ZELSketchPanePredrawnObject.h"
#include "core/graphics/ColorUtils.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MenuDriver.h"
#include "zel/testing/ModalDialogDriver.h"
#include "zel/testing/TempDir.h"

static ::testing::Environment* const g_gdiplus =
    ::testing::AddGlobalTestEnvironment(new sketch_test::GdiplusEnvironment);

namespace {

using Access = CZELSketchCtrlTestAccess;
using zel::testing::DibTarget;
using zel::testing::MenuDriver;

constexpr UINT kSubmenu = static_cast<UINT>(-1);

std::vector<UINT> Ids(const std::vector<MenuDriver::Item>& items) {
  std::vector<UINT> ids;
  for (const MenuDriver::Item& item : items) ids.push_back(item.nId);
  return ids;
}

class SketchContextMenu : public SketchOnForm {
 protected:
  void SetUp() override {
    SketchOnForm::SetUp();
    if (HasFatalFailure()) return;
    m_a = std::make_unique<Access>(m_p);
    m_props = std::make_unique<sketch_panes::PaneProps>(m_p->GetIDispatch(FALSE));
    m_p->SetTool(TOOL_SELECT);
  }
  void TearDown() override {
    if (m_a) m_a->m_selection.RemoveAll(FALSE);
    m_props.reset();
    m_a.reset();
    SketchOnForm::TearDown();
  }
  HWND Hwnd() const { return m_p->GetSafeHwnd(); }
  const std::wstring& Vm() const { return m_props->vm; }
  const std::wstring& Fm() const { return m_props->fm; }

  // A label pane "Notes" with two labels, an icon pane "Things" whose one
  // icon's name differs from its description, and a predrawn-object pane
  // over the definitions "Pump" and "Valve"; panes 1, 2 and 3.
  void ThreePanes() {
    ASSERT_TRUE(m_props->SetPanes(L"Labels" + Vm() + L"Notes" + Fm() + L"Icons" + Vm() +
                                  L"Things" + Fm() + L"PredrawnObjects" + Vm() + L"Objects"));
    ASSERT_TRUE(m_props->Put(L"Labels", L"Notes", L"North" + Fm() + L"South"));
    m_dir.Write(L"red.bmp", zel::testing::StripBmp(6, 6, {RGB(255, 0, 0)}));
    ASSERT_TRUE(m_props->Put(L"Icons", L"Things",
                             L"menured" + Vm() + (m_dir / L"red.bmp") + Vm() + L"Red thing"));
    ASSERT_TRUE(m_props->d
                    .SetProperty(L"PredrawnObjects", sketch_panes::RecordText(L"Pump") + Fm() +
                                                         sketch_panes::RecordText(L"Valve"))
                    .ok());
  }
  void Open(int nPane) {
    m_a->m_nCurrentPane = nPane;
    m_p->LayoutPanes();
    if (CZELSketchPane* p = m_a->m_panes.GetAt(nPane)) p->Activate();
  }
  // The pointer where the system would report it, then the right click's
  // request there (client pixels).
  void RightClickAt(int x, int y) {
    const POINT pt = Screen(x, y);
    ::SendMessageW(Hwnd(), WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
    ::SendMessageW(Hwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Hwnd()),
                   MAKELPARAM(pt.x, pt.y));
  }
  // Empty paper: page (300, 200) at zoom 1.
  void RightClickOnPaper() {
    RightClickAt(155 + 300, 29 + 200);
    EXPECT_EQ(m_a->m_nHoverArea, HOVER_PAGE);
  }
  // The ids of the tool pane's own menu.
  std::vector<UINT> ToolPaneIds() {
    CMenu menu;
    menu.CreatePopupMenu();
    m_a->m_panes.GetAt(0)->AppendItemsToMenu(&menu);
    return Ids(MenuDriver::ReadItems(menu.GetSafeHmenu()));
  }

  std::unique_ptr<Access> m_a;
  std::unique_ptr<sketch_panes::PaneProps> m_props;
  zel::testing::TempDir m_dir;
};

// --- The paper's menu ---

TEST_F(SketchContextMenu, PaperItemsByPaneToolAndSelection) {
  ThreePanes();
  ASSERT_FALSE(HasFatalFailure());
  auto* pPredrawn = new CZELSketchPredrawnObject;
  m_a->m_layers.predrawn.Add(pPredrawn);
  CZELSketchShape* s1 = Square(20, 20, 30);
  CZELSketchShape* s2 = Square(80, 40, 20);
  const std::vector<UINT> tools = {200, 201, 204};
  struct Case {
    const char* name;
    int nPane;
    int nTool;
    std::vector<CZELSketchObject*> selected;
    std::vector<UINT> ids;  // after the tool pane's own, for pane 0
    bool bAlign;
  } cases[] = {
      {"tools, nothing selected", 0, TOOL_SELECT, {}, {}, false},
      {"tools, two shapes", 0, TOOL_SELECT, {s1, s2}, {0, kSubmenu, 0, 400}, true},
      {"labels, one shape", 1, TOOL_SELECT, {s1}, {100, 101, 0, 400, 0, 200, 201, 204}, false},
      {"predrawn, one predrawn object",
       3,
       TOOL_SELECT,
       {pPredrawn},
       {100, 101, 0, 401, 0, 200, 201, 204},
       false},
      {"icons, a predrawn object and a shape",
       2,
       TOOL_SELECT,
       {pPredrawn, s1},
       {100, 0, kSubmenu, 0, 400, 0, 200, 201, 204},
       true},
      {"labels, Edit Points", 1, TOOL_EDIT_POINTS, {s1, s2}, {100, 101, 0, 200, 201, 204}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Open(k.nPane);
    m_p->SetTool(k.nTool);
    m_a->m_selection.RemoveAll(FALSE);
    for (CZELSketchObject* p : k.selected) m_a->m_selection.Add(p);
    // Look opens the Align submenu on its way to "Left".
    MenuDriver menu(MenuDriver::Look, k.bAlign ? 300 : 0);
    RightClickOnPaper();
    ASSERT_TRUE(menu.Opened());
    std::vector<UINT> expected = k.nPane == 0 ? ToolPaneIds() : std::vector<UINT>();
    expected.insert(expected.end(), k.ids.begin(), k.ids.end());
    EXPECT_EQ(Ids(menu.Items()), expected);
    if (k.bAlign) {
      EXPECT_EQ(Ids(menu.SubItems()), (std::vector<UINT>{300, 301, 302, 303}));
      ASSERT_EQ(menu.SubItems().size(), 4u);
      EXPECT_EQ(menu.SubItems()[3].text, L"Bottom");
    }
    if (k.nPane > 0) {
      const auto& items = menu.Items();
      ASSERT_GE(items.size(), 3u);
      EXPECT_EQ(items[items.size() - 3].text, L"Select Objects");
      EXPECT_EQ(items[items.size() - 2].text, L"Edit Points && Lines");
      EXPECT_EQ(items.back().text, L"Draw Shape");
    }
    EXPECT_FALSE(m_a->m_bMenuShown);
    EXPECT_EQ(m_a->m_nTool, k.nTool) << "a dismissed menu changes nothing";
  }
}

TEST_F(SketchContextMenu, WithoutAPredrawnPaneNoDefinitionIsOffered) {
  ASSERT_TRUE(m_props->SetPanes(L"Labels" + Vm() + L"Notes"));
  m_a->m_selection.Add(Square(20, 20, 30));
  MenuDriver menu(MenuDriver::Look);
  RightClickOnPaper();
  EXPECT_EQ(Ids(menu.Items()), ToolPaneIds());
}

TEST_F(SketchContextMenu, ChosenCommandsAreCarriedOut) {
  ThreePanes();
  ASSERT_FALSE(HasFatalFailure());
  {  // A tool of the tool pane.
    MenuDriver menu(MenuDriver::Choose, 200 + TOOL_DRAW_OVAL);
    RightClickOnPaper();
    EXPECT_TRUE(menu.Chosen());
    EXPECT_EQ(m_a->m_nTool, TOOL_DRAW_OVAL);
  }
  m_p->SetTool(TOOL_SELECT);
  CZELSketchShape* s1 = Square(20, 20, 30);
  CZELSketchShape* s2 = Square(80, 40, 20);
  m_a->m_selection.Add(s1);
  m_a->m_selection.Add(s2);
  {  // Align "Right" from the submenu: one undo step.
    const int nSteps = m_a->m_undo.GetCount();
    MenuDriver menu(MenuDriver::Choose, 301);
    RightClickOnPaper();
    EXPECT_TRUE(menu.Chosen());
    CZELSketchRect r1;
    s1->GetBounds(r1);
    EXPECT_FLOAT_EQ(r1.X + r1.Width, 100.0f);
    EXPECT_GT(m_a->m_undo.GetCount(), nSteps);
  }
  {  // The label pane's second label, from the paper's menu.
    Open(1);
    MenuDriver menu(MenuDriver::Choose, 101);
    RightClickOnPaper();
    EXPECT_TRUE(menu.Chosen());
    EXPECT_EQ(m_a->m_panes.GetAt(1)->m_nSelected, 1);
  }
  {  // "Edit Points && Lines" at the end of another pane's menu.
    MenuDriver menu(MenuDriver::Choose, 201);
    RightClickOnPaper();
    EXPECT_TRUE(menu.Chosen());
    EXPECT_EQ(m_a->m_nTool, TOOL_EDIT_POINTS);
  }
}

TEST_F(SketchContextMenu, OnePredrawnObjectConvertsToLines) {
  ThreePanes();
  ASSERT_FALSE(HasFatalFailure());
  auto* group = new CZELSketchPredrawnObject;
  auto* child = new CZELSketchLabel;
  group->m_arrObjects.Add(child);
  m_a->m_layers.predrawn.Add(group);
  m_a->m_selection.Add(group);
  MenuDriver menu(MenuDriver::Choose, 401);
  RightClickOnPaper();
  EXPECT_TRUE(menu.Chosen());
  EXPECT_EQ(m_a->m_layers.predrawn.GetCount(), 0);
  EXPECT_EQ(m_a->m_layers.labels.GetCount(), 1);
}

TEST_F(SketchContextMenu, ASelectedShapeBecomesANamedDefinition) {
  ThreePanes();
  ASSERT_FALSE(HasFatalFailure());
  m_a->m_selection.Add(Square(20, 20, 30));
  {
    using zel::testing::ModalDialogDriver;
    ModalDialogDriver drive(L"Pre-Drawn Object Properties", {[](HWND h) {
                              ModalDialogDriver::SetText(h, IDC_SKETCH_PD_NAME, L"Box");
                              EXPECT_TRUE(ModalDialogDriver::Click(h, IDOK));
                            }});
    MenuDriver menu(MenuDriver::Choose, 400);
    RightClickOnPaper();
    EXPECT_TRUE(menu.Chosen());
    EXPECT_EQ(drive.StepsRun(), 1u);
  }
  ASSERT_EQ(m_a->m_predrawnLibrary.GetCount(), 3);
  EXPECT_EQ(std::wstring(m_a->m_predrawnLibrary.GetAt(0)->m_strName), L"Box");
}

// The owner of a tracked menu is told when its loop ends; the test posts
// the clicks there, where the dismissing click of a user would wait.
class SketchDismissal : public SketchContextMenu {
 protected:
  static LRESULT CALLBACK PostOnExit(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_EXITMENULOOP)
      for (int i = 0; i < 2; ++i) ::PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 200));
    return ::CallWindowProcW(s_pfnOld, h, m, w, l);
  }
  void Subclass() {
    s_pfnOld = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
        Hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PostOnExit)));
  }
  void Unsubclass() {
    ::SetWindowLongPtrW(Hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_pfnOld));
  }
  int PendingClicks() {
    int n = 0;
    MSG msg;
    while (::PeekMessageW(&msg, Hwnd(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) ++n;
    return n;
  }
  static WNDPROC s_pfnOld;
};
WNDPROC SketchDismissal::s_pfnOld = nullptr;

TEST_F(SketchDismissal, ADismissedMenuDropsOneClickAChosenOneNone) {
  struct Case {
    const char* name;
    MenuDriver::Mode mode;
    UINT nCommand;
    int nLeft;
  } cases[] = {
      {"dismissed", MenuDriver::Look, 0, 1},
      {"a tool chosen", MenuDriver::Choose, 200 + TOOL_ERASER, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Subclass();
    {
      MenuDriver menu(k.mode, k.nCommand);
      RightClickOnPaper();
      EXPECT_TRUE(menu.Opened());
    }
    Unsubclass();
    EXPECT_EQ(PendingClicks(), k.nLeft);
  }
}

// --- The panes column's menu ---

TEST_F(SketchContextMenu, APredrawnEntryOffersItsOwnMenu) {
  ThreePanes();
  ASSERT_FALSE(HasFatalFailure());
  Open(3);
  const RECT rc = m_p->GetPaneItemRect(0);
  const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
  {
    MenuDriver menu(MenuDriver::Look);
    RightClickAt(x, y);
    EXPECT_EQ(m_a->m_nHoverArea, HOVER_PANES);
    EXPECT_EQ(m_a->m_nHotPaneItem, 0);
    ASSERT_TRUE(menu.Opened());
    EXPECT_EQ(Ids(menu.Items()), (std::vector<UINT>{100, 0, 200}));
  }
  // A definition that may be neither deleted nor modified has none; nor
  // has a label entry.
  CZELSketchPredrawnObject* pPump = m_a->m_predrawnLibrary.GetAt(0);
  pPump->m_bAllowDelete = pPump->m_bAllowModify = false;
  {
    MenuDriver menu(MenuDriver::Look, 0, 400);
    RightClickAt(x, y);
    EXPECT_FALSE(menu.Opened());
  }
  Open(1);
  {
    MenuDriver menu(MenuDriver::Look, 0, 400);
    RightClickAt(x, y);
    EXPECT_EQ(m_a->m_nHoverArea, HOVER_PANES);
    EXPECT_FALSE(menu.Opened());
  }
}

// --- Owner-drawn items ---

// The menu's 20-pixel cell: the longer side fills it, the shorter is
// centred across 22 pixels, from 1 at the left and 2 at the top.
TEST(SketchMenuPreviewFit, FillsTheCellFromItsCorner) {
  struct Case {
    float w, h, scale;
    int ox, oy;
  } cases[] = {
      {100, 20, 0.2f, 1, 11},  // wide
      {20, 100, 0.2f, 10, 2},  // tall
      {8, 8, 2.5f, 1, 2},      // square
      {0, 50, 0.4f, 12, 2},    // a vertical line
  };
  for (const Case& k : cases) {
    SKETCH_PREVIEW_FIT fit;
    ASSERT_TRUE(SketchFitPreview(Gdiplus::RectF(3, 4, k.w, k.h), fit, 20.0f, 22, 1, 2));
    EXPECT_FLOAT_EQ(fit.fScale, k.scale) << k.w << " x " << k.h;
    EXPECT_EQ(fit.nOffsetX, k.ox) << k.w << " x " << k.h;
    EXPECT_EQ(fit.nOffsetY, k.oy) << k.w << " x " << k.h;
  }
}

class SketchMenuItems : public SketchContextMenu {
 protected:
  static COLORREF Sys(int n) { return ::GetSysColor(n); }
  static COLORREF Darker(COLORREF c) {
    auto d = [](int v) { return v > 20 ? v - 20 : 0; };
    return RGB(d(GetRValue(c)), d(GetGValue(c)), d(GetBValue(c)));
  }
  // Item 100 + nItem drawn at the DIB's origin, 200 x 24, on green; a menu
  // item unless another control's type and id are given.
  void DrawItem(DibTarget& dib, int nItem, bool bSelected, UINT nCtlType = ODT_MENU,
                UINT nCtlId = 0) {
    dib.Fill(0xFF00FF00);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = nCtlType;
    dis.CtlID = nCtlId;
    dis.itemID = 100 + nItem;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = bSelected ? ODS_SELECTED : 0;
    dis.hDC = dib.dc();
    dis.rcItem = {0, 0, 200, 24};
    ::SendMessageW(Hwnd(), WM_DRAWITEM, nCtlId, reinterpret_cast<LPARAM>(&dis));
  }
  int Dark(const DibTarget& dib, const RECT& rc) {
    return dib.CountColor(rc, Sys(COLOR_MENUTEXT), 90);
  }
};

TEST_F(SketchMenuItems, EveryItemMeasures200By24) {
  MEASUREITEMSTRUCT mis = {};
  mis.CtlType = ODT_MENU;
  mis.itemID = 100;
  ::SendMessageW(Hwnd(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
  EXPECT_EQ(mis.itemWidth, 200u);
  EXPECT_EQ(mis.itemHeight, 24u);
}

TEST_F(SketchMenuItems, AnIconItemShowsItsPictureByNameWhileSelectIsCurrent) {
  ThreePanes();
  ASSERT_FALSE(HasFatalFailure());
  Open(2);
  m_p->SetTool(TOOL_SELECT);
  DibTarget dib(200, 24);
  DrawItem(dib, 0, false);
  // The picture at (2, 2) 20 x 20, the description from 28, the column
  // line at 24 from top to bottom, the rest the menu's colour.
  EXPECT_GT(dib.CountColor({2, 2, 22, 22}, RGB(255, 0, 0), 40), 20 * 20 * 3 / 4);
  EXPECT_EQ(dib.CountColor({23, 0, 200, 24}, RGB(255, 0, 0), 40), 0);
  EXPECT_GT(Dark(dib, {28, 0, 200, 24}), 10);
  EXPECT_EQ(dib.Pixel(24, 0), Darker(Sys(COLOR_MENU)));
  EXPECT_EQ(dib.Pixel(24, 23), Darker(Sys(COLOR_MENU)));
  EXPECT_EQ(dib.Pixel(0, 0), Sys(COLOR_MENU));
  EXPECT_EQ(dib.Pixel(199, 12), Sys(COLOR_MENU));

  // Selected: filled at lightness 229 of the highlight and framed with it;
  // the column line one pixel shorter at each end.
  DrawItem(dib, 0, true);
  BYTE h = 0, s = 0, l = 0;
  RGBToHSL(Sys(COLOR_HIGHLIGHT), h, s, l);
  const COLORREF fill = HSLToRGB(h, s, 229);
  EXPECT_EQ(dib.Pixel(199, 12), Sys(COLOR_HIGHLIGHT));
  EXPECT_EQ(dib.Pixel(100, 0), Sys(COLOR_HIGHLIGHT));
  EXPECT_EQ(dib.Pixel(198, 12), fill);
  EXPECT_EQ(dib.Pixel(24, 0), Sys(COLOR_HIGHLIGHT));
  EXPECT_EQ(dib.Pixel(24, 1), Darker(fill));
  EXPECT_EQ(dib.Pixel(24, 22), Darker(fill));
  EXPECT_GT(dib.CountColor({2, 2, 22, 22}, RGB(255, 0, 0), 40), 20 * 20 * 3 / 4);

  // An entry out of range: the background alone.
  DrawItem(dib, 5, false);
  EXPECT_TRUE(dib.IsUniform({0, 0, 24, 24}, Sys(COLOR_MENU)));
  EXPECT_TRUE(dib.IsUniform({25, 0, 200, 24}, Sys(COLOR_MENU)));
}

TEST_F(SketchMenuItems, APredrawnItemShowsItsPreviewAndName) {
  ThreePanes();
  ASSERT_FALSE(HasFatalFailure());
  Open(3);
  m_p->SetTool(TOOL_SELECT);
  DibTarget dib(200, 24);
  DrawItem(dib, 1, false);
  // "Valve": a 30 x 10 line scaled into the 20-pixel cell, the name from 28.
  EXPECT_GT(Dark(dib, {1, 2, 24, 23}), 5);
  EXPECT_GT(Dark(dib, {28, 0, 200, 24}), 10);
  EXPECT_EQ(g_clrSketchLine, RGB(0, 0, 0)) << "the line colour is set back";
  // Out of the library's range: nothing but the background.
  DrawItem(dib, 2, false);
  EXPECT_EQ(Dark(dib, {0, 0, 200, 24}), 0);
  // Another control's item is left to that control.
  DrawItem(dib, 0, false, ODT_BUTTON, 7);
  EXPECT_TRUE(dib.IsUniform({0, 0, 200, 24}, RGB(0, 255, 0)));
}

}  // namespace
