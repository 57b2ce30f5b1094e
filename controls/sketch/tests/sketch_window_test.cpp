// The Sketch's window in the test process: what creation makes, the keys
// with the keyboard state set, the wheel, the pickers, the cursor table,
// the scroll bars and the hover tracker.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "SketchOnForm.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"

namespace {

using Access = CZELSketchCtrlTestAccess;

using zel::testing::SetModifierKeys;

// Drives a real control window on a form through messages and reads the result from its members.
// The base fixture supplies the control, the form, the client rectangle and the helpers Screen and
// Square.
class SketchWindow : public SketchOnForm {
 protected:
  void SetUp() override {
    SketchOnForm::SetUp();
    // A failed ASSERT in the base SetUp leaves only that function, so this one has to stop by
    // itself before it uses the control.
    if (HasFatalFailure()) return;
    m_a = std::make_unique<Access>(m_p);
    SetModifierKeys(false, false);
  }
  void TearDown() override {
    // The modifier state outlives a test, so it is cleared even when a test stopped halfway with
    // Ctrl or Shift down.
    SetModifierKeys(false, false);
    // m_a is null when SetUp stopped early. Otherwise the selection is emptied before the base
    // fixture takes down the control and its objects.
    if (m_a) m_a->m_selection.RemoveAll(FALSE);
    m_a.reset();
    SketchOnForm::TearDown();
  }
  HWND Hwnd() const { return m_p->GetSafeHwnd(); }
  // Builds lParam as Windows does: the low word is a repeat count of 1, bit 30 says the key was
  // down before, and bit 31 marks a release. A first press is therefore 1, a repeat 0x40000001 and
  // a release 0xC0000001.
  void Key(UINT nChar, bool bDown = true, bool bRepeat = false) {
    const LPARAM lParam = bDown ? (bRepeat ? 0x40000001 : 1) : static_cast<LPARAM>(0xC0000001);
    ::SendMessageW(Hwnd(), bDown ? WM_KEYDOWN : WM_KEYUP, nChar, lParam);
  }
  void Press(UINT nChar) {
    Key(nChar);
    Key(nChar, false);
  }
  // Takes client coordinates but sends screen ones, because WM_MOUSEWHEEL carries the pointer's
  // screen position. The flags go into the low word and the signed delta into the high word.
  LRESULT Wheel(int nDelta, UINT nFlags, POINT ptClient) {
    const POINT pt = Screen(ptClient.x, ptClient.y);
    return ::SendMessageW(Hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(nFlags, nDelta),
                          MAKELPARAM(pt.x, pt.y));
  }
  // The zoom list's entry as the user picks it.
  void Pick(CComboBox& box, int nIndex) {
    // SetCurSel sends no notification, so CBN_SELCHANGE is sent by hand to let the control react
    // as it would to a user.
    box.SetCurSel(nIndex);
    ::SendMessageW(Hwnd(), WM_COMMAND, MAKEWPARAM(box.GetDlgCtrlID(), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(box.GetSafeHwnd()));
  }
  static std::wstring Text(CComboBox& box, int n) {
    wchar_t text[64] = {};
    ::SendMessageW(box.GetSafeHwnd(), CB_GETLBTEXT, n, reinterpret_cast<LPARAM>(text));
    return text;
  }
  // Gives an empty string when the list has no selection, which is the case at a zoom that has no
  // entry.
  std::wstring ZoomText() {
    const int n = m_a->m_cbZoom.GetCurSel();
    if (n < 0) return L"";
    return Text(m_a->m_cbZoom, n);
  }
  // Places a label without recording it. The text rectangle is set by hand to 20 by 10, so bounds
  // and hit tests do not depend on measuring a font.
  CZELSketchLabel* Label(float x, float y) {
    auto* p = new CZELSketchLabel;
    p->SetText(L"L");
    p->m_fAnchorX = x;
    p->m_fAnchorY = y;
    p->m_rcText = CZELSketchRect(x, y, 20.0f, 10.0f);
    m_a->m_layers.labels.Add(p);
    return p;
  }
  static float Top(CZELSketchObject* p) {
    CZELSketchRect rc;
    p->GetBounds(rc);
    return rc.Y;
  }
  std::unique_ptr<Access> m_a;
};

// --- Creation ---

TEST_F(SketchWindow, CreationMakesThePickersScrollBarsTooltipAndCursors) {
  // Expected number of entries and initial selection for each picker, in that order after the id.
  struct Picker {
    int id;
    int count;
    int selected;
  } pickers[] = {{IDC_SKETCH_ZOOM, 9, 2},
                 {IDC_SKETCH_LINE_WIDTH, 6, 2},
                 {IDC_SKETCH_LINE_STYLE, 5, 0},
                 {IDC_SKETCH_PAGE_SIZE, 2, 0}};
  for (const Picker& k : pickers) {
    HWND h = ::GetDlgItem(Hwnd(), k.id);
    ASSERT_NE(h, nullptr) << k.id;
    EXPECT_TRUE(::IsWindowVisible(h)) << k.id;
    EXPECT_EQ(::SendMessageW(h, CB_GETCOUNT, 0, 0), k.count) << k.id;
    EXPECT_EQ(::SendMessageW(h, CB_GETCURSEL, 0, 0), k.selected) << k.id;
  }
  EXPECT_EQ(ZoomText(), L"100%");
  EXPECT_EQ(Text(m_a->m_cbPageSize, 0), L"Half Page");
  // The owner-drawn pickers keep their texts as item data.
  EXPECT_STREQ(reinterpret_cast<LPCWSTR>(m_a->m_cbLineWidth.GetItemData(2)), L"2 pt");
  EXPECT_EQ(m_a->m_fZoom, 1.0f);
  for (int id : {IDC_SKETCH_PANES_SCROLL, IDC_SKETCH_HORZ_SCROLL, IDC_SKETCH_VERT_SCROLL})
    EXPECT_NE(::GetDlgItem(Hwnd(), id), nullptr) << id;
  // One tool per toolbar item with a tooltip, numbered by index + 1.
  ASSERT_NE(m_a->m_toolTip.GetSafeHwnd(), nullptr);
  EXPECT_EQ(::SendMessageW(m_a->m_toolTip.GetSafeHwnd(), TTM_GETTOOLCOUNT, 0, 0), 11);
  TTTOOLINFOW ti = {};
  ti.cbSize = sizeof(ti);
  ti.hwnd = Hwnd();
  // The id is the item's index plus one, so item 18 is asked for as 19. The rectangle that comes
  // back is the button's area in client pixels.
  ti.uId = 19;  // "Insert Points", item 18
  WCHAR text[80] = {};
  // TTM_GETTOOLINFOW copies the tool's text into this buffer, so it must be set before the message
  // is sent.
  ti.lpszText = text;
  ASSERT_TRUE(::SendMessageW(m_a->m_toolTip.GetSafeHwnd(), TTM_GETTOOLINFOW, 0,
                             reinterpret_cast<LPARAM>(&ti)));
  EXPECT_EQ(ti.rect.left, 618);
  EXPECT_EQ(ti.rect.top, 2);
  EXPECT_EQ(ti.rect.right, 641);
  EXPECT_EQ(ti.rect.bottom, 24);
  EXPECT_STREQ(text, L"Insert Points");
  // The library's two cursors, not a system one.
  EXPECT_NE(m_a->m_hCursorEraser, nullptr);
  EXPECT_NE(m_a->m_hCursorText, nullptr);
  EXPECT_NE(m_a->m_hCursorEraser, m_a->m_hCursorText);
  EXPECT_NE(m_a->m_hCursorEraser, m_a->m_hCursorArrow);
  // No border of its own.
  EXPECT_EQ(::GetWindowLongW(Hwnd(), GWL_STYLE) & WS_BORDER, 0);
  EXPECT_EQ(::GetWindowLongW(Hwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(m_p->GetBorderType(), 0);
}

// Resources from a module without the library's images: no window at all.
TEST(SketchWindowResources, CreationFailsWithoutAnImage) {
  HWND hForm = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 800, 400, nullptr, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(hForm, nullptr);
  const HINSTANCE hOld = AfxGetResourceHandle();
  // ole32.dll is already loaded in the process, so the handle is valid, but a lookup for the
  // library's images there finds nothing.
  AfxSetResourceHandle(::GetModuleHandleW(L"ole32.dll"));
  auto* p = new CZELSketchCtrl;
  const BOOL bMade = p->CreateControlWindow(hForm, CRect(0, 0, 760, 380));
  // The resource handle applies to the whole module state. It is restored before any check, so a
  // failure here cannot spoil later tests.
  AfxSetResourceHandle(hOld);
  // Either way of failing is accepted: creation returns FALSE, or it leaves no window behind.
  EXPECT_FALSE(bMade && p->GetSafeHwnd() != nullptr);
  p->ExternalRelease();
  ::DestroyWindow(hForm);
}

// Each picker prints its chosen entry: text or sample in the window's
// colour inside its field.
TEST_F(SketchWindow, ThePickersShowTheirEntries) {
  for (int id : {IDC_SKETCH_ZOOM, IDC_SKETCH_LINE_WIDTH, IDC_SKETCH_LINE_STYLE,
                 IDC_SKETCH_PAGE_SIZE}) {
    HWND h = ::GetDlgItem(Hwnd(), id);
    ASSERT_NE(h, nullptr);
    RECT rc;
    ::GetClientRect(h, &rc);
    zel::testing::DibTarget dib(rc.right, rc.bottom);
    // The mid-grey background is brighter than the limit used below, so pixels the picker does not
    // paint are not counted as dark.
    dib.Fill(0xFF808080);
    ::SendMessageW(h, WM_PRINT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT | PRF_NONCLIENT);
    ::GdiFlush();
    // Counts dark pixels inside the field. Four pixels at each edge and the width of the drop-down
    // button at the right are left out, so a frame or an arrow cannot pass for an entry. The
    // packed colour is compared as one number, which makes red weigh most.
    int nDark = 0;
    for (int y = 4; y < rc.bottom - 4; ++y)
      for (int x = 4; x < rc.right - ::GetSystemMetrics(SM_CXVSCROLL) - 4; ++x)
        if ((dib.Argb(x, y) & 0xFFFFFF) < 0x404040) ++nDark;
    EXPECT_GT(nDark, 5) << id;
  }
}

// Sends the notification a tooltip uses to ask for its text. The control must fill in the text for
// its own tooltip only.
TEST_F(SketchWindow, TheTooltipAsksTheControlForButtonZerosText) {
  NMTTDISPINFOW info = {};
  info.hdr.hwndFrom = m_a->m_toolTip.GetSafeHwnd();
  info.hdr.code = TTN_GETDISPINFOW;
  info.hdr.idFrom = 12;
  EXPECT_EQ(::SendMessageW(Hwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info)), 0);
  ASSERT_NE(info.lpszText, nullptr);
  EXPECT_STREQ(info.lpszText, L"Select Objects");
  // Another sender is not answered.
  NMTTDISPINFOW other = info;
  other.lpszText = nullptr;
  other.hdr.hwndFrom = m_hForm;
  ::SendMessageW(Hwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&other));
  EXPECT_EQ(other.lpszText, nullptr);
}

TEST_F(SketchWindow, DestructionEmptiesTheDrawingAndTheLibrary) {
  Square(40.0f, 40.0f, 16.0f);
  Label(100.0f, 100.0f);
  m_a->m_predrawnLibrary.Add(new CZELSketchPredrawnObject);
  // Records the label's addition, so there is a step to lose. The history and the layer now both
  // refer to the label, and it must be deleted only once.
  m_a->m_undo.AddAction(new CZELSketchActionAddObject(m_a->m_layers.labels.GetAt(0)));
  // Destroys the window but not the control object, which is why its members can still be read
  // below.
  m_p->DestroyWindow();
  EXPECT_EQ(m_a->m_layers.shapes.GetCount(), 0);
  EXPECT_EQ(m_a->m_layers.points.GetCount(), 0);
  EXPECT_EQ(m_a->m_layers.labels.GetCount(), 0);
  EXPECT_EQ(m_a->m_predrawnLibrary.GetCount(), 0);
  EXPECT_FALSE(m_a->m_undo.CanUndo());
}

// --- Keys ---

TEST_F(SketchWindow, SpaceHoldsTheSelectToolUntilReleased) {
  ASSERT_EQ(m_a->m_nTool, TOOL_DRAW_SHAPE);
  Key(VK_SPACE);
  EXPECT_EQ(m_a->m_nTool, TOOL_SELECT);
  EXPECT_TRUE(m_a->m_bSpaceSelect);
  // A repeat must not be taken for a new press. If it stored the current tool again, that would be
  // Select, and the release could not return to the shape tool.
  Key(VK_SPACE, true, true);  // the key repeats
  EXPECT_EQ(m_a->m_nTool, TOOL_SELECT);
  Key(VK_SPACE, false);
  EXPECT_EQ(m_a->m_nTool, TOOL_DRAW_SHAPE);
  EXPECT_FALSE(m_a->m_bSpaceSelect);
  // With Select already the tool, Space changes nothing either way.
  m_p->SetTool(TOOL_SELECT);
  Press(VK_SPACE);
  EXPECT_EQ(m_a->m_nTool, TOOL_SELECT);
  EXPECT_FALSE(m_a->m_bSpaceSelect);
}

// Runs Delete, undo, redo and select all on a single label, so each count tells whether a key had
// an effect.
TEST_F(SketchWindow, CtrlCommandsWithoutShiftOnly) {
  m_p->SetTool(TOOL_SELECT);
  Label(100.0f, 100.0f);
  m_a->m_selection.Add(m_a->m_layers.labels.GetAt(0));
  Press(VK_DELETE);
  ASSERT_EQ(m_a->m_layers.labels.GetCount(), 0);
  EXPECT_EQ(m_a->m_selection.GetCount(), 0);
  // The first argument is Shift and the second is Ctrl, so this holds both.
  SetModifierKeys(true, true);
  Press('Z');
  EXPECT_EQ(m_a->m_layers.labels.GetCount(), 0) << "Ctrl+Shift+Z does not undo";
  SetModifierKeys(false, true);
  Press('Z');
  EXPECT_EQ(m_a->m_layers.labels.GetCount(), 1) << "Ctrl+Z undoes the Delete";
  Press('Y');
  EXPECT_EQ(m_a->m_layers.labels.GetCount(), 0) << "Ctrl+Y redoes it";
  // Brings the label back, so that Ctrl+A has something to select.
  Press('Z');
  Press('A');
  EXPECT_EQ(m_a->m_selection.GetCount(), 1) << "Ctrl+A selects all";
  SetModifierKeys(false, false);
  // Without Ctrl the letter is no command; the selection keeps its one label.
  Press('A');
  EXPECT_EQ(m_a->m_selection.GetCount(), 1);
}

// With snapping on, a shape moves by the grid step of 8 without Shift. A label moves by 1, and by
// 8 with Shift.
TEST_F(SketchWindow, ArrowsMoveByOneOrByTheGrid) {
  m_p->SetTool(TOOL_SELECT);
  ASSERT_TRUE(m_a->m_bSnapToGrid);
  struct Case {
    bool bShape;
    bool bShift;
    UINT nChar;
    float dx, dy;
  } cases[] = {
      {true, false, VK_DOWN, 0.0f, 8.0f},  {true, false, VK_LEFT, -8.0f, 0.0f},
      {false, false, VK_DOWN, 0.0f, 1.0f}, {false, false, VK_RIGHT, 1.0f, 0.0f},
      {false, true, VK_UP, 0.0f, -8.0f},   {false, true, VK_RIGHT, 8.0f, 0.0f},
  };
  for (const Case& k : cases) {
    CZELSketchObject* p = k.bShape ? static_cast<CZELSketchObject*>(Square(40.0f, 40.0f, 16.0f))
                                   : Label(100.0f, 100.0f);
    // Objects from earlier rows stay in the drawing, so the selection is emptied first and only
    // the new object moves.
    m_a->m_selection.RemoveAll(TRUE);
    m_a->m_selection.Add(p);
    CZELSketchRect before, after;
    p->GetBounds(before);
    SetModifierKeys(k.bShift, false);
    Press(k.nChar);
    SetModifierKeys(false, false);
    p->GetBounds(after);
    EXPECT_EQ(after.X - before.X, k.dx) << k.bShape << " " << k.nChar;
    EXPECT_EQ(after.Y - before.Y, k.dy) << k.bShape << " " << k.nChar;
  }
}

// The first press opens an undo group, the repeats add to it and the release closes it. The whole
// movement is then one step.
TEST_F(SketchWindow, AHeldArrowIsOneUndoStep) {
  m_p->SetTool(TOOL_SELECT);
  CZELSketchShape* s = Square(40.0f, 40.0f, 16.0f);
  m_a->m_selection.Add(s);
  Key(VK_DOWN);
  for (int i = 0; i < 3; ++i) Key(VK_DOWN, true, true);
  Key(VK_DOWN, false);
  // One press and three repeats make four moves of 8: 40 + 32 = 72.
  EXPECT_EQ(Top(s), 40.0f + 4 * 8.0f);
  EXPECT_FALSE(m_a->m_undo.IsGroupOpen());
  m_p->Undo();
  EXPECT_EQ(Top(s), 40.0f);
  EXPECT_FALSE(m_a->m_undo.CanUndo());
  m_p->Redo();
  EXPECT_EQ(Top(s), 72.0f);
}

// The new extent is the old one squared, divided by the old one minus the step to grow or plus the
// step to shrink. The top edge stays in place.
TEST_F(SketchWindow, CtrlArrowsResizeAndRefuseAnExtentAtTheStep) {
  m_p->SetTool(TOOL_SELECT);
  CZELSketchShape* s = Square(40.0f, 40.0f, 16.0f);
  m_a->m_selection.Add(s);
  SetModifierKeys(false, true);
  Press(VK_DOWN);  // 16 * 16 / (16 - 8)
  CZELSketchRect rc;
  s->GetBounds(rc);
  EXPECT_EQ(rc.Y, 40.0f);
  EXPECT_EQ(rc.Height, 32.0f);
  Press(VK_UP);  // 32 * 32 / (32 + 8)
  s->GetBounds(rc);
  EXPECT_FLOAT_EQ(rc.Height, 25.6f);
  // An 8-wide square cannot grow by its own width: nothing happens.
  CZELSketchShape* t = Square(200.0f, 200.0f, 8.0f);
  m_a->m_selection.RemoveAll(TRUE);
  m_a->m_selection.Add(t);
  const int nSteps = m_a->m_undo.GetCount();
  Press(VK_RIGHT);
  t->GetBounds(rc);
  EXPECT_EQ(rc.Width, 8.0f);
  EXPECT_TRUE(std::isfinite(rc.Width));
  EXPECT_EQ(m_a->m_undo.GetCount(), nSteps);
}

TEST_F(SketchWindow, MinusZoomsOutToSixtyPercentAndStops) {
  // Each press takes off 0.2: 1.0, 0.8, 0.6. The third press is already at the lower limit and
  // changes nothing.
  const float expected[] = {0.8f, 0.6f, 0.6f};
  for (float z : expected) {
    Press(VK_SUBTRACT);
    EXPECT_FLOAT_EQ(m_a->m_fZoom, z);
    EXPECT_EQ(m_a->m_cbZoom.GetCurSel(), CB_ERR) << "no entry for " << z;
  }
  // Two steps of 0.2 lead from 0.6 back to 1.0, which has an entry, so the list shows a selection
  // again. One more step to 1.2 clears it.
  for (int i = 0; i < 2; ++i) Press(VK_OEM_PLUS);
  EXPECT_EQ(ZoomText(), L"100%");
  Press(VK_ADD);
  EXPECT_EQ(m_a->m_cbZoom.GetCurSel(), CB_ERR);
}

// --- Wheel ---

TEST_F(SketchWindow, CtrlWheelZoomsByFifthsDownToSixtyPercent) {
  const POINT pt = {400, 200};
  EXPECT_TRUE(Wheel(-120, MK_CONTROL, pt));
  EXPECT_FLOAT_EQ(m_a->m_fZoom, 0.8f);
  EXPECT_TRUE(Wheel(-120, MK_CONTROL, pt));
  EXPECT_FLOAT_EQ(m_a->m_fZoom, 0.6f);
  EXPECT_TRUE(Wheel(-120, MK_CONTROL, pt));
  EXPECT_FLOAT_EQ(m_a->m_fZoom, 0.6f);
  EXPECT_EQ(m_a->m_cbZoom.GetCurSel(), CB_ERR);
  // Puts the zoom back directly, without touching the list, so the next notch starts from 1.0.
  m_a->m_fZoom = 1.0f;
  Wheel(120, MK_CONTROL, pt);
  EXPECT_EQ(m_a->m_cbZoom.GetCurSel(), CB_ERR) << "no entry for 120%";
  // Four more notches go from 1.2 over 1.4, 1.6 and 1.8 to 2.0, where the list has an entry again.
  for (int i = 0; i < 4; ++i) Wheel(120, MK_CONTROL, pt);
  EXPECT_FLOAT_EQ(m_a->m_fZoom, 2.0f);
  EXPECT_EQ(ZoomText(), L"200%");
}

TEST_F(SketchWindow, TheWheelOutsideTheDrawingIsNotHandled) {
  // One point each on the toolbar, the pane column and the divider. A false result leaves the
  // message unhandled, and the zoom must not change.
  const POINT outside[] = {{400, 10}, {60, 200}, {152, 200}};
  for (const POINT& pt : outside) {
    EXPECT_FALSE(Wheel(-120, MK_CONTROL, pt)) << pt.x << "," << pt.y;
    EXPECT_EQ(m_a->m_fZoom, 1.0f);
  }
}

TEST_F(SketchWindow, TheWheelScrollsALineDownOrShiftedRight) {
  // At double size the page is larger than the canvas, so both bars appear once the layout has
  // run. Without them there would be no position to check.
  m_a->m_fZoom = 2.0f;
  m_p->LayoutCanvasScrollBars();
  ASSERT_TRUE(m_a->m_sbVert.IsWindowVisible());
  ASSERT_TRUE(m_a->m_sbHorz.IsWindowVisible());
  Wheel(-240, 0, {400, 200});  // two notches: one line
  EXPECT_EQ(m_a->m_sbVert.GetScrollPos(), 10);
  // Shift sends the movement to the horizontal bar. The position is 10 here after a delta of -120,
  // just as it was after -240 on the vertical bar.
  Wheel(-120, MK_SHIFT, {400, 200});
  EXPECT_EQ(m_a->m_sbHorz.GetScrollPos(), 10);
  Wheel(120, 0, {400, 200});
  EXPECT_EQ(m_a->m_sbVert.GetScrollPos(), 0);
}

// --- Pickers ---

TEST_F(SketchWindow, ZoomEntryKeepsTheCanvasCentre) {
  const RECT& rc = m_client;
  // The canvas begins two pixels right of the divider and 26 pixels below the client top, so its
  // centre is the mean of those edges and the right and bottom ones.
  const POINT centre = {(rc.left + rc.right + 2 + m_a->m_nDividerPos) / 2,
                        (rc.top + rc.bottom + 26) / 2};
  float x0, y0;
  // Notes which page point lies under the centre, so the same question can be asked after the
  // zoom.
  m_p->ClientToPage(centre, x0, y0, FALSE);
  Pick(m_a->m_cbZoom, 6);  // "200%"
  EXPECT_EQ(m_a->m_fZoom, 2.0f);
  float x1, y1;
  m_p->ClientToPage(centre, x1, y1, FALSE);
  // Scroll positions are whole pixels, so the point may shift by a fraction; one page unit is
  // allowed.
  EXPECT_NEAR(x1, x0, 1.0f);
  EXPECT_NEAR(y1, y0, 1.0f);
  // Shows that the centre was held by scrolling and not because the view happened to stay put.
  EXPECT_GT(m_a->m_sbVert.GetScrollPos(), 0);
}

TEST_F(SketchWindow, PageSizeEntries) {
  struct Case {
    int index;
    LONG scroll;
    // The three heights belong together: the scroll size is the page plus 10 and the grid ends 8
    // above the page bottom, as in 753, 743, 735. Entry 1 comes first because entry 0 is selected
    // at the start.
    float page, grid;
  } cases[] = {{1, 753, 743.0f, 735.0f}, {0, 353, 343.0f, 335.0f}};
  for (const Case& k : cases) {
    Pick(m_a->m_cbPageSize, k.index);
    EXPECT_EQ(m_a->m_sizeScroll.cy, k.scroll) << k.index;
    EXPECT_EQ(m_a->m_fPageHeight, k.page) << k.index;
    EXPECT_EQ(m_a->m_fGridBottom, k.grid) << k.index;
    EXPECT_EQ(m_a->m_nPageSize, k.index);
  }
}

// The pickers write their choice into the cursor point. "Hairline" is stored as width 0, not as a
// small positive width.
TEST_F(SketchWindow, WidthAndStyleEntriesReachTheCursorPoint) {
  Pick(m_a->m_cbLineWidth, 0);  // "Hairline"
  EXPECT_EQ(m_a->m_ptCursor.m_fLineWidth, 0.0f);
  Pick(m_a->m_cbLineWidth, 4);
  EXPECT_EQ(m_a->m_ptCursor.m_fLineWidth, 4.0f);
  Pick(m_a->m_cbLineStyle, 3);
  EXPECT_EQ(m_a->m_ptCursor.m_nLineStyle, 3);
}

// --- Cursor ---

TEST_F(SketchWindow, TheCursorTable) {
  Access& a = *m_a;
  const HCURSOR hArrow = a.m_hCursorArrow, hHand = a.m_hCursorHand;
  struct Case {
    const char* what;
    bool bMenu;
    int area;
    int tool;
    int handle;
    bool bHot;
    HCURSOR expected;
  } cases[] = {
      {"menu", true, HOVER_DIVIDER, TOOL_SELECT, -1, false, hHand},
      {"divider", false, HOVER_DIVIDER, TOOL_SELECT, -1, false, a.m_hCursorDivider},
      {"eraser", false, HOVER_PAGE, TOOL_ERASER, 2, true, a.m_hCursorEraser},
      {"text", false, HOVER_PAGE, TOOL_TEXT_BOX, -1, false, a.m_hCursorText},
      {"points handle", false, HOVER_PAGE, TOOL_EDIT_POINTS, 3, false, hHand},
      {"handle 3", false, HOVER_PAGE, TOOL_SELECT, 3, false, a.m_aTrackerCursors[3]},
      {"handle 5", false, HOVER_PAGE, TOOL_SELECT, 5, false, a.m_hCursorDivider},
      {"drawing", false, HOVER_PAGE, TOOL_DRAW_OVAL, -1, true, nullptr},
      {"hot", false, HOVER_PAGE, TOOL_SELECT, -1, true, hHand},
      {"paper", false, HOVER_PAGE, TOOL_SELECT, -1, false, hArrow},
      {"tool pane", false, HOVER_PANES, TOOL_SELECT, -1, false, hArrow},
      {"toolbar", false, HOVER_TOOLBAR, TOOL_SELECT, -1, false, hArrow},
  };
  CZELSketchLabel* pLabel = Label(100.0f, 100.0f);
  // A cursor no row expects is set before each message, so a handler that does nothing fails the
  // row instead of passing on the cursor left by the previous one.
  const HCURSOR hSentinel = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32515));  // IDC_CROSS
  for (const Case& k : cases) {
    // The hover state is written directly and no mouse move is sent, so only the choice of cursor
    // is tested here.
    a.m_nTool = k.tool;
    a.m_bMenuShown = k.bMenu;
    a.m_nHoverArea = k.area;
    a.m_nTrackerHandle = k.handle;
    a.m_pHotObject = k.bHot ? pLabel : nullptr;
    ::SetCursor(hSentinel);
    EXPECT_TRUE(::SendMessageW(Hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Hwnd()),
                               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(::GetCursor(), k.expected) << k.what;
  }
  // A hot pane entry shows the hand.
  a.m_pHotObject = nullptr;
  a.m_bMenuShown = false;
  a.m_nHoverArea = HOVER_PANES;
  a.m_nHotPaneItem = 2;
  ::SendMessageW(Hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Hwnd()), HTCLIENT);
  EXPECT_EQ(::GetCursor(), hHand);
  a.m_nHotPaneItem = -1;
}

