/*
 * Supplies the titles given to the strangers a criminal can target and decides which of them suit
 * the target's gender. The table and the check are joined by nothing but the text: Fits compares
 * whole titles with two lists of its own. A title in neither list suits a man and a woman alike.
 */
#include "scripts/occupation/texts/outlaw_targets_data.h"

#include <algorithm>
#include <array>
#include <span>

namespace TOVRENNA_FILES::Scripts {

// A title that suits one gender only must also stand, letter for letter, in the matching list
// inside Fits; reworded here alone, it would pass for both.
const engine::TextTable OutlawTargetsData::OutlawTargetTitles = {
    "random monk",
    "headteacher",
    "random nun",
    "police officer",
    "the pope",
    "fire fighter",
    "cashier",
    "house husband",
    "farmer",
    "drunkard",
    "lanky person",
    "old granny",
    "stern grandfather",
    "angsty teenager",
    "young adult",
    "cosplayer",
    "member of parliament",
    "rockstar",
    "random hippy",
    "protestor",
    "random orphan",
    "basement hacker that hacked the pentagon",
    "that kid in the back of class with anger issues",
    "random guy with a mole on his face",
    "an undertaker",
    "person with no money",
    "nerd who lives in her mother's attic",
    "nerd who lives in his mother's basement",
    "serial killer",
    "a former scam artist",
    "that guy who stole the Mona Lisa",
    "a former basketball player with a back injury",
    "an old man with a kidney problem",
    "random speaker of nonsense",
    "distressed mother",
    "irritated father",
    "crying sister",
    "hacker who blew up the ocean",
    "cube-earther",
    "flat-earther",
    "cannibal",
    "cannibal's daughter",
    "man with glandular problems",
};

// Works by exclusion: "random nun" asked for a man is found among OnlyWomen and gives false, while
// "farmer" is in neither list and gives true either way.
bool OutlawTargetsData::Fits(std::string_view title, bool female)
{
    static constexpr std::array<std::string_view, 10> OnlyMen = {
        "random monk",
        "the pope",
        "house husband",
        "stern grandfather",
        "random guy with a mole on his face",
        "nerd who lives in his mother's basement",
        "that guy who stole the Mona Lisa",
        "an old man with a kidney problem",
        "irritated father",
        "man with glandular problems",
    };
    static constexpr std::array<std::string_view, 6> OnlyWomen = {
        "random nun",        "old granny",    "nerd who lives in her mother's attic",
        "distressed mother", "crying sister", "cannibal's daughter",
    };
    // The list searched is that of the other gender. The arrays hold 10 and 6 titles and so are
    // different types, which the conditional can join only as spans.
    const std::span<const std::string_view> unfit =
        female ? std::span<const std::string_view>(OnlyMen) : std::span<const std::string_view>(OnlyWomen);
    return std::ranges::find(unfit, title) == unfit.end();
}

} // namespace TOVRENNA_FILES::Scripts
