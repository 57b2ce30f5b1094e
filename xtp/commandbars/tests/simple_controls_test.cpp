// The label, markup label, bitmap, hyperlink, static, check box and option
// button: their types and flags, keyboard and mouse behaviour, sizes, and
// the addresses a hyperlink may open.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlCheckBox.h"
#include "xtp/commandbars/XTPControlHyperlink.h"
#include "xtp/commandbars/XTPControlLabel.h"
#include "xtp/commandbars/XTPControlStatic.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/tests/XTPTestCommandBar.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "zel/testing/TestImages.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::DibTarget;

// Holds copies of the strings, so a recorded call can still be checked after the caller's buffers
// are gone.
struct ShellCall {
  std::wstring verb, file;
  INT nShow;
};
// Global because RecordShellExecute is a plain function with no fixture to write to. The hyperlink
// tests clear it before each address, so its size is the number of launches for that one address.
std::vector<ShellCall> g_shellCalls;

// Has the signature of ShellExecuteW, so SetShellExecute can take it in place of the real function
// and no program is started.
HINSTANCE WINAPI RecordShellExecute(HWND, LPCWSTR pszVerb, LPCWSTR pszFile, LPCWSTR pszParameters,
                                    LPCWSTR pszDirectory, INT nShow) {
  EXPECT_EQ(pszParameters, nullptr);
  EXPECT_EQ(pszDirectory, nullptr);
  g_shellCalls.push_back({pszVerb, pszFile, nShow});
  // ShellExecute reports success with a value above 32, so 42 reads as a launch that worked.
  return reinterpret_cast<HINSTANCE>(42);
}

// Counts instead of running the base class's OnExecute, which lets a test see whether a key press
// led to an execution.
class CCountingCheckBox : public CXTPControlCheckBox {
 public:
  void OnExecute() override { m_nExecuted++; }
  int m_nExecuted = 0;
};

class SimpleControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_paint = new CXTPTestPaintManager;
    m_paint->RefreshMetrics();
    m_bar.m_pPaintManager = m_paint;
  }
  void TearDown() override {
    // The function is set through a static method and so outlasts the fixture. Without this call
    // the recorder would stay in place for the tests that follow.
    CXTPControlHyperlink::SetShellExecute(nullptr);
    g_shellCalls.clear();
  }
  // Adds by class instead of by type number, so classes that have no type of their own, such as
  // CCountingCheckBox, can be added too. The tests do not release what they get here. The id
  // defaults to 100, so a test adding a second control passes another one.
  template <typename T>
  T* Add(int nId = 100) {
    return static_cast<T*>(m_bar.GetControls()->AddControl(new T, nId));
  }

  CXTPTestCommandBar m_bar;
  CXTPTestPaintManager* m_paint = nullptr;
  // Must be declared before m_dc, which is built from it. The rectangles and pixel loops of the
  // tests repeat the size 80 by 30.
  DibTarget m_target{80, 30};
  zel::testing::DibDC m_dc{m_target};
};

