#pragma once

#include "scripts/property/asset_steps.h"

namespace TOVRENNA_FILES::Scripts {

class ConfirmDialogUI;
class HouseData;
class PropertyTenant;

// What a year does to the player's homes, and what the player can do with one.
class InteractionHouseAssetService : AssetSteps {
public:
    using House = Ref<HouseData>;

    // Every home ages and wears; one that is not rented from a landlord gains in value.
    void ProcessYearlyAlgorithms_Property();

    // Moves the partner and the children who live at home. Call it while the player still has the old house number.
    // A move onto the street hurts them, and queues their complaint.
    void MakeMyFamilyLiveWithMe(int houseNum, const std::string& houseTypeScene);
    void ReduceTotalCarParkingSpotsForCharacter(int parkingSpots);

    // Each action is given the screen it was chosen on, under which it asks; without one it asks at the top level.

    // Living there. These are recorded as soon as they are offered.
    void ExecuteInteraction_HouseAsset_VisitProperty(const House& house, engine::Object* parentView = nullptr);
    void ExecuteInteraction_HouseAsset_RepairProperty(const House& house, engine::Object* parentView = nullptr);
    void ExecuteInteraction_HouseAsset_CleanProperty(const House& house, engine::Object* parentView = nullptr);
    void ExecuteInteraction_HouseAsset_SelectDefaultHome(const House& house, engine::Object* parentView = nullptr);

    // Contracts. The one that is ended is the player's with a landlord, or else a tenant's with the player.
    void ExecuteInteraction_HouseAsset_PayOffMortgage(const House& house, engine::Object* parentView = nullptr);
    void ExecuteInteraction_HouseAsset_RentOutProperty(const House& house, const Ref<PropertyTenant>& tenant,
                                                       engine::Object* parentView = nullptr);
    void ExecuteInteraction_HouseAsset_EndRentContract(const House& house, engine::Object* parentView = nullptr);
    // Shows nothing, changes nothing and raises nothing: tenants come and go with the contract alone.
    void ExecuteInteraction_HouseAsset_ManageTenants(const House& house, engine::Object* parentView = nullptr);

    // Parting with it. A partner who is asked may say no. A sale asks under the screen, its partner too; a gift asks
    // at the top level, and its partner beside the chooser of the new owner, under the chooser's parent.
    void ExecuteInteraction_HouseAsset_SellProperty(const House& house, engine::Object* parentView = nullptr);
    void ExecuteInteraction_HouseAsset_ChangeOwnershipProperty(const House& house,
                                                               const Ref<TovrennaCharacter>& newOwner,
                                                               engine::Object* parentView = nullptr);

private:
    enum class HouseTransactionType { Sell = 0, ChangeOwner = 1 };
    struct Deal;
    struct Chore;

    void OfferChore(const House& house, const Chore& chore, engine::Object* parentView);
    void StopRenting(const House& house);
    void StopRentingOut(const House& house);
    void QueueNotice(const std::string& title, const std::string& text, const char* icon);

    void ConsultPartner(const Deal& deal, engine::Object* askedUnder);
    // Settles a deal, whether the partner was asked or not, and closes everything, both questions included. The new
    // owner is that of a gift, the permission question and the partner those of a deal that had a partner to ask.
    void ProcessTransactionOfHouseAsset(const House& house, HouseTransactionType transaction,
                                        const Handle<ConfirmDialogUI>& firstDialog,
                                        const Ref<TovrennaCharacter>& newOwner,
                                        const Handle<ConfirmDialogUI>& permissionDialog,
                                        const Ref<TovrennaCharacter>& partner, bool wasPartnerAsked);
    // Takes the home out of the player's hands: money, lists, garage and home.
    void ExecuteTransactionOfHouseAsset(const House& house, HouseTransactionType transaction,
                                        const Ref<TovrennaCharacter>& newOwner);

    void ReleaseGarage(const HouseData& house);
    void MoveOutTo(const House& houseOrNone);
    House FirstFreeHome();
    void RecordOn(const HouseData& house, InteractionType type,
                  InteractionOutcomeType outcome = InteractionOutcomeType::Success);
};

// Gives a home a name of the player's choosing. The typed name comes back through the dialog's own callback, which
// holds the home it is about, so no host object keeps the request and no dialog event is listened to: a request ends
// with its dialog, whichever way it ends.
class InteractionRenameService : AssetSteps {
public:
    void ExecuteInteraction_HouseAsset_Rename(const Ref<HouseData>& house, engine::Object* parentView = nullptr) const;
    static void ProcessRename(const Ref<HouseData>& house, const std::string& name);
};

} // namespace TOVRENNA_FILES::Scripts
