#include "xtp/commandbars/XTPCommandBarsOptions.h"

#include <climits>

#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPPaintManager.h"

IMPLEMENT_DYNAMIC(CXTPCommandBarsOptions, CCmdTarget)

namespace {

// Command ids travel in 16 bits of WM_COMMAND: a stored count above that is
// damage, and reading it whole would take ages.
constexpr DWORD kMaxStoredCommandIds = 0x10000;

constexpr int kOptionsSchema = 39;

BOOL ExchangeOptionBool(CXTPPropExchange* pPX, LPCTSTR pszName, BOOL& bValue, BOOL bDefault) {
  return pPX->ExchangeProp(pszName, VT_BOOL, &bValue, &bDefault);
}

BOOL ExchangeOptionInt(CXTPPropExchange* pPX, LPCTSTR pszName, int& nValue, int nDefault) {
  return pPX->ExchangeProp(pszName, VT_I4, &nValue, &nDefault);
}

BOOL ExchangeOptionSize(CXTPPropExchange* pPX, LPCTSTR pszName, CSize& sz) {
  SIZE szDefault = {0, 0};
  SIZE szValue = sz;
  BOOL bResult = pPX->ExchangeProp(pszName, VT_PX_POINT, &szValue, &szDefault);
  sz = szValue;  // unchanged when the store lacks it
  return bResult;
}

// The map's own form; reading refuses a count beyond the command-id range
// before it builds anything (the map keeps its 17 buckets, so a huge set
// would also be slow to fill).
class CXTPCommandIdSetStream : public CObject {
 public:
  explicit CXTPCommandIdSetStream(CXTPCommandIdSet& set) : m_set(set) {}
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      m_set.Serialize(ar);
      return;
    }
    const DWORD_PTR nCount = ar.ReadCount();
    if (nCount > kMaxStoredCommandIds) AfxThrowArchiveException(CArchiveException::genericException);
    for (DWORD_PTR i = 0; i < nCount; ++i) {
      UINT nId = 0;
      BOOL bValue = FALSE;
      ar >> nId >> bValue;
      m_set.SetAt(nId, bValue);
    }
  }

 private:
  CXTPCommandIdSet& m_set;
};

// One stored id; FALSE when the store lacks the item. With the defaults off
// a missing value leaves the variable alone, and no stored value can leave
// both of two different starting values in place.
BOOL ReadCommandIdItem(CXTPPropExchange* pPX, LPCTSTR pszName, int* pnId) {
  int nDefault = 0;
  int nLow = INT_MIN;
  pPX->ExchangeProp(pszName, VT_I4, &nLow, &nDefault);
  if (nLow != INT_MIN) {
    *pnId = nLow;
    return TRUE;
  }
  int nHigh = INT_MAX;
  pPX->ExchangeProp(pszName, VT_I4, &nHigh, &nDefault);
  *pnId = nHigh == INT_MAX ? 0 : nHigh;
  return nHigh != INT_MAX;
}

}  // namespace

void PX_CommandIdSet(CXTPPropExchange* pPX, LPCTSTR pszPropName, CXTPCommandIdSet& set) {
  if (!pPX) return;
  if (pPX->IsStoring() && pPX->MaySkipDefaults() && set.IsEmpty()) return;

  if (pPX->StoresBinaryNatively()) {
    CXTPCommandIdSetStream stream(set);
    PX_SerializeObject(pPX, pszPropName, &stream);
    return;
  }

  CXTPPropExchangeSection section(pPX->GetSection(pszPropName));
  if (!section) return;
  CString strName;
  if (pPX->IsStoring()) {
    section->StoreCount(static_cast<DWORD>(set.GetCount()));
    int i = 0;
    for (const auto* p = set.PGetFirstAssoc(); p; p = set.PGetNextAssoc(p), ++i) {
      strName.Format(L"Item%i", i);
      int nId = static_cast<int>(p->key);
      int nDefault = 0;
      section->ExchangeProp(strName, VT_I4, &nId, &nDefault);
    }
    return;
  }
  set.RemoveAll();
  DWORD nCount = section->LoadCount();
  if (nCount > kMaxStoredCommandIds) nCount = kMaxStoredCommandIds;
  for (DWORD i = 0; i < nCount; ++i) {
    strName.Format(L"Item%i", static_cast<int>(i));
    int nId = 0;
    const BOOL bPresent = ReadCommandIdItem(section, strName, &nId);
    set[static_cast<UINT>(nId)] = TRUE;
    // Savers number the items without gaps: a count that outruns them is
    // damage, and the rest would only add id 0 again.
    if (!bPresent) break;
  }
}

CXTPCommandBarsOptions::CXTPCommandBarsOptions() = default;

CXTPCommandBarsOptions::~CXTPCommandBarsOptions() {
  m_mapHiddenCommands.RemoveAll();
  m_mapUsedCommands.RemoveAll();
}

void CXTPCommandBarsOptions::GetKeyboardCuesFlags(int nShow, BOOL* pbShown,
                                                  BOOL* pbOnKeyboardUse) {
  BOOL bShown = nShow != xtpKeyboardCuesShowNever;
  BOOL bOnKeyboardUse = FALSE;
  if (nShow == xtpKeyboardCuesShowWindowsDefault) {
    BOOL bSystemCues = TRUE;
    if (::SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &bSystemCues, 0) && !bSystemCues) {
      bShown = FALSE;
      bOnKeyboardUse = TRUE;
    }
  }
  if (pbShown) *pbShown = bShown;
  if (pbOnKeyboardUse) *pbOnKeyboardUse = bOnKeyboardUse;
}

