#pragma once
#include <string>

// Writes a contact sheet of every embedded picture to a PNG file: each
// picture at 2x on a checkerboard that shows the key as transparent,
// labelled with its id. False with a message on failure.
bool WriteContactSheet(const std::string& path, std::string& error);
