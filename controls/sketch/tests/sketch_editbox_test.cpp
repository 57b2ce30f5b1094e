// The in-place text editor on the stand-in control: creation, Show over
// rectangles with and without room (toolbar side, margins, the box kept in
// the canvas), Show on a text box (edit by alignment, font, text
// selected), Enter, Escape and Shift+Enter, Commit, growth with the text,
// the alignment switch, the font dialog, borders, and the shape painted
// over the control's drawing.
#include <gtest/gtest.h>

#include <string>

#include "SketchEditBoxStandIn.h"
#include "SketchTestObjects.h"
#include "controls/sketch/ZELSketchIds.h"
#include "controls/sketch/ZELSketchLayer.h"
#include "controls/sketch/ZELSketchTextBox.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fonts.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ModalDialogDriver.h"

static ::testing::Environment* const g_gdiplus =
    ::testing::AddGlobalTestEnvironment(new sketch_test::GdiplusEnvironment);

namespace {

using sketch_test::SketchStandInHost;
using sketch_test::StandInSketch;
using zel::testing::ModalDialogDriver;
using zel::testing::SetModifierKeys;

constexpr COLORREF kImage = RGB(0, 160, 0);

class SketchEditBox : public ::testing::Test {
 protected:
  void SetUp() override {
    sketch_test::MakeSolidImages(images, kImage);
    host.sketch.pBox = &box;
    ASSERT_TRUE(box.Create(&host.sketch, images));
  }
  void TearDown() override {
    SetModifierKeys(false, false);
    box.DestroyWindow();
  }

  // The box's rectangle in the control's client coordinates.
  RECT BoxRect() {
    RECT rc;
    box.GetWindowRect(&rc);
    host.sketch.ScreenToClient(&rc);
    return rc;
  }
  RECT ClientRectOf(CWnd& w) {
    RECT rc;
    w.GetClientRect(&rc);
    return rc;
  }
  // A window's rectangle in the box's client coordinates.
  RECT InBox(CWnd& w) {
    RECT rc;
    w.GetWindowRect(&rc);
    box.ScreenToClient(&rc);
    return rc;
  }
  static std::wstring TextOf(CWnd& w) {
    CString s;
    w.GetWindowText(s);
    return static_cast<LPCWSTR>(s);
  }
  static std::wstring FaceOf(HFONT hFont) {
    LOGFONTW lf = {};
    ::GetObjectW(hFont, sizeof(lf), &lf);
    return lf.lfFaceName;
  }
  static LONG HeightOf(HFONT hFont) {
    LOGFONTW lf = {};
    ::GetObjectW(hFont, sizeof(lf), &lf);
    return lf.lfHeight;
  }
  void Char(UINT ch, bool shift = false, bool ctrl = false) {
    SetModifierKeys(shift, ctrl);
    box.GetCurrentEdit()->SendMessage(WM_CHAR, ch, 1);
    SetModifierKeys(false, false);
  }
  // The text box at that index of a text boxes layer the test owns.
  CZELSketchTextBox& TextBoxAt(int nIndex) {
    while (layer.GetCount() <= nIndex) layer.Add(new CZELSketchTextBox);
    return *layer.GetAt(nIndex);
  }
  void Click(UINT nId) {
    box.SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED),
                    reinterpret_cast<LPARAM>(box.GetDlgItem(nId)->GetSafeHwnd()));
  }

  SketchStandInHost host;
  CGdiPlusBitmapResource images[4];
  CZELSketchEditBox box;
  CZELSketchLayer<CZELSketchTextBox> layer;
};

