#pragma once

#include "scripts/city/vehicles/vehicle_collision_helper.h"
