/*
 * Displays a molecule's drawing in a scroll area, with zoom, pan and export; the SVG is rebuilt
 * from drawing_ and highlight_. The window holds the renderer and a DrawingCanvas that paints the
 * loaded SVG stretched to the canvas's own size, so zooming only means resizing the canvas in
 * SetZoom. Render reloads the SVG after the highlight changes and reapplies the zoom. Saving and
 * copying go through Svg or Picture, which rebuild the SVG on each call, separately from the
 * on-screen renderer.
 */
#include "app/MoleculeViewWindow.h"

#include "depiction/SvgWriter.h"
#include "numeric/Reporter.h"
#include "workspace/Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace grafida::app {

// Paints the SVG at the view's zoom; a drag moves the scroll area, Ctrl+wheel zooms.
class DrawingCanvas final : public QWidget {
public:
    // Keeps references to the view, the renderer and the scroll area; the constructor creates all
    // three before the canvas.
    DrawingCanvas(MoleculeViewWindow& view, QSvgRenderer& renderer, QScrollArea& scroll)
        : view_(view), renderer_(renderer), scroll_(scroll) {
        setCursor(Qt::OpenHandCursor);
    }

protected:
    // Painting fills the whole widget rectangle, so the picture scales to whatever size SetZoom
    // gave the canvas.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer_.render(&painter, QRectF(QPointF(0, 0), QSizeF(size())));
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Global positions are used because the canvas itself moves as the scroll bars change; a
        // canvas-local point would shift under the cursor during the drag.
        grip_ = event->globalPosition().toPoint();
        setCursor(Qt::ClosedHandCursor);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        const QPoint now = event->globalPosition().toPoint();
        // For example, dragging 10 px to the right lowers the horizontal value by 10, so the
        // drawing follows the cursor. The scroll bars keep their values within their own ranges.
        scroll_.horizontalScrollBar()->setValue(scroll_.horizontalScrollBar()->value() - (now - grip_).x());
        scroll_.verticalScrollBar()->setValue(scroll_.verticalScrollBar()->value() - (now - grip_).y());
        grip_ = now;
    }
    void mouseReleaseEvent(QMouseEvent*) override { setCursor(Qt::OpenHandCursor); }
    void wheelEvent(QWheelEvent* event) override {
        // Without Ctrl, the event is ignored and passes to the scroll area, which scrolls as
        // usual.
        if (!(event->modifiers() & Qt::ControlModifier)) {
            event->ignore();
            return;
        }
        // 1.25 and 0.8 are inverses, so one notch in and one out return to the same zoom unless
        // the clamp in SetZoom was reached.
        view_.SetZoom(view_.Zoom() * (event->angleDelta().y() > 0 ? 1.25 : 0.8));
    }

private:
    MoleculeViewWindow& view_;
    QSvgRenderer& renderer_;
    QScrollArea& scroll_;
    QPoint grip_;
};

