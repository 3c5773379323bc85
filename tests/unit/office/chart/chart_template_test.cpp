/*
 * Builds chart template packages as zip files and checks how ReadChartTemplateType turns the plot
 * in the chart part into a ChartType. The chart part is found by content type, either from an
 * Override for its path or from the Default for .xml, or else through the package relationship.
 * The plot element, its bar direction, grouping, explosion, markers and style choose the type.
 * Chart::ApplyChartTemplate reads the template the same way, turns types it cannot draw into
 * clustered column and leaves the chart unchanged when reading fails. Packages that are missing,
 * not zip files, malformed or without a chart raise ChartTemplateError, and external entities are
 * not loaded.
 */
#include "office/chart/chart_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../office_test_support.h"
#include "office/chart/chart.h"
#include "support/temp_folder.h"

namespace tabulo::office {
namespace {

// The content type that marks a part as a chart.
constexpr std::string_view kChartType = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";

// Declares defaults for .rels and .xml; with_override adds the Override that makes
// /chart/chart.xml a chart.
std::string ContentTypes(bool with_override) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
  if (with_override)
    xml += "<Override PartName=\"/chart/chart.xml\" ContentType=\"" + std::string(kChartType) + "\"/>";
  return xml + "</Types>";
}

// Points the package at chart/chart.xml through a chart relationship.
std::string PackageRelationships() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart\" "
         "Target=\"chart/chart.xml\"/></Relationships>";
}

// Wraps a plot in a chartSpace with the chart and drawing namespaces, so a test supplies only the
// plot element.
std::string ChartPart(std::string_view plot) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
         "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
         "<c:chart><c:autoTitleDeleted val=\"1\"/><c:plotArea><c:layout/>" +
         std::string(plot) + "</c:plotArea></c:chart></c:chartSpace>";
}

// A chart template package as the charting product lays one out: content
// types, the package relationship to the chart part, and the chart.
class ChartTemplateTest : public ::testing::Test {
 protected:
  // The content types part always comes first; dropping the relationships or the Override shows
  // which of them the reader needs to find the chart.
  std::string Write(std::string_view chart_part, bool with_relationships = true, bool with_override = true) {
    std::vector<ZipEntry> entries{{"[Content_Types].xml", ContentTypes(with_override)}};
    if (with_relationships) entries.push_back({"_rels/.rels", PackageRelationships()});
    entries.push_back({"chart/chart.xml", std::string(chart_part)});
    return WriteBytes(office::testing::ZipOf(entries));
  }
  std::string WriteBytes(const std::string& bytes) {
    // The counter gives each package its own file, since one test writes several.
    const std::string path = folder_.File("template" + std::to_string(++count_) + ".crtx");
    tabulo::testing::WriteFile(path, bytes);
    return path;
  }

  tabulo::testing::TempFolder folder_;
  int count_ = 0;
};

TEST_F(ChartTemplateTest, PiesAndTheirExplosion) {
  EXPECT_EQ(
      ReadChartTemplateType(Write(ChartPart("<c:pieChart><c:varyColors val=\"1\"/><c:ser><c:idx val=\"0\"/>"
                                            "<c:order val=\"0\"/></c:ser></c:pieChart>"))),
      ChartType::kPie);
  // A series explosion of 25 in a pie3DChart makes it the exploded 3D pie.
  EXPECT_EQ(
      ReadChartTemplateType(Write(ChartPart("<c:pie3DChart><c:ser><c:idx val=\"0\"/><c:order val=\"0\"/>"
                                            "<c:explosion val=\"25\"/></c:ser></c:pie3DChart>"))),
      ChartType::k3DPieExploded);
  // An explosion of zero leaves the pie unexploded.
  EXPECT_EQ(ReadChartTemplateType(Write(ChartPart("<c:pie3DChart><c:ser><c:explosion val=\"0\"/></c:ser>"
                                                  "</c:pie3DChart>"))),
            ChartType::k3DPie);
  // The second series' explosion is enough even when the first series has none.
  EXPECT_EQ(
      ReadChartTemplateType(Write(ChartPart("<c:pieChart><c:ser/><c:ser><c:explosion val=\"10\"/></c:ser>"
                                            "</c:pieChart>"))),
      ChartType::kPieExploded);
}

