#pragma once
// A folder of the test's own under the test temporary folder, made with a
// unique name (so that tests running at the same time, in this checkout or
// another, never share a file) and removed with everything in it when the
// object goes. Every test that writes files writes them here.
#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // A path in the folder.
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
