# Only a side axis; the top variable is absent, so every cell is in the
# first (only) column.
# 1. Rows as series off: the side variable gives the categories Young, Old
#    and there is one "Frequency" series. Its base comes from the first row
#    (the missing series element) at the category variable's base element:
#    the Count at row Base = "224".
# 2. The variable preview with rows as series off: each category label gets
#    the base cell of the missing series variable, the first column, in the
#    category's row, for the Count item.
# 3. Rows as series on: the side elements are the series over one blank
#    category; without a category variable each series base comes from the
#    first column of the series element's row.
{
    "runs": [
        {"settings": ["ChartRowsAsSeries=0", "DisplaySeriesBase=-1", "PrintingPageBreak=0"],
         "charts": {"T1": [
             {"categories": ["Young", "Old"], "series": [{"name": "Frequency (224)", "values": [45, 55]}]},
         ]}},
        {"settings": ["ChartRowsAsSeries=0", "ChartType=Variable Preview", "PrintingPageBreak=0"],
         "charts": {"T1": [
             {"categories": ["Young (100)", "Old (124)"], "series": [{"name": "Frequency", "values": [45, 55]}]},
         ]}},
        {"settings": ["DisplaySeriesBase=-1", "PrintingPageBreak=0"],
         "charts": {"T1": [
             {"categories": [" "], "series": [{"name": "Young (100)", "values": [45]},
                                              {"name": "Old (124)", "values": [55]}]},
         ]}},
    ],
}
