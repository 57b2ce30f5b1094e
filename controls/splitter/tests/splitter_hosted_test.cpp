// The Splitter as the host platform hosts it: ZelControls.dll registered
// with regsvr32, the control created by ProgID in a container window of a
// run form, driven by name through IDispatch, dragged with messages, saved
// and loaded through its persistence interfaces; its member list against the
// library's type library.
#include <gtest/gtest.h>
#include <ocidl.h>
#include <olectl.h>
#include <windows.h>

#include <map>
#include <string>

#include "platform/openinsight/hostform/HostForm.h"
#include "controls/splitter/ZELSplitterCtrl.h"
#include "mfc/ole/TypeInfo.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/Regsvr32.h"

using zel::host::HostedControl;
using zel::host::HostForm;

namespace {

// The name both creates the control and is the text its own ProgID property must return, so the
// two cannot drift apart unnoticed.
constexpr wchar_t kProgId[] = L"ZEL.Splitter.1";
constexpr CLSID kClsid = CLSID_ZELSplitter;
constexpr IID kDiid = DIID__DZELSplitter;
constexpr IID kDiidEvents = DIID__DZELSplitterEvents;

using zel::testing::BesideTest;

// Returns 0 when registration succeeded; SetUpTestSuite turns that into the flag that each SetUp
// checks.
int Regsvr32() { return zel::testing::Regsvr32(L"ZelControls.dll"); }

// A property bag that answers the type asked for, as containers do.
struct MapBag : zel::testing::RecordingPropertyBag {
  MapBag() { m_bConvert = true; }
};

// Registration happens once for the suite, while the form and the first splitter are made anew for
// each test. Tests that need a second splitter add it themselves.
class SplitterHosted : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_registered = Regsvr32() == 0; }
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so a failed registration is reported as
    // such and not as a null m_a.
    ASSERT_TRUE(s_registered) << "regsvr32 of ZelControls.dll failed";
    ASSERT_TRUE(m_form.Create(::GetModuleHandleW(nullptr)));
    ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
    // A bar 6 wide and 200 high. The drag tests rely on these numbers: they press 3 pixels into it
    // and expect 6 and 200 back in the event.
    m_a = Add({100, 20, 106, 220});
    ASSERT_NE(m_a, nullptr);
  }
  HostedControl* Add(const RECT& rc) {
    // Preset to a failure, so the message below never prints an uninitialised code.
    HRESULT hr = E_FAIL;
    HostedControl* p = m_form.AddControl(kProgId, rc, zel::host::Container::AtlAxWin, &hr);
    // The fatal assertions need a void function, so this one only records the failure. Callers
    // must test the result for null before using it.
    EXPECT_NE(p, nullptr) << std::hex << hr;
    if (p != nullptr) {
      // Events are recorded from creation on; a test that counts them clears the list first.
      EXPECT_EQ(p->RecordEvents(), S_OK);
    }
    return p;
  }
  static inline bool s_registered = false;
  HostForm m_form;
  HostedControl* m_a = nullptr;
};

TEST_F(SplitterHosted, PropertiesByName) {
  EXPECT_EQ(m_a->GetProperty(L"Orientation").Text(), L"Vertical");
  EXPECT_EQ(m_a->GetProperty(L"ProgID").Text(), kProgId);
  // The text is read without regard to case and comes back in its full spelling: horizontal in,
  // Horizontal out.
  ASSERT_TRUE(m_a->SetProperty(L"Orientation", L"horizontal").ok());
  EXPECT_EQ(m_a->GetProperty(L"Orientation").Text(), L"Horizontal");
  // A margin cannot be negative, so -5 is stored as 0. PriorityLevel below is signed and keeps its
  // -2.
  ASSERT_TRUE(m_a->SetProperty(L"LeftMargin", -5L).ok());
  EXPECT_EQ(m_a->GetProperty(L"LeftMargin").Long(), 0);
  ASSERT_TRUE(m_a->SetProperty(L"TopMargin", 12L).ok());
  EXPECT_EQ(m_a->GetProperty(L"TopMargin").Long(), 12);
  ASSERT_TRUE(m_a->SetProperty(L"PriorityLevel", -2L).ok());
  EXPECT_EQ(m_a->GetProperty(L"PriorityLevel").Long(), -2);
  ASSERT_TRUE(m_a->SetProperty(L"TrackFill", L"Blue").ok());
  EXPECT_EQ(m_a->GetProperty(L"TrackFill").Text(), L"Blue");
  DISPID id = 0;
  EXPECT_EQ(m_a->IdOfName(L"ShowGripper", &id), S_OK);
  // Clients may bind to the number and not the name, so the DISPID must stay 8.
  EXPECT_EQ(id, 8);
  EXPECT_NE(m_a->IdOfName(L"Splitter", &id), S_OK);
}

TEST_F(SplitterHosted, IdentityAndTypeName) {
  zel::testing::ExpectControlIdentity(m_a->unknown(), kClsid, L"ZEL Splitter Control");
}

