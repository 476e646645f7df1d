/*
 * Supplies the definitions for the levels row declared in its header.
 */
#include "store/levels.h"

DS_TABLE_ROW_DEFINE(levels, LEVELS_COLUMNS)
