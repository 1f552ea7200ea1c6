// The town's errands as their givers tell them. Each accepted city errand asks the mission helper to set the town
// up ("Start Spawner" with "MissionSpawner"); the second message names the banner shown on the HUD.
#include "engine/quest/quest.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::QuestAsset;
using engine::QuestAssets;

using Messages = std::vector<std::pair<std::string, std::string>>;

// Builds the pair of messages sent on acceptance. Both carry the text "Start Spawner" and differ
// in their parameter. MissionSpawnerHelper::OnMessage looks at the text alone, so it is the
// parameter given to Listen that ties the helper to one of them.
Messages CityErrand(std::string banner)
{
    // The set-up message stands first and the banner second. The banner is taken by value so that
    // it can be moved into its pair.
    return {{"Start Spawner", "MissionSpawner"}, {"Start Spawner", std::move(banner)}};
}

// The variable is local to this file; StartMission finds the errand by its id, compared for an
// exact match, so a changed id must be changed there too. This one shares its branch with
// SimpleMission05: a ring at simpleMission01Spawnpoint.
const QuestAssets::Entry LostKeys(
    {.id = "SimpleMission01",
     .title = "Lost Keys",
     .offer = "I dropped my keys somewhere by the fountain and my knees won't take the search. Could you look for "
              "me? Follow the arrow.",
     .progress = "They should be near the fountain, where the arrow points.",
     .completion = "My keys! Now I can get back into my flat. Thank you.",
     .counters = {{}},
     .messagesOnAccept = CityErrand("Aura Spawner")});

// The maximum must agree with the number of markers StartMission asks for, three within a radius
// of 10. Each marker sends "Found" once and is then destroyed, so a maximum of 4 could not be
// reached with one set of them.
const QuestAssets::Entry
    Flyers({.id = "SimpleMission02",
            .title = "Fair Flyers",
            .offer = "The street fair is on this weekend. Would you pin up three of my flyers around the park?",
            .progress = "Three spots in the park, that's all it takes.",
            .completion = "All three are up. The whole park will know about the fair now.",
            .counters = {{.maximum = 3}},
            .messagesOnAccept = CityErrand("SimpleMission02 Spawner")});

// The bag is a pickup laid at simpleMission03Spawnpoint. The prefab of the same name in
// mission_prefabs.cpp does not clash, since both sit in unnamed namespaces.
const QuestAssets::Entry LostBag(
    {.id = "SimpleMission03",
     .title = "Forgotten Bag",
     .offer = "I left my bag on a bench this morning and only noticed at lunch. Could you see if it's still there?",
     .progress = "It's a yellow bag. The arrow will take you to the bench.",
     .completion = "You found it, and nothing is missing!",
     .counters = {{}},
     .messagesOnAccept = CityErrand("SimpleMission03 Spawner")});

// Uses the same bag, spawn point and banner as SimpleMission03. Only the return to the giver and
// the texts set it apart for the player.
const QuestAssets::Entry BagsOwner(
    {.id = "SimpleMission04",
     .title = "Bag Back To Its Owner",
     .offer = "My gym bag is still lying by the bench where I sat. Would you fetch it and bring it back to me?",
     .progress = "Once you have the bag, come back here to me.",
     .completion = "That's the one! I'd have missed my training without it.",
     .counters = {{}},
     .messagesOnAccept = CityErrand("SimpleMission03 Spawner"),
     .returnsToGiver = true});

// What marks the spot is the plain ring, as for the lost keys; the phone itself exists only in the
// texts.
const QuestAssets::Entry
    Phone({.id = "SimpleMission05",
           .title = "Phone By The Fountain",
           .offer = "I think my phone slipped out of my pocket by the fountain. Would you go and look?",
           .progress = "Try around the fountain. It has a blue case.",
           .completion = "My phone, and not even a crack. You've saved my day.",
           .counters = {{}},
           .messagesOnAccept = CityErrand("Aura Spawner")});

