#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/outlaw/popups/crime_target_popups.h"
#include "scripts/outlaw/popups/hacking_popup.h"
#include "tools/pilot/shortcut.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

template <class View>
bool SetOdds(int percent)
{
    auto* view = engine::World::Find<View>();
    if (view)
        for (auto& target : view->Targets())
            target.SuccessChance = percent;
    return view;
}

// given notoriety POINTS
const Shortcut Notoriety("notoriety", [](Words words) {
    const auto& notoriety = CharacterService::GET_MainCharacterData()->CharacterCrimeData()->CharacterNotoriety();
    notoriety->AddExpToNotorietyLevel(static_cast<int>(words.Number(0)) - notoriety->Exp(), true);
});

// given programming SKILL
const Shortcut Programming("programming", [](Words words) {
    CharacterService::GET_MainCharacterData()->CharacterSkillsData()->SetProgramming(
        static_cast<double>(words.Number(0)));
});

// given odds PERCENT: every target of the open murder, pickpocket, robbery or scam popup is as easy as that.
const Shortcut Odds("odds", [](Words words) {
    const int percent = static_cast<int>(words.Number(0));
    if (!SetOdds<MurderChooseTargetPopupView>(percent) && !SetOdds<PickpocketPopupView>(percent) &&
        !SetOdds<RobberyChooseTargetPopupView>(percent) && !SetOdds<ScamPopupView>(percent))
        throw std::runtime_error("no crime popup is open");
});

// given charge-years YEARS: each charge of the latest arrest carries that many years, as if the court's draw gave them.
const Shortcut ChargeYears("charge-years", [](Words words) {
    const auto record = CharacterService::GET_MainCharacterData()->CharacterCrimeData();
    if (!record || record->ChargesForCourtCrimes().empty())
        throw std::runtime_error("no charge waits for the court");
    const CrimeList charged = record->ChargesForCourtCrimes();
    record->ClearChargesForCourtCrimes();
    for (const auto& crime : charged)
        record->AddToChargesForCourtCrimes(New<Crime>(crime->CrimeType(), static_cast<int>(words.Number(0)), false));
});

// open crime TYPE: a crime that no menu lists, such as Outlaw_Shoplift, Outlaw_BankRobbery or Outlaw_Fight, as the
// dispatcher runs it.
const Shortcut Crime("crime", [](Words words) {
    const auto type = engine::ParseEnum<InteractionType>(words.Text(0));
    if (!type)
        throw std::runtime_error("no action " + words.Text(0));
    InteractionsService::Instance().ExecuteInteractionActivity_OutlawMenu(*type);
});

// given typed-command: taps the keys of the command that the open hacking game asks for, as a player reads it.
const Shortcut TypedCommand("typed-command", [](Words) {
    const auto* game = engine::World::Find<HackingPopupView>();
    if (!game)
        throw std::runtime_error("no hacking game is open");
    for (const char letter : game->CommandToCheck().substr(1)) {
        const auto key =
            std::ranges::find(HackingPopupView::Keys(), std::string(1, letter), &HackingPopupView::Key::text);
        const auto control = engine::Inspector::FindByName(key->name);
        if (!control || !engine::Inspector::Tap(*control))
            throw std::runtime_error(std::string("the key ") + key->name + " cannot be tapped");
    }
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
