// The host-form tests' probe control: a COleControl in a DLL of its own. It
// fills its bounds with Color inside a 1-pixel black frame, counts how often
// its properties were reset to their defaults (InitNew), and turns a left
// button press and a key press into events.
#include <windows.h>

#include <olectl.h>

#include "HostProbeIds.h"
#include "mfc/ole/Control.h"
#include "mfc/ole/ComEntry.h"
#include "mfc/ole/ControlModule.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/Register.h"
#include "mfc/ole/TypeInfo.h"
#include "zel/testing/ProbeDll.h"

namespace {

// The string resource that holds the control's type name; IMPLEMENT_OLECTLTYPE and UpdateRegistry
// both pass it, so the id must exist in this DLL's resources.
constexpr UINT kIdsTypeName = 101;

}  // namespace

class CHostProbe : public COleControl {
  DECLARE_DYNCREATE(CHostProbe)
 public:
  CHostProbe() {
    InitializeIIDs(&hostprobe::kDiid, &hostprobe::kDiidEvents);
    SetInitialSize(hostprobe::kNaturalWidth, hostprobe::kNaturalHeight);
  }

  void DoPropExchange(CPropExchange* pPX) override {
    // The high word is the major version and the low word the minor, so 0x00010000 is 1.0. Saved
    // state is read back in the order written here, version, extent, then Color, so reordering
    // these calls would misread state already stored.
    ExchangeVersion(pPX, 0x00010000);
    ExchangeExtent(pPX);
    PX_Color(pPX, L"Color", m_clrFill, hostprobe::kDefaultColor);
  }

  void OnResetState() override {
    ++m_nResets;
    // The base class resets by running DoPropExchange with the defaults, which is what replaces
    // kUnsetColor in m_clrFill.
    COleControl::OnResetState();
  }

  void OnDraw(CDC* pDC, const CRect& rcBounds, const CRect&) override {
    COLORREF clr = RGB(255, 255, 255);
    // An OLE_COLOR may name a system colour instead of an RGB value: 0x80000005, for example,
    // becomes the current window background. A value that cannot be translated is painted white.
    if (FAILED(::OleTranslateColor(m_clrFill, nullptr, &clr))) clr = RGB(255, 255, 255);
    pDC->FillSolidRect(rcBounds, clr);
    // The frame is drawn after the fill because it covers the outermost pixels of the same
    // rectangle. The brush belongs to this call and has to be deleted on each draw.
    HBRUSH hFrame = ::CreateSolidBrush(hostprobe::kFrameColor);
    ::FrameRect(pDC->GetSafeHdc(), &rcBounds, hFrame);
    ::DeleteObject(hFrame);
  }

  // The member list names this as Color's change notification; the new value is already in
  // m_clrFill, so only a repaint remains.
  void OnColorChanged() { InvalidateControl(); }
  long GetResetCount() { return m_nResets; }

  BSTR Join(LPCTSTR lpszFirst, LPCTSTR lpszSecond) {
    CString s(lpszFirst);
    s += L"|";
    s += lpszSecond;
    // Allocates a new BSTR that the caller must free. "a" and "b" give "a|b", and two empty texts
    // give "|".
    return s.AllocSysString();
  }

  // ThrowError leaves by an exception, which reaches an Automation caller as a failed call with
  // this description.
  void Fail(LPCTSTR lpszDescription) { ThrowError(CTL_E_ILLEGALFUNCTIONCALL, lpszDescription); }

  // A window handle passed as the host passes one, as a long.
  void HideWindow(long nWindow) {
    ::ShowWindow(reinterpret_cast<HWND>(static_cast<LONG_PTR>(nWindow)), SW_HIDE);
  }

  // A repeating timer of the period that repaints at its first tick and at
  // its kLateTick-th, and at no other.
  void Tick(long nPeriod) {
    // Setting the timer again under the same id replaces the running one, so a second Tick
    // restarts the count as well as the period.
    m_nTicks = 0;
    SetTimer(kTickTimer, static_cast<UINT>(nPeriod), nullptr);
  }

