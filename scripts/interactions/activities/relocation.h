#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

class ChooseNation;

// What moving and emigrating share. The family decides who comes, and the price follows from that. Paying ends the
// player's work or studies, and their love for whoever stays; they themselves arrive once the result has been read.
class Relocation : public BaseInteractionWithCharacter {
public:
    void CompleteAndResultInteraction() override;

protected:
    struct Fare {
        int least;
        int most;
    };

    // What tells the two apart. The goal and the verbs fit "proceed to ...", "ready to ..." and "is ... with you".
    struct Terms {
        const char* goal;
        const char* verb;
        const char* verbing;
        const char* priceLabel;
        Fare perPerson;
        Fare perPet;
        Cutscene journey;
        const char* analyticsPrefix;
        // Cars and houses stay behind, given the old place when they have none.
        void (*prepareAssets)(const TovrennaCharacter& player);
    };

    explicit Relocation(const Terms& terms) : terms(terms) {}

    // Each tells the player why, when it says no.
    bool IsOldEnough() const;
    bool IsFreeToLeave() const;

    // Asks the family and names the price. The popup's text and its "Cancel" are added here.
    void OfferJourney(PopupContent content, std::string label, std::string storyLine);

    // A popup that asks whether to go on, with the same joy or regret at every step.
    Ref<MainPopup> Crossroads(PopupContent content, PopupAnswer onwards) const;

    virtual Ref<SupportPopup> Arrival() const = 0;

    // "Lyon, France".
    std::string Place() const;

    // The kind's own cutscene of the way, which leads on to the arrival, and its change of place once the arrival has
    // been read: the moving boxes and a new city, or the aeroplane and a new country.
    virtual void ShowJourney() = 0;
    virtual void ChangePlace() const = 0;

    // The steps that both kinds take for them.
    void PlayJourney();
    void Settle() const;

    Ref<ChooseNation> destination;

private:
    std::vector<std::string> ProcessFamilyDecisionsToEmigrate();
    int DrawPrice() const;
    void ExecutePositiveResult(int price);
    Ref<SupportPopup> PrepareNPCsForEmigration();
    void ShowResultSupportPopup();

    const Terms& terms;
    std::vector<Ref<TovrennaCharacter>> peopleTravelling;
    std::vector<Ref<TovrennaCharacter>> peopleNotTravelling;
    std::vector<Ref<PetCharacter>> petsTravelling;
};

// To another city of the same country.
class InteractionMoveToNewCity : public Relocation {
public:
    InteractionMoveToNewCity() : Relocation(MovingTerms) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override;
    void ProcessMoveToNewCity(const Ref<ChooseNation>& place);

    // The moving boxes, whose end shows "Success"; the new city once it has been read.
    void ShowMovingBoxesPopup() { PlayJourney(); }
    void ExecuteChangeOfCity() const { Settle(); }

private:
    static const Terms MovingTerms;

    Ref<SupportPopup> Arrival() const override;
    void ShowJourney() override { ShowMovingBoxesPopup(); }
    void ChangePlace() const override { ExecuteChangeOfCity(); }
};

// To another country, if it grants a visa.
class InteractionTravelEmigrate : public Relocation {
public:
    InteractionTravelEmigrate() : Relocation(EmigrationTerms) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override;
    void VisaApplicationResult(bool isTravelVisaActivated, const Ref<ChooseNation>& place);

    // The reasons for a refusal, or nothing for an approval.
    static std::optional<std::string> DrawRefusal(const TovrennaCharacter& applicant);

    // The aeroplane, whose end shows "New Beginnings"; the new country once it has been read.
    void ShowAirplanePopup() { PlayJourney(); }
    void ExecuteChangeOfCountry() const { Settle(); }

private:
    static const Terms EmigrationTerms;

    // The visa popup's first answer: "Continue" after an approval goes on to the family's decisions; "Oh ok" after a
    // refusal does nothing more.
    void ExecutePositive();
    void VisaApplicationMakeDecision();
    Ref<SupportPopup> Arrival() const override;
    void ShowJourney() override { ShowAirplanePopup(); }
    void ChangePlace() const override { ExecuteChangeOfCountry(); }
    std::string Flag() const;

    bool isApproved = false;
};

} // namespace TOVRENNA_FILES::Scripts
