#pragma once

#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// Someone of the player's age offers friendship, and is forgotten when refused.
class NewRelationshipPopupDataService {
public:
    static void LoadPopupData_NewFriend();
    // The places where someone of that age may have been met, in the order of the uniform draw among them: a
    // school's for 5 to 16, a campus's for 18 to 149, none at any other age.
    static std::vector<std::string> PlacesToMeetAt(int age);
};

} // namespace TOVRENNA_FILES::Scripts
