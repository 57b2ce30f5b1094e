/*
 * Holds what the parts of a calendar theme share: a base colour, two base fonts, the theme's
 * pictures and a few drawing helpers. RefreshMetrics sets the shared values before the inherited
 * refresh runs, so parts refreshed by it can build on them. Pictures are found by name in one
 * store and by bitmap ID in another, and SetBitmapId links the two. Drawing and hit testing the
 * expand arrow go through the same placement routine, so they agree on where it stands.
 */
#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImageList.h"
#include "xtp/common/XTPResourceManager.h"

IMPLEMENT_DYNAMIC(CXTPCalendarTheme, CXTPCalendarPainter)

BOOL CXTPCalendarTheme::s_bExpandArrowImageMissing = FALSE;

CXTPCalendarTheme::CXTPCalendarTheme()
    : m_mapLayout(10),
      m_pImageManager(new CXTPImageManager()),
      m_pResourceImageList(new CXTPResourceImageList()),
      m_pResourceImages(new CXTPResourceImages()),
      m_dwBeforeDrawFlags(0),
      m_nStyleOption(2) {
  // The theme is itself a part, so it points to itself as its theme.
  m_pTheme = this;
  // Asks for 17 buckets, with FALSE putting off their allocation until the first entry is added.
  m_mapLayout.InitHashTable(17, FALSE);
}

CXTPCalendarTheme::~CXTPCalendarTheme() {
  // Detaching comes first, while the parts and pictures still exist. From a destructor the call
  // cannot reach an override in a derived class.
  if (m_pControl) OnDetachCalendar();
  m_arChildParts.RemoveAll();
  delete m_pResourceImages;
  // The manager and the list are reference counted, so they are released, not deleted like the
  // images above.
  m_pImageManager->InternalRelease();
  m_pResourceImageList->InternalRelease();
}

void CXTPCalendarTheme::RefreshMetrics(BOOL bRefreshChildren) {
  m_clrBaseColor.SetStandardValue(RGB(50, 70, 200));

  LOGFONT lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  lf.lfCharSet = XTPResourceManager()->GetFontCharSet();
  m_fntBaseFont.SetStandardLogFont(&lf);
  // The same description is used again with only the weight changed, so the bold font keeps the
  // face and height of the normal one.
  lf.lfWeight = FW_BOLD;
  m_fntBaseFontBold.SetStandardLogFont(&lf);

  if (m_pResourceImages) {
    // Falls back from the library's resource module to the application's instance and then to the
    // executable, and does so before the parts refresh and may ask for pictures.
    HMODULE hModule = XTPGetResourceModule();
    if (!hModule) hModule = AfxGetInstanceHandle();
    if (!hModule) hModule = ::GetModuleHandleW(nullptr);
    m_pResourceImages->SetResourceModule(hModule);
  }

  CXTPCalendarThemePart::RefreshMetrics(bRefreshChildren);
}

void CXTPCalendarTheme::SetCalendarControl(CXTPCalendarControl* pControl) {
  // Detaching has to happen before the base class takes the null pointer, while m_pControl still
  // names the old window.
  if (!pControl && m_pControl) OnDetachCalendar();
  CXTPCalendarPainter::SetCalendarControl(pControl);
}

CXTPResourceImage* CXTPCalendarTheme::GetBitmap(LPCTSTR pcszName) {
  if (!m_pResourceImages || !m_pResourceImageList || !pcszName) return nullptr;
  return m_pResourceImages->GetImage(pcszName);
}

void CXTPCalendarTheme::SetStyleOption(int nOption) {
  m_nStyleOption = nOption;
  Refresh();
}

void CXTPCalendarTheme::SetRoundedWindowRgn(CWnd* pWnd) {
  if (!pWnd || !pWnd->GetSafeHwnd()) return;
  CRect rc;
  pWnd->GetWindowRect(&rc);
  // A window region is measured from the window's own corner, not the screen's, so the rectangle
  // is moved to the origin.
  rc.OffsetRect(-rc.TopLeft());
  // The region leaves out its right and bottom edges, so a window 100 wide passes 101 to keep its
  // last column.
  HRGN hRgn = ::CreateRoundRectRgn(0, 0, rc.Width() + 1, rc.Height() + 1, 7, 7);
  // The window owns the region from here on.
  if (pWnd->SetWindowRgn(hRgn, FALSE) == 0) ::DeleteObject(hRgn);
}

