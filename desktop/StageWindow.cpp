#include "desktop/StageWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QUrl>

#include <cmath>

namespace desktop {
namespace {

using stage::Key;
using stage::kStageRect;

constexpr int kShortestStepMs = 17; // at most 60 pictures a second
constexpr QRgb kSurround = 0xFF2B2D5B;

Key keyOf(const QKeyEvent& event) {
    for (const auto& [shortcut, key] : {std::pair{QKeySequence::SelectAll, Key::selectAll},
                                        {QKeySequence::Copy, Key::copy},
                                        {QKeySequence::Cut, Key::cut},
                                        {QKeySequence::Paste, Key::paste}}) {
        if (event.matches(shortcut))
            return key;
    }
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::enter;
    case Qt::Key_Escape: return Key::escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Key::tab;
    case Qt::Key_Backspace: return Key::backspace;
    case Qt::Key_Delete: return Key::del;
    case Qt::Key_Left: return Key::left;
    case Qt::Key_Right: return Key::right;
    case Qt::Key_Home: return Key::home;
    case Qt::Key_End: return Key::end;
    case Qt::Key_F11: return Key::f11;
    default: return Key::none;
    }
}

Qt::CursorShape shapeOf(stage::Cursor cursor) {
    switch (cursor) {
    case stage::Cursor::button: return Qt::PointingHandCursor;
    case stage::Cursor::hand: return Qt::OpenHandCursor;
    case stage::Cursor::text: return Qt::IBeamCursor;
    case stage::Cursor::automatic: break;
    }
    return Qt::ArrowCursor;
}

} // namespace

StageWindow::StageWindow(const Typeface& typeface) : painter_(typeface) {
    constexpr double kShareOfScreen = 0.8;
    const QSizeF shape(kStageRect.width, kStageRect.height);
    setMinimumSize((shape / 2).toSize());
    resize(shape.scaled(screen()->availableSize() * kShareOfScreen, Qt::KeepAspectRatio).toSize());
    // The stage's own arrow from the start, rather than whatever the desktop shows where a window sets none.
    setCursor(Qt::ArrowCursor);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &StageWindow::step);
}

void StageWindow::present(stage::Stage& stage) {
    stage_ = &stage;
    show();
    step();
}

void StageWindow::step() {
    sinceStep_.start();
    stage_->advance();
    showCursor();
    if (isExposed()) {
        painter_.fitInto(size() * devicePixelRatio());
        const QPointF corner = pictureArea().topLeft();
        for (const QRectF changed : painter_.update(*stage_)) {
            const QRectF area(changed.topLeft() / devicePixelRatio(), changed.size() / devicePixelRatio());
            update(area.translated(corner).toAlignedRect());
        }
    }
    const int wait = std::max(kShortestStepMs, static_cast<int>(std::ceil(stage_->msUntilNextEvent())));
    timer_.start(std::max(0, wait - static_cast<int>(sinceStep_.elapsed())));
}

void StageWindow::stepSoon() {
    timer_.start(std::max(0, kShortestStepMs - static_cast<int>(sinceStep_.elapsed())));
}

QRectF StageWindow::pictureArea() const {
    // The corner lies on a whole device pixel, so that the picture is copied and never resampled.
    const QSize picture = painter_.picture().size();
    const QSize spare = size() * devicePixelRatio() - picture;
    return {QPointF(QPoint(spare.width() / 2, spare.height() / 2)) / devicePixelRatio(),
            QSizeF(picture) / devicePixelRatio()};
}

void StageWindow::paintEvent(QPaintEvent* event) {
    if (stage_ == nullptr)
        return;
    // A window that has just appeared or changed its size cannot wait for the next step.
    const QSize before = painter_.picture().size();
    painter_.fitInto(size() * devicePixelRatio());
    if (painter_.picture().size() != before)
        painter_.update(*stage_);

    QPainter painter(this);
    const QRectF area = pictureArea();
    for (const QRect& border : event->region() - area.toRect().adjusted(1, 1, -1, -1))
        painter.fillRect(border, QColor(kSurround));
    // Only the parts to be painted are copied: given the whole picture, Qt would copy all of it at every blink.
    const double ratio = devicePixelRatio();
    for (const QRect& part : event->region() & area.toAlignedRect()) {
        const QPointF corner = (QPointF(part.topLeft()) - area.topLeft()) * ratio;
        painter.drawImage(QRectF(part), painter_.picture(), QRectF(corner, QSizeF(part.size()) * ratio));
    }
}

