// A run of text with the font its inherited properties describe, and the
// line break, a run of one line feed. Positions are character indexes into
// the text; the text's length is the end.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupInline.h"
#include "xtp/markup/XTPMarkupProperties.h"
#include "xtp/markup/XTPMarkupValues.h"

class CXTPMarkupContext;
class CXTPMarkupFont;

class CXTPMarkupRun : public CXTPMarkupInline {
  DECLARE_MARKUPCLASS(CXTPMarkupRun)

 public:
  CXTPMarkupRun();
  ~CXTPMarkupRun() override;

  // A new run made through the context when there is one.
  static CXTPMarkupRun* CreateRun(CXTPMarkupContext* pContext);

  // A text sets Text; a later one replaces it.
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;
  BOOL HasContent() const override;
  void OnFinalRelease() override;

  int GetFirstPosition() const override;
  int GetNextPosition(int nPosition) const override;
  BOOL IsWordBreak(int nPosition) const override;
  BOOL IsLineBreak(int nPosition) const override;
  BOOL IsCarriageReturn(int nPosition) const override;
  BOOL IsSpace(int nPosition) const override;
  CSize Measure(CXTPMarkupDrawingContext* pDC, int nFrom, int nTo) override;
  void Render(CXTPMarkupDrawingContext* pDC, CRect rc, int nFrom, int nTo) override;
  void PrepareMeasure(CXTPMarkupDrawingContext* pDC, CXTPMarkupRenderTransform* pTransform) override;
  int GetDescent() const override { return m_nDescent; }
  BOOL HasAdditiveWidths(int nFrom, int nTo) const override;

  // The font the run's effective values describe, from the context's
  // default; the transform's rotation turns the glyphs.
  virtual void GetLogFont(LOGFONTW* pLogFont, CXTPMarkupRenderTransform* pTransform) const;

  // Borrowed; null when unset. Inline for the run's own value, which comes
  // before any other source: layout asks at every position.
  CXTPMarkupString* GetText() const {
    // (A stored value is of the property's type: SetValue checks it.)
    if (m_pProperties)
      if (CXTPMarkupObject* pValue = m_pProperties->Get(s_nTextStoreIndex))
        return static_cast<CXTPMarkupString*>(pValue);
    return GetTextFromElsewhere();
  }
  CXTPMarkupFont* GetFont() const { return m_pFont; }

  static CXTPMarkupDependencyProperty* m_pTextProperty;

 private:
  // The character at the position, 0 outside the text.
  WCHAR CharAt(int nPosition) const {
    CXTPMarkupString* pText = GetText();
    if (!pText || nPosition < 0 || nPosition >= pText->GetLength()) return 0;
    return static_cast<LPCWSTR>(*pText)[nPosition];
  }
  // The effective Text when the run has none of its own.
  CXTPMarkupString* GetTextFromElsewhere() const;

  static int s_nTextStoreIndex;

  int m_nDescent = 0;
  // The prepared font has no per-string overhang and breaks at spaces.
  BOOL m_bAdditiveFont = FALSE;
  CXTPMarkupFont* m_pFont = nullptr;
};

class CXTPMarkupLineBreak : public CXTPMarkupRun {
  DECLARE_MARKUPCLASS(CXTPMarkupLineBreak)

 public:
  CXTPMarkupLineBreak();
};
