/*
 * Lays children out in two passes that share state kept on the definition objects and in a cell
 * cache. Measure collects the definitions in use, clamps the children's cell positions to them,
 * and raises m_nMinSize as children report their needs. Arrange then turns those minimums and the
 * final size into offsets and rectangles, so it depends on what the last measure left behind.
 * m_dMeasureSize and m_dSizeCache change meaning from step to step (limit, weight, sort key,
 * running sum, size), and each step refills them before reading. Change the order of steps only
 * with that in mind.
 */
#include "xtp/markup/XTPMarkupGrid.h"

#include <algorithm>
#include <cmath>

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupDefinitionBase.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupGridLength.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupUIElementCollection.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"Grid", CXTPMarkupGrid, CXTPMarkupPanel)

CXTPMarkupDependencyProperty* CXTPMarkupGrid::m_pColumnDefinitionsProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupGrid::m_pRowDefinitionsProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupGrid::m_pColumnProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupGrid::m_pRowProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupGrid::m_pColumnSpanProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupGrid::m_pRowSpanProperty = nullptr;

namespace {

// Below this an available size counts as bounded.
const int kGridBoundedLimit = 32000;
// Ends a group's linked list and marks an empty group. Zero cannot do this because it is the index
// of the first child.
const int kGridNoCell = LayoutInfinity;

// Sizes are stored truncated; out-of-range and undefined results are
// pinned so that no conversion overflows.
int GridTruncate(double dValue) {
  // NaN is the one value that differs from itself. Casting it to int would be undefined, so it
  // becomes 0.
  if (!(dValue == dValue)) return 0;
  if (dValue >= LayoutInfinity) return LayoutInfinity;
  if (dValue <= -LayoutInfinity) return -LayoutInfinity;
  return static_cast<int>(dValue);
}

// The default applies when the cast finds no CXTPMarkupInt. The number comes back unchecked, so a
// negative or too large index is left to ValidateCells.
int GridAttachedInt(CXTPMarkupObject* pObject, CXTPMarkupDependencyProperty* pProperty, int nDefault) {
  CXTPMarkupInt* pValue = MarkupDynamicCast<CXTPMarkupInt>(pObject->GetValue(pProperty));
  return pValue ? static_cast<int>(*pValue) : nDefault;
}

// A star's weight; a negative one counts as none.
double GridStarWeight(const CXTPMarkupDefinitionBase* pDefinition) {
  return std::max(pDefinition->GetUserSize()->GetValue(), 0.0);
}

// The largest size a definition may take while needs are spread: its
// maximum when it has one, else its minimum.
double GridMaxSize(const CXTPMarkupDefinitionBase* pDefinition) {
  // The minimum wins over a smaller maximum: with m_nMinSize 30, a maximum of 100 gives 100, a
  // maximum of 20 gives 30, and no maximum gives 30.
  int nUserMax = pDefinition->GetUserMaxSize();
  return nUserMax != LayoutInfinity ? std::max(pDefinition->m_nMinSize, nUserMax) : pDefinition->m_nMinSize;
}

// The sort key of a star: its maximum per unit of weight. A star without a
// maximum sorts last, so that capped stars are resolved first and what
// their caps leave goes to the others rather than being lost.
double GridStarSortKey(const CXTPMarkupDefinitionBase* pDefinition, double dWeight) {
  // The weight must not be 0, and callers handle weightless stars before coming here. A maximum of
  // 100 at weight 2 gives key 50 and sorts ahead of a maximum of 80 at weight 1, because it
  // reaches its cap at a smaller share per unit.
  int nUserMax = pDefinition->GetUserMaxSize();
  double dMax = nUserMax != LayoutInfinity ? std::max(pDefinition->m_nMinSize, nUserMax) : 1e300;
  return dMax / dWeight;
}

}  // namespace

void CXTPMarkupGrid::RegisterMarkupClass() {
  typedef CXTPMarkupPropertyMetadata M;
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupGrid);
  // The definition, collection and length types are registered before the properties below that
  // name the collections as their value types.
  for (CXTPMarkupType* pUsed : {MARKUP_TYPE(CXTPMarkupColumnDefinition), MARKUP_TYPE(CXTPMarkupRowDefinition),
                                MARKUP_TYPE(CXTPMarkupColumnDefinitionCollection),
                                MARKUP_TYPE(CXTPMarkupRowDefinitionCollection), MARKUP_TYPE(CXTPMarkupGridLength)})
    CXTPMarkupType::EnsureRegistered(pUsed);
  m_pColumnDefinitionsProperty = CXTPMarkupDependencyProperty::Register(
      L"ColumnDefinitions", MARKUP_TYPE(CXTPMarkupColumnDefinitionCollection), pOwner);
  m_pRowDefinitionsProperty = CXTPMarkupDependencyProperty::Register(
      L"RowDefinitions", MARKUP_TYPE(CXTPMarkupRowDefinitionCollection), pOwner);
  CXTPMarkupType* pInt = MARKUP_TYPE(CXTPMarkupInt);
  // The four attached properties share one change callback, since a change to any of them moves or
  // resizes a cell in the same way.
  m_pColumnProperty = CXTPMarkupDependencyProperty::RegisterAttached(L"Column", pInt, pOwner,
                                                                    new M(nullptr, &OnCellAttachedChanged));
  m_pRowProperty = CXTPMarkupDependencyProperty::RegisterAttached(L"Row", pInt, pOwner,
                                                                 new M(nullptr, &OnCellAttachedChanged));
  m_pColumnSpanProperty = CXTPMarkupDependencyProperty::RegisterAttached(L"ColumnSpan", pInt, pOwner,
                                                                        new M(nullptr, &OnCellAttachedChanged));
  m_pRowSpanProperty = CXTPMarkupDependencyProperty::RegisterAttached(L"RowSpan", pInt, pOwner,
                                                                     new M(nullptr, &OnCellAttachedChanged));
}

