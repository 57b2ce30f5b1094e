// The Tab control made in the test process on an "RTI_PrCl" form (form,
// host child, control): the persisted set through a property bag and a
// stream and what waits for the window, condition values, index and caption
// texts, tab handles, drawing at pixels (classic, custom fills, visual
// styles recorded), a demonstration picture, and mutated outside texts.
#include <gtest/gtest.h>
#include <ocidl.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <atomic>
#include <utility>
#include <vector>

#include "controls/tab/ZELTabCtrl.h"
#include "controls/tab/ZELTabForm.h"
#include "core/graphics/ZELTheme.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/formsite/ZELParentWnd.h"
#include "mfc/ole/PropExchange.h"
#include "platform/openinsight/hostform/FormImage.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RecordingSink.h"
#include "zel/testing/RecordingTheme.h"
#include "zel/testing/ScreenshotPath.h"
#include "zel/testing/WindowClass.h"

#include "controls/tab/tests/TabTesting.h"

using namespace tab_testing;

namespace {

// The colours are read at the moment of the check and not cached, so every expected classic colour
// follows the scheme of the machine the test runs on.
COLORREF Sys(int n) { return ::GetSysColor(n); }

// The three channels are summed, so the limit is 330 and not 110 per channel. Black text passes, a
// shadow grey of 160,160,160 (480) does not, and neither does yellow (510). A pure red or blue
// sums to 255 and does count as dark, so areas given to this test must keep saturated fills out.
bool IsDark(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 110; }

// Pixels of the area that pass the test.
template <class F>
int Count(const DibTarget& dib, const RECT& area, F&& test) {
  // The loops are clipped to the bitmap, so an area that reaches past it counts only the pixels
  // that exist, and an empty or fully outside area gives 0. Coordinates are those of the bitmap,
  // with right and bottom exclusive as in a RECT.
  int n = 0;
  for (int y = std::max<LONG>(area.top, 0); y < std::min<LONG>(area.bottom, dib.height()); ++y)
    for (int x = std::max<LONG>(area.left, 0); x < std::min<LONG>(area.right, dib.width()); ++x)
      n += test(dib.Pixel(x, y)) ? 1 : 0;
  return n;
}

// The smallest rectangle holding every pixel of the area that passes.
template <class F>
CRect Bounds(const DibTarget& dib, const RECT& area, F&& test) {
  // It starts inverted so that the first hit sets all four sides. Hits at (3,5) and (7,6) give
  // (3,5,8,7): the + 1 below makes right and bottom exclusive, so Width() is the number of
  // columns. If nothing passes, the inverted rectangle is returned as it is, and its Width() means
  // nothing.
  CRect rc(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  for (int y = std::max<LONG>(area.top, 0); y < std::min<LONG>(area.bottom, dib.height()); ++y)
    for (int x = std::max<LONG>(area.left, 0); x < std::min<LONG>(area.right, dib.width()); ++x)
      if (test(dib.Pixel(x, y))) {
        rc.left = std::min<LONG>(rc.left, x);
        rc.top = std::min<LONG>(rc.top, y);
        rc.right = std::max<LONG>(rc.right, x + 1);
        rc.bottom = std::max<LONG>(rc.bottom, y + 1);
      }
  return rc;
}

// The loops run over the size of the first picture, so the second must be at least as large. The
// callers compare two drawings of the same control at the same size. Stops at the first
// difference.
bool SamePixels(const DibTarget& a, const DibTarget& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.Argb(x, y) != b.Argb(x, y)) return false;
  return true;
}



// --- The object ---

TEST_F(TabOnForm, CreationJoinsTheBaseListAndTheFormAndLoadsTheCloseGlyph) {
  // The second control q shows that being TopMost is one place per form that is handed over, not a
  // flag per control: q gaining it takes it away from p, and a control that does not hold it
  // cannot clear it for the one that does.
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"One", L"Two"});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetControlId(), 6);
  EXPECT_NE(std::find(g_listTabControls.begin(), g_listTabControls.end(), p),
            g_listTabControls.end());
  EXPECT_TRUE(Access::ImageLoaded(p));
  // The form's first Tab control is its TopMost one; a second is not.
  EXPECT_TRUE(p->IsTopMost());
  CZELTabCtrl* q = Add({10, 150, 310, 250});
  ASSERT_NE(q, nullptr);
  EXPECT_FALSE(q->IsTopMost());
  q->SetTopMost(1);
  EXPECT_TRUE(q->IsTopMost());
  EXPECT_FALSE(p->IsTopMost());
  p->SetTopMost(0);  // not the active one: nothing changes
  EXPECT_TRUE(q->IsTopMost());
  CString s;
  EXPECT_TRUE(p->OnGetDisplayString(17, s));
  EXPECT_EQ(s, L"TEST");
  // Only the window goes here. The object is read again below, through its address in the list and
  // through its tab manager, so DestroyWindow must not delete it, and leaving the list and
  // dropping the tabs must both have happened by the time it returns.
  p->DestroyWindow();
  EXPECT_EQ(std::find(g_listTabControls.begin(), g_listTabControls.end(), p),
            g_listTabControls.end());
  EXPECT_EQ(Access::Tabs(p).GetCount(), 0);
}

// The text is 1-based and the result 0-based, so "12" gives 11. Leading digits are enough ("2abc"
// gives 1), but a leading blank, a sign, zero, an empty text and a number too large for an index
// all give -1. ALL is matched in any case but only as the whole text, so "alle" is refused. Its
// result, -99, is kept apart from -1 so that a caller can tell every tab from no tab.
TEST(TabTexts, IndexTextsNameATabAllOrNone) {
  struct Case {
    const wchar_t* text;
    int index;
  };
  const Case cases[] = {{L"1", 0},   {L"12", 11},  {L"2abc", 1}, {L"ALL", -99},
                        {L"all", -99}, {L"0", -1}, {L" 2", -1},  {L"", -1},
                        {L"x", -1},  {L"-1", -1},  {L"99999999999", -1}, {L"alle", -1}};
  for (const Case& c : cases)
    EXPECT_EQ(CZELTabCtrl::ParseTabIndex(c.text), c.index) << testing::PrintToString(c.text);
  EXPECT_EQ(CZELTabCtrl::ParseTabIndex(nullptr), -1);
}

TEST_F(TabOnForm, CaptionListJoinsWithCommasAndSetsAtMostTheTabsThereAre) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"A", L"B"});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetCaptionList(), L"A,B");
  // Three captions for two tabs: Z is dropped and no tab is added. The tab count is changed by
  // SetTabCount, not by a caption list.
  p->SetCaptionList(L"X,Y,Z");
  EXPECT_EQ(p->GetCaptionList(), L"X,Y");
  // A wholly empty list changes nothing, while the list ",Q" further down has an empty first field
  // and does clear the caption of the first tab. The two must stay distinct.
  p->SetCaptionList(L"");
  EXPECT_EQ(p->GetCaptionList(), L"X,Y");
  p->SetCaptionList(L",Q");
  EXPECT_EQ(p->GetCaptionList(), L",Q");
  // Measured with the measuring font: a longer caption, a wider tab.
  const int w = Access::Tabs(p).GetTab(1)->m_nWidth;
  // The first field stays empty, as it was, so the second tab is the one whose caption grows. The
  // 40 pixels leave room for font differences between machines.
  p->SetCaptionList(L",Quite a long caption");
  EXPECT_GT(Access::Tabs(p).GetTab(1)->m_nWidth, w + 40);
  p->SetTabCount(0);
  EXPECT_EQ(p->GetCaptionList(), L"");
}

// Only an empty field keeps its entry: blanks are a value (the colour's
// default), as the host wrote them.
TEST_F(TabOnForm, TabColorsKeepAnEntryOnlyForAnEmptyField) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"A"});
  ASSERT_NE(p, nullptr);
  const CString fm(g_chFM), vm(g_chVM);
  // Fields are split at g_chFM, and text colour and fill inside a field at g_chVM. This text has
  // five fields: Red with Blue, Lime alone, two empty ones, and Yellow. The second call has blanks
  // in both halves of the first field and four empty fields after it, so entry 0 changes while
  // entry 1 keeps Lime and fill 4 keeps what it had.
  p->SetTabColors(L"1", L"Red" + vm + L"Blue" + fm + L"Lime" + fm + fm + fm + L"Yellow");
  CTab* pTab = Access::Tabs(p).GetTab(0);
  ASSERT_EQ(pTab->m_clrText[0].GetText(), L"Red");
  // The fills are remembered as the control reports them and compared with themselves later, so
  // the test does not depend on how a fill is written back as text.
  const CString strBlue = pTab->m_fill[0].GetText(), strYellow = pTab->m_fill[4].GetText();
  p->SetTabColors(L"1", L" " + vm + L" " + fm + fm + fm + fm);
  EXPECT_EQ(pTab->m_clrText[0].GetText(), L"Auto");
  EXPECT_NE(pTab->m_fill[0].GetText(), strBlue);
  EXPECT_EQ(pTab->m_clrText[1].GetText(), L"Lime");
  EXPECT_EQ(pTab->m_fill[4].GetText(), strYellow);
}

// Tabs are measured in whichever of Font and SelectFont has the wider
// characters (Font on equal ones), so a tab keeps its size selected.
TEST_F(TabOnForm, TabsAreMeasuredInTheWiderOfTheTwoFonts) {
  CZELTabCtrl* p = Add({10, 10, 410, 110}, {L"Caption", L"Another caption"});
  ASSERT_NE(p, nullptr);
  const CString svm(g_chSVM);
  // A font text holds face, height and weight with g_chSVM between them. The heights -11, -24 and
  // -36 are far enough apart for the widths to differ by more than the 10 pixels asked for below,
  // whatever the exact glyph widths are.
  const CString small = L"Tahoma" + svm + L"-11" + svm + L"400";
  const CString large = L"Tahoma" + svm + L"-24" + svm + L"700";
  const CString huge = L"Tahoma" + svm + L"-36" + svm + L"400";
  auto width = [p] { return Access::Tabs(p).GetTab(1)->m_nWidth; };
  p->SetFont(small);
  p->SetSelectFont(small);
  // The steps move one font at a time. With Font small, a large SelectFont widens the tab. Then a
  // huge Font takes over from it. SelectFont going back to small changes nothing, since Font is
  // still the wider, and with both small the first width returns, so the width is measured again
  // on each change and never only grows.
  const int nSmall = width();
  p->SetSelectFont(large);
  const int nLarge = width();
  EXPECT_GT(nLarge, nSmall + 10);
  p->SetFont(huge);
  const int nHuge = width();
  EXPECT_GT(nHuge, nLarge + 10);
  p->SetSelectFont(small);
  EXPECT_EQ(width(), nHuge);
  p->SetFont(small);
  EXPECT_EQ(width(), nSmall);
}

TEST_F(TabOnForm, ConditionValuesFollowSelectionHotTabAndEnabled) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"A", L"B", L"C"});
  ASSERT_NE(p, nullptr);
  CTabManager& tabs = Access::Tabs(p);
  tabs.GetTab(2)->m_bEnabled = 0;
  // Ids 0 to 2 are checked by the whole path: the name is parsed into a condition, and the engine
  // evaluates it with the control as source and the tab index as context. Id 3 has no name, so its
  // value is read straight from GetConditionValue, and "Selected" is parsed only to give the
  // parser a valid text. b starts as false, so an evaluation that writes nothing reads as false.
  auto value = [p](int id, int context) {
    bool b = false;
    CZELConditionValue v = p->GetConditionValue(id, context);
    CZELCondition c;
    EXPECT_TRUE(CZELTabCtrl::GetConditionEngine().Parse(
        id == 0 ? L"Selected" : id == 1 ? L"Hot" : id == 2 ? L"Enabled" : L"Selected", c));
    if (id > 2) return v.IsTrue();
    CZELConditionEngine::Evaluate(c, &b, p, context);
    return b;
  };
  struct Case {
    int id, context;
    bool value;
  };
  // No hot tab: "Hot" holds for an index outside the tabs.
  for (const Case& c : {Case{0, 0, true}, Case{0, 1, false}, Case{0, 7, false}, Case{1, 0, false},
                        Case{1, 7, true}, Case{1, -1, true}, Case{2, 0, true}, Case{2, 2, false},
                        Case{2, 7, false}, Case{3, 0, false}})
    EXPECT_EQ(value(c.id, c.context), c.value) << c.id << " " << c.context;
  // With a hot tab set, "Hot" holds for that index and no longer for 7, the outside index for
  // which it held above while no tab was hot.
  Access::HotTab(p) = tabs.GetTab(1);
  EXPECT_TRUE(value(1, 1));
  EXPECT_FALSE(value(1, 7));
  // Without a selection no tab counts as enabled.
  tabs.SelectTab(-1);
  // Tab 0 is itself still enabled, and the answer is false only because nothing is selected. In
  // the next check the context -1 equals the cleared selection, yet "Selected" is false, so -1
  // must not be compared as if it were a tab.
  EXPECT_FALSE(value(2, 0));
  EXPECT_FALSE(value(0, -1));
}

TEST_F(TabOnForm, HandlesResolveWhileTheTabLives) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"A", L"B", L"C"});
  ASSERT_NE(p, nullptr);
  // IndexToHandle takes a 0-based index, so h2 and h3 belong to the second and third tab. 0 stands
  // for no handle and -1 for no tab, in the two directions.
  const DWORD h2 = p->IndexToHandle(1), h3 = p->IndexToHandle(2);
  EXPECT_NE(h2, 0u);
  EXPECT_EQ(p->IndexToHandle(3), 0u);
  EXPECT_EQ(p->IndexToHandle(-1), 0u);
  EXPECT_EQ(p->HandleToIndex(h3), 2);
  // Removing the third tab kills its handle. Adding a tab at the same index afterwards must
  // produce a new handle: if it were derived from the index alone, a caller holding h3 would reach
  // a different tab without noticing. The handle of the second tab survives both changes.
  p->SetTabCount(2);
  EXPECT_EQ(p->HandleToIndex(h3), -1);
  p->SetTabCount(3);
  EXPECT_NE(p->IndexToHandle(2), h3);
  EXPECT_EQ(p->HandleToIndex(h2), 1);
}

TEST_F(TabOnForm, TabCountRemovalKeepsTheSelectionOnALivingTab) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"A", L"B", L"C"});
  ASSERT_NE(p, nullptr);
  // SetSelectedTab is 1-based while the values read back are 0-based, so 3 becomes 2. The control
  // and its tab manager each hold a selection, and they are checked separately: after the removal
  // the control answers 1 and the manager 0.
  p->SetSelectedTab(3);
  EXPECT_EQ(Access::SelectedTab(p), 2);
  p->SetTabCount(2);
  EXPECT_EQ(Access::SelectedTab(p), 1);
  EXPECT_EQ(Access::Tabs(p).m_nSelected, 0);  // the last one was selected: back to the first
  p->SetSelectedTab(0);                        // out of range: nothing
  p->SetSelectedTab(3);
  EXPECT_EQ(Access::SelectedTab(p), 1);
  // A negative count is taken as zero, not refused, so all tabs go and the manager's selection
  // becomes -1. The huge count that follows ends at 10000 tabs.
  p->SetTabCount(-4);
  EXPECT_EQ(Access::Tabs(p).GetCount(), 0);
  EXPECT_EQ(Access::Tabs(p).m_nSelected, -1);
  p->SetTabCount(0x7FFFFFFF);  // held to a bound
  EXPECT_EQ(Access::Tabs(p).GetCount(), 10000);
}