// Skips CityErrand, and StartMission has no branch for this id. The stops are handled by
// TaxiMissionHelper, which OnEntered asks before anything else, and PayAndCleanUp returns before
// drawing a reward for this errand.
const QuestAssets::Entry
    Taxi({.id = "SimpleMission06",
          .title = "Taxi Shift",
          .offer = "My shift starts and I'm dead on my feet. Drive three fares for me? Pick each one up and take them "
                   "where they ask.",
          .progress = "Stay in the taxi until the last fare is home.",
          .completion = "Three fares, no dents. You could do this for a living.",
          .counters = {{.maximum = 3}},
          .messagesOnAccept = {{"Start Spawner", "Taxi Pickup Spawner"}}});

// The banner does not decide what is spawned: it says "Aura Spawner", yet StartMission goes by the
// id and lays out the wrench pickup.
const QuestAssets::Entry Wrench(
    {.id = "SimpleMission07",
     .title = "Wrench For Father",
     .offer = "The sink is leaking again and I left my big wrench at the garage by the gas station. Run and get it "
              "for me, would you?",
     .progress = "The garage is by the gas station. Bring the wrench back here.",
     .completion = "That's my wrench. The sink won't know what hit it. Thanks, kiddo.",
     .counters = {{}},
     .messagesOnAccept = CityErrand("Aura Spawner"),
     .returnsToGiver = true});

// Two stages, hence the maximum of 2. Entering the shops makes the count 1, so OnEntered finds the
// errand incomplete, spawns the marker for the way back and starts the friend's talk. Entering
// that marker makes it 2 and the stage is not repeated. With a maximum of 1 the way back would
// never open.
const QuestAssets::Entry
    Shopping({.id = "SimpleMission08",
              .title = "Shopping With Friend",
              .offer = "I need new shoes for the party and I hate shopping alone. Come with me to the shops?",
              // Said at the shops, where the way back starts.
              .progress = "Found the perfect pair, and on sale too! That's me done, let's head back.",
              .completion = "Best shopping trip in ages. I owe you one.",
              .counters = {{.maximum = 2}},
              .messagesOnAccept = CityErrand("Aura Spawner")});

// Nothing is spawned for this errand. The giver becomes a follower, and the person with the bread
// is the first pedestrian found who has no quest, marked with the bread icon.
const QuestAssets::Entry Bread(
    {.id = "SimpleMission09",
     .title = "Food For Homeless",
     .offer = "I haven't eaten since yesterday. Someone around here was handing out bread. Could you ask them for "
              "a loaf? I'll walk with you.",
     .progress = "Look for the person with the bread on the map.",
     .completion = "Warm bread. You don't know what this means to me. Thank you.",
     .counters = {{}},
     .messagesOnAccept = CityErrand("Follower Spawner"),
     .returnsToGiver = true});

// Runs through the same branch as SimpleMission09; only the icon over the chosen person differs.
const QuestAssets::Entry AppleJuice(
    {.id = "SimpleMission11",
     .title = "Apple Juice For A Stranger",
     .offer = "I'm parched and the kiosk is closed. Somebody nearby was carrying a crate of apple juice. Would you "
              "find them with me?",
     .progress = "The one with the juice is marked on the map.",
     .completion = "Ice cold apple juice. Exactly what I needed.",
     .counters = {{}},
     .messagesOnAccept = CityErrand("Follower Spawner"),
     .returnsToGiver = true});

// The street in the text is not linked to the marker, which stands at points.simpleMission14. Move
// one and the other must follow.
const QuestAssets::Entry
    Medicine({.id = "SimpleMission14",
              .title = "Medicine For A Sister",
              .offer = "I've got a fever and my pills are waiting at the doctor's. Could you pick them up for me?",
              .progress = "The doctor's is on Health Street. Bring the pills back to me.",
              .completion = "My medicine. I feel better already, just knowing it's here.",
              .counters = {{}},
              .messagesOnAccept = CityErrand("Aura Spawner"),
              .returnsToGiver = true});

// Shares the branch of SimpleMission14 but takes simpleMission15Spawnpoint.
const QuestAssets::Entry Gift(
    {.id = "SimpleMission15",
     .title = "Gift For A Mother",
     .offer = "It's your mother's birthday tomorrow and I haven't got her anything. Pick up the scarf I ordered at "
              "the clothes shop?",
     .progress = "The clothes shop is on Main Street. Bring the scarf back to me.",
     .completion = "She's going to love it. Not a word to her, all right?",
     .counters = {{}},
     .messagesOnAccept = CityErrand("Aura Spawner"),
     .returnsToGiver = true});

