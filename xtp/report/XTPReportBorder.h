// A frame in the manner of a box model: an outer margin, the frame itself
// (the border thickness, filled with the border colour), an inner spacing,
// and four edges that carry a line style each.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

// Four independent side widths, zero until set. Values are stored exactly as given, with no
// clamping and no check that they are positive, so a negative side stays negative for whoever
// reads it.
class CXTPReportThickness : public CCmdTarget {
 public:
  CXTPReportThickness() = default;
  CXTPReportThickness(int nLeft, int nTop, int nRight, int nBottom)
      : m_nLeft(nLeft), m_nTop(nTop), m_nRight(nRight), m_nBottom(nBottom) {}

  void Set(int nLeft, int nTop, int nRight, int nBottom) {
    m_nLeft = nLeft;
    m_nTop = nTop;
    m_nRight = nRight;
    m_nBottom = nBottom;
  }
  int GetLeft() const { return m_nLeft; }
  int GetTop() const { return m_nTop; }
  int GetRight() const { return m_nRight; }
  int GetBottom() const { return m_nBottom; }
  void SetLeft(int n) { m_nLeft = n; }
  void SetTop(int n) { m_nTop = n; }
  void SetRight(int n) { m_nRight = n; }
  void SetBottom(int n) { m_nBottom = n; }

  int m_nLeft = 0;
  int m_nTop = 0;
  int m_nRight = 0;
  int m_nBottom = 0;
};

// Holds the line style number of one side, 0 until set. The colour and the thickness are not kept
// here but in the border that points to the edge.
class CXTPReportBorderEdge : public CCmdTarget {
 public:
  CXTPReportBorderEdge() = default;
  int GetLineStyle() const { return m_nLineStyle; }
  void SetLineStyle(int nLineStyle) { m_nLineStyle = nLineStyle; }

  int m_nLineStyle = 0;
};

// Copying is deleted because a member-wise copy would leave two borders pointing at the same four
// edges and three thicknesses.
class CXTPReportBorder : public CCmdTarget {
 public:
  CXTPReportBorder();
  ~CXTPReportBorder() override;

  // The rectangle comes by value, so an override may shrink or move it without changing the
  // caller's copy.
  virtual void Draw(CDC* pDC, CRect rcBorder);
  virtual void DrawHorizontal(CDC* pDC, CRect rcBorder);
  virtual void DrawVertical(CDC* pDC, CRect rcBorder);

  // rc less the margin, the border thickness and the inner spacing.
  CRect GetInnerRect(CRect rc) const;

  COLORREF GetBackgroundColor() const { return m_clrBackground; }
  void SetBackgroundColor(COLORREF clr) { m_clrBackground = clr; }
  COLORREF GetBorderColor() const { return m_clrBorder; }
  void SetBorderColor(COLORREF clr) { m_clrBorder = clr; }
  CXTPReportBorderEdge* GetEdgeLeft() const { return m_pEdgeLeft; }
  CXTPReportBorderEdge* GetEdgeTop() const { return m_pEdgeTop; }
  CXTPReportBorderEdge* GetEdgeRight() const { return m_pEdgeRight; }
  CXTPReportBorderEdge* GetEdgeBottom() const { return m_pEdgeBottom; }
  // The getter is const, yet the object it returns can be changed: GetMargin()->SetLeft(4) alters
  // this border directly, and the border gets no notice of it.
  CXTPReportThickness* GetMargin() const { return m_pMargin; }
  CXTPReportThickness* GetBorderThickness() const { return m_pBorderThickness; }
  CXTPReportThickness* GetPadding() const { return m_pPadding; }

  // The cast gives 0xFFFFFFFF. RGB() leaves the top byte zero, so no colour built with it equals
  // this value, whereas the border colour's default of 0 is plain black.
  COLORREF m_clrBackground = static_cast<COLORREF>(-1);
  COLORREF m_clrBorder = 0;
  CXTPReportBorderEdge* m_pEdgeLeft = nullptr;
  CXTPReportBorderEdge* m_pEdgeTop = nullptr;
  CXTPReportBorderEdge* m_pEdgeRight = nullptr;
  CXTPReportBorderEdge* m_pEdgeBottom = nullptr;
  CXTPReportThickness* m_pMargin = nullptr;
  CXTPReportThickness* m_pBorderThickness = nullptr;
  CXTPReportThickness* m_pPadding = nullptr;

  CXTPReportBorder(const CXTPReportBorder&) = delete;
  CXTPReportBorder& operator=(const CXTPReportBorder&) = delete;
};
