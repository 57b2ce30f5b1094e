// The Office 2007 calendar theme: the eight top-level parts, the named
// colours derived from the base colour, the pictures bound to bitmap ids,
// and the link to the library's shared resource set. While the base
// colour is standard, colours and pictures come from the shared set's
// current style; with a custom base colour from the theme's own set.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeHeader.h"

class CXTPNotifySink;
class CTOPrevNextEventButtons;

class CXTPCalendarThemeOffice2007 : public CXTPCalendarTheme {
  DECLARE_DYNCREATE(CXTPCalendarThemeOffice2007)
 public:
  class CTOHeader;
  // Their classes come with the views' own parts; until then the hooks
  // give none and every drawing path goes without them.
  class CTOEvent;
  class CTODayView;
  class CTOMonthView;
  class CTOWeekView;
  class CTOCellDynBackground;

  CXTPCalendarThemeOffice2007();
  ~CXTPCalendarThemeOffice2007() override;

  using CXTPCalendarTheme::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren) override;
  void SetCalendarControl(CXTPCalendarControl* pControl) override;

  CXTPCalendarThemePart* CreateChild0() override;
  CXTPCalendarThemePart* CreateChild1() override;

  CTOColorsSet* GetColorsSetPart() override { return m_pColorsSetPart; }
  // Standard base colour and a loaded shared INI: the INI's colour under
  // the colour's name; else derived from the base colour.
  COLORREF GetColor(int nColorID, COLORREF clrBase) const override;
  // The shared INI's colour of that key, whatever the base colour.
  COLORREF GetColorByName(LPCTSTR pcszName, COLORREF clrDefault) override;
  CXTPResourceImage* GetBitmap(LPCTSTR pcszName) override;
  CXTPCalendarTheme::CTOHeader* GetHeaderPart() override;

  virtual CTOColorsSet* GetColorsSetPartX() { return m_pColorsSetPart; }
  virtual void SetColorsSetPart(CTOColorsSet* pPart);
  // No custom value, or a custom value equal to the standard one.
  virtual BOOL IsBaseColorStandard() const;
  virtual CTOHeader* GetHeaderPartX() { return m_pHeaderPart; }
  virtual void SetHeaderPart(CTOHeader* pPart);
  virtual CTOEvent* GetEventPartX() { return m_pEventPart; }
  virtual CTODayView* GetDayViewPartX() { return m_pDayViewPart; }
  virtual CTOMonthView* GetMonthViewPartX() { return m_pMonthViewPart; }
  virtual CTOWeekView* GetWeekViewPartX() { return m_pWeekViewPart; }
  virtual CTOCellDynBackground* GetCellDynBackgroundPartX() { return m_pCellDynBackgroundPart; }
  virtual CTOPrevNextEventButtons* GetPrevNextEventButtonsPartX() {
    return m_pPrevNextEventButtonsPart;
  }
  // The part drawing the event; null while the views' parts are missing.
  virtual CXTPCalendarTheme::CTOEvent* GetThemePartForEvent(CXTPCalendarViewEvent* pViewEvent);
  // Asks the window's handlers (10663) for the text of an item whose kind
  // the theme asks for; they may replace *pstrText.
  virtual void SendAskItemText(DWORD dwItem, CString* pstrText, CCmdTarget* pObject);
  // 10575 only: a refresh and a redraw of the window.
  virtual void OnResourceImagesChanged(DWORD nCode, WPARAM wParam, LPARAM lParam);

  BOOL IsFlatStyle() const { return m_bFlatStyle; }
  // Set: the window reports paint-theme version 4, else 3.
  BOOL IsVersionVariant() const override { return m_bVersionVariant; }

  BOOL m_bVersionVariant;

 protected:
  // Stores pPart at child nIndex under its name; the list takes the
  // caller's reference.
  void SetPartAt(int nIndex, CXTPCalendarThemePart* pPart, LPCTSTR pcszName);

  CTOColorsSet* m_pColorsSetPart;
  CTOHeader* m_pHeaderPart;
  CTOEvent* m_pEventPart;
  CTODayView* m_pDayViewPart;
  CTOMonthView* m_pMonthViewPart;
  CTOWeekView* m_pWeekViewPart;
  CTOCellDynBackground* m_pCellDynBackgroundPart;
  CTOPrevNextEventButtons* m_pPrevNextEventButtonsPart;
  BOOL m_bFlatStyle;
  CXTPNotifySink* m_pSink;
};

// The Office 2007 header: the base header's metrics in the theme's header
// colours, with its height formula as child 0.
class CXTPCalendarThemeOffice2007::CTOHeader : public virtual CXTPCalendarTheme::CTOHeader {
 public:
  CTOHeader() = default;
  ~CTOHeader() override = default;

  virtual CTOFormula_MulDivC* GetHeightFormulaX();
  virtual void SetHeightFormula(CTOFormula_MulDivC* pFormula);

  using CXTPCalendarTheme::CTOHeader::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren) override;
  CXTPCalendarThemePart* CreateChild0() override;
  CTOFormula_MulDivC* GetHeightFormula() override { return GetHeightFormulaX(); }
};
