// The Schedule's item store against the stand-in sync server on 127.0.0.1:
// one record for each host change and none while a list loads; records of
// other clients, sent by a second raw client and relayed by the stand-in,
// applied to the store; mutated records leave the store consistent; the
// server check bounded against a misbehaving server; a host that removes
// an appointment inside an event leaves nothing dangling.
#include <winsock2.h>
// After winsock2.h:
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "controls/schedule/model/ZELScheduleMsg.h"
#include "controls/schedule/tests/ScheduleCtrlTesting.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/net/ZELSyncServerMsg.h"
#include "platform/zelservers/SyncStandIn.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/SplitText.h"

namespace {

using namespace zel::schedule_testing;
using zel::servers::Fault;
using zel::testing::Join;

// A record's frame as the server relays it: kind 3, 16-bit length, body.
zel::servers::Bytes Frame(const zel::servers::Bytes& body) {
  zel::servers::Bytes data = {static_cast<BYTE>(SYNC_DATA), static_cast<BYTE>(body.size() & 0xFF),
                              static_cast<BYTE>(body.size() >> 8)};
  data.insert(data.end(), body.begin(), body.end());
  return data;
}

zel::servers::Bytes Body(const CZELScheduleMsg& record) {
  CZELSyncServerMsg msg;
  EXPECT_TRUE(record.WriteTo(msg));
  return zel::servers::Bytes(msg.m_pData, msg.m_pData + msg.m_nDataLength);
}

// A second client of the stand-in that sends raw frames, which the
// stand-in relays to every other client.
class RawClient {
 public:
  RawClient() {
    WSADATA data;
    ::WSAStartup(MAKEWORD(1, 1), &data);
  }
  ~RawClient() {
    if (m_sock != INVALID_SOCKET) ::closesocket(m_sock);
    ::WSACleanup();
  }
  bool Connect(unsigned short port) {
    m_sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_port = ::htons(port);
    addr.sin_addr.s_addr = ::inet_addr("127.0.0.1");
    return ::connect(m_sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  bool Send(const zel::servers::Bytes& bytes) {
    return ::send(m_sock, reinterpret_cast<const char*>(bytes.data()),
                  static_cast<int>(bytes.size()), 0) == static_cast<int>(bytes.size());
  }
  bool Send(const CZELScheduleMsg& record) { return Send(Frame(Body(record))); }

 private:
  SOCKET m_sock = INVALID_SOCKET;
};

CString ServerText(unsigned short port, LPCWSTR lpszPort = nullptr) {
  CString s;
  if (lpszPort)
    s.Format(L"U1%c127.0.0.1%c%s", g_chFM, g_chFM, lpszPort);
  else
    s.Format(L"U1%c127.0.0.1%c%u", g_chFM, g_chFM, port);
  return s;
}

std::wstring Str(BSTR b) {
  std::wstring s = b ? b : L"";
  ::SysFreeString(b);
  return s;
}

class ScheduleStore : public ScheduleOneCtrlTest {
 protected:
  void SetUp() override {
    ScheduleOneCtrlTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(m_server.Start({}));
    m_p->SetServer(ServerText(m_server.Port()));
    ASSERT_TRUE(m_server.WaitForAccepted(1, 3000));
    m_p->SetEntityList(Join({Join({L"Group", L"1", L"G1", L"Group one"}, g_chVM),
                             Join({L"Entity", L"2", L"E1", L"One"}, g_chVM),
                             Join({L"Entity", L"2", L"E2", L"Two"}, g_chVM),
                             Join({L"Entity", L"1", L"SENT", L"Sentinel"}, g_chVM)},
                            g_chFM)
                           .c_str());
  }
  // Host date-time text of hh:mm on the view's day plus nDays.
  std::wstring At(int nDays, int hour, int minute = 0) const {
    return std::wstring(OnDay(m_day, nDays, hour, minute).GetInternal());
  }
  std::wstring ApptItem(LPCWSTR entity, LPCWSTR id, int h0, int h1, int nDays = 0) const {
    return Join({entity, id, At(nDays, h0), At(nDays, h1), L"", L"", id}, g_chVM);
  }
  // The kinds of the records the control sent (its connection is 1).
  std::vector<int> SentKinds() const {
    std::vector<int> kinds;
    for (const auto& r : m_server.Records()) {
      if (r.connection != 1 || r.kind != SYNC_DATA || r.body.size() < 6) continue;
      kinds.push_back(r.body[2] | (r.body[3] << 8));
    }
    return kinds;
  }
  size_t SentCount() const { return SentKinds().size(); }

  CZELScheduleAppt* Appt(LPCWSTR id) { return m_a->FindAppt(id); }

  // Connects the raw client as connection 2.
  void ConnectClient() {
    ASSERT_TRUE(m_client.Connect(m_server.Port()));
    ASSERT_TRUE(m_server.WaitForAccepted(2, 3000));
  }
  // Sends the records, then a sentinel that renames SENT, and pumps until
  // the control applied the sentinel: everything before it is applied.
  bool Apply(const std::vector<zel::servers::Bytes>& frames) {
    for (const auto& f : frames)
      if (!m_client.Send(f)) return false;
    CString name;
    name.Format(L"sent%u", ++m_nSentinel);
    CZELScheduleMsg sentinel(L"u2");
    sentinel.SetUpdateEntity(L"SENT", L"Auto", name, L"");
    if (!m_client.Send(sentinel)) return false;
    return zel::testing::PumpUntil(
        [&] { return Str(m_p->GetEntityList()).find(std::wstring(name)) != std::wstring::npos; },
        3000);
  }

  // What holds for the store after any record: every appointment of an
  // entity is in the list and the map, at its index; the map and the list
  // agree; the tree lists only live items.
  std::string Consistency() {
    auto& list = m_a->appts();
    auto& itemList = m_a->items();
    std::set<const void*> appts;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
      CZELScheduleAppt* p = list[i];
      appts.insert(p);
      CZELScheduleAppt* q = nullptr;
      if (!m_a->apptMap().Lookup(p->m_strId, q) || q != p) return "an appointment not in the map";
    }
    if (static_cast<INT_PTR>(appts.size()) != m_a->apptMap().GetCount())
      return "the map holds what the list does not";
    std::set<const void*> items;
    for (INT_PTR i = 0; i < itemList.GetSize(); ++i) {
      items.insert(itemList[i]);
      if (!itemList[i]->IsEntity()) continue;
      auto* e = static_cast<CZELScheduleEntity*>(itemList[i]);
      for (INT_PTR k = 0; k < e->m_arrAppts.GetSize(); ++k) {
        CZELScheduleAppt* p = e->m_arrAppts[k];
        if (!appts.count(p)) return "an entity holds a deleted appointment";
        if (p->m_nEntityIndex != k || p->m_pParent != e) return "an entity's index is off";
      }
    }
    CZELScheduleTree& tree = m_a->tree();
    std::vector<HTREEITEM> stack;
    for (HTREEITEM h = tree.GetRootItem(); h; h = tree.GetNextSiblingItem(h)) stack.push_back(h);
    while (!stack.empty()) {
      HTREEITEM h = stack.back();
      stack.pop_back();
      const void* data = reinterpret_cast<const void*>(tree.GetItemData(h));
      if (data && !items.count(data) && !appts.count(data)) return "the tree lists a deleted item";
      for (HTREEITEM k = tree.GetChildItem(h); k; k = tree.GetNextSiblingItem(k))
        stack.push_back(k);
    }
    return {};
  }

  zel::servers::StandInSyncServer m_server;
  RawClient m_client;
  unsigned m_nSentinel = 0;
};

// Each host change sends one record of its kind; a whole-list write and
// an appointment without a known entity send nothing.
TEST_F(ScheduleStore, EachHostChangeIsOneRecord) {
  const std::wstring fm(1, g_chFM);
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<int> kinds;
  };
  const std::vector<Step> steps = {
      {"AddAppts", [&] { m_p->AddAppts(ApptItem(L"E1", L"A1", 9, 10).c_str()); }, {6}},
      {"AddAppts, unknown entity",
       [&] { m_p->AddAppts(ApptItem(L"NOPE", L"A9", 9, 10).c_str()); },
       {}},
      {"Appt", [&] { m_p->SetAppt(L"A1", (L"E2" + fm + fm + At(0, 11)).c_str()); }, {7}},
      {"ApptLocked",
       [&] {
         m_p->SetApptLocked(L"A1", L"1");
         m_p->SetApptLocked(L"A1", L"0");
       },
       {4, 5}},
      {"ApptFlag", [&] { m_p->SetApptFlag(L"A1;3", L"1"); }, {10}},
      {"ApptFlag out of range", [&] { m_p->SetApptFlag(L"A1;33", L"1"); }, {}},
      {"ApptField", [&] { m_p->SetApptField(L"A1;Room", L"4"); }, {14}},
      {"Entity", [&] { m_p->SetEntity(L"E1", (L"Renamed" + fm).c_str()); }, {8}},
      {"AddTimeBlocks",
       [&] {
         m_p->AddTimeBlocks(Join({L"E1", L"T1", At(0, 12), At(0, 13)}, g_chVM).c_str());
       },
       {11}},
      {"RemoveTimeBlocks", [&] { m_p->RemoveTimeBlocks(L"T1"); }, {13}},
      {"RemoveAppts", [&] { m_p->RemoveAppts((L"A1" + fm + L"A1" + fm + L"A7").c_str()); }, {9}},
      {"AppointmentList",
       [&] { m_p->SetAppointmentList(ApptItem(L"E1", L"B1", 9, 10).c_str()); },
       {}},
      {"TimeBlockList",
       [&] {
         m_p->SetTimeBlockList(Join({L"E1", L"T2", At(0, 12), At(0, 13)}, g_chVM).c_str());
       },
       {}},
  };
  std::vector<int> expected;
  for (const Step& step : steps) {
    step.change();
    expected.insert(expected.end(), step.kinds.begin(), step.kinds.end());
    if (!step.kinds.empty()) {
      ASSERT_TRUE(m_server.WaitForRecords(expected.size(), 3000)) << step.what;
    }
    zel::testing::PumpFor(50);
    EXPECT_EQ(SentKinds(), expected) << step.what;
  }
  EXPECT_EQ(Str(m_p->GetAppt(L"B1")).substr(0, 3), L"E1" + fm);
  EXPECT_EQ(Str(m_p->GetTimeBlockList()).substr(0, 5), std::wstring(L"E1") + g_chVM + L"T2");
}

// Other clients' records, relayed by the stand-in, in the Part's cases.
TEST_F(ScheduleStore, RecordsOfOtherClientsAreApplied) {
  m_p->AddAppts(
      Join({ApptItem(L"E1", L"A1", 9, 10), ApptItem(L"E1", L"A2", 11, 12)}, g_chFM).c_str());
  ConnectClient();
  CZELScheduleAppt* a1 = Appt(L"A1");
  ASSERT_NE(a1, nullptr);

  // A move to an unknown entity keeps the entity with the new times.
  {
    CZELScheduleAppt moved;
    moved.Assign(*a1);
    moved.m_dtStart.SetInternal(At(0, 14).c_str());
    moved.m_dtEnd.SetInternal(At(0, 15).c_str());
    CZELScheduleMsg record(L"u2");
    record.SetApptMoved(L"NOPE", moved, L"E1", a1->m_dtStart, a1->m_dtEnd, ZELZeroSpan(),
                        ZELZeroSpan());
    ASSERT_TRUE(Apply({Frame(Body(record))}));
    ASSERT_EQ(Appt(L"A1"), a1);
    EXPECT_EQ(a1->GetEntity(), m_a->FindEntity(L"E1"));
    EXPECT_EQ(std::wstring(a1->m_dtStart.GetInternal()), At(0, 14));
  }
  // Moving the selected appointment within the day keeps the selection,
  // off the day clears it without an event.
  m_a->view()->SelectAppt(a1, FALSE);
  ClearEvents();
  for (int nDays : {0, 1}) {
    CZELScheduleAppt moved;
    moved.Assign(*a1);
    moved.m_dtStart.SetInternal(At(nDays, 16).c_str());
    moved.m_dtEnd.SetInternal(At(nDays, 17).c_str());
    CZELScheduleMsg record(L"u2");
    record.SetUpdateAppt(L"E2", moved);
    ASSERT_TRUE(Apply({Frame(Body(record))}));
    EXPECT_EQ(a1->GetEntity(), m_a->FindEntity(L"E2")) << nDays;
    EXPECT_EQ(m_a->view()->GetSelectedAppt(), nDays == 0 ? a1 : nullptr) << nDays;
  }
  EXPECT_TRUE(Events().empty());

  // Lock, unlock: the holder is what the record carries, kept by unlock.
  CZELScheduleMsg lock(L"u2"), unlock(L"u2");
  lock.SetLockAppt(L"A2");
  unlock.SetUnlockAppt(L"A2");
  // The record does not carry its sender: a lock from the server has an
  // empty holder, an unlock keeps whoever held it.
  m_p->SetApptLocked(L"A2", L"1");
  EXPECT_EQ(Appt(L"A2")->m_strLockUser, L"U1");
  ASSERT_TRUE(Apply({Frame(Body(unlock))}));
  EXPECT_EQ(Str(m_p->GetApptLocked(L"A2")), L"0");
  EXPECT_EQ(Appt(L"A2")->m_strLockUser, L"U1");
  ASSERT_TRUE(Apply({Frame(Body(lock))}));
  EXPECT_EQ(Str(m_p->GetApptLocked(L"A2")), L"1");
  EXPECT_EQ(Appt(L"A2")->m_strLockUser, L"");

  // Kind 10 replaces the whole word; kind 14 the fields.
  m_p->SetApptFlag(L"A2;1", L"1");
  CZELScheduleMsg flags(L"u2"), fields(L"u2");
  flags.SetApptFlags(L"A2", 0x4);
  fields.SetApptFields(L"A2", Join({Join({L"Room", L"7"}, g_chVM)}, g_chFM).c_str());
  ASSERT_TRUE(Apply({Frame(Body(flags)), Frame(Body(fields))}));
  EXPECT_EQ(Appt(L"A2")->m_dwFlags, 0x4u);
  EXPECT_EQ(Str(m_p->GetApptField(L"A2;Room")), L"7");

  // Remove, then a late update: nothing comes back.
  CZELScheduleMsg remove(L"u2"), late(L"u2"), timeBlock(L"u2"), fresh(L"u2");
  remove.SetRemoveAppt(L"A2");
  CZELScheduleAppt lateAppt;
  lateAppt.SetID(L"A2");
  late.SetUpdateAppt(L"E1", lateAppt);
  CZELScheduleNewTimeBlock block;
  block.SetID(L"T5");
  timeBlock.SetNewTimeBlock(L"E1", block);
  ASSERT_TRUE(Apply({Frame(Body(remove)), Frame(Body(late)), Frame(Body(timeBlock))}));
  EXPECT_EQ(Appt(L"A2"), nullptr);
  EXPECT_EQ(Str(m_p->GetAppt(L"A2")), L"");
  // Kind 11 changes nothing here.
  EXPECT_EQ(Str(m_p->GetTimeBlockList()), L"");

  // A new appointment without an entity is stored but shown nowhere; a
  // second one of the same id is ignored.
  CZELScheduleAppt a3;
  a3.SetID(L"A3");
  a3.m_strText = L"first";
  fresh.SetNewAppt(L"", a3);
  a3.m_strText = L"second";
  CZELScheduleMsg again(L"u2");
  again.SetNewAppt(L"E1", a3);
  ASSERT_TRUE(Apply({Frame(Body(fresh)), Frame(Body(again))}));
  ASSERT_NE(Appt(L"A3"), nullptr);
  EXPECT_EQ(Appt(L"A3")->m_strText, L"first");
  EXPECT_EQ(Appt(L"A3")->GetEntity(), nullptr);
  EXPECT_EQ(Consistency(), "");
  // Nothing of this went back to the server.
  EXPECT_EQ(SentKinds(), (std::vector<int>{6, 6, 4, 10}));
}

// Two controls on one server: whatever the first does reaches the second
// as the first holds it, odd colour texts included, and a peer's record
// of 8-bit texts reaches both.
TEST_F(ScheduleStore, WhatOneClientDoesArrivesAtTheOther) {
  CZELScheduleCtrl* q = Make(CRect(0, 0, 400, 300));
  ASSERT_NE(q, nullptr);
  q->SetServer(ServerText(m_server.Port()));
  ASSERT_TRUE(m_server.WaitForOpenConnections(2, 3000));
  q->SetEntityList(Str(m_p->GetEntityList()).c_str());
  const std::wstring fm(1, g_chFM);
  auto withColours = [&](LPCWSTR entity, LPCWSTR id, LPCWSTR back, LPCWSTR text) {
    return Join({entity, id, At(0, 9), At(0, 10), back, text, id}, g_chVM);
  };
  const struct {
    const char* what;
    std::function<void()> change;
    LPCWSTR id;  // the appointment both must agree on; null: the entity E1
  } steps[] = {
      {"new, colours of two arguments",
       [&] { m_p->AddAppts(withColours(L"E1", L"A1", L"RGB{1, 2}", L"HSL{3}").c_str()); }, L"A1"},
      {"new, modified colours",
       [&] { m_p->AddAppts(withColours(L"E2", L"A2", L"Red L+=20 C", L"255, 128, 0").c_str()); },
       L"A2"},
      {"update, unreadable colour",
       [&] { m_p->SetAppt(L"A2", (L"E1" + fm + fm + fm + L"1;2").c_str()); }, L"A2"},
      {"flag", [&] { m_p->SetApptFlag(L"A1;3", L"1"); }, L"A1"},
      {"field", [&] { m_p->SetApptField(L"A1;Room", L"4"); }, L"A1"},
      {"moved by a drop",
       [&] {
         CZELScheduleAppt* a = Appt(L"A1");
         const CZELDataDateTime oldStart = a->m_dtStart, oldEnd = a->m_dtEnd;
         a->m_dtStart.SetInternal(At(0, 15).c_str());
         a->m_dtEnd.SetInternal(At(0, 16).c_str());
         m_a->view()->NotifyAfterApptDrop(a, L"E1", oldStart, oldEnd, ZELZeroSpan(), ZELZeroSpan());
       },
       L"A1"},
      {"entity, colour of two arguments",
       [&] { m_p->SetEntity(L"E1", (L"Renamed" + fm + L"Ward" + fm + L"RGB{9, 9}").c_str()); },
       nullptr},
  };
  // A colour of one or two arguments keeps the sender's colour with an
  // empty text; the peer reads that empty text as "Auto".
  auto asPeerReads = [](const std::wstring& record) {
    std::vector<std::wstring> fields = zel::testing::Split(record, g_chFM);
    for (size_t i = 3; i <= 4 && i < fields.size(); ++i)
      if (fields[i].empty()) fields[i] = L"Auto";
    return Join(fields, g_chFM);
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const size_t nSent = SentCount();
    step.change();
    ASSERT_TRUE(zel::testing::PumpUntil([&] { return SentCount() > nSent; }, 3000));
    const std::wstring want =
        step.id ? asPeerReads(Str(m_p->GetAppt(step.id))) : Str(m_p->GetEntityList());
    EXPECT_TRUE(zel::testing::PumpUntil(
        [&] { return (step.id ? Str(q->GetAppt(step.id)) : Str(q->GetEntityList())) == want; }, 3000))
        << "sent " << ::testing::PrintToString(want) << "\nheld "
        << ::testing::PrintToString(step.id ? Str(q->GetAppt(step.id)) : Str(q->GetEntityList()));
  }
  // A peer that writes its texts in the 8-bit form: a new appointment
  // "P1" on E2 and then its removal.
  ConnectClient();
  zel::servers::Bytes fresh = {6, 0, 0, 0};
  for (const char* text : {"Peer", "", "P1", "", "", "Red", "", "", "", "", ""}) {
    fresh.push_back(static_cast<BYTE>(strlen(text)));
    fresh.insert(fresh.end(), text, text + strlen(text));
  }
  CZELScheduleAppt timed;
  timed.m_dtStart.SetInternal(At(0, 13).c_str());
  timed.m_dtEnd.SetInternal(At(0, 14).c_str());
  CZELBinaryBuffer times(256);
  timed.WriteTimes(times);
  timed.m_spanConflictLead.Write(times);
  timed.m_spanConflictTrail.Write(times);
  const size_t at = fresh.size();
  fresh.resize(at + times.m_nByteCount);
  times.CopyTo(fresh.data() + at, times.m_nByteCount);
  fresh.insert(fresh.end(), {2, 'E', '2'});
  ASSERT_TRUE(m_client.Send(Frame(fresh)));
  for (CZELScheduleCtrl* c : {m_p, q}) {
    EXPECT_TRUE(zel::testing::PumpUntil([&] { return !Str(c->GetAppt(L"P1")).empty(); }, 3000));
    const std::vector<std::wstring> fields = zel::testing::Split(Str(c->GetAppt(L"P1")), g_chFM);
    ASSERT_GE(fields.size(), 6u);
    EXPECT_EQ(fields[0], L"E2");
    EXPECT_EQ(fields[1], At(0, 13));
    EXPECT_EQ(fields[3], L"Red");
    EXPECT_EQ(fields[5], L"Peer");
  }
  ASSERT_TRUE(m_client.Send(Frame({9, 0, 0, 0, 2, 'P', '1'})));
  for (CZELScheduleCtrl* c : {m_p, q})
    EXPECT_TRUE(zel::testing::PumpUntil([&] { return Str(c->GetAppt(L"P1")).empty(); }, 3000));
}

// SelAppt marks the appointment's tree item and leaves the view's
// selection; an unknown id clears the mark.
TEST_F(ScheduleStore, SelApptMarksTheTreeItemOnly) {
  m_p->AddAppts(
      Join({ApptItem(L"E1", L"A1", 9, 10), ApptItem(L"E2", L"A2", 9, 10)}, g_chFM).c_str());
  CZELScheduleAppt* a2 = Appt(L"A2");
  ASSERT_NE(a2, nullptr);
  ASSERT_NE(a2->m_hTreeItem, nullptr);
  m_a->view()->SelectAppt(a2, FALSE);
  m_p->SetSelAppt(L"A1");
  EXPECT_EQ(m_a->tree().GetDropHilightItem(), Appt(L"A1")->m_hTreeItem);
  EXPECT_EQ(Str(m_p->GetSelAppt()), L"A2");
  // Wine's tree takes no empty drop target while no item is selected (it
  // compares the target with the selection first): an item is selected.
  m_a->tree().SelectItem(m_a->FindEntity(L"E1")->m_hTreeItem);
  m_p->SetSelAppt(L"nope");
  EXPECT_EQ(m_a->tree().GetDropHilightItem(), nullptr);
  EXPECT_EQ(m_a->view()->GetSelectedAppt(), a2);
  // Removing the marked appointment takes the mark along.
  m_p->SetSelAppt(L"A1");
  m_p->RemoveAppts(L"A1");
  EXPECT_EQ(m_a->tree().GetDropHilightItem(), nullptr);
}

// A close record shuts the line; it stays shut, no reconnect follows.
TEST_F(ScheduleStore, ACloseRecordLeavesTheControlDisconnected) {
  ConnectClient();
  CZELScheduleMsg close(L"u2");
  close.m_nKind = SCHEDMSG_CLOSE;
  ASSERT_TRUE(m_client.Send(close));
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return !m_a->listener().IsConnected(); }, 3000));
  zel::testing::PumpFor(1500);
  EXPECT_FALSE(m_a->listener().IsConnected());
  EXPECT_EQ(m_server.Accepted(), 2u);
  m_p->SetServer(ServerText(m_server.Port()));
  EXPECT_TRUE(m_a->listener().IsConnected());
}

