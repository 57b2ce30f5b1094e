// CZELSketchPane: one side pane of the Sketch's left column, a header with
// its title over a body listing entries in rows; CZELSketchPanes: the
// column's panes, top down, owning them. The kinds are in
// ZELSketchPaneGeneral.h, ZELSketchPaneIcon.h, ZELSketchPaneLabel.h and
// ZELSketchPanePredrawnObject.h. User-interface thread only.
#pragma once

#include <windows.h>

#include <gdiplus.h>

#include "controls/sketch/ZELSketchAccessor.h"
#include "core/graphics/ZELFont.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

// What GetKind answers.
enum SKETCH_PANE_KIND {
  PANE_TOOLS = 0,
  PANE_LABELS = 1,
  PANE_ICONS = 2,
  PANE_PREDRAWN = 3,
};

// Menu commands of the open pane's entries (100 + entry); the tool pane's
// are 200 + tool, handled by the control.
inline constexpr UINT ID_PANE_ITEM_FIRST = 100;
inline constexpr UINT ID_PANE_TOOL_FIRST = 200;

// Rows: 21 pixels high, one every 25 (the tool pane's separators take 10).
inline constexpr int SKETCH_PANE_ROW_HEIGHT = 21;
inline constexpr int SKETCH_PANE_ROW_STEP = 25;
inline constexpr int SKETCH_PANE_SEPARATOR_STEP = 10;

class CZELSketchPane {
 public:
  CZELSketchPane(LPCWSTR lpszTitle, IZELSketchAccessor* pAccessor);
  CZELSketchPane(const CZELSketchPane&) = delete;
  CZELSketchPane& operator=(const CZELSketchPane&) = delete;
  virtual ~CZELSketchPane();

  virtual int GetKind() = 0;
  // The body in client pixels; FALSE at the first GDI+ failure.
  virtual BOOL Draw(Gdiplus::Graphics* pGraphics, RECT rcBody) = 0;
  // rcOrigin is the body moved in by 4 at the left, top and right.
  virtual RECT GetItemRect(const RECT& rcOrigin, int nItem) = 0;
  virtual int HitTest(const RECT& rcOrigin, POINT pt) = 0;
  virtual int GetItemCount() = 0;
  // 3 plus the row steps of every entry.
  virtual int GetContentHeight() = 0;
  virtual int GetItemTool(int nItem) = 0;
  virtual BOOL IsValidItem(int nItem) = 0;
  virtual void SelectItem(int nItem);
  virtual CString GetItemText(int nItem) = 0;
  virtual void AppendItemsToMenu(CMenu* pMenu) = 0;
  virtual BOOL OnMenuCommand(UINT nCommand) = 0;
  virtual void AppendItemMenu(CMenu* pMenu, int nItem);
  virtual BOOL OnItemMenuCommand(UINT nCommand, int nItem);
  virtual BOOL HasItemMenu();
  virtual BOOL WantsPress() = 0;
  // A press in the body on no entry while WantsPress; client pixels.
  virtual void OnPress(UINT nFlags, int x, int y) = 0;
  virtual BOOL OnDoubleClick(UINT nFlags, int x, int y);
  // Right after the pane became the open pane.
  virtual void Activate();

  CString GetTitle() const { return m_strTitle; }

  // A row's rounded background in the highlight colour's shades: strong
  // for a hot or selected entry.
  static void DrawItemBackground(CDC* pDC, BOOL bStrong, const RECT& rc);

  int m_nSelected = 0;
  IZELSketchAccessor* m_pAccessor;
  CZELFont m_font;
  CString m_strTitle;
  int m_nHeaderOffset = 0;
  int m_bHeaderPressed = 0;

 protected:
  // The panes scroll bar's position while it shows, else 0.
  int GetFirstVisibleItem();
  // The body's first row, narrowed by a visible scroll bar.
  RECT GetFirstDrawRow(const RECT& rcBody);

  // The GDI part of Draw: the graphics' DC with the clip cut to the body,
  // m_font selected and a transparent background, until EndPaintFrame.
  struct PaintFrame {
    HDC hdc = nullptr;
    CDC dc;
    int nSaved = 0;
    HGDIOBJ hOldFont = nullptr;
    int nOldMode = 0;
  };
  BOOL BeginPaintFrame(Gdiplus::Graphics* pGraphics, const RECT& rcBody, PaintFrame& frame);
  void EndPaintFrame(Gdiplus::Graphics* pGraphics, PaintFrame& frame);
  // Widths as the entries measure them; texts on one line, centred
  // vertically, ellipsis at the end. "&&" shows one ampersand.
  static int MeasureText(CDC& dc, const CString& strText);
  static void DrawEntryText(CDC& dc, const CString& strText, const RECT& rc);
  // OnMenuCommand of the placing kinds: command 100 + i selects entry i.
  BOOL SelectFromMenuCommand(UINT nCommand);
};

// Rows of equal 25-pixel steps from the first visible entry (the icon,
// label and predrawn-object panes): the rectangle of entry k, and the entry
// a y hits (top < y <= top + 21), -1 for none.
RECT SketchPaneUniformItemRect(const RECT& rcOrigin, int nFirst, int nCount, int nItem);
int SketchPaneUniformHitTest(int nTop, int y, int nFirst, int nCount);

class CZELSketchPanes {
 public:
  CZELSketchPanes() = default;
  CZELSketchPanes(const CZELSketchPanes&) = delete;
  CZELSketchPanes& operator=(const CZELSketchPanes&) = delete;
  ~CZELSketchPanes();

  int GetCount() const { return static_cast<int>(m_aPanes.GetSize()); }
  // NULL out of range.
  CZELSketchPane* GetAt(int nPane) const;

  void Add(CZELSketchPane* pPane);  // NULL is ignored
  void RemoveAllButFirst();
  // The last pane whose title matches in any letter case. A NULL name
  // raises E_FAIL as an OLE exception while there is a pane.
  CZELSketchPane* FindByTitle(LPCWSTR lpszName);
  BOOL HasPredrawnPane();

  // Out of range: empty, all 0, 0, nothing, 0, FALSE, -1, FALSE.
  CString GetTitle(int nPane);
  RECT GetItemRect(int nPane, const RECT& rcOrigin, int nItem);
  int GetHeaderOffset(int nPane);
  void SetHeaderOffset(int nPane, int y);
  int GetItemTool(int nPane, int nItem);
  BOOL IsValidItem(int nPane, int nItem);
  int GetSelectedItem(int nPane);
  CString GetToolPaneItemText(int nItem);  // empty without panes
  BOOL WantsPress(int nPane);

  CArray<CZELSketchPane*, CZELSketchPane*> m_aPanes;
};
