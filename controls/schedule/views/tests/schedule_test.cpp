// The view base: a new view's settings, the time range and its clamps, what
// a view built in place of another keeps, the entity list, the settings in
// text form and the messages every view shares (wheel, scroll keys, the
// one-minute repaint).
#include <gtest/gtest.h>

#include "ViewTesting.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleGroup.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"

using zel::view_testing::RecordingParent;
using zel::view_testing::TestView;

namespace {

std::wstring Iso(const CZELData& value) { return value.GetISO().GetString(); }

// The structure is zeroed first, so a font that cannot be read gives height 0 and an empty face
// name and fails the comparisons, rather than leaving stray values in them.
LOGFONT LogFontOf(CFont& font) {
  LOGFONT lf = {};
  font.GetLogFont(&lf);
  return lf;
}

// The test keeps the ownership: views and groups get the raw pointer from get(). Declare the
// entities before the views and groups that list them, so that they are destroyed last.
std::unique_ptr<CZELScheduleEntity> Entity(LPCWSTR id) {
  auto entity = std::make_unique<CZELScheduleEntity>();
  entity->SetID(id);
  return entity;
}

}  // namespace

TEST(ScheduleView, NewViewDefaults) {
  TestView view;
  EXPECT_EQ(view.m_bRedraw, 1);
  EXPECT_EQ(view.m_bPreventConflict, 1);
  EXPECT_EQ(view.m_bLeftTimeBar, 1);
  EXPECT_EQ(view.m_bRightTimeBar, 0);
  EXPECT_EQ(view.m_bAllowLeadTime, 1);
  EXPECT_EQ(view.m_bAllowTrailTime, 1);
  EXPECT_EQ(view.m_bMouseMoveEvents, 0);
  EXPECT_EQ(view.m_bConflictAll, 0);
  EXPECT_EQ(view.m_bConflictByClass, 0);
  EXPECT_EQ(view.m_bTrackingMouse, 0);
  EXPECT_EQ(view.m_bLeadTrailDisplay, 1);
  EXPECT_EQ(view.m_nInterval, 30);
  EXPECT_EQ(view.m_nIntervalSize, 16);
  EXPECT_EQ(view.m_nStartMinute, 0);
  EXPECT_EQ(view.m_nEndMinute, 1440);
  EXPECT_EQ(view.m_nEntityMinSize, 175);
  EXPECT_EQ(view.m_nFrozenEntity, -1);
  EXPECT_EQ(view.m_nIntervalGroup, 0);  // read back as set: never yet
  EXPECT_EQ(view.GetIntervalGroup(), 1);
  EXPECT_EQ(view.m_nCurrentTimeGlow, 24);
  EXPECT_EQ(view.m_nApptCornerSize, 16);
  EXPECT_EQ(view.m_nApptTextMargin, 8);
  EXPECT_EQ(view.m_nDaysToScroll, 3);
  EXPECT_EQ(view.m_nGuides, 0);
  EXPECT_EQ(view.m_nAutosize, 1);
  UINT hover = 0;
  ::SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &hover, 0);
  // The hover time follows the user's Windows setting, so the expected value is asked of the
  // system and not written as a number.
  EXPECT_EQ(view.m_nHoverTime, static_cast<int>(hover));
  EXPECT_EQ(view.m_ptDwell, CPoint(0, 0));
  EXPECT_EQ(view.m_dwDwellTime, 0u);
  EXPECT_EQ(view.m_pDatePicker, nullptr);
  EXPECT_EQ(view.m_entities.GetSize(), 0);
  EXPECT_EQ(view.m_strDateHeaderFormat, L"MMMM DD, YYYY");
  EXPECT_EQ(view.GetConflictColorText(), L"RGB{255, 0, 0}");
  EXPECT_EQ(view.GetSelectBorderColorText(), L"Auto");
  // The expected pattern goes through CColorString too, so both sides are in the form GetText
  // writes and the spelling of the pattern does not matter.
  EXPECT_EQ(view.GetCurrentTimeColorText(), CColorString(L"S S=100 C").GetText());
  EXPECT_FALSE(view.m_clrCurrentTime.IsNone());

  const CZELDataDate today = CZELDataDate::Today();
  EXPECT_EQ(view.GetDate().Compare(&today), 0);
  EXPECT_EQ(Iso(view.GetRangeStart()), Iso(today) + L" 00:00:00.000");
  // The range ends at minute 1440, which as a time would already be the next day. It is given as
  // 23:59 of the same day.
  EXPECT_EQ(Iso(view.GetRangeEnd()), Iso(today) + L" 23:59:00.000");

  // A negative LOGFONT height is a character height, without the internal leading. The table
  // covers the five fonts that GetFontsText also writes, with sizes and weights fixed by the view.
  const struct {
    const char* name;
    CFont* font;
    LONG height, weight;
  } fonts[] = {
      {"hour", &view.m_fontTimeBarHour, -21, FW_NORMAL},
      {"minute", &view.m_fontTimeBarMinute, -11, FW_NORMAL},
      {"title", &view.m_fontEntityTitle, -11, FW_BOLD},
      {"subtitle", &view.m_fontEntitySubtitle, -11, FW_NORMAL},
      {"date header", &view.m_fontDateHeader, -21, FW_NORMAL},
  };
  // The face name alone comes from the system's icon title font. It differs between machines, so
  // it is read here, while height and weight are compared with constants.
  LOGFONT icon = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(icon), &icon, 0);
  for (const auto& f : fonts) {
    const LOGFONT lf = LogFontOf(*f.font);
    EXPECT_EQ(lf.lfHeight, f.height) << f.name;
    EXPECT_EQ(lf.lfWeight, f.weight) << f.name;
    EXPECT_STREQ(lf.lfFaceName, icon.lfFaceName) << f.name;
  }
}

