/* Leaves the dispatch lines of a member list out, for readings that want
   its events alone (event table, typed Fire members, events IDL). Plain C
   comments: the IDL generator reads this too. No include guard on purpose. */
#define ZEL_DISP_FUNCTION(...)
#define ZEL_DISP_PROPERTY_EX(...)
#define ZEL_DISP_PROPERTY_RO(...)
#define ZEL_DISP_PROPERTY_NOTIFY(...)
#define ZEL_DISP_PROPERTY(...)
#define ZEL_DISP_PROPERTY_PARAM(...)
#define ZEL_DISP_TABLE_ONLY(entry)
#define ZEL_IDL_ONLY(entry)
