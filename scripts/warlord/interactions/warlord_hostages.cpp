// What becomes of a captive held in the company's jail: recruited, ransomed, released or killed.
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/relationships/death/death_service.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "scripts/warlord/interactions/warlord_steps.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Steps = WarlordSteps;
using Texts = WarlordContentData;
// The result shows first, and its story line follows it.
constexpr auto AfterPopup = WarlordSteps::StoryOrder::AfterPopup;

// Shared by the failed ransom and the failed recruitment; where an action succeeds, its result
// reuses the icon of its own question.
constexpr const char* FailIcon = "Icons/Other/icon_fail_cross";

// Keeps the hostage together with the jail they were found in, so that a confirmed action takes
// them off that same jail's list without searching again.
struct Captive {
    Ref<PMCFacility> jail;
    Ref<PMCPersonnel> hostage;
};

// The jail's first hostage who is this person; nothing when there is no jail or no such hostage.
std::optional<Captive> FindCaptive(const Ref<TovrennaCharacter>& person)
{
    // Both are checked before the search: the base is reached through the company, and the
    // predicate below reads the person's identity for each hostage it tests.
    const auto company = Steps::Company();
    if (!company || !person)
        return std::nullopt;
    const auto jail = Steps::FacilityOf(company->Base(), FacilityType::CaptiveJail);
    if (!jail)
        return std::nullopt;
    // The order of the arguments matters: the held character's identity is the text searched, and
    // the wanted person's identity is what is looked for in it.
    const auto hostage = engine::FindFirst(jail->Personnel(), [&](const Ref<PMCPersonnel>& held) {
        return engine::Contains(held->Character()->IdentityString(), person->IdentityString());
    });
    // A search without a match turns into nullopt here, so callers test the optional once and can
    // then use both the jail and the hostage without further checks.
    return hostage ? std::optional<Captive>({jail, hostage}) : std::nullopt;
}

std::string FirstName(const PMCPersonnel& hostage)
{
    return hostage.Character()->CharacterPersonalData()->FirstName();
}

// Used for the story lines, which are put together after the player has agreed. It reads the
// character's record and not the jail's list, so it still works once the hostage has left the
// jail.
std::string FullName(const PMCPersonnel& hostage)
{
    return FirstName(hostage) + " " + hostage.Character()->CharacterPersonalData()->LastName();
}

// "Ada Moss (HeavyGunner)" in the questions, the role as it stands.
std::string Named(std::string_view pattern, const PMCPersonnel& hostage)
{
    // The pattern must use {0} for the first name, {1} for the last name and {2} for the role, and
    // must bring its own brackets around the role.
    return engine::FillIn(pattern, {FirstName(hostage), hostage.Character()->CharacterPersonalData()->LastName(),
                                    engine::NameOf(hostage.RoleType())});
}

// Takes the hostage off the jail's list and touches nothing else: their record, role and salary
// stay as they are, and any joining of the company is up to the caller.
void LeaveJail(const Captive& captive)
{
    // std::erase drops every entry equal to the hostage and does nothing when there is none. From
    // a list A, B, A, erasing A leaves B.
    std::erase(captive.jail->Personnel(), captive.hostage);
}

// The title is drawn before the text.
std::pair<std::string, std::string> TitleAndText(const Texts::Texts& titles, const Texts::Texts& texts)
{
    // Separate statements fix the order of the two draws. Written as two arguments of an ordinary
    // function call, they could be evaluated in either order.
    std::string title = DrawWarlordText(titles);
    std::string text = DrawWarlordText(texts);
    return {std::move(title), std::move(text)};
}