// --- Persistence ---

const wchar_t* const kKeys[] = {L"VerMajor",    L"VerMinor",     L"TabCount",
                                L"Font",        L"Height",       L"MultiLined",
                                L"ShowFocus",   L"TopMost",      L"SelectedTab",
                                L"AllowXPTheme", L"CaptionList", L"CustomPaneColor",
                                L"FillParentBackground", L"CloseButtons"};

// The variant is copied before it is converted, so the bag keeps the type the control wrote, and a
// number stored with another width is still read as a long.
long LongOf(zel::testing::RecordingPropertyBag& bag, const wchar_t* name) {
  COleVariant v = bag.m_values[name];
  v.ChangeType(VT_I4);
  return V_I4(&v);
}
// Anything but a string gives an empty text. The second test is needed because a null BSTR is a
// valid empty string, and a std::wstring must not be built from a null pointer.
std::wstring TextOf(zel::testing::RecordingPropertyBag& bag, const wchar_t* name) {
  COleVariant v = bag.m_values[name];
  return V_VT(&v) == VT_BSTR && V_BSTR(&v) ? V_BSTR(&v) : L"";
}

TEST_F(TabOnForm, SavingWritesTheVersionAndTheTwelveKeysInOrder) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"One", L"Two", L"Three"});
  ASSERT_NE(p, nullptr);
  // Close buttons and multi-line mode are set away from the state a new control has, so that the
  // values checked below show what was saved from this control.
  p->SetCloseButtons(1);
  Access::Tabs(p).SetSingleLine(FALSE);
  zel::testing::RecordingPropertyBag bag;
  ASSERT_EQ(zel::testing::SaveToPropertyBag(p->GetControllingUnknown(), &bag), S_OK);
  // The count is asserted first because the loop then indexes m_writes up to the same length. The
  // order is checked as well as the names: it is the order in which loading reads the keys, and
  // the older-version test below depends on the same list.
  ASSERT_EQ(bag.m_writes.size(), std::size(kKeys));
  for (size_t i = 0; i < std::size(kKeys); ++i) EXPECT_EQ(bag.m_writes[i].name, kKeys[i]) << i;
  EXPECT_EQ(LongOf(bag, L"VerMajor"), 1);
  EXPECT_EQ(LongOf(bag, L"VerMinor"), 3);
  EXPECT_EQ(LongOf(bag, L"TabCount"), 3);
  EXPECT_EQ(LongOf(bag, L"SelectedTab"), 1);  // the first tab, 1-based
  EXPECT_EQ(LongOf(bag, L"MultiLined"), 1);
  EXPECT_EQ(LongOf(bag, L"TopMost"), 1);
  EXPECT_EQ(LongOf(bag, L"CloseButtons"), 1);
  EXPECT_EQ(LongOf(bag, L"Height"), 100);  // raised to the control's height
  EXPECT_EQ(TextOf(bag, L"CaptionList"), L"One,Two,Three");
  EXPECT_EQ(TextOf(bag, L"CustomPaneColor"), L"None");
  // The font text with @SVM between its fields.
  EXPECT_NE(TextOf(bag, L"Font").find(g_chSVM), std::wstring::npos);
}

TEST_F(TabOnForm, LoadedCountsCaptionsSelectionAndHeightWaitForTheWindow) {
  // Three captions are stored for a count of two, and the stored selection 2 is 1-based. Both
  // matter once the window exists: Gamma has no tab to go to, and the selection must come out as
  // index 1.
  zel::testing::RecordingPropertyBag bag;
  bag.m_values[L"VerMajor"] = COleVariant(1L);
  bag.m_values[L"VerMinor"] = COleVariant(3L);
  bag.m_values[L"TabCount"] = COleVariant(2L);
  bag.m_values[L"CaptionList"] = COleVariant(L"Alpha,Beta,Gamma");
  bag.m_values[L"SelectedTab"] = COleVariant(2L);
  bag.m_values[L"Height"] = COleVariant(150L);
  bag.m_values[L"MultiLined"] = COleVariant(1L);
  bag.m_values[L"ShowFocus"] = COleVariant(0L);
  bag.m_values[L"CloseButtons"] = COleVariant(1L);
  bag.m_values[L"AllowXPTheme"] = COleVariant(1L);
  bag.m_values[L"CustomPaneColor"] = COleVariant(L"Vertical(Gradient(Yellow, Yellow))");
  CZELTabCtrl* p = Object();
  ASSERT_EQ(zel::testing::LoadFromPropertyBag(p->GetControllingUnknown(), &bag), S_OK);
  // Before the window: waiting, and applied flags at once.
  EXPECT_EQ(Access::Tabs(p).GetCount(), 0);
  EXPECT_EQ(Access::Pending(p).m_nTabCount, 2);
  EXPECT_EQ(Access::Pending(p).m_strCaptionList, L"Alpha,Beta,Gamma");
  EXPECT_FALSE(Access::Tabs(p).m_bSingleLine);
  EXPECT_EQ(Access::ShowFocus(p), 0);
  EXPECT_EQ(Access::Tabs(p).m_bCloseButtons, 1);
  EXPECT_EQ(Access::PaneFill(p).GetText(), L"Vertical(Gradient(Yellow, Yellow))");

  // Creating the window applies what was waiting. The tabs must exist before the captions, since a
  // caption list fills only the tabs there are, and before the selection, since 2 would be out of
  // range without tabs.
  ASSERT_TRUE(Create(p, Host({10, 10, 310, 110})));
  EXPECT_EQ(Access::Tabs(p).GetCount(), 2);
  EXPECT_EQ(p->GetCaptionList(), L"Alpha,Beta");
  EXPECT_EQ(Access::SelectedTab(p), 1);
  EXPECT_EQ(Access::Tabs(p).m_nSelected, 1);
  EXPECT_EQ(Access::Height(p), 150);
  // The AllowXPTheme read is kept, not applied.
  EXPECT_EQ(Access::Pending(p).m_bAllowXPTheme, 1);
  EXPECT_EQ(Access::AllowXPTheme(p), 0);

  // Loaded again into the live control: they wait, and nothing changes.
  bag.m_values[L"TabCount"] = COleVariant(5L);
  // The second load finds a window already there, and no creation follows that would apply the
  // values. The new count is therefore seen in the pending state only, while the tabs and captions
  // stay those of the first load.
  bag.m_values[L"CaptionList"] = COleVariant(L"X,Y,Z,U,V");
  ASSERT_EQ(zel::testing::LoadFromPropertyBag(p->GetControllingUnknown(), &bag), S_OK);
  EXPECT_EQ(Access::Pending(p).m_nTabCount, 5);
  EXPECT_EQ(Access::Tabs(p).GetCount(), 2);
  EXPECT_EQ(p->GetCaptionList(), L"Alpha,Beta");
}

TEST_F(TabOnForm, OlderVersionsReadOnlyTheKeysTheyHad) {
  struct Case {
    long major, minor;
    const wchar_t* lastRead;
  };
  // Each case names the last key that its version reads. Minor 0 ends at AllowXPTheme, and each
  // later minor adds the keys that were appended to the list for it. With a major other than 1 the
  // load stops after the two version keys and still answers S_OK.
  const Case cases[] = {{1, 0, L"AllowXPTheme"},
                        {1, 1, L"CaptionList"},
                        {1, 2, L"FillParentBackground"},
                        {1, 3, L"CloseButtons"},
                        {2, 3, L"VerMinor"},
                        {0, 3, L"VerMinor"}};
  for (const Case& c : cases) {
    // A fresh bag and a fresh object for each version, so neither recorded reads nor loaded values
    // carry over. ShowFocus is stored as 0 because a new control has 1, which makes it visible
    // whether the key was read.
    zel::testing::RecordingPropertyBag bag;
    bag.m_values[L"VerMajor"] = COleVariant(c.major);
    bag.m_values[L"VerMinor"] = COleVariant(c.minor);
    bag.m_values[L"CaptionList"] = COleVariant(L"A,B");
    bag.m_values[L"FillParentBackground"] = COleVariant(1L);
    bag.m_values[L"ShowFocus"] = COleVariant(0L);
    CZELTabCtrl* p = Object();
    ASSERT_EQ(zel::testing::LoadFromPropertyBag(p->GetControllingUnknown(), &bag), S_OK);
    std::vector<std::wstring> reads;
    // Reads are recorded also for keys the bag does not hold, such as Font here, so the list shows
    // what the control asked for. Comparing it with the start of kKeys proves that an older
    // version reads a prefix of the list: a new key can only be appended, never inserted.
    for (const auto& r : bag.m_reads) reads.push_back(r.name);
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(reads.back(), c.lastRead) << c.major << "." << c.minor;
    for (size_t i = 0; i < reads.size(); ++i) EXPECT_EQ(reads[i], kKeys[i]) << i;
    const bool loads = c.major == 1;
    // For 1.0 the stored caption list is in the bag but must stay unread, for 1.1 it is read while
    // FillParentBackground is not, and from 1.2 on both are. For majors 0 and 2 the control keeps
    // its defaults.
    EXPECT_EQ(Access::Pending(p).m_strCaptionList, loads && c.minor >= 1 ? L"A,B" : L"");
    EXPECT_EQ(Access::FillParent(p), loads && c.minor >= 2 ? 1 : 0);
    EXPECT_EQ(Access::ShowFocus(p), loads ? 0 : 1);
  }
}

TEST_F(TabOnForm, AStreamRoundTripKeepsTheState) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"One", L"Two", L"Three"});
  ASSERT_NE(p, nullptr);
  // The last tab, a negative height and a filled parent all differ from what a new control has, so
  // their return in q can come only from the stream.
  p->SetSelectedTab(3);
  p->SetHeight(-20);
  p->SetFillParentBackground(1);
  IPersistStreamInit* pSave = nullptr;
  ASSERT_EQ(p->GetControllingUnknown()->QueryInterface(IID_IPersistStreamInit,
                                                       reinterpret_cast<void**>(&pSave)),
            S_OK);
  IStream* pStm = nullptr;
  // TRUE makes the stream own its memory, so the final Release frees it and no handle has to be
  // kept.
  ASSERT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &pStm), S_OK);
  ASSERT_EQ(pSave->Save(pStm, TRUE), S_OK);
  pSave->Release();

  CZELTabCtrl* q = Object();
  IPersistStreamInit* pLoad = nullptr;
  ASSERT_EQ(q->GetControllingUnknown()->QueryInterface(IID_IPersistStreamInit,
                                                       reinterpret_cast<void**>(&pLoad)),
            S_OK);
  const LARGE_INTEGER zero = {};
  // Saving left the position at the end of the stream. Without going back to the start, Load would
  // find no data.
  pStm->Seek(zero, STREAM_SEEK_SET, nullptr);
  EXPECT_EQ(pLoad->Load(pStm), S_OK);
  pLoad->Release();
  pStm->Release();
  // The window is made only after loading, because the count, the captions, the selection and the
  // height take effect at creation. The selection 3 comes back as index 2.
  ASSERT_TRUE(Create(q, Host({10, 150, 310, 250})));
  EXPECT_EQ(q->GetCaptionList(), L"One,Two,Three");
  EXPECT_EQ(Access::SelectedTab(q), 2);
  EXPECT_EQ(Access::Height(q), -20);
  EXPECT_EQ(Access::FillParent(q), 1);
}

// Stored sets mutated: loading never fails hard, and a control made from
// any of them draws.
TEST_F(TabOnForm, MutatedStreamsLoadOrAreRefusedWithoutHarm) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"One", L"Two"});
  ASSERT_NE(p, nullptr);
  IStream* pStm = nullptr;
  ASSERT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &pStm), S_OK);
  {
    IPersistStreamInit* pSave = nullptr;
    p->GetControllingUnknown()->QueryInterface(IID_IPersistStreamInit,
                                               reinterpret_cast<void**>(&pSave));
    ASSERT_EQ(pSave->Save(pStm, TRUE), S_OK);
    pSave->Release();
  }
  HGLOBAL hMem = nullptr;
  ::GetHGlobalFromStream(pStm, &hMem);
  // The size is taken from Stat because a global memory block can be larger than the data written
  // to it. The bytes are copied into the sample while the block is locked and before the stream is
  // released, as the stream owns the block and frees it.
  STATSTG st = {};
  pStm->Stat(&st, STATFLAG_NONAME);
  const BYTE* pBytes = static_cast<const BYTE*>(::GlobalLock(hMem));
  const zel::testing::Bytes sample(pBytes, pBytes + st.cbSize.QuadPart);
  ::GlobalUnlock(hMem);
  pStm->Release();

  zel::testing::FuzzOptions options;
  options.count = 200;
  // The callback runs once for each mutated stream and returns an empty text when all went well,
  // otherwise the reason for the failure. Each run uses an object and a stream of its own, so
  // damage from one input cannot show up in the next.
  zel::testing::FuzzBytes({sample}, [&](const zel::testing::Bytes& bytes) -> std::string {
    CZELTabCtrl* q = new CZELTabCtrl;
    IStream* pIn = nullptr;
    ::CreateStreamOnHGlobal(nullptr, TRUE, &pIn);
    ULONG n = 0;
    pIn->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &n);
    const LARGE_INTEGER zero = {};
    pIn->Seek(zero, STREAM_SEEK_SET, nullptr);
    IPersistStreamInit* pLoad = nullptr;
    q->GetControllingUnknown()->QueryInterface(IID_IPersistStreamInit,
                                               reinterpret_cast<void**>(&pLoad));
    // The result is deliberately not checked: refusing a damaged stream is as good as loading it.
    // What counts is that the object can still be used and released afterwards.
    pLoad->Load(pIn);
    pLoad->Release();
    pIn->Release();
    std::string reason;
    // A pending count from outside: applied at creation only within reason.
    const long nCount = Access::Pending(q).m_nTabCount;
    // A mutated count can be any number, and a control would build up to 10000 tabs for it. Only 0
    // to 50 go on to a window and a drawing, which keeps the run short. For those the tabs made
    // must match the pending count exactly.
    if (nCount >= 0 && nCount <= 50) {
      HWND hHost = Host({10, 150, 310, 250});
      if (!Create(q, hHost)) reason = "no window";
      if (reason.empty() && Access::Tabs(q).GetCount() != nCount) reason = "tab count";
      if (reason.empty()) Draw(q);
      q->DestroyWindow();
      ::DestroyWindow(hHost);
      // The host window was destroyed just above, so its entry is taken off the end of the list.
      // Otherwise 200 runs would leave up to 200 dead handles there.
      m_hosts.pop_back();
    }
    // Pairs with the new at the top of the callback. It is reached on every path, also when no
    // window was made.
    q->ExternalRelease();
    return reason;
  }, options);
}

