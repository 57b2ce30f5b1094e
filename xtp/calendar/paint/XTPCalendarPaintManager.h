// The classic calendar painter: one part object per element of the views,
// six shared colours, the header gradient, the arrow and event-icon image
// lists, the optional glyph font, the busy-state brushes and the drawing
// operations the parts share. The paint theme (0 to 3) picks the colour
// variants of the painter and its parts.
#pragma once

#include <map>
#include <memory>

#include "mfc/win/ImageList.h"
#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/model/XTPCalendarThemeFontValue.h"
#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/paint/theme/XTPCalendarTypedPtrAutoDelete.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"

class CXTPCalendarDayView;
class CXTPCalendarDayViewDay;
class CXTPCalendarDayViewEvent;
class CXTPCalendarDayViewGroup;
class CXTPCalendarMonthView;
class CXTPCalendarMonthViewEvent;
class CXTPResourceImage;
class CXTPCalendarTimeLineView;
class CXTPCalendarTimeLineViewEvent;
class CXTPCalendarTimeLineViewGroup;
class CXTPCalendarViewDay;
class CXTPCalendarViewEvent;
class CXTPCalendarViewGroup;
class CXTPCalendarWeekView;
class CXTPCalendarWeekViewEvent;

// The base of the timeline's box parts.
class CXTPCalendarTimeLineViewPart : public CXTPCalendarViewPart {
 public:
  using CXTPCalendarViewPart::CXTPCalendarViewPart;
};

// A timeline scale: the header band of date labels with their pointers,
// then the ticks and labels of the intervals.
class CXTPCalendarTimeLineViewTimeScalePart : public CXTPCalendarViewPart {
 public:
  using CXTPCalendarViewPart::CXTPCalendarViewPart;
  ~CXTPCalendarTimeLineViewTimeScalePart() override;
  // The scale font: the icon-title font 22 pixels high.
  void RefreshMetrics() override;
  // Row height from "W1" in the scale font; the scale's height.
  virtual int CalcHeight(CDC* pDC);
  virtual void Draw(CDC* pDC, CRect rcScale, CXTPCalendarTimeLineView* pView) = 0;
  virtual int GetRowHeight() const { return m_nRowHeight; }
  // Unit 16: a day label's picture, 64: a month label's, else the
  // locale's long date picture.
  virtual CString GetLabelFormat(int nUnit);
  // The band and its labels, one per day (16) or month (64), at most
  // 100; only the band when the scale has no time per pixel.
  virtual void DrawHeaderLabels(CDC* pDC, const CRect& rcScale, CXTPCalendarTimeLineView* pView,
                                int nUnit);
  CFont* GetScaleFont() {
    return m_fntScaleCustom.GetSafeHandle() ? &m_fntScaleCustom : &m_fntScaleStandard;
  }

  CFont m_fntScaleStandard;
  CFont m_fntScaleCustom;
  int m_nRowHeight = 0;

 protected:
  // The week and month scales: ticks and day labels under the month
  // labels; bMonth marks first days and Sundays.
  void DrawDays(CDC* pDC, const CRect& rcScale, CXTPCalendarTimeLineView* pView, BOOL bMonth);
};