// The property is set on the child, but the cell cache belongs to the grid around it, so the
// parent is the one to measure again. An object that is not a visual, or whose visual parent is
// not a grid, is ignored.
void CXTPMarkupGrid::OnCellAttachedChanged(CXTPMarkupObject* pObject, CXTPMarkupPropertyChangeRecord*) {
  CXTPMarkupVisual* pVisual = MarkupDynamicCast<CXTPMarkupVisual>(pObject);
  CXTPMarkupGrid* pGrid = pVisual ? MarkupDynamicCast<CXTPMarkupGrid>(pVisual->GetVisualParent()) : nullptr;
  if (pGrid) pGrid->InvalidateMeasure();
}

CXTPMarkupGrid::CXTPMarkupGrid()
    : m_pColumnDefinitions(new CXTPMarkupColumnDefinitionCollection()),
      m_pRowDefinitions(new CXTPMarkupRowDefinitionCollection()) {
  // The grid owns one reference to each collection, and the collection points back to the grid as
  // its logical parent. Whoever replaces or drops a collection must undo both.
  m_pColumnDefinitions->SetLogicalParent(this);
  m_pRowDefinitions->SetLogicalParent(this);
}

CXTPMarkupGrid::~CXTPMarkupGrid() {
  // The collections in use may be the grid's own ones with an extra reference, so that reference
  // is dropped before the grid's own. The parent link is cleared before Release because another
  // holder could keep the collection alive after the grid is gone.
  ReleaseDefinitionsInUse();
  m_pColumnDefinitions->SetLogicalParent(nullptr);
  m_pColumnDefinitions->Release();
  m_pRowDefinitions->SetLogicalParent(nullptr);
  m_pRowDefinitions->Release();
}

void CXTPMarkupGrid::SetPropertyFromMarkup(CXTPMarkupBuilder* pBuilder, CXTPMarkupDependencyProperty* pProperty,
                                           CXTPMarkupObject* pValue) {
  // The property pointers are null until registration, so the null test keeps a null pProperty
  // from matching one of them. Everything but the two collections goes to the base class.
  BOOL bColumns = pProperty && pProperty == m_pColumnDefinitionsProperty;
  if (!bColumns && !(pProperty && pProperty == m_pRowDefinitionsProperty)) {
    CXTPMarkupPanel::SetPropertyFromMarkup(pBuilder, pProperty, pValue);
    return;
  }
  CXTPMarkupType* pExpected =
      bColumns ? MARKUP_TYPE(CXTPMarkupColumnDefinitionCollection) : MARKUP_TYPE(CXTPMarkupRowDefinitionCollection);
  // A raised error leaves the value with the caller (the builder releases
  // what it holds pending); releasing it here too would free it twice.
  if (!pValue || !pValue->IsKindOf(pExpected)) {
    CXTPMarkupBuilder::ThrowBuilderException(bColumns ? L"CXTPMarkupColumnDefinitionCollection class expected"
                                                      : L"CXTPMarkupRowDefinitionCollection class expected");
  }
  // This binds to the member itself, so the assignment below replaces the grid's own pointer. One
  // path can thus serve both kinds, and the type check above is what makes the later cast valid.
  CXTPMarkupCollection*& pOwn = bColumns ? reinterpret_cast<CXTPMarkupCollection*&>(m_pColumnDefinitions)
                                         : reinterpret_cast<CXTPMarkupCollection*&>(m_pRowDefinitions);
  pOwn->SetLogicalParent(nullptr);
  pOwn->Release();
  // The grid takes over the caller's reference without an AddRef. Definitions from the last
  // measure stay in the working arrays until the next one, kept by the reference that measure took
  // on the old collection.
  pOwn = static_cast<CXTPMarkupCollection*>(pValue);
  pOwn->SetLogicalParent(this);
  InvalidateMeasure();
}

void CXTPMarkupGrid::ReleaseDefinitionsInUse() {
  for (CXTPMarkupCollection** ppDefinitions : {&m_pDefinitionsU, &m_pDefinitionsV})
    if (*ppDefinitions) {
      (*ppDefinitions)->Release();
      *ppDefinitions = nullptr;
    }
  // The arrays hold plain pointers without references of their own, so they are emptied together
  // with the collections that keep the definitions alive.
  m_arrDefinitionsU.clear();
  m_arrDefinitionsV.clear();
}