TEST_F(TabOnForm, MutatedCaptionListsAndIndexTextsAreHarmless) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"One", L"Two", L"Three"});
  ASSERT_NE(p, nullptr);
  zel::testing::FuzzOptions options;
  options.count = 3000;
  options.grammar.delimiters = L",&";
  zel::testing::FuzzText({L"A,B,C", L"&File,E&dit,&&View", L"ALL", L"2abc"},
                         [&](const std::wstring& text) -> std::string {
                           const int n = CZELTabCtrl::ParseTabIndex(text.c_str());
                           // The allowed results are -99 for ALL, -1 for no tab, and any index
                           // from 0 up. An index past the last tab is allowed here, because the
                           // parser does not know how many tabs there are.
                           if (n != -99 && n < -1) return "index below -1";
                           p->SetCaptionList(text.c_str());
                           if (Access::Tabs(p).GetCount() != 3) return "tab count changed";
                           return "";
                         },
                         options);
  // One drawing after the 3000 texts: whatever captions the last of them left must still be
  // measurable and paintable.
  Draw(p);
}

// --- Drawing ---

TEST_F(TabOnForm, ThePageLiesBelowTheStripDownToItsHeightOrTheFormsBottom) {
  CZELTabCtrl* p = Add({10, 20, 310, 120}, {L"One", L"Two"});
  ASSERT_NE(p, nullptr);
  // The expected page starts 2 below the strip, and the strip's height depends on the font, so it
  // is read from the manager and not written as a number. The assertion that follows makes sure
  // there is a strip at all, as otherwise the tops compared below would say little.
  const int h = Access::Tabs(p).m_nTotalHeight;
  ASSERT_GT(h, 10);
  CRect rcForm;
  ::GetClientRect(m_hForm, &rcForm);
  CWnd* pForm = CWnd::FromHandle(m_hForm);
  struct Case {
    long height;
    BYTE fillParent;
    CWnd* pRelative;
    CRect page;
  };
  // The control lies at (10,20) and is 300 by 100. Relative to itself the page is (0, h + 2, 300,
  // 100), relative to the form it is moved by (10,20). A height of 160 reaches below the window. A
  // negative height counts up from the form's bottom: with a client height of 400, -30 gives 400 -
  // 20 - 30 = 350. Filling the parent gives the whole client area and ignores the height.
  const Case cases[] = {
      {100, 0, nullptr, CRect(0, h + 2, 300, 100)},
      {100, 0, pForm, CRect(10, 20 + h + 2, 310, 120)},
      {160, 0, nullptr, CRect(0, h + 2, 300, 160)},
      {-30, 0, nullptr, CRect(0, h + 2, 300, rcForm.bottom - 20 - 30)},
      {100, 1, nullptr, CRect(-10, -20, rcForm.right - 10, rcForm.bottom - 20)},
      {100, 1, pForm, rcForm},
  };
  for (const Case& c : cases) {
    p->SetHeight(c.height);
    Access::FillParent(p) = c.fillParent;
    // Filled with values no case expects, so a call that answers 1 without writing the rectangle
    // is caught.
    CRect rc(1, 2, 3, 4);
    EXPECT_EQ(p->GetPageRect(c.pRelative, &rc), 1);
    EXPECT_EQ(rc, c.page) << c.height << " " << int(c.fillParent);
  }
  // A hidden form still has the page painted (printing); a hidden control
  // has none.
  ::ShowWindow(m_hForm, SW_HIDE);
  CRect rc;
  EXPECT_EQ(p->GetPageRect(nullptr, &rc), 1);
  // The page depends on the control's own visibility and not on what IsWindowVisible would say,
  // which is already false for every child of a hidden form. For the hidden control the call
  // answers 0 and leaves the rectangle alone, so a caller must look at the result before using it.
  p->ShowWindow(SW_HIDE);
  rc.SetRect(1, 2, 3, 4);
  EXPECT_EQ(p->GetPageRect(nullptr, &rc), 0);
  EXPECT_EQ(rc, CRect(1, 2, 3, 4));
}

TEST_F(TabOnForm, ClassicTabsStandOnButtonFaceOverARaisedPage) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"One", L"Two", L"Three"});
  ASSERT_NE(p, nullptr);
  auto dib = Draw(p);
  EXPECT_EQ(dib->Pixel(150, 70), Sys(COLOR_3DFACE));
  EXPECT_EQ(dib->Pixel(299, 99), Sys(COLOR_3DDKSHADOW));  // the raised frame's outer edge
  EXPECT_EQ(dib->Pixel(295, 3), kSentinel & 0xFFFFFF);  // the strip right of the tabs
  // Unselected, and not overlapped by the selected tab.
  const CRect rc = TabRect(p, 2);
  // One row across the last tab, read from left to right: highlight and light at the left edge,
  // shadow at the last column, and dark shadow at rc.right, which is one column outside the
  // rectangle. The last tab is used because no tab after it can cover that column.
  const int y = rc.top + 6;
  EXPECT_EQ(dib->Pixel(rc.left, y), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(dib->Pixel(rc.left + 1, y), Sys(COLOR_3DLIGHT));
  EXPECT_EQ(dib->Pixel(rc.right - 1, y), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(dib->Pixel(rc.right, y), Sys(COLOR_3DDKSHADOW));
  EXPECT_EQ(dib->Pixel(rc.left + 3, rc.bottom - 2), Sys(COLOR_3DFACE));
  // The area is 4 in from each side, inside the edges, so the dark pixels found can only be the
  // caption.
  EXPECT_GT(Count(*dib, CRect(rc.left + 4, rc.top + 4, rc.right - 4, rc.bottom - 4), IsDark), 5);
  // The selected tab stands 2 higher and reaches into the page.
  const CRect rcSel = TabRect(p, 0);
  EXPECT_EQ(rcSel.top, 0);
  EXPECT_EQ(dib->Pixel(rcSel.left, rcSel.top + 6), Sys(COLOR_BTNHIGHLIGHT));
  // The row is the last one of an unselected tab, read inside the selected one: button face here
  // means that the selected tab covers the line between strip and page.
  EXPECT_EQ(dib->Pixel(rcSel.left + 4, rc.bottom - 1), Sys(COLOR_3DFACE));
}

TEST_F(TabOnForm, ASelectedTabWithAPageFillJoinsTheFilledPage) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"One", L"Two"});
  ASSERT_NE(p, nullptr);
  // SetFill takes the 0-based tab, the number of the fill and its text. Fill 0 is the tab's normal
  // fill and fill 4 its page fill. Here both have the same colour, so a visible seam between tab
  // and page would be a frame and not a colour change.
  SetFill(p, 0, 0, L"Vertical(Gradient(Yellow, Yellow))");
  SetFill(p, 0, 4, L"Vertical(Gradient(Yellow, Yellow))");
  auto dib = Draw(p);
  const COLORREF yellow = RGB(255, 255, 0);
  const int nPageTop = Access::Tabs(p).m_nTotalHeight + 2;
  EXPECT_EQ(dib->Pixel(150, 70), yellow);
  // Raised button edge, then a sunken one-pixel frame, then the fill.
  EXPECT_EQ(dib->Pixel(2, 70), Sys(COLOR_BTNSHADOW));
  // The mirror of column 2: in a page 300 wide, 299 and 298 are the raised edge and 297 the right
  // side of the sunken frame, which is light where the left side is dark.
  EXPECT_EQ(dib->Pixel(297, 70), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(dib->Pixel(3, 70), yellow);
  const CRect rc = TabRect(p, 0);
  EXPECT_EQ(dib->Pixel(rc.left + 2, rc.top + 10), Sys(COLOR_BTNHIGHLIGHT));  // lit left, no frame
  EXPECT_EQ(dib->Pixel(rc.left + 8, rc.top + 2), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(dib->Pixel(rc.right - 2, rc.top + 10), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(dib->Pixel(rc.left + 3, rc.top + 10), yellow);
  EXPECT_EQ(dib->Pixel(rc.left + 4, nPageTop), yellow);  // over the page's top edge
  // Without page fill the other tab's own fill is framed and sunken.
  SetFill(p, 1, 0, L"Vertical(Gradient(Lime, Lime))");
  // A second drawing after the change, with the first tab still selected. In the unselected tab
  // the column at + 2 is shadow, where the selected one has highlight, so its fill looks pressed
  // in.
  auto dib2 = Draw(p);
  const CRect rc1 = TabRect(p, 1);
  EXPECT_EQ(dib2->Pixel(rc1.left + 2, rc1.top + 10), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(dib2->Pixel(rc1.left + 3, rc1.top + 10), RGB(0, 255, 0));
}

// The page takes the selected tab's page fill, else its bordered normal
// fill (solid in its last colour, framed by the border), else the
// control's CustomPaneColor, else the raised frame.
TEST_F(TabOnForm, ThePageFallsFromThePageFillToABorderedTabFillToThePaneColour) {
  const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), yellow = RGB(255, 255, 0);
  const COLORREF lime = RGB(0, 255, 0);
  struct Case {
    const char* what;
    LPCWSTR pageFill;  // fill 4 of the selected tab, or none
    LPCWSTR tabFill;   // fill 0 of the selected tab, or none
    LPCWSTR pane;      // CustomPaneColor, or none
    COLORREF centre, edge;
  };
  // The gradient from Lime to Blue makes the steps distinguishable: a page taken from the tab fill
  // must be plain blue in its centre. Without a border that fill is passed over and the pane's
  // yellow shows. The last step, the raised frame when nothing is set, is covered by the classic
  // test above.
  const Case cases[] = {
      {"pane colour", nullptr, nullptr, L"Vertical(Gradient(Yellow, Yellow))", yellow, yellow},
      {"bordered tab fill", nullptr, L"Vertical(Gradient(Lime, Blue), Border(Red))", nullptr, blue,
       red},
      {"bordered tab fill over the pane", nullptr, L"Vertical(Gradient(Lime, Blue), Border(Red))",
       L"Vertical(Gradient(Yellow, Yellow))", blue, red},
      {"page fill over both", L"Vertical(Gradient(Lime, Lime), Border(Red))",
       L"Vertical(Gradient(Lime, Blue), Border(Red))", L"Vertical(Gradient(Yellow, Yellow))", lime,
       red},
      {"borderless tab fill", nullptr, L"Vertical(Gradient(Lime, Blue))",
       L"Vertical(Gradient(Yellow, Yellow))", yellow, yellow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"One", L"Two"});
    ASSERT_NE(p, nullptr);
    if (c.pageFill != nullptr) SetFill(p, 0, 4, c.pageFill);
    if (c.tabFill != nullptr) SetFill(p, 0, 0, c.tabFill);
    if (c.pane != nullptr) p->SetCustomPaneColor(c.pane);
    auto dib = Draw(p);
    EXPECT_EQ(dib->Pixel(150, 70), c.centre);
    // The outermost column shows the frame: the border's red where the fill used has a border,
    // otherwise the fill itself. The classic raised edge, which would be a system colour, must not
    // appear.
    EXPECT_EQ(dib->Pixel(0, 70), c.edge);
    // Destroyed before the next case, so that each control is alone on the form when it is drawn.
    p->DestroyWindow();
  }
}

TEST_F(TabOnForm, TheMnemonicIsUnderlinedOnlyWhileTheControlIsNotTheActiveOne) {
  struct Case {
    const wchar_t* caption;
    bool differs;  // underlined when inactive, plain when active
  };
  // In "&W" the ampersand marks the letter and an underline appears. "&&W" is a literal ampersand,
  // so its picture must be the same in both states, which also shows that the active state changes
  // nothing else in the drawing.
  for (const Case& c : {Case{L"&W", true}, Case{L"&&W", false}}) {
    CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"Other", c.caption});
    ASSERT_NE(p, nullptr);
    p->SetTopMost(1);
    ASSERT_TRUE(p->IsTopMost());
    const CRect rc = TabRect(p, 1);
    // The area reaches 2 rows lower than the inner area used for captions elsewhere, so that the
    // underline, which lies below the letter, falls inside it.
    const CRect rcText(rc.left + 4, rc.top + 4, rc.right - 4, rc.bottom - 2);
    auto active = Draw(p);
    p->SetTopMost(0);
    auto inactive = Draw(p);
    const int nActive = Count(*active, rcText, IsDark);
    const int nInactive = Count(*inactive, rcText, IsDark);
    EXPECT_GT(nActive, 5);
    if (c.differs) {
      // A W has no part below the baseline, so an underline shows in two ways: more dark pixels,
      // and a lower bottom of all dark pixels. Checking both keeps a change in the letter's weight
      // from passing as an underline.
      EXPECT_GT(nInactive, nActive + 4) << "no underline";
      EXPECT_GT(Bounds(*inactive, rcText, IsDark).bottom, Bounds(*active, rcText, IsDark).bottom);
    } else {
      EXPECT_TRUE(SamePixels(*active, *inactive));
    }
    p->DestroyWindow();
  }
}

TEST_F(TabOnForm, ADisabledTabIsEmbossedUnlessItHasADisabledColour) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"One", L"Disabled"});
  ASSERT_NE(p, nullptr);
  Access::Tabs(p).GetTab(1)->m_bEnabled = 0;
  const CRect rc = TabRect(p, 1);
  const CRect rcText(rc.left + 4, rc.top + 4, rc.right - 4, rc.bottom - 4);
  auto plain = Draw(p);
  // Builds a pixel test for one exact colour. The inner lambda holds the colour by value, so it
  // can be handed to Count after this call has returned.
  auto is = [](COLORREF want) { return [want](COLORREF c) { return c == want; }; };
  // Embossed text is drawn twice, in the highlight and in the shadow colour, so both must be
  // found. Once colour 3, the disabled text colour, is set, both must be gone completely: the
  // caption is then drawn once in red.
  EXPECT_GT(Count(*plain, rcText, is(Sys(COLOR_BTNSHADOW))), 5);
  EXPECT_GT(Count(*plain, rcText, is(Sys(COLOR_BTNHIGHLIGHT))), 5);
  Access::Tabs(p).GetTab(1)->m_clrText[3].Parse(L"Red");
  auto custom = Draw(p);
  EXPECT_GT(Count(*custom, rcText, is(RGB(255, 0, 0))), 5);
  EXPECT_EQ(Count(*custom, rcText, is(Sys(COLOR_BTNHIGHLIGHT))), 0);
  EXPECT_EQ(Count(*custom, rcText, is(Sys(COLOR_BTNSHADOW))), 0);
}