// Killing needs no draw of luck: once confirmed, it marks both the character and the personnel
// record as dead, and leaves the jail's list alone.
class InteractionWarlordCapturedHostageKill : public BaseInteractionWithCharacter {
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override
    {
        engine::Log("InteractionWarlordCapturedHostageKill");
        const auto captive = FindCaptive(character);
        if (!captive)
            return;
        // Because the pointer is constexpr, the lambda below can read its value without capturing
        // it.
        constexpr const char* icon = "Icons/Interactions/icon_interaction_warlord_hostage_kill";
        // The lambda captures the hostage alone, without the jail, since nothing is taken off the
        // jail's list here. The question is worded before the role changes, so it still names the
        // living role.
        Steps::Ask("Kill Hostage", Named("Do you want to kill captured hostage {0} {1} ({2})?", *captive->hostage),
                   icon, [hostage = captive->hostage] {
                       // The dead captive stays on the jail's list, marked dead, so the lists still tell what became
                       // of them; only the living keep the jail from being pulled down.
                       const auto person = hostage->Character();
                       // Health is brought to zero first, so the stats already agree with the
                       // death when the death service takes over.
                       person->CharacterStatsData()->SetHealth(0);
                       DeathService().MakeCharacterDead(person, "Killed", false);
                       // The old role has to be saved before the next line overwrites it. A
                       // HeavyGunner ends with HeavyGunner as previous role and Dead as role; the
                       // other way round, both would read Dead.
                       hostage->SetPreviousRoleType(hostage->RoleType());
                       hostage->SetRoleType(PersonnelType::Dead);
                       // The personnel record keeps its own reason, worded the same as the one
                       // given to the death service for the character.
                       hostage->SetDeathReason("Killed");
                       const auto [title, text] = TitleAndText(Texts::CapturedHostageInteractionKillTitles,
                                                               Texts::CapturedHostageInteractionKillTexts);
                       // The drawn text appears in the dialog and again at the end of the story
                       // line, so the two tell the same event.
                       Steps::Result(icon, title, text,
                                     "I have killed a captive hostage " + FullName(*hostage) + ". " + text, AfterPopup);
                   });
    }

public:
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordCapturedHostageKill"); }
};

// A ransom hangs on one draw against the hostage's skill. Success removes the hostage and pays the
// company; failure changes neither the jail nor the account.
class InteractionWarlordCapturedHostageRansom : public BaseInteractionWithCharacter {
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override
    {
        engine::Log("InteractionWarlordCapturedHostageRansom");
        const auto captive = FindCaptive(character);
        if (!captive)
            return;
        constexpr const char* icon = "Icons/Interactions/icon_interaction_ask_for_money";
        Steps::Ask(
            "Ransom Hostage",
            Named("Do you want to ask ransom for captured hostage {0} {1} ({2}) from rival PMC?", *captive->hostage),
            icon, [captive = *captive] {
                // Refers to the hostage held by the lambda's own copy of the captive, so it stays
                // valid after the jail's list has dropped its entry.
                const PMCPersonnel& hostage = *captive.hostage;
                // The failing branch returns before LeaveJail, so the hostage stays in the jail
                // and can be asked about again.
                if (!ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(hostage.Skill())) {
                    const auto [title, text] = TitleAndText(Texts::CapturedHostageInteractionRansomFailTitles,
                                                            Texts::CapturedHostageInteractionRansomFailTexts);
                    return Steps::Result(FailIcon, title, text,
                                         "I have failed to ransom a captive hostage " + FullName(hostage) + ". " + text,
                                         AfterPopup);
                }
                LeaveJail(captive);
                // Drawn once and kept, so the account, the dialog and the story line give the same
                // sum. Neither skill, role nor salary affects the amount; skill counts in the
                // chance above alone.
                const int ransom = SharedRandom().Next(30'000, 100'001);
                // The ransom lands in the company's account alone: unlike a contract's reward or a rival's payment, it
                // is not counted in the company's total income, so it adds nothing to what buyers later offer.
                Steps::Company()->Finances()->IncreaseBankAccountBusiness(ransom);
                const auto [title, text] = TitleAndText(Texts::CapturedHostageInteractionRansomSuccessTitles,
                                                        Texts::CapturedHostageInteractionRansomSuccessTexts);
                // The dialog adds the sum below the drawn text, while the story line puts it in
                // its own sentence and repeats the drawn text without the added line.
                Steps::Result(icon, title, text + "\n\nRansom: +" + Steps::Money(ransom),
                              "I have ransomed a captive hostage " + FullName(hostage) + " for " +
                                  Steps::Money(ransom) + ". " + text,
                              AfterPopup);
            });
    }

public:
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordCapturedHostageRansom"); }
};