// Takes each class through its runtime class alone: create, compare type and flags, clone,
// release. These objects never enter a collection, so the test releases both the control and its
// clone itself.
TEST_F(SimpleControlsTest, ClassesTypesAndFlags) {
  const struct {
    CRuntimeClass* pClass;
    const char* name;
    int type;
    DWORD flags;
  } cases[] = {
      {RUNTIME_CLASS(CXTPControlLabel), "CXTPControlLabel", 8, 0x1A},
      {RUNTIME_CLASS(CXTPControlMarkupLabel), "CXTPControlMarkupLabel", 8, 0x1A},
      {RUNTIME_CLASS(CXTPControlBitmap), "CXTPControlBitmap", 8, 0x1A},
      {RUNTIME_CLASS(CXTPControlHyperlink), "CXTPControlHyperlink", 0, 0},
      {RUNTIME_CLASS(CXTPControlStatic), "CXTPControlStatic", 0, 0},
      {RUNTIME_CLASS(CXTPControlCheckBox), "CXTPControlCheckBox", 9, 0},
      {RUNTIME_CLASS(CXTPControlRadioButton), "CXTPControlRadioButton", 11, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.pClass->m_lpszClassName, c.name);
    CObject* pObject = c.pClass->CreateObject();
    auto* pControl = dynamic_cast<CXTPControl*>(pObject);
    ASSERT_NE(pControl, nullptr);
    EXPECT_EQ(pControl->GetType(), c.type);
    EXPECT_EQ(pControl->GetFlags(), c.flags);
    CXTPControl* pClone = pControl->Clone();
    // The type number cannot tell the classes apart, as three of them share 8 and two share 0. The
    // runtime class shows that the clone is of the same class and not of a base.
    EXPECT_EQ(pClone->GetRuntimeClass(), c.pClass);
    pClone->InternalRelease();
    pControl->InternalRelease();
  }
  // The collection makes labels, check boxes and option buttons by type.
  EXPECT_EQ(m_bar.GetControls()->Add(xtpControlLabel, 1)->GetRuntimeClass(),
            RUNTIME_CLASS(CXTPControlLabel));
  EXPECT_EQ(m_bar.GetControls()->Add(xtpControlCheckBox, 2)->GetRuntimeClass(),
            RUNTIME_CLASS(CXTPControlCheckBox));
  EXPECT_EQ(m_bar.GetControls()->Add(xtpControlRadioButton, 3)->GetRuntimeClass(),
            RUNTIME_CLASS(CXTPControlRadioButton));
}

// The buttons are at 0 and 2 with the label between them. One step forward from 0 gives 2 and one
// step back from 2 gives 0, so the label is passed over in both directions.
TEST_F(SimpleControlsTest, LabelIsSkippedByTheKeyboardAndNeverSelected) {
  m_bar.GetControls()->Add(xtpControlButton, 1);
  CXTPControl* pLabel = m_bar.GetControls()->Add(xtpControlLabel, 2);
  m_bar.GetControls()->Add(xtpControlButton, 3);
  EXPECT_EQ(m_bar.GetControls()->GetNext(0, 1), 2);
  EXPECT_EQ(m_bar.GetControls()->GetNext(2, -1), 0);
  // Written straight to the member: GetSelected still answers 0, so a label does not report the
  // stored flag.
  pLabel->m_bSelected = TRUE;
  EXPECT_EQ(pLabel->GetSelected(), 0);
  EXPECT_FALSE(pLabel->IsMovable());
}

// One stored width serves both directions. On a top bar 80 comes back as cx, on a left bar as cy,
// and the side across the bar stays at least 22.
TEST_F(SimpleControlsTest, StaticWidthIsItsLengthOnEitherAxis) {
  CXTPControlStatic* pStatic = Add<CXTPControlStatic>();
  pStatic->SetCaption(L"Go");
  // Drops the layout request that adding the control or setting its caption may have left, so the
  // check below sees only what SetWidth does.
  m_bar.ClearPending();
  pStatic->SetWidth(80);
  EXPECT_FALSE(m_bar.IsLayoutPending());
  CSize sz = pStatic->GetSize(&m_dc);
  EXPECT_EQ(sz.cx, 80);
  EXPECT_GE(sz.cy, 22);
  m_bar.m_barPosition = xtpBarLeft;
  sz = pStatic->GetSize(&m_dc);
  EXPECT_EQ(sz.cy, 80);
  EXPECT_GE(sz.cx, 22);
  // A caption longer than the width wins.
  m_bar.m_barPosition = xtpBarTop;
  // The width is a lower bound: 2 pixels cannot hold "Go", so the measured text decides.
  pStatic->SetWidth(2);
  EXPECT_GT(pStatic->GetSize(&m_dc).cx, 2);
  // Copies keep the width.
  pStatic->SetWidth(80);
  CXTPControl* pClone = pStatic->Clone();
  EXPECT_EQ(pClone->GetWidth(), 80);
  pClone->InternalRelease();
}

