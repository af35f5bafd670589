// The resource table FindResourceW searches.
#include "port/resources.h"

// Keeps the one active resource table, replaced whole and handed out by value, and an empty object
// whose address alone serves as the program's handle.
struct InstanceHandle {};

namespace {
ResourceTable activeTable = {nullptr, 0};
InstanceHandle programInstance;
}  // namespace

HINSTANCE ProgramInstance() { return &programInstance; }

void UseResourceTable(ResourceTable table) { activeTable = table; }

ResourceTable ActiveResourceTable() { return activeTable; }
