// The markup controls with a host window and synthetic mouse messages
// through the context: the press cycle and Click, toggling, radio groups,
// disabled controls, content rules, sizes, and the visual-style looks.
#include <gtest/gtest.h>

#include "xtp/markup/XTPMarkupButton.h"
#include "xtp/markup/XTPMarkupCheckBox.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupHyperlink.h"
#include "xtp/markup/XTPMarkupRadioButton.h"
#include "xtp/markup/XTPMarkupRoutedEvent.h"
#include "xtp/markup/XTPMarkupTextBlock.h"
#include "xtp/markup/tests/MarkupPanelTesting.h"
#include "xtp/markup/tests/MarkupTestElements.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingTheme.h"

namespace {

// Builds controls from markup text and drives them with mouse messages passed straight to the
// context, while a real but unshown window serves as capture owner. Load lays the tree out and
// puts handlers on its root, so an event raised in a control reaches the shared InputLog by
// routing, and TakeLog reads and empties that log between steps. Mouse positions come from
// laid-out bounds, so a tree must be loaded before Child, Centre or Click is used. The looks are
// checked through a recording theme that notes the theme calls made during a render.
typedef std::vector<std::wstring> Log;
typedef CXTPMarkupToggleButton TB;

LRESULT CALLBACK ControlHostProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

// The fixture holds one reference to the loaded root and owns the window and the theme. SetUp
// leaves m_pRoot null, so a test that builds its own trees, such as ContentAndSizes, has to
// release them itself.
class MarkupControlInput : public MarkupPanelTest {
 protected:
  void SetUp() override {
    MarkupPanelTest::SetUp();
    zel::testing::RecordingTheme::Options options;
    options.bXtpWrapper = true;
    options.classes = {L"BUTTON"};
    m_pTheme = new zel::testing::RecordingTheme(options, false);
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ControlHostProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    // The class is registered again for each test. Once the name exists in the process,
    // RegisterClassW fails but the first registration still serves, so its result is ignored and
    // the window handle is asserted instead.
    wc.lpszClassName = L"MarkupControlHost";
    ::RegisterClassW(&wc);
    m_hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr,
                               wc.hInstance, nullptr);
    ASSERT_NE(m_hWnd, nullptr);
    // Without this window the context would have nothing to capture the mouse with; the press test
    // compares ::GetCapture() with this same handle.
    m_pContext->m_hContextWnd = m_hWnd;
    InputLog().clear();
  }
  // Order matters: capture goes first, in case a test stopped in mid-press, then the root while
  // its window, theme and context still exist, and the base fixture last. The null test covers a
  // test that never called Load or whose build failed.
  void TearDown() override {
    ::ReleaseCapture();
    if (m_pRoot) m_pRoot->Release();
    ::DestroyWindow(m_hWnd);
    delete m_pTheme;
    InputLog().clear();
    MarkupPanelTest::TearDown();
  }

