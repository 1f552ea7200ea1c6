// The menu entries of school, work and public office. Those without an icon are in no menu of actions.
#pragma once

#include "scripts/interactions/catalogue/catalogue_entry.h"

namespace TOVRENNA_FILES::Scripts {

// clang-format off
struct InteractionsConstantDataOccupationsMenu : Catalogue {
    // All the rows in this struct have InteractionType::None, so the type can't tell Army from
    // Business; a caller has to go by the member or the label. Values are positional, and label
    // and icon are both string literals, so swapping them would still compile. As static constexpr
    // members the rows are compile-time constants and implicitly inline, so many source files can
    // include the header with no separate definition elsewhere.
    static constexpr Entry InteractionArmyMenu{"Army", InteractionType::None, "", 18};
    static constexpr Entry InteractionBusinessMenu{"Business", InteractionType::None, "", 18};
    // Carries 15 where the other rows of this struct carry 18. InteractionPartTimeWork in the next
    // struct carries 15 too, but nothing ties the two together: a change to one has to be repeated
    // by hand in the other if they are to agree.
    static constexpr Entry InteractionPartTimeWorkMenu{"Part-Time Work", InteractionType::None, "", 15};
    static constexpr Entry InteractionWorkMenu{"Work", InteractionType::None, "", 18};
    static constexpr Entry InteractionHigherEducationMenu{"Higher Education", InteractionType::None, "", 18};
    static constexpr Entry InteractionWarlordMenu{"Warlord", InteractionType::None, "", 18};
    static constexpr Entry InteractionLawEnforcementMenu{"Law Enforcement", InteractionType::None, "", 18};
    static constexpr Entry InteractionActorMenu{"Actor", InteractionType::None, "", 18};
    // Army, Mafia and Politician each have a struct of their own rows further down. The entries
    // here hold no reference to those structs, so whatever opens them has to make the link itself.
    static constexpr Entry InteractionMafiaMenu{"Mafia", InteractionType::None, "", 18};
    static constexpr Entry InteractionMusicianMenu{"Musician", InteractionType::None, "", 18};
    static constexpr Entry InteractionPoliticianMenu{"Politician", InteractionType::None, "", 18};
    static constexpr Entry InteractionSportspersonMenu{"Sportsperson", InteractionType::None, "", 18};
    static constexpr Entry InteractionScientistMenu{"Scientist", InteractionType::None, "", 18};
};

// The name differs from the struct above by one letter. Its four rows repeat the labels, types and
// numbers of rows up there, so two copies can be told apart only by the member they came from, and
// relabelling one leaves the other as it was.
struct InteractionsConstantDataOccupationMenu : Catalogue {
    static constexpr Entry InteractionHigherEducation{"Higher Education", InteractionType::None, "", 18};
    static constexpr Entry InteractionWork{"Work", InteractionType::None, "", 18};
    static constexpr Entry InteractionPartTimeWork{"Part-Time Work", InteractionType::None, "", 15};
    static constexpr Entry InteractionBusiness{"Business", InteractionType::None, "", 18};
};

// Rows for jobs and for schooling share this struct, and the number is set row by row: 15 for
// Colleagues, 18 for Skip Work, 5 for Classmates, 11 for Active Clubs. A new row should take its
// number from its nearest relative, not from the line above it.
struct InteractionsConstantDataOccupation : Catalogue {
    // The closing sentence is a fifth value, passed by this row, Management, Work More and Quit
    // Job. The shorter rows depend on Entry supplying a default for it; if that default went away,
    // they would stop compiling.
    static constexpr Entry InteractionCoWorkers{
        "Colleagues", InteractionType::Occupation_CoWorkersList, "Icons/Interactions/icon_interaction_colleagues", 15, "See list of your co-workers"};
    static constexpr Entry InteractionManagement{
        "Management", InteractionType::Occupation_ManagementList, "Icons/QuestionIcons/033-cool-4", 15, "Company Directors"};
    static constexpr Entry InteractionWorkMore{
        "Work More", InteractionType::Occupation_WorkMore, "Icons/Interactions/icon_interaction_work_more", 15, "Work more to improve"};
    static constexpr Entry InteractionSkipWork{"Skip Work", InteractionType::Occupation_SkipWork, "", 18};
    // The label reads Quit Job while the type says Resign. A politician's Resign further down is
    // another type with another label, so handling one doesn't handle the other.
    static constexpr Entry InteractionResign{
        "Quit Job", InteractionType::Occupation_Resign, "Icons/QuestionIcons/176-waving-hand", 15, "Quit your job"};
    static constexpr Entry InteractionBecomeCEO{
        "Become CEO", InteractionType::Occupation_BecomeCEO, "Icons/Interactions/icon_interaction_becomeceo", 18};
    static constexpr Entry InteractionRetire{"Retire", InteractionType::Occupation_Retire, "", 18};
    static constexpr Entry InteractionMyClass{
        "Classmates", InteractionType::Occupation_MyClass, "Icons/QuestionIcons/school_class", 5};
    static constexpr Entry InteractionFaculty{
        "Teachers", InteractionType::Occupation_Faculty, "Icons/QuestionIcons/school_faculty", 5};
    // Counterpart of Work More, but with its own type, so a handler for Occupation_WorkMore isn't
    // reached from here.
    static constexpr Entry InteractionStudyMore{
        "Study More", InteractionType::Occupation_StudyMore, "Icons/Interactions/icon_interaction_study_more", 5};
    // Shares its icon path with InteractionSkipCollege below. The types differ, so code must tell
    // the two apart by type and not by picture; a new picture for one has to be set on that row
    // alone.
    static constexpr Entry InteractionSkipSchool{
        "Skip Classes", InteractionType::Occupation_SkipSchool, "Icons/QuestionIcons/138-smart", 5};
    // Labelled just Quit, close to the Quit Job of InteractionResign. The type is what separates
    // leaving school from leaving a job.
    static constexpr Entry InteractionDropOut{
        "Quit", InteractionType::Occupation_DropOut, "Icons/QuestionIcons/123-surprised-6", 5};
    static constexpr Entry InteractionSkipCollege{
        "Skip College Classes", InteractionType::Occupation_SkipCollege, "Icons/QuestionIcons/138-smart", 5};
    // The one row of this struct with InteractionType::None. Code that picks an action by type
    // can't recognise it, since many rows in other structs have None as well.
    static constexpr Entry InteractionAskForTimeOff{"Ask For Time Off", InteractionType::None, "", 18};
    // MiddleSchool appears in the member's name but not in the type or the label, so code that
    // sees only the type learns nothing about the level of school. The same holds for
    // InteractionMiddleSchoolGroups.
    static constexpr Entry InteractionMiddleSchoolActiveClubs{
        "Active Clubs", InteractionType::Occupation_SchoolActiveClubs, "", 11};
    static constexpr Entry InteractionMiddleSchoolGroups{
        "School Groups", InteractionType::Occupation_SchoolGroups, "", 11};
};

// Each club has InteractionType::None, so a choice of club has to be carried by label or by
// member. Storing the type alone would lose which club was picked.
struct InteractionsConstantDataSchoolActiveClubs : Catalogue {
    static constexpr Entry InteractionAstronomyClub{"Astronomy Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionArtClub{"Art Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionCosplayClub{"Cosplay Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionEnvironmentClub{"Environment Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionGleeClub{"Glee Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionLacrosseClub{"Lacrosse Club", InteractionType::None, "", 18};
    // Labels are written out in full. Some end in Club and others, like this one, don't, so code
    // that shows them must not add the word itself.
    static constexpr Entry InteractionRowing{"Rowing", InteractionType::None, "", 18};
    static constexpr Entry InteractionSpeechAndDebate{"Speech & Debate", InteractionType::None, "", 18};
    static constexpr Entry InteractionTableTennis{"Table Tennis", InteractionType::None, "", 18};
    static constexpr Entry InteractionAcademicDecathlonClub{"Academic Decathlon Club", InteractionType::None, "", 18};
    // Member and label differ here, as they do for InteractionDungeonsAndDragonsClub. Text that
    // was matched or saved by label won't be found under the member's name.
    static constexpr Entry InteractionAmnestyInternational{"Human Rights Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionAudioVisualClub{"Audio Visual Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionCalligraphyClub{"Calligraphy Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionDartsClub{"Darts Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionDungeonsAndDragonsClub{"Tabletop Adventures Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionGymnastics{"Gymnastics", InteractionType::None, "", 18};
    static constexpr Entry InteractionHomeEconomicsClub{"Home Economics Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionChoir{"Choir", InteractionType::None, "", 18};
    static constexpr Entry InteractionCookingClub{"Cooking Club", InteractionType::None, "", 18};
    // Football and Soccer are separate rows. In option_tables.cpp, too, Local Football Club
    // belongs to SportClub_AmericanFootball and Local Soccer Club to SportClub_Soccer, so the two
    // words must not be used for one sport.
    static constexpr Entry InteractionFootball{"Football", InteractionType::None, "", 18};
    static constexpr Entry InteractionIceHockey{"Ice Hockey", InteractionType::None, "", 18};
    static constexpr Entry InteractionPoliticsClub{"Politics Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionPotteryClub{"Pottery Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionSewingClub{"Sewing Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionSkateboardingClub{"Skateboarding Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionSoccer{"Soccer", InteractionType::None, "", 18};
    static constexpr Entry InteractionSwim{"Swimming", InteractionType::None, "", 18};
    static constexpr Entry InteractionTennis{"Tennis", InteractionType::None, "", 18};
    static constexpr Entry InteractionTrack{"Track", InteractionType::None, "", 18};
    static constexpr Entry InteractionTutoring{"Tutoring", InteractionType::None, "", 18};
    static constexpr Entry InteractionUltimateFrisbee{"Ultimate Frisbee", InteractionType::None, "", 18};
    static constexpr Entry InteractionVolleyball{"Volleyball", InteractionType::None, "", 18};
    static constexpr Entry InteractionWrestling{"Wrestling", InteractionType::None, "", 18};
    static constexpr Entry InteractionBasketball{"Basketball", InteractionType::None, "", 18};
    static constexpr Entry InteractionAnimalRightsClub{"Animal Rights Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionBadminton{"Badminton", InteractionType::None, "", 18};
    static constexpr Entry InteractionBaseball{"Baseball", InteractionType::None, "", 18};
    static constexpr Entry InteractionBowlingClub{"Bowling Club", InteractionType::None, "", 18};
    static constexpr Entry InteractionCheerleading{"Cheerleading", InteractionType::None, "", 18};
    static constexpr Entry InteractionCrossCountry{"Cross Country", InteractionType::None, "", 18};
    static constexpr Entry InteractionDiving{"Diving", InteractionType::None, "", 18};
    static constexpr Entry InteractionDrama{"Drama", InteractionType::None, "", 18};
    static constexpr Entry InteractionElectronics{"Electronics", InteractionType::None, "", 18};
};

// As with the clubs, all the groups have InteractionType::None and differ only in member and
// label. Two groups given the same label could no longer be told apart by their values.
struct InteractionsConstantDataSchoolGroups : Catalogue {
    static constexpr Entry InteractionArtsyKids{"Artsy Kids", InteractionType::None, "", 18};
    static constexpr Entry InteractionBandGeeks{"Band Geeks", InteractionType::None, "", 18};
    static constexpr Entry InteractionBrainyKids{"Brainy Kids", InteractionType::None, "", 18};
    static constexpr Entry InteractionDramaKids{"Drama Kids", InteractionType::None, "", 18};
    static constexpr Entry InteractionGamers{"Gamers", InteractionType::None, "", 18};
    static constexpr Entry InteractionGoths{"Goths", InteractionType::None, "", 18};
    static constexpr Entry InteractionHipsters{"Hipsters", InteractionType::None, "", 18};
    static constexpr Entry InteractionJocks{"Jocks", InteractionType::None, "", 18};
    static constexpr Entry InteractionLoners{"Loners", InteractionType::None, "", 18};
    static constexpr Entry InteractionNerds{"Nerds", InteractionType::None, "", 18};
    static constexpr Entry InteractionNormals{"Normals", InteractionType::None, "", 18};
    static constexpr Entry InteractionPopularKids{"Popular Kids", InteractionType::None, "", 18};
    static constexpr Entry InteractionSkaters{"Skaters", InteractionType::None, "", 18};
    static constexpr Entry InteractionSocialFloaters{"Social Floaters", InteractionType::None, "", 18};
    static constexpr Entry InteractionTalentedKids{"Talented Kids", InteractionType::None, "", 18};
    static constexpr Entry InteractionTroubleMakers{"Trouble Makers", InteractionType::None, "", 18};
    static constexpr Entry InteractionWeebs{"Weebs", InteractionType::None, "", 18};
};

// Rows with their own type stand beside rows with None. Of the six Join rows only
// InteractionJoinArmy has a type, so picking by type works for that one and not for the other five
// branches.
struct InteractionsConstantDataArmy : Catalogue {
    // InteractionArmyMenu has the label Army as well, with type None. A search by label alone
    // could find either row.
    static constexpr Entry InteractionJoinArmy{
        "Army", InteractionType::UniqueProfession_Army_JoinArmy, "Icons/OccupationIcons/occupationIcon_army_soldier", 18};
    static constexpr Entry InteractionJoinAirForce{
        "Air Force", InteractionType::None, "Icons/OccupationIcons/occupationIcon_army_pilot", 18};
    static constexpr Entry InteractionJoinNavy{
        "Navy", InteractionType::None, "", 18};
    static constexpr Entry InteractionJoinMarines{
        "Marines", InteractionType::None, "", 18};
    static constexpr Entry InteractionJoinCoastGuard{
        "Coast Guard", InteractionType::None, "", 18};
    static constexpr Entry InteractionJoinSpecialForces{
        "Special Forces", InteractionType::None, "Icons/OccupationIcons/occupationIcon_army_swat", 18};
    // The struct's scope keeps this apart from
    // InteractionsConstantDataOccupation::InteractionCoWorkers, which is labelled Colleagues and
    // has a real type. Always qualify the name: a class deriving from both structs would find it
    // ambiguous.
    static constexpr Entry InteractionCoWorkers{"Co-Workers", InteractionType::None, "", 18};
    static constexpr Entry InteractionDesert{
        "Abandon Station", InteractionType::UniqueProfession_Army_DesertPost, "", 18};
    static constexpr Entry InteractionDischarge{
        "Service Termination", InteractionType::UniqueProfession_Army_Discharge, "", 18};
    static constexpr Entry InteractionReportMisconduct{
        "File Complaint", InteractionType::UniqueProfession_Army_ReportMisconduct, "", 18};
    // Same label as the Retire row of InteractionsConstantDataOccupation, with an army type in
    // place of Occupation_Retire. Code that acts on the choice has to compare types, because the
    // text is identical.
    static constexpr Entry InteractionRetire{
        "Retire", InteractionType::UniqueProfession_Army_Retire, "", 18};
    // Labelled Work More like InteractionWorkMore, although the member and type say WorkHarder.
    // The Mafia row of the same member name is labelled Work Harder, so the label can't be worked
    // out from the member.
    static constexpr Entry InteractionWorkHarder{
        "Work More", InteractionType::UniqueProfession_Army_WorkHarder, "", 18};
    static constexpr Entry InteractionMission{
        "Mission", InteractionType::UniqueProfession_Army_Mission, "", 18};
};

// All rows here have a type of their own and the number 18, the four offices as well as the
// duties. An added row needs its own InteractionType value, or it can't be told from the others by
// type.
struct InteractionsConstantDataPolitician : Catalogue {
    static constexpr Entry InteractionSchoolBoardDirector{
        "School Board Director", InteractionType::UniqueProfession_Politician_SchoolBoardDirector, "", 18};
    static constexpr Entry InteractionMayorOfCity{
        "Mayor Of City", InteractionType::UniqueProfession_Politician_MayorOfCity, "", 18};
    static constexpr Entry InteractionGovernorOfState{
        "Governor Of State", InteractionType::UniqueProfession_Politician_GovernorOfState, "", 18};
    static constexpr Entry InteractionPresidentOfCountry{
        "President Of Country", InteractionType::UniqueProfession_Politician_PresidentOfCountry, "", 18};
    static constexpr Entry InteractionAgenda{"Agenda", InteractionType::UniqueProfession_Politician_Agenda, "", 18};
    static constexpr Entry InteractionApprovalRatings{
        "Approval Ratings", InteractionType::UniqueProfession_Politician_ApprovalRatings, "", 18};
    static constexpr Entry InteractionHeadlines{
        "Headlines", InteractionType::UniqueProfession_Politician_Headlines, "", 18};
    // Royalty has a row with this member name and label too. The types differ, so a handler for
    // one isn't run for the other.
    static constexpr Entry InteractionLawReview{
        "Law Review", InteractionType::UniqueProfession_Politician_LawReview, "", 18};
    static constexpr Entry InteractionRally{"Rally", InteractionType::UniqueProfession_Politician_Rally, "", 18};
    static constexpr Entry InteractionResign{"Resign", InteractionType::UniqueProfession_Politician_Resign, "", 18};
    static constexpr Entry InteractionSpeech{"Speech", InteractionType::UniqueProfession_Politician_Speech, "", 18};
};

// These types start with Royalty_, not with UniqueProfession_ as in the army, politician and Mafia
// structs. A test on that prefix of the type's name would pass them by.
struct InteractionsConstantDataRoyalty : Catalogue {
    static constexpr Entry InteractionAbdicate{
        "Abdicate", InteractionType::Royalty_Abdicate, "", 18};
    static constexpr Entry InteractionCelebrity{
        "Celebrity", InteractionType::Royalty_Celebrity, "", 18};
    static constexpr Entry InteractionExecute{
        "Execute", InteractionType::Royalty_Execute, "", 18};
    static constexpr Entry InteractionHonorific{
        "Honorific", InteractionType::Royalty_Honorific, "", 18};
    static constexpr Entry InteractionLawReview{
        "Law Review", InteractionType::Royalty_LawReview, "", 18};
    // This and the next row differ by a few letters in member, label and type. A mix-up between
    // them compiles without complaint.
    static constexpr Entry InteractionPublicDisservice{
        "Public Disservice", InteractionType::Royalty_PublicDisservice, "", 18};
    static constexpr Entry InteractionPublicService{
        "Public Service", InteractionType::Royalty_PublicService, "", 18};
};

// Each row has a type starting with UniqueProfession_Mafia_, so type alone is enough to pick the
// action, which isn't so in the club and group structs.
struct InteractionsConstantDataMafia : Catalogue {
    static constexpr Entry InteractionJoinMafiaType{
        "Mafia Type (Sicilian Mafia example)", InteractionType::UniqueProfession_Mafia_JoinMafiaType, "", 18};
    static constexpr Entry InteractionFamily{"Family", InteractionType::UniqueProfession_Mafia_Family, "", 18};
    static constexpr Entry InteractionCrime{"Crime", InteractionType::UniqueProfession_Mafia_Crime, "", 18};
    static constexpr Entry InteractionInformant{"Informant", InteractionType::UniqueProfession_Mafia_Informant, "", 18};
    static constexpr Entry InteractionLeave{"Leave", InteractionType::UniqueProfession_Mafia_Leave, "", 18};
    static constexpr Entry InteractionPromotion{"Promotion", InteractionType::UniqueProfession_Mafia_Promotion, "", 18};
    static constexpr Entry InteractionWorkHarder{
        "Work Harder", InteractionType::UniqueProfession_Mafia_WorkHarder, "", 18};
};
// clang-format on

} // namespace TOVRENNA_FILES::Scripts
