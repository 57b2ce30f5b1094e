// Saving a control to a memory stream as a host saves its form, with the
// modified flag cleared, so that a test can see what marks it modified next.
#pragma once

#include <windows.h>
#include <ocidl.h>

#include <gtest/gtest.h>

namespace zel::testing {

inline ::testing::AssertionResult SavedClean(IPersistStreamInit* pPersist) {
  if (!pPersist) return ::testing::AssertionFailure() << "no IPersistStreamInit";
  IStream* pStm = nullptr;
  if (::CreateStreamOnHGlobal(nullptr, TRUE, &pStm) != S_OK)
    return ::testing::AssertionFailure() << "no memory stream";
  const HRESULT hr = pPersist->Save(pStm, TRUE);
  pStm->Release();
  if (hr != S_OK) return ::testing::AssertionFailure() << "Save answered " << std::hex << hr;
  if (pPersist->IsDirty() != S_FALSE) return ::testing::AssertionFailure() << "still modified after the save";
  return ::testing::AssertionSuccess();
}

}  // namespace zel::testing
