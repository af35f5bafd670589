// The board under load: 16 clients on 127.0.0.1 sending recordings of every
// kind at once to a kelvarin-board server process, on SQLite and on
// PostgreSQL ($KELVARIN_BOARD_POSTGRES, as tests/tools/board/with_postgres.sh
// sets it). Every valid race is ranked with the lap its replay in this
// process shows, every other refused with its reason, every request
// answered (503 and 429 sent again after the Retry-After the board says),
// the server's memory flat; and the server is killed with SIGKILL half way
// and started again on the same store, where every race it had accepted is.
//
//   board_load [--recordings N] [GTEST OPTIONS]   (N: 1000; CTest runs 120)
//
// The figures (answers per second, the replays' share of the CPU time,
// latencies, memory, the load average) are printed for docs/performance.md.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "board_process.h"
#include "host/recording/recording_format.h"
#include "port/resources.h"
#include "test_recordings.h"
#include "tests/support/temp_folder.h"
#include "tools/board/database.h"

namespace {

int32_t gRecordings = 1000;

constexpr int32_t kClients = 16;
constexpr int64_t kFirstDate = 1'700'000'000;

enum class Kind { Lap, Again, NoLap, Tampered, CutShort, OtherResources, Oversized, NotARecording };

// Of every twelve recordings sent, five are new races with a lap.
constexpr Kind kKinds[12] = {
    Kind::Lap, Kind::NoLap,     Kind::Lap, Kind::Tampered,       Kind::Lap,          Kind::CutShort, Kind::Again,
    Kind::Lap, Kind::Oversized, Kind::Lap, Kind::OtherResources, Kind::NotARecording};

// The races with a lap: the two scripts, their passes made longer by a few
// milliseconds each (the same frames on a slower clock), so that laps differ.
struct LapRace {
    std::vector<ScriptPass> passes;
    uint32_t lapMs = 0;  // the best lap its replay in this process shows
};

std::vector<LapRace> LapRaces() {
    std::vector<LapRace> races;
    for (const std::vector<ScriptPass>& script : {FullLapPasses(), TwoLapPasses()}) {
        for (int32_t slower = 0; slower < 3; ++slower) {
            LapRace race;
            race.passes = script;
            for (ScriptPass& pass : race.passes) pass.dt += slower;
            race.lapMs = ReplayedBestLapMs(race.passes);
            races.push_back(race);
        }
    }
    return races;
}

// One request to make, and the answer it must have.
struct Sending {
    Kind kind = Kind::Lap;
    std::string name;
    std::string body;
    bool packed = false;  // sent gzipped
    int status = 0;
    std::string result;
    uint32_t lapMs = 0;  // for a race with a lap
    std::string id;      // the entry it becomes, for a race with a lap
};

std::string Field(const std::string& json, const std::string& key) {
    const std::string said = "\"" + key + "\":";
    const size_t at = json.find(said);
    if (at == std::string::npos) return "";
    const size_t start = at + said.size();
    if (json[start] == '"') return json.substr(start + 1, json.find('"', start + 1) - start - 1);
    return json.substr(start, json.find_first_of(",}", start) - start);
}

// A client's recordings in order, with the answers its own players' entries
// lead to: no other client sends under its names, so what it is told
// follows from what it sent before.
std::vector<Sending> ClientSendings(int32_t client, const std::vector<LapRace>& races,
                                    std::map<std::string, uint32_t>& bestLaps) {
    const std::string recordLine = "\n33 A\n";
    const uint32_t ownResources = ResourceSetCrc(EmbeddedResources());
    std::map<std::string, std::string> standing;  // name: the id of its entry
    std::vector<Sending> sendings;
    int64_t lastLap = -1;  // the index of the last race with a lap
    for (int32_t i = client; i < gRecordings; i += kClients) {
        const int32_t round = i / kClients;
        const LapRace& race = races[static_cast<size_t>(round * 7 + client) % races.size()];
        const int64_t date = kFirstDate + i;
        Sending s;
        s.kind = kKinds[(round + client) % 12];
        s.name = "Load " + std::to_string(client) + "-" + std::to_string(round % 3);
        s.status = 422;
        switch (s.kind) {
        case Kind::Lap:
        case Kind::Again:
            if (s.kind == Kind::Again && lastLap >= 0) {
                const Sending& again = sendings[static_cast<size_t>(lastLap)];
                s.body = again.body;
                s.name = again.name;
                s.lapMs = again.lapMs;
            } else {
                s.kind = Kind::Lap;
                s.body = RecordingOf(race.passes, date);
                s.lapMs = race.lapMs;
            }
            s.id = std::to_string(i);
            if (s.kind == Kind::Again && standing[s.name] == sendings[static_cast<size_t>(lastLap)].id) {
                s.status = 200;
                s.result = "known";
            } else if (bestLaps.count(s.name) == 0 || s.lapMs < bestLaps[s.name]) {
                s.status = 201;
                s.result = bestLaps.count(s.name) == 0 ? "added" : "replaced";
                bestLaps[s.name] = s.lapMs;
                standing[s.name] = s.id;
            } else {
                s.status = 200;
                s.result = "not_better";
            }
            break;
        case Kind::NoLap:
            s.body = RecordingOf({race.passes.begin(), race.passes.begin() + 200 + round % 50}, date);
            s.result = "no_lap";
            break;
        case Kind::Tampered:
            s.body = RecordingOf(race.passes, date);
            s.body.replace(s.body.find(recordLine, static_cast<size_t>(round % 40) * 60), recordLine.size(),
                           "\n33 LA\n");
            s.result = "damaged";
            break;
        case Kind::CutShort:
            s.body = RecordingOf(race.passes, date);
            s.body.resize(s.body.size() / 2 + static_cast<size_t>(round));
            s.result = "damaged";
            break;
        case Kind::OtherResources:
            s.body = RecordingOf(race.passes, date, ownResources ^ (1u << (round % 32)));
            s.result = "other_resources";
            break;
        case Kind::Oversized:
            // Small on the wire, over 1 MB unpacked.
            s.body = RecordingOf(race.passes, date) + std::string((1 << 20) + round, '#');
            s.packed = true;
            s.status = 413;
            s.result = "too_large";
            break;
        case Kind::NotARecording:
            s.body = round % 2 == 0 ? std::string("33 - tap\n33 A\n") : std::string("GIF89a\x01\x02", 8);
            s.result = "not_a_recording";
            break;
        }
        if (s.kind == Kind::Lap) lastLap = static_cast<int64_t>(sendings.size());
        sendings.push_back(s);
    }
    return sendings;
}

// What the clients share with the one who kills and starts the server.
struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    int port = 0;
    int32_t generation = 0;  // which run of the server is listening
    bool killing = false;    // the kill is under way, until the next run listens
    int32_t done = 0;        // sendings answered or given up
    int32_t waiting = 0;     // clients waiting for the next run
    int32_t finished = 0;    // clients with nothing more to send
    // The answers and what they show.
    std::vector<std::string> faults;
    std::vector<double> latencies;  // seconds, of each answer
    int32_t accepted = 0;
    int32_t proved = 0;  // races with a lap, replayed or known
    int32_t retried = 0;
    std::map<std::string, uint32_t> acceptedBeforeKill;  // name: the best lap accepted by the first run
};

