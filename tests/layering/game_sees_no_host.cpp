// Built as the shell is, this file must not compile: the game sees nothing
// of the hosts above it, not even what they share. The layering test builds
// it and expects that failure.
#include "host/common/end_prompt.h"
