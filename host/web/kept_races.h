#pragma once
// The races the page keeps in its localStorage, as the desktop keeps
// last-race.txt and best-race.txt: the last race run live, and the best,
// the records' race (host/result/race_records.h: IsRecordsRace). The end
// notice's "Watch a replay" offers them (page.js reads these keys).
constexpr char kLastRaceKey[] = "kelvarin.lastRace";
constexpr char kBestRaceKey[] = "kelvarin.bestRace";