// Mutated valid records, relayed into the live control: no crash, and
// the store stays consistent after each.
TEST_F(ScheduleStore, MutatedRecordsLeaveTheStoreConsistent) {
  m_p->AddAppts(
      Join({ApptItem(L"E1", L"A1", 9, 10), ApptItem(L"E2", L"A2", 9, 11)}, g_chFM).c_str());
  m_p->RefreshTreeAppts();
  ConnectClient();
  CZELScheduleAppt appt;
  appt.Assign(*Appt(L"A1"));
  std::vector<zel::testing::Bytes> samples;
  auto add = [&](auto set) {
    CZELScheduleMsg record(L"u2");
    set(record);
    samples.push_back(Body(record));
  };
  add([&](CZELScheduleMsg& r) {
    r.SetApptMoved(L"E2", appt, L"E1", appt.m_dtStart, appt.m_dtEnd, ZELZeroSpan(), ZELZeroSpan());
  });
  add([&](CZELScheduleMsg& r) { r.SetLockAppt(L"A1"); });
  add([&](CZELScheduleMsg& r) { r.SetNewAppt(L"E1", appt); });
  add([&](CZELScheduleMsg& r) { r.SetUpdateAppt(L"E2", appt); });
  add([&](CZELScheduleMsg& r) { r.SetUpdateEntity(L"E1", L"Red", L"x", L"y"); });
  add([&](CZELScheduleMsg& r) { r.SetRemoveAppt(L"A2"); });
  add([&](CZELScheduleMsg& r) { r.SetApptFlags(L"A1", 5); });
  add([&](CZELScheduleMsg& r) {
    r.SetApptFields(L"A1",
                    L"a\xFD"
                    L"b");
  });
  zel::testing::FuzzOptions options;
  // Each input is a round trip through the listener (a tenth of a second
  // per message), so the count stays small.
  options.count = 50;
  options.boundMs = 10000;
  zel::testing::FuzzBytes(
      samples,
      [&](const zel::testing::Bytes& body) -> std::string {
        if (body.size() > 60000) return {};
        if (!Apply({Frame(body)})) return "the control stopped applying records";
        // What removals took comes back, so later inputs find it again.
        if (!Appt(L"A1")) m_p->AddAppts(ApptItem(L"E1", L"A1", 9, 10).c_str());
        m_p->RefreshTreeAppts();
        return Consistency();
      },
      zel::testing::FromEnvironment(options));
}

