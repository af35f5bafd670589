// Placeholder until the rival code lands.
#include "cars/rival_field.h"

void ConstructRivalField(RivalField& field) { field = RivalField{}; }
bool LoadRivalField(RivalField&) { return true; }
void ReleaseRivalField(RivalField&) {}
