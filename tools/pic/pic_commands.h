#pragma once
// The commands of kelvarin-pic:
//   kelvarin-pic decode IN.pic OUT.png [--rgb565 OUT.raw]
//   kelvarin-pic encode IN.png OUT.pic [--uncompressed] [--alpha]
//   kelvarin-pic sheet OUT.png
//   kelvarin-pic --help | --version
// Exit status 0 on success, 1 for input that cannot be read or converted and
// output that cannot be written, 2 for wrong use (an output that is also an
// input or another output among it); every failure prints one line to
// standard error, the program's name first. Outputs are written whole or not
// at all (host/files/whole_file.h).

// Runs one command line (argv[0] is the program).
int RunPicTool(int argc, const char* const* argv);
