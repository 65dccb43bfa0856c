/*
 * Wraps one QPlainTextEdit as a text window. AddLine lets commands print into it without marking
 * it modified, and the document's modified flag drives the "[*]" mark in the caption. Saving runs
 * SaveText, which goes to WriteTo or to SaveTextAs; only a successful WriteTo records filePath_
 * and clears the modified flag. closeEvent refuses while busy_ reports a running command.
 * Otherwise it closes at once if CloseWithoutQuestion set questionAnswered_, and asks through
 * QueryClose if not.
 */
#include "app/TFormMDIChild.h"

#include "app/Messages.h"
#include "app/UserDialogs.h"
#include "numeric/Reporter.h"
#include "workspace/files/TextDocuments.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace grafida::app {

TFormMDIChild::TFormMDIChild(Workspace& workspace, std::function<bool()> busy, QWidget* parent)
    : QWidget(parent), workspace_(workspace), busy_(std::move(busy)), memo_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("TFormMDIChild"));
    // The widget is destroyed once a close is accepted, so no pointer to it may be used after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    memo_->setObjectName(QStringLiteral("Memo"));
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Matrices line up in columns only in a fixed-pitch font.
    memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memo_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo_);
    // setWindowModified shows or hides the mark only where the title holds "[*]", which SetCaption
    // always appends.
    connect(memo_->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    resize(420, 280);
}

std::string TFormMDIChild::Caption() const {
    // The "[*]" placeholder is stripped, so captions used for file names and questions never
    // contain it.
    QString title = windowTitle();
    title.remove(QStringLiteral("[*]"));
    return title.toStdString();
}

void TFormMDIChild::SetCaption(const std::string& caption) {
    // "[*]" is where the window shows its modified mark.
    setWindowTitle(QString::fromStdString(caption) + QStringLiteral("[*]"));
}

void TFormMDIChild::AddLine(std::string line) {
    // Appending would set the modified flag; restoring the earlier value keeps printed output from
    // counting as an edit.
    const bool modified = memo_->document()->isModified();
    memo_->appendPlainText(QString::fromStdString(line));
    memo_->document()->setModified(modified);
}

std::string TFormMDIChild::Text() const {
    return memo_->toPlainText().toStdString();
}

bool TFormMDIChild::IsModified() const {
    return memo_->document()->isModified();
}

bool TFormMDIChild::HasUnsavedText() const {
    // For example, a new window holding only printed output is not modified, has no filePath_ and
    // is not empty, so it still counts as unsaved.
    return IsModified() || (filePath_.empty() && !memo_->document()->isEmpty());
}

bool TFormMDIChild::WriteTo(const std::string& path) {
    // saved_ records this attempt even when it fails; filePath_ and the modified flag change only
    // on success.
    saved_ = WriteTextFile(path, Text());
    if (saved_) {
        memo_->document()->setModified(false);
        filePath_ = path;
        // The caption shows the file name only; where the file is shows on hovering.
        (parentWidget() ? parentWidget() : this)->setToolTip(QString::fromStdString(path));
    }
    return saved_;
}

bool TFormMDIChild::SaveText() {
    // pathChosen_ becomes true only after Save as has written successfully.
    if (pathChosen_)
        return WriteTo(filePath_);
    // An empty path from DirectSavePath sends the user to Save as instead.
    const std::string path = DirectSavePath(workspace_.WorkDir(), Caption());
    if (path.empty())
        return SaveTextAs();
    return WriteTo(path);
}

bool TFormMDIChild::SaveTextAs() {
    const QString proposed =
        QString::fromStdString(filePath_.empty() ? workspace_.WorkDir() + "/" + Caption() : filePath_);
    const auto chosen = CurrentDialogs().SaveFile(this, QStringLiteral("Save file"), proposed,
                                                  QStringLiteral("Matrices files (*.M *.m);;All files (*)"),
                                                  QStringLiteral("M"));
    // A cancelled dialog counts as a failed save.
    if (!chosen) {
        saved_ = false;
        return false;
    }
    // The file goes where the user chose it; WorkDir stays as it was.
    if (!WriteTo(*chosen))
        return false;
    pathChosen_ = true;
    SetCaption(FileNameOf(*chosen));
    return true;
}

bool TFormMDIChild::QueryClose() {
    if (!IsModified())
        return true;
    switch (CurrentReporter().Ask(FormatMessage(app_messages::kModifiedQuestion, Caption()),
                                  Question::YesNoCancel)) {
    case Answer::Yes:
        // The window may close only if the save succeeds.
        return SaveText();
    case Answer::No:
        return true;
    // Cancel, or any other answer, keeps the window open.
    default:
        return false;
    }
}

void TFormMDIChild::CloseWithoutQuestion() {
    // closeEvent checks busy_ before this flag, so even this close is refused while a command
    // runs.
    questionAnswered_ = true;
    if (auto* frame = parentWidget())
        frame->close();
    else
        close();
}

void TFormMDIChild::ChooseFont() {
    if (const auto font = CurrentDialogs().Font(this, memo_->font()))
        memo_->setFont(*font);
}

int TFormMDIChild::LoadMatricesToList() {
    return grafida::LoadMatricesToList(workspace_, Text());
}

void TFormMDIChild::closeEvent(QCloseEvent* event) {
    // A running command may be printing here; the window goes once it is done.
    if (busy_ && busy_()) {
        event->ignore();
        return;
    }
    if (questionAnswered_ || QueryClose()) {
        event->accept();
    } else {
        questionAnswered_ = false;
        event->ignore();
    }
}

bool TFormMDIChild::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+A is "Save as" here, as the menu says, not the editor's select-all.
    if (watched == memo_ && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only plain Ctrl+A matches, not Ctrl+Shift+A. Ignoring the ShortcutOverride and filtering
        // it out keeps the editor from claiming the key, so the application shortcut receives it.
        if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace grafida::app
