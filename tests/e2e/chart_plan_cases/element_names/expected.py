# UseElementLabels off: the grid shows element names, and so do the chart's
# categories and series (their display texts). Rows as series (the default):
# the side elements y, o are the series over the top elements m, f. Titles
# keep the variable labels (UseVariableLabels stays on).
{
    "settings": ["UseElementLabels=0", "PrintingPageBreak=0"],
    "charts": {
        "T1": [
            {"title": "Age", "category_axis_title": "Gender", "categories": ["m", "f"],
             "series": [{"name": "y", "values": [10, 20]}, {"name": "o", "values": [30, 40]}]},
        ],
    },
}
