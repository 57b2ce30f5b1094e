/*
 * Opens an edit window over a calendar event's box so that its subject can be typed in place. The
 * event's theme part supplies the background colour and font, the view event supplies the
 * rectangle, and the caller receives the focused editor, or null when it could not be made.
 */
#include <windows.h>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewEventSubjectEditor.h"

namespace {

// WS_CHILD | WS_VISIBLE | ES_NOHIDESEL | ES_MULTILINE | ES_AUTOVSCROLL.
constexpr DWORD kSubjectEditorStyle = 0x50000144;
// Added (not or-ed) for a multi-day box: ES_AUTOVSCROLL becomes
// ES_AUTOHSCROLL, one line scrolling sideways along the bar.
constexpr DWORD kMultiDayStyle = 0x40;

}  // namespace

CWnd* CXTPCalendarThemeOffice2007::StartEditSubject(CXTPCalendarViewEvent* pViewEvent) {
  CXTPCalendarControl* pControl = pViewEvent ? pViewEvent->GetCalendarControl() : nullptr;
  if (!pControl || !pControl->GetSafeHwnd()) return nullptr;
  auto* pPart = dynamic_cast<CTOEvent*>(GetThemePartForEvent(pViewEvent));
  // An event whose own part is not a CTOEvent borrows colours and font from the general event
  // part.
  if (!pPart) pPart = m_pEventPart;
  if (!pPart) return nullptr;

  COLORREF clrBorder = 0, clrBorderNotSel = 0;
  CXTPPaintManagerColorGradient grclrBackground;
  pPart->GetEventColors(nullptr, pViewEvent, clrBorder, clrBorderNotSel, grclrBackground);

  auto* pEditor = new CXTPCalendarViewEventSubjectEditorColored(
      pControl, pViewEvent, grclrBackground.clrDark_.GetColor());
  DWORD dwStyle = kSubjectEditorStyle;
  // 0x50000144 + 0x40 = 0x50000184: the carry moves the scroll bit up, which works only while the
  // base style has 0x40 set.
  if (pViewEvent->IsMultiDay()) dwStyle += kMultiDayStyle;
  if (!pEditor->Create(dwStyle, pViewEvent->GetSubjectEditorRect(), pControl, 0)) {
    delete pEditor;
    return nullptr;
  }
  pEditor->SetFocus();
  if (CFont* pFont = pPart->m_fcsetNormal.fcsetSubject.GetFont()) pEditor->SetFont(pFont);
  CXTPCalendarEvent* pEvent = pViewEvent->GetEvent();
  pEditor->SetWindowText(pEvent ? pEvent->GetSubject() : CString());
  // Puts the caret before the first character with nothing selected; the next message then scrolls
  // to that position.
  pEditor->SendMessage(EM_SETSEL, 0, 0);
  pEditor->SendMessage(EM_SCROLLCARET, 0, 0);
  return pEditor;
}
