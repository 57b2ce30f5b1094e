// The DirectConnect control as a host sees it: ZelControls.dll registered
// with regsvr32, controls made by ProgID on a host form, driven by name and
// listened to, against the stand-in servers on 127.0.0.1.
#include <winsock2.h>
#include <windows.h>

#include <olectl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "server/shared/ZELMessages.h"
#include "platform/zelservers/EngineStandIn.h"
#include "platform/zelservers/SyncStandIn.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"

using zel::host::HostedControl;
using zel::servers::Bytes;
using zel::servers::Fault;
using zel::servers::FaultMode;
using zel::servers::StandInEngineServer;
using zel::servers::StandInOptions;
using zel::servers::StandInSyncServer;
using zel::testing::PumpFor;
using zel::testing::PumpUntil;

namespace {

constexpr wchar_t kProgId[] = L"ZEL.DirectConnect.1";
constexpr DISPID kOnMessage = 1;
constexpr DISPID kOnEngineResponse = 2;
constexpr DISPID kOnEngineError = 3;
constexpr DISPID kOnEngineStatus = 4;
const COLORREF kDarkRed = RGB(127, 0, 0);
const COLORREF kDarkGreen = RGB(0, 127, 0);

// One fired event in comparable form, so that a test can compare whole lists, order included. For
// OnMessage, which has no number, n stays 0.
struct Event {
  DISPID id;
  long n;
  std::wstring text;
  bool operator==(const Event& o) const { return id == o.id && n == o.n && text == o.text; }
};

void PrintTo(const Event& e, std::ostream* os) {
  *os << "{" << e.id << ", " << e.n << ", " << ::testing::PrintToString(e.text) << "}";
}

// A null BSTR is a valid empty string, so it must not reach the wstring constructor. A variant of
// another type also comes out as empty text.
std::wstring Text(const zel::testing::OwnedVariant& v) {
  return v.vt() == VT_BSTR && V_BSTR(&v.get()) ? V_BSTR(&v.get()) : L"";
}

// Turns the recorded events into Event values. A message without an argument becomes "?", so it
// can't pass for a message with an empty text. An engine event that doesn't have exactly two
// arguments is left out, and the test then fails on the missing entry.
std::vector<Event> Events(const HostedControl& c) {
  std::vector<Event> out;
  for (const auto& e : c.events()) {
    // Drops what isn't one of the control's four own events, for example stock events, whose ids
    // are negative.
    if (e.dispid < 1 || e.dispid > 4) continue;
    if (e.dispid == kOnMessage) {
      out.push_back({e.dispid, 0, e.args.empty() ? L"?" : Text(e.args[0])});
    } else if (e.args.size() == 2) {
      VARIANT v;
      ::VariantInit(&v);
      ::VariantChangeType(&v, const_cast<VARIANT*>(&e.args[0].get()), 0, VT_I4);
      out.push_back({e.dispid, V_I4(&v), Text(e.args[1])});
    }
  }
  return out;
}

// The bytes of a sync DATA message carrying a DirectConnect record.
Bytes SyncData(const Bytes& record) {
  // Kind 3, then the length as 16 bits with the low byte first: a record of 4 bytes goes out as 03
  // 04 00 and the 4 bytes. The casts limit a record to 65535 bytes.
  Bytes out = {3, static_cast<BYTE>(record.size() & 0xFF), static_cast<BYTE>(record.size() >> 8)};
  out.insert(out.end(), record.begin(), record.end());
  return out;
}

Bytes MessageRecord(const std::wstring& text) {
  // Four bytes of kind, then the text as an MFC archive writes a Unicode string: FF FE FF, a count
  // of UTF-16 units and the units. "whole" makes 4 + 4 + 10 = 18 bytes. The count has one byte
  // here and 255 announces a longer form, so texts must stay below 255 units.
  Bytes r = {3, 0, 0, 0, 0xFF, 0xFE, 0xFF, static_cast<BYTE>(text.size())};
  for (wchar_t ch : text) {
    r.push_back(static_cast<BYTE>(ch & 0xFF));
    r.push_back(static_cast<BYTE>(ch >> 8));
  }
  return r;
}

// An engine message of kind 7 to 9 with its text and number.
Bytes EngineReply(int kind, const std::string& text, WORD id) {
  // The text is in single bytes behind a one-byte length, and the number follows with its low byte
  // first. ("resp", 1) with kind 7 gives 07 00 00 00 04, the four letters, 01 00.
  Bytes out = {static_cast<BYTE>(kind), 0, 0, 0, static_cast<BYTE>(text.size())};
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(static_cast<BYTE>(id & 0xFF));
  out.push_back(static_cast<BYTE>(id >> 8));
  return out;
}

class DirectConnectTest : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so without this test
    // the code would go on with no form to put a control on.
    if (HasFatalFailure()) return;
    m_control = Add(0);
    ASSERT_NE(m_control, nullptr);
    // Has to follow Add, because the mark is read from a property of the control, and has to come
    // before any use of At.
    m_fm = FieldMark();
  }

  HostedControl* Add(int n) {
    // Controls are stacked 50 pixels apart: number 0 spans 10 to 50 from the top and number 1
    // spans 60 to 100, so they don't cover each other.
    HostedControl* c = AddControl(kProgId, RECT{10, 10 + 50 * n, 250, 50 + 50 * n});
    if (c) {
      EXPECT_EQ(c->RecordEvents(), S_OK);
    }
    return c;
  }

  // The field mark, as Server reads it back with no host set.
  std::wstring FieldMark() {
    const std::wstring s = Text(L"Server");
    // With no host set the property reads as the mark and "25000", 1 + 5 = 6 characters, so the
    // first one is the mark. Any other length means the default has changed, and is reported here.
    EXPECT_EQ(s.size(), 6u) << ::testing::PrintToString(s);
    return s.size() == 6 ? s.substr(0, 1) : L"?";
  }

  std::wstring At(unsigned short port, const wchar_t* keepAlive = nullptr) {
    std::wstring s = L"127.0.0.1" + m_fm + std::to_wstring(port);
    if (keepAlive) s += m_fm + keepAlive;
    return s;
  }

  static bool Start(zel::servers::StandInServer& server, StandInOptions options = {}) {
    return server.Start(options);
  }

  // How many pixels of the panel are in the colour.
  int PanelPixels(HostedControl* c, COLORREF color) {
    // Lets the control handle messages already posted about its line before the picture is taken.
    PumpFor(20);
    auto dib = c->Capture(WM_PRINTCLIENT, false);
    // A failed capture gives -1, which fails both kinds of check made on the result, "more than 0"
    // and "equal to 0".
    if (!dib) return -1;
    return dib->CountColor(RECT{0, 0, dib->width(), dib->height()}, color);
  }

  bool WaitForEvents(HostedControl* c, size_t n, unsigned ms = 3000) {
    // Returns as soon as n events are there, so it can't show that no more will come. Tests that
    // need an exact number pump on for a while and then compare the whole list.
    return PumpUntil([&] { return Events(*c).size() >= n; }, ms);
  }

  // The control's reconnect period and the bound of its server checks
  // (0 keeps the one there is); the ones before, MAKELRESULT(period, bound).
  static LRESULT SetTiming(HostedControl* c, UINT reconnectMs, UINT checkMs) {
    return ::SendMessageW(c->window(), WM_DC_TEST_TIMING, reconnectMs, checkMs);
  }
  // The reconnect period of the tests that wait for reconnects, or for
  // none to come: each such wait lasts a few periods.
  static constexpr UINT kReconnectMs = 200;

  std::wstring m_fm;
};

