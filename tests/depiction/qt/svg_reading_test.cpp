// The SVG files as a drawing program reads them: Qt SVG renders them, and an XML
// reader finds one text element per atom with the atom's label.

#include "../DepictionTesting.h"
#include "depiction/Drawing.h"
#include "depiction/SvgWriter.h"

#include <QByteArray>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace grafida {
namespace {

TEST(SvgReading, QtSvgRendersItAndFindsEveryLabel) {
    testing::DepictionDataScope scope;
    for (const TMolecula& molecule :
         {testing::SampleMolecule("naphthalene.hin"), testing::SampleMolecule("ethanol.hin"), testing::C60(),
          testing::Flake96()}) {
        SCOPED_TRACE(molecule.Name());
        const TDrawing drawing = MakeDrawing(molecule);
        const QByteArray svg = QByteArray::fromStdString(DrawingToSvg(drawing));
        QSvgRenderer renderer(svg);
        EXPECT_TRUE(renderer.isValid());
        EXPECT_GT(renderer.defaultSize().width(), 0);

        QXmlStreamReader xml(svg);
        QStringList labels;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
                labels << xml.readElementText();
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        ASSERT_EQ(labels.size(), molecule.VertexCount());
        for (int k = 0; k < labels.size(); ++k)
            EXPECT_EQ(labels[k].toStdString(), drawing.atoms[static_cast<size_t>(k)].label);
    }
}

} // namespace
} // namespace grafida
