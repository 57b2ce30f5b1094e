// The Schedule control's pane geometry: where the date picker, the tree,
// the view and the two dividers lie for a client size, the dividers and
// the shown panes; the hit zones, the cursor confinement of a divider
// drag and the grip dots. Pure arithmetic, so that the control's window
// code only applies it.
#pragma once

#include <windows.h>

#include "mfc/core/Geometry.h"

class CDC;

// Hit zones of the control's own window.
enum ZELScheduleZone {
  zelZoneDatePicker = 0,  // pane column above the horizontal divider
  zelZoneTree = 1,        // pane column below it
  zelZoneView = 2,
  zelZoneDividerVert = 3,
  zelZoneDividerHorz = 4,
};

// Divider drag modes.
enum ZELScheduleDrag { zelDragNone = 0, zelDragVert = 1, zelDragHorz = 2 };

struct CZELSchedulePanes {
  static constexpr int kDividerDefault = 161;
  static constexpr int kDividerHalf = 3;   // the band is the centre +/- 3
  static constexpr int kDragMargin = 100;  // the cursor stays this far inside
  static constexpr int kGripDots = 7;

  BOOL m_bShowDatePicker = TRUE;
  BOOL m_bShowTree = TRUE;
  BOOL m_bScheduleOnLeft = FALSE;
  int m_nDividerVert = kDividerDefault;
  int m_nDividerHorz = kDividerDefault;

  BOOL HasPaneColumn() const { return m_bShowDatePicker || m_bShowTree; }

  // Client coordinates; empty for a hidden pane.
  CRect GetDatePickerRect(const CRect& rcClient) const;
  CRect GetTreeRect(const CRect& rcClient) const;
  CRect GetViewRect(const CRect& rcClient) const;
  CRect GetVertDividerRect(const CRect& rcClient) const;
  CRect GetHorzDividerRect(const CRect& rcClient) const;

  // The zone of a client point.
  int HitTest(CPoint pt) const;

  // The rectangle the cursor is confined to while dragging in nMode, for
  // the control's window rectangle (screen coordinates).
  CRect GetDragClipRect(const CRect& rcWindow, int nMode) const;

  // Top left corners of the seven dark grip dots of a divider rectangle;
  // each has a light dot one pixel below and right of it.
  void GetGripDots(const CRect& rcDivider, BOOL bVertical, POINT (&pts)[kGripDots]) const;

  // The grip dots of both dividers that are visible in the DC (the
  // control draws nothing else; the panes paint themselves).
  void DrawGrips(CDC* pDC, const CRect& rcClient) const;

  // Profile positions are outside input: each divider is kept where both
  // panes beside it keep kDragMargin - kDividerHalf pixels of the client
  // (the range a drag can reach), or in the middle of a client too small
  // for that. An empty client changes nothing.
  void ClampDividers(const CRect& rcClient);
};

// Whether an id can be a key of the profile: not empty, and none of the
// characters that end a key or a section or start a comment.
BOOL ZELScheduleIsProfileKey(LPCWSTR pszId);
