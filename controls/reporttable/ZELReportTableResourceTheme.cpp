#include "controls/reporttable/ZELReportTableResourceTheme.h"

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportRow.h"

namespace {

constexpr wchar_t kSection[] = L"ReportControl";

// The draw helpers keep hue on 0-239 and the others on 0-240; the
// derivation is on 0-255 scales.
COLORREF Hsl(int nHue, int nSaturation, int nLightness) {
  return CXTPDrawHelpers::HSLtoRGB(
      RGB(nHue * 239 / 255, nSaturation * 240 / 255, nLightness * 240 / 255));
}

// A key missing from the INI keeps the value in force.
void ReadColor(CXTPResourceImages* pImages, LPCWSTR pszKey, CXTPPaintManagerColor& clr) {
  const COLORREF c = pImages->GetIniColor(kSection, pszKey, COLORREF(-1));
  if (c != COLORREF(-1)) clr.SetStandardValue(c);
}

}  // namespace

CZELReportTableResourceTheme::CZELReportTableResourceTheme(CXTPResourceImages* pResourceImages)
    : CZELResourceTheme<CZELReportPaintManager<CXTPReportThemeResource>>(pResourceImages) {
  m_nReportTheme = xtpReportThemeResource;
  m_bFixedRowHeight = FALSE;
}

void CZELReportTableResourceTheme::RefreshMetrics() {
  CXTPReportPaintManager::RefreshMetrics();
  CXTPResourceImages* pImages = m_pResourceImages;
  if (m_clrThemeBase == COLORREF(-1)) {
    m_grcGradientColumnPushed.SetStandardValue(RGB(196, 221, 255), RGB(252, 253, 255));
    m_grcGradientColumn.SetStandardValue(RGB(252, 253, 255), RGB(196, 221, 255));
    m_clrGradientColumnShadow.SetStandardValue(RGB(101, 147, 207));
    if (pImages == nullptr || !pImages->IsLoaded()) {
      m_clrGradientColumnSeparator.SetStandardValue(RGB(154, 198, 255));
      m_clrGroupBoxBack.SetStandardValue(RGB(227, 239, 255));
      m_clrGroupBoxText.SetStandardValue(RGB(50, 75, 44));
      m_clrGroupShadeBack.SetStandardValue(RGB(190, 218, 251));
      m_clrGroupShadeBorder.SetStandardValue(RGB(111, 157, 217));
      m_clrIndentControl.SetStandardValue(RGB(253, 238, 201));
    } else {
      ReadColor(pImages, L"NormalColumnLight", m_grcGradientColumn.clrLight_);
      ReadColor(pImages, L"NormalColumnDark", m_grcGradientColumn.clrDark_);
      ReadColor(pImages, L"PressedColumnLight", m_grcGradientColumnPushed.clrLight_);
      ReadColor(pImages, L"PressedColumnDark", m_grcGradientColumnPushed.clrDark_);
      ReadColor(pImages, L"ColumnShadow", m_clrGradientColumnShadow);
      ReadColor(pImages, L"ColumnSeparator", m_clrGradientColumnSeparator);
      ReadColor(pImages, L"GroupBoxBackground", m_clrGroupBoxBack);
      ReadColor(pImages, L"GroupBoxTextColor", m_clrGroupBoxText);
      ReadColor(pImages, L"GroupShadeBackground", m_clrGroupShadeBack);
      ReadColor(pImages, L"GroupShadeBorder", m_clrGroupShadeBorder);
      ReadColor(pImages, L"GroupShadeIndent", m_clrIndentControl);
      ReadColor(pImages, L"SelectionBackground", m_clrHighlight);
      m_nGroupUnderlineStyle = pImages->GetIniInt(kSection, L"GroupShadeBorderLineStyle", 4);
      m_clrHighlightText.SetStandardValue(RGB(0, 0, 0));
    }
  } else {
    const COLORREF hsl = CXTPDrawHelpers::RGBtoHSL(m_clrThemeBase);
    const int h = GetRValue(hsl) * 255 / 239;
    const int s = GetGValue(hsl) * 255 / 240;
    const COLORREF clr212 = Hsl(h, s, 212);
    const COLORREF clr239 = Hsl(h, s, 239);
    m_grcGradientColumnPushed.SetStandardValue(clr212, clr239);
    m_grcGradientColumn.SetStandardValue(clr239, clr212);
    m_clrGradientColumnShadow.SetStandardValue(Hsl(h, static_cast<int>(s * 0.525), 145));
    m_clrGradientColumnSeparator.SetStandardValue(Hsl(h, s, 192));
    m_clrGroupBoxBack.SetStandardValue(Hsl(h, s, 227));
    m_clrGroupBoxText.SetStandardValue(Hsl(h, static_cast<int>(s * 0.75), 79));
    m_clrGroupShadeBack.SetStandardValue(Hsl(h, static_cast<int>(s * 0.88), 208));
  }
  m_grcGradientColumnHot.SetStandardValue(m_grcGradientColumn.clrLight_,
                                          m_grcGradientColumn.clrDark_,
                                          m_grcGradientColumn.fGradientFactor_);
  m_clrGroupRowText.SetStandardValue(m_clrGroupBoxText);
  m_clrGroupBoxItemBorder.SetStandardValue(m_clrGroupShadeBorder);
}

CSize CZELReportTableResourceTheme::DrawCollapsedBitmap(CDC* pDC, const CXTPReportRow* pRow,
                                                        CRect& rc) {
  CXTPResourceImage* pImage =
      m_pResourceImages ? m_pResourceImages->GetImage(L"ReportExpandButton") : nullptr;
  if (pImage == nullptr || !pImage->IsLoaded())
    return CXTPReportPaintManager::DrawCollapsedBitmap(pDC, pRow, rc);
  rc.left += 4;
  const int w = pImage->GetWidth();
  const int h = pImage->GetHeight() / 4;
  if (pDC) {
    int nState = (pRow && pRow->IsExpanded()) ? 0 : 2;
    CXTPReportControl* pControl = pRow ? pRow->GetControl() : nullptr;
    if (pRow && pControl && pRow == pControl->GetFocusedRow()) nState++;
    const CRect rcDest(rc.left, rc.top + (rc.Height() - h) / 2, rc.left + w,
                       rc.top + (rc.Height() - h) / 2 + h);
    pImage->DrawImage(pDC, rcDest, pImage->GetStateSourceRect(nState, 4), CRect(0, 0, 0, 0));
    rc.right = rc.left + w;
  }
  return CSize(w + 2, h + 2);
}
