// Controls that only show something: a text label, a label whose caption
// is markup, and a picture of the control's icon.
#pragma once

#include "xtp/commandbars/XTPControl.h"

class CXTPMarkupContext;
class CXTPMarkupUIElement;

class CXTPControlLabel : public CXTPControl {
  DECLARE_SERIAL(CXTPControlLabel)

 public:
  CXTPControlLabel();

  // A label never shows as selected.
  int GetSelected() const override { return 0; }
  void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
};

class CXTPControlMarkupLabel : public CXTPControlLabel {
  DECLARE_SERIAL(CXTPControlMarkupLabel)

 public:
  CXTPControlMarkupLabel();
  ~CXTPControlMarkupLabel() override;

  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  void OnRefresh() override { RebuildMarkup(); }
  void OnCaptionChanged() override { RebuildMarkup(); }

  // The parsed caption; none when it is not markup.
  CXTPMarkupUIElement* GetMarkupElement() const { return m_pMarkupElement; }

 private:
  void RebuildMarkup();
  void ReleaseMarkup();
  void ApplyFont(CDC* pDC, COLORREF clrText);

  CXTPMarkupContext* m_pMarkupContext = nullptr;  // one reference
  CXTPMarkupUIElement* m_pMarkupElement = nullptr;  // one reference
};

class CXTPControlBitmap : public CXTPControlLabel {
  DECLARE_SERIAL(CXTPControlBitmap)

 public:
  CXTPControlBitmap() = default;

  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;

 private:
  CXTPImageManagerIcon* FindPicture() const;
};
