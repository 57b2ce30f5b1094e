// The Sketch's undo history and its actions.
#include "controls/sketch/ZELSketchUndo.h"

#include "controls/sketch/ZELSketchAccessor.h"
#include "controls/sketch/ZELSketchLayer.h"
#include "controls/sketch/ZELSketchPoint.h"
#include "controls/sketch/ZELSketchTextBox.h"

// --- Ownership of the plain actions ---

void CZELSketchActionAddObject::Discard(BOOL bUndone) {
  if (bUndone && m_bOut) delete m_pObject;
  m_pObject = nullptr;
}

void CZELSketchActionAddPoint::Discard(BOOL bUndone) {
  if (bUndone && m_bOut) delete m_pPoint;
  m_pPoint = nullptr;
}

void CZELSketchActionInsertPoint::Discard(BOOL bUndone) {
  if (bUndone && m_bOut) delete m_pPoint;
  m_pPoint = nullptr;
}

void CZELSketchActionRemoveObject::Discard(BOOL bUndone) {
  if (!bUndone && m_bOut) delete m_pObject;
  m_pObject = nullptr;
}

// --- Automatic actions ---

CZELSketchActionMoveObjects::CZELSketchActionMoveObjects(const CZELSketchSelectedObjects& selection,
                                                         float dx, float dy)
    : m_dx(dx), m_dy(dy) {
  m_objects.AddArray(selection);
}

CZELSketchActionScaleObjects::CZELSketchActionScaleObjects(
    const CZELSketchSelectedObjects& selection, float sx, float sy, float x0, float y0)
    : m_sx(sx), m_sy(sy), m_x0(x0), m_y0(y0) {
  m_objects.AddArray(selection);
}

void CZELSketchActionChangePointLocation::Undo() {
  m_pPoint->m_fX = m_fOldX;
  m_pPoint->m_fY = m_fOldY;
}

void CZELSketchActionChangePointLocation::Redo() {
  m_pPoint->m_fX = m_fNewX;
  m_pPoint->m_fY = m_fNewY;
}

void CZELSketchActionChangeLineType::Undo() { m_pPoint->m_nLineType = m_nOld; }
void CZELSketchActionChangeLineType::Redo() { m_pPoint->m_nLineType = m_nNew; }
void CZELSketchActionChangeLineArrow::Undo() { m_pPoint->m_nLineArrow = m_nOld; }
void CZELSketchActionChangeLineArrow::Redo() { m_pPoint->m_nLineArrow = m_nNew; }
void CZELSketchActionChangeLineWidth::Undo() { m_pPoint->m_fLineWidth = m_fOld < 0 ? 0 : m_fOld; }
void CZELSketchActionChangeLineWidth::Redo() { m_pPoint->m_fLineWidth = m_fNew < 0 ? 0 : m_fNew; }
void CZELSketchActionChangeLineStyle::Undo() { m_pPoint->m_nLineStyle = m_nOld; }
void CZELSketchActionChangeLineStyle::Redo() { m_pPoint->m_nLineStyle = m_nNew; }

CZELSketchActionChangeTextBox::CZELSketchActionChangeTextBox(IZELSketchAccessor* pControl,
                                                             CZELSketchTextBox* pTextBox,
                                                             LPCWSTR lpszOldText, int nOldAlignment,
                                                             const LOGFONTW& lfOld,
                                                             const CZELSketchRect& rcOld)
    : m_pControl(pControl),
      m_pTextBox(pTextBox),
      m_pszOldText(SketchCopyText(lpszOldText)),
      m_pszNewText(pTextBox->GetTextCopy()),
      m_nOldAlignment(nOldAlignment),
      m_nNewAlignment(pTextBox->m_nAlignment),
      m_lfOld(lfOld),
      m_lfNew(),
      m_rcOld(rcOld) {
  HWND hWnd = m_pControl->GetControlWindow();
  HDC hdc = ::GetDC(hWnd);
  pTextBox->GetLogFont(hdc, &m_lfNew);
  ::ReleaseDC(hWnd, hdc);
  pTextBox->GetBounds(m_rcNew);
}

CZELSketchActionChangeTextBox::~CZELSketchActionChangeTextBox() {
  delete[] m_pszOldText;
  delete[] m_pszNewText;
}

void CZELSketchActionChangeTextBox::Discard(BOOL) {
  delete[] m_pszOldText;
  delete[] m_pszNewText;
  m_pszOldText = m_pszNewText = nullptr;
}

void CZELSketchActionChangeTextBox::Apply(LPCWSTR lpszText, int nAlignment, const LOGFONTW& lf,
                                          const CZELSketchRect& rc) {
  HWND hWnd = m_pControl->GetControlWindow();
  HDC hdc = ::GetDC(hWnd);
  m_pTextBox->SetText(lpszText);
  m_pTextBox->m_nAlignment = nAlignment;
  m_pTextBox->SetFont(hdc, &lf);
  m_pTextBox->m_rcBox = rc;
  ::ReleaseDC(hWnd, hdc);
}

// --- The history ---

