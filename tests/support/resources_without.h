#pragma once
// Selects a copy of the game's resources without one of them for the life of
// the object, then the full table again.
#include <cstdint>
#include <vector>

#include "port/resources.h"

class ResourcesWithout {
public:
    ResourcesWithout(const char* type, int32_t id);
    ~ResourcesWithout();
    ResourcesWithout(const ResourcesWithout&) = delete;
    ResourcesWithout& operator=(const ResourcesWithout&) = delete;

    // True when the embedded table held that resource.
    bool Removed() const { return removed; }

private:
    std::vector<ResourceEntry> entries;
    bool removed = false;
};