TEST(ScheduleView, DefaultLayouts) {
  TestView view;
  ASSERT_EQ(view.m_layout.GetCount(), 4);
  ASSERT_EQ(view.m_leadLayout.GetCount(), 1);
  ASSERT_EQ(view.m_trailLayout.GetCount(), 1);
  // The default body keeps its texts off its labels; a host's own does not.
  EXPECT_TRUE(view.m_layout.GetPlaceTexts());
  EXPECT_FALSE(view.m_leadLayout.GetPlaceTexts());
  // A row names the manager, the item's index in it and the values the item must hold. Positions
  // and format are compared as stored, negative edges included, with no view size applied.
  const struct {
    CZELScheduleLayoutManager* manager;
    int index, item;
    RECT pos;
    int style;
    UINT format;
    LONG height, weight;
    BYTE italic;
    const wchar_t *pattern, *sameDay;
  } cases[] = {
      {&view.m_layout,
       0,
       CZELScheduleLayoutAppt::itemStart,
       {0, 0, -1, 16},
       1,
       0x8835,
       -9,
       FW_NORMAL,
       1,
       L"\"Start:\" MM/DD/YY h:mm aa",
       L"\"Start:\" h:mm aa"},
      {&view.m_layout,
       1,
       CZELScheduleLayoutAppt::itemName,
       {0, 21, -1, 39},
       0,
       0x8831,
       -11,
       FW_BOLD,
       0,
       L"",
       L""},
      {&view.m_layout,
       2,
       CZELScheduleLayoutAppt::itemDesc,
       {0, 42, -1, -40},
       0,
       0x8810,
       -11,
       FW_NORMAL,
       0,
       L"",
       L""},
      {&view.m_layout,
       3,
       CZELScheduleLayoutAppt::itemEnd,
       {0, -17, -1, -1},
       1,
       0x8835,
       -9,
       FW_NORMAL,
       1,
       L"\"End:\" MM/DD/YY h:mm aa",
       L"\"End:\" h:mm aa"},
      {&view.m_leadLayout,
       0,
       CZELScheduleLayoutAppt::itemLead,
       {0, 0, -1, -1},
       0,
       0x8815,
       -11,
       FW_NORMAL,
       0,
       L"\"Lead Time\r\n\" mmm \"mins\"",
       L""},
      {&view.m_trailLayout,
       0,
       CZELScheduleLayoutAppt::itemTrail,
       {0, 0, -1, -1},
       0,
       0x8815,
       -11,
       FW_NORMAL,
       0,
       L"\"Trail Time\r\n\" mmm \"mins\"",
       L""},
  };
  for (const auto& c : cases) {
    // The cast is unchecked: it relies on these layouts holding CZELScheduleLayoutAppt items. The
    // counts asserted above guarantee that the index exists.
    auto* item = static_cast<CZELScheduleLayoutAppt*>(c.manager->GetAt(c.index));
    SCOPED_TRACE(CStringA(item->GetName()).GetString());
    EXPECT_EQ(item->m_nItem, c.item);
    EXPECT_TRUE(::EqualRect(&item->m_rcPos, &c.pos));
    EXPECT_EQ(item->m_nStyle, c.style);
    EXPECT_EQ(item->m_nFormat, c.format);
    const LOGFONT lf = LogFontOf(item->m_font);
    EXPECT_EQ(lf.lfHeight, c.height);
    EXPECT_EQ(lf.lfWeight, c.weight);
    EXPECT_EQ(lf.lfItalic, c.italic);
    EXPECT_EQ(item->m_strPattern, c.pattern);
    EXPECT_EQ(item->m_strPatternSameDay, c.sameDay);
  }
  // Restored after the host replaced them.
  view.m_layout.SetText(L"");
  view.m_leadLayout.SetText(L"");
  // The trail layout still holds its item here, while the two others were emptied. Its count of 1
  // below shows that a reset replaces the items and does not append to them.
  view.ResetLayouts();
  EXPECT_EQ(view.m_layout.GetCount(), 4);
  EXPECT_EQ(view.m_leadLayout.GetCount(), 1);
  EXPECT_EQ(view.m_trailLayout.GetCount(), 1);
}

