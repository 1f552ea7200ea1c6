/*
 * Runs the activities that do nothing but write their own name to the log. One table ties each
 * interaction type to a name and, for some, a gesture; the LoggedActivity constructor looks its
 * row up by type, keeps the name for the later log line and sets the pose. A second table maps the
 * outlaw, travel and legal menus to the classes they start. The fame activity stands apart: it has
 * no row and picks its gesture anew at each request from the stage.
 */
#include "scripts/interactions/activities/placeholders.h"

#include "engine/core/log.h"
#include "scripts/interactions/dispatch/interaction_rows.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Body = BodyGestureType;

struct Placeholder {
    const char* name;
    // The lookup key. The search stops at the first match, so a second row with the same type
    // would never be reached.
    InteractionType type;
    // Rows that leave this out get a default Gesture, which the constructor still hands to Pose.
    Gesture gesture;
};

// Filled during static initialisation, so no other file's static objects may construct a
// LoggedActivity: the table might not exist yet.
const std::vector<Placeholder> Placeholders{
    {"InteractionAlternativeMedicine", Healthcare_AlternativeMedicine, {Body::Meditate}},
    {"InteractionCasino", Leisure_Casino},
    {"InteractionDetective", Commercial_Detective, Timed(Body::Meditate)},
    {"InteractionDrivingSchool", LegalAndGovernment_DrivingSchool},
    {"InteractionEmbezzlement", Outlaw_Embezzlement},
    {"InteractionFertility", Healthcare_Fertility},
    {"InteractionFortuneCookie", Leisure_FortuneCookie},
    {"InteractionGoToConcert", Leisure_GoToConcert, Timed(Body::Meditate)},
    {"InteractionGolfing", SelfDevelopment_Golfing, Timed(Body::GolfDrive)},
    {"InteractionHiking", Travel_Hiking, Timed(Body::Meditate)},
    {"InteractionHireAssassin", Outlaw_HireAssasin},
    {"InteractionHitchhiking", Travel_Hitchhiking, Timed(Body::Meditate)},
    {"InteractionLawsuit", LegalAndGovernment_Lawsuit, Timed(Body::Meditate)},
    {"InteractionLottery", Leisure_Lottery},
    {"InteractionMailTheft", Outlaw_MailTheft},
    {"InteractionMakeWill", LegalAndGovernment_MakeWill, Timed(Body::Meditate)},
    {"InteractionMartialArts", SelfDevelopment_MartialArts, Timed(Body::Meditate)},
    {"InteractionPlayInstrument", SelfDevelopment_PlayInstrument, Timed(Body::Meditate)},
    {"InteractionPlayVideoGame", Leisure_PlayVideoGame, Timed(Body::Meditate)},
    {"InteractionPsychotherapist", Healthcare_Psychotherapist, Timed(Body::Meditate)},
    {"InteractionRideBike", SelfDevelopment_RideBike, Timed(Body::Meditate)},
    {"InteractionVandalize", Outlaw_Vandalize},
    {"InteractionWatchTV", Leisure_WatchTV, Timed(Body::Meditate)},
};

// The two trips of the travel menu's table that only say their names. A trip is the player's alone: its stage poses
// the player's figure and asks nobody else.
class InteractionHiking final : public LoggedActivity, public PlayerFigureGestures {
public:
    InteractionHiking() : LoggedActivity(Travel_Hiking) {}
};

class InteractionHitchhiking final : public LoggedActivity, public PlayerFigureGestures {
public:
    InteractionHitchhiking() : LoggedActivity(Travel_Hitchhiking) {}
};

// Each row pairs a type with the class to start. That class passes its own type to the
// constructor, so the two must be kept in step by hand.
const InteractionRows tables[] = {
    {InteractionMenu::Outlaw,
     {{Outlaw_HireAssasin, Start<InteractionHireAssassin>},
      {Outlaw_Embezzlement, Start<InteractionEmbezzlement>},
      {Outlaw_Vandalize, Start<InteractionVandalize>},
      {Outlaw_MailTheft, Start<InteractionMailTheft>}}},
    {InteractionMenu::Travel,
     {{Travel_Hiking, Start<InteractionHiking>}, {Travel_Hitchhiking, Start<InteractionHitchhiking>}}},
    {InteractionMenu::LegalAndGovernment, {{LegalAndGovernment_DrivingSchool, Start<InteractionDrivingSchool>}}},
};

} // namespace

LoggedActivity::LoggedActivity(InteractionType type)
{
    // A type without a row gives the end iterator, whose offset equals the table's size, so at()
    // throws std::out_of_range instead of reading past the end.
    const auto found = std::ranges::find(Placeholders, type, &Placeholder::type);
    const Placeholder& placeholder = Placeholders.at(found - Placeholders.begin());
    // Copies only the pointer, which stays valid because the names are string literals.
    name = placeholder.name;
    Pose(placeholder.gesture);
}

void LoggedActivity::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log(name);
}

void InteractionBecameFamous::ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player)
{
    constexpr std::array Cheers{Body::JumpLegsSideways, Body::GreetingHandUp, Body::ExpressiveHandsKneeCheering};
    // The bounds match the indices of the three cheers: a draw of 1 gives GreetingHandUp. Adding a
    // cheer means raising the upper bound too.
    Pose({Cheers.at(Draw(0, 2))});
    // Runs after Pose so that the base handler works with the cheer just drawn, not the one
    // before.
    PlayerFigureGestures::ProcessActionStudioAnimationMainPlayerCharacter(player);
}

void InteractionBecameFamous::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // Spelled out here because this class is no LoggedActivity and holds no name.
    engine::Log("InteractionBecameFamous");
}

} // namespace TOVRENNA_FILES::Scripts
