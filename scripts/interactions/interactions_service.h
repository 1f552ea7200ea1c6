#pragma once

#include "engine/scene/component.h"
#include "scripts/interactions/dispatch/interaction_rows.h"

namespace TOVRENNA_FILES::Scripts {

enum class SocialMediaType;

// The one place where a chosen action becomes the code that carries it out. Its scene object exists only while an
// action runs, to carry the routines that wait.
class InteractionsService : public engine::Component {
public:
    using Menu = InteractionMenu;
    using Type = InteractionType;

    // An action has passed the gates and begins. The other person is empty when there is none.
    static inline Event<InteractionType, Ref<TovrennaCharacter>> OnInteractionStarted;

    // Tests the age, then the place and the menu's own conditions, then runs the row. A type without one does nothing.
    void Execute(Menu menu, InteractionRequest request);

    // For an interaction that no menu dispatched, such as a popup's answer: the same age gate, and the same event.
    void StartInteraction(Type type, const Ref<BaseInteractionWithCharacter>& interaction,
                          const Ref<TovrennaCharacter>& other = {});

    // An entry of the Actions screen or of an activity menu, wherever it is listed. Any other does nothing.
    void ExecuteOwnActivity(Type type);

    // An action on someone or something. The operations take no transform of the caller's screen to place popups under
    // (engine layer: each popup and dialog is a canvas of its own over the window); where a question must go with the
    // screen it was asked on, the screen is handed on as the parent of that question.
    // The person and pet screens and the quick buttons hand over the cell's title and icon with its type; the rows
    // carry their own, so neither is read here.
    void ExecuteInteractionActivity_WithNPC(Type type, const Ref<TovrennaCharacter>& person,
                                            const std::string& title = {}, const std::string& iconImg = {});
    void ExecuteInteractionActivity_Pet(Type type, const Ref<PetCharacter>& pet, const std::string& title = {},
                                        const std::string& iconImg = {});
    // An asset's actions ask their questions under the screen they were chosen on, when one is given.
    void ExecuteInteractionActivity_Car(Type type, const Ref<VehicleCar>& car, engine::Object* parentView = nullptr);
    void ExecuteInteractionActivity_Boat(Type type, const Ref<Boat>& boat, engine::Object* parentView = nullptr);
    void ExecuteInteractionActivity_Aircraft(Type type, const Ref<Aircraft>& aircraft,
                                             engine::Object* parentView = nullptr);
    void ExecuteInteractionActivity_House(Type type, const Ref<HouseData>& house, engine::Object* parentView = nullptr);
    void ExecuteInteractionActivity_Education(Type type, EducationType education, engine::Object* screen = nullptr);
    // Under the job's screen, the questions of quitting and of becoming CEO go when it does.
    void ExecuteInteractionActivity_FullTimeWork(Type type, WorkType workType, engine::Object* screen = nullptr);
    void ExecuteInteractionActivity_PartTimeWork(Type type, WorkType workType, engine::Object* screen = nullptr);
    void ExecuteInteractionActivity_SocialMedia(Type type, std::string accountId);
    void ExecuteInteractionActivity_SocialMedia(SocialMediaType platform, std::string accountId);

