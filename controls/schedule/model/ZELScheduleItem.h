// CZELScheduleItem: the common base of the Schedule's items (groups,
// entities, appointments and new time blocks): three texts, the item's
// place in the entity tree and in the control's lists, and its owner. The
// three texts come first in every stored form. User-interface thread only.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "mfc/core/String.h"

class CArchive;
class CZELBinaryBuffer;
class CZELBinaryReader;
class CZELScheduleEntity;

class CZELScheduleItem {
 public:
  CZELScheduleItem();
  CZELScheduleItem(const CZELScheduleItem&) = delete;
  CZELScheduleItem& operator=(const CZELScheduleItem&) = delete;

  // Virtual operations, in slot order.
  virtual ~CZELScheduleItem();
  virtual bool IsGroup() const = 0;
  virtual bool IsAppt() const = 0;
  virtual bool IsNewTimeBlock() const = 0;
  // The three texts (text, second text, id) in the framework archive's
  // Unicode string form.
  virtual void Serialize(CArchive& ar);
  virtual void Write(CZELBinaryBuffer& buffer) const;
  virtual void Read(CZELBinaryReader& reader);

  // Neither a group nor an appointment: an entity, and also a new time block.
  bool IsEntity() const { return !IsGroup() && !IsAppt(); }
  // m_strText cut before its first CR LF, else before its first LF.
  CString GetFirstLine() const;
  void SetID(LPCWSTR id) { m_strId = id ? id : L""; }
  CString GetID() const { return m_strId; }

  CString m_strText;
  CString m_strText2;
  CString m_strId;
  int m_nLevel = 0;
  int m_nIndex = -1;
  HTREEITEM m_hTreeItem = TVI_ROOT;
  CZELScheduleItem* m_pParent = nullptr;

 protected:
  // The entity whose list holds this item (an appointment or a new time
  // block), else null.
  CZELScheduleEntity* GetOwningEntity() const;
  // Called by the item's start and end whenever they change.
  void OnTimeChanged();

  friend class CZELScheduleTime;
};