// The check of the server's identity ends within its bound whatever the
// server does, and the window answers right after. The faults run with a
// shorter bound, so that the stalling server costs no five seconds.
TEST_F(ScheduleStore, ServerValidIsBoundedAgainstAMisbehavingServer) {
  EXPECT_EQ(m_p->GetServerValid(), 1);
  struct Restore {
    ~Restore() { Access::serverValidWaitMs() = CZELScheduleCtrl::kServerValidWaitMs; }
  } restore;
  const DWORD bound = Access::serverValidWaitMs() = 500;
  struct Case {
    const char* name;
    zel::servers::FaultMode fault;
    long expected;
  };
  const Case cases[] = {
      // The identity in other letter case is still the sync server's.
      {"wrong-case", {Fault::kWrongCase, 0}, 1}, {"stall", {Fault::kStall, 0}, 0},
      {"close-mid", {Fault::kCloseMid, 3}, 0},   {"short-length", {Fault::kShortLength, 0}, 0},
      {"oversized", {Fault::kOversized, 0}, 0},
  };
  unsigned connection = 1;
  for (const Case& c : cases) {
    m_server.SetConnectionFault(++connection, c.fault);
    m_p->SetServer(ServerText(m_server.Port()));
    ASSERT_TRUE(m_server.WaitForAccepted(connection, 3000)) << c.name;
    const ULONGLONG t0 = ::GetTickCount64();
    EXPECT_EQ(m_p->GetServerValid(), c.expected) << c.name;
    EXPECT_LT(::GetTickCount64() - t0, bound + 500u) << c.name;
    DWORD_PTR result = 0;
    EXPECT_NE(::SendMessageTimeoutW(m_p->GetSafeHwnd(), WM_NULL, 0, 0, SMTO_BLOCK, 500, &result), 0)
        << c.name;
  }
  // A refused port: no line, so 0 at once.
  m_p->SetServer(ServerText(zel::servers::ClosedPort()));
  m_p->SetServer(L"");
  const ULONGLONG t0 = ::GetTickCount64();
  EXPECT_EQ(m_p->GetServerValid(), 0);
  EXPECT_LT(::GetTickCount64() - t0, 100u);
  EXPECT_FALSE(m_a->listener().IsConnected());
}