// Hours become minutes, so 8 to 17 gives 480 to 1020. An end not after the start moves to one hour
// past it: 10 to 5 gives 600 to 660, and 23 to 23 gives 1380 to 1440. Hours outside the day are
// cut to it, as -5 to 99 gives 0 to 1440, and a group below 1 becomes 1.
TEST(ScheduleView, TimeRangeIsClamped) {
  const struct {
    int start, end, group;
    int startMinute, endMinute, groupSet;
    const wchar_t *from, *to;
  } cases[] = {
      {23, 23, 0, 1380, 1440, 1, L"23:00", L"23:59"}, {-5, 99, 2, 0, 1440, 2, L"00:00", L"23:59"},
      {8, 17, 3, 480, 1020, 3, L"08:00", L"17:00"},   {10, 5, -4, 600, 660, 1, L"10:00", L"11:00"},
      {0, 0, 1, 0, 60, 1, L"00:00", L"01:00"},
  };
  for (const auto& c : cases) {
    TestView view;
    view.SetDate(CZELDataDate(2026, 3, 2), FALSE);
    // Drops what the construction and SetDate may have recorded, so the list checked below holds
    // the calls of SetTimeRange alone.
    view.calls.clear();
    view.SetTimeRange(c.start, c.end, c.group);
    SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.end));
    EXPECT_EQ(view.m_nStartMinute, c.startMinute);
    EXPECT_EQ(view.m_nEndMinute, c.endMinute);
    EXPECT_EQ(view.m_nIntervalGroup, c.groupSet);
    EXPECT_EQ(Iso(view.GetRangeStart()), std::wstring(L"2026-03-02 ") + c.from + L":00.000");
    EXPECT_EQ(Iso(view.GetRangeEnd()), std::wstring(L"2026-03-02 ") + c.to + L":00.000");
    // The whole list is compared: one range notice per call, and no Refresh with it.
    EXPECT_EQ(view.calls, std::vector<std::string>{"OnRangeChanged"});
  }
}

TEST(ScheduleView, SetDateMovesTheRangeAndRefreshesOnRequest) {
  TestView view;
  view.SetTimeRange(7, 19, 1);
  view.calls.clear();
  // With FALSE the range moves to the new day without any recorded call, and the hours 7 to 19 set
  // before stay.
  view.SetDate(CZELDataDate(2014, 11, 30), FALSE);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(Iso(view.GetRangeStart()), L"2014-11-30 07:00:00.000");
  EXPECT_EQ(Iso(view.GetRangeEnd()), L"2014-11-30 19:00:00.000");
  view.SetDate(CZELDataDate(2015, 1, 1), TRUE);
  // The order counts: the view learns of the new range before it refreshes, so the refresh can
  // already work with the new day.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"OnRangeChanged", "Refresh"}));
  EXPECT_EQ(Iso(view.GetRangeStart()), L"2015-01-01 07:00:00.000");
}

