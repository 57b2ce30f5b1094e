/*
 * Builds the table of interface colours and the four gradients from the Windows system colours and
 * the active visual style. RefreshColors runs the whole pass: screen depth and theme first, then
 * system colours, plain copies, blends, contrast corrections and gradients. The steps mostly read
 * their inputs through Col, so a custom colour also shapes the colours derived from it, and each
 * later step relies on values that earlier ones left in the standard array. Depth answers come
 * from IsLowResolution, which shares its static override and scoped DC with the whole process.
 */
#include "xtp/base/XTPColorManager.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "xtp/base/XTPWinThemeWrapper.h"

int CXTPColorManager::s_nLowResolutionOverride = -1;
CXTPColorManager::PFNGETDEVICECAPS CXTPColorManager::s_pfnGetDeviceCaps = nullptr;
HDC CXTPColorManager::s_hScopedDC = nullptr;
BOOL CXTPColorManager::s_bScopedLow = FALSE;

namespace {

// Brightness-weighted RGB space: full intensity is (195, 390, 65).
constexpr double kScaleR = 195.0 / 255.0, kScaleG = 390.0 / 255.0, kScaleB = 65.0 / 255.0;

struct Vec {
  float x, y, z;
};

// White becomes (195, 390, 65), so a step in green weighs six times a step in blue.
Vec Scaled(COLORREF c) {
  return {float(GetRValue(c) * kScaleR), float(GetGValue(c) * kScaleG),
          float(GetBValue(c) * kScaleB)};
}

float Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The factors undo Scaled (255/195, 255/390, 255/65). Points outside the colour box are first
// clamped axis by axis, and adding 0.5 before the cut to int rounds to the nearest value.
COLORREF Unscaled(Vec v) {
  v.x = std::clamp(v.x, 0.0f, 195.0f);
  v.y = std::clamp(v.y, 0.0f, 390.0f);
  v.z = std::clamp(v.z, 0.0f, 65.0f);
  auto chan = [](float f) { return BYTE(std::clamp(int(f + 0.5f), 0, 255)); };
  return RGB(chan(v.x * 1.3076923f), chan(v.y * 0.65384614f), chan(v.z * 3.9230769f));
}

// Length from black in the weighted space: 0 for black, about 440.9 for white.
float Brightness(COLORREF c) { return std::sqrt(CXTPColorManager::ColorDistance(c, 0)); }

// Distance asked for a reference: dark references ask for up to twice F.
float ContrastRadius(COLORREF clrRef, float fContrast) {
  // Black gives 2F, and a brightness of 220 or more gives F: with F = 35 the radius runs from 70
  // down to 35. The fraction of fContrast is dropped.
  const int e = std::min(int(Brightness(clrRef)), 220);
  return float((2.0 - e / 220.0) * double(int(fContrast)));
}

// Scales by k/m and keeps the ratio of the channels. m must be the largest channel and not 0, and
// k at most 255, or a result would not fit its BYTE.
COLORREF MaxScaled(COLORREF c, int k, int m) {
  return RGB(BYTE(GetRValue(c) * k / m), BYTE(GetGValue(c) * k / m), BYTE(GetBValue(c) * k / m));
}

int MaxChannel(COLORREF c) { return std::max({GetRValue(c), GetGValue(c), GetBValue(c)}); }

}  // namespace

CXTPColorManager::CXTPColorManager() {
  std::fill(std::begin(m_arrStandardColor), std::end(m_arrStandardColor), XTP_COLOR_UNSET);
  std::fill(std::begin(m_arrCustomColor), std::end(m_arrCustomColor), XTP_COLOR_UNSET);
  // Runs while Instance is still building its static, so nothing in the refresh may call Instance
  // or GetColor; Col exists for that.
  RefreshColors(TRUE);
}

CXTPColorManager* CXTPColorManager::Instance() {
  // A function-local static: built once even if two threads race, destroyed at exit.
  static CXTPColorManager s_instance;
  return &s_instance;
}

