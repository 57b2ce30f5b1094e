// The Tree as the host platform hosts it: ZelControls.dll registered with
// regsvr32, the control created by ProgID in an "AtlAxWin" site of a run
// form: its identity, its first look, its version-only persistence through
// a property bag and a stream, and its member list against the library's
// type library.
#include <gtest/gtest.h>
#include <ocidl.h>
#include <olectl.h>
#include <windows.h>

#include "controls/tree/ZELTreeCtrl.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/Regsvr32.h"

using zel::host::HostedControl;

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Tree.1";

// Serves in both directions: Save writes into it and Load reads from it, with the values held in
// m_values under their property names.
struct MapBag : zel::testing::RecordingPropertyBag {
  MapBag() { m_bConvert = true; }
};

class TreeHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the set-up would carry on with a form that may not exist.
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
    // The form is already visible at this point, shown without being activated; the pixel test
    // needs that, as a hidden window has nothing to read.
    m_a = Add();
    // A fatal failure here makes googletest skip the test body, so the tests use m_a without
    // checking it again.
    ASSERT_NE(m_a, nullptr);
  }
  HostedControl* Add() { return AddControl(kProgId, {10, 10, 310, 210}); }
  // Converts a copy, so the bag keeps the value as it was recorded, and a number or its text form
  // both compare as a long. A missing name makes at() throw, which fails the test.
  static int Version(MapBag& bag, LPCWSTR name) {
    COleVariant v = bag.m_values.at(name);
    EXPECT_EQ(::VariantChangeType(&v, &v, 0, VT_I4), S_OK);
    return V_I4(&v);
  }
  HostedControl* m_a = nullptr;
};

TEST_F(TreeHosted, IdentityAndControlTableRow) {
  zel::testing::ExpectControlIdentity(m_a->unknown(), CLSID_ZELTree, L"ZEL Tree Control");
  EXPECT_EQ(m_a->GetProperty(L"ProgID").Text(), kProgId);
  ASSERT_NE(m_a->window(), nullptr);
  // The private query of the control's table index.
  EXPECT_EQ(::SendMessageW(m_a->window(), 0x470, 0, 0), 14);
}

TEST_F(TreeHosted, FirstLookIsTheWindowColourInsideTheBorder) {
  HWND h = m_a->window();
  ASSERT_NE(h, nullptr);
  // The border is the extended client edge, which lies outside the client area; the next check
  // rules out a plain border and both scroll bars on the empty tree.
  EXPECT_NE(::GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(::GetWindowLongW(h, GWL_STYLE) & (WS_BORDER | WS_VSCROLL | WS_HSCROLL), 0);
  ::RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  RECT rc;
  ::GetClientRect(h, &rc);
  // RDW_UPDATENOW has painted the window before RedrawWindow returned, so the pixels can be read
  // without pumping messages.
  HDC dc = ::GetDC(h);
  const COLORREF window = ::GetSysColor(COLOR_WINDOW);
  EXPECT_EQ(::GetPixel(dc, rc.right / 2, rc.bottom / 2), window);
  EXPECT_EQ(::GetPixel(dc, 1, 1), window);
  // The right and bottom of the client rectangle are exclusive, so this point is one pixel in from
  // the last one, mirroring (1, 1).
  EXPECT_EQ(::GetPixel(dc, rc.right - 2, rc.bottom - 2), window);
  ::ReleaseDC(h, dc);
}

TEST_F(TreeHosted, SavesOnlyTheVersion) {
  MapBag bag;
  IPersistPropertyBag* pPpb = Query<IPersistPropertyBag>(m_a, IID_IPersistPropertyBag);
  ASSERT_NE(pPpb, nullptr);
  // The second TRUE asks for all properties, even those at their defaults, so a name absent from
  // the bag is one the control does not persist.
  EXPECT_EQ(pPpb->Save(&bag, TRUE, TRUE), S_OK);
  // Released before the assertion below, which would leave the function on failure and leak the
  // reference.
  pPpb->Release();
  ASSERT_EQ(bag.m_values.size(), 2u);
  EXPECT_EQ(Version(bag, L"VerMajor"), 1);
  EXPECT_EQ(Version(bag, L"VerMinor"), 0);
}

TEST_F(TreeHosted, LoadsAnyVersionAndKeepsWritingItsOwn) {
  // Pass 0 loads version 9.4 with an extra Indent, pass 1 an empty bag. Both must load with S_OK
  // and save just 1 and 0, so neither the foreign version nor Indent is carried over.
  for (int nWay = 0; nWay < 2; ++nWay) {
    SCOPED_TRACE(nWay);
    HostedControl* b = Add();
    ASSERT_NE(b, nullptr);
    MapBag in;
    if (nWay == 0) {
      in.m_values[L"VerMajor"] = COleVariant(9L);
      in.m_values[L"VerMinor"] = COleVariant(4L);
      in.m_values[L"Indent"] = COleVariant(L"40");
    }
    IPersistPropertyBag* p = Query<IPersistPropertyBag>(b, IID_IPersistPropertyBag);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Load(&in, nullptr), S_OK);
    MapBag out;
    EXPECT_EQ(p->Save(&out, TRUE, TRUE), S_OK);
    p->Release();
    ASSERT_EQ(out.m_values.size(), 2u);
    EXPECT_EQ(Version(out, L"VerMajor"), 1);
    EXPECT_EQ(Version(out, L"VerMinor"), 0);
    m_form.RemoveControl(b);
  }
}

