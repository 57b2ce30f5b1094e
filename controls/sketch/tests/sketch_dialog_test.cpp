// The predrawn-object properties dialog driven modally as a user would:
// values in and out, OK only with a name, the range message, "More" and
// "Less"; and the control's editing of a library entry through it.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "SketchCtrlTestAccess.h"
#include "controls/sketch/ZELSketchPredrawnPropsDlg.h"
#include "zel/testing/ModalDialogDriver.h"

namespace {

using zel::testing::ModalDialogDriver;
using Access = CZELSketchCtrlTestAccess;

// Runs the properties dialog in its real modal loop and works its controls from steps given to a
// ModalDialogDriver, which must exist before DoModal or EditPredrawnDefinition blocks the test.
// The steps copy what they see into locals of the test, and the checks follow once the dialog has
// closed. StepsRun is compared because a step that never ran would otherwise go unnoticed. The
// first tests use the dialog alone; the later ones reach it through a control with three library
// entries and check what is stored, the order and the selected entry.
constexpr wchar_t kCaption[] = L"Pre-Drawn Object Properties";

// Measures the whole window with caption and frame, not the client area, so a height worked out
// from the template has to add the frame.
int Height(HWND h) {
  RECT rc;
  ::GetWindowRect(h, &rc);
  return rc.bottom - rc.top;
}

TEST(SketchPredrawnDialog, ValuesGoInAndComeOut) {
  CZELSketchPredrawnPropsDlg dlg(nullptr);
  EXPECT_EQ(dlg.m_strName, L"");
  EXPECT_EQ(dlg.m_nHotSpotY, 0);
  dlg.m_strName = L"Valve";
  dlg.m_bResizeWidth = TRUE;
  dlg.m_bAllowModify = TRUE;
  dlg.m_nInflateLeft = 1;
  dlg.m_nInflateTop = 2;
  dlg.m_nInflateRight = 3;
  dlg.m_nInflateBottom = 4;
  dlg.m_nHotSpotX = 5;
  // 1024 is the largest value the dialog takes, and the 0 typed in the first step below the
  // smallest, so both ends of the range pass through OK.
  dlg.m_nHotSpotY = 1024;
  std::wstring shown[7];
  UINT checks[5] = {};
  ModalDialogDriver drive(
      kCaption, {[&](HWND h) {
                   const int fields[] = {IDC_SKETCH_PD_NAME,           IDC_SKETCH_PD_INFLATE_LEFT,
                                         IDC_SKETCH_PD_INFLATE_TOP,    IDC_SKETCH_PD_INFLATE_RIGHT,
                                         IDC_SKETCH_PD_INFLATE_BOTTOM, IDC_SKETCH_PD_HOTSPOT_X,
                                         IDC_SKETCH_PD_HOTSPOT_Y};
                   // Read before anything is typed, so these are the values the dialog took from
                   // its members.
                   for (int i = 0; i < 7; ++i) shown[i] = ModalDialogDriver::Text(h, fields[i]);
                   const int boxes[] = {IDC_SKETCH_PD_RESIZE_WIDTH, IDC_SKETCH_PD_RESIZE_HEIGHT,
                                        IDC_SKETCH_PD_BLOCKS_BEHIND, IDC_SKETCH_PD_ALLOW_DELETE,
                                        IDC_SKETCH_PD_ALLOW_MODIFY};
                   for (int i = 0; i < 5; ++i) checks[i] = ::IsDlgButtonChecked(h, boxes[i]);
                   // Changes some controls of each kind and leaves the others. One box is turned
                   // on and another off, so a value that is merely left alone or always set would
                   // be noticed.
                   ModalDialogDriver::SetText(h, IDC_SKETCH_PD_NAME, L"Pump");
                   ::CheckDlgButton(h, IDC_SKETCH_PD_BLOCKS_BEHIND, BST_CHECKED);
                   ::CheckDlgButton(h, IDC_SKETCH_PD_RESIZE_WIDTH, BST_UNCHECKED);
                   ModalDialogDriver::SetText(h, IDC_SKETCH_PD_INFLATE_BOTTOM, L"40");
                   ModalDialogDriver::SetText(h, IDC_SKETCH_PD_HOTSPOT_X, L"0");
                 },
                 [](HWND h) { EXPECT_TRUE(ModalDialogDriver::Click(h, IDOK)); }});
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(drive.StepsRun(), 2u);
  // In the order of the fields array: the name, inflate left, top, right and bottom, then the hot
  // spot's x and y.
  const std::wstring expected[] = {L"Valve", L"1", L"2", L"3", L"4", L"5", L"1024"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(shown[i], expected[i]) << i;
  // Only resize width and allow modify were set before the dialog opened; they are the first and
  // the last of the boxes.
  const UINT expectedChecks[] = {BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED,
                                 BST_CHECKED};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(checks[i], expectedChecks[i]) << i;
  EXPECT_EQ(dlg.m_strName, L"Pump");
  EXPECT_TRUE(dlg.m_bBlocksBehind);
  EXPECT_FALSE(dlg.m_bResizeWidth);
  EXPECT_TRUE(dlg.m_bAllowModify);
  EXPECT_EQ(dlg.m_nInflateBottom, 40);
  EXPECT_EQ(dlg.m_nHotSpotX, 0);
  // Was not touched in the dialog and must come back unchanged.
  EXPECT_EQ(dlg.m_nHotSpotY, 1024);
}

TEST(SketchPredrawnDialog, OkNeedsANameAndCancelKeepsTheMembers) {
  CZELSketchPredrawnPropsDlg dlg(nullptr);
  dlg.m_nInflateTop = 9;
  // Each flag starts as the opposite of what is expected, so the test fails if the step that sets
  // it does not run.
  bool bAtStart = true, bWithName = false, bEmptied = true;
  ModalDialogDriver drive(kCaption,
                          {[&](HWND h) {
                             bAtStart = ModalDialogDriver::IsEnabled(h, IDOK);
                             // Click reports false for a disabled button, so this OK must not
                             // close the dialog.
                             EXPECT_FALSE(ModalDialogDriver::Click(h, IDOK));
                             ModalDialogDriver::SetText(h, IDC_SKETCH_PD_NAME, L"a");
                             bWithName = ModalDialogDriver::IsEnabled(h, IDOK);
                             ModalDialogDriver::SetText(h, IDC_SKETCH_PD_NAME, L"");
                             bEmptied = ModalDialogDriver::IsEnabled(h, IDOK);
                             // Typed with the dialog about to be cancelled: the member has to keep
                             // its 9, since edits reach the members through OK alone.
                             ModalDialogDriver::SetText(h, IDC_SKETCH_PD_INFLATE_TOP, L"77");
                           },
                           [](HWND h) { EXPECT_TRUE(ModalDialogDriver::Click(h, IDCANCEL)); }});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_FALSE(bAtStart) << "an empty name leaves OK disabled";
  EXPECT_TRUE(bWithName);
  EXPECT_FALSE(bEmptied);
  EXPECT_EQ(dlg.m_nInflateTop, 9);
}

// The steps alternate between the dialog and the message box it opens. A value of 1025 and then a
// text that is no number are refused in turn, each with its own message, and the last step
// corrects the field so that OK can close the dialog.
TEST(SketchPredrawnDialog, AValueOutOfRangeKeepsTheDialogOpenWithTheRangeMessage) {
  CZELSketchPredrawnPropsDlg dlg(nullptr);
  dlg.m_strName = L"x";
  std::wstring message, messageForText;
  bool bStillOpen = false, bFocusOnField = false;
  HWND hField = nullptr;
  ModalDialogDriver drive(kCaption,
                          {[](HWND h) {
                             ModalDialogDriver::SetText(h, IDC_SKETCH_PD_HOTSPOT_Y, L"1025");
                             EXPECT_TRUE(ModalDialogDriver::Click(h, IDOK));
                           },
                           [&](HWND h) {
                             HWND hBox = ModalDialogDriver::FindOwnedDialog(h);
                             // Inside a step, ASSERT leaves only the step; the modal loop and the
                             // test go on.
                             ASSERT_NE(hBox, nullptr) << "no message";
                             message = ModalDialogDriver::MessageBoxText(hBox);
                             // The box has to be answered before the next step, because the dialog
                             // beneath it is disabled while it is open.
                             ModalDialogDriver::Answer(hBox, IDOK);
                           },
                           [&](HWND h) {
                             bStillOpen = ::IsWindowVisible(h) != FALSE;
                             hField = ::GetDlgItem(h, IDC_SKETCH_PD_HOTSPOT_Y);
                             // GetFocus knows only the windows of the calling thread's message
                             // queue, so this comparison needs the step to run on the dialog's own
                             // thread.
                             bFocusOnField = ::GetFocus() == hField;
                             // One above this was refused, so accepting 1024 shows that the limit
                             // itself is allowed.
                             ModalDialogDriver::SetText(h, IDC_SKETCH_PD_HOTSPOT_Y, L"1024");
                             ModalDialogDriver::SetText(h, IDC_SKETCH_PD_INFLATE_LEFT, L"abc");
                             EXPECT_TRUE(ModalDialogDriver::Click(h, IDOK));
                           },
                           [&](HWND h) {
                             HWND hBox = ModalDialogDriver::FindOwnedDialog(h);
                             ASSERT_NE(hBox, nullptr) << "no message";
                             messageForText = ModalDialogDriver::MessageBoxText(hBox);
                             ModalDialogDriver::Answer(hBox, IDOK);
                           },
                           [](HWND h) {
                             ModalDialogDriver::SetText(h, IDC_SKETCH_PD_INFLATE_LEFT, L"0");
                             EXPECT_TRUE(ModalDialogDriver::Click(h, IDOK));
                           }});
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(drive.StepsRun(), 5u);
  EXPECT_EQ(message, L"Please enter an integer between 0 and 1024.");
  EXPECT_EQ(messageForText, L"Please enter an integer.");
  EXPECT_TRUE(bStillOpen);
  EXPECT_TRUE(bFocusOnField);
  EXPECT_EQ(dlg.m_nHotSpotY, 1024);
}

TEST(SketchPredrawnDialog, MoreAndLessGrowAndShrinkTheDialog) {
  // The 16 controls that show only in the enlarged dialog. The count expected after "More" depends
  // on this list, so both have to change together.
  const int more[] = {
      IDC_SKETCH_PD_ALLOW_DELETE, IDC_SKETCH_PD_ALLOW_MODIFY,  IDC_SKETCH_PD_INFLATE_LEFT,
      IDC_SKETCH_PD_INFLATE_TOP,  IDC_SKETCH_PD_INFLATE_RIGHT, IDC_SKETCH_PD_INFLATE_BOTTOM,
      IDC_SKETCH_PD_HOTSPOT_X,    IDC_SKETCH_PD_HOTSPOT_Y,     IDC_SKETCH_PD_SPIN_LEFT,
      IDC_SKETCH_PD_SPIN_TOP,     IDC_SKETCH_PD_SPIN_RIGHT,    IDC_SKETCH_PD_SPIN_BOTTOM,
      IDC_SKETCH_PD_SPIN_X,       IDC_SKETCH_PD_SPIN_Y,        IDC_SKETCH_PD_INFLATE_GROUP,
      IDC_SKETCH_PD_HOTSPOT_GROUP};
  struct State {
    int nHeight = 0;
    std::wstring button;
    int nShown = 0;
  } states[3];
  int nTemplateHeight = 0;
  // -1 lies outside the expected range, so limits that were never filled in cannot pass for 0 and
  // 1024.
  int nLow = -1, nHigh = -1;
  HWND hBuddy = nullptr, hLeft = nullptr;
  // Adds up the visible controls without clearing the sum first, so it may be used once for each
  // State.
  auto record = [&](HWND h, State& s) {
    s.nHeight = Height(h);
    s.button = ModalDialogDriver::Text(h, IDC_SKETCH_PD_MORE);
    for (int id : more) s.nShown += ModalDialogDriver::IsVisible(h, id);
  };
  CZELSketchPredrawnPropsDlg dlg(nullptr);
  dlg.m_strName = L"x";
  ModalDialogDriver drive(
      kCaption, {[&](HWND h) {
                   record(h, states[0]);
                   // The template's size in dialog units, turned into pixels by MapDialogRect with
                   // the dialog's font.
                   RECT rc = {0, 0, 242, 185};
                   ::MapDialogRect(h, &rc);
                   // Starting from an empty rectangle, the call leaves just the frame: top becomes
                   // negative and bottom zero or more, so bottom - top is the height that caption
                   // and borders add. With a top of -31 and a bottom of 8 that would be 39.
                   RECT frame = {0, 0, 0, 0};
                   ::AdjustWindowRectEx(&frame, ::GetWindowLongW(h, GWL_STYLE), FALSE,
                                        ::GetWindowLongW(h, GWL_EXSTYLE));
                   nTemplateHeight = rc.bottom + frame.bottom - frame.top;
                   ::SendDlgItemMessageW(h, IDC_SKETCH_PD_SPIN_X, UDM_GETRANGE32,
                                         reinterpret_cast<WPARAM>(&nLow),
                                         reinterpret_cast<LPARAM>(&nHigh));
                   // The buddy is the edit an up-down control writes its value to.
                   hBuddy = reinterpret_cast<HWND>(
                       ::SendDlgItemMessageW(h, IDC_SKETCH_PD_SPIN_LEFT, UDM_GETBUDDY, 0, 0));
                   hLeft = ::GetDlgItem(h, IDC_SKETCH_PD_INFLATE_LEFT);
                   EXPECT_TRUE(ModalDialogDriver::Click(h, IDC_SKETCH_PD_MORE));
                 },
                 [&](HWND h) {
                   record(h, states[1]);
                   // The same button leads back; only its text and the dialog's height differ
                   // between the two states.
                   EXPECT_TRUE(ModalDialogDriver::Click(h, IDC_SKETCH_PD_MORE));
                 },
                 [&](HWND h) {
                   record(h, states[2]);
                   EXPECT_TRUE(ModalDialogDriver::Click(h, IDCANCEL));
                 }});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  ASSERT_EQ(drive.StepsRun(), 3u);
  // The dialog opens 186 pixels shorter than its template. "More" adds the same 186 and "Less"
  // takes them away, so the first and third heights agree.
  EXPECT_EQ(states[0].nHeight, nTemplateHeight - 186) << "opens reduced";
  EXPECT_EQ(states[0].button, L"&More >>");
  EXPECT_EQ(states[0].nShown, 0);
  EXPECT_EQ(states[1].nHeight, states[0].nHeight + 186);
  EXPECT_EQ(states[1].button, L"<< &Less");
  EXPECT_EQ(states[1].nShown, 16);
  EXPECT_EQ(states[2].nHeight, states[0].nHeight);
  EXPECT_EQ(states[2].button, L"&More >>");
  EXPECT_EQ(states[2].nShown, 0);
  EXPECT_EQ(nLow, 0);
  EXPECT_EQ(nHigh, 1024);
  EXPECT_EQ(hBuddy, hLeft) << "each up-down follows its edit";
}

// --- The control's library entries ---

class SketchEditPredrawn : public ::testing::Test {
 protected:
  // Adds three definitions already in name order, so their indexes 0, 1 and 2 are known at the
  // start of each test.
  void SetUp() override {
    m_p = new CZELSketchCtrl;
    Access a(m_p);
    for (const wchar_t* name : {L"Beta", L"Delta", L"Gamma"}) {
      auto* p = new CZELSketchPredrawnObject;
      p->m_strName = name;
      m_p->AddPredrawnDefinition(p);
    }
  }
  void TearDown() override { m_p->ExternalRelease(); }
  // Looks the entry up anew on each call. A rename can move entries, so a test that has to follow
  // one keeps its pointer and not its index.
  CZELSketchPredrawnObject* At(int i) { return Access(m_p).m_predrawnLibrary.GetAt(i); }
  CZELSketchCtrl* m_p = nullptr;
};

TEST_F(SketchEditPredrawn, NoDialogForAnEntryThatCannotBeModified) {
  At(1)->m_bAllowModify = false;
  // The step is there in case a dialog does open: it cancels it, so the test fails on the count
  // below and does not hang in a modal loop.
  ModalDialogDriver drive(kCaption, {[](HWND h) { ModalDialogDriver::Click(h, IDCANCEL); }}, 2000);
  // -1 and 3 lie just outside the three entries; 1 exists but was barred from changes above.
  for (int nIndex : {-1, 3, 1}) m_p->EditPredrawnDefinition(nIndex);
  EXPECT_EQ(drive.DialogsSeen(), 0);
}

TEST_F(SketchEditPredrawn, OkStoresTheValuesAndKeepsTheOrderAndTheChoice) {
  CZELSketchPredrawnObject* pGamma = At(2);
  CZELSketchPredrawnObject* pDelta = At(1);
  pGamma->m_rcInflate = {1, 2, 3, 4};
  pGamma->m_ptHotSpot = {6, 7};
  pGamma->m_bAllowDelete = false;
  // The choice is kept as an index, so it has to be moved along when the order changes.
  Access(m_p).m_nSelectedPredrawn = 1;  // Delta
  std::wstring shownName, shownBottom, shownY;
  // 9 is none of the button states, so a box that was never read cannot pass for an unchecked one.
  UINT nDeleteShown = 9;
  ModalDialogDriver drive(kCaption, {[&](HWND h) {
                            shownName = ModalDialogDriver::Text(h, IDC_SKETCH_PD_NAME);
                            shownBottom = ModalDialogDriver::Text(h, IDC_SKETCH_PD_INFLATE_BOTTOM);
                            shownY = ModalDialogDriver::Text(h, IDC_SKETCH_PD_HOTSPOT_Y);
                            nDeleteShown = ::IsDlgButtonChecked(h, IDC_SKETCH_PD_ALLOW_DELETE);
                            ModalDialogDriver::SetText(h, IDC_SKETCH_PD_NAME, L"Alpha");
                            ModalDialogDriver::SetText(h, IDC_SKETCH_PD_HOTSPOT_X, L"12");
                            ::CheckDlgButton(h, IDC_SKETCH_PD_BLOCKS_BEHIND, BST_CHECKED);
                            ::CheckDlgButton(h, IDC_SKETCH_PD_RESIZE_HEIGHT, BST_UNCHECKED);
                            EXPECT_TRUE(ModalDialogDriver::Click(h, IDOK));
                          }});
  m_p->EditPredrawnDefinition(2);
  ASSERT_EQ(drive.StepsRun(), 1u);
  EXPECT_EQ(shownName, L"Gamma");
  EXPECT_EQ(shownBottom, L"4");
  EXPECT_EQ(shownY, L"7");
  EXPECT_EQ(nDeleteShown, static_cast<UINT>(BST_UNCHECKED));
  // Gamma becomes Alpha, so Beta, Delta, Gamma turns into Alpha, Beta, Delta and the edited entry
  // goes from index 2 to 0.
  EXPECT_EQ(At(0), pGamma) << "back in name order";
  EXPECT_EQ(pGamma->GetName(), L"Alpha");
  EXPECT_EQ(pGamma->m_ptHotSpot.x, 12);
  // From here on, values the step did not touch are checked among the changed ones: OK writes the
  // whole set back, and a field left out of it would lose its old value.
  EXPECT_EQ(pGamma->m_ptHotSpot.y, 7);
  EXPECT_EQ(pGamma->m_rcInflate.right, 3);
  EXPECT_TRUE(pGamma->m_bBlocksBehind);
  EXPECT_FALSE(pGamma->m_bAllowResizeHeight);
  EXPECT_TRUE(pGamma->m_bAllowResizeWidth);
  EXPECT_FALSE(pGamma->m_bAllowDelete);
  // Delta moved from 1 to 2 when Alpha went in front. An index left at 1 would now choose Beta.
  EXPECT_EQ(Access(m_p).m_nSelectedPredrawn, 2) << "still Delta";
  EXPECT_EQ(At(2), pDelta);
}

TEST_F(SketchEditPredrawn, CancelChangesNothing) {
  ModalDialogDriver drive(kCaption, {[](HWND h) {
                            // A stored "Zeta" would also move the entry behind Gamma, so both the
                            // place and the name are checked after the cancel.
                            ModalDialogDriver::SetText(h, IDC_SKETCH_PD_NAME, L"Zeta");
                            EXPECT_TRUE(ModalDialogDriver::Click(h, IDCANCEL));
                          }});
  CZELSketchPredrawnObject* pBeta = At(0);
  m_p->EditPredrawnDefinition(0);
  EXPECT_EQ(drive.StepsRun(), 1u);
  EXPECT_EQ(At(0), pBeta);
  EXPECT_EQ(pBeta->GetName(), L"Beta");
}

}  // namespace
