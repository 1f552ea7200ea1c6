// Leisure, the salon, exercise and the like: paid activities that differ only in their texts and stats.
#include "scripts/character/avatar/editor/character_visual_customizer_view.h"
#include "scripts/character/avatar/interaction_gym_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/interactions/activities/paid_activity.h"
#include "scripts/popups/life_events/health_popup_data_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum CharacterStatsDataType;
using Body = BodyGestureType;
using Texts = InteractionDataTexts;

using Growth = InteractionsConstantDataSelfDevelopment;
using Healthcare = InteractionsConstantDataHealthcareMenu;
using Leisure = InteractionsConstantDataLeisureMenu;
using Salon = InteractionsConstantDataSalonAndWellness;
using Trips = InteractionsConstantDataTravel;

// One activity as data. The lines below leave out the fields they don't need, but designated
// initialisers must keep the order of declaration, so a field moved here has to move in every line
// that names it. The interaction keeps only a reference, so a line must live as long as the
// program, as these constants do.
struct Pastime {
    Staging staging;
    // The usual draws: from the lower to the higher gain, or, for a stat that falls, from the
    // smaller loss to the greater, as in -1, -2.
    std::vector<StatDraw> draws;

    // One option may have draws of its own. With two kinds only, the first kind's draws are its own as well, and a
    // position that is neither draws nothing.
    struct {
        // Compared with the chosen option's index. A line without an exception keeps -1, which
        // stands for no option.
        int position = -1;
        std::vector<StatDraw> draws;
        bool isOneOfTwoKinds = false;
    } exception;

    // The one stat shown as a bar in the result. Each line names a stat that its draws change, and
    // that its exception's draws change too where it has them.
    CharacterStatsDataType bar;

    // Without a tale the player is handed a receipt.
    struct {
        // Decides between tale and receipt. Once it is set, both tables must be set as well, since
        // they are then read through their pointers without a check.
        const char* opening = nullptr;
        const engine::TextTable* titles = nullptr;
        const engine::TextTable* texts = nullptr;
    } tale;

    // What changes besides the stats, and what follows once the result has been read.
    Action effect;
    // Only handed on with the result, not called here, so it happens later than effect, which runs
    // while the outcome is being made.
    Action onClosed;

    // The operation is recorded once the looks have changed.
    bool isRecordedAfterChanges = false;
};

// Turns a Pastime into a running activity. PaidActivity does the checks, the payment and the
// cutscene, and this class supplies only the outcome and the moment of recording.
class InteractionPastime : public PaidActivity {
public:
    explicit InteractionPastime(const Pastime& pastime) : PaidActivity(pastime.staging), pastime(pastime) {}

private:
    InteractionResult Outcome() override
    {
        // The draws are picked by the option's position in the table, not by its name, so
        // reordering the options moves an exception to another option.
        const StatChanges changes = ChangeStats(Player(), DrawsOf(Chosen().index));
        if (pastime.effect)
            pastime.effect();

        // Binds the three members in the order they are declared, so that order must hold for the
        // names to fit.
        const auto& [opening, titles, texts] = pastime.tale;
        InteractionResult result = opening ? Tale(opening, *titles, *texts) : Receipt();
        // Taken from the changes just made, so the bar shows this run's own draw.
        result.bars = {changes.Bar(pastime.bar)};
        result.onClosed = pastime.onClosed;
        return result;
    }

    // Read by CompleteAndResultInteraction, which calls RecordAction before Outcome on false and
    // after it on true.
    bool IsRecordedAfterOutcome() const override { return pastime.isRecordedAfterChanges; }

    // Meditate has its exception at 1 and two kinds: position 0 gets the line's draws, 1 the
    // exception's, and 2 none. NailsSalon has its exception at 2 without two kinds: position 2
    // gets the exception's, and every other position the line's.
    const std::vector<StatDraw>& DrawsOf(int position) const
    {
        // Static because a reference to it is returned; a local vector would be gone by the time
        // the caller reads it.
        static const std::vector<StatDraw> none;
        const auto& exception = pastime.exception;
        if (position == exception.position)
            return exception.draws;
        if (exception.isOneOfTwoKinds && position != 0)
            return none;
        return pastime.draws;
    }

