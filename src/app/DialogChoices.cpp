/*
 * Wraps the option dialogs. Each wrapper converts matrix names to a QStringList, runs the dialog,
 * and reads back the edited list, option bits and numbers. The result is a choices struct, or
 * std::nullopt when the dialog is rejected. Dialogs that pick one matrix also give std::nullopt
 * when nothing was chosen, and then use only the list's first name. The enums give the position of
 * each option in the bit arrays the dialogs fill.
 */
#include "app/DialogChoices.h"

#include "app/TFGetIng.h"
#include "dlgpack/DlgPack.h"

#include <QBitArray>
#include <QStringList>

namespace grafida::app {

namespace {

// The option bits of FGetLMatrDlg and FGetShMatrDlg; C and X swap places between the two.
enum LayerDialogBit { kLayerKeepBit = 0, kLayerXBit = 1, kLayerCBit = 2, kLayerPolynomialBit = 3 };
// Bit 1 is C and bit 2 is X here, the reverse of the layer dialog. Reading shell bits with the
// layer enum would swap the two indices.
enum ShellDialogBit { kShellKeepBit = 0, kShellCBit = 1, kShellXBit = 2, kShellPolynomialBit = 3 };
// Four bits cover the highest option position, 3, in both dialogs.
inline constexpr int kOptionBits = 4;
// The flags of FGetProperties.
enum PropertiesDialogBit { kSgiBit = 0, kChargesBit = 1, kGroupMassBit = 2, kPropertiesBits = 3 };

QStringList ToQt(const Names& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list.append(QString::fromStdString(text));
    return list;
}

Names ToStd(const QStringList& list) {
    Names texts;
    for (const QString& text : list)
        texts.push_back(text.toStdString());
    return texts;
}

} // namespace

std::optional<OneMatrixChoices> AskOneMatrix(QWidget* owner, const char* caption, const char* keepCaption,
                                             const Names& names) {
    // The dialog edits list in place, so afterwards it holds the chosen names rather than all the
    // offered ones.
    QStringList list = ToQt(names);
    bool keep = false;
    // An accepted dialog with an empty list counts as cancelled, so front() is never called on an
    // empty list.
    if (!FGetSMatrDlg(owner, caption, keepCaption, &list, &keep) || list.isEmpty())
        return std::nullopt;
    return OneMatrixChoices{list.front().toStdString(), keep};
}

std::optional<TwoMatrixChoices> AskTwoMatrices(QWidget* owner, const char* caption, const char* keepCaption,
                                               const Names& names) {
    QStringList list = ToQt(names);
    bool keep = false;
    // Unlike the one-matrix case, the whole list is passed on without checking how many names it
    // holds.
    if (!FGetDMatrDlg(owner, caption, keepCaption, &list, &keep))
        return std::nullopt;
    return TwoMatrixChoices{ToStd(list), keep};
}

std::optional<EigenvaluesChoices> AskEigenvalues(QWidget* owner, const char* caption, const char* keepCaption,
                                                 const Names& names) {
    // Eigenvalues reuse the one-matrix dialog. Its keep flag is carried over as it was chosen.
    const auto chosen = AskOneMatrix(owner, caption, keepCaption, names);
    if (!chosen)
        return std::nullopt;
    return EigenvaluesChoices{chosen->matrix, chosen->keep};
}

std::optional<WMatrixChoices> AskWMatrix(QWidget* owner, const char* caption, const Names& names,
                                         const Names& propertyLines) {
    QStringList list = ToQt(names);
    QStringList properties = ToQt(propertyLines);
    bool keep = false;
    std::uint16_t steps = 0;
    // Accepted with an empty list counts as cancelled, the same as for one matrix. The edited
    // property list and the step count go into the choices.
    if (!FGetMatrWPrDlg(owner, caption, nullptr, nullptr, nullptr, &list, &properties, &keep, &steps) ||
        list.isEmpty())
        return std::nullopt;
    return WMatrixChoices{list.front().toStdString(), ToStd(properties), steps, keep};
}

std::optional<WalkOperatorChoices> AskWalkOperator(QWidget* owner, const char* caption,
                                                   const char* sourceLabel, const char* destinationLabel,
                                                   int count, const Names& names) {
    QStringList list = ToQt(names);
    bool keep = false;
    // count is handed to the dialog with the list. The list that comes back becomes the chosen
    // names.
    if (!FGetDualLstDlg(owner, caption, sourceLabel, destinationLabel, nullptr, &list, &keep, count))
        return std::nullopt;
    return WalkOperatorChoices{ToStd(list), keep};
}

std::optional<LayerMatrixChoices> AskLayerMatrix(QWidget* owner, const char* caption, const Names& names,
                                                 const Names& propertyLines) {
    QStringList list = ToQt(names);
    QStringList properties = ToQt(propertyLines);
    QBitArray bits(kOptionBits);
    if (!FGetLMatrDlg(owner, caption, &list, &properties, &bits) || list.isEmpty())
        return std::nullopt;
    // Each option is read from its layer-dialog position, for example keep from bit 0 and C from
    // bit 2.
    const LayerOptions options{.keep = bits.testBit(kLayerKeepBit),
                               .xIndex = bits.testBit(kLayerXBit),
                               .cIndex = bits.testBit(kLayerCBit),
                               .polynomial = bits.testBit(kLayerPolynomialBit)};
    return LayerMatrixChoices{list.front().toStdString(), ToStd(properties), options};
}

std::optional<ShellMatrixChoices> AskShellMatrix(QWidget* owner, const char* caption, const Names& names) {
    QStringList list = ToQt(names);
    QBitArray bits(kOptionBits);
    if (!FGetShMatrDlg(owner, caption, &list, &bits) || list.isEmpty())
        return std::nullopt;
    const LayerOptions options{.keep = bits.testBit(kShellKeepBit),
                               .xIndex = bits.testBit(kShellXBit),
                               .cIndex = bits.testBit(kShellCBit),
                               .polynomial = bits.testBit(kShellPolynomialBit)};
    return ShellMatrixChoices{list.front().toStdString(), options};
}

std::optional<PropertiesChoices> AskProperties(QWidget* owner) {
    QBitArray bits;
    // bits starts empty and the dialog fills it. Fewer than three bits is treated as cancelled, so
    // testBit never reads past the end.
    if (!FGetProperties(owner, &bits) || bits.size() < kPropertiesBits)
        return std::nullopt;
    return PropertiesChoices{.sgi = bits.testBit(kSgiBit),
                             .charges = bits.testBit(kChargesBit),
                             .groupMass = bits.testBit(kGroupMassBit)};
}

std::optional<IndexChoices> AskIndices(Workspace& workspace, QWidget* owner) {
    QBitArray flags(kIndexFlagCount);
    std::vector<int> numbers;
    std::vector<std::string> lines;
    if (!GetIndices(workspace, owner, flags, numbers, lines))
        return std::nullopt;
    IndexChoices choices;
    // Offered indices are visited in enum order, 0 to kOfferedIndexCount - 1. Each is kept when
    // its flag bit is set, so the choices keep that order.
    for (int k = 0; k < kOfferedIndexCount; ++k) {
        const auto index = static_cast<OfferedIndex>(k);
        if (flags.testBit(IndexFlag(index)))
            choices.indices.push_back(index);
    }
    // Only the first number is used, as the elongation. With no numbers, the default is left as it
    // was.
    if (!numbers.empty())
        choices.elongation = numbers.front();
    choices.walkLines = std::move(lines);
    return choices;
}

} // namespace grafida::app
