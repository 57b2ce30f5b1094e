// The markup builder: turns the parser's tokens into a tree of markup
// objects, converts attribute texts to property values, resolves markup
// extensions and resources, and keeps the system colours of one builder.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupContext;
class CXTPMarkupParser;
class CXTPMarkupUIElement;

// A builder error; thrown by pointer like every framework exception and
// freed by its catcher with Delete().
class CXTPMarkupBuilderException : public CSimpleException {
 public:
  // Messages longer than 255 characters are cut.
  explicit CXTPMarkupBuilderException(LPCWSTR lpszMessage);

  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                       PUINT pnHelpContext = nullptr) const override;
  LPCWSTR GetMessage() const { return m_szMessage; }

 private:
  WCHAR m_szMessage[256];
};

class CXTPMarkupBuilder {
 public:
  // Objects are made through the context when there is one.
  explicit CXTPMarkupBuilder(CXTPMarkupContext* pContext = nullptr);
  virtual ~CXTPMarkupBuilder();
  CXTPMarkupBuilder(const CXTPMarkupBuilder&) = delete;
  CXTPMarkupBuilder& operator=(const CXTPMarkupBuilder&) = delete;

  // Deeper documents fail: every later pass over the tree recurses.
  enum { kMaxNesting = 256 };

  // The root (a new reference) or null; on null GetErrorText says why.
  CXTPMarkupUIElement* Build(CXTPMarkupParser* pParser);
  LPCWSTR GetErrorText() const { return m_strError.c_str(); }

  // Raises a CXTPMarkupBuilderException with the formatted message ("%ls"
  // for wide texts).
  [[noreturn]] static void ThrowBuilderException(LPCWSTR lpszFormat, ...);

  // A new value of the property's type made from pValue (not taken): the
  // metadata's converter first, then the value type's ConvertFrom; raises
  // when neither gives one.
  CXTPMarkupObject* ConvertValue(CXTPMarkupDependencyProperty* pProperty, CXTPMarkupObject* pValue);

  // The text after "{"; a new reference, or null for an empty resource key.
  CXTPMarkupObject* ResolveMarkupExtension(LPCWSTR lpszText);
  // Searches the open objects innermost first, then the system colour keys.
  CXTPMarkupObject* FindResource(LPCWSTR lpszKey);
  CXTPMarkupObject* ResolveStaticMember(LPCWSTR lpszMember);
  // Cached for the builder's life (new references); index 0 ... 30.
  CXTPMarkupObject* GetSystemColor(int nIndex);
  CXTPMarkupObject* GetSystemBrush(int nIndex);

  // A new object of the type (a new reference).
  CXTPMarkupObject* CreateMarkupObject(CXTPMarkupType* pType) { return CreateObject(pType); }
  CXTPMarkupContext* GetMarkupContext() const { return m_pMarkupContext; }

 protected:
  virtual CXTPMarkupObject* CreateObject(CXTPMarkupType* pType);

 private:
  enum { kSystemColorCount = 31 };

  void RunTokens(CXTPMarkupParser* pParser, CXTPMarkupObject*& pRoot);
  // CXTPMarkupType::FindType, remembering the last few types found.
  CXTPMarkupType* FindElementType(LPCWSTR lpszName);
  void FlushText(CXTPMarkupObject* pTarget);
  void ReleaseStack();
  CXTPMarkupObject* GetSystemKey(int nIndex, BOOL bBrush);

  std::wstring m_strError;
  CXTPMarkupContext* m_pMarkupContext;
  std::vector<CXTPMarkupObject*> m_arrStack;
  std::wstring m_strText;
  bool m_bWhitespace = false;
  // The value between its making and its handing over, released on error.
  CXTPMarkupObject* m_pPending = nullptr;
  enum { kRecentTypes = 4 };
  CXTPMarkupType* m_arrRecentTypes[kRecentTypes] = {};
  int m_nNextRecentType = 0;
  CXTPMarkupObject* m_arrColors[kSystemColorCount] = {};
  CXTPMarkupObject* m_arrBrushes[kSystemColorCount] = {};
  CXTPMarkupObject* m_arrColorKeys[kSystemColorCount] = {};
  CXTPMarkupObject* m_arrBrushKeys[kSystemColorCount] = {};
};
