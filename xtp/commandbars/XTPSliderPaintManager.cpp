#include "xtp/commandbars/XTPSliderPaintManager.h"

void CXTPSliderThemeOffice2007System::RefreshMetrics() {
  CXTPScrollBarPaintManager::RefreshMetrics();
  m_cxHScroll = 16;
  m_cyHScroll = 16;
  m_nThumbSize = 11;
}
