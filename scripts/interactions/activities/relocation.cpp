#include "scripts/interactions/activities/relocation.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/choose_nation.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/occupation/education/education_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/popups/input/main_inputs_popup.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/property/house/house_service.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Person = Ref<TovrennaCharacter>;

constexpr const char* MovingIcon = "Icons/Interactions/icon_interaction_moving";
constexpr size_t MostFamilyLines = 20;
constexpr int64_t SavingsForVisa = 10'000;

bool OneIn(int chances)
{
    return SharedRandom().Next(0, chances) == 1;
}

bool AgreesToCome(const TovrennaCharacter& relative)
{
    const double closeness = relative.CharacterRelationshipsData()->RelationshipWithMainCharacterStat();
    return relative.Age() <= 18 || ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(closeness) ||
           OneIn(20);
}

// Mended: studies end as the stage that is active, so an adult still at school drops out of school; dropping out of
// college whatever the stage wrote "I dropped out of college." and marked a college never attended.
void LeaveOccupation(const Person& player)
{
    OccupationDataService occupations;
    const CurrentOccupationData& occupation = *player->CharacterOccupationData();
    if (occupation.IsFullTimeJobActive())
        occupations.RemoveCurrentJob(player, WorkType::FullTimeJob, ReasonRemoveJobType::Quit);
    else if (occupation.IsPartTimeJobActive())
        occupations.RemoveJob_AllPartTimeJobs(player, ReasonRemoveJobType::Fired);
    else if (occupation.IsEducationActive())
        EducationDataService().MakeCharacterDropOut(player, occupation.EducationType());
}

// Cars and houses stay behind, so one that has no place yet is given the old one.
void LeaveAssetsBehind(const TovrennaCharacter& player)
{
    const auto leaveBehind = [here = player.CharacterCountryData()->CityAndCountry()](const auto& assets,
                                                                                      const char* kind) {
        for (const auto& asset : assets) {
            if (asset->Location().empty())
                asset->SetLocation(here);
            engine::Log(fmt::format("{} {} stays at location: {}", kind, asset->Title(), here));
        }
    };
    leaveBehind(player.CharacterPropertyData()->CarsDataList(), "Car");
    leaveBehind(player.CharacterPropertyData()->HousesDataList(), "House");
}

bool Holds(const std::vector<std::string>& identities, const std::string& identity)
{
    return std::ranges::find(identities, identity) != identities.end();
}

// "You have divorced your partner, Mia.", "You have canceled engagement with Mia.", "You have broke up with Mia."
Ref<SupportPopup> FarewellTo(const TovrennaCharacter& partner)
{
    Relations relations;
    const auto notice = [&](const char* title, const char* deed) {
        return SupportPopup::Create(PopupType::SimplePopup, "", title,
                                    fmt::format("You have {} {}.", deed, partner.FirstName()));
    };
    if (relations.IsCharacter_MyPartnerHusbandWife(partner.RelationType()))
        return notice("Divorced", "divorced your partner,");
    if (relations.IsCharacter_MyPartnerFiance(partner.RelationType()))
        return notice("Cancel Engagement", "canceled engagement with");
    return notice("Broke Up", "broke up with");
}

const InteractionRows rows(InteractionMenu::Travel,
                           {{InteractionType::Travel_MoveToNewCity, Start<InteractionMoveToNewCity>},
                            {InteractionType::Travel_Emigrate, Start<InteractionTravelEmigrate>}});

} // namespace

bool Relocation::IsOldEnough() const
{
    if (AgeRules::IsAdult(Player()->Age()))
        return true;
    // "Too young to move to another city. Please age up." or "Too young to emigrate. Please age up."
    Refuse("Age 18 Required", fmt::format("Too young to {}. Please age up.", terms.goal));
    return false;
}

bool Relocation::IsFreeToLeave() const
{
    // "... current active business if you want to proceed to move to another city." or, for the private military
    // company, "... proceed to emigrate."
    const auto heldBackBy = [&](const char* title, const char* company) {
        Refuse(title, fmt::format("You will have to close or sell your current active {} if you want to proceed to {}.",
                                  company, terms.goal));
        return false;
    };
    const CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    if (occupation.IsBusinessActive())
        return heldBackBy("Business", "business");
    if (occupation.ProfessionType() == ProfessionType::Warlord && occupation.OccupationTitle() == "Warlord")
        return heldBackBy("Warlord", "private military company");
    return true;
}

std::string Relocation::Place() const
{
    return Destination()->City() + ", " + Destination()->Country();
}

