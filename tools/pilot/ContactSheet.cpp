#include "tools/pilot/ContactSheet.h"

#include "tools/pilot/Solve.h"

#include <QPainter>
#include <QScopeGuard>

namespace tools {
namespace {

constexpr QSize kThumbnail(490, 280);
constexpr int kGap = 4;
constexpr int kColumns = 4;
constexpr std::size_t kMostPictures = 48;

} // namespace

QImage contactSheet(Pilot& pilot, double everySeconds, int wrongAnswers) {
    std::vector<std::pair<QImage, int>> pictures;
    const std::string path = pilot.documentPath();
    double due = pilot.clock.now + everySeconds * 1000 / 2;
    const auto restore = qScopeGuard([&pilot] { pilot.afterStep = [] {}; });
    pilot.afterStep = [&] {
        if (pilot.clock.now >= due && pilot.documentPath() == path && pictures.size() < kMostPictures) {
            pictures.emplace_back(pilot.shot(kThumbnail), pilot.document()->currentFrame());
            due += everySeconds * 1000;
        }
    };
    solve(pilot, wrongAnswers);

    const QSize cell = kThumbnail + QSize(kGap, kGap);
    const int count = static_cast<int>(pictures.size());
    QImage sheet(cell.width() * kColumns, cell.height() * std::max(1, (count + kColumns - 1) / kColumns),
                 QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    int index = 0;
    for (const auto& [picture, frame] : pictures) {
        const QPoint corner(index % kColumns * cell.width(), index / kColumns * cell.height());
        const QRect mark(corner + QPoint(0, kThumbnail.height() - 18), QSize(44, 18));
        painter.drawImage(corner, picture);
        painter.fillRect(mark, Qt::black);
        painter.drawText(mark, Qt::AlignCenter, QString::number(frame));
        ++index;
    }
    return sheet;
}

} // namespace tools
