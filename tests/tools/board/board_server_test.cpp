// The board as a player meets it: the server on a free port of this
// machine, an HTTP client sending recordings, and every race proved by the
// kelvarin-board program replaying it as a child process.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "host/recording/recording_format.h"
#include "port/resources.h"
#include "test_recordings.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"
#include "tools/board/board_client.h"
#include "tools/board/board_server.h"
#include "tools/board/content_hash.h"
#include "tools/board/sqlite_database.h"

namespace {

class BoardServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kChildProcessesRun) GTEST_SKIP() << kNoChildProcesses;
    }

    void TearDown() override {
        if (!server) return;
        server->Stop();
        serving.join();
    }

    // The server with `config`'s limits, the real proof unless it names
    // another, and its log kept.
    void Start(BoardConfig config = {}) {
        store = std::make_unique<BoardStore>(OpenSqliteDatabase(folder.Path("board.sqlite")));
        config.proof.program = KELVARIN_BOARD_PROGRAM;
#ifdef KELVARIN_BOARD_SANITIZED
        config.proof.limits.memoryBytes = 0;
#endif
        config.log = &log;
        server = std::make_unique<BoardServer>(*store, config);
        port = server->Bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        serving = std::thread([this] { server->Serve(); });
    }

    std::unique_ptr<httplib::Client> Client() const {
        auto client = std::make_unique<httplib::Client>("127.0.0.1", port);
        client->set_read_timeout(120);
        return client;
    }

    httplib::Result Send(const std::string& recording, const std::string& name) const {
        return Client()->Post(httplib::append_query_params("/api/races", {{"name", name}}), recording, "text/plain");
    }

    // The answer to a race sent, as JSON text, after checking its status.
    std::string Sent(const std::string& recording, const std::string& name, int status) const {
        const httplib::Result result = Send(recording, name);
        if (!result) {
            ADD_FAILURE() << "no answer: " << httplib::to_string(result.error());
            return "";
        }
        EXPECT_EQ(result->status, status) << result->body;
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
        return result->body;
    }

    // What the server answers `request` sent as it is on a connection of
    // its own, read until the server closes it.
    std::string RawExchange(const std::string& request) const {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        std::string answer;
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(n));
        }
        close(fd);
        return answer;
    }

    // The log once the server has stopped: every line written, and no more
    // to come.
    std::string StoppedLog() {
        server->Stop();
        serving.join();
        server.reset();
        return log.str();
    }

    std::string Board() const {
        const httplib::Result result = Client()->Get("/api/board");
        EXPECT_TRUE(result && result->status == 200);
        return result ? result->body : "";
    }

    TempFolder folder;
    std::ostringstream log;
    std::unique_ptr<BoardStore> store;
    std::unique_ptr<BoardServer> server;
    std::thread serving;
    int port = 0;
};

// Whether `json` has `"key":value` (value as JSON text).
bool Has(const std::string& json, const std::string& key, const std::string& value) {
    return json.find("\"" + key + "\":" + value) != std::string::npos;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The race's best lap is its second: the entry says which, for watching.
TEST_F(BoardServerTest, ARaceIsRankedWithTheLapItsReplayShows) {
    Start();
    const std::vector<ScriptPass> passes = TwoLapPasses();
    const std::string recording = RecordingOf(passes);
    const std::string lap = std::to_string(ReplayedBestLapMs(passes));
    const std::string answer = Sent(recording, "  Ana  ", 201);
    EXPECT_TRUE(Has(answer, "accepted", "true")) << answer;
    EXPECT_TRUE(Has(answer, "result", Quoted("added"))) << answer;
    EXPECT_TRUE(Has(answer, "lap_ms", lap)) << answer;
    EXPECT_TRUE(Has(answer, "best_lap", "2")) << answer;
    EXPECT_TRUE(Has(answer, "rank", "1")) << answer;
    EXPECT_TRUE(Has(answer, "name", Quoted("Ana"))) << answer;
    // Committed to the file before the answer: another connection reads it,
    // from a file in WAL mode.
    std::unique_ptr<Database> reader = OpenSqliteDatabase(folder.Path("board.sqlite"));
    EXPECT_EQ(reader->Run("PRAGMA journal_mode", {}).at(0).at(0), "wal");
    EXPECT_EQ(reader->Run("SELECT name FROM races", {}), (std::vector<DatabaseRow>{{"Ana"}}));
    const std::string board = Board();
    EXPECT_TRUE(Has(board, "entries",
                    "[{\"rank\":1,\"id\":" + Quoted(ContentHash(recording)) + ",\"name\":\"Ana\",\"lap_ms\":" + lap +
                        ",\"best_lap\":2,\"laps\":2,\"date\":"))
        << board;

    // The recording is kept as it came, for watching.
    const httplib::Result kept = Client()->Get("/api/races/" + ContentHash(recording));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->status, 200);
    EXPECT_EQ(kept->body, recording);
    EXPECT_EQ(Client()->Get("/api/races/" + ContentHash("another"))->status, 404);
    EXPECT_EQ(Client()->Get("/api/races/..%2f..%2fboard.sqlite")->status, 404);
}