    // The player's own menus.
    void ExecuteInteractionActivity_ActionsMain(Type type) { Execute(Menu::ActionsMain, {.type = type}); }
    void ExecuteInteractionActivity_ActionsMenu(Type type) { Execute(Menu::ActionsMenu, {.type = type}); }
    void ExecuteInteractionActivity_HealthcareMenu(Type type) { Execute(Menu::Healthcare, {.type = type}); }
    void ExecuteInteractionActivity_OutlawMenu(Type type) { Execute(Menu::Outlaw, {.type = type}); }
    void ExecuteInteractionActivity_ShoppingMenu(Type type) { Execute(Menu::Shopping, {.type = type}); }
    void ExecuteInteractionActivity_PetsMenu(Type type) { Execute(Menu::Pets, {.type = type}); }
    void ExecuteInteractionActivity_LeisureMenu(Type type) { Execute(Menu::Leisure, {.type = type}); }
    void ExecuteInteractionActivity_LoveAndFriendsMenu(Type type) { Execute(Menu::LoveAndFriends, {.type = type}); }
    void ExecuteInteractionActivity_LegalAndGovernmentMenu(Type type)
    {
        Execute(Menu::LegalAndGovernment, {.type = type});
    }
    void ExecuteInteractionActivity_SelfDevelopmentMenu(Type type) { Execute(Menu::SelfDevelopment, {.type = type}); }
    void ExecuteInteractionActivity_SportClubsMenu(Type type) { Execute(Menu::SportClubs, {.type = type}); }
    void ExecuteInteractionActivity_FameMenu(Type type) { Execute(Menu::Fame, {.type = type}); }
    void ExecuteInteractionActivity_SalonAndWellnessMenu(Type type) { Execute(Menu::SalonAndWellness, {.type = type}); }
    void ExecuteInteractionActivity_TravelMenu(Type type) { Execute(Menu::Travel, {.type = type}); }
    void ExecuteInteractionActivity_DrivingSchool(Type type) { Execute(Menu::DrivingSchool, {.type = type}); }
    void ExecuteInteractionActivity_Commercial(Type type) { Execute(Menu::Commercial, {.type = type}); }
    void ExecuteInteractionActivity_IllegalWork(Type type) { Execute(Menu::IllegalWork, {.type = type}); }
    void ExecuteInteractionActivity_ShopClothesMenu(Type type) { Execute(Menu::ShopClothes, {.type = type}); }
    void ExecuteInteractionActivity_ShopBusinessItemsMenu(Type type)
    {
        Execute(Menu::ShopBusinessItems, {.type = type});
    }
    void ExecuteInteractionActivity_CommunitySocial(Type type) { Execute(Menu::CommunitySocial, {.type = type}); }
    void ExecuteInteractionActivity_CityMenu(Type type) { Execute(Menu::CityMenu, {.type = type}); }
    void ExecuteInteractionActivity_Prison(Type type) { Execute(Menu::Prison, {.type = type}); }

    // A business, and one of its products, offices or items.
    void ExecuteInteractionActivity_Business(Type type) { Execute(Menu::Business, {.type = type}); }
    void ExecuteInteractionActivity_BusinessOffices(Type type) { Execute(Menu::BusinessOffices, {.type = type}); }
    void ExecuteInteractionActivity_BusinessSharesAndInvestors(Type type)
    {
        Execute(Menu::BusinessSharesAndInvestors, {.type = type});
    }
    void ExecuteInteractionActivity_BusinessItemEquipment(Type type, engine::Object* parentView = nullptr);
    void ExecuteInteractionActivity_BusinessEmployees(Type type) { Execute(Menu::BusinessEmployees, {.type = type}); }
    // The product, office or item comes first, then the type. The cancel asks under the parent given.
    void ExecuteInteractionActivity_BusinessProduct(const Ref<engine::Counted>& subject, Type type,
                                                    engine::Object* parentView = nullptr);
    void ExecuteInteractionActivity_BusinessOfficeAction(const Ref<engine::Counted>& subject, Type type)
    {
        Execute(Menu::BusinessOfficeAction, {.type = type, .subject = subject});
    }
    void ExecuteInteractionActivity_BusinessItem(const Ref<engine::Counted>& subject, Type type)
    {
        Execute(Menu::BusinessItem, {.type = type, .subject = subject});
    }