    const Pastime& pastime;
};

// The activity of one line, which a class named for the activity takes on, and the stage's figures it poses: the
// player's and the other's, unless it says the player's alone.
template <const Pastime& line, class Gestures = InteractionGestures>
class PastimeOf : public InteractionPastime, public Gestures {
public:
    // Lets Row read the menu type from the class alone, before any activity has been made.
    static constexpr const Pastime& Line = line;

    // Takes no arguments, because the line is already part of the type.
    PastimeOf() : InteractionPastime(line) {}
};

// The dispatch row that makes the activity when its entry is tapped.
template <class Activity>
InteractionRow Row()
{
    // Type and class both come from the same Activity, so a row cannot pair one activity's entry
    // with another's class.
    return {Activity::Line.staging.entry.Type, Start<Activity>};
}

bool GetsHooked()
{
    // The numbers 51 to 99 pass and 50 does not, so the chance is a little under one half.
    return InteractionSteps::Draw(0, 99) > 50;
}

// Given to the bar as its onClosed, so the risk is run after the result and not while it is being
// told.
void RiskAlcoholism()
{
    if (GetsHooked())
        HealthPopupDataService().EnqueuePopupData_NewAddiction(CharacterAddictionType::Alcohol);
}

void RiskAnyAddiction()
{
    using enum CharacterAddictionType;
    // Picked by place, so a vice added here also needs the upper bound of the draw below raised,
    // or it would never come up.
    constexpr std::array Vices{Alcohol, Cigarettes, Drugs};
    // A second draw, made only once the first has hooked the player: 0 gives Alcohol, 1
    // Cigarettes, 2 Drugs. The three are equally likely only as far as Draw is even.
    if (GetsHooked())
        HealthPopupDataService().EnqueuePopupData_NewAddiction(Vices.at(InteractionSteps::Draw(0, 2)));
}

// Raises the fitness skill, which is kept apart from the Athleticism stat that the gym's own draws
// change, and then reshapes the body.
void GainFitness()
{
    InteractionSteps::Player()->CharacterSkillsData()->IncreaseFitness(InteractionSteps::Draw(3, 6));
    InteractionGymService().ReduceFatAndIncreaseMuscles(8, 8);
}

void ChooseHairstyle()
{
    CharacterVisualCustomizerView::Open(InteractionSteps::Player(), CharacterVisualCustomizerType::HairDresser);
}

void ChooseNewFace()
{
    CharacterVisualCustomizerView::Open(InteractionSteps::Player(), CharacterVisualCustomizerType::PlasticSurgery);
}

const Pastime CoffeeShop{
    .staging = {Leisure::InteractionCoffeeShop, StageScenarios::InteractionCoffeeShop, {Body::SittingDrinking}},
    .draws = {{Happiness, 1, 2}, {Health, 1, 2}, {Willpower, 0, 1}},
    .bar = Happiness,
    .tale = {"$_You_I had a {} at the coffee shop.", &Texts::InteractionCoffeeShop::CoffeeShopFeatureTitles,
             &Texts::InteractionCoffeeShop::CoffeeShopFeatureTexts},
};

const Pastime Cinema{
    .staging = {Leisure::InteractionCinema, StageScenarios::InteractionCinema, {Body::SittingIdle}},
    .draws = {{Happiness, 1, 3}, {Intellect, 0, 1}},
    .bar = Happiness,
    .tale = {"$_You_I watched a {} movie at the cinema.", &Texts::InteractionCinema::CinemaFeatureTitles,
             &Texts::InteractionCinema::CinemaFeatureTexts},
};

