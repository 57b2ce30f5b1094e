/*
 * Breaks a tree of inlines into measured pieces and lines, aligns them and draws them.
 * MeasureOverride calls LayOut, which walks the leaves and gathers the pieces of a word in a
 * pending queue; FlushWord moves them onto the current line, and FinishLine fixes that line's size
 * and hands it to m_arrLines. ArrangeOverride then sets only the offsets of the stored pieces, and
 * rendering and hit testing read the resulting rectangles, so measure must come before arrange and
 * arrange before drawing. Each piece holds a reference on its inline, which DeletePiece gives
 * back.
 */
#include "xtp/markup/XTPMarkupTextBlock.h"

#include <algorithm>

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupConverters.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupDeviceContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupInline.h"
#include "xtp/markup/XTPMarkupInlineCollection.h"
#include "xtp/markup/XTPMarkupRun.h"
#include "xtp/markup/XTPMarkupTextElement.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/XTPMarkupTransform.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"TextBlock", CXTPMarkupTextBlock, CXTPMarkupFrameworkElement)

CXTPMarkupDependencyProperty* CXTPMarkupTextBlock::m_pTextWrappingProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTextBlock::m_pTextTrimmingProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTextBlock::m_pTextAlignmentProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTextBlock::m_pPaddingProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTextBlock::m_pTextProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupTextBlock::m_pRenderTransformProperty = nullptr;

void CXTPMarkupTextBlock::RegisterMarkupClass() {
  typedef CXTPMarkupPropertyMetadata M;
  typedef CXTPMarkupConverters C;
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupTextBlock);
  m_pTextWrappingProperty = CXTPMarkupDependencyProperty::Register(
      L"TextWrapping", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(nullptr, &C::ConvertTextWrapping, M::MetadataAffectsMeasure));
  m_pTextTrimmingProperty = CXTPMarkupDependencyProperty::Register(
      L"TextTrimming", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(nullptr, &C::ConvertTextTrimming, M::MetadataAffectsMeasure));
  m_pTextAlignmentProperty = CXTPMarkupDependencyProperty::Register(
      L"TextAlignment", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(nullptr, &C::ConvertTextAlignment, M::MetadataAffectsArrange));
  m_pPaddingProperty = CXTPMarkupDependencyProperty::Register(
      L"Padding", MARKUP_TYPE(CXTPMarkupThickness), pOwner,
      new M(CXTPMarkupThickness::CreateValue(), M::MetadataAffectsMeasure));
  m_pTextProperty = CXTPMarkupDependencyProperty::Register(
      L"Text", MARKUP_TYPE(CXTPMarkupString), pOwner,
      new M(nullptr, &CXTPMarkupTextBlock::OnTextChanged, M::MetadataAffectsMeasure));
  m_pRenderTransformProperty = CXTPMarkupDependencyProperty::Register(
      L"RenderTransform", MARKUP_TYPE(CXTPMarkupRenderTransform), pOwner);

  // The shared text properties are static pointers that stay null until CXTPMarkupTextElement
  // registers, so that has to happen before the loop calls AddOwner through them.
  CXTPMarkupType::EnsureRegistered(MARKUP_TYPE(CXTPMarkupTextElement));
  typedef CXTPMarkupTextElement T;
  for (CXTPMarkupDependencyProperty* pProperty :
       {T::m_pBackgroundProperty, T::m_pForegroundProperty, T::m_pFontSizeProperty,
        T::m_pFontWeightProperty, T::m_pFontFamilyProperty, T::m_pFontStyleProperty,
        T::m_pTextDecorationsProperty, T::m_pFontQualityProperty, T::m_pFontCharsetProperty})
    pProperty->AddOwner(pOwner);
}

// The collection exists for the whole life of the block, so the other methods use m_pInlines
// without a null check.
CXTPMarkupTextBlock::CXTPMarkupTextBlock() : m_pInlines(new CXTPMarkupInlineCollection()) {
  m_pInlines->SetLogicalParent(this);
}

// Lines go first because their pieces hold references on inlines. The parent link is cleared
// before the release, so a collection that something else still holds does not point back at a
// destroyed block.
CXTPMarkupTextBlock::~CXTPMarkupTextBlock() {
  DeleteLines();
  m_pInlines->RemoveAll();
  m_pInlines->SetLogicalParent(nullptr);
  m_pInlines->Release();
}

