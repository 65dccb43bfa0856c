/*
 * Plots one numeric index column against another, with every point labelled by its molecule's
 * name. The two combo boxes list the same numeric columns in the same order, and each item stores
 * its table column number as data. A change in either box calls Redraw, which throws away the old
 * labels, series and axes and builds new ones from PlotPoints. Point k, its label and
 * points_.names[k] share an index. PlaceLabels runs after each Redraw and again whenever the
 * chart's plot area changes, because the pixel position of every point depends on that area.
 * Saving and copying both render the chart view.
 */
#include "app/IndexPlotWindow.h"

#include "app/UserDialogs.h"
#include "numeric/Reporter.h"
#include "numeric/TextFile.h"
#include "workspace/Messages.h"
#include "workspace/stores/Workspace.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace grafida::app {

namespace {

// Room around the points so that markers and labels at the edges stay inside.
void SetRange(QValueAxis& axis, const std::vector<double>& values) {
    if (values.empty())
        return;
    // Worked ranges: values 2..10 get a margin of 0.64, so 1.36..10.64 before nice numbers. Equal
    // values of 5 get max(1, 0.5) = 1, so 4..6. All zeros get 1, so -1..1, and the check below
    // then raises the minimum to 0.
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const double margin = *high > *low ? (*high - *low) * 0.08 : std::max(1.0, std::abs(*low) * 0.1);
    axis.setRange(*low - margin, *high + margin);
    // Rounding to nice tick numbers can push the minimum below zero even for data that is never
    // negative, which is why the clamp comes after this call.
    axis.applyNiceNumbers();
    // Indices that cannot be negative get no negative axis: it starts at zero at most.
    if (*low >= 0 && axis.min() < 0)
        axis.setMin(0);
}

} // namespace

double LabelDistance(const QRectF& label, const QPointF& point) {
    // dx is zero when the point lies within the box's horizontal span, and otherwise it is the gap
    // to the nearer side; dy works the same way. Example: a box spanning x 0..10 and y 0..4, with
    // the point at (13, 8), gives dx 3, dy 4 and a distance of 5.
    const double dx = std::max({label.left() - point.x(), 0.0, point.x() - label.right()});
    const double dy = std::max({label.top() - point.y(), 0.0, point.y() - label.bottom()});
    return std::hypot(dx, dy);
}