CSize CXTPMarkupGrid::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  int nChildren = GetChildCount();
  // With no definitions at all the grid is one shared cell: children overlap, each is offered the
  // full size, and the largest width and height win. Children of 80x20 and 50x60 give 80x60.
  if (m_pColumnDefinitions->GetCount() == 0 && m_pRowDefinitions->GetCount() == 0) {
    // The working arrays may still hold definitions from an earlier measure. Clearing the flag
    // keeps ArrangeOverride from pairing them with a cell cache that is now empty.
    m_bHasCellCache = FALSE;
    m_arrCells.clear();
    CSize szResult(0, 0);
    for (int i = 0; i < nChildren; ++i) {
      CXTPMarkupUIElement* pChild = GetChild(i);
      if (!pChild) continue;
      pChild->Measure(pDC, szAvailable);
      szResult.cx = std::max(szResult.cx, pChild->GetDesiredSize().cx);
      szResult.cy = std::max(szResult.cy, pChild->GetDesiredSize().cy);
    }
    return szResult;
  }

  ReleaseDefinitionsInUse();
  struct DefinitionsInUse {
    CXTPMarkupCollection* pOwn;
    CXTPMarkupType* pDefault;
    CXTPMarkupCollection** ppInUse;
    Definitions* pArray;
  } const kinds[] = {
      {m_pColumnDefinitions, MARKUP_TYPE(CXTPMarkupColumnDefinition), &m_pDefinitionsU, &m_arrDefinitionsU},
      {m_pRowDefinitions, MARKUP_TYPE(CXTPMarkupRowDefinition), &m_pDefinitionsV, &m_arrDefinitionsV},
  };
  for (const DefinitionsInUse& kind : kinds) {
    CXTPMarkupCollection* pInUse = kind.pOwn;
    // When just one axis has definitions, the other gets a single default one, so both arrays have
    // at least one entry and the index clamping in ValidateCells has something to point at. AddRef
    // on an own collection matches the reference a new one starts with, so ReleaseDefinitionsInUse
    // can treat both alike.
    if (pInUse->GetCount() > 0) {
      pInUse->AddRef();
    } else {
      pInUse = new CXTPMarkupDefinitionCollection();
      pInUse->Add(kind.pDefault->CreateObject());
    }
    *kind.ppInUse = pInUse;
    for (int i = 0; i < pInUse->GetCount(); ++i)
      kind.pArray->push_back(static_cast<CXTPMarkupDefinitionBase*>(pInUse->GetItem(i)));
  }

  // Size types must be settled before ValidateCells, which combines them per cell. In unbounded
  // space there is no remainder to share, so stars are measured as Auto there.
  ValidateDefinitionsLayout(m_arrDefinitionsU, szAvailable.cx > kGridBoundedLimit);
  ValidateDefinitionsLayout(m_arrDefinitionsV, szAvailable.cy > kGridBoundedLimit);
  ValidateCells();

  // Group 0 touches no star on either axis and so can be measured first; its needs feed the star
  // sizes worked out below.
  MeasureCellsGroup(pDC, m_nGroupHeads[0], FALSE, FALSE);
  // In the simple case no star-column cell sits in an Auto row, so row heights do not wait for
  // group 2. Star rows are resolved first, then group 1 fixes the Auto column widths, then star
  // columns are resolved for group 2.
  if (!m_bHasGroup3CellsInAutoRows) {
    if (m_bHasStarCellsV) ResolveStar(m_arrDefinitionsV, szAvailable.cy);
    MeasureCellsGroup(pDC, m_nGroupHeads[1], FALSE, FALSE);
    if (m_bHasStarCellsU) ResolveStar(m_arrDefinitionsU, szAvailable.cx);
    MeasureCellsGroup(pDC, m_nGroupHeads[2], FALSE, FALSE);
  } else if (m_nGroupHeads[1] == kGridNoCell) {
    // With group 1 empty, nothing more can widen the Auto columns. Star columns can be resolved at
    // once, and group 2 then sets the Auto row heights that star rows must wait for.
    if (m_bHasStarCellsU) ResolveStar(m_arrDefinitionsU, szAvailable.cx);
    MeasureCellsGroup(pDC, m_nGroupHeads[2], FALSE, FALSE);
    if (m_bHasStarCellsV) ResolveStar(m_arrDefinitionsV, szAvailable.cy);
  } else {
    // Here the needs form a circle: group 1 wants star row heights, these want the Auto rows of
    // group 2, and group 2 wants the Auto column widths of group 1. Group 1 is therefore measured
    // with unlimited height first, for its widths alone, and again at the end with the real
    // height, for its heights alone.
    MeasureCellsGroup(pDC, m_nGroupHeads[1], FALSE, TRUE);
    if (m_bHasStarCellsU) ResolveStar(m_arrDefinitionsU, szAvailable.cx);
    MeasureCellsGroup(pDC, m_nGroupHeads[2], FALSE, FALSE);
    if (m_bHasStarCellsV) ResolveStar(m_arrDefinitionsV, szAvailable.cy);
    MeasureCellsGroup(pDC, m_nGroupHeads[1], TRUE, FALSE);
  }
  // Group 3 comes last because its cells lie in star rows and in star or pixel columns, all of
  // which have their sizes by now.
  MeasureCellsGroup(pDC, m_nGroupHeads[3], FALSE, FALSE);

  // The result adds up minimums, not resolved star sizes, so the grid asks for what its content
  // needs. One star column offered 300 with a child 80 wide reports 80. The wide sum is pinned
  // when it goes back to int.
  long long nWidth = 0, nHeight = 0;
  for (CXTPMarkupDefinitionBase* pDefinition : m_arrDefinitionsU) nWidth += pDefinition->m_nMinSize;
  for (CXTPMarkupDefinitionBase* pDefinition : m_arrDefinitionsV) nHeight += pDefinition->m_nMinSize;
  return CSize(GridTruncate(static_cast<double>(nWidth)), GridTruncate(static_cast<double>(nHeight)));
}

