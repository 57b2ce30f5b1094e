/*
 * Gives tests a tab strip whose effects can be read back as plain data. The overrides for
 * notifications append to vectors or raise a counter, so a test acts on the strip and then
 * compares the record; ClearRecord empties that record between steps but leaves tabs, icons and
 * settings alone. Tab geometry comes either from the paint manager, through Layout, or from
 * PlaceTabsInRow, which writes the rectangles directly. With the test appearance installed, an
 * item's m_dwData decides its length, which makes layouts independent of font metrics.
 */
#include "xtp/tabmanager/tests/XTPTestTabManager.h"

namespace {

const wchar_t kTestTabWindowClass[] = L"ZelTestTabStrip";

// Runs for each strip constructed. Once the class exists, RegisterClassW fails and the result is
// ignored, because CreateWindowExW needs just the name to be registered.
void RegisterTestTabWindowClass() {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = kTestTabWindowClass;
  ::RegisterClassW(&wc);
}

}  // namespace

CXTPTestTabManager::CXTPTestTabManager() : m_pPaintManager(new CXTPTabPaintManager()) {
  RegisterTestTabWindowClass();
  m_hWnd = ::CreateWindowExW(0, kTestTabWindowClass, L"tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             0, 0, 420, 240, nullptr, nullptr, ::GetModuleHandleW(nullptr),
                             nullptr);
}

CXTPTestTabManager::~CXTPTestTabManager() {
  // The tabs go while m_pPaintManager is still alive: a Reposition raised from here would run this
  // class's override, which may lay out through it.
  DeleteAllItems();
  if (m_hWnd) ::DestroyWindow(m_hWnd);
  m_pPaintManager->InternalRelease();
}

void CXTPTestTabManager::Reposition() {
  ++m_nRepositions;
  // Off by default, so a test can count repositions without its hand-placed rectangles being
  // overwritten. When on, the layout reuses the rectangle last given to Layout.
  if (m_bLayoutOnReposition) {
    CXTPTestScreenDC dc;
    m_pPaintManager->RepositionTabControl(this, &dc, m_rcLayout);
  }
}

void CXTPTestTabManager::RedrawControl(LPCRECT lpRect, BOOL bAnimate) {
  m_arrRedraws.emplace_back(lpRect ? CRect(lpRect) : CRect(0, 0, 0, 0), bAnimate);
}

BOOL CXTPTestTabManager::DrawIcon(CDC* pDC, CPoint pt, CXTPTabManagerItem* pItem, BOOL bDraw,
                                  CSize& szIcon) const {
  // With bDraw FALSE this just answers whether an icon is registered for the item's image index;
  // szIcon is read as the drawing size and not changed.
  if (!pItem) return FALSE;
  auto it = m_mapIcons.find(pItem->GetImageIndex());
  if (it == m_mapIcons.end()) return FALSE;
  if (bDraw) pItem->DrawImage(pDC, it->second.get(), CRect(pt, szIcon));
  return TRUE;
}

void CXTPTestTabManager::OnItemClick(CXTPTabManagerItem* pItem) {
  // Recorded before the base class handles the click, so the index is the one the tab had when
  // clicked.
  m_arrClicks.push_back(pItem->GetIndex());
  CXTPTabManager::OnItemClick(pItem);
}

void CXTPTestTabManager::OnSwapItems(CXTPTabManagerItem* pItem, CXTPTabManagerItem* pOther) {
  m_arrSwaps.emplace_back(pItem->GetIndex(), pOther->GetIndex());
}

void CXTPTestTabManager::OnItemReordered(CXTPTabManagerItem*, int nOldIndex, int nNewIndex) {
  m_arrReorders.push_back({nOldIndex, nNewIndex});
}

void CXTPTestTabManager::OnNavigateButtonClick(UINT nID) { m_arrButtonClicks.push_back(nID); }

void CXTPTestTabManager::AddTabs(int nCount) {
  for (int i = 0; i < nCount; ++i) {
    CXTPTabManagerItem* pItem = AddItem(GetItemCount());
    CString str;
    str.Format(L"Tab %d", pItem->GetIndex());
    pItem->SetCaption(str);
  }
}

void CXTPTestTabManager::Layout(CRect rcControl) {
  m_rcLayout = rcControl;
  CXTPTestScreenDC dc;
  m_pPaintManager->RepositionTabControl(this, &dc, rcControl);
}

