#include "scripts/popups/main_popup/header_panel.h"

#include "engine/core/lists.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/popups/main_popup/main_popup_controller.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum PopupType;

constexpr PopupType AboutAPerson[] = {AddNewFriend,
                                      FriendshipOver,
                                      RelationshipOver,
                                      Divorce,
                                      Friends,
                                      HookUp,
                                      Dating,
                                      NewRelationship,
                                      NewParent,
                                      Kiss,
                                      FirstKiss,
                                      Sex,
                                      FlirtSex,
                                      PartnerCaughtYouCheat,
                                      MoveInWithPartner,
                                      WithOtherCharacter};

constexpr engine::Color IllnessColor{0.53f, 0.26f, 0.06f};
constexpr engine::Color AddictionColor{0.22f, 0.29f, 0.19f};

} // namespace

namespace {

// The template's two headers are one medallion here, which holds either the popup's icon or a portrait with the icon
// as its badge, under the one caption that carries the theme title for both (mainPopupThemeTitleTxt and
// mainPopupOtherCharNameTitleTxt).
bool HasPortraitHeader(const MainPopup& popup)
{
    return engine::Has(AboutAPerson, popup.Type()) && popup.IsAboutSomeone();
}

} // namespace

void HeaderPanel::Show(const MainPopup& popup) const
{
    // A happening's dialogue loads no portrait: its frame shows the scene's close-up, live, in place of the picture,
    // and the close-up holds whoever the happening put in it.
    if (popup.Type() == CityHappeningDialoguePopup) {
        window.Set("closeUp", true).SetImage("");
        if (DisplayOtherCharacterToInteractWith* closeUp = DisplayOtherCharacterToInteractWith::Instance())
            closeUp->ShowIn(window.Find("CloseUp"));
    }
    // A portrait is put in at once, with no half-second wait first: the wait only gave a portrait still being taken
    // time to be written, and our portrait queue fills the picture by itself once the portrait is taken, whatever the
    // popup did meanwhile (the engine layer). A popup of a person's type with nobody in it loads no portrait, and its
    // frame shows what the template puts there, the popup's own icon (the template is ours to make).
    else if (HasPortraitHeader(popup))
        MainPopupController::SetupAvatarImage(popup.CharacterForPopup(), window);
}

void HeaderPanel::ShowColor(const MainPopup& popup) const
{
    const ActivityInteractionSceneType scene = popup.ActivityInteractionType();
    if (scene == ActivityInteractionSceneType::NewIllness || scene == ActivityInteractionSceneType::NewAddiction)
        window.SetColor(scene == ActivityInteractionSceneType::NewIllness ? IllnessColor : AddictionColor);
}

void HeaderPanel::ShowIcon(const MainPopup& popup) const
{
    const std::string icon = PopupIconPath(popup.IconImageName());
    if (popup.Type() == CityHappeningDialoguePopup || HasPortraitHeader(popup))
        window.Set("badge", icon);
    else
        window.SetImage(icon);
}

void HeaderPanel::ShowPlain(const MainPopup& popup) const
{
    window.Set("closeUp", false).Set("badge", "").SetImage(PopupIconPath(popup.IconImageName()));
}

void HeaderPanel::Hide() const
{
    window.Set("closeUp", false).Set("badge", "").SetImage("");
}

} // namespace TOVRENNA_FILES::Scripts
