#include "controls/popup/ZELPopupCtrl.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "controls/popup/ZELPopupItem.h"
#include "controls/popup/ZELPopupTheme.h"
#include "controls/popup/ZELPopupThemeNames.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "mfc/ole/Members.h"

namespace {

// Window sizes the system can make and shape.
constexpr int kPopupMaxExtent = 32767;

constexpr const wchar_t* kPopupAnimationNames[] = {L"None", L"Fade", L"Slide", L"Unfold"};
constexpr const wchar_t* kPopupPointerNames[] = {L"None", L"Top", L"Bottom", L"Left", L"Right"};

int PopupClampExtent(int n) { return (std::min)((std::max)(n, 0), kPopupMaxExtent); }

int PopupAbs(int n) { return static_cast<int>((std::min)(std::llabs(static_cast<long long>(n)), 0x7FFFFFFFLL)); }

}  // namespace

IMPLEMENT_ZEL_CONTROL(CZELPopupCtrl, "ZEL.Popup.1", CLSID_ZELPopup, IDS_ZELPOPUP, IDB_ZELPOPUP)

#define ZEL_CONTROL_CLASS CZELPopupCtrl
#define ZEL_CONTROL_MEMBERS "controls/popup/ZELPopupMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELPopupCtrl, CZELOleBase)
ON_WM_CREATE()
ON_MESSAGE(XTP_WM_POPUPNOTIFY, OnPopupNotify)
ON_MESSAGE(ZEL_WM_POPUPHIDE, OnPopupHide)
END_MESSAGE_MAP()

CZELPopupCtrl::CZELPopupCtrl() {
  LOGFONT lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  lf.lfHeight = -11;
  m_fntDesign.CreateFontIndirect(&lf);
  InitializeIIDs(&DIID__DZELPopup, &DIID__DZELPopupEvents);
  m_bRememberPosition = 1;
  m_nSizeOffsetX = 0;
  m_nSizeOffsetY = 0;
}

CZELPopupCtrl::~CZELPopupCtrl() = default;

void CZELPopupCtrl::DoPropExchange(CPropExchange*) {}

CWnd* CZELPopupCtrl::ShowParent() { return GetSafeHwnd() ? this : nullptr; }

CZELPopupItem* CZELPopupCtrl::PopupItem(int nIndex) const {
  return dynamic_cast<CZELPopupItem*>(m_wndPopup.GetItem(nIndex));
}

CZELPopupTheme* CZELPopupCtrl::CustomTheme() const {
  return dynamic_cast<CZELPopupTheme*>(m_wndPopup.GetPaintManager());
}

// --- Window ---

int CZELPopupCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  m_bPaintBackground = 1;
  m_bPassFocusOn = 1;
  // The placeholder shows on the design form only.
  if (!m_bDesignForm) ShowWindow(SW_HIDE);
  m_wndPopup.RemoveAllItems();
  m_strTheme = L"MSN";
  return 0;
}

void CZELPopupCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  if (!m_bDesignForm) return;
  CRect rc(rcBounds);
  pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
  rc.DeflateRect(1, 1);
  pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  rc.DeflateRect(1, 1);
  CFont* pOldFont = pDC->SelectObject(&m_fntDesign);
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  pDC->DrawText(L"ZEL Popup Control", -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  pDC->SetBkMode(nOldMode);
  pDC->SelectObject(pOldFont);
}

LRESULT CZELPopupCtrl::OnPopupNotify(WPARAM wParam, LPARAM lParam) {
  if (wParam == XTP_POPUPN_CLICKED) {
    auto* pItem = reinterpret_cast<CXTPPopupItem*>(lParam);
    if (pItem) FireOnItemClick(pItem->m_nIndex + 1);
  } else if (wParam == XTP_POPUPN_STATECHANGED) {
    switch (m_wndPopup.GetPopupState()) {
      case xtpPopupStateClosed: FireOnHide(); break;
      case xtpPopupStateExpanding: FireOnExpanding(); break;
      case xtpPopupStateShow: FireOnShow(); break;
      case xtpPopupStateCollapsing: FireOnCollapsing(); break;
      default: break;
    }
  }
  return 1;
}

LRESULT CZELPopupCtrl::OnPopupHide(WPARAM, LPARAM) {
  FireOnHide();
  return 0;
}

// --- Properties ---