TEST_F(SplitterHosted, DragFiresOnSplitterMoveInFormCoordinates) {
  // The border persisted or set before creation is dropped by the window.
  EXPECT_EQ(::GetWindowLongW(m_a->window(), GWL_STYLE) & WS_BORDER, 0);
  // Dropping whatever came in earlier lets the size of 1 below count this drag alone.
  m_a->ClearEvents();
  m_a->SendMouse(WM_LBUTTONDOWN, {3, 50}, MK_LBUTTON);
  EXPECT_EQ(::GetCapture(), m_a->window());
  // The point lies left of the bar's window and still reaches it, because the press took the
  // capture. The y change of 30 must leave no trace in the event.
  m_a->SendMouse(WM_MOUSEMOVE, {-27, 80}, MK_LBUTTON);
  m_a->SendMouse(WM_LBUTTONUP, {-27, 80});
  EXPECT_EQ(::GetCapture(), nullptr);
  ASSERT_EQ(m_a->events().size(), 1u);
  const auto& e = m_a->events()[0];
  EXPECT_EQ(e.dispid, 1);
  // The reserved IID argument of Invoke is accepted either as IID_NULL or as the event interface.
  EXPECT_TRUE(::IsEqualIID(e.iid, IID_NULL) || ::IsEqualIID(e.iid, kDiidEvents));
  ASSERT_EQ(e.args.size(), 4u);
  RECT w;
  ::GetWindowRect(m_a->window(), &w);
  // The expected origin is taken from the real window and converted to form coordinates, so the
  // test does not depend on where the form stands on the screen.
  POINT pt = {w.left, w.top};
  ::ScreenToClient(m_form.hwnd(), &pt);
  // The cursor went from 3 to -27, which is -30. A window at form x 100 is therefore reported at
  // 70, with top, width and height unchanged.
  EXPECT_EQ(e.args[0].get().lVal, pt.x - 30);
  EXPECT_EQ(e.args[1].get().lVal, pt.y);
  EXPECT_EQ(e.args[2].get().lVal, 6);
  EXPECT_EQ(e.args[3].get().lVal, 200);
}

TEST_F(SplitterHosted, EqualPriorityNeighbourStopsTheDrag) {
  HostedControl* b = Add({250, 20, 256, 220});
  ASSERT_NE(b, nullptr);
  struct Case {
    long nA, nB;
    bool bLimited;
  };
  // The neighbour stops the bar at equal or higher priority; only a dragged bar of higher priority
  // passes it.
  for (const Case& c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 3, true}}) {
    ASSERT_TRUE(m_a->SetProperty(L"PriorityLevel", c.nA).ok());
    ASSERT_TRUE(b->SetProperty(L"PriorityLevel", c.nB).ok());
    m_a->SendMouse(WM_LBUTTONDOWN, {3, 50}, MK_LBUTTON);
    RECT clip;
    ::GetClipCursor(&clip);
    RECT rb;
    ::GetWindowRect(b->window(), &rb);
    // The right side of a clip is exclusive. With the neighbour at 250 the clip ends at 248 and
    // the last cursor position is 247; pressed 3 pixels in, the bar then covers 244 to 250 and
    // just touches it.
    if (c.bLimited)
      EXPECT_EQ(clip.right, rb.left - 2) << c.nA << " " << c.nB;
    else
      EXPECT_GT(clip.right, rb.right) << c.nA << " " << c.nB;
    // Ends the drag before the next case changes the priorities and presses again.
    m_a->SendMouse(WM_LBUTTONUP, {3, 50});
  }
  ::ClipCursor(nullptr);
}

TEST_F(SplitterHosted, EscapeMessageCancelsWithoutEvent) {
  m_a->ClearEvents();
  m_a->SendMouse(WM_LBUTTONDOWN, {3, 50}, MK_LBUTTON);
  ASSERT_EQ(::GetCapture(), m_a->window());
  ::PostMessageW(m_a->window(), ZEL_WM_SPLITTERCANCELTRACK, 0, 0);
  // The cancel was posted, so nothing happens until this thread pumps its messages.
  zel::testing::PumpUntil([&] { return ::GetCapture() == nullptr; }, 2000);
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_EQ(::FindWindowW(nullptr, L"Splitter Track Window"), nullptr);
  // The user still lets go of the button after a cancel; that late release must not fire the move
  // event.
  m_a->SendMouse(WM_LBUTTONUP, {3, 50});
  EXPECT_TRUE(m_a->events().empty());
}

// The cursor clip is system-wide: a splitter removed mid-drag must lift it.
TEST_F(SplitterHosted, RemovedDuringDragLiftsTheClip) {
  ::ClipCursor(nullptr);
  RECT rcFree;
  ::GetClipCursor(&rcFree);
  HostedControl* b = Add({300, 20, 306, 220});
  ASSERT_NE(b, nullptr);
  b->SendMouse(WM_LBUTTONDOWN, {3, 50}, MK_LBUTTON);
  RECT clip;
  ::GetClipCursor(&clip);
  // Without this check the comparisons after the removal would also pass if the press had never
  // clipped the cursor.
  ASSERT_NE(clip.right - clip.left, rcFree.right - rcFree.left) << "the drag clipped nothing";
  m_form.RemoveControl(b);
  ::GetClipCursor(&clip);
  EXPECT_EQ(clip.left, rcFree.left);
  EXPECT_EQ(clip.right, rcFree.right);
  EXPECT_EQ(clip.top, rcFree.top);
  EXPECT_EQ(clip.bottom, rcFree.bottom);
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_EQ(::FindWindowW(nullptr, L"Splitter Track Window"), nullptr);
  ::ClipCursor(nullptr);
}

