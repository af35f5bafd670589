/*
 * Collects trace text in a put area whose start and current position bound the text so far, and
 * turns key letters into a pass's fields.
 */
#include "tests/stress/fixed_trace_buffer.h"

#include <cstring>

FixedTraceBuffer::FixedTraceBuffer(size_t capacity) : storage_(capacity) {
    setp(storage_.data(), storage_.data() + storage_.size());
}

std::string_view FixedTraceBuffer::Text() const {
    return std::string_view(pbase(), static_cast<size_t>(pptr() - pbase()));
}

FixedTraceBuffer::int_type FixedTraceBuffer::overflow(int_type ch) {
    overflowed_ = true;
    // Reporting success keeps the stream good, so only the flag tells of the loss.
    return traits_type::not_eof(ch);
}

HeadlessPass Pass(uint32_t dt, const char* keys, bool tap) {
    HeadlessPass pass;
    pass.dt = dt;
    pass.steerLeft = std::strchr(keys, 'L') != nullptr;
    pass.steerRight = std::strchr(keys, 'R') != nullptr;
    pass.accelerate = std::strchr(keys, 'A') != nullptr;
    pass.tap = tap;
    return pass;
}
