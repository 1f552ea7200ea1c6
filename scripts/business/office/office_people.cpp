#include "scripts/business/office/office_people.h"
#include "scripts/business/office/stats_panel.h"

#include "engine/animation/animator.h"
#include "engine/animation/human_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/core/tween.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_label.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/business/business_clients_and_finances_logic.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/business_unit_data_service.h"
#include "scripts/business/office/office_brush.h"
#include "scripts/business/office/office_items.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/business/software/business_logic.h"
#include "scripts/business/software/business_software_component_processing.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;
using namespace AnimationConstants::AnimationParameterHashName;

auto& Shared()
{
    return ProbabilityAndRandomizerService::RandomizerRandom();
}

Object* Holder()
{
    BusinessEmployeeManager* manager = BusinessEmployeeManager::Instance();
    return manager && manager->businessObjectsHolder ? manager->businessObjectsHolder.Get() : nullptr;
}

Object* HolderChildNamed(std::string_view name)
{
    Object* holder = Holder();
    return holder && !name.empty() ? ChildNamed(*holder, name) : nullptr;
}

std::string ProductSprite(BusinessProductType type)
{
    using enum BusinessProductType;
    static const std::map<BusinessProductType, const char*> endings{{BeefSteak, "beefSteak"},
                                                                    {Soup, "soup"},
                                                                    {ChickenBreast, "chickenBreast"},
                                                                    {Burger, "burger"},
                                                                    {Salad, "salad"},
                                                                    {SoftDrinks, "softdrink"},
                                                                    {Pizza, "pizza"},
                                                                    {CheapGift, "cheapGift"},
                                                                    {ExpensiveGift, "expensiveGift"},
                                                                    {Fruits, "fruits"},
                                                                    {Vegetables, "vegetables"},
                                                                    {Drinks, "drinks"},
                                                                    {HygieneItems, "hygieneItems"},
                                                                    {Bread, "bread"},
                                                                    {Pastry, "croissant"},
                                                                    {Croissant, "croissant"},
                                                                    {Wine, "wine"},
                                                                    {Whiskey, "whiskey"},
                                                                    {Cognac, "cognac"},
                                                                    {Cigars, "cigars"},
                                                                    {Beer, "beer"},
                                                                    {Vodka, "vodka"},
                                                                    {Champagne, "champagne"},
                                                                    {DiamondRing, "diamondRing"},
                                                                    {DiamondEarrings, "diamondEarrings"},
                                                                    {DiamondNecklace, "diamondNecklace"},
                                                                    {DiamondWatch, "diamondWatch"},
                                                                    {GoldNecklace, "goldNecklace"},
                                                                    {GoldWatch, "goldWatch"},
                                                                    {Coffee, "coffee"},
                                                                    {Cake, "cake"}};
    const auto found = endings.find(type);
    return found == endings.end()
               ? std::string()
               : std::string("Icons/BusinessIcons/BusinessProductItems/productItem_") + found->second;
}

engine::Figure* FigureOf(Object& character)
{
    return character.GetInChildren<engine::Figure>();
}

// Every person in the office, staff at equipment, staff at a desk, staff seated again and customers alike, comes of
// one figure template for each sex, dressed from the record's looks and posed by its own manager: the figures are
// built by code, not modelled apart, so there are no templates per pose ("MaleCharacterCustomizeEmployee3",
// "FemaleCharacterCustomizeEmployee3ComputerDeskWork" and the like) to choose among.
Object& Body(const Ref<TovrennaCharacter>& person, Object& parent, std::string name)
{
    Object& root = Object::Create(std::move(name), &parent);
    auto& agent = root.Add<engine::NavAgent>();
    agent.speed = 2;
    agent.acceleration = 20;
    agent.radius = 0.25f;
    Object* body = engine::Prefab::Spawn(person->IsFemale() ? "Prefabs/CharacterPrefabs/CharacterFemale"
                                                            : "Prefabs/CharacterPrefabs/CharacterMale",
                                         &root);
    engine::Figure& figure = *body->Get<engine::Figure>();
    // A shop holds a crowd, whose bending a software renderer could not keep up with.
    figure.SetPosedOnProcessor(true);
    Looks::PutOn(figure, person);
    engine::AnimatorOf(figure);
    root.Add<GetTovrennaCharacterScript>().SetCharacterData(person);
    root.Add<MoverNPC>();
    return root;
}

// Every customer carries the same few things, so each is modelled once a run and shared.
struct HandPropMeshes {
    std::map<std::string, engine::Mesh, std::less<>> byName;
};

// A small thing held in the right hand, hidden until it is shown.
Handle<Object> HandProp(engine::Figure& figure, const char* name, const std::function<void(OfficeBrush&)>& model)
{
    Object& prop = Object::Create(name, &figure.BoneObject(engine::Bone::HandR));
    prop.SetLocalPosition({0, -0.06f, 0.04f});
    engine::Mesh& mesh = engine::RunWide<HandPropMeshes>().byName[name];
    if (!mesh) {
        OfficeBrush brush;
        model(brush);
        mesh = brush.Finish();
    }
    Object::Create("Model", &prop).Add<engine::MeshRenderer>(mesh, engine::Material{.gloss = 0.15f});
    prop.SetActive(false);
    return prop;
}

// "+$7.5 (3)" rising over a customer who paid, a second after the payment and with the pickup sound, as the office's
// HUD shows the takings. Risen, it waits hidden beside the customers for a later payment, which then makes no label of
// its own.
class FloatingMoney : public engine::Component {
public:
    // Out a second after the payment, the takings rise for this long and go.
    static constexpr float RiseSeconds = 1.3f;

    std::string text;

    bool IsRising() const { return isRising; }

    void RiseOver(Object& customer, std::string shown)
    {
        text = std::move(shown);
        Owner().SetParent(&customer, false);
        Owner().SetLocalPosition({0, 2.4f, 0});
        isRising = true;
        StartRoutine(Rise());
    }

private:
    Routine Rise()
    {
        co_await engine::Seconds(1);
        auto* label = Owner().Get<engine::WorldLabel>();
        label->hidden = false;
        label->Refresh();
        SoundService::PlaySound(Sounds::Pickup);
        const auto rise = [this, from = Owner().LocalPosition()](float progress) {
            Owner().SetLocalPosition(from + Vec3(0, 0.8f, 0) * progress);
        };
        co_await engine::Tween(0, 1, RiseSeconds, engine::Ease::OutCubic, rise);
        Wait();
    }

    void Wait()
    {
        isRising = false;
        Owner().Get<engine::WorldLabel>()->hidden = true;
        if (Object* customer = Owner().Parent())
            Owner().SetParent(customer->Parent(), false);
    }

    bool isRising = false;
};

// The pops made in this scene; those of a scene gone read as empty.
struct MoneyPops {
    std::vector<Handle<FloatingMoney>> made;
};

constexpr const char* MoneyPopPath = "Prefabs/UI/UIBusinessPrefabs/MoneyPop";
const engine::Prefab MoneyPop(MoneyPopPath, [](Object& root) {
    auto& money = root.Add<FloatingMoney>();
    auto& label =
        root.Add<engine::WorldLabel>(MoneyPopPath, [&money](engine::Widget widget) { widget.SetText(money.text); });
    label.keepsWithinPicture = false;
    label.hidden = true;
});

} // namespace

Object& OfficeFigures::SpawnEmployee(const Ref<TovrennaCharacter>& person, Object& parent, std::string name)
{
    Object& root = Body(person, parent, std::move(name));
    root.SetTag("Employee");
    Object& tag = Object::Create("NameTag", &root);
    tag.SetLocalPosition({0, 2.05f, 0});
    tag.Add<EmployeeTag>();
    tag.Add<BusinessEmployeeCharacterName>();
    Object::Create("CarryProduct", &root).Add<BusinessEmployeeCarryProduct>();
    Object::Create("ProgressBar", &root).Add<BusinessEmployeeProgressBar>();
    root.Add<EmployeeCharacterAnimationManager>();
    root.Add<EmployeeMakeAndServeProduct>();
    return root;
}

void BusinessCustomerInteractionManager::OnEnable()
{
    if (!std::exchange(hasStarted, true))
        StartRoutine(SpawnAndGo());
}

Routine BusinessCustomerInteractionManager::SpawnAndGo()
{
    co_await engine::Seconds(5);
    const auto life = CharacterService::GET_MainCharacterData();
    if (life && interactionObject)
        SpawnCharacterAndSendToObjectForInteraction(life, *interactionObject);
}

