/*
 * Looks up named addresses in a JSON settings file and opens them through the desktop. The file is
 * read again at each lookup, so nothing is cached.
 */
#include "engine/services/links.h"

#include "engine/core/log.h"
#include "engine/storage/resources.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/window.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonValue>
#include <QUrl>

namespace engine {

std::string Links::Address(std::string_view name)
{
    const auto file = QByteArray::fromStdString(Resources::ReadText("Settings/links.json").value_or(""));
    const QJsonDocument links = QJsonDocument::fromJson(file);
    const QJsonValue address = links[ToQt(name)];
    // Text that does not parse gives a null document, whose lookup is undefined, so broken JSON,
    // an absent name and a number all end here, and come back as an empty address.
    if (!address.isString())
        ReportFault(Fault::MissingResource, "the link " + std::string(name));
    return address.toString().toStdString();
}

void Links::Open(std::string_view name)
{
    Log("Opening the page " + std::string(name));
    const std::string address = Address(name);
    if (address.empty())
        Window::ShowToast("No address has been set for this link.");
    else if (!QDesktopServices::openUrl(QUrl(ToQt(address))))
        Window::ShowToast("Could not open " + address);
}

} // namespace engine