TEST_F(TabOnForm, TheCloseBoxIs16By16AndCentredAtTheRightOfTheContent) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"One", L"Two"});
  ASSERT_NE(p, nullptr);
  p->SetCloseButtons(1);
  CTab* pTab = Access::Tabs(p).GetTab(1);
  // The state is set directly instead of moving the mouse. Only in this state is the box filled
  // with red, and that makes its exact rectangle measurable by colour.
  Access::HotClose(p) = pTab;  // the hot state's red box
  const CRect rc = TabRect(p, 1);
  auto dib = Draw(p);
  auto reddish = [](COLORREF c) { return GetRValue(c) > 150 && GetGValue(c) < 90 && GetBValue(c) < 90; };
  const CRect box = Bounds(*dib, rc, reddish);
  EXPECT_EQ(box.Width(), 16);
  EXPECT_EQ(box.Height(), 16);
  EXPECT_EQ(box.right, rc.right - 4);
  const int nContentTop = rc.top + 4, nContentBottom = rc.bottom - 4;
  // The content is the tab less 4 on each side, and the box is centred in its height. A tab from 0
  // to 28 has content from 4 to 24, which is 20 high, so a box of 16 starts at 4 + (20 - 16) / 2 =
  // 6.
  EXPECT_EQ(box.top, nContentTop + (nContentBottom - nContentTop - 16) / 2);
  // The cross is drawn over it in the hot glyph colour (white).
  EXPECT_GT(Count(*dib, box, [](COLORREF c) { return c == RGB(255, 255, 255); }), 8);
  // The caption is centred in what is left: 19 less on the right.
  const CRect text = Bounds(*dib, CRect(rc.left + 4, rc.top + 4, box.left, rc.bottom - 4), IsDark);
  // The 19 are the box's 16 and 3 more. For a tab from 0 to 80 the middle is (4 + 76 - 19) / 2 + 1
  // = 31. Two pixels of tolerance remain, since the inked part of a text is seldom exactly centred
  // in its measured width. The search for the text stops at box.left because the red box would
  // also count as dark.
  const int nMid = (rc.left + 4 + rc.right - 4 - 19) / 2 + 1;
  EXPECT_LE(std::abs((text.left + text.right) / 2 - nMid), 2);
}

TEST_F(TabOnForm, ATabCutByTheScrollArrowsShowsATornEdgeAndNothingBeyond) {
  CZELTabCtrl* p = Add({10, 10, 250, 110}, {L"First caption", L"Second caption", L"Third caption",
                                            L"Fourth caption", L"Fifth"});
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(Access::Scrolling(p));
  CRect rcArrows;
  p->GetScrollButtonsRect(&rcArrows);
  // The strip ends 5 to the left of the arrows. The loop below looks for the tab that begins
  // before this column and ends after it; which one that is depends on the font, so it is searched
  // for and not assumed.
  const int nCut = rcArrows.left - 5;
  int nCutTab = -1;
  for (int i = 0; i < Access::Tabs(p).GetCount() && nCutTab < 0; ++i)
    if (TabRect(p, i).left < nCut && TabRect(p, i).right > nCut) nCutTab = i;
  ASSERT_GE(nCutTab, 0);
  const CRect rc = TabRect(p, nCutTab);
  auto dib = Draw(p);
  const COLORREF sentinel = kSentinel & 0xFFFFFF;
  // The bitmap still has its starting colour between the cut and the arrows, so neither the cut
  // tab nor a later one painted there.
  EXPECT_TRUE(dib->IsUniform(CRect(nCut + 1, 0, rcArrows.left, rc.bottom), sentinel));
  EXPECT_GT(Count(*dib, CRect(nCut - 2, rc.top + 2, nCut + 1, rc.bottom),
                  [](COLORREF c) { return c == Sys(COLOR_BTNSHADOW); }),
            3);
  // An irregular edge: the rightmost painted column differs from row to row.
  std::vector<int> edge;
  for (int y = rc.top + 3; y < rc.bottom - 1; ++y) {
    int x = nCut;
    while (x > rc.left && dib->Pixel(x, y) == sentinel) --x;
    // Holds, for each row, the last painted column at or left of the cut. A straight cut would
    // give the same column in every row, so the largest and the smallest value must differ.
    edge.push_back(x);
  }
  EXPECT_GT(*std::max_element(edge.begin(), edge.end()), *std::min_element(edge.begin(), edge.end()));
  // Both arrows are painted.
  EXPECT_LT(Count(*dib, rcArrows, [sentinel](COLORREF c) { return c == sentinel; }),
            rcArrows.Width() * rcArrows.Height() / 4);
}

// Five tabs 60 wide in a strip 223 wide: the row is 306 wide, so the
// strip scrolls, at most to the tab whose predecessors cover the overflow
// plus 37; a selection scrolls its tab into view from either side, and a
// wider control scrolls back by the whole tabs that fit.
TEST_F(TabOnForm, TheStripScrollsByWholeTabsToShowTheSelectionAndBackWhenWidened) {
  CZELTabCtrl* p = Add({10, 10, 233, 110});
  ASSERT_NE(p, nullptr);
  p->SetTabCount(5);
  // The widths are written directly, which makes the numbers independent of the font. LayoutStrip
  // has to run next, as it places the tabs by these widths, and RecalcScrollState after it, as it
  // compares the row with the strip.
  for (int i = 0; i < 5; ++i) Access::Tabs(p).GetTab(i)->m_nWidth = 60;
  p->LayoutStrip();
  p->RecalcScrollState();
  ASSERT_EQ(Access::Tabs(p).GetRow(0)->m_rect.Width(), 306);
  ASSERT_TRUE(Access::Scrolling(p));
  EXPECT_EQ(Access::ScrollMax(p), 3);  // 306 - 223 + 37 = 120 covers two tabs
  p->SetSelectedTab(5);
  EXPECT_EQ(Access::ScrollPos(p), 3);  // 308 - 223 + 37 = 122: one plus two tabs
  // Each tab scrolled past moves the strip by 61, so three make 183. Two would not do: their 120
  // are less than the 122 needed.
  EXPECT_EQ(Access::ScrollX(p), 183);
  p->SetSelectedTab(1);
  EXPECT_EQ(Access::ScrollPos(p), 0);
  EXPECT_EQ(Access::ScrollX(p), 0);  // the selected tab's own left
  p->SetSelectedTab(5);
  ASSERT_EQ(Access::ScrollX(p), 183);
  // 300 wide: 177 free gives back tabs 2 and 1 (120), not tab 0.
  ::SetWindowPos(p->GetSafeHwnd(), nullptr, 0, 0, 300, 100, SWP_NOMOVE | SWP_NOZORDER);
  // At 183 there are 306 - 183 = 123 of the row left to show, so a strip of 300 has 177 free. Tabs
  // 2 and 1 take 120 of that and leave 57, which is less than the 60 of tab 0, so one tab stays
  // scrolled away and the offset is 61.
  EXPECT_EQ(Access::ScrollPos(p), 1);
  EXPECT_EQ(Access::ScrollX(p), 61);
  EXPECT_TRUE(Access::Scrolling(p));
  EXPECT_EQ(Access::ScrollMax(p), 1);
}

TEST_F(TabOnForm, TheFocusRectangleNeedsFocusAndShowFocus) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"One", L"Two"});
  ASSERT_NE(p, nullptr);
  struct Case {
    BYTE focus, show;
    bool drawn;
  };
  // The picture without focus and without ShowFocus is the reference. The three cases then cover
  // the other combinations, and only the one with both set may differ from it.
  Access::HasFocus(p) = 0;
  Access::ShowFocus(p) = 0;
  auto none = Draw(p);
  for (const Case& c : {Case{1, 1, true}, Case{1, 0, false}, Case{0, 1, false}}) {
    Access::HasFocus(p) = c.focus;
    Access::ShowFocus(p) = c.show;
    auto dib = Draw(p);
    EXPECT_EQ(!SamePixels(*dib, *none), c.drawn) << int(c.focus) << int(c.show);
    if (c.drawn) {
      // Only on the selected tab.
      const CRect other = TabRect(p, 1);
      // The first 3 columns of the neighbour are left out, because the selected tab overlaps it
      // there and its own drawing may change them.
      for (int y = other.top; y < other.bottom; ++y)
        for (int x = other.left + 3; x < other.right; ++x)
          ASSERT_EQ(dib->Argb(x, y), none->Argb(x, y)) << x << "," << y;
    }
  }
  // The flag was set without the window having the focus, so it is put back before the control is
  // taken down.
  Access::HasFocus(p) = 0;
}

TEST_F(TabOnForm, VisualStylesDrawThePaneTabPartsAndArrowsByState) {
  zel::testing::RecordingTheme::Options options;
  options.classes = {L"TAB", L"SCROLLBAR"};
  zel::testing::RecordingTheme theme(std::move(options), true);
  CZELTabCtrl* p = Add({10, 10, 250, 110}, {L"First caption", L"Second caption", L"Third caption",
                                            L"Fourth caption"});
  ASSERT_NE(p, nullptr);
  Access::AllowXPTheme(p) = 1;
  Access::Tabs(p).GetTab(2)->m_bEnabled = 0;
  Access::HotTab(p) = Access::Tabs(p).GetTab(1);
  // The scroll state is worked out again with visual styles on, and UpdateScrollButtons then sets
  // the arrows' states from it. The record is cleared after both, so that it holds the calls of
  // one paint only.
  p->RecalcScrollState();
  ASSERT_TRUE(Access::Scrolling(p));
  p->UpdateScrollButtons();
  theme.Clear();
  Draw(p);
  std::vector<std::string> calls;
  for (const auto& c : theme.Calls())
    calls.push_back(std::to_string(c.theme) + ":" + std::to_string(c.part) + ":" +
                    std::to_string(c.state));
  // The pane; tab 1 hot and tab 2 disabled in the selected row (parts + 4);
  // tab 3 is cut at the arrows; the selected first tab last; then the
  // arrows, the left one disabled at the start.
  ASSERT_GE(calls.size(), 5u) << testing::PrintToString(calls);
  // Each entry reads theme:part:state, where theme 1 is TAB and theme 2 SCROLLBAR. The order
  // matters as much as the parts: the pane comes first so that tabs can lie over it, and the
  // selected tab follows the other tabs because it overlaps its neighbours. The last three entries
  // are counted from the end, since the number of cut tabs in between is not fixed.
  EXPECT_EQ(calls[0], "1:9:0");
  EXPECT_EQ(calls[1], "1:5:2");
  EXPECT_EQ(calls[2], "1:5:4");
  EXPECT_EQ(calls[calls.size() - 3], "1:6:3");
  EXPECT_EQ(calls[calls.size() - 2], "2:1:12");
  EXPECT_EQ(calls[calls.size() - 1], "2:1:13");
  // A tab part is drawn one wider on the right.
  EXPECT_EQ(theme.Calls()[1].rect.right, TabRect(p, 1).right + 1);
  // The recording theme is a local and goes when the test body ends, before the fixture takes the
  // control down. With the flag off, the control no longer draws with it.
  Access::AllowXPTheme(p) = 0;
}

// The selected tab counts as the last of its row always in multi-line
// mode, in single-line mode only once the row is at least the strip width
// less 5: its style part is then the right-edge one (both edges when it is
// also first), drawn 3 wider on the right in single-line mode.
TEST_F(TabOnForm, TheSelectedTabTakesItsRowsEdgePartsByPlaceAndWidth) {
  struct Case {
    const char* what;
    int width;  // the strip's
    bool multiLine;
    int tabs, selected;  // 1-based
    int part, extra;     // the style part and how much wider it is drawn
  };
  // Three tabs of 70 give a row of 4 + 210 = 214. In a strip of 219 the limit is 219 - 5 = 214, so
  // the row just reaches it and the last tab gets the right-edge part 7. In a strip of 230 the
  // limit is 225, and the same tab gets the middle part 5. Part 6 is the left edge and part 8 both
  // edges, which only the lone tab gets.
  const Case cases[] = {
      {"single-line, row 5 short of the strip", 219, false, 3, 3, 7, 3},
      {"single-line, row 16 short of the strip", 230, false, 3, 3, 5, 1},
      {"single-line, first", 219, false, 3, 1, 6, 1},
      {"multi-line, last", 300, true, 3, 3, 7, 1},
      {"multi-line, first", 300, true, 3, 1, 6, 1},
      {"multi-line, alone", 300, true, 1, 1, 8, 1},
  };
  zel::testing::RecordingTheme::Options options;
  options.classes = {L"TAB"};
  zel::testing::RecordingTheme theme(std::move(options), true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CZELTabCtrl* p = Add({10, 10, 10 + c.width, 110});
    ASSERT_NE(p, nullptr);
    Access::AllowXPTheme(p) = 1;
    Access::Tabs(p).SetSingleLine(!c.multiLine);
    p->SetTabCount(c.tabs);
    for (int i = 0; i < c.tabs; ++i) Access::Tabs(p).GetTab(i)->m_nWidth = 70;  // row: 4 + 210
    p->LayoutStrip();
    p->RecalcScrollState();
    // With scroll arrows the width left for the tabs would be a different one and the limits above
    // would not hold, so each case must fit without scrolling.
    ASSERT_FALSE(Access::Scrolling(p));
    p->SetSelectedTab(c.selected);
    theme.Clear();
    Draw(p);
    ASSERT_FALSE(theme.Calls().empty());
    // The selected tab is painted after all others, and without scrolling no arrow follows it, so
    // the last recorded call is its part.
    const auto& last = theme.Calls().back();  // the selected tab comes last
    EXPECT_EQ(last.part, c.part);
    EXPECT_EQ(last.state, 3);
    EXPECT_EQ(last.rect.right, TabRect(p, c.selected - 1).right + c.extra);
    Access::AllowXPTheme(p) = 0;
    p->DestroyWindow();
  }
}

