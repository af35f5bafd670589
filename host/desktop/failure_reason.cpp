/*
 * Keeps only the latest reason, in a static buffer that cuts it to 1023 bytes.
 */
#include "host/desktop/failure_reason.h"

#include <cstdio>

namespace {

char failureReason[1024] = {};

}  // namespace

void NoteFailureReason(const char* reason) { std::snprintf(failureReason, sizeof failureReason, "%s", reason); }

const char* FailureReason() { return failureReason; }
