// CSliderCtrl: the trackbar's messages.
#include "mfc/win/SliderCtrl.h"

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

CSliderCtrl::~CSliderCtrl() = default;

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  // The trackbar window class lives in the common controls library and has to be registered before
  // a window of that class can be created.
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&icc);
  return CWnd::Create(TRACKBAR_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}

namespace {
// LRESULT is 64 bits wide on 64-bit Windows, while the trackbar's positions and sizes are ints.
// Negative values survive the narrowing.
inline int TbInt(LRESULT l) { return static_cast<int>(l); }
}  // namespace

int CSliderCtrl::GetRangeMin() const { return TbInt(SendMessage(TBM_GETRANGEMIN, 0, 0)); }
int CSliderCtrl::GetRangeMax() const { return TbInt(SendMessage(TBM_GETRANGEMAX, 0, 0)); }
// Two separate queries, one for each end of the range.
void CSliderCtrl::GetRange(int& nMin, int& nMax) const {
  nMin = GetRangeMin();
  nMax = GetRangeMax();
}
void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw) {
  SendMessage(TBM_SETRANGEMIN, static_cast<WPARAM>(bRedraw), nMin);
}
void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw) {
  SendMessage(TBM_SETRANGEMAX, static_cast<WPARAM>(bRedraw), nMax);
}
void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw) {
  // TBM_SETRANGE packs both ends in 16 bits each; the two messages do not.
  SetRangeMin(nMin, FALSE);
  // The minimum was set without a redraw, so the control repaints at most once, after both ends
  // are in place.
  SetRangeMax(nMax, bRedraw);
}
int CSliderCtrl::GetPos() const { return TbInt(SendMessage(TBM_GETPOS, 0, 0)); }
// The TRUE in wParam makes the control move the thumb on screen as well as store the position.
void CSliderCtrl::SetPos(int nPos) { SendMessage(TBM_SETPOS, TRUE, nPos); }
void CSliderCtrl::GetSelection(int& nMin, int& nMax) const {
  nMin = TbInt(SendMessage(TBM_GETSELSTART, 0, 0));
  nMax = TbInt(SendMessage(TBM_GETSELEND, 0, 0));
}
void CSliderCtrl::SetSelection(int nMin, int nMax) {
  // As in SetRange, the first message leaves the screen alone and the second repaints with both
  // ends set. A selection shows only on a trackbar with the TBS_ENABLESELRANGE style.
  SendMessage(TBM_SETSELSTART, FALSE, nMin);
  SendMessage(TBM_SETSELEND, TRUE, nMax);
}
void CSliderCtrl::ClearSel(BOOL bRedraw) { SendMessage(TBM_CLEARSEL, static_cast<WPARAM>(bRedraw), 0); }
// The frequency matters only with the TBS_AUTOTICKS style: over a range of 0 to 100, a value of 10
// puts a tick at every tenth position.
void CSliderCtrl::SetTicFreq(int nFreq) { SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(nFreq), 0); }
int CSliderCtrl::GetNumTics() const { return TbInt(SendMessage(TBM_GETNUMTICS, 0, 0)); }
int CSliderCtrl::GetPageSize() const { return TbInt(SendMessage(TBM_GETPAGESIZE, 0, 0)); }
// Returns the previous page size, which lets a caller restore it later. SetLineSize does the same
// for the line size.
int CSliderCtrl::SetPageSize(int nSize) { return TbInt(SendMessage(TBM_SETPAGESIZE, 0, nSize)); }
int CSliderCtrl::GetLineSize() const { return TbInt(SendMessage(TBM_GETLINESIZE, 0, 0)); }
int CSliderCtrl::SetLineSize(int nSize) { return TbInt(SendMessage(TBM_SETLINESIZE, 0, nSize)); }