// The check's own bound, once: a server that never answers is given up
// after five seconds, and the window answers right after.
TEST_F(ScheduleStore, ServerValidGivesUpOnASilentServerAfterItsBound) {
  ASSERT_EQ(Access::serverValidWaitMs(), CZELScheduleCtrl::kServerValidWaitMs);
  m_server.SetConnectionFault(2, {Fault::kStall, 0});
  m_p->SetServer(ServerText(m_server.Port()));
  ASSERT_TRUE(m_server.WaitForAccepted(2, 3000));
  const ULONGLONG t0 = ::GetTickCount64();
  EXPECT_EQ(m_p->GetServerValid(), 0);
  const ULONGLONG waited = ::GetTickCount64() - t0;
  EXPECT_GE(waited, CZELScheduleCtrl::kServerValidWaitMs - 100);
  EXPECT_LT(waited, CZELScheduleCtrl::kServerValidWaitMs + 1000);
  DWORD_PTR result = 0;
  EXPECT_NE(::SendMessageTimeoutW(m_p->GetSafeHwnd(), WM_NULL, 0, 0, SMTO_BLOCK, 500, &result), 0);
}

// An empty Server disconnects and keeps the names; an empty port field
// means 25000.
TEST_F(ScheduleStore, ServerTextAndDefaultPort) {
  m_p->SetServer(L"");
  EXPECT_FALSE(m_a->listener().IsConnected());
  EXPECT_EQ(Str(m_p->GetServer()), std::wstring(ServerText(m_server.Port())));
  zel::servers::StandInSyncServer onDefault;
  zel::servers::StandInOptions options;
  options.port = 25000;
  if (!onDefault.Start(options)) GTEST_SKIP() << "port 25000 is taken on this machine";
  m_p->SetServer(ServerText(0, L""));
  EXPECT_TRUE(onDefault.WaitForAccepted(1, 3000));
  EXPECT_TRUE(m_a->listener().IsConnected());
  EXPECT_EQ(Str(m_p->GetServer()), std::wstring(ServerText(25000)));
}