// Sends each in turn until it has its answer.
void RunClient(Shared& shared, const std::vector<Sending>& sendings) {
    for (const Sending& s : sendings) {
        bool cutOff = false;  // an attempt went to a server that was killed
        for (;;) {
            int port = 0;
            int32_t generation = 0;
            {
                const std::lock_guard<std::mutex> lock(shared.mutex);
                port = shared.port;
                generation = shared.generation;
            }
            httplib::Client client("127.0.0.1", port);
            client.set_connection_timeout(60);
            client.set_read_timeout(300);
            client.set_write_timeout(60);
            client.set_compress(s.packed);
            const auto sent = std::chrono::steady_clock::now();
            const httplib::Result answer =
                client.Post(httplib::append_query_params("/api/races", {{"name", s.name}}), s.body, "text/plain");
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
            std::unique_lock<std::mutex> lock(shared.mutex);
            if (!answer) {
                if (!shared.killing && shared.generation == generation) {
                    shared.faults.push_back("no answer to " + s.name + "'s race of kind " +
                                            std::to_string(static_cast<int>(s.kind)) + ": " +
                                            httplib::to_string(answer.error()));
                    break;
                }
                // Killed: sent again to the next run once it listens.
                cutOff = true;
                ++shared.waiting;
                shared.changed.notify_all();
                shared.changed.wait(lock, [&] { return !shared.killing && shared.generation != generation; });
                --shared.waiting;
                continue;
            }
            if (answer->status == 503 || answer->status == 429) {
                ++shared.retried;
                const int32_t after = std::atoi(answer->get_header_value("Retry-After").c_str());
                lock.unlock();
                std::this_thread::sleep_for(std::chrono::seconds(std::clamp(after, 1, 60)));
                continue;
            }
            shared.latencies.push_back(seconds);
            const std::string result = Field(answer->body, "result");
            const bool accepted = Field(answer->body, "accepted") == "true";
            // A race taken just before the kill whose answer was lost is known
            // when sent again.
            const bool taken = cutOff && s.status == 201 && result == "known" && accepted;
            if (!taken && (answer->status != s.status || result != s.result)) {
                shared.faults.push_back(s.name + ": " + std::to_string(answer->status) + " " + answer->body +
                                        " where " + std::to_string(s.status) + " " + s.result + " was due");
            }
            if (s.lapMs != 0 && Field(answer->body, "lap_ms") != std::to_string(s.lapMs)) {
                shared.faults.push_back(s.name + ": a lap of " + Field(answer->body, "lap_ms") +
                                        " where the replay shows " + std::to_string(s.lapMs));
            }
            if (s.lapMs != 0) ++shared.proved;
            if (accepted) {
                ++shared.accepted;
                if (shared.generation == 0) {
                    uint32_t& best = shared.acceptedBeforeKill.try_emplace(s.name, UINT32_MAX).first->second;
                    best = std::min(best, s.lapMs);
                }
            }
            break;
        }
        const std::lock_guard<std::mutex> lock(shared.mutex);
        ++shared.done;
        shared.changed.notify_all();
    }
    const std::lock_guard<std::mutex> lock(shared.mutex);
    ++shared.finished;
    shared.changed.notify_all();
}