// Resets what the previous measure left, so minimums can shrink again when children do. An Auto or
// star definition without a maximum starts with an unlimited measure size, and a star keeps that
// until ResolveStar runs.
void CXTPMarkupGrid::ValidateDefinitionsLayout(const Definitions& definitions, BOOL bTreatStarAsAuto) {
  typedef CXTPMarkupDefinitionBase D;
  for (D* pDefinition : definitions) {
    pDefinition->m_nSizeType = D::sizeTypeNone;
    pDefinition->m_nMinSize = 0;
    pDefinition->m_dMeasureSize = 0;
    int nUserMin = pDefinition->GetUserMinSize(), nUserMax = pDefinition->GetUserMaxSize();
    CXTPMarkupGridLength* pUserSize = pDefinition->GetUserSize();
    int nSize = LayoutInfinity;
    switch (pUserSize->GetUnitType()) {
      case CXTPMarkupGridLength::unitTypePixel:
        pDefinition->m_nSizeType = D::sizeTypePixel;
        nSize = GridTruncate(pUserSize->GetValue());
        // A pixel size becomes the minimum too, so an empty pixel column still counts in full in
        // the desired size. Pixel 50 with a maximum of 40 gives 40 for both values; a user minimum
        // above the maximum wins.
        nUserMin = std::max(nUserMin, std::min(nSize, nUserMax));
        break;
      case CXTPMarkupGridLength::unitTypeAuto:
        pDefinition->m_nSizeType = D::sizeTypeAuto;
        break;
      default:
        pDefinition->m_nSizeType = bTreatStarAsAuto ? D::sizeTypeAuto : D::sizeTypeStar;
        break;
    }
    pDefinition->m_nMinSize = std::max(pDefinition->m_nMinSize, nUserMin);
    pDefinition->m_dMeasureSize = std::max(nUserMin, std::min(nSize, nUserMax));
  }
}

void CXTPMarkupGrid::ValidateCells() {
  typedef CXTPMarkupDefinitionBase D;
  int nChildren = GetChildCount();
  m_arrCells.assign(nChildren, CellCache());
  m_bHasCellCache = TRUE;
  for (int& nHead : m_nGroupHeads) nHead = kGridNoCell;
  m_bHasStarCellsU = m_bHasStarCellsV = m_bHasGroup3CellsInAutoRows = FALSE;
  int nColumns = static_cast<int>(m_arrDefinitionsU.size()), nRows = static_cast<int>(m_arrDefinitionsV.size());
  // Each cell is put at the head of its group's list, so walking backwards leaves the lists in
  // child order. A null child gets an entry as well, which keeps cell indexes equal to child
  // indexes.
  for (int i = nChildren - 1; i >= 0; --i) {
    CellCache& cell = m_arrCells[i];
    CXTPMarkupUIElement* pChild = GetChild(i);
    // Negative indexes and spans are corrected like those past the end.
    int nColumn = pChild ? GridAttachedInt(pChild, m_pColumnProperty, 0) : 0;
    int nRow = pChild ? GridAttachedInt(pChild, m_pRowProperty, 0) : 0;
    // With 3 columns, column 5 becomes 2 and column -1 becomes 0.
    cell.nColumnIndex = std::max(std::min(nColumn, nColumns - 1), 0);
    cell.nRowIndex = std::max(std::min(nRow, nRows - 1), 0);
    int nColumnSpan = pChild ? GridAttachedInt(pChild, m_pColumnSpanProperty, 1) : 1;
    int nRowSpan = pChild ? GridAttachedInt(pChild, m_pRowSpanProperty, 1) : 1;
    // A span is cut at the last definition and is at least 1: column 2 of 3 with a span of 4
    // covers 1 column.
    cell.nColumnSpan = std::min(std::max(nColumnSpan, 1), nColumns - cell.nColumnIndex);
    cell.nRowSpan = std::min(std::max(nRowSpan, 1), nRows - cell.nRowIndex);
    // The size types of all spanned definitions are combined as bits, so one cell can count as
    // both Auto and star.
    cell.nSizeTypeU = cell.nSizeTypeV = 0;
    for (int c = 0; c < cell.nColumnSpan; ++c)
      cell.nSizeTypeU |= m_arrDefinitionsU[cell.nColumnIndex + c]->m_nSizeType;
    for (int r = 0; r < cell.nRowSpan; ++r) cell.nSizeTypeV |= m_arrDefinitionsV[cell.nRowIndex + r]->m_nSizeType;
    BOOL bStarU = (cell.nSizeTypeU & D::sizeTypeStar) != 0, bStarV = (cell.nSizeTypeV & D::sizeTypeStar) != 0;
    BOOL bAutoU = (cell.nSizeTypeU & D::sizeTypeAuto) != 0, bAutoV = (cell.nSizeTypeV & D::sizeTypeAuto) != 0;
    m_bHasStarCellsU |= bStarU;
    m_bHasStarCellsV |= bStarV;
    int nGroup;
    // Cells without a star row go to group 2 if they span a star column, else to group 0. Cells
    // with a star row go to group 1 when their columns include Auto but no star, else to group 3.
    // The flag records group 2 cells that also touch an Auto row, which is what changes the order
    // in MeasureOverride.
    if (!bStarV) {
      nGroup = bStarU ? 2 : 0;
      if (bStarU && bAutoV) m_bHasGroup3CellsInAutoRows = TRUE;
    } else {
      nGroup = bAutoU && !bStarU ? 1 : 3;
    }
    cell.nNext = m_nGroupHeads[nGroup];
    m_nGroupHeads[nGroup] = i;
  }
}

