// What a dispatch hands from element to element: one record serves a whole
// chain, so an element that marks it handled silences the outer ones.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupObject.h"

// Defines the records handed to event handlers, from a routed base with event, source and handled
// flag to mouse records that add a window and a point. The wheel and cursor records each add one
// value to the mouse record.
class CXTPMarkupRoutedEvent;
class CXTPMarkupInputElement;

class CXTPMarkupRoutedEventArgs : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupRoutedEventArgs)

 public:
  // Neither is owned.
  CXTPMarkupRoutedEventArgs(CXTPMarkupRoutedEvent* pEvent = nullptr,
                            CXTPMarkupObject* pSource = nullptr)
      : m_pEvent(pEvent), m_pSource(pSource) {}

  CXTPMarkupRoutedEvent* GetEvent() const { return m_pEvent; }
  CXTPMarkupObject* GetSource() const { return m_pSource; }
  BOOL IsHandled() const { return m_bHandled; }
  void SetHandled(BOOL bHandled = TRUE) { m_bHandled = bHandled; }

 protected:
  // Plain pointers without a reference, so the event and the source have to outlive the record.
  CXTPMarkupRoutedEvent* m_pEvent;
  CXTPMarkupObject* m_pSource;
  BOOL m_bHandled = FALSE;
};

class CXTPMarkupMouseEventArgs : public CXTPMarkupRoutedEventArgs {
  DECLARE_MARKUPCLASS(CXTPMarkupMouseEventArgs)

 public:
  CXTPMarkupMouseEventArgs(CXTPMarkupRoutedEvent* pEvent = nullptr,
                           CXTPMarkupObject* pSource = nullptr, HWND hWnd = nullptr, int x = 0,
                           int y = 0)
      : CXTPMarkupRoutedEventArgs(pEvent, pSource), m_hWnd(hWnd), m_point(x, y) {}

  HWND GetWindow() const { return m_hWnd; }
  // The pointer in host-window client coordinates.
  CPoint GetPoint() const { return m_point; }
  // The pointer in the element's own coordinates.
  CPoint GetPosition(CXTPMarkupInputElement* pElement) const;

 protected:
  HWND m_hWnd;
  // Stays in host coordinates; GetPosition works on a copy, so one record can serve elements at
  // different offsets.
  CPoint m_point;
};

// Adds no state; it is built from the same event, source, window and point as its base.
class CXTPMarkupMouseButtonEventArgs : public CXTPMarkupMouseEventArgs {
  DECLARE_MARKUPCLASS(CXTPMarkupMouseButtonEventArgs)

 public:
  using CXTPMarkupMouseEventArgs::CXTPMarkupMouseEventArgs;
};

class CXTPMarkupMouseWheelEventArgs : public CXTPMarkupMouseEventArgs {
  DECLARE_MARKUPCLASS(CXTPMarkupMouseWheelEventArgs)

 public:
  // The event and window stay null and the point (0, 0), so GetPoint says nothing about the
  // pointer in a record built this way.
  explicit CXTPMarkupMouseWheelEventArgs(int nDelta = 0, CXTPMarkupObject* pSource = nullptr)
      : CXTPMarkupMouseEventArgs(nullptr, pSource), m_nDelta(nDelta) {}
  int GetDelta() const { return m_nDelta; }

 private:
  int m_nDelta;
};

class CXTPMarkupQueryCursorEventArgs : public CXTPMarkupMouseEventArgs {
  DECLARE_MARKUPCLASS(CXTPMarkupQueryCursorEventArgs)

 public:
  explicit CXTPMarkupQueryCursorEventArgs(CXTPMarkupObject* pSource = nullptr)
      : CXTPMarkupMouseEventArgs(nullptr, pSource) {}

  // Starts null and can be written by whoever holds the record; the record does not destroy the
  // cursor.
  HCURSOR m_hCursor = nullptr;
};
