// The Schedule control's events: the views' and the tree's notifications
// as the host hears them, the veto of the before-events, a drop reported
// to the sync server and shown in the tree, the tree kept in step with the
// shown day, and BlockEvents.
#include <algorithm>
#include <functional>

#include "ScheduleCtrlTesting.h"
#include "controls/schedule/model/ZELScheduleMsg.h"
#include "core/net/ZELSocketMsg.h"
#include "core/net/ZELSyncServerMsg.h"
#include "platform/zelservers/SyncStandIn.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

using zel::schedule_testing::Access;
using zel::schedule_testing::Fired;
using zel::schedule_testing::OnDay;
using zel::schedule_testing::ScheduleOneCtrlTest;
using Texts = std::vector<std::wstring>;

class ScheduleEvents : public ScheduleOneCtrlTest {
 protected:
  // The model: group G1 holding entities E1 and E2.
  void MakeModel() {
    m_g1 = m_a->AddItem<CZELScheduleGroup>(L"G1");
    m_e1 = m_a->AddEntity(L"E1", m_g1);
    m_e2 = m_a->AddEntity(L"E2", m_g1);
  }
  Texts Children(HTREEITEM h) {
    Texts texts;
    auto& tree = m_a->tree();
    for (HTREEITEM c = tree.GetChildItem(h); c; c = tree.GetNextSiblingItem(c))
      texts.emplace_back(tree.GetItemText(c).GetString());
    return texts;
  }
  // The message position at the client point of the window.
  void PointAt(HWND hWnd, int x, int y) {
    POINT pt = {x, y};
    ::ClientToScreen(hWnd, &pt);
    s_messagePos = MAKELONG(pt.x, pt.y);
    CZELSchedule::s_pfnGetMessagePos = &ScheduleCtrlTest::MessagePos;
  }
  void SelectDay(const CZELDataDate& date) {
    COleDateTime dt;
    dt.SetDate(2000, 1, 1);
    dt += COleDateTimeSpan(date.GetDays() - CZELDataDate(2000, 1, 1).GetDays(), 0, 0, 0);
    m_a->picker().SetSelRange(dt, dt);
    NMHDR hdr{};
    Notify(m_p, hdr, ZEL_SCHEDULE_DATEPICKER_ID, XTP_DPN_SELECTIONCHANGED);
  }

  std::vector<DISPID> Ids() const {
    std::vector<DISPID> ids;
    for (const Fired& f : Events()) ids.push_back(f.id);
    return ids;
  }
  static std::wstring ServerText(CZELScheduleCtrl* p) {
    BSTR b = p->GetServer();
    std::wstring s = b ? b : L"";
    ::SysFreeString(b);
    return s;
  }

  CZELScheduleGroup* m_g1 = nullptr;
  CZELScheduleEntity* m_e1 = nullptr;
  CZELScheduleEntity* m_e2 = nullptr;
};

