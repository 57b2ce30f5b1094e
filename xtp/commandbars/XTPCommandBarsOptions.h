// The behaviour switches of all bars of one command-bars manager, and the
// two command-id sets of personalised menus. Their persisted form is a
// format: a stream one build writes, another must read.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPCommandBars;
class CXTPPropExchange;

enum XTPAnimationType {
  xtpAnimateWindowsDefault = 0,  // the system's menu-animation settings
  xtpAnimateRandom = 1,
  xtpAnimateUnfold = 2,
  xtpAnimateSlide = 3,
  xtpAnimateFade = 4,
  xtpAnimateNone = 5,
};

enum XTPKeyboardCuesShow {
  xtpKeyboardCuesShowAlways = 0,
  xtpKeyboardCuesShowNever = 1,
  xtpKeyboardCuesShowWindowsDefault = 2,
};

// Membership is what counts; the value is TRUE.
class CXTPCommandIdSet : public CMap<UINT, UINT, BOOL, BOOL> {
 public:
  CXTPCommandIdSet() : CMap(10) { InitHashTable(17, FALSE); }
};

// The set as one binary value (the map's own form) where the exchange keeps
// binary values, else a section name with "Count" and "Item%i".
void PX_CommandIdSet(CXTPPropExchange* pPX, LPCTSTR pszPropName, CXTPCommandIdSet& set);

class CXTPCommandBarsOptions : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPCommandBarsOptions)

 public:
  CXTPCommandBarsOptions();
  ~CXTPCommandBarsOptions() override;

  // Stores the mode and sets the owning manager's two cue flags from it.
  void ShowKeyboardCues(int nShow);
  // Cues shown, and shown only once the keyboard is used, for a mode: mode
  // 2 asks the system whether cues are hidden until the keyboard is used.
  static void GetKeyboardCuesFlags(int nShow, BOOL* pbShown, BOOL* pbOnKeyboardUse);

  // bUserOptionsOnly limits the exchange to the options a user changes.
  void DoPropExchange(CXTPPropExchange* pPX, BOOL bUserOptionsOnly = FALSE);
  // Schema 39, the archive's direction.
  void Serialize(CArchive& ar) override;

  BOOL bAlwaysShowFullMenus = TRUE;
  BOOL bShowFullAfterDelay = TRUE;
  BOOL bToolBarScreenTips = TRUE;
  BOOL bToolBarAccelTips = FALSE;
  BOOL bLargeIcons = FALSE;
  BOOL bSyncFloatingBars = TRUE;
  BOOL bShowExpandButtonAlways = TRUE;
  BOOL bDblClickFloat = FALSE;
  BOOL bShowTextBelowIcons = FALSE;
  BOOL bAltDragCustomization = TRUE;
  BOOL bAutoHideUnusedPopups = TRUE;
  BOOL bDirtyState = FALSE;  // the layout changed since it was saved or loaded
  BOOL bShowPopupBarToolTips = FALSE;
  BOOL bShowContextMenuAccelerators = FALSE;
  XTPAnimationType animationType = xtpAnimateWindowsDefault;
  BOOL bAutoUpdateShortcuts = TRUE;
  int keyboardCuesUse = 1;
  BOOL bShowStatusBarDescriptions = TRUE;
  CSize szIcons = CSize(0, 0);
  CSize szLargeIcons = CSize(0, 0);
  CSize szPopupIcons = CSize(0, 0);
  BOOL bUseNumpadMnemonics = FALSE;
  BOOL bUseSystemSaveBitsStyle = TRUE;
  BOOL bDisableCommandIfNoHandler = TRUE;
  BOOL bFlipPopupDirection = FALSE;
  CXTPCommandIdSet m_mapHiddenCommands;
  CXTPCommandIdSet m_mapUsedCommands;
  BOOL bShowKeyboardTips = FALSE;
  BOOL bShowMiniToolbarTips = FALSE;
  BOOL bAutoScaleDpiGalleryItems = TRUE;
  BOOL bAutoScaleDpiToolbarIcons = FALSE;
  CXTPCommandBars* m_pCommandBars = nullptr;  // the owner, not owned
  int keyboardCuesShow = xtpKeyboardCuesShowAlways;  // the manager sets 2
};
