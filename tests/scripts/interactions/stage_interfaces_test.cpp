/*
 * Reads from the interaction types themselves which figures the stage may pose: deriving from
 * IActionStudioAnimatedMainCharacter puts the player's figure on it, deriving from
 * IActionStudioAnimatedNPC the other one. Three variadic helpers fold over lists of types. Two
 * return the names of the types that match, so a failed comparison with an empty list prints the
 * culprits, and the third returns one bool for the whole list. A new interaction has to be added
 * to a list here by hand before it is covered. Objects are made only for fishing and hunting,
 * whose gesture is a run-time value.
 */
#include "scripts/acting/interactions/actor_interactions.h"
#include "scripts/interactions/activities/fishing_and_hunting.h"
#include "scripts/interactions/activities/legal_changes.h"
#include "scripts/interactions/activities/placeholders.h"
#include "scripts/interactions/activities/stat_boosts.h"
#include "scripts/interactions/people/cash.h"
#include "scripts/interactions/people/friendship.h"
#include "scripts/interactions/people/interaction_switch_life.h"
#include "scripts/interactions/people/intimacy.h"
#include "scripts/interactions/pets/interaction_pet_rename.h"
#include "scripts/music/interactions/musician_interactions.h"
#include "scripts/occupation/reserved/army_interactions.h"
#include "scripts/property/vehicles/vehicle_interactions.h"
#include "scripts/sports/interactions/sportsperson_interactions.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The names of the actions, of those given, that the stage may ask for the other figure's gesture.
template <class... Action>
std::vector<std::string> AskedForTheOtherFigure()
{
    // The comma fold visits the pack from left to right, so the names come in the order of the
    // template arguments. push_back returns void, and void() gives the conditional a second arm of
    // the same type that does nothing. std::is_base_of_v needs complete class types, so each
    // interaction's header must be included. The text of typeid().name() differs between
    // compilers, which is why the tests compare with an empty list or a size and not with a
    // spelled-out name.
    std::vector<std::string> asked;
    ((std::is_base_of_v<IActionStudioAnimatedNPC, Action> ? asked.push_back(typeid(Action).name()) : void()), ...);
    return asked;
}

// One type without the base makes the whole fold false, and the bool does not tell which one it
// was. An empty list of types gives true, as a fold over && does.
template <class... Action>
bool AllPoseThePlayersFigure()
{
    return (std::is_base_of_v<IActionStudioAnimatedMainCharacter, Action> && ...);
}

// The careers' actions pose the player's figure alone; of them only the agent search has the other figure too.
TEST(StageInterfaces, TheCareersActionsPoseOnlyThePlayersFigure)
{
    // The lists sit in lambdas because the preprocessor knows nothing of template brackets: commas
    // between the types would split them into separate arguments of EXPECT_EQ. Where a list stands
    // directly in a macro below, an extra pair of parentheses does the same work.
    const auto musician = [] {
        return AskedForTheOtherFigure<
            InteractionMusicianIndependentArtist, InteractionMusicianSoloArtist, InteractionMusicianRecordingStudio,
            InteractionMusicianMarketing, InteractionMusicianConcertsAndFestivals, InteractionMusicianTour,
            InteractionMusicianMusicVideo, InteractionMusicianPracticeSession, InteractionMusicianRenegotiateContract,
            InteractionMusicianResign, InteractionMusicianStageName, InteractionMusicianBandName,
            InteractionMusicianMusicGenre, InteractionMusicianMusicCatalog, InteractionMusicianMusicAwards,
            InteractionMusicianCharts, InteractionMusicianMusicBand, InteractionMusicianCollaboration,
            InteractionMusicianStreaming>();
    };
    const auto actor = [] {
        return AskedForTheOtherFigure<
            InteractionActorActingAgentAskForAudition, InteractionActorActingAgentFire, InteractionActorAudition,
            InteractionActorCasting, InteractionActorExtra, InteractionActorBuildCharacter, InteractionActorRehearse,
            InteractionActorBuzzMove, InteractionActorNetworkingEvent, InteractionActorActingOnSet,
            InteractionActorRenegotiateContract, InteractionActorResign, InteractionActorScript,
            InteractionActorProductionTeamList, InteractionActorActingPortfolio, InteractionActorActingAwards>();
    };
    const auto sportsperson = [] {
        return AskedForTheOtherFigure<
            InteractionSportspersonDrillAndImprove, InteractionSportspersonGameSimulation,
            InteractionSportspersonSkills, InteractionSportspersonChampionship, InteractionSportspersonRecovery,
            InteractionSportspersonMedOperation, InteractionSportspersonRetire, InteractionSportspersonLeague,
            InteractionSportspersonTransfer, InteractionSportspersonBooster, InteractionSportspersonMetrics,
            InteractionSportspersonTrain, InteractionSportspersonFitnessDevelopment>();
    };
    EXPECT_EQ(musician(), std::vector<std::string>{});
    EXPECT_EQ(actor(), std::vector<std::string>{});
    EXPECT_EQ(sportsperson(), std::vector<std::string>{});
    // A size of 1 for one type means that it has the other figure's interface; the check after
    // this one shows that the agent search has the player's as well.
    EXPECT_EQ(AskedForTheOtherFigure<InteractionActorFindAgent>().size(), 1u);
    EXPECT_TRUE((AllPoseThePlayersFigure<InteractionMusicianTour, InteractionMusicianStreaming, InteractionActorExtra,
                                         InteractionActorFindAgent, InteractionSportspersonDrillAndImprove,
                                         InteractionArmyRetire>()));
}