Ref<MainPopup> Relocation::Crossroads(PopupContent content, PopupAnswer onwards) const
{
    content.question = "What do you do?";
    onwards.stats = {18, 10, 0, 2, 2};
    const auto popup = MainPopup::Create(
        std::move(content),
        // "I decided not to move to Lyon, France." or "I decided not to emigrate to ...".
        {onwards, {"Cancel", fmt::format("I decided not to {} to {}.", terms.verb, Place()), {-1, 0, -1, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    return popup;
}

void Relocation::OfferJourney(PopupContent content, std::string label, std::string storyLine)
{
    // Every decision ends in a line break, so the decisions are followed by an empty piece, and then by a blank line
    // before the question; twenty pieces at most are kept.
    std::string decisions = ProcessFamilyDecisionsToEmigrate();
    std::vector<std::string> pieces = engine::Split(decisions, "\n");
    if (pieces.size() > MostFamilyLines)
        decisions = engine::Join(std::span(pieces).first(MostFamilyLines), "\n");
    engine::Log(fmt::format("Number of lines: {}", pieces.size()));
    // "Proceed if you are ready to move to ..." or "... ready to emigrate to ...".
    const std::string proceed = fmt::format("Proceed if you are ready to {} to {}.", terms.verb, Place());
    content.text = decisions.empty() ? proceed : decisions + "\n" + proceed;

    Cost() = DrawPrice();
    const auto popup = Crossroads(std::move(content), {.label = std::move(label),
                                                       .consequence = std::move(storyLine),
                                                       .run = [self = Ref(this)] { self->ExecutePositiveResult(); }});
    popup->SetTextLines({{terms.priceLabel, engine::FormatMoney(Player()->Currency(), Cost())}});
    popup->Show();
}

// Only partners and children are asked. Pets have no say.
std::string Relocation::ProcessFamilyDecisionsToEmigrate()
{
    Relations relations;
    std::string decisions;
    engine::Log("Location of Player: " + Player()->CharacterCountryData()->CityAndCountry());
    for (const Person& person : Player()->RelationshipsList()) {
        if (!person->IsAliveAndActive())
            continue;
        engine::Log(fmt::format("Location of NPC ({}): {}", person->FirstName(),
                                person->CharacterCountryData()->CityAndCountry()));
        if (const auto home = person->CharacterCountryData(); home->City().empty() || home->Country().empty())
            NationalityDataService().AssignCountryDataOfMainCharacter(person);

        const RelationshipType kind = person->RelationType();
        if (!relations.IsCharacter_MyPartner(kind) && !relations.IsCharacter_MyChild(kind))
            continue;
        const bool comes = AgreesToCome(*person);
        (comes ? _peopleUIDTravelling : _peopleUIDNotTravelling).push_back(person->IdentityString());
        // "Mia (Wife) is moving with you." or "Leo (Son) is NOT emigrating with you."
        decisions += fmt::format("{} ({}) is {}{} with you.\n", person->FirstName(), engine::NameOf(kind),
                                 comes ? "" : "NOT ", terms.verbing);
    }

    if (const Ref<PetData> pets = Player()->CharacterPetData())
        for (const Ref<PetCharacter>& pet : pets->PetCharacters()) {
            if (!pet->IsAlive())
                continue;
            engine::Log(fmt::format("Pet {} owner id: {}", pet->Name(), pet->OwnerUID()));
            if (engine::Contains(pet->OwnerUID(), Player()->IdentityString())) {
                _petsUIDTravelling.push_back(pet->IdentityString());
                decisions +=
                    fmt::format("Your pet {} ({}) is joining you.\n", pet->Name(), engine::NameOf(pet->PetType()));
            }
        }
    return decisions;
}

int Relocation::DrawPrice() const
{
    int price = 0;
    const auto charge = [&](size_t travellers, Fare fare) {
        while (travellers-- > 0)
            price += Draw(fare.least, fare.most);
    };
    charge(1 + _peopleUIDTravelling.size(), terms.perPerson);
    charge(_petsUIDTravelling.size(), terms.perPet);
    return price;
}

bool Relocation::PayForJourney()
{
    if (Pay(Cost()))
        return true;
    // Mended: a move that could not be paid for writes no "I have moved to ..." and gives no joy of moving.
    MainPopupController::CallOffAnswer();
    return false;
}

void Relocation::CompleteAndResultInteraction()
{
    LeaveOccupation(Player());
    PrepareAssets();
    // Mended: the journey starts at once unless a farewell leads on to it. Starting it only on an empty popup queue
    // left the move unplayed, the player never arriving, whenever a popup of another kind was still waiting.
    const bool hasFarewells = IsAnyPartnerStaying();
    PrepareNPCsForEmigration();
    if (!hasFarewells)
        ShowJourney();
}

bool Relocation::IsAnyPartnerStaying() const
{
    return std::ranges::any_of(Player()->RelationshipsList(), [&](const Person& person) {
        return Holds(_peopleUIDNotTravelling, person->IdentityString()) &&
               Relations().IsCharacter_MyPartner(person->RelationType());
    });
}

// Queues a farewell for each partner who stays. Mended: only the last farewell leads on to the journey; a journey
// after each played the cutscene and the arrival as many times and moved the player twice.
void Relocation::PrepareNPCsForEmigration()
{
    const auto& people = Player()->RelationshipsList();
    for (const Person& person : people)
        if (Holds(_peopleUIDTravelling, person->IdentityString()))
            NationalityDataService().AddNationDataToCharacter(person, Destination());
    if (const Ref<PetData> pets = Player()->CharacterPetData())
        for (const Ref<PetCharacter>& pet : pets->PetCharacters())
            if (Holds(_petsUIDTravelling, pet->IdentityString()))
                pet->SetLocation(Place());

    // The partners are found before any farewell, as ending a love changes what the partner is to the player.
    std::vector<Person> partners;
    for (const Person& person : people)
        if (Holds(_peopleUIDNotTravelling, person->IdentityString()) &&
            Relations().IsCharacter_MyPartner(person->RelationType()))
            partners.push_back(person);
    Ref<SupportPopup> farewell;
    for (const Person& person : partners) {
        farewell = FarewellTo(*person);
        QueuesDispatcher::EnqueueSupportPopupQueue(farewell);
        RelationshipService().Character_LoveRelationshipOverWith(person, true);
    }
    if (farewell)
        farewell->SetExecutableActionConsequence([self = Ref(this)] { self->ShowJourney(); });
}

// The moving boxes for a move, the aeroplane for emigration: each kind's journey is its cutscene.
void Relocation::PlayJourney()
{
    PlayCutscene(terms.journey, [self = Ref(this)] { self->ShowResultSupportPopup(); });
}

void Relocation::ShowResultSupportPopup()
{
    const Ref<SupportPopup> arrival = Arrival();
    arrival->SetExecutableActionConsequence([self = Ref(this)] { self->ChangePlace(); });
    QueuesDispatcher::EnqueueSupportPopupQueue(arrival);
}

// The change of city, or of country, once the arrival has been read: both are the same steps.
void Relocation::Settle() const
{
    Player()->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(HouseService::Homeless);
    NationalityDataService().AddNationDataToCharacter(Player(), Destination());
    CharacterService().SaveMainCharacterDataToFile();

    const std::string place =
        TovrennaUtilities::RemoveSpacesString(Destination()->City() + "_" + Destination()->Country());
    AnalyticsWrapperService::LogAnalyticsEvent(terms.analyticsPrefix + engine::ToLower(place));
    MainSceneTransitionManager::LoadMainSceneAgainWithDelay();
}

const Relocation::Terms InteractionMoveToNewCity::MovingTerms{
    .goal = "move to another city",
    .verb = "move",
    .verbing = "moving",
    .priceLabel = "Travel Costs:",
    .perPerson = {200, 499},
    .perPet = {100, 199},
    .journey = {.type = InteractionType::Travel_MoveToNewCity,
                .title = "Move to New City",
                .icon = MovingIcon,
                .scenario = StageScenarios::InteractionMovingHome,
                .playerGesture = Timed(BodyGestureType::CarryingIdle)},
    .analyticsPrefix = "move_",
};

void InteractionMoveToNewCity::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    if (!IsOldEnough())
        return;
    engine::Log("InteractionMoveToNewCity");
    MainInputsPopupController(Player(), MainInputsPopupType::MoveToNewCity).SetupControllerAndSpawnView();
}

void InteractionMoveToNewCity::ProcessMoveToNewCity(const Ref<ChooseNation>& place)
{
    _nationalityDataToPass = place;
    if (IsFreeToLeave())
        OfferJourney({.theme = "Move To New City", .title = Place(), .icon = MovingIcon}, "Move",
                     "I have moved to " + Place() + ".");
}

void InteractionMoveToNewCity::ExecutePositiveResult()
{
    if (PayForJourney())
        CompleteAndResultInteraction();
}

void InteractionMoveToNewCity::PrepareAssetsForTravel() const
{
    LeaveAssetsBehind(*Player());
}

Ref<SupportPopup> InteractionMoveToNewCity::Arrival() const
{
    return SupportPopup::Create(PopupType::SimplePopup, MovingIcon, "Success", "Moved to " + Place());
}

const Relocation::Terms InteractionTravelEmigrate::EmigrationTerms{
    .goal = "emigrate",
    .verb = "emigrate",
    .verbing = "emigrating",
    .priceLabel = "Fees & Costs:",
    .perPerson = {1000, 1999},
    .perPet = {500, 999},
    .journey = {.type = InteractionType::Travel_Emigrate,
                .title = "Emigrate",
                .icon = "Icons/Actions/icon_Travel_Emigrate",
                .scenario = StageScenarios::InteractionAirplane,
                .playerGesture = Timed(BodyGestureType::Meditate)},
    .analyticsPrefix = "em_",
};

void InteractionTravelEmigrate::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    if (IsOldEnough())
        MainInputsPopupController(Player(), MainInputsPopupType::Emigrate).SetupControllerAndSpawnView();
}

// Each flaw is overlooked once in twenty times, and one sound application in ten is refused all the same.
std::optional<std::string> InteractionTravelEmigrate::DrawRefusal(const TovrennaCharacter& applicant)
{
    const bool hasRecord = applicant.CharacterCrimeData() && applicant.CharacterCrimeData()->WasInPrison();
    const bool hasMoney = applicant.CharacterFinancesData()->BankBalance() >= SavingsForVisa;
    engine::Log(fmt::format("hasCriminalRecord: {}", hasRecord ? "True" : "False"));
    engine::Log(fmt::format("hasMoney: {}", hasMoney ? "True" : "False"));
    std::string reasons;
    bool passes = true;
    const auto weigh = [&](bool hasFlaw, const char* reason) {
        if (!hasFlaw)
            return;
        reasons += reason;
        passes &= OneIn(20);
    };
    weigh(hasRecord, "Criminal record. ");
    weigh(!hasMoney, "Not enough money. ");

    if (!passes)
        return reasons;
    if (OneIn(10))
        return "No explanation.";
    return {};
}

void InteractionTravelEmigrate::VisaApplicationResult(bool isTravelVisaActivated,
                                                      const Ref<ChooseNation>& nationDataToUse)
{
    _nationalityDataToPass = nationDataToUse;
    const auto& place = nationDataToUse;
    engine::Log("2 _nationDataToUse.Country: " + place->Country());
    engine::Log("2 _nationDataToUse.City: " + place->City());
    if (!IsFreeToLeave())
        return;

    const std::optional<std::string> refusal = isTravelVisaActivated ? std::nullopt : DrawRefusal(*Player());
    _isApproved = !refusal;
    const std::string officials = place->Country() + "'s immigration services have";
    PopupContent content{.scene = ActivityInteractionSceneType::BorderImmigration,
                         .theme = "Emigration",
                         .title = place->Country(),
                         .icon = Flag(),
                         .scenario = StageScenarios::InteractionBorderCheck};
    const auto onFirstAnswer = [self = Ref(this)] { self->ExecutePositive(); };
    if (_isApproved) {
        content.text = officials + " approved your request.";
        return Crossroads(
                   content,
                   {.label = "Continue", .consequence = officials + " approved my request.", .run = onFirstAnswer})
            ->Show();
    }

    content.text =
        fmt::format("{} not approved your request.\n\nReason: {}\n\nYou can try again later.", officials, *refusal);
    const auto popup = MainPopup::Create(
        content, {{.label = "Oh ok",
                   .consequence = fmt::format("I was not approved to emigrate to {}. Reason: {}", Place(), *refusal),
                   .stats = {-18, -3, 0, 0, 0},
                   .run = onFirstAnswer}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    popup->Show();
}

void InteractionTravelEmigrate::ExecutePositive()
{
    if (_isApproved)
        VisaApplicationMakeDecision(false);
}

void InteractionTravelEmigrate::VisaApplicationMakeDecision(bool)
{
    OfferJourney({.theme = "Emigration", .title = _nationalityDataToPass->Country(), .icon = Flag()}, "Emigrate", "");
}

void InteractionTravelEmigrate::ExecutePositiveResult()
{
    if (PayForJourney() && _isApproved)
        CompleteAndResultInteraction();
}

void InteractionTravelEmigrate::PrepareAssetsForEmigration() const
{
    LeaveAssetsBehind(*Player());
}

Ref<SupportPopup> InteractionTravelEmigrate::Arrival() const
{
    return SupportPopup::Create(PopupType::SimplePopup, Flag(), "New Beginnings",
                                "You have successfully emigrated to " + Place() + ".");
}

std::string InteractionTravelEmigrate::Flag() const
{
    return "Icons/FlagIcons/" + _nationalityDataToPass->NationalityData()->flagIcon;
}

} // namespace TOVRENNA_FILES::Scripts
