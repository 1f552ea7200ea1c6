// The menu entries of what the player does with other people.
#pragma once

#include "scripts/interactions/catalogue/catalogue_entry.h"

namespace TOVRENNA_FILES::Scripts {

// The chat's entry carries a second table of topics beside its own: those talked over when either person is under 16,
// at the positions of the adults' topics, so that a topic's position names it in both.
struct ChatEntry : CatalogueEntry {
    // The topics come from a call because a filled vector of strings owns heap memory and so
    // cannot be a member of the constexpr InteractionChat below. The method has to stay const: a
    // constexpr entry is a const object, and a non-const method could not be called on it.
    const OptionTable& YoungContentDic() const
    {
        // Built on the first call and kept until the program ends. Each topic gives a name alone,
        // so its price stays 0 and adultsOnly stays false. Positions count from 0: Life is 0,
        // Friends is 3 and School is 5. A topic put in before Friends would make Friends 4, and a
        // result stored or looked up as 3 would then mean Dreams, so add and remove topics in step
        // with the adults' table.
        static const OptionTable topics = {{"Life"}, {"Family"}, {"Dreams"}, {"Friends"}, {"Hobbies"}, {"School"}};
        return topics;
    }
};

// clang-format off
struct InteractionsConstantDataOtherCharacter : Catalogue {
    // The four values go by position: the label, the type, the icon's path and the age at which
    // the entry opens, where 0 sets no lower limit. The entries are constants fixed at compile
    // time, so they need no object of the struct and can be read while other statics are still
    // being set up.
    static constexpr Entry InteractionSwitchLife{
        "Switch Life", InteractionType::NPC_SwitchLife, "Icons/Interactions/icon_interaction_switchlife", 0};
    static constexpr Entry InteractionGetMarried{
        "Get Married", InteractionType::NPC_GetMarried, "Icons/Interactions/icon_interaction_wedding", 18};
    static constexpr Entry InteractionHug{
        "Give Hug", InteractionType::NPC_Hug, "Icons/QuestionIcons/015-smile-1", 4};
    static constexpr Entry InteractionKiss{
        "Kiss", InteractionType::NPC_Kiss, "Icons/Interactions/icon_interaction_kiss", 12};
    static constexpr Entry InteractionAskForCash{
        "Ask For Cash", InteractionType::NPC_AskForCash, "Icons/Interactions/icon_interaction_ask_for_money", 8};
    static constexpr Entry InteractionGiveCash{
        "Give Cash", InteractionType::NPC_GiveCash, "Icons/Interactions/icon_interaction_give_money", 8};
    static constexpr Entry InteractionEditPowerMode{
        "Edit Character", InteractionType::NPC_EditPowerMode, "Icons/Other/icon_editpowermode", 0};
    static constexpr Entry InteractionBeAggressive{
        "Be Aggressive", InteractionType::NPC_BeAggressive, "Icons/QuestionIcons/092-outrage-1", 4};
    static constexpr Entry InteractionCompliment{
        "Compliment", InteractionType::NPC_Compliment, "Icons/Interactions/icon_interaction_compliment", 4};
    static constexpr Entry InteractionCall{
        "Call", InteractionType::NPC_Call, "Icons/Interactions/icon_interaction_call", 13};
    static constexpr Entry InteractionTravelVisit{
        "Travel Visit", InteractionType::NPC_TravelVisit, "Icons/Interactions/icon_interaction_travel_visit", 18};
    static constexpr Entry InteractionInsult{
        "Insult", InteractionType::NPC_Insult, "Icons/QuestionIcons/006-angry-3", 4};
    static constexpr Entry InteractionAskToMoveIn{
        "Ask To Move In", InteractionType::NPC_AskToMoveIn, "Icons/QuestionIcons/050-house", 18};
    // The ages go in pairs, so that what can begin can also end. Date opens at 12, and so do Break
    // Up and Forget About Me; Get Married and Divorce both open at 18. Raising Break Up to 18
    // alone would leave a player of 13 old enough to date and too young to part.
    static constexpr Entry InteractionDate{
        "Date", InteractionType::NPC_StartDating, "Icons/QuestionIcons/106-in-love-7", 12};
    static constexpr Entry InteractionBirthControl{
        "Birth Control", InteractionType::NPC_BirthControl, "Icons/QuestionIcons/036-pacifier", 18};
    static constexpr Entry InteractionHaveSex{
        "Have Sex", InteractionType::NPC_HaveSex, "Icons/QuestionIcons/011-heart", 18};
    // The one type in this struct without the NPC_ prefix, so a search for that prefix misses it.
    static constexpr Entry InteractionAdoptChild{
        "Adopt Child", InteractionType::AdoptChild, "Icons/Interactions/icon_interaction_adopt_baby", 18};
    // An icon does not identify an entry. Divorce uses this same one, Unfriend shares that of
    // Forget About Me, and the two moving entries share the house. Tell entries apart by their
    // type.
    static constexpr Entry InteractionBreakUp{
        "Break Up", InteractionType::NPC_BreakUp, "Icons/Interactions/icon_interaction_breakup", 12};
    static constexpr Entry InteractionForgetAboutMe{
        "Forget About Me", InteractionType::NPC_ForgetAboutMe, "Icons/QuestionIcons/176-waving-hand", 12};
    static constexpr Entry InteractionPropose{
        "Propose", InteractionType::NPC_Propose, "Icons/Interactions/icon_interaction_propose", 18};
    static constexpr Entry InteractionDivorce{
        "Divorce", InteractionType::NPC_Divorce, "Icons/Interactions/icon_interaction_breakup", 18};
    static constexpr Entry InteractionUnfriend{
        "Unfriend", InteractionType::NPC_Unfriend, "Icons/QuestionIcons/176-waving-hand", 4};
    static constexpr Entry InteractionFight{
        "Fight", InteractionType::NPC_Fight, "Icons/QuestionIcons/2000-fist", 4};
    static constexpr Entry InteractionBecomeFriends{
        "Become Friends", InteractionType::NPC_BecomeFriends, "Icons/QuestionIcons/170-happy-2", 4};
    static constexpr Entry InteractionAskMoveOut{
        "Ask To Move Out", InteractionType::NPC_AskToMoveOut, "Icons/QuestionIcons/050-house", 18};
    // The outer braces fill the ChatEntry and the inner ones its CatalogueEntry base, which works
    // while ChatEntry has no constructor and no private field of its own. Chat opens at 5, a year
    // after Spend Time and well below 16, so the young topics are needed from the first chat on.
    static constexpr ChatEntry InteractionChat{{
        "Chat", InteractionType::NPC_Chat, "Icons/Interactions/icon_interaction_chat", 5}};
    static constexpr Entry InteractionSpendTime{
        "Spend Time", InteractionType::NPC_SpendTime, "Icons/Interactions/icon_interaction_spendtime", 4};
    static constexpr Entry InteractionPresent{
        "Present", InteractionType::NPC_Present, "Icons/Interactions/icon_interaction_present", 4};
};

struct InteractionsConstantDataLoveAndFriends : Catalogue {
    // The age rule: the app pairs the player with adult strangers, so it opens at 18, not at 15, as no romance pairs a
    // minor with an adult.
    static constexpr Entry InteractionDatingApp{
        "Date App", InteractionType::LoveAndFriends_DatingApp, "Icons/QuestionIcons/029-hearts", 18};
    static constexpr Entry InteractionHookupApp{
        "Hookup App", InteractionType::LoveAndFriends_HookupApp, "Icons/Interactions/icon_interaction_hookup", 18};
    // The one entry of this struct that opens before 18. The Love & Friends menu opens at 15 as
    // well, so at 16 a player is old enough for the menu and for this entry, but for none of the
    // other four. Raising this age alone would leave the menu open with nothing from this struct
    // to go with it.
    static constexpr Entry InteractionFindFriendsApp{
        "Find Friends", InteractionType::LoveAndFriends_FindFriendsApp, "Icons/QuestionIcons/062-happy-8", 15};
    static constexpr Entry InteractionGetTogether{
        "Get Together", InteractionType::LoveAndFriends_GetTogether, "Icons/QuestionIcons/170-happy-2", 18};
    static constexpr Entry InteractionThrowParty{
        "Throw Party", InteractionType::LoveAndFriends_ThrowParty, "Icons/QuestionIcons/026-balloon", 18};
};
// clang-format on

} // namespace TOVRENNA_FILES::Scripts
