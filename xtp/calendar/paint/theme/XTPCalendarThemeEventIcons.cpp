#include "xtp/calendar/paint/theme/XTPCalendarThemeEventIcons.h"

#include <iterator>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

CXTPCalendarTheme::CTOEventIconsToDraw::CTOEventIconsToDraw() {
  SetStandardValue(FALSE, FALSE, FALSE, FALSE, FALSE);
}

void CXTPCalendarTheme::CTOEventIconsToDraw::SetStandardFrom(const CTOEventIconsToDraw* pSrc) {
  if (!pSrc) return;
  SetStandardValue(pSrc->m_ShowReminder.GetValue(), pSrc->m_ShowOccurrence.GetValue(),
                   pSrc->m_ShowException.GetValue(), pSrc->m_ShowMeeting.GetValue(),
                   pSrc->m_ShowPrivate.GetValue());
}

void CXTPCalendarTheme::CTOEventIconsToDraw::SetStandardValue(BOOL bReminder, BOOL bOccurrence,
                                                               BOOL bException, BOOL bMeeting,
                                                               BOOL bPrivate) {
  m_ShowReminder.SetStandardValue(bReminder);
  m_ShowOccurrence.SetStandardValue(bOccurrence);
  m_ShowException.SetStandardValue(bException);
  m_ShowMeeting.SetStandardValue(bMeeting);
  m_ShowPrivate.SetStandardValue(bPrivate);
}

void CXTPCalendarTheme::CTOEventIconsToDraw::FillIconIDs(CUIntArray& arGlyphIDs, CUIntArray& arGlyphKinds,
                                                        CXTPCalendarEvent* pEvent) {
  arGlyphIDs.RemoveAll();
  arGlyphKinds.RemoveAll();
  if (!pEvent) return;
  const struct {
    BOOL bHolds;
    BOOL bShow;
  } arIcons[] = {
      {pEvent->IsReminder(), m_ShowReminder.GetValue()},
      {pEvent->GetRecurrenceState() == 2, m_ShowOccurrence.GetValue()},
      {pEvent->GetRecurrenceState() == 3, m_ShowException.GetValue()},
      {pEvent->IsMeeting(), m_ShowMeeting.GetValue()},
      {pEvent->IsPrivate(), m_ShowPrivate.GetValue()},
  };
  for (int i = 0; i < static_cast<int>(std::size(arIcons)); ++i) {
    if (!arIcons[i].bHolds || !arIcons[i].bShow) continue;
    arGlyphIDs.Add(static_cast<UINT>(-(i + 1)));
    arGlyphKinds.Add(static_cast<UINT>(i));
  }
}

void CXTPCalendarTheme::CTOEventIconsToDraw::Serialize(CArchive& ar) {
  m_ShowReminder.Serialize(ar);
  m_ShowOccurrence.Serialize(ar);
  m_ShowException.Serialize(ar);
  m_ShowMeeting.Serialize(ar);
  m_ShowPrivate.Serialize(ar);
  CXTPCalendarThemePart::Serialize(ar);
}

void CXTPCalendarTheme::CTOEventIconsToDraw::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPPropExchangeSection px(pPX->GetSection(L"EventIconsToDraw"));
  if (!px) return;
  if (px->IsStoring()) px->EmptySection();
  m_ShowReminder.DoPropExchange(px, L"ShowReminder");
  m_ShowOccurrence.DoPropExchange(px, L"ShowOccurrence");
  m_ShowException.DoPropExchange(px, L"ShowException");
  m_ShowMeeting.DoPropExchange(px, L"ShowMeeting");
  m_ShowPrivate.DoPropExchange(px, L"ShowPrivate");
  CXTPCalendarThemePart::DoPropExchange(px);
}
