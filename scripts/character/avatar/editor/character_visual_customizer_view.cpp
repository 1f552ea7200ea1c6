#include "scripts/character/avatar/editor/character_visual_customizer_view.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/keyboard.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/popups/model/popups.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {

namespace {

using View = CharacterVisualCustomizerView;
using Generator = CharacterGeneratorTovrenna;
using enum CharacterVisualCustomizerType;
using namespace SharedConstants::SceneNames;
namespace Limits = engine::FigureLimits;

// The body is seen through a field of view of 14 degrees and the face through one of 4.
constexpr float BodyFieldOfView = 14, FaceFieldOfView = 4;

// A new life is designed as the adult it will become.
constexpr int DesignAge = 21;

// The set-up that the figure keeps apart from every look file. The engine layer: the rig's own storage, under the
// empty name, is this one file of the data folder.
constexpr const char* FiguresOwnFile = "figure.json";

constexpr const char* MaleHair[] = {"Buzz Cut", "Crew Cut", "Side Part",    "Quiff",       "Spiky",    "Short Curls",
                                    "Afro",     "Bowl Cut", "Slicked Back", "Mohawk",      "Top Knot", "Surfer",
                                    "Locs",     "Curtains", "Flat Top",     "Messy Fringe"};
constexpr const char* FemaleHair[] = {"Long Straight", "Bob",        "Ponytail",         "High Bun",
                                      "Pigtails",      "Pixie",      "Long Waves",       "Afro",
                                      "Twin Braids",   "Space Buns", "Long with Fringe", "Shoulder Curls",
                                      "Side Braid",    "Box Braids", "Flicked Lob"};
constexpr const char* Beards[] = {"Stubble",    "Moustache", "Goatee",     "Short Beard", "Full Beard",
                                  "Chin Strap", "Handlebar", "Soul Patch", "Sideburns",   "Circle Beard"};

// The tabs' names, in the order of the panels.
constexpr const char* PanelNames[] = {"Body", "Face", "Hair", "Beard", "Colors"};
// In the order of LookColor.
constexpr std::pair<const char*, engine::Color Look::*> Colors[] = {{"Skin", &Look::skinColor},
                                                                    {"Eyes", &Look::eyeColor},
                                                                    {"Hair", &Look::hairColor},
                                                                    {"Underwear", &Look::underpantsColor}};

// The level of detail forced on the figure, 0 the finest: its label shows the number alone, beside the template's
// caption.
std::string DetailText(int level)
{
    return std::to_string(level);
}

std::string ReturnScene(const std::string& previous)
{
    if (previous == ViewCreateNewLifeScene || engine::Contains(previous, "House"))
        return ViewCreateNewLifeScene;
    return previous == CityGeneralPrototypeScene ? CityGeneralPrototypeScene : ViewMainScene;
}

} // namespace

View::Request& View::HandedOver()
{
    return engine::RunWide<Request>();
}

void View::HandOver(const Ref<TovrennaCharacter>& characterToUse, CharacterVisualCustomizerType type)
{
    SetCharacterToUse(characterToUse);
    HandedOver().characterVisualCustomizerType = type;
    HandedOver().previousSceneName = engine::World::SceneName();
}

// A hand-over made for the next editor while this one is still closing is that one's to take: a mend of an obvious
// fault, as clearing it whenever this view is disabled would open the next editor on no one.
void View::OnDisable()
{
    if (HandedOver().characterToUse == request.characterToUse)
        SetCharacterToUse(nullptr);
}

void View::OnDestroy()
{
    OnDisable();
}

// A salon or a clinic sends the player straight in, with no loading screen: only the cover that every change of scene
// has here, the engine's stand-in for a load at once, which keeps the long frame that builds the editor out of sight.
void View::Open(const Ref<TovrennaCharacter>& characterToUse, CharacterVisualCustomizerType type)
{
    HandOver(characterToUse, type);
    MainSceneTransitionManager::LoadScene(ViewCharacterVisualCustomizerScene, MainSceneTransitionManager::CoverSeconds);
}

