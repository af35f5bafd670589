// The resource export: the embedded table's bytes, one file per resource,
// each written whole or not at all (host/files/whole_file.h).
#include "tools/replay/export_resources.h"

#include <cctype>

#include "host/files/file_paths.h"
#include "host/files/whole_file.h"
#include "port/resources.h"

bool ExportResources(const std::string& directory, std::string& error) {
    std::string reason;
    if (!MakeFolders(directory, reason)) {
        error = directory + ": the folder cannot be made: " + reason;
        return false;
    }
    const ResourceTable table = EmbeddedResources();
    for (uint32_t i = 0; i < table.count; ++i) {
        const ResourceEntry& entry = table.entries[i];
        std::string type = entry.type;
        for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string path = directory + "/" + type + "-" + std::to_string(entry.id) + "." + type;
        if (!WriteWholeFile(path, entry.bytes, entry.size, error)) return false;
    }
    return true;
}
