// The pick lists and unit strips of the main popup.
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/widgets/screen_widgets.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/panels/stat_rings_panel.h"
#include "scripts/warlord/company/warlord_system.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/records/pmc_forces.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

// Joins the two halves of a pick-list text: what the player reads stands before the marker, what
// the code acts on after it. "Ann LeeIDENTITY:42" reads "Ann Lee" in the list and keeps "42"
// behind it.
constexpr std::string_view Identity = "IDENTITY:";

// Cuts the text at the first marker and drops the rest. A text without the marker gives an empty
// label, so whatever is handed to SetTexts needs the marker for its cell to show anything.
std::string LabelOf(std::string_view choice)
{
    const size_t marker = choice.find(Identity);
    return marker == std::string_view::npos ? std::string() : std::string(choice.substr(0, marker));
}

// The sign is written by hand because std::abs drops it: 5 with the unit "%" gives "+5%", and -3
// without a unit gives "-3".
std::string SignedChange(int change, std::string_view unit = {})
{
    return (change > 0 ? "+" : "-") + std::to_string(std::abs(change)) + std::string(unit);
}

} // namespace

// The other half of LabelOf: it skips the nine characters of the marker and returns what follows.
// In "Ann LeeIDENTITY:42" the marker is found at 7, so the identity starts at 16 and is "42".
// Without a marker the result is empty, which a caller has to expect.
std::string IdentityOfChoice(std::string_view choice)
{
    const size_t marker = choice.find(Identity);
    return marker == std::string_view::npos ? std::string() : std::string(choice.substr(marker + Identity.size()));
}

// Takes a value on the 0 to 100 scale and gives the bar a fraction, so 65 fills it to 0.65. When
// ColorOfValue has no colour for the value, the bar's tint is left as it was.
void MainPopupView::SetupHealthOrConditionBar(engine::Widget bar, double value)
{
    bar.SetVisible(true).SetValue(value / 100);
    if (const auto colour = StatRingsPanel::ColorOfValue(value))
        bar.Set("tint", *colour);
}

// Binds the handles that the heading, toggle and strip methods below work on, so it has to run
// before them. Each "Heading" is looked up inside its own panel because both panels use the same
// part name.
void MainPopupView::FindChoicePanels()
{
    oneChoicesPanelObj = Find("Choices1");
    oneChoicesPanelTextObj = oneChoicesPanelObj.Find("Heading");
    twoChoicesPanelObj = Find("Choices2");
    twoChoicesPanelTextObj = twoChoicesPanelObj.Find("Heading");
    firstHorizontalScrollViewSpawnPoint = Find("UnitsSpawn1");
    secondHorizontalScrollViewSpawnPoint = Find("UnitsSpawn2");
}

