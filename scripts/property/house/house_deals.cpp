// Selling a home and giving it away.
#include "engine/core/text.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/property/house/interaction_house_asset_service.h"
#include "scripts/property/records/houses_reserved_data.h"

#include <memory>

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Person = Ref<TovrennaCharacter>;

constexpr const char* SaleIcon = "Icons/Houses/HouseAssetMenu/property_sale";

// Gives "Villa, house number: 12", the form shared by the questions, the results and the thanks of
// a new owner.
std::string Address(const HouseData& house)
{
    return fmt::format("{}, house number: {}", house.Title(), house.HouseNumber());
}

// Callers pass the partner only if they were really asked. With no partner the sentence is empty,
// and the result text simply ends before it.
std::string AgreementOf(const Person& partner)
{
    if (!partner)
        return "";
    const std::string relation =
        TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(partner->RelationType());
    return fmt::format("My {} {} agreed.", engine::ToLower(relation), partner->FirstName());
}

} // namespace

// One sale or gift on its way from the first question to the result. It is copied by value into
// the dialogs' callbacks, and it words the result for each way the deal can end. newOwner is empty
// for a sale.
struct InteractionHouseAssetService::Deal {
    HouseTransactionType type;
    House house;
    Person newOwner;

    // The deal's first question and the partner's, kept hidden once answered until the deal is settled.
    struct Boxes {
        Handle<ConfirmDialogUI> first;
        Handle<ConfirmDialogUI> permission;
    };
    // Shared, not copied: a callback takes its copy of the deal before the dialog's handle exists,
    // and still finds the handle here once it has been filled in.
    std::shared_ptr<Boxes> boxes = std::make_shared<Boxes>();

    bool IsSale() const { return type == HouseTransactionType::Sell; }

    // Skips a handle that gives no dialog, so it also serves a deal in which the partner's
    // question was never put.
    void DestroyBoxes() const
    {
        for (const Handle<ConfirmDialogUI>& box : {boxes->first, boxes->permission})
            if (ConfirmDialogUI* kept = box.Get())
                kept->Owner().Destroy();
    }

    // The first question: "Yes" asks the partner, under the given parent, if there is one to ask; "No" closes the
    // action and takes the question away.
    void Ask(std::string title, std::string message, engine::Object* parent, engine::Object* partnerAskedUnder) const
    {
        // The deal that Ask is called on is a temporary, gone when the call returns, while the
        // buttons are pressed later. The callbacks therefore hold this copy and not the deal
        // itself.
        const Deal deal = *this;
        boxes->first =
            ConfirmDialogUI::AskWithHaptic({.Title = std::move(title),
                                            .Message = std::move(message),
                                            .icon = IsSale() ? SaleIcon : GiftIcon,
                                            .PositiveButtonClickAction =
                                                [deal, under = Handle<engine::Object>(partnerAskedUnder)] {
                                                    // The parent is looked up through its handle only at
                                                    // the click, as it may have been destroyed while the
                                                    // question stood open.
                                                    InteractionHouseAssetService().ConsultPartner(deal, under.Get());
                                                },
                                            .NegativeButtonClickAction =
                                                [deal] {
                                                    // The box is kept until destroyed, so a "No" has to
                                                    // remove it explicitly; no later step would.
                                                    Close();
                                                    deal.DestroyBoxes();
                                                },
                                            .keptUntilDestroyed = true},
                                           parent);
    }

    // Names the full value of the house. A mortgage still owed is taken off only in the payment,
    // in ExecuteTransactionOfHouseAsset.
    InteractionResult Sold(const Person& partner) const
    {
        return {.title = "Sold It",
                .text = fmt::format("$_You_I have sold $_your_my property ({}) for {}. {}", Address(*house),
                                    Amount(house->ValuePrice()), AgreementOf(partner)),
                .icon = SaleIcon};
    }

    // Text and story are written apart here because the popup breaks the message into lines and
    // the story doesn't; the part about the new owner is common to both.
    InteractionResult Given(const Person& partner) const
    {
        // The story reads "I have changed ownership of my property (...). New owner: ...".
        const std::string owner = fmt::format("New owner: {}. \n {}", NameAndRelation(newOwner), AgreementOf(partner));
        return {.title = "New Owner",
                .text =
                    fmt::format("You have changed ownership of your property ({}). \n \n {}", Address(*house), owner),
                .story = fmt::format("I have changed ownership of my property ({}). {}", Address(*house), owner),
                .icon = GiftIcon};
    }

