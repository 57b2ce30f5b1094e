// The theme painter's root: the part tree's theme object and the painter
// the calendar window holds while it paints with a theme. It owns the
// theme-wide settings (base colour and fonts), the pictures the parts draw
// from, the switches that decide which notifications the painting sends,
// and the link to the window. The base class has no parts of its own; a
// derived theme adds them and answers the part getters.
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/model/XTPCalendarThemeFontValue.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemePart.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"

class CXTPCalendarViewEvent;
class CXTPImageManager;
class CXTPResourceImage;
class CXTPResourceImageList;
class CXTPResourceImages;

class CXTPCalendarTheme : public CXTPCalendarPainter, public virtual CXTPCalendarThemePart {
  DECLARE_DYNAMIC(CXTPCalendarTheme)
 public:
  class CThemeFontColorSetValue;
  class CTOColorsSet;
  class CTOFormula_MulDivC;
  class CTOEventIconsToDraw;
  class CTOHeader;
  class CTOEvent;
  // The month and week views' parts.
  class CTODay;
  class CTOMonthViewDay;
  class CTOMonthViewDayHeader;
  class CTOMonthViewWeekDayHeader;
  class CTOMonthViewEvent;
  class CTOMonthViewEvent_MultiDay;
  class CTOMonthViewEvent_SingleDay;
  class CTOWeekViewDay;
  class CTOWeekViewDayHeader;
  class CTOWeekViewEvent;
  class CTOWeekViewEvent_MultiDay;
  class CTOWeekViewEvent_SingleDay;
  class CTODayView;
  class CTOWeekView;
  class CTOMonthView;
  class CTODayViewTimeScale;
  // The day view's parts below the view part.
  class CTODayViewDay;
  class CTODayViewDayHeader;
  class CTODayViewDayGroup;
  class CTODayViewDayGroupHeader;
  class CTODayViewDayGroupCell;
  class CTODayViewDayGroupAllDayEvents;
  class CTODayViewEvent;
  class CTODayViewEvent_MultiDay;
  class CTODayViewEvent_SingleDay;

  // The bitmap id of the expand arrow in the resource image list.
  static constexpr int kExpandArrowBitmapID = -140;

  CXTPCalendarTheme();
  ~CXTPCalendarTheme() override;

  // The window's painter interface: a refresh of the whole tree.
  void RefreshMetrics() override { Refresh(); }
  void RefreshMetrics(BOOL bRefreshChildren) override;
  // The window's timers that the parts started go down the part tree.
  BOOL OnPainterTimer(UINT_PTR uTimerID) override { return OnTimer(static_cast<UINT>(uTimerID)); }
  int GetPaintTheme() const override { return 4; }
  void DoPropExchange(CXTPPropExchange* pPX) override { DoPropExchange(pPX, TRUE); }

