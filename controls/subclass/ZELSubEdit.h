// The record of a host edit box. For now it has the base record's
// behaviour (prompt, colours and balloon state, the private messages); the
// option and spin buttons, masks and drop-down lists build on it.
#pragma once

#include "controls/subclass/ZELSub.h"

class CZELSubEdit : public CZELSub {
  DECLARE_DYNAMIC(CZELSubEdit)

 public:
  CZELSubEdit() = default;
  ~CZELSubEdit() override = default;

  UINT GetType() override { return kSubTypeEdit; }
};