TEST_F(SketchEditBox, CreateMakesAHiddenBoxWithThreeEditsAndFourButtons) {
  EXPECT_FALSE(box.IsWindowVisible());
  EXPECT_EQ(TextOf(box), L"AASketch Edit");
  EXPECT_EQ(box.GetDlgCtrlID(), IDC_SKETCH_EDIT_BOX);
  EXPECT_EQ(box.GetStyle() & (WS_CHILD | WS_CLIPCHILDREN), DWORD(WS_CHILD | WS_CLIPCHILDREN));
  const DWORD aligns[3] = {ES_LEFT, ES_CENTER, ES_RIGHT};
  for (int a = 0; a < 3; ++a) {
    CZELSketchEdit& e = box.GetEdit(a);
    EXPECT_EQ(e.GetDlgCtrlID(), IDC_SKETCH_EDIT);
    EXPECT_EQ(e.GetStyle() & (ES_CENTER | ES_RIGHT), aligns[a]);
    EXPECT_NE(e.GetStyle() & ES_MULTILINE, 0u);
    EXPECT_EQ(reinterpret_cast<HFONT>(e.SendMessage(WM_GETFONT)), box.GetBaseFont());
    EXPECT_EQ(e.m_nEditedIndex, -1);
  }
  EXPECT_EQ(box.GetCurrentEdit(), &box.GetEdit(CZELSketchEditBox::ALIGN_LEFT));
  const UINT ids[4] = {15206, 15207, 15205, 15208};
  const int xs[4] = {4, 26, 44, 62};
  for (int i = 0; i < 4; ++i) {
    CZELSketchMiniButton& b = box.GetButton(i);
    EXPECT_EQ(b.GetDlgCtrlID(), static_cast<int>(ids[i]));
    EXPECT_EQ(b.m_pImage, &images[i]);
    const RECT rc = InBox(b);
    EXPECT_EQ(rc.left, xs[i]);
    EXPECT_EQ(rc.top, 4);
    EXPECT_EQ(rc.right - rc.left, 16);
    EXPECT_EQ(rc.bottom - rc.top, 15);
    EXPECT_EQ(b.m_bLatched, i == CZELSketchEditBox::BUTTON_LEFT);
  }
  EXPECT_EQ(FaceOf(box.GetBaseFont()), L"Arial");
  HDC hdc = ::GetDC(nullptr);
  EXPECT_EQ(HeightOf(box.GetBaseFont()), -::MulDiv(7, ::GetDeviceCaps(hdc, LOGPIXELSY), 72));
  ::ReleaseDC(nullptr, hdc);
}

TEST_F(SketchEditBox, ShowPlacesTheToolbarWhereTheCanvasLeavesRoom) {
  // The canvas is (20, 40) - (580, 380) in the control.
  struct Case {
    const char* what;
    RECT rc;
    int side;
    RECT box;  // expected, the control's client coordinates
  } cases[] = {
      {"room above", {100, 100, 300, 160}, 1, {96, 77, 310, 170}},
      {"at the top edge", {100, 40, 300, 100}, 2, {96, 40, 310, 129}},
      {"the whole canvas", {20, 40, 580, 380}, 0, {20, 40, 580, 380}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    box.Show(nullptr, k.rc, 1.0f);
    EXPECT_TRUE(box.IsWindowVisible());
    EXPECT_EQ(box.GetToolbarSide(), k.side);
    const RECT rc = BoxRect();
    EXPECT_TRUE(::EqualRect(&rc, &k.box))
        << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
    // The current edit fills the client area less the margins.
    const RECT m = box.GetMargins();
    const RECT e = InBox(*box.GetCurrentEdit());
    const RECT c = ClientRectOf(box);
    EXPECT_EQ(e.left, m.left);
    EXPECT_EQ(e.top, m.top);
    EXPECT_EQ(e.right, c.right - m.right);
    EXPECT_EQ(e.bottom, c.bottom - m.bottom);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box.GetButton(i).IsWindowVisible() != FALSE, k.side != 0);
    if (k.side == 2) {
      // After the box took its size, the buttons sit at its bottom edge.
      EXPECT_EQ(InBox(box.GetButton(3)).top, c.bottom - 19);
    }
    box.Commit();
  }
}

