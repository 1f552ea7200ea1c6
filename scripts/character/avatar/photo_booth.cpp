#include "scripts/character/avatar/photo_booth.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/window.h"
#include "scripts/character/avatar/character_aging_logic.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/image_service.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/warlord/records/warlord_types.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Booth = CharacterAvatarGeneratorPhotoBoothService;
using Person = Ref<TovrennaCharacter>;

constexpr int PortraitPixels = 256;

// A widget that shows a stand-in.
struct Vacancy {
    engine::Widget image;
    engine::Lifetime::Watch whileBound;
    Person person;
};

struct Studio {
    static Studio& Get() { return engine::RunWide<Studio>(); }

    std::deque<Person> sitters;
    std::vector<Vacancy> vacancies;
    engine::Task session;
    Handle<CenterCameraAtCharFaceNEW> booth;
    Handle<CenterCameraAtCharFace> display;
};

// A seat of the booth, under its holder, which is shown for as long as anyone sits.
template <class Kind>
Kind& Open(Handle<Kind>& booth)
{
    if (!booth) {
        Booth& service = Booth::Instance();
        service.holderObj->SetActive(true);
        booth = engine::Object::Create("Seat", service.holderObj.Get()).Add<Kind>();
    }
    return *booth;
}

// A mend of an obvious fault: the holder is hidden once nobody sits, so a queue that ends while a close-up is on show
// does not blank the close-up.
void HideHolderWhenEmpty()
{
    const Studio& studio = Studio::Get();
    if (studio.booth || studio.display)
        return;
    if (const auto booth = engine::RunWide<Handle<Booth>>(); booth && booth->holderObj)
        booth->holderObj->SetActive(false);
}

bool IsBaby(const Person& person)
{
    return person->Age() < CharacterAgingLogic::FirstAvatarAge;
}

bool IsNewAcquaintance(const Person& person)
{
    using enum RelationshipType;
    constexpr RelationshipType Kinds[] = {
        Coworker,          Boss,         Manager,  Classmate, Teacher,          Professor,           Friend,
        Girlfriend,        Boyfriend,    Employee, Stranger,  WarlordPersonnel, ActorProductionTeam, MusicianBandMember,
        ActorAgentManager, ActorDirector};
    return std::ranges::count(Kinds, person->RelationType()) > 0 &&
           !person->CharacterVisualAvatarData()->IsVisualNeedsToBeAgedUp();
}

const char* StandIn(const Person& person)
{
    if (person->Age() < engine::Figure::AdultAge)
        return person->IsMale() ? "emoji:👦" : "emoji:👧";
    if (person->Age() < 60)
        return person->IsMale() ? "emoji:👨" : "emoji:👩";
    return person->IsMale() ? "emoji:👴" : "emoji:👵";
}

// The look goes on and the picture is taken within one call, so a portrait can never show the next in line.
std::optional<engine::Picture> Photograph(const Person& person)
{
    constexpr float FriendlySmile = 45;
    Look look = Looks::Of(person);
    look.smile = std::max(look.smile, FriendlySmile);

    CenterCameraAtCharFaceNEW& booth = Open(Studio::Get().booth);
    engine::Figure& figure = booth.Seat(person->Gender());
    figure.Apply(look);
    figure.SetAge(person->Age());
    // The booth hands the model and the age over to its framing, which writing the portrait sets back.
    Globals().CREATELIFE_CAMERA_POSITION_OBJECT_NUM = figure.Body() == engine::BodyType::Male ? 1 : 2;
    Globals().CREATELIFE_CAMERA_POSITION_OBJECT_AGE = person->Age();
    booth.FollowHandOver();
    figure.SetBlinking(false);
    figure.Bake();
    return booth.GetCamera().Snap(PortraitPixels, PortraitPixels);
}

void FillVacancies(const Person& person)
{
    std::erase_if(Studio::Get().vacancies, [&](const Vacancy& vacancy) {
        if (vacancy.whileBound.Alive() && vacancy.person == person)
            ImageService::LoadAvatarImage(person->IdentityString(), vacancy.image);
        return !vacancy.whileBound.Alive() || vacancy.person == person;
    });
}

// A match's live score is watched frame by frame, and a portrait's frame, the first of which also opens the studio,
// would stall it.
bool IsMatchOnScreen()
{
    const auto* popup = engine::World::Find<MainPopupView>();
    return popup && popup->IsHostingSportsMatch();
}