void BusinessCustomerInteractionManager::SpawnCharacterAndSendToObjectForInteraction(
    const Ref<TovrennaCharacter>& character, Object& itemObj)
{
    Object* chair = nullptr;
    for (Object* child : itemObj.Children())
        if (child->Name() == "ChairPos_1") {
            chair = child;
            break;
        }
    if (!chair || !character)
        return;
    // Figures are built in code from the person's look, not copied from a man's or a woman's template, and so the
    // animation manager that such a template carried is added here.
    Object& parent = businessObjectsHolder ? *businessObjectsHolder : Owner();
    Object& figure = Body(character, parent, character->FirstName());
    figure.SetPosition(chair->Position());
    figure.SetRotation(chair->Rotation() * engine::Euler(0, 180, 0));
    figure.Add<EmployeeCharacterAnimationManager>();
    BusinessManager::MakeEmployeeSittingPos(figure, itemObj);
}

Object& OfficeFigures::SpawnCustomer(const Ref<TovrennaCharacter>& person, Object& parent, std::string name)
{
    Object& root = Body(person, parent, std::move(name));
    root.SetTag("Customer");
    Object& bubble = Object::Create("WantBubble", &root);
    bubble.SetLocalPosition({0, 2.1f, 0});
    auto& want = bubble.Add<ProductWantCustomer>();
    auto& items = root.Add<ToggleItemsOnCustomer>();
    items.productWantCustomer = want;
    Object& moneyPlus = Object::Create("MoneyPlus", &root);
    moneyPlus.Add<CustomerAddMoney>();
    moneyPlus.SetActive(false);
    items.item_MoneyPlus = moneyPlus;
    engine::Figure& figure = *FigureOf(root);
    using namespace OfficeColors;
    items.itemInHand_Bag = HandProp(figure, "Bag", [](OfficeBrush& b) {
        b.Block(PaleWood, {0, -0.16f, 0}, {0.22f, 0.26f, 0.12f}, 0.01f)
            .Rod(DarkWood, {-0.06f, -0.03f, 0}, {0.06f, -0.03f, 0}, 0.008f);
    });
    items.itemInHand_CoffeeCup = HandProp(figure, "CoffeeCup", [](OfficeBrush& b) {
        b.Drum(White, {0, -0.04f, 0.03f}, 0.04f, 0.1f).Drum(Coffee, {0, 0.055f, 0.03f}, 0.042f, 0.015f);
    });
    items.itemInHand_ShoppingBasket = HandProp(figure, "Basket", [](OfficeBrush& b) {
        b.Block(Coral, {0, -0.2f, 0}, {0.34f, 0.18f, 0.24f}, 0.02f).Rod(Coral, {0, -0.1f, -0.1f}, {0, 0, 0}, 0.01f);
    });
    items.itemInHand_ShoppingBasketProducts = HandProp(figure, "Goods", [](OfficeBrush& b) {
        b.Block(Butter, {-0.06f, -0.08f, 0}, {0.1f, 0.12f, 0.1f}, 0.02f)
            .Block(Leaf, {0.07f, -0.09f, 0.02f}, {0.1f, 0.1f, 0.1f}, 0.02f);
    });
    items.itemInHand_Cash = HandProp(figure, "Cash", [](OfficeBrush& b) {
        b.Block(Leaf, {0, -0.02f, 0.02f}, {0.14f, 0.012f, 0.07f}, 0.004f);
    });
    items.itemInHand_Present = HandProp(figure, "Present", [](OfficeBrush& b) {
        b.Block(Coral, {0, -0.1f, 0.03f}, {0.16f, 0.14f, 0.16f}, 0.01f)
            .Block(Butter, {0, -0.1f, 0.03f}, {0.17f, 0.15f, 0.03f}, 0.005f);
    });
    root.Add<CustomerCharacterAnimationManager>();
    root.Add<BusinessCreateCustomerNeedsAI>();
    root.Add<RetailShopCustomer>();
    return root;
}

engine::Animator* OfficeFigures::AnimatorOf(Object& character)
{
    engine::Figure* figure = FigureOf(character);
    return figure ? &engine::AnimatorOf(*figure) : nullptr;
}

int OfficeFigureDetail::LevelFor(float pixels, int current)
{
    const auto levelAt = [](float tall) { return tall > 260 ? 0 : tall > 170 ? 1 : tall > 100 ? 2 : 3; };
    const int wanted = levelAt(pixels);
    // A figure that walks to and fro across a boundary must not be remade at every step: it moves a level only once it
    // is well past the boundary.
    const int withMargin = levelAt(wanted < current ? pixels / 1.1f : pixels * 1.1f);
    return (withMargin - current) * (wanted - current) > 0 ? withMargin : current;
}

namespace {

// The shop's camera while it draws into a picture of some size.
const engine::Camera* ShopCamera()
{
    Object* lens = engine::World::FindByTag("MainCamera");
    const engine::Camera* camera = lens ? lens->Get<engine::Camera>() : nullptr;
    if (!camera || !engine::Camera::CanDraw())
        return nullptr;
    const engine::ScreenRect picture = camera->PictureRect();
    return picture.width > 0 && picture.height > 0 ? camera : nullptr;
}

// How many pixels tall a figure standing there is in the camera's picture.
float PixelsTall(const engine::Camera& camera, Vec3 feet)
{
    const engine::ScreenRect picture = camera.PictureRect();
    const float aspect = picture.width / picture.height;
    const auto low = camera.WorldToPicture(feet, aspect);
    const auto high = camera.WorldToPicture(feet + Vec3(0, 1.7f, 0), aspect);
    return low && high ? glm::length((*high - *low) * engine::Vec2(picture.width, picture.height)) : 0.f;
}

} // namespace

void OfficeFigureDetail::LateUpdate()
{
    if (engine::Clock::RealTime() < nextLook)
        return;
    nextLook = engine::Clock::RealTime() + 0.25;
    std::vector<engine::Figure*> figures = Owner().GetAllInChildren<engine::Figure>();
    // The player stands in the shop among its people, and is bent and modelled as they are; the town's scene, built
    // anew on the way out, has its own.
    if (Object* player = engine::World::FindByTag("Player"))
        if (engine::Figure* figure = player->GetInChildren<engine::Figure>()) {
            if (playerPosed.Get() != figure) {
                figure->SetPosedOnProcessor(true);
                playerPosed = figure;
            }
            figures.push_back(figure);
        }
    const engine::Camera* camera = ShopCamera();
    if (!camera)
        return;
    for (engine::Figure* figure : figures) {
        const int level = LevelFor(PixelsTall(*camera, figure->Owner().Position()), figure->DetailLevel());
        if (level != figure->DetailLevel())
            figure->ForceDetailLevel(level);
    }
}

// Walking.

void MoverNPC::Awake()
{
    navMeshAgent = Owner().Get<engine::NavAgent>();
    if (navMeshAgent) {
        navMeshAgent->acceleration = 20;
        navMeshAgent->speed = 2;
        _oldNavMeshAngularSpeed = navMeshAgent->turnDegreesPerSecond;
    }
    _anim = OfficeFigures::AnimatorOf(Owner());
}

void MoverNPC::Update()
{
    // A seated figure's agent is off: it stands still, and its steps fall silent.
    const bool isMoving = navMeshAgent && navMeshAgent->IsEnabled();
    const float forward = isMoving ? glm::dot(navMeshAgent->Velocity(), Owner().Forward()) : 0.f;
    isWalking = forward > 0;
    if (_anim)
        _anim->SetFloat(ForwardSpeedParamHash, forward);
    if (isWalking && !_isWalkingSoundPlaying)
        PlayWalkingSound();
    else if (!isWalking && !_isStoppedWalkingSound)
        StopWalkingSound();
}

void MoverNPC::PlayWalkingSound()
{
    if (!walkingSound)
        return;
    walkingSound->Play();
    _isStoppedWalkingSound = false;
    _isWalkingSoundPlaying = true;
}

void MoverNPC::StopWalkingSound()
{
    if (!walkingSound)
        return;
    walkingSound->Stop();
    _isStoppedWalkingSound = true;
    _isWalkingSoundPlaying = false;
}

// The engine's agent, like the one it stands in for, takes no destination while it is off, as it is for a seated
// figure: one given then is dropped rather than walked to once the figure stands up.
void MoverNPC::GoTo(Vec3 destination)
{
    if (navMeshAgent && navMeshAgent->IsEnabled())
        navMeshAgent->SetDestination(destination);
}

