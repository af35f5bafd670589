// Built as the race's result is (a piece the hosts share), this file must
// not compile: what the hosts share sees no host. The layering test builds
// it and expects that failure.
#include "host/headless/headless_host.h"