std::wstring ClassValue(const std::wstring& key) {
  wchar_t buf[MAX_PATH] = {};
  // RegQueryValueW reads the key's unnamed default value and takes the buffer size in bytes, not
  // characters. A key that can't be read gives "?", which none of the expected values equal.
  LONG size = sizeof(buf);
  if (::RegQueryValueW(HKEY_CLASSES_ROOT, key.c_str(), buf, &size) != ERROR_SUCCESS) return L"?";
  return buf;
}

TEST_F(DirectConnectTest, RegistrationAndTypeLibraryRows) {
  const std::wstring key = L"CLSID\\{561DAA17-7382-41F5-A660-3266E571F1D6}";
  EXPECT_EQ(ClassValue(key), L"ZEL DirectConnect Control");
  EXPECT_EQ(ClassValue(key + L"\\ProgID"), kProgId);
  // The registry holds this value as decimal text, so 0x20191 is expected as "131473".
  EXPECT_EQ(ClassValue(key + L"\\MiscStatus\\1"), std::to_wstring(0x20191));
  const std::wstring toolbox = ClassValue(key + L"\\ToolboxBitmap32");
  // Searches from the end, since the path before the resource number could contain a comma itself.
  EXPECT_EQ(toolbox.substr(toolbox.rfind(L',')), L", 4");
  EXPECT_EQ(ClassValue(L"ZEL.DirectConnectSync\\CLSID"), L"{DAA97D2A-A5F7-4688-9815-57A07058CF19}");

  ITypeLib* lib = nullptr;
  // The type library is read from the DLL's own resources, and REGKIND_NONE keeps the load from
  // changing the registration under test.
  ASSERT_EQ(::LoadTypeLibEx(ClassValue(key + L"\\InprocServer32").c_str(), REGKIND_NONE, &lib), S_OK);
  // Name, members, and the result type of the first member named.
  struct Row {
    const wchar_t* name;
    UINT members;
    const wchar_t* member;
    VARTYPE result;
  };
  const Row rows[] = {
      {L"_DZELDirectConnectEvents", 4, L"OnEngineStatus", VT_VOID},
      {L"IZELDirectConnectSync", 3, L"Validate", VT_UI4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(row.name)));
    ITypeInfo* info = nullptr;
    MEMBERID id = 0;
    USHORT found = 1;
    std::wstring name = row.name;
    // FindName may rewrite the name in the case the library uses, so it gets a writable copy. The
    // last argument goes in as the most matches wanted and comes back as the number found.
    ASSERT_EQ(lib->FindName(name.data(), 0, &info, &id, &found), S_OK);
    ASSERT_EQ(found, 1);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->cFuncs, row.members);
    info->ReleaseTypeAttr(attr);
    std::wstring member = row.member;
    LPOLESTR names[] = {member.data()};
    MEMBERID memberId = 0;
    ASSERT_EQ(info->GetIDsOfNames(names, 1, &memberId), S_OK);
    for (UINT i = 0; i < row.members; ++i) {
      FUNCDESC* f = nullptr;
      ASSERT_EQ(info->GetFuncDesc(i, &f), S_OK);
      // A function's index in the type info is not its member id, so the description is searched
      // for by id. All descriptions are fetched, which also shows that the counted members are
      // really there.
      if (f->memid == memberId) {
        EXPECT_EQ(f->elemdescFunc.tdesc.vt, row.result);
      }
      info->ReleaseFuncDesc(f);
    }
    info->Release();
  }
  lib->Release();
}

