#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;
enum class GenderType;

// An opponent of an illegal fight, as a list would name them.
class FighterOpponent {
public:
    FighterOpponent(std::string name, std::string targetID, Ref<TovrennaCharacter> character)
        : Name(std::move(name)), TargetID(std::move(targetID)), Character(std::move(character))
    {}

    const std::string Name;
    const std::string TargetID;
    const Ref<TovrennaCharacter> Character;
};

// The fight club of the 3D scene: a lit ring inside a cheering crowd, the player put in it and the camera over it,
// and the fight's one ending, won or lost, with its story line and reward.
class FightClubManager : public engine::Component {
public:
    static constexpr const char* OpponentName = "Fist Fighter";

    static FightClubManager* Instance();
    static Ref<TovrennaCharacter>& opponentCharacter();

    Handle<engine::Object> cameraObj;
    std::vector<Handle<engine::Object>> crowdCharacterMales;
    Handle<engine::Object> playerPosObj;

    // The camera's place over the ring, in the club's own space: our club is built in code wherever the scene's spawn
    // point stands, not where a fixed world pose would look into it, so the pose goes with the club and gives the same
    // view down into the ring wherever the club is placed.
    engine::Vec3 cameraPosition{0, 16, -7.9f};
    float cameraPitch = 63.726f;

    void ShowFailPopup();
    void ShowSuccessPopup();
    bool HasEnded() const { return ended; }
    int Cheers() const { return cheers; }

    static std::string OpponentTitle();

    enum class AnimationCondType { Bool = 0, Trigger = 1 };
    // Fires a trigger, or switches a flag on, on every animator of a man's or a woman's rig.
    static void GetAnimatorsAndSetAnimation(engine::Object& rig, GenderType genderType, std::string_view animationName,
                                            AnimationCondType conditionType);

private:
    void Start() override;
    void LateUpdate() override;
    void SetCharacterCrowdVisuals() const;
    Routine Cheer();
    Routine PlaceCamera();
    Routine PlacePlayer();
    Routine Lose();
    Routine Win(int reward);

    bool _isFightInProgress = true;
    bool ended = false;
    bool isCameraPlaced = false;
    int cheers = 0;
};

void BuildFightClub(engine::Object& spawnPoint);

} // namespace TOVRENNA_FILES::Scripts
