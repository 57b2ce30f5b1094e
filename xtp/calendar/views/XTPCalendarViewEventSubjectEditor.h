// The in-place subject editor of an event box: a multi-line edit window
// over the box that takes every key itself and hands the keys that end or
// steer editing, and its mouse moves, to the calendar window. The coloured
// variant paints the box's colour behind its transparent text.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/base/XTPPaintManagerColor.h"

class CXTPCalendarControl;
class CXTPCalendarViewEvent;

class CXTPCalendarViewEventSubjectEditor : public CEdit {
  DECLARE_DYNAMIC(CXTPCalendarViewEventSubjectEditor)
 public:
  // The window is created by the caller, a child of the control.
  explicit CXTPCalendarViewEventSubjectEditor(CXTPCalendarControl* pControl);
  ~CXTPCalendarViewEventSubjectEditor() override = default;

  CXTPCalendarControl* GetCalendarControl() const { return m_pControl; }

 protected:
  // Each message is offered to the control first; a mouse move reaches it
  // in the control's coordinates.
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  afx_msg UINT OnGetDlgCode();
  DECLARE_MESSAGE_MAP()

  CXTPCalendarControl* m_pControl;
};

class CXTPCalendarViewEventSubjectEditorColored : public CXTPCalendarViewEventSubjectEditor {
  DECLARE_DYNAMIC(CXTPCalendarViewEventSubjectEditorColored)
 public:
  // Without a view event nothing is painted behind the text.
  CXTPCalendarViewEventSubjectEditorColored(CXTPCalendarControl* pControl,
                                            CXTPCalendarViewEvent* pViewEvent,
                                            COLORREF clrBackground);

  const CXTPPaintManagerColorGradient& GetBackground() const { return m_grclrBk; }

 protected:
  // The box's colour where the box lies under the editor.
  afx_msg virtual BOOL OnEraseBkgnd(CDC* pDC);
  // Transparent text over that colour.
  afx_msg virtual HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  // Repaints the background under the changed text.
  afx_msg virtual void OnChange();
  DECLARE_MESSAGE_MAP()

  CXTPCalendarViewEvent* m_pViewEvent;
  CXTPPaintManagerColorGradient m_grclrBk;
};
