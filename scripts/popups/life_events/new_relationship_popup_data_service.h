#pragma once

namespace TOVRENNA_FILES::Scripts {

// Someone of the player's age offers friendship, and is forgotten when refused.
class NewRelationshipPopupDataService {
public:
    static void LoadPopupData_NewFriend();
};

} // namespace TOVRENNA_FILES::Scripts
