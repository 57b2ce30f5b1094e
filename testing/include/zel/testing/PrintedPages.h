// Pages that a test sends to the test run's printer, read back.
//
// tools/run-tests starts a CUPS PDF queue as every prefix's default printer
// (tools/lib/printer.sh): each job becomes a PDF in ZEL_PRINT_OUTPUT with
// its pages as grey pictures at 96 dots per inch (one pixel per 1/96 inch,
// the calendar's and the report's logical unit on paper) and its text.
//
//   const std::wstring doc = zel::testing::PrintDocName(L"calendar");
//   ... print with doc as the document name ...
//   zel::testing::PrintedJob job = zel::testing::ReadPrintedJob(doc);
//   ASSERT_TRUE(job.ok()) << job.error;
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace zel::testing {

// One printed page: 8-bit grey, 0 black to 255 white.
struct PrintedPage {
  int width = 0;
  int height = 0;
  std::vector<BYTE> grey;

  // White outside the page.
  BYTE At(int x, int y) const;
  // Pixels of the rectangle darker than `threshold`.
  int CountDarker(const RECT& rc, BYTE threshold = 128) const;
  // The smallest rectangle holding every pixel darker than `threshold`
  // (empty when none is).
  RECT InkBounds(BYTE threshold = 250) const;
};

// A binary PGM picture ("P5", 8 bits) as pdftoppm writes it; false for
// anything else.
bool ParsePgm(const std::string& bytes, PrintedPage& page);

struct PrintedJob {
  std::string error;  // why the job was not found or not read; empty: read
  std::wstring pdfPath;
  std::vector<PrintedPage> pages;
  std::string text;  // the job's text in the order it was drawn, pages split by form feeds

  bool ok() const { return error.empty(); }
};

// The run's print queue is there (its output folder is named).
bool HasPrintQueue();

// A document name unique to this process and call, made of letters, digits
// and '-' so that the queue keeps it whole in the job's file names.
std::wstring PrintDocName(const std::wstring& what);

// The default printer's name; empty when there is none.
std::wstring DefaultPrinterName();

// A device context of the default printer; NULL when there is none.
HDC CreateDefaultPrinterDC();

// The default printer's horizontal resolution and the printable area's
// offset on the page, in its device pixels; `ok` false when there is none.
struct PrinterGeometry {
  bool ok = false;
  int dpi = 0;
  int offX = 0;
  int offY = 0;
};
PrinterGeometry DefaultPrinterGeometry();

// Waits up to `timeoutMs` for the job of that document name and reads it.
// Without it, `error` names the queue's log.
PrintedJob ReadPrintedJob(const std::wstring& docName, DWORD timeoutMs = 60000);

// The text with every run of white space made one blank.
std::string OneLine(const std::string& text);

// Whether any file of a job of that document name is in the queue's output
// folder, whole or in part (the PDF, its pages, its text).
bool AnyPrintedFile(const std::wstring& docName);

// Prints one page with `draw` onto the default printer as document
// `docName`; false when any step failed.
template <class Draw>
bool PrintOnePage(const std::wstring& docName, Draw draw) {
  HDC hdc = CreateDefaultPrinterDC();
  if (!hdc) return false;
  DOCINFOW di = {sizeof(di)};
  di.lpszDocName = docName.c_str();
  bool ok = StartDocW(hdc, &di) > 0;
  if (ok) {
    ok = StartPage(hdc) > 0;
    if (ok) draw(hdc);
    ok = EndPage(hdc) > 0 && ok;
    ok = ok ? EndDoc(hdc) > 0 : (AbortDoc(hdc), false);
  }
  DeleteDC(hdc);
  return ok;
}

}  // namespace zel::testing