  // Detaching (null) first detaches the part tree.
  void SetCalendarControl(CXTPCalendarControl* pControl) override;
  virtual void RebuildPartTree() { SetTheme(this, this); }
  CXTPCalendarControl* GetCalendarControl() const { return m_pControl; }
  virtual CTOColorsSet* GetColorsSetPart() { return nullptr; }
  COLORREF GetColor(int /*nColorID*/, COLORREF /*clrDefault*/) const override { return 0; }
  virtual COLORREF GetColorByName(LPCTSTR /*pcszName*/, COLORREF /*clrDefault*/) { return 0; }
  // The own image set's picture of that name.
  virtual CXTPResourceImage* GetBitmap(LPCTSTR pcszName);
  virtual CTOHeader* GetHeaderPart() { return nullptr; }
  virtual CTOEvent* GetEventPart() { return nullptr; }
  virtual CTODayView* GetDayViewPart() { return nullptr; }
  virtual CTOWeekView* GetWeekViewPart() { return nullptr; }
  virtual CTOMonthView* GetMonthViewPart() { return nullptr; }
  virtual void Refresh() { RefreshMetrics(TRUE); }
  virtual CXTPImageManager* GetImageManager() const { return m_pImageManager; }
  virtual CXTPResourceImageList* GetResourceImageList() const { return m_pResourceImageList; }
  virtual DWORD GetBeforeDrawFlags() const { return m_dwBeforeDrawFlags; }
  virtual void SetBeforeDrawFlags(DWORD dwFlags) { m_dwBeforeDrawFlags = dwFlags; }
  // Any bit of dwFlag.
  virtual BOOL IsBeforeDrawFlag(DWORD dwFlag) const { return (m_dwBeforeDrawFlags & dwFlag) != 0; }
  virtual void SetAskItemTextFlags(DWORD dwFlags) { m_dwAskItemTextFlags = dwFlags; }
  virtual int GetStyleOption() const { return m_nStyleOption; }
  // Refreshes the whole tree even when the value stays.
  virtual void SetStyleOption(int nOption);
  // A rounded region (corner ellipse 7 x 7) over the window rectangle.
  virtual void SetRoundedWindowRgn(CWnd* pWnd);
  virtual CWnd* StartEditSubject(CXTPCalendarViewEvent* /*pViewEvent*/) { return nullptr; }
  // The views' in-place editing asks the painter; a theme answers with its
  // own editor.
  CWnd* CreateSubjectEditor(CXTPCalendarViewEvent* pViewEvent) override {
    return StartEditSubject(pViewEvent);
  }
  // The font's standard value at weight 400, else the base font.
  virtual void NormalizeFontWeight(CXTPCalendarThemeFontValue* pFont);
  virtual void DoPropExchange(CXTPPropExchange* pPX, BOOL bWithParts);
  // Binds the picture of that name to a bitmap id; TRUE when found.
  virtual BOOL SetBitmapId(UINT nBitmapID, LPCTSTR pcszName);
  // The drawn rectangle, empty when nothing was drawn.
  virtual CRect DrawExpandArrow(CDC* pDC, const CRect& rc, BOOL bUp, BOOL bHot);
  // Only the arrow's opaque pixels count.
  BOOL HitTestExpandArrow(const CPoint& pt, const CRect& rc, BOOL bUp) override;
  virtual CSize GetExpandArrowSize();

  // The month view's hooks, answered by the month view part and its day
  // and event parts.
  BOOL HasThemeMonthViewPart() override { return GetMonthViewPart() != nullptr; }
  void AdjustThemeMonthViewLayout(CDC* pDC, const CRect& rcView,
                                  BOOL bCallPostAdjustLayout) override;
  void DrawThemeMonthView(CDC* pDC) override;
  BOOL OnThemeMonthViewLButtonDown(CXTPCalendarMonthView* pView, UINT nFlags,
                                   CPoint point) override;
  void OnThemeMonthViewMouseMove(CXTPCalendarMonthView* pView, UINT nFlags, CPoint point) override;
  BOOL HasThemeMonthViewDayPart() override;
  void AdjustThemeMonthViewDayLayout(CXTPCalendarMonthViewDay* pDay, CDC* pDC,
                                     const CRect& rcDay) override;
  BOOL OnThemeMonthViewDayLButtonDown(CXTPCalendarMonthViewDay* pDay, UINT nFlags,
                                      CPoint point) override;
  void OnThemeMonthViewDayMouseMove(CXTPCalendarMonthViewDay* pDay, UINT nFlags,
                                    CPoint point) override;
  BOOL HitTestThemeMonthViewDayExpandButton(CXTPCalendarMonthViewDay* pDay, CPoint point) override;
  void AdjustThemeMonthViewEventLayout(CXTPCalendarMonthViewEvent* pViewEvent, CDC* pDC,
                                       const CRect& rcEventMax, int nPlace,
                                       BOOL bMultiDay) override;

  // The week view's hooks, answered by the week view part and its day and
  // event parts; the expand button's height is the arrow's.
  BOOL HasThemeWeekViewPart() override { return GetWeekViewPart() != nullptr; }
  void AdjustWeekViewLayout(CXTPCalendarWeekView* pView, CDC* pDC, const CRect& rcView,
                            BOOL bCallPostAdjustLayout) override;
  void DrawWeekView2(CDC* pDC, CXTPCalendarWeekView* pView) override;
  void AdjustWeekViewDayLayout(CXTPCalendarWeekViewDay* pDay, CDC* pDC,
                               const CRect& rcDay) override;
  BOOL HitTestWeekViewDayExpandButton(CXTPCalendarWeekViewDay* pDay, CPoint point) override;
  BOOL OnWeekViewDayLButtonDown(CXTPCalendarWeekViewDay* pDay, UINT nFlags, CPoint point) override;
  void OnWeekViewDayMouseMove(CXTPCalendarWeekViewDay* pDay, UINT nFlags, CPoint point) override;
  int GetWeekViewDayExpandButtonHeight() override;
  void AdjustWeekViewEventLayout(CXTPCalendarWeekViewEvent* pViewEvent, CDC* pDC,
                                 const CRect& rcEventMax, int nPlace, BOOL bMultiDay) override;

