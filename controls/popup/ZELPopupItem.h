// An item of the Popup control, described by a delimited text of seven
// fields: place, image or caption, colours, font, alignment, hyperlink and
// button. It draws itself with its own fill, colour and image.
#pragma once

#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELImage.h"
#include "xtp/taskpanel/XTPPopupItem.h"

class CZELStringBuffer;

class CZELPopupItem : public CXTPPopupItem {
 public:
  CZELPopupItem();
  ~CZELPopupItem() override;

  void Draw(CDC* pDC) override;

  // Fields separated by chDelim, their parts by chDelim - 1; empty fields
  // change nothing.
  void SetProperties(const CString& strText, WCHAR chDelim);
  void WriteProperties(CZELStringBuffer& buffer, WCHAR chDelim);
  CString GetProperties(WCHAR chDelim);

  CColorFill m_fill;
  CColorString m_clrTextColor;  // None: the theme's text colour
  CZELImage m_image;

 private:
  void InvalidateOwner();
};
