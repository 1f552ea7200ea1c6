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
// book and a move to buy clout. Every operation takes fameStat, the popularity cut to a whole number from 0 to 100,
// and the sub-kind by the name that its activity's option table spells.
class FameSystem {
public:
    // A fame record of the run, never the player's: the fame extras alone use it. Tests reset it with the run.
    static CharacterFame& Instance();

    // True as the player becomes a celebrity, false as the status is lost; raised when the popup is shown.
    static inline Event<bool> FameChanged;

    // A celebrity loses 0 to 2 points a year, and at 0 is told so at once.
    static void ProcessYearlyAlgorithms_Fame();

    // A crowd that cheers the newly famous: each one raises a hand, jumps with both or, twice as often, claps. The
    // stage hands over itself, its people and their objects; only the people take part.
    static void AnimateCrowdCharacters(engine::Component& host, const std::vector<Handle<NPCCharacter>>& npcCharacters,
                                       const std::vector<Handle<engine::Object>>& npcObjects);

    // Offers: a base that is also the floor, fame's share of a span, the sub-kind's multiplier and 10% either way.
    static int64_t GenerateOfferValueCommercial(int fameStat, std::string_view commercialType);
    static int64_t GenerateOfferValueBrandCollab(int fameStat, std::string_view brandCollabType);
    static int64_t GenerateOfferValuePhotoShoot(int fameStat, std::string_view photoShootType);
    static int64_t GenerateOfferValueRealityShow(int fameStat, std::string_view realityShowType);

    struct MerchOutcome {
        int64_t expenses = 0;
        int64_t sales = 0;
        int quantity = 0;
    };
    static MerchOutcome GenerateMerchOutcome(int fameStat, std::string_view merchType);

    struct BookOutcome {
        int64_t expenses = 0;
        int64_t revenue = 0;
        bool bestseller = false;
    };
    static BookOutcome GenerateBookPublishingOutcome(int fameStat, std::string_view bookCategoryType);

    // The caller raises popularity by the change when it is positive, and lowers it otherwise.
    struct CloutOutcome {
        int change = 0;
        bool isPositive = false;
    };
    static CloutOutcome GenerateFameStatChangeFromCloutMove(std::string_view cloutType);

    // A share of fameStat drawn from the sub-kind's band, at least 1. A risky sub-kind may lower popularity as
    // often as it raises it; a safe one always raises it.
    struct FameChange {
        int change = 1;
        bool isPositive = true;
    };
    static FameChange GenerateFameChangeFromCommercial(int fameStat, std::string_view commercialType);
    static FameChange GenerateFameChangeFromFanMeetUp(int fameStat, std::string_view fanMeetUpType);
    static FameChange GenerateFameChangeFromBookRelease(int fameStat, std::string_view bookCategoryType);
    static FameChange GenerateFameChangeFromAwardShow(int fameStat, std::string_view awardShowType);
    static FameChange GenerateFameChangeFromBrandCollab(int fameStat, std::string_view brandCollabType);
    static FameChange GenerateFameChangeFromCharityEvent(int fameStat, std::string_view charityEventType);
    static FameChange GenerateFameChangeFromMerch(int fameStat, std::string_view merchType);
    static FameChange GenerateFameChangeFromPhotoShoot(int fameStat, std::string_view photoShootType);
    static FameChange GenerateFameChangeFromRealityShow(int fameStat, std::string_view realityShowType);
    static FameChange GenerateFameChangeFromRedCarpetEvent(int fameStat, std::string_view redCarpetEventType);
    static FameChange GenerateFameChangeFromTalkShow(int fameStat, std::string_view talkShowType);
};

// The player's moves in the scenes of fame and social media: a cheer, a pose, a selfie or typing.
class SocialMediaCharacterAnimations : public IActionStudioAnimatedNPC, public IActionStudioAnimatedMainCharacter {
public:
    void ProcessActionStudioAnimationNPC(NPCCharacter& npc) override;
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;

    static BodyGestureType DrawPlayerGesture();
};

} // namespace TOVRENNA_FILES::Scripts
