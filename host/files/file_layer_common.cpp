// What the file layer does the same way on every system, over the calls of
// its system's file_paths and whole_file.
#include <cerrno>
#include <cstring>

#include "host/files/file_paths.h"
#include "host/files/output_steps.h"
#include "host/files/whole_file.h"

bool CheckDifferentFiles(const std::vector<std::string>& names, std::string& error) {
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t j = i + 1; j < names.size(); ++j) {
            // Empty names are skipped, so two of them never clash.
            if (names[i].empty() || names[j].empty() || !SameFile(names[i], names[j])) continue;
            error = names[i] + " and " + names[j] + " are the same file";
            return false;
        }
    }
    return true;
}

bool WriteWholeFile(const std::string& path, const void* bytes, size_t size, std::string& error) {
    OutputFile file;
    if (!OpenOutputFile(path, file, error)) return false;
    // A failed write shows only in file.error, which CommitOutputFile turns into the false result
    // and the message.
    WriteOutputBytes(file, bytes, size);
    return CommitOutputFile(file, error);
}

void WriteOutputBytes(OutputFile& file, const void* bytes, size_t size) {
    // The first error is kept: later writes are skipped, so the message gives the original reason.
    if (file.error != 0 || size == 0) return;
    // A short write may leave errno at 0, which would read as success, so EIO stands in.
    if (std::fwrite(bytes, 1, size, file.stream) != size) file.error = errno != 0 ? errno : EIO;
}

bool CommitOutputFile(OutputFile& file, std::string& error) {
    CloseOutputStream(file);
    // The temporary is moved only once the stream is closed and no error is recorded; an empty
    // name means nothing to move.
    if (file.error == 0 && !file.temporary.empty() && !PutTemporaryInPlace(file)) file.error = errno;
    if (file.error != 0) {
        RemoveTemporary(file);
        error = WriteFailure(file.path, file.error);
        return false;
    }
    return true;
}

void AbandonOutputFile(OutputFile& file) {
    // Standard output belongs to the whole process and stays open.
    if (file.stream != nullptr && file.stream != stdout) std::fclose(file.stream);
    file.stream = nullptr;
    RemoveTemporary(file);
}

std::string WriteFailure(const std::string& path, int error) {
    return path + ": cannot be written: " + std::strerror(error);
}
