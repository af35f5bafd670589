#include "tools/board/sqlite_database.h"

#include <sqlite3.h>

#include <cstdio>

namespace {

class SqliteDatabase final : public Database {
public:
    explicit SqliteDatabase(const std::string& path) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            const std::string why = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
            // A failed open can still leave a handle to close; the message is copied first because
            // it belongs to that handle.
            sqlite3_close(db_);
            throw StoreError(path + ": cannot be opened: " + why);
        }
        sqlite3_busy_timeout(db_, 10'000);
        Run("PRAGMA journal_mode=WAL", {});
        Run("PRAGMA synchronous=FULL", {});
    }

    ~SqliteDatabase() override { sqlite3_close(db_); }

    std::vector<DatabaseRow> Run(const std::string& sql, const std::vector<std::string>& parameters) override {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) Fail();
        for (size_t i = 0; i < parameters.size(); ++i) {
            char name[24];
            std::snprintf(name, sizeof name, "$%zu", i + 1);
            const int index = sqlite3_bind_parameter_index(statement, name);
            // Values are bound by name, the first as $1; one the statement does not mention is
            // skipped.
            if (index == 0) continue;
            sqlite3_bind_text(statement, index, parameters[i].data(), static_cast<int>(parameters[i].size()),
                              SQLITE_TRANSIENT);
        }
        std::vector<DatabaseRow> rows;
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            DatabaseRow row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const unsigned char* text = sqlite3_column_text(statement, column);
                // Asked after the text, so it counts the bytes of that form; NULL gives 0 and so
                // an empty string.
                const int size = sqlite3_column_bytes(statement, column);
                row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "", static_cast<size_t>(size));
            }
            rows.push_back(std::move(row));
        }
        // Finalized before the check, so that a failed step frees its statement too.
        sqlite3_finalize(statement);
        if (step != SQLITE_DONE) Fail();
        return rows;
    }

    // Takes the write lock at once, not at the first write.
    void BeginWrite() override { Run("BEGIN IMMEDIATE", {}); }

private:
    [[noreturn]] void Fail() { throw StoreError(std::string("the board's SQLite file: ") + sqlite3_errmsg(db_)); }

    sqlite3* db_ = nullptr;
};

}  // namespace

std::unique_ptr<Database> OpenSqliteDatabase(const std::string& path) { return std::make_unique<SqliteDatabase>(path); }