// A board made before entries kept their best lap goes on with its entries
// (watched from the start) and takes new ones with theirs.
TEST_F(BoardServerTest, ABoardOfTheOlderTableKeepsItsEntries) {
    {
        std::unique_ptr<Database> older = OpenSqliteDatabase(folder.Path("board.sqlite"));
        older->Run(
            "CREATE TABLE races (id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, lap_ms BIGINT NOT NULL,"
            " laps BIGINT NOT NULL, accepted BIGINT NOT NULL, ord BIGINT NOT NULL, recording TEXT NOT NULL)",
            {});
        older->Run("INSERT INTO races VALUES ($1, 'Old', 59000, 1, 1767225600, 1, 'kept')", {ContentHash("kept")});
    }
    Start();
    const std::vector<ScriptPass> passes = TwoLapPasses();
    const std::string answer = Sent(RecordingOf(passes), "New", 201);
    EXPECT_TRUE(Has(answer, "best_lap", "2")) << answer;
    const std::string board = Board();
    EXPECT_TRUE(Has(board, "name", Quoted("Old") + ",\"lap_ms\":59000,\"best_lap\":0")) << board;
    EXPECT_TRUE(Has(board, "name", Quoted("New"))) << board;
    EXPECT_EQ(Client()->Get("/api/races/" + ContentHash("kept"))->body, "kept");
}