// Each view notification fires its event with its arguments in order.
TEST_F(ScheduleEvents, ViewNotificationsFireTheirEvents) {
  const CZELDataDateTime start = OnDay(m_day, 0, 9);
  const CZELDataDateTime end = OnDay(m_day, 0, 10, 30);
  const std::wstring s = start.GetInternal().GetString();
  const std::wstring e = end.GetInternal().GetString();
  auto click = [](LPCWSTR id, LPCWSTR button, BOOL shift, BOOL ctrl) {
    auto nm = std::make_shared<NMSCHEDULECLICK>();
    nm->strId = id;
    nm->strButton = button;
    nm->strPoint = L"12,34";
    nm->bShift = shift;
    nm->bCtrl = ctrl;
    return nm;
  };
  auto hit = [] {
    auto nm = std::make_shared<NMSCHEDULEHIT>();
    nm->strEntityId = L"E1";
    nm->strButton = L"Middle";
    nm->strPoint = L"5,6";
    nm->strLocation = L"TimeBar";
    nm->bCtrl = TRUE;
    return nm;
  };
  auto drag = [&] {
    auto nm = std::make_shared<NMSCHEDULEDRAG>();
    nm->strEntityId = L"E1";
    nm->dtStart = start;
    nm->dtEnd = end;
    nm->strCopyAppt = L"A7";
    return nm;
  };
  struct Case {
    int code;
    std::function<LRESULT()> send;
    Fired expected;
  };
  std::vector<Case> cases = {
      {SCHN_APPTCLICK,
       [&] {
         return Notify(m_p, click(L"A1", L"Left", TRUE, FALSE)->hdr, ZEL_SCHEDULE_VIEW_ID,
                       SCHN_APPTCLICK);
       },
       {9, L"A1|Left|1|0|12,34"}},
      {SCHN_APPTDBLCLICK,
       [&] {
         return Notify(m_p, click(L"A1", L"Right", FALSE, TRUE)->hdr, ZEL_SCHEDULE_VIEW_ID,
                       SCHN_APPTDBLCLICK);
       },
       {10, L"A1|Right|0|1"}},
      {SCHN_SCHEDULECLICK,
       [&] { return Notify(m_p, hit()->hdr, ZEL_SCHEDULE_VIEW_ID, SCHN_SCHEDULECLICK); },
       {13, L"E1|Middle|TimeBar|5,6|0|1"}},
      {SCHN_SCHEDULEDBLCLICK,
       [&] { return Notify(m_p, hit()->hdr, ZEL_SCHEDULE_VIEW_ID, SCHN_SCHEDULEDBLCLICK); },
       {14, L"E1|Middle|TimeBar|5,6|0|1"}},
      {SCHN_SCHEDULEMOUSEMOVE,
       [&] {
         NMSCHEDULEMOVE nm{};
         nm.strEntityId = L"E2";
         nm.strApptId = L"A2";
         nm.strTimeBlockId = L"T9";  // no event carries it
         nm.strPoint = L"7,8";
         nm.strLocation = L"Appt";
         nm.bShift = TRUE;
         return Notify(m_p, nm.hdr, ZEL_SCHEDULE_VIEW_ID, SCHN_SCHEDULEMOUSEMOVE);
       },
       {15, L"E2|A2|Appt|7,8|1|0"}},
      {SCHN_CANCELNEWAPPTDRAG,
       [&] { return Notify(m_p, drag()->hdr, ZEL_SCHEDULE_VIEW_ID, SCHN_CANCELNEWAPPTDRAG); },
       {8, L"E1"}},
      {SCHN_TIMEBLOCKCLICK,
       [&] {
         return Notify(m_p, click(L"T1", L"Left", FALSE, FALSE)->hdr, ZEL_SCHEDULE_VIEW_ID,
                       SCHN_TIMEBLOCKCLICK);
       },
       {18, L"T1|Left|0|0|12,34"}},
      {SCHN_TIMEBLOCKDBLCLICK,
       [&] {
         return Notify(m_p, click(L"T1", L"Left", TRUE, TRUE)->hdr, ZEL_SCHEDULE_VIEW_ID,
                       SCHN_TIMEBLOCKDBLCLICK);
       },
       {19, L"T1|Left|1|1"}},
      {SCHN_APPTHOVER,
       [&] {
         NMSCHEDULEHOVER nm{};
         nm.strId = L"A3";
         nm.strPoint = L"900,500";
         return Notify(m_p, nm.hdr, ZEL_SCHEDULE_VIEW_ID, SCHN_APPTHOVER);
       },
       {11, L"A3|900,500"}},
      {SCHN_TIMEBLOCKHOVER,
       [&] {
         NMSCHEDULEHOVER nm{};
         nm.strId = L"T3";
         nm.strPoint = L"901,501";
         return Notify(m_p, nm.hdr, ZEL_SCHEDULE_VIEW_ID, SCHN_TIMEBLOCKHOVER);
       },
       {20, L"T3|901,501"}},
      {SCHN_DATECHANGED,
       [&] {
         NMSCHEDULEDATE nm{};
         nm.date = CZELDataDate(2026, 3, 2);
         return Notify(m_p, nm.hdr, ZEL_SCHEDULE_VIEW_ID, SCHN_DATECHANGED);
       },
       {12, L"21246"}},
      {SCHN_AFTERNEWAPPTDROP,
       [&] {
         SetKeys({VK_SHIFT, VK_MENU});
         LRESULT r = Notify(m_p, drag()->hdr, ZEL_SCHEDULE_VIEW_ID, SCHN_AFTERNEWAPPTDROP);
         SetKeys({});
         return r;
       },
       {2, L"E1|" + s + L"|" + e + L"|A7|1|0|1"}},
  };
  for (const Case& k : cases) {
    ClearEvents();
    k.send();
    EXPECT_EQ(Events(), std::vector<Fired>{k.expected}) << k.code;
  }
}

