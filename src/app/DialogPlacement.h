#pragma once
// Where the program's dialogs and tool windows come up: wide enough for their whole
// caption, centred on the main window, and inside the screen. Watches every window
// the application shows, so each dialog gets it without doing anything itself.

#include <QObject>
#include <QPointer>

class QWidget;

namespace grafida::app {

class DialogPlacement final : public QObject {
public:
    // Places the windows shown over main from now on.
    explicit DialogPlacement(QWidget& main);

    // The width a window needs for its whole caption on its title bar.
    static int CaptionWidth(const QWidget& window);
    // Widens window for its caption, centres it on over and keeps it on over's screen.
    static void Place(QWidget& window, const QWidget& over);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> main_;
};

} // namespace grafida::app