TEST_F(SketchEditBox, ShowOnACentredTextBoxTakesItsEditFontAndText) {
  const std::wstring face = zel::testing::OtherTrueTypeFace(L"Arial");
  ASSERT_FALSE(face.empty());
  CZELSketchTextBox& textBox = TextBoxAt(3);
  textBox.m_nAlignment = 1;
  textBox.SetText(L"Pump house");
  {
    HDC hdc = ::GetDC(nullptr);
    LOGFONTW lf = {};
    lf.lfHeight = -16;
    lf.lfWeight = FW_NORMAL;
    wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    textBox.SetFont(hdc, &lf);
    ::ReleaseDC(nullptr, hdc);
  }
  ASSERT_NE(textBox.m_pFont, nullptr);
  box.Show(&textBox, {100, 100, 300, 160}, 1.5f);
  CZELSketchEdit& centre = box.GetEdit(CZELSketchEditBox::ALIGN_CENTRE);
  EXPECT_EQ(box.GetCurrentEdit(), &centre);
  EXPECT_FALSE(box.GetEdit(CZELSketchEditBox::ALIGN_LEFT).IsWindowVisible());
  EXPECT_TRUE(centre.IsWindowVisible());
  EXPECT_TRUE(box.GetButton(CZELSketchEditBox::BUTTON_CENTRE).m_bLatched);
  EXPECT_FALSE(box.GetButton(CZELSketchEditBox::BUTTON_LEFT).m_bLatched);
  EXPECT_EQ(box.GetEditedIndex(), 3);
  for (int a = 0; a < 3; ++a) EXPECT_EQ(box.GetEdit(a).m_nEditedIndex, 3);
  EXPECT_EQ(TextOf(centre), L"Pump house");
  int s = 0, e = 0;
  centre.GetSel(s, e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 10);
  EXPECT_EQ(::GetFocus(), centre.GetSafeHwnd());
  // The base font is the text box's; the edits show it zoomed.
  EXPECT_EQ(FaceOf(box.GetBaseFont()), face);
  const LONG base = HeightOf(box.GetBaseFont());
  EXPECT_EQ(HeightOf(box.GetZoomedFont()), static_cast<LONG>(static_cast<float>(base) * 1.5f));
  EXPECT_EQ(reinterpret_cast<HFONT>(centre.SendMessage(WM_GETFONT)), box.GetZoomedFont());

  // A new text box afterwards keeps the edit and the font.
  box.Commit();
  box.Show(nullptr, {100, 100, 300, 160}, 1.0f);
  EXPECT_EQ(box.GetCurrentEdit(), &centre);
  EXPECT_EQ(box.GetEditedIndex(), -1);
  EXPECT_EQ(TextOf(centre), L"");
  EXPECT_EQ(FaceOf(box.GetBaseFont()), face);
}

TEST_F(SketchEditBox, EnterCommitsEscapeAbandonsShiftEnterAddsALine) {
  box.Show(nullptr, {100, 100, 300, 160}, 1.0f);
  CZELSketchEdit* pEdit = box.GetCurrentEdit();
  Char('a');
  Char(VK_RETURN, true, false);  // Shift+Enter: a line break
  Char('b');
  Char('\n', false, true);  // Ctrl+Enter's line feed goes to the edit too
  EXPECT_TRUE(box.IsWindowVisible());
  EXPECT_TRUE(host.sketch.commits.empty());
  EXPECT_EQ(TextOf(*pEdit).substr(0, 4), L"a\r\nb");
  Char(VK_RETURN);
  EXPECT_FALSE(box.IsWindowVisible());
  ASSERT_EQ(host.sketch.commits.size(), 1u);
  const sketch_test::CommitRecord& r = host.sketch.commits[0];
  EXPECT_EQ(static_cast<int>(r.wParam), -1);
  EXPECT_EQ(r.lParam, reinterpret_cast<LPARAM>(pEdit));
  EXPECT_EQ(r.text, TextOf(*pEdit));
  EXPECT_FALSE(r.bBoxVisible);  // hidden before the message
  // The focus stays in the hidden edit: an Enter still reaching it commits
  // nothing more.
  Char(VK_RETURN);
  EXPECT_EQ(host.sketch.commits.size(), 1u);

  // Escape on an existing text box: hidden, nothing sent.
  CZELSketchTextBox& textBox = TextBoxAt(0);
  textBox.SetText(L"old");
  box.Show(&textBox, {100, 100, 300, 160}, 1.0f);
  Char('x');
  Char(VK_ESCAPE);
  EXPECT_FALSE(box.IsWindowVisible());
  EXPECT_EQ(host.sketch.commits.size(), 1u);
  EXPECT_STREQ(textBox.m_pszText, L"old");
}

