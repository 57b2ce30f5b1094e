// The box of one event in a view group: the rectangles of everything drawn
// inside it, the pieces of a multi-day bar, its row, and the texts it shows
// (through the program's item-text query) with its parsed markup.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/calendar/model/XTPCalendarPtrCollectionT.h"
#include "xtp/calendar/model/XTPCalendarPtrs.h"
#include "xtp/calendar/views/XTPCalendarHitTestInfo.h"
#include "xtp/calendar/views/XTPCalendarWMHandler.h"

class CXTPCalendarControl;
class CXTPCalendarEvent;
class CXTPCalendarResources;
class CXTPCalendarView;
class CXTPCalendarViewDay;
class CXTPCalendarViewGroup;
class CXTPMarkupUIElement;

// The pieces of a multi-day bar.
enum XTPCalendarMultiDayEventFlags {
  xtpCalendarMultiDayNoMultiDay = 0x01,
  xtpCalendarMultiDayFirst = 0x02,
  xtpCalendarMultiDayMiddle = 0x04,
  xtpCalendarMultiDayLast = 0x08,
  xtpCalendarMultiDayMaster = 0x10,
  xtpCalendarMultiDaySlave = 0x20,
};

class CXTPCalendarViewEvent : public CXTPCalendarWMHandler {
  DECLARE_DYNAMIC(CXTPCalendarViewEvent)
 public:
  // Takes a reference on the event; the group is the template's to keep,
  // the base keeps it for the boxes made without one.
  CXTPCalendarViewEvent(CXTPCalendarEvent* pEvent, CXTPCalendarViewGroup* pViewGroup);
  ~CXTPCalendarViewEvent() override;

  void OnPostAdjustLayout() override;

  // Interaction: the markup element's answers, the cursor over the resize
  // and move areas, the box's own tooltip, and the subject editor.
  BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
  BOOL OnLButtonUp(UINT nFlags, CPoint point) override;
  BOOL OnLButtonDblClk(UINT nFlags, CPoint point) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  void OnMouseMove(UINT nFlags, CPoint point) override;
  BOOL OnTimer(UINT_PTR uTimerID) override;
  // Commits an open edit, stops the tooltip.
  void OnBeforeDestroy() override;
  // Only while the window itself has the keyboard focus.
  virtual void ShowToolTip();
  virtual void HideToolTip();
  // Selected through any box of the same event.
  virtual BOOL IsSelected() const;
  virtual void SetSelected(BOOL bSelect = TRUE);
  // The box that now edits (the master of a slave piece), null when no
  // editor opened.
  virtual CXTPCalendarViewEvent* StartEditSubject();
  // The editor's text in one line.
  virtual CString GetEditingSubject() const;
  // The same text; the editor is closed.
  virtual CString EndEditSubject();
  // Moves the editor to the subject-editor rectangle.
  virtual void AdjustSubjectEditor();

  virtual BOOL HitTest(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) { return HitTestEx(pt, pInfo); }
  virtual CXTPCalendarViewGroup* GetViewGroup_() const { return m_pViewGroup; }
  CXTPCalendarViewGroup* GetViewGroup() const { return GetViewGroup_(); }
  virtual CXTPCalendarEvent* GetEvent() const { return m_ptrEvent.GetInterfacePtr(); }
  virtual CXTPCalendarControl* GetCalendarControl() const;
  // Whether the box fits in its day or group; the concrete boxes decide.
  virtual BOOL IsVisible() const { return TRUE; }
  // A box laid out in rows (month and week days): visible while its row
  // ends inside the day's events area rcEvents, which a caller drawing a
  // day's many boxes reads once, and its event is. The row is tested
  // first, so a hidden box's event object is not read.
  BOOL IsVisibleIn(const CRect& rcEvents) const;
  // All-day, or more than one day long.
  virtual BOOL IsMultiDay() const;
  virtual BOOL IsEditingSubject() const { return m_pSubjectEditor != nullptr; }
  virtual CWnd* GetSubjectEditor() const { return m_pSubjectEditor; }
  virtual CRect GetSubjectEditorRect() const { return m_rcSubjectEditor; }
  virtual BOOL IsShowingToolTip() const { return m_bShowingToolTip; }
  // The view's time text; empty without group, day or view.
  virtual CString FormatEventTime(COleDateTime dt) const;