  // What the window's tip asks of a theme.
  COLORREF GetBaseColor() const override { return m_clrBaseColor.GetColor(); }
  CFont* GetTipFont() override { return m_fntBaseFont.GetValue(); }
  void DrawTipRect(CDC* pDC, const CRect& rc, COLORREF clrBorder, COLORREF clrLight,
                   COLORREF clrDark) override;
  void SetTipRegion(CWnd* pTipWnd) override { SetRoundedWindowRgn(pTipWnd); }

  // The day view's hand-off to the day-view part and the part tree below
  // it; each answers as a painter without the part does while the part
  // (or the sub-part it needs) is missing.
  BOOL HasDayViewPart() const override;
  BOOL AdjustDayViewLayout(CXTPCalendarDayView* pView, CDC* pDC, const CRect& rcView) override;
  void AfterDayViewLayout(CXTPCalendarDayView* pView) override;
  BOOL AdjustDayViewDayLayout(CXTPCalendarDayViewDay* pDay, CDC* pDC, const CRect& rcDay) override;
  BOOL DrawDayView(CXTPCalendarDayView* pView, CDC* pDC) override;
  BOOL HasDayViewGroupPart() const override;
  void AdjustDayViewGroupLayout(CXTPCalendarDayViewGroup* pGroup, CDC* pDC,
                                const CRect& rcGroup) override;
  BOOL HasDayViewEventParts() const override;
  void AdjustDayViewEventLayout(CXTPCalendarDayViewEvent* pViewEvent, CDC* pDC,
                                const CRect& rcEventMax, int nPlace, BOOL bMultiDay) override;
  void CalcDayViewEventPlaceRect(CRect& rc, int nPlace) override;
  // The group part of the day-view part's day part, null when missing.
  CTODayViewDayGroup* GetDayViewGroupPart() const;
  // The mouse over a day or a group of the day view, for their parts.
  BOOL OnDayViewGroupLButtonDown(CXTPCalendarDayViewGroup* pGroup, UINT nFlags,
                                 CPoint point) override;
  void OnDayViewGroupMouseMove(CXTPCalendarDayViewGroup* pGroup, UINT nFlags,
                               CPoint point) override;
  // The group part's expand buttons at the point (0x10000, 0x20000 or 0).
  int HitTestDayViewGroup(CXTPCalendarDayViewGroup* pGroup, CPoint point) override;
  void OnDayViewDayMouseMove(CXTPCalendarDayViewDay* pDay, UINT nFlags, CPoint point) override;

  void DrawBackground(CDC* pDC, const CRect& rc) override;
  void DrawFrame(CDC* pDC, const CRect& rc) override;
  void DrawCaption(CDC* pDC, const CRect& rc, const CString& strCaption) override;

  // Set once an expand arrow was to be drawn without its picture.
  static BOOL s_bExpandArrowImageMissing;

  CMap<UINT, UINT, UINT, UINT> m_mapLayout;
  CXTPPaintManagerColor m_clrBaseColor;
  CXTPCalendarThemeFontValue m_fntBaseFont;
  CXTPCalendarThemeFontValue m_fntBaseFontBold;

 protected:
  // The expand arrow's state rectangle and the destination for rc.
  BOOL GetExpandArrowPlace(const CRect& rc, BOOL bUp, BOOL bHot, CXTPResourceImage** ppImage,
                           CRect* prcSrc, CRect* prcDest);

  CXTPImageManager* m_pImageManager;
  CXTPResourceImageList* m_pResourceImageList;
  CXTPResourceImages* m_pResourceImages;
  DWORD m_dwBeforeDrawFlags;
  int m_nStyleOption;
};
