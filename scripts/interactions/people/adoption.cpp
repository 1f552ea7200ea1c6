// Applying to adopt, alone or with a partner. The child comes with the popup that an accepted application queues.
#include "engine/core/lists.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/interactions/people/people_kit.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/life_events/baby_born_popup_data_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace PeopleKit;

constexpr const CatalogueEntry& Adoption = Entries::InteractionAdoptChild;
constexpr int YoungestApplicant = 21;
constexpr int64_t NetWorthRequired = 100'000;
constexpr int64_t IncomeRequired = 20'000;

// Each check that fails tells the player why.
bool Denied(const std::string& reason)
{
    Steps::Refuse("Application Denied", "Reason: " + reason, Adoption.IconImg);
    return false;
}

bool AreOldEnough(const Person& partner = {})
{
    if (Player()->Age() < YoungestApplicant)
        return Denied("\n You're too young. Age 21+ required");
    return !partner || partner->Age() >= YoungestApplicant ||
           Denied(About(partner, "\n {name} is Too Young. Age 21+ required"));
}

bool CanProvide()
{
    const auto player = Player();
    const bool earnsEnough =
        player->CharacterOccupationData() && FinancesDataService().GetTotalIncome(player) >= IncomeRequired;
    if (player->CharacterFinancesData()->NetWorth() < NetWorthRequired && !earnsEnough)
        return Denied(fmt::format("Full Time Job required \n You'll need a full time job and make at least {} p/y.",
                                  engine::FormatMoney(player->Currency(), IncomeRequired)));
    return player->CharacterParentsData()->IsMovedOutFromParentsHouse() ||
           Denied("A place to live on your own \n You'll need your own house/flat.");
}

bool ClearsWaitingList()
{
    const bool isParent = std::ranges::any_of(Player()->RelationshipsList(), [](const Person& person) {
        return engine::IsOneOf(person->RelationType(), {RelationshipType::Son, RelationshipType::Daughter});
    });
    return !(isParent && ProbabilityAndRandomizerService().GetRandom5050Chance()) ||
           Denied("There is a long waiting list. \n Please try again later");
}

// On the main screen, which is refreshed and shows what waits in the popup queue.
void ShowWhatWaits()
{
    if (!MainScreenView::Instance())
        return;
    Steps::RefreshScreen();
    MainScreenView::CheckIfNeedToShowAnotherPopup(true);
}

void WelcomeChild()
{
    BabyBornPopupDataService().EnqueuePopupData_AdoptChild();
    ShowWhatWaits();
}

// A plain object, made by the love-and-friends menu's row for one application and kept by no one.
class InteractionAdoptChild {
public:
    // Started by the love-and-friends menu's row, it takes the row's request where the caller's transform would come:
    // its two dialogs are the confirm dialog's own templates, which the dialog makes, stacks over every view and
    // destroys itself, as our engine's view stacking does in place of templates placed under the root's parent.
    void ExecuteInteractionActivity_AdoptChild(const InteractionRequest&) const
    {
        if (AreOldEnough() && CanProvide() && !Steps::DoneTooOften(Adoption.Type) && ClearsWaitingList())
            Ask(Adoption.Title, "Do you want to adopt a child?", Decide);
    }

private:
    static void Decide()
    {
        Write("I decided to adopt a child", Adoption.IconImg);
        Tell("New Beginnings", "You decided to adopt a child.", [] {
            Steps::RecordAction(Adoption.Type);
            Steps::ChangeStats(Player(), {{Happiness, 1, 4}, {Kindness, 1, 4}});
            WelcomeChild();
            Steps::Close();
        });
    }
};

class InteractionAskToAdoptChild : public BaseInteractionWithCharacter {
    void ExecuteInteractionWith(const Person& partner) override
    {
        if (AreOldEnough(partner) && CanProvide() && ClearsWaitingList() && !DoneTooOften(Adoption.Type))
            Ask(Adoption.Title, About(partner, "Do you want to ask {name} if {he} wants to adopt a child with you?"),
                [partner] { Discuss(partner); });
    }

    static void Discuss(const Person& partner)
    {
        const bool agrees = Draw(0, 1) == 1;
        const Range feeling = agrees ? Range{10, 14} : Range{-10, -14};
        Affect(partner, feeling, feeling);
        RecordActionWith(partner, Adoption.Type, OutcomeOf(agrees));

        const std::string answer = About(partner, agrees ? "and {he} agreed." : "and {he} said not right now.");
        // The story tells it in the first person: "to adopt a child with me", put right from "with you", which only
        // the popup says.
        Write(About(partner, "I asked {name} to adopt a child with me ") + answer, Adoption.IconImg);
        Tell(agrees ? "Ok fine" : "Not right now",
             About(partner, "You asked {name} to adopt a child with you ") + answer, [agrees] {
                 if (agrees)
                     BabyBornPopupDataService().EnqueuePopupData_AdoptChild();
                 // Whatever the answer, what waits in the queue comes next.
                 ShowWhatWaits();
                 Steps::CloseOpenViews();
                 Steps::Close();
             });
    }

public:
    void CompleteAndResultInteraction() override {}
};

const InteractionRows alone(InteractionMenu::LoveAndFriends,
                            {{Adoption.Type, [](const InteractionRequest& request) {
                                  InteractionAdoptChild().ExecuteInteractionActivity_AdoptChild(request);
                              }}});
const InteractionRows together(InteractionMenu::Person, {{Adoption.Type, Start<InteractionAskToAdoptChild>}});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