void View::OpenForNewLife(GenderType gender)
{
    Globals().IS_COMING_BACK_FROM_CUSTOM_CHARACTER_TO_CUSTOM_NEW_LIFE = true;
    Globals().CUSTOMLIFE_GENDERTYPE = gender;
    HandOver(CharacterService::GET_MainCharacterData(), Full);
    MainSceneTransitionManager::LoadScene(ViewCharacterVisualCustomizerScene, 1);
}

void View::BuildScene()
{
    UIViewService::SpawnUIView<View>("Prefabs/UI/UIViewPrefabs/CharacterVisualCustomizerView", false);
    MainSceneTransitionManager::PlaySceneTransition();
    Globals().IS_INITIAL_START_SCENE = false;
}

void View::Awake()
{
    request = HandedOver();
    // Only the town's salon sends the player here from the city.
    if (ReturnScene(request.previousSceneName) == CityGeneralPrototypeScene)
        Globals().IS_COMING_FROM_HAIRDRESSER = true;
    goBackFaceCustomizerBtnObj = Find("GoBackFaceCustomizer");
    panelNameText = Find("PanelName");
    faceHolderObjects = Find("FaceTabs");
    hairHolderObjects = Find("HairTabs");
    otherHolderObjects = Find("OtherTabs");
    saveHolderObjects = Find("Save");
    lod_text = Find("Detail");
    sharePictureHolder = Find("SharePicture");
    HairPanelMale = Find("HairPanelMale");
    HairPanelFemale = Find("HairPanelFemale");
    BeardPanel = Find("BeardPanel");
    FaceEditPanel = Find("FaceEditPanel");
    BaseEditPanel = Find("BaseEditPanel");
    SkinColorPanel = Find("SkinColorPanel");
    EyeColorPanel = Find("EyeColorPanel");
    HairColorPanel = Find("HairColorPanel");
    UnderpantsColorPanel = Find("UnderpantsColorPanel");
    Root().Set("title", Title());
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    const auto& person = request.characterToUse;
    if (!person)
        return SupportPopup().LoadAndShowSupportPopupInfo("Something went wrong", "Please restart game.", "");

    isForNewLife = Globals().IS_COMING_BACK_FROM_CUSTOM_CHARACTER_TO_CUSTOM_NEW_LIFE;
    _genderType = isForNewLife ? Globals().CUSTOMLIFE_GENDERTYPE : person->Gender();
    constexpr std::array<const char*, 3> ModeNames = {"Full", "HairDresser", "PlasticSurgery"};
    engine::Log(std::string("CharacterVisualCustomizerType: ") +
                ModeNames.at(static_cast<size_t>(request.characterVisualCustomizerType)));
    age = isForNewLife ? DesignAge : person->Age();
    // The person's look file is put on as it stands; without one the figure keeps the default look until the first
    // save, and opening the editor writes nothing.
    const Look byDefault = Look::Default(BodyOf(_genderType));
    draft = isForNewLife ? byDefault
                         : SaveLoadCharacterJSON::Instance().LoadSetup(person->IdentityString()).value_or(byDefault);

    // The engine layer: a figure is built for its body, so the booth seats the figure of _genderType alone in place of
    // a male and a female rig of which one is hidden.
    booth = engine::Object::Create("Mirror", &Owner()).Add<FigureBooth>();
    booth->Seat(_genderType).SetAge(age);
    _virtualCam = &booth->GetCamera();
    _virtualCam->ShowIn(Find("Figure"));
    for (const LookColor part : {LookColor::Skin, LookColor::Eye, LookColor::Hair, LookColor::Underpants}) {
        SwatchOf(part) = draft.*Colors[static_cast<size_t>(part)].second;
        colorPickers.push_back(std::make_unique<ColorPickerCustomizer>(*this, ColorPanelOf(part), part));
    }
    SetupControls();
    OpenFirstPanel();
}

