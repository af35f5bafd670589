/*
 * Answers the board's HTTP API and serves its pages, turning requests into calls on the store. The
 * constructor hangs each handler on the httplib server: a check before routing, the routes, the
 * headers added afterwards, and the answers for errors and exceptions. A posted race passes the
 * size, rate, name and type checks, is looked up by its hash, replayed under the gate when it is
 * new, and offered to the store, whose outcome becomes the JSON answer. Handlers run on several
 * connection threads and share the store, the gate, the rate limit and the log stream, which
 * logMutex_ guards. Bind has to succeed before Serve is called.
 */
#include "tools/board/board_server.h"

#include <httplib.h>

#include <cctype>
#include <ctime>

#include "host/recording/recording_format.h"
#include "host/result/result_card.h"
#include "tools/board/connection_queue.h"
#include "tools/board/content_hash.h"
#include "tools/board/json_text.h"
#include "tools/board/player_name.h"

namespace {

constexpr const char* kJson = "application/json";

// What a body past the size limit may unpack to before its connection is
// given up (then reset, its answer lost).
constexpr uint64_t kDroppedAtMost = 64ull << 20;

void Answer(httplib::Response& response, int status, const std::string& json) {
    response.status = status;
    response.set_content(json + "\n", kJson);
}

// The one shape of every refusal: `result` is a fixed word for programs to test, `why` a sentence
// for people.
void Refuse(httplib::Response& response, int status, const std::string& result, const std::string& why) {
    Answer(response, status, JsonObject().Flag("accepted", false).Text("result", result).Text("why", why).Close());
}

// The rank is passed in because an entry does not hold it: it changes as other races arrive. The
// entry's `order` is left out of the answer.
std::string EntryJson(const BoardEntry& entry, int32_t rank) {
    return JsonObject()
        .Number("rank", rank)
        .Text("id", entry.id)
        .Text("name", entry.name)
        .Number("lap_ms", entry.lapMs)
        .Number("best_lap", entry.bestLap)
        .Number("laps", entry.laps)
        .Text("date", UtcDateText(entry.accepted))
        .Close();
}

// These words are part of the API's answers, so changing one changes what clients see. With no
// default case, a compiler can warn when a new verdict is not handled; until then it would be
// named "replay_failed".
const char* ResultName(ProofVerdict verdict) {
    switch (verdict) {
    case ProofVerdict::Proved: return "proved";
    case ProofVerdict::NotARecording: return "not_a_recording";
    case ProofVerdict::Damaged: return "damaged";
    case ProofVerdict::OtherResources: return "other_resources";
    case ProofVerdict::NoLap: return "no_lap";
    case ProofVerdict::OverLimits: return "over_limits";
    case ProofVerdict::ReplayFailed: break;
    }
    return "replay_failed";
}

// "text/plain" with any parameters (a charset).
bool PlainText(const std::string& contentType) {
    // Without a semicolon find gives npos, and substr then keeps the whole text.
    const std::string type = contentType.substr(0, contentType.find(';'));
    return type == "text/plain";
}

}  // namespace

