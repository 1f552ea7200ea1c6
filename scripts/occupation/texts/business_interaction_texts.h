#pragma once

#include "engine/core/text_table.h"

#include <span>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// What is said around a business and its staff. None holds a placeholder.
struct BusinessInteractionTexts {
    // Titles for firing an employee.
    static const engine::TextTable FireEmployeeTitles;
    // How the firing went.
    static const engine::TextTable FireEmployeeTexts;
    // Titles for praising an employee.
    static const engine::TextTable AppreciateEmployeeTitles;
    // How the praise was taken.
    static const engine::TextTable AppreciateEmployeeTexts;
    // Titles for giving a raise.
    static const engine::TextTable GiveRaiseEmployeeTitles;
    // How the raise was taken.
    static const engine::TextTable GiveRaiseEmployeeTexts;
    // Titles for hiring.
    static const engine::TextTable HireEmployeeTitles;
    // How the new hire arrived.
    static const engine::TextTable HireEmployeeTexts;
    // Titles for selling a business or a military company.
    static const engine::TextTable SellBusinessTitles;
    // How the sale went.
    static const engine::TextTable SellBusinessTexts;
    // Kept in reserve, unread: closing a business, changing a salary, an employee resigning and promoting a product,
    // each a list of titles and one of second-person texts.
    static const std::span<const std::string_view> CloseBusinessTitles;
    static const std::span<const std::string_view> CloseBusinessTexts;
    static const std::span<const std::string_view> ChangeSalaryEmployeeTitles;
    static const std::span<const std::string_view> ChangeSalaryEmployeeTexts;
    static const std::span<const std::string_view> ResignEmployeeTitles;
    static const std::span<const std::string_view> ResignEmployeeTexts;
    static const std::span<const std::string_view> PromoteProductTitles;
    static const std::span<const std::string_view> PromoteProductTexts;
    // How a candidate introduces themselves.
    static const engine::TextTable EmployeeCandidateBioTexts;
    // Kept in reserve, unread: what an employee tells the boss on taking on work.
    static const std::span<const std::string_view> EmployeeStartWorkOnFeatureTexts;
    // What an employee calls out when their work runs out.
    static const engine::TextTable EmployeeFinishWorkOnFeatureTexts;
    // Kept in reserve, unread: an employee owning up to unfinished work, and an employee who is worn out.
    static const std::span<const std::string_view> EmployeeDidntFinishWorkOnFeatureTexts;
    static const std::span<const std::string_view> EmployeeTiredTexts;
    // The owner's first thought, for the story log.
    static const engine::TextTable PlayerStartsBusinessTexts;
};

} // namespace TOVRENNA_FILES::Scripts
