#pragma once

#include "engine/render/camera.h"

#include <QImage>

// Captioned pictures in rows. Each full page is written as NAME-1.png, NAME-2.png and so on.
class Page {
public:
    explicit Page(std::string name) : name(std::move(name)) {}
    ~Page() { Flush(); }

    void Add(const engine::Camera& camera, std::string_view caption, int width, int height);

private:
    void Flush();

    std::string name;
    QImage image;
    QPoint next;
    int number = 0;
};

void PrintGestures(Page& page);
void PrintPets(Page& page);
void PrintSets(Page& page, const std::string& folder);
void PrintCars(Page& page);
void PrintMissions(Page& page, const std::string& folder);
