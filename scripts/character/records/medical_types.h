/*
 * Lists the illnesses, injuries and addictions that code dealing with a character's health can
 * name.
 */
#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(CharacterIllnessSubType, Illness, Injury);
// Addictions are a separate list: none of these names appears in CharacterIllnessType, so an
// addiction cannot be expressed as an illness type.
NAMED_ENUM(CharacterAddictionType, Alcohol, Cigarettes, Drugs, Gambling, Sex);

// Illnesses and injuries share this one list, and a value does not itself say which of the two it
// is. They are not grouped either: BrokenArm stands mid-list, Dehydration follows later, and
// CarCrashInjury comes near the end beside JetLag. A range test between two names therefore cannot
// pick out the injuries.
NAMED_ENUM(CharacterIllnessType, CommonCold, FluInfluenza, Asthma, Chickenpox, Pneumonia, Bronchitis, StrepThroat,
           Tuberculosis, HIVAIDS, Cancer, Diabetes, Hypertension, HeartDisease, Rabies, FoodPoisoning, HayFeverAllergy,
           PetDanderAllergy, Depression, Anxiety, Insomnia, SprainedAnkle, MuscleStrain, HamstringPull,
           KneeLigamentTear, DislocatedShoulder, WristSprain, BackPain, Concussion, BrokenArm, BrokenLeg, GroinInjury,
           ShinSplints, AchillesTendonRupture, FracturedRib, TornRotatorCuff, BruisedRibs, Tendonitis, StressFracture,
           Arthritis, JointInflammation, ChronicBackPain, CarpalTunnelSyndrome, Dehydration, HeatExhaustion,
           AltitudeSickness, ViralInfection, Gastroenteritis, ChronicFatigueSyndrome, SleepDeprivation,
           PerformanceAnxiety, Burnout, OvertrainingSyndrome, AngerManagementIssue, LossOfConfidence, MediaStress,
           FreakAccident, CrowdIncident, EquipmentMalfunctionInjury, CarCrashInjury, JetLag, AllergicReaction,
           FoodAllergy);

} // namespace TOVRENNA_FILES::Scripts
