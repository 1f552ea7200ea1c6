// The activities that a child's parents may pay for.
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/interactions/activities/paid_activity.h"
#include "scripts/sports/records/sportsperson_profession.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum CharacterStatsDataType;
using Body = BodyGestureType;
using Acting = InteractionDataTexts::InteractionActingLessons;
using Music = InteractionDataTexts::InteractionMusicLessons;
using Clubs = InteractionsConstantDataSportClubs;
using Growth = InteractionsConstantDataSelfDevelopment;

// One line of the price list as the lesson sees it: which option it answers to, which skill it
// raises and by how much.
struct Course {
    const char* option;
    // Read back for the bar once the raise is done, so it must name the same skill that raise
    // changes; otherwise the bar would show another skill's level.
    SkillType skill;
    // The skill's own raise, which stops at 100.
    void (SkillsData::*raise)(double);
    // The two bounds handed to Draw: Scene Study, with 4 and 7, draws its gain from that range.
    int leastGain;
    int mostGain;
    const engine::TextTable& texts;
};

// The courses must not be empty, since a lesson that matches none of them falls back on the first.
// Their order also decides which course wins when an option's name holds two of them.
struct Lessons {
    Staging staging;
    const engine::TextTable& titles;
    std::vector<Course> courses;
};

// Runs acting and music lessons alike; the two differ only in the Lessons they are built with. It
// keeps a reference to them, so they must outlive the interaction, as the constants below do.
class InteractionLessons : public PaidActivity, public PlayerFigureGestures {
public:
    explicit InteractionLessons(const Lessons& lessons) : PaidActivity(lessons.staging), lessons(lessons) {}

private:
    // Raises the skill, changes the stats, then tells of both. If "Scene Study" draws 5, acting is
    // raised by 5, the text says "took scene study classes" and "acting skills +5%", and the bar
    // carries a change of 5.
    InteractionResult Outcome() override
    {
        const Course* course = ChosenCourse();
        const int gain = course ? Draw(course->leastGain, course->mostGain) : 0;
        SkillsData& skills = *Player()->CharacterSkillsData();
        // Comes before the level is read for the bar, so the bar shows the skill as it is after
        // the lesson. The arrow binds tighter than .*, so this calls the course's own raise on the
        // player's skills.
        if (course)
            (skills.*course->raise)(gain);
        // These stats change whether or not a course was found; only the skill depends on it.
        ChangeStats(Player(), {{Discipline, 1, 2}, {Willpower, 1, 2}, {Ambition, 1, 2}, {Happiness, 0, 1}});

        // A lesson that names no course teaches nothing: acting still has its skill to show, music has none and tells
        // of the lesson from the first instrument's texts.
        const Course& told = course ? *course : lessons.courses.front();
        // Decided from the skill and not from the option's name. Every acting course has
        // SkillType::Acting, so the fallback to the first course gives the right answer too.
        const bool isActing = told.skill == SkillType::Acting;
        InteractionResult result = Tale("$_You_I took {} classes.", lessons.titles, told.texts);
        // "$_You_I improved $_your_my acting skills +12%", or the instrument's skills by the option's name.
        const std::string skill = isActing ? "Acting" : Chosen().name;
        // The skill is lower-cased only in the sentence; the bar's title keeps its capital.
        result.text += fmt::format(" $_You_I improved $_your_my {} skills +{}%", engine::ToLower(skill), gain);
        // Without a course a music lesson has no skill to read, so its bar stands at 0 with a
        // change of 0, while acting still shows its present level.
        const double level = course || isActing ? skills.Get(told.skill) : 0;
        result.bars = {{.title = skill, .value = level, .change = static_cast<double>(gain)}};
        return result;
    }

    // The first course whose name the option's name holds, or none.
    const Course* ChosenCourse() const
    {
        // Looks for the course's name inside the option's name, so the option may say more than
        // the course does. Renaming an option so that it no longer holds the course's name turns
        // it into a lesson that teaches nothing.
        const auto found = std::ranges::find_if(
            lessons.courses, [&](const Course& course) { return engine::Contains(Chosen().name, course.option); });
        // Points into the constant's own vector, which does not change after it is built, so the
        // pointer stays good for the whole outcome.
        return found == lessons.courses.end() ? nullptr : &*found;
    }

    const Lessons& lessons;
};

// The five courses share one skill and one table of texts and differ only in their gain, from 1 to
// 3 for Voice & Diction up to 4 to 8 for On-Camera Acting.
const Lessons ActingLessons{
    .staging = {Growth::InteractionActingLessons, StageScenarios::InteractionActorBG, {Body::WorkoutBiceps}},
    .titles = Acting::ActingLessonsTitles,
    .courses = {{"Scene Study", SkillType::Acting, &SkillsData::IncreaseActing, 4, 7, Acting::ActingLessonsTexts},
                {"Improvisation", SkillType::Acting, &SkillsData::IncreaseActing, 2, 4, Acting::ActingLessonsTexts},
                {"On-Camera Acting", SkillType::Acting, &SkillsData::IncreaseActing, 4, 8, Acting::ActingLessonsTexts},
                {"Voice & Diction", SkillType::Acting, &SkillsData::IncreaseActing, 1, 3, Acting::ActingLessonsTexts},
                {"Movement & Stage Presence", SkillType::Acting, &SkillsData::IncreaseActing, 3, 5,
                 Acting::ActingLessonsTexts}},
};

