// The edit control on a shown toolbar: where its buttons and window sit,
// number stepping with the site asked first, the auto-repeat ladder of a
// held spin button through the seam's clock, the buddy button's click only
// when released over it, read-only edits and the keys of the bar's hook.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "mfc/win/Dc.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/tests/EditTesting.h"

namespace {

// The seam's clock: each call gives the next of the listed times.
std::vector<DWORD> g_ticks;
// Index of the next time to hand out, shared by the function below and FakeClock.
size_t g_nTick = 0;
// Once the list is used up, the last time is repeated: 0, 600 gives 0, 600, 600 and so on. The
// list must hold at least one time, as back() on an empty vector is undefined.
DWORD WINAPI FakeTickCount() { return g_nTick < g_ticks.size() ? g_ticks[g_nTick++] : g_ticks.back(); }

// Puts FakeTickCount in place of the clock function for as long as the object lives. The times and
// the index are globals, so use one FakeClock at a time.
class FakeClock {
 public:
  // The old function is saved in the initializer list, before the body replaces it.
  explicit FakeClock(std::vector<DWORD> ticks) : m_saved(XTPCommandBarsSystemCalls().pfnGetTickCount) {
    g_ticks = std::move(ticks);
    g_nTick = 0;
    XTPCommandBarsSystemCalls().pfnGetTickCount = FakeTickCount;
  }
  ~FakeClock() { XTPCommandBarsSystemCalls().pfnGetTickCount = m_saved; }
  // A copy would put the saved function back a second time, possibly in the middle of another
  // test, so copying is ruled out.
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

 private:
  DWORD(WINAPI* m_saved)();
};

// Stores the control through the archive exchange and loads the bytes into
// the other control.
void ExchangeThroughArchive(CXTPControl* pFrom, CXTPControl* pTo) {
  CMemFile file;
  {
    // The inner block matters: the archive buffers its output and writes the rest to the file when
    // it is destroyed. Reading before that could miss bytes.
    CArchive ar(&file, CArchive::store);
    CXTPPropExchangeArchive px(ar);
    pFrom->DoPropExchange(&px);
  }
  // Storing left the position at the end, where loading would find nothing.
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  CXTPPropExchangeArchive px(ar);
  pTo->DoPropExchange(&px);
}

// Packs a point the way mouse messages carry it, x in the low word and y in the high word.
LPARAM Point(int x, int y) { return MAKELPARAM(x, y); }

// The edit window's rectangle in the bar's client coordinates.
CRect EditWindowRect(CEditTestBed& t) {
  // The null source window means screen coordinates, and the count of 2 converts both corners of
  // the rectangle in one call.
  CRect rc;
  ::GetWindowRect(t.Edit(), &rc);
  ::MapWindowPoints(nullptr, t.Bar(), reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

TEST(EditControl, IsCreatedByTypeAndNameWithItsDefaults) {
  CCommandBarsTestBed bed;
  CXTPControl* pControl = bed.pBar->GetControls()->Add(xtpControlEdit, 7);
  auto* pEdit = dynamic_cast<CXTPControlEdit*>(pControl);
  CObject* pByName = CRuntimeClass::CreateObject("CXTPControlEdit");
  EXPECT_NE(dynamic_cast<CXTPControlEdit*>(pByName), nullptr);
  // This object was never added to a bar, so the test has to give up its reference itself.
  if (auto* p = dynamic_cast<CXTPControl*>(pByName)) p->InternalRelease();
  ASSERT_NE(pEdit, nullptr);
  EXPECT_EQ(pEdit->GetType(), xtpControlEdit);
  EXPECT_EQ(pEdit->GetWidth(), 100);
  EXPECT_TRUE(pEdit->IsResizable());
  // This is the bare minimum without a label. A shown label adds its width, as the measuring test
  // checks.
  EXPECT_EQ(pEdit->GetMinResizeWidth(), 10);
  EXPECT_TRUE(pEdit->GetSpinButtonsRect().IsRectEmpty());
  EXPECT_TRUE(pEdit->GetBuddyButtonRect().IsRectEmpty());
}

TEST(EditControl, ButtonsAndWindowSitAtTheRightEdge) {
  // The control spans 10, 2 to 160, 24. The spin buttons take 17 pixels and the buddy button 18,
  // both ending one pixel inside the right edge. With both shown, the buddy button moves left of
  // the spin buttons to 124..142, and the edit window ends at 160 - 38 = 122.
  const struct {
    BOOL bSpin;
    int nBuddy;
    CRect spin, buddy;
    int nWindowRight;  // from the control's right edge
  } cases[] = {
      {FALSE, 0, CRect(), CRect(), 3},
      {TRUE, 0, CRect(142, 3, 159, 23), CRect(), 3 + 17},
      {FALSE, 9, CRect(), CRect(141, 3, 159, 23), 18 + 3},
      {TRUE, 9, CRect(142, 3, 159, 23), CRect(124, 3, 142, 23), 18 + 3 + 17},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bSpin << " " << c.nBuddy);
    CEditTestBed t(c.bSpin, c.nBuddy);
    ASSERT_NE(t.Edit(), nullptr);
    EXPECT_EQ(t.edit->GetSpinButtonsRect(), c.spin);
    EXPECT_EQ(t.edit->GetBuddyButtonRect(), c.buddy);
    const CRect rc = EditWindowRect(t);
    EXPECT_EQ(rc, CRect(10 + 4, 2 + 3, 160 - c.nWindowRight, 24 - 3));
  }
}

TEST(EditControl, SpinStepsTheLeadingNumberToTheNextMultiple) {
  // The results fit adding the step first and then rounding on in the same direction to a
  // multiple: 23 up by 5 gives 28 and then 30, not 25, while 23 down by 5 gives 18 and then 15.
  // Going up from -7 gives -2 and then 0. Leading blanks and trailing letters are dropped, text
  // without a number counts as 0, and a number too large ends at the highest int.
  const struct {
    LPCWSTR text;
    int nStep, nDirection;
    LPCWSTR result;
  } cases[] = {
      {L"7", 1, 1, L"8"},      {L"-3", 1, -1, L"-4"},   {L"abc", 1, 1, L"1"},
      {L"", 1, -1, L"-1"},     {L" 12px", 1, 1, L"13"}, {L"23", 5, 1, L"30"},
      {L"23", 5, -1, L"15"},   {L"30", 20, 1, L"60"},   {L"-7", 5, 1, L"0"},
      {L"99999999999", 1, 1, L"2147483647"},
  };
  CEditTestBed t(TRUE);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << CStringA(c.text).GetString() << " " << c.nStep << " " << c.nDirection);
    t.edit->SetEditText(c.text);
    // Drops what the earlier cases and SetEditText may have recorded, so the list holds this step
    // alone.
    t.codes.clear();
    t.edit->OnSpin(c.nStep, c.nDirection);
    EXPECT_EQ(t.edit->GetEditText(), c.result);
    const int nAsked = c.nDirection > 0 ? XTP_EN_SPINUP : XTP_EN_SPINDOWN;
    // The order counts: the site is asked first, and the change is reported once the text is new.
    EXPECT_EQ(t.codes, (std::vector<int>{nAsked, XTP_EN_SPINCHANGED}));
  }
}