// A host that removes the appointment inside OnApptClick or inside the
// tree's BeforeApptDrop leaves no selection, drag or tree item behind.
TEST_F(ScheduleStore, RemovalInsideAnEventLeavesNothingDangling) {
  m_p->AddAppts(
      Join({ApptItem(L"E1", L"A1", 9, 10), ApptItem(L"E1", L"A2", 11, 12)}, g_chFM).c_str());
  m_p->RefreshTreeAppts();
  CZELScheduleAppt* a1 = Appt(L"A1");
  m_a->view()->SelectAppt(a1, FALSE);
  Sink().onInvoke = [&](DISPID dispid, DISPPARAMS*) {
    if (dispid == 9 || dispid == 4) {
      m_p->RemoveAppts(dispid == 9 ? L"A1" : L"A2");
    }
    return S_OK;
  };
  NMSCHEDULECLICK click{};
  click.strId = L"A1";
  click.strButton = L"Left";
  Notify(m_p, click.hdr, ZEL_SCHEDULE_VIEW_ID, SCHN_APPTCLICK);
  EXPECT_EQ(Appt(L"A1"), nullptr);
  EXPECT_EQ(m_a->view()->GetSelectedAppt(), nullptr);
  EXPECT_EQ(Str(m_p->GetSelAppt()), L"");
  m_a->view()->Refresh();
  m_a->view()->UpdateWindow();

  // The tree's drop: BeforeApptDrop, then the move of the dragged item.
  CZELScheduleAppt* a2 = Appt(L"A2");
  ASSERT_NE(a2, nullptr);
  const HTREEITEM hDrag = a2->m_hTreeItem;
  ASSERT_NE(hDrag, nullptr);
  const HTREEITEM hTarget = m_a->FindEntity(L"E2")->m_hTreeItem;
  NMSCHEDULEDRAG drop{};
  drop.strApptId = L"A2";
  drop.strEntityId = L"E2";
  drop.strOldEntityId = L"E1";
  EXPECT_EQ(Notify(m_p, drop.hdr, ZEL_SCHEDULE_TREE_ID, SCHN_BEFOREAPPTDROP), 1);
  EXPECT_EQ(Appt(L"A2"), nullptr);
  ::SendMessageW(m_p->GetSafeHwnd(), WM_MOVEAPPTITEM, reinterpret_cast<WPARAM>(hDrag),
                 reinterpret_cast<LPARAM>(hTarget));
  Notify(m_p, drop.hdr, ZEL_SCHEDULE_TREE_ID, SCHN_AFTERAPPTDROP);
  EXPECT_EQ(Consistency(), "");
  EXPECT_EQ(m_a->FindEntity(L"E2")->m_arrAppts.GetSize(), 0);
  Sink().onInvoke = nullptr;
}

}  // namespace