TEST_F(DirectConnectTest, ServerReadsBackHostAndPort) {
  StandInSyncServer sync;
  ASSERT_TRUE(Start(sync));
  EXPECT_EQ(Text(L"Server"), m_fm + L"25000");
  EXPECT_EQ(Text(L"EngineServer"), m_fm + L"7777");

  Set(L"Server", At(sync.Port()));
  EXPECT_EQ(Text(L"Server"), At(sync.Port()));
  Set(L"Server", At(sync.Port(), L"0"));
  EXPECT_EQ(Text(L"Server"), At(sync.Port()));  // the keep-alive is not read back

  // A host without a port takes 25000, where nothing listens here: the
  // stored host and port stay.
  Set(L"Server", L"127.0.0.1");
  EXPECT_EQ(Text(L"Server"), At(sync.Port()));
  EXPECT_GT(PanelPixels(m_control, kDarkRed), 0);
}

TEST_F(DirectConnectTest, KeepAlivesFollowTheInterval) {
  StandInSyncServer sync;
  ASSERT_TRUE(Start(sync));
  Set(L"Server", At(sync.Port(), L"50"));
  // At least four within 600 ms.
  EXPECT_TRUE(PumpUntil(
      [&] {
        size_t withTimer = 0;
        // Kind 5 is the keep-alive record. At 50 ms there is room for about twelve in 600 ms, so
        // asking for four leaves slack for a slow machine.
        for (const auto& r : sync.Records()) withTimer += r.kind == 5;
        return withTimer >= 4;
      },
      600));

  Set(L"Server", At(sync.Port(), L"0"));
  // Counted after the interval was changed, so keep-alives recorded under the old one don't count.
  // The 400 ms that follow would hold eight periods of 50 ms.
  const size_t before = sync.Records().size();
  PumpFor(400);
  size_t after = 0;
  for (size_t i = before; i < sync.Records().size(); ++i) after += sync.Records()[i].kind == 5;
  EXPECT_EQ(after, 0u);
}

TEST_F(DirectConnectTest, ReadOnlyPropertiesRefuseToBeSet) {
  for (const wchar_t* name : {L"ServerValid", L"EngineServerValid"}) {
    // The exact code matters as well as the failure: a host tells a read-only property from a
    // failed call by it.
    const auto r = m_control->SetProperty(name, 1L);
    EXPECT_FALSE(r.ok()) << name;
    EXPECT_EQ(r.scode, CTL_E_SETNOTSUPPORTED) << name;
  }
}

TEST_F(DirectConnectTest, ServerChecksCompareTheIdentityExactly) {
  EXPECT_EQ(Long(L"ServerValid"), 0);  // no connection
  StandInEngineServer engine;
  ASSERT_TRUE(Start(engine));
  // The engine check needs no sync connection.
  Set(L"EngineServer", At(engine.Port()));
  EXPECT_EQ(Long(L"EngineServerValid"), 1);
  EXPECT_EQ(Long(L"ServerValid"), 0);

  struct Case {
    const char* identity;
    Fault fault;
    long valid;
  };
  // The third identity lacks the last letter and the fourth has one space too many, so a
  // comparison by prefix, or one that trims blanks, would show up here.
  const Case cases[] = {
      {"", Fault::kNone, 1},
      {"", Fault::kWrongCase, 0},
      {"ZEL Sync Serve", Fault::kNone, 0},
      {"ZEL Sync Server ", Fault::kNone, 0},
  };
  for (const Case& c : cases) {
    StandInSyncServer sync;
    StandInOptions options;
    options.identity = c.identity;
    options.fault.fault = c.fault;
    ASSERT_TRUE(Start(sync, options));
    Set(L"Server", At(sync.Port()));
    EXPECT_EQ(Long(L"ServerValid"), c.valid) << c.identity << " " << zel::servers::FaultName(c.fault);
    Set(L"Server", L"");  // down before the stand-in goes
  }
}

