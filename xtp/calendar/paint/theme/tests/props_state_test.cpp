// A before-draw handler changes a part's values for one drawn object: the
// part is snapshotted while the theme asks for the notification of that
// object kind and put back between objects and at the end of the scope.
// Also the services parts reach through the calendar window.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <utility>
#include <vector>

#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using theme_testing::CTestLeaf;
using theme_testing::CTestTheme;
using theme_testing::Log;
using Context = CXTPCalendarThemePart::CXTPPropsStateContext;

namespace {

// Runs the before-draw cycle on a theme held by a real calendar window. A context saves the part
// when the theme's flags include its kind, sending an object lets the handler change values before
// the part is read, and restoring puts the saved values back for the next object. The end of the
// context's scope restores once more and drops the snapshot. The sink records what was sent and
// runs the handler that a test supplies.
constexpr DWORD kEventKind = 0x80;
constexpr DWORD kAllDayKind = 0x100;
constexpr COLORREF kStandard = RGB(1, 2, 3);
constexpr COLORREF kRed = RGB(255, 0, 0);

// The window's before-draw notifications: kind and object, and what the
// handler does for each.
class BeforeDraw : public CXTPNotifySinkBase {
 public:
  // The sink listens for the same notification code that the last tests send directly through a
  // part.
  explicit BeforeDraw(CXTPNotifyConnection* pConnection) { Advise(pConnection, 10662); }
  ~BeforeDraw() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    m_sent.emplace_back(static_cast<DWORD>(wParam), lParam);
    // Calling an empty std::function throws, so a test that only records notifications can leave
    // the handler unset.
    if (m_fn) m_fn(lParam);
  }
  std::vector<std::pair<DWORD, LPARAM>> m_sent;
  std::function<void(LPARAM)> m_fn;
};

class PropsState : public ::testing::Test {
 protected:
  // The fixture is declared before the sink, so the window's connection exists when the sink
  // subscribes and is still there when the sink, destroyed first, unsubscribes.
  PropsState() : m_pTheme(new CTestTheme()), m_sink(m_fixture.calendar().GetConnection()) {
    m_fixture.calendar().SetTheme(m_pTheme);  // takes the reference
    m_pLeaf = m_pTheme->Leaf(0);
    // A handler sets a custom value over this standard one, so a restored part shows the standard
    // colour again.
    m_pLeaf->m_clrFill.SetStandardValue(kStandard);
  }
  // Draws three objects (1, 2, 3) as drawing code does; the colour each
  // was drawn with.
  std::vector<COLORREF> DrawThree(CXTPCalendarThemePart* pPart, DWORD dwKind) {
    std::vector<COLORREF> drawn;
    Context context(pPart, dwKind);
    for (LPARAM lObject : {1, 2, 3}) {
      // The handler runs inside this call, so the colour read on the next line already includes
      // its change.
      context.SendBeforeDrawThemeObject(lObject);
      drawn.push_back(m_pLeaf->m_clrFill.GetColor());
      // Restoring inside the loop keeps the second object's red from reaching the third; the
      // snapshot stays available for later rounds.
      context.RestoreState();
    }
    return drawn;
  }

  calendar_testing::CalendarFixture m_fixture;
  CTestTheme* m_pTheme;
  CTestLeaf* m_pLeaf;
  BeforeDraw m_sink;
};

TEST_F(PropsState, AHandlersChangeLastsForItsObjectOnly) {
  m_pTheme->SetBeforeDrawFlags(kEventKind);
  m_sink.m_fn = [&](LPARAM lObject) {
    if (lObject == 2) m_pLeaf->m_clrFill.SetCustomValue(kRed);
  };
  EXPECT_EQ(DrawThree(m_pLeaf, kEventKind), (std::vector<COLORREF>{kStandard, kRed, kStandard}));
  EXPECT_EQ(m_pLeaf->m_clrFill.GetColor(), kStandard);
  // The state itself is restored, not just the colour: the value no longer counts as custom.
  EXPECT_FALSE(m_pLeaf->m_clrFill.IsCustomValue());
  EXPECT_EQ(m_pLeaf->GetSavedStateCount(), 0);
  const std::vector<std::pair<DWORD, LPARAM>> sent = {{kEventKind, 1}, {kEventKind, 2}, {kEventKind, 3}};
  EXPECT_EQ(m_sink.m_sent, sent);
}

TEST_F(PropsState, AParentsSnapshotCoversItsSubtree) {
  m_pTheme->SetBeforeDrawFlags(kEventKind);
  m_sink.m_fn = [&](LPARAM lObject) {
    if (lObject == 1) {
      m_pLeaf->m_clrFill.SetCustomValue(kRed);
      m_pTheme->Leaf(3)->m_strText.SetCustomValue(L"changed");
    }
  };
  // The context is opened on the branch, yet changes to both leaves are undone, so drawing code
  // needs just one context for a part and its children.
  EXPECT_EQ(DrawThree(m_pTheme->Branch(), kEventKind), (std::vector<COLORREF>{kRed, kStandard, kStandard}));
  EXPECT_FALSE(m_pTheme->Leaf(3)->m_strText.IsCustomValue());
}

TEST_F(PropsState, NothingIsSavedOrSentWhileTheKindIsNotAsked) {
  m_pTheme->SetBeforeDrawFlags(kAllDayKind);
  // This handler would turn the fill red if it were called, but the theme asks only for the other
  // kind.
  m_sink.m_fn = [&](LPARAM) { m_pLeaf->m_clrFill.SetCustomValue(kRed); };
  {
    Context context(m_pLeaf, kEventKind);
    EXPECT_FALSE(context.IsActive());
    EXPECT_EQ(m_pLeaf->GetSavedStateCount(), 0);
    context.SendBeforeDrawThemeObject(1);
  }
  EXPECT_TRUE(m_sink.m_sent.empty());
  // A change made outside any notification stays: nothing was saved.
  m_pLeaf->m_clrFill.SetCustomValue(kRed);
  { Context context(m_pLeaf, kEventKind); }
  // An inactive context has no snapshot, so leaving its scope does not undo the change.
  EXPECT_EQ(m_pLeaf->m_clrFill.GetColor(), kRed);
}