// Fills both pick lists in one of two ways. A warlord contract lists personnel and equipment,
// several of which may be ticked, and shows the picked units in a strip; every other type lists
// texts chosen by the popup's title, with one tick per list.
void MainPopupView::InitAndSetScrollViewChoices(ScrollViewChoicesType type)
{
    if (type == ScrollViewChoicesType::WarlordContract) {
        // Both requirement lists are replaced together from the one result. Without a processor
        // they keep what they held, and the checks below then decide by that which panels open.
        if (const auto* processor = _uniqueProfessionWarlordProcessorManager.Get())
            std::tie(_choicesCharacters, _choicesEquipments) = processor->GetRequirementsForMission();
        if (!_choicesCharacters.empty()) {
            SetOneChoicesPanelObj("Assign Personnel:");
            ToggleOneChoicesPanelObj(true);
            SetScrollViewOneChoicesCharacters(_choicesCharacters);
        }
        if (!_choicesEquipments.empty()) {
            ToggleTwoChoicesPanelObj(true);
            SetScrollViewTwoChoicesEquipment(_choicesEquipments);
        }
        mainPopupSupportQuestionTxt.SetVisible(false);
        // The strip has to be spawned before it is filled: SetFirstScrollViewHorizontalPanel
        // returns at once while there is no panel to hold the cards.
        ToggleFirstHorizontalDetailsScrollViewPanelObj(true, "Deployed Units:");
        SetFirstScrollViewHorizontalPanel(_units, HorizontalScrollViewType::WarlordMissionDeployment);
        return;
    }

    // The first row whose text the popup's title holds gives the people, the approaches and the two headings.
    using enum InteractionType;
    const std::string& title = GetMainPopupData()->MainTitle();
    std::string peopleHeading, approachesHeading = "Interactions:";
    _smm = std::make_shared<SocialMediaManager>();
    // Sets both lists and both headings in one call, so a title's row cannot change one and forget
    // another. The lambda writes to the locals by reference, and the headings are only put on
    // screen after the chain below.
    const auto offer = [&](std::vector<std::string> people, const char* headingOne, InteractionType approaches,
                           const char* headingTwo) {
        _choicesOneTexts = std::move(people);
        _choicesTwoTexts = _smm->GeneratePeopleInteractionsOf(approaches);
        peopleHeading = headingOne;
        approachesHeading = headingTwo;
    };
    // Only the first matching row runs. A title that matches none leaves the lists as they were,
    // with an empty heading over the people and "Interactions:" over the approaches.
    if (engine::Contains(title, "Interact With Celebrity"))
        offer(_smm->GenerateFamousPeople(), "Celebrities:", Fame_Celebs, "Interactions:");
    else if (engine::Contains(title, "Drama and Scandal"))
        offer(_smm->GenerateFamousPeople(), "Celebrities:", Fame_DramaAndScandals, "Interactions:");
    else if (engine::Contains(title, "Direct Message"))
        offer(_smm->GenerateRelativesPeople(), "People:", SocialMedia_DirectMessage, "Interactions:");
    // A mend of an obvious fault: Interact With Others offers its own reactions, as its outcome reads "Like", "Repost"
    // and "Callout", which the direct-message list does not have, so that with that list a public interaction could
    // never make its post.
    else if (engine::Contains(title, "Interact With Others"))
        offer(_smm->GenerateRelativesPeople(), "People:", SocialMedia_InteractWithOthers, "Interactions:");
    // The video site is the game's own, Vidora, so its creators are "Vidora Stars" rather than a real site's name:
    // names of real brands are invented.
    else if (engine::Contains(title, "Interact With Vidora Stars"))
        offer(_smm->GenerateTopYouTubers(), "Vidora Stars:", SocialMedia_InteractWithYouTubers, "Comments:");
    else if (engine::Contains(title, "Interact With Famous People"))
        offer(_smm->GenerateFamousPeople(), "Celebrities:", SocialMedia_Famous, "Interactions:");
    SetOneChoicesPanelObj(peopleHeading);
    ToggleOneChoicesPanelObj(true);
    SetScrollViewOneChoicesTexts(_choicesOneTexts);
    if (!_choicesOneTexts.empty())
        ChooseFirstCellScrollViewOneByDefault();
    SetTwoChoicesPanelObj(approachesHeading);
    ToggleTwoChoicesPanelObj(true);
    SetScrollViewTwoChoicesTexts(_choicesTwoTexts);
    // The default is chosen after the list is filled, since filling it clears every tick.
    ChooseFirstCellScrollViewTwoByDefault();
}

// Uses only the first list, whose texts become the targets. Without a company the list keeps what
// it held, and if that is nothing, no target is chosen.
void MainPopupView::InitAndSetScrollViewChoicesLaunchNuke()
{
    SetOneChoicesPanelObj("Choose Target:");
    ToggleOneChoicesPanelObj(true);
    _warlordSystem = std::make_shared<WarlordSystem>();
    // Only a company's bomb has targets.
    if (_warlordSystem->PlayersCompany())
        _choicesOneTexts = _warlordSystem->GenerateNukeTargets();
    SetScrollViewOneChoicesTexts(_choicesOneTexts);
    ChooseFirstCellScrollViewOneByDefault();
}

void MainPopupView::SetOneChoicesPanelObj(std::string_view heading)
{
    oneChoicesPanelTextObj.SetText(heading);
}

void MainPopupView::SetTwoChoicesPanelObj(std::string_view heading)
{
    twoChoicesPanelTextObj.SetText(heading);
}

void MainPopupView::ToggleOneChoicesPanelObj(bool shown)
{
    oneChoicesPanelObj.SetVisible(shown);
}

void MainPopupView::ToggleTwoChoicesPanelObj(bool shown)
{
    twoChoicesPanelObj.SetVisible(shown);
}

