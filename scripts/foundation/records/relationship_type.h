#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

// What a person is to the player. A Fiance is a man and a Fiancee a woman.
NAMED_ENUM(RelationshipType, Cousin, Husband, Fiance, Fiancee, Wife, Mother, Stepmother, Father, Stepfather, Sister,
           Brother, Stepbrother, Stepsister, Uncle, Aunt, GreatAunt, GreatUncle, Cellmate, PrisonGuard, HalfSister,
           HalfBrother, Niece, Nephew, NieceInLaw, NephewInLaw, GreatGreatNiece, GreatGreatNephew, Friend, Son,
           Daughter, IntimatePartner, Granddaughter, GreatGranddaughter, GreatGranddaughterInLaw, Grandfather,
           Grandmother, GreatGrandmother, GreatGrandfather, DaughterInLaw, BrotherInLaw, SisterInLaw, SonInLaw,
           Grandson, GreatGrandson, GreatGrandsonInLaw, Girlfriend, GirlfriendOfBrother, BoyfriendOfSister, Boyfriend,
           Stepdaughter, Stepson, PetDog, PetCat, Other, Stranger, Coworker, Boss, Manager, Classmate, Teacher,
           Headteacher, Professor, Principal, ExGirlfriend, ExBoyfriend, ExFiance, ExFiancee, ExWife, ExHusband,
           ExFriend, Employee, Enemy, WarlordPersonnel, ActorProductionTeam, ActorDirector, ActorAgentManager,
           MusicianBandMember);

// The heading under which the people screen lists a person.
NAMED_ENUM(RelationshipSectionType, Cousins, Acquaintances, Love, Parents, Siblings, Relatives, SiblingsInLaw,
           NiecesNephews, Friends, Pets, Children, IntimatePartners, GrandChildren, GrandParents, GreatGrandParents,
           LateRelationships, Exes, Coworkers, Management, Teachers, Professors, Employees, Classmates, Cellmates,
           PrisonGuards, Other, CloseFamily, All);

} // namespace TOVRENNA_FILES::Scripts