COLORREF CXTPColorManager::GetColor(UINT nIndex) {
  CXTPColorManager* p = Instance();
  // Lets a caller pass a plain COLORREF in place of an index. Values 0 to 62 are taken as indexes,
  // so the darkest reds cannot be passed this way.
  if (nIndex > XTP_COLOR_MAX_INDEX) return COLORREF(nIndex);
  return p->Col(nIndex);
}

COLORREF CXTPColorManager::Col(UINT nIndex) const {
  if (nIndex > XTP_COLOR_MAX_INDEX) return COLORREF(nIndex);
  return m_arrCustomColor[nIndex] != XTP_COLOR_UNSET ? m_arrCustomColor[nIndex]
                                                     : m_arrStandardColor[nIndex];
}

// Takes effect at once for this index, but colours derived from it change only at the next
// RefreshColors(FALSE); RefreshColors(TRUE) would wipe the value.
void CXTPColorManager::SetColor(UINT nIndex, COLORREF clrCustom) {
  if (nIndex <= XTP_COLOR_MAX_INDEX) m_arrCustomColor[nIndex] = clrCustom;
}

COLORREF CXTPColorManager::GetStandardColor(UINT nIndex) const {
  return nIndex <= XTP_COLOR_MAX_INDEX ? m_arrStandardColor[nIndex] : COLORREF(nIndex);
}

// Returns the gradient itself, so changes by the caller stay. Numbers other than 1 to 3 give the
// caption gradient.
CXTPPaintManagerColorGradient& CXTPColorManager::GetGradient(int n) {
  switch (n) {
    case 1: return grcDockBar;
    case 2: return grcShortcutBarGripper;
    case 3: return grcToolBar;
    default: return grcCaption;
  }
}

COLORREF CXTPColorManager::MixColors(COLORREF clr1, COLORREF clr2, UINT nWeight) {
  // Weights up to 99 are percent, larger ones per thousand: 30 is 30% of clr1, 165 is 16.5%, and
  // 100 is only 10%. Above 1000 the share of clr2 turns negative, and the clamp keeps the channel
  // in range.
  const long long n = nWeight < 100 ? 100 : 1000;
  const long long w = nWeight;
  auto mix = [&](int c1, int c2) {
    return BYTE(std::clamp<long long>((c1 * w + c2 * (n - w) + n / 2) / n, 0, 255));
  };
  return RGB(mix(GetRValue(clr1), GetRValue(clr2)), mix(GetGValue(clr1), GetGValue(clr2)),
             mix(GetBValue(clr1), GetBValue(clr2)));
}

// The result is the squared distance: compare it with a squared radius or take its root first.
float CXTPColorManager::ColorDistance(COLORREF clr1, COLORREF clr2) {
  const double dr = (GetRValue(clr1) - GetRValue(clr2)) * kScaleR;
  const double dg = (GetGValue(clr1) - GetGValue(clr2)) * kScaleG;
  const double db = (GetBValue(clr1) - GetBValue(clr2)) * kScaleB;
  return float(dr * dr + dg * dg + db * db);
}

// The order of the colours matters, since the radius depends on the brightness of clrRef alone. A
// distance equal to the radius does not count as exceeding.
BOOL CXTPColorManager::ContrastExceeds(COLORREF clrRef, COLORREF clr, float fContrast) {
  const float r = ContrastRadius(clrRef, fContrast);
  return ColorDistance(clrRef, clr) > r * r;
}