long CZELPopupCtrl::GetAllowMove() { return m_wndPopup.GetAllowMove() ? 1 : 0; }
void CZELPopupCtrl::SetAllowMove(long nValue) {
  m_wndPopup.AllowMove(nValue != 0);
  SetModifiedFlag(TRUE);
}

BSTR CZELPopupCtrl::GetAnimation() {
  const int n = m_wndPopup.GetPopupAnimation();
  return CString(n >= 0 && n < 4 ? kPopupAnimationNames[n] : L"None").AllocSysString();
}
void CZELPopupCtrl::SetAnimation(LPCTSTR lpszValue) {
  m_wndPopup.SetPopupAnimation(ParseEnumName(lpszValue, kPopupAnimationNames,
                                             static_cast<int>(std::size(kPopupAnimationNames))));
  SetModifiedFlag(TRUE);
}

long CZELPopupCtrl::GetAnimationDelay() { return static_cast<long>(m_wndPopup.GetAnimateDelay()); }
void CZELPopupCtrl::SetAnimationDelay(long nValue) {
  // Stored as given; the popup animates nothing for a negative delay.
  m_wndPopup.SetAnimateDelay(static_cast<UINT>(nValue));
  SetModifiedFlag(TRUE);
}

BSTR CZELPopupCtrl::GetBackground() {
  CZELPopupTheme* pCustom = CustomTheme();
  if (!pCustom) return CString().AllocSysString();
  CString s;
  s.Format(L"%s%c%s%c%s", pCustom->m_fillBackground.GetText().GetString(), g_chFM,
           pCustom->m_fillHot.GetText().GetString(), g_chFM, pCustom->m_fillPressed.GetText().GetString());
  return s.AllocSysString();
}
void CZELPopupCtrl::SetBackground(LPCTSTR lpszValue) {
  CZELPopupTheme* pCustom = CustomTheme();
  if (!pCustom) return;
  CStringArgs fields(lpszValue ? lpszValue : L"", g_chFM);
  CColorFill* fills[] = {&pCustom->m_fillBackground, &pCustom->m_fillHot, &pCustom->m_fillPressed};
  for (int i = 0; i < 3; ++i)
    if (!fields.GetAt(i).IsEmpty()) fills[i]->ParseText(fields.GetAt(i));
  SetModifiedFlag(TRUE);
}

BSTR CZELPopupCtrl::GetItemList() {
  CString s;
  for (int i = 0; i < m_wndPopup.GetItemCount(); ++i) {
    if (i) s += g_chFM;
    if (CZELPopupItem* pItem = PopupItem(i)) s += pItem->GetProperties(g_chVM);
  }
  return s.AllocSysString();
}
void CZELPopupCtrl::SetItemList(LPCTSTR lpszValue) {
  m_wndPopup.RemoveAllItems();
  AddItems(lpszValue);
}

BSTR CZELPopupCtrl::GetItem(LPCTSTR lpszIndex) {
  CZELPopupItem* pItem = PopupItem(_wtoi(lpszIndex ? lpszIndex : L"") - 1);
  return (pItem ? pItem->GetProperties(g_chFM) : CString()).AllocSysString();
}
void CZELPopupCtrl::SetItem(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  if (CZELPopupItem* pItem = PopupItem(_wtoi(lpszIndex ? lpszIndex : L"") - 1))
    pItem->SetProperties(lpszValue ? lpszValue : L"", g_chFM);
  SetModifiedFlag(TRUE);
}

long CZELPopupCtrl::GetOpacity() { return m_wndPopup.GetTransparency(); }
void CZELPopupCtrl::SetOpacity(long nValue) {
  m_wndPopup.SetTransparency(static_cast<int>((std::min)((std::max)(nValue, 0L), 255L)));
  SetModifiedFlag(TRUE);
}

BSTR CZELPopupCtrl::GetPointer() {
  CZELPopupTheme* pCustom = CustomTheme();
  const int n = pCustom ? pCustom->m_nPointer : zelPopupPointerNone;
  return CString(n >= 0 && n < 5 ? kPopupPointerNames[n] : L"None").AllocSysString();
}
void CZELPopupCtrl::SetPointer(LPCTSTR lpszValue) {
  CZELPopupTheme* pCustom = CustomTheme();
  if (!pCustom) return;
  pCustom->m_nPointer =
      ParseEnumName(lpszValue, kPopupPointerNames, static_cast<int>(std::size(kPopupPointerNames)));
  SetModifiedFlag(TRUE);
}

