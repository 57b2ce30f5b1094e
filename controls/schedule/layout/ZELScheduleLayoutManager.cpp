/*
 * Converts between the host's definition text and a list of layout items, and draws that list for
 * an appointment. SetText builds the items by kind and GetText writes the same ten fields back in
 * the same order, so a change to one needs the matching change in the other. Draw has two paths:
 * each item at its own rectangle, or, for a view's default items, the texts at the rectangles
 * PlaceTexts computes first. The items are owned through raw pointers, which RemoveAll deletes.
 */
#include "controls/schedule/layout/ZELScheduleLayoutManager.h"

#include <algorithm>
#include <vector>

#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"

// The qualified call states what holds in a destructor anyway: no override of a derived class runs
// here.
CZELScheduleLayoutManager::~CZELScheduleLayoutManager() { CZELScheduleLayoutManager::RemoveAll(); }

void CZELScheduleLayoutManager::RemoveAll() {
  for (INT_PTR i = 0; i < m_arrLayouts.GetSize(); ++i) delete m_arrLayouts[i];
  m_arrLayouts.RemoveAll();
}

// The old items are deleted before the text is read, so pointers taken earlier from GetAt end
// here.
void CZELScheduleLayoutManager::SetText(CString strText) {
  RemoveAll();
  m_bPlaceTexts = false;
  const WCHAR chVM = g_chVM, chSVM = g_chSVM;
  CStringArgs definitions(strText, g_chFM);
  for (int d = 0; d < definitions.GetCount(); ++d) {
    CStringArgs fields(definitions.GetAt(d), chVM);
    const CString kind = fields.GetAt(0);
    CZELScheduleLayout* pItem = nullptr;
    if (kind.CompareNoCase(L"APPTDATA") == 0)
      pItem = new CZELScheduleLayoutAppt;
    else if (kind.CompareNoCase(L"FLAGS") == 0)
      pItem = new CZELScheduleLayoutStateImages;
    else
      continue;
    CStringArgs pos(fields.GetAt(1), chSVM);
    pItem->m_rcPos = {_wtoi(pos.GetAt(0)), _wtoi(pos.GetAt(1)), _wtoi(pos.GetAt(2)),
                      _wtoi(pos.GetAt(3))};
    // The name has to come before the data. A text item splits its data by the item number the
    // name selects, and a state image item applies its frame count and colour to the image that
    // SetName creates.
    pItem->SetName(fields.GetAt(2));
    pItem->SetData(fields.GetAt(3), chSVM);
    pItem->m_font.FromString(fields.GetAt(4), chSVM);

    UINT& f = pItem->m_nFormat;
    const CString horz = fields.GetAt(5), vert = fields.GetAt(6);
    // Both bits are cleared first so that an alignment the new item starts with cannot mix with
    // the one read. Any other word, "Left" or an empty field included, leaves them clear, which
    // means left; the vertical pair below works the same way with top.
    f &= ~(UINT)(CZELScheduleLayout::kCenter | CZELScheduleLayout::kRight);
    if (horz.CompareNoCase(L"Center") == 0)
      f |= CZELScheduleLayout::kCenter;
    else if (horz.CompareNoCase(L"Right") == 0)
      f |= CZELScheduleLayout::kRight;
    f &= ~(UINT)(CZELScheduleLayout::kVCenter | CZELScheduleLayout::kBottom);
    if (vert.CompareNoCase(L"Center") == 0)
      f |= CZELScheduleLayout::kVCenter;
    else if (vert.CompareNoCase(L"Bottom") == 0)
      f |= CZELScheduleLayout::kBottom;
    // The field says multi-line, the opposite of the format bit: "0" or an empty field sets
    // kSingleLine. GetText inverts it again when writing.
    if (_wtoi(fields.GetAt(7)) == 0)
      f |= CZELScheduleLayout::kSingleLine;
    else
      f &= ~(UINT)CZELScheduleLayout::kSingleLine;
    const CString frame = fields.GetAt(8);
    pItem->m_nStyle = frame.CompareNoCase(L"Sunken") == 0   ? CZELScheduleLayout::styleSunken
                      : frame.CompareNoCase(L"Raised") == 0 ? CZELScheduleLayout::styleRaised
                                                            : CZELScheduleLayout::styleNone;
    if (_wtoi(fields.GetAt(9)) != 0)
      f |= CZELScheduleLayout::kWordBreak;
    else
      f &= ~(UINT)CZELScheduleLayout::kWordBreak;
    m_arrLayouts.Add(pItem);
  }
}