CZELSketchUndoHistory::CZELSketchUndoHistory() {
  m_arrActions.Add(new CZELSketchActionEmpty);
  m_arrActions.Add(new CZELSketchActionEmpty);
}

CZELSketchUndoHistory::~CZELSketchUndoHistory() {
  for (int i = 0; i < GetCount(); ++i) {
    CZELSketchAction* p = m_arrActions[i];
    p->Discard(i > m_nPosition);
    delete p;
  }
  m_arrActions.RemoveAll();
}

void CZELSketchUndoHistory::DeleteRange(int nFirst, int nCount, int nUndoneAfter) {
  if (nCount <= 0) return;
  for (int i = nFirst; i < nFirst + nCount; ++i) {
    CZELSketchAction* p = m_arrActions[i];
    p->Discard(i > nUndoneAfter);
    delete p;
  }
  m_arrActions.RemoveAt(nFirst, nCount);
}

void CZELSketchUndoHistory::TruncateRedo() {
  if (GetCount() < 3 || m_nPosition >= GetCount() - 1) return;
  // Everything from the position up to the last but one is undone.
  DeleteRange(m_nPosition, GetCount() - 1 - m_nPosition, m_nPosition - 1);
}

void CZELSketchUndoHistory::AddSeparator() {
  if (m_nPosition < 0 || m_nPosition >= GetCount()) return;
  // No step opens with two markers in a row.
  if (m_nPosition > 0 && m_arrActions[m_nPosition - 1]->GetType() < SKETCH_ACTION_AUTO) return;
  m_arrActions.InsertAt(m_nPosition, new CZELSketchActionSeparator);
  ++m_nPosition;
}

void CZELSketchUndoHistory::Insert(CZELSketchAction* pAction) {
  SketchReserveGrowth(m_arrActions);
  m_arrActions.InsertAt(m_nPosition, pAction);
  ++m_nPosition;
}

void CZELSketchUndoHistory::AddAction(CZELSketchAction* pAction) {
  if (pAction == nullptr) return;
  if (!m_bGroupOpen) {
    TruncateRedo();
    AddSeparator();
  }
  Insert(pAction);
}

void CZELSketchUndoHistory::AppendAction(CZELSketchAction* pAction) {
  if (pAction == nullptr) return;
  if (!m_bGroupOpen) TruncateRedo();
  Insert(pAction);
}

void CZELSketchUndoHistory::BeginGroup() {
  if (m_bGroupOpen) return;
  TruncateRedo();
  AddSeparator();
  m_bGroupOpen = true;
}

void CZELSketchUndoHistory::EndGroup() {
  if (!m_bGroupOpen) return;
  // A group that recorded nothing: its separator becomes the end marker.
  if (GetCount() > 1 && m_arrActions[GetCount() - 2]->GetType() < SKETCH_ACTION_AUTO) {
    --m_nPosition;
    delete m_arrActions[GetCount() - 1];
    m_arrActions.RemoveAt(GetCount() - 1);
  }
  m_bGroupOpen = false;
}

BOOL CZELSketchUndoHistory::CanUndo() const { return GetCount() >= 3 && m_nPosition >= 1; }

BOOL CZELSketchUndoHistory::CanRedo() const {
  return GetCount() > 2 && m_nPosition < GetCount() - 1;
}

CZELSketchAction* CZELSketchUndoHistory::Undo() {
  for (;;) {
    if (!(GetCount() > 2 && m_nPosition > 0)) return &m_empty;
    CZELSketchAction* p = m_arrActions[--m_nPosition];
    if (p->GetType() != SKETCH_ACTION_AUTO) return p;
    static_cast<CZELSketchAutoAction*>(p)->Undo();
  }
}

CZELSketchAction* CZELSketchUndoHistory::Redo() {
  for (;;) {
    if (!(GetCount() > 2 && m_nPosition < GetCount() - 1)) return &m_empty;
    CZELSketchAction* p = m_arrActions[++m_nPosition];
    if (p->GetType() != SKETCH_ACTION_AUTO) return p;
    static_cast<CZELSketchAutoAction*>(p)->Redo();
  }
}

void CZELSketchUndoHistory::DiscardLastStep() {
  bool bSeparatorRemoved = false;
  while (CanUndo() && !bSeparatorRemoved) {
    CZELSketchAction* p = m_arrActions[--m_nPosition];
    bSeparatorRemoved = p->GetType() == SKETCH_ACTION_SEPARATOR;
    p->Discard(FALSE);
    m_arrActions.RemoveAt(m_nPosition);
    delete p;
  }
}

void CZELSketchUndoHistory::Clear() {
  if (GetCount() < 3) return;
  DeleteRange(1, GetCount() - 2, m_nPosition);
  m_nPosition = 1;
}

BOOL CZELSketchUndoHistory::IsInTopStep(const CZELSketchAction* pAction) const {
  if (pAction == nullptr) return FALSE;
  for (int i = m_nPosition - 1; i >= 0 && i < GetCount(); --i) {
    const CZELSketchAction* p = m_arrActions[i];
    if (p == pAction) return TRUE;
    if (p->GetType() < SKETCH_ACTION_AUTO) return FALSE;
  }
  return FALSE;
}
