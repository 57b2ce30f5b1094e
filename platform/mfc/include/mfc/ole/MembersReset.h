// Clears what the last reading of a member list defined, so the next one
// (table, events, typed Fire members) can define its own. No include guard
// on purpose.
#undef ZEL_DISP_FUNCTION
#undef ZEL_DISP_PROPERTY_EX
#undef ZEL_DISP_PROPERTY_RO
#undef ZEL_DISP_PROPERTY_NOTIFY
#undef ZEL_DISP_PROPERTY
#undef ZEL_DISP_PROPERTY_PARAM
#undef ZEL_DISP_TABLE_ONLY
#undef ZEL_IDL_ONLY
#undef ZEL_EVENT
#undef ZEL_MEMBERS_OWN_ONLY