// gate_ and rateLimit_ are built from config_, not from the parameter, which has been moved from
// by then; this relies on config_ being declared before them in the class. http_ is declared last
// and so destroyed first, while the members its handlers reach through `this` still exist.
BoardServer::BoardServer(BoardStore& store, BoardConfig config)
    : store_(store),
      config_(std::move(config)),
      gate_(config_.replaysAtOnce, config_.replaysWaiting),
      rateLimit_(config_.sendsPerWindow, config_.sendWindow),
      http_(std::make_unique<httplib::Server>()) {
    httplib::Server& http = *http_;
    // The server takes ownership of the queue returned. The two numbers are copied into the
    // lambda, so it does not depend on this object.
    http.new_task_queue = [threads = config_.threads, waiting = config_.connectionsWaiting] {
        return new ConnectionQueue(threads, waiting);
    };
    http.set_read_timeout(config_.timeoutSeconds);
    http.set_write_timeout(config_.timeoutSeconds);
    http.set_keep_alive_timeout(config_.timeoutSeconds);
    // A kept-alive connection holds a thread between its requests; ending it after 20 gives
    // waiting connections their turn.
    http.set_keep_alive_max_count(20);
    http.set_payload_max_length(config_.bodyLimit);

    // Before any body is read: a race's body must say its length, and be
    // within the limit, packed or not. The body is left unread, so the
    // answer asks the client to end the connection.
    http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        // The page's own files are named from its folder: /board/.
        if (request.method == "GET" && request.path == "/board" && !config_.pageDir.empty()) {
            // With the closing slash, the browser resolves the page's relative file names under
            // /board/ and not under /.
            response.set_redirect("/board/");
            return httplib::Server::HandlerResponse::Handled;
        }
        // Only a POST brings a race, so other methods go straight to routing.
        if (request.method != "POST") return httplib::Server::HandlerResponse::Unhandled;
        if (!request.has_header("Content-Length")) {
            Refuse(response, 411, "no_length", "a race is sent with its Content-Length");
        } else if (request.get_header_value<uint64_t>("Content-Length") > config_.bodyLimit) {
            Refuse(response, 413, "too_large", "a recording is at most 1 MB");
        } else {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        response.set_header("Connection", "close");
        return httplib::Server::HandlerResponse::Handled;
    });
    // Taking a ContentReader makes the library hand over the body piece by piece instead of
    // storing it in request.body first, so SendRace itself decides how much to keep.
    http.Post("/api/races", [this](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& reader) { SendRace(request, response, reader); });
    http.Get("/api/board",
             [this](const httplib::Request& request, httplib::Response& response) { AnswerBoard(request, response); });
    // The group in parentheses is what AnswerRecording reads as matches[1]. It admits hex digits
    // of any number; the exact form is checked there.
    http.Get("/api/races/([0-9a-f]+)", [this](const httplib::Request& request, httplib::Response& response) {
        AnswerRecording(request, response);
    });
    // A browser asks this way before it sends a race from another origin. The answer needs no
    // body: the post-routing handler below adds the headers that permit the call.
    http.Options("/api/.*", [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
    // Mounted before /, because mount points are tried in order: the board's own page wins over a
    // folder named board in the site.
    if (!config_.pageDir.empty()) http.set_mount_point("/board", config_.pageDir);
    if (!config_.siteDir.empty()) http.set_mount_point("/", config_.siteDir);

    // CORS for the origins given, and no other.
    http.set_post_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const std::string origin = request.get_header_value("Origin");
        for (const std::string& allowed : config_.allowedOrigins) {
            // The origin has to match an allowed one exactly, scheme and port included. For any
            // other, no Access-Control header is sent and the browser keeps the answer from the
            // page.
            if (origin != allowed) continue;
            response.set_header("Access-Control-Allow-Origin", origin);
            response.set_header("Access-Control-Allow-Methods", "GET, POST");
            response.set_header("Access-Control-Allow-Headers", "Content-Type, Content-Encoding");
        }
        // Sent with every answer, allowed origin or not, so that a cache does not give one
        // origin's answer to another.
        response.set_header("Vary", "Origin");
        response.set_header("X-Content-Type-Options", "nosniff");
        // The API's answers change with every race taken.
        if (request.path.rfind("/api/", 0) == 0) response.set_header("Cache-Control", "no-store");
        if (request.path.rfind("/board", 0) == 0) {
            response.set_header("Content-Security-Policy", "default-src 'self'; style-src 'self' 'unsafe-inline'");
        }
    });
    // What the library answers itself (no such page, a bad request) is JSON
    // too under /api/.
    http.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
        // The library also calls this for the handlers' own 4xx and 5xx answers. Those already
        // have a body and must keep it; only an empty one is filled, an unknown API path for
        // example with the result "http_404".
        if (request.path.rfind("/api/", 0) != 0 || !response.body.empty()) return;
        Refuse(response, response.status, "http_" + std::to_string(response.status),
               "the board has no such answer to give");
    });
    http.set_exception_handler(
        [this](const httplib::Request& request, httplib::Response& response, const std::exception_ptr& failure) {
            std::string why = "unknown";
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                why = e.what();
            }
            // The client gets a fixed sentence; the exception's own text goes to the log alone, as
            // it may speak of the database or the machine.
            Refuse(response, 500, "board_failed", "the board failed; try again later");
            if (config_.log != nullptr) {
                const std::lock_guard<std::mutex> lock(logMutex_);
                *config_.log << "failure on " << request.method << " " << request.path << ": " << why << std::endl;
            }
        });
    http.set_logger(
        [this](const httplib::Request& request, const httplib::Response& response) { Log(request, response); });
}