// Each instrument has its own skill, raise and texts, all with a gain of 3 to 5. Vocal stands
// first, so its texts also serve a lesson that matches no instrument.
const Lessons MusicLessons{
    .staging = {Growth::InteractionMusicLessons, StageScenarios::InteractionMusicianBG, Timed(Body::Singing)},
    .titles = Music::Titles,
    .courses = {{"Vocal", SkillType::Vocal, &SkillsData::IncreaseVocal, 3, 5, Music::VocalTexts},
                {"DJing", SkillType::DJing, &SkillsData::IncreaseDJing, 3, 5, Music::DJingTexts},
                {"Guitar", SkillType::Guitar, &SkillsData::IncreaseGuitar, 3, 5, Music::GuitarTexts},
                {"Piano", SkillType::Piano, &SkillsData::IncreasePiano, 3, 5, Music::PianoTexts},
                {"Drums", SkillType::Drums, &SkillsData::IncreaseDrums, 3, 5, Music::DrumsTexts},
                {"Cello", SkillType::Cello, &SkillsData::IncreaseCello, 3, 5, Music::CelloTexts},
                {"Saxophone", SkillType::Saxophone, &SkillsData::IncreaseSaxophone, 3, 5, Music::SaxophoneTexts}},
};

// A menu row names only a class, so this one needs a constructor without arguments that picks the
// lessons itself.
class InteractionActingLessons final : public InteractionLessons {
public:
    InteractionActingLessons() : InteractionLessons(ActingLessons) {}
};

class InteractionMusicLessons final : public InteractionLessons {
public:
    InteractionMusicLessons() : InteractionLessons(MusicLessons) {}
};

// What sets one club apart from another. A club is known by its address, so it is passed by
// reference: a copy would not count as the same club.
struct SportClub {
    Staging staging;
    // Goes into the titles as it stands, into sentences in lower case, and onto the end of the
    // class name in the log.
    std::string sport;
    // Both hold pointers to members of MainCharacter, which std::function calls on the character
    // given as its first argument.
    std::function<bool(const MainCharacter&)> isSignedUp;
    std::function<void(MainCharacter&, bool)> setSignedUp;
};

const SportClub SoccerClub{
    {Clubs::InteractionSportClubSoccer, StageScenarios::InteractionSportspersonSoccerBG, Timed(Body::Singing)},
    "Soccer",
    &MainCharacter::HasSignedUpToSportClubSoccer,
    &MainCharacter::SetHasSignedUpToSportClubSoccer};

// Told and logged as "Football", though its menu row goes by SportClub_AmericanFootball.
const SportClub FootballClub{
    {Clubs::InteractionSportClubFootball, StageScenarios::InteractionSportspersonFootballBG, Timed(Body::Singing)},
    "Football",
    &MainCharacter::HasSignedUpToSportClubFootball,
    &MainCharacter::SetHasSignedUpToSportClubFootball};

const SportClub BasketballClub{
    {Clubs::InteractionSportClubBasketball, StageScenarios::InteractionSportspersonBasketballBG, Timed(Body::Singing)},
    "Basketball",
    &MainCharacter::HasSignedUpToSportClubBasketball,
    &MainCharacter::SetHasSignedUpToSportClubBasketball};

const SportClub BaseballClub{
    {Clubs::InteractionSportClubBaseball, StageScenarios::InteractionSportspersonBaseballBG, Timed(Body::Singing)},
    "Baseball",
    &MainCharacter::HasSignedUpToSportClubBaseball,
    &MainCharacter::SetHasSignedUpToSportClubBaseball};

const SportClub HockeyClub{
    {Clubs::InteractionSportClubHockey, StageScenarios::InteractionSportspersonHockeyBG, Timed(Body::Singing)},
    "Hockey",
    &MainCharacter::HasSignedUpToSportClubHockey,
    &MainCharacter::SetHasSignedUpToSportClubHockey};

// Whether the player trains at a club other than this one.
bool IsTrainingElsewhere(const MainCharacter& player, const SportClub& self)
{
    // Every club must be in this list, or a player training at the one left out could join a
    // second. The club itself is passed over: a soccer player who taps hockey gets true, and one
    // who taps soccer gets false and so reaches the offer to stop.
    for (const SportClub* club : {&SoccerClub, &FootballClub, &BasketballClub, &BaseballClub, &HockeyClub})
        if (club != &self && club->isSignedUp(player))
            return true;
    return false;
}

