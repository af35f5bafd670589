#pragma once
// A recording's identity on the board: the SHA-256 of its bytes (OpenSSL's
// libcrypto), as 64 lowercase hex digits. Two recordings with the same hash
// are the same race.
#include <string>

std::string ContentHash(const std::string& bytes);

// Whether `text` has the form of a hash: 64 lowercase hex digits.
bool IsContentHash(const std::string& text);
