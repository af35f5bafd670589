#pragma once
// The board's shared store: a PostgreSQL server through libpq, for several
// boards behind one address. Writers take the table's lock in turn.
#include <memory>
#include <string>

#include "tools/board/database.h"

std::unique_ptr<Database> OpenPostgresDatabase(const std::string& url);
