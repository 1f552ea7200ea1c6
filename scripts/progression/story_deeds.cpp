#include "scripts/progression/story_deeds.h"

#include "engine/core/text.h"
#include "scripts/character/records/main_character.h"
#include "scripts/main_screen/records/storyline_logs_data.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum AchievementType;

// A life sentence is a charge of 25 years or more. Read as the words "25" to "50" found anywhere in the line, it would
// pass over 34 years and every term from 51 to 124 while counting 125: a plainly wrong result, mended by reading the
// years the line faces as a number.
constexpr int LifeSentenceYears = 25;

struct Mention {
    enum Match { Whole, Beginning, Anywhere };

    AchievementType deed;
    Match match;
    std::string_view words;

    bool IsIn(std::string_view text) const
    {
        return match == Whole       ? text == words
               : match == Beginning ? text.starts_with(words)
                                    : engine::Contains(text, words);
    }
};

// These must match what the features write, letter for letter. Two lines that the goals were once known by are written
// by no feature, so those goals could never be earned; that fault is mended by matching the lines that are written. The
// surgery is known by the line that the surgeon's visit writes, which begins with the doctor chosen (no feature writes
// "The plastic surgeon changed the way I look. Thanks, doc!"), and a served sentence by the consequence line of the
// release popup (the popup's own text, "You are now officially out of prison...", never reaches the story).
constexpr Mention Mentions[] = {
    {PlasticSurgery, Mention::Beginning, "I've done High Skill Plastic Surgeon Doctor"},
    {UseTheGym, Mention::Whole, "I have lifted some weights."},
    {HaveADrink, Mention::Whole, "I drank 1 pint of beer at the pub."},
    {FireEmployee, Mention::Anywhere, "I have fired employee:"},
    {RobbedSomeone, Mention::Anywhere, "I have robbed"},
    {CommitMurder, Mention::Anywhere, "I have murdered"},
    {HackedSomeone, Mention::Anywhere, "I have successfully hacked"},
    {Shoplift, Mention::Anywhere, "I have successfully shoplifted items worth of"},
    {WinIllegalFight, Mention::Anywhere, "I have won an illegal fight against"},
    {BankHeist, Mention::Anywhere, "I have successfully robbed a bank for a cash value of"},
    {PrisonBreak, Mention::Whole, "I have escaped from prison."},
    {DidTimeInPrison, Mention::Anywhere, "I was released from prison after serving my sentence time."},
};

// "I was charged with Theft and was facing 3 years in prison." gives 3, and any other line 0.
int64_t YearsFaced(std::string_view text)
{
    constexpr std::string_view lead = "was facing ";
    const size_t found = text.find(lead);
    if (found == text.npos || !engine::Contains(text, "I was charged with"))
        return 0;
    text.remove_prefix(found + lead.size());
    return engine::ParseInteger(text.substr(0, text.find(' '))).value_or(0);
}

} // namespace

void StoryDeeds::CatchUp(const MainCharacter& life)
{
    const auto& log = life.CharacterStorylineLogsData();
    if (!IsPlaceIn(log))
        *this = {};

    for (size_t entry = lastEntry; entry < log.size(); ++entry) {
        const auto& lines = log[entry]->Logs();
        for (size_t line = entry == lastEntry ? linesRead : 0; line < lines.size(); ++line) {
            Read(lines[line]->Text());
            lastRead = lines[line];
            lastEntry = entry;
            linesRead = line + 1;
        }
    }
}

bool StoryDeeds::IsPlaceIn(const std::vector<Ref<StorylineLogsData>>& log) const
{
    return lastRead && lastEntry < log.size() && linesRead <= log[lastEntry]->Logs().size() &&
           log[lastEntry]->Logs()[linesRead - 1] == lastRead;
}

void StoryDeeds::Read(std::string_view text)
{
    for (const Mention& mention : Mentions)
        if (mention.IsIn(text))
            deeds.insert(mention.deed);
    if (YearsFaced(text) >= LifeSentenceYears)
        deeds.insert(LifeSentence);
}

} // namespace TOVRENNA_FILES::Scripts
