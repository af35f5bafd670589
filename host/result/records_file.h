#pragma once
// Where the desktop keeps the records and how: records.ini in the system's
// place for the game's state (host/files/kept_place.h), $XDG_STATE_HOME/
// kelvarin/records.ini on Linux, by the rules of every file the game keeps
// (kept_file.h): written whole, through a symbolic link, its mode kept, a
// file that could not be read kept as records.ini.bad.
#include <string>

#include "host/result/race_records.h"

// The file's path; empty when there is nowhere to keep it.
std::string RecordsPath();

// The records file as read, kept to be updated line by line.
struct RecordsFile {
    std::string path;
    std::string text;         // as read ("" when there is none)
    bool unreadable = false;  // there is a file, and it could not be read
    RaceRecords records = kNoRecords;
};

// Reads the file at `path`. `problem` says why a file there could not be
// read (the records are then none); `problems` lists the lines left out.
RecordsFile LoadRecords(const std::string& path, std::string& problem, std::string& problems);

// Writes the records when they differ from the file's, changing only their
// own lines (UpdatedRecordsText); a file that could not be read is set aside
// first. False with `problem` when they could not be saved, or when there
// is no path to save them at.
bool SaveRecords(RecordsFile& file, const RaceRecords& records, std::string& problem);