TEST_F(ChartTemplateTest, BarsColumnsAndLines) {
  // barDir bar or col chooses bar or column, and grouping chooses clustered, stacked or 100%
  // stacked.
  EXPECT_EQ(ReadChartTemplateType(Write(ChartPart(
                "<c:barChart><c:barDir val=\"bar\"/><c:grouping val=\"clustered\"/></c:barChart>"))),
            ChartType::kBarClustered);
  EXPECT_EQ(ReadChartTemplateType(Write(ChartPart(
                "<c:barChart><c:barDir val=\"col\"/><c:grouping val=\"percentStacked\"/></c:barChart>"))),
            ChartType::kColumnStacked100);
  // For 3D bars, standard grouping gives the plain 3D column.
  EXPECT_EQ(ReadChartTemplateType(Write(ChartPart(
                "<c:bar3DChart><c:barDir val=\"col\"/><c:grouping val=\"standard\"/></c:bar3DChart>"))),
            ChartType::k3DColumn);
  EXPECT_EQ(ReadChartTemplateType(Write(ChartPart(
                "<c:bar3DChart><c:barDir val=\"bar\"/><c:grouping val=\"stacked\"/></c:bar3DChart>"))),
            ChartType::k3DBarStacked);
  // A line whose series hide their markers is a plain line.
  EXPECT_EQ(
      ReadChartTemplateType(Write(ChartPart(
          "<c:lineChart><c:grouping val=\"stacked\"/><c:ser><c:marker><c:symbol val=\"none\"/></c:marker>"
          "</c:ser><c:marker val=\"1\"/></c:lineChart>"))),
      ChartType::kLineStacked);
  // A series with no marker element keeps the chart-level marker, so this line has markers.
  EXPECT_EQ(
      ReadChartTemplateType(Write(ChartPart(
          "<c:lineChart><c:grouping val=\"percentStacked\"/><c:ser/><c:marker val=\"1\"/></c:lineChart>"))),
      ChartType::kLineMarkersStacked100);
}

TEST_F(ChartTemplateTest, TypesThisLayerCannotDraw) {
  const std::string radar = Write(ChartPart("<c:radarChart><c:radarStyle val=\"filled\"/></c:radarChart>"));
  EXPECT_EQ(ReadChartTemplateType(radar), ChartType::kRadarFilled);
  EXPECT_EQ(ReadChartTemplateType(Write(ChartPart("<c:doughnutChart><c:ser/></c:doughnutChart>"))),
            ChartType::kDoughnut);
  EXPECT_EQ(
      ReadChartTemplateType(Write(ChartPart("<c:areaChart><c:grouping val=\"stacked\"/></c:areaChart>"))),
      ChartType::kAreaStacked);
  EXPECT_EQ(ReadChartTemplateType(Write(ChartPart("<c:scatterChart><c:scatterStyle val=\"smoothMarker\"/>"
                                                  "</c:scatterChart>"))),
            ChartType::kXYScatterSmooth);
  // Applied to a chart, a type that cannot be drawn becomes clustered column.
  Chart chart(ChartType::kPie);
  EXPECT_EQ(chart.ApplyChartTemplate(radar), ChartType::kColumnClustered);
  EXPECT_EQ(chart.Type(), ChartType::kColumnClustered);
  // A type the layer can draw is kept: a bare pie3DChart reads as a plain 3D pie.
  EXPECT_EQ(chart.ApplyChartTemplate(Write(ChartPart("<c:pie3DChart/>"))), ChartType::k3DPie);

  // An unknown plot element is an error whose message names it.
  try {
    ReadChartTemplateType(Write(ChartPart("<c:fancyChart/>")));
    FAIL() << "an unknown plot was accepted";
  } catch (const ChartTemplateError& error) {
    EXPECT_NE(std::string(error.what()).find("fancyChart"), std::string::npos);
  }
}