// Both figures drink, so a gesture is given for each. The opening has no article, so the option's
// name must read well straight after "had". Health and Discipline always fall here, by 1 or 2,
// while Willpower and Professionalism may stay as they are.
const Pastime Bar{
    .staging = {Leisure::InteractionBar,
                StageScenarios::InteractionBar,
                {Body::SittingDrinking},
                {Body::SittingDrinking}},
    .draws = {{Happiness, 1, 3},
              {Courage, 1, 2},
              {Craziness, 1, 2},
              {Health, -1, -2},
              {Discipline, -1, -2},
              {Willpower, 0, -1},
              {Professionalism, 0, -1}},
    .bar = Happiness,
    .tale = {"$_You_I had {} at the bar.", &Texts::InteractionBar::BarFeatureTitles,
             &Texts::InteractionBar::BarFeatureTexts},
    .onClosed = RiskAlcoholism,
};

// The option at position 1 cheers more, 2 to 4 in place of 1 to 3, and costs Generosity where the
// others cost Professionalism. Any vice may follow here, where the bar risks alcohol alone.
const Pastime Nightclub{
    .staging = {Leisure::InteractionNightclub, StageScenarios::InteractionNightClub, Timed(Body::DanceStandingDrunk),
                Timed(Body::DanceStandingDrunk)},
    .draws = {{Happiness, 1, 3}, {Craziness, 1, 2}, {Professionalism, 0, -1}, {Health, 0, -1}},
    .exception = {1, {{Happiness, 2, 4}, {Craziness, 1, 2}, {Generosity, 0, -1}, {Health, 0, -1}}},
    .bar = Happiness,
    .tale = {"$_You_I went to {}.", &Texts::InteractionNightclub::NightclubFeatureTitles,
             &Texts::InteractionNightclub::NightclubFeatureTexts},
    .onClosed = RiskAnyAddiction,
};

// The fat is added after the stats are drawn and before the text is told. It has no part in the
// bar, which shows Health.
const Pastime FastFood{
    .staging = {Leisure::InteractionFastFood, StageScenarios::InteractionFastFood, {Body::Eating}},
    .draws = {{Happiness, 1, 2}, {Health, 1, 2}, {Discipline, 0, -1}},
    .bar = Health,
    .tale = {"$_You_I had {} at the fast food.", &Texts::InteractionFastFood::FastFoodFeatureTitles,
             &Texts::InteractionFastFood::FastFoodFeatureTexts},
    .effect = [] { InteractionGymService().IncreaseFat(); },
};

const Pastime Theater{
    .staging = {Leisure::InteractionTheater, StageScenarios::InteractionTheater, Timed(Body::SittingIdle)},
    .draws = {{Happiness, 2, 4}, {Intellect, 1, 2}, {Kindness, 0, 1}},
    .bar = Happiness,
    .tale = {"$_You_I watched a {} play at the theater.", &Texts::InteractionTheater::TheaterFeatureTitles,
             &Texts::InteractionTheater::TheaterFeatureTexts},
};

// Shows Health as its bar, although Happiness has the wider gain. Generosity always falls, by 1 or
// 2.
const Pastime Restaurant{
    .staging = {Leisure::InteractionRestaurant, StageScenarios::InteractionRestaurant, Timed(Body::SittingDrinking)},
    .draws = {{Health, 1, 2}, {Happiness, 2, 4}, {Kindness, 0, 1}, {Generosity, -1, -2}},
    .bar = Health,
    .tale = {"$_You_I had {} at the restaurant.", &Texts::InteractionRestaurant::RestaurantFeatureTitles,
             &Texts::InteractionRestaurant::RestaurantFeatureTexts},
};

// With no tale, the player gets the receipt: the option's name as the title, and its name and
// price in the sentence. The second gesture is for the other figure on the stage.
const Pastime WaxingSalon{
    .staging = {Salon::InteractionWaxingSalon,
                StageScenarios::InteractionMassage,
                Timed(Body::SitToSleepBed),
                {Body::PointingFinger}},
    .draws = {{Happiness, 1, 2}, {Looks, 1, 3}, {Discipline, 0, 1}},
    .bar = Looks,
};