  virtual CRect GetStartTimeRect() const { return m_rcStartTime; }
  virtual CRect GetEndTimeRect() const { return m_rcEndTime; }
  virtual CRect GetTextRect() const { return m_rcText; }
  virtual CRect GetFirstClockRect() const { return m_rcFirstClock; }
  virtual CRect GetLastClockRect() const { return m_rcLastClock; }
  // The two edge rectangles, as the window's callers name them.
  CRect GetBeginEdgeRect() const { return GetFirstClockRect(); }
  CRect GetEndEdgeRect() const { return GetLastClockRect(); }
  virtual CRect GetEventRect() const { return m_rcEvent; }
  virtual CRect GetEventRowRect() const { return m_rcEventMax; }
  // The box with room for its grippers, as a theme's layout placed it.
  virtual CRect GetSelectionRect() const { return m_rcSelection; }
  virtual CRect GetReminderGlyphRect() const { return m_rcReminderGlyph; }
  virtual CRect GetRecurrenceGlyphRect() const { return m_rcRecurrenceGlyph; }
  virtual CRect GetMeetingGlyphRect() const { return m_rcMeetingGlyph; }
  virtual CRect GetPrivateGlyphRect() const { return m_rcPrivateGlyph; }
  // The bar's time glyphs and the icon layout's four glyphs, in the
  // order the layout places them, under the names the callers use.
  CRect GetStartGlyphRect() const { return GetStartTimeRect(); }
  CRect GetEndGlyphRect() const { return GetEndTimeRect(); }
  CRect GetGlyphRect1() const { return GetReminderGlyphRect(); }
  CRect GetGlyphRect2() const { return GetRecurrenceGlyphRect(); }
  CRect GetGlyphRect3() const { return GetMeetingGlyphRect(); }
  CRect GetGlyphRect4() const { return GetPrivateGlyphRect(); }
  virtual BOOL IsTextLeftAligned() const { return m_bMultyDayTextAlign; }
  virtual UINT GetMultiDayFlags() const { return m_nMultiDayEventFlags; }

  // Adds the master (TRUE) or slave (FALSE) bit and keeps pMaster.
  virtual void SetMultiDayMasterSlave(BOOL bMaster, CXTPCalendarViewEvent* pMaster);
  // Joins a later piece of the same event to this master's bar.
  virtual void AddMultiDaySlave(CXTPCalendarViewEvent* pSlave, int nMasterPlace);
  virtual void SetTextOverflow(BOOL bOverflow) { m_bTextOutOfBorders = bOverflow; }
  virtual BOOL IsTextOverflow() const { return m_bTextOutOfBorders; }
  // The same mark, as the painters name it.
  void SetTextTruncated(BOOL bTruncated) { SetTextOverflow(bTruncated); }
  BOOL IsTextTruncated() const { return IsTextOverflow(); }
  virtual int GetEventPlace() const { return m_nEventPlaceNumber; }
  virtual int GetTimelinePlace() const { return m_nEventTimelinePlace; }

  // The starting rectangles of a layout pass.
  virtual void AdjustLayout(CDC* pDC, const CRect& rcEventMax, int nPlace);
  virtual void AdjustLayout2(CDC* /*pDC*/, const CRect& /*rcEventMax*/, int /*nPlace*/) {}
  virtual void Draw(CDC* /*pDC*/) {}

  virtual CString GetItemTextSubject();
  virtual CString GetItemTextLocation();
  virtual CString GetItemTextBody();
  virtual CString GetItemTextStartTime();
  virtual CString GetItemTextEndTime();
  // The text of one item, cut to 255 characters (the markup template
  // whole), offered to the program when its query mask asks for it.
  virtual CString GetItemText(DWORD dwItem, LPCTSTR pszDefault = nullptr);
  // The event's markup template with the element paths replaced.
  virtual CString GetMarkupText();
  // Parsed once per changed text in the control's markup context; the box
  // keeps the element (no reference for the caller).
  virtual CXTPMarkupUIElement* GetMarkupElement();