Routine MoverNPC::WanderAroundThenExitShop()
{
    auto& random = Shared();
    const double fx = random.NextDouble();
    const int kx = random.Next(5, 10);
    const double fz = random.NextDouble();
    const int kz = random.Next(5, 10);
    const Vec3 at = Owner().Position();
    GoTo({at.x + static_cast<float>(fx * kx), at.y, at.z + static_cast<float>(fz * kz)});
    const double fw = random.NextDouble();
    const int kw = random.Next(3, 8);
    co_await engine::Seconds(static_cast<float>(fw * kw));
    if (navMeshAgent) {
        navMeshAgent->avoidance = engine::Avoidance::None;
        navMeshAgent->radius = 0.01f;
    }
    if (Object* door = engine::World::FindByTag("ShopEnterExit"))
        GoTo(door->Position());
    Owner().DestroyAfter(2);
}

void MoverNPC::MakeEmployeeSittingIdleAnimation(Object& seat)
{
    StartRoutine(PlaceOnSeat(seat));
    StartRoutine(SitDown());
}

Routine MoverNPC::PlaceOnSeat(Handle<Object> seat)
{
    co_await engine::Seconds(0.2f);
    if (!seat)
        co_return;
    if (navMeshAgent) {
        navMeshAgent->Warp(seat->Position());
        navMeshAgent->turnDegreesPerSecond = 0;
        navMeshAgent->SetEnabled(false);
    }
    Owner().SetPosition(seat->Position());
    Owner().SetRotation(seat->Rotation());
}

Routine MoverNPC::SitDown()
{
    co_await engine::Seconds(0.2f);
    if (_anim)
        _anim->SetBool(BoolSittingDrinking, true);
    engine::Log("setting sitting animation to true");
}

Routine MoverNPC::StopSittingAndEnableNavMeshAgentAndEmptySeat(std::string seatUid)
{
    co_await engine::Seconds(4);
    if (navMeshAgent) {
        navMeshAgent->SetEnabled(true);
        navMeshAgent->turnDegreesPerSecond = _oldNavMeshAngularSpeed;
    }
    StopSittingDrinkingAnimation();
    EmptySeat(seatUid);
    StartRoutine(DestroyCharacterCustomer());
}

void MoverNPC::StopSittingDrinkingAnimation()
{
    if (_anim)
        _anim->SetBool(BoolSittingDrinking, false);
    engine::Log("setting sitting animation to false");
}

void MoverNPC::EmptySeat(const std::string& takenSeatUID)
{
    for (const auto& seat : BusinessActiveInteractions::AvailableSeatsObjs())
        if (seat)
            if (auto* availability = seat->Get<SeatAvailability>(); availability && availability->uid == takenSeatUID) {
                availability->EmptySeat();
                return;
            }
}

Routine MoverNPC::DestroyCharacterCustomer()
{
    co_await engine::Seconds(5);
    if (Owner().IsActiveInScene())
        Owner().Destroy();
}

// Poses of the staff.

void OfficeCharacterAnimationManager::OnEnable()
{
    if (!_anim)
        _anim = OfficeFigures::AnimatorOf(Owner());
}

Routine OfficeCharacterAnimationManager::ActivateAnimator()
{
    co_await engine::Seconds(2);
    _anim = OfficeFigures::AnimatorOf(Owner());
}

void OfficeCharacterAnimationManager::MakeEmployeeSittingIdleAnimation(Object& obj)
{
    StartRoutine(Place(obj));
    StartRoutine(SwitchOn(BoolSitting));
}

void OfficeCharacterAnimationManager::StartEmployeeWorkAnimationSeq(Object& obj)
{
    StartRoutine(Place(obj));
    StartRoutine(SwitchOn(BoolSittingAtComputer));
}

void OfficeCharacterAnimationManager::StopEmployeeWorkAnimation()
{
    if (_anim)
        _anim->SetBool(BoolSittingAtComputer, false);
}

void OfficeCharacterAnimationManager::ShowAnimation_CashierWork()
{
    engine::Log("TRIGGER_CASHIER_WORK animation");
    if (_anim)
        _anim->SetTrigger(TriggerCashierWork);
}

Routine OfficeCharacterAnimationManager::Place(Handle<Object> obj)
{
    _currentObjectImInteractingWith = obj;
    // A seated figure is held where it is put, not pulled down by gravity.
    if (auto* body = Owner().Get<engine::RigidBody>()) {
        body->SetKinematic(true);
        body->SetUsesGravity(false);
    }
    if (!obj || obj->Children().empty())
        co_return;
    const Handle<Object> seat = obj->Children().front();
    co_await engine::Seconds(0.2f);
    if (!seat)
        co_return;
    if (auto* agent = Owner().Get<engine::NavAgent>()) {
        agent->Warp(seat->Position());
        agent->turnDegreesPerSecond = 0;
        agent->SetEnabled(false);
    }
    Owner().SetPosition(seat->Position());
    Owner().SetRotation(seat->Rotation());
}

Routine OfficeCharacterAnimationManager::SwitchOn(std::string_view parameter)
{
    co_await engine::Seconds(0.2f);
    if (parameter == BoolSitting) {
        if (_anim)
            _anim->SetBool(parameter, true);
        isSittingNow = true;
        engine::Log("setting sitting animation to true");
    } else {
        engine::Log("setting work animation to true");
        if (_anim)
            _anim->SetBool(parameter, true);
    }
}

// What floats over an employee.

void EmployeeTag::Awake()
{
    auto& sign = Owner().Add<engine::WorldLabel>(TemplatePath, [this](engine::Widget widget) {
        widget.Set("text", name);
        widget.Set("icon", carriedIcon);
        widget.Set("value", static_cast<double>(progress));
        widget.Set("working", isBarShown);
        widget.Set("barIcon", barIcon);
        widget.Set("doneIcon", doneIcon);
        widget.Set("dones", doneCount);
    });
    label = sign;
}

void EmployeeTag::Refresh() const
{
    if (label)
        label->Refresh();
}

EmployeeTag* TagOf(const Object& employee)
{
    const auto children = employee.Children();
    return children.size() > 1 ? children[1]->Get<EmployeeTag>() : nullptr;
}

void BusinessEmployeeCharacterName::Start()
{
    StartRoutine(FillIn());
}

Routine BusinessEmployeeCharacterName::FillIn()
{
    co_await engine::Seconds(2);
    Object* employee = Owner().Parent();
    auto* script = employee ? employee->Get<GetTovrennaCharacterScript>() : nullptr;
    auto* tag = Owner().Get<EmployeeTag>();
    if (!script || !script->CharacterData || !tag)
        co_return;
    characterData = script->CharacterData;
    name = fmt::format("{} {} ({})", characterData->FirstName(), characterData->LastName(),
                       characterData->CharacterOccupationData()->OccupationTitle());
    tag->name = name;
    tag->Refresh();
}

void BusinessEmployeeCarryProduct::ShowAndSetIconProductCarrying(BusinessProductType productType)
{
    isShown = true;
    if (const std::string path = ProductSprite(productType); !path.empty())
        sprite = path;
    if (Object* employee = Owner().Parent())
        if (EmployeeTag* tag = TagOf(*employee)) {
            tag->carriedIcon = sprite;
            tag->Refresh();
        }
}

void BusinessEmployeeCarryProduct::HideProductCarrying()
{
    isShown = false;
    if (Object* employee = Owner().Parent())
        if (EmployeeTag* tag = TagOf(*employee)) {
            tag->carriedIcon.clear();
            tag->Refresh();
        }
}

void BusinessEmployeeProgressBar::ActivateEmployeeProgressBarQuick(BusinessProductType productType, float seconds)
{
    businessProductTypeInUse = productType;
    speed = std::max(seconds, 0.05f);
    activated = true;
}

void BusinessEmployeeProgressBar::SetProgressBarValue(float seconds)
{
    fill = std::clamp(fill + engine::Clock::DeltaTime() / seconds, 0.f, 1.f);
}

void BusinessEmployeeProgressBar::ActivateEmployeeProgressBar(const Ref<SoftwareComponent>& component,
                                                              const Ref<TovrennaCharacter>& worker, float seconds)
{
    softwareComponent = component;
    employee = worker;
    speed = std::max(seconds, 0.05f);
    activated = true;
    if (BusinessSoftwareComponentProcessing* processing = Worker())
        processing->isCurrentlyBusyWorking = true;
    if (EmployeeTag* tag = Owner().Parent() ? TagOf(*Owner().Parent()) : nullptr) {
        tag->barIcon = component ? component->IconPath() : "";
        tag->Refresh();
    }
}

