#pragma once
// The board's embedded store: one SQLite file in WAL mode, each
// transaction on the disk (synchronous=FULL) before its commit returns.
#include <memory>
#include <string>

#include "tools/board/database.h"

std::unique_ptr<Database> OpenSqliteDatabase(const std::string& path);