// Slides clr along its line from black, or from white when flipped, to where that line crosses the
// sphere of the contrast radius around clrRef. Reference 0xC0C0C0, colour 0xA0A0A0 and F = 100:
// brightness 331.9 less radius 100 is 231.9, which is grey 134.
COLORREF CXTPColorManager::EnsureContrast(COLORREF clrRef, COLORREF clr, float fContrast) {
  const float r = ContrastRadius(clrRef, fContrast);
  const float da = Brightness(clrRef), db = Brightness(clr);
  // Without the flip the result is the darker crossing. That is used when clr is no brighter than
  // a reference with room below it, or is brighter but the reference lies too close to white.
  // Otherwise mirroring the space makes the same arithmetic find the lighter crossing.
  const bool bFlip = !((db > da && da > 442.0f - r) || (db <= da && da > r));
  Vec a = Scaled(clrRef), b = Scaled(clr);
  if (bFlip) {
    a = {195.0f - a.x, 390.0f - a.y, 65.0f - a.z};
    b = {195.0f - b.x, 390.0f - b.y, 65.0f - b.z};
  }
  // Black, or white after the flip, has no direction; the floor avoids dividing by zero and the
  // result stays black or white.
  const float n = std::max(std::sqrt(Dot(b, b)), 0.001f);
  const float p = Dot(a, b);
  const float k = p / (n * n);
  // w runs from the reference to the nearest point of the line, so h below is half the chord
  // inside the sphere and p / n - h the crossing nearer the origin.
  const Vec w{k * b.x - a.x, k * b.y - a.y, k * b.z - a.z};
  // Rounding can leave the ray just outside the sphere: take its nearest point.
  const float h = std::sqrt(std::max(r * r - Dot(w, w), 0.0f));
  const float t = p / n - h;
  Vec v{t * b.x / n, t * b.y / n, t * b.z / n};
  if (bFlip) v = {195.0f - v.x, 390.0f - v.y, 65.0f - v.z};
  return Unscaled(v);
}

// Moves clr straight towards clrRef until only the contrast radius is left: distance 140 and
// radius 35 give f = 0.75. Call it after ContrastExceeds said TRUE; at a smaller distance f is
// negative and the colour moves away.
COLORREF CXTPColorManager::LimitContrast(COLORREF clrRef, COLORREF clr, float fContrast) {
  const float d = std::sqrt(ColorDistance(clrRef, clr));
  if (d <= 0.0f) return clr & 0xFFFFFF;  // no direction to move along
  const float r = ContrastRadius(clrRef, fContrast);
  const float f = (d - r) / d;
  const Vec a = Scaled(clrRef), b = Scaled(clr);
  return Unscaled({b.x + f * (a.x - b.x), b.y + f * (a.y - b.y), b.z + f * (a.z - b.z)});
}

BOOL CXTPColorManager::IsLowResolution(HDC hDC) {
  // The override answers only for the screen; a DC passed in is still asked.
  if (!hDC && s_nLowResolutionOverride >= 0) return s_nLowResolutionOverride != 0;
  if (hDC && hDC == s_hScopedDC) return s_bScopedLow;
  HWND hDesktop = nullptr;
  bool bRelease = false;
  if (!hDC) {
    hDesktop = ::GetDesktopWindow();
    hDC = ::GetDC(hDesktop);
    if (!hDC) return FALSE;
    bRelease = true;
  }
  const int nBits = s_pfnGetDeviceCaps ? s_pfnGetDeviceCaps(hDC, BITSPIXEL)
                                        : ::GetDeviceCaps(hDC, BITSPIXEL);
  // Only the DC taken here is released; one passed in stays with its caller.
  if (bRelease) ::ReleaseDC(hDesktop, hDC);
  return nBits >= 1 && nBits <= 8;
}

CXTPColorManager::CLowResolutionScope::CLowResolutionScope(HDC hDC)
    : m_hOuterDC(s_hScopedDC), m_bOuterLow(s_bScopedLow) {
  // The outer values are already saved, so the destructor restores correctly even when this scope
  // changes nothing.
  if (!hDC || hDC == s_hScopedDC) return;
  // Asked before s_hScopedDC changes; afterwards IsLowResolution would answer from the outer
  // scope's flag.
  const BOOL bLow = IsLowResolution(hDC);
  s_hScopedDC = hDC;
  s_bScopedLow = bLow;
}

// Scopes must end in the reverse order of their start, as local variables do, or an outer DC's
// answer would come back too late.
CXTPColorManager::CLowResolutionScope::~CLowResolutionScope() {
  s_hScopedDC = m_hOuterDC;
  s_bScopedLow = m_bOuterLow;
}

BOOL CXTPColorManager::IsLowColor() const {
  return m_nRefreshLowColor >= 0 ? m_nRefreshLowColor != 0 : IsLowResolution(nullptr);
}

