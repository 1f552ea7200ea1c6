#include "scripts/popups/main_popup/header_panel.h"

#include "engine/core/lists.h"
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

// The portrait of someone who was only just met may still be in the making.
Routine ShowFace(engine::Widget window, Ref<TovrennaCharacter> person)
{
    window.SetImage(StandInFace(*person));
    for (int attempt = 0; attempt < 5 && !window.GetText("icon").empty(); ++attempt) {
        if (MainPopupController::SetupAvatarImage(person, window))
            break;
        co_await engine::Seconds(0.5f);
    }
}

} // namespace

const char* StandInFace(const TovrennaCharacter& person)
{
    if (person.Age() <= 3)
        return "emoji:👶";
    if (person.Age() < 18)
        return person.IsMale() ? "emoji:👦" : "emoji:👧";
    if (person.Age() < 65)
        return person.IsMale() ? "emoji:👨" : "emoji:👩";
    return person.IsMale() ? "emoji:👴" : "emoji:👵";
}

void HeaderPanel::Show(const MainPopup& popup) const
{
    if (popup.Type() == NewIllness || popup.Type() == NewAddiction)
        window.SetColor(popup.Type() == NewIllness ? IllnessColor : AddictionColor);

    const std::string icon = PopupIconPath(popup.IconImageName());
    if (popup.Type() == CityHappeningDialoguePopup)
        window.Set("badge", icon).SetImage("emoji:💬");
    else if (engine::Has(AboutAPerson, popup.Type()) && popup.IsAboutSomeone())
        engine::StartRoutine(window.WhileBound(), ShowFace(window.Set("badge", icon), popup.CharacterForPopup()));
    else
        window.SetImage(icon);
}

void HeaderPanel::Hide() const
{
    window.Set("badge", "").SetImage("");
}

} // namespace TOVRENNA_FILES::Scripts
