/*
 * Lets a layout element sit in a line of text by passing the inline protocol on to one child. The
 * text block asks for ranges of positions, and the child answers for the range that starts at 0.
 * SetChild is the one place where the child changes hands, for markup content and for destruction
 * alike.
 */
#include "xtp/markup/XTPMarkupInlineUIContainer.h"

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupUIElement.h"

IMPLEMENT_MARKUPCLASS(L"InlineUIContainer", CXTPMarkupInlineUIContainer, CXTPMarkupInline)

void CXTPMarkupInlineUIContainer::RegisterMarkupClass() {}

CXTPMarkupInlineUIContainer::CXTPMarkupInlineUIContainer() = default;

CXTPMarkupInlineUIContainer::~CXTPMarkupInlineUIContainer() { SetChild(nullptr); }

CXTPMarkupInlineUIContainer* CXTPMarkupInlineUIContainer::CreateContainer(CXTPMarkupContext* pContext) {
  // Without a context the container is made directly, so it can be used outside a loaded document.
  if (!pContext) return new CXTPMarkupInlineUIContainer();
  return static_cast<CXTPMarkupInlineUIContainer*>(
      pContext->CreateMarkupObject(MARKUP_TYPE(CXTPMarkupInlineUIContainer)));
}

// Takes over the caller's reference and adds none. Null just lets the present child go, as the
// destructor does.
void CXTPMarkupInlineUIContainer::SetChild(CXTPMarkupUIElement* pChild) {
  if (m_pChild) {
    // The parent link is cleared before the release, since the child may live on through other
    // references and must not point to this container.
    m_pChild->SetLogicalParent(nullptr);
    m_pChild->Release();
  }
  m_pChild = pChild;
  if (m_pChild) m_pChild->SetLogicalParent(this);
}

void CXTPMarkupInlineUIContainer::AddContent(CXTPMarkupBuilder*, CXTPMarkupObject* pContent) {
  if (CXTPMarkupUIElement* pElement = MarkupDynamicCast<CXTPMarkupUIElement>(pContent)) {
    SetChild(pElement);
    return;
  }
  CXTPMarkupBuilder::ThrowBuilderException(
      L"'%ls' object cannot be added to '%ls'. Object cannot be converted to type 'CXTPMarkupUIElement'",
      pContent ? pContent->GetType()->GetClassName() : L"", GetType()->GetClassName());
}

CXTPMarkupObject* CXTPMarkupInlineUIContainer::GetLogicalChild(int nIndex) const {
  return nIndex == 0 ? m_pChild : nullptr;
}

CXTPMarkupInputElement* CXTPMarkupInlineUIContainer::InputHitTest(CPoint point) const {
  // The child gets the first say; a point it does not claim still hits the container, so the
  // result is not null.
  if (m_pChild)
    if (CXTPMarkupInputElement* pHit = m_pChild->InputHitTest(point)) return pHit;
  return const_cast<CXTPMarkupInlineUIContainer*>(this);
}

void CXTPMarkupInlineUIContainer::Arrange(CRect rc, int nFrom, int) {
  if (nFrom == 0 && m_pChild) m_pChild->Arrange(rc);
}

CSize CXTPMarkupInlineUIContainer::Measure(CXTPMarkupDrawingContext* pDC, int nFrom, int) {
  if (nFrom != 0 || !m_pChild) return CSize(0, 0);
  // The large size lets the child take the room it wants instead of the width of the line.
  m_pChild->Measure(pDC, CSize(32000, 32000));
  return m_pChild->GetDesiredSize();
}

void CXTPMarkupInlineUIContainer::Render(CXTPMarkupDrawingContext* pDC, CRect, int nFrom, int) {
  // The rectangle is ignored because the child was already placed by Arrange.
  if (nFrom == 0 && m_pChild) m_pChild->Render(pDC);
}