int CXTPColorManager::DetectTheme() {
  CXTPWinThemeWrapper wrapper;
  if (!wrapper.IsThemeActive() || IsLowColor()) return xtpSystemThemeUnknown;
  WCHAR szFile[MAX_PATH] = {}, szColor[MAX_PATH] = {}, szSize[MAX_PATH] = {};
  if (FAILED(wrapper.GetCurrentThemeName(szFile, MAX_PATH, szColor, MAX_PATH, szSize, MAX_PATH)))
    return xtpSystemThemeUnknown;
  // The searches below need terminated strings, whatever the call wrote.
  szFile[MAX_PATH - 1] = szColor[MAX_PATH - 1] = 0;
  for (WCHAR* p = szFile; *p; ++p) *p = WCHAR(std::towlower(*p));
  for (WCHAR* p = szColor; *p; ++p) *p = WCHAR(std::towlower(*p));

  // The file name may carry a path, so a part of it is enough, while the colour scheme must match
  // in full. Both were lowered to match the lower-case literals.
  if (wcsstr(szFile, L"luna.msstyles") || wcsstr(szFile, L"winxp.luna.kvstyles")) {
    if (wcscmp(szColor, L"normalcolor") == 0) return xtpSystemThemeBlue;
    if (wcscmp(szColor, L"homestead") == 0) return xtpSystemThemeOlive;
    if (wcscmp(szColor, L"metallic") == 0) return xtpSystemThemeSilver;
  }
  if (m_bEnableLunaBlueForRoyaleTheme &&
      (wcsstr(szFile, L"royale.msstyles") || wcsstr(szFile, L"winxp.royale.kvstyles")))
    return xtpSystemThemeRoyale;
  if (m_bEnableLunaBlueForAeroTheme && wcsstr(szFile, L"aero.msstyles")) return xtpSystemThemeAero;
  return xtpSystemThemeUnknown;
}

void CXTPColorManager::ReadSystemColors() {
  // Index 0 is not read and keeps the 0 of the fill in RefreshColors.
  for (int i = 1; i <= 29; ++i)
    m_arrStandardColor[i] = m_pfnGetSysColor ? m_pfnGetSysColor(i) : ::GetSysColor(i);
}

void CXTPColorManager::SetBaseColors() {
  // Starting value of each derived index 30-61 (a system index to copy, or -1 for 0).
  static const int kBase[32] = {
      15, 5,  13, 13, 16, 17, 5,  13, 16, 16, 16, 5,  16, 16, 8,  7,   // 30-45
      18, 14, 16, 14, 13, 15, 16, 15, 16, 15, 15, 16, 17, -1, 16, 16,  // 46-61
  };
  // The sources are all system indexes, so they must be read first, but the order within the loop
  // does not matter. Index 41, for example, starts as a copy of index 5.
  for (int i = 0; i < 32; ++i) SetStd(30 + i, kBase[i] < 0 ? 0 : Col(kBase[i]));
}