// The scene shows the body's sliders in the full editor. At the hairdresser's the body's sliders are hidden, a mend of
// an obvious fault: a haircut that could reshape the body, its height and its head, and save them, is plainly not a
// haircut.
void View::OpenFirstPanel()
{
    switch (request.characterVisualCustomizerType) {
    case Full: return ShowBaseEdit();
    case HairDresser:
        HairPanel_Select(true);
        panelNameText.SetText("HAIR CUSTOMIZER");
        return;
    case PlasticSurgery:
        ShowFaceEdit();
        saveHolderObjects.SetVisible(true);
        return;
    }
}

void View::SetupControls()
{
    if (request.characterVisualCustomizerType == Full)
        Root().Set("subtitle", "Changes are kept only when you save");
    engine::Keyboard::LetterPressed.Subscribe(*this, [this](char letter) {
        if (letter == 'H')
            ToggleInterface();
    });
    Find("Share").OnTap([this] { ShowShare(); });
    Find("Randomize").OnTap([this] { Randomize(); });
    goBackFaceCustomizerBtnObj.OnTap([this] { ShowBaseEdit(); });
    Find("LoadFromFile").OnTap([this] { LoadFromFile(); });
    Find("ClearFromFile").OnTap([this] { ClearFromFile(); });
    saveHolderObjects.OnTap([this] { SaveToFile(); });
    lod_text.SetText(DetailText(lodIndex)).OnTap([this] { Lod_Event(1); });
    Find("DetailDown").OnTap([this] { Lod_Event(-1); });
    Find("DetailUp").OnTap([this] { Lod_Event(1); });

    SetupTabs();
}

// The face's group holds the body's and the face's tabs, the hair's the hair's and (for a man, whose editor has a beard
// panel) the beard's, and the other group the colours', each with its swatch. The full editor shows every group, the
// hairdresser the hair's alone, and the surgeon none.
void View::SetupTabs()
{
    const auto fill = [this](Widget group, std::vector<Panel> panels) {
        const int count = static_cast<int>(panels.size());
        group.Set("columns", count).SetRows(count, [this, panels](Widget tab, int index) {
            const Panel own = panels.at(index);
            const char* name = PanelNames[static_cast<size_t>(own)];
            tab.SetName(fmt::format("{}Tab", name)).SetText(name).SetSelected(own == editPanel || own == openPanel);
            tab.OnTap([this, own] { Switch(own); });
        });
    };
    fill(faceHolderObjects, {Panel::Body, Panel::Face});
    fill(hairHolderObjects,
         _genderType == GenderType::Male ? std::vector{Panel::Hair, Panel::Beard} : std::vector{Panel::Hair});
    // The age rule: the underwear's colour, the last tab, undresses the figure in the mirror, and is offered to adults
    // only.
    const int colours = static_cast<int>(std::size(Colors)) - !IsAdult();
    otherHolderObjects.Set("columns", colours).SetRows(colours, [this](Widget tab, int index) {
        const auto own = static_cast<LookColor>(index);
        const bool isOpen = openPanel == Panel::Colors && color == own;
        tab.SetName(fmt::format("{}Color", Colors[index].first)).SetText(Colors[index].first);
        tab.SetSelected(isOpen).Set("swatch", SwatchOf(own)).OnTap([this, own, isOpen] {
            VisibleColorPanel(own, !isOpen);
        });
    });
    const auto mode = request.characterVisualCustomizerType;
    Find("TabLine").SetVisible(mode != PlasticSurgery);
    faceHolderObjects.SetVisible(mode == Full);
    hairHolderObjects.SetVisible(mode != PlasticSurgery);
    otherHolderObjects.SetVisible(mode == Full);
}

void View::RefreshTabs()
{
    for (const Widget& group : {faceHolderObjects, hairHolderObjects, otherHolderObjects})
        group.RefreshRows();
}

void View::HideAllPanels()
{
    openPanel.reset();
    for (const Widget& panel : {SkinColorPanel, EyeColorPanel, HairColorPanel, UnderpantsColorPanel, BeardPanel,
                                HairPanelMale, HairPanelFemale})
        panel.SetVisible(false);
    ShowOpenPanel();
}

void View::VisibleColorPanel(LookColor palette, bool isShown)
{
    HideAllPanels();
    if (!isShown)
        return;
    color = palette;
    openPanel = Panel::Colors;
    ShowOpenPanel();
}