TEST_F(TabOnForm, AnArrowStateChangeCrossFadesWhenTheStyleHasATransition) {
  zel::testing::RecordingTheme::Options options;
  options.classes = {L"TAB", L"SCROLLBAR"};
  options.transitionMs = 120;
  zel::testing::RecordingTheme theme(std::move(options), true);
  CZELTabCtrl* p = Add({10, 10, 250, 110}, {L"First caption", L"Second caption", L"Third caption",
                                            L"Fourth caption"});
  ASSERT_NE(p, nullptr);
  Access::AllowXPTheme(p) = 1;
  p->RecalcScrollState();
  Draw(p);  // the arrows painted in their states, at once or faded in
  // The first paint may itself have started a fade. It is stopped here, so that the fade found
  // running later can come only from the change to the hot state.
  Access::ArrowFrames(p).Stop();
  ASSERT_EQ(Access::RightArrow(p).m_nPrevState, 13);
  // The hot bit is set by hand, and UpdateScrollButtons turns it into the state 14. The painted
  // state stays 13 until the next paint, and that difference is what starts the fade.
  Access::RightArrowBits(p) = kArrowHot;
  p->UpdateScrollButtons();
  EXPECT_EQ(Access::RightArrow(p).m_nState, 14);
  theme.Clear();
  Draw(p);
  // Both frames drawn (from the painted state, to the hot one) and the fade
  // running; the painted value follows the target.
  CRect rcArrows;
  p->GetScrollButtonsRect(&rcArrows);
  std::vector<int> rightStates;
  for (const auto& c : theme.Calls())
    if (c.theme == 2 && c.rect.left > rcArrows.left + 2) rightStates.push_back(c.state);
  // The right arrow is told from the left one by where its rectangle starts. The order 13, 14
  // shows that the old picture is rendered before the new one, as the blend needs both.
  EXPECT_EQ(rightStates, (std::vector<int>{13, 14}));
  EXPECT_TRUE(Access::ArrowFrames(p).IsRunning());
  // The painted state is set to the target when the fade starts, not when it ends. Otherwise the
  // next paint would see a difference again and start the fade anew.
  EXPECT_EQ(Access::RightArrow(p).m_nPrevState, 14);
  // While it runs, a paint shows the blend and draws no arrow again.
  theme.Clear();
  Draw(p);
  for (const auto& c : theme.Calls()) EXPECT_NE(c.theme, 2);
  // Stopped while the control and its window are still alive, so that no frame of the fade remains
  // due after the test.
  Access::ArrowFrames(p).Stop();
  Access::AllowXPTheme(p) = 0;
}

// Classic, custom-fill and multi-line strips, close buttons, a disabled
// tab and scroll arrows in one picture (build/<target>/screenshots/).
TEST_F(TabOnForm, WritesADemonstrationOfStrips) {
  const int cx = 360, cy = 90;
  struct Strip {
    std::vector<std::wstring> captions;
    int width;
    bool multi, close, fills, disabled;
  };
  const Strip strips[] = {
      {{L"General", L"&Details", L"Notes"}, cx, false, false, false, true},
      {{L"Red", L"Green", L"Blue"}, cx, false, false, true, false},
      {{L"One", L"Two", L"Three", L"Four", L"Five", L"Six", L"Seven"}, 230, true, false, false, false},
      {{L"Files", L"Search", L"Output"}, cx, false, true, false, false},
      {{L"January", L"February", L"March", L"April", L"May", L"June"}, 260, false, false, false,
       false},
  };
  // The height follows from the number of strips: five of them at 90 each give 450. A strip added
  // to the list needs no other change.
  DibTarget picture(cx, cy * static_cast<int>(std::size(strips)));
  picture.Fill(0xFFF0F0F0);
  int y = 0;
  for (const Strip& s : strips) {
    CZELTabCtrl* p = Add({10, 10, 10 + s.width, 10 + cy - 4}, s.captions);
    ASSERT_NE(p, nullptr);
    if (s.multi) {
      Access::Tabs(p).SetSingleLine(FALSE);
      p->SetSelectedTab(5);
    }
    if (s.close) p->SetCloseButtons(1);
    if (s.disabled) Access::Tabs(p).GetTab(2)->m_bEnabled = 0;
    if (s.fills) {
      const wchar_t* colours[] = {L"Red L+=60", L"Lime L+=60", L"Blue L+=60"};
      for (int i = 0; i < 3; ++i) {
        // For the first colour this makes "Vertical(Gradient(Red L+=60, Red L+=60 L-=20),
        // Border(Gray))". The joined text is a temporary that lives until the SetFill call ends,
        // so passing its c_str() is valid as long as SetFill does not keep the pointer.
        SetFill(p, i, 0, (std::wstring(L"Vertical(Gradient(") + colours[i] + L", " + colours[i] +
                          L" L-=20), Border(Gray))").c_str());
        SetFill(p, i, 4, (std::wstring(L"Vertical(Gradient(") + colours[i] + L", White))").c_str());
      }
      p->SetSelectedTab(2);
    }
    p->RecalcScrollState();
    // Drawn over the same background as the whole picture, so the area outside the tabs shows no
    // edge where one strip's bitmap ends.
    auto dib = Draw(p, 0xFFF0F0F0);
    ::BitBlt(picture.dc(), 0, y, dib->width(), dib->height(), dib->dc(), 0, 0, SRCCOPY);
    y += cy;
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"tab_strips");
  ASSERT_TRUE(zel::host::SaveDibPng(picture.bitmap(), path.c_str()));
  // Looks for the file as well as at the result of the save, so a picture that was reported as
  // written but is not at the expected path fails the test.
  EXPECT_NE(::GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace

// --- Mouse and keyboard input ---

namespace {

TEST_F(TabInput, ClicksReportTheButtonThePointAndTheKeysThenTheSelectionChange) {
  CZELTabCtrl* p = AddRecorded({10, 10, 410, 110}, {L"One", L"Two", L"Three"});
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(Access::SelectedTab(p), 0);
  struct Case {
    const char* what;
    UINT msg;
    int tab;
    WPARAM flags;
    int selectedAfter;  // 0-based
    std::vector<Fired> events;
  };
  // Each point is written as the strip point the event carries.
  auto pt = [&](int nTab) {
    const CPoint c = Centre(p, nTab);
    return std::to_wstring(c.x) + L"," + std::to_wstring(c.y);
  };
  // The points are taken while the first tab is selected and used only to build the expected event
  // texts. The presses themselves take the centre again for each case.
  const std::wstring p1 = pt(1), p0 = pt(0), p2 = pt(2);
  // The cases run on one control and build on each other: the second expects the selection the
  // first one made. Event 1 carries the tab, the point, the button, and Shift and Ctrl as 0 or 1;
  // event 2 carries the new and the old tab. The click comes before the change. A middle press
  // selects nothing and reports tab 0 on the selected tab, where a left press reports its number.
  const Case cases[] = {
      {"left on the second", WM_LBUTTONDOWN, 1, MK_SHIFT, 1,
       {{1, L"2|" + p1 + L"|Left|1|0"}, {2, L"2|1"}}},
      {"left on the selected", WM_LBUTTONDOWN, 1, MK_CONTROL, 1, {{1, L"2|" + p1 + L"|Left|0|1"}}},
      {"middle on the selected", WM_MBUTTONDOWN, 1, 0, 1, {{1, L"0|" + p1 + L"|Middle|0|0"}}},
      {"middle on the first", WM_MBUTTONDOWN, 0, 0, 1, {{1, L"1|" + p0 + L"|Middle|0|0"}}},
      {"right on the third", WM_RBUTTONDOWN, 2, MK_SHIFT | MK_CONTROL, 2,
       {{1, L"3|" + p2 + L"|Right|1|1"}, {2, L"3|2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rectangles move with the selection: aim at the tab as it is now.
    const CPoint at = Centre(p, c.tab);
    Press(p, c.msg, at, c.flags);
    // For each of the three buttons Windows numbers the release message one above the press, so
    // c.msg + 1 is the matching button-up.
    Mouse(p, c.msg + 1, at);
    EXPECT_EQ(Access::SelectedTab(p), c.selectedAfter);
    EXPECT_EQ(Events(), c.events);
  }
}

// The form class has a window procedure of its own that is not made for MDI children. This one
// hands everything to DefMDIChildProcW, which an MDI child must do for the client to activate it
// properly.
LRESULT CALLBACK MdiChildProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  return ::DefMDIChildProcW(h, m, wp, lp);
}

// On an MDI child form a press on a tab asks the MDI client to activate
// that form when another child is the active one.
TEST_F(TabInput, APressOnATabActivatesItsMdiChildForm) {
  HWND hFrame = ::CreateWindowExW(0, L"RTI_PrCl", L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60,
                                  60, 600, 460, nullptr, nullptr, ::GetModuleHandleW(nullptr),
                                  nullptr);
  ASSERT_NE(hFrame, nullptr);
  // No window menu is given, and the children's identifiers start at 1.
  CLIENTCREATESTRUCT ccs = {nullptr, 1};
  HWND hClient = ::CreateWindowExW(0, L"MDICLIENT", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                   0, 0, 580, 420, hFrame, nullptr, ::GetModuleHandleW(nullptr),
                                   &ccs);
  ASSERT_NE(hClient, nullptr);
  // Creates a child by WM_MDICREATE, as the MDI client must make its children itself in order to
  // keep track of them. The MDI procedure is put in after creation, and only if there is a window.
  auto child = [&](LPCWSTR lpszTitle, int x) {
    MDICREATESTRUCTW mcs = {L"RTI_PrCl", lpszTitle, ::GetModuleHandleW(nullptr), x, 0, 340, 300,
                            WS_VISIBLE, 0};
    HWND h = reinterpret_cast<HWND>(
        ::SendMessageW(hClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    if (h != nullptr)
      ::SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MdiChildProc));
    return h;
  };
  HWND hFormA = child(L"A", 0);
  ASSERT_NE(hFormA, nullptr);
  // The host child is made by hand because its parent is the MDI form A and not the fixture's own
  // form.
  HWND hHost = ::CreateWindowExW(0, L"RTIOLECONTROL", L"", WS_CHILD | WS_VISIBLE, 10, 10, 310, 110,
                                 hFormA, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  m_hosts.push_back(hHost);
  CZELTabCtrl* p = Object();
  ASSERT_TRUE(Create(p, hHost));
  p->SetTabCount(2);
  p->SetCaptionList(L"One,Two");
  // Form B is created last and then activated explicitly, and the assertion confirms that it is
  // the active one. Without that, A could be active already and the press would prove nothing.
  HWND hFormB = child(L"B", 200);
  ASSERT_NE(hFormB, nullptr);
  ::SendMessageW(hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hFormB), 0);
  ASSERT_EQ(reinterpret_cast<HWND>(::SendMessageW(hClient, WM_MDIGETACTIVE, 0, 0)), hFormB);
  // One press must do two things: bring form A to the front and still select the tab it hit.
  Press(p, WM_LBUTTONDOWN, Centre(p, 1), MK_LBUTTON);
  Mouse(p, WM_LBUTTONUP, Centre(p, 1));
  EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageW(hClient, WM_MDIGETACTIVE, 0, 0)), hFormA);
  EXPECT_EQ(Access::SelectedTab(p), 1);
  p->DestroyWindow();
  ::DestroyWindow(hFrame);
}

TEST_F(TabInput, OnlyTabsTakeTheMouseTheEmptyStripGoesToTheForm) {
  CZELTabCtrl* p = AddRecorded({10, 10, 410, 110}, {L"One", L"Two"});
  ASSERT_NE(p, nullptr);
  Access::Tabs(p).GetTab(1)->m_bEnabled = 0;
  // WM_NCHITTEST carries screen coordinates, so the client point is converted first. The lambda
  // gets its own copy of the point, and the caller's stays as it was.
  auto hit = [&](CPoint client) {
    p->ClientToScreen(&client);
    return ::SendMessageW(p->GetSafeHwnd(), WM_NCHITTEST, 0, MAKELPARAM(client.x, client.y));
  };
  EXPECT_EQ(hit(Centre(p, 0)), HTCLIENT);
  // HTTRANSPARENT makes Windows look for a window of the same thread underneath, so a click on a
  // disabled tab or on the empty strip reaches the form. The x of 380 lies right of both tabs and
  // still inside the strip, which is 400 wide.
  EXPECT_EQ(hit(Centre(p, 1)), HTTRANSPARENT);  // disabled
  EXPECT_EQ(hit(CPoint(380, Centre(p, 0).y)), HTTRANSPARENT);
}

TEST_F(TabInput, HotTrackingFollowsThePointerAndEndsWhenItLeaves) {
  CZELTabCtrl* p = AddRecorded({10, 10, 410, 110}, {L"One", L"Two"});
  ASSERT_NE(p, nullptr);
  Mouse(p, WM_MOUSEMOVE, Centre(p, 1));
  EXPECT_EQ(Access::HotTab(p), Access::Tabs(p).GetTab(1));
  Mouse(p, WM_MOUSEMOVE, Centre(p, 0));
  EXPECT_EQ(Access::HotTab(p), Access::Tabs(p).GetTab(0));
  Mouse(p, WM_MOUSEMOVE, CPoint(380, Centre(p, 0).y));
  EXPECT_EQ(Access::HotTab(p), nullptr);
  Mouse(p, WM_MOUSEMOVE, Centre(p, 1));
  ASSERT_NE(Access::HotTab(p), nullptr);
  // Called directly in place of a real pointer leaving the window. The hot tab is set again just
  // before, since the move to the empty strip had already cleared it.
  p->OnMouseExit();
  EXPECT_EQ(Access::HotTab(p), nullptr);
}

TEST_F(TabInput, ACloseBoxFiresOnlyWhenReleasedOverItAndLeavesTheTab) {
  CZELTabCtrl* p = AddRecorded({10, 10, 410, 110}, {L"One", L"Two"});
  ASSERT_NE(p, nullptr);
  p->SetCloseButtons(1);
  const CRect rc = TabRect(p, 1);
  // The middle of the close box: its right edge is 4 inside the tab and it is 16 wide, so for a
  // tab ending at 100 it runs from 80 to 96 and this point is at 88. It stays valid through the
  // test because no press here changes the selection.
  const CPoint close(rc.right - 4 - 8, rc.CenterPoint().y);
  Press(p, WM_LBUTTONDOWN, close);
  // Two things are tracked. CloseDown says that a press began on a box and holds until the
  // release, together with the mouse capture. PressedClose is the box drawn pressed, and it goes
  // as soon as the pointer is off the box. The event needs a release while both hold.
  ASSERT_TRUE(Access::CloseDown(p));
  EXPECT_EQ(Access::PressedClose(p), Access::Tabs(p).GetTab(1));
  EXPECT_EQ(::GetCapture(), p->GetSafeHwnd());
  // Away from the box: drawn unpressed, and released there nothing fires.
  Mouse(p, WM_MOUSEMOVE, Centre(p, 0));
  EXPECT_EQ(Access::PressedClose(p), nullptr);
  Mouse(p, WM_LBUTTONUP, Centre(p, 0));
  EXPECT_FALSE(Access::CloseDown(p));
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_TRUE(Events().empty());
  // Pressed and released over it: OnCloseClick with its 1-based index.
  Press(p, WM_LBUTTONDOWN, close);
  Mouse(p, WM_MOUSEMOVE, close);
  Mouse(p, WM_LBUTTONUP, close);
  EXPECT_EQ(Events(), (std::vector<Fired>{{3, L"2"}}));
  // The control only reports the click and does not remove the tab, and pressing the box of an
  // unselected tab does not select it either. What happens to the tab is left to the host.
  EXPECT_EQ(Access::Tabs(p).GetCount(), 2);
  EXPECT_EQ(Access::SelectedTab(p), 0);
}

TEST_F(TabInput, ShortcutsWrapOverEnabledVisibleTabsAndSkipHiddenMnemonics) {
  CZELTabCtrl* p = AddRecorded({10, 10, 410, 110}, {L"&One", L"&Two", L"T&hree", L"&Four"});
  ASSERT_NE(p, nullptr);
  struct Case {
    const char* what;
    int start;         // 1-based selection before
    int disabled;      // 1-based tab made disabled, 0 none
    int hidden;        // 1-based tab hidden, 0 none
    UINT command;
    BOOL handled;
    int after;         // 1-based selection after
    std::vector<Fired> events;
  };
  // The command for a mnemonic is the first one plus the 0-based tab. Three outcomes are kept
  // apart: handled with a change, handled without one (the mnemonic of the tab already selected,
  // which fires nothing), and not handled, which covers hidden and disabled tabs, an index past
  // the last tab, and a command that is not the control's.
  const Case cases[] = {
      {"next from the last wraps", 4, 0, 0, kCmdNextTab, TRUE, 1, {{2, L"1|4"}}},
      {"next skips a disabled tab", 1, 2, 0, kCmdNextTab, TRUE, 3, {{2, L"3|1"}}},
      {"previous from the first wraps", 1, 0, 0, kCmdPrevTab, TRUE, 4, {{2, L"4|1"}}},
      {"previous skips a hidden tab", 4, 0, 3, kCmdPrevTab, TRUE, 2, {{2, L"2|4"}}},
      {"mnemonic of the third", 1, 0, 0, kCmdFirstMnemonic + 2, TRUE, 3, {{2, L"3|1"}}},
      {"mnemonic of the selected", 3, 0, 0, kCmdFirstMnemonic + 2, TRUE, 3, {}},
      {"mnemonic of a hidden tab", 1, 0, 3, kCmdFirstMnemonic + 2, FALSE, 1, {}},
      {"mnemonic of a disabled tab", 1, 2, 0, kCmdFirstMnemonic + 1, FALSE, 1, {}},
      {"mnemonic past the last tab", 1, 0, 0, kCmdFirstMnemonic + 4, FALSE, 1, {}},
      {"a foreign command", 1, 0, 0, 17999, FALSE, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 4; ++i) {
      // All four tabs are set for every case, so nothing stays disabled or hidden from the case
      // before. A 0 in the table matches no tab, since i + 1 starts at 1.
      Access::Tabs(p).GetTab(i)->m_bEnabled = static_cast<BYTE>(i + 1 != c.disabled);
      Access::Tabs(p).ShowTab(i, i + 1 != c.hidden);
    }
    p->SetSelectedTab(c.start);
    // Reading the events also empties the list. This drops whatever setting the start selection
    // fired, so the later comparison sees the command's events only.
    Events();
    EXPECT_EQ(p->OnAccelerator(c.command), c.handled);
    EXPECT_EQ(Access::SelectedTab(p) + 1, c.after);
    EXPECT_EQ(Events(), c.events);
  }
  // Every other tab disabled: the selection stays and nothing fires.
  for (int i = 1; i < 4; ++i) Access::Tabs(p).GetTab(i)->m_bEnabled = 0;
  p->SetSelectedTab(1);
  // Still handled, unlike the case with a single tab at the end: there are other tabs to look at,
  // the search goes all the way round and ends where it began.
  EXPECT_TRUE(p->OnAccelerator(kCmdNextTab));
  EXPECT_TRUE(p->OnAccelerator(kCmdPrevTab));
  EXPECT_EQ(Access::SelectedTab(p), 0);
  EXPECT_TRUE(Events().empty());
  // One tab: nothing to move to.
  p->SetTabCount(1);
  EXPECT_FALSE(p->OnAccelerator(kCmdNextTab));
}

TEST_F(TabInput, TheArrowKeysMoveTheSelectionAndTabGoesToTheHost) {
  CZELTabCtrl* p = AddRecorded({10, 10, 410, 110}, {L"One", L"Two"});
  ASSERT_NE(p, nullptr);
  ::SendMessageW(p->GetSafeHwnd(), WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_EQ(Access::SelectedTab(p), 1);
  ::SendMessageW(p->GetSafeHwnd(), WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(Access::SelectedTab(p), 0);
  // The two keys sent produce the change event with the new tab first and the old one second:
  // "2|1" for right, "1|2" for left.
  EXPECT_EQ(Events(), (std::vector<Fired>{{2, L"2|1"}, {2, L"1|2"}}));
  ::SendMessageW(p->GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0);
  MSG msg;
  // The Tab key is not used by the control but posted to its host window as a WM_CHAR, so it has
  // to be fetched from the queue. Its lParam is that of a real key press: the low word is the
  // repeat count 1, and the next byte the scan code 0x0F of the Tab key.
  ASSERT_TRUE(::PeekMessageW(&msg, p->GetHostWindow(), WM_CHAR, WM_CHAR, PM_REMOVE));
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_TAB));
  EXPECT_EQ(msg.lParam, 0x000F0001);
}

TEST_F(TabInput, AHeldArrowStepsAtOnceThenOnEveryTickUpToTheEnd) {
  CZELTabCtrl* p = AddRecorded({10, 10, 250, 110}, {L"First caption", L"Second caption",
                                                    L"Third caption", L"Fourth caption", L"Fifth"});
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(Access::Scrolling(p));
  // The end of the test goes back by two positions, so there must be at least two to go back.
  ASSERT_GE(Access::ScrollMax(p), 2);
  CRect rcArrows;
  p->GetScrollButtonsRect(&rcArrows);
  // Points 3 in from the two ends of the arrows' common rectangle, so one lies in the right arrow
  // and the other in the left.
  const CPoint right(rcArrows.right - 3, rcArrows.CenterPoint().y);
  const CPoint left(rcArrows.left + 3, rcArrows.CenterPoint().y);
  // A press on the left arrow at the start does nothing to the position.
  Press(p, WM_LBUTTONDOWN, left);
  Mouse(p, WM_LBUTTONUP, left);
  EXPECT_EQ(Access::ScrollPos(p), 0);
  Press(p, WM_LBUTTONDOWN, right);
  EXPECT_EQ(Access::ScrollPos(p), 1);
  // Captured lasts from the press to the release; pressed-inside follows the pointer. Repetition
  // needs both, which is why moving off the arrow pauses it and moving back resumes it without a
  // new press.
  EXPECT_EQ(Access::RightArrowBits(p) & (kArrowCaptured | kArrowPressedInside),
            kArrowCaptured | kArrowPressedInside);
  // Off the arrow the repetition pauses; back on it, it goes on.
  Mouse(p, WM_MOUSEMOVE, Centre(p, 0));
  EXPECT_EQ(Access::RightArrowBits(p) & kArrowPressedInside, 0);
  Mouse(p, WM_MOUSEMOVE, right);
  EXPECT_NE(Access::RightArrowBits(p) & kArrowPressedInside, 0);
  for (int i = 0; i < Access::ScrollMax(p) + 3; ++i)
    ::SendMessageW(p->GetSafeHwnd(), WM_TIMER, 1, 0);
  // Three more ticks than there are positions were sent, so the position has to stop at the
  // maximum by itself. The ticks are sent directly, and the test does not wait for a real timer.
  EXPECT_EQ(Access::ScrollPos(p), Access::ScrollMax(p));
  Mouse(p, WM_LBUTTONUP, right);
  EXPECT_EQ(Access::RightArrowBits(p) & (kArrowCaptured | kArrowPressedInside), 0);
  // Ticks after the release change nothing; the left arrow goes back.
  ::SendMessageW(p->GetSafeHwnd(), WM_TIMER, 1, 0);
  EXPECT_EQ(Access::ScrollPos(p), Access::ScrollMax(p));
  Press(p, WM_LBUTTONDOWN, left);
  ::SendMessageW(p->GetSafeHwnd(), WM_TIMER, 1, 0);
  Mouse(p, WM_LBUTTONUP, left);
  // The press steps back once at once and the one tick once more, which makes two.
  EXPECT_EQ(Access::ScrollPos(p), Access::ScrollMax(p) - 2);
  EXPECT_TRUE(Events().empty());
}

}  // namespace

// --- The form: shortcuts, activation, pages ---

namespace {

// The commands of the accelerator entries the control owns, in list order.
std::vector<UINT> AccelsOf(CZELTabCtrl* p) {
  // The accelerator list is shared by all Tab controls, so it is filtered by owner. Only the
  // pointer is compared, so this may also be asked about a control whose window is already
  // destroyed.
  std::vector<UINT> out;
  for (const _ACCEL_INFO* a : g_listAccelerators)
    if (a->pOwner == p) out.push_back(a->nCommand);
  return out;
}

// Gives the key of the first entry with this command, whoever owns it, and 0 if there is none. It
// is meaningful while a single control holds the shortcuts, because all controls use the same
// command numbers.
UINT AccelKeyOf(UINT nCommand) {
  for (const _ACCEL_INFO* a : g_listAccelerators)
    if (a->nCommand == nCommand) return a->nKey;
  return 0;
}

// The message sent from a thread of its own while this one answers it.
void SendFromAnotherThread(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The sending thread is blocked in SendMessageW until this thread lets the message in, so
  // joining at once would wait for ever. The flag is atomic because the two threads share it, and
  // it is set only after the message has been answered.
  std::atomic<bool> done{false};
  std::thread t([&] {
    ::SendMessageW(h, msg, wParam, lParam);
    done = true;
  });
  while (!done) {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_SENDMESSAGE);
    // Peeking is what delivers the waiting sent message to its window procedure. It removes
    // nothing from the queue, so posted messages stay there for the test. The 20 ms limit on the
    // wait makes the loop look at the flag again even if no further message wakes it.
    MSG m;
    ::PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  t.join();
}

// Runs until the thread's queue is empty, including messages posted by those it dispatches. Tests
// call it where the control finishes its work in a posted message.
void PumpPosted() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

TEST(TabMnemonics, TheFirstAmpersandDecides) {
  const struct {
    const wchar_t* caption;
    // The mnemonic is the letter after the first ampersand, in upper case, so "a&m" gives M. If a
    // second ampersand follows, the pair is a literal one and the search ends there: "&&One &Two"
    // has none. The same holds when nothing follows, as in "End&".
    WCHAR mnemonic;
  } cases[] = {{L"&One", L'O'}, {L"a&m", L'M'}, {L"&&One &Two", 0}, {L"End&", 0},
               {L"None", 0},     {L"", 0},       {L"x&&", 0},         {L"&9", L'9'}};
  for (const auto& c : cases)
    EXPECT_EQ(TabMnemonicOf(c.caption), c.mnemonic) << ::testing::PrintToString(c.caption);
}

TEST_F(TabOnForm, TheFirstTabControlTakesTheShortcutsAndFocusMovesThem) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"&One", L"&&Two &x", L"th&ree"});
  CZELTabCtrl* q = Add({10, 150, 310, 250}, {L"&Alpha"});
  ASSERT_NE(p, nullptr);
  ASSERT_NE(q, nullptr);
  // The second caption has no mnemonic because its first ampersand is doubled. Its command is left
  // out and the third tab keeps + 2, so the command always names the tab by index and the numbers
  // may have gaps.
  EXPECT_EQ(AccelsOf(p), (std::vector<UINT>{kCmdNextTab, kCmdPrevTab, kCmdFirstMnemonic + 0,
                                            kCmdFirstMnemonic + 2}));
  EXPECT_EQ(AccelKeyOf(kCmdFirstMnemonic + 2), static_cast<UINT>('R'));
  // The caption of q does have a mnemonic, but q registers nothing while p holds the shortcuts.
  // Two controls with the same commands in the list could not be told apart.
  EXPECT_TRUE(AccelsOf(q).empty());
  // The second one focused takes them; the first is told to drop its own.
  ::SetFocus(q->GetSafeHwnd());
  EXPECT_EQ(g_hWndActiveTab, q->GetSafeHwnd());
  EXPECT_EQ(AccelsOf(q), (std::vector<UINT>{kCmdNextTab, kCmdPrevTab, kCmdFirstMnemonic + 0}));
  EXPECT_TRUE(AccelsOf(p).empty());
  // The focus going elsewhere leaves them with the second.
  HWND hEdit = ::CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 320, 10, 80, 20, m_hForm,
                                 nullptr, nullptr, nullptr);
  m_hosts.push_back(hEdit);
  ::SetFocus(hEdit);
  EXPECT_EQ(g_hWndActiveTab, q->GetSafeHwnd());
  EXPECT_EQ(AccelsOf(q).size(), 3u);
  // A caption set while the control holds the shortcuts registers its own.
  q->SetCaptionList(L"Al&pha");
  // P instead of A shows that the old entry was replaced and not joined by a second one: the
  // lookup returns the first entry with this command, and p owns none at this point.
  EXPECT_EQ(AccelKeyOf(kCmdFirstMnemonic + 0), static_cast<UINT>('P'));
  // Back to the first: the TopMost one.
  ::SetFocus(p->GetSafeHwnd());
  EXPECT_EQ(AccelsOf(p).size(), 4u);
  EXPECT_TRUE(AccelsOf(q).empty());
}

