// A fresh stand-in platform on a free port, for as long as this object lives.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace tools {

class StandinProcess {
public:
    // Port 0 is any free one. Without a seed of its own it has the usual pupils.
    explicit StandinProcess(int port = 0, const QString& seedFile = {});
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;
    ~StandinProcess();

    const std::string& locator() const { return locator_; }
    std::string database() const { return folder_.filePath("school.db").toStdString(); }
    static std::string certificateFile();

private:
    QTemporaryDir folder_;
    QProcess process_;
    std::string locator_;
};

} // namespace tools
