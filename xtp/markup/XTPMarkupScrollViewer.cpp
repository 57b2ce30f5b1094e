#include "xtp/markup/XTPMarkupScrollViewer.h"

#include <algorithm>

#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupConverters.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupEventArgs.h"
#include "xtp/markup/XTPMarkupScrollBar.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"ScrollViewer", CXTPMarkupScrollViewer, CXTPMarkupContentControl)

CXTPMarkupDependencyProperty* CXTPMarkupScrollViewer::m_pVerticalScrollBarVisibilityProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupScrollViewer::m_pHorizontalScrollBarVisibilityProperty = nullptr;

void CXTPMarkupScrollViewer::RegisterMarkupClass() {
  typedef CXTPMarkupPropertyMetadata M;
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupScrollViewer);
  CXTPMarkupType::EnsureRegistered(MARKUP_TYPE(CXTPMarkupScrollBar));
  CXTPMarkupType::EnsureRegistered(MARKUP_TYPE(CXTPMarkupScrollBarGripper));
  m_pVerticalScrollBarVisibilityProperty = CXTPMarkupDependencyProperty::Register(
      L"VerticalScrollBarVisibility", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(nullptr, &CXTPMarkupConverters::ConvertScrollBarVisibility, M::MetadataAffectsMeasure));
  m_pHorizontalScrollBarVisibilityProperty = CXTPMarkupDependencyProperty::Register(
      L"HorizontalScrollBarVisibility", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(nullptr, &CXTPMarkupConverters::ConvertScrollBarVisibility, M::MetadataAffectsMeasure));
}

CXTPMarkupScrollViewer::CXTPMarkupScrollViewer() {
  SetValue(m_pClipToBoundsProperty, CXTPMarkupBool::CreateValue(TRUE));
}

CXTPMarkupScrollViewer::~CXTPMarkupScrollViewer() {
  ReleaseElement(m_pVerticalBar);
  ReleaseElement(m_pHorizontalBar);
  ReleaseElement(m_pGripper);
}

void CXTPMarkupScrollViewer::ReleaseElement(CXTPMarkupUIElement* pElement) {
  if (!pElement) return;
  pElement->SetLogicalParent(nullptr);
  pElement->Release();
}

int CXTPMarkupScrollViewer::GetVisualChildrenCount() const {
  return (GetContent() ? 1 : 0) + (m_pVerticalBar ? 1 : 0) + (m_pHorizontalBar ? 1 : 0) + (m_pGripper ? 1 : 0);
}

CXTPMarkupVisual* CXTPMarkupScrollViewer::GetVisualChild(int nIndex) const {
  // Content first, so the bars paint over it.
  CXTPMarkupVisual* const children[] = {GetContent(), m_pVerticalBar, m_pHorizontalBar, m_pGripper};
  for (CXTPMarkupVisual* pChild : children) {
    if (!pChild) continue;
    if (nIndex-- == 0) return pChild;
  }
  return nullptr;
}

int CXTPMarkupScrollViewer::GetVisibilityValue(CXTPMarkupDependencyProperty* pProperty, int nDefault) const {
  CXTPMarkupEnum* pValue = MarkupDynamicCast<CXTPMarkupEnum>(GetValue(pProperty));
  return pValue ? static_cast<int>(*pValue) : nDefault;
}

CXTPMarkupScrollBar* CXTPMarkupScrollViewer::CreateBar(BOOL bVertical) {
  CXTPMarkupContext* pContext = GetMarkupContext();
  CXTPMarkupScrollBar* pBar = static_cast<CXTPMarkupScrollBar*>(
      pContext ? pContext->CreateMarkupObject(MARKUP_TYPE(CXTPMarkupScrollBar))
               : MARKUP_TYPE(CXTPMarkupScrollBar)->CreateObject());
  pBar->SetOrientation(bVertical);
  pBar->SetLogicalParent(this);
  return pBar;
}

