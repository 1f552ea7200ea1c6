#pragma once

#include "scripts/stage/sets/set_builder.h"

// The places of their own that scenes between people and scenes of health are played in, where several of them
// share one scenario: each is known at a glance for what happens there.
namespace TOVRENNA_FILES::Scripts::MeetingPlaces {

// Two classmates: the first school dance in the gym, and the first kiss by the lockers.
void SchoolDance(SetBuilder& set);
void SchoolHallway(SetBuilder& set);

// A date on a park bench at sundown, a hook-up in a dim flat, and a new friend at a café table outside.
void ParkDate(SetBuilder& set);
void Lounge(SetBuilder& set);
void CafeTerrace(SetBuilder& set);

// Endings: a divorce in a lawyer's office, and a friendship that ends at a bus stop.
void LawOffice(SetBuilder& set);
void BusStop(SetBuilder& set);

// Money between relatives, over the kitchen table.
void Kitchen(SetBuilder& set);

// Falling ill, in a hospital ward; and an addiction, in a counsellor's room.
void HospitalWard(SetBuilder& set);
void CounsellingRoom(SetBuilder& set);

// A new face, talked over in a cosmetic clinic; and a tan, on a glowing sunbed.
void CosmeticClinic(SetBuilder& set);
void TanningSalon(SetBuilder& set);

// A proposal on a terrace under strings of lights; a row picked on a street corner.
void Proposal(SetBuilder& set);
void StreetCorner(SetBuilder& set);

// The first day at a middle or high school, with its lockers and a sum on the board.
void HighSchoolClass(SetBuilder& set);

} // namespace TOVRENNA_FILES::Scripts::MeetingPlaces
