#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

// The kind of a popup, which picks its view's layout.
NAMED_ENUM(PopupType, DefaultPopup, BusinessDefaultPopup, AddNewFriend, NewBabyBorn, NewMyBabyBorn, StartEducation,
           FriendshipOver, RelationshipOver, Divorce, Friends, HookUp, Dating, NewRelationship, WithOtherCharacter,
           PickKidsSchool, RenamePet, NewParent, MissionEventFromCity, TestNestedPopup, KickedOutFromParentsHouse,
           AdoptChild, GiveCash, JobInterview, JobPromotion, JobFired, JobNewOffer, Pregnant, NewIllness, NewAddiction,
           Death, Travel, Kiss, FirstKiss, Fight, Sex, DrivingTest, ShootingRange, JusticeCourt, BorderImmigrationCheck,
           StartElementarySchool, StartMiddleHighSchool, StartApplyCollegeUniversity, GraduateSchoolCollegeUniversity,
           House, DrinkMilk, FlirtSex, Health, RareSituations, MustHappens, Relationship, Kids, Siblings,
           NewStepParents, HireEmployee, JobApply, BuyHouse, BuyCar, PoliceArrest, ClothesItems, ReleasedPrison,
           PartnerCaughtYouCheat, MoveInWithPartner, ActivityPopup, OutlawActivity, ChooseTopic, OccupationPopup,
           ItemInteractionHouse, OtherCharacterInteraction, BusinessInteractionPopup, SimplePopup,
           CityHappeningDialoguePopup, InfoPopup, HappeningEvent, LaunchNuke, ContractOutcomePopup,
           ContractFailedTimerOutcomePopup);

// How urgent the producer finds a popup. The queue never reorders by it.
NAMED_ENUM(PopupPriorityLevelType, High, Medium, Low);

// The feature that the confirm dialog's pick list belongs to.
NAMED_ENUM(ChosenScrollViewType, CollegeDegree, ChooseChildSchool, Skill, EmployeeWorkStation, None);

} // namespace TOVRENNA_FILES::Scripts