TEST_F(DirectConnectTest, CheckOfAStalledServerEndsWithinItsBound) {
  // The control's own bound is 5 s; the check sits out a shorter one.
  const LRESULT before = SetTiming(m_control, 0, 500);
  EXPECT_EQ(LOWORD(before), 1000);
  EXPECT_EQ(HIWORD(before), 5000);
  StandInSyncServer sync;
  StandInOptions options;
  options.fault.fault = Fault::kStall;
  ASSERT_TRUE(Start(sync, options));
  Set(L"Server", At(sync.Port(), L"0"));
  const ULONGLONG start = ::GetTickCount64();
  EXPECT_EQ(Long(L"ServerValid"), 0);
  // The floor is a little below 500 ms because the tick count moves in steps of some 10 to 16 ms.
  // It proves that the check really waited and didn't fail at once.
  EXPECT_GE(::GetTickCount64() - start, 450u);
  EXPECT_LT(::GetTickCount64() - start, 1000u);
}

TEST_F(DirectConnectTest, BroadcastArrivesAtTheOtherControlOnce) {
  StandInSyncServer sync;
  ASSERT_TRUE(Start(sync));
  HostedControl* other = Add(1);
  ASSERT_NE(other, nullptr);
  Set(L"Server", At(sync.Port()));
  Set(L"Server", At(sync.Port()), other);
  // Both lines must be open at the server first, or the broadcast could pass before the second
  // control can receive it.
  ASSERT_TRUE(sync.WaitForOpenConnections(2, 2000));

  ASSERT_TRUE(m_control->Call(L"Broadcast", {L"hello \x00e9t\x00e9"}).ok());
  ASSERT_TRUE(m_control->Call(L"Broadcast", {L""}).ok());
  ASSERT_TRUE(WaitForEvents(other, 2));
  // Time for a second copy to turn up, which the exact comparison below would then catch. The
  // sender must not get its own text back either.
  PumpFor(300);
  EXPECT_EQ(Events(*other), (std::vector<Event>{{kOnMessage, 0, L"hello \x00e9t\x00e9"},
                                                 {kOnMessage, 0, L""}}));
  EXPECT_TRUE(Events(*m_control).empty());
}

// A text longer than one record arrives cut to the whole characters that
// fit, never as an empty text.
TEST_F(DirectConnectTest, LongBroadcastArrivesCutToWholeCharacters) {
  StandInSyncServer sync;
  ASSERT_TRUE(Start(sync));
  HostedControl* other = Add(1);
  ASSERT_NE(other, nullptr);
  Set(L"Server", At(sync.Port(), L"0"));
  Set(L"Server", At(sync.Port(), L"0"), other);
  std::wstring text;
  while (text.size() < 40000) text += L"ab\xd83d\xde00";
  ASSERT_TRUE(m_control->Call(L"Broadcast", {text}).ok());
  ASSERT_TRUE(WaitForEvents(other, 1));
  const std::vector<Event> got = Events(*other);
  ASSERT_EQ(got.size(), 1u);
  // 65535 bytes hold the kind, the prefix and 32762 UTF-16 units; the pair
  // at the edge is left out whole.
  const size_t kept = got[0].text.size();
  // A long text has a 6-byte prefix, so 65535 - 4 - 6 = 65525 bytes remain, room for 32762 units.
  // That is 8190 groups of four and the "ab" of the next, so the cut falls just before a pair. The
  // lower limit allows for a cut that would have to drop half a pair.
  EXPECT_GE(kept, 32761u);
  EXPECT_LE(kept, 32762u);
  EXPECT_EQ(got[0].text, text.substr(0, kept));
  EXPECT_FALSE(IS_HIGH_SURROGATE(got[0].text.back()));
}

TEST_F(DirectConnectTest, BroadcastWithoutConnectionDoesNothing) {
  // With no line there is nobody to send to, and the host must see a plain success rather than an
  // error, with no event following.
  EXPECT_TRUE(m_control->Call(L"Broadcast", {L"nobody"}).ok());
  EXPECT_TRUE(m_control->Call(L"SendEngineRequest", {L"nobody"}).ok());
  PumpFor(100);
  EXPECT_TRUE(Events(*m_control).empty());
}

