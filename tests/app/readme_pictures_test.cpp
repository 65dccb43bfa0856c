// The README's pictures of the index plot and of the layer matrix and eigenvalues
// windows, taken only when GRAFIDA_MAIN_WINDOW_SHOTS names a folder to write them to
// (run under Xvfb for real fonts and the icon theme). The commands run through their
// dialogs as a user would, so the pictures follow what the program shows today.
#include "AppFixture.h"
#include "DialogDriver.h"
#include "app/IndexPlotWindow.h"
#include "app/IndexTableWindow.h"
#include "app/TFGetIng.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <algorithm>
#include <filesystem>

namespace grafida::app::testing {
namespace {

using dlgpack::testing::Child;
using dlgpack::testing::Click;
using dlgpack::testing::Texts;
using dlgpack::testing::ToggleTick;
using dlgpack::testing::WhenDialogShows;

// The folder to write the pictures to, made if need be; empty when none is named.
QString PictureFolder() {
    const QString folder = qEnvironmentVariable("GRAFIDA_MAIN_WINDOW_SHOTS");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

// Ticks the entry of a list that reads text.
void TickByText(QListWidget& list, const QString& text) {
    const int row = static_cast<int>(Texts(list).indexOf(text));
    ASSERT_GE(row, 0) << text.toStdString();
    ToggleTick(list, row);
}

// The eighteen octanes, Randić's index up against the Wiener index across, in the plot
// window maximised over the index table.
TEST_F(App, PicturesIndicesPlot) {
    const QString folder = PictureFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "GRAFIDA_MAIN_WINDOW_SHOTS is not set";
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(GRAFIDA_DATA_DIR) + "/samples/octanes")) {
        const std::string target = Path("work/" + entry.path().filename().string());
        std::filesystem::copy_file(entry.path(), target);
        files.push_back(target);
    }
    std::sort(files.begin(), files.end());
    dialogs_.openAnswers = {files};
    Trigger("OpenItem");
    ASSERT_EQ(Work().molecules.Names().size(), 18u);
    WhenDialogShows(QStringLiteral("FGetIng"), [](QDialog& dialog) {
        auto& select = static_cast<TFGetIng&>(dialog);
        select.Groups().setCurrentRow(0);
        select.Indices().item(0)->setCheckState(Qt::Checked); // Randić
        select.Groups().setCurrentRow(1);
        select.Indices().item(0)->setCheckState(Qt::Checked); // 1/2Sum Distance
        select.OkButton().click();
    });
    Trigger("IndicesItem");
    auto* table = Main().MdiArea().findChild<IndexTableWindow*>();
    ASSERT_NE(table, nullptr);
    Main().resize(1280, 900);
    Main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
    table->PlotButton().click();
    auto* plot = Main().MdiArea().findChild<IndexPlotWindow*>();
    ASSERT_NE(plot, nullptr);
    const int across = plot->XIndex().findText(QStringLiteral("1/2Sum Distance"));
    const int up = plot->YIndex().findText(QStringLiteral("Randic"));
    ASSERT_GE(across, 0);
    ASSERT_GE(up, 0);
    plot->XIndex().setCurrentIndex(across);
    plot->YIndex().setCurrentIndex(up);
    qobject_cast<QMdiSubWindow*>(plot->parentWidget())->showMaximized();
    QTest::qWait(200);
    EXPECT_EQ(plot->Points().names.size(), 18u);
    EXPECT_TRUE(Main().grab().save(folder + "/grafida-indices-plot.png"));
}

// Layer matrix of benzene's distances with unit weights and every option, above the
// eigenvalues of propane's adjacency.
TEST_F(App, PicturesLayerAndEigenvalues) {
    const QString folder = PictureFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "GRAFIDA_MAIN_WINDOW_SHOTS is not set";
    OpenSamples({"benzene", "propane"});
    WhenDialogShows("TFormBaseMatrices", [](QDialog& dialog) {
        auto& list = Child<QListWidget>(dialog, "chbMatrices");
        ToggleTick(list, 0); // adjacency
        ToggleTick(list, 2); // distances
        Click(Child<QCheckBox>(dialog, "CheckBoxKeep"));
        Click(Child<QPushButton>(dialog, "BitBtnOK"));
    });
    Trigger("BasematricesItem");
    Main().CloseAllItemClick();
    ASSERT_TRUE(WaitUntil([this] { return Main().TextWindows().empty(); }));

    WhenDialogShows("TFLMatrDlg", [](QDialog& dialog) {
        auto& matrices = Child<QListWidget>(dialog, "lstMatr");
        dlgpack::testing::ClickEntry(matrices, static_cast<int>(Texts(matrices).indexOf("benzene_DI")));
        auto& options = Child<QListWidget>(dialog, "clbOptions");
        for (const char* option : {"Keep matrix", "X index", "C index", "Polynomial"})
            TickByText(options, QString::fromLatin1(option));
        Click(Child<QPushButton>(dialog, "BitBtnOK"));
    });
    Trigger("LayerMatrixItem");
    WhenDialogShows("TFSMatrSel", [](QDialog& dialog) {
        TickByText(Child<QListWidget>(dialog, "clbMatr"), QStringLiteral("propane_AD"));
        Click(Child<QPushButton>(dialog, "BitBtnOK"));
    });
    Trigger("EigenItem");
    ASSERT_EQ(Captions(), (std::vector<std::string>{"benzene_LM.M", "propane_AD_Eig.M"}));
    EXPECT_TRUE(reporter_.errors.empty());
    Main().resize(1000, 700);
    Main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
    Main().TileHorizontally();
    // Scrolled back to their tops, as a reader starts.
    for (TFormMDIChild* window : Main().TextWindows())
        window->Memo().moveCursor(QTextCursor::Start);
    QTest::qWait(200);
    EXPECT_TRUE(Main().grab().save(folder + "/grafida-layer-and-eigenvalues.png"));
}

} // namespace
} // namespace grafida::app::testing
