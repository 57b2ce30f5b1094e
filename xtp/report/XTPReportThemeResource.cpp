// The resource theme: colours from the [ReportControl] section of the
// resource images' theme INI, built-in ones without an INI, or colours
// derived from the theme base colour; gradient header cells and footer;
// the theme's expand-button picture.
#include "xtp/report/XTPReportThemes.h"

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportGroupRow.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportThemeParts.h"

namespace {

constexpr wchar_t kResourceSection[] = L"ReportControl";

// The draw helpers keep hue on 0-239 and the others on 0-240; the
// derivation is on 0-255 scales.
COLORREF ResourceThemeHsl(int nHue, int nSaturation, int nLightness) {
  // The three parts travel in one COLORREF, hue in the red byte, saturation in the green,
  // lightness in the blue. The integer division rounds down: lightness 212 goes in as 212 * 240 /
  // 255 = 199.
  return CXTPDrawHelpers::HSLtoRGB(
      RGB(nHue * 239 / 255, nSaturation * 240 / 255, nLightness * 240 / 255));
}

// A key read over the value in force: a missing key keeps it.
void ResourceThemeReadColor(CXTPResourceImages* pImages, LPCWSTR pszKey,
                            CXTPPaintManagerColor& clr) {
  // COLORREF(-1) has its high byte set, which no plain RGB colour has, so it can stand for a
  // missing key.
  const COLORREF c = pImages->GetIniColor(kResourceSection, pszKey, COLORREF(-1));
  if (c != COLORREF(-1)) clr.SetStandardValue(c);
}

}  // namespace

// No colours are set here: they come with RefreshMetrics, which has to run after construction, as
// a virtual call from the base constructor would reach only the base's version.
CXTPReportThemeResource::CXTPReportThemeResource() { m_nReportTheme = xtpReportThemeResource; }

CXTPResourceImages* CXTPReportThemeResource::GetThemeImages() const { return XTPResourceImages(); }

