/*
 * Measures and draws a piece of text for the inline layout and answers its questions about single
 * positions. PrepareMeasure has to come first: it builds the font from the effective property
 * values, selects it and notes its descent, and Measure and Render then reuse that font.
 * HasAdditiveWidths tells whether widths of parts may be added up instead of measuring again. The
 * text is read through GetText each time, so a changed Text property shows at the next call.
 */
#include "xtp/markup/XTPMarkupRun.h"

#include <cwchar>

#include "xtp/common/XTPOSVersion.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupDeviceContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupFont.h"
#include "xtp/markup/XTPMarkupProperties.h"
#include "xtp/markup/XTPMarkupTransform.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"Run", CXTPMarkupRun, CXTPMarkupInline)
IMPLEMENT_MARKUPCLASS(L"LineBreak", CXTPMarkupLineBreak, CXTPMarkupRun)

CXTPMarkupDependencyProperty* CXTPMarkupRun::m_pTextProperty = nullptr;
int CXTPMarkupRun::s_nTextStoreIndex = -1;

void CXTPMarkupRun::RegisterMarkupClass() {
  m_pTextProperty = CXTPMarkupDependencyProperty::Register(
      L"Text", MARKUP_TYPE(CXTPMarkupString), MARKUP_TYPE(CXTPMarkupRun),
      new CXTPMarkupPropertyMetadata(nullptr, CXTPMarkupPropertyMetadata::MetadataAffectsMeasure));
  // Kept so that the inline GetText can go straight to the slot. Until this runs the index is -1,
  // for which the store returns null.
  s_nTextStoreIndex = m_pTextProperty->GetStoreIndex();
}

void CXTPMarkupLineBreak::RegisterMarkupClass() {}

CXTPMarkupRun::CXTPMarkupRun() = default;

CXTPMarkupRun::~CXTPMarkupRun() {
  if (m_pFont) m_pFont->Release();
}

CXTPMarkupLineBreak::CXTPMarkupLineBreak() {
  SetValue(m_pTextProperty, CXTPMarkupString::CreateValue(L"\n", 1));
}

CXTPMarkupRun* CXTPMarkupRun::CreateRun(CXTPMarkupContext* pContext) {
  if (!pContext) return new CXTPMarkupRun();
  return static_cast<CXTPMarkupRun*>(pContext->CreateMarkupObject(MARKUP_TYPE(CXTPMarkupRun)));
}

void CXTPMarkupRun::OnFinalRelease() {
  if (m_pFont) m_pFont->Release();
  // Cleared because the destructor releases the font too; a pointer left here would be released
  // twice.
  m_pFont = nullptr;
  CXTPMarkupInline::OnFinalRelease();
}

void CXTPMarkupRun::AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) {
  if (MarkupDynamicCast<CXTPMarkupString>(pContent)) {
    SetValue(m_pTextProperty, pContent);
    return;
  }
  CXTPMarkupInline::AddContent(pBuilder, pContent);
}

BOOL CXTPMarkupRun::HasContent() const { return GetText() != nullptr; }

CXTPMarkupString* CXTPMarkupRun::GetTextFromElsewhere() const {
  return MarkupDynamicCast<CXTPMarkupString>(GetValue(m_pTextProperty));
}

int CXTPMarkupRun::GetFirstPosition() const {
  CXTPMarkupString* pText = GetText();
  return pText && pText->GetLength() > 0 ? 0 : -1;
}

// The end counts as a position: in a text of two characters 0 leads to 1, 1 to 2, and 2 to -1.
int CXTPMarkupRun::GetNextPosition(int nPosition) const {
  CXTPMarkupString* pText = GetText();
  if (!pText || nPosition < 0 || nPosition >= pText->GetLength()) return -1;
  return nPosition + 1;
}

// CharAt gives 0 outside the text, so the end position is no break.
BOOL CXTPMarkupRun::IsWordBreak(int nPosition) const {
  WCHAR ch = CharAt(nPosition);
  return ch == L' ' || ch == L'\t' || ch == L'\n';
}

BOOL CXTPMarkupRun::IsLineBreak(int nPosition) const { return CharAt(nPosition) == L'\n'; }
BOOL CXTPMarkupRun::IsCarriageReturn(int nPosition) const { return CharAt(nPosition) == L'\r'; }

BOOL CXTPMarkupRun::IsSpace(int nPosition) const {
  WCHAR ch = CharAt(nPosition);
  return ch == L' ' || ch == L'\t';
}

namespace {
BOOL RunQualityApplies() {
  static const BOOL bApplies = XTPOSVersion().IsWinXPOrLater();
  return bApplies;
}

// Reads a number stored as an integer or as an enum. The flag tells a value of 0 from none at all,
// so that an unset property leaves the default font's field alone.
int RunIntValue(const CXTPMarkupObject* pObject, CXTPMarkupDependencyProperty* pProperty, BOOL* pSet) {
  CXTPMarkupObject* pValue = pObject->GetValue(pProperty);
  *pSet = FALSE;
  if (CXTPMarkupInt* pInt = MarkupDynamicCast<CXTPMarkupInt>(pValue)) {
    *pSet = TRUE;
    return *pInt;
  }
  if (CXTPMarkupEnum* pEnum = MarkupDynamicCast<CXTPMarkupEnum>(pValue)) {
    *pSet = TRUE;
    return *pEnum;
  }
  return 0;
}
}  // namespace

