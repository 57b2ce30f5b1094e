// OLE container documents: a document whose items are embedded or linked
// OLE objects (COleClientItem), and the edit menu's entry for the selected
// item's verbs (AfxOleSetEditMenu).
#pragma once

#include <windows.h>
#include <ole2.h>

#include "mfc/core/Collections.h"
#include "mfc/win/Document.h"

class CMenu;
class COleDocument;
class CView;

// The commands of the edit menu's verbs.
#define ID_OLE_VERB_FIRST 0xE210
#define ID_OLE_VERB_LAST 0xE21F

// One item of a document; it leaves the document when destroyed.
class CDocItem : public CCmdTarget {
  DECLARE_DYNAMIC(CDocItem)
 public:
  ~CDocItem() override;
  COleDocument* GetDocument() const { return m_pDocument; }

 protected:
  CDocItem();
  COleDocument* m_pDocument;
  friend class COleDocument;
};

class COleDocument : public CDocument {
  DECLARE_DYNCREATE(COleDocument)
 public:
  COleDocument();
  // Deletes its items.
  ~COleDocument() override;

  virtual void AddItem(CDocItem* pItem);
  virtual void RemoveItem(CDocItem* pItem);
  POSITION GetStartPosition() const { return m_docItemList.GetHeadPosition(); }
  CDocItem* GetNextItem(POSITION& pos) const {
    return static_cast<CDocItem*>(m_docItemList.GetNext(pos));
  }

  // The one item that pView shows selected (CView::IsSelected); null when
  // none or more than one is.
  class COleClientItem* GetPrimarySelectedItem(CView* pView);

 protected:
  CPtrList m_docItemList;
};

class COleClientItem : public CDocItem {
  DECLARE_DYNAMIC(COleClientItem)
 public:
  // Joins pContainerDoc when given.
  explicit COleClientItem(COleDocument* pContainerDoc = nullptr);
  // Releases the OLE object.
  ~COleClientItem() override;

  enum ItemState { emptyState, loadedState, openState, activeState, activeUIState };
  // activeState and activeUIState: active in place.
  UINT GetItemState() const { return m_nItemState; }

  // The item's object (a reference the item holds), null while empty.
  LPOLEOBJECT m_lpObject;

  // Releases the object; the item is empty again.
  virtual void Release(OLECLOSE dwCloseOption = OLECLOSE_NOSAVE);

 protected:
  UINT m_nItemState;
};

// An item that is an active document object (kind-of tests).
class COleDocObjectItem : public COleClientItem {
  DECLARE_DYNAMIC(COleDocObjectItem)
 public:
  explicit COleDocObjectItem(COleDocument* pContainerDoc = nullptr);
  ~COleDocObjectItem() override;
};

// Makes entry iMenuItem (by position) of pMenu the item's entry: its verbs
// (IOleObject::EnumVerbs, those with non-negative numbers shown on container
// menus) take the commands nIDVerbMin + verb number, up to nIDVerbMax when
// it is set. One verb without a convert command gives a plain entry "<verb>
// <type> &Object"; more verbs, or a convert command, a submenu "<type>
// &Object" with the verbs, then a separator and "&Convert..." (nIDConvert).
// <type> is the object's short user type. Without an item or a verb the
// entry is "&Object" (or "<type> &Object") greyed, with command nIDVerbMin.
void AfxOleSetEditMenu(COleClientItem* pClient, CMenu* pMenu, UINT iMenuItem, UINT nIDVerbMin,
                       UINT nIDVerbMax = 0, UINT nIDConvert = 0);