TEST_F(DirectConnectTest, EngineAnswersComeBackWithTheirNumbers) {
  StandInEngineServer engine;
  // Maps a request text to the kind and text of its reply. A request that isn't listed comes back
  // as a response with "echo:" in front.
  engine.SetScript({{"fail", zel::servers::kEngineErrorReply, "no such thing"},
                    {"slow", zel::servers::kEngineStatus, "half way"}});
  ASSERT_TRUE(Start(engine));
  HostedControl* other = Add(1);
  ASSERT_NE(other, nullptr);
  Set(L"EngineServer", At(engine.Port()));
  Set(L"EngineServer", At(engine.Port()), other);

  ASSERT_TRUE(m_control->Call(L"SendEngineRequest", {L"first"}).ok());
  ASSERT_TRUE(WaitForEvents(m_control, 1));
  const std::vector<Event> first = Events(*m_control);
  ASSERT_EQ(first.size(), 1u);
  // The numbering is shared by the controls in the process and may have moved on in earlier tests,
  // so the first answer's number is the base. If it is 5, the next requests have to get 6, 7 and,
  // from the other control, 8.
  const long n = first[0].n;
  EXPECT_EQ(first[0], (Event{kOnEngineResponse, n, L"echo:first"}));

  ASSERT_TRUE(m_control->Call(L"SendEngineRequest", {L"fail"}).ok());
  ASSERT_TRUE(m_control->Call(L"SendEngineRequest", {L"slow"}).ok());
  ASSERT_TRUE(other->Call(L"SendEngineRequest", {L"third"}).ok());
  ASSERT_TRUE(WaitForEvents(m_control, 3));
  ASSERT_TRUE(WaitForEvents(other, 1));
  EXPECT_EQ(Events(*m_control), (std::vector<Event>{{kOnEngineResponse, n, L"echo:first"},
                                                     {kOnEngineError, n + 1, L"no such thing"},
                                                     {kOnEngineStatus, n + 2, L"half way"}}));
  // The second control goes on with the same count.
  EXPECT_EQ(Events(*other), (std::vector<Event>{{kOnEngineResponse, n + 3, L"echo:third"}}));
}

TEST_F(DirectConnectTest, PanelShowsTheConnectionState) {
  EXPECT_GT(PanelPixels(m_control, kDarkRed), 0);
  EXPECT_EQ(PanelPixels(m_control, kDarkGreen), 0);
  StandInEngineServer engine;
  ASSERT_TRUE(Start(engine));
  Set(L"EngineServer", At(engine.Port()));
  // An engine connection alone is enough to turn the panel green, though no sync server is set.
  // Red must be gone entirely, as the two colours exclude each other.
  EXPECT_EQ(PanelPixels(m_control, kDarkRed), 0);
  EXPECT_GT(PanelPixels(m_control, kDarkGreen), 0);
}

TEST_F(DirectConnectTest, DesignFormShowsTheControlsName) {
  zel::host::HostForm design;
  ASSERT_TRUE(design.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Design));
  HRESULT hr = E_FAIL;
  HostedControl* c = design.AddControl(kProgId, RECT{10, 10, 250, 50}, zel::host::Container::AtlAxWin, &hr);
  ASSERT_NE(c, nullptr) << std::hex << hr;
  // In design mode the control draws black text in place of the connection state, so the red of a
  // missing connection must not appear.
  EXPECT_GT(PanelPixels(c, RGB(0, 0, 0)), 0);
  EXPECT_EQ(PanelPixels(c, kDarkRed), 0);
}

TEST_F(DirectConnectTest, LostServerIsReconnectedOnTheSamePort) {
  auto sync = std::make_unique<StandInSyncServer>();
  ASSERT_TRUE(Start(*sync));
  const unsigned short port = sync->Port();
  HostedControl* other = Add(1);
  ASSERT_NE(other, nullptr);
  SetTiming(m_control, kReconnectMs, 0);
  SetTiming(other, kReconnectMs, 0);
  Set(L"Server", At(port));
  Set(L"Server", At(port), other);
  ASSERT_GT(PanelPixels(m_control, kDarkGreen), 0);

  sync.reset();
  EXPECT_TRUE(PumpUntil([&] { return PanelPixels(m_control, kDarkRed) > 0; }, 2000));
  PumpFor(3 * kReconnectMs);  // reconnect attempts against a closed port

  sync = std::make_unique<StandInSyncServer>();
  StandInOptions options;
  options.port = port;
  ASSERT_TRUE(Start(*sync, options));
  // Two open connections mean that both controls came back by themselves, as no property is set
  // again after the loss.
  EXPECT_TRUE(PumpUntil([&] { return sync->OpenConnections() >= 2; }, 2500));
  EXPECT_TRUE(PumpUntil([&] { return PanelPixels(m_control, kDarkGreen) > 0; }, 2500));
  PumpFor(200);

  // Keep-alives resume on the new line.
  EXPECT_TRUE(PumpUntil(
      [&] {
        for (const auto& r : sync->Records())
          if (r.kind == 5) return true;
        return false;
      },
      1500));
  ASSERT_TRUE(m_control->Call(L"Broadcast", {L"again"}).ok());
  ASSERT_TRUE(WaitForEvents(other, 1));
  PumpFor(300);
  EXPECT_EQ(Events(*other), (std::vector<Event>{{kOnMessage, 0, L"again"}}));
}