// Being selected is enough to count as focused. A key handler result of 0 means the key was not
// taken and 1 that it was, and the counter shows that only the space bar got as far as OnExecute.
TEST_F(SimpleControlsTest, SpaceExecutesACheckBoxAndEnterDoesNot) {
  CCountingCheckBox* pCheck = Add<CCountingCheckBox>();
  EXPECT_FALSE(pCheck->IsFocused());
  pCheck->m_bSelected = TRUE;
  EXPECT_TRUE(pCheck->IsFocused());
  EXPECT_EQ(pCheck->OnHookKeyDown(VK_RETURN, 0), 0);
  EXPECT_EQ(pCheck->m_nExecuted, 0);
  EXPECT_EQ(pCheck->OnHookKeyDown(VK_SPACE, 0), 1);
  EXPECT_EQ(pCheck->m_nExecuted, 1);
  // The application keeps the check state.
  EXPECT_EQ(pCheck->GetChecked(), FALSE);
  CXTPControlRadioButton* pRadio = Add<CXTPControlRadioButton>(101);
  EXPECT_EQ(pRadio->OnHookKeyDown('A', 0), 0);
}

// The markup element follows the caption: null before there is one, present while the caption
// parses, and null again after a caption that does not.
TEST_F(SimpleControlsTest, MarkupLabelIsRemeasuredAfterACaptionChange) {
  CXTPControlMarkupLabel* pLabel = Add<CXTPControlMarkupLabel>();
  EXPECT_EQ(pLabel->GetMarkupElement(), nullptr);
  pLabel->SetCaption(L"<TextBlock>Hi</TextBlock>");
  ASSERT_NE(pLabel->GetMarkupElement(), nullptr);
  CSize szShort = pLabel->GetSize(&m_dc);
  EXPECT_GT(szShort.cx, 0);
  pLabel->SetCaption(L"<TextBlock>Hello, wide world</TextBlock>");
  CSize szLong = pLabel->GetSize(&m_dc);
  // Compares the two widths with each other, so no font size is assumed. A measurement kept from
  // the shorter caption would fail here.
  EXPECT_GT(szLong.cx, szShort.cx);
  pLabel->SetRect(CRect(CPoint(0, 0), szLong));
  pLabel->Draw(&m_dc);
  // Not markup: the plain label's measurement.
  pLabel->SetCaption(L"<TextBlock>unclosed");
  EXPECT_EQ(pLabel->GetMarkupElement(), nullptr);
  EXPECT_EQ(pLabel->GetSize(&m_dc), m_paint->m_szDefaultControl);
}

// No icon is registered for 555 in this test, and both measuring and drawing have to cope with
// that.
TEST_F(SimpleControlsTest, BitmapWithoutIconIsEmpty) {
  CXTPControlBitmap* pBitmap = Add<CXTPControlBitmap>(555);
  EXPECT_EQ(pBitmap->GetSize(&m_dc), CSize(0, 0));
  pBitmap->SetRect(CRect(0, 0, 10, 10));
  pBitmap->Draw(&m_dc);
  // Compares the whole target with its own first pixel, so the check does not depend on the colour
  // the target starts with.
  EXPECT_TRUE(m_target.IsUniform(CRect(0, 0, 80, 30), m_target.Pixel(0, 0)));
}