void View::HairPanel_Select(bool isShown)
{
    HideAllPanels();
    if (!isShown)
        return;
    openPanel = Panel::Hair;
    ShowOpenPanel();
}

// A woman's editor has no beard panel, and then nothing is shown.
void View::BeardPanel_Select(bool isShown)
{
    HideAllPanels();
    if (!isShown || _genderType != GenderType::Male)
        return;
    openPanel = Panel::Beard;
    ShowOpenPanel();
}

// The way back to the body is the full editor's, and shows with the face panel it belongs to; the hairdresser's and the
// surgeon's editors hide it.
void View::ShowFaceEdit()
{
    editPanel = Panel::Face;
    FaceEditPanel.SetVisible(true);
    BaseEditPanel.SetVisible(false);
    saveHolderObjects.SetVisible(false);
    goBackFaceCustomizerBtnObj.SetVisible(request.characterVisualCustomizerType == Full);
    panelNameText.SetText("FACE CUSTOMIZER");
    _virtualCam->fieldOfView = FaceFieldOfView;
    ShowSliders();
}

void View::ShowBaseEdit()
{
    editPanel = Panel::Body;
    FaceEditPanel.SetVisible(false);
    BaseEditPanel.SetVisible(true);
    saveHolderObjects.SetVisible(true);
    goBackFaceCustomizerBtnObj.SetVisible(false);
    panelNameText.SetText("BASE CUSTOMIZER");
    _virtualCam->fieldOfView = BodyFieldOfView;
    ShowSliders();
}

// The body's and the face's are tabs that switch to their panel; a style's or the colours' tab shows its panel over
// the sliders, and hides it when tapped again.
void View::Switch(Panel chosen)
{
    const bool isShown = openPanel != chosen;
    switch (chosen) {
    case Panel::Body: return ShowBaseEdit();
    case Panel::Face: return ShowFaceEdit();
    case Panel::Hair: return HairPanel_Select(isShown);
    case Panel::Beard: return BeardPanel_Select(isShown);
    case Panel::Colors: return VisibleColorPanel(color, isShown);
    }
}

// Each press of H flips canvasVisible. The interface goes by the figure being shown on a canvas of its own, alone,
// rather than by the screen's canvas being switched off: the engine layer, whose 3D picture is drawn inside the
// screen's canvas rather than behind it, so switching that canvas off would hide the figure with it.
void View::ToggleInterface()
{
    canvasVisible = !canvasVisible;
    if (const auto shown = std::exchange(figureAlone, nullptr))
        shown->Owner().Destroy();
    if (!canvasVisible)
        figureAlone = engine::Canvas::Spawn("Prefabs/UI/UIViewPrefabs/FigureAloneView", &Owner());
    _virtualCam->ShowIn(figureAlone ? figureAlone->Find("Figure") : Find("Figure"));
}

bool View::IsAdult() const
{
    return age >= engine::Figure::AdultAge;
}

const char* View::Title() const
{
    return request.characterVisualCustomizerType == Full          ? "Character Customizer"
           : request.characterVisualCustomizerType == HairDresser ? "Hair Dresser"
                                                                  : "Plastic Surgery";
}

// A hat comes off for the hair, and an adult's clothes for the underwear, but only in the mirror: a mend of an obvious
// fault, as a hair style, a hair colour or an underwear colour chosen under a hat or clothes would change nothing the
// player can see. The saved look keeps its hat and clothes.
void View::ShowDraft()
{
    engine::Figure& figure = *booth->Sitter();
    // The panel shown over the sliders is the one the player looks at.
    const Panel panel = openPanel.value_or(editPanel.value_or(Panel::Hair));
    const bool showsUnderwear = panel == Panel::Colors && color == LookColor::Underpants;
    figure.Apply(draft);
    if (showsUnderwear)
        Generator().CreateOutfit_Naked(figure.Edit(), _genderType, age);
    if (panel != Panel::Body)
        figure.Edit().hat = Look::NoItem;

    // The figure is aimed by framing a point of it, the body's middle or the head, in place of a vertical aim offset of
    // 0 for the body and 0.15 for the face: the engine layer, whose camera is no virtual camera with an aim offset, so
    // the booth stands it back from the point it frames.
    const float head = figure.HeadHeight();
    if (panel == Panel::Body || showsUnderwear) {
        const float room = std::max(figure.HeadCenter().y + head, IsAdult() ? 1.95f : 0);
        booth->Frame({0, room / 2, 0}, 1.08f * room);
    } else {
        booth->Frame({0, figure.HeadCenter().y, 0}, (panel == Panel::Face ? 1.7f : 2.1f) * head);
    }
}

