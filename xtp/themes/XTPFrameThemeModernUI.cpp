/*
 * Draws window borders and caption buttons from markup parts that are recoloured with theme INI
 * colours just before use. RefreshMetrics comes first: it loads the parts from the style archive
 * until that succeeds once, then reads colours, caption height and font. GetBorderPart tints a
 * border part and hands it to the caller to render, while DrawCaptionButton tints and renders by
 * itself. There is one part per side and per button, shared by all states, so a part shows
 * whatever colours it was given last.
 */
#include "xtp/themes/XTPFrameThemeModernUI.h"

#include "mfc/win/Module.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/markup/XTPMarkupBorder.h"
#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupObject.h"
#include "xtp/markup/XTPMarkupPanel.h"
#include "xtp/markup/XTPMarkupShape.h"
#include "xtp/markup/XTPMarkupShapes.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/themes/XTPCommandBarsModernUITheme.h"
#include "xtp/themes/XTPStyleArchive.h"

namespace {

// Marks a colour as not set. It cannot clash with a real one, because RGB leaves the top byte
// zero: white is 0x00FFFFFF, this is 0xFFFFFFFF.
constexpr COLORREF kModernNoColor = static_cast<COLORREF>(-1);

// The order must match the kBorder constants: LoadParts stores by position here and GetBorderPart
// picks by constant. The button list below is tied to the kButton constants in the same way.
const LPCWSTR kModernBorderParts[] = {L"Frame/BorderLeft.xaml", L"Frame/BorderTop.xaml",
                                      L"Frame/BorderRight.xaml", L"Frame/BorderBottom.xaml"};
const LPCWSTR kModernButtonParts[] = {L"Frame/ButtonMinimize.xaml", L"Frame/ButtonMaximize.xaml",
                                      L"Frame/ButtonRestore.xaml", L"Frame/ButtonClose.xaml"};
// Indexed by button state, so the order must match the values GetButtonState returns: a hovered
// button gives kButtonHot and so uses the colours read from the Hot section.
const LPCWSTR kModernButtonSections[] = {L"Frame.CaptionButton.Inactive", L"Frame.CaptionButton.Active",
                                         L"Frame.CaptionButton.Hot", L"Frame.CaptionButton.Pressed"};

// Makes a new brush on each call, so no two properties share one.
CXTPMarkupSolidColorBrush* ModernBrush(COLORREF clr) { return new CXTPMarkupSolidColorBrush(clr); }

// The paths under an element, at any depth.
void RecolorPaths(CXTPMarkupObject* pObject, COLORREF clrOutline, COLORREF clrFill) {
  if (!pObject) return;
  if (auto* pPath = MarkupDynamicCast<CXTPMarkupPath>(pObject)) {
    auto* pName = MarkupDynamicCast<CXTPMarkupString>(pPath->GetValue(CXTPMarkupObject::m_pNameProperty));
    const CString strName = pName ? static_cast<LPCWSTR>(*pName) : L"";
    // A path without one of these three names keeps the colours of its markup. The search goes on
    // into the children either way.
    if (strName == L"Outline") {
      pPath->SetValue(CXTPMarkupShape::m_pStrokeProperty, ModernBrush(clrOutline));
    } else if (strName == L"Stroke") {
      // A "Stroke" path is a line that belongs to the glyph body, so its pen takes the fill
      // colour, not the outline colour.
      pPath->SetValue(CXTPMarkupShape::m_pStrokeProperty, ModernBrush(clrFill));
    } else if (strName == L"Fill") {
      pPath->SetValue(CXTPMarkupShape::m_pStrokeProperty, ModernBrush(clrFill));
      pPath->SetValue(CXTPMarkupShape::m_pFillProperty, ModernBrush(clrFill));
    }
  }
  for (int i = 0; i < pObject->GetLogicalChildCount(); ++i)
    RecolorPaths(pObject->GetLogicalChild(i), clrOutline, clrFill);
}

}  // namespace

// The colours start as "not set" and get their theme values in RefreshMetrics. The context made
// here is released in the destructor, even if the parts were loaded with the command-bar theme's
// context.
CXTPFrameThemeModernUI::CXTPFrameThemeModernUI(CXTPPaintManager* pPaintManager)
    : CXTPRibbonMarkupFrameTheme(pPaintManager), m_pMarkupContext(new CXTPMarkupContext()) {
  // The parts draw with GDI, as the ribbon's do.
  m_pMarkupContext->m_bEnableGdiPlus = FALSE;
  m_clrFrameBorderActive.SetStandardValue(kModernNoColor);
  m_clrFrameBorderInactive.SetStandardValue(kModernNoColor);
  for (auto& colors : m_buttonColors) {
    colors.clrBackground.SetStandardValue(kModernNoColor);
    colors.clrOutline.SetStandardValue(kModernNoColor);
    colors.clrFill.SetStandardValue(kModernNoColor);
  }
}

