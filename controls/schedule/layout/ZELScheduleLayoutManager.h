// CZELScheduleLayoutManager: the ordered, owned list of layout items that
// make up one part of every appointment's face (body, lead or trail), read
// from and written to the host's definition text: definitions between
// field marks, ten fields between value marks, the parts of a position,
// data or font field between subvalue marks.
#pragma once

#include "controls/schedule/layout/ZELScheduleLayout.h"
#include <vector>

#include "mfc/core/Array.h"

class CZELScheduleLayoutManager {
 public:
  CZELScheduleLayoutManager() = default;
  CZELScheduleLayoutManager(const CZELScheduleLayoutManager&) = delete;
  CZELScheduleLayoutManager& operator=(const CZELScheduleLayoutManager&) = delete;

  // Virtual operations, in slot order.
  virtual ~CZELScheduleLayoutManager();
  virtual void RemoveAll();

  // Replaces the list by the items of the text; a definition of another
  // kind than APPTDATA or FLAGS is skipped. The host's own items are drawn
  // where they say (the placement of the default items ends).
  void SetText(CString strText);
  CString GetText() const;
  // Every item in list order at its own rectangle: later items paint over
  // earlier ones. The default items of a view are drawn at the places
  // PlaceTexts chooses instead.
  void Draw(CDC* pDC, RECT rc, CZELScheduleAppt* pAppt, const CZELDataDate* pDate,
            COLORREF clrFrame, COLORREF clrText);
  // Marks the list as a view's default items: their fixed places would
  // draw a short appointment's name under its time labels, or show only a
  // label, so their texts are kept off the labels.
  void SetPlaceTexts(bool bPlace) { m_bPlaceTexts = bPlace; }
  bool GetPlaceTexts() const { return m_bPlaceTexts; }
  // Where each item is drawn in rc, an empty place for one that is not.
  // A framed text item (a label) and state images keep their rectangles. An
  // unframed text is never drawn through a label: it keeps the part of its
  // rectangle that no label covers when that part holds a line of its font
  // (or was neither clipped nor covered). Otherwise the appointment's name
  // takes the free band between the labels above and below it, and when
  // even that holds no line the labels below it, then those above it, are
  // not drawn; any other text is not drawn.
  std::vector<RECT> PlaceTexts(CDC* pDC, RECT rc) const;
  // Copies of the text items only: state images are not copied.
  void CopyFrom(const CZELScheduleLayoutManager& other);

  void Add(CZELScheduleLayout* pLayout) { m_arrLayouts.Add(pLayout); }
  int GetCount() const { return static_cast<int>(m_arrLayouts.GetSize()); }
  CZELScheduleLayout* GetAt(int i) const { return m_arrLayouts[i]; }

  CArray<CZELScheduleLayout*, CZELScheduleLayout*> m_arrLayouts;

 private:
  bool m_bPlaceTexts = false;
};