  // Built and laid out in the host's 300 x 300; every named event logged.
  void Load(const std::wstring& text) {
    // This overwrites m_pRoot without releasing it, so a test that loads twice must release the
    // earlier root first. The assertion below leaves only Load, not the calling test.
    m_pRoot = BuildAndLayOut(text, 300, 300);
    ASSERT_NE(m_pRoot, nullptr);
    // Attached after the build, so states set in the markup, such as IsChecked='True', leave no
    // entries and the log starts with the first simulated input.
    for (CXTPMarkupRoutedEvent* pEvent : {CXTPMarkupButtonBase::m_pClickEvent, TB::m_pCheckedEvent,
                                          TB::m_pUncheckedEvent, TB::m_pIndeterminateEvent})
      m_pRoot->AddHandler(pEvent, new CTestDelegate(pEvent->GetName(), FALSE));
  }
  template <class T>
  T* Child(std::initializer_list<int> path) {
    // Walks visual child indexes down from the root: {0, 1} is the second child of the first
    // child. A missing step turns p null and the walk stays null to the end.
    CXTPMarkupVisual* p = m_pRoot;
    for (int i : path) p = p ? p->GetVisualChild(i) : nullptr;
    T* pResult = MarkupDynamicCast<T>(p);
    // A function that returns a value cannot use ASSERT_NE, so a wrong path records a failure here
    // and the caller still receives null.
    EXPECT_NE(pResult, nullptr);
    return pResult;
  }
  BOOL Send(UINT message, CPoint pt, WPARAM wParam = 0) {
    LRESULT lResult = 0;
    // Bypasses the window procedure, so the host window needs no link to the context. The point is
    // packed into lParam as client coordinates, the form mouse messages use.
    return m_pContext->OnWndMsg(m_pRoot, message, wParam, MAKELPARAM(pt.x, pt.y), &lResult);
  }
  CPoint Centre(CXTPMarkupInputElement* pElement) { return m_pContext->GetClientBoundingRect(pElement).CenterPoint(); }
  void Click(CXTPMarkupInputElement* pElement) {
    CPoint pt = Centre(pElement);
    // The move comes first so that the element under the cursor is known before the button goes
    // down. The release carries no MK_LBUTTON because the button is already up by then.
    Send(WM_MOUSEMOVE, pt);
    Send(WM_LBUTTONDOWN, pt, MK_LBUTTON);
    Send(WM_LBUTTONUP, pt);
  }
  Log TakeLog() {
    // Copied before clearing, so each call returns just the events since the previous one. An
    // entry without '@' is kept whole, since find then gives npos.
    Log log = InputLog();
    InputLog().clear();
    // Only the events, without the sender.
    for (std::wstring& entry : log) entry = entry.substr(0, entry.find(L'@'));
    return log;
  }

  HWND m_hWnd = nullptr;
  CXTPMarkupUIElement* m_pRoot = nullptr;
  zel::testing::RecordingTheme* m_pTheme = nullptr;
};

// Inside the 300 x 300 host but clear of the 80 x 24 button, so a move here is an ordinary client
// position that leaves the control.
const CPoint kOutside(295, 295);

