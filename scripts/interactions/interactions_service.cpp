#include "scripts/interactions/interactions_service.h"

#include "engine/core/run_wide.h"
#include "engine/scene/world.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/dispatch/age_gate.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/popups/main_popup/main_popup_controller.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;

constexpr const char* HostName = "InteractionServiceObj";

constexpr InteractionType WithPeopleElsewhere[] = {NPC_EditPowerMode, NPC_SwitchLife,    NPC_Call,    NPC_TravelVisit,
                                                   NPC_BreakUp,       NPC_ForgetAboutMe, NPC_Divorce, NPC_Unfriend};

constexpr InteractionType WithHousesElsewhere[] = {
    HouseAsset_SellProperty,           HouseAsset_ChangeOwnershipProperty,
    HouseAsset_RentOutProperty,        HouseAsset_EndRentContractProperty,
    HouseAsset_PayOffMortgageProperty, HouseAsset_ManageGarageCars,
    HouseAsset_ManageTenants,          HouseAsset_RenameProperty};

constexpr InteractionType InPartTimeJobs[] = {Occupation_CoWorkersList, Occupation_ManagementList, Occupation_WorkMore,
                                              Occupation_Resign};

template <class List>
bool Holds(const List& types, InteractionType type)
{
    return std::ranges::find(types, type) != std::end(types);
}

bool Refused(std::string title, std::string text, std::string icon = {})
{
    SupportPopup().LoadAndShowSupportPopupInfo(std::move(title), std::move(text), std::move(icon));
    return false;
}

bool IsNearby(const std::string& location, const char* complaint = "You are located in different cities.")
{
    return location == PlayerLocation() || Refused("Not In The Same Location", complaint);
}

bool HouseAllows(InteractionType type, const HouseData& house)
{
    if (type == HouseAsset_RentOutProperty && house.PropertyOwner() == PropertyOwnerType::Mortgage &&
        house.YearsAtProperty() <= 2)
        return Refused("Too Early", "You can only rent out this property after 3 years of mortgage ownership.",
                       "Icons/Houses/HouseAssetMenu/property_rentout");
    return Holds(WithHousesElsewhere, type) ||
           IsNearby(house.Location(), "This property is located in different city.");
}

bool IsCelebrity()
{
    const Ref<CharacterFame> fame = InteractionSteps::Player()->CharacterFameData();
    return (fame && fame->IsFamous()) ||
           Refused(
               "Get Popular",
               "You need to be a celebrity to access it. \n\nTip: Try getting influence through social media or becoming successful CEO, business owner, actor, musician or reputable warlord.");
}

// The conditions of a whole menu. Each tells the player when it fails.
bool MenuAllows(InteractionMenu menu, const InteractionRequest& request)
{
    switch (menu) {
    case InteractionMenu::Person:
        return Holds(WithPeopleElsewhere, request.type) ||
               IsNearby(request.character->CharacterCountryData()->CityAndCountry());
    case InteractionMenu::Pet: return IsNearby(request.pet->Location());
    case InteractionMenu::House: return HouseAllows(request.type, *request.house);
    case InteractionMenu::Fame: return IsCelebrity();
    default: return true;
    }
}

InteractionType EntryOf(SocialMediaType platform)
{
    switch (platform) {
    case SocialMediaType::Instagram: return SocialMedia_Instagram;
    case SocialMediaType::Facebook: return SocialMedia_Facebook;
    case SocialMediaType::TwitterX: return SocialMedia_TwitterX;
    case SocialMediaType::TikTok: return SocialMedia_Tiktok;
    case SocialMediaType::YouTube: return SocialMedia_YouTube;
    case SocialMediaType::Twitch: return SocialMedia_Twitch;
    case SocialMediaType::OnlyFans: return SocialMedia_OnlyFans;
    }
    return None;
}

} // namespace

void InteractionsService::Execute(Menu menu, InteractionRequest request)
{
    const Ref<TovrennaCharacter> other = menu == Menu::Person ? request.character : nullptr;
    if (menu != Menu::Person)
        request.character = InteractionSteps::Player();
    // The age rule: what AgeRules forbid to a minor, or between a minor and an adult, is refused here whatever screen,
    // quick button or popup asks for it, so that no way round a screen's own test reaches it. Every other age is the
    // asking screen's to test, and the dispatcher shows no age notice of its own.
    const bool isAdmitted = AgeGate::AllowsUnderTheAgeRules(request.type, other);
    if (!isAdmitted || !MenuAllows(menu, request) || request.type == None)
        return;

    // A type that the menu's table does not list does nothing, without a message or a log line.
    const InteractionRow* row = InteractionRows::Find(menu, request.type);
    if (!row)
        return;
    if (row->kind == InteractionRow::Kind::Action)
        OnInteractionStarted.Raise(request.type, other);
    row->run(request);
}

void InteractionsService::StartInteraction(Type type, const Ref<BaseInteractionWithCharacter>& interaction,
                                           const Ref<TovrennaCharacter>& other)
{
    if (!AgeGate::AllowsUnderTheAgeRules(type, other))
        return;
    OnInteractionStarted.Raise(type, other);
    interaction->ExecuteInteractionWith(other ? other : InteractionSteps::Player());
}

void InteractionsService::ExecuteOwnActivity(Type type)
{
    if (const auto menu = AgeGate::OwnMenuOf(type))
        Execute(*menu, {.type = type});
}

void InteractionsService::ExecuteInteractionActivity_WithNPC(Type type, const Ref<TovrennaCharacter>& person,
                                                             const std::string& /*title*/,
                                                             const std::string& /*iconImg*/)
{
    Execute(Menu::Person, {.type = type, .character = person});
}