// An Auto definition counts with the minimum found so far, because its measure size is just a
// limit and may be unlimited. An Auto at 40 beside a pixel column of 100 offers 140.
int CXTPMarkupGrid::GetMeasureSizeForRange(const Definitions& definitions, int nStart, int nCount) {
  double dSize = 0;
  for (int i = nStart; i < nStart + nCount; ++i) {
    const CXTPMarkupDefinitionBase* pDefinition = definitions[i];
    dSize += pDefinition->m_nSizeType == CXTPMarkupDefinitionBase::sizeTypeAuto ? pDefinition->m_nMinSize
                                                                                : pDefinition->m_dMeasureSize;
  }
  return GridTruncate(dSize);
}

void CXTPMarkupGrid::MeasureCell(CXTPMarkupDrawingContext* pDC, int nCell, BOOL bForceInfinityV) {
  typedef CXTPMarkupDefinitionBase D;
  const CellCache& cell = m_arrCells[nCell];
  CXTPMarkupUIElement* pChild = GetChild(nCell);
  if (!pChild) return;
  // A cell over Auto but no star is offered unlimited space, so the child reports its natural
  // size. Once a star is in the span, the range has a size to offer and that is used instead.
  BOOL bAutoOnlyU = (cell.nSizeTypeU & D::sizeTypeAuto) && !(cell.nSizeTypeU & D::sizeTypeStar);
  BOOL bAutoOnlyV = (cell.nSizeTypeV & D::sizeTypeAuto) && !(cell.nSizeTypeV & D::sizeTypeStar);
  int cx = bAutoOnlyU ? LayoutInfinity : GetMeasureSizeForRange(m_arrDefinitionsU, cell.nColumnIndex, cell.nColumnSpan);
  int cy = bForceInfinityV || bAutoOnlyV ? LayoutInfinity
                                          : GetMeasureSizeForRange(m_arrDefinitionsV, cell.nRowIndex, cell.nRowSpan);
  pChild->Measure(pDC, CSize(cx, cy));
}

void CXTPMarkupGrid::MeasureCellsGroup(CXTPMarkupDrawingContext* pDC, int nHead, BOOL bIgnoreDesiredSizeU,
                                       BOOL bForceInfinityV) {
  if (nHead == kGridNoCell) return;
  // Needs of spanning cells wait until the whole group is measured. By then the single cells have
  // raised their own definitions, and a span has to add only what is still lacking.
  std::vector<SPANKEY> spans;
  for (int nCell = nHead; nCell != kGridNoCell && nCell < static_cast<int>(m_arrCells.size());
       nCell = m_arrCells[nCell].nNext) {
    MeasureCell(pDC, nCell, bForceInfinityV);
    const CellCache& cell = m_arrCells[nCell];
    CXTPMarkupUIElement* pChild = GetChild(nCell);
    if (!pChild) continue;
    CSize szDesired = pChild->GetDesiredSize();
    // A skipped axis keeps its minimum. The second run of group 1 must not widen columns after
    // star columns were resolved from them.
    if (!bIgnoreDesiredSizeU) {
      if (cell.nColumnSpan == 1) {
        int& nMinSize = m_arrDefinitionsU[cell.nColumnIndex]->m_nMinSize;
        nMinSize = std::max<int>(nMinSize, szDesired.cx);
      } else {
        spans.push_back(SPANKEY{cell.nColumnSpan, cell.nColumnIndex, TRUE, static_cast<int>(szDesired.cx)});
      }
    }
    // A height measured without limit says nothing about the star row the cell will get, so it is
    // not recorded.
    if (!bForceInfinityV) {
      if (cell.nRowSpan == 1) {
        int& nMinSize = m_arrDefinitionsV[cell.nRowIndex]->m_nMinSize;
        nMinSize = std::max<int>(nMinSize, szDesired.cy);
      } else {
        spans.push_back(SPANKEY{cell.nRowSpan, cell.nRowIndex, FALSE, static_cast<int>(szDesired.cy)});
      }
    }
  }
  // Requirements for the same range are applied one by one, not merged.
  for (const SPANKEY& span : spans)
    if (span.nSize != 0)
      EnsureMinSizeInDefinitionRange(span.bColumn ? m_arrDefinitionsU : m_arrDefinitionsV, span.nStart, span.nCount,
                                     span.nSize);
}

