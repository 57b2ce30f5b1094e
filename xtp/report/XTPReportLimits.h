// Bounds on what a stored report may ask for. Stored data is outside input:
// a count or a nesting past these raises the archive's generic exception
// instead of running the loader out of time, memory or stack.
#pragma once

constexpr unsigned XTP_REPORT_MAX_LOADED_RECORDS = 1u << 20;    // per collection
constexpr unsigned XTP_REPORT_MAX_LOADED_ITEMS = 1u << 12;      // per record
constexpr unsigned XTP_REPORT_MAX_LOADED_HYPERLINKS = 1u << 12;  // per item
constexpr int XTP_REPORT_MAX_LOADED_DEPTH = 64;                  // child levels
constexpr unsigned XTP_REPORT_MAX_LOADED_COLUMNS = 1u << 12;     // per collection or order