BoardServer::~BoardServer() = default;

// Gives the port really in use, which with 0 is the only way for the caller to learn it.
int BoardServer::Bind(const std::string& host, int port) {
    if (port == 0) return http_->bind_to_any_port(host);
    return http_->bind_to_port(host, port) ? port : -1;
}

bool BoardServer::Serve() { return http_->listen_after_bind(); }

void BoardServer::Stop() { http_->stop(); }

std::string BoardServer::SenderAddress(const httplib::Request& request) const {
    if (config_.behindProxy && request.has_header("X-Forwarded-For")) {
        const std::string forwarded = request.get_header_value("X-Forwarded-For");
        const size_t comma = forwarded.rfind(',');
        const std::string last = comma == std::string::npos ? forwarded : forwarded.substr(comma + 1);
        const size_t start = last.find_first_not_of(' ');
        if (start != std::string::npos) return last.substr(start, last.find_last_not_of(' ') - start + 1);
    }
    return request.remote_addr;
}

void BoardServer::Log(const httplib::Request& request, const httplib::Response& response) {
    if (config_.log == nullptr) return;
    const std::time_t now = std::time(nullptr);
    const std::lock_guard<std::mutex> lock(logMutex_);
    // The path alone: the query holds the player's name, which is not the
    // log's to keep. The address may come from a header: only the letters
    // of an address are shown.
    std::string address = SenderAddress(request);
    for (char& c : address) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '.' && c != ':') c = '?';
    }
    *config_.log << UtcDateText(now) << " " << address << " " << request.method << " " << JsonString(request.path)
                 << " " << response.status << " " << response.body.size() << std::endl;
}

