// The items a gallery shows: a reference-counted collection attached as
// the object of the gallery's action, and its items.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPControlAction;
class CXTPControlGallery;
class CXTPControlGalleryItems;
class CXTPImageManager;

class CXTPControlGalleryItem : public CCmdTarget {
 public:
  CXTPControlGalleryItem() = default;

  // The collection's default size, or the item's own when it has one; a
  // width of 0 fills the row.
  virtual CSize GetSize();
  // Through the gallery paint manager: a label row, or the item's frame,
  // image and caption.
  virtual void Draw(CDC* pDC, CXTPControlGallery* pGallery, CRect rcItem, BOOL bEnabled,
                    BOOL bSelected, BOOL bPressed, BOOL bChecked);
  // TRUE when the item executed itself; the gallery's command follows
  // otherwise.
  virtual BOOL OnClick() { return FALSE; }

  void SetSize(CSize szItem) { m_szItem = szItem; }
  int GetID() const { return m_nId; }
  int GetIndex() const { return m_nIndex; }
  int GetImageIndex() const { return m_nImage; }
  CString GetCaption() const { return m_strCaption; }
  CString GetToolTip() const { return m_strToolTip; }
  CString GetDescription() const { return m_strDescription; }
  BOOL IsLabel() const { return m_bLabel; }
  BOOL GetEnabled() const { return m_bEnabled; }
  CXTPControlGalleryItems* GetItems() const { return m_pItems; }

  int m_nId = 0;
  int m_nIndex = -1;
  int m_nImage = -1;  // -1: the id
  CString m_strCaption;
  CString m_strToolTip;
  CString m_strDescription;
  BOOL m_bLabel = FALSE;
  BOOL m_bEnabled = TRUE;
  CSize m_szItem = CSize(0, 0);                 // (0, 0): the collection's default
  CXTPControlGalleryItems* m_pItems = nullptr;  // not owned
};

class CXTPControlGalleryItems : public CCmdTarget {
 public:
  CXTPControlGalleryItems() = default;
  ~CXTPControlGalleryItems() override;
  CXTPControlGalleryItems(const CXTPControlGalleryItems&) = delete;
  CXTPControlGalleryItems& operator=(const CXTPControlGalleryItems&) = delete;

  // Becomes the action's object (the action takes a reference); the
  // galleries linked to it hear of every change of the items.
  void AttachTo(CXTPControlAction* pAction);

  // May draw an item itself; FALSE lets the item draw.
  virtual BOOL DrawItem(CDC* /*pDC*/, CXTPControlGallery* /*pGallery*/,
                        CXTPControlGalleryItem* /*pItem*/, CRect /*rcItem*/, BOOL /*bEnabled*/,
                        BOOL /*bSelected*/, BOOL /*bPressed*/, BOOL /*bChecked*/) {
    return FALSE;
  }

  // The item added at the end (the collection holds it).
  CXTPControlGalleryItem* AddItem(int nId, LPCTSTR lpszCaption = nullptr, int nImage = -1);
  CXTPControlGalleryItem* AddItem(CXTPControlGalleryItem* pItem, int nId);
  CXTPControlGalleryItem* AddLabel(LPCTSTR lpszCaption);
  void Remove(int nIndex);
  void RemoveAll();
  // The galleries re-lay out; the sizes they measure changed.
  void SetItemSize(CSize szItem);
  CSize GetItemSize() const { return m_szItem; }
  void SetImageManager(CXTPImageManager* pImageManager);
  CXTPImageManager* GetImageManager() const { return m_pImageManager; }
  void SetPartialRedraw(BOOL bPartial) { m_bPartialRedraw = bPartial; }

  int GetItemCount() const { return static_cast<int>(m_arrItems.GetSize()); }
  CXTPControlGalleryItem* GetItem(int nIndex) const;

  // Tells the linked galleries that the items changed.
  void OnItemsChanged();

  CSize m_szItem = CSize(20, 20);
  CXTPImageManager* m_pImageManager = nullptr;  // one reference
  BOOL m_bPartialRedraw = FALSE;
  CArray<CXTPControlGalleryItem*, CXTPControlGalleryItem*> m_arrItems;  // one reference each
  CXTPControlAction* m_pAction = nullptr;                               // not owned

 private:
  void Reindex();
};
