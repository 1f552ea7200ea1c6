#pragma once

namespace TOVRENNA_FILES::Scripts {

class BaseView;

// The share and the close of a career's lists, which open over the main screen.
namespace ListsOverMainScreen {

// A picture is shared only from over the main screen.
void SharePicture();
// The list fades out over the main screen and leaves the Return button's history empty.
void Close(BaseView& view);

} // namespace ListsOverMainScreen

} // namespace TOVRENNA_FILES::Scripts
