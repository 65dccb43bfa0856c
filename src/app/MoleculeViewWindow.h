#pragma once
// A molecule's numbered drawing as a document window: every atom labelled with its
// matrix row, zoom (buttons, Ctrl+wheel) and pan (drag), Save as PNG or SVG, Copy
// as a picture. A selected matrix entry marks its atoms and path or fragments here.

#include "app/ResultDocument.h"
#include "depiction/Drawing.h"
#include "depiction/Highlight.h"

#include <QWidget>
#include <string>

class QLabel;
class QScrollArea;
class QSvgRenderer;

namespace grafida::app {

class DrawingCanvas;

class MoleculeViewWindow final : public QWidget, public ResultDocument {
    Q_OBJECT
public:
    MoleculeViewWindow(const std::string& name, const TMolecula& molecule, QWidget* parent = nullptr);

    const std::string& MoleculeName() const { return name_; }
    const TDrawing& Drawing() const { return drawing_; }
    const THighlight& Highlight() const { return highlight_; }
    // Marks what a selected entry stands for, and says it below the drawing.
    void SetHighlight(const THighlight& highlight, const QString& text);
    QString StatusText() const;
    // The drawing with its marks, as SVG text.
    QByteArray Svg() const;
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);

    // Asks for a file; .svg writes the drawing, any other name a PNG picture.
    bool SaveAs() override;
    // Writes the drawing to path: SVG for .svg, a PNG picture otherwise.
    bool SaveTo(const QString& path) const;
    void CopyToClipboard() override;
    void SelectAll() override {}
    // The drawing painted at zoom (white background).
    QImage Picture(double zoom = 2) const;

private:
    void Render();

    std::string name_;
    TDrawing drawing_;
    THighlight highlight_;
    double zoom_ = 1;
    QSvgRenderer* renderer_ = nullptr;
    DrawingCanvas* canvas_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace grafida::app
