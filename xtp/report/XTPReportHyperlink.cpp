#include "xtp/report/XTPReportHyperlink.h"

#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/report/XTPReportLimits.h"

CXTPReportHyperlink::CXTPReportHyperlink(int nStart, int nLength)
    : m_rcHyperSpot(0, 0, 0, 0), m_nHyperTextBegin(nStart), m_nHyperTextLen(nLength) {}

void CXTPReportHyperlink::DoPropExchange(CXTPPropExchange* pPX) {
  pPX->ExchangeProp(L"HyperTextBegin", VT_I4, &m_nHyperTextBegin);
  pPX->ExchangeProp(L"HyperTextLen", VT_I4, &m_nHyperTextLen);
}

CXTPReportHyperlinks::~CXTPReportHyperlinks() { RemoveAll(); }

void CXTPReportHyperlinks::RemoveAll() {
  for (int i = GetCount() - 1; i >= 0; i--) {
    if (CXTPReportHyperlink* pLink = m_arrElements[i]) pLink->InternalRelease();
  }
  m_arrElements.RemoveAll();
}

void CXTPReportHyperlinks::RemoveAt(int nIndex) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  if (CXTPReportHyperlink* pLink = m_arrElements[nIndex]) pLink->InternalRelease();
  m_arrElements.RemoveAt(nIndex);
}

void CXTPReportHyperlinks::CopyFrom(CXTPReportHyperlinks* pSource) {
  if (pSource == this) return;
  RemoveAll();
  if (pSource == nullptr) return;
  for (int i = 0; i < pSource->GetCount(); i++) {
    CXTPReportHyperlink* pLink = pSource->m_arrElements[i];
    if (pLink == nullptr) continue;
    pLink->InternalAddRef();
    Add(pLink);
  }
}

void CXTPReportHyperlinks::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPPropExchangeEnumeratorPtr pEnumerator(pPX->GetEnumerator(L"Hyperlink"));
  if (!pEnumerator) return;
  DWORD nStored = 0;
  for (int i = 0; pPX->IsStoring() && i < GetCount(); i++)
    if (m_arrElements[i]) nStored++;
  POSITION pos = pEnumerator->GetPosition(nStored);
  if (pPX->IsStoring()) {
    for (int i = 0; i < GetCount() && pos; i++) {
      CXTPReportHyperlink* pLink = m_arrElements[i];
      if (pLink == nullptr) continue;
      CXTPPropExchangeSection secLink(pEnumerator->GetNext(pos));
      if (secLink) pLink->DoPropExchange(secLink);
    }
    return;
  }
  if (pEnumerator->ItemCount() > XTP_REPORT_MAX_LOADED_HYPERLINKS)
    AfxThrowArchiveException(CArchiveException::genericException);
  while (pos) {
    CXTPPropExchangeSection secLink(pEnumerator->GetNext(pos));
    if (!secLink) break;
    CXTPReportHyperlink* pLink = new CXTPReportHyperlink(0, 0);
    try {
      pLink->DoPropExchange(secLink);
    } catch (...) {
      pLink->InternalRelease();
      throw;
    }
    Add(pLink);
  }
}
