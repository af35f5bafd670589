#pragma once
// The page's localStorage, where the player's small things are kept from
// one visit to the next (the sound level, the race records, the last and
// the best race). Where the page may keep nothing (storage blocked, a
// private window that refuses it) a value reads as missing; a text that
// does not fit (the storage full) leaves none under its key, rather than an
// older one.
#include <string>

// The text kept under `key`; false when there is none.
bool StoredText(const char* key, std::string& text);

void StoreText(const char* key, const std::string& text);
