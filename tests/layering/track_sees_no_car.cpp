// Built as the track's own code is (with the track library's include
// roots), this file must not compile: the track does not see the cars
// above it. The layering test builds it and expects that failure.
#include "cars/player_car.h"
