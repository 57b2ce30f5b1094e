// The element that shows text: breaks its inlines into pieces and lines
// for a width (wrapping at word breaks, cutting over-long words, trimming
// with an ellipsis), aligns the lines, puts pieces of different fonts on
// one baseline, draws backgrounds, text and decorations, and finds the
// inline under a point.
#pragma once

#include <windows.h>

#include <deque>
#include <vector>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupFrameworkElement.h"
#include "xtp/markup/XTPMarkupObjectPool.h"

class CXTPMarkupInline;
class CXTPMarkupInlineCollection;
class CXTPMarkupRenderTransform;
class CXTPMarkupRun;
class CXTPMarkupThickness;

class CXTPMarkupTextBlock : public CXTPMarkupFrameworkElement {
  DECLARE_MARKUPCLASS(CXTPMarkupTextBlock)

 public:
  enum { wrapNone = 0, wrapWrap = 1, wrapWithOverflow = 2 };
  enum { trimNone = 0, trimCharacterEllipsis = 1, trimWordEllipsis = 2 };
  enum { textLeft = 0, textRight = 1, textCenter = 2, textJustify = 3 };

  CXTPMarkupTextBlock();
  ~CXTPMarkupTextBlock() override;

  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;
  void OnRender(CXTPMarkupDrawingContext* pDC) override;
  CXTPMarkupInputElement* InputHitTestCore(CPoint point) const override;
  void InvalidateMeasureWith(CXTPMarkupDrawingContext* pDC) override;

  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;
  BOOL HasContent() const override;
  BOOL AcceptsWhitespaceContent() const override { return TRUE; }
  int GetLogicalChildCount() const override { return 1; }
  CXTPMarkupObject* GetLogicalChild(int nIndex) const override;

  CXTPMarkupInlineCollection* GetInlines() const { return m_pInlines; }
  // The laid-out text, padding left out.
  CSize GetTextSize() const { return m_szText; }
  int GetLineCount() const { return static_cast<int>(m_arrLines.size()); }
  // What one line shows, pieces in order (for hosts and tests).
  struct PieceInfo {
    CXTPMarkupInline* pInline;  // borrowed
    int nFrom;
    int nTo;
    CRect rc;  // after arrange, in the block's coordinates
  };
  std::vector<PieceInfo> GetLinePieces(int nLine) const;

  static CXTPMarkupDependencyProperty* m_pTextWrappingProperty;
  static CXTPMarkupDependencyProperty* m_pTextTrimmingProperty;
  static CXTPMarkupDependencyProperty* m_pTextAlignmentProperty;
  static CXTPMarkupDependencyProperty* m_pPaddingProperty;
  static CXTPMarkupDependencyProperty* m_pTextProperty;
  static CXTPMarkupDependencyProperty* m_pRenderTransformProperty;

 private:
  struct Line;
  struct Piece {
    CXTPMarkupInline* pInline;  // one reference
    int nFrom;
    int nTo;
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    Line* pLine = nullptr;
    int nWidth = 0;
    int nHeight = 0;
    int nDescent = 0;
    BOOL bLineStart = FALSE;
    // Known to measure as the sum of its parts (set on first need).
    BOOL bAdditive = FALSE;
    // A layout makes a piece a word and drops them all at the next one.
    static void* operator new(size_t nSize) { return CXTPMarkupObjectPool::Allocate(nSize); }
    static void operator delete(void* p, size_t nSize) { CXTPMarkupObjectPool::Free(p, nSize); }
  };
  struct Line {
    std::vector<Piece*> arrPieces;
    int nWidth = 0;
    int nHeight = 0;
    int nDescent = 0;
    BOOL bWrapped = FALSE;
  };
  // What one layout pass works on.
  struct LayoutState {
    CXTPMarkupDrawingContext* pDC = nullptr;
    int nMaxWidth = 0;
    int x = 0;
    int y = 0;
    int nWidest = 0;
    Line* pLine = nullptr;
    Piece* pPiece = nullptr;
    std::deque<Piece*> pending;
    int nWrapping = 0;
    int nTrimming = 0;
    BOOL bJustify = FALSE;
    // Whether the device's extents add up: -1 until a merge asks.
    int nAdditiveDevice = -1;
  };

  static void OnTextChanged(CXTPMarkupObject* pObject, CXTPMarkupPropertyChangeRecord* pRecord);

  int GetEnumValue(CXTPMarkupDependencyProperty* pProperty) const;
  CXTPMarkupThickness* GetPadding() const;
  CXTPMarkupRenderTransform* GetRenderTransform() const;
  void LayOut(CXTPMarkupDrawingContext* pDC, int nMaxWidth);

  Piece* NewPiece(CXTPMarkupInline* pInline, int nFrom, int nTo) const;
  static void DeletePiece(Piece* pPiece);
  static BOOL HasAdditiveWidths(LayoutState& state, Piece* pPiece);
  void DeleteLines();
  static void MeasurePiece(LayoutState& state, Piece* pPiece);
  // A run of the block's own font that lives in its pieces only.
  CXTPMarkupRun* CreateTemporaryRun(LPCWSTR lpszText);
  void AddEmptyLineMarker(LayoutState& state);
  void FlushWord(LayoutState& state);
  void FinishLine(LayoutState& state);
  void TrimLine(LayoutState& state);
  void PlacePiece(LayoutState& state, Piece* pPiece);
  void RenderDecorations(CXTPMarkupDrawingContext* pDC, const Piece* pPiece, const CRect& rc);

  CXTPMarkupInlineCollection* m_pInlines;
  std::vector<Line*> m_arrLines;
  int m_nLaidOutWidth = -1;
  CSize m_szText;
};