namespace {

bool EndsWithSvg(const std::string& path) {
    // The test ignores case, so "plot.SVG" also gives an SVG drawing.
    return QString::fromStdString(path).endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

} // namespace

IndexPlotWindow::IndexPlotWindow(Workspace& workspace, IndexTable table)
    : workspace_(workspace), table_(std::move(table)) {
    setObjectName(QStringLiteral("IndexPlotWindow"));
    setAttribute(Qt::WA_DeleteOnClose);

    xIndex_ = new QComboBox(this);
    xIndex_->setObjectName(QStringLiteral("xIndex"));
    yIndex_ = new QComboBox(this);
    yIndex_->setObjectName(QStringLiteral("yIndex"));
    // Only the columns that NumericIndexColumns returns can be plotted. Storing the column number
    // as item data lets Redraw find the table column whatever the item's position in the box.
    for (size_t column : NumericIndexColumns(table_)) {
        const IndexColumn& index = table_.columns[column];
        for (QComboBox* box : {xIndex_, yIndex_}) {
            box->addItem(QString::fromStdString(index.title), static_cast<qulonglong>(column));
            box->setItemData(box->count() - 1, QString::fromStdString(index.description), Qt::ToolTipRole);
        }
    }
    const auto [across, up] = DefaultPlotColumns(table_);
    // findData gives -1 for a column missing from the list, which leaves that box with no current
    // item, and Redraw then draws nothing. These calls come before the connections below, so they
    // trigger no redraw of their own.
    xIndex_->setCurrentIndex(xIndex_->findData(static_cast<qulonglong>(across)));
    yIndex_->setCurrentIndex(yIndex_->findData(static_cast<qulonglong>(up)));
    auto* xLabel = new QLabel(QStringLiteral("&Across"), this);
    xLabel->setBuddy(xIndex_);
    auto* yLabel = new QLabel(QStringLiteral("&Up"), this);
    yLabel->setBuddy(yIndex_);

    chart_ = new QChart;
    chart_->legend()->hide();
    view_ = new QChartView(chart_, this); // the view owns the chart
    view_->setObjectName(QStringLiteral("chart"));
    view_->setRenderHint(QPainter::Antialiasing);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(xLabel, 0, 0);
    grid->addWidget(xIndex_, 0, 1);
    grid->addWidget(yLabel, 0, 2);
    grid->addWidget(yIndex_, 0, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->addWidget(view_, 1, 0, 1, 4);
    grid->setRowStretch(1, 1);
    grid->addWidget(note_, 2, 0, 1, 4);

    // The single explicit Redraw after these connections draws the starting chart. The plot-area
    // connection re-places the names after every resize or axis change.
    connect(xIndex_, &QComboBox::currentIndexChanged, this, [this] { Redraw(); });
    connect(yIndex_, &QComboBox::currentIndexChanged, this, [this] { Redraw(); });
    connect(chart_, &QChart::plotAreaChanged, this, [this] { PlaceLabels(); });
    Redraw();
    resize(760, 560);
}

IndexPlotWindow::~IndexPlotWindow() {
    // The chart goes with the view, after this window's members: it must not reach them.
    chart_->disconnect(this);
}

void IndexPlotWindow::Redraw() {
    // The label items belong to the chart, so they are deleted here. Setting series_ to null makes
    // PlaceLabels and LabelsAndAnchors do nothing until a new series exists.
    for (QGraphicsSimpleTextItem* label : labels_)
        delete label;
    labels_.clear();
    chart_->removeAllSeries();
    series_ = nullptr;
    for (QAbstractAxis* axis : chart_->axes())
        chart_->removeAxis(axis), delete axis;
    // With no column chosen in either box, the points are cleared and the chart stays empty.
    if (xIndex_->currentIndex() < 0 || yIndex_->currentIndex() < 0) {
        points_ = {};
        return;
    }
    const auto x = static_cast<size_t>(xIndex_->currentData().toULongLong());
    const auto y = static_cast<size_t>(yIndex_->currentData().toULongLong());
    points_ = PlotPoints(table_, x, y);
    const QString caption = QString::fromStdString(IndexPlotCaption(table_, x, y));
    setWindowTitle(caption);
    chart_->setTitle(caption);

    auto* across = new QValueAxis;
    across->setTitleText(QString::fromStdString(table_.columns[x].title));
    auto* up = new QValueAxis;
    up->setTitleText(QString::fromStdString(table_.columns[y].title));
    chart_->addAxis(across, Qt::AlignBottom);
    chart_->addAxis(up, Qt::AlignLeft);
    series_ = new QScatterSeries;
    const QColor colour(31, 90, 160);
    series_->setMarkerSize(8);
    series_->setColor(colour);
    series_->setBorderColor(colour);
    // points_.x, points_.y and points_.names are parallel, so point k belongs to name k.
    for (size_t k = 0; k < points_.names.size(); ++k)
        series_->append(points_.x[k], points_.y[k]);
    chart_->addSeries(series_);
    series_->attachAxis(across);
    series_->attachAxis(up);
    for (const std::string& name : points_.names) {
        // Each label is parented to the chart item, so its position is in chart coordinates. A z
        // value of 10 draws it above the markers.
        auto* label = new QGraphicsSimpleTextItem(QString::fromStdString(name), chart_);
        label->setZValue(10);
        labels_.push_back(label);
    }
    SetRange(*across, points_.x);
    SetRange(*up, points_.y);
    // Labels are placed only after both axis ranges are set, because mapToPosition depends on
    // those ranges.
    PlaceLabels();
    const std::string note = PlotLeftOutNote(points_.leftOut);
    note_->setText(QString::fromStdString(note));
    // The note names the molecules that were left out, and it is hidden when empty so it takes no
    // room.
    note_->setVisible(!note.empty());
}

std::vector<std::pair<QRectF, QPointF>> IndexPlotWindow::LabelsAndAnchors() const {
    std::vector<std::pair<QRectF, QPointF>> placed;
    if (!series_)
        return placed;
    // Each label's box is mapped to the chart's coordinates so that it can be compared with
    // mapToPosition's point. The loop stops at the shorter of the two lists.
    for (size_t k = 0; k < labels_.size() && k < points_.names.size(); ++k)
        placed.emplace_back(labels_[k]->mapRectToParent(labels_[k]->boundingRect()),
                            chart_->mapToPosition(QPointF(points_.x[k], points_.y[k]), series_));
    return placed;
}

QValueAxis* IndexPlotWindow::Axis(Qt::Orientation orientation) const {
    const auto axes = chart_->axes(orientation);
    // This is null when the chart has no axis in that orientation or that axis is not a value
    // axis.
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front());
}

void IndexPlotWindow::PlaceLabels() {
    // plotAreaChanged can fire before Redraw has built the labels or after it has cleared them, so
    // the method returns early in those cases.
    if (!series_ || labels_.size() != points_.names.size())
        return;
    std::vector<QPointF> anchors;
    std::vector<QRectF> taken;
    for (size_t k = 0; k < labels_.size(); ++k) {
        anchors.push_back(chart_->mapToPosition(QPointF(points_.x[k], points_.y[k]), series_));
        // A 10 by 10 box centred on each point reserves the space of its 8-pixel marker.
        taken.emplace_back(anchors.back() - QPointF(5, 5), QSizeF(10, 10)); // the markers
    }
    const QRectF room = chart_->plotArea().adjusted(-4, -4, 4, 4);
    const auto covered = [&](const QRectF& place) {
        double area = 0;
        for (const QRectF& other : taken)
            if (place.intersects(other)) {
                const QRectF both = place.intersected(other);
                area += both.width() * both.height();
            }
        const QRectF inside = place.intersected(room);
        // The cost of a spot is the area it shares with boxes already taken, plus four times its
        // area outside the plot area widened by 4 pixels. Example: a 20 by 10 label with 5 pixels
        // of its width outside costs 4 × 50 = 200 before any overlaps.
        return area + 4 * (place.width() * place.height() - inside.width() * inside.height());
    };
    for (size_t k = 0; k < labels_.size(); ++k) {
        const QSizeF size = labels_[k]->boundingRect().size();
        const QPointF at = anchors[k];
        const double w = size.width();
        const double h = size.height();
        // Above, below, right, left, then the corners: always touching its own point.
        const QPointF corners[] = {{at.x() - w / 2, at.y() - h - 5}, {at.x() - w / 2, at.y() + 5},
                                   {at.x() + 7, at.y() - h / 2},     {at.x() - w - 7, at.y() - h / 2},
                                   {at.x() + 5, at.y() - h - 3},     {at.x() + 5, at.y() + 3},
                                   {at.x() - w - 5, at.y() - h - 3}, {at.x() - w - 5, at.y() + 3}};
        // A name nearer another point than its own would be read as that point's.
        const auto misleading = [&](const QRectF& place) {
            const double own = LabelDistance(place, at);
            double penalty = 0;
            // Each other point nearer the box than the label's own point adds 1e6, far more than
            // any label-sized overlap, so such spots are chosen only when all eight candidates
            // mislead.
            for (size_t other = 0; other < anchors.size(); ++other)
                if (other != k && LabelDistance(place, anchors[other]) < own)
                    penalty += 1e6;
            return penalty;
        };
        QRectF best;
        // -1 marks that no candidate has been tried yet. The strict comparison keeps the earlier
        // corner on a tie, so the corner list is also the order of preference, and a spot with
        // zero cost ends the search.
        double bestCover = -1;
        for (const QPointF& corner : corners) {
            const QRectF place(corner, size);
            const double cover = covered(place) + misleading(place);
            if (bestCover < 0 || cover < bestCover) {
                best = place;
                bestCover = cover;
            }
            if (cover == 0)
                break;
        }
        labels_[k]->setPos(best.topLeft());
        // The chosen box joins taken, so labels placed later avoid it. Labels are placed in point
        // order, and earlier ones get first choice.
        taken.push_back(best);
    }
}

bool IndexPlotWindow::SaveImage(const std::string& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The picture is rendered into memory first, so the file is written only once all of its bytes
    // exist.
    buffer.open(QIODevice::WriteOnly);
    if (EndsWithSvg(path)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        // The SVG size and view box match the view's pixel size, so the drawing matches what is on
        // screen.
        svg.setSize(view_->size());
        svg.setViewBox(view_->rect());
        svg.setTitle(windowTitle());
        QPainter painter(&svg);
        view_->render(&painter);
    } else {
        view_->grab().save(&buffer, "PNG");
    }
    // An empty buffer, for example after a failed grab, is reported like a failed write.
    if (!bytes.isEmpty() && WriteFileAtomically(path, std::string_view(bytes.constData(), bytes.size())))
        return true;
    ShowError(workspace_messages::kCannotWriteFile, path);
    return false;
}

bool IndexPlotWindow::SaveAs() {
    const QString proposed =
        QString::fromStdString(workspace_.WorkDir()) + QLatin1Char('/') + QStringLiteral("plot.png");
    const auto chosen = CurrentDialogs().SaveFile(this, QStringLiteral("Save file"), proposed,
                                                  QStringLiteral("PNG pictures (*.png *.PNG);;"
                                                                 "SVG drawings (*.svg *.SVG)"),
                                                  QStringLiteral("png"));
    // A cancelled dialog returns false without any message.
    return chosen && SaveImage(*chosen);
}

void IndexPlotWindow::CopyToClipboard() {
    // The clipboard gets a bitmap of the view as it is shown.
    QApplication::clipboard()->setPixmap(view_->grab());
}

} // namespace grafida::app
