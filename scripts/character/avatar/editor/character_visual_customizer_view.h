#pragma once

#include "engine/render/camera.h"
#include "scripts/character/avatar/editor/color_picker_customizer.h"
#include "scripts/foundation/views/ui_view.h"

#include <array>
#include <memory>
#include <optional>

namespace TOVRENNA_FILES::Scripts {

class FigureBooth;
class TovrennaCharacter;

enum class CharacterVisualCustomizerType { Full, HairDresser, PlasticSurgery };

// The appearance editor: a scene of its own, which returns to the one that opened it, through the engine's scene load
// and its cover.
//
// Under the figure are the sliders of the body (BaseEditPanel) or of the face (FaceEditPanel, for which the camera
// closes in on the head and the save button is put away), and over them, while it is open, the hair styles of the
// person's gender (HairPanelMale or HairPanelFemale), the beards of a man (BeardPanel), or one of the four colour
// panels. The tabs and buttons reach them through the panel switches
// (HideAllPanels, HairPanel_Select, BeardPanel_Select, VisibleSkinColorPanel and its kin, ShowFaceEdit, ShowBaseEdit):
// a style's or a colour's switch hides the other styles' and colours' panels and shows its own, and the face's and the
// base's swap the sliders. Each slider is a Dial whose handler (BodyFat, SetHeadSize, SetFaceShape and the rest) puts
// its value in the draft look; a style's tap puts on that hair or beard (HairChange_Event, BeardChange_Event). Each
// colour panel is a palette for its part (skin, eyes, hair, underpants), whose tab's swatch shows the colour last
// picked; a finger on it moves the cursor mark and the preview, and lifting it picks the colour
// (ColorPickerCustomizer). The person edited comes with Open and is kept in the request.
class CharacterVisualCustomizerView : public UIView {
public:
    // For a person's own look, or for that of the next new life, after which the new-life menu opens again.
    static void Open(const Ref<TovrennaCharacter>& characterToUse, CharacterVisualCustomizerType type);
    // Names whose look the editor opens with, and where it goes back to, for an opener that loads the scene itself.
    static void HandOver(const Ref<TovrennaCharacter>& characterToUse, CharacterVisualCustomizerType type);
    static void OpenForNewLife(GenderType gender);
    // The person whose look is edited, handed over with the mode and the scene to go back to; it is let go when the
    // editor closes.
    static void SetCharacterToUse(const Ref<TovrennaCharacter>& character) { HandedOver().characterToUse = character; }
    static void BuildScene();

    // The look as edited so far.
    const Look& Draft() const { return draft; }

    // The sliders' handlers, each of which puts its slider's value on the figure of a man or a woman.
    void BodyFat();
    void BodyMuscles();
    void BodyThin();
    void BodySlimness();
    void BodyBreast();
    void SetHeight();
    void SetHeadSize();
    void SetHeadOffset();
    void SetFaceShape(int number);

    // The colour picker's choices, each painting its swatch and the figure's part.
    void SetNewSkinColor(engine::Color picked);
    void SetNewEyeColor(engine::Color picked);
    void SetNewHairColor(engine::Color picked);
    void SetNewUnderpantsColor(engine::Color picked);

    // Puts on the hair or beard of that item number.
    void HairChange_Event(int item);
    void BeardChange_Event(int item);

    // Steps through the figure's levels of detail, round and round.
    void Lod_Event(int step);

    // The panel switches. Hiding all takes away the hair, beard and colour panels and leaves the sliders; a colour's,
    // the hair's or the beard's switch hides all and then shows its own panel, or leaves it hidden; the face and the
    // base switches show the face's or the body's sliders in place of the other's, the face's with the camera closed in
    // and the save button put away.
    void HideAllPanels();
    void VisibleSkinColorPanel(bool isShown) { VisibleColorPanel(LookColor::Skin, isShown); }
    void VisibleEyeColorPanel(bool isShown) { VisibleColorPanel(LookColor::Eye, isShown); }
    void VisibleHairColorPanel(bool isShown) { VisibleColorPanel(LookColor::Hair, isShown); }
    void VisibleUnderpantsColorPanel(bool isShown) { VisibleColorPanel(LookColor::Underpants, isShown); }
    void HairPanel_Select(bool isShown);
    void BeardPanel_Select(bool isShown);
    void ShowFaceEdit();
    void ShowBaseEdit();

