// The predrawn-object properties dialog.
#include "controls/sketch/ZELSketchPredrawnPropsDlg.h"

#include <commctrl.h>

#include "controls/sketch/ZELSketchIds.h"

namespace {

// Shown by "More", hidden by "Less".
constexpr int kMoreControls[] = {
    IDC_SKETCH_PD_ALLOW_DELETE,  IDC_SKETCH_PD_ALLOW_MODIFY,  IDC_SKETCH_PD_INFLATE_LEFT,
    IDC_SKETCH_PD_INFLATE_TOP,   IDC_SKETCH_PD_INFLATE_RIGHT, IDC_SKETCH_PD_INFLATE_BOTTOM,
    IDC_SKETCH_PD_HOTSPOT_X,     IDC_SKETCH_PD_HOTSPOT_Y,     IDC_SKETCH_PD_SPIN_LEFT,
    IDC_SKETCH_PD_SPIN_TOP,      IDC_SKETCH_PD_SPIN_RIGHT,    IDC_SKETCH_PD_SPIN_BOTTOM,
    IDC_SKETCH_PD_SPIN_X,        IDC_SKETCH_PD_SPIN_Y,        IDC_SKETCH_PD_INFLATE_GROUP,
    IDC_SKETCH_PD_HOTSPOT_GROUP,
};

// These controls are also in kMoreControls, so a new spin control belongs in both lists.
constexpr int kSpins[] = {IDC_SKETCH_PD_SPIN_LEFT,  IDC_SKETCH_PD_SPIN_TOP,
                          IDC_SKETCH_PD_SPIN_RIGHT, IDC_SKETCH_PD_SPIN_BOTTOM,
                          IDC_SKETCH_PD_SPIN_X,     IDC_SKETCH_PD_SPIN_Y};

// The captions double as the dialog's state: OnMoreLess compares the button's text with kMore. The
// button in the template must therefore start with exactly this text.
constexpr wchar_t kMore[] = L"&More >>";
constexpr wchar_t kLess[] = L"<< &Less";

void ExchangeRange(CDataExchange* pDX, int nIDC, int& value) {
  // The check has to follow its own transfer directly, because MFC returns the focus to the
  // control exchanged last when a check fails. The cast turns -1 into 4294967295, which the upper
  // limit rejects.
  DDX_Text(pDX, nIDC, value);
  DDV_MinMaxUInt(pDX, static_cast<UINT>(value), 0, 1024);
}

}  // namespace

BEGIN_MESSAGE_MAP(CZELSketchPredrawnPropsDlg, CDialog)
ON_EN_UPDATE(IDC_SKETCH_PD_NAME, OnUpdateName)
ON_BN_CLICKED(IDC_SKETCH_PD_MORE, OnMoreLess)
END_MESSAGE_MAP()

CZELSketchPredrawnPropsDlg::CZELSketchPredrawnPropsDlg(CWnd* pParent)
    : CDialog(IDD_SKETCH_PREDRAWN_PROPS, pParent) {
  // The template's up-down controls need their class.
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_UPDOWN_CLASS};
  ::InitCommonControlsEx(&icc);
}

// Runs in both directions, filling the controls on opening and the members on OK. A failed range
// check ends the exchange at that field, with the members above it already updated.
void CZELSketchPredrawnPropsDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_SKETCH_PD_NAME, m_strName);
  DDX_Check(pDX, IDC_SKETCH_PD_RESIZE_WIDTH, m_bResizeWidth);
  DDX_Check(pDX, IDC_SKETCH_PD_RESIZE_HEIGHT, m_bResizeHeight);
  DDX_Check(pDX, IDC_SKETCH_PD_BLOCKS_BEHIND, m_bBlocksBehind);
  DDX_Check(pDX, IDC_SKETCH_PD_ALLOW_DELETE, m_bAllowDelete);
  DDX_Check(pDX, IDC_SKETCH_PD_ALLOW_MODIFY, m_bAllowModify);
  ExchangeRange(pDX, IDC_SKETCH_PD_INFLATE_BOTTOM, m_nInflateBottom);
  ExchangeRange(pDX, IDC_SKETCH_PD_INFLATE_LEFT, m_nInflateLeft);
  ExchangeRange(pDX, IDC_SKETCH_PD_INFLATE_RIGHT, m_nInflateRight);
  ExchangeRange(pDX, IDC_SKETCH_PD_INFLATE_TOP, m_nInflateTop);
  ExchangeRange(pDX, IDC_SKETCH_PD_HOTSPOT_X, m_nHotSpotX);
  ExchangeRange(pDX, IDC_SKETCH_PD_HOTSPOT_Y, m_nHotSpotY);
}

void CZELSketchPredrawnPropsDlg::Resize(int dy) {
  CRect rc;
  GetWindowRect(&rc);
  // SWP_NOMOVE makes the two zeros for the position ignored, so the top left corner stays.
  SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height() + dy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CZELSketchPredrawnPropsDlg::OnInitDialog() {
  // The base class loads the members into the controls, so it has to run before OnUpdateName reads
  // the name.
  CDialog::OnInitDialog();
  // The dialog opens in its short form, as after "Less".
  Resize(-kMoreHeight);
  // The limits repeat those in ExchangeRange; change both together.
  for (int nID : kSpins) SendDlgItemMessage(nID, UDM_SETRANGE32, 0, 1024);
  OnUpdateName();
  return TRUE;
}

// OK is available while the name has at least one character; blanks count.
void CZELSketchPredrawnPropsDlg::OnUpdateName() {
  CWnd* pName = GetDlgItem(IDC_SKETCH_PD_NAME);
  CWnd* pOK = GetDlgItem(IDOK);
  if (pName != nullptr && pOK != nullptr) pOK->EnableWindow(pName->GetWindowTextLength() > 0);
}

void CZELSketchPredrawnPropsDlg::OnMoreLess() {
  CString strText;
  GetDlgItemText(IDC_SKETCH_PD_MORE, strText);
  const bool bMore = strText == kMore;
  SetDlgItemText(IDC_SKETCH_PD_MORE, bMore ? kLess : kMore);
  // Both directions use the same amount, so repeated clicks return to the same two heights.
  Resize(bMore ? kMoreHeight : -kMoreHeight);
  for (int nID : kMoreControls) {
    CWnd* pWnd = GetDlgItem(nID);
    if (pWnd != nullptr) pWnd->ShowWindow(bMore ? SW_SHOW : SW_HIDE);
  }
}