// The caption asks for red, yet the text has to come out in the colour of the control's state,
// enabled or not. The big letters give strokes wide enough to hold pixels of the pure colour and
// not only blended edges.
TEST_F(SimpleControlsTest, MarkupLabelTakesTheStateColourOverTheCaptionsOwn) {
  CXTPControlMarkupLabel* pLabel = Add<CXTPControlMarkupLabel>();
  pLabel->SetCaption(L"<TextBlock Foreground='#FF0000' FontSize='20'>MMMM</TextBlock>");
  ASSERT_NE(pLabel->GetMarkupElement(), nullptr);
  pLabel->SetRect(CRect(0, 0, 80, 30));
  const struct {
    BOOL bEnabled;
    // The two expected colours are asked for with the same arguments except the third, which
    // follows bEnabled.
    COLORREF clrState;
  } cases[] = {{FALSE, m_paint->GetStateTextColor(FALSE, FALSE, FALSE, FALSE, FALSE,
                                                   m_bar.GetType(), m_bar.GetPosition())},
               {TRUE, m_paint->GetStateTextColor(FALSE, FALSE, TRUE, FALSE, FALSE,
                                                  m_bar.GetType(), m_bar.GetPosition())}};
  for (const auto& c : cases) {
    // A pixel's COLORREF has a zero high byte and could never equal -1, so the count of matching
    // pixels would mean nothing.
    ASSERT_NE(c.clrState, static_cast<COLORREF>(-1));
    // White again for each case, so that pixels of the case before are not counted.
    m_target.Fill(0xFFFFFFFF);
    m_bar.m_nForceEnabled = c.bEnabled;
    pLabel->Draw(&m_dc);
    int nRed = 0, nState = 0;
    for (int y = 0; y < 30; y++)
      for (int x = 0; x < 80; x++) {
        COLORREF clr = m_target.Pixel(x, y);
        if (clr == c.clrState) nState++;
        // The margin also catches red blended with white at the edges of letters: (255, 128, 128)
        // counts, as 255 is more than 188. A grey with equal channels does not.
        if (GetRValue(clr) > GetGValue(clr) + 60) nRed++;
      }
    EXPECT_EQ(nRed, 0) << "enabled " << c.bEnabled;
    EXPECT_GT(nState, 0) << "enabled " << c.bEnabled;
  }
}

// Two icons share one id, a red one of 16 by 16 and a blue one of 24 by 20, so the colour drawn
// tells which was chosen.
TEST_F(SimpleControlsTest, BitmapDrawsItsLargestIconAtItsOwnSize) {
  CXTPImageManager* pImages = new CXTPImageManager;
  m_bar.m_pImageManager = pImages;
  // Bgra takes blue first, so the colour arguments are handed over in reverse order. Alpha 255
  // makes every pixel opaque.
  auto solid = [](int cx, int cy, BYTE r, BYTE g, BYTE b) {
    return CXTPImageManagerImageHandle(
        zel::testing::MakeIcon(cx, cy, [=](int, int) { return zel::testing::Bgra{b, g, r, 255}; }),
        FALSE);
  };
  ASSERT_TRUE(pImages->SetIcon(solid(16, 16, 255, 0, 0), 555));
  ASSERT_TRUE(pImages->SetIcon(solid(24, 20, 0, 0, 255), 555));
  CXTPControlBitmap* pBitmap = Add<CXTPControlBitmap>(555);
  EXPECT_EQ(pBitmap->GetSize(&m_dc), CSize(24, 20));
  m_target.Fill(0xFFFFFFFF);
  // At 60 by 24 the rectangle is larger than the icon both ways. Drawn from the corner (10, 5),
  // the icon's last pixel is at 10 + 24 - 1 = 33 and 5 + 20 - 1 = 24.
  pBitmap->SetRect(CRect(10, 5, 70, 29));
  pBitmap->Draw(&m_dc);
  EXPECT_EQ(m_target.Pixel(10, 5), RGB(0, 0, 255));
  EXPECT_EQ(m_target.Pixel(33, 24), RGB(0, 0, 255));
  // Not stretched into the larger rectangle, and nothing left of or above it.
  EXPECT_EQ(m_target.Pixel(34, 24), RGB(255, 255, 255));
  EXPECT_EQ(m_target.Pixel(33, 25), RGB(255, 255, 255));
  EXPECT_EQ(m_target.Pixel(9, 5), RGB(255, 255, 255));
  EXPECT_EQ(m_target.Pixel(10, 4), RGB(255, 255, 255));
}