    // "You have decided to sell your property (...)" or "I have decided to change ownership of my property (...)",
    // then the partner's refusal.
    InteractionResult Refused(const Person& partner) const
    {
        // The plan keeps its $_ marks, so the one sentence built around it can still be turned
        // into both voices. The partner must not be null here.
        const std::string plan = IsSale()
                                     ? fmt::format("sell $_your_my property ({})", Address(*house))
                                     : fmt::format("change ownership of $_your_my property ({}). for a new owner: {}",
                                                   Address(*house), NameAndRelation(newOwner));
        return {.title = partner->FirstName() + " does not agree",
                .text = fmt::format("$_You_I have decided to {}, but {} does not agree with that.", plan,
                                    partner->FirstName()),
                .icon = IsSale() ? SaleIcon : GiftIcon};
    }
};

// Only a mortgaged home has to wait: at 2 years the player gets the notice and no deal begins, at
// 3 the question is asked.
void InteractionHouseAssetService::ExecuteInteraction_HouseAsset_SellProperty(const House& house,
                                                                              engine::Object* parentView)
{
    if (house->PropertyOwner() == PropertyOwnerType::Mortgage && house->YearsAtProperty() < 3)
        return SupportPopup().LoadAndShowSupportPopupInfo(
            "Too Early", "You can only sell this property after 3 years of mortgage ownership.", SaleIcon);
    // "its", where the question had the slip "it's".
    Deal{HouseTransactionType::Sell, house, {}}.Ask(
        "Sell Your Property",
        fmt::format("Do you want to sell your property for its current value {}?", Amount(house->ValuePrice())),
        parentView, parentView);
}

void InteractionHouseAssetService::ExecuteInteraction_HouseAsset_ChangeOwnershipProperty(const House& house,
                                                                                         const Person& newOwner,
                                                                                         engine::Object* parentView)
{
    // The first question is given no parent, and the partner's goes under the parent of the given
    // view, beside that view and not inside it. Without a view, both get null.
    Deal{HouseTransactionType::ChangeOwner, house, newOwner}.Ask(
        "Change Property Ownership",
        fmt::format("Do you want to change ownership of your property {}? \n \nNew owner: {}", Address(*house),
                    NameAndRelation(newOwner)),
        nullptr, parentView ? parentView->Parent() : nullptr);
}

// Runs on the "Yes" to the first question. With no living, active partner the deal is settled at
// once, with an empty permission handle and nobody to refuse.
void InteractionHouseAssetService::ConsultPartner(const Deal& deal, engine::Object* askedUnder)
{
    const Person partner = engine::FindFirst(Player()->RelationshipsList(), [](const Person& person) {
        return Relations().IsCharacter_MyPartner(person->RelationType());
    });
    if (!partner || !partner->IsAliveAndActive())
        return ProcessTransactionOfHouseAsset(deal.house, deal.type, deal.boxes->first, deal.newOwner, {}, {}, false);

    // Builds the action for either button; the two differ only in wasAsked. "No" means going on
    // without asking, not calling the deal off. The permission handle is read when the button is
    // pressed, by which time the assignment below has filled it.
    const auto settle = [deal, partner](bool wasAsked) {
        return [deal, partner, wasAsked] {
            InteractionHouseAssetService().ProcessTransactionOfHouseAsset(
                deal.house, deal.type, deal.boxes->first, deal.newOwner, deal.boxes->permission, partner, wasAsked);
        };
    };
    deal.boxes->permission = ConfirmDialogUI::AskWithHaptic(
        {.Title = "Ask Permission",
         .Message = fmt::format("Do you want to ask {} if {} agrees?", partner->FirstName(),
                                PronounService().GetPronoun_HeOrShe(partner->Gender())),
         .icon = "Icons/QuestionIcons/059-dubious",
         .PositiveButtonClickAction = settle(true),
         .NegativeButtonClickAction = settle(false),
         .keptUntilDestroyed = true},
        askedUnder);
}

