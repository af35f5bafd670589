/*
 * Looks stages and names up in either direction by walking the one table, whose order the list
 * keeps too.
 */
#include "port/fault_stage.h"

const char* FaultStageText(FaultStage stage) {
    for (const FaultStageName& entry : kFaultStageNames) {
        if (entry.stage == stage) return entry.name;
    }
    return "";
}

// The match is exact, case included; on failure stage keeps its earlier value.
bool FindFaultStage(std::string_view name, FaultStage& stage) {
    for (const FaultStageName& entry : kFaultStageNames) {
        if (name == entry.name) {
            stage = entry.stage;
            return true;
        }
    }
    return false;
}

std::string FaultStageList() {
    std::string list;
    for (const FaultStageName& entry : kFaultStageNames) {
        if (!list.empty()) list += ", ";
        list += entry.name;
    }
    return list;
}