CSize CXTPMarkupScrollViewer::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  CXTPMarkupUIElement* pContent = GetContent();
  if (!pContent) return CSize(0, 0);
  int nVertical = GetVisibilityValue(m_pVerticalScrollBarVisibilityProperty, visibilityVisible);
  int nHorizontal = GetVisibilityValue(m_pHorizontalScrollBarVisibilityProperty, visibilityDisabled);
  int cw = nHorizontal != visibilityDisabled ? LayoutInfinity : szAvailable.cx;
  int ch = LayoutInfinity;
  int bw = 0, bh = 0;

  BOOL bVerticalBar = FALSE;
  if (nVertical == visibilityDisabled) {
    ch = szAvailable.cy;
  } else if (nVertical == visibilityAuto) {
    pContent->Measure(pDC, CSize(cw, LayoutInfinity));
    bVerticalBar = pContent->GetDesiredSize().cy > szAvailable.cy;
  } else {
    bVerticalBar = TRUE;
  }
  if (bVerticalBar) {
    if (!m_pVerticalBar) m_pVerticalBar = CreateBar(TRUE);
    m_pVerticalBar->Measure(pDC, szAvailable);
    bw = m_pVerticalBar->GetDesiredSize().cx;
    if (cw != LayoutInfinity) cw = std::max(cw - bw, 0);
  } else {
    ReleaseElement(m_pVerticalBar);
    m_pVerticalBar = nullptr;
    m_nVerticalOffset = 0;
  }

  BOOL bHorizontalBar = nHorizontal == visibilityVisible;
  if (nHorizontal == visibilityAuto) {
    pContent->Measure(pDC, CSize(cw, ch));
    bHorizontalBar = pContent->GetDesiredSize().cx > szAvailable.cx - bw;
  }
  if (!bHorizontalBar) {
    ReleaseElement(m_pHorizontalBar);
    m_pHorizontalBar = nullptr;
    m_nHorizontalOffset = 0;
  } else {
    if (!m_pHorizontalBar) m_pHorizontalBar = CreateBar(FALSE);
    m_pHorizontalBar->Measure(pDC, szAvailable);
    bh = m_pHorizontalBar->GetDesiredSize().cy;
    if (ch != LayoutInfinity) ch = std::max(ch - bh, 0);
  }

  if (m_pVerticalBar && m_pHorizontalBar) {
    if (!m_pGripper) {
      CXTPMarkupContext* pContext = GetMarkupContext();
      m_pGripper = static_cast<CXTPMarkupScrollBarGripper*>(
          pContext ? pContext->CreateMarkupObject(MARKUP_TYPE(CXTPMarkupScrollBarGripper))
                   : MARKUP_TYPE(CXTPMarkupScrollBarGripper)->CreateObject());
      m_pGripper->SetLogicalParent(this);
    }
  } else {
    ReleaseElement(m_pGripper);
    m_pGripper = nullptr;
  }

  pContent->Measure(pDC, CSize(cw, ch));
  CSize sz = pContent->GetDesiredSize();
  long long cx = static_cast<long long>(sz.cx) + bw, cy = static_cast<long long>(sz.cy) + bh;
  return CSize(static_cast<int>(std::min<long long>(szAvailable.cx, cx)),
               static_cast<int>(std::min<long long>(szAvailable.cy, cy)));
}