// The source gets values that differ from a new view's, such as interval 15 against 30, so a
// setting the copy leaves out shows up as its default. A setting added to the view needs a line in
// both halves of this test.
TEST(ScheduleView, CopyKeepsSettingsAndStartsViewStateAfresh) {
  auto a = Entity(L"A"), b = Entity(L"B");
  TestView src;
  src.m_nBorderType = 5;
  src.AddEntity(a.get());
  src.AddEntity(b.get());
  src.SetDate(CZELDataDate(2014, 11, 3), FALSE);
  src.SetTimeRange(6, 20, 4);
  src.m_bRedraw = 0;
  src.m_bPreventConflict = 0;
  src.m_bLeftTimeBar = 0;
  src.m_bRightTimeBar = 1;
  src.m_bAllowLeadTime = 0;
  src.m_bAllowTrailTime = 0;
  src.m_bMouseMoveEvents = 1;
  src.m_bConflictAll = 1;
  src.m_bConflictByClass = 1;
  // Set as if the mouse were being tracked, which belongs to the source's window. The copy has to
  // begin at 0, or its first mouse move would not start tracking for its own window.
  src.m_bTrackingMouse = 1;
  src.m_bLeadTrailDisplay = 0;
  src.m_nInterval = 15;
  src.m_nIntervalSize = 24;
  src.m_nEntityMinSize = 90;
  src.m_nFrozenEntity = 1;
  src.m_nApptCornerSize = 3;
  src.m_nApptTextMargin = 4;
  src.m_nDaysToScroll = 7;
  src.m_nGuides = 0xF;
  src.m_nAutosize = 0;
  src.m_nHoverTime = 1234;
  src.m_ptDwell = CPoint(5, 6);
  src.m_dwDwellTime = 99;
  src.m_strDateHeaderFormat = L"DD MMM";
  src.m_clrConflict.Parse(L"Blue");
  src.m_clrSelectBorder.Parse(L"Green");
  src.m_clrCurrentTime.Parse(L"None");
  src.m_fontEntityTitle.SetPointSize(20);
  src.m_fontDateHeader.SetBold(TRUE);
  src.m_layout.SetText(CString(L"APPTDATA") + g_chVM + L"1" + g_chSVM + L"2" + g_chSVM + L"3" +
                       g_chSVM + L"4" + g_chVM + L"DESC");
  // A local byte serves as the flag. The copy must hold the same address, not a flag of its own,
  // so that setting the byte reaches both views.
  BYTE cancel = 0;
  src.m_pCancel = &cancel;
  src.scrollPos = 40;
  int appt = 0;
  // Any address that is not null will do as a selection. The test never looks through this
  // pointer, it just checks that the copy has none.
  src.selected = reinterpret_cast<CZELScheduleAppt*>(&appt);

  TestView copy(src);
  EXPECT_EQ(copy.m_nBorderType, 5);
  ASSERT_EQ(copy.m_entities.GetSize(), 2);
  // The copy lists the same entity objects and clones none, so they have to outlive both views.
  EXPECT_EQ(copy.m_entities[0], a.get());
  EXPECT_EQ(copy.m_entities[1], b.get());
  EXPECT_EQ(Iso(copy.GetDate()), L"2014-11-03");
  EXPECT_EQ(Iso(copy.GetRangeStart()), L"2014-11-03 06:00:00.000");
  EXPECT_EQ(Iso(copy.GetRangeEnd()), L"2014-11-03 20:00:00.000");
  EXPECT_EQ(copy.m_nIntervalGroup, 4);
  EXPECT_EQ(copy.m_bRedraw, 0);
  EXPECT_EQ(copy.m_bPreventConflict, 0);
  EXPECT_EQ(copy.m_bLeftTimeBar, 0);
  EXPECT_EQ(copy.m_bRightTimeBar, 1);
  EXPECT_EQ(copy.m_bAllowLeadTime, 0);
  EXPECT_EQ(copy.m_bAllowTrailTime, 0);
  EXPECT_EQ(copy.m_bMouseMoveEvents, 1);
  EXPECT_EQ(copy.m_bConflictAll, 1);
  EXPECT_EQ(copy.m_bConflictByClass, 1);
  EXPECT_EQ(copy.m_bTrackingMouse, 0);
  EXPECT_EQ(copy.m_bLeadTrailDisplay, 0);
  EXPECT_EQ(copy.m_nInterval, 15);
  EXPECT_EQ(copy.m_nIntervalSize, 24);
  // The hours 6 and 20 given to SetTimeRange, in minutes: 6 * 60 is 360 and 20 * 60 is 1200.
  EXPECT_EQ(copy.m_nStartMinute, 360);
  EXPECT_EQ(copy.m_nEndMinute, 1200);
  EXPECT_EQ(copy.m_nEntityMinSize, 90);
  EXPECT_EQ(copy.m_nFrozenEntity, 1);
  EXPECT_EQ(copy.m_nApptCornerSize, 3);
  EXPECT_EQ(copy.m_nApptTextMargin, 4);
  EXPECT_EQ(copy.m_nDaysToScroll, 7);
  EXPECT_EQ(copy.m_nGuides, 0xF);
  EXPECT_EQ(copy.m_nAutosize, 0);
  EXPECT_EQ(copy.m_nHoverTime, 1234);
  EXPECT_EQ(copy.m_ptDwell, CPoint(0, 0));
  EXPECT_EQ(copy.m_dwDwellTime, 0u);
  EXPECT_EQ(copy.m_strDateHeaderFormat, L"DD MMM");
  EXPECT_EQ(copy.GetConflictColorText(), src.GetConflictColorText());
  EXPECT_EQ(copy.GetSelectBorderColorText(), src.GetSelectBorderColorText());
  EXPECT_TRUE(copy.m_clrCurrentTime.IsNone());
  EXPECT_EQ(copy.GetFontsText(), src.GetFontsText());
  // The fonts read the same as text but need GDI objects of their own. Each CFont deletes its
  // handle when destroyed, so a shared handle would go from under the view that lives longer.
  EXPECT_NE(copy.m_fontEntityTitle.m_hObject, src.m_fontEntityTitle.m_hObject);
  EXPECT_EQ(copy.GetLayoutText(), src.GetLayoutText());
  EXPECT_EQ(copy.GetLeadLayoutText(), src.GetLeadLayoutText());
  EXPECT_EQ(copy.m_pCancel, &cancel);
  // View state of its own starts afresh.
  EXPECT_EQ(copy.selected, nullptr);
  EXPECT_EQ(copy.scrollPos, 0);
}