void CXTPColorManager::RefreshColors(BOOL bReset) {
  // Each look at the screen's depth costs a screen DC: one for the refresh.
  struct LowColorMemo {
    int& n;
    // Runs on the early return too, so later calls of IsLowColor ask the screen again.
    ~LowColorMemo() { n = -1; }
  } memo{m_nRefreshLowColor};
  // Must come before DetectTheme, which reads this answer through IsLowColor.
  m_nRefreshLowColor = IsLowResolution(nullptr) ? 1 : 0;
  m_nDetectedTheme = DetectTheme();
  const BOOL bLowColor = IsLowColor();

  if (bReset) std::fill(std::begin(m_arrCustomColor), std::end(m_arrCustomColor), XTP_COLOR_UNSET);
  std::fill(std::begin(m_arrStandardColor), std::end(m_arrStandardColor), COLORREF(0));

  ReadSystemColors();
  SetBaseColors();

  // At low depth the derived colours stay plain copies of system colours, with no blends or
  // contrast steps.
  if (bLowColor) {
    RefreshGradients();
    return;
  }

  // Button face (15) and button text (18) are exactly black and white, in either order.
  const bool bHighContrast = (Col(15) == 0 && Col(18) == 0xFFFFFF) ||
                             (Col(15) == 0xFFFFFF && Col(18) == 0);
  if (bHighContrast) {
    SetStd(31, Col(13));
    SetStd(36, Col(13));
    SetStd(50, Col(13));
    SetStd(45, Col(14));
    SetStd(32, Col(18));
    SetStd(37, Col(18));
    SetStd(43, Col(18));
    SetStd(38, Col(18));
  } else {
    // The blends read only system colours and the seeded index 46, so their order is free. With
    // window 255 and face 192, a weight of 165 gives 202.
    SetStd(30, MixColors(Col(5), Col(15), 165));
    SetStd(31, MixColors(Col(13), Col(5), 30));
    SetStd(33, MixColors(Col(13), Col(5), 50));
    SetStd(41, MixColors(Col(15), Col(5), 143));
    SetStd(35, MixColors(Col(17), Col(5), 70));
    SetStd(38, MixColors(Col(16), Col(5), 75));
    SetStd(39, MixColors(Col(16), Col(5), 70));
    SetStd(43, MixColors(Col(46), Col(16), 20));
    SetStd(61, MixColors(Col(46), Col(16), 15));
    SetStd(40, MixColors(Col(16), Col(5), 90));
    SetStd(42, MixColors(Col(15), Col(16), 90));
  }

  // Settled before the table below, where index 30 is the reference of most rows.
  if (ContrastExceeds(Col(15), Col(30), 35)) SetStd(30, LimitContrast(Col(15), Col(30), 35));

  // Each row holds target, reference, colour and contrast. Rows 31 and 33 must stay ahead of 45,
  // 37 and 47, which use them as references.
  static const int kContrastRows[][4] = {
      {31, 30, 31, 50},  {32, 30, 13, 100}, {33, 30, 33, 30},  {35, 41, 35, 80},
      {37, 33, 37, 100}, {38, 30, 38, 85},  {39, 30, 39, 50},  {43, 41, 43, 100},
      {61, 30, 61, 100}, {40, 30, 40, 80},  {44, 41, 44, 180}, {45, 31, 45, 180},
      {46, 30, 46, 180}, {47, 33, 47, 180},
  };
  for (const auto& row : kContrastRows) {
    if (!ContrastExceeds(Col(row[1]), Col(row[2]), float(row[3]))) {
      SetStd(row[0], EnsureContrast(Col(row[1]), Col(row[2]), float(row[3])));
      ::Sleep(0);
    }
  }

  // The table keeps index 35 at least 80 from index 41; this caps it at 145.
  if (ContrastExceeds(Col(41), Col(35), 145)) SetStd(35, LimitContrast(Col(41), Col(35), 145));

  if (!bHighContrast) {
    const COLORREF c30 = Col(30), c5 = Col(5), c13 = Col(13);
    // Each share is cut separately, so three whites give 127 + 102 + 25 = 254.
    auto chan = [](int a, int b, int c) { return BYTE(a * 50 / 100 + b * 40 / 100 + c * 10 / 100); };
    SetStd(36, RGB(chan(GetRValue(c30), GetRValue(c5), GetRValue(c13)),
                   chan(GetGValue(c30), GetGValue(c5), GetGValue(c13)),
                   chan(GetBValue(c30), GetBValue(c5), GetBValue(c13))));
  }

  {
    const COLORREF face = Col(15);
    const int m = MaxChannel(face);
    // Raises the brightest channel by up to 35 and the others in proportion: (212, 208, 200)
    // becomes (247, 242, 233). A black face would divide by zero and gets a fixed grey.
    SetStd(48, m == 0 ? RGB(0x23, 0x23, 0x23) : MaxScaled(face, m + std::min(255 - m, 35), m));
  }
  if (Col(15) == 0) {
    SetStd(49, RGB(0x7F, 0x7F, 0x7F));
  } else {
    const COLORREF shadow = Col(16);
    const int m = MaxChannel(shadow);
    SetStd(49, m == 0 ? 0 : MaxScaled(shadow, std::max(m - 43, 0), m));
  }

  {
    // Reads the standard value, so a custom index 31 does not change index 34.
    const COLORREF c31 = m_arrStandardColor[31];
    SetStd(34, RGB(BYTE(GetRValue(c31) * 0.75), BYTE(GetGValue(c31) * 0.75),
                   BYTE(GetBValue(c31) * 0.75)));
  }
  {
    const COLORREF face = Col(15);
    auto up = [](int c) { return BYTE(std::min(c + 15, 255)); };
    SetStd(22, RGB(up(GetRValue(face)), up(GetGValue(face)), up(GetBValue(face))));
  }
  // Copied after the contrast steps to get the final values; 53 and 58 follow custom colours, 60
  // does not.
  SetStd(53, Col(30));
  SetStd(58, Col(40));
  SetStd(60, m_arrStandardColor[40]);

  RefreshGradients();

  CXTPWinThemeWrapper wrapper;
  wrapper.OpenThemeData(nullptr, L"TREEVIEW");
  if (wrapper.IsAppThemed()) {
    // Index 57 changes only if the query succeeds; otherwise it keeps its copy of the shadow
    // colour.
    COLORREF clr = m_arrStandardColor[57];
    if (SUCCEEDED(wrapper.GetThemeColor(0, 0, 3801 /*TMT_BORDERCOLOR*/, &clr)))
      m_arrStandardColor[57] = clr;
  }
}

