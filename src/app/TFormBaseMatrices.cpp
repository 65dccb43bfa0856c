/*
 * Builds the modal Basic matrices dialog: a checkable list with one row per entry of
 * BasicMatrixItems, then a "Calculate all" row, a Keep matrices checkbox and OK/Cancel buttons.
 * Every tick change goes through chbMatricesClickCheck, which hands the whole tick vector to
 * selectAll_ and writes the result back to the rows. The same handler enables OK and Keep. Choices
 * later reads the first kBasicMatrixCount rows as BasicMatrix values.
 */
#include "app/TFormBaseMatrices.h"

#include "app/Messages.h"
#include "topology/BasicMatrices.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>

namespace grafida::app {

namespace {

// Passing &list appends the item as the last row, so rows follow call order, and every entry
// starts unticked but user-checkable.
void AddCheckEntry(QListWidget& list, const char* text) {
    auto* item = new QListWidgetItem(QString::fromUtf8(text), &list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

} // namespace

TFormBaseMatrices::TFormBaseMatrices(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("TFormBaseMatrices"));
    setWindowTitle(QString::fromUtf8(app_messages::kBasicMatricesCaption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    chbMatrices_ = new QListWidget(this);
    chbMatrices_->setObjectName(QStringLiteral("chbMatrices"));
    for (const char* item : BasicMatrixItems())
        AddCheckEntry(*chbMatrices_, item);
    AddCheckEntry(*chbMatrices_, app_messages::kCalculateAll);
    // The list shows every row without scrolling: one row's height hint times the row count, plus
    // both frame edges and 8 pixels; e.g. ten rows of 20 px with a 1 px frame give 200 + 2 + 8 =
    // 210.
    chbMatrices_->setMinimumWidth(chbMatrices_->sizeHintForColumn(0) + 60);
    chbMatrices_->setFixedHeight(chbMatrices_->sizeHintForRow(0) * chbMatrices_->count() +
                                 2 * chbMatrices_->frameWidth() + 8);
    layout->addWidget(chbMatrices_);

    CheckBoxKeep_ = new QCheckBox(QString::fromUtf8(app_messages::kKeepMatrices), this);
    CheckBoxKeep_->setObjectName(QStringLiteral("CheckBoxKeep"));
    layout->addWidget(CheckBoxKeep_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BitBtnOK_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    BitBtnOK_->setObjectName(QStringLiteral("BitBtnOK"));
    // The default button: Enter presses it, and does nothing while it is disabled.
    BitBtnOK_->setDefault(true);
    connect(BitBtnOK_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(BitBtnOK_);
    auto* cancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BitBtnCancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(chbMatrices_, &QListWidget::itemChanged, this, &TFormBaseMatrices::chbMatricesClickCheck);
    // Nothing is ticked at first, so both start disabled until chbMatricesClickCheck sees a tick.
    BitBtnOK_->setEnabled(false);
    CheckBoxKeep_->setEnabled(false);
}

// Casting the row index to BasicMatrix relies on the first kBasicMatrixCount rows being in the
// enum's order; the "Calculate all" row comes after them and is never read here.
BasicMatricesChoices TFormBaseMatrices::Choices() const {
    BasicMatricesChoices choices;
    // The rows list the matrices in their fixed order.
    for (int row = 0; row < kBasicMatrixCount; ++row)
        if (chbMatrices_->item(row)->checkState() == Qt::Checked)
            choices.matrices.push_back(static_cast<BasicMatrix>(row));
    choices.keep = CheckBoxKeep_->isChecked();
    return choices;
}

void TFormBaseMatrices::chbMatricesClickCheck() {
    // The rule's own ticks arrive here too; only the user's change is ruled on.
    if (applyingRule_)
        return;
    // The rollback sets applyingRule_ to true and restores it on return, so the setCheckState
    // calls below, which emit itemChanged again, stop at the early return.
    const QScopedValueRollback guard(applyingRule_, true);
    std::vector<bool> ticks;
    for (int row = 0; row < chbMatrices_->count(); ++row)
        ticks.push_back(chbMatrices_->item(row)->checkState() == Qt::Checked);
    // Apply may change ticks; whatever the vector then holds is written back to every row below.
    selectAll_.Apply(ticks);
    bool any = false;
    for (int row = 0; row < chbMatrices_->count(); ++row) {
        const bool ticked = ticks[static_cast<size_t>(row)];
        chbMatrices_->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        // The "Calculate all" row counts too, so ticking only it also enables OK and Keep.
        any = any || ticked;
    }
    BitBtnOK_->setEnabled(any);
    CheckBoxKeep_->setEnabled(any);
}

} // namespace grafida::app
