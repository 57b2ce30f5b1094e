// The base look's metrics, fonts, colours and expand-button images.
#include "xtp/taskpanel/XTPTaskPanelPaintManager.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"
#include "xtp/taskpanel/XTPTaskPanelIds.h"

namespace {

// A margin is the object's own unless its first field is the unset marker.
CRect TaskPanelOwnOrDefault(const CRect& rcOwn, const CRect& rcDefault) {
  return rcOwn.left == XTP_TASKPANEL_DEFAULT ? rcDefault : rcOwn;
}

// Hue, saturation and lightness all run from 0 to 1; hue is a fraction of the full colour circle,
// not degrees.
struct TaskPanelHsl {
  double h, s, l;
};

// The strongest channel picks the third of the colour circle and the other two give the offset
// within it. Pure blue has maximum 1 and minimum 0, so lightness is 0.5, saturation 1 and hue 4 /
// 6, about 0.667.
TaskPanelHsl TaskPanelRgbToHsl(COLORREF clr) {
  const double r = GetRValue(clr) / 255.0, g = GetGValue(clr) / 255.0, b = GetBValue(clr) / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  TaskPanelHsl hsl = {0.0, 0.0, (mx + mn) / 2.0};
  const double d = mx - mn;
  // Greys, black and white leave here with hue and saturation 0; going on would divide by zero.
  if (d <= 0.0) return hsl;
  hsl.s = hsl.l <= 0.5 ? d / (mx + mn) : d / (2.0 - mx - mn);
  double h;
  if (mx == r)
    h = (g - b) / d;
  else if (mx == g)
    h = 2.0 + (b - r) / d;
  else
    h = 4.0 + (r - g) / d;
  h /= 6.0;
  // Reds that lean towards blue come out negative: RGB(255, 0, 128) gives about -0.084, which
  // wraps to 0.916.
  if (h < 0.0) h += 1.0;
  hsl.h = h;
  return hsl;
}

// Follows one channel round the colour circle: it climbs from m1 to m2 in the first sixth, holds
// m2 up to one half, falls back by two thirds and then stays at m1. Callers shift the hue by at
// most a third, so a single wrap either way is enough.
double TaskPanelHueToChannel(double m1, double m2, double h) {
  if (h < 0.0) h += 1.0;
  if (h > 1.0) h -= 1.0;
  if (h * 6.0 < 1.0) return m1 + (m2 - m1) * h * 6.0;
  if (h * 2.0 < 1.0) return m2;
  if (h * 3.0 < 2.0) return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6.0;
  return m1;
}

// Reads the same curve three times, a third of a circle apart. For hue 0, saturation 1 and
// lightness 0.5, m2 is 1 and m1 is 0; red samples at 1/3 and gets 1, while green and blue get 0,
// which is pure red.
COLORREF TaskPanelHslToRgb(const TaskPanelHsl& hsl) {
  auto byte = [](double v) { return static_cast<BYTE>(std::clamp(std::lround(v * 255.0), 0L, 255L)); };
  if (hsl.s <= 0.0) return RGB(byte(hsl.l), byte(hsl.l), byte(hsl.l));
  const double m2 = hsl.l <= 0.5 ? hsl.l * (1.0 + hsl.s) : hsl.l + hsl.s - hsl.l * hsl.s;
  const double m1 = 2.0 * hsl.l - m2;
  return RGB(byte(TaskPanelHueToChannel(m1, m2, hsl.h + 1.0 / 3.0)),
             byte(TaskPanelHueToChannel(m1, m2, hsl.h)),
             byte(TaskPanelHueToChannel(m1, m2, hsl.h - 1.0 / 3.0)));
}

// Pixels of this colour become the transparent part of an expand icon.
constexpr COLORREF kTaskPanelIconMask = RGB(0, 255, 0);
constexpr int kTaskPanelExpandIconSize = 19;

}  // namespace

CXTPTaskPanelPaintManager::CXTPTaskPanelPaintManager() = default;

