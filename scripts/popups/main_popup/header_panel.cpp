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

void HeaderPanel::Show(const MainPopup& popup) const
{
    if (popup.Type() == NewIllness || popup.Type() == NewAddiction)
        window.SetColor(popup.Type() == NewIllness ? IllnessColor : AddictionColor);

    const std::string icon = PopupIconPath(popup.IconImageName());
    // A happening's dialogue loads no portrait: its frame shows the scene's close-up, live, in place of the picture,
    // and the close-up holds whoever the happening put in it.
    if (popup.Type() == CityHappeningDialoguePopup) {
        window.Set("closeUp", true).Set("badge", icon).SetImage("");
        if (DisplayOtherCharacterToInteractWith* closeUp = DisplayOtherCharacterToInteractWith::Instance())
            closeUp->ShowIn(window.Find("CloseUp"));
    }
    // The face is needed (IsCharacterFaceNeeded) for a popup of a type about a person that has one. It is put in at
    // once, with no half-second wait first: the wait only gave a portrait still being taken time to be written, and
    // here a portrait still to come fills the picture by itself once it is taken, whatever the popup did meanwhile.
    else if (engine::Has(AboutAPerson, popup.Type()) && popup.IsAboutSomeone())
        MainPopupController::SetupAvatarImage(popup.CharacterForPopup(), window.Set("badge", icon));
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
