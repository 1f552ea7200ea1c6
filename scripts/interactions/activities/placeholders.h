#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

// An activity that has no effect, such as the casino or the lottery: it only logs its name. Each names which of the
// stage's figures it poses.
// The engine layer: the log line is the class's own name, which a C++ class cannot read of itself at run time as the
// original engine's types could, so the one base that writes it keeps that name, taken from the table of placeholders
// by the type that each class stands for. The classes themselves hold nothing.
class LoggedActivity : public BaseInteractionWithCharacter {
public:
    // Throws for the type of a real activity.
    explicit LoggedActivity(InteractionType type);

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override;

private:
    const char* name;

public:
    void CompleteAndResultInteraction() override {}
};

// One that no menu lists. Those with a gesture of their own would pose the player's figure on a stage; the others
// pose nobody. It is a LoggedActivity as the two trips of the travel menu are, which a menu does list: both log their
// names through the same base, and this one says only which of them nothing offers.
class InteractionPlaceholder : public LoggedActivity {
public:
    explicit InteractionPlaceholder(InteractionType type) : LoggedActivity(type) {}
};

// Each placeholder under its own name. The outlaw dispatcher constructs the four crimes and the legal one the driving
// school, for types that no menu offers; nothing constructs the others.

class InteractionAlternativeMedicine final : public InteractionPlaceholder, public PlayerFigureGestures {
public:
    InteractionAlternativeMedicine() : InteractionPlaceholder(InteractionType::Healthcare_AlternativeMedicine) {}
};

class InteractionCasino final : public InteractionPlaceholder {
public:
    InteractionCasino() : InteractionPlaceholder(InteractionType::Leisure_Casino) {}
};

class InteractionDetective final : public InteractionPlaceholder, public PlayerFigureGestures {
public:
    InteractionDetective() : InteractionPlaceholder(InteractionType::Commercial_Detective) {}
};

class InteractionDrivingSchool final : public InteractionPlaceholder {
public:
    InteractionDrivingSchool() : InteractionPlaceholder(InteractionType::LegalAndGovernment_DrivingSchool) {}
};

class InteractionEmbezzlement final : public InteractionPlaceholder {
public:
    InteractionEmbezzlement() : InteractionPlaceholder(InteractionType::Outlaw_Embezzlement) {}
};

class InteractionFertility final : public InteractionPlaceholder {
public:
    InteractionFertility() : InteractionPlaceholder(InteractionType::Healthcare_Fertility) {}
};

class InteractionFortuneCookie final : public InteractionPlaceholder {
public:
    InteractionFortuneCookie() : InteractionPlaceholder(InteractionType::Leisure_FortuneCookie) {}
};

class InteractionGolfing final : public InteractionPlaceholder, public PlayerFigureGestures {
public:
    InteractionGolfing() : InteractionPlaceholder(InteractionType::SelfDevelopment_Golfing) {}
};

class InteractionGoToConcert final : public InteractionPlaceholder, public PlayerFigureGestures {
public:
    InteractionGoToConcert() : InteractionPlaceholder(InteractionType::Leisure_GoToConcert) {}
};

class InteractionHireAssassin final : public InteractionPlaceholder {
public:
    InteractionHireAssassin() : InteractionPlaceholder(InteractionType::Outlaw_HireAssasin) {}
};

class InteractionLawsuit final : public InteractionPlaceholder, public PlayerFigureGestures {
public:
    InteractionLawsuit() : InteractionPlaceholder(InteractionType::LegalAndGovernment_Lawsuit) {}
};

class InteractionLottery final : public InteractionPlaceholder {
public:
    InteractionLottery() : InteractionPlaceholder(InteractionType::Leisure_Lottery) {}
};

class InteractionMailTheft final : public InteractionPlaceholder {
public:
    InteractionMailTheft() : InteractionPlaceholder(InteractionType::Outlaw_MailTheft) {}
};

class InteractionMakeWill final : public InteractionPlaceholder, public PlayerFigureGestures {
public:
    InteractionMakeWill() : InteractionPlaceholder(InteractionType::LegalAndGovernment_MakeWill) {}
};

class InteractionMartialArts final : public InteractionPlaceholder, public PlayerFigureGestures {
public:
    InteractionMartialArts() : InteractionPlaceholder(InteractionType::SelfDevelopment_MartialArts) {}
};

class InteractionPlayInstrument final : public InteractionPlaceholder, public PlayerFigureGestures {
public:
    InteractionPlayInstrument() : InteractionPlaceholder(InteractionType::SelfDevelopment_PlayInstrument) {}
};

class InteractionPlayVideoGame final : public InteractionPlaceholder, public PlayerFigureGestures {
public:
    InteractionPlayVideoGame() : InteractionPlaceholder(InteractionType::Leisure_PlayVideoGame) {}
};

class InteractionPsychotherapist final : public InteractionPlaceholder, public PlayerFigureGestures {
public:
    InteractionPsychotherapist() : InteractionPlaceholder(InteractionType::Healthcare_Psychotherapist) {}
};

class InteractionRideBike final : public InteractionPlaceholder, public PlayerFigureGestures {
public:
    InteractionRideBike() : InteractionPlaceholder(InteractionType::SelfDevelopment_RideBike) {}
};

class InteractionVandalize final : public InteractionPlaceholder {
public:
    InteractionVandalize() : InteractionPlaceholder(InteractionType::Outlaw_Vandalize) {}
};

class InteractionWatchTV final : public InteractionPlaceholder, public PlayerFigureGestures {
public:
    InteractionWatchTV() : InteractionPlaceholder(InteractionType::Leisure_WatchTV) {}
};

// Has the player cheer, in one of three ways, on the stage of the "New Star" popup.
class InteractionBecameFamous : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override;
    void CompleteAndResultInteraction() override {}

    // The cheer is drawn each time the stage asks for it.
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
};

} // namespace TOVRENNA_FILES::Scripts
