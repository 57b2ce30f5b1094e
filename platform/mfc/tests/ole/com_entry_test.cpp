// The barrier at COM entries: the body's answer passes through, framework
// exceptions answer their mapped code and are freed once, anything else
// answers E_UNEXPECTED.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <stdexcept>

#include "mfc/Core.h"
#include "mfc/ole/ComEntry.h"

namespace {

// Shared by the tests, and the mapping table also throws a CountedException, so a test that reads
// it sets it to zero first.
int g_deleted = 0;

class CountedException : public CException {
 public:
  ~CountedException() override { ++g_deleted; }
};

TEST(ComEntry, AnswersOfTheDefaultMapping) {
  struct Case {
    const char* what;
    std::function<HRESULT()> body;
    HRESULT expected;
  };
  // The throwing bodies spell out HRESULT because they have no return statement: they would be
  // deduced as void and not fit the std::function.
  const Case cases[] = {
      {"body's answer", [] { return S_FALSE; }, S_FALSE},
      {"OLE exception", []() -> HRESULT { AfxThrowOleException(STG_E_ACCESSDENIED); },
       STG_E_ACCESSDENIED},
      {"memory exception", []() -> HRESULT { AfxThrowMemoryException(); }, E_OUTOFMEMORY},
      {"not supported", []() -> HRESULT { AfxThrowNotSupportedException(); }, E_NOTIMPL},
      {"other framework exception", []() -> HRESULT { throw new CountedException; },
       E_UNEXPECTED},
      {"standard exception", []() -> HRESULT { throw std::runtime_error("x"); }, E_UNEXPECTED},
      {"plain value", []() -> HRESULT { throw 42; }, E_UNEXPECTED},
  };
  for (const Case& c : cases) EXPECT_EQ(zel::mfc::ComEntry(c.body), c.expected) << c.what;
}

TEST(ComEntry, MappingSeesTheExceptionWhichIsThenFreed) {
  g_deleted = 0;
  const CException* seen = nullptr;
  // Stays -1 if the mapping is never called, which sets that case apart from a call made before
  // any deletion.
  int deletedWhileMapping = -1;
  auto map = [&](const CException* e) {
    seen = e;
    deletedWhileMapping = g_deleted;
    return HRESULT(E_ABORT);
  };
  CountedException* thrown = nullptr;
  HRESULT hr = zel::mfc::ComEntry(
      [&]() -> HRESULT {
        thrown = new CountedException;
        throw thrown;
      },
      map);
  EXPECT_EQ(hr, E_ABORT);
  // Compares addresses only; the exception has been freed by now and must not be dereferenced.
  EXPECT_EQ(seen, thrown);
  EXPECT_EQ(deletedWhileMapping, 0);
  EXPECT_EQ(g_deleted, 1);
}

TEST(ComEntry, UnexpectedResultHidesTheKind) {
  // The default mapping would let this same code through, as the table above shows.
  EXPECT_EQ(zel::mfc::ComEntry([]() -> HRESULT { AfxThrowOleException(STG_E_ACCESSDENIED); },
                               &zel::mfc::UnexpectedResult),
            E_UNEXPECTED);
  // The mapping is for exceptions only; a returned result does not go through it.
  EXPECT_EQ(zel::mfc::ComEntry([] { return S_OK; }, &zel::mfc::UnexpectedResult), S_OK);
}

}  // namespace