// The sorts below are stable: equal keys keep definition order, so one
// layout always comes out the same.
void CXTPMarkupGrid::EnsureMinSizeInDefinitionRange(const Definitions& definitions, int nStart, int nCount,
                                                    double dRequested) {
  typedef CXTPMarkupDefinitionBase D;
  struct GridRangeItem {
    D* pDefinition;
    double dPreferred;
    BOOL bUserAuto;
  };
  std::vector<GridRangeItem> items;
  items.reserve(nCount);
  // The request is compared with three totals: the current minimums, the preferred sizes and the
  // maximums. Where it falls decides how the shortage is spread, and minimums are raised but never
  // lowered.
  double dRangeMin = 0, dRangePreferred = 0, dRangeMax = 0, dMaxMax = 0;
  int nAutoCount = 0;
  for (int i = nStart; i < nStart + nCount; ++i) {
    D* pDefinition = definitions[i];
    double dMin = pDefinition->m_nMinSize;
    double dPreferred = pDefinition->m_nSizeType != D::sizeTypeAuto && pDefinition->m_dMeasureSize > dMin
                            ? pDefinition->m_dMeasureSize
                            : dMin;
    double dMax = GridMaxSize(pDefinition);
    dRangeMin += dMin;
    dRangePreferred += dPreferred;
    dRangeMax += dMax;
    // m_dSizeCache serves as scratch here, holding the maximum for the sort and the spreading
    // below.
    pDefinition->m_dSizeCache = dMax;
    dMaxMax = std::max(dMaxMax, dMax);
    // This asks for the unit the user set, not the working size type, so a star being measured as
    // Auto still ranks with the non-Auto definitions.
    BOOL bUserAuto = pDefinition->GetUserSize()->IsAuto();
    if (bUserAuto) ++nAutoCount;
    items.push_back(GridRangeItem{pDefinition, dPreferred, bUserAuto});
  }
  if (dRequested <= dRangeMin) return;

  if (dRequested <= dRangePreferred) {
    std::stable_sort(items.begin(), items.end(), [](const GridRangeItem& a, const GridRangeItem& b) {
      if (a.bUserAuto != b.bUserAuto) return a.bUserAuto > b.bUserAuto;
      return a.bUserAuto ? a.pDefinition->m_nMinSize < b.pDefinition->m_nMinSize : a.dPreferred < b.dPreferred;
    });
    // Auto definitions keep their minimums and the others share the rest, smallest preferred size
    // first, so that what a small one cannot take passes to the larger ones. For a request of 100
    // over preferred sizes 30 and 100, the first takes min(50, 30) = 30 and the second 70.
    double dRemaining = dRequested;
    for (int i = 0; i < nAutoCount; ++i) dRemaining -= items[i].pDefinition->m_nMinSize;
    for (int i = nAutoCount; i < nCount; ++i) {
      D* pDefinition = items[i].pDefinition;
      double dShare = std::min(dRemaining / (nCount - i), items[i].dPreferred);
      if (dShare > pDefinition->m_nMinSize)
        pDefinition->m_nMinSize = std::max(pDefinition->m_nMinSize, GridTruncate(dShare));
      dRemaining -= dShare;
    }
  } else if (dRequested <= dRangeMax) {
    std::stable_sort(items.begin(), items.end(), [](const GridRangeItem& a, const GridRangeItem& b) {
      if (a.bUserAuto != b.bUserAuto) return a.bUserAuto < b.bUserAuto;
      return a.pDefinition->m_dSizeCache < b.pDefinition->m_dSizeCache;
    });
    // Everyone starts from the preferred size and grows toward the maximum, non-Auto definitions
    // first and lower maximums earlier. Two Autos at 20 with maximums 40 and 200 asked for 100
    // share 60: the first stops at 40 and the second goes to 60.
    double dRemaining = dRequested - dRangePreferred;
    int nNonAuto = nCount - nAutoCount;
    for (int i = 0; i < nCount; ++i) {
      D* pDefinition = items[i].pDefinition;
      // Past the others, an Auto definition grows from where it stands.
      double dPreferred = i < nNonAuto ? items[i].dPreferred : pDefinition->m_nMinSize;
      int nDivisor = i < nNonAuto ? nNonAuto - i : nCount - i;
      double dNew = std::min(dPreferred + dRemaining / nDivisor, pDefinition->m_dSizeCache);
      pDefinition->m_nMinSize = std::max(pDefinition->m_nMinSize, GridTruncate(dNew));
      // The stored, truncated size is subtracted, so a lost fraction moves on to the next
      // definition. Sharing 101 between two that start at 0 gives 50 and then 51, if their
      // maximums allow it.
      dRemaining -= pDefinition->m_nMinSize - dPreferred;
    }
  } else {
    // The request exceeds even the maximums, so these no longer hold. If none is above an equal
    // share, all get that share: Autos at 30 and 10 without maximums, asked for 100, both become
    // 50.
    double dEqual = dRequested / nCount;
    if (dMaxMax <= dEqual) {
      for (const GridRangeItem& item : items)
        item.pDefinition->m_nMinSize = std::max(item.pDefinition->m_nMinSize, GridTruncate(dEqual));
    } else {
      // The excess goes to definitions in proportion to how far they lie below the largest
      // maximum. Maximums 80 and 10 asked for 100 leave 10 over; the first stays at 80 and the
      // second gets 70 * 10 / 70 + 10 = 20.
      double dRemaining = dRequested - dRangeMax, dTotal = nCount * dMaxMax - dRangeMax;
      if (dTotal <= 0) return;
      for (const GridRangeItem& item : items) {
        double dCache = item.pDefinition->m_dSizeCache;
        item.pDefinition->m_nMinSize = std::max(
            item.pDefinition->m_nMinSize, GridTruncate((dMaxMax - dCache) * dRemaining / dTotal + dCache));
      }
    }
  }
}

