#pragma once
// PNG pictures of the BackBuffer: DIR/title.png for the first title pass and
// DIR/frame-NNNNNN.png for every K-th race frame. The first picture that
// cannot be written stops them: none is written after it.
#include <cstdint>
#include <string>

class FramePictures {
public:
    // An empty directory writes nothing.
    FramePictures(const std::string& directory, int32_t every);
    void TitlePass();
    void RaceFrame(int32_t frame);
    // Why the pictures stopped ("PATH: cannot be written: REASON"); empty
    // while every one was written.
    const std::string& Error() const { return error_; }

private:
    void Save(const std::string& name);

    std::string directory_;
    int32_t every_;
    bool titleSaved_ = false;
    std::string error_;
};
