#include "app/QtReporter.h"

#include <QApplication>
#include <QMessageBox>

namespace grafida::app {

namespace {
QString Title() {
    return QApplication::applicationDisplayName().isEmpty() ? QStringLiteral("GRAFIDA")
                                                            : QApplication::applicationDisplayName();
}
} // namespace

QWidget* QtReporter::Parent() const {
    // A box under the main window would open behind a manager that stays on top,
    // and the program would look hung: the box belongs to the window in use.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    return owner_;
}

void QtReporter::Error(const std::string& text) {
    QMessageBox::critical(Parent(), QStringLiteral("Error"), QString::fromStdString(text));
}

void QtReporter::Inform(const std::string& text) {
    QMessageBox::information(Parent(), Title(), QString::fromStdString(text));
}

Answer QtReporter::Ask(const std::string& text, Question kind) {
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (kind == Question::YesNoCancel)
        buttons |= QMessageBox::Cancel;
    if (kind == Question::OkCancel)
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
    const auto chosen =
        kind == Question::OkCancel
            ? QMessageBox::information(Parent(), Title(), QString::fromStdString(text), buttons)
            : QMessageBox::question(Parent(), Title(), QString::fromStdString(text), buttons);
    if (chosen == QMessageBox::Yes)
        return Answer::Yes;
    if (chosen == QMessageBox::No)
        return Answer::No;
    if (chosen == QMessageBox::Ok)
        return Answer::Ok;
    // Esc or the close box: the safe answer.
    return kind == Question::YesNo ? Answer::No : Answer::Cancel;
}

} // namespace grafida::app
