#pragma once
// Writes every embedded resource to DIR/pic-<id>.pic or DIR/mod-<id>.mod.
#include <string>

// False with a one-line message when a file cannot be written.
bool ExportResources(const std::string& directory, std::string& error);