// A click sent by the view carries the point in the control's client
// coordinates, a hover the screen position as it is.
TEST_F(ScheduleEvents, ClickPointsAreTheControlsAndHoverPointsTheScreens) {
  MakeModel();
  CZELScheduleAppt* appt = m_a->AddAppt(m_e1, L"A1", OnDay(m_day, 0, 9), OnDay(m_day, 0, 10));
  PointAt(m_p->GetSafeHwnd(), 300, 40);
  const DWORD screen = s_messagePos;
  m_a->view()->NotifyApptClick(appt, L"Left");
  m_a->view()->NotifyApptHover(appt);
  const std::wstring hover = std::to_wstring(static_cast<short>(LOWORD(screen))) + L"," +
                             std::to_wstring(static_cast<short>(HIWORD(screen)));
  EXPECT_EQ(Events(), (std::vector<Fired>{{9, L"A1|Left|0|0|300,40"}, {11, L"A1|" + hover}}));
}

TEST_F(ScheduleEvents, HoverFiresNothingWhileAMouseButtonIsDown) {
  for (int button : {VK_LBUTTON, VK_MBUTTON, VK_RBUTTON}) {
    SetKeys({button});
    for (int code : {SCHN_APPTHOVER, SCHN_TIMEBLOCKHOVER}) {
      NMSCHEDULEHOVER nm{};
      nm.strId = L"A1";
      Notify(m_p, nm.hdr, ZEL_SCHEDULE_VIEW_ID, code);
    }
    EXPECT_TRUE(Events().empty()) << button;
  }
  SetKeys({});
  NMSCHEDULEHOVER nm{};
  nm.strId = L"A1";
  Notify(m_p, nm.hdr, ZEL_SCHEDULE_VIEW_ID, SCHN_APPTHOVER);
  EXPECT_EQ(Events().size(), 1u);
}

// Each before-event answers 1 unless the host set Cancel inside it; the
// flag is cleared before each, so a Cancel left over stops nothing.
TEST_F(ScheduleEvents, CancelInsideABeforeEventRefusesTheAction) {
  const struct {
    int code;
    UINT nId;
    DISPID event;
  } cases[] = {{SCHN_BEGINAPPTDRAG, ZEL_SCHEDULE_VIEW_ID, 3},
               {SCHN_BEFOREAPPTDROP, ZEL_SCHEDULE_VIEW_ID, 4},
               {SCHN_BEGINNEWAPPTDRAG, ZEL_SCHEDULE_VIEW_ID, 5},
               {SCHN_BEFORENEWAPPTDROP, ZEL_SCHEDULE_VIEW_ID, 6},
               {SCHN_BEGINAPPTDRAG, ZEL_SCHEDULE_TREE_ID, 3},
               {SCHN_BEFOREAPPTDROP, ZEL_SCHEDULE_TREE_ID, 4}};
  for (const auto& k : cases) {
    for (bool bCancel : {false, true}) {
      Sink().onInvoke = [&](DISPID dispid, DISPPARAMS*) {
        EXPECT_EQ(m_p->GetCancel(), 0) << "not cleared before " << dispid;
        if (bCancel && dispid == k.event) m_p->SetCancel(1);
        return S_OK;
      };
      m_p->SetCancel(1);  // left over from before
      ClearEvents();
      NMSCHEDULEDRAG nm{};
      nm.strApptId = L"A1";
      EXPECT_EQ(Notify(m_p, nm.hdr, k.nId, k.code), bCancel ? 0 : 1) << k.code << " " << bCancel;
      ASSERT_EQ(Events().size(), 1u);
      EXPECT_EQ(Events()[0].id, k.event);
    }
  }
  Sink().onInvoke = nullptr;
  // The view's own query reads the same flag back.
  MakeModel();
  CZELScheduleAppt* appt = m_a->AddAppt(m_e1, L"A1", OnDay(m_day, 0, 9), OnDay(m_day, 0, 10));
  EXPECT_TRUE(m_a->view()->QueryBeforeApptDrag(appt));
  Sink().onInvoke = [&](DISPID, DISPPARAMS*) {
    m_p->SetCancel(1);
    return S_OK;
  };
  EXPECT_FALSE(m_a->view()->QueryBeforeApptDrag(appt));
  Sink().onInvoke = nullptr;
}