// Those whom a screen is waiting for go first. A portrait costs a frame of its own, so none is taken while the player
// is tapping or watching a match, and its file is made on the writer's thread while the next frame is drawn. The engine
// layer: the looks were made in the queue's order as it was handed over, and only the pictures are taken here, each in
// a frame drawn for it, so the order of the pictures is the frames' to choose, not the queue's.
Routine RunTheQueueOfCharacters()
{
    constexpr float QuietSeconds = 0.4f;
    Studio& studio = Studio::Get();
    while (!studio.sitters.empty()) {
        co_await engine::NextFrame();
        if (engine::Window::SecondsSinceTouch() < QuietSeconds || IsMatchOnScreen())
            continue;
        const Person person = studio.vacancies.empty() ? studio.sitters.front() : studio.vacancies.front().person;
        std::erase(studio.sitters, person);
        engine::Guarded("a portrait", [&] {
            if (auto picture = Photograph(person))
                ImageService::SavePNGLater(person->IdentityString(), std::move(*picture));
        });
        co_await engine::NextFrame();
        FillVacancies(person);
    }
    if (const auto booth = std::exchange(studio.booth, nullptr))
        booth->Owner().Destroy();
    HideHolderWhenEmpty();
    engine::Camera::EndPictureSession();
}

void DressForRole(Look& look, GenderType gender, PersonnelType role)
{
    using enum PersonnelType;
    switch (role) {
    case Soldier:
    case HeavyGunner: return CharacterGeneratorTovrenna().CreateOutfit_SWAT(look, gender, true);
    case Sniper: return CharacterGeneratorTovrenna().CreateOutfit_PersonnelSniper(look, gender, true);
    case Engineer: return CharacterGeneratorTovrenna().CreateOutfit_Builder(look, gender);
    case Scout:
    case Pilot:
    case Infiltrator: return CharacterGeneratorTovrenna().CreateOutfit_SWAT(look, gender, false);
    case Negotiator:
        return gender == GenderType::Male ? CharacterGeneratorTovrenna().CreateOutfit_ManSuit(look, gender)
                                          : CharacterGeneratorTovrenna().CreateOutfit_LadyDress(look, gender);
    case Hacker: return CharacterGeneratorTovrenna().CreateOutfit_PersonnelHacker(look, gender);
    case Dead: return;
    }
}

} // namespace

Booth& Booth::Instance()
{
    if (const auto booth = engine::RunWide<Handle<Booth>>())
        return *booth;
    return engine::Object::Create("PhotoBooth").Add<Booth>();
}

// The booth made last wins. Its holder is hidden until someone sits.
void Booth::Awake()
{
    engine::RunWide<Handle<Booth>>() = this;
    holderObj = &engine::Object::Create("Holder", &Owner());
    holderObj->SetActive(false);
}

void ShowPortrait(const Person& person, engine::Widget image, bool showsStandIn)
{
    auto& vacancies = Studio::Get().vacancies;
    std::erase_if(vacancies, [&](const Vacancy& vacancy) { return vacancy.image == image; });
    image.SetVisible(true);
    if (IsBaby(person)) {
        image.SetImage(CharacterAgingLogic::BabyIconOf(*person));
        return;
    }

    const bool hasPortrait = ImageService::LoadAvatarImage(person->IdentityString(), image);
    if (!hasPortrait && showsStandIn)
        image.SetImage(StandIn(person));
    if (image && engine::Camera::CanDraw() && (!hasPortrait || CharacterAgingLogic::IsDue(*person))) {
        vacancies.push_back({image, image.WhileBound().Watched(), person});
        Booth::Instance().TakePortraitSoon(person);
    }
}

// A look is made or aged as data, so the queue is worked through at once rather than by a routine of its own
// (CreateOrAgeUpCharacterAvatarVisualEnumerator, with 0.1 s before each portrait and 0.3 s between people): the engine
// layer, whose looks are data that a figure takes only when it is drawn and whose camera draws its picture in the call
// that asks for it, so no wait is needed for a rig or a render texture to be drawn. Only the portraits wait, for quiet
// frames, in RunTheQueueOfCharacters.
void Booth::CreateOrAgeUpCharacterAvatarVisualRelationshipsOfMainCharacter(std::deque<Person>& charactersQueue)
{
    for (const Person& person : std::exchange(charactersQueue, {})) {
        const bool isNew = IsNewAcquaintance(person);
        const std::string& name = person->CharacterPersonalData()->FirstName();
        const std::string_view relation = engine::NameOf(person->RelationType());
        if (isNew)
            engine::Log(fmt::format("Creating visual avatar: {} ({})", name, relation));
        else
            engine::Log(fmt::format("Aging up visual avatar: {} ({})", name, relation));
        // A baby is shown by its icon, and has no look to make.
        if (IsBaby(person))
            continue;

        // The engine layer: a look is data, made when it is first read, where the original engine's rig had to be
        // given one to be photographed. So whoever has no look yet gets one of their own when their portrait is taken,
        // which without a display may be never; a look drawn here would draw its race and skin from the shared random
        // source, and change the rest of the year's story, for no picture. A mend of an obvious fault with it: one who
        // was due an age-up with no look of their own took the look that the rig showed last, another person's face.
        if (!SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(person->IdentityString()))
            TakePortraitSoon(person);
        else if (isNew)
            CreateCharacterVisualAvatarData(person);
        else
            AgeUpCharacterVisualData(person);
    }
}

