#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

// The conditions that a character holds and that a question requires. Saved by name.
NAMED_ENUM(PreconditionRequiredType, Cond_default, Cond_mainCharacter, Cond_maleCharacter, Cond_femaleCharacter,
           Cond_haveFather, Cond_haveMother, Cond_haveParents, Cond_haveSibling, Cond_haveFriend, Cond_haveGirlfriend,
           Cond_haveBoyfriend, Cond_haveKid, Cond_havePartner, Cond_haveFiance, Cond_beMarried, Cond_haveCar,
           Cond_notHaveJob, Cond_haveJob, Cond_havePMC, Cond_haveActorProfession, Cond_haveSportspersonProfession,
           Cond_haveMusicianProfession, Cond_haveBusiness, Cond_beInPrimarySchool, Cond_beInSecondarySchool,
           Cond_beInHighSchool, Cond_beInSchool, Cond_beInCollege, Cond_beInUniversity, Cond_beInPrison, Cond_beAdult,
           Cond_dead, Cond_startSchool, Cond_graduatePrimarySchool, Cond_graduateSchool, Cond_startCollege,
           Cond_divorced, Cond_movedIn, Cond_movedOut, Cond_changeJob, Cond_gotNewJob, Cond_graduateCollege,
           Cond_haveGrandchild, Cond_haveDeadFriend, Cond_haveGrandfather, Cond_haveGrandmother,
           Cond_haveGirlfriendOrPartner, Cond_haveCheated, Cond_cityLondonResident, Cond_beKid, Cond_haveEx,
           Cond_haveDaughter, Cond_haveSon, Cond_haveUncle, Cond_notActivatedNotifications, Cond_beNotMarried,
           Cond_parentsDivorced, Cond_motherHasNewBoyfriend, Cond_fatherHasNewGirlfriend, Cond_haveMoney,
           Cond_haveFriendWithJob, Cond_havePet, Cond_beSingle, Cond_beVirgin, Cond_girlfriendName, Cond_passDriverTest,
           Cond_haveMoney1500, Cond_moveToNewHouse, Cond_beInPolitics, Cond_beFamous, Cond_beOld,
           Cond_haveHouseWithGarden, Cond_firedFromJob, Cond_spareRoomInHouse, Cond_firstDayAtWork, Cond_beTeenager,
           Cond_hadSex, Cond_depression, Cond_haveNewJob, Cond_notInUse, Cond_DoesntWantToHaveSex,
           Cond_PlayersColleague, Cond_PlayersBoss, Cond_liveAtHome, Cond_wantsToHookUp, Cond_wantsFriend,
           Cond_wantsToFight);

} // namespace TOVRENNA_FILES::Scripts
