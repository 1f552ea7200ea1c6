// A person with all the parts that rules usually read.
#pragma once

#include "scripts/character/records/character_action_done.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/character/records/character_medical.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/fears_and_wants_data.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/outlaw/crime_data.h"
#include "scripts/progression/skills_data.h"
#include "scripts/property/records/property_data.h"
