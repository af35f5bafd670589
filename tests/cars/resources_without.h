#pragma once
// Selects a copy of the game's resources without one picture for the life of
// the object, then the full table again.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/resources.h"

class ResourcesWithout {
public:
    explicit ResourcesWithout(int32_t pictureId) {
        const ResourceTable all = EmbeddedResources();
        for (uint32_t i = 0; i < all.count; ++i) {
            const ResourceEntry& entry = all.entries[i];
            if (entry.id != pictureId || std::string(entry.type) != "PIC") entries.push_back(entry);
        }
        UseResourceTable(ResourceTable{entries.data(), static_cast<uint32_t>(entries.size())});
    }
    ~ResourcesWithout() { UseResourceTable(EmbeddedResources()); }

private:
    std::vector<ResourceEntry> entries;
};