// Sets m_dMeasureSize of the stars from what Auto and pixel definitions leave. On the way that
// field holds the weight, while m_dSizeCache holds first the sort key and then the sum of weights
// still to be served.
void CXTPMarkupGrid::ResolveStar(const Definitions& definitions, double dAvailable) {
  typedef CXTPMarkupDefinitionBase D;
  double dTaken = 0;
  std::vector<D*> stars;
  for (D* pDefinition : definitions) {
    if (pDefinition->m_nSizeType == D::sizeTypeAuto) dTaken += pDefinition->m_nMinSize;
    else if (pDefinition->m_nSizeType == D::sizeTypePixel) dTaken += pDefinition->m_dMeasureSize;
    if (pDefinition->m_nSizeType != D::sizeTypeStar) continue;
    stars.push_back(pDefinition);
    double dWeight = GridStarWeight(pDefinition);
    // A weightless star gets key 0 and so sorts to the front. It takes just its minimum, which is
    // counted before the others share the rest.
    if (dWeight == 0) {
      pDefinition->m_dMeasureSize = pDefinition->m_dSizeCache = 0;
    } else {
      pDefinition->m_dMeasureSize = dWeight;
      pDefinition->m_dSizeCache = GridStarSortKey(pDefinition, dWeight);
    }
  }
  if (stars.empty()) return;
  std::stable_sort(stars.begin(), stars.end(),
                   [](const D* a, const D* b) { return a->m_dSizeCache < b->m_dSizeCache; });
  // Each holds the weight of itself and all after it.
  double dSum = 0;
  for (size_t i = stars.size(); i-- > 0;) {
    dSum += stars[i]->m_dMeasureSize;
    stars[i]->m_dSizeCache = dSum;
  }
  for (D* pDefinition : stars) {
    double dWeight = pDefinition->m_dMeasureSize;
    int nSize;
    if (dWeight == 0) {
      nSize = pDefinition->m_nMinSize;
    } else {
      // Space 300 for a star of weight 1 with maximum 50 and one of weight 2 without: the first is
      // due 300 * 1 / 3 = 100 and is capped at 50, the second gets 250 * 2 / 2 = 250. With no
      // space left the share is 0 and the minimum applies.
      nSize = GridTruncate(std::max(dAvailable - dTaken, 0.0) * dWeight / pDefinition->m_dSizeCache);
      nSize = std::max(pDefinition->m_nMinSize, std::min(nSize, pDefinition->GetUserMaxSize()));
    }
    pDefinition->m_dMeasureSize = nSize;
    dTaken += nSize;
  }
}