// Setting the text replaces all inlines, including those added as content, with a single run. A
// null value, or one that is not a string, leaves the block without inlines, which LayOut shows as
// one empty line.
void CXTPMarkupTextBlock::OnTextChanged(CXTPMarkupObject* pObject,
                                        CXTPMarkupPropertyChangeRecord* pRecord) {
  CXTPMarkupTextBlock* pBlock = static_cast<CXTPMarkupTextBlock*>(pObject);
  // Pieces hold the old runs: they go first.
  pBlock->DeleteLines();
  // Without this reset a measure at the same width would return early from LayOut and leave the
  // block with no lines.
  pBlock->m_nLaidOutWidth = -1;
  pBlock->m_pInlines->RemoveAll();
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pRecord->m_pNewValue);
  if (!pText) return;
  CXTPMarkupRun* pRun = CXTPMarkupRun::CreateRun(pBlock->m_pMarkupContext);
  // SetValue uses up one reference, as with the fresh string in CreateTemporaryRun. The record's
  // string is only borrowed, so it needs one of its own.
  pText->AddRef();
  pRun->SetValue(CXTPMarkupRun::m_pTextProperty, pText);
  pBlock->m_pInlines->Add(pRun);
}

void CXTPMarkupTextBlock::AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) {
  m_pInlines->AddContent(pBuilder, pContent);
}

BOOL CXTPMarkupTextBlock::HasContent() const { return m_pInlines->GetCount() > 0; }

CXTPMarkupObject* CXTPMarkupTextBlock::GetLogicalChild(int nIndex) const {
  return nIndex == 0 ? m_pInlines : nullptr;
}

// A property with no value reads as 0, which is wrapNone, trimNone and textLeft. That is why these
// properties can be registered with a null default.
int CXTPMarkupTextBlock::GetEnumValue(CXTPMarkupDependencyProperty* pProperty) const {
  CXTPMarkupEnum* pValue = MarkupDynamicCast<CXTPMarkupEnum>(GetValue(pProperty));
  return pValue ? static_cast<int>(*pValue) : 0;
}

// Callers get a borrowed pointer that is never null; the shared zero thickness stands in when no
// value is set. It is a static object, so it must not be released or changed.
CXTPMarkupThickness* CXTPMarkupTextBlock::GetPadding() const {
  static CXTPMarkupThickness s_none(0);
  CXTPMarkupThickness* p = MarkupDynamicCast<CXTPMarkupThickness>(GetValue(m_pPaddingProperty));
  return p ? p : &s_none;
}

CXTPMarkupRenderTransform* CXTPMarkupTextBlock::GetRenderTransform() const {
  return MarkupDynamicCast<CXTPMarkupRenderTransform>(GetValue(m_pRenderTransformProperty));
}

// A changed font or inline can alter the lines while the width stays the same, so the remembered
// width is dropped before the base class goes on.
void CXTPMarkupTextBlock::InvalidateMeasureWith(CXTPMarkupDrawingContext* pDC) {
  m_nLaidOutWidth = -1;
  CXTPMarkupFrameworkElement::InvalidateMeasureWith(pDC);
}

// --- pieces and lines -------------------------------------------------------

CXTPMarkupTextBlock::Piece* CXTPMarkupTextBlock::NewPiece(CXTPMarkupInline* pInline, int nFrom,
                                                          int nTo) const {
  Piece* pPiece = new Piece();
  pInline->AddRef();
  pPiece->pInline = pInline;
  pPiece->nFrom = nFrom;
  pPiece->nTo = nTo;
  return pPiece;
}

// Null is accepted because the cleanup in LayOut may run while there is no current piece.
void CXTPMarkupTextBlock::DeletePiece(Piece* pPiece) {
  if (!pPiece) return;
  pPiece->pInline->Release();
  delete pPiece;
}

void CXTPMarkupTextBlock::DeleteLines() {
  for (Line* pLine : m_arrLines) {
    for (Piece* pPiece : pLine->arrPieces) DeletePiece(pPiece);
    delete pLine;
  }
  m_arrLines.clear();
}