void BusinessEmployeeProgressBar::Start()
{
    fill = 0;
    businessLogic = engine::World::Find<BusinessLogic>();
    Worker();
}

// The workstation's software processing is kept once found. A seated figure is given it half a second after it is
// spawned, when it sits, which is after the bar has started; so a bar that found none at its start looks again when it
// first needs it.
BusinessSoftwareComponentProcessing* BusinessEmployeeProgressBar::Worker()
{
    if (!softwareProcessing && Owner().Parent())
        softwareProcessing = Owner().Parent()->Get<BusinessSoftwareComponentProcessing>();
    return softwareProcessing.Get();
}

void BusinessEmployeeProgressBar::OnEnable()
{
    BusinessLogic::OnStopEmployeeWork.Subscribe(WhileEnabled(), [this] { DeactivateProgressBar(); });
}

void BusinessEmployeeProgressBar::FinishSoftwareComponent()
{
    const Ref<SoftwareComponent> component = std::exchange(softwareComponent, nullptr);
    if (const auto& record = employee ? employee->BusinessEmployeeData() : nullptr) {
        auto& random = ProbabilityAndRandomizerService::RandomizerRandom();
        const int tiring = random.Next(0, 3);
        const int slowing = random.Next(0, 2);
        record->IncreaseTiredness(tiring);
        record->DecreaseEfficiency(slowing);
        record->IncrementTasksDoneCount();
    }
    if (BusinessLogic* logic = businessLogic.Get())
        logic->TrackProductComponents(*component);
    if (BusinessSoftwareComponentProcessing* processing = Worker()) {
        processing->isFinishWorkingToBeShown = true;
        processing->isCurrentlyBusyWorking = false;
    }
}

void BusinessEmployeeProgressBar::DeactivateProgressBar()
{
    engine::Log("Deactivated Progress Bar");
    activated = false;
    fill = 0;
    speed = 1;
    softwareComponent = nullptr;
    if (BusinessSoftwareComponentProcessing* processing = Worker()) {
        processing->isFinishWorkingToBeShown = true;
        processing->isCurrentlyBusyWorking = false;
    }
    if (Object* employee = Owner().Parent())
        if (EmployeeTag* tag = TagOf(*employee)) {
            tag->isBarShown = false;
            tag->Refresh();
        }
}

void BusinessEmployeeProgressBar::LateUpdate()
{
    if (!activated)
        return;
    SetProgressBarValue(speed);
    EmployeeTag* tag = Owner().Parent() ? TagOf(*Owner().Parent()) : nullptr;
    const bool isFull = std::abs(fill - 1) <= 1e-6f;
    if (isFull) {
        fill = 0;
        speed = 1;
        activated = false;
    }
    if (tag) {
        tag->isBarShown = !isFull;
        tag->progress = fill;
        // A filled bar marks the work done: a component shows its own icon as the done mark.
        // Each rise of the count plays the tag's work-done pop, for an order as for a piece of software.
        if (isFull) {
            ++tag->doneCount;
            if (softwareComponent)
                tag->doneIcon = softwareComponent->IconPath();
        }
        tag->Refresh();
    }
    // The component in hand, not a product type left from an earlier order, tells software work: a desk that once
    // made an order would otherwise never hand in its finished components and stay busy for good.
    if (isFull && softwareComponent)
        FinishSoftwareComponent();
}

// The customer's bubble and hands.

void ProductWantCustomer::Awake()
{
    auto& sign = Owner().Add<engine::WorldLabel>(TemplatePath, [this](engine::Widget widget) {
        widget.Set("icon", icon);
        widget.Set("mood", moodIcon);
        widget.Set("count", countText);
        widget.Set("alert", static_cast<int>(alert));
        widget.Set("line", complaint);
    });
    // The bubble comes and goes with each wish, mood and payment; its template is kept while it is hidden.
    sign.hidden = true;
    label = sign;
}

void ProductWantCustomer::Refresh() const
{
    if (!label)
        return;
    label->hidden = !isShown;
    label->Refresh();
}

void ProductWantCustomer::ShowProductWant(BusinessProductType productType, int count, CustomerAlert shownAlert)
{
    // A kind without a picture of its own keeps the one the bubble had, none on a customer's first wish.
    if (std::string sprite = ProductSprite(productType); !sprite.empty())
        icon = std::move(sprite);
    countText = std::to_string(count);
    complaint.clear();
    alert = CustomerAlert::None;
    moodIcon.clear();
    isShown = true;
    if (shownAlert == CustomerAlert::NotAvailable)
        return ShowNoProductAlert();
    if (shownAlert == CustomerAlert::PriceHigh)
        return ShowProductPriceIsHighAlert();
    Refresh();
}

void ProductWantCustomer::ShowAndSetIconProductWant(BusinessProductType productType, int countWant)
{
    ShowProductWant(productType, countWant);
}

void ProductWantCustomer::ShowNoProductAlert()
{
    countText.clear();
    complaint.clear();
    moodIcon.clear();
    alert = CustomerAlert::NotAvailable;
    isShown = true;
    Refresh();
}

void ProductWantCustomer::ShowProductPriceIsHighAlert()
{
    static constexpr const char* Complaints[] = {"Price is too High!", "I can find it cheaper!", "Why so expensive?!",
                                                 "Your product price is very HIGH!",
                                                 "I'll buy it cheaper around the corner."};
    complaint = Complaints[SharedRandom().Next(0, 5)];
    moodIcon.clear();
    alert = CustomerAlert::PriceHigh;
    isShown = true;
    Refresh();
}

void ProductWantCustomer::HideProductWant()
{
    isShown = false;
    Refresh();
}

void ProductWantCustomer::ShowMood(CustomerMoodType mood)
{
    moodIcon = mood == CustomerMoodType::Happy ? "Icons/StatsIcons/happiness2" : "Icons/StatsIcons/happiness5";
    countText.clear();
    complaint.clear();
    alert = CustomerAlert::None;
    isShown = true;
    Refresh();
}

void ProductWantCustomer::ShowMoney(const std::string& text)
{
    money = text;
    Object* customer = Owner().Parent();
    if (!customer)
        return;
    std::vector<Handle<FloatingMoney>>& made = engine::RunWide<MoneyPops>().made;
    std::erase_if(made, [](const Handle<FloatingMoney>& pop) { return !pop || pop->Owner().IsDoomed(); });
    const auto waiting = std::ranges::find_if(made, [](const Handle<FloatingMoney>& pop) { return !pop->IsRising(); });
    FloatingMoney* pop = waiting != made.end() ? waiting->Get() : nullptr;
    if (!pop) {
        Object* spawned = engine::Prefab::Spawn(MoneyPopPath, customer);
        if (!spawned)
            return;
        pop = spawned->Get<FloatingMoney>();
        made.emplace_back(pop);
    }
    pop->RiseOver(*customer, text);
}

void CustomerAddMoney::ShowAnimation(const std::string& itemSuccessText)
{
    if (_isPickedUp)
        return;
    _isPickedUp = true;
    text = itemSuccessText;
    if (const Object* customer = Owner().Parent())
        if (const auto* hands = customer->Get<ToggleItemsOnCustomer>(); hands && hands->productWantCustomer)
            hands->productWantCustomer->ShowMoney(text);
    StartRoutine(SwitchOffAfterThePop());
}

Routine CustomerAddMoney::SwitchOffAfterThePop()
{
    co_await engine::Seconds(1 + FloatingMoney::RiseSeconds);
    Owner().SetActive(false);
}

void ToggleItemsOnCustomer::ShowItem(ItemInHandType item, const std::string& text)
{
    const auto show = [](const Handle<Object>& prop, bool isShown) {
        if (prop)
            prop->SetActive(isShown);
    };
    switch (item) {
    case CustomerHandItem::Bag:
        show(itemInHand_Bag, true), show(itemInHand_ShoppingBasket, false),
            show(itemInHand_ShoppingBasketProducts, false), show(itemInHand_CoffeeCup, false);
        break;
    case CustomerHandItem::CoffeeCup:
        show(itemInHand_CoffeeCup, true), show(itemInHand_Bag, false), show(itemInHand_ShoppingBasket, false),
            show(itemInHand_ShoppingBasketProducts, false);
        break;
    case CustomerHandItem::ShoppingBasketFull:
        show(itemInHand_ShoppingBasket, true), show(itemInHand_ShoppingBasketProducts, true),
            show(itemInHand_Bag, false), show(itemInHand_CoffeeCup, false);
        break;
    case CustomerHandItem::ShoppingBasketEmpty:
        show(itemInHand_ShoppingBasket, true), show(itemInHand_ShoppingBasketProducts, false),
            show(itemInHand_Bag, false), show(itemInHand_CoffeeCup, false);
        break;
    case CustomerHandItem::MoneyPlus: {
        const std::string paid = fmt::format("+{}{}", BusinessDataService().Currency(), text);
        if (item_MoneyPlus) {
            item_MoneyPlus->SetActive(true);
            if (auto* pop = item_MoneyPlus->Get<CustomerAddMoney>())
                pop->ShowAnimation(paid);
        }
        if (BusinessStatsPanel* hud = BusinessStatsPanel::Instance())
            hud->AnimateMoneyIconWithValue(paid);
        break;
    }
    case CustomerHandItem::Cash: show(itemInHand_Cash, true), show(itemInHand_Present, false); break;
    case CustomerHandItem::Present: show(itemInHand_Present, true), show(itemInHand_Cash, false); break;
    }
}