// The tree's notifications: check changes, expansions, selections and the
// appointment clicks with their point relative to the control.
// The date picker pane's notifications are its own: a record of a view's
// code that comes with the pane's id fires nothing, while the same record
// from the view fires its event.
TEST_F(ScheduleEvents, ThePanesOwnNotificationsAreNeverReadAsRecords) {
  NMSCHEDULECLICK click{};
  click.strId = L"A1";
  click.strButton = L"Left";
  click.strPoint = L"1,2";
  NMSCHEDULEHIT hit{};
  hit.strEntityId = L"E1";
  hit.strButton = L"Left";
  hit.strPoint = L"1,2";
  hit.strLocation = L"Entity";
  NMSCHEDULEDRAG drag{};
  drag.strEntityId = L"E1";
  drag.dtStart = OnDay(m_day, 0, 9);
  drag.dtEnd = OnDay(m_day, 0, 10);
  const struct {
    int code;
    NMHDR* pHdr;
  } cases[] = {{SCHN_APPTCLICK, &click.hdr},
               {SCHN_SCHEDULECLICK, &hit.hdr},
               {SCHN_AFTERNEWAPPTDROP, &drag.hdr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ClearEvents();
    Notify(m_p, *c.pHdr, ZEL_SCHEDULE_DATEPICKER_ID, c.code);
    EXPECT_TRUE(Events().empty());
    Notify(m_p, *c.pHdr, ZEL_SCHEDULE_VIEW_ID, c.code);
    EXPECT_EQ(Events().size(), 1u);
  }
}

TEST_F(ScheduleEvents, TreeNotificationsFireTheirEvents) {
  MakeModel();
  CZELScheduleAppt* appt = m_a->AddAppt(m_e1, L"A1", OnDay(m_day, 0, 9), OnDay(m_day, 0, 10));
  m_a->view()->Refresh();
  m_p->RefreshTreeAppts();
  auto& tree = m_a->tree();
  ASSERT_NE(appt->m_hTreeItem, nullptr);
  tree.Expand(m_g1->m_hTreeItem, TVE_EXPAND);
  tree.Expand(m_e1->m_hTreeItem, TVE_EXPAND);
  ClearEvents();

  NMTREECHECK check{};
  check.hItem = m_e2->m_hTreeItem;
  check.nNewCheck = 0;
  Notify(m_p, check.hdr, ZEL_SCHEDULE_TREE_ID, TREEN_CHECKCHANGED);
  EXPECT_FALSE(m_e2->m_bChecked);
  EXPECT_EQ(Events(), (std::vector<Fired>{{16, L"E2|0"}}));

  ClearEvents();
  for (auto [hItem, action] :
       {std::pair{m_g1->m_hTreeItem, TVE_EXPAND}, std::pair{m_e1->m_hTreeItem, TVE_COLLAPSE},
        std::pair{appt->m_hTreeItem, TVE_EXPAND}}) {
    NMTREEVIEWW tv{};
    tv.action = action;
    tv.itemNew.hItem = hItem;
    Notify(m_p, tv.hdr, ZEL_SCHEDULE_TREE_ID, static_cast<int>(TVN_ITEMEXPANDEDW));
  }
  EXPECT_EQ(Events(), (std::vector<Fired>{{17, L"G1|1|1"}, {17, L"E1|0|0"}}));

  // Clicks: on the appointment's row they fire, elsewhere nothing.
  tree.Expand(m_e1->m_hTreeItem, TVE_EXPAND);
  CRect rcRow;
  ASSERT_TRUE(tree.GetItemRect(appt->m_hTreeItem, &rcRow, FALSE));
  const CPoint inRow(rcRow.left + 40, rcRow.CenterPoint().y);
  CPoint inControl(inRow);
  tree.MapWindowPoints(m_p, &inControl, 1);
  const std::wstring point = std::to_wstring(inControl.x) + L"," + std::to_wstring(inControl.y);
  ClearEvents();
  PointAt(tree.GetSafeHwnd(), inRow.x, inRow.y);
  for (int code : {TREEN_CLICK, static_cast<int>(NM_RCLICK), static_cast<int>(NM_DBLCLK),
                   static_cast<int>(NM_RDBLCLK)}) {
    NMHDR hdr{};
    Notify(m_p, hdr, ZEL_SCHEDULE_TREE_ID, code);
  }
  CRect rcEntity;
  ASSERT_TRUE(tree.GetItemRect(m_e1->m_hTreeItem, &rcEntity, FALSE));
  PointAt(tree.GetSafeHwnd(), rcEntity.left + 40, rcEntity.CenterPoint().y);
  for (int code : {TREEN_CLICK, static_cast<int>(NM_RDBLCLK)}) {
    NMHDR hdr{};
    Notify(m_p, hdr, ZEL_SCHEDULE_TREE_ID, code);
  }
  EXPECT_EQ(Events(), (std::vector<Fired>{{9, L"A1|Left|0|0|" + point},
                                          {9, L"A1|Right|0|0|" + point},
                                          {10, L"A1|Left|0|0"},
                                          {10, L"A1|Right|0|0"}}));

  // Selecting the appointment in the tree selects it in the view and
  // checks its entity.
  m_e1->m_bChecked = false;
  tree.SetItemCheck(m_e1->m_hTreeItem, 0);
  ClearEvents();
  tree.SelectItem(appt->m_hTreeItem);
  EXPECT_EQ(m_a->view()->GetSelectedAppt(), appt);
  EXPECT_TRUE(m_e1->m_bChecked);
  EXPECT_EQ(tree.GetItemCheck(m_e1->m_hTreeItem), 1);
  EXPECT_EQ(Events(), (std::vector<Fired>{{16, L"E1|1"}}));
  tree.SelectItem(m_g1->m_hTreeItem);
  EXPECT_EQ(m_a->view()->GetSelectedAppt(), nullptr);
  // The view's selection notice selects the tree item, an unknown id none.
  NMSCHEDULESELECT sel{};
  sel.strId = L"A1";
  Notify(m_p, sel.hdr, ZEL_SCHEDULE_VIEW_ID, SCHN_APPTSELECTED);
  EXPECT_EQ(tree.GetSelectedItem(), appt->m_hTreeItem);
  sel.strId = L"nobody";
  Notify(m_p, sel.hdr, ZEL_SCHEDULE_VIEW_ID, SCHN_APPTSELECTED);
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
}

// After the date picker picks another day each entity lists exactly the
// appointments overlapping it, sorted by text; the same day again fires
// nothing.
TEST_F(ScheduleEvents, TheTreeFollowsTheDayChosenInTheDatePicker) {
  MakeModel();
  m_a->AddAppt(m_e1, L"today", OnDay(m_day, 0, 9), OnDay(m_day, 0, 10));
  m_a->AddAppt(m_e1, L"zeta", OnDay(m_day, 1, 8), OnDay(m_day, 1, 9));
  m_a->AddAppt(m_e1, L"alpha", OnDay(m_day, 1, 15), OnDay(m_day, 1, 16));
  m_a->AddAppt(m_e1, L"overnight", OnDay(m_day, 0, 22), OnDay(m_day, 1, 2));
  m_a->AddAppt(m_e2, L"later", OnDay(m_day, 2, 9), OnDay(m_day, 2, 10));
  m_a->view()->Refresh();
  m_p->RefreshTreeAppts();
  EXPECT_EQ(Children(m_e1->m_hTreeItem), (Texts{L"overnight", L"today"}));
  ClearEvents();
  CZELDataDate next = m_day;
  next += CZELDataDateSpan(1);
  SelectDay(next);
  EXPECT_EQ(m_a->view()->GetDate().GetDays(), next.GetDays());
  EXPECT_EQ(Children(m_e1->m_hTreeItem), (Texts{L"alpha", L"overnight", L"zeta"}));
  EXPECT_EQ(Children(m_e2->m_hTreeItem), Texts{});
  EXPECT_EQ(Events(), (std::vector<Fired>{{12, std::to_wstring(next.GetInternalDays())}}));
  ClearEvents();
  SelectDay(next);
  EXPECT_TRUE(Events().empty());
}

// A drop onto the appointment's own entity is refused by the move after
// both events fired; onto another entity the item and the appointment move.
TEST_F(ScheduleEvents, ATreeDropOnItsOwnEntityIsRefusedAfterBothEvents) {
  MakeModel();
  CZELScheduleAppt* appt = m_a->AddAppt(m_e1, L"A1", OnDay(m_day, 0, 9), OnDay(m_day, 0, 10));
  m_a->view()->Refresh();
  m_p->RefreshTreeAppts();
  auto& tree = m_a->tree();
  tree.m_pDragSourceEntity = m_e1;
  ClearEvents();
  tree.OnDrop(appt->m_hTreeItem, m_e1->m_hTreeItem);
  // Showing the dropped item expands and selects it: the tree's own events
  // follow.
  EXPECT_EQ(Ids(), (std::vector<DISPID>{4, 1, 17, 17, 16}));
  EXPECT_EQ(appt->GetEntity(), m_e1);
  EXPECT_EQ(Children(m_e1->m_hTreeItem), Texts{L"A1"});

  ClearEvents();
  tree.m_pDragSourceEntity = m_e1;
  tree.OnDrop(appt->m_hTreeItem, m_e2->m_hTreeItem);
  EXPECT_EQ(appt->GetEntity(), m_e2);
  EXPECT_EQ(Children(m_e1->m_hTreeItem), Texts{});
  EXPECT_EQ(Children(m_e2->m_hTreeItem), Texts{L"A1"});
  EXPECT_EQ(tree.GetSelectedItem(), appt->m_hTreeItem);
  // The move between the two events selects the moved item.
  const std::vector<Fired> events = Events();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0].id, 4);
  const Fired after{1, L"A1|E2|E1|" + std::wstring(OnDay(m_day, 0, 9).GetInternal()) + L"|" +
                           std::wstring(OnDay(m_day, 0, 10).GetInternal()) + L"|0.000000|0.000000"};
  EXPECT_EQ(std::count(events.begin(), events.end(), after), 1);
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const Fired& f) { return f.id == 7; }),
            0);
}

