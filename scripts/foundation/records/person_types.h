/*
 * Declares the fixed vocabularies that describe a person, along with pets and held items.
 * PronounService picks its pronouns by GenderType and, for a woman with a title, chooses between
 * "Mrs. " and "Miss. " by MaritalStatusType.
 */
#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(GenderType, Male, Female);
NAMED_ENUM(SexualityType, Asexual, Bisexual, Heterosexual, Homosexual);
NAMED_ENUM(RaceType, African, Asian, European, Oceanian, Other);
// None comes first here but last in PetType, so its position cannot be assumed.
NAMED_ENUM(SocietyClassType, None, Poor, WorkingClass, MiddleClass, UpperMiddleClass, UpperClass, Rich);
NAMED_ENUM(MaritalStatusType, InRelationship, Engaged, Married, Divorced, Single, Widowed);

NAMED_ENUM(CharacterStatsDataType, Happiness, Health, Intellect, Looks, Athleticism, Discipline, Kindness, Karma,
           Willpower, Religiousness, Generosity, Craziness, Professionalism, Fertility, Integrity, Courage, Loyalty,
           Responsibility, Ambition);

NAMED_ENUM(PetType, Dog, Cat, Rabbit, FarmAnimal, None);
NAMED_ENUM(ItemInHandType, Nothing, Hand, PistolGlock, RifleAk47, RifleM4);

} // namespace TOVRENNA_FILES::Scripts