void ToggleItemsOnCustomer::HideAllItemsInHand()
{
    for (const auto& prop :
         {itemInHand_Bag, itemInHand_CoffeeCup, itemInHand_ShoppingBasket, itemInHand_ShoppingBasketProducts})
        if (prop)
            prop->SetActive(false);
}

// The customer's wish and plan.

void BusinessCreateCustomerNeedsAI::GenerateProductWantForCustomer()
{
    BusinessDataService businessDataService;
    const auto business = businessDataService.GetCurrentAccessingBusinessData();
    if (!business)
        return;
    if (const auto wanted = businessDataService.GetCustomerProductTypeWantByDemand(
            business->ProductsMarketResearchForThisBusinessType()))
        productTypeCustomerWants = *wanted;
}

void BusinessCreateCustomerNeedsAI::ActivateCustomer(Object* destination, int countWanted)
{
    CreateShopper(productTypeCustomerWants, destination);
    ShowProductWant(productTypeCustomerWants, countWanted);
}

void BusinessCreateCustomerNeedsAI::CreateShopper(BusinessProductType productType, Object* destination)
{
    using enum BusinessProductType;
    const auto add = [&](const char* name, AIActionType kind, Object* target, const char* tag, float low, float high,
                         const char* precondition, const char* effect) -> GAction& {
        GAction& action = [&]() -> GAction& {
            switch (kind) {
            case AIActionType::Shopping: return Owner().Add<Shopping>();
            case AIActionType::GoToCashRegisterToPayFromDisplay: return Owner().Add<GoToCashRegisterToPayFromDisplay>();
            case AIActionType::GoToCashRegisterToPayAtTill: return Owner().Add<GoToCashRegisterToPayAtTill>();
            case AIActionType::SitAndDrinkAtTheTable: return Owner().Add<SitAndDrinkAtTheTable>();
            case AIActionType::Default: break;
            }
            return Owner().Add<GoHome>();
        }();
        action.actionName = name;
        action.aIActionType = kind;
        if (target)
            action.targetObj = target;
        action.targetTag = tag;
        action.durationMin = low;
        action.durationMax = high;
        if (precondition)
            action.preconditions.emplace(precondition, 0);
        action.effects.emplace(effect, 0);
        return action;
    };
    if (BusinessUnitDataService().CheckIfPreparingEmployeeNeededPerProduct(productType)) {
        add("Go To Cash Register To Pay At Till", AIActionType::GoToCashRegisterToPayAtTill, destination, "", 3, 4,
            nullptr, "hasPaid");
        add("Sit And Drink At The Table", AIActionType::SitAndDrinkAtTheTable, nullptr, "ChairToSit", 3, 4, "hasPaid",
            "hasFinishedSittingAndDrinking");
        add("Go Home", AIActionType::Default, nullptr, "ShopEnterExit", 0, 1, "hasFinishedSittingAndDrinking",
            "isGone");
        return;
    }
    const int value = static_cast<int>(productType);
    const bool isShopGoods = value >= static_cast<int>(Salad) && value <= static_cast<int>(Croissant) &&
                             !engine::IsOneOf(productType, {RentOutProperty, SellProperty, CustomProduct});
    if (!isShopGoods)
        return;
    add("Shopping", AIActionType::Shopping, destination, "", 1, 7, nullptr, "hasDoneShopping");
    add("Go To Cash Register To Pay From Display", AIActionType::GoToCashRegisterToPayFromDisplay, nullptr,
        "ShopClientCashRegister", 3, 4, "hasDoneShopping", "hasPaid");
    add("Go Home", AIActionType::Default, nullptr, "ShopEnterExit", 0, 1, "hasPaid", "isGone");
}

void BusinessCreateCustomerNeedsAI::ShowProductWant(BusinessProductType productType, int count)
{
    if (auto* items = Owner().Get<ToggleItemsOnCustomer>(); items && items->productWantCustomer)
        items->productWantCustomer->ShowAndSetIconProductWant(productType, count);
}

void BusinessCreateCustomerNeedsAI::ShowProductWantButDontHaveIt(int count)
{
    if (auto* items = Owner().Get<ToggleItemsOnCustomer>(); items && items->productWantCustomer) {
        items->productWantCustomer->ShowAndSetIconProductWant(productTypeCustomerWants, count);
        items->productWantCustomer->ShowNoProductAlert();
    }
}

void BusinessCreateCustomerNeedsAI::ShowProductWantButPriceHigh(int count)
{
    if (auto* items = Owner().Get<ToggleItemsOnCustomer>(); items && items->productWantCustomer) {
        items->productWantCustomer->ShowAndSetIconProductWant(productTypeCustomerWants, count);
        items->productWantCustomer->ShowProductPriceIsHighAlert();
    }
}

bool CustomerAction::PrePerform()
{
    return true;
}

bool CustomerAction::PostPerform()
{
    return true;
}

// On the way out customers pass through each other.
bool GoHome::PrePerform()
{
    if (agent) {
        agent->avoidance = engine::Avoidance::None;
        agent->radius = 0.01f;
    }
    return true;
}

bool GoHome::PostPerform()
{
    Owner().DestroyAfter(0.5f);
    return true;
}

// The customer.

void RetailShopCustomer::Start()
{
    BusinessDataService businessDataService;
    if (const auto* script = Owner().Get<GetTovrennaCharacterScript>())
        visitor = script->CharacterData;
    auto* needs = Owner().Get<BusinessCreateCustomerNeedsAI>();
    if (needs && Owner().Get<ToggleItemsOnCustomer>() && Owner().Get<MoverNPC>()) {
        needs->GenerateProductWantForCustomer();
        _productTypeCustomerWants = needs->productTypeCustomerWants;
        const auto business = businessDataService.GetCurrentAccessingBusinessData();
        _purchaseProductCount =
            business ? businessDataService.GetCustomerProductNumWantByCompetition(
                           business->ProductsMarketResearchForThisBusinessType(), _productTypeCustomerWants)
                     : 1;
        const int reaction =
            business ? BusinessProductService().GetCustomerReactionToProduct(*business, _productTypeCustomerWants) : 0;
        if (reaction == 0)
            NormalInteraction();
        else if (reaction == 1)
            Shared().Next(0, 10) <= 4 ? CustomerCantBuyWhatTheyWantBecausePriceHigh() : NormalInteraction();
        else if (reaction == 2)
            CustomerCantBuyWhatTheyWantBecausePriceHigh();
    }
    AddGoal(SubGoal("isGone", 1, true), 1);
}

void RetailShopCustomer::Update()
{
    // One who gave up has dropped the plan; the figure walks out on its own (see GiveUp).
    if (hasGivenUp && HasPlan())
        DropPlan();
}

// A customer is a stranger met once: the look drawn for the visit goes with them. Kept, it left a file for every
// customer of every sales day in the data folder, which grew without end, an obvious fault mended. The person is taken
// as the customer starts, since the figure's other parts may be gone by the time it is destroyed.
void RetailShopCustomer::OnDestroy()
{
    if (visitor && visitor->RelationType() == RelationshipType::Stranger)
        Looks::Forget(visitor);
}