TEST_F(PropsState, ANonZeroKindIsTestedAndSentInsteadOfTheContexts) {
  m_pTheme->SetBeforeDrawFlags(kEventKind | kAllDayKind);
  {
    Context context(m_pLeaf, kEventKind);
    // A kind of 0 falls back to the one given to the context, so this is sent as 0x80.
    context.SendBeforeDrawThemeObject(5, 0);
    context.SendBeforeDrawThemeObject(6, kAllDayKind);
    // 0x40 is not among the asked flags, 0x80 | 0x100 = 0x180, so object 7 is not sent although
    // the context is active.
    context.SendBeforeDrawThemeObject(7, 0x40);  // not asked
  }
  const std::vector<std::pair<DWORD, LPARAM>> sent = {{kEventKind, 5}, {kAllDayKind, 6}};
  EXPECT_EQ(m_sink.m_sent, sent);
}

// The snapshot depends on the theme's flags alone; the part's switch only silences the
// notification. The red set by hand is therefore still undone at the end of the scope.
TEST_F(PropsState, APartsSwitchStopsTheNotificationButNotTheSnapshot) {
  m_pTheme->SetBeforeDrawFlags(kEventKind);
  m_pLeaf->m_bSendBeforeDrawThemeObject = FALSE;
  {
    Context context(m_pLeaf, kEventKind);
    context.SendBeforeDrawThemeObject(1);
    m_pLeaf->m_clrFill.SetCustomValue(kRed);
  }
  EXPECT_TRUE(m_sink.m_sent.empty());
  EXPECT_FALSE(m_pLeaf->m_clrFill.IsCustomValue());
}

TEST_F(PropsState, AClearedContextKeepsTheChangesAndTheNextDropsStaleSnapshots) {
  m_pTheme->SetBeforeDrawFlags(kEventKind);
  {
    Context context(m_pLeaf, kEventKind);
    m_pLeaf->m_clrFill.SetCustomValue(kRed);
    context.Clear();
    EXPECT_FALSE(context.IsActive());
    // After Clear there is nothing to go back to, so this restore must leave the red in place.
    context.RestoreState();
  }
  EXPECT_EQ(m_pLeaf->m_clrFill.GetColor(), kRed);
  EXPECT_EQ(m_pLeaf->GetSavedStateCount(), 0);

  // Two snapshots are left on the part by hand. The next context discards both before saving its
  // own, so the count goes from 2 to 1 and then to 0.
  m_pLeaf->SaveState();
  m_pLeaf->SaveState();
  ASSERT_EQ(m_pLeaf->GetSavedStateCount(), 2);
  {
    Context context(m_pLeaf, kEventKind);
    EXPECT_EQ(m_pLeaf->GetSavedStateCount(), 1) << "the stale two went, one new snapshot";
  }
  EXPECT_EQ(m_pLeaf->GetSavedStateCount(), 0);
}

TEST_F(PropsState, RestoringWithoutASnapshotDoesNothing) {
  m_pLeaf->m_clrFill.SetCustomValue(kRed);
  m_pLeaf->RestoreState(TRUE);
  EXPECT_EQ(m_pLeaf->m_clrFill.GetColor(), kRed);
  CTestLeaf loose;  // no theme
  // A part without a theme has no flags to ask, so its context stays inactive.
  Context context(&loose, kEventKind);
  EXPECT_FALSE(context.IsActive());
}

TEST_F(PropsState, PartsReachTheWindowsTimersAndNotifications) {
  CXTPCalendarControl& calendar = m_fixture.calendar();
  EXPECT_EQ(m_pLeaf->GetCalendarControl(), &calendar);
  // At a minute the timer will not fire during the test.
  const UINT uTimer = m_pLeaf->SetTimer(60000);
  EXPECT_NE(uTimer, 0u);
  EXPECT_TRUE(::KillTimer(calendar.GetSafeHwnd(), uTimer)) << "a timer of the window";
  // The timer is already gone by now, so the part must put up with killing one that no longer
  // exists.
  m_pLeaf->KillTimer(uTimer);
  // The test sets no before-draw flags, so a notification sent directly does not depend on them.
  m_pLeaf->SendNotification(10662, 0x40, 9);
  ASSERT_EQ(m_sink.m_sent.size(), 1u);
  EXPECT_EQ(m_sink.m_sent[0], std::make_pair(DWORD(0x40), LPARAM(9)));
}

TEST_F(PropsState, DetachingTheThemeDetachesItsTreeOnce) {
  Log().clear();
  // The window drops its reference in SetTheme(nullptr); this extra one keeps the theme alive for
  // the checks that follow.
  m_pTheme->InternalAddRef();
  m_fixture.calendar().SetTheme(nullptr);
  const std::vector<std::wstring> detached = {L"detach Branch", L"detach LeafA", L"detach LeafB"};
  EXPECT_EQ(Log(), detached);
  EXPECT_EQ(m_pTheme->GetCalendarControl(), nullptr);
  Log().clear();
  // The theme has no window by now, so clearing it again must not walk the tree a second time.
  m_pTheme->SetCalendarControl(nullptr);
  EXPECT_TRUE(Log().empty()) << "no window: no detach";
  m_pTheme->InternalRelease();
}

}  // namespace
