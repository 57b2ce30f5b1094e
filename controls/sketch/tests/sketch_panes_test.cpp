// The side panes: the row logic of each kind against a stand-in control,
// the pane set's neutral answers, the Panes, Labels and Icons properties on
// a control without a window, each kind painted into a DIB, and the label
// pane's font dialog driven as a user would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SketchCtrlTestAccess.h"
#include "SketchPanesChecks.h"
#include "controls/sketch/ZELSketchIcon.h"
#include "controls/sketch/ZELSketchLabel.h"
#include "controls/sketch/ZELSketchLayoutMath.h"
#include "controls/sketch/ZELSketchPaneGeneral.h"
#include "controls/sketch/ZELSketchPaneIcon.h"
#include "controls/sketch/ZELSketchPaneLabel.h"
#include "controls/sketch/ZELSketchPanePredrawnObject.h"
#include "controls/sketch/ZELSketchPredrawnPropsDlg.h"
#include "core/graphics/ColorUtils.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fonts.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/ModalDialogDriver.h"
#include "zel/testing/TempDir.h"

namespace {

using Access = CZELSketchCtrlTestAccess;
using zel::testing::DibTarget;

// The control as a pane sees it, with a panes scroll bar that can show.
struct StandIn : IZELSketchAccessor {
  StandIn() {
    HWND h = ::CreateWindowExW(0, L"SCROLLBAR", nullptr, WS_POPUP | SBS_VERT, 0, 0, 16, 100,
                               nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    bar.Attach(h);
    ::SetScrollRange(h, SB_CTL, 0, 20, FALSE);
  }
  ~StandIn() {
    HWND h = bar.Detach();
    ::DestroyWindow(h);
  }
  void Scroll(int nPos) {
    ::SetScrollPos(bar.GetSafeHwnd(), SB_CTL, nPos, FALSE);
    ::ShowWindow(bar.GetSafeHwnd(), SW_SHOWNA);
  }
  int GetCurrentTool() override { return tool; }
  CScrollBar* GetPaneScrollBar() override { return &bar; }
  int GetHotPaneItem() override { return hot; }
  void SetHotPaneItem(int n) override { hot = n; }
  RECT GetClientRect() override { return {0, 0, 0, 0}; }
  void InvalidateArea(int l, int t, int r, int b) override { invalid.push_back({l, t, r, b}); }
  void ActivateControl() override { ++activations; }
  CZELSketchLabel* GetPlacementLabel() override { return &label; }
  CZELSketchIcon* GetPlacementIcon() override { return &icon; }
  int GetSelectedPredrawn() override { return predrawn; }
  void SetSelectedPredrawn(int n) override { predrawn = n; }
  void EditPredrawnDefinition(int n) override { edited.push_back(n); }
  HWND GetControlWindow() override { return nullptr; }

  CScrollBar bar;
  int tool = TOOL_DRAW_SHAPE, hot = -1, predrawn = 0, activations = 0;
  std::vector<RECT> invalid;
  std::vector<int> edited;
  CZELSketchLabel label;
  CZELSketchIcon icon;
};

class SketchPanes : public ::testing::Test {
 protected:
  void SetUp() override { m_p = new CZELSketchCtrl; }
  void TearDown() override { m_p->ExternalRelease(); }
  CZELSketchPanes& Panes() { return Access(m_p).m_panes; }
  // The control's tool pane, asking the stand-in instead of the control.
  CZELSketchPane* ToolPane() {
    CZELSketchPane* p = Panes().GetAt(0);
    p->m_pAccessor = &m_standIn;
    return p;
  }
  CZELSketchCtrl* m_p = nullptr;
  StandIn m_standIn;
};

constexpr RECT kOrigin = {10, 100, 130, 400};

TEST_F(SketchPanes, TheToolPaneIsMadeWithTheControl) {
  ASSERT_EQ(Panes().GetCount(), 1);
  CZELSketchPane* p = Panes().GetAt(0);
  EXPECT_EQ(p->GetKind(), PANE_TOOLS);
  EXPECT_EQ(p->GetTitle(), L"Edit / Draw Objects");
  const wchar_t* texts[] = {
      L"Select Objects", L"Edit Points && Lines", L"Eraser",    L"", L"Draw Shape",
      L"Draw Line",      L"Draw Rectangle",       L"Draw Oval", L"", L"Text Box"};
  const int tools[] = {0, 1, 2, 0, 4, 3, 5, 6, 0, 7};
  ASSERT_EQ(p->GetItemCount(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(p->GetItemText(i), texts[i]) << i;
    EXPECT_EQ(p->GetItemTool(i), tools[i]) << i;
  }
  EXPECT_EQ(p->GetItemTool(10), 0);
  EXPECT_EQ(p->GetItemText(-1), L"");
  EXPECT_TRUE(p->IsValidItem(3));  // a separator's index is valid
  EXPECT_FALSE(p->IsValidItem(10));
  EXPECT_EQ(p->GetContentHeight(), 3 + 8 * 25 + 2 * 10);
  // The pictures are the control's images (loaded with its window).
  Access a(m_p);
  auto* pTools = static_cast<CZELSketchPaneGeneral*>(p);
  EXPECT_EQ(pTools->m_aItems.GetAt(0)->pImage, &a.m_aToolbarImages[0]);
  EXPECT_EQ(pTools->m_aItems.GetAt(3)->pImage, nullptr);
  EXPECT_EQ(pTools->m_aItems.GetAt(5)->pImage, &a.m_aToolbarImages[11]);
  EXPECT_EQ(Panes().GetToolPaneItemText(9), L"Text Box");
}

TEST_F(SketchPanes, ToolRowsFollowTheScrollBar) {
  CZELSketchPane* p = ToolPane();
  // Hidden bar: the first row is entry 0.
  EXPECT_EQ(p->HitTest(kOrigin, {20, 101}), 0);
  m_standIn.Scroll(2);
  struct Case {
    LONG y;
    int item;
  } cases[] = {{100, -1}, {101, 2}, {121, 2}, {122, -1}, {125, -1}, {126, -1},
               {135, -1}, {136, 4}, {156, 4}, {157, -1}, {161, 5},  {99, -1}};
  for (const Case& k : cases) EXPECT_EQ(p->HitTest(kOrigin, {20, k.y}), k.item) << k.y;
  EXPECT_EQ(p->GetItemText(p->HitTest(kOrigin, {20, 110})), L"Eraser");
  EXPECT_EQ(p->GetItemRect(kOrigin, 2).top, 100);
  EXPECT_EQ(p->GetItemRect(kOrigin, 3).top, 125);   // the separator, 25 lower
  const RECT rcShape = p->GetItemRect(kOrigin, 4);  // 10 after it
  EXPECT_EQ(rcShape.top, 135);
  EXPECT_EQ(rcShape.bottom, 156);
  EXPECT_EQ(rcShape.left, kOrigin.left);
  EXPECT_EQ(rcShape.right, kOrigin.right);
  EXPECT_EQ(p->GetItemRect(kOrigin, 0).top, 100);  // above the first visible: the first row
  EXPECT_EQ(p->GetItemRect(kOrigin, 99).top, 100 + 25 * 6 + 10 * 2);
}

TEST_F(SketchPanes, MenusOfEachKind) {
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  CZELSketchPane* p = ToolPane();
  p->AppendItemsToMenu(&menu);
  HMENU h = menu.GetSafeHmenu();
  ASSERT_EQ(::GetMenuItemCount(h), 10);
  const UINT ids[] = {200, 201, 202, 0, 204, 203, 205, 206, 0, 207};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(::GetMenuItemID(h, i), ids[i]) << i;
  wchar_t text[64] = L"";
  ::GetMenuStringW(h, 1, text, 64, MF_BYPOSITION);
  EXPECT_STREQ(text, L"Edit Points && Lines");
  EXPECT_FALSE(p->OnMenuCommand(200));
  EXPECT_FALSE(p->OnMenuCommand(100));

  // Icon pane: owner-drawn 100 + i with the registry's text as data.
  CZELSketchPaneIcon icons(L"Icons", &m_standIn);
  icons.m_aNames.Add(L"a");
  icons.m_aNames.Add(L"b");
  CMenu menu2;
  ASSERT_TRUE(menu2.CreatePopupMenu());
  icons.AppendItemsToMenu(&menu2);
  h = menu2.GetSafeHmenu();
  ASSERT_EQ(::GetMenuItemCount(h), 2);
  for (int i = 0; i < 2; ++i) {
    MENUITEMINFOW mii = {sizeof(mii), MIIM_FTYPE | MIIM_ID | MIIM_DATA};
    ASSERT_TRUE(::GetMenuItemInfoW(h, i, TRUE, &mii));
    EXPECT_EQ(mii.wID, 100u + i);
    EXPECT_TRUE(mii.fType & MFT_OWNERDRAW);
    ASSERT_NE(mii.dwItemData, 0u);
    EXPECT_STREQ(reinterpret_cast<LPCWSTR>(mii.dwItemData), L"");  // not registered
  }
  EXPECT_TRUE(icons.OnMenuCommand(101));
  EXPECT_EQ(icons.m_nSelected, 1);
  EXPECT_EQ(m_standIn.icon.m_strIconName, L"b");
  EXPECT_FALSE(icons.OnMenuCommand(102));
  EXPECT_FALSE(icons.OnMenuCommand(99));
  EXPECT_EQ(icons.m_nSelected, 1);

  // Label pane: string items with the description.
  CZELSketchPaneLabel labels(L"Labels", &m_standIn, FALSE, nullptr);
  labels.AddItem(L"Valve", L"");
  labels.AddItem(L"Valve", L"Inlet");
  CMenu menu3;
  ASSERT_TRUE(menu3.CreatePopupMenu());
  labels.AppendItemsToMenu(&menu3);
  h = menu3.GetSafeHmenu();
  ASSERT_EQ(::GetMenuItemCount(h), 2);
  EXPECT_EQ(::GetMenuItemID(h, 1), 101u);
  ::GetMenuStringW(h, 1, text, 64, MF_BYPOSITION);
  EXPECT_STREQ(text, L"Valve - Inlet");
  EXPECT_EQ(labels.GetItemText(0), L"Valve");
  EXPECT_TRUE(labels.OnMenuCommand(101));
  EXPECT_STREQ(m_standIn.label.GetText(), L"Valve");
  EXPECT_EQ(labels.m_nSelected, 1);
}

TEST_F(SketchPanes, ToolsAndSelectionOfThePlacingKinds) {
  CZELSketchPaneIcon icons(L"I", &m_standIn);
  CZELSketchPaneLabel labels(L"L", &m_standIn, TRUE, nullptr);
  CZELSketchLayer<CZELSketchPredrawnObject> library;
  CZELSketchPanePredrawnObject predrawn(L"P", &m_standIn, &library);
  for (int i : {-1, 0, 5}) {
    EXPECT_EQ(icons.GetItemTool(i), TOOL_PLACE_ICON);
    EXPECT_EQ(labels.GetItemTool(i), TOOL_PLACE_LABEL);
    EXPECT_EQ(predrawn.GetItemTool(i), TOOL_PLACE_PREDRAWN);
  }
  EXPECT_EQ(icons.GetKind(), PANE_ICONS);
  EXPECT_EQ(labels.GetKind(), PANE_LABELS);
  EXPECT_EQ(predrawn.GetKind(), PANE_PREDRAWN);
  EXPECT_EQ(icons.GetContentHeight(), 3);
  EXPECT_EQ(labels.GetContentHeight(), 28);  // the link alone
  EXPECT_EQ(CZELSketchPaneLabel(L"L", &m_standIn, FALSE, nullptr).GetContentHeight(), 3);
  EXPECT_EQ(predrawn.GetContentHeight(), 3);

  // Invalid entries change nothing.
  icons.SelectItem(0);
  labels.SelectItem(3);
  EXPECT_EQ(m_standIn.icon.m_strIconName, L"");
  EXPECT_EQ(m_standIn.label.GetText(), nullptr);

  auto* pDef = new CZELSketchPredrawnObject;
  pDef->m_strName = L"Pump";
  library.Add(pDef);
  EXPECT_EQ(predrawn.GetItemText(0), L"Pump");
  EXPECT_EQ(predrawn.GetContentHeight(), 28);
  m_standIn.predrawn = -1;
  predrawn.SelectItem(0);
  EXPECT_EQ(m_standIn.predrawn, 0);

  // Activation puts the selected entry (and the pane's font) on the
  // placement objects.
  icons.m_aNames.Add(L"n0");
  icons.m_aNames.Add(L"n1");
  icons.m_nSelected = 1;
  icons.Activate();
  EXPECT_EQ(m_standIn.icon.m_strIconName, L"n1");
  labels.AddItem(L"North", L"");
  labels.m_font.SetPointSize(20);
  labels.Activate();
  EXPECT_STREQ(m_standIn.label.GetText(), L"North");
  EXPECT_TRUE(CZELFont::IsEqual(&m_standIn.label.m_font, &labels.m_font));
}

TEST_F(SketchPanes, LabelRowsWithTheFontLink) {
  CZELSketchPaneLabel labels(L"L", &m_standIn, TRUE, nullptr);
  for (const wchar_t* t : {L"a", L"b", L"c", L"d", L"e"}) labels.AddItem(t, nullptr);
  EXPECT_EQ(labels.GetContentHeight(), 3 + 25 * 6);
  m_standIn.Scroll(3);
  // The top row stays the link; the second row is entry 3.
  EXPECT_EQ(labels.HitTest(kOrigin, {20, 110}), -1);
  EXPECT_EQ(labels.HitTest(kOrigin, {20, 126}), 3);
  EXPECT_EQ(labels.HitTest(kOrigin, {20, 151}), 4);
  EXPECT_EQ(labels.HitTest(kOrigin, {20, 176}), -1);
  EXPECT_EQ(labels.GetItemRect(kOrigin, 3).top, 125);
  EXPECT_EQ(labels.GetItemRect(kOrigin, 4).top, 150);

  // The link's hot state: only the text counts, and only a change
  // invalidates the link.
  labels.m_rcLink = {40, 104, 100, 117};
  EXPECT_EQ(labels.HitTest(kOrigin, {20, 110}), -1);
  EXPECT_FALSE(labels.m_bLinkHot);
  EXPECT_TRUE(m_standIn.invalid.empty());
  EXPECT_FALSE(labels.WantsPress());
  EXPECT_EQ(labels.HitTest(kOrigin, {40, 104}), -1);
  EXPECT_TRUE(labels.m_bLinkHot);
  EXPECT_TRUE(labels.WantsPress());
  ASSERT_EQ(m_standIn.invalid.size(), 1u);
  EXPECT_TRUE(::EqualRect(&m_standIn.invalid[0], &labels.m_rcLink));
  labels.HitTest(kOrigin, {50, 110});
  EXPECT_EQ(m_standIn.invalid.size(), 1u);
  // Leaving the row keeps the link hot (as the pane has always done).
  EXPECT_EQ(labels.HitTest(kOrigin, {50, 126}), 3);
  EXPECT_TRUE(labels.m_bLinkHot);
  labels.HitTest(kOrigin, {100, 110});  // right edge is outside
  EXPECT_FALSE(labels.m_bLinkHot);
  EXPECT_EQ(m_standIn.invalid.size(), 2u);
}

TEST_F(SketchPanes, ThePaneSetAnswersNeutrallyOutOfRange) {
  CZELSketchPanes& panes = Panes();
  panes.Add(nullptr);
  EXPECT_EQ(panes.GetCount(), 1);
  for (int i : {-1, 1, 7}) {
    EXPECT_EQ(panes.GetTitle(i), L"") << i;
    const RECT rc = panes.GetItemRect(i, kOrigin, 0);
    EXPECT_TRUE(rc.left == 0 && rc.top == 0 && rc.right == 0 && rc.bottom == 0) << i;
    EXPECT_EQ(panes.GetHeaderOffset(i), 0) << i;
    panes.SetHeaderOffset(i, 40);
    EXPECT_FALSE(panes.IsValidItem(i, 0)) << i;
    EXPECT_EQ(panes.GetSelectedItem(i), -1) << i;
    EXPECT_FALSE(panes.WantsPress(i)) << i;
  }
  EXPECT_FALSE(panes.HasPredrawnPane());
  panes.Add(new CZELSketchPaneIcon(L"streets", m_p));
  panes.Add(new CZELSketchPanePredrawnObject(L"Objects", m_p, nullptr));
  panes.Add(new CZELSketchPaneIcon(L"Streets", m_p));
  EXPECT_TRUE(panes.HasPredrawnPane());
  EXPECT_EQ(panes.FindByTitle(L"STREETS"), panes.GetAt(3));
  EXPECT_EQ(panes.FindByTitle(L"edit / draw objects"), panes.GetAt(0));
  EXPECT_EQ(panes.FindByTitle(L"none"), nullptr);
  EXPECT_EQ(panes.FindByTitle(L""), nullptr);
  bool bThrown = false;
  try {
    panes.FindByTitle(nullptr);
  } catch (COleException* e) {
    bThrown = e->m_sc == E_FAIL;
    e->Delete();
  }
  EXPECT_TRUE(bThrown);
  panes.SetHeaderOffset(2, 64);
  EXPECT_EQ(panes.GetHeaderOffset(2), 64);
  EXPECT_EQ(panes.GetItemTool(1, 0), TOOL_PLACE_ICON);
  panes.RemoveAllButFirst();
  EXPECT_EQ(panes.GetCount(), 1);
  EXPECT_EQ(panes.GetAt(0)->GetKind(), PANE_TOOLS);
  CZELSketchPanes empty;
  EXPECT_EQ(empty.FindByTitle(nullptr), nullptr);  // no pane: no failure
  EXPECT_EQ(empty.GetToolPaneItemText(0), L"");
  empty.RemoveAllButFirst();
}

// --- The predrawn-object pane ---

using sketch_panes::Definition;
using zel::testing::ModalDialogDriver;

// A library of definitions with the names, in this order.
void Fill(CZELSketchLayer<CZELSketchPredrawnObject>& library,
          std::initializer_list<const wchar_t*> names) {
  for (const wchar_t* name : names) library.Add(Definition(name, {{0, 0}, {10, 10}}).release());
}

TEST(SketchPreviewFit, FitsTheLongerSideAndCentresTheShorter) {
  struct Case {
    float x, y, w, h;
    BOOL ok;
    float scale;
    int ox, oy;
  } cases[] = {
      {0, 0, 100, 20, TRUE, 0.16f, -1, 5},  // wide: fills the width
      {5, 5, 20, 100, TRUE, 0.16f, 5, -1},  // tall: fills the height
      {-3, 7, 8, 8, TRUE, 2.0f, -1, -1},    // square
      {40, 0, 0, 50, TRUE, 0.32f, 7, -1},   // a vertical line: by its height
      {0, 40, 64, 0, TRUE, 0.25f, -1, 7},   // a horizontal line: by its width
      {0, 0, 0, 0, FALSE, 0, 0, 0},         // a point: no preview
      {0, 0, -4, 8, TRUE, 2.0f, 7, -1},     // a negative side counts as none
      {0, 0, -4, -8, FALSE, 0, 0, 0},
      {0, 0, INFINITY, 8, FALSE, 0, 0, 0},
      {NAN, 0, 8, 8, FALSE, 0, 0, 0},
      {0, 0, 1e-40f, 1e-40f, FALSE, 0, 0, 0},  // the scale itself overflows
  };
  for (const Case& k : cases) {
    SKETCH_PREVIEW_FIT fit;
    const BOOL ok = SketchFitPreview(Gdiplus::RectF(k.x, k.y, k.w, k.h), fit);
    EXPECT_EQ(ok, k.ok) << k.w << " x " << k.h;
    if (!ok || !k.ok) continue;
    EXPECT_FLOAT_EQ(fit.fScale, k.scale) << k.w << " x " << k.h;
    EXPECT_EQ(fit.nOffsetX, k.ox) << k.w << " x " << k.h;
    EXPECT_EQ(fit.nOffsetY, k.oy) << k.w << " x " << k.h;
  }
}

TEST_F(SketchPanes, PredrawnMenusAndDoubleClick) {
  CZELSketchLayer<CZELSketchPredrawnObject> library;
  Fill(library, {L"A", L"B"});
  CZELSketchPanePredrawnObject pane(L"P", &m_standIn, &library);
  EXPECT_TRUE(pane.HasItemMenu());

  // The entries: owner-drawn 100 + i, the data the definition's name.
  CMenu items;
  ASSERT_TRUE(items.CreatePopupMenu());
  pane.AppendItemsToMenu(&items);
  ASSERT_EQ(::GetMenuItemCount(items.GetSafeHmenu()), 2);
  for (int i = 0; i < 2; ++i) {
    MENUITEMINFOW mii = {sizeof(mii), MIIM_FTYPE | MIIM_ID | MIIM_DATA};
    ASSERT_TRUE(::GetMenuItemInfoW(items.GetSafeHmenu(), i, TRUE, &mii));
    EXPECT_EQ(mii.wID, 100u + i);
    EXPECT_TRUE(mii.fType & MFT_OWNERDRAW);
    EXPECT_EQ(reinterpret_cast<LPCWSTR>(mii.dwItemData),
              static_cast<LPCWSTR>(library.GetAt(i)->m_strName));
  }
  EXPECT_TRUE(pane.OnMenuCommand(101));
  EXPECT_EQ(m_standIn.predrawn, 1);
  EXPECT_FALSE(pane.OnMenuCommand(102));

  // A definition's own menu as its flags allow.
  struct Case {
    bool bDelete, bModify;
    std::vector<UINT> ids;  // 0: a separator
  } cases[] = {
      {true, true, {100, 0, 200}}, {true, false, {100}}, {false, true, {200}}, {false, false, {}}};
  for (const Case& k : cases) {
    library.GetAt(1)->m_bAllowDelete = k.bDelete;
    library.GetAt(1)->m_bAllowModify = k.bModify;
    CMenu menu;
    pane.AppendItemMenu(&menu, 1);
    HMENU h = menu.GetSafeHmenu();
    if (k.ids.empty()) {
      EXPECT_EQ(h, nullptr);
      continue;
    }
    ASSERT_NE(h, nullptr) << k.bDelete << k.bModify;
    ASSERT_EQ(::GetMenuItemCount(h), static_cast<int>(k.ids.size()));
    for (size_t i = 0; i < k.ids.size(); ++i) {
      EXPECT_EQ(::GetMenuItemID(h, static_cast<int>(i)), k.ids[i]) << i;
      wchar_t text[32] = L"";
      ::GetMenuStringW(h, static_cast<UINT>(i), text, 32, MF_BYPOSITION);
      EXPECT_STREQ(text, k.ids[i] == 100 ? L"Delete" : k.ids[i] == 200 ? L"Properties" : L"");
    }
  }
  for (int i : {-1, 2}) {
    CMenu menu;
    pane.AppendItemMenu(&menu, i);
    EXPECT_EQ(menu.GetSafeHmenu(), nullptr) << i;
  }

  // Properties and a double click edit; other commands and entries are
  // not handled.
  EXPECT_TRUE(pane.OnItemMenuCommand(200, 1));
  EXPECT_FALSE(pane.OnItemMenuCommand(300, 0));
  EXPECT_FALSE(pane.OnItemMenuCommand(200, 2));
  pane.m_nSelected = 0;
  EXPECT_TRUE(pane.OnDoubleClick(0, 500, 500));
  EXPECT_EQ(m_standIn.edited, (std::vector<int>{1, 0}));
}

TEST_F(SketchPanes, DeletingADefinitionAsksThenRenumbersAndClamps) {
  CZELSketchLayer<CZELSketchPredrawnObject> library;
  Fill(library, {L"A", L"B", L"C"});
  CZELSketchPanePredrawnObject pane(L"P", &m_standIn, &library);
  // Answers the question and notes its text.
  auto answer = [](int nButton, std::wstring* pShown) {
    return std::vector<ModalDialogDriver::Step>{[=](HWND h) {
      *pShown = ModalDialogDriver::MessageBoxText(h);
      ModalDialogDriver::Click(h, nButton);
    }};
  };
  std::wstring shown;
  m_standIn.hot = 2;
  m_standIn.predrawn = 2;
  {
    ModalDialogDriver drive(L"Delete Object", answer(IDNO, &shown));
    EXPECT_TRUE(pane.OnItemMenuCommand(100, 1));  // No is handled too
    EXPECT_EQ(drive.StepsRun(), 1u);
  }
  EXPECT_EQ(shown, L"Delete B?");
  EXPECT_EQ(library.GetCount(), 3);

  struct Step {
    int nItem, nHotBefore, nSelectedBefore;
    std::vector<std::wstring> left;
    int nHotAfter, nSelectedAfter;
  } steps[] = {
      {1, 2, 2, {L"A", L"C"}, 1, 1},  // hot and selected beyond the end move back
      {1, 0, 0, {L"A"}, 0, 0},        // below it they stay
      {0, 0, 0, {}, -1, -1},          // the last one: none
  };
  for (const Step& k : steps) {
    m_standIn.hot = k.nHotBefore;
    m_standIn.predrawn = k.nSelectedBefore;
    const std::wstring expected =
        L"Delete " + std::wstring(static_cast<LPCWSTR>(pane.GetItemText(k.nItem))) + L"?";
    ModalDialogDriver drive(L"Delete Object", answer(IDYES, &shown));
    EXPECT_TRUE(pane.OnItemMenuCommand(100, k.nItem));
    EXPECT_EQ(shown, expected);
    ASSERT_EQ(library.GetCount(), static_cast<int>(k.left.size()));
    for (int i = 0; i < library.GetCount(); ++i) {
      EXPECT_EQ(std::wstring(static_cast<LPCWSTR>(library.GetAt(i)->m_strName)), k.left[i]);
      EXPECT_EQ(library.GetAt(i)->GetLayerIndex(), i);  // renumbered
    }
    EXPECT_EQ(m_standIn.hot, k.nHotAfter);
    EXPECT_EQ(m_standIn.predrawn, k.nSelectedAfter);
  }
  // Nothing left to delete: no question.
  ModalDialogDriver none(L"Delete Object", answer(IDYES, &shown), 300);
  EXPECT_FALSE(pane.OnItemMenuCommand(100, 0));
  EXPECT_EQ(none.DialogsSeen(), 0);
}

// --- Properties on the control without a window ---

class SketchPaneProperties : public SketchPanes {
 protected:
  sketch_panes::PaneProps Props() { return sketch_panes::PaneProps(m_p->GetIDispatch(FALSE)); }
};

TEST_F(SketchPaneProperties, PanesText) {
  auto p = Props();
  sketch_panes::CheckPanesText(p);
  // The tool pane stays first, and setting Panes marks the control modified.
  EXPECT_EQ(Panes().GetAt(0)->GetKind(), PANE_TOOLS);
  EXPECT_TRUE(m_p->IsModified());
}

TEST_F(SketchPaneProperties, LabelsText) {
  auto p = Props();
  sketch_panes::CheckLabelsText(p);
}

TEST_F(SketchPaneProperties, IconsText) {
  auto p = Props();
  sketch_panes::CheckIconsText(p);
}

TEST_F(SketchPaneProperties, PredrawnObjectsText) {
  auto p = Props();
  sketch_panes::CheckPredrawnObjectsText(p);
  Access a(m_p);
  EXPECT_EQ(a.m_nSelectedPredrawn, -1);  // the last text was empty
  m_p->SetModifiedFlag(FALSE);
  auto pole = Definition(L"Pole", {{40, 0}, {40, 50}});
  pole->m_bAllowDelete = false;
  ASSERT_TRUE(p.d.SetProperty(L"PredrawnObjects", sketch_panes::RecordText(L"Z") + p.fm +
                                                      sketch_panes::RecordText(*pole))
                  .ok());
  EXPECT_TRUE(m_p->IsModified());
  EXPECT_EQ(a.m_nSelectedPredrawn, 0);
  // Each definition with its own points and flags.
  ASSERT_EQ(a.m_predrawnLibrary.GetCount(), 2);
  CZELSketchPredrawnObject* pRead = a.m_predrawnLibrary.GetAt(0);
  EXPECT_EQ(pRead->m_strName, L"Pole");
  EXPECT_FALSE(pRead->m_bAllowDelete);
  ASSERT_EQ(pRead->GetObjectCount(), 1);
  EXPECT_EQ(pRead->m_points.GetCount(), 2);
  EXPECT_EQ(static_cast<CZELSketchShape*>(pRead->GetObjectAt(0))->GetPointAt(1),
            pRead->m_points.GetAt(1));
  CZELSketchRect rc;
  pRead->GetBounds(rc);
  EXPECT_EQ(rc.X, 40.0f);
  EXPECT_EQ(rc.Height, 50.0f);
}

TEST_F(SketchPaneProperties, ThePaneDeletesAndEditsTheControlsDefinitions) {
  auto p = Props();
  ASSERT_TRUE(p.SetPanes(L"PredrawnObjects" + p.vm + L"Objects"));
  ASSERT_TRUE(p.d.SetProperty(L"PredrawnObjects", sketch_panes::RecordText(L"Pump")).ok());
  CZELSketchPane* pane = Panes().GetAt(1);
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->GetItemCount(), 1);

  // A double click opens the properties of the selected definition.
  std::wstring name;
  {
    ModalDialogDriver drive(L"Pre-Drawn Object Properties", {[&](HWND h) {
                              name = ModalDialogDriver::Text(h, IDC_SKETCH_PD_NAME);
                              ModalDialogDriver::Click(h, IDCANCEL);
                            }});
    EXPECT_TRUE(pane->OnDoubleClick(0, 0, 0));
    EXPECT_EQ(drive.StepsRun(), 1u);
  }
  EXPECT_EQ(name, L"Pump");

  // Deleting the last definition: no selection left.
  ModalDialogDriver drive(L"Delete Object", {[](HWND h) { ModalDialogDriver::Click(h, IDYES); }});
  EXPECT_TRUE(pane->OnItemMenuCommand(ID_PREDRAWN_DELETE, 0));
  EXPECT_EQ(drive.StepsRun(), 1u);
  Access a(m_p);
  EXPECT_EQ(a.m_predrawnLibrary.GetCount(), 0);
  EXPECT_EQ(a.m_nSelectedPredrawn, -1);
  EXPECT_EQ(p.d.GetProperty(L"PredrawnObjects").Text(), L"");
}

TEST_F(SketchPaneProperties, NullIndexFails) {
  auto p = Props();
  sketch_panes::CheckNullIndex(p);
}

TEST_F(SketchPaneProperties, LabelsAndIconsNeitherModifyNorForgetRegistrations) {
  auto p = Props();
  zel::testing::TempDir dir;
  dir.Write(L"red.bmp", zel::testing::StripBmp(4, 4, {RGB(255, 0, 0)}));
  ASSERT_TRUE(p.SetPanes(L"Icons" + p.vm + L"A" + p.fm + L"Labels" + p.vm + L"B"));
  m_p->SetModifiedFlag(FALSE);
  const std::wstring file = dir / L"red.bmp";
  EXPECT_TRUE(p.Put(L"Icons", L"A", L"red" + p.vm + file + p.vm + L"Red"));
  EXPECT_TRUE(p.Put(L"Labels", L"B", L"x"));
  EXPECT_FALSE(m_p->IsModified());
  EXPECT_EQ(p.Get(L"Icons", L"A"), L"red" + p.vm + file + p.vm + L"Red");
  // The name leaves the pane; the registration stays.
  EXPECT_TRUE(p.Put(L"Icons", L"A", L"other"));
  EXPECT_EQ(CZELSketchIcon::GetIconDescription(L"red"), L"Red");
  EXPECT_EQ(p.Get(L"Icons", L"A"), L"other" + p.vm + p.vm);
}

// --- Painting ---

constexpr int kWidth = 760, kHeight = 380;

class SketchPanePainting : public SketchPanes {
 protected:
  void SetUp() override {
    SketchPanes::SetUp();
    ASSERT_TRUE(m_p->LoadImages(::GetModuleHandleW(nullptr)));
  }
  // The whole control on white, the panes laid out as a window of this
  // size would lay them out.
  void Paint(DibTarget& dib) {
    Access a(m_p);
    std::vector<int> offsets(static_cast<size_t>(Panes().GetCount()));
    SketchLayoutPaneOffsets(Panes().GetCount(), a.m_nCurrentPane, 0, kHeight, offsets.data());
    for (int i = 0; i < Panes().GetCount(); ++i) Panes().SetHeaderOffset(i, offsets[i]);
    dib.Fill(0xFFFFFFFF);
    const CRect rc(0, 0, kWidth, kHeight);
    m_p->DrawControl(CDC::FromHandle(dib.dc()), rc, rc);
  }
  // Width of the widest text in a pane's font.
  static int TextWidth(CZELSketchPane* p, std::vector<CString> texts) {
    HDC hdc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(hdc, p->m_font.GetSafeHandle());
    int w = 0;
    for (const CString& s : texts) {
      RECT rc = {0, 0, 0, 0};
      ::DrawTextW(hdc, s, -1, &rc, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
      w = std::max<int>(w, rc.right);
    }
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    return w;
  }
  static COLORREF Shade(BYTE l) {
    BYTE h, s, x;
    RGBToHSL(::GetSysColor(COLOR_HIGHLIGHT), h, s, x);
    return HSLToRGB(h, s, l);
  }
  sketch_panes::PaneProps Props() { return sketch_panes::PaneProps(m_p->GetIDispatch(FALSE)); }
};

COLORREF Sys(int n) { return ::GetSysColor(n); }

// Gradients start a pixel above their header: its first row is near the
// start colour.
bool Near(DibTarget& dib, int x, int y, COLORREF c) {
  return dib.CountColor({x, y, x + 1, y + 1}, c, 12) == 1;
}

TEST_F(SketchPanePainting, ToolPaneHeaderEntriesAndPictures) {
  DibTarget dib(kWidth, kHeight);
  Paint(dib);
  // The open pane's header: from the light shade of the highlight down to
  // the highlight, the title in the highlight text colour.
  EXPECT_TRUE(Near(dib, 10, 28, Shade(178)));
  EXPECT_GT(dib.CountColor({2, 28, 146, 59}, Sys(COLOR_HIGHLIGHTTEXT), 40), 20);
  EXPECT_EQ(dib.Pixel(145, 40), Sys(COLOR_3DDKSHADOW));
  EXPECT_EQ(dib.Pixel(60, 59), Sys(COLOR_3DDKSHADOW));

  // Rows from y 65 in the body from 61: normal entries light, Draw Shape
  // (the current tool) strong with a highlight border.
  const int rows[] = {65, 90, 115, 150, 175, 200, 225, 260};
  for (int top : rows) {
    const bool bStrong = top == 150;
    EXPECT_EQ(dib.Pixel(9, top + 10), Shade(bStrong ? 191 : 229)) << top;
    EXPECT_EQ(dib.Pixel(6, top + 10), bStrong ? Sys(COLOR_HIGHLIGHT) : Shade(229)) << top;
    EXPECT_EQ(dib.Pixel(9, top + 23), Sys(COLOR_WINDOW)) << top;  // between rows
  }
  // Separators: an etched two-pixel line.
  EXPECT_EQ(dib.Pixel(70, 143), Sys(COLOR_3DFACE));
  EXPECT_EQ(dib.Pixel(70, 144), Sys(COLOR_WINDOW));
  EXPECT_EQ(dib.Pixel(70, 253), Sys(COLOR_3DFACE));
  EXPECT_EQ(dib.Pixel(60, 350), Sys(COLOR_WINDOW));

  // Picture and caption centred together: the arrow's tip at the picture's
  // top-left corner, black captions after it.
  CZELSketchPane* p = Panes().GetAt(0);
  std::vector<CString> texts;
  for (int i = 0; i < p->GetItemCount(); ++i) texts.push_back(p->GetItemText(i));
  const int w = TextWidth(p, texts);
  const int t = (136 - w + 19) / 2;
  EXPECT_EQ(dib.Pixel(6 + t - 19, 68), RGB(0, 0, 0));
  EXPECT_GT(dib.CountColor({6 + t, 65, 6 + t + w, 86}, RGB(0, 0, 0), 100), 10);
  EXPECT_EQ(dib.CountColor({6, 65, 6 + t - 20, 86}, RGB(0, 0, 0), 100), 0);

  // A hot entry is strong too.
  Access(m_p).m_nHotPaneItem = 0;
  Paint(dib);
  EXPECT_EQ(dib.Pixel(9, 75), Shade(191));
}

TEST_F(SketchPanePainting, LabelPaneWithItsLinkAndTheCollapsedHeaders) {
  auto props = Props();
  ASSERT_TRUE(props.SetPanes(L"Labels" + props.vm + L"Notes" + props.vm + L"1" + props.fm +
                             L"Icons" + props.vm + L"Things"));
  ASSERT_TRUE(props.Put(L"Labels", L"Notes", L"North" + props.fm + L"South"));
  Access a(m_p);
  a.m_nCurrentPane = 1;
  DibTarget dib(kWidth, kHeight);
  Paint(dib);
  // Headers at 28, 60 and the last ending at the bottom: 28 + 318.
  EXPECT_TRUE(Near(dib, 10, 28, Sys(COLOR_3DLIGHT)));
  EXPECT_TRUE(Near(dib, 10, 60, Shade(178)));
  EXPECT_TRUE(Near(dib, 10, 346, Sys(COLOR_3DLIGHT)));
  EXPECT_FALSE(Near(dib, 10, 345, Sys(COLOR_3DLIGHT)));
  EXPECT_GT(dib.CountColor({2, 28, 146, 59}, Sys(COLOR_BTNTEXT), 40), 20);

  // The link in blue in the first body row (from 97), centred, no
  // background; entries below it, the selected one (0) strong.
  auto* pLabels = static_cast<CZELSketchPaneLabel*>(Panes().GetAt(1));
  const int nBlue = dib.CountColor({6, 97, 142, 118}, RGB(0, 0, 255), 60);
  EXPECT_GT(nBlue, 10);
  EXPECT_EQ(dib.Pixel(9, 107), Sys(COLOR_WINDOW));
  const RECT& l = pLabels->m_rcLink;
  EXPECT_LE(std::abs((l.left + l.right) / 2 - 74), 1);
  EXPECT_LE(std::abs((l.top + l.bottom) / 2 - 107), 1);
  EXPECT_EQ(dib.Pixel(9, 132), Shade(191));
  EXPECT_EQ(dib.Pixel(9, 157), Shade(229));
  EXPECT_GT(dib.CountColor({6, 122, 142, 143}, RGB(0, 0, 0), 100), 10);
  // Hot, the link is underlined: more blue.
  pLabels->m_bLinkHot = true;
  Paint(dib);
  EXPECT_GT(dib.CountColor({6, 97, 142, 118}, RGB(0, 0, 255), 60), nBlue);
}

TEST_F(SketchPanePainting, IconPanePicturesByName) {
  auto props = Props();
  zel::testing::TempDir dir;
  dir.Write(L"red.bmp", zel::testing::StripBmp(6, 6, {RGB(255, 0, 0)}));
  ASSERT_TRUE(props.SetPanes(L"Icons" + props.vm + L"Things"));
  ASSERT_TRUE(props.Put(
      L"Icons", L"Things",
      L"unknown" + props.fm + L"red" + props.vm + (dir / L"red.bmp") + props.vm + L"Red thing"));
  Access a(m_p);
  a.m_nCurrentPane = 1;
  DibTarget dib(kWidth, kHeight);
  Paint(dib);
  // Body from 93: rows at 97 and 122; the unregistered first name shows
  // neither caption nor picture, the second its picture scaled to 19 x 17.
  EXPECT_EQ(dib.CountColor({6, 97, 142, 118}, RGB(255, 0, 0), 40), 0);
  EXPECT_EQ(dib.CountColor({6, 97, 142, 118}, RGB(0, 0, 0), 100), 0);
  EXPECT_GT(dib.CountColor({6, 122, 142, 143}, RGB(255, 0, 0), 40), 19 * 17 / 2);
  EXPECT_GT(dib.CountColor({6, 122, 142, 143}, RGB(0, 0, 0), 100), 10);
  EXPECT_EQ(dib.Pixel(9, 107), Shade(191));  // selected entry 0
  EXPECT_EQ(dib.Pixel(9, 132), Shade(229));
}

TEST_F(SketchPanePainting, AnEmptyPredrawnPaneShowsTheHintInGrey) {
  auto props = Props();
  ASSERT_TRUE(props.SetPanes(L"PredrawnObjects" + props.vm + L"Objects"));
  Access(m_p).m_nCurrentPane = 1;
  DibTarget dib(kWidth, kHeight);
  Paint(dib);
  // Body from 93, the hint from 97 between x 6 and 142: the first
  // sentence, an empty line, the second sentence; no entry backgrounds.
  HDC hdc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(hdc, Panes().GetAt(1)->m_font.GetSafeHandle());
  TEXTMETRICW tm = {};
  ::GetTextMetricsW(hdc, &tm);
  RECT rcFirst = {6, 97, 142, 97};
  ::DrawTextW(hdc, L"No Predrawn Objects Available.", -1, &rcFirst,
              DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
  ::SelectObject(hdc, old);
  ::DeleteDC(hdc);
  const int h = tm.tmHeight, nEmpty = rcFirst.bottom;
  const COLORREF grey = Sys(COLOR_GRAYTEXT);
  EXPECT_GT(dib.CountColor({6, 97, 142, nEmpty}, grey, 40), 20);
  EXPECT_EQ(dib.CountColor({6, nEmpty + 1, 142, nEmpty + h - 1}, grey, 40), 0);
  EXPECT_GT(dib.CountColor({6, nEmpty + h, 142, nEmpty + 3 * h}, grey, 40), 40);
  EXPECT_EQ(dib.CountColor({6, nEmpty + 5 * h, 142, 340}, grey, 40), 0);
  EXPECT_EQ(dib.CountColor({6, 93, 142, 340}, Shade(229), 0), 0);
  EXPECT_EQ(dib.CountColor({6, 93, 142, 340}, RGB(0, 0, 0), 60), 0);
}

// Names beside 16 x 16 previews: a wide box fills its cell's width, a
// vertical line (no width) is scaled by its height and centred, a point
// gets no preview, and none of them stops the painting.
TEST_F(SketchPanePainting, PredrawnPreviewsFitTheirCells) {
  CZELSketchLayer<CZELSketchPredrawnObject> library;
  auto box = Definition(L"Box", {{0, 0}, {100, 0}, {100, 20}, {0, 20}, {0, 0}}, 8.0f);
  library.Add(box.release());
  library.Add(Definition(L"Dot", {{5, 5}, {5, 5}}).release());
  library.Add(Definition(L"Pole", {{40, 0}, {40, 50}}, 10.0f).release());
  CZELSketchPanePredrawnObject pane(L"P", &m_standIn, &library);
  pane.m_nSelected = -1;  // light backgrounds only
  const RECT body = {0, 0, 150, 200};
  DibTarget dib(150, 200);
  dib.Fill(0xFFFFFFFF);
  {
    Gdiplus::Graphics g(dib.dc());
    EXPECT_TRUE(pane.Draw(&g, body));
  }
  const int w = TextWidth(&pane, {L"Box", L"Dot", L"Pole"});
  const int t = (142 - w + 19) / 2;
  const int x = 4 + t - 19;  // the cells' left edge, 1 right of the offset -1
  auto dark = [&](int l, int top, int r, int b) {
    return dib.CountColor({l, top, r, b}, RGB(0, 0, 0), 60);
  };
  for (int row = 0; row < 3; ++row)  // the names
    EXPECT_GT(dark(x + 19, 4 + 25 * row, x + 19 + w, 25 + 25 * row), 5) << row;
  // Box, row 0 (cell from y 6): 16 wide, 3.2 high, 5 below the cell's top.
  EXPECT_GT(dark(x - 1, 11, x + 1, 15), 0);
  EXPECT_GT(dark(x + 13, 11, x + 16, 15), 0);
  EXPECT_EQ(dark(x - 3, 5, x + 18, 10), 0);
  EXPECT_EQ(dark(x - 3, 17, x + 18, 24), 0);
  EXPECT_EQ(dark(x + 17, 5, x + 19, 24), 0);
  // Dot, row 1: nothing in its cell.
  EXPECT_EQ(dark(x - 3, 30, x + 18, 50), 0);
  // Pole, row 2 (cell from y 56): a vertical line 7 right of the offset.
  EXPECT_GT(dark(x + 5, 58, x + 9, 70), 20);
  EXPECT_EQ(dark(x - 3, 56, x + 4, 72), 0);
  EXPECT_EQ(dark(x + 10, 56, x + 18, 72), 0);
}

// --- The font dialog ---

// TrueType faces of the screen other than the given one.
TEST_F(SketchPanes, TheFontLinkChangesThePaneAndPlacementFonts) {
  CZELSketchPaneLabel labels(L"L", &m_standIn, TRUE, nullptr);
  const CString strOld = labels.m_font.GetFaceName();
  const std::wstring face = zel::testing::OtherTrueTypeFace(static_cast<LPCWSTR>(strOld));
  ASSERT_FALSE(face.empty());

  // Not hot: no dialog.
  labels.OnPress(0, 0, 0);
  EXPECT_EQ(m_standIn.activations, 0);

  labels.m_bLinkHot = true;
  {
    zel::testing::ModalDialogDriver drive(
        L"Font", {[](HWND h) { zel::testing::ModalDialogDriver::Click(h, IDCANCEL); }});
    labels.OnPress(0, 0, 0);
    EXPECT_EQ(drive.StepsRun(), 1u);
  }
  EXPECT_EQ(labels.m_font.GetFaceName(), strOld);
  EXPECT_EQ(m_standIn.activations, 0);

  {
    zel::testing::ModalDialogDriver drive(
        L"Font", {[&face](HWND h) { zel::testing::ChooseFontFace(h, face); },
                  [](HWND h) { zel::testing::ModalDialogDriver::Click(h, IDOK); }});
    labels.OnPress(0, 0, 0);
    EXPECT_EQ(drive.StepsRun(), 2u);
    EXPECT_FALSE(drive.TimedOut());
  }
  EXPECT_EQ(std::wstring(labels.m_font.GetFaceName()), face);
  EXPECT_EQ(std::wstring(m_standIn.label.m_font.GetFaceName()), face);
  EXPECT_EQ(m_standIn.activations, 1);
  // The link keeps its own font.
  EXPECT_EQ(labels.m_fontLink.GetFaceName(), strOld);
}

// --- Texts from the host, mutated ---

size_t FieldCount(const std::wstring& s, wchar_t d) {
  return s.empty() ? 0 : static_cast<size_t>(std::count(s.begin(), s.end(), d)) + 1;
}

// Whatever the text: the tool pane stays first, what Panes reads back sets
// the same panes again, and the label and icon panes hold one entry per
// field; now and then the column is painted with the label pane open.
TEST_F(SketchPanePainting, MutatedPanesLabelsAndIconsTexts) {
  const std::wstring fm(1, g_chFM), vm(1, g_chVM), svm(1, g_chSVM);
  const std::wstring fixed = L"Labels" + vm + L"L" + vm + L"1" + fm + L"Icons" + vm + L"I";
  const std::vector<std::wstring> samples = {
      fixed,
      L"Labels" + vm + L"Notes" + vm + L"1" + vm + L"Arial" + svm + L"12" + svm + svm + L"1" + fm +
          L"PredrawnObjects" + vm + L"P",
      L"North" + vm + L"arrow" + fm + L" South " + fm,
      L"name" + vm + L"C:\\none\\x.png" + vm + L"Description"};
  zel::testing::FuzzOptions options;
  options.count = 20000;
  options.grammar.words = {L"Labels", L"Icons", L"PredrawnObjects", L"LAB", L"PRE", L"ICO"};
  CZELSketchCtrl& c = *m_p;
  DibTarget dib(kWidth, kHeight);
  size_t n = 0;
  zel::testing::FuzzText(
      samples,
      [&](const std::wstring& t) -> std::string {
        c.SetPanes(t.c_str());
        if (Panes().GetCount() < 1 || Panes().GetAt(0)->GetKind() != PANE_TOOLS)
          return "the tool pane is not first";
        BSTR b1 = c.GetPanes();
        const std::wstring s1 = b1 != nullptr ? b1 : L"";
        ::SysFreeString(b1);
        c.SetPanes(s1.c_str());
        BSTR b2 = c.GetPanes();
        const std::wstring s2 = b2 != nullptr ? b2 : L"";
        ::SysFreeString(b2);
        if (s1 != s2) return "Panes does not read back what it sets";

        c.SetPanes(fixed.c_str());
        c.SetLabels(L"L", t.c_str());
        c.SetIcons(L"I", t.c_str());
        // The members see the text up to its first null character.
        const size_t nFields = FieldCount(std::wstring(t.c_str()), g_chFM);
        if (static_cast<size_t>(Panes().GetAt(1)->GetItemCount()) != nFields)
          return "a label entry per field";
        if (static_cast<size_t>(Panes().GetAt(2)->GetItemCount()) != nFields)
          return "an icon name per field";
        BSTR b3 = c.GetIcons(L"I");
        const std::wstring icons = b3 != nullptr ? b3 : L"";
        ::SysFreeString(b3);
        if (FieldCount(icons, g_chFM) != nFields) return "Icons reads back a name per field";
        ::SysFreeString(c.GetLabels(L"L"));
        if (++n % 512 == 0) {
          Access(m_p).m_nCurrentPane = 1 + static_cast<int>(n / 512 % 2);
          Paint(dib);
        }
        return std::string();
      },
      options);
}

// Whatever the text: at most one definition per field, in name order, the
// first chosen; what is read back sets the same library again; now and
// then the pane paints the previews of what was read.
TEST_F(SketchPanePainting, MutatedPredrawnObjectsTexts) {
  const std::wstring fm(1, g_chFM);
  auto box = Definition(L"Box", {{0, 0}, {100, 0}, {100, 20}}, 8.0f);
  box->m_rcInflate = {2, 3, 4, 5};
  const std::vector<std::wstring> samples = {
      sketch_panes::RecordText(L"B") + fm + sketch_panes::RecordText(*box),
      sketch_panes::RecordText(*Definition(L"Pole", {{40, 0}, {40, 50}})),
      fm + fm + sketch_panes::RecordText(L"A")};
  zel::testing::FuzzOptions options;
  options.count = 10000;
  options.grammar.words = {L"AAAA", L"////", L"=", fm};
  CZELSketchCtrl& c = *m_p;
  ASSERT_TRUE(Props().SetPanes(L"PredrawnObjects" + std::wstring(1, g_chVM) + L"P"));
  CZELSketchPane* pane = Panes().GetAt(1);
  Access a(m_p);
  DibTarget dib(150, 300);
  size_t n = 0, nRead = 0;
  auto get = [&c]() {
    BSTR b = c.GetPredrawnObjects();
    const std::wstring s = b != nullptr ? b : L"";
    ::SysFreeString(b);
    return s;
  };
  zel::testing::FuzzText(
      samples,
      [&](const std::wstring& t) -> std::string {
        c.SetPredrawnObjects(t.c_str());
        const int nCount = a.m_predrawnLibrary.GetCount();
        if (static_cast<size_t>(nCount) > FieldCount(std::wstring(t.c_str()), g_chFM))
          return "more definitions than fields";
        for (int i = 1; i < nCount; ++i)
          if (wcscmp(a.m_predrawnLibrary.GetAt(i - 1)->m_strName,
                     a.m_predrawnLibrary.GetAt(i)->m_strName) > 0)
            return "not in name order";
        if (a.m_nSelectedPredrawn != (nCount > 0 ? 0 : -1)) return "the selection";
        if (nCount > 0) ++nRead;
        const std::wstring s1 = get();
        c.SetPredrawnObjects(s1.c_str());
        if (a.m_predrawnLibrary.GetCount() != nCount) return "read back, another count";
        if (get() != s1) return "PredrawnObjects does not read back what it sets";
        if (++n % 256 == 0) {
          Gdiplus::Graphics g(dib.dc());
          pane->Draw(&g, {0, 0, 150, 300});
        }
        return std::string();
      },
      options);
  EXPECT_GT(nRead, options.count / 4);  // most inputs still hold definitions
}

}  // namespace
