/*
 * Plays out what fame brings with it: fans, rivals and stalkers, scandals, perks, and
 * relationships that shift with affinity. Most effects end in one shared popularity, reached
 * through Fame() and changed either by the record's own methods or by TakeFame. The NPC, security
 * and relationship systems are also run-wide, so separate events meet in them. An ignored
 * StalkerEvent, for example, passes to AddStalkerBacklash, which may present a choice that in turn
 * changes fame, security or the accounts' trending tag. Decay events, scandals and stalker events
 * carry a flag that lets each object act once.
 */
#include "scripts/fame/system/fame_extras.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_wide.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/fame/system/fame_system.h"

#include <fmt/format.h>

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

namespace {

CharacterFame& Fame()
{
    return FameSystem::Instance();
}

// A loss written straight into the record, without the log line or the milestones of a decrease.
void TakeFame(float amount)
{
    // The clamp keeps the popularity from going below 0: a loss of 10 from 3 leaves 0, not -7.
    Fame().SetPopularity(std::clamp(Fame().Popularity() - amount, 0.f, 100.f));
}

// The engine's own source. Its float range leaves out the upper bound, which the rules here include; a draw of exactly
// the upper bound is a chance of nothing, so the engine's range stands in the original engine's place.
engine::Random& Dice()
{
    return engine::EngineRandom();
}

} // namespace

CelebrityNPC::CelebrityNPC(std::string name, NPCRole role, int intensity)
    : Name(std::move(name)), Role(role), Intensity(intensity)
{}

void CelebrityNPC::Interact() const
{
    if (!Active)
        return;
    switch (Role) {
    case NPCRole::Fan: engine::Log("🙌 " + Name + " (Fan): 'I LOVE your content!!'"); break;
    case NPCRole::Rival: engine::Log("🔥 " + Name + " (Rival): posts shade about you online."); break;
    case NPCRole::Stalker:
        engine::Log("😳 " + Name + " (Stalker): keeps showing up uninvited...");
        // A stalker who joins at 6 stays below this mark until a backlash adds 2 and brings him to
        // 8.
        if (Intensity >= 8)
            TriggerStalkerEvent();
        break;
    }
}

// This only writes the warning. The leak that has consequences is the escalation in
// AddStalkerBacklash.
void CelebrityNPC::TriggerStalkerEvent() const
{
    engine::Log("🚨 " + Name + " may leak personal info... take action?");
}

FameNPCSystem& FameNPCSystem::Instance()
{
    return engine::RunWide<FameNPCSystem>();
}

// One call makes two separate draws, so it may add a stalker as well as a rival or fan, or nobody
// at all. The stalker's chance does not depend on the fame level.
void FameNPCSystem::EvaluateNewNPCs(float fameLevel)
{
    if (Dice().NextDouble() < 0.15) {
        // The higher bound is tested first, as a level above 5 is also above 3. A level of 6
        // brings a rival, 4 a fan, and 3 nobody.
        if (fameLevel > 5)
            AddRival(fmt::format("@CloutKing{}", Dice().Next(100, 999)));
        else if (fameLevel > 3)
            AddFan(fmt::format("Fan_{}", Dice().Next(1000, 9999)));
    }
    // With stalkers switched off the second draw is not made at all, so the switch also changes
    // which random numbers come next.
    if (EnableStalkers && Dice().NextDouble() < 0.05)
        AddStalker(fmt::format("Mystery_{}", Dice().Next(1, 999)));
}

void FameNPCSystem::AddRival(const std::string& name)
{
    ActiveNPCs.emplace_back(name, NPCRole::Rival, Dice().Next(3, 8));
    engine::Log("💥 Rival added: " + name);
}

void FameNPCSystem::AddFan(const std::string& name)
{
    // A fan's intensity is fixed, and Interact reads the intensity of stalkers only.
    ActiveNPCs.emplace_back(name, NPCRole::Fan, 2);
    engine::Log("📢 New fan added: " + name);
}

