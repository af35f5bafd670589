#pragma once
// The page's localStorage, where the player's small things are kept from
// one visit to the next (the sound level, the race records). Where the page
// may keep nothing (storage blocked, a private window that refuses it) a
// value reads as missing and a store is kept for this visit only.
#include <string>

// The text kept under `key`; false when there is none.
bool StoredText(const char* key, std::string& text);

void StoreText(const char* key, const std::string& text);