TEST_F(ChartTemplateTest, TheChartIsFoundByContentTypeAlone) {
  // Either the relationship or the Override is enough to find the chart; with neither, no chart
  // part is found.
  EXPECT_EQ(ReadChartTemplateType(Write(ChartPart("<c:pieChart/>"), false, true)), ChartType::kPie);
  EXPECT_EQ(ReadChartTemplateType(Write(ChartPart("<c:pieChart/>"), true, false)), ChartType::kPie);
  EXPECT_THROW(ReadChartTemplateType(Write(ChartPart("<c:pieChart/>"), false, false)), ChartTemplateError);

  // Charts as the default type of .xml parts: the content types part and
  // parts with a type of their own are not charts.
  const std::string types =
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"xml\" ContentType=\"" +
      std::string(kChartType) +
      "\"/>"
      "<Override PartName=\"/chart/colors1.xml\" ContentType=\"application/xml\"/></Types>";
  const std::string zip = office::testing::ZipOf(
      {{"[Content_Types].xml", types},
       {"chart/colors1.xml", "<colors/>"},
       {"chart/chart.xml", ChartPart("<c:barChart><c:barDir val=\"bar\"/></c:barChart>")}});
  // With chart as the default for .xml, the content types part and colors1.xml, typed by its own
  // Override, are passed over, and chart/chart.xml is read.
  EXPECT_EQ(ReadChartTemplateType(WriteBytes(zip)), ChartType::kBarClustered);
}

TEST_F(ChartTemplateTest, BrokenFilesAreReported) {
  const std::string missing = folder_.File("missing.crtx");
  try {
    ReadChartTemplateType(missing);
    FAIL() << "a missing file was accepted";
  } catch (const ChartTemplateError& error) {
    // The message names the missing path.
    EXPECT_NE(std::string(error.what()).find(missing), std::string::npos);
  }
  // A folder is not accepted as a template.
  EXPECT_THROW(ReadChartTemplateType(folder_.path()), ChartTemplateError);
  EXPECT_THROW(ReadChartTemplateType(WriteBytes("not a zip at all")), ChartTemplateError);
  // A cut-off part, a root that is not chartSpace and a plot area with no plot are each rejected.
  EXPECT_THROW(ReadChartTemplateType(Write("<c:chartSpace")), ChartTemplateError);
  EXPECT_THROW(ReadChartTemplateType(Write("<other/>")), ChartTemplateError);
  EXPECT_THROW(ReadChartTemplateType(Write(ChartPart(""))), ChartTemplateError);
  // A package with only its content types has no chart part.
  const std::string no_chart = office::testing::ZipOf({{"[Content_Types].xml", ContentTypes(false)}});
  EXPECT_THROW(ReadChartTemplateType(WriteBytes(no_chart)), ChartTemplateError);
  Chart chart(ChartType::kLine);
  // A failed apply throws and leaves the chart's type as it was.
  EXPECT_THROW(chart.ApplyChartTemplate(missing), ChartTemplateError);
  EXPECT_EQ(chart.Type(), ChartType::kLine);
}

TEST_F(ChartTemplateTest, AChartPartThatDoesNotParseIsReportedWithTheParsersReason) {
  try {
    ReadChartTemplateType(Write("<c:chartSpace xmlns:c='urn:c'>\n<c:chart>"));
    FAIL() << "a cut-off chart part was accepted";
  } catch (const ChartTemplateError& error) {
    // The message carries the part's name and the XML parser's own reason, with line and column.
    EXPECT_NE(std::string(error.what())
                  .find("has a chart part that is not well-formed XML: chart/chart.xml: Premature end of data in "
                        "tag chart line 2 (line 2, column 10)"),
              std::string::npos)
        << error.what();
  }
}

TEST_F(ChartTemplateTest, ExternalEntitiesAreNotLoaded) {
  const std::string secret = folder_.File("secret.txt");
  tabulo::testing::WriteFile(secret, "<c:pieChart/>");
  // Were the entity loaded, the plot would be the pie it names.
  const std::string part =
      "<?xml version=\"1.0\"?><!DOCTYPE c:chartSpace [<!ENTITY plot SYSTEM \"file://" + secret +
      "\">]><c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"><c:chart>"
      "<c:plotArea><c:layout/>&plot;<c:barChart><c:barDir val=\"col\"/></c:barChart></c:plotArea></c:chart>"
      "</c:chartSpace>";
  // Only the bar chart after the entity reference is seen, so the plot reads as clustered column.
  EXPECT_EQ(ReadChartTemplateType(Write(part)), ChartType::kColumnClustered);
}

}  // namespace
}  // namespace tabulo::office