TEST(ScheduleView, EntityList) {
  auto a = Entity(L"A"), b = Entity(L"B"), c = Entity(L"C"), d = Entity(L"D");
  // The tree is root(A, inner(B, innermost(C)), D, B). Inserting before nullptr puts the child
  // last, so the order of these calls is the order of the children.
  CZELScheduleGroup root, inner, innermost;
  root.InsertChildBefore(nullptr, a.get());
  root.InsertChildBefore(nullptr, &inner);
  inner.InsertChildBefore(nullptr, b.get());
  inner.InsertChildBefore(nullptr, &innermost);
  innermost.InsertChildBefore(nullptr, c.get());
  root.InsertChildBefore(nullptr, d.get());
  root.InsertChildBefore(nullptr, b.get());  // listed twice, shown once
  TestView view;
  view.AddEntity(nullptr);
  view.AddEntity(d.get());
  // The group replaces the list: D, added before, comes last and not first. Nested groups are
  // walked where they stand, which puts B and C between A and D, and a second B is passed over.
  view.SetEntitiesFromGroup(&root);
  std::wstring order;
  for (INT_PTR i = 0; i < view.m_entities.GetSize(); ++i)
    order += view.m_entities[i]->GetID().GetString();
  EXPECT_EQ(order, L"ABCD");
  EXPECT_TRUE(view.HasEntity(c.get()));
  // A null group is a valid argument and leaves the view without entities.
  view.SetEntitiesFromGroup(nullptr);
  EXPECT_EQ(view.m_entities.GetSize(), 0);
}

// The id is turned into an index at the call, and reading it back gives the entity's own spelling:
// room2 finds index 1 and reads back Room2. An unknown or empty id gives -1, which unfreezes and
// reads back empty.
TEST(ScheduleView, FreezeEntityByIdIgnoringCase) {
  auto a = Entity(L"Room1"), b = Entity(L"Room2");
  TestView view;
  view.AddEntity(a.get());
  view.AddEntity(b.get());
  const struct {
    const wchar_t* id;
    int index;
    const wchar_t* readBack;
  } cases[] = {
      {L"room2", 1, L"Room2"}, {L"ROOM1", 0, L"Room1"}, {L"Room3", -1, L""}, {L"", -1, L""}};
  for (const auto& c : cases) {
    view.calls.clear();
    view.SetFrozenEntity(c.id);
    EXPECT_EQ(view.m_nFrozenEntity, c.index) << c.id;
    EXPECT_EQ(view.GetFrozenEntityId(), c.readBack) << c.id;
    // The view refreshes once for an id that is not found too, since the call may have taken away
    // an earlier freeze.
    EXPECT_EQ(view.calls, std::vector<std::string>{"Refresh"});
  }
}