void CXTPReportThemeResource::RefreshMetrics() {
  // The base goes first: the values below replace some of its results, and each branch leaves
  // others as the base set them.
  CXTPReportPaintManager::RefreshMetrics();
  CXTPResourceImages* pImages = GetThemeImages();
  // COLORREF(-1) means no theme base colour is set. With one set, the INI is not read at all.
  if (m_clrThemeBase == COLORREF(-1)) {
    // The built-in colours; under an INI also what its missing keys keep,
    // as the base leaves the gradients and the shadow unset.
    m_grcGradientColumnPushed.SetStandardValue(0xFFDDC4, 0xFFFDFC);
    // The literals are 0xBBGGRR, so 0xFFDDC4 is red C4, green DD, blue FF, a light blue. The
    // pushed gradient is the same pair the other way round.
    m_grcGradientColumn.SetStandardValue(0xFFFDFC, 0xFFDDC4);
    m_clrGradientColumnShadow.SetStandardValue(0xCF9365);
    const BOOL bIni = pImages != nullptr && pImages->IsLoaded();
    if (!bIni) {
      m_clrGradientColumnSeparator.SetStandardValue(0xFFC69A);
      m_clrGroupBoxBack.SetStandardValue(0xFFEFE3);
      m_clrGroupBoxText.SetStandardValue(0x2C4B32);
      m_clrGroupShadeBack.SetStandardValue(0xFBDABE);
      m_clrGroupShadeBorder.SetStandardValue(0xD99D6F);
      m_clrIndentControl.SetStandardValue(0xC9EEFD);
    } else {
      // Each end of a gradient is read by itself, so an INI with only one of the two keys pairs
      // its colour with the built-in other end.
      ResourceThemeReadColor(pImages, L"NormalColumnLight", m_grcGradientColumn.clrLight_);
      ResourceThemeReadColor(pImages, L"NormalColumnDark", m_grcGradientColumn.clrDark_);
      ResourceThemeReadColor(pImages, L"PressedColumnLight", m_grcGradientColumnPushed.clrLight_);
      ResourceThemeReadColor(pImages, L"PressedColumnDark", m_grcGradientColumnPushed.clrDark_);
      ResourceThemeReadColor(pImages, L"ColumnShadow", m_clrGradientColumnShadow);
      // From here on a missing key keeps the base's colour, not the built-in one of the branch
      // above: without GroupBoxBackground the box does not become 0xFFEFE3.
      ResourceThemeReadColor(pImages, L"ColumnSeparator", m_clrGradientColumnSeparator);
      ResourceThemeReadColor(pImages, L"GroupBoxBackground", m_clrGroupBoxBack);
      ResourceThemeReadColor(pImages, L"GroupBoxTextColor", m_clrGroupBoxText);
      ResourceThemeReadColor(pImages, L"GroupShadeBackground", m_clrGroupShadeBack);
      ResourceThemeReadColor(pImages, L"GroupShadeBorder", m_clrGroupShadeBorder);
      ResourceThemeReadColor(pImages, L"GroupShadeIndent", m_clrIndentControl);
      ResourceThemeReadColor(pImages, L"SelectionBackground", m_clrHighlight);
      // Unlike the colours, a missing key here does not keep the value in force but gives 4.
      m_nGroupUnderlineStyle =
          pImages->GetIniInt(kResourceSection, L"GroupShadeBorderLineStyle", 4);
      m_clrHighlightText.SetStandardValue(RGB(0, 0, 0));
    }
  } else {
    // Only the hue and saturation of the base colour count; its lightness is dropped, and each
    // colour below brings its own. Rounding down both ways can cost a step: hue 160 becomes 170
    // here and goes back as 159.
    const COLORREF hsl = CXTPDrawHelpers::RGBtoHSL(m_clrThemeBase);
    const int h = GetRValue(hsl) * 255 / 239;
    const int s = GetGValue(hsl) * 255 / 240;
    const COLORREF clr212 = ResourceThemeHsl(h, s, 212);
    const COLORREF clr239 = ResourceThemeHsl(h, s, 239);
    m_grcGradientColumnPushed.SetStandardValue(clr212, clr239);
    m_grcGradientColumn.SetStandardValue(clr239, clr212);
    m_clrGradientColumnShadow.SetStandardValue(
        ResourceThemeHsl(h, static_cast<int>(s * 0.525), 145));
    m_clrGradientColumnSeparator.SetStandardValue(ResourceThemeHsl(h, s, 192));
    m_clrGroupBoxBack.SetStandardValue(ResourceThemeHsl(h, s, 227));
    m_clrGroupBoxText.SetStandardValue(ResourceThemeHsl(h, static_cast<int>(s * 0.75), 79));
    // The group shade border and the indent colour are not derived, so in this branch they stay as
    // the base set them.
    m_clrGroupShadeBack.SetStandardValue(ResourceThemeHsl(h, static_cast<int>(s * 0.88), 208));
  }
  // These three copies must follow the branches, whichever ran, or they would pick up the base's
  // values. The hot gradient equals the normal one, so a hot header cell keeps the normal colours.
  m_grcGradientColumnHot.SetStandardValue(m_grcGradientColumn.clrLight_,
                                          m_grcGradientColumn.clrDark_,
                                          m_grcGradientColumn.fGradientFactor_);
  m_clrGroupRowText.SetStandardValue(m_clrGroupBoxText);
  m_clrGroupBoxItemBorder.SetStandardValue(m_clrGroupShadeBorder);
}

void CXTPReportThemeResource::FillFooter(CDC* pDC, CRect rc) {
  XTPReportThemeFillGradientFooter(this, pDC, rc, m_clrGroupBoxBack);
}

void CXTPReportThemeResource::DrawDraggedColumnFrame(CDC* pDC, CRect rc) {
  if (pDC == nullptr) return;
  XTPDrawHelpers()->FillGradient(pDC, rc, m_grcGradientColumn, FALSE);
  // One colour for both edge pairs gives a flat one-pixel frame. It lies inside rc, so it has to
  // be drawn after the fill.
  pDC->Draw3dRect(rc, m_clrGradientColumnShadow, m_clrGradientColumnShadow);
}