// Clearing the appointments takes their items out of the tree (the
// selected one first) and out of every entity; clearing everything
// empties the tree and the view's entities.
TEST_F(ScheduleEvents, ClearingTakesTheItemsOutOfTreeViewAndEntities) {
  MakeModel();
  CZELScheduleAppt* a1 = m_a->AddAppt(m_e1, L"A1", OnDay(m_day, 0, 9), OnDay(m_day, 0, 10));
  m_a->AddAppt(m_e2, L"A2", OnDay(m_day, 0, 11), OnDay(m_day, 0, 12));
  m_a->view()->Refresh();
  m_p->RefreshTreeAppts();
  auto& tree = m_a->tree();
  tree.SelectItem(a1->m_hTreeItem);
  ASSERT_EQ(m_a->view()->GetSelectedAppt(), a1);
  m_p->ClearAppts();
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_EQ(m_a->view()->GetSelectedAppt(), nullptr);
  EXPECT_EQ(Children(m_e1->m_hTreeItem), Texts{});
  EXPECT_EQ(Children(m_e2->m_hTreeItem), Texts{});
  EXPECT_EQ(m_e1->m_arrAppts.GetSize(), 0);
  EXPECT_EQ(m_e1->m_arrVisibleAppts.GetSize(), 0);
  m_a->view()->Refresh();  // nothing of the old appointments is reached
  m_p->ClearAll();
  EXPECT_EQ(tree.GetCount(), 0u);
  EXPECT_EQ(m_a->view()->m_entities.GetSize(), 0);
  m_a->view()->Refresh();
  m_a->view()->UpdateWindow();
}