// Whichever way the deal is settled, its two questions go at its end.
void InteractionHouseAssetService::ProcessTransactionOfHouseAsset(const House& house, HouseTransactionType transaction,
                                                                  const Handle<ConfirmDialogUI>& firstDialog,
                                                                  const Person& newOwner,
                                                                  const Handle<ConfirmDialogUI>& permissionDialog,
                                                                  const Person& partner, bool wasPartnerAsked)
{
    // Gathers the loose handles into a deal again, so that both boxes can be destroyed together.
    Deal deal{transaction, house, newOwner, std::make_shared<Deal::Boxes>(Deal::Boxes{firstDialog, permissionDialog})};
    // Empty unless the partner was asked, which rules out a refusal and also leaves the "agreed"
    // sentence out of the result.
    const Person askedPartner = wasPartnerAsked ? partner : Person();
    // The destructor runs on every return below, after the returned call has finished. It refers
    // to deal and so must be declared after it, to be destroyed before it.
    const struct DestroyedAtTheEnd {
        const Deal& deal;
        ~DestroyedAtTheEnd() { deal.DestroyBoxes(); }
    } destroyedAtTheEnd{deal};

    // A home that is no longer the player's (sold or given from another dialog meanwhile) is neither paid for nor
    // given again.
    deal.house = FindHeld(Holdings().HousesDataList(), deal.house);
    // Nothing is recorded or told in this case. A gift still raises the close event, and then the
    // action is closed.
    if (!deal.house) {
        if (!deal.IsSale())
            TovrennaEventsDispatcher::AssetChangeOwnershipPopup_OnClose.Raise();
        return Close();
    }

    // The deal is recorded once its result is queued, and before its story line is written.
    const InteractionType action =
        deal.IsSale() ? InteractionType::HouseAsset_SellProperty : InteractionType::HouseAsset_ChangeOwnershipProperty;
    // The action refers to the local deal, so it may only be run before this method returns.
    const auto recordAs = [this, &deal, action](InteractionOutcomeType outcome) -> Action {
        return [this, &deal, action, outcome] { RecordOn(*deal.house, action, outcome); };
    };
    // The chance is drawn only if the partner was asked. A refusal returns before the transaction,
    // so house, money and lists stay as they were.
    if (askedPartner && !ProbabilityAndRandomizerService().GetRandom5050Chance()) {
        const Action recordRefusal = recordAs(InteractionOutcomeType::Fail);
        return deal.IsSale() ? Conclude(deal.Refused(askedPartner), nullptr, recordRefusal)
                             : ConcludeHandOver(deal.Refused(askedPartner), recordRefusal);
    }

    // Carried out before the result is worded. The house has left the player's list by then, but
    // deal.house keeps it alive for the texts and the record.
    ExecuteTransactionOfHouseAsset(deal.house, deal.type, deal.newOwner);
    const Action recordSuccess = recordAs(InteractionOutcomeType::Success);
    if (deal.IsSale())
        return Conclude(deal.Sold(askedPartner), nullptr, recordSuccess);

    // Drawn in a statement of its own, since C++ doesn't fix which factor of a product is
    // evaluated first. A share of 0.5 and a draw of 40 come to 20.
    const double share = SharedRandom().NextDouble();
    deal.newOwner->CharacterRelationshipsData()->IncreaseRelationshipWithMainCharacter(share * Draw(25, 49));
    QueueThanks(deal.newOwner, Address(*deal.house));
    ConcludeHandOver(deal.Given(askedPartner), recordSuccess);
}

// Who gives their home away goes on living in it; who sells it moves into the first that is left.
void InteractionHouseAssetService::ExecuteTransactionOfHouseAsset(const House& held, HouseTransactionType transaction,
                                                                  const Person& newOwner)
{
    FinancesDataService finances;
    // The caller passes its own reference to the house, not the list's element. With the element,
    // the removal below would pull the house from under this method.
    HouseData& house = *held;
    const bool isGift = transaction == HouseTransactionType::ChangeOwner;
    // A gift joins the new owner's list, no longer lived in, before it leaves the player's garages, list and books.
    if (isGift) {
        HoldingsOf(newOwner).AddToHousesDataList(held);
        house.SetDoesCharacterLiveInThisProperty(false);
    }
    // Needed for a sale and a gift alike, and done while the house is still among the holdings.
    ReleaseGarage(house);
    Holdings().RemoveFromHousesDataList(held);
    StrikeFromBooks(house.ValuePrice(), house.MaintenanceCost());
    // A gift brings no money, no move and no change to the reserved numbers.
    if (isGift)
        return;

    // Read after the removal, so the first entry is a home the player still has and never the one
    // just sold.
    const auto& left = Holdings().HousesDataList();
    // The flag is still as it was, since only a gift clears it above. If no home is left,
    // MoveOutTo gets an empty house.
    if (house.DoesCharacterLiveInThisProperty())
        MoveOutTo(left.empty() ? House() : left.front());
    // Gives the sold house's number free again.
    Player()->HousesReservedData()->ReservedHousesInCityLondon()[house.HouseNumber()] = false;
    // Only a mortgaged home has a debt to settle: a value of 300,000 with 120,000 remaining pays
    // out 180,000, while one owned outright pays the full 300,000.
    const int64_t owed = house.PropertyOwner() == PropertyOwnerType::Mortgage ? house.MortgageValueRemaining() : 0;
    finances.AddMoneyToCharacter(Player(), house.ValuePrice() - owed, false);
    // Comes last, when the list, the books and the balance already reflect the sale.
    finances.UpdateNetWorthOfCharacter(Player(), true);
}

} // namespace TOVRENNA_FILES::Scripts
