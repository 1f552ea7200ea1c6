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

// The avatar of the main screen, and the way by which features have people aged and photographed.
// What is static works in any scene: the features that queue people reach these operations from the city and the
// popups alike, so they are the class's own rather than those of one live component found through an `Instance`.
// An obvious fault mended: an `Instance` set as the main screen's manager is made and never cleared would, once that
// screen is left for the town, name a manager destroyed with it, and the hiring candidates, targets and agents queued
// there would reach nothing; the live manager, where one is needed (MainAvatar), is found in the running scene.
class CharacterVisualManager : public UIView {
public:
    // The baby icon, or the figure with the face of the player's mood. The screen calls it as it is set up.
    void SetupCharacterMainAvatar();
    static engine::Emotion MoodOf(double happiness);

    // Empty for a baby, and outside the main screen.
    static Handle<engine::Figure> MainAvatar();

    static bool CheckIfCharacterShouldGoForVisualAgeUp(const Ref<TovrennaCharacter>& character);
    static void AgeUpCharacterVisualMainAvatar();
    static void AgeUpRelationshipCharactersVisualAvatars();
    static Routine CoroutineDelayAgeUpRelationshipCharactersVisualAvatars();

    // Hands the render queue to the photo booth, now or in five seconds.
    static void ExecuteCharacterVisualGenerator(bool shouldExecuteGenerator = true, bool hasDelay = false);
    static Routine AddDelayCreateVisuals();

    // Each queues the living people of a group. The title tells part-time jobs apart.
    static void GenerateOccupationCharactersVisualsAvatars(OccupationType occupationType, bool shouldExecuteGenerator,
                                                           std::string_view occupationTitle = "");
    static void GenerateActorCharactersVisualsAvatars(bool shouldExecuteGenerator);
    static void GenerateMusicianMusicBandCharactersVisualsAvatars(bool shouldExecuteGenerator);

    // Only the prison and police outfits are put on. Everyday clothes are the player's own, as the wardrobe shows.
    static void DressMainCharacterInEverydayClothes();
    static void DressMainCharacterAs(CharacterOutfitType characterOutfitType);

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
