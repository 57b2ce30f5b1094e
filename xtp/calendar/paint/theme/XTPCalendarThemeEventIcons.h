// Which glyphs an event shows: one switch per glyph. A switch that is
// effectively FALSE hides its glyph.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeCustomizableValues.h"

class CXTPCalendarEvent;

class CXTPCalendarTheme::CTOEventIconsToDraw : public virtual CXTPCalendarThemePart {
 public:
  CTOEventIconsToDraw();
  ~CTOEventIconsToDraw() override = default;

  virtual void SetStandardFrom(const CTOEventIconsToDraw* pSrc);
  virtual void SetStandardValue(BOOL bReminder, BOOL bOccurrence, BOOL bException, BOOL bMeeting,
                                BOOL bPrivate);
  // Glyph ids -1 to -5 and kinds 0 to 4, in the order reminder,
  // occurrence, exception, meeting, private.
  virtual void FillIconIDs(CUIntArray& arGlyphIDs, CUIntArray& arGlyphKinds, CXTPCalendarEvent* pEvent);

  void Serialize(CArchive& ar) override;
  // Section "EventIconsToDraw".
  void DoPropExchange(CXTPPropExchange* pPX) override;

  CXTPCalendarThemeBOOLValue m_ShowReminder;
  CXTPCalendarThemeBOOLValue m_ShowOccurrence;
  CXTPCalendarThemeBOOLValue m_ShowException;
  CXTPCalendarThemeBOOLValue m_ShowMeeting;
  CXTPCalendarThemeBOOLValue m_ShowPrivate;
};
