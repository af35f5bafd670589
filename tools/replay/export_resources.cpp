// The resource export: the embedded table's bytes, one file per resource,
// each written whole or not at all (tools/common/output_file.h).
#include "tools/replay/export_resources.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "port/resources.h"
#include "tools/common/output_file.h"

bool ExportResources(const std::string& directory, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(directory, failure);
    if (failure) {
        error = directory + ": the folder cannot be made: " + failure.message();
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