// A list's cells are rows of the kit's list, whose parts are bound by name, not by child position: a cell's label is
// the row's text, its tick the row's selection, and its bar the row's "Health".
void MainPopupView::SetTexts(int list, std::vector<std::string> texts)
{
    // The texts are stored first because the ticks and the row count below are taken from the
    // stored list.
    ChoicesTexts(list) = std::move(texts);
    // One unticked mark per text, so a tick from an earlier filling cannot carry over to a
    // different text at the same place.
    Ticks(list).assign(ChoicesTexts(list).size(), false);
    // The row builder reads label and tick from the view by index instead of from copies, so the
    // change TickOnly makes to the marks is what the refreshed rows show.
    ChoicesPanel(list).Find("Cells").SetRows(
        engine::Count(ChoicesTexts(list)), [this, list](engine::Widget cell, int index) {
            cell.SetText(LabelOf(ChoicesTexts(list).at(index))).SetSelected(Ticks(list).at(index));
            // A text has no health or condition to show, unlike the rows of people and equipment.
            cell.Find("Health").SetVisible(false);
            // The tap holds the view and a reference to its stored list, not a copy, so it picks
            // from the list as it is at the moment of the tap.
            cell.OnTap([this, list, index, &texts = ChoicesTexts(list)] {
                if (list == 0)
                    CellClickedScrollViewOneTexts(index, texts);
                else
                    CellClickedScrollViewTwoTexts(index, texts);
            });
        });
}

// Lists are numbered from 0 throughout: 0 is the first panel and 1 the second, for the texts, the
// ticks and the panels alike.
void MainPopupView::SetScrollViewOneChoicesTexts(std::vector<std::string> texts)
{
    SetTexts(0, std::move(texts));
}

void MainPopupView::SetScrollViewTwoChoicesTexts(std::vector<std::string> texts)
{
    SetTexts(1, std::move(texts));
}

// The list is taken by value, since InitAndSetScrollViewChoices passes the very member it is
// stored in; the copy is made before that member is overwritten. Each member needs a character
// with personal and stats data, as these are read without a check.
void MainPopupView::SetScrollViewOneChoicesCharacters(std::vector<Ref<PMCPersonnel>> members)
{
    _choicesCharacters = std::move(members);
    _ticksImagesChoicesScrollView1.assign(_choicesCharacters.size(), false);
    // A cell is the kit's list row: the label is its line and its selection the tick.
    ChoicesPanel(0).Find("Cells").SetRows(engine::Count(_choicesCharacters), [this](engine::Widget cell, int index) {
        const PMCPersonnel& member = *_choicesCharacters.at(index);
        const auto& person = *member.Character()->CharacterPersonalData();
        // A line reads first name, last name, role in brackets and skill, such as "Ann Lee (...)
        // Skill 70%".
        cell.SetText(person.FirstName() + " " + person.LastName() + " (" +
                     TovrennaUtilities::SplitCamelCase(engine::NameOf(member.RoleType())) + ") " +
                     fmt::format("Skill {0}%", member.Skill()))
            .SetSelected(_ticksImagesChoicesScrollView1.at(index))
            .OnTap([this, index] { OneChoicesCellClicked(index, _choicesCharacters); });
        SetupHealthOrConditionBar(cell.Find("Health"), member.Character()->CharacterStatsData()->Health());
        ShowPortrait(member.Character(), cell);
    });
}

// Works like the list of people, including the copy by value, but on the second panel and with a
// picture in place of a portrait.
void MainPopupView::SetScrollViewTwoChoicesEquipment(std::vector<Ref<PMCEquipment>> equipment)
{
    _choicesEquipments = std::move(equipment);
    _ticksImagesChoicesScrollView2.assign(_choicesEquipments.size(), false);
    ChoicesPanel(1).Find("Cells").SetRows(engine::Count(_choicesEquipments), [this](engine::Widget cell, int index) {
        const PMCEquipment& item = *_choicesEquipments.at(index);
        const std::string category = TovrennaUtilities::SplitCamelCase(engine::NameOf(item.CategoryType()));
        cell.SetImage(item.IconPath()).SetSelected(_ticksImagesChoicesScrollView2.at(index));
        // Set before the fuel check, so that a vehicle that cannot be picked still shows its
        // condition.
        SetupHealthOrConditionBar(cell.Find("Health"), item.Condition());
        // A vehicle without fuel keeps its place, and so its tick, but cannot be picked.
        if (item.IsEmptyTank()) {
            cell.SetText(item.Name() + " (" + category + ") NO FUEL");
            cell.OnTap([] {});
            return;
        }
        cell.SetText(item.Name() + " (" + category + ") " + fmt::format("Power {0}%", item.Power()))
            .OnTap([this, index] { TwoChoicesCellClicked(index, _choicesEquipments); });
    });
}

