#pragma once
// Replays run in-process for the stress tests, with a trace that lands in a
// fixed buffer, so that writing it never touches the heap.
#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless/headless_host.h"

// A stream buffer over storage reserved up front; what does not fit is
// dropped and flagged.
class FixedTraceBuffer : public std::streambuf {
public:
    explicit FixedTraceBuffer(size_t capacity = 1 << 16);
    std::string_view Text() const;
    bool Overflowed() const { return overflowed_; }

protected:
    int_type overflow(int_type ch) override;

private:
    std::vector<char> storage_;
    bool overflowed_ = false;
};

// Script lines.
HeadlessPass Pass(uint32_t dt, const char* keys, bool tap = false);
