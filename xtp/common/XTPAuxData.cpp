#include "xtp/common/XTPAuxData.h"

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"

CXTPAuxData& CXTPAuxData::Instance() {
  static CXTPAuxData s_instance;
  return s_instance;
}

CXTPAuxData::CXTPAuxData() {
  UpdateVersionFlags();
  UpdateSysColors();
  UpdateSysMetrics();
  LoadSysCursors();
  UpdateSysFonts();
}

CXTPAuxData::~CXTPAuxData() { DeleteFonts(); }

void CXTPAuxData::UpdateVersionFlags() {
  const OSVERSIONINFOW& v = XTPOsVersionRecord();
  const bool b9x = v.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
  const bool bNT = v.dwPlatformId == VER_PLATFORM_WIN32_NT;
  bWin95 = b9x && v.dwMajorVersion == 4 && v.dwMinorVersion < 10;
  bWin98 = b9x && v.dwMajorVersion == 4 && v.dwMinorVersion == 10;
  bWinNT = bNT && v.dwMajorVersion == 4 && v.dwMinorVersion == 0;
  bWin2K = bNT && v.dwMajorVersion == 5 && v.dwMinorVersion == 0;
  bWinXP = bNT && v.dwMajorVersion == 5 && v.dwMinorVersion == 1;
}

void CXTPAuxData::UpdateSysColors() {
  CXTPColorManager::Instance()->RefreshColors(FALSE);
  static COLORREF CXTPAuxData::*const kSystem[] = {
      &CXTPAuxData::clr3DFace,          &CXTPAuxData::clr3DShadow,
      &CXTPAuxData::clr3DDkShadow,      &CXTPAuxData::clr3DHilight,
      &CXTPAuxData::clr3DLight,         &CXTPAuxData::clrBtnText,
      &CXTPAuxData::clrGrayText,        &CXTPAuxData::clrHighlight,
      &CXTPAuxData::clrHighlightText,   &CXTPAuxData::clrMenu,
      &CXTPAuxData::clrMenuText,        &CXTPAuxData::clrWindow,
      &CXTPAuxData::clrWindowFrame,     &CXTPAuxData::clrWindowText,
      &CXTPAuxData::clrActiveCaption,   &CXTPAuxData::clrInActiveCaption,
      &CXTPAuxData::clrGradActiveCapt,  &CXTPAuxData::clrGradInActiveCapt,
      &CXTPAuxData::clrActiveCaptText,  &CXTPAuxData::clrInactiveCaptText,
  };
  static const UINT kSystemIndex[] = {15, 16, 21, 20, 22, 18, 17, 13, 14, 4,
                                      7,  5,  6,  8,  2,  3,  27, 28, 9,  19};
  static COLORREF CXTPAuxData::*const kDerived[] = {
      &CXTPAuxData::clrXPBarFace,          &CXTPAuxData::clrXPHighlight,
      &CXTPAuxData::clrXPHighlightBorder,  &CXTPAuxData::clrXPHighlightPushed,
      &CXTPAuxData::clrXPIconShadow,       &CXTPAuxData::clrXPGrayText,
      &CXTPAuxData::clrXPHighlightChecked, &CXTPAuxData::clrXPHighlightCheckedBorder,
      &CXTPAuxData::clrXPGripper,          &CXTPAuxData::clrXPSeparator,
      &CXTPAuxData::clrXPDisabled,         &CXTPAuxData::clrXPMenuTextBack,
      &CXTPAuxData::clrXPMenuExpanded,     &CXTPAuxData::clrXPMenuBorder,
      &CXTPAuxData::clrXPMenuText,         &CXTPAuxData::clrXPHighlightText,
      &CXTPAuxData::clrXPBarText,          &CXTPAuxData::clrXPBarTextPushed,
      &CXTPAuxData::clrXPTabInactiveBack,  &CXTPAuxData::clrXPTabInactiveText,
  };
  for (size_t i = 0; i < std::size(kSystem); ++i)
    this->*kSystem[i] = CXTPColorManager::GetColor(kSystemIndex[i]);
  for (size_t i = 0; i < std::size(kDerived); ++i)
    this->*kDerived[i] = CXTPColorManager::GetColor(UINT(30 + i));
}

void CXTPAuxData::UpdateSysMetrics() {
  cxSmIcon = ::GetSystemMetrics(SM_CXSMICON);
  cySmIcon = ::GetSystemMetrics(SM_CYSMICON);
  cxSize = 18;
  cySize = 18;
  cxHThumb = ::GetSystemMetrics(SM_CXHTHUMB);
  cyVThumb = ::GetSystemMetrics(SM_CYVTHUMB);
  cyMenuItem = ::GetSystemMetrics(SM_CYMENU);
}

