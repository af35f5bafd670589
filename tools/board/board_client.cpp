/*
 * Splits a board's address into origin and path prefix, posts the recording as compressed plain
 * text with the name in the query, and hands back the answer or an error text.
 */
#include "tools/board/board_client.h"

#include <httplib.h>

bool SubmitRace(const std::string& url, const std::string& recording, const std::string& name, int& status,
                std::string& answer, std::string& error) {
    // scheme://host[:port] for the client, the rest as the path before /api/.
    const size_t authority = url.find("://");
    const size_t pathStart = authority == std::string::npos ? std::string::npos : url.find('/', authority + 3);
    const std::string origin = url.substr(0, pathStart);
    std::string prefix = pathStart == std::string::npos ? "" : url.substr(pathStart);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();

    httplib::Client client(origin);
    if (!client.is_valid()) {
        error = "not a board's address (http://HOST[:PORT] or https://...): " + url;
        return false;
    }
    client.set_compress(true);
    client.set_connection_timeout(10);
    client.set_read_timeout(180);
    const httplib::Params query{{"name", name}};
    const std::string path = httplib::append_query_params(prefix + "/api/races", query);
    const httplib::Result result = client.Post(path, recording, "text/plain");
    // Only a missing answer returns false. An HTTP error status still returns true, so the caller
    // must check status.
    if (!result) {
        error = "no answer from " + origin + ": " + httplib::to_string(result.error());
        return false;
    }
    status = result->status;
    answer = result->body;
    return true;
}
