#pragma once
// Replays run in-process for the stress tests, with a trace that lands in a
// fixed buffer, so that writing it never touches the heap.
#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_host.h"

// A stream buffer over fixed storage; what does not fit is dropped and
// flagged.
class FixedTraceBuffer : public std::streambuf {
public:
    FixedTraceBuffer();
    std::string_view Text() const;
    bool Overflowed() const { return overflowed_; }

protected:
    int_type overflow(int_type ch) override;

private:
    char storage_[1 << 16];
    bool overflowed_ = false;
};

// Script lines.
HeadlessPass Pass(uint32_t dt, const char* keys, bool tap = false);
