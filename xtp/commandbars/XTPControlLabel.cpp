/*
 * Provides a text label, a label whose caption may be markup, and a picture taken from the image
 * manager. The markup label parses its caption in RebuildMarkup and keeps the resulting element;
 * GetSize and Draw work from that element and do not look at the caption again, so a changed
 * caption needs another RebuildMarkup. While there is no element, both fall back to the plain
 * label.
 */
#include "xtp/commandbars/XTPControlLabel.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/XTPMarkupTextElement.h"
#include "xtp/markup/XTPMarkupUIElement.h"

namespace {

// Skipped by the keyboard, left alone by command-state updates, not
// dragged in customize mode.
constexpr DWORD kLabelFlags = xtpFlagSkipFocus | xtpFlagManualUpdate | xtpFlagNoMovable;

// The paint manager or the system owns the returned font, so callers must not delete it.
HFONT LabelTextFont(CXTPControl* pControl) {
  CXTPPaintManager* pPaintManager = pControl->GetPaintManager();
  if (pPaintManager && pPaintManager->GetRegularFont()->GetSafeHandle())
    return static_cast<HFONT>(pPaintManager->GetRegularFont()->GetSafeHandle());
  return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

}  // namespace

CXTPControlLabel::CXTPControlLabel() {
  m_controlType = xtpControlLabel;
  m_dwFlags = kLabelFlags;
}

void CXTPControlLabel::OnClick(BOOL bKeyboard, CPoint pt) {
  // A label has nothing to execute, so outside customize mode a click has no effect.
  if (!bKeyboard && IsCustomizeMode() && IsMovable()) OnCustomizePress(pt);
}

CXTPControlMarkupLabel::CXTPControlMarkupLabel() = default;

CXTPControlMarkupLabel::~CXTPControlMarkupLabel() { ReleaseMarkup(); }

void CXTPControlMarkupLabel::ReleaseMarkup() {
  // The element goes before the context it was parsed with, the reverse of the order in
  // RebuildMarkup.
  XTPMarkupRelease(m_pMarkupElement);
  if (m_pMarkupContext) {
    m_pMarkupContext->Release();
    m_pMarkupContext = nullptr;
  }
}

void CXTPControlMarkupLabel::RebuildMarkup() {
  ReleaseMarkup();
  m_pMarkupContext = new CXTPMarkupContext;
  m_pMarkupElement = XTPMarkupParse(m_pMarkupContext, GetCaption());
  // A caption that is no markup draws as a plain label.
  if (!m_pMarkupElement) ReleaseMarkup();
}

void CXTPControlMarkupLabel::ApplyFont(CDC*, COLORREF clrText) {
  XTPMarkupSetContextFont(m_pMarkupContext, LabelTextFont(this), clrText);
}

CSize CXTPControlMarkupLabel::GetSize(CDC* pDC) {
  if (!m_pMarkupElement) return CXTPControlLabel::GetSize(pDC);
  // The font has to be set before measuring, or the size would not match what Draw renders; -1
  // stands for no colour.
  ApplyFont(pDC, static_cast<COLORREF>(-1));
  // The largest int for both width and height leaves the layout unlimited, so the result is the
  // size the content asks for.
  return XTPMarkupMeasure(m_pMarkupElement, 0x7FFFFFFF, 0x7FFFFFFF);
}

void CXTPControlMarkupLabel::Draw(CDC* pDC) {
  if (!m_pMarkupElement) {
    CXTPControlLabel::Draw(pDC);
    return;
  }
  COLORREF clrText = static_cast<COLORREF>(-1);
  // Without a paint manager clrText stays at -1 and the element's foreground is left alone.
  if (CXTPPaintManager* pPaintManager = GetPaintManager()) {
    CXTPCommandBar* pBar = GetParent();
    clrText = pPaintManager->GetStateTextColor(FALSE, FALSE, GetEnabled(), FALSE, FALSE,
                                               pBar ? pBar->GetType() : xtpBarTypeNormal,
                                               pBar ? pBar->GetPosition() : xtpBarTop);
  }
  ApplyFont(pDC, static_cast<COLORREF>(-1));
  // On the element itself, so that a caption's own colour also greys out.
  if (clrText != static_cast<COLORREF>(-1))
    m_pMarkupElement->SetValue(CXTPMarkupTextElement::m_pForegroundProperty,
                               new CXTPMarkupSolidColorBrush(clrText));
  CRect rc = GetRect();
  XTPMarkupRender(m_pMarkupElement, pDC->GetSafeHdc(), &rc);
}

CXTPImageManagerIcon* CXTPControlBitmap::FindPicture() const {
  CXTPImageManager* pImageManager = GetImageManager();
  // Ids of 0 and below have no picture, which gives a size of (0, 0) and draws nothing.
  if (!pImageManager || GetID() <= 0) return nullptr;
  // The largest icon the manager holds for the id.
  return pImageManager->GetImage(static_cast<UINT>(GetID()), 1);  // width 1: the largest
}

CSize CXTPControlBitmap::GetSize(CDC*) {
  CXTPImageManagerIcon* pIcon = FindPicture();
  // Draw passes the same width and height, so the picture appears unscaled and fills exactly the
  // size reported here.
  return pIcon ? CSize(pIcon->GetWidth(), pIcon->GetHeight()) : CSize(0, 0);
}

void CXTPControlBitmap::Draw(CDC* pDC) {
  if (CXTPImageManagerIcon* pIcon = FindPicture())
    pIcon->Draw(pDC, GetRect().TopLeft(), CSize(pIcon->GetWidth(), pIcon->GetHeight()));
}