// The device is asked once per layout pass, and a piece only if the device says yes. A positive
// answer is kept on the piece, while a negative one is asked for again at the next merge.
BOOL CXTPMarkupTextBlock::HasAdditiveWidths(LayoutState& state, Piece* pPiece) {
  if (state.nAdditiveDevice < 0)
    state.nAdditiveDevice = state.pDC->GetDeviceContext()->HasAdditiveTextExtents() ? 1 : 0;
  if (state.nAdditiveDevice && !pPiece->bAdditive)
    pPiece->bAdditive = pPiece->pInline->HasAdditiveWidths(pPiece->nFrom, pPiece->nTo);
  return state.nAdditiveDevice && pPiece->bAdditive;
}

// The sizes belong to the range from nFrom to nTo, so a piece whose range has changed must be
// measured again, or have its width summed as in FlushWord, before the line is finished.
void CXTPMarkupTextBlock::MeasurePiece(LayoutState& state, Piece* pPiece) {
  CSize sz = pPiece->pInline->Measure(state.pDC, pPiece->nFrom, pPiece->nTo);
  pPiece->nWidth = sz.cx;
  pPiece->nHeight = sz.cy;
  pPiece->nDescent = pPiece->pInline->GetDescent();
}

// The caller owns the returned reference. The logical parent is set so that the run can inherit
// the block's font, though it never joins m_pInlines.
CXTPMarkupRun* CXTPMarkupTextBlock::CreateTemporaryRun(LPCWSTR lpszText) {
  CXTPMarkupRun* pRun = CXTPMarkupRun::CreateRun(m_pMarkupContext);
  pRun->SetLogicalParent(this);
  pRun->SetValue(CXTPMarkupRun::m_pTextProperty, CXTPMarkupString::CreateValue(lpszText));
  return pRun;
}

// A piece of no width and the height of a space: empty text and empty
// lines are one line high.
void CXTPMarkupTextBlock::AddEmptyLineMarker(LayoutState& state) {
  CXTPMarkupRun* pRun = CreateTemporaryRun(L" ");
  int nPosition = pRun->GetFirstPosition();
  Piece* pPiece = NewPiece(pRun, nPosition, nPosition);
  // The piece took its own reference, so the run now lives exactly as long as the piece and can
  // still be used below.
  pRun->Release();
  pRun->PrepareMeasure(state.pDC, GetRenderTransform());
  MeasurePiece(state, pPiece);
  state.pending.push_back(pPiece);
}

