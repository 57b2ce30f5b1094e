// The library's cursors the Schedule's views load by id from the module:
// the Picture control's open and closed hands (their hot spot is where
// that artwork has it) and the Tree control's arrow over a dotted box.
#pragma once

namespace zel::schedule_cursors {

inline constexpr unsigned kHandOpen = 8;
inline constexpr unsigned kHandClosed = 7;
inline constexpr unsigned kDragBox = 3;

}  // namespace zel::schedule_cursors
