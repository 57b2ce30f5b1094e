#include "xtp/report/XTPReportBehavior.h"

namespace {

// The modifier flags a scheme row names.
enum : unsigned { F = 1, FT = 2, S = 4, SK = 8, KS = 16, KF = 32 };

void SetModifier(CXTPReportBehaviorRowModifier* p, unsigned flags) {
  p->bFocusRow = (flags & F) != 0;
  p->bFocusRowTemporarily = (flags & FT) != 0;
  p->bSelectRow = (flags & S) != 0;
  p->bSelectRowWithKeys = (flags & SK) != 0;
  p->bKeepSelectedSelection = (flags & KS) != 0;
  p->bKeepSelectedFocus = (flags & KF) != 0;
}

}  // namespace

CXTPReportBehaviorRowMouseButton::CXTPReportBehaviorRowMouseButton(int nButton, int nDirection)
    : m_nButton(nButton), m_nDirection(nDirection) {
  None = new CXTPReportBehaviorRowModifier();
  Control = new CXTPReportBehaviorRowModifier();
  Shift = new CXTPReportBehaviorRowModifier();
}

CXTPReportBehaviorRowMouseButton::~CXTPReportBehaviorRowMouseButton() {
  delete Shift;
  delete Control;
  delete None;
}

CXTPReportBehaviorRowMouse::CXTPReportBehaviorRowMouse(int nDirection) {
  Left = new CXTPReportBehaviorRowMouseButton(1, nDirection);
  Right = new CXTPReportBehaviorRowMouseButton(3, nDirection);
}

CXTPReportBehaviorRowMouse::~CXTPReportBehaviorRowMouse() {
  delete Right;
  delete Left;
}

CXTPReportBehaviorRow::CXTPReportBehaviorRow() {
  MouseDown = new CXTPReportBehaviorRowMouse(0);
  MouseUp = new CXTPReportBehaviorRowMouse(1);
}

CXTPReportBehaviorRow::~CXTPReportBehaviorRow() {
  delete MouseUp;
  delete MouseDown;
}

CXTPReportNotifications::CXTPReportNotifications() {
  Populate = new CXTPReportNotificationsPopulate();
  SelectedRows = new CXTPReportNotificationsSelectedRows();
  Row = new CXTPReportNotificationsRow();
}

CXTPReportNotifications::~CXTPReportNotifications() {
  delete Row;
  delete SelectedRows;
  delete Populate;
}

CXTPReportBehavior::CXTPReportBehavior() {
  Row = new CXTPReportBehaviorRow();
  GroupRow = new CXTPReportBehaviorRow();
  Notifications = new CXTPReportNotifications();
  SetDefaultScheme();
}

CXTPReportBehavior::~CXTPReportBehavior() {
  delete Notifications;
  delete GroupRow;
  delete Row;
}

void CXTPReportBehavior::Reset(CXTPReportBehaviorRowMouseButton* pButton) {
  if (pButton == nullptr) return;
  for (CXTPReportBehaviorRowModifier* p : {pButton->None, pButton->Control, pButton->Shift}) {
    SetModifier(p, 0);
    p->bReserved1 = FALSE;
  }
  pButton->bFocusColumn = pButton->bEnsureVisible = pButton->bClick = FALSE;
  pButton->bContextMenu = pButton->bSpreadCheck = FALSE;
  pButton->bDragBegin = pButton->bDragCancel = pButton->bReserved = FALSE;
}

void CXTPReportBehavior::SetDefaultScheme() {
  m_dwScheme = xtpReportBehaviorDefault;
  CXTPReportBehaviorRowMouseButton* pLeftDown = Row->MouseDown->Left;
  Reset(pLeftDown);
  SetModifier(pLeftDown->None, F | S | KS | KF);
  SetModifier(pLeftDown->Control, F | S | SK | KS | KF);
  SetModifier(pLeftDown->Shift, F | S | SK);
  pLeftDown->bFocusColumn = pLeftDown->bEnsureVisible = pLeftDown->bDragBegin = TRUE;

  CXTPReportBehaviorRowMouseButton* pLeftUp = Row->MouseUp->Left;
  Reset(pLeftUp);
  SetModifier(pLeftUp->None, F | S);
  SetModifier(pLeftUp->Control, SK | KS | KF);
  SetModifier(pLeftUp->Shift, SK);
  pLeftUp->bClick = pLeftUp->bDragCancel = TRUE;

  CXTPReportBehaviorRowMouseButton* pRightDown = Row->MouseDown->Right;
  Reset(pRightDown);
  SetModifier(pRightDown->None, F | S | KS | KF);
  SetModifier(pRightDown->Control, F | S | SK | KS | KF);
  SetModifier(pRightDown->Shift, F | S | KS | KF);
  pRightDown->bFocusColumn = pRightDown->bEnsureVisible = TRUE;

  CXTPReportBehaviorRowMouseButton* pRightUp = Row->MouseUp->Right;
  Reset(pRightUp);
  SetModifier(pRightUp->Control, SK);
  SetModifier(pRightUp->Shift, SK | KS | KF);
  pRightUp->bContextMenu = TRUE;

  Notifications->Populate->bFocusChanging = TRUE;
  Notifications->Populate->bSelectionChanging = TRUE;
  Notifications->Populate->bSelectionChanged = TRUE;
}