// Either interface is enough, and a type with both is still named once, since the two tests are
// joined by || before the push. An empty result therefore means that no type in the list poses
// anybody.
template <class... Action>
std::vector<std::string> PosingAnyFigure()
{
    std::vector<std::string> posing;
    ((std::is_base_of_v<IActionStudioAnimatedMainCharacter, Action> ||
              std::is_base_of_v<IActionStudioAnimatedNPC, Action>
          ? posing.push_back(typeid(Action).name())
          : void()),
     ...);
    return posing;
}

// Activities with a gesture of the player's own pose the player's figure alone; those without one, the boosts asked in
// a dialog, the legal changes, the gifts of a boat or an aircraft and a pet's new name pose nobody.
TEST(StageInterfaces, ActivitiesPoseThePlayerOnlyWhereTheyHaveAGesture)
{
    const auto withGesture = [] {
        return AskedForTheOtherFigure<
            InteractionAlternativeMedicine, InteractionDetective, InteractionGolfing, InteractionGoToConcert,
            InteractionLawsuit, InteractionMakeWill, InteractionMartialArts, InteractionPlayInstrument,
            InteractionPlayVideoGame, InteractionPsychotherapist, InteractionRideBike, InteractionWatchTV,
            InteractionBecameFamous, InteractionTravelHoliday, InteractionBoatSail, InteractionBoatRepair,
            InteractionBoatSell, InteractionAircraftFly, InteractionAircraftRepair, InteractionAircraftSell>();
    };
    EXPECT_EQ(withGesture(), std::vector<std::string>{});
    // The empty list above rules out the other figure but would also hold for a type that poses
    // nobody. This second check on the same types closes that gap, so the two lists must be kept
    // alike.
    EXPECT_TRUE((AllPoseThePlayersFigure<
                 InteractionAlternativeMedicine, InteractionDetective, InteractionGolfing, InteractionGoToConcert,
                 InteractionLawsuit, InteractionMakeWill, InteractionMartialArts, InteractionPlayInstrument,
                 InteractionPlayVideoGame, InteractionPsychotherapist, InteractionRideBike, InteractionWatchTV,
                 InteractionBecameFamous, InteractionTravelHoliday, InteractionBoatSail, InteractionBoatRepair,
                 InteractionBoatSell, InteractionAircraftFly, InteractionAircraftRepair, InteractionAircraftSell>()));
    const auto withoutGesture = [] {
        return PosingAnyFigure<
            InteractionCasino, InteractionEmbezzlement, InteractionFertility, InteractionFortuneCookie,
            InteractionHireAssassin, InteractionLottery, InteractionMailTheft, InteractionVandalize,
            InteractionDoctorIncreaseHealth, InteractionDrinkBeer, InteractionDrinkTequila, InteractionEatPizza,
            InteractionVisitLibrary, InteractionGymLiftWeights, InteractionGymRunTreadmill, InteractionDrivingSchool,
            InteractionPersonalChangeName, InteractionPersonalChangeGender, InteractionPersonalChangeSexuality,
            InteractionBoatChangeOwnership, InteractionAircraftChangeOwnership, InteractionPetRename>();
    };
    EXPECT_EQ(withoutGesture(), std::vector<std::string>{});
}

// The stage makes a fresh trip for the offer's scene of fishing or hunting, and the trip poses the player at once:
// a line held still, with no timer.
TEST(StageInterfaces, AFreshTripPosesThePlayerFishing)
{
    EXPECT_TRUE((AllPoseThePlayersFigure<InteractionFishing, InteractionHunting>()));
    EXPECT_EQ((AskedForTheOtherFigure<InteractionFishing, InteractionHunting>()), std::vector<std::string>{});
    // The braces build a list of Gesture values, so the loop works on copies after the two
    // temporary trips are gone. Nothing is called on a trip between New and PlayerGesture, which
    // is what shows that the pose needs no setup.
    for (const Gesture pose :
         {New<InteractionFishing>()->PlayerGesture(), New<InteractionHunting>()->PlayerGesture()}) {
        EXPECT_EQ(pose.type, BodyGestureType::Fishing);
        EXPECT_FALSE(pose.isTimed);
    }
}

// Cash and intimacy pose both figures; unfriending and switching lives, which are asked and done in dialogs, pose
// nobody.
TEST(StageInterfaces, ActionsOnAPersonPoseBothFiguresOrNobody)
{
    // Three types in and a size of 3 out means that each of them has the other figure's interface.
    EXPECT_EQ((AskedForTheOtherFigure<InteractionAskForCash, InteractionGiveCash, InteractionHaveSex>().size()), 3u);
    EXPECT_TRUE((AllPoseThePlayersFigure<InteractionAskForCash, InteractionGiveCash, InteractionHaveSex>()));
    EXPECT_EQ((PosingAnyFigure<InteractionUnfriend, InteractionSwitchLife>()), std::vector<std::string>{});
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
