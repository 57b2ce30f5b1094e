/*
 * Holds a single content element in the Content dependency property and shows it as the only
 * visual child. The builder delivers content through AddContent, which wraps text in a block,
 * checks that no second child is added and only then stores it. GetContent reads the property each
 * time, so no separate pointer has to be kept in step.
 */
#include "xtp/markup/XTPMarkupContentControl.h"

#include "xtp/markup/XTPMarkupBorder.h"
#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupConverters.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupSingleChild.h"
#include "xtp/markup/XTPMarkupTextBlock.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupContentControl, CXTPMarkupControl)

CXTPMarkupDependencyProperty* CXTPMarkupContentControl::m_pContentProperty = nullptr;

void CXTPMarkupContentControl::RegisterMarkupClass() {
  // Text content becomes a text block, so that type has to be registered before Content can be
  // used.
  CXTPMarkupType::EnsureRegistered(MARKUP_TYPE(CXTPMarkupTextBlock));
  m_pContentProperty = CXTPMarkupDependencyProperty::Register(
      L"Content", MARKUP_TYPE(CXTPMarkupUIElement), MARKUP_TYPE(CXTPMarkupContentControl),
      new CXTPMarkupPropertyMetadata(nullptr, &CXTPMarkupConverters::ConvertContent,
                                     CXTPMarkupPropertyMetadata::MetadataAffectsMeasure));
}

CXTPMarkupUIElement* CXTPMarkupContentControl::GetContent() const {
  return MarkupDynamicCast<CXTPMarkupUIElement>(GetValue(m_pContentProperty));
}

CXTPMarkupVisual* CXTPMarkupContentControl::GetVisualChild(int nIndex) const {
  return nIndex == 0 ? GetContent() : nullptr;
}

CXTPMarkupThickness* CXTPMarkupContentControl::GetPadding() const {
  // One object shared by all controls without a padding; callers must neither change nor release
  // it.
  static CXTPMarkupThickness s_contentPaddingNone(0);
  CXTPMarkupThickness* p = MarkupDynamicCast<CXTPMarkupThickness>(GetValue(CXTPMarkupBorder::m_pPaddingProperty));
  return p ? p : &s_contentPaddingNone;
}

void CXTPMarkupContentControl::AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) {
  // The content's reference is taken over, but not when this raises.
  if (CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pContent)) {
    CXTPMarkupObject* pBlock = CXTPMarkupConverters::ConvertContent(pBuilder, pText);
    try {
      XTPMarkupCheckSingleChild(this, GetContent(), pBlock);
    } catch (...) {
      // The new block belongs to this method until SetValue; the text stays with the caller, so it
      // is not released here.
      pBlock->Release();
      throw;
    }
    pText->Release();
    SetValue(m_pContentProperty, pBlock);
    return;
  }
  // Checked before storing, so that a raise leaves the present content and the caller's reference
  // alone.
  XTPMarkupCheckSingleChild(this, GetContent(), pContent);
  SetValue(m_pContentProperty, pContent);
}
