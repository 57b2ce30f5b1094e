// CZELSketchObjectClipboard: the process-wide list behind the Sketch's Copy,
// Cut and Paste. It refers to the copied objects (they stay in their layers
// or, after a cut, in an undo history) instead of copying them, so a paste
// reads their state at the time of the paste. Each listed object knows it is
// listed and takes itself off when it is destroyed, so the list never names
// a freed object. Shared by every Sketch control of the process; window
// thread only.
#pragma once

#include "controls/sketch/ZELSketchSelectedObjects.h"

class CZELSketchObjectClipboard {
 public:
  // The one list of the process.
  static CZELSketchObjectClipboard& Get();

  CZELSketchObjectClipboard(const CZELSketchObjectClipboard&) = delete;
  CZELSketchObjectClipboard& operator=(const CZELSketchObjectClipboard&) = delete;
  ~CZELSketchObjectClipboard();

  // Empties the list, then lists the objects of the selection in its order;
  // the objects' selection flags are left as they are.
  void SetObjects(const CZELSketchSelectedObjects& selection);
  void RemoveAll();
  int GetCount() const { return m_list.GetCount(); }
  CZELSketchObject* GetAt(int i) const { return m_list.GetAt(i); }
  CZELSketchRect& GetBounds(CZELSketchRect& rect) const { return m_list.GetBounds(rect); }

  // The destructor of a listed object.
  static void Unlist(CZELSketchObject* pObject);

 private:
  CZELSketchObjectClipboard() = default;

  // Change notification stays off: the list is nobody's selection.
  CZELSketchSelectedObjects m_list;
};
