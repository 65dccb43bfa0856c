#include "app/DialogPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace grafida::app {

namespace {

// Window managers draw titles in a bold face of about the application's size, with an
// icon and up to three buttons beside it.
constexpr int kTitleBarButtons = 3;

const char* const kBaseMargins = "grafidaBaseMargins";

// Widens a laid-out window by its layout's side margins, which works for a layout of
// any kind and for one that fixes the window's size; otherwise by a minimum width.
void Widen(QWidget& window, int needed) {
    QLayout* layout = window.layout();
    if (!layout) {
        window.setMinimumWidth(std::min(needed, window.maximumWidth()));
        return;
    }
    if (!window.property(kBaseMargins).isValid())
        window.setProperty(kBaseMargins, QVariant::fromValue(layout->contentsMargins()));
    const auto base = window.property(kBaseMargins).value<QMargins>();
    layout->setContentsMargins(base);
    layout->activate();
    const int missing = needed - window.sizeHint().width();
    if (missing > 0) {
        layout->setContentsMargins(base.left() + missing / 2, base.top(),
                                   base.right() + missing - missing / 2, base.bottom());
        layout->activate();
    }
    if (window.width() < needed && window.maximumWidth() >= needed)
        window.resize(needed, window.height());
}

} // namespace

DialogPlacement::DialogPlacement(QWidget& main) : QObject(&main), main_(&main) {
    QApplication::instance()->installEventFilter(this);
}

int DialogPlacement::CaptionWidth(const QWidget& window) {
    QFont font = QApplication::font();
    font.setBold(true);
    const int icon = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + (kTitleBarButtons + 1) * icon + 24;
}

void DialogPlacement::Place(QWidget& window, const QWidget& over) {
    Widen(window, CaptionWidth(window));
    QRect frame = window.frameGeometry();
    frame.setSize(frame.size().expandedTo(window.size()));
    frame.moveCenter(over.frameGeometry().center());
    const QScreen* screen = over.screen() ? over.screen() : QApplication::primaryScreen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        frame.moveLeft(
            std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - frame.width() + 1)));
        frame.moveTop(
            std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - frame.height() + 1)));
    }
    window.move(frame.topLeft());
}

bool DialogPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && main_ && watched != main_) {
        auto* window = qobject_cast<QWidget*>(watched);
        // Only the program's own windows over the main one: dialogs and the managers.
        if (window && window->isWindow() && window->parentWidget() != nullptr &&
            (window->windowType() == Qt::Dialog || window->windowType() == Qt::Window))
            Place(*window, *main_);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace grafida::app
