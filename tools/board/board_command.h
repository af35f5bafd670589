#pragma once
// The board's command line:
//   kelvarin-board serve [--listen ADDRESS:PORT] [--database URL] [--site DIR]
//                        [--page DIR] [--allow-origin ORIGIN]... [--behind-proxy]
//                        [--replays N] [--queue N] [--rate-limit N]
//   kelvarin-board submit URL FILE [--name NAME]
//   kelvarin-board list [--database URL]
//   kelvarin-board remove ID [--database URL]
//   kelvarin-board --help | --version
#include <cstdint>
#include <string>
#include <vector>

extern const char kBoardHelp[];

enum class BoardAction { Help, Version, Serve, Submit, List, Remove, ReplayChild };

struct BoardCommand {
    BoardAction action = BoardAction::Help;
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string database;  // empty: the default file (DefaultDatabasePath)
    std::string siteDir;
    std::string pageDir;
    std::vector<std::string> allowedOrigins;
    bool behindProxy = false;
    int32_t replays = 2;
    int32_t queue = 8;
    int32_t rateLimit = 10;  // races one address may send in 10 minutes
    std::string url;         // submit
    std::string file;        // submit
    std::string name;        // submit; empty: the user's login name
    std::string id;          // remove
};

// False with a one-line message on bad use.
bool ParseBoardCommandLine(int argc, const char* const* argv, BoardCommand& command, std::string& error);

// $XDG_STATE_HOME/kelvarin/board.sqlite (or under ~/.local/state); empty
// when neither variable is usable.
std::string DefaultDatabasePath();
