// Keeps each named text in a file of one folder.
#pragma once

#include "stage/Ports.h"

#include <QDir>

namespace desktop {

class FileStorage : public stage::Storage {
public:
    explicit FileStorage(const QString& folder) : folder_(folder) {}

    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;

private:
    QDir folder_;
};

} // namespace desktop