void RetailShopCustomer::NormalInteraction()
{
    BusinessUnitDataService units;
    const auto office = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    const bool needsPreparing = units.CheckIfPreparingEmployeeNeededPerProduct(_productTypeCustomerWants);
    if (office && !office->BusinessUnits().empty()) {
        std::vector<std::pair<int, Ref<BusinessUnit>>> keyed;
        for (const auto& unit : office->BusinessUnits())
            keyed.emplace_back(Shared().Next(0, 2147483647), unit);
        std::ranges::stable_sort(keyed, {}, &std::pair<int, Ref<BusinessUnit>>::first);
        std::vector<Ref<BusinessUnit>> shuffled;
        for (auto& [key, unit] : keyed)
            shuffled.push_back(unit);
        office->SetBusinessUnits(shuffled);
        Ref<BusinessUnit> chosen;
        for (const auto& unit : shuffled)
            if (unit->IsUnitActive() && unit->ProductProducedType() == _productTypeCustomerWants) {
                chosen = unit;
                break;
            }
        if (chosen) {
            bool isSearched = true;
            const auto& employees = BusinessActiveInteractions::AvailableEmployeeObjs();
            if (needsPreparing && !employees.empty()) {
                isSearched = false;
                for (const auto& employee : employees) {
                    auto* script = employee ? employee->Get<GetTovrennaCharacterScript>() : nullptr;
                    if (!script || !script->CharacterData)
                        continue;
                    const std::string& id = script->CharacterData->IdentityString();
                    if (id != chosen->CheckoutEquipment()->EquipmentEmployeeID() &&
                        id != chosen->ProductEquipment()->EquipmentEmployeeID())
                        continue;
                    _employeeObj = employee;
                    _unitInUse = chosen;
                    _employeeMakeAndServeProduct = employee->Get<EmployeeMakeAndServeProduct>();
                    _isCashMachineFound = _employeeMakeAndServeProduct &&
                                          _employeeMakeAndServeProduct->SetWorkingOnProductAndAssignBusinessUnit(
                                              _productTypeCustomerWants, *chosen, _purchaseProductCount);
                    _employeeCharacterAnimationManager = employee->Get<EmployeeCharacterAnimationManager>();
                    isSearched = true;
                    break;
                }
            } else if (!needsPreparing) {
                for (const auto& employee : employees) {
                    auto* script = employee ? employee->Get<GetTovrennaCharacterScript>() : nullptr;
                    const auto& record =
                        script && script->CharacterData ? script->CharacterData->BusinessEmployeeData() : nullptr;
                    if (record && record->EmployeeType() == BusinessEmployeeType::Cashier) {
                        _employeeObj = employee;
                        _employeeCharacterAnimationManager = employee->Get<EmployeeCharacterAnimationManager>();
                        break;
                    }
                }
            }
            if (isSearched) {
                Object* equipment = HolderChildNamed(units.GetCustomerDestinationObjName(*chosen));
                Object* position = equipment ? ChildNamed(*equipment, "PositionForCustomer") : nullptr;
                if (auto* needs = Owner().Get<BusinessCreateCustomerNeedsAI>())
                    needs->ActivateCustomer(position, _purchaseProductCount);
                _isActiveUnitFound = true;
            }
        }
    }
    if (needsPreparing && !_employeeMakeAndServeProduct)
        _isActiveUnitFound = false;
    if (!_employeeCharacterAnimationManager) {
        _isActiveUnitFound = false;
        CustomerCantBuyWhatTheyWant();
    } else if (!_isActiveUnitFound) {
        CustomerCantBuyWhatTheyWant();
    }
    if (!_isCashMachineFound)
        CustomerCantBuyWhatTheyWant();
}

void RetailShopCustomer::CustomerCantBuyWhatTheyWant()
{
    GiveUp(false);
}

void RetailShopCustomer::CustomerCantBuyWhatTheyWantBecausePriceHigh()
{
    GiveUp(true);
}

// A mend of a plainly wrong result: a customer gives up once, drops whatever plan it had and its goal, and heads out.
// A plan left standing sent it back to the shelf or the till it had just turned from, and a second giving up in the
// same start-up, or one in every frame at the till, started the walk out again and again; so the arrival rules do
// nothing more for one who has given up.
void RetailShopCustomer::GiveUp(bool isPrice)
{
    if (std::exchange(hasGivenUp, true))
        return;
    if (_employeeMakeAndServeProduct)
        _employeeMakeAndServeProduct->Release(Owner());
    if (auto* needs = Owner().Get<BusinessCreateCustomerNeedsAI>())
        isPrice ? needs->ShowProductWantButPriceHigh(_purchaseProductCount)
                : needs->ShowProductWantButDontHaveIt(_purchaseProductCount);
    DropPlan();
    goals.clear();
    if (auto* mover = Owner().Get<MoverNPC>())
        mover->StartRoutine(mover->WanderAroundThenExitShop());
}

Handle<Object> RetailShopCustomer::ChooseSeat()
{
    BusinessActiveInteractions::RandomizeSeats();
    for (const auto& seat : BusinessActiveInteractions::AvailableSeatsObjs())
        if (seat)
            if (auto* availability = seat->Get<SeatAvailability>(); availability && availability->isThisSeatAvailable) {
                _chosenSeat = seat;
                return seat;
            }
    return nullptr;
}

void RetailShopCustomer::ArriveAt(GAction& action, float distance)
{
    if (hasGivenUp)
        return;
    switch (action.aIActionType) {
    case AIActionType::GoToCashRegisterToPayFromDisplay:
        if (distance < 0.9f && !invoked && _businessItemDataInUse) {
            if (_employeeCharacterAnimationManager)
                _employeeCharacterAnimationManager->ShowAnimation_CashierWork();
            if (auto* items = Owner().Get<ToggleItemsOnCustomer>())
                items->ShowItem(CustomerHandItem::Bag);
            Sell(3);
        }
        return;
    case AIActionType::GoToCashRegisterToPayAtTill: {
        EmployeeMakeAndServeProduct* server = _employeeMakeAndServeProduct.Get();
        if (distance >= 0.8f || invoked || !server)
            return;
        // The barista holds one order at a time, and a second customer's order at the same machine overwrote the one
        // in the making, an obvious fault mended: a customer waits at the till until the order is theirs.
        if (!server->IsServing(Owner()) &&
            !(_unitInUse && server->TakeOrder(Owner(), _productTypeCustomerWants, *_unitInUse, _purchaseProductCount)))
            return;
        if (server->hasMakingProductFailed)
            return CustomerCantBuyWhatTheyWant();
        if (!server->hasProcessStarted) {
            server->GoToWorkEquipment();
            if (!server->hasEnoughStock)
                return CustomerCantBuyWhatTheyWant();
        }
        if (server->hasFinishedServingCustomer) {
            server->hasFinishedServingCustomer = false;
            server->hasProcessStarted = false;
            if (server->hasEnoughStock) {
                _productPriceOnDisplay = server->productPriceOnDisplay;
                if (auto* items = Owner().Get<ToggleItemsOnCustomer>())
                    _productTypeCustomerWants == BusinessProductType::Coffee
                        ? items->ShowItem(CustomerHandItem::CoffeeCup)
                        : items->HideAllItemsInHand();
                Sell(1);
            }
        }
        return;
    }
    case AIActionType::Shopping: {
        if (distance >= 1.0f || invoked || isCheckedForStock)
            return;
        isCheckedForStock = true;
        Object* equipment = action.targetObj ? action.targetObj->Parent() : nullptr;
        Object* display = equipment ? ChildNamed(*equipment, "BusinessItemDisplay") : nullptr;
        auto* stock = display ? display->Get<BusinessItemProductStock>() : nullptr;
        if (!stock)
            return;
        if (!stock->CanSupply(_purchaseProductCount))
            return CustomerCantBuyWhatTheyWant();
        // The goods leave the shelf here and are booked as the customer pays, not both at once: a save in between kept
        // the stock gone and the money unpaid, a loss of data mended (BusinessItemProductStock::TakeFromShelf).
        _batchTakenFrom = stock->TakeFromShelf(_purchaseProductCount);
        _shelfTakenFrom = stock;
        _businessItemDataInUse = stock->businessItemDataInUse;
        _productPriceOnDisplay = stock->productPriceOnDisplay;
        After(3, [this] { CompleteAction(); });
        invoked = true;
        if (auto* items = Owner().Get<ToggleItemsOnCustomer>())
            items->ShowItem(CustomerHandItem::ShoppingBasketFull);
        return;
    }
    case AIActionType::SitAndDrinkAtTheTable: {
        if (distance >= 1.2f || invoked || !_chosenSeat)
            return;
        auto* availability = _chosenSeat->Get<SeatAvailability>();
        if (!availability)
            return;
        const std::string uid = availability->uid;
        availability->TakeSeat();
        if (auto* mover = Owner().Get<MoverNPC>()) {
            mover->MakeEmployeeSittingIdleAnimation(*_chosenSeat);
            StartRoutine(mover->StopSittingAndEnableNavMeshAgentAndEmptySeat(uid));
        }
        After(5, [this] { CompleteAction(); });
        invoked = true;
        return;
    }
    case AIActionType::Default: return;
    }
}

