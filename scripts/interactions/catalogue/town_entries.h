// The menu entries of the main menus, the law and its breaking. Those without an icon are in no menu of actions.
#pragma once

#include "scripts/interactions/catalogue/catalogue_entry.h"

namespace TOVRENNA_FILES::Scripts {

// clang-format off
struct InteractionsConstantDataActionsMenu : Catalogue {
    // A menu's age is set apart from the ages of the entries it leads to, and nothing in this
    // header ties the two together. The Outlaw menu opens at 18, and so does each entry of
    // InteractionsConstantDataOutlaw; lowering the menu to 16 would open none of them. Check both
    // places when an age changes.
    static constexpr Entry InteractionHealthcareMenu{
        "Healthcare", InteractionType::ActionsMenu_Healthcare, "Icons/Interactions/icon_interaction_healthcare", 5};
    static constexpr Entry InteractionOutlawMenu{
        "Outlaw", InteractionType::ActionsMenu_Outlaw, "Icons/Interactions/icon_interaction_outlaw", 18};
    static constexpr Entry InteractionCommercialMenu{
        "Commercial", InteractionType::ActionsMenu_Commercial, "Icons/Interactions/icon_interaction_bank", 18};
    static constexpr Entry InteractionShoppingMenu{
        "Shopping", InteractionType::ActionsMenu_Shopping, "Icons/Interactions/icon_interaction_shopping", 13};
    static constexpr Entry InteractionSelfDevelopmentMenu{
        "Self Development", InteractionType::ActionsMenu_SelfDevelopment, "Icons/Interactions/icon_interaction_self_development", 5};
    static constexpr Entry InteractionSalonAndWellnessMenu{
        "Salon & Wellness", InteractionType::ActionsMenu_SalonAndWellness, "Icons/Interactions/icon_interaction_salon_and_wellness", 5};
    static constexpr Entry InteractionSportClubsMenu{
        "Sport Clubs", InteractionType::ActionsMenu_SportClubs, "Icons/Interactions/icon_interaction_sport_clubs", 8};
    static constexpr Entry InteractionLeisureMenu{
        "Leisure", InteractionType::ActionsMenu_Leisure, "Icons/Interactions/icon_interaction_going_out", 5};
    static constexpr Entry InteractionPetsMenu{
        "Pets", InteractionType::ActionsMenu_Pets, "Icons/QuestionIcons/1002-dog", 18};
    static constexpr Entry InteractionLoveAndFriendsMenu{
        "Love & Friends", InteractionType::ActionsMenu_LoveAndFriends, "Icons/Interactions/icon_interaction_love_and_friends", 15};
    static constexpr Entry InteractionLegalAndGovernmentMenu{
        "Legal & Government", InteractionType::ActionsMenu_LegalAndGovernment, "Icons/Interactions/icon_interaction_permits_and_paperwork", 15};
    // This menu and the Travel Visit to another person are separate entries with separate types.
    // The menu opens at 15 and the visit at 18, and changing one age leaves the other as it is.
    static constexpr Entry InteractionTravelMenu{
        "Travel", InteractionType::ActionsMenu_Travel, "Icons/Interactions/icon_interaction_travel", 15};
    // The label says Celebrity, while the member, the type and the icon say Fame. A search for the
    // word the player sees finds this line, but not the code that uses the type.
    static constexpr Entry InteractionFameMenu{
        "Celebrity", InteractionType::ActionsMenu_Fame, "Icons/Interactions/icon_interaction_fame", 13};
    static constexpr Entry InteractionRoyaltyMenu{"Royalty", InteractionType::ActionsMenu_Royalty, "", 18};
    static constexpr Entry InteractionSocialMediaMenu{
        "Social Media", InteractionType::ActionsMenu_SocialMedia, "Icons/Other/icon_social_media", 13};
};

// The three scenes open one after another: Home at 4, City at 5 and Events at 15. A player of 4 is
// old enough for Home alone, one of 5 for City as well, and one of 14 still has to wait a year for
// Events.
struct InteractionsConstantDataInteractiveScenes : Catalogue {
    static constexpr Entry InteractionHome{
        "Home", InteractionType::InteractiveScene_OpenHome, "Icons/Interactions/icon_interaction_visit_home", 4};
    static constexpr Entry InteractionCity{"City", InteractionType::InteractiveScene_OpenCity,
                                           "Icons/CityHappenings/icon_ch_city", 5};
    static constexpr Entry InteractionEvents{
        "Events", InteractionType::InteractiveScene_Events, "Icons/Interactions/icon_interaction_city_happenings", 15};
};

// Two ages are in use here. Items and Wants & Fears have no lower limit, with 0, and the other
// four open at 5.
struct InteractionsConstantDataCharacterAndInventory : Catalogue {
    static constexpr Entry InteractionAssets{
        "Assets", InteractionType::CharacterAndInventory_Assets, "Icons/Interactions/icon_interaction_assets", 5};
    static constexpr Entry InteractionItems{"Items", InteractionType::CharacterAndInventory_Items, "", 0};
    static constexpr Entry InteractionFinances{
        "Finances", InteractionType::CharacterAndInventory_Finances, "Icons/Interactions/icon_interaction_finances", 5};
    // The member's name covers skills and attributes, but the label, the type and the icon are
    // those of skills alone. Attributes has the entry below, and that one holds the icon whose
    // path names both. Go by the type when using either, or the wrong page is easily picked.
    static constexpr Entry InteractionSkillsAndAttributes{
        "Skills", InteractionType::CharacterAndInventory_Skills, "Icons/Interactions/icon_interaction_skills", 5};
    static constexpr Entry InteractionAttributes{
        "Attributes", InteractionType::CharacterAndInventory_Attributes, "Icons/Interactions/icon_interaction_skills_and_attributes", 5};
    static constexpr Entry InteractionWantsAndFears{
        "Wants & Fears", InteractionType::CharacterAndInventory_WantsAndFears, "", 0};
};

// The game's own pages, on the platforms by the names the game gives them (Picora, Blurt and Loopa, as on the phone's
// social media), and on a forum and a chat server of invented names.
struct InteractionsConstantDataCommunitySocial : Catalogue {
    // The member, the type and the icon's path share a name that differs from the label, and the
    // same is true of the next four entries. A new label can be set here freely, but the type has
    // to match its enumerator and the path has to match the picture, so neither follows the label.
    static constexpr Entry InteractionInstagram{
        "Tovrenna Picora", InteractionType::CommunitySocial_Instagram, "Icons/CommunitySocialIcons/communitySocialIcon_instagram", 0};
    static constexpr Entry InteractionTwitter{
        "Tovrenna Blurt", InteractionType::CommunitySocial_Twitter, "Icons/CommunitySocialIcons/communitySocialIcon_twitter", 0};
    static constexpr Entry InteractionTiktok{
        "Tovrenna Loopa", InteractionType::CommunitySocial_Tiktok, "Icons/CommunitySocialIcons/communitySocialIcon_tiktok", 0};
    static constexpr Entry InteractionReddit{
        "Tovrenna Threadly", InteractionType::CommunitySocial_Reddit, "Icons/CommunitySocialIcons/communitySocialIcon_reddit", 0};
    static constexpr Entry InteractionDiscord{
        "Tovrenna Huddlehall", InteractionType::CommunitySocial_Discord, "Icons/CommunitySocialIcons/communitySocialIcon_discord", 0};
    static constexpr Entry InteractionShare{
        "Share Tovrenna", InteractionType::CommunitySocial_Share, "Icons/CommunitySocialIcons/communitySocialIcon_share", 0};
};

// Both entries open at 18, the same age as the Commercial menu, so a player old enough for the
// menu is old enough for each of them.
struct InteractionsConstantDataCommercial : Catalogue {
    static constexpr Entry InteractionApplyLoan{
        "Bank Loan", InteractionType::Commercial_BankLoan, "Icons/Interactions/icon_interaction_ask_for_loan", 18};
    static constexpr Entry InteractionDetective{"Detective", InteractionType::Commercial_Detective, "", 18};
};

struct InteractionsConstantDataLegalAndGovernment : Catalogue {
    static constexpr Entry InteractionLawsuit{"Lawsuit", InteractionType::LegalAndGovernment_Lawsuit, "", 18};
    static constexpr Entry InteractionMakeWill{"Make Will", InteractionType::LegalAndGovernment_MakeWill, "", 18};
    static constexpr Entry InteractionDrivingSchool{
        "Driving School", InteractionType::LegalAndGovernment_DrivingSchool, "", 18};
    // The type's prefix is DrivingSchool_, not the LegalAndGovernment_ of the other entries here,
    // so a search by the group's prefix misses the exam. School and exam are separate entries that
    // both open at 18; with different ages, a player could be old enough for one and not for the
    // other.
    static constexpr Entry InteractionDrivingExam{"Driving Exam", InteractionType::DrivingSchool_DrivingExam, "", 18};
    static constexpr Entry InteractionChangeName{
        "Change Name", InteractionType::LegalAndGovernment_ChangeName, "Icons/Actions/icon_change_name", 18};
    static constexpr Entry InteractionChangeGender{
        "Change Gender", InteractionType::LegalAndGovernment_ChangeGender, "Icons/Actions/icon_change_gender", 18};
    static constexpr Entry InteractionChangeSexuality{
        "Change Sexuality", InteractionType::LegalAndGovernment_ChangeSexuality, "Icons/Actions/icon_change_sexuality", 18};
};

struct InteractionsConstantDataOutlaw : Catalogue {
    static constexpr Entry InteractionMurder{
        "Murder", InteractionType::Outlaw_Murder, "Icons/OutlawIcons/iconOutlaw_Murder", 18};
    // The type is Outlaw_Fight, without the word Illegal. It is not the NPC_Fight of the people's
    // entries, which opens at 4 where this one opens at 18, so code that chooses by type has to
    // handle the two separately.
    static constexpr Entry InteractionIllegalFights{
        "Illegal Fights", InteractionType::Outlaw_Fight, "Icons/OutlawIcons/iconOutlaw_Fight", 18};
    static constexpr Entry InteractionKidnap{"Kidnap", InteractionType::Outlaw_Kidnap, "", 18};
    static constexpr Entry InteractionPickpocket{
        "Pickpocket", InteractionType::Outlaw_Pickpocket, "Icons/OutlawIcons/iconOutlaw_Pickpocket", 18};
    static constexpr Entry InteractionShoplift{
        "Shoplift", InteractionType::Outlaw_Shoplift, "Icons/OutlawIcons/iconOutlaw_Shoplift", 18};
    static constexpr Entry InteractionScam{
        "Scam", InteractionType::Outlaw_Scam, "Icons/OutlawIcons/iconOutlaw_Scam", 18};
    // Robbery, Bank Robbery and Burglary are three entries with a type each. A case written for
    // Outlaw_Robbery does not cover the other two.
    static constexpr Entry InteractionRobbery{"Robbery", InteractionType::Outlaw_Robbery, "", 18};
    static constexpr Entry InteractionDrugDeal{"Drug Deal", InteractionType::Outlaw_DrugDeal, "", 18};
    static constexpr Entry InteractionBurglary{"Burglary", InteractionType::Outlaw_Burglary, "", 18};
    static constexpr Entry InteractionHacking{
        "Hacking", InteractionType::Outlaw_Hacking, "Icons/OutlawIcons/iconOutlaw_Hacking", 18};
    static constexpr Entry InteractionHitman{"Hitman", InteractionType::Outlaw_Hitman, "", 18};
    static constexpr Entry InteractionBankRobbery{
        "Bank Robbery", InteractionType::Outlaw_BankRobbery, "Icons/OutlawIcons/iconOutlaw_BankRobbery", 18};
    static constexpr Entry InteractionStealCar{"Steal Car", InteractionType::Outlaw_StealCar, "", 18};
    static constexpr Entry InteractionGangHeists{"Gang Heists", InteractionType::Outlaw_GangHeists, "", 18};
    static constexpr Entry InteractionVandalize{"Vandalize", InteractionType::Outlaw_Vandalize, "", 18};
    static constexpr Entry InteractionMailTheft{"Mail Theft", InteractionType::Outlaw_MailTheft, "", 18};
    // The enumerator is written HireAssasin, while the member and the label have a double s. It
    // has to match the enum letter for letter, so respelling it here alone would not compile.
    // Hitman above is a separate entry with its own type.
    static constexpr Entry InteractionHireAssassin{"Hire Assassin", InteractionType::Outlaw_HireAssasin, "", 18};
    static constexpr Entry InteractionEmbezzlement{"Embezzlement", InteractionType::Outlaw_Embezzlement, "", 18};
    // The type begins with IllegalWork_, the only one in this struct that does not begin with
    // Outlaw_. Steal Car above is another entry with another type, so a change meant for both has
    // to be made twice.
    static constexpr Entry InteractionCarTheft{"Car Theft", InteractionType::IllegalWork_CarTheft, "", 18};
};

struct InteractionsConstantDataPrison : Catalogue {
    static constexpr Entry InteractionCellmates{"Cellmates", InteractionType::Prison_Cellmates, "", 18};
    static constexpr Entry InteractionGuards{"Guards", InteractionType::Prison_Guards, "", 18};
    // The one entry of this struct that opens before 18. A prisoner of 15 to 17 is old enough for
    // Escape and for none of the other ten, so raising this age to 18 would leave such a prisoner
    // nothing from this struct.
    static constexpr Entry InteractionEscape{
        "Escape", InteractionType::Prison_Escape, "Icons/PrisonIcons/prisonIcon_Escape", 15};
    static constexpr Entry InteractionAppealSentence{"Appeal Sentence", InteractionType::Prison_AppealSentence, "", 18};
    // The enumerator has Gangs where the member and the label have Gang. It is also apart from the
    // Gang Heists of the outlaw's entries, which has its own type.
    static constexpr Entry InteractionGangWork{"Gang Work", InteractionType::Prison_GangsWork, "", 18};
    static constexpr Entry InteractionRiot{"Riot", InteractionType::Prison_Riot, "", 18};
    static constexpr Entry InteractionPassTime{"Pass Time", InteractionType::Prison_PassTime, "", 18};
    static constexpr Entry InteractionWorkOut{"Work Out", InteractionType::Prison_WorkOut, "", 18};
    static constexpr Entry InteractionPhoneHome{"Phone Home", InteractionType::Prison_PhoneHome, "", 18};
    static constexpr Entry InteractionReadBook{"Read Book", InteractionType::Prison_ReadBook, "", 18};
    static constexpr Entry InteractionWalkRoundTheYard{
        "Walk Round The Yard", InteractionType::Prison_WalkRoundTheYard, "", 18};
};
// clang-format on

} // namespace TOVRENNA_FILES::Scripts