// An Appt write that takes the selected appointment off the shown day
// drops the view's selection without a selection notice (the tree keeps
// what it shows); one that keeps it on the day keeps it selected.
TEST_F(ScheduleEvents, AnApptWriteOffTheShownDayDropsTheSelectionQuietly) {
  MakeModel();
  CZELScheduleAppt* a1 = m_a->AddAppt(m_e1, L"A1", OnDay(m_day, 0, 9), OnDay(m_day, 0, 10));
  m_a->view()->Refresh();
  auto& tree = m_a->tree();
  tree.SelectItem(m_e2->m_hTreeItem);
  m_a->view()->SelectAppt(a1, FALSE);
  ASSERT_EQ(m_a->view()->GetSelectedAppt(), a1);
  ClearEvents();
  const std::wstring fm(1, g_chFM);
  auto record = [&](int nDays, int h0, int h1) {
    return L"E1" + fm + OnDay(m_day, nDays, h0).GetInternal().GetString() + fm +
           OnDay(m_day, nDays, h1).GetInternal().GetString();
  };
  m_p->SetAppt(L"A1", record(0, 13, 14).c_str());
  EXPECT_EQ(m_a->view()->GetSelectedAppt(), a1) << "still on the shown day";
  m_p->SetAppt(L"A1", record(1, 9, 10).c_str());
  EXPECT_EQ(m_a->view()->GetSelectedAppt(), nullptr);
  EXPECT_EQ(tree.GetSelectedItem(), m_e2->m_hTreeItem) << "no selection notice";
  EXPECT_EQ(Events(), std::vector<Fired>{});
}

class ScheduleServer : public ScheduleEvents {
 protected:
  void SetUp() override {
    ScheduleEvents::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(m_server.Start({}));
    m_p->SetServer(Server(m_server.Port()));
    ASSERT_TRUE(m_server.WaitForAccepted(1, 3000));
  }
  static CString Server(unsigned short port) {
    CString s;
    s.Format(L"U1%c127.0.0.1%c%u", g_chFM, g_chFM, port);
    return s;
  }
  // The kinds of the schedule records the server received.
  std::vector<int> RecordKinds() {
    std::vector<int> kinds;
    for (const auto& r : m_server.Records()) {
      // A data message: a 16-bit length, then the record's 32-bit kind.
      if (r.kind != SYNC_DATA || r.body.size() < 6) continue;
      kinds.push_back(r.body[2] | (r.body[3] << 8));
    }
    return kinds;
  }
  zel::servers::StandInSyncServer m_server;
};

