// The record of a host combo box: it can keep the mouse wheel from changing
// the selection.
#pragma once

#include "controls/subclass/ZELSub.h"

class CZELSubCombo : public CZELSub {
  DECLARE_DYNAMIC(CZELSubCombo)

 public:
  CZELSubCombo() = default;
  ~CZELSubCombo() override = default;

  UINT GetType() override { return kSubTypeCombo; }

  BYTE m_bNoWheel = 0;

 protected:
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  DECLARE_MESSAGE_MAP()
};