// Shares its scenario and both gestures with the waxing salon but tells a tale, with no article
// before the option.
const Pastime TanningSalon{
    .staging = {Salon::InteractionTanningSalon,
                StageScenarios::InteractionMassage,
                Timed(Body::SitToSleepBed),
                {Body::PointingFinger}},
    .draws = {{Happiness, 1, 2}, {Looks, 1, 3}, {Ambition, 0, 1}},
    .bar = Looks,
    .tale = {"$_You_I did {} at tanning salon.", &Texts::InteractionTanningSalon::TanningSalonTitles,
             &Texts::InteractionTanningSalon::TanningSalonTexts},
};

// Told by receipt. It gives no second gesture, and its class below poses the player's figure
// alone.
const Pastime FacialHairTrim{
    .staging = {Salon::InteractionFacialHairTrim, StageScenarios::InteractionHaircut, Timed(Body::Meditate)},
    .draws = {{Happiness, 1, 2}, {Looks, 1, 2}, {Discipline, 0, 1}, {Professionalism, 0, 1}},
    .bar = Looks,
};

// The option at position 2 raises Happiness and Looks more and may cost Generosity in place of
// raising Discipline. The remaining options share the line's draws, as this is not a line of two
// kinds.
const Pastime NailsSalon{
    .staging = {Salon::InteractionNailsSalon,
                StageScenarios::InteractionNailsSalon,
                {Body::SittingIdle},
                {Body::PointingFinger}},
    .draws = {{Happiness, 1, 2}, {Looks, 1, 2}, {Discipline, 0, 1}, {Kindness, 0, 1}},
    .exception = {2, {{Happiness, 2, 4}, {Looks, 2, 3}, {Kindness, 0, 1}, {Generosity, 0, -1}}},
    .bar = Looks,
};

const Pastime Massage{
    .staging = {Salon::InteractionMassage, StageScenarios::InteractionMassage, Timed(Body::SitToSleepBed)},
    .draws = {{Happiness, 1, 2}, {Health, 1, 2}, {Willpower, 0, 1}, {Kindness, 0, 1}, {Discipline, 0, 1}},
    .bar = Happiness,
    .tale = {"$_You_I went to a {} massage.", &Texts::InteractionMassage::MassageTitles,
             &Texts::InteractionMassage::MassageTexts},
};

// Changes stats only: unlike the haircut it opens no editor, so nothing follows the receipt.
const Pastime ColorHair{
    .staging = {Salon::InteractionColorHair, StageScenarios::InteractionHaircut, Timed(Body::Meditate)},
    .draws = {{Looks, 1, 2}, {Craziness, 1, 2}, {Happiness, 2, 3}, {Professionalism, 0, -1}},
    .bar = Looks,
};

// Athleticism is both the widest gain and the bar. Craziness can only stay or fall by 1.
const Pastime SwimmingPool{
    .staging = {Salon::InteractionSwimmingPool, StageScenarios::InteractionSwimmingPool, Timed(Body::Swimming)},
    .draws =
        {{Happiness, 1, 2}, {Looks, 0, 1}, {Craziness, 0, -1}, {Athleticism, 2, 4}, {Health, 1, 2}, {Discipline, 1, 2}},
    .bar = Athleticism,
    .tale = {"$_You_I went to {}.", &Texts::InteractionSwimmingPool::SwimmingPoolTitles,
             &Texts::InteractionSwimmingPool::SwimmingPoolTexts},
};

