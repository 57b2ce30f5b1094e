/*
 * Plays the host's side of a schedule view's tests. The parent's window procedure hands each
 * WM_NOTIFY to OnNotify, which turns the view's record into plain strings while the sender still
 * holds it, appends it to the received list, and only then sets Cancel and runs the test's
 * callback. Message position and time come from statics while a FakeMessage lives, so clicks can
 * be placed and timed without real input; the real-pointer drag instead plays an input script and
 * watches the drag window as it pumps messages.
 */
#include "ViewTesting.h"

#include "controls/schedule/views/ZELScheduleNotify.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/MessagePump.h"

namespace zel::view_testing {

BEGIN_MESSAGE_MAP(TestView, CZELSchedule)
ON_WM_VSCROLL()
ON_WM_HSCROLL()
END_MESSAGE_MAP()

namespace {

const wchar_t kParentClass[] = L"ZelScheduleTestParent";

// A null value gets its own word, so a test can tell it from a zero span.
std::wstring Internal(const CZELData& value) {
  return value.IsNull() ? L"null" : value.GetInternal().GetString();
}

}  // namespace

RecordingParent::RecordingParent(int x, int y, int w, int h) {
  // Each parent registers the class again; once the name exists the call fails harmlessly and the
  // window is created from the earlier registration.
  WNDCLASSW wc = {};
  wc.lpfnWndProc = &RecordingParent::WndProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = kParentClass;
  wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  ::RegisterClassW(&wc);
  m_hWnd = ::CreateWindowExW(0, kParentClass, L"Schedule control", WS_POPUP | WS_VISIBLE, x, y, w,
                             h, nullptr, nullptr, ::GetModuleHandleW(nullptr), this);
}

RecordingParent::~RecordingParent() {
  if (m_hWnd) ::DestroyWindow(m_hWnd);
}

LRESULT CALLBACK RecordingParent::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
  }
  // Still null for messages that come before WM_NCCREATE, such as WM_GETMINMAXINFO, hence the
  // checks on self below.
  auto* self = reinterpret_cast<RecordingParent*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
  if (msg == WM_NOTIFY && self) {
    self->OnNotify(reinterpret_cast<NMHDR*>(lParam));
    return 0;
  }
  if (msg == WM_MOUSEWHEEL && self) {
    self->wheels.push_back(static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return ::DefWindowProcW(hWnd, msg, wParam, lParam);
}

void RecordingParent::OnNotify(NMHDR* pHdr) {
  // Only the view's records are ours to read; the date picker pane tells
  // its owner of its own changes.
  if (pHdr->idFrom != ZEL_SCHEDULE_VIEW_ID) return;
  Notification n;
  n.code = pHdr->code;
  n.from = pHdr->hwndFrom;
  n.id = pHdr->idFrom;
  // Taken before this record can change the flag, so it shows what earlier records or the test
  // left there.
  n.cancelSeen = cancel;
  // The code alone decides which record type the header is cast to, so each case must match what
  // the view sends for it.
  switch (pHdr->code) {
    case SCHN_APPTCLICK:
    case SCHN_APPTDBLCLICK:
    case SCHN_TIMEBLOCKCLICK:
    case SCHN_TIMEBLOCKDBLCLICK: {
      auto* p = reinterpret_cast<NMSCHEDULECLICK*>(pHdr);
      n.id1 = p->strId.GetString();
      n.button = p->strButton.GetString();
      n.point = p->strPoint.GetString();
      n.shift = p->bShift;
      n.ctrl = p->bCtrl;
      break;
    }
    case SCHN_SCHEDULECLICK:
    case SCHN_SCHEDULEDBLCLICK: {
      auto* p = reinterpret_cast<NMSCHEDULEHIT*>(pHdr);
      n.id1 = p->strEntityId.GetString();
      n.button = p->strButton.GetString();
      n.point = p->strPoint.GetString();
      n.location = p->strLocation.GetString();
      n.shift = p->bShift;
      n.ctrl = p->bCtrl;
      break;
    }
    case SCHN_SCHEDULEMOUSEMOVE: {
      auto* p = reinterpret_cast<NMSCHEDULEMOVE*>(pHdr);
      n.id1 = p->strEntityId.GetString();
      n.id2 = p->strApptId.GetString();
      n.id3 = p->strTimeBlockId.GetString();
      n.point = p->strPoint.GetString();
      n.location = p->strLocation.GetString();
      n.shift = p->bShift;
      n.ctrl = p->bCtrl;
      break;
    }
    case SCHN_APPTSELECTED: {
      auto* p = reinterpret_cast<NMSCHEDULESELECT*>(pHdr);
      n.id1 = p->strId.GetString();
      n.id2 = p->strOldId.GetString();
      break;
    }
    case SCHN_DATECHANGED:
      n.date = reinterpret_cast<NMSCHEDULEDATE*>(pHdr)->date.GetISO().GetString();
      break;
    case SCHN_APPTHOVER:
    case SCHN_TIMEBLOCKHOVER: {
      auto* p = reinterpret_cast<NMSCHEDULEHOVER*>(pHdr);
      n.id1 = p->strId.GetString();
      n.point = p->strPoint.GetString();
      break;
    }
    // Codes 6 to 13, the drag and drop reports, share this record. A new code with another record
    // needs its own case, or it would be read as a drag.
    default: {
      auto* p = reinterpret_cast<NMSCHEDULEDRAG*>(pHdr);
      n.id1 = p->strApptId.GetString();
      n.id2 = p->strEntityId.GetString();
      n.id3 = p->strOldEntityId.GetString();
      n.copy = p->strCopyAppt.GetString();
      n.start = Internal(p->dtStart);
      n.end = Internal(p->dtEnd);
      n.lead = Internal(p->spanLead);
      n.trail = Internal(p->spanTrail);
      n.oldStart = Internal(p->dtOldStart);
      n.oldEnd = Internal(p->dtOldEnd);
      n.oldLead = Internal(p->spanOldLead);
      n.oldTrail = Internal(p->spanOldTrail);
      break;
    }
  }
  // Stored first, so the callback finds its own record at the back of the list. Cancel stays 1 for
  // later records until someone clears it; the callback runs last and may still change it.
  received.push_back(n);
  if (cancelOn.count(pHdr->code)) cancel = 1;
  if (onNotify) onNotify(pHdr->code);
}

POINT FakeMessage::pos = {0, 0};
LONG FakeMessage::time = 0;

namespace {
DWORD WINAPI FakePos() {
  // Packed as GetMessagePos does, one 16-bit word each: x = -5 becomes 0xFFFB and reads back as -5
  // when taken as a short.
  return MAKELONG(static_cast<WORD>(FakeMessage::pos.x), static_cast<WORD>(FakeMessage::pos.y));
}
LONG WINAPI FakeTime() { return FakeMessage::time; }
}  // namespace

FakeMessage::FakeMessage() {
  CZELSchedule::s_pfnGetMessagePos = &FakePos;
  CZELSchedule::s_pfnGetMessageTime = &FakeTime;
}

FakeMessage::~FakeMessage() {
  // Puts back the system functions rather than the previous pointers, so lifetimes must not
  // overlap: the first to end switches off the fake for both.
  CZELSchedule::s_pfnGetMessagePos = &::GetMessagePos;
  CZELSchedule::s_pfnGetMessageTime = &::GetMessageTime;
}

RealDrag DragWithRealPointer(CPoint from, CPoint to, const std::function<HWND()>& dragWnd) {
  using zel::testing::InputScript;
  using zel::testing::InputStep;
  std::vector<InputStep> steps = {{InputStep::MoveTo, from}, {InputStep::Press, {}}};
  for (const InputStep& step : InputScript::MovesTo(from, to, 12)) steps.push_back(step);
  steps.push_back({InputStep::MoveTo, {to.x, to.y + 1}});
  steps.push_back({InputStep::Release, {}});
  InputScript script(steps, 40);
  RealDrag drag;
  script.Start();
  drag.finished = zel::testing::PumpUntil(
      [&] {
        // Asked anew on each pass, as the window exists only during part of the drag. The two
        // flags stay set once seen, and rcLast keeps its value after the window is gone.
        if (const HWND hWnd = dragWnd()) {
          drag.shown = drag.shown || ::IsWindowVisible(hWnd);
          drag.layered = drag.layered || (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
          ::GetWindowRect(hWnd, &drag.rcLast);
        }
        return script.Finished();
      },
      15000);
  // Lets messages still queued after the final release reach the view before the test looks at the
  // outcome.
  zel::testing::PumpFor(100);
  return drag;
}

}  // namespace zel::view_testing