TEST_F(DirectConnectTest, ServerDisconnectRecordDropsTheLineForGood) {
  StandInSyncServer sync;
  StandInOptions options;
  // A record of kind 1 inside a DATA message is the server's request to disconnect. The host sees
  // it as a message with an empty text.
  options.inject = SyncData({1, 0, 0, 0});
  ASSERT_TRUE(Start(sync, options));
  SetTiming(m_control, kReconnectMs, 0);
  Set(L"Server", At(sync.Port()));
  ASSERT_TRUE(WaitForEvents(m_control, 1));
  EXPECT_EQ(Events(*m_control), (std::vector<Event>{{kOnMessage, 0, L""}}));
  EXPECT_GT(PanelPixels(m_control, kDarkRed), 0);
  PumpFor(3 * kReconnectMs);  // no reconnect timer
  // The wait of 600 ms covers three reconnect periods, so a control that treated this as a lost
  // line would have been accepted a second time.
  EXPECT_EQ(sync.Accepted(), 1u);
}

// A broken message from either server fires nothing; the line comes back
// and later messages arrive whole.
TEST_F(DirectConnectTest, BrokenMessagesFireNothingAndTheLineComesBack) {
  struct Case {
    const char* fault;
    bool engine;
  };
  const Case cases[] = {
      {"close-mid:5", false}, {"short-length", false}, {"oversized", false},
      {"close-mid:6", true},  {"short-length", true},  {"oversized", true},
  };
  SetTiming(m_control, kReconnectMs, 0);
  // In each round the first connection delivers "whole", then breaks its answer to the check, so
  // the check gives 0 and the control reconnects. The second connection delivers "whole" again and
  // answers properly. Hence exactly two events and a final check of 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fault) + (c.engine ? " engine" : " sync"));
    m_control->ClearEvents();
    FaultMode fault;
    ASSERT_TRUE(zel::servers::ParseFault(c.fault, fault));
    const wchar_t* property = c.engine ? L"EngineServer" : L"Server";
    std::unique_ptr<zel::servers::StandInServer> server;
    StandInOptions options;
    // The first connection gets a message broken by the fault, the next
    // ones a whole one.
    options.inject = c.engine ? EngineReply(7, "whole", 9) : SyncData(MessageRecord(L"whole"));
    if (c.engine) {
      server = std::make_unique<StandInEngineServer>();
    } else {
      server = std::make_unique<StandInSyncServer>();
    }
    ASSERT_TRUE(server->Start(options));
    // The fault is tied to connection 1 and has to be set before the property below, which makes
    // the control connect.
    server->SetConnectionFault(1, fault);
    // The fault breaks the first connection's answer to a check.
    Set(property, At(server->Port(), L"0"));
    // The check ends with the line, not at its 5 s bound.
    const ULONGLONG start = ::GetTickCount64();
    EXPECT_EQ(Long(c.engine ? L"EngineServerValid" : L"ServerValid"), 0);
    EXPECT_LT(::GetTickCount64() - start, 1500u);
    EXPECT_TRUE(PumpUntil([&] { return server->Accepted() >= 2; }, 3000));
    // Each connection's injected message comes whole, before the broken reply.
    ASSERT_TRUE(WaitForEvents(m_control, 2));
    PumpFor(200);
    const Event whole = c.engine ? Event{kOnEngineResponse, 9, L"whole"} : Event{kOnMessage, 0, L"whole"};
    EXPECT_EQ(Events(*m_control), (std::vector<Event>{whole, whole}));
    EXPECT_EQ(Long(c.engine ? L"EngineServerValid" : L"ServerValid"), 1);
    Set(property, L"");
  }
}

