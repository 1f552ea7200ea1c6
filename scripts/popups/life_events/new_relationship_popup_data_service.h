#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Someone of the player's age offers friendship, and is forgotten when refused.
class NewRelationshipPopupDataService {
public:
    // The one service, made the first time it is asked for, whose candidate is a blank person until an offer is made.
    // It is reached through this call rather than kept in a static member, as all of the game's run-wide state is, so
    // that a game restarted within the same process starts again with a blank candidate.
    static NewRelationshipPopupDataService& Instance();
    NewRelationshipPopupDataService();
    ~NewRelationshipPopupDataService();

    // Makes a new candidate in place of the last one and queues the offer.
    void LoadPopupData_NewFriend();
    const Ref<TovrennaCharacter>& CharacterInUse() const { return characterInUse; }

    // The places where someone of that age may have been met, in the order of the uniform draw among them: a
    // school's for 5 to 16, a campus's for 18 to 149, none at any other age.
    static std::vector<std::string> PlacesToMeetAt(int age);

private:
    Ref<TovrennaCharacter> characterInUse;
};

} // namespace TOVRENNA_FILES::Scripts
