#include "tools/board/database.h"

#include "tools/board/postgres_database.h"
#include "tools/board/sqlite_database.h"

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::unique_ptr<Database> OpenDatabase(const std::string& url) {
    if (StartsWith(url, "postgresql://") || StartsWith(url, "postgres://")) return OpenPostgresDatabase(url);
    return OpenSqliteDatabase(url);
}

std::string ShownDatabaseUrl(const std::string& url) {
    std::string shown = url;
    // scheme://user:PASSWORD@host...: the password runs from the first ':'
    // after "//" to the last '@' before the path.
    const size_t authority = shown.find("://");
    if (authority != std::string::npos) {
        const size_t start = authority + 3;
        const size_t end = shown.find_first_of("/?", start);
        const size_t at = shown.rfind('@', end == std::string::npos ? std::string::npos : end);
        const size_t colon = shown.find(':', start);
        if (at != std::string::npos && at >= start && colon != std::string::npos && colon < at) {
            shown.replace(colon + 1, at - colon - 1, "***");
        }
    }
    // ...?password=PASSWORD&... in a URL, "... password=PASSWORD ..." in
    // libpq's keyword form.
    for (size_t key = shown.find("password="); key != std::string::npos; key = shown.find("password=", key + 1)) {
        const size_t value = key + 9;
        const size_t end = shown.find_first_of("& ", value);
        shown.replace(value, (end == std::string::npos ? shown.size() : end) - value, "***");
    }
    return shown;
}
