#pragma once

namespace TOVRENNA_FILES::Scripts {

// Three fixed career offers, opened at once. Either answer only writes its line in the story.
class UniqueProfessionPopupDataService {
public:
    void ShowUniqueProfessionPopupOfferSportsperson();
    void ShowUniqueProfessionPopupOfferPolitician();
    void ShowUniqueProfessionPopupOfferMafia();
};

class VariousPopupDataService {
public:
    void EnqueuePopupData_DrivingTest();
};

} // namespace TOVRENNA_FILES::Scripts
