#include "app/StatusTools.h"

#include "workspace/launching/ToolPrograms.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QToolButton>
#include <tuple>

namespace grafida::app {

namespace {

// Drawn when the desktop's icon theme has no icon for the tool: a small picture of
// the tool itself, so that each says what it starts.
QPixmap DrawnToolIcon(size_t index) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor dark(0x40, 0x44, 0x4a);
    switch (index) {
    case 0: // calculator: a display over rows of keys
        painter.setPen(dark);
        painter.setBrush(QColor(0x88, 0x8c, 0x94));
        painter.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
        painter.fillRect(QRect(4, 2, 8, 3), QColor(0xc8, 0xe6, 0xc9));
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                painter.fillRect(QRect(4 + 3 * column, 7 + 3 * row, 2, 2), Qt::white);
        break;
    case 1: // text editor: a page of lines
        painter.setPen(dark);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(2.5, 0.5, 11, 15));
        for (int line = 0; line < 5; ++line)
            painter.fillRect(QRect(4, 3 + 2 * line, line == 4 ? 5 : 8, 1), QColor(0x35, 0x84, 0xe4));
        break;
    case 2: { // settings: a cog
        painter.translate(8, 8);
        painter.setPen(QPen(dark, 2.5));
        for (int tooth = 0; tooth < 8; ++tooth) {
            painter.drawLine(QPointF(0, 4.5), QPointF(0, 7));
            painter.rotate(45);
        }
        painter.setPen(QPen(dark, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(0, 0), 4, 4);
        break;
    }
    case 3: // paint program: a palette with its colours
        painter.setPen(QColor(0x98, 0x6a, 0x44));
        painter.setBrush(QColor(0xde, 0xb8, 0x87));
        painter.drawEllipse(QRectF(0.5, 2.5, 15, 11));
        for (const auto& [x, y, color] : {std::tuple{4, 6, Qt::red}, std::tuple{8, 5, Qt::blue},
                                          std::tuple{11, 8, Qt::darkGreen}, std::tuple{5, 10, Qt::yellow}}) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(color));
            painter.drawEllipse(QPointF(x, y), 1.6, 1.6);
        }
        break;
    case 4: // file manager: a folder
        painter.setPen(QColor(0xb5, 0x83, 0x0b));
        painter.setBrush(QColor(0xf6, 0xd3, 0x2d));
        painter.drawRect(QRectF(0.5, 2.5, 6, 3));
        painter.drawRect(QRectF(0.5, 4.5, 15, 10));
        break;
    default: // terminal: a prompt on a dark screen
        painter.setPen(dark);
        painter.setBrush(QColor(0x24, 0x1f, 0x31));
        painter.drawRect(QRectF(0.5, 1.5, 15, 13));
        painter.setPen(QPen(QColor(0x33, 0xd1, 0x7a), 1.5));
        painter.drawPolyline(QPolygonF({QPointF(3, 5), QPointF(6, 8), QPointF(3, 11)}));
        painter.drawLine(QPointF(7.5, 11), QPointF(12, 11));
        break;
    }
    return pixmap;
}

// The icon theme's picture of the tool under the first name it knows, else a drawn one.
QPixmap ToolPicture(const std::vector<std::string>& names, size_t index) {
    for (const std::string& name : names) {
        const QIcon icon = QIcon::fromTheme(QString::fromStdString(name));
        if (!icon.isNull()) {
            QPixmap pixmap = icon.pixmap(16, 16);
            if (!pixmap.isNull())
                return pixmap;
        }
    }
    return DrawnToolIcon(index);
}

// Every missing tool alike: grey and faint, whatever colours its picture had; a
// style's own disabled look left some pictures as bright as the working ones.
QPixmap Greyed(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 96 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 5);
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

StatusTools::StatusTools(const std::string& pathVariable, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatusTools"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->setSpacing(5);
    // Without a desktop that names its icon theme Qt looks in hicolor only, which has
    // none of the tools' icons; Adwaita, which comes with GTK, has them.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    const auto& tools = StatusBarTools();
    for (size_t i = 0; i < tools.size(); ++i) {
        const ToolChoice choice = ChooseTool(tools[i], pathVariable);
        // The found program's own icon, else the freedesktop name of its role, in
        // colour or, as some themes have only that, in outline.
        const QPixmap picture =
            ToolPicture({choice.iconName, tools[i].iconName, tools[i].iconName + "-symbolic"}, i);
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Tool%1").arg(i));
        button->setAutoRaise(true);
        button->setIconSize(QSize(16, 16));
        button->setFixedSize(20, 20);
        const QString hint = QString::fromStdString(choice.hint);
        button->setToolTip(hint);
        button->setStatusTip(hint);
        if (choice.path.empty()) {
            // Still shows its hint, unlike a disabled button; only the icon is greyed.
            button->setIcon(QIcon(Greyed(picture)));
        } else {
            button->setIcon(QIcon(picture));
            const QString program = QString::fromStdString(choice.path);
            // A tool that fails to start is not worth a message.
            connect(button, &QToolButton::clicked, this, [program] { QProcess::startDetached(program, {}); });
        }
        layout->addWidget(button);
        buttons_.push_back(button);
        programs_.push_back(choice.path);
    }
    layout->addStretch();
}

} // namespace grafida::app