// Builds m_arrLines for the given width, which must not be negative because -1 marks a missing
// layout. Trimming is read only for text that does not wrap, and justifying only for text that
// does.
void CXTPMarkupTextBlock::LayOut(CXTPMarkupDrawingContext* pDC, int nMaxWidth) {
  LayoutState state;
  state.pDC = pDC;
  state.nMaxWidth = nMaxWidth;
  state.nWrapping = GetEnumValue(m_pTextWrappingProperty);
  if (state.nWrapping == wrapNone) {
    state.nTrimming = GetEnumValue(m_pTextTrimmingProperty);
  } else {
    state.bJustify = GetEnumValue(m_pTextAlignmentProperty) == textJustify;
  }
  if (m_nLaidOutWidth == nMaxWidth && !pDC->IsLayoutDirty()) return;
  m_nLaidOutWidth = nMaxWidth;
  DeleteLines();

  state.pLine = new Line();
  CXTPMarkupRenderTransform* pTransform = GetRenderTransform();
  try {
    if (m_pInlines->GetCount() == 0) {
      AddEmptyLineMarker(state);
    } else {
      for (CXTPMarkupInline* pLeaf = m_pInlines->GetInline(0)->GetFirstLeaf(); pLeaf;
           pLeaf = pLeaf->GetNextLeaf()) {
        // Each leaf is prepared before its positions are walked and measured.
        pLeaf->PrepareMeasure(pDC, pTransform);
        int nPosition = pLeaf->GetFirstPosition();
        state.pPiece = NewPiece(pLeaf, nPosition, nPosition);
        while (nPosition != -1) {
          state.pPiece->nTo = nPosition;
          // A carriage return before a line feed is part of no piece.
          if (pLeaf->IsCarriageReturn(nPosition)) nPosition = pLeaf->GetNextPosition(nPosition);
          // Without wrapping there is no flush at word breaks: the pieces wait in the queue until
          // a line feed or the end of the text.
          if (state.nWrapping != wrapNone && pLeaf->IsWordBreak(nPosition)) {
            MeasurePiece(state, state.pPiece);
            FlushWord(state);
          }
          if (pLeaf->IsLineBreak(nPosition)) {
            MeasurePiece(state, state.pPiece);
            FlushWord(state);
            // A line feed with nothing before it would give a line without pieces, which
            // FinishLine ignores. The marker gives that line its height.
            if (state.pLine->arrPieces.empty()) {
              AddEmptyLineMarker(state);
              FlushWord(state);
            }
            FinishLine(state);
            nPosition = pLeaf->GetNextPosition(nPosition);
            // After a flush the current piece is empty: it starts the new line.
            state.pPiece->nFrom = state.pPiece->nTo = nPosition;
            // The flag keeps a piece alive even when it is empty, so text ending in a line feed
            // still gets an empty last line.
            state.pPiece->bLineStart = TRUE;
          } else {
            nPosition = pLeaf->GetNextPosition(nPosition);
          }
        }
        Piece* pPiece = state.pPiece;
        state.pPiece = nullptr;
        if (pPiece->nFrom == pPiece->nTo && !pPiece->bLineStart) {
          DeletePiece(pPiece);
        } else {
          MeasurePiece(state, pPiece);
          // The piece is queued but not flushed at the end of a leaf. A word that runs on into the
          // next leaf, such as one with its second half in bold, is therefore wrapped as a whole.
          state.pending.push_back(pPiece);
        }
      }
    }
    FlushWord(state);
    FinishLine(state);
  } catch (...) {
    // The current piece, the queue and the open line belong to the state and are released here.
    // Finished lines are already in m_arrLines and go with the next DeleteLines.
    DeletePiece(state.pPiece);
    for (Piece* pPiece : state.pending) DeletePiece(pPiece);
    for (Piece* pPiece : state.pLine->arrPieces) DeletePiece(pPiece);
    delete state.pLine;
    m_nLaidOutWidth = -1;
    throw;
  }
  // FinishLine leaves a fresh line behind whenever it stores one, so what remains here has no
  // pieces to release.
  delete state.pLine;
  // A layout made while the context is dirty is not remembered, so the next measure does it again
  // even at the same width.
  if (pDC->IsLayoutDirty()) m_nLaidOutWidth = -1;
  m_szText = CSize(state.nWidest, state.y);
}

void CXTPMarkupTextBlock::PlacePiece(LayoutState& state, Piece* pPiece) {
  pPiece->x = state.x;
  pPiece->y = state.y;
  pPiece->pLine = state.pLine;
  state.pLine->arrPieces.push_back(pPiece);
  state.x += pPiece->nWidth;
}