void FameNPCSystem::AddStalker(const std::string& name)
{
    ActiveNPCs.emplace_back(name, NPCRole::Stalker, Dice().Next(5, 10));
    engine::Log("⚠️ New stalker behavior detected: " + name);
}

void FameNPCSystem::TriggerSecurityBreach(const std::string& byWho)
{
    engine::Log("🔓 Security breach attempt by " + byWho + "! Recommending security level increase.");
    FameSecuritySystem::Instance().IncreaseSecurity(Dice().Next(1, 3));
}

// Raises the named stalker's intensity and, once it is high enough, asks the player what to do. A
// name that is not on the list ends in a log line, which can happen because a StalkerEvent carries
// a name of its own.
void FameNPCSystem::AddStalkerBacklash(const std::string& stalkerName)
{
    engine::Log("🚨 Stalker '" + stalkerName + "' backlash escalates!");
    // Names are not checked for repeats when NPCs are added, so the first stalker of that name in
    // the list is taken. The role is compared too, so that a fan or rival of the same name is
    // passed over.
    const auto stalker = std::ranges::find_if(
        ActiveNPCs, [&](const CelebrityNPC& npc) { return npc.Name == stalkerName && npc.Role == NPCRole::Stalker; });
    if (stalker == ActiveNPCs.end()) {
        engine::Log("⚠️ Stalker '" + stalkerName + "' not found in NPC list.");
        return;
    }
    // Each backlash adds 2, up to 10. From 6 it reaches 8 and stops at the next test; from 7 it
    // reaches 9 and the choice is presented.
    stalker->SetIntensity(std::min(10, stalker->Intensity + 2));
    if (stalker->Intensity < 9)
        return;
    const FameStoryEvent escalation{
        .SceneID = "STALKER_ESCALATION",
        .Description = "'" + stalkerName + "' has leaked your personal info online. What do you do?",
        .Choices = {"Go to press", "Hire private investigator", "Do nothing"},
        .OnChoiceSelected =
            [](int choice) {
                // The numbers are places in Choices above, so the two must be reordered together.
                // The handler captures nothing and works through the shared instances, so it does
                // not need this call or the stalker to last until the answer.
                switch (choice) {
                case 0:
                    Fame().IncreasePopularity(5);
                    SocialMediaManager().TriggerTrendingTag("#JusticeForMe");
                    break;
                case 1:
                    FameSecuritySystem::Instance().IncreaseSecurity(3);
                    // The investigator costs a little fame in return for security, while doing
                    // nothing costs five times as much and protects nobody.
                    TakeFame(2);
                    break;
                case 2: TakeFame(10); break;
                default: break;
                }
            },
    };
    escalation.Present();
}

FameSecuritySystem& FameSecuritySystem::Instance()
{
    return engine::RunWide<FameSecuritySystem>();
}

// The level is added to without an upper limit, and it lasts for the run, as the system does.
void FameSecuritySystem::IncreaseSecurity(int amount)
{
    SecurityLevel += amount;
    engine::Log(fmt::format("🔐 Security increased to Level {}", SecurityLevel));
}

FameDecayEvent::FameDecayEvent(std::string title, std::string reason, float fameLoss)
    : Title(std::move(title)), Reason(std::move(reason)), FameLoss(fameLoss)
{}

void FameDecayEvent::Trigger()
{
    if (!Active)
        return;
    // An event costs fame once, and a second Trigger on the same object returns at the test above.
    // To repeat the loss, make a new event, as TriggerRandomDrama does.
    Active = false;
    TakeFame(FameLoss);
    engine::Log(fmt::format("📉 Fame Event: {} – {} (−{} Fame)", Title, Reason, FameLoss));
}

SocialMediaFameScandal::SocialMediaFameScandal(std::string title, std::string description, float fameLoss,
                                               float reputationLoss)
    : Title(std::move(title)), Description(std::move(description)), FameLoss(fameLoss), ReputationLoss(reputationLoss)
{}