// Rounds to the nearest interval, with the exact half going down: at 30 minutes 10:15 gives 10:00
// and 10:16 gives 10:30. At 15 minutes the turn lies between 9:07 and 9:08. A time that would
// round to midnight, such as 23:50, stops at 23:59 so that it stays on its day.
TEST(ScheduleView, RoundTimeToInterval) {
  const struct {
    int interval, hour, minute;
    const wchar_t* expected;
  } cases[] = {
      {30, 10, 15, L"10:00:00.000"}, {30, 10, 16, L"10:30:00.000"}, {30, 23, 50, L"23:59:00.000"},
      {30, 0, 0, L"00:00:00.000"},   {15, 9, 7, L"09:00:00.000"},   {15, 9, 8, L"09:15:00.000"},
      {60, 12, 31, L"13:00:00.000"}, {1, 7, 42, L"07:42:00.000"},
  };
  for (const auto& c : cases) {
    TestView view;
    view.m_nInterval = c.interval;
    EXPECT_EQ(Iso(view.RoundTimeToInterval(CZELDataTime(c.hour, c.minute))), c.expected)
        << c.interval << " " << c.hour << ":" << c.minute;
  }
}

TEST(ScheduleView, FontsAndMetricsAsText) {
  TestView view;
  const CString before = view.GetFontsText();
  CStringArgs fonts(before, g_chFM);
  ASSERT_EQ(fonts.GetCount(), 5);
  // Only the third position filled: only the entity title font changes.
  TestView other;
  other.m_fontEntityTitle.SetPointSize(30);
  const CString title = other.m_fontEntityTitle.ToString(g_chSVM);
  // Two delimiters in front leave positions 0 and 1 empty, and the text ends after position 2.
  // Both empty and absent positions keep the font the view has.
  view.SetFontsText(CString(g_chFM) + g_chFM + title);
  CStringArgs after(view.GetFontsText(), g_chFM);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(after.GetAt(i), i == 2 ? title : fonts.GetAt(i)) << i;

  EXPECT_EQ(view.GetApptMetricsText(), CString(L"16") + g_chFM + L"8");
  // The corner size comes first and the text margin second. An empty first position leaves the
  // corner at 16.
  view.SetApptMetricsText(CString(g_chFM) + L"12");
  EXPECT_EQ(view.m_nApptCornerSize, 16);
  EXPECT_EQ(view.m_nApptTextMargin, 12);
  // The number is read up to the first character that does not fit, so -3x gives -3, and a
  // negative size is taken as it is. The absent second position keeps the 12 set above.
  view.SetApptMetricsText(L"-3x");
  EXPECT_EQ(view.m_nApptCornerSize, -3);
  EXPECT_EQ(view.m_nApptTextMargin, 12);
}

// Gives a test a live view in a 400 by 300 child window. The parent is declared before the view,
// so it is built first and destroyed last.
class ScheduleViewWindow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(view.CreateIn(parent.hwnd(), RECT{0, 0, 400, 300})); }
  void TearDown() override {
    // Shift and Ctrl are released here so that a test that pressed them cannot change the keys of
    // the next one.
    zel::testing::SetModifierKeys(false, false);
    view.DestroyWindow();
  }
  RecordingParent parent;
  TestView view;
};

TEST_F(ScheduleViewWindow, CreationThemesTheBorderAndStartsTheMinuteTimer) {
  EXPECT_EQ(view.m_nBorderType, 8);
  EXPECT_TRUE(view.GetExStyle() & WS_EX_CLIENTEDGE);
  EXPECT_FALSE(view.GetStyle() & WS_BORDER);
  // The timer exists: killing it succeeds once.
  EXPECT_TRUE(::KillTimer(view.GetSafeHwnd(), CZELSchedule::kMinuteTimer));
}

// The delta stands in the high word of wParam, 120 to a notch, and turning away from the user
// scrolls up, hence the changed sign. Parts of a notch are cut toward zero: -119 gives 0 lines,
// and the scroll call still comes once, with 0.
TEST_F(ScheduleViewWindow, WheelScrollsWholeLines) {
  const struct {
    short delta;
    int lines;
  } cases[] = {{120, -1}, {-240, 2}, {60, 0}, {-119, 0}, {360, -3}};
  for (const auto& c : cases) {
    view.scrolled.clear();
    EXPECT_EQ(view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, c.delta), MAKELPARAM(10, 10)), TRUE);
    EXPECT_EQ(view.scrolled, std::vector<int>{c.lines}) << c.delta;
  }
}