// Moves the gathered word onto the line in three steps: the current piece joins the queue, the
// line is finished first if the whole word does not fit, and then each piece is trimmed of leading
// spaces, cut, merged or placed.
void CXTPMarkupTextBlock::FlushWord(LayoutState& state) {
  const int M = state.nMaxWidth;
  if (Piece* pCurrent = state.pPiece) {
    if (pCurrent->nFrom != pCurrent->nTo || pCurrent->bLineStart) {
      state.pending.push_back(pCurrent);
      // The caller goes on extending state.pPiece, so an empty piece takes over where the queued
      // one ended.
      state.pPiece = NewPiece(pCurrent->pInline, pCurrent->nTo, pCurrent->nTo);
    }
  }
  // At x = 0 the line is empty and a new one would give no more room. With a limit of 100, x = 80
  // and a word made of pieces 15 and 10 wide, 105 is too much and both pieces move down together.
  if (state.nWrapping != wrapNone && state.x > 0) {
    int nWord = 0;
    for (Piece* pPiece : state.pending) nWord += pPiece->nWidth;
    if (state.x + nWord > M) {
      state.pLine->bWrapped = TRUE;
      FinishLine(state);
    }
  }
  while (!state.pending.empty()) {
    Piece* pPiece = state.pending.front();
    state.pending.pop_front();
    CXTPMarkupInline* pInline = pPiece->pInline;

    // Spaces at the start of any line but the first are dropped, and a piece of nothing but spaces
    // goes entirely. Spaces that open the first line stay, since y is still 0 there.
    if (state.x == 0 && state.y > 0) {
      int nFrom = pPiece->nFrom;
      while (nFrom != pPiece->nTo && nFrom != -1 && pInline->IsSpace(nFrom))
        nFrom = pInline->GetNextPosition(nFrom);
      if (nFrom != pPiece->nFrom) {
        if (nFrom == pPiece->nTo || nFrom == -1) {
          DeletePiece(pPiece);
          continue;
        }
        pPiece->nFrom = nFrom;
        MeasurePiece(state, pPiece);
      }
    }

    // Only wrapWrap cuts a word; wrapWithOverflow lets it stick out. If every position is 4 wide
    // and the limit is 10, a word of five positions becomes lines of two, two and one.
    if (state.nWrapping == wrapWrap && state.x + pPiece->nWidth > M) {
      const int nOldTo = pPiece->nTo;
      // The first position is taken without a check of its width. Each cut so shortens the rest by
      // at least one position, and the loop ends even at a width of 0.
      int nTo = pInline->GetNextPosition(pPiece->nFrom);
      if (nTo != -1 && nTo != nOldTo) {
        for (;;) {
          int nNext = pInline->GetNextPosition(nTo);
          if (nNext == -1 || nNext == nOldTo) break;
          if (state.x + pInline->Measure(state.pDC, pPiece->nFrom, nNext).cx > M) break;
          nTo = nNext;
        }
      }
      // A piece of one position cannot be cut: it overflows alone.
      if (nTo == -1 || nTo == nOldTo) {
        PlacePiece(state, pPiece);
        state.pLine->bWrapped = TRUE;
        FinishLine(state);
        continue;
      }
      pPiece->nTo = nTo;
      MeasurePiece(state, pPiece);
      PlacePiece(state, pPiece);
      state.pLine->bWrapped = TRUE;
      FinishLine(state);
      Piece* pRest = NewPiece(pInline, nTo, nOldTo);
      MeasurePiece(state, pRest);
      // The rest goes to the front of the queue to stay ahead of later pieces of the same word,
      // and may be cut again on the next turn.
      state.pending.push_front(pRest);
      continue;
    }

    Piece* pLast = state.pLine->arrPieces.empty() ? nullptr : state.pLine->arrPieces.back();
    // Adjoining ranges of one inline become one piece, which means fewer pieces to draw. Justified
    // text keeps its words apart because ArrangeOverride widens the gaps between pieces.
    if (!state.bJustify && pLast && pLast->pInline == pInline && pLast->nTo == pPiece->nFrom &&
        !pPiece->bLineStart) {
      int nOldWidth = pLast->nWidth;
      // Measuring the merged piece again would measure the line so far once
      // a word; where extents add up the sum is the same number.
      if (HasAdditiveWidths(state, pLast) && HasAdditiveWidths(state, pPiece)) {
        pLast->nTo = pPiece->nTo;
        pLast->nWidth += pPiece->nWidth;
      } else {
        pLast->nTo = pPiece->nTo;
        MeasurePiece(state, pLast);
      }
      // Only the growth is added, since x already includes the old width: a piece growing from 30
      // to 52 moves x by 22.
      state.x += pLast->nWidth - nOldWidth;
      DeletePiece(pPiece);
      continue;
    }
    PlacePiece(state, pPiece);
  }
}

// Closes the current line and opens the next. Trimming comes first because it changes the pieces
// that the width, descent and height are computed from.
void CXTPMarkupTextBlock::FinishLine(LayoutState& state) {
  Line* pLine = state.pLine;
  if (pLine->arrPieces.empty()) return;
  if (state.nTrimming != trimNone && state.x > state.nMaxWidth) TrimLine(state);
  pLine->nWidth = 0;
  pLine->nDescent = 0;
  for (Piece* pPiece : pLine->arrPieces) {
    pLine->nWidth += pPiece->nWidth;
    pLine->nDescent = std::max(pLine->nDescent, pPiece->nDescent);
  }
  // All pieces share a baseline, so the height is the tallest piece after it is raised to the
  // deepest descent. Pieces of height 20 with descent 4 and height 18 with descent 7 give 7 - 4 +
  // 20 = 23, more than either piece.
  pLine->nHeight = 0;
  for (Piece* pPiece : pLine->arrPieces)
    pLine->nHeight = std::max(pLine->nHeight, pLine->nDescent - pPiece->nDescent + pPiece->nHeight);
  state.x = 0;
  state.nWidest = std::max(state.nWidest, pLine->nWidth);
  state.y += pLine->nHeight;
  m_arrLines.push_back(pLine);
  state.pLine = new Line();
}

