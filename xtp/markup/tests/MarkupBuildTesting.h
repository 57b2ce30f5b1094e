// The setup the markup tests share: every type registered before any test
// runs, and a document built from text with the builder's error kept.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupParser.h"
#include "xtp/markup/XTPMarkupType.h"

// Properties are registered before any object with values exists.
class MarkupTypeRegistration : public ::testing::Environment {
 public:
  void SetUp() override { CXTPMarkupType::RegisterAll(); }
};
inline ::testing::Environment* const g_markupTypeRegistration =
    ::testing::AddGlobalTestEnvironment(new MarkupTypeRegistration);

// The tree the builder makes of text (a new reference) or null; the builder's
// error text goes to pError when given.
inline CXTPMarkupUIElement* MarkupBuildText(CXTPMarkupBuilder& builder, const std::wstring& text,
                                            std::wstring* pError = nullptr) {
  CXTPMarkupParser parser;
  parser.SetText(text.c_str());
  CXTPMarkupUIElement* pRoot = builder.Build(&parser);
  if (pError) *pError = builder.GetErrorText();
  return pRoot;
}