class CXTPCalendarPaintManager : public CXTPCalendarPainter {
  DECLARE_DYNAMIC(CXTPCalendarPaintManager)
 public:
  // The root part: the control's background and default text.
  class CControlPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void DrawBackground(CDC* pDC, const CRect& rc);
    virtual void DrawFrame(CDC* pDC, const CRect& rc);
  };

  // The caption box above a time scale, the current-time mark and the
  // arrows of timed events hidden above or below the visible hours.
  class CDayViewTimeScaleHeaderPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void DrawHeader(CDC* pDC, CXTPCalendarDayView* pView, CRect rc, CString strText);
    virtual void DrawCurrentTimeMark(CDC* pDC, CXTPCalendarDayView* pView, CRect rc, int y,
                                     BOOL bBackground);
    virtual void DrawHiddenEventsArrow(CDC* pDC, CXTPCalendarDayView* pView, const CRect* prc);

    COLORREF m_clrLine = 0;
  };

  // The hour cells of a time scale, the hour in its own large font.
  class CDayViewTimeScaleCellPart : public CDayViewTimeScaleHeaderPart {
   public:
    using CDayViewTimeScaleHeaderPart::CDayViewTimeScaleHeaderPart;
    ~CDayViewTimeScaleCellPart() override;
    void RefreshMetrics() override;
    virtual void DrawOneLineCell(CDC* pDC, CRect rc, CString strText, BOOL bFill, BOOL bNowHour);
    virtual void DrawHourBlock(CDC* pDC, CRect rc, CString strHour, CString strMinutes,
                               int nRowsPerHour, BOOL bFill, BOOL bNowHour);
    // Fits the hour font to the row height, keeps both column widths and
    // gives the scale's width (at least 42) in *pnWidth.
    void CalcWidth(CDC* pDC, const CString& strHour, const CString& strMinutes, int nRowHeight,
                   int* pnWidth);
    // Re-creates the standard hour font so that "88" fits rc's box.
    void FitHourFont(CDC* pDC, CRect rc);
    // The box FitHourFont fits "88" into, for paint theme nPaintTheme.
    static CRect GetHourFontBox(CRect rc, int nPaintTheme);
    CFont* GetHourFont() {
      return m_fntCustomHour.GetSafeHandle() ? &m_fntCustomHour : &m_fntStandardHour;
    }

    CFont m_fntStandardHour;
    CFont m_fntCustomHour;
    int m_nHourWidth = 0;
    int m_nMinutesWidth = 0;
    COLORREF m_clrCellLine = 0;
  };

  // The time cells of a group column; the work and non-work parts give
  // the colours.
  class CDayViewCellPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    virtual void GetCellBackgroundColor(CDC* pDC, XTP_CALENDAR_DAY_CELL_INFO* pInfo);
    virtual void DrawCell(CDC* pDC, CXTPCalendarDayViewGroup* pGroup, CRect rc,
                          XTP_CALENDAR_DAY_CELL_INFO* pInfo);

    CXTPPaintManagerColor m_clrPattern;
    CXTPPaintManagerColor m_clrIntervalLine;
    CXTPPaintManagerColor m_clrHourLine;

   private:
    // The cells' one-pixel checkerboard, made on first use and kept: the
    // DC's colours give it its two colours.
    CBitmap m_bmpChecker;
    CBrush m_brChecker;
  };
  class CDayViewWorkCellPart : public CDayViewCellPart {
   public:
    using CDayViewCellPart::CDayViewCellPart;
    void RefreshMetrics() override;
  };
  class CDayViewNonworkCellPart : public CDayViewCellPart {
   public:
    using CDayViewCellPart::CDayViewCellPart;
    void RefreshMetrics() override;
  };

  // The date header of a day column.
  class CDayViewHeaderPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void DrawHeader(CDC* pDC, CXTPCalendarDayViewDay* pViewDay, CRect rc, CString strText);

    CXTPPaintManagerColor m_clrLine;
  };

  // The header of a group (schedule) column.
  class CDayViewGroupHeaderPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void DrawHeader(CDC* pDC, CXTPCalendarDayViewGroup* pGroup, CRect rc, CString strText);

    CXTPPaintManagerColor m_clrLine;
  };

  // The background of a group's all-day area.
  class CDayViewAllDayEventsPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void DrawAllDayArea(CDC* pDC, CXTPCalendarDayViewGroup* pGroup, CRect rc,
                                BOOL bSelected);
  };

  // The up and down arrows of a scrolled all-day area.
  class CDayViewAllDayEventScrollIconsPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    virtual void DrawScrollIcons(CDC* pDC, CXTPCalendarDayViewGroup* pGroup, BOOL bShowUp,
                                 BOOL bShowDown, const CRect* prcUp, const CRect* prcDown,
                                 BOOL bHighlightUp, BOOL bHighlightDown);
  };

  // A day-view box (busy bar, times, texts, icons, handles, shadow) or an
  // all-day bar; sets the view event's text-overflow flag.
  class CDayViewEventPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void DrawEvent(CDC* pDC, CXTPCalendarDayViewEvent* pViewEvent);
  };

  // The timeline's boxes: the duration bar, the event picture and the
  // subject; selected boxes filled and focus-framed.
  class CTimeLineViewPart : public CXTPCalendarTimeLineViewPart {
   public:
    explicit CTimeLineViewPart(CXTPCalendarViewPart* pParentPart);
    ~CTimeLineViewPart() override;
    // Loads the event picture and sets the nine standard colours.
    void RefreshMetrics() override;
    // The event picture, of the image set all timeline parts share.
    void CreateImageObjects() override;
    // The picture and the subject (no wider than the view's room for the
    // scale), with 10 pixels around.
    virtual CSize CalcEventSize(CDC* pDC, CXTPCalendarTimeLineViewEvent* pViewEvent);
    // rcGroup is the group moved down by the vertical scroll position;
    // on screen a box above it is not drawn (its drawn rectangle empty),
    // the others move by 70 - rcGroup.top; a printing DC draws them all
    // where they are laid out.
    virtual void DrawEvent(CDC* pDC, const CRect& rcGroup,
                           CXTPCalendarTimeLineViewEvent* pViewEvent);
    virtual void DrawGroup(CDC* pDC, const CRect& rcGroup, CXTPCalendarTimeLineViewGroup* pGroup);
    // (0, 0) without a picture.
    CSize GetEventImageSize() const;

    CXTPPaintManagerColor m_clrEventBar;
    CXTPPaintManagerColor m_clrEventBarLine;
    CXTPPaintManagerColor m_clrEventBackground;
    CXTPPaintManagerColor m_clrEventBorder;
    CXTPPaintManagerColor m_clrEventText;
    CXTPPaintManagerColor m_clrSelectedBackground;
    CXTPPaintManagerColor m_clrSelectedText;
    CXTPPaintManagerColor m_clrGroupBackground;
    CXTPPaintManagerColor m_clrGroupText;
    CXTPResourceImage* m_pEventImage = nullptr;

   protected:
    // The DC's clip box while DrawGroup draws its boxes.
    CRect m_rcGroupClip = CRect(0, 0, 0, 0);
    BOOL m_bGroupClip = FALSE;
  };

  class CTimeLineViewTimeScalePart_Day : public CXTPCalendarTimeLineViewTimeScalePart {
   public:
    using CXTPCalendarTimeLineViewTimeScalePart::CXTPCalendarTimeLineViewTimeScalePart;
    void Draw(CDC* pDC, CRect rcScale, CXTPCalendarTimeLineView* pView) override;
    // The top band in the scale background over a black last row.
    void DrawTopBand(CDC* pDC, const CRect& rcScale, CXTPCalendarTimeLineView* pView);
  };
  class CTimeLineViewTimeScalePart_Week : public CXTPCalendarTimeLineViewTimeScalePart {
   public:
    using CXTPCalendarTimeLineViewTimeScalePart::CXTPCalendarTimeLineViewTimeScalePart;
    void Draw(CDC* pDC, CRect rcScale, CXTPCalendarTimeLineView* pView) override;
  };
  class CTimeLineViewTimeScalePart_Month : public CXTPCalendarTimeLineViewTimeScalePart {
   public:
    using CXTPCalendarTimeLineViewTimeScalePart::CXTPCalendarTimeLineViewTimeScalePart;
    void Draw(CDC* pDC, CRect rcScale, CXTPCalendarTimeLineView* pView) override;
  };

  // A week-day column header of the month view.
  class CMonthViewHeaderPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void DrawHeader(CDC* pDC, CXTPCalendarMonthView* pView, CRect rc, int nColumn,
                            CString strText);

    CXTPPaintManagerColor m_clrLine;
  };

  // The month grid's lines and cell fills: the own background for the
  // months of the current month's parity, the alternate colour for the
  // others, swapped for selected days.
  class CMonthViewGridPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void DrawGrid(CDC* pDC, CXTPCalendarMonthView* pView);

    CXTPPaintManagerColor m_clrAlternateMonth;
  };

  // The month view's date captions and event lines and bars.
  class CMonthViewEventPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void DrawEvent(CDC* pDC, CXTPCalendarMonthViewEvent* pViewEvent);
    virtual void DrawDateCaption(CDC* pDC, CRect rc, BOOL bToday, BOOL bSelected, BOOL bBold,
                                 CString strDate);

    COLORREF m_clrSelectedText = 0;
    COLORREF m_clrTextNormalColor = 0;
    COLORREF m_clrClassicUnderline = 0;
    CXTPPaintManagerColorGradient m_grclrClassicSelDay;
  };

  // The week view's background, middle line and day captions.
  class CWeekViewPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void DrawView(CDC* pDC, CXTPCalendarWeekView* pView);
    // The top border and header band of one day cell; today counts only
    // in paint theme 2.
    virtual void DrawDayCaption(CDC* pDC, CRect rcDay, int nHeaderHeight, CString strCaption,
                                BOOL bToday, BOOL bSelected);

    COLORREF m_clrSelectedHeaderText = 0;
    COLORREF m_clrHeaderText = 0;
    COLORREF m_clrBorder = 0;
  };

  // The week view's event lines and bars.
  class CWeekViewEventPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void DrawEvent(CDC* pDC, CXTPCalendarWeekViewEvent* pViewEvent);
    virtual void DrawBarFrame(CDC* pDC, CRect rc, CXTPCalendarWeekViewEvent* pViewEvent);
    // The start and end times of a single-day event by the options; 0.
    virtual int DrawStartEndTimes(CDC* pDC, CXTPCalendarWeekViewEvent* pViewEvent);
    virtual void DrawSubject(CDC* pDC, CXTPCalendarWeekViewEvent* pViewEvent);

    COLORREF m_clrSelectedText = 0;
    COLORREF m_clrTextNormalColor = 0;
  };

  CXTPCalendarPaintManager();
  ~CXTPCalendarPaintManager() override;

  // The brush value of a busy state, made (empty) on first use; a
  // negative state is 0.
  CXTPCalendarViewPartBrushValue* GetBrush(int nBusyStatus);

  virtual void ApplyLabelColors();
  int GetPaintTheme() const override { return m_nPaintTheme; }
  // Above 3 stores 3; refreshes.
  void SetPaintTheme(int nTheme) override;
  void RefreshMetrics() override;
  virtual void DrawLine(CDC* pDC, int x, int y, int cx, int cy);
  virtual void DrawHorizontalLine(CDC* pDC, int x, int y, int cx);
  virtual void DrawVerticalLine(CDC* pDC, int x, int y, int cy);
  // nAlign 1 left, 2 centre, 4 right, else at rc's top left; the width
  // drawn, 0 when rc is smaller than the clock.
  virtual int DrawClock(CDC* pDC, COleDateTime dtTime, CRect rc, COLORREF clrBackground,
                        int nAlign);
  // Magenta is transparent; the bitmap's width.
  int DrawBitmap(UINT nIDBitmap, CDC* pDC, CRect rc) override;
  // nFlags bit 4: centred vertically. The width drawn.
  virtual int DrawIcon(CImageList* pImageList, CDC* pDC, CRect rc, int nIndex, UINT nFlags);
  virtual int DrawGlyph(CDC* pDC, CRect rc, WCHAR chGlyph);
  virtual CSize GetBitmapSize(UINT nIDBitmap);
  CSize GetExpandSignSize() const override;
  virtual CSize GetClockSize() const { return m_szClock; }
  virtual void SetControl(CXTPCalendarControl* pControl) { SetCalendarControl(pControl); }
  virtual void DrawShadow(CDC* pDC, const CRect& rc);
  // The sum of the widths drawn.
  virtual int DrawEventIcons(CDC* pDC, CXTPCalendarViewEvent* pViewEvent);
  virtual void DrawHeader(CDC* pDC, CRect& rc, BOOL bSelected, BOOL bToday,
                          const CXTPPaintManagerColorGradient& grad, COLORREF clrLine);
  virtual void DrawHeader(CDC* pDC, CRect& rc, BOOL bSelected, BOOL bToday);
  virtual void DrawBusyStatus(CDC* pDC, CRgn* pRgn, int nBusyStatus);
  virtual void FillBusyStatus(CDC* pDC, const RECT* prc, int nBusyStatus);
  virtual void RefreshBusyStatusBrushes();

  // The window's calls of its painter.
  void SetDefaultLabelColors() override { ApplyLabelColors(); }
  CSize GetTimeTextSize() const override { return m_szTimeText; }
  void DrawBackground(CDC* pDC, const CRect& rc) override;
  void DrawFrame(CDC* pDC, const CRect& rc) override;
  void DrawCaption(CDC* pDC, const CRect& rc, const CString& strCaption) override;
  // A day-view event through the day-view event part.
  void DrawEvent(CDC* pDC, CXTPCalendarViewEvent* pViewEvent) override;
  BOOL HasDayViewHeaderPart() const override { return m_pDayViewHeaderPart != nullptr; }
  CFont* GetDayViewHeaderFont() override { return m_pDayViewHeaderPart->GetTextFont(); }
  void DrawDayViewHeader(CDC* pDC, CXTPCalendarViewDay* pViewDay, const CRect& rcHeader,
                         const CString& strCaption) override;
  CXTPCalendarViewPart* GetDayViewCellPart(BOOL bWork) override {
    return bWork ? static_cast<CXTPCalendarViewPart*>(m_pDayViewWorkCellPart)
                 : m_pDayViewNonworkCellPart;
  }
  void GetDayViewCellParams(CDC* pDC, CXTPCalendarViewPart* pPart,
                            CXTPCalendarDayViewGroup* /*pGroup*/,
                            XTP_CALENDAR_DAY_CELL_INFO* pInfo) override {
    static_cast<CDayViewCellPart*>(pPart)->GetCellBackgroundColor(pDC, pInfo);
  }
  void DrawDayViewCell(CDC* pDC, CXTPCalendarViewPart* pPart, CXTPCalendarDayViewGroup* pGroup,
                       const CRect& rcCell, XTP_CALENDAR_DAY_CELL_INFO* pInfo) override {
    static_cast<CDayViewCellPart*>(pPart)->DrawCell(pDC, pGroup, rcCell, pInfo);
  }
  BOOL HasDayViewGroupHeaderPart() const override { return TRUE; }
  void DrawDayViewGroupHeader(CDC* pDC, CXTPCalendarDayViewGroup* pGroup, const CRect& rc,
                              const CString& strCaption) override {
    m_pDayViewGroupHeaderPart->DrawHeader(pDC, pGroup, rc, strCaption);
  }
  BOOL HasDayViewAllDayEventsPart() const override { return TRUE; }
  void DrawDayViewAllDayEvents(CDC* pDC, CXTPCalendarDayViewGroup* pGroup, const CRect& rc,
                               BOOL bSelected) override {
    m_pDayViewAllDayEventsPart->DrawAllDayArea(pDC, pGroup, rc, bSelected);
  }
  // An enabled button's arrow is the highlighted (black) one.
  BOOL HasDayViewAllDayScrollIconsPart() const override { return TRUE; }
  void DrawDayViewAllDayScrollIcons(CDC* pDC, CXTPCalendarDayViewGroup* pGroup, BOOL bShowUp,
                                    BOOL bShowDown, const CRect& rcUp, const CRect& rcDown,
                                    BOOL bUpEnabled, BOOL bDownEnabled) override {
    m_pDayViewAllDayEventScrollIconsPart->DrawScrollIcons(pDC, pGroup, bShowUp, bShowDown, &rcUp,
                                                          &rcDown, bUpEnabled, bDownEnabled);
  }
  CXTPCalendarViewPart* GetDayViewEventPart() override { return m_pDayViewEventPart; }
  CSize GetGlyphSize() const override { return GetClockSize(); }
  BOOL HasMonthViewHeaderPart() const override { return m_pMonthViewHeaderPart != nullptr; }
  CFont* GetMonthViewHeaderFont() override { return m_pMonthViewHeaderPart->GetTextFont(); }
  void DrawMonthViewHeader(CDC* pDC, CXTPCalendarMonthView* pView, const CRect& rc, int nCol,
                           const CString& strText) override {
    m_pMonthViewHeaderPart->DrawHeader(pDC, pView, rc, nCol, strText);
  }
  BOOL HasMonthViewGridPart() const override { return m_pMonthViewGridPart != nullptr; }
  void DrawMonthViewGrid(CDC* pDC, CXTPCalendarMonthView* pView) override {
    m_pMonthViewGridPart->DrawGrid(pDC, pView);
  }
  BOOL HasMonthViewEventPart() const override { return m_pMonthViewEventPart != nullptr; }
  CFont* GetMonthViewEventFont() override { return m_pMonthViewEventPart->GetTextFont(); }
  CMonthViewGridPart* GetMonthViewGridPart() const { return m_pMonthViewGridPart; }
  CMonthViewHeaderPart* GetMonthViewHeaderPart() const { return m_pMonthViewHeaderPart; }
  CMonthViewEventPart* GetMonthViewEventPart() const { return m_pMonthViewEventPart; }
  void DrawMonthViewDateCaption(CDC* pDC, const CRect& rc, BOOL bToday, BOOL bSelected, BOOL bBold,
                                const CString& strDate) override {
    m_pMonthViewEventPart->DrawDateCaption(pDC, rc, bToday, bSelected, bBold, strDate);
  }
  void DrawMonthViewEvent(CDC* pDC, CXTPCalendarMonthViewEvent* pViewEvent) override {
    m_pMonthViewEventPart->DrawEvent(pDC, pViewEvent);
  }
  BOOL HasWeekViewPart() const override { return m_pWeekViewPart != nullptr; }
  CFont* GetWeekViewFont() override { return m_pWeekViewPart->GetTextFont(); }
  void DrawWeekView(CDC* pDC, CXTPCalendarWeekView* pView) override {
    m_pWeekViewPart->DrawView(pDC, pView);
  }
  BOOL HasWeekViewEventPart() const override { return m_pWeekViewEventPart != nullptr; }
  CFont* GetWeekViewEventFont() override { return m_pWeekViewEventPart->GetTextFont(); }
  void DrawWeekViewEvent(CDC* pDC, CXTPCalendarWeekViewEvent* pViewEvent) override {
    m_pWeekViewEventPart->DrawEvent(pDC, pViewEvent);
  }
  CWeekViewPart* GetWeekViewPart() const { return m_pWeekViewPart; }
  CWeekViewEventPart* GetWeekViewEventPart() const { return m_pWeekViewEventPart; }
  void DrawTimeScaleCaption(CDC* pDC, CXTPCalendarDayView* pView, const CRect& rc,
                            const CString& strCaption) override {
    m_pDayViewTimeScaleHeaderPart->DrawHeader(pDC, pView, rc, strCaption);
  }
  void DrawTimeScaleCurrentTime(CDC* pDC, CXTPCalendarDayView* pView, const CRect& rcLabels, int y,
                                BOOL bBackground) override {
    m_pDayViewTimeScaleHeaderPart->DrawCurrentTimeMark(pDC, pView, rcLabels, y, bBackground);
  }
  void DrawTimeScaleExpandSigns(CDC* pDC, CXTPCalendarDayView* pView,
                                const CRect& rcLabels) override {
    m_pDayViewTimeScaleHeaderPart->DrawHiddenEventsArrow(pDC, pView, &rcLabels);
  }
  void DrawTimeScaleRowCell(CDC* pDC, const CRect& rcCell, const CString& strLabel, BOOL bFill,
                            BOOL bCurrent) override {
    m_pDayViewTimeScaleCellPart->DrawOneLineCell(pDC, rcCell, strLabel, bFill, bCurrent);
  }
  void DrawTimeScaleHourCell(CDC* pDC, const CRect& rcCell, const CString& strHour,
                             const CString& strMin, int nRowsPerHour, BOOL bFill,
                             BOOL bCurrent) override {
    m_pDayViewTimeScaleCellPart->DrawHourBlock(pDC, rcCell, strHour, strMin, nRowsPerHour, bFill,
                                               bCurrent);
  }
  int CalcTimeScaleCellWidth(CDC* pDC, const CString& strHour, const CString& strMin,
                             int nHourHeight) override;

  // The timeline's parts.
  CXTPCalendarViewPart* GetTimeLineViewPart() override { return m_pTimeLineViewPart; }
  CSize CalcTimeLineEventSize(CDC* pDC, CXTPCalendarTimeLineViewEvent* pViewEvent) override {
    return m_pTimeLineViewPart->CalcEventSize(pDC, pViewEvent);
  }
  void DrawTimeLineViewGroup(CDC* pDC, CXTPCalendarTimeLineViewGroup* pGroup,
                             const CRect& rcGroup) override {
    m_pTimeLineViewPart->DrawGroup(pDC, rcGroup, pGroup);
  }
  CXTPCalendarViewPart* GetTimeLineTimeScalePart(int nScaleID) override;
  int CalcTimeLineTimeScaleHeight(CDC* pDC, CXTPCalendarViewPart* pPart) override {
    return static_cast<CXTPCalendarTimeLineViewTimeScalePart*>(pPart)->CalcHeight(pDC);
  }
  void DrawTimeLineTimeScale(CDC* pDC, CXTPCalendarViewPart* pPart, const CRect& rc,
                             CXTPCalendarTimeLineView* pView) override {
    static_cast<CXTPCalendarTimeLineViewTimeScalePart*>(pPart)->Draw(pDC, rc, pView);
  }

  CTimeLineViewPart* GetTimeLineViewPartObject() const { return m_pTimeLineViewPart; }
  CTimeLineViewTimeScalePart_Day* GetTimeLineDayScalePart() const {
    return m_pTimeLineViewTimeScalePart_Day;
  }
  CTimeLineViewTimeScalePart_Week* GetTimeLineWeekScalePart() const {
    return m_pTimeLineViewTimeScalePart_Week;
  }
  CTimeLineViewTimeScalePart_Month* GetTimeLineMonthScalePart() const {
    return m_pTimeLineViewTimeScalePart_Month;
  }
  CControlPart* GetControlPart() const override { return m_pControlPart; }
  CDayViewTimeScaleHeaderPart* GetDayViewTimeScaleHeaderPart() const {
    return m_pDayViewTimeScaleHeaderPart;
  }
  CDayViewTimeScaleCellPart* GetDayViewTimeScaleCellPart() const {
    return m_pDayViewTimeScaleCellPart;
  }
  CDayViewCellPart* GetDayViewCellPart() const { return m_pDayViewCellPart; }
  CDayViewWorkCellPart* GetDayViewWorkCellPart() const { return m_pDayViewWorkCellPart; }
  CDayViewNonworkCellPart* GetDayViewNonworkCellPart() const { return m_pDayViewNonworkCellPart; }
  CDayViewHeaderPart* GetDayViewHeaderPart() const { return m_pDayViewHeaderPart; }
  CDayViewGroupHeaderPart* GetDayViewGroupHeaderPart() const { return m_pDayViewGroupHeaderPart; }
  CDayViewAllDayEventsPart* GetDayViewAllDayEventsPart() const {
    return m_pDayViewAllDayEventsPart;
  }
  CDayViewAllDayEventScrollIconsPart* GetDayViewAllDayEventScrollIconsPart() const {
    return m_pDayViewAllDayEventScrollIconsPart;
  }
  CDayViewEventPart* GetDayViewEventPartObject() const { return m_pDayViewEventPart; }
  const CList<CXTPCalendarViewPart*, CXTPCalendarViewPart*>& GetParts() const { return m_lstParts; }
  CImageList* GetArrowImageList() { return &m_ilArrows; }
  CImageList* GetEventIconImageList() { return &m_ilEventIcons; }
  CFont* GetGlyphFont() const { return m_pGlyphFont; }
  int GetCurrentSystemTheme() const { return m_nCurrentSystemTheme; }
  const CXTPPaintManagerColorGradient& GetHeaderGradient() const { return m_grclrToday; }
  COLORREF GetTodayLineColor() const { return m_clrTodayLine; }
  int GetBrushCount() const { return static_cast<int>(m_arBusyStatusBrushes.GetSize()); }

  // The shared colours: face, face text, window, window text, shadow and
  // highlight.
  CXTPPaintManagerColor m_clr3DFace;
  CXTPPaintManagerColor m_clrButtonFaceText;
  CXTPPaintManagerColor m_clrWindow;
  CXTPPaintManagerColor m_clrWindowText;
  CXTPPaintManagerColor m_clr3DShadow;
  CXTPPaintManagerColor m_clrHighlight;
  BOOL m_bEnableTheme = TRUE;

 protected:
  // Appends the part to the list and sets its painter.
  template <class TPart>
  TPart* AddViewPart(TPart* pPart);
  void CreateImageLists();
  void CreateGlyphFont();

  CControlPart* m_pControlPart = nullptr;
  CDayViewTimeScaleHeaderPart* m_pDayViewTimeScaleHeaderPart = nullptr;
  CDayViewTimeScaleCellPart* m_pDayViewTimeScaleCellPart = nullptr;
  CDayViewCellPart* m_pDayViewCellPart = nullptr;
  CDayViewWorkCellPart* m_pDayViewWorkCellPart = nullptr;
  CDayViewNonworkCellPart* m_pDayViewNonworkCellPart = nullptr;
  CDayViewHeaderPart* m_pDayViewHeaderPart = nullptr;
  CDayViewGroupHeaderPart* m_pDayViewGroupHeaderPart = nullptr;
  CDayViewAllDayEventsPart* m_pDayViewAllDayEventsPart = nullptr;
  CDayViewAllDayEventScrollIconsPart* m_pDayViewAllDayEventScrollIconsPart = nullptr;
  CDayViewEventPart* m_pDayViewEventPart = nullptr;
  CTimeLineViewPart* m_pTimeLineViewPart = nullptr;
  CTimeLineViewTimeScalePart_Day* m_pTimeLineViewTimeScalePart_Day = nullptr;
  CTimeLineViewTimeScalePart_Week* m_pTimeLineViewTimeScalePart_Week = nullptr;
  CTimeLineViewTimeScalePart_Month* m_pTimeLineViewTimeScalePart_Month = nullptr;
  CMonthViewGridPart* m_pMonthViewGridPart = nullptr;
  CMonthViewHeaderPart* m_pMonthViewHeaderPart = nullptr;
  CMonthViewEventPart* m_pMonthViewEventPart = nullptr;
  CWeekViewPart* m_pWeekViewPart = nullptr;
  CWeekViewEventPart* m_pWeekViewEventPart = nullptr;

  mutable CSize m_szExpandSignCached = CSize(0, 0);
  CXTPPaintManagerColorGradient m_grclrToday;
  CList<CXTPCalendarViewPart*, CXTPCalendarViewPart*> m_lstParts;
  CImageList m_ilArrows;
  CImageList m_ilEventIcons;
  // DrawBitmap's pictures by resource, each loaded once into a list of its
  // own and kept until the metrics are refreshed.
  struct CKeptBitmap {
    CImageList il;
    CSize sz;
  };
  std::map<UINT, std::unique_ptr<CKeptBitmap>> m_mapBitmaps;
  // GetBitmapSize's answers by resource, kept as long as the pictures.
  std::map<UINT, CSize> m_mapBitmapSizes;
  CFont* m_pGlyphFont = nullptr;
  CBitmap m_bmpTentativePattern;
  CBrush m_brushTentative;
  CXTPCalendarTypedPtrAutoDeleteArray<CPtrArray, CXTPCalendarViewPartBrushValue*>
      m_arBusyStatusBrushes;
  CSize m_szClock = CSize(15, 15);
  COLORREF m_clrTodayLine = 0;
  int m_nCurrentSystemTheme = 0;
  int m_nPaintTheme = 2;
};

// Whether a font family is installed; the painters ask through this one
// replaceable query (tests install either answer). Setting null puts the
// system's answer back; the previous query is returned.
typedef BOOL (*XTP_CALENDAR_FONT_QUERY)(LPCTSTR pcszFaceName);
XTP_CALENDAR_FONT_QUERY XTPCalendarSetFontQuery(XTP_CALENDAR_FONT_QUERY pfnQuery);
BOOL XTPCalendarFontExists(LPCTSTR pcszFaceName);