TEST_F(SketchEditBox, CommitSendsTheIndexAndTheEditOnlyWhileOpen) {
  box.Commit();
  EXPECT_TRUE(host.sketch.commits.empty());
  CZELSketchTextBox& textBox = TextBoxAt(7);
  textBox.m_nAlignment = 2;
  textBox.SetText(L"Valve");
  box.Show(&textBox, {100, 100, 300, 160}, 1.0f);
  box.Commit();
  ASSERT_EQ(host.sketch.commits.size(), 1u);
  EXPECT_EQ(host.sketch.commits[0].wParam, 7u);
  EXPECT_EQ(host.sketch.commits[0].lParam,
            reinterpret_cast<LPARAM>(&box.GetEdit(CZELSketchEditBox::ALIGN_RIGHT)));
  EXPECT_EQ(host.sketch.commits[0].text, L"Valve");
  EXPECT_FALSE(host.sketch.commits[0].bBoxVisible);
  EXPECT_FALSE(box.IsOpen());
  box.Commit();
  EXPECT_EQ(host.sketch.commits.size(), 1u);
  // An edit open while the control is hidden is still committed.
  box.Show(&textBox, {100, 100, 300, 160}, 1.0f);
  host.sketch.ShowWindow(SW_HIDE);
  EXPECT_TRUE(box.IsOpen());
  box.Commit();
  host.sketch.ShowWindow(SW_SHOW);
  EXPECT_EQ(host.sketch.commits.size(), 2u);
  EXPECT_FALSE(box.IsOpen());
  // Only the box's own edits are found from a message's lParam.
  int other = 0;
  EXPECT_EQ(box.FindEdit(reinterpret_cast<LPARAM>(&other)), nullptr);
  EXPECT_EQ(box.FindEdit(0), nullptr);
  EXPECT_EQ(box.FindEdit(reinterpret_cast<LPARAM>(&box.GetEdit(1))), &box.GetEdit(1));
}

TEST_F(SketchEditBox, TypingLinesGrowsTheBoxDeletingThemDoesNotShrinkIt) {
  box.Show(nullptr, {100, 100, 300, 130}, 1.0f);
  const RECT before = BoxRect();
  CZELSketchEdit* pEdit = box.GetCurrentEdit();
  for (int i = 0; i < 6; ++i) {
    Char(VK_RETURN, true, false);
    Char('x');
  }
  const RECT grown = BoxRect();
  EXPECT_GT(grown.bottom, before.bottom + 20);
  EXPECT_EQ(grown.top, before.top);
  EXPECT_EQ(grown.left, before.left);
  EXPECT_EQ(grown.right, before.right);
  // The edit grew with it.
  EXPECT_EQ(InBox(*pEdit).bottom, ClientRectOf(box).bottom - box.GetMargins().bottom);
  pEdit->SetSel(0, -1);
  pEdit->ReplaceSel(L"");
  const RECT after = BoxRect();
  EXPECT_TRUE(::EqualRect(&grown, &after));
  // Growth stops at the canvas's bottom edge.
  for (int i = 0; i < 40; ++i) {
    Char(VK_RETURN, true, false);
    Char('y');
  }
  EXPECT_EQ(BoxRect().bottom, host.sketch.canvas.bottom);
}