TEST_F(TabOnForm, DeactivatingAndActivatingTheFormMovesTheTopMostShortcuts) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"&One"});
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(AccelsOf(p).size(), 3u);
  ::SendMessageW(m_hForm, WM_NCACTIVATE, FALSE, 0);
  EXPECT_EQ(g_hWndActiveTab, nullptr);
  // The active window variable changes while the form's message is handled, but the accelerator
  // entries go only when the posted messages run. The list must not be checked before pumping.
  PumpPosted();
  EXPECT_TRUE(AccelsOf(p).empty());
  ::SendMessageW(m_hForm, WM_NCACTIVATE, TRUE, 0);
  EXPECT_EQ(g_hWndActiveTab, p->GetSafeHwnd());
  PumpPosted();
  EXPECT_EQ(AccelsOf(p).size(), 3u);
  // The TopMost control destroyed: no entry names it, activation finds none.
  p->DestroyWindow();
  // The two maps and the message hook are shared by all Tab controls. After the last one is gone
  // the maps must be empty and the hook count 0 with the hook removed, or later tests would find a
  // window that no longer exists.
  EXPECT_TRUE(g_mapFormTopTab.IsEmpty());
  EXPECT_TRUE(g_mapFormTabs.IsEmpty());
  EXPECT_TRUE(AccelsOf(p).empty());
  ::SendMessageW(m_hForm, WM_NCACTIVATE, TRUE, 0);
  EXPECT_EQ(g_hWndActiveTab, nullptr);
  EXPECT_EQ(g_nTabHookRefs, 0);
  EXPECT_EQ(g_hTabCallWndHook, nullptr);
}

TEST_F(TabOnForm, AnErasedFormGetsItsPagesPaintedAgain) {
  CZELTabCtrl* p = Add({10, 10, 310, 110}, {L"One"});
  CZELTabCtrl* q = Add({10, 150, 310, 250}, {L"Two"});
  ASSERT_NE(p, nullptr);
  ASSERT_NE(q, nullptr);
  // Drops the messages that creating the two controls left in the queue, so that a request found
  // afterwards comes from the erase.
  PumpPosted();
  DibTarget dib(10, 10);
  ::SendMessageW(m_hForm, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dib.dc()), 0);
  MSG msg;
  for (CZELTabCtrl* c : {p, q}) {
    // Each control gets its own posted request, and wParam is 0: no device context is passed on,
    // because the one used for erasing may be gone by the time the message is handled.
    EXPECT_TRUE(::PeekMessageW(&msg, c->GetSafeHwnd(), 0x401, 0x401, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0u);
  }
}