Widget View::ColorPanelOf(LookColor part) const
{
    const std::array panels{SkinColorPanel, EyeColorPanel, HairColorPanel, UnderpantsColorPanel};
    return panels.at(static_cast<size_t>(part));
}

engine::Color& View::SwatchOf(LookColor part)
{
    static constexpr engine::Color View::*Swatches[] = {&View::SkinColorButtonColor, &View::EyeColorButtonColor,
                                                        &View::HairColorButtonColor, &View::UnderpantsColorButtonColor};
    return this->*Swatches[static_cast<size_t>(part)];
}

void View::ShowSliders()
{
    RefreshTabs();
    editPanel == Panel::Face ? ShowDials(FaceEditPanel, FaceDials()) : ShowDials(BaseEditPanel, BodyDials());
    ShowDraft();
}

void View::ShowOpenPanel()
{
    RefreshTabs();
    Root().Set("panelOpen", openPanel.has_value());
    if (openPanel == Panel::Hair)
        _genderType == GenderType::Male ? ShowStyles(HairPanelMale, MaleHair, &Look::hair)
                                        : ShowStyles(HairPanelFemale, FemaleHair, &Look::hair);
    else if (openPanel == Panel::Beard)
        ShowStyles(BeardPanel, Beards, &Look::beard);
    else if (openPanel == Panel::Colors)
        ShowColors();
    ShowDraft();
}

// A look put on anew shows in every panel on screen.
void View::ShowAnew()
{
    if (editPanel)
        ShowSliders();
    ShowOpenPanel();
}

bool View::IsMaleOrFemale() const
{
    return _genderType == GenderType::Male || _genderType == GenderType::Female;
}

// Each slider's handler puts its slider's present value on the figure.
void View::ChangeRig(float& shape, engine::Widget slider)
{
    if (!IsMaleOrFemale())
        return;
    shape = static_cast<float>(slider.Value());
    ShowDraft();
}

void View::BodyFat()
{
    ChangeRig(draft.fat, fatSlider);
}

void View::BodyMuscles()
{
    ChangeRig(draft.muscles, musclesSlider);
}

void View::BodyThin()
{
    ChangeRig(draft.thin, thinSlider);
}

void View::BodySlimness()
{
    ChangeRig(draft.slimness, slimnessSlider);
}

// The engine layer: the figure's body and the shirt it wears are shaped from one anatomy, so the breast size goes to
// the figure once, where a rig takes it on its chest, stomach and head parts and on the shirt apart.
void View::BodyBreast()
{
    ChangeRig(draft.breastSize, breastSlider);
}

void View::SetHeight()
{
    ChangeRig(draft.height, heightSlider);
}

void View::SetHeadSize()
{
    ChangeRig(draft.headSize, headSizeSlider);
}

void View::SetHeadOffset()
{
    ChangeRig(draft.headOffset, headOffsetSlider);
}

void View::SetFaceShape(int number)
{
    ChangeRig(draft[static_cast<engine::FaceShape>(number)], faceShapeSliders.at(static_cast<size_t>(number)));
}