// Leaves the arranged size in m_dSizeCache and the position in m_nFinalOffset, and needs the
// minimums from the last measure.
void CXTPMarkupGrid::SetFinalSize(const Definitions& definitions, int nFinal) {
  typedef CXTPMarkupDefinitionBase D;
  int nCount = static_cast<int>(definitions.size());
  if (nCount == 0) return;
  // Stars from the front in definition order, the others from the back.
  std::vector<D*> work(nCount);
  int nStars = 0, nBack = nCount;
  double dPreferredTotal = 0;
  for (D* pDefinition : definitions) {
    CXTPMarkupGridLength* pUserSize = pDefinition->GetUserSize();
    // The user's unit counts here, so a star that was measured as Auto in unbounded space shares
    // the final size as a star again.
    if (pUserSize->IsStar()) {
      work[nStars++] = pDefinition;
      double dWeight = GridStarWeight(pDefinition);
      if (dWeight == 0) {
        pDefinition->m_dMeasureSize = pDefinition->m_dSizeCache = 0;
      } else {
        pDefinition->m_dMeasureSize = dWeight;
        pDefinition->m_dSizeCache = GridStarSortKey(pDefinition, dWeight);
      }
    } else {
      work[--nBack] = pDefinition;
      double dUserSize = pUserSize->IsAuto() ? pDefinition->m_nMinSize : pUserSize->GetValue();
      pDefinition->m_dSizeCache = std::max<double>(
          pDefinition->m_nMinSize, std::min<double>(dUserSize, pDefinition->GetUserMaxSize()));
      dPreferredTotal += pDefinition->m_dSizeCache;
    }
  }
  if (nStars > 0) {
    std::stable_sort(work.begin(), work.begin() + nStars,
                     [](const D* a, const D* b) { return a->m_dSizeCache < b->m_dSizeCache; });
    double dSum = 0;
    for (int i = nStars; i-- > 0;) {
      dSum += work[i]->m_dMeasureSize;
      work[i]->m_dSizeCache = dSum;
    }
    for (int i = 0; i < nStars; ++i) {
      D* pDefinition = work[i];
      double dWeight = pDefinition->m_dMeasureSize;
      int nSize;
      if (dWeight == 0) {
        nSize = pDefinition->m_nMinSize;
      } else {
        nSize = GridTruncate(std::max(nFinal - dPreferredTotal, 0.0) * dWeight / pDefinition->m_dSizeCache);
        nSize = std::max(pDefinition->m_nMinSize, std::min(nSize, pDefinition->GetUserMaxSize()));
      }
      // From here m_dSizeCache is the final size, while m_dMeasureSize still holds the weight
      // until the next measure resets it.
      pDefinition->m_dSizeCache = nSize;
      dPreferredTotal += nSize;
    }
  }
  if (dPreferredTotal > nFinal) {
    // Too little room: stars give way first, never below their minimum.
    std::stable_sort(work.begin(), work.begin() + nStars, [](const D* a, const D* b) {
      return a->m_dSizeCache - a->m_nMinSize < b->m_dSizeCache - b->m_nMinSize;
    });
    // The amount is negative, and the stars with the least to give come first, so what they cannot
    // give up falls to later ones. Two equal stars with minimums 0 and 80 in 100 start at 50 and
    // 80; the second cannot shrink, so the first takes all of the -30 and ends at 20.
    double dRemaining = nFinal - dPreferredTotal;
    for (int i = 0; i < nCount; ++i) {
      D* pDefinition = work[i];
      double dOld = pDefinition->m_dSizeCache;
      double dNew = dOld + dRemaining / (nCount - i);
      // The size moves down or stays, never below the minimum. If all stand at their minimums, the
      // total remains larger than nFinal.
      dNew = std::min(std::max<double>(dNew, pDefinition->m_nMinSize), dOld);
      dRemaining -= dNew - dOld;
      pDefinition->m_dSizeCache = dNew;
    }
  }
  // Offsets follow definition order, not the sorted order of the work array. They add up truncated
  // sizes just as GetFinalSizeForRange does, so a cell ends exactly where the next begins: a size
  // of 33.5 counts as 33 in both.
  definitions[0]->m_nFinalOffset = 0;
  for (int i = 1; i < nCount; ++i) {
    long long nOffset = static_cast<long long>(definitions[i - 1]->m_nFinalOffset) +
                        GridTruncate(definitions[i - 1]->m_dSizeCache);
    definitions[i]->m_nFinalOffset = GridTruncate(static_cast<double>(nOffset));
  }
}

int CXTPMarkupGrid::GetFinalSizeForRange(const Definitions& definitions, int nStart, int nCount) {
  long long nSize = 0;
  for (int i = nStart; i < nStart + nCount; ++i) nSize += GridTruncate(definitions[i]->m_dSizeCache);
  return GridTruncate(static_cast<double>(nSize));
}

CSize CXTPMarkupGrid::ArrangeOverride(CSize szFinal) {
  int nChildren = GetChildCount();
  BOOL bDefinitions = m_pColumnDefinitions->GetCount() > 0 || m_pRowDefinitions->GetCount() > 0;
  // Without a usable cell cache from a measure with definitions, each child gets the whole area,
  // as in the grid without definitions.
  if (!bDefinitions || !m_bHasCellCache || m_arrDefinitionsU.empty() || m_arrDefinitionsV.empty()) {
    for (int i = 0; i < nChildren; ++i)
      if (CXTPMarkupUIElement* pChild = GetChild(i)) pChild->Arrange(CRect(0, 0, szFinal.cx, szFinal.cy));
    return szFinal;
  }
  SetFinalSize(m_arrDefinitionsU, szFinal.cx);
  SetFinalSize(m_arrDefinitionsV, szFinal.cy);
  for (int i = 0; i < nChildren; ++i) {
    CXTPMarkupUIElement* pChild = GetChild(i);
    if (!pChild) continue;
    if (i >= static_cast<int>(m_arrCells.size())) {
      // Added since the last measure: it waits for the next one.
      pChild->Arrange(CRect(0, 0, szFinal.cx, szFinal.cy));
      continue;
    }
    // The indexes and spans were clamped against these same arrays during measure, so they can be
    // used without another check. A cell changed since then keeps its old place until the grid is
    // measured again.
    const CellCache& cell = m_arrCells[i];
    int x = m_arrDefinitionsU[cell.nColumnIndex]->m_nFinalOffset;
    int y = m_arrDefinitionsV[cell.nRowIndex]->m_nFinalOffset;
    int cx = GetFinalSizeForRange(m_arrDefinitionsU, cell.nColumnIndex, cell.nColumnSpan);
    int cy = GetFinalSizeForRange(m_arrDefinitionsV, cell.nRowIndex, cell.nRowSpan);
    pChild->Arrange(CRect(x, y, x + cx, y + cy));
  }
  return szFinal;
}
