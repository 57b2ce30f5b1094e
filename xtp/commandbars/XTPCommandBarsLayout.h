// What one save or load of the bar layout carries: the parameters its
// stream exchange hands every record, and the placement records of the
// toolbars with the screen size they were saved at.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/commandbars/XTPToolBar.h"

class CXTPCommandBars;

// The exchange's caller data (m_pOwner) of a layout stream. Other
// exchanges carry other data there (the ribbon's tabs their strip): the
// mark tells the parameters apart.
struct XTPLayoutExchangeParams {
  static constexpr DWORD kMark = 0x4C505458;  // "XTPL"
  DWORD dwMark = kMark;
  BOOL bSaveOnlyCustomized = TRUE;
  BOOL bSilent = FALSE;
  BOOL bSaveOriginalControls = TRUE;  // include snapshots
  CXTPCommandBars* pCommandBars = nullptr;  // not owned
};

// The parameters an exchange carries, or none (also for other caller
// data).
XTPLayoutExchangeParams* XTPLayoutParams(const CXTPPropExchange* pPX);

// The longest profile section name: a profile name that makes a longer one
// is refused.
constexpr int XTP_PROFILE_SECTION_MAX = 255;
// Far above any real layout: a damaged count of placement records cannot
// make a load endless.
constexpr int XTP_MAX_PLACEMENT_RECORDS = 1024;

// The section name of the format and profile name (and index), or empty
// when it would be longer than XTP_PROFILE_SECTION_MAX.
CString XTPProfileSectionName(LPCTSTR lpszFormat, LPCTSTR lpszProfileName, int nIndex = 0);

class CXTPDockLayoutState {
 public:
  CXTPDockLayoutState();
  ~CXTPDockLayoutState();
  CXTPDockLayoutState(const CXTPDockLayoutState&) = delete;
  CXTPDockLayoutState& operator=(const CXTPDockLayoutState&) = delete;

  // Deletes every record.
  void Clear();
  // "%s-Bar%d" for each record, then "%s-Summary".
  void SaveState(LPCTSTR lpszProfileName);
  void LoadState(LPCTSTR lpszProfileName);
  // Scaled to the current screen when scaling, then kept on the work area.
  void ScalePoint(CPoint& pt) const;
  void ScaleRectPos(CRect& rc) const;

  CArray<CXTPToolBar::CToolBarInfo*, CXTPToolBar::CToolBarInfo*> m_arrBarInfo;  // owned
  BOOL m_bScaling = FALSE;
  CSize m_sizeDevice;                 // the screen now
  CSize m_sizeLogical = CSize(0, 0);  // the screen when saved
};