// Moves a hostage from the jail to the company's personnel if a draw against their loyalty
// succeeds. The same personnel record goes over, so role and salary carry on unchanged.
class InteractionWarlordCapturedHostageRecruit : public BaseInteractionWithCharacter {
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override
    {
        engine::Log("InteractionWarlordCapturedHostageRecruit");
        const auto captive = FindCaptive(character);
        if (!captive)
            return;
        constexpr const char* icon = "Icons/Interactions/icon_interaction_warlord_hostage_recruit";
        Steps::Ask(
            "Recruit Hostage",
            Named("Do you want to ask to recruit captured hostage {0} {1} ({2}) to join your PMC", *captive->hostage) +
                " with yearly salary of " + Steps::Money(captive->hostage->Salary()) + "?",
            icon, [captive = *captive] {
                // Bound to the captive that the lambda holds, not to an entry of the jail's list,
                // so erasing that entry below does not disturb it.
                const Ref<PMCPersonnel>& hostage = captive.hostage;
                const double loyalty = hostage->Character()->CharacterStatsData()->Loyalty();
                // Uses the TargetLow draw on loyalty, where the ransom uses TargetHigh on skill;
                // the two are not interchangeable. On failure the hostage stays in the jail.
                if (!ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetLow(loyalty)) {
                    const auto [title, text] = TitleAndText(Texts::CapturedHostageInteractionRecruitFailTitles,
                                                            Texts::CapturedHostageInteractionRecruitFailTexts);
                    return Steps::Result(
                        FailIcon, title, text,
                        "I have failed to recruit a captive hostage " + FullName(*hostage) + ". " + text, AfterPopup);
                }
                const auto company = Steps::Company();
                // Leaving the jail comes before joining the personnel, so the hostage does not
                // stand on both lists at once.
                LeaveJail(captive);
                hostage->SetJoinedType(WayJoinedType::Joined);
                company->Personnel().push_back(hostage);
                // Both gains depend on the role alone. They are worked out after the hostage has
                // joined, so the newcomer is already on the company's list when morale is raised.
                const int strength = PMCReputation::GetStrengthChangeValue(hostage->RoleType());
                const int morale = PMCReputation::GetMoraleIncrease(hostage->RoleType());
                // The morale gain is applied without being named in the dialog below, which
                // reports the strength gain alone.
                PMCPersonnelSystem(company).IncreaseMoraleForPersonnelAfterEvent(morale);
                company->Reputation()->IncreaseStrengthValue(strength);
                const auto [title, text] = TitleAndText(Texts::CapturedHostageInteractionRecruitSuccessTitles,
                                                        Texts::CapturedHostageInteractionRecruitSuccessTexts);
                const auto& personal = *hostage->Character()->CharacterPersonalData();
                // Serves both the article and the sentence. "Engineer" gives "You have recruited
                // an Engineer named Ada Moss ", and the pattern's closing space leads into the
                // salary.
                const std::string_view role = engine::NameOf(hostage->RoleType());
                // "an Engineer", not "a Engineer": the article follows the role's first letter, a slip in the shown
                // text put right.
                Steps::Result(icon, title,
                              text +
                                  engine::FillIn("\n\nYou have recruited {0} {1} named {2} {3} ",
                                                 {TovrennaUtilities::StartsWithVowel(role) ? "an" : "a", role,
                                                  personal.FirstName(), personal.LastName()}) +
                                  "with yearly salary of " + Steps::Money(hostage->Salary()) + " \n\n" +
                                  "PMC Strength +" + std::to_string(strength),
                              "I have recruited a captured hostage " + FullName(*hostage) + ". " + text, AfterPopup);
            });
    }

public:
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordCapturedHostageRecruit"); }
};

// Release has neither a draw nor a payment: the hostage leaves the jail's list, and company funds,
// strength and morale are not touched here.
class InteractionWarlordCapturedHostageRelease : public BaseInteractionWithCharacter {
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override
    {
        engine::Log("InteractionWarlordCapturedHostageRelease");
        const auto captive = FindCaptive(character);
        if (!captive)
            return;
        constexpr const char* icon = "Icons/Interactions/icon_interaction_warlord_hostage_release";
        Steps::Ask("Release Hostage",
                   Named("Do you want to release captured hostage {0} {1} ({2})?", *captive->hostage), icon,
                   [captive = *captive] {
                       // The captured copy still refers to the hostage after this, which the story
                       // line below needs for the name.
                       LeaveJail(captive);
                       const auto [title, text] = TitleAndText(Texts::CapturedHostageInteractionReleaseTitles,
                                                               Texts::CapturedHostageInteractionReleaseTexts);
                       Steps::Result(icon, title, text,
                                     "I have released a captive hostage " + FullName(*captive.hostage) + ". " + text,
                                     AfterPopup);
                   });
    }

public:
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordCapturedHostageRelease"); }
};

// Ties each menu entry to the class that carries it out. Start takes no request field here, as
// these actions find their target through the character they are given; a new hostage action needs
// its own row.
const InteractionRows
    hostages(InteractionMenu::Person,
             {
                 {UniqueProfession_Warlord_CapturedHostageNPC_Recruit, Start<InteractionWarlordCapturedHostageRecruit>},
                 {UniqueProfession_Warlord_CapturedHostageNPC_Ransom, Start<InteractionWarlordCapturedHostageRansom>},
                 {UniqueProfession_Warlord_CapturedHostageNPC_Release, Start<InteractionWarlordCapturedHostageRelease>},
                 {UniqueProfession_Warlord_CapturedHostageNPC_Kill, Start<InteractionWarlordCapturedHostageKill>},
             });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