    // Puts on the set-up that the figure keeps apart from all look files, if there is one; or deletes it and starts
    // over.
    void LoadFromFile();
    void ClearFromFile();

private:
    enum class Panel { Body, Face, Hair, Beard, Colors };

    // The opener's hand-over: the engine layer keeps every static field of the game run-wide, so that a test can start
    // the game over within one process. The view keeps its own copy.
    struct Request {
        Ref<TovrennaCharacter> characterToUse;
        CharacterVisualCustomizerType characterVisualCustomizerType = CharacterVisualCustomizerType::Full;
        std::string previousSceneName;
    };
    static Request& HandedOver();

    struct Dial {
        std::string name;
        std::string label;
        float from, to;
        float value;
        engine::Widget* slider;
        std::function<void()> handler;
    };

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetupControls();
    void ShowDraft();
    void ToggleInterface();
    bool IsAdult() const;
    bool IsMaleOrFemale() const;
    void ChangeRig(float& shape, engine::Widget slider);
    void ChangeStyle(int& worn, int item);
    void SetNewColor(LookColor part, engine::Color picked);
    const char* Title() const;

    void SetupTabs();
    void RefreshTabs();
    engine::Color& SwatchOf(LookColor part);
    void VisibleColorPanel(LookColor palette, bool isShown);
    // The switch of that panel.
    void Switch(Panel chosen);
    void OpenFirstPanel();
    // Fill the sliders of the body or the face, the panel shown over them, or both.
    void ShowSliders();
    void ShowOpenPanel();
    void ShowAnew();
    std::vector<Dial> BodyDials();
    std::vector<Dial> FaceDials();
    void ShowDials(engine::Widget panel, std::vector<Dial> dials);
    void ShowStyles(engine::Widget panel, std::span<const char* const> names, int Look::*worn);
    engine::Widget ColorPanelOf(LookColor part) const;
    void ShowColors();

    void Randomize();
    void ShowShare();
    void SaveToFile();
    void Save() const;
    void CloseBtnClicked();
    void ReturnToPreviousScene() const;

    Request request;
    bool isForNewLife = false;
    GenderType _genderType = GenderType::Male;
    int age = 0;
    Look draft;

    // The body's or the face's sliders, of which the hairdresser shows neither, and the hair, beard or colour panel
    // shown over them.
    std::optional<Panel> editPanel;
    std::optional<Panel> openPanel;
    LookColor color = LookColor::Skin;
    int lodIndex = 0;
    engine::Widget fatSlider, musclesSlider, thinSlider, slimnessSlider, breastSlider, heightSlider, headSizeSlider,
        headOffsetSlider;
    std::vector<engine::Widget> faceShapeSliders;
    // The colours last picked, which the colour tabs' swatches show.
    engine::Color SkinColorButtonColor, EyeColorButtonColor, HairColorButtonColor, UnderpantsColorButtonColor;
    // The engine layer: the screen's title and note are its frame's header, so navTitleTxt and noteTxt are the title
    // and subtitle of the screen's root rather than widgets of their own.
    engine::Widget goBackFaceCustomizerBtnObj, panelNameText, lod_text, sharePictureHolder;
    // The groups of tabs, and the one that holds the save button.
    engine::Widget hairHolderObjects, faceHolderObjects, otherHolderObjects, saveHolderObjects;
    engine::Widget HairPanelMale, HairPanelFemale, BeardPanel, FaceEditPanel, BaseEditPanel;
    engine::Widget SkinColorPanel, EyeColorPanel, HairColorPanel, UnderpantsColorPanel;
    // The colour picker of each colour panel, in the order of LookColor.
    std::vector<std::unique_ptr<ColorPickerCustomizer>> colorPickers;
    Handle<FigureBooth> booth;
    // The booth's camera, found once the booth is made.
    Handle<engine::Camera> _virtualCam;
    // The interface is shown, or the figure alone over it.
    bool canvasVisible = true;
    Handle<engine::Canvas> figureAlone;
};

} // namespace TOVRENNA_FILES::Scripts