MoleculeViewWindow::MoleculeViewWindow(const std::string& name, const TMolecula& molecule, QWidget* parent)
    : QWidget(parent), name_(name), drawing_(MakeDrawing(molecule)) {
    setObjectName(QStringLiteral("MoleculeViewWindow"));
    setWindowTitle(QString::fromStdString(name));
    renderer_ = new QSvgRenderer(this);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("DrawingArea"));
    scroll_->setBackgroundRole(QPalette::Base);
    scroll_->setAlignment(Qt::AlignCenter);
    canvas_ = new DrawingCanvas(*this, *renderer_, *scroll_);
    canvas_->setObjectName(QStringLiteral("DrawingCanvas"));
    scroll_->setWidget(canvas_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("ViewStatus"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const auto tool = [this](const char* objectName, const QString& text, const QString& tip, auto action) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(objectName));
        button->setText(text);
        button->setToolTip(tip);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, action);
        return button;
    };
    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(0, 0, 0, 0);
    tools->addWidget(
        tool("ZoomIn", QStringLiteral("+"), tr("Zoom in (Ctrl+wheel)"), [this] { SetZoom(zoom_ * 1.25); }));
    tools->addWidget(
        tool("ZoomOut", QStringLiteral("-"), tr("Zoom out (Ctrl+wheel)"), [this] { SetZoom(zoom_ * 0.8); }));
    tools->addWidget(tool("ZoomFit", tr("Fit"), tr("Fit the drawing into the window"), [this] {
        const QSize room = scroll_->viewport()->size();
        // The smaller of the two ratios fits both sides. For example, a 400×300 viewport and a
        // 200×100 drawing give min(2, 3)=2, and SetZoom then clamps the result to 0.1–8.
        SetZoom(std::min(room.width() / drawing_.width, room.height() / drawing_.height));
    }));
    tools->addWidget(
        tool("SaveDrawing", tr("Save as ..."), tr("Save the drawing as PNG or SVG"), [this] { SaveAs(); }));
    tools->addWidget(
        tool("CopyDrawing", tr("Copy"), tr("Copy the drawing as a picture"), [this] { CopyToClipboard(); }));
    tools->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(tools);
    layout->addWidget(scroll_, 1);
    layout->addWidget(status_);
    // Must come after canvas_ exists, because Render calls SetZoom, which resizes the canvas.
    Render();
    // The window is the drawing plus room for the tool row and status, within limits. For example,
    // a 300×200 drawing gives 340×290, and a 1000-wide drawing is held to 700.
    resize(std::clamp(static_cast<int>(drawing_.width) + 40, 260, 700),
           std::clamp(static_cast<int>(drawing_.height) + 90, 220, 600));
}

void MoleculeViewWindow::SetHighlight(const THighlight& highlight, const QString& text) {
    highlight_ = highlight;
    status_->setText(text);
    Render();
}

QString MoleculeViewWindow::StatusText() const {
    return status_->text();
}

QByteArray MoleculeViewWindow::Svg() const {
    return QByteArray::fromStdString(DrawingToSvg(drawing_, highlight_));
}

void MoleculeViewWindow::SetZoom(double zoom) {
    // The canvas size is the drawing size times the clamped zoom, truncated to whole pixels.
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    canvas_->resize(static_cast<int>(drawing_.width * zoom_), static_cast<int>(drawing_.height * zoom_));
    canvas_->update();
}

void MoleculeViewWindow::Render() {
    // Loads the SVG with the current highlight, then SetZoom(zoom_) resizes and repaints the
    // canvas at the unchanged zoom.
    renderer_->load(Svg());
    SetZoom(zoom_);
}

QImage MoleculeViewWindow::Picture(double zoom) const {
    // Default zoom 2 makes a picture twice the drawing's size. The white fill lies under the SVG,
    // which otherwise would be drawn on uninitialised ARGB pixels.
    QImage image(static_cast<int>(drawing_.width * zoom), static_cast<int>(drawing_.height * zoom),
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer(Svg());
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

bool MoleculeViewWindow::SaveTo(const QString& path) const {
    // The extension check ignores case. Any other name, even one without .png, is written in PNG
    // format.
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QFile file(path);
        // A non-negative write return value counts as success here, together with a successful
        // open and flush.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Svg()) >= 0 &&
               file.flush();
    }
    return Picture().save(path, "PNG");
}

bool MoleculeViewWindow::SaveAs() {
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save drawing"), QString::fromStdString(name_) + ".png",
                                     tr("PNG picture (*.png);;SVG drawing (*.svg)"));
    // Cancelling returns false silently; a failed write shows the error naming the chosen path.
    if (path.isEmpty())
        return false;
    if (SaveTo(path))
        return true;
    ShowError(workspace_messages::kCannotWriteFile, path.toStdString());
    return false;
}

void MoleculeViewWindow::CopyToClipboard() {
    // The clipboard gets the zoom 2 picture, the same one a PNG save writes.
    QApplication::clipboard()->setImage(Picture());
}

} // namespace grafida::app