// The sliders are rows of a list, made as they come into sight, so each slider field is bound as its row is: the
// engine layer, whose lists create only the rows in sight.
std::vector<View::Dial> View::BodyDials()
{
    std::vector<Dial> dials;
    const auto add = [&](const char* label, engine::GeneratorSettings::Range range, float value, Widget& slider,
                         void (View::*handler)()) {
        dials.push_back({engine::Replace(label, " ", ""), label, range.min, range.max, value, &slider,
                         [this, handler] { (this->*handler)(); }});
    };
    // The slider panels of muscles and thinness (a man's) and of slimness and breast size (a woman's) are rows of the
    // body's list, offered or not as the gender says: the engine layer, whose list makes the rows it is given rather
    // than keeping a hidden one of each.
    add("Fat", Limits::BodyShape, draft.fat, fatSlider, &View::BodyFat);
    if (_genderType == GenderType::Male) {
        add("Muscles", Limits::BodyShape, draft.muscles, musclesSlider, &View::BodyMuscles);
        add("Thin", Limits::BodyShape, draft.thin, thinSlider, &View::BodyThin);
    } else {
        add("Slimness", Limits::BodyShape, draft.slimness, slimnessSlider, &View::BodySlimness);
        // The age rule: a girl is offered no breast slider, only a woman.
        if (IsAdult())
            add("Breast", Limits::BodyShape, draft.breastSize, breastSlider, &View::BodyBreast);
    }
    add("Height", Limits::Height, draft.height, heightSlider, &View::SetHeight);
    add("Head Size", Limits::HeadSize, draft.headSize, headSizeSlider, &View::SetHeadSize);
    add("Neck Length", Limits::HeadOffset, draft.headOffset, headOffsetSlider, &View::SetHeadOffset);
    return dials;
}

std::vector<View::Dial> View::FaceDials()
{
    std::vector<Dial> dials;
    faceShapeSliders.resize(engine::FaceShapeCount);
    for (int number = 0; number < engine::FaceShapeCount; ++number) {
        const auto shape = static_cast<engine::FaceShape>(number);
        const std::string name = engine::Replace(engine::NameOf(shape), "_", "");
        dials.push_back({name, TovrennaUtilities::SplitCamelCase(name), Limits::Of(shape).min, Limits::Of(shape).max,
                         draft[shape], &faceShapeSliders.at(static_cast<size_t>(number)),
                         [this, number] { SetFaceShape(number); }});
    }
    return dials;
}

void View::ShowDials(Widget panel, std::vector<Dial> dials)
{
    const int count = static_cast<int>(dials.size());
    panel.SetVisible(true).SetRows(count, [dials = std::move(dials)](Widget row, int index) {
        const Dial& dial = dials.at(index);
        const Widget slider = row.SetText(dial.label).Set("name", dial.name).Find(dial.name);
        slider.Set("from", dial.from).Set("to", dial.to).SetValue(dial.value);
        *dial.slider = slider;
        slider.OnChanged(dial.handler);
    });
}

void View::HairChange_Event(int item)
{
    ChangeStyle(draft.hair, item);
}

void View::BeardChange_Event(int item)
{
    ChangeStyle(draft.beard, item);
}

void View::ChangeStyle(int& worn, int item)
{
    worn = item;
    for (const Widget& panel : {HairPanelMale, HairPanelFemale, BeardPanel})
        panel.Find("StyleGrid").RefreshRows();
    ShowDraft();
}

// Each style carries its item number, from None (no item) on.
void View::ShowStyles(Widget panel, std::span<const char* const> names, int Look::*worn)
{
    panel.SetVisible(true);
    const bool isHair = worn == &Look::hair;
    panel.Find("StyleGrid").SetRows(static_cast<int>(names.size()) + 1, [=, this](Widget button, int index) {
        const int item = index - 1;
        button.SetText(item == Look::NoItem ? "None" : names[item]).SetSelected(draft.*worn == item);
        button.OnTap([=, this] { isHair ? HairChange_Event(item) : BeardChange_Event(item); });
    });
}

void View::ShowColors()
{
    ColorPanelOf(color).SetVisible(true);
    ShowDraft();
}

void View::SetNewSkinColor(engine::Color picked)
{
    SetNewColor(LookColor::Skin, picked);
}

void View::SetNewEyeColor(engine::Color picked)
{
    SetNewColor(LookColor::Eye, picked);
}

void View::SetNewHairColor(engine::Color picked)
{
    SetNewColor(LookColor::Hair, picked);
}

