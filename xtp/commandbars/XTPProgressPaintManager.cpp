#include "xtp/commandbars/XTPProgressPaintManager.h"

CXTPProgressPaintManager::CXTPProgressPaintManager(CXTPPaintManager* pPaintManager)
    : m_pPaintManager(pPaintManager) {}

void CXTPProgressPaintManager::DrawProgress(CDC*, CXTPProgressBase*) {}

void CXTPProgressPaintManager::RefreshMetrics() {}
