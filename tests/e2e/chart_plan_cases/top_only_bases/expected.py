# Only a top axis, rows as series (the default): the top variable gives the
# categories North, South, and one "Frequency" series stands for the
# missing side variable; the table has no ColPercent, so Count is charted.
# 1. DisplaySeriesBase: the Frequency series takes its base from the first
#    row (the missing series element) at the category base Total: "300".
# 2. The variable preview: each category's label takes the base from the
#    first row of its own column.
{
    "runs": [
        {"settings": ["DisplaySeriesBase=-1", "PrintingPageBreak=0"],
         "charts": {"T1": [
             {"categories": ["North", "South"], "series": [{"name": "Frequency (300)", "values": [120, 180]}]},
         ]}},
        {"settings": ["ChartType=Variable Preview", "PrintingPageBreak=0"],
         "charts": {"T1": [
             {"categories": ["North (120)", "South (180)"], "series": [{"name": "Frequency", "values": [120, 180]}]},
         ]}},
    ],
}