  // TRUE when the point is on the box; the concrete boxes decide.
  virtual BOOL HitTestEx(CPoint /*pt*/, XTP_CALENDAR_HITTESTINFO* /*pInfo*/) { return FALSE; }
  // Places the glyph rectangles in rc; the width the glyphs take.
  virtual int LayoutGlyphs(CRect rc);
  // The row and pieces of a multi-day bar in the month and week views.
  virtual void AdjustMultiDayBar(CRect rcEventMax, int nPlace);
  virtual CString GetTooltipText();
  virtual UINT SetTimer(UINT uTimeOut_ms);
  virtual void KillTimer(UINT uTimerID);
  virtual UINT GetShowToolTipDelay() const { return 400; }
  virtual DWORD GetSubjectEditorStyle() const { return 0x104; }
  virtual CFont* GetSubjectEditorFont() const { return nullptr; }
  // Moves the box to another row, every rectangle with it.
  virtual void SetEventPlace(int nPlace);
  virtual void OffsetEventRects(int nPlace, int nOldTop, int nNewTop);
  // The layout steps under the names the window's callers use.
  void ChangeEventPlace(int nPlace) { SetEventPlace(nPlace); }
  void MoveVertically(int nPlace, int nOldTop, int nNewTop) {
    OffsetEventRects(nPlace, nOldTop, nNewTop);
  }
  int AdjustIconsRect(CRect rc) { return LayoutGlyphs(rc); }
  void AdjustMultiDayLayout(CRect rcEventMax, int nPlace) { AdjustMultiDayBar(rcEventMax, nPlace); }
  void SetMultiDayMaster(BOOL bMaster, CXTPCalendarViewEvent* pMaster) {
    SetMultiDayMasterSlave(bMaster, pMaster);
  }
  CString GetSubjectEditorText() const { return GetEditingSubject(); }

  CXTPCalendarView* GetView() const;
  CXTPCalendarViewEvent* GetMasterEvent() const { return m_ptrMasterEvent.GetInterfacePtr(); }

  CRect m_rcEvent;
  CRect m_rcEventMax;
  CRect m_rcSelection;
  CRect m_rcText;
  CSize m_szText;
  CRect m_rcStartTime;
  CRect m_rcEndTime;
  CRect m_rcFirstClock;
  CRect m_rcLastClock;
  UINT m_nMultiDayEventFlags;
  CRect m_rcReminderGlyph;
  CRect m_rcRecurrenceGlyph;
  CRect m_rcMeetingGlyph;
  CRect m_rcPrivateGlyph;
  CRect m_rcSubjectEditor;
  CRect m_rcToolTip;

 protected:
  CXTPMarkupUIElement* m_pMarkupUIElement;
  CString m_strMarkupText;
  CXTPCalendarEventPtr m_ptrEvent;
  CXTPSmartPtrInternalT<CXTPCalendarViewEvent> m_ptrMasterEvent;
  int m_nEventPlaceNumber;
  int m_nEventTimelinePlace;
  UINT_PTR m_nTimerID_ShowToolTip;
  CWnd* m_pSubjectEditor;
  BOOL m_bMultyDayTextAlign;
  BOOL m_bTextOutOfBorders;
  BOOL m_bShowingToolTip;
  CXTPCalendarViewGroup* m_pViewGroup;
};

// A box whose group is of one class.
template <class TViewGroup>
class CXTPCalendarViewEventT : public CXTPCalendarViewEvent {
 public:
  CXTPCalendarViewEventT(CXTPCalendarEvent* pEvent, TViewGroup* pViewGroup)
      : CXTPCalendarViewEvent(pEvent, pViewGroup), m_pViewGroup_(pViewGroup) {}
  CXTPCalendarViewGroup* GetViewGroup_() const override { return m_pViewGroup_; }
  virtual TViewGroup* GetTypedViewGroup() const { return m_pViewGroup_; }

 protected:
  TViewGroup* m_pViewGroup_;
};

// The selected boxes of a view, found by the event they show.
class CXTPCalendarViewEvents : public CXTPCalendarPtrCollectionT<CXTPCalendarViewEvent> {
 public:
  using CXTPCalendarPtrCollectionT<CXTPCalendarViewEvent>::Find;
  using CXTPCalendarPtrCollectionT<CXTPCalendarViewEvent>::Remove;
  // The first box of the same event with the same start and end, -1 when
  // none.
  virtual int Find(CXTPCalendarEvent* pEvent) const;
  // Every such box.
  virtual void Remove(CXTPCalendarEvent* pEvent);
};