// The icons and bitmaps are raw handles owned by this object, so they need explicit release along
// with the fonts.
CXTPTaskPanelPaintManager::~CXTPTaskPanelPaintManager() {
  FreeExpandImages();
  m_fntCaption.DeleteObject();
  m_fntItem.DeleteObject();
  m_fntItemUnderline.DeleteObject();
  m_fntItemBold.DeleteObject();
  m_fntItemBoldUnderline.DeleteObject();
}

void CXTPTaskPanelPaintManager::FreeExpandImages() {
  if (m_hExpandIcon) ::DestroyIcon(m_hExpandIcon);
  if (m_hExpandIconSpecial) ::DestroyIcon(m_hExpandIconSpecial);
  m_hExpandIcon = m_hExpandIconSpecial = nullptr;
  // Taken by reference so that the null is stored in the array; a second call then finds nothing
  // to free.
  for (HBITMAP& h : m_hExpandBitmaps) {
    if (h) ::DeleteObject(h);
    h = nullptr;
  }
}

// The flag is stored before the null check, so a null font changes only whether later refreshes
// rebuild the standard font. The caption height is the larger of the minimum and the font's
// height: with a minimum of 20, a font of 16 gives 20 and one of 24 gives 24. If the font can't be
// created, the height keeps its previous value.
void CXTPTaskPanelPaintManager::SetCaptionFont(LOGFONT* pLogFont, BOOL bSystem) {
  m_bUseStandardCaptionFont = bSystem;
  if (pLogFont == nullptr) return;
  m_fntCaption.DeleteObject();
  if (!m_fntCaption.CreateFontIndirect(pLogFont)) return;
  m_nCaptionHeight = std::max<int>(m_nMinCaptionHeight, CXTPDrawHelpers::GetBlankHeight(&m_fntCaption));
}

void CXTPTaskPanelPaintManager::CreateItemFonts(LOGFONT* pLogFont) {
  if (pLogFont == nullptr) return;
  // Works on a copy because RefreshMetrics reuses its LOGFONT for the caption afterwards. The
  // weight and underline passed in have no effect, since each of the four variants sets its own.
  LOGFONT lf = *pLogFont;
  struct {
    CFont* pFont;
    LONG nWeight;
    BYTE bUnderline;
  } fonts[] = {{&m_fntItem, FW_NORMAL, 0},
               {&m_fntItemUnderline, FW_NORMAL, 1},
               {&m_fntItemBold, FW_BOLD, 0},
               {&m_fntItemBoldUnderline, FW_BOLD, 1}};
  for (auto& f : fonts) {
    lf.lfWeight = f.nWeight;
    lf.lfUnderline = f.bUnderline;
    // A CFont must let go of its old GDI font before a new one is created in it.
    f.pFont->DeleteObject();
    f.pFont->CreateFontIndirect(&lf);
  }
}

