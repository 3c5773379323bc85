# Value texts as Excel reads typed input: "  81  " becomes the number 81 in
# C4, and so the chart takes it (B2 refers to C4, cached 81). "12*" stays
# text but starts with digits, so it is charted too (the chart reads text as
# nothing); "*" and the empty cell are no values and leave gaps (B3, C3).
# Per variable (the default): categories Male, Female in row 1, series
# Young, Old in column A from row 2.
{
    "order": ["T1", "T1_Ch"],
    "sheets": {
        "T1": {
            "cells": {"C4": {"v": 81, "nf": "General"}, "D4": "12*", "C5": "*", "D5": None},
        },
        "T1_Ch": {
            "complete": True,
            "cells": {
                "B1": {"f": "T1!C3", "v": "Male"}, "C1": {"f": "T1!D3", "v": "Female"},
                "A2": {"f": "T1!B4", "v": "Young"}, "B2": {"f": "T1!C4", "v": 81}, "C2": {"f": "T1!D4", "v": "12*"},
                "A3": {"f": "T1!B5", "v": "Old"}, "B3": None, "C3": None,
            },
            "charts": [
                {"kind": "barChart/col/clustered", "legend": "r",
                 "series": [("T1_Ch!A2", "T1_Ch!B1:C1", "T1_Ch!B2:C2"), ("T1_Ch!A3", "T1_Ch!B1:C1", "T1_Ch!B3:C3")]},
            ],
        },
    },
}
