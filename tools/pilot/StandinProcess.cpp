#include "tools/pilot/StandinProcess.h"

#include <QCoreApplication>

namespace tools {

StandinProcess::StandinProcess(int port, const QString& seedFile) {
    // Errors go straight to our own standard error, which leaves standard output to the locator
    // line alone.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QCoreApplication::applicationDirPath() + "/standin",
                   {"--cert", STANDIN_CERT_FILE, "--key", STANDIN_KEY_FILE, "--seed",
                    seedFile.isEmpty() ? STANDIN_SEED_FILE : seedFile, "--db", QString::fromStdString(database()),
                    "--port", QString::number(port)});
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead())
            throw std::runtime_error("the stand-in platform did not start");
    }
    locator_ = process_.readLine().trimmed().toStdString();
}

StandinProcess::~StandinProcess() {
    process_.terminate();
    // The folder with the database is removed after this, so the process must have ended first.
    process_.waitForFinished();
}

std::string StandinProcess::certificateFile() {
    return STANDIN_CERT_FILE;
}

} // namespace tools
