#pragma once
// The board's store as SQL over one connection: SQLite's file (the
// default) or a PostgreSQL server shared by several boards. Statements are
// written once for both, their parameters as $1, $2... and every value as
// text.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A failure of the store; its message names no password.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using DatabaseRow = std::vector<std::string>;

class Database {
public:
    virtual ~Database() = default;
    // Runs one statement; its rows, every value as text. Throws StoreError.
    virtual std::vector<DatabaseRow> Run(const std::string& sql, const std::vector<std::string>& parameters) = 0;
    // Begins a transaction that other writers of the board, in this process
    // or another, wait for until it commits or rolls back.
    virtual void BeginWrite() = 0;
};

// "postgresql://..." or "postgres://...": a PostgreSQL server; anything
// else is the path of an SQLite file (made when missing). Throws StoreError.
std::unique_ptr<Database> OpenDatabase(const std::string& url);

// The URL as it may be shown: a password in it, as user:PASSWORD@ or
// password=PASSWORD (up to '&' or a space), is replaced by "***".
std::string ShownDatabaseUrl(const std::string& url);
