// The Office 2007 theme's common event part: the fonts and colours of an
// event in its normal and selected state, the gripper colours, the busy
// brushes with the tentative hatch, an event's colours from its category
// or label, its background, icons and continuation arrows, the busy bar
// at its left end and the start and end times of a bar. Every Office 2007
// event part of the views derives from it and copies the theme's instance
// ("Event") as its standard values.
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEvent.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFontColorSetValue.h"

class CXTPCalendarViewEvent;

class CXTPCalendarThemeOffice2007::CTOEvent : public virtual CXTPCalendarTheme::CTOEvent {
 public:
  // The tentative hatch: 8 x 8, one bit per pixel.
  static constexpr UINT kTentativeHatchBitmapID = XTP_IDB_CALENDAR_TENTATIVE_HATCH;

  // What getting an event's colours found: the normal or selected set,
  // the first category or the label.
  static constexpr int kColorsFromSet = 0;
  static constexpr int kColorsFromCategory = 1;
  static constexpr int kColorsFromLabel = 2;

  class CEventFontsColorsSet {
   public:
    CEventFontsColorsSet() = default;
    virtual ~CEventFontsColorsSet() = default;
    CEventFontsColorsSet(const CEventFontsColorsSet&) = delete;
    CEventFontsColorsSet& operator=(const CEventFontsColorsSet&) = delete;

    // Standard values from pSource's effective ones; the gradient factor
    // stays.
    virtual void SetStandardFrom(const CEventFontsColorsSet* pSource);
    // Section pcszSection; nothing unless all three are given.
    virtual void DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszSection,
                                CXTPCalendarTheme* pTheme);
    virtual void Serialize(CArchive& ar);

    CXTPPaintManagerColor clrBorder;
    CXTPPaintManagerColorGradient grclrBackground;
    CThemeFontColorSetValue fcsetSubject;
    CThemeFontColorSetValue fcsetLocation;
    CThemeFontColorSetValue fcsetBody;
    CThemeFontColorSetValue fcsetStartEnd;
  };

  CTOEvent() = default;
  ~CTOEvent() override = default;

  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  // Section "Event".
  void DoPropExchange(CXTPPropExchange* pPX) override;
  void Serialize(CArchive& ar) override;

  // Six fonts, the body's excepted, through the height formula; 19
  // without one.
  int CalcMinEventHeight(CDC* pDC) override;
  // Busy (2) has no brush; tentative (1) is the hatch of bitmap 9008.
  void RefreshBusyStatusBrushes() override;

  virtual void SetStandardFrom(CTOEvent* pSource);
  // nSelected -1: the view event's own state. *pnColorsSource: one of the
  // kColorsFrom values.
  virtual void GetEventColors(CDC* pDC, CXTPCalendarViewEvent* pViewEvent, COLORREF& clrBorder,
                              COLORREF& clrBorderNotSel,
                              CXTPPaintManagerColorGradient& grclrBackground, int nSelected,
                              int* pnColorsSource = nullptr);
  virtual void GetEventColors(CDC* pDC, CXTPCalendarViewEvent* pViewEvent, COLORREF& clrBorder,
                              COLORREF& clrBorderNotSel,
                              CXTPPaintManagerColorGradient& grclrBackground);
  // A strip of at most 12 pixels at rcEvent's left end in the status'
  // brush; *pnWidth is 6 once drawn. FALSE when the status has no brush.
  virtual BOOL DrawBusyStatusBar(CDC* pDC, CXTPCalendarViewEvent* pViewEvent,
                                 CXTPCalendarThemeOffice2007* pTheme, const CRect& rcEvent,
                                 int* pnWidth);
  // The event rectangle's gradient, clipped to rc; flat when printing.
  virtual void FillEventBackground(CDC* pDC, CXTPCalendarViewEvent* pViewEvent, const CRect& rc);
  // Only in a piece that holds the event's real start or end (flags 0x2,
  // 0x8), and not for all-day or midnight-to-midnight events.
  virtual void DrawMultiDayTime(DWORD dwMultiDayFlags, CXTPCalendarViewEvent* pViewEvent, CDC* pDC,
                                const CRect& rc, BOOL bStartAsClock, BOOL bEndAsClock,
                                CRect& rcText);
  // The start time at rc's left end, the end time at its right end, as
  // the window's options ask; the view event's text rectangle is narrowed
  // to what lies between.
  virtual void DrawStartEndTimes(CDC* pDC, const CRect& rc, CXTPCalendarViewEvent* pViewEvent,
                                 BOOL bBegins, BOOL bEnds, BOOL bStartAsClock, BOOL bEndAsClock);
  virtual void GetTimeFontColor(CFont*& pFont, COLORREF& clr, BOOL bSelected);
  // rcArrow receives where the arrow went; FALSE when none was drawn.
  virtual BOOL DrawArrowLeft(CXTPCalendarViewEvent* pViewEvent, CDC* pDC, CRect& rcArrow,
                             int nOffset);
  virtual BOOL DrawArrowRight(CXTPCalendarViewEvent* pViewEvent, CDC* pDC, CRect& rcArrow);
  // Glyphs and custom icons from rcIcons' right edge leftward, bottom
  // aligned; the width used and the tallest icon.
  virtual CSize DrawIcons(CXTPCalendarViewEvent* pViewEvent, CDC* pDC, const CRect& rcIcons,
                          BOOL bCalculateOnly);

  CEventFontsColorsSet m_fcsetNormal;
  CEventFontsColorsSet m_fcsetSelected;
  CXTPPaintManagerColor m_clrGripperBorder;
  CXTPPaintManagerColor m_clrGripperBackground;

 protected:
  BOOL DrawArrow(CXTPCalendarViewEvent* pViewEvent, CDC* pDC, CRect& rcArrow, int nOffset,
                 BOOL bRight);
  CXTPCalendarThemeOffice2007* GetThemeX() const;
};
