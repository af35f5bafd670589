/*
 * Loads the records and saves them back through one RecordsFile, which carries the path, the text
 * and the records from LoadRecords to SaveRecords. A save edits that text instead of starting
 * afresh. The kept copies change only once the write succeeds, so a failed save can be tried
 * again.
 */
#include "host/result/records_file.h"

#include <cstddef>

#include "host/files/kept_file.h"
#include "host/files/kept_place.h"
#include "host/result/records_text.h"

namespace {

// A records file is a few lines; anything much bigger is not one.
constexpr size_t kLargestFile = 64 * 1024;

}  // namespace

std::string RecordsPath() { return StateFilePath("records.ini"); }

RecordsFile LoadRecords(const std::string& path, std::string& problem, std::string& problems) {
    RecordsFile file;
    file.path = path;
    if (!path.empty() && ReadKeptFile(path, kLargestFile, "records file", file.text, problem)) {
        file.records = ParseRecords(file.text, problems);
    } else {
        file.unreadable = !problem.empty();
        file.text.clear();
    }
    return file;
}

bool SaveRecords(RecordsFile& file, const RaceRecords& records, std::string& problem) {
    if (file.path.empty()) {
        problem = std::string("there is nowhere to keep them (") + kNoStateFolder + ")";
        return false;
    }
    if (SameRecords(records, file.records)) return true;
    // Must come before the write, which would otherwise replace the unreadable file.
    if (file.unreadable && !SetAsideKeptFile(file.path, problem)) return false;
    // Cleared before writing, so a retry does not set aside again.
    file.unreadable = false;
    const std::string text = UpdatedRecordsText(file.text, records);
    if (!WriteKeptFile(file.path, text, problem)) return false;
    file.text = text;
    file.records = records;
    return true;
}
