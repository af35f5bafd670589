// Built as the desktop's rules are, this file must not compile: the rules
// are plain arithmetic, tested without SDL. The layering test builds it and
// expects that failure.
#include <SDL.h>