    // The careers, and one object of a warlord's company by its id.
    void ExecuteInteractionActivity_Army(Type type) { Execute(Menu::Army, {.type = type}); }
    void ExecuteInteractionActivity_Warlord(Type type) { Execute(Menu::Warlord, {.type = type}); }
    void ExecuteInteractionActivity_Actor(Type type) { Execute(Menu::Actor, {.type = type}); }
    void ExecuteInteractionActivity_Musician(Type type) { Execute(Menu::Musician, {.type = type}); }
    void ExecuteInteractionActivity_Sportsperson(Type type) { Execute(Menu::Sportsperson, {.type = type}); }
    void ExecuteInteractionActivity_Warlord_Personnel(Type type) { Execute(Menu::WarlordPersonnel, {.type = type}); }
    void ExecuteInteractionActivity_Warlord_EquipmentMenu(Type type)
    {
        Execute(Menu::WarlordEquipmentMenu, {.type = type});
    }
    void ExecuteInteractionActivity_Warlord_FacilitiesMenu(Type type)
    {
        Execute(Menu::WarlordFacilitiesMenu, {.type = type});
    }
    void ExecuteInteractionActivity_Warlord_ManageCompany(Type type)
    {
        Execute(Menu::WarlordManageCompany, {.type = type});
    }
    void ExecuteInteractionActivity_Warlord_WarlordOperations(Type type)
    {
        Execute(Menu::WarlordOperations, {.type = type});
    }
    void ExecuteInteractionActivity_Warlord_Contract(Type type, const std::string& id)
    {
        Execute(Menu::WarlordContract, {.type = type, .id = id});
    }
    void ExecuteInteractionActivity_Warlord_Equipment(Type type, const std::string& id)
    {
        Execute(Menu::WarlordEquipment, {.type = type, .id = id});
    }
    void ExecuteInteractionActivity_Warlord_Rival(Type type, const std::string& id)
    {
        Execute(Menu::WarlordRival, {.type = type, .id = id});
    }
    void ExecuteInteractionActivity_Warlord_Facility(Type type, const std::string& id)
    {
        Execute(Menu::WarlordFacility, {.type = type, .id = id});
    }
    void ExecuteInteractionActivity_Warlord_Client(Type type, const std::string& id)
    {
        Execute(Menu::WarlordClient, {.type = type, .id = id});
    }
    void ExecuteInteractionActivity_Warlord_Market(Type type, const std::string& id)
    {
        Execute(Menu::WarlordMarket, {.type = type, .id = id});
    }
    void ExecuteInteractionActivity_Warlord_MarketBuildFacility(Type type, const std::string& id)
    {
        Execute(Menu::WarlordMarketBuildFacility, {.type = type, .id = id});
    }
    void ExecuteInteractionActivity_Warlord_Base(Type type, const std::string& id)
    {
        Execute(Menu::WarlordBase, {.type = type, .id = id});
    }

    // The service that woke last, once the tagged scene object is there: it is made when there is none. It goes when
    // an interaction closes, and its routines with it.
    static InteractionsService& Instance();
    // The service on the tagged scene object itself, made the same way.
    static InteractionsService& OnTaggedObject();
    void CloseAndDestroy();

    void DelayAction(Action action, float seconds) { After(seconds, std::move(action)); }
    void ShowMainPopupController();

    // Starts LoadScene on this service: the screen is covered, and a second later the scene is loaded and the action
    // is over. Destroying the service's object first ends it.
    void LoadSceneWithLoader(std::string sceneName);
    Routine LoadScene(std::string sceneName);

private:
    friend void KeepStartedInteraction(const Ref<BaseInteractionWithCharacter>& interaction);
    friend void KeepStartedInteraction(const Ref<BaseInteractionWithPet>& interaction);

    // The last interaction of each kind that this service started, kept referenced; nothing reads them back.
    Ref<BaseInteractionWithCharacter> _baseInteractionWithCharacter;
    Ref<BaseInteractionWithPet> _baseInteractionWithPet;

    // The service that woke last becomes the one that Instance gives, and stays so until another wakes.
    void Awake() override;
    void OnEnable() override;
};

} // namespace TOVRENNA_FILES::Scripts