// A drop in the view fires before and after and sends one record of kind
// 3; with BlockEvents no event fires but the record, the tree and the
// selection still follow; while a list loads nothing is sent.
TEST_F(ScheduleServer, AViewDropIsReportedToTheServer) {
  EXPECT_EQ(ServerText(m_p), std::wstring(Server(m_server.Port())));
  MakeModel();
  CZELScheduleAppt* appt = m_a->AddAppt(m_e2, L"A1", OnDay(m_day, 0, 9), OnDay(m_day, 0, 10));
  m_a->view()->Refresh();
  m_p->RefreshTreeAppts();
  const CZELDataDateTime oldStart = OnDay(m_day, 0, 7);
  const CZELDataDateTime oldEnd = OnDay(m_day, 0, 8);
  const auto zero = ZELZeroSpan();
  for (int round = 0; round < 2; ++round) {
    ClearEvents();
    m_p->SetBlockEvents(round);
    m_a->tree().SelectItem(nullptr);
    ASSERT_TRUE(m_a->view()->QueryBeforeApptDrop(appt, L"E2", L"E1", oldStart, oldEnd, zero, zero));
    m_a->view()->NotifyAfterApptDrop(appt, L"E1", oldStart, oldEnd, zero, zero);
    ASSERT_TRUE(m_server.WaitForRecords(static_cast<size_t>(round + 1), 3000)) << round;
    EXPECT_EQ(RecordKinds(), std::vector<int>(static_cast<size_t>(round + 1), 3)) << round;
    EXPECT_EQ(m_a->tree().GetSelectedItem(), appt->m_hTreeItem) << round;
    if (round == 0) {
      EXPECT_EQ(Ids(), (std::vector<DISPID>{4, 1, 17, 17, 16}));
    } else {
      EXPECT_TRUE(Events().empty());
    }
  }
  m_p->SetBlockEvents(0);
  m_a->loading() = 1;
  m_a->view()->NotifyAfterApptDrop(appt, L"E1", oldStart, oldEnd, zero, zero);
  m_a->loading() = 0;
  EXPECT_FALSE(m_server.WaitForRecords(3, 300));
}

// A drop made with the mouse in a horizontal view sends one record of
// kind 3; a drag released over no row is cancelled and sends none.
TEST_F(ScheduleServer, AHorizontalViewDropWithTheMouseSendsOneRecord) {
  m_p->SetView(L"SingleDayHorz");
  ASSERT_EQ(m_a->view()->GetViewType(), 1);
  MakeModel();
  CZELScheduleAppt* appt = m_a->AddAppt(m_e1, L"A1", OnDay(m_day, 0, 9), OnDay(m_day, 0, 10));
  m_a->view()->Refresh();
  const HWND hView = ::GetDlgItem(m_p->GetSafeHwnd(), static_cast<int>(ZEL_SCHEDULE_VIEW_ID));
  ASSERT_NE(hView, nullptr);
  // A paint places the rows, which the mouse then finds.
  const HDC hdc = ::CreateCompatibleDC(nullptr);
  ::SendMessageW(hView, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdc), PRF_CLIENT);
  ::DeleteDC(hdc);
  auto send = [&](UINT msg, CPoint pt) {
    PointAt(hView, pt.x, pt.y);
    ::SendMessageW(hView, msg, msg == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  };
  auto drag = [&](CPoint to) {
    CRect rc;
    m_a->view()->GetApptRect(&rc, appt, nullptr, FALSE);
    const CPoint from = rc.CenterPoint();
    send(WM_MOUSEMOVE, from);
    send(WM_LBUTTONDOWN, from);
    send(WM_MOUSEMOVE, from + CPoint(0, 10));
    send(WM_MOUSEMOVE, to);
    send(WM_LBUTTONUP, to);
  };
  ASSERT_GT(m_e2->m_nPosition, m_e1->m_nPosition);
  CRect rc;
  m_a->view()->GetApptRect(&rc, appt, nullptr, FALSE);
  drag(CPoint(rc.CenterPoint().x, m_e2->m_nPosition + m_e2->m_nSize / 2));
  EXPECT_EQ(appt->GetEntity(), m_e2);
  ASSERT_TRUE(m_server.WaitForRecords(1, 3000));
  EXPECT_EQ(RecordKinds(), std::vector<int>{3});
  // On the time bar, over no row and no date picker: cancelled, nothing
  // sent.
  m_a->view()->GetApptRect(&rc, appt, nullptr, FALSE);
  drag(CPoint(rc.CenterPoint().x, 10));
  EXPECT_EQ(appt->GetEntity(), m_e2);
  EXPECT_FALSE(m_server.WaitForRecords(2, 300));
  EXPECT_EQ(::GetCapture(), nullptr);
}