CString CZELScheduleLayoutManager::GetText() const {
  const WCHAR chFM = g_chFM, chVM = g_chVM, chSVM = g_chSVM;
  CZELStringBuffer buf(4096);
  for (INT_PTR i = 0; i < m_arrLayouts.GetSize(); ++i) {
    CZELScheduleLayout* pItem = m_arrLayouts[i];
    if (i) buf.WriteWChar(chFM);
    buf.WriteString(pItem->GetLayoutType() == CZELScheduleLayout::typeText ? L"APPTDATA" : L"FLAGS",
                    FALSE);
    buf.WriteWChar(chVM);
    const RECT& p = pItem->m_rcPos;
    const LONG parts[] = {p.left, p.top, p.right, p.bottom};
    for (int k = 0; k < 4; ++k) {
      if (k) buf.WriteWChar(chSVM);
      buf.WriteInt(parts[k]);
    }
    buf.WriteWChar(chVM);
    buf.WriteString(pItem->GetName(), FALSE);
    buf.WriteWChar(chVM);
    pItem->WriteData(buf, chSVM);
    buf.WriteWChar(chVM);
    buf.WriteString(pItem->m_font.ToString(chSVM), FALSE);
    buf.WriteWChar(chVM);
    const UINT f = pItem->m_nFormat;
    // The two bits are compared as a pair, so a format with both set matches neither constant and
    // is written as "Left", or "Top" for the vertical pair.
    const UINT horz = f & (CZELScheduleLayout::kCenter | CZELScheduleLayout::kRight);
    const UINT vert = f & (CZELScheduleLayout::kVCenter | CZELScheduleLayout::kBottom);
    buf.WriteString(horz == CZELScheduleLayout::kCenter  ? L"Center"
                    : horz == CZELScheduleLayout::kRight ? L"Right"
                                                         : L"Left",
                    FALSE);
    buf.WriteWChar(chVM);
    buf.WriteString(vert == CZELScheduleLayout::kVCenter  ? L"Center"
                    : vert == CZELScheduleLayout::kBottom ? L"Bottom"
                                                          : L"Top",
                    FALSE);
    buf.WriteWChar(chVM);
    buf.WriteWChar(f & CZELScheduleLayout::kSingleLine ? L'0' : L'1');
    buf.WriteWChar(chVM);
    buf.WriteString(pItem->m_nStyle == CZELScheduleLayout::styleSunken   ? L"Sunken"
                    : pItem->m_nStyle == CZELScheduleLayout::styleRaised ? L"Raised"
                                                                         : L"",
                    FALSE);
    buf.WriteWChar(chVM);
    buf.WriteWChar(f & CZELScheduleLayout::kWordBreak ? L'1' : L'0');
  }
  return buf.GetString();
}

namespace {

// Only text items with a frame count as labels; state images never push a text aside.
bool IsLabel(const CZELScheduleLayout* pItem) {
  return pItem->GetLayoutType() == CZELScheduleLayout::typeText &&
         pItem->m_nStyle != CZELScheduleLayout::styleNone;
}

int LineHeight(CDC* pDC, const CZELScheduleLayout* pItem) {
  // The height must come from the item's own font, as each item may have another. The cast is
  // needed because SelectObject takes a non-const pointer; the previous font goes back before
  // returning.
  CFont* pOld = pDC->SelectObject(const_cast<CZELFont*>(&pItem->m_font));
  TEXTMETRIC tm = {};
  pDC->GetTextMetrics(&tm);
  pDC->SelectObject(pOld);
  return tm.tmHeight;
}

}  // namespace

