/*
 * Filters the embedded table into the object's own list and selects that; an entry is dropped only
 * when both type and id match.
 */
#include "tests/support/resources_without.h"

#include <cstring>

ResourcesWithout::ResourcesWithout(const char* type, int32_t id) {
    const ResourceTable all = EmbeddedResources();
    for (uint32_t i = 0; i < all.count; ++i) {
        const ResourceEntry& entry = all.entries[i];
        if (entry.id == id && std::strcmp(entry.type, type) == 0) {
            removed = true;
        } else {
            entries.push_back(entry);
        }
    }
    // Taken after the loop, since push_back can move the entries.
    UseResourceTable(ResourceTable{entries.data(), static_cast<uint32_t>(entries.size())});
}

ResourcesWithout::~ResourcesWithout() { UseResourceTable(EmbeddedResources()); }
