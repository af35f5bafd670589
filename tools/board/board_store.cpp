/*
 * Keeps the board's races in one SQL table, with a single database connection behind a mutex. Each
 * public method takes the lock once and works through private helpers that expect it to be held;
 * std::mutex cannot be locked twice by one thread, so those helpers must not call the public
 * methods. Changes run inside Write, which commits them or rolls them back. Top and RankOf use the
 * same order, lap first and then `ord`, so that list and rank agree.
 */
#include "tools/board/board_store.h"

namespace {

// EntryOf reads these by position and the INSERT binds its values in this order, so the three
// change together. The recording is left out, to keep lists from loading every race's full text.
constexpr const char* kColumns = "id, name, lap_ms, laps, accepted, ord, best_lap";

BoardEntry EntryOf(const DatabaseRow& row) {
    BoardEntry entry;
    entry.id = row.at(0);
    entry.name = row.at(1);
    entry.lapMs = static_cast<uint32_t>(std::stoul(row.at(2)));
    entry.laps = static_cast<int32_t>(std::stol(row.at(3)));
    entry.accepted = std::stoll(row.at(4));
    entry.order = std::stoll(row.at(5));
    entry.bestLap = static_cast<int32_t>(std::stol(row.at(6)));
    return entry;
}

}  // namespace

BoardStore::BoardStore(std::unique_ptr<Database> database) : database_(std::move(database)) {
    // UNIQUE on name lets the database itself hold to one race per player, even when several
    // boards write to it. IF NOT EXISTS leaves an older table as it is, which is why the column
    // check follows.
    database_->Run(
        "CREATE TABLE IF NOT EXISTS races (id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, lap_ms BIGINT NOT NULL,"
        " laps BIGINT NOT NULL, accepted BIGINT NOT NULL, ord BIGINT NOT NULL, best_lap BIGINT NOT NULL,"
        " recording TEXT NOT NULL)",
        {});
    database_->Run("CREATE INDEX IF NOT EXISTS races_by_lap ON races (lap_ms, ord)", {});
    AddBestLapColumn();
}

bool BoardStore::HasBestLapColumn() {
    try {
        // LIMIT 0 fetches no rows: the query only succeeds or fails on the column's name.
        database_->Run("SELECT best_lap FROM races LIMIT 0", {});
        return true;
    } catch (const StoreError&) {
        return false;
    }
}

// A board made before its entries kept their best lap gains the column; the
// entries it had are watched from the race's start (0). Another board on
// the same PostgreSQL may add it at the same moment: then it is there.
void BoardStore::AddBestLapColumn() {
    if (HasBestLapColumn()) return;
    try {
        database_->Run("ALTER TABLE races ADD COLUMN best_lap BIGINT NOT NULL DEFAULT 0", {});
    } catch (const StoreError&) {
        // Rethrows the ALTER's own error; the one caught inside HasBestLapColumn is finished with
        // by then.
        if (!HasBestLapColumn()) throw;
    }
}

// The column becomes part of the SQL text, so it has to be a fixed name from this code; the value
// is bound as $1. Both columns used, id and name, are unique, so there is one row at most.
std::optional<BoardEntry> BoardStore::FindBy(const std::string& column, const std::string& value) {
    const auto rows =
        database_->Run(std::string("SELECT ") + kColumns + " FROM races WHERE " + column + " = $1", {value});
    if (rows.empty()) return std::nullopt;
    return EntryOf(rows[0]);
}

OfferOutcome BoardStore::OfferInTransaction(BoardEntry& entry, const std::string& recording) {
    OfferOutcome outcome;
    if (const auto known = FindBy("id", entry.id)) {
        outcome.result = OfferResult::Known;
        outcome.standing = *known;
        return outcome;
    }
    const auto current = FindBy("name", entry.name);
    // An equal lap does not replace: against 61500 on the board, 61500 is NotBetter and 61499 goes
    // on.
    if (current && current->lapMs <= entry.lapMs) {
        outcome.result = OfferResult::NotBetter;
        outcome.standing = *current;
        return outcome;
    }
    if (current) {
        // The old row must go before the INSERT, or the UNIQUE name would refuse the new one. The
        // shared transaction brings it back if the INSERT fails.
        database_->Run("DELETE FROM races WHERE id = $1", {current->id});
        outcome.result = OfferResult::Replaced;
        outcome.replacedLapMs = current->lapMs;
    }
    // One more than the highest left, or 1 on an empty board. Replacing the newest entry may reuse
    // its number, which does no harm: it is still above all that remain.
    entry.order = std::stoll(database_->Run("SELECT COALESCE(MAX(ord), 0) + 1 FROM races", {}).at(0).at(0));
    database_->Run(
        "INSERT INTO races (" + std::string(kColumns) + ", recording) VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
        {entry.id, entry.name, std::to_string(entry.lapMs), std::to_string(entry.laps), std::to_string(entry.accepted),
         std::to_string(entry.order), std::to_string(entry.bestLap), recording});
    outcome.standing = entry;
    return outcome;
}

// BeginWrite stands outside the try, as there is nothing to roll back when it fails. COMMIT is
// inside, so a failed commit is rolled back and reported like any other failure.
void BoardStore::Write(const std::function<void()>& change) {
    database_->BeginWrite();
    try {
        change();
        database_->Run("COMMIT", {});
    } catch (const StoreError&) {
        // The failure is the one to report, not the rollback's own.
        try {
            database_->Run("ROLLBACK", {});
        } catch (const StoreError&) {
        }
        throw;
    }
}

OfferOutcome BoardStore::Offer(BoardEntry entry, const std::string& recording) {
    const std::lock_guard<std::mutex> lock(mutex_);
    OfferOutcome outcome;
    Write([&] { outcome = OfferInTransaction(entry, recording); });
    return outcome;
}

std::optional<BoardEntry> BoardStore::Find(const std::string& id) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return FindBy("id", id);
}

// Counts the entries ahead and adds one. With laps 61000, 61500 (ord 2) and 61500 (ord 5), the
// last has two ahead and ranks 3.
int32_t BoardStore::RankOf(const BoardEntry& entry) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto rows = database_->Run("SELECT COUNT(*) FROM races WHERE lap_ms < $1 OR (lap_ms = $1 AND ord < $2)",
                                     {std::to_string(entry.lapMs), std::to_string(entry.order)});
    return static_cast<int32_t>(std::stol(rows.at(0).at(0))) + 1;
}

std::vector<BoardEntry> BoardStore::Top(int32_t count) {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::vector<BoardEntry> entries;
    for (const DatabaseRow& row :
         database_->Run(std::string("SELECT ") + kColumns + " FROM races ORDER BY lap_ms, ord LIMIT $1",
                        {std::to_string(count)})) {
        entries.push_back(EntryOf(row));
    }
    return entries;
}

std::optional<std::string> BoardStore::Recording(const std::string& id) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto rows = database_->Run("SELECT recording FROM races WHERE id = $1", {id});
    if (rows.empty()) return std::nullopt;
    return rows[0].at(0);
}

bool BoardStore::Remove(const std::string& id) {
    const std::lock_guard<std::mutex> lock(mutex_);
    bool found = false;
    Write([&] {
        // Looked up in the same transaction as the DELETE, so the answer fits what was removed.
        found = FindBy("id", id).has_value();
        database_->Run("DELETE FROM races WHERE id = $1", {id});
    });
    return found;
}