void BoardServer::SendRace(const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& read) {
    // The body is read to its end whatever the answer, so that the
    // connection stays in step: one closed with bytes still unread is reset,
    // and the answer lost with it. Past the limit what it unpacks to is
    // dropped as it comes, up to a bound that only a deliberate bomb of a
    // gzipped body reaches.
    std::string recording;
    bool tooLarge = false;
    uint64_t dropped = 0;
    const bool whole = read([&](const char* data, size_t size) {
        // A piece that would cross the limit is dropped whole, not cut. With 1048000 bytes held
        // and the default limit of 1048576, a piece of 4096 would make 1052096, so tooLarge is set
        // and every later piece is dropped too.
        if (tooLarge || recording.size() + size > config_.bodyLimit) {
            tooLarge = true;
            dropped += size;
            // Returning false stops the read, which makes `whole` false as well.
            return dropped <= kDroppedAtMost;
        }
        recording.append(data, size);
        return true;
    });
    int64_t retryAfter = 0;
    // Asked before the name, the type and the replay, so a post refused for one of those has
    // already passed through the limit. The steady clock keeps the window right when the system's
    // time is changed.
    if (!rateLimit_.Allow(SenderAddress(request), std::chrono::steady_clock::now(), retryAfter)) {
        response.set_header("Retry-After", std::to_string(retryAfter));
        return Refuse(response, 429, "too_often", "too many races sent from this address; try again later");
    }
    // Tested before `whole`: a body given up past the drop bound sets both, and its size is the
    // true reason.
    if (tooLarge) return Refuse(response, 413, "too_large", "a recording is at most 1 MB, also unpacked");
    if (!whole) return Refuse(response, 400, "cut_short", "the recording did not arrive whole");
    std::string name;
    std::string why;
    if (!CleanPlayerName(request.get_param_value("name"), name, why)) return Refuse(response, 400, "bad_name", why);
    if (!PlainText(request.get_header_value("Content-Type"))) {
        return Refuse(response, 415, "not_text", "a recording is sent as text/plain");
    }

    // The same bytes give the same id, whoever sends them. A recording already on the board is
    // therefore found here and neither replayed again nor made to wait for a turn.
    const std::string id = ContentHash(recording);
    BoardEntry entry;
    if (const auto known = store_.Find(id)) {
        entry = *known;
    } else {
        // The turn lasts to the end of this block: it covers the replay, the costly part, and is
        // over before the store is written.
        const ReplayTurn turn(gate_);
        if (!turn.Entered()) {
            response.set_header("Retry-After", std::to_string(config_.retryAfterSeconds));
            return Refuse(response, 503, "busy", "the board is replaying other races; try again shortly");
        }
        // A `prove` function in the config takes the place of the real replay; both have to return
        // the same kind of proof.
        const RaceProof proof = config_.prove ? config_.prove(recording) : ProveRace(recording, config_.proof);
        if (proof.verdict != ProofVerdict::Proved) {
            return Refuse(response, 422, ResultName(proof.verdict), proof.why);
        }
        entry.id = id;
        entry.name = name;
        // The lap figures come from the proof alone; the client supplies just the recording and
        // the name.
        entry.lapMs = proof.bestLapMs;
        entry.bestLap = proof.bestLap;
        entry.laps = proof.laps;
        entry.accepted = static_cast<int64_t>(std::time(nullptr));
    }
    // The store decides again under its own lock, so two requests that both missed the id above
    // cannot both add it.
    const OfferOutcome outcome = store_.Offer(entry, recording);
    const BoardEntry& standing = outcome.standing;
    // Ranks `standing` and not `entry`: Offer works on a copy, so the order number it gives out is
    // only in the outcome, and RankOf needs it to place equal laps.
    const std::string standingJson = EntryJson(standing, store_.RankOf(standing));
    const std::string lap = CardTime(entry.lapMs);
    JsonObject answer;
    switch (outcome.result) {
    case OfferResult::Added:
        answer.Flag("accepted", true)
            .Text("result", "added")
            .Text("why", "a best lap of " + lap + ", " + name + "'s first on the board");
        break;
    case OfferResult::Replaced:
        answer.Flag("accepted", true)
            .Text("result", "replaced")
            .Text("why", "a best lap of " + lap + ", better than " + name + "'s " + CardTime(outcome.replacedLapMs) +
                             ", which it replaces");
        break;
    case OfferResult::NotBetter:
        answer.Flag("accepted", false)
            .Text("result", "not_better")
            .Text("why", "a best lap of " + lap + ", no better than " + name + "'s " + CardTime(standing.lapMs) +
                             " on the board");
        break;
    case OfferResult::Known:
        // A player who sends their own race again, perhaps after losing the first answer, is told
        // it is accepted; the same recording under another name is not.
        answer.Flag("accepted", standing.name == name)
            .Text("result", "known")
            .Text("why", "this race is on the board already, as " + standing.name + "'s");
        break;
    }
    // `lap_ms` is the lap of the race just sent, `entry` what stands on the board. They differ for
    // a race that is no better: 62000 sent against 61500 standing shows both figures.
    answer.Number("lap_ms", entry.lapMs).Json("entry", standingJson);
    // 201 means that the board changed; 200 that the race was understood but nothing was written.
    Answer(response, outcome.result == OfferResult::Added || outcome.result == OfferResult::Replaced ? 201 : 200,
           answer.Close());
}

// `count` can only lower the configured limit: with the default of 100, "5" gives 5 entries, "250"
// gives 100 and "0" an empty list. Four digits at most keep std::stoi from overflowing; a longer
// number is refused with 400.
void BoardServer::AnswerBoard(const httplib::Request& request, httplib::Response& response) {
    int32_t count = config_.boardCountLimit;
    if (request.has_param("count")) {
        const std::string given = request.get_param_value("count");
        if (given.empty() || given.size() > 4 || given.find_first_not_of("0123456789") != std::string::npos) {
            return Refuse(response, 400, "bad_count", "count is a whole number");
        }
        count = std::min(count, static_cast<int32_t>(std::stoi(given)));
    }
    std::string entries;
    int32_t rank = 0;
    for (const BoardEntry& entry : store_.Top(count)) {
        if (!entries.empty()) entries += ",";
        // Top returns the best first, so counting up from 1 gives the ranks without a query for
        // each entry.
        entries += EntryJson(entry, ++rank);
    }
    Answer(response, 200, JsonObject().Json("entries", "[" + entries + "]").Close());
}

void BoardServer::AnswerRecording(const httplib::Request& request, httplib::Response& response) {
    const std::string id = request.matches[1];
    // An id that is not a well-formed hash never reaches the store and gets the same 404 as an
    // unknown one.
    const auto recording = IsContentHash(id) ? store_.Recording(id) : std::nullopt;
    if (!recording) return Refuse(response, 404, "no_such_race", "no race on the board has this id");
    response.status = 200;
    response.set_content(*recording, "text/plain; charset=utf-8");
}