void View::SetNewUnderpantsColor(engine::Color picked)
{
    SetNewColor(LookColor::Underpants, picked);
}

// A colour's swatch is its tab's, painted with the colour picked last whatever the gender.
void View::SetNewColor(LookColor part, engine::Color picked)
{
    SwatchOf(part) = picked;
    if (IsMaleOrFemale())
        draft.*Colors[static_cast<size_t>(part)].second = picked;
    otherHolderObjects.RefreshRows();
    ShowDraft();
}

// The screenshot shows in the share picture once it is taken, and goes to the share sheet.
void View::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePictureShownIn(sharePictureHolder);
}

void View::Lod_Event(int step)
{
    constexpr int Levels = engine::Figure::DetailLevels;
    lodIndex += step;
    lodIndex = lodIndex < 0 ? Levels - 1 : lodIndex >= Levels ? 0 : lodIndex;
    lod_text.SetText(DetailText(lodIndex));
    if (IsMaleOrFemale())
        booth->Sitter()->ForceDetailLevel(lodIndex);
}

void View::LoadFromFile()
{
    draft = Look::FromJson(engine::DataFolder::Read(FiguresOwnFile).value_or("{}")).value_or(draft);
    ShowAnew();
}

void View::ClearFromFile()
{
    std::error_code mayBeMissing;
    std::filesystem::remove(engine::DataFolder::PathOf(FiguresOwnFile), mayBeMissing);
    draft = Look::Default(BodyOf(_genderType));
    ShowAnew();
}

void View::Randomize()
{
    VibrationService::Instance().VibrateHaptic();
    if (!IsMaleOrFemale())
        return;
    switch (request.characterVisualCustomizerType) {
    case Full: Generator().GenerateRandomCharacterBody(draft, _genderType, RaceType::Other); break;
    case HairDresser: Generator().GenerateRandomHair(draft, _genderType); break;
    case PlasticSurgery: Generator().GenerateRandomFace(draft, _genderType); break;
    }
    ShowAnew();
}

void View::SaveToFile()
{
    VibrationService::Instance().VibrateHaptic();
    const bool isFull = request.characterVisualCustomizerType == Full;
    ConfirmDialogUI::AskWithHaptic(
        {.Title = isFull ? "Save & Continue" : "Save",
         .Message = isFull ? "Do you want to SAVE and continue?" : "Do you want to SAVE and go back?",
         .PositiveButtonText = "SAVE",
         .NegativeButtonText = "Cancel",
         .PositiveButtonClickAction = [view = Handle(this)] {
             view->Save();
             view->ReturnToPreviousScene();
         }});
}

// A look edited for a person, the player's own included, is theirs, a mend of an obvious fault: saving the player's
// own look under the next life's name, and marking a look chosen for the next life after any full edit, would leave
// the edited face unchanged and slip a stale or missing look into the next new life. Only the look designed from the
// new-life menu is the next life's, and only it sets the mark.
void View::Save() const
{
    if (!IsMaleOrFemale())
        return;
    // Opened on someone of the life, the main character from Power Mode included, the editor saves that person's look.
    if (!isForNewLife)
        return Looks::Save(request.characterToUse, draft);
    Globals().IS_CUSTOM_CHARACTER_SELECTED = true;
    SaveLoadCharacterJSON::Instance().SaveSetup(draft, Looks::NextLife);
}

void View::CloseBtnClicked()
{
    ConfirmDialogUI::AskWithHaptic(
        {.Title = fmt::format("Close {}", Title()),
         .Message = fmt::format("Do you want to close {}?", Title()),
         .PositiveButtonClickAction = [view = Handle(this)] { view->ReturnToPreviousScene(); }});
}

// The cover closes, and a second on the scene gone back to is made. The engine layer: our scenes are built by code and
// are ready a frame after they are asked for, so the scene is asked for as the cover's wait ends rather than loaded
// in the background, held, from the editor's start (no _asyncOperation is kept).
void View::ReturnToPreviousScene() const
{
    MainSceneTransitionManager::LoadScene(ReturnScene(request.previousSceneName), 1);
}

} // namespace TOVRENNA_FILES::Scripts
