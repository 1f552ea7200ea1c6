#pragma once

#include <string>
#include <utility>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// An offer in brief, as a card's title, price, picture and figures would give it. Written only when it is made.
class ShopCell {
public:
    ShopCell(std::string title, std::string price, std::string imageName, std::vector<int> stats)
        : title(std::move(title)), price(std::move(price)), imageName(std::move(imageName)), stats(std::move(stats))
    {}

    const std::string& Title() const { return title; }
    const std::string& Price() const { return price; }
    const std::string& ImageName() const { return imageName; }
    const std::vector<int>& Stats() const { return stats; }

private:
    std::string title;
    std::string price;
    std::string imageName;
    std::vector<int> stats;
};

} // namespace TOVRENNA_FILES::Scripts
