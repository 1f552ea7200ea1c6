#pragma once

namespace TOVRENNA_FILES::Scripts {

class BaseView;

// The share and the close of a career's lists, which open over the main screen.
namespace ListsOverMainScreen {

// A picture is shared only from over the main screen.
void SharePicture();
// The list fades out over the main screen and leaves the Return button's history empty.
void Close(BaseView& view);
// The same, for a list that keeps the main screen and the game manager it found as it opened: the close sound is the
// main screen's and the Return history the game manager's, each only where it was found.
void Close(BaseView& view, bool overMainScreen, bool withGameManager);

} // namespace ListsOverMainScreen

} // namespace TOVRENNA_FILES::Scripts
