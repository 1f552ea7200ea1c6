#pragma once

#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/common.h"

#include <functional>
#include <string>
#include <vector>

// The small side-systems of fame: fans, rivals and stalkers, security, story events, one-off losses, scandals,
// perks, relationships with personalities online, stalker incidents and rival battles. They act on the run's own
// fame record, FameSystem::Instance, and tell of themselves in the log alone; nothing of them is saved or shown. Their
// warnings go to the same log as every other line: the engine has no separate channel for warnings. Each static
// Instance is held as the engine holds run-wide state, made on first use and reset with the run, in place of a static
// field, so that a test can restart the game within one process.
namespace TOVRENNA_FILES::Scripts {

class SocialMediaPlatform;

NAMED_ENUM(NPCRole, Fan, Stalker, Rival);
NAMED_ENUM(StalkerAction, HireSecurity, GoPublic, Ignore, Blackmail);
NAMED_ENUM(RivalMove, PostShade, ExposeFakeFollowers, HackAccount, DropDissTrack, SpreadRumor);
NAMED_ENUM(SocialMediaRelationshipType, Fan, RomanticInterest, Rival, Friend, Ex);
NAMED_ENUM(SocialMediaRelationshipState, Neutral, Admiring, Flirting, Dating, Hating, SpreadingRumors, Stalking,
           Collabing);

// A fan, a rival or a stalker, known by a handle.
struct CelebrityNPC {
    CelebrityNPC(std::string name, NPCRole role, int intensity);

    std::string Name;
    NPCRole Role;
    int Intensity;
    bool Active = true;

    // Says what the person does; a stalker of 8 or more threatens to leak.
    void Interact() const;
    void TriggerStalkerEvent() const;
    void Retire() { Active = false; }
    void SetIntensity(int value) { Intensity = value; }
};

// Those drawn to a celebrity. Stalkers appear only once the third milestone has switched them on.
class FameNPCSystem {
public:
    static FameNPCSystem& Instance();

    std::vector<CelebrityNPC> ActiveNPCs;
    bool EnableStalkers = false;

    // A rival above level 5, a fan above 3, now and then; and a stalker, rarely, when they are on.
    void EvaluateNewNPCs(float fameLevel);
    void AddRival(const std::string& name);
    void AddFan(const std::string& name);
    void AddStalker(const std::string& name);
    void TriggerSecurityBreach(const std::string& byWho);

    // A stalker grows bolder; at 9 a story event of what to do about the leak is built.
    void AddStalkerBacklash(const std::string& stalkerName);
};

class FameSecuritySystem {
public:
    static FameSecuritySystem& Instance();

    int SecurityLevel = 0;

    void IncreaseSecurity(int amount);
    bool IsHighSecurity() const { return SecurityLevel > 4; }
};

// A moment with choices. Presenting it shows nothing yet.
struct FameStoryEvent {
    std::string SceneID;
    std::string Description;
    std::vector<std::string> Choices;
    std::function<void(int)> OnChoiceSelected;

    void Present() const {}
};

// A loss of fame that happens once.
struct FameDecayEvent {
    FameDecayEvent(std::string title, std::string reason, float fameLoss);

    std::string Title;
    std::string Reason;
    float FameLoss;
    bool Active = true;

    void Trigger();
};

// A scandal over an account, which costs fame and a share of the account's reputation once.
struct SocialMediaFameScandal {
    SocialMediaFameScandal(std::string title, std::string description, float fameLoss, float reputationLoss);

    std::string Title;
    std::string Description;
    float FameLoss;
    float ReputationLoss;
    bool IsActive = true;

    void Resolve(SocialMediaPlatform& account);
};

// What a level of fame opens. A flag once set stays set.
struct SocialMediaFamePerks {
    bool VIPAreaUnlocked = false;
    bool CelebrityDatingUnlocked = false;
    bool BrandDealsBoosted = false;

    void Evaluate(const CharacterFame& fame);
    void DisplayPerks() const;
};

// A personality online and how they feel about the player, from -100 to 100.
class SocialMediaRelationship {
public:
    using RelationshipType = SocialMediaRelationshipType;
    using RelationshipState = SocialMediaRelationshipState;

    SocialMediaRelationship(std::string name, RelationshipType type);

    std::string Name;
    RelationshipType Type;
    RelationshipState State = RelationshipState::Neutral;
    float Affinity;
    bool IsActive = true;

    void ModifyAffinity(float delta);
    void EvaluateState();
    // Reacts to words of the player's that touch the state it is in.
    void Interact(const std::string& context);
};

class SocialMediaRelationshipManager {
public:
    static SocialMediaRelationshipManager& Instance();

    std::vector<SocialMediaRelationship> Relationships;

    void AddRelationship(const std::string& name, SocialMediaRelationship::RelationshipType type);
    void ReactToPlayerPost(const std::string& postContent);
    // A rival spreading rumours leaks screenshots.
    void TriggerRandomDrama();
};

// What the player does about a stalker, once.
struct StalkerEvent {
    StalkerEvent(std::string name, int intensity);

    std::string StalkerName;
    int Intensity;
    bool Resolved = false;

    void Resolve(StalkerAction action);
};

struct RivalBattle {
    RivalBattle(std::string name, int level);

    std::string RivalName;
    int RivalLevel;

    void Respond(RivalMove move) const;
};

} // namespace TOVRENNA_FILES::Scripts
