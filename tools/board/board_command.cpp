/*
 * Turns the words of the command line into a BoardCommand and refuses whatever does not fit the
 * chosen command. The first word picks the action; one pass over the rest then fills the fields,
 * letting through only the options that belong to that action, and collects what is left as
 * operands, whose number is checked at the end. Number and address values go through small helpers
 * that write their result only once the whole text has proved good. On failure the error text is
 * set, while fields filled from earlier words keep their new values.
 */
#include "tools/board/board_command.h"

#include <cstdlib>

#include "host/common/shown_token.h"
#include "host/files/kept_file.h"

const char kBoardHelp[] =
    "usage: kelvarin-board serve [--listen ADDRESS:PORT] [--database URL] [--site DIR]\n"
    "                            [--page DIR] [--allow-origin ORIGIN]... [--behind-proxy]\n"
    "                            [--replays N] [--queue N] [--rate-limit N]\n"
    "       kelvarin-board submit URL FILE [--name NAME]\n"
    "       kelvarin-board list [--database URL]\n"
    "       kelvarin-board remove ID [--database URL]\n"
    "       kelvarin-board --help | --version\n"
    "\n"
    "A leaderboard of best laps, each proved by replaying the race's recording.\n"
    "\n"
    "serve    serves the board's HTTP API (POST /api/races?name=NAME with a\n"
    "         recording, GET /api/board, GET /api/races/ID) on ADDRESS:PORT\n"
    "         (127.0.0.1:8080), the browser game's site folder DIR at / and\n"
    "         the board's page at /board; --allow-origin lets pages of ORIGIN\n"
    "         call the API; --behind-proxy takes the sender's address from\n"
    "         X-Forwarded-For; at most N replays run at once (2) with N more\n"
    "         waiting (8); one address sends at most N races in 10 minutes\n"
    "         (--rate-limit, 10; more for a load test from one machine).\n"
    "submit   sends a recording (the desktop's last-race.txt) to the board at\n"
    "         URL under NAME (the login name) and prints the answer.\n"
    "list     prints the board's entries, best first: id, rank, lap, name.\n"
    "remove   takes the entry ID off the board.\n"
    "\n"
    "URL of --database: postgresql://... for a PostgreSQL server, otherwise an\n"
    "SQLite file (default $XDG_STATE_HOME/kelvarin/board.sqlite).\n";

namespace {

// Takes digits only, so a sign, a space or a decimal point is refused. Five digits at most keep
// std::stoi within 99999, so it cannot overflow; a higher limit than that would need a longer text
// here too. `value` is untouched on failure, which leaves the default standing.
bool ParseCount(const std::string& text, int32_t low, int32_t high, int32_t& value) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const int32_t number = std::stoi(text);
    if (number < low || number > high) return false;
    value = number;
    return true;
}

// Splits at the last colon, since an IPv6 address has colons of its own: "[::1]:8080" gives the
// host "::1", its brackets removed, and the port 8080. ":8080" is refused for its empty host. Port
// 0 passes, and BoardServer::Bind then picks a free port.
bool ParseListen(const std::string& text, BoardCommand& command) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    int32_t port = 0;
    if (!ParseCount(text.substr(colon + 1), 0, 65535, port)) return false;
    std::string host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    command.host = host;
    command.port = port;
    return true;
}

bool ParseAction(const std::string& word, BoardAction& action) {
    if (word == "serve")
        action = BoardAction::Serve;
    else if (word == "submit")
        action = BoardAction::Submit;
    else if (word == "list")
        action = BoardAction::List;
    else if (word == "remove")
        action = BoardAction::Remove;
    else if (word == "replay-child")
        action = BoardAction::ReplayChild;
    else if (word == "--help")
        action = BoardAction::Help;
    else if (word == "--version")
        action = BoardAction::Version;
    else
        return false;
    return true;
}

}  // namespace

bool ParseBoardCommandLine(int argc, const char* const* argv, BoardCommand& command, std::string& error) {
    if (argc < 2 || !ParseAction(argv[1], command.action)) {
        error = argc < 2 ? "a command is needed (serve, submit, list, remove); see --help"
                         : "unknown command " + ShownToken(argv[1]) + "; see --help";
        return false;
    }
    std::vector<std::string> operands;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        // An option that comes last has no value: its branch below is passed over and it ends in
        // the "value missing" message. Otherwise the next word is taken whatever it looks like, so
        // "--name --x" gives the name "--x".
        const std::string value = hasValue ? argv[i + 1] : "";
        const bool serve = command.action == BoardAction::Serve;
        const bool store = serve || command.action == BoardAction::List || command.action == BoardAction::Remove;
        bool taken = true;
        if (option == "--database" && store && hasValue) {
            command.database = value;
        } else if (option == "--listen" && serve && hasValue) {
            if (!ParseListen(value, command)) {
                error = "--listen takes ADDRESS:PORT, not " + ShownToken(value);
                return false;
            }
        } else if (option == "--site" && serve && hasValue) {
            command.siteDir = value;
        } else if (option == "--page" && serve && hasValue) {
            command.pageDir = value;
        } else if (option == "--allow-origin" && serve && hasValue) {
            // The one option that adds up when repeated; for the others the last one given wins.
            command.allowedOrigins.push_back(value);
        } else if ((option == "--replays" || option == "--queue") && serve && hasValue) {
            // At least one replay must be able to run, but a queue of 0 is allowed: then no race
            // waits for a turn.
            if (!ParseCount(value, option == "--replays" ? 1 : 0, 64,
                            option == "--replays" ? command.replays : command.queue)) {
                error = option + " takes a whole number up to 64, not " + ShownToken(value);
                return false;
            }
        } else if (option == "--rate-limit" && serve && hasValue) {
            if (!ParseCount(value, 1, 99999, command.rateLimit)) {
                error = "--rate-limit takes a whole number from 1 to 99999, not " + ShownToken(value);
                return false;
            }
        } else if (option == "--name" && command.action == BoardAction::Submit && hasValue) {
            command.name = value;
        } else {
            taken = false;
        }
        if (taken) {
            // Steps over the value just used, which would otherwise be read as an option or
            // operand of its own.
            ++i;
        } else if (option == "--behind-proxy" && serve) {
            // Stands outside the chain above because it takes no value: there it would set `taken`
            // and swallow the next word.
            command.behindProxy = true;
        } else if (!option.empty() && option[0] == '-') {
            error = "unknown option " + ShownToken(option) + " or its value missing; see --help";
            return false;
        } else {
            operands.push_back(option);
        }
    }
    // Help, version, serve, list and replay-child take no operands, so a stray word after them is
    // an error and not ignored.
    const size_t wanted = command.action == BoardAction::Submit ? 2 : command.action == BoardAction::Remove ? 1 : 0;
    if (operands.size() != wanted) {
        error = std::string(argv[1]) + (wanted == 0   ? " takes no operands"
                                        : wanted == 1 ? " takes one ID"
                                                      : " takes URL and FILE");
        return false;
    }
    if (command.action == BoardAction::Submit) {
        command.url = operands[0];
        command.file = operands[1];
    }
    if (command.action == BoardAction::Remove) command.id = operands[0];
    return true;
}

std::string DefaultDatabasePath() {
    return XdgFilePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"), ".local/state", "kelvarin/board.sqlite");
}