void InteractionsService::ExecuteInteractionActivity_Pet(Type type, const Ref<PetCharacter>& pet,
                                                         const std::string& /*title*/, const std::string& /*iconImg*/)
{
    Execute(Menu::Pet, {.type = type, .pet = pet});
}

void InteractionsService::ExecuteInteractionActivity_Car(Type type, const Ref<VehicleCar>& car,
                                                         engine::Object* parentView)
{
    Execute(Menu::Car, {.type = type, .car = car, .parentView = parentView});
}

void InteractionsService::ExecuteInteractionActivity_BusinessProduct(const Ref<engine::Counted>& subject, Type type,
                                                                     engine::Object* parentView)
{
    Execute(Menu::BusinessProduct, {.type = type, .subject = subject, .parentView = parentView});
}

void InteractionsService::ExecuteInteractionActivity_BusinessItemEquipment(Type type, engine::Object* parentView)
{
    Execute(Menu::BusinessItemEquipment, {.type = type, .parentView = parentView});
}

void InteractionsService::ExecuteInteractionActivity_Boat(Type type, const Ref<Boat>& boat, engine::Object* parentView)
{
    Execute(Menu::Boat, {.type = type, .boat = boat, .parentView = parentView});
}

void InteractionsService::ExecuteInteractionActivity_Aircraft(Type type, const Ref<Aircraft>& aircraft,
                                                              engine::Object* parentView)
{
    Execute(Menu::Aircraft, {.type = type, .aircraft = aircraft, .parentView = parentView});
}

void InteractionsService::ExecuteInteractionActivity_House(Type type, const Ref<HouseData>& house,
                                                           engine::Object* parentView)
{
    Execute(Menu::House, {.type = type, .house = house, .parentView = parentView});
}

void InteractionsService::ExecuteInteractionActivity_Education(Type type, EducationType education,
                                                               engine::Object* screen)
{
    Execute(Menu::Education, {.type = type, .education = education, .parentView = screen});
}

// The job's own kind goes with its actions (quitting is made with it); the kind in transit is the operation's.
void InteractionsService::ExecuteInteractionActivity_FullTimeWork(Type type, WorkType workType, engine::Object* screen)
{
    Globals().TRANSIT_JOB_WORKTYPE = WorkType::FullTimeJob;
    Execute(Menu::Work, {.type = type, .work = workType, .parentView = screen});
}

void InteractionsService::ExecuteInteractionActivity_PartTimeWork(Type type, WorkType workType, engine::Object* screen)
{
    Globals().TRANSIT_JOB_WORKTYPE = WorkType::PartTimeJob;
    if (Holds(InPartTimeJobs, type))
        Execute(Menu::Work, {.type = type, .work = workType, .parentView = screen});
}

void InteractionsService::ExecuteInteractionActivity_SocialMedia(Type type, std::string accountId)
{
    Execute(Menu::SocialMediaAccount, {.type = type, .id = std::move(accountId)});
}

void InteractionsService::ExecuteInteractionActivity_SocialMedia(SocialMediaType platform, std::string accountId)
{
    Execute(Menu::SocialMediaPlatform, {.type = EntryOf(platform), .id = std::move(accountId)});
}

// The host is looked for by its tag and made when there is none. A host that an ended action has already doomed counts
// as none, an obvious fault mended: it goes at the end of the frame, and a wait started on it in that frame (an app's
// delayed popup) would go with it.
InteractionsService& InteractionsService::OnTaggedObject()
{
    for (engine::Object* host : engine::World::FindAllByTag(HostName))
        if (InteractionsService* service = host->Get<InteractionsService>(); service && !host->IsDoomed())
            return *service;
    engine::Object& host = engine::Object::Create(HostName);
    host.SetTag(HostName);
    return host.Add<InteractionsService>();
}

InteractionsService& InteractionsService::Instance()
{
    InteractionsService& onHost = OnTaggedObject();
    const Handle<InteractionsService>& instance = engine::RunWide<Handle<InteractionsService>>();
    return instance && !instance->Owner().IsDoomed() ? *instance : onHost;
}

void KeepStartedInteraction(const Ref<BaseInteractionWithCharacter>& interaction)
{
    InteractionsService::Instance()._baseInteractionWithCharacter = interaction;
}

void KeepStartedInteraction(const Ref<BaseInteractionWithPet>& interaction)
{
    InteractionsService::Instance()._baseInteractionWithPet = interaction;
}

void InteractionsService::Awake()
{
    engine::RunWide<Handle<InteractionsService>>() = this;
}

void InteractionsService::OnEnable()
{
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(WhileEnabled(), [this] { CloseAndDestroy(); });
}

void InteractionsService::CloseAndDestroy()
{
    Owner().Destroy();
}

void InteractionsService::ShowMainPopupController()
{
    MainPopupController().SetupControllerAndSpawnView();
}

void InteractionsService::LoadSceneWithLoader(std::string sceneName)
{
    StartRoutine(LoadScene(std::move(sceneName)));
}

// The cover is the level loader fading in, and a second of game time later the scene is loaded. Once the scene is asked
// for, the action is over. The engine layer: the level loader is a canvas of its own over the window, not a child of
// the service's parent, and its "SceneTransition_Start" clip is the cover's fade-in tween, as the engine has no
// animator states for screens.
Routine InteractionsService::LoadScene(std::string sceneName)
{
    MainSceneTransitionManager::StartSceneTransition();
    co_await engine::Seconds(1);
    engine::World::LoadScene(sceneName);
    TovrennaEventsDispatcher::InteractionsService_OnClose.Raise();
}

} // namespace TOVRENNA_FILES::Scripts