// One club at a time. The fee is paid once, and the training comes with each new year. Each club's lines carry its
// sport: "Soccer Sport Club", "You have stopped attending the soccer sport club.", and the paying step logs
// "ContinueInteraction InteractionSportClubSoccer".
class InteractionSportClub : public PaidActivity, public PlayerFigureGestures {
protected:
    explicit InteractionSportClub(const SportClub& club) : PaidActivity(club.staging), club(club) {}

public:
    // A refusal is only told: it closes nothing.
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log(ClassName());
        // Runs before the checks, so the record is there even for a player who is then refused.
        OpenTrainingRecord();
        // The order decides what is told: age comes first, so an adult hears of it even when
        // signed up at a club, and the offer to stop is reached only by one who trains here.
        if (AgeRules::IsAdult(Player()->Age()))
            SupportPopup().LoadAndShowSupportPopupInfo("Too Old", "You are too old to attend a sport club.");
        else if (IsTrainingElsewhere(*Player(), club))
            SupportPopup().LoadAndShowSupportPopupInfo("Training Already",
                                                       "You are already training for another sport club.");
        else if (!club.isSignedUp(*Player()))
            OfferOptions(club.staging.entry.Type);
        else
            // The offer stands on the view stack above the clubs list, as everything opened from a list does: the
            // list hands no row or parent with the tap, and the stack is what places one screen over another.
            Confirm(
                club.sport + " Club",
                fmt::format("You are already signed up for the {} sport club. Do you want to stop training?", Sport()),
                "", [self = Ref(this)] { self->Leave(); });
    }

private:
    std::string Sport() const { return engine::ToLower(club.sport); }
    // Replaces the name made from the menu type, which would be "InteractionSoccer" without the
    // "SportClub" part.
    std::string ClassName() const override { return "InteractionSportClub" + club.sport; }

    static void OpenTrainingRecord()
    {
        // An existing record is kept, so tapping a club again neither resets it nor saves once
        // more.
        if (Player()->UniqueProfessionSportspersonData())
            return;
        Player()->SetUniqueProfessionSportspersonData(New<SportspersonProfession>());
        CharacterService().SaveMainCharacterDataToFile();
    }

    // Only sets the flag and writes the text; recording the action and adding the icon are left to
    // PaidActivity. No skill changes here, so the result has no bars.
    InteractionResult Outcome() override
    {
        club.setSignedUp(*Player(), true);
        return {.title = club.sport + " Sport Club",
                .text = fmt::format("$_You_I have signed up for {0} sport club and started training. "
                                    "$_Your_My {0} skills will be improved every year.",
                                    Sport())};
    }

    // Called when the player confirms; the callback holds a Ref to this interaction so that it is
    // still there by then. The flag is cleared before saving, so the file holds the new state, and
    // no money is handed back.
    void Leave()
    {
        club.setSignedUp(*Player(), false);
        CharacterService().SaveMainCharacterDataToFile();
        SupportPopup().LoadAndShowSupportPopupInfo(
            "Stopped Attending", fmt::format("You have stopped attending the {} sport club.", Sport()));
        RefreshScreen();
        CloseOpenViews();
    }

    const SportClub& club;
};

class InteractionSportClubSoccer final : public InteractionSportClub {
public:
    InteractionSportClubSoccer() : InteractionSportClub(SoccerClub) {}
};

class InteractionSportClubFootball final : public InteractionSportClub {
public:
    InteractionSportClubFootball() : InteractionSportClub(FootballClub) {}
};

class InteractionSportClubBasketball final : public InteractionSportClub {
public:
    InteractionSportClubBasketball() : InteractionSportClub(BasketballClub) {}
};

class InteractionSportClubBaseball final : public InteractionSportClub {
public:
    InteractionSportClubBaseball() : InteractionSportClub(BaseballClub) {}
};

class InteractionSportClubHockey final : public InteractionSportClub {
public:
    InteractionSportClubHockey() : InteractionSportClub(HockeyClub) {}
};

// The SelfDevelopment menu gets rows from pastimes.cpp as well, so this table is not the whole of
// that menu.
const InteractionRows tables[] = {
    {InteractionMenu::SelfDevelopment,
     {{InteractionType::SelfDevelopment_ActingLessons, Start<InteractionActingLessons>},
      {InteractionType::SelfDevelopment_MusicLessons, Start<InteractionMusicLessons>}}},
    {InteractionMenu::SportClubs,
     {{InteractionType::SportClub_Soccer, Start<InteractionSportClubSoccer>},
      {InteractionType::SportClub_AmericanFootball, Start<InteractionSportClubFootball>},
      {InteractionType::SportClub_Basketball, Start<InteractionSportClubBasketball>},
      {InteractionType::SportClub_Baseball, Start<InteractionSportClubBaseball>},
      {InteractionType::SportClub_Hockey, Start<InteractionSportClubHockey>}}},
};

} // namespace
} // namespace TOVRENNA_FILES::Scripts