// The sale: booked once, here, as the customer pays, with what was taken from the shelf or made at the machine.
// The account holds whole money, and takes the day's takings cut to it as they grow rather than each sale cut on
// its own: two lattes at 3.50 bring 7, a third brings the day to 10.50 and the account 3 more, to the 10 that the
// day's report shows. Each sale cut on its own lost the cents of every sale, so that the account fell short of the
// takings that the report showed, a plainly wrong result mended.
void RetailShopCustomer::Sell(float completionDelay)
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    const auto dayTakings = [&business] {
        engine::Decimal takings;
        if (business)
            for (const auto& product : business->BusinessProductsList())
                takings += product->DaySales();
        return takings;
    };
    const engine::Decimal before = dayTakings();
    if (BusinessItemProductStock* shelf = _shelfTakenFrom.Get())
        shelf->BookSale(_purchaseProductCount, _batchTakenFrom);
    else if (EmployeeMakeAndServeProduct* server = _employeeMakeAndServeProduct.Get())
        server->BookServedSale();
    _shelfTakenFrom = {};
    _batchTakenFrom = nullptr;
    const float amount = _productPriceOnDisplay * static_cast<float>(_purchaseProductCount);
    if (auto* items = Owner().Get<ToggleItemsOnCustomer>()) {
        // The takings as the number they are, with no zeros after it: 7.5 for three units at 2.50.
        items->ShowItem(CustomerHandItem::MoneyPlus,
                        fmt::format("{} ({})", engine::FormatNumber(BusinessProductService().Exact(amount).ToDouble()),
                                    _purchaseProductCount));
        if (items->productWantCustomer)
            items->productWantCustomer->HideProductWant();
    }
    const engine::Decimal after = dayTakings();
    const int64_t credit = after != before ? after.ToInt64() - before.ToInt64() : static_cast<int64_t>(amount);
    FinancesDataService().AddMoneyToCurrentBusiness(credit, false);
    if (business) {
        business->IncreaseCustomersTotalNumber(_purchaseProductCount);
        business->IncreaseCustomersDayNumber(_purchaseProductCount);
    }
    CharacterService().SaveMainCharacterDataToFile();
    TovrennaEventsDispatcher::BusinessManager_OnSetupStatsPanelUI.Raise();
    if (_employeeMakeAndServeProduct)
        _employeeMakeAndServeProduct->Release(Owner());
    hasPaid = true;
    After(completionDelay, [this] { CompleteAction(); });
    invoked = true;
    StartRoutine(MoodLater());
}

Routine RetailShopCustomer::MoodLater()
{
    co_await engine::Seconds(3);
    if (auto* items = Owner().Get<ToggleItemsOnCustomer>(); items && items->productWantCustomer)
        items->productWantCustomer->ShowMood(CustomerMoodType::Happy);
}

// The door.

float& CustomerSpawner::_timeIntervalSpawning()
{
    struct Interval {
        float seconds = 10;
    };
    return engine::RunWide<Interval>().seconds;
}

// The spawner is made with the interior, before the office's manager names the interior's holder, so it takes the
// holder and the interval at its start, just after, rather than when it is first enabled.
void CustomerSpawner::Start()
{
    BusinessDataService businessDataService;
    _businessObjectsHolder = Holder();
    if (const auto office = businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData())
        _timeIntervalSpawning() =
            businessDataService.GetCustomerTimeIntervalByBuildingTrafficIndex(office->CustomerTrafficIndex());
}

void CustomerSpawner::StartSpawningCustomers()
{
    keepSpawning = true;
    if (!loop.IsRunning())
        loop = StartRoutine(SpawnLoop());
}

// One loop however often the door opens; the flag is read again after each wait, so no one comes in after closing.
// A loop for every opening would add a stream of customers each time the door is shut and opened again within an
// interval, so a shop would fill the faster the more its door was used, and the customer of a wait cut short by the
// door closing would walk into a shop that has just been emptied and shut: two plainly wrong results, mended here.
Routine CustomerSpawner::SpawnLoop()
{
    while (keepSpawning) {
        co_await engine::Seconds(_timeIntervalSpawning());
        if (keepSpawning)
            SpawnCustomer();
    }
}

void CustomerSpawner::SpawnCustomer()
{
    engine::Log("spawn customer");
    StartRoutine(SpawnRoutine());
}

Routine CustomerSpawner::SpawnRoutine()
{
    co_await engine::Seconds(0.2f);
    Object* holder = _businessObjectsHolder.Get();
    const auto life = CharacterService::GET_MainCharacterData();
    if (!holder || !life)
        co_return;
    // Figures are built in code from a person's look, not copied from a man's or a woman's template: so the stranger
    // is made first, in the order of the draws (the gender, then the age), the look of a race of the player's country
    // is drawn for them by the look store, and the agent's settings that the template carried are given to each copy.
    const bool isFemale = Shared().Next(0, 2) == 1;
    const int age = engine::EngineRandom().Next(16, 70);
    const auto person = LifeDataService().CreateRandomTovrennaCharacter(
        age, isFemale ? GenderType::Female : GenderType::Male, life->CharacterCountryData()->CountryCode(),
        life->CharacterCountryData()->City());
    person->CharacterRelationshipsData()->SetRelationType(RelationshipType::Stranger);
    Object& customer = OfficeFigures::SpawnCustomer(person, *holder, fmt::format("Customer_{}", ++spawned));
    customer.SetPosition(Owner().Position());
    if (auto* agent = customer.Get<engine::NavAgent>()) {
        agent->avoidance = engine::Avoidance::Good;
        agent->radius = 0.2f;
        agent->Warp(Owner().Position());
    }
    SetupAndBakeCharacter(customer, isFemale);
}

// The person and their look are made as the figure is (see SpawnRoutine); what is left is the bake.
void CustomerSpawner::SetupAndBakeCharacter(Object& customer, bool)
{
    if (engine::Figure* figure = FigureOf(customer))
        figure->Bake();
}

// The serving employee.

void EmployeeMakeAndServeProduct::Awake()
{
    _moverNpc = Owner().Get<MoverNPC>();
    const auto children = Owner().Children();
    if (children.size() > 2)
        _employeeCarryProduct = children[2]->Get<BusinessEmployeeCarryProduct>();
}

void EmployeeMakeAndServeProduct::OnEnable()
{
    if (std::exchange(isEnabledBefore, true))
        return;
    if (auto* script = Owner().Get<GetTovrennaCharacterScript>())
        if (script->CharacterData && script->CharacterData->BusinessEmployeeData())
            _employeeEfficiency = script->CharacterData->BusinessEmployeeData()->Efficiency();
}

bool EmployeeMakeAndServeProduct::TakeOrder(Object& customer, BusinessProductType productType, const BusinessUnit& unit,
                                            int units)
{
    if (servingFor && servingFor.Get() != &customer)
        return false;
    servingFor = customer;
    hasProcessStarted = false;
    hasFinishedServingCustomer = false;
    hasEnoughStock = false;
    return AssignOrder(productType, unit, units);
}

void EmployeeMakeAndServeProduct::Release(const Object& customer)
{
    if (servingFor.Get() == &customer)
        servingFor = nullptr;
}

// A new order starts with a clean slate: a stock-out of an earlier order does not turn this one away. An order
// in the making is not overwritten by a later customer's.
bool EmployeeMakeAndServeProduct::SetWorkingOnProductAndAssignBusinessUnit(BusinessProductType productType,
                                                                           const BusinessUnit& unit, int units)
{
    if (servingFor)
        return static_cast<bool>(engine::World::FindByTag("ShopEmployeeCashRegister"));
    return AssignOrder(productType, unit, units);
}

bool EmployeeMakeAndServeProduct::AssignOrder(BusinessProductType productType, const BusinessUnit& unit, int units)
{
    _soldProductCount = units;
    workingOnProductType = productType;
    // A failed stock check spoils its own order only: once the shelf is filled again the till serves the next customer.
    // Kept for good, the mark turned every later customer of this employee away for the rest of the visit, stock or
    // none: an obvious fault mended.
    hasMakingProductFailed = false;
    if (Object* equipment = HolderChildNamed(unit.ProductEquipment()->EquipmentObjectName()))
        if (Object* pos = ChildNamed(*equipment, "EmployeePos")) {
            _equipmentTransform = pos;
            _equipmentPos = pos->Position();
        }
    if (Object* register_ = engine::World::FindByTag("ShopEmployeeCashRegister")) {
        _cashRegisterEmployeeSideTransform = register_;
        _cashRegisterEmployeeSidePos = register_->Position();
        return true;
    }
    engine::Log("THERE IS NO CASH MACHINE");
    return false;
}

