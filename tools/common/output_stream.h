#pragma once
// An OutputFile behind a std::ostream, for writers that stream text or seek
// back to fill in a header. A failed write leaves the stream bad and the
// reason in the file's `error`; CommitOutputFile reports it.
#include <streambuf>

#include "host/files/whole_file.h"

class OutputFileBuffer final : public std::streambuf {
public:
    explicit OutputFileBuffer(OutputFile& file);

protected:
    int_type overflow(int_type c) override;
    int sync() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    // Hands the buffered bytes to the file; false once a write has failed.
    bool Drain();

    OutputFile& file_;
    char buffer_[65536];
};
