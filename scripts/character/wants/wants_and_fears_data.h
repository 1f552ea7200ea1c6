#pragma once

#include "engine/core/ordered_map.h"
#include "scripts/character/records/fears_and_wants_data.h"

namespace TOVRENNA_FILES::Scripts {

// The fixed vocabulary of wants and fears: sets of keys, and tables from each key to the text that the player sees.
// The engine layer: the tables are constants of the program, built once as it loads, before anything can use the
// holder, and never changed afterwards; a reader cannot tell that from being built at the first use.
namespace WantsAndFearsData {

using Key = const char*;
using TextsByKey = engine::OrderedMap<std::string, std::string>;

namespace Wants {

// Wants that are the same for everyone.
class WantsStaticType : public engine::Record {
    RECORD(WantsStaticType, engine::Record);

public:
    static constexpr Key BigHouse = "Villa";
    static constexpr Key VeryBigHouse = "Mansion";
    static constexpr Key InBankAccount10000 = "10,000 in bank account";
    static constexpr Key InBankAccount100000 = "100,000 in bank account";
    static constexpr Key InBankAccount1000000 = "1,000,000 in bank account";
    static constexpr Key InBankAccount10000000 = "10,000,000 in bank account";
    static constexpr Key AnAttractiveSpouse = "An attractive spouse";
    static constexpr Key Have2Children = "Have 2 children";
    static constexpr Key Have5Children = "Have 5 children";
    static constexpr Key Have10Children = "Have 10 children";
    static constexpr Key StartMyOwnBusiness = "Start my own business";
    static constexpr Key IWantToLiveLongerThan50Years = "I want to live longer than 50 years";
    static constexpr Key IWantToLiveLongerThan75Years = "I want to live longer than 75 years";
    static constexpr Key BecomeHealthier = "Become healthier";
    static constexpr Key BecomeHappier = "Become happier";
    static constexpr Key BecomeMoreIntelligent = "Become more intelligent";
    static constexpr Key BecomeBetterLooking = "Become better looking";
    static constexpr Key BecomeLuckier = "Become luckier";
    static constexpr Key DontWantToBeLonely = "Not to be lonely";
    static constexpr Key IWantToBeLoved = "I want to be loved";
    static constexpr Key ToDateSomeone = "To date someone";
    static constexpr Key HaveMoreWillpower = "Have more willpower";
    static constexpr Key none = "none";
};

// Wants about a person.
class WantsPersonDynamicType : public engine::Record {
    RECORD(WantsPersonDynamicType, engine::Record);

public:
    static constexpr Key BeInLoveWithName = "Be in love with Name";
    static constexpr Key BeingFriendWithName = "Being friends with Name";
    static constexpr Key SpendTimeWithName = "Spend time with Name";
    static constexpr Key KissName = "Kiss Name";
    static constexpr Key TalkToName = "Talk to Name";
    static constexpr Key none = "none";
};

// Wants about an item.
class WantsItemDynamicType : public engine::Record {
    RECORD(WantsItemDynamicType, engine::Record);

public:
    static constexpr Key BuyItem = "Buy Item";
    static constexpr Key none = "none";
};

extern const TextsByKey WantsStaticDict;
extern const TextsByKey WantsPersonDynamicDict;
extern const TextsByKey WantsItemDynamicDict;
extern const engine::OrderedMap<std::string, int64_t> WantsOfMoney;

// A desire runs from 0 to 10, and the stronger it is the more urgently it is pursued.
int GenerateDesireLevel();
UrgencyDesireLevel GetProcessUrgencyDesireLevel(int desireLevel);

} // namespace Wants

namespace Fears {

// The phobias.
class FearsStaticType : public engine::Record {
    RECORD(FearsStaticType, engine::Record);

public:
    static constexpr Key Algophobia = "Algophobia";
    static constexpr Key Amaxophobia = "Amaxophobia";
    static constexpr Key Androphobia = "Androphobia";
    static constexpr Key Anthropophobia = "Anthropophobia";
    static constexpr Key Cyberphobia = "Cyberphobia";
    static constexpr Key Cynophobia = "Cynophobia";
    static constexpr Key Ecophobia = "Ecophobia";
    static constexpr Key Gamophobia = "Gamophobia";
    static constexpr Key Gynophobia = "Gynophobia";
    static constexpr Key Hemophobia = "Hemophobia";
    static constexpr Key Megalophobia = "Megalophobia";
    static constexpr Key Microphobia = "Microphobia";
    static constexpr Key Nosocomephobia = "Nosocomephobia";
    static constexpr Key Pedophobia = "Pedophobia";
    static constexpr Key Philematophobia = "Philematophobia";
    static constexpr Key Philophobia = "Philophobia";
    static constexpr Key Scolionophobia = "Scolionophobia";
    static constexpr Key Somniphobia = "Somniphobia";
    static constexpr Key Tachophobia = "Tachophobia";
    static constexpr Key Technophobia = "Technophobia";
    static constexpr Key Venustraphobia = "Venustraphobia";
    static constexpr Key Zoophobia = "Zoophobia";
    static constexpr Key none = "none";
};

// Fears of a person.
class FearsPersonDynamicType : public engine::Record {
    RECORD(FearsPersonDynamicType, engine::Record);

public:
    static constexpr Key DontTalkToName = "Don't talk to Name";
    static constexpr Key BeingFriendWithName = "Being friends with Name";
    static constexpr Key BeAroundName = "Being around Name";
    static constexpr Key none = "none";
};

// Fears of an item.
class FearsItemDynamicType : public engine::Record {
    RECORD(FearsItemDynamicType, engine::Record);

public:
    static constexpr Key AvoidItem = "Avoid Item";
    static constexpr Key none = "none";
};

extern const TextsByKey FearsStaticDict;
extern const TextsByKey FearsPersonDynamicDict;
extern const TextsByKey FearsItemDynamicDict;

} // namespace Fears

} // namespace WantsAndFearsData

} // namespace TOVRENNA_FILES::Scripts