void CXTPReportThemeResource::DrawColumnText(CDC* pDC, CRect rc, CString strCaption, UINT nAlign,
                                             BOOL, BOOL) {
  // Captions keep their case and the caption colour when pressed; the base
  // keeps a drag image's caption as given.
  CXTPReportPaintManager::DrawColumnText(pDC, rc, strCaption, nAlign, TRUE, FALSE);
}

void CXTPReportThemeResource::DrawColumnFooterDivider(CDC* pDC, CXTPReportColumn* pColumn,
                                                      CRect rc) {
  XTPReportThemeDrawFooterDivider(this, pDC, pColumn, rc);
}

// With a null pDC this only measures: the size returned is the same, but nothing is drawn and
// rc.right stays.
CSize CXTPReportThemeResource::DrawCollapsedBitmap(CDC* pDC, const CXTPReportRow* pRow, CRect& rc) {
  // The picture is asked of the process-wide set, not of GetThemeImages, so an override of that
  // changes the colours only.
  CXTPResourceImage* pImage = XTPResourceImages()->GetImage(L"ReportExpandButton");
  // The fallback comes before rc is touched, so the base gets the caller's rectangle.
  if (pImage == nullptr || !pImage->IsLoaded())
    return CXTPReportPaintManager::DrawCollapsedBitmap(pDC, pRow, rc);
  // This moves the caller's rectangle, also when only measuring; the returned size does not
  // include these 4 pixels.
  rc.left += 4;
  const int w = pImage->GetWidth();
  // The picture holds four states one above the other: 36 pixels high means 9 for each.
  const int h = pImage->GetHeight() / 4;
  if (pDC) {
    // The states are 0 expanded, 1 expanded and hot, 2 collapsed, 3 collapsed and hot. A null row
    // counts as collapsed and is never hot.
    int nState = (pRow && pRow->IsExpanded()) ? 0 : 2;
    CXTPReportControl* pControl = pRow ? pRow->GetControl() : nullptr;
    if (pRow && pControl &&
        pRow == static_cast<const CXTPReportRow*>(pControl->m_pHotExpandButtonRow))
      nState++;
    // Centred vertically at its own size: with rc 19 high and h 9, it starts (19 - 9) / 2 = 5
    // below the top.
    const CRect rcDest(rc.left, rc.top + (rc.Height() - h) / 2, rc.left + w,
                       rc.top + (rc.Height() - h) / 2 + h);
    pImage->DrawImage(pDC, rcDest, pImage->GetStateSourceRect(nState, 4), CRect(0, 0, 0, 0));
    rc.right = rc.left + w;
  }
  return CSize(w + 2, h + 2);
}

void CXTPReportThemeResource::DrawNoGroupByText(CDC* pDC, CRect rc) {
  DrawNoGroupByTextBox(pDC, rc, FALSE);
}

void CXTPReportThemeResource::DrawColumnBackground(CDC* pDC, CXTPReportColumn* pColumn, CRect rc,
                                                   BOOL& bColumnPressed, BOOL&,
                                                   CXTPReportHeader* pHeader) {
  XTPReportThemeDrawGradientColumn(this, pDC, pColumn, rc, bColumnPressed, pHeader, FALSE);
  // The helper took the flag by value and has already drawn the pressed gradient. Clearing it
  // afterwards hands the caller an unpressed column; cleared before the call, the gradient would
  // be lost.
  bColumnPressed = FALSE;
}

void CXTPReportThemeResource::DrawSortTriangle(CDC* pDC, CRect rc, BOOL bToDown, int nShadowWidth,
                                               BOOL) {
  XTPReportThemeDrawSortTriangle(this, pDC, rc, bToDown, nShadowWidth);
}
