// The event rules of an EditTable made in the test process on a shown form:
// Cancel inside and outside events, FireEvent's posted events with typed
// items, ClickOption on Option and Combo cells, and the focus arriving and
// leaving (the reset to the first cell, a refused commit keeping it).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/edittable/tests/KeysFixture.h"
#include "zel/testing/Fuzz.h"

namespace {

using namespace edittable_test;

// Adds to KeysTest a caller for the control's FireEvent method and an optional second window to
// move the focus to. The tests set a handler's answer in m_cancelOn under the event's id, act,
// then read the recorded events from m_sink->calls.
class EventRules : public KeysTest {
 protected:
  // Only makes the call. The event comes from a posted message, so a test must run Pump before it
  // looks in the sink.
  void FireEventCall(const std::wstring& name, const std::wstring& params) {
    Invoke(L"FireEvent", DISPATCH_METHOD, {name, params});
  }
  std::wstring Items(const std::vector<std::wstring>& items) { return Join(items, FM()); }
  // Another window of the form to take the focus; the grid focused.
  void FocusTheGridBesideAnotherWindow() {
    // A child of m_hForm, so moving the focus to it leaves the grid without leaving the form.
    m_hOther = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 420, 10, 100, 20, m_hForm,
                                 nullptr, nullptr, nullptr);
    ASSERT_NE(m_hOther, nullptr);
    ::SetForegroundWindow(m_hForm);
    ::SetFocus(m_p->GetSafeHwnd());
    // Lets the focus messages arrive now, so that GotFocus is already recorded when the test goes
    // on.
    Pump();
  }
  void TearDown() override {
    // Null in the tests that never asked for another window.
    if (m_hOther) ::DestroyWindow(m_hOther);
    KeysTest::TearDown();
  }
  HWND m_hOther = nullptr;
};

TEST_F(EventRules, CancelIsAnsweredOnlyInsideAnEvent) {
  // The put reports success although the value is dropped; only reading it back shows that.
  ASSERT_TRUE(PutP(L"Cancel", L"1").ok());
  EXPECT_EQ(GetP(L"Cancel"), L"0") << "outside events the set is ignored";
  // Inside a handler a value outside 0 to 2 stores 0: the move happens.
  m_cancelOn[kPosChanging] = 5;
  GoTo(1, 1);
  // The handler's 5 is stored as 0, so Down goes from 1;1 to 1;2.
  Press(VK_DOWN);
  EXPECT_EQ(Current(), L"1;2");
  EXPECT_EQ(GetP(L"Cancel"), L"0");
  // 2 is within the range and stops the move. It can still be read after the event has ended.
  m_cancelOn[kPosChanging] = 2;
  Press(VK_DOWN);
  EXPECT_EQ(Current(), L"1;2");
  EXPECT_EQ(GetP(L"Cancel"), L"2");

  // With DefaultCancelBehavior 1 a silent handler stops every move; 0 from
  // the handler lets it happen.
  m_cancelOn.clear();
  // Too large a default is held at the upper end, 7 becoming 2, whereas Cancel turned 5 into 0.
  ASSERT_TRUE(PutP(L"DefaultCancelBehavior", L"7").ok());
  EXPECT_EQ(GetP(L"DefaultCancelBehavior"), L"2");
  ASSERT_TRUE(PutP(L"DefaultCancelBehavior", L"1").ok());
  Press(VK_DOWN);
  EXPECT_EQ(Current(), L"1;2");
  // An entry of 0 is an answer from the handler and overrides the default of 1; with no entry the
  // handler is silent and the default decides.
  m_cancelOn[kPosChanging] = 0;
  Press(VK_DOWN);
  EXPECT_EQ(Current(), L"1;3");
}

TEST_F(EventRules, FireEventFiresAfterTheCallWithTheLastCallsTypedItems) {
  // The name matches in any letter case, and the blanks around the first item are dropped: " 2;3 "
  // arrives as "2;3".
  FireEventCall(L"onheaderclick", Items({L" 2;3 ", L"10,20", L"Left", L"1", L"0"}));
  EXPECT_TRUE(m_sink->calls.empty()) << "fired when the posted message is handled";
  Pump();
  auto clicks = Events(kOnHeaderClick);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(Arg(clicks[0], 0), L"2;3");
  EXPECT_EQ(Arg(clicks[0], 1), L"10,20");
  EXPECT_EQ(Arg(clicks[0], 2), L"Left");
  EXPECT_EQ(ArgLong(clicks[0], 3), 1);
  EXPECT_EQ(ArgLong(clicks[0], 4), 0);

  // Two calls before the messages run: both fire with the second's items.
  m_sink->calls.clear();
  // The posted messages keep their own event and order, but the items are held once, so the second
  // call replaces 4, 1 and first before either event fires.
  FireEventCall(L"BeforeNewRecords", Items({L"4", L"1", L"first"}));
  FireEventCall(L"AfterNewRecords", Items({L"-12abc", L"x"}));
  Pump();
  ASSERT_EQ(m_sink->calls.size(), 2u);
  for (const auto& call : m_sink->calls) {
    // Numeric items are read up to the first character that does not fit: "-12abc" gives -12 and
    // "x" gives 0.
    EXPECT_EQ(ArgLong(call, 0), -12);
    EXPECT_EQ(ArgLong(call, 1), 0);
    EXPECT_EQ(Arg(call, 2), L"") << "a missing item";
  }
  EXPECT_EQ(m_sink->calls[0].dispid, kBeforeNewRecords);
  EXPECT_EQ(m_sink->calls[1].dispid, kAfterNewRecords);

  // Names outside the table, and events it leaves out, fire nothing.
  m_sink->calls.clear();
  for (const wchar_t* name : {L"OnCheckChanged", L"OnKeyNavigationDone", L"OnBalloonClicked",
                              L"OnGotFocus", L"Nothing", L""})
    FireEventCall(name, Items({L"1;1", L"0", L"1"}));
  Pump();
  EXPECT_TRUE(m_sink->calls.empty());
  // The grid is left as it was.
  EXPECT_EQ(m_p->GetRecordCount(), 4);
}

