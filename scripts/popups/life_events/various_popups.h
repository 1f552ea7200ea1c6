#pragma once

namespace TOVRENNA_FILES::Scripts {

// Three fixed career offers, opened at once. Either answer only writes its line in the story.
class UniqueProfessionPopupDataService {
public:
    static void ShowUniqueProfessionPopupOfferSportsperson();
    static void ShowUniqueProfessionPopupOfferPolitician();
    static void ShowUniqueProfessionPopupOfferMafia();
};

class VariousPopupDataService {
public:
    static void EnqueuePopupData_DrivingTest();
};

} // namespace TOVRENNA_FILES::Scripts
