/*
 * A modal dialog for choosing which indices to compute: groups on the left, the chosen group's
 * indices as check items on the right, and the ticks kept in flags_ at the positions IndexFlag
 * gives. Picking a group rebuilds the index list with filling_ set, so the itemChanged signals the
 * rebuild raises are not taken as ticks; a real tick copies every check state of the shown group
 * into flags_. OK needs at least one set flag; the elongation box and walk-options button appear
 * only for the connectivity and walk groups and are enabled by the Razinger and WalkOperator
 * flags. GetIndices runs the dialog and copies flags, elongation and walk lines back to the
 * caller.
 */
#include "app/TFGetIng.h"

#include "app/TFWalkOpt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <array>

namespace grafida::app {

namespace {

// A label as the list shows it, paired with the index it stands for.
struct OfferedItem {
    const char* text;
    OfferedIndex index;
};

struct IndexGroup {
    const char* name;
    std::vector<OfferedItem> items;
};

// The groups and their indices, as the user has always seen them spelled.
const std::array<IndexGroup, 6>& IndexGroups() {
    using OI = OfferedIndex;
    // Built once; group order is the row order of lbGrpInd_, which kConnectivityGroup and
    // kWalkGroup assume, and item order is the row order of cbLocInd_, which cbLocIndClickCheck
    // relies on.
    static const std::array<IndexGroup, 6> groups = {{
        {"Conectivity indices",
         {{"Randic", OI::Randic}, {"Razinger -- Elongation = ", OI::Razinger}, {"DSI", OI::Dsi}}},
        {"Distance based indices",
         {{"1/2Sum Distance", OI::HalfSumDistance},
          {"1/2Sum Combinatorial distance", OI::HalfSumCombinatorialDistance},
          {"1/2Sum Detour", OI::HalfSumDetour},
          {"1/2Sum Combinatorial detour", OI::HalfSumCombinatorialDetour},
          {"1/2Sum Distance 3D", OI::HalfSumDistance3D}}},
        {"Cluj indices",
         {{"IP Cluj Distance", OI::IpClujDistance},
          {"IE Cluj Distance", OI::IeClujDistance},
          {"IP Cluj Fragmental Distance", OI::IpClujFragmentalDistance},
          {"IE Cluj Fragmental Distance", OI::IeClujFragmentalDistance},
          {"IP Szeged Distance", OI::IpSzegedDistance},
          {"IP for Extended matrices", OI::IpExtended},
          {"IE for Extended matrices", OI::IeExtended},
          {"LOVI", OI::Lovi}}},
        {"Polynomial based indices",
         {{"Polynomial coificients", OI::PolynomialCoefficients},
          {"Max eigen value", OI::EigenvalueMax},
          {"Min eigen value", OI::EigenvalueMin}}},
        {"Layer matrix indices",
         {{"X index", OI::LayerXIndex},
          {"C index", OI::LayerCIndex},
          {"Polinomial coificients", OI::LayerPolynomialCoefficients}}},
        {"Walk type indices",
         {{"W matrix diagonal elements", OI::WalkDiagonals}, {"Walk operator", OI::WalkOperator}}},
    }};
    return groups;
}

inline constexpr int kConnectivityGroup = 0;
inline constexpr int kWalkGroup = 5;

// Shared by every dialog in the program, so a new dialog starts on the group last shown; 0 before
// any group is picked.
int groupOnShow = 0;

} // namespace

int IndexGroupOnShow() {
    return groupOnShow;
}

TFGetIng::TFGetIng(Workspace& workspace, int flagCount, QWidget* owner)
    : QDialog(owner), workspace_(workspace), flags_(std::max(flagCount, kIndexFlagCount)) {
    setObjectName(QStringLiteral("FGetIng"));
    setWindowTitle(QStringLiteral("Select indices"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    lbGrpInd_ = new QListWidget(this);
    lbGrpInd_->setObjectName(QStringLiteral("lbGrpInd"));
    lbGrpInd_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const IndexGroup& group : IndexGroups())
        lbGrpInd_->addItem(QString::fromUtf8(group.name));
    auto* lbIndGrp = new QLabel(QStringLiteral("Indices &groups"), this);
    lbIndGrp->setBuddy(lbGrpInd_);
    cbLocInd_ = new QListWidget(this);
    cbLocInd_->setObjectName(QStringLiteral("cbLocInd"));
    auto* lbIndLoc = new QLabel(QStringLiteral("&Indices"), this);
    lbIndLoc->setBuddy(cbLocInd_);
    spElong_ = new QSpinBox(this);
    spElong_->setObjectName(QStringLiteral("spElong"));
    spElong_->setRange(0, 100);
    spElong_->setToolTip(QStringLiteral("Enter elongation here"));
    spElong_->hide();
    btWalkDet_ = new QPushButton(QStringLiteral(">>"), this);
    btWalkDet_->setObjectName(QStringLiteral("btWalkDet"));
    btWalkDet_->setToolTip(QStringLiteral("Click here for more options"));
    btWalkDet_->hide();
    // Stays disabled until WalkOperator is ticked; UpdateControls sets it.
    btWalkDet_->setEnabled(false);
    BitBtnOK_ = new QPushButton(QStringLiteral("OK"), this);
    BitBtnOK_->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnOK_->setEnabled(false);
    BitBtnCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtnCancel_->setObjectName(QStringLiteral("BitBtnCancel"));
    // No button takes Return by default; keyPressEvent decides what Return does.
    for (QPushButton* b : {btWalkDet_, BitBtnOK_, BitBtnCancel_})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lbIndGrp, 0, 0);
    grid->addWidget(lbGrpInd_, 1, 0);
    grid->addWidget(lbIndLoc, 0, 1);
    grid->addWidget(cbLocInd_, 1, 1);
    auto* options = new QHBoxLayout;
    options->addWidget(spElong_);
    options->addWidget(btWalkDet_);
    options->addStretch();
    options->addWidget(BitBtnOK_);
    options->addWidget(BitBtnCancel_);
    grid->addLayout(options, 2, 0, 1, 2);

    connect(lbGrpInd_, &QListWidget::itemSelectionChanged, this, [this] { lbGrpIndClick(); });
    connect(cbLocInd_, &QListWidget::itemChanged, this, [this] {
        if (!filling_)
            cbLocIndClickCheck();
    });
    connect(btWalkDet_, &QPushButton::clicked, this,
            [this] { GetWalkOptions(workspace_, this, walkLines_); });
    connect(BitBtnOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtnCancel_, &QPushButton::clicked, this, &QDialog::reject);

    // The group on show persists, but its index list appears only once it is clicked.
    filling_ = true;
    // NoUpdate moves the current row without selecting it, so itemSelectionChanged does not fire
    // and lbGrpIndClick does not run.
    lbGrpInd_->setCurrentRow(groupOnShow, QItemSelectionModel::NoUpdate);
    filling_ = false;
    if (owner) {
        adjustSize(); // centred by its laid-out size, not the default one
        move(owner->window()->geometry().center() - rect().center());
    }
}

TFGetIng::~TFGetIng() = default;

void TFGetIng::lbGrpIndClick() {
    filling_ = true;
    cbLocInd_->clear();
    spElong_->hide();
    btWalkDet_->hide();
    const auto selected = lbGrpInd_->selectedItems();
    // With nothing selected, shownGroup_ is -1, the list stays empty and both option controls stay
    // hidden.
    shownGroup_ = selected.isEmpty() ? -1 : lbGrpInd_->row(selected.front());
    if (shownGroup_ >= 0) {
        groupOnShow = shownGroup_;
        for (const OfferedItem& offered : IndexGroups()[static_cast<size_t>(shownGroup_)].items) {
            const int flag = IndexFlag(offered.index);
            auto* item = new QListWidgetItem(QString::fromUtf8(offered.text), cbLocInd_);
            const std::string unavailable = IndexUnavailableReason(offered.index);
            if (unavailable.empty()) {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            } else {
                // Shown, so the user learns why it cannot be ticked.
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                item->setToolTip(QString::fromStdString(unavailable));
                flags_.clearBit(flag);
            }
            // Runs while filling_ is set, so this change of check state is not taken as a user
            // tick.
            item->setCheckState(flags_.testBit(flag) ? Qt::Checked : Qt::Unchecked);
        }
        spElong_->setVisible(shownGroup_ == kConnectivityGroup);
        btWalkDet_->setVisible(shownGroup_ == kWalkGroup);
    }
    filling_ = false;
    UpdateControls();
}

void TFGetIng::cbLocIndClickCheck() {
    if (shownGroup_ >= 0) {
        const auto& items = IndexGroups()[static_cast<size_t>(shownGroup_)].items;
        // Row k stands for items[k]; a disabled row is always stored as unset, whatever its check
        // state.
        for (int k = 0; k < cbLocInd_->count(); ++k)
            flags_.setBit(IndexFlag(items[static_cast<size_t>(k)].index),
                          cbLocInd_->item(k)->checkState() == Qt::Checked &&
                              cbLocInd_->item(k)->flags().testFlag(Qt::ItemIsEnabled));
    }
    UpdateControls();
}

void TFGetIng::UpdateControls() {
    btWalkDet_->setEnabled(flags_.testBit(IndexFlag(OfferedIndex::WalkOperator)));
    spElong_->setEnabled(flags_.testBit(IndexFlag(OfferedIndex::Razinger)));
    // A set bit from any group enables OK, not only one from the group on show.
    BitBtnOK_->setEnabled(flags_.count(true) > 0);
}

void TFGetIng::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return accepts only when OK would be enabled; otherwise it is swallowed instead of
        // reaching the base class.
        if (flags_.count(true) > 0)
            accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool GetIndices(Workspace& workspace, QWidget* owner, QBitArray& flags, std::vector<int>& numbers,
                std::vector<std::string>& lines) {
    // lines is cleared but numbers is only appended to; on cancel false is returned and flags is
    // left untouched.
    lines.clear();
    TFGetIng dialog(workspace, static_cast<int>(flags.size()), owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Only the caller's flags.size() bits are copied back, so bits of a longer flags_ are dropped.
    for (qsizetype i = 0; i < flags.size(); ++i)
        flags.setBit(i, dialog.Flags().testBit(i));
    // The elongation is appended whether or not Razinger is ticked.
    numbers.push_back(dialog.Elongation().value());
    lines.insert(lines.end(), dialog.WalkLines().begin(), dialog.WalkLines().end());
    return true;
}

} // namespace grafida::app
