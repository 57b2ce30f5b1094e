// The theme's part for one group column of a day: its header, all-day
// band and time cells, the rows of its all-day events (kept across the
// days of one layout through the theme's layout map), the order in which
// cells, events and header are drawn, and the all-day scroll arrows and
// expand buttons.
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"

class CXTPCalendarDayViewGroup;
class CXTPCalendarViewGroup;
struct XTP_CALENDAR_THEME_GROUPEX_LAYOUT;

class CXTPCalendarTheme::CTODayViewDayGroup : public virtual CXTPCalendarThemePart {
 public:
  // Before-draw kinds of a group, a single-day event and an all-day event.
  static constexpr DWORD kDrawGroup = 0x20;
  static constexpr DWORD kDrawSingleDayEvent = 0x80;
  static constexpr DWORD kDrawAllDayEvent = 0x100;
  // The expand buttons towards events above and below the visible rows.
  static constexpr DWORD kExpandUp = 0x10000;
  static constexpr DWORD kExpandDown = 0x20000;

  CTODayViewDayGroup() = default;
  ~CTODayViewDayGroup() override = default;

  // pObject: the CXTPCalendarDayViewGroup.
  virtual void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc);
  virtual void DrawAllDayScrollArrows(CCmdTarget* pObject, CDC* pDC);
  virtual BOOL IsAllDaySelected(CXTPCalendarViewGroup* /*pGroup*/) { return FALSE; }
  virtual CTOHeader* GetHeaderPart() { return nullptr; }
  virtual CTODayViewDayGroupAllDayEvents* GetAllDayEventsPart() { return nullptr; }
  virtual CTODayViewDayGroupCell* GetCellPart() { return nullptr; }
  virtual CTODayViewEvent_MultiDay* GetMultiDayEventPart() { return nullptr; }
  virtual CTODayViewEvent_SingleDay* GetSingleDayEventPart() { return nullptr; }
  // kExpandUp, kExpandDown or 0; a null point: the cursor's.
  virtual DWORD HitTestExpandButton(CXTPCalendarDayViewGroup* pGroup, const CPoint* pPoint);
  // A theme that lets the hit test run supplies the buttons' places.
  virtual CRect GetExpandButtonRect(const XTP_CALENDAR_THEME_GROUPEX_LAYOUT& layout,
                                    DWORD dwButton) = 0;
  // The group's own arrangement of its timed events.
  virtual void AdjustSingleDayEvents(CXTPCalendarDayViewGroup* pGroup, CDC* pDC);

  void Serialize(CArchive& ar) override;
  // Section "DayViewDayGroup".
  void DoPropExchange(CXTPPropExchange* pPX) override;
  using CXTPCalendarThemePart::Draw;
  void Draw(CCmdTarget* pObject, CDC* pDC) override;

  // The line between two groups of a day.
  CXTPPaintManagerColor m_clrBorderLeft;

 protected:
  // Rows of the group's all-day events: a multi-day event keeps the row it
  // got in an earlier day of the layout, a new one takes the lowest free
  // row. The events in the order they are laid out.
  void AssignAllDayRows(CXTPCalendarDayViewGroup* pGroup, CPtrArray& arEvents);
};