bool StageWindow::event(QEvent* event) {
    if (stage_ == nullptr)
        return QRasterWindow::event(event);
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: pointerEvent(*static_cast<QMouseEvent*>(event)); return true;
    // Dead keys and other composed characters come through the input method.
    case QEvent::InputMethodQuery:
        static_cast<QInputMethodQueryEvent*>(event)->setValue(Qt::ImEnabled, true);
        return true;
    // The window's close button asks the course, which quits or first asks the pupil.
    case QEvent::Close:
        event->ignore();
        stage_->advance();
        stage_->requestClose();
        stepSoon();
        return true;
    case QEvent::InputMethod:
        if (const QString& composed = static_cast<QInputMethodEvent*>(event)->commitString(); !composed.isEmpty())
            stage_->typeText(composed.toStdString());
        return true;
    default: return QRasterWindow::event(event);
    }
}

void StageWindow::pointerEvent(const QMouseEvent& event) {
    const QRectF area = pictureArea();
    if (area.isEmpty())
        return;
    const QPointF inside = event.position() - area.topLeft();
    const stage::Point point{inside.x() * kStageRect.width / area.width(),
                             inside.y() * kStageRect.height / area.height()};
    stage_->advance();
    if (event.button() != Qt::LeftButton)
        stage_->movePointer(point);
    else if (event.type() == QEvent::MouseButtonPress)
        stage_->pressPointer(point);
    else
        stage_->releasePointer(point);
    stepSoon();
}

// Qt marks the keyboard's repeats only when it finds the press that follows a release already waiting, which it often
// does not; a press at the very moment that the same key was let go is a repeat all the same.
void StageWindow::keyPressEvent(QKeyEvent* event) {
    const bool repeat = event->isAutoRepeat() || (event->key() == releasedKey_ && event->timestamp() == releasedAt_);
    stage_->advance();
    if (const Key key = keyOf(*event); key != Key::none)
        stage_->pressKey({key, event->modifiers().testFlag(Qt::ShiftModifier), repeat});
    else if (!event->text().isEmpty() && event->text().front().category() != QChar::Other_Control)
        stage_->typeText(event->text().toStdString());
    stepSoon();
}

void StageWindow::keyReleaseEvent(QKeyEvent* event) {
    releasedKey_ = event->key();
    releasedAt_ = event->timestamp();
}

void StageWindow::showCursor() {
    if (const Qt::CursorShape shape = shapeOf(stage_->shownCursor()); shape != cursor().shape())
        setCursor(shape);
}

void StageWindow::quit() {
    QCoreApplication::exit();
}

// The desktop's opener says by its exit status whether a browser took the address. It may also stay on as long as
// the browser runs, so once it has run a while the browser counts as found; and it is never stopped, not even when
// the program ends, since that could close the pupil's page.
void StageWindow::openInBrowser(const std::string& url, std::function<void(bool handed)> handed) {
    constexpr int kSureMs = 5000;
    const QUrl address(QString::fromStdString(url));
    if (!address.isValid()) {
        QTimer::singleShot(0, this, [handed = std::move(handed)] { handed(false); });
        return;
    }
    auto* opener = new QProcess; // it deletes itself once it has ended
    opener->setProgram("xdg-open");
    opener->setArguments({address.toString(QUrl::FullyEncoded)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    const auto tell = std::make_shared<std::function<void(bool)>>(std::move(handed));
    const auto once = [tell](bool took) {
        if (*tell)
            std::exchange(*tell, nullptr)(took);
    };
    connect(opener, &QProcess::finished, this,
            [once](int status, QProcess::ExitStatus how) { once(how == QProcess::NormalExit && status == 0); });
    connect(opener, &QProcess::errorOccurred, this, [once](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            once(false);
    });
    QTimer::singleShot(kSureMs, this, [once] { once(true); });
    connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    connect(opener, &QProcess::errorOccurred, opener, [opener](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            opener->deleteLater();
    });
    opener->start();
}

std::string StageWindow::clipboard() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void StageWindow::setClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

} // namespace desktop