// Starts from the clipped rectangles, fits each unframed text between the labels, and may withdraw
// labels in favour of the name. The result has one rectangle per item, at the item's index in the
// list, which Draw relies on.
std::vector<RECT> CZELScheduleLayoutManager::PlaceTexts(CDC* pDC, RECT rc) const {
  const size_t n = static_cast<size_t>(GetCount());
  std::vector<RECT> places(n);
  std::vector<bool> shown(n, true);
  for (size_t i = 0; i < n; ++i) places[i] = m_arrLayouts[i]->GetItemRect(rc);
  // A label lies below a text when it is placed from the bottom edge or
  // starts at or under the text's own top; otherwise above it.
  auto below = [&](size_t j, const RECT& own) {
    return m_arrLayouts[j]->m_rcPos.top < 0 || m_arrLayouts[j]->ResolvePos(rc).top >= own.top;
  };
  // The part of `area` that no label shown covers, across its width.
  auto uncovered = [&](RECT area, const RECT& own, bool bWhole) {
    for (size_t j = 0; j < n; ++j) {
      const RECT& l = places[j];
      // Labels already withdrawn no longer limit anything, so a text handled later in the loop can
      // use the room they left.
      if (!shown[j] || !IsLabel(m_arrLayouts[j]) || ::IsRectEmpty(&l)) continue;
      if (l.left >= area.right || l.right <= area.left) continue;
      // With bWhole a label limits the area even if it does not touch it vertically, provided they
      // share columns. Without it, only a label that really overlaps cuts: an area of rows 10..40
      // and a lower label on rows 30..46 leave 10..30.
      if (!bWhole && (l.top >= area.bottom || l.bottom <= area.top)) continue;
      if (below(j, own))
        area.bottom = std::min(area.bottom, l.top);
      else
        area.top = std::max(area.top, l.bottom);
    }
    return area;
  };
  for (size_t i = 0; i < n; ++i) {
    const CZELScheduleLayout* pItem = m_arrLayouts[i];
    if (pItem->GetLayoutType() != CZELScheduleLayout::typeText || IsLabel(pItem)) continue;
    const RECT own = pItem->ResolvePos(rc);
    const int nLine = LineHeight(pDC, pItem);
    const RECT part = ::IsRectEmpty(&places[i]) ? places[i] : uncovered(places[i], own, false);
    // A text whose place was neither clipped nor covered keeps it as given.
    if (::EqualRect(&part, &own) || part.bottom - part.top >= nLine) {
      // Labels from both sides can leave a bottom above the top; such a place is reset to the
      // empty rectangle.
      places[i] = part;
      if (part.bottom <= part.top) ::SetRectEmpty(&places[i]);
      continue;
    }
    ::SetRectEmpty(&places[i]);
    if (static_cast<const CZELScheduleLayoutAppt*>(pItem)->m_nItem !=
        CZELScheduleLayoutAppt::itemName)
      continue;
    // The name takes the band between the labels, and before the labels
    // when that holds no line: those below it give way first.
    RECT across = {std::max(own.left, rc.left), rc.top, std::min(own.right, rc.right), rc.bottom};
    RECT band = uncovered(across, own, true);
    // Pass 0 withdraws the labels below, pass 1 those above, and the loop stops once a line fits.
    // With a line of 13, the name's own top at 16, and labels on rows 0..16 and 14..30 of a 30-row
    // rectangle, the band is 16..14. Without the lower label it is 16..30, 14 rows, so the upper
    // label stays.
    for (int pass = 0; band.bottom - band.top < nLine && pass < 2; ++pass) {
      for (size_t j = 0; j < n; ++j)
        if (IsLabel(m_arrLayouts[j]) && below(j, own) == (pass == 0) &&
            places[j].left < across.right && places[j].right > across.left)
          shown[j] = false;
      band = uncovered(across, own, true);
    }
    if (band.bottom - band.top >= nLine && band.right > band.left) places[i] = band;
  }
  // Withdrawn labels are emptied only now, because the loop above still reads their left and right
  // edges to find the labels in the name's columns.
  for (size_t i = 0; i < n; ++i)
    if (!shown[i]) ::SetRectEmpty(&places[i]);
  return places;
}

void CZELScheduleLayoutManager::Draw(CDC* pDC, RECT rc, CZELScheduleAppt* pAppt,
                                     const CZELDataDate* pDate, COLORREF clrFrame,
                                     COLORREF clrText) {
  if (!pDC) return;
  if (!m_bPlaceTexts) {
    for (INT_PTR i = 0; i < m_arrLayouts.GetSize(); ++i)
      m_arrLayouts[i]->Draw(pDC, rc, pAppt, pDate, clrFrame, clrText);
    return;
  }
  const std::vector<RECT> places = PlaceTexts(pDC, rc);
  for (INT_PTR i = 0; i < m_arrLayouts.GetSize(); ++i) {
    CZELScheduleLayout* pItem = m_arrLayouts[i];
    // State images draw themselves at their own rectangle. The cast in the other branch relies on
    // typeText standing for CZELScheduleLayoutAppt.
    if (pItem->GetLayoutType() != CZELScheduleLayout::typeText) {
      pItem->Draw(pDC, rc, pAppt, pDate, clrFrame, clrText);
    } else if (!::IsRectEmpty(&places[static_cast<size_t>(i)])) {
      static_cast<CZELScheduleLayoutAppt*>(pItem)->DrawAt(pDC, places[static_cast<size_t>(i)],
                                                         pAppt, pDate, clrFrame, clrText);
    }
  }
}

void CZELScheduleLayoutManager::CopyFrom(const CZELScheduleLayoutManager& other) {
  // Without this check a copy onto itself would delete the items it is about to read.
  if (&other == this) return;
  RemoveAll();
  m_bPlaceTexts = other.m_bPlaceTexts;
  for (INT_PTR i = 0; i < other.m_arrLayouts.GetSize(); ++i) {
    const CZELScheduleLayout* pItem = other.m_arrLayouts[i];
    // Skipped items leave no gap, so an index in the copy can differ from the index in the source.
    if (pItem->GetLayoutType() != CZELScheduleLayout::typeText) continue;
    auto* pCopy = new CZELScheduleLayoutAppt;
    pCopy->CopyFrom(*static_cast<const CZELScheduleLayoutAppt*>(pItem));
    m_arrLayouts.Add(pCopy);
  }
}
