// Reads the path mini-language into points and GDI+ type bytes. Lives for
// one conversion. Every error raises: a builder exception naming the
// position when there is a builder, the out-of-memory exception otherwise.
#pragma once

#include <windows.h>

#include <vector>

#include "xtp/markup/XTPMarkupPathData.h"

class CXTPMarkupBuilder;

class CXTPMarkupPathParser {
 public:
  CXTPMarkupPathParser(CXTPMarkupBuilder* pBuilder, LPCWSTR lpszText, int nLength);

  // Raises on a text that does not parse.
  void Parse();
  // A new path data of what was read.
  CXTPMarkupPathData* CreateData() const;

  const std::vector<MARKUP_POINTF>& GetPoints() const { return m_arrPoints; }
  const std::vector<BYTE>& GetTypes() const { return m_arrTypes; }
  int GetFillRule() const { return m_nFillRule; }

 private:
  [[noreturn]] void ThrowError() const;
  BOOL IsWhiteSpace(WCHAR ch) const;
  BOOL IsNumberStart(WCHAR ch) const;
  BOOL SkipWhiteSpace(BOOL bCommaAllowed);
  BOOL IsNumber(BOOL bCommaAllowed);
  float ReadNumber(BOOL bCommaAllowed);
  MARKUP_POINTF ReadPoint(BOOL bRelative, BOOL bCommaAllowed = FALSE);

  // The point mirrored about the current point; raises beyond the float range.
  MARKUP_POINTF Reflect(MARKUP_POINTF pt) const;
  void AddPoint(float x, float y, BYTE nType);
  void AddBezier(MARKUP_POINTF c1, MARKUP_POINTF c2, MARKUP_POINTF end);
  void EnsureFigure();
  void AddArc(double rx, double ry, double dAngle, BOOL bLargeArc, BOOL bSweep, MARKUP_POINTF end);

  CXTPMarkupBuilder* m_pBuilder;
  LPCWSTR m_lpszText;
  int m_nLength;
  int m_nPosition = 0;
  BOOL m_bFigureOpen = FALSE;
  int m_nFillRule = 0;
  std::vector<MARKUP_POINTF> m_arrPoints;
  std::vector<BYTE> m_arrTypes;
  MARKUP_POINTF m_ptLastControl = {0, 0};
  MARKUP_POINTF m_ptCurrent = {0, 0};
  MARKUP_POINTF m_ptFigureStart = {0, 0};
  WCHAR m_chPreviousCommand = L' ';
};
