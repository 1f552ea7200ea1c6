#include "engine/services/share_sheet.h"

#include "engine/ui/qt/host.h"
#include "engine/ui/window.h"

#include <QClipboard>
#include <QGuiApplication>

namespace engine {

std::string ShareSheet::Share(const Content& content)
{
    // The toast comes first because it opens the window, without which there is no clipboard.
    // The picture is kept in the folder of the saved lives; the player is told its name, not the machine's path.
    Window::ShowToast(content.picture.empty() ? "Text copied to the clipboard."
                                              : "Picture saved as " + content.picture.filename().string() +
                                                    " beside your saved lives. Text copied to the clipboard.");
    QGuiApplication::clipboard()->setText(
        ToQt(content.link.empty() ? content.text : content.text + "\n" + content.link));
    return "clipboard";
}

} // namespace engine
