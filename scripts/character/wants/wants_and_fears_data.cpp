/*
 * Holds the fixed lists that wants and fears are made from, and the scale of how strongly a want
 * is felt. The tables are filled once and are constant after that; KeysAsTexts builds those in
 * which a key is its own text, while the static fears and the money wants are written out in
 * pairs. A money pair and a level from GenerateDesireLevel make up a goal, and
 * GetProcessUrgencyDesireLevel later turns that level into an urgency.
 */
#include "scripts/character/wants/wants_and_fears_data.h"

#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace WantsAndFearsData {

namespace {

// Saves writing each key twice, so that key and text cannot drift apart. A table whose texts
// differ from its keys has to be written out instead.
TextsByKey KeysAsTexts(std::initializer_list<Key> keys)
{
    TextsByKey texts;
    for (Key key : keys)
        texts[key] = key;
    return texts;
}

} // namespace

namespace Wants {

// The string has a DataVault part that the C++ namespaces here lack, and a plus sign before each
// nested name. It is plain text, so renaming a namespace or the type does not change it.
DEFINE_RECORD(WantsStaticType, "TOVRENNA_FILES.Scripts.DataVault.WantsAndFearsData+Wants+WantsStaticType");
DEFINE_RECORD(WantsPersonDynamicType,
              "TOVRENNA_FILES.Scripts.DataVault.WantsAndFearsData+Wants+WantsPersonDynamicType");
DEFINE_RECORD(WantsItemDynamicType, "TOVRENNA_FILES.Scripts.DataVault.WantsAndFearsData+Wants+WantsItemDynamicType");

const TextsByKey WantsStaticDict = KeysAsTexts({
    WantsStaticType::BigHouse,
    WantsStaticType::VeryBigHouse,
    WantsStaticType::InBankAccount10000,
    WantsStaticType::InBankAccount100000,
    WantsStaticType::InBankAccount1000000,
    WantsStaticType::InBankAccount10000000,
    WantsStaticType::AnAttractiveSpouse,
    WantsStaticType::Have2Children,
    WantsStaticType::Have5Children,
    WantsStaticType::Have10Children,
    WantsStaticType::StartMyOwnBusiness,
    WantsStaticType::IWantToLiveLongerThan50Years,
    WantsStaticType::IWantToLiveLongerThan75Years,
    WantsStaticType::BecomeHealthier,
    WantsStaticType::BecomeHappier,
    WantsStaticType::BecomeMoreIntelligent,
    WantsStaticType::BecomeBetterLooking,
    WantsStaticType::BecomeLuckier,
    WantsStaticType::DontWantToBeLonely,
    WantsStaticType::IWantToBeLoved,
    WantsStaticType::ToDateSomeone,
    WantsStaticType::HaveMoreWillpower,
});

const TextsByKey WantsPersonDynamicDict = KeysAsTexts({
    WantsPersonDynamicType::BeInLoveWithName,
    WantsPersonDynamicType::BeingFriendWithName,
    WantsPersonDynamicType::SpendTimeWithName,
    WantsPersonDynamicType::KissName,
    WantsPersonDynamicType::TalkToName,
});

const TextsByKey WantsItemDynamicDict = KeysAsTexts({
    WantsItemDynamicType::BuyItem,
});

// The text is the goal's name and the number is what the balance is measured against. Nothing ties
// the two together, so they must be changed as a pair: "Want $10,000" goes with 10'000.
const engine::OrderedMap<std::string, int64_t> WantsOfMoney = {
    {"Want $1,000", 1'000},
    {"Want $10,000", 10'000},
    {"Want $100,000", 100'000},
    {"Want $1,000,000", 1'000'000},
};

int GenerateDesireLevel()
{
    // The lowest level, 0, can be drawn as well, and it gives a goal whose urgency is None.
    return SharedRandom().Next(0, 11);
}

UrgencyDesireLevel GetProcessUrgencyDesireLevel(int desireLevel)
{
    // The tests run upwards, so each needs only its upper bound: 1 to 3 is Low, 4 to 6 Medium, 7
    // to 9 High and anything from 10 UltraHigh. A level of 7 fails the first three tests and
    // passes the last. Negative levels count as None.
    if (desireLevel <= 0)
        return UrgencyDesireLevel::None;
    if (desireLevel <= 3)
        return UrgencyDesireLevel::Low;
    if (desireLevel <= 6)
        return UrgencyDesireLevel::Medium;
    return desireLevel <= 9 ? UrgencyDesireLevel::High : UrgencyDesireLevel::UltraHigh;
}

} // namespace Wants

namespace Fears {

DEFINE_RECORD(FearsStaticType, "TOVRENNA_FILES.Scripts.DataVault.WantsAndFearsData+Fears+FearsStaticType");
DEFINE_RECORD(FearsPersonDynamicType,
              "TOVRENNA_FILES.Scripts.DataVault.WantsAndFearsData+Fears+FearsPersonDynamicType");
DEFINE_RECORD(FearsItemDynamicType, "TOVRENNA_FILES.Scripts.DataVault.WantsAndFearsData+Fears+FearsItemDynamicType");

// Written out in full because the text adds an explanation that the key does not hold. A new fear
// needs its key and its text here.
const TextsByKey FearsStaticDict = {
    {FearsStaticType::Algophobia, "Algophobia (Fear of pain)"},
    {FearsStaticType::Amaxophobia, "Amaxophobia (Fear of riding in a car)"},
    {FearsStaticType::Androphobia, "Androphobia (Fear of men)"},
    {FearsStaticType::Anthropophobia, "Anthropophobia (Fear of people or society)"},
    {FearsStaticType::Cyberphobia, "Cyberphobia (Fear of computers)"},
    {FearsStaticType::Cynophobia, "Cynophobia (Fear of dogs)"},
    {FearsStaticType::Ecophobia, "Ecophobia (Fear of the home)"},
    {FearsStaticType::Gamophobia, "Gamophobia (Fear of marriage)"},
    {FearsStaticType::Gynophobia, "Gynophobia (Fear of women)"},
    {FearsStaticType::Hemophobia, "Hemophobia (Fear of blood)"},
    {FearsStaticType::Megalophobia, "Megalophobia (Fear of large things)"},
    {FearsStaticType::Microphobia, "Microphobia (Fear of small things)"},
    {FearsStaticType::Nosocomephobia, "Nosocomephobia (Fear of hospitals)"},
    {FearsStaticType::Pedophobia, "Pedophobia (Fear of children)"},
    {FearsStaticType::Philematophobia, "Philematophobia (Fear of kissing)"},
    {FearsStaticType::Philophobia, "Philophobia (Fear of love)"},
    {FearsStaticType::Scolionophobia, "Scolionophobia (Fear of school)"},
    {FearsStaticType::Somniphobia, "Somniphobia (Fear of sleep)"},
    {FearsStaticType::Tachophobia, "Tachophobia (Fear of speed)"},
    {FearsStaticType::Technophobia, "Technophobia (Fear of technology)"},
    {FearsStaticType::Venustraphobia, "Venustraphobia (Fear of beautiful women)"},
    {FearsStaticType::Zoophobia, "Zoophobia (Fear of animals)"},
};

const TextsByKey FearsPersonDynamicDict = KeysAsTexts({
    FearsPersonDynamicType::DontTalkToName,
    FearsPersonDynamicType::BeingFriendWithName,
    FearsPersonDynamicType::BeAroundName,
});

const TextsByKey FearsItemDynamicDict = KeysAsTexts({
    FearsItemDynamicType::AvoidItem,
});

} // namespace Fears

} // namespace WantsAndFearsData

} // namespace TOVRENNA_FILES::Scripts
