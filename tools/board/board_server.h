#pragma once
// The board's HTTP server (cpp-httplib): its API under /api/, the browser
// game's site and the board's page from the same origin.
//
//   POST /api/races?name=NAME   a recording as the body (text/plain, gzip
//                               allowed): replayed, ranked, answered in JSON
//   GET  /api/board?count=N     the best N entries, JSON
//   GET  /api/races/ID          the recording of an entry, text/plain
//
// Every answer of the API is JSON, every text from a player escaped in it.
// No figure a client sends is read: the lap is the replay's.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "tools/board/board_store.h"
#include "tools/board/race_proof.h"
#include "tools/board/rate_limit.h"
#include "tools/board/replay_gate.h"

namespace httplib {
class ContentReader;
class Server;
struct Request;
struct Response;
}  // namespace httplib

struct BoardConfig {
    std::string siteDir;                      // the browser game's site, served at /; empty: none
    std::string pageDir;                      // the board's page, served at /board; empty: none
    std::vector<std::string> allowedOrigins;  // CORS: the origins whose pages may call the API
    bool behindProxy = false;                 // the sender's address is the last of X-Forwarded-For
    ProofSetup proof;
    // How a race is proved; empty: ProveRace with `proof`.
    std::function<RaceProof(const std::string& recording)> prove;
    size_t bodyLimit = 1 << 20;  // a recording's bytes, sent and unpacked
    int32_t replaysAtOnce = 2;
    int32_t replaysWaiting = 8;
    int32_t retryAfterSeconds = 10;  // said with a 503
    int32_t sendsPerWindow = 10;     // by one address
    std::chrono::seconds sendWindow{600};
    int32_t boardCountLimit = 100;    // the most entries GET /api/board gives
    int32_t threads = 16;             // connections served at once
    int32_t connectionsWaiting = 32;  // accepted, waiting for a thread
    int32_t timeoutSeconds = 10;      // for each read and write of a connection
    std::ostream* log = nullptr;      // one line per request; null: none
};

class BoardServer {
public:
    BoardServer(BoardStore& store, BoardConfig config);
    ~BoardServer();
    BoardServer(const BoardServer&) = delete;
    BoardServer& operator=(const BoardServer&) = delete;

    // Binds the address; port 0 takes a free one. The port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop; false when it could not.
    bool Serve();
    void Stop();

    const ReplayGate& Gate() const { return gate_; }

private:
    void SendRace(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read);
    void AnswerBoard(const httplib::Request& request, httplib::Response& response);
    void AnswerRecording(const httplib::Request& request, httplib::Response& response);
    std::string SenderAddress(const httplib::Request& request) const;
    void Log(const httplib::Request& request, const httplib::Response& response);

    BoardStore& store_;
    const BoardConfig config_;
    ReplayGate gate_;
    RateLimit rateLimit_;
    std::mutex logMutex_;
    std::unique_ptr<httplib::Server> http_;
};
