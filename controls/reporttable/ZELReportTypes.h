// The item types of the ReportTable's columns and the data source modes
// that decide how an item's text splits into check state, image and value.
#pragma once

// The kind of value a column's items hold; 0 makes the record's preview.
enum ROW_ITEM_TYPE {
  ROW_ITEM_TYPE_PREVIEW = 0,
  ROW_ITEM_TYPE_TEXT = 1,
  ROW_ITEM_TYPE_NUMBER = 2,
  ROW_ITEM_TYPE_DATE = 3,
  ROW_ITEM_TYPE_TIME = 4,
  ROW_ITEM_TYPE_DATETIME = 5,
  ROW_ITEM_TYPE_BOOL = 6,
};

// What a column's items show and report; any other number acts as Text.
enum ZEL_REPORT_DATA_SOURCE {
  ZEL_DATA_SOURCE_TEXT = 0,
  ZEL_DATA_SOURCE_CHECKBOX = 1,
  ZEL_DATA_SOURCE_BOTH = 2,
  ZEL_DATA_SOURCE_IMAGE = 3,
  ZEL_DATA_SOURCE_TEXTIMAGE = 4,
};
