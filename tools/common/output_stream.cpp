/*
 * Gathers a stream's bytes and hands them to the OutputFile when the buffer fills, on a flush and
 * before a seek. A failure stays in file_.error, so each later Drain fails too. Flush the stream
 * before CommitOutputFile: destruction drains nothing.
 */
#include "tools/common/output_stream.h"

#include <cstdint>
#include <cstdio>

OutputFileBuffer::OutputFileBuffer(OutputFile& file) : file_(file) { setp(buffer_, buffer_ + sizeof buffer_); }

bool OutputFileBuffer::Drain() {
    WriteOutputBytes(file_, pbase(), static_cast<size_t>(pptr() - pbase()));
    setp(buffer_, buffer_ + sizeof buffer_);
    return file_.error == 0;
}

OutputFileBuffer::int_type OutputFileBuffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    // With eof there is no character to store: the drain was all, and not_eof reports success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int OutputFileBuffer::sync() { return Drain() ? 0 : -1; }

OutputFileBuffer::pos_type OutputFileBuffer::seekoff(off_type offset, std::ios_base::seekdir from,
                                                     std::ios_base::openmode which) {
    const pos_type failed = pos_type(off_type(-1));
    // Drained first, so that the buffered bytes land before the move and SEEK_CUR counts them.
    if ((which & std::ios_base::out) == 0 || !Drain()) return failed;
    const int whence = from == std::ios_base::beg ? SEEK_SET : from == std::ios_base::cur ? SEEK_CUR : SEEK_END;
    // A file that cannot seek (a pipe) fails the same way as a write.
    const int64_t position = SeekOutputFile(file_, static_cast<int64_t>(offset), whence);
    return position < 0 ? failed : pos_type(off_type(position));
}

OutputFileBuffer::pos_type OutputFileBuffer::seekpos(pos_type position, std::ios_base::openmode which) {
    return seekoff(off_type(position), std::ios_base::beg, which);
}
