// The graphics layer's record of the rows drawn (drawn_rows.h).
#include "gfx/drawn_rows.h"

DrawnRows drawnRows;