TEST_F(MarkupControlInput, ClickNeedsTheReleaseOverTheButton) {
  Load(L"<StackPanel><Button Width='80' Height='24'>OK</Button><Button IsEnabled='False'>off</Button>"
       L"</StackPanel>");
  CXTPMarkupButton* pButton = Child<CXTPMarkupButton>({0});
  CPoint pt = Centre(pButton);
  Send(WM_MOUSEMOVE, pt);
  EXPECT_TRUE(pButton->IsMouseOver());
  Send(WM_LBUTTONDOWN, pt, MK_LBUTTON);
  EXPECT_TRUE(pButton->IsPressed());
  EXPECT_EQ(m_pContext->GetCaptureElement(), pButton);
  EXPECT_EQ(::GetCapture(), m_hWnd);
  // Capture keeps the drag tied to the button. Pushed lasts for the whole press cycle, while
  // pressed also needs the cursor over the button, so it drops here and returns when the cursor
  // comes back.
  Send(WM_MOUSEMOVE, kOutside, MK_LBUTTON);
  EXPECT_FALSE(pButton->IsPressed());
  EXPECT_TRUE(pButton->IsPushed());
  Send(WM_MOUSEMOVE, pt, MK_LBUTTON);
  EXPECT_TRUE(pButton->IsPressed());
  Send(WM_LBUTTONUP, pt);
  // Exactly one Click for the whole cycle, although the cursor left and came back before the
  // release.
  EXPECT_EQ(TakeLog(), Log{L"Click"});
  EXPECT_FALSE(pButton->IsPressed());
  EXPECT_EQ(m_pContext->GetCaptureElement(), nullptr);
  EXPECT_EQ(::GetCapture(), nullptr);

  // Released away from it: nothing, and it no longer looks hot.
  Send(WM_LBUTTONDOWN, pt, MK_LBUTTON);
  Send(WM_MOUSEMOVE, kOutside, MK_LBUTTON);
  Send(WM_LBUTTONUP, kOutside);
  EXPECT_EQ(TakeLog(), Log{});
  EXPECT_FALSE(pButton->IsMouseOver());
  EXPECT_FALSE(pButton->IsPushed());

  // A lost capture ends the press without a click.
  Send(WM_MOUSEMOVE, pt);
  Send(WM_LBUTTONDOWN, pt, MK_LBUTTON);
  ::ReleaseCapture();
  // Sent by hand because the host's procedure passes everything to DefWindowProcW and tells the
  // context nothing. The zero point makes lParam null, meaning that no other window took the
  // capture.
  Send(WM_CAPTURECHANGED, CPoint(0, 0));
  EXPECT_FALSE(pButton->IsPushed());
  Send(WM_LBUTTONUP, pt);
  EXPECT_EQ(TakeLog(), Log{});

  CXTPMarkupButton* pOff = Child<CXTPMarkupButton>({1});
  // The full move, press and release sequence hits the disabled button, which must neither start a
  // press nor take the capture.
  Click(pOff);
  EXPECT_FALSE(pOff->IsPushed());
  EXPECT_EQ(m_pContext->GetCaptureElement(), nullptr);
  EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(MarkupControlInput, CheckBoxesCycleThroughTheirStates) {
  Load(L"<StackPanel><CheckBox>two</CheckBox><CheckBox IsThreeState='True'>three</CheckBox></StackPanel>");
  // Each click yields two log entries, the new state's event and then Click, so four clicks give
  // eight. With three states the order is checked, indeterminate, unchecked, then checked again.
  struct Case {
    int nChild;
    int states[4];
    Log events;
  } const cases[] = {
      {0, {TB::checkedTrue, TB::checkedFalse, TB::checkedTrue, TB::checkedFalse}, {L"Checked", L"Click", L"Unchecked", L"Click", L"Checked", L"Click", L"Unchecked", L"Click"}},
      {1, {TB::checkedTrue, TB::checkedIndeterminate, TB::checkedFalse, TB::checkedTrue}, {L"Checked", L"Click", L"Indeterminate", L"Click", L"Unchecked", L"Click", L"Checked", L"Click"}},
  };
  // Both boxes live in one tree. The TakeLog at the end of a pass empties the log, so the second
  // box's events are compared on their own.
  for (const Case& c : cases) {
    CXTPMarkupCheckBox* pBox = Child<CXTPMarkupCheckBox>({c.nChild});
    EXPECT_EQ(pBox->GetChecked(), TB::checkedFalse);
    for (int nState : c.states) {
      Click(pBox);
      EXPECT_EQ(pBox->GetChecked(), nState) << c.nChild;
    }
    EXPECT_EQ(TakeLog(), c.events) << c.nChild;
  }
}

TEST_F(MarkupControlInput, RadioButtonsUncheckTheirSiblingsOnly) {
  Load(L"<StackPanel><StackPanel><RadioButton>a</RadioButton><RadioButton IsChecked='True'>b</RadioButton>"
       L"<CheckBox IsChecked='True'>box</CheckBox></StackPanel>"
       L"<StackPanel><RadioButton IsChecked='True'>c</RadioButton></StackPanel></StackPanel>");
  CXTPMarkupRadioButton* pA = Child<CXTPMarkupRadioButton>({0, 0});
  CXTPMarkupRadioButton* pB = Child<CXTPMarkupRadioButton>({0, 1});
  CXTPMarkupCheckBox* pBox = Child<CXTPMarkupCheckBox>({0, 2});
  CXTPMarkupRadioButton* pC = Child<CXTPMarkupRadioButton>({1, 0});
  // Radio buttons group by parent panel: choosing a clears b, while the check box in the same
  // panel and c in the other panel keep their state.
  Click(pA);
  EXPECT_EQ(pA->GetChecked(), TB::checkedTrue);
  EXPECT_EQ(pB->GetChecked(), TB::checkedFalse);
  EXPECT_EQ(pBox->GetChecked(), TB::checkedTrue);
  EXPECT_EQ(pC->GetChecked(), TB::checkedTrue);
  // The old choice is unchecked before the new one reports Checked, and Click comes last. The
  // handlers log all three at the root, whichever button raised them.
  EXPECT_EQ(TakeLog(), (Log{L"Unchecked", L"Checked", L"Click"}));
  // Clicked again it stays checked and only clicks.
  Click(pA);
  EXPECT_EQ(pA->GetChecked(), TB::checkedTrue);
  EXPECT_EQ(TakeLog(), Log{L"Click"});
}

TEST_F(MarkupControlInput, ContentAndSizes) {
  CXTPMarkupUIElement* pRoot = Build(L"<Button>text</Button>");
  ASSERT_NE(pRoot, nullptr);
  CXTPMarkupTextBlock* pBlock = MarkupDynamicCast<CXTPMarkupTextBlock>(pRoot->GetVisualChild(0));
  ASSERT_NE(pBlock, nullptr);
  EXPECT_EQ(pBlock->GetVisualParent(), pRoot);
  LayOut(pRoot, 300, 300);
  // The button adds 4 pixels on each side around its content and padding, hence 8 in each
  // direction for bare text.
  EXPECT_EQ(pRoot->GetDesiredSize(), Extent(L"text") + CSize(8, 8));
  pRoot->Release();

  // Check boxes and radio buttons set 16 pixels aside beside the content: with Padding='1' a 10 x
  // 20 border gives 16 + 10 + 2 = 28 by 20 + 2 = 22. Content 3 high is raised to 13. The empty
  // check box is the exception, its height being just the padding, 2 + 4 = 6. A button with
  // Padding='2' and a 10 x 3 border gives 10 + 4 + 8 = 22 by 3 + 4 + 8 = 15.
  struct Case {
    const wchar_t* document;
    CSize desired;
  } const cases[] = {
      {L"<CheckBox Padding='1,2,3,4'/>", CSize(20, 6)},
      {L"<RadioButton Padding='1,2,3,4'/>", CSize(20, 13)},
      {L"<RadioButton Padding='1'><Border Width='10' Height='20'/></RadioButton>", CSize(28, 22)},
      {L"<CheckBox><Border Width='10' Height='3'/></CheckBox>", CSize(26, 13)},
      {L"<Button Padding='2'/>", CSize(12, 12)},
      {L"<Button Padding='2'><Border Width='10' Height='3'/></Button>", CSize(22, 15)},
  };
  for (const Case& c : cases) {
    CXTPMarkupUIElement* p = BuildAndLayOut(c.document, 300, 300);
    if (!p) continue;
    EXPECT_EQ(p->GetDesiredSize(), c.desired) << std::string(c.document, c.document + lstrlenW(c.document));
    p->Release();
  }

  // Each pair is a document and a part of its expected error. In the second, the loose text is
  // wrapped in a text block and so counts as a second child; in the third, a brush is no UI
  // element.
  const wchar_t* const failures[][2] = {
      {L"<Button><Border/><Border/></Button>",
       L"'CXTPMarkupButton' already has a child and cannot add 'CXTPMarkupBorder'. 'CXTPMarkupButton' can accept "
       L"only one child."},
      {L"<CheckBox><Border/>more</CheckBox>",
       L"'CXTPMarkupCheckBox' already has a child and cannot add 'CXTPMarkupTextBlock'."},
      {L"<Button><SolidColorBrush/></Button>",
       L"'CXTPMarkupSolidColorBrush' object cannot be added to 'CXTPMarkupButton'. Object cannot be converted to "
       L"type 'CXTPMarkupUIElement'"},
  };
  for (const auto& failure : failures) {
    CXTPMarkupUIElement* p = Build(failure[0]);
    EXPECT_EQ(p, nullptr);
    EXPECT_NE(m_strError.find(failure[1]), std::wstring::npos) << std::string(m_strError.begin(), m_strError.end());
    if (p) p->Release();
  }
}

// Pressed, the content moves by (1, 1) unless the visual style draws the
// button; a background always takes the classic look.
TEST_F(MarkupControlInput, PressShiftAndLooks) {
  struct Case {
    bool bThemed;
    const wchar_t* background;
    CPoint shift;
    int nThemeCalls;
  } const cases[] = {
      {true, L"", CPoint(0, 0), 1},
      {true, L"Background='Red'", CPoint(1, 1), 0},
      {false, L"", CPoint(1, 1), 0},
  };
  for (const Case& c : cases) {
    m_pTheme->SetThemed(c.bThemed);
    // Load would overwrite the previous pass's root, so it is released here; the last one is left
    // to TearDown.
    if (m_pRoot) m_pRoot->Release();
    Load(std::wstring(L"<Button Width='60' Height='20' ") + c.background + L"><Border Width='10' Height='4'/></Button>");
    CXTPMarkupButton* pButton = MarkupDynamicCast<CXTPMarkupButton>(m_pRoot);
    CXTPMarkupUIElement* pContent = pButton->GetContent();
    CRect rcReleased = pContent->GetFinalRect();
    CPoint pt = Centre(pButton);
    Send(WM_MOUSEMOVE, pt);
    Send(WM_LBUTTONDOWN, pt, MK_LBUTTON);
    // Final rectangles are set by layout, so the tree is laid out again after the press before the
    // shift can be read. rcReleased is a copy and keeps the earlier position.
    LayOut(m_pRoot, 300, 300);
    CRect rcPressed = pContent->GetFinalRect();
    EXPECT_EQ(rcPressed.TopLeft() - rcReleased.TopLeft(), CSize(c.shift)) << c.bThemed << c.background;
    zel::testing::DibTarget target(300, 300);
    // Drops whatever the theme recorded during loading and layout, so the count covers this one
    // render.
    m_pTheme->Clear();
    CXTPMarkupDrawingContext dc(m_pContext, target.dc());
    m_pRoot->Render(&dc);
    std::vector<zel::testing::ThemeCall> calls = m_pTheme->Calls();
    ASSERT_EQ(static_cast<int>(calls.size()), c.nThemeCalls) << c.bThemed << c.background;
    if (c.nThemeCalls) {
      EXPECT_EQ(calls[0].cls, L"BUTTON");
      // Part 1 is BP_PUSHBUTTON and state 3 is PBS_PRESSED, as the button is still held down while
      // it is rendered.
      EXPECT_EQ(calls[0].part, 1);
      EXPECT_EQ(calls[0].state, 3);
    }
    // Ends the press and frees the capture before the next pass releases this tree.
    Send(WM_LBUTTONUP, pt);
    TakeLog();
  }
}

TEST_F(MarkupControlInput, GlyphStatesWithVisualStyles) {
  m_pTheme->SetThemed(true);
  Load(L"<StackPanel><CheckBox IsChecked='True'>a</CheckBox><CheckBox IsChecked=''>b</CheckBox>"
       L"<RadioButton IsChecked='True'>c</RadioButton><CheckBox IsEnabled='False'>d</CheckBox></StackPanel>");
  zel::testing::DibTarget target(300, 300);
  m_pTheme->Clear();
  CXTPMarkupDrawingContext dc(m_pContext, target.dc());
  m_pRoot->Render(&dc);
  std::vector<std::pair<int, int>> parts;
  for (const zel::testing::ThemeCall& call : m_pTheme->Calls()) parts.push_back({call.part, call.state});
  // Pairs of part and state in child order. Part 3 is the check box and part 2 the radio button;
  // state 5 is checked, 9 mixed and 4 unchecked and disabled.
  EXPECT_EQ(parts, (std::vector<std::pair<int, int>>{{3, 5}, {3, 9}, {2, 5}, {3, 4}}));
}

TEST_F(MarkupControlInput, HyperlinksAndButtonsShareOneClickEvent) {
  // The pointers must be equal, not merely the names: a handler added for the button's event, as
  // in Load, then also receives clicks on hyperlinks.
  EXPECT_EQ(CXTPMarkupHyperlink::m_pClickEvent, CXTPMarkupButtonBase::m_pClickEvent);
  EXPECT_EQ(CXTPMarkupDependencyProperty::FindProperty(MARKUP_TYPE(CXTPMarkupHyperlink), L"Click"),
            CXTPMarkupDependencyProperty::FindProperty(MARKUP_TYPE(CXTPMarkupButton), L"Click"));
}

}  // namespace