TEST_F(DirectConnectTest, RefusedAndDroppingServersLeaveTheWindowFree) {
  SetTiming(m_control, kReconnectMs, 0);
  for (const char* name : {"refuse", "accept-close"}) {
    SCOPED_TRACE(name);
    StandInSyncServer sync;
    StandInOptions options;
    ASSERT_TRUE(zel::servers::ParseFault(name, options.fault));
    ASSERT_TRUE(Start(sync, options));
    Set(L"Server", At(sync.Port()));
    // Timers and posted messages keep flowing while the line is down.
    const ULONGLONG start = ::GetTickCount64();
    PumpFor(3 * kReconnectMs);
    // Pumping for 600 ms must end before 1600 ms. A connection attempt that blocked the window's
    // thread would hold up the pump and break this limit.
    EXPECT_LT(::GetTickCount64() - start, 3 * kReconnectMs + 1000u);
    // Down, also between the retries of a dropping server.
    EXPECT_TRUE(PumpUntil([&] { return PanelPixels(m_control, kDarkRed) > 0; }, 2 * kReconnectMs));
    EXPECT_TRUE(Events(*m_control).empty());
    // Only this server accepts connections before it drops them, so retries can be counted here; a
    // refused attempt leaves no accept to count.
    if (options.fault.fault == Fault::kAcceptClose) {
      EXPECT_GE(sync.Accepted(), 2u);  // retried
    }
    Set(L"Server", L"");
  }
}

TEST_F(DirectConnectTest, MutatedRecordsNeverCrashAndFireOnlyWholeRecords) {
  StandInSyncServer sync;
  ASSERT_TRUE(Start(sync));
  StandInEngineServer engine;
  ASSERT_TRUE(Start(engine));
  std::vector<Bytes> samples = {SyncData(MessageRecord(L"abc")), SyncData({1, 0, 0, 0}),
                                SyncData({3, 0, 0, 0, 3, 'x', 'y', 'z'}),
                                EngineReply(7, "resp", 1), EngineReply(9, "status", 65535)};
  zel::testing::FuzzOptions options;
  options.count = 100;
  HostedControl* c = m_control;
  zel::testing::FuzzBytes(
      samples,
      [&](const Bytes& bytes) -> std::string {
        c->ClearEvents();
        // The first byte picks the server: sync samples begin with 3 and engine samples with 7 or
        // 9. A mutation can move a sample to the other side, and empty input goes to the sync
        // server.
        const bool toEngine = !bytes.empty() && bytes[0] >= 6;
        zel::servers::StandInServer& server =
            toEngine ? static_cast<zel::servers::StandInServer&>(engine)
                     : static_cast<zel::servers::StandInServer&>(sync);
        // The bytes go out when a connection opens, so they must be in place before the property
        // is set, which makes a new connection for each case.
        server.SetInject(bytes);
        const wchar_t* property = toEngine ? L"EngineServer" : L"Server";
        if (!c->SetProperty(property, At(server.Port(), L"0")).ok()) return "set failed";
        PumpFor(60);
        // The control still answers.
        if (c->GetProperty(L"Server").Text().empty()) return "no answer";
        // A text longer than what was sent came from nowhere.
        for (const Event& e : Events(*c))
          if (e.text.size() > bytes.size()) return "a text longer than the bytes sent";
        // An empty result means that the case passed; any other text is the reason for its
        // failure.
        return std::string();
      },
      options);
  Set(L"Server", L"");
  Set(L"EngineServer", L"");
}

TEST_F(DirectConnectTest, MalformedRecordsFireNothing) {
  // The DATA length around each record is right and only the record is bad. In the first, a count
  // of 5 units needs 10 bytes where 2 are left; in the second, 1 unit takes 2 bytes and one byte
  // remains.
  const Bytes cases[] = {
      {3, 0, 0, 0, 0xFF, 0xFE, 0xFF, 5, 'a', 0},       // prefix longer than the block
      {3, 0, 0, 0, 0xFF, 0xFE, 0xFF, 1, 'a', 0, 'b'},  // bytes after the text
      {3, 0, 0},                                       // shorter than a kind
      {3, 0, 0, 0, 0xFF},                              // a cut prefix
  };
  for (const Bytes& record : cases) {
    SCOPED_TRACE(zel::testing::Literal(record));
    m_control->ClearEvents();
    StandInSyncServer sync;
    StandInOptions options;
    options.inject = SyncData(record);
    const Bytes after = SyncData(MessageRecord(L"after"));
    // A good record follows in the same stream. Its arrival as the only event shows that the bad
    // one was dropped without losing the connection or the place where the next message starts.
    options.inject.insert(options.inject.end(), after.begin(), after.end());
    ASSERT_TRUE(Start(sync, options));
    Set(L"Server", At(sync.Port(), L"0"));
    ASSERT_TRUE(WaitForEvents(m_control, 1));
    PumpFor(100);
    EXPECT_EQ(Events(*m_control), (std::vector<Event>{{kOnMessage, 0, L"after"}}));
    Set(L"Server", L"");
  }
}