TEST_F(SketchEditBox, SwitchingTheAlignmentKeepsTextAndSelection) {
  box.Show(nullptr, {100, 100, 300, 160}, 1.0f);
  CZELSketchEdit& left = box.GetEdit(CZELSketchEditBox::ALIGN_LEFT);
  left.SetWindowText(L"hello world");
  left.SetSel(2, 5);
  struct Step {
    UINT id;
    int alignment;
  } steps[] = {{IDC_SKETCH_EDIT_CENTRE, 1}, {IDC_SKETCH_EDIT_RIGHT, 2}, {IDC_SKETCH_EDIT_LEFT, 0}};
  for (const Step& k : steps) {
    SCOPED_TRACE(k.id);
    CZELSketchEdit* pOld = box.GetCurrentEdit();
    Click(k.id);
    CZELSketchEdit& now = box.GetEdit(k.alignment);
    EXPECT_EQ(box.GetCurrentEdit(), &now);
    EXPECT_FALSE(pOld->IsWindowVisible());
    EXPECT_TRUE(now.IsWindowVisible());
    EXPECT_EQ(TextOf(now), L"hello world");
    int s = 0, e = 0;
    now.GetSel(s, e);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(e, 5);
    EXPECT_EQ(::GetFocus(), now.GetSafeHwnd());
    for (int a = 0; a < 3; ++a) EXPECT_EQ(box.GetButton(a + 1).m_bLatched, a == k.alignment);
    EXPECT_FALSE(box.GetButton(CZELSketchEditBox::BUTTON_FONT).m_bLatched);
    const RECT m = box.GetMargins();
    const RECT r = InBox(now);
    EXPECT_EQ(r.left, m.left);
    EXPECT_EQ(r.top, m.top);
  }
  // The commit names the edit in use, whose style gives the alignment.
  Click(IDC_SKETCH_EDIT_CENTRE);
  box.Commit();
  ASSERT_EQ(host.sketch.commits.size(), 1u);
  auto* pEdit = reinterpret_cast<CZELSketchEdit*>(host.sketch.commits[0].lParam);
  EXPECT_NE(pEdit->GetStyle() & ES_CENTER, 0u);
}

TEST_F(SketchEditBox, TheFontButtonChangesTheBaseAndZoomedFonts) {
  box.Show(nullptr, {100, 100, 300, 160}, 2.0f);
  const std::wstring face = zel::testing::OtherTrueTypeFace(L"Arial");
  ASSERT_FALSE(face.empty());
  {
    ModalDialogDriver drive(L"Font", {[](HWND h) { ModalDialogDriver::Click(h, IDCANCEL); }});
    Click(IDC_SKETCH_EDIT_FONT);
    EXPECT_EQ(drive.StepsRun(), 1u);
  }
  EXPECT_EQ(FaceOf(box.GetBaseFont()), L"Arial");
  EXPECT_EQ(::GetFocus(), box.GetCurrentEdit()->GetSafeHwnd());
  {
    ModalDialogDriver drive(
        L"Font", {[&face](HWND h) { zel::testing::ChooseFontFace(h, face); },
                  [](HWND h) { ModalDialogDriver::Click(h, IDOK); }});
    Click(IDC_SKETCH_EDIT_FONT);
    EXPECT_EQ(drive.StepsRun(), 2u);
    EXPECT_FALSE(drive.TimedOut());
  }
  EXPECT_EQ(FaceOf(box.GetBaseFont()), face);
  EXPECT_EQ(FaceOf(box.GetZoomedFont()), face);
  EXPECT_EQ(HeightOf(box.GetZoomedFont()),
            static_cast<LONG>(static_cast<float>(HeightOf(box.GetBaseFont())) * 2.0f));
  for (int a = 0; a < 3; ++a)
    EXPECT_EQ(reinterpret_cast<HFONT>(box.GetEdit(a).SendMessage(WM_GETFONT)),
              box.GetZoomedFont());
  EXPECT_EQ(::GetFocus(), box.GetCurrentEdit()->GetSafeHwnd());
}

