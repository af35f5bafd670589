// Placeholder until the contact sheet lands.
#include "tools/pic/contact_sheet.h"

bool WriteContactSheet(const std::string&, std::string& error) {
    error = "contact sheet not available";
    return false;
}