// Records the worker posted are freed by the window, also those still
// queued when the window goes.
TEST_F(ScheduleServer, PostedRecordsAreFreedAlsoWhenTheWindowGoes) {
  CZELScheduleMsg record(L"u1");
  record.SetLockAppt(L"A1");
  CZELSyncServerMsg msg;
  ASSERT_TRUE(record.WriteTo(msg));
  zel::servers::Bytes data = {static_cast<BYTE>(SYNC_DATA),
                              static_cast<BYTE>(msg.m_nDataLength & 0xFF),
                              static_cast<BYTE>(msg.m_nDataLength >> 8)};
  data.insert(data.end(), msg.m_pData, msg.m_pData + msg.m_nDataLength);
  m_server.SetInject(data);
  // Injected to the next client: a second control takes it.
  CZELScheduleCtrl* q = Make(CRect(0, 0, 300, 300));
  ASSERT_NE(q, nullptr);
  q->SetServer(Server(m_server.Port()));
  ASSERT_TRUE(m_server.WaitForAccepted(2, 3000));
  const ULONGLONG t0 = ::GetTickCount64();
  while (CZELScheduleListener::PendingRecords() < 1 && ::GetTickCount64() - t0 < 3000) ::Sleep(10);
  EXPECT_EQ(CZELScheduleListener::PendingRecords(), 1);
  Destroy(q);  // never pumped: the record is still queued
  EXPECT_EQ(CZELScheduleListener::PendingRecords(), 0);
}

// A line the server closes is taken again by the window's one-second
// timer, which stops once the line is back.
TEST_F(ScheduleServer, ALostLineIsTakenAgainBySecondTicks) {
  m_server.SetFault({zel::servers::Fault::kAcceptClose, 0});
  CZELScheduleCtrl* q = Make(CRect(0, 0, 300, 300));
  ASSERT_NE(q, nullptr);
  q->SetServer(Server(m_server.Port()));
  ASSERT_TRUE(m_server.WaitForAccepted(2, 3000));
  m_server.SetFault({});
  Access b(q);
  const ULONGLONG t0 = ::GetTickCount64();
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return m_server.Accepted() >= 3; }, 4000));
  EXPECT_GE(::GetTickCount64() - t0, 500u) << "taken again before the timer's tick";
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return b.listener().IsConnected(); }, 1000));
  zel::testing::PumpFor(1500);
  EXPECT_EQ(m_server.Accepted(), 3u);
}

// A Server write that cannot connect leaves the control disconnected with
// its old server, and no retry of a line lost before the write takes the
// server it failed to reach once that one comes up.
TEST_F(ScheduleServer, AFailedServerWriteIsNotRetried) {
  const std::wstring before = ServerText(m_p);
  m_server.Stop();  // the line is lost: the window retries it each second
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return !m_a->listener().IsConnected(); }, 3000));
  zel::testing::PumpFor(200);
  const unsigned short failed = zel::servers::ClosedPort();
  m_p->SetServer(Server(failed));
  EXPECT_FALSE(m_a->listener().IsConnected());
  EXPECT_EQ(ServerText(m_p), before);
  zel::servers::StandInSyncServer later;
  zel::servers::StandInOptions options;
  options.port = failed;
  if (!later.Start(options)) GTEST_SKIP() << "the port was taken meanwhile";
  zel::testing::PumpFor(1300);  // at least one tick of the second's timer
  EXPECT_EQ(later.Accepted(), 0u);
  EXPECT_FALSE(m_a->listener().IsConnected());
  EXPECT_EQ(ServerText(m_p), before);
}

TEST_F(ScheduleServer, AnUnreachableServerLeavesTheControlDisconnectedAndQuick) {
  const unsigned short closed = zel::servers::ClosedPort();
  const ULONGLONG t0 = ::GetTickCount64();
  m_p->SetServer(Server(closed));
  EXPECT_LT(::GetTickCount64() - t0, 3000u);
  EXPECT_FALSE(m_a->listener().IsConnected());
  // The previous server stays named.
  EXPECT_EQ(ServerText(m_p), std::wstring(Server(m_server.Port())));
  const ULONGLONG t1 = ::GetTickCount64();
  Destroy(m_p);
  m_p = nullptr;
  EXPECT_LT(::GetTickCount64() - t1, 3000u);
}

}  // namespace