void CXTPMarkupRun::GetLogFont(LOGFONTW* pLogFont, CXTPMarkupRenderTransform* pTransform) const {
  if (m_pMarkupContext) {
    *pLogFont = m_pMarkupContext->m_logFont;
  } else if (!::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(LOGFONTW), pLogFont)) {
    *pLogFont = LOGFONTW();
  }
  BOOL bSet = FALSE;
  int nValue = RunIntValue(this, m_pFontSizeProperty, &bSet);
  // A negative height asks for the character height without internal leading: a size of 12 becomes
  // -12.
  if (bSet) pLogFont->lfHeight = -nValue;
  nValue = RunIntValue(this, m_pFontWeightProperty, &bSet);
  if (bSet) pLogFont->lfWeight = nValue;
  nValue = RunIntValue(this, m_pFontStyleProperty, &bSet);
  if (bSet) pLogFont->lfItalic = nValue != 0 ? 1 : 0;
  nValue = RunIntValue(this, m_pFontQualityProperty, &bSet);
  if (bSet && RunQualityApplies()) pLogFont->lfQuality = static_cast<BYTE>(nValue);
  nValue = RunIntValue(this, m_pFontCharsetProperty, &bSet);
  if (bSet) pLogFont->lfCharSet = static_cast<BYTE>(nValue);
  // A transform without a rotation leaves the angles of the default font as they are.
  if (!pTransform) {
    pLogFont->lfEscapement = pLogFont->lfOrientation = 0;
  } else if (CXTPMarkupRotateTransform* pRotate = pTransform->GetRotateTransform()) {
    pLogFont->lfEscapement = pLogFont->lfOrientation = pRotate->GetEscapement();
  }
  // The copy is cut to 31 characters and a terminating null, the room lfFaceName has.
  if (CXTPMarkupString* pFamily = MarkupDynamicCast<CXTPMarkupString>(GetValue(m_pFontFamilyProperty)))
    lstrcpynW(pLogFont->lfFaceName, *pFamily, LF_FACESIZE);
}

void CXTPMarkupRun::PrepareMeasure(CXTPMarkupDrawingContext* pDC,
                                   CXTPMarkupRenderTransform* pTransform) {
  LOGFONTW lf;
  GetLogFont(&lf, pTransform);
  // Layout prepares runs again and again, so the font is fetched anew only when its description
  // has changed. Without a context there is no source of fonts and m_pFont stays as it is.
  if (m_pMarkupContext && !(m_pFont && CXTPMarkupFont::FontKeyEquals(m_pFont->GetLogFont(), lf))) {
    CXTPMarkupFont* pFont = m_pMarkupContext->GetFont(&lf);
    if (m_pFont) m_pFont->Release();
    m_pFont = pFont;
  }
  pDC->SetFont(m_pFont);
  CXTPMarkupDeviceContext* pDevice = pDC->GetDeviceContext();
  HDC hDC = pDevice->GetHDC();
  TEXTMETRICW tm = {};
  // Reset first, so a failed metrics call cannot leave the answer of an earlier font. The metrics
  // are those of the font selected just above.
  m_bAdditiveFont = FALSE;
  if (hDC && ::GetTextMetricsW(hDC, &tm)) {
    m_nDescent = tm.tmDescent;
    m_bAdditiveFont = tm.tmOverhang == 0 && tm.tmBreakChar == L' ';
  }
  pDevice->ReleaseHDC(hDC);
}

CSize CXTPMarkupRun::Measure(CXTPMarkupDrawingContext* pDC, int nFrom, int nTo) {
  CXTPMarkupString* pText = GetText();
  if (!pText || nFrom < 0 || nTo < nFrom || nTo > pText->GetLength()) return CSize(0, 0);
  pDC->SetFont(m_pFont);
  SIZE sz = {};
  if (nTo != nFrom) {
    pDC->GetDeviceContext()->GetTextExtent(&sz, static_cast<LPCWSTR>(*pText) + nFrom, nTo - nFrom);
    return CSize(sz);
  }
  // An empty range has no width but keeps the height of a line, taken from a space.
  pDC->GetDeviceContext()->GetTextExtent(&sz, L" ", 1);
  return CSize(0, sz.cy);
}

BOOL CXTPMarkupRun::HasAdditiveWidths(int nFrom, int nTo) const {
  CXTPMarkupString* pText = GetText();
  if (!m_bAdditiveFont || !pText || nFrom < 0 || nTo < nFrom || nTo > pText->GetLength()) return FALSE;
  // Only spacing characters below the combining marks: with others the
  // system may shape the text as a whole (complex scripts, marks, soft
  // hyphens, controls).
  LPCWSTR p = static_cast<LPCWSTR>(*pText);
  // Accented Latin letters such as 0xE9 pass, while a tab (0x09) makes the whole range fail.
  for (int i = nFrom; i < nTo; ++i) {
    WCHAR ch = p[i];
    if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0) || ch == 0xAD || ch >= 0x300) return FALSE;
  }
  return TRUE;
}

void CXTPMarkupRun::Render(CXTPMarkupDrawingContext* pDC, CRect rc, int nFrom, int nTo) {
  CXTPMarkupString* pText = GetText();
  if (!pText || nFrom < 0 || nTo <= nFrom || nTo > pText->GetLength()) return;
  // Selected again, as other runs may have used the drawing context since this one was measured.
  pDC->SetFont(m_pFont);
  POINT pt = {rc.left, rc.top};
  pDC->DrawString(static_cast<LPCWSTR>(*pText) + nFrom, nTo - nFrom, &pt);
}