void CXTPTaskPanelPaintManager::RefreshMetrics() {
  // Has to come first, so that the colours read below belong to the current system settings.
  XTPColorManager()->RefreshColors();

  LOGFONT lf = {};
  XTPDrawHelpers()->GetIconLogFont(&lf);
  if (m_bUseStandardItemsFont) CreateItemFonts(&lf);
  if (m_bUseStandardCaptionFont) {
    lf.lfWeight = m_bBoldCaption ? FW_BOLD : FW_NORMAL;
    lf.lfUnderline = 0;
    SetCaptionFont(&lf, TRUE);
  }

  // Derived looks switch these on after calling this method, so clearing them here gives every
  // refresh the same starting point.
  m_bClosedClientFrame = FALSE;
  m_bLeftRoundedCorner = m_bRightRoundedCorner = FALSE;
  m_groupNormal.dHeadGradientStart = m_groupSpecial.dHeadGradientStart = 0.0;

  const COLORREF clrWindow = GetXtremeColor(COLOR_WINDOW);
  const COLORREF clrFace = GetXtremeColor(COLOR_BTNFACE);
  const COLORREF clrText = GetXtremeColor(COLOR_BTNTEXT);
  const COLORREF clrCaption = GetXtremeColor(COLOR_ACTIVECAPTION);
  m_clrBackground.SetStandardValue(clrWindow, clrWindow);
  m_groupNormal.clrHeadBack.SetStandardValue(clrFace, clrFace);
  m_groupNormal.clrClientBack.SetStandardValue(clrWindow, clrWindow);
  m_groupNormal.clrClientBorder.SetStandardValue(clrFace);
  m_groupNormal.clrHead.SetStandardValue(clrText);
  m_groupNormal.clrHeadHot.SetStandardValue(clrText);
  m_groupSpecial.clrHeadBack.SetStandardValue(clrCaption, clrCaption);
  m_groupSpecial.clrClientBack.SetStandardValue(clrWindow, clrWindow);
  m_groupSpecial.clrClientBorder.SetStandardValue(clrCaption);
  m_groupSpecial.clrHead.SetStandardValue(GetXtremeColor(COLOR_CAPTIONTEXT));
  m_groupSpecial.clrHeadHot.SetStandardValue(GetXtremeColor(COLOR_CAPTIONTEXT));
  // The two palettes differ in their captions and borders but share the text and link colours.
  for (XTP_TASKPANEL_GROUP_PALETTE* p : {&m_groupNormal, &m_groupSpecial}) {
    p->clrClientText.SetStandardValue(clrText);
    p->clrClientLink.SetStandardValue(clrText);
    p->clrClientLinkSelected.SetStandardValue(clrText);
    p->clrClientLinkHot.SetStandardValue(GetXtremeColor(COLOR_HIGHLIGHT));
  }

  // Style 0 uses a flat face colour with a grey border; other styles take the XP highlight
  // colours. Style 2 then replaces those with fixed ones when a coloured scheme is active.
  if (m_nHighlightStyle == 0) {
    m_clrHighlightHot.SetStandardValue(clrFace);
    m_clrHighlightBorder.SetStandardValue(RGB(0x80, 0x80, 0x80), RGB(0xC6, 0xC6, 0xC6));
  } else {
    m_clrHighlightHot.SetStandardValue(GetXtremeColor(XPCOLOR_HIGHLIGHT));
    m_clrHighlightSelected.SetStandardValue(GetXtremeColor(XPCOLOR_HIGHLIGHT_CHECKED));
    m_clrHighlightPressed.SetStandardValue(GetXtremeColor(XPCOLOR_HIGHLIGHT_PUSHED));
    const COLORREF clrBorder = GetXtremeColor(XPCOLOR_HIGHLIGHT_BORDER);
    m_clrHighlightBorder.SetStandardValue(clrBorder, clrBorder);
    const int nScheme = XTPColorManager()->GetCurrentTheme();
    // The range test relies on the coloured schemes lying between the blue and aero constants,
    // with no unrelated theme among them.
    if (m_nHighlightStyle == 2 && nScheme >= xtpSystemThemeBlue && nScheme <= xtpSystemThemeAero) {
      m_clrHighlightHot.SetStandardValue(0xC2EEFF);
      m_clrHighlightPressed.SetStandardValue(0x3E80FE);
      m_clrHighlightSelected.SetStandardValue(0x6FC0FF);
      const COLORREF clrScheme = nScheme == xtpSystemThemeOlive    ? 0x385D3F
                                 : nScheme == xtpSystemThemeSilver ? 0x6F4B4B
                                                                   : 0x800000;
      m_clrHighlightBorder.SetStandardValue(clrScheme, clrScheme);
    }
  }
}

XTP_TASKPANEL_GROUP_PALETTE* CXTPTaskPanelPaintManager::GetGroupColors(CXTPTaskPanelGroup* pGroup) {
  return pGroup && pGroup->IsSpecialGroup() ? &m_groupSpecial : &m_groupNormal;
}

// Items without a panel, and a null item, count as highlighted by text.
int CXTPTaskPanelPaintManager::GetHotTrackStyle(CXTPTaskPanelItem* pItem) {
  CXTPTaskPanel* pPanel = pItem ? pItem->GetTaskPanel() : nullptr;
  return pPanel ? pPanel->GetHotTrackStyle() : xtpTaskPanelHighlightText;
}

