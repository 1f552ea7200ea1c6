#pragma once

#include "scripts/character/records/tovrenna_character.h"

namespace TOVRENNA_FILES::Scripts {

// The giver is named as "parents", "father" or "mother".
class ParentsPopupDataService {
public:
    // The money arrives when the popup is shown, and costs the parents nothing.
    void EnqueuePopupData_ParentsGiveAllowanceToChild(int64_t moneyToGive, std::string_view parentThatGivesMoney);
};

// News from home for a player at school, which ends in words with a classmate. Made anew for each piece of news; the
// classmate drawn for it is kept, and stays a blank record when there is none.
class ParentsDivorceScenario {
public:
    void ShowPopupDataParensDivorce();

    Ref<TovrennaCharacter> characterToUse = New<TovrennaCharacter>();
};

class ParentsWeddingScenario {
public:
    void ShowPopupDataParentsWedding();

    Ref<TovrennaCharacter> characterToUse = New<TovrennaCharacter>();
};

// What parents give: pocket money to a child, and once in a life the money to start a business.
class RelationshipMoneyAllowance {
public:
    // Whether the parents can and will pay for a business, and how much.
    class ParentsFinancialCapability {
    public:
        // True when there is at least one parent.
        bool CheckAndGetParentsCharactersData();

        // Draws the sum. Parents who will not pay it are never asked again.
        bool CheckIfMoneyCanBeGivenBasedOnFinancialCapabilityAndRelationshipLevel();

        // The parents are found again; two who pay give half each, whatever either has.
        void ProcessFinancialTransaction();

        Ref<TovrennaCharacter> Mother;
        Ref<TovrennaCharacter> Father;
        int64_t MoneyToBeProvided = 100'000;
        std::string ParentThatGivesMoneyText;
        bool DoesMotherHaveEnoughMoney = false;
        bool DoesFatherHaveEnoughMoney = false;
        bool DoBothParentsHaveEnoughMoney = false;
    };

    // The level is the sum of both parents' fondness for the player.
    void GenerateAllowanceMoneyToGiveAndEnqueuePopupData(double combinedRelationshipLevel,
                                                         std::string_view parentThatGivesMoney);

    void CheckProcessBusinessOfferPopup();
    void EnqueuePopupData_OfferToStartBusiness(const ParentsFinancialCapability& offer);
};

} // namespace TOVRENNA_FILES::Scripts