// The address is taken from the tooltip. The caption stays the same for all cases and plays no
// part in the decision.
TEST_F(SimpleControlsTest, HyperlinkOpensOnlyWebAndMailAddresses) {
  CXTPControlHyperlink::SetShellExecute(RecordShellExecute);
  CXTPControlHyperlink* pLink = Add<CXTPControlHyperlink>();
  pLink->SetCaption(L"Our & site");
  EXPECT_NE(pLink->m_hCursor, nullptr);
  const struct {
    const wchar_t* address;
    bool opens;
  } cases[] = {
      {L"http://example.test/", true},
      {L"HTTPS://example.test/a?b", true},
      {L"mailto:someone@example.test", true},
      {L"http://", false},
      {L"file:///C:/windows/system32/calc.exe", false},
      {L"calc.exe", false},
      {L"C:\\windows\\notepad.exe", false},
      {L"javascript:alert(1)", false},
      {L" http://example.test/", false},
      {L"", false},
  };
  for (const auto& c : cases) {
    g_shellCalls.clear();
    pLink->SetTooltip(c.address);
    pLink->OnClick(FALSE, CPoint(1, 1));
    // Asserted and not just expected, because the first entry is read below.
    ASSERT_EQ(g_shellCalls.size(), c.opens ? 1u : 0u) << c.address;
    if (!c.opens) continue;
    EXPECT_EQ(g_shellCalls[0].verb, L"open");
    // The address is passed on as written: "HTTPS" keeps its capitals even though the comparison
    // ignores case.
    EXPECT_EQ(g_shellCalls[0].file, c.address);
    EXPECT_EQ(g_shellCalls[0].nShow, SW_SHOW);
  }
}

// States the rule of the table test a second time, apart from the control's code, and compares the
// two decisions on generated texts. The callback returns an empty string for a pass and a message
// for a failure.
TEST_F(SimpleControlsTest, HyperlinkAddressesFromOutsideOpenOnlyWithTheirSchemes) {
  CXTPControlHyperlink::SetShellExecute(RecordShellExecute);
  CXTPControlHyperlink* pLink = Add<CXTPControlHyperlink>();
  zel::testing::FuzzOptions options;
  options.count = 20000;
  options.grammar.delimiters = L":/\\?#@ .";
  // Whole schemes and separators are offered as words, so that many texts come close to an allowed
  // address.
  options.grammar.words = {L"http", L"https", L"mailto", L"file", L"://", L"cmd.exe"};
  zel::testing::FuzzText(
      {L"http://example.test/a", L"mailto:a@example.test", L"C:\\a.exe"},
      [&](const std::wstring& text) {
        g_shellCalls.clear();
        pLink->SetTooltip(text.c_str());
        pLink->OnExecute();
        // The control holds the text up to its first NUL.
        std::wstring lower = text.substr(0, text.find(L'\0'));
        for (wchar_t& ch : lower) ch = towlower(ch);
        // Searching backwards from position 0 can match only at the start. The sizes are the
        // lengths of the prefixes, so at least one more character is required: "mailto:" has 7 and
        // fails, "mailto:a" has 8 and passes.
        bool allowed = (lower.rfind(L"http://", 0) == 0 && lower.size() > 7) ||
                       (lower.rfind(L"https://", 0) == 0 && lower.size() > 8) ||
                       (lower.rfind(L"mailto:", 0) == 0 && lower.size() > 7);
        if (g_shellCalls.size() != (allowed ? 1u : 0u)) return std::string("wrong decision");
        return std::string();
      },
      options);
}

// Each text goes through parsing, measuring and drawing on the same label, so a caption also has
// to replace whatever the one before it left. Text that is not markup takes the plain path and
// must do as well.
TEST_F(SimpleControlsTest, MarkupCaptionsFromOutsideNeverBreakTheLabel) {
  CXTPControlMarkupLabel* pLabel = Add<CXTPControlMarkupLabel>();
  pLabel->SetRect(CRect(0, 0, 80, 30));
  zel::testing::FuzzOptions options;
  options.count = 500;
  options.grammar.brackets = L"<>\"\"";
  options.grammar.words = {L"TextBlock", L"Bold", L"Run", L"Text=", L"</", L"/>", L"&amp;"};
  zel::testing::FuzzText(
      {L"<TextBlock>Hi <Bold>there</Bold></TextBlock>", L"Plain & simple"},
      [&](const std::wstring& text) {
        pLabel->SetCaption(text.c_str());
        CSize sz = pLabel->GetSize(&m_dc);
        pLabel->Draw(&m_dc);
        if (sz.cx < 0 || sz.cy < 0) return std::string("negative size");
        return std::string();
      },
      options);
}

