/*
 * Edits the workspace's settings: print width and decimals, the solver's iteration count and
 * tolerance, two display options with a Select all row, and the working folder. The controls start
 * from the current settings. The numbers and ticks are written back in done only when the dialog
 * is accepted, the tolerance is parsed and stored however it closes, and the folder is stored as
 * soon as it is chosen. An event filter on every child turns Enter and Esc into accept and reject
 * from any control and limits the characters the tolerance field takes.
 */
#include "app/TFormPreferences.h"

#include "app/Messages.h"
#include "app/UserDialogs.h"
#include "numeric/Reporter.h"
#include "workspace/settings/PreferencesText.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace grafida::app {

namespace {

// The rows of the "Other ..." check list; "Select all" ticks or unticks the others.
enum OtherRow { kFormattedRow, kClearPreviousRow, kSelectAllRow, kOtherRows };

// The range is set before the value so the value is not clamped to QSpinBox's default range of 0
// to 99; an iteration count of 500 would otherwise show as 99.
QSpinBox* SpinEdit(QWidget* parent, const char* name, int minimum, int maximum, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}

QLabel* Label(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

TFormPreferences::TFormPreferences(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace) {
    setObjectName(QStringLiteral("TFormPreferences"));
    setWindowTitle(QStringLiteral("Preferences"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowContextHelpButtonHint);
    const Settings& settings = workspace.settings;

    SpinEditWidth = SpinEdit(this, "SpinEditWidth", 0, 100, settings.Width);
    SpinEditDecim = SpinEdit(this, "SpinEditDecim", 0, 100, settings.Decimals);
    SpinEditIterations = SpinEdit(this, "SpinEditIterations", 1, 10000, settings.Iterations);
    EditError = new QLineEdit(QString::fromStdString(FormatTolerance(settings.Error)), this);
    EditError->setObjectName(QStringLiteral("EditError"));

    auto* numbers = new QFormLayout;
    numbers->addRow(Label(this, "LabelWidth", "Select width"), SpinEditWidth);
    numbers->addRow(Label(this, "LabelDecim", "Select decimal places"), SpinEditDecim);
    numbers->addRow(Label(this, "LabelIterations", "Number of iterations"), SpinEditIterations);
    numbers->addRow(Label(this, "LabelError", "Error"), EditError);

    CheckListBoxOther = new QListWidget(this);
    CheckListBoxOther->setObjectName(QStringLiteral("CheckListBoxOther"));
    // Ticks follow OtherRow order; the Select all row always starts unticked, whatever the other
    // two hold.
    const bool ticks[kOtherRows] = {settings.FormattedDisplay, settings.ClearPrevious, false};
    const char* entries[kOtherRows] = {"Print formated display", "Clear previous context", "Select all"};
    for (int i = 0; i < kOtherRows; ++i) {
        auto* item = new QListWidgetItem(QString::fromLatin1(entries[i]), CheckListBoxOther);
        // User-checkable items toggle their tick on click and emit itemChanged, which runs the
        // Select all rule.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(ticks[i] ? Qt::Checked : Qt::Unchecked);
    }
    // The height fits exactly the three rows: one row's height times kOtherRows, plus the frame at
    // top and bottom, plus 4 pixels; rows of 18 and a frame of 1 give 60.
    CheckListBoxOther->setFixedHeight(CheckListBoxOther->sizeHintForRow(0) * kOtherRows +
                                      2 * CheckListBoxOther->frameWidth() + 4);
    connect(CheckListBoxOther, &QListWidget::itemChanged, this,
            &TFormPreferences::CheckListBoxOtherClickCheck);
    auto* other = new QVBoxLayout;
    other->addWidget(Label(this, "LabelOther", "Other ..."));
    other->addWidget(CheckListBoxOther);
    other->addStretch();

    auto* GroupBoxSelDir = new QGroupBox(QStringLiteral("Select working directory"), this);
    GroupBoxSelDir->setObjectName(QStringLiteral("GroupBoxSelDir"));
    LabelWorkDir = new QLabel(GroupBoxSelDir);
    LabelWorkDir->setObjectName(QStringLiteral("LabelWorkDir"));
    LabelWorkDir->setMinimumWidth(300);
    LabelWorkDir->setTextInteractionFlags(Qt::TextSelectableByMouse);
    SpeedButtonWorkDir = new QToolButton(GroupBoxSelDir);
    SpeedButtonWorkDir->setObjectName(QStringLiteral("SpeedButtonWorkDir"));
    SpeedButtonWorkDir->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    SpeedButtonWorkDir->setToolTip(QStringLiteral("Select working directory"));
    SpeedButtonWorkDir->setAutoRaise(true);
    connect(SpeedButtonWorkDir, &QToolButton::clicked, this, &TFormPreferences::SpeedButtonWorkDirClick);
    auto* folder = new QHBoxLayout(GroupBoxSelDir);
    folder->addWidget(LabelWorkDir, 1);
    folder->addWidget(SpeedButtonWorkDir);
    ShowWorkDir();

    auto* buttons = new QDialogButtonBox(this);
    auto* BitBtnOK = buttons->addButton(QDialogButtonBox::Ok);
    auto* BitBtnCancel = buttons->addButton(QDialogButtonBox::Cancel);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnCancel->setObjectName(QStringLiteral("BitBtnCancel"));
    BitBtnOK->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addLayout(numbers);
    top->addSpacing(12);
    top->addLayout(other);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(GroupBoxSelDir);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Every key reaches the dialog first: Enter and Esc close it from any control,
    // and the tolerance field takes only the characters of a number.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void TFormPreferences::ShowWorkDir() {
    const QString path = QString::fromStdString(workspace_.WorkDir());
    LabelWorkDir->setToolTip(path);
    // The path is elided in the middle to 300 pixels, the label's minimum width, and the full path
    // stays readable in the tooltip.
    LabelWorkDir->setText(LabelWorkDir->fontMetrics().elidedText(path, Qt::ElideMiddle, 300));
}

void TFormPreferences::SpeedButtonWorkDirClick() {
    QString start = QString::fromStdString(workspace_.WorkDir());
    // The folder dialog starts at the current working folder only when that names an existing
    // directory; otherwise it gets an empty start.
    if (!QFileInfo(start).isDir())
        start.clear();
    if (const auto chosen =
            CurrentDialogs().Folder(this, QStringLiteral("Select working directory"), start)) {
        // Takes effect at once, whether or not the dialog is accepted.
        workspace_.settings.WorkDir = *chosen;
        ShowWorkDir();
    }
}

// setCheckState below emits itemChanged again for each row; applyingRule_ makes those nested calls
// return at once, so the rule runs once per user click. The current ticks are passed to
// SelectAllRule::Apply, which may change them, and the result is written back to every row.
void TFormPreferences::CheckListBoxOtherClickCheck(QListWidgetItem*) {
    if (applyingRule_)
        return;
    std::vector<bool> ticks;
    for (int i = 0; i < CheckListBoxOther->count(); ++i)
        ticks.push_back(CheckListBoxOther->item(i)->checkState() == Qt::Checked);
    selectAll_.Apply(ticks);
    applyingRule_ = true;
    for (int i = 0; i < CheckListBoxOther->count(); ++i)
        CheckListBoxOther->item(i)->setCheckState(ticks[static_cast<size_t>(i)] ? Qt::Checked
                                                                                : Qt::Unchecked);
    applyingRule_ = false;
}

// The tolerance is checked before anything else: a text ParseTolerance rejects is shown in an
// error and QDialog::done is never reached, so even Cancel leaves the dialog open. A valid
// tolerance is stored on accept and on reject alike; the other fields only on Accepted.
void TFormPreferences::done(int result) {
    const std::string text = EditError->text().toStdString();
    const auto tolerance = ParseTolerance(text);
    if (!tolerance) {
        ShowError(app_messages::kNotAFloatingPointValue, text);
        return;
    }
    Settings& settings = workspace_.settings;
    settings.Error = *tolerance;
    if (result == QDialog::Accepted) {
        // Both spin boxes are limited to 0 to 100, so the narrowing cast keeps the value.
        settings.Decimals = static_cast<std::uint8_t>(SpinEditDecim->value());
        settings.Width = static_cast<std::uint8_t>(SpinEditWidth->value());
        settings.FormattedDisplay = CheckListBoxOther->item(kFormattedRow)->checkState() == Qt::Checked;
        settings.ClearPrevious = CheckListBoxOther->item(kClearPreviousRow)->checkState() == Qt::Checked;
        settings.Iterations = SpinEditIterations->value();
    }
    QDialog::done(result);
}

// Installed on every child control: events other than key presses go on unchanged. Return and
// Enter call accept and Esc calls reject, and both end in done, so the tolerance check applies to
// them.
bool TFormPreferences::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        accept();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (watched == EditError) {
        if (key->key() == Qt::Key_Backspace)
            return true;
        // In the tolerance field, a single printable character typed without Ctrl, Alt or Meta is
        // swallowed unless IsToleranceCharacter accepts it; presses with those modifiers pass on,
        // so shortcuts keep working.
        const QString typed = key->text();
        if (typed.size() == 1 && typed.front().isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
            !IsToleranceCharacter(typed.front().toLatin1()))
            return true;
        // A single character beyond ASCII is swallowed whatever modifiers are held.
        if (typed.size() == 1 && typed.front().unicode() > 0x7f)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace grafida::app
