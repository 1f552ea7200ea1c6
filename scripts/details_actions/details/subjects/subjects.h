#pragma once

#include "scripts/details_actions/details/details_sheet.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"

namespace TOVRENNA_FILES::Scripts {

// One function for each kind of thing that has a details screen. Each says whether the screen opens, with an empty
// sheet that the screen's own steps then fill, or not, with none.

// A person's and a pet's screens are filled by the view's own steps; a pet's list and picture come from here.
void ListPetActionsAndPicture(DetailsSheet& sheet, MenuEntries& actions, const Ref<PetCharacter>& pet);

std::optional<DetailsSheet> DescribeSchool(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribeCollege(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribePartTimeJob(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribeFullTimeJob(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribeBusiness(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribePrison(const DynamicDetailsActionsModel& model);

std::optional<DetailsSheet> DescribeCar(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribeBoat(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribeAircraft(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribeHouse(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribeItem(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribeSocialMedia(const DynamicDetailsActionsModel& model);

// The objects of the player's military company, and the company as the warlord's job.
std::optional<DetailsSheet> DescribeWarlordBase(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribeWarlordMarket(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribeWarlordMarketBuildFacility(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribeWarlordClient(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribeWarlordContract(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribeWarlordRival(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribeWarlordFacility(const DynamicDetailsActionsModel& model);
std::optional<DetailsSheet> DescribeWarlordEquipment(const DynamicDetailsActionsModel& model);
void DescribeWarlordProfession(DetailsSheet& sheet);

// Whether the car, home or item that a screen was opened on is still the player's.
bool IsAssetStillOwned(const DynamicDetailsActionsModel& model);

// The 3D backdrop of a member or a captive of the player's military company.
void ListCompanyMemberActions(DetailsSheet& sheet, const Ref<TovrennaCharacter>& person);
// The lines and rings of a member or a captive of that company; nothing for someone who is neither.
void DescribeCompanyMember(DetailsSheet& sheet, const Ref<TovrennaCharacter>& person);

} // namespace TOVRENNA_FILES::Scripts