// Makes the list a single choice: every mark is rewritten, so with three cells and index 1 they
// become false, true, false. The rows are refreshed afterwards because changing the marks alone
// does not redraw them.
void MainPopupView::TickOnly(int list, int index)
{
    std::vector<bool>& marks = Ticks(list);
    for (int place = 0; place < engine::Count(marks); ++place)
        marks[place] = place == index;
    ChoicesPanel(list).Find("Cells").RefreshRows();
}

// With an empty list there is no first cell to tick, and no choice is made.
void MainPopupView::ChooseFirstCellScrollViewOneByDefault()
{
    if (_choicesOneTexts.empty())
        return;
    TickOnly(0, 0);
    _scrollViewOneText = _choicesOneTexts.front();
}

// Does the same for the second list, and also keeps the position, so that text and index always
// name the same approach.
void MainPopupView::ChooseFirstCellScrollViewTwoByDefault()
{
    if (_choicesTwoTexts.empty())
        return;
    TickOnly(1, 0);
    _scrollViewTwoText = _choicesTwoTexts.front();
    _scrollViewTwoIndex = 0;
}

// A position outside the list is ignored, leaving the earlier tick and text in place.
void MainPopupView::CellClickedScrollViewOneTexts(int index, const std::vector<std::string>& texts)
{
    if (index < 0 || index >= engine::Count(texts))
        return;
    TickOnly(0, index);
    _scrollViewOneText = texts[index];
}

// Text and index are stored together, after the same range check as in the first list.
void MainPopupView::CellClickedScrollViewTwoTexts(int index, const std::vector<std::string>& texts)
{
    if (index < 0 || index >= engine::Count(texts))
        return;
    TickOnly(1, index);
    _scrollViewTwoText = texts[index];
    _scrollViewTwoIndex = index;
}

// A position outside the list counts as not ticked, so a caller may ask without checking the size
// first.
bool MainPopupView::IsTickedScrollViewOne(int index) const
{
    return index >= 0 && index < engine::Count(_ticksImagesChoicesScrollView1) && _ticksImagesChoicesScrollView1[index];
}

bool MainPopupView::IsTickedScrollViewTwo(int index) const
{
    return index >= 0 && index < engine::Count(_ticksImagesChoicesScrollView2) && _ticksImagesChoicesScrollView2[index];
}

// Adds or removes one unit, so that several can be ticked at once. Both lists share _units, which
// therefore holds people and equipment mixed, in the order they were picked.
void MainPopupView::ToggleUnit(int list, const Ref<PMCUnit>& unit, int index)
{
    std::vector<bool>& marks = Ticks(list);
    if (marks.at(index)) {
        marks[index] = false;
        // The unit passed in is newly made at every tap, so comparing pointers would never find
        // the one picked earlier. The match goes by UID, which relies on units made from the same
        // person or piece having the same UID.
        const auto same = std::find_if(_units.begin(), _units.end(),
                                       [&](const Ref<PMCUnit>& picked) { return picked->UID() == unit->UID(); });
        if (same != _units.end())
            _units.erase(same);
    } else {
        marks[index] = true;
        _units.push_back(unit);
    }
    ChoicesPanel(list).Find("Cells").RefreshRows();
    // The strip is not rebuilt here but at the next LateUpdate, so several taps before it cost a
    // single rebuild.
    _isRefreshDetailLinesNeeded = true;
}

void MainPopupView::OneChoicesCellClicked(int index, const std::vector<Ref<PMCPersonnel>>& members)
{
    // The index is checked against the ticks as well as the members, because the list is the
    // caller's and may differ in length from the marks that ToggleUnit reads.
    if (index < 0 || index >= engine::Count(members) || index >= engine::Count(_ticksImagesChoicesScrollView1))
        return;
    ToggleUnit(0, New<PMCUnit>(members[index]), index);
}

// A vehicle without fuel has no tap of its own; it is refused here too, for a caller that taps by position.
void MainPopupView::TwoChoicesCellClicked(int index, const std::vector<Ref<PMCEquipment>>& equipment)
{
    // The range checks come first, since the fuel check already reads the piece at that index.
    if (index < 0 || index >= engine::Count(equipment) || index >= engine::Count(_ticksImagesChoicesScrollView2) ||
        equipment[index]->IsEmptyTank())
        return;
    ToggleUnit(1, New<PMCUnit>(equipment[index]), index);
}