// The fame comes off the shared popularity, but the reputation only off the account handed in.
void SocialMediaFameScandal::Resolve(SocialMediaPlatform& account)
{
    if (!IsActive)
        return;
    TakeFame(FameLoss);
    account.DecreaseReputation(ReputationLoss);
    IsActive = false;
    // The reputation loss is held as a fraction, so 0.1 is logged as 10%.
    engine::Log(fmt::format("🔥 Scandal: {} → Lost {} fame, {}% reputation", Title, FameLoss, ReputationLoss * 100));
}

void SocialMediaFamePerks::Evaluate(const CharacterFame& fame)
{
    const auto level = static_cast<int>(fame.Popularity() / 100);
    // Each flag is joined with its old value, so a perk once unlocked is not taken back when the
    // popularity falls.
    VIPAreaUnlocked = VIPAreaUnlocked || level > 2;
    CelebrityDatingUnlocked = CelebrityDatingUnlocked || level > 4;
    BrandDealsBoosted = BrandDealsBoosted || level > 6;
}

void SocialMediaFamePerks::DisplayPerks() const
{
    if (VIPAreaUnlocked)
        engine::Log("🏆 VIP Area unlocked!");
    if (CelebrityDatingUnlocked)
        engine::Log("💘 Celebrity Dating unlocked!");
    if (BrandDealsBoosted)
        engine::Log("📈 Enhanced Brand Deals!");
}

// The state is not worked out from the first affinity; it keeps its initial value until
// ModifyAffinity is called.
SocialMediaRelationship::SocialMediaRelationship(std::string name, RelationshipType type)
    : Name(std::move(name)), Type(type), Affinity(Dice().Range(0, 30))
{}

// Affinity is meant to change through here, so that the limits hold and the state follows. Adding
// 10 to 95 gives 100.
void SocialMediaRelationship::ModifyAffinity(float delta)
{
    Affinity = std::clamp(Affinity + delta, -100.f, 100.f);
    EvaluateState();
}

// The state changes only when a bound is passed and otherwise stays. A romantic interest who began
// flirting at 65 is still flirting at 40, and turns to hating only below -50. Friends and exes
// keep the state they have.
void SocialMediaRelationship::EvaluateState()
{
    using enum RelationshipState;
    switch (Type) {
    case RelationshipType::Rival:
        if (Affinity < -80)
            State = SpreadingRumors;
        else if (Affinity > 30)
            State = Collabing;
        break;
    case RelationshipType::RomanticInterest:
        // The highest bound comes first, since an affinity of 95 would also pass the test for 60.
        if (Affinity > 90)
            State = Dating;
        else if (Affinity > 60)
            State = Flirting;
        else if (Affinity < -50)
            State = Hating;
        break;
    case RelationshipType::Fan:
        if (Affinity > 80)
            State = Stalking;
        else if (Affinity > 50)
            State = Admiring;
        break;
    case RelationshipType::Friend:
    case RelationshipType::Ex: break;
    }
    engine::Log(fmt::format("💬 {} is now in state {}", Name, engine::NameOf(State)));
}

// The current state decides which words count, and at most one branch acts. The search is for
// exact lower-case text anywhere in the post, so "collaboration" counts and "Collab" does not.
void SocialMediaRelationship::Interact(const std::string& context)
{
    const auto holds = [&](const char* word) { return context.find(word) != std::string::npos; };
    using enum RelationshipState;
    if (State == Collabing && (holds("collab") || holds("project")))
        Fame().IncreasePopularity(5);
    else if (State == SpreadingRumors && (holds("exposed") || holds("fake")))
        ModifyAffinity(-10);
    else if (State == Dating && (holds("couple") || holds("love")))
        ModifyAffinity(10);
}

SocialMediaRelationshipManager& SocialMediaRelationshipManager::Instance()
{
    return engine::RunWide<SocialMediaRelationshipManager>();
}