TEST_F(ScheduleViewWindow, ScrollKeys) {
  const std::string V = "V", H = "H";
  // The letter is needed because Windows gives both bars the same codes: SB_LINEUP and SB_LINELEFT
  // are both 0, SB_TOP and SB_LEFT both 6. Without it a message to the wrong bar would pass.
  auto v = [](int code) { return "V" + std::to_string(code); };
  auto h = [](int code) { return "H" + std::to_string(code); };
  // Shift sends the page, Home and End keys to the horizontal bar and silences the arrows. Ctrl
  // silences the scroll keys tried with it, and wins over Shift, as VK_NEXT with both shows.
  const struct {
    UINT key;
    bool shift, ctrl;
    std::string sent;  // empty: nothing
  } cases[] = {
      {VK_UP, false, false, v(SB_LINEUP)},
      {VK_DOWN, false, false, v(SB_LINEDOWN)},
      {VK_LEFT, false, false, h(SB_LINELEFT)},
      {VK_RIGHT, false, false, h(SB_LINERIGHT)},
      {VK_PRIOR, false, false, v(SB_PAGEUP)},
      {VK_NEXT, false, false, v(SB_PAGEDOWN)},
      {VK_HOME, false, false, v(SB_TOP)},
      {VK_END, false, false, v(SB_BOTTOM)},
      {VK_PRIOR, true, false, h(SB_PAGELEFT)},
      {VK_NEXT, true, false, h(SB_PAGERIGHT)},
      {VK_HOME, true, false, h(SB_LEFT)},
      {VK_END, true, false, h(SB_RIGHT)},
      {VK_UP, true, false, ""},
      {VK_DOWN, true, false, ""},
      {VK_LEFT, true, false, ""},
      {VK_RIGHT, true, false, ""},
      {VK_UP, false, true, ""},
      {VK_RIGHT, false, true, ""},
      {VK_PRIOR, false, true, ""},
      {VK_NEXT, true, true, ""},
      {VK_HOME, false, true, ""},
      {VK_END, false, true, ""},
      {'A', false, false, ""},
  };
  for (const auto& c : cases) {
    // The modifiers are set for every case, off as well as on, so none carries over from the row
    // before.
    zel::testing::SetModifierKeys(c.shift, c.ctrl);
    view.scrollMessages.clear();
    zel::testing::SendKeyDown(view.GetSafeHwnd(), static_cast<WORD>(c.key));
    const std::vector<std::string> expected =
        c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent};
    EXPECT_EQ(view.scrollMessages, expected)
        << "key " << c.key << " shift " << c.shift << " ctrl " << c.ctrl;
  }
}

TEST_F(ScheduleViewWindow, TimerRepaintsOnlyWhileTheCurrentTimeLineShows) {
  const struct {
    const wchar_t* colour;
    UINT_PTR timer;
    bool repaint;
  } cases[] = {
      {L"S S=100 C", 100, true}, {L"None", 100, false}, {L"Red", 100, true}, {L"Red", 7, false}};
  for (const auto& c : cases) {
    view.m_clrCurrentTime.Parse(c.colour);
    // Paints what is pending, so that an update region found after the timer message comes from
    // that message. The assertion stops the test if the view is still dirty, as the result would
    // then mean nothing.
    view.UpdateWindow();
    ASSERT_FALSE(::GetUpdateRect(view.GetSafeHwnd(), nullptr, FALSE));
    // Sent straight to the window, so the test need not wait a minute. Two things must hold for a
    // repaint: the timer's own id and a colour other than None.
    view.SendMessage(WM_TIMER, c.timer, 0);
    EXPECT_EQ(::GetUpdateRect(view.GetSafeHwnd(), nullptr, FALSE) != FALSE, c.repaint)
        << c.colour << " " << c.timer;
  }
}

// A hover or leave notice uses up the tracking request in Windows, so the view clears its flag on
// both, and the next mouse move has to ask again. If the flag stayed at 1, no further notice would
// be requested.
TEST_F(ScheduleViewWindow, HoverAndLeaveRearmTracking) {
  EXPECT_EQ(view.m_bTrackingMouse, 0);
  view.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(view.m_bTrackingMouse, 1);
  view.SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(view.m_bTrackingMouse, 0);
  view.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(6, 5));
  EXPECT_EQ(view.m_bTrackingMouse, 1);
  view.SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(view.m_bTrackingMouse, 0);
}

TEST_F(ScheduleViewWindow, PaintDrawsThePaintRectangleWithoutErasing) {
  view.UpdateWindow();
  view.drawn.clear();
  // TRUE tells Windows that the background is dealt with, so nothing is wiped before the paint and
  // the view does not flicker.
  EXPECT_EQ(view.SendMessage(WM_ERASEBKGND, 0, 0), TRUE);
  const CRect part(10, 20, 60, 50);
  view.InvalidateRect(&part, TRUE);
  view.UpdateWindow();
  ASSERT_EQ(view.drawn.size(), 1u);
  CRect client;
  view.GetClientRect(&client);
  // The first rectangle is the full client area, for laying out, and the second is the part to
  // repaint. Passing the part as the first would shift the drawing.
  EXPECT_EQ(view.drawn[0].first, client);
  EXPECT_EQ(view.drawn[0].second, part);
}