// Needs the detected theme and the system colours in place. Only standard values are written, so
// custom gradient colours survive. The literals are COLORREFs, blue byte first: 0x962D00 is red 0,
// green 45, blue 150.
void CXTPColorManager::RefreshGradients() {
  const int nTheme = m_bDisableLunaColors ? xtpSystemThemeUnknown : GetCurrentTheme();
  switch (nTheme) {
    case xtpSystemThemeBlue:
    case xtpSystemThemeRoyale:
    case xtpSystemThemeAero:
      SetStd(54, 0x962D00);
      grcCaption.SetStandardValue(0xD68759, 0x962D00);
      grcDockBar.SetStandardValue(0xF5BE9E, 0xFADAC4);
      grcShortcutBarGripper.SetStandardValue(0xD68759, 0x962D00);
      grcToolBar.SetStandardValue(0xFEECDD, 0xE2A981, 0.75f);
      break;
    case xtpSystemThemeOlive:
      SetStd(54, 0x588060);
      grcCaption.SetStandardValue(0x82C0AF, 0x447A63);
      grcDockBar.SetStandardValue(0xA7D9D9, 0xE4F1F2);
      grcShortcutBarGripper.SetStandardValue(0x6F8E78, 0x435B49);
      grcToolBar.SetStandardValue(0xDEF7F4, 0x91C6B7, 0.3f);
      break;
    case xtpSystemThemeSilver:
      SetStd(54, 0x947C7C);
      grcCaption.SetStandardValue(0xBFA7A8, 0x916F70);
      grcDockBar.SetStandardValue(0xE5D7D7, 0xF7F3F3);
      grcShortcutBarGripper.SetStandardValue(0xBFA7A8, 0x977677);
      grcToolBar.SetStandardValue(0xFFF9F9, 0xB79B9C, 0.75f);
      break;
    default:
      grcCaption.SetStandardValue(Col(16), Col(16));
      grcDockBar.SetStandardValue(Col(15), MixColors(Col(15), Col(5), 215));
      grcShortcutBarGripper.SetStandardValue(Col(15), Col(16));
      grcToolBar.SetStandardValue(MixColors(Col(15), Col(5), 205), Col(15), 0.5f);
      break;
  }
  // Overrides the switch with flat fills, even if a theme's colours were chosen there.
  if (IsLowColor()) {
    grcDockBar.SetStandardValue(Col(15), Col(15));
    grcToolBar.SetStandardValue(Col(15), Col(15));
  }
}