// Spawns or destroys one of the two strips. The strip and scroll locals are references, so
// assigning to them changes the view's own fields, and the empty handles left by hiding are what
// the filling methods test.
void MainPopupView::ToggleHorizontalPanel(int panel, bool shown, std::string_view heading)
{
    const engine::Widget spawn =
        panel == 0 ? firstHorizontalScrollViewSpawnPoint : secondHorizontalScrollViewSpawnPoint;
    engine::Widget& strip = panel == 0 ? _firstHorizontalScrollView : _secondHorizontalScrollView;
    engine::Widget& scroll =
        panel == 0 ? _firstHorizontalDetailsScrollViewPanelObj : _secondHorizontalDetailsScrollViewPanelObj;
    spawn.SetVisible(shown);
    if (!shown) {
        if (strip)
            strip.Destroy();
        // Cleared even after Destroy, so that the next showing spawns a new strip instead of
        // taking the destroyed one for a live one.
        strip = {};
        scroll = {};
        return;
    }
    // A strip that is already up is kept with its cards and its first heading; a new heading takes
    // effect only after the strip was hidden.
    if (strip)
        return;
    strip = UIMainPopupPartsService::SpawnGetUIMainPopupPart(MainPopupPartType::HorizontalScrollView, spawn);
    // If no strip could be made, scroll stays empty and filling it later does nothing.
    if (!strip)
        return;
    strip.Find("Title").SetText(heading);
    scroll = strip.Find("Units");
}

void MainPopupView::ToggleFirstHorizontalDetailsScrollViewPanelObj(bool shown, std::string_view heading)
{
    ToggleHorizontalPanel(0, shown, heading);
}

void MainPopupView::ToggleSecondHorizontalDetailsScrollViewPanelObj(bool shown, std::string_view heading)
{
    ToggleHorizontalPanel(1, shown, heading);
}

namespace {

// A cover and the details exclude each other: covering hides the condition and values, uncovering
// brings them back.
void ShowCover(engine::Widget card, bool covered, std::string_view icon = {})
{
    for (const char* part : {"Condition", "Values"})
        card.Find(part).SetVisible(!covered);
    card.Find("Cover").SetVisible(covered);
    if (covered)
        card.Find("CoverIcon").SetImage(icon);
}

void FillCommonParts(engine::Widget card, const PMCUnit& unit)
{
    card.Find("Name").SetText(unit.Name());
    // Starts each card uncovered, so it must come before FillMissionEnd, which may put a cover on.
    ShowCover(card, false);
    // Reads the personnel only when the unit has some. A unit that fails this test is shown by its
    // equipment, and with neither it gets no more than its name.
    if (unit.Type() == PMCUnitType::Human && unit.Personnel()) {
        const PMCPersonnel& member = *unit.Personnel();
        const double health = member.Character()->CharacterStatsData()->Health();
        card.Find("Kind").SetText(engine::NameOf(member.RoleType()));
        card.Find("Condition").SetValue(health / 100).Set("text", engine::FormatNumber(health) + "%");
        ShowPortrait(member.Character(), card.Find("Picture"));
    } else if (unit.Equipment()) {
        const PMCEquipment& item = *unit.Equipment();
        card.Find("Kind").SetText(engine::NameOf(item.CategoryType()));
        // Dividing by 100.0 keeps the fraction: 65 gives 0.65, where a division of whole numbers
        // would give 0.
        card.Find("Condition").SetValue(item.Condition() / 100.0).Set("text", std::to_string(item.Condition()) + "%");
        card.Find("Picture").SetImage(unit.ImagePath());
    }
}

// The first value has the same icon for every unit; the second icon follows the unit's kind, as
// people show morale there and equipment shows fuel.
void FillValues(engine::Widget card, const PMCUnit& unit, std::string first, std::string second)
{
    const bool isMember = unit.Type() == PMCUnitType::Human;
    card.Find("Icon1").SetImage("Icons/UniqueProfession/Warlord/Other/icon_warlord_powerskill");
    card.Find("Icon2").SetImage(isMember ? "Icons/UniqueProfession/Warlord/Other/icon_warlord_personnel_morale"
                                         : "Icons/Interactions/icon_interaction_get_fuel");
    card.Find("Value1").SetText(first);
    card.Find("Value2").SetText(second);
}

void FillDeployment(engine::Widget card, const PMCUnit& unit)
{
    if (unit.Type() == PMCUnitType::Human && unit.Personnel())
        FillValues(card, unit, std::to_string(unit.Personnel()->Skill()) + "%",
                   std::to_string(unit.Personnel()->Morale()) + "%");
    else if (unit.Equipment())
        FillValues(card, unit, std::to_string(unit.Equipment()->Power()) + "%",
                   std::to_string(unit.Equipment()->Fuel()) + "%");
}

// Shows how each unit came out of the mission. The checks run in order and the first that holds
// decides the cover, so a member who is both dead and captured is shown as dead. Only those
// without a cover show values.
void FillMissionEnd(engine::Widget card, const PMCUnit& unit)
{
    if (unit.Type() == PMCUnitType::Human && unit.Personnel()) {
        const PMCPersonnel& member = *unit.Personnel();
        if (!member.Character()->IsAlive())
            return ShowCover(card, true, "Icons/IconCovers/icon_cover_dead");
        if (member.CapturedData()->Item1())
            return ShowCover(card, true, "Icons/IconCovers/icon_cover_captured");
        if (member.HasRanAway())
            return ShowCover(card, true, "Icons/IconCovers/icon_cover_runaway");
        // Shows the change and not the level, for example "+2" for skill and "-5%" for morale.
        return FillValues(card, unit, SignedChange(unit.SkillValueChanged()),
                          SignedChange(unit.MoraleValueChanged(), "%"));
    }
    if (!unit.Equipment())
        return;
    // Tested before capture, so a piece that is both broken and captured gets the exploded cover.
    if (unit.Equipment()->IsBroken())
        return ShowCover(card, true, "Icons/IconCovers/icon_cover_exploded");
    if (unit.Equipment()->CapturedData()->Item1())
        return ShowCover(card, true, "Icons/IconCovers/icon_cover_linked");
    // A piece that came back reads as it stands, so that its icons do not stand alone.
    FillDeployment(card, unit);
}

} // namespace