// Keeps the pieces that fit beside the ellipsis, cuts the first that does not, deletes those after
// it and appends the ellipsis. If the limit is narrower than the ellipsis, nRoom is negative, the
// first piece is cut to nothing and the ellipsis overflows.
void CXTPMarkupTextBlock::TrimLine(LayoutState& state) {
  Line* pLine = state.pLine;
  CXTPMarkupRun* pRun = CreateTemporaryRun(L"...");
  Piece* pEllipsis = NewPiece(pRun, 0, 3);
  pRun->Release();
  pRun->PrepareMeasure(state.pDC, GetRenderTransform());
  MeasurePiece(state, pEllipsis);
  const int nRoom = state.nMaxWidth - pEllipsis->nWidth;

  int s = 0;
  for (size_t i = 0; i < pLine->arrPieces.size(); ++i) {
    Piece* pPiece = pLine->arrPieces[i];
    if (s + pPiece->nWidth <= nRoom) {
      s += pPiece->nWidth;
      continue;
    }
    CXTPMarkupInline* pInline = pPiece->pInline;
    int nLastFit = pPiece->nFrom;
    int nWordBreak = -1;
    for (int nPosition = pPiece->nFrom; nPosition != -1 && nPosition != pPiece->nTo;) {
      if (state.nTrimming == trimWordEllipsis && pInline->IsWordBreak(nPosition))
        nWordBreak = nPosition;
      int nNext = pInline->GetNextPosition(nPosition);
      // The range is measured from the start of the piece each time rather than adding up single
      // positions, whose widths need not sum to the width of the text.
      if (nNext == -1 || s + pInline->Measure(state.pDC, pPiece->nFrom, nNext).cx > nRoom) break;
      nLastFit = nPosition = nNext;
    }
    int nCut = nLastFit;
    // With word breaks at 4 and 8 and room up to position 10, word trimming cuts at 8 and
    // character trimming at 10. A piece without a break is dropped whole if others precede it; the
    // first piece is cut by characters so that something remains.
    if (state.nTrimming == trimWordEllipsis)
      nCut = nWordBreak != -1 ? nWordBreak : (i > 0 ? pPiece->nFrom : nLastFit);
    pPiece->nTo = nCut;
    MeasurePiece(state, pPiece);
    for (size_t j = i + 1; j < pLine->arrPieces.size(); ++j) DeletePiece(pLine->arrPieces[j]);
    pLine->arrPieces.resize(i + 1);
    pEllipsis->x = s + pPiece->nWidth;
    pEllipsis->y = state.y;
    pEllipsis->pLine = pLine;
    pLine->arrPieces.push_back(pEllipsis);
    state.x = pEllipsis->x + pEllipsis->nWidth;
    return;
  }
  DeletePiece(pEllipsis);
}

// --- layout passes ----------------------------------------------------------

namespace {
int TextBlockClamp(long long nValue) {
  return static_cast<int>(std::clamp<long long>(nValue, -LayoutInfinity, LayoutInfinity));
}
}  // namespace

CSize CXTPMarkupTextBlock::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  CXTPMarkupThickness* p = GetPadding();
  // Wide: the space may be unbounded and a padding negative.
  long long nWidth = static_cast<long long>(szAvailable.cx) - p->GetLeft() - p->GetRight();
  // Padding wider than the space gives a width of 0, not a negative one. With 100 available and 5
  // on each side, the text is laid out for 90 and the 10 is added back to the result.
  LayOut(pDC, static_cast<int>(std::clamp<long long>(nWidth, 0, LayoutInfinity)));
  return CSize(TextBlockClamp(static_cast<long long>(m_szText.cx) + p->GetLeft() + p->GetRight()),
               TextBlockClamp(static_cast<long long>(m_szText.cy) + p->GetTop() + p->GetBottom()));
}

