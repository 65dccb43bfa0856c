#pragma once
// A text window: one editable text inside the main window, into which commands
// print their results and which the user edits, saves, and turns back into stored
// matrices. The caption carries the modified mark.

#include "numeric/TextTarget.h"
#include "workspace/stores/Workspace.h"

#include <QPlainTextEdit>
#include <QWidget>
#include <functional>

namespace grafida::app {

class TFormMDIChild final : public QWidget, public TextTarget {
    Q_OBJECT
public:
    // busy tells whether a command runs (one may be printing into this window).
    TFormMDIChild(Workspace& workspace, std::function<bool()> busy, QWidget* parent = nullptr);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // Printed lines are the command's result, not the user's edit: no modified mark.
    void AddLine(std::string line) override;
    std::string Text() const;
    bool IsModified() const;
    // Whether the last save attempt succeeded.
    bool IsSaved() const { return saved_; }
    // Text the user changed, or a result that was never written to a file.
    bool HasUnsavedText() const;
    // The file the text was last written to; empty before the first save.
    const std::string& FilePath() const { return filePath_; }

    // Save: to the file Save as chose last; else straight to WorkDir/caption when
    // that is a new file; else Save as.
    bool SaveText();
    // Asks where, writes there, and takes the chosen file's name as caption; the
    // window's tooltip shows the whole path.
    bool SaveTextAs();
    // The close question for a modified text: true when the window may close.
    bool QueryClose();
    // Closes without the question (the user already answered it).
    void CloseWithoutQuestion();
    void ChooseFont();
    int LoadMatricesToList();

    QPlainTextEdit& Memo() { return *memo_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool WriteTo(const std::string& path);

    Workspace& workspace_;
    std::function<bool()> busy_;
    QPlainTextEdit* memo_;
    bool saved_ = false;
    bool questionAnswered_ = false;
    std::string filePath_;
    // The user chose filePath_ in Save as: later Saves go there, not to WorkDir.
    bool pathChosen_ = false;
};

} // namespace grafida::app
