// The resource export: the embedded table's bytes, one file per resource.
#include "tools/replay/export_resources.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/resources.h"

bool ExportResources(const std::string& directory, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(directory, failure);
    if (failure) {
        error = directory + ": the directory cannot be made (" + failure.message() + ")";
        return false;
    }
    const ResourceTable table = EmbeddedResources();
    for (uint32_t i = 0; i < table.count; ++i) {
        const ResourceEntry& entry = table.entries[i];
        std::string type = entry.type;
        for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string path = directory + "/" + type + "-" + std::to_string(entry.id) + "." + type;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(entry.bytes), static_cast<std::streamsize>(entry.size));
        out.close();
        if (!out) {
            error = path + ": the file cannot be written";
            return false;
        }
    }
    return true;
}