// A window print (the form's pictures) draws the whole client into the
// DC given, not into the window.
TEST_F(ScheduleViewWindow, PrintClientDrawsIntoTheGivenDC) {
  // Paints what is pending and then clears the record, so the one entry checked below is the
  // print.
  view.UpdateWindow();
  view.drawn.clear();
  zel::testing::DibTarget target(400, 300);
  // Starts from black, so the white pixel in the middle proves that the view drew into this
  // bitmap.
  target.Fill(0xFF000000);
  view.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target.dc()), PRF_CLIENT);
  ASSERT_EQ(view.drawn.size(), 1u);
  CRect client;
  view.GetClientRect(&client);
  EXPECT_EQ(view.drawn[0].first, client);
  EXPECT_EQ(view.drawn[0].second, client);
  EXPECT_EQ(target.Pixel(client.Width() / 2, client.Height() / 2), RGB(255, 255, 255));
}

TEST(ScheduleView, ConflictAreasAreBlendedOrHatched) {
  TestView view;
  view.m_clrConflict.Parse(L"RGB{255, 0, 0}");
  const CRect area(10, 10, 30, 20);
  {
    // No blend bitmap: a hatch of 45-degree lines 5 pixels apart.
    zel::testing::DibTarget target(40, 30);
    target.Fill(0xFFFFFFFF);
    CDC dc;
    dc.Attach(target.dc());
    view.FillConflictArea(&dc, area);
    // A CDC deletes the DC it still holds when destroyed. This one belongs to the target, which is
    // read afterwards, so it is detached first.
    dc.Detach();
    const COLORREF red = RGB(255, 0, 0), white = RGB(255, 255, 255);
    // A pixel is on a line when x - y is a multiple of 5: (13, 13) gives 0, (15, 10) gives 5 and
    // (10, 15) gives -5. The two white pixels give 1 and 2.
    EXPECT_EQ(target.Pixel(10, 10), red);
    EXPECT_EQ(target.Pixel(13, 13), red);
    EXPECT_EQ(target.Pixel(15, 10), red);
    EXPECT_EQ(target.Pixel(10, 15), red);  // the lines below the first one
    EXPECT_EQ(target.Pixel(11, 10), white);
    EXPECT_EQ(target.Pixel(12, 10), white);
  }
  {
    // With the bitmap: alpha 96 over the area, limited by the clipping.
    CDC screen;
    screen.Attach(::GetDC(nullptr));
    // The bitmap is made from the screen's DC to get its colour format. At 8 by 9 it is smaller
    // than the area of 20 by 10, which must be covered all the same.
    view.m_bmpBlend.CreateCompatibleBitmap(&screen, 8, 9);
    ::ReleaseDC(nullptr, screen.Detach());
    zel::testing::DibTarget target(40, 30);
    target.Fill(0xFFFFFFFF);
    CDC dc;
    dc.Attach(target.dc());
    // Cuts the area at x = 20, so its left half is blended and its right half has to stay white.
    dc.IntersectClipRect(0, 0, 20, 30);
    view.FillConflictArea(&dc, area);
    dc.Detach();
    const COLORREF blended = target.Pixel(15, 15);
    EXPECT_EQ(GetRValue(blended), 255);
    // Red at alpha 96 over white leaves 255 * (255 - 96) / 255 = 159 in green and blue, while red
    // stays 255. The tolerance of 2 allows for rounding in the blend.
    EXPECT_NEAR(GetGValue(blended), 159, 2);
    EXPECT_NEAR(GetBValue(blended), 159, 2);
    EXPECT_TRUE(target.IsUniform(RECT{10, 10, 20, 20}, blended));
    EXPECT_TRUE(target.IsUniform(RECT{20, 10, 30, 20}, RGB(255, 255, 255)));  // clipped away
    EXPECT_EQ(target.Pixel(9, 9), RGB(255, 255, 255));
  }
  // None paints nothing.
  view.m_clrConflict.Parse(L"None");
  zel::testing::DibTarget target(40, 30);
  target.Fill(0xFFFFFFFF);
  CDC dc;
  dc.Attach(target.dc());
  // The blend bitmap from the block above is still there, so it is the colour None that stops the
  // painting and not the lack of a bitmap.
  view.FillConflictArea(&dc, area);
  dc.Detach();
  EXPECT_TRUE(target.IsUniform(RECT{0, 0, 40, 30}, RGB(255, 255, 255)));
}