  OLE_COLOR m_clrFill = hostprobe::kUnsetColor;

 protected:
  afx_msg void OnLButtonDown(UINT, CPoint point) {
    // The parameter string must match the arguments after it in number and type, since FireEvent
    // reads them as variable arguments. The point is in client pixels.
    FireEvent(hostprobe::kEventClicked, EVENT_PARAM(VTS_I4 VTS_I4), static_cast<long>(point.x),
              static_cast<long>(point.y));
  }
  afx_msg void OnKeyDown(UINT nChar, UINT, UINT) {
    // This is the virtual-key code, not a character: the A key sends 65 with or without Shift.
    FireEvent(hostprobe::kEventKeyDown, EVENT_PARAM(VTS_I4), static_cast<long>(nChar));
  }
  afx_msg void OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kTickTimer) {
      COleControl::OnTimer(nIDEvent);
      return;
    }
    ++m_nTicks;
    if (m_nTicks == 1 || m_nTicks == hostprobe::kLateTick) {
      // With a period of 100, the colour changes after about 100 ms and again after about 5
      // seconds; ticks 2 to 49 only count. The member is written directly, so Color reads back as
      // the tick colour too.
      m_clrFill = m_nTicks == 1 ? hostprobe::kTickedColor : hostprobe::kLateColor;
      InvalidateControl();
    }
  }

 private:
  static constexpr UINT_PTR kTickTimer = 7;
  long m_nResets = 0;
  int m_nTicks = 0;

  DECLARE_OLECREATE_EX(CHostProbe)
  DECLARE_OLECTLTYPE(CHostProbe)
  DECLARE_OLETYPELIB(CHostProbe)
  DECLARE_MESSAGE_MAP()
  DECLARE_DISPATCH_MAP()
  DECLARE_EVENT_MAP()
};

IMPLEMENT_DYNCREATE(CHostProbe, COleControl)

IMPLEMENT_OLECREATE_EX(CHostProbe, "ZelTest.HostProbe.1", 0x151BEE5D, 0x2B54, 0x4C3D, 0xA0, 0x1E,
                       0x0D, 0x00, 0x76, 0x52, 0x55, 0x92)

IMPLEMENT_OLECTLTYPE(CHostProbe, kIdsTypeName, hostprobe::kMiscStatus)

IMPLEMENT_OLETYPELIB(CHostProbe, hostprobe::kLibId, hostprobe::kVerMajor, hostprobe::kVerMinor)

BEGIN_MESSAGE_MAP(CHostProbe, COleControl)
  ON_WM_LBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_TIMER()
END_MESSAGE_MAP()

BEGIN_DISPATCH_MAP(CHostProbe, COleControl)
#define ZEL_MEMBERS_OF CHostProbe
#include "mfc/ole/MembersTable.h"
#include "HostProbeMembers.h"
#undef ZEL_MEMBERS_OF
END_DISPATCH_MAP()

BEGIN_EVENT_MAP(CHostProbe, COleControl)
#include "mfc/ole/MembersEvents.h"
#include "HostProbeMembers.h"
END_EVENT_MAP()

BOOL CHostProbe::CHostProbeFactory::UpdateRegistry(BOOL bRegister) {
  if (!bRegister) return AfxOleUnregisterClass(m_clsid, m_lpszProgID);
  // The status bits, library id and version are the constants given to the IMPLEMENT macros above,
  // which keeps the registry in step with what the control reports itself.
  return AfxOleRegisterControlClass(AfxGetInstanceHandle(), m_clsid, m_lpszProgID, kIdsTypeName,
                                    0, afxRegApartmentThreading, hostprobe::kMiscStatus,
                                    hostprobe::kLibId, hostprobe::kVerMajor, hostprobe::kVerMinor);
}

namespace {

class CHostProbeModule : public COleControlModule {};

CHostProbeModule theModule;

}  // namespace

ZEL_PROBE_DLL_ENTRIES(hostprobe::kLibId, hostprobe::kVerMajor, hostprobe::kVerMinor)