void MainPopupView::SetFirstScrollViewHorizontalPanel(const std::vector<Ref<PMCUnit>>& shown,
                                                      HorizontalScrollViewType type)
{
    if (!_firstHorizontalDetailsScrollViewPanelObj)
        return;
    // The builder keeps its own copy of the list, so the cards stay valid after the caller's list
    // is gone. For the same reason a later change to _units shows only once this method is called
    // again.
    _firstHorizontalDetailsScrollViewPanelObj.SetRows(
        engine::Count(shown), [shown, type](engine::Widget card, int index) {
            const PMCUnit& unit = *shown.at(index);
            // The common parts come first because they take the cover off; in the other order they
            // would remove one that FillMissionEnd had just set.
            FillCommonParts(card, unit);
            if (type == HorizontalScrollViewType::WarlordMissionDeployment)
                FillDeployment(card, unit);
            else if (type == HorizontalScrollViewType::WarlordMissionEnd)
                FillMissionEnd(card, unit);
        });
}

// The summary strip, where every card ends up covered: gained equipment with the linked icon,
// hostages with the captured one. It fills the name, picture and kind itself, without the common
// parts, as the condition would be hidden anyway.
void MainPopupView::SetSecondScrollViewHorizontalPanel(const std::vector<Ref<PMCUnit>>& shown,
                                                       HorizontalScrollViewType type)
{
    if (!_secondHorizontalDetailsScrollViewPanelObj)
        return;
    _secondHorizontalDetailsScrollViewPanelObj.SetRows(
        engine::Count(shown), [shown, type](engine::Widget card, int index) {
            const PMCUnit& unit = *shown.at(index);
            card.Find("Name").SetText(unit.Name());
            if (type == HorizontalScrollViewType::WarlordAssetAcquisitionSummary) {
                card.Find("Picture").SetImage(unit.ImagePath());
                if (unit.Equipment())
                    card.Find("Kind").SetText(engine::NameOf(unit.Equipment()->Type()));
                ShowCover(card, true, "Icons/IconCovers/icon_cover_linked");
            } else if (type == HorizontalScrollViewType::WarlordCaptureHostageSummary) {
                if (unit.Personnel()) {
                    ShowPortrait(unit.Personnel()->Character(), card.Find("Picture"));
                    card.Find("Kind").SetText(engine::NameOf(unit.Personnel()->RoleType()));
                }
                ShowCover(card, true, "Icons/IconCovers/icon_cover_captured");
            } else {
                ShowCover(card, true);
            }
        });
}

// The story log scroll is stepped on every call, before the early return, while the strip is
// rebuilt only after a unit was ticked or unticked.
void MainPopupView::LateUpdate()
{
    StepStoryLogScroll();
    if (!_isRefreshDetailLinesNeeded)
        return;
    _isRefreshDetailLinesNeeded = false;
    SetFirstScrollViewHorizontalPanel(_units, HorizontalScrollViewType::WarlordMissionDeployment);
}

} // namespace TOVRENNA_FILES::Scripts
