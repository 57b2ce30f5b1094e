// A run of text with the font its inherited properties describe, and the
// line break, a run of one line feed. Positions are character indexes into
// the text; the text's length is the end.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupInline.h"

class CXTPMarkupContext;
class CXTPMarkupFont;
class CXTPMarkupString;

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

  // The font the run's effective values describe, from the context's
  // default; the transform's rotation turns the glyphs.
  virtual void GetLogFont(LOGFONTW* pLogFont, CXTPMarkupRenderTransform* pTransform) const;

  // Borrowed; null when unset.
  CXTPMarkupString* GetText() const;
  CXTPMarkupFont* GetFont() const { return m_pFont; }

  static CXTPMarkupDependencyProperty* m_pTextProperty;

 private:
  // The character at the position, 0 outside the text.
  WCHAR CharAt(int nPosition) const;

  int m_nDescent = 0;
  CXTPMarkupFont* m_pFont = nullptr;
};

class CXTPMarkupLineBreak : public CXTPMarkupRun {
  DECLARE_MARKUPCLASS(CXTPMarkupLineBreak)

 public:
  CXTPMarkupLineBreak();
};