// Writes dx and dy and leaves x and y from the layout alone, so it can run again for another size
// without new line breaks.
CSize CXTPMarkupTextBlock::ArrangeOverride(CSize szFinal) {
  CXTPMarkupThickness* p = GetPadding();
  const int nAlignment = GetEnumValue(m_pTextAlignmentProperty);
  for (Line* pLine : m_arrLines) {
    int nFree = TextBlockClamp(static_cast<long long>(szFinal.cx) - pLine->nWidth - p->GetLeft() -
                               p->GetRight());
    int nOffset = nAlignment == textRight ? nFree : nAlignment == textCenter ? nFree / 2 : 0;
    int nGaps = 0;
    // Only lines ended by wrapping are justified; a last line or one ended by a line feed keeps
    // its natural width. There is one gap fewer than there are pieces to spread.
    if (nAlignment == textJustify && pLine->bWrapped && szFinal.cx > pLine->nWidth) {
      for (Piece* pPiece : pLine->arrPieces)
        if (!pPiece->bLineStart) ++nGaps;
      --nGaps;
    }
    BOOL bFirstWord = TRUE;
    const int L = pLine->nHeight, D = pLine->nDescent;
    for (Piece* pPiece : pLine->arrPieces) {
      pPiece->dx = p->GetLeft() + nOffset;
      pPiece->dy = L - pPiece->nHeight + p->GetTop();
      if (!pPiece->bLineStart) {
        if (!bFirstWord && nGaps > 0 && nFree > 0) {
          // Dividing by the gaps still left spreads the rounding: 10 free over 3 gaps gives 3, 3
          // and 4. The minimum of 1 uses up a small remainder in the first gaps.
          int nExtra = std::max(1, nFree / nGaps);
          --nGaps;
          nFree -= nExtra;
          pPiece->dx += nExtra;
          nOffset += nExtra;
        }
        bFirstWord = FALSE;
      }
      const int d = pPiece->nDescent, h = pPiece->nHeight;
      // dy starts with the piece at the bottom of the line. In the baseline case, a line of height
      // 23 and descent 7 puts a piece of height 20 and descent 4 at 3 + 4 - 7 = 0, so its baseline
      // is at 16, the same as 23 - 7.
      switch (pPiece->pInline->GetBaselineAlignment()) {
        case CXTPMarkupInline::baselineTop:
        case CXTPMarkupInline::baselineTextTop: pPiece->dy += h - L; break;
        case CXTPMarkupInline::baselineCenter: pPiece->dy += (h - L) / 2; break;
        case CXTPMarkupInline::baselineBaseline: pPiece->dy += d - D; break;
        case CXTPMarkupInline::baselineSubscript: pPiece->dy += d - D / 2; break;
        case CXTPMarkupInline::baselineSuperscript: pPiece->dy += D / 2 - d - L + h; break;
        default: break;
      }
      CRect rc(pPiece->x, pPiece->y, pPiece->x + pPiece->nWidth, pPiece->y + pPiece->nHeight);
      rc.OffsetRect(pPiece->dx, pPiece->dy);
      pPiece->pInline->Arrange(rc, pPiece->nFrom, pPiece->nTo);
    }
  }
  return szFinal;
}

// An index out of range gives an empty list. The run behind an ellipsis or an empty line lives
// only in its piece, so the result should not be kept past the next layout.
std::vector<CXTPMarkupTextBlock::PieceInfo> CXTPMarkupTextBlock::GetLinePieces(int nLine) const {
  std::vector<PieceInfo> result;
  if (nLine < 0 || nLine >= GetLineCount()) return result;
  for (const Piece* pPiece : m_arrLines[nLine]->arrPieces) {
    CRect rc(pPiece->x, pPiece->y, pPiece->x + pPiece->nWidth, pPiece->y + pPiece->nHeight);
    rc.OffsetRect(pPiece->dx, pPiece->dy);
    result.push_back(PieceInfo{pPiece->pInline, pPiece->nFrom, pPiece->nTo, rc});
  }
  return result;
}

// --- render and hit test ----------------------------------------------------

