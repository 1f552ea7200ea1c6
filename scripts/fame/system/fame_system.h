#pragma once

#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/common.h"
#include "scripts/stage/action_studio_animated.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class Object;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

// The rules of fame: the yearly fall of a celebrity's popularity, and what fame is worth in offers, merchandise, a
// book and a move to buy clout. A FameSystem keeps nothing of its own: it is made where it is needed. Every operation
// takes fameStat, the popularity cut to a whole number from 0 to 100, and the sub-kind by the name that its activity's
// option table spells.
class FameSystem {
public:
    // A fame record of the run, never the player's: the fame extras alone use it. It is held as the engine holds
    // run-wide state, made on first use and reset with the run, in place of a static field, so that a test can restart
    // the game within one process.
    static CharacterFame& Instance();

    // True as the player becomes a celebrity, false as the status is lost; raised when the popup is shown.
    static inline Event<bool> FameChanged;

    // A celebrity loses 0 to 2 points a year, and at 0 is told so at once.
    void ProcessYearlyAlgorithms_Fame() const;

    // A crowd that cheers the newly famous: each one raises a hand, jumps with both or, twice as often, claps. The
    // stage hands over itself, its people and their objects; only the people take part.
    void AnimateCrowdCharacters(engine::Component& host, const std::vector<Handle<NPCCharacter>>& npcCharacters,
                                const std::vector<Handle<engine::Object>>& npcObjects) const;

    // Offers: a base that is also the floor, fame's share of a span, the sub-kind's multiplier and 10% either way.
    int64_t GenerateOfferValueCommercial(int fameStat, std::string_view commercialType) const;
    int64_t GenerateOfferValueBrandCollab(int fameStat, std::string_view brandCollabType) const;
    int64_t GenerateOfferValuePhotoShoot(int fameStat, std::string_view photoShootType) const;
    int64_t GenerateOfferValueRealityShow(int fameStat, std::string_view realityShowType) const;

    struct MerchOutcome {
        int64_t expenses = 0;
        int64_t sales = 0;
        int quantity = 0;
    };
    MerchOutcome GenerateMerchOutcome(int fameStat, std::string_view merchType) const;

    struct BookOutcome {
        int64_t expenses = 0;
        int64_t revenue = 0;
        bool bestseller = false;
    };
    BookOutcome GenerateBookPublishingOutcome(int fameStat, std::string_view bookCategoryType) const;

    // The caller raises popularity by the change when it is positive, and lowers it otherwise.
    struct CloutOutcome {
        int change = 0;
        bool isPositive = false;
    };
    CloutOutcome GenerateFameStatChangeFromCloutMove(std::string_view cloutType) const;

    // A share of fameStat drawn from the sub-kind's band, at least 1. A risky sub-kind may lower popularity as
    // often as it raises it; a safe one always raises it.
    struct FameChange {
        int change = 1;
        bool isPositive = true;
    };
    FameChange GenerateFameChangeFromCommercial(int fameStat, std::string_view commercialType) const;
    FameChange GenerateFameChangeFromFanMeetUp(int fameStat, std::string_view fanMeetUpType) const;
    FameChange GenerateFameChangeFromBookRelease(int fameStat, std::string_view bookCategoryType) const;
    FameChange GenerateFameChangeFromAwardShow(int fameStat, std::string_view awardShowType) const;
    FameChange GenerateFameChangeFromBrandCollab(int fameStat, std::string_view brandCollabType) const;
    FameChange GenerateFameChangeFromCharityEvent(int fameStat, std::string_view charityEventType) const;
    FameChange GenerateFameChangeFromMerch(int fameStat, std::string_view merchType) const;
    FameChange GenerateFameChangeFromPhotoShoot(int fameStat, std::string_view photoShootType) const;
    FameChange GenerateFameChangeFromRealityShow(int fameStat, std::string_view realityShowType) const;
    FameChange GenerateFameChangeFromRedCarpetEvent(int fameStat, std::string_view redCarpetEventType) const;
    FameChange GenerateFameChangeFromTalkShow(int fameStat, std::string_view talkShowType) const;
};

// The player's moves in the scenes of fame and social media: a cheer, a pose, a selfie or typing.
class SocialMediaCharacterAnimations : public IActionStudioAnimatedNPC, public IActionStudioAnimatedMainCharacter {
public:
    void ProcessActionStudioAnimationNPC(NPCCharacter& npc) override;
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;

    static BodyGestureType DrawPlayerGesture();
};

} // namespace TOVRENNA_FILES::Scripts