const Pastime SaunaAndSpa{
    .staging = {Salon::InteractionSaunaAndSpa, StageScenarios::InteractionSaunaAndSpa, Timed(Body::SittingIdle)},
    .draws = {{Willpower, 0, 1}, {Happiness, 2, 4}, {Health, 2, 3}, {Looks, 0, 1}},
    .bar = Health,
    .tale = {"$_You_I went to {}.", &Texts::InteractionSaunaAndSpa::SaunaSpaTitles,
             &Texts::InteractionSaunaAndSpa::SaunaSpaTexts},
};

// Recorded before its changes, as is usual; the plastic surgery, which also opens an editor, is
// recorded after them.
const Pastime Haircut{
    .staging = {Salon::InteractionHaircut,
                StageScenarios::InteractionHaircut,
                {Body::SittingIdle},
                {Body::PointingFinger}},
    .draws = {{Happiness, 1, 2}, {Looks, 1, 2}, {Discipline, 0, 1}, {Professionalism, 0, 1}},
    .bar = Looks,
    // The editor opens once the result has been read: opened at once, as the haircut ended, its scene would replace
    // the main screen before the popup that tells of the haircut had been read, a result lost; an obvious fault mended.
    .onClosed = ChooseHairstyle,
};

// Willpower alone may fall here, by 1 at most; the other stats stay or rise.
const Pastime Sing{
    .staging = {Growth::InteractionSing, StageScenarios::InteractionSing, Timed(Body::Singing)},
    .draws = {{Craziness, 0, 1},
              {Kindness, 0, 1},
              {Happiness, 2, 4},
              {Courage, 1, 2},
              {Professionalism, 0, 1},
              {Willpower, 0, -1}},
    .bar = Happiness,
    .tale = {"$_You_I sang a {} song.", &Texts::InteractionSing::SingTitles, &Texts::InteractionSing::SingTexts},
};

const Pastime DrawArt{
    .staging = {Growth::InteractionDrawArt, StageScenarios::InteractionDrawArt, {Body::PointingFinger}},
    .draws = {{Happiness, 1, 2}, {Intellect, 1, 2}, {Discipline, 0, 1}, {Kindness, 0, 1}},
    .bar = Happiness,
    .tale = {"$_You_I drew {} art.", &Texts::InteractionDrawArt::DrawArtTitles,
             &Texts::InteractionDrawArt::DrawArtTexts},
};

const Pastime Dance{
    .staging = {Growth::InteractionDance, StageScenarios::InteractionDance, Timed(Body::DanceStandingDrunk)},
    .draws = {{Happiness, 2, 3}, {Athleticism, 1, 2}, {Discipline, 0, 1}},
    .bar = Happiness,
    .tale = {"$_You_I did a {} dance.", &Texts::InteractionDance::DanceTitles, &Texts::InteractionDance::DanceTexts},
};

// Intellect is the bar, since it has the widest gain of the three.
const Pastime ReadBook{
    .staging = {Growth::InteractionReadBook,
                StageScenarios::InteractionReadBook,
                {Body::SitChairIdleElbowsOnTableEnter}},
    .draws = {{Intellect, 2, 4}, {Discipline, 1, 2}, {Happiness, 1, 2}},
    .bar = Intellect,
    .tale = {"$_You_I read a {} book.", &Texts::InteractionReadBook::ReadBookTitles,
             &Texts::InteractionReadBook::ReadBookTexts},
};

// The effect changes only the body. Unlike the gym, a run leaves the fitness skill alone, and its
// gain in Athleticism comes from the draws.
const Pastime ExerciseRun{
    .staging = {Growth::InteractionExerciseRun, StageScenarios::InteractionExerciseRun, Timed(Body::Running)},
    .draws =
        {{Athleticism, 2, 4}, {Looks, 0, 1}, {Health, 2, 4}, {Happiness, 1, 2}, {Discipline, 0, 1}, {Willpower, 0, 1}},
    .bar = Health,
    .tale = {"$_You_I did a {} exercise.", &Texts::InteractionExerciseRun::ExerciseRunTitles,
             &Texts::InteractionExerciseRun::ExerciseRunTexts},
    .effect = [] { InteractionGymService().ReduceFatAndIncreaseMusclesLittle(); },
};