TEST_F(EventRules, FireEventFillsEveryEventOfTheTable) {
  // The name passed to FireEvent, the dispid expected in the sink and the number of arguments that
  // event carries.
  struct Case {
    const wchar_t* name;
    DISPID id;
    size_t args;
  } cases[] = {
      {L"AfterDeleteRecords", 12, 2}, {L"AfterNewRecords", 10, 3}, {L"AfterUpdate", 6, 4},
      {L"BeforeDeleteRecords", 11, 2}, {L"BeforeNewRecords", 9, 3}, {L"BeforeUpdate", 5, 5},
      {L"GotFocus", 1, 0}, {L"HScroll", 8, 0}, {L"LostFocus", 2, 0}, {L"OnClick", 13, 5},
      {L"OnDblClick", 14, 5}, {L"OnMouseMove", 17, 6}, {L"PosChanged", 3, 4},
      {L"PosChanging", 4, 4}, {L"VScroll", 7, 0}, {L"OnOptionClick", 18, 5},
      {L"OnHyperClick", 19, 5}, {L"BeforeInsertRecords", 22, 1}, {L"AfterInsertRecords", 23, 1},
      {L"OnInvalidData", 21, 4}, {L"OnButtonClick", 24, 5}, {L"OnChar", 25, 3},
      {L"OnHeaderClick", 29, 5}, {L"OnHeaderDblClick", 30, 5}, {L"OnHeaderHyperClick", 31, 5},
      {L"BeforeEdit", 32, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name);
    m_sink->calls.clear();
    // Six items are enough for the longest event, OnMouseMove. Argument i must be 7 + i, so a
    // swapped or skipped item shows, and shorter events must drop the surplus.
    FireEventCall(c.name, Items({L"7", L"8", L"9", L"10", L"11", L"12"}));
    Pump();
    ASSERT_EQ(m_sink->calls.size(), 1u);
    EXPECT_EQ(m_sink->calls[0].dispid, c.id);
    ASSERT_EQ(m_sink->calls[0].args.size(), c.args);
    for (size_t i = 0; i < c.args; ++i) EXPECT_EQ(ArgLong(m_sink->calls[0], i), 7 + long(i));
  }
}

TEST_F(EventRules, MutatedFireEventNamesAndItemsNeverBreakTheGrid) {
  zel::testing::FuzzOptions options;
  options.count = 2000;
  const std::wstring fm = FM();
  // The seeds cover a known name without items, a name in lower case, a number too large for a
  // long, empty items and bare signs.
  zel::testing::FuzzText(
      {L"OnHeaderClick", L"beforeupdate" + fm + L"1;1" + fm + L"x", L"PosChanged" + fm + L"99999999999",
       L"OnMouseMove" + fm + fm + fm + L"-" + fm + L"+7", L"VScroll"},
      [&](const std::wstring& text) -> std::string {
        // The name is the text up to its first mark, the items the rest.
        const size_t at = text.find(g_chFM);
        const std::wstring name = text.substr(0, at);
        // Without a mark, at + 1 would wrap round to 0 and pass the whole text as items, hence the
        // separate case.
        const std::wstring params = at == std::wstring::npos ? L"" : text.substr(at + 1);
        FireEventCall(name, params);
        Pump();
        // No event at all is accepted, since a mutated name need not match one.
        if (m_sink->calls.size() > 1) return "one call fired more than one event";
        m_sink->calls.clear();
        if (m_p->GetRecordCount() != 4) return "the grid changed";
        return std::string();
      },
      options);
}