BusinessItemProductStock* EmployeeMakeAndServeProduct::Display() const
{
    Object* equipment = _equipmentTransform ? _equipmentTransform->Parent() : nullptr;
    Object* display = equipment ? ChildNamed(*equipment, "BusinessItemDisplay") : nullptr;
    return display ? display->Get<BusinessItemProductStock>() : nullptr;
}

void EmployeeMakeAndServeProduct::CheckIfEquipmentHasEnoughStock(int units)
{
    Object* equipment = _equipmentTransform ? _equipmentTransform->Parent() : nullptr;
    if (!equipment || !ChildNamed(*equipment, "BusinessItemDisplay"))
        return;
    BusinessItemProductStock* stock = Display();
    const auto& item = stock ? stock->businessItemDataInUse : nullptr;
    const auto loaded = item ? item->CurrentLoadedProductIngredient() : nullptr;
    if (loaded && loaded->CurrentStockNum() > 0 && loaded->CurrentStockNum() >= units) {
        hasEnoughStock = true;
        productPriceOnDisplay = stock->productPriceOnDisplay;
        return;
    }
    hasEnoughStock = false;
    hasMakingProductFailed = true;
}

void EmployeeMakeAndServeProduct::GoToWorkEquipment()
{
    CheckIfEquipmentHasEnoughStock(_soldProductCount);
    if (hasEnoughStock) {
        if (_moverNpc)
            _moverNpc->GoTo(_equipmentPos);
        isGoingToWorkEquipment = true;
    }
    engine::Log("========= 2");
}

void EmployeeMakeAndServeProduct::GoToCashRegister()
{
    if (_moverNpc)
        _moverNpc->GoTo(_cashRegisterEmployeeSidePos);
    isGoingToCashRegister = true;
}

float EmployeeMakeAndServeProduct::GetWorkingSpeedAccordingToEfficiency()
{
    const int efficiency = _employeeEfficiency;
    struct Band {
        int low, high;
        float from, to;
        const char* line;
    };
    static constexpr Band Bands[] = {{80, 100, 0.3f, 1.0f, "I am between 100 and 80: {}"},
                                     {50, 79, 1.1f, 1.7f, "I am between 79 and 50: {}"},
                                     {30, 49, 2.0f, 2.7f, "I am between 49 and 30: {}"},
                                     {15, 29, 3.0f, 4.0f, "I am between 29 and 15: {}"},
                                     {0, 14, 5.0f, 7.0f, "I am between 14 and 0: {}"}};
    const Band* band =
        std::ranges::find_if(Bands, [&](const Band& b) { return efficiency >= b.low && efficiency <= b.high; });
    const float from = band == std::end(Bands) ? 0.5f : band->from, to = band == std::end(Bands) ? 1.0f : band->to;
    engine::Log(fmt::format(fmt::runtime(band == std::end(Bands) ? "I am: {}" : band->line), efficiency));
    const float drawn = TovrennaUtilities::GetRandomNumber_Float(from, to);
    _workingSpeed = static_cast<float>(std::nearbyint(drawn * 10)) / 10;
    engine::Log(fmt::format("employeeEfficiency: {}", efficiency));
    engine::Log(fmt::format("workingSpeed: {}", _workingSpeed));
    return _workingSpeed;
}

void EmployeeMakeAndServeProduct::LateUpdate()
{
    if (isGoingToWorkEquipment) {
        if (!std::exchange(_isCarryingProductShown, true) && _employeeCarryProduct)
            _employeeCarryProduct->ShowAndSetIconProductCarrying(workingOnProductType);
        hasProcessStarted = true;
        if (glm::distance(Owner().Position(), _equipmentPos) < 0.7f) {
            doesNeedToPrepareProductNow = true;
            isGoingToWorkEquipment = false;
            const auto children = Owner().Children();
            if (auto* bar = children.size() > 3 ? children[3]->Get<BusinessEmployeeProgressBar>() : nullptr)
                bar->ActivateEmployeeProgressBarQuick(workingOnProductType, GetWorkingSpeedAccordingToEfficiency());
        }
    }
    if (std::exchange(doesNeedToPrepareProductNow, false)) {
        if (auto* animation = Owner().Get<EmployeeCharacterAnimationManager>())
            animation->ShowAnimation_CashierWork();
        StartRoutine(Prepare());
    }
    if (std::exchange(hasFinishedPreparingProduct, false))
        GoToCashRegister();
    if (isGoingToCashRegister && glm::distance(Owner().Position(), _cashRegisterEmployeeSidePos) < 0.7f) {
        isGoingToCashRegister = false;
        hasFinishedServingCustomer = true;
    }
    if (hasFinishedServingCustomer) {
        engine::Log("Customer can go");
        _isCarryingProductShown = false;
        if (_employeeCarryProduct)
            _employeeCarryProduct->HideProductCarrying();
    }
}

void EmployeeMakeAndServeProduct::BookServedSale()
{
    if (BusinessItemProductStock* stock = madeFrom.Get())
        stock->BookSale(madeUnits, madeFromBatch);
    madeFrom = {};
    madeFromBatch = nullptr;
}

// The shelf must still hold the whole order when it is made, not just one unit of it: a customer who paid for three
// units of which one was left would pay for goods that never existed, and the stock would stop at 0 to hide it.
Routine EmployeeMakeAndServeProduct::Prepare()
{
    co_await engine::Seconds(2);
    if (BusinessItemProductStock* stock = Display()) {
        if (!stock->CanSupply(_soldProductCount)) {
            hasEnoughStock = false;
        } else {
            madeFromBatch = stock->TakeFromShelf(_soldProductCount);
            madeFrom = stock;
            madeUnits = _soldProductCount;
            productPriceOnDisplay = stock->productPriceOnDisplay;
            hasEnoughStock = true;
        }
    }
    hasFinishedPreparingProduct = true;
}

// A workstation's screen.

void BusinessComputerManager::OnEnable()
{
    _audioSource = Owner().Get<engine::AudioSource>();
    if (const engine::Object* desk = Owner().Parent())
        _audioSourceParent = desk->Get<engine::AudioSource>();
    if (!animatingIconImg && holderObj)
        animatingIconImg = holderObj->Get<engine::MeshRenderer>();
}

std::string BusinessComputerManager::GetRandomScreenImg() const
{
    return computerScreens[Shared().Next(0, static_cast<int>(computerScreens.size()))];
}

void BusinessComputerManager::ActivateComputerScreen()
{
    _isActivated = true;
    if (holderObj)
        holderObj->SetActive(true);
    slideShow = StartRoutine(PlayComputerScreensChange());
    if (_audioSource)
        _audioSource->Play();
}

void BusinessComputerManager::DeactivateComputerScreen()
{
    if (_audioSource)
        _audioSource->Stop();
    if (_audioSourceParent)
        _audioSourceParent->PlayOneShot(_audioSourceParent->Clip());
    slideShow.Stop();
    _isActivated = false;
    shown.clear();
    if (holderObj)
        holderObj->SetActive(false);
}

Routine BusinessComputerManager::PlayComputerScreensChange()
{
    while (_isActivated) {
        co_await engine::Seconds(1);
        if (_isActivated) {
            shown = "Icons/BusinessIcons/BusinessComputerCodingScreens/" + GetRandomScreenImg();
            ShowPicture();
        }
    }
}

// The game ships no picture files, its art being built in code: each coding picture named under
// "Icons/BusinessIcons/BusinessComputerCodingScreens/" is drawn as a page of its own colour on the lit face, where the
// picture would have been loaded.
void BusinessComputerManager::ShowPicture() const
{
    static constexpr uint32_t Pages[] = {0x9FE3B5, 0x8EC5FF, 0xF7D774, 0xF2A7C3, 0xB9A6F5, 0x7FE0DC};
    engine::MeshRenderer* face = animatingIconImg.Get();
    if (!face)
        return;
    const auto found = std::ranges::find(computerScreens, std::string_view(shown).substr(shown.rfind('/') + 1));
    const auto page = static_cast<size_t>(found - computerScreens.begin()) % std::size(Pages);
    face->material.tint = engine::Color::FromHex(Pages[page]);
}

} // namespace TOVRENNA_FILES::Scripts