// A line of two kinds. Position 0 uses the draws above; position 1 gains more Happiness, Willpower
// and Discipline and may gain Integrity, but may cost Athleticism and Health. A third option added
// to the table would change no stats until it is given draws.
const Pastime Meditate{
    .staging = {Growth::InteractionMeditate, StageScenarios::InteractionMeditate, Timed(Body::Meditate)},
    .draws = {{Happiness, 1, 2}, {Willpower, 1, 2}, {Discipline, 0, 1}},
    .exception = {1,
                  {{Happiness, 2, 4},
                   {Willpower, 2, 4},
                   {Discipline, 1, 2},
                   {Integrity, 0, 1},
                   {Athleticism, 0, -1},
                   {Health, 0, -1}},
                  true},
    .bar = Willpower,
    .tale = {"$_You_I did a {} meditation.", &Texts::InteractionMeditation::MeditationTitles,
             &Texts::InteractionMeditation::MeditationTexts},
};

// The bar shows Athleticism from these draws. The rise in the fitness skill comes from the effect
// and appears neither in the bar nor in the tale's opening.
const Pastime Gym{
    .staging = {Growth::InteractionGym, StageScenarios::InteractionGym, {Body::WorkoutBiceps}},
    .draws = {{Athleticism, 2, 4},
              {Looks, 0, 2},
              {Health, 1, 2},
              {Discipline, 1, 2},
              {Willpower, 1, 2},
              {Ambition, 1, 2},
              {Happiness, 0, 1}},
    .bar = Athleticism,
    .tale = {"$_You_I went to {}.", &Texts::InteractionGym::GymFeatureTitles, &Texts::InteractionGym::GymFeatureTexts},
    .effect = GainFitness,
};

// The two kinds pull opposite ways: position 0 costs 1 or 2 of Happiness and of Health but builds
// Courage and Willpower, while position 1 raises both by 1 or 2. The Happiness bar may therefore
// show a loss or a gain.
const Pastime Camping{
    .staging = {Trips::InteractionCamping, StageScenarios::InteractionCamping, Timed(Body::Meditate)},
    .draws = {{Courage, 1, 2}, {Willpower, 1, 2}, {Ambition, 0, 1}, {Happiness, -1, -2}, {Health, -1, -2}},
    .exception = {1, {{Happiness, 1, 2}, {Health, 1, 2}, {Kindness, 0, 1}, {Integrity, 0, 1}}, true},
    .bar = Happiness,
    .tale = {"$_You_I went {} camping.", &Texts::InteractionCamping::CampingTitles,
             &Texts::InteractionCamping::CampingTexts},
};

// Its 10 to 17 for Looks is by far the widest gain in these lines. The action is recorded after
// the stats have changed but before the result is handed to Finish, and so before the editor
// opens.
const Pastime PlasticSurgery{
    .staging = {Healthcare::InteractionPlasticSurgery,
                StageScenarios::InteractionVisitDoctor,
                {Body::SittingIdle},
                {Body::SittingIdle}},
    .draws = {{Happiness, 2, 4}, {Looks, 10, 17}, {Courage, 1, 2}, {Generosity, 0, -1}},
    .bar = Looks,
    // The editor opens once the result has been read, as the haircut's does: opened at once, its scene would come
    // over the popup that tells of the operation before the player has read it.
    .onClosed = ChooseNewFace,
    .isRecordedAfterChanges = true,
};

