// Subclassed controls (their window of a system class) get the notices
// their window gives its parent back as OCM_COMMAND and OCM_NOTIFY: from a
// reflector window the framework puts between when the container does not
// say it reflects, from the container itself when it does; once either way.
#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include <vector>

#include "TestControlAndSite.h"

namespace {

using zel::testing::ClassOf;
using zel::testing::FakeSite;
using zel::testing::Query;

// A control whose window is an edit box.
class CEditBoxControl : public COleControl {
  DECLARE_DYNCREATE(CEditBoxControl)
 public:
  // No interface IDs are given, since these tests use neither a dispatch nor an event interface of
  // the control.
  CEditBoxControl() { InitializeIIDs(nullptr, nullptr); }
  // The window class is set before the base class runs, so the base already sees EDIT in the
  // structure it works on.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    cs.lpszClass = L"EDIT";
    return COleControl::PreCreateWindow(cs);
  }
  BOOL IsSubclassedControl() override { return m_bSubclassed; }

  // IsSubclassedControl answers with this, so a test that changes it must do so before Activate
  // creates the window.
  BOOL m_bSubclassed = TRUE;
  std::vector<UINT> m_commands;
  std::vector<UINT> m_notifies;

 protected:
  afx_msg LRESULT OnOcmCommand(WPARAM wParam, LPARAM) {
    // The high word of wParam is the notification code and the low word is the control's ID, so
    // only the code is kept.
    m_commands.push_back(HIWORD(wParam));
    return 0;
  }
  afx_msg LRESULT OnOcmNotify(WPARAM, LPARAM lParam) {
    // The header belongs to the sender and is good only while the message is being handled, so the
    // code is copied out and the pointer is not kept.
    m_notifies.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CEditBoxControl, COleControl)

BEGIN_MESSAGE_MAP(CEditBoxControl, COleControl)
ON_MESSAGE(OCM_COMMAND, OnOcmCommand)
ON_MESSAGE(OCM_NOTIFY, OnOcmNotify)
END_MESSAGE_MAP()

constexpr UINT kNoticeCode = 4321;

// A container window that reflects WM_NOTIFY itself.
LRESULT CALLBACK ReflectingHostProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The notice goes back to the window named in its own header with both parameters unchanged, and
  // the control's result becomes the sender's result. WM_COMMAND is not reflected here, so a test
  // with this host can expect entries in m_notifies only.
  if (message == WM_NOTIFY)
    return ::SendMessageW(reinterpret_cast<NMHDR*>(lParam)->hwndFrom, OCM_NOTIFY, wParam, lParam);
  return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

class Reflector : public ::testing::Test {
 protected:
  void SetUp() override {
    m_hWndHost = zel::testing::CreateHostWindow();
    // Left, top, right and bottom: a place 100 wide and 50 high in the host window.
    m_pSite = new FakeSite(m_hWndHost, RECT{10, 20, 110, 70});
    m_pControl = new CEditBoxControl;
    m_pObject = Query<IOleObject>(m_pControl->GetControllingUnknown(), IID_IOleObject);
    // This gives up the reference the control was created with. The one in m_pObject now keeps the
    // control alive, and m_pControl is a plain pointer that is good only as long as that one is
    // held.
    m_pControl->GetControllingUnknown()->Release();
  }
  void TearDown() override {
    // The control lets go of the site before either is released, and the host window goes last
    // because the control's windows are below it.
    m_pObject->SetClientSite(nullptr);
    m_pObject->Release();
    m_pSite->Release();
    ::DestroyWindow(m_hWndHost);
  }
  // Whatever decides on the reflector, m_nMessageReflect at the site or m_bSubclassed at the
  // control, must be set before this call.
  void Activate() {
    m_pObject->SetClientSite(m_pSite);
    ASSERT_EQ(m_pObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, m_pSite, 0, m_hWndHost,
                                &m_pSite->m_rcPos),
              S_OK);
    ASSERT_NE(m_pControl->GetSafeHwnd(), nullptr);
  }
  // Sends to whichever window is the parent, reflector or host, so one helper serves both routes.
  // The send is synchronous: the header may live on the stack, and m_notifies is filled on return.
  void Notify() {
    NMHDR header = {m_pControl->GetSafeHwnd(), 7, kNoticeCode};
    ::SendMessageW(::GetParent(m_pControl->GetSafeHwnd()), WM_NOTIFY, 7,
                   reinterpret_cast<LPARAM>(&header));
  }
  // The screen rectangle is mapped as two points into the client area of hWndParent.
  static CRect RectIn(HWND hWnd, HWND hWndParent) {
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    ::MapWindowPoints(nullptr, hWndParent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }

  HWND m_hWndHost = nullptr;
  FakeSite* m_pSite = nullptr;
  CEditBoxControl* m_pControl = nullptr;
  IOleObject* m_pObject = nullptr;
};

TEST_F(Reflector, WithoutAReflectingContainerTheReflectorCarriesTheNotices) {
  for (int nAmbient : {-1, 0}) {
    SCOPED_TRACE(nAmbient);
    // The framework has already run SetUp once. Each round replaces that set with a new one, so
    // the control's lists start empty; the last set is left for the final TearDown.
    TearDown();
    SetUp();
    m_pSite->m_nMessageReflect = nAmbient;
    Activate();
    HWND hWndReflector = m_pControl->GetReflectorWindow();
    ASSERT_NE(hWndReflector, nullptr);
    EXPECT_EQ(::GetParent(m_pControl->GetSafeHwnd()), hWndReflector);
    EXPECT_EQ(::GetParent(hWndReflector), m_hWndHost);
    EXPECT_EQ(ClassOf(hWndReflector), L"ZelOleReflector");
    EXPECT_EQ(RectIn(hWndReflector, m_hWndHost), CRect(10, 20, 110, 70));
    // The control fills the reflector from its origin: 110 - 10 = 100 wide and 70 - 20 = 50 high.
    EXPECT_EQ(RectIn(m_pControl->GetSafeHwnd(), hWndReflector), CRect(0, 0, 100, 50));

    m_pControl->SetWindowText(L"typed");
    // An edit box sends EN_UPDATE before EN_CHANGE. Comparing the whole list also catches a notice
    // that arrives twice.
    EXPECT_EQ(m_pControl->m_commands, (std::vector<UINT>{EN_UPDATE, EN_CHANGE}));
    Notify();
    EXPECT_EQ(m_pControl->m_notifies, std::vector<UINT>{kNoticeCode});
  }
}

TEST_F(Reflector, TheReflectorFollowsTheControlsPlaceAndGoesWithIt) {
  Activate();
  HWND hWndReflector = m_pControl->GetReflectorWindow();
  ASSERT_NE(hWndReflector, nullptr);
  auto* pInPlace =
      Query<IOleInPlaceObject>(m_pControl->GetControllingUnknown(), IID_IOleInPlaceObject);
  ASSERT_NE(pInPlace, nullptr);
  const RECT rcPos = {30, 40, 230, 100};
  // The clip cuts the right half off: the position is 200 wide, of which 100 stay visible.
  const RECT rcClip = {30, 40, 130, 100};
  EXPECT_EQ(pInPlace->SetObjectRects(&rcPos, &rcClip), S_OK);
  EXPECT_EQ(RectIn(hWndReflector, m_hWndHost), CRect(30, 40, 230, 100));
  EXPECT_EQ(RectIn(m_pControl->GetSafeHwnd(), hWndReflector), CRect(0, 0, 200, 60));
  // The clipping is the reflector's.
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  // GetWindowRgn copies into a region that must already exist, and returns ERROR when the window
  // has none set.
  EXPECT_NE(::GetWindowRgn(hWndReflector, hRgn), ERROR);
  CRect rcRgn;
  ::GetRgnBox(hRgn, &rcRgn);
  // A window region counts from the window's own corner: 130 - 30 = 100 and 100 - 40 = 60.
  EXPECT_EQ(rcRgn, CRect(0, 0, 100, 60));
  ::DeleteObject(hRgn);

  EXPECT_EQ(pInPlace->InPlaceDeactivate(), S_OK);
  pInPlace->Release();
  EXPECT_EQ(m_pControl->GetSafeHwnd(), nullptr);
  EXPECT_EQ(m_pControl->GetReflectorWindow(), nullptr);
  // The handle saved earlier is needed here, because the control no longer knows its reflector.
  EXPECT_FALSE(::IsWindow(hWndReflector));
}

TEST_F(Reflector, AReflectingContainerGetsNoReflectorAndEachNoticeArrivesOnce) {
  ::SetWindowLongPtrW(m_hWndHost, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ReflectingHostProc));
  // Both the window procedure and the ambient value must be in place before activation, when the
  // control asks for the value.
  m_pSite->m_nMessageReflect = 1;
  Activate();
  EXPECT_EQ(m_pControl->GetReflectorWindow(), nullptr);
  EXPECT_EQ(::GetParent(m_pControl->GetSafeHwnd()), m_hWndHost);
  EXPECT_EQ(m_pSite->Count("Ambient(" + std::to_string(DISPID_AMBIENT_MESSAGEREFLECT) + ")"), 1);
  Notify();
  EXPECT_EQ(m_pControl->m_notifies, std::vector<UINT>{kNoticeCode});
}

TEST_F(Reflector, AControlOfTheFrameworksClassNeverGetsOne) {
  // PreCreateWindow still puts in EDIT; only the answer of IsSubclassedControl differs from the
  // other tests.
  m_pControl->m_bSubclassed = FALSE;
  Activate();
  EXPECT_EQ(m_pControl->GetReflectorWindow(), nullptr);
  EXPECT_EQ(::GetParent(m_pControl->GetSafeHwnd()), m_hWndHost);
  // Nobody asked the container.
  EXPECT_EQ(m_pSite->Count("Ambient(" + std::to_string(DISPID_AMBIENT_MESSAGEREFLECT) + ")"), 0);
}

}  // namespace