CXTPFrameThemeModernUI::~CXTPFrameThemeModernUI() {
  // The parts go first, since they may have been loaded with the context released below.
  for (auto& part : m_borderParts) part.Clear();
  for (auto& part : m_buttonParts) part.Clear();
  m_pMarkupContext->Release();
}

// Pressed beats hot, and both beat the window's activity: a hovered button in an inactive window
// is hot, not inactive.
int CXTPFrameThemeModernUI::GetButtonState(BOOL bSelected, BOOL bPressed, BOOL bActive) {
  return bPressed ? kButtonPressed : bSelected ? kButtonHot : bActive ? kButtonNormal : kButtonInactive;
}

// Works in two modes. For a window border, bBorder is TRUE and pColors null, so only the border
// brush changes. For a caption button, pColors gives the background of "Border" and the colours of
// the paths under "Canvas". A part that has no element, or lacks one of these names, is left as it
// is there.
void CXTPFrameThemeModernUI::RecolorPart(CXTPMarkupThemePart* pPart, BOOL bBorder,
                                         COLORREF clrBorder, const CAPTIONBUTTONCOLORS* pColors) {
  CXTPMarkupUIElement* pElement = pPart ? pPart->GetElement() : nullptr;
  if (!pElement) return;
  if (auto* pBorder = MarkupDynamicCast<CXTPMarkupBorder>(pElement->FindName(L"Border"))) {
    if (bBorder)
      pBorder->SetValue(CXTPMarkupBorder::m_pBorderBrushProperty, ModernBrush(clrBorder));
    else if (pColors)
      pBorder->SetValue(CXTPMarkupPanel::m_pBackgroundProperty,
                        ModernBrush(pColors->clrBackground.GetColor()));
  }
  if (!pColors) return;
  RecolorPaths(pElement->FindName(L"Canvas"), pColors->clrOutline.GetColor(),
               pColors->clrFill.GetColor());
}

// Looks for the module in three steps: the resource images' module, the MFC instance, then the
// running executable. If the archive does not open, m_bPartsLoaded stays FALSE and the next
// RefreshMetrics tries again; after a success the parts are kept and later refreshes change only
// colours and metrics.
void CXTPFrameThemeModernUI::LoadParts() {
  CXTPResourceImages* pImages = XTPResourceImages();
  HMODULE hModule = pImages->GetResourceModule();
  if (!hModule) hModule = AfxGetInstanceHandle();
  if (!hModule) hModule = ::GetModuleHandleW(nullptr);
  CXTPStyleArchive archive;
  if (!archive.Open(hModule, GetStyleResourceName())) return;
  // The command-bar theme's markup context; the frame's own under a theme
  // that has none.
  auto* pTheme = dynamic_cast<CXTPCommandBarsModernUITheme*>(m_pPaintManager);
  CXTPMarkupContext* pContext =
      pTheme && pTheme->GetMarkupContext() ? pTheme->GetMarkupContext() : m_pMarkupContext;
  for (int i = 0; i < kBorders; ++i)
    m_borderParts[i].LoadPart(archive.GetHandle(), kModernBorderParts[i], pContext);
  for (int i = 0; i < kButtons; ++i)
    m_buttonParts[i].LoadPart(archive.GetHandle(), kModernButtonParts[i], pContext);
  m_bPartsLoaded = TRUE;
}