TEST_F(EventRules, ClickOptionPressesAnOptionOrOpensAComboList) {
  Put(L"CellType", L"1;1", L"Option" + FM() + L"0");
  GoTo(1, 1);
  // An empty position means the current cell, here 1;1. The second call below finds the option
  // already pressed and leaves the state at 4.
  Invoke(L"ClickOption", DISPATCH_METHOD, {L""});
  EXPECT_EQ(Access(m_p).PressState(), 4);
  Invoke(L"ClickOption", DISPATCH_METHOD, {L""});
  EXPECT_EQ(Access(m_p).PressState(), 4);
  EXPECT_TRUE(m_sink->calls.empty()) << "the press waits for its release";
  EXPECT_FALSE(Mgr().IsEditVisible());
  // A named cell is left alone.
  Access(m_p).PressState() = 0;
  // The cell named is the current one, which an empty position would have pressed; the state was
  // set to 0 first so that a press would show.
  Invoke(L"ClickOption", DISPATCH_METHOD, {L"1" + FM() + L"1"});
  EXPECT_EQ(Access(m_p).PressState(), 0);

  std::vector<std::wstring> fields(25);
  // The third of the 25 value-mark-separated settings holds the combo's list, its entries x and y
  // separated by g_chTM.
  fields[2] = L"x" + std::wstring(1, g_chTM) + L"y";
  Put(L"CellType", L"2;2", L"Combo" + FM() + Join(fields, VM()));
  ASSERT_EQ(Get(L"CellType", L"2;2").substr(0, 5), L"Combo");
  GoTo(2, 2);
  m_sink->calls.clear();
  Invoke(L"ClickOption", DISPATCH_METHOD, {L""});
  const auto edits = Events(kBeforeEdit);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(Arg(edits[0], 1), L"ClickOption Method");
  EXPECT_TRUE(Mgr().IsEditVisible());
  // A Combo cell opens its edit and does not go through the press state an Option cell uses.
  EXPECT_EQ(Access(m_p).PressState(), 0);
  m_p->AbortCellEdit();
  m_p->CloseComboPopup();
}

TEST_F(EventRules, LeavingForTheSameFormResetsTheCurrentCellBeforeLostFocus) {
  FocusTheGridBesideAnotherWindow();
  ASSERT_EQ(::GetFocus(), m_p->GetSafeHwnd());
  ASSERT_EQ(Events(kGotFocus).size(), 1u);
  const HWND hOther = m_hOther;
  // Away from the first cell, so that the reset to 1;1 is a real move and fires its events.
  GoTo(3, 3);
  m_sink->calls.clear();
  ::SetFocus(hOther);
  Pump();
  EXPECT_EQ(Current(), L"1;1");
  // The order of the first three events is fixed; more may follow them.
  ASSERT_GE(m_sink->calls.size(), 3u);
  EXPECT_EQ(m_sink->calls[0].dispid, kPosChanging);
  EXPECT_EQ(m_sink->calls[1].dispid, kPosChanged);
  EXPECT_EQ(Arg(m_sink->calls[1], 2), L"Reset");
  EXPECT_EQ(m_sink->calls[2].dispid, kLostFocus);

  // Off: the current cell stays.
  ASSERT_TRUE(PutP(L"ResetSelPos", L"0").ok());
  ::SetFocus(m_p->GetSafeHwnd());
  // Moved again because the first half left the current cell at 1;1.
  GoTo(3, 3);
  m_sink->calls.clear();
  ::SetFocus(hOther);
  Pump();
  EXPECT_EQ(Current(), L"3;3");
  EXPECT_TRUE(Events(kPosChanged).empty());
  EXPECT_EQ(Events(kLostFocus).size(), 1u);
}

TEST_F(EventRules, ARefusedCommitTakesTheFocusBackToTheEdit) {
  FocusTheGridBesideAnotherWindow();
  const HWND hOther = m_hOther;
  GoTo(1, 1);
  m_p->BeginCellEdit(Access(m_p).SelPos(), L"Test", L"typed", FALSE, FALSE);
  ASSERT_TRUE(Mgr().IsEditVisible());
  // The focus must be in the edit window itself, so that leaving it is what starts the commit.
  Mgr().SetFocus();
  // Refuses the commit through BeforeUpdate; the edit then stays open with its text and gets the
  // focus back.
  m_cancelOn[kBeforeUpdate] = 1;
  m_sink->calls.clear();
  ::SetFocus(hOther);
  Pump();
  EXPECT_EQ(::GetFocus(), Mgr().GetActive().GetSafeHwnd());
  EXPECT_TRUE(Events(kLostFocus).empty());
  EXPECT_TRUE(Events(kGotFocus).empty()) << "coming back is no new visit";
  EXPECT_EQ(S(Mgr().GetText()), L"typed");
  // Accepted, the focus goes.
  m_cancelOn.clear();
  ::SetFocus(hOther);
  Pump();
  EXPECT_EQ(::GetFocus(), hOther);
  EXPECT_EQ(CellText(L"1;1"), L"typed");
  // Counted since the sink was cleared before the first attempt, so the refused one added no
  // LostFocus.
  EXPECT_EQ(Events(kLostFocus).size(), 1u);
}

}  // namespace
