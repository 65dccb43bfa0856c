// Where dialogs come up: wide enough for their whole caption, centred on the main
// window, inside the screen.
#include "AppFixture.h"
#include "DialogDriver.h"
#include "app/DialogPlacement.h"
#include "app/TFWalkOpt.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>

namespace grafida::app::testing {
namespace {

using dlgpack::testing::WhenDialogShows;

struct Seen {
    QString title;
    int width = 0;
    int needed = 0;
    QRect frame;
};

Seen Look(QDialog& dialog) {
    return {dialog.windowTitle(), dialog.width(), DialogPlacement::CaptionWidth(dialog),
            dialog.frameGeometry()};
}

void ExpectPlaced(const Seen& seen, const QWidget& main) {
    EXPECT_GE(seen.width, seen.needed) << seen.title.toStdString();
    const QRect room = main.screen()->availableGeometry();
    EXPECT_TRUE(room.contains(seen.frame)) << seen.title.toStdString();
    if (seen.frame.height() < room.height() && seen.frame.width() < room.width()) {
        EXPECT_LE((seen.frame.center() - main.frameGeometry().center()).manhattanLength(), 4)
            << seen.title.toStdString();
    }
}

// The long captions that were cut, among them those of the two-matrix dialogs, which
// name their operation.
TEST_F(App, DialogsShowTheirWholeCaptionCentredOnTheMainWindow) {
    Work().matrices.Add(std::make_unique<TFLOATARRAY>("a_AD", std::vector<std::vector<double>>{{0}}));
    Work().matrices.Add(std::make_unique<TFLOATARRAY>("b_AD", std::vector<std::vector<double>>{{0}}));
    const struct {
        const char* item;
        const char* dialog;
        const char* caption;
    } cases[] = {
        {"MatrixSumItem", "TFDMatrSel", "Select matrix to perform sum"},
        {"MatrixDifferenceItem", "TFDMatrSel", " Select matrix to perform diference"},
        {"CramerProductItem", "TFDMatrSel", "Select matrix to perform Cramer product"},
        {"HadamardProductItem", "TFDMatrSel", "Select matrix to perform Hadamard product"},
        {"BasematricesItem", "TFormBaseMatrices", nullptr},
    };
    for (const auto& c : cases) {
        Seen seen;
        WhenDialogShows(QString::fromLatin1(c.dialog), [&seen](QDialog& dialog) {
            seen = Look(dialog);
            dialog.reject();
        });
        Trigger(c.item);
        if (c.caption) {
            EXPECT_EQ(seen.title, QString::fromLatin1(c.caption));
        }
        ExpectPlaced(seen, Main());
    }
}

// The walk options dialog is tall: it still comes up inside the screen.
TEST_F(App, TheWalkOptionsDialogOpensInsideTheScreen) {
    TFWalkOpt walk(Work(), &Main());
    walk.show();
    ExpectPlaced(Look(walk), Main());
    walk.reject();
}

} // namespace
} // namespace grafida::app::testing
