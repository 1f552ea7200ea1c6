/*
 * Lays pictures out left to right in rows on a page image, which is made when the first picture
 * arrives and saved once the next no longer fits.
 */
#include "tools/stage_sheets/sheets.h"

#include <QPainter>

namespace {

constexpr int PageWidth = 1600, PageHeight = 1200;

} // namespace

void Page::Add(const engine::Camera& camera, std::string_view caption, int width, int height)
{
    // At 320 by 200, five pictures fill a row and six rows a page, so the 31st starts a new page.
    if (next.x() + width > PageWidth)
        next = {0, next.y() + height};
    if (next.y() + height > PageHeight)
        Flush();
    if (image.isNull()) {
        image = QImage(PageWidth, PageHeight, QImage::Format_RGB32);
        image.fill(0xDCE6F5);
    }
    QPainter painter(&image);
    painter.drawImage(next, QImage::fromData(QByteArray::fromStdString(camera.TakePicture(width, height).value())));
    painter.setFont(QFont("Inter", 9));
    painter.drawText(QRect(next, QSize(width, 16)), QString::fromUtf8(caption.data(), caption.size()));
    next.rx() += width;
}

void Page::Flush()
{
    // With no pictures, nothing is saved and no number is used up.
    if (!image.isNull())
        image.save(QString::fromStdString(name + "-" + std::to_string(++number) + ".png"));
    image = {};
    next = {};
}
