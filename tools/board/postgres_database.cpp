#include "tools/board/postgres_database.h"

#include <libpq-fe.h>

namespace {

class PostgresDatabase final : public Database {
public:
    explicit PostgresDatabase(const std::string& url) : connection_(PQconnectdb(url.c_str())) {
        if (PQstatus(connection_) != CONNECTION_OK) {
            const std::string why = PQerrorMessage(connection_);
            PQfinish(connection_);
            throw StoreError("the PostgreSQL server " + ShownDatabaseUrl(url) + ": " + FirstLine(why));
        }
        // The server's notices ("already exists, skipping") are not the log's.
        PQsetNoticeProcessor(
            connection_, [](void*, const char*) {}, nullptr);
    }

    ~PostgresDatabase() override { PQfinish(connection_); }

    std::vector<DatabaseRow> Run(const std::string& sql, const std::vector<std::string>& parameters) override {
        // A connection the server dropped is made again once.
        if (PQstatus(connection_) != CONNECTION_OK) PQreset(connection_);
        std::vector<const char*> values;
        values.reserve(parameters.size());
        for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
        PGresult* result = PQexecParams(connection_, sql.c_str(), static_cast<int>(values.size()), nullptr,
                                        values.data(), nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const std::string why = PQresultErrorMessage(result);
            PQclear(result);
            throw StoreError("the PostgreSQL server: " + FirstLine(why));
        }
        std::vector<DatabaseRow> rows;
        for (int row = 0; row < PQntuples(result); ++row) {
            DatabaseRow values_of_row;
            for (int column = 0; column < PQnfields(result); ++column) {
                values_of_row.emplace_back(PQgetvalue(result, row, column),
                                           static_cast<size_t>(PQgetlength(result, row, column)));
            }
            rows.push_back(std::move(values_of_row));
        }
        PQclear(result);
        return rows;
    }

    void BeginWrite() override {
        Run("BEGIN", {});
        Run("LOCK TABLE races IN SHARE ROW EXCLUSIVE MODE", {});
    }

private:
    static std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

    PGconn* connection_;
};

}  // namespace

std::unique_ptr<Database> OpenPostgresDatabase(const std::string& url) {
    return std::make_unique<PostgresDatabase>(url);
}