CFont* CXTPTaskPanelPaintManager::GetItemFont(CXTPTaskPanelItem* pItem) {
  if (pItem == nullptr) return &m_fntItem;
  // Groups must return before the cast below, which holds only for group items.
  if (pItem->IsGroup()) return &m_fntCaption;
  const BOOL bBold = static_cast<CXTPTaskPanelGroupItem*>(pItem)->IsBold();
  // The underline appears only when the panel highlights by text; with other hot-track styles a
  // hot item keeps its plain font.
  if (pItem->IsItemHot() && GetHotTrackStyle(pItem) == xtpTaskPanelHighlightText)
    return bBold ? &m_fntItemBoldUnderline : &m_fntItemUnderline;
  return bBold ? &m_fntItemBold : &m_fntItem;
}

// --- Margins ----------------------------------------------------------------

CRect CXTPTaskPanelPaintManager::GetControlItemMargins(CXTPTaskPanelGroupItem* pItem) {
  return pItem ? TaskPanelOwnOrDefault(pItem->m_rcMargins, m_rcControlItemMargins)
               : m_rcControlItemMargins;
}

CRect CXTPTaskPanelPaintManager::GetItemOuterMargins(CXTPTaskPanelGroupItem*) {
  return m_rcItemOuterMargins;
}

CRect CXTPTaskPanelPaintManager::GetGroupOuterMargins(CXTPTaskPanelGroup* pGroup) {
  return pGroup ? TaskPanelOwnOrDefault(pGroup->m_rcMarginsOuter, m_rcGroupOuterMargins)
                : m_rcGroupOuterMargins;
}

CRect CXTPTaskPanelPaintManager::GetGroupInnerMargins(CXTPTaskPanelGroup* pGroup) {
  return pGroup ? TaskPanelOwnOrDefault(pGroup->m_rcMarginsInner, m_rcGroupInnerMargins)
                : m_rcGroupInnerMargins;
}

CRect CXTPTaskPanelPaintManager::GetItemIconMargins(CXTPTaskPanelItem* pItem) {
  if (pItem == nullptr) return m_rcItemIconPadding;
  return TaskPanelOwnOrDefault(pItem->m_rcIconPadding,
                               pItem->IsGroup() ? m_rcGroupIconPadding : m_rcItemIconPadding);
}

CRect CXTPTaskPanelPaintManager::GetPanelMargins(CXTPTaskPanel* pPanel) {
  if (pPanel == nullptr) return m_rcControlMargins;
  const CRect& rc = pPanel->m_rcMargins;
  // Each side falls back on its own here, while group and item margins are taken or replaced as a
  // whole depending on their left field. A panel that sets only its left margin keeps the look's
  // other three.
  return CRect(rc.left == XTP_TASKPANEL_DEFAULT ? m_rcControlMargins.left : rc.left,
               rc.top == XTP_TASKPANEL_DEFAULT ? m_rcControlMargins.top : rc.top,
               rc.right == XTP_TASKPANEL_DEFAULT ? m_rcControlMargins.right : rc.right,
               rc.bottom == XTP_TASKPANEL_DEFAULT ? m_rcControlMargins.bottom : rc.bottom);
}

int CXTPTaskPanelPaintManager::GetGroupSpacing(CXTPTaskPanel* pPanel) {
  return pPanel && pPanel->m_nGroupSpacing != XTP_TASKPANEL_DEFAULT ? pPanel->m_nGroupSpacing
                                                                   : m_nGroupSpacing;
}

CSize CXTPTaskPanelPaintManager::GetItemTextOffset(CXTPTaskPanelGroupItem* pItem) {
  // In style 0 the text of a selected item moves one pixel right and down, as on a pressed button.
  return pItem && pItem->IsItemSelected() && m_nHighlightStyle == 0 ? CSize(1, 1) : CSize(0, 0);
}

// nWeight is the share of clrA out of 255: 255 gives clrA and 0 gives clrB. Channels 200 and 100
// at weight 51 give (10200 + 20400) / 255 = 120. The clamp keeps weights outside that range from
// wrapping round in the byte.
COLORREF CXTPTaskPanelPaintManager::BlendColors(COLORREF clrA, COLORREF clrB, int nWeight) {
  auto mix = [nWeight](int a, int b) {
    return static_cast<BYTE>(std::clamp((a * nWeight + b * (255 - nWeight)) / 255, 0, 255));
  };
  return RGB(mix(GetRValue(clrA), GetRValue(clrB)), mix(GetGValue(clrA), GetGValue(clrB)),
             mix(GetBValue(clrA), GetBValue(clrB)));
}

