#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

class ChooseNation;

// What moving and emigrating share. The family decides who comes, and the price follows from that. Paying ends the
// player's work or studies, and their love for whoever stays; they themselves arrive once the result has been read.
class Relocation : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    void CompleteAndResultInteraction() override;

    // The first answer of the decision popup: the price, and then the journey.
    virtual void ExecutePositiveResult() = 0;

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
    };

    explicit Relocation(const Terms& terms) : terms(terms) {}

    // Each tells the player why, when it says no.
    bool IsOldEnough() const;
    bool IsFreeToLeave() const;

    // Asks the family and names the price. The popup's text and its "Cancel" are added here; the first answer pays.
    void OfferJourney(PopupContent content, std::string label, std::string storyLine);

    // A popup that asks whether to go on, with the same joy or regret at every step.
    Ref<MainPopup> Crossroads(PopupContent content, PopupAnswer onwards) const;

    // The price, in whole units of the player's currency, and the destination: fields of each kind, which keep them
    // after the lists of who comes.
    virtual int& Cost() = 0;
    virtual const Ref<ChooseNation>& Destination() const = 0;

    // True once paid for; the finance service has told the player otherwise, and the action is closed.
    bool PayForJourney();

    virtual Ref<SupportPopup> Arrival() const = 0;

    // "Lyon, France".
    std::string Place() const;

    // The cars and houses that stay behind; the kind's own cutscene of the way, which leads on to the arrival; and
    // its change of place once the arrival has been read: the moving boxes and a new city, or the aeroplane and a new
    // country.
    virtual void PrepareAssets() const = 0;
    virtual void ShowJourney() = 0;
    virtual void ChangePlace() const = 0;

    // The steps that both kinds take for them.
    void PlayJourney();
    void Settle() const;

    // The decisions of the asked relatives and of the pets, a line each, every line ending in a line break.
    std::string ProcessFamilyDecisionsToEmigrate();
    void PrepareNPCsForEmigration();
    bool IsAnyPartnerStaying() const;
    void ShowResultSupportPopup();

    // The identity strings of the relatives who come, of those who were asked and stay, and of the pets who come.
    std::vector<std::string> _peopleUIDTravelling;
    std::vector<std::string> _peopleUIDNotTravelling;
    std::vector<std::string> _petsUIDTravelling;

private:
    int DrawPrice() const;

    const Terms& terms;
};

// To another city of the same country.
class InteractionMoveToNewCity : public Relocation {
public:
    InteractionMoveToNewCity() : Relocation(MovingTerms) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override;
    void ProcessMoveToNewCity(const Ref<ChooseNation>& place);

    // The "Move" answer: the fare, and then the move.
    void ExecutePositiveResult() override;

    void PrepareAssetsForTravel() const;

    // The moving boxes, whose end shows "Success"; the new city once it has been read.
    void ShowMovingBoxesPopup() { PlayJourney(); }
    void ExecuteChangeOfCity() const { Settle(); }

private:
    static const Terms MovingTerms;

    int& Cost() override { return _costToMoveToNewCity; }
    const Ref<ChooseNation>& Destination() const override { return _nationalityDataToPass; }
    Ref<SupportPopup> Arrival() const override;
    void PrepareAssets() const override { PrepareAssetsForTravel(); }
    void ShowJourney() override { ShowMovingBoxesPopup(); }
    void ChangePlace() const override { ExecuteChangeOfCity(); }

    int _costToMoveToNewCity = 0;
    Ref<ChooseNation> _nationalityDataToPass;
};

// To another country, if it grants a visa.
class InteractionTravelEmigrate : public Relocation {
public:
    InteractionTravelEmigrate() : Relocation(EmigrationTerms) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override;
    void VisaApplicationResult(bool isTravelVisaActivated, const Ref<ChooseNation>& nationDataToUse);

    // The reasons for a refusal, or nothing for an approval.
    static std::optional<std::string> DrawRefusal(const TovrennaCharacter& applicant);

    // The visa popup's first answer: "Continue" after an approval goes on to the family's decisions; "Oh ok" after a
    // refusal does nothing more.
    void ExecutePositive();

    // The family's decisions and the price. The flag is not read.
    void VisaApplicationMakeDecision(bool);

    // The "Emigrate" answer: the fees, and then the emigration of an approved applicant.
    void ExecutePositiveResult() override;

    void PrepareAssetsForEmigration() const;

    // The aeroplane, whose end shows "New Beginnings"; the new country once it has been read.
    void ShowAirplanePopup() { PlayJourney(); }
    void ExecuteChangeOfCountry() const { Settle(); }

private:
    static const Terms EmigrationTerms;

    int& Cost() override { return _costToEmigrate; }
    const Ref<ChooseNation>& Destination() const override { return _nationalityDataToPass; }
    Ref<SupportPopup> Arrival() const override;
    void PrepareAssets() const override { PrepareAssetsForEmigration(); }
    void ShowJourney() override { ShowAirplanePopup(); }
    void ChangePlace() const override { ExecuteChangeOfCountry(); }
    std::string Flag() const;

    bool _isApproved = false;
    int _costToEmigrate = 0;
    Ref<ChooseNation> _nationalityDataToPass;
};

} // namespace TOVRENNA_FILES::Scripts