void Booth::CreateCharacterVisualAvatarData(const Person& character)
{
    if (IsBaby(character))
        return;
    Looks::Renew(character);
    TakePortraitSoon(character);
}

void Booth::AgeUpCharacterVisualData(const Person& character)
{
    if (IsBaby(character))
        return;
    Looks::Of(character);
    TakePortraitSoon(character);
}

void Booth::CreatePrivateMilitaryCompanyCharacter(Look& look, const TovrennaCharacter& character)
{
    const std::string& title = character.CharacterOccupationData()->OccupationTitle();
    for (int number = 0; number <= static_cast<int>(PersonnelType::Dead); ++number)
        if (const auto role = static_cast<PersonnelType>(number);
            engine::ToLower(engine::NameOf(role)) == engine::ToLower(title))
            return DressForRole(look, character.Gender(), role);
    engine::Log("Invalid role type: " + title);
}

void Booth::CreateNewBornBabyVisual(const Person& baby, const Person& father, const Person& mother)
{
    if (!baby)
        return;
    // With one parent unknown both halves come from the other; with neither, from the plain man and woman that the
    // booth's figures are before anyone's look is put on them. The parents' looks are mixed as data, with no man and
    // woman made from the character templates at the booth's anchors and no waits of 0.5 s and 2 s for them to stand
    // and go: the engine layer, whose looks are data that need no figure on show to be read or mixed.
    const Person& known = father ? father : mother;
    const Look his = known ? Looks::Of(known) : Look::Default(engine::BodyType::Male);
    const Look hers = mother ? Looks::Of(mother) : known ? Looks::Of(known) : Look::Default(engine::BodyType::Female);
    Look look = CharacterAgingLogic::Instance().CreateNewCharacterVisualFromParentsDNA(
        baby->Gender(), his, hers, *CharacterService::GET_MainCharacterData()->CharacterParentsData());
    CharacterGeneratorTovrenna().GenerateClothesForCharacterNEW(look, baby->Gender());
    CharacterGeneratorTovrenna().KeepChildInFlatShoes(look, baby->Gender(), baby->Age());
    Looks::Save(baby, look);
}

void Booth::CreateMainCharacterVisualAvatarDataAfterChoosingOutOf3(const Person& character)
{
    Globals().IS_CUSTOM_CHARACTER_SELECTED = true;
    SaveLoadCharacterJSON::Instance().SaveSetup(Looks::Of(character), Looks::NextLife);
}

void Booth::SetupCharacterVisualAvatarForDisplay(const Person& character, engine::Widget window)
{
    CenterCameraAtCharFace& booth = Open(Studio::Get().display);
    // The model and the age are handed over for the framing, as for a portrait; the display's own camera frames from
    // the person's gender and age as it shows them.
    Globals().CREATELIFE_CAMERA_POSITION_OBJECT_NUM = character->IsMale() ? 1 : 2;
    Globals().CREATELIFE_CAMERA_POSITION_OBJECT_AGE = character->Age();
    // The engine layer: a look is data, made or brought up to the person's age when it is first read, so the one read
    // here is written only when the person had none, or was due the look of a new age, where the rig showed the file
    // as it stood.
    booth.Show(*character, Looks::Of(character));
    booth.GetCamera().ShowIn(window);
}

void Booth::HideHolderObj()
{
    if (const auto booth = std::exchange(Studio::Get().display, nullptr))
        booth->Owner().Destroy();
    HideHolderWhenEmpty();
}

void Booth::TakePortraitSoon(const Person& person)
{
    Studio& studio = Studio::Get();
    if (!engine::Camera::CanDraw() || IsBaby(person) || std::ranges::count(studio.sitters, person) > 0)
        return;
    studio.sitters.push_back(person);
    if (!studio.session.IsRunning())
        studio.session = engine::StartRoutine(engine::WholeRun(), RunTheQueueOfCharacters());
}

} // namespace TOVRENNA_FILES::Scripts