TEST(EditControl, ASiteThatDoesTheStepKeepsTheText) {
  CEditTestBed t(TRUE);
  // An answer of 1 tells the edit that the site did the step. The text then stays as it is and no
  // XTP_EN_SPINCHANGED follows.
  t.bed->site.answers[XTPWM_CONTROLNOTIFY] = 1;
  t.edit->SetEditText(L"7");
  t.edit->OnSpin(1, 1);
  t.edit->OnSpin(1, -1);
  EXPECT_EQ(t.edit->GetEditText(), L"7");
  EXPECT_EQ(t.codes, (std::vector<int>{XTP_EN_SPINUP, XTP_EN_SPINDOWN}));
}

TEST(EditControl, WithoutABarSpinStillSteps) {
  // With no bar there is no site to ask, and the edit must do the step on its own.
  auto* pEdit = new CXTPControlEdit;
  pEdit->SetEditText(L"41");
  pEdit->OnSpin(1, 1);
  EXPECT_EQ(pEdit->GetEditText(), L"42");
  pEdit->InternalRelease();
}

// A press on a spin half, held through the listed timer ticks (times since
// the press by the seam's clock), then released.
TEST(EditControl, AHeldSpinButtonRepeatsWithAcceleration) {
  // There is one text more than ticks, because the press itself steps once. In the second case 22
  // becomes 23 on the press and 24 at 2047. At 2048 the step is 5, so 24 goes to 29 and on to 30,
  // then 35 and 40. At 5120 the step of 20 gives 60. In the last case 1 less 5 is -4, which goes
  // on to -5.
  const struct {
    const char* name;
    LPCWSTR start;
    int y;  // of the press: the upper or lower half
    std::vector<DWORD> ticks;
    std::vector<LPCWSTR> texts;
  } cases[] = {
      {"first phase, one by one", L"7", 6, {530, 630, 730}, {L"8", L"9", L"10", L"11"}},
      {"fives from 2048 ms, twenties from 5120 ms", L"22", 6, {2047, 2048, 3000, 5119, 5120},
       {L"23", L"24", L"30", L"35", L"40", L"60"}},
      {"down", L"3", 20, {530, 2048}, {L"2", L"1", L"-5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CEditTestBed t(TRUE);
    t.edit->SetEditText(c.start);
    // The leading 0 is the moment of the press, from which the held time is counted.
    std::vector<DWORD> clock = {0};
    clock.insert(clock.end(), c.ticks.begin(), c.ticks.end());
    FakeClock fake(clock);
    // OnClick tracks the button in a loop of its own, so its messages are queued beforehand.
    // Posted messages come out in order: one timer message for each tick, then the release that
    // ends the loop.
    for (size_t n = 0; n < c.ticks.size(); ++n)
      ::PostMessageW(t.Bar(), WM_TIMER, XTP_EDIT_SPIN_TIMER, 0);
    ::PostMessageW(t.Bar(), WM_LBUTTONUP, 0, Point(150, c.y));
    t.edit->OnClick(FALSE, CPoint(150, c.y));
    std::vector<CString> expected(c.texts.begin(), c.texts.end());
    EXPECT_EQ(t.texts, expected);
    EXPECT_EQ(t.edit->GetPressed(), 0);
    // The capture taken for tracking must be given back, or the bar would go on receiving the
    // mouse.
    EXPECT_NE(::GetCapture(), t.Bar());
  }
}

TEST(EditControl, TheRepeatPausesWhileThePointerIsOffThePressedHalf) {
  CEditTestBed t(TRUE);
  t.edit->SetEditText(L"7");
  FakeClock fake({0, 600, 700, 800});
  ::PostMessageW(t.Bar(), WM_MOUSEMOVE, 0, Point(150, 20));  // the lower half
  ::PostMessageW(t.Bar(), WM_TIMER, XTP_EDIT_SPIN_TIMER, 0);
  ::PostMessageW(t.Bar(), WM_MOUSEMOVE, 0, Point(150, 6));  // back on the upper
  ::PostMessageW(t.Bar(), WM_TIMER, XTP_EDIT_SPIN_TIMER, 0);
  ::PostMessageW(t.Bar(), WM_LBUTTONUP, 0, Point(150, 6));
  t.edit->OnClick(FALSE, CPoint(150, 6));
  // The press gives 8. The first timer message finds the pointer on the lower half and changes
  // nothing, and the second finds it back on the upper half and gives 9.
  EXPECT_EQ(t.texts, (std::vector<CString>{L"8", L"9"}));
}

TEST(EditControl, TheBuddyClickCountsOnlyWhenReleasedOverTheButton) {
  // The buddy button spans x 141 to 159 here, so x 150 is on it and x 60 is over the text.
  const struct {
    const char* name;
    std::vector<CPoint> moves;
    int nClicks;
  } cases[] = {
      {"still", {}, 1},
      {"released outside", {CPoint(60, 12)}, 0},
      {"out and back in", {CPoint(60, 12), CPoint(150, 12)}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CEditTestBed t(FALSE, 9);
    for (CPoint pt : c.moves) ::PostMessageW(t.Bar(), WM_MOUSEMOVE, 0, Point(pt.x, pt.y));
    ::PostMessageW(t.Bar(), WM_LBUTTONUP, 0, 0);
    // The posted release carries the point 0, 0, yet the first case expects a click. What counts
    // is the last place known from the press or a move, not the point in the release message.
    t.edit->OnClick(FALSE, CPoint(150, 12));
    EXPECT_EQ(t.Count(XTP_EN_BUDDYCLICK), c.nClicks);
    EXPECT_EQ(t.edit->GetPressed(), 0);
    EXPECT_EQ(t.edit->GetSelected(), xtpEditPartText);
  }
}

// The timer belongs to no window, so its id is needed to stop it. Stopping it at once makes it
// fire a single time, from inside the tracking loop.
void CALLBACK ReleaseCaptureTimer(HWND, UINT, UINT_PTR nId, DWORD) {
  ::KillTimer(nullptr, nId);
  ::ReleaseCapture();
}

TEST(EditControl, LosingTheCaptureEndsTracking) {
  // Losing the capture is treated like a release: the click still counts if the pointer was last
  // over the button.
  for (BOOL bOver : {FALSE, TRUE}) {
    SCOPED_TRACE(bOver ? "over the button" : "off the button");
    CEditTestBed t(FALSE, 9);
    // A posted message is fetched ahead of a timer that has run out, so the move is seen before
    // the capture goes.
    if (!bOver) ::PostMessageW(t.Bar(), WM_MOUSEMOVE, 0, Point(60, 12));
    // The capture goes elsewhere while the button is held.
    ::SetTimer(nullptr, 0, 1, ReleaseCaptureTimer);
    t.edit->OnClick(FALSE, CPoint(150, 12));
    EXPECT_EQ(t.Count(XTP_EN_BUDDYCLICK), bOver ? 1 : 0);
    EXPECT_EQ(t.edit->GetPressed(), 0);
  }
}

TEST(EditControl, HoverSelectsTheButtonUnderThePointer) {
  CEditTestBed t(TRUE, 9);
  t.edit->m_bSelected = xtpEditPartText;
  // With both buttons shown, x 150 is on the spin buttons, where y 5 is the upper half and y 20
  // the lower. The buddy button covers x 124 to 142, so 130 hits it, and 40 is over the text.
  const struct {
    CPoint pt;
    int nSelected;
  } steps[] = {{CPoint(150, 5), 4}, {CPoint(150, 20), 5}, {CPoint(130, 12), 6}, {CPoint(40, 12), 1}};
  for (const auto& s : steps) {
    t.edit->OnMouseMove(s.pt);
    EXPECT_EQ(t.edit->GetSelected(), s.nSelected) << s.pt.x << "," << s.pt.y;
  }
}

TEST(EditControl, UpAndDownStepAFocusedEditUnlessReadOnly) {
  for (BOOL bReadOnly : {FALSE, TRUE}) {
    SCOPED_TRACE(bReadOnly ? "read only" : "editable");
    CEditTestBed t(TRUE, 0, TRUE);
    t.edit->SetReadOnly(bReadOnly);
    t.edit->SetEditText(L"7");
    t.edit->SetFocused(TRUE);
    ASSERT_TRUE(t.edit->IsFocused());
    const int nResult = t.edit->OnHookKeyDown(VK_UP, 0);
    EXPECT_EQ(t.edit->GetEditText(), bReadOnly ? L"7" : L"8");
    EXPECT_EQ(t.Count(XTP_EN_SPINUP), bReadOnly ? 0 : 1);
    if (!bReadOnly) {
      EXPECT_EQ(nResult, 1);
    }
    // A press on a spin button of a read-only edit does nothing.
    t.codes.clear();
    // The focus is taken away so that the press below is judged without it.
    t.edit->SetFocused(FALSE);
    ::PostMessageW(t.Bar(), WM_LBUTTONUP, 0, Point(150, 6));
    t.edit->OnClick(FALSE, CPoint(150, 6));
    EXPECT_EQ(t.Count(XTP_EN_SPINUP), bReadOnly ? 0 : 1);
    MSG msg;
    // A read-only edit does not track the press, so the posted release can still be in the queue.
    // It is taken out here, and the filter leaves all other messages alone.
    while (::PeekMessageW(&msg, t.Bar(), WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE)) {
    }
  }
}

TEST(EditControl, EscapeRestoresTheTextOfTheFocusMoment) {
  CEditTestBed t(FALSE, 0, TRUE);
  t.edit->SetEditText(L"before");
  // This call marks the moment whose text Escape brings back, so "before" has to be set ahead of
  // it and "typed" after it.
  t.edit->OnEditSetFocus(nullptr);
  t.edit->SetEditText(L"typed");
  EXPECT_EQ(t.edit->OnHookKeyDown(VK_ESCAPE, 0), 0);  // a toolbar handles it too
  EXPECT_EQ(t.edit->GetEditText(), L"before");
  EXPECT_FALSE(t.edit->IsFocused());
  EXPECT_EQ(t.Count(EN_SETFOCUS), 1);
  // Escape gives up the focus as well as the typed text, and the site hears of it once.
  EXPECT_EQ(t.Count(EN_KILLFOCUS), 1);
  // Not focused: the bar has the keys.
  EXPECT_EQ(t.edit->OnHookKeyDown(VK_UP, 0), 0);
}

TEST(EditControl, MeasuringWritesTheLabelWidthOfAShownLabel) {
  for (BOOL bLabel : {FALSE, TRUE}) {
    SCOPED_TRACE(bLabel ? "label" : "no label");
    CEditTestBed t(TRUE);
    t.edit->SetCaption(L"&Find");
    t.edit->ShowLabel(bLabel);
    // Cleared first, so that a TRUE found after measuring can only have been set by measuring.
    t.edit->m_bDelayReposition = FALSE;
    CXTPPaintManager* pPaintManager = t.edit->GetPaintManager();
    ASSERT_NE(pPaintManager, nullptr);
    CClientDC dc(CWnd::FromHandle(t.Bar()));
    CFont* pOld = dc.SelectObject(pPaintManager->GetRegularFont());
    // The ampersand of the caption marks the access key and is not drawn, so the width is taken of
    // the text without it, in the theme's own font.
    const int nText = dc.GetTextExtent(CString(L"Find")).cx;
    dc.SelectObject(pOld);
    // FALSE asks for the size only. Measuring still has a side effect: it stores the label width
    // in the control.
    const CSize sz = pPaintManager->DrawControl(&dc, t.edit, FALSE);
    EXPECT_EQ(sz.cx, 100);
    EXPECT_GE(sz.cy, 7);
    // The label takes 5 pixels more than its text. A text 22 wide gives 27, a minimum width of 37
    // and, after the next placement, an edit window starting at 10 + 27 + 4 = 41.
    EXPECT_EQ(t.edit->GetLabelWidth(), bLabel ? nText + 5 : 0);
    EXPECT_EQ(t.edit->m_bDelayReposition, bLabel);
    EXPECT_EQ(t.edit->GetMinResizeWidth(), t.edit->GetLabelWidth() + 10);
    // The window moves past the label at the next placement.
    t.edit->SetRect(CEditTestBed::Rect());
    EXPECT_EQ(EditWindowRect(t).left, 10 + t.edit->GetLabelWidth() + 4);
  }
}

TEST(EditControl, SettingsSurviveTheExchange) {
  // The second edit is built without buttons and gets no settings of its own, so the values
  // checked below must have come through the archive.
  CEditTestBed from(TRUE, 12), to;
  from.edit->SetEditHint(L"hint");
  from.edit->SetTextLimit(8);
  from.edit->SetReadOnly(TRUE);
  from.edit->ShowLabel(TRUE);
  from.edit->SetEditIconId(33);
  from.edit->m_dwEditStyle = ES_NUMBER;
  ExchangeThroughArchive(from.edit, to.edit);
  EXPECT_TRUE(to.edit->IsSpinButtonsVisible());
  EXPECT_EQ(to.edit->GetBuddyButtonId(), 12);
  EXPECT_EQ(to.edit->GetEditHint(), L"hint");
  EXPECT_EQ(to.edit->m_nTextLimit, 8);
  EXPECT_TRUE(to.edit->GetReadOnly());
  EXPECT_TRUE(to.edit->m_bShowLabel);
  EXPECT_EQ(to.edit->GetEditIconId(), 33);
  EXPECT_EQ(to.edit->m_dwEditStyle, static_cast<DWORD>(ES_NUMBER));
}

TEST(EditControl, CopyTakesTheSettingsButNotTheIcon) {
  auto* pSource = new CXTPControlEdit;
  CXTPControlEdit& source = *pSource;
  source.SetEditText(L"text");
  source.SetEditHint(L"hint");
  source.ShowSpinButtons(TRUE);
  source.SetBuddyButtonId(12);
  source.SetTextLimit(8);
  source.SetReadOnly(TRUE);
  source.ShowLabel(TRUE);
  source.SetEditIconId(33);
  // The clone is an object of its own with its own reference, so source and clone are both
  // released at the end.
  CXTPControl* pClone = source.Clone();
  auto* pEdit = dynamic_cast<CXTPControlEdit*>(pClone);
  ASSERT_NE(pEdit, nullptr);
  EXPECT_EQ(pEdit->GetEditText(), L"text");
  EXPECT_EQ(pEdit->GetEditHint(), L"hint");
  EXPECT_TRUE(pEdit->IsSpinButtonsVisible());
  EXPECT_EQ(pEdit->GetBuddyButtonId(), 12);
  EXPECT_EQ(pEdit->m_nTextLimit, 8);
  EXPECT_TRUE(pEdit->GetReadOnly());
  EXPECT_TRUE(pEdit->m_bShowLabel);
  EXPECT_EQ(pEdit->GetEditIconId(), 0);
  // The icon ids differ, 33 against 0, and the two still count as equal: the comparison does not
  // look at the icon.
  EXPECT_TRUE(pEdit->IsEqual(&source));
  pClone->InternalRelease();
  pSource->InternalRelease();
}

}  // namespace