TEST_F(TabOnForm, ThePageIsPaintedOnTheFormAroundItsControls) {
  CZELTabCtrl* p = Add({10, 10, 310, 60}, {L"One"});
  ASSERT_NE(p, nullptr);
  // The window ends at 60, but the page goes 200 down from the control's top at 10, so it ends at
  // 210 in the form. Hence y 150 is on the page and y 250 below it.
  p->SetHeight(200);
  SetFill(p, 0, 4, L"Red");
  HWND hStatic = ::CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 100, 120, 40, 30,
                                   m_hForm, nullptr, nullptr, nullptr);
  m_hosts.push_back(hStatic);
  CRect rcClient;
  ::GetClientRect(m_hForm, &rcClient);
  // As large as the form's client area, so the coordinates in the bitmap are the form's.
  DibTarget dib(rcClient.Width(), rcClient.Height());
  auto paint = [&](bool bOwnThread) {
    dib.Fill(kSentinel);
    if (bOwnThread) {
      ::SendMessageW(p->GetSafeHwnd(), 0x401, reinterpret_cast<WPARAM>(dib.dc()), 0);
    } else {
      SendFromAnotherThread(p->GetSafeHwnd(), 0x401, reinterpret_cast<WPARAM>(dib.dc()), 0);
    }
  };
  paint(true);
  EXPECT_EQ(dib.Pixel(50, 150), RGB(255, 0, 0));        // the page
  // The static text covers (100,120) to (140,150), so this point is inside it. The page painting
  // must leave out the windows on the form, as it would otherwise draw over them until they
  // repaint.
  EXPECT_EQ(dib.Pixel(120, 135), kSentinel & 0xFFFFFF);  // under the static
  EXPECT_EQ(dib.Pixel(50, 30), kSentinel & 0xFFFFFF);    // under the Tab itself
  EXPECT_EQ(dib.Pixel(50, 250), kSentinel & 0xFFFFFF);   // below the page
  // Filling the parent background: the whole client area, still around them.
  p->SetFillParentBackground(1);
  paint(true);
  // This point is far outside the page rectangle of the step before, and it turns red only because
  // the whole client area is now filled. The point under the static text must still be spared.
  EXPECT_EQ(dib.Pixel(450, 300), RGB(255, 0, 0));
  EXPECT_EQ(dib.Pixel(120, 135), kSentinel & 0xFFFFFF);
  // A device context sent from another thread is not painted into.
  paint(false);
  EXPECT_EQ(dib.Pixel(450, 300), kSentinel & 0xFFFFFF);
}

TEST_F(TabOnForm, PagePaintRequestsFromAnotherThreadOrAnUnknownWindowDoNothing) {
  CZELTabCtrl* p = Add({10, 10, 310, 60}, {L"One"});
  ASSERT_NE(p, nullptr);
  p->SetHeight(200);
  SetFill(p, 0, 4, L"Red");
  DibTarget dib(40, 40);
  dib.Fill(kSentinel);
  // These messages carry pointers to a CDC and a RECT, which is why the same request does nothing
  // when it comes from another thread and paints when it comes from the control's own.
  CDC* pDC = CDC::FromHandle(dib.dc());
  RECT rc = {0, 0, 40, 40};
  SendFromAnotherThread(p->GetSafeHwnd(), 0x46E, reinterpret_cast<WPARAM>(pDC),
                        reinterpret_cast<LPARAM>(&rc));
  EXPECT_EQ(dib.Pixel(20, 20), kSentinel & 0xFFFFFF);
  ::SendMessageW(p->GetSafeHwnd(), 0x46E, reinterpret_cast<WPARAM>(pDC),
                 reinterpret_cast<LPARAM>(&rc));
  EXPECT_EQ(dib.Pixel(20, 20), RGB(255, 0, 0));
  // 0x467 answers a known control's page in its coordinates, nothing else.
  RECT rcPage = {-1, -1, -1, -1};
  // A CWnd that is not one of the Tab controls. The rectangle keeps its -1, so the address is
  // looked up among the known controls before anything is answered.
  CWnd stranger;
  ::SendMessageW(p->GetSafeHwnd(), 0x467, reinterpret_cast<WPARAM>(&stranger),
                 reinterpret_cast<LPARAM>(&rcPage));
  EXPECT_EQ(rcPage.top, -1);
  ::SendMessageW(p->GetSafeHwnd(), 0x467, reinterpret_cast<WPARAM>(static_cast<CWnd*>(p)),
                 reinterpret_cast<LPARAM>(&rcPage));
  // The height in the control's own coordinates; in the form's it would be 210. The message was
  // sent with the address of the CWnd base, because the receiver compares it as a CWnd pointer and
  // a derived object's address need not be the same.
  EXPECT_EQ(rcPage.bottom, 200);
}

}  // namespace

// --- The form's buttons and static texts on the page ---

namespace {

// Puts ordinary Windows controls on the form beside the Tab control, which subclasses them when
// the form is walked. The tests then look in the list of CSibSubclass objects the control keeps,
// and draw through those objects into a bitmap. The walk has to come after the native windows are
// made, or they are not found.
class TabSiblings : public TabOnForm {
 protected:
  // The rectangle is in form coordinates with right and bottom exclusive, and is turned into the
  // width and height that CreateWindowExW wants. The window is added to m_hosts, with the other
  // windows the fixture keeps.
  HWND Native(LPCWSTR lpszClass, DWORD dwStyle, const RECT& rc, LPCWSTR lpszText = L"",
              DWORD dwExStyle = 0) {
    HWND h = ::CreateWindowExW(dwExStyle, lpszClass, lpszText, WS_CHILD | WS_VISIBLE | dwStyle,
                               rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, m_hForm,
                               nullptr, nullptr, nullptr);
    m_hosts.push_back(h);
    return h;
  }
  // Compares window handles in the control's list. GetNext returns the current entry and moves the
  // position on, so the loop has no step of its own.
  static bool IsSubclassed(CZELTabCtrl* p, HWND h) {
    CList<CSibSubclass*, CSibSubclass*>& list = Access::Siblings(p);
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
      if (list.GetNext(pos)->m_hWnd == h) return true;
    return false;
  }
  // A live control whose form was walked: the walk is AllowXPTheme's, with
  // any value.
  CZELTabCtrl* AddAndWalk(const RECT& rc, const std::vector<std::wstring>& captions) {
    // Add can give a null pointer, which is passed on for the caller's assertion to report. The
    // value 0 is enough, as it is the call that starts the walk and not the value.
    CZELTabCtrl* p = Add(rc, captions);
    if (p != nullptr) p->SetAllowXPTheme(0);
    return p;
  }
};

// Hosts set AllowXPTheme once the form's controls exist: a control made
// after the Tab control is walked then, not missed by an earlier walk.
TEST_F(TabSiblings, TheFormIsWalkedWhenAllowXPThemeIsSetNotWhenTheWindowIsMade) {
  HWND hBefore = Native(L"Button", BS_AUTOCHECKBOX, {10, 200, 110, 220}, L"Before");
  CZELTabCtrl* p = Add({10, 10, 310, 60}, {L"One"});
  ASSERT_NE(p, nullptr);
  // One control is made before the Tab control and one after it. The list is still empty here
  // although the first already existed, so making the Tab's window does not walk; the call below
  // then finds both.
  HWND hAfter = Native(L"Button", BS_PUSHBUTTON, {10, 230, 110, 250}, L"After");
  EXPECT_TRUE(Access::Siblings(p).IsEmpty());
  p->SetAllowXPTheme(0);
  EXPECT_TRUE(IsSubclassed(p, hBefore));
  EXPECT_TRUE(IsSubclassed(p, hAfter));
}

TEST_F(TabSiblings, TheWalkSubclassesButtonsAndTextsAndMendsEdgesOnce) {
  struct Case {
    const char* what;
    LPCWSTR cls;
    DWORD style;
    bool subclassed;
  };
  const Case cases[] = {
      {"group box", L"Button", BS_GROUPBOX, true},
      {"check box", L"Button", BS_AUTOCHECKBOX, true},
      {"option button", L"Button", BS_AUTORADIOBUTTON, true},
      {"push button", L"Button", BS_PUSHBUTTON, true},
      {"owner-draw button", L"Button", BS_OWNERDRAW, false},
      {"static text", L"Static", SS_LEFT, true},
      {"simple static", L"Static", SS_SIMPLE, false},
      {"bitmap static", L"Static", SS_BITMAP, false},
  };
  std::vector<HWND> windows;
  int y = 200;
  for (const Case& c : cases) {
    windows.push_back(Native(c.cls, c.style, {10, y, 110, y + 20}, L"Text"));
    y += 22;
  }
  HWND hEdit = Native(L"Edit", WS_BORDER, {200, 200, 300, 220});
  HWND hList = Native(L"ListBox", WS_BORDER, {200, 230, 300, 280}, L"", WS_EX_STATICEDGE);
  HWND hCombo = Native(L"ComboBox", CBS_DROPDOWN, {200, 290, 300, 400});
  // The first child of a drop-down combo box is its edit field. Its styles are noted before the
  // walk and must be the same after it: the edges are mended on the form's own children, not on
  // windows inside them.
  HWND hComboEdit = ::GetWindow(hCombo, GW_CHILD);
  ASSERT_NE(hComboEdit, nullptr);
  const LONG comboEditEx = ::GetWindowLongW(hComboEdit, GWL_EXSTYLE);
  const LONG comboEditStyle = ::GetWindowLongW(hComboEdit, GWL_STYLE);

  CZELTabCtrl* p = AddAndWalk({10, 10, 310, 60}, {L"One"});
  ASSERT_NE(p, nullptr);
  for (size_t i = 0; i < windows.size(); ++i)
    EXPECT_EQ(IsSubclassed(p, windows[i]), cases[i].subclassed) << cases[i].what;
  // The simple border is exchanged for a sunken client edge and not added to, or the control would
  // have two frames. For the list box the static edge has to go as well.
  EXPECT_TRUE(::GetWindowLongW(hEdit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_FALSE(::GetWindowLongW(hEdit, GWL_STYLE) & WS_BORDER);
  EXPECT_EQ(::GetWindowLongW(hList, GWL_EXSTYLE) & (WS_EX_STATICEDGE | WS_EX_CLIENTEDGE),
            WS_EX_CLIENTEDGE);
  EXPECT_FALSE(::GetWindowLongW(hList, GWL_STYLE) & WS_BORDER);
  EXPECT_EQ(::GetWindowLongW(hComboEdit, GWL_EXSTYLE), comboEditEx);
  EXPECT_EQ(::GetWindowLongW(hComboEdit, GWL_STYLE), comboEditStyle);

  // A second Tab control on the walked form subclasses nothing, also when
  // AllowXPTheme is set.
  CZELTabCtrl* q = Add({10, 100, 310, 150}, {L"Two"});
  ASSERT_NE(q, nullptr);
  q->SetAllowXPTheme(0);
  // The form's controls belong to the first Tab control that walked it. Subclassed a second time,
  // they would be painted through two procedures, and releasing them in the wrong order would
  // leave a dead one in place.
  EXPECT_TRUE(Access::Siblings(q).IsEmpty());

  // UnsubclassCtrl gives the window its procedure back.
  HWND hPush = windows[3];
  const LONG_PTR procSubclassed = ::GetWindowLongPtrW(hPush, GWLP_WNDPROC);
  // The handle is passed as a long. Window handles have only 32 significant bits, so nothing is
  // lost by this on 64-bit Windows.
  p->UnsubclassCtrl(static_cast<long>(reinterpret_cast<INT_PTR>(hPush)));
  EXPECT_FALSE(IsSubclassed(p, hPush));
  EXPECT_NE(::GetWindowLongPtrW(hPush, GWLP_WNDPROC), procSubclassed);
  // A window destroyed before the release is only detached then.
  ::DestroyWindow(windows[1]);
  // Releasing must cope with a sibling whose window is gone already: its entry leaves the list as
  // well, without a window to give a procedure back to.
  p->DestroyWindow();
  EXPECT_TRUE(Access::Siblings(p).IsEmpty());
}

TEST_F(TabSiblings, TheStateFollowsCheckEnabledHotAndTheDefaultButton) {
  // Box states add 4 when checked and 8 when mixed; a default push button
  // looks defaulted while no plain push button holds the focus; group boxes
  // keep their state.
  struct Case {
    const char* what;
    DWORD style;
    LPCWSTR cls;
    WPARAM check;  // BM_SETCHECK after the walk, or -1 for none
    bool hover;
    int state;
  };
  // A value apart from all check states is needed, because 0 is BST_UNCHECKED and so a valid
  // state.
  const WPARAM kNone = static_cast<WPARAM>(-1);
  // The base states are 1 normal, 2 hot, 4 disabled and 5 default. A box adds its check: checked 1
  // + 4 = 5, hot and checked 2 + 4 = 6, mixed 1 + 8 = 9, disabled and checked 4 + 4 = 8. So 5
  // means default for a push button but checked for a box.
  const Case cases[] = {
      {"plain push button", BS_PUSHBUTTON, L"Button", kNone, false, 1},
      {"hot push button", BS_PUSHBUTTON, L"Button", kNone, true, 2},
      {"disabled push button", BS_PUSHBUTTON | WS_DISABLED, L"Button", kNone, false, 4},
      {"default push button", BS_DEFPUSHBUTTON, L"Button", kNone, false, 5},
      {"checked box", BS_AUTOCHECKBOX, L"Button", BST_CHECKED, false, 5},
      {"hot checked box", BS_AUTOCHECKBOX, L"Button", BST_CHECKED, true, 6},
      {"mixed box", BS_AUTO3STATE, L"Button", BST_INDETERMINATE, false, 9},
      {"disabled checked option", BS_AUTORADIOBUTTON | WS_DISABLED, L"Button", BST_CHECKED,
       false, 8},
      {"disabled group box", BS_GROUPBOX | WS_DISABLED, L"Button", kNone, false, 1},
      {"disabled static text", SS_LEFT | WS_DISABLED, L"Static", kNone, false, 4},
  };
  // This variable is shared by all siblings and could be left set by an earlier test, in which
  // case the default button would come out as 1 instead of 5.
  g_bPushFocus = FALSE;
  std::vector<HWND> windows;
  int y = 200;
  for (const Case& c : cases) {
    windows.push_back(Native(c.cls, c.style, {10, y, 110, y + 20}, L"Text"));
    y += 22;
  }
  CZELTabCtrl* p = AddAndWalk({10, 10, 310, 60}, {L"One"});
  ASSERT_NE(p, nullptr);
  CList<CSibSubclass*, CSibSubclass*>& list = Access::Siblings(p);
  for (size_t i = 0; i < windows.size(); ++i) {
    const Case& c = cases[i];
    // Sent after the walk, so the message passes through the subclass, which has to follow the
    // change. The hover works the same way, without moving the real pointer.
    if (c.check != kNone) ::SendMessageW(windows[i], BM_SETCHECK, c.check, 0);
    if (c.hover) ::SendMessageW(windows[i], WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    CSibSubclass* pSib = nullptr;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
      CSibSubclass* q = list.GetNext(pos);
      if (q->m_hWnd == windows[i]) pSib = q;
    }
    ASSERT_NE(pSib, nullptr) << c.what;
    EXPECT_EQ(pSib->m_animState.m_nState, c.state) << c.what;
  }
}

TEST_F(TabSiblings, AGroupBoxWithoutCaptionDrawsItsFrameHalfAnALineDown) {
  HWND hGroup = Native(L"Button", BS_GROUPBOX, {20, 120, 220, 220});
  ::SendMessageW(hGroup, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), 0);
  CZELTabCtrl* p = AddAndWalk({10, 10, 310, 60}, {L"One"});
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(IsSubclassed(p, hGroup));
  // The group box is the only native window on this form, so it is the head of the list. The
  // assertion before has made sure that the list is not empty.
  CSibSubclass* pSib = Access::Siblings(p).GetHead();
  DibTarget dib(200, 100);
  dib.Fill(kSentinel);
  CDC* pDC = CDC::FromHandle(dib.dc());
  CFont* pOld = pDC->SelectObject(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
  CRect rcA(0, 0, 0, 0);
  // The height of "A" is measured in the same font the group box was given, so the expected line
  // follows the machine's font. The old font is selected back before drawing, so DrawSibling
  // starts with an ordinary device context.
  pDC->DrawText(L"A", 1, &rcA, DT_CALCRECT | DT_SINGLELINE);
  pDC->SelectObject(pOld);
  pSib->DrawSibling(nullptr, pDC, nullptr, CWnd::FromHandle(m_hForm), FALSE, CRect(0, 0, 200, 100));
  // The etched frame's shadow line: at half the height of "A", unbroken
  // where a caption would have cut its gap.
  int nTop = -1;
  for (int yy = 0; yy < 100 && nTop < 0; ++yy)
    if (dib.Pixel(100, yy) == Sys(COLOR_BTNSHADOW)) nTop = yy;
  // Integer division: a text height of 13 puts the line at 6. The columns from 2 to 39 checked
  // next are where a caption would have interrupted the line.
  EXPECT_EQ(nTop, rcA.Height() / 2);
  for (int x = 2; x < 40; ++x) EXPECT_EQ(dib.Pixel(x, nTop), Sys(COLOR_BTNSHADOW)) << x;
}

TEST_F(TabSiblings, AStaticTextOnThePagePaintsThePageUnderItself) {
  HWND hStatic = Native(L"Static", SS_LEFT, {40, 120, 140, 140}, L"");
  CZELTabCtrl* p = AddAndWalk({10, 10, 310, 60}, {L"One"});
  ASSERT_NE(p, nullptr);
  // The page then reaches from below the strip to 10 + 250 = 260 in the form, so the static text
  // at 120 to 140 lies wholly on it.
  p->SetHeight(250);
  SetFill(p, 0, 4, L"Red");
  ASSERT_TRUE(IsSubclassed(p, hStatic));
  CSibSubclass* pSib = Access::Siblings(p).GetHead();
  DibTarget dib(100, 20);
  dib.Fill(kSentinel);
  pSib->DrawSibling(nullptr, CDC::FromHandle(dib.dc()), nullptr, CWnd::FromHandle(m_hForm), FALSE,
                    CRect(0, 0, 100, 20));
  // This is the point (90,130) of the form. The bitmap starts at the sibling's corner, so the page
  // has to be shifted by the sibling's position when it is painted underneath.
  EXPECT_EQ(dib.Pixel(50, 10), RGB(255, 0, 0));
}

// A later procedure over the form paints blue: the sibling's background
// comes from the form procedure the control base recorded instead.
WNDPROC g_pfnBeforeBlueErase = nullptr;
// Answers only an erase that brings a device context, and fills far more than any form is wide, so
// no part keeps its old colour. All else goes to the procedure that was there before, without
// which the form would stop working.
LRESULT CALLBACK BlueEraseProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_ERASEBKGND && w != 0) {
    const RECT rc = {0, 0, 4000, 4000};
    HBRUSH hBlue = ::CreateSolidBrush(RGB(0, 0, 255));
    ::FillRect(reinterpret_cast<HDC>(w), &rc, hBlue);
    ::DeleteObject(hBlue);
    return 1;
  }
  return ::CallWindowProcW(g_pfnBeforeBlueErase, h, m, w, l);
}

TEST_F(TabSiblings, ATopLevelFormErasesUnderASiblingThroughTheProcedureTheBaseRecorded) {
  HWND hStatic = Native(L"Static", SS_LEFT, {40, 120, 140, 140}, L"");
  // Add is used and not AddAndWalk, because the order matters: the control is made first and the
  // form's procedure recorded, then the blue one is laid over it, and only then is the form
  // walked.
  CZELTabCtrl* p = Add({10, 10, 310, 60}, {L"One"});
  ASSERT_NE(p, nullptr);
  // No page under the text: only the form's background.
  p->ShowWindow(SW_HIDE);
  g_pfnBeforeBlueErase = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
      m_hForm, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BlueEraseProc)));
  p->SetAllowXPTheme(0);
  ASSERT_TRUE(IsSubclassed(p, hStatic));
  CSibSubclass* pSib = Access::Siblings(p).GetHead();
  DibTarget dib(100, 20);
  dib.Fill(kSentinel);
  pSib->DrawSibling(nullptr, CDC::FromHandle(dib.dc()), nullptr, CWnd::FromHandle(m_hForm), FALSE,
                    CRect(0, 0, 100, 20));
  // Blue here would mean that the background was asked from whatever procedure the form has now.
  // Button face shows that the recorded one answered.
  EXPECT_EQ(dib.Pixel(50, 10), Sys(COLOR_BTNFACE));
  ::SetWindowLongPtrW(m_hForm, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_pfnBeforeBlueErase));
}

}  // namespace