CSize CXTPMarkupScrollViewer::ArrangeOverride(CSize szFinal) {
  CXTPMarkupUIElement* pContent = GetContent();
  if (!pContent) return szFinal;
  int W = szFinal.cx, H = szFinal.cy;
  int vw = W - (m_pVerticalBar ? m_pVerticalBar->GetDesiredSize().cx : 0);
  int vh = H - (m_pHorizontalBar ? m_pHorizontalBar->GetDesiredSize().cy : 0);
  CSize szContent = pContent->GetDesiredSize();
  int dw = szContent.cx, dh = szContent.cy;
  if (m_pVerticalBar) {
    if (m_nVerticalOffset > 0 && dh < m_nVerticalOffset + vh) m_nVerticalOffset = std::max(dh - vh, 0);
    CXTPMarkupScrollBar::SCROLLINFO_VALUES info;
    info.nMax = dh - 1;
    info.nPage = vh;
    info.nPos = m_nVerticalOffset;
    m_pVerticalBar->SetScrollInfo(info);
    m_pVerticalBar->Arrange(CRect(W - m_pVerticalBar->GetDesiredSize().cx, 0, W, vh));
  }
  if (m_pHorizontalBar) {
    if (m_nHorizontalOffset > 0 && dw < m_nHorizontalOffset + vw) m_nHorizontalOffset = std::max(dw - vw, 0);
    CXTPMarkupScrollBar::SCROLLINFO_VALUES info;
    info.nMax = dw - 1;
    info.nPage = vw;
    info.nPos = m_nHorizontalOffset;
    m_pHorizontalBar->SetScrollInfo(info);
    m_pHorizontalBar->Arrange(CRect(0, H - m_pHorizontalBar->GetDesiredSize().cy, vw, H));
  }
  if (m_pGripper && m_pVerticalBar && m_pHorizontalBar)
    m_pGripper->Arrange(CRect(W - m_pVerticalBar->GetDesiredSize().cx, H - m_pHorizontalBar->GetDesiredSize().cy, W, H));
  int x = -m_nHorizontalOffset, y = -m_nVerticalOffset;
  pContent->Arrange(CRect(x, y, x + std::max(vw, dw), y + std::max(vh, dh)));
  return szFinal;
}

int CXTPMarkupScrollViewer::GetMaxOffset(BOOL bVertical) const {
  CXTPMarkupScrollBar* pBar = GetScrollBar(bVertical);
  if (!pBar) return 0;
  const CXTPMarkupScrollBar::SCROLLINFO_VALUES& info = pBar->GetScrollInfo();
  return std::max(info.nMax - std::max(info.nPage - 1, 0), 0);
}

void CXTPMarkupScrollViewer::SetOffset(BOOL bVertical, int nOffset) {
  if (!m_bArrangeDirty && !m_bNeverArranged) nOffset = std::min(nOffset, GetMaxOffset(bVertical));
  nOffset = std::max(nOffset, 0);
  int& nStored = bVertical ? m_nVerticalOffset : m_nHorizontalOffset;
  if (nOffset == nStored) return;
  nStored = nOffset;
  InvalidateArrange();
}

void CXTPMarkupScrollViewer::OnScroll(BOOL bVertical, int nCommand, int nTrackPos) {
  CXTPMarkupScrollBar* pBar = GetScrollBar(bVertical);
  if (!pBar) return;
  const CXTPMarkupScrollBar::SCROLLINFO_VALUES& info = pBar->GetScrollInfo();
  int p = info.nPos, nPage = info.nPage, m = GetMaxOffset(bVertical);
  int nNew = p;
  switch (nCommand) {
    case SB_LINEUP: nNew = std::max(p - kLineStep, 0); break;
    case SB_LINEDOWN: nNew = std::min(p + kLineStep, m); break;
    case SB_PAGEUP: nNew = std::max(p - nPage, 0); break;
    case SB_PAGEDOWN: nNew = std::min(p + nPage, m); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nNew = nTrackPos; break;
    case SB_TOP: nNew = 0; break;
    case SB_BOTTOM: nNew = m; break;
    default: break;
  }
  SetOffset(bVertical, nNew);
}

void CXTPMarkupScrollViewer::OnMouseWheel(CXTPMarkupMouseWheelEventArgs* pArgs) {
  SetOffset(TRUE, m_nVerticalOffset + (pArgs->GetDelta() < 0 ? kWheelStep : -kWheelStep));
  pArgs->SetHandled();
}