// Gives the font normal weight but keeps its face and size. A value without a usable font takes
// the base font instead, so RefreshMetrics should have run before.
void CXTPCalendarTheme::NormalizeFontWeight(CXTPCalendarThemeFontValue* pFont) {
  if (!pFont) return;
  LOGFONT lf = {};
  CFont* pValue = pFont->GetValue();
  if (pValue && pValue->GetSafeHandle() && pValue->GetLogFont(&lf)) {
    lf.lfWeight = FW_NORMAL;
    pFont->SetStandardLogFont(&lf);
  }
  // Read again, since the call above may have replaced the font.
  pValue = pFont->GetValue();
  if (!pValue || !pValue->GetSafeHandle()) pFont->SetStandardFont(m_fntBaseFont.GetValue());
}

void CXTPCalendarTheme::DoPropExchange(CXTPPropExchange* pPX, BOOL bWithParts) {
  if (!pPX) return;
  pPX->ExchangeSchema();
  CXTPPropExchangeSection px(pPX->GetSection(L"XTPCalendarTheme"));
  if (!px) return;
  // Empties the section before storing, so that entries from an earlier save do not linger.
  if (px->IsStoring()) px->EmptySection();
  CXTPCalendarViewPart::PX_Color(px, L"BaseColor", m_clrBaseColor);
  CXTPCalendarViewPart::PX_Font(px, L"BaseFont", m_fntBaseFont);
  CXTPCalendarViewPart::PX_Font(px, L"BaseFontBold", m_fntBaseFontBold);
  if (bWithParts) CXTPCalendarThemePart::DoPropExchange(px);
}

BOOL CXTPCalendarTheme::SetBitmapId(UINT nBitmapID, LPCTSTR pcszName) {
  if (!m_pResourceImages || !m_pResourceImageList || !pcszName) return FALSE;
  CXTPResourceImage* pImage = GetBitmap(pcszName);
  // An unknown name leaves the list as it was.
  if (!pImage) return FALSE;
  m_pResourceImageList->SetBitmap(pImage, nBitmapID);
  return TRUE;
}

// Finds the arrow's piece of the picture and its place at the right edge of rc. The three outputs
// are written only when the result is TRUE.
BOOL CXTPCalendarTheme::GetExpandArrowPlace(const CRect& rc, BOOL bUp, BOOL bHot,
                                            CXTPResourceImage** ppImage, CRect* prcSrc,
                                            CRect* prcDest) {
  CXTPResourceImage* pImage =
      m_pResourceImageList ? m_pResourceImageList->GetBitmap(static_cast<UINT>(kExpandArrowBitmapID))
                           : nullptr;
  if (!pImage) {
    s_bExpandArrowImageMissing = TRUE;
    return FALSE;
  }
  // The picture holds four states: up, down, hot up, hot down. A hot down arrow is 1 + 2 = 3.
  const CRect rcSrc = pImage->GetStateSourceRect((bUp ? 0 : 1) + (bHot ? 2 : 0), 4);
  // An arrow that does not fit is left out, not clipped.
  if (rc.Width() < rcSrc.Width() || rc.Height() < rcSrc.Height()) return FALSE;
  // Up arrows sit at the top and down arrows at the bottom: a piece 16 by 12 in (0, 0, 100, 50)
  // puts the down arrow at (84, 38, 100, 50).
  const int nTop = bUp ? rc.top : rc.bottom - rcSrc.Height();
  *ppImage = pImage;
  *prcSrc = rcSrc;
  *prcDest = CRect(rc.right - rcSrc.Width(), nTop, rc.right, nTop + rcSrc.Height());
  return TRUE;
}

CRect CXTPCalendarTheme::DrawExpandArrow(CDC* pDC, const CRect& rc, BOOL bUp, BOOL bHot) {
  CXTPResourceImage* pImage = nullptr;
  CRect rcSrc, rcDest;
  if (!GetExpandArrowPlace(rc, bUp, bHot, &pImage, &rcSrc, &rcDest)) return CRect(0, 0, 0, 0);
  // Without a DC nothing is drawn, but the caller still gets the arrow's rectangle.
  if (pDC) pImage->DrawImage(pDC, rcDest, rcSrc);
  return rcDest;
}

