/*
 * Keeps a window of consecutive days with one state byte each, addressed by day number minus
 * m_nDay0. EnsureDay widens the window around its centre and Recenter shifts it, both through
 * MoveWindow, which carries known states over. The clearing methods only reset bytes in place,
 * while SetRange starts afresh with a fixed size.
 */
#include <algorithm>
#include <cstdlib>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007PrevNextEventButtons.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

constexpr int kDaysMapHalfDays = 732;
constexpr int kDaysMapGrowStep = 768;
constexpr int kDaysMapAllocStep = 1024;
constexpr int kDaysMapDefaultLimit = 7320;
// Nearer to an end than this and the window grows.
constexpr int kDaysMapEdgeDays = 10;
constexpr int kDaysMapMinRecenter = 366;
// A range is kept to 3 days .. about a hundred years (one byte a day): a
// larger one cannot be allocated, and the window's first day would leave
// the range of day numbers.
constexpr int kDaysMapMinRange = 3;
constexpr int kDaysMapMaxRange = 36600;

}  // namespace

// The first window runs from 732 days before today to 731 days after it.
CTOPrevNextEventButtons::CDaysMap::CDaysMap() : m_nDay0(0), m_nDaysLimit(kDaysMapDefaultLimit) {
  const int nToday = static_cast<int>(static_cast<double>(CXTPCalendarUtils::GetCurrentTime()));
  m_nDay0 = nToday - kDaysMapHalfDays;
  SetSize(2 * kDaysMapHalfDays, kDaysMapAllocStep);
  for (int i = 0; i < GetDaysCount(); ++i) SetAt(i, 0);
}

int CTOPrevNextEventButtons::CDaysMap::GetDayState(int nDay) const {
  if (!IsInMap(nDay)) return kUnchecked;
  // kNoEvents is stored as the byte 255; without the signed cast it would read back as 255 and
  // match no state.
  return static_cast<signed char>(GetAt(nDay - m_nDay0));
}

void CTOPrevNextEventButtons::CDaysMap::SetDayState(int nDay, int nState) {
  if (IsInMap(nDay)) SetAt(nDay - m_nDay0, static_cast<BYTE>(static_cast<signed char>(nState)));
}

void CTOPrevNextEventButtons::CDaysMap::MoveWindow(int nNewDay0, int nNewSize) {
  // The old bytes are copied first because the loop overwrites the array in place.
  CByteArray arOld;
  arOld.Copy(*this);
  const int nOldDay0 = m_nDay0;
  const int nOldSize = static_cast<int>(arOld.GetSize());
  SetSize(nNewSize, kDaysMapAllocStep);
  for (int i = 0; i < nNewSize; ++i) {
    const int nOld = nNewDay0 + i - nOldDay0;
    SetAt(i, nOld >= 0 && nOld < nOldSize ? arOld.GetAt(nOld) : 0);
  }
  m_nDay0 = nNewDay0;
}

void CTOPrevNextEventButtons::CDaysMap::EnsureDay(int nDay) {
  const int nSize = GetDaysCount();
  const int nOffset = nDay - m_nDay0;
  if (nOffset > kDaysMapEdgeDays && nOffset < nSize - kDaysMapEdgeDays) return;
  const int nNeeded = nOffset >= 0 ? nOffset + 1 : nSize - nOffset + 1;
  // With 1464 days and an offset of 1460, nNeeded is 1461 and the rounded size 1536, so 1464 + 768
  // = 2232 wins, adding 384 days at each end.
  int nNewSize = std::max(nSize + kDaysMapGrowStep, (nNeeded / kDaysMapGrowStep + 1) * kDaysMapGrowStep);
  nNewSize = std::min(nNewSize, m_nDaysLimit);
  // At the default limit of 7320 the steps end at 6840, as the next, 7608, is cut to 7320 and
  // refused. After SetRange the size equals the limit, so the window no longer grows.
  if (nNewSize >= m_nDaysLimit) return;
  MoveWindow(m_nDay0 + nSize / 2 - nNewSize / 2, nNewSize);
}

void CTOPrevNextEventButtons::CDaysMap::Recenter(int nDay) {
  EnsureDay(nDay);
  const int nSize = GetDaysCount();
  const int nShift = nDay - (m_nDay0 + nSize / 2);
  // Small moves are ignored, since a shift forgets the days that fall out. A window of 1464 days
  // moves from 366 days off centre, one of 2232 from 558.
  if (std::abs(nShift) < std::max(nSize / 4, kDaysMapMinRecenter)) return;
  MoveWindow(m_nDay0 + nShift, nSize);
}

void CTOPrevNextEventButtons::CDaysMap::ClearRange(int nFirstDay, int nLastDay) {
  const int nFrom = std::max(nFirstDay, m_nDay0);
  const int nTo = nLastDay <= 0 ? GetLastDay() : std::min(nLastDay, GetLastDay());
  for (int nDay = nFrom; nDay <= nTo; ++nDay) SetAt(nDay - m_nDay0, 0);
}

void CTOPrevNextEventButtons::CDaysMap::ClearDaysWithEvents() {
  for (int i = 0; i < GetDaysCount(); ++i)
    if (static_cast<signed char>(GetAt(i)) == kHasEvents) SetAt(i, 0);
}

void CTOPrevNextEventButtons::CDaysMap::SetRange(int nDays) {
  m_nDaysLimit = std::clamp(nDays, kDaysMapMinRange, kDaysMapMaxRange);
  // Computed before SetSize, which changes the count that the old centre is derived from.
  const int nNewDay0 = m_nDay0 + GetDaysCount() / 2 - m_nDaysLimit / 2;
  SetSize(m_nDaysLimit, kDaysMapAllocStep);
  for (int i = 0; i < m_nDaysLimit; ++i) SetAt(i, 0);
  m_nDay0 = nNewDay0;
}