// --- Scroll bars ---

TEST_F(SketchWindow, ScrollRequestsStepTheCanvasAndThePanes) {
  // The zoom makes the vertical range long enough for a full page step. The limit is read from the
  // bar, because it depends on the size of the window.
  m_a->m_fZoom = 3.0f;
  m_p->LayoutCanvasScrollBars();
  ASSERT_TRUE(m_a->m_sbVert.IsWindowVisible());
  const int nLimit = m_a->m_sbVert.GetScrollLimit();
  // A line is 10 and a page is 50. Steps past either end stay at 0 or at the limit, and
  // SB_ENDSCROLL moves nothing.
  struct Case {
    UINT code;
    int from, to;
  } cases[] = {{SB_LINEDOWN, 0, 10},      {SB_PAGEDOWN, 10, 60},  {SB_LINEUP, 60, 50},
               {SB_PAGEUP, 50, 0},        {SB_LINEUP, 0, 0},      {SB_BOTTOM, 0, nLimit},
               {SB_LINEDOWN, nLimit, nLimit}, {SB_TOP, nLimit, 0}, {SB_ENDSCROLL, 0, 0}};
  for (const Case& k : cases) {
    // Each row sets its own start, so one wrong step does not carry over into the next.
    m_a->m_sbVert.SetScrollPos(k.from);
    ::SendMessageW(Hwnd(), WM_VSCROLL, MAKEWPARAM(k.code, 0),
                   reinterpret_cast<LPARAM>(m_a->m_sbVert.GetSafeHwnd()));
    EXPECT_EQ(m_a->m_sbVert.GetScrollPos(), k.to) << k.code << " from " << k.from;
  }
  m_a->m_sbHorz.SetScrollPos(0);
  ::SendMessageW(Hwnd(), WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0),
                 reinterpret_cast<LPARAM>(m_a->m_sbHorz.GetSafeHwnd()));
  EXPECT_EQ(m_a->m_sbHorz.GetScrollPos(), 50);
  // The pane column's bar steps by rows.
  SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE, 0, 20, 5};
  m_a->m_sbPanes.SetScrollInfo(&si, FALSE);
  m_a->m_sbPanes.SetScrollPos(0);
  ::SendMessageW(Hwnd(), WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0),
                 reinterpret_cast<LPARAM>(m_a->m_sbPanes.GetSafeHwnd()));
  ::SendMessageW(Hwnd(), WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0),
                 reinterpret_cast<LPARAM>(m_a->m_sbPanes.GetSafeHwnd()));
  EXPECT_EQ(m_a->m_sbPanes.GetScrollPos(), 6);
}

