// Placeholder until the car code lands.
#include "cars/player_car.h"

void ConstructPlayerCar(PlayerCar& car) { car = PlayerCar{}; }
bool LoadPlayerCar(PlayerCar&) { return true; }
void ReleasePlayerCar(PlayerCar&) {}
