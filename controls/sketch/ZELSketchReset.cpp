// Returning a Sketch to an empty drawing before another one is loaded.
#include "controls/sketch/ZELSketchCtrl.h"

void CZELSketchCtrl::ResetDrawing() {
  m_ptCursor.m_fLineWidth = 2.0f;
  m_ptCursor.m_nLineStyle = 0;
  m_ptCursor.m_nLineType = SKETCH_LINE_STRAIGHT;
  m_ptCursor.m_nLineArrow = SKETCH_ARROW_NONE;
  m_fZoom = 1.0f;
  m_pHotObject = nullptr;
  m_pEraserFrom = nullptr;
  m_pEraserTo = nullptr;
  m_selection.RemoveAll(TRUE);
  m_rubberBandObjects.RemoveAll(TRUE);
  SetPageSize(0);
  // The history first: its actions may name objects of the layers.
  m_undo.Clear();
  m_pShapeStartAction = nullptr;
  m_layers.DeleteAll();
  m_aInsertedPoints.RemoveAll();
  m_nCurrentShape = -1;
  m_fontEditBox.DeleteObject();
  m_fontEditBox.CreatePointFont(70, L"Arial");
  LOGFONT lf = {};
  m_fontEditBoxBold.DeleteObject();
  if (m_fontEditBox.GetLogFont(&lf) != 0) {
    lf.lfWeight = FW_BOLD;
    m_fontEditBoxBold.CreateFontIndirect(&lf);
  }
}