// The board's entries: name and lap, best first.
std::vector<std::pair<std::string, uint32_t>> BoardOf(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(120);
    const httplib::Result answer = client.Get("/api/board?count=100");
    EXPECT_TRUE(answer && answer->status == 200);
    std::vector<std::pair<std::string, uint32_t>> entries;
    if (!answer) return entries;
    const std::string& json = answer->body;
    for (size_t at = json.find("{\"rank\":"); at != std::string::npos; at = json.find("{\"rank\":", at + 1)) {
        const std::string entry = json.substr(at, json.find('}', at) - at + 1);
        entries.emplace_back(Field(entry, "name"), static_cast<uint32_t>(std::stoul(Field(entry, "lap_ms"))));
    }
    return entries;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

std::string LoadAverage() {
    std::string one;
    std::ifstream("/proc/loadavg") >> one;
    return one;
}

// The memory of a run of the server once it is warm against at its end:
// within a quarter, or 16 MiB, of what it was warm (the memory each of its
// threads keeps after a recording unpacked to 1 MB), where a leak of the
// bodies or the replays' outputs would show.
void ExpectFlat(const BoardProcessFigures& warm, const BoardProcessFigures& end, const char* run) {
    std::cout << run << ": resident " << warm.rssKiB / 1024 << " MiB warm, " << end.rssKiB / 1024
              << " MiB at the end\n";
    EXPECT_LE(end.rssKiB, warm.rssKiB + std::max<int64_t>(warm.rssKiB / 4, 16 * 1024))
        << run << ": resident memory grew from " << warm.rssKiB << " KiB to " << end.rssKiB << " KiB";
}

void RunLoad(const std::string& database, const std::string& store) {
    const std::vector<LapRace> races = LapRaces();
    std::map<std::string, uint32_t> bestLaps;
    std::vector<std::vector<Sending>> sendings;
    sendings.reserve(kClients);
    for (int32_t client = 0; client < kClients; ++client) sendings.push_back(ClientSendings(client, races, bestLaps));

    TempFolder folder;
    // Replays and their queue room enough for every client: a 503 would
    // only slow the test by its Retry-After. The rate limit is lifted above
    // what one address sends here.
    const std::vector<std::string> options = {
        "--database", database, "--replays",    "4",
        "--queue",    "12",     "--rate-limit", std::to_string(2 * gRecordings + 100)};
    std::string error;
    BoardProcess first;
    ASSERT_TRUE(first.Start(KELVARIN_BOARD_PROGRAM, options, folder.Path("first.log"), error)) << error;
    Shared shared;
    shared.port = first.Port();
    const std::string startLoad = LoadAverage();
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    clients.reserve(sendings.size());
    for (const std::vector<Sending>& own : sendings) clients.emplace_back(RunClient, std::ref(shared), std::cref(own));

    const auto doneAtLeast = [&shared](int32_t count) {
        std::unique_lock<std::mutex> lock(shared.mutex);
        shared.changed.wait(lock, [&] { return shared.done >= count || shared.finished == kClients; });
    };
    // Warm: each thread's memory has taken the largest requests (a
    // recording unpacked to 1 MB) by a quarter of the run.
    doneAtLeast(gRecordings / 4);
    const BoardProcessFigures firstWarm = first.Figures();
    doneAtLeast(gRecordings / 2);
    const BoardProcessFigures firstEnd = first.Figures();
    {
        const std::lock_guard<std::mutex> lock(shared.mutex);
        shared.killing = true;
    }
    first.End(SIGKILL);
    BoardProcess second;
    ASSERT_TRUE(second.Start(KELVARIN_BOARD_PROGRAM, options, folder.Path("second.log"), error)) << error;
    {
        // Every client has its answers from the first run, or waits for the
        // second: what the first accepted is on the board the second serves.
        std::unique_lock<std::mutex> lock(shared.mutex);
        shared.changed.wait(lock, [&] { return shared.waiting + shared.finished == kClients; });
        std::map<std::string, uint32_t> onBoard;
        for (const auto& [name, lap] : BoardOf(second.Port())) onBoard[name] = lap;
        for (const auto& [name, lap] : shared.acceptedBeforeKill) {
            EXPECT_TRUE(onBoard.count(name) != 0 && onBoard[name] <= lap)
                << name << "'s lap of " << lap << " accepted before the kill is not on the board";
        }
        std::cout << store << ": " << shared.acceptedBeforeKill.size() << " players' entries kept across the kill\n";
        shared.port = second.Port();
        shared.generation = 1;
        shared.killing = false;
    }
    shared.changed.notify_all();
    doneAtLeast(gRecordings * 3 / 4);
    const BoardProcessFigures secondWarm = second.Figures();
    for (std::thread& client : clients) client.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const BoardProcessFigures secondEnd = second.Figures();

    // Each player's entry has the best lap sent under the name, best first.
    const std::vector<std::pair<std::string, uint32_t>> board = BoardOf(second.Port());
    second.End(SIGTERM);
    EXPECT_EQ(board.size(), bestLaps.size());
    for (size_t i = 0; i < board.size(); ++i) {
        EXPECT_EQ(board[i].second, bestLaps[board[i].first]) << board[i].first;
        if (i > 0) {
            EXPECT_LE(board[i - 1].second, board[i].second);
        }
    }
    for (size_t i = 0; i < shared.faults.size() && i < 20; ++i) ADD_FAILURE() << shared.faults[i];
    EXPECT_EQ(shared.faults.size(), 0u);
    EXPECT_EQ(static_cast<int32_t>(shared.latencies.size()), gRecordings);
    ExpectFlat(firstWarm, firstEnd, "the first run");
    ExpectFlat(secondWarm, secondEnd, "the second run");

    const double replayCpu = firstEnd.replayCpuSeconds + secondEnd.replayCpuSeconds;
    const double ownCpu = firstEnd.ownCpuSeconds + secondEnd.ownCpuSeconds;
    std::cout << store << ": " << gRecordings << " recordings by " << kClients << " clients in " << seconds
              << " s (load average " << startLoad << " at the start, " << LoadAverage() << " at the end)\n"
              << "  " << shared.accepted << " accepted, " << shared.accepted / seconds << " a second; "
              << gRecordings / seconds << " answers a second; " << shared.proved / seconds
              << " races with a lap proved a second; " << shared.retried << " sent again after 503/429\n"
              << "  CPU: replays " << replayCpu << " s, the server itself " << ownCpu << " s: the replays' share "
              << 100 * replayCpu / (replayCpu + ownCpu) << " %\n"
              << "  latency of an answer: p50 " << 1000 * Percentile(shared.latencies, 0.5) << " ms, p99 "
              << 1000 * Percentile(shared.latencies, 0.99) << " ms\n"
              << "  peak resident memory: " << std::max(firstEnd.peakRssKiB, secondEnd.peakRssKiB) / 1024 << " MiB\n";
}

TEST(BoardLoad, Sqlite) {
    TempFolder folder;
    RunLoad(folder.Path("board.sqlite"), "SQLite");
}

TEST(BoardLoad, Postgres) {
    const char* url = std::getenv("KELVARIN_BOARD_POSTGRES");
    if (url == nullptr || *url == '\0') GTEST_SKIP() << "no PostgreSQL: run under tests/tools/board/with_postgres.sh";
    OpenDatabase(url)->Run("DROP TABLE IF EXISTS races", {});
    RunLoad(url, "PostgreSQL");
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--recordings") gRecordings = std::max(kClients, std::atoi(argv[i + 1]));
    }
    return RUN_ALL_TESTS();
}
