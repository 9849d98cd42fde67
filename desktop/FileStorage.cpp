#include "desktop/FileStorage.h"

#include <QSaveFile>

namespace desktop {

std::optional<std::string> FileStorage::read(const std::string& name) {
    constexpr qint64 kMostBytes = 1 << 16;
    QFile file(folder_.filePath(QString::fromStdString(name)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(kMostBytes).toStdString();
}

bool FileStorage::write(const std::string& name, const std::string& text) {
    // The text goes to a file of its own, which takes the old one's place only once it is whole on the disk.
    QSaveFile file(folder_.filePath(QString::fromStdString(name)));
    const QByteArray bytes = QByteArray::fromStdString(text);
    return folder_.mkpath(".") && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace desktop