long CZELPopupCtrl::GetPreventMouseHoverActivate() { return m_wndPopup.GetPreventMouseHoverActivation() ? 1 : 0; }
void CZELPopupCtrl::SetPreventMouseHoverActivate(long nValue) {
  m_wndPopup.SetPreventMouseHoverActivation(nValue != 0);
}

long CZELPopupCtrl::GetRememberPosition() { return m_bRememberPosition; }
void CZELPopupCtrl::SetRememberPosition(long nValue) {
  m_bRememberPosition = nValue != 0 ? 1 : 0;
  SetModifiedFlag(TRUE);
}

long CZELPopupCtrl::GetShowDelay() { return m_wndPopup.GetShowDelay(); }
void CZELPopupCtrl::SetShowDelay(long nValue) {
  m_wndPopup.SetShowDelay(nValue <= 0 ? -1 : static_cast<int>(nValue));
  SetModifiedFlag(TRUE);
}

BSTR CZELPopupCtrl::GetSize() {
  const CSize sz = m_wndPopup.GetPopupSize();
  CString s;
  s.Format(L"%d%c%d%c%d%c%d", m_nSizeOffsetX, g_chFM, m_nSizeOffsetY, g_chFM, sz.cx, g_chFM, sz.cy);
  return s.AllocSysString();
}
void CZELPopupCtrl::SetSize(LPCTSTR lpszValue) {
  if (!lpszValue || !*lpszValue) return;
  CStringArgs fields(lpszValue, g_chFM);
  fields.Trim();
  CPoint pt = m_wndPopup.CalculatePosition();
  CSize sz = m_wndPopup.GetPopupSize();
  if (!fields.GetAt(0).IsEmpty()) {
    const int nX = PopupAbs(_wtoi(fields.GetAt(0)));
    pt.x += m_nSizeOffsetX - nX;
    m_nSizeOffsetX = nX;
  }
  if (!fields.GetAt(1).IsEmpty()) {
    const int nY = PopupAbs(_wtoi(fields.GetAt(1)));
    pt.y += m_nSizeOffsetY - nY;
    m_nSizeOffsetY = nY;
  }
  // Beyond what a window can be, creation and shaping would fail.
  if (!fields.GetAt(2).IsEmpty()) sz.cx = PopupClampExtent(_wtoi(fields.GetAt(2)));
  if (!fields.GetAt(3).IsEmpty()) sz.cy = PopupClampExtent(_wtoi(fields.GetAt(3)));
  m_wndPopup.SetPopupPos(pt);
  m_wndPopup.SetPopupSize(sz);
}

BSTR CZELPopupCtrl::GetTheme() { return m_strTheme.AllocSysString(); }
void CZELPopupCtrl::SetTheme(LPCTSTR lpszValue) {
  CString strName;
  CXTPPopupPaintManager* pTheme = CreatePopupTheme(lpszValue, strName);
  // The popup refreshes the new theme's metrics.
  m_wndPopup.SetTheme(pTheme);
  m_strTheme = strName;
  SetModifiedFlag(TRUE);
}

long CZELPopupCtrl::GetVisible() { return m_wndPopup.GetSafeHwnd() ? 1 : 0; }
void CZELPopupCtrl::SetVisible(long nValue) {
  if (nValue) {
    m_wndPopup.Show(ShowParent());
  } else if (m_wndPopup.GetPopupState() == xtpPopupStateShow) {
    m_wndPopup.KillTimer(XTP_TID_SHOWDELAY);
    m_wndPopup.OnCollapsing();
  }
}

// --- Methods ---

void CZELPopupCtrl::AddItems(LPCTSTR lpszNewValue) {
  CStringArgs fields(lpszNewValue ? lpszNewValue : L"", g_chFM);
  for (int i = 0; i < fields.GetCount(); ++i) {
    auto* pItem = new CZELPopupItem;
    m_wndPopup.AddItem(pItem);
    pItem->SetProperties(fields.GetAt(i), g_chVM);
  }
}

void CZELPopupCtrl::Close() { m_wndPopup.Close(); }

void CZELPopupCtrl::ShowAt(long nX, long nY) {
  const CSize sz = m_wndPopup.GetPopupSize();
  m_wndPopup.SetPopupPos(CPoint(static_cast<int>(nX) + sz.cx, static_cast<int>(nY) + sz.cy));
  m_wndPopup.Show(ShowParent());
}