TEST_F(BoardServerTest, ARecordingThatProvesNoLapIsRefusedAndSaysWhy) {
    Start();
    const std::vector<ScriptPass> lap = FullLapPasses();
    std::string edited = RecordingOf(lap);
    const size_t line = edited.find("\n33 A\n");
    ASSERT_NE(line, std::string::npos);
    edited.replace(line, 6, "\n33 LA\n");
    std::string markup = RecordingOf(lap);
    markup.insert(markup.find("\n33 A\n") + 1, "<img src=x onerror=\"alert(1)\">\n");
    std::string cut = RecordingOf(lap);
    cut.resize(cut.rfind("# end"));
    const std::vector<ScriptPass> start(lap.begin(), lap.begin() + 300);
    const uint32_t ownResources = ResourceSetCrc(EmbeddedResources());
    struct Case {
        const char* what;
        std::string body;
        const char* result;
    };
    const Case cases[] = {
        {"a plain script", "33 - tap\n33 A\n", "not_a_recording"},
        {"not a script at all", "GIF89a\x01\x02", "not_a_recording"},
        {"an edited pass", edited, "damaged"},
        {"a line of markup", markup, "damaged"},
        {"cut short", cut, "damaged"},
        {"other pictures and music", RecordingOf(lap, 1'700'000'000, ownResources ^ 1u), "other_resources"},
        {"no lap completed", RecordingOf(start), "no_lap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string answer = Sent(c.body, "Ana", 422);
        EXPECT_TRUE(Has(answer, "accepted", "false")) << answer;
        EXPECT_TRUE(Has(answer, "result", Quoted(c.result))) << answer;
        EXPECT_NE(answer.find("\"why\":\""), std::string::npos) << answer;
        EXPECT_EQ(answer.find_first_of("<>"), std::string::npos) << answer;
    }
    EXPECT_EQ(Board(), "{\"entries\":[]}\n");
}

TEST_F(BoardServerTest, AReplayOverItsLimitsIsStoppedAndSaysSo) {
    ProofSetup setup;
    setup.program = KELVARIN_BOARD_PROGRAM;
    setup.limits.memoryBytes = 0;
    setup.limits.wallMilliseconds = 1;  // less than any replay of a lap takes
    const RaceProof proof = ProveRace(RecordingOf(FullLapPasses()), setup);
    EXPECT_EQ(proof.verdict, ProofVerdict::OverLimits) << proof.why;
}

TEST_F(BoardServerTest, OnePlayerHasOneEntryWithTheBestLap) {
    Start();
    const std::string slow = RecordingOf(SlowLapPasses());
    const std::string fast = RecordingOf(FullLapPasses());
    const std::string slowLap = std::to_string(ReplayedBestLapMs(SlowLapPasses()));
    const std::string fastLap = std::to_string(ReplayedBestLapMs(FullLapPasses()));
    ASSERT_GT(std::stoul(slowLap), std::stoul(fastLap));

    EXPECT_TRUE(Has(Sent(slow, "Ana", 201), "result", Quoted("added")));
    // The same recording again is the same entry, under any name.
    EXPECT_TRUE(Has(Sent(slow, "Ana", 200), "result", Quoted("known")));
    const std::string other = Sent(slow, "Bo", 200);
    EXPECT_TRUE(Has(other, "result", Quoted("known"))) << other;
    EXPECT_TRUE(Has(other, "accepted", "false")) << other;
    EXPECT_TRUE(Has(other, "name", Quoted("Ana"))) << other;
    // A better lap replaces the entry; a worse one leaves it.
    const std::string better = Sent(fast, "Ana", 201);
    EXPECT_TRUE(Has(better, "result", Quoted("replaced"))) << better;
    EXPECT_TRUE(Has(better, "lap_ms", fastLap)) << better;
    const std::string worse = Sent(RecordingOf(SlowLapPasses(), 1'700'000'001), "Ana", 200);
    EXPECT_TRUE(Has(worse, "result", Quoted("not_better"))) << worse;
    EXPECT_TRUE(Has(worse, "lap_ms", slowLap)) << worse;

    const std::string board = Board();
    EXPECT_EQ(board.find("\"rank\":2"), std::string::npos) << board;
    EXPECT_TRUE(Has(board, "lap_ms", fastLap)) << board;
    EXPECT_EQ(Client()->Get("/api/races/" + ContentHash(slow))->status, 404);
}

TEST_F(BoardServerTest, TheBoardRanksByLapAndEqualLapsByWhoCameFirst) {
    Start();
    // Two recordings of one race that differ in their date: one lap time.
    Sent(RecordingOf(SlowLapPasses()), "Slow", 201);
    Sent(RecordingOf(FullLapPasses(), 1'700'000'000), "First", 201);
    const std::string second = Sent(RecordingOf(FullLapPasses(), 1'700'000'500), "Second", 201);
    EXPECT_TRUE(Has(second, "rank", "2")) << second;
    const std::string board = Board();
    const size_t first = board.find("\"rank\":1,");
    const size_t then = board.find("\"rank\":2,");
    const size_t last = board.find("\"rank\":3,");
    ASSERT_TRUE(first != std::string::npos && then != std::string::npos && last != std::string::npos) << board;
    EXPECT_LT(board.find("\"First\""), then);
    EXPECT_GT(board.find("\"Second\""), then);
    EXPECT_GT(board.find("\"Slow\""), last);
    const httplib::Result top = Client()->Get("/api/board?count=1");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->body.find("\"rank\":2"), std::string::npos) << top->body;
    EXPECT_EQ(Client()->Get("/api/board?count=-1")->status, 400);
}

TEST_F(BoardServerTest, WhatIsNotARaceIsRefusedBeforeAnyReplay) {
    BoardConfig config;
    config.prove = [](const std::string&) -> RaceProof {
        ADD_FAILURE() << "replayed";
        return {};
    };
    Start(config);
    const std::string recording = RecordingOf(FullLapPasses());
    struct Case {
        const char* what;
        std::string name;
        const char* result;
    };
    const Case names[] = {
        {"no name", "", "bad_name"},
        {"blank", "   ", "bad_name"},
        {"too long", "seventeen_letters", "bad_name"},
        {"markup", "<script>", "bad_name"},
    };
    for (const Case& c : names) {
        SCOPED_TRACE(c.what);
        const std::string answer = Sent(recording, c.name, 400);
        EXPECT_TRUE(Has(answer, "result", Quoted(c.result))) << answer;
        EXPECT_EQ(answer.find("script>"), std::string::npos) << answer;
    }
    const httplib::Result json = Client()->Post("/api/races?name=Ana", recording, "application/json");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->status, 415);

    // One byte over the limit, as sent (answered from the headers alone,
    // before any of the body is read) and as unpacked.
    const std::string tooLarge(config.bodyLimit + 1, '#');
    const std::string answer = RawExchange(
        "POST /api/races?name=Ana HTTP/1.1\r\nHost: board\r\n"
        "Connection: close\r\nContent-Type: text/plain\r\nContent-Length: " +
        std::to_string(tooLarge.size()) + "\r\n\r\n");
    EXPECT_EQ(answer.rfind("HTTP/1.1 413 ", 0), 0u) << answer;
    EXPECT_NE(answer.find("\"too_large\""), std::string::npos) << answer;
    auto packing = Client();
    packing->set_compress(true);
    const httplib::Result packed = packing->Post("/api/races?name=Ana", tooLarge, "text/plain");
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->status, 413) << packed->body;
    // Without its length: answered from the headers too.
    const std::string chunked = RawExchange(
        "POST /api/races?name=Ana HTTP/1.1\r\nHost: board\r\nConnection: close\r\n"
        "Content-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n");
    EXPECT_EQ(chunked.rfind("HTTP/1.1 411 ", 0), 0u) << chunked;
}

TEST_F(BoardServerTest, AGzippedRecordingIsUnpacked) {
    Start();
    auto packing = Client();
    packing->set_compress(true);
    const std::string recording = RecordingOf(FullLapPasses());
    const httplib::Result sent = packing->Post("/api/races?name=Ana", recording, "text/plain");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->status, 201) << sent->body;
    EXPECT_EQ(Client()->Get("/api/races/" + ContentHash(recording))->body, recording);
}

TEST_F(BoardServerTest, SubmitSendsARaceAndTheOperatorRemovesIt) {
    Start();
    const std::string recording = RecordingOf(FullLapPasses());
    int status = 0;
    std::string answer;
    std::string error;
    ASSERT_TRUE(
        SubmitRace("http://127.0.0.1:" + std::to_string(port) + "/", recording, "Ana Lu", status, answer, error))
        << error;
    EXPECT_EQ(status, 201) << answer;
    EXPECT_TRUE(Has(answer, "name", Quoted("Ana Lu"))) << answer;
    EXPECT_FALSE(SubmitRace("http://127.0.0.1:1", recording, "Ana", status, answer, error));
    EXPECT_NE(error.find("no answer"), std::string::npos) << error;

    EXPECT_TRUE(store->Remove(ContentHash(recording)));
    EXPECT_FALSE(store->Remove(ContentHash(recording)));
    EXPECT_EQ(Board(), "{\"entries\":[]}\n");
}

TEST_F(BoardServerTest, ReplaysBeyondTheQueueAreTurnedAwayUntilThereIsRoom) {
    std::mutex mutex;
    std::condition_variable changed;
    bool release = false;
    BoardConfig config;
    config.replaysAtOnce = 1;
    config.replaysWaiting = 1;
    config.retryAfterSeconds = 7;
    config.prove = [&](const std::string&) {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return release; });
        RaceProof proof;
        proof.verdict = ProofVerdict::NoLap;
        proof.why = "held";
        return proof;
    };
    Start(config);
    std::thread first([&] { Sent("first", "Ana", 422); });
    std::thread second([&] { Sent("second", "Bo", 422); });
    while (server->Gate().Running() != 1 || server->Gate().Waiting() != 1) std::this_thread::yield();
    const httplib::Result busy = Send("third", "Cy");
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->status, 503);
    EXPECT_EQ(busy->get_header_value("Retry-After"), "7");
    EXPECT_TRUE(Has(busy->body, "result", Quoted("busy"))) << busy->body;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    changed.notify_all();
    first.join();
    second.join();
    EXPECT_EQ(server->Gate().Running(), 0);
}

TEST_F(BoardServerTest, OneAddressSendsAtMostSoManyRaces) {
    BoardConfig config;
    config.sendsPerWindow = 2;
    Start(config);
    Sent("x", "", 400);
    Sent("x", "", 400);
    const httplib::Result limited = Send("x", "Ana");
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->status, 429);
    EXPECT_FALSE(limited->get_header_value("Retry-After").empty());
    // Reading the board is not sending.
    Board();
}

TEST_F(BoardServerTest, BehindAProxyTheSenderIsTheAddressItForwards) {
    BoardConfig config;
    config.sendsPerWindow = 1;
    config.behindProxy = true;
    Start(config);
    auto client = Client();
    const auto send = [&client](const char* forwarded) {
        const httplib::Result result = client->Post("/api/races", {{"X-Forwarded-For", forwarded}}, "x", "text/plain");
        return result ? result->status : 0;
    };
    EXPECT_EQ(send("203.0.113.9, 198.51.100.1"), 400);
    EXPECT_EQ(send("198.51.100.2"), 400);
    // The address the proxy put last is the one counted.
    EXPECT_EQ(send("192.0.2.7, 198.51.100.1"), 429);
    const std::string logged = StoppedLog();
    EXPECT_NE(logged.find(" 198.51.100.2 POST "), std::string::npos) << logged;
}

TEST_F(BoardServerTest, EveryRequestIsOneLineOfTheLogAndCorsOnlyForTheOriginsGiven) {
    BoardConfig config;
    config.allowedOrigins = {"https://kelvarin.example"};
    Start(config);
    auto client = Client();
    const httplib::Result allowed = client->Get("/api/board", {{"Origin", "https://kelvarin.example"}});
    ASSERT_TRUE(allowed);
    EXPECT_EQ(allowed->get_header_value("Access-Control-Allow-Origin"), "https://kelvarin.example");
    EXPECT_EQ(allowed->get_header_value("Cache-Control"), "no-store");
    const httplib::Result other = client->Get("/api/board", {{"Origin", "https://elsewhere.example"}});
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->has_header("Access-Control-Allow-Origin"));
    const httplib::Result preflight = client->Options("/api/races", {{"Origin", "https://kelvarin.example"}});
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 204);
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Headers"), "Content-Type, Content-Encoding");
    const httplib::Result missing = client->Get("/api/nothing");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->get_header_value("Content-Type"), "application/json");
    std::istringstream lines(StoppedLog());
    std::vector<std::string> logged;
    for (std::string line; std::getline(lines, line);) logged.push_back(line);
    // A line is written once its answer has gone, by the thread that
    // served it: lines of two connections may come in either order.
    EXPECT_EQ(logged.size(), 4u);
    const auto logs = [&logged](const std::string& what) {
        return std::count_if(logged.begin(), logged.end(),
                             [&what](const std::string& line) { return line.find(what) != std::string::npos; });
    };
    EXPECT_EQ(logs(" 127.0.0.1 GET \"/api/board\" 200 "), 2);
    EXPECT_EQ(logs(" 127.0.0.1 OPTIONS \"/api/races\" 204 "), 1);
    EXPECT_EQ(logs(" 127.0.0.1 GET \"/api/nothing\" 404 "), 1);
}

TEST_F(BoardServerTest, ThePageIsServedFromItsFolderAndLoadsOnlyItsOwnFiles) {
    BoardConfig config;
    config.pageDir = KELVARIN_BOARD_PAGE;
    Start(config);
    auto client = Client();
    const httplib::Result bare = client->Get("/board");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->status, 302);
    EXPECT_EQ(bare->get_header_value("Location"), "/board/");
    const httplib::Result page = client->Get("/board/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html");
    EXPECT_NE(page->body.find("<script src=\"board.js\">"), std::string::npos);
    EXPECT_EQ(page->get_header_value("Content-Security-Policy").rfind("default-src 'self'", 0), 0u);
    EXPECT_EQ(client->Get("/board/board.js")->status, 200);
    EXPECT_EQ(client->Get("/board/../CMakeLists.txt")->status, 404);
}

}  // namespace