TEST_F(SketchEditBox, MovesAndResizesStayInsideTheCanvas) {
  box.Show(nullptr, {100, 100, 300, 160}, 1.0f);
  box.SetWindowPos(nullptr, 0, 10, 214, 93, SWP_NOZORDER);  // 20 left of and 30 above the canvas
  RECT rc = BoxRect();
  EXPECT_EQ(rc.left, 20);
  EXPECT_EQ(rc.top, 40);
  EXPECT_EQ(rc.right, 214);
  EXPECT_EQ(rc.bottom, 103);
  box.SetWindowPos(nullptr, 0, 0, 10, 10, SWP_NOZORDER | SWP_NOMOVE);
  rc = BoxRect();
  EXPECT_EQ(rc.right - rc.left, 82);
  EXPECT_EQ(rc.bottom - rc.top, 40);
  box.SetWindowPos(nullptr, 0, 0, 900, 900, SWP_NOZORDER | SWP_NOMOVE);
  rc = BoxRect();
  EXPECT_EQ(rc.right, 580);
  EXPECT_EQ(rc.bottom, 380);
}

TEST_F(SketchEditBox, TheStripBeyondTheTabLetsTheMousePass) {
  box.Show(nullptr, {100, 100, 300, 160}, 1.0f);  // toolbar on top
  RECT w;
  box.GetWindowRect(&w);
  auto hit = [&](int dx, int dy) {
    return box.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(w.left + dx, w.top + dy));
  };
  EXPECT_EQ(hit(30, 8), HTCLIENT);
  EXPECT_EQ(hit(120, 8), HTTRANSPARENT);
  EXPECT_EQ(hit(120, 21), HTTOP);
  EXPECT_EQ(hit(1, 50), HTLEFT);
  EXPECT_EQ(hit(60, 50), HTCLIENT);
}

TEST_F(SketchEditBox, TheShapeLiesOverTheControlsDrawing) {
  // Box at x 176 in the control: the stand-in's colours change at x 200.
  box.Show(nullptr, {180, 100, 380, 160}, 1.0f);
  const RECT c = ClientRectOf(box);
  ASSERT_EQ(box.GetToolbarSide(), 1);
  zel::testing::DibTarget dib(c.right, c.bottom);
  dib.Fill(0xFF000000);
  {
    zel::testing::DibDC dc(dib);
    box.Paint(&dc);
  }
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
  // Beyond the tab on the toolbar side: the control, at that place.
  EXPECT_EQ(dib.Pixel(100, 5), StandInSketch::kRightColor);
  EXPECT_EQ(dib.Pixel(c.right - 1, 10), StandInSketch::kRightColor);
  // The tab's rounded corner: the control (x 176 < 200 is its red part).
  EXPECT_EQ(dib.Pixel(0, 0), StandInSketch::kLeftColor);
  // Inside the tab: the face; its frame and the separator in the shadow.
  EXPECT_EQ(dib.Pixel(40, 1), face);
  EXPECT_EQ(dib.Pixel(40, 0), shadow);
  EXPECT_EQ(dib.Pixel(22, 10), shadow);
  EXPECT_EQ(dib.Pixel(21, 10), face);
  // The frame around the edit, one pixel out.
  const RECT m = box.GetMargins();
  EXPECT_EQ(dib.Pixel(m.left - 1, 40), shadow);
  EXPECT_EQ(dib.Pixel(m.left - 2, 40), face);
  // The stand-in was asked for the box's rectangle.
  ASSERT_FALSE(host.sketch.drawn.empty());
  EXPECT_EQ(host.sketch.drawn.back(), CRect(BoxRect()));
}

}  // namespace