BOOL CXTPAuxData::LoadSysCursors() {
  CXTPResourceManager* pManager = XTPResourceManager();
  if (!(hcurDragNone = pManager->LoadCursor(XTP_IDC_DRAGNONE))) return FALSE;
  if (!(hcurDragCopy = pManager->LoadCursor(XTP_IDC_DRAGCOPY))) return FALSE;
  if (!(hcurDragMove = pManager->LoadCursor(XTP_IDC_DRAGMOVE))) return FALSE;
  hcurHand = ::LoadCursorW(nullptr, IDC_HAND);
  if (!hcurHand && !(hcurHand = pManager->LoadCursor(XTP_IDC_HAND))) return FALSE;
  if (!(hcurHSplitBar = pManager->LoadCursor(XTP_IDC_VSPLITBAR))) return FALSE;
  if (!(hcurVSplitBar = pManager->LoadCursor(XTP_IDC_HSPLITBAR))) return FALSE;
  if (!(hcurMove = ::LoadCursorW(nullptr, IDC_SIZEALL))) return FALSE;
  return TRUE;
}

void CXTPAuxData::DeleteFonts() {
  CFont* fonts[] = {&font,     &fontBold,        &fontULine,  &fontVert,     &fontVertBold,
                    &fontIcon, &fontIconBold,    &fontMarlettIcon, &fontStatus, &fontSmCaption};
  for (CFont* p : fonts) p->DeleteObject();
}

CString CXTPAuxData::GetVerticalFontFace(LPCTSTR lpszMenuFace) {
  CString strFace(lpszMenuFace ? lpszMenuFace : L"");
  if (strFace.CompareNoCase(L"Tahoma") != 0 && FontExists(L"Arial")) return L"Arial";
  return strFace;
}

BOOL CXTPAuxData::UpdateSysFonts() {
  DeleteFonts();
  NONCLIENTMETRICSW ncm;
  ZeroMemory(&ncm, sizeof(ncm));
  ncm.cbSize = 504;
  static_assert(sizeof(NONCLIENTMETRICSW) >= 504, "non-client metrics of Vista and later");
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 504, &ncm, 0);

  LOGFONT lfBase = ncm.lfMenuFont;
  lfBase.lfCharSet = XTPResourceManager()->GetFontCharSet();

  LOGFONT lf = lfBase;
  if (!font.CreateFontIndirect(&lf)) return FALSE;
  lf = lfBase;
  lf.lfWeight = FW_BOLD;
  if (!fontBold.CreateFontIndirect(&lf)) return FALSE;
  lf = lfBase;
  lf.lfUnderline = TRUE;
  lf.lfEscapement = 0;
  if (!fontULine.CreateFontIndirect(&lf)) return FALSE;

  const CString strVertFace = GetVerticalFontFace(lfBase.lfFaceName);
  lf = lfBase;
  lf.lfEscapement = 2700;
  lf.lfOrientation = 900;
  lstrcpynW(lf.lfFaceName, strVertFace, LF_FACESIZE);
  if (!fontVert.CreateFontIndirect(&lf)) return FALSE;
  lf.lfWeight = FW_BOLD;
  if (!fontVertBold.CreateFontIndirect(&lf)) return FALSE;

  LOGFONT lfIcon;
  XTPDrawHelpers()->GetIconLogFont(&lfIcon);
  lf = lfIcon;
  if (!fontIcon.CreateFontIndirect(&lf)) return FALSE;
  lf.lfWeight = FW_BOLD;
  if (!fontIconBold.CreateFontIndirect(&lf)) return FALSE;

  lf = ncm.lfStatusFont;
  if (!fontStatus.CreateFontIndirect(&lf)) return FALSE;
  lf = ncm.lfSmCaptionFont;
  if (!fontSmCaption.CreateFontIndirect(&lf)) return FALSE;

  LOGFONT lfSymbol;
  ZeroMemory(&lfSymbol, sizeof(lfSymbol));
  lfSymbol.lfHeight = lfIcon.lfHeight;
  lfSymbol.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(lfSymbol.lfFaceName, L"Marlett", LF_FACESIZE);
  if (!fontMarlettIcon.CreateFontIndirect(&lfSymbol)) return FALSE;
  return TRUE;
}

// One font-existence test for the whole kit.
BOOL CXTPAuxData::FontExists(LPCTSTR lpszFaceName) { return CXTPDrawHelpers::FontExists(lpszFaceName); }