void CXTPTestTabManager::PlaceTabsInRow(int nLength, int nHeight) {
  // The header is 100 pixels longer than the tabs, leaving empty strip to hit. Three tabs of
  // length 50 end at 150 in a header of 250.
  m_rcControl.SetRect(0, 0, nLength * GetItemCount() + 100, 200);
  m_rcHeaderRect.SetRect(0, 0, nLength * GetItemCount() + 100, nHeight);
  for (int i = 0; i < GetItemCount(); ++i) {
    CXTPTabManagerItem* pItem = GetItem(i);
    pItem->m_rcItem.SetRect(i * nLength, 0, (i + 1) * nLength, nHeight);
    pItem->m_nLength = pItem->m_nContentLength = nLength;
  }
}

void CXTPTestTabManager::SetIconColor(int nImage, COLORREF clr) {
  const int n = 16;
  HDC hScreen = ::GetDC(nullptr);
  HBITMAP hColor = ::CreateCompatibleBitmap(hScreen, n, n);
  // Created without initial bits, so its content is undefined until the BLACKNESS fill below; a
  // zero mask makes the whole icon opaque.
  HBITMAP hMask = ::CreateBitmap(n, n, 1, 1, nullptr);
  HDC hDC = ::CreateCompatibleDC(hScreen);
  HGDIOBJ hOld = ::SelectObject(hDC, hColor);
  RECT rc = {0, 0, n, n};
  HBRUSH hBrush = ::CreateSolidBrush(clr);
  ::FillRect(hDC, &rc, hBrush);
  // A mark in the top-left quarter shows which way the icon is turned.
  HBRUSH hMark = ::CreateSolidBrush(RGB(255, 255, 255));
  RECT rcMark = {0, 0, 4, 4};
  ::FillRect(hDC, &rcMark, hMark);
  ::SelectObject(hDC, hMask);
  ::PatBlt(hDC, 0, 0, n, n, BLACKNESS);
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  ::DeleteObject(hBrush);
  ::DeleteObject(hMark);
  ::ReleaseDC(nullptr, hScreen);
  ICONINFO ii = {TRUE, 0, 0, hMask, hColor};
  // CreateIconIndirect copies both bitmaps, so they are deleted here while the icon lives on in
  // pIcon.
  HICON hIcon = ::CreateIconIndirect(&ii);
  ::DeleteObject(hColor);
  ::DeleteObject(hMask);
  auto pIcon = std::make_unique<CXTPImageManagerIcon>(100 + nImage, n, n);
  pIcon->m_hNormal.SetIcon(hIcon);
  m_mapIcons[nImage] = std::move(pIcon);
}

void CXTPTestTabManager::ClearRecord() {
  m_nRepositions = 0;
  m_arrRedraws.clear();
  m_arrClicks.clear();
  m_arrSwaps.clear();
  m_arrReorders.clear();
  m_arrButtonClicks.clear();
}

int CXTPTestTabAppearance::GetButtonLength(CDC* pDC, CXTPTabManagerItem* pItem) {
  // Zero means "no fixed length" and falls back to real measuring, which is why AddTabsOfLength
  // hides a tab of length 0 instead.
  if (pItem->m_dwData) return static_cast<int>(pItem->m_dwData);
  return CXTPTabThemeOffice2000::GetButtonLength(pDC, pItem);
}

void CXTPTestTabAppearance::DrawSingleButton(CDC* pDC, CXTPTabManagerItem* pItem) {
  m_arrDrawn.push_back(pItem->GetIndex());
  if (m_bDraw) CXTPTabThemeOffice2000::DrawSingleButton(pDC, pItem);
}

void CXTPTestTabAppearance::DrawText(CDC* pDC, CXTPTabManager* pManager, const CString& str,
                                     LPRECT lpRect, UINT nFormat) {
  // Measuring calls carry DT_CALCRECT and are passed on unrecorded, so m_arrTexts holds just what
  // was drawn.
  if (!(nFormat & DT_CALCRECT)) m_arrTexts.emplace_back(str, nFormat);
  CXTPTabThemeOffice2000::DrawText(pDC, pManager, str, lpRect, nFormat);
}

CXTPTestTabAppearance* CXTPTestTabManager::UseTestAppearance() {
  auto* p = new CXTPTestTabAppearance();
  m_pPaintManager->SetAppearanceSet(p, 0);
  return p;
}

void CXTPTestTabManager::AddTabsOfLength(const std::vector<int>& arrLengths) {
  for (int nLength : arrLengths) {
    CXTPTabManagerItem* pItem = AddItem(GetItemCount());
    pItem->m_dwData = static_cast<DWORD_PTR>(nLength);
    if (nLength == 0) pItem->m_bVisible = FALSE;
  }
}
