#include "xtp/report/XTPReportBorder.h"

namespace {

template <class T>
void DeleteBorderPart(T*& p) {
  if (p) {
    delete p;
    p = nullptr;
  }
}

CRect ShrinkBy(CRect rc, const CXTPReportThickness* pThickness) {
  if (pThickness == nullptr) return rc;
  rc.left += pThickness->m_nLeft;
  rc.top += pThickness->m_nTop;
  rc.right -= pThickness->m_nRight;
  rc.bottom -= pThickness->m_nBottom;
  return rc;
}

void FillBorderRect(CDC* pDC, int l, int t, int r, int b, COLORREF clr) {
  if (pDC == nullptr) return;
  const RECT rc = {l, t, r, b};
  HBRUSH hBrush = ::CreateSolidBrush(clr);
  ::FillRect(pDC->GetSafeHdc(), &rc, hBrush);
  ::DeleteObject(hBrush);
}

}  // namespace

CXTPReportBorder::CXTPReportBorder() {
  m_pMargin = new CXTPReportThickness();
  m_pBorderThickness = new CXTPReportThickness();
  m_pPadding = new CXTPReportThickness();
  m_pEdgeLeft = new CXTPReportBorderEdge();
  m_pEdgeTop = new CXTPReportBorderEdge();
  m_pEdgeRight = new CXTPReportBorderEdge();
  m_pEdgeBottom = new CXTPReportBorderEdge();
}

CXTPReportBorder::~CXTPReportBorder() {
  DeleteBorderPart(m_pMargin);
  DeleteBorderPart(m_pBorderThickness);
  DeleteBorderPart(m_pPadding);
  DeleteBorderPart(m_pEdgeLeft);
  DeleteBorderPart(m_pEdgeTop);
  DeleteBorderPart(m_pEdgeRight);
  DeleteBorderPart(m_pEdgeBottom);
}

void CXTPReportBorder::Draw(CDC* pDC, CRect rcBorder) {
  DrawHorizontal(pDC, rcBorder);
  DrawVertical(pDC, rcBorder);
}

void CXTPReportBorder::DrawHorizontal(CDC* pDC, CRect rc) {
  if (rc.bottom < rc.top) return;
  rc = ShrinkBy(rc, m_pMargin);
  const int nTop = m_pBorderThickness ? m_pBorderThickness->m_nTop : 0;
  const int nBottom = m_pBorderThickness ? m_pBorderThickness->m_nBottom : 0;
  if (nTop > 0) FillBorderRect(pDC, rc.left, rc.top, rc.right, rc.top + nTop, m_clrBorder);
  if (nBottom > 0) FillBorderRect(pDC, rc.left, rc.bottom - nBottom, rc.right, rc.bottom, m_clrBorder);
}

void CXTPReportBorder::DrawVertical(CDC* pDC, CRect rc) {
  if (rc.bottom < rc.top) return;
  rc = ShrinkBy(rc, m_pMargin);
  const int nLeft = m_pBorderThickness ? m_pBorderThickness->m_nLeft : 0;
  const int nRight = m_pBorderThickness ? m_pBorderThickness->m_nRight : 0;
  if (nLeft > 0) FillBorderRect(pDC, rc.left, rc.top, rc.left + nLeft, rc.bottom, m_clrBorder);
  if (nRight > 0) FillBorderRect(pDC, rc.right - nRight, rc.top, rc.right, rc.bottom, m_clrBorder);
}

CRect CXTPReportBorder::GetInnerRect(CRect rc) const {
  rc = ShrinkBy(rc, m_pMargin);
  rc = ShrinkBy(rc, m_pBorderThickness);
  return ShrinkBy(rc, m_pPadding);
}
