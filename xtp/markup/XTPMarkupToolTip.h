// The Markup tooltip style: the tool text is parsed as markup, measured for
// the tip's maximum width and rendered over the Office background; a text
// that is no markup is measured and drawn as plain text.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/common/XTPToolTipStyles.h"

class CXTPMarkupContext;
class CXTPMarkupUIElement;

class CXTPToolTipContext::CMarkupToolTip : public CXTPToolTipContext::COfficeToolTip {
 public:
  explicit CMarkupToolTip(CXTPToolTipContext* pContext);
  ~CMarkupToolTip() override;

  CSize CalcToolSize(TOOLITEM* pToolItem) override;
  void DrawEntry(CDC* pDC, TOOLITEM* pToolItem, CRect rc) override;

  // Borrowed; null while the shown tip is plain text.
  CXTPMarkupUIElement* GetMarkupElement() const { return m_pUIElement; }
  CXTPMarkupContext* GetMarkupContext() const { return m_pMarkupContext; }

 protected:
  CXTPMarkupUIElement* m_pUIElement = nullptr;
  CXTPMarkupContext* m_pMarkupContext;
};

// Makes tooltip contexts build the markup window for the Markup style; the
// library's start-up calls it once.
void XTPMarkupInstallToolTipCreator();
