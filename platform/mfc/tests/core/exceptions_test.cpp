/*
 * Exercises the framework's exception classes: the helpers that throw them, who frees them, their
 * message texts, the mapping of system errors to causes and HRESULTs, the TRY/CATCH macros, and
 * the exception raised when operator new fails. Most tests pass a lambda to Caught, which hands
 * back the thrown pointer, and read its text through MessageOf. A caught pointer belongs to the
 * test, which ends it with Delete() and not with the delete operator, because Delete() honours
 * m_bAutoDelete. Counters, the report hook and the new handler are process-wide, so tests set them
 * to a known state before use and put hooks back afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "mfc/core/Exceptions.h"

namespace {

// Counts destructions, to see who frees an exception.
int g_destroyed = 0;
// Overrides nothing but the destructor, so it also serves as an exception that has only what
// CException itself provides.
class CCountedException : public CException {
 public:
  ~CCountedException() override { ++g_destroyed; }
};

// Gives an empty string when GetErrorMessage reports failure. Texts are limited to 255 characters
// here, as the buffer also holds the terminator.
std::wstring MessageOf(const CException& e, UINT* help = nullptr) {
  wchar_t buffer[256];
  // A marker that is not the terminator. If the call fails, the check below then shows that
  // GetErrorMessage itself emptied the buffer and did not just leave it alone.
  buffer[0] = L'?';
  if (!e.GetErrorMessage(buffer, 256, help)) {
    EXPECT_EQ(buffer[0], L'\0');
    return std::wstring();
  }
  return buffer;
}

// Runs f, expects a framework exception, returns it (caller deletes).
CException* Caught(const std::function<void()>& f) {
  // Only CException pointers are taken. A std::bad_alloc, for instance, leaves this function
  // uncaught and fails the test that way.
  try {
    f();
  } catch (CException* e) {
    return e;
  }
  // ADD_FAILURE records the failure but does not leave the function, so the caller still receives
  // a null pointer.
  ADD_FAILURE() << "nothing thrown";
  return nullptr;
}

// Covers the helpers that allocate a new object for each throw. AfxThrowMemoryException is not in
// the table, since it throws one shared object; the next test deals with it.
TEST(Exceptions, HelpersThrowHeapObjectsOfTheirClass) {
  struct Case {
    const char* name;
    std::function<void()> throwIt;
    const CRuntimeClass* cls;
  };
  const Case cases[] = {
      {"not supported", [] { AfxThrowNotSupportedException(); },
       RUNTIME_CLASS(CNotSupportedException)},
      {"invalid arg", [] { AfxThrowInvalidArgException(); }, RUNTIME_CLASS(CInvalidArgException)},
      {"resource", [] { AfxThrowResourceException(); }, RUNTIME_CLASS(CResourceException)},
      {"user", [] { AfxThrowUserException(); }, RUNTIME_CLASS(CUserException)},
      {"file", [] { AfxThrowFileException(CFileException::badPath); },
       RUNTIME_CLASS(CFileException)},
      {"archive", [] { AfxThrowArchiveException(CArchiveException::badClass); },
       RUNTIME_CLASS(CArchiveException)},
      {"ole", [] { AfxThrowOleException(E_FAIL); }, RUNTIME_CLASS(COleException)},
      {"dispatch", [] { AfxThrowOleDispatchException(1, L"x"); },
       RUNTIME_CLASS(COleDispatchException)},
  };
  // Keeps the objects alive together until the loop ends. If each were deleted at once, the heap
  // could give its address to the next one, and counting distinct pointers would prove nothing.
  std::set<CException*> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CException* e = Caught(c.throwIt);
    ASSERT_NE(e, nullptr);
    // Compares the address of the class descriptor, so the exact class is required; the IsKindOf
    // check after it accepts any descendant of CException.
    EXPECT_EQ(e->GetRuntimeClass(), c.cls);
    EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_TRUE(e->m_bAutoDelete);
    EXPECT_FALSE(e->IsSerializable());
    seen.insert(e);
  }
  // Eight cases must leave eight different addresses, which rules out a helper that throws the
  // same object as another.
  EXPECT_EQ(seen.size(), std::size(cases));
  for (CException* e : seen) e->Delete();
}

// Goes through three lifetimes: a heap object that Delete() frees, a stack object that it must
// leave alone, and the shared memory exception that outlives its handlers.
TEST(Exceptions, DeleteFreesHeapExceptionsButKeepsStaticOnes) {
  g_destroyed = 0;
  try {
    throw new CCountedException;
  } catch (CException* e) {
    // m_bAutoDelete still has its default here, so this call runs the destructor and the count
    // goes from 0 to 1.
    e->Delete();
  }
  EXPECT_EQ(g_destroyed, 1);

  {
    CCountedException onStack;
    // Must come before Delete(): with the flag set, Delete() would try to free an object that
    // lives on the stack.
    onStack.m_bAutoDelete = FALSE;
    onStack.Delete();
    EXPECT_EQ(g_destroyed, 1);
  }
  // The second destruction comes from the end of the block, not from Delete().
  EXPECT_EQ(g_destroyed, 2);

  // Both throws deliver the same object. Its m_bAutoDelete is false, so the Delete() in one
  // handler leaves it usable for the next throw.
  CException* first = Caught([] { AfxThrowMemoryException(); });
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsKindOf(RUNTIME_CLASS(CMemoryException)));
  EXPECT_FALSE(first->m_bAutoDelete);
  first->Delete();
  CException* second = Caught([] { AfxThrowMemoryException(); });
  EXPECT_EQ(second, first);
  EXPECT_FALSE(MessageOf(*second).empty());  // still alive after Delete()
  second->Delete();
}

// Looks for one word in each text, so the sentence around it may change. The search is
// case-sensitive, so the word has to appear in lower case.
TEST(Exceptions, SimpleExceptionMessages) {
  CMemoryException memory;
  CNotSupportedException notSupported;
  CInvalidArgException invalidArg;
  CResourceException resource;
  const struct {
    const CException* e;
    const wchar_t* word;
  } cases[] = {{&memory, L"memory"},
               {&notSupported, L"not supported"},
               {&invalidArg, L"invalid argument"},
               {&resource, L"resource"}};
  for (const auto& c : cases) {
    // Starts at 99 so that the 0 expected below must have been written by GetErrorMessage.
    UINT help = 99;
    const std::wstring text = MessageOf(*c.e, &help);
    EXPECT_NE(text.find(c.word), std::wstring::npos) << c.e->GetRuntimeClass()->m_lpszClassName;
    EXPECT_EQ(help, 0u);
  }
  // The plain base and the "stop" exception have nothing to say.
  EXPECT_EQ(MessageOf(CCountedException()), L"");
  // The help number has to be reset to 0 even when there is no text to return.
  UINT help = 99;
  EXPECT_EQ(MessageOf(CUserException(), &help), L"");
  EXPECT_EQ(help, 0u);
}

// Cutting a text is not a failure: the call returns TRUE both for a short buffer and for one of
// size 0.
TEST(Exceptions, GetErrorMessageCutsToTheBuffer) {
  CFileException e(CFileException::fileNotFound, 2, L"C:\\data\\a-long-file-name.dat");
  const std::wstring full = MessageOf(e);
  // Makes sure that the text is longer than the small buffer, so the cut below really happens.
  ASSERT_GT(full.size(), 10u);

  // Six places hold five characters and the terminator, hence the comparison with the first five
  // of the full text.
  wchar_t small[6];
  EXPECT_TRUE(e.GetErrorMessage(small, 6));
  EXPECT_EQ(std::wstring(small), full.substr(0, 5));

  // Size 0 leaves no room even for a terminator, so the buffer must stay as it was.
  wchar_t untouched[2] = {L'#', L'#'};
  EXPECT_TRUE(e.GetErrorMessage(untouched, 0));
  EXPECT_EQ(untouched[0], L'#');
}

// Steps through the causes as consecutive integers, so a new cause past endOfFile needs a new loop
// limit and new counts below.
TEST(Exceptions, FileMessagesNameTheFileAndDifferByCause) {
  std::set<std::wstring> named, unnamed;
  for (int cause = CFileException::none; cause <= CFileException::endOfFile; ++cause) {
    SCOPED_TRACE(cause);
    const std::wstring withName = MessageOf(CFileException(cause, -1, L"C:\\x\\report.dat"));
    EXPECT_NE(withName.find(L"C:\\x\\report.dat"), std::wstring::npos) << withName;
    const std::wstring noName = MessageOf(CFileException(cause));
    EXPECT_FALSE(noName.empty());
    // A message without a file name must still begin with a capital letter, so it reads as a whole
    // sentence.
    EXPECT_TRUE(iswupper(noName[0])) << noName;
    named.insert(withName);
    unnamed.insert(noName);
  }
  // A set drops equal texts, so 15 entries for the causes up to endOfFile, which is 14, mean that
  // no two causes read alike.
  EXPECT_EQ(named.size(), 15u);
  EXPECT_EQ(unnamed.size(), 15u);
  // Unknown causes read as the generic one.
  EXPECT_EQ(MessageOf(CFileException(99, -1, L"f")),
            MessageOf(CFileException(CFileException::genericException, -1, L"f")));
}

// Several system codes share one cause: an invalid name and a missing path both give badPath, and
// write protection counts as accessDenied. Codes without a matching cause, the negative -1 among
// them, fall back to genericException.
TEST(Exceptions, OsErrorToException) {
  const struct {
    LONG error;
    int cause;
  } cases[] = {
      {NO_ERROR, CFileException::none},
      {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
      {ERROR_PATH_NOT_FOUND, CFileException::badPath},
      {ERROR_INVALID_NAME, CFileException::badPath},
      {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
      {ERROR_ACCESS_DENIED, CFileException::accessDenied},
      {ERROR_WRITE_PROTECT, CFileException::accessDenied},
      {ERROR_INVALID_HANDLE, CFileException::invalidFile},
      {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
      {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
      {ERROR_CRC, CFileException::hardIO},
      {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
      {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
      {ERROR_DISK_FULL, CFileException::diskFull},
      {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
      {ERROR_HANDLE_EOF, CFileException::endOfFile},
      {ERROR_NOT_ENOUGH_MEMORY, CFileException::genericException},
      {123456, CFileException::genericException},
      {-1, CFileException::genericException},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CFileException::OsErrorToException(c.error), c.cause) << c.error;
  }
  // The C runtime's errno values go through a separate function but end in the same set of causes.
  EXPECT_EQ(CFileException::ErrnoToException(ENOENT), CFileException::fileNotFound);
  EXPECT_EQ(CFileException::ErrnoToException(EACCES), CFileException::accessDenied);
  EXPECT_EQ(CFileException::ErrnoToException(ENOSPC), CFileException::diskFull);
}

TEST(Exceptions, ThrowOsErrorFromARealFailure) {
  // The folder is missing, not just the file, so Windows reports a path error, and the cause is
  // badPath where a missing file alone would give fileNotFound.
  const wchar_t* path = L"C:\\no-such-folder-zel\\missing.txt";
  HANDLE h = ::CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_EQ(h, INVALID_HANDLE_VALUE);
  // The last error is kept per thread and later API calls may overwrite it, so it is saved before
  // the throwing helper runs.
  const LONG error = static_cast<LONG>(::GetLastError());
  CException* e = Caught([&] { CFileException::ThrowOsError(error, path); });
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(e->IsKindOf(RUNTIME_CLASS(CFileException)));
  // This cast does no check of its own; it relies on the IsKindOf assertion above.
  auto* file = static_cast<CFileException*>(e);
  EXPECT_EQ(file->m_cause, CFileException::badPath);
  EXPECT_EQ(file->m_lOsError, error);
  EXPECT_STREQ(file->m_strFileName.GetString(), path);
  e->Delete();

  // Given only a cause, the helper leaves the system error at -1 and the file name empty.
  e = Caught([] { AfxThrowFileException(CFileException::diskFull); });
  file = static_cast<CFileException*>(e);
  EXPECT_EQ(file->m_cause, CFileException::diskFull);
  EXPECT_EQ(file->m_lOsError, -1);
  EXPECT_TRUE(file->m_strFileName.IsEmpty());
  e->Delete();
}

TEST(Exceptions, ArchiveExceptionCausesAndMessages) {
  // Stored values: other programs read these numbers.
  static_assert(CArchiveException::none == 0 && CArchiveException::genericException == 1 &&
                CArchiveException::readOnly == 2 && CArchiveException::endOfFile == 3 &&
                CArchiveException::writeOnly == 4 && CArchiveException::badIndex == 5 &&
                CArchiveException::badClass == 6 && CArchiveException::badSchema == 7);
  // The text count in FileMessagesNameTheFileAndDifferByCause depends on this upper end of the
  // range.
  static_assert(CFileException::genericException == 1 && CFileException::endOfFile == 14);

  CException* e = Caught([] { AfxThrowArchiveException(CArchiveException::badIndex, L"layout.bin"); });
  ASSERT_TRUE(e->IsKindOf(RUNTIME_CLASS(CArchiveException)));
  auto* archive = static_cast<CArchiveException*>(e);
  EXPECT_EQ(archive->m_cause, CArchiveException::badIndex);
  EXPECT_STREQ(archive->m_strFileName.GetString(), L"layout.bin");
  e->Delete();

  // Causes 0 to 7 must give eight different texts, each with the file name in it.
  std::set<std::wstring> texts;
  for (int cause = CArchiveException::none; cause <= CArchiveException::badSchema; ++cause) {
    const std::wstring text = MessageOf(CArchiveException(cause, L"layout.bin"));
    EXPECT_NE(text.find(L"layout.bin"), std::wstring::npos) << text;
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), 8u);
}

// An OLE exception hands back its own code, and three classes have a fixed HRESULT. The other
// rows, including a file exception with a known cause and a null pointer, give E_UNEXPECTED.
TEST(Exceptions, OleProcessMapsExceptionsToHresults) {
  COleException ole(STG_E_FILENOTFOUND);
  CMemoryException memory;
  CInvalidArgException invalidArg;
  CNotSupportedException notSupported;
  CResourceException resource;
  CFileException file(CFileException::fileNotFound);
  COleDispatchException dispatch(L"d", 0, 1);
  const struct {
    const CException* e;
    SCODE sc;
  } cases[] = {
      {&ole, STG_E_FILENOTFOUND}, {&memory, E_OUTOFMEMORY},   {&invalidArg, E_INVALIDARG},
      {&notSupported, E_NOTIMPL}, {&resource, E_UNEXPECTED},  {&file, E_UNEXPECTED},
      {&dispatch, E_UNEXPECTED},  {nullptr, E_UNEXPECTED},
  };
  for (const auto& c : cases) {
    // The last row is null, so the failure text must not ask it for its class.
    EXPECT_EQ(COleException::Process(c.e), c.sc)
        << (c.e ? c.e->GetRuntimeClass()->m_lpszClassName : "null");
  }
}

TEST(Exceptions, OleExceptionMessages) {
  EXPECT_FALSE(MessageOf(COleException(E_OUTOFMEMORY)).empty());
  // A code the system does not know still gets a message with the number.
  EXPECT_NE(MessageOf(COleException(static_cast<SCODE>(0x80049999))).find(L"0x80049999"),
            std::wstring::npos);
}

// The description itself serves as the message, and the help context 12 comes back through the
// help argument of GetErrorMessage.
TEST(Exceptions, DispatchExceptionFieldsAndMessage) {
  CException* e = Caught([] { AfxThrowOleDispatchException(1001, L"Bad index", 12); });
  ASSERT_TRUE(e->IsKindOf(RUNTIME_CLASS(COleDispatchException)));
  auto* d = static_cast<COleDispatchException*>(e);
  EXPECT_EQ(d->m_wCode, 1001);
  EXPECT_STREQ(d->m_strDescription.GetString(), L"Bad index");
  EXPECT_EQ(d->m_dwHelpContext, 12u);
  // With an error number in m_wCode, the SCODE stays at S_OK; DispatchProcessFillsExcepinfo shows
  // the opposite case.
  EXPECT_EQ(d->m_scError, S_OK);
  EXPECT_TRUE(d->m_strSource.IsEmpty());
  EXPECT_TRUE(d->m_strHelpFile.IsEmpty());
  UINT help = 0;
  EXPECT_EQ(MessageOf(*d, &help), L"Bad index");
  EXPECT_EQ(help, 12u);
  e->Delete();
}

// Feeds Process three kinds of exception: one with a wCode, one with an SCODE, and one that is no
// dispatch exception at all. In each result only one of the two code fields carries the error.
TEST(Exceptions, DispatchProcessFillsExcepinfo) {
  const SCODE kSetNotSupported = static_cast<SCODE>(0x800A017F);

  COleDispatchException withCode(L"Out of range", 0, 7);
  withCode.m_strSource = L"ZEL.Control";
  // Not initialised on purpose for the checks: the fields read below must all have been written by
  // Process.
  EXCEPINFO info;
  COleDispatchException::Process(&info, &withCode);
  EXPECT_EQ(info.wCode, 7);
  EXPECT_EQ(info.scode, S_OK);
  EXPECT_STREQ(info.bstrDescription, L"Out of range");
  EXPECT_STREQ(info.bstrSource, L"ZEL.Control");
  EXPECT_EQ(info.bstrHelpFile, nullptr);
  ::SysFreeString(info.bstrDescription);
  ::SysFreeString(info.bstrSource);

  COleDispatchException withScode(L"", 0, 0);
  withScode.m_scError = kSetNotSupported;
  // info still holds the pointers freed above, so Process has to overwrite the old fields and must
  // not free or read them.
  COleDispatchException::Process(&info, &withScode);
  EXPECT_EQ(info.wCode, 0);
  EXPECT_EQ(info.scode, kSetNotSupported);
  EXPECT_EQ(info.bstrDescription, nullptr);

  CInvalidArgException invalidArg;
  // For another exception class the scode is the one that COleException::Process gives, and the
  // description is the exception's own message.
  COleDispatchException::Process(&info, &invalidArg);
  EXPECT_EQ(info.wCode, 0);
  EXPECT_EQ(info.scode, E_INVALIDARG);
  ASSERT_NE(info.bstrDescription, nullptr);
  EXPECT_EQ(std::wstring(info.bstrDescription), MessageOf(invalidArg));
  ::SysFreeString(info.bstrDescription);
}

TEST(Exceptions, TryCatchMacrosDeleteUnlessRethrown) {
  g_destroyed = 0;
  bool caughtFile = false, caughtOther = false;
  // The thrown class is no CFileException, so the first handler is passed over and AND_CATCH takes
  // it. The macros then delete the exception, with no Delete() in the handler, and the count
  // becomes 1.
  TRY { throw new CCountedException; }
  CATCH(CFileException, e) { caughtFile = e != nullptr; }
  AND_CATCH(CException, e) { caughtOther = e != nullptr; }
  END_CATCH
  EXPECT_FALSE(caughtFile);
  EXPECT_TRUE(caughtOther);
  EXPECT_EQ(g_destroyed, 1);

  CException* passedOn = nullptr;
  try {
    // THROW_LAST sends the same object on, so the macros must not delete it here. The count stays
    // at 1 until the outer handler's pointer is deleted explicitly.
    TRY { throw new CCountedException; }
    CATCH_ALL(e) { THROW_LAST(); }
    END_CATCH_ALL
  } catch (CException* e) {
    passedOn = e;
  }
  ASSERT_NE(passedOn, nullptr);
  EXPECT_EQ(g_destroyed, 1);
  passedOn->Delete();
  EXPECT_EQ(g_destroyed, 2);
}

std::wstring g_reportedText;
UINT g_reportedType = 0;
// Takes the place of the message box, so the test runs without a user; the IDOK it returns is what
// ReportError passes back.
int RecordReport(LPCTSTR text, UINT type) {
  g_reportedText = text;
  g_reportedType = type;
  return IDOK;
}

TEST(Exceptions, ReportErrorShowsTheMessage) {
  // The hook applies to the whole process. The earlier one is kept and put back at the end, or
  // later tests would report into these globals.
  zel::mfc::ReportErrorFn previous = zel::mfc::SetReportErrorFn(RecordReport);
  CFileException file(CFileException::accessDenied, 5, L"D:\\locked.txt");
  EXPECT_EQ(file.ReportError(MB_ICONERROR), IDOK);
  EXPECT_EQ(g_reportedText, MessageOf(file));
  EXPECT_EQ(g_reportedType, static_cast<UINT>(MB_ICONERROR));

  CUserException user;
  // Emptied first, so that the check below cannot pass on the text left by the file exception.
  g_reportedText.clear();
  // Neither the exception nor the resource can supply a text here, so ReportError has to come up
  // with one itself.
  user.ReportError(MB_OK, 0xFFF0);  // no such string resource
  EXPECT_FALSE(g_reportedText.empty());
  zel::mfc::SetReportErrorFn(previous);
}

// Keeps the compiler from proving an allocation unused.
void* volatile g_sink = nullptr;
// More than the process can have: 2 GB in a 32-bit build, 1 TB in a 64-bit
// one (where 2 GB is granted; 64-bit Wine grants some far larger sizes too,
// its heap's size arithmetic wrapping).
volatile size_t g_hugeSize = static_cast<size_t>(sizeof(void*) == 8 ? 0x10000000000ULL : 0x7FFFFFF0ULL);

// Array new, a direct operator new call and a vector's allocator must all end in the framework's
// exception. Caught would let a std::bad_alloc through, so that type would fail the test.
TEST(NewHandler, FailedAllocationsRaiseTheMemoryException) {
  const struct {
    const char* name;
    std::function<void()> allocate;
  } cases[] = {
      {"new[]", [] { g_sink = new char[g_hugeSize]; }},
      {"operator new", [] { g_sink = ::operator new(g_hugeSize); }},
      {"vector", [] { std::vector<char> v; v.reserve(g_hugeSize); g_sink = v.data(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CException* e = Caught(c.allocate);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CMemoryException)));
    e->Delete();
  }
  // The throw comes before the assignment, so none of the lambdas may have changed the pointer.
  EXPECT_EQ(g_sink, nullptr);
}

// The nothrow forms must turn the failure into a null pointer and let no framework exception out.
// The small request at the end shows that they still allocate when memory is available.
TEST(NewHandler, NothrowFormsStillReturnNull) {
  g_sink = new (std::nothrow) char[g_hugeSize];
  EXPECT_EQ(g_sink, nullptr);
  g_sink = ::operator new(g_hugeSize, std::nothrow);
  EXPECT_EQ(g_sink, nullptr);
  char* small = new (std::nothrow) char[16];
  EXPECT_NE(small, nullptr);
  delete[] small;
}

int g_handlerCalls = 0;
// operator new calls the installed handler after a failed attempt and tries again as long as there
// is one. Removing itself is how this handler ends that loop.
void GiveUpOnTheThirdCall() {
  if (++g_handlerCalls == 3) std::set_new_handler(nullptr);
}

// After calls 1 and 2 the handler is still installed, so the allocation is tried again. Call 3
// removes it, the next attempt fails with no handler left, and the memory exception is raised.
TEST(NewHandler, InstalledHandlerIsRetriedBeforeRaising) {
  g_handlerCalls = 0;
  std::set_new_handler(GiveUpOnTheThirdCall);
  CException* e = Caught([] { g_sink = new char[g_hugeSize]; });
  // Normally null already; this covers the case where the handler was called fewer than three
  // times, so that it does not stay installed for later tests.
  std::set_new_handler(nullptr);
  EXPECT_EQ(g_handlerCalls, 3);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CMemoryException)));
  e->Delete();
}

}  // namespace
