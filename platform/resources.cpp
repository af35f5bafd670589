// The resource table FindResourceW searches.
#include "platform/resources.h"

namespace {
ResourceTable activeTable = {nullptr, 0};
}

void UseResourceTable(ResourceTable table) {
    activeTable = table;
}

ResourceTable ActiveResourceTable() {
    return activeTable;
}