void CXTPCommandBarsOptions::ShowKeyboardCues(int nShow) {
  keyboardCuesShow = nShow;
  if (m_pCommandBars)
    GetKeyboardCuesFlags(nShow, &m_pCommandBars->m_bKeyboardCuesVisible,
                         &m_pCommandBars->m_bUseKeyboardCues);
}

void CXTPCommandBarsOptions::DoPropExchange(CXTPPropExchange* pPX, BOOL bUserOptionsOnly) {
  if (!pPX) return;
  // Every value is written, and a value the store lacks keeps the option.
  pPX->UseDefaultOnLoad(FALSE);
  pPX->UseDefaultOnSave(FALSE);

  int nSchema = kOptionsSchema;
  ExchangeOptionInt(pPX, L"Schema", nSchema, kOptionsSchema);
  if (pPX->IsStoring()) nSchema = kOptionsSchema;

  ExchangeOptionBool(pPX, L"AlwaysShowFullMenus", bAlwaysShowFullMenus, TRUE);
  ExchangeOptionBool(pPX, L"ShowFullAfterDelay", bShowFullAfterDelay, TRUE);
  ExchangeOptionBool(pPX, L"ToolBarScreenTips", bToolBarScreenTips, TRUE);
  ExchangeOptionBool(pPX, L"ToolBarAccelTips", bToolBarAccelTips, FALSE);
  ExchangeOptionBool(pPX, L"LargeIcons", bLargeIcons, FALSE);
  if (nSchema > 7) PX_CommandIdSet(pPX, L"UsedCommands", m_mapUsedCommands);
  if (nSchema > 7 || bUserOptionsOnly) {
    int nAnimation = animationType;
    ExchangeOptionInt(pPX, L"Animation", nAnimation, xtpAnimateWindowsDefault);
    // A stored number that names no animation keeps the current one.
    if (nAnimation >= xtpAnimateWindowsDefault && nAnimation <= xtpAnimateNone)
      animationType = static_cast<XTPAnimationType>(nAnimation);
  }
  if (bUserOptionsOnly) return;

  ExchangeOptionBool(pPX, L"SyncFloatingBars", bSyncFloatingBars, TRUE);
  ExchangeOptionBool(pPX, L"ShowExpandButtonAlways", bShowExpandButtonAlways, TRUE);
  ExchangeOptionSize(pPX, L"IconsSize", szIcons);
  ExchangeOptionSize(pPX, L"LargeIconsSize", szLargeIcons);
  PX_CommandIdSet(pPX, L"HiddenCommands", m_mapHiddenCommands);

  // Three icon options live in the paint manager the bars draw with.
  CXTPPaintManager* pPaintManager =
      m_pCommandBars ? m_pCommandBars->GetPaintManager() : CXTPPaintManager::s_pInstance;
  BOOL bIconsWithShadow = pPaintManager ? pPaintManager->m_bEnableIconsShadow : FALSE;
  BOOL bUseDisabledIcons = pPaintManager ? pPaintManager->m_bUseDisabledIcons : TRUE;
  BOOL bUseFadedIcons = pPaintManager ? pPaintManager->m_bEnableFadedIcons : TRUE;
  ExchangeOptionBool(pPX, L"IconsWithShadow", bIconsWithShadow, FALSE);
  ExchangeOptionBool(pPX, L"UseDisabledIcons", bUseDisabledIcons, TRUE);
  ExchangeOptionBool(pPX, L"UseFadedIcons", bUseFadedIcons, TRUE);
  if (pPaintManager && pPX->IsLoading()) {
    pPaintManager->m_bEnableIconsShadow = bIconsWithShadow;
    pPaintManager->m_bUseDisabledIcons = bUseDisabledIcons;
    pPaintManager->m_bEnableFadedIcons = bUseFadedIcons;
  }

  if (nSchema > 7) {
    ExchangeOptionBool(pPX, L"SyncFloatingBars", bSyncFloatingBars, TRUE);
    ExchangeOptionBool(pPX, L"ShowExpandButtonAlways", bShowExpandButtonAlways, TRUE);
    ExchangeOptionBool(pPX, L"DblClickFloat", bDblClickFloat, FALSE);
    ExchangeOptionBool(pPX, L"ShowTextBelowIcons", bShowTextBelowIcons, FALSE);
    ExchangeOptionBool(pPX, L"AltDragCustomization", bAltDragCustomization, TRUE);
    ExchangeOptionBool(pPX, L"AutoHideUnusedPopups", bAutoHideUnusedPopups, TRUE);
    ExchangeOptionSize(pPX, L"PopupIconsSize", szPopupIcons);
  }
  if (nSchema > 8) {
    ExchangeOptionInt(pPX, L"KeyboardCuesUse", keyboardCuesUse, 1);
    int nCuesShow = keyboardCuesShow;
    ExchangeOptionInt(pPX, L"KeyboardCuesShow", nCuesShow, xtpKeyboardCuesShowAlways);
    if (pPX->IsLoading()) ShowKeyboardCues(nCuesShow);
  }
  if (nSchema > 38) {
    ExchangeOptionBool(pPX, L"AutoScaleDpiGalleryItems", bAutoScaleDpiGalleryItems, TRUE);
    ExchangeOptionBool(pPX, L"AutoScaleDpiToolbarIcons", bAutoScaleDpiToolbarIcons, FALSE);
  }
}

void CXTPCommandBarsOptions::Serialize(CArchive& ar) {
  CXTPPropExchangeArchive px(ar);
  px.m_nSchema = kOptionsSchema;
  DoPropExchange(&px, FALSE);
}