namespace {

// The texts the host sets on tabs and close buttons: colours, fills, the
// omni property's fields, image effects and fonts, mutated.
TEST_F(TabOnForm, MutatedPropertyTextsAreHarmless) {
  // The object without a window: the setters parse the same way, and no
  // form is redrawn on every text.
  CZELTabCtrl* p = Object();
  // Without a window a direct SetTabCount makes the tabs at once, unlike a count that was loaded,
  // which waits. The setters below need tabs to write to.
  p->SetTabCount(3);
  ASSERT_EQ(Access::Tabs(p).GetCount(), 3);
  const std::wstring fm(1, g_chFM), vm(1, g_chVM), svm(1, g_chSVM);
  zel::testing::FuzzOptions options;
  options.count = 800;
  // The separators the property texts really use are given to the mutator, so that it adds, drops
  // and moves fields and brackets and does not only change letters.
  options.grammar.delimiters = fm + vm + svm + L"|,()";
  zel::testing::FuzzText(
      {L"Red" + vm + L"Vertical(Gradient(Red, Blue), Border(Red L-=10), Rounded(2))" + fm +
           L"Blue" + vm + fm + vm + L"Green" + fm + fm + L"Yellow",
       L"Cap|C:\\none.png|1|0|Auto", L"&Caption" + fm + fm + L"0" + fm + L"1" + fm + L"None",
       L"Grayscale" + vm + L"Selected" + fm + L"Alpha(50)" + vm + L"Hot AND Enabled",
       L"Tahoma" + svm + L"-11" + svm + L"700"},
      [&](const std::wstring& text) -> std::string {
        // The length of the text decides between all tabs and the second one. Both paths get their
        // share, and a failing text fails again in the same way, as nothing here is random.
        const wchar_t* index = text.size() % 2 ? L"ALL" : L"2";
        p->SetTabColors(index, text.c_str());
        p->SetCloseButtonColors(text.c_str());
        p->SetTabOmniProperty(index, text.c_str());
        p->SetTabImageEffects(index, text.c_str());
        p->SetSelectFont(text.c_str());
        ::SysFreeString(p->GetTabColors(L"2"));
        ::SysFreeString(p->GetTabOmniProperty(L"2"));
        ::SysFreeString(p->GetTabImageEffects(L"2"));
        // The getters before this return strings that the caller owns, so each is freed at once.
        // They are called to show that whatever was stored can be written back as text. None of
        // the setters may change the number of tabs.
        if (Access::Tabs(p).GetCount() != 3) return "tab count changed";
        return "";
      },
      options);
}

}  // namespace

namespace {

// A window procedure has no other way to get at a test's values, so the colour is a global that
// each case sets before it draws.
COLORREF g_clrFormText = RGB(200, 0, 0);
WNDPROC g_pfnTestFormProc = nullptr;

// A form that gives its buttons a text colour of its own.
LRESULT CALLBACK ColouringFormProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CTLCOLORBTN || msg == WM_CTLCOLORSTATIC) {
    ::SetTextColor(reinterpret_cast<HDC>(wParam), g_clrFormText);
    // The brush belongs to the system and must not be deleted. The text colour set in the device
    // context just before is how the answer reaches the sibling.
    return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
  }
  return ::CallWindowProcW(g_pfnTestFormProc, h, msg, wParam, lParam);
}

TEST_F(TabSiblings, ThemedTextTakesTheFormsColourUnlessItIsTheButtonTextColour) {
  g_pfnTestFormProc = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(m_hForm, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ColouringFormProc)));
  HWND hCheck = Native(L"Button", BS_AUTOCHECKBOX, {20, 120, 220, 144}, L"WWWW");
  HWND hPush = Native(L"Button", BS_PUSHBUTTON, {20, 150, 220, 180}, L"WWWW");
  zel::testing::RecordingTheme::Options options;
  options.classes = {L"BUTTON"};
  options.bRecordText = true;
  options.partSize = SIZE{13, 13};
  options.contentInset = 2;
  zel::testing::RecordingTheme theme(std::move(options), true);
  CZELTabCtrl* p = AddAndWalk({10, 10, 310, 60}, {L"One"});
  ASSERT_NE(p, nullptr);
  // Finds the sibling object for a window, or null. The two windows stand in one list, whose order
  // the test does not rely on.
  auto find = [&](HWND h) {
    CList<CSibSubclass*, CSibSubclass*>& list = Access::Siblings(p);
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
      if (CSibSubclass* s = list.GetNext(pos); s->m_hWnd == h) return s;
    return static_cast<CSibSubclass*>(nullptr);
  };
  struct Case {
    const char* what;
    HWND hWnd;
    COLORREF formColour;
    bool enabled;
    bool plainInFormColour;  // else theme text of the part
    int part;
  };
  // The button text colour is what a form gives when it has set nothing of its own, and for the
  // push button it leaves the text to the theme. An enabled check box draws its text plainly in
  // either colour. Disabled, it takes the theme's text whatever the form says.
  const Case cases[] = {
      {"check box, own colour", hCheck, RGB(200, 0, 0), true, true, 3},
      {"check box, button text colour", hCheck, Sys(COLOR_BTNTEXT), true, true, 3},
      {"check box disabled", hCheck, RGB(200, 0, 0), false, false, 3},
      {"push button, own colour", hPush, RGB(200, 0, 0), true, true, 1},
      {"push button, button text colour", hPush, Sys(COLOR_BTNTEXT), true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSibSubclass* pSib = find(c.hWnd);
    ASSERT_NE(pSib, nullptr);
    g_clrFormText = c.formColour;
    ::EnableWindow(c.hWnd, c.enabled);
    // Opened for each case on the sibling itself, so that drawing goes to the recording theme
    // under the class BUTTON.
    CZELTheme zelTheme(pSib, L"BUTTON");
    DibTarget dib(200, 30);
    dib.Fill(0xFFFFFFFF);
    theme.Clear();
    pSib->DrawSibling(&zelTheme, CDC::FromHandle(dib.dc()), nullptr, CWnd::FromHandle(m_hForm),
                      FALSE, CRect(0, 0, 200, c.hWnd == hCheck ? 24 : 30));
    bool bThemeText = false;
    // Looks for a text call of the expected part only. Background calls of the same part are
    // recorded too and must not count.
    for (const auto& call : theme.Calls()) bThemeText |= call.bText && call.part == c.part;
    EXPECT_EQ(bThemeText, !c.plainInFormColour);
    // The background is white and the captions are four wide letters, so enough pixels have
    // exactly the text colour even if the edges are smoothed. Where the theme draws the text the
    // count is not checked, as the recorder decides what is painted then.
    const int nInColour = Count(dib, CRect(0, 0, 200, 30),
                                [&](COLORREF px) { return px == c.formColour; });
    if (c.plainInFormColour) {
      EXPECT_GT(nInColour, 10);
    }
    ::EnableWindow(c.hWnd, TRUE);
  }
  ::SetWindowLongPtrW(m_hForm, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_pfnTestFormProc));
}

}  // namespace

namespace {

TEST_F(TabOnForm, UnderAFormSiteThePagesArePartOfTheFormBackground) {
  CZELTabCtrl* p = Add({10, 10, 310, 60}, {L"One"});
  ASSERT_NE(p, nullptr);
  p->SetHeight(200);
  SetFill(p, 0, 4, L"Red");
  // From here on the form has a site that paints its background, and the control must see this
  // when it is asked to paint, although it was made before.
  CZELParentWnd* pSite = CZELParentWnd::Attach(m_hForm);
  ASSERT_NE(pSite, nullptr);
  CRect rcClient;
  ::GetClientRect(m_hForm, &rcClient);
  DibTarget dib(rcClient.Width(), rcClient.Height());
  dib.Fill(kSentinel);
  // The control paints nothing itself on such a form...
  ::SendMessageW(p->GetSafeHwnd(), 0x401, reinterpret_cast<WPARAM>(dib.dc()), 0);
  EXPECT_EQ(dib.Pixel(50, 150), kSentinel & 0xFFFFFF);
  // ...the site asks for the page in form coordinates and has it painted.
  pSite->PaintBackground(CDC::FromHandle(dib.dc()));
  EXPECT_EQ(dib.Pixel(50, 150), RGB(255, 0, 0));
  // Below the page, which ends at 10 + 200 = 210. The site paints the form's background here, so
  // the check is only that the page's red does not reach it, not that the bitmap is untouched.
  EXPECT_NE(dib.Pixel(50, 250), RGB(255, 0, 0));
  // The control's window goes first and the sites after it. They are kept outside the fixture, so
  // they are removed here or the next test's form could find one.
  p->DestroyWindow();
  CZELParentWnd::DeleteAll();
}

}  // namespace