// --- Expand-button images -----------------------------------------------------

void CXTPTaskPanelPaintManager::CreateExpandIcon(HICON* phIcon, UINT nBitmapID, COLORREF clrTarget) {
  // Loads a bitmap resource, recolours it towards clrTarget and stores it as an icon that the
  // caller owns. The previous icon is destroyed first, so *phIcon is null after any failure and
  // must hold null or a valid icon on entry.
  if (phIcon == nullptr) return;
  if (*phIcon) ::DestroyIcon(*phIcon);
  *phIcon = nullptr;
  CBitmap bmp;
  if (!XTPResourceManager()->LoadBitmap(&bmp, nBitmapID)) return;
  BITMAP bm = {};
  if (!::GetObjectW(bmp.GetSafeHandle(), sizeof(bm), &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
    return;
  const int cx = bm.bmWidth, cy = bm.bmHeight;
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = cx;
  // A negative height asks for rows from the top down, so pixels[0] is the top left pixel. At 32
  // bits per pixel the rows need no padding, and one DWORD per pixel fits exactly.
  bmi.bmiHeader.biHeight = -cy;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  std::vector<DWORD> pixels(static_cast<size_t>(cx) * cy);
  HDC hScreen = ::GetDC(nullptr);
  const int nLines = ::GetDIBits(hScreen, static_cast<HBITMAP>(bmp.GetSafeHandle()), 0, cy,
                                 pixels.data(), &bmi, DIB_RGB_COLORS);
  if (nLines != cy) {
    ::ReleaseDC(nullptr, hScreen);
    return;
  }
  // DIB pixels are 0xRRGGBB while COLORREF is 0xBBGGRR, so red and blue swap places on the way in
  // and again on the way out.
  auto toColor = [](DWORD px) { return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF); };
  auto toPixel = [](COLORREF c) {
    return static_cast<DWORD>(GetRValue(c)) << 16 | static_cast<DWORD>(GetGValue(c)) << 8 | GetBValue(c);
  };
  // The top left pixel defines the background; every pixel of exactly that colour turns
  // transparent.
  const COLORREF clrBack = toColor(pixels[0]);
  const TaskPanelHsl hslTarget = TaskPanelRgbToHsl(clrTarget);
  const double dBackLight = TaskPanelRgbToHsl(clrBack).l;
  for (DWORD& px : pixels) {
    const COLORREF clr = toColor(px);
    if (clr == clrBack) {
      px = toPixel(kTaskPanelIconMask);
      continue;
    }
    const double dLight = TaskPanelRgbToHsl(clr).l;
    TaskPanelHsl hsl = hslTarget;
    // Hue and saturation come from the target, and lightness keeps its ratio to the background.
    // With a background of 0.8, a pixel of 0.4 and a target of 0.6, the result is 0.3. A black
    // background has no ratio, so the target's lightness is used.
    hsl.l = std::min(1.0, dBackLight > 0.0 ? dLight / dBackLight * hslTarget.l : hslTarget.l);
    // Nearly white pixels keep their own lightness, so white parts of the image stay white on a
    // darker target.
    if (dLight > 0.9 && hslTarget.l <= 0.9) hsl.l = dLight;
    px = toPixel(TaskPanelHslToRgb(hsl));
  }
  // The screen DC is held until here because the bitmap must match the screen's format; a memory
  // DC alone would give a monochrome one.
  HBITMAP hColor = ::CreateCompatibleBitmap(hScreen, cx, cy);
  ::ReleaseDC(nullptr, hScreen);
  if (hColor == nullptr) return;
  bmi.bmiHeader.biHeight = -cy;
  HDC hMem = ::CreateCompatibleDC(nullptr);
  ::SetDIBits(hMem, hColor, 0, cy, pixels.data(), &bmi, DIB_RGB_COLORS);
  ::DeleteDC(hMem);
  HIMAGELIST hList = ImageList_Create(cx, cy, ILC_COLOR24 | ILC_MASK, 1, 1);
  if (hList) {
    // The image list keeps its own copy of the bitmap, and ImageList_GetIcon creates a separate
    // icon, so both the list and the bitmap can be released afterwards.
    if (ImageList_AddMasked(hList, hColor, kTaskPanelIconMask) >= 0)
      *phIcon = ImageList_GetIcon(hList, 0, ILD_NORMAL);
    ImageList_Destroy(hList);
  }
  ::DeleteObject(hColor);
}

// Takes the expand-button images from the Luna shell style library, or builds recoloured icons if
// any of them can't be had. The icons use the caption colours of both palettes, so those must be
// filled in before this is called.
void CXTPTaskPanelPaintManager::LoadShellStyleBitmaps() {
  m_bShellStyleBitmaps = FALSE;
  const int nScheme = XTPColorManager()->GetCurrentTheme();
  if (nScheme != xtpSystemThemeUnknown) {
    // The style's own library, as a data file: only its bitmaps are read.
    WCHAR szFile[MAX_PATH] = L"", szColor[MAX_PATH] = L"", szSize[MAX_PATH] = L"";
    CXTPWinThemeWrapper wrapper;
    CString strFolder;
    if (SUCCEEDED(wrapper.GetCurrentThemeName(szFile, MAX_PATH, szColor, MAX_PATH, szSize, MAX_PATH))) {
      CString strFile(szFile);
      const int nSlash = strFile.ReverseFind(L'\\');
      // The active style's folder is used only when its file is luna.msstyles. A name without a
      // backslash gives nSlash -1 and an empty folder, which leads to the Windows folder below.
      if (strFile.Mid(nSlash + 1).CompareNoCase(L"luna.msstyles") == 0) strFolder = strFile.Left(nSlash + 1);
    }
    if (strFolder.IsEmpty()) {
      WCHAR szWindows[MAX_PATH] = L"";
      ::GetWindowsDirectoryW(szWindows, MAX_PATH);
      strFolder = CString(szWindows) + L"\\Resources\\Themes\\Luna\\";
    }
    // Blue, Royale and Aero all share the NormalColor folder.
    const wchar_t* pszColor = nScheme == xtpSystemThemeOlive    ? L"Homestead"
                              : nScheme == xtpSystemThemeSilver ? L"Metallic"
                                                                : L"NormalColor";
    const CString strLibrary = strFolder + L"shell\\" + pszColor + L"\\shellstyle.dll";
    if (HMODULE hModule = ::LoadLibraryExW(strLibrary, nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
      // The old bitmaps are freed only once the library has opened, just before their slots are
      // refilled.
      for (HBITMAP& h : m_hExpandBitmaps) {
        if (h) ::DeleteObject(h);
        h = nullptr;
      }
      m_bShellStyleBitmaps = TRUE;
      for (int i = 0; i < 8; ++i) {
        HBITMAP hLoaded = static_cast<HBITMAP>(::LoadImageW(
            hModule, MAKEINTRESOURCEW(100 + i), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        if (hLoaded == nullptr) {
          // One missing image is enough to choose the icons instead. The loop still goes on, and
          // the bitmaps that did load stay in the array until they are freed or replaced.
          m_bShellStyleBitmaps = FALSE;
          continue;
        }
        // Slot i holds resource 100 + i, so 0 to 7 map to 100 to 107. The array owns the
        // premultiplied bitmap, and the loaded one is deleted right after.
        m_hExpandBitmaps[i] = CXTPImageManager::PremultiplyBitmap(hLoaded);
        ::DeleteObject(hLoaded);
      }
      ::FreeLibrary(hModule);
    }
  }
  if (!m_bShellStyleBitmaps) {
    CreateExpandIcon(&m_hExpandIconSpecial, XTP_IDB_TASKPANEL_EXPAND_SPECIAL,
                     m_groupSpecial.clrHeadBack.clrDark_.GetColor());
    CreateExpandIcon(&m_hExpandIcon, XTP_IDB_TASKPANEL_EXPAND_NORMAL,
                     m_groupNormal.clrHeadBack.clrDark_.GetColor());
  }
}