// --- Hover ---

TEST_F(SketchWindow, HoverFindsAreasButtonsAndTheHotObject) {
  m_p->SetTool(TOOL_SELECT);
  // The control tracks hovering in WM_NCHITTEST, which carries screen coordinates. Sending it
  // directly avoids moving the real pointer.
  auto hover = [&](int x, int y) {
    const POINT pt = Screen(x, y);
    ::SendMessageW(Hwnd(), WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
  };
  hover(10, 10);  // "Select Objects"
  EXPECT_EQ(m_a->m_nHoverArea, HOVER_TOOLBAR);
  EXPECT_EQ(m_a->m_nHotButton, 0);
  hover(151, 200);
  EXPECT_EQ(m_a->m_nHoverArea, HOVER_DIVIDER);
  hover(60, 200);
  EXPECT_EQ(m_a->m_nHoverArea, HOVER_PANES);
  EXPECT_EQ(m_a->m_nHotButton, -1);

  // Page (x, y) lies at client (x + 155, y + 29) at zoom 1.
  CZELSketchShape* big = Square(40.0f, 40.0f, 100.0f);
  CZELSketchShape* small = Square(40.0f, 40.0f, 30.0f);
  hover(155 + 40, 29 + 60);  // on both left edges: the smaller wins
  EXPECT_EQ(m_a->m_nHoverArea, HOVER_PAGE);
  EXPECT_EQ(m_a->m_pHotObject, small);
  EXPECT_TRUE(small->IsHot());
  hover(155 + 40, 29 + 120);  // only the big one
  EXPECT_EQ(m_a->m_pHotObject, big);
  EXPECT_FALSE(small->IsHot());
  // Covers x 35 to 55 and y 115 to 125, so page point (40, 120) is inside the label and on the big
  // square's edge at once.
  CZELSketchLabel* label = Label(35.0f, 115.0f);
  hover(155 + 40, 29 + 120);  // a label is above every shape
  EXPECT_EQ(m_a->m_pHotObject, label);
  // Moving to the panes clears the hot object and its flag, not only the pointer to it.
  hover(60, 200);
  EXPECT_EQ(m_a->m_pHotObject, nullptr);
  EXPECT_FALSE(label->IsHot());
}

TEST_F(SketchWindow, AHandleOfTheSelectionIsHotUnlessCtrlIsDown) {
  m_p->SetTool(TOOL_SELECT);
  CZELSketchLabel* label = Label(100.0f, 100.0f);
  m_a->m_selection.Add(label);
  // The tracker as the selection's frame in client pixels, with handles.
  CZELSketchRectTracker& tracker = m_a->m_tracker;
  // The frame is set by hand, away from the label's own place on the page, so handle hits and
  // object hits can be told apart.
  tracker.left = 300;
  tracker.top = 150;
  tracker.right = 340;
  tracker.bottom = 170;
  tracker.m_bWidthHandles = tracker.m_bHeightHandles = true;
  auto hover = [&](int x, int y) {
    const POINT pt = Screen(x, y);
    ::SendMessageW(Hwnd(), WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
  };
  // The label is made hot first, to show that finding a handle takes that state away again.
  m_a->m_pHotObject = label;
  label->SetHot(TRUE);
  hover(300, 150);  // the top left handle
  EXPECT_EQ(m_a->m_nTrackerHandle, 1);
  EXPECT_EQ(m_a->m_nHoverArea, HOVER_PAGE);
  EXPECT_EQ(m_a->m_pHotObject, nullptr);
  EXPECT_FALSE(label->IsHot());
  hover(340, 170);  // the bottom right one
  EXPECT_EQ(m_a->m_nTrackerHandle, 8);
  // Ctrl down: the handles are not offered, the object under them is.
  SetModifierKeys(false, true);
  // Page point (105, 105) lies inside the label, which covers 100 to 120 across and 100 to 110
  // down.
  hover(155 + 105, 29 + 105);
  EXPECT_EQ(m_a->m_nTrackerHandle, -1);
  EXPECT_EQ(m_a->m_pHotObject, label);
  // The same corner that was handle 1 a moment ago gives none while Ctrl is down, and is found
  // again after the release.
  hover(300, 150);
  EXPECT_EQ(m_a->m_nTrackerHandle, -1);
  SetModifierKeys(false, false);
  hover(300, 150);
  EXPECT_EQ(m_a->m_nTrackerHandle, 1);
}

// With the eraser, the selection holds what would be erased. It follows the pointer without a
// click.
TEST_F(SketchWindow, TheEraserTargetsWhatIsUnderThePointerAndLeavesOffThePage) {
  m_p->SetTool(TOOL_ERASER);
  CZELSketchShape* s = Square(40.0f, 40.0f, 100.0f);
  // Page point (90, 40) is on the segment between the square's first two points, so exactly those
  // two are targeted.
  const POINT pt = Screen(155 + 90, 29 + 40);  // the top edge
  ::SendMessageW(Hwnd(), WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
  ASSERT_EQ(m_a->m_selection.GetCount(), 2);
  EXPECT_EQ(m_a->m_selection.GetAt(0), s->GetPointAt(0));
  EXPECT_EQ(m_a->m_selection.GetAt(1), s->GetPointAt(1));
  // Over the panes there is nothing to erase, and the targets must not stay selected.
  const POINT off = Screen(60, 200);
  ::SendMessageW(Hwnd(), WM_NCHITTEST, 0, MAKELPARAM(off.x, off.y));
  EXPECT_EQ(m_a->m_selection.GetCount(), 0);
}

// --- The text editor's result ---

class SketchCommit : public SketchWindow {
 protected:
  // The editor opened over a client rectangle, its edit given the text.
  CZELSketchEdit* Open(CZELSketchTextBox* pBox, LPCWSTR lpszText) {
    m_a->m_editBox.Show(pBox, {300, 100, 420, 160}, m_a->m_fZoom);
    CZELSketchEdit* pEdit = m_a->m_editBox.GetCurrentEdit();
    pEdit->SetWindowText(lpszText);
    return pEdit;
  }
  CZELSketchTextBox* Box(int i) { return m_a->m_layers.textBoxes.GetAt(i); }
  // Hides the base fixture's Text for combo boxes inside this class. A missing box and a missing
  // text both read as empty.
  static std::wstring Text(const CZELSketchTextBox* p) {
    return p != nullptr && p->m_pszText != nullptr ? p->m_pszText : L"";
  }
};

TEST_F(SketchCommit, ANewBoxThenAChangeEachUndone) {
  Open(nullptr, L"Hello");
  m_a->m_editBox.Commit();
  EXPECT_FALSE(m_a->m_editBox.IsOpen());
  ASSERT_EQ(m_a->m_layers.textBoxes.GetCount(), 1);
  EXPECT_EQ(Text(Box(0)), L"Hello");
  // The edit's rectangle in page units: client x - 155, y - 29 at zoom 1.
  CZELSketchRect rc;
  Box(0)->GetBounds(rc);
  // The editor may place its edit inside the given rectangle, so the test asks only that the
  // corner lies within it, with one unit allowed for rounding.
  EXPECT_GE(rc.X, 300.0f - 155.0f - 1.0f);
  EXPECT_LT(rc.X, 420.0f - 155.0f);
  EXPECT_GE(rc.Y, 100.0f - 29.0f - 1.0f);
  EXPECT_LT(rc.Y, 160.0f - 29.0f);
  EXPECT_NE(Box(0)->m_pFont, nullptr);

  Open(Box(0), L"World");
  // The right-alignment button switches the edit, keeping the text.
  CZELSketchMiniButton& right = m_a->m_editBox.GetButton(CZELSketchEditBox::BUTTON_RIGHT);
  // Sends the editor what a click on the button would send. The text must move to the other edit,
  // since the commit below reads only the current one.
  m_a->m_editBox.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SKETCH_EDIT_RIGHT, BN_CLICKED),
                             reinterpret_cast<LPARAM>(right.GetSafeHwnd()));
  ASSERT_EQ(m_a->m_editBox.GetCurrentEdit(), &m_a->m_editBox.GetEdit(CZELSketchEditBox::ALIGN_RIGHT));
  m_a->m_editBox.Commit();
  ASSERT_EQ(m_a->m_layers.textBoxes.GetCount(), 1);
  EXPECT_EQ(Text(Box(0)), L"World");
  EXPECT_EQ(Box(0)->m_nAlignment, 2);
  // Text and alignment belong to one step and return together. The next undo removes the box, so
  // making and changing it were two steps.
  m_p->Undo();
  EXPECT_EQ(Text(Box(0)), L"Hello");
  EXPECT_EQ(Box(0)->m_nAlignment, 0);
  m_p->Undo();
  EXPECT_EQ(m_a->m_layers.textBoxes.GetCount(), 0);
}

// Committing an empty text makes no new box, and for an existing one it neither clears the text
// nor records a step.
TEST_F(SketchCommit, AnEmptyTextChangesNothing) {
  Open(nullptr, L"");
  m_a->m_editBox.Commit();
  EXPECT_EQ(m_a->m_layers.textBoxes.GetCount(), 0);
  Open(nullptr, L"Kept");
  m_a->m_editBox.Commit();
  ASSERT_EQ(m_a->m_layers.textBoxes.GetCount(), 1);
  const int nCount = m_a->m_undo.GetCount();
  Open(Box(0), L"");
  m_a->m_editBox.Commit();
  EXPECT_EQ(Text(Box(0)), L"Kept");
  EXPECT_EQ(m_a->m_undo.GetCount(), nCount);
}

// The commit message carries the box index in wParam, with -1 for a new box, and the edit's
// address in lParam.
TEST_F(SketchCommit, OnlyTheEditorsOwnEditsAreRead) {
  CZELSketchEdit* pEdit = Open(nullptr, L"Mine");
  m_a->m_editBox.ShowWindow(SW_HIDE);
  // An edit window of someone else, with text, and an arbitrary value.
  CEdit other;
  ASSERT_TRUE(other.Create(WS_CHILD | ES_MULTILINE, CRect(300, 100, 420, 160), m_p, 77));
  other.SetWindowText(L"Foreign");
  // A foreign edit, null, a number that is no object and an address just past the start of the
  // real edit. The control has to compare the value with its own edits before it uses it as a
  // pointer.
  const LPARAM values[] = {reinterpret_cast<LPARAM>(&other), 0, 0x12345678,
                           reinterpret_cast<LPARAM>(pEdit) + 4};
  for (LPARAM v : values) ::SendMessageW(Hwnd(), ZEL_WM_SKETCHCOMMITTEXT, static_cast<WPARAM>(-1), v);
  EXPECT_EQ(m_a->m_layers.textBoxes.GetCount(), 0);
  // Its own edit is taken, as the editor sends it; an index past the boxes
  // is not.
  ::SendMessageW(Hwnd(), ZEL_WM_SKETCHCOMMITTEXT, 5, reinterpret_cast<LPARAM>(pEdit));
  EXPECT_EQ(m_a->m_layers.textBoxes.GetCount(), 0);
  ::SendMessageW(Hwnd(), ZEL_WM_SKETCHCOMMITTEXT, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(pEdit));
  ASSERT_EQ(m_a->m_layers.textBoxes.GetCount(), 1);
  EXPECT_EQ(Text(Box(0)), L"Mine");
  // The window is destroyed while its parent and the local object that wraps it both still exist.
  other.DestroyWindow();
}

// A pending edit must be committed before the view changes, because its client rectangle is
// converted to page units with the current scroll position and zoom.
TEST_F(SketchCommit, ScrollingAndZoomingCommitTheEditFirst) {
  m_a->m_fZoom = 2.0f;
  m_p->LayoutCanvasScrollBars();
  Open(nullptr, L"Scrolled");
  ::SendMessageW(Hwnd(), WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0),
                 reinterpret_cast<LPARAM>(m_a->m_sbVert.GetSafeHwnd()));
  EXPECT_FALSE(m_a->m_editBox.IsOpen());
  ASSERT_EQ(m_a->m_layers.textBoxes.GetCount(), 1);
  // Committed before the scroll: at the position the user saw.
  CZELSketchRect rc;
  Box(0)->GetBounds(rc);
  // At zoom 2 the top edge lies at (100 - 29) / 2 = 35.5. Committed after a scroll of 10 pixels it
  // would be about 5 units lower and fall outside this range.
  EXPECT_GE(rc.Y, (100.0f - 29.0f) / 2.0f - 1.0f);
  EXPECT_LT(rc.Y, (100.0f - 29.0f) / 2.0f + 1.0f);
  Open(nullptr, L"Zoomed");
  // Entry 2 is "100%". Choosing it changes the zoom, so the open edit is committed first and
  // becomes the second box.
  Pick(m_a->m_cbZoom, 2);
  EXPECT_FALSE(m_a->m_editBox.IsOpen());
  EXPECT_EQ(m_a->m_layers.textBoxes.GetCount(), 2);
}

}  // namespace
