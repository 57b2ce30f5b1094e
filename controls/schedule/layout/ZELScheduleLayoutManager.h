// CZELScheduleLayoutManager: the ordered, owned list of layout items that
// make up one part of every appointment's face (body, lead or trail), read
// from and written to the host's definition text: definitions between
// field marks, ten fields between value marks, the parts of a position,
// data or font field between subvalue marks.
#pragma once

#include "controls/schedule/layout/ZELScheduleLayout.h"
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
  // kind than APPTDATA or FLAGS is skipped.
  void SetText(CString strText);
  CString GetText() const;
  // Every item in list order: later items paint over earlier ones.
  void Draw(CDC* pDC, RECT rc, CZELScheduleAppt* pAppt, const CZELDataDate* pDate,
            COLORREF clrFrame, COLORREF clrText);
  // Copies of the text items only: state images are not copied.
  void CopyFrom(const CZELScheduleLayoutManager& other);

  void Add(CZELScheduleLayout* pLayout) { m_arrLayouts.Add(pLayout); }
  int GetCount() const { return static_cast<int>(m_arrLayouts.GetSize()); }
  CZELScheduleLayout* GetAt(int i) const { return m_arrLayouts[i]; }

  CArray<CZELScheduleLayout*, CZELScheduleLayout*> m_arrLayouts;
};