// Server texts as a host might set them: never a crash, and the value
// read back is always a host, the field mark and a port.
TEST_F(DirectConnectTest, MutatedServerTextsAreReadBackWhole) {
  StandInSyncServer sync;
  ASSERT_TRUE(Start(sync));
  const std::wstring port = std::to_wstring(sync.Port());
  zel::testing::TextGrammar grammar;
  grammar.delimiters = m_fm + L".:@ ";
  // Numbers at the edges of the port's range: 65536 is one more than 16 bits hold and 4294967296
  // one more than 32 bits hold, so both would become 0 if merely cut down.
  grammar.words = {L"127.0.0.1", L"localhost", port, L"0", L"65536", L"-1", L"4294967296"};
  zel::testing::FuzzOptions options;
  options.count = 150;
  options.grammar = grammar;
  const std::vector<std::wstring> samples = {
      At(sync.Port()), At(sync.Port(), L"0"), At(sync.Port(), L"250"), L"127.0.0.1",
      L"127.0.0.1" + m_fm + m_fm + L"100", m_fm + port};
  HostedControl* c = m_control;
  zel::testing::FuzzText(
      samples,
      [&](const std::wstring& text) -> std::string {
        if (!c->SetProperty(L"Server", text).ok()) return "set failed";
        const std::wstring back = c->GetProperty(L"Server").Text();
        // The last mark is the one before the port, since the keep-alive isn't read back. What
        // follows it must be digits alone, whatever was set.
        const size_t fm = back.rfind(m_fm);
        if (fm == std::wstring::npos) return "no field mark";
        const std::wstring digits = back.substr(fm + 1);
        if (digits.empty() || digits.find_first_not_of(L"0123456789") != std::wstring::npos)
          return "no port";
        return std::string();
      },
      options);
  Set(L"Server", L"");
}

// Texts the host sends: a broadcast arrives unchanged at the other
// control; every request is answered.
TEST_F(DirectConnectTest, MutatedTextsTravelWhole) {
  StandInSyncServer sync;
  ASSERT_TRUE(Start(sync));
  StandInEngineServer engine;
  ASSERT_TRUE(Start(engine));
  HostedControl* other = Add(1);
  ASSERT_NE(other, nullptr);
  Set(L"Server", At(sync.Port(), L"0"));
  Set(L"Server", At(sync.Port(), L"0"), other);
  Set(L"EngineServer", At(engine.Port(), L"0"));
  zel::testing::FuzzOptions options;
  options.count = 80;
  // The 300 letters don't fit a one-byte count, so they take the longer form of the prefix. Field
  // marks and line ends inside a text must pass as ordinary characters.
  const std::vector<std::wstring> samples = {L"hello", L"", L"a\r\nb", m_fm + L"x" + m_fm,
                                             std::wstring(300, L'z'), L"\x00e9\xd83d\xde00"};
  zel::testing::FuzzText(
      samples,
      [&](const std::wstring& text) -> std::string {
        other->ClearEvents();
        m_control->ClearEvents();
        if (!m_control->Call(L"Broadcast", {text}).ok()) return "broadcast failed";
        if (!m_control->Call(L"SendEngineRequest", {text}).ok()) return "request failed";
        if (!PumpUntil([&] { return !Events(*other).empty() && !Events(*m_control).empty(); }, 2000))
          return "no event";
        const std::vector<Event> got = Events(*other);
        if (got.size() != 1 || got[0].text != text) return "the broadcast changed";
        const std::vector<Event> answers = Events(*m_control);
        // rfind with position 0 can match only at the start, so this asks whether the answer
        // begins with "echo:". The rest of the answer isn't compared.
        if (answers.size() != 1 || answers[0].text.rfind(L"echo:", 0) != 0) return "no echo";
        return std::string();
      },
      options);
}

TEST_F(DirectConnectTest, DestroyingDuringAStallReturnsAndFreesTheTexts) {
  StandInSyncServer sync;
  StandInOptions options;
  // Many records, then silence.
  for (int i = 0; i < 20; ++i) {
    const Bytes one = SyncData(MessageRecord(L"queued"));
    options.inject.insert(options.inject.end(), one.begin(), one.end());
  }
  options.fault.fault = Fault::kNeverClose;
  ASSERT_TRUE(Start(sync, options));
  // Outlives the control under test, so that there is still a window to ask for the pending texts
  // at the end. It is never connected.
  HostedControl* other = Add(1);
  ASSERT_NE(other, nullptr);
  Set(L"Server", At(sync.Port(), L"0"));
  ::Sleep(300);  // the worker posts; nothing is pumped
  const ULONGLONG start = ::GetTickCount64();
  m_form.RemoveControl(m_control);
  // Removing the control from the form ends it, so the pointer must not be used again.
  m_control = nullptr;
  EXPECT_LT(::GetTickCount64() - start, 2500u);
  PumpFor(50);
  // The count is asked of the surviving control, so it covers texts posted for the one that is
  // gone. Zero means that the queued messages were freed although their window never handled them.
  EXPECT_EQ(::SendMessageW(other->window(), WM_DC_PENDING_TEXTS, 0, 0), 0);
}

}  // namespace