// Despite the "Follower Spawner" banner the giver stays behind; StartMission only remembers them.
// UpdateMissionIfNeeded, which acts for this id alone, later shows them on the minimap again for
// the way back.
const QuestAssets::Entry Alcohol(
    {.id = "SimpleMission16",
     .title = "Alcohol For A Brother",
     .offer = "The guys are coming over to watch the match and we're out of drinks. A neighbour owes me a bottle. "
              "Fetch it for me?",
     .progress = "The neighbour with the bottle is on the map. Bring it back here.",
     .completion = "You're the best. The match can start.",
     .counters = {{}},
     .messagesOnAccept = CityErrand("Follower Spawner"),
     .returnsToGiver = true});

// The stick is a pickup, so on entry it goes through ShowAnimationAndDestroyItem rather than being
// destroyed outright.
const QuestAssets::Entry Sticks(
    {.id = "SimpleMission19",
     .title = "Park & Sticks",
     .offer = "My dog won't go home without his favourite stick, and I lost it somewhere in the park. Find it for "
              "us?",
     .progress = "It's a long crooked stick, somewhere in the park.",
     .completion = "That's the one! Look at his tail go.",
     .counters = {{}},
     .messagesOnAccept = CityErrand("Aura Spawner"),
     .returnsToGiver = true});

// The texts name no street because the venue is drawn from three spawn points. A repeated start
// message keeps the first draw, as the spawner's templates are no longer empty.
const QuestAssets::Entry Venue(
    {.id = "SimpleMission27",
     .title = "Spouse's Request",
     .offer = "I'd love to see the place for our anniversary dinner before we book it. Will you come and look at it "
              "with me?",
     .progress = "It's just down the road. Follow the arrow, I'm with you.",
     .completion = "It's perfect. Let's book it.",
     .counters = {{}},
     .messagesOnAccept = CityErrand("Follower Spawner")});

// No banner is sent; OnEntered writes the HUD line itself, such as "Stolen 1/3 Cars". The maximum
// also caps the deliveries paid at 1000 each, so three cars bring 3000 besides the final reward.
// The drop-off has three bays used in turn, so a fourth car would be sent to the first bay again.
const QuestAssets::Entry StolenCars(
    {.id = "SimpleMission28",
     .title = "Hot Wheels",
     .offer = "I've got buyers waiting. Bring me the cars on my list, one at a time, and you get a cut for each.",
     .progress = "Find the car in the picture and drive it to the drop-off.",
     .completion = "Every car on the list. Pleasure doing business.",
     .counters = {{.maximum = 3}},
     .messagesOnAccept = {{"Start Spawner", "MissionSpawner"}}});

// Counts its own message instead of the destinations' "Found". StartMission spawns nothing here;
// it makes targets of the gang's shooters, leaving out the boss.
const QuestAssets::Entry
    GangFight({.id = "SimpleMission29",
               .title = "Turf War",
               .offer = "You walk on our street, you answer to us. Let's see how you hold up.",
               .progress = "My crew is still standing.",
               .completion = "All right, you've earned some respect.",
               .counters = {{.maximum = 3, .message = "Gang Shooter Down", .parameter = "Gang Shooter Down"}},
               .messagesOnAccept = {{"Start Spawner", "MissionSpawner"}}});

// Destinations send "Found" with "Destination", so the parameter "Vault" keeps this counter apart
// from them. For this id StartMission adds only a log line to its common steps.
const QuestAssets::Entry Bank({.id = "BankMission01",
                               .title = "The Vault",
                               .offer = "The vault's downstairs and the guards change in a few minutes. Are you in?",
                               .progress = "Get to the vault before the guards are back.",
                               .completion = "We're rich. Now keep your head down.",
                               .counters = {{.message = "Found", .parameter = "Vault"}},
                               .messagesOnAccept = {{"Start Spawner", "MissionSpawner"}}});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