void SocialMediaRelationshipManager::AddRelationship(const std::string& name,
                                                     SocialMediaRelationship::RelationshipType type)
{
    Relationships.emplace_back(name, type);
    engine::Log(fmt::format("🔗 Relationship with {} ({}) created.", name, engine::NameOf(type)));
}

void SocialMediaRelationshipManager::ReactToPlayerPost(const std::string& postContent)
{
    for (SocialMediaRelationship& relationship : Relationships)
        if (relationship.IsActive)
            relationship.Interact(postContent);
}

// Nothing is drawn at random here: the first rival in the list who is spreading rumors is taken.
// Each call costs 15 fame again for as long as such a rival exists.
void SocialMediaRelationshipManager::TriggerRandomDrama()
{
    const auto rival = std::ranges::find_if(Relationships, [](const SocialMediaRelationship& relationship) {
        return relationship.Type == SocialMediaRelationship::RelationshipType::Rival &&
               relationship.State == SocialMediaRelationship::RelationshipState::SpreadingRumors;
    });
    if (rival != Relationships.end())
        FameDecayEvent(rival->Name + " Leaks Screenshots", "Rumors about you are spreading...", 15).Trigger();
}

StalkerEvent::StalkerEvent(std::string name, int intensity) : StalkerName(std::move(name)), Intensity(intensity) {}

void StalkerEvent::Resolve(StalkerAction action)
{
    if (Resolved)
        return;
    // Set before the action runs, so the first answer is final and later calls change nothing.
    Resolved = true;
    switch (action) {
    case StalkerAction::HireSecurity:
        FameSecuritySystem::Instance().IncreaseSecurity(1);
        // Hiring security halves the loss: at intensity 8 it costs 4 fame, where ignoring the
        // stalker costs 8 and sets off the backlash as well.
        Fame().DecreasePopularity(static_cast<float>(Intensity) * 0.5f);
        break;
    case StalkerAction::GoPublic:
        SocialMediaManager().TriggerTrendingTag("#ProtectInfluencers");
        Fame().IncreasePopularity(5);
        break;
    case StalkerAction::Ignore:
        Fame().DecreasePopularity(static_cast<float>(Intensity));
        // The backlash raises the intensity of the listed NPC with this name, not that of this
        // event.
        FameNPCSystem::Instance().AddStalkerBacklash(StalkerName);
        break;
    case StalkerAction::Blackmail:
        Fame().IncreasePopularity(10);
        Fame().AchievementTracker()->CheckUnlock("Dirty Tactics");
        break;
    }
    engine::Log(fmt::format("🧠 Stalker '{}' resolved via {}", StalkerName, engine::NameOf(action)));
}

RivalBattle::RivalBattle(std::string name, int level) : RivalName(std::move(name)), RivalLevel(level) {}

void RivalBattle::Respond(RivalMove move) const
{
    // One draw serves whichever move is chosen, and the moves scale it. A draw of 10 gives +10 for
    // shade, -7.5 for exposing fake followers and +20 for a diss track.
    const float amount = Dice().Range(5, 15);
    switch (move) {
    case RivalMove::PostShade: Fame().IncreasePopularity(amount); break;
    case RivalMove::ExposeFakeFollowers: Fame().DecreasePopularity(amount * 0.75f); break;
    case RivalMove::HackAccount:
        Fame().DecreasePopularity(amount);
        // Besides the lost fame, a hack raises the shared security level through the NPC system.
        FameNPCSystem::Instance().TriggerSecurityBreach(RivalName);
        break;
    case RivalMove::DropDissTrack: Fame().IncreasePopularity(amount * 2); break;
    case RivalMove::SpreadRumor:
        Fame().DecreasePopularity(amount);
        Fame().AchievementTracker()->CheckUnlock("Drama Queen");
        break;
    }
    engine::Log(fmt::format("🎤 Rival '{}' triggered '{}' → Fame impacted.", RivalName, engine::NameOf(move)));
}

} // namespace TOVRENNA_FILES::Scripts