TEST_F(SplitterHosted, StreamAndPropertyBagRoundTrips) {
  // Each value set here differs from its default, so a load that did nothing cannot pass.
  // TrackFill stays unset to show that a default survives as well.
  ASSERT_TRUE(m_a->SetProperty(L"Orientation", L"H").ok());
  ASSERT_TRUE(m_a->SetProperty(L"ShowGripper", 1L).ok());
  ASSERT_TRUE(m_a->SetProperty(L"RightMargin", 7L).ok());
  ASSERT_TRUE(m_a->SetProperty(L"PriorityLevel", 4L).ok());
  ASSERT_TRUE(m_a->SetProperty(L"Background", L"Red").ok());

  IPersistStreamInit* pPsi = nullptr;
  ASSERT_EQ(m_a->unknown()->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&pPsi)),
            S_OK);
  IStream* pStm = nullptr;
  // TRUE hands the memory to the stream, which frees it on its last release.
  ASSERT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &pStm), S_OK);
  EXPECT_EQ(pPsi->Save(pStm, TRUE), S_OK);
  pPsi->Release();

  MapBag bag;
  IPersistPropertyBag* pPpb = nullptr;
  ASSERT_EQ(
      m_a->unknown()->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&pPpb)),
      S_OK);
  // The last TRUE asks for all properties, including those that still have their default.
  EXPECT_EQ(pPpb->Save(&bag, TRUE, TRUE), S_OK);
  pPpb->Release();
  EXPECT_EQ(bag.m_values.count(L"VerMajor"), 1u);
  EXPECT_EQ(bag.m_values.count(L"_ExtentX"), 0u) << "the extent is not exchanged";

  // Pass 0 loads from the stream and pass 1 from the bag, each into a fresh splitter that is
  // removed before the next one takes its place.
  for (int nWay = 0; nWay < 2; ++nWay) {
    HostedControl* b = Add({300, 20, 306, 220});
    ASSERT_NE(b, nullptr);
    if (nWay == 0) {
      LARGE_INTEGER zero = {};
      // Saving left the position at the end of the data, so the stream is rewound before it is
      // read.
      pStm->Seek(zero, STREAM_SEEK_SET, nullptr);
      IPersistStreamInit* p = nullptr;
      ASSERT_EQ(b->unknown()->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&p)),
                S_OK);
      EXPECT_EQ(p->Load(pStm), S_OK);
      p->Release();
    } else {
      IPersistPropertyBag* p = nullptr;
      ASSERT_EQ(b->unknown()->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&p)),
                S_OK);
      EXPECT_EQ(p->Load(&bag, nullptr), S_OK);
      p->Release();
    }
    EXPECT_EQ(b->GetProperty(L"Orientation").Text(), L"Horizontal") << nWay;
    EXPECT_EQ(b->GetProperty(L"ShowGripper").Long(), 1) << nWay;
    EXPECT_EQ(b->GetProperty(L"RightMargin").Long(), 7) << nWay;
    EXPECT_EQ(b->GetProperty(L"PriorityLevel").Long(), 4) << nWay;
    EXPECT_EQ(b->GetProperty(L"Background").Text(), L"Red") << nWay;
    EXPECT_EQ(b->GetProperty(L"TrackFill").Text(), L"None") << nWay;
    m_form.RemoveControl(b);
  }
  pStm->Release();
}

TEST_F(SplitterHosted, EmptyBagKeepsTheDefaults) {
  HostedControl* b = Add({300, 20, 306, 220});
  ASSERT_NE(b, nullptr);
  MapBag bag;
  IPersistPropertyBag* p = nullptr;
  ASSERT_EQ(b->unknown()->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&p)),
            S_OK);
  // The result is deliberately left open; only the values afterwards count.
  p->Load(&bag, nullptr);
  p->Release();
  EXPECT_EQ(b->GetProperty(L"Orientation").Text(), L"Vertical");
  EXPECT_EQ(b->GetProperty(L"Background").Text(), L"None");
  EXPECT_EQ(b->GetProperty(L"LeftMargin").Long(), 0);
}

// --- The member list against the library's type library ---

TEST(SplitterTypeLib, MembersMatchTheTypeLibrary) {
  // The event entry gives DISPID 1, the name and four arguments, the same shape the drag test
  // receives.
  zel::testing::ExpectClassMatchesTypeLibrary(CZELSplitterCtrl::GetThisDispatchMap(), kDiid,
                                              kDiidEvents, {{1, L"OnSplitterMove", 4}}, kClsid,
                                              L"ZELSplitter", L"ZEL Splitter Control");
}

}  // namespace
