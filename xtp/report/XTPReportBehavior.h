// What a click on a row does: a tree of flags for each mouse button,
// direction (press or release) and modifier key, read at every click; and
// the switches of three groups of notifications.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

// The flags used with one modifier (none, Control, Shift) of one button
// and direction.
class CXTPReportBehaviorRowModifier : public CCmdTarget {
 public:
  BOOL bFocusRow = FALSE;
  BOOL bFocusRowTemporarily = FALSE;  // the focus comes back after the click
  BOOL bSelectRow = FALSE;
  BOOL bReserved1 = FALSE;
  BOOL bSelectRowWithKeys = FALSE;       // Shift makes a block, Control toggles
  BOOL bKeepSelectedSelection = FALSE;   // a selected row is not selected again
  BOOL bKeepSelectedFocus = FALSE;       // a selected row does not take the focus
  BOOL bReserved2 = FALSE;               // kept by a reset
};

class CXTPReportBehaviorRowMouseButton : public CCmdTarget {
 public:
  CXTPReportBehaviorRowMouseButton(int nButton, int nDirection);
  ~CXTPReportBehaviorRowMouseButton() override;

  CXTPReportBehaviorRowModifier* None = nullptr;
  CXTPReportBehaviorRowModifier* Control = nullptr;
  CXTPReportBehaviorRowModifier* Shift = nullptr;  // wins over Control
  BOOL bFocusColumn = FALSE;
  BOOL bEnsureVisible = FALSE;
  BOOL bClick = FALSE;
  BOOL bContextMenu = FALSE;
  BOOL bSpreadCheck = FALSE;
  BOOL bDragBegin = FALSE;
  BOOL bDragCancel = FALSE;
  BOOL bReserved = FALSE;
  int m_nButton;     // 1 left, 3 right
  int m_nDirection;  // 0 press, 1 release

  CXTPReportBehaviorRowMouseButton(const CXTPReportBehaviorRowMouseButton&) = delete;
  CXTPReportBehaviorRowMouseButton& operator=(const CXTPReportBehaviorRowMouseButton&) = delete;
};

class CXTPReportBehaviorRowMouse : public CCmdTarget {
 public:
  explicit CXTPReportBehaviorRowMouse(int nDirection);
  ~CXTPReportBehaviorRowMouse() override;

  CXTPReportBehaviorRowMouseButton* Left = nullptr;
  CXTPReportBehaviorRowMouseButton* Right = nullptr;

  CXTPReportBehaviorRowMouse(const CXTPReportBehaviorRowMouse&) = delete;
  CXTPReportBehaviorRowMouse& operator=(const CXTPReportBehaviorRowMouse&) = delete;
};

class CXTPReportBehaviorRow : public CCmdTarget {
 public:
  CXTPReportBehaviorRow();
  ~CXTPReportBehaviorRow() override;

  CXTPReportBehaviorRowMouse* MouseDown = nullptr;
  CXTPReportBehaviorRowMouse* MouseUp = nullptr;

  CXTPReportBehaviorRow(const CXTPReportBehaviorRow&) = delete;
  CXTPReportBehaviorRow& operator=(const CXTPReportBehaviorRow&) = delete;
};

// Three switches each; only the third (the selection notification after
// populate) is read by the control.
class CXTPReportNotificationsPopulate : public CCmdTarget {
 public:
  BOOL bFocusChanging = FALSE;
  BOOL bSelectionChanging = FALSE;
  BOOL bSelectionChanged = FALSE;
};

// Not read by the control.
class CXTPReportNotificationsSelectedRows : public CCmdTarget {
 public:
  BOOL bAdd = FALSE;
  BOOL bRemove = FALSE;
  BOOL bClear = FALSE;
};

class CXTPReportNotificationsRow : public CCmdTarget {
 public:
  // The notify argument of a row's expansion change.
  BOOL bRowExpanded = TRUE;
};

class CXTPReportNotifications : public CCmdTarget {
 public:
  CXTPReportNotifications();
  ~CXTPReportNotifications() override;

  CXTPReportNotificationsPopulate* Populate = nullptr;
  CXTPReportNotificationsSelectedRows* SelectedRows = nullptr;
  CXTPReportNotificationsRow* Row = nullptr;

  CXTPReportNotifications(const CXTPReportNotifications&) = delete;
  CXTPReportNotifications& operator=(const CXTPReportNotifications&) = delete;
};

constexpr DWORD xtpReportBehaviorDefault = 0x20000000;

class CXTPReportBehavior : public CCmdTarget {
 public:
  // The tree with the default scheme.
  CXTPReportBehavior();
  ~CXTPReportBehavior() override;

  // Clears the button's flags and the first seven flags of its modifiers.
  void Reset(CXTPReportBehaviorRowMouseButton* pButton);

  CXTPReportBehaviorRow* Row = nullptr;        // the one the control reads
  CXTPReportBehaviorRow* GroupRow = nullptr;   // all FALSE, not read
  CXTPReportNotifications* Notifications = nullptr;
  DWORD m_dwScheme = xtpReportBehaviorDefault;

  CXTPReportBehavior(const CXTPReportBehavior&) = delete;
  CXTPReportBehavior& operator=(const CXTPReportBehavior&) = delete;

 private:
  void SetDefaultScheme();
};