void CXTPMarkupTextBlock::RenderDecorations(CXTPMarkupDrawingContext* pDC, const Piece* pPiece,
                                            const CRect& rc) {
  CXTPMarkupDependencyProperty* pProperty = CXTPMarkupTextElement::m_pTextDecorationsProperty;
  // The nearest element with a local value decides, so a local 0 on a run switches off the
  // decoration of its parent. The colour comes from that same element, which keeps one line in one
  // colour across differently coloured children.
  CXTPMarkupObject* pOwner = pPiece->pInline;
  while (pOwner && !pOwner->GetLocalValue(pProperty)) pOwner = pOwner->GetLogicalParent();
  if (!pOwner) return;
  CXTPMarkupEnum* pValue = MarkupDynamicCast<CXTPMarkupEnum>(pOwner->GetValue(pProperty));
  const int nDecoration = pValue ? static_cast<int>(*pValue) : 0;
  if (nDecoration == 0) return;
  const Line* pLine = pPiece->pLine;
  const int D = pLine->nDescent, d = pPiece->nDescent, L = pLine->nHeight;
  const int B = static_cast<int>(rc.bottom);
  const int t = std::max(1, D / 3);
  int nTop = 0;
  // B - d is the baseline. With B = 24, L = 24 and both descents 6, the baseline is 18: value 1
  // draws from 20 to 22 and value 2 from 15 to 17.
  if (nDecoration == 1)
    nTop = B - d + std::max(1, D / 3);
  else if (nDecoration == 2)
    nTop = B - d + D - (L - D) / 2;
  CXTPMarkupBrush* pBrush = MarkupDynamicCast<CXTPMarkupBrush>(
      pOwner->GetValue(CXTPMarkupTextElement::m_pForegroundProperty));
  CRect rcLine(rc.left, nTop, rc.right, nTop + t);
  if (pBrush) {
    pDC->FillRectangle(rcLine, pBrush);
  } else {
    pDC->FillSolidRect(rcLine, m_pMarkupContext ? m_pMarkupContext->m_clrForeground : 0);
  }
}

void CXTPMarkupTextBlock::OnRender(CXTPMarkupDrawingContext* pDC) {
  CXTPMarkupBrush* pBackground =
      MarkupDynamicCast<CXTPMarkupBrush>(GetValue(CXTPMarkupTextElement::m_pBackgroundProperty));
  if (pBackground) pDC->FillRectangle(CRect(0, 0, m_szRenderSize.cx, m_szRenderSize.cy), pBackground);

  CRect rcClip = pDC->GetClipBox();
  CXTPMarkupSolidColorBrush* pDefault =
      new CXTPMarkupSolidColorBrush(m_pMarkupContext ? m_pMarkupContext->m_clrForeground : 0);
  CXTPMarkupAutoPtr keepDefault(pDefault);
  CXTPMarkupDeviceContext* pDevice = pDC->GetDeviceContext();
  CXTPMarkupBrush* pLastColor = nullptr;
  for (Line* pLine : m_arrLines) {
    for (Piece* pPiece : pLine->arrPieces) {
      CRect rc(pPiece->x, pPiece->y, pPiece->x + pPiece->nWidth, pPiece->y + pPiece->nHeight);
      rc.OffsetRect(pPiece->dx, pPiece->dy);
      CRect rcVisible;
      // Pieces without width, such as empty line markers, never intersect and are skipped here
      // too.
      if (!rcVisible.IntersectRect(&rc, &rcClip)) continue;
      CXTPMarkupInline* pInline = pPiece->pInline;
      CXTPMarkupBrush* pForeground = pInline->GetForeground();
      CXTPMarkupBrush* pPieceBackground = pInline->GetBackground();
      // Background is inherited, so an inline without its own returns the block's brush. Painting
      // it again would show with a translucent brush.
      if (pPieceBackground && pPieceBackground != pBackground) pDC->FillRectangle(rc, pPieceBackground);
      CXTPMarkupBrush* pColor = pForeground ? pForeground : pDefault;
      if (pColor != pLastColor) {
        pDevice->SetTextColor(pColor);
        pLastColor = pColor;
      }
      pInline->Render(pDC, rc, pPiece->nFrom, pPiece->nTo);
      RenderDecorations(pDC, pPiece, rc);
    }
  }
  // The device must not go on using pDefault, which is held only for the duration of this method.
  pDevice->SetTextColor(nullptr);
}

// A point in the padding, beside a line or in a widened gap hits no piece, and the block itself is
// the answer.
CXTPMarkupInputElement* CXTPMarkupTextBlock::InputHitTestCore(CPoint point) const {
  for (const Line* pLine : m_arrLines) {
    for (const Piece* pPiece : pLine->arrPieces) {
      CRect rc(pPiece->x, pPiece->y, pPiece->x + pPiece->nWidth, pPiece->y + pPiece->nHeight);
      rc.OffsetRect(pPiece->dx, pPiece->dy);
      if (rc.PtInRect(point)) return pPiece->pInline->InputHitTest(point);
    }
  }
  return const_cast<CXTPMarkupTextBlock*>(this);
}