TEST_F(TreeHosted, StreamRoundTrip) {
  IPersistStreamInit* pPsi = Query<IPersistStreamInit>(m_a, IID_IPersistStreamInit);
  ASSERT_NE(pPsi, nullptr);
  IStream* pStm = nullptr;
  // TRUE hands the memory to the stream, which frees it on its last Release.
  ASSERT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &pStm), S_OK);
  EXPECT_EQ(pPsi->Save(pStm, TRUE), S_OK);
  pPsi->Release();
  ULARGE_INTEGER size = {};
  LARGE_INTEGER zero = {};
  // Moving by zero from the current position reports where Save stopped, which is the number of
  // bytes written to this new stream.
  pStm->Seek(zero, STREAM_SEEK_CUR, &size);
  EXPECT_GT(size.QuadPart, 0u);
  HostedControl* b = Add();
  ASSERT_NE(b, nullptr);
  // Save left the position at the end; without the rewind Load would find nothing to read.
  pStm->Seek(zero, STREAM_SEEK_SET, nullptr);
  IPersistStreamInit* p = Query<IPersistStreamInit>(b, IID_IPersistStreamInit);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Load(pStm), S_OK);
  p->Release();
  pStm->Release();
  EXPECT_EQ(b->GetProperty(L"ProgID").Text(), kProgId);
  m_form.RemoveControl(b);
}

TEST(TreeTypeLib, MembersMatchTheTypeLibrary) {
  // Each row is an event's dispatch id, name and argument count: BeforeUpdate is 14 with 3, as in
  // the record "14:A|Omega|Alpha" of the keyboard tests. No control is created; the dispatch map
  // comes from a static call.
  zel::testing::ExpectClassMatchesTypeLibrary(CZELTreeCtrl::GetThisDispatchMap(), DIID__DZELTree,
                                              DIID__DZELTreeEvents,
                                              {{1, L"OnBalloonClick", 4},
                                               {2, L"OnClick", 5},
                                               {3, L"OnDblClick", 5},
                                               {4, L"OnItemExpand", 2},
                                               {5, L"OnItemCheck", 2},
                                               {6, L"OnDragStart", 3},
                                               {7, L"OnDragEnter", 4},
                                               {8, L"OnDragExit", 4},
                                               {9, L"OnDrop", 6},
                                               {10, L"OnVScroll", 1},
                                               {11, L"OnSelChange", 1},
                                               {12, L"OnChar", 5},
                                               {13, L"OnModifyKey", 3},
                                               {14, L"BeforeUpdate", 3},
                                               {15, L"AfterUpdate", 3},
                                               {16, L"OnEditAbort", 2},
                                               {17, L"OnOutlookMsgDrop", 2},
                                               {18, L"OnItemClose", 1}},
                                              CLSID_ZELTree, L"ZELTree", L"ZEL Tree Control");
}

}  // namespace
