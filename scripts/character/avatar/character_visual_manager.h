#pragma once

#include "engine/figure/expression.h"
#include "engine/figure/figure_setup.h"
#include "scripts/foundation/records/occupation_types.h"
#include "scripts/foundation/views/ui_view.h"

namespace engine {
class Figure;
}

namespace TOVRENNA_FILES::Scripts {

class CenterCameraAtCharFace;
class MainCharacter;
class TovrennaCharacter;

enum class CharacterOutfitType { Police, Doctor, Builder, Firefighter, SWAT, LadyDress, ManSuit, PrisonOutfit, Naked };

// The avatar of the main screen, and the way by which features have people aged and photographed: every caller reaches
// the manager through its Instance.
class CharacterVisualManager : public UIView {
public:
    // The main screen's manager, set as it wakes and never cleared. The engine layer: a handle to a component that has
    // gone reads as empty, where the original engine's still answered, so once the main screen is gone the features
    // that queue people from the city and the popups reach a bare manager made on first use, which has no avatar of
    // its own to show.
    static CharacterVisualManager& Instance();

    // The baby icon, or the figure with the face of the player's mood. The screen calls it as it is set up.
    void SetupCharacterMainAvatar();
    static engine::Emotion MoodOf(double happiness);

    // Empty for a baby, and outside the main screen.
    static Handle<engine::Figure> MainAvatar();

    static bool CheckIfCharacterShouldGoForVisualAgeUp(const Ref<TovrennaCharacter>& character);
    void AgeUpCharacterVisualMainAvatar();
    void AgeUpRelationshipCharactersVisualAvatars();
    Routine CoroutineDelayAgeUpRelationshipCharactersVisualAvatars();

    // Hands the render queue to the photo booth, now or in five seconds.
    void ExecuteCharacterVisualGenerator(bool shouldExecuteGenerator = true, bool hasDelay = false);
    Routine AddDelayCreateVisuals();

    // Each queues the living people of a group. The title tells part-time jobs apart.
    void GenerateOccupationCharactersVisualsAvatars(OccupationType occupationType, bool shouldExecuteGenerator,
                                                    std::string_view occupationTitle = "");
    void GenerateActorCharactersVisualsAvatars(bool shouldExecuteGenerator);
    void GenerateMusicianMusicBandCharactersVisualsAvatars(bool shouldExecuteGenerator);

    // Only the prison and police outfits are put on. Everyday clothes are the player's own, as the wardrobe shows.
    void DressMainCharacterInEverydayClothes();
    void DressMainCharacterAs(CharacterOutfitType characterOutfitType);

    // A player owns the clothes they stand in, as from the day they are first dressed: an heir, or one released.
    static void OwnWhatIsWorn(const Ref<MainCharacter>& life);

private:
    void Awake() override;
    void Update() override;
    void FollowPlayer();
    void ShowInNextFrame();
    Routine ShowLookInNextFrame();
    Routine HideBabyIconInNextFrame();
    bool IsCovered() const;

    // The baby icon of a character aged 0 to 3.
    engine::Widget babyAvatarImg;
    // One booth seats the figure of the main character's gender (MainAvatar), in place of two holders with a male and
    // a female rig (characterBoothMale, characterBoothFemale) of which one is shown: the engine layer, whose figure is
    // built in code with either body, so one seat holds whichever the character needs, and none below the age of 4.
    Handle<CenterCameraAtCharFace> booth;
    engine::Task nextLook;
    engine::Task babyIcon;
    // Set once the baby icon has gone for a four-year-old, which happens once in the screen's life.
    bool _isCharacterAge4VisualChanged = false;
};

} // namespace TOVRENNA_FILES::Scripts