// Only the arrow's visible pixels count as a hit; its transparent corners miss. The shape tested
// is that of the state that is not hot.
BOOL CXTPCalendarTheme::HitTestExpandArrow(const CPoint& pt, const CRect& rc, BOOL bUp) {
  CXTPResourceImage* pImage = nullptr;
  CRect rcSrc, rcDest;
  if (!GetExpandArrowPlace(rc, bUp, FALSE, &pImage, &rcSrc, &rcDest)) return FALSE;
  if (!rcDest.PtInRect(pt)) return FALSE;
  // Moves the point from the window into the picture, offset to the state's own piece.
  const int x = rcSrc.left + pt.x - rcDest.left;
  const int y = rcSrc.top + pt.y - rcDest.top;
  const CSize szImage = pImage->GetExtent();
  const BYTE* pBits = pImage->GetBits();
  if (!pBits || !pImage->IsAlpha() || x < 0 || y < 0 || x >= szImage.cx || y >= szImage.cy) return FALSE;
  // The pixels are kept bottom-up.
  const size_t nIndex = (static_cast<size_t>(szImage.cy - 1 - y) * szImage.cx + x) * 4;
  // Each pixel takes four bytes with alpha last. In a picture 64 by 12, the point (3, 0) lies in
  // stored row 11, so its pixel starts at byte (11 * 64 + 3) * 4 = 2828.
  return pBits[nIndex + 3] != 0;
}

CSize CXTPCalendarTheme::GetExpandArrowSize() {
  CXTPResourceImage* pImage =
      m_pResourceImageList ? m_pResourceImageList->GetBitmap(static_cast<UINT>(kExpandArrowBitmapID))
                           : nullptr;
  if (!pImage) return CSize(0, 0);
  return pImage->GetStateSourceRect(0, 4).Size();
}

void CXTPCalendarTheme::DrawTipRect(CDC* pDC, const CRect& rc, COLORREF clrBorder,
                                    COLORREF clrLight, COLORREF clrDark) {
  if (!pDC || rc.IsRectEmpty()) return;
  CRect rcFill = rc;
  rcFill.DeflateRect(1, 1);
  // Light at the top, dark at the bottom, meeting at the middle.
  const int nHeight = std::max(1, rcFill.Height());
  for (int y = 0; y < rcFill.Height(); ++y) {
    // Runs from 0 in the top row to 1 in the bottom one; five rows give 0, 0.25, 0.5, 0.75 and 1.
    // A single row stays light and avoids a division by zero.
    const double f = nHeight > 1 ? static_cast<double>(y) / (nHeight - 1) : 0.0;
    CRect rcLine(rcFill.left, rcFill.top + y, rcFill.right, rcFill.top + y + 1);
    pDC->FillSolidRect(&rcLine, CXTPDrawHelpers::BlendColors(clrDark, clrLight, f));
  }
  pDC->Draw3dRect(&rc, clrBorder, clrBorder);
}

void CXTPCalendarTheme::DrawBackground(CDC* pDC, const CRect& rc) {
  if (pDC) pDC->FillSolidRect(&rc, GetColor(101, COLORREF(-1)));
}

void CXTPCalendarTheme::DrawFrame(CDC* pDC, const CRect& rc) {
  if (pDC) pDC->Draw3dRect(&rc, GetBaseColor(), GetBaseColor());
}

void CXTPCalendarTheme::DrawCaption(CDC* pDC, const CRect& rc, const CString& strCaption) {
  if (!pDC || rc.IsRectEmpty()) return;
  pDC->FillSolidRect(&rc, GetColor(102, COLORREF(-1)));
  CXTPFontDC fnt(pDC, GetTipFont());
  // Keeps the text from painting its own background over the fill.
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(RGB(0, 0, 0));
  RECT r = rc;
  ::DrawTextW(pDC->GetSafeHdc(), strCaption, strCaption.GetLength(), &r,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}