void CXTPFrameThemeModernUI::RefreshMetrics() {
  if (!m_bPartsLoaded) LoadParts();
  CXTPResourceImages* pImages = XTPResourceImages();
  // A theme INI without the height keeps the current one: a caption -1
  // pixel high would lay the frame out wrongly.
  const int nHeight = pImages->GetIniInt(L"Frame", L"CaptionHeight", -1);
  // Zero is accepted as a height; only a negative value is ignored.
  if (nHeight >= 0) m_nFrameCaptionHeight = nHeight;
  m_clrFrameBorderInactive.SetCustomValue(
      pImages->GetIniColor(L"Frame.Inactive", L"BorderColor", kModernNoColor));
  m_clrFrameBorderActive.SetCustomValue(
      pImages->GetIniColor(L"Frame.Active", L"BorderColor", kModernNoColor));
  m_clrFrameCaptionTextInactive = pImages->GetIniColor(L"Frame.Inactive", L"FontColor", kModernNoColor);
  m_clrFrameCaptionTextActive = pImages->GetIniColor(L"Frame.Active", L"FontColor", kModernNoColor);
  m_clrFrameCaptionTextActiveTitle = m_clrFrameCaptionTextActive;
  for (int i = 0; i < kButtonStates; ++i) {
    m_buttonColors[i].clrBackground.SetCustomValue(
        pImages->GetIniColor(kModernButtonSections[i], L"BackgroundColor", kModernNoColor));
    m_buttonColors[i].clrOutline.SetCustomValue(
        pImages->GetIniColor(kModernButtonSections[i], L"OutlineColor", kModernNoColor));
    m_buttonColors[i].clrFill.SetCustomValue(
        pImages->GetIniColor(kModernButtonSections[i], L"FillColor", kModernNoColor));
  }
  // Leaves the whole method, so anything that must be refreshed every time belongs above this
  // line.
  if (!m_fntFrameCaption.NeedsRefresh()) return;
  NONCLIENTMETRICSW ncm = {};
  // The structure size including iPaddedBorderWidth: 11 four-byte integers (44) plus five LOGFONTW
  // of 92 bytes (460) make 504.
  ncm.cbSize = 504;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0);
  LOGFONTW lf = ncm.lfCaptionFont;
  // The system caption font is kept in face and size, but its weight is forced to normal.
  lf.lfWeight = FW_NORMAL;
  m_fntFrameCaption.SetStandardFont(&lf);
}

// A one-pixel border applies only to a window that is not maximised and has no DWM frame. The
// other cases, a null hook included, go to CXTPFramePaintManager directly, past the immediate base
// class.
CRect CXTPFrameThemeModernUI::CalcFrameBorder(CXTPCommandBarsFrameHook* pFrameHook) {
  if (pFrameHook && !(pFrameHook->GetSiteStyle() & WS_MAXIMIZE) && !pFrameHook->IsDwmEnabled())
    return CRect(1, 1, 1, 1);
  return CXTPFramePaintManager::CalcFrameBorder(pFrameHook);
}

// A plain rectangle over the full window size, so the corners stay square. Each call creates a new
// region handle.
HRGN CXTPFrameThemeModernUI::CalcFrameRegion(CXTPCommandBarsFrameHook*, int cx, int cy) {
  return ::CreateRectRgn(0, 0, cx, cy);
}

// The caption stretches of the left and right sides use the same parts as the sides themselves.
// Render the result before asking for that side again with another bActive, because the call
// recolours the same object. An unknown side gives null.
CXTPMarkupThemePart* CXTPFrameThemeModernUI::GetBorderPart(int nSide, BOOL bActive) {
  CXTPMarkupThemePart* pPart;
  switch (nSide) {
    case xtpFrameBorderTop:
      pPart = &m_borderParts[kBorderTop];
      break;
    case xtpFrameBorderLeft:
    case xtpFrameBorderLeftCaption:
      pPart = &m_borderParts[kBorderLeft];
      break;
    case xtpFrameBorderRight:
    case xtpFrameBorderRightCaption:
      pPart = &m_borderParts[kBorderRight];
      break;
    case xtpFrameBorderBottom:
      pPart = &m_borderParts[kBorderBottom];
      break;
    default:
      return nullptr;
  }
  RecolorPart(pPart, TRUE, bActive ? m_clrFrameBorderActive.GetColor() : m_clrFrameBorderInactive.GetColor(),
              nullptr);
  return pPart;
}

void CXTPFrameThemeModernUI::DrawCaptionButton(CDC* pDC, CRect rc, int nId, BOOL bSelected,
                                               BOOL bPressed, BOOL bActive) {
  int nButton;
  switch (nId) {
    case SC_MINIMIZE:
      nButton = kButtonMinimize;
      break;
    case SC_MAXIMIZE:
      nButton = kButtonMaximize;
      break;
    case SC_RESTORE:
      nButton = kButtonRestore;
      break;
    case SC_CLOSE:
      nButton = kButtonClose;
      break;
    default:
      return;
  }
  CXTPMarkupThemePart* pPart = &m_buttonParts[nButton];
  // The recolouring has to come right before Render, as the part may still hold the colours of
  // another state. The 0 is a placeholder: the border colour is not read when bBorder is FALSE.
  RecolorPart(pPart, FALSE, 0, &m_buttonColors[GetButtonState(bSelected, bPressed, bActive)]);
  pPart->Render(pDC, rc);
}

void CXTPFrameThemeModernUI::FillFrame(CDC* pDC, CRect rc, BOOL bActive) {
  const COLORREF clr = bActive ? m_clrFrameCaptionActive : m_clrFrameCaptionInactive;
  // An unset caption colour means no fill at all, leaving what is already on the device context.
  if (pDC && clr != kModernNoColor) pDC->FillSolidRect(rc, clr);
}
