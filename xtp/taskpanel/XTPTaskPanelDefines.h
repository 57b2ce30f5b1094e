// Numbers the task panel, its groups, items and painters share.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CXTPTaskPanel;
class CXTPTaskPanelGroup;
class CXTPTaskPanelItem;

// The private message a panel sends its owner: wParam a code below, lParam
// its data; -1 cancels where the code allows it.
constexpr UINT XTPWM_TASKPANEL_NOTIFY = 0x27EC;

enum XTPTaskPanelNotification {
  XTP_TPN_CLICK = 1,
  XTP_TPN_RCLICK = 2,
  XTP_TPN_STARTDRAG = 3,
  XTP_TPN_ITEMRENAME = 4,
  XTP_TPN_ITEMDROP = 5,
  XTP_TPN_GROUPEXPANDING = 6,
  XTP_TPN_GROUPEXPANDED = 7,
  XTP_TPN_DBLCLICK = 8,
  XTP_TPN_FOCUSEDITEMCHANGED = 9,
  XTP_TPN_ITEMREMOVED = 10,
  XTP_TPN_HOTITEMCHANGED = 11,
  XTP_TPN_GROUPMOVE = 12,
};

constexpr LRESULT XTP_ACTION_CANCEL = -1;

// lParam of XTP_TPN_GROUPEXPANDING.
struct XTP_TPNGROUPEXPANDING {
  CXTPTaskPanelGroup* pGroup;
  BOOL bExpanding;
};

// lParam of XTP_TPN_ITEMRENAME.
struct XTP_TPNITEMRENAME {
  CXTPTaskPanelItem* pItem;
  CString strNewCaption;
};

enum XTPTaskPanelItemType {
  xtpTaskItemTypeGroup = 0,
  xtpTaskItemTypeLink = 1,
  xtpTaskItemTypeText = 2,
  xtpTaskItemTypeControl = 3,
};

enum XTPTaskPanelBehaviour {
  xtpTaskPanelBehaviourExplorer = 0,
  xtpTaskPanelBehaviourList = 1,
  xtpTaskPanelBehaviourToolbox = 2,
};

enum XTPTaskPanelItemLayout {
  xtpTaskItemLayoutDefault = 0,
  xtpTaskItemLayoutImages = 1,
  xtpTaskItemLayoutImagesWithText = 2,
  xtpTaskItemLayoutImagesWithTextBelow = 3,
};

enum XTPTaskPanelHotTrackStyle {
  xtpTaskPanelHighlightDefault = 0,
  xtpTaskPanelHighlightText = 1,
  xtpTaskPanelHighlightImage = 2,
  xtpTaskPanelHighlightItem = 3,
  xtpTaskPanelHighlightNone = 4,
};

enum XTPTaskPanelAnimation {
  xtpTaskPanelAnimationYes = 0,
  xtpTaskPanelAnimationNo = 1,
  xtpTaskPanelAnimationSystem = 2,
};

// A margin, padding or spacing field with this value takes the painter's.
constexpr LONG XTP_TASKPANEL_DEFAULT = static_cast<LONG>(0x80000000u);

// The panel's timers.
constexpr UINT_PTR XTP_TASKPANEL_TIMER_ANIMATE = 200;
constexpr UINT_PTR XTP_TASKPANEL_TIMER_SCROLL = 202;
constexpr UINT_PTR XTP_TASKPANEL_TIMER_DRAGHOVER = 203;

// Steps of a group movement and the period of one.
constexpr int XTP_TASKPANEL_ANIMATION_STEPS = 10;
constexpr UINT XTP_TASKPANEL_ANIMATION_PERIOD = 30;

// The theme number of a painter installed by the host.
constexpr int XTP_TASKPANEL_THEME_CUSTOM = 18;

// One of the two buttons that scroll the active group's items.
struct XTP_TASKPANEL_SCROLLBUTTON {
  explicit XTP_TASKPANEL_SCROLLBUTTON(BOOL bUp) : bScrollUp(bUp) {}
  BOOL IsVisible() const { return !::IsRectEmpty(&rcButton) && pGroupScroll != nullptr; }

  BOOL bScrollUp;  // 1 up, 0 down
  BOOL bEnabled = FALSE;
  BOOL bPressed = FALSE;
  RECT rcButton = {0, 0, 0, 0};  // panel content coordinates
  BOOL bHot = FALSE;
  CXTPTaskPanelGroup* pGroupScroll = nullptr;
  CXTPTaskPanelGroup* pGroupCaption = nullptr;  // the classic placement only
};