// Every activity is a class of its own, named for it, over the one road of the paid activities and its line.
class InteractionCoffeeShop final : public PastimeOf<CoffeeShop, PlayerFigureGestures> {};
class InteractionCinema final : public PastimeOf<Cinema, PlayerFigureGestures> {};
// Leaves out the second argument, so the other figure is posed too. That goes with a line that
// gives a second gesture; a line with only the player's gesture names PlayerFigureGestures.
class InteractionBar final : public PastimeOf<Bar> {};
class InteractionNightclub final : public PastimeOf<Nightclub> {};
class InteractionFastFood final : public PastimeOf<FastFood, PlayerFigureGestures> {};
class InteractionTheater final : public PastimeOf<Theater, PlayerFigureGestures> {};
class InteractionRestaurant final : public PastimeOf<Restaurant, PlayerFigureGestures> {};
// Has a second gesture in its line, so it keeps the default and poses both figures, as the tanning
// and nails salons do.
class InteractionWaxingSalon final : public PastimeOf<WaxingSalon> {};
class InteractionTanningSalon final : public PastimeOf<TanningSalon> {};
class InteractionFacialHairTrim final : public PastimeOf<FacialHairTrim, PlayerFigureGestures> {};
class InteractionNailsSalon final : public PastimeOf<NailsSalon> {};
// Uses the same scenario as the waxing salon, but its line gives no gesture for the other figure,
// so only the player's is posed.
class InteractionMassage final : public PastimeOf<Massage, PlayerFigureGestures> {};
class InteractionColorHair final : public PastimeOf<ColorHair, PlayerFigureGestures> {};
class InteractionSwimmingPool final : public PastimeOf<SwimmingPool, PlayerFigureGestures> {};
class InteractionSaunaAndSpa final : public PastimeOf<SaunaAndSpa, PlayerFigureGestures> {};
class InteractionHaircut final : public PastimeOf<Haircut> {};
class InteractionSing final : public PastimeOf<Sing, PlayerFigureGestures> {};
class InteractionDrawArt final : public PastimeOf<DrawArt, PlayerFigureGestures> {};
class InteractionDance final : public PastimeOf<Dance, PlayerFigureGestures> {};
class InteractionReadBook final : public PastimeOf<ReadBook, PlayerFigureGestures> {};
class InteractionExerciseRun final : public PastimeOf<ExerciseRun, PlayerFigureGestures> {};
class InteractionMeditate final : public PastimeOf<Meditate, PlayerFigureGestures> {};
class InteractionGym final : public PastimeOf<Gym, PlayerFigureGestures> {};
// A trip of the player's alone: its stage poses the player's figure and asks nobody else.
class InteractionCamping final : public PastimeOf<Camping, PlayerFigureGestures> {};
// Poses both figures, each with its own SittingIdle from the line.
class InteractionPlasticSurgery final : public PastimeOf<PlasticSurgery> {};

// Must stand below the lines: constants in one file are built from top to bottom, and Row reads
// each line's entry while this table is being built. A new pastime needs a line, a class and a row
// here.
const InteractionRows tables[] = {
    {InteractionMenu::Leisure,
     {Row<InteractionCoffeeShop>(), Row<InteractionCinema>(), Row<InteractionBar>(), Row<InteractionNightclub>(),
      Row<InteractionFastFood>(), Row<InteractionTheater>(), Row<InteractionRestaurant>()}},
    {InteractionMenu::SalonAndWellness,
     {Row<InteractionWaxingSalon>(), Row<InteractionTanningSalon>(), Row<InteractionFacialHairTrim>(),
      Row<InteractionNailsSalon>(), Row<InteractionMassage>(), Row<InteractionColorHair>(),
      Row<InteractionSwimmingPool>(), Row<InteractionSaunaAndSpa>(), Row<InteractionHaircut>()}},
    {InteractionMenu::SelfDevelopment,
     {Row<InteractionSing>(), Row<InteractionDrawArt>(), Row<InteractionDance>(), Row<InteractionReadBook>(),
      Row<InteractionExerciseRun>(), Row<InteractionMeditate>(), Row<InteractionGym>()}},
    {InteractionMenu::Travel, {Row<InteractionCamping>()}},
    {InteractionMenu::Healthcare, {Row<InteractionPlasticSurgery>()}},
};

} // namespace
} // namespace TOVRENNA_FILES::Scripts