TEST_F(SimpleControlsTest, HyperlinkColoursAndAmpersand) {
  CXTPControlHyperlink* pLink = Add<CXTPControlHyperlink>();
  pLink->SetCaption(L"A&B");
  CSize sz = pLink->GetSize(&m_dc);
  // The ampersand is measured and shown as itself.
  CFont* pOld = m_dc.SelectObject(m_paint->GetRegularFont());
  EXPECT_EQ(sz, m_dc.GetTextExtent(L"A&B"));
  // The DC belongs to the fixture and is used again by Draw below, so its own font goes back
  // first.
  m_dc.SelectObject(pOld);
  pLink->SetRect(CRect(0, 0, 80, 30));
  // Sorts the pixels that are not white into red, blue and grey and names the largest group. A
  // channel has to lead by more than 40, so weakly tinted pixels count as grey. Red must beat both
  // others and blue must beat grey; a tie between blue and grey gives 'g'.
  auto dominant = [&]() {
    int nRed = 0, nBlue = 0, nGrey = 0;
    for (int y = 0; y < 30; y++)
      for (int x = 0; x < 80; x++) {
        COLORREF c = m_target.Pixel(x, y);
        if (c == RGB(255, 255, 255)) continue;
        if (GetRValue(c) > GetBValue(c) + 40) nRed++;
        else if (GetBValue(c) > GetRValue(c) + 40) nBlue++;
        else nGrey++;
      }
    return nRed > nBlue && nRed > nGrey ? 'r' : nBlue > nGrey ? 'b' : 'g';
  };
  const struct {
    // The last case has both flags against each other: a disabled link is grey even while it is
    // selected.
    int nEnabled, nSelected;
    char clr;
  } cases[] = {{TRUE, FALSE, 'b'}, {TRUE, TRUE, 'r'}, {FALSE, TRUE, 'g'}};
  for (const auto& c : cases) {
    m_target.Fill(0xFFFFFFFF);
    pLink->m_bEnabled = c.nEnabled;
    pLink->m_bSelected = c.nSelected;
    pLink->Draw(&m_dc);
    EXPECT_EQ(dominant(), c.clr) << c.nEnabled << c.nSelected;
  }
}

// The middle one of three is replaced, so an unchanged count and the index 1 show that the label
// took the button's place and was not appended.
TEST_F(SimpleControlsTest, ReplaceWithLabelKeepsTheControlsData) {
  m_bar.GetControls()->Add(xtpControlButton, 1);
  CXTPControl* pButton = m_bar.GetControls()->Add(xtpControlButton, 2, L"param");
  pButton->SetCaption(L"Caption");
  pButton->SetTooltip(L"Tip");
  m_bar.GetControls()->Add(xtpControlButton, 3);
  // The argument is the zero-based position, not the id: position 1 holds the control with id 2.
  // The button's pointer is not used after this call.
  CXTPControl* pLabel = m_bar.GetControls()->ReplaceWithLabel(1);
  ASSERT_NE(pLabel, nullptr);
  EXPECT_EQ(m_bar.GetControls()->GetCount(), 3);
  EXPECT_EQ(m_bar.GetControls()->GetAt(1), pLabel);
  EXPECT_EQ(pLabel->GetRuntimeClass(), RUNTIME_CLASS(CXTPControlLabel));
  EXPECT_EQ(pLabel->GetType(), xtpControlLabel);
  EXPECT_EQ(pLabel->GetID(), 2);
  EXPECT_EQ(pLabel->GetCaption(), CString(L"Caption"));
  EXPECT_EQ(pLabel->GetTooltip(), CString(L"Tip"));
  EXPECT_EQ(pLabel->GetParameter(), CString(L"param"));
  EXPECT_EQ(pLabel->GetIndex(), 1);
  EXPECT_EQ(pLabel->GetParent(), &m_bar);
  // A position past the last control gives null.
  EXPECT_EQ(m_bar.GetControls()->ReplaceWithLabel(7), nullptr);
}

}  // namespace
