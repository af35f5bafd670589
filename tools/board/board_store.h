#pragma once
// The board's entries: one race per player, the one with the player's best
// lap, kept with its recording under the recording's hash. Ranked by best
// lap; of two equal laps, the entry accepted first ranks first. Safe to call
// from several threads; several boards may share one PostgreSQL store.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/board/database.h"

struct BoardEntry {
    std::string id;  // the recording's hash
    std::string name;
    uint32_t lapMs = 0;
    int32_t bestLap = 0;  // which lap it is, from 1 (where a watch of the race slows down)
    int32_t laps = 0;
    int64_t accepted = 0;  // when the board took it, in seconds since 1970 (UTC)
    int64_t order = 0;     // taken after every entry with a smaller order
};

enum class OfferResult {
    Added,      // the player's first entry
    Replaced,   // a better lap than the player's entry, which it replaces
    NotBetter,  // the player's entry stands: its lap is as good or better
    Known,      // this recording is on the board already (under `standing`'s name)
};

struct OfferOutcome {
    OfferResult result = OfferResult::Added;
    BoardEntry standing;         // the entry on the board for this race's player, or for this recording when Known
    uint32_t replacedLapMs = 0;  // Replaced: the lap of the entry replaced
};

class BoardStore {
public:
    // Makes the table when it is missing, and adds the columns a board made
    // by an older version lacks. Throws StoreError.
    explicit BoardStore(std::unique_ptr<Database> database);

    // Offers a proved race (entry.order is given by the board). Durable
    // before it returns. Throws StoreError.
    OfferOutcome Offer(BoardEntry entry, const std::string& recording);

    std::optional<BoardEntry> Find(const std::string& id);
    // The place of an entry on the board, 1 for the best.
    int32_t RankOf(const BoardEntry& entry);
    // The best `count` entries, best first.
    std::vector<BoardEntry> Top(int32_t count);
    std::optional<std::string> Recording(const std::string& id);
    // False when no entry has this id.
    bool Remove(const std::string& id);

private:
    bool HasBestLapColumn();
    void AddBestLapColumn();
    std::optional<BoardEntry> FindBy(const std::string& column, const std::string& value);
    OfferOutcome OfferInTransaction(BoardEntry& entry, const std::string& recording);
    // Runs `change` in a write transaction: committed, or rolled back when
    // it throws.
    void Write(const std::function<void()>& change);

    std::mutex mutex_;
    std::unique_ptr<Database> database_;
};
